// The driveline side of the shipped data is realistic and hangs together:
// transmissions with ratio ladders of their kind, automatics with a gear row
// per gear, their losses, converters and compatibility rows, axles, tires
// whose revolutions and loaded radius agree, and drivelines.
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/driveline_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "foundation/constants.h"
#include "shipped_data_set.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using ShippedDrivetrain = ShippedDataSet;

// Reads the table by index until GetRecord returns something other than 0, and returns copies. The
// manager exists only between SetUpTestSuite and TearDownTestSuite, so this can be called only
// from a running test. An empty table gives an empty vector, and loops over it check nothing; the
// tests that depend on it therefore also count what they saw.
std::vector<CTransmissionData> Transmissions()
{
    std::vector<CTransmissionData> all;
    CTransmissionData t;
    for (int i = 0; ShippedDataSet::Manager().GetTransmissionDataFile().GetRecord(t, i) == 0; ++i)
        all.push_back(t);
    return all;
}

// Checks common to both kinds run first; the automatic branch then ends in continue, so everything
// below it applies to manual and automated boxes alone.
TEST_F(ShippedDrivetrain, RatioLaddersSuitTheirKind)
{
    std::set<int> manualSpeeds;
    for (const CTransmissionData& t : Transmissions()) {
        SCOPED_TRACE(t.m_Manufacturer + " " + t.m_Model);
        const int n = t.m_NForwardGears;
        // These are ASSERTs because n and the reverse count bound the array indexes below; with n
        // at 0, the top gear lookup would read before the array.
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 18);
        ASSERT_GE(t.m_NReverseGears, 1);
        ASSERT_LE(t.m_NReverseGears, 4);
        // Ratios must fall strictly, so two equal neighbours fail as well. The index is
        // zero-based: g = 1 compares first with second gear and reports gear 2.
        for (int g = 1; g < n; ++g)
            EXPECT_GT(t.m_FRatio[g - 1], t.m_FRatio[g]) << "gear " << g + 1;
        const double top = t.m_FRatio[n - 1];
        // The top gear is either exactly direct drive or an overdrive within the band: 1.0 and
        // 0.73 pass, 0.95 fails.
        EXPECT_TRUE(top == 1.0 || (top >= 0.64 && top <= 0.87)) << top;
        for (int g = 0; g < n; ++g) {
            EXPECT_GE(t.m_FEfficiency[g], 0.94);
            EXPECT_LE(t.m_FEfficiency[g], 0.99);
            EXPECT_GT(t.m_FShiftTime[g], 0.0);
            EXPECT_LE(t.m_FShiftTime[g], 2.0);
        }
        for (int r = 0; r < t.m_NReverseGears; ++r) {
            EXPECT_GT(t.m_RRatio[r], 1.0);
            EXPECT_GT(t.m_REfficiency[r], 0.9);
        }
        EXPECT_GE(t.m_TorqueLimit, 1250);
        EXPECT_LE(t.m_TorqueLimit, 2250);
        if (t.m_Automatic) {
            EXPECT_GE(n, 5);
            EXPECT_LE(n, 6);
            EXPECT_GE(t.m_FRatio[0], 3.1);
            EXPECT_LE(t.m_FRatio[0], 3.55);
            EXPECT_GT(t.m_TransmissionNumber, 0) << "an automatic needs its rows";
            continue;
        }
        // Manual and automated boxes: 9 to 18 speeds, first gear 12-16:1,
        // steps of at most 1.55, and no automatic rows (number 0).
        EXPECT_GE(n, 9);
        EXPECT_GE(t.m_FRatio[0], 12.0);
        EXPECT_LE(t.m_FRatio[0], 16.0);
        // A step is the lower gear's ratio over the next one's: 12.0 to 8.0 gives 1.5 and passes,
        // 12.0 to 7.5 gives 1.6 and fails.
        for (int g = 1; g < n; ++g)
            EXPECT_LE(t.m_FRatio[g - 1] / t.m_FRatio[g], 1.55) << "gear " << g + 1;
        EXPECT_EQ(t.m_TransmissionNumber, 0);
        manualSpeeds.insert(n);
    }
    // The set holds distinct speed counts, so five boxes with the same number of gears would count
    // once.
    EXPECT_GE(manualSpeeds.size(), 5u) << "9 to 18 speeds";
}

TEST_F(ShippedDrivetrain, EveryAutomaticHasItsGearsLossesAndConverters)
{
    CDataFileManager& m = Manager();
    std::map<int, std::vector<CAutomaticGearData>> gears;
    CAutomaticGearData gear;
    // Grouping keeps the rows of each transmission in table order, which the gear numbering check
    // below depends on.
    for (int i = 0; m.GetAutomaticGearDataFile().GetRecord(gear, i) == 0; ++i)
        gears[gear.m_TransmissionNumber].push_back(gear);
    std::set<int> compatible;
    CConverterCompatibilityData row;
    for (int i = 0; m.GetConverterCompatibilityDataFile().GetRecord(row, i) == 0; ++i)
        compatible.insert(row.m_TransmissionNumber);

    int automatics = 0;
    std::set<int> numbers;
    for (const CTransmissionData& t : Transmissions()) {
        if (!t.m_Automatic)
            continue;
        SCOPED_TRACE(t.m_Model);
        ++automatics;
        // insert reports false in second when the number is already there. The number is the only
        // key to the gear, loss and compatibility rows, so two automatics sharing one would share
        // those rows too.
        EXPECT_TRUE(numbers.insert(t.m_TransmissionNumber).second) << "a number of two automatics";
        // One row per gear, forward gears first, each of a known type.
        const auto& rows = gears[t.m_TransmissionNumber];
        // A number without rows gets an empty vector from the map and fails here. With 6 forward
        // gears and 1 reverse, 7 rows are expected, numbered 1 to 7, the reverse being 7.
        ASSERT_EQ(static_cast<int>(rows.size()), t.m_NForwardGears + t.m_NReverseGears);
        for (std::size_t g = 0; g < rows.size(); ++g) {
            EXPECT_EQ(rows[g].m_Gear, static_cast<int>(g) + 1);
            EXPECT_GE(rows[g].m_Type, 1);
            EXPECT_LE(rows[g].m_Type, 5);
            for (int p = 1; p < AUTOMATIC_GEAR_LOSS_POINTS; ++p)
                EXPECT_GT(rows[g].m_OutputLossRPM[p], rows[g].m_OutputLossRPM[p - 1]);
        }
        CConverterLossData loss;
        ASSERT_EQ(m.GetConverterLossDataFile().GetConverterLoss(loss, t.m_TransmissionNumber), 0);
        EXPECT_GT(loss.m_InRatio, 0.0);
        EXPECT_GT(loss.m_InEfficiency, 0.9);
        EXPECT_LE(loss.m_InEfficiency, 1.0);
        EXPECT_EQ(compatible.count(t.m_TransmissionNumber), 1u) << "no engine may have it";
    }
    // Keeps the test from passing when the table holds no automatics and the loop above checks
    // nothing.
    EXPECT_GE(automatics, 2);
    // No rows of a transmission that is not an automatic.
    for (const auto& [number, rows] : gears)
        EXPECT_EQ(numbers.count(number), 1u) << number;
}

TEST_F(ShippedDrivetrain, ConvertersRiseFromStallToCoupling)
{
    CTorqueConverterData c;
    int converters = 0;
    for (int i = 0; Manager().GetTorqueConverterDataFile().GetRecord(c, i) == 0; ++i, ++converters) {
        SCOPED_TRACE(c.m_Model);
        // A torque ratio above 20 is the efficiency in percent at that point.
        std::vector<double> ratio;
        // Brings both notations to a plain torque ratio. Efficiency is speed ratio times torque
        // ratio, so a stored 80 at speed ratio 0.5 becomes 80 / 0.5 / 100 = 1.6. The first point
        // has speed ratio 0 and so must hold a plain ratio.
        for (int p = 0; p < TORQUE_CONVERTER_POINTS; ++p)
            ratio.push_back(c.m_TorqueRatio[p] > 20.0 ? c.m_TorqueRatio[p] / c.m_SpeedRatio[p] / 100.0
                                                      : c.m_TorqueRatio[p]);
        EXPECT_EQ(c.m_SpeedRatio[0], 0.0);
        EXPECT_GE(ratio[0], 1.8);
        EXPECT_LE(ratio[0], 2.6);
        for (int p = 1; p < TORQUE_CONVERTER_POINTS; ++p) {
            // Speed ratios must rise strictly, since the interpolation below divides by their
            // difference. The torque ratio may stay level, with a small tolerance for rounding in
            // the conversion above.
            EXPECT_GT(c.m_SpeedRatio[p], c.m_SpeedRatio[p - 1]);
            EXPECT_LE(ratio[p], ratio[p - 1] + 1e-6);
            EXPECT_GE(c.m_PumpKFactor[p], c.m_PumpKFactor[p - 1]);
        }
        EXPECT_NEAR(ratio.back(), 1.0, 0.01);
        // The 70 % and 80 % points lie between two of the 18, where the
        // efficiency reaches them.
        EXPECT_GT(c.m_SpeedRatio70, c.m_SpeedRatio[0]);
        EXPECT_LT(c.m_SpeedRatio70, c.m_SpeedRatio80);
        EXPECT_LT(c.m_SpeedRatio80, c.m_SpeedRatio[TORQUE_CONVERTER_POINTS - 1]);
        for (double target : {0.7, 0.8}) {
            const double at = target == 0.7 ? c.m_SpeedRatio70 : c.m_SpeedRatio80;
            int p = 1;
            // Stops at the first point at or above the wanted speed ratio; starting at 1 ensures
            // there is a point before it.
            while (c.m_SpeedRatio[p] < at)
                ++p;
            // Interpolates the torque ratio linearly between the two points. For 0.45 between 0.4
            // (ratio 1.6) and 0.5 (ratio 1.5), share is 0.5, the ratio 1.55 and the efficiency
            // 0.45 * 1.55 = 0.6975, within 0.02 of 0.7.
            const double share = (at - c.m_SpeedRatio[p - 1]) / (c.m_SpeedRatio[p] - c.m_SpeedRatio[p - 1]);
            const double efficiency = at * (ratio[p - 1] + share * (ratio[p] - ratio[p - 1]));
            EXPECT_NEAR(efficiency, target, 0.02);
        }
    }
    EXPECT_GE(converters, 2);
}

TEST_F(ShippedDrivetrain, CompatibilityRowsNameWhatExists)
{
    CDataFileManager& m = Manager();
    std::set<int> automatics;
    for (const CTransmissionData& t : Transmissions())
        if (t.m_Automatic)
            automatics.insert(t.m_TransmissionNumber);
    std::set<int> pairings;
    CCPEngineData pair;
    for (int i = 0; m.GetCPEngineDataFile().GetRecord(pair, i) == 0; ++i)
        pairings.insert(pair.m_CruiseRatingID);
    // The accepted values of m_VeltaID; a data row with a new one fails until it is added here.
    const std::set<int> vocations = {2510, 2521, 2530, 2540, 2610, 2620, 2640, 2710,
                                     2720, 2730, 2800, 3410, 3420, 3430, 65535};

    CConverterCompatibilityData row;
    for (int i = 0; m.GetConverterCompatibilityDataFile().GetRecord(row, i) == 0; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(vocations.count(row.m_VeltaID), 1u) << row.m_VeltaID;
        const CEngineData* engine = m.GetEngineDataFile().FindEngine(row.m_EngineID);
        // A row's engine ID may name either an engine record or the cruise rating ID of a pairing.
        EXPECT_TRUE(engine != nullptr || pairings.count(row.m_EngineID)) << row.m_EngineID;
        EXPECT_EQ(automatics.count(row.m_TransmissionNumber), 1u);
        CTorqueConverterData converter;
        ASSERT_EQ(m.GetTorqueConverterDataFile().GetTorqueConverter(converter, row.m_ConverterNumber), 0);
        EXPECT_FALSE(row.m_Converter.empty());
        EXPECT_GE(row.m_StallRPM, 1400);
        EXPECT_LE(row.m_StallRPM, 1950);
        // Only an engine record supplies a peak torque here, so rows that name a pairing skip the
        // limit check.
        if (engine) {
            CTransmissionData box;
            for (const CTransmissionData& t : Transmissions())
                if (t.m_TransmissionNumber == row.m_TransmissionNumber)
                    box = t;
            EXPECT_LE(engine->m_PeakTorque, box.m_TorqueLimit);
        }
    }
}

TEST_F(ShippedDrivetrain, TiresRevolutionsAndLoadedRadiusAgree)
{
    CTireData tire;
    int tires = 0;
    for (int i = 0; Manager().GetTireDataFile().GetRecord(tire, i) == 0; ++i, ++tires) {
        SCOPED_TRACE(tire.m_Model);
        EXPECT_GE(tire.m_Type, 0);
        EXPECT_LE(tire.m_Type, 4);
        EXPECT_GE(tire.m_Size, 440);
        EXPECT_LE(tire.m_Size, 570);
        // A loaded radius of about 0.97 of the radius of one revolution;
        // the default size's records hold a new configuration's own figures
        // instead, which the Tires dialog takes from them (tested with the
        // dialog's values).
        if (tire.m_Model == DEFAULT_TIRE_SIZE)
            continue;
        // With 63360 inches to the mile and m_Size as revolutions per mile, this is the rolling
        // radius in inches. For 500 it is about 20.17, so a loaded radius from about 19.26 to
        // 19.87 passes.
        const double rolling = 63360.0 / (2.0 * std::numbers::pi * tire.m_Size);
        EXPECT_NEAR(tire.m_LoadedRadius / rolling, 0.97, 0.015);
    }
    // The loop header does the counting, so records skipped as the default size count too.
    EXPECT_GT(tires, 0);
}

TEST_F(ShippedDrivetrain, AxlesAndDrivelinesAreInRange)
{
    std::set<int> driveAxles;
    CAxleData axle;
    for (int i = 0; Manager().GetAxleDataFile().GetRecord(axle, i) == 0; ++i) {
        SCOPED_TRACE(axle.m_Manufacturer);
        EXPECT_GE(axle.m_Ratio, 2.0);
        EXPECT_LE(axle.m_Ratio, 7.5);
        driveAxles.insert(axle.m_NDriveAxles);
    }
    // Equality works both ways: 1, 2 and 3 must each occur, and no other count may. An empty table
    // fails here as well.
    EXPECT_EQ(driveAxles, (std::set<int>{1, 2, 3}));
    const auto drivelines = Manager().GetDrivelineDataFile().GetDrivelines();
    ASSERT_FALSE(drivelines.empty());
    for (const CDrivelineData& d : drivelines) {
        EXPECT_FALSE(d.m_Manufacturer.empty());
        EXPECT_GE(d.m_MDT, 10000.0) << d.m_Model;
        // A value equals its floor only when it is whole: 10000 passes, 10000.5 fails.
        EXPECT_EQ(d.m_MDT, std::floor(d.m_MDT)) << "the cache keeps whole lb-ft";
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
