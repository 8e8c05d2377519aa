#pragma once
// The 10 x 10 tables of the dynamometer: the first index is the engine-speed
// band, the second the load band. Both the profile's time statistics and an
// engine's fuel and DEF results sort their samples by the same search and
// turn their cells into shares of their total the same way.
#include <array>

constexpr int DYNO_BANDS = 10;

using DynoBandLimits = std::array<double, DYNO_BANDS>;
using DynoBandRow = std::array<double, DYNO_BANDS>;
using DynoBandTable = std::array<DynoBandRow, DYNO_BANDS>;

// 10, 20 ... 100 percent.
DynoBandLimits DynoLoadLimits();

// The first band whose limit is at or above value (a value equal to a limit
// belongs to the band that the limit closes). A value above every limit is
// counted in the last band, so that no time or fuel of a profile is lost
// from the tables: a recorded load a little over 100 percent still happened.
int FindDynoBand(double value, const DynoBandLimits& limits);

// The shares of one table: each cell as percent of the total (the sum of the
// cells), and the row and column sums of those percents. A total of zero (or
// one that is not finite) gives zero percents throughout.
struct DynoBandShares {
    double total = 0.0;
    DynoBandTable percent{};
    DynoBandRow bySpeed{};
    DynoBandRow byLoad{};
};

DynoBandShares ShareDynoBands(const DynoBandTable& cells);
