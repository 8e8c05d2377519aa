/*
 * Builds complete configurations out of short lists of choices, with most component figures looked
 * up in the data tables. SetUp copies the CSV files into the test's data folder and loads them
 * into one table object each; Assemble then uses those tables to fill a new CConfig and marks its
 * components as set. The tables belong to the fixture, so one test can assemble several
 * configurations from a single load. SetUp has to succeed first, because Assemble dereferences the
 * table pointers without a check.
 */
#pragma once
// Three configurations assembled from the shipped component data, read from a
// scratch copy of data/:
// - "manual": a Torbek T10-1650 ten-speed on a progressive schedule behind a
//   425 hp VK14 of 2014 paired with its 475 hp cruise rating (pairing 10001),
//   Meritor tandem 3.42 axles, 11R22.5 tires, an 80000 lb line-haul tractor;
// - "automated": a Varnholt VX9-OA-1450 twelve-speed of the automated family
//   on its own schedule behind a 425 hp VK14 of 2010, Meritor tandem 3.42,
//   295/75 R22.5, 80000 lb;
// - "automatic": an Allison AX-6 Vocational six-speed with its TC356
//   converter behind a 260 hp WRN9 of 2004, Halvik tandem 5.29, 11R22.5,
//   50000 lb.
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "fueldata/fuel_data_data_file.h"
#include "model/config.h"
#include "model/engine_tables.h"
#include "model/transmission_tables.h"

#include <memory>
#include <string>

struct ShippedChoice {
    // Also names the GoogleTest parameter and begins the expected files' names, so it must be
    // unique and hold just letters, digits and underscores.
    std::string name;
    // Narrowed to 16 bits on loading, so it must not exceed 65535. It goes in together with
    // cruise: 10001 with true is an engine pairing, 1054 with false a single rating.
    int engineId = 0;
    bool cruise = false;
    std::string transmissionMaker;
    int forwardGears = 0;
    std::string transmissionModel;
    std::uint8_t schedule = SHIFT_STANDARD;
    // 0 for the two configurations that have no torque converter.
    int converter = 0;
    std::string axleMaker;
    int driveAxles = 0;
    // Compared with the axle records by ==, so it must be written with the same digits as in the
    // table: 3.42 does not find a 3.420001.
    double axleRatio = 0.0;
    int tireType = 0;
    std::string tireModel;
    double grossWeight = 0.0;
};

// Filled by position, so a field added to or moved in ShippedChoice has to be followed in each row
// here.
inline const ShippedChoice kShippedChoices[] = {
    {"manual", 10001, true, "Torbek", 10, "T10-1650", SHIFT_PROGRESSIVE, 0, "Meritor", 2, 3.42, 1, "11R22.5",
     80000},
    {"automated", 1054, false, "Varnholt", 12, "VX9-OA-1450", SHIFT_VX9, 0, "Meritor", 2, 3.42, 2,
     "295/75 R22.5", 80000},
    {"automatic", 1017, false, "Allison", 6, "AX-6 Vocational", SHIFT_STANDARD, 5, "Halvik", 2, 5.29, 1,
     "11R22.5", 50000},
};

// The shipped tables a configuration reads, loaded once per test.
class ShippedData : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // Called without options, copy_file throws when a source is missing or the target already
        // exists, which fails the test before anything is loaded.
        for (const char* name :
             {"Engine.csv", "CPEngine.csv", "FuelMap.csv", "Transmission.csv", "AutomaticGear.csv",
              "ConverterLoss.csv", "TorqueConverter.csv", "Axle.csv", "Tire.csv"})
            std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name,
                                       DataDir() / name);
        m_Engines = std::make_unique<CEngineDataFile>();
        m_Pairs = std::make_unique<CCPEngineDataFile>();
        m_Maps = std::make_unique<CFuelMapDataFile>();
        m_FuelData = std::make_unique<CFuelDataDataFile>();
        m_Transmissions = std::make_unique<CTransmissionDataFile>();
        m_Gears = std::make_unique<CAutomaticGearDataFile>();
        m_Losses = std::make_unique<CConverterLossDataFile>();
        m_Converters = std::make_unique<CTorqueConverterDataFile>();
        m_Axles = std::make_unique<CAxleDataFile>();
        m_Tires = std::make_unique<CTireDataFile>();
        // The assertion leaves SetUp at the first table that does not load, and GoogleTest then
        // skips the test body, so Assemble never sees a half-loaded set.
        for (CDataFile* table : std::initializer_list<CDataFile*>{
                 m_Engines.get(), m_Pairs.get(), m_Maps.get(), m_Transmissions.get(), m_Gears.get(),
                 m_Losses.get(), m_Converters.get(), m_Axles.get(), m_Tires.get()})
            ASSERT_EQ(table->Load(), 0) << table->GetName();
        // The fuel data is filled from code and has no CSV file, which is why it is absent from
        // both the copy list and the load loop.
        m_FuelData->LoadDataFromCodeModule();
    }

    // Returns a value, so it can use EXPECT but not ASSERT, which needs a void function. A failed
    // lookup is therefore reported while assembly goes on, and the caller still receives a
    // configuration.
    std::unique_ptr<CConfig> Assemble(const ShippedChoice& choice) const
    {
        auto config = std::make_unique<CConfig>();
        const CEngineTables engineTables{*m_Engines, *m_Pairs, *m_Maps, *m_FuelData};
        EXPECT_EQ(config->GetEngine().LoadFromDataFiles(static_cast<std::uint16_t>(choice.engineId),
                                                        choice.cruise, engineTables),
                  0);
        EXPECT_TRUE(config->GetEngine().SetupSplines());

        CTransmission& transmission = config->GetTransmission();
        // LoadFromDataFiles receives nothing but the tables, so the maker, gear count, model,
        // converter and schedule have to be in the transmission before it is called.
        transmission.SetManufacturer(choice.transmissionMaker);
        transmission.SetForwardGearCount(static_cast<std::uint8_t>(choice.forwardGears));
        transmission.SetModel(choice.transmissionModel);
        transmission.SetConverterNumber(static_cast<std::uint16_t>(choice.converter));
        transmission.SetShiftSchedule(choice.schedule);
        EXPECT_EQ(transmission.LoadFromDataFiles({*m_Transmissions, *m_Gears, *m_Losses, *m_Converters}), 0);

        CAxleData axle;
        bool axleFound = false;
        // The found flag is tested before GetRecord, so the matching record is still in axle when
        // the loop ends; the other way round, the next record would overwrite it. A nonzero result
        // from GetRecord ends the search.
        for (int i = 0; !axleFound && m_Axles->GetRecord(axle, i) == 0; ++i)
            axleFound = axle.m_Manufacturer == choice.axleMaker && axle.m_NDriveAxles == choice.driveAxles &&
                        axle.m_Ratio == choice.axleRatio;
        EXPECT_TRUE(axleFound) << choice.name;
        config->GetAxles().SetManufacturer(axle.m_Manufacturer);
        // A single ratio at index 0 goes with the speed count of 1 below.
        config->GetAxles().SetRatio(0, axle.m_Ratio);
        config->GetAxles().SetSpeedCount(1);
        config->GetAxles().SetDriveType(axle.m_NDriveAxles);

        CTireData tire;
        bool tireFound = false;
        // Searches as for the axle: the first record that matches both type and model stays in
        // tire.
        for (int i = 0; !tireFound && m_Tires->GetRecord(tire, i) == 0; ++i)
            tireFound = tire.m_Type == choice.tireType && tire.m_Model == choice.tireModel;
        EXPECT_TRUE(tireFound) << choice.name;
        config->GetTires().SetModelName(tire.m_Model);
        config->GetTires().SetTireType(tire.m_Type);
        config->GetTires().SetSize(tire.m_Size, 1.0, tire.m_LoadedRadius / 12.0);

        config->GetApplication().SetGrossWeight(choice.grossWeight, 1.0);
        // The driveline is not looked up: all configurations share these fixed values.
        config->GetDriveline().m_Manufacturer = "Corvel";
        config->GetDriveline().m_Model = "C-1810";
        config->GetDriveline().m_MDT = 20000.0;
        // The components were filled directly, so their statuses are set here by hand.
        for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
            config->SetStatus(component, STATUS_SET);
        config->CheckEngineTransmission(true);
        return config;
    }

    // Null until SetUp runs. GoogleTest creates a new fixture object for each test, so no test
    // sees tables that another one changed.
    std::unique_ptr<CEngineDataFile> m_Engines;
    std::unique_ptr<CCPEngineDataFile> m_Pairs;
    std::unique_ptr<CFuelMapDataFile> m_Maps;
    std::unique_ptr<CFuelDataDataFile> m_FuelData;
    std::unique_ptr<CTransmissionDataFile> m_Transmissions;
    std::unique_ptr<CAutomaticGearDataFile> m_Gears;
    std::unique_ptr<CConverterLossDataFile> m_Losses;
    std::unique_ptr<CTorqueConverterDataFile> m_Converters;
    std::unique_ptr<CAxleDataFile> m_Axles;
    std::unique_ptr<CTireDataFile> m_Tires;
};
