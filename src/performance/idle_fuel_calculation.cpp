/*
 * Keeps each input twice, as the typed text and as the number read from it, and turns the numbers
 * into five ready-made result texts. SetInputText updates one field and runs Calculate once no
 * field is empty. Calculate converts to internal units, finds the idle fuel at the current and the
 * target percentage, and derives the other results from the difference. Validate is separate: it
 * checks the typed texts against the ranges, and Calculate does not depend on it.
 */
#include "performance/idle_fuel_calculation.h"

#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "performance/calculator_text.h"
#include "performance/string_ids.h"

#include <cmath>
#include <optional>

namespace {

// In the order of IdleInput, which indexes this table; both limits are themselves accepted.
constexpr IDLE_INPUT_RANGE RANGES[IDLE_INPUT_COUNT] = {
    {0.0, 65000.0, true}, {0.0, 500000.0, true}, {0.0, 50.0, false},
    {0.0, 100.0, false},  {0.0, 20.0, false},    {0.0, 140.0, false},
    {0.0, 20.0, false},   {0.0, 10000.0, false}, {0.0, 100.0, false},
};

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// An infinite or NaN value is shown as the no-result text too, like a missing one.
std::string shown(std::optional<double> value, const char* format)
{
    return value && std::isfinite(*value) ? FormatDouble(*value, format) : std::string(NO_RESULT_TEXT);
}

} // namespace

CIdleFuelCalculation::CIdleFuelCalculation(const CUnitSettings& units) : m_Units(units)
{
    const double distance = units.GetDistanceFactor();
    // In the order of IdleInput. The mileage is cut to a whole number because its field takes no
    // point, and the fuel cost stays 1.125 whatever the volume unit.
    m_Input = {100.0,
               std::trunc(125000.0 * distance),
               units.EconomyToDisplay(6.5),
               50.0,
               0.6 * units.GetVolumeFactor(),
               45.0 * distance,
               1.125,
               800.0,
               35.0};
    m_HasText.fill(true);
    for (int input = 0; input < IDLE_INPUT_COUNT; ++input)
        m_Text[at(input)] = GetInputText(input);
    Calculate();
}

const IDLE_INPUT_RANGE& CIdleFuelCalculation::GetRange(int input)
{
    return RANGES[at(input)];
}

bool CIdleFuelCalculation::AcceptsCharacter(int input, char32_t character)
{
    if (character == U'.')
        return input != IDLE_VEHICLES && input != IDLE_MILEAGE;
    return (character >= U'0' && character <= U'9') || character == U'-' || character == U'\b' ||
           character == U' ';
}

std::string CIdleFuelCalculation::GetFuelCostLabel() const
{
    if (m_Units.VolumeUnit == 0)
        return LoadStringOrThrow(IDS_FUEL_COST_PER_GALLON);
    return LoadStringOrThrow(IDS_FUEL_COST_PER) + m_Units.GetVolumeLabel() + ":";
}

std::string CIdleFuelCalculation::GetInputText(int input) const
{
    return FormatShortNumber(m_Input[at(input)]);
}

void CIdleFuelCalculation::SetInputText(int input, std::string_view text)
{
    if (input < 0 || input >= IDLE_INPUT_COUNT)
        return;
    m_Edited[at(input)] = true;
    m_Text[at(input)] = std::string(text);
    // Only the number is read from the shortened text; m_Text keeps the full text for Validate.
    text = text.substr(0, CALC_FIELD_READ_LENGTH);
    m_HasText[at(input)] = !text.empty();
    if (text.empty())
        m_Input[at(input)] = 0.0;
    else if (RANGES[at(input)].integer)
        m_Input[at(input)] = ParseLeadingInt(text);
    else
        m_Input[at(input)] = ParseLeadingDouble(text);
    // While a field is empty the earlier result texts stay as they are.
    for (bool has : m_HasText) {
        if (!has)
            return;
    }
    Calculate();
}

void CIdleFuelCalculation::Calculate()
{
    const double vehicles = m_Input[IDLE_VEHICLES];
    const double shownEconomy = m_Input[IDLE_ECONOMY];
    const double shownSpeed = m_Input[IDLE_SPEED];
    const double currentPercent = m_Input[IDLE_CURRENT_PERCENT];
    const double targetPercent = m_Input[IDLE_TARGET_PERCENT];
    const double equipment = m_Input[IDLE_EQUIPMENT_COST];

    // Internal units: mile, mile/h, mile/US gal, US gal/h, money per US gal.
    const double mileage = m_Units.SpeedFromDisplay(m_Input[IDLE_MILEAGE]);
    const double speed = m_Units.SpeedFromDisplay(shownSpeed);
    const double economy = m_Units.EconomyFromDisplay(shownEconomy);
    const double idleRate = m_Units.VolumeFromDisplay(m_Input[IDLE_FUEL_PER_HOUR]);
    // The price is per displayed unit, so it is multiplied by the number of such units in a US
    // gallon.
    const double fuelCost = m_Input[IDLE_FUEL_COST] * m_Units.GetVolumeFactor();

    // The idle fuel of a year at an idle percentage, none where the
    // percentage leaves no driving time or there is no speed to drive at.
    const auto idleFuel = [&](double percent) -> std::optional<double> {
        if (shownSpeed == 0.0 || percent == 100.0)
            return std::nullopt;
        const double hours = mileage / speed;
        // Driving hours divided by the driving share give engine hours, and the idle share of
        // those burns idleRate. With the US defaults, 125000 / 45 = 2777.8 driving hours; at 50 %
        // idle that is 5555.6 engine hours, 2777.8 of them idle, at 0.6 gal/h 1666.7 gal. At 35 %
        // it is 897.4 gal, so 769.2 gal are saved.
        return hours / ((100.0 - percent) / 100.0) * (percent / 100.0) * idleRate;
    };
    const std::optional<double> current = idleFuel(currentPercent);
    const std::optional<double> target = idleFuel(targetPercent);
    std::optional<double> saved;
    if (current && target)
        saved = *current - *target;

    std::optional<double> resulting;
    std::optional<double> improvement;
    if (saved && shownEconomy != 0.0 && economy > 0.0) {
        // The year's fuel less the saving: 125000 / 6.5 - 769.2 = 18461.5 gal, which gives 6.77
        // mile/gal, 4.2 % better. A saving as large as all the fuel leaves no economy to state.
        const double divisor = mileage / economy - *saved;
        if (divisor > 0.0) {
            resulting = mileage / divisor;
            improvement = (*resulting - economy) / economy * 100.0;
        }
    }
    const double investment = vehicles * equipment;
    std::optional<double> saving;
    std::optional<double> recovery;
    if (saved) {
        saving = *saved * fuelCost * vehicles;
        // Months to recover: 80000 / 86538.46 * 12 = 11.1 with the US defaults. Equal percentages
        // save nothing, and the 0.0 then avoids a division by zero.
        recovery = *saving == 0.0 ? 0.0 : investment / *saving * 12.0;
    }

    m_ResultText[IDLE_RESULT_ECONOMY] =
        shown(resulting ? std::optional<double>(m_Units.EconomyToDisplay(*resulting)) : std::nullopt, "%.2f");
    m_ResultText[IDLE_RESULT_IMPROVEMENT] = shown(improvement, "%.1f");
    m_ResultText[IDLE_RESULT_INVESTMENT] = shown(investment, "%.2f");
    m_ResultText[IDLE_RESULT_SAVING] = shown(saving, "%.2f");
    m_ResultText[IDLE_RESULT_RECOVERY] = shown(recovery, "%.1f");
}

int CIdleFuelCalculation::Validate() const
{
    for (int input = 0; input < IDLE_INPUT_COUNT; ++input) {
        const IDLE_INPUT_RANGE& range = RANGES[at(input)];
        double value = m_Input[at(input)];
        // An unedited field is judged by its stored number, since its text is rounded to three
        // decimals for display.
        const bool number = !m_Edited[at(input)] || ParseWholeText(m_Text[at(input)], range.integer, value);
        if (number && value >= range.low && value <= range.high)
            continue;
        ShowMessage(FormatText(range.integer ? IDS_CALC_INTEGER_RANGE : IDS_CALC_NUMBER_RANGE,
                               FormatShortNumber(range.low).c_str(), FormatShortNumber(range.high).c_str()));
        return input;
    }
    return -1;
}
