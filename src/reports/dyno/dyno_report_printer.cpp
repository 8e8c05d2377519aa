/*
 * Draws a dynamometer report on a QPrinter, straight to the device or through a modal preview.
 * Both ways end in the same page loop, which asks the report for its page count, measures it
 * against the printer and draws page by page. Failures inside that loop come back as text in the
 * outcome, and only the command's entry point shows them to the user. The preview runs the loop
 * again for each paint request, so one dialog can cause several jobs.
 */
#include "reports/dyno/dyno_report_printer.h"

#include "documents/app_host.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "reports/dyno/dyno_report.h"
#include "reports/pages/print_fonts.h"
#include "uikit/painter_canvas.h"
#include "uikit/wait_cursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

// Size and dpi use the same resolution, so they agree: 8.5 by 11 inch paper with quarter-inch
// margins at 600 dpi gives 4800 by 6300.
DYNO_PAGE_DEVICE deviceOf(const QPrinter& printer)
{
    DYNO_PAGE_DEVICE device;
    const int resolution = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(resolution);
    device.dpiX = resolution;
    device.dpiY = resolution;
    device.width = paint.width();
    device.height = paint.height();
    return device;
}

QString printFace()
{
    CAppHost* app = GetAppHost();
    return app ? QString::fromStdString(app->GetPrintFontFace())
               : QString::fromLatin1(CPrintFonts::DEFAULT_FACE);
}

DYNO_PRINT_OUTCOME runJob(CDynoResultView& report, QPrinter& printer, bool allPages)
{
    DYNO_PRINT_OUTCOME outcome;
    QPainter painter;
    std::optional<CWaitCursor> wait;
    wait.emplace();
    try {
        // Laid out for portrait paper: on a landscape page the table and the
        // notes would fall off its foot.
        printer.setPageOrientation(QPageLayout::Portrait);
        const int total = report.PageCount();
        int first = 1;
        int last = total;
        // Of 5 pages, a range of 4 to 9 prints 4 and 5, and 7 to 9 prints page 5 alone. An end of
        // 0 means the last page.
        if (!allPages && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            first = std::clamp(printer.fromPage(), 1, total);
            last = std::clamp(printer.toPage() > 0 ? printer.toPage() : total, first, total);
        }
        if (!painter.begin(&printer))
            throw std::runtime_error(
                QCoreApplication::translate("CReportPrinter", "The printer could not be started.")
                    .toStdString());
        const QString face = printFace();
        for (int page = first; page <= last; ++page) {
            // Starting the painter already opened the first page, so a new one is asked for only
            // between pages.
            if (page > first && !printer.newPage())
                throw std::runtime_error(
                    QCoreApplication::translate("CReportPrinter", "The printer could not start a new page.")
                        .toStdString());
            painter.resetTransform();
            CPainterCanvas canvas(painter, face);
            report.BeginPrinting(canvas, deviceOf(printer));
            report.PrintPage(canvas, page);
        }
        painter.end();
        outcome.pages = last - first + 1;
    } catch (const std::exception& error) {
        // A painter that never started leaves any existing output file untouched. Otherwise abort
        // comes before end, which would finish the partial job as a normal one, and a PDF that
        // could not be aborted is deleted once the painter has let go of it.
        if (painter.isActive()) {
            const bool aborted = printer.abort();
            if (painter.isActive())
                painter.end();
            if (!aborted && printer.outputFormat() == QPrinter::PdfFormat &&
                !printer.outputFileName().isEmpty())
                QFile::remove(printer.outputFileName());
        }
        outcome.pages = 0;
        outcome.error = error.what();
    }
    return outcome;
}

} // namespace

DYNO_PRINT_OUTCOME PrintDynoReport(CDynoResultView& report, QPrinter& printer)
{
    return runJob(report, printer, false);
}

DYNO_PRINT_OUTCOME PreviewDynoReport(CDynoResultView& report, QPrinter& printer, QWidget* parent)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, parent);
    DYNO_PRINT_OUTCOME outcome;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        // The preview's pages, and from its Print button the printer's. The
        // preview draws on a picture engine and shows every page; a range
        // chosen in the print dialog is the printer's.
        const bool previewing =
            target->paintEngine() && target->paintEngine()->type() == QPaintEngine::Picture;
        const DYNO_PRINT_OUTCOME drawn = runJob(report, *target, previewing);
        if (!drawn.error.empty()) {
            outcome.error = drawn.error;
            // Queued, so the dialog closes from its event loop after this paint request has
            // returned.
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        }
        // The largest job counts: a 5-page preview followed by a 2-page print reports 5, even if a
        // later job fails.
        outcome.pages = std::max(outcome.pages, drawn.pages);
    });
    dialog.exec();
    return outcome;
}

QWidget* CDynoReportPreview::OpenReport(const CDynamometer& dyno, QWidget& frame)
{
    CAppHost* app = GetAppHost();
    if (!app)
        return nullptr;
    // A local is enough because the preview blocks until it is closed.
    CDynoResultView report(dyno);
    const DYNO_PRINT_OUTCOME outcome = PreviewDynoReport(report, app->Printer(), &frame);
    if (!outcome.error.empty())
        ShowMessage(outcome.error);
    // The preview is over: nothing of the report stays to read the run.
    return nullptr;
}
