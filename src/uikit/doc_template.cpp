/*
 * Opens, shows and closes documents together with their MDI sub-windows. A new or loaded document
 * takes one path: the factory makes it, addDocument takes ownership, CreateNewFrame wraps a view
 * in a sub-window, the document fills itself, and InitialUpdateFrame sizes, shows and activates
 * the window. The template owns its documents while the area holds the windows, so a failure part
 * way has to undo both. The manager owns the templates and passes activation changes in the area
 * on to the views.
 */
#include "uikit/doc_template.h"

#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "uikit/document_view.h"
#include "uikit/string_ids.h"
#include "uikit/tiling/window_tiling.h"
#include "uikit/torvane_child_wnd.h"
#include "uikit/torvane_doc.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

DOC_STRINGS DOC_STRINGS::Parse(const std::string& text)
{
    // For example, "A\n\nB" gives windowTitle "A", an empty docName and fileNewName "B"; text
    // after a seventh line feed is ignored.
    DOC_STRINGS strings;
    std::string* const fields[] = {&strings.windowTitle,    &strings.docName,   &strings.fileNewName,
                                   &strings.filterName,     &strings.filterExt, &strings.regFileTypeId,
                                   &strings.regFileTypeName};
    std::size_t start = 0;
    for (std::string* field : fields) {
        // Without a further line feed, start ends up one past the size and the loop stops. A
        // trailing line feed leaves start equal to the size, which substr still accepts and
        // answers with an empty field.
        if (start > text.size())
            break;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        *field = text.substr(start, end - start);
        start = end + 1;
    }
    return strings;
}

CDocTemplate::CDocTemplate(CDocManager& manager, unsigned resourceId, DOC_STRINGS strings,
                           std::string documentClass, std::string viewClass)
    : m_Manager(manager), m_ResourceId(resourceId), m_Strings(std::move(strings)),
      m_DocumentClass(std::move(documentClass)), m_ViewClass(std::move(viewClass))
{
}

CDocTemplate::~CDocTemplate()
{
    // Each document leaves the list before it is deleted, so a DeleteDocument call made during its
    // destruction finds no entry and cannot delete it twice.
    while (!m_Documents.empty()) {
        std::unique_ptr<CTorvaneDoc> document = std::move(m_Documents.back());
        m_Documents.pop_back();
    }
}

CTorvaneDoc* CDocTemplate::makeDocumentInFrame(QMdiSubWindow*& frame)
{
    // Both factories must be set before either is called, so no document is made that could not be
    // shown.
    std::unique_ptr<CTorvaneDoc> made = CanOpenDocuments() ? m_DocumentFactory() : nullptr;
    if (!made) {
        ShowMessageBox(IDS_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    // Listed before its window exists, so that DeleteDocument can undo it if the window fails.
    CTorvaneDoc* document = addDocument(std::move(made));
    frame = CreateNewFrame(*document);
    if (!frame) {
        ShowMessageBox(IDS_FAILED_TO_CREATE_DOC);
        DeleteDocument(document);
        return nullptr;
    }
    return document;
}

CTorvaneDoc* CDocTemplate::OpenNewDocument(bool makeVisible)
{
    QMdiSubWindow* frame = nullptr;
    CTorvaneDoc* document = makeDocumentInFrame(frame);
    if (!document)
        return nullptr;

    const std::string& docName = m_Strings.docName;
    // With docName "Config" and two new documents counted so far, the title is "Config3"; without
    // a docName the title carries no number.
    document->SetTitle(docName.empty() ? LoadStringOrThrow(IDS_UNTITLED)
                                       : docName + std::to_string(m_nUntitledCount + 1));
    if (!document->OnNewDocument()) {
        // The window's view is the document's only one: the document closes
        // with it.
        const QPointer<CTorvaneDoc> open(document);
        // The view goes with its window and leaves the document, which may delete the document
        // too. The QPointer is null in that case, and only a surviving document is closed below.
        delete frame;
        if (open)
            open->OnCloseDocument();
        return nullptr;
    }
    // Counted only after OnNewDocument agrees, so a refused document does not use up its number.
    ++m_nUntitledCount;
    InitialUpdateFrame(frame, *document, makeVisible);
    return document;
}

CTorvaneDoc* CDocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible)
{
    QMdiSubWindow* frame = nullptr;
    CTorvaneDoc* document = makeDocumentInFrame(frame);
    if (!document)
        return nullptr;
    if (!document->OnOpenDocument(path)) {
        // The window's view is the document's only one: the document closes
        // with it.
        const QPointer<CTorvaneDoc> open(document);
        // The same undoing as in OpenNewDocument, except that a document that survives its window
        // is taken straight off the list.
        delete frame;
        if (open)
            DeleteDocument(open);
        return nullptr;
    }
    InitialUpdateFrame(frame, *document, makeVisible);
    return document;
}

QMdiSubWindow* CDocTemplate::CreateNewFrame(CTorvaneDoc& document)
{
    // Null also after the area has been destroyed, as the manager holds it in a QPointer. This is
    // checked before the view is made, so nothing needs cleaning up on return.
    QMdiArea* area = m_Manager.GetMdiArea();
    if (!m_ViewFactory || !area)
        return nullptr;
    CDocumentView* view = m_ViewFactory(document);
    if (!view)
        return nullptr;
    auto* frame = new CTorvaneChildWnd;
    // Closing the window deletes it and the view inside, and the view's destructor is what takes
    // it off the document's view list.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(view);
    frame->setWindowTitle(QString::fromStdString(document.GetTitle()));
    area->addSubWindow(frame);
    return frame;
}

void CDocTemplate::InitialUpdateFrame(QMdiSubWindow* frame, CTorvaneDoc&, bool makeVisible)
{
    if (auto* view = qobject_cast<CDocumentView*>(frame->widget()))
        view->OnInitialUpdate();
    // A view may learn its size only at its first update (a table view
    // measures its table then): the window opens at the size it asks for.
    if (!frame->isVisible())
        frame->resize(frame->sizeHint());
    // A window that is not to be visible has still had its first update and its size by now.
    if (!makeVisible)
        return;
    frame->show();
    QMdiArea* area = frame->mdiArea();
    if (!area)
        return;
    // A window as wide as its page (a comparison's 1024 units) would reach
    // past a small screen's area: it opens inside the area, and its page
    // scrolls within it. An area not shown yet has no size to keep to.
    const QSize room = area->viewport()->size();
    const QRect at = frame->geometry();
    const WINDOW_TILE fitted =
        FitWindowInArea(room.width(), room.height(), {at.x(), at.y(), at.width(), at.height()});
    if (area->isVisible() && fitted != WINDOW_TILE{at.x(), at.y(), at.width(), at.height()})
        frame->setGeometry(fitted.x, fitted.y, fitted.width, fitted.height);
    // The area's subWindowActivated signal carries this to the view's OnActivateView, so the view
    // has had its initial update by then.
    area->setActiveSubWindow(frame);
}

std::vector<CTorvaneDoc*> CDocTemplate::GetDocuments() const
{
    std::vector<CTorvaneDoc*> documents;
    documents.reserve(m_Documents.size());
    for (const auto& document : m_Documents)
        documents.push_back(document.get());
    return documents;
}

CTorvaneDoc* CDocTemplate::addDocument(std::unique_ptr<CTorvaneDoc> document)
{
    document->m_pDocTemplate = this;
    m_Documents.push_back(std::move(document));
    // The pointer stays valid as the list grows, because the vector moves the owning pointers and
    // not the documents.
    return m_Documents.back().get();
}

void CDocTemplate::DeleteDocument(CTorvaneDoc* document)
{
    const auto found = std::find_if(m_Documents.begin(), m_Documents.end(),
                                    [document](const auto& owned) { return owned.get() == document; });
    // A document that is not on the list, or no longer on it, is ignored, so a repeated call does
    // nothing.
    if (found == m_Documents.end())
        return;
    // Ownership moves to a local first: the entry is erased while the document still lives, and
    // its destructor runs at the end of the function, when the list is already consistent.
    const std::unique_ptr<CTorvaneDoc> closed = std::move(*found);
    m_Documents.erase(found);
}

CDocManager::CDocManager() = default;

CDocManager::~CDocManager()
{
    // The windows that close with the documents must not reach views (and
    // through them the application) while everything goes.
    QObject::disconnect(m_Activation);
    // Emptied by hand to fix the order, last added first, and to keep the manager's other members
    // alive while the templates close their documents.
    while (!m_Templates.empty())
        m_Templates.pop_back();
}

CDocTemplate& CDocManager::AddTemplate(unsigned resourceId, DOC_STRINGS strings, std::string documentClass,
                                       std::string viewClass)
{
    m_Templates.push_back(std::make_unique<CDocTemplate>(*this, resourceId, std::move(strings),
                                                         std::move(documentClass), std::move(viewClass)));
    // Templates are held by pointer, so this reference stays valid when more are added.
    return *m_Templates.back();
}

std::vector<CDocTemplate*> CDocManager::GetTemplates() const
{
    std::vector<CDocTemplate*> templates;
    templates.reserve(m_Templates.size());
    for (const auto& docTemplate : m_Templates)
        templates.push_back(docTemplate.get());
    return templates;
}

void CDocManager::SetMdiArea(QMdiArea* area)
{
    // Dropped first, so that the former area no longer reports here and setting the same area
    // twice does not notify twice.
    QObject::disconnect(m_Activation);
    m_MdiArea = area;
    // The former active view is forgotten without being told that it is no longer active.
    m_ActiveView = nullptr;
    if (area)
        m_Activation = QObject::connect(area, &QMdiArea::subWindowActivated, area,
                                        [this](QMdiSubWindow* window) { onSubWindowActivated(window); });
}

QMdiArea* CDocManager::GetMdiArea() const
{
    return m_MdiArea;
}

void CDocManager::onSubWindowActivated(QMdiSubWindow* window)
{
    // No active window, or one whose widget is not a CDocumentView, counts as no active view.
    CDocumentView* next = window ? qobject_cast<CDocumentView*>(window->widget()) : nullptr;
    if (next == m_ActiveView)
        return;
    // A view destroyed since its activation reads as null here and is skipped. The old view hears
    // before the new one.
    if (CDocumentView* previous = m_ActiveView)
        previous->OnActivateView(false);
    // Stored before the new view is told, so an activation signal for the same view arriving
    // meanwhile is ignored.
    m_ActiveView = next;
    if (next)
        next->OnActivateView(true);
}
