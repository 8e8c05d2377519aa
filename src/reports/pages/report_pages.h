#pragma once
// The 26 types of printed report page, each described once: the name the
// Print Reports dialog lists, the heading printed on its pages, its page
// count before a print job counts it, who may print it, whether it gets a
// chart picture and in which kind of report it is offered. What a print job
// changes (page counts, tables, pictures, paging) it keeps in its own
// REPORT_JOB_PAGE entries; the page selection says which types it prints.
#include "foundation/access_level.h"
#include "foundation/data_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CCanvasPicture;

constexpr int REPORT_PAGE_COUNT = 26;

// The page types by number.
enum REPORT_PAGE_TYPE : int {
    PAGE_FRONT_COVER = 0,
    PAGE_SUMMARY_LETTER = 1,
    PAGE_ACCELERATION = 2,
    PAGE_FUEL_ECONOMY = 3,
    PAGE_GRADEABILITY = 4,
    PAGE_OPERATING_RANGE = 5,
    PAGE_SHIFT_SCHEDULE = 6,
    PAGE_STARTABILITY = 7,
    PAGE_VEHICLE_POWER = 8,
    PAGE_PERFORMANCE_COMPARISON = 9,
    PAGE_SIMULATION_LETTER = 10,
    PAGE_GEAR_SHIFT_SUMMARY = 11,
    PAGE_PERCENT_OF_TIME = 12,
    PAGE_PERCENT_OF_FUEL = 13,
    PAGE_PERCENT_OF_SPEED = 14,
    PAGE_IDLE_FUEL_ANALYSIS = 15,
    PAGE_TRIP_ACTIVITY = 16,
    PAGE_SIMULATION_COMPARISON = 17,
    PAGE_ROUTE_STATISTICS = 18,
    PAGE_ENGINEERING_SUMMARY = 19,
    PAGE_ENGINE_CONVERTER_MATCH = 20,
    PAGE_TRANSMISSION_OUTPUT = 21,
    PAGE_ATD_REGENERATION = 22,
    PAGE_ADVISORY_NOTES = 23,
    PAGE_WORKSHEET = 24,
    PAGE_ENGINE_PERFORMANCE_COMPARISON = 25,
};

// The kinds of report, as bits of REPORT_PAGE::kind.
constexpr std::uint8_t REPORT_PERFORMANCE = 1;
constexpr std::uint8_t REPORT_SIMULATION = 2;

struct REPORT_PAGE {
    unsigned titleId;   // the name in the Print Reports list
    unsigned headingId; // printed in the page header; 0 for none
    int pageCount;      // before a print job counts the type's table
    int restricted;     // 1: only for users of access level 1 or 3
    int noChart;        // 1: the type never gets a chart picture
    std::uint8_t kind;  // REPORT_PERFORMANCE | REPORT_SIMULATION; 0: never listed
};

extern const std::array<REPORT_PAGE, REPORT_PAGE_COUNT> g_reportPages;

// What a print job keeps of one page type: its page count (the catalogue's
// until the job counts the type's table), the table printed on it
// (borrowed from the document or the printing view), its chart picture and
// the paging of its table.
struct REPORT_JOB_PAGE {
    int pageCount = 0;
    CDataTable* table = nullptr;
    std::shared_ptr<CCanvasPicture> picture;
    TABLE_PAGING paging;
};

// The job's entries at its start: the catalogue's page counts, no tables,
// pictures or paging.
std::array<REPORT_JOB_PAGE, REPORT_PAGE_COUNT> NewJobPages();

// The page types the Print Reports list offers for a kind of report to a
// user of the access level, in catalogue order.
std::vector<int> OfferedPageTypes(std::uint8_t reportKind, AccessLevel accessLevel);

// Which page types a print job prints: -1 nothing chosen yet, 0 not
// selected, above 0 selected (1 when chosen, the type's page count once the
// job has counted it).
class CPageSelection {
public:
    CPageSelection() { m_Entries.fill(-1); }

    // Every type of the report's kind to 0, then the chosen ones of that kind
    // to 1; types of another kind are not touched.
    void Choose(std::uint8_t reportKind, const std::vector<int>& chosen);
    void Set(int pageType, int value) { m_Entries.at(static_cast<std::size_t>(pageType)) = value; }
    int Get(int pageType) const { return m_Entries.at(static_cast<std::size_t>(pageType)); }
    bool IsSelected(int pageType) const { return Get(pageType) > 0; }

private:
    std::array<int, REPORT_PAGE_COUNT> m_Entries;
};
