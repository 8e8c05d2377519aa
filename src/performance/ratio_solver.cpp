/*
 * Solves the driveline relation for one chosen quantity from the other four. The constructor and
 * StartFrom set values without solving; after that SetText and SelectSolveFor take in a change and
 * run Calculate, which writes the answer into the solved quantity's own member and its text into
 * m_ResultText. Because the answer lands in the member an entry would use, it becomes an input as
 * soon as another quantity is chosen.
 */
#include "performance/ratio_solver.h"

#include "foundation/format.h"
#include "foundation/unit_settings.h"
#include "model/config.h"
#include "performance/calculator_text.h"

#include <climits>
#include <cmath>

namespace {

// A whole number, rounded half up, when the int can hold it.
bool roundedWhole(double value, int& out)
{
    // The range is tested on the double before the cast, since converting a value outside int's
    // range is undefined behavior. On failure out stays untouched, so the quantity keeps its last
    // value. 310.69 gives 311, and 0.4 gives 0, which still counts as solved.
    const double rounded = std::floor(value + 0.5);
    if (!std::isfinite(rounded) || rounded < INT_MIN || rounded > INT_MAX)
        return false;
    out = static_cast<int>(rounded);
    return true;
}

bool shownReal(double value, double& out)
{
    // Dividing by very small inputs can overflow to infinity; refusing that keeps the old value in
    // out.
    if (!std::isfinite(value))
        return false;
    out = value;
    return true;
}

} // namespace

CRatioSolver::CRatioSolver(const CUnitSettings& units)
{
    const double distance = units.GetDistanceFactor();
    m_VehicleSpeed = 60.0 * distance;
    // The cast cuts the decimals off, so 0.5 goes on first: 500 / 1.609344 is 310.69, plus 0.5 is
    // 311.19, stored as 311.
    m_TireRevs = static_cast<int>(500.0 / distance + 0.5);
}

void CRatioSolver::StartFrom(const CConfig& config, const CUnitSettings& units)
{
    const double distance = units.GetDistanceFactor();
    const CTransmission& transmission = config.GetTransmission();
    const std::uint8_t steps = transmission.GetStepCount(Direction::Forward);
    // Without the test on steps, steps - 1 would wrap to 255 at zero. An incomplete configuration
    // leaves the transmission ratio as it was, while the engine, axles and tires below are each
    // taken over as soon as they are set.
    if (config.IsComplete() && steps > 0) {
        m_TransRatio = transmission.GetTransRatio(Direction::Forward, static_cast<std::uint8_t>(steps - 1));
        if (transmission.GetAuxRatioCount() > 0)
            m_TransRatio *= transmission.GetAuxRatios()[transmission.GetAuxRatioCount() - 1];
    }
    if (config.GetStatus(COMPONENT_ENGINE) == STATUS_SET) {
        m_EngineSpeed = config.GetEngine().GetGovernedRpm();
        m_VehicleSpeed = config.GetEngine().GetSpeedLimit(distance);
    }
    if (config.GetStatus(COMPONENT_AXLES) == STATUS_SET)
        m_AxleRatio = config.GetAxles().GetRatio(0);
    if (config.GetStatus(COMPONENT_TIRES) == STATUS_SET)
        m_TireRevs = static_cast<int>(config.GetTires().GetRevsPerDistance(distance) + 0.5);
}

void CRatioSolver::SelectSolveFor(int quantity)
{
    // An unknown quantity leaves the choice unchanged but still solves again.
    if (quantity >= 0 && quantity < RATIO_QUANTITY_COUNT)
        m_nSolveFor = quantity;
    Calculate();
}

void CRatioSolver::SetText(int quantity, std::string_view text)
{
    // This member holds the answer, so reading its box back would overwrite the result.
    if (quantity == m_nSolveFor)
        return;
    text = text.substr(0, CALC_FIELD_READ_LENGTH);
    switch (quantity) {
    case RATIO_ENGINE_SPEED:
        m_EngineSpeed = ParseLeadingInt(text);
        break;
    case RATIO_TIRE_SIZE:
        m_TireRevs = ParseLeadingInt(text);
        break;
    case RATIO_TRANS_RATIO:
        m_TransRatio = ParseLeadingDouble(text);
        break;
    case RATIO_AXLE_RATIO:
        m_AxleRatio = ParseLeadingDouble(text);
        break;
    case RATIO_VEHICLE_SPEED:
        m_VehicleSpeed = ParseLeadingDouble(text);
        break;
    default:
        return;
    }
    Calculate();
}

void CRatioSolver::Calculate()
{
    const double rpm = m_EngineSpeed;
    const double revs = m_TireRevs;
    bool given = true;
    for (int quantity = 0; quantity < RATIO_QUANTITY_COUNT; ++quantity) {
        if (quantity == m_nSolveFor)
            continue;
        const double value = quantity == RATIO_ENGINE_SPEED  ? rpm
                             : quantity == RATIO_TIRE_SIZE   ? revs
                             : quantity == RATIO_TRANS_RATIO ? m_TransRatio
                             : quantity == RATIO_AXLE_RATIO  ? m_AxleRatio
                                                             : m_VehicleSpeed;
        // The negated comparison refuses NaN along with zero and negative values.
        if (!(value > 0.0))
            given = false;
    }
    bool solved = false;
    if (given) {
        switch (m_nSolveFor) {
        case RATIO_ENGINE_SPEED:
            solved = roundedWhole(m_VehicleSpeed * m_TransRatio * m_AxleRatio * revs / 60.0, m_EngineSpeed);
            break;
        case RATIO_TIRE_SIZE:
            solved = roundedWhole(rpm * 60.0 / m_TransRatio / m_AxleRatio / m_VehicleSpeed, m_TireRevs);
            break;
        case RATIO_TRANS_RATIO:
            solved = shownReal(rpm * 60.0 / m_AxleRatio / m_VehicleSpeed / revs, m_TransRatio);
            break;
        case RATIO_AXLE_RATIO:
            // With the starting values, 1800 * 60 / 1.0 / 60 / 500 gives 3.6, and the result reads
            // "3.60".
            solved = shownReal(rpm * 60.0 / m_TransRatio / m_VehicleSpeed / revs, m_AxleRatio);
            break;
        case RATIO_VEHICLE_SPEED:
            solved = shownReal(rpm * 60.0 / m_TransRatio / m_AxleRatio / revs, m_VehicleSpeed);
            break;
        default:
            break;
        }
    }
    m_ResultText = solved ? resultText(m_nSolveFor) : NO_RESULT_TEXT;
}

std::string CRatioSolver::GetText(int quantity) const
{
    switch (quantity) {
    case RATIO_ENGINE_SPEED:
        return FormatInt(m_EngineSpeed, "%d");
    case RATIO_TIRE_SIZE:
        return FormatInt(m_TireRevs, "%d");
    case RATIO_TRANS_RATIO:
        return FormatShortNumber(m_TransRatio);
    case RATIO_AXLE_RATIO:
        return FormatShortNumber(m_AxleRatio);
    case RATIO_VEHICLE_SPEED:
        return FormatShortNumber(m_VehicleSpeed);
    default:
        return {};
    }
}

std::string CRatioSolver::resultText(int quantity) const
{
    // The result has a fixed number of decimals per quantity, unlike the box text from GetText.
    switch (quantity) {
    case RATIO_ENGINE_SPEED:
        return FormatInt(m_EngineSpeed, "%d");
    case RATIO_TIRE_SIZE:
        return FormatInt(m_TireRevs, "%d");
    case RATIO_TRANS_RATIO:
        return FormatDouble(m_TransRatio, "%.2f");
    case RATIO_AXLE_RATIO:
        return FormatDouble(m_AxleRatio, "%.2f");
    case RATIO_VEHICLE_SPEED:
        return FormatDouble(m_VehicleSpeed, "%.1f");
    default:
        return {};
    }
}
