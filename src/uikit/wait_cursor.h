#pragma once
// The wait cursor for the life of a scope: every way out of the scope, an
// early return or an exception, puts the previous cursor back. Scopes nest.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
