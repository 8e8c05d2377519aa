#pragma once
// The table window of a performance comparison's engines: engine speed,
// power and torque of every compared engine, side by side, on the wide page
// of the comparisons. The table is built afresh from the comparison's
// entries at every drawing, in the units of that moment.
#include "reports/views/torvane_view.h"

class CPerfCompView : public CTorvaneView {
    Q_OBJECT
public:
    explicit CPerfCompView(CTorvaneDoc& document, QWidget* parent = nullptr);

    // "Engine Performance Comparison Table".
    std::string GetViewTitle() const override;
    // One line down, then the table framed from 1/8 to 7/8 of the page's
    // width; the scroll range reaches its right edge and last line. Nothing
    // without a performance comparison document.
    void OnDraw(CCanvas& dc) override;
    // Opens as wide as its table, or the area.
    void OnInitialUpdate() override;
};
