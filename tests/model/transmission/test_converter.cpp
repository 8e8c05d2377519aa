// The automatic's data from the tables, the converter table and its match, the
// converter look-ups, the engine side of a turbine demand, the lockup shift
// r/min and the losses.
#include "model/transmission/transmission_test_support.h"

#include "foundation/message_sink.h"
#include "foundation/storage_helper.h"

#include <algorithm>
#include <cmath>

namespace {
namespace TORVANE_UNITY_ID {

// Passes when the automatic's fields are back at their empty state: loss curves without capacity,
// converter arrays equal to a value-initialised array, input ratio and efficiency at the neutral
// 1.0, and forward gear flags at 0. The text in what is put on each failure so that a table-driven
// caller can tell which of its cases broke.
void ExpectNoAutomaticData(const CTransmission& transmission, const char* what)
{
    // Capacity is checked rather than the point count, so a curve that kept its storage and merely
    // counted zero points would still fail here.
    EXPECT_EQ(transmission.GetConvInLoss().m_Capacity, 0) << what;
    EXPECT_EQ(transmission.GetLockInLoss().m_Capacity, 0) << what;
    for (std::size_t j = 0; j < OUTPUT_LOSS_CURVES; ++j) {
        EXPECT_EQ(transmission.GetOutputLossPowerCurves()[j].m_Capacity, 0) << what << " " << j;
        EXPECT_EQ(transmission.GetOutputLossTorqueCurves()[j].m_Capacity, 0) << what << " " << j;
    }
    EXPECT_EQ(transmission.GetConverter().m_PumpK, CTorqueConverter::PointArray{}) << what;
    EXPECT_EQ(transmission.GetConverter().m_SpeedRatio, CTorqueConverter::PointArray{}) << what;
    EXPECT_EQ(transmission.GetConverter().m_EngineRpm, CTorqueConverter::PointArray{}) << what;
    EXPECT_EQ(transmission.GetConverter().m_SpeedRatio70, 0.0) << what;
    EXPECT_EQ(transmission.GetInputRatio(), 1.0) << what;
    EXPECT_EQ(transmission.GetInputEfficiency(), 1.0) << what;
    // The gear count itself is not expected to be cleared. The loop runs over however many forward
    // gears the transmission still reports, and with a count of 0 it checks nothing.
    for (std::uint8_t g = 0; g < transmission.GetForwardGearCount(); ++g)
        EXPECT_EQ(transmission.GetForwardGears()[g].Flags, 0) << what << " gear " << g + 1;
}

TEST(Converter, LoadsTheAutomaticsData)
{
    // The sink collects messages from here on, so the empty check after loading also shows that a
    // complete record loads without a warning.
    CScopedRecordingSink sink;
    TransmissionTables tables;
    const CTransmission transmission = LoadedTransmission(tables, MakeAutomaticRecord());
    EXPECT_TRUE(sink.Messages().empty());

    // The flags are bits: 1 for a converter mode and 4 for a lockup mode. The first two gears have
    // both, 1 + 4 = 5, and the other four run locked up, 4.
    const std::uint8_t flags[] = {5, 5, 4, 4, 4, 4};
    for (std::size_t g = 0; g < 6; ++g)
        EXPECT_EQ(transmission.GetForwardGears()[g].Flags, flags[g]) << g;
    EXPECT_EQ(transmission.GetReverseGears()[0].Flags, GEAR_CONVERTER);
    EXPECT_EQ(transmission.GetInputRatio(), 1.0);
    EXPECT_EQ(transmission.GetInputEfficiency(), 0.98);

    // Input loss code 2: the stored torques become powers.
    ASSERT_EQ(transmission.GetConvInLoss().m_Count, 8);
    EXPECT_EQ(transmission.GetConvInLoss().m_X[1], 800.0);
    // Power in hp is torque in lb-ft times r/min over 5252. The stored 11 lb-ft at 800 r/min thus
    // becomes about 1.68 hp, and 12 lb-ft at 2000 r/min about 4.57 hp.
    EXPECT_DOUBLE_EQ(transmission.GetConvInLoss().m_Y[1], 11.0 * 800.0 / 5252.0);
    EXPECT_DOUBLE_EQ(transmission.GetLockInLoss().m_Y[7], 12.0 * 2000.0 / 5252.0);

    // Output losses per gear, reverse after the forward gears, and as torques.
    const CAutomaticGearData row = MakeAutomaticGears({1})[0];
    // First forward gear, last forward gear and the reverse gear. With six forward gears the
    // reverse curve has index 6, so a wrong offset shows up in the last of the three.
    for (std::size_t j : {std::size_t{0}, std::size_t{5}, std::size_t{6}}) {
        const CPowerCurve& power = transmission.GetOutputLossPowerCurves()[j];
        const CPowerCurve& torque = transmission.GetOutputLossTorqueCurves()[j];
        ASSERT_EQ(power.m_Count, 5) << j;
        ASSERT_EQ(torque.m_Count, 5) << j;
        EXPECT_EQ(power.m_X[2], 1500.0) << j;
        // The way back from power to torque, hp times 5252 over r/min, taken at the point of 1500
        // r/min.
        EXPECT_DOUBLE_EQ(torque.m_Y[2], power.m_Y[2] * 5252.0 / 1500.0) << j;
    }
    EXPECT_EQ(transmission.GetOutputLossPowerCurves()[0].m_Y[0], row.m_OutputLossHP[0]);
    EXPECT_EQ(transmission.GetOutputLossPowerCurves()[7].m_Capacity, 0) << "seven gears, seven curves";

    // 18 points and the two of 0.70 and 0.80 efficiency, in ascending order.
    const CTorqueConverter& converter = transmission.GetConverter();
    EXPECT_TRUE(std::is_sorted(converter.m_SpeedRatio.begin(), converter.m_SpeedRatio.end()));
    // The loaded points lie 0.05 apart, so 0.60 keeps index 12 and the extra 0.62 takes 13. That
    // moves 0.65 and 0.70 to 14 and 15, the extra 0.73 takes 16, and the last loaded point, 0.85,
    // goes from 17 to 19.
    EXPECT_EQ(converter.m_SpeedRatio[12], 0.6);
    EXPECT_EQ(converter.m_SpeedRatio[13], 0.62);
    // Efficiency is speed ratio times torque ratio, so the torque ratio of an extra point follows
    // from its efficiency: 0.7 / 0.62 is about 1.129. It is not interpolated, unlike the K-factors
    // below.
    EXPECT_DOUBLE_EQ(converter.m_TorqueRatio[13], 0.7 / 0.62);
    // 0.62 / 0.05 = 12.4 steps along the table, which gives a pump K-factor of 118 + 31 = 149 and
    // a turbine K-factor of 52 + 117.8 = 169.8.
    EXPECT_NEAR(converter.m_PumpK[13], 118.0 + 2.5 * 12.4, 1e-9) << "interpolated between its neighbours";
    EXPECT_NEAR(converter.m_TurbineK[13], 52.0 + 9.5 * 12.4, 1e-9);
    EXPECT_EQ(converter.m_SpeedRatio[16], 0.73);
    EXPECT_DOUBLE_EQ(converter.m_TorqueRatio[16], 0.8 / 0.73);
    EXPECT_DOUBLE_EQ(converter.m_SpeedRatio[19], 0.85);
    EXPECT_EQ(converter.m_SpeedRatio70, 0.62);
    EXPECT_EQ(converter.m_SpeedRatio80, 0.73);
}

TEST(Converter, TorqueRatiosAboveTwentyAreEfficienciesInPercent)
{
    TransmissionTables tables;
    CTorqueConverterData record = MakeConverter();
    // A number of its own, so that the look-up by converter number finds this edited record.
    record.m_ConverterNumber = 8;
    record.m_SpeedRatio[17] = 0.9;
    record.m_TorqueRatio[17] = 85.0;
    // 21.0 lies just above the limit of 20 and is converted, while 2.1 is a true torque ratio and
    // has to come through unchanged.
    record.m_TorqueRatio[16] = 21.0;
    record.m_TorqueRatio[15] = 2.1;
    ASSERT_EQ(tables.torqueConverters.AddRecord(record, false), 0);
    CTransmission transmission;
    transmission.SetConverterNumber(8);
    ASSERT_EQ(transmission.LoadConverter(tables.Tables()), 0);
    // Record points 15 to 17 end up at 17 to 19, because both extra points are inserted ahead of
    // them. A percentage becomes a torque ratio by dividing by the speed ratio and by 100: 85 /
    // 0.9 / 100 is about 0.944, and 21 / 0.8 / 100 = 0.2625.
    EXPECT_DOUBLE_EQ(transmission.GetConverter().m_TorqueRatio[19], 85.0 / 0.9 / 100.0);
    EXPECT_DOUBLE_EQ(transmission.GetConverter().m_TorqueRatio[18], 21.0 / 0.8 / 100.0);
    EXPECT_EQ(transmission.GetConverter().m_TorqueRatio[17], 2.1);
}

TEST(Converter, ExtraPointsOutsideTheLoadedRangeStillGiveTwentyOrderedPoints)
{
    // The indices at70 and at80 are positions in the finished table of twenty. In the second case
    // 0.70 goes in at 0 and moves all loaded points up by one, yet 0.73 still lands at 16, since
    // one extra point precedes it either way.
    struct Case {
        const char* what;
        double ratio70, ratio80;
        std::size_t at70, at80;
    };
    const Case cases[] = {
        {"both inside", 0.62, 0.73, 13, 16},
        {"0.70 below the first point", -0.1, 0.73, 0, 16},
        {"0.80 beyond the last point", 0.62, 0.9, 13, 19},
        {"on a loaded point: after it", 0.6, 0.7, 13, 16},
    };
    for (const Case& c : cases) {
        TransmissionTables tables;
        CTorqueConverterData record = MakeConverter();
        record.m_ConverterNumber = 9;
        record.m_SpeedRatio70 = c.ratio70;
        record.m_SpeedRatio80 = c.ratio80;
        ASSERT_EQ(tables.torqueConverters.AddRecord(record, false), 0);
        CTransmission transmission;
        transmission.SetConverterNumber(9);
        // Stale speed ratios far above any real one: a 7.0 left standing ahead of a loaded point
        // would break the ascending order checked below.
        EditConverter(transmission,
                      [&](CTorqueConverter& k) { k.m_SpeedRatio.fill(7.0); }); // from a converter before
        ASSERT_EQ(transmission.LoadConverter(tables.Tables()), 0) << c.what;
        const CTorqueConverter& converter = transmission.GetConverter();
        EXPECT_TRUE(std::is_sorted(converter.m_SpeedRatio.begin(), converter.m_SpeedRatio.end())) << c.what;
        EXPECT_EQ(converter.m_SpeedRatio[c.at70], c.ratio70) << c.what;
        EXPECT_EQ(converter.m_SpeedRatio[c.at80], c.ratio80) << c.what;
        // The torque ratio has to follow the speed ratio given in the record wherever the point
        // lands, for example 0.8 / 0.9, about 0.889, at the end of the table.
        EXPECT_DOUBLE_EQ(converter.m_TorqueRatio[c.at80], 0.8 / c.ratio80) << c.what;
    }
}

TEST(Converter, InputLossesByLossCode)
{
    struct Case {
        int code;
        double hp;
    };
    // Codes 2 and 5 mark the stored column as torque, so 20 becomes 20 * 1200 / 5252, about 4.57
    // hp. Code 1 marks it as power already, and the 20 is taken over as it stands.
    for (const Case c : {Case{2, 20.0 * 1200.0 / 5252.0}, Case{5, 20.0 * 1200.0 / 5252.0}, Case{1, 20.0}}) {
        CTransmissionData record = MakeAutomaticRecord();
        record.m_InputLossCode = c.code;
        // The tables are made without their usual converter losses, so that the record added
        // further down is the one the transmission finds.
        TransmissionTables tables({.converterLoss = false});
        CTransmissionData stored = record;
        // The code is part of the model name, "AT6 4000 C5" for code 5, so each case stores its
        // transmission under a name of its own.
        stored.m_Model = "AT6 4000 C" + std::to_string(c.code);
        ASSERT_EQ(tables.transmissions.AddTransmission(stored, false), 0);
        CConverterLossData loss = MakeConverterLoss();
        // Both the r/min and the loss of point 3 are set here, which ties the expected values to
        // numbers visible in this test and not to the defaults of the record.
        loss.m_ConvInLossRPM[3] = 1200;
        loss.m_ConvInLossHP[3] = 20.0;
        ASSERT_EQ(tables.converterLosses.AddRecord(loss, false), 0);
        const CTransmission transmission = LoadedTransmission(tables, stored);
        EXPECT_DOUBLE_EQ(transmission.GetConvInLoss().m_Y[3], c.hp) << c.code;
    }
}

// Torque from power divides by r/min, which has no result at 0 r/min. The first point therefore
// takes over the torque of the second, 5 * 5252 / 1000 = 26.26 lb-ft, and its own 1.0 hp plays no
// part in the torque form.
TEST(Converter, OutputLossAtZeroRpmTakesTheSecondPointsTorque)
{
    CTransmission transmission;
    EditOutputLoss(transmission, 3, [](CPowerCurve& loss) {
        loss.SetCapacity(3);
        loss.m_X = {0.0, 1000.0, 2000.0};
        loss.m_Y = {1.0, 5.0, 12.0};
    });
    // Here the second point is at 0 r/min too, so there is no neighbour to borrow from and the
    // torque has to come out as 0 instead of an infinity or a NaN.
    EditOutputLoss(transmission, 4, [](CPowerCurve& loss) {
        loss.SetCapacity(2);
        loss.m_X = {0.0, 0.0};
    });
    // The torque form follows a curve set, loaded or read.
    CStorageHelper storage(CStorageElement::NewStorage());
    // Five forward gears and no reverse give curves 0 to 4 a gear, which takes in the two curves
    // edited above.
    transmission.SetForwardGearCount(5);
    transmission.SetReverseGearCount(0);
    ASSERT_EQ(transmission.WriteStream(storage), S_OK);
    CTransmission read;
    ASSERT_EQ(read.ReadStream(storage, 0x0107), S_OK);
    // The same expectations for the object whose curves were set and for the one read back, since
    // both have to arrive at the same torque form.
    for (const CTransmission* losses : {&transmission, &read}) {
        SCOPED_TRACE(losses == &read ? "read" : "set");
        const CPowerCurve& torque = losses->GetOutputLossTorqueCurves()[3];
        ASSERT_EQ(torque.m_Count, 3);
        EXPECT_EQ(torque.m_X[0], 0.0);
        EXPECT_DOUBLE_EQ(torque.m_Y[0], 5.0 * 5252.0 / 1000.0);
        EXPECT_DOUBLE_EQ(torque.m_Y[2], 12.0 * 5252.0 / 2000.0);
        EXPECT_EQ(losses->GetOutputLossTorqueCurves()[4].m_Y[0], 0.0) << "no torque to take: none";
    }
}

TEST(Converter, AutomaticThatCannotBeLoadedKeepsNothingOfTheOneBefore)
{
    // Each case leaves out or distorts one part of the tables. The result is -5 when the torque
    // converter is not found and -4 for the other failures; message is null where the result code
    // is the sole report.
    struct Case {
        const char* what;
        AutomaticData data;
        int result;
        const char* message;
    };
    const Case cases[] = {
        {"no transmission number",
         {.transmissionNumber = 0},
         -4,
         "Automatic transmission does not have number"},
        {"no converter losses", {.converterLoss = false}, -4, nullptr},
        {"an unknown gear type", {.forwardGearTypes = {1, 1, 3, 6, 3, 3}}, -4, nullptr},
        {"a gear row missing", {.forwardGearTypes = {1, 1, 3, 3, 3}}, -4, nullptr},
        {"a gear row too many", {.forwardGearTypes = {1, 1, 3, 3, 3, 3, 3}}, -4, nullptr},
        {"no torque converter", {.converter = false}, -5, nullptr},
    };
    TransmissionTables good;
    for (const Case& c : cases) {
        CScopedRecordingSink sink;
        // Starting from a complete load is what gives the test its meaning: on a fresh
        // transmission the checks for empty data would pass even if a failed load cleared nothing.
        CTransmission transmission = LoadedTransmission(good, MakeAutomaticRecord());
        // Puts matched r/min into the converter table, so that the check on the engine r/min has
        // something to see cleared.
        SetMatchedConverter(transmission);
        ASSERT_GT(transmission.GetOutputLossPowerCurves()[0].m_Count, 0);
        TransmissionTables bad(c.data);
        // The second load goes into the same object. A failure part-way through must not leave a
        // mix of the old automatic and the new one.
        EXPECT_EQ(transmission.LoadFromDataFiles(bad.Tables()), c.result) << c.what;
        ExpectNoAutomaticData(transmission, c.what);
        EXPECT_EQ(transmission.GetInputLoss(1500.0, false), 0.0) << c.what;
        if (c.message) {
            ASSERT_EQ(sink.Messages().size(), 1u) << c.what;
            EXPECT_EQ(sink.Messages()[0].text, c.message);
        } else {
            EXPECT_TRUE(sink.Messages().empty()) << c.what;
        }
    }
}

TEST(Converter, MatchToTheEngine)
{
    CScopedRecordingSink sink;
    TransmissionTables tables;
    CTransmission transmission = LoadedTransmission(tables, MakeAutomaticRecord());
    // An input ratio other than 1 shows on which side of it the converter sits: the engine r/min
    // is divided by 1.25 before the speed ratio is applied.
    transmission.SetInputRatio(1.25);
    ScriptedContext context;
    ASSERT_TRUE(transmission.MatchConverter(context));
    // This is a reference into the transmission, so after the second match below it shows the new
    // values. The old ones have to be read from a copy.
    const CTorqueConverter& converter = transmission.GetConverter();
    for (std::size_t i = 0; i < CONVERTER_TABLE_POINTS; ++i) {
        // The scripted engine answers a K-factor with ten times its value. At point 13 that is 10
        // * 149 = 1490 r/min, and the turbine turns at 1490 / 1.25 * 0.62 = 739.04 r/min.
        EXPECT_DOUBLE_EQ(converter.m_EngineRpm[i], 10.0 * converter.m_PumpK[i]) << i;
        EXPECT_DOUBLE_EQ(converter.m_TurbineRpm[i],
                         converter.m_EngineRpm[i] / 1.25 * converter.m_SpeedRatio[i])
            << i;
    }
    double speedRatio, torqueRatio, pumpK, turbineK, engineRpm, turbineRpm;
    transmission.GetConverterPoint(13, speedRatio, torqueRatio, pumpK, turbineK, engineRpm, turbineRpm);
    EXPECT_EQ(speedRatio, 0.62);
    EXPECT_EQ(pumpK, converter.m_PumpK[13]);
    EXPECT_EQ(engineRpm, converter.m_EngineRpm[13]);
    EXPECT_EQ(turbineRpm, converter.m_TurbineRpm[13]);

    // A pump K-factor the engine cannot reach: the points from there on stay.
    context.kFactorRpm = [](double k) { return k > 150.0 ? -1.0 : 20.0 * k; };
    // Taken before the failing match, to tell points that were matched anew at 20 times the
    // K-factor from those that kept their 10 times.
    const CTransmission before = transmission;
    EXPECT_FALSE(transmission.MatchConverter(context));
    const CTorqueConverter& was = before.GetConverter();
    const auto firstOut = static_cast<std::size_t>(
        std::find_if(was.m_PumpK.begin(), was.m_PumpK.end(), [](double k) { return k > 150.0; }) -
        was.m_PumpK.begin());
    // Without a K-factor above 150 in the table the match could not fail, and the loop below would
    // not test the points left alone.
    ASSERT_LT(firstOut, CONVERTER_TABLE_POINTS);
    for (std::size_t i = 0; i < CONVERTER_TABLE_POINTS; ++i)
        EXPECT_EQ(converter.m_EngineRpm[i], i < firstOut ? 20.0 * was.m_PumpK[i] : was.m_EngineRpm[i]) << i;
}

TEST(Converter, LookUpsOverTheTable)
{
    CTransmission transmission;
    transmission.SetAutomatic(true);
    SetMatchedConverter(transmission);
    // Turbine K 50 + 10 i, speed ratio 0.05 i, torque ratio 2 - 0.1 i, pump K 120 + i,
    // engine 1200 + 40 i, turbine (1200 + 40 i) 0.05 i.
    EXPECT_NEAR(transmission.GetSpeedRatioAtTurbineK(105.0), 0.275, 1e-12);
    EXPECT_NEAR(transmission.GetTorqueRatioAtTurbineK(105.0), 1.45, 1e-12);
    EXPECT_NEAR(transmission.GetPumpKAtTurbineK(105.0), 125.5, 1e-12);
    EXPECT_NEAR(transmission.GetTorqueRatioAtSpeedRatio(0.525), 0.95, 1e-12);
    EXPECT_EQ(transmission.GetPumpKAtTurbineK(10.0), 120.0) << "below the first: the first";
    // Beyond the last point the K-factor look-ups hold the last value...
    EXPECT_EQ(transmission.GetSpeedRatioAtTurbineK(300.0), 0.95);
    EXPECT_EQ(transmission.GetTorqueRatioAtTurbineK(300.0), transmission.GetConverter().m_TorqueRatio[19]);
    EXPECT_EQ(transmission.GetPumpKAtTurbineK(300.0), 139.0);
    EXPECT_EQ(transmission.GetTorqueRatioAtSpeedRatio(1.2), transmission.GetConverter().m_TorqueRatio[19]);
    // ... and the r/min look-ups go on along the last segment.
    const double t18 = transmission.GetConverter().m_TurbineRpm[18];
    const double t19 = transmission.GetConverter().m_TurbineRpm[19];
    // One more step of the same length as the last one: 1728 and 1862 r/min at points 18 and 19
    // give 1996. The other columns then continue to where i = 20 would be: engine 2000 r/min,
    // speed ratio 1.0, torque ratio 0.
    const double beyond = t19 + (t19 - t18);
    EXPECT_NEAR(transmission.GetEngineRpmAtTurbineRpm(beyond), 1200.0 + 40.0 * 20.0, 1e-9);
    EXPECT_NEAR(transmission.GetTurbineRpmAtEngineRpm(2000.0), beyond, 1e-9);
    EXPECT_NEAR(transmission.GetSpeedRatioAtTurbineRpm(beyond), 1.0, 1e-12);
    EXPECT_NEAR(transmission.GetTorqueRatioAtTurbineRpm(beyond), 0.0, 1e-12);

    // Point 10 has speed ratio 0.5 and torque ratio 1.0. Their product is the efficiency of 0.5;
    // lockup or a manual transmission bypasses the table and gives 1.
    const double t10 = transmission.GetConverter().m_TurbineRpm[10];
    EXPECT_DOUBLE_EQ(transmission.GetConverterEfficiency(t10, false), 0.5 * 1.0);
    EXPECT_EQ(transmission.GetConverterEfficiency(t10, true), 1.0) << "locked up";
    transmission.SetAutomatic(false);
    EXPECT_EQ(transmission.GetConverterEfficiency(t10, false), 1.0) << "a manual has no converter";
}

TEST(Converter, EngineSideOfATurbineDemand)
{
    ScriptedContext context;
    CTransmission transmission = MatchedAutomatic(5.0, 1.2);
    // TurbineToEngine takes a step index, so the steps must exist first. The two checks that
    // follow pin down step 0 as converter and step 1 as lockup, on which the cases rely.
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    ASSERT_EQ(transmission.GetGearFlags(Direction::Forward, 0), GEAR_CONVERTER);
    ASSERT_EQ(transmission.GetGearFlags(Direction::Forward, 1), GEAR_LOCKUP);

    struct Case {
        const char* what;
        std::uint8_t step;
        double turbineRpm, turbineTorque, minRpm;
        bool computeRpm;
        double engineRpm, engineTorque;
    };
    // Point 1 of the table has torque ratio 1.9, so a turbine torque of 100 lb-ft asks about 52.6
    // lb-ft of the engine. With pump K-factor 121 this makes about 878 r/min, where dividing 600
    // by the speed ratio 0.05 would give 12000.
    const double lowTorque = 100.0 / 1.9;
    const Case cases[] = {
        // Turbine K 1500 / sqrt(100) = 150: speed ratio 0.5, torque ratio 1.0.
        {"through the converter", 0, 1500.0, 100.0, 0.0, true, 3000.0, 100.0},
        {"raised to the minimum", 0, 1500.0, 100.0, 3200.0, true, 3200.0, 100.0},
        // Turbine K 60: speed ratio 0.05, from the pump K-factor 121.
        {"near stall", 0, 600.0, 100.0, 0.0, true, std::sqrt(lowTorque) * 121.0, lowTorque},
        {"r/min left to the caller", 0, 1500.0, 100.0, 900.0, false, 1234.0, 100.0},
        {"locked up", 1, 1500.0, 100.0, 0.0, true, 1500.0, 100.0},
        {"locked up, below the minimum", 1, 500.0, 100.0, 700.0, true, 700.0, 100.0},
        {"below 10 lb-ft", 0, 1500.0, 9.5, 0.0, true, 1500.0, 9.5},
        {"turbine turning back", 0, -50.0, 100.0, 0.0, true, 0.0, 100.0},
    };
    for (const Case& c : cases) {
        // The start values tell what was written: 1234 has to survive when the r/min is left to
        // the caller, while -1 is no expected torque and so must be replaced in all cases.
        double engineRpm = 1234.0;
        double engineTorque = -1.0;
        transmission.TurbineToEngine(c.turbineRpm, c.turbineTorque, engineRpm, engineTorque, c.minRpm,
                                     Direction::Forward, c.step, c.computeRpm);
        EXPECT_NEAR(engineRpm, c.engineRpm, 1e-9) << c.what;
        EXPECT_NEAR(engineTorque, c.engineTorque, 1e-9) << c.what;
    }
}

TEST(Converter, LockupShiftRpm)
{
    // The shift is given as a turbine r/min because the table ties it to the engine's; the test
    // converts it with the same look-up before comparing.
    struct Case {
        const char* what;
        double peakTorqueRpm;
        double firstLossRpm;       // 0: no converter input losses
        double torqueRatioAbove;   // added to every torque ratio
        double expectedTurbineRpm; // where the shift falls, as a turbine r/min
    };
    // The table couples (torque ratio 1) at point 10: turbine 800 r/min, engine 1600.
    const Case cases[] = {
        {"where converter and lockup power meet", 500.0, 0.0, 0.0, 800.0},
        {"the same from the input losses' first point", 500.0, 600.0, 0.0, 800.0},
        {"never below peak torque", 1000.0, 0.0, 0.0, 1000.0},
        {"no crossing: peak torque", 700.0, 0.0, 1.5, 700.0},
        {"bracket above the crossing: peak torque", 650.0, 900.0, 0.0, 650.0},
    };
    for (const Case& c : cases) {
        ScriptedContext context;
        context.peakTorqueRpm = c.peakTorqueRpm;
        CTransmission transmission;
        transmission.SetAutomatic(true);
        SetMatchedConverter(transmission);
        // This comes after the matched table is set and adds to its ratios. With 1.5 added the
        // smallest ratio is 0.1 + 1.5 = 1.6, so no point of the table couples at 1 and the search
        // finds no crossing.
        EditConverter(transmission, [&](CTorqueConverter& converter) {
            for (double& ratio : converter.m_TorqueRatio)
                ratio += c.torqueRatioAbove;
        });
        // With the first loss point at 600 r/min the crossing at 800 is still inside the search
        // range. At 900 it lies below the range, and the result falls back to the peak torque
        // r/min.
        if (c.firstLossRpm > 0.0) {
            EditConvInLoss(transmission, [&](CPowerCurve& loss) {
                loss.SetCapacity(2);
                loss.m_X = {c.firstLossRpm, 2000.0};
            });
        }
        const double shift = transmission.CalcLockupShiftRpm(context);
        EXPECT_NEAR(shift, transmission.GetEngineRpmAtTurbineRpm(c.expectedTurbineRpm), 0.5) << c.what;
        // The context notes the lockup state of the requests made to it. Both states have to
        // appear, since the shift is found by comparing the engine's power through the converter
        // with that in lockup, and the fallback cases are no exception.
        const auto& flags = context.lockupFlags;
        EXPECT_NE(std::find(flags.begin(), flags.end(), 1), flags.end()) << c.what;
        EXPECT_NE(std::find(flags.begin(), flags.end(), 0), flags.end()) << c.what;
    }
}

TEST(Converter, InputAndOutputLosses)
{
    CScopedRecordingSink sink;
    TransmissionTables tables;
    CTransmission transmission = LoadedTransmission(tables, MakeAutomaticRecord());
    ScriptedContext context;
    SetMatchedConverter(transmission);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    // With input ratio 2 an engine r/min of 2000 is 1000 at the input shaft, and the loss is
    // looked up at the shaft r/min. Looking it up at 2000 would pick a different point.
    transmission.SetInputRatio(2.0);

    // At an input-shaft r/min on a loss point, the loss of that point.
    EXPECT_DOUBLE_EQ(transmission.GetInputLoss(2.0 * 1000.0, false), transmission.GetConvInLoss().m_Y[2]);
    EXPECT_DOUBLE_EQ(transmission.GetInputLoss(2.0 * 1000.0, true), transmission.GetLockInLoss().m_Y[2]);

    const std::uint8_t reverse = 0;
    EXPECT_DOUBLE_EQ(transmission.GetOutputLossPower(1500.0, Direction::Reverse, reverse),
                     transmission.GetOutputLossPowerCurves()[6].m_Y[2])
        << "the reverse gear's curve follows the six forward gears'";
    EXPECT_DOUBLE_EQ(transmission.GetOutputLossTorque(1500.0, Direction::Forward, 0),
                     transmission.GetOutputLossTorqueCurves()[0].m_Y[2]);

    // Empties the converter curve and leaves the lockup curve filled, so that the zero loss asked
    // for in lockup further down can come from the manual setting alone.
    EditConvInLoss(transmission, [](CPowerCurve& loss) { loss.Clear(); });
    EXPECT_EQ(transmission.GetInputLoss(2000.0, false), 0.0) << "no curve, no loss";
    transmission.SetAutomatic(false);
    EXPECT_EQ(transmission.GetInputLoss(2000.0, true), 0.0) << "a manual has no converter losses";
    EXPECT_EQ(transmission.GetOutputLossPower(1500.0, Direction::Forward, 0), 0.0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
