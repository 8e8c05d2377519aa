/*
 * Draws gradeability as two bars per gear, reverse gears first and forward gears after one empty
 * point, and answers a hot-spot hit with a text about that gear. FillData stores the bar values,
 * the legend entries and, for an engine with a cruise rating, how much that rating adds in the
 * last two forward gears. The high bars of those gears hold the full cruise value; at paint time
 * their upper part is drawn over in another fill, and the hot-spot text splits the value the same
 * way. CopyTo hands these extras to a copy, so that it can paint without the document.
 */
#include "reports/charts/grade_graph.h"

#include "documents/config_doc.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/gear_entry.h"
#include "model/string_ids.h"
#include "performance/grade_table.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"
#include "reports/chart_model/gear_tip.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/chart_model/readable_labels.h"
#include "reports/charts/acceleration_graph.h"
#include "reports/charts/chart_sources.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Table columns behind the two bars of a gear: the low grade is set 0, the high grade set 1.
constexpr int LOW_GRADE_COLUMN = 3;
constexpr int HIGH_GRADE_COLUMN = 7;
// The swatch of an entry without a hatch of its own, and the cruise part in
// monochrome; the cruise part's colour.
constexpr int CRUISE_HATCH = 22;
constexpr int CRUISE_COLOUR = 10;
// Each of the two bars of a point takes this much of its slot (the chart
// window's bar width of 0.6 shared by two sets).
constexpr double HIGH_BAR_WIDTH = 0.3;

// [v] and |v| of the chart units: rounded, and cut.
int rounded(double v)
{
    // The cast drops the fraction, so 7.6 becomes 8 here and 7 in cut.
    return static_cast<int>(v + 0.5);
}
int cut(double v)
{
    return static_cast<int>(v);
}

} // namespace

// The box is measured twice: first at text scale 100 to find the scale that suits the plot, then
// at that scale, because the text's extents change with it. The drawing uses the second
// measurement.
void DrawGradeLegend(CChartKit& kit, const PLOT_GEOMETRY& plot, int largestScale,
                     const std::vector<std::string>& entries, const CGraphIntArray& patterns,
                     const CGraphIntArray& colours, bool upperLeft)
{
    // An empty list must stop here, as the measuring reads the first entry.
    if (entries.empty() || !kit.SetTextScale(100))
        return;
    const double n = static_cast<double>(entries.size());
    struct MEASURES {
        double h, o, bh, bw;
    };
    const auto measure = [&] {
        double widest = 0.0;
        for (const std::string& entry : entries)
            widest = std::max(widest, kit.GetTextWidth(entry, CHART_TEXT_LEFT));
        const double h = kit.GetTextHeight(entries.front(), CHART_TEXT_LEFT);
        const double o = kit.GetTextWidth("O", CHART_TEXT_LEFT);
        // Three entries with h 16 give a height of 4 * 16 = 64. The width adds a swatch of h and
        // two O's of spacing to the widest text.
        return MEASURES{h, o, (1.25 * n + 0.25) * h, widest + 2.0 * o + h};
    };
    MEASURES m = measure();
    if (m.bh <= 0.0 || m.bw <= 0.0)
        return;
    // As large as a third of the plot allows, never above the chart's own
    // text size; left out where it could not be read or the kit refuses the size.
    const int scale = LegendTextScale(plot.width, plot.height, m.bw, m.bh, largestScale);
    if (scale == 0 || !kit.SetTextScale(scale))
        return;
    m = measure();

    const double x = upperLeft ? plot.left + m.o : plot.left + plot.width - m.bw - m.o;
    const double y = plot.bottom + plot.height * plot.yMax / (plot.yMax - plot.yMin) - m.bh - m.o;
    kit.DrawBox(cut(x), cut(y), cut(m.bw), cut(m.bh), LEGEND_BOX_STYLE, 15);
    // Exactly two patterns mark the monochrome form with hatched swatches; otherwise the swatches
    // are told apart by colour.
    const bool hatched = patterns.Size() == 2;
    const std::size_t count = entries.size();
    for (std::size_t j = 0; j < count; ++j) {
        // The first entry on the top line.
        const std::size_t t = count - 1 - j;
        // With three entries and h 16 the lines start 4, 24 and 44 above the box's bottom, and the
        // top swatch ends at 60 in a box 64 high.
        const double base = y + (1.25 * static_cast<double>(j) + 0.25) * m.h;
        if (hatched) {
            // With two patterns the third entry, the cruise rating, has none of its own and takes
            // the cruise hatch.
            const int pattern = t < patterns.Size() ? patterns[t] : CRUISE_HATCH;
            kit.DrawBox(cut(x + m.h / 4.0), cut(base), cut(m.h), cut(m.h), pattern | LEGEND_BOX_STYLE, 0);
        } else {
            // A third entry beyond a list of two colours takes the cruise colour, the same one
            // DrawGradeCruiseParts paints with.
            const int colour = t < colours.Size() ? colours[t] : CRUISE_COLOUR;
            kit.DrawBox(cut(x + m.o / 2.0), cut(base), cut(m.h), cut(m.h), LEGEND_BOX_STYLE, colour);
        }
        kit.DrawText(cut(x + m.o + m.h), cut(base), entries[t], CHART_TEXT_LEFT, 0);
    }
}

// Paints what the cruise rating adds over the high bars of the last two points. Those bars already
// reach the cruise value, so this has to come after them, covering them from the rated value up.
void DrawGradeCruiseParts(CChartKit& kit, const PLOT_GEOMETRY& plot, int points,
                          const std::array<double, 2>& cruiseValues, const std::array<double, 2>& increments,
                          bool monochrome)
{
    // The negated comparison also refuses a range with a NaN in it, and the last two points must
    // exist.
    if (!(plot.yMax > plot.yMin) || points < 2)
        return;
    const double range = plot.yMax - plot.yMin;
    const double slot = plot.width / points;
    for (std::size_t k = 0; k < 2; ++k) {
        const double cruise = cruiseValues[k];
        // A cruise value of 2.4 with an increment of 0.4 gives a part from 2.0 to 2.4. The rated
        // end stops at 0, as the bars do.
        const double rated = std::max(0.0, cruise - increments[k]);
        // The high bar of the point: from the slot's centre over its own width.
        const double centre = static_cast<double>(points) + static_cast<double>(k) - 1.5;
        // For 13 points on a plot 650 wide the slot is 50. With k 0 the centre is 11.5, the middle
        // of point 11, so the part runs from 575 to 590 from the plot's left.
        const double x0 = plot.left + slot * centre;
        const double x1 = plot.left + slot * (centre + HIGH_BAR_WIDTH);
        const double y0 = plot.bottom + plot.height * (rated - plot.yMin) / range;
        const double y1 = plot.bottom + plot.height * std::max(0.0, (cruise - plot.yMin) / range);
        const int height = rounded(y1) - cut(y0);
        const int width = rounded(x1) - rounded(x0);
        // A cruise value that adds nothing visible leaves the plain bar.
        if (height <= 0)
            continue;
        if (monochrome)
            kit.DrawBox(rounded(x0), rounded(y0), width, height, CRUISE_HATCH, 0);
        else
            kit.DrawBox(rounded(x0), rounded(y0), width, height, 0, CRUISE_COLOUR);
    }
}

// Builds the text for one bar, or an empty text for the gap and for points outside the gears.
// value is the bar's full height, so for a cruise bar the increment is taken off again to give the
// rated grade beside the cruise grade.
std::string GradeHotSpotText(const CConfig& config, int point, int set, double value, bool cruise,
                             const std::array<double, 2>& increments)
{
    const int reverse = StepCount(config, Direction::Reverse);
    const int forward = StepCount(config, Direction::Forward);
    // With 2 reverse and 10 forward steps, points 0 and 1 are reverse, 2 is the gap and 3 to 12
    // are forward.
    if (point < 0 || point == reverse || point > reverse + forward)
        return {};
    const bool isForward = point > reverse;
    const Direction direction = isForward ? Direction::Forward : Direction::Reverse;
    // In that layout point 12 is forward step 12 - 2 - 1 = 9.
    const int step = isForward ? point - reverse - 1 : point;
    const GEAR_TIP_REMARKS remarks = GearTipRemarks(config, direction, step);
    const bool automatic = config.IsAutomatic();
    std::string setLabel;
    if (set > 0)
        setLabel = LoadStringOrThrow(automatic ? IDS_MAXIMUM_RPM_LEGEND : IDS_SHIFT_RPM);
    else
        setLabel = LoadStringOrThrow(automatic ? IDS_MINIMUM_RPM_LEGEND : IDS_TOP_GEAR);
    const auto index = static_cast<std::uint8_t>(step);
    // The index counts from 0, the gear number in the text from 1.
    const unsigned gear = config.GetTransmission().GetTransGearIndex(direction, index) + 1u;
    const double reduction = GetTotalReduction(config.GetTransmission(), config.GetAxles(), direction, index);

    std::string text =
        FormatText(IDS_GEAR_TIP_DIRECTION,
                   LoadStringOrThrow(isForward ? IDS_FORWARD_WORD : IDS_REVERSE_WORD).c_str(), gear);
    text += FormatText(IDS_GEAR_TIP_REMARK, remarks.gear.c_str());
    // The last two forward steps: of 10 steps, 8 and 9 take increments 0 and 1. The low set has no
    // cruise part.
    if (cruise && set > 0 && isForward && step >= forward - 2) {
        const double increment = increments[static_cast<std::size_t>(step - forward + 2)];
        text += FormatText(IDS_GRADE_TIP_VALUE, setLabel.c_str(), value - increment);
        text += FormatText(IDS_GRADE_TIP_CRUISE, value);
    } else {
        text += FormatText(IDS_GRADE_TIP_VALUE, setLabel.c_str(), value);
    }
    text += FormatText(IDS_GRADE_TIP_REDUCTION, reduction);
    text += remarks.closing;
    return text;
}

void CGradeGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    EnableHotSpots(parent);
    GraphType = GRAPH_BAR;
    GridStyle = 1;
    NumSets = 2;
    ColorData.Set(0, 9);
    ColorData.Set(1, 12);
    LeftTitle = LoadStringOrThrow(IDS_GRADE_TITLE);
    LeftTitleStyle = 1;
    DataLabels = 0;
}

void CGradeGraph::FillData(CTorvaneDoc* document)
{
    const CConfigChartSource source(document);
    auto* table = source.PreparedTable<CGradeTable>(RESULT_GRADEABILITY);
    if (!table)
        return;
    const CConfig& config = source.Config();

    const int reverse = StepCount(config, Direction::Reverse);
    const int forward = StepCount(config, Direction::Forward);
    const int auxRatios = config.GetTransmission().GetAuxRatioCount();
    const int axleSpeeds = config.GetAxles().GetSpeedCount();
    // One point more than there are gears, for the gap at index reverse. Table rows run alongside
    // the points, so point i reads row i and the row at the gap is passed over.
    const int points = forward + reverse + 1;
    NumPoints = static_cast<short>(points);
    for (int i = 0; i < points; ++i) {
        const auto p = static_cast<std::size_t>(i);
        if (i == reverse) {
            LabelText.Set(p, "");
            for (std::size_t set = 0; set < 2; ++set) {
                DataLabelText.Set(set, p, "");
                GraphData.Set(set, p, 0.0);
            }
            continue;
        }
        const int columns[2] = {LOW_GRADE_COLUMN, HIGH_GRADE_COLUMN};
        for (std::size_t set = 0; set < 2; ++set) {
            const double v = table->GetDouble(i, columns[set]);
            // Only a bar too short to read gets its number.
            DataLabelText.Set(set, p, v < 1.0 ? FormatDouble(v, "%.1f") : std::string());
            // A negative grade is drawn as 0 while its label keeps the table's number: -0.3 gives
            // a bar of 0 labelled -0.3.
            GraphData.Set(set, p, std::max(0.0, v));
        }
        const bool isForward = i > reverse;
        const int step = isForward ? i - reverse - 1 : i;
        LabelText.Set(p, config.GetGearLabel(isForward ? Direction::Forward : Direction::Reverse,
                                             static_cast<std::uint8_t>(step)));
    }

    // The cruise rows follow the gear rows and their heading row.
    m_bCruise = HasCruiseRating(config.GetEngine()) && forward >= 2 && table->GetRowCount() >= points + 3;
    // Reset at each fill, so a configuration without cruise rows does not keep the increments of
    // an earlier one.
    m_CruiseIncrement = {0.0, 0.0};
    if (m_bCruise) {
        for (int k = 0; k < 2; ++k) {
            const auto p = static_cast<std::size_t>(points - 2 + k);
            // With 13 points the heading is row 13 and the cruise rows are 14 and 15, hence the
            // demand for at least 16 rows; they belong to points 11 and 12.
            const double cruise = std::max(0.0, table->GetDouble(points + 1 + k, HIGH_GRADE_COLUMN));
            GraphData.Set(1, p, cruise);
            // Taken from the table's rated value before clamping, so bar value minus increment
            // gives exactly that value back: 2.4 over a rated 2.0 stores 0.4.
            m_CruiseIncrement[static_cast<std::size_t>(k)] =
                cruise - table->GetDouble(points - 2 + k, HIGH_GRADE_COLUMN);
        }
    }

    // The axle speeds decide first: a configuration with several of them and aux ratios too is
    // titled by the axle speed.
    if (axleSpeeds >= 2)
        BottomTitle = LoadStringOrThrow(IDS_GEAR_AXLE_SPEED_TITLE);
    else if (auxRatios > 0)
        BottomTitle = LoadStringOrThrow(IDS_GEAR_AUX_RATIO_TITLE);
    else
        BottomTitle = LoadStringOrThrow(IDS_GEAR_HEADING);

    const bool automatic = config.IsAutomatic();
    m_LegendEntries = {LoadStringOrThrow(automatic ? IDS_MINIMUM_RPM_LEGEND : IDS_TOP_GEAR),
                       LoadStringOrThrow(automatic ? IDS_MAXIMUM_RPM_LEGEND : IDS_SHIFT_RPM)};
    if (HasCruiseRating(config.GetEngine()))
        m_LegendEntries.push_back(LoadStringOrThrow(IDS_CRUISE_POWER));
}

int CGradeGraph::CopyTo(CGraph& target, short drawStyle, const QRect* rect)
{
    // The extras exist in this class alone, so a target of another chart class gets just the base
    // copy.
    if (auto* grade = dynamic_cast<CGradeGraph*>(&target))
        CopyExtraTo(*grade);
    return CTorvaneGraph::CopyTo(target, drawStyle, rect);
}

void CGradeGraph::CopyExtraTo(CGradeGraph& target) const
{
    target.m_CruiseIncrement = m_CruiseIncrement;
    target.m_LegendEntries = m_LegendEntries;
    target.m_bCruise = m_bCruise;
}

int CGradeGraph::OnHotSpot(CTorvaneDoc* document, long hit)
{
    auto* configDoc = qobject_cast<CConfigDoc*>(document);
    if (!configDoc)
        return 0;
    // The low 16 bits hold the point and the next 16 the set: 0x1000B is point 11 of set 1.
    const int point = static_cast<int>(hit & 0xFFFF);
    const int set = static_cast<int>((hit >> 16) & 0xFFFF);
    const std::string text =
        GradeHotSpotText(configDoc->GetConfig(), point, set,
                         GraphData.Get(static_cast<std::size_t>(set), static_cast<std::size_t>(point)),
                         m_bCruise, m_CruiseIncrement);
    if (!text.empty())
        ShowMessage(text, MB_OK | MB_ICONINFORMATION);
    return 0;
}

void CGradeGraph::OnGraphPaint(CGraphKit& kit)
{
    // A chart not yet filled has nothing to name.
    if (m_LegendEntries.empty())
        return;
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    DrawGradeLegend(kit, plot, FontSize[1], m_LegendEntries, PatternData, ColorData);
    if (m_bCruise && NumPoints > 0) {
        // The cruise values are read back from the chart's own bars, where FillData put them, so
        // no document is needed here.
        const auto top = static_cast<std::size_t>(NumPoints);
        DrawGradeCruiseParts(kit, plot, NumPoints, {GraphData.Get(1, top - 2), GraphData.Get(1, top - 1)},
                             m_CruiseIncrement, PatternData.Size() == 2);
    }
}
