#include "reports/views/sim_comp_view.h"

#include "documents/sim_comp_doc.h"
#include "foundation/string_table.h"
#include "reports/pages/comparison_drawer.h"
#include "reports/string_ids.h"

namespace {

// The comparison's page is wider than the summaries' (620).
constexpr int COMPARISON_SCREEN_WIDTH = 1024;

} // namespace

CSimCompView::CSimCompView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent)
{
    m_Lines.m_nScreenWidth = COMPARISON_SCREEN_WIDTH;
}

CSimCompDoc* CSimCompView::simCompDoc() const
{
    return qobject_cast<CSimCompDoc*>(GetDocument());
}

std::string CSimCompView::GetViewTitle() const
{
    return LoadStringOrThrow(IDS_SIMULATION_COMPARISON_TABLE);
}

void CSimCompView::OnInitialUpdate()
{
    CTorvaneView::OnInitialUpdate();
    updateCaption();
    // Opens as wide as its columns, or the area.
    MeasurePage();
}

// The comparison's file names the window, as its title (the file name) says
// which of the comparisons it is.
void CSimCompView::updateCaption()
{
    const CSimCompDoc* document = simCompDoc();
    const std::string title = document ? document->GetTitle() : std::string();
    SetFrameCaption(title.empty() ? GetViewTitle() : title + ": " + GetViewTitle());
}

void CSimCompView::OnDraw(CCanvas& dc)
{
    updateCaption();
    dc.MoveTo(m_Lines.m_rcText.left, m_Lines.m_rcText.top);
    const CSimCompDoc* document = simCompDoc();
    CComparisonDrawer(m_Lines).DrawSimComparisonPage(dc, document ? document->m_SimStore.get() : nullptr);
    m_Lines.SizeScrollArea(m_Lines.m_rcText.right, dc.GetCurrentPosition().y);
}
