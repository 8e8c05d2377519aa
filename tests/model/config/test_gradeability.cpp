// Gradeability, gear entry and startability of assembled configurations.
#include "model/config/config_test_support.h"

#include "model/physics.h"

#include <cmath>

namespace {
namespace TORVANE_UNITY_ID {

// The automatic on a road without rolling resistance, at rest: the net force
// is the tractive force alone and does not depend on the weight, so the
// weight can be set to a multiple of it.
class AutomaticAtRest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, on a new object, so weights and tires changed by one
    // test do not reach the next.
    void SetUp() override
    {
        config = AutomaticConfig(tables);
        // Replaces the tires in place with a copy whose two stored coefficients are zero, which
        // removes the rolling resistance from the net force.
        config->GetTires() = WithStoredCoefficients(config->GetTires(), 0.0, 0.0);
    }

    // Reads the force first and then sets the gross weight to a multiple of its size; the absolute
    // value keeps the weight positive when the force pulls backwards. The weight stays set in the
    // configuration afterwards.
    double GradeabilityAtWeight(double rpm, double weightPerForce)
    {
        const double force = config->GetPhysics().GetNetForce(0, rpm, Direction::Forward, 0, false);
        config->GetApplication().m_GrossWeight = std::fabs(force) * weightPerForce;
        return CGradeability(config->GetPhysics()).GetGradeability(0, rpm, Direction::Forward, 0, false);
    }

    // Members are destroyed in reverse order, so the configuration goes before the tables it was
    // built from.
    ConfigTables tables;
    std::unique_ptr<CConfig> config;
};

TEST_F(AutomaticAtRest, GradeabilityFromTheNetForce)
{
    CScopedRecordingSink sink;
    // The two engine speeds in the table rely on these signs: 1500 r/min has to pull forwards and
    // 2050 backwards, or the expected grades would have the wrong sign.
    ASSERT_GT(config->GetPhysics().GetNetForce(0, 1500, Direction::Forward, 0, false), 0.0);
    ASSERT_LT(config->GetPhysics().GetNetForce(0, 2050, Direction::Forward, 0, false), 0.0)
        << "beyond the droop band the engine takes power";

    struct Case {
        const char* what;
        double rpm;
        double weightPerForce;
        double grade;
    };
    // Below the weight, the grade is 100 x tan(asin(force / weight)): a ratio of 0.5 is 30
    // degrees, or 57.735 %. From a ratio of 1 upwards, where that formula has no finite value, the
    // grade is 100 times the ratio, so 1 gives 100 and 2 gives 200.
    const Case cases[] = {
        {"half the weight: tan 30 degrees", 1500, 2.0, 57.735026918962575},
        {"twice the weight", 1500, 0.5, 200.0},
        {"as much as the weight", 1500, 1.0, 100.0},
        {"a pull backwards", 2050, 2.0, -57.735026918962575},
        {"a pull backwards of twice the weight", 2050, 0.5, -200.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GradeabilityAtWeight(c.rpm, c.weightPerForce), c.grade, 1e-9) << c.what;

    // Puts back an ordinary weight, since the loop left one derived from the last force.
    config->GetApplication().m_GrossWeight = 80000;
    EXPECT_EQ(config->GetPhysics().GetNetForce(0, 0, Direction::Forward, 0, false), 0.0);
    EXPECT_EQ(CGradeability(config->GetPhysics()).GetGradeability(0, 0, Direction::Forward, 0, false), 0.0)
        << "no force";
    EXPECT_TRUE(sink.Messages().empty());

    // With force but no weight the ratio would divide by zero; the guard must keep the result
    // finite and report once.
    config->GetApplication().m_GrossWeight = 0;
    const double onNoWeight =
        CGradeability(config->GetPhysics()).GetGradeability(0, 1500, Direction::Forward, 0, false);
    EXPECT_TRUE(std::isfinite(onNoWeight));
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{CodeMessage(0x0A)});
}

TEST_F(AutomaticAtRest, StartabilityIsTheGradeabilityAtRest)
{
    CScopedRecordingSink sink;
    const double atRest =
        CGradeability(config->GetPhysics())
            .GetGradeability(0, config->GetPhysics().GetEngineRpmAtSpeed(0, Direction::Forward, 0),
                             Direction::Forward, 0, false);
    // The zero is there on purpose: a weight that took part in the calculation would change the
    // result or leave a guard message, and the sink must stay empty.
    for (double weight : {0.0, 40000.0, 120000.0}) {
        EXPECT_EQ(CGradeability(config->GetPhysics()).GetT800Startability(weight, Direction::Forward, 0),
                  atRest)
            << "the weight is not used";
        EXPECT_EQ(CGradeability(config->GetPhysics()).GetDrivelineStartability(weight, Direction::Forward, 0),
                  atRest);
    }
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(Gradeability, OfAManualIsTheGradeItsReservePowerHolds)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CScopedRecordingSink sink;
    // The step is cast to int for the failure text because a uint8_t would be printed as a
    // character.
    for (std::uint8_t step : {std::uint8_t{2}, std::uint8_t{6}, std::uint8_t{9}}) {
        const double speed = config->GetPhysics().GetSpeedAtEngineRpm(1500, Direction::Forward, step);
        const double grade =
            CGradeability(config->GetPhysics()).GetGradeability(speed, 1500, Direction::Forward, step, false);
        // Turns the grade back into power at the same speed, which must equal the reserve power.
        // The 80000 is a literal and has to match the gross weight of the manual configuration.
        EXPECT_NEAR(CalcGradePower(speed, 80000, grade),
                    config->GetPhysics().GetReservePower(speed, 1500, Direction::Forward, step, false), 1e-9)
            << int(step);
    }
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(Gradeability, GearEntry)
{
    ConfigTables tables;
    auto manual = ManualConfig(tables);
    auto automatic = AutomaticConfig(tables);
    CScopedRecordingSink sink;
    // On the manual each step tried starts at 1050 r/min; the start speed and start gradeability
    // follow from that one figure.
    for (std::uint8_t step : {std::uint8_t{0}, std::uint8_t{4}, std::uint8_t{9}}) {
        EXPECT_EQ(CGradeability(manual->GetPhysics()).GetGearStartRpm(Direction::Forward, step, false),
                  1050.0)
            << int(step);
        EXPECT_NEAR(CGradeability(manual->GetPhysics()).GetGearStartSpeed(Direction::Forward, step, false),
                    manual->GetPhysics().GetSpeedAtEngineRpm(1050, Direction::Forward, step), 1e-12);
        EXPECT_EQ(
            CGradeability(manual->GetPhysics()).GetGearStartGradeability(Direction::Forward, step, true),
            CGradeability(manual->GetPhysics())
                .GetGradeability(
                    CGradeability(manual->GetPhysics()).GetGearStartSpeed(Direction::Forward, step, true),
                    1050, Direction::Forward, step, true));
    }

    // The first step of the automatic starts at the first engine speed stored for its converter,
    // not at a fixed r/min.
    EXPECT_EQ(CGradeability(automatic->GetPhysics()).GetGearStartRpm(Direction::Forward, 0, false),
              automatic->GetTransmission().GetConverter().m_EngineRpm[0]);
    // The equality above would also hold for a converter table left at zero, so this makes sure it
    // has been filled.
    EXPECT_GT(CGradeability(automatic->GetPhysics()).GetGearStartRpm(Direction::Forward, 0, false), 1000.0)
        << "a matched converter";
    // A later step starts where the step below reaches its upshift r/min.
    for (std::uint8_t step = 1; step < automatic->GetTransmission().GetStepCount(Direction::Forward);
         ++step) {
        // The subtraction yields an int, so it is cast back to the step type. Starting the loop at
        // 1 keeps it from wrapping below zero.
        const double upshift = automatic->GetTransmission().GetUpshiftRpm(
            Direction::Forward, static_cast<std::uint8_t>(step - 1));
        const double speed =
            CGradeability(automatic->GetPhysics()).GetGearStartSpeed(Direction::Forward, step, false);
        EXPECT_NEAR(speed,
                    automatic->GetPhysics().GetSpeedAtEngineRpm(upshift, Direction::Forward,
                                                                static_cast<std::uint8_t>(step - 1)),
                    1e-9);
        // Road speed carries over the shift and engine speed does not: the start r/min is what the
        // new step turns at the speed where the step below shifted up.
        EXPECT_NEAR(CGradeability(automatic->GetPhysics()).GetGearStartRpm(Direction::Forward, step, false),
                    automatic->GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, step), 1e-9);
    }
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(Gradeability, CruiseGearsAreTheTopTwo)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    // The table below assumes steps 0 to 9, with 8 and 9 as the top two.
    ASSERT_EQ(config->GetTransmission().GetStepCount(Direction::Forward), 10);
    struct Case {
        std::int16_t step;
        int cruiseControl;
        bool cruiseGear;
    };
    // Step 12 lies beyond the last step and still counts, so the test is a lower bound and not a
    // range. Without cruise control even the top step is no cruise gear.
    for (const Case c : {Case{7, 1, false}, Case{8, 1, true}, Case{9, 1, true}, Case{12, 1, true},
                         Case{9, 0, false}, Case{0, 1, false}}) {
        config->GetEngine().SetCruiseControl(c.cruiseControl);
        EXPECT_EQ(CGradeability(config->GetPhysics()).IsCruiseGear(c.step), c.cruiseGear)
            << c.step << " " << c.cruiseControl;
    }
}

TEST(Startability, TheSmallerLimitWins)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CScopedRecordingSink sink;
    // First gear: T800 1000 lb-ft x 14.8, the driveline 20000 lb-ft, peak
    // torque 1650 lb-ft x 14.8, each x 3.42 x 500 / (10.7 x 80000).
    const double t800 = 1000 * 14.8 * 3.42 * 500 / (10.7 * 80000);
    const double driveline = 39.953271028037385;
    const double peak = 1650 * 14.8 * 3.42 * 500 / (10.7 * 80000);
    EXPECT_NEAR(CGradeability(config->GetPhysics()).GetT800Startability(80000, Direction::Forward, 0), t800,
                1e-9);
    EXPECT_NEAR(CGradeability(config->GetPhysics()).GetPeakTorqueStartability(80000, Direction::Forward, 0),
                peak, 1e-9);
    EXPECT_NEAR(CGradeability(config->GetPhysics()).GetStartability(80000, Direction::Forward, 0), t800, 1e-9)
        << "T800 below the driveline";
    EXPECT_NEAR(CGradeability(config->GetPhysics()).GetPeakStartability(80000, Direction::Forward, 0),
                driveline, 1e-9)
        << "the driveline below peak torque";

    // Moves the driveline limit to the other side of each comparison. Halved, it gives 19.98 %,
    // below the T800 figure; doubled, it gives 79.91 %, above peak torque.
    config->GetDriveline().m_MDT = 10000;
    EXPECT_NEAR(CGradeability(config->GetPhysics()).GetStartability(80000, Direction::Forward, 0),
                driveline / 2, 1e-9);
    config->GetDriveline().m_MDT = 40000;
    EXPECT_NEAR(CGradeability(config->GetPhysics()).GetPeakStartability(80000, Direction::Forward, 0), peak,
                1e-9);
    EXPECT_TRUE(sink.Messages().empty());

    // The winner is evaluated again, so its guard message shows twice.
    EXPECT_GT(CGradeability(config->GetPhysics()).GetStartability(0, Direction::Forward, 0), 0.0);
    // Three messages: one from the T800 figure, one from the driveline figure and one from
    // evaluating the smaller again. Keeping the first result instead would bring the count down to
    // two.
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>(3, CodeMessage(0x0B)));
}

} // namespace TORVANE_UNITY_ID
} // namespace
