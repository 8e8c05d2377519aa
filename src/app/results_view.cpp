/*
 * Draws a simulation run's summary as a scrolling page, and hands report printing the run's title,
 * configuration and tables together with new chart objects. The view keeps no run of its own: it
 * goes through resultsDoc() each time, so a redraw shows what the document holds by then. OnDraw
 * refreshes the caption, writes the label and value lines and sizes the scroll area from where
 * they ended.
 */
#include "app/results_view.h"

#include "app/results_doc.h"
#include "app/results_summary.h"
#include "app/string_ids.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "reports/charts/idle_fuel_graph.h"
#include "reports/charts/sim_gear_graph.h"
#include "reports/charts/sim_hist_graph.h"
#include "simulation/sim_data.h"

#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

CResultsView::CResultsView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent) {}

// Null when the document is not a CResultsDoc, so callers test the result before they use it.
CResultsDoc* CResultsView::resultsDoc() const { return qobject_cast<CResultsDoc*>(GetDocument()); }

std::string CResultsView::GetViewTitle() const { return LoadStringOrThrow(IDS_SIMULATION_SUMMARY); }

void CResultsView::OnInitialUpdate()
{
    CTorvaneView::OnInitialUpdate();
    updateCaption();
}

std::string CResultsView::GetDocumentTitle() const
{
    const CResultsDoc* document = resultsDoc();
    // An empty run title counts as none, and the base class's title stands in.
    if (document && !document->GetRunTitle().empty())
        return document->GetRunTitle();
    return CTorvaneView::GetDocumentTitle();
}

void CResultsView::updateCaption()
{
    const CResultsDoc* document = resultsDoc();
    const std::string run = document ? document->GetRunTitle() : std::string();
    // A run titled A gives "A: " and the view title; an empty title drops the colon too.
    SetFrameCaption(run.empty() ? GetViewTitle() : run + ": " + GetViewTitle());
}

void CResultsView::OnDraw(CCanvas& dc)
{
    updateCaption();
    CResultsDoc* document = resultsDoc();
    const CCurrentUser* user = GetCurrentUser();
    const CUnitSettings units = user ? user->m_Units : CUnitSettings();
    const std::vector<RESULTS_SUMMARY_LINE> lines =
        document ? ResultsSummaryLines(document->GetSimData(), document->GetRunState(), document->GetEndCode(), units)
                 : ResultsSummaryLines(nullptr, 0, -1, units);

    const FontRole previous = dc.SelectFont(FontRole::Text);
    dc.MoveTo(m_rcText.left, m_rcText.top);
    DrawCenteredText(dc, GetViewTitle(), true, FontRole::TextBold);
    NextLine(dc);
    for (const RESULTS_SUMMARY_LINE& line : lines)
        DrawLabelValue(dc, line.label, line.value, true);
    dc.SelectFont(previous);
    // Has to follow the loop: the page's height is the y position the last line left behind.
    SizeScrollArea(m_rcText.right, dc.GetCurrentPosition().y);
}

// As wide as the page, so that no line needs the horizontal scroll bar, and
// a little taller than the list.
QSize CResultsView::sizeHint() const
{
    constexpr int LIST_HEIGHT = 300;
    // The width is in hundredths of an inch: 650 at 96 dpi is 650 * 96 / 100 = 624 pixels.
    const int pageWidth = static_cast<int>(std::lround(m_nScreenWidth * Page()->logicalDpiX() / 100.0));
    const int scrollBar = ScrollArea()->verticalScrollBar()->sizeHint().width();
    return {pageWidth + scrollBar + 2, LIST_HEIGHT};
}

CConfig* CResultsView::GetConfig() const
{
    CResultsDoc* document = resultsDoc();
    return document ? document->GetSimDataRef().GetConfig() : nullptr;
}

// The table returned is a member of the document's run, so the caller must not delete it or keep
// it longer than that run.
CDataTable* CResultsView::GetReportTable(int pageType)
{
    CResultsDoc* document = resultsDoc();
    if (!document || !document->HasResults())
        return nullptr;
    CSimData& run = document->GetSimDataRef();
    switch (pageType) {
    case PAGE_GEAR_SHIFT_SUMMARY:
        return &run.m_GearSummary;
    case PAGE_PERCENT_OF_TIME:
        return &run.m_TimeData;
    case PAGE_PERCENT_OF_FUEL:
        return &run.m_FuelData;
    case PAGE_PERCENT_OF_SPEED:
        return &run.m_SpeedData;
    case PAGE_IDLE_FUEL_ANALYSIS:
        return &run.m_IdleData;
    default:
        return nullptr;
    }
}

// The caller owns both graphs, two separate objects of one class. An unknown page type returns
// false and leaves both pointers as they were. Unlike GetReportTable, this does not ask whether
// there are results.
bool CResultsView::CreateReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                                      std::unique_ptr<CTorvaneGraph>& copy)
{
    switch (pageType) {
    case PAGE_PERCENT_OF_TIME:
        chart = std::make_unique<CTimeHistGraph>();
        copy = std::make_unique<CTimeHistGraph>();
        return true;
    case PAGE_PERCENT_OF_FUEL:
        chart = std::make_unique<CFuelHistGraph>();
        copy = std::make_unique<CFuelHistGraph>();
        return true;
    case PAGE_PERCENT_OF_SPEED:
        chart = std::make_unique<CSpeedHistGraph>();
        copy = std::make_unique<CSpeedHistGraph>();
        return true;
    case PAGE_GEAR_SHIFT_SUMMARY:
        chart = std::make_unique<CSimGearGraph>();
        copy = std::make_unique<CSimGearGraph>();
        return true;
    case PAGE_IDLE_FUEL_ANALYSIS:
        chart = std::make_unique<CIdleFuelGraph>();
        copy = std::make_unique<CIdleFuelGraph>();
        return true;
    default:
        return false;
    }
}
