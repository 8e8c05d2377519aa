/*
 * Plots fuel economy over idle share as a single line and marks the trip's own share with a
 * callout. FillData looks up the finished run and passes it to FillFrom, which copies the analysis
 * rows into the chart and works out the marker's state; OnGraphPaint later draws the callout from
 * that state. Points stand at x = 0, 1, 2 and so on, so a percentage has to be divided by
 * SHARE_STEP before it can be placed on the axis.
 */
#include "reports/charts/idle_fuel_graph.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "performance/result_frame.h"
#include "reports/chart_model/chart_callout.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_sources.h"
#include "reports/string_ids.h"
#include "simulation/idle_data.h"
#include "simulation/sim_data.h"
#include "simulation/string_ids.h"
#include "uikit/torvane_doc.h"
#include "uikit/wait_cursor.h"

namespace {

constexpr int LINE_COLOUR = 9;
constexpr int LINE_PATTERN = 2;
// Percent of trip time from one row of the analysis to the next.
constexpr double SHARE_STEP = 5.0;

// The row headings are right-aligned in the table; on the axis they stand
// centred under their point.
std::string withoutLeadingBlanks(const std::string& text)
{
    // Text made of blanks alone gives npos, which substr would answer with an exception; it
    // becomes an empty string instead.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

void CIdleFuelGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    EnableHotSpots(parent);
    SDKPaint = 1;
    GraphType = GRAPH_LINE;
    GridStyle = 3;
    NumSets = 1;
    ColorData.Set(0, LINE_COLOUR);
    PatternData.Resize(static_cast<std::size_t>(NumSets));
    for (std::size_t set = 0; set < PatternData.Size(); ++set)
        PatternData.Set(set, LINE_PATTERN);
    YAxisStyle.Set(0, 1);
    BottomTitle = LoadStringOrThrow(IDS_IDLE_SHARE_TITLE);
    // The marker's callout stands above the plot, and the last share's
    // label stands centred under the plot's right edge.
    LabelRoomAbove = 2;
    LabelRoomRight = 1;
}

void CIdleFuelGraph::FillData(CTorvaneDoc* document)
{
    if (const CSimData* run = FinishedRun(document))
        FillFrom(*run);
}

void CIdleFuelGraph::FillFrom(const CSimData& run)
{
    CWaitCursor wait;
    const CIdleData& table = run.m_IdleData;
    const int rows = table.GetRowCount();
    // Returns before anything is cleared, so the line and the marker of an earlier fill both stay.
    if (table.m_nColumns == 0 || rows < 2)
        return;
    const int tripRow = table.GetTripRow();
    GraphData.ClearRow(0);
    XPosData.Clear();
    LabelText.Clear();
    // Counts points while i counts rows, so skipping the trip's row leaves no gap: with the trip
    // in row 2, rows 0, 1, 3 and 4 become points 0, 1, 2 and 3.
    std::size_t k = 0;
    for (int i = 0; i < rows; ++i) {
        if (i == tripRow)
            continue;
        GraphData.Set(0, k, table.GetDouble(i, CIdleData::SHOWN_ECONOMY));
        // Each point at its share in steps: the marker's scale.
        XPosData.Set(0, k, static_cast<double>(k));
        // Only even points are labelled, which leaves each label two steps of room; odd ones get
        // an empty text so that labels and points keep the same index.
        LabelText.Set(k, k % 2 == 0 ? withoutLeadingBlanks(table.GetRowHeading(i)) : std::string());
        ++k;
    }
    NumPoints = static_cast<short>(k);
    XAxisStyle = AXIS_STYLE_FIXED;
    XAxisMin = 0.0;
    XAxisMax = static_cast<double>(k - 1);
    XAxisTicks = static_cast<short>(k - 1);
    LeftTitle = LoadStringOrThrow(IDS_FUEL_ECONOMY_TITLE) + " " + DisplayUnitSettings().GetEconomyLabel();
    LeftTitleStyle = 1;

    const double trip = run.m_SimTable.m_TripTime;
    // A run without trip time counts as 0 % idle rather than dividing by zero. A share of 12.5 %
    // gives position 2.5, halfway between points 2 and 3.
    m_TripIdleShare = trip > 0.0 ? run.m_SimTable.m_IdleTime / trip * 100.0 : 0.0;
    m_TripIdlePosition = m_TripIdleShare / SHARE_STEP;
    m_bTripMarker = tripRow >= 0;
}

int CIdleFuelGraph::CopyTo(CGraph& target, short drawStyle, const QRect* rect)
{
    // A target of another chart class has no place for the marker and gets the base class's copy
    // alone.
    if (auto* idle = dynamic_cast<CIdleFuelGraph*>(&target)) {
        idle->m_bTripMarker = m_bTripMarker;
        idle->m_TripIdleShare = m_TripIdleShare;
        idle->m_TripIdlePosition = m_TripIdlePosition;
    }
    return CTorvaneGraph::CopyTo(target, drawStyle, rect);
}

std::string CIdleFuelGraph::GetTripMarkerText() const
{
    return LoadStringOrThrow(IDS_TRIP_IDLE) + FormatC("%3.1f", m_TripIdleShare) + "%";
}

void CIdleFuelGraph::DrawTripIdle(CGraphKit& kit)
{
    if (!m_bTripMarker)
        return;
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    const double at = plot.MapX(m_TripIdlePosition);
    // Kit heights grow upwards, so bottom + height is the plot's top edge, where the callout is
    // anchored.
    if (at < plot.left + plot.width)
        DrawChartCallout(kit, CALLOUT_ABOVE, at, plot.bottom + plot.height, GetTripMarkerText());
}

void CIdleFuelGraph::OnGraphPaint(CGraphKit& kit)
{
    DrawTripIdle(kit);
}
