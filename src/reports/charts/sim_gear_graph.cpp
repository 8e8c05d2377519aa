/*
 * Charts two shares for each row of a run's gear summary, trip time as set 0 and trip distance as
 * set 1. CreateGraph fixes the sets and their colours; FillData finds the finished run and leaves
 * the copying to FillFrom. A click comes back through OnHotSpot, which unpacks the bar's place and
 * lets GearHotSpotText build the message from the charted values. DrawLegend runs at each paint
 * and does nothing until a fill has set NumPoints.
 */
#include "reports/charts/sim_gear_graph.h"

#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/string_ids.h"
#include "reports/chart_model/gear_tip.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_sources.h"
#include "reports/charts/grade_graph.h"
#include "reports/string_ids.h"
#include "simulation/gear_summary.h"
#include "simulation/sim_data.h"
#include "uikit/torvane_doc.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int TIME_COLOUR = 9;
constexpr int DISTANCE_COLOUR = 12;

} // namespace

std::string GearHotSpotText(const CConfig* config, int rows, int point, int set, double time, double distance)
{
    if (point < 0 || point >= rows)
        return {};
    // The last row is Idle and has no gear to look up. Both its bars give the time text, since no
    // distance belongs to it.
    if (point == rows - 1) {
        std::string text = LoadStringOrThrow(IDS_GEAR_TIP_IDLING);
        text += FormatText(IDS_GEAR_TIP_REMARK, "");
        text += FormatText(IDS_HIST_TIP_TIME, time);
        return text;
    }
    std::string detail;
    // The bar's place serves as the gear number unless a configuration can tell the transmission's
    // own; that index counts from 0 too, hence the 1 added to each.
    unsigned gear = static_cast<unsigned>(point) + 1u;
    if (config) {
        detail = GearTipRemarks(*config, Direction::Forward, point).gear;
        gear = config->GetTransmission().GetTransGearIndex(Direction::Forward,
                                                           static_cast<std::uint8_t>(point)) +
               1u;
    }
    std::string text = FormatText(IDS_GEAR_TIP_DIRECTION, LoadStringOrThrow(IDS_FORWARD_WORD).c_str(), gear);
    text += FormatText(IDS_GEAR_TIP_REMARK, detail.c_str());
    text += set != 0 ? FormatText(IDS_GEAR_TIP_DISTANCE, distance) : FormatText(IDS_GEAR_TIP_TIME, time);
    return text;
}

void CSimGearGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    ColorData.Set(0, TIME_COLOUR);
    ColorData.Set(1, DISTANCE_COLOUR);
    // The parent receives the clicks; a report view passes them on to OnHotSpot from its
    // OnGraphMessage.
    EnableHotSpots(parent);
    SDKPaint = 1;
    GraphType = GRAPH_BAR;
    GridStyle = 1;
    NumSets = 2;
    LeftTitle = "%";
    LeftTitleStyle = 1;
}

void CSimGearGraph::FillData(CTorvaneDoc* document)
{
    if (const CSimData* run = FinishedRun(document))
        FillFrom(run->m_GearSummary);
}

void CSimGearGraph::FillFrom(const CGearSummary& summary)
{
    const int rows = summary.GetRowCount();
    // Left before NumPoints is touched, so a chart never filled stays without a legend.
    if (summary.m_nColumns == 0 || rows == 0)
        return;
    NumPoints = static_cast<short>(rows);
    // The Idle row's distance is a text, read as 0: its bar stays flat.
    const int columns[2] = {CGearSummary::TIME, CGearSummary::DISTANCE_SHARE};
    for (int q = 0; q < rows; ++q) {
        const auto p = static_cast<std::size_t>(q);
        for (std::size_t r = 0; r < 2; ++r) {
            const double v = summary.GetDouble(q, columns[r]);
            // The label is rounded and the bar is not: 12.34 is written as 12.3 but drawn and told
            // in a click at its full value.
            DataLabelText.Set(r, p, FormatDouble(v, "%.1f"));
            GraphData.Set(r, p, v);
        }
        LabelText.Set(p, summary.GetRowHeading(q));
    }
    // The axle is asked first, so a summary with several axle speeds takes that title even if it
    // has auxiliary ratios as well.
    if (summary.m_AxleSpeedCount > 1)
        BottomTitle = LoadStringOrThrow(IDS_GEAR_AXLE_SPEED_TITLE);
    else if (summary.m_AuxRatioCount > 0)
        BottomTitle = LoadStringOrThrow(IDS_GEAR_AUX_RATIO_TITLE);
    else
        BottomTitle = LoadStringOrThrow(IDS_GEAR_HEADING);
}

int CSimGearGraph::OnHotSpot(CTorvaneDoc* document, long hit)
{
    const CSimData* run = FinishedRun(document);
    if (!run)
        return 0;
    // The low 16 bits hold the category and the next 16 the set: 0x10002 is category 2 of set 1,
    // the distance bar of the third row.
    const int point = static_cast<int>(hit & 0xFFFF);
    const int set = static_cast<int>((hit >> 16) & 0xFFFF);
    const auto p = static_cast<std::size_t>(point);
    const std::string text = GearHotSpotText(run->GetConfig(), run->m_GearSummary.GetRowCount(), point, set,
                                             GraphData.Get(0, p), GraphData.Get(1, p));
    if (!text.empty())
        ShowMessage(text, MB_OK | MB_ICONINFORMATION);
    return 0;
}

void CSimGearGraph::DrawLegend(CChartKit& kit)
{
    // A chart not yet filled has nothing to name.
    if (NumPoints <= 0)
        return;
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    // Most of a trip is driven in the top gears, at the right: the legend
    // takes the upper left.
    // "Distance" on the top line: the entries are the sets in reverse.
    const std::vector<std::string> entries{LoadStringOrThrow(IDS_DISTANCE_LEGEND),
                                           LoadStringOrThrow(IDS_TIME_HEADING)};
    // Colours and patterns are swapped to match the reversed entries; left in set order,
    // "Distance" would carry the time bars' colour. Patterns are swapped when there is one for
    // each set and otherwise passed on as they are.
    CGraphIntArray colours{ColorData[1], ColorData[0]};
    CGraphIntArray patterns = PatternData;
    if (PatternData.Size() == 2)
        patterns = {PatternData[1], PatternData[0]};
    DrawGradeLegend(kit, plot, FontSize[1], entries, patterns, colours, true);
}

void CSimGearGraph::OnGraphPaint(CGraphKit& kit)
{
    DrawLegend(kit);
}
