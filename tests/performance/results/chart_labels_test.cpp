#include "performance/chart_labels.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

std::vector<CHART_LABEL_BOX> labelsAt(const std::vector<std::pair<double, double>>& points)
{
    std::vector<CHART_LABEL_BOX> labels;
    for (const auto& [x, y] : points)
        labels.push_back({x, y, 8.0, 12.0});
    return labels;
}

} // namespace

// The five lowest gears of a truck start within a few pixels of each other:
// their numbers stand one over the other, and one that would climb too far is
// left out rather than drawn over the others.
TEST(ChartLabels, CrowdedLabelsClimbOrAreLeftOut)
{
    const auto placed = SpreadChartLabels(labelsAt({{100, 50}, {102, 50}, {104, 51}, {106, 52}, {108, 52}}), 300, 3);
    const std::vector<std::optional<double>> expected{50.0, 63.0, 77.0, 91.0, std::nullopt};
    EXPECT_EQ(placed, expected);
}

TEST(ChartLabels, LabelsApartKeepTheirPlaces)
{
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> points;
        double top;
        std::vector<std::optional<double>> expected;
    };
    const Case cases[] = {
        {"side by side", {{100, 50}, {110, 50}}, 300, {50.0, 50.0}},
        {"one over the other", {{100, 50}, {100, 64}}, 300, {50.0, 64.0}},
        {"at the plot's top", {{100, 288}, {100, 289}}, 300, {288.0, std::nullopt}},
        {"none", {}, 300, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadChartLabels(labelsAt(c.points), c.top, 3), c.expected) << c.what;
}
