// Forces, powers and the power flow of a configuration: the plain formulas,
// their calculation-error guards, and the figures of an assembled vehicle.
#include "model/config/config_test_support.h"

#include "model/physics.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {
namespace TORVANE_UNITY_ID {

constexpr double kGravity = 21.93685159090909;

struct FormulaCase {
    const char* what;
    std::function<double()> value;
    double expected;
};

TEST(ConfigFormulas, GiveTheirFigures)
{
    const FormulaCase cases[] = {
        {"rolling force", [] { return CalcRollingForce(60, 80000, 1.0, 3.5, 0.0495); }, 517.6},
        {"rolling power", [] { return CalcRollingPower(60, 80000, 1.0, 3.5, 0.0495); }, 82.816},
        {"grade power", [] { return CalcGradePower(30, 80000, 2); }, 128.0},
        {"grade force", [] { return CalcGradeForce(80000, 2); }, 1600.0},
        {"fan power at the reference", [] { return CalcFanPower(1800, 1800, 20); }, 20.0},
        {"fan power at half the speed", [] { return CalcFanPower(900, 1800, 20); }, 2.5},
        {"aero power", [] { return CalcAeroPower(60, 0.8, 114.75); }, 124.725122656938},
        {"force from power", [] { return CalcForceFromPower(100, 50); }, 750.0},
        {"power from force", [] { return CalcPowerFromForce(750, 50); }, 100.0},
        {"acceleration force", [] { return CalcAccelerationForce(kGravity, 1000); }, 1000.0},
        {"acceleration", [] { return CalcAcceleration(1000, 1000); }, kGravity},
        {"wheel power", [] { return CalcWheelPower(400, 20, 10, 0.95, 5, 3, 0.9); }, 309.225},
        {"required engine power",
         [] { return CalcRequiredEnginePower(100, 50, 10, 20, 0.95, 5, 3, 0.9, 0.98); }, 218.1346222699606},
        {"road load power", [] { return CalcRoadLoadPower(60, 80000, 2, 1.0, 3.5, 0.0495, 0.8, 114.75); },
         256.0 + 124.725122656938 + 82.816},
        {"an acceleration of 5e-12 is none", [] { return CalcAccelerationFromPower(5e-12, 375, kGravity); },
         0.0},
        {"nor is one of -5e-12", [] { return CalcAccelerationFromPower(-5e-12, 375, kGravity); }, 0.0},
        {"2e-11 is one", [] { return CalcAccelerationFromPower(2e-11, 375, kGravity); }, 2e-11},
    };
    CScopedRecordingSink sink;
    for (const FormulaCase& c : cases)
        EXPECT_NEAR(c.value(), c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected))) << c.what;
    EXPECT_TRUE(sink.Messages().empty());
}

// The manual of ManualConfig with nothing between the engine and the gears
// but the gears' own efficiency: a user fan of 0 hp, user accessory losses of
// 0 hp and axles without loss. Its top step passes 0.95 + 9 x 0.004 = 0.986
// of the engine's power.
void MakePlain(CConfig& config)
{
    config.GetAccessories().SetFanType(3);
    config.GetAccessories().SetFanLoss(0.0, 1.0);
    config.GetAccessories().SetUserLosses(1);
    config.GetAxles() = WithStoredEfficiencies(config.GetAxles(), 1.0, 1.0);
    config.CheckEngineTransmission(true);
}

// Each guarded divisor within the double epsilon of 0: the message with the
// site's code, then the substitute.
struct GuardCase {
    const char* what;
    std::function<double(CConfig&)> value;
    std::vector<unsigned long> codes;
    double expected;
    bool plain = false; // on MakePlain's configuration
};

TEST(ConfigGuards, ShowTheirCodeAndUseTheSubstitute)
{
    ConfigTables tables;
    const GuardCase cases[] = {
        {"acceleration on no weight",
         [](CConfig&) { return CalcAcceleration(1000, 0); },
         {0x0F},
         kGravity * 1000 / 50000},
        {"weight within epsilon",
         [](CConfig&) { return CalcAcceleration(1000, -1e-17); },
         {0x0F},
         kGravity * 1000 / 50000},
        {"force from power at no speed", [](CConfig&) { return CalcForceFromPower(100, 0); }, {0x0E}, 750.0},
        {"fan at no reference speed", [](CConfig&) { return CalcFanPower(900, 0, 20); }, {0x01}, 2.5},
        {"no gear and no input efficiency",
         [](CConfig&) { return CalcRequiredEnginePower(100, 50, 10, 20, 0, 0, 0, 1, 0); },
         {0x06, 0x06},
         180.0},
        {"no loaded radius",
         [](CConfig& c) {
             TakeTire(c.GetTires(), "no radius", c.GetTires().GetModel().m_RevsPerMile, 0.0);
             return c.GetPhysics().CalcEffectiveWeight(80000, 0);
         },
         {0x0D},
         80000 + 6.894232967132675 * 18 * 32.2 / 100},
        {"shift on no weight",
         [](CConfig& c) {
             c.GetApplication().m_GrossWeight = 0;
             return c.GetPhysics().GetSpeedAfterShift(50, 0, 0);
         },
         {0x10},
         50.0},
        // At rest the top step is taken at 50 mile/h: 1550 lb-ft at 1500 r/min
        // is 1550 x 1500 / 5252 = 442.688 hp, x 0.986 = 436.491 hp at the
        // wheels; less the air, 0.8 x 114.75 ft2 x 50^3 / 158980 = 72.179 hp,
        // and the rolling, 80000 x 50 x (0.0495 x 50 + 3.5) / 375000 =
        // 63.733 hp: 300.579 hp, x 37500 / (80000 lb x 50 mile/h) = 2.8179 %.
        {"gradeability of a manual at rest: the power at 50 mile/h",
         [](CConfig& c) {
             return CGradeability(c.GetPhysics()).GetGradeability(0, 1500, Direction::Forward, 9, false);
         },
         {0x0A},
         2.8179247206067672,
         true},
        // No weight, no rolling: 436.491 - 72.179 = 364.312 hp on the
        // substitute 50000 lb, x 37500 / (50000 x 50) = 5.4647 %.
        {"gradeability on no weight",
         [](CConfig& c) {
             c.GetApplication().m_GrossWeight = 0;
             return CGradeability(c.GetPhysics()).GetGradeability(50, 1500, Direction::Forward, 9, false);
         },
         {0x0A},
         5.4646795529708285,
         true},
        {"T800 startability on no weight",
         [](CConfig& c) {
             return CGradeability(c.GetPhysics()).GetT800Startability(0, Direction::Forward, 0);
         },
         {0x0B},
         1000 * 3.42 * 14.8 * 500 / (10.7 * 50000)},
        {"driveline startability on no weight",
         [](CConfig& c) {
             return CGradeability(c.GetPhysics()).GetDrivelineStartability(0, Direction::Forward, 0);
         },
         {0x0B},
         FIXTURE_MDT * 3.42 * 500 / (10.7 * 50000)},
        {"peak-torque startability on no weight",
         [](CConfig& c) {
             return CGradeability(c.GetPhysics()).GetPeakTorqueStartability(0, Direction::Forward, 0);
         },
         {0x0B},
         1650 * 3.42 * 14.8 * 500 / (10.7 * 50000)},
    };
    for (const GuardCase& c : cases) {
        auto config = ManualConfig(tables);
        if (c.plain)
            MakePlain(*config);
        CScopedRecordingSink sink;
        const double value = c.value(*config);
        EXPECT_NEAR(value, c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected))) << c.what;
        std::vector<std::string> expected;
        for (unsigned long code : c.codes)
            expected.push_back(CodeMessage(code));
        EXPECT_EQ(MessageTexts(sink), expected) << c.what;
    }
}

// The figures of the default line-haul tractor (80000 lb, 13.5 ft by 102 in,
// drag 0.8, worn concrete at factor 1.0, low-profile radials) on 500
// revolutions per mile, axles of 3.42 and the 10-speed manual.
TEST(AssembledConfig, RoadLoadWeightAndStartability)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CScopedRecordingSink sink;
    EXPECT_NEAR(config->GetPhysics().GetRollingForce(60), 517.6, 1e-9);
    EXPECT_NEAR(config->GetPhysics().GetRollingPower(60), 82.816, 1e-9);
    EXPECT_NEAR(config->GetPhysics().GetAeroPower(60), 124.725122656938, 1e-9);
    EXPECT_NEAR(config->GetPhysics().GetRoadLoadForce(60, 80000, 2, 1.0),
                1600 + 124.725122656938 * 375 / 60 + 517.6, 1e-9);
    EXPECT_NEAR(config->GetPhysics().GetRoadLoadForce(60, 40000, 0, 2.0), 124.725122656938 * 375 / 60 + 517.6,
                1e-9)
        << "the caller's weight and surface";

    EXPECT_EQ(config->GetPhysics().GetAeroDragForce(0), 0.0);
    EXPECT_EQ(config->GetPhysics().GetAeroDragForce(1e-8), 0.0);
    EXPECT_EQ(config->GetPhysics().GetAeroDragForce(1e-7), 0.0);
    EXPECT_NEAR(config->GetPhysics().GetAeroDragForce(1e-6), 124.725122656938 / 216000 * 1e-12 * 375, 1e-24);

    EXPECT_EQ(config->GetPhysics().GetTireCount(), 18);
    EXPECT_NEAR(config->GetPhysics().GetEffectiveWeight(80000, Direction::Forward, 0), 88832.40857575576,
                1e-6)
        << "first gear: 14.8 x 3.42, engine inertia 2.8, tire inertia 6.894 on 18 tires, radius 1.6223 ft";
    config->GetApplication().m_Category = 3;
    EXPECT_EQ(config->GetPhysics().GetTireCount(), 12) << "the coach layout";

    for (std::uint8_t step = 0; step < config->GetTransmission().GetStepCount(Direction::Forward); ++step)
        EXPECT_NEAR(
            CGradeability(config->GetPhysics()).GetDrivelineStartability(80000, Direction::Forward, step),
            39.953271028037385, 1e-9)
            << int(step);
    EXPECT_NEAR(CGradeability(config->GetPhysics()).GetDrivelineStartability(80000, Direction::Reverse, 1),
                39.953271028037385, 1e-9)
        << "reverse too";
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(AssembledConfig, EnginePowerByTorqueLimitAndCruise)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CEngine& engine = config->GetEngine();
    ASSERT_TRUE(engine.SetTorqueLimit(1400, 1.0));
    ASSERT_GT(engine.GetPower(1300, false) - engine.GetLimitedPower(1300, false), 10.0);

    engine.SetExemptGears(9);
    EXPECT_EQ(config->GetPhysics().GetEnginePower(1300, false), engine.GetLimitedPower(1300, false))
        << "one step is not exempt";
    engine.SetExemptGears(10);
    EXPECT_EQ(config->GetPhysics().GetEnginePower(1300, false), engine.GetPower(1300, false))
        << "every step is exempt";

    auto paired = AssembledConfig(tables, MakeManualRecord(), PAIRING_ID, 1);
    const double atCruisePeak =
        paired->GetEngine().GetPower(paired->GetEngine().GetCruiseRating().PeakTorqueRPM, true);
    EXPECT_NE(paired->GetPhysics().GetEnginePower(1000, true),
              paired->GetPhysics().GetEnginePower(1700, true))
        << "ten steps";
    EditSteps(paired->GetTransmission(), Direction::Forward,
              [&](std::vector<GEAR_ENTRY>& steps) { steps.resize(2); });
    for (double rpm : {900.0, 1300.0, 1700.0}) {
        EXPECT_EQ(paired->GetPhysics().GetEnginePower(rpm, true), atCruisePeak) << rpm;
        EXPECT_EQ(paired->GetPhysics().GetEnginePower(rpm, false), paired->GetEngine().GetPower(rpm, false))
            << "no cruise: " << rpm;
    }
}

TEST(AssembledConfig, AccessoriesFanAndNetPower)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    // The built-in truck curve with air conditioning: 8 + 8 hp at 1800 r/min.
    EXPECT_NEAR(config->GetPhysics().GetAccessoryPower(1800), 16.0, 1e-3);
    // 1313 lb-ft at 1800 r/min is 1313 x 1800 / 5252 = 450 hp; the fan of
    // type 0 takes none of it, the accessories 16 hp.
    EXPECT_NEAR(config->GetPhysics().GetFanPower(1800, false), 0.0, 1e-12);
    EXPECT_NEAR(config->GetNetPower(1800, false, false), 434.0, 1e-3);

    config->GetAccessories().SetFanType(3);
    config->GetAccessories().SetFanLoss(20.0, 1.0);
    EXPECT_NEAR(config->GetPhysics().GetFanPower(1900, false), 20.0, 1e-12)
        << "the user's loss at the governed speed";
    EXPECT_NEAR(config->GetPhysics().GetFanPower(950, false), 2.5, 1e-12);
    EXPECT_NEAR(config->GetNetPower(1800, false, false), 450.0 - 16.0 - 20.0 * std::pow(1800.0 / 1900.0, 3),
                1e-3);
}

TEST(AssembledConfig, PowerFlowRoundTrips)
{
    ConfigTables tables;
    auto manual = ManualConfig(tables);
    auto automatic = AutomaticConfig(tables);
    CScopedRecordingSink sink;

    // Top gear of the manual at 1710 r/min, a tenth of the way from 1700
    // (1390 x 1700 / 5252 = 449.924 hp) to 1800 r/min (450 hp): 449.931 hp.
    // The accessories with air conditioning take 14.425 hp there
    // ((3.24074e-6 + 1.6667e-6) x 1710^2 + (0.00166667 - 0.00138889) x 1710
    // - 0.4), the fan none: 435.507 hp through the gear (0.986) and the
    // tandem axles (0.947), 0.933742, reach the wheels as 406.651 hp. At
    // 60 mile/h the air takes 124.725 hp and the rolling 82.816 hp.
    EXPECT_NEAR(manual->GetPhysics().GetWheelPower(60, 1710, Direction::Forward, 9, false),
                406.65080890741496, 1e-6);
    EXPECT_NEAR(manual->GetPhysics().GetReservePower(60, 1710, Direction::Forward, 9, false),
                199.1096862504769, 1e-6);
    EXPECT_NEAR(manual->GetPhysics().GetEngineRpmAtSpeed(60, Direction::Forward, 9), 1710.0, 1e-9);
    EXPECT_NEAR(manual->GetPhysics().GetSpeedAtEngineRpm(1710, Direction::Forward, 9), 60.0, 1e-9);
    EXPECT_NEAR(manual->GetPhysics().GetShaftRpmAtSpeed(60, Direction::Forward, 0),
                60.0 / 60 * 14.8 * 3.42 * 500, 1e-9);

    // Tractive force and shaft torque, and engine power and shaft torque, are
    // each other's inverse, losses and all (the automatic's lockup steps carry
    // output and input losses and an input efficiency).
    for (const CConfig* config : {manual.get(), automatic.get()}) {
        const std::uint8_t step = config == manual.get() ? 3 : 1;
        const double force =
            config->GetPhysics().GetTractiveForceFromTorque(1200.0, 1400.0, Direction::Forward, step);
        EXPECT_NEAR(config->GetPhysics().GetTorqueForTractiveForce(force, 1400.0, Direction::Forward, step),
                    1200.0, 1e-9);
        double power = 0.0;
        double engineRpm = 0.0;
        config->GetPhysics().GetEnginePowerForTorque(1200.0, 1400.0, Direction::Forward, step, false, power,
                                                     engineRpm);
        double torque = 0.0;
        double shaftRpm = 0.0;
        config->GetPhysics().GetTorqueForEnginePower(power, engineRpm, Direction::Forward, step, false,
                                                     torque, shaftRpm);
        EXPECT_NEAR(torque, 1200.0, 1e-9);
        EXPECT_NEAR(shaftRpm, 1400.0, 1e-9);
    }
    double torque = -1.0;
    double shaftRpm = -1.0;
    manual->GetPhysics().GetTorqueForEnginePower(300.0, 0.0, Direction::Forward, 0, false, torque, shaftRpm);
    EXPECT_EQ(torque, 0.0) << "no shaft speed, no torque";
    EXPECT_EQ(shaftRpm, 0.0);

    EXPECT_EQ(automatic->GetPhysics().GetTractiveForce(10, 0, Direction::Forward, 0, false), 0.0);
    EXPECT_EQ(automatic->GetPhysics().GetTractiveForce(10, -5, Direction::Forward, 0, false), 0.0);
    EXPECT_EQ(automatic->GetPhysics().GetTractiveForce(10, 1e-17, Direction::Forward, 0, false), 0.0);
    // Through the converter at low speed the torque is multiplied: first
    // gear's converter step pulls harder than its lockup step at one engine
    // speed.
    EXPECT_GT(automatic->GetPhysics().GetTractiveForce(3, 1500, Direction::Forward, 0, false),
              1.5 * automatic->GetPhysics().GetTractiveForce(3, 1500, Direction::Forward, 1, false));
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(AssembledConfig, AccelerationAndShift)
{
    ConfigTables tables;
    auto manual = ManualConfig(tables);
    auto automatic = AutomaticConfig(tables);
    CScopedRecordingSink sink;

    const double reserve = manual->GetPhysics().GetReservePower(30, 1500, Direction::Forward, 5, false);
    const double acceleration =
        manual->GetPhysics().GetAcceleration(reserve, 30, 1500, Direction::Forward, 5);
    const double effectiveWeight = manual->GetPhysics().GetEffectiveWeight(80000, Direction::Forward, 5);
    EXPECT_NEAR(acceleration * effectiveWeight / kGravity * 30 / 375, reserve, 1e-9)
        << "the reserve power accelerates the effective weight";

    // A converter step accelerates by its net force, whatever reserve it is given.
    EXPECT_EQ(automatic->GetPhysics().GetAcceleration(0.0, 5, 1500, Direction::Forward, 0),
              automatic->GetPhysics().GetAcceleration(500.0, 5, 1500, Direction::Forward, 0));
    EXPECT_NE(automatic->GetPhysics().GetAcceleration(0.0, 40, 1500, Direction::Forward, 4),
              automatic->GetPhysics().GetAcceleration(500.0, 40, 1500, Direction::Forward, 4));

    // 100 hp drawn for step 5's 1.5 s from 80000 lb at 50 mile/h.
    EXPECT_NEAR(manual->GetPhysics().GetSpeedAfterShift(50, 100, 5), 49.69055541612608, 1e-9);
    EXPECT_NEAR(manual->GetPhysics().GetSpeedAfterShift(50, 0, 5), 50.0, 1e-12);
    EXPECT_EQ(manual->GetPhysics().GetSpeedAfterShift(5, 1000, 9), 0.0)
        << "a shift that takes more than the vehicle has";
    EXPECT_TRUE(sink.Messages().empty());

    double speed = 0.0;
    double fromTorque = 0.0;
    double shaftTorque = 0.0;
    double shaftRpm = 0.0;
    manual->GetPhysics().GetTorqueForAcceleration(0.4, 30, 80000, effectiveWeight, Direction::Forward, 5, 1.5,
                                                  1.2, shaftTorque, shaftRpm);
    manual->GetPhysics().GetAccelerationFromTorque(shaftTorque, shaftRpm, 80000, effectiveWeight,
                                                   Direction::Forward, 5, 1.5, 1.2, speed, fromTorque);
    EXPECT_NEAR(speed, 30.0, 1e-9);
    EXPECT_NEAR(fromTorque, 0.4, 1e-9) << "the torque for an acceleration gives that acceleration back";
}

} // namespace TORVANE_UNITY_ID
} // namespace
