// Axis labels in a small chart: fewer of them, never cut short, by one rule
// for every axis (every second, fourth ... tick labelled); a legend over the
// bars makes the value axis rise rather than cover a bar; a bar's value
// stands over its own bar or nowhere.
#include "reports/chart_model/readable_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Labels under ticks spacing apart across an axis, each as wide as given
// and 12 high.
std::vector<TICK_LABEL_BOX> across(const std::vector<double>& widths, double spacing)
{
    std::vector<TICK_LABEL_BOX> labels;
    for (std::size_t i = 0; i < widths.size(); ++i)
        labels.push_back({static_cast<double>(i) * spacing, 0.0, widths[i], 12.0});
    return labels;
}

// Labels 20 wide and 12 high up an axis, spacing apart.
std::vector<TICK_LABEL_BOX> up(int count, double spacing)
{
    std::vector<TICK_LABEL_BOX> labels;
    for (int i = 0; i < count; ++i)
        labels.push_back({0.0, i * spacing, 20.0, 12.0});
    return labels;
}

} // namespace

TEST(ReadableLabels, EveryAxisLabelsEverySecondFourthTick)
{
    // Apart by 4: a label takes its size and 4 more from the next one's.
    // A ten-speed with two reverse gears: R1, R2, 1 ... 10 under twelve bars.
    const std::vector<double> gears{14, 14, 7, 7, 7, 7, 7, 7, 7, 7, 7, 14};
    const struct {
        const char* what;
        std::vector<TICK_LABEL_BOX> labels;
        int expected;
    } cases[] = {
        {"wide: every gear", across(gears, 40.0), 1},
        {"\"R1 R2\" need 14 + 4", across(gears, 18.0), 1},
        {"a pixel less: every second gear", across(gears, 17.9), 2},
        {"a tile of 1024x700: every fourth, not every third", across(gears, 7.0), 4},
        {"only the first fits", across({30, 30, 30}, 5.0), 3},
        {"empty labels take no room", across({14, 0, 14}, 9.0), 1},
        // 0 to 120 km/h by 10 up an operating range tile 190 high: 13
        // labels 15.8 apart, each 12 high.
        {"a speed axis in a small tile: every second", up(13, 190.0 / 12.0), 2},
        {"and smaller: every fourth", up(13, 60.0 / 12.0), 4},
        {"a tall axis: every tick", up(13, 400.0 / 12.0), 1},
        // The engine speeds up the depth axis of a three-dimensional chart,
        // each a step right and up: clear once either way holds them.
        {"slanted, clear across", {{0, 0, 20, 12}, {25, 6, 20, 12}, {50, 12, 20, 12}}, 1},
        {"slanted, clear up", {{0, 0, 20, 12}, {10, 17, 20, 12}, {20, 34, 20, 12}}, 1},
        {"slanted, on one another", {{0, 0, 20, 12}, {10, 9, 20, 12}, {20, 18, 20, 12}, {30, 27, 20, 12}}, 2},
        {"one label", across({14}, 1.0), 1},
        {"none", {}, 1},
    };
    for (const auto& c : cases) {
        const int step = TickLabelStep(c.labels, 4.0);
        EXPECT_EQ(step, c.expected) << c.what;
        EXPECT_TRUE(TickLabelsClear(c.labels, step, 4.0)) << c.what;
    }
}

TEST(ReadableLabels, LegendIsLeftOutRatherThanShrunk)
{
    // A legend of 80 x 40 at 100 % may take 30 % of the plot's width and
    // 35 % of its height.
    const struct {
        const char* what;
        double plotWidth, plotHeight;
        int largest;
        int expected;
    } cases[] = {
        {"a large plot: the largest size", 800.0, 400.0, 120, 120},
        {"room for 113 %", 800.0, 130.0, 120, 113},
        {"just room for the axes' size", 270.0, 400.0, 120, 101},
        {"a tile's plot: too narrow", 190.0, 240.0, 120, 0},
        {"too low", 800.0, 100.0, 120, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LegendTextScale(c.plotWidth, c.plotHeight, 80.0, 40.0, c.largest), c.expected) << c.what;
    EXPECT_EQ(LegendTextScale(800.0, 400.0, 0.0, 40.0, 120), 0) << "nothing to measure";
}

namespace {

// 5 units a character (not a byte: "í" is two).
double fiveACharacter(const std::string& text)
{
    return 5.0 * static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
               return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
           }));
}

} // namespace

TEST(ReadableLabels, LongAxisTitleBreaksWhereItsUnitBegins)
{
    using Lines = std::vector<std::string>;
    const struct {
        const char* what;
        std::string title;
        double length;
        Lines expected;
    } cases[] = {
        // "Vehicle Speed, mile/h" is 105 long.
        {"fits", "Vehicle Speed, mile/h", 200.0, {"Vehicle Speed, mile/h"}},
        {"just fits", "Vehicle Speed, mile/h", 105.0, {"Vehicle Speed, mile/h"}},
        {"too long: the unit on a line of its own",
         "Vehicle Speed, mile/h",
         100.0,
         {"Vehicle Speed,", "mile/h"}},
        {"the last comma begins the unit", "Fuel, DEF, gal", 50.0, {"Fuel, DEF,", "gal"}},
        // A translation longer than the English: "Velocidad del vehículo,"
        // (115) is itself too long for 100, and is broken at a blank, never
        // cut short; the unit keeps its line.
        {"a longer translation keeps its unit",
         "Velocidad del vehículo, km/h",
         100.0,
         {"Velocidad del", "vehículo,", "km/h"}},
        {"as many lines as it needs",
         "Velocidad del vehículo, km/h",
         50.0,
         {"Velocidad", "del", "vehículo,", "km/h"}},
        {"a word longer than the axis stands alone",
         "Geschwindigkeit, km/h",
         40.0,
         {"Geschwindigkeit,", "km/h"}},
        {"no unit: broken at its blanks", "Velocidad del vehículo", 100.0, {"Velocidad del", "vehículo"}},
        {"one word stays whole", "Gear", 10.0, {"Gear"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AxisTitleLines(c.title, fiveACharacter, c.length), c.expected) << c.what;
}

TEST(ReadableLabels, ValueAxisRisesSoNoBarReachesTheLegend)
{
    // A plot 200 high from 40 up, 0 to 50 by 10; a legend hanging 40 below
    // its top over x 300 to 400, to be kept 4 clear of.
    PLOT_GEOMETRY plot;
    plot.xMin = -0.5;
    plot.xMax = 5.5;
    plot.yMax = 50.0;
    plot.left = 60.0;
    plot.width = 400.0;
    plot.bottom = 40.0;
    plot.height = 200.0;
    const CHART_OVERLAY_BOX legend{300.0, 400.0, 200.0};
    const struct {
        const char* what;
        std::vector<CHART_BAR> bars;
        CHART_OVERLAY_BOX box;
        double expected;
    } cases[] = {
        // 45 of 50 reaches 220, into the legend: the bars may take 156 of
        // the 200, so the top needs 57.7, the next step up.
        {"a tall bar under the legend: a step higher", {{100, 130, 30}, {310, 340, 45}}, legend, 60.0},
        {"a bar at the top: two steps", {{310, 340, 50}}, legend, 70.0},
        {"half a bar under it counts", {{290, 320, 45}}, legend, 60.0},
        {"a bar ending just clear of it", {{310, 340, 39}}, legend, 50.0},
        {"tall bars beside it", {{100, 130, 50}, {260, 300, 50}}, legend, 50.0},
        {"a legend above the plot", {{310, 340, 50}}, {300.0, 400.0, 250.0}, 50.0},
        {"a legend down to the plot's bottom", {{310, 340, 45}}, {300.0, 400.0, 44.0}, 50.0},
        {"no bars", {}, legend, 50.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueAxisTopClearOf(c.bars, c.box, 4.0, plot, 10.0), c.expected) << c.what;
    EXPECT_EQ(ValueAxisTopClearOf({{310, 340, 50}}, legend, 4.0, PLOT_GEOMETRY{}, 10.0), 0.0)
        << "no plot yet";
}

namespace {

// Three gears of a gradeability chart, two bars each, on a plot 120 wide and
// 200 high: a point's room is 40, each bar 12 wide.
GRAPH_PROPERTIES threeGears(const std::vector<std::vector<double>>& values,
                            const std::vector<std::vector<std::string>>& labels)
{
    GRAPH_PROPERTIES graph;
    graph.GraphType = GRAPH_BAR;
    graph.NumSets = 2;
    graph.NumPoints = 3;
    for (std::size_t set = 0; set < 2; ++set) {
        for (std::size_t point = 0; point < 3; ++point) {
            graph.GraphData.Set(set, point, values[set][point]);
            graph.DataLabelText.Set(set, point, labels[set][point]);
        }
    }
    return graph;
}

PLOT_GEOMETRY gearsPlot()
{
    return {.xMax = 2.5, .xMin = -0.5, .yMax = 50.0, .width = 120.0, .height = 200.0};
}

} // namespace

TEST(ReadableLabels, ValueLabelsCoverNoBar)
{
    // Labels 5 a character and 12 high, 2 clear of anything; bars 12 wide
    // centred at 14 and 26, 54 and 66, 94 and 106; 4 units of height a
    // percent.
    using Labels = std::vector<BAR_VALUE_LABEL>;
    const struct {
        const char* what;
        std::vector<std::vector<double>> values;
        std::vector<std::vector<std::string>> labels;
        Labels expected;
    } cases[] = {
        {"no labels", {{30, 20, 10}, {40, 30, 20}}, {{"", "", ""}, {"", "", ""}}, {}},
        // "0.5" is 15 wide, its bar 12: it moves in over its gear's other
        // bar rather than out over the gap before the gear.
        {"a low bar beside a lower one: over it",
         {{0.5, 20, 10}, {0.25, 30, 20}},
         {{"0.5", "", ""}, {"", "", ""}},
         {{"0.5", 15.5, 2.0 + 4.0}}},
        {"a zero-height bar's value over it, not over the gap to the gear before",
         {{30, 20, 0}, {40, 30, 0}},
         {{"", "", "0.0"}, {"", "", ""}},
         {{"0.0", 95.5, 4.0}}},
        {"a label wider than its gear's bars is left out",
         {{0.5, 20, 10}, {0.25, 30, 20}},
         {{"0.5 %", "", ""}, {"", "", ""}},
         {}},
        // The top gear cannot hold its grade at the low speed: "0.0" is
        // wider than its bar, and the gear's tall high bar stands beside it
        // all the way up.
        {"a label that would cover the bar beside it is left out",
         {{30, 20, 0}, {40, 30, 20}},
         {{"", "", "0.0"}, {"", "", ""}},
         {}},
        {"two labels side by side: the second stands a line higher",
         {{0.5, 20, 10}, {0.5, 30, 20}},
         {{"0.5", "", ""}, {"0.5", "", ""}},
         {{"0.5", 15.5, 2.0 + 4.0}, {"0.5", 24.5, 2.0 + 4.0 + 14.0}}},
        {"the top of the plot: left out", {{50, 20, 10}, {20, 30, 20}}, {{"50.0", "", ""}, {"", "", ""}}, {}},
    };
    for (const auto& c : cases) {
        Labels shown =
            PlaceBarValueLabels(threeGears(c.values, c.labels), gearsPlot(), fiveACharacter, 12.0, 2.0);
        // To a thousandth of a unit: the bars' middles are not whole in binary.
        for (BAR_VALUE_LABEL& label : shown) {
            label.x = std::round(label.x * 1000.0) / 1000.0;
            label.y = std::round(label.y * 1000.0) / 1000.0;
        }
        EXPECT_EQ(shown, c.expected) << c.what;
    }
    EXPECT_TRUE(PlaceBarValueLabels(threeGears({{0.4, 0, 0}, {0, 0, 0}}, {{"0.4", "", ""}, {"", "", ""}}),
                                    PLOT_GEOMETRY{}, fiveACharacter, 12.0, 2.0)
                    .empty())
        << "no plot yet";
}

} // namespace TORVANE_UNITY_ID
} // namespace
