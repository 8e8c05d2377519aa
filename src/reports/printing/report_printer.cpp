#include "reports/printing/report_printer.h"

#include "documents/app_host.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/print_fonts.h"
#include "reports/pages/report_job.h"
#include "reports/views/torvane_view.h"
#include "uikit/painter_canvas.h"
#include "uikit/wait_cursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

// The printable area in the canvas's logical units of 0.01 inch.
struct PRINTABLE_AREA {
    int width = 0;
    int bottom = 0; // negative: y points up
};

PRINT_DEVICE DeviceOf(const QPrinter& printer)
{
    PRINT_DEVICE device;
    const int resolution = printer.resolution();
    device.dpiX = resolution;
    device.dpiY = resolution;
    device.printableWidth = printer.pageLayout().paintRectPixels(resolution).width();
    return device;
}

PRINTABLE_AREA AreaOf(const QPrinter& printer)
{
    const int resolution = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(resolution);
    return {paint.width() * 100 / resolution, -(paint.height() * 100 / resolution)};
}

// A job whose pages are abandoned leaves no output behind: a printer drops
// them itself; a PDF file, which cannot be taken back once begun, goes. The
// preview's pages go with the preview, which its engine must outlive.
void AbandonPages(QPrinter& printer, QPainter& painter, bool preview)
{
    if (!painter.isActive())
        return;
    if (preview) {
        painter.end();
        return;
    }
    const bool aborted = printer.abort();
    if (painter.isActive())
        painter.end();
    if (!aborted && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
}

// One job over the printer: counted, begun, its pages drawn and ended. The
// pages drawn, or the text of what ended the job.
REPORT_PRINT_OUTCOME RunJob(CTorvaneView& view, const CPageSelection& selection, AccessLevel accessLevel,
                            QPrinter& printer, bool preview)
{
    REPORT_PRINT_OUTCOME outcome;
    CReportJob job(selection, accessLevel);
    QPainter painter;
    // The wait cursor only while the job works: never over an open preview.
    std::optional<CWaitCursor> wait;
    wait.emplace();
    try {
        // The pages are laid out for portrait alone, whatever the printer was
        // set to last.
        printer.setPageOrientation(QPageLayout::Portrait);
        const int total = view.Pages().PreparePrinting(job);
        if (total <= 0) {
            view.Pages().EndPrinting(job);
            return outcome;
        }
        view.Pages().BeginPrinting(job);
        if (!painter.begin(&printer))
            throw std::runtime_error(
                QCoreApplication::translate("CReportPrinter", "The printer could not be started.")
                    .toStdString());

        CAppHost* app = GetAppHost();
        const CSettingsStore* settings = app ? &app->Settings() : nullptr;
        const QString face = app ? QString::fromStdString(app->GetPrintFontFace())
                                 : QString::fromLatin1(CPrintFonts::DEFAULT_FACE);
        // A page range chosen in the print dialog; the preview shows all.
        int first = 1;
        int last = total;
        if (!preview && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            first = std::clamp(printer.fromPage(), 1, total);
            last = std::clamp(printer.toPage() > 0 ? printer.toPage() : total, first, total);
        }
        for (int page = 1; page <= last; ++page) {
            const PRINTABLE_AREA area = AreaOf(printer);
            if (page < first) {
                // A table's later pages continue where its earlier ones
                // ended, so the pages before the range are laid out unseen.
                CNullCanvas unseen;
                view.Pages().PreparePrintPage(job, page, DeviceOf(printer), settings, CAppHost::PROFILE_KEY);
                view.Pages().PrintPage(job, unseen, area.width, area.bottom, preview);
                continue;
            }
            if (page > first && !printer.newPage())
                throw std::runtime_error(
                    QCoreApplication::translate("CReportPrinter", "The printer could not start a new page.")
                        .toStdString());
            // The painter's origin is the printable area's top-left corner,
            // which is where the page's logical origin lies.
            painter.resetTransform();
            view.Pages().PreparePrintPage(job, page, DeviceOf(printer), settings, CAppHost::PROFILE_KEY);
            CPainterCanvas canvas(painter, face);
            view.Pages().PrintPage(job, canvas, area.width, area.bottom, preview);
        }
        painter.end();
        view.Pages().EndPrinting(job);
        outcome.pages = last - first + 1;
    } catch (const std::exception& error) {
        AbandonPages(printer, painter, preview);
        view.Pages().EndPrinting(job);
        outcome.pages = 0;
        outcome.error = error.what();
    }
    return outcome;
}

} // namespace

int CountReportPages(CTorvaneView& view, const CPageSelection& selection, AccessLevel accessLevel)
{
    CWaitCursor wait;
    CReportJob job(selection, accessLevel);
    const int total = view.Pages().PreparePrinting(job);
    view.Pages().EndPrinting(job);
    return std::max(total, 0);
}

REPORT_PRINT_OUTCOME PrintReport(CTorvaneView& view, const CPageSelection& selection, AccessLevel accessLevel,
                                 QPrinter& printer)
{
    return RunJob(view, selection, accessLevel, printer, false);
}

REPORT_PRINT_OUTCOME PreviewReport(CTorvaneView& view, const CPageSelection& selection,
                                   AccessLevel accessLevel, QPrinter& printer, QWidget* parent)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, parent);
    REPORT_PRINT_OUTCOME outcome;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        // Each request is a job of its own: the preview's pages and, from its
        // Print button, the printer's. The preview draws on a picture engine.
        const bool previewing =
            target->paintEngine() && target->paintEngine()->type() == QPaintEngine::Picture;
        REPORT_PRINT_OUTCOME drawn = RunJob(view, selection, accessLevel, *target, previewing);
        if (!drawn.error.empty()) {
            outcome.error = drawn.error;
            // A failed job leaves nothing worth looking at.
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        }
        if (previewing)
            outcome.pages = drawn.pages;
    });
    dialog.exec();
    if (!outcome.error.empty())
        outcome.pages = 0;
    return outcome;
}
