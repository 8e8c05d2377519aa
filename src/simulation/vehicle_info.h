#pragma once
// What the driveline does in one simulation step: the step mode, the engine's
// operating point (engine r/min, both sides of the converter, demanded and
// available power, motoring power, power left for acceleration), the
// acceleration, the fuel and DEF rates, the clutch and the service brakes, and
// the speed window the driver aims at. A simulation state holds two: the
// operating point at its own speed, and the one its last advance was made with.
//
// A plain value that owns nothing (the status label points at static text).
// Units: r/min, hp, lb-ft, mile/h, mile/h per second, lb/h, percent. Gears are
// forward steps of the configuration's transmission.
#include <cstdint>

class CConfig;
class CRouteEng;
class CVehicleState;

// Step modes.
enum STEP_MODE : std::int32_t {
    MODE_NOT_STEPPED = 0,
    MODE_DRIVE = 1,  // a step whose acceleration was searched
    MODE_STEADY = 2, // constant speed
    MODE_GEAR_UP = 3,
    MODE_GEAR_DOWN = 4,
    MODE_NEXT_SECTION = 5, // an automatic step reached a new route point
    MODE_WAITING = 6,      // standing at a stop
};

// Status labels; no computation reads them.
extern const char* const STATUS_CONSTANT_SPEED;
extern const char* const STATUS_CONSTANT_SPEED_BRAKES;
extern const char* const STATUS_INCREASE_VELOCITY;
extern const char* const STATUS_INCREASE_VELOCITY_BRAKES;
extern const char* const STATUS_DECREASE_VELOCITY;
extern const char* const STATUS_DECREASE_VELOCITY_BRAKES;
extern const char* const STATUS_UP_MORE_HP;
extern const char* const STATUS_DOWN_MORE_HP;
extern const char* const STATUS_DOWN_AVOID_STALLING;
extern const char* const STATUS_UP_FUEL_ECON;
extern const char* const STATUS_DOWN_FUEL_ECON;
extern const char* const STATUS_BELOW_800_RPM;

class CVehicleInfo {
public:
    void Copy(const CVehicleInfo& other) { *this = other; }

    // Clutch open: no label, engine and input r/min 0.
    void Disengage();
    // Clutch closed at idle.
    void Engage(const CConfig& config);
    void SetSteady();
    // Standing at a stop: idle r/min and the idle fuel and DEF rates.
    void SetWaiting(const CConfig& config);
    void UpdateStatusText();

    // The operating point for a wanted acceleration at speed with the engine
    // demand solved directly. True when the acceleration is possible (perhaps
    // held to full power), false when the gear cannot take the speed below maxRpm.
    bool TryAcceleration(const CConfig& config, double wanted, double speed, int gear, bool cruise,
                         double grossWeight, double effectiveWeight, double grade, double surface,
                         double maxRpm);
    // The acceleration the driver wants: the braking deceleration while
    // braking, 0 at the top of the target window or when steady, else up to
    // the maximum (a progressive schedule's r/min rise in its gear groups).
    double TargetAcceleration(const CConfig& config, double topSpeed, double speedLimit, double windowSpeed,
                              double decisionSpeed, int gear, bool schedule, bool steady, bool braking,
                              bool exceed);
    // The target window from the gear's shift speeds, capped at cap.
    void SetTargetSpeeds(const CConfig& config, double cap, double speed, int gear);
    // The operating point at a speed from the power balance, for a wanted
    // acceleration; cruise may be switched on when the speed holds steady in a
    // cruise gear.
    void OperatingPoint(const CConfig& config, const CRouteEng& route, const CVehicleState& vehicle,
                        double grossWeight, double effectiveWeight, double wanted, double speed, int gear,
                        double altitude, bool& cruise);
    // The target acceleration in the schedule's gear for the vehicle's speed,
    // then the operating point at speed in gear.
    void OperatingPointAtSpeed(const CConfig& config, const CRouteEng& route, const CVehicleState& vehicle,
                               double grossWeight, double effectiveWeight, double speed, int gear,
                               double altitude, bool steady, bool& cruise, bool exceed);
    void UpdateFuelRate(const CConfig& config, bool steady, bool cruise);
    void UpdateDefRate(const CConfig& config);
    // The speed change of the next trial, toward the window's top or bottom,
    // at most the maximum trial step either way.
    double TrialSpeedStep(double speed, bool braking) const;

    // Engine load in percent of the available power: 0 without available
    // power, never negative.
    double GetLoadPercent() const;

    std::int32_t m_MapSelect = 1; // 1 advanced map, 0 base
    std::int32_t m_Mode = MODE_NOT_STEPPED;
    const char* m_StatusText = nullptr;
    double m_ShaftRpm = 0.0;
    double m_EngineRpm = 0.0;
    double m_InputRpm = 0.0;
    double m_Acceleration = 0.0;
    double m_FuelPercent = 0.0;
    double m_FuelRate = 0.0;
    double m_DefRate = 0.0;
    double m_ZeroFuelPower = 0.0;
    double m_AvailablePower = 0.0;
    double m_DemandedPower = 0.0;
    double m_FullDemandPower = 0.0;
    double m_AccelPower = 0.0;
    double m_ReservePower = 0.0;
    double m_ShaftTorque = 0.0;
    double m_InputTorque = 0.0;
    bool m_Engaged = false;
    bool m_Braking = false;
    double m_MinTargetSpeed = 0.0;
    double m_MaxTargetSpeed = 0.0;

private:
    void demandAt(const CConfig& config, double grade, double surface, double grossWeight,
                  double effectiveWeight, double wanted, double speed, int gear, double altitude,
                  bool cruise);
};
