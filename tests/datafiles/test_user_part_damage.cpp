// A user's CSV that was damaged (its header lost, a line cut or garbled, a
// line repeated, a control character or a number with something after it in
// a line, a field more or fewer, a number left empty, a last line without
// its line end) never takes the user's records away, nor reads as a record
// that nobody wrote: every line of it that still reads whole is taken,
// lines added by hand included, with the records of the cache beside it
// whose lines were lost; the damaged file is kept under a name that no
// earlier kept file has, the user is told once by its name, and the user's
// files are written again. One that cannot be kept is never written over.
// Line ends of any kind, and a CSV edited into fewer whole records, are
// still taken. Shown on the user-only tables and on the four tables with a
// user part that the data editors write.
#include "data_file_test_support.h"

#include "datafiles/address_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/customer_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "datafiles/user_data_file.h"
#include "foundation/damaged_file.h"
#include "foundation/message_sink.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Three record lines of the user part, the base CSV's lines for a table
// that has a base part, and a column of numbers whose fields in the lines
// have two characters or more: a decimal's where the table has one.
template <class Table> struct UserPartCase;

template <> struct UserPartCase<CUserDataFile> {
    static std::vector<std::string> UserLines()
    {
        return {"ann,Engineer,1,2,1,1,1,2,1,1,1,101,1", "bo,Sales,0,0,0,0,0,0,0,0,0,102,0",
                "cy,Driver,0,0,0,0,0,0,0,0,0,103,1"};
    }
    static std::string BaseLines() { return ""; }
    static constexpr const char* numberColumn = "AddressId";
};
template <> struct UserPartCase<CCustomerDataFile> {
    static std::vector<std::string> UserLines()
    {
        return {"Ann Lee,Fleet Manager,101", "Bo Sand,,102", "Cy Moss,Buyer,103"};
    }
    static std::string BaseLines() { return ""; }
    static constexpr const char* numberColumn = "AddressId";
};
template <> struct UserPartCase<CAddressDataFile> {
    static std::vector<std::string> UserLines()
    {
        return {"101,Acme Haulage,22 Dock Rd,Unit 4,Portland,OR,97201,555-0101",
                "102,Blue Line,9 Bay St,,Tacoma,WA,98402,555-0102",
                "103,Cold Chain,1 Ice Way,,Fargo,ND,58102,555-0103"};
    }
    static std::string BaseLines() { return ""; }
    static constexpr const char* numberColumn = "AddressId";
};
template <> struct UserPartCase<CTireDataFile> {
    static std::vector<std::string> UserLines()
    {
        return {"3,Super Single,500,21.2", "4,Wide Base,495,20.5", "2,Low Pro,510,19.8"};
    }
    static std::string BaseLines() { return "1,22.5 LP,501,19.3\n"; }
    static constexpr const char* numberColumn = "LoadedRadius";
};
template <> struct UserPartCase<CAxleDataFile> {
    static std::vector<std::string> UserLines()
    {
        return {"Nordax,1,3.7361", "Nordax,2,4.11", "Torvik,1,2.79"};
    }
    static std::string BaseLines() { return "Meritor,1,2.47\n"; }
    static constexpr const char* numberColumn = "Ratio";
};
template <> struct UserPartCase<CEngineDataFile> {
    // A shipped rating's line under ids of the user's own.
    static std::string Rating(int id, const char* fuelFactor)
    {
        return std::to_string(id) + ",VK11,355,1800,1371,1150,0,0,1001,1300,0,0," + fuelFactor +
               ",2,FM0402,FM0121,976,29.75,1,1,1,2004,1,5159,FR32580,1000,1100,1150,1200,1300,1400,1500,1600,"
               "1700,1800,1900,0,0,0,0,0,236.7,278.7,300.2,313.3,339.4,342.5,345.6,348.7,351.9,355,355,0,0,0,"
               "0,0";
    }
    static std::vector<std::string> UserLines()
    {
        return {Rating(9001, "1.03"), Rating(9002, "1.01"), Rating(9003, "0.97")};
    }
    static std::string BaseLines() { return Rating(1001, "1.03") + "\n"; }
    static constexpr const char* numberColumn = "FuelFactor";
};
template <> struct UserPartCase<CTransmissionDataFile> {
    // A line's first fields, the other 66 of its 76 zeros.
    static std::string Line(const std::string& first)
    {
        std::string line = first;
        for (int field = 10; field < 76; ++field)
            line += ",0";
        return line;
    }
    static std::vector<std::string> UserLines()
    {
        return {Line("Nordwerk,12,NW 12,0,0,0,2,2500,14,11.5"), Line("Nordwerk,16,NW 16,0,0,0,2,2500,13,11"),
                Line("Torvik,10,TV 10,0,0,0,2,1800,12,10")};
    }
    static std::string BaseLines() { return "Kelder,6,KA-3000,1,0,7,1,2000,5\n"; }
    static constexpr const char* numberColumn = "R2Ratio";
};

template <class Table> class UserPartDamage : public DataFolderTest {
protected:
    using Case = UserPartCase<Table>;

    void SetUp() override
    {
        DataFolderTest::SetUp();
        Table probe;
        m_Header = probe.GetHeaderText() + "\n";
        m_Csv = probe.GetUserFileName(false);
        m_Cache = probe.GetUserFileName(true);
        const std::vector<std::string> lines = Case::UserLines();
        if (!Case::BaseLines().empty())
            WriteFileBytes(probe.GetBaseFileName(false), m_Header + Case::BaseLines());

        // The records as the table keeps them, every field written ...
        WriteFileBytes(m_Csv, m_Header + lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n");
        m_All = loadedUserRecords();
        ASSERT_EQ(m_All.size(), 3u);
        // ... and the user's files as a save of the first two leaves them.
        WriteFileBytes(m_Csv, m_Header + m_All[0] + m_All[1]);
        ASSERT_EQ(loadedUserRecords(), (std::vector<std::string>{m_All[0], m_All[1]}));
        m_SavedCache = ReadFileBytes(m_Cache);
    }

    // The user part's records after a load, as CSV lines with their line feeds.
    std::vector<std::string> loadedUserRecords(std::string* problems = nullptr)
    {
        Table table;
        EXPECT_EQ(table.Load(), 0) << Problems(table);
        if (problems)
            *problems = Problems(table);
        std::vector<std::string> out;
        for (const auto& record : table.m_MasterList) {
            if (table.IsUserRecord(record.get()))
                out.push_back(TextLine(table, *record));
        }
        return out;
    }

    // line with its field of the case's number column edited.
    template <class Edit> std::string numberEdited(std::string line, Edit edit) const
    {
        const std::string columns = "," + m_Header.substr(0, m_Header.size() - 1) + ",";
        const std::size_t named = columns.find("," + std::string(Case::numberColumn) + ",");
        EXPECT_NE(named, std::string::npos);
        std::size_t begin = 0;
        for (std::size_t at = columns.find(',', 1); at <= named; at = columns.find(',', at + 1))
            begin = line.find(',', begin) + 1;
        const std::size_t end = line.find_first_of(",\n", begin);
        return line.replace(begin, end - begin, edit(line.substr(begin, end - begin)));
    }

    std::string m_Header;
    std::string m_Csv;
    std::string m_Cache;
    std::vector<std::string> m_All; // the three records as CSV lines, each with its line feed
    std::string m_SavedCache;
};

using UserParts = ::testing::Types<CUserDataFile, CCustomerDataFile, CAddressDataFile, CTireDataFile,
                                   CTransmissionDataFile, CAxleDataFile, CEngineDataFile>;
TYPED_TEST_SUITE(UserPartDamage, UserParts);

TYPED_TEST(UserPartDamage, ADamagedCsvKeepsEveryLineItStillShowsIsKeptAsideAndTold)
{
    const std::vector<std::string>& all = this->m_All;
    const std::string& header = this->m_Header;
    const std::string cutSecond = all[1].substr(0, all[1].find(',', all[1].find(',') + 1)); // two fields
    const std::string tooLong = std::string(3000, '9') + "\n";
    // The saved file, its bytes from the middle of its last line on zeroed.
    std::string zeroFilled = header + all[0] + all[1];
    std::fill(zeroFilled.end() - static_cast<std::ptrdiff_t>(all[1].size() / 2), zeroFilled.end(), '\0');
    const std::string withNuls = std::string(all[0]).insert(all[0].size() / 2, std::string(3, '\0'));
    const std::string withCr = std::string(all[0]).insert(all[0].find(',') + 2, "\r");
    const std::string letterAfter = this->numberEdited(all[0], [](const std::string& n) { return n + "x"; });
    const std::string quoteInside = this->numberEdited(
        all[1], [](const std::string& n) { return n.substr(0, n.size() - 1) + '"' + n.back(); });
    // Lines of shapes that no save writes: cut with their line end kept,
    // with a field more or fewer, a number left empty, or last without a
    // line end (its last field cut short, or whole).
    const std::string twoFields = cutSecond + "\n";
    const std::string commasInside = this->numberEdited(
        all[1], [](const std::string& n) { return n.substr(0, n.size() - 1) + ",," + n.back(); });
    const std::string emptyNumber = this->numberEdited(all[0], [](const std::string&) { return ""; });
    const std::string lastCut = all[1].substr(0, all[1].size() - 2);
    const std::string lastUnended = all[2].substr(0, all[2].size() - 1);
    const int columns = static_cast<int>(std::count(header.begin(), header.end(), ',')) + 1;
    const auto fields = [&](int count) {
        return "the line has " + std::to_string(count) + " fields, expected " + std::to_string(columns);
    };
    // The number column's field of line, as a problem quotes it.
    const auto quoted = [&](const std::string& line) {
        std::string field;
        this->numberEdited(line, [&](const std::string& n) { return field = n; });
        return '"' + field + '"';
    };
    struct Damage {
        const char* what;
        std::string csv;
        std::string where;
        std::string found;
        std::vector<std::string> withCache;    // the user part loaded beside the saved cache
        std::vector<std::string> withoutCache; // and without it (a folder copied, the cache deleted)
    };
    const Damage damages[] = {
        {"its header lost, a line added by hand", all[0] + all[1] + all[2], "line 1", "expected the header",
         all, all},
        {"cut inside its last line",
         header + all[0] + cutSecond,
         "line 3",
         "ends inside this line, after 2 fields",
         {all[0], all[1]},
         {all[0]}},
        {"a garbled line between whole ones, the last added by hand",
         header + all[0] + tooLong + all[2],
         "line 3",
         "longer than",
         {all[0], all[1], all[2]},
         {all[0], all[2]}},
        // The rest of a garbled line is that line still, not a record.
        {"a garbled line whose rest reads as a record",
         header + all[0] + std::string(2047, '9') + all[1] + all[2],
         "line 3",
         "longer than",
         {all[0], all[1], all[2]},
         {all[0], all[2]}},
        {"a line repeated",
         header + all[0] + all[1] + all[0],
         "",
         "repeat the key",
         {all[0], all[1]},
         {all[0], all[1]}},
        // A field reader ends a field at a NUL: the rest of the line went
        // unseen, and a zero-filled tail, which a crash while writing
        // leaves, read as the number it cut.
        {"NULs inside a line, the last added by hand",
         header + withNuls + all[1] + all[2],
         "line 2",
         "control character 0x00",
         all,
         {all[1], all[2]}},
        {"a zero-filled tail", zeroFilled, "line 3", "control character 0x00", {all[0], all[1]}, {all[0]}},
        {"an ETX before the header",
         "\x03" + header + all[0] + all[1],
         "line 1",
         "control character 0x03 at byte 1",
         {all[0], all[1]},
         {all[0], all[1]}},
        {"a NUL before the header",
         std::string(1, '\0') + header + all[0] + all[1],
         "line 1",
         "control character 0x00 at byte 1",
         {all[0], all[1]},
         {all[0], all[1]}},
        // A lone CR in a file whose lines end otherwise split its line in
        // two, each of which might read as a record.
        {"a CR inside a field, the last line added by hand",
         header + withCr + all[1] + all[2],
         "line 2",
         "control character 0x0D",
         all,
         {all[1], all[2]}},
        // Read as the number it starts with, it took the place of another
        // record, or was told as such, not as damage.
        {"a number followed by a letter",
         header + letterAfter + all[1],
         "line 2",
         quoted(letterAfter) + ", expected a",
         {all[0], all[1]},
         {all[1]}},
        {"a quote inside a number, the last line added by hand",
         header + all[0] + quoteInside + all[2],
         "line 3",
         quoted(quoteInside) + ", expected a",
         all,
         {all[0], all[2]}},
        // Read leniently, the fields a line kept made a record that nobody
        // wrote: a tire of size 0, a ratio cut to a shipped one's.
        {"a line cut to two fields, its line end kept, the last line added by hand",
         header + twoFields + all[1] + all[2],
         "line 2",
         fields(2),
         all,
         {all[1], all[2]}},
        {"two commas inside a number",
         header + all[0] + commasInside,
         "line 3",
         fields(columns + 2),
         {all[0], all[1]},
         {all[0]}},
        {"a number left empty",
         header + emptyNumber + all[1],
         "line 2",
         std::string(UserPartCase<TypeParam>::numberColumn) + " is \"\", expected a",
         {all[0], all[1]},
         {all[1]}},
        {"the last line cut inside its last field",
         header + all[0] + lastCut,
         "line 3",
         "ends inside this line, after " + std::to_string(columns) + " fields",
         {all[0], all[1]},
         {all[0]}},
        {"a last line added by hand without its line end",
         header + all[0] + all[1] + lastUnended,
         "line 4",
         "ends inside this line, after " + std::to_string(columns) + " fields",
         {all[0], all[1]},
         {all[0], all[1]}},
    };
    const std::string csvName = std::filesystem::path(this->m_Csv).filename().string();
    for (const Damage& damage : damages) {
        for (const bool withCache : {true, false}) {
            SCOPED_TRACE(std::string(damage.what) + (withCache ? ", with the cache" : ", without the cache"));
            for (const auto& entry : std::filesystem::directory_iterator(this->UserDir()))
                if (entry.path().extension() == ".bad")
                    std::filesystem::remove(entry.path());
            ReplaceFileBytes(this->m_Csv, damage.csv);
            if (withCache)
                ReplaceFileBytes(this->m_Cache, this->m_SavedCache);
            else
                std::filesystem::remove(this->m_Cache);
            const std::vector<std::string>& expected = withCache ? damage.withCache : damage.withoutCache;
            const std::string bad = this->m_Csv + ".bad";
            {
                CScopedRecordingSink sink;
                std::string problems;
                EXPECT_EQ(this->loadedUserRecords(&problems), expected);
                EXPECT_NE(problems.find(csvName + (damage.where.empty() ? "" : " " + damage.where)),
                          std::string::npos)
                    << problems;
                EXPECT_NE(problems.find(damage.found), std::string::npos) << problems;
                ASSERT_TRUE(ToldOnce(sink, {this->m_Csv + ",", bad}));
            }
            EXPECT_EQ(ReadFileBytes(bad), damage.csv);
            std::string csv = header;
            for (const std::string& line : expected)
                csv += line;
            EXPECT_EQ(ReadFileBytes(this->m_Csv), csv);
            // The next start finds the files whole and is told nothing, with
            // or without the cache written beside the CSV.
            for (const bool cacheThere : {true, false}) {
                if (!cacheThere)
                    std::filesystem::remove(this->m_Cache);
                CScopedRecordingSink sink;
                std::string problems;
                EXPECT_EQ(this->loadedUserRecords(&problems), expected);
                EXPECT_EQ(problems, "");
                EXPECT_EQ(sink.Messages().size(), 0u);
            }
        }
    }
}

// A second damage is kept beside the first, never over it; when every name
// for a kept file is taken the damaged file is the only copy of what it
// holds: no save of the table writes over it, and the user is told that
// nothing is lost, where the kept copies are and which they may remove.
TYPED_TEST(UserPartDamage, AKeptFileIsNeverReplacedNorADamagedOneWrittenOverUnkept)
{
    const std::vector<std::string>& all = this->m_All;
    const std::string first = all[0] + all[1]; // its header lost
    const std::string second = this->m_Header + all[1] + std::string(3000, '9') + "\n" + all[0]; // garbled
    const std::string third = this->m_Header + all[0] + all[1].substr(0, 3);                     // cut short
    for (const std::string* damaged : {&first, &second}) {
        ReplaceFileBytes(this->m_Csv, *damaged);
        CScopedRecordingSink sink;
        EXPECT_EQ(this->loadedUserRecords(), (std::vector<std::string>{damaged == &first ? all[0] : all[1],
                                                                       damaged == &first ? all[1] : all[0]}));
        const std::string kept = KeptDamagedFileName(this->m_Csv, damaged == &first ? 1 : 2).string();
        ASSERT_TRUE(ToldOnce(sink, {kept}));
        EXPECT_EQ(ReadFileBytes(kept), *damaged);
    }
    EXPECT_EQ(ReadFileBytes(this->m_Csv + ".bad"), first);

    for (int number = 3; number <= KEPT_DAMAGED_FILES; ++number)
        std::filesystem::create_directories(KeptDamagedFileName(this->m_Csv, number) / "held");
    ReplaceFileBytes(this->m_Csv, third);
    const std::string cache = ReadFileBytes(this->m_Cache);
    CScopedRecordingSink sink;
    TypeParam table;
    ASSERT_EQ(table.Load(), 0);
    const std::string name = std::filesystem::path(this->m_Csv).filename().string();
    ASSERT_TRUE(
        ToldOnce(sink, {"The file " + this->m_Csv + " is damaged", "take every name", "Nothing is lost",
                        "in the folder " + this->UserDir().string() + ", named " + name + ".bad and " + name +
                            ".2.bad to " + name + ".9.bad: remove those you no longer need"}));
    EXPECT_EQ(table.WriteBinaryFile(), PART_FAILED);
    EXPECT_NE(table.WriteTextFile(), 0);
    EXPECT_TRUE(HasProblem(table, {this->m_Csv, "not written over"})) << Problems(table);
    EXPECT_EQ(ReadFileBytes(this->m_Csv), third);
    EXPECT_EQ(ReadFileBytes(this->m_Cache), cache);
}

// What the CSV holds is taken, and the cache made from it: lines ended by CR
// alone (as some editors still write them), by CR LF, and fewer whole
// records than the cache holds.
TYPED_TEST(UserPartDamage, WholeRecordsAreTakenWhateverTheirLineEnds)
{
    const std::vector<std::string>& all = this->m_All;
    // The lines with another line end, or none.
    const auto endedBy = [&](const std::string& end, std::vector<std::string> lines) {
        std::string csv;
        for (std::string& line : lines)
            csv += line.substr(0, line.size() - 1) + end;
        return csv;
    };
    const std::string header = this->m_Header;
    struct Edit {
        const char* what;
        std::string csv;
        std::vector<std::string> records;
    };
    const Edit edits[] = {
        {"CR line ends", endedBy("\r", {header, all[0], all[1], all[2]}), all},
        {"CR LF line ends", endedBy("\r\n", {header, all[0], all[1], all[2]}), all},
        {"fewer whole records, edited by hand", header + all[1], {all[1]}},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        WriteFileBytes(this->m_Csv, edit.csv);
        std::string problems;
        EXPECT_EQ(this->loadedUserRecords(&problems), edit.records);
        EXPECT_EQ(problems, "");
        std::filesystem::remove(this->m_Csv);
        EXPECT_EQ(this->loadedUserRecords(), edit.records) << "the cache was made from the CSV";
    }
}

// A damaged CSV kept aside but not written anew (here a folder stands where
// the cache is written) is put back as it was and held: no kept copy is left
// to say otherwise, and no save writes over it.
TYPED_TEST(UserPartDamage, ADamagedCsvThatCannotBeWrittenAnewIsHeldAsItWas)
{
    const std::string damaged = this->m_All[0] + this->m_All[1]; // its header lost
    ReplaceFileBytes(this->m_Csv, damaged);
    std::filesystem::remove(this->m_Cache);
    std::filesystem::create_directories(std::filesystem::path(this->m_Cache) / "in the way");
    CScopedRecordingSink sink;
    TypeParam table;
    ASSERT_EQ(table.Load(), 0);
    ASSERT_TRUE(ToldOnce(sink, {this->m_Csv + ",", "cannot be saved"}));
    EXPECT_FALSE(std::filesystem::exists(this->m_Csv + ".bad"));
    EXPECT_EQ(table.WriteBinaryFile(), PART_FAILED);
    EXPECT_TRUE(HasProblem(table, {this->m_Csv, "not written over"})) << Problems(table);
    EXPECT_EQ(ReadFileBytes(this->m_Csv), damaged);
}

} // namespace TORVANE_UNITY_ID
} // namespace
