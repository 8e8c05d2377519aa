// Placeholder bodies while the printer driver is being built.
#include "reports/printing/report_printer.h"

REPORT_PRINT_OUTCOME PrintReport(CTorvaneView&, const CPageSelection&, int, QPrinter&) { return {}; }

REPORT_PRINT_OUTCOME PreviewReport(CTorvaneView&, const CPageSelection&, int, QPrinter&, QWidget*) { return {}; }
