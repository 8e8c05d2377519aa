// FuelData.csv in the data folder replaces the built-in lines, and the program
// then offers to write it out as the built-in lines' source.
#include "datafiles/data_file_test_support.h"
#include "foundation/message_sink.h"
#include "fueldata/fuel_data_data_file.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

const std::string HEADER = "FuelDataId,RPM,P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,F1,F2,F3,F4,F5,F6,F7,F8,F9,F10\n";
const std::string QUESTION = "new FuelData.csv loaded; save as FuelDataCodeModule?";
const std::string SAVE_FAILED = "FuelDataCodeModule save failed; you'd better fix that! \n"
                                "Rename FuelData.csv so it doesn't get read;\n"
                                "Or make FuelDataCodeModule writeable,\n"
                                "   re-run Torvane and re-compile the code.";

// Answers every question with Yes.
class CYesSink : public CRecordingMessageSink {
public:
    int Show(const std::string& text, unsigned flags, unsigned helpId) override
    {
        CRecordingMessageSink::Show(text, flags, helpId);
        return (flags & MB_BUTTONMASK) == MB_YESNO ? IDYES : IDOK;
    }
};

class ScopedSink {
public:
    explicit ScopedSink(CMessageSink& sink) { SetMessageSink(&sink); }
    ~ScopedSink() { SetMessageSink(nullptr); }
};

std::vector<CFuelDataData> Lines(CFuelDataDataFile& table)
{
    std::vector<CFuelDataData> lines;
    CFuelDataData line;
    for (int result = table.GetFirst(line); result == 0; result = table.GetNext(line))
        lines.push_back(line);
    return lines;
}

class FuelDataCsv : public DataFolderTest {
protected:
    std::filesystem::path CodeModulePath() const { return DataDir().parent_path() / "FuelDataCodeModule"; }
};

TEST_F(FuelDataCsv, ReplacesTheBuiltInLinesAndOffersTheSource)
{
    WriteData("FuelData.csv", HEADER +
                                  "5,900,-20,0,50,100,0,0,0,0,0,0,0,6,20,36,0,0,0,0,0,0\r\n"
                                  "5,1100,-26.5,0,60.25,120.5,0,0,0,0,0,0,0,8.5,24,41.75,0,0,0,0,0,0\r\n");
    CScopedRecordingSink sink;
    CFuelDataDataFile table;

    EXPECT_EQ(table.Load(), 0);

    const auto lines = Lines(table);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1] == CFuelDataData(5, 1100, -26.5, 0, 60.25, 120.5, 0, 0, 0, 0, 0, 0, 0, 8.5, 24,
                                          41.75, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(table.GetRecordCount(), 2);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, QUESTION);
    EXPECT_EQ(sink.Messages()[0].flags & MB_BUTTONMASK, unsigned(MB_YESNO));
    EXPECT_TRUE(sink.Messages()[0].flags & MB_DEFBUTTON2) << "No is the default";
    EXPECT_FALSE(std::filesystem::exists(CodeModulePath())) << "the default answer writes nothing";
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "FuelData.dat")) << "the fuel data has no cache";
}

TEST_F(FuelDataCsv, FieldsReadAsTheCsvReaderReadsThem)
{
    // The longest line the read buffer holds whole: 2046 characters and its line end.
    std::string longest = "9,900,1.5";
    while (longest.size() < 2046)
        longest += longest.size() == 2045 ? " " : ",0";
    struct Case {
        std::string line;
        CFuelDataData expected;
    };
    const Case cases[] = {
        {"7,1500,1,2,3", {7, 1500, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {" 12 ,3, 2.5x,,7", {12, 3, 2.5, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"8,800,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22",
         {8, 800, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {longest, {9, 900, 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    ASSERT_EQ(longest.size(), 2046u);
    std::string csv = HEADER;
    for (const Case& c : cases)
        csv += c.line + "\n";
    WriteData("FuelData.csv", csv);
    CFuelDataDataFile table;

    ASSERT_EQ(table.LoadTextFile(), 0) << Problems(table);

    const auto lines = Lines(table);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i] == cases[i].expected) << "\"" << cases[i].line << "\"";

    // A whole-number field is digits alone: atoi's "12abc" as 12 or "3.9" as
    // 3 fails the line, naming the field.
    for (const char* line : {" 12abc,3,2.5", "12,3.9,2.5"}) {
        WriteData("FuelData.csv", std::string(HEADER) + "7,1500,1\n" + line + "\n");
        CFuelDataDataFile damaged;
        EXPECT_NE(damaged.LoadTextFile(), 0) << line;
        EXPECT_TRUE(HasProblem(damaged, {"FuelData.csv line 3", "expected a whole number"}))
            << Problems(damaged);
    }
}

TEST_F(FuelDataCsv, HeaderOnlyGivesAnEmptyTableAndStillOffersTheSource)
{
    WriteData("FuelData.csv", HEADER);
    CScopedRecordingSink sink;
    CFuelDataDataFile table;

    EXPECT_EQ(table.Load(), 0);

    EXPECT_EQ(table.m_MasterList.GetCount(), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, QUESTION);
}

TEST_F(FuelDataCsv, UnreadableCsvFallsBackToTheBuiltInLinesSilently)
{
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& dataDir);
    };
    const Case cases[] = {
        {"a line too long for the read buffer",
         [](const std::filesystem::path& dataDir) {
             WriteFileBytes(dataDir / "FuelData.csv",
                            HEADER + "5,900,1,2,3\n5,1000," + std::string(3000, '1') + "\n");
         }},
        {"a line longer than the read buffer, its own fields complete in the first 2047 characters",
         [](const std::filesystem::path& dataDir) {
             std::string line = "5,900,1,2,3,4,5,6,7,8,9,10,1,2,3,4,5,6,7,8,9,10";
             while (line.size() < 2100)
                 line += ",7";
             WriteFileBytes(dataDir / "FuelData.csv", HEADER + line + "\n6,1000,1,2\n");
         }},
        {"a folder in the CSV's place",
         [](const std::filesystem::path& dataDir) {
             std::filesystem::create_directory(dataDir / "FuelData.csv");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DataDir() / "FuelData.csv");
        c.make(DataDir());
        CScopedRecordingSink sink;
        CFuelDataDataFile table;

        EXPECT_EQ(table.Load(), 0);

        EXPECT_EQ(table.m_MasterList.GetCount(), 2215);
        EXPECT_EQ(table.GetRecordCount(), 0);
        EXPECT_TRUE(sink.Messages().empty());
    }
}

TEST_F(FuelDataCsv, LinesBeforeAFailedLineStayUntilTheFallBack)
{
    WriteData("FuelData.csv", HEADER + "5,900,1,2,3\n5,1000," + std::string(3000, '1') + "\n5,1100,1,2,3\n");
    CFuelDataDataFile table;

    EXPECT_EQ(table.LoadTextFile(), -1);

    EXPECT_EQ(table.m_MasterList.GetCount(), 1);
    EXPECT_TRUE(HasProblem(table, {"FuelData.csv line 3"})) << Problems(table);
}

// No fuel figure may be NaN or infinite: such a line fails the CSV, which
// then gives way to the built-in lines.
TEST_F(FuelDataCsv, ANumberThatIsNotFiniteFailsItsLineNamingTheColumn)
{
    struct Case {
        const char* line;
        const char* column;
    };
    const Case cases[] = {
        {"5,900,1,nan,3", "P2"},
        {"5,900,1,2,3,0,0,0,0,0,0,0,inf", "F1"},
        {"5,900,1,2,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1e999", "F10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteData("FuelData.csv", HEADER + "5,800,1,2,3\n" + c.line + "\n");
        CFuelDataDataFile table;
        EXPECT_EQ(table.LoadTextFile(), -1);
        EXPECT_TRUE(HasProblem(table, {"FuelData.csv line 3", c.column, "finite"})) << Problems(table);
        CScopedRecordingSink sink;
        EXPECT_EQ(table.Load(), 0);
        EXPECT_EQ(table.m_MasterList.GetCount(), 2215);
    }
}

TEST_F(FuelDataCsv, YesWritesTheSourceBesideTheInstallation)
{
    WriteData("FuelData.csv", HEADER + "7,1500,0.5,100,-0.25,0\n");
    CYesSink sink;
    ScopedSink installed(sink);
    CFuelDataDataFile table;

    EXPECT_EQ(table.Load(), 0);

    EXPECT_EQ(sink.Messages().size(), 1u) << "no failure message";
    const std::string source = ReadFileBytes(CodeModulePath());
    EXPECT_TRUE(source.starts_with(
        "// Built-in fuel-map lines, written from FuelData.csv by CFuelDataDataFile::SaveCodeModule.\n"
        "// Do not edit; regenerate with tools/regenerate_fuel_data.sh.\n"
        "#include \"fueldata/fuel_data_data_file.h\"\n"))
        << source;
    EXPECT_NE(source.find("constexpr std::array<BuiltInLine, 1> BUILT_IN_LINES{{\n"
                          "    {7,1500,{0.5,100,-0.25,0,0,0,0,0,0,0},{0,0,0,0,0,0,0,0,0,0}},\n"
                          "}};\n"),
              std::string::npos)
        << source;
    EXPECT_NE(source.find("void CFuelDataDataFile::LoadDataFromCodeModule()\n"), std::string::npos) << source;
}

TEST_F(FuelDataCsv, FailedSourceWriteIsShownAndTheCsvLinesStay)
{
    WriteData("FuelData.csv", HEADER + "7,1500,1,2,3\n");
    std::filesystem::create_directory(CodeModulePath()); // nothing can replace it
    CYesSink sink;
    ScopedSink installed(sink);
    CFuelDataDataFile table;

    EXPECT_EQ(table.Load(), 0);

    ASSERT_EQ(sink.Messages().size(), 2u);
    EXPECT_EQ(sink.Messages()[1].text, SAVE_FAILED);
    EXPECT_EQ(sink.Messages()[1].flags & MB_BUTTONMASK, unsigned(MB_OK));
    EXPECT_EQ(table.m_MasterList.GetCount(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(CodeModulePath()));
}

TEST_F(FuelDataCsv, EmptyEntriesAreReportedAndNotWritten)
{
    CFuelDataDataFile table;
    table.m_MasterList.AddTail(
        new CFuelDataData(1, 800, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0));
    table.m_MasterList.AddTail(static_cast<CFuelDataData*>(nullptr));
    table.m_MasterList.AddTail(
        new CFuelDataData(1, 900, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0));

    CFuelDataData line;
    EXPECT_EQ(table.GetRecord(line, 1), -2);
    EXPECT_TRUE(line == CFuelDataData());
    EXPECT_EQ(table.GetFirst(line), 0);
    EXPECT_EQ(table.GetNext(line), -2);
    EXPECT_EQ(table.GetNext(line), 0);
    EXPECT_EQ(line.RPM, 900);
    EXPECT_EQ(table.GetNext(line), -1);

    const auto source = DataDir() / "source.cpp";
    ASSERT_EQ(table.SaveCodeModule(source.string()), 0);
    const std::string text = ReadFileBytes(source);
    EXPECT_NE(text.find("constexpr std::array<BuiltInLine, 2> BUILT_IN_LINES{{\n"
                        "    {1,800,{1,2,0,0,0,0,0,0,0,0},{3,4,0,0,0,0,0,0,0,0}},\n"
                        "    {1,900,{1,2,0,0,0,0,0,0,0,0},{3,4,0,0,0,0,0,0,0,0}},\n"
                        "}};\n"),
              std::string::npos)
        << text;
}

TEST(FuelDataTable, HasNoUserPartCacheOrExport)
{
    CFuelDataDataFile table;
    EXPECT_EQ(table.GetName(), "FuelData");
    EXPECT_EQ(table.GetReserved(), 0);
    EXPECT_EQ(table.GetRecordCount(), 0);
    EXPECT_EQ(table.GetRecordSize(), 84);
    EXPECT_FALSE(table.HasUserFile());
    EXPECT_EQ(table.WriteTextFile(), -1);
    EXPECT_EQ(table.LoadBinaryFile(), -1);
    EXPECT_EQ(table.WriteBinaryFile(), -1);
    EXPECT_EQ(table.ParseTextRecord(nullptr), -1);
    EXPECT_EQ(table.WriteCodeModuleLine(nullptr), -1);
}

} // namespace TORVANE_UNITY_ID
} // namespace
