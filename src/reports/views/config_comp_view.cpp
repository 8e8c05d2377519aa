#include "reports/views/config_comp_view.h"

#include "documents/config_comp_doc.h"

namespace {

// Five columns need a page wider than the summaries' (620).
constexpr int COMPARISON_SCREEN_WIDTH = 1024;

} // namespace

CConfigCompView::CConfigCompView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent)
{
    m_nScreenWidth = COMPARISON_SCREEN_WIDTH;
}

std::string CConfigCompView::GetViewTitle() const { return "Performance Comparison Table"; }

void CConfigCompView::OnDraw(CCanvas& dc)
{
    NextLine(dc);
    const auto* comparison = qobject_cast<const CConfigCompDoc*>(GetDocument());
    if (!comparison)
        return;
    DrawPerfComparison(dc, comparison->m_ConfigStore.get());
    // Every column is within reach, the last one too.
    SizeScrollArea(m_rcText.right, dc.GetCurrentPosition().y);
}
