// Power at r/min, the torque limit, the 800 r/min point, loading ratings and
// the speed settings.
#include "model/engine/engine_test_support.h"

#include "foundation/message_sink.h"
#include "foundation/numeric.h"

#include <stdexcept>

namespace {
namespace TORVANE_UNITY_ID {

// The rated curve of the given (r/min, lb-ft) points, 800 r/min point included.
void SetCurve(CEngine& engine, std::initializer_list<std::pair<double, double>> points)
{
    // The curve gets its full number of slots first and its count after that, so the list must not
    // be longer than ENGINE_RATING_CURVE_SLOTS; the loop below does not check.
    EditRating(engine, [&](CEngineRating& rating) {
        rating.Curve.SetCapacity(ENGINE_RATING_CURVE_SLOTS);
        rating.Curve.m_Count = static_cast<std::uint8_t>(points.size());
        std::size_t i = 0;
        for (const auto& [rpm, torque] : points) {
            rating.Curve.m_X[i] = rpm;
            // Curves hold power, not torque: 1400 lb-ft at 800 r/min is stored as 1400 x 800 /
            // 5252 = 213.25 hp.
            rating.Curve.m_Y[i] = HpOf(torque, rpm);
            ++i;
        }
    });
}

TEST(EnginePower, DefaultsAsANewConfigurationHasThem)
{
    const CEngine engine;
    // The governed speed matches the speed of the last counted point. A new engine counts 17
    // points that are still zero, hence 0.
    EXPECT_EQ(engine.GetGovernedRpm(), 0) << "17 zero points";
    EXPECT_EQ(engine.GetRating().Curve.m_Count, 17);
    EXPECT_EQ(engine.GetKFactorCurve().m_Capacity, KFACTOR_CURVE_SLOTS);
    EXPECT_EQ(engine.GetKFactorCurve().m_Count, KFACTOR_CURVE_SLOTS);
    EXPECT_EQ(engine.GetCruiseControl(), 1);
    EXPECT_EQ(engine.GetDroop(), 75);
    EXPECT_EQ(engine.GetSpeedLimit(1.0), 65.0);
    EXPECT_EQ(engine.GetCruiseSpeed(1.0), 65.0);
    EXPECT_EQ(engine.GetRating().PeakTorque, 1550);
    EXPECT_EQ(engine.GetRating().RatedRPM, 1800);
    EXPECT_EQ(engine.GetRating().RatedHP, 0);
    EXPECT_EQ(engine.GetRating().ModelYear, 2019);
    EXPECT_EQ(engine.GetRatingId(), 9896);
    EXPECT_EQ(engine.GetLimitedRating().EngineId, 65535);
    EXPECT_EQ(engine.GetTorqueLimited(), 0);
    EXPECT_EQ(engine.GetCruiseRating().InUse, 0);
    EXPECT_TRUE(engine.GetBaseMap().IsEmpty());
    EXPECT_TRUE(engine.GetAdvMap().IsEmpty());
}

TEST(EnginePower, LoadedRatingStartsAt800WithItsT800Torque)
{
    EngineTables tables;
    const CEngine engine = LoadedEngine(tables);
    const CPowerCurve& curve = engine.GetRating().Curve;
    // Ten points of the record plus the one put in at 800 r/min.
    ASSERT_EQ(curve.m_Count, 11);
    EXPECT_EQ(curve.m_X[0], 800.0);
    // The first point is made from the torque at 800 r/min: 1000 lb-ft gives 152.3 hp.
    EXPECT_DOUBLE_EQ(curve.m_Y[0], 1000.0 * 800.0 / 5252.0);
    EXPECT_EQ(curve.m_X[1], 1000.0);
    EXPECT_EQ(curve.m_X[10], 1900.0);
    EXPECT_EQ(engine.GetGovernedRpm(), 1900);
}

// Four ranges meet here. Below 800 r/min torque grows linearly from zero, so power grows with the
// square of the speed. Along the curve power is interpolated linearly, at the governed speed it is
// the rated power, and above that it falls in a straight line across the droop band.
TEST(EnginePower, AlongTheCurveTheRampAndTheDroop)
{
    EngineTables tables;
    const CEngine engine = LoadedEngine(tables);
    struct Case {
        const char* what;
        double rpm;
        double hp;
    };
    // The droop line is not cut off at zero. With 450 hp and a band of 75 r/min, 1937.5 r/min
    // gives 450 x (1 - 37.5 / 75) = 225 hp, and 2000 r/min gives 450 x (1 - 100 / 75) = -150 hp.
    const Case cases[] = {
        {"0 r/min", 0.0, 0.0},
        {"ramp: torque 500 lb-ft at 400 r/min", 400.0, 500.0 * 400.0 / 5252.0},
        {"a curve point", 1200.0, HpOf(1650, 1200)},
        {"between curve points", 1250.0, (HpOf(1650, 1200) + HpOf(1650, 1300)) / 2.0},
        {"between the 800 r/min point and the first", 900.0, (HpOf(1000, 800) + HpOf(1500, 1000)) / 2.0},
        {"at the governed speed: the rated power", 1900.0, 450.0},
        {"half the droop band", 1937.5, 225.0},
        {"end of the droop band", 1975.0, 0.0},
        {"25 r/min beyond the droop band", 2000.0, -450.0 * 25.0 / 75.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine.GetPower(c.rpm, false), c.hp, 1e-9) << c.what;
}

TEST(EnginePower, WithoutDroopTheRatedPowerHoldsFromTheGovernedSpeedOn)
{
    EngineTables tables;
    CEngine engine = LoadedEngine(tables);
    // A droop of 0 leaves no band to spread the fall over, so this case must not reach a division
    // by the droop.
    engine.SetDroop(0);
    for (double rpm : {1900.0, 1950.0, 2500.0})
        EXPECT_EQ(engine.GetPower(rpm, false), 450.0) << rpm;
}

TEST(EnginePower, CruiseCurveCountsOnlyWhileAPairingIsLoaded)
{
    EngineTables tables;
    // The last argument says that the id names a pairing, not a single engine.
    CEngine paired = LoadedEngine(tables, PAIRING_ID, true);
    ASSERT_EQ(paired.GetCruiseRating().InUse, 1);
    // Above 1400 r/min the cruise curve is 30 hp higher; below it equal.
    EXPECT_NEAR(paired.GetPower(1500.0, true), paired.GetPower(1500.0, false) + 30.0, 1e-9);
    EXPECT_NEAR(paired.GetPower(1200.0, true), paired.GetPower(1200.0, false), 1e-9);
    EXPECT_EQ(paired.GetPower(1900.0, true), 480.0) << "the cruise rating's power at the governed speed";
    // The ramp below 800 r/min uses the rated engine's torque even when cruise power is asked for.
    EXPECT_NEAR(paired.GetPower(400.0, true), 500.0 * 400.0 / 5252.0, 1e-9) << "the rated T800 torque";

    CEngine single = LoadedEngine(tables);
    // Asking for cruise power without a pairing falls back to the rated curve instead of reading
    // an unused cruise rating.
    EXPECT_EQ(single.GetPower(1500.0, true), single.GetPower(1500.0, false));
    EXPECT_EQ(single.GetPower(1900.0, true), 450.0);
}

TEST(EnginePower, TorqueLimitCapsTheCurveAndMovesTheLastCappedPoint)
{
    CEngine engine;
    // The points at 1000 and 1200 r/min lie above the limit of 1450 lb-ft, the first and the last
    // below it, so the limited curve has to enter and leave the capped run.
    SetCurve(engine, {{800, 1400}, {1000, 1600}, {1200, 1650}, {1500, 1400}});
    EditRating(engine, [&](CEngineRating& r) { r.RatedHP = 400; });

    ASSERT_TRUE(engine.SetTorqueLimit(1450, 1.0));

    const CPowerCurve& limited = engine.GetLimitedRating().Curve;
    EXPECT_EQ(engine.GetTorqueLimited(), 1);
    EXPECT_EQ(engine.GetTorqueLimit(), 1450);
    EXPECT_EQ(engine.GetLimitedRating().PeakTorque, 1450);
    EXPECT_DOUBLE_EQ(limited.m_Y[0], HpOf(1400, 800)) << "below the limit";
    EXPECT_DOUBLE_EQ(limited.m_Y[1], HpOf(1450, 1000)) << "capped";
    // The last capped point slides from 1200 r/min to where the falling line crosses the limit.
    // Torque drops 250 lb-ft over 300 r/min and the limit is 50 above the end, so the crossing is
    // 60 r/min before 1500. The number of points stays the same.
    EXPECT_DOUBLE_EQ(limited.m_X[2], 1440.0) << "1500 - 300 x 50 / 250";
    EXPECT_DOUBLE_EQ(limited.m_Y[2], HpOf(1450, 1440));
    EXPECT_EQ(limited.m_X[3], 1500.0);
    EXPECT_EQ(engine.GetLimitedRating().PeakTorqueRPM2, 1440);
    EXPECT_EQ(engine.GetRating().Curve.m_X[2], 1200.0) << "the rated curve is not touched";
    // The limited power comes from a spline, which passes through its own knots, so the exact
    // value can be expected at a curve point.
    EXPECT_NEAR(engine.GetLimitedPower(1000.0, false), HpOf(1450, 1000), 1e-9) << "a knot of the spline";
    // This is RatedHP and not the curve's last point, which would be 1400 x 1500 / 5252 = 399.85
    // hp.
    EXPECT_EQ(engine.GetLimitedPower(1500.0, false), 400.0) << "the governed speed";
}

TEST(EnginePower, TorqueLimitEdges)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<double, double>> curve;
        std::uint16_t limit;
        double factor;
        // The limit as the engine keeps it, a whole number in lb-ft: 1966 N m / 1.35582 is 1450.05
        // and is kept as 1450. A factor of 0 means no conversion, so there is no division by it.
        std::uint16_t internalLimit;
        // Where the capped run ends. In the first case the limit is 100 above the last torque on a
        // slope of 250 over 300 r/min, so it is 1500 - 120 = 1380.
        int peakTorqueRpm2;
    };
    const Case cases[] = {
        // The first two points under the limit: no capped point precedes the
        // second, so nothing moves until the capped run ends.
        {"first points under the limit",
         {{800, 1400}, {1000, 1450}, {1200, 1650}, {1500, 1400}},
         1500,
         1.0,
         1500,
         1380},
        // The point after the capped run is exactly at the limit: it is the
        // crossing itself, and no two points may share a speed.
        {"a point exactly at the limit",
         {{800, 1400}, {1000, 1600}, {1200, 1650}, {1500, 1450}},
         1450,
         1.0,
         1450,
         1500},
        {"limit in N m", {{800, 1400}, {1000, 1600}, {1200, 1650}, {1500, 1400}}, 1966, 1.35582, 1450, 1440},
        {"limit stored as given with factor 0",
         {{800, 1400}, {1000, 1600}, {1200, 1650}, {1500, 1400}},
         1450,
         0.0,
         1450,
         1440},
    };
    for (const Case& c : cases) {
        CEngine engine;
        SetCurve(engine, c.curve);
        ASSERT_NO_THROW(EXPECT_TRUE(engine.SetTorqueLimit(c.limit, c.factor))) << c.what;
        EXPECT_EQ(engine.GetTorqueLimited(), 1) << c.what;
        EXPECT_EQ(engine.GetTorqueLimit(), c.internalLimit) << c.what;
        EXPECT_EQ(engine.GetLimitedRating().PeakTorqueRPM2, c.peakTorqueRpm2) << c.what;
        const CPowerCurve& limited = engine.GetLimitedRating().Curve;
        // Speeds must rise strictly from point to point, as the splines reject two points at one
        // speed. Moving a capped point onto its neighbour would break this.
        for (int i = 1; i < limited.m_Count; ++i)
            EXPECT_LT(limited.m_X[i - 1], limited.m_X[i]) << c.what << ", point " << i;
        // Power is turned back into torque to check the cap at each point; the small margin covers
        // the rounding of that round trip.
        for (int i = 0; i < limited.m_Count; ++i)
            EXPECT_LE(limited.m_Y[i] * 5252.0 / limited.m_X[i], c.internalLimit + 1e-9)
                << c.what << ", point " << i;
    }
}

TEST(EnginePower, TorqueLimitOfZeroClearsTheLimitAndKeepsTheLimitedRating)
{
    CEngine engine;
    SetCurve(engine, {{800, 1400}, {1000, 1600}, {1200, 1650}, {1500, 1400}});
    ASSERT_TRUE(engine.SetTorqueLimit(1450, 1.0));
    // A copy, not a reference, so that the comparison below is with the state before the second
    // call.
    const CPowerCurve before = engine.GetLimitedRating().Curve;

    // False here says that no limit is in force; it is not a failure.
    EXPECT_FALSE(engine.SetTorqueLimit(0, 1.0));

    EXPECT_EQ(engine.GetTorqueLimited(), 0);
    // The old limit can still be read after it is cleared, so GetTorqueLimit has a meaning only
    // together with GetTorqueLimited.
    EXPECT_EQ(engine.GetTorqueLimit(), 1450);
    EXPECT_EQ(engine.GetLimitedRating().Curve.m_X, before.m_X);
    EXPECT_EQ(engine.GetLimitedRating().Curve.m_Y, before.m_Y);
}

TEST(EnginePower, ClutchEngagePointNeedsACurveStartingAbove800)
{
    struct Case {
        double firstRpm;
        const char* message;
    };
    // 800 itself is refused as well, because the inserted point sits at 800 r/min and two points
    // must not share a speed.
    const Case cases[] = {
        {750.0, "The fisrt value of 750 is not greater than 800"},
        {800.0, "The fisrt value of 800 is not greater than 800"},
    };
    for (const Case& c : cases) {
        // The engine is const: the insertion changes the curve passed in, not the engine's own
        // rating.
        const CEngine engine;
        CPowerCurve curve = engine.GetRating().Curve;
        curve.m_X[0] = c.firstRpm;
        try {
            engine.InsertClutchEngagePoint(curve);
            ADD_FAILURE() << "no exception for " << c.firstRpm;
        } catch (const std::runtime_error& error) {
            // The text is compared character by character, so a change of wording in the engine
            // must be made here too.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // An empty curve has no first speed to compare, so it gets a message of its own.
    CPowerCurve empty;
    try {
        CEngine().InsertClutchEngagePoint(empty);
        ADD_FAILURE() << "no exception for an empty curve";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "x Data is empty");
    }
}

TEST(EnginePower, ClutchEngagePointOnAFullCurveDropsItsLastSlot)
{
    CEngine engine;
    EditRating(engine, [&](CEngineRating& r) { r.T800Torque = 1050.0; });
    // A new engine's curve already counts 17 points, so the insertion finds no free slot.
    CPowerCurve curve = engine.GetRating().Curve;
    for (int i = 0; i < 17; ++i) {
        // Speeds run from 900 to 2500 r/min. After the shift the last slot holds the former slot
        // 15, 900 + 1500 = 2400, and the point at 2500 is lost.
        curve.m_X[i] = 900.0 + 100.0 * i;
        curve.m_Y[i] = 200.0 + i;
    }
    engine.InsertClutchEngagePoint(curve);
    EXPECT_EQ(curve.m_Count, 17);
    EXPECT_EQ(curve.m_X[0], 800.0);
    EXPECT_DOUBLE_EQ(curve.m_Y[0], 1050.0 * 800.0 / 5252.0);
    EXPECT_EQ(curve.m_X[16], 2400.0) << "slot 15 of the curve moved up; slot 16 dropped off";
}

TEST(EnginePower, SplinesNeedAscendingSpeeds)
{
    EngineTables tables;
    CEngine engine = LoadedEngine(tables, PAIRING_ID, true);
    EXPECT_TRUE(engine.SetupSplines());
    // Two neighbouring cruise points now share a speed, which the spline setup refuses with an
    // exception.
    EditCruiseRating(engine,
                     [&](CEngineRating& r) { r.Curve.m_X[3] = engine.GetCruiseRating().Curve.m_X[2]; });
    EXPECT_THROW(static_cast<void>(engine.SetupSplines()), std::runtime_error)
        << "the cruise curve is set up while paired";
    // The faulty curve is still there; clearing InUse is enough for the setup to leave it out.
    EditCruiseRating(engine, [&](CEngineRating& r) { r.InUse = 0; });
    EXPECT_TRUE(engine.SetupSplines());
}

TEST(EngineRatings, LoadingByIdAndByPairing)
{
    EngineTables tables;
    CScopedRecordingSink sink;

    CEngine single;
    // Marked as paired beforehand, so that the 0 below proves that loading a single engine clears
    // the mark.
    EditCruiseRating(single, [&](CEngineRating& r) { r.InUse = 1; });
    EXPECT_EQ(single.LoadRatings(RATED_ENGINE_ID, false, tables.Tables()), 0);
    EXPECT_EQ(single.GetRating().Model, "VK13-450");
    EXPECT_EQ(single.GetCruiseRating().InUse, 0);

    CEngine paired;
    EXPECT_EQ(paired.LoadRatings(PAIRING_ID, true, tables.Tables()), 0);
    EXPECT_EQ(paired.GetCruiseRating().InUse, 1);
    // The rating id is that of the pairing, not of either engine in it.
    EXPECT_EQ(paired.GetRatingId(), PAIRING_ID);
    EXPECT_EQ(paired.GetRating().Model, "VK13-450");
    // The two engine numbers differ, which shows that each rating was filled from its own record.
    EXPECT_EQ(paired.GetRating().EngineNumber, 131);
    EXPECT_EQ(paired.GetCruiseRating().EngineNumber, 132);
    EXPECT_EQ(paired.GetRating().VehType, 1);
    EXPECT_EQ(paired.GetRating().RatingType, 6) << "from the pairing's Cert 1 and Rating 2";
    EXPECT_EQ(paired.GetRating().CurveNumber, "CP-1");
    EXPECT_EQ(paired.GetRating().CertificationCode, 5);
    EXPECT_EQ(paired.GetCruiseRating().RatedHP, 480);
    EXPECT_EQ(paired.GetCruiseRating().Curve.m_X[0], 800.0);
    EXPECT_DOUBLE_EQ(paired.GetCruiseRating().Curve.m_Y[0], paired.GetRating().Curve.m_Y[0])
        << "the rated T800 torque";
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(EngineRatings, MissingRecordsKeepWhatTheRatingsHeld)
{
    EngineTables tables;
    CScopedRecordingSink sink;

    CEngine engine = LoadedEngine(tables);
    const double governed = engine.GetGovernedRpm();
    // A missing single engine gives -1 and no message, while a missing pairing below gives -2 and
    // one message.
    EXPECT_EQ(engine.LoadRatings(4444, false, tables.Tables()), -1);
    EXPECT_EQ(engine.GetRating().Model, "VK13-450");
    EXPECT_EQ(engine.GetGovernedRpm(), governed);
    // The failed load leaves a curve that already starts at 800 r/min, and inserting the point
    // again would throw, since the first speed must be greater than 800.
    EXPECT_EQ(engine.GetRating().Curve.m_X[0], 800.0) << "no second 800 r/min point";
    EXPECT_TRUE(sink.Messages().empty());

    EXPECT_EQ(engine.LoadRatings(10099, true, tables.Tables()), -2);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, "Cannot retrieve engine data.");

    // A pairing whose cruise engine is missing is no pairing.
    CCPEngineData broken;
    // The pairing record exists and its rated engine does too; the cruise engine 2999 is the part
    // that is absent.
    broken.m_CruiseRatingID = 10006;
    broken.m_RatedEngineID = RATED_ENGINE_ID;
    broken.m_CruiseEngineID = 2999;
    ASSERT_EQ(tables.cruisePairs.AddRecord(broken, false), 0);
    CEngine partly;
    EditCruiseRating(partly, [&](CEngineRating& r) { r.InUse = 1; });
    EXPECT_EQ(partly.LoadRatings(10006, true, tables.Tables()), -2);
    // The sink still holds the message of the missing pairing above, so this load added one.
    EXPECT_EQ(sink.Messages().size(), 2u);
    EXPECT_EQ(partly.GetCruiseRating().InUse, 0);
    EXPECT_EQ(partly.GetRating().Model, "VK13-450") << "the rated engine was found";
    EXPECT_EQ(partly.GetRating().Curve.m_X[0], 800.0);

    // A missing rated engine gives -1 but the pairing still loads.
    CCPEngineData noRated = broken;
    noRated.m_CruiseRatingID = 10007;
    noRated.m_RatedEngineID = 2998;
    noRated.m_CruiseEngineID = CRUISE_ENGINE_ID;
    ASSERT_EQ(tables.cruisePairs.AddRecord(noRated, false), 0);
    CEngine noRatedEngine;
    EXPECT_EQ(noRatedEngine.LoadRatings(10007, true, tables.Tables()), -1);
    EXPECT_EQ(noRatedEngine.GetCruiseRating().InUse, 1);
    EXPECT_EQ(noRatedEngine.GetRatingId(), 10007);
}

TEST(EngineSpeeds, IdleByVehicleTypeAndMaxRoadSpeed)
{
    CEngine engine;
    engine.SetTruckIdleRpm(600);
    engine.SetCoachIdleRpm(650);
    // Vehicle types 3 to 7 idle at the coach speed and the other types listed here at the truck
    // speed.
    for (int type : {0, 1, 2, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(engine.GetIdleRpm(static_cast<std::uint8_t>(type)), 600) << "type " << type;
    for (int type : {3, 4, 5, 6, 7})
        EXPECT_EQ(engine.GetIdleRpm(static_cast<std::uint8_t>(type)), 650) << "type " << type;

    // Cruise control is on by default, so the maximum road speed is the higher of limit and cruise
    // speed: 68 against 65, then 65 against 60.
    engine.SetSpeedLimit(65.0, 1.0);
    engine.SetCruiseSpeed(68.0);
    EXPECT_EQ(engine.GetMaxRoadSpeed(1.0), 68.0);
    engine.SetCruiseSpeed(60.0);
    EXPECT_EQ(engine.GetMaxRoadSpeed(1.0), 65.0);
    engine.SetCruiseSpeed(68.0);
    // With cruise control off the limit alone counts, though a cruise speed of 68 has been set.
    engine.SetCruiseControl(0);
    EXPECT_EQ(engine.GetMaxRoadSpeed(1.0), 65.0);

    // The factor divides on the way in and multiplies on the way out: 100 / 1.609344 = 62.137 is
    // stored and reads back as 100.
    engine.SetSpeedLimit(100.0, 1.609344);
    EXPECT_NEAR(engine.GetSpeedLimit(1.0), 62.137, 1e-3);
    // The cruise speed was last set to 68, above the new limit, and now reads the same 62.137 as
    // the limit.
    EXPECT_EQ(engine.GetCruiseSpeed(1.0), engine.GetSpeedLimit(1.0));
    EXPECT_NEAR(engine.GetSpeedLimit(1.609344), 100.0, 1e-9);
    // A factor of 0 stores the value as given, as it does for the torque limit.
    engine.SetSpeedLimit(55.0, 0.0);
    EXPECT_EQ(engine.GetSpeedLimit(1.0), 55.0);
}

TEST(EngineCopy, ACopySharesNothingWithItsSource)
{
    EngineTables tables;
    CEngine original = LoadedEngine(tables, PAIRING_ID, true);
    CEngine copy(original);
    // One value is changed in each part that a copy could share: both rating curves, the base map
    // and, by building it, the K-factor curve.
    EditRating(copy, [&](CEngineRating& r) { r.Curve.m_Y[3] = 1.0; });
    EditCruiseRating(copy, [&](CEngineRating& r) { r.Curve.m_X[2] = 1.0; });
    EditBaseMap(copy, [&](ENGINE_FUEL_MAP& m) { m.Fuel[0][0] = -5.0; });
    ASSERT_TRUE(copy.BuildKFactorCurve(ScriptedInput([](double) { return 100.0; })));
    EXPECT_NE(original.GetRating().Curve.m_Y[3], 1.0);
    EXPECT_NE(original.GetCruiseRating().Curve.m_X[2], 1.0);
    EXPECT_NE(original.GetBaseMap().Fuel[0][0], -5.0);
    EXPECT_NE(original.GetKFactorCurve().m_Y[0], copy.GetKFactorCurve().m_Y[0]);
    // The other half of the rule: an untouched copy must give the same power, here between curve
    // points and with the cruise rating in use.
    EXPECT_EQ(CEngine(original).GetPower(1234.0, true), original.GetPower(1234.0, true));
}

} // namespace TORVANE_UNITY_ID
} // namespace
