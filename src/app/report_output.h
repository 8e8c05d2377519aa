#pragma once
// Where the printing commands send a report: the printer (the application's
// one printer, whose choice Printer Setup keeps for the session) or the print
// preview, for the logged-in user's access level. A job that fails tells its
// text; a job that comes to no page says so. Tests put an output of their
// own in its place to see which view printed which pages.
#include "reports/pages/report_pages.h"

class CTorvaneView;
class QPrinter;
class QWidget;

class CReportOutput {
public:
    virtual ~CReportOutput() = default;
    virtual void Print(CTorvaneView& view, const CPageSelection& selection);
    virtual void Preview(CTorvaneView& view, const CPageSelection& selection);
};

// The output in force: the application's (CShellSeams::reportOutput), else
// the printer's. The print dialog before printing is the application's
// printDialogRunner, else the real one.
CReportOutput& GetReportOutput();
