// Where the vehicle power chart's gear numbers stand: above the start of
// their curves, below or left of it where a curve runs through that place,
// further away where the numbers before them are in the way, and left out
// where no place is clear, never touching each other or a line; a bar's
// value over its bar or nowhere.
#include "performance/chart_labels.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Numbers of 8 by 12 at each point; a gap of 2 between anything.
std::vector<CHART_LABEL_BOX> labelsAt(const std::vector<std::pair<double, double>>& points)
{
    std::vector<CHART_LABEL_BOX> labels;
    for (const auto& [x, y] : points)
        labels.push_back({x, y, 8.0, 12.0});
    return labels;
}

constexpr CHART_LABEL_AREA PLOT{0.0, 0.0, 400.0, 300.0};
constexpr double GAP = 2.0;

// Where the label of a point stands: above it (y + 4), below it (y - 16),
// left of it (x - 8, y - 6), or step heights (and gaps) further above or
// below.
CHART_LABEL_BOX above(double x, double y, int step = 0)
{
    return {x, y + 4.0 + step * 14.0, 8.0, 12.0};
}
CHART_LABEL_BOX below(double x, double y, int step = 0)
{
    return {x, y - 16.0 - step * 14.0, 8.0, 12.0};
}
CHART_LABEL_BOX leftOf(double x, double y)
{
    return {x - 8.0, y - 6.0, 8.0, 12.0};
}

} // namespace

TEST(ChartLabels, EachTakesTheFirstClearPlace)
{
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> points;
        std::vector<CHART_LABEL_LINE> lines;
        std::vector<std::optional<CHART_LABEL_BOX>> expected;
    };
    // A line under a point, closing the place below it.
    const CHART_LABEL_LINE floor{{90, 40}, {110, 40}};
    const Case cases[] = {
        {"apart: each above its point", {{100, 50}, {150, 50}}, {}, {above(100, 50), above(150, 50)}},
        // Numbers of the low gears start a few pixels apart: they do not
        // touch, the second goes below its point.
        {"a gap apart, side by side", {{100, 50}, {110, 50}}, {}, {above(100, 50), above(110, 50)}},
        {"closer: the second below", {{100, 50}, {108, 50}}, {}, {above(100, 50), below(108, 50)}},
        {"crowded: further away, then left out",
         std::vector<std::pair<double, double>>(9, {100, 100}),
         {},
         {above(100, 100), below(100, 100), above(100, 100, 1), above(100, 100, 2), above(100, 100, 3),
          below(100, 100, 1), below(100, 100, 2), below(100, 100, 3), std::nullopt}},
        // A steep curve from its point runs through the place above it.
        {"a curve above: below the point", {{100, 50}}, {{{100, 50}, {105, 80}}}, {below(100, 50)}},
        {"a curve above, a line below: left of the point",
         {{100, 50}},
         {{{100, 50}, {105, 80}}, floor},
         {leftOf(100, 50)}},
        {"a curve above and left, a line below: higher",
         {{100, 50}},
         {{{100, 50}, {104, 60}}, {{80, 40}, {97, 60}}, floor},
         {above(100, 50, 1)}},
        {"curves everywhere: left out",
         {{100, 50}},
         {{{100, 0}, {100, 300}}, {{80, 50}, {99, 50}}},
         {std::nullopt}},
        {"a line far off is no matter", {{100, 50}}, {{{200, 0}, {200, 300}}}, {above(100, 50)}},
        // Inside the plot or not at all.
        {"near the plot's top: below the point", {{100, 290}}, {}, {below(100, 290)}},
        {"in the plot's corner: left out", {{2, 2}}, {}, {std::nullopt}},
        {"at its left edge, a curve above: below", {{6, 50}}, {{{6, 50}, {7, 60}}}, {below(6, 50)}},
        {"none", {}, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceChartLabels(labelsAt(c.points), PLOT, GAP, 3, c.lines), c.expected) << c.what;
}

TEST(ChartLabels, KeepClearOfWhatTheChartShowsAlready)
{
    // A bar 10 wide and 100 high with its left side 4 right of the point.
    const CHART_LABEL_BOX bar{109.0, 0.0, 10.0, 100.0};
    const struct {
        const char* what;
        std::vector<CHART_LABEL_BOX> taken;
        std::pair<double, double> point;
        std::optional<CHART_LABEL_BOX> expected;
    } cases[] = {
        {"nothing taken: above", {}, {100, 50}, above(100, 50)},
        {"a bar beside it all the way up: left of it", {bar}, {100, 50}, leftOf(100, 50)},
        {"a bar beside it, the plot's edge left: left out", {{15.0, 0.0, 10.0, 300.0}}, {6, 50}, std::nullopt},
        {"a bar ending below the label's place", {{109.0, 0.0, 10.0, 30.0}}, {100, 50}, above(100, 50)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceChartLabels(labelsAt({c.point}), PLOT, GAP, 3, {}, c.taken),
                  std::vector<std::optional<CHART_LABEL_BOX>>{c.expected})
            << c.what;
    }
}

TEST(ChartLabels, ABarsValueStandsOverItOrNowhere)
{
    // Where a curve's number would go below or beside its point, a bar's
    // value stands only above its point, higher where that is taken.
    const CHART_LABEL_BOX bar{109.0, 0.0, 10.0, 100.0};
    const CHART_LABEL_LINE over{{90, 56}, {110, 56}};
    const struct {
        const char* what;
        std::vector<CHART_LABEL_BOX> taken;
        std::vector<CHART_LABEL_LINE> lines;
        std::optional<CHART_LABEL_BOX> expected;
    } cases[] = {
        {"clear: above", {}, {}, above(100, 50)},
        {"a bar beside it all the way up: left out, not beside it", {bar}, {}, std::nullopt},
        {"a line over it: higher, not below", {}, {over}, above(100, 50, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            PlaceChartLabels(labelsAt({{100, 50}}), PLOT, GAP, 3, c.lines, c.taken, CHART_LABEL_PLACES::OVER),
            std::vector<std::optional<CHART_LABEL_BOX>>{c.expected})
            << c.what;
    }
}
