#pragma once
// The window of a simulation comparison: for now the route the rows were run
// on and one line per row, its description and the subject of its
// configuration, on the wide page of the comparison.
#include "reports/views/torvane_view.h"

class CSimCompDoc;

class CSimCompView : public CTorvaneView {
    Q_OBJECT
public:
    explicit CSimCompView(CTorvaneDoc& document, QWidget* parent = nullptr);

    // "Simulation Comparison Table".
    std::string GetViewTitle() const override;
    // The route and the rows; the caption "<title>: Simulation Comparison Table".
    void OnDraw(CCanvas& dc) override;
    void OnInitialUpdate() override;
    // Closing it closes the comparison.
    bool ClosesDocument() const override { return true; }

private:
    CSimCompDoc* simCompDoc() const;
    void updateCaption();
};
