#pragma once
// Whether each result opens as a chart or as a table: the main window keeps
// one choice per result view for as long as it lives (they are not stored).
// All start as charts.
#include <array>
#include <cstdint>

enum class ViewFormat {
    Acceleration,
    ShiftSchedule,
    Gradeability,
    Startability,
    OperatingRange,
    FuelEconomy,  // constant-speed fuel economy
    VehiclePower, // vehicle power capabilities
    IdleFuel,     // idle fuel analysis
    FuelLoadRpm,  // fuel used in load/rpm bands
    TimeLoadRpm,  // time in load/rpm bands
    TimeSpeedRpm, // time in speed/rpm bands
    GearShiftSummary,
    PerformanceCurves, // of a performance comparison
    Count
};

class CViewFormats {
public:
    static constexpr std::int32_t CHART = 0;
    static constexpr std::int32_t TABLE = 1;
    static constexpr std::size_t COUNT = static_cast<std::size_t>(ViewFormat::Count);

    std::int32_t Get(ViewFormat view) const { return m_Choices[index(view)]; }
    void Set(ViewFormat view, std::int32_t choice) { m_Choices[index(view)] = choice; }
    bool OpensTable(ViewFormat view) const { return Get(view) != CHART; }

    bool operator==(const CViewFormats&) const = default;

private:
    static std::size_t index(ViewFormat view) { return static_cast<std::size_t>(view); }

    std::array<std::int32_t, COUNT> m_Choices{};
};
