// The drag-coefficient estimate from the aerodynamic options.
#include "model/aerodynamics.h"

#include <gtest/gtest.h>

namespace {

TEST(Aerodynamics, Estimates)
{
    CAerodynamics defaults;
    EXPECT_EQ(defaults.CalcDragCoefficient(), 0);
    EXPECT_DOUBLE_EQ(defaults.m_DragCoefficient, 0.72) << "column 0 of row 0, no trailer";
    EXPECT_EQ(defaults.m_Changed, 0);

    CAerodynamics full;
    full.m_TrailerCount = 1;
    full.m_Gap = 42.0;
    full.m_Roof = 1;
    full.m_CabExtenders = 1;
    full.m_SideSkirts = 1;
    full.m_DragTable[1][2] = 0.60;
    full.m_TopCode = 2;
    full.m_SidesCode = 1;
    full.CalcDragCoefficient();
    EXPECT_NEAR(full.m_DragCoefficient, 0.60 * 1.14 + 12.0 / 600.0, 1e-15);
    EXPECT_NEAR(full.m_DragCoefficient, 0.704, 1e-12);

    CAerodynamics neither;
    neither.m_UseOptions = 0;
    neither.CalcDragCoefficient();
    EXPECT_EQ(neither.m_DragCoefficient, 1.0);
}

TEST(Aerodynamics, OptionColumns)
{
    struct Case {
        int roof;
        int extenders;
        int skirts;
        int column;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {2, 0, 0, 1}, {1, 1, 1, 2}, {0, 1, 0, 3}, {0, 0, 1, 4},  {0, 1, 1, 5},
        {2, 1, 0, 6}, {2, 0, 1, 7}, {2, 1, 1, 8}, {1, 0, 0, 9}, {1, 1, 0, 10}, {1, 0, 1, 11},
        {3, 1, 0, 3}, // a roof code 3 adds nothing
    };
    for (const Case& c : cases) {
        CAerodynamics aero;
        aero.m_Roof = c.roof;
        aero.m_CabExtenders = static_cast<std::uint8_t>(c.extenders);
        aero.m_SideSkirts = static_cast<std::uint8_t>(c.skirts);
        EXPECT_EQ(aero.GetOptionColumn(), c.column) << c.roof << c.extenders << c.skirts;
        aero.m_DragTable[0][static_cast<std::size_t>(c.column)] = 0.5 + c.column / 100.0;
        EXPECT_EQ(aero.GetTractorDrag(), 0.5 + c.column / 100.0);
    }
}

TEST(Aerodynamics, TrailerFactorGapAndFixedMode)
{
    CAerodynamics aero;
    EXPECT_EQ(aero.GetTrailerFactor(), 1.0);
    aero.m_TopCode = 1;
    aero.m_SidesCode = 2;
    aero.m_LoadCode = 1;
    EXPECT_NEAR(aero.GetTrailerFactor(), 1.18, 1e-15);
    aero.m_TopCode = 5;
    aero.m_SidesCode = -1;
    aero.m_LoadCode = 2;
    EXPECT_EQ(aero.GetTrailerFactor(), 1.0) << "other codes add nothing";

    aero.m_Gap = 24.0;
    EXPECT_EQ(aero.GetGapTerm(), 0.0) << "no trailer";
    aero.m_TrailerCount = 1;
    EXPECT_NEAR(aero.GetGapTerm(), -0.01, 1e-15);

    CAerodynamics carHauler;
    carHauler.m_UseOptions = 0;
    carHauler.m_FixedMode = 1;
    carHauler.m_TrailerCount = 1;
    carHauler.m_DragTable[0][0] = 0.70;
    carHauler.m_DragTable[1][0] = 0.85;
    carHauler.m_LoadCode = 1;
    carHauler.CalcDragCoefficient();
    EXPECT_EQ(carHauler.m_DragCoefficient, 0.70);
    carHauler.m_LoadCode = 0;
    carHauler.CalcDragCoefficient();
    EXPECT_EQ(carHauler.m_DragCoefficient, 0.85);

    CAerodynamics many;
    many.m_TrailerCount = 7;
    many.m_DragTable[3][0] = 1.1;
    EXPECT_EQ(many.GetTractorDrag(), 1.1) << "more trailers than rows: the last row";
}

// The text the dialogs show: half up at two decimals, and a changed setting
// recalculated before it is shown.
TEST(AerodynamicsFormat, RoundsHalfUpAfterRecalculating)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.125, "0.13"}, {0.124999, "0.12"}, {0.7, "0.70"}, {2.0, "2.00"}, {0.0, "0.00"}};
    for (const auto& c : cases) {
        CAerodynamics aero;
        aero.m_Changed = 0;
        aero.m_DragCoefficient = c.value;
        EXPECT_EQ(aero.FormatDragCoefficient(), c.text) << c.value;
    }

    CAerodynamics changed;
    changed.m_DragTable[1][0] = 0.9;
    changed.m_TrailerCount = 1;
    changed.m_DragCoefficient = 0.1;
    EXPECT_EQ(changed.FormatDragCoefficient(), "0.90");
    EXPECT_EQ(changed.m_Changed, 0);
}

} // namespace
