/*
 * Turns a simulation run's totals into text in the user's units: a labelled list for the summary
 * window, or one line of main figures. Both take economy, speed and time from the run's table row
 * and format them through the same helpers with the same decimals, so the two texts agree. A
 * number that cannot be shown becomes a dash instead of failing the whole text.
 */
#include "app/results_summary.h"

#include "app/string_ids.h"
#include "foundation/string_table.h"
#include "simulation/sim_data.h"

#include <charconv>
#include <cmath>

namespace {

// Writes value with a fixed count of decimals and a point whatever the locale, so 3.976 with 2
// decimals gives "3.98". NaN and infinity give a dash, and so does a number too long for the
// buffer, such as 1e70 with its 71 digits.
std::string fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return "-";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return "-";
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string withUnit(const std::string& number, const std::string& unit)
{
    return unit.empty() ? number : number + " " + unit;
}

} // namespace

std::string FormatTripTime(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0.0)
        return "-";
    // Rounded before it is split, so that 3599.6 becomes 3600 and reads "1:00:00", not "0:59:60".
    // For 3725 the parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, giving "1:02:05".
    const long long total = std::llround(seconds);
    const long long hours = total / 3600;
    const int minutes = static_cast<int>(total / 60 % 60);
    const int secs = static_cast<int>(total % 60);
    const auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(secs);
}

std::string RunFiguresText(const CSimTable& row, const CUnitSettings& units)
{
    return withUnit(fixed(units.EconomyToDisplay(row.m_FuelEconomy), 2), units.GetEconomyLabel()) + ", " +
           withUnit(fixed(units.SpeedToDisplay(row.m_AverageSpeed), 1), units.GetSpeedLabel()) + ", " +
           FormatTripTime(row.m_TripTime);
}

std::vector<RESULTS_SUMMARY_LINE> ResultsSummaryLines(const CSimData* data, int runState, int endCode,
                                                      const CUnitSettings& units)
{
    constexpr int RUN_STATE_FAILED = 2;
    // Checked before data is used. Only the failed state has its own text; any other state without
    // results, or a null data, gives the general one.
    if (!data || runState != 1)
        return {{LoadStringOrThrow(runState == RUN_STATE_FAILED ? IDS_SUMMARY_RUN_FAILED : IDS_SUMMARY_NO_RESULTS),
                 std::string()}};

    const CSimTable& row = data->m_SimTable;
    std::vector<RESULTS_SUMMARY_LINE> lines;
    // The run's own copy of the route settings names the route; the row's
    // copy stands in when the run never set it.
    const std::string& route = data->m_RouteName.empty() ? row.m_RouteName : data->m_RouteName;
    lines.push_back({LoadStringOrThrow(IDS_SUMMARY_ROUTE), route});
    // Zero means that the end code has no text, and the line is then left out.
    unsigned ending = 0;
    switch (endCode) {
    case 3:
        ending = IDS_SUMMARY_FINISHED;
        break;
    case 2:
        ending = IDS_SUMMARY_STALLED;
        break;
    case 0:
        ending = IDS_SUMMARY_ENDED_EARLY;
        break;
    default:
        break;
    }
    if (ending != 0)
        lines.push_back({LoadStringOrThrow(IDS_SUMMARY_RUN), LoadStringOrThrow(ending)});
    lines.push_back({LoadStringOrThrow(IDS_SUMMARY_FUEL_ECONOMY),
                     withUnit(fixed(units.EconomyToDisplay(row.m_FuelEconomy), 2), units.GetEconomyLabel())});
    lines.push_back({LoadStringOrThrow(IDS_SUMMARY_AVERAGE_SPEED),
                     withUnit(fixed(units.SpeedToDisplay(row.m_AverageSpeed), 1), units.GetSpeedLabel())});
    lines.push_back({LoadStringOrThrow(IDS_SUMMARY_TRIP_TIME), FormatTripTime(row.m_TripTime)});
    lines.push_back({LoadStringOrThrow(IDS_SUMMARY_FUEL_USED),
                     withUnit(fixed(row.m_TripFuel * units.GetVolumeFactor(), 2), units.GetVolumeLabel())});
    lines.push_back({LoadStringOrThrow(IDS_SUMMARY_DISTANCE),
                     withUnit(fixed(row.m_TripDistance * units.GetDistanceFactor(), 2), units.GetDistanceLabel())});
    return lines;
}
