// The built-in fuel-map lines come from tools/generate_fuel_data.py through the
// program's own writer (tools/write_fuel_data_source). These cases keep the
// three in step: the committed source is exactly what the writer makes of the
// lines it holds, and the generator's CSV holds the same lines.
#include "datafiles/data_file_test_support.h"
#include "fueldata/fuel_data_data_file.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

const std::filesystem::path COMMITTED_SOURCE =
    std::filesystem::path(TORVANE_SOURCE_DIR) / "src/fueldata/fuel_data_code_module.cpp";

using BuiltInSource = DataFolderTest;

TEST_F(BuiltInSource, IsTheWritersFormOfTheBuiltInLines)
{
    CFuelDataDataFile table;
    table.LoadDataFromCodeModule();
    const auto written = DataDir() / "written.cpp";
    ASSERT_EQ(table.SaveCodeModule(written.string()), 0);
    // Compared whole, so that a hand edit or a change of the writer shows.
    EXPECT_TRUE(ReadFileBytes(written) == ReadFileBytes(COMMITTED_SOURCE))
        << "regenerate with tools/regenerate_fuel_data.sh";
}

TEST_F(BuiltInSource, HoldsTheLinesTheGeneratorWrites)
{
    ASSERT_EQ(std::system("python3 --version > /dev/null 2>&1"), 0)
        << "python3 is needed: run tools/install-deps.sh";
    const std::string command = "python3 '" + std::string(TORVANE_SOURCE_DIR) +
                                "/tools/generate_fuel_data.py' '" + (DataDir() / "FuelData.csv").string() +
                                "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    CFuelDataDataFile fromCsv;
    ASSERT_EQ(fromCsv.LoadTextFile(), 0) << Problems(fromCsv);
    CFuelDataDataFile builtIn;
    builtIn.LoadDataFromCodeModule();
    ASSERT_EQ(fromCsv.m_MasterList.GetCount(), builtIn.m_MasterList.GetCount());
    for (int i = 0; i < builtIn.m_MasterList.GetCount(); ++i) {
        CFuelDataData a;
        CFuelDataData b;
        ASSERT_EQ(fromCsv.GetRecord(a, i), 0);
        ASSERT_EQ(builtIn.GetRecord(b, i), 0);
        ASSERT_TRUE(a == b) << "line " << i << ": map " << b.FuelDataId << " at " << b.RPM << " r/min";
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
