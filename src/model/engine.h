#pragma once
// The engine component of a vehicle configuration (the dynamometer builds its
// own too): the chosen rating with two companions (a cruise-power rating and a
// torque-limited copy), the speed settings, the torque limit, the governor
// droop, the idle speeds, the base and advanced fuel maps and the K-factor
// curve. Its central service is the full-load power at any r/min: the rated
// curve from 800 r/min to the governed speed, a torque ramp from 0 below
// 800 r/min and the governor droop above the governed speed.
//
// Internal units: r/min, hp, lb-ft, mile/h, lb/h, lb/US gal. Getters and
// setters that take a unit factor convert from and to the user's display unit
// (a factor of 1.0 is the internal unit, 0 means none). A value type: a copy
// shares nothing with its source.
#include "foundation/hresult.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"
#include "model/engine_fuel_map.h"
#include "model/engine_rating.h"

#include <cstdint>
#include <string>
#include <vector>

class CEngineData;
class CStorageHelper;
class CTransmissionInput;
struct CEngineTables;

// Slots of the K-factor curve: the rated curve's 17 and five droop points.
constexpr int KFACTOR_CURVE_SLOTS = 22;
// Engine ids from here on name a cruise-power pairing.
constexpr std::uint16_t FIRST_CRUISE_RATING_ID = 10001;

class CEngine {
public:
    // No rating loaded (a curve of 17 zero points, so governed 0 r/min), 1550
    // lb-ft at 1800 r/min, model year 2019, id 9896, cruise control on, droop
    // 75 r/min, 65 mile/h speed limit and cruise speed, no maps, no torque
    // limit.
    CEngine();

    // --- Speeds, ratings and power ---------------------------------------------
    // The x of the rated curve's last counted point, truncated (0 without one).
    int GetGovernedRpm() const;
    // Full-load power at rpm: linear on the rated curve between 800 r/min and
    // the governed speed (the larger of rated and cruise curve with useCruise
    // while a pairing is loaded); below 800 r/min the rated T800 torque falling
    // to 0 at 0 r/min; from the governed speed the straight line to 0 hp at
    // governed + droop, continued below 0 beyond it. Throws std::runtime_error
    // when a curve has too few points for the lookup.
    double GetPower(double rpm, bool useCruise) const;
    // The same on the torque-limited rating: between 800 r/min and the
    // governed speed its spline (and the cruise curve's spline with useCruise).
    double GetLimitedPower(double rpm, bool useCruise) const;
    // Sets the torque limit from a value in display units and builds
    // m_Limited: the rated curve capped at the limit, the last capped point
    // moved to where the rated torque falls to the limit (that speed in
    // m_Limited.PeakTorqueRPM2), its spline set up. 0 takes the limit out of
    // force, leaves the rest as it was and gives false. The only way to change
    // the limit, its flag and the limited rating, so that the three agree.
    // True when a limit is in force on a curve whose spline was set up; a
    // curve that cannot be built throws as SetupSpline does.
    [[nodiscard]] bool SetTorqueLimit(std::uint16_t limit, double torqueFactor);
    // Whether the power look-ups can run: the rated curve, the limited curve
    // while a limit is in force and the cruise curve while a pairing is loaded
    // are each a runnable curve (CPowerCurve::IsRunnable). Every set engine's
    // are; a document's can have been zeroed or cut. Documents before 1.6 do
    // not store the limited curve (the engine keeps the one it had), so the
    // reader of one passes limitedStored false and it is not asked for.
    bool IsRunnable(bool limitedStored = true) const;
    // The splines of the rated curve, then of the limited curve while a limit
    // is in force, then of the cruise curve while a pairing is loaded; true
    // when all succeeded. Throws std::runtime_error when a curve's speeds do
    // not ascend.
    [[nodiscard]] bool SetupSplines();
    // m_Rated (and m_Cruise) from the engine tables, with the 800 r/min point
    // in front: id is an EngineId, or with cruise a CruiseRatingID. 0; -1 when
    // an engine is missing (that rating keeps its values); -2 with message
    // 61218 when no pairing has the id or its cruise engine is missing. Never
    // rebuilds m_Limited: the owner sets the torque limit again after it.
    [[nodiscard]] int LoadRatings(std::uint16_t id, bool cruise, const CEngineTables& tables);
    // m_Rated from a record as it is (no 800 r/min point).
    void SetRating(const CEngineData& record);
    // m_Rated, or m_Cruise (InUse while it is a pairing's), as given. As
    // after LoadRatings, the splines follow at SetupSplines and the limited
    // rating at SetTorqueLimit.
    void SetRating(const CEngineRating& rating) { m_Rated = rating; }
    void SetCruiseRating(const CEngineRating& rating) { m_Cruise = rating; }
    // Puts (800 r/min, T800 torque) in front of a rating's curve, the last slot
    // dropping off; the count ends in front of the first zero power after it.
    // Throws through CheckCurveStart.
    void InsertClutchEngagePoint(CPowerCurve& curve) const;
    // Throws std::runtime_error "x Data is empty", or "The fisrt value of <x0>
    // is not greater than <limit>" unless the first speed is above limitRpm.
    static void CheckCurveStart(double limitRpm, const std::vector<double>& x);

    void SetSpeedLimit(double value, double speedFactor);
    double GetSpeedLimit(double speedFactor) const { return m_SpeedLimit * speedFactor; }
    double GetCruiseSpeed(double speedFactor) const { return m_CruiseSpeed * speedFactor; }
    // The speed limit, or with cruise control the cruise speed when the limit
    // is not above it.
    double GetMaxRoadSpeed(double speedFactor) const;
    double GetT800Torque(double torqueFactor) const { return m_Rated.T800Torque * torqueFactor; }
    // The truck idle speed for trucks and fire trucks (vehicle types 0..2,
    // 8..14), the coach idle speed for buses and coaches (3..7).
    std::uint16_t GetIdleRpm(std::uint8_t vehicleType) const;
    // m_Rated.EngineId: the cruise-rating id while a pairing is loaded.
    std::uint16_t GetRatingId() const { return m_Rated.EngineId; }

    // --- Fuel and DEF maps -----------------------------------------------------
    // Engines of model year 2010 on certified 1, 2, 4 or 8 use diesel exhaust
    // fluid: their advanced map is the DEF map and fuel always comes from the
    // base map.
    bool UsesDef() const;
    // The advanced map's name is empty or "NONE" in any case.
    bool IsFuelMapAdvNone() const;
    // The engine has no advanced map, so its base map serves every fuel lookup
    // and it has no DEF figures; the economy results say so.
    bool IsBaseMapOnly() const;
    // LoadRatings, then the fuel maps: both, or for an engine without an
    // advanced map the base map alone. 0; LoadRatings' failure; or the sum of
    // the map loaders' results.
    [[nodiscard]] int LoadFromDataFiles(std::uint16_t id, bool cruise, const CEngineTables& tables);
    // One map from its FuelMap header and its fuel-data lines, with the map's
    // density and idle rate and the idle speeds. 0; -1 with message 61225 when
    // there is no header; -1 with a message when the header asks for more than
    // a map holds (the map is then unchanged); -10 (base) or -1 (advanced) when
    // fewer lines exist than the header asks for (those found stay in).
    [[nodiscard]] int LoadFuelMapBase(const CEngineTables& tables);
    [[nodiscard]] int LoadFuelMapAdv(const CEngineTables& tables);

    // The map in use is the base map, or the advanced map with useAdvanced for
    // an engine without DEF that has one. Lookups interpolate within the two
    // lines around rpm and between them, extending beyond the map.
    // Fuel rate in lb/h at rpm and power (hp); 1.0 while no map is loaded.
    double GetFuelRate(double rpm, double power, bool useAdvanced) const;
    // Power (hp) at rpm for a fuel rate; the rated power while no map is loaded.
    double GetPowerFromFuel(double rpm, double fuelRate, bool useAdvanced) const;
    // DEF rate in lb/h: 0 without DEF or without a DEF map; 1.0 while no map
    // is loaded.
    double GetDefRate(double rpm, double power) const;
    double GetFuelDensity(bool useAdvanced) const;
    double GetIdleFuelRate(bool useAdvanced) const;
    const ENGINE_FUEL_MAP& GetFuelMapData(bool useAdvanced) const;
    std::string GetFuelMapName(bool useAdvanced) const;
    double GetDefDensity() const;
    double GetDefIdleRate() const;

    // --- Stream and texts ------------------------------------------------------
    // The "Engine" stream. Writing: E_FAIL when the stream cannot be created,
    // else the first failing write. Reading (version = major * 256 + minor):
    // S_OK and no change without the stream (STG_E_READFAULT for one that
    // cannot be opened); the first failing read, or STG_E_DOCFILECORRUPT for a
    // curve or map count larger than its array, leaves the engine as it was.
    // After a whole read the ratings are loaded again from the tables (the
    // stored values stay for a rating whose record is missing) and an engine
    // without an advanced map gets its base map.
    [[nodiscard]] HRESULT WriteStream(CStorageHelper& storage) const;
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& storage, std::uint16_t version,
                                     const CEngineTables& tables);

    // Headline texts in display units, such as "420/450 hp @ 1800 r/min".
    std::string FormatRatedPowerShort(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatPeakTorqueShort(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatCruisePowerShort(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatCruiseTorqueShort(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatRatedPower(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatPeakTorqueAtRpm(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatCruisePower(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatCruiseTorque(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatDualPower(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatRating(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatPower(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatPeakTorque(const CUnitSettings& units = CurrentUnitSettings()) const;
    std::string FormatRatedRpm() const;
    std::string FormatPeakTorqueRpm() const;

    // --- K-factor curve --------------------------------------------------------
    // K = (n / r)^1.5 / (5252 P)^0.5 at the rated curve's speeds and five
    // points into the droop band, P the net power at the transmission input
    // and r its input ratio; the curve ends where P is no longer positive.
    // True when it holds 2 points or more.
    [[nodiscard]] bool BuildKFactorCurve(const CTransmissionInput& input);
    // The engine r/min at which the engine's K-factor equals kFactor, by
    // twelve bisection steps in the curve's bracket; -1 when kFactor is below
    // every K-factor of the curve.
    double FindKFactorRpm(double kFactor, const CTransmissionInput& input) const;

    // --- Component data --------------------------------------------------------
    // The chosen rating; its curve starts with the 800 r/min point once loaded.
    const CEngineRating& GetRating() const { return m_Rated; }
    // The cruise-power rating of a pairing: InUse while one is loaded.
    const CEngineRating& GetCruiseRating() const { return m_Cruise; }
    // The chosen rating capped at the torque limit (SetTorqueLimit builds it).
    const CEngineRating& GetLimitedRating() const { return m_Limited; }

    // Non-zero: the top two gears are cruise gears and the cruise speed is the
    // road speed.
    std::int32_t GetCruiseControl() const { return m_CruiseControl; }
    void SetCruiseControl(std::int32_t value) { m_CruiseControl = value; }
    // One of the two speeds alone, in mile/h (SetSpeedLimit sets both).
    void SetSpeedLimitAlone(double value) { m_SpeedLimit = value; }
    void SetCruiseSpeed(double value) { m_CruiseSpeed = value; }
    // Governor droop band, r/min.
    std::uint16_t GetDroop() const { return m_Droop; }
    void SetDroop(std::uint16_t value) { m_Droop = value; }

    // The torque limit in lb-ft, and 1 while it is in force (SetTorqueLimit).
    std::uint16_t GetTorqueLimit() const { return m_TorqueLimit; }
    std::int32_t GetTorqueLimited() const { return m_TorqueLimited; }
    // Top gears in which the torque limit does not apply.
    std::uint16_t GetExemptGears() const { return m_ExemptGears; }
    void SetExemptGears(std::uint16_t value) { m_ExemptGears = value; }

    // The maps as loaded, whichever is in use (GetFuelMapData gives that one);
    // a map set whole keeps the density and idle rate it had.
    const ENGINE_FUEL_MAP& GetBaseMap() const { return m_BaseMap; }
    void SetBaseMap(const ENGINE_FUEL_MAP& map) { m_BaseMap = map; }
    const ENGINE_FUEL_MAP& GetAdvMap() const { return m_AdvMap; }
    void SetAdvMap(const ENGINE_FUEL_MAP& map) { m_AdvMap = map; }
    // Each map's fluid density (lb/US gal) and idle rate (lb/h); the advanced
    // map's fluid is diesel exhaust fluid for an engine that uses it.
    double GetBaseFuelDensity() const { return m_BaseFuelDensity; }
    void SetBaseFuelDensity(double value) { m_BaseFuelDensity = value; }
    double GetBaseIdleFuelRate() const { return m_BaseIdleFuelRate; }
    void SetBaseIdleFuelRate(double value) { m_BaseIdleFuelRate = value; }
    double GetAdvFuelDensity() const { return m_AdvFuelDensity; }
    void SetAdvFuelDensity(double value) { m_AdvFuelDensity = value; }
    double GetAdvIdleFuelRate() const { return m_AdvIdleFuelRate; }
    void SetAdvIdleFuelRate(double value) { m_AdvIdleFuelRate = value; }
    // The idle speeds GetIdleRpm chooses between.
    std::uint16_t GetCoachIdleRpm() const { return m_CoachIdleRPM; }
    void SetCoachIdleRpm(std::uint16_t value) { m_CoachIdleRPM = value; }
    std::uint16_t GetTruckIdleRpm() const { return m_TruckIdleRPM; }
    void SetTruckIdleRpm(std::uint16_t value) { m_TruckIdleRPM = value; }
    // x r/min, y K-factor (BuildKFactorCurve).
    const CPowerCurve& GetKFactorCurve() const { return m_KFactorCurve; }

private:
    double m_CruiseSpeed = 0.0;       // mile/h
    double m_SpeedLimit = 0.0;        // mile/h
    double m_BaseFuelDensity = 0.0;   // lb/US gal
    double m_BaseIdleFuelRate = 0.0;  // lb/h
    double m_AdvFuelDensity = 0.0;    // lb/US gal (DEF for a DEF engine)
    double m_AdvIdleFuelRate = 0.0;   // lb/h
    std::int32_t m_CruiseControl = 1; // the top two gears are cruise gears
    std::uint16_t m_TorqueLimit = 0;  // lb-ft
    std::uint16_t m_ExemptGears = 0;  // top gears without the torque limit
    std::int32_t m_TorqueLimited = 0; // a limit is in force and m_Limited built
    ENGINE_FUEL_MAP m_BaseMap;
    ENGINE_FUEL_MAP m_AdvMap;
    CPowerCurve m_KFactorCurve{KFACTOR_CURVE_SLOTS}; // x r/min, y K-factor
    std::uint16_t m_CoachIdleRPM = 0;
    std::uint16_t m_TruckIdleRPM = 0;
    std::uint16_t m_Droop = 75; // governor droop band, r/min
    CEngineRating m_Rated;
    CEngineRating m_Cruise;  // InUse while a cruise-power pairing is loaded
    CEngineRating m_Limited; // m_Rated capped at the torque limit

    [[nodiscard]] int loadFuelMap(const CEngineTables& tables, const std::string& name, ENGINE_FUEL_MAP& map,
                                  double& density, double& idleRate, int missingLinesResult);
    bool mapsLoaded() const;
    const ENGINE_FUEL_MAP& mapInUse(bool useAdvanced) const;
    double rampPower(double rpm) const;
};
