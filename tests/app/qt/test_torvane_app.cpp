// The program's start-up: the shipped data load, the main window opens and
// closing it ends the program with 0; a data folder whose tables cannot load
// shows the failure mask's message and ends the program with EXIT_FAILURE
// before any window opens.
#include "app/main_frame.h"
#include "app/run_torvane.h"
#include "datafiles/data_file.h"
#include "foundation/message_sink.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// What the watchdog ends a program with that never shows its main window.
constexpr int kNoMainWindow = 99;

struct ProgramRun {
    int result = -1;
    bool sawMainWindow = false;
};

// Runs the program as main does. Once its event loop runs, a look for the
// visible main window closes it, which is how the user ends the program; a
// program that shows none is ended by the watchdog with kNoMainWindow.
ProgramRun RunProgram()
{
    ProgramRun run;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&run] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* frame = qobject_cast<CMainFrame*>(widget);
            if (frame && frame->isVisible()) {
                run.sawMainWindow = true;
                frame->close();
                return;
            }
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kNoMainWindow); });
    look.start(0);
    watchdog.start(10000);
    run.result = RunTorvane(nullptr);
    return run;
}

} // namespace

class TestTorvaneApp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shippedDataLetTheProgramRun();
    void tablesThatCannotLoadEndTheProgram();

private:
    fs::path m_Root;
    DATA_FOLDERS m_Folders;
};

void TestTorvaneApp::init()
{
    m_Root = fs::temp_directory_path() / ("torvane-app-" + std::to_string(::getpid()));
    fs::remove_all(m_Root);
    fs::create_directories(m_Root / "data");
    m_Folders.dataFolder = (m_Root / "data").string();
    m_Folders.userFolder = (m_Root / "user").string();
    m_Folders.installParent = m_Root.string() + "/";
    CDataFile::SetDefaultFolders(&m_Folders);
}

void TestTorvaneApp::cleanup()
{
    CDataFile::SetDefaultFolders(nullptr);
    std::error_code ec;
    fs::remove_all(m_Root, ec);
}

void TestTorvaneApp::shippedDataLetTheProgramRun()
{
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", m_Root / "data",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CScopedRecordingSink sink;
    const ProgramRun run = RunProgram();
    QVERIFY2(sink.Messages().empty(), sink.Messages().empty() ? "" : sink.Messages().front().text.c_str());
    QVERIFY(run.sawMainWindow);
    QCOMPARE(run.result, 0);
}

void TestTorvaneApp::tablesThatCannotLoadEndTheProgram()
{
    CScopedRecordingSink sink;
    const ProgramRun run = RunProgram();
    QCOMPARE(run.result, EXIT_FAILURE);
    QVERIFY(!run.sawMainWindow);
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    const std::string& text = sink.Messages().front().text;
    QVERIFY2(text.starts_with("Error 0x") &&
                 text.find("Application will shut down now.") != std::string::npos,
             text.c_str());
    QCOMPARE(sink.Messages().front().flags & MB_ICONMASK, unsigned(MB_ICONERROR));
}

QTEST_MAIN(TestTorvaneApp)
#include "test_torvane_app.moc"
