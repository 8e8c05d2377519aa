/*
 * Holds the constant catalogue of printed page types and derives from it a print job's starting
 * entries, the list of types a user may pick from, and the selection made from that list. A page
 * type's number is its index in the catalogue, in the job's entries and in the selection alike.
 * The numbers OfferedPageTypes returns can go straight to CPageSelection::Choose with the same
 * report kind; under another kind Choose drops those that do not belong to it.
 */
#include "reports/pages/report_pages.h"

#include "foundation/current_user.h"
#include "performance/string_ids.h"
#include "reports/string_ids.h"

#include <algorithm>

namespace {
constexpr std::uint8_t BOTH = REPORT_PERFORMANCE | REPORT_SIMULATION;
} // namespace

// Rows must stand in the order of REPORT_PAGE_TYPE, since nothing but the position ties a row to
// its type. The two letters share their texts and differ only in kind. A row of kind 0 fails every
// kind test below, so it can be selected only through CPageSelection::Set.
const std::array<REPORT_PAGE, REPORT_PAGE_COUNT> g_reportPages = {{
    {IDS_PAGE_FRONT_COVER, 0, 1, 0, 1, BOTH},
    {IDS_PAGE_SUMMARY_LETTER, IDS_PAGE_SUMMARY_LETTER, 1, 0, 1, REPORT_PERFORMANCE},
    {IDS_ACCELERATION_HEADING, IDS_ACCELERATION_HEADING, 5, 0, 0, REPORT_PERFORMANCE},
    {IDS_PAGE_FUEL_ECONOMY, IDS_PAGE_FUEL_ECONOMY, 2, 0, 0, REPORT_PERFORMANCE},
    {IDS_PAGE_GRADEABILITY, IDS_PAGE_GRADEABILITY, 2, 0, 0, REPORT_PERFORMANCE},
    {IDS_PAGE_OPERATING_RANGE, IDS_PAGE_OPERATING_RANGE, 2, 0, 0, REPORT_PERFORMANCE},
    {IDS_PAGE_SHIFT_SCHEDULE, IDS_PAGE_SHIFT_SCHEDULE, 2, 0, 0, REPORT_PERFORMANCE},
    {IDS_PAGE_STARTABILITY, IDS_PAGE_STARTABILITY, 2, 0, 0, REPORT_PERFORMANCE},
    {IDS_PAGE_VEHICLE_POWER, IDS_PAGE_VEHICLE_POWER, 7, 0, 0, REPORT_PERFORMANCE},
    {IDS_PAGE_PERFORMANCE_COMPARISON, IDS_PAGE_PERFORMANCE_COMPARISON, 1, 0, 1, REPORT_PERFORMANCE},
    {IDS_PAGE_SUMMARY_LETTER, IDS_PAGE_SUMMARY_LETTER, 1, 0, 1, REPORT_SIMULATION},
    {IDS_PAGE_GEAR_SHIFT_SUMMARY, IDS_PAGE_GEAR_SHIFT_SUMMARY, 2, 0, 0, REPORT_SIMULATION},
    {IDS_PAGE_PERCENT_OF_TIME, IDS_PAGE_PERCENT_OF_TIME, 2, 0, 0, REPORT_SIMULATION},
    {IDS_PAGE_PERCENT_OF_FUEL, IDS_PAGE_PERCENT_OF_FUEL, 2, 0, 0, REPORT_SIMULATION},
    {IDS_PAGE_PERCENT_OF_SPEED, IDS_PAGE_PERCENT_OF_SPEED, 2, 0, 0, REPORT_SIMULATION},
    {IDS_PAGE_IDLE_FUEL_ANALYSIS, IDS_PAGE_IDLE_FUEL_ANALYSIS, 2, 0, 0, REPORT_SIMULATION},
    {IDS_PAGE_TRIP_ACTIVITY, IDS_PAGE_TRIP_ACTIVITY, 1, 0, 1, REPORT_SIMULATION},
    {IDS_PAGE_SIMULATION_COMPARISON, IDS_PAGE_SIMULATION_COMPARISON, 1, 0, 1, REPORT_SIMULATION},
    {IDS_PAGE_ROUTE_STATISTICS, IDS_PAGE_ROUTE_STATISTICS, 1, 0, 1, 0},
    {IDS_PAGE_ENGINEERING_SUMMARY, IDS_PAGE_ENGINEERING_SUMMARY, 3, 1, 1, BOTH},
    {IDS_PAGE_ENGINE_CONVERTER_MATCH, IDS_PAGE_ENGINE_CONVERTER_MATCH, 2, 1, 1, BOTH},
    {IDS_PAGE_TRANSMISSION_OUTPUT, IDS_PAGE_TRANSMISSION_OUTPUT, 4, 1, 1, BOTH},
    {IDS_PAGE_ATD_REGENERATION, IDS_PAGE_ATD_REGENERATION, 1, 1, 1, REPORT_SIMULATION},
    {IDS_PAGE_ADVISORY_NOTES, IDS_PAGE_ADVISORY_NOTES, 1, 0, 1, 0},
    {IDS_PAGE_WORKSHEET, IDS_PAGE_WORKSHEET, 2, 0, 1, 0},
    {IDS_PAGE_ENGINE_PERFORMANCE_COMPARISON, IDS_PAGE_ENGINE_PERFORMANCE_COMPARISON, 1, 0, 0,
     REPORT_PERFORMANCE},
}};

std::array<REPORT_JOB_PAGE, REPORT_PAGE_COUNT> NewJobPages()
{
    std::array<REPORT_JOB_PAGE, REPORT_PAGE_COUNT> pages;
    for (std::size_t type = 0; type < pages.size(); ++type)
        pages[type].pageCount = g_reportPages[type].pageCount;
    return pages;
}

std::vector<int> OfferedPageTypes(std::uint8_t reportKind, AccessLevel accessLevel)
{
    const bool mayRestricted = CCurrentUser::OpensDataEditors(accessLevel);
    std::vector<int> offered;
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        const REPORT_PAGE& page = g_reportPages[static_cast<std::size_t>(type)];
        // Kinds are compared as bits: a BOTH row (3) asked for with REPORT_SIMULATION (2) gives 2
        // and passes, a REPORT_PERFORMANCE row (1) gives 0 and is left out.
        if ((page.kind & reportKind) != 0 && (page.restricted == 0 || mayRestricted))
            offered.push_back(type);
    }
    return offered;
}

void CPageSelection::Choose(std::uint8_t reportKind, const std::vector<int>& chosen)
{
    // Clearing first drops an earlier choice of this kind. BOTH types such as the front cover are
    // cleared by either kind, so choosing for one report also resets them for the other.
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        if ((g_reportPages[static_cast<std::size_t>(type)].kind & reportKind) != 0)
            m_Entries[static_cast<std::size_t>(type)] = 0;
    }
    for (int type : chosen) {
        // The range test comes first because it guards the unchecked index after it. Numbers out
        // of range or of another kind are skipped silently, and a duplicate just stores 1 again.
        if (type >= 0 && type < REPORT_PAGE_COUNT &&
            (g_reportPages[static_cast<std::size_t>(type)].kind & reportKind) != 0)
            m_Entries[static_cast<std::size_t>(type)] = 1;
    }
}
