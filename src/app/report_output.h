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

// The output in force: the one installed, else the printer's.
CReportOutput& GetReportOutput();
// Installs output (not owned); null puts the printer's back.
void SetReportOutput(CReportOutput* output);

// The print dialog that comes before printing, with the report's pages as
// its range: true to print. Tests put in their own; null brings back the
// real one.
using CPrintDialogRunner = bool (*)(QPrinter& printer, int pages, QWidget* parent);
void SetPrintDialogRunner(CPrintDialogRunner runner);

// An output installed for the life of a scope.
class CScopedReportOutput {
public:
    explicit CScopedReportOutput(CReportOutput& output) : m_pPrevious(&GetReportOutput())
    {
        SetReportOutput(&output);
    }
    ~CScopedReportOutput() { SetReportOutput(m_pPrevious); }
    CScopedReportOutput(const CScopedReportOutput&) = delete;
    CScopedReportOutput& operator=(const CScopedReportOutput&) = delete;

private:
    CReportOutput* m_pPrevious;
};
