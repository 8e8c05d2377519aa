// Random damage to valid documents and to a valid summary stream: every variant
// must give a result, never a crash, an out-of-bounds access or a runaway
// allocation (the suites run under the address and undefined-behaviour
// sanitizers). The seeds are fixed so that a failure can be replayed.
#include "foundation/property_set.h"
#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"
#include "foundation/summary.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <random>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// The container library reports damaged files on the GLib log as well as in
// its results; thousands of such lines would bury the test's own output.
class QuietGLibLog {
public:
    QuietGLibLog() : m_Previous(g_log_set_default_handler(ignore, nullptr)) {}
    ~QuietGLibLog() { g_log_set_default_handler(m_Previous, nullptr); }

private:
    static void ignore(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}
    GLogFunc m_Previous;
};

CSummary sampleSummary()
{
    CSummary summary;
    summary.m_Title = "Regional delivery 4x2";
    summary.m_Subject = "Prepared for Bob of Acme Haulage";
    summary.m_Author = "Ann";
    summary.m_Comments = "Rear air suspension";
    summary.m_LastAuthor = "Ann";
    summary.m_RevNumber = "3";
    summary.m_Created = FileTimeFromTicks(0x01DA000000000000ull);
    summary.m_LastSaved = FileTimeFromTicks(0x01DB000000000000ull);
    return summary;
}

// A small comparison document: header, summary, rows of counted strings and
// numbers in sub-storages, and one stream large enough to live in big blocks.
void writeSampleDocument(const std::filesystem::path& path)
{
    CStorageHelper root;
    ASSERT_EQ(root.CreateDocument(path), S_OK);
    HRESULT hr = root.WriteHeader(4);
    if (Succeeded(hr))
        hr = sampleSummary().Write(root);
    auto rows = root.CreateSubStorage("Rows");
    for (int i = 0; i < 3 && Succeeded(hr); ++i) {
        auto row = rows->CreateSubStorage("Row " + std::to_string(i));
        auto values = row->CreateStream("Values");
        hr = values->WriteString("Engine " + std::to_string(i));
        if (Succeeded(hr))
            hr = values->WriteDouble(410.5 + i);
        if (Succeeded(hr))
            hr = values->WriteLong(1800 + i);
        if (Succeeded(hr))
            hr = values->WriteString("");
    }
    auto curve = root.CreateStream("Curve");
    for (int i = 0; i < 700 && Succeeded(hr); ++i)
        hr = curve->WriteDouble(i * 0.5);
    ASSERT_EQ(hr, S_OK);
    ASSERT_EQ(root.Commit(), S_OK);
}

// Reads what a loader would read, each step only while the chain holds, and
// keeps going where a loader of optional parts would.
void readLikeALoader(CStorageHelper& root)
{
    std::int16_t version = -1;
    int kind = 0;
    // The input is damaged on purpose: only that nothing breaks matters.
    static_cast<void>(root.ReadHeader(version, kind));
    CSummary summary;
    static_cast<void>(summary.Read(root));
    if (auto rows = root.OpenSubStorage("Rows")) {
        for (int i = 0; i < 3; ++i) {
            auto row = rows->OpenSubStorage("Row " + std::to_string(i));
            if (!row)
                continue;
            auto values = row->OpenStream("Values");
            if (!values)
                continue;
            std::string text;
            double number = 0;
            std::int32_t count = 0;
            HRESULT hr = values->ReadString(text);
            if (Succeeded(hr))
                hr = values->ReadDouble(number);
            if (Succeeded(hr))
                hr = values->ReadLong(count);
            if (Succeeded(hr))
                hr = values->ReadString(text);
        }
    }
    if (auto curve = root.OpenStream("Curve")) {
        double value = 0;
        while (Succeeded(curve->ReadDouble(value))) {
        }
    }
}

// One random change: flipped bits, a 32-bit field set to a value that counts
// and offsets are made of, a run of random bytes, or a cut.
void damage(Bytes& bytes, std::mt19937& random)
{
    if (bytes.empty())
        return;
    const auto anywhere = [&](std::size_t width) {
        const std::size_t span = bytes.size() > width ? bytes.size() - width : 1;
        return std::uniform_int_distribution<std::size_t>(0, span - 1)(random);
    };
    const std::uint32_t telling[] = {0,
                                     1,
                                     2,
                                     0x7F,
                                     0x80,
                                     0xFF,
                                     0x100,
                                     0x1000,
                                     0x7FFF,
                                     0x8000,
                                     0xFFFF,
                                     0x7FFFFFFF,
                                     0x80000000,
                                     0xFFFFFFFA,
                                     0xFFFFFFFE,
                                     0xFFFFFFFF,
                                     static_cast<std::uint32_t>(bytes.size())};
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: {
        const int flips = std::uniform_int_distribution<int>(1, 8)(random);
        for (int i = 0; i < flips; ++i)
            bytes[anywhere(1)] ^=
                static_cast<std::uint8_t>(1u << std::uniform_int_distribution<int>(0, 7)(random));
        break;
    }
    case 1: {
        if (bytes.size() < 4)
            break;
        const std::size_t at = anywhere(4) & ~std::size_t{3};
        std::uint32_t value =
            telling[std::uniform_int_distribution<std::size_t>(0, std::size(telling) - 1)(random)];
        if (std::uniform_int_distribution<int>(0, 4)(random) == 0)
            value = static_cast<std::uint32_t>(random());
        for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
            bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        break;
    }
    case 2: {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 16)(random);
        const std::size_t at = anywhere(length);
        for (std::size_t i = 0; i < length && at + i < bytes.size(); ++i)
            bytes[at + i] = static_cast<std::uint8_t>(random());
        break;
    }
    default:
        bytes.resize(anywhere(1));
        break;
    }
}

} // namespace

TEST(DamagedInput, RandomlyDamagedDocumentsGiveResults)
{
    QuietGLibLog quiet;
    ScratchFolder folder;
    const auto valid = folder / "valid.pct";
    writeSampleDocument(valid);
    const Bytes original = ReadFileAsBytes(valid);
    ASSERT_GT(original.size(), 4096u);

    std::mt19937 random(20240611);
    const auto damaged = folder / "damaged.pct";
    int opened = 0;
    constexpr int kVariants = 4000;
    for (int variant = 0; variant < kVariants; ++variant) {
        Bytes bytes = original;
        const int changes = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < changes; ++i)
            damage(bytes, random);
        ReplaceFileBytes(damaged, bytes);

        CStorageHelper root;
        const HRESULT hr = root.OpenDocument(damaged);
        if (Failed(hr)) {
            EXPECT_FALSE(root.IsStorage()) << "variant " << variant;
            continue;
        }
        ++opened;
        readLikeALoader(root);
        if (variant % 250 == 0) {
            EXPECT_EQ(ReadFileAsBytes(damaged), bytes) << "reading changed the file, variant " << variant;
        }
    }
    // Most changes hit stream contents, which the container cannot notice.
    EXPECT_GT(opened, kVariants / 4);
}

TEST(DamagedInput, RandomlyDamagedSummaryStreamsGiveResults)
{
    CStorageHelper source(CStorageElement::NewStorage());
    ASSERT_EQ(sampleSummary().Write(source), S_OK);
    const Bytes original = NamedStreamBytes(source, SUMMARY_STREAM_NAME);

    std::mt19937 random(7031);
    int read = 0;
    constexpr int kVariants = 4000;
    for (int variant = 0; variant < kVariants; ++variant) {
        Bytes bytes = original;
        const int changes = std::uniform_int_distribution<int>(1, 4)(random);
        for (int i = 0; i < changes; ++i)
            damage(bytes, random);

        StreamWithBytes file(bytes, SUMMARY_STREAM_NAME);
        CPropertySet set;
        if (set.Read(*file.stream)) {
            ++read;
            // Whatever was read can be handed out and written again.
            for (const auto& section : set.GetSections()) {
                for (const auto& property : section->GetProperties()) {
                    std::uint32_t size = 0;
                    const std::uint8_t* value = property->GetValue(&size);
                    if (value) {
                        ASSERT_LE(size, bytes.size()) << "variant " << variant;
                    }
                }
            }
            CStorageHelper copy(CStorageElement::NewStorage());
            auto out = copy.CreateStream("Copy");
            // Whether a damaged set writes again is not asked, only that nothing breaks.
            static_cast<void>(set.Write(*out));
        }
        file.stream.reset();
        CSummary summary = sampleSummary();
        const HRESULT hr = summary.Read(file.root);
        EXPECT_TRUE(hr == S_OK || hr == E_FAIL) << "variant " << variant;
        if (Failed(hr)) {
            EXPECT_EQ(summary.m_Title, sampleSummary().m_Title) << "variant " << variant;
        }
    }
    EXPECT_GT(read, kVariants / 4);
}

// Stored documents, each damaged in one place: the rest of the file stays
// readable where the damage allows it.
TEST(DamagedInput, StoredDamagedDocuments)
{
    QuietGLibLog quiet;
    const std::filesystem::path fixtures = std::filesystem::path(TORVANE_TEST_DIR) / "fixtures";
    {
        CStorageHelper root;
        EXPECT_EQ(root.OpenDocument(fixtures / "truncated_before_the_directory.cfg"), STG_E_DOCFILECORRUPT);
    }
    for (const char* name :
         {"summary_section_size_past_the_end.cfg", "summary_title_count_past_the_end.cfg"}) {
        CStorageHelper root;
        ASSERT_EQ(root.OpenDocument(fixtures / name), S_OK) << name;
        std::int16_t version = -1;
        int kind = 0;
        EXPECT_EQ(root.ReadHeader(version, kind), S_OK) << name;
        EXPECT_EQ(version, 263);
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(NamedStreamBytes(root, "Status"), (Bytes{1, 1, 1, 0, 1, 1, 1})) << name;
    }
    {
        // The section's size is refused as a whole: the summary keeps its fields.
        CStorageHelper root;
        ASSERT_EQ(root.OpenDocument(fixtures / "summary_section_size_past_the_end.cfg"), S_OK);
        CSummary summary;
        summary.m_Title = "kept";
        EXPECT_EQ(summary.Read(root), E_FAIL);
        EXPECT_EQ(summary.m_Title, "kept");
    }
    {
        // One value past its section: that field is empty, the others are read.
        CStorageHelper root;
        ASSERT_EQ(root.OpenDocument(fixtures / "summary_title_count_past_the_end.cfg"), S_OK);
        CSummary summary;
        summary.m_Title = "replaced";
        ASSERT_EQ(summary.Read(root), S_OK);
        EXPECT_EQ(summary.m_Title, "");
        EXPECT_EQ(summary.m_Author, "Ann");
        EXPECT_EQ(summary.m_RevNumber, "4");
        EXPECT_EQ(summary.m_Subject, "Prepared for no customer");
        EXPECT_EQ(FileTimeToTicks(summary.m_Created), 0x01DA1B2C3D4E5F60ull);
        EXPECT_EQ(FileTimeToTicks(summary.m_LastSaved), 0x01DA2B2C3D4E5F60ull);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
