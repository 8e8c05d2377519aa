/*
 * Sends a report view's marked pages to the application's one printer or to the preview, and tells
 * the user when the job fails or has no pages. Printing counts the pages, asks through the print
 * dialog and only then prints; previewing goes straight to the job. Both read the access level at
 * the time of the call. GetReportOutput lets an installed output replace this one.
 */
#include "app/report_output.h"

#include "app/app_services.h"
#include "app/shell_seams.h"
#include "app/string_ids.h"
#include "app/torvane_app.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "reports/printing/report_printer.h"
#include "reports/views/torvane_view.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// An error takes precedence over an empty job; a job that produced pages ends without a message.
void tellOutcome(const REPORT_PRINT_OUTCOME& outcome)
{
    if (!outcome.error.empty())
        ShowMessage(outcome.error, MB_OK | MB_ICONERROR);
    else if (outcome.pages == 0)
        ShowMessage(LoadStringOrThrow(IDS_NOTHING_TO_PRINT), MB_OK | MB_ICONINFORMATION);
}

bool ShowPrintDialog(QPrinter& printer, int pages, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("CReportOutput", "Print"));
    dialog.setMinMax(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

CReportOutput g_printerOutput;

} // namespace

void CReportOutput::Print(CTorvaneView& view, const CPageSelection& selection)
{
    CTorvaneApp* app = GetTorvaneApp();
    if (!app)
        return;
    // The pages are counted before the print dialog, which offers them as
    // its page range.
    const int pages = CountReportPages(view, selection, GetCurrentAccessLevel());
    // Stopping here also keeps the dialog from being given a page range of 1 to 0.
    if (pages == 0) {
        tellOutcome({});
        return;
    }
    QPrinter& printer = app->Services().Printer();
    // The printer object is shared by the session's jobs, so a page range chosen for an earlier
    // report would otherwise carry over to this one.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    const auto printDialog =
        app->Seams().printDialogRunner ? app->Seams().printDialogRunner : ShowPrintDialog;
    // Cancelling the dialog ends the command without a message.
    if (!printDialog(printer, pages, app->GetMainWindow()))
        return;
    tellOutcome(PrintReport(view, selection, GetCurrentAccessLevel(), printer));
}

void CReportOutput::Preview(CTorvaneView& view, const CPageSelection& selection)
{
    CTorvaneApp* app = GetTorvaneApp();
    if (!app)
        return;
    tellOutcome(PreviewReport(view, selection, GetCurrentAccessLevel(), app->Services().Printer(),
                              app->GetMainWindow()));
}

CReportOutput& GetReportOutput()
{
    // Looked up on each call, so an output installed later takes effect at once; it stays owned by
    // whoever installed it.
    CTorvaneApp* app = GetTorvaneApp();
    CReportOutput* installed = app ? app->Seams().reportOutput : nullptr;
    return installed ? *installed : g_printerOutput;
}
