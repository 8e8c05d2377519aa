// The fuel and DEF maps: which engines use DEF, loading the maps from their
// headers and lines, and the lookups.
#include "model/engine/engine_test_support.h"

#include "foundation/message_sink.h"

namespace {
namespace TORVANE_UNITY_ID {

// Rates of the two maps of the test tables at r/min and hp, on a line and
// halfway between two lines.
double BaseRate(double rpm, double hp)
{
    // The line at 1000 r/min gives the rate directly: at 150 hp it is 10 + 52.5 = 62.5.
    if (rpm == 1000.0)
        return 10.0 + 0.35 * hp;
    // 1200 r/min lies midway between the lines at 1000 and 1400 r/min, so the expected rate is the
    // plain mean of the two. At 150 hp that is (62.5 + 65) / 2 = 63.75.
    if (rpm == 1200.0)
        return (10.0 + 0.35 * hp + 14.0 + 0.34 * hp) / 2.0;
    // Any other speed falls through to the 1800 r/min line, so a caller may pass 1000, 1200 or
    // 1800 and nothing else; 1400 would get a wrong expectation without a warning.
    return 20.0 + 0.36 * hp; // 1800
}

// The year boundary is pinned by Cert 1, which is false in 2009 and true in 2010. From 2010 on the
// Cert decides: 1, 2, 4 and 8 use DEF, while 3, 5, 6 and 7 do not.
TEST(EngineFuel, WhichEnginesUseDef)
{
    struct Case {
        int modelYear;
        int cert;
        bool def;
    };
    const Case cases[] = {
        {2010, 4, true}, {2009, 1, false}, {2015, 3, false}, {2010, 1, true},  {2019, 2, true},
        {2019, 8, true}, {2019, 5, false}, {2019, 6, false}, {2019, 7, false},
    };
    for (const Case& c : cases) {
        CEngine engine;
        EditRating(engine, [&](CEngineRating& r) {
            r.ModelYear = static_cast<std::uint16_t>(c.modelYear);
            r.Cert = static_cast<std::int16_t>(c.cert);
        });
        EXPECT_EQ(engine.UsesDef(), c.def) << c.modelYear << ", Cert " << c.cert;
    }
}

TEST(EngineFuel, MapsComeFromTheirHeadersAndLines)
{
    EngineTables tables;
    const CEngine engine = LoadedEngine(tables);

    // The base map must hold 3 lines of 4 points before the indexed checks below mean anything,
    // hence the two ASSERTs on its counts.
    const ENGINE_FUEL_MAP& base = engine.GetBaseMap();
    ASSERT_EQ(base.NRPMPoints, 3);
    ASSERT_EQ(base.NFuelPoints, 4);
    EXPECT_EQ(base.RPM[0], 1000);
    EXPECT_EQ(base.RPM[2], 1800);
    EXPECT_EQ(base.Power[1][3], 300.0);
    EXPECT_DOUBLE_EQ(base.Fuel[1][3], 14.0 + 0.34 * 300.0);
    EXPECT_EQ(engine.GetAdvMap().RPM[1], 1400);
    // The two headers carry different densities and idle rates, so a load that swapped the base
    // and the advanced header would show up here.
    EXPECT_EQ(engine.GetBaseFuelDensity(), 7.05);
    EXPECT_EQ(engine.GetBaseIdleFuelRate(), 5.1);
    EXPECT_EQ(engine.GetAdvFuelDensity(), 9.1);
    EXPECT_EQ(engine.GetAdvIdleFuelRate(), 0.2);
    EXPECT_EQ(engine.GetTruckIdleRpm(), 600);
    EXPECT_EQ(engine.GetCoachIdleRpm(), 650);
}

TEST(EngineFuel, LookupsInTheMapInUse)
{
    EngineTables tables;
    const CEngine engine = LoadedEngine(tables);
    // Without DEF the last argument of the lookups chooses the map: false for the base map, true
    // for the advanced one. The checks below depend on this.
    ASSERT_FALSE(engine.UsesDef());

    // Fuel is linear in hp along a line, so interpolation between its points adds no error of its
    // own and the tolerance has to cover rounding alone.
    EXPECT_NEAR(engine.GetFuelRate(1000.0, 150.0, false), BaseRate(1000.0, 150.0), 1e-9);
    EXPECT_NEAR(engine.GetFuelRate(1200.0, 150.0, false), BaseRate(1200.0, 150.0), 1e-9);
    // Past the last point the line's slope goes on instead of the last rate being held: 20 + 0.36
    // x 350 = 146.
    EXPECT_NEAR(engine.GetFuelRate(1800.0, 350.0, false), BaseRate(1800.0, 350.0), 1e-9)
        << "beyond the last point";
    EXPECT_NEAR(engine.GetFuelRate(1000.0, 150.0, true), 0.1 + 0.010 * 150.0, 1e-12) << "the advanced map";
    EXPECT_NEAR(engine.GetPowerFromFuel(1000.0, BaseRate(1000.0, 150.0), false), 150.0, 1e-9);
    // Between lines the inverse lookup interpolates the two lines' powers.
    const double rate = BaseRate(1200.0, 220.0);
    // The inverse is not an exact round trip here. 220 hp gives the rate (87 + 88.8) / 2 = 87.9,
    // and the two lines turn that back into 222.57 and 217.35 hp, whose mean is 219.96. Expecting
    // 220 would fail.
    EXPECT_NEAR(engine.GetPowerFromFuel(1200.0, rate, false),
                ((rate - 10.0) / 0.35 + (rate - 14.0) / 0.34) / 2.0, 1e-9);
    EXPECT_EQ(engine.GetDefRate(1000.0, 150.0), 0.0) << "no DEF before 2010";

    EXPECT_EQ(engine.GetFuelDensity(false), 7.05);
    EXPECT_EQ(engine.GetFuelDensity(true), 9.1);
    EXPECT_EQ(engine.GetIdleFuelRate(true), 0.2);
    EXPECT_EQ(engine.GetFuelMapName(false), "FMB1");
    EXPECT_EQ(engine.GetFuelMapName(true), "FMA1");
    // Comparing addresses proves that the map itself is handed out, not an equal copy of it.
    EXPECT_EQ(&engine.GetFuelMapData(true), &engine.GetAdvMap());
    // The advanced header's 9.1 and 0.2 are fuel figures for this engine, so the DEF getters must
    // answer 0 and not repeat them.
    EXPECT_EQ(engine.GetDefDensity(), 0.0);
    EXPECT_EQ(engine.GetDefIdleRate(), 0.0);
}

TEST(EngineFuel, DefEngineTakesFuelFromTheBaseMapAndDefFromTheAdvancedMap)
{
    EngineTables tables;
    const CEngine engine = LoadedEngine(tables, DEF_ENGINE_ID);
    ASSERT_TRUE(engine.UsesDef());

    // The argument true asks for the advanced map, yet a DEF engine still answers from the base
    // map, because its advanced map holds DEF rates and not fuel.
    EXPECT_NEAR(engine.GetFuelRate(1000.0, 150.0, true), BaseRate(1000.0, 150.0), 1e-9);
    EXPECT_NEAR(engine.GetDefRate(1000.0, 150.0), 0.1 + 0.010 * 150.0, 1e-12);
    // At 100 hp the line at 1000 r/min gives 0.1 + 1.0 = 1.1 and the next one 1.4, so DEF is
    // interpolated between lines just as fuel is: 1.25.
    EXPECT_NEAR(engine.GetDefRate(1200.0, 100.0), (1.1 + 1.4) / 2.0, 1e-12);
    EXPECT_EQ(engine.GetFuelDensity(true), 7.05);
    EXPECT_EQ(engine.GetFuelMapName(true), "FMB1");
    EXPECT_EQ(&engine.GetFuelMapData(true), &engine.GetBaseMap());
    EXPECT_EQ(engine.GetDefDensity(), 9.1);
    EXPECT_EQ(engine.GetDefIdleRate(), 0.2);
}

TEST(EngineFuel, WithoutMapsTheRatesAreFixedPlaceholders)
{
    CEngine engine;
    EditRating(engine, [&](CEngineRating& r) { r.RatedHP = 450; });
    // With both maps empty the fuel rate is 1.0, and the inverse lookup below gives the rated
    // power whatever the fuel rate passed in.
    EXPECT_EQ(engine.GetFuelRate(1400.0, 200.0, false), 1.0);
    EXPECT_EQ(engine.GetPowerFromFuel(1400.0, 30.0, true), 450.0);
    // Year and Cert are changed together to make this a DEF engine; before 2010 the DEF rate would
    // be 0 and the placeholder would not be seen.
    EditRating(engine, [&](CEngineRating& r) {
        r.ModelYear = 2012;
        r.Cert = 1;
    });
    EXPECT_EQ(engine.GetDefRate(1400.0, 200.0), 1.0);
}

// An engine whose advanced map is "NONE" takes its fuel from the base map and
// says so, instead of a made-up 1.0 lb/h that would give any economy at all.
TEST(EngineFuel, EngineWithoutAdvancedMapUsesItsBaseMap)
{
    for (const char* none : {"NONE", "none", ""}) {
        EngineTables tables;
        // A DEF engine is the harder case: it has to do without its DEF map while its fuel lookups
        // go on working.
        CEngineData record = MakeDefEngine();
        record.m_EngineId = 2100;
        record.m_FuelMapAdv = none;
        ASSERT_EQ(tables.engines.AddEngine(record, false), 0);
        // The sink must exist before the load, since the last check of the loop wants proof that a
        // map named as none is not reported as missing.
        CScopedRecordingSink sink;

        CEngine engine;
        EXPECT_EQ(engine.LoadFromDataFiles(2100, false, tables.Tables()), 0) << none;

        EXPECT_TRUE(engine.IsFuelMapAdvNone()) << none;
        EXPECT_TRUE(engine.IsBaseMapOnly()) << none;
        EXPECT_TRUE(engine.GetAdvMap().IsEmpty());
        EXPECT_NEAR(engine.GetFuelRate(1200.0, 150.0, false), BaseRate(1200.0, 150.0), 1e-9) << none;
        EXPECT_NEAR(engine.GetFuelRate(1200.0, 150.0, true), BaseRate(1200.0, 150.0), 1e-9) << none;
        EXPECT_NEAR(engine.GetPowerFromFuel(1000.0, BaseRate(1000.0, 150.0), true), 150.0, 1e-9) << none;
        EXPECT_EQ(engine.GetFuelDensity(true), 7.05);
        EXPECT_EQ(engine.GetIdleFuelRate(true), 5.1);
        EXPECT_EQ(engine.GetFuelMapName(true), "FMB1");
        // This differs from an engine with no maps at all, whose DEF rate is the placeholder 1.0.
        EXPECT_EQ(engine.GetDefRate(1200.0, 150.0), 0.0) << "no DEF map, no DEF figures";
        EXPECT_EQ(engine.GetDefDensity(), 0.0);
        EXPECT_TRUE(sink.Messages().empty());
    }
    // The counterpart: an engine that did load an advanced map must not count as base map only.
    EngineTables tables;
    EXPECT_FALSE(LoadedEngine(tables).IsBaseMapOnly());
}

TEST(EngineFuel, HeadersAskingForMoreOrFewerLinesThanTheDataHas)
{
    struct Case {
        const char* what;
        int baseLines;
        int result;
        // Lines that really reach the map, which can be fewer than the header's count.
        int linesInPlace;
    };
    // The base map's id has three lines in the test data.
    const Case cases[] = {
        {"one line more than there are", 4, -10, 3},
        {"fewer than there are: the first in table order", 2, 0, 2},
    };
    for (const Case& c : cases) {
        EngineTables tables;
        CEngineData record = MakeRatedEngine();
        record.m_EngineId = 2200;
        record.m_FuelMapBase = "FMB2";
        ASSERT_EQ(tables.engines.AddEngine(record, false), 0);
        // The new header points at the data lines already in the tables, so the count it asks for
        // is the one thing that varies.
        tables.AddMap(MakeMapHeader("FMB2", c.baseLines, 4, BASE_MAP_ID));

        CEngine engine;
        EXPECT_EQ(engine.LoadFromDataFiles(2200, false, tables.Tables()), c.result) << c.what;
        // The count is the header's even after a short load: with 4 asked for and 3 found,
        // NRPMPoints is 4 and the load returns -10. Code that walks the map must not take the
        // count as proof of data.
        EXPECT_EQ(engine.GetBaseMap().NRPMPoints, c.baseLines) << c.what << ": the header's count";
        EXPECT_EQ(engine.GetBaseMap().RPM[0], 1000) << c.what;
        // The last line in place tells which lines were taken: index 2 is 1800 r/min with three
        // lines, index 1 is 1400 with two.
        EXPECT_EQ(engine.GetBaseMap().RPM[c.linesInPlace - 1], c.linesInPlace == 3 ? 1800 : 1400) << c.what;
    }

    EngineTables tables;
    CEngineData record = MakeRatedEngine();
    record.m_EngineId = 2201;
    record.m_FuelMapAdv = "FMA2";
    ASSERT_EQ(tables.engines.AddEngine(record, false), 0);
    tables.AddMap(MakeMapHeader("FMA2", 5, 4, ADV_MAP_ID));
    CEngine engine;
    // The advanced map has its own result, -1, so a caller can tell it from the -10 of a short
    // base map.
    EXPECT_EQ(engine.LoadFromDataFiles(2201, false, tables.Tables()), -1)
        << "missing lines of the advanced map";
}

TEST(EngineFuel, MissingHeadersShowOneMessageEach)
{
    EngineTables tables;
    CEngineData record = MakeRatedEngine();
    record.m_EngineId = 2300;
    record.m_FuelMapBase = "NOPE1";
    record.m_FuelMapAdv = "NOPE2";
    ASSERT_EQ(tables.engines.AddEngine(record, false), 0);
    CScopedRecordingSink sink;

    CEngine engine;
    EXPECT_EQ(engine.LoadFromDataFiles(2300, false, tables.Tables()), -2);

    // Two names not found make two messages, one for each map, and the load goes on to the second
    // after the first fails.
    ASSERT_EQ(sink.Messages().size(), 2u);
    EXPECT_EQ(sink.Messages()[0].text, "Cannot retrieve fuel map data.");
    EXPECT_EQ(sink.Messages()[1].text, "Cannot retrieve fuel map data.");
    EXPECT_TRUE(engine.GetBaseMap().IsEmpty());
}

TEST(EngineFuel, HeaderLargerThanAMapIsALoadFailure)
{
    struct Case {
        int lines;
        int points;
    };
    // Each limit is broken alone, then both together, then the count is negative, which a check
    // against the upper limit alone would let through.
    for (const Case c : {Case{11, 4}, Case{3, 11}, Case{200, 200}, Case{-1, 4}}) {
        EngineTables tables;
        CEngineData record = MakeRatedEngine();
        record.m_EngineId = 2400;
        record.m_FuelMapBase = "BIG";
        ASSERT_EQ(tables.engines.AddEngine(record, false), 0);
        tables.AddMap(MakeMapHeader("BIG", c.lines, c.points, BASE_MAP_ID));
        CScopedRecordingSink sink;

        CEngine engine;
        // A value set by hand before the load shows whether the rejected header was applied in
        // part.
        engine.SetBaseIdleFuelRate(4.2);
        EXPECT_NE(engine.LoadFromDataFiles(2400, false, tables.Tables()), 0) << c.lines << " x " << c.points;

        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].text, "Fuel map BIG asks for " + std::to_string(c.lines) +
                                               " engine speeds of " + std::to_string(c.points) +
                                               " points each; a fuel map holds at most 10 of 10.");
        EXPECT_TRUE(engine.GetBaseMap().IsEmpty()) << "the map is left as it was";
        EXPECT_EQ(engine.GetBaseIdleFuelRate(), 4.2);
        EXPECT_EQ(engine.GetAdvMap().NRPMPoints, 3) << "the advanced map loads all the same";
    }
}

TEST(EngineFuel, AMapOfTenLinesOfTenPointsFillsTheMapWhole)
{
    EngineTables tables;
    for (int l = 0; l < 10; ++l) {
        // Every line needs an object of its own, because the list takes ownership of it by the
        // move below.
        auto line = std::make_unique<CFuelDataData>();
        line->FuelDataId = 950;
        // The speeds run from 800 to 800 + 150 x 9 = 2150 r/min and the powers from 0 to 450 hp.
        line->RPM = 800 + 150 * l;
        for (int p = 0; p < 10; ++p) {
            line->Power[p] = 50.0 * p;
            line->Fuel[p] = 5.0 + l + 0.3 * line->Power[p];
        }
        tables.fuelData.m_MasterList.AddTail(std::move(line));
    }
    CEngineData record = MakeRatedEngine();
    record.m_EngineId = 2500;
    record.m_FuelMapBase = "FULL";
    ASSERT_EQ(tables.engines.AddEngine(record, false), 0);
    tables.AddMap(MakeMapHeader("FULL", 10, 10, 950));

    CEngine engine;
    EXPECT_EQ(engine.LoadFromDataFiles(2500, false, tables.Tables()), 0);
    EXPECT_EQ(engine.GetBaseMap().RPM[9], 2150);
    EXPECT_EQ(engine.GetBaseMap().Power[9][9], 450.0);
    // The last slot of both dimensions: 5 + 9 + 135 = 149. An index limit one too low would miss
    // it.
    EXPECT_NEAR(engine.GetFuelRate(2150.0, 450.0, false), 5.0 + 9 + 0.3 * 450.0, 1e-9);
    EXPECT_NEAR(engine.GetFuelRate(1025.0, 425.0, false), 5.0 + 1.5 + 0.3 * 425.0, 1e-9);
}

} // namespace TORVANE_UNITY_ID
} // namespace
