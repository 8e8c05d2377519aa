#pragma once
// What a fleet gains by cutting engine idle time: from nine inputs as the
// user types them, in the user's units, the resulting fuel economy, its
// improvement, the investment, the annual fuel-cost saving and the months to
// recover the investment.
//
// The inputs are converted to mile, mile/h, mile/US gal, US gal/h and money
// per US gal before anything is computed, so that a user who mixes, say,
// miles with litres gets the answer of the same fleet in US units; the
// resulting economy goes back to the user's unit.
#include "foundation/unit_settings.h"

#include <array>
#include <string>
#include <string_view>

enum IdleInput : int {
    IDLE_VEHICLES = 0,
    IDLE_MILEAGE,
    IDLE_ECONOMY,
    IDLE_CURRENT_PERCENT,
    IDLE_FUEL_PER_HOUR,
    IDLE_SPEED,
    IDLE_FUEL_COST,
    IDLE_EQUIPMENT_COST,
    IDLE_TARGET_PERCENT,
};
inline constexpr int IDLE_INPUT_COUNT = 9;

enum IdleResult : int {
    IDLE_RESULT_ECONOMY = 0,
    IDLE_RESULT_IMPROVEMENT,
    IDLE_RESULT_INVESTMENT,
    IDLE_RESULT_SAVING,
    IDLE_RESULT_RECOVERY,
};
inline constexpr int IDLE_RESULT_COUNT = 5;

struct IDLE_INPUT_RANGE {
    double low;
    double high;
    bool integer; // a whole number, typed without a point
};

class CIdleFuelCalculation {
public:
    // The defaults in the user's units (100 vehicles, 125000 mile, 6.5
    // mile/gal, 50 %, 0.6 gal/h, 45 mile/h, 1.125 per volume unit, 800, 35 %),
    // and the results of them.
    explicit CIdleFuelCalculation(const CUnitSettings& units);

    static const IDLE_INPUT_RANGE& GetRange(int input);
    // Whether a typed character reaches a field: digits, ".", "-", backspace
    // and blanks, except the point in the two whole-number fields.
    static bool AcceptsCharacter(int input, char32_t character);

    // "Fuel cost/gallon:" for US gallons, else "Fuel cost/" and the volume label.
    std::string GetFuelCostLabel() const;

    // A field's value as it is first shown: at most three decimals.
    std::string GetInputText(int input) const;
    double GetInput(int input) const { return m_Input[static_cast<std::size_t>(input)]; }

    // A field as the user edits it (only its first characters are read): the
    // number at its start; an empty field stops the results until every
    // field holds text again.
    void SetInputText(int input, std::string_view text);

    // The five results from the inputs; "***" for those that cannot be
    // computed (a speed or economy of 0, an idle percentage of 100, a
    // resulting economy that does not exist).
    void Calculate();
    const std::string& GetResultText(int result) const
    {
        return m_ResultText[static_cast<std::size_t>(result)];
    }

    // The first field, in order, whose text the user edited into something
    // that is not a number of its kind or is out of its range: it is named by
    // its range in a message and returned; -1 when all are good.
    int Validate() const;

private:
    CUnitSettings m_Units;
    std::array<double, IDLE_INPUT_COUNT> m_Input{};
    std::array<bool, IDLE_INPUT_COUNT> m_HasText{};
    std::array<bool, IDLE_INPUT_COUNT> m_Edited{};
    std::array<std::string, IDLE_INPUT_COUNT> m_Text;
    std::array<std::string, IDLE_RESULT_COUNT> m_ResultText;
};
