// A first start as a new user makes it, on a machine whose access codes are
// set: the splash, the login with a name the program does not know yet, the
// question whether to create the user, the Details, the welcome, the offer of
// the release notes and the about box, then the main window with its first
// configuration. Every window is the program's own, answered the way a person
// would; with TORVANE_SHOTS_DIR set, each is saved there as a picture
// (tools/walkthrough.sh runs this under Xvfb for that).
#include "app/about_dialog.h"
#include "app/custom_file_dialog.h"
#include "people/access_code_setup.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "app/component_dialog_factory.h"
#include "documents/config_doc.h"
#include "people/customers_dialog.h"
#include "people/login_dialog.h"
#include "app/main_frame.h"
#include "app/main_frame_rules.h"
#include "app/print_reports_dialog.h"
#include "people/qt_key_derivation.h"
#include "app/run_torvane.h"
#include "app/title_splash.h"
#include "app/torvane_app.h"
#include "people/user_details_dialog.h"
#include "dialogs/aero_options_dialog.h"
#include "dialogs/axle_editor_dialogs.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/trans_ed_dialog.h"
#include "ui_axles_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "ui_fuel_map_dialog.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/torvane_graph.h"
#include "dialogs/engine_dialog.h"
#include "ui_engine_dialog.h"
#include "dialogs/config_warn_dlg.h"
#include "dialogs/regen_trigger_dialog.h"
#include "dialogs/shift_edit_dlg.h"
#include "model/advisory_notes_window.h"
#include "ui_regen_trigger_dialog.h"
#include "ui_aero_options_dialog.h"
#include "ui_applic_dialog.h"
#include "dialogs/eng_rating_ed_dlg.h"
#include "dialogs/engine_edit_dlg.h"
#include "dialogs/engine_sel_dialog.h"
#include "dataset/data_file_manager.h"
#include "datafiles/engine_data_file.h"
#include "dialogs/accessories_dialog.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/gears_dialog.h"
#include "dialogs/tires_dialog.h"
#include "ui_accessories_dialog.h"
#include "ui_axles_dialog.h"
#include "ui_driveline_dialog.h"
#include "ui_tires_dialog.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_sub_dialogs.h"
#include "ui_aux_trans_dialog.h"
#include "ui_gears_dialog.h"
#include "ui_trans_dialog.h"
#include "app/welcome_dialog.h"
#include "documents/journey_doc.h"
#include "documents/results_doc.h"
#include "reports/views/results_view.h"
#include "documents/sim_comp_doc.h"
#include "documents/config_comp_doc.h"
#include "uikit/doc_template.h"
#include "datafiles/data_file.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "uikit/message_box_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/storage_helper.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"
#include "model/config.h"
#include "reports/views/config_view.h"
#include "simulation/qt/prepare_sim_dialog.h"
#include "simulation/qt/progress_dialog.h"
#include "simulation/qt/route_builder_dialog.h"
#include "simulation/qt/route_select_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <bit>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Saves a picture of the window when the run asks for pictures.
void Shot(QWidget* window, const char* name)
{
    const QByteArray folder = qgetenv("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    fs::create_directories(folder.toStdString());
    window->grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name) + QLatin1String(".png"));
}

// Saves every page of a printed PDF as a picture when the run asks for
// pictures; false when the pages could not be rasterised.
bool ShotsOfPdf(const fs::path& pdf, const char* name, int dpi = 60)
{
    const QByteArray folder = qgetenv("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return true;
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QString::fromStdString(pdf.string()),
                  QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name)});
    return raster.waitForFinished(60000) && raster.exitCode() == 0;
}

void Type(QLineEdit* field, const char* text)
{
    field->clear();
    QTest::keyClicks(field, QString::fromUtf8(text));
}

QAbstractButton* ButtonOf(QMessageBox* box, QMessageBox::StandardButton which)
{
    return box->button(which);
}

// A returning user's greeting: the login answered as the guest when it is
// due, and the welcome continued. True when modal was one of them; loggedIn
// tells which.
bool AnswerGreeting(QWidget* modal, bool loginDue, bool& loggedIn)
{
    loggedIn = false;
    if (auto* login = qobject_cast<CLoginDialog*>(modal); login && loginDue) {
        Type(login->NameEdit(), "guest");
        Type(login->PasswordEdit(), "gearing");
        loggedIn = true;
        login->accept();
        return true;
    }
    if (auto* welcome = qobject_cast<CWelcome*>(modal)) {
        welcome->ContinueButton()->click();
        return true;
    }
    return false;
}

// Puts wanted into the file dialog; true once the dialog holds exactly it,
// when the caller may accept. Qt's dialog fills in its own proposal once it
// has read the folder, which on a busy machine comes after the name typed
// here, and selectFile leaves the name field alone while it has the focus:
// the name is typed into the field, again until a later look still finds it.
bool FileChosen(QFileDialog* files, const fs::path& wanted)
{
    const QStringList chosen = files->selectedFiles();
    if (chosen.size() == 1 && fs::path(chosen.front().toStdString()) == wanted)
        return true;
    const QString path = QString::fromStdString(wanted.string());
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        files->selectFile(path);
    return false;
}

// The main window once it shows; null before.
CMainFrame* VisibleMainFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(widget); frame && frame->isVisible())
            return frame;
    return nullptr;
}

// Picks the rating of that id in the engine dialog as a user does: its
// rating type, year, engine type, then its row.
void ChooseRating(CEngineDialog* dialog, int ratingId)
{
    const ENGINE_RATING_ENTRY* entry = nullptr;
    for (const auto& one : dialog->Select().Entries())
        if (one->ratingId == ratingId)
            entry = one.get();
    if (!entry)
        return;
    const Ui::EngineDialog& ui = dialog->Controls();
    ui.ratingType->setCurrentIndex(ui.ratingType->findData(entry->ratingType));
    ui.year->setCurrentIndex(ui.year->findData(entry->modelYear));
    const QList<QListWidgetItem*> types =
        ui.engineType->findItems(QString::fromStdString(entry->model), Qt::MatchFixedString);
    if (!types.isEmpty())
        ui.engineType->setCurrentItem(types.front());
    for (int row = 0; row < ui.rating->count(); ++row)
        if (ui.rating->item(row)->data(Qt::UserRole).toInt() == ratingId)
            ui.rating->setCurrentRow(row);
}

// The scratch installation's codes, which every run of the program is given.
const CAccessCodeCheck* g_Codes = nullptr;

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

void TestWalkthrough::aNewUserStartsTheProgramForTheFirstTime()
{
    std::set<std::string> seen;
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

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* login = qobject_cast<CLoginDialog*>(modal)) {
            if (seen.insert("login").second) {
                Type(login->NameEdit(), "Dana Whitfield");
                Type(login->PasswordEdit(), "TORQUE");
                Shot(login, "02-login");
                login->accept();
            }
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QString text = box->text();
            if (text.contains(QLatin1String("not been recognized")) && seen.insert("new-user").second) {
                Shot(box, "03-new-user-question");
                ButtonOf(box, QMessageBox::Yes)->click();
            } else if (text.contains(QLatin1String("New Version")) && seen.insert("release-notes").second) {
                Shot(box, "06-release-notes-question");
                ButtonOf(box, QMessageBox::Yes)->click();
            } else if (text.contains(QLatin1String("has advisory notes"))) {
                seen.insert("notes-question");
                ButtonOf(box, QMessageBox::No)->click();
            } else if (text.startsWith(QLatin1String("Save changes")) && seen.insert("save-question").second) {
                ButtonOf(box, QMessageBox::No)->click();
            } else {
                QFAIL(qPrintable(QStringLiteral("unexpected message: ") + text));
            }
            return;
        }
        // The new user adds the first customer from the welcome, as a person
        // does on a first start: Customers, Add Customer..., a name and a
        // company, OK, and the dialog closed with the new customer current.
        if (auto* customers = qobject_cast<CCustomersDialog*>(modal)) {
            if (seen.insert("customers").second) {
                Shot(customers, "05b-customers");
                // Later: the Details dialog runs its own loop, which this look
                // must not be inside of.
                QTimer::singleShot(0, customers->GetAddButton(), &QPushButton::click);
            } else if (seen.count("customer-details") && seen.insert("customer-added").second) {
                customerLine = customers->GetCurrentCustomerEdit()->text();
                customerRows = customers->GetList()->count();
                customerName = GetCurrentCustomer()->m_Name;
                Shot(customers, "05d-customer-added");
                customers->accept();
            }
            return;
        }
        if (auto* details = qobject_cast<CUserDetailsDialog*>(modal); details && seen.count("customers")) {
            if (seen.insert("customer-details").second) {
                Type(details->GetEdit(CUserDetails::Field::Name), "Morgan Ellery");
                Type(details->GetEdit(CUserDetails::Field::Company), "Ellery Bulk Haulage");
                Shot(details, "05c-customer-details");
                QTest::keyClick(details, Qt::Key_Return);
            }
            return;
        }
        if (auto* details = qobject_cast<CUserDetailsDialog*>(modal)) {
            if (seen.insert("details").second) {
                Type(details->GetEdit(CUserDetails::Field::Title), "Application Engineer");
                Type(details->GetEdit(CUserDetails::Field::Company), "Whitfield Transport");
                Type(details->GetEdit(CUserDetails::Field::Address1), "1400 Harbor Way");
                Type(details->GetEdit(CUserDetails::Field::City), "Tacoma");
                Type(details->GetEdit(CUserDetails::Field::State), "WA");
                Type(details->GetEdit(CUserDetails::Field::Zip), "98421");
                Type(details->GetEdit(CUserDetails::Field::Phone), "(253) 555-0148");
                Shot(details, "04-details");
                details->accept();
            }
            return;
        }
        if (auto* welcome = qobject_cast<CWelcome*>(modal)) {
            if (seen.insert("welcome").second) {
                Shot(welcome, "05-welcome");
                QTimer::singleShot(0, welcome->CustomerButton(), &QPushButton::click);
            } else if (seen.count("customer-added") && seen.insert("welcome-continued").second) {
                welcome->ContinueButton()->click();
            }
            return;
        }
        if (auto* about = qobject_cast<CAboutDlg*>(modal)) {
            if (seen.insert("about").second) {
                Shot(about, "07-about");
                about->accept();
            }
            return;
        }
        if (auto* engine = qobject_cast<CEngineDialog*>(modal)) {
            if (seen.insert("engine-dialog").second) {
                Shot(engine, "09-engine-dialog");
                ChooseRating(engine, 1025);
                engine->accept();
            }
            return;
        }
        if (modal)
            return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<CTitle*>(widget); splash && splash->isVisible()) {
                if (seen.insert("splash").second)
                    Shot(splash, "01-splash");
                return;
            }
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* frame = qobject_cast<CMainFrame*>(widget);
            if (frame && frame->isVisible() && seen.insert("main-window").second) {
                openConfigurations = GetTorvaneApp()->GetOpenConfigCount();
                accessLevel = GetCurrentUser()->m_AccessLevel;
                userName = GetCurrentUser()->m_Name;
                frame->Refresh();
                for (int id : {ID_UTILITIES_SELECT_CONFIGURATION, ID_PERFORMANCE_SUMMARY, ID_PERFORMANCE_ACCELERATION,
                               ID_PERFORMANCE_ALL_GRAPHS, ID_EDIT_ENGINE, ID_PERFORMANCE_ADVISORY_NOTES,
                               ID_UTILITIES_REGENERATION_EDITOR, ID_UTILITIES_SHIFT_SCHEDULE})
                    enabled[id] = frame->Command(id)->isEnabled();
                summaryChecked = frame->Command(ID_PERFORMANCE_SUMMARY)->isChecked();
                QTimer::singleShot(300, frame, [frame, &engineMark, &engineId] {
                    Shot(frame, "08-main-window");
                    // Edit > Engine, a rating chosen in its dialog and OK.
                    frame->Command(ID_EDIT_ENGINE)->trigger();
                    engineMark = frame->ComponentMark(1);
                    if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc())
                        engineId = config->GetConfig().GetEngine().GetRatingId();
                    frame->close();
                });
                return;
            }
        }
    });
    look.start(50);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(120000);

    CMessageBoxSink boxes;
    SetMessageSink(&boxes);
    TORVANE_RUN run;
    run.boxes = &boxes;
    run.codes = g_Codes;
    run.splashMilliseconds = 600;
    const int result = RunTorvane(run);
    SetMessageSink(nullptr);

    QCOMPARE(result, 0);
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

namespace {

int CurrentRating()
{
    const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc();
    return config ? config->GetConfig().GetEngine().GetRatingId() : -1;
}

// Runs the program as a user starts it again (the release notes were offered
// at an earlier start), while the test's look answers its windows. A run
// stuck for two minutes ends with 99 and says at which step and window.
int RunReturningUser(const std::function<int()>& step)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&step] {
        QWidget* modal = QApplication::activeModalWidget();
        QString shown = modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none");
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown += QStringLiteral(": ") + box->text();
        if (auto* files = qobject_cast<QFileDialog*>(modal))
            shown += QStringLiteral(": ") + files->selectedFiles().join(QLatin1Char(','));
        if (const QWidget* focus = QApplication::focusWidget())
            shown += QStringLiteral(", focus on ") + QString::fromLatin1(focus->metaObject()->className()) +
                     QLatin1Char(' ') + focus->objectName();
        qWarning("walk-through stopped at step %d, modal window %s", step(), qPrintable(shown));
        QCoreApplication::exit(99);
    });
    watchdog.start(120000);

    {
        CSettingsStore settings;
        CVersion version(settings);
        version.Init();
        version.StoreCurrent();
    }
    CMessageBoxSink boxes;
    SetMessageSink(&boxes);
    TORVANE_RUN run;
    run.boxes = &boxes;
    run.codes = g_Codes;
    run.splashMilliseconds = 0;
    const int result = RunTorvane(run);
    SetMessageSink(nullptr);
    return result;
}

} // namespace

// An engineer opens a shipped sample, tries another engine rating with Apply
// and thinks better of it (Cancel), chooses it after all (OK), saves the
// configuration under a new name and opens that file again: every step through
// the program's own menus and dialogs.
void TestWalkthrough::aSampleIsEditedSavedUnderANewNameAndReopened()
{
    const fs::path sample = m_Root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", sample);
    const fs::path saved = m_Root / "Fleet trial 1160.cfg";

    enum Step { LogIn, Open, ChooseSample, Opened, TryEngine, Tried, ChooseEngine, Chosen, SaveAs, Saved, Reopen,
                Reopened, Done };
    Step step = LogIn;
    int sampleRating = -1;
    int ratingAfterCancel = -1;
    int ratingAfterOk = -1;
    bool modifiedAfterOk = false;
    int reopenedRating = -1;
    std::string reopenedTitle;
    CMainFrame* mainFrame = nullptr;
    int notesShown = 0;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The sample breaks a rule of thumb: the program offers its notes
            // each time the configuration changes; not now, thank you.
            QVERIFY2(box->text().contains(QLatin1String("advisory notes")), qPrintable(box->text()));
            if (!notesShown++)
                Shot(box, "10-advisory-notes");
            QVERIFY(box->button(QMessageBox::No));
            box->button(QMessageBox::No)->click();
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample && step != Reopen && step != SaveAs)
                return;
            if (!FileChosen(files, step == ChooseSample ? sample : saved))
                return;
            Shot(files, step == ChooseSample ? "10-open-configuration"
                        : step == Reopen     ? "15-open-again"
                                             : "13-save-as");
            step = step == ChooseSample ? Opened : step == Reopen ? Reopened : Saved;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* engine = qobject_cast<CEngineDialog*>(modal)) {
            if (step == TryEngine) {
                ChooseRating(engine, 1160);
                engine->Controls().buttons->button(QDialogButtonBox::Apply)->click();
                Shot(engine, "11-engine-applied");
                step = Tried;
                engine->reject();
            } else if (step == ChooseEngine) {
                ChooseRating(engine, 1160);
                step = Chosen;
                engine->accept();
            }
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            sampleRating = CurrentRating();
            Shot(frame, "10-sample-opened");
            step = TryEngine;
            later([frame] { frame->Command(ID_EDIT_ENGINE)->trigger(); });
            break;
        case Tried:
            ratingAfterCancel = CurrentRating();
            step = ChooseEngine;
            later([frame] { frame->Command(ID_EDIT_ENGINE)->trigger(); });
            break;
        case Chosen:
            ratingAfterOk = CurrentRating();
            modifiedAfterOk = GetTorvaneApp()->GetCurrentConfigDoc()->IsModified();
            Shot(frame, "12-engine-chosen");
            step = SaveAs;
            later([frame] { frame->Command(ID_FILE_SAVE_CONFIGURATION_AS)->trigger(); });
            break;
        case Saved:
            if (!fs::exists(saved))
                return;
            Shot(frame, "14-saved");
            frame->MdiArea()->closeAllSubWindows();
            step = Reopen;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Reopened:
            reopenedRating = CurrentRating();
            if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc())
                reopenedTitle = config->GetTitle();
            step = Done;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "16-reopened");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });

    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
    QVERIFY(sampleRating > 0);
    QVERIFY(sampleRating != 1160);
    QCOMPARE(ratingAfterCancel, sampleRating);
    QCOMPARE(ratingAfterOk, 1160);
    QVERIFY(modifiedAfterOk);
    QVERIFY(fs::exists(sample));
    QCOMPARE(reopenedRating, 1160);
    QCOMPARE(reopenedTitle, std::string("Fleet trial 1160.cfg"));
}

namespace {

const CLoadedRoute* CurrentRoute()
{
    const auto* route = qobject_cast<const CJourneyDoc*>(GetTorvaneApp()->FindRouteDoc());
    return route && route->HasRoute() ? &route->GetLoadedRoute() : nullptr;
}

} // namespace

// A planner chooses a shipped route in the Select Route window and looks at
// its profile, then builds a route of three legs with New Route, saves it
// and chooses it: through the menu and the program's own windows.
void TestWalkthrough::aRouteIsChosenThenOneIsBuiltAndChosen()
{
    enum Step { LogIn, Choose, ChooseAsked, Chosen, Build, BuildAsked, Building, Built, Selected, Done };
    Step step = LogIn;
    int firstRoute = -1;
    int builtRoute = -1;
    int legs = 0;
    QString builtShown;
    CMainFrame* mainFrame = nullptr;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Choose;
            return;
        }
        if (auto* builder = qobject_cast<CRouteBuilderDialog*>(modal); builder && step == Building) {
            builder->resize(760, 420);
            Type(builder->DescriptionEdit(), "Walk-through loop");
            // Three legs, each from where the last one ended.
            while (builder->PathList()->count() < 3 && builder->EndList()->count() > 0) {
                builder->EndList()->setCurrentRow(0);
                builder->AddButton()->click();
            }
            legs = builder->PathList()->count();
            Shot(builder, "23-build-route");
            step = Built;
            builder->SaveButton()->click();
            return;
        }
        if (auto* select = qobject_cast<CRouteSelectDialog*>(modal)) {
            select->resize(600, 540);
            if (step == ChooseAsked) {
                Shot(select, "20-select-route");
                step = Chosen;
                select->OkButton()->click();
            } else if (step == BuildAsked) {
                // Routes are built in a category of highways, not of streets.
                for (int i = 0; i < select->CategoryCombo()->count() && !select->NewRouteButton()->isEnabled(); ++i)
                    select->CategoryCombo()->setCurrentIndex(i);
                Shot(select, "22-select-route-again");
                step = Building;
                // The builder runs modally from the button: not inside this look.
                later([select] { select->NewRouteButton()->click(); });
            } else if (step == Built) {
                if (QListWidgetItem* chosen = select->DestinationList()->currentItem())
                    builtShown = chosen->text();
                Shot(select, "24-built-route-selected");
                step = Selected;
                select->OkButton()->click();
            }
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Choose:
        case Build:
            // Asked once; the window that comes answers the rest.
            step = step == Choose ? ChooseAsked : BuildAsked;
            later([frame] { frame->Command(ID_SIMULATION_SELECT_ROUTE)->trigger(); });
            break;
        case Chosen:
            if (!CurrentRoute())
                return;
            firstRoute = CurrentRoute()->m_RouteId;
            Shot(frame, "21-route-profile");
            step = Build;
            break;
        case Selected:
            if (!CurrentRoute() || CurrentRoute()->m_RouteId == firstRoute)
                return;
            builtRoute = CurrentRoute()->m_RouteId;
            step = Done;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "25-built-route-profile");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });

    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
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

} // namespace

// A sales engineer opens two shipped samples (a manual and an automated box,
// which may be compared), chooses a route, runs the simulation with the trip
// the program proposes, watches the first run, and reads the summary of the
// runs and the automatic comparison they fill.
void TestWalkthrough::aSampleIsRunOverAShippedRoute()
{
    const fs::path samples[] = {m_Root / "Manual T10-1650.cfg", m_Root / "Automated VX9-OA-1450.cfg"};
    for (const fs::path& sample : samples)
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample.filename(), sample);

    enum Step { LogIn, Open, ChooseSample, Opened, ChooseAsked, Chosen, RunAsked, Running, Finished, Done };
    Step step = LogIn;
    int opened = 0;
    QString detailsCaption;
    QStringList endMessages;
    int runs = 0;
    int comparisonRows = -1;
    CMainFrame* mainFrame = nullptr;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    CProgressWatch watch;
    qApp->installEventFilter(&watch);

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->text().contains(QLatin1String("advisory notes")) && box->button(QMessageBox::No)) {
                box->button(QMessageBox::No)->click();
                return;
            }
            // The end of the run, over the progress window.
            if (step == Running && box->button(QMessageBox::Ok)) {
                endMessages << box->text();
                if (endMessages.size() == 1)
                    Shot(box, "33-run-ended");
                else
                    step = Finished;
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample || !FileChosen(files, samples[opened]))
                return;
            ++opened;
            step = Opened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* select = qobject_cast<CRouteSelectDialog*>(modal); select && step == ChooseAsked) {
            select->resize(600, 540);
            step = Chosen;
            select->OkButton()->click();
            return;
        }
        if (auto* details = qobject_cast<CPrepareSim*>(modal); details && (step == RunAsked || step == Running)) {
            if (step == RunAsked) {
                detailsCaption = details->windowTitle();
                Shot(details, "31-simulation-details");
            }
            step = Running;
            details->OkButton()->click();
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            if (!GetTorvaneApp()->GetCurrentConfigDoc() || !GetTorvaneApp()->IsCurrentConfigComplete())
                return;
            if (opened < 2) {
                step = ChooseSample;
                later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
                break;
            }
            step = ChooseAsked;
            later([frame] { frame->Command(ID_SIMULATION_SELECT_ROUTE)->trigger(); });
            break;
        case Chosen:
            if (!CurrentRoute())
                return;
            step = RunAsked;
            later([frame] { frame->Command(ID_SIMULATION_RUN)->trigger(); });
            break;
        case Finished: {
            const CDocTemplate& resultsTemplate = GetTorvaneApp()->GetTemplate(DocTemplateId::Results);
            for (CTorvaneDoc* document : resultsTemplate.GetDocuments())
                if (const auto* results = qobject_cast<const CResultsDoc*>(document); results && results->HasResults())
                    ++runs;
            const auto* comparison = qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->FindSimCompDoc());
            if (comparison)
                comparisonRows = static_cast<int>(comparison->m_SimStore->m_Rows.size());
            step = Done;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "34-simulation-summary");
                if (auto* comparison = GetTorvaneApp()->FindSimCompDoc())
                    if (!comparison->GetViews().empty())
                        if (QMdiSubWindow* window = comparison->GetViews().front()->GetParentFrame()) {
                            frame->MdiArea()->setActiveSubWindow(window);
                            window->showMaximized();
                        }
                QTimer::singleShot(300, frame, [frame] {
                    Shot(frame, "35-automatic-simulation-comparison");
                    frame->close();
                });
            });
            break;
        }
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    qApp->removeEventFilter(&watch);

    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
    QCOMPARE(detailsCaption, QStringLiteral("Manual T10-1650.cfg: Simulation Details"));
    QCOMPARE(runs, 2);
    QCOMPARE(comparisonRows, 2);
    QCOMPARE(watch.m_Caption, QStringLiteral("Manual T10-1650.cfg: Simulation Progress"));
    QVERIFY2(watch.m_Percent.startsWith(QLatin1String("Route Simulation (")), qPrintable(watch.m_Percent));
    QCOMPARE(endMessages, QStringList(2, QStringLiteral("The vehicle has completed the route successfully")));
}

namespace {

// The main window's popup of that title, opened and pictured, then closed.
QStringList ShowPopup(CMainFrame* frame, const QString& title, const char* shot)
{
    QStringList items;
    for (QAction* action : frame->menuBar()->actions()) {
        if (action->text() != title || !action->menu())
            continue;
        QMenu* menu = action->menu();
        menu->popup(frame->mapToGlobal(frame->menuBar()->actionGeometry(action).bottomLeft()));
        QCoreApplication::processEvents();
        Shot(menu, shot);
        for (QAction* item : menu->actions())
            if (item->isVisible() && !item->isSeparator())
                items << item->text();
        menu->hide();
    }
    return items;
}

} // namespace

// A user logs in as sales, then as engineering and as administrator, and
// looks at the Utilities menu each time; then opens the open dialog on a
// sample and reads its File Details before cancelling.
void TestWalkthrough::theMenusFollowTheAccessLevel()
{
    const fs::path sample = m_Root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", sample);

    enum Step { Sales, SalesMenu, Engineering, EngineeringMenu, Administrator, AdministratorMenu, Open, Chosen, Done };
    Step step = Sales;
    const char* const codes[] = {"haul", "gearing", "torque"};
    int logins = 0;
    QList<int> utilityCounts;
    QString details;
    CMainFrame* mainFrame = nullptr;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* login = qobject_cast<CLoginDialog*>(modal); login && logins < 3 &&
                                                             (step == Sales || step == Engineering ||
                                                              step == Administrator)) {
            Type(login->NameEdit(), "guest");
            Type(login->PasswordEdit(), codes[logins++]);
            step = static_cast<Step>(step + 1);
            login->accept();
            return;
        }
        if (auto* welcome = qobject_cast<CWelcome*>(modal)) {
            welcome->ContinueButton()->click();
            return;
        }
        if (auto* files = qobject_cast<CCustomFileDialog*>(modal); files && step == Open) {
            if (!FileChosen(files, sample))
                return;
            files->resize(900, 560);
            files->ShowFileSummary(QString::fromStdString(sample.string()));
            details = files->SummaryEdit()->toPlainText();
            Shot(files, "41-open-dialog-file-details");
            step = Chosen;
            files->reject();
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case SalesMenu:
        case EngineeringMenu:
        case AdministratorMenu: {
            const char* shots[] = {"38-utilities-sales", "39-utilities-engineering", "40-utilities-administrator"};
            const int level = step == SalesMenu ? 0 : step == EngineeringMenu ? 1 : 2;
            utilityCounts << static_cast<int>(ShowPopup(frame, QStringLiteral("&Utilities"), shots[level]).size());
            step = step == AdministratorMenu ? Open : static_cast<Step>(step + 1);
            later([frame, step] {
                frame->Command(step == Open ? ID_FILE_OPEN_CONFIGURATION : ID_FILE_LOGIN)->trigger();
            });
            break;
        }
        case Chosen:
            step = Done;
            frame->close();
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });

    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
    // Six items for sales, the data editors' group for engineering, all of
    // them for the administrator.
    QCOMPARE(utilityCounts.size(), 3);
    QVERIFY2(utilityCounts[0] < utilityCounts[1] && utilityCounts[1] < utilityCounts[2],
             qPrintable(QString::number(utilityCounts[0]) + QLatin1Char(' ') + QString::number(utilityCounts[1]) +
                        QLatin1Char(' ') + QString::number(utilityCounts[2])));
    QVERIFY2(!details.isEmpty(), "the File Details panel stayed empty");
}

namespace {

// Selects the lines of the Print Reports list whose names are given.
void SelectReports(CPrintReportsDialog* dialog, const QStringList& names)
{
    for (int row = 0; row < dialog->ReportList()->count(); ++row) {
        QListWidgetItem* item = dialog->ReportList()->item(row);
        if (names.contains(item->text()))
            item->setSelected(true);
    }
}

} // namespace

// A salesman opens a sample, gives it another engine, runs it over a shipped
// route, looks at the performance report in the preview and prints the
// simulation report to a PDF file through the print dialog.
void TestWalkthrough::aReportIsPreviewedAndPrintedToPdf()
{
    const fs::path sample = m_Root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample.filename(), sample);
    const fs::path pdf = m_Root / "simulation report.pdf";

    enum Step {
        LogIn, Open, ChooseSample, Opened, ChooseEngine, EngineChosen, ChooseAsked, Chosen, RunAsked, Running,
        Finished, PreviewAsked, Previewing, Previewed, PrintAsked, Printing, Done
    };
    Step step = LogIn;
    int previewPages = 0;
    bool closing = false;
    CMainFrame* mainFrame = nullptr;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // After the run the changed configuration may be saved; not now.
            if (box->text().startsWith(QLatin1String("Save changes")) && box->button(QMessageBox::No)) {
                Shot(box, "39-save-after-run");
                box->button(QMessageBox::No)->click();
                return;
            }
            if (box->text().contains(QLatin1String("advisory notes")) && box->button(QMessageBox::No)) {
                box->button(QMessageBox::No)->click();
                return;
            }
            if (step == Running && box->button(QMessageBox::Ok)) {
                step = Finished;
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample || !FileChosen(files, sample))
                return;
            step = Opened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* engine = qobject_cast<CEngineDialog*>(modal); engine && step == ChooseEngine) {
            ChooseRating(engine, 1160);
            step = EngineChosen;
            engine->accept();
            return;
        }
        if (auto* select = qobject_cast<CRouteSelectDialog*>(modal); select && step == ChooseAsked) {
            step = Chosen;
            select->OkButton()->click();
            return;
        }
        if (auto* details = qobject_cast<CPrepareSim*>(modal); details && (step == RunAsked || step == Running)) {
            step = Running;
            details->OkButton()->click();
            return;
        }
        if (auto* reports = qobject_cast<CPrintReportsDialog*>(modal)) {
            reports->resize(reports->sizeHint());
            if (step == PreviewAsked) {
                reports->PerformanceButton()->click();
                SelectReports(reports, {QStringLiteral("Front Cover"), QStringLiteral("Acceleration")});
                Shot(reports, "40-print-reports-performance");
                step = Previewing;
                reports->PreviewButton()->click();
            } else if (step == PrintAsked) {
                reports->SimulationButton()->click();
                reports->SelectAllButton()->click();
                Shot(reports, "42-print-reports-simulation");
                // Where the print dialog's "print to file" is to write.
                QPrinter& printer = GetTorvaneApp()->Printer();
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(QString::fromStdString(pdf.string()));
                step = Printing;
                reports->PrintButton()->click();
            }
            return;
        }
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal); preview && step == Previewing) {
            preview->resize(900, 760);
            QTimer::singleShot(500, preview, [&, preview] {
                if (auto* pages = preview->findChild<QPrintPreviewWidget*>())
                    previewPages = pages->pageCount();
                Shot(preview, "41-print-preview");
                step = Previewed;
                preview->reject();
            });
            step = Previewed;
            return;
        }
        if (auto* print = qobject_cast<QPrintDialog*>(modal); print && step == Printing) {
            Shot(print, "43-print-dialog");
            step = Done;
            print->accept();
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            if (!GetTorvaneApp()->IsCurrentConfigComplete())
                return;
            step = ChooseEngine;
            later([frame] { frame->Command(ID_EDIT_ENGINE)->trigger(); });
            break;
        case EngineChosen:
            step = ChooseAsked;
            later([frame] { frame->Command(ID_SIMULATION_SELECT_ROUTE)->trigger(); });
            break;
        case Chosen:
            if (!CurrentRoute())
                return;
            step = RunAsked;
            later([frame] { frame->Command(ID_SIMULATION_RUN)->trigger(); });
            break;
        case Finished:
            step = PreviewAsked;
            later([frame] { frame->Command(ID_FILE_PRINT_REPORTS)->trigger(); });
            break;
        case Previewed:
            if (previewPages == 0)
                return;
            Shot(frame, "41b-after-preview");
            step = PrintAsked;
            later([frame] { frame->Command(ID_FILE_PRINT_REPORTS)->trigger(); });
            break;
        case Done:
            if (!fs::exists(pdf) || closing)
                return;
            closing = true;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "45-after-printing");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });

    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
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

// A new configuration's application chosen as a new user would: Bus and
// "Motor Coach" first, then Truck and "Line Haul Tractor", its options with
// a full roof fairing only and two trailers, Apply, OK; the configuration's
// window then shows the new application.
void TestWalkthrough::theApplicationIsChosenWithItsAerodynamics()
{
    enum Step { LogIn, New, Created, Asked, Bus, Truck, Options, Applied, Closed, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    QString shownOnApply;
    QStringList chosen;
    bool applicationSet = false;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    const auto choose = [](QListWidget* list, const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        if (found.size() == 1) {
            list->scrollToItem(found.front());
            list->setCurrentItem(found.front());
        }
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = New;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* options = qobject_cast<CAeroOptionsDlg*>(modal); options && step == Options) {
            const Ui::AeroOptionsDialog& ui = options->Controls();
            QTest::mouseClick(ui.clearAll, Qt::LeftButton);
            QTest::mouseClick(ui.fairing, Qt::LeftButton);
            ui.trailerCount->setCurrentIndex(ui.trailerCount->findText(QStringLiteral("2")));
            Shot(options, "40-aerodynamics-options");
            step = Applied;
            QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (auto* dialog = qobject_cast<CApplicDialog*>(modal)) {
            const Ui::ApplicDialog& ui = dialog->Controls();
            switch (step) {
            case Asked:
                Shot(dialog, "36-application-dialog");
                QTest::mouseClick(ui.bus, Qt::LeftButton);
                choose(ui.applications, QStringLiteral("Motor Coach"));
                step = Bus;
                break;
            case Bus:
                Shot(dialog, "37-application-motor-coach");
                QTest::mouseClick(ui.truck, Qt::LeftButton);
                choose(ui.applications, QStringLiteral("Line Haul Tractor"));
                step = Truck;
                break;
            case Truck:
                Shot(dialog, "38-application-line-haul");
                step = Options;
                later([button = ui.options] { QTest::mouseClick(button, Qt::LeftButton); });
                break;
            case Applied:
                QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Apply), Qt::LeftButton);
                shownOnApply = QString::fromStdString(GetTorvaneApp()->GetCurrentConfigDoc()->GetApplication().GetApplicationName());
                Shot(dialog, "41-application-applied");
                step = Closed;
                QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                break;
            default:
                break;
            }
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case New:
            step = Created;
            later([frame] { frame->Command(ID_FILE_NEW_CONFIGURATION)->trigger(); });
            break;
        case Created:
            if (!GetTorvaneApp()->GetCurrentConfigDoc())
                return;
            step = Asked;
            later([frame] { frame->Command(ID_EDIT_APPLICATION)->trigger(); });
            break;
        case Closed:
            if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc()) {
                const CApplication& application = config->GetConfig().GetApplication();
                chosen = QStringList{QString::fromStdString(application.GetApplicationName()),
                                     QString::fromStdString(application.GetAeroPackageName()),
                                     QString::number(application.m_TrailerCount)};
                applicationSet = config->GetComponentStatus(COMPONENT_APPLICATION) == STATUS_SET;
            }
            step = Done;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "42-application-in-the-summary");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
    QCOMPARE(shownOnApply, QStringLiteral("Line Haul Tractor"));
    QCOMPARE(chosen, QStringList({"Line Haul Tractor", "Roof Fairing", "2"}));
    QVERIFY(applicationSet);
}

void TestWalkthrough::aTransmissionGetsAnAuxiliaryBoxAndTwoGearsRemoved()
{
    enum Step { LogIn, New, Created, Application, ApplicationSet, Transmission, Ratios, RatiosSet, Removing,
                Reapplied, Checking, Closing, Closed, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    QStringList removedRows;
    QStringList removedAgain;
    RemovedGearMask mask{};
    int auxRatios = 0;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    const auto choose = [](QListWidget* list, const QString& start) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == start || list->item(row)->text().startsWith(start + QLatin1Char('\t'))) {
                list->scrollToItem(list->item(row));
                list->setCurrentRow(row);
                return;
            }
    };
    const auto removedIn = [](const QListWidget* list) {
        QStringList removed;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == 1)
                removed << list->item(row)->text();
        return removed;
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = New;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* dialog = qobject_cast<CApplicDialog*>(modal); dialog && step == Application) {
            const Ui::ApplicDialog& ui = dialog->Controls();
            choose(ui.applications, QStringLiteral("Flatbed"));
            step = ApplicationSet;
            QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (auto* ratios = qobject_cast<CAuxTransDialog*>(modal); ratios && step == Ratios) {
            const Ui::AuxTransDialog& ui = ratios->Controls();
            QTest::mouseClick(ui.two, Qt::LeftButton);
            Type(ui.ratio1, "1.0");
            Type(ui.ratio2, "0.78");
            Shot(ratios, "43-auxiliary-ratios");
            step = RatiosSet;
            QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (auto* gears = qobject_cast<CGearsDialog*>(modal)) {
            const Ui::GearsDialog& ui = gears->Controls();
            if (step == Removing) {
                for (const int row : {0, 19}) {
                    ui.gears->setCurrentRow(row);
                    QTest::mouseClick(ui.removeGear, Qt::LeftButton);
                }
                removedRows = removedIn(ui.gears);
                Shot(gears, "45-gears-removed");
                step = Reapplied;
            } else if (step == Checking) {
                removedAgain = removedIn(ui.gears);
                Shot(gears, "46-gears-still-removed");
                step = Closing;
            }
            QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (auto* dialog = qobject_cast<CTransDialog*>(modal)) {
            const Ui::TransDialog& ui = dialog->Controls();
            switch (step) {
            case Transmission:
                choose(ui.makers, QStringLiteral("Torbek"));
                choose(ui.gearCounts, QStringLiteral("10"));
                choose(ui.models, QStringLiteral(" T10-1650"));
                QTest::mouseClick(ui.auxiliary, Qt::LeftButton);
                Shot(dialog, "43-transmission-dialog");
                step = Ratios;
                later([button = ui.auxRatios] { QTest::mouseClick(button, Qt::LeftButton); });
                break;
            case RatiosSet:
                step = Removing;
                later([button = ui.buttons->button(QDialogButtonBox::Apply)] {
                    QTest::mouseClick(button, Qt::LeftButton);
                });
                break;
            case Reapplied:
                step = Checking;
                later([button = ui.buttons->button(QDialogButtonBox::Apply)] {
                    QTest::mouseClick(button, Qt::LeftButton);
                });
                break;
            case Closing:
                step = Closed;
                QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                break;
            default:
                break;
            }
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case New:
            step = Created;
            later([frame] { frame->Command(ID_FILE_NEW_CONFIGURATION)->trigger(); });
            break;
        case Created:
            if (!GetTorvaneApp()->GetCurrentConfigDoc())
                return;
            step = Application;
            later([frame] { frame->Command(ID_EDIT_APPLICATION)->trigger(); });
            break;
        case ApplicationSet:
            step = Transmission;
            later([frame] { frame->Command(ID_EDIT_TRANSMISSION)->trigger(); });
            break;
        case Closed:
            if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc()) {
                mask = config->GetConfig().GetTransmission().m_RemovedGears;
                auxRatios = config->GetConfig().GetTransmission().m_NAuxRatios;
            }
            step = Done;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "47-transmission-in-the-summary");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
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
    enum Step { LogIn, New, Created, Asked, Chosen, Cancelled, AskedAgain, ChosenAgain, Closed, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    int ratingAtStart = -1;
    int applied = -1;
    int afterCancel = -1;
    int afterOk = -1;
    int ratingType = -1;
    QString markAfterCancel;
    QString markAfterOk;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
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
    const auto currentRating = [] {
        const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc();
        return config ? int(config->GetConfig().GetEngine().GetRatingId()) : -1;
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = New;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* dialog = qobject_cast<CEngineDialog*>(modal)) {
            const Ui::EngineDialog& ui = dialog->Controls();
            switch (step) {
            case Asked:
                ratingAtStart = currentRating();
                Shot(dialog, "48-engine-dialog");
                applied = choose(dialog);
                QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Apply), Qt::LeftButton);
                Shot(dialog, "49-engine-applied");
                step = Chosen;
                QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                break;
            case AskedAgain:
                choose(dialog);
                Shot(dialog, "51-engine-chosen-again");
                step = ChosenAgain;
                QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                break;
            default:
                break;
            }
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case New:
            step = Created;
            later([frame] { frame->Command(ID_FILE_NEW_CONFIGURATION)->trigger(); });
            break;
        case Created:
            if (!GetTorvaneApp()->GetCurrentConfigDoc())
                return;
            step = Asked;
            later([frame] { frame->Command(ID_EDIT_ENGINE)->trigger(); });
            break;
        case Chosen:
            afterCancel = currentRating();
            markAfterCancel = frame->ComponentMark(1);
            step = Cancelled;
            QTimer::singleShot(300, frame, [frame] { Shot(frame, "50-engine-cancelled"); });
            break;
        case Cancelled:
            step = AskedAgain;
            later([frame] { frame->Command(ID_EDIT_ENGINE)->trigger(); });
            break;
        case ChosenAgain:
            afterOk = currentRating();
            markAfterOk = frame->ComponentMark(1);
            if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc())
                ratingType = config->GetConfig().GetEngine().m_Rated.RatingType;
            step = Done;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "52-engine-in-the-summary");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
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
    const fs::path sample = m_Root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample.filename(), sample);

    enum Step { LogIn, Open, ChooseSample, Opened, Notes, Hint, Closed, Regen, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    QString hintCaption;
    int rowsShown = 0;
    bool notesClosed = false;
    QString copiedBack;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    const auto notesWindow = []() -> CConfigWarnWindow* {
        auto* made = static_cast<CConfigWarnDlg*>(GetConfigWarnDlg());
        return made ? made->Window() : nullptr;
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->text().contains(QLatin1String("advisory notes")) && box->button(QMessageBox::Yes)) {
                step = Notes;
                box->button(QMessageBox::Yes)->click();
            } else if (step == Hint && box->button(QMessageBox::Ok)) {
                hintCaption = box->windowTitle();
                Shot(box, "51-advisory-note-hint");
                step = Closed;
                box->button(QMessageBox::Ok)->click();
            } else if (box->button(QMessageBox::Ok)) {
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample || !FileChosen(files, sample))
                return;
            step = Opened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* regen = qobject_cast<CRegenTriggerDialog*>(modal); regen && step == Regen) {
            for (const REGEN_FIELD& field : RegenFields())
                if (std::string_view(field.current) == "highwayMinutes")
                    Type(regen->CurrentField(field), "12");
            Shot(regen, "52-regeneration-typed");
            QTest::mouseClick(regen->Controls().copyHighway, Qt::LeftButton);
            Shot(regen, "53-regeneration-defaults-copied");
            for (const REGEN_FIELD& field : RegenFields())
                if (std::string_view(field.current) == "highwayMinutes")
                    copiedBack = regen->CurrentField(field)->text() == regen->DefaultField(field)->text()
                                     ? regen->CurrentField(field)->text()
                                     : QString();
            step = Done;
            QTest::mouseClick(regen->Controls().buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Notes: {
            CConfigWarnWindow* window = notesWindow();
            if (!window || !window->isVisible())
                return;
            window->resize(640, 320);
            QApplication::processEvents();
            Shot(window, "49-advisory-notes-wide");
            window->resize(340, 320);
            QApplication::processEvents();
            Shot(window, "50-advisory-notes-narrow");
            rowsShown = window->List()->count();
            step = Hint;
            later([window] {
                window->activateWindow();
                window->List()->setFocus();
                QTest::keyClick(window->List(), Qt::Key_Return);
            });
            break;
        }
        case Closed:
            if (CConfigWarnWindow* window = notesWindow()) {
                QTest::keyClick(window->List(), Qt::Key_Escape);
                notesClosed = !IsConfigWarnDlgOpen();
            }
            step = Regen;
            later([frame] {
                QAction* command = frame->Command(ID_UTILITIES_REGENERATION_EDITOR);
                if (command->isEnabled())
                    command->trigger();
                else if (CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc())
                    config->OnRegenerationEditor();
            });
            break;
        case Done:
            look.stop();
            QTimer::singleShot(300, frame, [frame] { frame->close(); });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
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
    const fs::path sample = m_Root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample.filename(), sample);

    enum Step { LogIn, Open, ChooseSample, Opened, Asked, Plotted, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    int accessLevel = -1;
    bool commandEnabled = false;
    QString chosenLine;
    QString caption;
    short points = 0;
    std::string leftTitle;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* login = qobject_cast<CLoginDialog*>(modal); login && step == LogIn) {
            Type(login->NameEdit(), "guest");
            Type(login->PasswordEdit(), "torque");
            step = Open;
            login->accept();
            return;
        }
        if (auto* welcome = qobject_cast<CWelcome*>(modal)) {
            welcome->ContinueButton()->click();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample || !FileChosen(files, sample))
                return;
            step = Opened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* dialog = qobject_cast<CFuelMapDialog*>(modal); dialog && step == Asked) {
            const Ui::FuelMapDialog& ui = dialog->Controls();
            ui.yAxis->setCurrentIndex(ui.yAxis->findText(QStringLiteral("Fuel (L/hr)")));
            ui.rpm->setCurrentIndex(std::min(5, ui.rpm->count() - 1));
            chosenLine = ui.rpm->currentText();
            Shot(dialog, "54-fuel-map-dialog");
            step = Plotted;
            QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            if (!GetTorvaneApp()->GetCurrentConfigDoc())
                return;
            accessLevel = GetCurrentUser()->m_AccessLevel;
            frame->Refresh();
            commandEnabled = frame->Command(ID_UTILITIES_FUEL_MAP_PLOT)->isEnabled();
            step = Asked;
            later([frame] { frame->Command(ID_UTILITIES_FUEL_MAP_PLOT)->trigger(); });
            break;
        case Plotted: {
            CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc();
            CFuelMap* view = config ? config->FindView<CFuelMap>() : nullptr;
            if (!view || view->IsRefreshPending())
                return;
            if (QWidget* window = view->window(); window && window != frame)
                caption = window->windowTitle();
            if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) {
                caption = sub->windowTitle();
                sub->resize(820, 460);
            }
            points = view->GetGraph()->NumPoints;
            leftTitle = view->GetGraph()->LeftTitle;
            step = Done;
            QTimer::singleShot(300, frame, [frame, view] {
                Shot(view, "55-fuel-map-window");
                Shot(frame, "56-fuel-map-in-the-frame");
                frame->close();
            });
            break;
        }
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
    QCOMPARE(accessLevel, 3);
    QVERIFY(commandEnabled);
    QVERIFY(!chosenLine.isEmpty());
    QVERIFY2(caption.contains(QStringLiteral("Fuel Map")), qPrintable(caption));
    QVERIFY(points > 1);
    QCOMPARE(leftTitle, std::string("Fuel (L/hr)"));
}


// An engineer adds a 13-speed manual transmission from the transmission
// dialog's Add and fits it, adds an axle ratio with the axle data editor and
// fits it in the axles dialog, then deletes that ratio again.
void TestWalkthrough::aTransmissionAndAnAxleRatioAreAddedUsedAndTheRatioDeleted()
{
    enum Step {
        LogIn,
        New,
        Created,
        Transmission,
        Adding,
        Added,
        TransmissionSet,
        AxleBrowser,
        AxleAdding,
        AxleAdded,
        AxleClosed,
        Axles,
        AxlesSet,
        Deleting,
        Deleted,
        Done
    };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    QString maker;
    std::string fittedModel;
    int fittedGears = 0;
    std::string fittedAxleMaker;
    double fittedRatio = 0.0;
    bool ratioGone = false;
    bool closing = false;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    const auto choose = [](QListWidget* list, const QString& start) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == start ||
                list->item(row)->text().startsWith(start + QLatin1Char('\t'))) {
                list->scrollToItem(list->item(row));
                list->setCurrentRow(row);
                return;
            }
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = New;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Shot(box, step == Deleting ? "52-delete-axle-question" : "52-message");
            if (step == Deleting && box->button(QMessageBox::Yes)) {
                step = Deleted;
                box->button(QMessageBox::Yes)->click();
            } else if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* editor = qobject_cast<CTransEdDialog*>(modal); editor && step == Adding) {
            // A count is taken as its field is left: typed only once the
            // editor has the keyboard.
            if (QApplication::activeWindow() != editor) {
                editor->activateWindow();
                return;
            }
            maker = editor->Manufacturer()->currentText();
            Type(editor->Model(), "WALK-13");
            Type(editor->Torque(), "1850");
            editor->ForwardCount()->setFocus();
            Type(editor->ForwardCount(), "13");
            QTest::keyClick(editor->ForwardCount(), Qt::Key_Tab);
            if (!editor->Forward(12)->isEnabled())
                return;
            const char* const ratios[] = {"12.8", "10.7", "8.9", "7.4", "6.2", "5.1", "4.3",
                                          "3.5",  "2.9",  "2.4", "1.9", "1.4", "1"};
            for (int i = 0; i < 13; ++i)
                Type(editor->Forward(i), ratios[i]);
            Type(editor->Reverse(0), "13.1");
            Type(editor->Reverse(1), "11.2");
            Shot(editor, "48-transmission-editor-add");
            step = Added;
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
            return;
        }
        if (auto* dialog = qobject_cast<CTransDialog*>(modal)) {
            const Ui::TransDialog& ui = dialog->Controls();
            if (step == Transmission) {
                step = Adding;
                later([button = ui.add] { QTest::mouseClick(button, Qt::LeftButton); });
            } else if (step == Added) {
                choose(ui.makers, maker);
                choose(ui.gearCounts, QStringLiteral("13"));
                choose(ui.models, QStringLiteral(" WALK-13"));
                Shot(dialog, "49-transmission-added");
                step = TransmissionSet;
                QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            }
            return;
        }
        if (auto* editor = qobject_cast<CAxleEdDialog*>(modal); editor && step == AxleAdding) {
            if (QApplication::activeWindow() != editor) {
                editor->activateWindow();
                return;
            }
            editor->Manufacturer()->setEditText(QStringLiteral("Walk"));
            Type(editor->Ratio(), "3.91");
            editor->DriveType(1)->click();
            Shot(editor, "50-axle-editor-add");
            step = AxleAdded;
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
            return;
        }
        if (auto* browser = qobject_cast<CAxleSelDialog*>(modal)) {
            if (step == AxleBrowser) {
                step = AxleAdding;
                later([button = browser->AddButton()] { QTest::mouseClick(button, Qt::LeftButton); });
            } else if (step == AxleAdded) {
                choose(browser->Makers(), QStringLiteral("Walk"));
                Shot(browser, "50-axle-ratio-added");
                step = AxleClosed;
                browser->accept();
            } else if (step == Deleting && browser->Values().maker != "Walk") {
                choose(browser->Makers(), QStringLiteral("Walk"));
                browser->DriveType(1)->click();
                later([button = browser->DeleteButton()] { QTest::mouseClick(button, Qt::LeftButton); });
            } else if (step == Deleted) {
                ratioGone = browser->Values().maker != "Walk" || browser->Ratios()->findText("3.910") < 0;
                Shot(browser, "53-axle-ratio-deleted");
                step = Done;
                browser->accept();
            }
            return;
        }
        if (auto* axles = qobject_cast<CAxlesDialog*>(modal); axles && step == Axles) {
            if (QApplication::activeWindow() != axles) {
                axles->activateWindow();
                return;
            }
            const Ui::AxlesDialog& ui = axles->Controls();
            ui.tandem->click();
            choose(ui.makers, QStringLiteral("Walk"));
            ui.singleSpeed->click();
            const int index = ui.ratio->findText(QStringLiteral("3.91"), Qt::MatchStartsWith);
            if (index >= 0)
                ui.ratio->setCurrentIndex(index);
            Shot(axles, "51-axles-with-the-new-ratio");
            step = AxlesSet;
            QTest::mouseClick(ui.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case New:
            step = Created;
            later([frame] { frame->Command(ID_FILE_NEW_CONFIGURATION)->trigger(); });
            break;
        case Created:
            if (!GetTorvaneApp()->GetCurrentConfigDoc())
                return;
            step = Transmission;
            later([frame] { frame->Command(ID_EDIT_TRANSMISSION)->trigger(); });
            break;
        case TransmissionSet:
            step = AxleBrowser;
            later([frame] { frame->Command(ID_UTILITIES_AXLE_DATA_EDITOR)->trigger(); });
            break;
        case AxleClosed:
            step = Axles;
            later([frame] { frame->Command(ID_EDIT_AXLES)->trigger(); });
            break;
        case AxlesSet:
            if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc()) {
                const CTransmission& transmission = config->GetConfig().GetTransmission();
                fittedModel = transmission.GetModel();
                fittedGears = transmission.m_NForwardGears;
                fittedAxleMaker = config->GetConfig().GetAxles().m_Manufacturer;
                fittedRatio = config->GetConfig().GetAxles().GetRatio(0);
            }
            Shot(frame, "51-configuration-summary");
            step = Deleting;
            later([frame] { frame->Command(ID_UTILITIES_AXLE_DATA_EDITOR)->trigger(); });
            break;
        case Done:
            if (!closing) {
                closing = true;
                QTimer::singleShot(300, frame, [frame] { frame->close(); });
            }
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
    QCOMPARE(fittedModel, std::string("WALK-13"));
    QCOMPARE(fittedGears, 13);
    QCOMPARE(fittedAxleMaker, std::string("Walk"));
    QCOMPARE(fittedRatio, 3.91);
    QVERIFY(ratioGone);
}

namespace {

// Every stream a configuration writes, by its path in the document: what a
// saved configuration holds of each component, to compare two of them.
void CollectStreams(const CStorageElement& element, const std::string& path,
                    std::map<std::string, std::vector<std::uint8_t>>& streams)
{
    if (!element.m_IsStorage) {
        streams[path] = element.m_Bytes;
        return;
    }
    for (const auto& [name, child] : element.m_Children)
        CollectStreams(*child, path.empty() ? name : path + "/" + name, streams);
}

std::map<std::string, std::vector<std::uint8_t>> ConfigStreams(const CConfig& config)
{
    const std::shared_ptr<CStorageElement> root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    std::map<std::string, std::vector<std::uint8_t>> streams;
    if (Succeeded(config.WriteStream(storage)))
        CollectStreams(*root, {}, streams);
    return streams;
}

// The texts the configuration's summary window draws.
QStringList SummaryTexts(CMainFrame* frame)
{
    QStringList texts;
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList())
        if (auto* view = qobject_cast<CConfigView*>(window->widget())) {
            CRecordingCanvas canvas;
            view->OnDraw(canvas);
            for (const std::string& text : canvas.TextStrings())
                texts << QString::fromStdString(text);
        }
    return texts;
}

} // namespace

// A new configuration completed by hand with the seven component dialogs
// only, in the order of the component bar's buttons: every component gets
// its mark, the summary shows what was chosen, and the configuration saved
// and opened again holds every component exactly as it was.
void TestWalkthrough::aNewConfigurationIsCompletedWithTheSevenDialogs()
{
    const fs::path saved = m_Root / "Line haul by hand.cfg";
    enum Step { LogIn, New, Created, Application, Engine, Transmission, Driveline, Tires, Axles, Accessories,
                Completed, SaveAs, Saved, Reopen, Reopened, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    QStringList marksAtStart;
    QStringList marks;
    QStringList summary;
    std::map<std::string, std::vector<std::uint8_t>> before;
    std::map<std::string, std::vector<std::uint8_t>> after;
    QStringList reopenedMarks;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    const auto chooseRow = [](QListWidget* list, const QString& start) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == start || list->item(row)->text().startsWith(start + QLatin1Char('\t'))) {
                list->scrollToItem(list->item(row));
                list->setCurrentRow(row);
                return;
            }
    };
    const auto chooseItem = [](QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text, Qt::MatchStartsWith));
    };
    const auto marksOf = [](const CMainFrame* frame) {
        QStringList all;
        for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
            all << frame->ComponentMark(component);
        return all;
    };
    // The step's command, once: each dialog's OK moves the step on and lets
    // the next command go.
    bool asked = false;
    const auto ask = [&](CMainFrame* frame, int command) {
        if (asked)
            return;
        asked = true;
        later([frame, command] { frame->Command(command)->trigger(); });
    };
    const auto ok = [&asked](QDialogButtonBox* buttons) {
        asked = false;
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = New;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if ((step != SaveAs && step != Reopen) || !FileChosen(files, saved))
                return;
            step = step == SaveAs ? Saved : Reopened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* dialog = qobject_cast<CApplicDialog*>(modal); dialog && step == Application) {
            const Ui::ApplicDialog& ui = dialog->Controls();
            QTest::mouseClick(ui.truck, Qt::LeftButton);
            chooseRow(ui.applications, QStringLiteral("Line Haul Tractor"));
            Shot(dialog, "55-new-application");
            step = Engine;
            ok(ui.buttons);
            return;
        }
        if (auto* dialog = qobject_cast<CEngineDialog*>(modal); dialog && step == Engine) {
            ChooseRating(dialog, 1160);
            Shot(dialog, "56-new-engine");
            step = Transmission;
            ok(dialog->Controls().buttons);
            return;
        }
        if (auto* dialog = qobject_cast<CTransDialog*>(modal); dialog && step == Transmission) {
            const Ui::TransDialog& ui = dialog->Controls();
            chooseRow(ui.makers, QStringLiteral("Torbek"));
            chooseRow(ui.gearCounts, QStringLiteral("10"));
            chooseRow(ui.models, QStringLiteral(" T10-1650"));
            Shot(dialog, "57-new-transmission");
            step = Driveline;
            ok(ui.buttons);
            return;
        }
        if (auto* dialog = qobject_cast<CDrivelineDlg*>(modal); dialog && step == Driveline) {
            const Ui::DrivelineDialog& ui = dialog->Controls();
            chooseItem(ui.maker, QStringLiteral("Ardent Driveline"));
            ui.models->setCurrentItem(ui.models->topLevelItem(0));
            Shot(dialog, "58-new-driveline");
            step = Tires;
            ok(ui.buttons);
            return;
        }
        if (auto* dialog = qobject_cast<CTiresDialog*>(modal); dialog && step == Tires) {
            const Ui::TiresDialog& ui = dialog->Controls();
            chooseRow(ui.types, QStringLiteral("Low Profile Radial"));
            chooseItem(ui.model, QStringLiteral("275/80 R22.5"));
            Shot(dialog, "59-new-tires");
            step = Axles;
            ok(ui.buttons);
            return;
        }
        if (auto* dialog = qobject_cast<CAxlesDialog*>(modal); dialog && step == Axles) {
            const Ui::AxlesDialog& ui = dialog->Controls();
            QTest::mouseClick(ui.tandem, Qt::LeftButton);
            chooseRow(ui.makers, QStringLiteral("Halvik"));
            QTest::mouseClick(ui.singleSpeed, Qt::LeftButton);
            chooseItem(ui.ratio, QStringLiteral("3.36"));
            Shot(dialog, "60-new-axles");
            step = Accessories;
            ok(ui.buttons);
            return;
        }
        if (auto* dialog = qobject_cast<CAccessoriesDialog*>(modal); dialog && step == Accessories) {
            const Ui::AccessoriesDialog& ui = dialog->Controls();
            // On its label: the button stretches across the group, past its text.
            QTest::mouseClick(ui.viscousFan, Qt::LeftButton, {}, QPoint(8, ui.viscousFan->height() / 2));
            ui.airConditioning->setChecked(true);
            Shot(dialog, "61-new-accessories");
            step = Completed;
            ok(ui.buttons);
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case New:
            step = Created;
            later([frame] { frame->Command(ID_FILE_NEW_CONFIGURATION)->trigger(); });
            break;
        case Created:
            if (!GetTorvaneApp()->GetCurrentConfigDoc())
                return;
            marksAtStart = marksOf(frame);
            step = Application;
            break;
        case Application: ask(frame, ID_EDIT_APPLICATION); break;
        case Engine: ask(frame, ID_EDIT_ENGINE); break;
        case Transmission: ask(frame, ID_EDIT_TRANSMISSION); break;
        case Driveline: ask(frame, ID_EDIT_DRIVELINE); break;
        case Tires: ask(frame, ID_EDIT_TIRES); break;
        case Axles: ask(frame, ID_EDIT_AXLES); break;
        case Accessories: ask(frame, ID_EDIT_ACCESSORIES); break;
        case Completed:
            marks = marksOf(frame);
            summary = SummaryTexts(frame);
            before = ConfigStreams(GetTorvaneApp()->GetCurrentConfigDoc()->GetConfig());
            Shot(frame, "62-new-configuration-complete");
            step = SaveAs;
            later([frame] { frame->Command(ID_FILE_SAVE_CONFIGURATION_AS)->trigger(); });
            break;
        case Saved:
            if (!fs::exists(saved))
                return;
            frame->MdiArea()->closeAllSubWindows();
            step = Reopen;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Reopened:
            if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc()) {
                after = ConfigStreams(config->GetConfig());
                reopenedMarks = marksOf(frame);
            }
            step = Done;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "63-new-configuration-reopened");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));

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
    const fs::path sample = m_Root / "Automatic KB-6 Severe.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample.filename(), sample);
    const fs::path pdf = m_Root / "converter report.pdf";

    enum Step { LogIn, Open, ChooseSample, Opened, PrintAsked, Printing, Done };
    Step step = LogIn;
    bool closing = false;
    CMainFrame* mainFrame = nullptr;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample || !FileChosen(files, sample))
                return;
            step = Opened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* reports = qobject_cast<CPrintReportsDialog*>(modal); reports && step == PrintAsked) {
            reports->resize(reports->sizeHint());
            reports->PerformanceButton()->click();
            SelectReports(reports, {QStringLiteral("Engine-Converter Match"), QStringLiteral("Transmission Output")});
            Shot(reports, "49-print-reports-converter");
            QPrinter& printer = GetTorvaneApp()->Printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            step = Printing;
            reports->PrintButton()->click();
            return;
        }
        if (auto* print = qobject_cast<QPrintDialog*>(modal); print && step == Printing) {
            step = Done;
            print->accept();
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            if (!GetTorvaneApp()->IsCurrentConfigComplete())
                return;
            step = PrintAsked;
            later([frame] { frame->Command(ID_FILE_PRINT_REPORTS)->trigger(); });
            break;
        case Done:
            if (!fs::exists(pdf) || closing)
                return;
            closing = true;
            QTimer::singleShot(300, frame, [frame] { frame->close(); });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });

    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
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
    const fs::path sample = m_Root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample.filename(), sample);

    enum Step { LogIn, Open, ChooseSample, Opened, Editing, Applied, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    bool commandEnabled = false;
    bool closing = false;
    QString typedCell;
    std::string afterApply;
    std::string afterOk;
    double upShift = 0.0;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    const auto schedule = [] {
        const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc();
        return config ? config->GetConfig().GetTransmission().GetShiftScheduleName() : std::string();
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample || !FileChosen(files, sample))
                return;
            step = Opened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* dialog = qobject_cast<CShiftEditDlg*>(modal)) {
            CShiftGrid& grid = dialog->Grid();
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (step == Editing) {
                Shot(dialog, "54-shift-editor-opened");
                // Gear 5's up-shift, clicked, typed over, left with Enter.
                const QPoint cell(grid.GetColumnWidth(0) + grid.GetColumnWidth(1) + 5, 4 * grid.GetRowHeight() + 5);
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
                QTest::keyClicks(grid.OpenEditor(), QStringLiteral("1800"));
                QTest::keyClick(grid.OpenEditor(), Qt::Key_Return);
                typedCell = grid.GetCellText(4, 2);
                Shot(dialog, "55-shift-editor-typed");
                for (QAbstractButton* button : buttons->buttons())
                    if (buttons->buttonRole(button) == QDialogButtonBox::ApplyRole)
                        QTest::mouseClick(button, Qt::LeftButton);
                afterApply = schedule();
                step = Applied;
                later([&mainFrame] {
                    if (mainFrame)
                        Shot(mainFrame, "56-summary-after-apply");
                });
            } else if (step == Applied) {
                step = Done;
                for (QAbstractButton* button : buttons->buttons())
                    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                        QTest::mouseClick(button, Qt::LeftButton);
            }
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            if (!GetTorvaneApp()->GetCurrentConfigDoc())
                return;
            step = Editing;
            later([frame, &commandEnabled] {
                // The Utilities menu refreshes its commands as it opens.
                frame->Refresh();
                QAction* command = frame->Command(ID_UTILITIES_SHIFT_SCHEDULE);
                commandEnabled = command->isEnabled();
                if (commandEnabled)
                    command->trigger();
                else if (CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc())
                    config->OnUserShiftSchedule();
            });
            break;
        case Done:
            // The look goes on: closing asks whether to save the changes.
            if (closing)
                return;
            closing = true;
            afterOk = schedule();
            if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc())
                upShift = config->GetConfig().GetTransmission().GetUpshiftRpm(Direction::Forward, 4);
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "57-summary-after-ok");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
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
    enum Step { LogIn, New, Created, Browsing, Adding, Curve, Added, Listed, Choosing, Chosen, Deleting, Deleted, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    int newId = -1;
    int appliedRating = -1;
    bool inTableAfterAdd = false;
    bool inTableAfterDelete = true;
    double firstPower = 0.0;
    bool closing = false;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = New;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (step == Deleting && box->text().contains(QStringLiteral("Delete the selected rating?"))) {
                Shot(box, "66-rating-delete-question");
                step = Deleted;
                box->button(QMessageBox::Yes)->click();
            } else if (box->button(QMessageBox::No)) {
                box->button(QMessageBox::No)->click();
            } else if (box->button(QMessageBox::Ok)) {
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        if (auto* browser = qobject_cast<CEngineSelDialog*>(modal)) {
            switch (step) {
            case Browsing: {
                // An engine of its own, not a cruise pair, to copy.
                QListWidget* ratings = browser->RatingList();
                for (int row = 0; row < ratings->count() && browser->Editing().Current().cruise; ++row)
                    ratings->setCurrentRow(row);
                Shot(browser, "60-engine-data-selection");
                step = Adding;
                later([browser] { QTest::mouseClick(browser->AddButton(), Qt::LeftButton); });
                break;
            }
            case Added:
                Shot(browser, "64-engine-data-selection-after-add");
                step = Listed;
                QTest::mouseClick(browser->CloseButton(), Qt::LeftButton);
                break;
            case Deleting:
                if (browser->Editing().SelectedId() != newId)
                    return;
                Shot(browser, "65-engine-data-selection-to-delete");
                later([browser] { QTest::mouseClick(browser->DeleteButton(), Qt::LeftButton); });
                break;
            case Deleted:
                Shot(browser, "67-engine-data-selection-after-delete");
                inTableAfterDelete = GetDataFileManager()->GetEngineDataFile().FindEngine(newId) != nullptr;
                step = Done;
                QTest::mouseClick(browser->CloseButton(), Qt::LeftButton);
                break;
            default:
                break;
            }
            return;
        }
        if (auto* editor = qobject_cast<CEngRatingEdDlg*>(modal)) {
            auto* power = qobject_cast<QLineEdit*>(editor->Field(RatingField::RatedPower));
            auto* curveNumber = qobject_cast<QLineEdit*>(editor->Field(RatingField::CurveNumber));
            switch (step) {
            case Adding:
                newId = qobject_cast<QLineEdit*>(editor->Field(RatingField::EngineId))->text().toInt();
                Shot(editor, "61-rating-editor-add");
                Type(power, "777");
                Type(curveNumber, "MY-CURVE-1");
                step = Curve;
                later([editor] { QTest::mouseClick(editor->RatingButton(), Qt::LeftButton); });
                break;
            case Curve:
                // Back from the curve.
                firstPower = editor->Values().Rating().Curve.m_Y[0];
                Shot(editor, "63-rating-editor-filled");
                step = Added;
                QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
                break;
            default:
                break;
            }
            return;
        }
        if (auto* curve = qobject_cast<CEngineEditDlg*>(modal)) {
            if (step != Curve)
                return;
            curve->Grid().EditCellAt(0, 1, true);
            if (QLineEdit* cell = curve->Grid().OpenEditor()) {
                cell->selectAll();
                QTest::keyClicks(cell, QStringLiteral("222"));
                QTest::keyClick(cell, Qt::Key_Tab);
            }
            Shot(curve, "62-power-curve-editor");
            QTest::mouseClick(curve->OkButton(), Qt::LeftButton);
            return;
        }
        if (auto* dialog = qobject_cast<CEngineDialog*>(modal)) {
            if (step != Choosing)
                return;
            ChooseRating(dialog, newId);
            Shot(dialog, "68-engine-dialog-own-rating");
            step = Chosen;
            QTest::mouseClick(dialog->Controls().buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case New:
            step = Created;
            later([frame] { frame->Command(ID_FILE_NEW_CONFIGURATION)->trigger(); });
            break;
        case Created:
            if (!GetTorvaneApp()->GetCurrentConfigDoc())
                return;
            step = Browsing;
            later([frame] { frame->Command(ID_UTILITIES_ENGINE_DATA_EDITOR)->trigger(); });
            break;
        case Listed:
            inTableAfterAdd = GetDataFileManager()->GetEngineDataFile().FindEngine(newId) != nullptr;
            step = Choosing;
            later([frame] { frame->Command(ID_EDIT_ENGINE)->trigger(); });
            break;
        case Chosen:
            if (const CConfigDoc* config = GetTorvaneApp()->GetCurrentConfigDoc())
                appliedRating = config->GetConfig().GetEngine().GetRatingId();
            step = Deleting;
            // The browser starts at the configuration's engine: the new rating.
            later([frame] { frame->Command(ID_UTILITIES_ENGINE_DATA_EDITOR)->trigger(); });
            break;
        case Done:
            if (closing)
                return;
            closing = true;
            QTimer::singleShot(300, frame, [frame] { frame->close(); });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
    QCOMPARE(newId, 20001);
    QVERIFY(inTableAfterAdd);
    QCOMPARE(firstPower, 222.0);
    QCOMPARE(appliedRating, newId);
    QVERIFY(!inTableAfterDelete);
}


namespace {

// A key as a person presses it: into the open menu, else the focused control
// of the active window. False when no window of the program is active, and
// the key is lost.
bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // An open menu takes the keys first.
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// The main window pictured as a screen of 1920 x 1080 and one of 1024 x 700
// show it maximised, whatever the display the walk runs on.
void ShotAtScreenSizes(QWidget* frame, const char* name)
{
    const QSize before = frame->size();
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 700)}) {
        frame->resize(size);
        QCoreApplication::processEvents();
        Shot(frame, (std::string(name) + "-" + std::to_string(size.width())).c_str());
    }
    frame->resize(before);
}

int SubWindowCount(const CMainFrame* frame) { return static_cast<int>(frame->MdiArea()->subWindowList().size()); }

int OpenConfigurations() { return GetTorvaneApp()->GetOpenConfigCount(); }

} // namespace

// A saved sample is open with a result window, and a second configuration
// has been changed. The user quits and answers Cancel to the question about
// the second one: every window stays, the sample's too. Quitting again and
// answering No ends the program.
void TestWalkthrough::aQuitIsCancelledAndEveryWindowStays()
{
    const fs::path sample = m_Root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", sample);
    enum Step { LogIn, Open, ChooseSample, Opened, Chart, NewOne, Change, Changed, Quit, Cancelled, QuitAgain, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    QStringList questions;
    int windowsBefore = -1;
    int windowsAfter = -1;
    int configurationsBefore = -1;
    int configurationsAfter = -1;
    bool stillShown = false;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->text().startsWith(QLatin1String("Save changes")) && (step == Quit || step == QuitAgain)) {
                questions << box->text();
                if (step == Quit) {
                    Shot(box, "90-quit-save-question");
                    step = Cancelled;
                    box->button(QMessageBox::Cancel)->click();
                } else {
                    step = Done;
                    box->button(QMessageBox::No)->click();
                }
                return;
            }
            if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample || !FileChosen(files, sample))
                return;
            step = Opened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* dialog = qobject_cast<CAccessoriesDialog*>(modal); dialog && step == Change) {
            dialog->Controls().airConditioning->click();
            step = Changed;
            dialog->Controls().buttons->button(QDialogButtonBox::Ok)->click();
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            if (!GetTorvaneApp()->IsCurrentConfigComplete())
                return;
            step = Chart;
            later([frame] { frame->Command(ID_PERFORMANCE_ACCELERATION)->trigger(); });
            break;
        case Chart:
            step = NewOne;
            later([frame] { frame->Command(ID_FILE_NEW_CONFIGURATION)->trigger(); });
            break;
        case NewOne:
            if (OpenConfigurations() < 2)
                return;
            step = Change;
            later([frame] { frame->Command(ID_EDIT_ACCESSORIES)->trigger(); });
            break;
        case Changed:
            windowsBefore = SubWindowCount(frame);
            configurationsBefore = OpenConfigurations();
            Shot(frame, "89-before-quitting");
            step = Quit;
            // Alt+F4: the window manager's close of the main window.
            later([frame] { frame->close(); });
            break;
        case Cancelled:
            windowsAfter = SubWindowCount(frame);
            configurationsAfter = OpenConfigurations();
            stillShown = frame->isVisible();
            ShotAtScreenSizes(frame, "91-quit-cancelled");
            step = QuitAgain;
            later([frame] { frame->close(); });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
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
    const fs::path sample = m_Root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", sample);
    enum Step { LogIn, Open, ChooseSample, Opened, ChooseRoute, RouteChosen, FirstRun, FirstRunning, FirstDone,
                SecondRun, SecondRunning, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    QStringList refusals;
    QString offeredIdle;
    QString offeredStops;
    int rowsAfterFirst = -1;
    int rowsAfterSecond = -1;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    const auto rows = [] {
        const auto* comparison = qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->FindSimCompDoc());
        return comparison ? static_cast<int>(comparison->m_SimStore->m_Rows.size()) : -1;
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QString text = box->text();
            if (text.contains(QLatin1String("Simulation Comparison table")))
                refusals << text;
            if (text.startsWith(QLatin1String("Close existing simulation results")))
                box->button(QMessageBox::Ok)->click();
            else if (box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box->button(QMessageBox::Ok)) {
                if (text.contains(QLatin1String("completed the route")))
                    step = step == FirstRunning ? FirstDone : step == SecondRunning ? Done : step;
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != ChooseSample || !FileChosen(files, sample))
                return;
            step = Opened;
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* select = qobject_cast<CRouteSelectDialog*>(modal); select && step == ChooseRoute) {
            step = RouteChosen;
            select->OkButton()->click();
            return;
        }
        if (auto* details = qobject_cast<CPrepareSim*>(modal)) {
            if (step == FirstRun) {
                details->PercentIdleEdit()->setText(QStringLiteral("5"));
                details->StopsEdit()->setText(QStringLiteral("2"));
                step = FirstRunning;
            } else if (step == SecondRun) {
                offeredIdle = details->PercentIdleEdit()->text();
                offeredStops = details->StopsEdit()->text();
                Shot(details, "92-second-run-offers-the-last-trip");
                step = SecondRunning;
            }
            details->OkButton()->click();
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            if (!GetTorvaneApp()->IsCurrentConfigComplete())
                return;
            step = ChooseRoute;
            later([frame] { frame->Command(ID_SIMULATION_SELECT_ROUTE)->trigger(); });
            break;
        case RouteChosen:
            if (!CurrentRoute())
                return;
            step = FirstRun;
            later([frame] { frame->Command(ID_SIMULATION_RUN)->trigger(); });
            break;
        case FirstDone:
            rowsAfterFirst = rows();
            step = SecondRun;
            later([frame] { frame->Command(ID_SIMULATION_RUN)->trigger(); });
            break;
        case Done:
            rowsAfterSecond = rows();
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "93-second-run-joined");
                frame->close();
            });
            step = static_cast<Step>(Done + 1);
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done) + 1);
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
    enum Step { LogIn, New, Created, Application, Engine, Transmission, Driveline, Tires, Axles, Accessories,
                Completed, Save, Saved, RunMenu, RunItem, Route, Trip, Running, RunOver, Print, Printed, Done };
    Step step = LogIn;
    CMainFrame* mainFrame = nullptr;
    QStringList refused;
    QStringList marks;
    bool keyLost = false;
    bool reportsOpened = false;
    // Each component key once: a dialog's Enter moves the step on.
    bool asked = false;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };
    const auto press = [&keyLost](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!Press(key, modifiers))
            keyLost = true;
    };
    const auto askFor = [&](Qt::Key letter) {
        if (asked)
            return;
        asked = true;
        later([press, letter] { press(letter, Qt::AltModifier); });
    };
    const auto enter = [&](Step next) {
        asked = false;
        step = next;
        press(Qt::Key_Return);
    };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = New;
            return;
        }
        // A person types into a window once it is there and has the keyboard.
        if (modal && (QApplication::activeWindow() != modal || !QApplication::focusWidget()))
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A refused OK would leave its dialog open; say which.
            if (!box->button(QMessageBox::No) && !box->text().contains(QLatin1String("completed the route")))
                refused << box->text();
            if (box->text().contains(QLatin1String("completed the route")))
                step = RunOver;
            // Escape is No where a box asks, Enter its OK where it tells.
            press(box->button(QMessageBox::No) ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        if (auto* dialog = qobject_cast<CApplicDialog*>(modal); dialog && step == Application) {
            const Ui::ApplicDialog& ui = dialog->Controls();
            if (!ui.truck->isChecked()) {
                press(Qt::Key_T, Qt::AltModifier);
                return;
            }
            if (!ui.applications->hasFocus()) {
                press(Qt::Key_L, Qt::AltModifier);
                return;
            }
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Line Haul"));
            Shot(dialog, "94-keyboard-application");
            enter(Engine);
            return;
        }
        if (qobject_cast<CEngineDialog*>(modal) && step == Engine)
            return enter(Transmission);
        if (auto* dialog = qobject_cast<CTransDialog*>(modal); dialog && step == Transmission) {
            Shot(dialog, "95-keyboard-transmission");
            return enter(Driveline);
        }
        if (auto* dialog = qobject_cast<CDrivelineDlg*>(modal); dialog && step == Driveline) {
            Shot(dialog, "96-keyboard-driveline");
            return enter(Tires);
        }
        if (qobject_cast<CTiresDialog*>(modal) && step == Tires)
            return enter(Axles);
        if (qobject_cast<CAxlesDialog*>(modal) && step == Axles)
            return enter(Accessories);
        if (qobject_cast<CAccessoriesDialog*>(modal) && step == Accessories)
            return enter(Completed);
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (step != Save || !FileChosen(files, saved))
                return;
            step = Saved;
            press(Qt::Key_Return);
            return;
        }
        if (qobject_cast<CRouteSelectDialog*>(modal) && step == Route) {
            step = Trip;
            press(Qt::Key_Return);
            return;
        }
        if (qobject_cast<CPrepareSim*>(modal) && step == Trip) {
            step = Running;
            press(Qt::Key_Return);
            return;
        }
        if (auto* reports = qobject_cast<CPrintReportsDialog*>(modal); reports && step == Print) {
            reportsOpened = true;
            Shot(reports, "97-keyboard-print-reports");
            step = Printed;
            press(Qt::Key_Escape);
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case New:
            step = Created;
            later([press] { press(Qt::Key_N, Qt::ControlModifier); });
            break;
        case Created:
            if (GetTorvaneApp()->GetCurrentConfigDoc())
                step = Application;
            break;
        // The component bar's buttons: &Application, E&ngine, &Transmission,
        // &Driveline, Ti&res, A&xles, Access&ories.
        case Application: askFor(Qt::Key_A); break;
        case Engine: askFor(Qt::Key_N); break;
        case Transmission: askFor(Qt::Key_T); break;
        case Driveline: askFor(Qt::Key_D); break;
        case Tires: askFor(Qt::Key_R); break;
        case Axles: askFor(Qt::Key_X); break;
        case Accessories: askFor(Qt::Key_O); break;
        case Completed:
            for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
                marks << frame->ComponentMark(component);
            step = Save;
            later([press] { press(Qt::Key_S, Qt::ControlModifier); });
            break;
        case Saved:
            if (!fs::exists(saved))
                return;
            step = RunMenu;
            later([press] { press(Qt::Key_S, Qt::AltModifier); });
            break;
        case RunMenu:
            if (!QApplication::activePopupWidget())
                return;
            step = Route;
            later([press] { press(Qt::Key_R); });
            break;
        case RunOver:
            // The run's windows have closed: Ctrl+P must reach the main window.
            step = Print;
            QTimer::singleShot(200, frame, [press] { press(Qt::Key_P, Qt::ControlModifier); });
            break;
        case Printed:
            step = Done;
            QTimer::singleShot(300, frame, [frame] {
                ShotAtScreenSizes(frame, "98-keyboard-done");
                frame->close();
            });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });
    QCOMPARE(result, 0);
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char('\n'))));
    QVERIFY(!keyLost);
    QCOMPARE(int(step), int(Done));
    QCOMPARE(marks, QStringList(CONFIG_COMPONENT_COUNT, QString::fromStdString(ComponentMarkText(STATUS_SET))));
    QVERIFY(fs::exists(saved));
    QVERIFY(reportsOpened);
}

namespace {

// Saves the main window at a size that reads on a web page, for the README:
// the configuration's summary on the left, its two charts on the right, the
// windows it does not show (the start's empty configuration, the automatic
// comparison) closed. The window gets its size back afterwards.
void ShotOfMainWindow(CMainFrame* frame, const char* name)
{
    if (qgetenv("TORVANE_SHOTS_DIR").isEmpty())
        return;
    const QRect before = frame->geometry();
    frame->showNormal();
    frame->resize(1280, 800);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList()) {
        const QString title = window->windowTitle();
        if (title == QLatin1String("Configuration Summary") || title == QLatin1String("Performance Comparison Table"))
            window->close();
    }
    QCoreApplication::processEvents();
    const QSize area = frame->MdiArea()->viewport()->size();
    const int left = area.width() * 9 / 20;
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList()) {
        const QString title = window->windowTitle();
        if (title.endsWith(QLatin1String("Configuration Summary")))
            window->setGeometry(0, 0, left, area.height());
        else if (title.endsWith(QLatin1String("Acceleration")))
            window->setGeometry(left, 0, area.width() - left, area.height() / 2);
        else if (title.endsWith(QLatin1String("Gradeability")))
            window->setGeometry(left, area.height() / 2, area.width() - left, area.height() - area.height() / 2);
    }
    QCoreApplication::processEvents();
    Shot(frame, name);
    frame->setGeometry(before);
}

// Chooses the first row of list whose text holds text; false when there is
// none yet.
bool ChooseRow(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchContains);
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.front());
    return true;
}

} // namespace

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

    enum Step {
        LogIn, Open, ChooseSample, Opened, Charts, OpenComparison, ChooseComparison, ComparisonOpened, ChooseAsked,
        Chosen, RunAsked, Running, Finished, OpenSimComparison, ChooseSimComparison, SimComparisonOpened,
        PrintAsked, Printing, Done
    };
    Step step = LogIn;
    int perfRows = 0;
    int simRows = 0;
    QString routeName;
    bool closing = false;
    CMainFrame* mainFrame = nullptr;
    const auto later = [](const std::function<void()>& act) { QTimer::singleShot(0, act); };

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (bool loggedIn = false; AnswerGreeting(modal, step == LogIn, loggedIn)) {
            if (loggedIn)
                step = Open;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->button(QMessageBox::No)) {
                box->button(QMessageBox::No)->click();
                return;
            }
            if (step == Running && box->button(QMessageBox::Ok)) {
                step = Finished;
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            const fs::path wanted = step == ChooseSample ? sample : step == ChooseComparison ? performance : simulation;
            if ((step != ChooseSample && step != ChooseComparison && step != ChooseSimComparison) ||
                !FileChosen(files, wanted))
                return;
            step = static_cast<Step>(step + 1);
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* select = qobject_cast<CRouteSelectDialog*>(modal); select && step == ChooseAsked) {
            const int category = select->CategoryCombo()->findText(QStringLiteral("Mountain Grades"));
            if (category < 0)
                return;
            select->CategoryCombo()->setCurrentIndex(category);
            if (!ChooseRow(select->OriginList(), QStringLiteral("Maelstead")) ||
                !ChooseRow(select->DestinationList(), QStringLiteral("(Korrin Gap crossing)")))
                return;
            select->resize(640, 540);
            Shot(select, "60-tour-select-route");
            step = Chosen;
            select->OkButton()->click();
            return;
        }
        if (auto* details = qobject_cast<CPrepareSim*>(modal); details && step == RunAsked) {
            step = Running;
            details->OkButton()->click();
            return;
        }
        if (auto* reports = qobject_cast<CPrintReportsDialog*>(modal); reports && step == PrintAsked) {
            reports->resize(reports->sizeHint());
            reports->SimulationButton()->click();
            reports->SelectAllButton()->click();
            Shot(reports, "63-tour-print-reports");
            // What choosing "Print to File (PDF)" and a name in the print dialog sets.
            QPrinter& printer = GetTorvaneApp()->Printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            step = Printing;
            reports->PrintButton()->click();
            return;
        }
        if (auto* print = qobject_cast<QPrintDialog*>(modal); print && step == Printing) {
            print->resize(760, 560);
            Shot(print, "64-tour-print-dialog");
            step = Done;
            print->accept();
            return;
        }
        if (modal)
            return;
        if (!mainFrame && !(mainFrame = VisibleMainFrame()))
            return;
        CMainFrame* frame = mainFrame;
        switch (step) {
        case Open:
            step = ChooseSample;
            later([frame] { frame->Command(ID_FILE_OPEN_CONFIGURATION)->trigger(); });
            break;
        case Opened:
            if (!GetTorvaneApp()->IsCurrentConfigComplete())
                return;
            step = Charts;
            later([frame] {
                frame->Command(ID_PERFORMANCE_GRADEABILITY)->trigger();
                frame->Command(ID_PERFORMANCE_ACCELERATION)->trigger();
            });
            break;
        case Charts:
            step = OpenComparison;
            QTimer::singleShot(500, frame, [frame, &step] {
                ShotOfMainWindow(frame, "readme-main-window");
                step = ChooseComparison;
                frame->Command(ID_PERF_COMP_OPEN)->trigger();
            });
            break;
        case ComparisonOpened: {
            const auto* comparison = qobject_cast<const CConfigCompDoc*>(GetTorvaneApp()->FindPerfCompDoc());
            if (!comparison)
                return;
            perfRows = static_cast<int>(comparison->m_ConfigStore->GetCount());
            step = ChooseAsked;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "61-tour-performance-comparison");
                frame->Command(ID_SIMULATION_SELECT_ROUTE)->trigger();
            });
            break;
        }
        case Chosen:
            if (!CurrentRoute())
                return;
            routeName = QString::fromStdString(CurrentRoute()->m_Route.m_RouteName);
            step = RunAsked;
            later([frame] { frame->Command(ID_SIMULATION_RUN)->trigger(); });
            break;
        case Finished:
            step = OpenSimComparison;
            QTimer::singleShot(300, frame, [frame, &step] {
                Shot(frame, "62-tour-simulation-summary");
                step = ChooseSimComparison;
                frame->Command(ID_SIM_COMP_OPEN)->trigger();
            });
            break;
        case SimComparisonOpened: {
            const auto* comparison = qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->FindSimCompDoc());
            if (!comparison || comparison->GetPathName() != simulation.string())
                return;
            simRows = static_cast<int>(comparison->m_SimStore->GetCount());
            step = PrintAsked;
            QTimer::singleShot(300, frame, [frame] {
                Shot(frame, "62b-tour-simulation-comparison");
                frame->Command(ID_FILE_PRINT_REPORTS)->trigger();
            });
            break;
        }
        case Done:
            if (!fs::exists(pdf) || closing)
                return;
            closing = true;
            QTimer::singleShot(300, frame, [frame] { frame->close(); });
            break;
        default:
            break;
        }
    });
    look.start(50);
    const int result = RunReturningUser([&step] { return int(step); });

    QCOMPARE(result, 0);
    QCOMPARE(int(step), int(Done));
    QCOMPARE(perfRows, 3);
    QCOMPARE(simRows, 2);
    QVERIFY2(routeName.contains(QStringLiteral("Korrin Gap crossing")), qPrintable(routeName));
    QVERIFY(fs::exists(pdf));
    QVERIFY(ShotsOfPdf(pdf, "65-tour-customer-report", 80));
}

TORVANE_TEST_CLASS(TestWalkthrough)
#include "test_walkthrough.moc"
