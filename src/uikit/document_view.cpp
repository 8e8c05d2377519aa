/*
 * Ties a widget to its document: construction joins the document's view list, destruction leaves
 * it, and activation in between is passed to the host.
 */
#include "uikit/document_view.h"

#include "uikit/document_host.h"
#include "uikit/torvane_doc.h"

#include <QMdiSubWindow>

CDocumentView::CDocumentView(CTorvaneDoc& document, QWidget* parent) : QWidget(parent), m_pDocument(&document)
{
    document.AddView(this);
}

CDocumentView::~CDocumentView()
{
    // May close the document, when this was its last view.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

QMdiSubWindow* CDocumentView::GetParentFrame() const
{
    // The sub-window need not be the direct parent, so the whole parent chain is searched.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(widget))
            return frame;
    }
    return nullptr;
}

void CDocumentView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CDocumentView::OnUpdate(CDocumentView*, long, QObject*)
{
    update();
}

void CDocumentView::OnActivateView(bool activate)
{
    // Only becoming active is reported, and a view without a document reports nothing.
    if (!activate || !m_pDocument)
        return;
    if (CDocumentHost* host = GetDocumentHost())
        host->DocumentViewActivated(*m_pDocument);
}

bool CDocumentView::IsCommandEnabled(int) const
{
    return false;
}

void CDocumentView::OnCommand(int) {}
