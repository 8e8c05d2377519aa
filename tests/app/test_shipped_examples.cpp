// Every file shipped in samples/ opens through the command a user opens it
// with: configurations through File > Open Configuration, comparisons
// through the Open of their Comparison Tables, the load profile through
// Utilities > Dynamometer and the test script through Configuration/Route
// Tests. A file of a kind the program does not open, or a kind without an
// example, fails too, so a new example cannot be shipped untried.
#include "app_test_folders.h"
#include "modal.h"
#include "test_classes.h"

#include "app/app_services.h"
#include "app/dynamometer_command.h"
#include "app/main_frame.h"
#include "app/open_commands.h"
#include "app/simulation_command.h"
#include "app/torvane_app.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/sim_comp_doc.h"
#include "foundation/message_sink.h"
#include "run_dialogs/dynamometer_dialogs.h"
#include "shell_test_seams.h"
#include "simulation/config_store.h"
#include "simulation/dynamometer.h"
#include "simulation/dyno_load_profile.h"
#include "simulation/sim_store.h"
#include "uikit/command_ids.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSamples = fs::path(TORVANE_SOURCE_DIR) / "samples";
const std::set<std::string> kKinds = {".cfg", ".pct", ".sct", ".lpf", ".tvn"};

// What the program opens: the examples, not what a run of them leaves
// beside them in a build (results.txt, logs) nor the folder's own files.
std::vector<fs::path> ShippedExamples()
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(kSamples))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.' &&
            entry.path().extension() != ".txt")
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> Lines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

struct Program {
    Program()
        : folders("torvane-examples", CAppTestFolders::Data::Shipped), app(CTorvaneApp::DataLoad::AtStartUp)
    {
        app.SetMainWindow(&frame, frame.MdiArea());
        // Logged in as the administrator, whom every command is open to.
        GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator);
        frame.Refresh();
        fs::create_directories(work());
        SetSeam(&CShellSeams::openFileDialog,
                [this](const OPEN_FILE_REQUEST& request) -> std::optional<std::string> {
                    requests.push_back(request);
                    return answer;
                });
    }
    ~Program()
    {
        SetSeam(&CShellSeams::openFileDialog, {});
        app.CloseAllDocuments();
    }
    fs::path work() const { return folders.Root() / "work"; }

    CAppTestFolders folders;
    CTorvaneApp app;
    CMainFrame frame;
    std::optional<std::string> answer;
    std::vector<OPEN_FILE_REQUEST> requests;
};

// A first start's home: empty, without a documents folder. HOME is the
// process's own for the life of the object.
class FreshHome {
public:
    explicit FreshHome(const fs::path& home)
        : m_Saved(qgetenv("HOME")), m_HadHome(qEnvironmentVariableIsSet("HOME"))
    {
        fs::create_directories(home);
        qputenv("HOME", QByteArray::fromStdString(home.string()));
    }
    ~FreshHome()
    {
        if (m_HadHome)
            qputenv("HOME", m_Saved);
        else
            qunsetenv("HOME");
    }
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

private:
    QByteArray m_Saved;
    bool m_HadHome;
};

} // namespace

class TestShippedExamples : public QObject {
    Q_OBJECT
private slots:
    void everyKindHasAnExampleAndNoOtherIsShipped();
    void eachOpensThroughItsCommand_data();
    void eachOpensThroughItsCommand();
    void openDialogsStartAtTheExamplesUntilTheUserHasFilesOfTheKind();
};

void TestShippedExamples::everyKindHasAnExampleAndNoOtherIsShipped()
{
    std::set<std::string> kinds;
    for (const fs::path& example : ShippedExamples()) {
        QVERIFY2(kKinds.count(example.extension().string()), example.c_str());
        kinds.insert(example.extension().string());
    }
    QCOMPARE(kinds, kKinds);
}

void TestShippedExamples::eachOpensThroughItsCommand_data()
{
    QTest::addColumn<QString>("file");
    for (const fs::path& example : ShippedExamples())
        QTest::newRow(example.filename().c_str()) << QString::fromStdString(example.string());
}

void TestShippedExamples::eachOpensThroughItsCommand()
{
    QFETCH(QString, file);
    const fs::path example = file.toStdString();
    const std::string kind = example.extension().string();
    Program program;
    CScopedRecordingSink sink;

    if (kind == ".cfg") {
        program.answer = example.string();
        OnFileOpenConfiguration(program.app);
        const CConfigDoc* config = program.app.Finders().GetCurrentConfigDoc();
        QVERIFY(config);
        QCOMPARE(fs::path(config->GetPathName()), example);
        QVERIFY(program.app.Finders().IsCurrentConfigComplete());
    } else if (kind == ".pct") {
        program.answer = example.string();
        OnPerfCompOpen(program.app);
        const auto* comparison = qobject_cast<const CConfigCompDoc*>(program.app.Finders().FindPerfCompDoc());
        QVERIFY(comparison);
        QVERIFY(comparison->m_ConfigStore->GetCount() >= 2);
        for (const auto& row : comparison->m_ConfigStore->m_Rows) {
            QVERIFY(!row->m_Description.empty());
            QVERIFY2(row->m_GearedSpeed > 40.0, row->m_Description.c_str());
        }
    } else if (kind == ".sct") {
        program.answer = example.string();
        OnSimCompOpen(program.app);
        const auto* comparison = qobject_cast<const CSimCompDoc*>(program.app.Finders().FindSimCompDoc());
        QVERIFY(comparison);
        const CSimStore& store = *comparison->m_SimStore;
        QVERIFY(store.GetCount() >= 2);
        QVERIFY(!store.m_RouteName.empty());
        for (const auto& row : store.m_Rows) {
            QVERIFY2(row->m_TripTime > 0.0 && row->m_FuelEconomy > 2.0, row->m_Description.c_str());
            QVERIFY(row->IsEqual(store));
        }
    } else if (kind == ".lpf") {
        // From a folder of the user's own that holds a profile, the dialog
        // browses there; the profile is the shipped one.
        const fs::path own = program.work() / "profiles";
        fs::create_directories(own);
        std::ofstream(own / "earlier.lpf") << "Earlier\nmiles=1\nengineid=1\n0,800,10\n";
        program.app.Services().SetSaveFolder(own.string());
        CDynamometerCommand* command = ConnectDynamometerCommand(program.frame, program.app);
        QString browseFolder;
        WhenModal([&browseFolder, example](QWidget* modal) {
            auto* setup = qobject_cast<CDynamometerSetupDlg*>(modal);
            QVERIFY(setup);
            browseFolder = setup->BrowseFolder();
            WhenModal([](QWidget* select) { QTest::keyClick(select, Qt::Key_Return); });
            QTest::mouseClick(setup->AddEngineButton(), Qt::LeftButton);
            setup->FileNameEdit()->setText(QString::fromStdString(example.string()));
            QTest::mouseClick(setup->RunButton(), Qt::LeftButton);
        });
        program.frame.Command(ID_UTILITIES_DYNAMOMETER)->trigger();
        QCOMPARE(browseFolder.toStdString(), own.string());
        const CDynamometer* run = command->GetDynamometer();
        QVERIFY(run);
        QVERIFY(run->m_LoadProfile);
        const CDynoLoadProfile& profile = *run->m_LoadProfile;
        QVERIFY2(!profile.m_Error, profile.m_ErrorText.c_str());
        QVERIFY(profile.m_ItemCount > 100);
        QVERIFY(profile.m_Miles > 1.0);
        // Recorded on an engine of the shipped data, whose bands it uses.
        QVERIFY(profile.m_Engine);
        QVERIFY(profile.m_Stats && profile.m_Stats->m_TotalTime > 0.0);
    } else if (kind == ".tvn") {
        // Beside copies of the configurations it names, in a folder the
        // results may be written to, as the guide tells the user.
        const fs::path folder = program.work() / "tests";
        fs::create_directories(folder);
        for (const fs::path& other : ShippedExamples())
            if (other.extension() == ".cfg" || other == example)
                fs::copy_file(other, folder / other.filename());
        program.app.Simulation().RunBatchTests((folder / example.filename()).string());
        const std::vector<std::string> lines = Lines(folder / "results.txt");
        QVERIFY(lines.size() > 1);
        QVERIFY2(lines[0].rfind("Configuration File, Route Name,", 0) == 0, lines[0].c_str());
        std::size_t runs = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            QVERIFY2(lines[i].find("**") == std::string::npos, lines[i].c_str());
            ++runs;
        }
        // Every configuration over every route.
        std::size_t configurations = 0;
        std::size_t routes = 0;
        bool inRoutes = false;
        for (const std::string& line : Lines(example)) {
            if (line.front() == ';')
                continue;
            if (line.find("[Routes]") != std::string::npos)
                inRoutes = true;
            else if (line.find('[') == std::string::npos)
                ++(inRoutes ? routes : configurations);
        }
        QCOMPARE(runs, configurations * routes);
    } else {
        QFAIL(qPrintable(QStringLiteral("no command opens ") + file));
    }
    // Questions (such as whether to read a configuration's advisory notes)
    // are fine; a warning or an error is not.
    for (const auto& message : sink.Messages())
        QVERIFY2((message.flags & (MB_YESNO | MB_YESNOCANCEL | MB_OKCANCEL)) != 0, message.text.c_str());
}

// A newcomer's open dialogs start at the shipped examples: the three
// document kinds' and the Dynamometer's, in its setup and in its Browse. A
// file opened from the examples changes nothing; one opened from a folder of
// the user's own makes that folder the start of the dialogs of its kind.
void TestShippedExamples::openDialogsStartAtTheExamplesUntilTheUserHasFilesOfTheKind()
{
    Program program;
    const FreshHome home(program.work() / "home");
    program.app.Services().SetSaveFolder({});
    program.app.Services().SetSamplesFolder(kSamples.string());
    CScopedRecordingSink sink;

    const auto openEachDocumentKind = [&program] {
        program.requests.clear();
        OnFileOpenConfiguration(program.app);
        OnPerfCompOpen(program.app);
        OnSimCompOpen(program.app);
        std::vector<std::string> folders;
        for (const OPEN_FILE_REQUEST& request : program.requests)
            folders.push_back(request.initialFolder);
        return folders;
    };
    const std::string samples = kSamples.string();
    QCOMPARE(openEachDocumentKind(), (std::vector<std::string>{samples, samples, samples}));

    ConnectDynamometerCommand(program.frame, program.app);
    QString setupFolder;
    QString browseFolder;
    WhenModal([&](QWidget* modal) {
        auto* setup = qobject_cast<CDynamometerSetupDlg*>(modal);
        QVERIFY(setup);
        setupFolder = setup->BrowseFolder();
        setup->SetBrowseFolder({});
        WhenModal([&](QWidget* files) {
            auto* dialog = qobject_cast<QFileDialog*>(files);
            QVERIFY(dialog);
            browseFolder = dialog->directory().absolutePath();
            dialog->reject();
            WhenModal([](QWidget* back) { qobject_cast<QDialog*>(back)->reject(); });
        });
        QTest::mouseClick(setup->BrowseButton(), Qt::LeftButton);
    });
    program.frame.Command(ID_UTILITIES_DYNAMOMETER)->trigger();
    QCOMPARE(setupFolder.toStdString(), samples);
    QCOMPARE(browseFolder.toStdString(), samples);

    // An example opened: still a newcomer.
    program.answer = (kSamples / "Manual T10-1650.cfg").string();
    OnFileOpenConfiguration(program.app);
    QCOMPARE(program.app.Services().GetSaveFolder(), std::string());
    program.app.CloseAllDocuments();

    // A configuration of the user's own: its folder from then on, for
    // configurations; the comparisons still start at theirs.
    const fs::path own = program.work() / "trucks";
    fs::create_directories(own);
    fs::copy_file(kSamples / "Manual T10-1650.cfg", own / "mine.cfg");
    program.answer = (own / "mine.cfg").string();
    OnFileOpenConfiguration(program.app);
    QCOMPARE(program.app.Services().GetSaveFolder(), own.string());
    program.app.CloseAllDocuments();
    program.answer.reset();
    QCOMPARE(openEachDocumentKind(), (std::vector<std::string>{own.string(), samples, samples}));
}

TORVANE_TEST_CLASS(TestShippedExamples)
#include "test_shipped_examples.moc"
