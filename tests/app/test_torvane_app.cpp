// The program's start-up and end, run as main runs it: the shipped data load,
// the login (scripted here), the main window with one new configuration, the
// welcome and the release-notes questions, the save folder kept across runs;
// a cancelled login and tables that cannot load end the program before any
// main window opens.
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/run_torvane.h"
#include "app/torvane_app.h"
#include "app/welcome_dialog.h"
#include "datafiles/data_file.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_customer.h"
#include "foundation/language_file.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "foundation/string_table.h"
#include "foundation/version.h"
#include "people/accounts/access_codes.h"
#include "people/accounts/user_login.h"
#include "test_classes.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "shots.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the watchdog ends a program with that never shows its main window.
constexpr int kNoMainWindow = 99;

// Every code is the administrator's.
class CAnyCode : public CAccessCodeCheck {
public:
    bool AreSet() const override { return true; }
    std::optional<AccessLevel> LevelFor(std::string_view) const override
    {
        return AccessLevel::Administrator;
    }
};

// Logs in as the user named, or cancels.
class CScriptedLogin : public CLoginPrompts {
public:
    explicit CScriptedLogin(std::string name) : m_Name(std::move(name)) {}
    bool ShowLoginDialog(std::string& name, std::string& password) override
    {
        ++shown;
        if (m_Name.empty())
            return false;
        name = m_Name;
        password = "any";
        return true;
    }
    bool ShowUserDetails(std::string&, std::string&, CAddress&) override { return false; }
    bool ShowUnits(CUnitSettings&) override { return false; }
    int shown = 0;

private:
    std::string m_Name;
};

// Keeps every message and answers each question with No.
class CAnswerNo : public CMessageSink {
public:
    int Show(const std::string& text, unsigned flags, unsigned) override
    {
        texts.push_back(text);
        const unsigned buttons = flags & MB_BUTTONMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : IDOK;
    }
    std::vector<std::string> texts;
};

struct ProgramRun {
    int result = -1;
    bool sawMainWindow = false;
    bool sawWelcome = false;
    int openConfigurations = -1;
};

// Runs the program as main does. A look every few milliseconds closes the
// welcome dialog when it shows (with its close box) and then, once the main
// window is up with no dialog over it, calls atMainWindow and closes the
// window, which is how the user ends the program. A program that shows none
// is ended by the watchdog with kNoMainWindow.
ProgramRun RunProgram(CLoginPrompts& prompts, const std::function<void()>& atMainWindow = {},
                      const std::string& file = {})
{
    ProgramRun run;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* welcome = qobject_cast<CWelcome*>(QApplication::activeModalWidget())) {
            run.sawWelcome = true;
            welcome->reject();
            return;
        }
        if (QApplication::activeModalWidget())
            return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* frame = qobject_cast<CMainFrame*>(widget);
            if (frame && frame->isVisible() && !run.sawMainWindow) {
                run.sawMainWindow = true;
                run.openConfigurations = GetTorvaneApp()->Finders().GetOpenConfigCount();
                if (atMainWindow)
                    atMainWindow();
                frame->close();
                return;
            }
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kNoMainWindow); });
    look.start(20);
    watchdog.start(20000);
    CAnyCode codes;
    TORVANE_RUN options;
    options.prompts = &prompts;
    options.codes = &codes;
    options.splashMilliseconds = 0;
    options.file = file;
    run.result = RunTorvane(options);
    return run;
}

} // namespace

class TestTorvaneApp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shippedDataOpenOneNewConfiguration();
    void cancelledLoginEndsTheProgram();
    void tablesThatCannotLoadEndTheProgram();
    void releaseNotesAreOfferedOnAFirstRunOnly();
    void aFileNamedOnTheCommandLineOpens();
    void saveFolderSurvivesARestart();
    void aLanguageFileInTheCurrentFolderServesTheWholeRun();
    void aDamagedLanguageFileIsToldOnceByNameAndChangesNoText();
    void aStartWhereNoLanguageFileIsTellsOfNone_data();
    void aStartWhereNoLanguageFileIsTellsOfNone();

private:
    struct ModuleRun {
        ProgramRun program;
        QString firstMenu;
        std::vector<std::string> told;
    };

    void copyShippedData();
    // The language module fixture, copied into a folder of its own.
    fs::path moduleInWorkFolder();
    // The program run as a guest from the module's folder, every question
    // answered No, with the folder it was run from given back after it.
    ModuleRun runBesideModule(const fs::path& module, const std::function<void()>& atMainWindow = {});

    fs::path m_Root;
    DATA_FOLDERS m_Folders;
};

void TestTorvaneApp::init()
{
    m_Root = fs::temp_directory_path() / ("torvane-app-" + std::to_string(::getpid()));
    fs::remove_all(m_Root);
    fs::create_directories(m_Root / "data");
    fs::create_directories(m_Root / "config");
    qputenv("TORVANE_CONFIG_HOME", QByteArray::fromStdString((m_Root / "config").string()));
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

void TestTorvaneApp::copyShippedData()
{
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", m_Root / "data",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

fs::path TestTorvaneApp::moduleInWorkFolder()
{
    const fs::path work = m_Root / "work";
    fs::create_directories(work);
    fs::copy_file(TORVANE_LANGUAGE_FIXTURE, work / LANGUAGE_FILE_NAME);
    return work / LANGUAGE_FILE_NAME;
}

TestTorvaneApp::ModuleRun TestTorvaneApp::runBesideModule(const fs::path& module,
                                                          const std::function<void()>& atMainWindow)
{
    const fs::path before = fs::current_path();
    fs::current_path(module.parent_path());
    CAnswerNo answers;
    SetMessageSink(&answers);
    CScriptedLogin guest("GUEST");
    ModuleRun run;
    run.program = RunProgram(guest, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* frame = qobject_cast<CMainFrame*>(widget))
                run.firstMenu = frame->menuBar()->actions().value(0)->text();
        }
        if (atMainWindow)
            atMainWindow();
    });
    SetMessageSink(nullptr);
    fs::current_path(before);
    run.told = answers.texts;
    return run;
}

void TestTorvaneApp::shippedDataOpenOneNewConfiguration()
{
    copyShippedData();
    CAnswerNo answers;
    SetMessageSink(&answers);
    CScriptedLogin guest("GUEST");
    const ProgramRun run = RunProgram(guest);
    SetMessageSink(nullptr);
    QVERIFY(run.sawMainWindow);
    QCOMPARE(run.result, 0);
    QCOMPARE(guest.shown, 1);
    QCOMPARE(run.openConfigurations, 1);
    // The shipped user starts with the welcome screen on.
    QVERIFY(run.sawWelcome);
}

void TestTorvaneApp::cancelledLoginEndsTheProgram()
{
    copyShippedData();
    CScopedRecordingSink sink;
    CScriptedLogin nobody("");
    const ProgramRun run = RunProgram(nobody);
    QCOMPARE(run.result, EXIT_SUCCESS);
    QVERIFY(!run.sawMainWindow);
    QCOMPARE(nobody.shown, 1);
}

void TestTorvaneApp::tablesThatCannotLoadEndTheProgram()
{
    CScopedRecordingSink sink;
    CScriptedLogin guest("guest");
    const ProgramRun run = RunProgram(guest);
    QCOMPARE(run.result, EXIT_FAILURE);
    QVERIFY(!run.sawMainWindow);
    QCOMPARE(guest.shown, 0);
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    const std::string& text = sink.Messages().front().text;
    QVERIFY2(text.starts_with("Error 0x") &&
                 text.find("Application will shut down now.") != std::string::npos,
             text.c_str());
    QCOMPARE(sink.Messages().front().flags & MB_ICONMASK, unsigned(MB_ICONERROR));
}

// A first run offers the release notes; declining still stores the running
// version, so the next run asks nothing.
void TestTorvaneApp::releaseNotesAreOfferedOnAFirstRunOnly()
{
    copyShippedData();
    const std::string question =
        "A New Version of Torvane has been installed.  Would you like to view the Release Notes?";
    for (int runNumber = 1; runNumber <= 2; ++runNumber) {
        CAnswerNo answers;
        SetMessageSink(&answers);
        CScriptedLogin guest("guest");
        const ProgramRun run = RunProgram(guest);
        SetMessageSink(nullptr);
        QCOMPARE(run.result, 0);
        const bool asked =
            std::find(answers.texts.begin(), answers.texts.end(), question) != answers.texts.end();
        QCOMPARE(asked, runNumber == 1);
        CSettingsStore settings;
        CVersion version(settings);
        QCOMPARE(version.Init(), 0);
        QCOMPARE(FormatVersion(version.m_Stored, 4), std::string("7.1.0.0"));
    }
}

void TestTorvaneApp::saveFolderSurvivesARestart()
{
    copyShippedData();
    CAnswerNo answers;
    SetMessageSink(&answers);
    CScriptedLogin guest("guest");
    RunProgram(guest, [] { GetTorvaneApp()->Services().SetSaveFolder("/srv/fleet/configurations"); });
    std::string seen;
    RunProgram(guest, [&seen] { seen = GetTorvaneApp()->Services().GetSaveFolder(); });
    SetMessageSink(nullptr);
    QCOMPARE(seen, std::string("/srv/fleet/configurations"));
}

// The sample opens instead of a new configuration, selected, with its
// customer current; the main window shows it.
void TestTorvaneApp::aFileNamedOnTheCommandLineOpens()
{
    copyShippedData();
    const fs::path sample = m_Root / "Automated VX9-OA-1450.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Automated VX9-OA-1450.cfg", sample);
    CAnswerNo answers;
    SetMessageSink(&answers);
    CScriptedLogin guest("GUEST");
    std::string title;
    std::string customer;
    bool complete = false;
    const ProgramRun run = RunProgram(
        guest,
        [&] {
            CTorvaneApp* app = GetTorvaneApp();
            if (CConfigDoc* config = app->Finders().GetSelectedConfig()) {
                title = config->GetTitle();
                complete = config->IsConfigComplete();
            }
            customer = GetCurrentCustomer()->m_Name;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* frame = qobject_cast<CMainFrame*>(widget)) {
                    frame->Refresh();
                    QApplication::processEvents();
                    SaveShot(frame, QStringLiteral("main_window_sample_configuration"));
                }
            }
        },
        sample.string());
    SetMessageSink(nullptr);
    QVERIFY(run.sawMainWindow);
    QCOMPARE(run.openConfigurations, 1);
    QCOMPARE(title, std::string("Automated VX9-OA-1450.cfg"));
    QVERIFY(complete);
    QCOMPARE(customer, std::string("Dana Orlov"));
    QVERIFY(answers.texts.empty() || answers.texts.size() == 1); // at most the release-notes question
}

void TestTorvaneApp::aLanguageFileInTheCurrentFolderServesTheWholeRun()
{
    // Started from a folder that holds the module, the program shows its
    // windows in the module's language from the first one, and gives its own
    // texts back when it ends.
    copyShippedData();
    std::string pageHeading;
    const ModuleRun run =
        runBesideModule(moduleInWorkFolder(), [&] { pageHeading = LoadStringOrThrow(57587); });
    QVERIFY(run.program.sawMainWindow);
    QCOMPARE(run.firstMenu, QStringLiteral("&Archivo"));
    QCOMPARE(pageHeading, std::string("Hoja de trabajo"));
    QCOMPARE(LoadStringOrThrow(57587), std::string("Worksheet"));
}

void TestTorvaneApp::aDamagedLanguageFileIsToldOnceByNameAndChangesNoText()
{
    // Cut short, as a copy that stopped half-way leaves it: its last
    // message runs past the end of the file.
    copyShippedData();
    const fs::path module = moduleInWorkFolder();
    fs::resize_file(module, fs::file_size(module) / 2);
    const ModuleRun run = runBesideModule(module);
    QVERIFY(run.program.sawMainWindow);
    QCOMPARE(run.firstMenu, QStringLiteral("&File"));
    int told = 0;
    for (const std::string& text : run.told)
        told += text.starts_with("Torvane does not take " + fs::canonical(module).string() +
                                 " for its language file: ");
    QCOMPARE(told, 1);
}

void TestTorvaneApp::aStartWhereNoLanguageFileIsTellsOfNone_data()
{
    QTest::addColumn<int>("mode"); // of the folder the program starts from
    QTest::newRow("a folder like /tmp") << 01777;
    QTest::newRow("a folder anyone may write") << 0777;
    // A checkout or a home folder made under a umask of 002.
    QTest::newRow("a folder its group may write") << 0775;
}

void TestTorvaneApp::aStartWhereNoLanguageFileIsTellsOfNone()
{
    // No language file, no message: not at this start, nor at any other.
    QFETCH(int, mode);
    copyShippedData();
    const fs::path work = m_Root / "work";
    fs::create_directories(work);
    QVERIFY(::chmod(work.c_str(), static_cast<mode_t>(mode)) == 0);
    const ModuleRun run = runBesideModule(work / LANGUAGE_FILE_NAME);
    QVERIFY(run.program.sawMainWindow);
    QCOMPARE(run.firstMenu, QStringLiteral("&File"));
    for (const std::string& text : run.told)
        QVERIFY2(text.find("language file") == std::string::npos, text.c_str());
}

TORVANE_TEST_CLASS(TestTorvaneApp)
#include "test_torvane_app.moc"
