// What a table can ask of the framework beyond the plain join of its columns:
// a CSV header line of its own, a field that sits elsewhere in the CSV than in
// the cache, a double kept as a whole number in the cache, and its record's
// fields as a document stream from the same field description.
#include "data_file_test_support.h"

#include "datafiles/record_stream.h"
#include "datafiles/table_data_file_impl.h"

#include <cstring>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// A record that travels in documents: two texts and a torque limit kept in the
// cache as a whole number. Sealed follows the maker in the cache but comes
// last in the CSV.
class CLimitData {
public:
    void Reset() { *this = CLimitData(); }
    void CopyTo(CLimitData& other) const { other = *this; }

    std::string m_Maker;
    std::string m_Model;
    double m_Limit = 0.0;
    bool m_Sealed = false;

    template <class V> void Describe(V& v)
    {
        v.Text("Maker", m_Maker, 33, FIELD_KEY | FIELD_NOCASE);
        if constexpr (!InCsvOrder<V>)
            v.Bool("Sealed", m_Sealed);
        v.Text("Model", m_Model, 49, FIELD_KEY | FIELD_NOCASE);
        v.DoubleAsInt("Limit", m_Limit, CacheInt::U32);
        if constexpr (InCsvOrder<V>)
            v.Bool("Sealed", m_Sealed);
    }
};

class CLimitTable : public CTableDataFile<CLimitData> {
public:
    explicit CLimitTable(const char* header = "Maker, Model, Limit, Sealed")
        : CTableDataFile("Limit", TablePolicy::BaseAndUserParts, header)
    {
    }
    int AddLimit(CLimitData& record, bool save) { return AddRecord(record, save); }
};

CLimitData limit(const std::string& maker, const std::string& model, double value, bool sealed = false)
{
    CLimitData r;
    r.m_Maker = maker;
    r.m_Model = model;
    r.m_Limit = value;
    r.m_Sealed = sealed;
    return r;
}

std::string counted(const std::string& text)
{
    const auto n = static_cast<std::uint16_t>(text.size() + 1);
    std::string bytes{static_cast<char>(n & 0xff), static_cast<char>(n >> 8)};
    return bytes + text + '\0';
}

std::string doubleBytes(double value)
{
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8); // the machines we build for are little-endian
    return bytes;
}

} // namespace

using TableHooks = DataFolderTest;

TEST_F(TableHooks, AHeaderOfItsOwnIsWrittenAsGivenAndSkippedWhenRead)
{
    WriteData("Limit.csv", "Maker, Model, Limit, Sealed\nSpicer,1810,1650,1\n");
    CLimitTable table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetHeaderText(), "Maker, Model, Limit, Sealed");
    CLimitData added = limit("Dana", "SPL250", 2100);
    ASSERT_EQ(table.AddLimit(added, true), 0);
    EXPECT_EQ(ReadUser("LimitU.csv"), "Maker, Model, Limit, Sealed\nDana,SPL250,2100,0\n");
    ASSERT_EQ(table.WriteTextFile(), 0);
    EXPECT_EQ(ReadData("Limit.csv"), "Maker, Model, Limit, Sealed\nSpicer,1810,1650,1\n");
    EXPECT_EQ(CLimitTable(nullptr).GetHeaderText(), "Maker,Model,Limit,Sealed");
}

// The cache holds Sealed right after the maker, and the limit as a whole
// number: its fraction is dropped and a value outside the field is held at
// the field's nearest end. The CSV keeps what was written.
TEST_F(TableHooks, FieldsTakeTheirCacheOrderAndWidthWhateverTheCsvSays)
{
    WriteData("Limit.csv",
              "Maker, Model, Limit, Sealed\nSpicer,1810,1650.75,1\nDana,SPL,-5,0\nEaton,Big,5e12,0\n");
    CLimitTable table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_EQ(table.GetRecordSize(), 33 + 1 + 49 + 4);
    const std::string cache = ReadData("Limit.dat");
    ASSERT_EQ(cache.size(), 44u + 3 * 87);
    EXPECT_EQ(cache[44 + 33], 1); // Sealed
    CLimitData r;
    ASSERT_EQ(table.GetRecord(r, 0), 0);
    EXPECT_EQ(r.m_Limit, 1650.0);
    EXPECT_TRUE(r.m_Sealed);
    EXPECT_EQ(r.m_Model, "1810");
    ASSERT_EQ(table.GetRecord(r, 1), 0);
    EXPECT_EQ(r.m_Limit, 0.0);
    ASSERT_EQ(table.GetRecord(r, 2), 0);
    EXPECT_EQ(r.m_Limit, 4294967295.0);
    EXPECT_EQ(table.FormatTextRecord(limit("Spicer", "1810", 1650.75, true)), 0);
    EXPECT_STREQ(CDataFile::LineBuffer(), "Spicer,1810,1650.75,1\n");
}

TEST_F(TableHooks, ARecordGoesIntoAStreamAndComesBackWhole)
{
    CStorageHelper storage(CStorageElement::NewStorage());
    const CLimitData written = limit("Spicer", "1810 Series", 1650.75);
    ASSERT_EQ(WriteRecordStream(storage, "Limit", written), S_OK);

    const auto stream = storage.OpenStream("Limit");
    ASSERT_TRUE(stream);
    std::uint64_t size = 0;
    ASSERT_EQ(stream->GetSize(size), S_OK);
    std::string bytes(size, '\0');
    ASSERT_EQ(stream->ReadBytes(bytes.data(), bytes.size()), S_OK);
    EXPECT_EQ(bytes,
              counted("Spicer") + std::string(1, '\0') + counted("1810 Series") + doubleBytes(1650.75));

    CLimitData read = limit("old", "old", 1);
    ASSERT_EQ(ReadRecordStream(storage, "Limit", read), S_OK);
    EXPECT_EQ(read.m_Maker, "Spicer");
    EXPECT_EQ(read.m_Model, "1810 Series");
    EXPECT_EQ(read.m_Limit, 1650.75); // a stream keeps the whole double, unlike a cache

    // Written again, the stream is replaced, not appended to.
    ASSERT_EQ(WriteRecordStream(storage, "Limit", limit("Dana", "SPL", 900)), S_OK);
    ASSERT_EQ(ReadRecordStream(storage, "Limit", read), S_OK);
    EXPECT_EQ(read.m_Maker, "Dana");
    EXPECT_EQ(read.m_Limit, 900);
}

TEST_F(TableHooks, AMissingStreamLeavesTheRecordAndAShortOneFailsWhereItEnds)
{
    auto root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    CLimitData record = limit("kept", "kept", 7);
    EXPECT_EQ(ReadRecordStream(storage, "Limit", record), S_OK);
    EXPECT_EQ(record.m_Maker, "kept");

    // Only the maker and half of the model's count.
    auto stream = storage.CreateStream("Limit");
    const std::string shortBytes = counted("Spicer") + "\x05";
    ASSERT_EQ(stream->WriteBytes(shortBytes.data(), shortBytes.size()), S_OK);
    stream.reset();
    EXPECT_EQ(ReadRecordStream(storage, "Limit", record), STG_E_READFAULT);
    EXPECT_EQ(record.m_Maker, "Spicer");
    EXPECT_EQ(record.m_Model, "kept");
    EXPECT_EQ(record.m_Limit, 7);

    // An element of that name that is no stream is not a missing stream.
    CStorageHelper other(CStorageElement::NewStorage());
    ASSERT_TRUE(other.CreateSubStorage("Limit"));
    EXPECT_EQ(ReadRecordStream(other, "Limit", record), STG_E_READFAULT);
}

TEST_F(TableHooks, AStreamThatCannotBeCreatedFailsTheWrite)
{
    CStorageHelper nothing; // holds no storage
    EXPECT_EQ(WriteRecordStream(nothing, "Limit", limit("a", "b", 1)), E_FAIL);
}

// The route tables keep their files in a subfolder under their bare name; the
// cache header still names the table alone, and a base cache kept apart
// keeps the subfolder too.
TEST_F(TableHooks, ATableInASubfolderNamesItsFilesThereAndItsHeaderBare)
{
    std::filesystem::create_directories(DataDir() / "Route Files");
    WriteFileBytes(DataDir() / "Route Files" / "Limit.csv",
                   "Maker, Model, Limit, Sealed\nSpicer,1810,1650,0\n");
    {
        CLimitTable table;
        table.SetFileStem(table.GetRouteSubfolder() + "Limit");
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_EQ(table.GetPartFileName(false, true), (UserDir() / "Route Files" / "LimitU.csv").string());
    }
    const std::string cache = ReadFileBytes(DataDir() / "Route Files" / "Limit.dat");
    ASSERT_GE(cache.size(), 44u);
    EXPECT_EQ(std::string(cache.c_str()), "Limit");

    KeepBaseCachesIn(CacheDir());
    CLimitTable apart;
    apart.SetFileStem(apart.GetRouteSubfolder() + "Limit");
    ASSERT_EQ(apart.Load(), 0) << Problems(apart);
    EXPECT_TRUE(std::filesystem::exists(CacheDir() / "Route Files" / "Limit.dat"));
    EXPECT_EQ(apart.GetCount(), 1);
}

} // namespace TORVANE_UNITY_ID
} // namespace
