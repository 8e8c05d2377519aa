// The gear column of the results that name gears in a column of their own,
// headed by the auxiliary box, else by a two-speed axle, else plainly.
#include "performance/results/results_test_support.h"

#include "performance/fuel_econ_table.h"
#include "performance/grade_table.h"
#include "performance/op_range_table.h"
#include "performance/result_tables.h"
#include "performance/shift_table.h"
#include "performance/start_table.h"

namespace {
namespace TORVANE_UNITY_ID {

// Checks that the gear column's heading and the second ratio column follow the truck's gearing.
// Each test starts from a fresh manual, adds an auxiliary box or a two-speed axle where the case
// asks for one, and only then builds and prepares the result table, since the table takes its
// layout from the config. The heading test runs once per row of kHeadingCases; the ratio test
// loops over the three gearings for the shift schedule and the operating range.
enum Gearing { PLAIN, AUXILIARY, TWO_SPEED_AXLE };

struct HeadingCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    int type;
    Gearing gearing;
    int width;
    std::vector<std::string> lines; // heading lines 0 to 3
    int align;
};

class GearHeadings : public ResultTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(GearHeadings, ByCase)
{
    const HeadingCase& c = GetParam();
    const auto config = Manual();
    if (c.gearing == AUXILIARY)
        AddAuxiliaryBox(*config);
    if (c.gearing == TWO_SPEED_AXLE)
        AddTwoSpeedAxle(*config);
    const auto table = MakeResultTable(c.type, *config);
    PrepareResultTable(*table, *config);
    // The startability table heads its first data column, the others their row headings.
    const int column = c.type == RESULT_STARTABILITY ? 0 : table->m_nColumns;
    EXPECT_EQ(Headings(*table, column), c.lines);
    // Widths and alignments have one entry more than there are data columns: the row headings'
    // own, at index m_nColumns.
    EXPECT_EQ(table->m_Widths[static_cast<std::size_t>(column)], c.width);
    EXPECT_EQ(table->m_Aligns[static_cast<std::size_t>(column)], c.align);
    EXPECT_TRUE(sink.Messages().empty());
}

// With an auxiliary box or a two-speed axle the column is as wide as its longest line: 10 for
// "Trans, Aux", 11 for "Trans, Diff". A plain column takes the 4 of "Gear", except in the
// startability, which keeps 24 and also sets its heading one line higher. Only the fuel economy
// aligns to the right.
const HeadingCase kHeadingCases[] = {
    {"economy_plain", RESULT_FUEL_ECONOMY, PLAIN, 4, {"", "", "Gear", ""}, CELL_ALIGN_RIGHT},
    {"economy_aux", RESULT_FUEL_ECONOMY, AUXILIARY, 10, {"", "Gear", "Trans, Aux", ""}, CELL_ALIGN_RIGHT},
    {"economy_diff",
     RESULT_FUEL_ECONOMY,
     TWO_SPEED_AXLE,
     11,
     {"", "Gear", "Trans, Diff", ""},
     CELL_ALIGN_RIGHT},
    {"grade_plain", RESULT_GRADEABILITY, PLAIN, 4, {"", "", "Gear", ""}, CELL_ALIGN_CENTER},
    {"grade_aux", RESULT_GRADEABILITY, AUXILIARY, 10, {"", "Gear", "Trans, Aux", ""}, CELL_ALIGN_CENTER},
    {"grade_diff",
     RESULT_GRADEABILITY,
     TWO_SPEED_AXLE,
     11,
     {"", "Gear", "Trans, Diff", ""},
     CELL_ALIGN_CENTER},
    {"shift_plain", RESULT_SHIFT_SCHEDULE, PLAIN, 4, {"", "", "Gear", ""}, CELL_ALIGN_CENTER},
    {"shift_aux", RESULT_SHIFT_SCHEDULE, AUXILIARY, 10, {"", "Gear", "Trans, Aux", ""}, CELL_ALIGN_CENTER},
    {"range_diff",
     RESULT_OPERATING_RANGE,
     TWO_SPEED_AXLE,
     11,
     {"", "Gear", "Trans, Diff", ""},
     CELL_ALIGN_CENTER},
    {"start_plain", RESULT_STARTABILITY, PLAIN, 24, {"", "Gear", "", ""}, CELL_ALIGN_CENTER},
    {"start_aux", RESULT_STARTABILITY, AUXILIARY, 10, {"Gear", "Trans, Aux", "", ""}, CELL_ALIGN_CENTER},
    {"start_diff",
     RESULT_STARTABILITY,
     TWO_SPEED_AXLE,
     11,
     {"Gear", "Trans, Diff", "", ""},
     CELL_ALIGN_CENTER},
};

INSTANTIATE_TEST_SUITE_P(Results, GearHeadings, ::testing::ValuesIn(kHeadingCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The second ratio column of the shift schedule and operating range follows
// the gearing too: the auxiliary ratio, the rear-axle ratio of the step's
// axle speed, or hidden.
TEST_F(ResultTest, SecondRatioColumnByGearing)
{
    for (Gearing gearing : {PLAIN, AUXILIARY, TWO_SPEED_AXLE}) {
        // Made anew for each gearing, so that the auxiliary box of one round is gone when the next
        // adds its two-speed axle.
        const auto config = Manual();
        if (gearing == AUXILIARY)
            AddAuxiliaryBox(*config, 1.0, 0.85);
        if (gearing == TWO_SPEED_AXLE)
            AddTwoSpeedAxle(*config);
        for (int type : {RESULT_SHIFT_SCHEDULE, RESULT_OPERATING_RANGE}) {
            SCOPED_TRACE(std::to_string(type) + " gearing " + std::to_string(gearing));
            const auto table = MakeResultTable(type, *config);
            PrepareResultTable(*table, *config);
            // The first step stands in row 1 of the shift schedule, but in row 0 of the operating
            // range.
            const int first = type == RESULT_SHIFT_SCHEDULE ? 1 : 0;
            std::vector<std::string> expected;
            switch (gearing) {
            case PLAIN:
                EXPECT_EQ(table->m_Widths[1], 0);
                EXPECT_EQ(table->GetDouble(first, 1), 3.42) << "computed, but hidden";
                // Goes on to the next result type and so skips the checks below the switch, which
                // expect a visible column of width 5. The other cases leave only the switch and do
                // reach them.
                continue;
            case AUXILIARY:
                expected = {"Aux", "Ratio", "", ""};
                EXPECT_EQ(table->GetDouble(first, 1), 1.0);
                // Neighbouring rows show the box's two ratios, 1.0 and 0.85, so a column that
                // repeated one ratio throughout would fail here.
                EXPECT_EQ(table->GetDouble(first + 1, 1), 0.85);
                break;
            case TWO_SPEED_AXLE:
                expected = {"Rear", "Axle", "Ratio", ""};
                // The added axle's ratio for this step, not the 3.42 that the plain truck has in
                // the same cell.
                EXPECT_EQ(table->GetDouble(first, 1), 4.11);
                break;
            }
            EXPECT_EQ(table->m_Widths[1], 5);
            EXPECT_EQ(Headings(*table, 1), expected);
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
