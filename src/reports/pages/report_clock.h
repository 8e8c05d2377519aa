#pragma once
// The one clock printed pages read their date from: the system's, or the one
// a test sets so that a page's date is known.
#include <ctime>
#include <functional>
#include <string>

using ReportClock = std::function<std::time_t()>;

// Pages read clock from now on; an empty clock puts the system's back.
void SetReportClock(ReportClock clock);
// Today in local time by the report clock.
std::tm ReportToday();
// "March 07, 2024": the month's English name, the two-digit day and the year,
// whatever locale the program runs in.
std::string FormatLongReportDate(const std::tm& day);
// "03/07/2024".
std::string FormatShortReportDate(const std::tm& day);
