// Comparison rows and the simulation store in compound files: what a row's
// storage holds and the byte sizes of its streams, round trips through a file
// on disk, rows of the 1.6 format with and without their driveline, and
// missing, cut and damaged streams, which fail clearly and leave the row or
// store without anything half read.
#include "simulation/run/shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "model/config_promises.h"
#include "simulation/config_table.h"
#include "simulation/sim_store.h"
#include "simulation/sim_table.h"

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The high byte is the major version and the low byte the minor one, so this is 1.6. A row with a
// driveline is still read under this file version, and CConfigTable::RowVersion raises it to
// 0x0107 for that row.
constexpr std::int16_t COMPARISON_VERSION = 0x0106; // what .pct and .sct files carry
// The "ConfigResults" stream holds this many doubles after its two texts, 160 bytes. The
// static_assert in ExpectSameFigures ties the list of compared members to the same number, so the
// two change together.
constexpr std::size_t CONFIG_RESULTS_DOUBLES = 20;
// 168 bytes of eight-byte values and 16 bytes of four-byte ones, 184 in all.
constexpr std::size_t SIM_RESULTS_BYTES = 21 * 8 + 4 * 4;

// The order counts: the tests compare this list with the children of a storage element by element,
// so it has to follow the order in which Write creates the streams.
const std::vector<std::string> kConfigStreams = {"Status", "Application", "Axles", "Accessories",
                                                 "Engine", "Tires",       "Transmission", "Driveline"};

// Reads go through the program's tables, as in the program.
class ComparisonStorage : public ShippedDataSet {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body but still call
        // TearDown, which then resets a scope that was never made; that is harmless.
        ASSERT_EQ(Mask(), 0);
        m_Context.dataFileManager = &Manager();
        // The context gets its file manager before the scope is opened on it, so nothing that runs
        // in the scope meets a context without one.
        m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
    }
    void TearDown() override { m_Scope.reset(); }

    // A row of the shipped tractor with that transmission, as a run leaves it.
    static std::unique_ptr<CSimTable> RunRow(const char* transmission, const char* description)
    {
        // A tractor that cannot be built gives a null row instead of a failure here, so each
        // caller has to assert the pointer before using it.
        const auto config = ShippedTractor(transmission);
        if (!config)
            return nullptr;
        auto row = std::make_unique<CSimTable>();
        // The configuration goes in first and the description after it, so whatever SetConfig
        // fills in cannot replace the description the tests look for.
        row->SetConfig(config.get());
        row->m_Description = description;
        row->m_RouteName = "Coastal Interstate";
        row->m_Distance = 476.0;
        row->m_OutboundWeight = 80000.0;
        row->m_ReturnWeight = 80000.0;
        // The four counts differ from one another (41, 7, 3, 2), so a reader that took them in
        // another order would fail in ExpectSameRunTotals.
        row->m_ShiftCount = 41;
        row->m_TopShiftCount = 7;
        row->m_TopDownshifts = 3;
        row->m_TopMinus1Downshifts = 2;
        row->m_AverageLoad = 54.25;
        row->m_TopGearMinus1Time = 610.0;
        row->m_CruiseTime = 20000.0;
        row->m_TopGearTime = 25000.0;
        row->SetResults(70.0, 2.5, 476.0, 28000.0, 92.5, 120.0, 14.1);
        return row;
    }

    // Declared before m_Scope and therefore destroyed after it: the scope is built on this object
    // and must not outlive it.
    CServiceContext m_Context;
    std::unique_ptr<CScopedServiceContext> m_Scope;
};

// Two bytes of count, the characters and one more byte: "Manual 10" takes 2 + 9 + 1 = 12 bytes and
// an empty text 3. AfterText steps over two bytes plus the stored count, so both agree only when
// that count takes in the extra byte.
std::size_t CountedTextBytes(const std::string& text) { return 2 + text.size() + 1; }

// An absent stream or a failing size query is reported with ADD_FAILURE, since the fatal macros
// cannot be used in a function that returns a value. The result is then 0, so a caller expecting a
// positive size fails too.
std::uint64_t StreamSize(CStorageHelper& storage, const std::string& name)
{
    const auto stream = storage.OpenStream(name);
    std::uint64_t size = 0;
    if (!stream || Failed(stream->GetSize(size)))
        ADD_FAILURE() << "no stream " << name;
    return size;
}

// A file path of the test's own, removed with it.
class ScratchFile {
public:
    // The process id keeps test processes that run side by side apart, and the name separates the
    // files of different tests within one process. Nothing is created here; only the path is made.
    explicit ScratchFile(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() /
                 ("torvane-comparison-" + std::to_string(::getpid()) + "-" + name))
    {
    }
    // Removal reports through an error code because an exception must not leave a destructor; a
    // file that was never created is no error either. The tests declare the scratch file before
    // the helpers that open it, so those are destroyed first and the file is no longer held when
    // it is removed.
    ~ScratchFile()
    {
        std::error_code ec;
        std::filesystem::remove(m_Path, ec);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// One to three changes to valid bytes: a flipped bit, a byte set to a
// telling value, or a cut.
std::vector<std::uint8_t> Damaged(std::vector<std::uint8_t> bytes, std::mt19937& random)
{
    const int changes = 1 + static_cast<int>(random() % 3);
    // The check for empty bytes guards the remainder by the size in the loop: a cut at position 0
    // leaves nothing, and a further change would divide by zero.
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 3) {
        case 0:
            bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1: {
            // The ends of the signed and unsigned byte ranges, where lengths, counts and signs
            // tend to tip over.
            const std::uint8_t telling[] = {0, 1, 0x7F, 0x80, 0xFF};
            bytes[at] = telling[random() % std::size(telling)];
            break;
        }
        default:
            // The position is below the current size, so this shortens the bytes by at least one.
            bytes.resize(at);
            break;
        }
    }
    return bytes;
}

// Compares with exact equality and no tolerance, because stored doubles must come back bit for bit
// and not merely close. A CSimTable can be passed directly, since it is also a CConfigFigures.
void ExpectSameFigures(const CConfigFigures& a, const CConfigFigures& b)
{
    EXPECT_EQ(a.m_Subject, b.m_Subject);
    EXPECT_EQ(a.m_Description, b.m_Description);
    // Pointers to members let one loop compare all the stored figures and name the failing one by
    // its position, counted from 1. m_PowerLaunch and m_RoadSpeedDefEconomy are left out because
    // the stream does not carry them, so they differ after a round trip.
    const double CConfigFigures::*stored[] = {
        &CConfigFigures::m_RoadSpeed,           &CConfigFigures::m_CruiseSpeed,
        &CConfigFigures::m_GovernedRpm,         &CConfigFigures::m_DownshiftRpm,
        &CConfigFigures::m_IdleRpm,             &CConfigFigures::m_RoadSpeedRpm,
        &CConfigFigures::m_CruiseSpeedRpm,      &CConfigFigures::m_GearedSpeed,
        &CConfigFigures::m_DownshiftRpmSpeed,   &CConfigFigures::m_TopGearGradeability,
        &CConfigFigures::m_RoadSpeedGradeability, &CConfigFigures::m_FuelDensity,
        &CConfigFigures::m_DefDensity,          &CConfigFigures::m_RoadSpeedFuelEconomy,
        &CConfigFigures::m_ReverseStartability, &CConfigFigures::m_FirstStartability,
        &CConfigFigures::m_SecondStartability,  &CConfigFigures::m_ReverseIdleSpeed,
        &CConfigFigures::m_FirstIdleSpeed,      &CConfigFigures::m_TopDownshiftSpeed,
    };
    static_assert(std::size(stored) == CONFIG_RESULTS_DOUBLES);
    for (std::size_t i = 0; i < std::size(stored); ++i)
        EXPECT_EQ(a.*stored[i], b.*stored[i]) << "figure " << i + 1;
}

// Exact comparison again, as the totals are stored and not worked out anew on reading.
void ExpectSameRunTotals(const CSimTable& a, const CSimTable& b)
{
    EXPECT_EQ(a.m_ShiftCount, b.m_ShiftCount);
    EXPECT_EQ(a.m_TopShiftCount, b.m_TopShiftCount);
    EXPECT_EQ(a.m_TopDownshifts, b.m_TopDownshifts);
    EXPECT_EQ(a.m_TopMinus1Downshifts, b.m_TopMinus1Downshifts);
    EXPECT_EQ(a.m_AverageLoad, b.m_AverageLoad);
    EXPECT_EQ(a.m_TripFuel, b.m_TripFuel);
    EXPECT_EQ(a.m_TripDef, b.m_TripDef);
    EXPECT_EQ(a.m_TripDistance, b.m_TripDistance);
    EXPECT_EQ(a.m_TripTime, b.m_TripTime);
    EXPECT_EQ(a.m_FuelEconomy, b.m_FuelEconomy);
    EXPECT_EQ(a.m_DefEconomy, b.m_DefEconomy);
    EXPECT_EQ(a.m_AverageSpeed, b.m_AverageSpeed);
    EXPECT_EQ(a.m_TopGearTimePercent, b.m_TopGearTimePercent);
    EXPECT_EQ(a.m_TopGearMinus1Time, b.m_TopGearMinus1Time);
    EXPECT_EQ(a.m_IdleFuelRate, b.m_IdleFuelRate);
}

// Names the direct children only, in stored order and without sorting, so a comparison with a list
// checks the order of writing as well as the set of names.
std::vector<std::string> ChildNames(const CStorageElement& storage)
{
    std::vector<std::string> names;
    for (const auto& [name, element] : storage.m_Children)
        names.push_back(name);
    return names;
}

TEST_F(ComparisonStorage, ARowsStorageHoldsTheConfigurationAndItsFigures)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Manual 10");
    ASSERT_TRUE(row);
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    // The qualified call writes only the configuration part, even though the object is a
    // CSimTable. A plain row->Write would add "RouteData" and "SimResults" and break the list
    // compared below.
    ASSERT_EQ(row->CConfigTable::Write(storage), S_OK);
    std::vector<std::string> expected = kConfigStreams;
    expected.push_back("ConfigResults");
    EXPECT_EQ(ChildNames(*root), expected);
    // Seven status bytes mark a row that knows the driveline; the 1.6 rows before it have six.
    EXPECT_EQ(StreamSize(storage, "Status"), 7u);
    EXPECT_EQ(StreamSize(storage, "ConfigResults"),
              CountedTextBytes(row->m_Subject) + CountedTextBytes("Manual 10") + 8 * CONFIG_RESULTS_DOUBLES);

    // The simulation row adds the trip and the run's totals.
    auto simRoot = CStorageElement::NewStorage();
    CStorageHelper simStorage(simRoot);
    ASSERT_EQ(row->Write(simStorage), S_OK);
    // The list is extended and not rebuilt, which also checks that the simulation row writes its
    // own two streams after everything the configuration row writes.
    expected.push_back("RouteData");
    expected.push_back("SimResults");
    EXPECT_EQ(ChildNames(*simRoot), expected);
    EXPECT_EQ(StreamSize(simStorage, "SimResults"), SIM_RESULTS_BYTES);

    // Without a configuration only the figures are written.
    CConfigTable bare;
    bare.m_Description = "x";
    auto bareRoot = CStorageElement::NewStorage();
    CStorageHelper bareStorage(bareRoot);
    // Writing a row without a configuration is a success, not an error; what is left out is the
    // status and the component streams.
    EXPECT_EQ(bare.Write(bareStorage), S_OK);
    EXPECT_EQ(ChildNames(*bareRoot), std::vector<std::string>{"ConfigResults"});
    // The empty subject takes 3 bytes, the description "x" takes 4 and the doubles 160, which
    // makes 167.
    EXPECT_EQ(StreamSize(bareStorage, "ConfigResults"), 3 + 4 + 8 * CONFIG_RESULTS_DOUBLES);
}

TEST_F(ComparisonStorage, ARowComesBackFromAFileWithItsStoredFiguresAndDriveline)
{
    CScopedRecordingSink sink;
    const ScratchFile scratch("rows.sct");
    const auto& path = scratch.Path();
    const auto written = RunRow(SHIPPED_AUTOMATED, "VX9");
    ASSERT_TRUE(written);
    // Figures a recomputation would not give: the row shows what was stored.
    written->m_FirstStartability = 12.345;
    {
        // The inner block destroys the writing helper before the file is opened again, so what is
        // read below comes from the file on disk and not from an object still holding it.
        CStorageHelper file;
        ASSERT_EQ(file.CreateDocument(path), S_OK);
        auto rowStorage = file.CreateSubStorage("SimTable_0");
        ASSERT_TRUE(rowStorage);
        ASSERT_EQ(written->Write(*rowStorage), S_OK);
        rowStorage->CloseStorage();
        ASSERT_EQ(file.Commit(), S_OK);
    }
    CStorageHelper file;
    ASSERT_EQ(file.OpenDocument(path), S_OK);
    auto rowStorage = file.OpenSubStorage("SimTable_0");
    ASSERT_TRUE(rowStorage);
    CSimTable read;
    ASSERT_EQ(read.Read(*rowStorage, COMPARISON_VERSION), S_OK);
    ExpectSameFigures(read, *written);
    ExpectSameRunTotals(read, *written);
    EXPECT_EQ(read.m_FirstStartability, 12.345);
    // Shows that the written row had a value here. Without this, the zero in the row that was read
    // could simply mean that the figure was zero all along.
    EXPECT_GT(written->m_PowerLaunch, 0.0);
    EXPECT_EQ(read.m_PowerLaunch, 0.0) << "not in the stream";
    EXPECT_EQ(read.m_RoadSpeedDefEconomy, 0.0) << "not in the stream";
    EXPECT_EQ(read.m_RouteName, "Coastal Interstate");
    EXPECT_EQ(read.m_Distance, 476.0);
    EXPECT_EQ(read.m_OutboundWeight, 80000.0);

    ASSERT_TRUE(read.m_Config);
    const CConfig& config = *read.m_Config;
    EXPECT_TRUE(config.IsComplete()) << "the driveline stored in the row is read";
    EXPECT_EQ(config.m_Driveline.m_MDT, 20000.0);
    EXPECT_EQ(config.m_Transmission.m_Model, SHIPPED_AUTOMATED);
    EXPECT_EQ(config.m_Transmission.GetStepCount(1), written->m_Config->m_Transmission.GetStepCount(1));
    EXPECT_EQ(config.m_Engine.GetGovernedRpm(), written->m_Config->m_Engine.GetGovernedRpm());
    // The subject built from the configuration that was read has to match the text stored among
    // the figures, which ties the two parts of the row together.
    EXPECT_EQ(config.GetSubject(), written->m_Subject);
}

TEST_F(ComparisonStorage, ARowOfThe16FormatHasNoDriveline)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Old");
    ASSERT_TRUE(row);
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    ASSERT_EQ(row->CConfigTable::Write(storage), S_OK);
    // As the program wrote rows before drivelines: six status bytes, no stream.
    root->FindChild("Status")->m_Bytes.resize(6);
    std::erase_if(root->m_Children, [](const auto& child) { return child.first == "Driveline"; });
    // With neither a seventh status byte nor a driveline stream, RowVersion hands back the file's
    // version unchanged.
    EXPECT_EQ(CConfigTable::RowVersion(storage, COMPARISON_VERSION), COMPARISON_VERSION);

    CConfigTable read;
    ASSERT_EQ(read.Read(storage, COMPARISON_VERSION), S_OK);
    ASSERT_TRUE(read.m_Config);
    // An old row reads with success; the driveline is reported as not set while the other
    // components come through.
    EXPECT_EQ(read.m_Config->GetStatus(COMPONENT_DRIVELINE), STATUS_NOT_SET);
    EXPECT_EQ(read.m_Config->GetStatus(COMPONENT_ENGINE), STATUS_SET);
    ExpectSameFigures(read, *row);

    // The same storage with a driveline stream again is read as 1.7, but a
    // six-byte status cannot carry it: a damaged row, not a silent loss.
    CStorageHelper intact(CStorageElement::NewStorage());
    ASSERT_EQ(row->CConfigTable::Write(intact), S_OK);
    // The storage is complete, so the 1.6 of the file is raised to 1.7 for this row. The next
    // check passes 1.5 with the same storage and gets it back unchanged: the driveline matters
    // only when the file says 1.6.
    EXPECT_EQ(CConfigTable::RowVersion(intact, COMPARISON_VERSION), 0x0107);
    EXPECT_EQ(CConfigTable::RowVersion(intact, 0x0105), 0x0105) << "only 1.6 rows are read as 1.7";
    auto cut = CStorageElement::NewStorage();
    CStorageHelper cutStorage(cut);
    ASSERT_EQ(row->CConfigTable::Write(cutStorage), S_OK);
    cut->FindChild("Status")->m_Bytes.resize(6);
    CConfigTable failed;
    // A failing HRESULT is negative, so this accepts any failure code and does not bind the test
    // to one of them.
    EXPECT_LT(failed.Read(cutStorage, COMPARISON_VERSION), 0);
    EXPECT_FALSE(failed.m_Config);
}

TEST_F(ComparisonStorage, MissingStreamsKeepTheRowsValuesOnlyWhereThatIsNoLoss)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_AUTOMATIC, "Auto");
    ASSERT_TRUE(row);

    // No "ConfigResults" nor "SimResults": the configuration comes, the
    // figures and totals stay as they were.
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    ASSERT_EQ(row->Write(storage), S_OK);
    // The two streams are the row's results, which a reader can do without. Everything the status
    // bytes promise is still there, so the read succeeds.
    std::erase_if(root->m_Children,
                  [](const auto& child) { return child.first == "ConfigResults" || child.first == "SimResults"; });
    CSimTable read;
    // Marker values no stream supplies here: they survive only if the reader leaves a member alone
    // when its stream is absent, instead of clearing it.
    read.m_Description = "kept";
    read.m_TripFuel = 3.0;
    ASSERT_EQ(read.Read(storage, COMPARISON_VERSION), S_OK);
    ASSERT_TRUE(read.m_Config);
    EXPECT_EQ(read.m_Description, "kept");
    EXPECT_EQ(read.m_TripFuel, 3.0);
    EXPECT_EQ(read.m_RouteName, "Coastal Interstate");

    // No "Status": no configuration to show.
    auto noStatus = CStorageElement::NewStorage();
    CStorageHelper noStatusStorage(noStatus);
    ASSERT_EQ(row->Write(noStatusStorage), S_OK);
    std::erase_if(noStatus->m_Children, [](const auto& child) { return child.first == "Status"; });
    CSimTable none;
    // Without status bytes there is no telling which components were stored, so the whole read
    // fails although the component streams are all present.
    EXPECT_EQ(none.Read(noStatusStorage, COMPARISON_VERSION), E_FAIL);
    EXPECT_FALSE(none.m_Config);
}

struct DamageCase {
    const char* stream;
    HRESULT expected; // of a stream cut to half its length
};

// The seeded test walks the same table but uses only the stream names, since its random changes
// have no single expected result.
const DamageCase kDamageCases[] = {
    {"Status", STG_E_READFAULT},        {"Engine", STG_E_READFAULT},   {"Transmission", STG_E_READFAULT},
    {"ConfigResults", STG_E_READFAULT}, {"RouteData", STG_E_READFAULT}, {"SimResults", STG_E_READFAULT},
};

// A row that already shows something, to see that a failed read leaves it be.
void Prefill(CSimTable& row, const CConfig& config)
{
    row.SetConfig(&config);
    row.m_Description = "before";
    row.m_TripFuel = 1.0;
    row.m_RouteName = "before";
}

// The configuration is compared by address, so even an equal one put in its place counts as a
// change. The caller has to take that address after Prefill and before the read.
void ExpectUntouched(const CSimTable& row, const CConfig* config)
{
    EXPECT_EQ(row.m_Config.get(), config);
    EXPECT_EQ(row.m_Description, "before");
    EXPECT_EQ(row.m_TripFuel, 1.0);
    EXPECT_EQ(row.m_RouteName, "before");
}

// A flipped bit in a stream's name loses the stream. A row whose status
// bytes say a component was stored, and whose stream for it is gone, is
// damaged; in a 1.6 file too, whose rows this program writes with seven
// status bytes: only a row of six bytes predates the driveline.
TEST_F(ComparisonStorage, ARowThatLostAStoredComponentsStreamIsDamaged)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Manual");
    ASSERT_TRUE(row);
    // One component that rows of both formats have, and the driveline, whose absence is allowed
    // only in the older one.
    for (const char* name : {"Engine", "Driveline"}) {
        SCOPED_TRACE(name);
        auto root = CStorageElement::NewStorage();
        CStorageHelper storage(root);
        ASSERT_EQ(row->Write(storage), S_OK);
        // Flipping the lowest bit of the first letter turns "Engine" into "Dngine" and "Driveline"
        // into "Eriveline". The bytes stay in the storage but can no longer be found under the
        // name the reader asks for.
        for (auto& child : root->m_Children) {
            if (child.first == name)
                child.first[0] = static_cast<char>(child.first[0] ^ 1);
        }
        // This holds for the lost driveline too: the seven status bytes alone are enough to make
        // it a 1.7 row. Taking it for an old row would drop the component without a word.
        EXPECT_EQ(CConfigTable::RowVersion(storage, COMPARISON_VERSION), 0x0107);
        CSimTable read;
        Prefill(read, *row->m_Config);
        const CConfig* before = read.m_Config.get();
        EXPECT_EQ(read.Read(storage, COMPARISON_VERSION), STG_E_DOCFILECORRUPT);
        ExpectUntouched(read, before);
    }
}

TEST_F(ComparisonStorage, ACutOrUnreadableStreamFailsAndLeavesTheRowAsItWas)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Manual");
    ASSERT_TRUE(row);
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.stream);
        // Each stream is tried in two ways: cut to half, so that the reader runs out of bytes (7
        // status bytes become 3, 184 bytes of results become 92), and marked as damaged with its
        // full length kept.
        for (const bool unreadable : {false, true}) {
            auto root = CStorageElement::NewStorage();
            CStorageHelper storage(root);
            ASSERT_EQ(row->Write(storage), S_OK);
            const auto element = root->FindChild(c.stream);
            ASSERT_TRUE(element);
            if (unreadable)
                element->m_Damaged = true;
            else
                element->m_Bytes.resize(element->m_Bytes.size() / 2);
            CSimTable read;
            Prefill(read, *row->m_Config);
            const CConfig* before = read.m_Config.get();
            const HRESULT hr = read.Read(storage, COMPARISON_VERSION);
            // An unreadable status gives the same E_FAIL as an absent one, whereas a status that
            // is merely too short is a read fault. For the other streams in the table both kinds
            // of damage give the same code.
            if (unreadable && std::string(c.stream) == "Status")
                EXPECT_EQ(hr, E_FAIL);
            else
                EXPECT_EQ(hr, c.expected) << (unreadable ? "unreadable" : "cut");
            ExpectUntouched(read, before);
        }
    }
}

// Returns the position just past the counted text that starts at the given one. The count is
// little-endian: the bytes 07 00 at position 0 give 0 + 2 + 7 = 9. At least two bytes must remain
// at the start position, as nothing is checked here.
std::size_t AfterText(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return at + 2 + (bytes[at] | (bytes[at + 1] << 8));
}

// A figure, a total or a trip value that is a NaN or an infinity is damage:
// the row fails as a damaged one and keeps what it showed.
TEST_F(ComparisonStorage, ANonFiniteNumberIsADamagedRow)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_MANUAL, "Manual");
    ASSERT_TRUE(row);
    // Each entry finds the first double in its stream. In "ConfigResults" it follows two texts, in
    // "RouteData" two bytes and one text, and "SimResults" begins with it. The positions are
    // worked out from the bytes because they move with the length of the texts.
    const struct {
        const char* stream;
        std::function<std::size_t(const std::vector<std::uint8_t>&)> at; // of the first double
    } places[] = {
        {"ConfigResults", [](const auto& b) { return AfterText(b, AfterText(b, 0)); }},
        {"RouteData", [](const auto& b) { return AfterText(b, 2); }},
        {"SimResults", [](const auto&) { return std::size_t{0}; }},
    };
    for (const auto& place : places) {
        for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(std::string(place.stream) + " " + std::to_string(bad));
            auto root = CStorageElement::NewStorage();
            CStorageHelper storage(root);
            ASSERT_EQ(row->Write(storage), S_OK);
            // A reference into the stored stream, so the copy below changes what the read will
            // see. The position has to be exactly the start of a double, or the bad value would be
            // spread over two numbers and the test would no longer check what it says.
            auto& bytes = root->FindChild(place.stream)->m_Bytes;
            const std::size_t at = place.at(bytes);
            // Stops the test before the copy could write past the end of the stream.
            ASSERT_LE(at + 8, bytes.size());
            std::memcpy(bytes.data() + at, &bad, 8);
            CSimTable read;
            Prefill(read, *row->m_Config);
            const CConfig* before = read.m_Config.get();
            EXPECT_EQ(read.Read(storage, COMPARISON_VERSION), STG_E_DOCFILECORRUPT);
            ExpectUntouched(read, before);
        }
    }
}

// The names of a row's numbers that are not finite: its figures, its trip,
// its run's totals and its configuration's values.
std::vector<std::string> NonFiniteRowValues(const CSimTable& row)
{
    std::vector<std::string> names =
        row.m_Config ? NonFiniteValues(*row.m_Config) : std::vector<std::string>{};
    const auto check = [&](const char* name, double value) {
        if (!std::isfinite(value))
            names.push_back(name);
    };
    const CConfigFigures& f = row;
    // The 20 stored figures and the two that are not in the stream, because those must be finite
    // in a row that has been read as well.
    for (const double value : {f.m_RoadSpeed,
                               f.m_RoadSpeedRpm,
                               f.m_CruiseSpeed,
                               f.m_CruiseSpeedRpm,
                               f.m_GearedSpeed,
                               f.m_GovernedRpm,
                               f.m_DownshiftRpm,
                               f.m_DownshiftRpmSpeed,
                               f.m_TopGearGradeability,
                               f.m_RoadSpeedGradeability,
                               f.m_RoadSpeedFuelEconomy,
                               f.m_RoadSpeedDefEconomy,
                               f.m_ReverseStartability,
                               f.m_FirstStartability,
                               f.m_SecondStartability,
                               f.m_PowerLaunch,
                               f.m_IdleRpm,
                               f.m_ReverseIdleSpeed,
                               f.m_FirstIdleSpeed,
                               f.m_TopDownshiftSpeed,
                               f.m_FuelDensity,
                               f.m_DefDensity})
        check("figure", value);
    const CRouteDataSettings& trip = row;
    for (const double value :
         {trip.m_Distance, trip.m_IdleTime, trip.m_MaxGrade, trip.m_MinGrade, trip.m_MaxAltitude,
          trip.m_MinAltitude, trip.m_OutboundWeight, trip.m_ReturnWeight})
        check("trip", value);
    for (const double value :
         {row.m_AverageLoad, row.m_AverageSpeed, row.m_FuelEconomy, row.m_DefEconomy, row.m_TripTime,
          row.m_TopGearTimePercent, row.m_TopGearMinus1Time, row.m_TripFuel, row.m_TripDef,
          row.m_TripDistance, row.m_IdleFuelRate, row.m_AdvancedMapTime, row.m_RegenFuel})
        check("run total", value);
    return names;
}

TEST_F(ComparisonStorage, SeededDamageNeverPassesHalfARow)
{
    CScopedRecordingSink sink;
    const auto row = RunRow(SHIPPED_AUTOMATIC, "Auto");
    ASSERT_TRUE(row);
    // Kept as the undamaged source of bytes. Each variant starts from a freshly written storage
    // and changes one stream, so damage does not pile up from one variant to the next.
    auto clean = CStorageElement::NewStorage();
    {
        CStorageHelper storage(clean);
        ASSERT_EQ(row->Write(storage), S_OK);
    }
    // One generator runs through all 6 x 25 variants. The fixed seed makes a failure repeatable,
    // but a variant depends on all the draws before it: adding a stream or a draw changes each
    // later variant.
    std::mt19937 random(11614);
    for (const DamageCase& c : kDamageCases) {
        for (int variant = 0; variant < 25; ++variant) {
            SCOPED_TRACE(std::string(c.stream) + " variant " + std::to_string(variant));
            auto root = CStorageElement::NewStorage();
            CStorageHelper storage(root);
            ASSERT_EQ(row->Write(storage), S_OK);
            auto element = root->FindChild(c.stream);
            element->m_Bytes = Damaged(clean->FindChild(c.stream)->m_Bytes, random);
            CSimTable read;
            Prefill(read, *row->m_Config);
            const CConfig* before = read.m_Config.get();
            // Either outcome is allowed, because a changed byte may still give a valid row. A
            // failure must leave the old row alone, and a success must have replaced it
            // completely.
            if (Failed(read.Read(storage, COMPARISON_VERSION))) {
                ExpectUntouched(read, before);
                continue;
            }
            EXPECT_NE(read.m_Config.get(), before);
            ASSERT_TRUE(read.m_Config);
            EXPECT_EQ(NonFiniteRowValues(read), std::vector<std::string>{});
            // The version comes from the damaged storage itself, as in the read. It is then split
            // into major and minor: 0x0107 becomes 1 and 7.
            const std::int16_t rowVersion = CConfigTable::RowVersion(storage, COMPARISON_VERSION);
            EXPECT_EQ(MissingPromisedStreams(*read.m_Config, storage, rowVersion >> 8, rowVersion & 0xFF),
                      std::vector<std::string>{});
        }
    }
}

// The distinct row storages of a store's storage (names compare without
// regard to case, as in the file).
std::size_t RowStoragesPresent(const CStorageElement& root)
{
    std::size_t present = 0;
    for (std::size_t i = 0; i < 10; ++i)
        present += root.FindChild(CSimStore::RowStorageName(i)) ? 1 : 0;
    return present;
}

// Seeded damage to a whole store: flipped bits in the names of its
// elements and in its rows' elements, a damaged header, damaged streams. A
// store that reads holds a row for every row storage there, and every row
// is finite and holds every component its status promises.
TEST_F(ComparisonStorage, SeededDamageOfAStoreLosesNoRowUnseen)
{
    CScopedRecordingSink sink;
    CSimStore store;
    store.m_Comment = "three";
    for (const char* name : {"A", "B", "C"}) {
        auto row = RunRow(SHIPPED_MANUAL, name);
        ASSERT_TRUE(row);
        store.m_Rows.push_back(std::move(row));
    }
    std::mt19937 random(71160);
    // The count must not be zero. That holds below, as a written store, its rows and their names
    // are never empty.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int failed = 0;
    constexpr int kVariants = 150;
    for (int variant = 0; variant < kVariants; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        auto root = CStorageElement::NewStorage();
        {
            CStorageHelper storage(root);
            ASSERT_EQ(store.Write(storage), S_OK);
        }
        const int changes = 1 + static_cast<int>(random() % 2);
        for (int change = 0; change < changes; ++change) {
            CStorageElement* parent = root.get();
            // Pointers into the child lists stay valid through the changes, since only names and
            // bytes are altered and no element is added or removed.
            auto* child = &parent->m_Children[pick(parent->m_Children.size())];
            // Half of the draws that hit a row go one level down, to one of the row's own streams.
            if (child->second->m_IsStorage && random() % 2 == 0)
                child = &child->second->m_Children[pick(child->second->m_Children.size())];
            // A storage has no bytes of its own to damage, so it is always renamed. The draw
            // stands first and is therefore made for storages too; swapping the two conditions
            // would shift the sequence for all later variants.
            if (random() % 2 == 0 || child->second->m_IsStorage) {
                std::string& name = child->first;
                // Flips one of the low seven bits, which keeps an ASCII name ASCII. Flipping bit 5
                // of a letter only changes its case, and the element is still found.
                name[pick(name.size())] ^= static_cast<char>(1u << pick(7));
            } else {
                child->second->m_Bytes = Damaged(child->second->m_Bytes, random);
            }
        }
        CStorageHelper storage(root);
        CSimStore read;
        if (Failed(read.Read(storage, COMPARISON_VERSION))) {
            ++failed;
            // Unlike a single row, which keeps its old contents, a store that fails to read ends
            // up empty.
            EXPECT_EQ(read.GetCount(), 0u);
            continue;
        }
        // Catches a store that reads with success while a row storage is left behind, for example
        // after its count was lowered.
        EXPECT_EQ(read.GetCount(), RowStoragesPresent(*root));
        for (std::size_t i = 0; i < read.GetCount(); ++i) {
            const CSimTable& row = *read.m_Rows[i];
            ASSERT_TRUE(row.m_Config);
            EXPECT_EQ(NonFiniteRowValues(row), std::vector<std::string>{}) << "row " << i;
            // Row i of the store is checked against the storage of the same index, which relies on
            // rows being read in the order of their names.
            auto rowStorage = storage.OpenSubStorage(CSimStore::RowStorageName(i));
            ASSERT_TRUE(rowStorage);
            const std::int16_t rowVersion = CConfigTable::RowVersion(*rowStorage, COMPARISON_VERSION);
            EXPECT_EQ(MissingPromisedStreams(*row.m_Config, *rowStorage, rowVersion >> 8, rowVersion & 0xFF),
                      std::vector<std::string>{})
                << "row " << i;
        }
    }
    // More than 15 of the 150 variants must fail and at least one must succeed. Otherwise the
    // damage would be too weak to test anything, or the checks on stores that do read would never
    // run.
    EXPECT_GT(failed, kVariants / 10);
    EXPECT_LT(failed, kVariants);
}

TEST_F(ComparisonStorage, AStoreOfThreeRowsComesBackWhole)
{
    CScopedRecordingSink sink;
    const ScratchFile scratch("comparison.sct");
    const auto& path = scratch.Path();
    CSimStore store;
    store.m_RouteName = "Coastal Interstate";
    store.m_Distance = 476.0;
    store.m_Comment = "Line-haul candidates";
    store.m_Automatic = 0;
    // The first and third rows have the same transmission, so only the description and the shift
    // count tell them apart if rows were swapped.
    const char* kinds[] = {SHIPPED_MANUAL, SHIPPED_AUTOMATED, SHIPPED_MANUAL};
    const char* names[] = {"First", "Second", "Third"};
    for (int i = 0; i < 3; ++i) {
        auto row = RunRow(kinds[i], names[i]);
        ASSERT_TRUE(row);
        row->m_ShiftCount = 10 + i;
        store.m_Rows.push_back(std::move(row));
    }
    {
        CStorageHelper file;
        ASSERT_EQ(file.CreateDocument(path), S_OK);
        ASSERT_EQ(file.WriteHeader(5), S_OK);
        ASSERT_EQ(store.Write(file), S_OK);
        // Four bytes for the row count, the comment and four more bytes: with the 20 characters
        // used here that is 4 + 23 + 4 = 31.
        EXPECT_EQ(StreamSize(file, "SimStoreHeader"), 4 + CountedTextBytes(store.m_Comment) + 4);
        ASSERT_EQ(file.Commit(), S_OK);
    }
    CStorageHelper file;
    ASSERT_EQ(file.OpenDocument(path), S_OK);
    for (const char* name : {"RouteData", "SimStoreHeader", "SimTable_0", "SimTable_1", "SimTable_2"})
        EXPECT_TRUE(file.HasElement(name)) << name;
    EXPECT_FALSE(file.HasElement("SimTable_3"));

    CSimStore read;
    read.AddRow(); // a store is emptied before it reads
    ASSERT_EQ(read.Read(file, COMPARISON_VERSION), S_OK);
    EXPECT_EQ(read.m_RouteName, "Coastal Interstate");
    EXPECT_EQ(read.m_Distance, 476.0);
    EXPECT_EQ(read.m_Comment, "Line-haul candidates");
    EXPECT_EQ(read.m_Automatic, 0);
    ASSERT_EQ(read.GetCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.m_Rows[i]->m_Description, names[i]);
        EXPECT_EQ(read.m_Rows[i]->m_ShiftCount, static_cast<int>(10 + i));
        ExpectSameFigures(*read.m_Rows[i], *store.m_Rows[i]);
        ASSERT_TRUE(read.m_Rows[i]->m_Config);
    }

    // Copy: the same rows in the same order, each with its own configuration.
    CSimStore copy;
    copy.Copy(&read);
    EXPECT_EQ(copy.m_Comment, read.m_Comment);
    EXPECT_EQ(copy.m_RouteName, read.m_RouteName);
    ASSERT_EQ(copy.GetCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.m_Rows[i]->m_Description, names[i]);
        // Different addresses show that the copy does not share its configurations with the
        // source, so changing or destroying one store leaves the other's rows intact.
        EXPECT_NE(copy.m_Rows[i]->m_Config.get(), read.m_Rows[i]->m_Config.get());
    }
}

// A comparison file of a version above the newest the program knows is
// refused as newer: no row and no route settings are read.
TEST_F(ComparisonStorage, AVersionAboveTheNewestIsRefused)
{
    CScopedRecordingSink sink;
    CSimStore store;
    store.m_RouteName = "Coastal Interstate";
    auto row = RunRow(SHIPPED_MANUAL, "Manual");
    ASSERT_TRUE(row);
    store.m_Rows.push_back(std::move(row));
    CStorageHelper storage(CStorageElement::NewStorage());
    ASSERT_EQ(store.Write(storage), S_OK);
    auto rowStorage = storage.OpenSubStorage(CSimStore::RowStorageName(0));
    ASSERT_TRUE(rowStorage);
    // 0x0108 is the first value above the 0x0107 that rows are read as, 0x0163 has a far higher
    // minor version, and 0x2001 has a higher major version with a low minor one. The last would
    // slip through a check of the minor version alone.
    for (const std::int16_t version : {0x0108, 0x0163, 0x2001}) {
        SCOPED_TRACE(version);
        CSimStore read;
        // The added row makes the empty count below mean something: a refused store is still
        // cleared, whereas a refused row keeps what it showed.
        read.AddRow();
        EXPECT_EQ(read.Read(storage, version), TORVANE_E_NEWERVERSION);
        EXPECT_EQ(read.GetCount(), 0u);
        EXPECT_EQ(read.m_RouteName, "");

        CSimTable readRow;
        Prefill(readRow, *store.m_Rows[0]->m_Config);
        const CConfig* before = readRow.m_Config.get();
        EXPECT_EQ(readRow.Read(*rowStorage, version), TORVANE_E_NEWERVERSION);
        ExpectUntouched(readRow, before);
    }
}

TEST_F(ComparisonStorage, AStoreWithAMissingRowOrDamagedHeaderHoldsNoRows)
{
    CScopedRecordingSink sink;
    CSimStore store;
    store.m_Comment = "two rows";
    store.m_Automatic = 1;
    for (const char* name : {"A", "B"}) {
        auto row = RunRow(SHIPPED_AUTOMATIC, name);
        ASSERT_TRUE(row);
        store.m_Rows.push_back(std::move(row));
    }
    // Gives each case its own freshly written storage, so one case's damage cannot reach the next.
    // The check inside is non-fatal because the lambda returns a value.
    const auto written = [&] {
        auto root = CStorageElement::NewStorage();
        CStorageHelper storage(root);
        EXPECT_EQ(store.Write(storage), S_OK);
        return root;
    };
    // Overwrites the row count in the first four bytes of the header, lowest byte first: 1000000
    // is 0x000F4240 and becomes 40 42 0F 00. Going through an unsigned type gives -2 the bytes FE
    // FF FF FF.
    const auto setCount = [](CStorageElement& root, std::int32_t count) {
        auto& bytes = root.FindChild("SimStoreHeader")->m_Bytes;
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i));
    };

    // The codes separate two kinds of trouble: a header or row that cannot be found gives E_FAIL,
    // and a count that contradicts the rows present, or is negative, gives STG_E_DOCFILECORRUPT. A
    // header cut to 7 bytes keeps the count, the comment's length and one character, so the text
    // runs out.
    const struct {
        const char* what;
        std::function<void(CStorageElement&)> damage;
        HRESULT expected;
    } cases[] = {
        {"second row missing",
         [](CStorageElement& root) {
             std::erase_if(root.m_Children, [](const auto& child) { return child.first == "SimTable_1"; });
         },
         E_FAIL},
        {"a count beyond the rows", [&](CStorageElement& root) { setCount(root, 1000000); }, E_FAIL},
        {"a negative count", [&](CStorageElement& root) { setCount(root, -2); }, STG_E_DOCFILECORRUPT},
        // A count below the rows stored would drop the rows beyond it unseen.
        {"a count below the rows", [&](CStorageElement& root) { setCount(root, 1); }, STG_E_DOCFILECORRUPT},
        {"a count of 0 with rows", [&](CStorageElement& root) { setCount(root, 0); }, STG_E_DOCFILECORRUPT},
        {"no header",
         [](CStorageElement& root) {
             std::erase_if(root.m_Children, [](const auto& child) { return child.first == "SimStoreHeader"; });
         },
         E_FAIL},
        {"header cut in the comment",
         [](CStorageElement& root) { root.FindChild("SimStoreHeader")->m_Bytes.resize(7); }, STG_E_READFAULT},
        {"second row's results cut",
         [](CStorageElement& root) {
             // 100 of the 184 bytes remain. The first row is intact, so this also checks that a
             // row already read is dropped when a later one fails.
             root.FindChild("SimTable_1")->FindChild("SimResults")->m_Bytes.resize(100);
         },
         STG_E_READFAULT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = written();
        c.damage(*root);
        CStorageHelper storage(root);
        CSimStore read;
        EXPECT_EQ(read.Read(storage, COMPARISON_VERSION), c.expected);
        EXPECT_EQ(read.GetCount(), 0u);
    }

    // The whole store as written reads, kind and all.
    auto root = written();
    CStorageHelper storage(root);
    CSimStore read;
    ASSERT_EQ(read.Read(storage, COMPARISON_VERSION), S_OK);
    EXPECT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read.m_Automatic, 1);
}

} // namespace
