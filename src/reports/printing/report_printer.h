#pragma once
// A report job on a real device: the printer, a PDF file through the
// printer's PDF output, or the print preview. The pages are counted before
// the first is drawn and always printed in portrait. A page drawer that
// fails ends its job: the pages are abandoned, the job's tables and
// pictures freed, and the failure's text returned.
#include "foundation/access_level.h"
#include "reports/pages/report_pages.h"

#include <string>

class CTorvaneView;
class QPrinter;
class QWidget;

struct REPORT_PRINT_OUTCOME {
    // Pages drawn; 0 when nothing was selected or printed.
    int pages = 0;
    // The text of a failure that ended the job; empty when it ran through.
    std::string error;
};

// The pages the selection would print, counted as a job counts them.
int CountReportPages(CTorvaneView& view, const CPageSelection& selection, AccessLevel accessLevel);

// Prints selection's pages of view on printer: all of them, or the range
// the printer was set to (QPrinter::PageRange, fromPage..toPage).
REPORT_PRINT_OUTCOME PrintReport(CTorvaneView& view, const CPageSelection& selection, AccessLevel accessLevel,
                                 QPrinter& printer);

// The pages in a modal print preview over parent; its Print button prints
// them on printer. Returns the pages the preview counted.
REPORT_PRINT_OUTCOME PreviewReport(CTorvaneView& view, const CPageSelection& selection,
                                   AccessLevel accessLevel, QPrinter& printer, QWidget* parent);
