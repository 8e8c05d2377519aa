// Prints the blank customer interview worksheet, Worksheet.pdf, that sales
// staff fill in by hand before they build a configuration: the worksheet page
// of the printed reports, in US customary units, on US Letter with a
// printer's default margins, so that the sheet Print Worksheet opens and the
// page the reports print are one form. The build runs it to put the sheet
// beside the program, and the installation ships it.
//
//   make_worksheet <output.pdf>
//
// Needs a Qt platform for its fonts; the build runs it with
// QT_QPA_PLATFORM=offscreen. The file is written whole or not at all.
#include "reports/pages/line_drawer.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/print_fonts.h"
#include "reports/pages/report_job.h"
#include "reports/pages/report_source.h"
#include "uikit/painter_canvas.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

// What a job that prints nothing but the worksheet reports on: nothing.
class CWorksheetSource : public IReportSource {
public:
    std::string GetViewTitle() const override { return "Worksheet"; }
};

// Prints the worksheet's pages on printer through a report job; false when
// the printer cannot be started.
bool PrintWorksheet(QPrinter& printer)
{
    CPageSelection selection;
    selection.Set(PAGE_WORKSHEET, 1);
    CReportJob job(selection, AccessLevel::Sales);
    CWorksheetSource source;
    CLineDrawer lines;
    CPageDrawer drawing(lines, source);
    const int total = drawing.PreparePrinting(job);
    drawing.BeginPrinting(job);

    const int resolution = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(resolution);
    const PRINT_DEVICE device{resolution, resolution, paint.width()};
    QPainter painter;
    bool printed = painter.begin(&printer);
    for (int page = 1; printed && page <= total; ++page) {
        if (page > 1 && !printer.newPage()) {
            printed = false;
            break;
        }
        painter.resetTransform();
        drawing.PreparePrintPage(job, page, device, nullptr);
        CPainterCanvas canvas(painter, QString::fromLatin1(CPrintFonts::DEFAULT_FACE));
        drawing.PrintPage(job, canvas, paint.width() * 100 / resolution, -(paint.height() * 100 / resolution),
                          false);
    }
    if (painter.isActive())
        painter.end();
    drawing.EndPrinting(job);
    return printed && total > 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_worksheet <output.pdf>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QString temporary = target + QStringLiteral(".tmp");
    bool printed = false;
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setDocName(QStringLiteral("Worksheet"));
        printer.setCreator(QStringLiteral("Torvane"));
        printed = PrintWorksheet(printer);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_worksheet: %s\n", error.what());
    }
    if (!printed) {
        std::fprintf(stderr, "make_worksheet: cannot write %s\n", qPrintable(temporary));
        QFile::remove(temporary);
        return 1;
    }
    std::error_code error;
    std::filesystem::rename(temporary.toStdString(), target.toStdString(), error);
    if (error) {
        std::fprintf(stderr, "make_worksheet: cannot write %s\n", qPrintable(target));
        QFile::remove(temporary);
        return 1;
    }
    return 0;
}
