// A performance report of the shipped ten-speed manual sample printed to a
// PDF file through QPrinter on the offscreen platform: the pages counted, the
// tables and the acceleration chart's picture made, every page laid out and
// drawn, the file written. The configuration's results are built once before
// the clock starts, as they are when a user prints after looking at them.
#include "app/config_doc.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "datafiles/data_file.h"
#include "reports/printing/report_printer.h"
#include "reports/views/config_view.h"

#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The application with a copy of the shipped data, the main window and the
// sample open in it, made once.
struct REPORT_BENCH {
    REPORT_BENCH()
    {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() / ("torvane-bench-report-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "user");
        fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", root / "data", fs::copy_options::recursive);
        folders.dataFolder = (root / "data").string();
        folders.userFolder = (root / "user").string();
        folders.installParent = root.string() + "/";
        CDataFile::SetDefaultFolders(&folders);
        qputenv("TORVANE_CONFIG_HOME", QByteArray::fromStdString((root / "config").string()));

        app = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
        frame = std::make_unique<CMainFrame>();
        app->SetMainWindow(frame.get(), frame->MdiArea());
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

    std::filesystem::path root;
    DATA_FOLDERS folders;
    std::unique_ptr<CTorvaneApp> app;
    std::unique_ptr<CMainFrame> frame;
    CConfigDoc* config = nullptr;
    CConfigView* view = nullptr;
};

REPORT_BENCH& Bench()
{
    static int argc = 1;
    static char name[] = "bench_report_printing";
    static char* argv[] = {name, nullptr};
    static REPORT_BENCH* bench = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        new QApplication(argc, argv);
        return new REPORT_BENCH();
    }();
    return *bench;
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
