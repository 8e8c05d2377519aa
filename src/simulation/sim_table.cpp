/*
 * Fills, copies and stores one result row, which joins a configuration with its key figures, the
 * route settings and the run-result block. SetResults derives the averages from the totals of a
 * finished run. Write and Read pass the results through one shared item list, so both directions
 * keep the same order. Read works on local copies and assigns them at the end, with an undo for
 * the configuration, which is replaced earlier.
 */
#include "simulation/sim_table.h"

#include "foundation/messages.h"
#include "foundation/storage_helper.h"
#include "foundation/units.h"
#include "model/calculation_guard.h"
#include "model/config.h"
#include "model/stream_items.h"

#include <memory>

namespace {

// These follow the average load as the last 24 bytes of the stream; taking a new figure from them
// keeps the stream's length.
constexpr int RESERVED_DOUBLES = 3;

void transferLong(CItemWriter& out, std::int32_t value)
{
    out.With([&](CStorageHelper& s) { return s.WriteLong(value); });
}
void transferLong(CItemReader& in, std::int32_t& value)
{
    in.With([&](CStorageHelper& s) { return s.ReadLong(value); });
}
// Room the stream keeps: written as 0.0, ignored when read.
void transferReserved(CItemWriter& out)
{
    out.Item(0.0);
}
// The value has to be read although it is dropped, to move the stream past it.
void transferReserved(CItemReader& in)
{
    double ignored = 0.0;
    in.Item(ignored);
}

// The "SimResults" items in stream order. The speeds, governed r/min and fuel
// density repeat what "ConfigResults" of the same storage holds.
template <class Io, class Figures, class Block> void transferResults(Io& io, Figures& f, Block& b)
{
    // The order here is the file format. 17 doubles come before the integers, so the shift count
    // starts at byte 136, the average load at 152 and the reserved room at 160.
    io.Item(f.m_RoadSpeed).Item(f.m_CruiseSpeed).Item(f.m_GovernedRpm);
    io.Item(f.m_RoadSpeedRpm).Item(f.m_CruiseSpeedRpm).Item(f.m_GearedSpeed);
    io.Item(b.m_TripFuel).Item(b.m_TripDef).Item(b.m_TripDistance).Item(b.m_TripTime);
    io.Item(b.m_FuelEconomy).Item(b.m_DefEconomy).Item(b.m_AverageSpeed);
    io.Item(b.m_TopGearTimePercent).Item(b.m_TopGearMinus1Time).Item(b.m_IdleFuelRate);
    io.Item(f.m_FuelDensity);
    transferLong(io, b.m_ShiftCount);
    transferLong(io, b.m_TopShiftCount);
    transferLong(io, b.m_TopDownshifts);
    transferLong(io, b.m_TopMinus1Downshifts);
    io.Item(b.m_AverageLoad);
    for (int i = 0; i < RESERVED_DOUBLES; ++i)
        transferReserved(io);
}

} // namespace

// The row's fuel density must be set before this call, as it turns the regeneration fuel from lb
// into gallons. With 500 miles, 70 gal, 7 lb of regeneration fuel and a guarded density of 7
// lb/gal, the economy is 500 / (1 + 70), about 7.04. The shift counters and average load are left
// as the run accumulated them.
void CSimTable::SetResults(double fuel, double def, double miles, double seconds, double topGearPercent,
                           double advancedMapTime, double regenFuel)
{
    m_TripFuel = fuel;
    m_TripDef = def;
    m_TripDistance = miles;
    m_TripTime = seconds;
    m_AdvancedMapTime = advancedMapTime;
    m_RegenFuel = regenFuel;
    m_TopGearTimePercent = topGearPercent;
    // The regeneration burns fuel too: in gallons, it counts as trip fuel.
    m_FuelEconomy = fuel > 0.0 ? miles / (regenFuel / GuardFuelDensity(m_FuelDensity) + fuel) : 0.0;
    m_DefEconomy = def > 0.0 ? miles / def : 0.0;
    // 300 miles in 18000 s give 300 / 18000 x 3600 = 60 mile/h; a run of no duration gives 0
    // instead of a division by zero.
    m_AverageSpeed = seconds > 0.0 ? miles / seconds * SECONDS_PER_HOUR : 0.0;
    m_IdleFuelRate = m_Config ? m_Config->GetEngine().GetIdleFuelRate(true) : 0.0;
}

void CSimTable::Copy(const CSimTable* other)
{
    if (!other || other == this)
        return;
    CConfigTable::Copy(other);
    CRouteDataSettings::Copy(other);
    // A copy carries the figures a comparison shows, not the run's breakdown.
    CSimResultBlock block;
    // The block starts from its defaults and replaces the target's whole block below, so a field
    // not listed here becomes 0 even if the target held a value. A field added to the block needs
    // a line here to survive a copy.
    block.m_ShiftCount = other->m_ShiftCount;
    block.m_TopShiftCount = other->m_TopShiftCount;
    block.m_TopDownshifts = other->m_TopDownshifts;
    block.m_TopMinus1Downshifts = other->m_TopMinus1Downshifts;
    block.m_AverageLoad = other->m_AverageLoad;
    block.m_IdleTime = other->m_IdleTime;
    block.m_AverageSpeed = other->m_AverageSpeed;
    block.m_FuelEconomy = other->m_FuelEconomy;
    block.m_DefEconomy = other->m_DefEconomy;
    block.m_TripTime = other->m_TripTime;
    block.m_TopGearTimePercent = other->m_TopGearTimePercent;
    block.m_TopGearMinus1Time = other->m_TopGearMinus1Time;
    block.m_TripFuel = other->m_TripFuel;
    block.m_TripDef = other->m_TripDef;
    block.m_TripDistance = other->m_TripDistance;
    block.m_AdvancedMapTime = other->m_AdvancedMapTime;
    block.m_RegenFuel = other->m_RegenFuel;
    static_cast<CSimResultBlock&>(*this) = block;
}

HRESULT CSimTable::Write(CStorageHelper& storage) const
{
    HRESULT hr = CConfigTable::Write(storage);
    if (Succeeded(hr))
        hr = CRouteDataSettings::Write(storage);
    // The stream is created even after a failure above, and then stays empty. If it cannot be
    // created, E_FAIL takes the place of the earlier code.
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream(SIM_RESULTS_STREAM);
    if (!stream)
        return E_FAIL;
    if (Failed(hr)) {
        stream->CloseStream();
        return hr;
    }
    CItemWriter out(*stream);
    transferResults(out, static_cast<const CConfigFigures&>(*this),
                    static_cast<const CSimResultBlock&>(*this));
    stream->CloseStream();
    return out.Result();
}

HRESULT CSimTable::Read(CStorageHelper& storage, std::int16_t version)
{
    // Taken before readRow, which replaces the configuration and hands the old one back in
    // previous; undo needs both.
    const CConfigFigures figuresBefore = *this;
    std::unique_ptr<CConfig> previous;
    HRESULT hr = readRow(storage, version, previous);
    if (Failed(hr))
        return hr;
    // Moves the old configuration back, so it can serve once; each caller returns at once with the
    // failure.
    const auto undo = [&](HRESULT failure) {
        m_Config = std::move(previous);
        static_cast<CConfigFigures&>(*this) = figuresBefore;
        return failure;
    };

    CRouteDataSettings route = *this;
    hr = route.Read(storage, version);
    if (Failed(hr))
        return undo(hr);

    // Copied after readRow, so the figures that the stream does not repeat keep what was just
    // read.
    CConfigFigures figures = *this;
    CSimResultBlock block = *this;
    std::unique_ptr<CStorageHelper> stream = storage.OpenStream(SIM_RESULTS_STREAM);
    if (stream) {
        CItemReader in(*stream);
        transferResults(in, figures, block);
        stream->CloseStream();
        if (Failed(in.Result()))
            return undo(in.Result());
    } else if (storage.HasElement(SIM_RESULTS_STREAM)) {
        // An absent stream is accepted and the block keeps its values; one that exists but does
        // not open is a read fault.
        return undo(STG_E_READFAULT);
    }

    // Nothing below can fail the read any more, so the three parts change together.
    static_cast<CRouteDataSettings&>(*this) = route;
    static_cast<CConfigFigures&>(*this) = figures;
    static_cast<CSimResultBlock&>(*this) = block;
    return hr;
}
