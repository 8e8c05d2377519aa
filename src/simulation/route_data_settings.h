#pragma once
// One trip over one route: the route's totals (distance, stops, idle time,
// speed zones, grade and altitude extremes, surface class), the trip options
// of the run (outbound and return weight, round trip) and the route's name.
// The base of the route engine and of the run's and the comparison's results;
// a comparison document keeps it as its "RouteData" stream.
//
// Units: distance mile, idle time s, grades percent, altitudes ft, weights lb.
#include "foundation/hresult.h"

#include <cstdint>
#include <string>
#include <vector>

class CStorageHelper;
class CUnitSettings;

class CRouteDataSettings {
public:
    CRouteDataSettings() = default;

    // Every number 0 and the name empty.
    void Reset() { *this = CRouteDataSettings(); }

    // 1 with a route name, 0 without: the number of names the stream and the
    // report tables hold.
    int GetRouteCount() const { return m_RouteName.empty() ? 0 : 1; }

    // Takes every field of other; null leaves this as it is.
    void Copy(const CRouteDataSettings* other);

    // Whether both describe the same trip, so that their runs may be compared:
    // same distance and idle time (a one-way trip matches a round trip of twice
    // its distance, and twice its idle time within 1e-4 s), surface class,
    // altitude extremes and route name. Stops, speed zones, grades and weights
    // play no part.
    bool IsEqual(const CRouteDataSettings& other) const;
    // Whether both name the same route (the comparison's route name test).
    bool IsSameRoute(const CRouteDataSettings& other) const;
    // Why IsEqual tells this trip (a run's) from recorded (a comparison's):
    // one line for each difference, "<what>: <this> in this run, <recorded>
    // in the table", in the units of units: the route, the kind of trip
    // (only where it changes more than the doubling of a round trip), the
    // distance, the stops (each stop the trip dialog adds is a point of the
    // route), the idle time at the stops when the stops agree, the surface
    // class and the highest and lowest point. Empty when IsEqual holds.
    std::vector<std::string> TripDifferences(const CRouteDataSettings& recorded,
                                             const CUnitSettings& units) const;

    // "One Way Trip - Outbound weight 80000 lb", or the round trip's text with
    // both weights, in the weight unit of units; empty when the text is missing
    // from the string table. The first form takes the current user's units.
    std::string GetTripText() const;
    std::string GetTripText(const CUnitSettings& units) const;

    // The "RouteData" stream of storage: the name count (16-bit) and names,
    // then distance, stops, idle time, speed zones, maximum and minimum grade,
    // maximum and minimum altitude, surface class, return weight, outbound
    // weight, round trip. Write: E_FAIL when the stream cannot be created, else
    // the first failing write (E_INVALIDARG for a name of more than 32766
    // bytes). Read: S_OK and no change when storage has no such stream,
    // STG_E_READFAULT when it has one that cannot be opened; otherwise the
    // fields in order up to the first failing read, whose code is returned;
    // the fields after it keep their values, but for the surface class and the
    // round trip, which become 0. A name count above 1 keeps the last name; 0
    // or less keeps the name as it was. The version is not used.
    [[nodiscard]] HRESULT Write(CStorageHelper& storage) const;
    [[nodiscard]] HRESULT Read(CStorageHelper& storage, std::int16_t version);

    double m_Distance = 0.0;         // mile, the whole run route
    std::int32_t m_Stops = 0;        // route points with an idle time (stop markers too)
    double m_IdleTime = 0.0;         // s, all route points together
    std::int32_t m_SpeedZones = 0;   // 1 + the speed-limit changes
    double m_MaxGrade = 0.0;         // percent
    double m_MinGrade = 0.0;         // percent, the steepest descent
    double m_MaxAltitude = 0.0;      // ft
    double m_MinAltitude = 0.0;      // ft
    double m_OutboundWeight = 0.0;   // lb
    double m_ReturnWeight = 0.0;     // lb, the outbound weight again on a one-way trip
    std::int32_t m_RoundTrip = 0;    // 0 one way, 1 there and back
    std::int32_t m_SurfaceClass = 0; // 1 when the route starts on a surface factor above 1.5
    std::string m_RouteName;         // empty: no route
};

// The name of the stream a comparison document keeps the settings in.
inline constexpr const char* ROUTE_DATA_STREAM = "RouteData";
