// A configuration in a configuration document: the "Status" stream, the
// order of the component streams, every stored version, and damaged
// documents.
#include "model/config/config_test_support.h"
#include "model/config_promises.h"
#include "model/stream_bytes.h"

#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"
#include "model/config_status_observer.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <random>

namespace {
namespace TORVANE_UNITY_ID {

// Writes configurations into storages, reads them back and compares the results, with both valid
// and deliberately damaged input. WrittenStreams turns a configuration into a map of raw bytes by
// stream name, a test edits that map, and DocumentWith makes a storage of it for ReadStream.
// WriteDocument and ReadDocument take the longer way through a file with a header. OlderDocument
// rewrites current bytes into earlier layouts, and ReadDamaged exercises whatever a damaged
// document yields. The names below are in writing order, which differs from the order of the bytes
// in "Status".
const char* const kComponentStreams[] = {"Application", "Axles",        "Accessories", "Engine",
                                         "Tires",       "Transmission", "Driveline"};

// The streams a configuration writes, by name.
std::map<std::string, Bytes> WrittenStreams(const CConfig& config)
{
    // The storage lives in memory, so the bytes can be examined and altered without a file.
    CStorageHelper storage(CStorageElement::NewStorage());
    EXPECT_EQ(config.WriteStream(storage), S_OK);
    std::map<std::string, Bytes> streams;
    // "Status" is fetched without asking whether it exists, whereas a component is looked for
    // first. A key missing from the map therefore means that the component was not written.
    streams["Status"] = NamedStreamBytes(storage, "Status");
    for (const char* name : kComponentStreams) {
        if (storage.HasElement(name))
            streams[name] = NamedStreamBytes(storage, name);
    }
    return streams;
}

// Every component as its writer stores it, with the statuses.
void ExpectSameConfig(const CConfig& actual, const CConfig& expected, const std::string& what)
{
    // The statuses are compared on the originals, because the copies made next have theirs
    // overwritten.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        EXPECT_EQ(actual.GetStatus(component), expected.GetStatus(component))
            << what << " status " << component;
    CConfig allActual(actual);
    CConfig allExpected(expected);
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component) {
        // A component that is not set gets no stream, which would leave its values uncompared.
        // Forcing every status to set makes both sides write all seven streams, so the lookups
        // with at() below find each name.
        allActual.SetStatus(component, STATUS_SET);
        allExpected.SetStatus(component, STATUS_SET);
    }
    const auto actualStreams = WrittenStreams(allActual);
    const auto expectedStreams = WrittenStreams(allExpected);
    for (const char* name : kComponentStreams)
        EXPECT_EQ(actualStreams.at(name), expectedStreams.at(name)) << what << " " << name;
}

// The root of a document in memory holding the given streams.
std::shared_ptr<CStorageElement> DocumentWith(const std::map<std::string, Bytes>& streams)
{
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    for (const auto& [name, bytes] : streams) {
        auto stream = storage.CreateStream(name);
        // An empty entry still creates its stream, with no bytes in it. The write is skipped
        // because data() of an empty vector may be null.
        if (!bytes.empty()) {
            EXPECT_EQ(stream->WriteBytes(bytes.data(), bytes.size()), S_OK);
        }
        stream->CloseStream();
    }
    return root;
}

// The ASSERT macros return from the function they stand in, so this one has to return void. A
// failure here ends only the helper: the calling test goes on and meets the unfinished file when
// it reads.
void WriteDocument(const CConfig& config, const std::filesystem::path& path)
{
    CStorageHelper root;
    ASSERT_EQ(root.CreateDocument(path), S_OK);
    ASSERT_EQ(root.WriteHeader(1), S_OK);
    ASSERT_EQ(config.WriteStream(root), S_OK);
    // The commit comes last, after the header and the configuration's streams are in the document.
    ASSERT_EQ(root.Commit(), S_OK);
}

// Hands back the first failing code, whether it comes from opening, from the header or from the
// streams, so that a caller can expect one particular error.
HRESULT ReadDocument(CConfig& config, const std::filesystem::path& path, const ConfigTables& tables)
{
    CStorageHelper root;
    HRESULT hr = root.OpenDocument(path);
    std::int16_t version = 0;
    int kind = 0;
    if (Succeeded(hr))
        hr = root.ReadHeader(version, kind);
    if (Failed(hr))
        return hr;
    // The high byte is the major version and the low byte the minor one: 0x0107 is passed on as 1
    // and 7.
    return config.ReadStream(root, version >> 8, version & 0xFF, tables.Tables());
}

TEST(ConfigStream, RoundTripThroughACompoundFile)
{
    ConfigTables tables;
    ScratchFolder folder;
    CScopedRecordingSink sink;
    std::vector<std::unique_ptr<CConfig>> sources;
    sources.push_back(ManualConfig(tables));
    sources.push_back(AutomaticConfig(tables));
    sources.push_back(AssembledConfig(tables, MakeAutomaticRecord(), PAIRING_ID, 1));
    // The fourth source takes another engine and then moves axle speeds, gross weight and a
    // driveline value away from what ManualConfig gave, so that a reader falling back on those
    // values would show up in the comparison.
    sources.push_back(ManualConfig(tables, DEF_ENGINE_ID));
    sources.back()->GetAxles().SetSpeedCount(2);
    sources.back()->GetApplication().m_GrossWeight = 105000;
    sources.back()->GetDriveline().m_MDT = 17500;
    sources.back()->CheckEngineTransmission(true);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // The index gives each source a file of its own, so no read can pick up what an earlier
        // pass wrote.
        const std::filesystem::path path = folder / ("vehicle" + std::to_string(i) + ".cfg");
        WriteDocument(*sources[i], path);
        CConfig read;
        ASSERT_EQ(ReadDocument(read, path, tables), S_OK) << i;
        ExpectSameConfig(read, *sources[i], "configuration " + std::to_string(i));
        // Equal streams show that the stored values agree. These figures also show that the
        // physics of the configuration just read work from those values as the source's do.
        EXPECT_EQ(read.GetPhysics().GetEnginePower(1500, true),
                  sources[i]->GetPhysics().GetEnginePower(1500, true));
        EXPECT_EQ(
            CGradeability(read.GetPhysics()).GetGradeability(30, 1500, Direction::Forward, 3, false),
            CGradeability(sources[i]->GetPhysics()).GetGradeability(30, 1500, Direction::Forward, 3, false));
    }
    // Reading back what was just written must not report anything to the user either.
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(ConfigStream, StatusBytesAndOnlyTheComponentsThatAreSet)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    // Two components are flagged and two not set, so that the test sees all three status values
    // and can tell "flagged" from "not set" in what gets written.
    source->SetStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
    source->SetStatus(COMPONENT_AXLES, STATUS_FLAGGED);
    source->SetStatus(COMPONENT_DRIVELINE, STATUS_NOT_SET);
    source->SetStatus(COMPONENT_TIRES, STATUS_NOT_SET);
    const auto streams = WrittenStreams(*source);
    // Application, transmission, engine, tires, axles, accessories, driveline.
    EXPECT_EQ(streams.at("Status"), (Bytes{1, 1, 2, 0, 2, 1, 0}));
    EXPECT_EQ(streams.count("Driveline"), 0u);
    EXPECT_EQ(streams.count("Tires"), 0u);
    EXPECT_EQ(streams.count("Engine"), 1u) << "a flagged component is stored";

    CStorageHelper storage(DocumentWith(streams));
    CConfig read;
    // A value that no document here holds: if reading reset or filled the driveline although its
    // status is 0, the 1234 would be gone.
    read.GetDriveline().m_MDT = 1234;
    ASSERT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), S_OK);
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        EXPECT_EQ(read.GetStatus(component), source->GetStatus(component)) << component;
    EXPECT_EQ(read.GetDriveline().m_MDT, 1234) << "no driveline read";
    // A freshly made CTires supplies the expected default, so the test does not depend on what
    // that default is.
    EXPECT_EQ(read.GetTires().GetModel().m_RevsPerMile, CTires().GetModel().m_RevsPerMile) << "no tires read";
    EXPECT_EQ(read.GetTransmission().GetModel(), "KS-10");
}

TEST(ConfigStream, StatusValuesOutsideTheThreeAreKept)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    auto streams = WrittenStreams(*source);
    // The sixth byte belongs to the accessories. 0x7F is none of 0, 1 and 2, and it has to come
    // through unchanged, while completeness must not count it as set.
    streams["Status"] = {1, 1, 1, 1, 1, 0x7F, 1};
    CStorageHelper storage(DocumentWith(streams));
    CConfig read;
    ASSERT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), S_OK);
    EXPECT_EQ(read.GetStatus(COMPONENT_ACCESSORIES), 0x7F);
    EXPECT_FALSE(read.IsComplete());
}

// The document of each stored version: six status bytes and no driveline up
// to 1.6, an application without its reserved byte up to 1.2, the engine's
// older layouts of 1.5 and before, the schedule kinds numbered one higher
// before 1.4 and no electronic and eCoast items before 1.1.
class OlderDocument {
public:
    // Takes the map by value and edits that copy, so one set of current streams can serve for
    // every version. The steps add up: 1.0 gets all the changes that apply to it, while 0x0107
    // passes through unaltered.
    static std::map<std::string, Bytes> Of(std::map<std::string, Bytes> streams, std::uint16_t version)
    {
        if (version <= 0x0106) {
            // Cutting to six drops the last byte, the driveline's. The stream goes with it, since
            // such a document has no status to announce it.
            streams["Status"].resize(6);
            streams.erase("Driveline");
        }
        if (version <= 0x0102)
            streams["Application"].erase(streams["Application"].begin() + 3);
        streams["Engine"] = Engine(streams["Engine"], version);
        streams["Transmission"] = Transmission(streams["Transmission"], version);
        return streams;
    }

private:
    // A text is stored as a two-byte length, low byte first, followed by its characters. With the
    // bytes 5, 0 at offset 0 the next item starts at 0 + 2 + 5 = 7. Nothing checks the bounds, so
    // the input must be a valid stream.
    static std::size_t AfterText(const Bytes& bytes, std::size_t at)
    {
        return at + 2 + (bytes[at] | (bytes[at + 1] << 8));
    }

    // Walks the current layout to find where the parts begin, then moves or removes the parts an
    // earlier version stored differently. All offsets are worked out before the first change and
    // hold only for the current layout.
    static Bytes Engine(Bytes bytes, std::uint16_t version)
    {
        // The size in bytes of the block that follows the second text and again the third. It must
        // match what the writer produces, or every later offset is wrong.
        constexpr std::size_t kMap = 1622;
        std::size_t at = AfterText(bytes, 0);
        at = AfterText(bytes, at) + kMap;
        at = AfterText(bytes, at) + kMap;
        // A curve is one count byte and then 16 bytes for each point, so a curve of 10 points
        // takes 161 bytes.
        at += 1 + 16 * std::size_t{bytes[at]}; // rated curve
        at += 1 + 16 * std::size_t{bytes[at]}; // cruise curve
        const std::size_t limited = at;
        // The end of the limited curve, with its count byte included, so that removing this range
        // leaves no trace of the curve.
        const std::size_t afterLimited = at + 1 + 16 * std::size_t{bytes[at]};
        const std::size_t densities = afterLimited + 3 * 8; // after cruise speed, limit, fuel factor
        // Only 1.5 has this order. Versions before it keep the two 16-byte blocks as they are now,
        // along with the five bytes after them.
        if (version == 0x0105) {
            // Base density and idle rate first, and no torque-limit items.
            Bytes reordered(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(densities));
            // The second 16-byte block is copied ahead of the first, and the copy then resumes at
            // 32 + 5 past the start of both, which leaves out the five torque-limit bytes.
            reordered.insert(reordered.end(), bytes.begin() + static_cast<std::ptrdiff_t>(densities + 16),
                             bytes.begin() + static_cast<std::ptrdiff_t>(densities + 32));
            reordered.insert(reordered.end(), bytes.begin() + static_cast<std::ptrdiff_t>(densities),
                             bytes.begin() + static_cast<std::ptrdiff_t>(densities + 16));
            reordered.insert(reordered.end(), bytes.begin() + static_cast<std::ptrdiff_t>(densities + 32 + 5),
                             bytes.end());
            bytes = reordered;
        }
        // This comes after the reordering and can still use the earlier offsets, because the
        // reordering changes nothing in front of the density blocks, and the limited curve lies
        // there.
        if (version < 0x0106)
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(limited),
                        bytes.begin() + static_cast<std::ptrdiff_t>(afterLimited));
        return bytes;
    }

    static Bytes Transmission(Bytes bytes, std::uint16_t version)
    {
        std::size_t at = AfterText(bytes, AfterText(bytes, AfterText(bytes, 0)));
        // The schedule kind is the byte 1 + 16 + 6 = 23 past the end of the third text.
        const std::size_t kind = at + 1 + 16 + 6;
        // Kind 0 has the same number in every version. The others go up by one, so a stored 2
        // becomes 3 and the reader has to bring it back to 2.
        if (version < 0x0104 && bytes[kind] > 0)
            ++bytes[kind];
        // The items that 1.0 lacks are the last 11 bytes of the stream, so a shorter length is
        // enough to remove them.
        if (version < 0x0101)
            bytes.resize(bytes.size() - 11);
        return bytes;
    }
};

TEST(ConfigStream, EveryStoredVersion)
{
    ConfigTables tables;
    CScopedRecordingSink sink;
    for (const bool automatic : {false, true}) {
        auto source = automatic ? AutomaticConfig(tables) : ManualConfig(tables);
        // What documents before 1.1 cannot hold is left as a new transmission has it.
        source->GetTransmission().SetElectronic(0);
        // A 1.0 document leaves the reader with a new transmission's threshold, so the source is
        // given that same value. Otherwise the comparison would fail for a value the document
        // never held.
        source->GetTransmission().SetElectronicThreshold(CTransmission().GetElectronicThreshold());
        source->GetTransmission().SetECoast(0);
        const auto current = WrittenStreams(*source);
        // The literals hold the major version in the high byte and the minor in the low byte, so
        // 0x0106 stands for 1.6 and is given to ReadStream as 1 and 6.
        for (const std::uint16_t version : {0x0107, 0x0106, 0x0105, 0x0104, 0x0103, 0x0102, 0x0101, 0x0100}) {
            CStorageHelper storage(DocumentWith(OlderDocument::Of(current, version)));
            CConfig read;
            ASSERT_EQ(read.ReadStream(storage, version >> 8, version & 0xFF, tables.Tables()), S_OK)
                << version;
            const std::string what =
                "version " + std::to_string(version >> 8) + "." + std::to_string(version & 0xFF);
            // The driveline is first checked to be untouched and then filled in from the source.
            // That order matters: ExpectSameConfig compares every component, and it could not
            // succeed while the driveline was still missing.
            if (version <= 0x0106) {
                EXPECT_EQ(read.GetStatus(COMPONENT_DRIVELINE), STATUS_NOT_SET) << what;
                EXPECT_EQ(read.GetDriveline().m_MDT, 0.0) << what;
                read.SetStatus(COMPONENT_DRIVELINE, STATUS_SET);
                read.SetDriveline(source->GetDriveline());
            }
            ExpectSameConfig(read, *source, what + (automatic ? " automatic" : " manual"));
        }
    }
    EXPECT_TRUE(sink.Messages().empty());
}

// Versions no program wrote have a layout no reader knows: they are refused
// as newer, not read as 1.7, and nothing of the configuration changes.
TEST(ConfigStream, AVersionAboveTheNewestIsRefused)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    // Differs from the 80000 of a new configuration, so the check below would notice if the
    // application had been read before the version was refused.
    source->GetApplication().m_GrossWeight = 65000;
    const auto streams = WrittenStreams(*source);
    // These are 1.8, 1.99, 32.1 and 255.255, so both a minor and a major number beyond the newest
    // are tried, up to the largest that two bytes can hold.
    for (const std::uint16_t version : {0x0108, 0x0163, 0x2001, 0xFFFF}) {
        SCOPED_TRACE(version);
        CStorageHelper storage(DocumentWith(streams));
        CConfig read;
        EXPECT_EQ(read.ReadStream(storage, version >> 8, version & 0xFF, tables.Tables()),
                  TORVANE_E_NEWERVERSION);
        for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
            EXPECT_EQ(read.GetStatus(component), STATUS_NOT_SET) << component;
        EXPECT_EQ(read.GetApplication().m_GrossWeight, 80000);
    }

    // The same through a file whose header says 1.8.
    ScratchFolder folder;
    const std::filesystem::path path = folder / "future.cfg";
    {
        // The inner scope destroys this root before ReadDocument opens the same path.
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(path), S_OK);
        auto header = root.CreateStream("Header");
        // The header is put in as raw bytes because it has to name a version other than the
        // current one. The streams after it are ordinary current ones.
        const Bytes bytes = {0x07, 0x01, 0x00, 0x01, 0x08, 0x00, 0x01};
        ASSERT_EQ(header->WriteBytes(bytes.data(), bytes.size()), S_OK);
        header->CloseStream();
        ASSERT_EQ(source->WriteStream(root), S_OK);
        ASSERT_EQ(root.Commit(), S_OK);
    }
    CConfig read;
    EXPECT_EQ(ReadDocument(read, path, tables), TORVANE_E_NEWERVERSION);
}

TEST(ConfigStream, DrivelineStatusOfAnOldDocumentStays)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    CStorageHelper storage(DocumentWith(OlderDocument::Of(WrittenStreams(*source), 0x0106)));
    CConfig read;
    // Both values differ from those of a new configuration. A 1.6 document has only six status
    // bytes, so nothing in it speaks for the driveline, and what the object held before must
    // survive.
    read.SetStatus(COMPONENT_DRIVELINE, STATUS_FLAGGED);
    read.GetDriveline().m_Model = "kept";
    ASSERT_EQ(read.ReadStream(storage, 1, 6, tables.Tables()), S_OK);
    EXPECT_EQ(read.GetStatus(COMPONENT_DRIVELINE), STATUS_FLAGGED);
    EXPECT_EQ(read.GetDriveline().m_Model, "kept") << "no driveline stream in the document";
}

// A flipped bit in a stream's name in the file's directory loses the
// stream. A component whose status says it was stored (set or flagged) and
// whose stream is not there is a damaged document, not one that reads with
// that component at its defaults.
TEST(ConfigStream, AStoredComponentWhoseStreamIsLostIsADamagedDocument)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    // One component is flagged and the others are set, so the loop covers both statuses that
    // promise a stream.
    source->SetStatus(COMPONENT_AXLES, STATUS_FLAGGED);
    const auto streams = WrittenStreams(*source);
    for (const char* name : kComponentStreams) {
        SCOPED_TRACE(name);
        auto damaged = streams;
        std::string flipped = name;
        // Flipping the lowest bit changes only the first letter: "Engine" becomes "Dngine". The
        // bytes are all still in the document, but under a name the reader does not ask for.
        flipped[0] = static_cast<char>(flipped[0] ^ 1);
        damaged[flipped] = damaged.at(name);
        damaged.erase(name);
        CStorageHelper storage(DocumentWith(damaged));
        CConfig read;
        CScopedRecordingSink sink;
        EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), STG_E_DOCFILECORRUPT);
    }

    // Saved incomplete: a component that was never set has no stream to lose.
    auto incomplete = streams;
    // Stream and status byte have to go together. With the stream alone removed this would be the
    // damaged case above; the byte at index 2 is the engine's.
    incomplete.erase("Engine");
    incomplete["Status"][2] = STATUS_NOT_SET;
    CStorageHelper storage(DocumentWith(incomplete));
    CConfig read;
    CScopedRecordingSink sink;
    EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), S_OK);
    EXPECT_EQ(read.GetStatus(COMPONENT_ENGINE), STATUS_NOT_SET);
}

TEST(ConfigStream, StatusCutShortStopsTheReading)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    source->GetApplication().m_GrossWeight = 55555;
    auto streams = WrittenStreams(*source);
    // Three bytes where seven are due. The third differs from the first two, so that the test can
    // see which value the remaining components are given.
    streams["Status"] = {1, 1, 2};
    CStorageHelper storage(DocumentWith(streams));
    CConfig read;
    EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), STG_E_READFAULT);
    // Indexed by component number, not by position in the stream: the two 1s land at indexes 0 and
    // 2, and the engine's 2, the third byte, at index 1.
    const std::int32_t expected[CONFIG_COMPONENT_COUNT] = {1, 2, 1, 2, 2, 2, 2};
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        EXPECT_EQ(read.GetStatus(component), expected[component]) << "the third byte's value for the rest";
    // The source holds 55555, so 80000 shows that reading ended before the application stream,
    // although that stream is whole.
    EXPECT_EQ(read.GetApplication().m_GrossWeight, 80000) << "no component read";
}

TEST(ConfigStream, MissingStatusAndUnwritableStorageFail)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    auto streams = WrittenStreams(*source);
    // Every component stream is still present, yet without the statuses nothing may be read from
    // them.
    streams.erase("Status");
    CStorageHelper storage(DocumentWith(streams));
    CConfig read;
    EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), E_FAIL);
    EXPECT_EQ(read.GetApplication().m_GrossWeight, 80000);

    CStorageHelper readOnly;
    // The storage itself is an ordinary new one. It is the false passed here that makes the helper
    // refuse to write, and WriteStream has to report that as a failure.
    readOnly.SetInterface(CStorageElement::NewStorage(), false);
    EXPECT_EQ(source->WriteStream(readOnly), E_FAIL);
}

// Counts the calls and ignores which component and which mark they carry, since the test asks only
// whether the observer was called.
class StatusRecorder : public CConfigStatusObserver {
public:
    void SetComponentMark(int, std::int32_t) override { ++marks; }
    int marks = 0;
};

TEST(ConfigStream, ReadingDoesNotDriveTheObserver)
{
    ConfigTables tables;
    auto source = AutomaticConfig(tables);
    source->GetAccessories().SetUserLosses(1); // the check flags the accessories on reading
    source->GetAccessories().SetRatedSpeedLoss(2000, 1.0);
    source->GetAccessories().SetPeakTorqueLoss(2000, 1.0);
    CStorageHelper storage(DocumentWith(WrittenStreams(*source)));
    // Declared before the configuration that holds a pointer to it, so it is destroyed after that
    // configuration.
    StatusRecorder observer;
    CConfig read;
    read.SetStatusObserver(&observer);
    CScopedRecordingSink sink;
    ASSERT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), S_OK);
    // Reading changed this status to flagged, so there was a change the observer could have been
    // told of. That is what gives the count of 0 its meaning.
    EXPECT_EQ(read.GetStatus(COMPONENT_ACCESSORIES), STATUS_FLAGGED);
    EXPECT_EQ(observer.marks, 0);
    read.SetStatus(COMPONENT_ACCESSORIES, STATUS_SET);
    EXPECT_EQ(observer.marks, 1) << "and is set again afterwards";
}

TEST(ConfigStream, AnEngineCurveThatCannotBeRunIsADamagedDocument)
{
    ConfigTables tables;
    auto source = ManualConfig(tables);
    // An engine the tables no longer have keeps its stored curve.
    EditRating(source->GetEngine(), [](CEngineRating& r) {
        // The identifier has to change along with the curve: for an engine found in the tables,
        // the stored curve would not be what counts.
        r.EngineId = 4444;
        // Exchanging two neighbouring x values puts the points out of order while each number
        // remains a finite, ordinary one.
        std::swap(r.Curve.m_X[3], r.Curve.m_X[4]);
    });
    CStorageHelper storage(DocumentWith(WrittenStreams(*source)));
    CConfig read;
    CScopedRecordingSink sink;
    EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), STG_E_DOCFILECORRUPT);
}

// The point count is left alone, so the curve still claims its points and the reader has to notice
// that their values are of no use.
void ZeroCurve(CPowerCurve& curve)
{
    std::fill(curve.m_X.begin(), curve.m_X.end(), 0.0);
    std::fill(curve.m_Y.begin(), curve.m_Y.end(), 0.0);
}

// What the calculations look up or divide by, zeroed or cut in a set
// component's stream: the document reads as damaged instead of throwing or
// giving NaN figures at first use (the configuration's copy, the fuel
// economy, gradeability and vehicle power results). The engines here are
// ones the tables do not have, so their stored curves are what they run on.
TEST(ConfigStream, StoredValuesTheCalculationsCannotRunOnAreADamagedDocument)
{
    ConfigTables tables;
    const struct {
        const char* what;
        std::function<void(CConfig&)> damage;
    } cases[] = {
        {"rated curve zeroed",
         [](CConfig& c) { EditRating(c.GetEngine(), [](CEngineRating& r) { ZeroCurve(r.Curve); }); }},
        {"rated curve of one point",
         [](CConfig& c) { EditRating(c.GetEngine(), [&](CEngineRating& r) { r.Curve.m_Count = 1; }); }},
        {"cruise curve zeroed",
         [](CConfig& c) {
             EditRating(c.GetEngine(),
                        [&](CEngineRating& r) { r.EngineId = 10999; }); // a pairing the tables do not have
             EditCruiseRating(c.GetEngine(), [](CEngineRating& r) { ZeroCurve(r.Curve); });
         }},
        {"limited curve zeroed",
         [](CConfig& c) {
             // Starts from a copy of the rating's curve so that the limited curve keeps a normal
             // number of points and only its values are zero.
             CPowerCurve zeroed = c.GetEngine().GetRating().Curve;
             ZeroCurve(zeroed);
             SetLimitBuiltOn(c.GetEngine(), zeroed, 1400);
         }},
        {"no forward gear",
         [](CConfig& c) {
             // The gear count and the list of steps are emptied together, so the two agree and the
             // lack of gears is the only thing wrong.
             c.GetTransmission().SetForwardGearCount(0);
             EditSteps(c.GetTransmission(), Direction::Forward,
                       [&](std::vector<GEAR_ENTRY>& steps) { steps.clear(); });
         }},
        {"a forward ratio of 0",
         [](CConfig& c) {
             EditGear(c.GetTransmission(), Direction::Forward, 9, [&](TRANS_GEAR& g) { g.Ratio = 0.0; });
         }},
        {"a reverse ratio of 0",
         [](CConfig& c) {
             EditGear(c.GetTransmission(), Direction::Reverse, 0, [&](TRANS_GEAR& g) { g.Ratio = 0.0; });
         }},
        {"an auxiliary ratio of 0",
         [](CConfig& c) {
             // The count of 2 brings the second ratio into use. The zero stands there, so it is a
             // value the calculations would meet.
             c.GetTransmission().SetAuxRatioCount(2);
             c.GetTransmission().SetAuxRatios({1.0, 0.0, 1.0, 1.0});
         }},
        {"a user schedule's step ratio of 0", // user-entered steps are kept, not rebuilt
         [](CConfig& c) {
             c.GetTransmission().SetShiftSchedule(SHIFT_USER);
             EditStep(c.GetTransmission(), Direction::Forward, 3, [&](GEAR_ENTRY& s) { s.Ratio = 0.0; });
         }},
        {"an input ratio of 0", [](CConfig& c) { c.GetTransmission().SetInputRatio(0.0); }},
        {"an axle ratio of 0", [](CConfig& c) { c.GetAxles().SetRatio(0, 0.0); }},
        {"the second speed's axle ratio of 0",
         [](CConfig& c) {
             // Index 1 is the second speed's ratio, so the axles need two speeds before the zero
             // in it matters.
             c.GetAxles().SetSpeedCount(2);
             c.GetAxles().SetRatio(1, 0.0);
         }},
        {"a tire radius of 0",
         [](CConfig& c) { TakeTire(c.GetTires(), "no radius", c.GetTires().GetModel().m_RevsPerMile, 0.0); }},
        {"no tire revolutions", [](CConfig& c) { c.GetTires().SetRevsPerMile(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = AssembledConfig(tables, MakeManualRecord(), PAIRING_ID, 1);
        // Done before the damage, because the cruise curve case sets an identifier of its own,
        // which must be the one that remains.
        EditRating(source->GetEngine(), [&](CEngineRating& r) { r.EngineId = 4444; });
        c.damage(*source);
        const auto streams = WrittenStreams(*source);
        CScopedRecordingSink sink;
        CStorageHelper storage(DocumentWith(streams));
        CConfig read;
        EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), STG_E_DOCFILECORRUPT);

        // The same values in components that are flagged, not set, are
        // stored as they were: nothing is computed with them.
        auto flagged = streams;
        // Transmission, engine, tires and axles become flagged while application, accessories and
        // driveline stay set. These four hold all the values damaged in the cases above, so the
        // same bytes must now be accepted.
        flagged["Status"] = {1, 2, 2, 2, 2, 1, 1};
        CStorageHelper flaggedStorage(DocumentWith(flagged));
        CConfig readFlagged;
        EXPECT_EQ(readFlagged.ReadStream(flaggedStorage, 1, 7, tables.Tables()), S_OK);
    }

    // A new transmission (zero ratios), as a failed look-up leaves it, with
    // its status flagged: a configuration the user saved that way reads.
    auto source = ManualConfig(tables);
    source->SetTransmission(CTransmission());
    // Without this the zero ratios would sit in a set component, which is the case refused above.
    source->SetStatus(COMPONENT_TRANSMISSION, STATUS_FLAGGED);
    CStorageHelper storage(DocumentWith(WrittenStreams(*source)));
    CConfig read;
    CScopedRecordingSink sink;
    EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), S_OK);
    EXPECT_EQ(read.GetStatus(COMPONENT_TRANSMISSION), STATUS_FLAGGED);

    // A document before 1.6 holds the torque limit but not the limited curve:
    // the engine keeps the curve it had, and the document reads.
    auto limited = ManualConfig(tables);
    ASSERT_TRUE(limited->GetEngine().SetTorqueLimit(1400, 1.0));
    // 1.4 loses the limited curve but keeps the torque-limit bytes. A 1.5 document would not do
    // here, since OlderDocument takes those bytes out of it.
    CStorageHelper old(DocumentWith(OlderDocument::Of(WrittenStreams(*limited), 0x0104)));
    CConfig readOld;
    EXPECT_EQ(readOld.ReadStream(old, 1, 4, tables.Tables()), S_OK);
    EXPECT_EQ(readOld.GetEngine().GetTorqueLimited(), 1);
}

// Finite stored values so far beyond any vehicle's (a damaged exponent) that
// what is computed from them overflows: the document is damaged as if it
// held the infinity itself.
TEST(ConfigStream, ValuesWhoseCalculationsOverflowAreADamagedDocument)
{
    ConfigTables tables;
    const struct {
        const char* what;
        bool automatic;
        std::function<void(CConfig&)> damage;
    } cases[] = {
        {"rated powers of 1e308 up and down", false,
         [](CConfig& c) {
             EditRating(c.GetEngine(), [](CEngineRating& rating) {
                 // Each value is finite, but the step between neighbours is 2e308, beyond the
                 // largest double of about 1.8e308, so a difference taken between them becomes
                 // infinite.
                 for (std::size_t i = 0; i < rating.Curve.m_Count; ++i)
                     rating.Curve.m_Y[i] = (i % 2 == 0) ? 1e308 : -1e308;
             });
         }},
        {"a converter speed ratio of 1e308", true,
         [](CConfig& c) {
             // Still a finite number, but multiplying it by as little as 2 gives infinity.
             EditConverter(c.GetTransmission(), [&](CTorqueConverter& k) { k.m_SpeedRatio[0] = 1e308; });
         }},
        {"an output loss of 1e307 hp at 1 r/min", true,
         [](CConfig& c) {
             // Torque in lb-ft is power in hp times about 5252 divided by r/min. Here that is
             // about 5.25e310, which no double can hold, although both stored numbers are finite.
             EditOutputLoss(c.GetTransmission(), 0, [](CPowerCurve& loss) {
                 loss.m_X[1] = 1.0;
                 loss.m_Y[1] = 1e307;
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = c.automatic ? AutomaticConfig(tables) : ManualConfig(tables);
        EditRating(source->GetEngine(),
                   [&](CEngineRating& r) { r.EngineId = 4444; }); // its stored curve is what it runs on
        c.damage(*source);
        CStorageHelper storage(DocumentWith(WrittenStreams(*source)));
        CConfig read;
        CScopedRecordingSink sink;
        EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), STG_E_DOCFILECORRUPT);
    }
}

// Where a counted text that starts at at ends.
std::size_t AfterText(const Bytes& bytes, std::size_t at)
{
    // The second byte counts for 256 each: the length bytes 3, 1 mean 259 characters, and a text
    // at offset 0 then ends at 261.
    return at + 2 + (bytes[at] | (bytes[at + 1] << 8));
}

// Overwrites eight bytes in place, so the stream keeps its length and everything behind the number
// stays where it was. The assertion returns before the copy if the eight bytes would run past the
// end.
void PutDouble(Bytes& bytes, std::size_t at, double value)
{
    ASSERT_LE(at + 8, bytes.size());
    std::memcpy(bytes.data() + at, &value, 8); // the host is little-endian, as the stream
}

// A NaN or an infinity where a stream holds a number is damage whichever
// component it sits in: the read fails instead of carrying it into the
// figures.
TEST(ConfigStream, ANonFiniteNumberIsADamagedDocument)
{
    ConfigTables tables;
    CScopedRecordingSink sink;
    auto source = ManualConfig(tables);
    const auto streams = WrittenStreams(*source);
    constexpr std::size_t kMap = 1622;
    // Most of these offsets depend on the length of the texts in front, so they are functions that
    // walk the actual bytes. An offset must hit the start of a double, or the pattern written
    // would be spread over two fields.
    const struct {
        const char* stream;
        std::function<std::size_t(const Bytes&)> at; // of a double in it
    } places[] = {
        {"Application", [](const Bytes&) { return std::size_t{57}; }}, // gross weight
        {"Accessories", [](const Bytes&) { return std::size_t{0}; }},  // fan factor
        {"Engine",
         [](const Bytes& b) { return AfterText(b, AfterText(b, AfterText(b, 0)) + kMap) + kMap + 1; }},
        {"Tires", [](const Bytes& b) { return AfterText(b, 0); }},
        {"Transmission", [](const Bytes& b) { return AfterText(b, AfterText(b, AfterText(b, 0))) + 1; }},
        {"Driveline", [](const Bytes& b) { return AfterText(b, AfterText(b, 0)); }},
    };
    for (const auto& place : places) {
        for (const double bad :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(std::string(place.stream) + " " + std::to_string(bad));
            // A fresh copy for each value, so exactly one number in the whole document is bad at a
            // time.
            auto damaged = streams;
            Bytes& bytes = damaged.at(place.stream);
            PutDouble(bytes, place.at(bytes), bad);
            CStorageHelper storage(DocumentWith(damaged));
            CConfig read;
            EXPECT_EQ(read.ReadStream(storage, 1, 7, tables.Tables()), STG_E_DOCFILECORRUPT);
        }
    }
}

// Reads a damaged document: a result and no crash. A read that fails fails
// with a storage code. One that succeeds leaves a configuration of finite
// numbers that holds every component its status promises; when complete, it
// copies and its physics run (the calculations throw for nothing the read
// let through); an incomplete one's notes and physics report their trouble
// by throwing at worst.
struct DamageTally {
    // Reads that returned a failure code. One that threw is reported as a test failure and counted
    // nowhere.
    int failed = 0;
    int read = 0;
    // A part of the successful reads, not a third outcome beside them.
    int complete = 0;
};

// Works on a storage that is already open and adds its outcome to the caller's tally, so a test
// can judge a whole series of variants afterwards.
void ReadDamaged(CStorageHelper& storage, int major, int minor, const ConfigTables& tables,
                 DamageTally& tally, const std::string& what)
{
    CConfig config;
    HRESULT hr = S_OK;
    try {
        hr = config.ReadStream(storage, major, minor, tables.Tables());
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": the read threw " << e.what();
        return;
    }
    if (Failed(hr)) {
        ++tally.failed;
        return;
    }
    ++tally.read;
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // entries found.
    EXPECT_EQ(NonFiniteValues(config), std::vector<std::string>{}) << what;
    EXPECT_EQ(MissingPromisedStreams(config, storage, major, minor), std::vector<std::string>{}) << what;
    // Asked once, before the notes are updated, so that the tally and the handler below both judge
    // the configuration as it was read.
    const bool complete = config.IsComplete();
    tally.complete += complete ? 1 : 0;
    try {
        const CConfig copy(config);
        config.UpdateAdvisoryNotes(0, 1, false);
        const double speed = 40;
        const std::uint8_t steps = config.GetTransmission().GetStepCount(Direction::Forward);
        // The number of steps comes from the damaged document. With 0 the body never runs, and
        // with 255 the counter still reaches the end without wrapping.
        for (std::uint8_t step = 0; step < steps; ++step) {
            const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, step);
            CGradeability(config.GetPhysics()).GetGradeability(speed, rpm, Direction::Forward, step, false);
            CGradeability(config.GetPhysics()).GetGradeability(speed, rpm, Direction::Forward, step, true);
            CFuelEconomy(config.GetPhysics())
                .GetFuelEconomy(rpm, speed, 7.05, Direction::Forward, step, false);
            CGradeability(config.GetPhysics())
                .GetStartability(config.GetApplication().m_GrossWeight, Direction::Forward, step);
        }
        config.GetTitle();
    } catch (const std::exception& e) {
        // An exception is a failure only for a complete configuration. For an incomplete one it is
        // an accepted way to report that something is lacking.
        if (complete)
            ADD_FAILURE() << what << ": a complete configuration threw " << e.what();
    }
}

TEST(ConfigStream, RandomlyDamagedStreamsFailCleanly)
{
    ConfigTables tables;
    CScopedRecordingSink sink;
    auto source = AutomaticConfig(tables);
    const auto streams = WrittenStreams(*source);
    // A fixed seed makes the generator repeat the same sequence, and the map is walked in name
    // order, so a variant number in a failure message can be reproduced.
    std::mt19937 random(20241103);
    constexpr int kVariants = 120;
    int complete = 0;
    for (const auto& [name, valid] : streams) {
        DamageTally tally;
        for (int variant = 0; variant < kVariants; ++variant) {
            auto damaged = streams;
            // Only this one stream is damaged and the rest stay valid, so a failure counted in
            // this tally is due to the stream named.
            damaged[name] = DamagedStream(valid, random);
            CStorageHelper storage(DocumentWith(damaged));
            ReadDamaged(storage, 1, 7, tables, tally, name + " variant " + std::to_string(variant));
            // Drops the messages of this variant so that they do not pile up over the series.
            sink.Sink().Clear();
        }
        // For each stream at least one of the 120 variants must be refused. A stream whose damage
        // was never noticed would fail here.
        EXPECT_GT(tally.failed, 0) << name;
        complete += tally.complete;
    }
    EXPECT_GT(complete, 0) << "damage that passes for a whole configuration is run";
}

TEST(ConfigStream, RandomlyDamagedDocumentsFailCleanly)
{
    ConfigTables tables;
    ScratchFolder folder;
    CScopedRecordingSink sink;
    auto source = ManualConfig(tables);
    const std::filesystem::path path = folder / "vehicle.cfg";
    WriteDocument(*source, path);
    const Bytes valid = ReadFileAsBytes(path);
    std::mt19937 random(7310);
    DamageTally tally;
    int unopened = 0;
    constexpr int kVariants = 300;
    for (int variant = 0; variant < kVariants; ++variant) {
        // Each variant is made from the intact bytes, so damage does not build up. It can hit any
        // part of the file, the header and the storage's own structure included.
        ReplaceFileBytes(path, DamagedStream(valid, random));
        // Created inside the loop, so the previous variant's document is gone before the file is
        // replaced again.
        CStorageHelper root;
        std::int16_t version = 0;
        int kind = 0;
        if (Failed(root.OpenDocument(path)) || Failed(root.ReadHeader(version, kind))) {
            // Damage that already stops the opening or the header is counted apart, because
            // ReadDamaged needs a version to start from.
            ++unopened;
            continue;
        }
        ReadDamaged(root, version >> 8, version & 0xFF, tables, tally, "variant " + std::to_string(variant));
        sink.Sink().Clear();
    }
    EXPECT_GT(unopened + tally.failed, 0);
    // Guards against a series in which no variant gets as far as the checks on a configuration
    // that was read.
    EXPECT_GT(tally.read, 0) << "most damage hits no stream";
    EXPECT_GT(tally.complete, 0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
