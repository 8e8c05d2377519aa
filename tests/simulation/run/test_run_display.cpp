// What the run driver gives the progress display: the displayed leg (its
// name, start and end) and the vehicle's position on it through a round trip,
// the switch to the way back past the turnaround's margin, and the strip of
// column heights that draws the leg's altitudes; and the trip's stops, which
// the run route's first direction takes.
#include "shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "foundation/units.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Two miles up from 100 ft to 600 ft and down to 200 ft: driven there and
// back, the run route's outbound leg ends at the turnaround at 10560 ft and
// the return leg climbs from 200 ft back over the top to 100 ft at 21120 ft.
CLoadedRoute Ridge()
{
    return Synthetic(
        {Point(0, 55, 100.0), Point(FEET_PER_MILE, 55, 600.0), Point(2 * FEET_PER_MILE, 55, 200.0)});
}

class RunDisplay : public ShippedDataSet {
protected:
    // The shipped automatic tractor set up to drive the ridge there and back.
    void SetUpRidgeRoundTrip()
    {
        auto config = ShippedTractor(SHIPPED_AUTOMATIC);
        ASSERT_TRUE(config);
        results.SetConfig(*config);
        RUN_OPTIONS trip = QuietTrip();
        trip.m_RoundTrip = true;
        ASSERT_TRUE(driver.Setup(Ridge(), results, trip));
    }

    CScopedRecordingSink sink;
    CSimData results;
    CSimRunDriver driver;
};

struct Shown {
    double distance; // ft, the last state's
    std::string name;
    double start;
    double end;
    double position;
};

TEST_F(RunDisplay, ARoundTripShowsTheWayBackPastTheTurnaroundsMargin)
{
    SetUpRidgeRoundTrip();
    ASSERT_FALSE(HasFatalFailure());
    const double turnaround = 2 * FEET_PER_MILE;
    const double end = 4 * FEET_PER_MILE;
    ASSERT_DOUBLE_EQ(driver.GetRoute().GetEndDistance(), end);

    driver.Start();
    EXPECT_EQ(driver.GetLegName(), "Synthetic");
    EXPECT_DOUBLE_EQ(driver.GetLegStart(), 0.0);
    EXPECT_DOUBLE_EQ(driver.GetLegEnd(), turnaround);
    EXPECT_DOUBLE_EQ(driver.GetLegLength(), turnaround);
    EXPECT_DOUBLE_EQ(driver.GetPosition(), 0.0);

    std::vector<Shown> shown;
    while (!driver.IsOver()) {
        driver.Tick(1);
        shown.push_back({results.m_States.back().m_Vehicle.m_Distance, driver.GetLegName(),
                         driver.GetLegStart(), driver.GetLegEnd(), driver.GetPosition()});
    }
    ASSERT_EQ(driver.GetEndCode(), RUN_FINISHED);

    // Each tick shows the outbound leg until a state lies more than 20 ft
    // past the turnaround, then the way back; the position is the vehicle's,
    // held within the leg shown.
    const auto firstBack =
        std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.start > 0.0; });
    ASSERT_NE(firstBack, shown.end());
    EXPECT_GT(firstBack->distance, turnaround + CSimRunDriver::LEG_MARGIN);
    bool heldAtTheTurnaround = false;
    for (auto s = shown.begin(); s != shown.end(); ++s) {
        const bool back = s >= firstBack;
        SCOPED_TRACE(testing::Message() << s->distance << " ft, " << (back ? "back" : "out"));
        EXPECT_EQ(s->name, "Synthetic") << "both directions carry the route's name";
        EXPECT_DOUBLE_EQ(s->start, back ? turnaround : 0.0);
        EXPECT_DOUBLE_EQ(s->end, back ? end : turnaround);
        if (!back) {
            EXPECT_LE(s->distance, turnaround + CSimRunDriver::LEG_MARGIN);
        }
        EXPECT_DOUBLE_EQ(s->position, std::clamp(s->distance, s->start, s->end));
        heldAtTheTurnaround = heldAtTheTurnaround || (!back && s->distance > turnaround);
    }
    EXPECT_TRUE(heldAtTheTurnaround) << "a state within the margin stays on the outbound leg, at its end";
    EXPECT_DOUBLE_EQ(driver.GetPosition(), end);
    EXPECT_DOUBLE_EQ(driver.GetPercentComplete(), 100.0);
}

TEST_F(RunDisplay, TheStripsColumnsFollowTheLegsAltitudes)
{
    SetUpRidgeRoundTrip();
    ASSERT_FALSE(HasFatalFailure());
    driver.Start();

    // Four columns over the leg, at its start and each quarter after; a
    // column of a 100-pixel strip is 100 x (altitude + 500) / (5000 + 500)
    // pixels, cut to a whole pixel: the highest point, 600 ft, rounds the
    // altitude scale up to 5000 ft, and 500 ft below sea level is the floor.
    // Out: 100, 350, 600 and 400 ft.
    EXPECT_EQ(driver.GetProfileStrip(4, 100), (std::vector<std::uint16_t>{10, 15, 20, 16}));
    while (!driver.IsOver() && driver.GetLegStart() == 0.0)
        driver.Tick(1);
    ASSERT_DOUBLE_EQ(driver.GetLegStart(), 2 * FEET_PER_MILE);
    // Back: 200, 400, 600 and 350 ft.
    EXPECT_EQ(driver.GetProfileStrip(4, 100), (std::vector<std::uint16_t>{12, 16, 20, 15}));
    // A strip of no width or no height has no columns.
    EXPECT_TRUE(driver.GetProfileStrip(0, 100).empty());
    EXPECT_TRUE(driver.GetProfileStrip(4, 0).empty());
}

TEST_F(RunDisplay, TheTripsStopsGoToTheFirstDirectionAndAreUsedUp)
{
    auto config = ShippedTractor(SHIPPED_AUTOMATIC);
    ASSERT_TRUE(config);
    std::vector<CSegEng> points;
    for (int m = 0; m <= 10; ++m)
        points.push_back(Point(m * FEET_PER_MILE, 55));
    const CLoadedRoute road = Synthetic(points);
    for (const bool roundTrip : {false, true}) {
        SCOPED_TRACE(roundTrip ? "there and back" : "one way");
        CSimData oneRun;
        oneRun.SetConfig(*config);
        CSimRunDriver oneDriver;
        RUN_OPTIONS trip = QuietTrip();
        trip.m_RoundTrip = roundTrip;
        trip.m_Stops = 3;
        ASSERT_TRUE(oneDriver.Setup(road, oneRun, trip));
        EXPECT_EQ(trip.m_Stops, 0);
        // Three stops out, the end among them; the way back stops at its end only.
        EXPECT_EQ(oneDriver.GetRoute().m_Stops, roundTrip ? 4 : 3);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
