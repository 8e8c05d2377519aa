#include "reports/pages/report_clock.h"

#include "foundation/format.h"

#include <array>
#include <utility>

namespace {

ReportClock& clockInUse()
{
    static ReportClock clock;
    return clock;
}

constexpr std::array<const char*, 12> MONTHS = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

} // namespace

void SetReportClock(ReportClock clock) { clockInUse() = std::move(clock); }

std::tm ReportToday()
{
    const ReportClock& clock = clockInUse();
    const std::time_t now = clock ? clock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string FormatLongReportDate(const std::tm& day)
{
    const int month = day.tm_mon >= 0 && day.tm_mon < 12 ? day.tm_mon : 0;
    return FormatC("%s %02d, %d", MONTHS[static_cast<std::size_t>(month)], day.tm_mday, day.tm_year + 1900);
}

std::string FormatShortReportDate(const std::tm& day)
{
    return FormatC("%02d/%02d/%04d", day.tm_mon + 1, day.tm_mday, day.tm_year + 1900);
}
