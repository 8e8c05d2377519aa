#pragma once
// One row of a simulation comparison, and the result row of every run: a
// performance comparison row (the configuration copy the run reads, its
// subject, description and key figures), the route settings of the run, and
// the run's counters and totals. The run accumulates its counters into the
// row as it goes; at its end SetResults stores the trip totals and derives
// the economies and the average speed.
//
// Units: ft for interval distances, miles for the trip distance, s, US gal,
// lb, percent, mile/h, mile/US gal.
#include "simulation/config_table.h"
#include "simulation/route_data_settings.h"

#include <cstdint>

// The run-result block of a row.
struct CSimResultBlock {
    std::int32_t m_ShiftCount = 0;
    std::int32_t m_TopShiftCount = 0;       // between top and top-1, either way
    std::int32_t m_TopDownshifts = 0;       // top to top-1
    std::int32_t m_TopMinus1Downshifts = 0; // top-1 to top-2
    double m_AverageLoad = 0.0;             // percent, time-weighted
    double m_IdleTime = 0.0;                // s added by the percent-idle option
    double m_IdleFuel = 0.0;                // US gal of that idle time
    double m_CruiseTime = 0.0;
    double m_CruiseFuel = 0.0;
    double m_CruiseDistance = 0.0; // ft
    double m_AverageSpeed = 0.0;   // mile/h
    double m_FuelEconomy = 0.0;    // mile/US gal
    double m_DefEconomy = 0.0;     // mile/US gal
    double m_TripTime = 0.0;       // s
    double m_TopGearTimePercent = 0.0;
    double m_TopGearTime = 0.0;
    double m_TopGearDistance = 0.0; // ft
    double m_TopGearFuel = 0.0;
    double m_TopGearMinus1Fuel = 0.0;
    double m_TopGearMinus1Time = 0.0;
    double m_TopGearMinus1Distance = 0.0; // ft
    double m_TopGearCruiseTime = 0.0;
    double m_TopGearCruiseFuel = 0.0;
    double m_TopGearCruiseDistance = 0.0; // ft
    double m_TripFuel = 0.0;              // US gal
    double m_TripDef = 0.0;               // US gal
    double m_TripDistance = 0.0;          // miles
    double m_IdleFuelRate = 0.0;          // lb/h
    double m_AdvancedMapTime = 0.0;       // s
    double m_RegenFuel = 0.0;             // lb
};

class CSimTable : public CConfigTable, public CRouteDataSettings, public CSimResultBlock {
public:
    CSimTable() = default;

    // The run's idle time, not the route's (CRouteDataSettings::m_IdleTime).
    using CSimResultBlock::m_IdleTime;

    // The trip totals, then: fuel economy = miles / (regeneration fuel at the
    // row's fuel density, guarded, + fuel) when fuel is above 0, else 0; DEF economy =
    // miles / DEF when DEF is above 0; average speed = miles / seconds x 3600
    // when seconds are above 0; the engine's idle fuel rate (advanced map).
    void SetResults(double fuel, double def, double miles, double seconds, double topGearPercent,
                    double advancedMapTime, double regenFuel);

    // CConfigTable::Copy, the route settings, and of the result block the
    // counters, average load, idle time, average speed, economies, trip
    // totals, top-gear percent, top-1 time, advanced-map time and
    // regeneration fuel; the rest of the block (idle fuel, cruise, top-gear
    // time, distance and fuel, top-1 fuel and distance, top-gear cruise, idle
    // fuel rate) is 0 in the copy. Null, or the row itself: nothing.
    void Copy(const CSimTable* other);

    // CConfigTable::Write, the route settings' "RouteData", then "SimResults"
    // (21 doubles and 4 integers, 184 bytes). E_FAIL when "SimResults" cannot
    // be created.
    [[nodiscard]] HRESULT Write(CStorageHelper& storage) const;
    // What Write writes; without "SimResults" the block keeps its values. The
    // economies and average speed are read as stored. On any failure the row
    // is left exactly as it was and the first failing code is returned.
    [[nodiscard]] HRESULT Read(CStorageHelper& storage, std::int16_t version);
};

inline constexpr const char* SIM_RESULTS_STREAM = "SimResults";
