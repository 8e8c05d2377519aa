// The automatic's torque converter: its table and the match to the engine, the
// input and output losses, the engine side of a turbine demand and the shift
// from converter drive to lockup.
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
#include <cassert>
#include <cmath>

namespace {

constexpr double kHpTorqueConstant = LB_FT_RPM_PER_HP;
// A torque ratio above this is a converter efficiency in percent.
constexpr double kPercentTorqueRatio = 20.0;
constexpr double kMinConverterTorque = 10.0; // lb-ft
constexpr double kMinSpeedRatioForRpm = 0.1; // below it the pump K-factor gives the engine r/min
constexpr double kLockupBracketWidth = 5.0;  // r/min
constexpr double kSameSlope = 0.001;         // hp per r/min

// Input-loss codes whose curves hold torques in lb-ft.
bool lossesAreTorques(std::uint8_t code)
{
    return code == 2 || code == 5;
}

// Gear flags of an AutomaticGear type; false for a type the data do not define.
bool flagsOfType(int type, std::uint8_t& flags)
{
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
    curve.SetCapacity(static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
        curve.m_X[i] = rpm[i];
        curve.m_Y[i] = values[i];
    }
}

// The quadratic look-up of a loss curve; no points, no loss.
double lossAt(const CPowerCurve& curve, double x)
{
    const std::size_t n =
        std::min({static_cast<std::size_t>(curve.m_Count), curve.m_X.size(), curve.m_Y.size()});
    if (n == 0)
        return 0.0;
    return InterpolateQuadratic(x, curve.m_X.data(), curve.m_Y.data(), static_cast<std::uint16_t>(n));
}

struct ConverterPoint {
    double speedRatio = 0.0;
    double torqueRatio = 0.0;
    double pumpK = 0.0;
    double turbineK = 0.0;
};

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
    m_ConvInLoss.Clear();
    m_LockInLoss.Clear();
    for (CPowerCurve& curve : m_OutputLossPower)
        curve.Clear();

    int result = LoadConverterLoss(tables);
    if (result == 0 && lossesAreTorques(m_InputLossCode)) {
        for (CPowerCurve* curve : {&m_ConvInLoss, &m_LockInLoss}) {
            for (std::size_t i = 0; i < curve->m_X.size(); ++i)
                curve->m_Y[i] = curve->m_Y[i] * curve->m_X[i] / kHpTorqueConstant;
        }
    }
    if (result == 0)
        result = LoadAutomaticGears(tables);
    rebuildOutputLossTorque();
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
    setPoints(m_ConvInLoss, record.m_ConvInLossRPM, record.m_ConvInLossHP);
    setPoints(m_LockInLoss, record.m_LockInLossRPM, record.m_LockInLossHP);
    m_InRatio = record.m_InRatio;
    m_InEfficiency = record.m_InEfficiency;
    return 0;
}

int CTransmission::LoadAutomaticGears(const CTransmissionTables& tables)
{
    const std::size_t forward = std::min<std::size_t>(m_NForwardGears, MAX_FORWARD_GEARS);
    const std::size_t gears = forward + std::min<std::size_t>(m_NReverseGears, MAX_REVERSE_GEARS);
    std::size_t matched = 0;
    bool unknownType = false;
    CAutomaticGearData record;
    for (int r = 0; r < tables.automaticGears.GetCount(); ++r) {
        if (tables.automaticGears.GetRecord(record, r) != 0 ||
            record.m_TransmissionNumber != m_TransmissionNumber)
            continue;
        // The rows follow the gears in table order: forward gears, then reverse.
        const std::size_t i = matched++;
        if (i >= gears)
            continue;
        std::uint8_t flags = 0;
        if (!flagsOfType(record.m_Type, flags))
            unknownType = true;
        TRANS_GEAR& gear = i < forward ? m_ForwardGears[i] : m_ReverseGears[i - forward];
        gear.Flags = flags;
        setPoints(m_OutputLossPower[i], record.m_OutputLossRPM, record.m_OutputLossHP);
    }
    return unknownType || matched != gears ? -1 : 0;
}

void CTransmission::rebuildOutputLossTorque()
{
    for (std::size_t j = 0; j < m_OutputLossPower.size(); ++j) {
        const CPowerCurve& power = m_OutputLossPower[j];
        CPowerCurve& torque = m_OutputLossTorque[j];
        torque.SetCapacity(power.m_Capacity);
        torque.m_Count = power.m_Count;
        // A point at 0 r/min has no torque of its own: it takes the second
        // point's (none when that is missing or at 0 r/min too).
        const bool secondPoint = power.m_X.size() >= 2 && power.m_X[1] != 0.0;
        const double secondTorque = secondPoint ? power.m_Y[1] * kHpTorqueConstant / power.m_X[1] : 0.0;
        for (std::size_t m = 0; m < power.m_X.size(); ++m) {
            const double x = power.m_X[m];
            torque.m_X[m] = x;
            torque.m_Y[m] = x != 0.0 ? power.m_Y[m] * kHpTorqueConstant / x : secondTorque;
        }
    }
}

int CTransmission::LoadConverter(const CTransmissionTables& tables)
{
    CTorqueConverterData record;
    const int result = tables.torqueConverters.GetTorqueConverter(record, m_ConverterNumber);
    if (result != 0)
        return result;

    std::vector<ConverterPoint> points(TORQUE_CONVERTER_POINTS);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ConverterPoint& p = points[i];
        p.speedRatio = record.m_SpeedRatio[i];
        p.torqueRatio = record.m_TorqueRatio[i];
        if (p.torqueRatio > kPercentTorqueRatio)
            p.torqueRatio = p.torqueRatio / p.speedRatio / 100.0;
        p.pumpK = record.m_PumpKFactor[i];
        p.turbineK = record.m_TurbineKFactor[i];
    }
    const auto extraPoint = [&](double speedRatio, double efficiency) {
        ConverterPoint p;
        p.speedRatio = speedRatio;
        p.torqueRatio = efficiency / speedRatio;
        p.pumpK =
            InterpolateTable(speedRatio, record.m_SpeedRatio, record.m_PumpKFactor, TORQUE_CONVERTER_POINTS);
        p.turbineK = InterpolateTable(speedRatio, record.m_SpeedRatio, record.m_TurbineKFactor,
                                      TORQUE_CONVERTER_POINTS);
        return p;
    };
    // Each extra point goes in after the points of a speed ratio not above its
    // own: between two points as the data intend, and also before the first or
    // after the last, so that the table always holds 20 points of its own.
    for (const ConverterPoint& extra :
         {extraPoint(record.m_SpeedRatio70, 0.7), extraPoint(record.m_SpeedRatio80, 0.8)}) {
        const auto at = std::find_if(points.begin(), points.end(), [&](const ConverterPoint& p) {
            return extra.speedRatio < p.speedRatio;
        });
        points.insert(at, extra);
    }
    m_SpeedRatio70 = record.m_SpeedRatio70;
    m_SpeedRatio80 = record.m_SpeedRatio80;
    for (std::size_t i = 0; i < CONVERTER_TABLE_POINTS; ++i) {
        m_SpeedRatio[i] = points[i].speedRatio;
        m_TorqueRatio[i] = points[i].torqueRatio;
        m_PumpK[i] = points[i].pumpK;
        m_TurbineK[i] = points[i].turbineK;
    }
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
    for (TRANS_GEAR& gear : m_ForwardGears)
        gear.Flags = 0;
    for (TRANS_GEAR& gear : m_ReverseGears)
        gear.Flags = 0;
    for (ConverterArray* column :
         {&m_SpeedRatio, &m_TorqueRatio, &m_PumpK, &m_TurbineK, &m_EngineRpm, &m_TurbineRpm})
        column->fill(0.0);
    m_SpeedRatio70 = 0.0;
    m_SpeedRatio80 = 0.0;
    m_InRatio = 1.0;
    m_InEfficiency = 1.0;
}

// --- Match and look-ups --------------------------------------------------------

bool CTransmission::MatchConverter(const CTransmissionContext& context)
{
    for (std::size_t i = 0; i < CONVERTER_TABLE_POINTS; ++i) {
        const double engineRpm = context.FindKFactorRpm(m_PumpK[i]);
        if (engineRpm < 0.0)
            return false;
        m_EngineRpm[i] = engineRpm;
        m_TurbineRpm[i] = engineRpm / m_InRatio * m_SpeedRatio[i];
    }
    return true;
}

double CTransmission::lookUp(const ConverterArray& xs, const ConverterArray& ys, double x) const
{
    return InterpolateTable(x, xs.data(), ys.data(), CONVERTER_TABLE_POINTS);
}

double CTransmission::lookUpClamped(const ConverterArray& xs, const ConverterArray& ys, double x) const
{
    if (x > xs.back())
        return ys.back();
    return lookUp(xs, ys, x);
}

double CTransmission::GetTorqueRatioAtSpeedRatio(double speedRatio) const
{
    return lookUpClamped(m_SpeedRatio, m_TorqueRatio, speedRatio);
}

double CTransmission::GetPumpKAtTurbineK(double turbineK) const
{
    return lookUpClamped(m_TurbineK, m_PumpK, turbineK);
}

double CTransmission::GetSpeedRatioAtTurbineK(double turbineK) const
{
    return lookUpClamped(m_TurbineK, m_SpeedRatio, turbineK);
}

double CTransmission::GetTorqueRatioAtTurbineK(double turbineK) const
{
    return lookUpClamped(m_TurbineK, m_TorqueRatio, turbineK);
}

double CTransmission::GetEngineRpmAtTurbineRpm(double turbineRpm) const
{
    return lookUp(m_TurbineRpm, m_EngineRpm, turbineRpm);
}

double CTransmission::GetTurbineRpmAtEngineRpm(double engineRpm) const
{
    return lookUp(m_EngineRpm, m_TurbineRpm, engineRpm);
}

double CTransmission::GetSpeedRatioAtTurbineRpm(double turbineRpm) const
{
    return lookUp(m_TurbineRpm, m_SpeedRatio, turbineRpm);
}

double CTransmission::GetTorqueRatioAtTurbineRpm(double turbineRpm) const
{
    return lookUp(m_TurbineRpm, m_TorqueRatio, turbineRpm);
}

double CTransmission::GetConverterEfficiency(double turbineRpm, int lockup) const
{
    if (!m_Automatic || lockup)
        return 1.0;
    return GetSpeedRatioAtTurbineRpm(turbineRpm) * GetTorqueRatioAtTurbineRpm(turbineRpm);
}

void CTransmission::GetConverterPoint(int point, double& speedRatio, double& torqueRatio, double& pumpK,
                                      double& turbineK, double& engineRpm, double& turbineRpm) const
{
    assert(point >= 0 && point < CONVERTER_TABLE_POINTS && "a converter point 0..19");
    const auto i = static_cast<std::size_t>(point);
    speedRatio = m_SpeedRatio[i];
    torqueRatio = m_TorqueRatio[i];
    pumpK = m_PumpK[i];
    turbineK = m_TurbineK[i];
    engineRpm = m_EngineRpm[i];
    turbineRpm = m_TurbineRpm[i];
}

void CTransmission::TurbineToEngine(double turbineRpm, double turbineTorque, double& engineRpm,
                                    double& engineTorque, double minRpm, int direction, std::uint8_t step,
                                    int computeRpm) const
{
    const bool throughConverter = (GetGearFlags(direction, step) & GEAR_CONVERTER) &&
                                  turbineTorque >= kMinConverterTorque && turbineRpm >= 0.0;
    if (!throughConverter) {
        engineTorque = turbineTorque;
        if (computeRpm)
            engineRpm = turbineRpm;
    } else {
        const double turbineK = turbineRpm / std::sqrt(turbineTorque);
        engineTorque = turbineTorque / GetTorqueRatioAtTurbineK(turbineK);
        if (computeRpm) {
            const double speedRatio = GetSpeedRatioAtTurbineK(turbineK);
            engineRpm = speedRatio > kMinSpeedRatioForRpm
                            ? turbineRpm / speedRatio
                            : std::sqrt(engineTorque) * GetPumpKAtTurbineK(turbineK);
        }
    }
    engineRpm = std::max(minRpm, engineRpm);
}

double CTransmission::CalcLockupShiftRpm(const CTransmissionContext& context) const
{
    const auto lockupPower = [&](double turbineRpm) {
        return context.GetNetPower(turbineRpm * m_InRatio, 1, 0) * GetConverterEfficiency(turbineRpm, 1);
    };
    const auto converterPower = [&](double turbineRpm) {
        return context.GetNetPower(GetEngineRpmAtTurbineRpm(turbineRpm), 0, 0) *
               GetConverterEfficiency(turbineRpm, 0);
    };

    // Without converter input losses the bracket starts at the first turbine
    // speed above 0.
    const double firstLossRpm = m_ConvInLoss.m_X.empty() ? 0.0 : m_ConvInLoss.m_X[0];
    double a = m_TurbineRpm[18];
    for (std::size_t i = 1; i <= 18; ++i) {
        if (m_TurbineRpm[i] > firstLossRpm) {
            a = m_TurbineRpm[i];
            break;
        }
    }
    double b = m_TurbineRpm[19];
    double converterA = converterPower(a);
    double lockupA = lockupPower(a);
    double converterB = converterPower(b);
    double lockupB = lockupPower(b);
    while (b > a + kLockupBracketWidth) {
        const double h = (a + b) / 2.0;
        // Speeds so large that halving no longer moves them (a damaged
        // document's input ratio) end the search.
        if (!(h > a && h < b))
            break;
        const double converterH = converterPower(h);
        const double lockupH = lockupPower(h);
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

    double shiftRpm = -1.0;
    if (b > a) {
        const double converterSlope = (converterB - converterA) / (b - a);
        const double lockupSlope = (lockupB - lockupA) / (b - a);
        if (std::fabs(lockupSlope - converterSlope) > kSameSlope) {
            const double crossing = a + (converterA - lockupA) / (lockupSlope - converterSlope);
            if (a <= crossing && crossing <= b)
                shiftRpm = crossing;
        }
    }
    // Never below peak torque, taken as a turbine r/min.
    shiftRpm = std::max(shiftRpm, context.GetPeakTorqueRpm());
    return GetEngineRpmAtTurbineRpm(shiftRpm);
}

// --- Losses --------------------------------------------------------------------

double CTransmission::GetInputLoss(double engineRpm, int lockup) const
{
    if (!m_Automatic)
        return 0.0;
    return lossAt(lockup ? m_LockInLoss : m_ConvInLoss, engineRpm / m_InRatio);
}

const CPowerCurve* CTransmission::outputLossCurve(const std::array<CPowerCurve, OUTPUT_LOSS_CURVES>& curves,
                                                  int direction, std::uint8_t step) const
{
    std::size_t index = GetTransGearIndex(direction, step);
    if (direction != 1)
        index += m_NForwardGears;
    return index < curves.size() ? &curves[index] : nullptr;
}

double CTransmission::GetOutputLossPower(double rpm, int direction, std::uint8_t step) const
{
    const CPowerCurve* curve = m_Automatic ? outputLossCurve(m_OutputLossPower, direction, step) : nullptr;
    return curve ? lossAt(*curve, rpm) : 0.0;
}

double CTransmission::GetOutputLossTorque(double rpm, int direction, std::uint8_t step) const
{
    const CPowerCurve* curve = m_Automatic ? outputLossCurve(m_OutputLossTorque, direction, step) : nullptr;
    return curve ? lossAt(*curve, rpm) : 0.0;
}
