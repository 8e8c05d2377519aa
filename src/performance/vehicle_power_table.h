#pragma once
// The vehicle power capabilities result (type 8): for every forward gear step,
// from 800 r/min (850 in the later steps) to the rated r/min plus 50, how the
// engine's power reaches the wheels and how much of it the road takes; with
// a cruise rating the two top steps again on cruise power. The chart builds
// its curves from CalculateVehiclePower too.
//
// Columns (internal / display twin): speed 0 / 1 (mile/h), a spacer 2, engine
// r/min 3, then hp / display power: gross 4 / 5, net 6 / 7, driveline loss
// 8 / 9, wheel 10 / 11, air resistance 12 / 13, rolling resistance 14 / 15,
// and gradeability 16 (%).
#include "performance/result_frame.h"

#include <vector>

class CConfig;

struct VEHICLE_POWER_POINT {
    double engineRpm = 0.0;     // r/min
    double speed = 0.0;         // mile/h
    double grossPower = 0.0;    // hp
    double netPower = 0.0;      // hp: gross less fan and accessories
    double drivelineLoss = 0.0; // hp: net less wheel
    double wheelPower = 0.0;    // hp
    double airPower = 0.0;      // hp of air resistance at the speed
    double rollingPower = 0.0;  // hp of rolling resistance at the speed
    double gradeability = 0.0;  // %
};

// The points of forward step gear: the first at startRpm, then one at each
// even whole mile/h below endRpm, the last at exactly endRpm. cruise selects
// the cruise rating's power and fan reference (the gradeability stays on the
// rated engine). The list ends early, without its end point, where the engine
// r/min stops rising with the speed, and after at most 500 points.
std::vector<VEHICLE_POWER_POINT> CalculateVehiclePower(const CConfig& config, int gear, double startRpm,
                                                       double endRpm, bool cruise);

class CVehiclePowerTable : public CResultTable {
public:
    // Builds the table and converts it once.
    explicit CVehiclePowerTable(const CConfig& config);

    // Fills the display twins in the current user's units; repeatable.
    void ConvertUnits();

    // The unit pass; the result has no notes.
    void PrepareForDisplay(const CConfig& config) override;

    int m_CruiseGears = 2;
};
