// The shipped fuel-map headers (data/FuelMap.csv) against the built-in fuel-map
// lines they name.
#include "datafiles/data_file_test_support.h"
#include "datafiles/fuel_map_data_file.h"
#include "fueldata/fuel_data_data_file.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

class ShippedFuelMaps : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / "FuelMap.csv",
                                   DataDir() / "FuelMap.csv");
        // Tables find their folders when built: after the scratch folders are set.
        m_MapTable = std::make_unique<CFuelMapDataFile>();
        ASSERT_EQ(Maps().Load(), 0) << Problems(Maps());
        EXPECT_TRUE(Maps().GetProblems().empty()) << Problems(Maps());
    }

    CFuelMapDataFile& Maps() { return *m_MapTable; }

    // Held by pointer because a plain member would be built with the fixture, before SetUp has
    // prepared the folders and copied the CSV.
    std::unique_ptr<CFuelMapDataFile> m_MapTable;
};

TEST_F(ShippedFuelMaps, EveryFuelMapHasItsLinesInTheBuiltInFuelData)
{
    CFuelDataDataFile fuel;
    fuel.LoadDataFromCodeModule();
    std::map<int, std::vector<CFuelDataData>> lines;
    CFuelDataData line;
    // Stops at the first nonzero result, which is how GetRecord answers an index past the end.
    for (int i = 0; fuel.GetRecord(line, i) == 0; ++i)
        lines[line.FuelDataId].push_back(line);
    ASSERT_FALSE(lines.empty());
    CFuelMapData map;
    for (int i = 0; Maps().GetRecord(map, i) == 0; ++i) {
        // An id with no built-in lines gets an empty vector here, so the size check below fails
        // for a map that claims any RPM points.
        const auto& mine = lines[map.m_FuelDataId];
        ASSERT_GE(static_cast<int>(mine.size()), map.m_NRPMPoints) << map.m_FuelMap;
        ASSERT_GE(map.m_NFuelPoints, 4) << map.m_FuelMap;
        ASSERT_LE(map.m_NFuelPoints, 10) << map.m_FuelMap;
        // Power columns past the map's own points must be zero: with 4 fuel points, Power[4] to
        // Power[9] are checked.
        for (const auto& l : mine)
            for (int p = map.m_NFuelPoints; p < 10; ++p)
                EXPECT_EQ(l.Power[p], 0.0) << map.m_FuelMap << " " << l.RPM;
    }
    // Catches built-in lines that no header names: headers for ids 1 to 3 against lines for 1 to 4
    // give 3 and 4.
    EXPECT_EQ(Maps().GetCount(), static_cast<int>(lines.size()));
}

} // namespace TORVANE_UNITY_ID
} // namespace
