#pragma once
// Engine tables held in memory for the engine tests, the engines and fuel maps
// the tests share, and a scripted transmission input for the K-factor curve.
#include "component_edits.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "fueldata/fuel_data_data_file.h"
#include "model/engine.h"
#include "model/engine_tables.h"
#include "model/transmission_input.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Tables whose records a test adds directly, without files.
class TestCPEngineTable : public CCPEngineDataFile {
public:
    using CCPEngineDataFile::AddRecord;
};

class TestFuelMapTable : public CFuelMapDataFile {
public:
    using CFuelMapDataFile::AddRecord;
};

constexpr int RATED_ENGINE_ID = 2001;
constexpr int CRUISE_ENGINE_ID = 2002;
constexpr int DEF_ENGINE_ID = 2003;
constexpr int PAIRING_ID = 10005;
constexpr int BASE_MAP_ID = 901;
constexpr int ADV_MAP_ID = 902;

// hp at r/min for a torque in lb-ft.
inline double HpOf(double torque, double rpm)
{
    return torque * rpm / 5252.0;
}

// A 450 hp engine of 2007 (no DEF) governed at 1900 r/min: ten curve points
// from 1000 r/min, 1000 lb-ft at 800 r/min.
inline CEngineData MakeRatedEngine()
{
    CEngineData record;
    record.m_EngineId = RATED_ENGINE_ID;
    record.m_Model = "VK13-450";
    record.m_RatedHP = 450;
    record.m_RatedRPM = 1800;
    record.m_PeakTorque = 1650;
    record.m_PeakTorqueRPM = 1200;
    record.m_DualHP = 0;
    record.m_DualHPRPM = 0;
    record.m_EngineNumber = 31;
    record.m_PeakTorqueRPM2 = 1300;
    record.m_FuelFactor = 1.0;
    record.m_FuelType = 2;
    record.m_FuelMapBase = "FMB1";
    record.m_FuelMapAdv = "FMA1";
    record.m_T800Torque = 1000.0;
    record.m_Inertia = 2.8;
    record.m_VehType = 15;
    record.m_Rating = 1;
    record.m_Cert = 1;
    record.m_ModelYear = 2007;
    record.m_CertificationCode = 77;
    record.m_CurveNumber = "C-450";
    const double torque[10] = {1500, 1600, 1650, 1650, 1600, 1550, 1480, 1390, 1313, 1200};
    for (int i = 0; i < 10; ++i) {
        record.m_RPM[i] = 1000.0 + 100.0 * i;
        record.m_HP[i] = HpOf(torque[i], record.m_RPM[i]);
    }
    return record;
}

// The cruise half of the pairing: 30 hp more from 1400 r/min on.
inline CEngineData MakeCruiseEngine()
{
    CEngineData record = MakeRatedEngine();
    record.m_EngineId = CRUISE_ENGINE_ID;
    record.m_Model = "VK13-480C";
    record.m_RatedHP = 480;
    record.m_PeakTorque = 1750;
    record.m_PeakTorqueRPM = 1250;
    record.m_EngineNumber = 32;
    record.m_CruisePowerOnlyFlag = true;
    for (int i = 4; i < 10; ++i)
        record.m_HP[i] += 30.0;
    return record;
}

// A 2012 engine certified 1: it uses DEF, with FMA1 as its DEF map.
inline CEngineData MakeDefEngine()
{
    CEngineData record = MakeRatedEngine();
    record.m_EngineId = DEF_ENGINE_ID;
    record.m_Model = "VK13-450E";
    record.m_ModelYear = 2012;
    return record;
}

// Fuel map header.
inline CFuelMapData MakeMapHeader(const std::string& name, int lines, int points, int fuelDataId,
                                  double density = 7.05, double idleRate = 5.1)
{
    CFuelMapData header;
    header.m_FuelMap = name;
    header.m_FuelDensity = density;
    header.m_TruckIdleRPM = 600;
    header.m_CoachIdleRPM = 650;
    header.m_IdleFuelRate = idleRate;
    header.m_NRPMPoints = lines;
    header.m_NFuelPoints = points;
    header.m_FuelDataId = fuelDataId;
    return header;
}

// A line of points at power 0, 100, 200, 300 hp with rate a + b x power.
inline std::unique_ptr<CFuelDataData> MakeLine(int id, int rpm, double a, double b)
{
    auto line = std::make_unique<CFuelDataData>();
    line->FuelDataId = id;
    line->RPM = rpm;
    for (int p = 0; p < 4; ++p) {
        line->Power[p] = 100.0 * p;
        line->Fuel[p] = a + b * line->Power[p];
    }
    return line;
}

// Every table an engine reads, filled with the three engines, the pairing,
// the base map FMB1 (1000, 1400, 1800 r/min) and the advanced map FMA1.
class EngineTables {
public:
    EngineTables()
    {
        CEngineData rated = MakeRatedEngine();
        CEngineData cruise = MakeCruiseEngine();
        CEngineData def = MakeDefEngine();
        EXPECT_EQ(engines.AddEngine(rated, false), 0);
        EXPECT_EQ(engines.AddEngine(cruise, false), 0);
        EXPECT_EQ(engines.AddEngine(def, false), 0);

        CCPEngineData pair;
        pair.m_CruiseRatingID = PAIRING_ID;
        pair.m_RatedEngineID = RATED_ENGINE_ID;
        pair.m_CruiseEngineID = CRUISE_ENGINE_ID;
        pair.m_RatedEngineNumber = 131;
        pair.m_CruiseEngineNumber = 132;
        pair.m_VehType = 1;
        pair.m_Rating = 2;
        pair.m_Cert = 1;
        pair.m_ModelYear = 2007;
        pair.m_CertificationCode = 5;
        pair.m_CurveNumber = "CP-1";
        EXPECT_EQ(cruisePairs.AddRecord(pair, false), 0);

        AddMap(MakeMapHeader("FMB1", 3, 4, BASE_MAP_ID));
        AddMap(MakeMapHeader("FMA1", 3, 4, ADV_MAP_ID, 9.1, 0.2));
        // Lines of another map come first and in between: the loader passes
        // them over.
        fuelData.m_MasterList.AddTail(MakeLine(900, 1000, 1, 1));
        fuelData.m_MasterList.AddTail(MakeLine(BASE_MAP_ID, 1000, 10.0, 0.35));
        fuelData.m_MasterList.AddTail(MakeLine(BASE_MAP_ID, 1400, 14.0, 0.34));
        fuelData.m_MasterList.AddTail(MakeLine(BASE_MAP_ID, 1800, 20.0, 0.36));
        fuelData.m_MasterList.AddTail(MakeLine(ADV_MAP_ID, 1000, 0.1, 0.010));
        fuelData.m_MasterList.AddTail(MakeLine(ADV_MAP_ID, 1400, 0.2, 0.012));
        fuelData.m_MasterList.AddTail(MakeLine(ADV_MAP_ID, 1800, 0.3, 0.014));
    }

    void AddMap(CFuelMapData header) { EXPECT_EQ(fuelMaps.AddRecord(header, false), 0); }

    CEngineTables Tables() const { return {engines, cruisePairs, fuelMaps, fuelData}; }

    CEngineDataFile engines;
    TestCPEngineTable cruisePairs;
    TestFuelMapTable fuelMaps;
    CFuelDataDataFile fuelData;
};

// An engine loaded with a rating of the tables, its maps and its splines.
inline CEngine LoadedEngine(const EngineTables& tables, int id = RATED_ENGINE_ID, bool cruise = false)
{
    CEngine engine;
    EXPECT_EQ(engine.LoadFromDataFiles(static_cast<std::uint16_t>(id), cruise, tables.Tables()), 0);
    EXPECT_TRUE(engine.SetupSplines());
    return engine;
}

// A transmission input whose net power and input ratio a test scripts, and
// which counts the net-power evaluations.
class ScriptedInput : public CTransmissionInput {
public:
    ScriptedInput(std::function<double(double)> netPower, double inputRatio = 1.0)
        : m_NetPower(std::move(netPower)), m_InputRatio(inputRatio)
    {
    }

    double GetNetPower(double rpm, bool lockup, bool cruise) const override
    {
        ++calls;
        lastLockup = lockup;
        lastCruise = cruise;
        return m_NetPower(rpm);
    }
    double GetInputRatio() const override { return m_InputRatio; }

    mutable int calls = 0;
    mutable int lastLockup = -1;
    mutable int lastCruise = -1;

private:
    std::function<double(double)> m_NetPower;
    double m_InputRatio;
};
