#pragma once
// One engine-speed line of a fuel map: for one map (FuelDataId) and one engine
// speed, up to ten points of power with the fluid rate at each. Power in hp (a
// negative first value is the motoring point, whose rate is 0); rate in lb/h
// (diesel fuel, or DEF in the DEF maps). Points a line does not use are 0 at the
// end of both halves. A plain value: callers work on copies.
#include "datafiles/record_fields.h"

// Points of one line.
constexpr int FUEL_DATA_POINTS = 10;

class CFuelDataData {
public:
    // The reset line: id and r/min -1, every value 0.
    CFuelDataData() = default;
    // id, r/min, the ten power values, then the ten rate values.
    CFuelDataData(int fuelDataId, int rpm, double p1, double p2, double p3, double p4, double p5, double p6,
                  double p7, double p8, double p9, double p10, double f1, double f2, double f3, double f4,
                  double f5, double f6, double f7, double f8, double f9, double f10) noexcept;

    void Reset() { *this = CFuelDataData(); }
    void CopyTo(CFuelDataData& other) const { other = *this; }

    bool operator==(const CFuelDataData&) const = default;

    int FuelDataId = -1;
    int RPM = -1;
    double Power[FUEL_DATA_POINTS] = {};
    double Fuel[FUEL_DATA_POINTS] = {};

    // The columns of FuelData.csv; the widths give the record size of the
    // table's header (84), although the fuel data keeps no cache.
    template <class V> void Describe(V& v)
    {
        v.Int("FuelDataId", FuelDataId, CacheInt::U16);
        v.Int("RPM", RPM, CacheInt::U16);
        v.Doubles("P", Power, FUEL_DATA_POINTS);
        v.Doubles("F", Fuel, FUEL_DATA_POINTS);
    }
};
