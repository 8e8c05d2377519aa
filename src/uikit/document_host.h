#pragma once
// What the documents and views of the kit ask of the program that hosts them:
// the application's current documents, its recent-file list, and the view
// that has become the active one. The kit sits below every document kind and
// the application, so it names neither: the application implements this and
// installs itself for its lifetime. Without a host (a document or view made on
// its own, as tests do) the questions answer no and the news goes nowhere.
#include <string>

class CTorvaneDoc;

class CDocumentHost {
public:
    virtual ~CDocumentHost() = default;

    // The current document of each kind that answers the base document's
    // questions about the application's state; null when there is none.
    virtual const CTorvaneDoc* CurrentRouteDocument() const = 0;
    virtual const CTorvaneDoc* CurrentConfigDocument() const = 0;
    virtual const CTorvaneDoc* CurrentResultsDocument() const = 0;
    virtual bool HasCurrentRoute() const = 0;
    virtual bool IsCurrentConfigComplete() const = 0;
    virtual bool HasCurrentResults() const = 0;

    // A document that keeps a file in the recent-file list took this path.
    virtual void AddToRecentFileList(const std::string& path) = 0;
    // A window of document has become the active one.
    virtual void DocumentViewActivated(CTorvaneDoc& document) = 0;
};

// The host in force; null when none is installed.
CDocumentHost* GetDocumentHost();
// Installs host (not owned) and answers the one it replaces, which the caller
// puts back when it goes.
CDocumentHost* SetDocumentHost(CDocumentHost* host);
