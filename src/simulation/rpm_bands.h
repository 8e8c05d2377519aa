#pragma once
// The engine-speed band limits that a run's histograms and the dynamometer
// sort their samples by, and that the histogram graphs label their bars with.
// Band i covers the speeds above limit i - 1 (above 0 for band 0) up to and
// including limit i; speeds above limit 9 fall in no band. Units: r/min.
#include <array>

class CEngine;

class CRpmBands {
public:
    static constexpr int COUNT = 10;

    // Nine fixed limits for the engine's family, and the last at its governed
    // r/min plus droop. No sorting: an engine governed below the ninth limit
    // gets a last limit below it.
    void Init(const CEngine& engine);
    // index 0 to 9.
    double GetLimit(int index) const { return m_Limits[static_cast<std::size_t>(index)]; }

private:
    std::array<double, COUNT> m_Limits{};
};
