// The configuration object: construction, copy, statuses and their observer,
// the regeneration getters and the notes switch.
#include "model/config/config_test_support.h"

#include "model/config_status_observer.h"

#include <utility>

namespace {
namespace TORVANE_UNITY_ID {

// Keeps every notification as a component and status pair in order of arrival, so a test can
// compare the whole sequence at once and notice a missing, extra or reordered call.
class RecordingObserver : public CConfigStatusObserver {
public:
    void SetComponentMark(int component, std::int32_t status) override
    {
        marks.emplace_back(component, status);
    }
    std::vector<std::pair<int, std::int32_t>> marks;
};

// Turns the advisory-notes switch off for a scope.
class NotesSwitchedOff {
public:
    // The switch lives outside this object and the destructor turns it on without looking at its
    // earlier state. Two such scopes must therefore not be nested: the end of the inner one would
    // bring the notes back for the rest of the outer one.
    NotesSwitchedOff() { EnableConfigWarnings(false); }
    ~NotesSwitchedOff() { EnableConfigWarnings(true); }
};

TEST(Config, NewConfigurationHasDefaultComponentsAndNoStatus)
{
    const CConfig config;
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        EXPECT_EQ(config.GetStatus(component), STATUS_NOT_SET) << component;
    EXPECT_FALSE(config.IsComplete());
    // A new regeneration block asks for simulation but says that no data has been loaded, so the
    // two flags start out different.
    EXPECT_EQ(config.GetRegenSettings().m_SimulateRegen, 1);
    EXPECT_EQ(config.GetRegenSettings().m_RegenDataLoaded, 0);
    EXPECT_EQ(config.GetDriveline().m_MDT, 0.0);
    EXPECT_TRUE(config.GetDriveline().m_Manufacturer.empty());
    // Compared with a fresh CApplication and not with a number, so a changed default weight does
    // not break this test.
    EXPECT_EQ(config.GetApplication().m_GrossWeight, CApplication().m_GrossWeight);
    // With the notes switch on, the notes object exists from construction and is merely empty. A
    // null pointer is what the switched-off case gives.
    EXPECT_NE(config.GetAdvisoryNotes(), nullptr);
    EXPECT_EQ(config.GetAdvisoryNoteCount(), 0);
}

TEST(Config, StatusChangesReachTheObserverButNotFromCopiesOrResets)
{
    // Declared before the configuration, which is given its address, so that it is destroyed after
    // it.
    RecordingObserver observer;
    CConfig config;
    config.SetStatusObserver(&observer);
    config.SetStatus(COMPONENT_TIRES, STATUS_SET);
    config.SetStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
    // The statuses are written as plain numbers here, which also pins STATUS_SET to 1 and
    // STATUS_FLAGGED to 2.
    const std::vector<std::pair<int, std::int32_t>> expected = {{COMPONENT_TIRES, 1}, {COMPONENT_ENGINE, 2}};
    EXPECT_EQ(observer.marks, expected);

    CConfig copy(config);
    copy.SetStatus(COMPONENT_AXLES, STATUS_SET);
    EXPECT_EQ(observer.marks, expected) << "a copy has no observer";

    config.ResetStatus();
    EXPECT_EQ(observer.marks, expected) << "a reset writes the statuses directly";
    // A reset is not the same as the state after construction: it leaves the accessories at 1 and
    // the rest at 0, whereas a new configuration has no status set at all.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        EXPECT_EQ(config.GetStatus(component), component == COMPONENT_ACCESSORIES ? 1 : 0) << component;
}

TEST(Config, CompleteOnlyWithEveryStatusSet)
{
    CConfig config;
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        config.SetStatus(component, STATUS_SET);
    EXPECT_TRUE(config.IsComplete());
    // Complete means that each status equals STATUS_SET, not just that it is non-zero: 2 and 7
    // both fail. Changing the driveline alone is enough, because the other components stay set
    // from the loop above.
    for (const std::int32_t other : {STATUS_NOT_SET, STATUS_FLAGGED, 7}) {
        config.SetStatus(COMPONENT_DRIVELINE, other);
        EXPECT_FALSE(config.IsComplete()) << other;
    }
}

// A copy is a value of its own: nothing written to it reaches the source,
// and it carries the source's statuses, components and regeneration block.
TEST(Config, CopySharesNothingWritable)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    // Every field of the regeneration block away from its default, each to a
    // value of its own.
    CRegenSettings& regen = source->GetRegenSettings();
    regen.m_TriggerHours = 40;
    regen.m_TriggerMiles = 41;
    regen.m_TriggerKg = 42;
    regen.m_EditTriggerHours = 43;
    regen.m_EditTriggerMiles = 44;
    regen.m_EditTriggerKg = 45;
    regen.m_TriggersEdited = 2;
    regen.m_EditHwyRatio = {1.5, 2.5, 3.5};
    regen.m_EditUrbanRatio = {4.5, 5.5, 6.5};
    regen.m_HwyRatio = {7.5, 8.5, 9.5};
    regen.m_UrbanRatio = {10.5, 11.5, 12.5};
    regen.m_HwyRatioEdited = 1;
    regen.m_UrbanRatioEdited = 3;
    regen.m_RegenDataLoaded = 1;
    regen.m_SimulateRegen = 0;
    regen.m_EditHwyRegen = {13, 0.25};
    regen.m_EditUrbanRegen = {14, 0.75};
    regen.m_HwyRegen = {15, 1.25};
    regen.m_UrbanRegen = {20, 0.5};
    regen.m_HwyRegenEdited = 4;
    regen.m_UrbanRegenEdited = 5;
    // Guards the comparison below: if the block still equalled its defaults, a copy that left it
    // out would pass as well.
    ASSERT_FALSE(regen == CRegenSettings()) << "the block is away from its defaults";

    CConfig copy(*source);
    EXPECT_TRUE(copy.IsComplete());
    EXPECT_TRUE(copy.GetRegenSettings() == source->GetRegenSettings())
        << "the whole regeneration block is copied";
    // The highway ratio flag is 1, so the getter takes the edited 1.5 and not the 7.5 of the
    // loaded ratios.
    EXPECT_EQ(copy.GetRegenSettings().GetTimeAccumulatorRatio(DUTY_HIGHWAY), 1.5);
    // The flag holds 5, and any non-zero value selects the edited pair: 14 minutes become 840
    // seconds, where the loaded 20 minutes would give 1200.
    EXPECT_EQ(copy.GetRegenSettings().GetRegenDuration(DUTY_URBAN), 14 * 60) << "the edited minutes";
    EXPECT_EQ(copy.GetTransmission().GetStepCount(Direction::Forward),
              source->GetTransmission().GetStepCount(Direction::Forward));
    EXPECT_EQ(copy.GetPhysics().GetEnginePower(1500, false),
              source->GetPhysics().GetEnginePower(1500, false));

    // From here one value in each of several components is changed through the copy. If a
    // component were shared, the source would show the same change in the checks that follow.
    EditRating(copy.GetEngine(), [&](CEngineRating& r) { r.Curve.m_Y[3] += 100; });
    EditStep(copy.GetTransmission(), Direction::Forward, 2, [&](GEAR_ENTRY& s) { s.UpshiftRpm = 1; });
    copy.GetTires().SetModelName("changed");
    copy.GetDriveline().m_Model = "changed";
    copy.GetRegenSettings().m_EditHwyRatio[0] = 9;
    copy.SetStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
    EXPECT_NE(source->GetEngine().GetRating().Curve.m_Y[3], copy.GetEngine().GetRating().Curve.m_Y[3]);
    EXPECT_NE(source->GetTransmission().GetUpshiftRpm(Direction::Forward, 2), 1.0);
    EXPECT_NE(source->GetTires().GetModel().m_ModelName, "changed");
    EXPECT_EQ(source->GetDriveline().m_Model, "C-1810");
    EXPECT_EQ(source->GetRegenSettings().m_EditHwyRatio[0], 1.5);
    EXPECT_EQ(source->GetStatus(COMPONENT_ENGINE), STATUS_SET);

    // The copy's calculations read the copy's components, not the source's,
    // and outlive the source.
    copy.GetApplication().m_SurfaceRollFactor = source->GetApplication().m_SurfaceRollFactor * 2;
    EXPECT_NE(copy.GetPhysics().GetRollingForce(60.0), source->GetPhysics().GetRollingForce(60.0));
    // Taken while the source still exists. After it is destroyed the same calls must give exactly
    // these numbers, which they could not be relied on to do if the copy's physics still pointed
    // into the source.
    const double copysPower = copy.GetPhysics().GetEnginePower(1500, false);
    const double copysRolling = copy.GetPhysics().GetRollingForce(60.0);
    source.reset();
    EXPECT_EQ(copy.GetPhysics().GetEnginePower(1500, false), copysPower);
    EXPECT_EQ(copy.GetPhysics().GetRollingForce(60.0), copysRolling);
}

TEST(Config, CopyComputesItsOwnNotesAndChecksEngineAndTransmission)
{
    ConfigTables tables;
    auto source = AutomaticConfig(tables);
    EXPECT_EQ(source->GetAdvisoryNoteCount(), 0) << "not computed yet";
    // Copying computes the notes for the new object only; the source's count is read again
    // afterwards to show that it stays at 0.
    const CConfig copy(*source);
    EXPECT_GT(copy.GetAdvisoryNoteCount(), 0) << "computed for the copy";
    EXPECT_EQ(source->GetAdvisoryNoteCount(), 0);

    EditSteps(source->GetTransmission(), Direction::Forward,
              [&](std::vector<GEAR_ENTRY>& steps) { steps.clear(); });
    EditConverter(source->GetTransmission(), [&](CTorqueConverter& k) { k.m_EngineRpm.fill(0.0); });
    // The copy constructor computes the notes first and then checks engine against transmission,
    // which builds the steps and matches the converter. That order explains why this copy ends up
    // with steps but no notes, while the source keeps its empty step list.
    const CConfig rebuilt(*source);
    EXPECT_GT(rebuilt.GetTransmission().GetStepCount(Direction::Forward), 0) << "the steps are built again";
    EXPECT_GT(rebuilt.GetPhysics().GetConverterStallRpm(), 1000.0) << "and the converter matched";
    EXPECT_EQ(rebuilt.GetAdvisoryNoteCount(), 0) << "the notes came first, without steps";
    EXPECT_EQ(source->GetTransmission().GetStepCount(Direction::Forward), 0);

    // A user-entered schedule survives the copy's rebuild.
    auto manual = ManualConfig(tables);
    // The user schedule is what protects the edited 1555 r/min: the check run by the copy must
    // leave steps under this schedule alone.
    manual->GetTransmission().SetShiftSchedule(SHIFT_USER);
    EditStep(manual->GetTransmission(), Direction::Forward, 3, [&](GEAR_ENTRY& s) { s.UpshiftRpm = 1555; });
    // Installed before the copy is made, so that a message raised inside the copy constructor
    // would be recorded.
    CScopedRecordingSink sink;
    const CConfig manualCopy(*manual);
    EXPECT_EQ(manualCopy.GetTransmission().GetShiftSchedule(), SHIFT_USER);
    EXPECT_EQ(manualCopy.GetTransmission().GetUpshiftRpm(Direction::Forward, 3), 1555);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(Config, NotesSwitchedOffLeaveNewConfigurationsAndCopiesWithoutNotes)
{
    ConfigTables tables;
    auto withNotes = AutomaticConfig(tables);
    // Fills in notes while the switch is still on, so that the copy made below starts from a
    // source that has some to carry over.
    withNotes->UpdateAdvisoryNotes(0, 1, false);
    ASSERT_GT(withNotes->GetAdvisoryNoteCount(), 0);

    NotesSwitchedOff off;
    EXPECT_FALSE(IsConfigWarningsEnabled());
    CConfig fresh;
    CConfig copy(*withNotes);
    // Without a notes object, an update does nothing, the count is 0 and the texts come back
    // empty, so callers need no null check of their own before these calls.
    for (CConfig* config : {&fresh, &copy}) {
        EXPECT_EQ(config->GetAdvisoryNotes(), nullptr);
        config->UpdateAdvisoryNotes(0, 0, true);
        EXPECT_EQ(config->GetAdvisoryNoteCount(), 0);
        EXPECT_EQ(config->GetAdvisoryNote(0), "");
        EXPECT_EQ(config->GetAdvisoryHint(0), "");
    }
}

TEST(Config, RegenerationGetters)
{
    CConfig config;
    config.GetRegenSettings().m_TriggerHours = 2;
    config.GetRegenSettings().m_EditTriggerHours = 1.5;
    config.GetRegenSettings().m_TriggerMiles = 300;
    config.GetRegenSettings().m_EditTriggerMiles = 100;
    config.GetRegenSettings().m_TriggerKg = 10;
    config.GetRegenSettings().m_EditTriggerKg = 20;
    config.GetRegenSettings().m_HwyRatio = {1, 2, 3};
    config.GetRegenSettings().m_EditHwyRatio = {11, 12, 13};
    config.GetRegenSettings().m_UrbanRatio = {4, 5, 6};
    config.GetRegenSettings().m_EditUrbanRatio = {14, 15, 16};
    config.GetRegenSettings().m_HwyRegen = {30, 0.25};
    config.GetRegenSettings().m_EditHwyRegen = {40, 0.5};
    config.GetRegenSettings().m_UrbanRegen = {20, 1.0};
    config.GetRegenSettings().m_EditUrbanRegen = {10, 2.0};
    // A density of 7.0 turns the second regeneration figure into pounds with exact results: 0.25
    // gives 1.75 and 2.0 gives 14.0.
    config.GetEngine().SetAdvFuelDensity(7.0); // the density the dose is weighed with
    EditAdvMap(config.GetEngine(), [&](ENGINE_FUEL_MAP& m) {
        m.NRPMPoints = 1;
        m.NFuelPoints = 1;
    });

    EXPECT_EQ(config.GetRegenSettings().GetTimeTrigger(), 7200);
    EXPECT_EQ(config.GetRegenSettings().GetDistanceTrigger(), 300 * 5280);
    // The fuel trigger is stored in kilograms and returned in pounds: 10 kg is about 22.046 lb.
    EXPECT_DOUBLE_EQ(config.GetRegenSettings().GetFuelTrigger(), 22.046226218487757);
    // One flag moves all three triggers to their edited values together: 1.5 hours give 5400
    // seconds, 100 miles give feet, and 20 kg give twice the earlier pounds.
    config.GetRegenSettings().m_TriggersEdited = 1;
    EXPECT_EQ(config.GetRegenSettings().GetTimeTrigger(), 5400);
    EXPECT_EQ(config.GetRegenSettings().GetDistanceTrigger(), 100 * 5280);
    EXPECT_DOUBLE_EQ(config.GetRegenSettings().GetFuelTrigger(), 2 * 22.046226218487757);

    struct Case {
        int duty;
        std::uint8_t edited;
        double time, distance, fuel, seconds, pounds;
    };
    // Each row lists the three ratios, then seconds and pounds. Edited highway, for example, has
    // 40 minutes and 0.5, giving 2400 seconds and 0.5 * 7.0 = 3.5 pounds. The duties 50 and -1 are
    // neither highway nor urban and give zeros, even with the edited flags on.
    const Case cases[] = {
        {DUTY_HIGHWAY, 0, 1, 2, 3, 1800, 1.75},
        {DUTY_HIGHWAY, 1, 11, 12, 13, 2400, 3.5},
        {DUTY_URBAN, 0, 4, 5, 6, 1200, 7.0},
        {DUTY_URBAN, 1, 14, 15, 16, 600, 14.0},
        {50, 1, 0, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Both duties get the same flag, so only the duty argument decides which of the two sets
        // is read.
        config.GetRegenSettings().m_HwyRatioEdited = config.GetRegenSettings().m_UrbanRatioEdited = c.edited;
        config.GetRegenSettings().m_HwyRegenEdited = config.GetRegenSettings().m_UrbanRegenEdited = c.edited;
        EXPECT_EQ(config.GetRegenSettings().GetTimeAccumulatorRatio(c.duty), c.time) << c.duty;
        EXPECT_EQ(config.GetRegenSettings().GetDistanceAccumulatorRatio(c.duty), c.distance) << c.duty;
        EXPECT_EQ(config.GetRegenSettings().GetFuelAccumulatorRatio(c.duty), c.fuel) << c.duty;
        EXPECT_EQ(config.GetRegenSettings().GetRegenDuration(c.duty), c.seconds) << c.duty;
        EXPECT_EQ(config.GetRegenFuelDose(c.duty), c.pounds) << c.duty;
    }
}

TEST(Config, AccessorsPassThrough)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    EXPECT_EQ(config->GetPhysics().GetIdleRpm(), 600) << "a truck's idle";
    // Written straight into the application, with no update call: the physics must read the
    // vehicle type at the time of the call.
    config->GetApplication().m_VehicleType = 4;
    EXPECT_EQ(config->GetPhysics().GetIdleRpm(), 650) << "a coach's";
    EXPECT_EQ(config->GetGearLabel(Direction::Forward, 0), "1");
    EXPECT_EQ(config->GetGearLabel(Direction::Reverse, 1), "R2");

    config->GetAxles().SetSpeedCount(2);
    // Has to follow the change of axle speeds, because the step list checked below is the one
    // built for two speeds.
    config->CheckEngineTransmission(true);
    ASSERT_EQ(config->GetTransmission().GetStepCount(Direction::Forward), 20);
    const std::string first = config->GetGearLabel(Direction::Forward, 0);
    // Either axle speed may come first, since the order depends on the total ratios.
    EXPECT_TRUE(first == "1,L" || first == "1,H") << first;

    EXPECT_EQ(config->GetEngine().GetFuelRate(1400, 200, false),
              config->GetEngine().GetFuelRate(1400, 200, false));
    EXPECT_EQ(config->GetEngine().GetPowerFromFuel(1400, 80, true),
              config->GetEngine().GetPowerFromFuel(1400, 80, true));
    // Version 1.6 itself is not above 1.6. The major number decides first, so 2.0 passes with a
    // minor of 0 and 0.9 fails with a minor of 9.
    EXPECT_EQ(IsVersionAbove16(1, 7), true);
    EXPECT_EQ(IsVersionAbove16(1, 6), false);
    EXPECT_EQ(IsVersionAbove16(2, 0), true);
    EXPECT_EQ(IsVersionAbove16(0, 9), false);
}

// With a two-speed axle the step list is sorted by total ratio, so a step's
// position says nothing about its axle speed: each step runs on its own.
TEST(Config, TwoSpeedAxleStepsUseTheirOwnAxleSpeed)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    config->GetAxles().SetSpeedCount(2);
    config->GetAxles().SetRatio(0, 4.11);
    config->GetAxles().SetRatio(1, 2.64);
    config->CheckEngineTransmission(true);
    const CTransmission& transmission = config->GetTransmission();
    for (std::uint8_t step = 0; step < transmission.GetStepCount(Direction::Forward); ++step) {
        const std::uint8_t speed = transmission.GetAxleIndex(Direction::Forward, step);
        EXPECT_EQ(GetAxleSpeedIndex(transmission, config->GetAxles(), true, step), speed) << int(step);
        // The expected figure is worked out from the step's own axle ratio. For a gear ratio of 1,
        // the 4.11 axle gives 2055000 / 856000, about 2.40, and the 2.64 axle about 1.54, so a
        // step using the wrong axle speed misses the tolerance by far.
        EXPECT_NEAR(CGradeability(config->GetPhysics()).GetT800Startability(80000, Direction::Forward, step),
                    1000 * config->GetAxles().GetRatio(speed) *
                        transmission.GetGearRatio(Direction::Forward, step) * 500 / (10.7 * 80000),
                    1e-9)
            << int(step);
    }
    // The reference taken above is to this same transmission, so it sees the new auxiliary count
    // at once, although the steps have not been built again.
    config->GetTransmission().SetAuxRatioCount(2);
    EXPECT_EQ(GetAxleSpeedIndex(transmission, config->GetAxles(), true, 19), 0)
        << "an auxiliary box has no axle speeds";
}

} // namespace TORVANE_UNITY_ID
} // namespace
