/*
 * Ties the life of a document to its list of views and puts the save question before whatever
 * would lose changes. Views enter through AddView and leave through RemoveView, which closes the
 * document once the list is empty. m_bAutoDelete suspends that step while the document takes down
 * its own windows, so closing is not entered twice. The prompts run from SaveModified through
 * PromptToSave to SaveDocument, and one false along the way stops the close or open that asked.
 */
#include "uikit/torvane_doc.h"

#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "uikit/doc_template.h"
#include "uikit/document_host.h"
#include "uikit/string_ids.h"
#include "uikit/wait_cursor.h"

#include <QMdiSubWindow>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The longest file title that a path may give a document.
constexpr qsizetype MAX_FILE_TITLE = 255;

// The window that shows view, or the view itself when it is in none.
QWidget* windowOf(CDocumentView* view)
{
    if (QMdiSubWindow* frame = view->GetParentFrame())
        return frame;
    return view;
}

} // namespace

CTorvaneDoc::CTorvaneDoc() = default;

CTorvaneDoc::~CTorvaneDoc()
{
    // A view that leaves during destruction must not start OnCloseDocument through RemoveView.
    m_bAutoDelete = false;
    // The list moves to a local, so the loops below do not depend on m_Views while windows are
    // going.
    const std::vector<CDocumentView*> views = std::move(m_Views);
    m_Views.clear();
    // All views are detached before the first window is deleted, so none of them can reach the
    // dying document while another is being destroyed.
    for (CDocumentView* view : views)
        view->m_pDocument = nullptr;
    for (CDocumentView* view : views)
        delete windowOf(view);
}

void CTorvaneDoc::SetTitle(const std::string& title)
{
    m_strTitle = title;
    updateFrameTitles();
}

void CTorvaneDoc::SetPathName(const std::string& path, bool addToRecent)
{
    if (addToRecent && EntersRecentFileList()) {
        std::error_code error;
        // The path is made absolute and its dot parts are folded: "a/../b.cfg" opened in /data
        // becomes /data/b.cfg, titled "b.cfg". If no absolute path can be formed, the path is kept
        // as given.
        const std::filesystem::path full = std::filesystem::absolute(path, error).lexically_normal();
        m_strPathName = error ? path : full.string();
        SetTitle(std::filesystem::path(m_strPathName).filename().string());
        if (CDocumentHost* host = GetDocumentHost())
            host->AddToRecentFileList(m_strPathName);
        return;
    }

    // The path is stored before the title is checked, so it changes even when the title stays.
    // "runs/trip.dat" gives the title "TRIP.DAT", while "runs/" has no file name and leaves the
    // old title.
    m_strPathName = path;
    const QString title = QString::fromStdString(std::filesystem::path(path).filename().string());
    if (title.isEmpty() || title.size() > MAX_FILE_TITLE)
        return;
    SetTitle(title.toUpper().toStdString());
}

bool CTorvaneDoc::OnNewDocument()
{
    // The qualified call skips an override in a derived document, so only the save-changes pass
    // runs and no file is read. Path and flag are reset after it, so a cancelled pass leaves both
    // as they were.
    if (!CTorvaneDoc::OnOpenDocument(std::string()))
        return false;
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CTorvaneDoc::OnOpenDocument(const std::string&)
{
    if (!m_pDocTemplate)
        return false;
    // The first refusal ends the pass. If the second of three documents answers false, the third
    // is not asked, and whatever the first one saved stays saved.
    for (CTorvaneDoc* document : m_pDocTemplate->GetDocuments()) {
        if (document != this && !document->SaveModified())
            return false;
    }
    return true;
}

void CTorvaneDoc::OnCloseDocument()
{
    // With the flag off, the last view to leave does not call back into this method through
    // RemoveView. The old value is put back before DeleteDocument, because no member may be
    // touched after that call.
    const bool autoDelete = m_bAutoDelete;
    m_bAutoDelete = false;
    while (!m_Views.empty()) {
        CDocumentView* view = m_Views.back();
        delete windowOf(view);
        // A view leaves the list as it goes; this only guards the loop.
        std::erase(m_Views, view);
    }
    m_bAutoDelete = autoDelete;
    if (m_pDocTemplate)
        m_pDocTemplate->DeleteDocument(this);
}

bool CTorvaneDoc::SaveModified()
{
    return PromptToSave(false);
}

bool CTorvaneDoc::PromptToSave(bool saveAs)
{
    if (!IsModified())
        return true;
    std::string name = m_strPathName;
    if (name.empty())
        name = m_strTitle;
    if (name.empty())
        name = LoadStringOrThrow(IDS_UNTITLED);
    const int answer = ShowMessage(FormatText(IDS_ASK_TO_SAVE, name.c_str()),
                                   MB_YESNOCANCEL | MB_ICONQUESTION, IDS_ASK_TO_SAVE.id);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES)
        return SaveDocument(saveAs);
    // Reached for No. The modified flag stays set, so a later call asks again.
    return true;
}

bool CTorvaneDoc::SaveDocument(bool)
{
    // A type that does not override this answers false, so Yes in the prompt then keeps the
    // document open, just as Cancel does.
    return false;
}

bool CTorvaneDoc::CanCloseFrame(QMdiSubWindow* frame)
{
    const bool closesDocument = std::any_of(m_Views.begin(), m_Views.end(), [frame](CDocumentView* view) {
        return view->GetParentFrame() == frame && view->ClosesDocument();
    });
    const bool shownElsewhere = std::any_of(m_Views.begin(), m_Views.end(), [frame](CDocumentView* view) {
        return view->GetParentFrame() != frame;
    });
    // With windows A and B open, A closes unasked unless its view closes the document. With A
    // alone, shownElsewhere is false and the save question decides.
    return (shownElsewhere && !closesDocument) || SaveModified();
}

// A document that owns an answer replaces its question; the guards keep a
// document of the answering kind that does not from asking itself forever.
bool CTorvaneDoc::HasRoute() const
{
    const CDocumentHost* host = GetDocumentHost();
    // The order counts: the identity check must come before the question to the host, since &&
    // stops there. Without a host the answer is false.
    return host && host->CurrentRouteDocument() != this && host->HasCurrentRoute();
}

bool CTorvaneDoc::IsConfigComplete() const
{
    const CDocumentHost* host = GetDocumentHost();
    return host && host->CurrentConfigDocument() != this && host->IsCurrentConfigComplete();
}

bool CTorvaneDoc::HasResults() const
{
    const CDocumentHost* host = GetDocumentHost();
    return host && host->CurrentResultsDocument() != this && host->HasCurrentResults();
}

CDocumentView* CTorvaneDoc::FindView(CViewClass viewClass) const
{
    for (CDocumentView* view : m_Views) {
        if (viewClass.Matches(*view) && view->GetDocument() == this)
            return view;
    }
    return nullptr;
}

void CTorvaneDoc::ToggleView(CViewClass viewClass, CDocTemplate& docTemplate)
{
    // Of two open views, one that does not close the document goes without a question; a single
    // view asks first.
    if (CDocumentView* view = FindView(viewClass)) {
        // Closing the last view closes the document.
        if ((GetViewCount() <= 1 || view->ClosesDocument()) && !SaveModified())
            return;
        // Deleting the window sends no close event, so CanCloseFrame is not consulted and the
        // question has to come before. The document may be gone after this line, hence the
        // immediate return.
        delete windowOf(view);
        return;
    }

    QMdiSubWindow* frame = nullptr;
    {
        CWaitCursor wait;
        frame = docTemplate.CreateNewFrame(*this);
        if (frame)
            docTemplate.InitialUpdateFrame(frame, *this, true);
    }
    // Told with the normal cursor back.
    if (!frame)
        ShowMessageBox(IDS_COMMAND_FAILURE);
}

void CTorvaneDoc::RefreshViews(CDocumentView* sender, long hint, QObject* hintObject)
{
    CWaitCursor wait;
    UpdateAllViews(sender, hint, hintObject);
}

void CTorvaneDoc::UpdateAllViews(CDocumentView* sender, long hint, QObject* hintObject)
{
    // The loop walks a copy, so an OnUpdate that opens another view cannot invalidate it. The new
    // view is not told in this round.
    const std::vector<CDocumentView*> views = m_Views;
    for (CDocumentView* view : views) {
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
    }
}

void CTorvaneDoc::AddView(CDocumentView* view)
{
    // Appending keeps the opening order that FindView relies on to return the oldest match.
    m_Views.push_back(view);
}

void CTorvaneDoc::RemoveView(CDocumentView* view)
{
    std::erase(m_Views, view);
    // This may delete the document, so neither this method nor its caller may use it afterwards.
    if (m_Views.empty() && m_bAutoDelete)
        OnCloseDocument();
}

void CTorvaneDoc::updateFrameTitles()
{
    const QString title = QString::fromStdString(m_strTitle);
    for (CDocumentView* view : m_Views) {
        if (!view->TakesDocumentTitle())
            continue;
        if (QMdiSubWindow* frame = view->GetParentFrame())
            frame->setWindowTitle(title);
    }
}

bool CTorvaneDoc::OpenWithoutFile(const std::string& path)
{
    CWaitCursor wait;
    // The other documents of the template are asked to save, though nothing
    // hangs on their answer: this one reads nothing that they could spoil.
    static_cast<void>(CTorvaneDoc::OnOpenDocument(path));
    // Path and flag are settled before the views are redrawn, so they show the new state.
    SetPathName(path, false);
    SetModifiedFlag(false);
    RefreshViews();
    return true;
}

bool CTorvaneDoc::SaveWithoutFile()
{
    SetModifiedFlag(false);
    return true;
}

bool CTorvaneDoc::CanOpenTemplateView(const CDocTemplate* docTemplate)
{
    // ToggleTemplateView dereferences the view kind on the strength of this check, so the last
    // condition must stay.
    return docTemplate && docTemplate->CanOpenViews() && docTemplate->GetViewKind();
}

void CTorvaneDoc::ToggleTemplateView(CDocTemplate* docTemplate)
{
    if (CanOpenTemplateView(docTemplate))
        ToggleView(*docTemplate->GetViewKind(), *docTemplate);
}

bool CTorvaneDoc::HasTemplateView(const CDocTemplate& docTemplate) const
{
    const std::optional<CViewClass>& kind = docTemplate.GetViewKind();
    return kind && FindView(*kind);
}
