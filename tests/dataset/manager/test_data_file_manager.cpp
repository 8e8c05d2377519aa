// The data-file manager over a complete data set made of the tables' own
// fixtures: the start-up load and its failure mask, the segment step, and the
// export to CSV.
#include "datafiles/address_data_file.h"
#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/customer_data_file.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/driveline_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/gearing_recommendation_data_file.h"
#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "datafiles/segment_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "datafiles/user_data_file.h"
#include "dataset/data_file_manager.h"
#include "dataset/data_set_support.h"
#include "foundation/format.h"
#include "foundation/installed_files.h"
#include "foundation/message_sink.h"
#include "fueldata/fuel_data_data_file.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

// The fixture folders, under tests/datafiles, that together hold every table.
const char* const DATA_SET[] = {
    "users/fixtures/address",
    "users/fixtures/customer",
    "users/fixtures/user",
    "fixtures/axle",
    "fixtures/cp-engine",
    "fixtures/engine",
    "fixtures/fuel-map",
    "fixtures/gearing",
    "components/fixtures/tire",
    "components/fixtures/driveline",
    "components/fixtures/regen",
    "transmissions/fixtures/automatic-gear",
    "transmissions/fixtures/converter-compatibility",
    "transmissions/fixtures/converter-loss",
    "transmissions/fixtures/torque-converter",
    "transmissions/fixtures/transmission",
    "routes/fixtures/network", // the route tables and the legs' segment files; leg Spur has none
};

using TableOf = std::function<CDataFile&(CDataFileManager&)>;

struct TableCase {
    const char* name;
    const char* baseCsv; // in the data folder; null for a user-only table
    int bit;
    TableOf table;
};

#define TABLE(member) [](CDataFileManager& m) -> CDataFile& { return m.member; }

const std::vector<TableCase>& Tables()
{
    static const std::vector<TableCase> tables = {
        {"Address", nullptr, 0, TABLE(GetAddressDataFile())},
        {"AutomaticGear", "AutomaticGear.csv", 1, TABLE(GetAutomaticGearDataFile())},
        {"Axle", "Axle.csv", 2, TABLE(GetAxleDataFile())},
        {"ConverterCompatibility", "ConverterCompatibility.csv", 3,
         TABLE(GetConverterCompatibilityDataFile())},
        {"ConverterLoss", "ConverterLoss.csv", 4, TABLE(GetConverterLossDataFile())},
        {"CPEngine", "CPEngine.csv", 5, TABLE(GetCPEngineDataFile())},
        {"Customer", nullptr, 6, TABLE(GetCustomerDataFile())},
        {"Engine", "Engine.csv", 7, TABLE(GetEngineDataFile())},
        {"FuelMap", "FuelMap.csv", 9, TABLE(GetFuelMapDataFile())},
        {"Tire", "Tire.csv", 10, TABLE(GetTireDataFile())},
        {"TorqueConverter", "TorqueConverter.csv", 11, TABLE(GetTorqueConverterDataFile())},
        {"Transmission", "Transmission.csv", 12, TABLE(GetTransmissionDataFile())},
        {"Driveline", "Driveline.csv", 13, TABLE(GetDrivelineDataFile())},
        {"User", nullptr, 14, TABLE(GetUserDataFile())},
        {"GearingRecommendation", "GearingRecommendation.csv", 15, TABLE(GetGearingRecommendationDataFile())},
        {"Route", "Route Files/Route.csv", 16, TABLE(GetRouteDataFile())},
        {"Leg", "Route Files/Leg.csv", 17, TABLE(GetLegDataFile())},
        {"Path", "Route Files/Path.csv", 18, TABLE(GetPathDataFile())},
        {"RouteNode", "Route Files/RouteNode.csv", 19, TABLE(GetRouteNodeDataFile())},
        {"RouteCategory", "Route Files/RouteCategory.csv", 20, TABLE(GetRouteCategoryDataFile())},
        {"Regen", "Regen.csv", 21, TABLE(GetRegenDetailsDataFile())},
        {"RegenTrigger", "RegenTrigger.csv", 22, TABLE(GetRegenTriggerDataFile())},
        {"RegenAccumulator", "RegenAccumulator.csv", 23, TABLE(GetRegenAccumulatorDataFile())},
        {"RegenDosing", "RegenDosing.csv", 24, TABLE(GetRegenDosageDataFile())},
    };
    return tables;
}

class DataFileManager : public DataFolderTest {
protected:
    void CopyDataSet() const
    {
        std::vector<fs::path> folders;
        for (const char* folder : DATA_SET)
            folders.push_back(fs::path(TORVANE_SOURCE_DIR) / "tests" / "datafiles" / folder);
        ::CopyDataSet(folders, DataDir(), UserDir());
    }

    fs::path RouteFile(const std::string& name) const { return DataDir() / "Route Files" / name; }

    CScopedRecordingSink m_Sink; // FuelData.csv would ask a question
};

std::string AllProblems(CDataFileManager& manager)
{
    std::string text;
    for (const TableCase& c : Tables())
        text += Problems(c.table(manager));
    return text;
}

TEST_F(DataFileManager, ACompleteDataSetLoadsEveryTable)
{
    CopyDataSet();
    CDataFileManager manager;
    EXPECT_EQ(manager.LoadAll(), 0);

    for (const TableCase& c : Tables())
        EXPECT_GT(c.table(manager).GetRecordCount(), 0) << c.name;
    EXPECT_GT(manager.GetFuelDataDataFile().GetCount(), 0); // the built-in lines
    EXPECT_EQ(manager.GetAxleDataFile().GetCount(), 5) << "three base records, two of the user";
    EXPECT_EQ(AllProblems(manager), "");
    EXPECT_TRUE(m_Sink.Messages().empty());

    // The segment step made the cache of every leg with a CSV; Spur has none
    // and is passed over.
    for (const char* leg : {"AlphaBeta", "BetaGamma", "GammaLoop"})
        EXPECT_TRUE(fs::is_regular_file(RouteFile(std::string(leg) + ".leg"))) << leg;
    EXPECT_FALSE(fs::exists(RouteFile("Spur.leg")));
}

// Legs of a route that the routes do not hold (a change that an earlier
// version cut off between the two files) are set aside at the start: told
// once, kept in a copy of the file as it was, and gone from the table and
// its files, so that none of them stands in the way of a route built later.
TEST_F(DataFileManager, TheStartUpSetsAsideTheLegsOfNoRoute)
{
    CopyDataSet();
    const fs::path paths = UserDir() / "Route Files" / "PathU.csv";
    const std::string found = ReadFileBytes(paths) + "5001,0,12,0\n5001,1,12,0\n";
    ReplaceFileBytes(paths, found);
    {
        CDataFileManager manager;
        ASSERT_EQ(manager.LoadAll(), 0);
        EXPECT_TRUE(ToldOnce(m_Sink, {paths.string(), "5001", paths.string() + ".bad"}));
        EXPECT_TRUE(manager.GetPathDataFile().GetRoutePath(5001).empty());
    }
    EXPECT_EQ(ReadFileBytes(paths.string() + ".bad"), found);

    m_Sink.Sink().Clear();
    CDataFileManager next;
    ASSERT_EQ(next.LoadAll(), 0);
    EXPECT_TRUE(next.GetPathDataFile().GetRoutePath(5001).empty());
    EXPECT_EQ(next.GetPathDataFile().GetRoutePath(5000).size(), 2u);
    EXPECT_TRUE(m_Sink.Messages().empty());
}

class OneTableMissing : public DataFileManager, public ::testing::WithParamInterface<TableCase> {};

// A table without its files sets its own bit and stops no other table; the
// user-only tables never fail.
TEST_P(OneTableMissing, SetsItsBitAndTheOthersLoad)
{
    const TableCase& missing = GetParam();
    CopyDataSet();
    if (missing.baseCsv)
        fs::remove(DataDir() / missing.baseCsv);
    else
        fs::remove(UserDir() / (std::string(missing.name) + "U.csv"));

    CDataFileManager manager;
    EXPECT_EQ(manager.LoadAll(), missing.baseCsv ? 1 << missing.bit : 0);
    for (const TableCase& other : Tables()) {
        if (std::string(other.name) != missing.name) {
            EXPECT_GT(other.table(manager).GetRecordCount(), 0) << other.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DataFileManager, OneTableMissing, ::testing::ValuesIn(Tables()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFileManager, WithoutAUserFolderTheUserTablesLoadEmpty)
{
    CopyDataSet();
    fs::remove_all(UserDir());
    CDataFileManager manager;
    EXPECT_EQ(manager.LoadAll(), 0);
    EXPECT_EQ(manager.GetAddressDataFile().GetCount(), 0);
    EXPECT_EQ(manager.GetCustomerDataFile().GetCount(), 0);
    EXPECT_EQ(manager.GetUserDataFile().GetCount(), 0);
    EXPECT_EQ(manager.GetAxleDataFile().GetCount(), 3) << "the base part alone";
    EXPECT_FALSE(fs::exists(UserDir()));
}

TEST_F(DataFileManager, TheApplicationsManagerMakesTheUserFolder)
{
    CopyDataSet();
    fs::remove_all(UserDir());
    CDataFileManager manager(CDataFileManager::UserFolder::CreateWhenMissing);
    EXPECT_TRUE(fs::is_directory(UserDir() / "Route Files"));
    EXPECT_EQ(manager.LoadAll(), 0);

    // The first user records have somewhere to go.
    ASSERT_EQ(manager.GetAddressDataFile().GetCount(), 1);
    ASSERT_EQ(manager.GetUserDataFile().GetCount(), 1);
    EXPECT_TRUE(fs::is_regular_file(UserDir() / "AddressU.dat"));
    CRouteData route;
    route.m_RouteId = 5001;
    route.m_Description = "Mine";
    route.m_OriginId = 1;
    route.m_DestinationId = 2;
    route.m_RouteCategoryId = 3;
    EXPECT_EQ(manager.GetRouteDataFile().AddRoute(route, true), 0);
    EXPECT_TRUE(fs::is_regular_file(UserDir() / "Route Files" / "RouteU.dat"));
}

TEST_F(DataFileManager, TheStartUpLoadNamesTheFailedTablesInItsMessage)
{
    CopyDataSet();
    {
        CDataFileManager manager;
        const DATA_FILES_LOAD load = LoadDataFilesAtStartUp(manager);
        EXPECT_EQ(load.mask, 0);
        EXPECT_EQ(load.message, "");
    }
    fs::remove(DataDir() / "Axle.csv");
    fs::remove(DataDir() / "Axle.dat");
    fs::remove(DataDir() / "Regen.csv");
    fs::remove(DataDir() / "Regen.dat");
    CDataFileManager manager;
    const DATA_FILES_LOAD load = LoadDataFilesAtStartUp(manager);
    EXPECT_EQ(load.mask, 0x200004);
    EXPECT_EQ(load.message, "Error 0x00200004 (failed to load data files.)  Application will shut down now.");
}

// An installed program whose data folder the search refuses: nothing loads,
// and the closing message says why before the failure mask; the same data,
// trusted, load whole.
TEST_F(DataFileManager, AStartFromARefusedInstallationSaysWhyNothingLoaded)
{
    CopyDataSet();
    const fs::path prefix = DataDir().parent_path() / "prefix";
    const fs::path installation = GetInstallationDataFolder(prefix / "bin");
    fs::create_directories(prefix / "bin");
    fs::create_directories(installation);
    fs::rename(DataDir(), installation / "DataFiles (Torvane)");
    // As an installation leaves them, whatever the umask they were made with.
    for (const fs::path& folder :
         {installation / "DataFiles (Torvane)" / "Route Files", installation / "DataFiles (Torvane)"})
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0) << folder;
    const auto start = [&] {
        DATA_FOLDERS folders = CDataFile::FindFolders(prefix / "bin", ::getuid());
        folders.userFolder = UserDir().string();
        CDataFile::SetDefaultFolders(&folders);
        CDataFileManager manager;
        const std::pair<DATA_FILES_LOAD, std::string> started{LoadDataFilesAtStartUp(manager),
                                                              folders.refusal};
        CDataFile::SetDefaultFolders(nullptr);
        return started;
    };

    ASSERT_EQ(::chmod(installation.c_str(), 0777), 0);
    const auto [refused, refusal] = start();
    EXPECT_NE(refused.mask, 0);
    ASSERT_NE(refusal, "");
    EXPECT_NE(refusal.find(installation.string()), std::string::npos) << refusal;
    EXPECT_EQ(refused.message, refusal + "\n\n" +
                                   FormatC("Error 0x%08x (failed to load data files.)  Application will shut "
                                           "down now.",
                                           static_cast<unsigned>(refused.mask)));

    ASSERT_EQ(::chmod(installation.c_str(), 0755), 0);
    const auto [trusted, none] = start();
    EXPECT_EQ(trusted.mask, 0);
    EXPECT_EQ(trusted.message, "");
    EXPECT_EQ(none, "");
}

// --- The segment step --------------------------------------------------------

struct FileStamp {
    ino_t inode = 0;
    timespec modified{};
};

FileStamp StampOf(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {info.st_ino, info.st_mtim};
}

bool SameFile(const FileStamp& a, const FileStamp& b)
{
    return a.inode == b.inode && a.modified.tv_sec == b.modified.tv_sec &&
           a.modified.tv_nsec == b.modified.tv_nsec;
}

// The rows the leg's cache holds (its CSV moved out of the way for the read).
std::vector<CSegmentData> CachedRows(const fs::path& routeFiles, const std::string& leg)
{
    const fs::path csv = routeFiles / (leg + ".csv");
    const fs::path aside = routeFiles / (leg + ".aside");
    const bool moved = fs::exists(csv);
    if (moved)
        fs::rename(csv, aside);
    CSegmentDataFile segment;
    std::vector<CSegmentData> rows;
    if (segment.LoadLegFile(leg) == 0) {
        CSegmentData row;
        for (int r = segment.GetFirst(row); r == 0; r = segment.GetNext(row))
            rows.push_back(row);
    }
    if (moved)
        fs::rename(aside, csv);
    return rows;
}

void SetModified(const fs::path& path, fs::file_time_type time)
{
    fs::last_write_time(path, time);
}

// Dates every file under folder an hour back, as a shipped data set is older
// than anything a load writes. File times move in steps of the kernel's clock
// tick: a file written just before a load may share its cache's time.
void DateBack(const fs::path& folder)
{
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            SetModified(entry.path(), past);
    }
}

TEST_F(DataFileManager, TheSegmentStepKeepsEveryLegsCacheInLineWithItsCsv)
{
    CopyDataSet();
    DateBack(DataDir());
    CDataFileManager manager;
    ASSERT_EQ(manager.LoadAll(), 0);
    const FileStamp alpha = StampOf(RouteFile("AlphaBeta.leg"));
    const FileStamp beta = StampOf(RouteFile("BetaGamma.leg"));

    // Unchanged CSVs: the caches stay as they are.
    manager.LoadSegmentFiles();
    EXPECT_TRUE(SameFile(StampOf(RouteFile("AlphaBeta.leg")), alpha));
    EXPECT_TRUE(SameFile(StampOf(RouteFile("BetaGamma.leg")), beta));

    // A CSV replaced by one whose time says it is older (a restored file)
    // still makes its cache again.
    const auto cacheTime = fs::last_write_time(RouteFile("AlphaBeta.leg"));
    WriteFileBytes(RouteFile("AlphaBeta.csv"),
                   "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime\n0,1234,1,55,0\n"
                   "4,800,1,35,0\n");
    SetModified(RouteFile("AlphaBeta.csv"), cacheTime - std::chrono::hours(24));
    // A cache cut short, and one of another leg put in place of its own.
    const std::string betaCache = ReadFileBytes(RouteFile("BetaGamma.leg"));
    WriteFileBytes(RouteFile("BetaGamma.leg"), betaCache.substr(0, betaCache.size() - 7));
    fs::copy_file(RouteFile("AlphaBeta.leg"), RouteFile("GammaLoop.leg"),
                  fs::copy_options::overwrite_existing);

    manager.LoadSegmentFiles();
    const auto alphaRows = CachedRows(DataDir() / "Route Files", "AlphaBeta");
    ASSERT_EQ(alphaRows.size(), 2u);
    EXPECT_EQ(alphaRows[0].m_Altitude, 1234);
    EXPECT_EQ(CachedRows(DataDir() / "Route Files", "BetaGamma").size(), 3u);
    const auto loop = CachedRows(DataDir() / "Route Files", "GammaLoop");
    ASSERT_EQ(loop.size(), 1u);
    EXPECT_EQ(loop[0].m_IdleTime, 120);
}

// Saves killed part-way left their temporary files beside the tables' files
// (a lock file's too) and a leg's cache; the start-up removes them, and
// nothing else. The leg's cache is current, so only the start-up's look
// through the folders finds what lies beside it.
TEST_F(DataFileManager, TheStartUpRemovesWhatKilledSavesOfTheDataFilesLeft)
{
    CopyDataSet();
    {
        CDataFileManager first;
        ASSERT_EQ(first.LoadAll(), 0);
    }
    const fs::path stale[] = {
        DataDir() / "Engine.csv.tmp-Ab12Cd",
        UserDir() / "AxleU.dat.tmp-x1Y2z3",
        UserDir() / "CustomerU.csv.tmp-000000",
        RouteFile("Leg.dat.tmp-QwErTy"),
        UserDir() / "Route Files" / "RouteU.csv.tmp-a1b2c3",
        UserDir() / "Route Files" / "RouteU.lock.tmp-Lk9Fr3", // a lock file's fresh file
        RouteFile("AlphaBeta.leg.tmp-Zz9Zz9"),
    };
    const fs::path kept[] = {
        DataDir() / "Notes.txt.tmp-Ab12Cd", // no table's file
        DataDir() / "Engine.csv.tmp-Ab12C", // not the pattern
        UserDir() / "AxleU.csv.bak",
    };
    for (const auto& path : stale)
        WriteFileBytes(path, "x");
    for (const auto& path : kept)
        WriteFileBytes(path, "x");

    CDataFileManager manager;
    ASSERT_EQ(manager.LoadAll(), 0);
    for (const auto& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
}

TEST_F(DataFileManager, TheSegmentStepMakesAgainACacheThatHoldsOtherRowsThanItsCsv)
{
    CopyDataSet();
    // A CSV whose last line has no line feed still has that line.
    const std::string loop = ReadFileBytes(RouteFile("GammaLoop.csv"));
    WriteFileBytes(RouteFile("GammaLoop.csv"), loop.substr(0, loop.size() - 1));
    DateBack(DataDir());
    CDataFileManager manager;
    ASSERT_EQ(manager.LoadAll(), 0);
    const FileStamp loopCache = StampOf(RouteFile("GammaLoop.leg"));

    // Caches whole in themselves and newer than their CSVs, but one holds
    // two of its leg's four rows and the other a row more than its three.
    std::string alpha = ReadFileBytes(RouteFile("AlphaBeta.leg"));
    alpha.resize(CDataFile::HEADER_SIZE + 2 * 20);
    alpha[CDataFile::NAME_SIZE + 4] = 2;
    WriteFileBytes(RouteFile("AlphaBeta.leg"), alpha);
    std::string beta = ReadFileBytes(RouteFile("BetaGamma.leg"));
    beta += beta.substr(beta.size() - 20);
    beta[CDataFile::NAME_SIZE + 4] = 4;
    WriteFileBytes(RouteFile("BetaGamma.leg"), beta);

    manager.LoadSegmentFiles();
    EXPECT_EQ(CachedRows(DataDir() / "Route Files", "AlphaBeta").size(), 4u);
    EXPECT_EQ(CachedRows(DataDir() / "Route Files", "BetaGamma").size(), 3u);
    EXPECT_TRUE(SameFile(StampOf(RouteFile("GammaLoop.leg")), loopCache));
}

TEST_F(DataFileManager, ALegCsvEndingInAnEmptyLineKeepsItsCacheFromStartToStart)
{
    CopyDataSet();
    WriteFileBytes(RouteFile("AlphaBeta.csv"), ReadFileBytes(RouteFile("AlphaBeta.csv")) + "\n");
    DateBack(DataDir());
    CDataFileManager manager;
    ASSERT_EQ(manager.LoadAll(), 0);
    const FileStamp cache = StampOf(RouteFile("AlphaBeta.leg"));

    manager.LoadSegmentFiles();
    EXPECT_TRUE(SameFile(StampOf(RouteFile("AlphaBeta.leg")), cache)) << "not made again";
    EXPECT_EQ(CachedRows(DataDir() / "Route Files", "AlphaBeta").size(), 4u);
}

TEST_F(DataFileManager, TheSegmentStepTakesLegNamesAsNamesOnly)
{
    CopyDataSet();
    // Names that would match AlphaBeta.csv as a pattern, or reach outside
    // "Route Files"; and a real name that only differs in case.
    WriteFileBytes(RouteFile("Leg.csv"), "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n"
                                         "20,,1,2,Alpha*,0\n"
                                         "21,,1,2,A?phaBeta,0\n"
                                         "22,,1,2,../Route Files/AlphaBeta,0\n"
                                         "23,,1,2,alphabeta,0\n"
                                         "24,,2,3,BetaGamma,0\n");
    CDataFileManager manager;
    EXPECT_EQ(manager.LoadAll(), 0);
    EXPECT_TRUE(fs::is_regular_file(RouteFile("BetaGamma.leg")));
    EXPECT_FALSE(fs::exists(RouteFile("AlphaBeta.leg")));
    EXPECT_FALSE(fs::exists(RouteFile("alphabeta.leg")));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(DataDir() / "Route Files"))
        files.push_back(entry.path().filename().string());
    for (const std::string& file : files)
        EXPECT_EQ(file.find_first_of("*?"), std::string::npos) << file;
}

// --- The export ---------------------------------------------------------------

// Every line of a file; the header first.
std::vector<std::string> Lines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(DataFileManager, TheExportWritesEveryTableButTheFuelData)
{
    CopyDataSet();
    const std::string fuelData = "FuelDataId,RPM\n1,600\n";
    {
        CDataFileManager manager;
        ASSERT_EQ(manager.LoadAll(), 0);
        // Only what the program holds comes back: remove every CSV first.
        for (const fs::path& folder :
             {DataDir(), UserDir(), DataDir() / "Route Files", UserDir() / "Route Files"})
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".csv")
                    fs::remove(entry.path());
        WriteFileBytes(DataDir() / "FuelData.csv", fuelData);

        EXPECT_EQ(manager.ExportToCsv(), std::vector<std::string>());

        for (const TableCase& c : Tables()) {
            SCOPED_TRACE(c.name);
            CDataFile& table = c.table(manager);
            std::vector<std::string> lines;
            const std::string base = c.baseCsv ? c.baseCsv : "";
            const std::string user =
                (base.starts_with("Route Files/") ? "Route Files/" : "") + std::string(c.name) + "U.csv";
            if (c.baseCsv)
                lines = Lines(DataDir() / base);
            if (fs::exists(UserDir() / user)) {
                const auto userLines = Lines(UserDir() / user);
                ASSERT_FALSE(userLines.empty());
                EXPECT_EQ(userLines[0], lines.empty() ? userLines[0] : lines[0]);
                if (lines.empty())
                    lines.push_back(userLines[0]);
                lines.insert(lines.end(), userLines.begin() + 1, userLines.end());
            }
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(static_cast<int>(lines.size()) - 1, table.GetRecordCount());
        }
        EXPECT_EQ(ReadFileBytes(DataDir() / "FuelData.csv"), fuelData);

        // Each leg with a cache gets its segment CSV back; Spur has neither.
        const auto alpha = Lines(RouteFile("AlphaBeta.csv"));
        ASSERT_EQ(alpha.size(), 5u);
        EXPECT_EQ(alpha[0], "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime");
        EXPECT_EQ(alpha[2], "1.5,1150,1,55,0.000001");
        EXPECT_TRUE(fs::exists(RouteFile("GammaLoop.csv")));
        EXPECT_FALSE(fs::exists(RouteFile("Spur.csv")));
    }
    // What was exported loads again, the same.
    fs::remove(DataDir() / "FuelData.csv");
    CDataFileManager again;
    EXPECT_EQ(again.LoadAll(), 0);
    EXPECT_EQ(again.GetAxleDataFile().GetCount(), 5);
    EXPECT_EQ(again.GetUserDataFile().GetCount(), 3);
    EXPECT_EQ(AllProblems(again), "");
}

TEST_F(DataFileManager, TheExportWritesALegsEditedCsvNotItsOlderCache)
{
    CopyDataSet();
    CDataFileManager manager;
    ASSERT_EQ(manager.LoadAll(), 0);
    const std::string edited = "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime\n0,450,1.2,25,60\n";
    WriteFileBytes(RouteFile("GammaLoop.csv"), edited);
    EXPECT_EQ(manager.ExportToCsv(), std::vector<std::string>());
    EXPECT_EQ(ReadFileBytes(RouteFile("GammaLoop.csv")), edited);
}

// A file the export cannot write is named to the caller, stays as it was, and
// the export goes on with the next table and leg.
TEST_F(DataFileManager, TheExportNamesTheFilesItCouldNotWrite)
{
    CopyDataSet();
    CDataFileManager manager;
    ASSERT_EQ(manager.LoadAll(), 0);
    const std::string axleBefore = ReadFileBytes(DataDir() / "Axle.csv");
    fs::remove(DataDir() / "Tire.csv");
    CDataFile::SetWriteFaultForTests([](const std::string& path) {
        return path.ends_with("/Axle.csv") || path.ends_with("/GammaLoop.csv");
    });
    const std::vector<std::string> failures = manager.ExportToCsv();
    CDataFile::SetWriteFaultForTests({});
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("Axle.csv"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("GammaLoop.csv"), std::string::npos) << failures[1];
    EXPECT_EQ(ReadFileBytes(DataDir() / "Axle.csv"), axleBefore);
    EXPECT_TRUE(fs::exists(DataDir() / "Tire.csv"));
}

} // namespace TORVANE_UNITY_ID
} // namespace
