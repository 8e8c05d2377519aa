#pragma once
// The program's application object for a window benchmark: a scratch copy of
// the shipped data (the repository's is never written), its own settings
// folder, the data loaded and the main window made, on the offscreen
// platform. Made once per benchmark program (Once) and kept until its
// benchmarks have run; the scratch folder goes with it.
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "datafiles/data_file.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace bench_app {

struct CBenchApp {
    // name: the benchmark's, for its scratch folder.
    explicit CBenchApp(const std::string& name)
    {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() / ("torvane-bench-" + name + "-" + std::to_string(::getpid()));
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
    }
    // The window and the application go first: they still read the data
    // folder as they close.
    ~CBenchApp()
    {
        frame.reset();
        app.reset();
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    CBenchApp(const CBenchApp&) = delete;
    CBenchApp& operator=(const CBenchApp&) = delete;

    std::filesystem::path root;
    DATA_FOLDERS folders;
    std::unique_ptr<CTorvaneApp> app;
    std::unique_ptr<CMainFrame> frame;
};

// The benchmark states Once made, in the order they were made.
inline std::vector<std::function<void()>>& MadeOnce()
{
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}

// The benchmark's state, made by make() at the first call and kept until
// the benchmarks have run (Main destroys it).
template <class TBench, class TMake> TBench& Once(TMake make)
{
    static TBench* bench = [&make] {
        TBench* made = make();
        MadeOnce().push_back([made] { delete made; });
        return made;
    }();
    return *bench;
}

// The main of a window benchmark program: its one QApplication, offscreen
// and quiet, lives on main's stack through the benchmarks; every state Once
// made is destroyed, newest first, before it goes, so that the windows close
// and the scratch folders are removed.
inline int Main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto destroy = MadeOnce().rbegin(); destroy != MadeOnce().rend(); ++destroy)
        (*destroy)();
    MadeOnce().clear();
    return 0;
}

} // namespace bench_app

#define TORVANE_BENCH_APP_MAIN()                                                                             \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return bench_app::Main(argc, argv);                                                                  \
    }
