/*
 * Turns a configuration's shift schedule table into line sets, axes and limit lines, and draws two
 * labels over the result. FillData does the main work: it checks the configuration, copies the
 * table's speeds and r/min into the sets, then scales both axes to the highest values it stored.
 * It also keeps the speed limit, the callout's r/min and a filled flag, which DrawLabels reads at
 * each paint and CopyTo carries to a copy. SetHatchStyles has to follow a fill, since a fill sets
 * the colours and patterns anew.
 */
#include "reports/charts/shift_graph.h"

#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/result_frame.h"
#include "performance/shift_table.h"
#include "reports/chart_model/chart_callout.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/chart_model/readable_labels.h"
#include "reports/charts/chart_sources.h"
#include "reports/charts/op_range_graph.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr double RPM_STEP = 400.0;
// The band's colour (Foreground element 14) and the sets' colours.
constexpr int BAND_COLOUR = 10;
constexpr int DOWNSHIFT_COLOUR = 9;
constexpr int UPSHIFT_COLOUR = 12;
// Limit lines: one line, or two bounding a filled band.
constexpr short ONE_LIMIT = 2;
constexpr short LIMIT_BAND = 4;
// The callout's distance from the plot's right edge.
constexpr double CALLOUT_INSET = 6.0;

} // namespace

RPM_AXIS ShiftRpmAxis(double highestRpm)
{
    RPM_AXIS axis;
    // The 1 added keeps the top above the highest line: 2000 r/min gives 2001 / 400, rounded up to
    // 6 steps, so 2400 with 6 ticks. With no line at all (0) the axis still gets one step, 400.
    axis.max = std::ceil((highestRpm + 1.0) / RPM_STEP) * RPM_STEP;
    axis.ticks = static_cast<int>(axis.max / RPM_STEP);
    return axis;
}

int ShiftCalloutRpm(int peakTorqueRpm, int peakTorqueRpm2)
{
    // 1200 and 1500 give 1350, in whole r/min. With one value 0 the sum below is simply the other
    // value.
    if (peakTorqueRpm != 0 && peakTorqueRpm2 != 0)
        return (peakTorqueRpm + peakTorqueRpm2) / 2;
    return peakTorqueRpm + peakTorqueRpm2;
}

void CShiftGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    GraphType = GRAPH_LINE;
    GridStyle = 3;
}

void CShiftGraph::FillData(CTorvaneDoc* document)
{
    const CConfigChartSource source(document);
    // This exit, the two throws and the missing table below all come before the first change to
    // the chart, so an earlier fill stays whole.
    if (!source)
        return;
    const CConfig& config = source.Config();
    if (config.GetStatus(COMPONENT_ENGINE) == STATUS_NOT_SET)
        throw std::runtime_error("No engine data");
    if (config.GetStatus(COMPONENT_TRANSMISSION) == STATUS_NOT_SET)
        throw std::runtime_error("No transmission data");
    auto* table = source.PreparedTable<CShiftTable>(RESULT_SHIFT_SCHEDULE);
    if (!table)
        return;

    const CUnitSettings units = DisplayUnitSettings();
    // The table's speeds are converted by one multiplication each, so the factor is fetched once
    // for all points.
    const double factor = units.SpeedToDisplay(1.0);
    const int low = config.GetEngine().GetRating().PeakTorqueRPM;
    const int high = config.GetEngine().GetRating().PeakTorqueRPM2;
    // A value of 0 is not given.
    int reference = low;
    // The reference is the r/min at which the connector ends in the top gear. With both values
    // given it stays the first one; with one given it is that one, whichever field holds it.
    if (low == 0 && high == 0) {
        LimitLines = 0;
    } else if (low != 0 && high != 0) {
        LimitLines = LIMIT_BAND;
        LimitFillPattern = 0;
    } else {
        LimitLines = ONE_LIMIT;
        LimitFillPattern = 1;
        reference = low != 0 ? low : high;
    }
    LimitLowValue = low;
    LimitHighValue = high;
    Foreground.Set(14, BAND_COLOUR);

    LeftTitle = LoadStringOrThrow(IDS_ENGINE_SPEED_RPM_TITLE);
    LeftTitleStyle = 1;
    BottomTitle = LoadStringOrThrow(IDS_VEHICLE_SPEED_TITLE) + units.GetSpeedLabel();

    const bool automatic = config.IsAutomatic();
    // Sets are addressed from the end: the last is the up-shift line, the one before it the
    // down-shift line, the one before that the connector. For an automatic, sets - 1 is 1 and set
    // 0 stays empty; otherwise the three sets are 0, 1 and 2.
    NumSets = static_cast<short>(automatic ? 2 : 3);
    const auto sets = static_cast<std::size_t>(NumSets);
    ColorData.Clear();
    if (!automatic) {
        ColorData.Set(sets - 3, DOWNSHIFT_COLOUR);
        ColorData.Set(sets - 2, DOWNSHIFT_COLOUR);
    }
    ColorData.Set(sets - 1, UPSHIFT_COLOUR);
    PatternData.Clear();
    for (std::size_t set = 0; set < sets; ++set)
        PatternData.Set(set, 2);

    // Every fill starts from empty sets: an automatic's unused first set
    // keeps no line of an earlier fill.
    GraphData.Clear();
    XPosData.Clear();
    const std::size_t points = table->m_UpshiftLineSpeed.size();
    NumPoints = static_cast<short>(points);
    // The lines may differ in length, while the up-shift line sets the number of points. A shorter
    // one reads as 0 past its end.
    const auto at = [](const std::vector<double>& values, std::size_t i) {
        return i < values.size() ? values[i] : 0.0;
    };
    // The connector needs two places but has as many points as the other sets, so all its points
    // are first stacked on the up-shift line's last but one point. With 12 points, 0 to 11 all lie
    // at point 10, and point 11 is moved afterwards.
    for (std::size_t i = 0; i < points; ++i) {
        XPosData.Set(sets - 1, i, at(table->m_UpshiftLineSpeed, i) * factor);
        GraphData.Set(sets - 1, i, at(table->m_UpshiftLineRpm, i));
        if (automatic)
            continue;
        XPosData.Set(sets - 2, i, at(table->m_DownshiftLineSpeed, i) * factor);
        GraphData.Set(sets - 2, i, at(table->m_DownshiftLineRpm, i));
        // The connector starts where the top gear begins.
        XPosData.Set(sets - 3, i, at(table->m_UpshiftLineSpeed, points - 2) * factor);
        GraphData.Set(sets - 3, i, at(table->m_UpshiftLineRpm, points - 2));
    }
    if (!automatic && points >= 2) {
        // ... and ends in the top gear at the r/min the band or line marks.
        const auto top = static_cast<std::uint8_t>(StepCount(config, Direction::Forward) - 1);
        // Gears count from 0 here, so with 10 forward steps the top one is 9. This overwrites the
        // last stacked point and must therefore follow the loop.
        XPosData.Set(sets - 3, points - 1,
                     config.GetPhysics().GetSpeedAtEngineRpm(reference, Direction::Forward, top) * factor);
        GraphData.Set(sets - 3, points - 1, reference);
    }

    // Taken from the stored sets, so the speeds are already in the display unit and the
    // connector's end counts too.
    double xMax = 0.0;
    double yMax = 0.0;
    for (std::size_t set = 0; set < sets; ++set) {
        for (std::size_t i = 0; i < points; ++i) {
            xMax = std::max(xMax, XPosData.Get(set, i));
            yMax = std::max(yMax, GraphData.Get(set, i));
        }
    }
    XAxisStyle = AXIS_STYLE_FIXED;
    const SPEED_AXIS speedAxis = OpRangeSpeedAxis(xMax);
    XAxisMin = 0.0;
    XAxisMax = speedAxis.max;
    XAxisTicks = static_cast<short>(speedAxis.ticks);
    for (std::size_t axis = 0; axis < 2; ++axis)
        YAxisStyle.Set(axis, AXIS_STYLE_FIXED);
    const RPM_AXIS rpmAxis = ShiftRpmAxis(yMax);
    YAxisMax.Set(0, rpmAxis.max);
    YAxisMin.Set(0, 0.0);
    YAxisTicks.Set(0, rpmAxis.ticks);

    m_SpeedLimit = config.GetEngine().GetSpeedLimit(units.GetDistanceFactor());
    m_CalloutRpm = ShiftCalloutRpm(low, high);
    // Set last: a fill that throws on the way does not mark a new chart as filled, and DrawLabels
    // draws nothing for it.
    m_bFilled = true;
}

void CShiftGraph::SetHatchStyles()
{
    for (std::size_t i = 0; i < ColorData.Size(); ++i)
        ColorData.Set(i, 0);
    ThickLines = 0;
    PatternedLines = 1;
    // Counted from the end as in FillData, so the up-shift and down-shift lines get their patterns
    // whether there are two sets or three. The connector keeps the pattern of the fill.
    if (NumSets > 0)
        PatternData.Set(static_cast<std::size_t>(NumSets - 1), 0);
    if (NumSets > 1)
        PatternData.Set(static_cast<std::size_t>(NumSets - 2), 1);
}

int CShiftGraph::CopyTo(CGraph& target, short drawStyle, const QRect* rect)
{
    // The base knows nothing of these three fields. Without them a copied chart would count as not
    // filled and lose both labels. A target of another class gets just the base's copy.
    if (auto* shift = dynamic_cast<CShiftGraph*>(&target)) {
        shift->m_SpeedLimit = m_SpeedLimit;
        shift->m_CalloutRpm = m_CalloutRpm;
        shift->m_bFilled = m_bFilled;
    }
    return CTorvaneGraph::CopyTo(target, drawStyle, rect);
}

void CShiftGraph::DrawLabels(CGraphKit& kit)
{
    if (!m_bFilled)
        return;
    const std::string limit = LoadStringOrThrow(IDS_VSL_TEXT) + std::to_string(std::lround(m_SpeedLimit));
    DrawTopLabel(kit, m_SpeedLimit, limit);
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    // The callout's height comes from MapY, which needs the axis ranges; the speed limit label
    // above is drawn before this test.
    if (!plot.HasRanges())
        return;
    // At the plot's right edge, inside it: the chart's margin beyond is too
    // narrow to hold the box. Where the lines run under it (in a small chart
    // the top gear's reaches that edge) it is left out, as the other charts'
    // labels are, rather than drawn over them.
    const std::string callout = LoadStringOrThrow(IDS_PEAK_TORQUE_RPM);
    const double x = plot.left + plot.width - CALLOUT_INSET;
    const double y = plot.MapY(m_CalloutRpm);
    CALLOUT_MEASURES measures;
    if (!MeasureCalloutText(kit, CALLOUT_LEFT, CALLOUT_TEXT_LEFT, callout, measures))
        return;
    const CHART_LABEL_BOX box =
        CalloutBox(CALLOUT_LEFT, x, y, measures, CALLOUT_POINTER_SHARE * kit.GetChartHeight());
    const CHART_LABEL_AREA area{plot.left, plot.bottom, plot.left + plot.width, plot.bottom + plot.height};
    // Half a digit's width is the clearance asked for between the box and the plotted lines.
    const double gap = kit.GetTextWidth("0", CALLOUT_TEXT_LEFT) / 2.0;
    if (IsChartLabelClear(box, area, gap, {}, PlottedLines(*this, plot)))
        DrawChartCallout(kit, CALLOUT_LEFT, x, y, callout);
}

void CShiftGraph::OnGraphPaint(CGraphKit& kit)
{
    DrawLabels(kit);
}
