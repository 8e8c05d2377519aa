/*
 * Gives reports today's date in local time, from a replaceable clock, and formats it as long or
 * short text.
 */
#include "reports/pages/report_clock.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "reports/string_ids.h"

#include <array>
#include <utility>

namespace {

// Created on first use, so it is ready even when called during static initialisation.
ReportClock& clockInUse()
{
    static ReportClock clock;
    return clock;
}

constexpr std::array<unsigned, 12> MONTHS = {IDS_MONTH_JANUARY, IDS_MONTH_FEBRUARY, IDS_MONTH_MARCH,
                                             IDS_MONTH_APRIL,   IDS_MONTH_MAY,      IDS_MONTH_JUNE,
                                             IDS_MONTH_JULY,    IDS_MONTH_AUGUST,   IDS_MONTH_SEPTEMBER,
                                             IDS_MONTH_OCTOBER, IDS_MONTH_NOVEMBER, IDS_MONTH_DECEMBER};

} // namespace

void SetReportClock(ReportClock clock)
{
    clockInUse() = std::move(clock);
}

std::tm ReportToday()
{
    const ReportClock& clock = clockInUse();
    // An empty clock means system time, so setting an empty one restores the default.
    const std::time_t now = clock ? clock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string FormatLongReportDate(const std::tm& day)
{
    // A month outside 0 to 11 falls back to January, which keeps the array index valid.
    const int month = day.tm_mon >= 0 && day.tm_mon < 12 ? day.tm_mon : 0;
    const std::string name = LoadStringOrThrow(MONTHS[static_cast<std::size_t>(month)]);
    // tm_year counts from 1900, so 124 prints as 2024.
    return FormatC("%s %02d, %d", name.c_str(), day.tm_mday, day.tm_year + 1900);
}

std::string FormatShortReportDate(const std::tm& day)
{
    return FormatC("%02d/%02d/%04d", day.tm_mon + 1, day.tm_mday, day.tm_year + 1900);
}
