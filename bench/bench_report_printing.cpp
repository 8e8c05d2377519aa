// A performance report of the shipped ten-speed manual sample printed to a
// PDF file through QPrinter on the offscreen platform: the pages counted, the
// tables and the acceleration chart's picture made, every page laid out and
// drawn, the file written. The configuration's results are built once before
// the clock starts, as they are when a user prints after looking at them.
#include "app/config_doc.h"
#include "bench_app.h"
#include "reports/printing/report_printer.h"
#include "reports/views/config_view.h"

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The application with the sample open in it, its results built, made once.
struct REPORT_BENCH : bench_app::CBenchApp {
    REPORT_BENCH() : CBenchApp("report")
    {
        frame->resize(1000, 700);
        frame->show();
        config = qobject_cast<CConfigDoc*>(
            app->OpenDocumentFile(std::string(TORVANE_SOURCE_DIR) + "/samples/Manual T10-1650.cfg"));
        view = config ? config->FindView<CConfigView>() : nullptr;
        if (!view)
            throw std::runtime_error("the sample did not open");
        for (int type = PAGE_ACCELERATION; type <= PAGE_VEHICLE_POWER; ++type)
            view->GetReportTable(type);
    }

    CConfigDoc* config = nullptr;
    CConfigView* view = nullptr;
};

REPORT_BENCH& Bench()
{
    return bench_app::Once<REPORT_BENCH>("bench_report_printing", [] { return new REPORT_BENCH(); });
}

// Ten pages: the front cover, Acceleration with its chart (2 pages), Fuel
// Economy, Gradeability, Shift Schedule, Startability and Vehicle Power.
void BM_PerformanceReportToPdf(benchmark::State& state)
{
    REPORT_BENCH& bench = Bench();
    QTemporaryDir folder;
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE, {PAGE_FRONT_COVER, PAGE_ACCELERATION, PAGE_FUEL_ECONOMY,
                                          PAGE_GRADEABILITY, PAGE_SHIFT_SCHEDULE, PAGE_STARTABILITY, PAGE_VEHICLE_POWER});
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        const REPORT_PRINT_OUTCOME outcome = PrintReport(*bench.view, selection, 1, printer);
        if (!outcome.error.empty())
            state.SkipWithError(outcome.error.c_str());
        pages = outcome.pages;
    }
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_PerformanceReportToPdf)->Unit(benchmark::kMillisecond);
