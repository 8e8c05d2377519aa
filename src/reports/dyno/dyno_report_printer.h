#pragma once
// The dynamometer report on a real device: the printer, a PDF file through
// the printer's PDF output, or a modal print preview whose Print button
// prints the same pages. Always portrait, whatever the printer was set to.
#include "reports/dyno/dyno_report_opener.h"

#include <string>

class CDynoResultView;
class QPrinter;
class QWidget;

struct DYNO_PRINT_OUTCOME {
    int pages = 0;     // pages drawn
    std::string error; // the text of a failure that ended the job
};

// The report's pages on printer: all, or the range the printer was set to.
DYNO_PRINT_OUTCOME PrintDynoReport(CDynoResultView& report, QPrinter& printer);

// The report in a modal preview over parent, drawn on printer's pages.
DYNO_PRINT_OUTCOME PreviewDynoReport(CDynoResultView& report, QPrinter& printer, QWidget* parent);

// The Dynamometer command's report: a preview of the finished run over the
// main window, ended before the command goes on, so nothing of it is left
// open when the run is freed.
class CDynoReportPreview : public CDynoReportOpener {
public:
    QWidget* OpenReport(const CDynamometer& dyno, QWidget& frame) override;
};
