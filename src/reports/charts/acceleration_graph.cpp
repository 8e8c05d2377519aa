#include "reports/charts/acceleration_graph.h"

#include "app/config_doc.h"
#include "app/wait_cursor.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "performance/acceleration_table.h"
#include "performance/string_ids.h"
#include "reports/charts/graph_kit.h"
#include "reports/string_ids.h"
#include "simulation/string_ids.h"

#include <algorithm>

namespace {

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
    PatternData.Clear();
    PatternData.Resize(static_cast<std::size_t>(NumSets));
    for (int set = 0; set < NumSets; ++set)
        PatternData.Set(static_cast<std::size_t>(set), 2);
    OverlayPattern.Resize(static_cast<std::size_t>(std::max<short>(0, OverlayNumSets)));
    for (int set = 0; set < OverlayNumSets; ++set)
        OverlayPattern.Set(static_cast<std::size_t>(set), 2);
}

void CAccelerationGraph::FillData(CTorvaneDoc* document)
{
    auto* config = qobject_cast<CConfigDoc*>(document);
    if (!config)
        return;
    CAccelerationTable* table = nullptr;
    {
        CWaitCursor wait;
        table = dynamic_cast<CAccelerationTable*>(config->GetResultTable(RESULT_ACCELERATION));
        if (!table)
            return;
        table->ConvertUnits();
        const CUnitSettings units = DisplayUnitSettings();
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
        ++point;
        XPosData.Set(0, point, table->GetDouble(row, TIME_COLUMN));
        GraphData.Set(0, point, table->GetDouble(row, SPEED_COLUMN));
        OverlayData.Set(0, point, table->GetDouble(row, DISTANCE_COLUMN));
    }
    NumPoints = static_cast<short>(point + 1);
}

void CAccelerationGraph::OnGraphPaint(CGraphKit& kit)
{
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    struct ENTRY {
        std::string text;
        int colour;
        bool patterned;
    };
    const ENTRY entries[] = {
        {LoadStringOrThrow(IDS_SPEED_HEADING), ColorData[0], PatternedLines != 0 && PatternData[0] != 0},
        {LoadStringOrThrow(IDS_DISTANCE_LEGEND), OverlayColor[0], OverlayPatternedLines != 0 && OverlayPattern[0] != 0},
    };
    kit.SetTextScale(100);
    const double line = kit.GetTextHeight("O", CHART_TEXT_LEFT);
    const double o = kit.GetTextWidth("O", CHART_TEXT_LEFT);
    const double sample = 3.0 * o;
    double widest = 0.0;
    for (const ENTRY& entry : entries)
        widest = std::max(widest, kit.GetTextWidth(entry.text, CHART_TEXT_LEFT));
    const double width = sample + widest + 3.0 * o;
    const double height = 2.0 * line + o;
    const double left = plot.left + o;
    const double top = plot.bottom + plot.height - o;
    kit.DrawBox(static_cast<int>(left), static_cast<int>(top - height), static_cast<int>(width),
                static_cast<int>(height), 0, 15);
    const int right = static_cast<int>(left + width);
    const int bottom = static_cast<int>(top - height);
    kit.DrawLine(static_cast<int>(left), static_cast<int>(top), right, static_cast<int>(top), CHART_LINE_THIN, 0);
    kit.DrawLine(right, static_cast<int>(top), right, bottom, CHART_LINE_THIN, 0);
    kit.DrawLine(right, bottom, static_cast<int>(left), bottom, CHART_LINE_THIN, 0);
    kit.DrawLine(static_cast<int>(left), bottom, static_cast<int>(left), static_cast<int>(top), CHART_LINE_THIN, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        const ENTRY& entry = entries[i];
        const double y = top - o / 2.0 - (static_cast<double>(i) + 0.5) * line;
        const double x = left + o;
        // A patterned line shows as dashes in its sample too.
        const int pieces = entry.patterned ? 3 : 1;
        const double piece = sample / (2 * pieces - 1);
        for (int k = 0; k < pieces; ++k) {
            const double from = x + 2 * k * piece;
            kit.DrawLine(static_cast<int>(from), static_cast<int>(y), static_cast<int>(from + (pieces == 1 ? sample : piece)),
                         static_cast<int>(y), CHART_LINE_SAMPLE, entry.colour);
        }
        kit.DrawText(static_cast<int>(x + sample + o), static_cast<int>(y), entry.text,
                     CHART_TEXT_LEFT | CHART_TEXT_MIDDLE, 0);
    }
}
