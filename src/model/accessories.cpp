/*
 * Works out the power an engine loses to its accessories at a given speed and, separately, the
 * power its fan takes. m_UserLosses decides whether GetPowerLoss uses the built-in curves and
 * parabolas or a parabola through the two losses the user entered. Losses are held in hp and
 * converted only when the text methods format them. WriteStream and ReadStream carry the same
 * seven members through the "Accessories" stream.
 */
#include "model/accessories.h"

#include "model/road_vehicle_limits.h"

#include "foundation/format.h"
#include "foundation/messages.h"
#include "foundation/numeric.h"
#include "foundation/string_table.h"
#include "model/stream_items.h"
#include "model/string_ids.h"
#include "model/vehicle_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr unsigned long kEqualSpeedsCode = 2;
constexpr unsigned kFanTypeNames[] = {IDS_FAN_ON_OFF, IDS_FAN_FIXED, IDS_FAN_VISCOUS, IDS_FAN_USER_ENTERED};
// The index of the user-entered name in the table above. GetFanPower and GetFanText both test for
// it, so the two must move together.
constexpr std::uint8_t kUserFanType = 3;

double curveLoss(const CPowerCurve* curve, double rpm)
{
    // With no curve for the vehicle type the loss counts as 0.
    if (!curve)
        return 0.0;
    return EvaluateSpline(rpm, curve->m_X.data(), curve->m_Y.data(), curve->m_Count,
                          curve->m_SplineCoeffs1.data(), curve->m_SplineCoeffs2.data());
}

} // namespace

CAccessories::CAccessories()
{
    SetFanType(0);
    SetFanLoss(0.0, 1.0);
    m_AirConditioning = 1;
    SetPeakTorqueLoss(0.0, 1.0);
    SetRatedSpeedLoss(0.0, 1.0);
    m_UserLosses = 0;
}

void CAccessories::SetFanType(std::uint8_t type)
{
    m_FanType = type;
    const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    // A type beyond the factor table is still stored, but the factor of the earlier type stays in
    // force.
    if (type < constants.m_FanFactor.size())
        m_FanFactor = constants.m_FanFactor[type];
}

double CAccessories::GetPowerLoss(double rpm, double governedRpm, double peakTorqueRpm, unsigned vehicleType,
                                  bool airConditioning) const
{
    double loss = 0.0;
    if (m_UserLosses != 1) {
        // Air conditioning counts only when both the stored setting and the caller ask for it;
        // GetAcLosses relies on this to switch it off.
        const bool withAc = m_AirConditioning && airConditioning;
        // Only the low byte selects the type, so 0x103 is treated as type 3.
        const unsigned type = vehicleType & 0xFF;
        if (type >= 3 && type <= 5) {
            loss = curveLoss(GetVehicleConstantsOrBuiltIn().GetAccessoryCurve(static_cast<int>(type), withAc),
                             rpm);
        } else {
            // At 1800 r/min this gives 10.5 - 2.5 = 8 hp, and air conditioning adds 5.4 + 3.0 -
            // 0.4 = 8 hp more. Below about 429 r/min the first parabola is negative, and the limit
            // at the end makes it 0.
            loss = 3.24074e-6 * rpm * rpm - 0.00138889 * rpm;
            if (withAc)
                loss += 1.6667e-6 * rpm * rpm + 0.00166667 * rpm - 0.4;
        }
    } else {
        // Equal speeds would make the divisor below zero, as one speed cannot carry two losses.
        if (std::fabs(governedRpm - peakTorqueRpm) < std::numeric_limits<double>::epsilon()) {
            ShowCalculationError(kEqualSpeedsCode);
            return 0.0;
        }
        // The parabola passes through zero at standstill, m_PeakTorqueLoss at peakTorqueRpm and
        // m_RatedSpeedLoss at governedRpm. With 8 hp at 1000 and 20 hp at 2000 r/min, c is 20000
        // and d is 16000, and 1500 r/min gives 13.5 hp.
        const double c = m_RatedSpeedLoss * peakTorqueRpm;
        const double d = m_PeakTorqueLoss * governedRpm;
        loss = (rpm * rpm * (c - d) - (c * peakTorqueRpm - d * governedRpm) * rpm) /
               (governedRpm * peakTorqueRpm * (governedRpm - peakTorqueRpm));
    }
    // Below the speed where a curve or parabola crosses zero it would hand the
    // engine power instead of taking it.
    return std::max(loss, 0.0);
}

double CAccessories::GetFanPower(double governedPower) const
{
    // A user-entered fan takes its fixed loss whatever the engine's power; for the others a factor
    // of 0.05 at 400 hp gives 20 hp.
    return m_FanType == kUserFanType ? m_FanLoss : m_FanFactor * governedPower;
}

void CAccessories::GetAcLosses(double governedRpm, double peakTorqueRpm, unsigned vehicleType,
                               double& governedLoss, double& peakLoss, double& governedAc,
                               double& peakAc) const
{
    governedLoss = GetPowerLoss(governedRpm, governedRpm, peakTorqueRpm, vehicleType, false);
    peakLoss = GetPowerLoss(peakTorqueRpm, governedRpm, peakTorqueRpm, vehicleType, false);
    // The air-conditioning share is the difference between two full calculations. It is 0 with
    // user-entered losses, since that branch ignores the flag.
    governedAc = GetPowerLoss(governedRpm, governedRpm, peakTorqueRpm, vehicleType, true) - governedLoss;
    peakAc = GetPowerLoss(peakTorqueRpm, governedRpm, peakTorqueRpm, vehicleType, true) - peakLoss;
}

std::string CAccessories::GetFanText(const CUnitSettings& units) const
{
    // SetFanType accepts any byte, so the type is checked before it indexes the names.
    if (m_FanType >= std::size(kFanTypeNames))
        return {};
    std::string text = LoadStringOrEmpty(kFanTypeNames[m_FanType]);
    if (m_FanType == kUserFanType)
        text +=
            " (" + FormatC("%.1f", m_FanLoss * units.GetPowerFactor()) + " " + units.GetPowerLabel() + ")";
    return text;
}

std::string CAccessories::FormatUserLoss(double lossHp, const std::string& speedText,
                                         const CUnitSettings& units) const
{
    if (!m_UserLosses)
        return {};
    return FormatText(IDS_USER_LOSS_AT_SPEED, lossHp * units.GetPowerFactor(), units.GetPowerLabel().c_str(),
                      speedText.c_str());
}

std::string CAccessories::GetPeakTorqueLossText(const CUnitSettings& units) const
{
    return FormatUserLoss(m_PeakTorqueLoss, LoadStringOrThrow(IDS_LOSS_AT_PEAK_TORQUE), units);
}

std::string CAccessories::GetRatedSpeedLossText(const CUnitSettings& units) const
{
    return FormatUserLoss(m_RatedSpeedLoss, LoadStringOrThrow(IDS_LOSS_AT_RATED_SPEED), units);
}

bool CAccessories::IsRunnable() const
{
    using namespace road_vehicle;
    // The limits are symmetric, so negative losses and factors within them pass too.
    const auto power = [](double hp) { return IsWithin(hp, -MOST_ACCESSORY_POWER, MOST_ACCESSORY_POWER); };
    return IsWithin(m_FanFactor, -MOST_FAN_FACTOR, MOST_FAN_FACTOR) && power(m_FanLoss) &&
           power(m_PeakTorqueLoss) && power(m_RatedSpeedLoss);
}

HRESULT CAccessories::WriteStream(CStorageHelper& storage) const
{
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream("Accessories");
    if (!stream)
        return E_FAIL;
    CItemWriter out(*stream);
    out.Item(m_FanFactor).Item(m_FanLoss).Item(m_PeakTorqueLoss).Item(m_RatedSpeedLoss);
    out.Item(m_FanType).Item(m_AirConditioning).Item(m_UserLosses);
    stream->CloseStream();
    return out.Result();
}

HRESULT CAccessories::ReadStream(CStorageHelper& storage, std::uint16_t /*version*/)
{
    std::unique_ptr<CStorageHelper> stream;
    const HRESULT opened = OpenComponentStream(storage, "Accessories", stream);
    if (!stream)
        return opened;
    CItemReader in(*stream);
    // The order must match WriteStream item for item. The fan factor is taken from the stream and
    // not looked up again from the fan type.
    in.Item(m_FanFactor).Item(m_FanLoss).Item(m_PeakTorqueLoss).Item(m_RatedSpeedLoss);
    in.Item(m_FanType).Item(m_AirConditioning).Item(m_UserLosses);
    stream->CloseStream();
    return in.Result();
}
