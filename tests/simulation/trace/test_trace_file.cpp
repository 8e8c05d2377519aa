// The simulation trace: its header and line formats, who gets one and where,
// and a file that replaces the previous run's only when it is complete.
#include "simulation/data_log.h"
#include "simulation/trace_file.h"

#include "foundation/storage/storage_test_util.h"
#include "unknown_access_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// 44 names, each padded to its column's width and closed by a comma, the last one too. Its comma
// positions serve as the measure for the rows below, so a changed width must be changed here and
// in the row format together.
const std::string kHeader =
    "     Time,Gear,Altitude,Gradient,Distance,  Speed,   Accel,Cl,Brk, EWeight,Crs,State,"
    "Eng RPM, Eng Ld(%),   AvgLoad,   75%Load,   85%Load,   FuelI,    DefI,   FuelT,"
    "    Fuel,     DEF,GrossEHP,  NetEHP, WheelHP, Eng Trq, AccLoss, FanLoss, AirLoss,"
    " RolLoss,GradLoss,  Fuel Map,    LEHP,Oper Mode,   Trig Mile, Trig Time, Trig Fuel,"
    " Acum Mile, Acum Time, Acum Fuel, Regen Count,Regen Time,Ttl Regen Tm,Idl Time Const,";

std::string Header(const CDataLog& record)
{
    std::string line;
    record.WriteHeader(line);
    return line;
}

std::string Row(const CDataLog& record)
{
    std::string line;
    record.WriteRow(line);
    return line;
}

// Equal lists mean that two lines have the same number of columns with the same widths, whatever
// text stands in them.
std::vector<std::size_t> Commas(const std::string& line)
{
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ',')
            at.push_back(i);
    return at;
}

// A state at 12.5 s in second gear at 600 ft, not climbing, with values of the
// sizes a run shows in every column.
CDataLog SecondGearState()
{
    CDataLog record;
    record.m_Values[DL_TIME] = 12.5;
    record.m_Counts[DL_GEAR] = 2;
    record.m_Values[DL_ALTITUDE] = 600.0;
    record.m_Values[DL_GRADIENT] = 0.0;
    record.m_Values[DL_DISTANCE] = 180.4;
    record.m_Values[DL_SPEED] = 14.25;
    record.m_Values[DL_ACCEL] = 1.125;
    record.m_Counts[DL_CLUTCH] = 0;
    record.m_Counts[DL_BRAKE] = 0;
    record.m_Values[DL_EWEIGHT] = 84210.0;
    record.m_Counts[DL_CRUISE] = 1;
    record.m_Counts[DL_STATE] = 3;
    record.m_Values[DL_ENG_RPM] = 1650.0;
    record.m_Values[DL_ENG_LOAD] = 97.25;
    record.m_Values[DL_FUEL_RATE] = 112.5;
    record.m_Values[DL_FUEL] = 1.5;
    record.m_Values[DL_GROSS_EHP] = 410.0;
    record.m_Values[DL_ENG_TORQUE] = 1290.0;
    record.m_Values[DL_TRIG_MILE] = 500.0;
    record.m_Counts[DL_REGEN_COUNT] = 2;
    record.m_FuelMap = "BASE";
    record.m_OperMode = CDataLog::OperModeFor(0);
    return record;
}

TEST(DataLogTrace, HeaderNamesEveryColumnInItsWidth)
{
    const std::string header = Header(CDataLog());
    EXPECT_EQ(header, kHeader);
    EXPECT_EQ(Commas(header).size(), 44u);
    EXPECT_TRUE(header.starts_with("     Time,"));
    EXPECT_TRUE(header.ends_with("Idl Time Const,"));
}

TEST(DataLogTrace, RowValuesLineUpUnderTheirNames)
{
    const std::string row = Row(SecondGearState());
    // Time has two decimals, while altitude and gradient are shown without any: 12.5 becomes 12.50
    // and 600.0 becomes 600.
    EXPECT_TRUE(row.starts_with("    12.50,   2,     600,       0,")) << row;
    EXPECT_EQ(Commas(row), Commas(kHeader)) << row;
    // Texts are right-aligned like numbers: BASE takes six blanks to fill ten places, Highway two
    // to fill nine.
    EXPECT_NE(row.find(",      BASE,"), std::string::npos) << row;
    EXPECT_NE(row.find(",  Highway,"), std::string::npos) << row;
    EXPECT_NE(row.find(",           2,"), std::string::npos) << row; // regeneration count
}

TEST(DataLogTrace, FreshRecordRow)
{
    const std::string row = Row(CDataLog());
    EXPECT_EQ(Commas(row), Commas(kHeader)) << row;
    EXPECT_TRUE(row.starts_with("     0.00,   0,       0,       0,       0,   0.00,  0.0000, 0,  0,")) << row;
    EXPECT_NE(row.find(",       0.0,       0.0,       0.0,"), std::string::npos) << row; // loads
    EXPECT_NE(row.find(",     START,"), std::string::npos) << row;
    // An empty text is still padded to nine blanks, so the columns after it keep their places.
    EXPECT_NE(row.find(",         ,"), std::string::npos) << row; // no operating mode yet
    EXPECT_TRUE(row.ends_with(",         0.000,")) << row;
}

TEST(DataLogTrace, LongTextsWidenTheirColumn)
{
    CDataLog record;
    record.m_FuelMap = "ADVANCED-MAP";
    const std::string row = Row(record);
    // Twelve characters in a ten-wide column: the text is not cut, so later commas shift by two
    // and only their number, 44, can be checked.
    EXPECT_NE(row.find(",ADVANCED-MAP,"), std::string::npos) << row;
    EXPECT_EQ(Commas(row).size(), 44u);
}

TEST(DataLogTrace, OperatingModeByDuty)
{
    EXPECT_STREQ(CDataLog::OperModeFor(0), "Highway");
    EXPECT_STREQ(CDataLog::OperModeFor(100), "Urban");
    // Besides 0 and 100, both a value between them and a negative one come out as Idle.
    EXPECT_STREQ(CDataLog::OperModeFor(50), "Idle");
    EXPECT_STREQ(CDataLog::OperModeFor(-1), "Idle");
}

TEST(TraceFile, OnlyLevelsOneAndThreeGetATrace)
{
    EXPECT_FALSE(CTraceFile::IsTracedLevel(AccessLevel::Sales));
    EXPECT_TRUE(CTraceFile::IsTracedLevel(AccessLevel::Engineering));
    EXPECT_FALSE(CTraceFile::IsTracedLevel(kUnknownAccessLevel));
    EXPECT_TRUE(CTraceFile::IsTracedLevel(AccessLevel::Administrator));
}

TEST(TraceFile, NamedAfterTheTitleInTheUserFolder)
{
    struct Case {
        const char* title;
        const char* file;
    };
    // Slashes, backslashes and tabs each become one underscore, while dots and spaces within a
    // title stay. An empty title, a single dot and a double dot each become one underscore. The
    // .txt is added even after another extension.
    const Case cases[] = {
        {"Line haul 80k", "Line haul 80k.txt"},
        {"truck.cfg", "truck.cfg.txt"},
        {"../../etc/passwd", ".._.._etc_passwd.txt"}, // stays in the folder
        {"a\\b", "a_b.txt"},
        {"tab\there", "tab_here.txt"},
        {"", "_.txt"},
        {"..", "_.txt"},
        {".", "_.txt"},
    };
    for (const Case& c : cases) {
        const auto path = CTraceFile::TracePath("/home/u/.local/share/torvane", c.title);
        // An unchanged parent shows that no part of the title became a folder of its own.
        EXPECT_EQ(path.parent_path(), "/home/u/.local/share/torvane") << c.title;
        EXPECT_EQ(path.filename(), c.file) << c.title;
    }
}

// Read as bytes so that the carriage returns at the line ends reach the comparison unchanged.
std::string FileText(const std::filesystem::path& path)
{
    const Bytes bytes = ReadFileAsBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(TraceFile, BlocksPerLegReplacingThePreviousTraceWhenDone)
{
    ScratchFolder folder;
    const auto target = CTraceFile::TracePath(folder.Path(), "Line haul");
    WriteFileBytes(target, Bytes{'o', 'l', 'd'});

    const CDataLog record = SecondGearState();
    const std::string row = Row(record);
    CTraceFile trace;
    ASSERT_TRUE(trace.Open(target));
    EXPECT_EQ(trace.GetLineCount(), 0);
    trace.WriteHeaderIfDue(record);
    trace.WriteHeaderIfDue(record); // a state whose time did not advance: nothing
    trace.WriteRow(record);
    trace.WriteHeaderIfDue(record);
    trace.WriteRow(record);
    // One header and two rows; the blank line before the header is not counted.
    EXPECT_EQ(trace.GetLineCount(), 3);

    // While the run goes on, the old trace is in place and the new one grows
    // beside it, every line flushed.
    EXPECT_EQ(FileText(target), "old");
    const std::string outbound = "\r\n" + kHeader + "\r\n" + row + "\r\n" + row + "\r\n";
    std::vector<std::string> beside = folder.Entries();
    ASSERT_EQ(beside.size(), 2u);
    // The test does not fix the temporary file's name: of the two entries it is the one that is
    // not the target.
    const std::string temp = beside[0] == target.filename() ? beside[1] : beside[0];
    EXPECT_EQ(FileText(folder / temp), outbound);

    // Makes the header due again, so the return leg opens with its own blank line and header.
    trace.StartLeg(); // the return leg
    trace.WriteHeaderIfDue(record);
    trace.WriteRow(record);
    // Close puts the new file in the target's place; the single entry left shows that the
    // temporary name is gone.
    EXPECT_TRUE(trace.Close());
    EXPECT_FALSE(trace.IsOpen());
    EXPECT_EQ(FileText(target), outbound + "\r\n" + kHeader + "\r\n" + row + "\r\n");
    EXPECT_EQ(folder.Entries().size(), 1u);

    // The next run of the same configuration replaces it, here on destruction.
    {
        // No Close here: leaving the block destroys the trace, and that completes the file as
        // Close does, even with a header and no rows.
        CTraceFile next;
        ASSERT_TRUE(next.Open(target));
        next.WriteHeaderIfDue(CDataLog());
    }
    EXPECT_EQ(FileText(target), "\r\n" + kHeader + "\r\n");
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST(TraceFile, NoFolderNoTrace)
{
    ScratchFolder folder;
    CTraceFile trace;
    // Open does not create the missing folder; it fails and leaves the trace closed.
    EXPECT_FALSE(trace.Open(folder / "missing" / "Line haul.txt"));
    EXPECT_FALSE(trace.IsOpen());
    // Writes without an open file do nothing, so a caller need not check for a trace before each
    // line, and Close still reports true.
    trace.WriteHeaderIfDue(CDataLog());
    trace.WriteRow(CDataLog());
    EXPECT_TRUE(trace.Close());
    EXPECT_TRUE(folder.Entries().empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
