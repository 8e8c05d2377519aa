/*
 * Plots wheel power against vehicle speed: a fan of road-load curves, one per grade, with the
 * power curve of each forward gear and, for an engine with a cruise rating, the cruise curves of
 * the top two gears. FillData computes the gear curves first, takes the axes from them, then runs
 * the grade curves out to those limits. Sets are stored in the order grades, gears, cruise, and
 * the styling and label code tells a curve's kind by that order. DrawLabels places its texts from
 * the stored points, so it depends on a finished fill, which m_bFilled records.
 */
#include "reports/charts/vehicle_power_graph.h"

#include "foundation/engine_constants.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "model/config.h"
#include "model/physics.h"
#include "model/string_ids.h"
#include "performance/chart_labels.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"
#include "reports/chart_model/chart_callout.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/chart_model/readable_labels.h"
#include "reports/charts/chart_sources.h"
#include "reports/charts/op_range_graph.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double START_RPM = 850.0;
constexpr double END_RPM_ABOVE_RATED = 50.0;
// The fan's coarse pass, then the fine one up to where a curve leaves.
constexpr double COARSE_SPEED_STEP = 2.0;
constexpr double FINE_SPEED_STEP = 0.1;
// Lines are drawn with their room above and right of the plot for the
// labels: a callout and a grade label above, a grade label at the right.
constexpr short LABEL_LINES_ABOVE = 4;
constexpr short LABEL_LINES_RIGHT = 3;
// Drops the fraction towards zero for the kit's whole-number coordinates: 12.9 gives 12.
int cut(double v)
{
    return static_cast<int>(v);
}

} // namespace

// Both lists are in gear order, so back() of either is the top gear, which FillData relies on for
// the speed axis. The first gear starts at the clutch engagement speed, the others at START_RPM,
// and all are calculated up to 50 rpm past the rated speed.
VEHICLE_POWER_CURVES BuildVehiclePowerCurves(const CConfig& config)
{
    VEHICLE_POWER_CURVES curves;
    const CEngine& engine = config.GetEngine();
    const int gears = StepCount(config, Direction::Forward);
    const double endRpm = engine.GetRating().RatedRPM + END_RPM_ABOVE_RATED;
    const bool cruise = HasCruiseRating(engine);
    for (int i = 0; i < gears; ++i) {
        const double startRpm = i == 0 ? CLUTCH_ENGAGE_RPM : START_RPM;
        curves.gears.push_back(CalculateVehiclePower(config, i, startRpm, endRpm, false));
        // With 10 gears the cruise curves are those of indexes 8 and 9. With a single gear the
        // test becomes i >= -1, so that gear gets one.
        if (cruise && i >= gears - 2)
            curves.cruise.push_back(CalculateVehiclePower(config, i, startRpm, endRpm, true));
    }
    return curves;
}

// Both arguments are in display units. The power limit is rounded up to a whole hundred: 430 gives
// 500, 400 stays 400 and 0 stays 0. The step's thresholds are exclusive: a top speed of exactly
// 120 still gets 20, and exactly 60 gets 10.
VEHICLE_POWER_AXES VehiclePowerAxes(double topSpeed, double topPower)
{
    const SPEED_AXIS speed = OpRangeSpeedAxis(topSpeed);
    VEHICLE_POWER_AXES axes;
    axes.step = topSpeed > 120.0 ? 50.0 : topSpeed > 60.0 ? 20.0 : 10.0;
    axes.xMax = speed.max;
    axes.xTicks = speed.ticks;
    axes.yMax = std::ceil(topPower / 100.0) * 100.0;
    return axes;
}

// The general format prints no decimals, so the half percent needs a text of its own. Comparing
// with == works here because 0.5 is exact in binary.
std::string GradeCurveLabel(double grade)
{
    if (grade == 0.5)
        return FormatText(IDS_HALF_PERCENT_LABEL);
    return FormatC("%.0f%%", grade);
}

CVehiclePowerGraph::CVehiclePowerGraph()
{
    LabelRoomAbove = LABEL_LINES_ABOVE;
    LabelRoomRight = LABEL_LINES_RIGHT;
}

void CVehiclePowerGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    GraphType = GRAPH_LINE;
    GridStyle = 3;
    for (std::size_t set = 0; set < GRADE_COUNT; ++set)
        ColorData.Set(set, GRADE_COLOUR);
    // White grade curves show on a tinted plot only.
    Background.Set(1, PLOT_TINT);
}

// Without a source the chart keeps what it had. With one, the old data and label state go first,
// so a configuration that is not complete ends with titles, the grade sets without points, and
// m_bFilled false, which makes DrawLabels return at once.
void CVehiclePowerGraph::FillData(CTorvaneDoc* document)
{
    const CConfigChartSource source(document);
    if (!source)
        return;
    XPosData.Clear();
    ColorData.Clear();
    GraphData.Clear();
    PatternData.Clear();
    m_bFilled = false;
    m_bCruise = false;
    m_GearCurves = 0;
    m_SpeedLimit = 0.0;
    const CUnitSettings units = DisplayUnitSettings();
    const double speedFactor = units.GetDistanceFactor();
    const double powerFactor = units.GetPowerFactor();

    LeftTitle = LoadStringOrThrow(IDS_WHEEL_POWER_TITLE) + units.GetPowerLabel();
    LeftTitleStyle = 1;
    BottomTitle = LoadStringOrThrow(IDS_VEHICLE_SPEED_TITLE) + units.GetSpeedLabel();

    const CConfig& config = source.Config();
    const VEHICLE_POWER_CURVES curves =
        source.Document().IsConfigComplete() ? BuildVehiclePowerCurves(config) : VEHICLE_POWER_CURVES{};
    // The top gear's curve, the cruise one if there is any, sets the end of the speed axis by
    // itself; the power axis below takes its maximum over all gear and cruise curves.
    const VEHICLE_POWER_CURVE* last = !curves.cruise.empty()  ? &curves.cruise.back()
                                      : !curves.gears.empty() ? &curves.gears.back()
                                                              : nullptr;
    if (!last || last->empty()) {
        NumSets = GRADE_COUNT;
        NumPoints = 0;
        for (std::size_t set = 0; set < GRADE_COUNT; ++set)
            ColorData.Set(set, GRADE_COLOUR);
        return;
    }

    m_GearCurves = static_cast<int>(curves.gears.size());
    m_bCruise = HasCruiseRating(config.GetEngine());
    m_SpeedLimit = config.GetEngine().GetSpeedLimit(speedFactor);
    const int sets = GRADE_COUNT + m_GearCurves + static_cast<int>(curves.cruise.size());
    NumSets = static_cast<short>(sets);
    // The set order is fixed here: the grades, then the gears from the lowest up, then the cruise
    // curves. Ten gears with two cruise curves give GRADE_COUNT + 12 sets. SetHatchStyles and the
    // label methods index by the same order, so a change must be made in all of them.
    for (int set = 0; set < sets; ++set) {
        const auto s = static_cast<std::size_t>(set);
        PatternData.Set(s, 2);
        ColorData.Set(s, set < GRADE_COUNT                  ? GRADE_COLOUR
                         : set < GRADE_COUNT + m_GearCurves ? GEAR_COLOUR
                                                            : CRUISE_COLOUR);
    }

    // The axes from the curves, then the fan within them.
    double topSpeed = 0.0;
    for (const VEHICLE_POWER_POINT& point : *last)
        topSpeed = std::max(topSpeed, point.speed * speedFactor);
    double topPower = 0.0;
    std::size_t longest = 0;
    for (const auto* list : {&curves.gears, &curves.cruise}) {
        for (const VEHICLE_POWER_CURVE& curve : *list) {
            longest = std::max(longest, curve.size());
            for (const VEHICLE_POWER_POINT& point : curve)
                topPower = std::max(topPower, point.wheelPower * powerFactor);
        }
    }
    const VEHICLE_POWER_AXES axes = VehiclePowerAxes(topSpeed, topPower);
    std::vector<std::vector<GRAPH_POINT>> lines;
    FillGradeLines(config, speedFactor, powerFactor, axes.xMax, axes.yMax, lines);
    for (const std::vector<GRAPH_POINT>& line : lines)
        longest = std::max(longest, line.size());
    // No curve is cut: the sets are as long as the longest one.
    const std::size_t points = std::max<std::size_t>(MIN_POINTS, longest);
    NumPoints = static_cast<short>(points);

    // All sets share one point count, so a shorter line repeats its last point to the end: a line
    // of 3 points in sets of 5 has its third point at indexes 2, 3 and 4. That keeps the curve
    // from running back to zero, and lets the label code read a curve's end at index NumPoints -
    // 1. An empty line is filled with default points.
    const auto store = [&](std::size_t set, const std::vector<GRAPH_POINT>& line) {
        for (std::size_t i = 0; i < points; ++i) {
            const GRAPH_POINT& point = line.empty() ? GRAPH_POINT{} : line[std::min(i, line.size() - 1)];
            XPosData.Set(set, i, point.x);
            GraphData.Set(set, i, point.y);
        }
    };
    for (std::size_t g = 0; g < lines.size(); ++g)
        store(g, lines[g]);
    std::size_t set = GRADE_COUNT;
    for (const auto* list : {&curves.gears, &curves.cruise}) {
        for (const VEHICLE_POWER_CURVE& curve : *list) {
            std::vector<GRAPH_POINT> line;
            line.reserve(curve.size());
            for (const VEHICLE_POWER_POINT& point : curve)
                line.push_back({point.speed * speedFactor, point.wheelPower * powerFactor});
            store(set++, line);
        }
    }

    XAxisStyle = AXIS_STYLE_FIXED;
    XAxisMin = 0.0;
    XAxisMax = axes.xMax;
    XAxisTicks = static_cast<short>(axes.xTicks);
    // The power axis ends where the fan stops, so that the grade labels
    // stand on its top edge where their curves leave.
    YAxisStyle.Set(0, AXIS_STYLE_FIXED);
    YAxisMin.Set(0, 0.0);
    YAxisMax.Set(0, axes.yMax);
    // Counts the hundreds on the power axis and halves the count while it is even and above 10:
    // 1200 gives 12, then 6, and 2400 gives 24, 12, 6. An odd count such as 13 stays. Fewer than 4
    // are doubled, so 300 gives 6.
    int hundreds = static_cast<int>(axes.yMax / 100.0);
    while (hundreds > 10 && hundreds % 2 == 0)
        hundreds /= 2;
    YAxisTicks.Set(0, hundreds < 4 ? hundreds * 2 : hundreds);
    m_bFilled = true;
}

// Builds one line per grade in display units, ending just inside xMax and yMax, so both limits
// must be settled before the call. The lines come back in the order of m_Grades, which is also
// their set order.
void CVehiclePowerGraph::FillGradeLines(const CConfig& config, double speedFactor, double powerFactor,
                                        double xMax, double yMax,
                                        std::vector<std::vector<GRAPH_POINT>>& lines) const
{
    const CApplication& application = config.GetApplication();
    const double weight = application.GetGrossWeight(1.0);
    const double surface = application.m_SurfaceRollFactor;
    const double drag = application.m_DragCoefficient;
    const double area = application.GetWidth(1.0) / 12.0 * application.GetHeight(1.0);
    const double baseCoeff = config.GetTires().GetRollBaseCoeff();
    const double speedCoeff = config.GetTires().GetRollSpeedCoeff();
    lines.assign(GRADE_COUNT, {});
    for (std::size_t g = 0; g < GRADE_COUNT; ++g) {
        std::vector<GRAPH_POINT>& line = lines[g];
        // The speed s is in the display unit: it is divided back for the road-load formula, and
        // the power is multiplied into the display unit, so both compare directly with the axis
        // limits. With a speed factor of 1.6, an s of 80 is calculated at 50.
        const auto load = [&](double s) {
            return CalcRoadLoadPower(s / speedFactor, weight, m_Grades[g], surface, baseCoeff, speedCoeff,
                                     drag, area) *
                   powerFactor;
        };
        const auto pass = [&](double from, double step) {
            for (int i = 0;; ++i) {
                // Multiplying by the index instead of adding the step each time keeps rounding
                // errors from building up over many small steps.
                const double s = from + step * i;
                const double p = load(s);
                if (p > yMax || s > xMax)
                    return;
                line.push_back({s, p});
            }
        };
        // The coarse pass stops at its last point inside the limits and the fine pass starts again
        // from there, storing that point twice. A curve that leaves at 57.34 has coarse points up
        // to 56, then fine ones from 56.0 to 57.3, so it ends within one fine step of the edge
        // without fine points along its whole length.
        pass(0.0, COARSE_SPEED_STEP);
        pass(line.empty() ? 0.0 : line.back().x, FINE_SPEED_STEP);
    }
}

// Call this after FillData, which clears the colours and patterns and sets NumSets. Grades get
// pattern 2, the last set 0 and the sets between 1, so the top gear's curve stands out, or its
// cruise curve when there is one.
void CVehiclePowerGraph::SetHatchStyles()
{
    for (std::size_t i = 0; i < ColorData.Size(); ++i)
        ColorData.Set(i, 0);
    ThickLines = 0;
    PatternedLines = 1;
    const int sets = NumSets;
    for (int set = 0; set < sets; ++set)
        PatternData.Set(static_cast<std::size_t>(set), set < GRADE_COUNT ? 2 : set == sets - 1 ? 0 : 1);
}

int CVehiclePowerGraph::CopyTo(CGraph& target, short drawStyle, const QRect* rect)
{
    // These members lie outside the properties the base copies, and the base call ends by drawing
    // the target. They must be in place before it: with m_bFilled still false, DrawLabels would
    // write nothing on the copy.
    if (auto* power = dynamic_cast<CVehiclePowerGraph*>(&target)) {
        power->m_GearCurves = m_GearCurves;
        power->m_bFilled = m_bFilled;
        power->m_bCruise = m_bCruise;
        power->m_SpeedLimit = m_SpeedLimit;
    }
    return CTorvaneGraph::CopyTo(target, drawStyle, rect);
}

void CVehiclePowerGraph::DrawLabels(CGraphKit& kit)
{
    if (!m_bFilled)
        return;
    const PLOT_GEOMETRY plot = GetPlotGeometry();
    const std::string vsl = LoadStringOrThrow(IDS_VSL_TEXT) + std::to_string(std::lround(m_SpeedLimit));
    // The speed limit's callout stands over the grade labels on the plot's
    // top edge, its pointer's tip a blank clear of them. Where the chart's
    // top holds it lower, the labels it reaches down to give way to it, as
    // they give way to each other.
    const GRADE_ROW row = plot.HasRanges() ? measureGradeRow(kit, plot) : GRADE_ROW{};
    // Measured and drawn at its own size or not at all.
    const bool vslSized = kit.SetTextScale(VSL_LABEL_SIZE);
    // Raises the callout by the row of grade labels, one blank and the pointer's length: a row of
    // 30, a gap of 10 and a pointer of 20 give a lift of 60. Without labels on the top edge there
    // is no lift.
    const double pointer = CALLOUT_POINTER_SHARE * kit.GetChartHeight();
    const double lift = row.height > 0.0 ? row.height + row.gap + pointer : 0.0;
    std::vector<std::pair<double, double>> taken;
    CALLOUT_MEASURES box;
    const double at = row.height > 0.0 ? plot.MapX(m_SpeedLimit) : 0.0;
    if (vslSized && row.height > 0.0 && at < plot.left + plot.width &&
        MeasureCalloutText(kit, CALLOUT_BELOW, CALLOUT_TEXT_BELOW, vsl, box)) {
        const double anchor = TopLabelAnchor(kit, vsl, lift);
        const double rowTop = plot.bottom + plot.height + row.height;
        const double boxBottom = anchor - box.height;
        if (boxBottom - pointer < rowTop + row.gap) {
            // Continuing with those numbers and a box as high as its text, the box normally starts
            // 60 above the plot and the pointer's tip is at 40, just clear. Held 15 lower, the tip
            // is at 25 and the box at 45, so the pointer's narrow span is reserved. Held 25 lower,
            // the box itself is at 35, under the limit of 40, and its full width is reserved.
            const double half = boxBottom < rowTop + row.gap ? box.width / 2.0 : pointer;
            taken.emplace_back(at - half, at + half);
        }
    }
    if (plot.HasRanges())
        drawGradeLabels(kit, plot, std::move(taken));
    if (m_bCruise)
        drawCruiseLegend(kit, plot);

    if (plot.HasRanges())
        drawGearLabels(kit, plot);

    // The scale is set again because the label methods called in between change it to their own
    // sizes.
    if (vslSized && kit.SetTextScale(VSL_LABEL_SIZE))
        DrawTopLabel(kit, m_SpeedLimit, vsl, lift);
}

// Answers the height of the labels on the plot's top edge and the width of a blank, or zeros when
// no grade curve ends there. The first such label stands for the whole row. Its 0.98 test must
// stay the same as in drawGradeLabels, or the callout would be lifted over the wrong labels.
CVehiclePowerGraph::GRADE_ROW CVehiclePowerGraph::measureGradeRow(CGraphKit& kit, const PLOT_GEOMETRY& plot)
{
    if (!kit.SetTextScale(m_GradeLabelSize) || NumPoints <= 0)
        return {};
    const auto end = static_cast<std::size_t>(NumPoints - 1);
    for (std::size_t j = 0; j < GRADE_COUNT; ++j) {
        if (XPosData.Get(j, end) <= 0.98 * plot.xMax) {
            const std::string label = GradeCurveLabel(m_Grades[j]);
            return {kit.GetTextHeight(label, CHART_TEXT_ABOVE), kit.GetTextWidth(" ", CHART_TEXT_LEFT)};
        }
    }
    return {};
}

void CVehiclePowerGraph::drawGearLabels(CGraphKit& kit, const PLOT_GEOMETRY& plot)
{
    if (!kit.SetTextScale(m_GearLabelSize))
        return;
    // The low gears start close together, their curves climb steeply from
    // where they start, and the white road-load fan runs across them all: a
    // number on one of its lines reads as that line's. Each number stands
    // in the first gap beside its own curve, from the curve's start on, or
    // is left out.
    const std::vector<CHART_LABEL_LINE> lines = PlottedLines(*this, plot);
    std::vector<std::string> texts;
    std::vector<CHART_CURVE_LABEL> labels;
    // Texts and labels grow together, so index i in either, and in the placements returned for
    // them, is the same gear. The first set after the grades is numbered 1. A set without a
    // plotted line gets an empty one, which keeps the indexes aligned.
    for (int c = GRADE_COUNT; c < GRADE_COUNT + m_GearCurves; ++c) {
        const auto s = static_cast<std::size_t>(c);
        texts.push_back(std::to_string(c - GRADE_COUNT + 1));
        labels.push_back({kit.GetTextWidth(texts.back(), CHART_TEXT_ABOVE),
                          kit.GetTextHeight(texts.back(), CHART_TEXT_ABOVE),
                          s < lines.size() ? lines[s] : CHART_LABEL_LINE{}});
    }
    const CHART_LABEL_AREA area{plot.left, plot.bottom, plot.left + plot.width, plot.bottom + plot.height};
    const double gap = kit.GetTextWidth("0", CHART_TEXT_ABOVE) / 2.0;
    const std::vector<std::optional<CHART_LABEL_BOX>> placed = PlaceCurveLabels(labels, area, gap, lines);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (placed[i])
            kit.DrawText(cut(placed[i]->x), cut(placed[i]->y), texts[i], CHART_TEXT_ABOVE, GEAR_COLOUR);
    }
}

void CVehiclePowerGraph::drawGradeLabels(CGraphKit& kit, const PLOT_GEOMETRY& plot,
                                         std::vector<std::pair<double, double>> onTop)
{
    if (!kit.SetTextScale(m_GradeLabelSize) || NumPoints <= 0)
        return;
    const auto end = static_cast<std::size_t>(NumPoints - 1);
    // A label that would run into one drawn before it is left out rather
    // than all of them shrunk: the lower grades, drawn first, keep theirs.
    // Spans along the edge each stands on: across the top, up the right.
    const double gap = kit.GetTextWidth(" ", CHART_TEXT_LEFT);
    std::vector<std::pair<double, double>> onRight;
    // Two spans clash when they overlap or lie closer than the gap. With a gap of 5 and a label
    // drawn from 100 to 130, one from 133 to 160 is left out and one starting at 135 is kept.
    const auto clear = [gap](const std::vector<std::pair<double, double>>& drawn, double from, double to) {
        return std::none_of(drawn.begin(), drawn.end(), [&](const std::pair<double, double>& other) {
            return from < other.second + gap && other.first < to + gap;
        });
    };
    for (std::size_t j = 0; j < GRADE_COUNT; ++j) {
        const std::string label = GradeCurveLabel(m_Grades[j]);
        const double x = XPosData.Get(j, end);
        // A curve whose last point lies in the final 2 % of the speed axis is labelled at the
        // right, level with its end; otherwise it left through the top and is labelled there. On
        // an axis to 80 the border is 78.4, so an end at 57.3 goes on top.
        if (x > 0.98 * plot.xMax) {
            const double height = kit.GetTextHeight(label, CHART_TEXT_LEFT);
            const double bottom = plot.MapY(GraphData.Get(j, end)) - height / 2.0;
            if (!clear(onRight, bottom, bottom + height))
                continue;
            kit.DrawText(cut(plot.left + plot.width + 10.0), cut(bottom), label, CHART_TEXT_LEFT, 0);
            onRight.emplace_back(bottom, bottom + height);
        } else {
            const double at = plot.MapX(x);
            const double half = kit.GetTextWidth(label, CHART_TEXT_ABOVE) / 2.0;
            if (!clear(onTop, at - half, at + half))
                continue;
            kit.DrawText(cut(at), cut(plot.bottom + plot.height), label, CHART_TEXT_ABOVE, 0);
            onTop.emplace_back(at - half, at + half);
        }
    }
}

void CVehiclePowerGraph::drawCruiseLegend(CGraphKit& kit, const PLOT_GEOMETRY& plot)
{
    const std::string text = LoadStringOrThrow(IDS_CRUISE_POWER);
    if (!kit.SetTextScale(100))
        return;
    struct MEASURES {
        double h, w, bh, bw;
    };
    const auto measure = [&] {
        const double h = kit.GetTextHeight("O", CHART_TEXT_LEFT);
        const double w = kit.GetTextWidth("O", CHART_TEXT_LEFT);
        // The width is made of half a letter before the line sample, the sample as long as the
        // text is high, half a letter, the text, and one letter after it. With w 10, h 12 and a
        // text of 100, the box is 132 wide, the sample runs from 5 to 17 and the text starts at
        // 22.
        return MEASURES{h, w, 1.5 * h, kit.GetTextWidth(text, CHART_TEXT_LEFT) + 2.0 * w + h};
    };
    MEASURES m = measure();
    // Left out where it could not be read or the kit refuses the size.
    const int scale = LegendTextScale(plot.width, plot.height, m.bw, m.bh, FontSize[1]);
    if (scale == 0 || !kit.SetTextScale(scale))
        return;
    // The first measures, taken at 100 %, served to choose the scale; the box and its contents
    // must be laid out with those of the chosen size.
    m = measure();
    // Puts the box in the plot's lower right corner, one letter's width in from both edges.
    const double left = plot.left + plot.width - m.bw - m.w;
    const double bottom = plot.bottom + m.w;
    kit.DrawBox(cut(left), cut(bottom), cut(m.bw), cut(m.bh), 512, 15);
    const int x1 = cut(left + m.w / 2.0);
    const int y1 = cut(bottom + 0.25 * m.h);
    const int h = cut(m.h);
    // The sample as strong as the chart's own lines.
    kit.DrawLine(x1, y1 + h / 2, x1 + h, y1 + h / 2, ThickLines != 0 ? CHART_LINE_SAMPLE : CHART_LINE_THIN,
                 CRUISE_COLOUR);
    kit.DrawText(cut(left + m.w + m.h), cut(bottom + 0.25 * m.h), text, CHART_TEXT_LEFT, 0);
}
