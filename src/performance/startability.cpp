/*
 * Works out startability figures for the reverse gear and a few low forward steps, and builds the
 * bordered two-column guide that goes with them. CalculateStartability takes one gross weight,
 * gets the forward steps from ChooseStartabilitySteps and turns each step into a label with its
 * values through GearFigures. The guide does not depend on the configuration: its texts come from
 * the string table and its borders from the place of each cell in the grid.
 */
#include "performance/startability.h"

#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/chart_table.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"

#include <cstdint>
#include <initializer_list>

namespace {

constexpr int kGuideFill = 15;
constexpr int kOuterEdge = 3;
constexpr int kInnerEdge = 1;

// The order of the values matters to callers: the startability index first, then the peak figure
// for the automated family. CStartTable places them by position, so a swap would put them under
// the wrong headings.
STARTABILITY_GEAR GearFigures(const CConfig& config, double weight, Direction direction, int step)
{
    const auto g = static_cast<std::uint8_t>(step);
    STARTABILITY_GEAR gear;
    gear.label = config.GetGearLabel(direction, g);
    gear.values.push_back(CGradeability(config.GetPhysics()).GetStartability(weight, direction, g));
    if (config.GetTransmission().IsAutomatedFamily())
        gear.values.push_back(CGradeability(config.GetPhysics()).GetPeakStartability(weight, direction, g));
    return gear;
}

// Each id becomes one string of the cell, in the order given. The edges are passed as left, top,
// right, bottom.
CChartCell GuideCell(std::initializer_list<unsigned> texts, int left, int top, int right, int bottom)
{
    CChartCell cell;
    cell.SetFillColor(kGuideFill);
    for (unsigned id : texts)
        cell.AddString(LoadStringOrThrow(id));
    cell.SetLeftBorder(left);
    cell.SetTopBorder(top);
    cell.SetRightBorder(right);
    cell.SetBottomBorder(bottom);
    return cell;
}

} // namespace

std::vector<int> ChooseStartabilitySteps(const CConfig& config)
{
    const CTransmission& transmission = config.GetTransmission();
    const int forward = StepCount(config, Direction::Forward);
    const bool auxiliary = transmission.GetAuxRatioCount() > 0;
    // One pass for an automatic and three otherwise; with the reverse gear this gives at most the
    // 2 or 4 gear rows that CStartTable reserves.
    const int passes = transmission.IsAutomatic() ? 1 : 3;
    std::vector<int> steps;
    std::int16_t last = -1;
    int step = 0;
    for (int pass = 0; pass < passes; ++pass) {
        if (!auxiliary) {
            step = pass;
        } else {
            // From the step chosen before: the first step of a later
            // transmission gear; last keeps the step's own index.
            while (step < forward && transmission.GetTransGearIndex(Direction::Forward,
                                                                    static_cast<std::uint8_t>(step)) <= last)
                ++step;
            if (step < forward)
                last = static_cast<std::int16_t>(step);
        }
        if (step < forward && pass + 1 < forward)
            steps.push_back(step);
    }
    return steps;
}

std::vector<STARTABILITY_GEAR> CalculateStartability(const CConfig& config)
{
    const double weight = config.GetApplication().GetGrossWeight(1.0);
    std::vector<STARTABILITY_GEAR> gears;
    // Without a reverse step the list begins with a forward gear, so callers must go by the label
    // and not by the position.
    if (StepCount(config, Direction::Reverse) > 0)
        gears.push_back(GearFigures(config, weight, Direction::Reverse, 0));
    for (int step : ChooseStartabilitySteps(config))
        gears.push_back(GearFigures(config, weight, Direction::Forward, step));
    return gears;
}

void BuildStartabilityGuide(CChartTable& guide)
{
    const int o = kOuterEdge;
    const int i = kInnerEdge;
    guide.AddRow({GuideCell({IDS_GUIDE_APPLICATION}, o, o, o, o),
                  GuideCell({IDS_GUIDE_MINIMUM_STARTABILITY, IDS_GUIDE_INDEX}, o, o, o, o)});
    // The longer cell of a row sets its number of lines: 2 for the heading, then 3, 1, 1, 1, 2, 1
    // and 3, which makes the guide's 14 lines.
    const std::initializer_list<unsigned> categories[][2] = {
        {{IDS_GUIDE_LINE_HAUL},
         {IDS_GUIDE_LINE_HAUL_160K, IDS_GUIDE_LINE_HAUL_240K, IDS_GUIDE_LINE_HAUL_330K}},
        {{IDS_GUIDE_PICKUP_DELIVERY}, {IDS_GUIDE_PICKUP_DELIVERY_INDEX}},
        {{IDS_GUIDE_RECREATION}, {IDS_GUIDE_RECREATION_INDEX}},
        {{IDS_GUIDE_REFUSE}, {IDS_GUIDE_REFUSE_INDEX}},
        {{IDS_GUIDE_LOGGING}, {IDS_GUIDE_LOGGING_175K, IDS_GUIDE_LOGGING_250K}},
        {{IDS_GUIDE_CONSTRUCTION}, {IDS_GUIDE_CONSTRUCTION_INDEX}},
        {{IDS_GUIDE_OIL_FIELD},
         {IDS_GUIDE_OIL_FIELD_140K, IDS_GUIDE_OIL_FIELD_175K, IDS_GUIDE_OIL_FIELD_250K}},
    };
    const std::size_t count = std::size(categories);
    for (std::size_t row = 0; row < count; ++row) {
        // The last category closes the frame with the outer edge; the rows above it get the inner
        // edge as their bottom line.
        const int bottom = row + 1 == count ? o : i;
        guide.AddRow(
            {GuideCell(categories[row][0], o, i, i, bottom), GuideCell(categories[row][1], i, i, o, bottom)});
    }
}
