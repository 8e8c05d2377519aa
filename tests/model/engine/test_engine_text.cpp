// The engine's headline texts in the user's units.
#include "model/engine/engine_test_support.h"

#include "foundation/current_user.h"
#include "foundation/services.h"

namespace {
namespace TORVANE_UNITY_ID {

// 420 hp at 1800 r/min, 1550 lb-ft at 1200 r/min; a cruise rating of 450 hp
// and 1650 lb-ft at 1100 r/min, or a dual power of 470 hp at 1900 r/min.
CEngine Engine(bool cruise, bool dual)
{
    CEngine engine;
    EditRating(engine, [&](CEngineRating& r) {
        r.RatedHP = 420;
        r.RatedRPM = 1800;
        r.PeakTorque = 1550;
        r.PeakTorqueRPM = 1200;
    });
    EditCruiseRating(engine, [&](CEngineRating& r) {
        r.RatedHP = 450;
        // Differs from the rated 1800 on purpose: the expected cruise power texts all show 1800,
        // so this speed must never appear in them.
        r.RatedRPM = 1700;
        r.PeakTorque = 1650;
        r.PeakTorqueRPM = 1100;
        // The cruise values are filled in either way, so the plain and dual cases show that this
        // flag, and not a nonzero power, brings the cruise texts out.
        r.InUse = cruise ? 1 : 0;
    });
    if (dual) {
        EditRating(engine, [&](CEngineRating& r) {
            r.DualHP = 470;
            r.DualHPRPM = 1900;
        });
    }
    return engine;
}

TEST(EngineText, HeadlineTextsByCase)
{
    const CUnitSettings english;
    struct Case {
        const char* what;
        // A pointer to a member function, which lets one table run every formatter that takes unit
        // settings. Overloads without an argument are resolved by this type.
        std::string (CEngine::*format)(const CUnitSettings&) const;
        std::string plain, cruise, dual;
    };
    const Case cases[] = {
        {"rated power short", &CEngine::FormatRatedPowerShort, "420@1800 r/min", "420@1800 r/min",
         "420@1800 r/min"},
        {"peak torque short", &CEngine::FormatPeakTorqueShort, "1550@1200 r/min", "1550@1200 r/min",
         "1550@1200 r/min"},
        {"cruise power short", &CEngine::FormatCruisePowerShort, "N/A", "450@1800 r/min", "N/A"},
        {"cruise torque short", &CEngine::FormatCruiseTorqueShort, "N/A", "1650 @ 1100 r/min", "N/A"},
        {"rated power", &CEngine::FormatRatedPower, "420 hp @ 1800 r/min", "420 hp @ 1800 r/min",
         "420 hp @ 1800 r/min"},
        {"peak torque at r/min", &CEngine::FormatPeakTorqueAtRpm, "1550 lb-ft @ 1200 r/min",
         "1550 lb-ft @ 1200 r/min", "1550 lb-ft @ 1200 r/min"},
        {"cruise power", &CEngine::FormatCruisePower, "", "450 hp @ 1800 r/min", ""},
        {"cruise torque", &CEngine::FormatCruiseTorque, "N/A", "1650 lb-ft @ 1100 r/min", "N/A"},
        {"dual power", &CEngine::FormatDualPower, "", "", "470 hp @ 1900 r/min"},
        {"rating", &CEngine::FormatRating, "420 hp @ 1800 r/min", "420/450 hp @ 1800 r/min",
         "420/470 hp @ 1800/1900 r/min"},
        {"power", &CEngine::FormatPower, "420 hp", "420/450 hp", "420/470 hp"},
        {"peak torque", &CEngine::FormatPeakTorque, "1550 lb-ft", "1550/1650 lb-ft", "1550 lb-ft"},
    };
    for (const Case& c : cases) {
        // Each row is checked on three new engines: plain, with a cruise rating, and with a dual
        // power.
        EXPECT_EQ((Engine(false, false).*c.format)(english), c.plain) << c.what;
        EXPECT_EQ((Engine(true, false).*c.format)(english), c.cruise) << c.what;
        EXPECT_EQ((Engine(false, true).*c.format)(english), c.dual) << c.what;
    }
    EXPECT_EQ((Engine(true, true).FormatRating(english)), "420/450 hp @ 1800 r/min") << "cruise before dual";
    // A cruise rating in use also suppresses the separate dual power text, not only its part of
    // the rating.
    EXPECT_EQ((Engine(true, true).FormatDualPower(english)), "");

    EXPECT_EQ(Engine(false, false).FormatRatedRpm(), "1800 r/min");
    EXPECT_EQ(Engine(true, false).FormatRatedRpm(), "1800/1800 r/min") << "the rated speed twice";
    EXPECT_EQ(Engine(false, true).FormatRatedRpm(), "1800/1900 r/min");
    EXPECT_EQ(Engine(false, false).FormatPeakTorqueRpm(), "1200 r/min");
    EXPECT_EQ(Engine(true, false).FormatPeakTorqueRpm(), "1200/1200 r/min");
    // A dual power has no torque speed of its own, so the peak torque speed is printed twice.
    EXPECT_EQ(Engine(false, true).FormatPeakTorqueRpm(), "1200/1200 r/min");
}

TEST(EngineText, MetricUnitsAndTheLoggedInUsersUnits)
{
    CUnitSettings metric;
    metric.SetPreset(1);
    const CEngine engine = Engine(true, false);
    // 420 hp is 313.2 kW and 450 hp is 335.6 kW, rounded to 313 and 336. Below, 1550 lb-ft is
    // 2101.5 Nm, rounded to 2102.
    EXPECT_EQ(engine.FormatRating(metric), "313/336 kW @ 1800 r/min");
    EXPECT_EQ(engine.FormatPeakTorque(metric), "2102/2237 Nm");

    CCurrentUser user;
    user.m_Units = metric;
    CServiceContext context;
    context.currentUser = &user;
    // Makes the context current until the end of the test. User and context are declared first and
    // so outlive the scope that refers to them.
    CScopedServiceContext scope(context);
    // Without an argument the units come from the current user of the active service context, here
    // the metric ones.
    EXPECT_EQ(engine.FormatPower(), "313/336 kW");
}

} // namespace TORVANE_UNITY_ID
} // namespace
