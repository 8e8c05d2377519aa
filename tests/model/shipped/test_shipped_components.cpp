// The shipped data as the configuration's components read it: every engine
// rating and cruise pairing loads into the engine with its fuel maps, and
// every transmission into the transmission component, an automatic with its
// gears, losses and each converter that its compatibility rows offer.
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "foundation/message_sink.h"
#include "fueldata/fuel_data_data_file.h"
#include "model/engine.h"
#include "model/engine_tables.h"
#include "model/transmission.h"
#include "model/transmission_tables.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

// Gives each test its own freshly loaded copy of the shipped tables. SetUp copies eight CSV files
// into the scratch data folder, builds the table objects, then loads them; the helpers below
// bundle the tables for the engine and the transmission.
class ShippedComponents : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        for (const char* name :
             {"Engine.csv", "CPEngine.csv", "FuelMap.csv", "Transmission.csv", "AutomaticGear.csv",
              "ConverterLoss.csv", "TorqueConverter.csv", "ConverterCompatibility.csv"})
            fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "data" / name, DataDir() / name);
        // Tables find their folders when built: after the scratch folders are set.
        m_Engines = std::make_unique<CEngineDataFile>();
        m_Pairs = std::make_unique<CCPEngineDataFile>();
        m_Maps = std::make_unique<CFuelMapDataFile>();
        m_FuelData = std::make_unique<CFuelDataDataFile>();
        m_Transmissions = std::make_unique<CTransmissionDataFile>();
        m_Gears = std::make_unique<CAutomaticGearDataFile>();
        m_Losses = std::make_unique<CConverterLossDataFile>();
        m_Converters = std::make_unique<CTorqueConverterDataFile>();
        m_Compatibility = std::make_unique<CConverterCompatibilityDataFile>();
        // The list type is spelled out because the pointers have different classes and would not
        // deduce to one. The fuel data table is absent because it is filled from code by the call
        // after the loop, not from a copied file. A failed ASSERT leaves SetUp, and the test body
        // is then not run.
        for (CDataFile* table : std::initializer_list<CDataFile*>{
                 m_Engines.get(), m_Pairs.get(), m_Maps.get(), m_Transmissions.get(), m_Gears.get(),
                 m_Losses.get(), m_Converters.get(), m_Compatibility.get()})
            ASSERT_EQ(table->Load(), 0) << table->GetName() << "\n" << Problems(*table);
        m_FuelData->LoadDataFromCodeModule();
    }

    // The tables are passed by position and the pointers dereferenced, so this works only once
    // SetUp has built them.
    CEngineTables EngineTables() const { return {*m_Engines, *m_Pairs, *m_Maps, *m_FuelData}; }
    CTransmissionTables TransmissionTables() const
    {
        return {*m_Transmissions, *m_Gears, *m_Losses, *m_Converters};
    }

    // Held by pointer so that SetUp decides when each table is built. Plain members would be built
    // with the fixture, before the scratch folders are set.
    std::unique_ptr<CEngineDataFile> m_Engines;
    std::unique_ptr<CCPEngineDataFile> m_Pairs;
    std::unique_ptr<CFuelMapDataFile> m_Maps;
    std::unique_ptr<CFuelDataDataFile> m_FuelData;
    std::unique_ptr<CTransmissionDataFile> m_Transmissions;
    std::unique_ptr<CAutomaticGearDataFile> m_Gears;
    std::unique_ptr<CConverterLossDataFile> m_Losses;
    std::unique_ptr<CTorqueConverterDataFile> m_Converters;
    std::unique_ptr<CConverterCompatibilityDataFile> m_Compatibility;
    // Two of the tests end by requiring this to be empty, so a load that returns 0 but posts a
    // message still fails them.
    CScopedRecordingSink m_Sink;
};

// Runs in two passes: engine records by EngineId with the cruise argument false, then cruise pairs
// by CruiseRatingID with it true.
TEST_F(ShippedComponents, EveryRatingAndPairingLoadsIntoTheEngine)
{
    CEngineData record;
    int ratings = 0;
    for (int i = 0; m_Engines->GetRecord(record, i) == 0; ++i) {
        // Records that serve only as cruise power are left out of this pass and are not counted in
        // ratings.
        if (record.m_CruisePowerOnlyFlag)
            continue;
        SCOPED_TRACE("EngineId " + std::to_string(record.m_EngineId));
        ++ratings;
        CEngine engine;
        ASSERT_EQ(
            engine.LoadFromDataFiles(static_cast<std::uint16_t>(record.m_EngineId), false, EngineTables()),
            0);
        EXPECT_TRUE(engine.SetupSplines());
        // Strictly above: a governed speed equal to the rated speed fails.
        EXPECT_GT(engine.GetGovernedRpm(), record.m_RatedRPM);
        // The tolerance is one percent of the rating itself, so a 450 hp engine may read from
        // 445.5 to 454.5 hp.
        EXPECT_NEAR(engine.GetPower(record.m_RatedRPM, false), record.m_RatedHP, 0.01 * record.m_RatedHP);
        // Fuel at rated power from the map in use, at a realistic rate.
        const double fuel =
            engine.GetFuelRate(record.m_RatedRPM, record.m_RatedHP, record.m_ModelYear < 2007);
        // Both limits are in pounds of fuel per horsepower and hour. A 450 hp rating must
        // therefore burn more than 135 and less than 202.5 lb/h. The last argument of the rate
        // call is true for model years up to 2006.
        EXPECT_GT(fuel / record.m_RatedHP, 0.30);
        EXPECT_LT(fuel / record.m_RatedHP, 0.45);
        // Only the presence of a dose is checked here; its size relative to the fuel is checked by
        // the next test.
        if (engine.UsesDef()) {
            EXPECT_GT(engine.GetDefRate(record.m_RatedRPM, record.m_RatedHP), 0.0);
        }
    }
    // An empty table would skip the loop and pass without this count.
    EXPECT_GT(ratings, 0);

    CCPEngineData pair;
    for (int i = 0; m_Pairs->GetRecord(pair, i) == 0; ++i) {
        SCOPED_TRACE("CruiseRatingID " + std::to_string(pair.m_CruiseRatingID));
        CEngine engine;
        // The id is narrowed to 16 bits for the call, and the check of GetRatingId below shows
        // that the engine holds the pair that was asked for.
        ASSERT_EQ(
            engine.LoadFromDataFiles(static_cast<std::uint16_t>(pair.m_CruiseRatingID), true, EngineTables()),
            0);
        EXPECT_TRUE(engine.SetupSplines());
        EXPECT_EQ(engine.GetRatingId(), pair.m_CruiseRatingID);
    }
    EXPECT_TRUE(m_Sink.Messages().empty());
}

TEST_F(ShippedComponents, EveryDefRatingDosesTwoToFivePercentOfItsDieselAtHighwayLoad)
{
    // Highway load: the base map's lines from 1100 to 1500 r/min and, on each,
    // the points at 35-65 % of the line's top power. The share is by volume,
    // each rate over its own map's density: DEF lb/h / 9.1 lb/gal against
    // fuel lb/h / 7.05 lb/gal.
    CEngineData record;
    // Worked example of the limits: 70.5 lb/h of fuel is 10 gal/h, so DEF must lie between 0.2 and
    // 0.5 gal/h, which is 1.82 to 4.55 lb/h.
    int points = 0;
    // A set, because a rating is entered once for every point tested but must count once.
    std::set<int> ratings;
    for (int i = 0; m_Engines->GetRecord(record, i) == 0; ++i) {
        if (record.m_CruisePowerOnlyFlag)
            continue;
        CEngine engine;
        ASSERT_EQ(
            engine.LoadFromDataFiles(static_cast<std::uint16_t>(record.m_EngineId), false, EngineTables()),
            0);
        if (!engine.UsesDef())
            continue;
        const ENGINE_FUEL_MAP& base = engine.GetFuelMapData(false);
        const double fuelDensity = engine.GetFuelDensity(false);
        const double defDensity = engine.GetDefDensity();
        // The densities are asserted first because both volumes below are divided by them; a wrong
        // one would shift every share.
        ASSERT_NEAR(fuelDensity, 7.05, 0.01) << record.m_EngineId;
        ASSERT_NEAR(defDensity, 9.1, 0.01) << record.m_EngineId;
        for (int l = 0; l < base.NRPMPoints; ++l) {
            const double rpm = base.RPM[l];
            if (rpm < 1100.0 || rpm > 1500.0)
                continue;
            // The load band is relative to this speed line's own peak, not to the rated power. A
            // line that peaks at 400 hp has its points from 140 to 260 hp tested.
            const double top = *std::max_element(base.Power[l], base.Power[l] + base.NFuelPoints);
            for (int p = 0; p < base.NFuelPoints; ++p) {
                const double power = base.Power[l][p];
                if (power < 0.35 * top || power > 0.65 * top)
                    continue;
                const double fuelGallons = engine.GetFuelRate(rpm, power, false) / fuelDensity;
                const double defGallons = engine.GetDefRate(rpm, power) / defDensity;
                const double share = defGallons / fuelGallons;
                EXPECT_GE(share, 0.02)
                    << "EngineId " << record.m_EngineId << " at " << rpm << " r/min, " << power << " hp";
                EXPECT_LE(share, 0.05)
                    << "EngineId " << record.m_EngineId << " at " << rpm << " r/min, " << power << " hp";
                // Entered only after a point was really compared, so a rating whose map has no
                // point in the band does not count.
                ratings.insert(record.m_EngineId);
                ++points;
            }
        }
    }
    // Guards the filters above: if they let too few ratings through, the test fails instead of
    // passing on little data.
    EXPECT_GT(ratings.size(), 100u);
    EXPECT_GT(points, 0);
}

TEST_F(ShippedComponents, EveryTransmissionLoadsIntoTheComponent)
{
    // Gathered before the transmissions are read, so each automatic finds its full list; the set
    // drops repeated rows.
    std::map<int, std::set<int>> offered; // transmission number: converter numbers
    CConverterCompatibilityData row;
    for (int i = 0; m_Compatibility->GetRecord(row, i) == 0; ++i)
        offered[row.m_TransmissionNumber].insert(row.m_ConverterNumber);

    CTransmissionData record;
    int automatics = 0;
    for (int i = 0; m_Transmissions->GetRecord(record, i) == 0; ++i) {
        SCOPED_TRACE(record.m_Manufacturer + " " + record.m_Model);
        // A transmission that is not automatic goes through the loop below once, with converter
        // number 0.
        std::set<int> converters = {0};
        if (record.m_Automatic) {
            ++automatics;
            // Indexing the map creates an empty set for a number without rows, which the next line
            // turns into a failure.
            converters = offered[record.m_TransmissionNumber];
            ASSERT_FALSE(converters.empty());
        }
        for (int converter : converters) {
            // A new component for each converter, so nothing from the previous load can hide a
            // missing value. The load receives only the tables, so manufacturer, gear count, model
            // and converter number must be set before it.
            CTransmission transmission;
            transmission.SetManufacturer(record.m_Manufacturer);
            transmission.SetForwardGearCount(static_cast<std::uint8_t>(record.m_NForwardGears));
            transmission.SetModel(record.m_Model);
            transmission.SetConverterNumber(static_cast<std::uint16_t>(converter));
            ASSERT_EQ(transmission.LoadFromDataFiles(TransmissionTables()), 0) << "converter " << converter;
            EXPECT_EQ(transmission.IsAutomatedFamily(), record.m_Model.find("VX9") != std::string::npos);
            if (!record.m_Automatic)
                continue;
            // Both extra points of the converter went in: 20 ascending speed ratios.
            double previous = -1.0;
            // Starting from -1 lets a first ratio of 0 pass. The comparison is strict, so a slot
            // left at zero after the real points, or a repeated point, fails.
            for (int p = 0; p < 20; ++p) {
                double speedRatio, torqueRatio, pumpK, turbineK, engineRpm, turbineRpm;
                transmission.GetConverterPoint(p, speedRatio, torqueRatio, pumpK, turbineK, engineRpm,
                                               turbineRpm);
                EXPECT_GT(speedRatio, previous) << "point " << p;
                previous = speedRatio;
            }
        }
    }
    EXPECT_GT(automatics, 0);
    EXPECT_TRUE(m_Sink.Messages().empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
