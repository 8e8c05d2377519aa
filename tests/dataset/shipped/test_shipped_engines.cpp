// The engine side of the shipped data is realistic and hangs together: each
// rating's curve agrees with its rated and peak figures, its fuel maps belong
// to it and burn fuel at realistic rates, its cruise pairing names real
// ratings, and its regeneration look-up finds records for every application
// it serves.
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "fueldata/fuel_data_data_file.h"
#include "shipped_data_set.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

using ShippedEngines = ShippedDataSet;

constexpr double CURVE_TOLERANCE = 0.01; // of the rated power and the peak torque

std::vector<std::pair<double, double>> CurvePoints(const CEngineData& e)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < ENGINE_CURVE_POINTS && e.m_HP[i] != 0.0; ++i)
        points.emplace_back(e.m_RPM[i], e.m_HP[i]);
    return points;
}

// Power on the curve at rpm, linear between points; NaN outside it.
double PowerAt(const std::vector<std::pair<double, double>>& points, double rpm)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [x0, y0] = points[i - 1];
        const auto [x1, y1] = points[i];
        if (x0 <= rpm && rpm <= x1)
            return y0 + (y1 - y0) * (rpm - x0) / (x1 - x0);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double TorqueAt(const std::vector<std::pair<double, double>>& points, double rpm)
{
    return PowerAt(points, rpm) * 5252.0 / rpm;
}

std::vector<CEngineData> Engines()
{
    std::vector<CEngineData> all;
    CEngineData e;
    for (int i = 0; ShippedDataSet::Manager().GetEngineDataFile().GetRecord(e, i) == 0; ++i)
        all.push_back(e);
    return all;
}

bool UsesDef(const CEngineData& e)
{
    return e.m_ModelYear >= 2010 && (e.m_Cert == 1 || e.m_Cert == 2 || e.m_Cert == 4 || e.m_Cert == 8);
}

TEST_F(ShippedEngines, EveryCurveAgreesWithItsRatedAndPeakFigures)
{
    for (const CEngineData& e : Engines()) {
        SCOPED_TRACE("EngineId " + std::to_string(e.m_EngineId));
        const auto points = CurvePoints(e);
        ASSERT_GE(points.size(), 2u);
        EXPECT_GT(points.front().first, 800.0);
        for (std::size_t i = 1; i < points.size(); ++i)
            EXPECT_GT(points[i].first, points[i - 1].first);
        EXPECT_NEAR(PowerAt(points, e.m_RatedRPM), e.m_RatedHP, CURVE_TOLERANCE * e.m_RatedHP);
        EXPECT_LE(e.m_RatedRPM, points.back().first) << "governed below rated speed";

        double largest = 0.0;
        for (const auto& [rpm, hp] : points)
            largest = std::max(largest, hp * 5252.0 / rpm);
        EXPECT_NEAR(largest, e.m_PeakTorque, CURVE_TOLERANCE * e.m_PeakTorque);
        EXPECT_NEAR(TorqueAt(points, e.m_PeakTorqueRPM), e.m_PeakTorque, CURVE_TOLERANCE * e.m_PeakTorque);
        EXPECT_NEAR(TorqueAt(points, e.m_PeakTorqueRPM2), e.m_PeakTorque, CURVE_TOLERANCE * e.m_PeakTorque);
        EXPECT_LE(e.m_PeakTorqueRPM, e.m_PeakTorqueRPM2);

        // Realistic shape: torque rises 15-45 % from rated speed to the peak,
        // and at 800 r/min stands at 60-80 % of it.
        const double rise = e.m_PeakTorque / (e.m_RatedHP * 5252.0 / e.m_RatedRPM);
        EXPECT_GE(rise, 1.15);
        EXPECT_LE(rise, 1.45);
        EXPECT_GE(e.m_T800Torque, 0.6 * e.m_PeakTorque);
        EXPECT_LE(e.m_T800Torque, 0.8 * e.m_PeakTorque);
    }
}

struct MapLines {
    CFuelMapData header;
    std::vector<CFuelDataData> lines; // the header's NRPMPoints lines, in table order
};

std::map<std::string, MapLines> FuelMaps()
{
    std::map<int, std::vector<CFuelDataData>> byId;
    CFuelDataData line;
    for (int i = 0; ShippedDataSet::Manager().GetFuelDataDataFile().GetRecord(line, i) == 0; ++i)
        byId[line.FuelDataId].push_back(line);
    std::map<std::string, MapLines> maps;
    CFuelMapData header;
    for (int i = 0; ShippedDataSet::Manager().GetFuelMapDataFile().GetRecord(header, i) == 0; ++i) {
        auto lines = byId[header.m_FuelDataId];
        lines.resize(std::min<std::size_t>(lines.size(), static_cast<std::size_t>(header.m_NRPMPoints)));
        maps[header.m_FuelMap] = MapLines{header, lines};
    }
    return maps;
}

bool IsDefMap(const MapLines& map)
{
    return map.header.m_FuelDensity > 8.5; // lb/US gal: diesel exhaust fluid, not diesel
}

// The map's full-load power (each line's largest power) at rpm; NaN outside
// its speeds.
double FullPowerAt(const MapLines& map, double rpm)
{
    std::vector<std::pair<double, double>> tops;
    for (const CFuelDataData& line : map.lines)
        tops.emplace_back(line.RPM, *std::max_element(line.Power, line.Power + FUEL_DATA_POINTS));
    if (tops.size() == 1)
        return tops.front().first == rpm ? tops.front().second : std::numeric_limits<double>::quiet_NaN();
    return PowerAt(tops, rpm);
}

// A diesel map belongs to a rating when it spans the rating's speeds from
// 1200 r/min or below to the rated speed, and its full load there carries
// the rated power with a margin of at most 35 %.
void ExpectBelongs(const MapLines& map, const CEngineData& e)
{
    SCOPED_TRACE(map.header.m_FuelMap);
    ASSERT_FALSE(map.lines.empty());
    EXPECT_LE(map.lines.front().RPM, 1200);
    EXPECT_GE(map.lines.back().RPM, e.m_RatedRPM);
    const double share = FullPowerAt(map, e.m_RatedRPM) / e.m_RatedHP;
    EXPECT_GE(share, 1.0);
    EXPECT_LE(share, 1.35);
}

TEST_F(ShippedEngines, EveryRatingsMapsBelongToIt)
{
    const auto maps = FuelMaps();
    for (const CEngineData& e : Engines()) {
        SCOPED_TRACE("EngineId " + std::to_string(e.m_EngineId));
        const auto base = maps.find(e.m_FuelMapBase);
        const auto adv = maps.find(e.m_FuelMapAdv);
        ASSERT_NE(base, maps.end());
        ASSERT_NE(adv, maps.end());
        EXPECT_FALSE(IsDefMap(base->second));
        ExpectBelongs(base->second, e);
        // The advanced map is the DEF map exactly when the rating uses DEF;
        // otherwise a second diesel map, which serves the fuel before 2007.
        EXPECT_EQ(IsDefMap(adv->second), UsesDef(e));
        if (!UsesDef(e)) {
            EXPECT_NE(e.m_FuelMapAdv, e.m_FuelMapBase);
            ExpectBelongs(adv->second, e);
        }
        // Every header gives the engine real idle speeds, whichever loads last.
        for (const auto& map : {base->second, adv->second}) {
            EXPECT_GE(map.header.m_TruckIdleRPM, 500);
            EXPECT_GE(map.header.m_CoachIdleRPM, 500);
        }
    }
}

// The reference lines kept as measured, which burn at their own rates.
const std::set<std::pair<int, int>> MEASURED_LINES = {{1, 1200}, {1, 2100}, {300, 1000}, {427, 1100}};

TEST_F(ShippedEngines, DieselMapsBurnFuelAtRealisticRates)
{
    double largestFuel = 0.0;
    CFuelDataData line;
    for (int i = 0; Manager().GetFuelDataDataFile().GetRecord(line, i) == 0; ++i)
        largestFuel = std::max(largestFuel, *std::max_element(line.Fuel, line.Fuel + FUEL_DATA_POINTS));

    int diesel = 0;
    for (const auto& [name, map] : FuelMaps()) {
        if (IsDefMap(map))
            continue;
        SCOPED_TRACE(name);
        ++diesel;
        double best = std::numeric_limits<double>::infinity();
        for (const CFuelDataData& l : map.lines) {
            if (MEASURED_LINES.count({l.FuelDataId, l.RPM}))
                continue;
            const double top = *std::max_element(l.Power, l.Power + FUEL_DATA_POINTS);
            for (int p = 0; p < map.header.m_NFuelPoints; ++p) {
                // The point of the table's largest fuel rate burns more than
                // any power of the table can at a realistic rate.
                if (l.Power[p] <= 0.0 || l.Fuel[p] <= 0.0 || l.Fuel[p] == largestFuel)
                    continue;
                const double specific = l.Fuel[p] / l.Power[p]; // lb/hp-h
                best = std::min(best, specific);
                if (l.Power[p] >= 0.4 * top) {
                    EXPECT_GE(specific, 0.30) << l.RPM << " r/min, " << l.Power[p] << " hp";
                    EXPECT_LE(specific, 0.45) << l.RPM << " r/min, " << l.Power[p] << " hp";
                }
            }
        }
        EXPECT_GE(best, 0.31);
        EXPECT_LE(best, 0.33);
    }
    EXPECT_GT(diesel, 0);
}

TEST_F(ShippedEngines, CruisePairingsNameAStandardAndACruiseOnlyRating)
{
    int pairs = 0;
    CCPEngineData pair;
    for (int i = 0; Manager().GetCPEngineDataFile().GetRecord(pair, i) == 0; ++i, ++pairs) {
        SCOPED_TRACE("CruiseRatingID " + std::to_string(pair.m_CruiseRatingID));
        // Documents take a rating id from 10001 on for a cruise pairing.
        EXPECT_GE(pair.m_CruiseRatingID, 10001);
        EXPECT_EQ(Manager().GetEngineDataFile().FindEngine(pair.m_CruiseRatingID), nullptr);
        const CEngineData* rated = Manager().GetEngineDataFile().FindEngine(pair.m_RatedEngineID);
        const CEngineData* cruise = Manager().GetEngineDataFile().FindEngine(pair.m_CruiseEngineID);
        ASSERT_NE(rated, nullptr);
        ASSERT_NE(cruise, nullptr);
        EXPECT_FALSE(rated->m_CruisePowerOnlyFlag);
        EXPECT_TRUE(cruise->m_CruisePowerOnlyFlag);
        EXPECT_EQ(pair.m_RatedEngineNumber, rated->m_EngineNumber);
        EXPECT_EQ(pair.m_CruiseEngineNumber, cruise->m_EngineNumber);
        EXPECT_EQ(pair.m_ModelYear, rated->m_ModelYear);
        EXPECT_EQ(rated->m_Model, cruise->m_Model);
        EXPECT_GT(cruise->m_RatedHP, rated->m_RatedHP);
    }
    EXPECT_GT(pairs, 0);
    CEngineData e;
    for (int i = 0; Manager().GetEngineDataFile().GetRecord(e, i) == 0; ++i)
        EXPECT_LT(e.m_EngineId, 10001) << "an engine id that documents would take for a pairing";
}

// The application keys of the regeneration look-up and the vehicle-type bits
// (1 truck, 2 coach, 4 transit, 8 fire truck) of the engines each one takes.
const std::vector<std::pair<const char*, int>> APPLICATIONS = {
    {"LINE_HAUL_APP", 1},      {"SHORT_HAUL_APP", 1},    {"HIGHWAY_APP", 1},       {"COACH_APP", 2 | 4},
    {"SCHOOL_BUS_APP", 2 | 4}, {"EMERGENCY_APP", 8 | 1}, {"TRANSIT_MIXER_APP", 1}, {"REFUSE_HAULER_APP", 1},
};

TEST_F(ShippedEngines, EveryRatingFromModelYear2007FindsItsRegeneration)
{
    CDataFileManager& m = Manager();
    std::set<std::string> keys;
    std::set<int> years;
    int lookups = 0;
    for (const CEngineData& e : Engines()) {
        if (e.m_ModelYear < 2007 || e.m_CruisePowerOnlyFlag)
            continue;
        years.insert(e.m_ModelYear);
        for (const auto& [key, types] : APPLICATIONS) {
            if (!(e.m_VehType & types))
                continue;
            SCOPED_TRACE(std::string(key) + " " + e.m_Model + " " + std::to_string(e.m_ModelYear) + " " +
                         std::to_string(e.m_RatedHP) + " hp");
            const CRegenDetailsData* details =
                m.GetRegenDetailsDataFile().FindRegenDetails(key, e.m_ModelYear, e.m_Model, e.m_RatedHP);
            ASSERT_NE(details, nullptr);
            EXPECT_NE(m.GetRegenTriggerDataFile().FindTrigger(details->m_TriggerID), nullptr);
            EXPECT_NE(m.GetRegenAccumulatorDataFile().FindAccumulator(details->m_AccumulatorID), nullptr);
            EXPECT_NE(m.GetRegenDosageDataFile().FindDosage(details->m_DosageID), nullptr);
            keys.insert(key);
            ++lookups;
        }
    }
    EXPECT_EQ(keys.size(), APPLICATIONS.size());
    EXPECT_GT(lookups, 0);

    // No record for a model year the engines do not have, nor before 2007.
    CRegenDetailsData row;
    for (int i = 0; m.GetRegenDetailsDataFile().GetRecord(row, i) == 0; ++i)
        EXPECT_EQ(years.count(row.m_ModelYear), 1u) << row.m_ModelYear;
}

TEST_F(ShippedEngines, RegenerationValuesAreRealistic)
{
    CDataFileManager& m = Manager();
    CRegenTriggerData trigger;
    for (int i = 0; m.GetRegenTriggerDataFile().GetRecord(trigger, i) == 0; ++i) {
        EXPECT_GE(trigger.m_TriggerMiles, 250.0);
        EXPECT_LE(trigger.m_TriggerMiles, 1000.0);
        EXPECT_GE(trigger.m_TriggerHours, 15.0);
        EXPECT_LE(trigger.m_TriggerHours, 60.0);
        EXPECT_GT(trigger.m_TriggerFuel, 0.0); // kg
    }
    CRegenDosageData dosage;
    for (int i = 0; m.GetRegenDosageDataFile().GetRecord(dosage, i) == 0; ++i) {
        EXPECT_GE(dosage.m_TimeInRegen, 20.0);
        EXPECT_LE(dosage.m_TimeInRegen, 40.0);
        EXPECT_GE(dosage.m_FuelDosage, 0.5);
        EXPECT_LE(dosage.m_FuelDosage, 3.0);
        EXPECT_GE(dosage.m_UrbanTimeInRegen, dosage.m_TimeInRegen);
    }
    CRegenAccumulatorData accumulator;
    for (int i = 0; m.GetRegenAccumulatorDataFile().GetRecord(accumulator, i) == 0; ++i) {
        EXPECT_GE(accumulator.m_UrbanTime, accumulator.m_Time);
        EXPECT_GE(accumulator.m_UrbanMile, accumulator.m_Mile);
        EXPECT_GE(accumulator.m_UrbanFuel, accumulator.m_Fuel);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
