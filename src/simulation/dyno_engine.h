#pragma once
// One engine of a dynamometer run: an engine rating (or cruise-rating pair)
// from the engine data, prepared for replaying a load profile, with the fuel
// and DEF it used spread over engine-speed and load bands.
//
// Failures are negative codes; the engine keeps an error flag and the text of
// the failure, which whoever talks to the user shows. Units: r/min,
// percent, hp, lb, s.
#include "model/engine_tables.h"
#include "simulation/dyno_bands.h"

#include <memory>
#include <string>

class CEngine;

// The integrated results of one engine. All zero until Finish, which sets the
// totals and the percent tables.
class CDynoEngineResults {
public:
    // Load limits 10 ... 100 percent and the engine's ten r/min band limits.
    void Init(const CEngine& engine);
    // Adds the pounds to the cell of the sample's speed and load bands.
    void AddSample(double rpm, double load, double fuel, double def);
    // Totals (the sums of the tables) and the shares of them.
    void Finish();

    double m_TotalFuel = 0.0; // lb
    double m_TotalDef = 0.0;  // lb
    DynoBandLimits m_RpmLimits{};
    DynoBandLimits m_LoadLimits{};
    DynoBandTable m_Fuel{};        // lb
    DynoBandTable m_Def{};         // lb
    DynoBandTable m_FuelPercent{}; // of the total fuel
    DynoBandTable m_DefPercent{};  // of the total DEF
    DynoBandRow m_FuelPercentBySpeed{};
    DynoBandRow m_DefPercentBySpeed{};
    DynoBandRow m_FuelPercentByLoad{};
    DynoBandRow m_DefPercentByLoad{};
};

class CDynoEngine {
public:
    // The engine reads its rating and maps from tables (only read; they must
    // outlive it). id is an engine rating id or a cruise-rating pair id.
    explicit CDynoEngine(const CEngineTables& tables, int id = 0, std::string description = {});
    ~CDynoEngine();
    CDynoEngine(const CDynoEngine&) = delete;
    CDynoEngine& operator=(const CDynoEngine&) = delete;

    // Loads the engine (the id as a rating, then as a cruise-rating pair),
    // its splines, and its results' band limits. 0; -1 when the engine data
    // cannot give it (an id outside 0 to 65535 names no engine); -2 when an
    // object cannot be made; -6 from CheckFuelMap.
    [[nodiscard]] int LoadEngine();
    // -6 with its error when the engine has no advanced fuel map, else 0.
    [[nodiscard]] int CheckFuelMap();

    // hp that a load (percent of full load, the cruise curve allowed) demands.
    double GetLoadPower(double rpm, double load) const;
    // lb of fuel (advanced map requested) and of DEF over seconds.
    double GetFuelUsed(double rpm, double power, double seconds) const;
    double GetDefUsed(double rpm, double power, double seconds) const;

    // Sets the error flag (for good) and the failure's text.
    void SetError(const std::string& text);

    int m_EngineId = 0;
    double m_MaxRpm = 0.0; // the top band limit: governed speed plus droop
    bool m_Error = false;
    std::string m_ErrorText;
    std::string m_Description;
    std::unique_ptr<CEngine> m_Engine;
    std::unique_ptr<CDynoEngineResults> m_Results;

private:
    CEngineTables m_Tables;
};
