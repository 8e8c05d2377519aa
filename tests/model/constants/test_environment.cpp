// The ambient correction of engine power by altitude.
#include "model/environment.h"
#include "model/vehicle_constants.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// The constructor sets the reference conditions but no usable factors. Without Recompute the
// factor is 0.0, not a neutral 1.0, so power multiplied by it would vanish.
TEST(Environment, ZeroUntilRecomputed)
{
    const CEnvironment environment;
    EXPECT_EQ(environment.m_RefTemperature, 77.0);
    EXPECT_EQ(environment.m_RefPressure, 29.31);
    EXPECT_EQ(environment.GetPowerFactor(0.0), 0.0);
    EXPECT_EQ(environment.GetPowerFactor(8000.0), 0.0);
    EXPECT_EQ(environment.GetAeroFactor(3000.0), 0.0);
}

TEST(Environment, PowerFactorAtTheTablesAltitudes)
{
    CEnvironment environment;
    environment.Recompute();
    struct Case {
        double altitude;
        double factor;
        double tolerance;
    };
    const Case cases[] = {
        {500.0, 1.0, 1e-15}, // the reference conditions themselves
        {0.0, 1.0107, 5e-5},     {1000.0, 0.9986, 5e-5}, {5000.0, 0.9846, 5e-5},
        {16000.0, 0.9450, 5e-5}, {-500.0, 1.0213, 5e-5}, // the first segment continued
    };
    for (const Case& c : cases)
        EXPECT_NEAR(environment.GetPowerFactor(c.altitude), c.factor, c.tolerance) << c.altitude << " ft";

    // 250 ft lies halfway between two table rows, so linear interpolation must give their mean.
    EXPECT_DOUBLE_EQ(environment.GetPowerFactor(250.0),
                     (environment.GetPowerFactor(0.0) + environment.GetPowerFactor(500.0)) / 2.0);
    const double f15500 = environment.GetPowerFactor(15500.0);
    const double f16000 = environment.GetPowerFactor(16000.0);
    // Above the last row its segment goes on: 17000 ft is two 500 ft steps past 16000 ft, hence
    // twice the last difference.
    EXPECT_DOUBLE_EQ(environment.GetPowerFactor(17000.0), f16000 + 2.0 * (f16000 - f15500));
    for (double altitude : {-1000.0, 0.0, 7250.0, 16000.0, 20000.0})
        EXPECT_EQ(environment.GetAeroFactor(altitude), 1.0) << altitude;
}

// A higher reference pressure must lower the factor and a higher reference temperature must raise
// it. At 500 ft the standard factor is 1.0, so the denser case falls below 1.0 there and the
// warmer one rises above it.
TEST(Environment, ReferenceConditionsMoveEveryFactor)
{
    CEnvironment standard;
    standard.Recompute();
    CEnvironment denser;
    denser.m_RefPressure = 30.0;
    denser.Recompute(GetVehicleConstantsOrBuiltIn());
    CEnvironment warmer;
    warmer.m_RefTemperature = 95.0;
    warmer.Recompute();
    for (double altitude : {0.0, 500.0, 6000.0, 16000.0}) {
        EXPECT_LT(denser.GetPowerFactor(altitude), standard.GetPowerFactor(altitude)) << altitude;
        EXPECT_GT(warmer.GetPowerFactor(altitude), standard.GetPowerFactor(altitude)) << altitude;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
