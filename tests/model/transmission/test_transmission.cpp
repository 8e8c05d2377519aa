// The transmission component: defaults and texts, loading from the tables, the
// data editor's side, the removed-gear choice and copies.
#include "model/transmission/transmission_test_support.h"

#include "foundation/message_sink.h"
#include "model/vehicle_constants.h"

namespace {
namespace TORVANE_UNITY_ID {

TEST(Transmission, NewTransmissionDefaultsAndTexts)
{
    const CTransmission transmission;
    EXPECT_EQ(transmission.GetShiftScheduleName(), "Progressive");
    EXPECT_EQ(transmission.FormatProgressiveLowRpm(), "1650 r/min");
    EXPECT_EQ(transmission.FormatProgressiveMidRpm(), "1650 r/min");
    EXPECT_EQ(transmission.FormatProgressiveHighRpm(), "1650 r/min");
    EXPECT_EQ(transmission.GetECoastText(), "N/A");
    EXPECT_EQ(transmission.FormatAuxRatios(), "");
    EXPECT_EQ(transmission.GetForwardGearCount(), 12);
    EXPECT_EQ(transmission.GetReverseGearCount(), 2);
    for (std::uint8_t g = 0; g < 12; ++g)
        EXPECT_EQ(transmission.GetGearDataRatio(Direction::Forward, g), 0.0);
    EXPECT_EQ(transmission.GetGearDataRatio(Direction::Reverse, 1), 0.0);
    EXPECT_EQ(transmission.GetStepCount(Direction::Forward), 0);
    EXPECT_EQ(transmission.GetStepCount(Direction::Reverse), 0);
    EXPECT_FALSE(transmission.IsAutomatedFamily());
    EXPECT_EQ(transmission.GetElectronicThreshold(), 500.0);
    EXPECT_EQ(transmission.GetAuxEfficiency(), GetVehicleConstantsOrBuiltIn().m_AuxBoxEfficiency);
    EXPECT_EQ(transmission.GetProgressiveSpeed()[2], 45.0);
}

TEST(Transmission, ScheduleNamesAndProgressiveTextsByKind)
{
    struct Case {
        int kind;
        const char* name;
        bool progressiveTexts;
    };
    const Case cases[] = {
        {0, "Standard", false},  {1, "Progressive", true}, {2, "User-Entered", false},
        {3, "VX9 Sched", false}, {4, "", false},           {255, "", false},
    };
    for (const Case& c : cases) {
        CTransmission transmission;
        transmission.SetShiftSchedule(static_cast<std::uint8_t>(c.kind));
        transmission.SetProgressiveRpm({1500, 1600, 1900});
        EXPECT_EQ(transmission.GetShiftScheduleName(), c.name) << c.kind;
        EXPECT_EQ(transmission.FormatProgressiveLowRpm(), c.progressiveTexts ? "1500 r/min" : "") << c.kind;
        EXPECT_EQ(transmission.FormatProgressiveHighRpm(), c.progressiveTexts ? "1900 r/min" : "") << c.kind;
    }
}

TEST(Transmission, ECoastAndAuxiliaryRatioTexts)
{
    CTransmission transmission;
    transmission.SetECoastOn(1);
    EXPECT_EQ(transmission.GetECoastText(), "N/A") << "without eCoast the switch does not show";
    transmission.SetECoast(1);
    EXPECT_EQ(transmission.GetECoastText(), "On");
    transmission.SetECoastOn(0);
    EXPECT_EQ(transmission.GetECoastText(), "Off");

    transmission.SetAuxRatios({1.0, 0.78, 1.27, 0.5});
    EXPECT_EQ(transmission.FormatAuxRatios(), "") << "four ratios stored, none in use";
    transmission.SetAuxRatioCount(2);
    EXPECT_EQ(transmission.FormatAuxRatios(), "1.00/0.78");
    transmission.SetAuxRatioCount(4);
    EXPECT_EQ(transmission.FormatAuxRatios(), "1.00/0.78/1.27/0.50");
}

TEST(Transmission, AutomatedFamilyByModelText)
{
    EXPECT_TRUE(IsVX9Model("VX9"));
    EXPECT_TRUE(IsVX9Model("AT-VX9 2400"));
    EXPECT_FALSE(IsVX9Model("at-vx9 2400"));
    EXPECT_FALSE(IsVX9Model("VX 9"));
    CTransmission transmission;
    transmission.SetModel("AT-VX9 2400");
    EXPECT_TRUE(transmission.IsAutomatedFamily());
    EXPECT_FALSE(transmission.IsAutomatic()) << "the family has no converter";
    EXPECT_EQ(transmission.GetLaunchStep(), 1);
    for (int step = 0; step < 12; ++step)
        EXPECT_EQ(transmission.SkipsOnUpshift(step), step == 2 || step == 4 || step == 6) << step;
    transmission.SetModel("AT 2400");
    EXPECT_FALSE(transmission.IsAutomatedFamily());
    EXPECT_EQ(transmission.GetLaunchStep(), 0);
    for (int step = 0; step < 12; ++step)
        EXPECT_FALSE(transmission.SkipsOnUpshift(step)) << step;
}

TEST(Transmission, DefaultEfficiencies)
{
    struct Case {
        const char* what;
        std::vector<double> ratios; // first gear first
        std::vector<double> efficiencies;
    };
    const Case cases[] = {
        {"ten gears ending direct",
         {12.0, 9.0, 7.0, 5.5, 4.3, 3.4, 2.6, 2.0, 1.4, 1.0},
         {0.94, 0.96, 0.96, 0.96, 0.96, 0.98, 0.98, 0.98, 0.98, 0.99}},
        {"two overdrives above direct",
         {5.8, 4.2, 3.0, 2.1, 1.4, 1.0, 0.84, 0.73},
         {0.96, 0.98, 0.98, 0.98, 0.98, 0.99, 0.98, 0.98}},
        {"no direct gear: the top gear starts the fall",
         {6.0, 5.0, 4.0, 3.0, 2.0, 1.5},
         {0.96, 0.96, 0.98, 0.98, 0.98, 0.98}},
    };
    for (const Case& c : cases) {
        CTransmission transmission;
        transmission.SetForwardGearCount(static_cast<std::uint8_t>(c.ratios.size()));
        transmission.SetReverseGearCount(2);
        for (std::size_t g = 0; g < c.ratios.size(); ++g)
            transmission.SetGearDataRatio(Direction::Forward, static_cast<std::uint8_t>(g), c.ratios[g]);
        transmission.SetDefaultEfficiencies();
        for (std::size_t g = 0; g < c.ratios.size(); ++g) {
            const auto gear = static_cast<std::uint8_t>(g);
            EXPECT_NEAR(transmission.GetGearDataEfficiency(Direction::Forward, gear), c.efficiencies[g],
                        1e-12)
                << c.what << " " << g;
            EXPECT_EQ(transmission.GetGearDataShiftTime(Direction::Forward, gear), 1.5) << c.what;
        }
        for (std::uint8_t r = 0; r < 2; ++r) {
            EXPECT_EQ(transmission.GetGearDataEfficiency(Direction::Reverse, r), 0.94) << c.what;
            EXPECT_EQ(transmission.GetGearDataShiftTime(Direction::Reverse, r), 1.5) << c.what;
        }
        EXPECT_EQ(transmission.GetGearDataEfficiency(Direction::Reverse, 2), 0.0)
            << "only the reverse gears in use";
    }
}

TEST(Transmission, LoadsAManualFromItsRecord)
{
    CScopedRecordingSink sink;
    TransmissionTables tables;
    CTransmission transmission;
    transmission.SetManufacturer("Kessler");
    transmission.SetForwardGearCount(10);
    transmission.SetModel("KS-10");
    transmission.SetInputRatio(1.3);
    SetMatchedConverter(transmission);
    const CTransmission before = transmission;

    ASSERT_EQ(transmission.LoadFromDataFiles(tables.Tables()), 0);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(transmission.GetReverseGearCount(), 2);
    EXPECT_EQ(transmission.GetTorqueLimit(), 1650);
    EXPECT_EQ(transmission.GetSales(), 1);
    EXPECT_EQ(transmission.GetElectronic(), 1);
    EXPECT_EQ(transmission.GetECoast(), 1);
    EXPECT_EQ(transmission.GetElectronicThreshold(), 320.0);
    EXPECT_EQ(transmission.GetT800Torque(), 910.0);
    EXPECT_FALSE(transmission.IsAutomatic());
    EXPECT_EQ(transmission.GetInputRatio(), 1.0);
    EXPECT_EQ(transmission.GetGearDataRatio(Direction::Forward, 0), 14.8);
    EXPECT_EQ(transmission.GetGearDataRatio(Direction::Forward, 9), 1.0);
    EXPECT_NEAR(transmission.GetGearDataShiftTime(Direction::Forward, 9), 1.9, 1e-12);
    EXPECT_EQ(transmission.GetGearDataRatio(Direction::Forward, 10), 0.0);
    EXPECT_EQ(transmission.GetGearDataRatio(Direction::Reverse, 1), 3.8);
    EXPECT_EQ(transmission.GetGearDataShiftTime(Direction::Reverse, 1), 0.0)
        << "reverse gears have no shift time";
    EXPECT_EQ(transmission.GetConverter().m_PumpK, before.GetConverter().m_PumpK)
        << "a manual leaves the converter data alone";
    EXPECT_EQ(transmission.GetConverter().m_EngineRpm, before.GetConverter().m_EngineRpm);
}

TEST(Transmission, RecordThatCannotBeHadChangesNothing)
{
    struct Case {
        const char* what;
        const char* manufacturer;
        const char* model;
        int forwardGears;
    };
    const Case cases[] = {
        {"model in another letter case", "Kessler", "ks-10", 10},
        {"maker in another letter case", "KESSLER", "KS-10", 10},
        {"another gear count", "Kessler", "KS-10", 12},
        {"no such model", "Kessler", "KS-18", 10},
    };
    for (const Case& c : cases) {
        CScopedRecordingSink sink;
        TransmissionTables tables;
        CTransmission transmission;
        transmission.SetManufacturer(c.manufacturer);
        transmission.SetForwardGearCount(static_cast<std::uint8_t>(c.forwardGears));
        transmission.SetModel(c.model);
        transmission.SetTorqueLimit(777);
        EXPECT_EQ(transmission.LoadFromDataFiles(tables.Tables()), -1) << c.what;
        ASSERT_EQ(sink.Messages().size(), 1u) << c.what;
        EXPECT_EQ(sink.Messages()[0].text, "Cannot retrieve transmission data.");
        EXPECT_EQ(transmission.GetTorqueLimit(), 777) << c.what;
    }
}

TEST(Transmission, RecordWithMoreGearsThanTheTablesHoldIsRefused)
{
    CScopedRecordingSink sink;
    TransmissionTables tables;
    CTransmissionData wide = MakeManualRecord();
    wide.m_Model = "KS-WIDE";
    wide.m_NReverseGears = 5;
    ASSERT_EQ(tables.transmissions.AddTransmission(wide, false), 0);
    CTransmission transmission = LoadedTransmission(tables, wide, -1);
    EXPECT_EQ(transmission.GetReverseGearCount(), 2) << "as it was";
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, "Cannot retrieve transmission data.");
}

TEST(Transmission, RecordRoundTripThroughTheDataEditor)
{
    CScopedRecordingSink sink;
    TransmissionTables tables;
    const CTransmission transmission = LoadedTransmission(tables, MakeManualRecord());
    CTransmissionData record;
    record.m_FRatio[15] = 9.0; // stale values above the gear counts are cleared
    record.m_RRatio[3] = 9.0;
    transmission.ToTransmissionData(record);

    const CTransmissionData expected = MakeManualRecord();
    EXPECT_EQ(record.m_Manufacturer, expected.m_Manufacturer);
    EXPECT_EQ(record.m_Model, expected.m_Model);
    EXPECT_EQ(record.m_NForwardGears, 10);
    EXPECT_EQ(record.m_NReverseGears, 2);
    EXPECT_EQ(record.m_TorqueLimit, 1650);
    EXPECT_TRUE(record.m_Sales);
    EXPECT_TRUE(record.m_Electronic);
    EXPECT_TRUE(record.m_eCoast);
    EXPECT_FALSE(record.m_Automatic);
    EXPECT_EQ(record.m_ElectronicThreshold, 320.0);
    EXPECT_EQ(record.m_T800Torque, 910.0);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(record.m_FRatio[i], expected.m_FRatio[i]) << i;
        EXPECT_EQ(record.m_FEfficiency[i], expected.m_FEfficiency[i]) << i;
        EXPECT_EQ(record.m_FShiftTime[i], expected.m_FShiftTime[i]) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(record.m_RRatio[i], expected.m_RRatio[i]) << i;
}

// The gear-removal dialog, scripted: answers OK with its mask or cancels.
class ScriptedChooser : public CRemovedGearsChooser {
public:
    bool ChooseRemovedGears(const CTransmission& transmission, RemovedGearMask& removed) override
    {
        ++calls;
        shownMask = removed;
        shownAuxRatios = transmission.GetAuxRatioCount();
        if (ok)
            removed = answer;
        return ok;
    }

    bool ok = true;
    RemovedGearMask answer{};
    RemovedGearMask shownMask{};
    int shownAuxRatios = -1;
    int calls = 0;
};

TEST(Transmission, RemovedGearsAreChosenOnlyWithAnAuxiliaryBox)
{
    CTransmission transmission;
    ScriptedChooser chooser;
    chooser.answer[2] = 0x02;
    transmission.EditRemovedGears(chooser);
    EXPECT_EQ(chooser.calls, 0);

    transmission.SetAuxRatioCount(2);
    EditRemovedGearMask(transmission, [](RemovedGearMask& removed) { removed[5] = 0x01; });
    chooser.ok = false;
    transmission.EditRemovedGears(chooser);
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.shownAuxRatios, 2);
    EXPECT_EQ(chooser.shownMask[5], 0x01) << "the dialog starts from the current mask";
    EXPECT_EQ(transmission.GetRemovedGears()[5], 0x01) << "Cancel keeps the mask";

    chooser.ok = true;
    transmission.EditRemovedGears(chooser);
    EXPECT_EQ(transmission.GetRemovedGears(), chooser.answer) << "OK replaces it whole";
}

TEST(Transmission, CopySharesNothingWithItsSource)
{
    CScopedRecordingSink sink;
    TransmissionTables tables;
    const CTransmission source = LoadedTransmission(tables, MakeAutomaticRecord());
    ScriptedContext context;
    CTransmission built = source;
    SetMatchedConverter(built);
    built.BuildShiftSchedule(context, ScheduleRebuild::Refresh);
    ASSERT_GT(built.GetStepCount(Direction::Forward), 0);

    CTransmission copy = built;
    EditOutputLoss(copy, 0, [&](CPowerCurve& l) { l.m_Y[0] = -1.0; });
    EditConvInLoss(copy, [](CPowerCurve& loss) { loss.m_X[0] = -1.0; });
    EditStep(copy, Direction::Forward, 0, [&](GEAR_ENTRY& s) { s.UpshiftRpm = -1.0; });
    EditGear(copy, Direction::Forward, 0, [&](TRANS_GEAR& g) { g.Ratio = -1.0; });
    EXPECT_NE(built.GetOutputLossPowerCurves()[0].m_Y[0], -1.0);
    EXPECT_NE(built.GetConvInLoss().m_X[0], -1.0);
    EXPECT_NE(built.GetUpshiftRpm(Direction::Forward, 0), -1.0);
    EXPECT_NE(built.GetGearDataRatio(Direction::Forward, 0), -1.0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
