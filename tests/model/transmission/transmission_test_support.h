#pragma once
// Transmission tables held in memory for the transmission tests, the records
// the tests share, a scripted configuration context and a converter table of
// known shape.
#include "component_edits.h"
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "model/axles.h"
#include "model/transmission.h"
#include "model/transmission_context.h"
#include "model/transmission_tables.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Tables whose records a test adds directly, without files. The gear rows
// of a transmission share its number, so they go into the list as the load
// puts them there.
class TestConverterLossTable : public CConverterLossDataFile {
public:
    using CConverterLossDataFile::AddRecord;
};

class TestTorqueConverterTable : public CTorqueConverterDataFile {
public:
    using CTorqueConverterDataFile::AddRecord;
};

constexpr int AUTOMATIC_NUMBER = 4100;
constexpr int CONVERTER_NUMBER = 7;

// A 10-speed manual with two reverse gears.
inline CTransmissionData MakeManualRecord()
{
    CTransmissionData record;
    record.m_Manufacturer = "Kessler";
    record.m_Model = "KS-10";
    record.m_NForwardGears = 10;
    record.m_NReverseGears = 2;
    record.m_TransmissionNumber = 0;
    record.m_TorqueLimit = 1650;
    record.m_InputLossCode = 0;
    record.m_OutputLossCode = 0;
    record.m_ElectronicThreshold = 320.0;
    record.m_Electronic = true;
    record.m_eCoast = true;
    record.m_Sales = true;
    record.m_T800Torque = 910.0;
    const double ratios[10] = {14.8, 10.95, 8.09, 5.97, 4.46, 3.32, 2.45, 1.81, 1.35, 1.0};
    for (int i = 0; i < 10; ++i) {
        record.m_FRatio[i] = ratios[i];
        record.m_FEfficiency[i] = 0.95 + 0.004 * i;
        record.m_FShiftTime[i] = 1.0 + 0.1 * i;
    }
    record.m_RRatio[0] = 13.8;
    record.m_RRatio[1] = 3.8;
    record.m_REfficiency[0] = 0.93;
    record.m_REfficiency[1] = 0.94;
    return record;
}

// A six-speed automatic with one reverse gear, input losses as torques.
inline CTransmissionData MakeAutomaticRecord()
{
    CTransmissionData record;
    record.m_Manufacturer = "Arden";
    record.m_Model = "AT6 4000";
    record.m_NForwardGears = 6;
    record.m_NReverseGears = 1;
    record.m_Automatic = true;
    record.m_TransmissionNumber = AUTOMATIC_NUMBER;
    record.m_TorqueLimit = 1250;
    record.m_InputLossCode = 2;
    record.m_OutputLossCode = 1;
    const double ratios[6] = {3.51, 1.91, 1.43, 1.0, 0.75, 0.64};
    for (int i = 0; i < 6; ++i) {
        record.m_FRatio[i] = ratios[i];
        record.m_FEfficiency[i] = 0.96;
        record.m_FShiftTime[i] = 0.5;
    }
    record.m_RRatio[0] = 4.8;
    record.m_REfficiency[0] = 0.92;
    return record;
}

inline CConverterLossData MakeConverterLoss()
{
    CConverterLossData record;
    record.m_TransmissionNumber = AUTOMATIC_NUMBER;
    record.m_InRatio = 1.0;
    record.m_InEfficiency = 0.98;
    for (int i = 0; i < CONVERTER_LOSS_POINTS; ++i) {
        record.m_ConvInLossRPM[i] = 600 + 200 * i;
        record.m_ConvInLossHP[i] = 10.0 + i; // lb-ft, input loss code 2
        record.m_LockInLossRPM[i] = 600 + 200 * i;
        record.m_LockInLossHP[i] = 5.0 + i;
    }
    return record;
}

// Gear rows of the automatic: its forward gears of the given types, then its
// reverse gear (type 2).
inline std::vector<CAutomaticGearData> MakeAutomaticGears(const std::vector<int>& forwardTypes)
{
    std::vector<CAutomaticGearData> rows;
    int gear = 1;
    for (int type : forwardTypes) {
        CAutomaticGearData row;
        row.m_TransmissionNumber = AUTOMATIC_NUMBER;
        row.m_Gear = gear++;
        row.m_Type = type;
        for (int p = 0; p < AUTOMATIC_GEAR_LOSS_POINTS; ++p) {
            row.m_OutputLossRPM[p] = 500 * (p + 1);
            row.m_OutputLossHP[p] = 2.0 * (p + 1) + 0.1 * gear;
        }
        rows.push_back(row);
    }
    CAutomaticGearData reverse = rows.front();
    reverse.m_Gear = 1;
    reverse.m_Type = 2;
    rows.push_back(reverse);
    return rows;
}

// 18 points of speed ratio 0, 0.05 .. 0.85 (as i / 20, so 0.6 is the double
// 0.6); torque ratio falling from 2.3; the 0.70 and 0.80 efficiencies at 0.62
// and 0.73.
inline CTorqueConverterData MakeConverter()
{
    CTorqueConverterData record;
    record.m_ConverterNumber = CONVERTER_NUMBER;
    record.m_Model = "TC418";
    record.m_SpeedRatio70 = 0.62;
    record.m_SpeedRatio80 = 0.73;
    for (int i = 0; i < TORQUE_CONVERTER_POINTS; ++i) {
        record.m_SpeedRatio[i] = i / 20.0;
        record.m_TorqueRatio[i] = 2.3 - 0.07 * i;
        record.m_PumpKFactor[i] = 118.0 + 2.5 * i;
        record.m_TurbineKFactor[i] = 52.0 + 9.5 * i;
    }
    return record;
}

// What the tables hold of the automatic; each member can leave a part out or
// spoil it.
struct AutomaticData {
    int transmissionNumber = AUTOMATIC_NUMBER;
    bool converterLoss = true;
    std::vector<int> forwardGearTypes = {1, 1, 3, 3, 3, 3}; // the reverse gear follows, type 2
    bool converter = true;
};

// Every table a transmission reads: the manual, the automatic with its
// converter losses, gears (two of both modes, four locked up) and converter.
class TransmissionTables {
public:
    explicit TransmissionTables(const AutomaticData& data = {})
    {
        CTransmissionData manual = MakeManualRecord();
        CTransmissionData automatic = MakeAutomaticRecord();
        automatic.m_TransmissionNumber = data.transmissionNumber;
        EXPECT_EQ(transmissions.AddTransmission(manual, false), 0);
        EXPECT_EQ(transmissions.AddTransmission(automatic, false), 0);
        if (data.converterLoss) {
            CConverterLossData loss = MakeConverterLoss();
            EXPECT_EQ(converterLosses.AddRecord(loss, false), 0);
        }
        AddGears(MakeAutomaticGears(data.forwardGearTypes));
        if (data.converter) {
            CTorqueConverterData converter = MakeConverter();
            EXPECT_EQ(torqueConverters.AddRecord(converter, false), 0);
        }
    }

    void AddGears(const std::vector<CAutomaticGearData>& rows)
    {
        for (const CAutomaticGearData& row : rows)
            automaticGears.m_MasterList.AddTail(std::make_unique<CAutomaticGearData>(row));
    }

    CTransmissionTables Tables() const
    {
        return {transmissions, automaticGears, converterLosses, torqueConverters};
    }

    CTransmissionDataFile transmissions;
    CAutomaticGearDataFile automaticGears;
    TestConverterLossTable converterLosses;
    TestTorqueConverterTable torqueConverters;
};

// A transmission named as the dialog names a record, then loaded from it.
inline CTransmission LoadedTransmission(const TransmissionTables& tables, const CTransmissionData& record,
                                        int expectedResult = 0)
{
    CTransmission transmission;
    transmission.SetManufacturer(record.m_Manufacturer);
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(record.m_NForwardGears));
    transmission.SetModel(record.m_Model);
    transmission.SetConverterNumber(CONVERTER_NUMBER);
    EXPECT_EQ(transmission.LoadFromDataFiles(tables.Tables()), expectedResult);
    return transmission;
}

// A configuration whose axles, tires, engine speeds, net power and K-factor
// search a test scripts. The net power defaults to a flat 1500 lb-ft, the
// same in converter drive and locked up; the K-factor search to 10 r/min per
// unit of K-factor.
class ScriptedContext : public CTransmissionContext {
public:
    const CAxles& GetAxles() const override { return axles; }
    double GetRevsPerMile() const override { return revsPerMile; }
    int GetGovernedRpm() const override { return governedRpm; }
    double GetPeakTorqueRpm() const override { return peakTorqueRpm; }
    double FindKFactorRpm(double kFactor) const override { return kFactorRpm(kFactor); }
    double GetNetPower(double rpm, bool lockup, bool cruise) const override
    {
        lockupFlags.push_back(lockup);
        EXPECT_FALSE(cruise);
        return netPower(rpm, lockup);
    }
    double GetInputRatio() const override { return 1.0; }

    CAxles axles;
    double revsPerMile = 500.0;
    int governedRpm = 1800;
    double peakTorqueRpm = 0.0;
    std::function<double(double, int)> netPower = [](double rpm, int) { return 1500.0 * rpm / 5252.0; };
    std::function<double(double)> kFactorRpm = [](double k) { return 10.0 * k; };
    mutable std::vector<int> lockupFlags;
};

// A matched converter of known shape: point i at speed ratio 0.05 i, torque
// ratio 2 - 0.1 i (1.0 at point 10, the coupling point), engine 1200 + 40 i
// r/min and the turbine at engine r/min x speed ratio / input ratio.
inline void SetMatchedConverter(CTransmission& transmission)
{
    CTorqueConverter converter = transmission.GetConverter();
    for (std::size_t i = 0; i < CONVERTER_TABLE_POINTS; ++i) {
        converter.m_SpeedRatio[i] = static_cast<double>(i) / 20.0;
        converter.m_TorqueRatio[i] = 2.0 - 0.1 * static_cast<double>(i);
        converter.m_PumpK[i] = 120.0 + static_cast<double>(i);
        converter.m_TurbineK[i] = 50.0 + 10.0 * static_cast<double>(i);
        converter.m_EngineRpm[i] = 1200.0 + 40.0 * static_cast<double>(i);
        converter.m_TurbineRpm[i] =
            converter.m_EngineRpm[i] * converter.m_SpeedRatio[i] / transmission.GetInputRatio();
    }
    transmission.SetConverter(converter);
}

// A manual transmission of the given forward and reverse ratios, efficiency
// 0.98 and shift time 1.2 s each.
inline CTransmission ManualWithRatios(std::initializer_list<double> forward,
                                      std::initializer_list<double> reverse)
{
    CTransmission transmission;
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(forward.size()));
    transmission.SetReverseGearCount(static_cast<std::uint8_t>(reverse.size()));
    std::uint8_t g = 0;
    for (double ratio : forward)
        transmission.SetGearData(Direction::Forward, g++, TRANS_GEAR{ratio, 0.98, 1.2, 0, 0});
    g = 0;
    for (double ratio : reverse)
        transmission.SetGearData(Direction::Reverse, g++, TRANS_GEAR{ratio, 0.94, 0.0, 0, 0});
    return transmission;
}

// A six-speed automatic on the matched converter above: first and second gear
// through the converter and locked up, the others locked up; its reverse gear
// both ways.
inline CTransmission MatchedAutomatic(double first, double second)
{
    CTransmission transmission = ManualWithRatios({first, second, 1.0, 0.85, 0.75, 0.64}, {4.8});
    transmission.SetAutomatic(true);
    transmission.SetShiftSchedule(SHIFT_STANDARD);
    for (std::size_t g = 0; g < 6; ++g)
        EditGear(transmission, Direction::Forward, static_cast<std::uint8_t>(g), [&](TRANS_GEAR& gear) {
            gear.Flags = g < 2 ? (GEAR_CONVERTER | GEAR_LOCKUP) : GEAR_LOCKUP;
        });
    EditGear(transmission, Direction::Reverse, 0,
             [&](TRANS_GEAR& g) { g.Flags = GEAR_CONVERTER | GEAR_LOCKUP; });
    SetMatchedConverter(transmission);
    return transmission;
}
