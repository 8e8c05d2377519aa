// The fuel-map lines built into the program: with no FuelData.csv the table
// holds exactly these, in the shape the engine model and the data verification
// rely on. Every check runs over the whole table.
#include "datafiles/data_file_test_support.h"
#include "datafiles/fuel_map_data_file.h"
#include "foundation/message_sink.h"
#include "fueldata/fuel_data_data_file.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// Expected totals for one range of ids, both ends included. The range may have gaps, so maps
// counts the ids in use: 169 of the 196 in the first block.
struct IdBlock {
    int first;
    int last;
    int maps;
    int lines;
    int lowestRpm;
    int highestRpm;
};

// The blocks add up to the totals checked below: 169 + 99 + 26 + 11 = 305 maps and 1081 + 785 +
// 241 + 108 = 2215 lines. Adding or removing a map changes both its row here and those totals.
constexpr IdBlock BLOCKS[] = {
    {1, 196, 169, 1081, 800, 3545},
    {300, 426, 99, 785, 1000, 2600},
    {427, 452, 26, 241, 600, 2400},
    {600, 610, 11, 108, 900, 2080},
};

// Points a line uses: up to the last point whose power or rate is not 0.
int UsedPoints(const CFuelDataData& line)
{
    // The whole line is scanned, as a zero does not mark the end: map 1 at 1200 r/min has a rate
    // of 0 in its first point and a power of 0 in its second, yet uses 7 points. Requiring both
    // values to be 0 keeps such points in the count.
    int used = 0;
    for (int i = 0; i < FUEL_DATA_POINTS; ++i)
        if (line.Power[i] != 0.0 || line.Fuel[i] != 0.0)
            used = i + 1;
    return used;
}

// Looking at the first point is enough, because MotoringPointsOnlyInTheOldMaps shows that no later
// point has a negative power.
bool IsMotoringLine(const CFuelDataData& line)
{
    return line.Power[0] < 0.0;
}

// Loads the table with no FuelData.csv in the data folder, then copies its lines once for the
// tests to share within one run: as a flat list in table order and grouped by id. Each test gets a
// fresh table and fresh copies.
class BuiltInFuelData : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The table is created here, after the base SetUp, and not as a plain member, which would
        // be constructed before that call.
        m_Table = std::make_unique<CFuelDataDataFile>();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a table
        // that did not load.
        ASSERT_EQ(m_Table->Load(), 0);
        CFuelDataData line;
        for (int result = m_Table->GetFirst(line); result == 0; result = m_Table->GetNext(line))
            m_Lines.push_back(line);
        for (const auto& l : m_Lines)
            m_Maps[l.FuelDataId].push_back(l);
    }

    // As a member it is in place before SetUp runs, so it can record messages from Load.
    CScopedRecordingSink m_Sink;
    std::unique_ptr<CFuelDataDataFile> m_Table;
    std::vector<CFuelDataData> m_Lines;
    // Each vector keeps the table order, so front() is the lowest speed of a map and back() the
    // highest, as long as EachMapIsOneRunOfAscendingSpeeds holds.
    std::map<int, std::vector<CFuelDataData>> m_Maps;
};

TEST_F(BuiltInFuelData, StandsInSilentlyForAMissingCsv)
{
    EXPECT_TRUE(m_Sink.Messages().empty());
    ASSERT_EQ(m_Lines.size(), 2215u);
    EXPECT_EQ(m_Table->m_MasterList.GetCount(), 2215);
    EXPECT_EQ(m_Table->GetRecordCount(), 0) << "the built-in lines leave the header's count at 0";
    EXPECT_EQ(m_Lines.front().FuelDataId, 1);
    EXPECT_EQ(m_Lines.front().RPM, 1200);
    EXPECT_EQ(m_Lines.back().FuelDataId, 610);
    EXPECT_EQ(m_Lines.back().RPM, 1890);
    // Standing in for the CSV must leave nothing on disk, neither in the data folder nor beside
    // it.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "FuelData.dat"));
    EXPECT_FALSE(std::filesystem::exists(DataDir().parent_path() / "FuelDataCodeModule"));
}

TEST_F(BuiltInFuelData, MapsComeInFourIdBlocks)
{
    EXPECT_EQ(m_Maps.size(), 305u);
    for (const IdBlock& block : BLOCKS) {
        SCOPED_TRACE(block.first);
        int maps = 0;
        int lines = 0;
        // The starting values lie beyond the speeds in the table, so the first map of the block
        // replaces both.
        int lowest = 1 << 30;
        int highest = 0;
        for (const auto& [id, mapLines] : m_Maps) {
            if (id < block.first || id > block.last)
                continue;
            ++maps;
            lines += static_cast<int>(mapLines.size());
            lowest = std::min(lowest, mapLines.front().RPM);
            highest = std::max(highest, mapLines.back().RPM);
        }
        EXPECT_EQ(maps, block.maps);
        EXPECT_EQ(lines, block.lines);
        EXPECT_EQ(lowest, block.lowestRpm);
        EXPECT_EQ(highest, block.highestRpm);
    }
    // The block loop passes over an id that belongs to no block, so such ids are looked for
    // separately.
    for (const auto& entry : m_Maps) {
        // A plain copy, because a C++17 lambda cannot capture a structured binding.
        const auto id = entry.first;
        const bool inBlock = std::any_of(std::begin(BLOCKS), std::end(BLOCKS),
                                         [id](const IdBlock& b) { return id >= b.first && id <= b.last; });
        EXPECT_TRUE(inBlock) << "map " << id;
    }
    // The first id after each block that is followed by a gap or by the end of the table; 427 is
    // left out because the next block starts there.
    for (int absent : {197, 453, 611}) {
        EXPECT_EQ(m_Maps.count(absent), 0u) << absent;
    }
}

TEST_F(BuiltInFuelData, EachMapIsOneRunOfAscendingSpeeds)
{
    // One pass from the head finds every map whole: ids never go back, and the
    // speeds of one map strictly rise.
    for (std::size_t i = 1; i < m_Lines.size(); ++i) {
        const auto& previous = m_Lines[i - 1];
        const auto& line = m_Lines[i];
        ASSERT_LE(previous.FuelDataId, line.FuelDataId) << "line " << i;
        if (previous.FuelDataId == line.FuelDataId) {
            // Strictly less, so a speed may not occur twice in one map.
            ASSERT_LT(previous.RPM, line.RPM) << "line " << i;
        }
    }
    EXPECT_EQ(
        std::min_element(m_Lines.begin(), m_Lines.end(), [](auto& a, auto& b) { return a.RPM < b.RPM; })->RPM,
        600);
    EXPECT_EQ(
        std::max_element(m_Lines.begin(), m_Lines.end(), [](auto& a, auto& b) { return a.RPM < b.RPM; })->RPM,
        3545);
}

TEST_F(BuiltInFuelData, LinesAndPointsPerMap)
{
    std::map<int, int> mapsByLineCount;
    std::set<int> pointCounts;
    for (const auto& [id, mapLines] : m_Maps) {
        ++mapsByLineCount[static_cast<int>(mapLines.size())];
        // The first line sets the point count for its map. A fuel-map header holds a single count
        // per map, so the other lines must use as many points.
        const int points = UsedPoints(mapLines.front());
        pointCounts.insert(points);
        for (const auto& line : mapLines) {
            EXPECT_EQ(UsedPoints(line), points) << "map " << id << " at " << line.RPM;
            // Power rises along every line, from the motoring or no-load point up.
            for (int i = 1; i < points; ++i)
                EXPECT_GT(line.Power[i], line.Power[i - 1]) << "map " << id << " at " << line.RPM;
        }
    }
    // Line count first, then the number of maps with it: five maps have 4 lines. The map numbers
    // add up to 305, and each multiplied by its line count adds up to 2215.
    const std::map<int, int> expected = {{4, 5}, {5, 51}, {6, 11}, {7, 132}, {8, 47}, {9, 16}, {10, 43}};
    EXPECT_EQ(mapsByLineCount, expected);
    EXPECT_EQ(*pointCounts.begin(), 4);
    EXPECT_EQ(*pointCounts.rbegin(), 10);
}

TEST_F(BuiltInFuelData, FuelRisesWithPowerInTheDieselMaps)
{
    // Maps 600 to 610 hold DEF rates, which level off and may fall at the top.
    for (const auto& line : m_Lines) {
        if (line.FuelDataId >= 600)
            continue;
        // The step out of the motoring point is not compared. For map 1 at 1200 r/min the first
        // comparison is 25.3 against 4.6, at the third and second points.
        const int first = IsMotoringLine(line) ? 1 : 0;
        for (int i = first + 1; i < UsedPoints(line); ++i)
            EXPECT_GT(line.Fuel[i], line.Fuel[i - 1]) << "map " << line.FuelDataId << " at " << line.RPM;
    }
}

TEST_F(BuiltInFuelData, MotoringPointsOnlyInTheOldMaps)
{
    std::set<int> motoringMaps;
    int motoringLines = 0;
    int noLoadSecondPoints = 0;
    for (const auto& [id, mapLines] : m_Maps) {
        const auto motoring = std::count_if(mapLines.begin(), mapLines.end(), IsMotoringLine);
        if (motoring == 0)
            continue;
        motoringMaps.insert(id);
        // A map mixes no motoring lines with others; the count must equal the number of its lines.
        EXPECT_EQ(motoring, static_cast<long>(mapLines.size())) << "map " << id << ": every line or none";
        EXPECT_LE(id, 196) << "map " << id;
        for (const auto& line : mapLines) {
            ++motoringLines;
            EXPECT_EQ(line.Fuel[0], 0.0) << "map " << id << " at " << line.RPM;
            // Counts the lines whose second point burns fuel at zero power, such as 4.6 lb/h for
            // map 1 at 1200 r/min.
            if (line.Power[1] == 0.0 && line.Fuel[1] > 0.0)
                ++noLoadSecondPoints;
        }
    }
    EXPECT_EQ(motoringMaps.size(), 51u);
    EXPECT_EQ(motoringLines, 321);
    EXPECT_EQ(noLoadSecondPoints, 286);
    for (const auto& line : m_Lines) {
        for (int i = 0; i < FUEL_DATA_POINTS; ++i) {
            // Only the first point of a motoring line may have a negative power. Fuel rates may
            // not be negative anywhere.
            if (i > 0 || !IsMotoringLine(line)) {
                EXPECT_GE(line.Power[i], 0.0) << "map " << line.FuelDataId << " at " << line.RPM;
            }
            EXPECT_GE(line.Fuel[i], 0.0) << "map " << line.FuelDataId << " at " << line.RPM;
        }
    }
}

TEST_F(BuiltInFuelData, LargestValues)
{
    double power = 0.0;
    double fuel = 0.0;
    // Kept apart because the DEF rates are far below the diesel ones and would never show in the
    // overall maximum.
    double defRate = 0.0;
    for (const auto& line : m_Lines) {
        for (int i = 0; i < FUEL_DATA_POINTS; ++i) {
            power = std::max(power, line.Power[i]);
            fuel = std::max(fuel, line.Fuel[i]);
            if (line.FuelDataId >= 600)
                defRate = std::max(defRate, line.Fuel[i]);
        }
    }
    EXPECT_EQ(power, 723.42);
    EXPECT_EQ(fuel, 400.0);
    EXPECT_EQ(defRate, 17.184767);
}

TEST_F(BuiltInFuelData, ValuesAreDecimalsOfAtMostSixPlaces)
{
    for (const auto& line : m_Lines) {
        for (int i = 0; i < FUEL_DATA_POINTS; ++i) {
            for (double value : {line.Power[i], line.Fuel[i]}) {
                // A value must survive being written as CSV text and read back as the very same
                // double. One with more digits than the text holds would come back changed.
                const std::string text = CDataFile::FormatCsvDouble(value);
                ASSERT_EQ(CDataFile::ParseCsvDouble(text.c_str()), value)
                    << "map " << line.FuelDataId << " at " << line.RPM << ": " << text;
            }
        }
    }
}

TEST_F(BuiltInFuelData, ReferenceLinesAsMeasured)
{
    // Each row gives the id, the speed, ten powers and then ten rates, with zeros after the last
    // used point. The rows include lines from the first and last map of each id block except 196
    // and 452.
    const std::vector<CFuelDataData> references = {
        {1, 1200, -28, 0,    73.2, 146.9, 216.2, 300, 331, 0, 0,
         0, 0,    4.6, 25.3, 46.4, 67.2,  88.8,  101, 0,   0, 0},
        {1, 2100, -77.1, 0,    97.7, 194.6, 286.2, 384.7, 470, 0, 0,
         0, 0,    14,    40.1, 66.5, 92.4,  122.3, 150.9, 0,   0, 0},
        {104,   800, 0, 15.2, 30.5, 45.7, 60.9, 76.2, 91.4, 106.6, 121.9,
         137.1, 3,   6, 11,   16,   21,   26.7, 32.9, 40,   48.1,  58.9},
        {300, 1000, 7.86,  86.5, 165.13, 204.45, 243.76, 283.08, 361.71, 0, 0,
         0,   6.75, 29.23, 53.7, 66.27,  78.71,  91.4,   117.73, 0,      0, 0},
        {426,        1520,       53.358601,  140.882996, 226.259003, 268.954987, 311.652008, 354.368011,
         397.027008, 439.631989, 483.041992, 526.315002, 27.689252,  51.501309,  75.298103,  87.316148,
         99.843974,  112.851641, 125.995999, 139.397325, 153.722553, 169.21287},
        {427,        1100,       44.049282,  74.655078, 108.743279, 147.278602, 181.209804, 217.88242,
         251.120562, 284.002933, 318.958312, 0,         19.449785,  26.868351,  37.218661,  49.067627,
         59.327402,  71.18195,   81.945854,  92.68346,  103.992686, 0},
        {600,      958,      34,        66,        92,        119,      146,      173,
         200,      227,      253,       279,       1.103334,  3.326952, 6.077064, 8.026215,
         8.878148, 9.715441, 10.677208, 11.175607, 11.561527, 10.905783},
        {610,      1890,     66.33977, 132.692473, 199.026602, 252.620698, 290,      410,
         430,      450,      470,      490,        2.259996,   3.719984,   5.229086, 6.090083,
         6.089046, 6.089046, 6.089046, 6.089046,   6.089046,   6.089046},
    };
    for (const auto& reference : references) {
        const auto found = std::find_if(m_Lines.begin(), m_Lines.end(), [&](const CFuelDataData& line) {
            return line.FuelDataId == reference.FuelDataId && line.RPM == reference.RPM;
        });
        ASSERT_NE(found, m_Lines.end()) << reference.FuelDataId << " at " << reference.RPM;
        EXPECT_TRUE(*found == reference) << reference.FuelDataId << " at " << reference.RPM;
    }

    std::vector<int> map1Speeds;
    for (const auto& line : m_Maps[1]) {
        map1Speeds.push_back(line.RPM);
        EXPECT_EQ(UsedPoints(line), 7);
    }
    EXPECT_EQ(map1Speeds, (std::vector<int>{1200, 1350, 1500, 1650, 1800, 1950, 2100}));
    // This must stop the test on a wrong size, since front() and back() may not be called on an
    // empty vector.
    ASSERT_EQ(m_Maps[300].size(), 8u);
    EXPECT_EQ(m_Maps[300].front().RPM, 1000);
    EXPECT_EQ(m_Maps[300].back().RPM, 2000);
}

// The highway cruise region of a map: its lines from 1100 to 1500 r/min and,
// on each, the points at 35 to 65 % of the line's top power.
bool InCruiseRegion(const CFuelDataData& line, int point)
{
    // The band is relative to the top power of the same line. For map 1 at 1200 r/min the top is
    // 331 hp, so the region runs from 115.85 to 215.15 hp: the point at 146.9 hp is in and the one
    // at 216.2 hp is just out.
    const double top = *std::max_element(line.Power, line.Power + FUEL_DATA_POINTS);
    const double power = line.Power[point];
    return line.RPM >= 1100 && line.RPM <= 1500 && power >= 0.35 * top && power <= 0.65 * top;
}

TEST_F(BuiltInFuelData, EveryMapHoldsItsBandInTheCruiseRegion)
{
    // A diesel map burns 0.31-0.36 lb/hp-h there. A DEF map (600 to 610)
    // doses 2-5 % of the volume of the diesel that such a map burns: DEF
    // volume / diesel volume = (DEF lb/h / 9.1 lb/gal) / (fuel lb/h / 7.05
    // lb/gal), so per hp from 2 % of 0.36 to 5 % of 0.31 lb/hp-h of diesel,
    // carried to DEF's weight. The reference lines are held to it as well.
    constexpr double dieselDensity = 7.05; // lb/US gal
    constexpr double defDensity = 9.1;     // lb/US gal
    // The limits come to about 0.0093 and 0.0200 lb of DEF per hp-h.
    const double defLow = 0.02 * 0.36 * defDensity / dieselDensity;
    const double defHigh = 0.05 * 0.31 * defDensity / dieselDensity;
    // These sets record which maps had at least one point checked. Without them the loop could
    // pass while testing nothing.
    std::set<int> diesel;
    std::set<int> def;
    for (const auto& line : m_Lines) {
        const bool isDef = line.FuelDataId >= 600;
        for (int i = 0; i < UsedPoints(line); ++i) {
            if (!InCruiseRegion(line, i))
                continue;
            // The power cannot be 0 here, as the region starts at 35 % of a positive top power.
            // Map 1 at 1200 r/min gives 46.4 / 146.9 = 0.316.
            const double specific = line.Fuel[i] / line.Power[i]; // lb/hp-h
            SCOPED_TRACE("map " + std::to_string(line.FuelDataId) + " at " + std::to_string(line.RPM) +
                         " r/min, " + std::to_string(line.Power[i]) + " hp");
            (isDef ? def : diesel).insert(line.FuelDataId);
            EXPECT_GE(specific, isDef ? defLow : 0.31);
            EXPECT_LE(specific, isDef ? defHigh : 0.36);
        }
    }
    // Most maps reach into the region; a map whose lines pass it by holds
    // nothing there to check.
    EXPECT_GT(diesel.size(), 250u);
    EXPECT_EQ(def.size(), 11u);
}

TEST_F(BuiltInFuelData, ShippedFuelMapsSizeTheirLinesExactly)
{
    // The engine copies NRPMPoints lines of NFuelPoints points for a header's
    // FuelDataId: the shipped headers must match the built-in lines.
    std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data/FuelMap.csv",
                               DataDir() / "FuelMap.csv");
    CFuelMapDataFile headers;
    ASSERT_EQ(headers.Load(), 0);
    // A set, so that headers sharing one FuelDataId count once.
    std::set<int> named;
    CFuelMapData header;
    for (int result = headers.GetFirst(header); result == 0; result = headers.GetNext(header)) {
        SCOPED_TRACE(header.m_FuelMap);
        named.insert(header.m_FuelDataId);
        const auto found = m_Maps.find(header.m_FuelDataId);
        ASSERT_NE(found, m_Maps.end()) << "FuelDataId " << header.m_FuelDataId;
        EXPECT_EQ(header.m_NRPMPoints, static_cast<int>(found->second.size()));
        EXPECT_EQ(header.m_NFuelPoints, UsedPoints(found->second.front()));
    }
    // Each named id was found among the maps above, so equal sizes mean that no map is left
    // without a header.
    EXPECT_EQ(named.size(), m_Maps.size()) << "every built-in map has a header";
}

TEST_F(BuiltInFuelData, ReadersStopAtTheEnd)
{
    CFuelDataData line;
    // Valid positions run from 0 to 2214. A position outside them returns -1 and also resets the
    // caller's line, so old values cannot be taken for a record.
    EXPECT_EQ(m_Table->GetRecord(line, 2215), -1);
    EXPECT_EQ(line.FuelDataId, -1);
    EXPECT_EQ(line.RPM, -1);
    EXPECT_EQ(m_Table->GetRecord(line, -1), -1);
    ASSERT_EQ(m_Table->GetRecord(line, 2214), 0);
    EXPECT_EQ(line.FuelDataId, 610);

    // The iteration in SetUp ran to the end; the cursor stays there.
    EXPECT_EQ(m_Table->GetNext(line), -1);
    // The line held map 610 before this call; reaching the end resets it to a default record. A
    // further call reports the end again and does not start over.
    EXPECT_TRUE(line == CFuelDataData());
    EXPECT_EQ(m_Table->GetNext(line), -1);
}

} // namespace TORVANE_UNITY_ID
} // namespace
