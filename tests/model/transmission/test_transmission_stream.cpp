// The "Transmission" stream: its layout, every stored version, the counts a
// reader checks, and damaged streams.
#include "model/stream_bytes.h"
#include "model/transmission/transmission_test_support.h"

#include "foundation/message_sink.h"
#include "foundation/storage_helper.h"

namespace {
namespace TORVANE_UNITY_ID {

constexpr std::uint16_t kCurrentVersion = 0x0107;

// The stream's bytes field by field, built apart from the transmission's own
// writer. storedKind is the kind as the document holds it.
class Layout : public StreamLayout {
public:
    void Gear(const TRANS_GEAR& gear)
    {
        Double(gear.Ratio);
        Double(gear.Efficiency);
        Double(gear.ShiftTime);
        Byte(gear.Flags);
        Byte(0);
    }
    void Step(const GEAR_ENTRY& step)
    {
        Double(step.Ratio);
        Double(step.Efficiency);
        Double(step.ShiftTime);
        for (std::uint8_t b :
             {step.Flags, std::uint8_t{0}, step.GearIndex, step.AuxIndex, step.AxleIndex, std::uint8_t{0}})
            Byte(b);
        for (double v : {step.UpshiftRpm, step.DownshiftRpm, step.UpshiftSpeed, step.DownshiftSpeed})
            Double(v);
    }
    void Curve(const CPowerCurve& curve)
    {
        Byte(curve.m_Capacity);
        Byte(curve.m_Count);
        for (int i = 0; i < curve.m_Count; ++i)
            Double(curve.m_Y[i]);
        for (int i = 0; i < curve.m_Count; ++i)
            Double(curve.m_X[i]);
    }

    // Up to and including the removed-gear mask.
    static Layout ThroughRemovedGears(const CTransmission& t, std::uint8_t storedKind)
    {
        Layout out;
        out.Text(t.GetManufacturer());
        out.Text(t.GetModel());
        out.Text(t.GetConverterModel());
        out.Byte(t.GetForwardGearCount());
        out.Double(t.GetConverter().m_SpeedRatio70);
        out.Double(t.GetConverter().m_SpeedRatio80);
        out.Short(t.GetTransmissionNumber());
        out.Short(t.GetConverterNumber());
        out.Short(t.GetTorqueLimit());
        out.Byte(storedKind);
        out.Byte(t.IsAutomatic() ? 1 : 0);
        out.Byte(t.GetReverseGearCount());
        out.Byte(t.GetAuxRatioCount());
        out.Byte(static_cast<std::uint8_t>(t.GetForwardSteps().size()));
        out.Byte(static_cast<std::uint8_t>(t.GetReverseSteps().size()));
        out.Double(t.GetAuxEfficiency());
        out.Double(t.GetInputRatio());
        out.Double(t.GetInputEfficiency());
        out.Byte(t.GetInputLossCode());
        out.Byte(t.GetOutputLossCode());
        for (std::uint16_t rpm : t.GetProgressiveRpm())
            out.Short(rpm);
        for (double speed : t.GetProgressiveSpeed())
            out.Double(speed);
        for (double ratio : t.GetAuxRatios())
            out.Double(ratio);
        for (int g = 0; g < t.GetForwardGearCount(); ++g)
            out.Gear(t.GetForwardGears()[g]);
        for (int g = 0; g < t.GetReverseGearCount(); ++g)
            out.Gear(t.GetReverseGears()[g]);
        for (const GEAR_ENTRY& step : t.GetForwardSteps())
            out.Step(step);
        for (const GEAR_ENTRY& step : t.GetReverseSteps())
            out.Step(step);
        out.Curve(t.GetConvInLoss());
        out.Curve(t.GetLockInLoss());
        for (int j = 0; j < t.GetForwardGearCount() + t.GetReverseGearCount(); ++j)
            out.Curve(t.GetOutputLossPowerCurves()[j]);
        const CTorqueConverter& c = t.GetConverter();
        for (const auto* column : {&c.m_SpeedRatio, &c.m_TorqueRatio, &c.m_PumpK, &c.m_TurbineK})
            for (double v : *column)
                out.Double(v);
        for (std::uint8_t b : t.GetRemovedGears())
            out.Byte(b);
        return out;
    }

    static Bytes Of(const CTransmission& t, std::uint16_t version = kCurrentVersion)
    {
        std::uint8_t stored = t.GetShiftSchedule();
        if (version < 0x0104 && stored > 0)
            ++stored;
        Layout out = ThroughRemovedGears(t, stored);
        if (version > 0x0100) {
            out.Byte(t.GetElectronic());
            out.Double(t.GetElectronicThreshold());
        }
        out.Byte(t.GetECoast());
        out.Byte(t.GetECoastOn());
        return out.m_Bytes;
    }
};

Bytes WrittenBytes(const CTransmission& transmission, HRESULT* result = nullptr)
{
    CStorageHelper storage(CStorageElement::NewStorage());
    const HRESULT hr = transmission.WriteStream(storage);
    if (result)
        *result = hr;
    return NamedStreamBytes(storage, "Transmission");
}

HRESULT ReadBytes(CTransmission& transmission, const Bytes& bytes, std::uint16_t version = kCurrentVersion)
{
    StreamWithBytes file(bytes, "Transmission");
    return transmission.ReadStream(file.root, version);
}

// A loaded and matched automatic with its steps built, an auxiliary box, a
// mask, and values in every stored item that differ from a new transmission's.
CTransmission RichTransmission()
{
    CScopedRecordingSink sink;
    TransmissionTables tables;
    CTransmission transmission = LoadedTransmission(tables, MakeAutomaticRecord());
    ScriptedContext context;
    EXPECT_TRUE(transmission.MatchConverter(context));
    transmission.SetConverterModel("TC418");
    transmission.SetAuxRatioCount(2);
    transmission.SetAuxRatios({1.0, 0.78, 1.1, 1.2});
    transmission.SetAuxEfficiency(0.955);
    EditRemovedGearMask(transmission, [](RemovedGearMask& removed) { removed[3] = 0x02; });
    transmission.SetProgressiveRpm({1500, 1600, 1700});
    transmission.SetProgressiveSpeed({17.0, 41.0, 52.0});
    transmission.SetElectronic(1);
    transmission.SetElectronicThreshold(275.0);
    transmission.SetECoast(1);
    transmission.SetECoastOn(1);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::ComponentsChanged);
    EXPECT_GT(transmission.GetStepCount(Direction::Forward), 0);
    return transmission;
}

TEST(TransmissionStream, WritesTheLayoutOfTheCurrentVersion)
{
    const CTransmission transmission = RichTransmission();
    HRESULT hr = E_FAIL;
    EXPECT_EQ(WrittenBytes(transmission, &hr), Layout::Of(transmission));
    EXPECT_EQ(hr, S_OK);

    const CTransmission plain;
    // 3 empty texts, 12 forward and 2 reverse gears, no steps, 16 empty
    // curves, the fixed items.
    const std::size_t fixed =
        1 + 8 + 8 + 2 + 2 + 2 + 6 + 8 + 8 + 8 + 2 + 6 + 24 + 32 + 4 * 160 + 18 + 1 + 8 + 2;
    EXPECT_EQ(WrittenBytes(plain).size(), 3 * 3 + 14 * 26 + 16 * 2 + fixed);
}

TEST(TransmissionStream, RoundTripOfEveryStoredVersion)
{
    struct Case {
        std::uint16_t version;
        std::uint8_t kind; // as the transmission has it
        bool electronic;
    };
    const Case cases[] = {
        {0x0107, SHIFT_USER, true},
        {0x0104, SHIFT_USER, true}, // kinds as they are from 1.4 on
        {0x0103, SHIFT_USER, true}, // stored one higher before
        {0x0103, SHIFT_STANDARD, true},
        {0x0100, SHIFT_VX9, false}, // no electronic items: eCoast follows the mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version >> 8) + "." + std::to_string(c.version & 0xFF));
        CTransmission stored = RichTransmission();
        stored.SetShiftSchedule(c.kind);
        stored.SetModel("AT6-VX9 4000");

        CTransmission read;
        read.SetSales(0);
        read.SetT800Torque(12.5);
        EditConverter(read, [&](CTorqueConverter& k) { k.m_EngineRpm.fill(999.0); });
        read.SetElectronicThreshold(444.0);
        ASSERT_EQ(ReadBytes(read, Layout::Of(stored, c.version), c.version), S_OK);

        EXPECT_EQ(read.GetShiftSchedule(), c.kind);
        EXPECT_TRUE(read.IsAutomatedFamily()) << "from the model text read";
        EXPECT_EQ(read.GetSales(), 0) << "not stored";
        EXPECT_EQ(read.GetT800Torque(), 12.5) << "not stored";
        EXPECT_EQ(read.GetConverter().m_EngineRpm[3], 999.0)
            << "the match is made again by the configuration";
        EXPECT_EQ(read.GetElectronicThreshold(), c.electronic ? 275.0 : 444.0);
        EXPECT_EQ(read.GetECoastOn(), 1);
        EXPECT_EQ(read.GetRemovedGears()[3], 0x02);
        ASSERT_EQ(read.GetStepCount(Direction::Forward), stored.GetStepCount(Direction::Forward));
        EXPECT_EQ(read.GetGearLabel(Direction::Forward, 0, 1), stored.GetGearLabel(Direction::Forward, 0, 1));
        for (std::size_t j = 0; j < OUTPUT_LOSS_CURVES; ++j)
            EXPECT_EQ(read.GetOutputLossTorqueCurves()[j].m_Y, stored.GetOutputLossTorqueCurves()[j].m_Y)
                << "rebuilt " << j;
        if (c.electronic) {
            EXPECT_EQ(WrittenBytes(read), WrittenBytes(stored));
        }
    }
}

TEST(TransmissionStream, OlderDocumentsEndBeforeTheElectronicAndECoastItems)
{
    const CTransmission stored = RichTransmission();
    const Bytes throughRemovedGears = Layout::ThroughRemovedGears(stored, stored.GetShiftSchedule()).m_Bytes;
    Bytes withElectronic = throughRemovedGears;
    withElectronic.push_back(1);
    Layout threshold;
    threshold.Double(275.0);
    withElectronic.insert(withElectronic.end(), threshold.m_Bytes.begin(), threshold.m_Bytes.end());
    Bytes withECoastOnly = withElectronic;
    withECoastOnly.push_back(1);

    struct Case {
        const char* what;
        Bytes bytes;
        HRESULT result;
        double threshold;
        int eCoast;
    };
    const Case cases[] = {
        {"ends after the mask", throughRemovedGears, S_OK, 500.0, 0},
        {"ends after the electronic items", withElectronic, S_OK, 275.0, 0},
        {"ends inside the threshold", Bytes(withElectronic.begin(), withElectronic.end() - 3),
         STG_E_READFAULT, 500.0, 0},
        // No writer ended a stream between the two items of a pair.
        {"ends before the threshold", Bytes(withElectronic.begin(), withElectronic.end() - 8),
         STG_E_DOCFILECORRUPT, 500.0, 0},
        {"ends between the eCoast flags", withECoastOnly, STG_E_DOCFILECORRUPT, 500.0, 0},
    };
    for (const Case& c : cases) {
        CTransmission read;
        EXPECT_EQ(ReadBytes(read, c.bytes), c.result) << c.what;
        EXPECT_EQ(read.GetElectronicThreshold(), c.threshold) << c.what;
        EXPECT_EQ(read.GetECoast(), c.eCoast) << c.what;
        EXPECT_EQ(read.GetForwardGearCount(), c.result == S_OK ? 6 : 12) << c.what;
    }
}

TEST(TransmissionStream, MissingStreamDamagedStreamAndUnwritableStorage)
{
    const CTransmission original = RichTransmission();
    CTransmission transmission = original;
    CStorageHelper empty(CStorageElement::NewStorage());
    EXPECT_EQ(transmission.ReadStream(empty, kCurrentVersion), S_OK);
    EXPECT_EQ(WrittenBytes(transmission), WrittenBytes(original));

    auto damaged = CStorageElement::NewStream();
    damaged->m_Damaged = true;
    auto root = CStorageElement::NewStorage();
    root->m_Children.emplace_back("Transmission", damaged);
    CStorageHelper storage(root);
    EXPECT_EQ(transmission.ReadStream(storage, kCurrentVersion), STG_E_READFAULT);

    CStorageHelper readOnly;
    readOnly.SetInterface(CStorageElement::NewStorage(), false);
    EXPECT_EQ(original.WriteStream(readOnly), E_FAIL);
}

TEST(TransmissionStream, CountsAndIndexesBeyondTheirTablesFailAndLeaveTheTransmission)
{
    const CTransmission original = RichTransmission();
    const Bytes originalBytes = WrittenBytes(original);
    const std::size_t texts = 2 + 6 + 2 + 9 + 2 + 6; // "Arden", "AT6 4000", "TC418"
    const std::size_t forwardGears = texts;
    const std::size_t reverseGears = forwardGears + 1 + 16 + 6 + 1 + 1;
    const std::size_t auxRatios = reverseGears + 1;
    const std::size_t firstStep = auxRatios + 3 + 24 + 2 + 6 + 24 + 32 + 26 * (6 + 1);
    const std::size_t convInLoss =
        firstStep + 62 * (original.GetForwardSteps().size() + original.GetReverseSteps().size());
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"19 forward gears", forwardGears, 19},
        {"5 reverse gears", reverseGears, 5},
        {"5 auxiliary ratios", auxRatios, 5},
        {"a step of gear 7 of 6", firstStep + 26, 6},
        {"a step of auxiliary ratio 5", firstStep + 27, 4},
        {"a step of axle speed 3", firstStep + 28, 2},
        {"an input-loss curve of 9 points in 8", convInLoss + 1, 9},
    };
    ASSERT_EQ(originalBytes[forwardGears], 6);
    ASSERT_EQ(originalBytes[reverseGears], 1);
    ASSERT_EQ(originalBytes[auxRatios], 2);
    ASSERT_EQ(originalBytes[convInLoss], 8);
    for (const Case& c : cases) {
        Bytes bytes = originalBytes;
        bytes[c.offset] = c.value;
        CTransmission transmission = original;
        EXPECT_EQ(ReadBytes(transmission, bytes), STG_E_DOCFILECORRUPT) << c.what;
        EXPECT_EQ(WrittenBytes(transmission), originalBytes) << c.what;
    }
}

TEST(TransmissionStream, AnyAutomaticByteButZeroReadsAsAnAutomatic)
{
    // Every question of the kind must give one answer: a byte of 2 was an
    // automatic to the gear steps but not to the converter match.
    const CTransmission original = RichTransmission();
    const Bytes originalBytes = WrittenBytes(original);
    const std::size_t automaticByte = 2 + 6 + 2 + 9 + 2 + 6 + 1 + 16 + 6 + 1;
    ASSERT_EQ(originalBytes[automaticByte], 1);
    for (const std::uint8_t stored : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{255}}) {
        Bytes bytes = originalBytes;
        bytes[automaticByte] = stored;
        CTransmission read;
        ASSERT_EQ(ReadBytes(read, bytes), S_OK) << int{stored};
        EXPECT_EQ(read.IsAutomatic(), stored != 0) << int{stored};
        EXPECT_EQ(WrittenBytes(read)[automaticByte], stored != 0 ? 1 : 0) << "written again as a flag";
    }
}

TEST(TransmissionStream, CutStreamsFailAndLeaveTheTransmission)
{
    const CTransmission original = RichTransmission();
    const Bytes valid = WrittenBytes(original);
    const std::size_t afterMask =
        Layout::ThroughRemovedGears(original, original.GetShiftSchedule()).m_Bytes.size();
    for (std::size_t length = 0; length < valid.size(); length += (length < 64 ? 1 : 53)) {
        // Older documents end at the mask or at an item after it.
        if (length == afterMask || length == afterMask + 9 || length == afterMask + 10)
            continue;
        CTransmission transmission = original;
        const Bytes cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(ReadBytes(transmission, cut), STG_E_READFAULT) << length;
        EXPECT_EQ(WrittenBytes(transmission), valid) << length;
    }
}

// Everything a configuration asks of a transmission, over all its steps.
void ExerciseEverything(CTransmission transmission)
{
    ScriptedContext context;
    context.axles.SetSpeedCount(transmission.GetForwardGearCount() % 2 ? 2 : 1);
    transmission.BuildShiftSchedule(context, ScheduleRebuild::Refresh);
    // Matched or not, every query after it must stay within the tables.
    static_cast<void>(transmission.MatchConverter(context));
    transmission.CalcLockupShiftRpm(context);
    for (const Direction direction : {Direction::Forward, Direction::Reverse}) {
        for (std::uint8_t i = 0; i < transmission.GetStepCount(direction); ++i) {
            transmission.GetGearLabel(direction, i, 2);
            transmission.GetTransRatio(direction, i);
            transmission.GetTransEfficiency(direction, i);
            transmission.GetEngineRpmAtSpeed(context.axles, 30.0, direction, i, 500.0);
            transmission.GetSpeedAtEngineRpm(context.axles, 1500.0, direction, i, 500.0);
            transmission.GetOutputLossPower(1500.0, direction, i);
            transmission.GetOutputLossTorque(1500.0, direction, i);
            double rpm = 0.0;
            double torque = 0.0;
            transmission.TurbineToEngine(900.0, 400.0, rpm, torque, 600.0, direction, i, true);
        }
    }
    transmission.GetInputLoss(1500.0, false);
    transmission.GetInputLoss(1500.0, true);
    transmission.GetConverterEfficiency(800.0, false);
    transmission.GetShiftScheduleName();
    transmission.FormatAuxRatios();
    transmission.SetDefaultEfficiencies();
    WrittenBytes(transmission);
}

// Random damage to a valid stream: every variant either reads whole or fails
// and leaves the transmission as it was, and whatever was read can be used
// (the suites run under the sanitizers). The seed is fixed so a failure can be
// replayed.
TEST(TransmissionStream, RandomlyDamagedStreamsFailCleanly)
{
    const CTransmission original = RichTransmission();
    const Bytes valid = WrittenBytes(original);
    CScopedRecordingSink sink;
    std::mt19937 random(20250311);
    int failed = 0;
    constexpr int kVariants = 3000;
    const std::uint16_t versions[] = {kCurrentVersion, kCurrentVersion, 0x0103, 0x0100};
    for (int variant = 0; variant < kVariants; ++variant) {
        const Bytes bytes = DamagedStream(valid, random);
        CTransmission transmission = original;
        const HRESULT hr = ReadBytes(transmission, bytes, versions[variant % 4]);
        if (Failed(hr)) {
            ++failed;
            EXPECT_EQ(WrittenBytes(transmission), valid) << "variant " << variant;
            continue;
        }
        ExerciseEverything(transmission);
        sink.Sink().Clear();
    }
    EXPECT_GT(failed, kVariants / 10);
}

} // namespace TORVANE_UNITY_ID
} // namespace
