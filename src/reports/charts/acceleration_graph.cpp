/*
 * Turns a stored acceleration result into a line chart with one data set and one overlay set, then
 * draws a two-line legend over it. CreateGraph fixes the look once, including the colours and line
 * patterns that OnGraphPaint later reads back for the legend's samples. FillData replaces titles
 * and points from the document's table. The legend is measured, scaled and measured again before
 * drawing, because its box is built from the size of its text.
 */
#include "reports/charts/acceleration_graph.h"

#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "performance/acceleration_table.h"
#include "performance/string_ids.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/chart_model/readable_labels.h"
#include "reports/charts/chart_sources.h"
#include "reports/string_ids.h"
#include "simulation/string_ids.h"

#include <algorithm>

namespace {

// Column indexes that FillData passes to GetDouble; they must follow the table's column order.
constexpr int SPEED_COLUMN = 1;
constexpr int TIME_COLUMN = 3;
constexpr int DISTANCE_COLUMN = 7;

} // namespace

void CAccelerationGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    GraphType = GRAPH_LINE;
    GridStyle = 3;
    NumSets = 1;
    ColorData.Set(0, 9);
    OverlayColor.Clear();
    OverlayColor.Set(0, 12);
    OverlayGraph = 2;
    OverlayGraphType = GRAPH_LINE;
    // NumSets must be set before this point, since it sizes the pattern list and bounds the loop
    // that fills it.
    PatternData.Clear();
    PatternData.Resize(static_cast<std::size_t>(NumSets));
    for (int set = 0; set < NumSets; ++set)
        PatternData.Set(static_cast<std::size_t>(set), 2);
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size; the loop below runs zero times for it.
    OverlayPattern.Resize(static_cast<std::size_t>(std::max<short>(0, OverlayNumSets)));
    for (int set = 0; set < OverlayNumSets; ++set)
        OverlayPattern.Set(static_cast<std::size_t>(set), 2);
}

void CAccelerationGraph::FillData(CTorvaneDoc* document)
{
    // Declared outside the block because the rows are read after source is gone, so the table must
    // outlive source.
    CAccelerationTable* table = nullptr;
    {
        const CConfigChartSource source(document);
        table = source.PreparedTable<CAccelerationTable>(RESULT_ACCELERATION);
        // Leaves before a title or point is touched, so a chart filled earlier keeps its content.
        if (!table)
            return;
        const CUnitSettings units = DisplayUnitSettings();
        // Only the titles take the unit here. The values further down are copied unconverted, so
        // the table must already hold them in these units.
        LeftTitle = LoadStringOrThrow(IDS_VEHICLE_SPEED_TITLE) + units.GetSpeedLabel();
        LeftTitleStyle = 1;
        RightTitle = LoadStringOrThrow(IDS_DISTANCE_HEADING) + units.GetDistanceLabel();
        RightTitleStyle = 2;
        BottomTitle = LoadStringOrThrow(IDS_TIME_SECONDS);
    }

    GraphData.ClearRow(0);
    XPosData.ClearRow(0);
    OverlayData.ClearRow(0);
    const int rows = table->GetRowCount();
    // The origin first, then every row but the breaks between gears.
    std::size_t point = 0;
    GraphData.Set(0, point, 0.0);
    XPosData.Set(0, point, 0.0);
    OverlayData.Set(0, point, 0.0);
    for (int row = 0; row < rows; ++row) {
        if (table->GetRowHeading(row) == "BREAK")
            continue;
        // Advanced only for rows that are kept, so the points stay contiguous: a row, a BREAK and
        // another row fill points 1 and 2 after the origin.
        ++point;
        XPosData.Set(0, point, table->GetDouble(row, TIME_COLUMN));
        GraphData.Set(0, point, table->GetDouble(row, SPEED_COLUMN));
        OverlayData.Set(0, point, table->GetDouble(row, DISTANCE_COLUMN));
    }
    // point is the last index used, hence one more for the count; an empty table leaves the origin
    // alone, a count of 1.
    NumPoints = static_cast<short>(point + 1);
}

void DrawAccelerationLegend(CChartKit& kit, const PLOT_GEOMETRY& plot, int largestScale,
                            const ACCELERATION_LEGEND_ENTRY& speed, const ACCELERATION_LEGEND_ENTRY& distance)
{
    if (!kit.SetTextScale(100))
        return;
    struct MEASURES {
        double h, o, bh, bw;
    };
    // Box height: text lines starting at 0.25 h and 1.5 h, each h high, end at 2.5 h and leave
    // 0.25 h above. Box width: half an O, a sample h long, another half O, the widest text and a
    // closing O.
    const auto measure = [&] {
        const double widest = std::max(kit.GetTextWidth(speed.text, CHART_TEXT_LEFT),
                                       kit.GetTextWidth(distance.text, CHART_TEXT_LEFT));
        const double h = kit.GetTextHeight("O", CHART_TEXT_LEFT);
        const double o = kit.GetTextWidth("O", CHART_TEXT_LEFT);
        return MEASURES{h, o, 2.75 * h, widest + 2.0 * o + h};
    };
    MEASURES m = measure();
    if (m.bh <= 0.0 || m.bw <= 0.0)
        return;
    // As large as a third of the plot allows, never above the chart's own
    // text size; left out where it could not be read or the kit refuses the size.
    const int scale = LegendTextScale(plot.width, plot.height, m.bw, m.bh, largestScale);
    if (scale == 0 || !kit.SetTextScale(scale))
        return;
    // Measured afresh because the kit now measures at the new scale.
    m = measure();

    // The plot's lower right corner, where the two lines start.
    const double x = plot.left + plot.width - m.bw - m.o;
    // One O's width above the plot's foot, matching the distance kept from its right edge; y grows
    // upwards here.
    const double y = plot.bottom + m.o;
    kit.DrawBox(static_cast<int>(x), static_cast<int>(y), static_cast<int>(m.bw), static_cast<int>(m.bh),
                LEGEND_BOX_STYLE, 15);
    // Drawn from the bottom up, so the first entry is the lower line.
    const ACCELERATION_LEGEND_ENTRY* lines[] = {&distance, &speed};
    for (int j = 0; j < 2; ++j) {
        const ACCELERATION_LEGEND_ENTRY& entry = *lines[j];
        const double base = y + (1.25 * j + 0.25) * m.h;
        const int sampleY = static_cast<int>(base + m.h / 2.0);
        const int from = static_cast<int>(x + m.o / 2.0);
        const int length = static_cast<int>(m.h);
        // A patterned line shows as dashes in its sample too.
        const int pieces = entry.patterned ? 3 : 1;
        // Three dashes and the two gaps between them make five equal pieces: a length of 15 gives
        // 3, with dashes at 0 to 3, 6 to 9 and 12 to 15.
        const int piece = pieces == 1 ? length : length / (2 * pieces - 1);
        for (int k = 0; k < pieces; ++k)
            kit.DrawLine(from + 2 * k * piece, sampleY, from + 2 * k * piece + piece, sampleY,
                         CHART_LINE_SAMPLE, entry.colour);
        kit.DrawText(static_cast<int>(x + m.o + m.h), static_cast<int>(base), entry.text, CHART_TEXT_LEFT, 0);
    }
}

void CAccelerationGraph::OnGraphPaint(CGraphKit& kit)
{
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    // A sample is dashed only when the chart's pattern switch is on and the set has a nonzero
    // pattern.
    const ACCELERATION_LEGEND_ENTRY speed{LoadStringOrThrow(IDS_SPEED_HEADING), ColorData[0],
                                          PatternedLines != 0 && PatternData[0] != 0};
    const ACCELERATION_LEGEND_ENTRY distance{LoadStringOrThrow(IDS_DISTANCE_LEGEND), OverlayColor[0],
                                             OverlayPatternedLines != 0 && OverlayPattern[0] != 0};
    DrawAccelerationLegend(kit, plot, FontSize[1], speed, distance);
}
