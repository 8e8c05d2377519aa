#pragma once
// The key figures of a configuration that a performance comparison shows side
// by side: road and engine speeds in top gear, gradeability, constant-speed
// fuel and DEF economy, startability, idle speeds and densities, with the
// configuration's subject text and the user's short name of it.
//
// "Top gear" is the last forward step of the transmission. Units are the
// internal ones: mile/h, r/min, percent, lb/US gal, mile/US gal.
#include <optional>
#include <string>

class CConfig;

// The texts and figures as plain values (what a comparison row shows without
// its configuration).
struct CConfigFigures {
    std::string m_Subject;     // CConfig::GetSubject of the copy
    std::string m_Description; // the user's short name of the row
    double m_RoadSpeed = 0.0;  // the engine's speed limit, or its cruise speed when higher
    double m_RoadSpeedRpm = 0.0;
    double m_CruiseSpeed = 0.0;
    double m_CruiseSpeedRpm = 0.0;
    double m_GearedSpeed = 0.0; // at governed r/min in top gear
    double m_GovernedRpm = 0.0;
    // Automatic: the top step's downshift r/min; manual: the peak-torque r/min
    // of the cruise rating when cruise control is on and a pairing is loaded,
    // else of the rated rating.
    double m_DownshiftRpm = 0.0;
    double m_DownshiftRpmSpeed = 0.0;
    double m_TopGearGradeability = 0.0;   // where top gear is entered
    double m_RoadSpeedGradeability = 0.0; // 0 beyond governed r/min plus droop
    double m_RoadSpeedFuelEconomy = 0.0;  // 0 for automatics, without an advanced map, or beyond the droop
    // Likewise, and 0 without DEF. A comparison file does not store this
    // figure nor the power launch: none when the row's configuration cannot
    // give them again.
    std::optional<double> m_RoadSpeedDefEconomy = 0.0;
    double m_ReverseStartability = 0.0;
    double m_FirstStartability = 0.0;
    double m_SecondStartability = 0.0;         // 0 for automatics
    std::optional<double> m_PowerLaunch = 0.0; // peak-torque startability, automated family only
    double m_IdleRpm = 0.0;
    double m_ReverseIdleSpeed = 0.0; // 0 for automatics
    double m_FirstIdleSpeed = 0.0;   // 0 for automatics
    double m_TopDownshiftSpeed = 0.0;
    double m_FuelDensity = 0.0; // lb/US gal, the map the economies use
    double m_DefDensity = 0.0;  // 0 without DEF
};

// The subject and every figure of config; the description stays empty. The
// figures of a step the transmission lacks (no reverse, a single forward
// step) are 0.
CConfigFigures ComputeConfigFigures(const CConfig& config);
