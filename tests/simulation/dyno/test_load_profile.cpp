// The load-profile reader: the header lines as written by hand and by
// recorders, the data lines, every error with the line it names, the times'
// checks, and files that are not profiles at all.
#include "simulation/dyno/dyno_test_support.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Tests append the expected line number to this prefix and compare the whole error text, so a
// change of wording or spacing in the reader's message fails them.
const std::string kFormat = "Error: Improper Load Profile file format. Line ";

// Keeps the return code beside the profile it came from, because a failed load is judged by both:
// the code here, the flag and text in the profile. The profile is owned, so a result can be moved
// but not copied.
struct LoadResult {
    int code = 0;
    std::unique_ptr<CDynoLoadProfile> profile;
};

class Loader : public DynoFolder {
protected:
    // Writes the bytes under one fixed name, points a fresh profile at that file and loads it. A
    // later call in the same test replaces the file, but earlier results stay usable because their
    // content was already read.
    LoadResult Load(const std::string& bytes)
    {
        LoadResult result;
        result.profile = std::make_unique<CDynoLoadProfile>(m_Tables.Tables());
        result.profile->m_FileName = Write("profile.lpf", bytes).string();
        result.code = result.profile->Load();
        return result;
    }
};

using ProfileReader = Loader;

// A profile may end after its three header lines. It still gets a statistics object, so code that
// uses a loaded profile finds tables of zeros instead of a null pointer.
TEST_F(ProfileReader, HeaderOnlyLoadsWithEveryTableZero)
{
    const LoadResult r = Load("Short haul, 3 stops\r\nmiles=42.5\r\nengineid=2001\r\n");
    ASSERT_EQ(r.code, 0);
    const CDynoLoadProfile& p = *r.profile;
    EXPECT_FALSE(p.m_Error);
    EXPECT_EQ(p.m_Description, "Short haul, 3 stops");
    EXPECT_DOUBLE_EQ(p.m_Miles, 42.5);
    EXPECT_EQ(p.m_EngineId, RATED_ENGINE_ID);
    ASSERT_NE(p.m_Engine, nullptr);
    EXPECT_EQ(p.m_ItemCount, 0);
    ASSERT_NE(p.m_Stats, nullptr);
    EXPECT_EQ(p.m_Stats->m_TotalTime, 0.0);
    // With a total time of zero the shares must come out as 0. A plain division would give NaN,
    // which fails these comparisons.
    for (int i = 0; i < DYNO_BANDS; ++i) {
        EXPECT_EQ(p.m_Stats->m_PercentBySpeed[i], 0.0);
        EXPECT_EQ(p.m_Stats->m_PercentByLoad[i], 0.0);
        for (int j = 0; j < DYNO_BANDS; ++j)
            EXPECT_EQ(p.m_Stats->m_Time[i][j], 0.0);
    }
}

// Line 2 as recorders and people write it.
TEST_F(ProfileReader, MilesLineInAnyCaseAndAfterAnyText)
{
    // The number is read as far as it makes sense: "12,5" stops at the comma and gives 12, and
    // text that is no number gives 0. A value too small for a double, 1e-400, also becomes 0
    // without an error, while one too large is refused (see FormatErrorsNameTheirLine). The words
    // nan and inf and the hexadecimal 0x10 count as 0.
    struct Case {
        const char* line;
        double miles;
    } cases[] = {
        {"miles=12.5", 12.5},    {"MILES= 12.5", 12.5},   {"Trip length, Miles=\t12.5 (odometer)", 12.5},
        {"miles=12.5e1", 125.0}, {"miles=-3", -3.0},      {"miles=.5", 0.5},
        {"miles=", 0.0},         {"miles=about 12", 0.0}, {"miles=12,5", 12.0},
        {"miles=1e-400", 0.0},   {"miles=nan", 0.0},      {"miles=inf", 0.0},
        {"miles=0x10", 0.0},
    };
    for (const Case& c : cases) {
        const LoadResult r = Load(std::string("d\n") + c.line + "\nengineid=2001\n");
        EXPECT_EQ(r.code, 0) << c.line;
        EXPECT_DOUBLE_EQ(r.profile->m_Miles, c.miles) << c.line;
    }
}

// An id whose engine cannot be prepared is no load error: the code stays 0, the id is kept and
// m_Engine is null. The wide ids are chosen to share their low 16 bits with 2001: 67537 is 65536 +
// 2001 and -63535 is 2001 - 65536. An id beyond the int range is held at 2147483647.
TEST_F(ProfileReader, EngineIdLine)
{
    struct Case {
        const char* line;
        int id;
        bool prepared;
    } cases[] = {
        {"engineid=2001", RATED_ENGINE_ID, true},
        {"Recorded on ENGINEID= 10005", PAIRING_ID, true},
        {"engineid=2001.9", RATED_ENGINE_ID, true},
        {"engineid=4321", UNKNOWN_ENGINE_ID, false},
        {"engineid=2004", NO_ADV_MAP_ENGINE_ID, false},
        // Beyond 16 bits an id names no engine, not the one its low bits name.
        {"engineid=67537", 67537, false},
        {"engineid=-63535", -63535, false},
        {"engineid=99999999999999999999", 2147483647, false},
        {"engineid=", 0, false},
    };
    for (const Case& c : cases) {
        const LoadResult r = Load(std::string("d\nmiles=1\n") + c.line + "\n0,1000,50\n");
        ASSERT_EQ(r.code, 0) << c.line;
        EXPECT_EQ(r.profile->m_EngineId, c.id) << c.line;
        EXPECT_EQ(r.profile->m_Engine != nullptr, c.prepared) << c.line;
    }
    // The key is one word.
    const LoadResult r = Load("d\nmiles=1\nEngineID = 2001\n");
    EXPECT_EQ(r.code, -4);
    EXPECT_EQ(r.profile->m_ErrorText, kFormat + "3");
}

TEST_F(ProfileReader, DataLines)
{
    // The second line has blanks around its numbers and two surplus fields, which are ignored.
    // Negative speeds and loads and exponent notation are accepted as they stand.
    const LoadResult r = Load(Header() + "0,1200,50\n"
                                         "  10.5 , 1400.25,  75 , 99, extra\n"
                                         "20,-100,-5\n"
                                         "30,1e3,1E1"); // the last line without its line end
    ASSERT_EQ(r.code, 0) << r.profile->m_ErrorText;
    const CDynoLoadProfile& p = *r.profile;
    ASSERT_EQ(p.m_ItemCount, 4);
    ASSERT_EQ(p.m_Items.size(), 4u);
    const double expected[4][3] = {{0, 1200, 50}, {10.5, 1400.25, 75}, {20, -100, -5}, {30, 1000, 10}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(p.m_Items[k].m_Time, expected[k][0]) << k;
        EXPECT_DOUBLE_EQ(p.m_Items[k].m_Rpm, expected[k][1]) << k;
        EXPECT_DOUBLE_EQ(p.m_Items[k].m_Load, expected[k][2]) << k;
        // Loading leaves the fuel at zero; it is filled in when an engine is run over the profile.
        EXPECT_EQ(p.m_Items[k].m_Fuel, 0.0);
    }
    EXPECT_DOUBLE_EQ(p.m_MaxRpm, 1400.25);
}

TEST_F(ProfileReader, CrLfAndLfReadAlike)
{
    const std::string lf = Header() + "0,1200,50\n10,1300,60\n";
    std::string crlf;
    // Both texts come from the same bytes, so a difference in the results can only come from the
    // line ends.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const LoadResult a = Load(lf);
    const LoadResult b = Load(crlf);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(b.code, 0);
    EXPECT_EQ(a.profile->m_Description, b.profile->m_Description);
    ASSERT_EQ(b.profile->m_ItemCount, 2);
    EXPECT_DOUBLE_EQ(b.profile->m_Items[1].m_Load, 60.0);
    // A lone CR is no line end.
    const LoadResult c = Load(Header() + "0,1200,50\r10,1300,60\n");
    ASSERT_EQ(c.code, 0);
    // Both records sit on one line here. The first three fields make the item and the rest of the
    // line is passed over.
    EXPECT_EQ(c.profile->m_ItemCount, 1);
}

// Every malformed line is named by the number of the read that met it.
TEST_F(ProfileReader, FormatErrorsNameTheirLine)
{
    struct Case {
        const char* name;
        std::string bytes;
        int line;
    } cases[] = {
        {"empty file", "", 1},
        {"description only", "d\n", 2},
        {"no miles word", "d\ndistance=12\nengineid=2001\n", 2},
        {"no engine line", "d\nmiles=1\n", 3},
        {"no engine word", "d\nmiles=1\nengine=2001\n", 3},
        {"one comma", Header() + "0,1000,50\n10,1000\n", 5},
        {"one comma, no line end", Header() + "0,1000,50\n10,1000", 5},
        {"no comma", Header() + "0 1000 50\n", 4},
        {"empty line after the data", Header() + "0,1000,50\n10,1000,50\n\n", 6},
        {"empty line among the data", Header() + "0,1000,50\n\n10,1000,50\n", 5},
        {"CR LF empty line", Header() + "0,1000,50\r\n\r\n", 5},
        {"time too large", Header() + "0,1000,50\n1e400,1000,50\n", 5},
        {"r/min too large", Header() + "0,-1e309,50\n", 4},
        {"load too large", Header() + "0,1000,9e308\n", 4},
        {"miles too large", "d\nmiles=2e308\nengineid=1\n", 2},
        {"NUL before the commas", Header() + std::string("0\0,1000,50\n", 11), 4},
        // 127 characters are read at once, the line end then on its own.
        {"line of 127", Header() + "0,1000," + std::string(120, '5') + "\n", 5},
        {"description of 127", std::string(127, 'd') + "\nmiles=1\nengineid=1\n", 2},
    };
    for (const Case& c : cases) {
        const LoadResult r = Load(c.bytes);
        EXPECT_EQ(r.code, -4) << c.name;
        EXPECT_TRUE(r.profile->m_Error) << c.name;
        EXPECT_EQ(r.profile->m_ErrorText, kFormat + std::to_string(c.line)) << c.name;
    }
}

TEST_F(ProfileReader, LongestLinesThatFit)
{
    // 126 characters and the line end make one read, with LF or CR LF.
    const std::string line = "0,1000," + std::string(119, '5');
    // Guards the arithmetic of the line above: 7 characters of "0,1000," and 119 digits.
    ASSERT_EQ(line.size(), 126u);
    for (const char* end : {"\n", "\r\n"}) {
        const LoadResult r = Load(Header() + line + end + "10,1000,5" + end);
        ASSERT_EQ(r.code, 0) << r.profile->m_ErrorText;
        EXPECT_EQ(r.profile->m_ItemCount, 2);
    }
    // A long description goes on as line 2, which may then be the miles.
    const LoadResult r = Load(std::string(127, 'd') + "miles=7\nengineid=2001\n");
    // The file has only two line ends but makes three reads: 127 letters, then "miles=7", then the
    // engine id.
    ASSERT_EQ(r.code, 0) << r.profile->m_ErrorText;
    EXPECT_EQ(r.profile->m_Description, std::string(127, 'd'));
    EXPECT_DOUBLE_EQ(r.profile->m_Miles, 7.0);
}

// Entries are counted from 1 among the data items, not by line of the file. In "falling" both
// entry 4 (15 after 20) and entry 6 (5 after 30) are wrong, and the first one is reported. Equal
// times are refused too, since each time must be greater than the one before.
TEST_F(ProfileReader, TimesMustStartAtZeroAndRise)
{
    struct Case {
        const char* name;
        const char* data;
        int code;
        const char* error;
    } cases[] = {
        {"rising", "0,1000,5\n10,1000,5\n10.01,1000,5\n", 0, ""},
        {"repeated", "0,1000,5\n10,1000,5\n10,1000,5\n", -4,
         "Error: Bad Load Profile Entry. Time value for entry #3 is invalid."},
        {"falling", "0,1000,5\n10,1000,5\n20,1000,5\n15,1000,5\n30,1000,5\n5,1000,5\n", -4,
         "Error: Bad Load Profile Entry. Time value for entry #4 is invalid."},
        {"first at 1", "1,1000,5\n10,1000,5\n", -4,
         "Error: Bad Load Profile Entry. First data item must have a time value of 0."},
        {"first negative", "-0.5,1000,5\n", -4,
         "Error: Bad Load Profile Entry. First data item must have a time value of 0."},
        {"first at minus zero", "-0,1000,5\n1,1000,5\n", 0, ""},
        {"no number is time 0", "x,1000,5\n1,1000,5\n", 0, ""},
    };
    for (const Case& c : cases) {
        const LoadResult r = Load(Header() + c.data);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_EQ(r.profile->m_Error, c.code != 0) << c.name;
        EXPECT_EQ(r.profile->m_ErrorText, c.error) << c.name;
    }
}

// A file that cannot be opened gives -3, apart from the -4 for bad content. A folder needs its own
// case because on some systems opening one for reading succeeds. A profile without a file name
// fails the same way.
TEST_F(ProfileReader, FilesThatCannotBeOpened)
{
    const std::string kOpen = "Error: Could not open load profile file for input.";
    CDynoLoadProfile missing(m_Tables.Tables());
    missing.m_FileName = (m_Folder / "missing.lpf").string();
    EXPECT_EQ(missing.Load(), -3);
    EXPECT_EQ(missing.m_ErrorText, kOpen);

    CDynoLoadProfile folder(m_Tables.Tables());
    folder.m_FileName = m_Folder.string();
    EXPECT_EQ(folder.Load(), -3);
    EXPECT_EQ(folder.m_ErrorText, kOpen);

    CDynoLoadProfile device(m_Tables.Tables());
    device.m_FileName = "/dev/zero"; // would never end
    EXPECT_EQ(device.Load(), -3);

    CDynoLoadProfile unnamed(m_Tables.Tables());
    EXPECT_EQ(unnamed.Load(), -3);
}

TEST_F(ProfileReader, ReadAgainHoldsOnlyTheFileNow)
{
    LoadResult r = Load(Header() + "0,1900,50\n10,1000,50\n");
    ASSERT_EQ(r.code, 0);
    Write("profile.lpf", Header(UNKNOWN_ENGINE_ID) + "5,1000,50\n");
    // The first time is 5, so this load fails. It leaves the error state that the next, good load
    // has to clear.
    EXPECT_EQ(r.profile->Load(), -4);
    Write("profile.lpf", Header(UNKNOWN_ENGINE_ID) + "0,1200,50\n");
    ASSERT_EQ(r.profile->Load(), 0);
    EXPECT_FALSE(r.profile->m_Error);
    EXPECT_EQ(r.profile->m_ItemCount, 1);
    // The first file reached 1900 r/min; a maximum carried over from it would show here.
    EXPECT_DOUBLE_EQ(r.profile->m_MaxRpm, 1200.0);
    EXPECT_EQ(r.profile->m_Engine, nullptr);
    // Without its engine the profile uses the fixed bands 800, 1000, 1200 and so on, so 1200 r/min
    // at load 50 belongs to cell [2][4]. A single item ends no interval and adds no time.
    EXPECT_DOUBLE_EQ(r.profile->m_Stats->m_Time[2][4], 0.0);
}

TEST_F(ProfileReader, DescriptionIsValidText)
{
    const LoadResult r = Load("Caf\xc3\xa9 \xff run\nmiles=1\nengineid=2001\n");
    ASSERT_EQ(r.code, 0);
    // The two bytes of the accented letter are valid UTF-8 and stay. The lone 0xff is not, and
    // becomes the replacement character U+FFFD.
    EXPECT_EQ(r.profile->m_Description, "Caf\xc3\xa9 \xef\xbf\xbd run");
    // A NUL ends the text of a read.
    const LoadResult n = Load(std::string("Half\0junk\nmiles=1\nengineid=2001\n", 32));
    ASSERT_EQ(n.code, 0);
    // The rest of the line after the NUL is dropped, and the next read still starts at the miles
    // line.
    EXPECT_EQ(n.profile->m_Description, "Half");
}

} // namespace TORVANE_UNITY_ID
} // namespace
