/*
 * These tests pin the numeric helpers with tables small enough to work out by hand: rounding,
 * interpolation in lists, grids, parabolas and splines, the ascending check and the choice of axis
 * steps. Failures reach the tests by two routes. Bad input throws std::runtime_error, whose text
 * thrownMessage returns, while calculation errors go to the message sink and still yield a value.
 * A CScopedRecordingSink therefore has to exist before the call it observes. The spline tests
 * mostly work in two stages, with SetupSpline filling m and h and EvaluateSpline reading them back
 * with the same points.
 */
#include "foundation/message_sink.h"
#include "foundation/numeric.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Only std::runtime_error is turned into text; another exception type passes through and fails the
// test. The placeholder lets a missing throw show up as a readable string mismatch.
std::string thrownMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

} // namespace

TEST(RoundTo, HalvesAwayFromZeroAndNegativeDigits)
{
    struct Case {
        double x;
        int digits;
        double expected;
    };
    // Negative digits round to the left of the decimal point, so -1250 at -2 is -12.5 hundreds and
    // goes away from zero to -1300. The double nearest 1.005 lies just below it, hence 1.0 and not
    // 1.01, whereas 0.125 is exact in binary and is a true half.
    const Case cases[] = {
        {2.5, 0, 3.0},    {-2.5, 0, -3.0},        {1.005, 2, 1.0},  {1234.5678, -2, 1200.0},
        {0.125, 2, 0.13}, {-1250.0, -2, -1300.0}, {2.4999, 0, 2.0}, {0.0, 3, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundTo(c.x, c.digits), c.expected) << c.x << " to " << c.digits;
}

TEST(LinearInterpolate, EqualEndsGiveFirstValue)
{
    // With both x ends at 2 the slope would divide by zero, so the first y, 7, is expected.
    EXPECT_EQ(LinearInterpolate(5, 2, 2, 7, 9), 7.0);
    EXPECT_DOUBLE_EQ(LinearInterpolate(3, 2, 4, 10, 20), 15.0);
    // Nothing is clamped here: the slope is 5 per unit, so x = 6 gives 10 + 4 * 5 = 30.
    EXPECT_DOUBLE_EQ(LinearInterpolate(6, 2, 4, 10, 20), 30.0);
}

TEST(InterpolateVector, ExtrapolatesAndRefusesShortTables)
{
    // The trailing 0 ends the table and is not a point. At x = 40 the segment 20 to 30 is
    // extended, giving 3 + 1 = 4.
    const std::vector<double> xs{10, 20, 30, 0};
    const std::vector<double> ys{1, 2, 3, 0};
    EXPECT_DOUBLE_EQ(InterpolateVector(5, xs, ys), 0.5);
    EXPECT_DOUBLE_EQ(InterpolateVector(25, xs, ys), 2.5);
    EXPECT_DOUBLE_EQ(InterpolateVector(40, xs, ys), 4.0);

    const std::vector<double> shortXs{10, 20, 0};
    const std::vector<double> shortYs{1, 2, 0};
    // Two usable points are enough while x lies between them; x = 25 lies past the second and
    // needs a third, so it throws.
    EXPECT_DOUBLE_EQ(InterpolateVector(15, shortXs, shortYs), 1.5);
    EXPECT_EQ(thrownMessage([&] { InterpolateVector(25, shortXs, shortYs); }),
              "There are not enough non zero values in xval");

    // The y values need to reach only as far as the usable x values; fewer are refused.
    const std::vector<double> usableYs{1, 2, 3};
    EXPECT_DOUBLE_EQ(InterpolateVector(25, xs, usableYs), 2.5);
    EXPECT_DOUBLE_EQ(InterpolateVector(40, xs, usableYs), 4.0);
    EXPECT_THROW(InterpolateVector(25, xs, std::vector<double>{1, 2}), std::runtime_error);
}

TEST(InterpolateTable, ClampsBelowAndExtrapolatesAbove)
{
    const double xs[] = {1, 2, 3};
    const double ys[] = {10, 20, 30};
    // Below the first x the first y is returned unchanged, where extending the line would give 0.
    // Above the last x the final segment goes on: 30 + 10 = 40.
    EXPECT_EQ(InterpolateTable(0, xs, ys, 3), 10.0);
    EXPECT_DOUBLE_EQ(InterpolateTable(2.5, xs, ys, 3), 25.0);
    EXPECT_DOUBLE_EQ(InterpolateTable(4, xs, ys, 3), 40.0);

    // Descending tables use the first segment that holds x.
    const double down[] = {3, 2, 1};
    EXPECT_DOUBLE_EQ(InterpolateTable(2.5, down, ys, 3), 15.0);
    // No segment holds 0.5, and the answer is the first y, 10; extending the last segment would
    // have given 35.
    EXPECT_EQ(InterpolateTable(0.5, down, ys, 3), 10.0);
}

TEST(InterpolateTable2D, InterpolatesRowsThenKeys)
{
    // Two rows at keys 1000 and 2000 r/min; each row maps power to fuel.
    const std::uint16_t keys[] = {1000, 2000};
    // Rows sit 10 elements apart, so the second row starts at index 10 even though only three
    // entries of each are used.
    double xs[20] = {0, 100, 200};
    double ys[20] = {10, 30, 50};
    xs[10] = 0;
    xs[11] = 100;
    xs[12] = 200;
    ys[10] = 20;
    ys[11] = 40;
    ys[12] = 60;
    // At 150 the rows give 40 and 50, and key 1500 is halfway between them, so 45.
    EXPECT_DOUBLE_EQ(InterpolateTable2D(1500, 150, keys, xs, ys, 3, 2), 45.0);
    EXPECT_DOUBLE_EQ(InterpolateTable2D(1000, 50, keys, xs, ys, 3, 2), 20.0);
    // Beyond the keys and the row ends it extrapolates.
    EXPECT_DOUBLE_EQ(InterpolateTable2D(3000, 300, keys, xs, ys, 3, 2), 90.0);
    // A single row, or a single point per row, leaves nothing to interpolate between, and the
    // result is 0.
    EXPECT_DOUBLE_EQ(InterpolateTable2D(1500, 150, keys, xs, ys, 3, 1), 0.0);
    EXPECT_DOUBLE_EQ(InterpolateTable2D(1500, 150, keys, xs, ys, 1, 2), 0.0);
}

TEST(InterpolateQuadratic, ParabolaInsideLineOutside)
{
    CScopedRecordingSink sink;
    const double xs[] = {0, 1, 2, 3};
    const double ys[] = {0, 1, 4, 9};
    // The y values are squares, so a parabola through three neighbours gives exactly 2.25 where a
    // straight line would give 2.5.
    EXPECT_DOUBLE_EQ(InterpolateQuadratic(1.5, xs, ys, 4), 2.25);
    EXPECT_DOUBLE_EQ(InterpolateQuadratic(0.5, xs, ys, 4), 0.25);
    EXPECT_DOUBLE_EQ(InterpolateQuadratic(2.5, xs, ys, 4), 6.25);
    // Past the end the last segment's slope of 5 is followed, 9 + 2 * 5 = 19, not the parabola's
    // 25. Below the start the first y is held.
    EXPECT_DOUBLE_EQ(InterpolateQuadratic(5, xs, ys, 4), 19.0);
    EXPECT_EQ(InterpolateQuadratic(-1, xs, ys, 4), 0.0);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(InterpolateQuadratic, RepeatedXValues)
{
    CScopedRecordingSink sink;
    // Three equal x values around x: the calculation error 18 and the mean of the ends.
    const double flat[] = {2, 2, 2, 3};
    const double flatY[] = {4, 5, 6, 8};
    EXPECT_DOUBLE_EQ(InterpolateQuadratic(2, flat, flatY, 4), 6.0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    // The code is printed in hexadecimal, so 18 appears as 12.
    EXPECT_NE(sink.Messages()[0].text.find("(Error Code = 00000012)"), std::string::npos);

    // x0 == x1: linear between the outer points.
    const double pair[] = {1, 1, 3, 4};
    const double pairY[] = {10, 12, 30, 40};
    // The outer points are (1, 10) and (3, 30), giving 20 at x = 2; starting from the repeated
    // point's 12 would give 21.
    EXPECT_DOUBLE_EQ(InterpolateQuadratic(2, pair, pairY, 4), 20.0);
}

TEST(CheckAscending, MessagesAndStopAtZero)
{
    // Equal neighbours are refused as well as falling ones, and the message names the later value
    // first.
    EXPECT_EQ(thrownMessage([] { CheckAscending({1, 2, 2}); }), "The values of 2 is not greater than 2");
    EXPECT_EQ(thrownMessage([] {
                  CheckAscending({1, 3.25, 2.5});
              }),
              "The values of 2.5 is not greater than 3.25");
    // The 0 ends the list, so neither it nor the -5 is compared with the 3 before it.
    EXPECT_NO_THROW(CheckAscending({1, 3, 0, -5}));
    EXPECT_NO_THROW(CheckAscending({}));
    EXPECT_NO_THROW(CheckAscending({7}));
}

TEST(Spline, StraightLineHasNoCurvature)
{
    const std::vector<double> xs{0, 1, 2};
    const double ys[] = {1, 3, 5};
    double m[3];
    double h[3];
    ASSERT_TRUE(SetupSpline(xs, ys, 3, m, h));
    for (double v : m)
        EXPECT_DOUBLE_EQ(v, 0.0);
    // Each h[i] is the distance from point i to the next, and the last entry, which has no next
    // point, is 0.
    EXPECT_EQ(h[0], 1.0);
    EXPECT_EQ(h[1], 1.0);
    EXPECT_EQ(h[2], 0.0);
    for (double x : {0.0, 0.25, 1.0, 1.5, 2.0})
        EXPECT_DOUBLE_EQ(EvaluateSpline(x, xs.data(), ys, 3, m, h), 1.0 + 2.0 * x) << x;
    // Linear beyond both ends.
    EXPECT_DOUBLE_EQ(EvaluateSpline(-1, xs.data(), ys, 3, m, h), -1.0);
    EXPECT_DOUBLE_EQ(EvaluateSpline(3, xs.data(), ys, 3, m, h), 7.0);
}

TEST(Spline, PassesThroughItsPointsAndIsSmooth)
{
    // An engine torque curve: r/min against lb-ft.
    const std::vector<double> xs{800, 1000, 1200, 1400, 1600, 1800, 2000};
    const double ys[] = {1100, 1650, 1850, 1800, 1650, 1480, 1300};
    double m[7];
    double h[7];
    ASSERT_TRUE(SetupSpline(xs, ys, 7, m, h));
    // The end values of m are fixed at zero, which agrees with the straight continuation beyond
    // both ends.
    EXPECT_EQ(m[0], 0.0);
    EXPECT_EQ(m[6], 0.0);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(EvaluateSpline(xs[i], xs.data(), ys, 7, m, h), ys[i], 1e-9) << xs[i];
    // The peak between 1000 and 1400 rises above the straight line through the points.
    EXPECT_GT(EvaluateSpline(1300, xs.data(), ys, 7, m, h), 1825.0);
}

TEST(Spline, UnorderedPointsThrow)
{
    const std::vector<double> xs{1, 3, 2};
    const double ys[] = {1, 2, 3};
    double m[3];
    double h[3];
    // Points out of order raise an exception instead of a false return, so a caller has to be
    // ready for both.
    EXPECT_THROW(static_cast<void>(SetupSpline(xs, ys, 3, m, h)), std::runtime_error);
}

TEST(Spline, ZeroWidthShowsCodeFour)
{
    CScopedRecordingSink sink;
    const double xs[] = {0, 1, 2};
    const double ys[] = {0, 1, 2};
    const double m[] = {0, 0, 0};
    // These widths are set by hand: h[1] is 0 although the points are 1 apart. Evaluating at 1.5
    // uses that segment, reports code 4 and still returns the value on the straight line.
    const double h[] = {1, 0, 0};
    EXPECT_DOUBLE_EQ(EvaluateSpline(1.5, xs, ys, 3, m, h), 1.5);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.find("(Error Code = 00000004)"), std::string::npos);
}

// Route lengths in km and in miles get round steps, never a fifth of the
// length (153, 306, 460 ... km).
TEST(RoundAxis, RoundStepsCoverTheSpan)
{
    struct Case {
        double span;
        int maxIntervals;
        double step;
        double max;
        int intervals;
    };
    // Steps are 1, 2 or 5 times a power of ten, the smallest that covers the span within
    // maxIntervals. For 476 and 8 the raw step is 59.5, so 100 is taken and five intervals reach
    // 500. A span a hair over 100 must not jump to the next step, and a zero or negative span
    // gives one interval of 1.
    const Case cases[] = {
        {766.0, 8, 100.0, 800.0, 8}, {476.0, 8, 100.0, 500.0, 5}, {12.3, 8, 2.0, 14.0, 7},
        {0.8, 8, 0.1, 0.8, 8},       {100.0, 5, 20.0, 100.0, 5},  {100.0000000001, 5, 20.0, 100.0, 5},
        {3.0, 8, 0.5, 3.0, 6},       {45.0, 1, 50.0, 50.0, 1},    {0.0, 8, 1.0, 1.0, 1},
        {-5.0, 8, 1.0, 1.0, 1},
    };
    for (const auto& c : cases) {
        const ROUND_AXIS axis = RoundAxis(c.span, c.maxIntervals);
        EXPECT_DOUBLE_EQ(axis.step, c.step) << c.span;
        EXPECT_DOUBLE_EQ(axis.max, c.max) << c.span;
        EXPECT_EQ(axis.intervals, c.intervals) << c.span;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
