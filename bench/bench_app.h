#pragma once
// The program's application object for a window benchmark: a scratch copy of
// the shipped data (the repository's is never written), its own settings
// folder, the data loaded and the main window made, on the offscreen
// platform. Made once per benchmark program and kept to its end.
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "datafiles/data_file.h"

#include <QApplication>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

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

    std::filesystem::path root;
    DATA_FOLDERS folders;
    std::unique_ptr<CTorvaneApp> app;
    std::unique_ptr<CMainFrame> frame;
};

// The one QApplication of a benchmark program, offscreen and quiet, made
// before make() builds the benchmark's state; both live to the end.
template <class TBench, class TMake>
TBench& Once(const char* programName, TMake make)
{
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    static TBench* bench = [&make] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        new QApplication(argc, argv);
        return make();
    }();
    return *bench;
}

} // namespace bench_app
