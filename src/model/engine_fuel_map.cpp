/*
 * Moves a fuel map into and out of its stream item; writer and reader visit the members in one
 * order, so a change to either needs the same change in the other.
 */
#include "model/engine_fuel_map.h"

#include "model/stream_items.h"

void WriteFuelMap(CItemWriter& out, const ENGINE_FUEL_MAP& map)
{
    for (const auto& line : map.Power)
        for (double value : line)
            out.Item(value);
    for (const auto& line : map.Fuel)
        for (double value : line)
            out.Item(value);
    for (std::uint16_t rpm : map.RPM)
        out.Item(rpm);
    out.Item(map.NRPMPoints).Item(map.NFuelPoints);
}

void ReadFuelMap(CItemReader& in, ENGINE_FUEL_MAP& map)
{
    // Filled aside, so a failed read leaves the caller's map untouched.
    ENGINE_FUEL_MAP read;
    for (auto& line : read.Power)
        for (double& value : line)
            in.Item(value);
    for (auto& line : read.Fuel)
        for (double& value : line)
            in.Item(value);
    for (std::uint16_t& rpm : read.RPM)
        in.Item(rpm);
    in.Item(read.NRPMPoints).Item(read.NFuelPoints);
    if (!in.Ok())
        return;
    // A count of 10 still fits the arrays; 11 would run past them.
    if (read.NRPMPoints > FUEL_MAP_LINES || read.NFuelPoints > FUEL_MAP_POINTS) {
        in.Fail(STG_E_DOCFILECORRUPT);
        return;
    }
    map = read;
}
