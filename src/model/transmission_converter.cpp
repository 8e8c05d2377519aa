// The automatic's data around its torque converter: loading the losses, gear
// modes and converter, the input and output losses, the engine side of a
// turbine demand and the shift from converter drive to lockup.
#include "model/transmission.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "foundation/messages.h"
#include "foundation/numeric.h"
#include "foundation/units.h"
#include "model/string_ids.h"
#include "model/transmission_context.h"
#include "model/transmission_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// Smaller and negative turbine torques bypass the converter in TurbineToEngine, which keeps its
// square root and division away from zero.
constexpr double kMinConverterTorque = 10.0; // lb-ft
constexpr double kMinSpeedRatioForRpm = 0.1; // below it the pump K-factor gives the engine r/min
constexpr double kLockupBracketWidth = 5.0;  // r/min
// Power curves whose slopes differ by no more than this count as parallel in CalcLockupShiftRpm,
// which then does not divide by the difference.
constexpr double kSameSlope = 0.001;         // hp per r/min

// Input-loss codes whose curves hold torques in lb-ft.
bool lossesAreTorques(std::uint8_t code)
{
    return code == 2 || code == 5;
}

// Gear flags of an AutomaticGear type; false for a type the data do not define.
bool flagsOfType(int type, std::uint8_t& flags)
{
    // Types 1 and 4 carry both the converter and the lockup flag, so such a gear later becomes two
    // steps of the step list. An undefined type leaves flags as the caller set it.
    switch (type) {
    case 1:
        flags = GEAR_CONVERTER | GEAR_LOCKUP;
        return true;
    case 2:
        flags = GEAR_CONVERTER;
        return true;
    case 3:
        flags = GEAR_LOCKUP;
        return true;
    case 4:
        flags = GEAR_CONVERTER | GEAR_MARKED | GEAR_LOCKUP;
        return true;
    case 5:
        flags = GEAR_CONVERTER | GEAR_MARKED;
        return true;
    default:
        return false;
    }
}

template <std::size_t N> void setPoints(CPowerCurve& curve, const int (&rpm)[N], const double (&values)[N])
{
    // The capacity has to be set before the loop, which writes the points by index.
    curve.SetCapacity(static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
        curve.m_X[i] = rpm[i];
        curve.m_Y[i] = values[i];
    }
}

// The quadratic look-up of a loss curve; no points, no loss.
double lossAt(const CPowerCurve& curve, double x)
{
    // The count is capped by the size of both arrays, so a count larger than the stored points
    // cannot make the look-up read past them.
    const std::size_t n =
        std::min({static_cast<std::size_t>(curve.m_Count), curve.m_X.size(), curve.m_Y.size()});
    if (n == 0)
        return 0.0;
    return InterpolateQuadratic(x, curve.m_X.data(), curve.m_Y.data(), static_cast<std::uint16_t>(n));
}

} // namespace

// --- Loading -------------------------------------------------------------------

int CTransmission::LoadAutomaticData(const CTransmissionTables& tables)
{
    if (m_TransmissionNumber == 0) {
        // Without a number no loss data can be found: the transmission is not
        // loaded, rather than loaded without losses.
        ShowMessageBox(IDS_NO_TRANSMISSION_NUMBER);
        ClearAutomaticData();
        return -1;
    }
    // The old curves go first, so a transmission with fewer output curves than the last one keeps
    // none of the old ones.
    m_ConvInLoss.Clear();
    m_LockInLoss.Clear();
    for (CPowerCurve& curve : m_OutputLossPower)
        curve.Clear();

    int result = LoadConverterLoss(tables);
    if (result == 0 && lossesAreTorques(m_InputLossCode)) {
        // GetInputLoss reads these curves as hp whatever the code, so torques are converted here,
        // once per load. A loss of 10 lb-ft at 2000 r/min becomes about 3.8 hp. A second pass over
        // the same curves would scale them again.
        for (CPowerCurve* curve : {&m_ConvInLoss, &m_LockInLoss}) {
            for (std::size_t i = 0; i < curve->m_X.size(); ++i)
                curve->m_Y[i] = curve->m_Y[i] * curve->m_X[i] / LB_FT_RPM_PER_HP;
        }
    }
    if (result == 0)
        result = LoadAutomaticGears(tables);
    // The torque curves are derived from the power curves, so this has to follow
    // LoadAutomaticGears.
    rebuildOutputLossTorque();
    // A failure in either step leaves no half-loaded data: gear flags, loss curves and input stage
    // are reset, and a converter loaded earlier is dropped too.
    if (result != 0)
        ClearAutomaticData();
    return result;
}

int CTransmission::LoadConverterLoss(const CTransmissionTables& tables)
{
    CConverterLossData record;
    const int result = tables.converterLosses.GetConverterLoss(record, m_TransmissionNumber);
    if (result != 0)
        return result;
    // Members are written after a successful read; on an error they keep their old values until
    // the caller clears them.
    setPoints(m_ConvInLoss, record.m_ConvInLossRPM, record.m_ConvInLossHP);
    setPoints(m_LockInLoss, record.m_LockInLossRPM, record.m_LockInLossHP);
    m_InRatio = record.m_InRatio;
    m_InEfficiency = record.m_InEfficiency;
    return 0;
}

int CTransmission::LoadAutomaticGears(const CTransmissionTables& tables)
{
    // The counts are limited to the size of the gear tables, since they bound the indexes used
    // below.
    const std::size_t forward = std::min<std::size_t>(m_NForwardGears, MAX_FORWARD_GEARS);
    const std::size_t gears = forward + std::min<std::size_t>(m_NReverseGears, MAX_REVERSE_GEARS);
    // Counts the rows of this transmission, including any beyond its gears, so that both missing
    // and surplus rows are noticed at the end.
    std::size_t matched = 0;
    bool unknownType = false;
    CAutomaticGearData record;
    for (int r = 0; r < tables.automaticGears.GetCount(); ++r) {
        // A row that cannot be read is passed over like one of another transmission; if it
        // belonged to this one, the count comes out short and the load fails.
        if (tables.automaticGears.GetRecord(record, r) != 0 ||
            record.m_TransmissionNumber != m_TransmissionNumber)
            continue;
        // The rows follow the gears in table order: forward gears, then reverse.
        const std::size_t i = matched++;
        if (i >= gears)
            continue;
        std::uint8_t flags = 0;
        // The loop goes on after an unknown type; the gear gets no flags and the result becomes -1
        // at the end.
        if (!flagsOfType(record.m_Type, flags))
            unknownType = true;
        // With 6 forward gears and 1 reverse gear, rows 0 to 5 fill the forward table and row 6
        // fills reverse gear 0. The loss curve keeps the running index i, which outputLossCurve
        // relies on.
        TRANS_GEAR& gear = i < forward ? m_ForwardGears[i] : m_ReverseGears[i - forward];
        gear.Flags = flags;
        setPoints(m_OutputLossPower[i], record.m_OutputLossRPM, record.m_OutputLossHP);
    }
    return unknownType || matched != gears ? -1 : 0;
}

void CTransmission::SetOutputLossPowerCurve(std::size_t index, const CPowerCurve& curve)
{
    // An index outside the array throws here, before anything has changed. The torque curves are
    // then rebuilt so that both sets describe the same losses.
    m_OutputLossPower.at(index) = curve;
    rebuildOutputLossTorque();
}

void CTransmission::rebuildOutputLossTorque()
{
    for (std::size_t j = 0; j < m_OutputLossPower.size(); ++j) {
        const CPowerCurve& power = m_OutputLossPower[j];
        CPowerCurve& torque = m_OutputLossTorque[j];
        torque.SetCapacity(power.m_Capacity);
        // The count is copied separately because the loop below converts the stored slots by array
        // size, not by count.
        torque.m_Count = power.m_Count;
        // A point at 0 r/min has no torque of its own: it takes the second
        // point's (none when that is missing or at 0 r/min too).
        const bool secondPoint = power.m_X.size() >= 2 && power.m_X[1] != 0.0;
        // A second point of 2 hp at 1000 r/min gives about 10.5 lb-ft, which a first point at 0
        // r/min then takes as well, avoiding a division by zero.
        const double secondTorque = secondPoint ? power.m_Y[1] * LB_FT_RPM_PER_HP / power.m_X[1] : 0.0;
        for (std::size_t m = 0; m < power.m_X.size(); ++m) {
            const double x = power.m_X[m];
            torque.m_X[m] = x;
            torque.m_Y[m] = x != 0.0 ? power.m_Y[m] * LB_FT_RPM_PER_HP / x : secondTorque;
        }
    }
}

int CTransmission::LoadConverter(const CTransmissionTables& tables)
{
    CTorqueConverterData record;
    const int result = tables.torqueConverters.GetTorqueConverter(record, m_ConverterNumber);
    if (result != 0)
        return result;
    m_Converter.Load(record);
    return 0;
}

void CTransmission::ClearAutomaticData()
{
    m_ConvInLoss.Clear();
    m_LockInLoss.Clear();
    for (CPowerCurve& curve : m_OutputLossPower)
        curve.Clear();
    for (CPowerCurve& curve : m_OutputLossTorque)
        curve.Clear();
    // Only the mode flags are reset; ratios and efficiencies of the gears stay.
    for (TRANS_GEAR& gear : m_ForwardGears)
        gear.Flags = 0;
    for (TRANS_GEAR& gear : m_ReverseGears)
        gear.Flags = 0;
    m_Converter.Clear();
    // A ratio of 1.0 is neutral: the r/min conversions divide and multiply by it, so it must not
    // be zero.
    m_InRatio = 1.0;
    m_InEfficiency = 1.0;
}

// --- Through the converter -----------------------------------------------------

double CTransmission::GetConverterEfficiency(double turbineRpm, bool lockup) const
{
    if (!IsAutomatic() || lockup)
        return 1.0;
    // Power out over power in is speed ratio times torque ratio: 0.8 and 1.1 give 0.88.
    return GetSpeedRatioAtTurbineRpm(turbineRpm) * GetTorqueRatioAtTurbineRpm(turbineRpm);
}

void CTransmission::TurbineToEngine(double turbineRpm, double turbineTorque, double& engineRpm,
                                    double& engineTorque, double minRpm, Direction direction,
                                    std::uint8_t step, bool computeRpm) const
{
    const bool throughConverter = (GetGearFlags(direction, step) & GEAR_CONVERTER) &&
                                  turbineTorque >= kMinConverterTorque && turbineRpm >= 0.0;
    if (!throughConverter) {
        engineTorque = turbineTorque;
        // Without computeRpm the caller's engineRpm is kept, apart from the lower limit applied at
        // the end, so it must hold a value on entry.
        if (computeRpm)
            engineRpm = turbineRpm;
    } else {
        // The turbine K-factor is r/min over the square root of torque: 1600 r/min at 400 lb-ft
        // gives 80. The converter's ratios are looked up by it.
        const double turbineK = turbineRpm / std::sqrt(turbineTorque);
        engineTorque = turbineTorque / GetTorqueRatioAtTurbineK(turbineK);
        if (computeRpm) {
            const double speedRatio = GetSpeedRatioAtTurbineK(turbineK);
            // Near stall the speed ratio approaches zero and dividing by it gives no usable speed.
            // The pump K-factor is used instead: 100 at an engine torque of 225 lb-ft gives 1500
            // r/min. This needs engineTorque to be computed first.
            engineRpm = speedRatio > kMinSpeedRatioForRpm
                            ? turbineRpm / speedRatio
                            : std::sqrt(engineTorque) * GetPumpKAtTurbineK(turbineK);
        }
    }
    engineRpm = std::max(minRpm, engineRpm);
}

double CTransmission::CalcLockupShiftRpm(const CTransmissionContext& context) const
{
    // Both functions take a turbine r/min, so the two drives are compared at the same road speed
    // although the engine turns at different speeds.
    const auto lockupPower = [&](double turbineRpm) {
        return context.GetNetPower(turbineRpm * m_InRatio, true, false) *
               GetConverterEfficiency(turbineRpm, true);
    };
    const auto converterPower = [&](double turbineRpm) {
        return context.GetNetPower(GetEngineRpmAtTurbineRpm(turbineRpm), false, false) *
               GetConverterEfficiency(turbineRpm, false);
    };

    // Without converter input losses the bracket starts at the first turbine
    // speed above 0.
    const double firstLossRpm = m_ConvInLoss.m_X.empty() ? 0.0 : m_ConvInLoss.m_X[0];
    // Used when none of the points 1 to 18 lies above the first loss point. Point 19 is kept for
    // the upper end of the bracket.
    double a = m_Converter.m_TurbineRpm[18];
    for (std::size_t i = 1; i <= 18; ++i) {
        if (m_Converter.m_TurbineRpm[i] > firstLossRpm) {
            a = m_Converter.m_TurbineRpm[i];
            break;
        }
    }
    double b = m_Converter.m_TurbineRpm[19];
    double converterA = converterPower(a);
    double lockupA = lockupPower(a);
    double converterB = converterPower(b);
    double lockupB = lockupPower(b);
    // Halves the bracket until it is at most 5 r/min wide; one of 1000 r/min takes eight halvings.
    while (b > a + kLockupBracketWidth) {
        const double h = (a + b) / 2.0;
        // Speeds so large that halving no longer moves them (a damaged
        // document's input ratio) end the search.
        if (!(h > a && h < b))
            break;
        const double converterH = converterPower(h);
        const double lockupH = lockupPower(h);
        // A change of sign between a and h means the curves cross in the lower half; otherwise the
        // search moves to the upper half.
        if ((converterA - lockupA) * (converterH - lockupH) < 0.0) {
            b = h;
            converterB = converterH;
            lockupB = lockupH;
        } else {
            a = h;
            converterA = converterH;
            lockupA = lockupH;
        }
    }

    // A negative value stands for no crossing, and the peak-torque limit below then replaces it.
    double shiftRpm = -1.0;
    if (b > a) {
        const double converterSlope = (converterB - converterA) / (b - a);
        const double lockupSlope = (lockupB - lockupA) / (b - a);
        if (std::fabs(lockupSlope - converterSlope) > kSameSlope) {
            // Both powers are taken as straight lines within the bracket. From 1500 to 1504 r/min,
            // converter power falling from 200 to 199 hp and lockup power rising from 198 to 200
            // hp meet at about 1502.7 r/min.
            const double crossing = a + (converterA - lockupA) / (lockupSlope - converterSlope);
            if (a <= crossing && crossing <= b)
                shiftRpm = crossing;
        }
    }
    // Never below peak torque, taken as a turbine r/min.
    shiftRpm = std::max(shiftRpm, context.GetPeakTorqueRpm());
    // The search ran in turbine r/min, but a step's UpshiftRpm is an engine r/min, hence the
    // conversion.
    return GetEngineRpmAtTurbineRpm(shiftRpm);
}

// --- Losses --------------------------------------------------------------------

double CTransmission::GetInputLoss(double engineRpm, bool lockup) const
{
    if (!IsAutomatic())
        return 0.0;
    // The loss curves are read at the speed behind the input stage, so the engine r/min is divided
    // by the input ratio.
    return lossAt(lockup ? m_LockInLoss : m_ConvInLoss, engineRpm / m_InRatio);
}

const CPowerCurve* CTransmission::outputLossCurve(const std::array<CPowerCurve, OUTPUT_LOSS_CURVES>& curves,
                                                  Direction direction, std::uint8_t step) const
{
    std::size_t index = GetTransGearIndex(direction, step);
    // Reverse curves follow the forward ones, as LoadAutomaticGears stored them: with 6 forward
    // gears, reverse gear 0 uses curve 6. An index past the array gives a null pointer, which the
    // callers turn into a loss of zero.
    if (direction != Direction::Forward)
        index += m_NForwardGears;
    return index < curves.size() ? &curves[index] : nullptr;
}

double CTransmission::GetOutputLossPower(double rpm, Direction direction, std::uint8_t step) const
{
    const CPowerCurve* curve = IsAutomatic() ? outputLossCurve(m_OutputLossPower, direction, step) : nullptr;
    return curve ? lossAt(*curve, rpm) : 0.0;
}

double CTransmission::GetOutputLossTorque(double rpm, Direction direction, std::uint8_t step) const
{
    const CPowerCurve* curve = IsAutomatic() ? outputLossCurve(m_OutputLossTorque, direction, step) : nullptr;
    return curve ? lossAt(*curve, rpm) : 0.0;
}
