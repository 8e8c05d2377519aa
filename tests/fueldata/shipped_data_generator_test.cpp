// The shipped component data (data/*.csv) is made by
// tools/generate_component_data.py from its engine model and the built-in fuel
// maps. Every file the generator writes must be the committed one byte for
// byte, so that the shipped data can always be made again, and a change of the
// built-in fuel maps that the fuel-map headers would have to follow shows here.
#include "datafiles/data_file_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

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

using ShippedDataGenerator = DataFolderTest;

TEST_F(ShippedDataGenerator, WritesTheCommittedDataFiles)
{
    ASSERT_EQ(std::system("python3 --version > /dev/null 2>&1"), 0) << "python3 is needed: run tools/install-deps.sh";
    const std::filesystem::path root(TORVANE_SOURCE_DIR);
    const std::string command = "python3 '" + (root / "tools/generate_component_data.py").string() + "' '" +
                                DataDir().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        if (entry.path().extension() == ".csv")
            written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    ASSERT_FALSE(written.empty()) << "the generator wrote no CSV";

    for (const std::string& name : written) {
        SCOPED_TRACE(name);
        const auto committed = root / "data" / name;
        ASSERT_TRUE(std::filesystem::exists(committed)) << "written, but not in data/";
        EXPECT_EQ(FirstDifferentLine(ReadFileBytes(DataDir() / name), ReadFileBytes(committed)), 0)
            << "differs from data/" << name << " from that line on; "
            << "regenerate with python3 tools/generate_component_data.py";
    }
}

} // namespace
