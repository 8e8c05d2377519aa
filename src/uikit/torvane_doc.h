#pragma once
// The base of every document. A document owns its data, lives while at least
// one of its views is open (each in its own sub-window) and tells its views of
// changes. The base adds what all documents share: opening and closing a view
// of a given class in its own window (a result window toggled by a command),
// finding an open view by class, asking the other documents of its template
// to save their changes before it takes over, the save prompt over a save that
// each document type supplies, the path and title rule (only configurations
// enter the recent-file list), and three questions about the application's
// state whose answers come from the document that owns them.
//
// Documents are made by their template (doc_template.h), which owns them and
// deletes a document once it has closed: after OnCloseDocument, and after
// anything that may close the document's last window (ToggleView), the
// document must not be touched.
#include "uikit/document_view.h"

#include <QObject>

#include <string>
#include <vector>

class CDocTemplate;
class QMdiSubWindow;

class CTorvaneDoc : public QObject {
    Q_OBJECT
public:
    CTorvaneDoc();
    // Views still open (the program is shutting down) lose their document and
    // their windows close without a question.
    ~CTorvaneDoc() override;
    CTorvaneDoc(const CTorvaneDoc&) = delete;
    CTorvaneDoc& operator=(const CTorvaneDoc&) = delete;

    // --- What every document has ---------------------------------------------
    const std::string& GetTitle() const { return m_strTitle; }
    // Also the caption of the document's windows.
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    // With addToRecent, a document that keeps its files in the recent-file
    // list (EntersRecentFileList: the configurations) takes the full path, the
    // file name as its title and an entry in that list. Any other document
    // (or addToRecent false) takes the path as given and the file
    // name in upper case as its title (a path that names no file, or a name of
    // more than 255 characters, leaves the title); the recent-file list is
    // not touched.
    virtual void SetPathName(const std::string& path, bool addToRecent = true);
    // Whether the document's files join the recent-file list.
    virtual bool EntersRecentFileList() const { return false; }
    virtual bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    // The template that made the document; null for one made outside any.
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    const std::vector<CDocumentView*>& GetViews() const { return m_Views; }
    int GetViewCount() const { return static_cast<int>(m_Views.size()); }

    // --- Life ------------------------------------------------------------------
    // A new document: the save-changes pass, then no path and not modified.
    // False (the document is then discarded) when the user cancelled a save.
    [[nodiscard]] virtual bool OnNewDocument();
    // The save-changes pass: every other document of the same template, in
    // the template's order, is asked to save its changes (SaveModified); false
    // at the first that answers false, and without a template. Reads no file.
    [[nodiscard]] virtual bool OnOpenDocument(const std::string& path);
    // Closes every window of the document (without asking) and deletes it.
    virtual void OnCloseDocument();
    // PromptToSave without save-as.
    [[nodiscard]] virtual bool SaveModified();
    // True at once when not modified; else asks "Save changes to <name>?"
    // (Yes, No, Cancel), name being the path, else the title, else
    // "Untitled". Cancel: false; No: true, nothing saved and still modified;
    // Yes: what SaveDocument answers.
    [[nodiscard]] virtual bool PromptToSave(bool saveAs);
    // Saves the document, asking for a file when saveAs or when it has none.
    // A document type without a file saves nothing: false.
    [[nodiscard]] virtual bool SaveDocument(bool saveAs);
    // Whether frame may close: true when another window shows the document
    // and frame's view does not close the document, else what SaveModified
    // answers (closing the last window closes the document).
    bool CanCloseFrame(QMdiSubWindow* frame);

    // --- The application's state ------------------------------------------------
    // The document that owns the answer gives it for itself; any other passes
    // the question on to the application's current document of that kind.
    virtual bool HasRoute() const;
    virtual bool IsConfigComplete() const;
    virtual bool HasResults() const;
    // The configuration behind a results document changed after its run; only
    // results documents take note.
    virtual void MarkOutdated() {}

    // --- Views -------------------------------------------------------------------
    // The first view of the document, in the order the views opened, of that
    // class or one derived from it; null when none is open.
    CDocumentView* FindView(CViewClass viewClass) const;
    template <class TView> TView* FindView() const
    {
        return static_cast<TView*>(FindView(CViewClass::Of<TView>()));
    }
    // Closes the open view of that class with its window, or opens one in a new
    // window from docTemplate. Closing the document's only view, or one that
    // closes the document, asks to save its changes first (Cancel keeps it)
    // and closes the document too. A
    // window that cannot be made is reported and nothing changes.
    void ToggleView(CViewClass viewClass, CDocTemplate& docTemplate);
    // The result windows of a command: the window of docTemplate's view
    // class, which can be opened once the template makes such views.
    static bool CanOpenTemplateView(const CDocTemplate* docTemplate);
    // Toggles that window (ToggleView); nothing while it cannot be opened.
    void ToggleTemplateView(CDocTemplate* docTemplate);
    bool HasTemplateView(const CDocTemplate& docTemplate) const;
    // UpdateAllViews under the wait cursor.
    void RefreshViews(CDocumentView* sender = nullptr, long hint = 0, QObject* hintObject = nullptr);
    // Tells every view but sender of a change (CDocumentView::OnUpdate).
    void UpdateAllViews(CDocumentView* sender, long hint = 0, QObject* hintObject = nullptr);

protected:
    // What opening and saving are for a document that keeps nothing in its
    // file (a route choice, a run's results): the save-changes pass, the path
    // kept without a recent-file entry, the views redrawn; saving writes
    // nothing. Both leave the document unmodified and succeed.
    [[nodiscard]] bool OpenWithoutFile(const std::string& path);
    [[nodiscard]] bool SaveWithoutFile();

private:
    friend class CDocTemplate;
    friend class CDocumentView;

    void AddView(CDocumentView* view);
    // The last view to leave closes the document (unless it is closing already).
    void RemoveView(CDocumentView* view);
    void updateFrameTitles();

    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    // False while the document closes its windows itself.
    bool m_bAutoDelete = true;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CDocumentView*> m_Views;
};
