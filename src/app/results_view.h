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

private:
    CResultsDoc* resultsDoc() const;
    void updateCaption();
};
