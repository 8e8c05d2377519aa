// A first start as a new user makes it, on a machine whose access codes are
// set: the splash, the login with a name the program does not know yet, the
// question whether to create the user, the Details, the welcome, the offer of
// the release notes and the about box, then the main window with its first
// configuration. Every window is the program's own, answered the way a person
// would; with TORVANE_SHOTS_DIR set, each is saved there as a picture
// (tools/walkthrough.sh runs this under Xvfb for that). Each walk is a table
// of steps for the runner of walk_runner.h.
#include "test_walkthrough.h"

#include "app/about_dialog.h"
#include "app/main_frame.h"
#include "app/rules/main_frame_rules.h"
#include "app/title_splash.h"
#include "app/torvane_app.h"
#include "app/welcome_dialog.h"
#include "dialogs/engine_dialog.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "people/accounts/access_code_setup.h"
#include "people/customers_dialog.h"
#include "people/login_dialog.h"
#include "people/user_details_dialog.h"
#include "run_dialogs/route_builder_dialog.h"
#include "run_dialogs/route_select_dialog.h"
#include "simulation/loaded_route.h"
#include "ui_engine_dialog.h"
#include "uikit/command_ids.h"

#include <QDialogButtonBox>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <map>
#include <sstream>

using namespace walk;

void TestWalkthrough::init()
{
    m_Root = fs::temp_directory_path() / ("torvane-walkthrough-" + std::to_string(::getpid()));
    fs::remove_all(m_Root);
    fs::create_directories(m_Root / "config");
    qputenv("TORVANE_CONFIG_HOME", QByteArray::fromStdString((m_Root / "config").string()));
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", m_Root / "data", fs::copy_options::recursive);
    m_Folders.dataFolder = (m_Root / "data").string();
    m_Folders.userFolder = (m_Root / "user").string();
    m_Folders.installParent = m_Root.string() + "/";
    CDataFile::SetDefaultFolders(&m_Folders);

    // The installation's codes, set as its owner sets them, in a key file of
    // the scratch installation that the program's runs are given; little
    // work per key, for speed.
    const KEY_WORK_FACTOR work{KeyAlgorithm::Argon2id, 1, 8, 1};
    m_Keys = std::make_unique<CSettingsStore>(m_Root / "access-codes.ini");
    std::istringstream typed("longhaul\nlonghaul\ngearratio\ngearratio\ntorquemax\ntorquemax\n");
    std::ostringstream told;
    QCOMPARE(RunAccessCodeSetup(AccessCodeSetupMode::Always, *m_Keys, m_Derivation, typed, told, false, work),
             0);
    m_Codes = std::make_unique<CAccessCodes>(*m_Keys, m_Derivation, work);
    g_Codes = m_Codes.get();
}

void TestWalkthrough::cleanup()
{
    g_Codes = nullptr;
    m_Codes.reset();
    m_Keys.reset();
    CDataFile::SetDefaultFolders(nullptr);
    std::error_code ec;
    fs::remove_all(m_Root, ec);
}

fs::path TestWalkthrough::Sample(const char* name) const
{
    const fs::path sample = m_Root / name;
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / name, sample);
    return sample;
}

void TestWalkthrough::aNewUserStartsTheProgramForTheFirstTime()
{
    int openConfigurations = -1;
    AccessLevel accessLevel = AccessLevel::Sales;
    std::string userName;
    // The configuration commands as the first window finds them.
    std::map<int, bool> enabled;
    bool summaryChecked = false;
    QString engineMark;
    int engineId = -1;
    QString customerLine;
    int customerRows = -1;
    std::string customerName;
    QStringList unexpected;
    const auto boxSaying = [](const char* text) {
        return [text](QMessageBox* box) { return box->text().contains(QLatin1String(text)); };
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            Shown<CTitle>("splash").Shot("01-splash"),
            Modal<CLoginDialog>("login")
                .Do([](CLoginDialog* login) {
                    Type(login->NameEdit(), "Dana Whitfield");
                    Type(login->PasswordEdit(), "TORQUEMAX");
                })
                .Shot("02-login")
                .Then([](CLoginDialog* login) { login->accept(); }),
            Modal<QMessageBox>("new-user")
                .When(boxSaying("not been recognized"))
                .Shot("03-new-user-question")
                .Then(Pick(QMessageBox::Yes)),
            Modal<CUserDetailsDialog>("details")
                .Do([](CUserDetailsDialog* details) {
                    Type(details->GetEdit(CUserDetails::Field::Title), "Application Engineer");
                    Type(details->GetEdit(CUserDetails::Field::Company), "Whitfield Transport");
                    Type(details->GetEdit(CUserDetails::Field::Address1), "1400 Harbor Way");
                    Type(details->GetEdit(CUserDetails::Field::City), "Tacoma");
                    Type(details->GetEdit(CUserDetails::Field::State), "WA");
                    Type(details->GetEdit(CUserDetails::Field::Zip), "98421");
                    Type(details->GetEdit(CUserDetails::Field::Phone), "(253) 555-0148");
                })
                .Shot("04-details")
                .Then([](CUserDetailsDialog* details) { details->accept(); }),
            // The new user adds the first customer from the welcome, as a
            // person does on a first start: Customers, Add Customer..., a
            // name and a company, OK, and the dialog closed with the new
            // customer current.
            Modal<CWelcome>("welcome").Shot("05-welcome").Then([](CWelcome* welcome) {
                QTimer::singleShot(0, welcome->CustomerButton(), &QPushButton::click);
            }),
            Modal<CCustomersDialog>("customers").Shot("05b-customers").Then([](CCustomersDialog* customers) {
                QTimer::singleShot(0, customers->GetAddButton(), &QPushButton::click);
            }),
            Modal<CUserDetailsDialog>("customer-details")
                .Do([](CUserDetailsDialog* details) {
                    Type(details->GetEdit(CUserDetails::Field::Name), "Morgan Ellery");
                    Type(details->GetEdit(CUserDetails::Field::Company), "Ellery Bulk Haulage");
                })
                .Shot("05c-customer-details")
                .Then([](CUserDetailsDialog* details) { QTest::keyClick(details, Qt::Key_Return); }),
            Modal<CCustomersDialog>("customer-added")
                .Do([&](CCustomersDialog* customers) {
                    customerLine = customers->GetCurrentCustomerEdit()->text();
                    customerRows = customers->GetList()->count();
                    customerName = GetCurrentCustomer()->m_Name;
                })
                .Shot("05d-customer-added")
                .Then([](CCustomersDialog* customers) { customers->accept(); }),
            Modal<CWelcome>("welcome-continued").Then([](CWelcome* welcome) {
                welcome->ContinueButton()->click();
            }),
            Modal<QMessageBox>("release-notes")
                .When(boxSaying("New Version"))
                .Shot("06-release-notes-question")
                .Then(Pick(QMessageBox::Yes)),
            Modal<CAboutDlg>("about").Shot("07-about").Then([](CAboutDlg* about) { about->accept(); }),
            Main("main-window").Do([&](CMainFrame* frame) {
                openConfigurations = GetTorvaneApp()->Finders().GetOpenConfigCount();
                accessLevel = GetCurrentUser()->GetAccessLevel();
                userName = GetCurrentUser()->m_Name;
                frame->Refresh();
                for (int id :
                     {ID_UTILITIES_SELECT_CONFIGURATION, ID_PERFORMANCE_SUMMARY, ID_PERFORMANCE_ACCELERATION,
                      ID_PERFORMANCE_ALL_GRAPHS, ID_EDIT_ENGINE, ID_PERFORMANCE_ADVISORY_NOTES,
                      ID_UTILITIES_REGENERATION_EDITOR, ID_UTILITIES_SHIFT_SCHEDULE})
                    enabled[id] = frame->Command(id)->isEnabled();
                summaryChecked = frame->Command(ID_PERFORMANCE_SUMMARY)->isChecked();
            }),
            // Edit > Engine, a rating chosen in its dialog and OK.
            Settled("main-window-drawn").Shot("08-main-window").Then(Trigger(ID_EDIT_ENGINE)),
            Modal<CEngineDialog>("engine-dialog").Shot("09-engine-dialog").Then([](CEngineDialog* engine) {
                ChooseRating(engine, 1025);
                engine->accept();
            }),
            Main("engine-chosen")
                .Do([&](CMainFrame* frame) {
                    engineMark = frame->ComponentMark(1);
                    engineId = CurrentRating();
                })
                .Then(Close),
            // The changed configuration asks about its changes as the window closes.
            Modal<QMessageBox>("save-question")
                .When([](QMessageBox* box) { return box->text().startsWith(QLatin1String("Save changes")); })
                .Then(Pick(QMessageBox::No)),
        },
        {
            AnswerTo<QMessageBox>([](QMessageBox* box) {
                if (!box->text().contains(QLatin1String("has advisory notes")))
                    return false;
                box->button(QMessageBox::No)->click();
                return true;
            }),
            AnswerTo<QMessageBox>([&](QMessageBox* box) {
                unexpected << box->text();
                box->reject();
            }),
        },
        Start::FirstTime);
    const std::set<std::string> seen = Seen(result);

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(QStringLiteral("unexpected message: ") + unexpected.join(QLatin1Char('\n'))));
    for (const char* window :
         {"splash", "login", "new-user", "details", "welcome", "customers", "customer-details",
          "customer-added", "welcome-continued", "release-notes", "about", "main-window"})
        QVERIFY2(seen.count(window), window);
    QCOMPARE(customerRows, 1);
    QCOMPARE(customerLine, QStringLiteral("Morgan Ellery (Ellery Bulk Haulage)"));
    QCOMPARE(customerName, std::string("Morgan Ellery"));
    QCOMPARE(openConfigurations, 1);
    QCOMPARE(accessLevel, AccessLevel::Administrator);
    QCOMPARE(userName, std::string("Dana Whitfield"));
    // One configuration to choose from, its own window open, no result views.
    QCOMPARE(enabled[ID_UTILITIES_SELECT_CONFIGURATION], false);
    QCOMPARE(enabled[ID_PERFORMANCE_SUMMARY], true);
    QVERIFY(summaryChecked);
    QCOMPARE(enabled[ID_PERFORMANCE_ACCELERATION], false);
    QCOMPARE(enabled[ID_PERFORMANCE_ALL_GRAPHS], false);
    // The component commands reach the document; the regeneration and
    // shift schedule editors have their dialogs.
    QCOMPARE(enabled[ID_EDIT_ENGINE], true);
    // Notes only for a complete configuration that has some.
    QCOMPARE(enabled[ID_PERFORMANCE_ADVISORY_NOTES], false);
    QCOMPARE(enabled[ID_UTILITIES_REGENERATION_EDITOR], true);
    QCOMPARE(enabled[ID_UTILITIES_SHIFT_SCHEDULE], true);
    QVERIFY(seen.count("engine-dialog"));
    QCOMPARE(engineId, 1025);
    QCOMPARE(engineMark, QString::fromStdString(ComponentMarkText(1)));
    // The changed configuration asked about its changes when the window closed.
    QVERIFY(seen.count("save-question"));
}

// An engineer opens a shipped sample, tries another engine rating with Apply
// and thinks better of it (Cancel), chooses it after all (OK), saves the
// configuration under a new name and opens that file again: every step through
// the program's own menus and dialogs.
void TestWalkthrough::aSampleIsEditedSavedUnderANewNameAndReopened()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    const fs::path saved = m_Root / "Fleet trial 1160.cfg";
    int sampleRating = -1;
    int ratingAfterCancel = -1;
    int ratingAfterOk = -1;
    bool modifiedAfterOk = false;
    int reopenedRating = -1;
    std::string reopenedTitle;
    int notesShown = 0;
    QStringList unexpected;

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            Command("open", ID_FILE_OPEN_CONFIGURATION),
            ChooseFile("choose the sample", sample).Shot("10-open-configuration"),
            Main("opened")
                .Do([&](CMainFrame*) { sampleRating = CurrentRating(); })
                .Shot("10-sample-opened")
                .Then(Trigger(ID_EDIT_ENGINE)),
            Modal<CEngineDialog>("try another engine")
                .Do([](CEngineDialog* engine) {
                    ChooseRating(engine, 1160);
                    engine->Controls().buttons->button(QDialogButtonBox::Apply)->click();
                })
                .Shot("11-engine-applied")
                .Then([](CEngineDialog* engine) { engine->reject(); }),
            Main("tried")
                .Do([&](CMainFrame*) { ratingAfterCancel = CurrentRating(); })
                .Then(Trigger(ID_EDIT_ENGINE)),
            Modal<CEngineDialog>("choose it after all").Then([](CEngineDialog* engine) {
                ChooseRating(engine, 1160);
                engine->accept();
            }),
            Main("chosen")
                .Do([&](CMainFrame*) {
                    ratingAfterOk = CurrentRating();
                    modifiedAfterOk = CurrentConfig()->IsModified();
                })
                .Shot("12-engine-chosen")
                .Then(Trigger(ID_FILE_SAVE_CONFIGURATION_AS)),
            ChooseFile("save as", saved).Shot("13-save-as"),
            Main("saved")
                .When([&](CMainFrame*) { return fs::exists(saved); })
                .Shot("14-saved")
                .Then([](CMainFrame* frame) {
                    frame->MdiArea()->closeAllSubWindows();
                    Trigger(ID_FILE_OPEN_CONFIGURATION)(frame);
                }),
            ChooseFile("open it again", saved).Shot("15-open-again"),
            Main("reopened").Do([&](CMainFrame*) {
                reopenedRating = CurrentRating();
                if (const CConfigDoc* config = CurrentConfig())
                    reopenedTitle = config->GetTitle();
            }),
            Settled("reopened-drawn").Shot("16-reopened").Then(Close),
        },
        {
            ContinueWelcome(),
            // The sample breaks a rule of thumb: the program offers its notes
            // each time the configuration changes; not now, thank you.
            AnswerTo<QMessageBox>([&](QMessageBox* box) {
                if (!box->text().contains(QLatin1String("advisory notes")) || !box->button(QMessageBox::No)) {
                    unexpected << box->text();
                    box->reject();
                    return;
                }
                if (!notesShown++)
                    Shot(box, "10-advisory-notes");
                box->button(QMessageBox::No)->click();
            }),
        });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    QVERIFY(sampleRating > 0);
    QVERIFY(sampleRating != 1160);
    QCOMPARE(ratingAfterCancel, sampleRating);
    QCOMPARE(ratingAfterOk, 1160);
    QVERIFY(modifiedAfterOk);
    QVERIFY(fs::exists(sample));
    QCOMPARE(reopenedRating, 1160);
    QCOMPARE(reopenedTitle, std::string("Fleet trial 1160.cfg"));
}

// A planner chooses a shipped route in the Select Route window and looks at
// its profile, then builds a route of three legs with New Route, saves it
// and chooses it: through the menu and the program's own windows.
void TestWalkthrough::aRouteIsChosenThenOneIsBuiltAndChosen()
{
    int firstRoute = -1;
    int builtRoute = -1;
    int legs = 0;
    QString builtShown;
    const auto sized = [](CRouteSelectDialog* select) { select->resize(600, 540); };
    const auto ok = [](CRouteSelectDialog* select) { select->OkButton()->click(); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            Command("choose a route", ID_SIMULATION_SELECT_ROUTE),
            Modal<CRouteSelectDialog>("a shipped route").Do(sized).Shot("20-select-route").Then(ok),
            Main("chosen")
                .When([](CMainFrame*) { return CurrentRoute() != nullptr; })
                .Do([&](CMainFrame*) { firstRoute = CurrentRoute()->m_RouteId; })
                .Shot("21-route-profile"),
            Command("build one", ID_SIMULATION_SELECT_ROUTE),
            Modal<CRouteSelectDialog>("a category of highways")
                .Do(sized)
                .Do([](CRouteSelectDialog* select) {
                    // Routes are built in a category of highways, not of streets.
                    for (int i = 0;
                         i < select->CategoryCombo()->count() && !select->NewRouteButton()->isEnabled(); ++i)
                        select->CategoryCombo()->setCurrentIndex(i);
                })
                .Shot("22-select-route-again")
                .Then([](CRouteSelectDialog* select) {
                    Later([select] { select->NewRouteButton()->click(); });
                }),
            Modal<CRouteBuilderDialog>("three legs")
                .Do([&](CRouteBuilderDialog* builder) {
                    builder->resize(760, 420);
                    Type(builder->DescriptionEdit(), "Walk-through loop");
                    // Three legs, each from where the last one ended.
                    while (builder->PathList()->count() < 3 && builder->EndList()->count() > 0) {
                        builder->EndList()->setCurrentRow(0);
                        builder->AddButton()->click();
                    }
                    legs = builder->PathList()->count();
                })
                .Shot("23-build-route")
                .Then([](CRouteBuilderDialog* builder) { builder->SaveButton()->click(); }),
            Modal<CRouteSelectDialog>("the built route")
                .Do(sized)
                .Do([&](CRouteSelectDialog* select) {
                    if (QListWidgetItem* chosen = select->DestinationList()->currentItem())
                        builtShown = chosen->text();
                })
                .Shot("24-built-route-selected")
                .Then(ok),
            Main("selected")
                .When([&](CMainFrame*) { return CurrentRoute() && CurrentRoute()->m_RouteId != firstRoute; })
                .Do([&](CMainFrame*) { builtRoute = CurrentRoute()->m_RouteId; }),
            Settled("selected-drawn").Shot("25-built-route-profile").Then(Close),
        },
        {ContinueWelcome()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(firstRoute > 0);
    QCOMPARE(legs, 3);
    QVERIFY(builtRoute >= 5000);
    QVERIFY2(builtShown.contains(QLatin1String("Walk-through loop")), qPrintable(builtShown));
}

TORVANE_TEST_CLASS(TestWalkthrough)
#include "moc_test_walkthrough.cpp"
