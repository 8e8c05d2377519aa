// The dynamometer report of four shipped engines over an hour's profile
// (one item every ten seconds), on the offscreen platform: the five pages
// printed to a PDF file, and one fuel-used page drawn again as the preview
// draws it on every repaint, its chart built, pictured and freed anew. The
// run is made once before the clock starts.
#include "bench_app.h"
#include "foundation/unit_settings.h"
#include "model/config_tables.h"
#include "reports/dyno/dyno_report.h"
#include "reports/dyno/dyno_report_printer.h"
#include "simulation/dynamometer.h"
#include "simulation/dyno_setup.h"
#include "uikit/painter_canvas.h"

#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

struct DYNO_REPORT_BENCH : bench_app::CBenchApp {
    DYNO_REPORT_BENCH() : CBenchApp("dyno-report")
    {
        const CEngineTables tables = ProgramConfigTables().engine;
        for (const DYNO_ENGINE_CHOICE& choice : DynoEngineChoices(tables, CUnitSettings())) {
            CDynoEngine probe(tables, choice.ratingId);
            if (probe.LoadEngine() == 0 && probe.m_MaxRpm > 1800.0 && dyno.m_EngineCount < 4 &&
                dyno.AddEngine(choice.ratingId, choice.engineType) != 0)
                throw std::runtime_error("an engine was not added");
        }
        const std::string path = (root / "hour.lpf").string();
        {
            std::ofstream out(path);
            out << "Benchmark hour\nmiles=58.6\nengineid=" << dyno.m_Engines.front()->m_EngineId << "\n";
            for (int t = 0; t <= 3600; t += 10)
                out << t << "," << std::lround(1100.0 + 600.0 * std::sin(t / 97.0)) << ","
                    << std::lround(50.0 + 45.0 * std::sin(t / 61.0)) << "\n";
        }
        if (dyno.SetLoadProfileFile(path) != 0 || dyno.Run() != 0 || PageCountOf() != 5)
            throw std::runtime_error("the run did not give five pages");
    }

    int PageCountOf() const { return CDynoResultView(dyno).PageCount(); }

    CDynamometer dyno;
};

DYNO_REPORT_BENCH& Bench()
{
    return bench_app::Once<DYNO_REPORT_BENCH>([] { return new DYNO_REPORT_BENCH(); });
}

void BM_DynoReportToPdf(benchmark::State& state)
{
    DYNO_REPORT_BENCH& bench = Bench();
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        CDynoResultView report(bench.dyno);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("dyno.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        const DYNO_PRINT_OUTCOME outcome = PrintDynoReport(report, printer);
        if (!outcome.error.empty())
            state.SkipWithError(outcome.error.c_str());
        pages = outcome.pages;
    }
    state.counters["pages"] = pages;
}

// Page 2 on a recorded picture at the printer's resolution, as the preview
// asks for it again on every repaint.
void BM_DynoPreviewPageRedrawn(benchmark::State& state)
{
    DYNO_REPORT_BENCH& bench = Bench();
    CDynoResultView report(bench.dyno);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const int dpi = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(dpi);
    const DYNO_PAGE_DEVICE device{dpi, dpi, paint.width(), paint.height()};
    for (auto _ : state) {
        QPicture page;
        QPainter painter(&page);
        CPainterCanvas canvas(painter);
        report.BeginPrinting(canvas, device);
        report.PrintPage(canvas, 2);
        painter.end();
        benchmark::DoNotOptimize(page.size());
    }
}

} // namespace

BENCHMARK(BM_DynoReportToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DynoPreviewPageRedrawn)->Unit(benchmark::kMillisecond);

TORVANE_BENCH_APP_MAIN()
