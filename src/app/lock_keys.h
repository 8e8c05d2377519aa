#pragma once
// The state of the keyboard's lock keys for the status bar's indicators.
#include <optional>

struct LOCK_KEYS {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// The lock keys as the windowing system reports them; none where it does not
// tell (any platform but X11, or a build without Xlib), and then the
// indicators stay blank.
[[nodiscard]] std::optional<LOCK_KEYS> ReadLockKeys();
