/*
 * Lets a sub-window close only when its document agrees: closeEvent reaches the document through
 * the held view, asks CanCloseFrame and ignores the event on a refusal.
 */
#include "uikit/torvane_child_wnd.h"

#include "uikit/document_view.h"
#include "uikit/torvane_doc.h"

#include <QCloseEvent>

CTorvaneChildWnd::CTorvaneChildWnd(QWidget* parent) : QMdiSubWindow(parent) {}

CDocumentView* CTorvaneChildWnd::GetView() const
{
    return qobject_cast<CDocumentView*>(widget());
}

void CTorvaneChildWnd::closeEvent(QCloseEvent* event)
{
    const CDocumentView* view = GetView();
    CTorvaneDoc* document = view ? view->GetDocument() : nullptr;
    // A window without a view or a document closes unasked.
    if (document && !document->CanCloseFrame(this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
