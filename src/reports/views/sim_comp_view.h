#pragma once
// The window of a simulation comparison: the route the rows were run on and
// the runs side by side, every difference from the first one underlined, on
// the wide page of the comparison. Edit > Copy puts the table on the
// clipboard.
#include "reports/views/torvane_view.h"

class CSimCompDoc;

class CSimCompView : public CTorvaneView {
    Q_OBJECT
public:
    explicit CSimCompView(CTorvaneDoc& document, QWidget* parent = nullptr);

    // "Simulation Comparison Table".
    std::string GetViewTitle() const override;
    // The route and the runs; the caption "<title>: Simulation Comparison Table".
    void OnDraw(CCanvas& dc) override;
    void OnInitialUpdate() override;
    // Closing it closes the comparison.
    bool ClosesDocument() const override { return true; }

private:
    CSimCompDoc* simCompDoc() const;
    void updateCaption();
};
