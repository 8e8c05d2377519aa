// The shape of the lines of the user's own files: every line a save writes
// ends with its line end, holds every field of its record and no more, and a
// number in each number field, so that a line of any other shape is damage
// and never a record that nobody wrote. Shown on every kind of table that
// has a user part, whose lines all read back whole after a save (a text that
// a damaged cache gave among them), and on the axles, where a cut or garbled
// line of the user's CSV read leniently took the place of the shipped axle
// that the user had changed.
#include "data_file_test_support.h"
#include "user_file_cases.h"

#include "datafiles/address_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/customer_data_file.h"
#include "datafiles/driveline_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "datafiles/user_data_file.h"
#include "foundation/message_sink.h"

#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

const char kShippedAxles[] =
    "Manufacturer,NDriveAxles,Ratio\nMeritor,1,2.79\nMeritor,1,3.36\nMeritor,1,3.73\n";

CAxleData Axle(double ratio)
{
    CAxleData axle;
    axle.m_Manufacturer = "Meritor";
    axle.m_NDriveAxles = 1;
    axle.m_Ratio = ratio;
    return axle;
}

// Sets every field of a record, in a way of its own for each of a few
// records: texts with a comma (which a save turns into a blank), left
// empty, or empty in the key too; numbers negative, fractional and large
// enough for several digits, each within what its cache field holds.
class CFiller {
public:
    explicit CFiller(int n) : m_N(n) {}

    void Int(const char*, int& value, CacheInt storage, unsigned = FIELD_PLAIN)
    {
        value = m_N + 1 + 7 * (m_Field++ % 30);
        if (storage == CacheInt::S16 || storage == CacheInt::S32)
            value = -value;
    }
    void Double(const char*, double& value, unsigned = FIELD_PLAIN)
    {
        value = (m_N == 1 ? -1 : 1) * (0.125 + m_N + 1.5 * m_Field++);
    }
    void Double8(const char*, double& value) { value = 12345.678901 + m_N + m_Field++; }
    void Bool(const char*, bool& value) { value = (m_N + m_Field++) % 2 == 0; }
    void Text(const char* column, std::string& value, int width, unsigned flags = FIELD_PLAIN)
    {
        ++m_Field;
        const bool key = (flags & FIELD_KEY) != 0;
        if (m_N == 0)
            value = ("a,b " + std::string(column)).substr(0, static_cast<std::size_t>(width - 1));
        else if (m_N == 1 && key)
            value = "k" + std::to_string(m_N);
        else
            value.clear();
    }
    // Above the engine's clutch speed, which a curve must start above.
    void Doubles(const char*, double* values, int count)
    {
        for (int i = 0; i < count; ++i)
            values[i] = 900.5 + 10 * i + m_N + m_Field;
        ++m_Field;
    }
    void DoubleAsInt(const char*, double& value, CacheInt) { value = 14500 + m_N + m_Field++; }

private:
    int m_N;
    int m_Field = 0;
};

} // namespace

// A table with its record operation in reach of the test, whatever the
// table names it.
template <class Table> class Writable : public Table {
public:
    using Table::AddRecord;
};

template <class Table> class SavedLines : public DataFolderTest {
};

using UserPartTables = ::testing::Types<CTireDataFile, CAxleDataFile, CTransmissionDataFile, CEngineDataFile,
                                        CCPEngineDataFile, CDrivelineDataFile, CRouteDataFile, CPathDataFile,
                                        CAddressDataFile, CCustomerDataFile, CUserDataFile>;
TYPED_TEST_SUITE(SavedLines, UserPartTables);

TYPED_TEST(SavedLines, EveryLineASaveWritesReadsBackWhole)
{
    using Record = typename TypeParam::Record;
    Writable<TypeParam> table;
    std::filesystem::create_directories(std::filesystem::path(table.GetUserFileName(false)).parent_path());
    std::filesystem::create_directories(std::filesystem::path(table.GetBaseFileName(false)).parent_path());
    // A shipped part without records, for the tables that read one.
    WriteFileBytes(table.GetBaseFileName(false), table.GetHeaderText() + "\n");
    static_cast<void>(table.Load());
    for (int n = 0; n < 3; ++n) {
        Record record;
        CFiller filler(n);
        record.Describe(filler);
        // A table without keys (the drivelines) holds only what its files
        // gave it, and writes it back.
        if (n > 0 && user_file_cases::KeyOf(record).empty())
            table.m_MasterList.AddTail(new Record(record), RecordPart::User);
        else
            ASSERT_EQ(table.AddRecord(record, n == 2), 0) << n << "\n" << Problems(table);
    }
    ASSERT_EQ(table.WriteBinaryFile(), 0) << Problems(table);
    const std::string csv = ReadFileBytes(table.GetUserFileName(false));
    std::string lines;
    for (const auto& record : table.m_MasterList)
        if (table.IsUserRecord(record.get()))
            lines += TextLine(table, *record);
    ASSERT_EQ(csv, table.GetHeaderText() + "\n" + lines);

    // Read back from the CSV and the cache that the save wrote, and from
    // the CSV alone, each line is a record again, and nothing is told.
    for (const bool withCache : {true, false}) {
        SCOPED_TRACE(withCache ? "with the cache" : "without the cache");
        if (!withCache)
            std::filesystem::remove(table.GetUserFileName(true));
        CScopedRecordingSink sink;
        TypeParam loaded;
        static_cast<void>(loaded.Load());
        EXPECT_EQ(Problems(loaded), "");
        EXPECT_EQ(sink.Messages().size(), 0u);
        std::string reread;
        for (const auto& record : loaded.m_MasterList)
            if (loaded.IsUserRecord(record.get()))
                reread += TextLine(loaded, *record);
        EXPECT_EQ(reread, lines);
        EXPECT_EQ(ReadFileBytes(table.GetUserFileName(false)), csv);
        EXPECT_FALSE(std::filesystem::exists(table.GetUserFileName(false) + ".bad"));
    }
}

class AxleLineShapes : public DataFolderTest {
protected:
    static constexpr const char* kHeader = "Manufacturer,NDriveAxles,Ratio\n";

    // The user changes two shipped ratios and adds one of their own, each
    // saved.
    void makeUserChanges()
    {
        WriteData("Axle.csv", kShippedAxles);
        CAxleDataFile table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        CAxleData changed = Axle(3.3641);
        ASSERT_EQ(table.ModifyAxle(Axle(3.36), changed, true), 0) << Problems(table);
        CAxleData own = Axle(3.7361);
        ASSERT_EQ(table.AddAxle(own, true), 0) << Problems(table);
        changed = Axle(2.7911);
        ASSERT_EQ(table.ModifyAxle(Axle(2.79), changed, true), 0) << Problems(table);
        ASSERT_EQ(ReadUser("AxleU.csv"),
                  std::string(kHeader) + "Meritor,1,2.7911\nMeritor,1,3.3641\nMeritor,1,3.7361\n");
        ASSERT_EQ(ReadUser("AxleU.del"), std::string(kHeader) + "Meritor,1,3.36\nMeritor,1,2.79\n");
    }
};

TEST_F(AxleLineShapes, ACutOrGarbledLineNeverTakesAShippedAxlesPlace)
{
    makeUserChanges();
    const std::string header = kHeader;
    const std::string deleted = ReadUser("AxleU.del");
    const std::string savedCache = ReadUser("AxleU.dat");

    // No shipped ratio that the user changed comes back, nor does a record
    // of the user's stand in for a shipped one; beside the cache, every
    // record of the user's is there.
    struct Shape {
        const char* what;
        std::string csv;
        std::vector<std::string> withCache;
        std::vector<std::string> withoutCache;
    };
    const Shape shapes[] = {
        // Read as it stood, it was the deleted 2.79 again, and 2.7911 lost.
        {"the last line cut inside its ratio",
         header + "Meritor,1,3.3641\nMeritor,1,3.7361\nMeritor,1,2.79",
         {"s Meritor,1,3.73", "u Meritor,1,2.7911", "u Meritor,1,3.3641", "u Meritor,1,3.7361"},
         {"s Meritor,1,3.73", "u Meritor,1,3.3641", "u Meritor,1,3.7361"}},
        // Read as it stood, it took the place of the shipped 3.73, told only
        // as a record of the user's over a shipped one.
        {"the user's own ratio cut to a shipped one's",
         header + "Meritor,1,3.3641\nMeritor,1,2.7911\nMeritor,1,3.73",
         {"s Meritor,1,3.73", "u Meritor,1,3.3641", "u Meritor,1,3.7361", "u Meritor,1,2.7911"},
         {"s Meritor,1,3.73", "u Meritor,1,3.3641", "u Meritor,1,2.7911"}},
        // Read as its first three fields, it was the deleted 3.36 again.
        {"two commas inside a ratio",
         header + "Meritor,1,3.36,,41\nMeritor,1,3.7361\nMeritor,1,2.7911\n",
         {"s Meritor,1,3.73", "u Meritor,1,3.7361", "u Meritor,1,2.7911", "u Meritor,1,3.3641"},
         {"s Meritor,1,3.73", "u Meritor,1,3.7361", "u Meritor,1,2.7911"}},
    };
    for (const Shape& shape : shapes) {
        for (const bool withCache : {true, false}) {
            SCOPED_TRACE(std::string(shape.what) + (withCache ? ", with the cache" : ", without the cache"));
            for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
                std::filesystem::remove(entry.path());
            WriteUser("AxleU.csv", shape.csv);
            WriteUser("AxleU.del", deleted);
            if (withCache)
                WriteUser("AxleU.dat", savedCache);
            CScopedRecordingSink sink;
            CAxleDataFile table;
            ASSERT_EQ(table.Load(), 0) << Problems(table);
            EXPECT_EQ(user_file_cases::RecordsWithParts(table),
                      withCache ? shape.withCache : shape.withoutCache);
            EXPECT_TRUE(HasProblem(table, {"AxleU.csv line"})) << Problems(table);
            EXPECT_TRUE(ToldOnce(sink, {"AxleU.csv,", "AxleU.csv.bad"}));
            EXPECT_EQ(ReadUser("AxleU.csv.bad"), shape.csv);
            EXPECT_EQ(ReadUser("AxleU.del"), deleted);
        }
    }
}

// The header of the user's CSV and of the list of changed shipped records is
// judged alike: a byte order mark, other letter case or blanks around the
// names, as spreadsheet editors write them, change no record and are taken
// in both; another name, or a column less or more, is damage in both.
// (The list, read on its own, once set itself aside for a BOM.)
TEST_F(AxleLineShapes, AHeaderIsJudgedAlikeInTheUsersCsvAndTheList)
{
    struct Variant {
        const char* what;
        std::string header;
        bool taken;
    };
    const Variant variants[] = {
        {"a byte order mark before it", "\xEF\xBB\xBFManufacturer,NDriveAxles,Ratio", true},
        {"in capitals", "MANUFACTURER,NDRIVEAXLES,RATIO", true},
        {"blanks around its names", " Manufacturer ,\tNDriveAxles, Ratio ", true},
        {"all three", "\xEF\xBB\xBF manufacturer , ndriveaxles,RATIO\t", true},
        {"a name misspelt", "Manufacturer,NDriveAxle,Ratio", false},
        {"a blank inside a name", "Manufacturer,NDrive Axles,Ratio", false},
        {"a column less", "Manufacturer,Ratio", false},
        {"a column more", "Manufacturer,NDriveAxles,Ratio,Note", false},
    };
    const std::vector<std::string> allKept = {"s Meritor,1,3.73", "u Meritor,1,2.7911", "u Meritor,1,3.3641",
                                              "u Meritor,1,3.7361"};
    for (const char* file : {"AxleU.csv", "AxleU.del"}) {
        for (const Variant& variant : variants) {
            SCOPED_TRACE(std::string(file) + ", the header " + variant.what);
            for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
                std::filesystem::remove(entry.path());
            makeUserChanges();
            const std::string path = (UserDir() / file).string();
            std::string bytes = ReadFileBytes(path);
            bytes.replace(0, bytes.find('\n'), variant.header);
            ReplaceFileBytes(path, bytes);

            CScopedRecordingSink sink;
            CAxleDataFile table;
            ASSERT_EQ(table.Load(), 0) << Problems(table);
            EXPECT_EQ(user_file_cases::RecordsWithParts(table), allKept);
            if (variant.taken) {
                EXPECT_EQ(Problems(table), "");
                EXPECT_EQ(sink.Messages().size(), 0u);
                EXPECT_EQ(ReadFileBytes(path), bytes);
                EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
            } else {
                EXPECT_TRUE(HasProblem(table, {path + " line 1: the first line is"})) << Problems(table);
                EXPECT_TRUE(ToldOnce(sink, {path + ",", path + ".bad"}));
                EXPECT_EQ(ReadFileBytes(path + ".bad"), bytes);
            }
        }
    }
}

using CachedTextShapes = DataFolderTest;

// A comma that a damaged cache puts in a text is a blank there, as it is in
// what a record operation keeps: saved as it came, it was a field more in
// the user's CSV, which every start then kept aside as damaged again.
TEST_F(CachedTextShapes, ACommaThatACacheGivesIsSavedAsABlank)
{
    CAddressDataFile probe;
    const std::string header = probe.GetHeaderText() + "\n";
    WriteUser("AddressU.csv", header + "101,Acme Haulage,22 Dock Rd,,Portland,OR,97201,555-0101\n");
    {
        CAddressDataFile table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
    }
    std::string cache = ReadUser("AddressU.dat");
    const std::size_t at = cache.find("Acme Haulage");
    ASSERT_NE(at, std::string::npos);
    cache[at + 4] = ',';
    std::filesystem::remove(UserDir() / "AddressU.csv");
    WriteUser("AddressU.dat", cache);
    {
        CAddressDataFile table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        CAddressData added;
        added.m_AddressId = 102;
        added.m_CompanyName = "Blue Line";
        ASSERT_EQ(table.AddAddress(added, true), 0) << Problems(table);
    }
    EXPECT_EQ(ReadUser("AddressU.csv"),
              header + "101,Acme Haulage,22 Dock Rd,,Portland,OR,97201,555-0101\n" + "102,Blue Line,,,,,,\n");
    CScopedRecordingSink sink;
    CAddressDataFile table;
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(Problems(table), "");
    EXPECT_EQ(sink.Messages().size(), 0u);
    EXPECT_EQ(table.GetCount(), 2);
}

} // namespace TORVANE_UNITY_ID
} // namespace
