/*
 * Prepares one engine for a dynamometer replay, answers how much power, fuel and DEF a sample
 * takes, and gathers the amounts in band tables. LoadEngine must succeed first, because it builds
 * both the engine model and the results with their band limits. The replay then asks for power,
 * passes it to the fuel and DEF calls, adds each sample to the results and calls Finish once at
 * the end.
 */
#include "simulation/dyno_engine.h"

#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/engine.h"
#include "simulation/rpm_bands.h"
#include "simulation/string_ids.h"

#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>

namespace {

constexpr bool kUseAdvancedMap = true;
constexpr bool kAllowCruiseCurve = true;

} // namespace

// --- Results -------------------------------------------------------------------------

void CDynoEngineResults::Init(const CEngine& engine)
{
    // Both sets of limits must be in place before the first sample: with limits still at zero,
    // every positive value would land in the last band.
    m_LoadLimits = DynoLoadLimits();
    CRpmBands bands;
    bands.Init(engine);
    for (int i = 0; i < DYNO_BANDS; ++i)
        m_RpmLimits[static_cast<std::size_t>(i)] = bands.GetLimit(i);
}

void CDynoEngineResults::AddSample(double rpm, double load, double fuel, double def)
{
    const auto i = static_cast<std::size_t>(FindDynoBand(rpm, m_RpmLimits));
    const auto j = static_cast<std::size_t>(FindDynoBand(load, m_LoadLimits));
    m_Fuel[i][j] += fuel;
    m_Def[i][j] += def;
}

void CDynoEngineResults::Finish()
{
    // Works from the pounds gathered so far, so samples added later do not show in the totals or
    // percents until it runs again.
    const DynoBandShares fuel = ShareDynoBands(m_Fuel);
    m_TotalFuel = fuel.total;
    m_FuelPercent = fuel.percent;
    m_FuelPercentBySpeed = fuel.bySpeed;
    m_FuelPercentByLoad = fuel.byLoad;
    const DynoBandShares def = ShareDynoBands(m_Def);
    m_TotalDef = def.total;
    m_DefPercent = def.percent;
    m_DefPercentBySpeed = def.bySpeed;
    m_DefPercentByLoad = def.byLoad;
}

// --- Engine --------------------------------------------------------------------------

CDynoEngine::CDynoEngine(const CEngineTables& tables, int id, std::string description)
    : m_EngineId(id), m_Description(std::move(description)), m_Tables(tables)
{
}

// Defined here, where CEngine is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
CDynoEngine::~CDynoEngine() = default;

void CDynoEngine::SetError(const std::string& text)
{
    m_Error = true;
    m_ErrorText = text;
}

int CDynoEngine::LoadEngine()
{
    try {
        m_Engine = std::make_unique<CEngine>();
    } catch (const std::bad_alloc&) {
        SetError(LoadStringOrThrow(IDS_DYNO_NO_ENGINE_MEMORY));
        return -2;
    }

    // Engine ids are 16-bit: a larger or negative id names no engine rather
    // than whichever one its low bits happen to name.
    const bool fits = m_EngineId >= 0 && m_EngineId <= 0xFFFF;
    const auto id = static_cast<std::uint16_t>(m_EngineId);
    try {
        // The id is tried as a rating first, so a rating wins over a cruise pair with the same
        // number. An id that does not fit skips both lookups; 65537 would otherwise be cut to 1.
        const bool loaded = fits && (m_Engine->LoadFromDataFiles(id, false, m_Tables) == 0 ||
                                     m_Engine->LoadFromDataFiles(id, true, m_Tables) == 0);
        if (!loaded || !m_Engine->SetupSplines()) {
            // m_Engine stays set after this failure, so callers must test m_Error and not the
            // pointer.
            SetError(LoadStringOrThrow(IDS_DYNO_ENGINE_NOT_FOUND));
            return -1;
        }
    } catch (const std::runtime_error&) {
        // A rating whose curve the engine cannot use is as good as missing.
        SetError(LoadStringOrThrow(IDS_DYNO_ENGINE_NOT_FOUND));
        return -1;
    }

    try {
        // Fresh results on each load, so a second run does not add to the sums of the first.
        m_Results = std::make_unique<CDynoEngineResults>();
    } catch (const std::bad_alloc&) {
        SetError(LoadStringOrThrow(IDS_DYNO_NO_RESULTS_MEMORY));
        return -2;
    }
    m_Results->Init(*m_Engine);
    // RunEngine refuses a profile whose highest speed exceeds this.
    m_MaxRpm = m_Results->m_RpmLimits[DYNO_BANDS - 1];
    return CheckFuelMap();
}

int CDynoEngine::CheckFuelMap()
{
    if (!m_Engine || m_Engine->IsFuelMapAdvNone()) {
        SetError(LoadStringOrThrow(IDS_DYNO_NO_FUEL_MAP));
        return -6;
    }
    return 0;
}

double CDynoEngine::GetLoadPower(double rpm, double load) const
{
    // Load is a percentage: 50 at a speed where the engine gives 400 hp demands 200 hp.
    return m_Engine ? m_Engine->GetPower(rpm, kAllowCruiseCurve) * load / 100.0 : 0.0;
}

double CDynoEngine::GetFuelUsed(double rpm, double power, double seconds) const
{
    // The rate is per hour: 120 lb/h over 30 s is 1 lb. Without an engine the result is 0.
    return m_Engine ? m_Engine->GetFuelRate(rpm, power, kUseAdvancedMap) * seconds / SECONDS_PER_HOUR : 0.0;
}

double CDynoEngine::GetDefUsed(double rpm, double power, double seconds) const
{
    return m_Engine ? m_Engine->GetDefRate(rpm, power) * seconds / SECONDS_PER_HOUR : 0.0;
}
