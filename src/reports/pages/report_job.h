#pragma once
// One print job of a report: from the Print Reports command to the end of
// printing it owns the page selection, the page counts, the tables printed
// on its pages, their paging and the chart pictures. Nothing of it outlives
// the job, so a second job never sees the counts or pictures of the first.
//
// The job is plain C++: the page drawer of the printing view counts, lays out
// and draws its pages on any canvas, so that tests read a job's pages from a
// recording canvas and the printer, the preview and PDF take the same road.
#include "foundation/access_level.h"
#include "foundation/canvas.h"
#include "reports/pages/report_pages.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDataTable;
class CSettingsStore;

// The device a page is printed on, as the printer describes it.
struct PRINT_DEVICE {
    int dpiX = 600;
    int dpiY = 600;
    // Width of the printable area in device pixels.
    int printableWidth = 5100;
};

// Where chart pictures are played on a page, in device pixels from the
// top-left corner of the printable area (y down).
struct PRINT_CHART_RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const PRINT_CHART_RECT&, const PRINT_CHART_RECT&) = default;
};

// "Print formatting" GraphOrgX/GraphOrgY/GraphExtX/GraphExtY (1/300 inch)
// of the settings, with their defaults, scaled to the device. settings may be
// null (every default).
PRINT_CHART_RECT ComputePrintChartRect(const PRINT_DEVICE& device, const CSettingsStore* settings,
                                       const std::string& profileKey = {});

// The picture id of a configuration's vehicle: application code 0..29, full
// or empty load, vehicle type, number of trailers; 0 for no picture.
int ChooseVehiclePicture(int applicationCode, bool fullLoad, int vehicleType, int trailers);
// The resource a report picture is drawn from (":/pictures/report/<id>.svg"):
// the vehicle pictures and the logo of the page header (id 273).
std::string ReportPictureResource(int pictureId);
constexpr int LOGO_PICTURE_ID = 273;

// The page type and the page within it (1..n) of physical page number page
// (1..) for the job's counts; {-1, 0} past the last type.
std::pair<int, int> FindPrintedPage(const CPageSelection& selection, int page);

class CReportJob {
public:
    CReportJob(const CPageSelection& selection, AccessLevel accessLevel);
    ~CReportJob();
    CReportJob(const CReportJob&) = delete;
    CReportJob& operator=(const CReportJob&) = delete;

    // What was chosen; while the job runs a selected type's entry holds its
    // page count.
    CPageSelection& Selection() { return m_Selection; }
    const CPageSelection& Selection() const { return m_Selection; }
    REPORT_JOB_PAGE& Page(int type) { return m_Pages.at(static_cast<std::size_t>(type)); }
    const REPORT_JOB_PAGE& Page(int type) const { return m_Pages.at(static_cast<std::size_t>(type)); }
    AccessLevel Level() const { return m_AccessLevel; }

    // The sum of the selected types' page counts after PreparePrinting; 0
    // before and when nothing is to be printed.
    int TotalPages() const { return m_nTotalPages; }
    void SetTotalPages(int pages) { m_nTotalPages = pages; }

    // The chart rectangle of the page being printed.
    PRINT_CHART_RECT chartRect;
    // The device of the page being printed, whose resolution turns the
    // chart rectangle into the page's logical units.
    PRINT_DEVICE device;

    // Tables the job builds for its own pages (the engineering summary's,
    // the converter match's and the worksheet's), owned by the job and freed
    // with it.
    std::vector<std::unique_ptr<CDataTable>> ownedTables;
    // The worksheet's fourteen blocks in their printing order, built when the
    // worksheet is printed and freed at the job's end.
    std::vector<std::unique_ptr<CDataTable>> worksheetTables;

private:
    CPageSelection m_Selection;
    std::array<REPORT_JOB_PAGE, REPORT_PAGE_COUNT> m_Pages;
    AccessLevel m_AccessLevel = AccessLevel::Sales;
    int m_nTotalPages = 0;
};
