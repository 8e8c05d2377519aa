// Chart callouts: the outline of each style around its anchor, its fill and
// frame, the room it takes, and where its text stands, on a kit that measures 10 units a
// character and 20 a line and records what it is asked to draw.
#include "reports/chart_model/chart_callout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

class CCalloutKit : public CGraphKit {
public:
    struct TEXT {
        int x, y;
        std::string text;
        unsigned flags;
    };
    struct OUTLINE {
        double x, y;
        GRAPH_OUTLINE points;
        int fill, frame;
    };

    bool SetTextScale(int) override { return true; }
    double GetTextWidth(const std::string& text, unsigned) override
    {
        return 10.0 * static_cast<double>(text.size());
    }
    double GetTextHeight(const std::string&, unsigned) override { return 20.0; }
    void DrawBox(int, int, int, int, int, int) override {}
    void DrawLine(int, int, int, int, int, int) override {}
    void DrawText(int x, int y, const std::string& text, unsigned flags, int) override
    {
        texts.push_back({x, y, text, flags});
    }
    double GetChartWidth() override { return 1600.0; }
    double GetChartHeight() override { return 1000.0; }
    void DrawOutline(double x, double y, const GRAPH_OUTLINE& outline, int fill, int frame) override
    {
        outlines.push_back({x, y, outline, fill, frame});
    }

    std::vector<TEXT> texts;
    std::vector<OUTLINE> outlines;
};

using POINTS = std::vector<GRAPH_POINT>;

POINTS asPoints(const GRAPH_OUTLINE& outline)
{
    return POINTS(outline.begin(), outline.end());
}

// The bounds of an outline placed at (x, y), as a label's box.
CHART_LABEL_BOX boundsAt(double x, double y, const POINTS& points)
{
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](GRAPH_POINT a, GRAPH_POINT b) { return a.x < b.x; });
    const auto [bottom, top] = std::minmax_element(points.begin(), points.end(),
                                                   [](GRAPH_POINT a, GRAPH_POINT b) { return a.y < b.y; });
    return {x + (left->x + right->x) / 2.0, y + bottom->y, right->x - left->x, top->y - bottom->y};
}

} // namespace

TEST(ChartCallouts, OutlineOfEachStyle)
{
    // W 100, H 20, c = 3 % of a chart 1000 high = 30.
    const struct {
        const char* name;
        int style;
        POINTS points;
    } cases[] = {
        {"0: hanging below the anchor", 0,
         POINTS{{-50, 0},
                {-50, -20},
                {-15, -20},
                {-15, -27.5},
                {-30, -27.5},
                {0, -50},
                {30, -27.5},
                {15, -27.5},
                {15, -20},
                {50, -20},
                {50, 0},
                {-50, 0}}},
        {"1: standing on the anchor", 1,
         POINTS{{-50, 0},
                {-50, 20},
                {-15, 20},
                {-15, 27.5},
                {-30, 27.5},
                {0, 50},
                {30, 27.5},
                {15, 27.5},
                {15, 20},
                {50, 20},
                {50, 0},
                {-50, 0}}},
        // The pointer's head, 60 across, stands out of a box 20 high.
        {"3: left of the anchor", 3,
         POINTS{{0, 10},
                {-100, 10},
                {-100, 15},
                {-107.5, 15},
                {-107.5, 30},
                {-130, 0},
                {-107.5, -30},
                {-107.5, -15},
                {-100, -15},
                {-100, -10},
                {0, -10},
                {0, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asPoints(BuildCalloutShape(c.style, 20.0, 100.0, 30.0)), c.points);

        // Drawn: the same outline at the anchor, filled white, framed black.
        CCalloutKit kit;
        // Nine characters and an "O": 100 wide.
        DrawChartCallout(kit, c.style, 300.0, 400.0, c.style == 3 ? "123456789" : "VSL 65 mi");
        ASSERT_EQ(kit.outlines.size(), std::size_t(1));
        EXPECT_DOUBLE_EQ(kit.outlines[0].x, 300.0);
        EXPECT_DOUBLE_EQ(kit.outlines[0].y, 400.0);
        EXPECT_EQ(asPoints(kit.outlines[0].points), c.points);
        EXPECT_EQ(kit.outlines[0].fill, 15);
        EXPECT_EQ(kit.outlines[0].frame, 0);

        // The room it takes, kept clear of the chart's lines: exactly the
        // outline's bounds, pointer and all, also where the pointer's head
        // is wider than a narrow box.
        EXPECT_EQ(CalloutBox(c.style, 300.0, 400.0, CALLOUT_MEASURES{100.0, 20.0, 0}, 30.0),
                  boundsAt(300.0, 400.0, c.points));
        EXPECT_EQ(CalloutBox(c.style, 300.0, 400.0, CALLOUT_MEASURES{40.0, 20.0, 0}, 30.0),
                  boundsAt(300.0, 400.0, asPoints(BuildCalloutShape(c.style, 20.0, 40.0, 30.0))));
    }
}

TEST(ChartCallouts, OneLineCallouts)
{
    const struct {
        const char* name;
        int style;
        unsigned placement;
    } cases[] = {{"below", 0, 274u}, {"above", 1, 258u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCalloutKit kit;
        DrawChartCallout(kit, c.style, 300.0, 400.0, "Peak Torque RPM");
        // The whole text as one line at the anchor.
        ASSERT_EQ(kit.texts.size(), std::size_t(1));
        EXPECT_EQ(kit.texts[0].text, "Peak Torque RPM");
        EXPECT_EQ(kit.texts[0].x, 300);
        EXPECT_EQ(kit.texts[0].y, 400);
        EXPECT_EQ(kit.texts[0].flags, c.placement);
        CALLOUT_MEASURES box;
        ASSERT_TRUE(MeasureCalloutText(kit, c.style, c.placement, "Peak Torque RPM", box));
        EXPECT_DOUBLE_EQ(box.width, 160.0);
        EXPECT_DOUBLE_EQ(box.height, 20.0);
        EXPECT_EQ(box.words, 0);
    }
}

TEST(ChartCallouts, OneWordALineLeftOfTheAnchor)
{
    CCalloutKit kit;
    DrawChartCallout(kit, CALLOUT_LEFT, 1594.0, 500.0, "Peak Torque RPM");
    // As wide as "Torque" and an "O", three lines high.
    ASSERT_EQ(kit.outlines.size(), std::size_t(1));
    EXPECT_EQ(asPoints(kit.outlines[0].points), asPoints(BuildCalloutShape(CALLOUT_LEFT, 60.0, 70.0, 30.0)));
    ASSERT_EQ(kit.texts.size(), std::size_t(3));
    const std::vector<std::string> words{"Peak", "Torque", "RPM"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(kit.texts[k].text, words[k]);
        EXPECT_EQ(kit.texts[k].flags, 256u);
        // Half an "O" inside the box's left edge, left of the anchor.
        EXPECT_EQ(kit.texts[k].x, 1594 - 70 + 5);
    }
    // Top to bottom, centred on the anchor: baselines at y + 10, - 10, - 30.
    EXPECT_EQ(kit.texts[0].y, 510);
    EXPECT_EQ(kit.texts[1].y, 490);
    EXPECT_EQ(kit.texts[2].y, 470);
    EXPECT_TRUE(kit.texts[2].y >= 500 - 30 && kit.texts[0].y + 20 <= 500 + 30);
}

TEST(ChartCallouts, NoOtherStyle)
{
    for (int style : {-1, 2, 4}) {
        CCalloutKit kit;
        DrawChartCallout(kit, style, 10.0, 10.0, "VSL");
        EXPECT_TRUE(kit.outlines.empty()) << style;
        EXPECT_TRUE(kit.texts.empty()) << style;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
