#include "reports/views/sim_comp_view.h"

#include "app/sim_comp_doc.h"
#include "app/results_summary.h"
#include "app/string_ids.h"
#include "foundation/string_table.h"
#include "model/display_units.h"

namespace {

// The comparison's page is wider than the summaries' (620).
constexpr int COMPARISON_SCREEN_WIDTH = 1024;

} // namespace

CSimCompView::CSimCompView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent)
{
    m_nScreenWidth = COMPARISON_SCREEN_WIDTH;
}

CSimCompDoc* CSimCompView::simCompDoc() const { return qobject_cast<CSimCompDoc*>(GetDocument()); }

std::string CSimCompView::GetViewTitle() const { return LoadStringOrThrow(IDS_SIMULATION_COMPARISON_TABLE); }

void CSimCompView::OnInitialUpdate()
{
    CTorvaneView::OnInitialUpdate();
    updateCaption();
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
    const FontRole previous = dc.SelectFont(FontRole::Text);
    dc.MoveTo(m_rcText.left, m_rcText.top);
    DrawCenteredText(dc, GetViewTitle(), true, FontRole::TextBold);
    NextLine(dc);
    if (const CSimCompDoc* document = simCompDoc(); document && document->m_SimStore) {
        const CSimStore& store = *document->m_SimStore;
        DrawLabelValue(dc, LoadStringOrThrow(IDS_SUMMARY_ROUTE), store.m_RouteName, true);
        if (store.GetRouteCount() > 0)
            DrawLabelValue(dc, std::string(), store.GetTripText(), true);
        NextLine(dc);
        // Each row with its main figures beneath, until the comparison's
        // own page shows them side by side.
        const CUnitSettings units = CurrentUnitSettings();
        const std::vector<std::string> lines = ComparisonRowLines(store);
        std::size_t index = 0;
        for (const auto& row : store.m_Rows) {
            if (!row || index == lines.size())
                continue;
            const std::string& line = lines[index++];
            const std::size_t tab = line.find('\t');
            DrawLabelValue(dc, line.substr(0, tab), tab == std::string::npos ? std::string() : line.substr(tab + 1),
                           true);
            DrawLabelValue(dc, std::string(), RunFiguresText(*row, units), true);
            NextLine(dc);
        }
    }
    dc.SelectFont(previous);
    SizeScrollArea(m_rcText.right, dc.GetCurrentPosition().y);
}
