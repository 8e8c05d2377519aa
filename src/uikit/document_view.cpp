#include "uikit/document_view.h"

#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "app/torvane_app.h"
#include "uikit/torvane_doc.h"
#include "foundation/services.h"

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
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(widget))
            return frame;
    }
    return nullptr;
}

void CDocumentView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CDocumentView::OnUpdate(CDocumentView*, long, QObject*) { update(); }

void CDocumentView::OnActivateView(bool activate)
{
    if (!activate)
        return;
    auto* config = qobject_cast<CConfigDoc*>(m_pDocument);
    // A window of a run speaks for the configuration that was run.
    if (const auto* results = qobject_cast<CResultsDoc*>(m_pDocument))
        config = results->GetConfigDoc();
    CTorvaneApp* app = GetTorvaneApp();
    if (config && app)
        app->SetSelectedConfig(config);
}

bool CDocumentView::IsCommandEnabled(int) const { return false; }

void CDocumentView::OnCommand(int) {}
