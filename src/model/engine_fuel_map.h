#pragma once
// One engine fuel or DEF map of fixed size: up to 10 engine-speed lines of up
// to 10 points of power (hp) and fluid rate (lb/h). Line l (l < NRPMPoints)
// runs at RPM[l] r/min; its points p < NFuelPoints are (Power[l][p],
// Fuel[l][p]). A map with either count 0 is empty. Copied whole, and stored
// whole in the engine's stream (1622 bytes).
#include <cstdint>

class CItemReader;
class CItemWriter;

constexpr int FUEL_MAP_LINES = 10;
constexpr int FUEL_MAP_POINTS = 10;

struct ENGINE_FUEL_MAP {
    bool IsEmpty() const { return NRPMPoints == 0 || NFuelPoints == 0; }

    double Power[FUEL_MAP_LINES][FUEL_MAP_POINTS] = {};
    double Fuel[FUEL_MAP_LINES][FUEL_MAP_POINTS] = {};
    std::uint16_t RPM[FUEL_MAP_LINES] = {};
    std::uint8_t NRPMPoints = 0;
    std::uint8_t NFuelPoints = 0;
};

// The map as its stream item: Power line-major, Fuel, RPM, the two counts.
void WriteFuelMap(CItemWriter& out, const ENGINE_FUEL_MAP& map);
// Reads the item into map. A count above 10 is a damaged stream
// (STG_E_DOCFILECORRUPT); map then keeps what it held.
void ReadFuelMap(CItemReader& in, ENGINE_FUEL_MAP& map);
