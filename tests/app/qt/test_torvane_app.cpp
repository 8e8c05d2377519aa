// The application's start-up load of the data files: the shipped data loads
// and the program runs on; a data folder whose tables cannot load shows the
// failure mask's message (main then ends the program).
#include "app/torvane_app.h"
#include "datafiles/data_file.h"
#include "foundation/message_sink.h"

#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

class TestTorvaneApp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shippedDataLetTheProgramRun();
    void tablesThatCannotLoadEndTheProgram();

private:
    // Runs the event loop until the program ends, or gives 0 after a while.
    static int RunEventLoop();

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

int TestTorvaneApp::RunEventLoop()
{
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    timeout.start(500);
    return QCoreApplication::exec();
}

void TestTorvaneApp::shippedDataLetTheProgramRun()
{
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", m_Root / "data",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CScopedRecordingSink sink;
    CTorvaneApp app;
    QCOMPARE(app.DataFilesLoadMask(), 0);
    QVERIFY(sink.Messages().empty());
    QCOMPARE(RunEventLoop(), 0);
}

void TestTorvaneApp::tablesThatCannotLoadEndTheProgram()
{
    CScopedRecordingSink sink;
    CTorvaneApp app;
    QVERIFY(app.DataFilesLoadMask() != 0);
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    const std::string& text = sink.Messages().front().text;
    QVERIFY2(text.starts_with("Error 0x") &&
                 text.find("Application will shut down now.") != std::string::npos,
             text.c_str());
    QCOMPARE(sink.Messages().front().flags & MB_ICONMASK, unsigned(MB_ICONERROR));
}

QTEST_MAIN(TestTorvaneApp)
#include "test_torvane_app.moc"
