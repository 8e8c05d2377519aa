// The shipped component data (data/*.csv and the route network in data/Route
// Files/) is made by tools/generate_component_data.py from its engineering
// inputs and the built-in fuel maps. Every file the generator writes must be
// the committed one byte for byte, and every committed CSV one it writes, so
// that the shipped data can always be made again, and a change of the
// built-in fuel maps that the fuel-map headers would have to follow shows here.
#include "datafiles/data_file_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// The first line (from 1) where the two texts differ, or 0 when they are equal.
int FirstDifferentLine(const std::string& a, const std::string& b)
{
    if (a == b)
        return 0;
    std::istringstream left(a);
    std::istringstream right(b);
    std::string l;
    std::string r;
    int line = 1;
    while (std::getline(left, l) && std::getline(right, r) && l == r)
        ++line;
    return line;
}

// The CSV files under folder, by their path relative to it.
std::vector<std::string> CsvFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            found.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(found.begin(), found.end());
    return found;
}

void Generate(const std::filesystem::path& folder)
{
    ASSERT_EQ(std::system("python3 --version > /dev/null 2>&1"), 0)
        << "python3 is needed: run tools/install-deps.sh";
    const std::string generator = std::string(TORVANE_SOURCE_DIR) + "/tools/generate_component_data.py";
    const std::string command = "python3 '" + generator + "' '" + folder.string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// The generator takes seconds: its first run is made once for all the cases
// and kept until the last of them is done.
class ShippedDataGenerator : public DataFolderTest {
protected:
    static void TearDownTestSuite()
    {
        if (!s_Folder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(s_Folder, ec);
            s_Folder.clear();
        }
        s_Generated = false;
    }

    // The folder of the generator's first run in this process; empty when
    // that run failed.
    static std::filesystem::path FirstRun()
    {
        if (s_Folder.empty()) {
            s_Folder =
                std::filesystem::temp_directory_path() / ("torvane-generated-" + std::to_string(::getpid()));
            std::filesystem::remove_all(s_Folder);
            Generate(s_Folder);
            s_Generated = !::testing::Test::HasFatalFailure();
        }
        return s_Generated ? s_Folder : std::filesystem::path();
    }

private:
    static inline std::filesystem::path s_Folder;
    static inline bool s_Generated = false;
};

TEST_F(ShippedDataGenerator, WritesTheCommittedDataFiles)
{
    const std::filesystem::path generated = FirstRun();
    ASSERT_FALSE(generated.empty());
    const std::filesystem::path committed = std::filesystem::path(TORVANE_SOURCE_DIR) / "data";

    const std::vector<std::string> written = CsvFiles(generated);
    ASSERT_FALSE(written.empty()) << "the generator wrote no CSV";
    EXPECT_EQ(written, CsvFiles(committed)) << "data/ holds other CSV files than the generator writes";
    for (const std::string& name : written) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(committed / name)) << "written, but not in data/";
        EXPECT_EQ(FirstDifferentLine(ReadFileBytes(generated / name), ReadFileBytes(committed / name)), 0)
            << "differs from data/" << name << " from that line on; "
            << "regenerate with python3 tools/generate_component_data.py";
    }
}

TEST_F(ShippedDataGenerator, WritesTheSameBytesEveryRun)
{
    const std::filesystem::path first = FirstRun();
    ASSERT_FALSE(first.empty());
    const auto second = DataDir() / "second";
    ASSERT_NO_FATAL_FAILURE(Generate(second));
    const std::vector<std::string> written = CsvFiles(first);
    ASSERT_EQ(written, CsvFiles(second));
    for (const std::string& name : written)
        EXPECT_TRUE(ReadFileBytes(first / name) == ReadFileBytes(second / name)) << name;
}

} // namespace TORVANE_UNITY_ID
} // namespace
