// The trip a configuration is run on: weights shown in the user's unit and
// returned in pounds, the ranges of every box and their messages, which boxes
// may be changed, and the regeneration choice only the administrator passes on.
#include "component_edits.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "simulation/sim_run_driver.h"
#include "simulation/trip_setup.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace TORVANE_UNITY_ID {

// Preset 1 makes the weight boxes show kilograms, where default CUnitSettings show pounds. The
// kilogram cases share this helper.
CUnitSettings Metric()
{
    return CUnitSettings().SetPreset(1);
}

// Builds the entry a user would submit without touching a text box, so a test changes only the
// boxes it is about. Only the four texts are copied: round trip, speed limit and regeneration keep
// the defaults of TRIP_ENTRY, and a test that depends on them sets them itself.
TRIP_ENTRY EntryOf(const CTripSetup& setup)
{
    TRIP_ENTRY entry;
    entry.m_PercentIdle = setup.PercentIdleText();
    entry.m_Stops = setup.StopsText();
    entry.m_OutboundWeight = setup.OutboundWeightText();
    entry.m_ReturnWeight = setup.ReturnWeightText();
    return entry;
}

TEST(TripSetup, KilogramUserSeesKilogramsAndGetsPoundsBack)
{
    // The gross weight is passed in pounds whatever the user's unit, and both weights start from
    // it: 80000 * 0.45359237 = 36287.3896 kg.
    CTripSetup setup(80000.0, Metric());
    EXPECT_EQ(setup.OutboundWeightText(), "36287.3896");
    EXPECT_EQ(setup.ReturnWeightText(), "36287.3896");
    EXPECT_EQ(setup.WeightLabel(), "kg");
    EXPECT_EQ(setup.StopsText(), "1");

    CScopedRecordingSink sink;
    TRIP_ENTRY entry = EntryOf(setup);
    // Without the round trip, Accept would leave the return weight at its opening value and the
    // 20000 below would not be taken.
    entry.m_RoundTrip = true;
    entry.m_ReturnWeight = "20000";
    ASSERT_EQ(setup.Accept(entry), TRIP_FIELD_NONE);
    EXPECT_TRUE(sink.Messages().empty());
    // The untouched text must convert back to the weight it came from, 36287.3896 / 0.45359237 =
    // 80000 lb, so accepting the dialog unchanged does not shift the weight. The typed 20000 kg
    // becomes about 44092.45 lb.
    EXPECT_NEAR(setup.m_OutboundWeight, 80000.0, 1e-9);
    EXPECT_NEAR(setup.m_ReturnWeight, 20000.0 / 0.45359237, 1e-9);
    EXPECT_EQ(setup.m_Stops, 1u);
}

TEST(TripSetup, PoundUserKeepsPounds)
{
    CTripSetup setup(80000.0, CUnitSettings());
    EXPECT_EQ(setup.OutboundWeightText(), "80000");
    EXPECT_EQ(setup.WeightLabel(), "lb");
    CScopedRecordingSink sink;
    ASSERT_EQ(setup.Accept(EntryOf(setup)), TRIP_FIELD_NONE);
    EXPECT_DOUBLE_EQ(setup.m_OutboundWeight, 80000.0);
}

// Each case spoils one box of an otherwise acceptable entry, except the last, which spoils two to
// fix the order of checking. Accept must name the refused box, send exactly one message and leave
// the setup unchanged.
TEST(TripSetup, EntriesOutOfRangeAreRefusedWithTheirMessage)
{
    struct CASE {
        const char* name;
        bool metric;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each
        // works only on the entry it is handed.
        void (*change)(TRIP_ENTRY&);
        TRIP_FIELD field;
        const char* message;
    };
    // Text that is not made of digits, such as "ten", "-1" or an empty box, gets the message
    // without a range. Digits too large for any 64-bit integer still count as a number out of
    // range. Weight limits are quoted in the user's unit: 4000 and 900000 lb become 1814.36948 and
    // 408233.133 kg, so 408233.134 kg is just too heavy. A thousands comma makes a weight no
    // number at all.
    const CASE cases[] = {
        {"idle 100", false, [](TRIP_ENTRY& e) { e.m_PercentIdle = "100"; }, TRIP_FIELD_PERCENT_IDLE,
         "Percent Idle Time: Please enter an integer between 0 and 99."},
        {"idle not a number", false, [](TRIP_ENTRY& e) { e.m_PercentIdle = "ten"; }, TRIP_FIELD_PERCENT_IDLE,
         "Percent Idle Time: Please enter an integer."},
        {"idle negative", false, [](TRIP_ENTRY& e) { e.m_PercentIdle = "-1"; }, TRIP_FIELD_PERCENT_IDLE,
         "Percent Idle Time: Please enter an integer."},
        {"stops 1000", false, [](TRIP_ENTRY& e) { e.m_Stops = "1000"; }, TRIP_FIELD_STOPS,
         "Number of stops (one way): Please enter an integer between 0 and 999."},
        {"stops beyond any integer", false, [](TRIP_ENTRY& e) { e.m_Stops = "99999999999999999999"; },
         TRIP_FIELD_STOPS, "Number of stops (one way): Please enter an integer between 0 and 999."},
        {"stops empty", false, [](TRIP_ENTRY& e) { e.m_Stops = ""; }, TRIP_FIELD_STOPS,
         "Number of stops (one way): Please enter an integer."},
        {"outbound too light", false, [](TRIP_ENTRY& e) { e.m_OutboundWeight = "3999.99"; },
         TRIP_FIELD_OUTBOUND_WEIGHT, "Outbound Weight: Please enter a number between 4000 and 900000."},
        {"outbound in kg too heavy", true, [](TRIP_ENTRY& e) { e.m_OutboundWeight = "408233.134"; },
         TRIP_FIELD_OUTBOUND_WEIGHT,
         "Outbound Weight: Please enter a number between 1814.36948 and 408233.133."},
        {"outbound not a number", false, [](TRIP_ENTRY& e) { e.m_OutboundWeight = "80,000"; },
         TRIP_FIELD_OUTBOUND_WEIGHT, "Outbound Weight: Please enter a number."},
        {"return too heavy", false, [](TRIP_ENTRY& e) { e.m_ReturnWeight = "900001"; },
         TRIP_FIELD_RETURN_WEIGHT, "Return Weight: Please enter a number between 4000 and 900000."},
        // The first refused box in the dialog's order is the one named.
        {"idle before weight", false,
         [](TRIP_ENTRY& e) {
             e.m_OutboundWeight = "1";
             e.m_PercentIdle = "100";
         },
         TRIP_FIELD_PERCENT_IDLE, "Percent Idle Time: Please enter an integer between 0 and 99."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CTripSetup setup(80000.0, c.metric ? Metric() : CUnitSettings());
        // This is the stored weight in pounds, not the displayed text. It is compared exactly
        // afterwards, since a refused entry must not even pass it through a unit conversion.
        const double shown = setup.m_OutboundWeight;
        TRIP_ENTRY entry = EntryOf(setup);
        // Makes Accept check the return weight as well, which the "return too heavy" case needs.
        // It also differs from the setup's own false, so a choice taken too early would show up
        // below.
        entry.m_RoundTrip = true;
        c.change(entry);
        // A new sink for every case, so the count of one message covers this Accept alone.
        CScopedRecordingSink sink;
        EXPECT_EQ(setup.Accept(entry), c.field);
        // Stops the test here if there is no message, because the next lines read the first one.
        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].text, c.message);
        EXPECT_EQ(sink.Messages()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
        // Nothing is taken from a refused entry.
        EXPECT_FALSE(setup.m_RoundTrip);
        EXPECT_EQ(setup.m_OutboundWeight, shown);
    }
}

// A one-way trip's return weight box is greyed out: what it holds is neither
// checked nor taken, and the weight stays as the dialog opened with it.
TEST(TripSetup, AOneWayTripLeavesItsReturnWeightAlone)
{
    CTripSetup setup(80000.0, CUnitSettings());
    TRIP_ENTRY entry = EntryOf(setup);
    entry.m_ReturnWeight = "900001";
    CScopedRecordingSink sink;
    ASSERT_EQ(setup.Accept(entry), TRIP_FIELD_NONE);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_DOUBLE_EQ(setup.m_ReturnWeight, 80000.0);
}

TEST(TripSetup, RangeLimitsAreAccepted)
{
    CTripSetup setup(80000.0, Metric());
    TRIP_ENTRY entry = EntryOf(setup);
    entry.m_PercentIdle = "99";
    // Blanks around the digits are accepted, and 999 is the highest number of stops.
    entry.m_Stops = " 999 ";
    CScopedRecordingSink sink;
    // The limit is moved inward by one part in a million million before formatting, so the
    // conversion to text and back starts from just inside the range.
    entry.m_OutboundWeight = CTripSetup::FormatWeight(setup.MinWeight() * (1 + 1e-12));
    entry.m_ReturnWeight = CTripSetup::FormatWeight(setup.MaxWeight() * (1 - 1e-12));
    ASSERT_EQ(setup.Accept(entry), TRIP_FIELD_NONE)
        << (sink.Messages().empty() ? "" : sink.Messages()[0].text);
    EXPECT_EQ(setup.m_PercentIdle, 99u);
    EXPECT_EQ(setup.m_Stops, 999u);
}

TEST(TripSetup, WhichBoxesMayBeChanged)
{
    CTripSetup first(80000.0, CUnitSettings());
    EXPECT_TRUE(first.IsRoundTripEnabled());
    EXPECT_TRUE(first.IsTripChoiceEnabled());
    // Depends only on the round trip choice passed in, not on a setup, so the box can follow the
    // user's choice before anything is accepted.
    EXPECT_FALSE(CTripSetup::IsReturnWeightEnabled(false));
    EXPECT_TRUE(CTripSetup::IsReturnWeightEnabled(true));

    // Later configurations of one command keep the first one's choice.
    CTripSetup second(80000.0, CUnitSettings());
    // Setting the round trip from outside fixes its box for either value of the second argument,
    // while the other trip choices stay open.
    second.SetRoundTrip(true, true);
    EXPECT_TRUE(second.m_RoundTrip);
    EXPECT_FALSE(second.IsRoundTripEnabled());
    EXPECT_TRUE(second.IsTripChoiceEnabled());

    CTripSetup unlockedRoundTrip(80000.0, CUnitSettings());
    unlockedRoundTrip.SetRoundTrip(true, false);
    EXPECT_FALSE(unlockedRoundTrip.IsRoundTripEnabled());

    // A route with its own trip: one way, nothing to choose.
    CTripSetup urban(80000.0, CUnitSettings());
    urban.SetRoundTrip(true, false);
    // Locking comes after the round trip was set to show that it clears a choice already made as
    // well as disabling the boxes.
    urban.SetTripLocked(true);
    EXPECT_FALSE(urban.m_RoundTrip);
    EXPECT_FALSE(urban.IsRoundTripEnabled());
    EXPECT_FALSE(urban.IsTripChoiceEnabled());
}

// A configuration's next run offers its last trip: the same choices, so that
// the run joins the first in a comparison; the weights only while the
// vehicle's gross weight is the one they were chosen with.
TEST(TripSetup, TheLastTripIsOfferedAgain)
{
    CTripSetup first(80000.0, Metric());
    TRIP_ENTRY entry = EntryOf(first);
    entry.m_RoundTrip = true;
    entry.m_ExceedSpeedLimit = true;
    entry.m_PercentIdle = "5";
    entry.m_Stops = "2";
    entry.m_OutboundWeight = "30000";
    entry.m_ReturnWeight = "15000";
    CScopedRecordingSink sink;
    ASSERT_EQ(first.Accept(entry), TRIP_FIELD_NONE);
    // The choices carry the gross weight they were made with; OfferLastTrip compares it with that
    // of the next vehicle.
    const TRIP_CHOICES last = first.Choices(80000.0);
    EXPECT_EQ(last.m_GrossWeight, 80000.0);
    EXPECT_EQ(last.m_Stops, 2u);

    struct CASE {
        const char* name;
        double grossWeight;
        const char* outbound;
        const char* back;
    };
    // In the second case the gross weight went from 80000 to 90000 lb, so both remembered weights
    // are dropped and the new one is shown instead: 90000 * 0.45359237 = 40823.3133 kg.
    const CASE cases[] = {
        {"same vehicle", 80000.0, "30000", "15000"},
        {"heavier vehicle: its own weight", 90000.0, "40823.3133", "40823.3133"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CTripSetup again(c.grossWeight, Metric());
        again.OfferLastTrip(last, c.grossWeight);
        EXPECT_TRUE(again.m_RoundTrip);
        EXPECT_TRUE(again.m_ExceedSpeedLimit);
        EXPECT_EQ(again.PercentIdleText(), "5");
        EXPECT_EQ(again.StopsText(), "2");
        EXPECT_EQ(again.OutboundWeightText(), c.outbound);
        EXPECT_EQ(again.ReturnWeightText(), c.back);
        // The offered texts must be acceptable as they stand. EntryOf does not copy the round
        // trip, so this entry is one way and only the idle time and stops are checked after it.
        ASSERT_EQ(again.Accept(EntryOf(again)), TRIP_FIELD_NONE);
        EXPECT_EQ(again.m_PercentIdle, 5u);
        EXPECT_EQ(again.m_Stops, 2u);
    }

    // A route with a trip of its own keeps the defaults, whatever came before.
    CTripSetup urban(80000.0, Metric());
    urban.OfferLastTrip(last, 80000.0);
    // Called after the offer, so the lock has to undo choices already taken over: idle time
    // returns to 0, stops to 1, and both flags to false.
    urban.SetTripLocked(true);
    EXPECT_FALSE(urban.m_RoundTrip);
    EXPECT_FALSE(urban.m_ExceedSpeedLimit);
    EXPECT_EQ(urban.PercentIdleText(), "0");
    EXPECT_EQ(urban.StopsText(), "1");
}

TEST(TripSetup, RegenerationFollowsTheBoxOnlyForTheAdministrator)
{
    EnableConfigWarnings(false);
    CConfig config;
    // The model year helps decide whether the regeneration box is enabled: it is for the
    // administrator with 2010, and is not with 2006 at the end of the test.
    EditRating(config.GetEngine(), [&](CEngineRating& r) { r.ModelYear = 2010; });
    struct CASE {
        AccessLevel level;
        std::uint8_t loaded;
        bool enabled;
        std::uint8_t simulate;
    };
    // For the administrator the simulate flag ends up equal to the box, so 0 replaces the 1 set
    // beforehand. For the other levels the box is disabled and clear, yet the flag keeps its 1,
    // which shows that ApplyRegen left it alone.
    const CASE cases[] = {{AccessLevel::Administrator, 1, true, 1},
                          {AccessLevel::Administrator, 0, true, 0},
                          {AccessLevel::Engineering, 0, false, 1},
                          {AccessLevel::Sales, 0, false, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        config.GetRegenSettings().m_RegenDataLoaded = c.loaded;
        // Set again for each case, because ApplyRegen may have cleared it in the shared
        // configuration, and a leftover 0 would hide whether the flag was written.
        config.GetRegenSettings().m_SimulateRegen = 1;
        CTripSetup setup(80000.0, CUnitSettings());
        setup.SetConfig(&config, c.level);
        // The box opens according to whether regeneration data is loaded, not according to the
        // simulate flag, which is 1 in every case.
        EXPECT_EQ(setup.m_Regen, c.loaded != 0);
        EXPECT_EQ(setup.IsRegenEnabled(), c.enabled);
        TRIP_ENTRY entry = EntryOf(setup);
        // EntryOf leaves this flag out, so the box state is copied here for Accept to take it as
        // displayed.
        entry.m_Regen = setup.m_Regen;
        CScopedRecordingSink sink;
        ASSERT_EQ(setup.Accept(entry), TRIP_FIELD_NONE);
        setup.ApplyRegen(config, c.level);
        EXPECT_EQ(config.GetRegenSettings().m_SimulateRegen, c.simulate);
    }
    EditRating(config.GetEngine(), [&](CEngineRating& r) { r.ModelYear = 2006; });
    CTripSetup older(80000.0, CUnitSettings());
    older.SetConfig(&config, AccessLevel::Administrator);
    EXPECT_FALSE(older.IsRegenEnabled());
    // The switch outlives this test, so the warnings turned off at its start are turned on again
    // for the tests that follow.
    EnableConfigWarnings(true);
}

// Accept has to come first: FillRunOptions passes on what the setup holds, with weights in pounds
// even for a kilogram user. The 10000 kg typed here reach the run as about 22046.23 lb.
TEST(TripSetup, FillsTheRunsOptions)
{
    CTripSetup setup(80000.0, Metric());
    TRIP_ENTRY entry = EntryOf(setup);
    entry.m_RoundTrip = true;
    entry.m_ExceedSpeedLimit = true;
    entry.m_Stops = "4";
    entry.m_ReturnWeight = "10000";
    CScopedRecordingSink sink;
    ASSERT_EQ(setup.Accept(entry), TRIP_FIELD_NONE);
    RUN_OPTIONS options;
    setup.FillRunOptions(options);
    EXPECT_NEAR(options.m_OutboundWeight, 80000.0, 1e-9);
    EXPECT_NEAR(options.m_ReturnWeight, 10000.0 / 0.45359237, 1e-9);
    EXPECT_TRUE(options.m_RoundTrip);
    EXPECT_TRUE(options.m_ExceedSpeedLimit);
    EXPECT_EQ(options.m_Stops, 4);
}

} // namespace TORVANE_UNITY_ID
} // namespace
