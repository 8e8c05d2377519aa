// The blank interview worksheet's fourteen blocks: their shapes (rows,
// columns, heading lines, every column's width, spacing and alignment), a
// text in every cell, the titles centred over their blocks, the check-box
// layout and its colons, the cells the form is read by, and the unit labels
// in US and metric units.
#include "reports/tables/worksheet_tables.h"

#include "foundation/recording_canvas.h"
#include "foundation/value.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// A place without a cell gives a text of its own, so a comparison fails with a readable message
// instead of following a null pointer.
std::string cellOf(const CDataTable& table, int row, int col)
{
    const CValue* cell = table.GetCell(row, col);
    return cell ? CDataTable::FormatCell(0, 0, cell) : std::string("<no cell>");
}

// Preset 1 is the one expected to give m, kg, kW, Nm and km/h in the unit label test at the end.
CUnitSettings metricUnits()
{
    return CUnitSettings().SetPreset(1);
}

struct WS_COLUMN_SHAPE {
    int width;
    // The gap after the column. It counts towards the block's total width, the last column's gap
    // included.
    int spacing;
    int align; // CELL_ALIGN_*
};

// One expected block. The entries are compared by position with what MakeWorksheetTables returns,
// so their order matters as much as their contents.
struct WS_SHAPE {
    const char* name;
    // Builds a new table of the block's own class on each call, which lets the test compare that
    // class with the one found in the finished worksheet.
    std::function<std::unique_ptr<CDataTable>()> make;
    int rows;
    // Zero means a block without a title; the test then expects empty headings and nothing filled
    // when it is drawn.
    int headingLines;
    const char* title; // "" for none
    // The length of this list is also the number of columns expected.
    std::vector<WS_COLUMN_SHAPE> columns;
};

constexpr int RIGHT = CELL_ALIGN_RIGHT;
constexpr int LEFT = CELL_ALIGN_LEFT;

// Returns a maker, not a table, so the list of shapes can hold blocks of different classes behind
// one function type.
template <class T> std::function<std::unique_ptr<CDataTable>()> plain()
{
    return [] { return std::make_unique<T>(); };
}

// For blocks whose constructor takes unit settings. The settings are local to the maker and are
// gone once it returns, so a block may use the pointer only while it is being constructed.
template <class T> std::function<std::unique_ptr<CDataTable>()> withUnits()
{
    return [] {
        const CUnitSettings units;
        return std::make_unique<T>(&units);
    };
}

const std::vector<WS_SHAPE>& worksheetShapes()
{
    // Built on the first call and then kept, so the reference returned stays valid. A new block
    // needs an entry at the same position it has in the worksheet, or the sizes or classes no
    // longer match.
    static const std::vector<WS_SHAPE> shapes = {
        {"customer",
         plain<CCustomerTable>(),
         4,
         0,
         "",
         {{16, 1, RIGHT}, {24, 1, LEFT}, {8, 1, RIGHT}, {24, 1, LEFT}}},
        {"vehicle type",
         plain<CVehicleTypeTable>(),
         11,
         2,
         "Vehicle Type",
         {{28, 1, RIGHT}, {8, 7, LEFT}, {28, 1, RIGHT}, {8, 7, LEFT}, {28, 1, RIGHT}, {8, 7, LEFT}}},
        {"preferences",
         withUnits<CPreferencesTable>(),
         2,
         2,
         "Customer Preferences",
         {{28, 1, RIGHT},
          {8, 1, LEFT},
          {6, 0, LEFT},
          {28, 1, RIGHT},
          {8, 1, LEFT},
          {6, 0, LEFT},
          {28, 1, RIGHT},
          {8, 7, LEFT}}},
        {"vehicle configuration",
         withUnits<CVehicleConfigTable>(),
         9,
         2,
         "Vehicle Configuration",
         {{28, 1, RIGHT}, {8, 1, LEFT}, {5, 1, LEFT}, {28, 1, RIGHT}, {8, 1, LEFT}, {4, 0, LEFT}}},
        {"tires", plain<CTiresTable>(), 9, 2, "Tires", {{28, 1, RIGHT}, {15, 0, LEFT}}},
        {"engine",
         withUnits<CEngineTable>(),
         5,
         2,
         "Engine Family Preferences",
         {{28, 1, RIGHT},
          {7, 1, LEFT},
          {6, 1, LEFT},
          {28, 1, RIGHT},
          {7, 1, LEFT},
          {6, 1, LEFT},
          {28, 1, RIGHT},
          {8, 1, RIGHT},
          {6, 0, LEFT}}},
        {"transmission", plain<CTransmissionTable>(), 12, 2, "Transmission", {{31, 1, RIGHT}, {15, 0, LEFT}}},
        {"accessories",
         withUnits<CAccessoriesTable>(),
         12,
         2,
         "Accessories",
         {{28, 1, RIGHT}, {8, 1, LEFT}, {5, 0, LEFT}}},
        {"axles", plain<CAxlesTable>(), 12, 2, "Rear Axle", {{22, 1, RIGHT}, {15, 0, LEFT}}},
        {"road surface",
         plain<CRoadSurfaceTable>(),
         4,
         2,
         "Road Surface",
         {{31, 1, RIGHT}, {8, 6, LEFT}, {31, 1, RIGHT}, {8, 4, LEFT}}},
        {"terrain", plain<CTerrainTable>(), 4, 2, "Terrain", {{31, 1, RIGHT}, {8, 0, LEFT}}},
        {"performance reports",
         plain<CPerformanceReportTable>(),
         4,
         2,
         "Performance Reports",
         {{31, 1, RIGHT}, {8, 6, LEFT}, {31, 1, RIGHT}, {8, 6, LEFT}, {31, 1, RIGHT}, {8, 0, LEFT}}},
        {"simulation reports",
         plain<CSimulationReportTable>(),
         3,
         2,
         "Simulation Reports",
         {{31, 1, RIGHT}, {8, 6, LEFT}, {31, 1, RIGHT}, {8, 6, LEFT}, {31, 1, RIGHT}, {8, 0, LEFT}}},
        {"notes", plain<CNotesTable>(), 37, 2, "Typical Routes and Additional Information", {{60, 0, LEFT}}},
    };
    return shapes;
}

} // namespace

TEST(WorksheetTables, ShapesTextsAndCentredTitles)
{
    const auto& shapes = worksheetShapes();
    // Both sizes must agree before the loop, since one index is used for the expected shapes and
    // for the built blocks.
    ASSERT_EQ(shapes.size(), std::size_t{WORKSHEET_TABLE_COUNT});
    const auto built = MakeWorksheetTables(CUnitSettings());
    ASSERT_EQ(built.size(), shapes.size());

    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const WS_SHAPE& shape = shapes[i];
        SCOPED_TRACE(shape.name);
        const auto table = shape.make();
        const int columns = static_cast<int>(shape.columns.size());
        // The row and column counts stop the test when wrong, because the loops below use them to
        // index cells, widths and alignments.
        ASSERT_EQ(table->GetRowCount(), shape.rows);
        ASSERT_EQ(table->m_nColumns, columns);
        EXPECT_EQ(table->m_nHeadingLines, shape.headingLines);
        // The worksheet is built in this order, each block of its own class.
        const auto& builtBlock = *built[i];
        const auto& madeBlock = *table;
        // For classes with virtual functions, typeid on a reference gives the class of the object
        // behind it, so two blocks that have changed places are caught even if their shapes are
        // alike.
        EXPECT_EQ(typeid(builtBlock), typeid(madeBlock));

        // The row-heading column takes no room.
        EXPECT_EQ(table->m_Widths[static_cast<std::size_t>(columns)], 0);
        int total = 0;
        for (int c = 0; c < columns; ++c) {
            SCOPED_TRACE("column " + std::to_string(c));
            const auto at = static_cast<std::size_t>(c);
            EXPECT_EQ(table->m_Widths[at], shape.columns[at].width);
            EXPECT_EQ(table->m_Spacings[at], shape.columns[at].spacing);
            EXPECT_EQ(table->m_Aligns[at], shape.columns[at].align);
            EXPECT_EQ(table->m_Formats[at], 6);
            total += shape.columns[at].width + shape.columns[at].spacing;
            const std::string expected = shape.headingLines == 0 ? ""
                                         : c == columns - 1      ? shape.title
                                                                 : "???";
            EXPECT_EQ(table->GetHeadingText(c, 0), expected);
            EXPECT_EQ(table->GetHeadingText(c, 1), "");
        }
        // Widths and gaps together must make up the whole: the customer block gives 17 + 25 + 9 +
        // 25 = 76.
        EXPECT_EQ(table->GetTotalWidth(), total);

        // A text in every cell: no number is ever printed on the blank form.
        for (int row = 0; row < shape.rows; ++row) {
            // The cast gives null for a cell of another type and for a missing cell alike, so
            // either one fails the check.
            for (int c = 0; c < columns; ++c)
                EXPECT_TRUE(dynamic_cast<const CStringValue*>(table->GetCell(row, c)))
                    << "row " << row << " column " << c;
        }

        // Drawn, the title stands centred over the whole block.
        const CanvasRect rect{20, -100, 520, -100 - 14 * (shape.rows + 3)};
        CRecordingCanvas canvas;
        TABLE_PAGING paging;
        // Both page sizes equal the number of rows, so the whole block lands on page 1 and one
        // call draws all of it.
        paging.nFirstPageLines = shape.rows;
        paging.nPageLines = shape.rows;
        // The line height of 14 is the one the rectangle was measured with. It leaves room for the
        // rows and three more lines: 9 rows take 14 x 12 = 168, from -100 down to -268.
        table->DrawPage(&canvas, 1, paging, rect, 14, FontRole::Body, FontRole::TextBold);
        EXPECT_FALSE(canvas.FindText("???"));
        // Only the customer block comes here. It has no title to look for, so the checks on
        // centring are skipped after making sure nothing was filled.
        if (shape.headingLines == 0) {
            EXPECT_TRUE(canvas.Fills().empty());
            continue;
        }
        std::vector<int> left;
        std::vector<int> right;
        // The edges come from the table itself for the same rectangle it was drawn in, so the
        // expected place follows any scaling of the columns.
        table->GetColumnEdges(rect.left, rect.top, rect.right, rect.bottom, left, right);
        const CRecordingCanvas::Text* title = canvas.FindText(shape.title);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->font, FontRole::TextBold);
        // Measured in the font the title is drawn with; another font would give another width and
        // so another centre.
        const int width = FixedTextExtent(shape.title, FontRole::TextBold).cx;
        // Half of the room left over goes before the title, in whole units. A block 480 wide with
        // a title of 100 would start it 190 from the left edge.
        EXPECT_EQ(title->at.x,
                  left[0] + (right[static_cast<std::size_t>(columns - 1)] - left[0] - width) / 2);
    }
}

TEST(WorksheetTables, LayoutCheckBoxesPlacesLabelsWithColonsAndBoxes)
{
    CDataTable table(3, 4);
    // Smooth Concrete, a gap, Worn Concrete, Cold Blacktop in pairs of two rows.
    const unsigned ids[] = {57374, 0, 57375, 57376};
    // Four entries in columns of two rows: entry i goes to row i % 2 of label and box pair i / 2.
    // The last one, index 3, lands in row 1 of the second pair, so its label is in column 2 and
    // its box in column 3.
    LayoutCheckBoxes(table, ids, 4, 2);
    EXPECT_EQ(cellOf(table, 0, 0), "Smooth Concrete (1.0):");
    EXPECT_EQ(cellOf(table, 0, 1), "BOX");
    // An id of 0 keeps its place but prints a single space for both label and box, so the entries
    // after it do not move up.
    EXPECT_EQ(cellOf(table, 1, 0), " ");
    EXPECT_EQ(cellOf(table, 1, 1), " ");
    EXPECT_EQ(cellOf(table, 0, 2), "Worn Concrete (1.2):");
    EXPECT_EQ(cellOf(table, 1, 2), "Cold Blacktop (1.2):");
    EXPECT_EQ(cellOf(table, 1, 3), "BOX");

    // In every block laid out this way a label ends in ":" beside its box.
    const std::vector<std::unique_ptr<CDataTable>> blocks = [] {
        // Filled one by one because an initializer list can only be copied from, and unique_ptr
        // cannot be copied.
        std::vector<std::unique_ptr<CDataTable>> made;
        made.push_back(std::make_unique<CVehicleTypeTable>());
        made.push_back(std::make_unique<CRoadSurfaceTable>());
        made.push_back(std::make_unique<CTerrainTable>());
        made.push_back(std::make_unique<CPerformanceReportTable>());
        made.push_back(std::make_unique<CSimulationReportTable>());
        return made;
    }();
    for (const auto& block : blocks) {
        for (int row = 0; row < block->GetRowCount(); ++row) {
            // Steps over label and box pairs; the bound on c + 1 keeps the box column inside the
            // table.
            for (int c = 0; c + 1 < block->m_nColumns; c += 2) {
                const std::string label = cellOf(*block, row, c);
                const std::string box = cellOf(*block, row, c + 1);
                // A blank label marks a gap, and a gap must not offer a box to tick.
                if (label == " ") {
                    EXPECT_EQ(box, " ");
                    continue;
                }
                EXPECT_EQ(label.back(), ':') << label;
                EXPECT_EQ(box, "BOX") << label;
            }
        }
    }
}

TEST(WorksheetTables, CellsTheFormIsReadBy)
{
    const CVehicleTypeTable types;
    EXPECT_EQ(cellOf(types, 0, 0), "Beverage Delivery:");
    EXPECT_EQ(cellOf(types, 0, 1), "BOX");
    // The last row of the second pair. Entries run down 11 rows before the next pair begins, so
    // this is index 11 + 10 = 21, and "Walk-in Van" at row 1 of the third pair is index 22 + 1 =
    // 23.
    EXPECT_EQ(cellOf(types, 10, 2), "Transit Mixer:");
    EXPECT_EQ(cellOf(types, 1, 4), "Walk-in Van:");
    // The third pair: a blank row between the trucks and the buses, two at the end.
    for (const int row : {2, 9, 10}) {
        EXPECT_EQ(cellOf(types, row, 4), " ") << row;
        EXPECT_EQ(cellOf(types, row, 5), " ") << row;
    }
    // The first and last buses, directly after the gap in row 2 and directly before the two blank
    // rows at the end.
    EXPECT_EQ(cellOf(types, 3, 4), "Airport Shuttle Bus:");
    EXPECT_EQ(cellOf(types, 8, 4), "Transit Coach:");

    const CCustomerTable customer;
    EXPECT_EQ(cellOf(customer, 0, 0), "Customer Name:");
    // Answers to be written in print "---", unlike the "BOX" of the check-box blocks.
    EXPECT_EQ(cellOf(customer, 0, 1), "---");
    EXPECT_EQ(cellOf(customer, 0, 2), "Title:");
    EXPECT_EQ(cellOf(customer, 0, 3), "---");
    EXPECT_EQ(cellOf(customer, 3, 2), "Fax:");

    // Labels placed by hand keep their text as it is, colon or not.
    const CAxlesTable axles;
    EXPECT_EQ(cellOf(axles, 8, 0), "Single Speed");
    EXPECT_EQ(cellOf(axles, 11, 1), "---");
    const CUnitSettings us;
    const CEngineTable engine(&us);
    EXPECT_EQ(cellOf(engine, 4, 3), "KORA II-III Upgrade");
    EXPECT_EQ(cellOf(engine, 2, 6), "Peak Torque:");

    // Empty labels print as nothing; their rules and units still print.
    const CPreferencesTable preferences(&us);
    // An empty label is an empty text, not the single space that marks a gap in the check-box
    // layout; the two must not be mixed up when cells are compared.
    EXPECT_EQ(cellOf(preferences, 1, 3), "");
    EXPECT_EQ(cellOf(preferences, 1, 4), "---");
    EXPECT_EQ(cellOf(preferences, 1, 5), "mile/h");
    EXPECT_EQ(cellOf(engine, 0, 6), "");
    EXPECT_EQ(cellOf(engine, 0, 7), "---");
    // Here the unit is the empty one: row 0 above carries the power unit and row 2 below the
    // torque unit, but this row has none.
    EXPECT_EQ(cellOf(engine, 1, 8), "");
    const CTransmissionTable transmission;
    EXPECT_EQ(cellOf(transmission, 1, 0), "");
    EXPECT_EQ(cellOf(transmission, 1, 1), "---");

    const CPerformanceReportTable performance;
    // The last entry of the third pair; the row beneath it is padding and must be blank.
    EXPECT_EQ(cellOf(performance, 2, 4), "All Reports:");
    EXPECT_EQ(cellOf(performance, 3, 4), " ");
}

TEST(WorksheetTables, UnitLabelsFollowTheUnitsGiven)
{
    // One set of unit settings with the label expected for each kind of quantity, so the same
    // cells can be read under both systems.
    struct UNIT_CASE {
        const char* name;
        CUnitSettings units;
        const char* length;
        const char* width;
        const char* weight;
        const char* power;
        const char* torque;
        const char* speed;
    };
    // In metric both length and width are in m, though the US labels for them differ.
    const UNIT_CASE cases[] = {
        {"US", CUnitSettings(), "ft", "in", "lb", "hp", "lb-ft", "mile/h"},
        {"metric", metricUnits(), "m", "m", "kg", "kW", "Nm", "km/h"},
    };
    for (const UNIT_CASE& unitCase : cases) {
        SCOPED_TRACE(unitCase.name);
        const CVehicleConfigTable config(&unitCase.units);
        // Length and width share row 0, in the unit columns of the left and right halves; the
        // weight is checked one row below in the right half.
        EXPECT_EQ(cellOf(config, 0, 2), unitCase.length);
        EXPECT_EQ(cellOf(config, 0, 5), unitCase.width);
        EXPECT_EQ(cellOf(config, 1, 5), unitCase.weight);
        const CEngineTable engine(&unitCase.units);
        EXPECT_EQ(cellOf(engine, 0, 8), unitCase.power);
        EXPECT_EQ(cellOf(engine, 2, 8), unitCase.torque);
        const CAccessoriesTable accessories(&unitCase.units);
        EXPECT_EQ(cellOf(accessories, 3, 2), unitCase.power);
        const CPreferencesTable preferences(&unitCase.units);
        // The speed unit stands twice in the same row, once for each of two neighbouring groups,
        // and both must follow the settings.
        EXPECT_EQ(cellOf(preferences, 1, 2), unitCase.speed);
        EXPECT_EQ(cellOf(preferences, 1, 5), unitCase.speed);

        // The whole worksheet passes its units to the four blocks that carry them.
        const auto tables = MakeWorksheetTables(unitCase.units);
        // One cell from each block is enough here, since the blocks' own labels were checked
        // above; this only shows that the settings reached them. The WS_ constants must keep
        // matching the order in which the worksheet is built.
        EXPECT_EQ(cellOf(*tables[WS_VEHICLE_CONFIG], 1, 5), unitCase.weight);
        EXPECT_EQ(cellOf(*tables[WS_ENGINE], 2, 8), unitCase.torque);
        EXPECT_EQ(cellOf(*tables[WS_ACCESSORIES], 3, 2), unitCase.power);
        EXPECT_EQ(cellOf(*tables[WS_PREFERENCES], 1, 2), unitCase.speed);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
