#pragma once
// The engine performance comparison: the compared engines' chart page and the
// table of engine speed, power and torque of every compared engine, which
// the screen's table view draws as well.
#include "reports/pages/report_source.h"

#include <memory>
#include <vector>

class CCanvas;
class CDataTable;
class CLineDrawer;
class CReportJob;

class CEngineComparisonDrawer {
public:
    CEngineComparisonDrawer(CLineDrawer& lines, IReportSource& source);
    ~CEngineComparisonDrawer();
    CEngineComparisonDrawer(const CEngineComparisonDrawer&) = delete;
    CEngineComparisonDrawer& operator=(const CEngineComparisonDrawer&) = delete;

    // Page 25's frame, its chart and the heading under it; the table area
    // is left below the heading.
    void DrawEngPerfCompPage(CReportJob& job, CCanvas& dc, int page, bool preview);
    // The table under page 25's chart: the engines' speed, power and torque
    // between 1/8 and 7/8 of the layout width, from the current position.
    // Without entries nothing is drawn. Sets the scroll size to what was
    // drawn.
    void DrawEngPerfCompTable(CCanvas& dc, const std::vector<ENGINE_COMPARISON_ENTRY>* entries);
    void DrawEngineComparisonPage(CCanvas& dc, const std::vector<ENGINE_COMPARISON_ENTRY>* entries);
    // The table of page type 25, built again from the open comparison on
    // every call and kept until the next; none without a comparison.
    CDataTable* BuildEngPerfCompReportTable();

private:
    CLineDrawer& m_Lines;
    IReportSource& m_Source;
    std::unique_ptr<CDataTable> m_pEngPerfCompTable;
};
