#pragma once
// The main window of a configuration document: its configuration summary,
// the vehicle, drive train, environment and customer block, which a
// double-click on a line edits and Edit > Copy puts on the clipboard. Its
// caption names the document's file. It is the configuration's own window:
// closing it closes every other window of the configuration, and with them
// the document.
#include "reports/views/torvane_view.h"

class CConfigDoc;

class CConfigView : public CTorvaneView {
    Q_OBJECT
public:
    explicit CConfigView(CTorvaneDoc& document, QWidget* parent = nullptr);
    ~CConfigView() override;

    // The summary in the 11 pt fonts from the top of the text area, the scroll
    // area sized to it, and the caption "<path>: Configuration Summary" once
    // the document has a file.
    void OnDraw(CCanvas& dc) override;
    // "Configuration Summary".
    std::string GetViewTitle() const override;
    // The document's configuration; none without a configuration document.
    CConfig* GetConfig() const override;
    bool ClosesDocument() const override { return true; }

    // Printing a performance report: the document's summary table for the
    // letter (type 1) and its cached steady-state result of types 2..8, both
    // in the user's units; the chart pair of each chart page.
    CDataTable* GetReportTable(int pageType) override;
    bool CreateReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                            std::unique_ptr<CTorvaneGraph>& copy) override;

    QSize sizeHint() const override;

private:
    CConfigDoc* configDoc() const;
};
