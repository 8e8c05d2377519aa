// A performance report of the shipped ten-speed manual sample printed to a
// PDF file through QPrinter on the offscreen platform: the pages counted, the
// tables and the acceleration chart's picture made, every page laid out and
// drawn, the file written. The configuration's results are built once before
// the clock starts, as they are when a user prints after looking at them.
//
// Then whole customer reports, each prepared and rendered through its job to
// PDF, and the same report in the print preview up to the moment its first
// page shows: every page type an engineering user may print for the
// automatic and for the manual sample with a four-row performance comparison
// open, and every simulation page of a run over a shipped route, finished
// as the program finishes one. Each benchmark first checks that the pages
// it prints hold their tables.
#include "app/app_services.h"
#include "bench_app.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/report_job.h"
#include "reports/printing/report_printer.h"
#include "reports/views/config_view.h"
#include "reports/views/results_view.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_run_driver.h"
#include "uikit/doc_template.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
    return bench_app::Once<REPORT_BENCH>([] { return new REPORT_BENCH(); });
}

// The page types that print a table of the document's results.
const std::vector<int> TABLE_PAGES = {
    PAGE_ACCELERATION,       PAGE_FUEL_ECONOMY,    PAGE_GRADEABILITY,    PAGE_OPERATING_RANGE,
    PAGE_SHIFT_SCHEDULE,     PAGE_STARTABILITY,    PAGE_VEHICLE_POWER,   PAGE_SIMULATION_LETTER,
    PAGE_GEAR_SHIFT_SUMMARY, PAGE_PERCENT_OF_TIME, PAGE_PERCENT_OF_FUEL, PAGE_PERCENT_OF_SPEED,
    PAGE_IDLE_FUEL_ANALYSIS, PAGE_TRIP_ACTIVITY,   PAGE_ATD_REGENERATION};

// Whether every selected page that prints a table gets one with rows when
// the job is prepared; else the benchmark is skipped with the page's type,
// since it would time page frames that no user prints.
bool pagesHoldTheirTables(benchmark::State& state, CTorvaneView& view, const CPageSelection& selection,
                          AccessLevel accessLevel)
{
    CReportJob job(selection, accessLevel);
    view.Pages().PreparePrinting(job);
    int bare = -1;
    for (int type : TABLE_PAGES) {
        const CDataTable* table = job.Page(type).table;
        if (selection.IsSelected(type) && (!table || table->GetRowCount() == 0)) {
            bare = type;
            break;
        }
    }
    view.Pages().EndPrinting(job);
    if (bare < 0)
        return true;
    state.SkipWithError(("page type " + std::to_string(bare) + " has no table to print").c_str());
    return false;
}

// Ten pages: the front cover, Acceleration with its chart (2 pages), Fuel
// Economy, Gradeability, Shift Schedule, Startability and Vehicle Power.
void BM_PerformanceReportToPdf(benchmark::State& state)
{
    REPORT_BENCH& bench = Bench();
    QTemporaryDir folder;
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE,
                     {PAGE_FRONT_COVER, PAGE_ACCELERATION, PAGE_FUEL_ECONOMY, PAGE_GRADEABILITY,
                      PAGE_SHIFT_SCHEDULE, PAGE_STARTABILITY, PAGE_VEHICLE_POWER});
    if (!pagesHoldTheirTables(state, *bench.view, selection, AccessLevel::Engineering))
        return;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        const REPORT_PRINT_OUTCOME outcome =
            PrintReport(*bench.view, selection, AccessLevel::Engineering, printer);
        if (!outcome.error.empty())
            state.SkipWithError(outcome.error.c_str());
        pages = outcome.pages;
    }
    state.counters["pages"] = pages;
}

// The samples, a four-row performance comparison of them and a finished run
// of the automatic over a shipped route, made once.
struct CUSTOMER_REPORTS : bench_app::CBenchApp {
    static constexpr int ROUTE = 9;

    CUSTOMER_REPORTS() : CBenchApp("customer-reports")
    {
        frame->resize(1000, 700);
        frame->show();
        const std::string samples = std::string(TORVANE_SOURCE_DIR) + "/samples/";
        manual = qobject_cast<CConfigDoc*>(app->OpenDocumentFile(samples + "Manual T10-1650.cfg"));
        automatic = qobject_cast<CConfigDoc*>(app->OpenDocumentFile(samples + "Automatic KB-6 Severe.cfg"));
        if (!manual || !automatic)
            throw std::runtime_error("the samples did not open");
        auto* comparison =
            qobject_cast<CConfigCompDoc*>(app->NewDocument(&app->GetTemplate(DocTemplateId::PerfComp), true));
        if (!comparison)
            throw std::runtime_error("no performance comparison");
        comparison->m_ConfigStore->RemoveAll();
        if (!comparison->AddConfig(manual->GetConfig(), "Manual T10-1650.cfg") ||
            !comparison->AddConfig(automatic->GetConfig(), "Automatic KB-6 Severe.cfg") ||
            !comparison->AddConfig(manual->GetConfig(), "Manual copy.cfg") ||
            !comparison->AddConfig(automatic->GetConfig(), "Automatic copy.cfg"))
            throw std::runtime_error("the comparison did not take its rows");

        results = qobject_cast<CResultsDoc*>(app->GetTemplate(DocTemplateId::Results).OpenNewDocument(true));
        CLoadedRoute route;
        if (!results ||
            route.Load(ROUTE, false, GetRouteTables(app->Services().DataFiles())) != CLoadedRoute::LOADED)
            throw std::runtime_error("no route");
        RUN_OPTIONS trip;
        trip.m_OutboundWeight = 80000.0;
        trip.m_ReturnWeight = 80000.0;
        trip.m_Quiet = true;
        const int end =
            RunRouteSimulation(nullptr, results->GetSimDataRef(), route, &automatic->GetConfig(), trip);
        if (end != RUN_FINISHED)
            throw std::runtime_error("the run did not finish");
        // What the progress window does as a run ends: the idle time added,
        // the results marked as there and the views refreshed. Without it
        // the report has nothing to print but its page frames.
        results->OnRunComplete(end);
        if (!results->HasResults())
            throw std::runtime_error("the run left no results");
    }

    CConfigDoc* manual = nullptr;
    CConfigDoc* automatic = nullptr;
    CResultsDoc* results = nullptr;
};

CUSTOMER_REPORTS& Reports()
{
    return bench_app::Once<CUSTOMER_REPORTS>([] { return new CUSTOMER_REPORTS(); });
}

enum class Report { Automatic, Manual, Simulation };

// What an engineering user may print: the front cover, the letter, the
// charts, the comparisons, the engineering pages and the advisory notes
// (the fuel economy chart for a manual, the converter pages for an
// automatic); for a run every simulation page.
CPageSelection selectionOf(Report report)
{
    CPageSelection selection;
    switch (report) {
    case Report::Automatic:
        selection.Choose(REPORT_PERFORMANCE,
                         {PAGE_FRONT_COVER, PAGE_SUMMARY_LETTER, PAGE_ACCELERATION, PAGE_GRADEABILITY,
                          PAGE_OPERATING_RANGE, PAGE_SHIFT_SCHEDULE, PAGE_STARTABILITY, PAGE_VEHICLE_POWER,
                          PAGE_PERFORMANCE_COMPARISON, PAGE_ENGINEERING_SUMMARY, PAGE_ENGINE_CONVERTER_MATCH,
                          PAGE_TRANSMISSION_OUTPUT, PAGE_ENGINE_PERFORMANCE_COMPARISON});
        selection.Set(PAGE_ADVISORY_NOTES, 1);
        break;
    case Report::Manual:
        selection.Choose(REPORT_PERFORMANCE,
                         {PAGE_FRONT_COVER, PAGE_SUMMARY_LETTER, PAGE_ACCELERATION, PAGE_FUEL_ECONOMY,
                          PAGE_GRADEABILITY, PAGE_OPERATING_RANGE, PAGE_SHIFT_SCHEDULE, PAGE_STARTABILITY,
                          PAGE_VEHICLE_POWER, PAGE_PERFORMANCE_COMPARISON, PAGE_ENGINEERING_SUMMARY,
                          PAGE_ENGINE_PERFORMANCE_COMPARISON});
        selection.Set(PAGE_ADVISORY_NOTES, 1);
        break;
    case Report::Simulation:
        selection.Choose(REPORT_SIMULATION, OfferedPageTypes(REPORT_SIMULATION, AccessLevel::Administrator));
        break;
    }
    return selection;
}

CTorvaneView& viewOf(Report report)
{
    CUSTOMER_REPORTS& reports = Reports();
    CTorvaneView* view = nullptr;
    switch (report) {
    case Report::Automatic:
        view = reports.automatic->FindView<CConfigView>();
        break;
    case Report::Manual:
        view = reports.manual->FindView<CConfigView>();
        break;
    case Report::Simulation:
        view = reports.results->FindView<CResultsView>();
        break;
    }
    if (!view)
        throw std::runtime_error("no view");
    return *view;
}

void BM_CustomerReportToPdf(benchmark::State& state)
{
    const auto report = static_cast<Report>(state.range(0));
    CTorvaneView& view = viewOf(report);
    const CPageSelection selection = selectionOf(report);
    if (!pagesHoldTheirTables(state, view, selection, AccessLevel::Administrator))
        return;
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        const REPORT_PRINT_OUTCOME outcome =
            PrintReport(view, selection, AccessLevel::Administrator, printer);
        if (!outcome.error.empty())
            state.SkipWithError(outcome.error.c_str());
        pages = outcome.pages;
    }
    state.counters["pages"] = pages;
}

// From the command to the preview window on the screen with its first page;
// the preview is closed as soon as it shows.
void BM_CustomerReportPreviewShown(benchmark::State& state)
{
    const auto report = static_cast<Report>(state.range(0));
    CTorvaneView& view = viewOf(report);
    const CPageSelection selection = selectionOf(report);
    if (!pagesHoldTheirTables(state, view, selection, AccessLevel::Administrator))
        return;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        QElapsedTimer clock;
        clock.start();
        double shown = 0.0;
        QTimer::singleShot(0, [&shown, &clock] {
            shown = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        const REPORT_PRINT_OUTCOME outcome =
            PreviewReport(view, selection, AccessLevel::Administrator, printer, Reports().frame.get());
        if (!outcome.error.empty())
            state.SkipWithError(outcome.error.c_str());
        pages = outcome.pages;
        state.SetIterationTime(shown);
    }
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_PerformanceReportToPdf)->Unit(benchmark::kMillisecond);
// 0 the automatic, 1 the manual, 2 the simulation report.
BENCHMARK(BM_CustomerReportToPdf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerReportPreviewShown)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

TORVANE_BENCH_APP_MAIN()
