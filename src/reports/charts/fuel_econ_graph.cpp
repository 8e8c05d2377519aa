/*
 * Plots fuel economy over speed for two gears. FillData walks the table once and splits its rows
 * into two lines where the row heading changes, then pads the shorter line because both share one
 * point count. It also settles the legend's texts and corner, which OnGraphPaint uses later
 * without going back to the document; CopyTo carries them along for the same reason.
 */
#include "reports/charts/fuel_econ_graph.h"

#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "performance/fuel_econ_table.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_sources.h"
#include "reports/charts/line_legend.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int SPEED_COLUMN = 0;
constexpr int ECONOMY_COLUMN = 3;
constexpr int L_PER_100KM = 3;

} // namespace

void CFuelEconGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    GraphType = GRAPH_LINE;
    GridStyle = 3;
    NumSets = 2;
    ColorData.Set(0, 9);
    ColorData.Set(1, 12);
    PatternData.Clear();
    PatternData.Resize(static_cast<std::size_t>(NumSets));
    for (int set = 0; set < NumSets; ++set)
        PatternData.Set(static_cast<std::size_t>(set), 2);
    XAxisStyle = 1;
    YAxisStyle.Set(0, 1);
}

void CFuelEconGraph::FillData(CTorvaneDoc* document)
{
    const CConfigChartSource source(document);
    const auto* table = source.PreparedTable<CFuelEconTable>(RESULT_FUEL_ECONOMY);
    // Leaves before the titles, the legend and the points are touched, so the chart keeps its
    // former contents.
    if (!table)
        return;
    const CUnitSettings units = DisplayUnitSettings();
    LeftTitle = LoadStringOrThrow(IDS_ECONOMY_HEADING) + units.GetEconomyLabel();
    LeftTitleStyle = 1;
    BottomTitle = LoadStringOrThrow(IDS_VEHICLE_SPEED_TITLE) + units.GetSpeedLabel();
    const std::string gear = LoadStringOrThrow(IDS_GEAR_HEADING);
    // Both texts start as the bare word, and the loop adds the gear's name when it meets that
    // gear's block; a table with a single block leaves the second text as it is here.
    m_LegendTexts = {gear, gear};
    m_bLegendLeft = units.EconomyUnit == L_PER_100KM;

    // A block of rows per gear, told apart by their headings; the breaks
    // between them give no point.
    for (std::size_t set = 0; set < 2; ++set) {
        GraphData.ClearRow(set);
        XPosData.ClearRow(set);
    }
    const double speedFactor = units.GetDistanceFactor();
    std::vector<std::size_t> counts;
    std::string heading;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const std::string rowHeading = table->GetRowHeading(row);
        if (rowHeading == "BREAK")
            continue;
        // Headings 9, 9, BREAK, 10, 10 give two blocks of 2 rows. The remembered heading outlasts
        // a break, so a break inside one gear's rows does not split its line.
        if (counts.empty() || rowHeading != heading) {
            counts.push_back(0);
            heading = rowHeading;
            if (counts.size() <= m_LegendTexts.size())
                m_LegendTexts[counts.size() - 1] = gear + " " + heading;
        }
        const std::size_t set = counts.size() - 1;
        // The table has one block for each of the two gears; anything more
        // has no set to go to.
        if (set >= 2)
            continue;
        XPosData.Set(set, counts[set], table->GetDouble(row, SPEED_COLUMN) * speedFactor);
        GraphData.Set(set, counts[set], units.EconomyToDisplay(table->GetDouble(row, ECONOMY_COLUMN)));
        ++counts[set];
    }
    // Makes both counts exist when the table gave fewer than two blocks, and drops the counts of
    // further ones.
    counts.resize(2, 0);
    const std::size_t points = std::max(counts[0], counts[1]);
    // The shorter line ends in copies of its last point, which add no
    // visible segment.
    for (std::size_t set = 0; set < 2; ++set) {
        // With counts of 5 and 3, points 3 and 4 of set 1 repeat point 2. A set without points has
        // no last one to copy, which the test for point > 0 catches.
        for (std::size_t point = counts[set]; point > 0 && point < points; ++point) {
            XPosData.Set(set, point, XPosData.Get(set, point - 1));
            GraphData.Set(set, point, GraphData.Get(set, point - 1));
        }
    }
    NumPoints = static_cast<short>(points);
}

int CFuelEconGraph::CopyTo(CGraph& target, short drawStyle, const QRect* rect)
{
    if (auto* economy = dynamic_cast<CFuelEconGraph*>(&target)) {
        economy->m_LegendTexts = m_LegendTexts;
        economy->m_bLegendLeft = m_bLegendLeft;
    }
    return CTorvaneGraph::CopyTo(target, drawStyle, rect);
}

void CFuelEconGraph::OnGraphPaint(CGraphKit& kit)
{
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    // The top gear on the lower line.
    const std::vector<LINE_LEGEND_ENTRY> entries{
        {m_LegendTexts[1], ColorData[1], PatternedLines != 0 && PatternData[1] != 0},
        {m_LegendTexts[0], ColorData[0], PatternedLines != 0 && PatternData[0] != 0}};
    DrawLineLegend(kit, plot, FontSize[1], entries,
                   m_bLegendLeft ? LegendCorner::UpperLeft : LegendCorner::UpperRight);
}
