// The per-engine logs of a run: their names from the profile's path and the
// engine id, their layout (inputs, one line per interval, outputs), the
// ratios without a divisor, and a log that cannot be put in place.
#include "simulation/dyno/dyno_test_support.h"

#include "foundation/format.h"
#include "simulation/dyno_log_file.h"

#include <set>

namespace {
namespace TORVANE_UNITY_ID {

using DynoLog = DynoFolder;

// Returns the names of all entries directly in the folder, subfolders included. Comparing the
// whole set shows a missing log as well as a surplus file, such as a temporary one left behind.
std::set<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Only the last extension of the file name gives way to the id and ".txt", so "trip.v2.lpf" keeps
// its ".v2". A name that is nothing but ".lpf" counts as all extension and leaves "_7.txt", unlike
// std::filesystem::path, which sees no extension there.
TEST(DynoLogName, FromTheProfilesPathAndTheEngineId)
{
    struct Case {
        const char* profile;
        int id;
        const char* log;
    } cases[] = {
        {"/data/trip.lpf", 1132, "/data/trip_1132.txt"},
        {"/data/trip.v2.lpf", 1132, "/data/trip.v2_1132.txt"},
        {"/data/trip", 1150, "/data/trip_1150.txt"},
        // A dot in a folder's name is no extension: the log stays beside the profile.
        {"/data/runs.2024/trip", 1132, "/data/runs.2024/trip_1132.txt"},
        {"/data/runs.2024/trip.lpf", 10003, "/data/runs.2024/trip_10003.txt"},
        {"trip.lpf", 7, "trip_7.txt"},
        {"/data/.lpf", 7, "/data/_7.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDynoLogFile::LogPath(c.profile, c.id).string(), c.log) << c.profile;
}

TEST_F(DynoLog, Layout)
{
    const auto path = Write("trip.v2.lpf", "Yard shuttle\nmiles=1.25\nengineid=2001\n"
                                           "0,1400,50\n1800,1400,50\n1810,600,0\n");
    CDynamometer dyno(m_Tables.Tables());
    ASSERT_EQ(dyno.AddEngine(RATED_ENGINE_ID, "Rated, 2007, 450 hp"), 0);
    ASSERT_EQ(dyno.AddEngine(UNKNOWN_ENGINE_ID, "Missing"), 0);
    ASSERT_EQ(dyno.AddEngine(DEF_ENGINE_ID, "DEF"), 0);
    ASSERT_EQ(dyno.SetLoadProfileFile(path.string()), 0);
    dyno.m_GenerateLog = true;
    ASSERT_EQ(dyno.Run(), 0);
    // The flag survives a run whose logs were all written; a log that cannot be put in place
    // clears it.
    EXPECT_TRUE(dyno.m_GenerateLog);
    // The engine missing from the database gets a log as well, which holds its error.
    EXPECT_EQ(FilesIn(m_Folder), (std::set<std::string>{"trip.v2.lpf", "trip.v2_2001.txt", "trip.v2_4321.txt",
                                                        "trip.v2_2003.txt"}));

    // Half an hour on the advanced map at half load, then ten idle seconds.
    const double fuel1 = (0.2 + 0.012 * HpOf(1600, 1400) * 0.5) / 2;
    // 600 r/min lies in the idle range, so the idle rate of 0.2 lb/h applies for 10 of 3600
    // seconds.
    const double fuel2 = 0.2 * 10 / 3600;
    const double total = fuel1 + fuel2;
    // Each data line ends with the interval's fuel and DEF, then the running totals of both. The
    // first item ends no interval and shows zeros. The 1.25 miles print as 1.2 because the value
    // is an exact tie and goes to the even digit. The last line has no line end.
    const std::string expected =
        "INPUTS:\r\n"
        "Load Profile Filename = " +
        path.string() +
        "\r\n"
        "Load Profile Description = Yard shuttle\r\n"
        "Engine Id = 2001\r\n"
        "Engine Description = Rated, 2007, 450 hp\r\n"
        "\r\n"
        "DETAILED RUN DATA:\r\n"
        "time, rpm, load, lbs_used, total_lbs_used\r\n"
        "0.00, 1400.00, 50.00, 0.00000000, 0.00000000, 0.00000000, 0.00000000\r\n" +
        FormatC("1800.00, 1400.00, 50.00, %0.8f, 0.00000000, %0.8f, 0.00000000\r\n", fuel1, fuel1) +
        FormatC("1810.00, 600.00, 0.00, %0.8f, 0.00000000, %0.8f, 0.00000000\r\n", fuel2, total) +
        "\r\n"
        "OUTPUTS:\r\n"
        "Yard shuttle\r\n"
        "Engine Description = Rated, 2007, 450 hp\r\n"
        "Total Miles = 1.2\r\n" +
        FormatC("Total Fuel Consumed = %0.2f lbs, %0.2f gals\r\n", total, total / 9.1) +
        "Total DEF Consumed = 0.00 lbs, n/a gals\r\n" +
        FormatC("Miles Per Gal (Fuel) = %0.2f\r\n", 1.25 / (total / 9.1)) + "Miles Per Gal (DEF) = n/a";
    EXPECT_EQ(Read(m_Folder / "trip.v2_2001.txt"), expected);

    // For an engine that could not be prepared the log stops after the error, with neither run
    // data nor outputs.
    EXPECT_EQ(Read(m_Folder / "trip.v2_4321.txt"),
              "INPUTS:\r\n"
              "Load Profile Filename = " +
                  path.string() +
                  "\r\n"
                  "Load Profile Description = Yard shuttle\r\n"
                  "Engine Id = 4321\r\n"
                  "Engine Description = Missing\r\n"
                  "\r\n"
                  "Error: Could not retrieve engine information from the database.\r\n");

    // The DEF engine's totals: fuel by the base map's density, DEF by the DEF map's.
    const std::string def = Read(m_Folder / "trip.v2_2003.txt");
    // Engines keep the order in which they were added, so index 2 is the DEF engine.
    const CDynoEngineResults& results = *dyno.m_Engines[2]->m_Results;
    // The totals are taken from the results, so this checks only the layout and the densities:
    // 7.05 for fuel and 9.1 for DEF.
    EXPECT_NE(
        def.find(FormatC("Total DEF Consumed = %0.2f lbs, %0.2f gals\r\nMiles Per Gal (Fuel) = %0.2f\r\n"
                         "Miles Per Gal (DEF) = %0.2f",
                         results.m_TotalDef, results.m_TotalDef / 9.1, 1.25 / (results.m_TotalFuel / 7.05),
                         1.25 / (results.m_TotalDef / 9.1))),
        std::string::npos)
        << def;
}

TEST_F(DynoLog, RatiosWithoutADivisor)
{
    // No items: no fuel, so no miles per gallon. A zero fuel density is
    // taken as 7.05 lb/gal, with calculation error 8.
    const auto path = Write("empty.lpf", Header(UNKNOWN_ENGINE_ID, "12"));
    CDynamometer dyno(m_Tables.Tables());
    ASSERT_EQ(dyno.AddEngine(ZERO_DENSITY_ENGINE_ID, "Zero density"), 0);
    ASSERT_EQ(dyno.SetLoadProfileFile(path.string()), 0);
    dyno.m_GenerateLog = true;
    // Empties the sink so that the search below sees only messages from this run.
    m_Sink.Sink().Clear();
    ASSERT_EQ(dyno.Run(), 0);
    const std::string log = Read(m_Folder / "empty_2005.txt");
    // Zero pounds over a valid density still print as 0.00 gallons. Miles per gallon would divide
    // by those zero gallons, so it prints n/a.
    EXPECT_NE(log.find("Total Miles = 12.0\r\nTotal Fuel Consumed = 0.00 lbs, 0.00 gals\r\n"
                       "Total DEF Consumed = 0.00 lbs, n/a gals\r\nMiles Per Gal (Fuel) = n/a\r\n"
                       "Miles Per Gal (DEF) = n/a"),
              std::string::npos)
        << log;
    // The message may come with others and in any position, so it is enough that one of them
    // contains the code. The run itself still returns 0.
    bool codeEight = false;
    for (const auto& entry : m_Sink.Messages())
        codeEight = codeEight || entry.text.find("00000008") != std::string::npos;
    EXPECT_TRUE(codeEight);

    // With fuel, the substitute density gives the gallons.
    const auto some = Write("some.lpf", Header(UNKNOWN_ENGINE_ID, "12") + "0,1400,50\n3600,1400,50\n");
    CDynamometer again(m_Tables.Tables());
    ASSERT_EQ(again.AddEngine(ZERO_DENSITY_ENGINE_ID, "Zero density"), 0);
    ASSERT_EQ(again.SetLoadProfileFile(some.string()), 0);
    again.m_GenerateLog = true;
    ASSERT_EQ(again.Run(), 0);
    // The amount of fuel is taken from the results, since only its conversion to gallons is under
    // test here.
    const double fuel = again.m_Engines[0]->m_Results->m_TotalFuel;
    EXPECT_NE(Read(m_Folder / "some_2005.txt")
                  .find(FormatC("Total Fuel Consumed = %0.2f lbs, %0.2f gals\r\n", fuel, fuel / 7.05)),
              std::string::npos);
}

TEST_F(DynoLog, ReplacesAnEarlierLogWhole)
{
    const auto path = Write("trip.lpf", Header() + "0,1400,50\n");
    // The old text is meant to be longer than the new log, the case where writing over it in place
    // could leave a tail.
    Write("trip_2001.txt", "an earlier run's log, longer than the new one will be .........................."
                           "..............................................................................."
                           "..............................................................................."
                           "...............................................................................");
    CDynamometer dyno(m_Tables.Tables());
    ASSERT_EQ(dyno.AddEngine(RATED_ENGINE_ID, "Rated"), 0);
    ASSERT_EQ(dyno.SetLoadProfileFile(path.string()), 0);
    dyno.m_GenerateLog = true;
    ASSERT_EQ(dyno.Run(), 0);
    const std::string log = Read(m_Folder / "trip_2001.txt");
    // A search from the end limited to position 0 can match only at the very start, so this tests
    // the prefix.
    EXPECT_EQ(log.rfind("INPUTS:\r\n", 0), 0u);
    EXPECT_EQ(log.find("earlier"), std::string::npos);
    EXPECT_EQ(FilesIn(m_Folder), (std::set<std::string>{"trip.lpf", "trip_2001.txt"}));
}

TEST_F(DynoLog, LogThatCannotTakeItsPlaceStopsTheLogs)
{
    const auto path = Write("trip.lpf", Header() + "0,1400,50\n10,1400,50\n");
    // A folder where the first engine's log should go.
    std::filesystem::create_directory(m_Folder / "trip_2001.txt");
    CDynamometer dyno(m_Tables.Tables());
    ASSERT_EQ(dyno.AddEngine(RATED_ENGINE_ID, "Rated"), 0);
    ASSERT_EQ(dyno.AddEngine(DEF_ENGINE_ID, "DEF"), 0);
    ASSERT_EQ(dyno.SetLoadProfileFile(path.string()), 0);
    dyno.m_GenerateLog = true;
    m_Sink.Sink().Clear();
    // A log failure does not fail the run: the code stays 0 and only the message and the cleared
    // flag tell of it.
    ASSERT_EQ(dyno.Run(), 0);
    // Exactly one message, although two engines ran: after the first failure no log is tried for
    // the second.
    ASSERT_EQ(m_Sink.Messages().size(), 1u);
    EXPECT_EQ(m_Sink.Messages()[0].text, "Could not create log file.");
    EXPECT_FALSE(dyno.m_GenerateLog);
    // Both engines ran; the second went without a log, and no temporary file stayed.
    EXPECT_FALSE(dyno.m_Engines[0]->m_Error);
    EXPECT_FALSE(dyno.m_Engines[1]->m_Error);
    EXPECT_GT(dyno.m_Engines[1]->m_Results->m_TotalFuel, 0.0);
    // The entry trip_2001.txt is the folder made above, still in its place. A log of the second
    // engine would show as trip_2003.txt.
    EXPECT_EQ(FilesIn(m_Folder), (std::set<std::string>{"trip.lpf", "trip_2001.txt"}));
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "trip_2001.txt"));
}

} // namespace TORVANE_UNITY_ID
} // namespace
