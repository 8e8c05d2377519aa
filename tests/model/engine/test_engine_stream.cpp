// The "Engine" stream: its layout, every stored version, and damaged streams.
#include "model/engine/engine_test_support.h"
#include "model/stream_bytes.h"

#include "foundation/message_sink.h"
#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"

#include <cstring>

namespace {
namespace TORVANE_UNITY_ID {

// Checks how CEngine writes its "Engine" stream and reads it back. Layout rebuilds the expected
// bytes from the engine's getters, WrittenBytes captures what WriteStream produces, and ReadBytes
// puts any bytes into an in-memory storage and runs ReadStream on them. Reading also needs the
// engine tables, because a rating found there replaces the stored one. The damage tests alter a
// valid stream and then compare the engine's written bytes with the original's, so a failed read
// must leave the engine untouched.
constexpr std::uint16_t kCurrentVersion = 0x0107;

// The stream's bytes field by field, built apart from the engine's own
// writer, from the model name to the last field a document version holds.
class Layout : public StreamLayout {
public:
    // Writes every cell whatever the counts say, so a map has a fixed size: 1600 bytes of doubles,
    // 20 bytes of speeds and 2 count bytes, 1622 in all. The counts come after the data they
    // describe.
    void Map(const ENGINE_FUEL_MAP& map)
    {
        for (const auto& line : map.Power)
            for (double v : line)
                Double(v);
        for (const auto& line : map.Fuel)
            for (double v : line)
                Double(v);
        for (std::uint16_t rpm : map.RPM)
            Short(rpm);
        Byte(map.NRPMPoints);
        Byte(map.NFuelPoints);
    }
    // Stores only the points in use, all Y values before all X values. The length varies with the
    // count: 17 points take 1 + 17 * 16 = 273 bytes, and whatever follows moves accordingly.
    void Curve(const CPowerCurve& curve)
    {
        Byte(curve.m_Count);
        for (int i = 0; i < curve.m_Count; ++i)
            Double(curve.m_Y[i]);
        for (int i = 0; i < curve.m_Count; ++i)
            Double(curve.m_X[i]);
    }

    // The version decides the layout but is not part of the bytes, so a reader must be given the
    // same version that was passed here.
    static Bytes Of(const CEngine& e, std::uint16_t version)
    {
        Layout out;
        out.Text(e.GetRating().Model);
        out.Text(e.GetRating().FuelMapAdv);
        out.Map(e.GetAdvMap());
        out.Text(e.GetRating().FuelMapBase);
        out.Map(e.GetBaseMap());
        out.Curve(e.GetRating().Curve);
        out.Curve(e.GetCruiseRating().Curve);
        // Versions before 0x0106 have no limited curve; the cruise speed follows the cruise curve
        // directly.
        if (version >= 0x0106)
            out.Curve(e.GetLimitedRating().Curve);
        out.Double(e.GetCruiseSpeed(1.0));
        out.Double(e.GetSpeedLimit(1.0));
        out.Double(e.GetRating().FuelFactor);
        // 0x0105 alone puts the base pair before the advanced pair and has no torque limit, exempt
        // gears or limited flag. 0x0104 shares the other branch with the newer versions, so this
        // test must stay an equality and not become a range.
        if (version == 0x0105) {
            out.Double(e.GetBaseFuelDensity());
            out.Double(e.GetBaseIdleFuelRate());
            out.Double(e.GetAdvFuelDensity());
            out.Double(e.GetAdvIdleFuelRate());
        } else {
            out.Double(e.GetAdvFuelDensity());
            out.Double(e.GetAdvIdleFuelRate());
            out.Double(e.GetBaseFuelDensity());
            out.Double(e.GetBaseIdleFuelRate());
            out.Short(e.GetTorqueLimit());
            out.Short(e.GetExemptGears());
            out.Byte(static_cast<std::uint8_t>(e.GetTorqueLimited()));
        }
        out.Double(e.GetRating().Inertia);
        out.Double(e.GetRating().T800Torque);
        out.Byte(static_cast<std::uint8_t>(e.GetCruiseControl()));
        out.Byte(static_cast<std::uint8_t>(e.GetCruiseRating().InUse));
        // Twenty shorts, 40 bytes, in stream order. Rated and cruise values alternate irregularly,
        // so regrouping them would change the layout. The braces need a single element type, hence
        // the cast of the fuel type.
        for (std::uint16_t v : {e.GetRating().EngineId,
                                e.GetRating().EngineNumber,
                                e.GetCruiseRating().EngineNumber,
                                e.GetRating().RatingType,
                                e.GetDroop(),
                                e.GetRating().RatedRPM,
                                e.GetRating().PeakTorqueRPM,
                                e.GetRating().PeakTorqueRPM2,
                                e.GetCruiseRating().PeakTorqueRPM,
                                e.GetRating().DualHPRPM,
                                e.GetRating().RatedHP,
                                e.GetCruiseRating().RatedHP,
                                e.GetRating().PeakTorque,
                                e.GetCruiseRating().PeakTorque,
                                e.GetRating().DualHP,
                                static_cast<std::uint16_t>(e.GetRating().FuelType),
                                e.GetRating().VehType,
                                e.GetCoachIdleRpm(),
                                e.GetTruckIdleRpm(),
                                e.GetRating().ModelYear})
            out.Short(v);
        return out.m_Bytes;
    }
};

// A configuration's storage holding one "Engine" stream of the given bytes.
std::shared_ptr<CStorageElement> StorageWith(const Bytes& bytes)
{
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    auto stream = storage.CreateStream("Engine");
    // With no bytes the stream still exists but is empty, which reads differently from a storage
    // without the stream.
    if (!bytes.empty()) {
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(stream->WriteBytes(bytes.data(), bytes.size()), S_OK);
    }
    stream->CloseStream();
    return root;
}

Bytes WrittenBytes(const CEngine& engine, HRESULT* result = nullptr)
{
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    const HRESULT hr = engine.WriteStream(storage);
    // The result is optional; a caller that passes nothing sees a failed write only through the
    // bytes.
    if (result)
        *result = hr;
    return NamedStreamBytes(storage, "Engine");
}

// Changes the engine passed in, so a test that expects a failed read to have no effect can inspect
// the same object afterwards.
HRESULT ReadBytes(CEngine& engine, const Bytes& bytes, std::uint16_t version, const EngineTables& tables)
{
    CStorageHelper storage(StorageWith(bytes));
    return engine.ReadStream(storage, version, tables.Tables());
}

// A cruise-paired, torque-limited engine with both maps and values in every
// stored item that differ from a new engine's.
CEngine RichEngine(const EngineTables& tables)
{
    CEngine engine = LoadedEngine(tables, PAIRING_ID, true);
    EXPECT_TRUE(engine.SetTorqueLimit(1500, 1.0));
    engine.SetExemptGears(2);
    engine.SetCruiseControl(0);
    engine.SetDroop(90);
    engine.SetSpeedLimit(62.0, 1.0);
    engine.SetCruiseSpeed(64.5);
    // These three values differ from those the tables give, so a test can tell a stored rating
    // from a reloaded one.
    EditRating(engine, [&](CEngineRating& r) {
        r.DualHP = 470;
        r.DualHPRPM = 1750;
        r.Inertia = 3.1;
    });
    return engine;
}

// The stored members of an engine, compared through what it writes.
void ExpectSameStoredValues(const CEngine& actual, const CEngine& expected, const char* what)
{
    // Covers just what the stream holds. The certification, for one, is not written and needs its
    // own check.
    EXPECT_EQ(WrittenBytes(actual), WrittenBytes(expected)) << what;
}

TEST(EngineStream, WritesTheLayoutOfTheCurrentVersion)
{
    EngineTables tables;
    const CEngine engine = RichEngine(tables);
    // Starts as a failure so that S_OK can only come from the write itself.
    HRESULT hr = E_FAIL;
    const Bytes written = WrittenBytes(engine, &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(written, Layout::Of(engine, kCurrentVersion));
}

TEST(EngineStream, NewEngineWritesEmptyTextsAsOneZeroByte)
{
    const CEngine engine;
    const Bytes written = WrittenBytes(engine);
    // Model: length 1, then the zero byte; the same for the advanced map name.
    ASSERT_GE(written.size(), 6u);
    EXPECT_EQ(written[0], 1);
    EXPECT_EQ(written[1], 0);
    EXPECT_EQ(written[2], 0);
    EXPECT_EQ(written[3], 1);
    EXPECT_EQ(written[4], 0);
    EXPECT_EQ(written[5], 0);
    // 3 texts of 3 bytes, 2 maps, 3 curves of 17 points, 7 + 2 doubles,
    // 2 + 20 shorts, 3 flag bytes.
    EXPECT_EQ(written.size(), 9u + 2 * 1622 + 3 * (1 + 17 * 16) + 9 * 8 + 22 * 2 + 3);
}

TEST(EngineStream, RoundTripOfEveryStoredVersion)
{
    struct Case {
        std::uint16_t version;
        bool limitedCurve;
        bool torqueLimit;
    };
    const Case cases[] = {
        {0x0107, true, true},
        {0x0106, true, true},
        {0x0105, false, false}, // four densities instead of the torque limit
        {0x0104, false, true},
    };
    for (const Case& c : cases) {
        // The high byte is the major and the low byte the minor number: 0x0107 is traced as "1.7".
        SCOPED_TRACE("version " + std::to_string(c.version >> 8) + "." + std::to_string(c.version & 0xFF));
        EngineTables tables;
        const CEngine stored = RichEngine(tables);
        // The stored engine is not in the tables, so its stored ratings stay.
        CEngine source = stored;
        EditRating(source, [&](CEngineRating& r) { r.EngineId = 3333; });
        // The pairing RichEngine loaded is still in the tables, so it is switched off too; with it
        // in use the ratings would come from the tables, as in the next test.
        EditCruiseRating(source, [&](CEngineRating& r) { r.InUse = 0; });

        CEngine read;
        ASSERT_EQ(ReadBytes(read, Layout::Of(source, c.version), c.version, tables), S_OK);

        EXPECT_EQ(read.GetRating().Model, "VK13-450");
        EXPECT_EQ(read.GetRating().Curve.m_Count, source.GetRating().Curve.m_Count);
        EXPECT_EQ(read.GetRating().Curve.m_X, source.GetRating().Curve.m_X);
        EXPECT_EQ(read.GetCruiseRating().Curve.m_Y, source.GetCruiseRating().Curve.m_Y);
        // Four different numbers, so a base and an advanced value read in the wrong order, the
        // risk with 0x0105, would show.
        EXPECT_EQ(read.GetBaseFuelDensity(), 7.05);
        EXPECT_EQ(read.GetBaseIdleFuelRate(), 5.1);
        EXPECT_EQ(read.GetAdvFuelDensity(), 9.1);
        EXPECT_EQ(read.GetAdvIdleFuelRate(), 0.2);
        EXPECT_EQ(
            std::memcmp(&read.GetBaseMap().Fuel, &source.GetBaseMap().Fuel, sizeof read.GetBaseMap().Fuel),
            0);
        EXPECT_EQ(read.GetSpeedLimit(1.0), 62.0);
        EXPECT_EQ(read.GetCruiseSpeed(1.0), 64.5);
        EXPECT_EQ(read.GetDroop(), 90);
        EXPECT_EQ(read.GetCruiseControl(), 0);
        EXPECT_EQ(read.GetRating().DualHP, 470);
        EXPECT_EQ(read.GetRating().ModelYear, 2007);
        EXPECT_EQ(read.GetRating().Inertia, 3.1);
        EXPECT_EQ(read.GetRating().Cert, 1) << "no stream holds it";
        const CEngine fresh;
        // A version without the limited curve must leave the one the engine was constructed with,
        // which a fresh engine supplies for the comparison.
        const CPowerCurve& limited =
            c.limitedCurve ? source.GetLimitedRating().Curve : fresh.GetLimitedRating().Curve;
        EXPECT_EQ(read.GetLimitedRating().Curve.m_X, limited.m_X) << "stored, or the engine's own";
        if (c.torqueLimit) {
            EXPECT_EQ(read.GetTorqueLimit(), 1500);
            EXPECT_EQ(read.GetExemptGears(), 2);
            EXPECT_EQ(read.GetTorqueLimited(), 1);
        } else {
            EXPECT_EQ(read.GetTorqueLimit(), 0);
            EXPECT_EQ(read.GetTorqueLimited(), 0) << "as constructed";
        }
    }
}

TEST(EngineStream, WriteThenReadGivesTheSameEngine)
{
    EngineTables tables;
    const CEngine engine = RichEngine(tables);
    CEngine read;
    ASSERT_EQ(ReadBytes(read, WrittenBytes(engine), kCurrentVersion, tables), S_OK);
    // The ratings come back from the tables, the rest from the stream.
    EXPECT_EQ(read.GetCruiseRating().InUse, 1);
    EXPECT_EQ(read.GetRatingId(), PAIRING_ID);
    EXPECT_EQ(read.GetRating().DualHP, 0) << "the record's, not the stored one";
    // Repeats the rating edits of RichEngine, which the reload from the tables replaced. The two
    // places must stay alike or the byte comparison fails.
    EditRating(read, [&](CEngineRating& r) {
        r.DualHP = 470;
        r.DualHPRPM = 1750;
        r.Inertia = 3.1;
    });
    ExpectSameStoredValues(read, engine, "after the ratings' reload");
    // The stream holds curve points and no splines, so they are set up before the limited power is
    // compared.
    ASSERT_TRUE(read.SetupSplines());
    for (double rpm : {500.0, 1111.0, 1900.0, 1950.0})
        EXPECT_EQ(read.GetLimitedPower(rpm, true), engine.GetLimitedPower(rpm, true)) << rpm;
}

TEST(EngineStream, RatingTypeAndCertificationRules)
{
    EngineTables tables;
    CEngine source;
    // 12 is not accepted as a rating type: the layout stores it as it stands and the read turns it
    // into 0.
    EditRating(source, [&](CEngineRating& r) { r.RatingType = 12; });
    Bytes bytes = Layout::Of(source, kCurrentVersion);

    CEngine read;
    ASSERT_EQ(ReadBytes(read, bytes, kCurrentVersion, tables), S_OK);
    EXPECT_EQ(read.GetRating().RatingType, 0);
    EXPECT_EQ(read.GetRating().Cert, 1);

    struct Case {
        std::uint16_t stored;
        int cert;
    };
    for (const Case c : {Case{4, 4}, Case{8, 8}, Case{9, 1}, Case{0xFFFF, 1}}) {
        Bytes withCert = bytes;
        // An optional short after the last field, low byte first, carries the certification. 4 and
        // 8 are taken over; 9 and 0xFFFF fall back to 1, the same as when the value is absent.
        withCert.push_back(static_cast<std::uint8_t>(c.stored));
        withCert.push_back(static_cast<std::uint8_t>(c.stored >> 8));
        CEngine engine;
        ASSERT_EQ(ReadBytes(engine, withCert, kCurrentVersion, tables), S_OK);
        EXPECT_EQ(engine.GetRating().Cert, c.cert) << c.stored;
    }
    Bytes oneByteMore = bytes;
    // One byte is half a short. The read still succeeds and the certification keeps its default of
    // 1 instead of becoming 4.
    oneByteMore.push_back(4);
    CEngine engine;
    EXPECT_EQ(ReadBytes(engine, oneByteMore, kCurrentVersion, tables), S_OK) << "no whole value: none";
    EXPECT_EQ(engine.GetRating().Cert, 1);
}

TEST(EngineStream, ReloadedRatingRestoresTheRecordsCertification)
{
    EngineTables tables;
    CEngineData record = MakeDefEngine();
    record.m_EngineId = 2600;
    // Differs from the default of 1, and the stream does not carry it, so a 4 after reading can
    // only come from the table record.
    record.m_Cert = 4;
    ASSERT_EQ(tables.engines.AddEngine(record, false), 0);
    const CEngine stored = LoadedEngine(tables, 2600);
    const Bytes bytes = WrittenBytes(stored);

    CEngine read;
    ASSERT_EQ(ReadBytes(read, bytes, kCurrentVersion, tables), S_OK);
    EXPECT_EQ(read.GetRating().Cert, 4) << "the record's";

    EngineTables without; // the engine is no longer in the engine data
    CEngine orphan;
    ASSERT_EQ(ReadBytes(orphan, bytes, kCurrentVersion, without), S_OK);
    EXPECT_EQ(orphan.GetRating().Cert, 1);
    // The model is stored in the stream, so it survives without the record, unlike the
    // certification.
    EXPECT_EQ(orphan.GetRating().Model, "VK13-450E");
}

TEST(EngineStream, EngineWithoutAdvancedMapFromAnOlderDocumentGetsItsBaseMap)
{
    EngineTables tables;
    CEngineData record = MakeRatedEngine();
    record.m_EngineId = 2100;
    // Names no advanced map, so the base map has to serve for both.
    record.m_FuelMapAdv = "NONE";
    ASSERT_EQ(tables.engines.AddEngine(record, false), 0);
    // As an older document holds such an engine: no map at all, densities 1.0.
    CEngine old;
    ASSERT_EQ(old.LoadRatings(2100, false, tables.Tables()), 0);
    old.SetBaseFuelDensity(1.0);
    old.SetAdvFuelDensity(1.0);

    CEngine read;
    ASSERT_EQ(ReadBytes(read, WrittenBytes(old), kCurrentVersion, tables), S_OK);
    // Map and density come from the record found under id 2100: the base map has its 3 lines and
    // the density is 7.05, not the stored 1.0.
    EXPECT_TRUE(read.IsBaseMapOnly());
    EXPECT_EQ(read.GetBaseMap().NRPMPoints, 3);
    EXPECT_EQ(read.GetFuelDensity(true), 7.05);
}

TEST(EngineStream, MissingStreamLeavesTheEngineAndUnwritableStorageFails)
{
    EngineTables tables;
    const CEngine original = RichEngine(tables);
    CEngine engine = original;
    CStorageHelper empty(CStorageElement::NewStorage());
    // A missing stream counts as success and changes nothing, whereas a stream that exists with no
    // bytes is a read fault, the first case of CutStreamsFailAndLeaveTheEngine.
    EXPECT_EQ(engine.ReadStream(empty, kCurrentVersion, tables.Tables()), S_OK);
    ExpectSameStoredValues(engine, original, "no stream");

    CStorageHelper readOnly;
    // The second argument makes the storage unwritable, so the write has to report E_FAIL.
    readOnly.SetInterface(CStorageElement::NewStorage(), false);
    EXPECT_EQ(original.WriteStream(readOnly), E_FAIL);
}

TEST(EngineStream, StreamThatCannotBeOpenedIsAReadFault)
{
    EngineTables tables;
    auto damaged = CStorageElement::NewStream();
    damaged->m_Damaged = true;
    auto root = CStorageElement::NewStorage();
    // Added to the children directly so that the stream is present but cannot be opened; this must
    // not pass for a missing stream, which returns S_OK.
    root->m_Children.emplace_back("Engine", damaged);
    CStorageHelper storage(root);
    CEngine engine;
    EXPECT_EQ(engine.ReadStream(storage, kCurrentVersion, tables.Tables()), STG_E_READFAULT);
}

TEST(EngineStream, CountsBeyondTheirArraysFailAndLeaveTheEngine)
{
    EngineTables tables;
    const CEngine original = RichEngine(tables);
    const Bytes valid = Layout::Of(original, kCurrentVersion);
    // Offsets of the counts in the stream.
    const std::size_t advMap = 2 + 9 + 2 + 5; // after the model and advanced map name
    // The advanced map starts at 18, after two lengths of 2 bytes and texts of 9 and 5 bytes with
    // their zero. Its counts follow 1620 bytes of data, at 1638 and 1639. The base map starts at
    // 1647 and the rated curve's count is at 3269. Another model or map name length in RichEngine
    // would shift them all.
    const std::size_t advLineCount = advMap + 1600 + 20;
    const std::size_t baseMap = advMap + 1622 + 2 + 5;
    const std::size_t ratedCurveCount = baseMap + 1622;
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    };
    // 11 and 18 are the first values past the limits of 10 for a map and 17 for a curve; 255 is
    // the largest a byte can hold.
    const Case cases[] = {
        {"advanced map with 11 lines", advLineCount, 11},
        {"advanced map with 11 points", advLineCount + 1, 11},
        {"base map with 255 lines", baseMap + 1620, 255},
        {"rated curve of 18 points", ratedCurveCount, 18},
        {"rated curve of 255 points", ratedCurveCount, 255},
    };
    for (const Case& c : cases) {
        Bytes bytes = valid;
        ASSERT_LT(c.offset, bytes.size());
        bytes[c.offset] = c.value;
        CEngine engine = original;
        // 255 points would need 4080 bytes, more than the stream has left, yet the result is
        // corruption and not a read fault. The count must therefore be checked before the points
        // are read.
        EXPECT_EQ(ReadBytes(engine, bytes, kCurrentVersion, tables), STG_E_DOCFILECORRUPT) << c.what;
        ExpectSameStoredValues(engine, original, c.what);
    }
}

TEST(EngineStream, CutStreamsFailAndLeaveTheEngine)
{
    EngineTables tables;
    const CEngine original = RichEngine(tables);
    const Bytes valid = WrittenBytes(original);
    // Tries every length below 64, where the texts and the start of the first map lie, then every
    // 97th byte to keep the test short. The full length is never reached, so each case is a real
    // cut.
    for (std::size_t length = 0; length < valid.size(); length += (length < 64 ? 1 : 97)) {
        CEngine engine = original;
        const Bytes cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(ReadBytes(engine, cut, kCurrentVersion, tables), STG_E_READFAULT) << length;
        ExpectSameStoredValues(engine, original, "cut stream");
    }
}

// Random damage to a valid stream: every variant gives a result and leaves the
// engine either read whole or as it was, and the engine's lookups stay inside
// their tables (the suites run under the sanitizers). The seed is fixed so a
// failure can be replayed.
TEST(EngineStream, RandomlyDamagedStreamsFailCleanly)
{
    EngineTables tables;
    const CEngine original = RichEngine(tables);
    const Bytes valid = WrittenBytes(original);
    const Bytes originalStored = WrittenBytes(original);
    // Takes the messages the reads and lookups may report.
    CScopedRecordingSink sink;

    std::mt19937 random(20240917);
    int failed = 0;
    constexpr int kVariants = 3000;
    for (int variant = 0; variant < kVariants; ++variant) {
        const Bytes bytes = DamagedStream(valid, random);
        // Every fourth variant reads bytes of the current layout as 0x0105, so the fields after
        // the cruise curve are misplaced on top of the random damage.
        const std::uint16_t version = (variant % 4 == 0) ? 0x0105 : kCurrentVersion;
        CEngine engine = original;
        HRESULT hr = S_OK;
        try {
            hr = ReadBytes(engine, bytes, version, tables);
        } catch (const std::runtime_error&) {
            continue; // a stored curve the ratings cannot take is reported by throwing
        }
        if (Failed(hr)) {
            ++failed;
            // A failure must leave nothing half read: the engine still writes exactly the original
            // bytes.
            EXPECT_EQ(WrittenBytes(engine), originalStored) << "variant " << variant;
            continue;
        }
        // Speeds from 0 to 2500 probe the lookups with whatever maps and curves were accepted.
        // Only GetPower may throw a runtime_error here; the other three stand outside the try
        // block, so an exception from them fails the test.
        for (double rpm : {0.0, 650.0, 1234.5, 1900.0, 2500.0}) {
            try {
                engine.GetPower(rpm, true);
            } catch (const std::runtime_error&) {
            }
            engine.GetFuelRate(rpm, 200.0, true);
            engine.GetPowerFromFuel(rpm, 40.0, false);
            engine.GetDefRate(rpm, 200.0);
        }
        sink.Sink().Clear();
    }
    // More than 300 of the 3000 variants must be rejected; otherwise the damage would hardly
    // exercise the failure path.
    EXPECT_GT(failed, kVariants / 10);
}

} // namespace TORVANE_UNITY_ID
} // namespace
