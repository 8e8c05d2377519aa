// The drag-coefficient estimate from the aerodynamic options.
#include "model/aerodynamics.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// Checks how CAerodynamics turns option codes into a drag coefficient. The trailer count picks a
// row of the drag table and the roof, extender and skirt settings pick a column; that value is
// multiplied by a trailer factor and a gap term is added. Setters mark the object as changed, and
// CalcDragCoefficient or the formatting call clears the mark by recalculating.
TEST(Aerodynamics, Estimates)
{
    CAerodynamics defaults;
    defaults.CalcDragCoefficient();
    EXPECT_DOUBLE_EQ(defaults.GetDragCoefficient(), 0.72) << "column 0 of row 0, no trailer";
    EXPECT_FALSE(defaults.HasChanged());

    CAerodynamics full;
    full.SetTrailerCount(1);
    full.SetGap(42.0);
    full.SetRoof(1);
    full.SetCabExtenders(1);
    full.SetSideSkirts(1);
    full.SetDragTableValue(1, 2, 0.60);
    full.SetTopCode(2);
    full.SetSidesCode(1);
    full.CalcDragCoefficient();
    // The value of row 1, column 2 times the trailer factor, plus the gap beyond 30: 0.684 + (42 -
    // 30) / 600 = 0.704.
    EXPECT_NEAR(full.GetDragCoefficient(), 0.60 * 1.14 + 12.0 / 600.0, 1e-15);
    EXPECT_NEAR(full.GetDragCoefficient(), 0.704, 1e-12);

    CAerodynamics neither;
    // With the options off and no fixed mode, the table is left out and the coefficient is plainly
    // 1.0.
    neither.SetUseOptions(0);
    neither.CalcDragCoefficient();
    EXPECT_EQ(neither.GetDragCoefficient(), 1.0);
}

TEST(Aerodynamics, OptionColumns)
{
    struct Case {
        int roof;
        int extenders;
        int skirts;
        int column;
    };
    // The columns follow no bit pattern, so the combinations are listed one by one. Roof code 3
    // with extenders lands on column 3, the same as no roof option.
    const Case cases[] =
        {
            {0, 0, 0, 0},  {2, 0, 0, 1},  {1, 1, 1, 2}, {0, 1, 0, 3}, {0, 0, 1, 4},
            {0, 1, 1, 5},  {2, 1, 0, 6},  {2, 0, 1, 7}, {2, 1, 1, 8}, {1, 0, 0, 9},
            {1, 1, 0, 10}, {1, 0, 1, 11}, {3, 1, 0, 3}, // a roof code 3 adds nothing
        };
    for (const Case& c : cases) {
        CAerodynamics aero;
        aero.SetRoof(c.roof);
        aero.SetCabExtenders(static_cast<std::uint8_t>(c.extenders));
        aero.SetSideSkirts(static_cast<std::uint8_t>(c.skirts));
        EXPECT_EQ(aero.GetOptionColumn(), c.column) << c.roof << c.extenders << c.skirts;
        // Each column gets its own value, such as 0.53 for column 3, so a lookup in the wrong
        // column cannot pass. The row is 0 because no trailer is set.
        aero.SetDragTableValue(0, c.column, 0.5 + c.column / 100.0);
        EXPECT_EQ(aero.GetTractorDrag(), 0.5 + c.column / 100.0);
    }
}

TEST(Aerodynamics, TrailerFactorGapAndFixedMode)
{
    CAerodynamics aero;
    EXPECT_EQ(aero.GetTrailerFactor(), 1.0);
    aero.SetTopCode(1);
    aero.SetSidesCode(2);
    aero.SetLoadCode(1);
    EXPECT_NEAR(aero.GetTrailerFactor(), 1.18, 1e-15);
    aero.SetTopCode(5);
    aero.SetSidesCode(-1);
    aero.SetLoadCode(2);
    EXPECT_EQ(aero.GetTrailerFactor(), 1.0) << "other codes add nothing";

    aero.SetGap(24.0);
    EXPECT_EQ(aero.GetGapTerm(), 0.0) << "no trailer";
    aero.SetTrailerCount(1);
    // A gap under 30 lowers the drag: (24 - 30) / 600 = -0.01.
    EXPECT_NEAR(aero.GetGapTerm(), -0.01, 1e-15);

    CAerodynamics carHauler;
    carHauler.SetUseOptions(0);
    // In fixed mode the load code chooses the row even though one trailer is set: code 1 reads row
    // 0 and code 0 reads row 1. The table value comes through without a trailer factor.
    carHauler.SetFixedMode(1);
    carHauler.SetTrailerCount(1);
    carHauler.SetDragTableValue(0, 0, 0.70);
    carHauler.SetDragTableValue(1, 0, 0.85);
    carHauler.SetLoadCode(1);
    carHauler.CalcDragCoefficient();
    EXPECT_EQ(carHauler.GetDragCoefficient(), 0.70);
    carHauler.SetLoadCode(0);
    carHauler.CalcDragCoefficient();
    EXPECT_EQ(carHauler.GetDragCoefficient(), 0.85);

    CAerodynamics many;
    many.SetTrailerCount(7);
    many.SetDragTableValue(3, 0, 1.1);
    EXPECT_EQ(many.GetTractorDrag(), 1.1) << "more trailers than rows: the last row";
}

// The text the dialogs show: half up at two decimals, and a changed setting
// recalculated before it is shown.
TEST(AerodynamicsFormat, RoundsHalfUpAfterRecalculating)
{
    // 0.125 is exact in binary and so a true tie, which rounding to even would turn into 0.12.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.125, "0.13"}, {0.124999, "0.12"}, {0.7, "0.70"}, {2.0, "2.00"}, {0.0, "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(CAerodynamics::FormatCoefficient(c.value), c.text) << c.value;

    CAerodynamics changed;
    changed.CalcDragCoefficient();
    ASSERT_EQ(changed.FormatDragCoefficient(), "0.72");
    // Once the trailer count is 1 the new value in row 1 applies. The stored coefficient is stale
    // until the text is asked for, which recalculates it from 0.72 to 0.90.
    changed.SetDragTableValue(1, 0, 0.9);
    changed.SetTrailerCount(1);
    EXPECT_TRUE(changed.HasChanged());
    EXPECT_EQ(changed.FormatDragCoefficient(), "0.90");
    EXPECT_FALSE(changed.HasChanged());
}

} // namespace TORVANE_UNITY_ID
} // namespace
