// Combined gear steps and shift schedules: the worked schedules of every kind,
// auxiliary boxes and their removed combinations, two-speed axles, automatics
// with converter and lockup steps, labels, and speed and r/min in a step.
#include "model/transmission/transmission_test_support.h"

#include "foundation/message_sink.h"
#include "model/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
namespace TORVANE_UNITY_ID {

// The full text reported when a user-entered schedule is dropped. The tests compare it character
// by character, so a change of wording has to be made here as well.
const std::string kScheduleEnded =
    "The configuration has changed. This will invalidate the user-entered shift "
    "schedule. The shift schedule has been set to standard.";

constexpr double kAxleRatio = 3.42; // the default axle's
// Tire revolutions per mile. Expected speeds are worked out with this value while the schedule
// takes its own from the context, so it has to agree with the default of ScriptedContext.
constexpr double kRevs = 500.0;

// mile/h at an engine r/min in a manual step of a total transmission ratio.
double SpeedAt(double rpm, double ratio)
{
    // Engine r/min over the total reduction gives wheel r/min, times 60 and over the revolutions
    // per mile gives mile/h. First gear of the ten-speed at 1800 r/min: 108000 / (14.8 * 3.42) /
    // 500, about 4.27 mile/h.
    return rpm * 60.0 / (ratio * kAxleRatio) / kRevs;
}

// Collects the labels in step order, so one comparison covers both the number of steps and their
// sequence. With one axle speed the labels carry no axle suffix.
std::vector<std::string> Labels(const CTransmission& transmission, Direction direction,
                                std::int16_t axleSpeeds = 1)
{
    std::vector<std::string> labels;
    for (std::uint8_t i = 0; i < transmission.GetStepCount(direction); ++i)
        labels.push_back(transmission.GetGearLabel(direction, i, axleSpeeds));
    return labels;
}

// Ratios in falling order, so that without an auxiliary box the sorted steps coincide with the
// gears and a step index can be used as a gear index. The array behind the list lives as long as
// this constant.
const std::initializer_list<double> kTenSpeed = {14.8, 10.95, 8.09, 5.97, 4.46, 3.32, 2.45, 1.81, 1.35, 1.0};

TEST(GearSteps, StandardScheduleOfATenSpeed)
{
    CScopedRecordingSink sink;
    ScriptedContext context;
    CTransmission transmission = ManualWithRatios(kTenSpeed, {13.8, 3.8});
    transmission.SetShiftSchedule(SHIFT_STANDARD);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    EXPECT_TRUE(sink.Messages().empty());

    const std::vector<double> ratios(kTenSpeed);
    ASSERT_EQ(transmission.GetStepCount(Direction::Forward), 10);
    for (std::uint8_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        EXPECT_EQ(transmission.GetGearRatio(Direction::Forward, i), ratios[i]);
        EXPECT_EQ(transmission.GetTransGearIndex(Direction::Forward, i), i);
        // A marker stands in for the auxiliary index when there is no auxiliary box, so a step can
        // be told from one through auxiliary ratio 0.
        EXPECT_EQ(transmission.GetAuxIndex(Direction::Forward, i), NO_STEP_INDEX);
        EXPECT_EQ(transmission.GetGearFlags(Direction::Forward, i), 0);
        EXPECT_EQ(transmission.GetShiftTime(Direction::Forward, i), 1.2);
        // The efficiency of a step is the product of its parts, here 0.98 for the transmission and
        // the axle's own.
        EXPECT_DOUBLE_EQ(transmission.GetGearEfficiency(Direction::Forward, i),
                         0.98 * context.axles.GetEfficiency(0));
        EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, i), 1800.0);
        EXPECT_NEAR(transmission.GetUpshiftSpeed(Direction::Forward, i), SpeedAt(1800.0, ratios[i]), 1e-9);
        // The lowest step has nothing to shift down to, which is expressed as 0 for both r/min and
        // speed. For second gear the downshift is 1800 * 10.95 / 14.8, about 1332 r/min.
        if (i == 0) {
            EXPECT_EQ(transmission.GetDownshiftRpm(Direction::Forward, i), 0.0);
            EXPECT_EQ(transmission.GetDownshiftSpeed(Direction::Forward, i), 0.0);
        } else {
            // The r/min in this gear at the speed where the gear below reached 1800.
            EXPECT_NEAR(transmission.GetDownshiftRpm(Direction::Forward, i),
                        1800.0 * ratios[i] / ratios[i - 1], 1e-9);
            EXPECT_NEAR(transmission.GetDownshiftSpeed(Direction::Forward, i),
                        transmission.GetUpshiftSpeed(Direction::Forward, i - 1), 1e-9);
        }
    }
    ASSERT_EQ(transmission.GetStepCount(Direction::Reverse), 2);
    EXPECT_EQ(transmission.GetGearRatio(Direction::Reverse, 0), 13.8);
    EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Reverse, 1), 1800.0);
    // Reverse steps follow the same rule among themselves: 1800 * 3.8 / 13.8 is about 496 r/min.
    EXPECT_NEAR(transmission.GetDownshiftRpm(Direction::Reverse, 1), 1800.0 * 3.8 / 13.8, 1e-9);
    EXPECT_EQ(Labels(transmission, Direction::Forward),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Labels(transmission, Direction::Reverse), (std::vector<std::string>{"R1", "R2"}));
}

// The three progressive r/min apply to positions 0 to 4, 5 to 8 and 9 onwards. Thirteen gears fill
// all three groups, and the third value also shows the cap at the governed r/min.
TEST(GearSteps, ProgressiveScheduleByGearGroup)
{
    ScriptedContext context;
    CTransmission transmission =
        ManualWithRatios({16.0, 13.0, 11.0, 9.0, 7.5, 6.2, 5.1, 4.2, 3.4, 2.8, 2.2, 1.6, 1.0}, {12.0});
    transmission.SetShiftSchedule(SHIFT_PROGRESSIVE);
    transmission.SetProgressiveRpm({1500, 1600, 1900});
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    ASSERT_EQ(transmission.GetStepCount(Direction::Forward), 13);
    for (std::uint8_t i = 0; i < 13; ++i) {
        // 1900 is above the governed 1800.
        const double expected = i < 5 ? 1500.0 : i < 9 ? 1600.0 : 1800.0;
        EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, i), expected) << static_cast<int>(i);
    }
    EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Reverse, 0), 1800.0)
        << "reverse steps shift at the governed r/min";
}

TEST(GearSteps, ProgressiveGroupsGoByPositionBeforeSorting)
{
    ScriptedContext context;
    CTransmission transmission = ManualWithRatios({6.0, 4.5, 3.2, 2.1, 1.5, 1.0}, {5.0});
    transmission.SetShiftSchedule(SHIFT_PROGRESSIVE);
    // All three values are below the governed 1800, so none is capped and each group can be
    // recognised by its r/min.
    transmission.SetProgressiveRpm({1500, 1600, 1700});
    transmission.SetAuxRatioCount(2);
    transmission.SetAuxRatios({1.0, 0.8, 1.0, 1.0});
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    ASSERT_EQ(transmission.GetStepCount(Direction::Forward), 12);

    // A combination's position is its gear index plus 6 for the second auxiliary ratio. Gear 1
    // through ratio 2 is at position 6 and gets 1600, although its ratio of 6.0 * 0.8 = 4.8 puts
    // it second in the sorted steps, where a group taken by step index would give 1500.
    struct Case {
        std::uint8_t gear;
        std::uint8_t aux;
        double upshift;
    };
    // Positions 0-5 are the first pass, 6-11 the second.
    const Case cases[] = {{0, 0, 1500}, {4, 0, 1500}, {5, 0, 1600}, {0, 1, 1600},
                          {2, 1, 1600}, {3, 1, 1700}, {5, 1, 1700}};
    for (const Case& c : cases) {
        bool found = false;
        for (std::uint8_t i = 0; i < transmission.GetStepCount(Direction::Forward); ++i) {
            // Sorting has mixed the two passes, so the step is searched by the gear and auxiliary
            // index it carries and not by a computed index.
            if (transmission.GetTransGearIndex(Direction::Forward, i) != c.gear ||
                transmission.GetAuxIndex(Direction::Forward, i) != c.aux)
                continue;
            found = true;
            EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, i), c.upshift)
                << "gear " << c.gear + 1 << " aux " << c.aux + 1;
        }
        // Without this a combination absent from the steps would pass unnoticed, since the loop
        // would simply compare nothing.
        EXPECT_TRUE(found);
    }
}

TEST(GearSteps, FixedScheduleOfTheAutomatedFamily)
{
    ScriptedContext context;
    CTransmission transmission =
        ManualWithRatios({14.4, 11.3, 8.8, 6.8, 5.3, 4.1, 3.2, 2.5, 1.9, 1.5, 1.2, 1.0, 0.85, 0.78}, {13.0});
    // This schedule brings its own r/min. The upshift is 1400 throughout, although the engine is
    // governed at 1800 in the other schedules.
    transmission.SetShiftSchedule(SHIFT_VX9);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    ASSERT_EQ(transmission.GetStepCount(Direction::Forward), 14);
    for (std::uint8_t i = 0; i < 14; ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, i), 1400.0);
        // Positions 12 and 13 lie beyond the 12-entry table and take its last entry.
        const double downshift = i == 0 ? 0.0 : i < 10 ? 1050.0 : 975.0;
        // Derived from the speeds, the second step would shift down at 1400 * 11.3 / 14.4, about
        // 1099 r/min. The fixed schedule gives 1050 instead.
        EXPECT_EQ(transmission.GetDownshiftRpm(Direction::Forward, i), downshift)
            << "from the table, not from the speeds";
        // The dependency is reversed here: the downshift speed follows from the r/min in the
        // table, so it does not equal the upshift speed of the step below.
        if (i > 0) {
            EXPECT_NEAR(transmission.GetDownshiftSpeed(Direction::Forward, i),
                        SpeedAt(downshift, transmission.GetGearRatio(Direction::Forward, i)), 1e-9);
        }
    }
}

// A ten-speed built, then given a user-entered schedule the way the editor
// applies one.
CTransmission WithUserSchedule(const ScriptedContext& context)
{
    CTransmission transmission = ManualWithRatios(kTenSpeed, {13.8, 3.8});
    transmission.SetShiftSchedule(SHIFT_STANDARD);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    // The points are read from a copy and set on the original, so the edited values have to pass
    // through SetShiftPoints to take effect.
    CTransmission editorCopy = transmission;
    std::vector<double> upshift;
    std::vector<double> downshift;
    const std::uint8_t count = editorCopy.GetShiftPoints(Direction::Forward, upshift, downshift);
    for (std::size_t i = 0; i < count; ++i) {
        // Values that differ from step to step and from the standard 1800, so a mix-up of steps or
        // a silent return to the standard shows. Step 3, for example, gets 1530 up and 1115 down.
        upshift[i] = 1500.0 + 10.0 * static_cast<double>(i);
        downshift[i] = i == 0 ? 0.0 : 1100.0 + 5.0 * static_cast<double>(i);
    }
    transmission.SetShiftSchedule(SHIFT_USER);
    transmission.SetShiftPoints(Direction::Forward, count, upshift, downshift);
    // The points handed over are r/min alone. The speeds still belong to the standard schedule
    // until these two calls work them out again.
    transmission.CalcUpshiftSpeeds(context);
    transmission.CalcDownshiftSpeeds(context);
    return transmission;
}

TEST(GearSteps, UserScheduleSurvivesRefreshesAndEndsOnAComponentChange)
{
    CScopedRecordingSink sink;
    ScriptedContext context;
    const CTransmission edited = WithUserSchedule(context);
    ASSERT_EQ(edited.GetUpshiftRpm(Direction::Forward, 3), 1530.0);

    // A copy or a document read: the same components, other tires even.
    CTransmission copy = edited;
    ScriptedContext otherTires;
    // Other tires change the speeds but not the gear steps, so a refresh has to keep the schedule
    // and adapt the speeds alone. At 1530 r/min in step 3 this gives about 8.65 mile/h.
    otherTires.revsPerMile = 520.0;
    copy.BuildShiftSchedule(otherTires, ScheduleRebuild::Refresh);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(copy.GetShiftSchedule(), SHIFT_USER);
    for (std::uint8_t i = 0; i < 10; ++i) {
        // If the downshift were derived as in the standard schedule, step 1 would get 1500 * 10.95
        // / 14.8, about 1110 r/min, in place of the 1105 entered.
        EXPECT_EQ(copy.GetUpshiftRpm(Direction::Forward, i), edited.GetUpshiftRpm(Direction::Forward, i));
        EXPECT_EQ(copy.GetDownshiftRpm(Direction::Forward, i), edited.GetDownshiftRpm(Direction::Forward, i))
            << "not derived from the speeds";
        const double ratio = copy.GetGearRatio(Direction::Forward, i) * kAxleRatio;
        EXPECT_NEAR(copy.GetUpshiftSpeed(Direction::Forward, i),
                    copy.GetUpshiftRpm(Direction::Forward, i) * 60.0 / ratio / 520.0, 1e-9)
            << "speeds follow the tires";
    }

    // The transmission is the same as before; it is the reason passed to the rebuild that ends the
    // user schedule. The refresh above left no message, so the one counted here comes from this
    // call.
    CTransmission changed = edited;
    changed.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, kScheduleEnded);
    EXPECT_EQ(changed.GetShiftSchedule(), SHIFT_STANDARD);
    for (std::uint8_t i = 0; i < 10; ++i)
        EXPECT_EQ(changed.GetUpshiftRpm(Direction::Forward, i), 1800.0);
}

TEST(GearSteps, UserScheduleThatNoLongerFitsItsStepsEnds)
{
    // Each change makes the stored steps disagree with the gears, auxiliary box or axle they were
    // built from. A user schedule is tied to its steps one by one, so it cannot be carried over.
    struct Case {
        const char* what;
        std::function<void(CTransmission&, ScriptedContext&)> change;
    };
    const Case cases[] = {
        {"other ratios",
         [](CTransmission& t, ScriptedContext&) {
             EditGear(t, Direction::Forward, 4, [&](TRANS_GEAR& g) { g.Ratio = 4.5; });
         }},
        {"fewer gears", [](CTransmission& t, ScriptedContext&) { t.SetForwardGearCount(8); }},
        {"an auxiliary box", [](CTransmission& t, ScriptedContext&) { t.SetAuxRatioCount(2); }},
        {"a two-speed axle", [](CTransmission&, ScriptedContext& c) { c.axles.SetSpeedCount(2); }},
        {"no steps",
         [](CTransmission& t, ScriptedContext&) {
             // Here the gears stay and the steps are emptied, the opposite of the cases above. No
             // shift points are left to keep.
             EditSteps(t, Direction::Forward, [&](std::vector<GEAR_ENTRY>& steps) { steps.clear(); });
         }},
    };
    for (const Case& c : cases) {
        CScopedRecordingSink sink;
        ScriptedContext context;
        CTransmission transmission = WithUserSchedule(context);
        c.change(transmission, context);
        // Refresh is the reason that would normally keep a user schedule, so the mismatch of the
        // steps is what ends it here.
        transmission.BuildShiftSchedule(context, ScheduleRebuild::Refresh);
        ASSERT_EQ(sink.Messages().size(), 1u) << c.what;
        EXPECT_EQ(sink.Messages()[0].text, kScheduleEnded) << c.what;
        EXPECT_EQ(transmission.GetShiftSchedule(), SHIFT_STANDARD) << c.what;
        // The steps have to be rebuilt and given standard points in the same call, not just
        // relabelled as standard.
        EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, 0), 1800.0) << c.what;
    }
}

TEST(GearSteps, ShiftPointsAreSetOnlyWhereBothCountsReach)
{
    ScriptedContext context;
    CTransmission transmission = ManualWithRatios({4.0, 2.0, 1.0}, {4.0});
    transmission.SetShiftSchedule(SHIFT_STANDARD);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);

    const std::vector<double> two = {1111.0, 1222.0};
    // A count of 3 with vectors of two values: steps 0 and 1 are written and step 2 keeps its
    // 1800, so the vectors are not read past their end.
    transmission.SetShiftPoints(Direction::Forward, 3, two, two);
    EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, 1), 1222.0);
    EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, 2), 1800.0) << "no value for it";

    const std::vector<double> five = {1.0, 2.0, 3.0, 4.0, 5.0};
    // A count of 5 on three steps: the first three values are taken and the rest ignored.
    transmission.SetShiftPoints(Direction::Forward, 5, five, five);
    EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, 2), 3.0);
    // With a count of 1 the second value, 1222, is not used and step 1 keeps the 2.0 from the call
    // before.
    transmission.SetShiftPoints(Direction::Forward, 1, two, two);
    EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, 1), 2.0) << "the count given limits it too";

    std::vector<double> upshift;
    std::vector<double> downshift;
    // The vectors go in empty and come back with one entry per step; the return value is that
    // number of steps.
    EXPECT_EQ(transmission.GetShiftPoints(Direction::Reverse, upshift, downshift), 1);
    EXPECT_EQ(upshift, std::vector<double>{1800.0});
}

TEST(GearSteps, AuxiliaryBoxCombinationsAndRemovedGears)
{
    ScriptedContext context;
    CTransmission transmission = ManualWithRatios(kTenSpeed, {13.8, 3.8});
    transmission.SetShiftSchedule(SHIFT_STANDARD);
    transmission.SetAuxRatioCount(2);
    transmission.SetAuxRatios({1.0, 1.23, 1.0, 1.0});
    transmission.SetAuxEfficiency(0.96);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);

    // Ten gears times two auxiliary ratios. The steps are sorted by the combined ratio, so the two
    // passes interleave: 14.8 * 1.23 = 18.204, then 14.8, then 10.95 * 1.23, about 13.47.
    ASSERT_EQ(transmission.GetStepCount(Direction::Forward), 20);
    for (std::uint8_t i = 1; i < 20; ++i)
        EXPECT_GE(transmission.GetGearRatio(Direction::Forward, i - 1),
                  transmission.GetGearRatio(Direction::Forward, i))
            << static_cast<int>(i);
    EXPECT_EQ(transmission.GetAuxIndex(Direction::Forward, 0), 1)
        << "first gear through the 1.23 ratio is the lowest";
    EXPECT_DOUBLE_EQ(transmission.GetGearRatio(Direction::Forward, 0), 14.8 * 1.23);
    EXPECT_DOUBLE_EQ(transmission.GetGearEfficiency(Direction::Forward, 0),
                     context.axles.GetEfficiency(0) * 0.98 * 0.96);
    EXPECT_EQ(transmission.GetTransRatio(Direction::Forward, 0), 14.8)
        << "the gear without the auxiliary ratio";
    EXPECT_EQ(transmission.GetGearLabel(Direction::Forward, 0, 1), "1,2");
    EXPECT_EQ(transmission.GetGearLabel(Direction::Forward, 1, 1), "1,1");
    EXPECT_EQ(transmission.GetStepCount(Direction::Reverse), 4) << "two reverse gears times two ratios";

    // The mask has one entry per gear and in it one bit per auxiliary ratio, both counted from 0.
    // Entry 2 with bit 1 set therefore removes a single combination.
    EditRemovedGearMask(transmission, [](RemovedGearMask& removed) {
        removed[2] = 0x02;
    }); // gear 3 through auxiliary ratio 2
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    ASSERT_EQ(transmission.GetStepCount(Direction::Forward), 19);
    for (std::uint8_t i = 0; i < 19; ++i)
        EXPECT_NE(transmission.GetGearLabel(Direction::Forward, i, 1), "3,2");
    EXPECT_EQ(transmission.GetStepCount(Direction::Reverse), 4) << "reverse steps are not filtered";
    // The removed ratio was 8.09 * 1.23, about 9.95, between 10.95 and 8.09. These two are now
    // neighbours, so the downshift from 8.09 is reckoned against 10.95: 1800 * 8.09 / 10.95, about
    // 1330 r/min.
    for (std::uint8_t i = 1; i < 19; ++i)
        EXPECT_NEAR(transmission.GetDownshiftRpm(Direction::Forward, i),
                    1800.0 * transmission.GetGearRatio(Direction::Forward, i) /
                        transmission.GetGearRatio(Direction::Forward, i - 1),
                    1e-9)
            << "shift points follow the remaining steps";
}

TEST(GearSteps, TwoSpeedAxle)
{
    ScriptedContext context;
    context.axles.SetDriveType(1);
    context.axles.SetSpeedCount(2);
    // Index 0 is the low axle speed with the larger reduction and index 1 the high one, which is
    // what the suffixes L and H further down stand for.
    context.axles.SetRatio(0, 4.11);
    context.axles.SetRatio(1, 2.64);
    CTransmission transmission = ManualWithRatios(kTenSpeed, {13.8, 3.8});
    transmission.SetShiftSchedule(SHIFT_STANDARD);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);

    ASSERT_EQ(transmission.GetStepCount(Direction::Forward), 20);
    ASSERT_EQ(transmission.GetStepCount(Direction::Reverse), 4);
    // Steps are ordered by the transmission ratio, each gear's two axle speeds
    // together, the low speed first.
    for (std::uint8_t gear = 0; gear < 10; ++gear) {
        // The total reduction does not decide the order. First gear in high has 14.8 * 2.64, about
        // 39.1, and still precedes second gear in low with 10.95 * 4.11, about 45.0.
        const auto low = static_cast<std::uint8_t>(2 * gear);
        const auto high = static_cast<std::uint8_t>(low + 1);
        EXPECT_EQ(transmission.GetTransGearIndex(Direction::Forward, low), gear);
        EXPECT_EQ(transmission.GetAxleIndex(Direction::Forward, low), 0);
        EXPECT_EQ(transmission.GetAxleIndex(Direction::Forward, high), 1);
        EXPECT_EQ(transmission.GetAuxIndex(Direction::Forward, low), NO_STEP_INDEX);
        EXPECT_DOUBLE_EQ(transmission.GetGearEfficiency(Direction::Forward, high),
                         context.axles.GetEfficiency(1) * 0.98);
        EXPECT_DOUBLE_EQ(GetTotalReduction(transmission, context.axles, Direction::Forward, high),
                         transmission.GetGearRatio(Direction::Forward, high) * 2.64)
            << "each step with its own axle speed";
        EXPECT_NEAR(transmission.GetUpshiftSpeed(Direction::Forward, high),
                    1800.0 * 60.0 / (transmission.GetGearRatio(Direction::Forward, high) * 2.64) / kRevs,
                    1e-9);
    }
    // With two steps per gear, steps 4 and 5 are the low and high axle speeds of the third gear.
    EXPECT_EQ(transmission.GetGearLabel(Direction::Forward, 4, 2), "3,L");
    EXPECT_EQ(transmission.GetGearLabel(Direction::Forward, 5, 2), "3,H");
    EXPECT_EQ(transmission.GetGearLabel(Direction::Reverse, 1, 2), "R1,H");
}

TEST(GearSteps, AxleSpeedCountBeyondTwoRunsAsTwo)
{
    ScriptedContext context;
    // 127 axle speeds would ask for 1270 forward steps, far more than an 8-bit step index can
    // address. The count is limited to 2, which gives 10 * 2 forward and 1 * 2 reverse steps.
    context.axles.SetSpeedCount(0x7F); // a damaged document's axles
    CTransmission transmission = ManualWithRatios(kTenSpeed, {13.8});
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    EXPECT_EQ(transmission.GetStepCount(Direction::Forward), 20);
    EXPECT_EQ(transmission.GetStepCount(Direction::Reverse), 2);
}

TEST(GearSteps, AutomaticConverterAndLockupSteps)
{
    // Whether 2C is kept depends on the speed reached in 1L. At 1800 r/min that is about 18.1
    // mile/h with ratio 3.5 and about 12.6 with 5.0, and a converter step that would end below it
    // has no range left.
    struct Case {
        const char* what;
        double first, second;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // 1L ends at 1800 r/min (ratio 3.5) faster than 2C would lock up.
        {"second converter step dropped", 3.5, 2.0, {"1C", "1L", "2L", "3L", "4L", "5L", "6L"}},
        {"second converter step kept", 5.0, 1.2, {"1C", "1L", "2C", "2L", "3L", "4L", "5L", "6L"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedContext context;
        context.governedRpm = 1800;
        CTransmission transmission = MatchedAutomatic(c.first, c.second);
        // Calculated before the build as the reference value. The steps are later compared with it
        // exactly, so the schedule has to arrive at the same r/min by the same calculation.
        const double lockup = transmission.CalcLockupShiftRpm(context);
        transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
        EXPECT_EQ(Labels(transmission, Direction::Forward), c.labels);
        EXPECT_EQ(Labels(transmission, Direction::Reverse), (std::vector<std::string>{"R1C", "R1L"}));
        for (std::uint8_t i = 0; i < transmission.GetStepCount(Direction::Forward); ++i) {
            // Tests the converter bit and not the whole value, because a converter step may also
            // carry the marked bit.
            const bool converter = transmission.GetGearFlags(Direction::Forward, i) & GEAR_CONVERTER;
            EXPECT_EQ(transmission.GetUpshiftRpm(Direction::Forward, i), converter ? lockup : 1800.0)
                << static_cast<int>(i);
        }
        // First gear has both modes, so it yields two steps of equal ratio, and the converter step
        // has to come first since a vehicle starts off in it.
        EXPECT_EQ(transmission.GetGearFlags(Direction::Forward, 0), GEAR_CONVERTER);
        EXPECT_EQ(transmission.GetGearFlags(Direction::Forward, 1), GEAR_LOCKUP);
        // The converter step's upshift speed is the turbine's at the lockup r/min.
        EXPECT_NEAR(transmission.GetUpshiftSpeed(Direction::Forward, 0),
                    SpeedAt(transmission.GetTurbineRpmAtEngineRpm(lockup), c.first), 1e-9);
    }
}

// The pass number k counts modes across all gears: a gear with both modes takes two passes,
// converter first, and a gear with one mode takes one. The five gears here make 2 + 1 + 1 + 2 + 1
// = 7 passes, so k = 7 is refused.
TEST(GearSteps, AutomaticGearModesPerPass)
{
    // Types 1 to 5 as their flags: both modes, converter, lockup, both marked, converter marked.
    const TRANS_GEAR gears[] = {
        {3.0, 1, 0, 5, 0}, {2.0, 1, 0, 1, 0}, {1.5, 1, 0, 4, 0}, {1.2, 1, 0, 7, 0}, {1.0, 1, 0, 3, 0}};
    struct Case {
        int k;
        std::uint8_t gear;
        std::uint8_t flags;
    };
    // The marked bit, 2, stays with the converter pass. Gear 3 with flags 7 is split into 3 for
    // the converter and a plain 4 for lockup.
    const Case cases[] = {{0, 0, 1}, {1, 0, 4}, {2, 1, 1}, {3, 2, 4}, {4, 3, 3}, {5, 3, 4}, {6, 4, 3}};
    for (const Case& c : cases) {
        // 99 is neither a gear nor a flag value expected here, so a call that returns true without
        // filling its outputs fails.
        std::uint8_t gear = 99;
        std::uint8_t flags = 99;
        ASSERT_TRUE(CTransmission::MapAutomaticGear(c.k, gears, gear, flags)) << c.k;
        EXPECT_EQ(gear, c.gear) << c.k;
        EXPECT_EQ(flags, c.flags) << c.k;
    }
    std::uint8_t gear = 0;
    std::uint8_t flags = 0;
    EXPECT_FALSE(CTransmission::MapAutomaticGear(7, gears, gear, flags));
}

TEST(GearSteps, OrderOfSteps)
{
    GEAR_ENTRY converter;
    converter.Ratio = 2.0;
    // The marked bit is set on the converter entry to show that it does not disturb the order
    // against the unmarked lockup entry.
    converter.Flags = GEAR_CONVERTER | GEAR_MARKED;
    GEAR_ENTRY lockup = converter;
    lockup.Flags = GEAR_LOCKUP;
    GEAR_ENTRY lower = converter;
    lower.Ratio = 1.5;
    GEAR_ENTRY broken = converter;
    // Comparisons with a NaN are false both ways, which would make it look equal to all ratios and
    // leave a sort without a consistent order. It therefore needs a fixed place at the end.
    broken.Ratio = std::numeric_limits<double>::quiet_NaN();

    // A negative result puts the first argument earlier. The larger ratio leads, and between equal
    // ratios the converter step precedes lockup.
    EXPECT_LT(CompareGearEntries(converter, lockup), 0);
    EXPECT_GT(CompareGearEntries(lockup, converter), 0);
    EXPECT_EQ(CompareGearEntries(converter, converter), 0);
    EXPECT_LT(CompareGearEntries(converter, lower), 0);
    EXPECT_GT(CompareGearEntries(lower, lockup), 0);
    EXPECT_GT(CompareGearEntries(broken, lower), 0) << "a ratio that is no number sorts last";
    EXPECT_LT(CompareGearEntries(lower, broken), 0);
}

TEST(GearSteps, LabelsOfEveryKindOfStep)
{
    ScriptedContext context;
    CTransmission manual = ManualWithRatios({4.0, 2.0, 1.0}, {4.0});
    manual.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    CTransmission automatic = MatchedAutomatic(5.0, 1.2);
    automatic.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);

    // The number of axle speeds is an argument of the label and need not match the schedule built:
    // the manual has steps for one speed, yet asking with 2 adds the suffix. Converter and lockup
    // labels show their mode and no axle suffix, even with 2.
    struct Case {
        const CTransmission* transmission;
        Direction direction;
        std::uint8_t step;
        std::int16_t axleSpeeds;
        const char* label;
    };
    constexpr Direction kForward = Direction::Forward;
    constexpr Direction kReverse = Direction::Reverse;
    const Case cases[] = {
        {&manual, kForward, 2, 1, "3"},     {&manual, kReverse, 0, 1, "R1"},
        {&manual, kForward, 2, 0, "3"},     {&manual, kForward, 2, 2, "3,L"},
        {&automatic, kForward, 0, 1, "1C"}, {&automatic, kForward, 1, 1, "1L"},
        {&automatic, kForward, 2, 2, "2C"}, {&automatic, kReverse, 1, 1, "R1L"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.transmission->GetGearLabel(c.direction, c.step, c.axleSpeeds), c.label)
            << static_cast<int>(c.direction) << " " << static_cast<int>(c.step);
}

TEST(GearSteps, GearRatioBeyondItsList)
{
    ScriptedContext context;
    CTransmission transmission = ManualWithRatios({4.0, 2.0, 1.0}, {4.0, 3.0});
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    EXPECT_EQ(transmission.GetGearRatio(Direction::Reverse, 1), 3.0);
    // Index 2 is the first one past the two reverse steps. Out-of-range steps read as ratio 0, and
    // the total reduction, a product with that ratio, becomes 0 as well.
    EXPECT_EQ(transmission.GetGearRatio(Direction::Reverse, 2), 0.0);
    EXPECT_EQ(transmission.GetGearRatio(Direction::Forward, 3), 0.0);
    EXPECT_EQ(GetTotalReduction(transmission, context.axles, Direction::Forward, 3), 0.0);
}

TEST(GearSteps, SpeedFromRpmGuardsItsDivisors)
{
    // A ratio too close to 0 is replaced by 1, which gives 108000 / 500 = 216 mile/h, and zero
    // revolutions by 500, which with ratio 10 gives 21.6. The two guards act independently and
    // report one message apiece.
    struct Case {
        const char* what;
        double ratio;
        double revs;
        double speed;
        std::size_t messages;
    };
    const Case cases[] = {
        {"plain", 10.0, 500.0, 1800.0 * 60.0 / 10.0 / 500.0, 0},
        {"ratio 0 divides by 1", 0.0, 500.0, 1800.0 * 60.0 / 500.0, 1},
        {"ratio within epsilon", 1e-17, 500.0, 1800.0 * 60.0 / 500.0, 1},
        {"no revolutions: 500", 10.0, 0.0, 1800.0 * 60.0 / 10.0 / 500.0, 1},
        {"both", -0.0, 0.0, 1800.0 * 60.0 / 500.0, 2},
    };
    for (const Case& c : cases) {
        CScopedRecordingSink sink;
        EXPECT_DOUBLE_EQ(RpmToSpeed(1800.0, c.ratio, c.revs), c.speed) << c.what;
        ASSERT_EQ(sink.Messages().size(), c.messages) << c.what;
        for (const auto& message : sink.Messages())
            EXPECT_NE(message.text.find("(Error Code = 0000000C)"), std::string::npos) << message.text;
    }
    // The inverse: 60 mile/h is one mile a minute, so 500 wheel revolutions, times ratio 10.
    EXPECT_DOUBLE_EQ(SpeedToRpm(60.0, 10.0, 500.0), 5000.0);
}

TEST(GearSteps, EngineAndShaftRpmInAStep)
{
    ScriptedContext context;
    CTransmission transmission = MatchedAutomatic(5.0, 1.2);
    transmission.SetInputRatio(1.25);
    SetMatchedConverter(transmission);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    const CAxles& axles = context.axles;
    ASSERT_EQ(transmission.GetGearFlags(Direction::Forward, 0), GEAR_CONVERTER);
    ASSERT_EQ(transmission.GetGearFlags(Direction::Forward, 1), GEAR_LOCKUP);

    const double speed = 8.0; // within the converter table
    // 8 mile/h with ratio 5.0, axle 3.42 and 500 revolutions per mile is 1140 r/min at the
    // transmission shaft. In the converter step this is the turbine r/min, and in lockup it makes
    // 1140 * 1.25 = 1425 at the engine.
    const double shaft = speed / 60.0 * 5.0 * kAxleRatio * kRevs;
    EXPECT_DOUBLE_EQ(transmission.GetShaftRpmAtSpeed(axles, speed, Direction::Forward, 0, kRevs), shaft);
    EXPECT_DOUBLE_EQ(transmission.GetSpeedAtShaftRpm(axles, shaft, Direction::Forward, 0, kRevs), speed);
    // Locked up: through the input ratio.
    EXPECT_DOUBLE_EQ(transmission.GetEngineRpmAtSpeed(axles, speed, Direction::Forward, 1, kRevs),
                     shaft * 1.25);
    EXPECT_DOUBLE_EQ(transmission.GetSpeedAtEngineRpm(axles, shaft * 1.25, Direction::Forward, 1, kRevs),
                     speed);
    // Through the converter: the engine r/min its match pairs with the turbine's.
    const double engine = transmission.GetEngineRpmAtSpeed(axles, speed, Direction::Forward, 0, kRevs);
    EXPECT_DOUBLE_EQ(engine, transmission.GetEngineRpmAtTurbineRpm(shaft));
    // Going back from the engine r/min looks the pair up in the other direction of the same table,
    // so it returns to the speed it started from, here within a small tolerance.
    EXPECT_NEAR(transmission.GetSpeedAtEngineRpm(axles, engine, Direction::Forward, 0, kRevs), speed, 1e-9);
}

} // namespace TORVANE_UNITY_ID
} // namespace
