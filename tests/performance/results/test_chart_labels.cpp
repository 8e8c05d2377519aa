// Where a chart's labels stand: a bar's value over its bar, further up where
// the labels before it are in the way, or nowhere, never touching another
// label, a bar or a line; a gear's number in a gap beside its own curve,
// between the lines that run across it.
#include "performance/chart_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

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

// Where the value of a bar whose top is at a point stands: above it (y + 4),
// or step heights (and gaps) further above.
CHART_LABEL_BOX above(double x, double y, int step = 0)
{
    return {x, y + 4.0 + step * 14.0, 8.0, 12.0};
}

} // namespace

TEST(ChartLabels, ABarsValueStandsOverItOrNowhere)
{
    // Only above its point, higher where that is taken; never below or
    // beside it, where it would be read as another bar's.
    const CHART_LABEL_BOX bar{109.0, 0.0, 10.0, 100.0};
    const CHART_LABEL_LINE over{{90, 56}, {110, 56}};
    const struct {
        const char* what;
        std::pair<double, double> point;
        std::vector<CHART_LABEL_BOX> taken;
        std::vector<CHART_LABEL_LINE> lines;
        std::optional<CHART_LABEL_BOX> expected;
    } cases[] = {
        {"clear: above", {100, 50}, {}, {}, above(100, 50)},
        {"a bar beside it all the way up: left out, not beside it", {100, 50}, {bar}, {}, std::nullopt},
        {"a bar beside it ending below the label's place",
         {100, 50},
         {{109.0, 0.0, 10.0, 30.0}},
         {},
         above(100, 50)},
        {"a line over it: higher, not below", {100, 50}, {}, {over}, above(100, 50, 1)},
        {"a line far off is no matter", {100, 50}, {}, {{{200, 0}, {200, 300}}}, above(100, 50)},
        // Inside the plot or not at all.
        {"at the plot's top: left out, not below", {100, 290}, {}, {}, std::nullopt},
        {"at the plot's left edge: left out", {2, 50}, {}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceChartLabels(labelsAt({c.point}), PLOT, GAP, 3, c.lines, c.taken),
                  std::vector<std::optional<CHART_LABEL_BOX>>{c.expected})
            << c.what;
    }
}

TEST(ChartLabels, ValuesAtOnePointClimbThenAreLeftOut)
{
    // Each keeps clear of those placed before it, at most three steps up.
    EXPECT_EQ(
        PlaceChartLabels(labelsAt(std::vector<std::pair<double, double>>(5, {100, 100})), PLOT, GAP, 3, {}),
        (std::vector<std::optional<CHART_LABEL_BOX>>{above(100, 100), above(100, 100, 1), above(100, 100, 2),
                                                     above(100, 100, 3), std::nullopt}));
    EXPECT_TRUE(PlaceChartLabels({}, PLOT, GAP, 3, {}).empty());
}

namespace {

// A number of 8 by 12 for a curve.
CHART_CURVE_LABEL numberOf(CHART_LABEL_LINE curve)
{
    return {8.0, 12.0, std::move(curve)};
}

double distanceTo(const CHART_LABEL_BOX& box, const CHART_LABEL_LINE& line)
{
    const double x = box.x;
    const double y = box.y + box.height / 2.0;
    double nearest = 1e9;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const CHART_LABEL_POINT& a = line[i - 1];
        const CHART_LABEL_POINT& b = line[i];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(x - a.x - t * dx, y - a.y - t * dy));
    }
    return nearest;
}

} // namespace

TEST(CurveLabels, EachFindsAGapBesideItsOwnCurve)
{
    // Steep curves from y 50 up, and a fan of lines across them from the
    // plot's corner, closer together low down, like a road load's.
    const CHART_LABEL_LINE first{{100, 50}, {104, 150}, {140, 160}};
    const CHART_LABEL_LINE second{{160, 50}, {170, 150}, {220, 160}};
    std::vector<CHART_LABEL_LINE> fan;
    for (const double slope : {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4})
        fan.push_back({{0, 0}, {400, 400 * slope}});
    const CHART_LABEL_LINE wall{{0, 0}, {0, 300}};
    struct Case {
        const char* what;
        std::vector<CHART_LABEL_LINE> curves;
        std::vector<CHART_LABEL_LINE> others;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"nothing else: both shown", {first, second}, {}, {true, true}},
        {"across a fan: both find a gap", {first, second}, fan, {true, true}},
        // A dense fan leaves no gap a number fits: left out, not set on a line.
        {"a fan denser than a number",
         {first},
         [] {
             std::vector<CHART_LABEL_LINE> dense;
             for (int k = 0; k <= 400; k += 4)
                 dense.push_back({{static_cast<double>(k) - 200.0, 0}, {static_cast<double>(k), 300}});
             return dense;
         }(),
         {false}},
        {"a curve along the plot's edge, its number inside", {{{2, 20}, {2, 280}}}, {wall}, {true}},
        {"no curve: left out", {{}}, {}, {false}},
    };
    for (const Case& c : cases) {
        std::vector<CHART_CURVE_LABEL> labels;
        std::vector<CHART_LABEL_LINE> lines = c.others;
        for (const CHART_LABEL_LINE& curve : c.curves) {
            labels.push_back(numberOf(curve));
            lines.push_back(curve);
        }
        const std::vector<std::optional<CHART_LABEL_BOX>> placed = PlaceCurveLabels(labels, PLOT, GAP, lines);
        ASSERT_EQ(placed.size(), c.shown.size()) << c.what;
        std::vector<CHART_LABEL_BOX> drawn;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].has_value(), c.shown[i]) << c.what << ", label " << i;
            if (!placed[i])
                continue;
            // On no line and no other number, inside the plot, a few gaps
            // from its own curve and nearer it than any other.
            EXPECT_TRUE(IsChartLabelClear(*placed[i], PLOT, 0.0, drawn, lines)) << c.what << ", label " << i;
            const double own = distanceTo(*placed[i], c.curves[i]);
            EXPECT_LE(own, 6.0 * GAP + 12.0) << c.what << ", label " << i;
            for (std::size_t j = 0; j < c.curves.size(); ++j)
                EXPECT_TRUE(j == i || distanceTo(*placed[i], c.curves[j]) >= own)
                    << c.what << ", label " << i;
            drawn.push_back(*placed[i]);
        }
    }
}

// A line that runs off to infinity, or holds a value that is none, is kept
// clear of as any other, and a curve's number still finds its place.
TEST(CurveLabels, ALineWithoutAFiniteEndIsKeptClearOf)
{
    constexpr double INF = std::numeric_limits<double>::infinity();
    constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    const CHART_LABEL_LINE level{{100, 50}, {200, 50}};
    const std::vector<std::optional<CHART_LABEL_BOX>> alone =
        PlaceCurveLabels({numberOf(level)}, PLOT, GAP, {level});
    const struct {
        const char* what;
        CHART_LABEL_LINE line;
        bool movesTheNumber;
    } cases[] = {
        {"over the curve, off to the right", {{10, 60}, {INF, 60}}, true},
        {"under the curve, from the left", {{-INF, 40}, {300, 40}}, false},
        {"a value that is none", {{NONE, NONE}, {150, 50}}, false},
        {"all values none", {{NONE, NONE}, {NONE, NONE}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::optional<CHART_LABEL_BOX>> placed =
            PlaceCurveLabels({numberOf(level)}, PLOT, GAP, {level, c.line});
        ASSERT_TRUE(placed.at(0).has_value());
        EXPECT_TRUE(IsChartLabelClear(*placed[0], PLOT, GAP / 4.0, {}, {c.line}));
        EXPECT_EQ(placed[0] != alone[0], c.movesTheNumber);
    }
}

TEST(CurveLabels, TheStartFirstThenAlongTheCurve)
{
    // A level curve: its number above its first point, a gap off.
    const CHART_LABEL_LINE level{{100, 50}, {200, 50}};
    EXPECT_EQ(PlaceCurveLabels({numberOf(level)}, PLOT, GAP, {level}),
              (std::vector<std::optional<CHART_LABEL_BOX>>{CHART_LABEL_BOX{100, 52, 8, 12}}));
    // Lines over and under its first half close the places there: the
    // number stands beyond them, above the curve, still a gap off.
    const CHART_LABEL_LINE over{{0, 55}, {150, 55}};
    const CHART_LABEL_LINE under{{0, 45}, {150, 45}};
    const std::vector<std::optional<CHART_LABEL_BOX>> placed =
        PlaceCurveLabels({numberOf(level)}, PLOT, GAP, {level, over, under});
    ASSERT_TRUE(placed[0].has_value());
    EXPECT_GT(placed[0]->x - 4.0, 150.0);
    EXPECT_LT(placed[0]->x, 200.0);
    EXPECT_DOUBLE_EQ(placed[0]->y, 52.0);
    // Beside a curve, nearer the next one, a number would be read as the
    // next one's: it goes to the curve's other side. (Under its start a line
    // runs.)
    const CHART_LABEL_LINE mine{{111, 50}, {111, 250}};
    const CHART_LABEL_LINE next{{100, 50}, {100, 250}};
    const CHART_LABEL_LINE floor{{112, 45}, {130, 45}};
    EXPECT_EQ(PlaceCurveLabels({numberOf(mine), numberOf(next)}, PLOT, GAP, {mine, next, floor})[0],
              (CHART_LABEL_BOX{117, 52, 8, 12}));
    // A second number for the same curve keeps clear of the first.
    const std::vector<std::optional<CHART_LABEL_BOX>> two =
        PlaceCurveLabels({numberOf(level), numberOf(level)}, PLOT, GAP, {level});
    ASSERT_TRUE(two[0] && two[1]);
    EXPECT_EQ(*two[0], (CHART_LABEL_BOX{100, 52, 8, 12}));
    EXPECT_TRUE(IsChartLabelClear(*two[1], PLOT, GAP, {*two[0]}, {}));
}

} // namespace TORVANE_UNITY_ID
} // namespace
