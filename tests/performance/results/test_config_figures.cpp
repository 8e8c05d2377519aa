// The key figures of a comparison row, worked by hand from the fixture
// manual: the engine speeds and road speeds in top gear, the gradeability
// where top gear is entered and at road speed, the startability and the idle
// speeds; and what an automatic leaves at 0.
#include "performance/results/results_test_support.h"

#include "performance/config_figures.h"

namespace {
namespace TORVANE_UNITY_ID {

using ConfigFigures = ResultTest;

TEST_F(ConfigFigures, TheManualWorkedByHand)
{
    const auto config = Manual();
    const CConfigFigures f = ComputeConfigFigures(*config);
    EXPECT_EQ(f.m_Subject, config->GetSubject());
    EXPECT_EQ(f.m_Description, "");

    // Speed limit and cruise speed of 65 mile/h: 65 x 28.5 = 1852.5 r/min in
    // the top step (1.0); the governed 1900 r/min there is 66.667 mile/h, the
    // peak torque's 1200 r/min 42.105 mile/h.
    EXPECT_EQ(f.m_RoadSpeed, 65.0);
    EXPECT_EQ(f.m_CruiseSpeed, 65.0);
    EXPECT_DOUBLE_EQ(f.m_RoadSpeedRpm, 1852.5);
    EXPECT_DOUBLE_EQ(f.m_CruiseSpeedRpm, 1852.5);
    EXPECT_EQ(f.m_GovernedRpm, 1900.0);
    EXPECT_DOUBLE_EQ(f.m_GearedSpeed, 1900.0 / 28.5);
    EXPECT_EQ(f.m_DownshiftRpm, 1200.0) << "no cruise pairing: the rated peak torque";
    EXPECT_DOUBLE_EQ(f.m_DownshiftRpmSpeed, 1200.0 / 28.5);

    // Top gear is entered at 1050 r/min, 36.842 mile/h: 310.358 hp less
    // 5.302 hp of accessories, x 0.933742 (gear 0.986, tandem axles 0.947) =
    // 284.843 hp; less 28.876 hp of air and 41.842 hp of rolling, x 37500 /
    // (80000 x 36.842) = 2.7244 %.
    EXPECT_NEAR(f.m_TopGearGradeability, 2.724363249044195, 1e-6);
    // At 65 mile/h, 1852.5 r/min, 52.5 % of the way from 450 hp at 1800 to
    // 1200 x 1900 / 5252 = 434.120 hp at 1900 r/min: 441.663 hp, less 16.956
    // hp of accessories, x 0.933742 = 396.567 hp; less 0.8 x 114.75 x 65^3 /
    // 158980 = 158.577 hp of air and 80000 x 65 x (0.0495 x 65 + 3.5) /
    // 375000 = 93.149 hp of rolling: 144.841 hp, x 37500 / (80000 x 65) =
    // 1.0445 %.
    EXPECT_NEAR(f.m_RoadSpeedGradeability, 1.0445252071867974, 1e-6);

    // The engine's 1000 lb-ft at 800 r/min on 80000 lb at 500 revolutions per
    // mile, x 3.42 x gear / (10.7 x 80000): R1 (13.8) 27.568, first (14.8)
    // 29.565, second (10.95) 21.874; all below the driveline's 39.953.
    EXPECT_NEAR(f.m_ReverseStartability, 27.567757009345794, 1e-9);
    EXPECT_NEAR(f.m_FirstStartability, 29.565420560747665, 1e-9);
    EXPECT_NEAR(f.m_SecondStartability, 21.874415887850468, 1e-9);
    EXPECT_EQ(f.m_PowerLaunch, 0.0) << "not the automated family";

    // The truck idles at the base map's 600 r/min: 600 / (28.5 x 13.8) and
    // 600 / (28.5 x 14.8) mile/h.
    EXPECT_EQ(f.m_IdleRpm, 600.0);
    EXPECT_NEAR(f.m_ReverseIdleSpeed, 1.5255530129672006, 1e-12);
    EXPECT_NEAR(f.m_FirstIdleSpeed, 1.422475106685633, 1e-12);

    // A 2007 engine takes its density from the base map, and uses no DEF.
    EXPECT_EQ(f.m_FuelDensity, 7.05);
    EXPECT_EQ(f.m_DefDensity, 0.0);
    EXPECT_GT(f.m_RoadSpeedFuelEconomy, 0.0);
    EXPECT_EQ(f.m_RoadSpeedDefEconomy, 0.0);
}

TEST_F(ConfigFigures, AnAutomaticLeavesTheManualsFiguresAt0)
{
    const auto config = Automatic();
    const CConfigFigures f = ComputeConfigFigures(*config);
    const auto top = static_cast<std::uint8_t>(StepCount(*config, Direction::Forward) - 1);
    EXPECT_EQ(f.m_DownshiftRpm, config->GetTransmission().GetDownshiftRpm(Direction::Forward, top))
        << "the top step's own";
    EXPECT_GT(f.m_FirstStartability, 0.0);
    for (double figure : {f.m_SecondStartability, f.m_ReverseIdleSpeed, f.m_FirstIdleSpeed,
                          f.m_RoadSpeedFuelEconomy, f.m_RoadSpeedDefEconomy.value()})
        EXPECT_EQ(figure, 0.0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
