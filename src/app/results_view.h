#pragma once
// The simulation summary: the first window of every results document. It
// lists the run's route, how the run ended and its main totals in the user's
// units (results_summary.h), or says that there are no results yet.
#include "reports/views/torvane_view.h"

class CResultsDoc;

class CResultsView : public CTorvaneView {
    Q_OBJECT
public:
    explicit CResultsView(CTorvaneDoc& document, QWidget* parent = nullptr);

    // "Simulation Summary".
    std::string GetViewTitle() const override;
    // The title, then the lines; the caption names the configuration that was run.
    void OnDraw(CCanvas& dc) override;
    void OnInitialUpdate() override;

    QSize sizeHint() const override;

    // The configuration that was run; none without a document.
    CConfig* GetConfig() const override;
    // The configuration that was run, as its summary on a printed page names
    // it; the results document's own title before a run.
    std::string GetDocumentTitle() const override;
    // Printing a simulation report: the run's gear shift summary (11), time
    // (12), fuel (13) and vehicle speed (14) band tables and idle data (15)
    // while the document holds results; the band chart pairs of 12..14.
    CDataTable* GetReportTable(int pageType) override;
    bool CreateReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                            std::unique_ptr<CTorvaneGraph>& copy) override;

private:
    CResultsDoc* resultsDoc() const;
    void updateCaption();
};
