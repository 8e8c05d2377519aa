/*
 * Draws one speed line of the engine's base and advanced fuel maps as two lines over shared axes.
 * FillData reads the user's choices from the configuration's results, gets both tables for that
 * line, picks a column for each axis and copies the points behind a common origin. The tables have
 * their quantities ready in several units, so an axis choice selects a column and no factor is
 * applied here. The legend is put together at each paint from the string table and the set
 * colours.
 */
#include "reports/charts/fuel_map_graph.h"

#include "documents/string_ids.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_sources.h"
#include "reports/charts/line_legend.h"
#include "reports/string_ids.h"
#include "reports/tables/fuel_map_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Pairs a table column with the title that names its quantity and unit, so that one choice selects
// both.
struct AXIS_CHOICE {
    int column;
    unsigned title;
};

// An axis choice is an index into this list or the one below, so reordering the entries changes
// what a choice plots: x choice 2 is torque in lb-ft, y choice 4 is BSFC in lb/hp-h.
const std::array<AXIS_CHOICE, 4> X_AXES = {{
    {CFuelMapTable::POWER_HP, IDS_FUEL_MAP_POWER_BHP},
    {CFuelMapTable::POWER_KW, IDS_FUEL_MAP_POWER_KW},
    {CFuelMapTable::TORQUE_LB_FT, IDS_FUEL_MAP_TORQUE_LBFT},
    {CFuelMapTable::TORQUE_NM, IDS_FUEL_MAP_TORQUE_NM},
}};

const std::array<AXIS_CHOICE, 6> Y_AXES = {{
    {CFuelMapTable::FUEL_LB_H, IDS_FUEL_MAP_FUEL_LB},
    {CFuelMapTable::FUEL_GAL_H, IDS_FUEL_MAP_FUEL_GAL},
    {CFuelMapTable::FUEL_KG_H, IDS_FUEL_MAP_FUEL_KG},
    {CFuelMapTable::FUEL_L_H, IDS_FUEL_MAP_FUEL_L},
    {CFuelMapTable::BSFC_LB_HP_H, IDS_FUEL_MAP_BSFC_LB},
    {CFuelMapTable::BSFC_KG_KW_H, IDS_FUEL_MAP_BSFC_KG},
}};

// Row numbers in the chart's data; the array of tables in FillData must list base and advanced in
// this order.
constexpr std::size_t BASE_SET = 0;
constexpr std::size_t ADVANCED_SET = 1;

} // namespace

void CFuelMapGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    GraphType = GRAPH_LINE;
    GridStyle = 3;
    NumSets = 2;
    ColorData.Set(BASE_SET, 9);
    // The advanced map's colour is the one the kit gives set 1 anyway;
    // written out, monochrome printing turns it black with the base map's.
    ColorData.Set(ADVANCED_SET, DefaultSetColour(ADVANCED_SET));
    PatternData.Clear();
    PatternData.Set(BASE_SET, 2);
    PatternData.Set(ADVANCED_SET, 2);
    XAxisStyle = 1;
    Labels = 1;
}

void CFuelMapGraph::FillData(CTorvaneDoc* document)
{
    const CConfigChartSource source(document);
    if (!source)
        return;
    CConfigResults& results = source.Document().GetResults();
    // Where no choices are set, a default-constructed set of choices applies.
    const FUEL_MAP_CHOICES choices = results.GetFuelMapChoices().value_or(FUEL_MAP_CHOICES{});
    const int line = choices.rpmLine;
    // The inner function makes the table for the chosen line. The two maps use separate slots, so
    // neither takes the other's place.
    const auto tableOf = [&](ResultSlot slot, int kind) -> const CDataTable* {
        return results.GetCachedTable(slot, [line, kind](const CConfig& config) {
            return std::make_unique<CFuelMapTable>(&config, line, kind);
        });
    };
    const CDataTable* advanced = tableOf(ResultSlot::FuelMapAdvanced, CFuelMapTable::ADVANCED_MAP);
    const CDataTable* base = tableOf(ResultSlot::FuelMapBase, CFuelMapTable::BASE_MAP);

    int xColumn = X_AXES[0].column;
    if (choices.xAxis >= 0 && choices.xAxis < static_cast<int>(X_AXES.size())) {
        const AXIS_CHOICE& axis = X_AXES[static_cast<std::size_t>(choices.xAxis)];
        xColumn = axis.column;
        BottomTitle = LoadStringOrThrow(axis.title);
    } else {
        ShowMessageBox(IDS_INVALID_X_AXIS);
    }
    // The first entry stands in for a choice out of range, column and title together, so that the
    // title still names what is plotted.
    AXIS_CHOICE yAxis = Y_AXES[0];
    if (choices.yAxis >= 0 && choices.yAxis < static_cast<int>(Y_AXES.size()))
        yAxis = Y_AXES[static_cast<std::size_t>(choices.yAxis)];
    else
        ShowMessageBox(IDS_INVALID_Y_AXIS);
    LeftTitle = LoadStringOrThrow(yAxis.title);
    LeftTitleStyle = 1;

    const std::array<const CDataTable*, 2> tables = {base, advanced};
    std::array<int, 2> rows{};
    for (std::size_t set = 0; set < tables.size(); ++set) {
        GraphData.ClearRow(set);
        XPosData.ClearRow(set);
        // A missing table counts as 0 rows, so the other map can still be drawn.
        rows[set] = tables[set] ? tables[set]->GetRowCount() : 0;
    }
    // The maps of an engine normally have as many points as each other; if
    // not, the shorter line ends in copies of its last point, which add no
    // visible segment.
    const int points = std::max(rows[0], rows[1]);
    for (std::size_t set = 0; set < tables.size(); ++set) {
        // Point 0 is the origin.
        XPosData.Set(set, 0, 0.0);
        GraphData.Set(set, 0, 0.0);
        for (int point = 0; point < points; ++point) {
            // With 6 rows against 8, points 6 and 7 read row 5 again. Without rows this gives -1,
            // which the tests below turn into zeros instead of a table access.
            const int row = std::min(point, rows[set] - 1);
            const double x = row >= 0 ? tables[set]->GetDouble(row, xColumn) : 0.0;
            const double y = row >= 0 ? tables[set]->GetDouble(row, yAxis.column) : 0.0;
            // Shifted by one because the origin takes point 0: table row 0 becomes point 1.
            XPosData.Set(set, static_cast<std::size_t>(point + 1), x);
            GraphData.Set(set, static_cast<std::size_t>(point + 1), y);
        }
    }
    // The origin counts as a point, so 8 rows make 9.
    NumPoints = static_cast<short>(points + 1);
}

void CFuelMapGraph::OnGraphPaint(CGraphKit& kit)
{
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    // Each sample as its own line is drawn; the advanced map on the lower
    // entry.
    const auto entry = [this](unsigned text, std::size_t set) {
        return LINE_LEGEND_ENTRY{LoadStringOrThrow(text), ColorData[set],
                                 PatternedLines != 0 && PatternData[set] != 0};
    };
    const std::vector<LINE_LEGEND_ENTRY> entries{entry(IDS_ADVANCED_MAP_DEF, ADVANCED_SET),
                                                 entry(IDS_BASE_MAP_FUEL, BASE_SET)};
    DrawLineLegend(kit, plot, FontSize[1], entries, LegendCorner::LowerRight);
}
