// The engine's K-factor curve and the search of the r/min for a K-factor.
#include "model/engine/engine_test_support.h"

#include <cmath>

namespace {
namespace TORVANE_UNITY_ID {

double KFactor(double rpm, double netHp, double ratio = 1.0)
{
    return std::pow(rpm / ratio, 1.5) / std::sqrt(5252.0 * netHp);
}

// An engine whose rated curve is 800 r/min plus the 10 points of the test
// record, governed at 1900 r/min.
CEngine RatedEngine(std::uint16_t droop = 75)
{
    EngineTables tables;
    CEngine engine = LoadedEngine(tables);
    engine.SetDroop(droop);
    return engine;
}

TEST(EngineKFactor, CurveOverTheRatedSpeedsAndIntoTheDroopBand)
{
    CEngine engine = RatedEngine();
    // 20 hp of accessories, 95 % input efficiency.
    const ScriptedInput input([&](double rpm) { return (engine.GetPower(rpm, false) - 20.0) * 0.95; }, 1.2);

    ASSERT_TRUE(engine.BuildKFactorCurve(input));

    const CPowerCurve& curve = engine.GetKFactorCurve();
    ASSERT_EQ(curve.m_Count, 16);
    EXPECT_EQ(curve.m_X[0], 800.0);
    EXPECT_EQ(curve.m_X[10], 1900.0);
    const double droop[] = {1901.0, 1915.0, 1930.0, 1945.0, 1960.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(curve.m_X[11 + i], droop[i]) << i;
    for (int i = 0; i < curve.m_Count; ++i) {
        const double rpm = curve.m_X[i];
        EXPECT_NEAR(curve.m_Y[i], KFactor(rpm, (engine.GetPower(rpm, false) - 20.0) * 0.95, 1.2), 1e-12) << i;
    }
    EXPECT_EQ(input.lastLockup, 0);
    EXPECT_EQ(input.lastCruise, 0);
}

TEST(EngineKFactor, CurveEndsWhereTheNetPowerDoesAndNeedsTwoPoints)
{
    struct Case {
        const char* what;
        double netPowerEndsAt; // r/min from which the net power is 0
        int points;
        bool built;
    };
    const Case cases[] = {
        {"net power gone in the droop band", 1940.0, 14, true},
        {"net power gone after the second point", 1100.0, 2, true},
        {"net power gone after the first point", 1000.0, 1, false},
        {"no net power at all", 0.0, 0, false},
    };
    for (const Case& c : cases) {
        CEngine engine = RatedEngine();
        const ScriptedInput input([&](double rpm) { return rpm >= c.netPowerEndsAt ? 0.0 : 300.0; });
        EXPECT_EQ(engine.BuildKFactorCurve(input), c.built) << c.what;
        EXPECT_EQ(engine.GetKFactorCurve().m_Count, c.points) << c.what;
    }
}

TEST(EngineKFactor, WithoutDroopTheExtraPointsShareTheGovernedSpeed)
{
    CEngine engine = RatedEngine(0);
    const ScriptedInput input([](double) { return 300.0; });
    ASSERT_TRUE(engine.BuildKFactorCurve(input));
    EXPECT_EQ(engine.GetKFactorCurve().m_X[11], 1901.0);
    for (int i = 12; i < 16; ++i)
        EXPECT_EQ(engine.GetKFactorCurve().m_X[i], 1900.0) << i;
}

TEST(EngineKFactor, FindsTheSpeedOfAKFactor)
{
    CEngine engine = RatedEngine();
    const ScriptedInput input([&](double rpm) { return engine.GetPower(rpm, false) - 20.0; });
    ASSERT_TRUE(engine.BuildKFactorCurve(input));
    const CPowerCurve& curve = engine.GetKFactorCurve();

    // Inside the curve, the bisection's last bracket holds the speed.
    for (double rpm : {1033.0, 1333.0, 1777.0}) {
        const double k = KFactor(rpm, engine.GetPower(rpm, false) - 20.0);
        input.calls = 0;
        EXPECT_NEAR(engine.FindKFactorRpm(k, input), rpm, 100.0 / 4096.0) << rpm;
        EXPECT_EQ(input.calls, 12) << "one net power per bisection step";
    }
    // A step that lands exactly on the K-factor (here the first, halfway
    // between 1000 and 1100 r/min) is the answer.
    input.calls = 0;
    EXPECT_EQ(engine.FindKFactorRpm(KFactor(1050.0, engine.GetPower(1050.0, false) - 20.0), input), 1050.0);
    EXPECT_EQ(input.calls, 1);

    double smallest = curve.m_Y[0];
    for (int i = 1; i < curve.m_Count; ++i)
        smallest = std::min(smallest, curve.m_Y[i]);
    EXPECT_EQ(engine.FindKFactorRpm(smallest * 0.999, input), -1.0) << "below every K-factor";
    EXPECT_NE(engine.FindKFactorRpm(smallest, input), -1.0) << "equal to the smallest is inside";

    // Above every K-factor the search runs in the last segment.
    const double beyond = engine.FindKFactorRpm(curve.m_Y[curve.m_Count - 1] * 10.0, input);
    EXPECT_GE(beyond, curve.m_X[curve.m_Count - 2]);
    EXPECT_LE(beyond, curve.m_X[curve.m_Count - 1]);
}

} // namespace TORVANE_UNITY_ID
} // namespace
