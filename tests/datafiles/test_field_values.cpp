// What the framework's readers make of a field's value, for every kind of
// field at once: a number that is not finite is refused (in a CSV line and in
// a cache record), a decimal of the user's own file that is not wholly a
// number is refused too, and a text comes out as valid UTF-8 without control
// characters other than TAB.
#include "data_file_test_support.h"

#include "datafiles/table_data_file_impl.h"
#include "foundation/message_sink.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// One field of each kind a record can have.
class CGaugeData {
public:
    void Reset() { *this = CGaugeData(); }
    void CopyTo(CGaugeData& other) const { other = *this; }

    int m_GaugeId = -1;
    std::string m_Label;
    double m_Reading = 0.0;
    double m_Exact = 0.0;
    double m_Points[2] = {};
    double m_Whole = 0.0;

    template <class V> void Describe(V& v)
    {
        v.Int("GaugeId", m_GaugeId, CacheInt::U16, FIELD_KEY);
        v.Text("Label", m_Label, 9);
        v.Double("Reading", m_Reading);
        v.Double8("Exact", m_Exact);
        v.Doubles("Point", m_Points, 2);
        v.DoubleAsInt("Whole", m_Whole, CacheInt::U16);
    }
};

class CGaugeTable : public CTableDataFile<CGaugeData> {
public:
    CGaugeTable() : CTableDataFile("Gauge", TablePolicy::BasePart) {}
};

// The same records with a user part beside the shipped one.
class CUserGaugeTable : public CTableDataFile<CGaugeData> {
public:
    CUserGaugeTable() : CTableDataFile("Gauge", TablePolicy::BaseAndUserParts) {}
};

double numberOf(const CGaugeData& r, const std::string& column)
{
    return column == "GaugeId"   ? r.m_GaugeId
           : column == "Reading" ? r.m_Reading
           : column == "Exact"   ? r.m_Exact
           : column == "Point1"  ? r.m_Points[0]
           : column == "Point2"  ? r.m_Points[1]
                                 : r.m_Whole;
}

const std::string kHeader = "GaugeId,Label,Reading,Exact,Point1,Point2,Whole\n";

// Where the fields lie in a cache record (after the 44-byte header).
constexpr std::size_t kLabelAt = 44 + 2;
constexpr std::size_t kReadingAt = kLabelAt + 9;
constexpr std::size_t kExactAt = kReadingAt + 4;
constexpr std::size_t kPoint2At = kExactAt + 8 + 4;

template <class T> void putBytes(std::string& bytes, std::size_t at, T value)
{
    const auto bits = std::bit_cast<std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[at + i] = static_cast<char>(bits >> (8 * i));
}

} // namespace

using FieldValues = DataFolderTest;

TEST_F(FieldValues, ANumberThatIsNotFiniteFailsItsCsvLineNamingTheField)
{
    struct Case {
        const char* line;
        const char* column;
        const char* found;
    };
    const Case cases[] = {
        {"1,a,nan,0,0,0,0", "Reading", "nan"},           {"1,a,0, inf,0,0,0", "Exact", " inf"},
        {"1,a,0,-Infinity,0,0,0", "Exact", "-Infinity"}, {"1,a,0,0,0,1e999,0", "Point2", "1e999"},
        {"1,a,0,0,-1e999,0,0", "Point1", "-1e999"},      {"1,a,0,0,0,0,NAN", "Whole", "NAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteData("Gauge.csv", kHeader + "2,fine,1.5,2.5,3,4,5\n" + c.line + "\n");
        CGaugeTable table;
        EXPECT_EQ(table.Load(), LOAD_FAILED);
        EXPECT_TRUE(
            HasProblem(table, {"Gauge.csv line 3", c.column, std::string("\"") + c.found + "\"", "finite"}))
            << Problems(table);
    }
}

// atoi would read "infinity" as 0 and "5<DLE>0" as 5 and let the line pass;
// a Path.csv line then pointed at leg 0 and two routes vanished unnamed.
TEST_F(FieldValues, AnIntegerFieldThatIsNoWholeNumberFailsItsCsvLineNamingTheField)
{
    const char* const found[] = {"infinity",
                                 ("5\x10"
                                  "0"),
                                 "12ab",
                                 "1.5",
                                 "-",
                                 "+",
                                 "0x10",
                                 "1 2",
                                 "nan"};
    for (const char* text : found) {
        SCOPED_TRACE(text);
        WriteData("Gauge.csv", kHeader + "2,fine,1.5,2.5,3,4,5\n" + text + ",a,0,0,0,0,0\n");
        CGaugeTable table;
        EXPECT_EQ(table.Load(), LOAD_FAILED);
        EXPECT_TRUE(HasProblem(
            table, {"Gauge.csv line 3", "GaugeId", std::string("\"") + text + "\"", "whole number"}))
            << Problems(table);
    }
    // Blanks around the digits, a sign and an empty field are still numbers.
    WriteData("Gauge.csv", kHeader + " +7 ,a,0,0,0,0,0\n\t-0\t,b,0,0,0,0,0\n,c,0,0,0,0,0\n");
    std::filesystem::remove(DataDir() / "Gauge.dat");
    CGaugeTable table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
}

// A decimal that is not wholly a number is damage in the user's own file,
// as an integer field that is not a whole number is in every file: read as
// the number it starts with, "3.7361x" passed for a ratio unseen. So is a
// number field left empty, which the program never writes: read as 0, it
// gave a tire a loaded radius of 0 unseen. A shipped file keeps its
// documented reading, its tools' check of it aside.
TEST_F(FieldValues, ANumberOfTheUsersOwnFileIsWhollyANumberAShippedOneReadsAsItStarts)
{
    struct Case {
        const char* line;
        const char* column;
        const char* found;
        double shipped;                    // what the shipped file reads
        const char* expected = "a number"; // what the problem expects
    };
    const Case cases[] = {
        {"1,a,1.5x,0,0,0,0", "Reading", "1.5x", 1.5},
        {"1,a,0,3.73\"61,0,0,0", "Exact", "3.73\"61", 3.73},
        {"1,a,0,0,4 4,0,0", "Point1", "4 4", 4},
        {"1,a,0,0,0,1e,0", "Point2", "1e", 1},
        {"1,a,0,0,0,0,5%", "Whole", "5%", 5},
        {"1,a,0x10,0,0,0,0", "Reading", "0x10", 0},
        {"1,a,-,0,0,0,0", "Reading", "-", 0},
        {"1,a,0,0,.,0,0", "Point1", ".", 0},
        {"1,a,0,0,0,,0", "Point2", "", 0},
        {"1,a,0,,0,0,0", "Exact", "", 0},
        {"1,a,0,0,0,0, ", "Whole", " ", 0},
        {"1,a,\t,0,0,0,0", "Reading", "\t", 0},
        {",a,0,0,0,0,0", "GaugeId", "", 0, "a whole number"},
    };
    WriteData("Gauge.csv", kHeader + "2,fine,1.5,2.5,3,4,5\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
            std::filesystem::remove(entry.path());
        WriteUser("GaugeU.csv", kHeader + c.line + "\n");
        CScopedRecordingSink sink;
        CUserGaugeTable table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_TRUE(HasProblem(table, {"GaugeU.csv line 2: " + std::string(c.column) + " is \"" + c.found +
                                       "\", expected " + c.expected}))
            << Problems(table);
        EXPECT_EQ(table.GetCount(), 1) << "only the shipped record";
        EXPECT_TRUE(ToldOnce(sink, {"GaugeU.csv.bad"}));

        WriteData("Gauge.csv", kHeader + c.line + "\n");
        std::filesystem::remove(DataDir() / "Gauge.dat");
        CGaugeTable shipped;
        ASSERT_EQ(shipped.Load(), 0) << Problems(shipped);
        CGaugeData r;
        ASSERT_EQ(shipped.GetRecord(r, 0), 0);
        EXPECT_EQ(numberOf(r, c.column), c.shipped);
        WriteData("Gauge.csv", kHeader + "2,fine,1.5,2.5,3,4,5\n");
        std::filesystem::remove(DataDir() / "Gauge.dat");
    }
    // Blanks around a number, a sign and an exponent are still numbers.
    for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
        std::filesystem::remove(entry.path());
    WriteUser("GaugeU.csv", kHeader + "1,a, +1.5e1 ,\t-.5\t,3.,0,7\n");
    CUserGaugeTable table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    EXPECT_EQ(Problems(table), "");
    CGaugeData r;
    ASSERT_EQ(table.GetRecord(r, 1), 0);
    EXPECT_EQ(r.m_Reading, 15);
    EXPECT_EQ(r.m_Exact, -0.5);
    EXPECT_EQ(r.m_Points[0], 3);
    EXPECT_EQ(r.m_Points[1], 0);
    EXPECT_EQ(r.m_Whole, 7);
}

// A finite number that a 4-byte float would give back as infinite is refused
// as well; an 8-byte field and a whole number held at its field's end take it.
TEST_F(FieldValues, ANumberBeyondAFloatIsRefusedOnlyWhereAFloatKeepsIt)
{
    WriteData("Gauge.csv", kHeader + "1,a,0,1e300,3.4e38,0,1e300\n");
    CGaugeTable table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    CGaugeData r;
    ASSERT_EQ(table.GetRecord(r, 0), 0);
    EXPECT_EQ(r.m_Exact, 1e300);
    EXPECT_EQ(r.m_Points[0], 3.4e38);
    EXPECT_EQ(r.m_Whole, 65535);

    WriteData("Gauge.csv", kHeader + "1,a,0,0,0,-1e39,0\n");
    std::filesystem::remove(DataDir() / "Gauge.dat");
    EXPECT_EQ(table.Load(), LOAD_FAILED);
    EXPECT_TRUE(HasProblem(table, {"Gauge.csv line 2", "Point2", "-1e+39"})) << Problems(table);
}

TEST_F(FieldValues, ANumberThatIsNotFiniteFailsItsCacheRecordNamingTheField)
{
    WriteData("Gauge.csv", kHeader + "1,a,1,2,3,4,5\n2,b,1,2,3,4,5\n");
    {
        CGaugeTable table;
        ASSERT_EQ(table.Load(), 0);
    }
    std::filesystem::remove(DataDir() / "Gauge.csv");
    const std::string valid = ReadData("Gauge.dat");
    const std::size_t second = 33; // the second record's offset from the first
    struct Case {
        const char* what;
        std::size_t at;
        bool eightBytes;
        double value;
        const char* found;
    };
    const Case cases[] = {
        {"Reading", kReadingAt + second, false, std::numeric_limits<double>::quiet_NaN(),
         "Reading holds nan"},
        {"Point2", kPoint2At + second, false, -std::numeric_limits<double>::infinity(), "Point2 holds -inf"},
        {"Exact", kExactAt + second, true, std::numeric_limits<double>::infinity(), "Exact holds inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = valid;
        if (c.eightBytes)
            putBytes(bytes, c.at, c.value);
        else
            putBytes(bytes, c.at, static_cast<float>(c.value));
        WriteData("Gauge.dat", bytes);
        CGaugeTable table;
        EXPECT_EQ(table.Load(), LOAD_FAILED);
        EXPECT_EQ(table.GetCount(), 1); // the records before it stay
        EXPECT_TRUE(HasProblem(table, {"Gauge.dat record 2", c.found})) << Problems(table);
    }
}

// Bytes that begin no UTF-8 character become U+FFFD; control characters
// other than TAB are dropped. A text that fitted its field still fits: the
// longer U+FFFD is cut off at the field's end.
TEST_F(FieldValues, TextsComeOutAsValidUtf8WithoutControlCharacters)
{
    struct Case {
        const char* what;
        std::string stored;
        std::string read;
    };
    const Case cases[] = {
        {"plain", "Gauge A", "Gauge A"},
        {"a tab stays", "A\tB", "A\tB"},
        {"C0 and DEL are dropped",
         std::string("A\x01"
                     "B\x1b\x7f"
                     "C"),
         "ABC"},
        {"C1 is dropped",
         "A\xC2\x85"
         "B",
         "AB"},
        {"a stray byte",
         "A\xFF"
         "B",
         "A\xEF\xBF\xBD"
         "B"},
        {"a character cut short", "AB\xC3", "AB\xEF\xBF\xBD"},
        {"valid UTF-8 stays",
         "Gr\xC3\xBC"
         "n",
         "Gr\xC3\xBC"
         "n"},
        {"a stray byte at the field's end", "ABCDEFG\xFF", "ABCDEFG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteData("Gauge.csv", kHeader + "1," + c.stored + ",0,0,0,0,0\n");
        CGaugeTable fromCsv;
        ASSERT_EQ(fromCsv.Load(), 0) << Problems(fromCsv);
        CGaugeData r;
        ASSERT_EQ(fromCsv.GetRecord(r, 0), 0);
        EXPECT_EQ(r.m_Label, c.read) << "from the CSV";

        // The same bytes in a cache record.
        std::filesystem::remove(DataDir() / "Gauge.csv");
        std::string cache = ReadData("Gauge.dat");
        cache.replace(kLabelAt, 9, std::string(9, '\0'));
        cache.replace(kLabelAt, c.stored.size(), c.stored);
        WriteData("Gauge.dat", cache);
        CGaugeTable fromCache;
        ASSERT_EQ(fromCache.Load(), 0) << Problems(fromCache);
        ASSERT_EQ(fromCache.GetRecord(r, 0), 0);
        EXPECT_EQ(r.m_Label, c.read) << "from the cache";
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
