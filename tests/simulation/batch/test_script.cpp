// Reading test scripts line by line and field by field, the trip each line
// gives its runs, the results lines, and the batch's failures.
#include "batch_test_support.h"

#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "simulation/automated_test.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {
namespace TORVANE_UNITY_ID {

using namespace std::string_literals;

// Expected values stand in the order of the script line's fields. A field the line leaves out or
// empty is expected at its default, so "a.cfg" alone must read as 0, 0, 0, 1. Both flags are ints
// because the batch keeps the number as read: "7x" gives 7 and "2" stays 2.
struct ParsedConfiguration {
    std::string name;
    int exceed;
    double outbound;
    double back;
    int regeneration;
};
// Unlike a configuration's flags, the direction is brought down to 0 or 1: the case with
// "-99999999999,5" expects 1, not 5.
struct ParsedRoute {
    int id;
    int reversed;
};
struct ScriptCase {
    const char* what;
    // A std::string, not a char pointer, so that a script can hold a NUL byte. The case that has
    // one needs the s suffix on its literal, or the text would stop at the first NUL.
    std::string script;
    std::vector<ParsedConfiguration> configurations;
    std::vector<ParsedRoute> routes;
};

// One read takes at most 199 characters, so 51 of these are left for the next one. Must stay above
// kScriptCases: objects at namespace scope in one file are initialized in order of definition, and
// the table is built from this one.
const std::string kLong(250, 'x');

// The rule behind many of these cases is that a field counts only when a comma, tab or line break
// follows it. A last "b.cfg" without its break is therefore no configuration, "16,1" at the end is
// no route, and a NUL after the 1 in "a.cfg,1" takes that 1 away and leaves the default 0.
const ScriptCase kScriptCases[] = {
    {"the sample script",
     "; nightly runs\n[Configurations]\ntruck1.cfg,0,80000,80000,1\nC:\\Configs\\bus.cfg,1,0,0,0\n[Routes]\n"
     "12,0\n12,1\n40,0\n",
     {{"truck1.cfg", 0, 80000, 80000, 1}, {"C:\\Configs\\bus.cfg", 1, 0, 0, 0}},
     {{12, 0}, {12, 1}, {40, 0}}},
    {"line breaks of two characters",
     "[Configurations]\r\ntruck1.cfg,1,60000,0,0\r\n[Routes]\r\n7,1\r\n",
     {{"truck1.cfg", 1, 60000, 0, 0}},
     {{7, 1}}},
    {"leading comments and blanks before the section",
     "  ; a\n;b\n\t[Configurations] nightly\na.cfg\n[Routes]\n",
     {{"a.cfg", 0, 0, 0, 1}},
     {}},
    {"a blank first line reads nothing", "\n[Configurations]\na.cfg\n[Routes]\n1,0\n", {}, {}},
    {"a first line without the section reads nothing", "[Routes]\n[Configurations]\na.cfg\n1,0\n", {}, {}},
    {"a name alone keeps every default", "[Configurations]\na.cfg\n", {{"a.cfg", 0, 0, 0, 1}}, {}},
    {"a last line without its break loses its last field",
     "[Configurations]\na.cfg,1,5000\nb.cfg",
     {{"a.cfg", 1, 5000, 0, 1}},
     {}},
    {"empty fields: an empty regeneration is on",
     "[Configurations]\na.cfg,,,70000,\nb.cfg,0,0,0,0,\n",
     {{"a.cfg", 0, 0, 70000, 1}, {"b.cfg", 0, 0, 0, 0}},
     {}},
    {"lines without a name, and comments, are no configurations",
     "[Configurations]\n,1,2,3,4\n\n;c.cfg,1\n \n",
     {{" ", 0, 0, 0, 1}},
     {}},
    {"tabs separate too; numbers read as far as they go",
     "[Configurations]\na.cfg\t7x\t 6.5e4lb\t-3\t2\n",
     {{"a.cfg", 7, 65000, -3, 2}},
     {}},
    {"weights that are no finite number count as none",
     "[Configurations]\na.cfg,0,nan,inf\nb.cfg,0,1e999,-1e999\nc.cfg,0,0x10,++5\n",
     {{"a.cfg", 0, 0, 0, 1}, {"b.cfg", 0, 0, 0, 1}, {"c.cfg", 0, 0, 0, 1}},
     {}},
    {"integers too large stop at their limit",
     "[Configurations]\na.cfg,99999999999\n[Routes]\n-99999999999,5\n",
     {{"a.cfg", std::numeric_limits<int>::max(), 0, 0, 1}},
     {{std::numeric_limits<int>::min(), 1}}},
    {"route lines need a delimiter after the id and after the flag",
     "[Configurations]\n[Routes]\n12\n12,1\n  13,0\n\n   \n14,\n;15,0\n16,1",
     {},
     {{12, 1}, {13, 0}, {14, 0}}},
    {"a NUL byte ends the line, and with it the field before it",
     "[Configurations]\na.cfg,1\0,2\n[Routes]\n3,1\0\n4,0\n"s,
     {{"a.cfg", 0, 0, 0, 1}},
     {{4, 0}}},
    // The first 199 characters end in no delimiter; the rest is a line of its own.
    {"a line past 199 characters is split",
     "[Configurations]\n" + kLong + ",1\n[Routes]\n" + std::string(197, ' ') + "5,1\n",
     {{kLong.substr(199), 1, 0, 0, 1}},
     {}},
};

// Feeds each script to ReadScript through a string stream, so neither a file nor a folder is
// involved. Nothing is run, which is why a source that knows no names will do.
TEST(BatchScript, LinesAndFieldsAreReadAsWritten)
{
    NamedSource source({});
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.what);
        CAutomatedTest batch(source);
        std::istringstream script(c.script);
        batch.ReadScript(script);
        const auto& configurations = batch.GetConfigurations();
        // The loop below indexes both lists by the same i, so differing sizes must end the test
        // here. That also skips the remaining cases; the trace names the one that failed.
        ASSERT_EQ(configurations.size(), c.configurations.size());
        for (std::size_t i = 0; i < configurations.size(); ++i) {
            EXPECT_EQ(configurations[i].m_FileName, c.configurations[i].name);
            EXPECT_EQ(configurations[i].m_ExceedSpeedLimit, c.configurations[i].exceed);
            // Exact comparison is enough for these whole numbers. A NaN let through would fail
            // too, as it equals nothing.
            EXPECT_EQ(configurations[i].m_OutboundWeight, c.configurations[i].outbound);
            EXPECT_EQ(configurations[i].m_ReturnWeight, c.configurations[i].back);
            EXPECT_EQ(configurations[i].m_Regeneration, c.configurations[i].regeneration);
        }
        const auto& routes = batch.GetRoutes();
        ASSERT_EQ(routes.size(), c.routes.size());
        for (std::size_t i = 0; i < routes.size(); ++i) {
            EXPECT_EQ(routes[i].m_RouteId, c.routes[i].id);
            EXPECT_EQ(routes[i].m_Reversed, c.routes[i].reversed);
        }
    }
}

// Only a bare name is put under the script's folder. A name with a folder of its own keeps it,
// even a relative one: "fleet\bus.cfg" becomes "fleet/bus.cfg" and not
// "/tests/nightly/fleet/bus.cfg". Backslashes count as separators on every platform.
TEST(BatchScript, ANameWithoutAFolderIsTheScriptFolders)
{
    NamedSource source({});
    CAutomatedTest batch(source);
    batch.SetScriptFolder("/tests/nightly");
    EXPECT_EQ(batch.ConfigurationPath("truck1.cfg"), std::filesystem::path("/tests/nightly/truck1.cfg"));
    EXPECT_EQ(batch.ConfigurationPath("/srv/bus.cfg"), std::filesystem::path("/srv/bus.cfg"));
    EXPECT_EQ(batch.ConfigurationPath("\\srv\\fleet\\bus.cfg"), std::filesystem::path("/srv/fleet/bus.cfg"));
    EXPECT_EQ(batch.ConfigurationPath("fleet\\bus.cfg"), std::filesystem::path("fleet/bus.cfg"));
}

// Rounding has to carry into minutes and hours: 3599.6 is 3600 whole seconds and so 1:00:00, never
// 0:59:60. Negative times and NaN show as zero, and a time too large for the format stops at
// 100000000 hours.
TEST(BatchScript, TripTimesRoundToTheSecond)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {3599.6, "1:00:00"}, {3599.4, "0:59:59"},       {0.0, "0:00:00"},           {37230.0, "10:20:30"},
        {-5.0, "0:00:00"},   {std::nan(""), "0:00:00"}, {1e300, "100000000:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAutomatedTest::FormatTripTime(c.seconds), c.text) << c.seconds;
}

// --- Runs of a batch, stood in for ------------------------------------------------

constexpr int PORT_ARTERIAL = 24; // 4.5 miles
constexpr int PARK_ACCESS = 26;   // 5.5 miles

class BatchRuns : public BatchTest {};

// The warnings switch and the running flag are process-wide. The batch changes them when
// constructed and puts them back when destroyed, and this must hold when a run ends in an
// exception.
TEST_F(BatchRuns, NotesAreOffAndTheFlagOnForTheBatchsLifeOnly)
{
    // The starting state is asserted first, since the checks after the batch's end mean nothing if
    // another test left either one changed.
    ASSERT_TRUE(IsConfigWarningsEnabled());
    ASSERT_FALSE(IsAutomatedTestRunning());
    struct ThrowingSource : CBatchConfigSource {
        std::unique_ptr<CConfig> Open(const std::filesystem::path&) override
        {
            // Open is called from within Run, so this looks at both settings while the batch is at
            // work.
            EXPECT_FALSE(IsConfigWarningsEnabled());
            EXPECT_TRUE(IsAutomatedTestRunning());
            throw std::runtime_error("no document");
        }
    } source;
    {
        // The inner scope destroys the batch before the settings are looked at again.
        CAutomatedTest batch(source);
        EXPECT_FALSE(IsConfigWarningsEnabled());
        EXPECT_TRUE(IsAutomatedTestRunning());
        std::istringstream script("[Configurations]\na.cfg\n");
        batch.ReadScript(script);
        // ReadScript gets a stream and so knows no folder. Run needs one, both to find "a.cfg" and
        // to place results.txt.
        batch.SetScriptFolder(m_Folder);
        EXPECT_THROW(static_cast<void>(batch.Run()), std::runtime_error);
    }
    EXPECT_TRUE(IsConfigWarningsEnabled());
    EXPECT_FALSE(IsAutomatedTestRunning());
    // The lines written before the exception are kept.
    EXPECT_EQ(ResultsText(), kHeader + "\n");
}

// Four route lines are read, as "12" lacks its flag, and two of the three configurations open.
// That makes 2 x 4 lines below the header. A missing configuration leaves no line at all, while a
// route that cannot be loaded leaves an error line under each configuration.
TEST_F(BatchRuns, OneLinePerConfigurationAndRouteInScriptOrder)
{
    NamedSource source({"truck1.cfg", "bus.cfg"});
    const CRouteTables routes = ShippedRoutes();
    StandInBatch batch(source, &routes);
    batch.m_Results.m_FuelEconomy = 6.456;
    batch.m_Results.m_DefEconomy = 312.5;
    // 48.25 is exact in binary and so a true tie at one decimal; it prints as 48.2, with the even
    // digit.
    batch.m_Results.m_AverageSpeed = 48.25;
    batch.m_Results.m_ShiftCount = 42;
    batch.m_Results.m_TopDownshifts = 3;
    batch.m_Results.m_TopMinus1Downshifts = 1;
    batch.m_Results.m_TripTime = 3599.6;
    batch.m_Results.m_TopGearTimePercent = 71.04;
    // The nearest double to 55.55 lies just below it, hence 55.5 and not 55.6.
    batch.m_Results.m_AverageLoad = 55.55;
    const std::string folder = m_Folder.string();
    std::string sub = folder + "/fleet";
    std::filesystem::create_directories(sub);
    // Turned round only after the folder is created, because on POSIX a backslash is an ordinary
    // character in a file name. The results must repeat the name as the script wrote it, while the
    // path opened has forward slashes.
    for (char& c : sub)
        if (c == '/')
            c = '\\';
    ASSERT_TRUE(batch.LoadScript(Script("; nightly runs\n[Configurations]\ntruck1.cfg,0,80000,80000,1\n"
                                        "missing.cfg,0,0,0,1\n" +
                                        sub +
                                        "\\bus.cfg,1,0,0,0\n[Routes]\n"
                                        "24,0\n24,1\n12\n99,0\n26,0\n")));
    ASSERT_TRUE(batch.Run());

    const std::string run = ", 6.46, 312.50, 48.2, 42, 3, 1, 1:00:00, 71.0%, 55.5";
    const std::vector<std::string> expected = {
        kHeader,
        "truck1.cfg, Tavrin port arterial" + run,
        "truck1.cfg, Tavrin port arterial" + run,
        "**Error loading route 99",
        "truck1.cfg, Distribution park access" + run,
        sub + "\\bus.cfg, Tavrin port arterial" + run,
        sub + "\\bus.cfg, Tavrin port arterial" + run,
        "**Error loading route 99",
        sub + "\\bus.cfg, Distribution park access" + run,
    };
    EXPECT_EQ(Results(), expected);
    // Each configuration is opened once, not once per route, and the missing one is tried as well.
    ASSERT_EQ(source.m_Opened.size(), 3u);
    EXPECT_EQ(source.m_Opened[0], m_Folder / "truck1.cfg");
    EXPECT_EQ(source.m_Opened[1], m_Folder / "missing.cfg");
    EXPECT_EQ(source.m_Opened[2], m_Folder / "fleet" / "bus.cfg");

    // "24,1" runs the route from its destination back.
    ASSERT_EQ(batch.m_Seen.size(), 6u);
    // Route 99 never reaches a simulation, so each configuration has three runs: 24, 24 reversed
    // and 26.
    EXPECT_EQ(batch.m_Seen[0].routeId, PORT_ARTERIAL);
    EXPECT_EQ(batch.m_Seen[2].routeId, PARK_ACCESS);
    CLoadedRoute forwards;
    CLoadedRoute back;
    ASSERT_EQ(forwards.Load(PORT_ARTERIAL, false, routes), CLoadedRoute::LOADED);
    ASSERT_EQ(back.Load(PORT_ARTERIAL, true, routes), CLoadedRoute::LOADED);
    EXPECT_EQ(batch.m_Seen[1].routeName, back.m_Route.m_RouteName);
    // Both directions carry the same name in the results, so the altitude at the first point is
    // what tells them apart.
    EXPECT_NE(forwards.m_Route.GetPoint(0).m_Altitude, back.m_Route.GetPoint(0).m_Altitude);
    EXPECT_TRUE(m_Sink.Messages().empty());
}

// The return weight decides whether a run is a round trip. A weight of 0, or one as small as 0.5,
// counts as none, and the configuration's gross weight takes its place. If the outbound weight is
// none, the gross weight is used both ways, so the 70000 in the second line makes a round trip but
// is not itself carried.
TEST_F(BatchRuns, EachLineGivesItsRunsTheirTrip)
{
    NamedSource source({"a.cfg"});
    // Differs from every weight in the script, so a value of 75000 below can only come from the
    // configuration.
    source.m_GrossWeight = 75000.0;
    const CRouteTables routes = ShippedRoutes();
    StandInBatch batch(source, &routes);
    ASSERT_TRUE(batch.LoadScript(Script("[Configurations]\n"
                                        "a.cfg\n"
                                        "a.cfg,0,0,70000,1\n"
                                        "a.cfg,0,60000,0,1\n"
                                        "a.cfg,1,80000,40000,0\n"
                                        "a.cfg,0,0.5,0.5,7\n"
                                        "[Routes]\n24,0\n")));
    ASSERT_TRUE(batch.Run());
    // One row for each configuration line, in script order. The last one shows that a regeneration
    // of 7 counts as on.
    const struct {
        double outbound;
        double back;
        bool roundTrip;
        bool exceed;
        bool regeneration;
    } expected[] = {
        {75000, 75000, false, false, true},
        {75000, 75000, true, false, true}, // outbound 0: the gross weight both ways
        {60000, 75000, false, false, true},
        {80000, 40000, true, true, false},
        {75000, 75000, false, false, true},
    };
    ASSERT_EQ(batch.m_Seen.size(), std::size(expected));
    for (std::size_t i = 0; i < batch.m_Seen.size(); ++i) {
        SCOPED_TRACE(i);
        const RUN_OPTIONS& o = batch.m_Seen[i].options;
        EXPECT_EQ(o.m_OutboundWeight, expected[i].outbound);
        EXPECT_EQ(o.m_ReturnWeight, expected[i].back);
        EXPECT_EQ(o.m_RoundTrip, expected[i].roundTrip);
        EXPECT_EQ(o.m_ExceedSpeedLimit, expected[i].exceed);
        EXPECT_EQ(batch.m_Seen[i].regeneration, expected[i].regeneration);
        EXPECT_TRUE(o.m_Quiet);
    }
}

TEST_F(BatchRuns, RunsThatDoNotFinishSayHowTheyEnded)
{
    NamedSource source({"a.cfg"});
    const CRouteTables routes = ShippedRoutes();
    StandInBatch batch(source, &routes);
    // Handed out one per run, in order. Only RUN_STALLED has wording of its own; every other code
    // here, even the unknown 77, is reported as an error. The same route five times gives five
    // runs, as repeated lines are not merged.
    batch.m_EndCodes = {RUN_STALLED, RUN_ERROR, RUN_RUNNING, RUN_NOT_AVAILABLE, 77};
    ASSERT_TRUE(
        batch.LoadScript(Script("[Configurations]\na.cfg\n[Routes]\n26,0\n26,0\n26,0\n26,0\n26,0\n")));
    ASSERT_TRUE(batch.Run());
    const std::string line = "a.cfg, Distribution park access, ************** Vehicle ";
    const std::vector<std::string> expected = {kHeader,        line + "Stalled", line + "Error",
                                               line + "Error", line + "Error",   line + "Error"};
    EXPECT_EQ(Results(), expected);
}

// The error line carries the route's id alone, without configuration or direction, and no
// simulation is started.
TEST_F(BatchRuns, ARouteThatCannotBeLoadedGivesItsErrorLine)
{
    // Tables that hold no route at all.
    CRouteDataFile noRoutes;
    CPathDataFile noPaths;
    CLegDataFile noLegs;
    CRouteNodeDataFile noNodes;
    const CRouteTables empty{noRoutes, noPaths, noLegs, noNodes};
    NamedSource source({"a.cfg"});
    StandInBatch batch(source, &empty);
    ASSERT_TRUE(batch.LoadScript(Script("[Configurations]\na.cfg\n[Routes]\n12,1\n")));
    ASSERT_TRUE(batch.Run());
    EXPECT_EQ(ResultsText(), kHeader + "\n**Error loading route 12\n");
    EXPECT_TRUE(batch.m_Seen.empty());
}

// Comment lines before the section are skipped, but a blank line is not: it is taken for the
// section line, fails to match, and ends the reading. Loading and running still succeed.
TEST_F(BatchRuns, AScriptWithoutTheSectionGivesTheHeaderAlone)
{
    NamedSource source({"a.cfg"});
    const CRouteTables routes = ShippedRoutes();
    StandInBatch batch(source, &routes);
    ASSERT_TRUE(batch.LoadScript(Script("; runs\n\n[Configurations]\na.cfg\n[Routes]\n24,0\n")));
    ASSERT_TRUE(batch.Run());
    EXPECT_EQ(ResultsText(), kHeader + "\n");
    EXPECT_TRUE(source.m_Opened.empty());
}

TEST_F(BatchRuns, FilesThatCannotBeOpenedAreToldOfAndRunNothing)
{
    NamedSource source({"a.cfg"});
    const CRouteTables routes = ShippedRoutes();
    {
        StandInBatch batch(source, &routes);
        EXPECT_FALSE(batch.LoadScript(m_Folder / "absent.tvn"));
        // A folder is a case of its own, because on some platforms a file stream opens one without
        // complaint and only reading fails.
        EXPECT_FALSE(batch.LoadScript(m_Folder));
        ASSERT_EQ(m_Sink.Messages().size(), 2u);
        EXPECT_EQ(m_Sink.Messages()[0].text,
                  "The test script " + (m_Folder / "absent.tvn").string() + " could not be opened.");
    }
    // Cleared so that the count below covers the second batch's messages alone.
    m_Sink.Sink().Clear();
    {
        // The script's folder is gone by the time the batch runs.
        StandInBatch batch(source, &routes);
        ASSERT_TRUE(batch.LoadScript(Script("[Configurations]\na.cfg\n[Routes]\n24,0\n", "gone.tvn")));
        std::filesystem::remove_all(m_Folder);
        // The results file is opened before any configuration, so a failure there must leave the
        // source and the simulation untouched.
        EXPECT_FALSE(batch.Run());
        EXPECT_TRUE(batch.m_Seen.empty());
        EXPECT_TRUE(source.m_Opened.empty());
        ASSERT_EQ(m_Sink.Messages().size(), 1u);
        EXPECT_EQ(m_Sink.Messages()[0].text,
                  "The results file " + (m_Folder / "results.txt").string() + " could not be written.");
    }
}

TEST_F(BatchRuns, AnEarlierResultsFileIsReplacedWhole)
{
    NamedSource source({"a.cfg"});
    const CRouteTables routes = ShippedRoutes();
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the batch runs.
    std::ofstream(m_Folder / "results.txt") << "yesterday's results\nmore\nand more\n";
    StandInBatch batch(source, &routes);
    ASSERT_TRUE(batch.LoadScript(Script("[Configurations]\n[Routes]\n24,0\n")));
    ASSERT_TRUE(batch.Run());
    EXPECT_EQ(ResultsText(), kHeader + "\n");
    // Nothing but the script and the results may remain, so a working file left behind by the
    // writing would fail here.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder))
        EXPECT_TRUE(entry.path().filename() == "results.txt" || entry.path().extension() == ".tvn")
            << entry.path();
}

} // namespace TORVANE_UNITY_ID
} // namespace
