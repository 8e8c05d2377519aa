// A table's cache or CSV replaces the old file whole or not at all, and keeps
// the old file's permissions.
#include "data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "foundation/atomic_file.h"
#include "foundation/file_modes.h"

#include <cerrno>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

const char kFuelMapHeader[] =
    "FuelMap,FuelDensity,TruckIdleRPM,CoachIdleRPM,IdleFuelRate,NRPMPoints,NFuelPoints,FuelDataId\n";

// Enough maps that the cache and the CSV each take more than one write.
std::string manyMaps()
{
    std::string csv = kFuelMapHeader;
    for (int i = 0; i < 400; ++i)
        csv += "MAP" + std::to_string(i) + ",7.05,650,600,4.5,7,7," + std::to_string(i + 1) + "\n";
    return csv;
}

bool hasTemporaryFile(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

using TableFileReplacement = DataFolderTest;

// Each write of the file fails in turn, as on a full disk: the write reports
// the failure and the file on the disk is the one from before.
TEST_F(TableFileReplacement, AFailedWriteKeepsTheOldCacheAndCsv)
{
    WriteData("FuelMap.csv", manyMaps());
    CFuelMapDataFile table;
    ASSERT_EQ(table.Load(), 0);
    ASSERT_EQ(table.GetCount(), 400);

    struct Case {
        const char* file;
        std::function<int()> write;
    };
    const Case cases[] = {
        {"FuelMap.dat", [&] { return table.WriteBinaryFile(); }},
        {"FuelMap.csv", [&] { return table.WriteTextFile(); }},
    };
    for (const Case& c : cases) {
        const std::string old = ReadData(c.file);
        int failing = 1;
        for (;; ++failing) {
            ASSERT_LT(failing, 100) << c.file;
            ArmTempFileWriteFault(failing, ENOSPC);
            const int result = c.write();
            const bool fired = TempFileWriteFaultFired();
            ArmTempFileWriteFault(0, 0);
            if (!fired) {
                EXPECT_EQ(result, 0) << c.file;
                break;
            }
            EXPECT_NE(result, 0) << c.file << " write " << failing;
            EXPECT_EQ(ReadData(c.file), old) << c.file << " write " << failing;
            EXPECT_FALSE(hasTemporaryFile(DataDir())) << c.file;
        }
        EXPECT_GT(failing, 2) << c.file << " was meant to take several writes";
    }
}

TEST_F(TableFileReplacement, AUsersPrivateFilesStayPrivateWhenARecordIsSaved)
{
    CopyFixture("axle");
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0); // writes the user's cache
    for (const char* name : {"AxleU.csv", "AxleU.dat"})
        ASSERT_EQ(::chmod((UserDir() / name).c_str(), 0600), 0);
    CAxleData added;
    added.m_Manufacturer = "Eaton";
    added.m_NDriveAxles = 1;
    added.m_Ratio = 2.47;
    ASSERT_EQ(table.AddAxle(added, true), 0);
    EXPECT_EQ(PermissionsOf(UserDir() / "AxleU.csv"), 0600u);
    EXPECT_EQ(PermissionsOf(UserDir() / "AxleU.dat"), 0600u);
}

} // namespace TORVANE_UNITY_ID
} // namespace
