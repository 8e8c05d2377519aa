#pragma once
// The simulation summary: the window of a results document. It shows the
// simulated vehicle, the route and the run's output figures in the user's
// units, copies them as text, and is the view from which the simulation
// report's pages print.
#include "reports/views/torvane_view.h"

#include <memory>

class CResultsDoc;
class CSimData;

class CResultsView : public CTorvaneView {
    Q_OBJECT
public:
    explicit CResultsView(CTorvaneDoc& document, QWidget* parent = nullptr);
    ~CResultsView() override;

    // "Simulation Summary".
    std::string GetViewTitle() const override;
    // VEHICLE SUMMARY, ROUTE INFORMATION and OUTPUT DATA one below the
    // other; a copy pass ends by handing its text to the clipboard.
    void OnDraw(CCanvas& dc) override;
    // ROUTE INFORMATION: the trip and the route's name when it has one, then
    // the route's figures (empty without distance and speed zones).
    void DrawRouteInformation(CCanvas& dc) override;

    QSize sizeHint() const override;

    // The configuration that was run; none without a document.
    CConfig* GetConfig() const override;
    // The configuration that was run, as its summary on a printed page names
    // it; the results document's own title before a run.
    std::string GetDocumentTitle() const override;

    // The route and trip of the run; "" and 0 without a document.
    std::string GetRouteName() const;
    int GetRouteCount() const;
    std::string GetTripDescription() const;

    // The tables of the simulation pages while the document holds results:
    // the run's own gear shift (11), band (12..14) and idle (15) tables, and
    // a summary letter (10), trip activity (16) or regeneration (22) table
    // built anew on every call, in the results and units of that moment,
    // which the print job that asked for it frees at its end.
    CDataTable* GetReportTable(int pageType) override;
    // The chart pair of pages 11..15.
    bool CreateReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                            std::unique_ptr<CTorvaneGraph>& copy) override;
    void ReleaseJobTables(CReportJob& job) override;

private:
    CResultsDoc* resultsDoc() const;
    const CSimData* simData() const;
    void drawOutputData(CCanvas& dc);

    std::unique_ptr<CDataTable> m_pTripActivityTable;
    std::unique_ptr<CDataTable> m_pRouteSummaryTable;
    std::unique_ptr<CDataTable> m_pRegenTable;
};
