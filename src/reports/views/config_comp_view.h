#pragma once
// The window of a performance comparison: its configurations side by side,
// every difference from the first one underlined, on the wide page of the
// comparison. Edit > Copy puts the table on the clipboard.
#include "reports/views/torvane_view.h"

class CConfigCompView : public CTorvaneView {
    Q_OBJECT
public:
    explicit CConfigCompView(CTorvaneDoc& document, QWidget* parent = nullptr);

    // "Performance Comparison Table".
    std::string GetViewTitle() const override;
    void OnDraw(CCanvas& dc) override;
    // Opens as wide as its columns, or the area.
    void OnInitialUpdate() override;
    // Closing it closes the comparison.
    bool ClosesDocument() const override { return true; }
};
