#pragma once
// What the Dynamometer command asks of its report: opened on a finished run.
class CDynamometer;
class QWidget;

// Opens the report of a finished run.
class CDynoReportOpener {
public:
    virtual ~CDynoReportOpener() = default;
    // The report's window, a child of frame (the main window) that reads
    // dyno until it is closed; null when no report was opened.
    virtual QWidget* OpenReport(const CDynamometer& dyno, QWidget& frame) = 0;
};
