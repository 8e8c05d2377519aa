// The key figures of a comparison row, computed from shipped tractors: what
// a manual, an automated and an automatic box give and leave at 0, their
// agreement with the steady-state results of the same configuration, the
// road speed, r/min limit, fuel-map and density rules, and the row's own
// copy of its configuration.
#include "simulation/run/shipped_vehicle.h"

#include "component_edits.h"
#include "foundation/message_sink.h"
#include "performance/grade_table.h"
#include "performance/startability.h"
#include "simulation/config_table.h"

#include <string>

namespace {
namespace TORVANE_UNITY_ID {

using ConfigTableFigures = ShippedDataSet;

constexpr int ENTRY_GRADE = 3; // the gradeability result's entry column

// Selects the branch a row of the table is checked in: automatic leaves the checks early,
// automated expects a second startability value, and both flags false means a manual box. The two
// are not set together in kTractors.
struct TractorCase {
    const char* transmission;
    bool automatic;
    bool automated;
};

const TractorCase kTractors[] = {
    {SHIPPED_MANUAL, false, false},
    {SHIPPED_AUTOMATED, false, true},
    {SHIPPED_AUTOMATIC, true, false},
};

// Steps count from 0, so ten forward steps give 9. A configuration without forward steps gives -1,
// which a cast to std::uint8_t would turn into 255, so call this only where steps exist.
int TopStep(const CConfig& config)
{
    return config.GetTransmission().GetStepCount(Direction::Forward) - 1;
}

TEST_F(ConfigTableFigures, ShippedTractorsGiveFiguresThatAgreeWithTheirResults)
{
    ASSERT_EQ(Mask(), 0);
    for (const TractorCase& c : kTractors) {
        SCOPED_TRACE(c.transmission);
        CScopedRecordingSink sink;
        const auto config = ShippedTractor(c.transmission);
        ASSERT_TRUE(config);
        CConfigTable row;
        // Set before SetConfig on purpose: the check further down shows that SetConfig takes the
        // subject from the configuration but leaves the description alone.
        row.m_Description = "TRUCK";
        row.SetConfig(config.get());
        // The streamed part runs only when the expectation fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(sink.Messages().empty()) << sink.Messages().front().text;
        ASSERT_TRUE(row.m_Config);
        EXPECT_NE(row.m_Config.get(), config.get()) << "the row keeps a copy of its own";
        EXPECT_EQ(row.m_Description, "TRUCK");
        EXPECT_EQ(row.m_Subject, config->GetSubject());

        const CEngine& engine = config->GetEngine();
        const int top = TopStep(*config);
        EXPECT_EQ(row.m_GovernedRpm, engine.GetGovernedRpm());
        EXPECT_EQ(row.m_RoadSpeed, std::max(engine.GetSpeedLimit(1.0), engine.GetCruiseSpeed(1.0)));
        EXPECT_GT(row.m_IdleRpm, 500.0);
        EXPECT_LT(row.m_IdleRpm, 900.0);

        // Top gear: road speed within the governor's reach.
        EXPECT_GT(row.m_RoadSpeedRpm, row.m_IdleRpm);
        // The engine may run past its governed r/min by the droop. Beyond that sum the road speed
        // figures drop to 0, which has a test of its own below.
        EXPECT_LE(row.m_RoadSpeedRpm, row.m_GovernedRpm + engine.GetDroop());
        EXPECT_GT(row.m_GearedSpeed, 50.0);
        EXPECT_LT(row.m_GearedSpeed, 110.0);
        EXPECT_GT(row.m_DownshiftRpmSpeed, 20.0);
        EXPECT_EQ(row.m_TopDownshiftSpeed, config->GetTransmission().GetDownshiftSpeed(
                                               Direction::Forward, static_cast<std::uint8_t>(top)));
        // The ratio compared here is top gear's r/min per mile/h, once at road speed and once at
        // governed r/min. For example 1500 r/min at 65 and 1900 r/min at 82.33 both give about
        // 23.08.
        if (!c.automatic) {
            // r/min and speed are proportional in a gear without converter.
            EXPECT_NEAR(row.m_RoadSpeedRpm / row.m_RoadSpeed, row.m_GovernedRpm / row.m_GearedSpeed, 1e-6);
            EXPECT_EQ(row.m_DownshiftRpm, engine.GetRating().PeakTorqueRPM)
                << "no cruise pairing: the rated peak";
            EXPECT_LT(row.m_DownshiftRpmSpeed, row.m_RoadSpeed);
            EXPECT_GT(row.m_TopGearGradeability, 0.1);
        } else {
            // The top step's own downshift point, as r/min and as speed.
            EXPECT_NEAR(row.m_DownshiftRpmSpeed, row.m_TopDownshiftSpeed, 1e-6);
        }

        // The gradeability result's top row: the grade where top gear is entered.
        const CGradeTable grades(*config);
        // The table lists the reverse steps, then one further row, then the forward steps from the
        // lowest up. With 2 reverse and 10 forward steps, top is 9 and the row is 2 + 1 + 9 = 12.
        const int topRow = config->GetTransmission().GetStepCount(Direction::Reverse) + 1 + top;
        EXPECT_DOUBLE_EQ(row.m_TopGearGradeability, grades.GetDouble(topRow, ENTRY_GRADE));
        EXPECT_GT(row.m_RoadSpeedGradeability, 0.0);
        EXPECT_LT(row.m_RoadSpeedGradeability, 5.0);

        // The startability result: reverse first, then the lowest forward steps.
        const std::vector<STARTABILITY_GEAR> start = CalculateStartability(*config);
        // Guards the indexing of start[0] and start[1]. Two entries are enough for an automatic;
        // the third is asserted only after that case has left the loop body.
        ASSERT_GE(start.size(), 2u);
        EXPECT_DOUBLE_EQ(row.m_ReverseStartability, start[0].values[0]);
        EXPECT_DOUBLE_EQ(row.m_FirstStartability, start[1].values[0]);
        EXPECT_GT(row.m_FirstStartability, 5.0);
        EXPECT_LT(row.m_FirstStartability, 60.0);
        // Only the automated box has a second value per gear, and that value is the power launch
        // figure. The size is asserted first because values[1] is read next, and value() hands
        // EXPECT_DOUBLE_EQ the plain double it needs.
        if (c.automated) {
            ASSERT_EQ(start[1].values.size(), 2u);
            EXPECT_DOUBLE_EQ(row.m_PowerLaunch.value(), start[1].values[1]);
            EXPECT_GT(row.m_PowerLaunch, 0.0);
        } else {
            EXPECT_EQ(row.m_PowerLaunch, 0.0);
        }

        EXPECT_GT(row.m_FuelDensity, 6.5);
        EXPECT_LT(row.m_FuelDensity, 7.5);
        EXPECT_GT(row.m_DefDensity, 8.0) << "engine 1132 uses DEF";

        // An automatic leaves these figures at 0 although its top gear and road speed gradeability
        // are filled. The continue below means that a check added after this block runs for the
        // manual and automated boxes only.
        if (c.automatic) {
            EXPECT_EQ(row.m_DownshiftRpm, config->GetTransmission().GetDownshiftRpm(
                                              Direction::Forward, static_cast<std::uint8_t>(top)));
            EXPECT_EQ(row.m_SecondStartability, 0.0);
            EXPECT_EQ(row.m_ReverseIdleSpeed, 0.0);
            EXPECT_EQ(row.m_FirstIdleSpeed, 0.0);
            EXPECT_EQ(row.m_RoadSpeedFuelEconomy, 0.0);
            EXPECT_EQ(row.m_RoadSpeedDefEconomy, 0.0);
            continue;
        }
        ASSERT_GE(start.size(), 3u);
        EXPECT_DOUBLE_EQ(row.m_SecondStartability, start[2].values[0]);
        // The second step multiplies engine torque less than the first, so it can start on a
        // smaller grade only.
        EXPECT_LT(row.m_SecondStartability, row.m_FirstStartability);
        EXPECT_GT(row.m_ReverseIdleSpeed, 0.5);
        EXPECT_LT(row.m_ReverseIdleSpeed, 5.0);
        EXPECT_GT(row.m_FirstIdleSpeed, 0.5);
        EXPECT_LT(row.m_FirstIdleSpeed, 5.0);
        // An 80000 lb tractor at 65 mile/h on the level.
        EXPECT_GT(row.m_RoadSpeedFuelEconomy, 4.0);
        EXPECT_LT(row.m_RoadSpeedFuelEconomy, 10.0);
        // Both economies are miles per gallon of their own fluid, so the smaller flow has the
        // larger figure. At 6.5 miles per gallon of fuel, DEF has to last more than 65 miles per
        // gallon.
        EXPECT_GT(row.m_RoadSpeedDefEconomy, 10.0 * row.m_RoadSpeedFuelEconomy) << "DEF goes far slower";
    }
}

TEST_F(ConfigTableFigures, RoadSpeedIsTheHigherOfSpeedLimitAndCruiseSpeed)
{
    const auto config = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(config);
    // The limit starts below the cruise speed, so the cruise speed wins and both r/min figures
    // describe the same 65 mile/h.
    config->GetEngine().SetSpeedLimitAlone(62.0);
    config->GetEngine().SetCruiseSpeed(65.0);
    CConfigTable row;
    row.SetConfig(config.get());
    EXPECT_EQ(row.m_RoadSpeed, 65.0);
    EXPECT_EQ(row.m_CruiseSpeed, 65.0);
    EXPECT_DOUBLE_EQ(row.m_RoadSpeedRpm, row.m_CruiseSpeedRpm);

    // Now the limit wins. SetConfig has to run again because the row computes from its own copy,
    // which a change to config does not reach.
    config->GetEngine().SetSpeedLimitAlone(68.0);
    row.SetConfig(config.get());
    EXPECT_EQ(row.m_RoadSpeed, 68.0);
    EXPECT_GT(row.m_RoadSpeedRpm, row.m_CruiseSpeedRpm);
}

TEST_F(ConfigTableFigures, BeyondGovernedRpmPlusDroopTheRoadSpeedFiguresAreZero)
{
    const auto config = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(config);
    CConfigTable row;
    // This first pass only supplies the governed r/min and geared speed from which the two limits
    // below are worked out.
    row.SetConfig(config.get());
    // In top gear speed follows r/min, so geared speed times target r/min over governed r/min
    // gives the limit to set. With 80 mile/h at 1900 r/min and a droop of 75, limit is 1975, and
    // 1974 r/min needs 80 * 1974 / 1900 = 83.12 mile/h.
    const double limit = row.m_GovernedRpm + config->GetEngine().GetDroop();
    // Just inside the droop band, then just beyond it.
    config->GetEngine().SetSpeedLimitAlone(row.m_GearedSpeed * (limit - 1.0) / row.m_GovernedRpm);
    row.SetConfig(config.get());
    EXPECT_LE(row.m_RoadSpeedRpm, limit);
    EXPECT_GT(row.m_RoadSpeedFuelEconomy, 0.0);

    // The geared speed belongs to the governed r/min, so the changed speed limit has not moved it
    // and it can be used again. The new limit reaches m_RoadSpeed only while it is above the
    // cruise speed.
    config->GetEngine().SetSpeedLimitAlone(row.m_GearedSpeed * (limit + 1.0) / row.m_GovernedRpm);
    row.SetConfig(config.get());
    EXPECT_GT(row.m_RoadSpeedRpm, limit);
    EXPECT_EQ(row.m_RoadSpeedGradeability, 0.0);
    EXPECT_EQ(row.m_RoadSpeedFuelEconomy, 0.0);
    EXPECT_EQ(row.m_RoadSpeedDefEconomy, 0.0);
    EXPECT_GT(row.m_TopGearGradeability, 0.0) << "the entry into top gear is not at road speed";
}

TEST_F(ConfigTableFigures, AnEngineWithoutAdvancedMapHasNoEconomies)
{
    const auto config = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(config);
    // Upper and lower case spellings must count alike. Each pass edits the shared configuration
    // and then fills a new row, so no figure can be left over from the pass before.
    for (const char* none : {"", "NONE", "none"}) {
        EditRating(config->GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = none; });
        CConfigTable row;
        row.SetConfig(config.get());
        EXPECT_EQ(row.m_RoadSpeedFuelEconomy, 0.0) << '"' << none << '"';
        EXPECT_EQ(row.m_RoadSpeedDefEconomy, 0.0) << '"' << none << '"';
        // Gradeability needs no advanced map and has to survive its absence.
        EXPECT_GT(row.m_RoadSpeedGradeability, 0.0);
    }
}

TEST_F(ConfigTableFigures, ModelYear2007OnTakesTheBaseMapsDensity)
{
    const auto config = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(config);
    CEngine& engine = config->GetEngine();
    // The two densities differ so that the result shows which map it came from.
    engine.SetBaseFuelDensity(7.0);
    engine.SetAdvFuelDensity(7.2);
    // 2006 and 2007 lie on either side of the switch and pin it to the year: 2006 still takes the
    // advanced map's 7.2, 2007 the base map's 7.0. 2009 is the last year expected to have no DEF.
    const struct {
        std::uint16_t year;
        double density;
    } cases[] = {{2006, 7.2}, {2007, 7.0}, {2009, 7.0}};
    for (const auto& c : cases) {
        EditRating(engine, [&](CEngineRating& r) { r.ModelYear = c.year; });
        CConfigTable row;
        row.SetConfig(config.get());
        EXPECT_EQ(row.m_FuelDensity, c.density) << c.year;
        EXPECT_EQ(row.m_DefDensity, 0.0) << c.year << ": no DEF before 2010";
        EXPECT_EQ(row.m_RoadSpeedDefEconomy, 0.0) << c.year;
    }
}

TEST_F(ConfigTableFigures, CopyKeepsTheDescriptionAndRecomputesFromItsOwnCopy)
{
    const auto config = ShippedTractor(SHIPPED_AUTOMATED);
    ASSERT_TRUE(config);
    CConfigTable source;
    source.SetConfig(config.get());
    source.m_Description = "Fleet A";
    // This subject and the negative startability below cannot come from a calculation, so they
    // reveal whether Copy took the source's figures over or computed them again.
    source.m_Subject = "edited by hand";
    source.m_FirstStartability = -1.0;

    CConfigTable copy;
    copy.Copy(&source);
    ASSERT_TRUE(copy.m_Config);
    EXPECT_NE(copy.m_Config.get(), source.m_Config.get());
    EXPECT_EQ(copy.m_Description, "Fleet A");
    EXPECT_EQ(copy.m_Subject, config->GetSubject());
    EXPECT_GT(copy.m_FirstStartability, 0.0);

    // Null and the row itself must both leave the row as it was. Copying onto itself is the
    // delicate one: a target that dropped its configuration first would have nothing left to copy.
    copy.Copy(nullptr);
    copy.Copy(&copy);
    EXPECT_EQ(copy.m_Description, "Fleet A");
    ASSERT_TRUE(copy.m_Config);

    // A row without configuration passes on what it shows.
    CConfigTable stored;
    stored.m_Description = "From file";
    stored.m_RoadSpeed = 63.0;
    stored.m_FirstStartability = 21.5;
    copy.Copy(&stored);
    // With no source configuration there is nothing to compute from, so the figures are taken as
    // they stand. The target's old configuration has to go, or it would sit beside figures it did
    // not produce.
    EXPECT_FALSE(copy.m_Config);
    EXPECT_EQ(copy.m_Description, "From file");
    EXPECT_EQ(copy.m_RoadSpeed, 63.0);
    EXPECT_EQ(copy.m_FirstStartability, 21.5);
}

TEST_F(ConfigTableFigures, SetConfigTakesItsOwnCopyAgainAndNullKeepsTheFigures)
{
    const auto config = ShippedTractor(SHIPPED_MANUAL);
    ASSERT_TRUE(config);
    CConfigTable row;
    row.SetConfig(config.get());
    const double speed = row.m_RoadSpeed;
    // The row's own copy handed back in: copied before the old one goes.
    row.SetConfig(row.m_Config.get());
    ASSERT_TRUE(row.m_Config);
    EXPECT_EQ(row.m_RoadSpeed, speed);

    // Null releases the configuration but does not clear the figures. ComputeResults without a
    // configuration must likewise return without zeroing them.
    row.SetConfig(nullptr);
    EXPECT_FALSE(row.m_Config);
    EXPECT_EQ(row.m_RoadSpeed, speed);
    row.ComputeResults();
    EXPECT_EQ(row.m_RoadSpeed, speed);
}

// A plain TEST, since a default configuration needs no shipped data.
TEST(ConfigTable, AConfigurationWithoutGearStepsGivesZeroGearFigures)
{
    CScopedRecordingSink sink;
    CConfig config; // no transmission steps at all
    CConfigTable row;
    row.SetConfig(&config);
    ASSERT_TRUE(row.m_Config);
    EXPECT_EQ(row.m_Subject, config.GetSubject());
    // The road speed comes from the engine alone, so it is present without gears. The figures in
    // the list below depend on a gear step and must be 0, not a division by a missing ratio.
    EXPECT_EQ(row.m_RoadSpeed, 65.0);
    for (double figure :
         {row.m_RoadSpeedRpm, row.m_GearedSpeed, row.m_TopGearGradeability, row.m_ReverseStartability,
          row.m_FirstStartability, row.m_SecondStartability, row.m_ReverseIdleSpeed, row.m_FirstIdleSpeed,
          row.m_RoadSpeedFuelEconomy, row.m_TopDownshiftSpeed})
        EXPECT_EQ(figure, 0.0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
