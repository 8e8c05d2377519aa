// The idle-fuel calculator: its results from the defaults of each set of
// units, from inputs that mix units, where it has no answer, and how it
// reads, filters and checks what is typed.
#include "performance/results/results_test_support.h"

#include "performance/idle_fuel_calculation.h"

#include <array>

namespace {
namespace TORVANE_UNITY_ID {

using IdleFuel = ResultTest;

// Checks all results of a case as text. A case names only what departs from the defaults of its
// preset, so a changed default shifts the expected figures of many rows.
TEST_F(IdleFuel, ResultsInEachUserUnits)
{
    struct Case {
        const char* what;
        int preset;
        int economyUnit; // -1: the preset's
        int volumeUnit;  // -1: the preset's
        std::vector<std::pair<int, const char*>> typed;
        std::array<std::string, IDLE_RESULT_COUNT> results;
    };
    // The English defaults traced: 125000 / 45 = 2777.8 h of driving. Idling 50% of the time adds
    // 2777.8 h, idling 35% adds 2777.8 x 35 / 65 = 1495.7 h. The 1282.1 h saved x 0.6 gal = 769.2
    // gal, x 1.125 x 100 vehicles = 86538.46. Economy is 125000 / (19230.8 - 769.2) = 6.77, up
    // 4.2%; the cost of 100 x 800 = 80000 is back after 80000 / 86538.46 x 12 = 11.1.
    const Case cases[] = {
        {"English defaults", 0, -1, -1, {}, {"6.77", "4.2", "80000.00", "86538.46", "11.1"}},
        {"target equal to the current percentage",
         0,
         -1,
         -1,
         {{IDLE_TARGET_PERCENT, "50"}},
         {"6.50", "0.0", "80000.00", "0.00", "0.0"}},
        // 0.6 gal/h in litres of 3.785411784 to the gallon; the program's own
        // 3.78541 makes the default 2.271246 L/h, which saves a little less.
        {"metric, km/L and litres",
         1,
         -1,
         -1,
         {{IDLE_FUEL_PER_HOUR, "2.2712470704"}},
         {"2.88", "4.2", "80000.00", "327583.71", "2.9"}},
        {"metric defaults", 1, -1, -1, {}, {"2.88", "4.2", "80000.00", "327583.56", "2.9"}},
        {"metric with L/100km",
         1,
         3,
         -1,
         {{IDLE_FUEL_PER_HOUR, "2.2712470704"}},
         {"34.74", "4.2", "80000.00", "327583.71", "2.9"}},
        {"miles and litres",
         0,
         0,
         2,
         {{IDLE_FUEL_PER_HOUR, "2.271247"}, {IDLE_FUEL_COST, "0.297193558902917"}},
         {"6.77", "4.2", "80000.00", "86538.46", "11.1"}},
        {"a speed of 0", 0, -1, -1, {{IDLE_SPEED, "0"}}, {"***", "***", "80000.00", "***", "***"}},
        {"an economy of 0", 0, -1, -1, {{IDLE_ECONOMY, "0"}}, {"***", "***", "80000.00", "86538.46", "11.1"}},
        {"a current idle percentage of 100",
         0,
         -1,
         -1,
         {{IDLE_CURRENT_PERCENT, "100"}},
         {"***", "***", "80000.00", "***", "***"}},
        {"a target of 100",
         0,
         -1,
         -1,
         {{IDLE_TARGET_PERCENT, "100"}},
         {"***", "***", "80000.00", "***", "***"}},
        // 165000 gal of idle fuel saved of the 125000 / 6.5 = 19230.8 gal used.
        {"saving more fuel than is used",
         0,
         -1,
         -1,
         {{IDLE_CURRENT_PERCENT, "99"}, {IDLE_TARGET_PERCENT, "0"}},
         {"***", "***", "80000.00", "18562500.00", "0.1"}},
    };
    for (const Case& c : cases) {
        // A new user for each case, so a unit changed for one case cannot reach the next.
        ScopedUnits scoped(c.preset);
        // Both unit overrides come before the calculation is built, since its constructor is where
        // it is given the units.
        if (c.economyUnit >= 0)
            scoped.Units().EconomyUnit = c.economyUnit;
        if (c.volumeUnit >= 0)
            scoped.Units().VolumeUnit = c.volumeUnit;
        CIdleFuelCalculation calculation(scoped.Units());
        for (const auto& [input, text] : c.typed)
            calculation.SetInputText(input, text);
        for (int result = 0; result < IDLE_RESULT_COUNT; ++result)
            EXPECT_EQ(calculation.GetResultText(result), c.results[static_cast<std::size_t>(result)])
                << c.what << ", result " << result;
    }
}

TEST_F(IdleFuel, DefaultsAreHeldExactlyAndShownShort)
{
    ScopedUnits metric(1);
    CIdleFuelCalculation calculation(metric.Units());
    // In the order of the input numbers. The fuel cost default is 1.125 in either set of units,
    // per litre here and per gallon in English, which is why the metric savings above are some
    // 3.785 times as high.
    const char* const shown[] = {"100", "201168", "2.763", "50", "2.271", "72.42", "1.125", "800", "35"};
    for (int input = 0; input < IDLE_INPUT_COUNT; ++input)
        EXPECT_EQ(calculation.GetInputText(input), shown[input]) << input;
    // 45 mile/h x 1.609344 = 72.42048. The box shows 72.42, so the exact value is kept beside the
    // text and not read back from it.
    EXPECT_DOUBLE_EQ(calculation.GetInput(IDLE_SPEED), 72.42048);
    EXPECT_EQ(calculation.GetFuelCostLabel(), "Fuel cost/L:");
    EXPECT_EQ(CIdleFuelCalculation(units.Units()).GetFuelCostLabel(), "Fuel cost/gallon:");
}

TEST_F(IdleFuel, AnEmptyFieldFreezesTheResults)
{
    CIdleFuelCalculation calculation(units.Units());
    calculation.SetInputText(IDLE_VEHICLES, "");
    calculation.SetInputText(IDLE_EQUIPMENT_COST, "1000");
    // Still 100 x 800 from the defaults, though the cost is already 1000: with one input empty no
    // result is worked out again.
    EXPECT_EQ(calculation.GetResultText(IDLE_RESULT_INVESTMENT), "80000.00") << "frozen";
    calculation.SetInputText(IDLE_VEHICLES, "10");
    // The cost typed during the freeze was not lost: 10 x 1000.
    EXPECT_EQ(calculation.GetResultText(IDLE_RESULT_INVESTMENT), "10000.00");
    calculation.SetInputText(IDLE_VEHICLES, "12.5x");
    // Reading a whole number stops at the full stop: 12 x 1000.
    EXPECT_EQ(calculation.GetResultText(IDLE_RESULT_INVESTMENT), "12000.00") << "a whole number read";
}

TEST_F(IdleFuel, TheKeyFilter)
{
    struct Case {
        int input;
        char32_t character;
        bool accepted;
    };
    // Whole-number fields refuse the decimal point. Of the control characters tried only Backspace
    // passes. The minus sign is accepted as a key even where a negative value is out of range;
    // that is left to Validate().
    const Case cases[] = {
        {IDLE_VEHICLES, U'.', false},     {IDLE_MILEAGE, U'.', false},    {IDLE_ECONOMY, U'.', true},
        {IDLE_VEHICLES, U'7', true},      {IDLE_SPEED, U'-', true},       {IDLE_SPEED, U'\b', true},
        {IDLE_SPEED, U' ', true},         {IDLE_SPEED, U'e', false},      {IDLE_FUEL_COST, U'\x16', false},
        {IDLE_FUEL_COST, U'\x03', false}, {IDLE_FUEL_COST, U'\t', false}, {IDLE_FUEL_COST, U'\u00bd', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CIdleFuelCalculation::AcceptsCharacter(c.input, c.character), c.accepted)
            << c.input << " " << static_cast<unsigned>(c.character);
}

TEST_F(IdleFuel, CheckingNamesTheFirstFieldOutOfItsRange)
{
    struct Case {
        int input;
        const char* text;
        const char* message; // empty: accepted
    };
    // SetInputText() does not run the key filter, so texts such as "abc" get as far as Validate().
    // It is stricter than the calculation: "12x" is refused here, though a number with text after
    // it is read for the results. The upper limit itself is allowed, and spaces around a number do
    // no harm.
    const Case cases[] = {
        {IDLE_VEHICLES, "65001", "Please enter an integer between 0 and 65000."},
        {IDLE_VEHICLES, "65000", ""},
        {IDLE_MILEAGE, "12x", "Please enter an integer between 0 and 500000."},
        {IDLE_MILEAGE, "", "Please enter an integer between 0 and 500000."},
        {IDLE_ECONOMY, "50.5", "Please enter a number between 0 and 50."},
        {IDLE_ECONOMY, " 49.5 ", ""},
        {IDLE_CURRENT_PERCENT, "-1", "Please enter a number between 0 and 100."},
        {IDLE_EQUIPMENT_COST, "1e5", "Please enter a number between 0 and 10000."},
        {IDLE_FUEL_COST, "abc", "Please enter a number between 0 and 20."},
    };
    for (const Case& c : cases) {
        // Made anew for each case, before Validate() runs, so the count starts at zero.
        CScopedRecordingSink recorded;
        CIdleFuelCalculation calculation(units.Units());
        calculation.SetInputText(c.input, c.text);
        const bool fails = *c.message != '\0';
        // Validate() returns the number of the failing input, or -1 when all are good.
        EXPECT_EQ(calculation.Validate(), fails ? c.input : -1) << c.text;
        // ASSERT, not EXPECT, because the text of message 0 is read next.
        ASSERT_EQ(recorded.Messages().size(), fails ? 1u : 0u) << c.text;
        if (fails) {
            EXPECT_EQ(recorded.Messages()[0].text, c.message);
        }
    }

    // The first field in order, and the defaults themselves are all good.
    CScopedRecordingSink recorded;
    CIdleFuelCalculation calculation(units.Units());
    EXPECT_EQ(calculation.Validate(), -1);
    calculation.SetInputText(IDLE_TARGET_PERCENT, "101");
    calculation.SetInputText(IDLE_SPEED, "141");
    // The target was typed first, but the speed comes earlier in the order of the fields, and that
    // order decides.
    EXPECT_EQ(calculation.Validate(), IDLE_SPEED);
}

} // namespace TORVANE_UNITY_ID
} // namespace
