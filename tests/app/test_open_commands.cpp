// The commands that open document files: each looks into the chosen file's
// header and refuses another kind of document (with the storage error text
// first) or a file that is no compound file (with the refusal alone); Open
// Configuration keeps to four configurations and keeps an old file's version;
// the recent-file list holds four configurations and opens them into the
// automatic comparison; every command repaints the main window and leaves
// the automatic additions suppressed. The file dialog is scripted here.
#include "app/app_services.h"
#include "app/auto_comparisons.h"
#include "app/main_frame.h"
#include "app/open_commands.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/sim_comp_doc.h"
#include "foundation/current_customer.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "scripted_sink.h"
#include "shell_test_seams.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"

#include <QAction>
#include <QMdiArea>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

const char* const kSample = "Manual T10-1650.cfg";
const Bytes kPerfCompHeader{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x04};
const Bytes kSimCompHeader{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x05};
const Bytes kOldConfigHeader{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x01};

// The open dialog as the test scripts it: records the requests and answers
// the path it was given (none: Cancel).
struct ScriptedOpenDialog {
    ScriptedOpenDialog()
    {
        SetSeam(&CShellSeams::openFileDialog,
                [this](const OPEN_FILE_REQUEST& request) -> std::optional<std::string> {
                    requests.push_back(request);
                    return answer;
                });
    }
    ~ScriptedOpenDialog() { SetSeam(&CShellSeams::openFileDialog, {}); }
    std::vector<OPEN_FILE_REQUEST> requests;
    std::optional<std::string> answer;
};

// Counts the paint events of a widget.
class CPaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// A copy of the sample with the header bytes given.
void writeVariant(const fs::path& source, const fs::path& target, const Bytes& header)
{
    CStorageHelper from;
    QCOMPARE(from.OpenDocument(source), S_OK);
    CStorageHelper root;
    QCOMPARE(root.CreateDocument(target), S_OK);
    for (const char* name : {"\005SummaryInformation", "Status", "Application", "Axles", "Accessories",
                             "Engine", "Tires", "Transmission", "Driveline"}) {
        auto in = from.OpenStream(name);
        QVERIFY(in);
        std::uint64_t size = 0;
        QCOMPARE(in->GetSize(size), S_OK);
        Bytes bytes(static_cast<std::size_t>(size));
        QCOMPARE(in->ReadBytes(bytes.data(), bytes.size()), S_OK);
        if (header == kOldConfigHeader && std::string(name) == "Status")
            bytes.resize(6); // a 1.6 file has no driveline status
        auto out = root.CreateStream(name);
        QCOMPARE(out->WriteBytes(bytes.data(), bytes.size()), S_OK);
    }
    auto out = root.CreateStream("Header");
    QCOMPARE(out->WriteBytes(header.data(), header.size()), S_OK);
    CCurrentCustomer customer;
    QCOMPARE(customer.ReadFromStorage(from, 0x0107), S_OK);
    QCOMPARE(customer.WriteToStorage(root), S_OK);
    QCOMPARE(root.Commit(), S_OK);
}

struct Program {
    Program() : folders("torvane-open", CAppTestFolders::Data::Shipped), app(CTorvaneApp::DataLoad::AtStartUp)
    {
        window.resize(900, 700);
        area.setParent(&window);
        // Not the whole window: the window must have some of itself to paint.
        area.setGeometry(0, 0, 900, 600);
        window.show();
        app.SetMainWindow(&window, &area);
        app.Services().SetSaveFolder(work().string());
        fs::create_directories(work());
        window.installEventFilter(&painted);
    }
    ~Program() { app.CloseAllDocuments(); }

    fs::path work() const { return folders.Root() / "work"; }
    fs::path sampleCopy(const std::string& name) const
    {
        const fs::path path = work() / name;
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / kSample, path,
                      fs::copy_options::overwrite_existing);
        return path;
    }
    fs::path variant(const std::string& name, const Bytes& header) const
    {
        const fs::path path = work() / name;
        writeVariant(fs::path(TORVANE_SOURCE_DIR) / "samples" / kSample, path, header);
        return path;
    }
    fs::path textFile(const std::string& name) const
    {
        const fs::path path = work() / name;
        std::ofstream(path) << "Line haul tractor, 450 hp\n";
        return path;
    }
    // Opens path through Open Configuration.
    CConfigDoc* openConfiguration(const fs::path& path)
    {
        dialog.answer = path.string();
        OnFileOpenConfiguration(app);
        return qobject_cast<CConfigDoc*>(app.Finders().GetCurrentConfigDoc());
    }
    int count(DocTemplateId id) { return static_cast<int>(app.GetTemplate(id).GetDocuments().size()); }
    CConfigCompDoc* comparison() const
    {
        return qobject_cast<CConfigCompDoc*>(app.Finders().FindPerfCompDoc());
    }

    CAppTestFolders folders;
    QWidget window;
    QMdiArea area;
    CTorvaneApp app;
    CPaintCounter painted;
    ScriptedOpenDialog dialog;
};

std::string storageErrorOf(HRESULT code)
{
    return LoadStringOrThrow(FileErrorStringId(code));
}

using Command = std::function<void(CTorvaneApp&)>;

} // namespace

class TestOpenCommands : public QObject {
    Q_OBJECT
private slots:
    void wrongFilesAreRefused_data();
    void wrongFilesAreRefused();
    void dialogOfEachCommand();
    void fifthConfigurationIsRefused();
    void oldConfigurationKeepsItsVersion();
    void comparisonOpensByItsHeader();
    void recentFileOpensIntoTheAutomaticComparison();
    void cancelStillRepaints();
    void recentFileListHoldsFourConfigurations();
};

void TestOpenCommands::wrongFilesAreRefused_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("storageError");
    QTest::addColumn<QString>("refusal");
    const Command config = OnFileOpenConfiguration;
    const Command perf = OnPerfCompOpen;
    const Command sim = OnSimCompOpen;
    const QString notConfig = QStringLiteral("You did not select a configuration.");
    const QString notPerf = QStringLiteral("You did not select a comparison table");
    const QString notSim = QStringLiteral("You did not select a simulation table");
    QTest::newRow("comparison in Open Configuration") << config << "table.pct" << true << notConfig;
    QTest::newRow("simulation table in Open Configuration") << config << "table.sct" << true << notConfig;
    QTest::newRow("text in Open Configuration") << config << "notes.txt" << false << notConfig;
    QTest::newRow("text named .cfg in Open Configuration") << config << "notes.cfg" << false << notConfig;
    QTest::newRow("no header in Open Configuration") << config << "bare.cfg" << true << notConfig;
    QTest::newRow("configuration in Open comparison") << perf << "truck.cfg" << true << notPerf;
    QTest::newRow("simulation table in Open comparison") << perf << "table.sct" << true << notPerf;
    QTest::newRow("text in Open comparison") << perf << "notes.txt" << false << notPerf;
    QTest::newRow("configuration in Open simulation table") << sim << "truck.cfg" << true << notSim;
    QTest::newRow("comparison in Open simulation table") << sim << "table.pct" << true << notSim;
    QTest::newRow("text in Open simulation table") << sim << "notes.txt" << false << notSim;
}

void TestOpenCommands::wrongFilesAreRefused()
{
    QFETCH(Command, command);
    QFETCH(QString, file);
    QFETCH(bool, storageError);
    QFETCH(QString, refusal);
    Program program;
    program.sampleCopy("truck.cfg");
    program.variant("table.pct", kPerfCompHeader);
    program.variant("table.sct", kSimCompHeader);
    program.textFile("notes.txt");
    program.textFile("notes.cfg");
    {
        CStorageHelper root;
        QCOMPARE(root.CreateDocument(program.work() / "bare.cfg"), S_OK);
        QVERIFY(root.CreateStream("Status"));
        QCOMPARE(root.Commit(), S_OK);
    }

    CScriptedSink sink;
    program.dialog.answer = (program.work() / file.toStdString()).string();
    command(program.app);
    std::vector<std::string> expected;
    if (storageError) {
        // A header that names another kind was read: its code is the read's;
        // a file without one is damaged, and says so.
        const HRESULT code = file == "bare.cfg" ? STG_E_DOCFILECORRUPT : S_OK;
        expected.push_back(storageErrorOf(code));
    }
    expected.push_back(refusal.toStdString());
    QCOMPARE(sink.Texts(), expected);
    for (DocTemplateId id : {DocTemplateId::Config, DocTemplateId::PerfComp, DocTemplateId::SimComp})
        QCOMPARE(program.count(id), 0);
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
}

// Each command asks with its own title and its document kind's filter, in
// the save folder.
void TestOpenCommands::dialogOfEachCommand()
{
    Program program;
    OnFileOpenConfiguration(program.app);
    OnPerfCompOpen(program.app);
    OnSimCompOpen(program.app);
    const std::vector<OPEN_FILE_REQUEST>& requests = program.dialog.requests;
    QCOMPARE(requests.size(), std::size_t(3));
    QCOMPARE(requests[0].title, std::string("Open Configuration File"));
    QCOMPARE(requests[0].filterName, std::string("Configuration Files (*.cfg)"));
    QCOMPARE(requests[1].title, std::string("Open Performance Comparison Table"));
    QCOMPARE(requests[1].filterName, std::string("Perf. Comp. Files (*.pct)"));
    QCOMPARE(requests[2].title, std::string("Open Simulation Comparison Table"));
    QCOMPARE(requests[2].filterName, std::string("Sim. Comp. Files (*.sct)"));
    for (const OPEN_FILE_REQUEST& request : requests) {
        QCOMPARE(request.allFilesName, std::string("All Files (*.*)"));
        QCOMPARE(request.initialFolder, program.work().string());
    }
}

// The file is looked at first: four open, a fifth valid configuration is
// refused with the limit's message and nothing opens.
void TestOpenCommands::fifthConfigurationIsRefused()
{
    Program program;
    CScriptedSink quiet;
    for (int n = 1; n <= 4; ++n)
        QVERIFY(program.openConfiguration(program.sampleCopy("truck" + std::to_string(n) + ".cfg")));
    QCOMPARE(program.count(DocTemplateId::Config), 4);
    QCOMPARE(program.app.Finders().GetOpenConfigCount(), 4);

    const fs::path fifth = program.sampleCopy("truck5.cfg");
    {
        CScriptedSink sink;
        program.dialog.answer = fifth.string();
        OnFileOpenConfiguration(program.app);
        QCOMPARE(sink.Texts(), std::vector<std::string>{"Maximum number of configurations already open\n"});
    }
    QCOMPARE(program.count(DocTemplateId::Config), 4);
    {
        // A wrong file is refused as such, not as a fifth configuration.
        CScriptedSink sink;
        program.dialog.answer = program.textFile("notes.txt").string();
        OnFileOpenConfiguration(program.app);
        QCOMPARE(sink.Texts(), std::vector<std::string>{"You did not select a configuration."});
    }
}

// The header's version reaches the document; the header, not the extension,
// says what the file is.
void TestOpenCommands::oldConfigurationKeepsItsVersion()
{
    Program program;
    CScriptedSink quiet;
    CConfigDoc* old = program.openConfiguration(program.variant("old.cfg", kOldConfigHeader));
    QVERIFY(old);
    QCOMPARE(old->GetFileMajorVersion(), 1);
    QCOMPARE(old->GetFileMinorVersion(), 6);
    QVERIFY(old->IsPreDrivelineFile());

    CConfigDoc* renamed = program.openConfiguration(program.sampleCopy("truck.dat"));
    QVERIFY(renamed);
    QVERIFY(renamed != old);
    QCOMPARE(renamed->GetFileMajorVersion(), 1);
    QCOMPARE(renamed->GetFileMinorVersion(), 7);
    QCOMPARE(program.count(DocTemplateId::Config), 2);
    QCOMPARE(program.app.Finders().GetOpenConfigCount(), 2);
}

// A comparison file opens through its command, replacing the open one after
// the save question; Cancel there opens nothing.
void TestOpenCommands::comparisonOpensByItsHeader()
{
    Program program;
    CScriptedSink quiet;
    QVERIFY(program.openConfiguration(program.sampleCopy("truck.cfg")));
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    const fs::path saved = program.work() / "saved.pct";
    QVERIFY(automatic->OnSaveDocument(saved.string()));
    program.app.CloseAllDocuments();
    QCOMPARE(program.count(DocTemplateId::PerfComp), 0);

    program.dialog.answer = saved.string();
    OnPerfCompOpen(program.app);
    CConfigCompDoc* opened = program.comparison();
    QVERIFY(opened);
    QCOMPARE(opened->m_ConfigStore->m_Rows.size(), std::size_t(1));

    opened->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        OnPerfCompOpen(program.app);
        QCOMPARE(cancel.Texts().size(), std::size_t(1));
    }
    QCOMPARE(program.count(DocTemplateId::PerfComp), 1);
    QCOMPARE(program.comparison(), opened);
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
}

void TestOpenCommands::recentFileOpensIntoTheAutomaticComparison()
{
    // Settings of its own, so that the recent-file list starts empty.
    QTemporaryDir settings;
    const QByteArray previous = qgetenv("TORVANE_CONFIG_HOME");
    qputenv("TORVANE_CONFIG_HOME", settings.path().toUtf8());
    const auto restore = qScopeGuard([&previous] { qputenv("TORVANE_CONFIG_HOME", previous); });
    Program program;
    CScriptedSink quiet;
    const fs::path truck = program.sampleCopy("truck.cfg");
    QVERIFY(program.openConfiguration(truck));
    program.app.CloseAllDocuments();
    QCOMPARE(program.count(DocTemplateId::PerfComp), 0);
    QCOMPARE(program.app.Services().RecentFiles().GetEntries().front(),
             fs::absolute(truck).lexically_normal().string());

    CMainFrame frame;
    ConnectOpenCommands(frame, program.app);
    frame.Refresh();
    QAction* first = frame.Command(ID_FILE_MRU_FILE1);
    QVERIFY(first->isEnabled());
    QVERIFY(first->text().endsWith(QStringLiteral("truck.cfg")));
    // The other lines show only when they name a file.
    const auto shownLines = [&frame] {
        std::size_t shown = 1;
        for (int id : {ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4})
            shown += frame.Command(id)->isVisible() ? 1 : 0;
        return shown;
    };
    QCOMPARE(program.app.Services().RecentFiles().GetEntries().size(), std::size_t(1));
    QCOMPARE(shownLines(), std::size_t(1));
    first->trigger();

    QCOMPARE(program.count(DocTemplateId::Config), 1);
    CConfigCompDoc* comparison = program.comparison();
    QVERIFY(comparison);
    QCOMPARE(comparison->m_ConfigStore->m_Rows.size(), std::size_t(1));
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
    QVERIFY(!OnOpenRecentFile(program.app, 1));

    // A second file opened is the first line now, and the truck the second.
    QVERIFY(program.openConfiguration(program.sampleCopy("van.cfg")));
    frame.Refresh();
    QVERIFY(frame.Command(ID_FILE_MRU_FILE1)->text().endsWith(QStringLiteral("van.cfg")));
    QAction* second = frame.Command(ID_FILE_MRU_FILE2);
    QVERIFY(second->isVisible() && second->isEnabled());
    QVERIFY(second->text().startsWith(QStringLiteral("&2 ")) &&
            second->text().endsWith(QStringLiteral("truck.cfg")));
    QCOMPARE(shownLines(), std::size_t(2));
}

void TestOpenCommands::cancelStillRepaints()
{
    for (const Command& command :
         std::vector<Command>{OnFileOpenConfiguration, OnPerfCompOpen, OnSimCompOpen}) {
        Program program;
        CScriptedSink sink;
        QVERIFY(QTest::qWaitForWindowExposed(&program.window));
        QCoreApplication::processEvents();
        program.painted.paints = 0;
        program.dialog.answer.reset();
        command(program.app);
        QVERIFY(program.painted.paints > 0);
        QVERIFY(sink.Texts().empty());
        QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
        QCOMPARE(program.count(DocTemplateId::Config), 0);
    }
}

// Four entries, the newest first; comparisons do not enter.
void TestOpenCommands::recentFileListHoldsFourConfigurations()
{
    Program program;
    CScriptedSink quiet;
    std::vector<std::string> opened;
    for (int n = 1; n <= 5; ++n) {
        const fs::path path = program.sampleCopy("truck" + std::to_string(n) + ".cfg");
        QVERIFY(program.openConfiguration(path));
        opened.push_back(fs::absolute(path).lexically_normal().string());
        program.app.CloseAllDocuments();
    }
    const fs::path table = program.work() / "table.pct";
    QVERIFY(program.openConfiguration(program.sampleCopy("truck1.cfg")));
    QVERIFY(program.comparison()->OnSaveDocument(table.string()));
    program.app.CloseAllDocuments();
    program.dialog.answer = table.string();
    OnPerfCompOpen(program.app);
    QVERIFY(program.comparison());

    QCOMPARE(program.app.Services().RecentFiles().GetEntries(),
             (std::vector<std::string>{opened[0], opened[4], opened[3], opened[2]}));
}

TORVANE_TEST_CLASS(TestOpenCommands)
#include "test_open_commands.moc"
