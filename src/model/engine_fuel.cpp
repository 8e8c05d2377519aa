// The engine's fuel and DEF maps: loading them from the FuelMap headers and the
// fuel-data lines, and the lookups over them.
#include "model/engine.h"

#include "datafiles/fuel_map_data_file.h"
#include "foundation/constants.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/numeric.h"
#include "foundation/string_table.h"
#include "fueldata/fuel_data_data_file.h"
#include "model/engine_tables.h"
#include "model/string_ids.h"

namespace {

// LoadFromDataFiles adds the two maps' results, so too few lines in both give -11.
constexpr int kMissingBaseLines = -10;
constexpr int kMissingAdvancedLines = -1;

void showMapTooLarge(const CFuelMapData& header)
{
    ShowMessage(FormatText(IDS_FUEL_MAP_TOO_LARGE, header.m_FuelMap.c_str(), header.m_NRPMPoints,
                           header.m_NFuelPoints));
}

// Points keyed by keys[line][point], values from values[line][point].
double lookUp(const ENGINE_FUEL_MAP& map, double rpm, double key,
              const double (&keys)[FUEL_MAP_LINES][FUEL_MAP_POINTS],
              const double (&values)[FUEL_MAP_LINES][FUEL_MAP_POINTS])
{
    // The caller picks the direction: power as keys and fuel as values gives a rate, the two
    // swapped gives the power for a rate.
    return InterpolateTable2D(rpm, key, map.RPM, &keys[0][0], &values[0][0], map.NFuelPoints, map.NRPMPoints);
}

} // namespace

bool CEngine::UsesDef() const
{
    // Both conditions must hold: a 2009 engine on certificate 1 does not qualify, nor does a 2010
    // engine on certificate 3.
    const int cert = m_Rated.Cert;
    return m_Rated.ModelYear >= 2010 && (cert == 1 || cert == 2 || cert == 4 || cert == 8);
}

bool CEngine::IsFuelMapAdvNone() const
{
    return IsNoneKey(m_Rated.FuelMapAdv);
}

bool CEngine::IsBaseMapOnly() const
{
    // The base map must be there as well: before it is loaded, an engine without an advanced map
    // counts as having no maps, not as base-map only.
    return IsFuelMapAdvNone() && !m_BaseMap.IsEmpty();
}

int CEngine::LoadFromDataFiles(std::uint16_t id, bool cruise, const CEngineTables& tables)
{
    // The ratings come first because the names of the maps to load are read from m_Rated. When
    // they fail, the maps are not touched.
    const int ratings = LoadRatings(id, cruise, tables);
    if (ratings != 0)
        return ratings;
    if (IsFuelMapAdvNone()) {
        // Without an advanced map the engine still has its base map for fuel;
        // it has no DEF figures and says so (IsBaseMapOnly).
        m_AdvMap.NRPMPoints = 0;
        m_AdvMap.NFuelPoints = 0;
        // GetDefDensity and GetDefIdleRate look only at UsesDef, not at the map, so figures left
        // from an earlier engine would otherwise still be reported.
        m_AdvFuelDensity = 0.0;
        m_AdvIdleFuelRate = 0.0;
        return LoadFuelMapBase(tables);
    }
    // Both maps are loaded even when one of them fails; the sum is 0 only when both succeed.
    return LoadFuelMapBase(tables) + LoadFuelMapAdv(tables);
}

int CEngine::LoadFuelMapBase(const CEngineTables& tables)
{
    return loadFuelMap(tables, m_Rated.FuelMapBase, m_BaseMap, m_BaseFuelDensity, m_BaseIdleFuelRate,
                       kMissingBaseLines);
}

int CEngine::LoadFuelMapAdv(const CEngineTables& tables)
{
    return loadFuelMap(tables, m_Rated.FuelMapAdv, m_AdvMap, m_AdvFuelDensity, m_AdvIdleFuelRate,
                       kMissingAdvancedLines);
}

int CEngine::loadFuelMap(const CEngineTables& tables, const std::string& name, ENGINE_FUEL_MAP& map,
                         double& density, double& idleRate, int missingLinesResult)
{
    CFuelMapData header;
    const int found = tables.fuelMaps.GetFuelMap(header, name);
    // Returns before anything is written, so the earlier map stays with its own density and idle
    // rate.
    if (found != 0) {
        ShowMessageBox(IDS_FUEL_MAP_MISSING);
        return found;
    }
    // Tested on the header's own values before they are narrowed to 8 bits, where 260 would turn
    // into 4. The loop below also relies on it to stay within the map's arrays.
    if (header.m_NRPMPoints < 0 || header.m_NRPMPoints > FUEL_MAP_LINES || header.m_NFuelPoints < 0 ||
        header.m_NFuelPoints > FUEL_MAP_POINTS) {
        showMapTooLarge(header);
        return -1;
    }

    map.NRPMPoints = static_cast<std::uint8_t>(header.m_NRPMPoints);
    map.NFuelPoints = static_cast<std::uint8_t>(header.m_NFuelPoints);
    density = header.m_FuelDensity;
    idleRate = header.m_IdleFuelRate;
    // The engine has one pair of idle speeds for both maps, so loading either map replaces them.
    m_CoachIdleRPM = static_cast<std::uint16_t>(header.m_CoachIdleRPM);
    m_TruckIdleRPM = static_cast<std::uint16_t>(header.m_TruckIdleRPM);

    int taken = 0;
    CFuelDataData line;
    const int lineCount = tables.fuelData.GetCount();
    // Lines of one map need not be adjacent. They are taken in the order of the data, without
    // sorting, and the search ends once the header's number is reached.
    for (int i = 0; i < lineCount && taken < map.NRPMPoints; ++i) {
        // The id is compared only after a successful read, since a failed one gives no line to
        // judge.
        if (tables.fuelData.GetRecord(line, i) != 0 || line.FuelDataId != header.m_FuelDataId)
            continue;
        map.RPM[taken] = static_cast<std::uint16_t>(line.RPM);
        for (int p = 0; p < map.NFuelPoints; ++p) {
            map.Power[taken][p] = line.Power[p];
            map.Fuel[taken][p] = line.Fuel[p];
        }
        ++taken;
    }
    // A header asking for 10 lines with 7 found gives the caller's missing-lines result.
    return taken < map.NRPMPoints ? missingLinesResult : 0;
}

bool CEngine::mapsLoaded() const
{
    // An engine that names an advanced map which is still empty counts as not loaded, even when
    // its base map is filled.
    return !m_AdvMap.IsEmpty() || IsBaseMapOnly();
}

const ENGINE_FUEL_MAP& CEngine::mapInUse(bool useAdvanced) const
{
    // For a DEF engine the advanced map holds DEF rates, so reading fuel from it would give the
    // wrong fluid. An empty advanced map also falls back to the base map.
    if (useAdvanced && !m_AdvMap.IsEmpty() && !UsesDef())
        return m_AdvMap;
    return m_BaseMap;
}

double CEngine::GetFuelRate(double rpm, double power, bool useAdvanced) const
{
    if (!mapsLoaded())
        return 1.0;
    // The map is chosen anew at each call, so the result follows a changed rating or newly loaded
    // maps at once.
    const ENGINE_FUEL_MAP& map = mapInUse(useAdvanced);
    return lookUp(map, rpm, power, map.Power, map.Fuel);
}

double CEngine::GetPowerFromFuel(double rpm, double fuelRate, bool useAdvanced) const
{
    if (!mapsLoaded())
        return m_Rated.RatedHP;
    const ENGINE_FUEL_MAP& map = mapInUse(useAdvanced);
    // Same map and choice as GetFuelRate with keys and values exchanged, so the two lookups are
    // inverses of each other on the map's points.
    return lookUp(map, rpm, fuelRate, map.Fuel, map.Power);
}

double CEngine::GetDefRate(double rpm, double power) const
{
    // Comes before the test for loaded maps, so an engine without DEF gets 0 and not the
    // placeholder 1.0.
    if (!UsesDef() || IsBaseMapOnly())
        return 0.0;
    if (!mapsLoaded())
        return 1.0;
    // The tests above leave only a DEF engine with a filled advanced map, so the lookup goes
    // straight to it instead of through mapInUse.
    return lookUp(m_AdvMap, rpm, power, m_AdvMap.Power, m_AdvMap.Fuel);
}

double CEngine::GetFuelDensity(bool useAdvanced) const
{
    // Comparing addresses ties the density to the very map mapInUse picked, without repeating its
    // conditions. It works because mapInUse returns a reference to the member, not a copy.
    return &mapInUse(useAdvanced) == &m_AdvMap ? m_AdvFuelDensity : m_BaseFuelDensity;
}

double CEngine::GetIdleFuelRate(bool useAdvanced) const
{
    return &mapInUse(useAdvanced) == &m_AdvMap ? m_AdvIdleFuelRate : m_BaseIdleFuelRate;
}

const ENGINE_FUEL_MAP& CEngine::GetFuelMapData(bool useAdvanced) const
{
    // The reference points into this engine, so a later load changes what it shows, and it must
    // not outlive the engine.
    return mapInUse(useAdvanced);
}

std::string CEngine::GetFuelMapName(bool useAdvanced) const
{
    return &mapInUse(useAdvanced) == &m_AdvMap ? m_Rated.FuelMapAdv : m_Rated.FuelMapBase;
}

double CEngine::GetDefDensity() const
{
    // GetFuelDensity gives the base map's value for a DEF engine, so the density of its second
    // fluid is available only here.
    return UsesDef() ? m_AdvFuelDensity : 0.0;
}

double CEngine::GetDefIdleRate() const
{
    return UsesDef() ? m_AdvIdleFuelRate : 0.0;
}
