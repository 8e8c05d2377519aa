#pragma once
// The accessory component of a configuration: the engine-driven fan and the
// other engine-driven accessories (air conditioning among them), whose power
// the engine supplies before any reaches the driveline. The accessory loss at
// an engine speed comes from built-in curves chosen by vehicle type, or from
// two losses the user enters; the fan power from the fan type. Internal unit
// hp; the unit factors of the getters and setters are those of the user's
// power unit (a factor of 0 means none). Stored as the "Accessories" stream.
#include "foundation/hresult.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"

#include <cstdint>
#include <string>

class CStorageHelper;

class CAccessories {
public:
    // Clutch fan, air conditioning, no losses entered, built-in curves.
    CAccessories();

    // Fan types 0 on/off (clutch), 1 fixed, 2 viscous take their fan factor
    // from the constant tables; type 3 (a user-entered fan loss) keeps it.
    void SetFanType(std::uint8_t type);
    void SetFanLoss(double value, double factor) { m_FanLoss = fromDisplay(value, factor); }
    void SetPeakTorqueLoss(double value, double factor) { m_PeakTorqueLoss = fromDisplay(value, factor); }
    void SetRatedSpeedLoss(double value, double factor) { m_RatedSpeedLoss = fromDisplay(value, factor); }
    double GetFanLoss(double factor) const { return m_FanLoss * factor; }
    double GetPeakTorqueLoss(double factor) const { return m_PeakTorqueLoss * factor; }
    double GetRatedSpeedLoss(double factor) const { return m_RatedSpeedLoss * factor; }

    // The accessory loss in hp at engine r/min rpm; never negative. Built in:
    // buses and coaches (vehicle types 3..5) by their accessory curve, the
    // others by a parabola in the r/min; airConditioning false leaves the air
    // conditioning out even when the vehicle has it. User losses: the parabola
    // through 0 at 0 r/min and the two losses entered at the governed and the
    // peak-torque r/min; equal speeds show calculation error 2 and give 0.
    double GetPowerLoss(double rpm, double governedRpm, double peakTorqueRpm, unsigned vehicleType,
                        bool airConditioning) const;
    // The fan power at the governed r/min for an engine power there: the
    // user's fan loss for type 3, else the fan factor's share of the power.
    double GetFanPower(double governedPower) const;
    // The loss without air conditioning at the governed and the peak-torque
    // r/min, and the share of the air conditioning at each.
    void GetAcLosses(double governedRpm, double peakTorqueRpm, unsigned vehicleType, double& governedLoss,
                     double& peakLoss, double& governedAc, double& peakAc) const;

    // The fan type's name; for a user-entered fan loss followed by the loss in
    // the display unit, "User-ent (12.0 hp)".
    std::string GetFanText(const CUnitSettings& units = CurrentUnitSettings()) const;
    // With user losses, "10.0 hp at 2100 r/min" for a loss and a speed text;
    // otherwise empty.
    std::string FormatUserLoss(double lossHp, const std::string& speedText,
                               const CUnitSettings& units = CurrentUnitSettings()) const;
    // FormatUserLoss of the loss at peak torque ("... at Peak Torque") and of
    // the loss at rated speed ("... at Rated Speed"); empty without user losses.
    std::string GetPeakTorqueLossText(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string GetRatedSpeedLossText(const CUnitSettings& units = CurrentUnitSettings()) const;

    // The "Accessories" stream, 35 bytes: the fan factor (read as stored), the
    // three losses, fan type, air conditioning, user losses. Writing: E_FAIL
    // when the stream cannot be created, else the first failing write. Reading:
    // S_OK and no change without the stream (STG_E_READFAULT for one that
    // cannot be opened); else the first failing read. The version is not used.
    [[nodiscard]] HRESULT WriteStream(CStorageHelper& storage) const;
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& storage, std::uint16_t version);
    // Whether the fan factor and the three losses are such as a road
    // vehicle's accessories can have (road_vehicle_limits.h): every result
    // takes them off the engine's power.
    bool IsRunnable() const;

    // The fan factor of the fan type (SetFanType), or as a document stored it.
    double GetFanFactor() const { return m_FanFactor; }
    std::uint8_t GetFanType() const { return m_FanType; }
    std::uint8_t GetAirConditioning() const { return m_AirConditioning; }
    void SetAirConditioning(std::uint8_t airConditioning) { m_AirConditioning = airConditioning; }
    // 1: the two losses entered stand for the built-in curves.
    std::uint8_t GetUserLosses() const { return m_UserLosses; }
    void SetUserLosses(std::uint8_t userLosses) { m_UserLosses = userLosses; }

private:
    double m_FanFactor = 0.0;      // fan power / engine power (fan types 0..2)
    double m_FanLoss = 0.0;        // hp, fan type 3
    double m_PeakTorqueLoss = 0.0; // hp at the peak-torque r/min
    double m_RatedSpeedLoss = 0.0; // hp at the governed r/min
    std::uint8_t m_FanType = 0;    // 0..3
    std::uint8_t m_AirConditioning = 1;
    std::uint8_t m_UserLosses = 0; // 1: the two losses entered instead of the curves

    static double fromDisplay(double value, double factor) { return factor == 0.0 ? value : value / factor; }
};
