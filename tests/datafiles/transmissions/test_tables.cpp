// The five tables of transmissions and converters through the shared round
// trip and unfit-line harnesses.
#include "datafiles/table_harness.h"
#include "datafiles/unfit_line_harness.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"

#include <memory>
#include <sstream>
#include <vector>

namespace {

// Each name gets its own leading comma, so the text can be appended straight after a column name:
// numbered("SpeedRatio", 2) gives ",SpeedRatio1,SpeedRatio2". A suffix follows the number, and a
// count of 0 gives an empty text.
std::string numbered(const std::string& prefix, int count, const std::string& suffix = "")
{
    std::string text;
    // From 1, as the column names count, though the arrays behind them start at 0.
    for (int i = 1; i <= count; ++i)
        text += "," + prefix + std::to_string(i) + suffix;
    return text;
}

} // namespace

// Specialised at global scope, since an unnamed namespace does not enclose the template, and ahead
// of the suite that is instantiated for this type further down.
template <> struct TableCase<CTransmissionDataFile> {
    // Holds only while the fixture is spelled as the export writes it. A number written 0.50 where
    // the export gives 0.5 would make the bytes differ.
    static constexpr bool exportsFixtureUnchanged = true;
    // CopyFixture and FieldReplaced take the same name, so an edit to this fixture also touches
    // the tests that count its records or replace a field on a given line.
    static constexpr const char* fixture = "transmission";
    static constexpr int count = 4; // three base records, one user record
    // Bytes of one record in the cache, not of a CSV line. The last field, T800Torque, is a 4-byte
    // float at offset 304 and so ends at 308.
    static constexpr int size = 308;
    // The column order of the CSV line, which is not that of the cache record. FieldReplaced
    // counts these columns from 0, so Model is 2 and TransmissionNumber 5.
    static std::string header()
    {
        // The pieces are joined without a separator, so each but the last ends in its own comma.
        // There are 76 columns: 8 at the start, 4 + 4 for the reverse gears, 3 x 18 for the
        // forward gears and 6 at the end.
        return "Manufacturer,NForwardGears,Model,Automatic,Sales,TransmissionNumber,NReverseGears,"
               "TorqueLimit,R1Ratio,"
               "R2Ratio,R3Ratio,R4Ratio,R1Efficiency,R2Efficiency,R3Efficiency,R4Efficiency,F1Ratio,F2Ratio,"
               "F3Ratio,"
               "F4Ratio,F5Ratio,F6Ratio,F7Ratio,F8Ratio,F9Ratio,F10Ratio,F11Ratio,F12Ratio,F13Ratio,F14Ratio,"
               "F15Ratio,"
               "F16Ratio,F17Ratio,F18Ratio,F1Efficiency,F2Efficiency,F3Efficiency,F4Efficiency,F5Efficiency,"
               "F6Efficiency,F7Efficiency,F8Efficiency,F9Efficiency,F10Efficiency,F11Efficiency,"
               "F12Efficiency,"
               "F13Efficiency,F14Efficiency,F15Efficiency,F16Efficiency,F17Efficiency,F18Efficiency,"
               "F1ShiftTime,"
               "F2ShiftTime,F3ShiftTime,F4ShiftTime,F5ShiftTime,F6ShiftTime,F7ShiftTime,F8ShiftTime,"
               "F9ShiftTime,"
               "F10ShiftTime,F11ShiftTime,F12ShiftTime,F13ShiftTime,F14ShiftTime,F15ShiftTime,F16ShiftTime,"
               "F17ShiftTime,F18ShiftTime,InputLossCode,OutputLossCode,ElectronicThreshold,Electronic,eCoast,"
               "T800Torque";
    }
};
template <> struct TableCase<CAutomaticGearDataFile> {
    static constexpr bool exportsFixtureUnchanged = true;
    static constexpr const char* fixture = "automatic-gear";
    // Seven of the nine are the gear rows of transmission 101; the other two belong to other
    // transmissions.
    static constexpr int count = 9;
    // 2 bytes for the number, 1 each for gear and type, 5 x 2 for the speeds and 5 x 4 for the
    // losses.
    static constexpr int size = 34;
    static std::string header()
    {
        // OutputLossRPM5 is the eighth column, so a line of eight fields stops just before the
        // losses.
        return "TransmissionNumber,Gear,Type,OutputLossRPM1,OutputLossRPM2,OutputLossRPM3,OutputLossRPM4,"
               "OutputLossRPM5,OutputLossHP1,OutputLossHP2,OutputLossHP3,OutputLossHP4,OutputLossHP5";
    }
};
template <> struct TableCase<CTorqueConverterDataFile> {
    static constexpr bool exportsFixtureUnchanged = true;
    static constexpr const char* fixture = "torque-converter";
    // Two of the three share number 7, so a converter number is not a unique key.
    static constexpr int count = 3;
    // The four curves take 4 x 18 x 4 = 288 of these bytes and the two single ratios 8. That
    // leaves 2 for the number and 8 for the model, which may be 7 bytes long.
    static constexpr int size = 306;
    static std::string header()
    {
        // The curves stand one after another, not point by point: point 13 has its speed ratio in
        // column 16 and its torque ratio in column 34, counted from 0.
        return "ConverterNumber,Model,SpeedRatio70,SpeedRatio80" + numbered("SpeedRatio", 18) +
               numbered("TorqueRatio", 18) + numbered("PumpKFactor", 18) + numbered("TurbineKFactor", 18);
    }
};
template <> struct TableCase<CConverterCompatibilityDataFile> {
    static constexpr bool exportsFixtureUnchanged = true;
    static constexpr const char* fixture = "converter-compatibility";
    // The seven rows are written out above ConverterCompatibility in test_converter_tables.cpp,
    // whose expected lists depend on them; a row changed in the fixture has to be changed there
    // too.
    static constexpr int count = 7;
    static constexpr int size = 20;
    static std::string header()
    {
        // Converter is the name, a text of at most 6 bytes, while ConverterNumber two columns
        // later is the number that IsCompatible takes.
        return "VeltaID,EngineID,TransmissionNumber,Converter,Index,ConverterNumber,StallRPM,StallTorque";
    }
};
template <> struct TableCase<CConverterLossDataFile> {
    static constexpr bool exportsFixtureUnchanged = true;
    static constexpr const char* fixture = "converter-loss";
    static constexpr int count = 3;
    // 2 bytes for the number, 2 x 4 for ratio and efficiency, 16 x 2 for the speeds and 16 x 4 for
    // the losses: 2 + 8 + 32 + 64.
    static constexpr int size = 106;
    static std::string header()
    {
        // The converter curve comes whole before the lockup curve, so a line cut after
        // ConvInLossHP8, its nineteenth field, loses only lockup values.
        return "TransmissionNumber,InRatio,InEfficiency" + numbered("ConvInLossRPM", 8) +
               numbered("ConvInLossHP", 8) + numbered("LockInLossRPM", 8) + numbered("LockInLossHP", 8);
    }
};

// The fixtures are written as the tables write: exporting what was loaded
// through the caches gives them back byte for byte (header, column order, the
// shortened doubles, a text with multi-byte characters).
using Tables = ::testing::Types<CTransmissionDataFile, CAutomaticGearDataFile, CTorqueConverterDataFile,
                                CConverterCompatibilityDataFile, CConverterLossDataFile>;
// Runs each TableRoundTrip test once for each of the five types. A table added to the list needs a
// TableCase of its own above; the first argument is only a prefix that keeps the test names apart.
INSTANTIATE_TYPED_TEST_SUITE_P(TransmissionTables, TableRoundTrip, Tables);

// --- CSV lines the caches cannot hold --------------------------------------------------

// Identifiers out of their fields' range would otherwise read back as another
// transmission, engine or converter.
INSTANTIATE_TEST_SUITE_P(
    TransmissionTables, UnfitCsvLine,
    ::testing::Values(UnfitCase{"TransmissionNumber70000",
                                MakeTable<CTransmissionDataFile>,
                                "transmission",
                                FieldReplaced("transmission", 2, 5, "70000"),
                                2,
                                {"TransmissionNumber", "70000", "0 to 65535"}},
                      UnfitCase{"TransmissionNumberMinusOne",
                                MakeTable<CTransmissionDataFile>,
                                "transmission",
                                FieldReplaced("transmission", 3, 5, "-1"),
                                3,
                                {"TransmissionNumber", "-1", "0 to 65535"}},
                      UnfitCase{"ForwardGears256",
                                MakeTable<CTransmissionDataFile>,
                                "transmission",
                                FieldReplaced("transmission", 3, 1, "256"),
                                3,
                                {"NForwardGears", "256", "0 to 255"}},
                      UnfitCase{"MakerTooLong",
                                MakeTable<CTransmissionDataFile>,
                                "transmission",
                                FieldReplaced("transmission", 4, 0, "Torvik-Gm"),
                                4,
                                {"Manufacturer", "9 bytes", "at most 8"}},
                      UnfitCase{"ModelTooLong",
                                MakeTable<CTransmissionDataFile>,
                                "transmission",
                                FieldReplaced("transmission", 2, 2, "KA-3000 Close Ratio Wide Spread"),
                                2,
                                {"Model", "31 bytes", "at most 30"}},
                      UnfitCase{"GearTransmissionNumber70000",
                                MakeTable<CAutomaticGearDataFile>,
                                "automatic-gear",
                                FieldReplaced("automatic-gear", 9, 0, "70000"),
                                9,
                                {"TransmissionNumber", "70000", "0 to 65535"}},
                      UnfitCase{"ConverterNumber65543",
                                MakeTable<CTorqueConverterDataFile>,
                                "torque-converter",
                                FieldReplaced("torque-converter", 3, 0, "65543"),
                                3,
                                {"ConverterNumber", "65543", "0 to 65535"}},
                      UnfitCase{"ConverterModelTooLong",
                                MakeTable<CTorqueConverterDataFile>,
                                "torque-converter",
                                FieldReplaced("torque-converter", 2, 1, "TC418-XL"),
                                2,
                                {"Model", "8 bytes", "at most 7"}},
                      UnfitCase{"VeltaIdMinusOne",
                                MakeTable<CConverterCompatibilityDataFile>,
                                "converter-compatibility",
                                FieldReplaced("converter-compatibility", 2, 0, "-1"),
                                2,
                                {"VeltaID", "-1", "0 to 65535"}},
                      UnfitCase{"EngineId70000",
                                MakeTable<CConverterCompatibilityDataFile>,
                                "converter-compatibility",
                                FieldReplaced("converter-compatibility", 3, 1, "70000"),
                                3,
                                {"EngineID", "70000", "0 to 65535"}},
                      UnfitCase{"CompatibleTransmission65536",
                                MakeTable<CConverterCompatibilityDataFile>,
                                "converter-compatibility",
                                FieldReplaced("converter-compatibility", 4, 2, "65536"),
                                4,
                                {"TransmissionNumber", "65536", "0 to 65535"}},
                      UnfitCase{"CompatibleConverterMinusSeven",
                                MakeTable<CConverterCompatibilityDataFile>,
                                "converter-compatibility",
                                FieldReplaced("converter-compatibility", 5, 5, "-7"),
                                5,
                                {"ConverterNumber", "-7", "0 to 65535"}},
                      UnfitCase{"CompatibleConverterNameTooLong",
                                MakeTable<CConverterCompatibilityDataFile>,
                                "converter-compatibility",
                                FieldReplaced("converter-compatibility", 6, 3, "TC418XL"),
                                6,
                                {"Converter", "7 bytes", "at most 6"}},
                      UnfitCase{"LossTransmissionNumberMinusOne",
                                MakeTable<CConverterLossDataFile>,
                                "converter-loss",
                                FieldReplaced("converter-loss", 4, 0, "-1"),
                                4,
                                {"TransmissionNumber", "-1", "0 to 65535"}}),
    UnfitCaseName);
