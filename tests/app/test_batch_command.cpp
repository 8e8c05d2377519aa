// Configuration/Route Tests from the program: the script's configurations
// opened as File > Open opens them, each run over the script's routes, and
// the results beside the script; the advisory notes back on afterwards.
#include "app/main_frame.h"
#include "app/simulation_command.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "model/config.h"
#include "test_classes.h"

#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

// Runs one batch script from a scratch folder through the application and reads the results file
// back. The single test makes its own folders, application and main window as locals, so they are
// destroyed in reverse order: window, application, folders. The script names two configurations,
// of which one exists on disk, and one route. The checks then cover the one result row, the
// document left open and the warnings switch.
class TestBatchCommand : public QObject {
    Q_OBJECT
private slots:
    void aScriptRunsItsConfigurationsOverItsRoutes();
};

void TestBatchCommand::aScriptRunsItsConfigurationsOverItsRoutes()
{
    CAppTestFolders folders("torvane-batch-command", CAppTestFolders::Data::Shipped);
    CTorvaneApp app(CTorvaneApp::DataLoad::AtStartUp);
    CMainFrame frame;
    app.SetMainWindow(&frame, frame.MdiArea());
    const fs::path scripts = folders.Root() / "scripts";
    fs::create_directories(scripts);
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", scripts / "fleet.cfg");
    // The stream is a temporary, closed at the end of this statement, so the script is fully on
    // disk before RunBatchTests reads it. No missing.cfg is ever copied into the folder.
    std::ofstream(scripts / "trial.tvn")
        << "; a short trial\n[Configurations]\nfleet.cfg,0,0,0,1\nmissing.cfg,0,0,0,1\n"
           "[Routes]\n24,0\n";
    const bool notesBefore = IsConfigWarningsEnabled();

    app.Simulation().RunBatchTests((scripts / "trial.tvn").string());

    std::ifstream results(scripts / "results.txt");
    QVERIFY(results.good());
    std::string header, line, extra;
    std::getline(results, header);
    std::getline(results, line);
    // One header and one row: a third line may exist only if it is empty, so missing.cfg must not
    // add a row.
    QVERIFY(!std::getline(results, extra) || extra.empty());
    QVERIFY2(header.rfind("Configuration File, Route Name, Avg Fuel Economy", 0) == 0, header.c_str());
    QVERIFY2(line.rfind("fleet.cfg, Tavrin port arterial, ", 0) == 0, line.c_str());
    QVERIFY2(line.find("**") == std::string::npos, line.c_str());
    // The configuration stays open, as File > Open leaves it.
    const CConfigDoc* opened = app.Finders().GetCurrentConfigDoc();
    QVERIFY(opened);
    QCOMPARE(fs::path(opened->GetPathName()).filename().string(), std::string("fleet.cfg"));
    QCOMPARE(IsConfigWarningsEnabled(), notesBefore);
    app.CloseAllDocuments();
}

TORVANE_TEST_CLASS(TestBatchCommand)
#include "test_batch_command.moc"
