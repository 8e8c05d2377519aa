// A first start as a new user makes it, on a machine whose access codes are
// set: the splash, the login with a name the program does not know yet, the
// question whether to create the user, the Details, the welcome, the offer of
// the release notes and the about box, then the main window with its first
// configuration. Every window is the program's own, answered the way a person
// would; with TORVANE_SHOTS_DIR set, each is saved there as a picture
// (tools/walkthrough.sh runs this under Xvfb for that). Each walk is a table
// of steps for the runner of walk_runner.h.
#include "app/document_finders.h"
#include "walk_steps.h"

#include "app/about_dialog.h"
#include "app/custom_file_dialog.h"
#include "people/access_code_setup.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "app/component_dialog_factory.h"
#include "app/main_frame_rules.h"
#include "app/title_splash.h"
#include "dataset/data_file_manager.h"
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "dialogs/accessories_dialog.h"
#include "dialogs/aero_options_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/axle_editor_dialogs.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/config_warn_dlg.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/eng_rating_ed_dlg.h"
#include "dialogs/engine_edit_dlg.h"
#include "dialogs/engine_sel_dialog.h"
#include "dialogs/gears_dialog.h"
#include "dialogs/regen_trigger_dialog.h"
#include "dialogs/shift_edit_dlg.h"
#include "dialogs/tires_dialog.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_ed_dialog.h"
#include "dialogs/trans_sub_dialogs.h"
#include "documents/config_comp_doc.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "model/advisory_notes_window.h"
#include "people/customers_dialog.h"
#include "people/qt_key_derivation.h"
#include "people/user_details_dialog.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/torvane_graph.h"
#include "reports/views/results_view.h"
#include "simulation/qt/prepare_sim_dialog.h"
#include "simulation/qt/progress_dialog.h"
#include "simulation/qt/route_builder_dialog.h"
#include "simulation/qt/route_select_dialog.h"
#include "uikit/doc_template.h"
#include "ui_accessories_dialog.h"
#include "ui_aero_options_dialog.h"
#include "ui_applic_dialog.h"
#include "ui_aux_trans_dialog.h"
#include "ui_axles_dialog.h"
#include "ui_driveline_dialog.h"
#include "ui_fuel_map_dialog.h"
#include "ui_gears_dialog.h"
#include "ui_regen_trigger_dialog.h"
#include "ui_tires_dialog.h"
#include "ui_trans_dialog.h"

#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>

#include <unistd.h>

#include <bit>
#include <set>
#include <sstream>

using namespace walk;

namespace {

// The scratch installation's codes, which every run of the program is given.
const CAccessCodeCheck* g_Codes = nullptr;

std::set<std::string> Seen(const WALK_RESULT& result) { return {result.taken.begin(), result.taken.end()}; }

} // namespace

class TestWalkthrough : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aNewUserStartsTheProgramForTheFirstTime();
    void aSampleIsEditedSavedUnderANewNameAndReopened();
    void aRouteIsChosenThenOneIsBuiltAndChosen();
    void aSampleIsRunOverAShippedRoute();
    void theMenusFollowTheAccessLevel();
    void aReportIsPreviewedAndPrintedToPdf();
    void theApplicationIsChosenWithItsAerodynamics();
    void aTransmissionGetsAnAuxiliaryBoxAndTwoGearsRemoved();
    void theEngineIsChosenInItsDialog();
    void theNotesAreReadAndTheRegenerationDefaultsCopiedBack();
    void aNewConfigurationIsCompletedWithTheSevenDialogs();
    void theFuelMapsOfASampleArePlotted();
    void aTransmissionAndAnAxleRatioAreAddedUsedAndTheRatioDeleted();
    void anAutomaticsConverterOutputAndNotesPagesArePrintedToPdf();
    void aSampleGetsAUserEnteredShiftSchedule();
    void aRatingIsAddedWithItsCurveUsedAndDeleted();
    void aQuitIsCancelledAndEveryWindowStays();
    void aSecondRunOfTheSameTripJoinsTheComparison();
    void aConfigurationIsMadeSavedRunAndPrintedByKeyboardAlone();
    void theGuidesTourIsFollowed();

private:
    // A shipped sample copied into the scratch installation.
    fs::path Sample(const char* name) const;

    fs::path m_Root;
    DATA_FOLDERS m_Folders;
    CQtKeyDerivation m_Derivation;
    std::unique_ptr<CSettingsStore> m_Keys;
    std::unique_ptr<CAccessCodes> m_Codes;
};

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
    std::istringstream typed("haul\nhaul\ngearing\ngearing\ntorque\ntorque\n");
    std::ostringstream told;
    QCOMPARE(RunAccessCodeSetup(AccessCodeSetupMode::Always, *m_Keys, m_Derivation, typed, told, false, work), 0);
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
    int accessLevel = -1;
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
                    Type(login->PasswordEdit(), "TORQUE");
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
                accessLevel = GetCurrentUser()->m_AccessLevel;
                userName = GetCurrentUser()->m_Name;
                frame->Refresh();
                for (int id : {ID_UTILITIES_SELECT_CONFIGURATION, ID_PERFORMANCE_SUMMARY, ID_PERFORMANCE_ACCELERATION,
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
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected message: ") + unexpected.join(QLatin1Char('\n'))));
    for (const char* window : {"splash", "login", "new-user", "details", "welcome", "customers", "customer-details",
                               "customer-added", "welcome-continued", "release-notes", "about", "main-window"})
        QVERIFY2(seen.count(window), window);
    QCOMPARE(customerRows, 1);
    QCOMPARE(customerLine, QStringLiteral("Morgan Ellery (Ellery Bulk Haulage)"));
    QCOMPARE(customerName, std::string("Morgan Ellery"));
    QCOMPARE(openConfigurations, 1);
    QCOMPARE(accessLevel, CCurrentUser::ADMINISTRATOR_LEVEL);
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
                    for (int i = 0; i < select->CategoryCombo()->count() && !select->NewRouteButton()->isEnabled(); ++i)
                        select->CategoryCombo()->setCurrentIndex(i);
                })
                .Shot("22-select-route-again")
                .Then([](CRouteSelectDialog* select) { Later([select] { select->NewRouteButton()->click(); }); }),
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

namespace {

// A run of a shipped route takes a few milliseconds, too short to be seen
// half way: the window is caught as it opens and cut into the smallest
// slices, so that it can be pictured once the vehicle is some way along.
class CProgressWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<CProgressDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show || m_Seen)
            return false;
        m_Seen = true;
        dialog->SetTimeBudget(std::chrono::microseconds(1));
        dialog->SetSliceObserver([this, dialog] {
            const QString text = dialog->PercentLabel()->text();
            const int open = text.indexOf(QLatin1Char('('));
            const int percent = text.mid(open + 1, text.indexOf(QLatin1Char('%')) - open - 1).toInt();
            if (percent >= 40 && m_Caption.isEmpty()) {
                m_Caption = dialog->windowTitle();
                m_Percent = text;
                Shot(dialog, "32-simulation-progress");
            }
        });
        return false;
    }

    bool m_Seen = false;
    QString m_Caption;
    QString m_Percent;
};

bool RunEnded(QMessageBox* box) { return box->button(QMessageBox::Ok) != nullptr; }

Answer RunTheTripProposed()
{
    return AnswerTo<CPrepareSim>([](CPrepareSim* details) { details->OkButton()->click(); });
}

} // namespace

// A sales engineer opens two shipped samples (a manual and an automated box,
// which may be compared), chooses a route, runs the simulation with the trip
// the program proposes, watches the first run, and reads the summary of the
// runs and the automatic comparison they fill.
void TestWalkthrough::aSampleIsRunOverAShippedRoute()
{
    const fs::path manual = Sample("Manual T10-1650.cfg");
    const fs::path automated = Sample("Automated VX9-OA-1450.cfg");
    QString detailsCaption;
    QStringList endMessages;
    int runs = 0;
    int comparisonRows = -1;
    CProgressWatch watch;
    qApp->installEventFilter(&watch);
    const auto endMessage = [&](QMessageBox* box) { endMessages << box->text(); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(manual),
            WithConfiguration("first opened", true).Then(Trigger(ID_FILE_OPEN_CONFIGURATION)),
            ChooseFile("choose the automated sample", automated),
            WithConfiguration("both opened", true).Then(Trigger(ID_SIMULATION_SELECT_ROUTE)),
            Modal<CRouteSelectDialog>("a route")
                .Do([](CRouteSelectDialog* select) { select->resize(600, 540); })
                .Then([](CRouteSelectDialog* select) { select->OkButton()->click(); }),
            Main("chosen")
                .When([](CMainFrame*) { return CurrentRoute() != nullptr; })
                .Then(Trigger(ID_SIMULATION_RUN)),
            Modal<CPrepareSim>("the trip proposed")
                .Do([&](CPrepareSim* details) { detailsCaption = details->windowTitle(); })
                .Shot("31-simulation-details")
                .Then([](CPrepareSim* details) { details->OkButton()->click(); }),
            // The end of each run, over the progress window.
            Modal<QMessageBox>("first run over")
                .When(RunEnded)
                .Do(endMessage)
                .Shot("33-run-ended")
                .Then(Pick(QMessageBox::Ok)),
            Modal<QMessageBox>("second run over").When(RunEnded).Do(endMessage).Then(Pick(QMessageBox::Ok)),
            Main("finished").Do([&](CMainFrame*) {
                const CDocTemplate& resultsTemplate = GetTorvaneApp()->GetTemplate(DocTemplateId::Results);
                for (CTorvaneDoc* document : resultsTemplate.GetDocuments())
                    if (const auto* results = qobject_cast<const CResultsDoc*>(document); results && results->HasResults())
                        ++runs;
                const auto* comparison =
                    qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->Finders().FindSimCompDoc());
                if (comparison)
                    comparisonRows = static_cast<int>(comparison->m_SimStore->m_Rows.size());
            }),
            Settled("summary-drawn").Shot("34-simulation-summary").Then([](CMainFrame* frame) {
                if (auto* comparison = GetTorvaneApp()->Finders().FindSimCompDoc())
                    if (!comparison->GetViews().empty())
                        if (QMdiSubWindow* window = comparison->GetViews().front()->GetParentFrame()) {
                            frame->MdiArea()->setActiveSubWindow(window);
                            window->showMaximized();
                        }
            }),
            Settled("comparison-drawn").Shot("35-automatic-simulation-comparison").Then(Close),
        },
        {ContinueWelcome(), DeclineNotes(), RunTheTripProposed()});
    qApp->removeEventFilter(&watch);

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(detailsCaption, QStringLiteral("Manual T10-1650.cfg: Simulation Details"));
    QCOMPARE(runs, 2);
    QCOMPARE(comparisonRows, 2);
    QCOMPARE(watch.m_Caption, QStringLiteral("Manual T10-1650.cfg: Simulation Progress"));
    QVERIFY2(watch.m_Percent.startsWith(QLatin1String("Route Simulation (")), qPrintable(watch.m_Percent));
    QCOMPARE(endMessages, QStringList(2, QStringLiteral("The vehicle has completed the route successfully")));
}

// A user logs in as sales, then as engineering and as administrator, and
// looks at the Utilities menu each time; then opens the open dialog on a
// sample and reads its File Details before cancelling.
void TestWalkthrough::theMenusFollowTheAccessLevel()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    QList<int> utilityCounts;
    QString details;
    const auto utilities = [&](const char* shot) {
        return [&utilityCounts, shot](CMainFrame* frame) {
            utilityCounts << static_cast<int>(ShowPopup(frame, QStringLiteral("&Utilities"), shot).size());
        };
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn("haul"),
            Main("sales menu").Do(utilities("38-utilities-sales")).Then(Trigger(ID_FILE_LOGIN)),
            LogIn("gearing"),
            Main("engineering menu").Do(utilities("39-utilities-engineering")).Then(Trigger(ID_FILE_LOGIN)),
            LogIn("torque"),
            Main("administrator menu")
                .Do(utilities("40-utilities-administrator"))
                .Then(Trigger(ID_FILE_OPEN_CONFIGURATION)),
            Modal<CCustomFileDialog>("file details")
                .Do([&](CCustomFileDialog* files) { return FileChosen(files, sample); })
                .Do([&](CCustomFileDialog* files) {
                    files->resize(900, 560);
                    files->ShowFileSummary(QString::fromStdString(sample.string()));
                    details = files->SummaryEdit()->toPlainText();
                })
                .Shot("41-open-dialog-file-details")
                .Then([](CCustomFileDialog* files) { files->reject(); }),
            Main("done").Then(Close),
        },
        {ContinueWelcome()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    // Six items for sales, the data editors' group for engineering, all of
    // them for the administrator.
    QCOMPARE(utilityCounts.size(), 3);
    QVERIFY2(utilityCounts[0] < utilityCounts[1] && utilityCounts[1] < utilityCounts[2],
             qPrintable(QString::number(utilityCounts[0]) + QLatin1Char(' ') + QString::number(utilityCounts[1]) +
                        QLatin1Char(' ') + QString::number(utilityCounts[2])));
    QVERIFY2(!details.isEmpty(), "the File Details panel stayed empty");
}

// A salesman opens a sample, gives it another engine, runs it over a shipped
// route, looks at the performance report in the preview and prints the
// simulation report to a PDF file through the print dialog.
void TestWalkthrough::aReportIsPreviewedAndPrintedToPdf()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    const fs::path pdf = m_Root / "simulation report.pdf";
    int previewPages = 0;
    const auto pageCount = [](QPrintPreviewDialog* preview) {
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        return pages ? pages->pageCount() : 0;
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            WithConfiguration("opened", true).Then(Trigger(ID_EDIT_ENGINE)),
            Modal<CEngineDialog>("another engine").Then([](CEngineDialog* engine) {
                ChooseRating(engine, 1160);
                engine->accept();
            }),
            Command("choose a route", ID_SIMULATION_SELECT_ROUTE),
            Modal<CRouteSelectDialog>("a route").Then([](CRouteSelectDialog* select) { select->OkButton()->click(); }),
            Main("chosen").When([](CMainFrame*) { return CurrentRoute() != nullptr; }).Then(Trigger(ID_SIMULATION_RUN)),
            Modal<CPrepareSim>("the trip").Then([](CPrepareSim* details) { details->OkButton()->click(); }),
            Modal<QMessageBox>("run over").When(RunEnded).Then(Pick(QMessageBox::Ok)),
            Command("preview asked", ID_FILE_PRINT_REPORTS),
            Modal<CPrintReportsDialog>("performance reports")
                .Do([](CPrintReportsDialog* reports) {
                    reports->resize(reports->sizeHint());
                    reports->PerformanceButton()->click();
                    SelectReports(reports, {QStringLiteral("Front Cover"), QStringLiteral("Acceleration")});
                })
                .Shot("40-print-reports-performance")
                .Then([](CPrintReportsDialog* reports) { reports->PreviewButton()->click(); }),
            Modal<QPrintPreviewDialog>("preview").Do([](QPrintPreviewDialog* preview) { preview->resize(900, 760); }),
            // Looked at once the preview has made its pages.
            Modal<QPrintPreviewDialog>("preview made")
                .When([&](QPrintPreviewDialog* preview) { return pageCount(preview) > 0; })
                .Do([&](QPrintPreviewDialog* preview) { previewPages = pageCount(preview); })
                .Shot("41-print-preview")
                .Then([](QPrintPreviewDialog* preview) { preview->reject(); }),
            Main("previewed").Shot("41b-after-preview").Then(Trigger(ID_FILE_PRINT_REPORTS)),
            Modal<CPrintReportsDialog>("simulation reports")
                .Do([](CPrintReportsDialog* reports) {
                    reports->resize(reports->sizeHint());
                    reports->SimulationButton()->click();
                    reports->SelectAllButton()->click();
                })
                .Shot("42-print-reports-simulation")
                .Then([&](CPrintReportsDialog* reports) {
                    PrintTo(pdf);
                    reports->PrintButton()->click();
                }),
            Modal<QPrintDialog>("print").Shot("43-print-dialog").Then([](QPrintDialog* print) { print->accept(); }),
            Settled("printed")
                .When([&](CMainFrame*) { return fs::exists(pdf); })
                .Shot("45-after-printing")
                .Then(Close),
        },
        {
            ContinueWelcome(),
            // After the run the changed configuration may be saved; not now.
            AnswerTo<QMessageBox>([](QMessageBox* box) {
                if (!box->text().startsWith(QLatin1String("Save changes")) || !box->button(QMessageBox::No))
                    return false;
                Shot(box, "39-save-after-run");
                box->button(QMessageBox::No)->click();
                return true;
            }),
            DeclineNotes(),
            RunTheTripProposed(),
        });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    // The cover, two pages of Acceleration and the advisory notes page that
    // every report of a complete configuration gets.
    QCOMPARE(previewPages, 4);
    QVERIFY(fs::exists(pdf));
    // The printed pages, for the eye when pictures are asked for.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+([6-9]|[1-9][0-9])"))), qPrintable(text));
    QVERIFY(ShotsOfPdf(pdf, "44-printed-page"));
}

namespace {

// The transmission dialog's lists as a person narrows them: maker, number
// of gears, then the model (whose rows lead with a space).
void ChooseTransmission(CTransDialog* dialog, const QString& maker, const QString& gears, const QString& model)
{
    const Ui::TransDialog& ui = dialog->Controls();
    ChooseRowStarting(ui.makers, maker);
    ChooseRowStarting(ui.gearCounts, gears);
    ChooseRowStarting(ui.models, QStringLiteral(" ") + model);
}

// File > New Configuration, and the new one current.
Steps NewConfiguration()
{
    return {Command("new", ID_FILE_NEW_CONFIGURATION), WithConfiguration("created")};
}

} // namespace

// A new configuration's application chosen as a new user would: Bus and
// "Motor Coach" first, then Truck and "Line Haul Tractor", its options with
// a full roof fairing only and two trailers, Apply, OK; the configuration's
// window then shows the new application.
void TestWalkthrough::theApplicationIsChosenWithItsAerodynamics()
{
    QString shownOnApply;
    QStringList chosen;
    bool applicationSet = false;

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            NewConfiguration(),
            Command("application", ID_EDIT_APPLICATION),
            Modal<CApplicDialog>("a motor coach").Shot("36-application-dialog").Do([](CApplicDialog* dialog) {
                Click(dialog->Controls().bus);
                ChooseExactRow(dialog->Controls().applications, QStringLiteral("Motor Coach"));
            }),
            Modal<CApplicDialog>("a line haul tractor")
                .Shot("37-application-motor-coach")
                .Do([](CApplicDialog* dialog) {
                    Click(dialog->Controls().truck);
                    ChooseExactRow(dialog->Controls().applications, QStringLiteral("Line Haul Tractor"));
                }),
            Modal<CApplicDialog>("its options")
                .Shot("38-application-line-haul")
                .Then([](CApplicDialog* dialog) {
                    Later([button = dialog->Controls().options] { Click(button); });
                }),
            Modal<CAeroOptionsDlg>("a roof fairing and two trailers")
                .Do([](CAeroOptionsDlg* options) {
                    const Ui::AeroOptionsDialog& ui = options->Controls();
                    Click(ui.clearAll);
                    Click(ui.fairing);
                    ui.trailerCount->setCurrentIndex(ui.trailerCount->findText(QStringLiteral("2")));
                })
                .Shot("40-aerodynamics-options")
                .Then([](CAeroOptionsDlg* options) {
                    ClickButton(options->Controls().buttons, QDialogButtonBox::Ok);
                }),
            Modal<CApplicDialog>("applied")
                .Do([&](CApplicDialog* dialog) {
                    ClickButton(dialog->Controls().buttons, QDialogButtonBox::Apply);
                    shownOnApply = QString::fromStdString(GetTorvaneApp()
                                                              ->Finders()
                                                              .GetCurrentConfigDoc()
                                                              ->GetApplication()
                                                              .GetApplicationName());
                })
                .Shot("41-application-applied")
                .Then([](CApplicDialog* dialog) {
                    ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok);
                }),
            Main("closed").Do([&](CMainFrame*) {
                if (const CConfigDoc* config = CurrentConfig()) {
                    const CApplication& application = config->GetConfig().GetApplication();
                    chosen = QStringList{QString::fromStdString(application.GetApplicationName()),
                                         QString::fromStdString(application.GetAeroPackageName()),
                                         QString::number(application.m_TrailerCount)};
                    applicationSet = config->GetComponentStatus(COMPONENT_APPLICATION) == STATUS_SET;
                }
            }),
            Settled("summary-drawn").Shot("42-application-in-the-summary").Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(shownOnApply, QStringLiteral("Line Haul Tractor"));
    QCOMPARE(chosen, QStringList({"Line Haul Tractor", "Roof Fairing", "2"}));
    QVERIFY(applicationSet);
}

void TestWalkthrough::aTransmissionGetsAnAuxiliaryBoxAndTwoGearsRemoved()
{
    QStringList removedRows;
    QStringList removedAgain;
    RemovedGearMask mask{};
    int auxRatios = 0;
    const auto removedIn = [](const QListWidget* list) {
        QStringList removed;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == 1)
                removed << list->item(row)->text();
        return removed;
    };
    // The gears dialog comes from the transmission dialog's Apply.
    const auto apply = [](CTransDialog* dialog) {
        Later([button = dialog->Controls().buttons->button(QDialogButtonBox::Apply)] { Click(button); });
    };
    const auto ok = [](auto* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            NewConfiguration(),
            Command("application", ID_EDIT_APPLICATION),
            Modal<CApplicDialog>("a flatbed")
                .Do([](CApplicDialog* dialog) { ChooseRowStarting(dialog->Controls().applications, QStringLiteral("Flatbed")); })
                .Then(ok),
            Command("transmission", ID_EDIT_TRANSMISSION),
            Modal<CTransDialog>("with an auxiliary box")
                .Do([](CTransDialog* dialog) {
                    ChooseTransmission(dialog, QStringLiteral("Torbek"), QStringLiteral("10"), QStringLiteral("T10-1650"));
                    Click(dialog->Controls().auxiliary);
                })
                .Shot("43-transmission-dialog")
                .Then([](CTransDialog* dialog) { Later([button = dialog->Controls().auxRatios] { Click(button); }); }),
            Modal<CAuxTransDialog>("two auxiliary ratios")
                .Do([](CAuxTransDialog* ratios) {
                    const Ui::AuxTransDialog& ui = ratios->Controls();
                    Click(ui.two);
                    Type(ui.ratio1, "1.0");
                    Type(ui.ratio2, "0.78");
                })
                .Shot("43-auxiliary-ratios")
                .Then(ok),
            Modal<CTransDialog>("apply").Then(apply),
            Modal<CGearsDialog>("two gears removed")
                .Do([&](CGearsDialog* gears) {
                    const Ui::GearsDialog& ui = gears->Controls();
                    for (const int row : {0, 19}) {
                        ui.gears->setCurrentRow(row);
                        Click(ui.removeGear);
                    }
                    removedRows = removedIn(ui.gears);
                })
                .Shot("45-gears-removed")
                .Then(ok),
            Modal<CTransDialog>("apply again").Then(apply),
            Modal<CGearsDialog>("still removed")
                .Do([&](CGearsDialog* gears) { removedAgain = removedIn(gears->Controls().gears); })
                .Shot("46-gears-still-removed")
                .Then(ok),
            Modal<CTransDialog>("ok").Then(ok),
            Main("closed").Do([&](CMainFrame*) {
                if (const CConfigDoc* config = CurrentConfig()) {
                    mask = config->GetConfig().GetTransmission().m_RemovedGears;
                    auxRatios = config->GetConfig().GetTransmission().m_NAuxRatios;
                }
            }),
            Settled("summary-drawn").Shot("47-transmission-in-the-summary").Then(Close),
        },
        {
            ContinueWelcome(),
            DeclineOrAcknowledge(),
            // The transmission dialog's OK shows the gears once more.
            AnswerTo<CGearsDialog>(ok),
        });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(removedRows.size(), 2);
    QCOMPARE(removedAgain, removedRows);
    QCOMPARE(auxRatios, 2);
    int bits = 0;
    for (const std::uint8_t byte : mask)
        bits += std::popcount(byte);
    QCOMPARE(bits, 2);
    QCOMPARE(int(mask[0]), 0x01); // gear 1 with ratio 1.0: the largest combined ratio
}

// A new configuration's engine chosen as a new user would: rating type
// "Euro V", its newest year, an engine type and its second rating, Apply,
// then Cancel; then the same with OK. The engine's mark and the summary show
// the rating after OK only.
void TestWalkthrough::theEngineIsChosenInItsDialog()
{
    int ratingAtStart = -1;
    int applied = -1;
    int afterCancel = -1;
    int afterOk = -1;
    int ratingType = -1;
    QString markAfterCancel;
    QString markAfterOk;
    // Euro V, the newest year, the first engine type, its second rating (or
    // its first when it has one).
    const auto choose = [](CEngineDialog* dialog) {
        const Ui::EngineDialog& ui = dialog->Controls();
        ui.ratingType->setCurrentIndex(ui.ratingType->findText(QStringLiteral("Euro V")));
        ui.year->setCurrentIndex(0);
        ui.engineType->setCurrentRow(0);
        ui.rating->setCurrentRow(ui.rating->count() > 1 ? 1 : 0);
        return ui.rating->currentItem() ? ui.rating->currentItem()->data(Qt::UserRole).toInt() : -1;
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            NewConfiguration(),
            Command("engine", ID_EDIT_ENGINE),
            Modal<CEngineDialog>("applied, then cancelled")
                .Do([&](CEngineDialog*) { ratingAtStart = CurrentRating(); })
                .Shot("48-engine-dialog")
                .Do([&](CEngineDialog* dialog) {
                    applied = choose(dialog);
                    ClickButton(dialog->Controls().buttons, QDialogButtonBox::Apply);
                })
                .Shot("49-engine-applied")
                .Then([](CEngineDialog* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Cancel); }),
            Main("cancelled").Do([&](CMainFrame* frame) {
                afterCancel = CurrentRating();
                markAfterCancel = frame->ComponentMark(1);
            }),
            Settled("cancelled-drawn").Shot("50-engine-cancelled").Then(Trigger(ID_EDIT_ENGINE)),
            Modal<CEngineDialog>("chosen with OK")
                .Do([&](CEngineDialog* dialog) { choose(dialog); })
                .Shot("51-engine-chosen-again")
                .Then([](CEngineDialog* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok); }),
            Main("chosen").Do([&](CMainFrame* frame) {
                afterOk = CurrentRating();
                markAfterOk = frame->ComponentMark(1);
                if (const CConfigDoc* config = CurrentConfig())
                    ratingType = config->GetConfig().GetEngine().m_Rated.RatingType;
            }),
            Settled("summary-drawn").Shot("52-engine-in-the-summary").Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(applied > 0);
    QVERIFY(applied != ratingAtStart);
    QCOMPARE(afterCancel, ratingAtStart);
    QCOMPARE(afterOk, applied);
    QCOMPARE(ratingType, 8);
    QCOMPARE(markAfterOk, QString::fromStdString(ComponentMarkText(1)));
    QVERIFY(markAfterCancel != markAfterOk);
}

// A sample with advisory notes is opened and the user answers Yes to seeing
// them: the notes window is resized, a hint asked for and the window closed
// with Esc; then the regeneration editor of the sample's engine copies the
// highway defaults back over a typed value.
void TestWalkthrough::theNotesAreReadAndTheRegenerationDefaultsCopiedBack()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    QString hintCaption;
    int rowsShown = 0;
    bool notesClosed = false;
    QString copiedBack;
    const auto notesWindow = []() -> CConfigWarnWindow* {
        auto* made = static_cast<CConfigWarnDlg*>(GetConfigWarnDlg());
        return made ? made->Window() : nullptr;
    };
    const auto highwayMinutes = []() -> const REGEN_FIELD& {
        for (const REGEN_FIELD& field : RegenFields())
            if (std::string_view(field.current) == "highwayMinutes")
                return field;
        return RegenFields().front();
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            Modal<QMessageBox>("notes offered")
                .When([](QMessageBox* box) {
                    return box->text().contains(QLatin1String("advisory notes")) && box->button(QMessageBox::Yes);
                })
                .Then(Pick(QMessageBox::Yes)),
            Main("notes shown")
                .When([&](CMainFrame*) { return notesWindow() && notesWindow()->isVisible(); })
                .Do([&](CMainFrame*) {
                    CConfigWarnWindow* window = notesWindow();
                    window->resize(640, 320);
                    QApplication::processEvents();
                    Shot(window, "49-advisory-notes-wide");
                    window->resize(340, 320);
                    QApplication::processEvents();
                    Shot(window, "50-advisory-notes-narrow");
                    rowsShown = window->List()->count();
                })
                .Then([&](CMainFrame*) {
                    Later([window = notesWindow()] {
                        window->activateWindow();
                        window->List()->setFocus();
                        QTest::keyClick(window->List(), Qt::Key_Return);
                    });
                }),
            Modal<QMessageBox>("hint")
                .When([](QMessageBox* box) { return HasButton(box, QMessageBox::Ok); })
                .Do([&](QMessageBox* box) { hintCaption = box->windowTitle(); })
                .Shot("51-advisory-note-hint")
                .Then(Pick(QMessageBox::Ok)),
            Main("notes closed with Esc")
                .Do([&](CMainFrame*) {
                    if (CConfigWarnWindow* window = notesWindow()) {
                        QTest::keyClick(window->List(), Qt::Key_Escape);
                        notesClosed = !IsConfigWarnDlgOpen();
                    }
                })
                .Then([](CMainFrame* frame) {
                    Later([frame] {
                        QAction* command = frame->Command(ID_UTILITIES_REGENERATION_EDITOR);
                        if (command->isEnabled())
                            command->trigger();
                        else if (CConfigDoc* config = GetTorvaneApp()->Finders().GetCurrentConfigDoc())
                            config->OnRegenerationEditor();
                    });
                }),
            Modal<CRegenTriggerDialog>("defaults copied back")
                .Do([&](CRegenTriggerDialog* regen) { Type(regen->CurrentField(highwayMinutes()), "12"); })
                .Shot("52-regeneration-typed")
                .Do([](CRegenTriggerDialog* regen) { Click(regen->Controls().copyHighway); })
                .Shot("53-regeneration-defaults-copied")
                .Do([&](CRegenTriggerDialog* regen) {
                    const REGEN_FIELD& field = highwayMinutes();
                    copiedBack = regen->CurrentField(field)->text() == regen->DefaultField(field)->text()
                                     ? regen->CurrentField(field)->text()
                                     : QString();
                })
                .Then([](CRegenTriggerDialog* regen) { ClickButton(regen->Controls().buttons, QDialogButtonBox::Ok); }),
            Main("done").Then(Close),
        },
        {
            ContinueWelcome(),
            AnswerTo<QMessageBox>([](QMessageBox* box) {
                if (box->button(QMessageBox::Ok))
                    box->button(QMessageBox::Ok)->click();
            }),
        });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(rowsShown, 2);
    QCOMPARE(hintCaption, QStringLiteral("Hint"));
    QVERIFY(notesClosed);
    QVERIFY(!copiedBack.isEmpty());
    QVERIFY(copiedBack != QStringLiteral("12"));
}

// An administrator opens a shipped sample, whose engine takes DEF, and
// plots one engine-speed line of its fuel and DEF maps through Utilities >
// Fuel Map Plot: fuel in L/hr against power, at the map's sixth line.
void TestWalkthrough::theFuelMapsOfASampleArePlotted()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    int accessLevel = -1;
    bool commandEnabled = false;
    QString chosenLine;
    QString caption;
    short points = 0;
    std::string leftTitle;
    const auto plot = []() -> CFuelMap* {
        CConfigDoc* config = GetTorvaneApp()->Finders().GetCurrentConfigDoc();
        return config ? config->FindView<CFuelMap>() : nullptr;
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn("torque"),
            OpenFile(sample),
            WithConfiguration("opened")
                .Do([&](CMainFrame* frame) {
                    accessLevel = GetCurrentUser()->m_AccessLevel;
                    frame->Refresh();
                    commandEnabled = frame->Command(ID_UTILITIES_FUEL_MAP_PLOT)->isEnabled();
                })
                .Then(Trigger(ID_UTILITIES_FUEL_MAP_PLOT)),
            Modal<CFuelMapDialog>("fuel against power")
                .Do([&](CFuelMapDialog* dialog) {
                    const Ui::FuelMapDialog& ui = dialog->Controls();
                    ui.yAxis->setCurrentIndex(ui.yAxis->findText(QStringLiteral("Fuel (L/hr)")));
                    ui.rpm->setCurrentIndex(std::min(5, ui.rpm->count() - 1));
                    chosenLine = ui.rpm->currentText();
                })
                .Shot("54-fuel-map-dialog")
                .Then([](CFuelMapDialog* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok); }),
            Main("plotted")
                .When([&](CMainFrame*) { return plot() && !plot()->IsRefreshPending(); })
                .Do([&](CMainFrame* frame) {
                    CFuelMap* view = plot();
                    if (QWidget* window = view->window(); window && window != frame)
                        caption = window->windowTitle();
                    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) {
                        caption = sub->windowTitle();
                        sub->resize(820, 460);
                    }
                    points = view->GetGraph()->NumPoints;
                    leftTitle = view->GetGraph()->LeftTitle;
                }),
            Settled("plot-drawn")
                .Do([&](CMainFrame* frame) {
                    Shot(plot(), "55-fuel-map-window");
                    Shot(frame, "56-fuel-map-in-the-frame");
                })
                .Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(accessLevel, 3);
    QVERIFY(commandEnabled);
    QVERIFY(!chosenLine.isEmpty());
    QVERIFY2(caption.contains(QStringLiteral("Fuel Map")), qPrintable(caption));
    QVERIFY(points > 1);
    QCOMPARE(leftTitle, std::string("Fuel (L/hr)"));
}

namespace {

// An editor takes a count as its field is left: it is typed only once the
// editor has the keyboard.
template <class T>
bool Activated(T* editor)
{
    if (QApplication::activeWindow() == editor)
        return true;
    editor->activateWindow();
    return false;
}

} // namespace

// An engineer adds a 13-speed manual transmission from the transmission
// dialog's Add and fits it, adds an axle ratio with the axle data editor and
// fits it in the axles dialog, then deletes that ratio again.
void TestWalkthrough::aTransmissionAndAnAxleRatioAreAddedUsedAndTheRatioDeleted()
{
    QString maker;
    std::string fittedModel;
    int fittedGears = 0;
    std::string fittedAxleMaker;
    double fittedRatio = 0.0;
    bool ratioGone = false;
    const auto okOf = [](QDialog* editor) { Click(editor->findChild<QPushButton*>(QStringLiteral("ok"))); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            NewConfiguration(),
            Command("transmission", ID_EDIT_TRANSMISSION),
            Modal<CTransDialog>("add").Then([](CTransDialog* dialog) { Later([button = dialog->Controls().add] { Click(button); }); }),
            Modal<CTransEdDialog>("a 13-speed")
                .Do([](CTransEdDialog* editor) { return Activated(editor); })
                .Do([&](CTransEdDialog* editor) {
                    maker = editor->Manufacturer()->currentText();
                    Type(editor->Model(), "WALK-13");
                    Type(editor->Torque(), "1850");
                    editor->ForwardCount()->setFocus();
                    Type(editor->ForwardCount(), "13");
                    QTest::keyClick(editor->ForwardCount(), Qt::Key_Tab);
                    if (!editor->Forward(12)->isEnabled())
                        return false;
                    const char* const ratios[] = {"12.8", "10.7", "8.9", "7.4", "6.2", "5.1", "4.3",
                                                  "3.5",  "2.9",  "2.4", "1.9", "1.4", "1"};
                    for (int i = 0; i < 13; ++i)
                        Type(editor->Forward(i), ratios[i]);
                    Type(editor->Reverse(0), "13.1");
                    Type(editor->Reverse(1), "11.2");
                    return true;
                })
                .Shot("48-transmission-editor-add")
                .Then(okOf),
            Modal<CTransDialog>("fitted")
                .Do([&](CTransDialog* dialog) {
                    ChooseTransmission(dialog, maker, QStringLiteral("13"), QStringLiteral("WALK-13"));
                })
                .Shot("49-transmission-added")
                .Then([](CTransDialog* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok); }),
            Command("axle data", ID_UTILITIES_AXLE_DATA_EDITOR),
            Modal<CAxleSelDialog>("add").Then([](CAxleSelDialog* browser) {
                Later([button = browser->AddButton()] { Click(button); });
            }),
            Modal<CAxleEdDialog>("a ratio of 3.91")
                .Do([](CAxleEdDialog* editor) { return Activated(editor); })
                .Do([](CAxleEdDialog* editor) {
                    editor->Manufacturer()->setEditText(QStringLiteral("Walk"));
                    Type(editor->Ratio(), "3.91");
                    editor->DriveType(1)->click();
                })
                .Shot("50-axle-editor-add")
                .Then(okOf),
            Modal<CAxleSelDialog>("added")
                .Do([](CAxleSelDialog* browser) { ChooseRowStarting(browser->Makers(), QStringLiteral("Walk")); })
                .Shot("50-axle-ratio-added")
                .Then([](CAxleSelDialog* browser) { browser->accept(); }),
            Command("axles", ID_EDIT_AXLES),
            Modal<CAxlesDialog>("fitted")
                .Do([](CAxlesDialog* axles) { return Activated(axles); })
                .Do([](CAxlesDialog* axles) {
                    const Ui::AxlesDialog& ui = axles->Controls();
                    ui.tandem->click();
                    ChooseRowStarting(ui.makers, QStringLiteral("Walk"));
                    ui.singleSpeed->click();
                    const int index = ui.ratio->findText(QStringLiteral("3.91"), Qt::MatchStartsWith);
                    if (index >= 0)
                        ui.ratio->setCurrentIndex(index);
                })
                .Shot("51-axles-with-the-new-ratio")
                .Then([](CAxlesDialog* axles) { ClickButton(axles->Controls().buttons, QDialogButtonBox::Ok); }),
            Main("both fitted")
                .Do([&](CMainFrame*) {
                    if (const CConfigDoc* config = CurrentConfig()) {
                        const CTransmission& transmission = config->GetConfig().GetTransmission();
                        fittedModel = transmission.GetModel();
                        fittedGears = transmission.m_NForwardGears;
                        fittedAxleMaker = config->GetConfig().GetAxles().m_Manufacturer;
                        fittedRatio = config->GetConfig().GetAxles().GetRatio(0);
                    }
                })
                .Shot("51-configuration-summary")
                .Then(Trigger(ID_UTILITIES_AXLE_DATA_EDITOR)),
            Modal<CAxleSelDialog>("the ratio to delete")
                .When([](CAxleSelDialog* browser) { return browser->Values().maker != "Walk"; })
                .Do([](CAxleSelDialog* browser) {
                    ChooseRowStarting(browser->Makers(), QStringLiteral("Walk"));
                    browser->DriveType(1)->click();
                })
                .Then([](CAxleSelDialog* browser) { Later([button = browser->DeleteButton()] { Click(button); }); }),
            Modal<QMessageBox>("delete question")
                .When([](QMessageBox* box) { return HasButton(box, QMessageBox::Yes); })
                .Shot("52-delete-axle-question")
                .Then(Pick(QMessageBox::Yes)),
            Modal<CAxleSelDialog>("deleted")
                .Do([&](CAxleSelDialog* browser) {
                    ratioGone = browser->Values().maker != "Walk" || browser->Ratios()->findText("3.910") < 0;
                })
                .Shot("53-axle-ratio-deleted")
                .Then([](CAxleSelDialog* browser) { browser->accept(); }),
            Main("done").Then(Close),
        },
        {
            ContinueWelcome(),
            AnswerTo<QMessageBox>([](QMessageBox* box) {
                Shot(box, "52-message");
                return false;
            }),
            DeclineOrAcknowledge(),
        });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(fittedModel, std::string("WALK-13"));
    QCOMPARE(fittedGears, 13);
    QCOMPARE(fittedAxleMaker, std::string("Walk"));
    QCOMPARE(fittedRatio, 3.91);
    QVERIFY(ratioGone);
}

// A new configuration completed by hand with the seven component dialogs
// only, in the order of the component bar's buttons: every component gets
// its mark, the summary shows what was chosen, and the configuration saved
// and opened again holds every component exactly as it was.
void TestWalkthrough::aNewConfigurationIsCompletedWithTheSevenDialogs()
{
    const fs::path saved = m_Root / "Line haul by hand.cfg";
    QStringList marksAtStart;
    QStringList marks;
    QStringList summary;
    std::map<std::string, std::vector<std::uint8_t>> before;
    std::map<std::string, std::vector<std::uint8_t>> after;
    QStringList reopenedMarks;
    const auto ok = [](auto* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            Command("new", ID_FILE_NEW_CONFIGURATION),
            WithConfiguration("created").Do([&](CMainFrame* frame) { marksAtStart = ComponentMarks(frame); }),
            Command("application", ID_EDIT_APPLICATION),
            Modal<CApplicDialog>("line haul")
                .Do([](CApplicDialog* dialog) {
                    Click(dialog->Controls().truck);
                    ChooseRowStarting(dialog->Controls().applications, QStringLiteral("Line Haul Tractor"));
                })
                .Shot("55-new-application")
                .Then(ok),
            Command("engine", ID_EDIT_ENGINE),
            Modal<CEngineDialog>("rating 1160")
                .Do([](CEngineDialog* dialog) { ChooseRating(dialog, 1160); })
                .Shot("56-new-engine")
                .Then(ok),
            Command("transmission", ID_EDIT_TRANSMISSION),
            Modal<CTransDialog>("T10-1650")
                .Do([](CTransDialog* dialog) {
                    ChooseTransmission(dialog, QStringLiteral("Torbek"), QStringLiteral("10"), QStringLiteral("T10-1650"));
                })
                .Shot("57-new-transmission")
                .Then(ok),
            Command("driveline", ID_EDIT_DRIVELINE),
            Modal<CDrivelineDlg>("Ardent")
                .Do([](CDrivelineDlg* dialog) {
                    const Ui::DrivelineDialog& ui = dialog->Controls();
                    ChooseItemStarting(ui.maker, QStringLiteral("Ardent Driveline"));
                    ui.models->setCurrentItem(ui.models->topLevelItem(0));
                })
                .Shot("58-new-driveline")
                .Then(ok),
            Command("tires", ID_EDIT_TIRES),
            Modal<CTiresDialog>("low profile radials")
                .Do([](CTiresDialog* dialog) {
                    const Ui::TiresDialog& ui = dialog->Controls();
                    ChooseRowStarting(ui.types, QStringLiteral("Low Profile Radial"));
                    ChooseItemStarting(ui.model, QStringLiteral("275/80 R22.5"));
                })
                .Shot("59-new-tires")
                .Then(ok),
            Command("axles", ID_EDIT_AXLES),
            Modal<CAxlesDialog>("tandem 3.36")
                .Do([](CAxlesDialog* dialog) {
                    const Ui::AxlesDialog& ui = dialog->Controls();
                    Click(ui.tandem);
                    ChooseRowStarting(ui.makers, QStringLiteral("Halvik"));
                    Click(ui.singleSpeed);
                    ChooseItemStarting(ui.ratio, QStringLiteral("3.36"));
                })
                .Shot("60-new-axles")
                .Then(ok),
            Command("accessories", ID_EDIT_ACCESSORIES),
            Modal<CAccessoriesDialog>("viscous fan and air conditioning")
                .Do([](CAccessoriesDialog* dialog) {
                    const Ui::AccessoriesDialog& ui = dialog->Controls();
                    // On its label: the button stretches across the group, past its text.
                    QTest::mouseClick(ui.viscousFan, Qt::LeftButton, {}, QPoint(8, ui.viscousFan->height() / 2));
                    ui.airConditioning->setChecked(true);
                })
                .Shot("61-new-accessories")
                .Then(ok),
            Main("completed")
                .Do([&](CMainFrame* frame) {
                    marks = ComponentMarks(frame);
                    summary = SummaryTexts(frame);
                    before = ConfigStreams(CurrentConfig()->GetConfig());
                })
                .Shot("62-new-configuration-complete")
                .Then(Trigger(ID_FILE_SAVE_CONFIGURATION_AS)),
            ChooseFile("save as", saved),
            Main("saved")
                .When([&](CMainFrame*) { return fs::exists(saved); })
                .Then([](CMainFrame* frame) {
                    frame->MdiArea()->closeAllSubWindows();
                    Trigger(ID_FILE_OPEN_CONFIGURATION)(frame);
                }),
            ChooseFile("open it again", saved),
            Main("reopened").Do([&](CMainFrame* frame) {
                if (const CConfigDoc* config = CurrentConfig()) {
                    after = ConfigStreams(config->GetConfig());
                    reopenedMarks = ComponentMarks(frame);
                }
            }),
            Settled("reopened-drawn").Shot("63-new-configuration-reopened").Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);

    const QString set = QString::fromStdString(ComponentMarkText(STATUS_SET));
    // A new configuration has only its standard accessories.
    QStringList accessoriesOnly(CONFIG_COMPONENT_COUNT, QString::fromStdString(ComponentMarkText(STATUS_NOT_SET)));
    accessoriesOnly[COMPONENT_ACCESSORIES] = set;
    QCOMPARE(marksAtStart, accessoriesOnly);
    QCOMPARE(marks, QStringList(CONFIG_COMPONENT_COUNT, set));
    QCOMPARE(reopenedMarks, marks);
    for (const char* chosen : {"Line Haul Tractor", "T10-1650", "Torbek", "Low Profile Radial", "275/80 R22.5",
                               "Halvik", "Viscous", "AD-20 Heavy Duty"})
        QVERIFY2(summary.contains(QString::fromUtf8(chosen)), chosen);
    QVERIFY2(summary.filter(QStringLiteral("3.36")).size() > 0, qPrintable(summary.join(QLatin1Char('|'))));

    // Component by component, so that a difference names its component.
    QVERIFY(!before.empty());
    QCOMPARE(after.size(), before.size());
    for (const auto& [stream, bytes] : before) {
        const auto found = after.find(stream);
        QVERIFY2(found != after.end(), stream.c_str());
        QVERIFY2(found->second == bytes, stream.c_str());
    }
}

// An engineer opens the automatic sample and prints its Engine-Converter
// Match and Transmission Output pages, with the advisory notes the command
// adds, to a PDF file through the print dialog.
void TestWalkthrough::anAutomaticsConverterOutputAndNotesPagesArePrintedToPdf()
{
    const fs::path sample = Sample("Automatic KB-6 Severe.cfg");
    const fs::path pdf = m_Root / "converter report.pdf";

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            WithConfiguration("opened", true).Then(Trigger(ID_FILE_PRINT_REPORTS)),
            Modal<CPrintReportsDialog>("converter and output pages")
                .Do([](CPrintReportsDialog* reports) {
                    reports->resize(reports->sizeHint());
                    reports->PerformanceButton()->click();
                    SelectReports(reports, {QStringLiteral("Engine-Converter Match"), QStringLiteral("Transmission Output")});
                })
                .Shot("49-print-reports-converter")
                .Then([&](CPrintReportsDialog* reports) {
                    PrintTo(pdf);
                    reports->PrintButton()->click();
                }),
            Modal<QPrintDialog>("print").Then([](QPrintDialog* print) { print->accept(); }),
            Main("printed").When([&](CMainFrame*) { return fs::exists(pdf); }).Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(fs::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()),
                                             QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* wanted : {"Engine-Converter Match", "LOCKUP OPERATION", "TRANSMISSION OUTPUT PERFORMANCE",
                               "Forward 1, Ratio", "BTU/min", "Advisory Notes", "The following is a list of advisory"})
        QVERIFY2(printed.contains(QLatin1String(wanted)), wanted);
    QVERIFY(ShotsOfPdf(pdf, "49-printed-page"));
}

// A sample's shift schedule entered by hand as a new user would: the editor
// opened from the Utilities menu, gear 5's up-shift typed over with the mouse
// and keys, Apply, the summary behind it read, then OK.
void TestWalkthrough::aSampleGetsAUserEnteredShiftSchedule()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    bool commandEnabled = false;
    QString typedCell;
    std::string afterApply;
    std::string afterOk;
    double upShift = 0.0;
    const auto schedule = [] {
        const CConfigDoc* config = CurrentConfig();
        return config ? config->GetConfig().GetTransmission().GetShiftScheduleName() : std::string();
    };
    const auto press = [](CShiftEditDlg* dialog, QDialogButtonBox::ButtonRole role) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == role)
                Click(button);
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            WithConfiguration("opened").Then([&commandEnabled](CMainFrame* frame) {
                Later([frame, &commandEnabled] {
                    // The Utilities menu refreshes its commands as it opens.
                    frame->Refresh();
                    QAction* command = frame->Command(ID_UTILITIES_SHIFT_SCHEDULE);
                    commandEnabled = command->isEnabled();
                    if (commandEnabled)
                        command->trigger();
                    else if (CConfigDoc* config = GetTorvaneApp()->Finders().GetCurrentConfigDoc())
                        config->OnUserShiftSchedule();
                });
            }),
            Modal<CShiftEditDlg>("gear 5 typed over")
                .Shot("54-shift-editor-opened")
                .Do([&](CShiftEditDlg* dialog) {
                    // Gear 5's up-shift, clicked, typed over, left with Enter.
                    CShiftGrid& grid = dialog->Grid();
                    const QPoint cell(grid.GetColumnWidth(0) + grid.GetColumnWidth(1) + 5, 4 * grid.GetRowHeight() + 5);
                    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
                    QTest::keyClicks(grid.OpenEditor(), QStringLiteral("1800"));
                    QTest::keyClick(grid.OpenEditor(), Qt::Key_Return);
                    typedCell = grid.GetCellText(4, 2);
                })
                .Shot("55-shift-editor-typed")
                .Do([&](CShiftEditDlg* dialog) {
                    press(dialog, QDialogButtonBox::ApplyRole);
                    afterApply = schedule();
                    Later([] {
                        if (CMainFrame* frame = VisibleMainFrame())
                            Shot(frame, "56-summary-after-apply");
                    });
                }),
            Modal<CShiftEditDlg>("ok").Then([&](CShiftEditDlg* dialog) { press(dialog, QDialogButtonBox::AcceptRole); }),
            // Closing asks whether to save the changes: the answers go on.
            Main("done").Do([&](CMainFrame*) {
                afterOk = schedule();
                if (const CConfigDoc* config = CurrentConfig())
                    upShift = config->GetConfig().GetTransmission().GetUpshiftRpm(Direction::Forward, 4);
            }),
            Settled("summary-drawn").Shot("57-summary-after-ok").Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(commandEnabled);
    QCOMPARE(typedCell, QStringLiteral("1800.0"));
    QCOMPARE(afterApply, std::string("User-Entered"));
    QCOMPARE(afterOk, std::string("User-Entered"));
    QCOMPARE(upShift, 1800.0);
}

// A user at the engineering level adds an engine rating in the engine data
// editor, a copy of the configuration's rating with a power of its own and a
// new first point of its power curve; then chooses it in the engine dialog of
// the configuration and applies it; then deletes it in the editor again.
void TestWalkthrough::aRatingIsAddedWithItsCurveUsedAndDeleted()
{
    int newId = -1;
    int appliedRating = -1;
    bool inTableAfterAdd = false;
    bool inTableAfterDelete = true;
    double firstPower = 0.0;
    const auto inTable = [&newId] { return GetDataFileManager()->GetEngineDataFile().FindEngine(newId) != nullptr; };
    const auto closeBrowser = [](CEngineSelDialog* browser) { Click(browser->CloseButton()); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            NewConfiguration(),
            Command("engine data", ID_UTILITIES_ENGINE_DATA_EDITOR),
            Modal<CEngineSelDialog>("a rating to copy")
                .Do([](CEngineSelDialog* browser) {
                    // An engine of its own, not a cruise pair, to copy.
                    QListWidget* ratings = browser->RatingList();
                    for (int row = 0; row < ratings->count() && browser->Editing().Current().cruise; ++row)
                        ratings->setCurrentRow(row);
                })
                .Shot("60-engine-data-selection")
                .Then([](CEngineSelDialog* browser) { Later([browser] { Click(browser->AddButton()); }); }),
            Modal<CEngRatingEdDlg>("a power of its own")
                .Do([&](CEngRatingEdDlg* editor) {
                    newId = qobject_cast<QLineEdit*>(editor->Field(RatingField::EngineId))->text().toInt();
                })
                .Shot("61-rating-editor-add")
                .Do([](CEngRatingEdDlg* editor) {
                    Type(qobject_cast<QLineEdit*>(editor->Field(RatingField::RatedPower)), "777");
                    Type(qobject_cast<QLineEdit*>(editor->Field(RatingField::CurveNumber)), "MY-CURVE-1");
                })
                .Then([](CEngRatingEdDlg* editor) { Later([editor] { Click(editor->RatingButton()); }); }),
            Modal<CEngineEditDlg>("a new first point")
                .Do([](CEngineEditDlg* curve) {
                    curve->Grid().EditCellAt(0, 1, true);
                    if (QLineEdit* cell = curve->Grid().OpenEditor()) {
                        cell->selectAll();
                        QTest::keyClicks(cell, QStringLiteral("222"));
                        QTest::keyClick(cell, Qt::Key_Tab);
                    }
                })
                .Shot("62-power-curve-editor")
                .Then([](CEngineEditDlg* curve) { Click(curve->OkButton()); }),
            Modal<CEngRatingEdDlg>("back from the curve")
                .Do([&](CEngRatingEdDlg* editor) { firstPower = editor->Values().Rating().Curve.m_Y[0]; })
                .Shot("63-rating-editor-filled")
                .Then([](CEngRatingEdDlg* editor) { Click(editor->OkButton()); }),
            Modal<CEngineSelDialog>("added").Shot("64-engine-data-selection-after-add").Then(closeBrowser),
            Main("listed").Do([&](CMainFrame*) { inTableAfterAdd = inTable(); }).Then(Trigger(ID_EDIT_ENGINE)),
            Modal<CEngineDialog>("the own rating")
                .Do([&](CEngineDialog* dialog) { ChooseRating(dialog, newId); })
                .Shot("68-engine-dialog-own-rating")
                .Then([](CEngineDialog* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok); }),
            // The browser starts at the configuration's engine: the new rating.
            Main("chosen")
                .Do([&](CMainFrame*) { appliedRating = CurrentRating(); })
                .Then(Trigger(ID_UTILITIES_ENGINE_DATA_EDITOR)),
            Modal<CEngineSelDialog>("to delete")
                .When([&](CEngineSelDialog* browser) { return browser->Editing().SelectedId() == newId; })
                .Shot("65-engine-data-selection-to-delete")
                .Then([](CEngineSelDialog* browser) { Later([browser] { Click(browser->DeleteButton()); }); }),
            Modal<QMessageBox>("delete question")
                .When([](QMessageBox* box) { return box->text().contains(QStringLiteral("Delete the selected rating?")); })
                .Shot("66-rating-delete-question")
                .Then(Pick(QMessageBox::Yes)),
            Modal<CEngineSelDialog>("deleted")
                .Shot("67-engine-data-selection-after-delete")
                .Do([&](CEngineSelDialog*) { inTableAfterDelete = inTable(); })
                .Then(closeBrowser),
            Main("done").Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(newId, 20001);
    QVERIFY(inTableAfterAdd);
    QCOMPARE(firstPower, 222.0);
    QCOMPARE(appliedRating, newId);
    QVERIFY(!inTableAfterDelete);
}

// A saved sample is open with a result window, and a second configuration
// has been changed. The user quits and answers Cancel to the question about
// the second one: every window stays, the sample's too. Quitting again and
// answering No ends the program.
void TestWalkthrough::aQuitIsCancelledAndEveryWindowStays()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    QStringList questions;
    int windowsBefore = -1;
    int windowsAfter = -1;
    int configurationsBefore = -1;
    int configurationsAfter = -1;
    bool stillShown = false;
    const auto saveQuestion = [](QMessageBox* box) { return box->text().startsWith(QLatin1String("Save changes")); };
    const auto asked = [&questions](QMessageBox* box) { questions << box->text(); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            WithConfiguration("opened", true).Then(Trigger(ID_PERFORMANCE_ACCELERATION)),
            Command("a new one", ID_FILE_NEW_CONFIGURATION),
            Main("two open").When([](CMainFrame*) { return OpenConfigurations() >= 2; }).Then(Trigger(ID_EDIT_ACCESSORIES)),
            Modal<CAccessoriesDialog>("changed").Then([](CAccessoriesDialog* dialog) {
                dialog->Controls().airConditioning->click();
                dialog->Controls().buttons->button(QDialogButtonBox::Ok)->click();
            }),
            // Alt+F4: the window manager's close of the main window.
            Main("quit")
                .Do([&](CMainFrame* frame) {
                    windowsBefore = SubWindowCount(frame);
                    configurationsBefore = OpenConfigurations();
                })
                .Shot("89-before-quitting")
                .Then(Close),
            Modal<QMessageBox>("cancelled")
                .When(saveQuestion)
                .Do(asked)
                .Shot("90-quit-save-question")
                .Then(Pick(QMessageBox::Cancel)),
            Main("quit again")
                .Do([&](CMainFrame* frame) {
                    windowsAfter = SubWindowCount(frame);
                    configurationsAfter = OpenConfigurations();
                    stillShown = frame->isVisible();
                    ShotAtScreenSizes(frame, "91-quit-cancelled");
                })
                .Then(Close),
            Modal<QMessageBox>("not saved").When(saveQuestion).Do(asked).Then(Pick(QMessageBox::No)),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    // Only the changed configuration was asked, twice: once cancelled, once No.
    QCOMPARE(questions.size(), 2);
    QVERIFY(!questions.front().contains(QLatin1String("Manual T10-1650")));
    QVERIFY(stillShown);
    // The start's new configuration, the sample's summary and chart, the
    // comparison, the changed one.
    QVERIFY(windowsBefore >= 5);
    QCOMPARE(windowsAfter, windowsBefore);
    QCOMPARE(configurationsBefore, 3);
    QCOMPARE(configurationsAfter, configurationsBefore);
}

// The same route is run twice with 5 % idle time and two stops: the trip
// dialog offers the first run's settings again, and the second run joins
// the automatic simulation comparison, which refuses nothing.
void TestWalkthrough::aSecondRunOfTheSameTripJoinsTheComparison()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    QStringList refusals;
    QString offeredIdle;
    QString offeredStops;
    int rowsAfterFirst = -1;
    int rowsAfterSecond = -1;
    const auto rows = [] {
        const auto* comparison =
            qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->Finders().FindSimCompDoc());
        return comparison ? static_cast<int>(comparison->m_SimStore->m_Rows.size()) : -1;
    };
    const auto completed = [](QMessageBox* box) {
        return box->text().contains(QLatin1String("completed the route")) && HasButton(box, QMessageBox::Ok);
    };
    const auto ok = [](CPrepareSim* details) { details->OkButton()->click(); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            WithConfiguration("opened", true).Then(Trigger(ID_SIMULATION_SELECT_ROUTE)),
            Modal<CRouteSelectDialog>("a route").Then([](CRouteSelectDialog* select) { select->OkButton()->click(); }),
            Main("chosen").When([](CMainFrame*) { return CurrentRoute() != nullptr; }).Then(Trigger(ID_SIMULATION_RUN)),
            Modal<CPrepareSim>("5 % idle and two stops")
                .Do([](CPrepareSim* details) {
                    details->PercentIdleEdit()->setText(QStringLiteral("5"));
                    details->StopsEdit()->setText(QStringLiteral("2"));
                })
                .Then(ok),
            Modal<QMessageBox>("first run over").When(completed).Then(Pick(QMessageBox::Ok)),
            Main("first done").Do([&](CMainFrame*) { rowsAfterFirst = rows(); }).Then(Trigger(ID_SIMULATION_RUN)),
            Modal<CPrepareSim>("the last trip offered")
                .Do([&](CPrepareSim* details) {
                    offeredIdle = details->PercentIdleEdit()->text();
                    offeredStops = details->StopsEdit()->text();
                })
                .Shot("92-second-run-offers-the-last-trip")
                .Then(ok),
            Modal<QMessageBox>("second run over").When(completed).Then(Pick(QMessageBox::Ok)),
            Main("done").Do([&](CMainFrame*) { rowsAfterSecond = rows(); }),
            Settled("joined").Shot("93-second-run-joined").Then(Close),
        },
        {
            ContinueWelcome(),
            AnswerTo<QMessageBox>([&](QMessageBox* box) {
                const QString text = box->text();
                if (text.contains(QLatin1String("Simulation Comparison table")))
                    refusals << text;
                if (text.startsWith(QLatin1String("Close existing simulation results")))
                    box->button(QMessageBox::Ok)->click();
                else if (box->button(QMessageBox::No))
                    box->button(QMessageBox::No)->click();
                else if (box->button(QMessageBox::Ok))
                    box->button(QMessageBox::Ok)->click();
            }),
            RunTheTripProposed(),
        });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(offeredIdle, QStringLiteral("5"));
    QCOMPARE(offeredStops, QStringLiteral("2"));
    QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join(QLatin1Char('\n'))));
    QCOMPARE(rowsAfterFirst, 1);
    // The first run's row went with its results; the second run took its place.
    QCOMPARE(rowsAfterSecond, 1);
}

// A new configuration is completed with the seven component dialogs, saved,
// run and its report dialog opened with the keyboard alone: the component
// bar's Alt keys, Enter for each dialog's OK, Ctrl+S, the Simulation menu by
// Alt+S and R, and Ctrl+P once the run is over.
void TestWalkthrough::aConfigurationIsMadeSavedRunAndPrintedByKeyboardAlone()
{
    const fs::path saved = m_Root / "By keyboard.cfg";
    QStringList refused;
    QStringList marks;
    bool keyLost = false;
    bool reportsOpened = false;
    const auto press = [&keyLost](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!Press(key, modifiers))
            keyLost = true;
    };
    // On the main window, a key pressed as the step leaves it.
    const auto key = [press](std::string name, Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return std::move(Main(std::move(name)).Then([press, pressed, modifiers](CMainFrame*) {
            Later([press, pressed, modifiers] { press(pressed, modifiers); });
        }));
    };
    // A person types into a window once it is there and has the keyboard;
    // Enter is its OK.
    const auto enter = [press](auto*) { press(Qt::Key_Return); };
    const auto keyed = [](auto step) { return std::move(step.When([](auto* window) { return HasKeyboard(window); })); };
    const auto component = [&](std::string name, Qt::Key letter) {
        return key(std::move(name), letter, Qt::AltModifier);
    };

    // The component bar's buttons: &Application, E&ngine, &Transmission,
    // &Driveline, Ti&res, A&xles, Access&ories.
    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            key("new", Qt::Key_N, Qt::ControlModifier),
            WithConfiguration("created"),
            component("application", Qt::Key_A),
            keyed(Modal<CApplicDialog>("line haul"))
                .Do([press](CApplicDialog* dialog) {
                    const Ui::ApplicDialog& ui = dialog->Controls();
                    if (!ui.truck->isChecked()) {
                        press(Qt::Key_T, Qt::AltModifier);
                        return false;
                    }
                    if (!ui.applications->hasFocus()) {
                        press(Qt::Key_L, Qt::AltModifier);
                        return false;
                    }
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Line Haul"));
                    return true;
                })
                .Shot("94-keyboard-application")
                .Then(enter),
            component("engine", Qt::Key_N),
            keyed(Modal<CEngineDialog>("engine")).Then(enter),
            component("transmission", Qt::Key_T),
            keyed(Modal<CTransDialog>("transmission")).Shot("95-keyboard-transmission").Then(enter),
            component("driveline", Qt::Key_D),
            keyed(Modal<CDrivelineDlg>("driveline")).Shot("96-keyboard-driveline").Then(enter),
            component("tires", Qt::Key_R),
            keyed(Modal<CTiresDialog>("tires")).Then(enter),
            component("axles", Qt::Key_X),
            keyed(Modal<CAxlesDialog>("axles")).Then(enter),
            component("accessories", Qt::Key_O),
            keyed(Modal<CAccessoriesDialog>("accessories")).Then(enter),
            Main("completed")
                .Do([&](CMainFrame* frame) { marks = ComponentMarks(frame); })
                .Then([press](CMainFrame*) { Later([press] { press(Qt::Key_S, Qt::ControlModifier); }); }),
            keyed(Modal<QFileDialog>("save"))
                .Do([&](QFileDialog* files) { return FileChosen(files, saved); })
                .Then(enter),
            key("saved", Qt::Key_S, Qt::AltModifier).When([&](CMainFrame*) { return fs::exists(saved); }),
            key("simulation menu", Qt::Key_R).When([](CMainFrame*) { return QApplication::activePopupWidget() != nullptr; }),
            keyed(Modal<CRouteSelectDialog>("route")).Then(enter),
            keyed(Modal<CPrepareSim>("trip")).Then(enter),
            keyed(Modal<QMessageBox>("run over"))
                .When([](QMessageBox* box) { return box->text().contains(QLatin1String("completed the route")); })
                .Then(enter),
            // The run's windows have closed: Ctrl+P must reach the main window.
            key("print", Qt::Key_P, Qt::ControlModifier).When([](CMainFrame* frame) {
                return QApplication::activeWindow() == frame;
            }),
            keyed(Modal<CPrintReportsDialog>("print reports"))
                .Do([&](CPrintReportsDialog*) { reportsOpened = true; })
                .Shot("97-keyboard-print-reports")
                .Then([press](CPrintReportsDialog*) { press(Qt::Key_Escape); }),
            Settled("printed")
                .Do([](CMainFrame* frame) { ShotAtScreenSizes(frame, "98-keyboard-done"); })
                .Then(Close),
        },
        {
            ContinueWelcome(),
            AnswerTo<QMessageBox>([&](QMessageBox* box) {
                if (!HasKeyboard(box))
                    return true;
                // A refused OK would leave its dialog open; say which.
                if (!box->button(QMessageBox::No) && !box->text().contains(QLatin1String("completed the route")))
                    refused << box->text();
                // Escape is No where a box asks, Enter its OK where it tells.
                press(box->button(QMessageBox::No) ? Qt::Key_Escape : Qt::Key_Return);
                return true;
            }),
        });

    QCOMPARE(result.exitCode, 0);
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char('\n'))));
    QVERIFY(!keyLost);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(marks, QStringList(CONFIG_COMPONENT_COUNT, QString::fromStdString(ComponentMarkText(STATUS_SET))));
    QVERIFY(fs::exists(saved));
    QVERIFY(reportsOpened);
}

// The tour of the guide and the README, as a new user follows it: the manual
// sample opened, its acceleration and gradeability charts, the shipped
// performance comparison, the Korrin Gap crossing chosen in Select Route,
// the run with the proposed trip, the shipped simulation comparison, and the
// simulation report printed to a PDF file.
void TestWalkthrough::theGuidesTourIsFollowed()
{
    // Copies in a folder of the user's own, as the guide suggests.
    const fs::path samples = m_Root / "samples";
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "samples", samples);
    const fs::path sample = samples / "Manual T10-1650.cfg";
    const fs::path performance = samples / "Three samples.pct";
    const fs::path simulation = samples / "Korrin Gap runs.sct";
    const fs::path pdf = m_Root / "customer report.pdf";
    int perfRows = 0;
    int simRows = 0;
    QString routeName;

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            WithConfiguration("opened", true).Then([](CMainFrame* frame) {
                Later([frame] {
                    frame->Command(ID_PERFORMANCE_GRADEABILITY)->trigger();
                    frame->Command(ID_PERFORMANCE_ACCELERATION)->trigger();
                });
            }),
            Settled("charts")
                .Do([](CMainFrame* frame) { ShotOfMainWindow(frame, "readme-main-window"); })
                .Then(Trigger(ID_PERF_COMP_OPEN)),
            ChooseFile("the performance comparison", performance),
            Main("comparison opened")
                .When([](CMainFrame*) { return GetTorvaneApp()->Finders().FindPerfCompDoc() != nullptr; })
                .Do([&](CMainFrame*) {
                    const auto* comparison =
                        qobject_cast<const CConfigCompDoc*>(GetTorvaneApp()->Finders().FindPerfCompDoc());
                    perfRows = static_cast<int>(comparison->m_ConfigStore->GetCount());
                }),
            Settled("comparison-drawn")
                .Shot("61-tour-performance-comparison")
                .Then(Trigger(ID_SIMULATION_SELECT_ROUTE)),
            Modal<CRouteSelectDialog>("the Korrin Gap crossing")
                .Do([](CRouteSelectDialog* select) {
                    const int category = select->CategoryCombo()->findText(QStringLiteral("Mountain Grades"));
                    if (category < 0)
                        return false;
                    select->CategoryCombo()->setCurrentIndex(category);
                    if (!ChooseRowHolding(select->OriginList(), QStringLiteral("Maelstead")) ||
                        !ChooseRowHolding(select->DestinationList(), QStringLiteral("(Korrin Gap crossing)")))
                        return false;
                    select->resize(640, 540);
                    return true;
                })
                .Shot("60-tour-select-route")
                .Then([](CRouteSelectDialog* select) { select->OkButton()->click(); }),
            Main("chosen")
                .When([](CMainFrame*) { return CurrentRoute() != nullptr; })
                .Do([&](CMainFrame*) {
                    routeName = QString::fromStdString(CurrentRoute()->m_Route.m_RouteName);
                })
                .Then(Trigger(ID_SIMULATION_RUN)),
            Modal<CPrepareSim>("the trip proposed").Then([](CPrepareSim* details) {
                details->OkButton()->click();
            }),
            Modal<QMessageBox>("run over").When(RunEnded).Then(Pick(QMessageBox::Ok)),
            Settled("finished").Shot("62-tour-simulation-summary").Then(Trigger(ID_SIM_COMP_OPEN)),
            ChooseFile("the simulation comparison", simulation),
            Main("simulation comparison opened")
                .When([&](CMainFrame*) {
                    const auto* comparison =
                        qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->Finders().FindSimCompDoc());
                    return comparison && comparison->GetPathName() == simulation.string();
                })
                .Do([&](CMainFrame*) {
                    simRows = static_cast<int>(
                        qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->Finders().FindSimCompDoc())
                            ->m_SimStore->GetCount());
                }),
            Settled("simulation-comparison-drawn")
                .Shot("62b-tour-simulation-comparison")
                .Then(Trigger(ID_FILE_PRINT_REPORTS)),
            Modal<CPrintReportsDialog>("the simulation report")
                .Do([](CPrintReportsDialog* reports) {
                    reports->resize(reports->sizeHint());
                    reports->SimulationButton()->click();
                    reports->SelectAllButton()->click();
                })
                .Shot("63-tour-print-reports")
                .Then([&](CPrintReportsDialog* reports) {
                    // What choosing "Print to File (PDF)" and a name in the print dialog sets.
                    PrintTo(pdf);
                    reports->PrintButton()->click();
                }),
            Modal<QPrintDialog>("print")
                .Do([](QPrintDialog* print) { print->resize(760, 560); })
                .Shot("64-tour-print-dialog")
                .Then([](QPrintDialog* print) { print->accept(); }),
            Main("printed").When([&](CMainFrame*) { return fs::exists(pdf); }).Then(Close),
        },
        {ContinueWelcome(), Decline()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(perfRows, 3);
    QCOMPARE(simRows, 2);
    QVERIFY2(routeName.contains(QStringLiteral("Korrin Gap crossing")), qPrintable(routeName));
    QVERIFY(fs::exists(pdf));
    QVERIFY(ShotsOfPdf(pdf, "65-tour-customer-report", 80));
}

TORVANE_TEST_CLASS(TestWalkthrough)
#include "test_walkthrough.moc"
