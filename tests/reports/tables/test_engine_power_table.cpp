// The engine power table: which groups show for the engine's ratings, how
// many rows, the blanks beyond a curve's points, torque from power, the
// conversion into metric units, the group headings centred over their
// columns, no table without a configuration, and nothing left of a table
// whose text cannot be loaded.
#include "reports/tables/engine_power_table.h"

#include "component_edits.h"
#include "foundation/recording_canvas.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_frame.h"
#include "reports/string_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// points points from 1000 r/min in steps of 100, the power from firstHp in
// steps of 10.
CPowerCurve testCurve(int points, double firstHp)
{
    CPowerCurve curve(17);
    curve.m_Count = static_cast<std::uint8_t>(points);
    for (int i = 0; i < points; ++i) {
        curve.m_X[static_cast<std::size_t>(i)] = 1000.0 + 100.0 * i;
        curve.m_Y[static_cast<std::size_t>(i)] = firstHp + 10.0 * i;
    }
    return curve;
}

// An engine of ratedPoints rated points, with a cruise curve of cruisePoints
// (0: no cruise rating) and a limited curve of limitedPoints (0: no limit).
std::unique_ptr<CConfig> engineConfig(int ratedPoints, int cruisePoints, int limitedPoints)
{
    auto config = std::make_unique<CConfig>();
    CEngine& engine = config->GetEngine();
    // Above every torque of its curve, the limit caps nothing: the limited
    // curve is the one it was built on.
    if (limitedPoints > 0)
        SetLimitBuiltOn(engine, testCurve(limitedPoints, 250.0), 2000);
    EditRating(engine, [&](CEngineRating& r) { r.Curve = testCurve(ratedPoints, 300.0); });
    EditCruiseRating(engine, [&](CEngineRating& r) {
        r.InUse = cruisePoints > 0 ? 1 : 0;
        r.Curve = testCurve(cruisePoints, 350.0);
    });
    return config;
}

// A cell as the table shows it without padding; a text cell as it is.
std::string cell(const CDataTable& table, int row, int col)
{
    return CDataTable::FormatCell(0, table.GetColumnPrecision(col), table.GetCell(row, col));
}

std::vector<std::string> rowCells(const CDataTable& table, int row)
{
    std::vector<std::string> cells;
    for (int col = 0; col < CEnginePowerTable::COLUMNS; ++col)
        cells.push_back(cell(table, row, col));
    return cells;
}

std::vector<int> widths(const CDataTable& table)
{
    return {table.m_Widths.begin(), table.m_Widths.end()};
}

std::vector<int> spacings(const CDataTable& table)
{
    return {table.m_Spacings.begin(), table.m_Spacings.end()};
}

struct SHAPE_CASE {
    const char* name;
    int ratedPoints;
    int cruisePoints;
    int limitedPoints;
    std::vector<int> widths;   // columns 0 to 8 and the row-heading column
    std::vector<int> spacings; // the same
    int rows;
    int row; // the row whose cells are checked
    std::vector<std::string> cells;
};

const std::vector<SHAPE_CASE> SHAPES = {
    {"rated only",
     4,
     0,
     0,
     {20, 20, 20, 0, 0, 0, 0, 0, 0, 0},
     {1, 0, 3, 1, 3, 3, 1, 3, 3, 0},
     4,
     3,
     // 330 hp at 1300 r/min: 330 x 5252 / 1300 = 1333.2 lb-ft.
     {"1300", "330.0", "1333", " ", " ", " ", " ", " ", " "}},
    {"torque limit, no cruise",
     4,
     0,
     2,
     {10, 10, 10, 0, 0, 0, 10, 10, 10, 0},
     {1, 0, 3, 1, 3, 3, 1, 3, 3, 0},
     4,
     2,
     {"1200", "320.0", "1401", " ", " ", " ", " ", " ", " "}},
    {"cruise curve longer than the rated",
     3,
     5,
     0,
     {10, 10, 10, 10, 10, 10, 10, 10, 10, 0},
     {1, 3, 3, 1, 3, 3, 1, 3, 3, 0},
     5,
     4,
     {" ", " ", " ", "1400", "390.0", "1463", " ", " ", " "}},
    {"cruise without torque limit",
     3,
     3,
     0,
     {10, 10, 10, 10, 10, 10, 10, 10, 10, 0},
     {1, 3, 3, 1, 3, 3, 1, 3, 3, 0},
     3,
     0,
     {"1000", "300.0", "1576", "1000", "350.0", "1838", " ", " ", " "}},
    {"cruise and torque limit",
     3,
     2,
     3,
     {10, 10, 10, 10, 10, 10, 10, 10, 10, 0},
     {1, 3, 3, 1, 3, 3, 1, 3, 3, 0},
     3,
     2,
     {"1200", "320.0", "1401", " ", " ", " ", "1200", "270.0", "1182"}},
};

TEST(EnginePowerTable, GroupsRowsAndCellsFollowTheEnginesRatings)
{
    for (const SHAPE_CASE& c : SHAPES) {
        SCOPED_TRACE(c.name);
        const auto config = engineConfig(c.ratedPoints, c.cruisePoints, c.limitedPoints);
        const CEnginePowerTable table(config.get(), EnglishUnitSettings());
        EXPECT_EQ(table.m_nColumns, 9);
        EXPECT_EQ(table.m_nHeadingLines, 3);
        EXPECT_EQ(widths(table), c.widths);
        EXPECT_EQ(spacings(table), c.spacings);
        EXPECT_EQ(table.GetRowCount(), c.rows);
        EXPECT_EQ(rowCells(table, c.row), c.cells);
        EXPECT_EQ(table.GetTorqueLimited(), c.limitedPoints > 0 ? 1 : 0);
        // Every blank is a text of one blank, never a number.
        for (int row = 0; row < table.GetRowCount(); ++row) {
            for (int col = 0; col < 9; ++col) {
                if (cell(table, row, col) == " ")
                    EXPECT_FALSE(table.IsDouble(row, col)) << row << ", " << col;
                else
                    EXPECT_TRUE(table.IsDouble(row, col)) << row << ", " << col;
            }
        }
    }
}

TEST(EnginePowerTable, WithoutConfigurationItIsEmpty)
{
    const CEnginePowerTable table(nullptr);
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.m_nColumns, 0);
    EXPECT_EQ(table.GetTorqueLimited(), 0);
}

TEST(EnginePowerTable, HeadingsNameTheGroupsAndTheirUnits)
{
    const auto config = engineConfig(3, 3, 3);
    const CEnginePowerTable english(config.get(), EnglishUnitSettings());
    const std::vector<std::vector<std::string>> headings = {
        {"???", "Speed", "r/min"}, {"???", "Power", "hp"}, {"Rated Engine", "Torque", "lb-ft"},
        {"???", "Speed", "r/min"}, {"???", "Power", "hp"}, {"Cruise Engine", "Torque", "lb-ft"},
        {"???", "Speed", "r/min"}, {"???", "Power", "hp"}, {"Limited Engine", "Torque", "lb-ft"},
    };
    for (int col = 0; col < 9; ++col) {
        SCOPED_TRACE(col);
        for (int line = 0; line < 3; ++line)
            EXPECT_EQ(english.GetHeadingText(col, line), headings[static_cast<std::size_t>(col)][line]);
        EXPECT_EQ(english.m_Aligns[static_cast<std::size_t>(col)], CELL_ALIGN_RIGHT);
    }

    const CEnginePowerTable metric(config.get(), MetricUnitSettings());
    for (int group = 0; group < 3; ++group) {
        EXPECT_EQ(metric.GetHeadingText(3 * group, 2), "r/min");
        EXPECT_EQ(metric.GetHeadingText(3 * group + 1, 2), "kW");
        EXPECT_EQ(metric.GetHeadingText(3 * group + 2, 2), "Nm");
    }
}

TEST(EnginePowerTable, TorqueFromPowerAndMetricConversionOnce)
{
    auto config = engineConfig(1, 0, 0);
    EditRating(config->GetEngine(), [&](CEngineRating& r) {
        r.Curve.m_X[0] = 1800.0;
        r.Curve.m_Y[0] = 400.0;
    });

    const CEnginePowerTable english(config.get(), EnglishUnitSettings());
    EXPECT_NEAR(english.GetDouble(0, 2), 1167.11, 0.005);
    EXPECT_EQ(cell(english, 0, 2), "1167");
    EXPECT_EQ(CDataTable::FormatCell(english.GetColumnFormatWidth(2), english.GetColumnPrecision(2),
                                     english.GetCell(0, 2)),
              "1167");
    EXPECT_EQ(cell(english, 0, 1), "400.0");

    const CEnginePowerTable metric(config.get(), MetricUnitSettings());
    EXPECT_EQ(cell(metric, 0, 0), "1800");
    EXPECT_DOUBLE_EQ(metric.GetDouble(0, 0), 1800.0);
    EXPECT_EQ(cell(metric, 0, 1), "298.3");
    EXPECT_EQ(cell(metric, 0, 2), "1582");
    // The table keeps the units it was built in.
    EXPECT_EQ(metric.GetUnits(), MetricUnitSettings());
}

TEST(EnginePowerTable, GroupHeadingsAreCentredOverTheirThreeColumns)
{
    const auto config = engineConfig(3, 3, 3);
    CEnginePowerTable table(config.get(), EnglishUnitSettings());
    const CanvasRect rect{220, -34, 560, -34 - 7 * 12};
    std::vector<int> left;
    std::vector<int> right;
    table.GetColumnEdges(rect.left, rect.top, rect.right, rect.bottom, left, right);

    CRecordingCanvas canvas;
    TABLE_PAGING paging;
    paging.nFirstPageLines = 7;
    paging.nPageLines = 7;
    table.DrawPage(&canvas, 0, paging, rect, 12, FontRole::Body, FontRole::Heading);

    const std::array<const char*, 3> names = {"Rated Engine", "Cruise Engine", "Limited Engine"};
    for (int group = 0; group < 3; ++group) {
        SCOPED_TRACE(names[static_cast<std::size_t>(group)]);
        const CRecordingCanvas::Text* text = canvas.FindText(names[static_cast<std::size_t>(group)]);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->font, FontRole::Heading);
        EXPECT_EQ(text->at.y, rect.top);
        // Centred between the speed column's left edge and the torque
        // column's right edge.
        const int from = left[static_cast<std::size_t>(3 * group)];
        const int to = right[static_cast<std::size_t>(3 * group + 2)];
        const int width = FixedTextExtent(text->text, FontRole::Heading).cx;
        EXPECT_EQ(text->at.x, from + (to - from - width) / 2);
        EXPECT_GT(width, 0);
    }
    // The joined cells draw no "???".
    EXPECT_FALSE(canvas.FindText("???"));
}

std::string missingCruiseHeading(unsigned id)
{
    if (id == IDS_CRUISE_ENGINE_HEADING)
        throw std::runtime_error("Failed to load string with resource ID " + std::to_string(id));
    return LoadStringOrThrow(id);
}

TEST(EnginePowerTable, TextThatCannotBeLoadedLeavesNoTableBehind)
{
    const auto config = engineConfig(4, 3, 2);
    // The sanitizers' leak check sees whatever a half-built table kept.
    EXPECT_THROW(
        {
            auto table = std::make_unique<CEnginePowerTable>(config.get(), EnglishUnitSettings(),
                                                             &missingCruiseHeading);
        },
        std::runtime_error);
}

} // namespace TORVANE_UNITY_ID
} // namespace
