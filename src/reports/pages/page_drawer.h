#pragma once
// A print job's pass over a report: counting the pages of every chosen type,
// building what the pages need, laying out each physical page, finding its
// type and handing it to that type's drawer, and freeing everything at the
// end. It owns the drawers of the page families whose state lives as long as
// a job (the engineering summary, converter and output pages, engine
// comparison); the others it makes when a page needs them.
//
// Plain C++: it draws on its line drawer's page for its source (a view, or a
// test's fixture).
#include "reports/pages/converter_output_drawer.h"
#include "reports/pages/engine_comparison_drawer.h"
#include "reports/pages/engineering_summary_drawer.h"
#include "reports/pages/report_job.h"

#include <string>

class CCanvas;
class CLineDrawer;
class CSettingsStore;
class IReportSource;

class CPageDrawer {
public:
    CPageDrawer(CLineDrawer& lines, IReportSource& source);
    virtual ~CPageDrawer() = default;
    CPageDrawer(const CPageDrawer&) = delete;
    CPageDrawer& operator=(const CPageDrawer&) = delete;

    // --- The pass, in the order the printer asks for it: PreparePrinting,
    // BeginPrinting, then per page PreparePrintPage and PrintPage, finally
    // EndPrinting (also after an error).

    // Counts the pages of every selected type and returns their sum (the
    // job's TotalPages).
    int PreparePrinting(CReportJob& job);
    // The page count, table and line budgets of one page type.
    void PreparePrintTable(CReportJob& job, int pageType);
    // The job's own tables and the chart pictures.
    void BeginPrinting(CReportJob& job);
    // Before page (1..) is drawn: the page number and the chart rectangle.
    void PreparePrintPage(CReportJob& job, int page, const PRINT_DEVICE& device,
                          const CSettingsStore* settings, const std::string& profileKey = {});
    // Lays out the page whose printable area reaches right to pageWidth and
    // down to pageBottom (logical units, negative), finds its type and page
    // within the type and draws it.
    void PrintPage(CReportJob& job, CCanvas& dc, int pageWidth, int pageBottom, bool preview);
    // Frees the job's tables and pictures, then lets the source free its own.
    void EndPrinting(CReportJob& job);

    // --- The pages drawn here.
    // The page of every chart type and of the table-only types.
    int DrawGraphPage(CReportJob& job, int pageType, CCanvas& dc, int page, bool preview);
    // The job's chart picture of pageType where the printer's chart
    // rectangle lies.
    static void DrawScaledPicture(CReportJob& job, CCanvas& dc, int pageType, bool preview);
    // The vehicle picture of the source's configuration; none leaves the
    // previous one.
    void LoadVehiclePicture();
    void DrawPicture(CCanvas& dc);
    int GetVehiclePictureId() const { return m_nVehiclePicture; }
    void DrawWorksheetPage(CReportJob& job, CCanvas& dc, int page);

    // --- The page families that keep state over a job.
    CEngineeringSummaryDrawer& EngineeringSummary() { return m_EngineeringSummary; }
    CConverterOutputDrawer& ConverterOutput() { return m_ConverterOutput; }
    CEngineComparisonDrawer& EngineComparison() { return m_EngineComparison; }

protected:
    // Draws page (1..) of pageType on the laid-out page: the type's drawer.
    virtual void DrawPageOfType(CReportJob& job, CCanvas& dc, int pageType, int page, bool preview);

private:
    CLineDrawer& m_Lines;
    IReportSource& m_Source;
    CEngineeringSummaryDrawer m_EngineeringSummary;
    CConverterOutputDrawer m_ConverterOutput;
    CEngineComparisonDrawer m_EngineComparison;
    int m_nVehiclePicture = 0;
};
