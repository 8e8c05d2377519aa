// The ratio calculator's relation solved for each of its five quantities,
// what it shows when a given value is missing or the answer cannot be held,
// and where it starts from a configuration.
#include "performance/results/results_test_support.h"

#include "performance/ratio_solver.h"

namespace {
namespace TORVANE_UNITY_ID {

using RatioSolver = ResultTest;

// Each case starts from the defaults of its preset, picks the unknown, then types its texts in the
// given order.
TEST_F(RatioSolver, SolvesEachQuantityFromTheOtherFour)
{
    struct Case {
        const char* what;
        int preset;
        int solveFor;
        std::vector<std::pair<int, const char*>> typed;
        const char* result;
    };
    // The relation is engine speed = vehicle speed x transmission ratio x axle ratio x tire
    // revolutions / 60. The English defaults give 1800 x 60 / (60 x 1 x 500) = 3.60, and the
    // metric ones 1800 x 60 / (96.56 x 311) = 3.596, shown alike. The last two rows show ***
    // because the speed would not fit an int.
    const Case cases[] = {
        {"defaults, English", 0, RATIO_AXLE_RATIO, {}, "3.60"},
        {"defaults, metric 96.56 km/h and 311 revs/km", 1, RATIO_AXLE_RATIO, {}, "3.60"},
        {"engine speed", 0, RATIO_ENGINE_SPEED, {{RATIO_AXLE_RATIO, "3.6"}}, "1800"},
        {"tire size", 0, RATIO_TIRE_SIZE, {{RATIO_AXLE_RATIO, "3.6"}}, "500"},
        {"transmission ratio", 0, RATIO_TRANS_RATIO, {{RATIO_AXLE_RATIO, "3.6"}}, "1.00"},
        {"vehicle speed", 0, RATIO_VEHICLE_SPEED, {{RATIO_AXLE_RATIO, "3.6"}}, "60.0"},
        // 60 x 1 x 0.5 x 3599 / 60 = 1799.5 r/min, rounded half up.
        {"1799.5 r/min",
         0,
         RATIO_ENGINE_SPEED,
         {{RATIO_AXLE_RATIO, "0.5"}, {RATIO_TIRE_SIZE, "3599"}},
         "1800"},
        {"a cleared box", 0, RATIO_AXLE_RATIO, {{RATIO_TIRE_SIZE, ""}}, "***"},
        {"a box of letters", 0, RATIO_AXLE_RATIO, {{RATIO_TRANS_RATIO, "abc"}}, "***"},
        {"a negative value", 0, RATIO_AXLE_RATIO, {{RATIO_VEHICLE_SPEED, "-60"}}, "***"},
        {"typed again", 0, RATIO_AXLE_RATIO, {{RATIO_TIRE_SIZE, ""}, {RATIO_TIRE_SIZE, "500"}}, "3.60"},
        {"text after the number", 0, RATIO_AXLE_RATIO, {{RATIO_TRANS_RATIO, "0.5abc"}}, "7.20"},
        {"3.5abc reads 3.5", 0, RATIO_ENGINE_SPEED, {{RATIO_AXLE_RATIO, "3.5abc"}}, "1750"},
        {"the solved box is not read", 0, RATIO_AXLE_RATIO, {{RATIO_AXLE_RATIO, "9"}}, "3.60"},
        {"a huge speed", 0, RATIO_ENGINE_SPEED, {{RATIO_VEHICLE_SPEED, "1e300"}}, "***"},
        {"an engine speed beyond an int",
         0,
         RATIO_ENGINE_SPEED,
         {{RATIO_VEHICLE_SPEED, "99999999999"}},
         "***"},
    };
    for (const Case& c : cases) {
        ScopedUnits scoped(c.preset);
        CRatioSolver solver(scoped.Units());
        // Selected before the texts are set, so that a text for the unknown itself counts as the
        // solved box and is ignored.
        solver.SelectSolveFor(c.solveFor);
        for (const auto& [quantity, text] : c.typed)
            solver.SetText(quantity, text);
        EXPECT_EQ(solver.GetResultText(), c.result) << c.what;
    }
}

TEST_F(RatioSolver, AMissingValueKeepsTheSolvedQuantity)
{
    CRatioSolver solver(units.Units());
    solver.SelectSolveFor(RATIO_ENGINE_SPEED);
    solver.SetText(RATIO_AXLE_RATIO, "4");
    // 60 x 1 x 4 x 500 / 60 = 2000.
    EXPECT_EQ(solver.m_EngineSpeed, 2000);
    solver.SetText(RATIO_TIRE_SIZE, "");
    EXPECT_EQ(solver.GetResultText(), "***");
    // Only the shown text turns into ***. The member keeps the last solved value while the cleared
    // input becomes 0, so m_EngineSpeed alone does not tell whether the answer is current.
    EXPECT_EQ(solver.m_EngineSpeed, 2000);
    EXPECT_EQ(solver.m_TireRevs, 0);
}

TEST_F(RatioSolver, StartsFromTheConfiguration)
{
    auto config = Manual();
    config->GetTires().SetSize(516, 1.0, 0.0);
    config->GetEngine().SetSpeedLimit(65.0, 1.0);
    config->GetAxles().SetRatio(0, 3.73);
    Rebuild(*config);
    // StartFrom() is tried first on a complete configuration; the end of the test takes two
    // components away.
    ASSERT_TRUE(config->IsComplete());
    {
        CRatioSolver solver(units.Units());
        solver.StartFrom(*config, units.Units());
        EXPECT_EQ(solver.m_TransRatio, 1.0) << "the 10-speed's top gear is direct";
        // Taken from the configuration, not solved: the relation would give 65 x 1 x 3.73 x 516 /
        // 60 = 2085.
        EXPECT_EQ(solver.m_EngineSpeed, 1900);
        EXPECT_EQ(solver.m_VehicleSpeed, 65.0);
        EXPECT_EQ(solver.m_AxleRatio, 3.73);
        EXPECT_EQ(solver.m_TireRevs, 516);
    }
    {
        // The block ends the metric user's scope before the English solvers below are made.
        ScopedUnits metric(1);
        CRatioSolver solver(metric.Units());
        solver.StartFrom(*config, metric.Units());
        EXPECT_DOUBLE_EQ(solver.m_VehicleSpeed, 65.0 * 1.609344);
        // The revolutions are held as a whole number, so the converted value is rounded, while the
        // speed above keeps its fraction.
        EXPECT_EQ(solver.m_TireRevs, 321) << "516 / 1.609344 = 320.6";
    }

    // The top step on the box's high ratio: its gear times the last auxiliary ratio.
    AddAuxiliaryBox(*config, 1.0, 0.85);
    CRatioSolver boxed(units.Units());
    boxed.StartFrom(*config, units.Units());
    // Direct top gear 1.0 x 0.85, the last of the box's two ratios.
    EXPECT_DOUBLE_EQ(boxed.m_TransRatio, 0.85);

    // Without a complete configuration only what is set counts.
    config->SetStatus(COMPONENT_TRANSMISSION, STATUS_NOT_SET);
    config->SetStatus(COMPONENT_TIRES, STATUS_NOT_SET);
    CRatioSolver partial(units.Units());
    partial.StartFrom(*config, units.Units());
    // This is the default, not the truck's top step: with the transmission not set, the 0.85 found
    // above no longer counts.
    EXPECT_EQ(partial.m_TransRatio, 1.0);
    EXPECT_EQ(partial.m_TireRevs, 500) << "the default";
    // The axle ratio and the engine speed are still read, as each component is judged by its own
    // status.
    EXPECT_EQ(partial.m_AxleRatio, 3.73);
    EXPECT_EQ(partial.m_EngineSpeed, 1900);
}

} // namespace TORVANE_UNITY_ID
} // namespace
