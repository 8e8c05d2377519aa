// The notes window, Environmental Conditions, the Regeneration Editor and the
// Fuel Map dialog as the documents and commands use them, over the shipped
// data and sample configurations.
#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "dialog_checks.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/component_dialog_factory.h"
#include "dialogs/config_warn_dialog.h"
#include "dialogs/environment_dialog.h"
#include "dialogs/regen_trigger_dialog.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "model/advisory_notes_window.h"
#include "model/config.h"
#include "model/config_warnings.h"
#include "model/engine.h"
#include "model/environment.h"
#include "test_classes.h"
#include "test_seams.h"
#include "ui_environment_dialog.h"
#include "ui_fuel_map_dialog.h"
#include "ui_regen_trigger_dialog.h"
#include "uikit/command_ids.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Puts a working application around each test: data folders, application, main frame and the
// factory that makes the notes windows. The members are built in the order they are declared and
// destroyed in reverse, so the frame outlives the factory that holds its address, and the folders
// outlast everything that may still use their files. The component editor and environment seams
// are not set here; a test that needs one installs it itself.
struct Program {
    Program()
        : folders("torvane-config-window-commands", CAppTestFolders::Data::Shipped),
          app(CTorvaneApp::DataLoad::AtStartUp)
    {
        // The current user is shared by the tests in this process, so units and access level are
        // set afresh rather than taken as an earlier test left them.
        GetCurrentUser()->m_Units = CUnitSettings();
        GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator);
        app.SetMainWindow(&frame, frame.MdiArea());
        frame.resize(1000, 700);
        frame.show();
        // Must be in place before the first document is opened, because opening one with notes can
        // already make the window.
        SetAdvisoryNotesWindowFactory(&notesWindows);
    }
    ~Program()
    {
        // Order matters: the documents close while the frame and the factory still exist, then the
        // factory is unregistered before the member it points to is destroyed. The last line
        // carries out pending deleteLater() calls, which would otherwise wait for an event loop
        // that may not run again before the frame goes.
        app.CloseAllDocuments();
        SetAdvisoryNotesWindowFactory(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns null when nothing was opened or when the document is not a configuration, so callers
    // check the result before using it. The path is that of the shipped sample itself and not of a
    // copy, so a test must not save the document it gets.
    CConfigDoc* openSample(const char* sample)
    {
        return qobject_cast<CConfigDoc*>(
            app.OpenDocumentFile((fs::path(TORVANE_SOURCE_DIR) / "samples" / sample).string()));
    }

    CAppTestFolders folders;
    CTorvaneApp app;
    CMainFrame frame;
    CConfigWarnDlgFactory notesWindows{&frame};
};

const char* const kManual = "Manual T10-1650.cfg";
const char* const kAutomatic = "Automatic KB-6 Severe.cfg";

// Keeps the notes in index order, so a comparison with rowsShown() checks their order as well as
// their text.
QStringList notesOf(const CConfig& config)
{
    QStringList notes;
    for (int i = 0; i < config.GetAdvisoryNoteCount(); ++i)
        notes.append(QString::fromStdString(config.GetAdvisoryNote(i)));
    return notes;
}

// The downcast holds because Program registers CConfigWarnDlgFactory as the source of these
// windows. Null means that no notes window exists at the moment. Ask again after anything that may
// close or reopen the window instead of keeping the pointer.
CConfigWarnWindow* notesWindow()
{
    auto* made = static_cast<CConfigWarnDlg*>(GetConfigWarnDlg());
    return made ? made->Window() : nullptr;
}

// An empty result can mean either no window or a window without rows; tests that care about the
// difference also ask IsConfigWarnDlgOpen().
QStringList rowsShown()
{
    QStringList rows;
    if (CConfigWarnWindow* window = notesWindow())
        for (int i = 0; i < window->List()->count(); ++i)
            rows.append(window->List()->item(i)->text());
    return rows;
}

} // namespace

// Each slot builds its own Program, so documents and windows do not carry over from one to the
// next. What lies outside it, such as the environment values and the seams, is put back by scope
// guards in the tests that change it.
class TestConfigWindowCommands : public QObject {
    Q_OBJECT
private slots:
    void theWindowShowsTheConfigurationRecomputedLast();
    void theMainWindowKeepsTheWindowAboveIt();
    void closingTheDocumentDestroysTheWindow();
    void noNotesLeftDestroysTheWindow();
    void environmentInMetricUnits();
    void regenerationEditorOkAndCancel();
    void fuelMapOfAnEngineThatUsesDef();
};

void TestConfigWindowCommands::theWindowShowsTheConfigurationRecomputedLast()
{
    // Declared before the program and therefore destroyed after it, so messages are recorded from
    // the first opening until the documents have been closed.
    CScopedRecordingSink sink;
    Program program;
    CConfigDoc* manual = program.openSample(kManual);
    CConfigDoc* automatic = program.openSample(kAutomatic);
    QVERIFY(manual && automatic);
    // The samples must differ in their notes; with equal ones, the row comparisons below could not
    // tell whose notes the window shows.
    QVERIFY(notesOf(manual->GetConfig()) != notesOf(automatic->GetConfig()));
    // Opening the first configuration asked whether to see its notes (the
    // answer was Yes); the second found the window open and refilled it.
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QVERIFY(IsConfigWarnDlgOpen());
    QVERIFY(notesWindow()->isVisible());
    QCOMPARE(rowsShown(), notesOf(automatic->GetConfig()));

    // Every recomputation refills it with the notes of the one recomputed,
    // without asking, and selects the first row ...
    notesWindow()->List()->setCurrentRow(1);
    manual->GetConfig().UpdateAdvisoryNotes(0, 0, true);
    QCOMPARE(rowsShown(), notesOf(manual->GetConfig()));
    // Row 1 was made current before the recomputation, so a 0 here comes from the refill and is
    // not left over.
    QCOMPARE(notesWindow()->List()->currentRow(), 0);
    automatic->GetConfig().UpdateAdvisoryNotes(0, 0, true);
    QCOMPARE(rowsShown(), notesOf(automatic->GetConfig()));
    QCOMPARE(sink.Messages().size(), std::size_t(1));

    // ... and the command closes it again.
    QPointer<CConfigWarnWindow> window = notesWindow();
    // The command acts as a toggle on the one shared window: it closes it even though the rows
    // shown belong to the other document.
    manual->GetEditing().OnAdvisoryNotes();
    QVERIFY(!IsConfigWarnDlgOpen());
    QVERIFY(GetConfigWarnDlg() == nullptr);
    // Closing only schedules the widget for deletion. Delivering the deferred delete events here
    // lets the QPointer show that the widget is really gone and not just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // ... and opens it again over the notes of the configuration it is given.
    manual->GetEditing().OnAdvisoryNotes();
    QVERIFY(IsConfigWarnDlgOpen());
    QCOMPARE(rowsShown(), notesOf(manual->GetConfig()));
}

// The notes stay in sight while the user goes on in the maximised main
// window: the window is the main window's own, and of a kind the window
// manager keeps above it, from the question after opening and from the
// command alike.
void TestConfigWindowCommands::theMainWindowKeepsTheWindowAboveIt()
{
    CScopedRecordingSink sink;
    Program program;
    program.frame.showMaximized();
    // Lets events run until the maximised frame is actually on screen, and fails the test if that
    // does not happen in time.
    QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
    CConfigDoc* manual = program.openSample(kManual);
    QVERIFY(manual);
    QVERIFY(notesWindow() && notesWindow()->isVisible());
    QCOMPARE(notesWindow()->parentWidget(), &program.frame);
    QVERIFY(StaysAboveItsOwner(*notesWindow(), program.frame));

    // The first call closes the window that came from the question at opening, the second makes a
    // new one through the command, so both ways of creating it are checked.
    manual->GetEditing().OnAdvisoryNotes();
    QVERIFY(!IsConfigWarnDlgOpen());
    manual->GetEditing().OnAdvisoryNotes();
    QVERIFY(notesWindow() && notesWindow()->isVisible());
    QVERIFY(StaysAboveItsOwner(*notesWindow(), program.frame));
}

void TestConfigWindowCommands::closingTheDocumentDestroysTheWindow()
{
    CScopedRecordingSink sink;
    Program program;
    CConfigDoc* manual = program.openSample(kManual);
    CConfigDoc* automatic = program.openSample(kAutomatic);
    QVERIFY(manual && automatic);
    QPointer<CConfigWarnWindow> window = notesWindow();
    QVERIFY(window);
    QCOMPARE(rowsShown(), notesOf(automatic->GetConfig()));

    // The document closed is the one whose notes are on show, the case in which the window would
    // be left with rows of a configuration that no longer exists.
    automatic->OnCloseDocument();
    QVERIFY(!IsConfigWarnDlgOpen());
    QVERIFY(GetConfigWarnDlg() == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // The configuration that stays goes on without the window; the command
    // opens a new one over its notes (the sanitizers see any read of the
    // closed configuration's).
    manual->GetConfig().UpdateAdvisoryNotes(0, 0, false);
    QVERIFY(!IsConfigWarnDlgOpen());
    manual->GetEditing().OnAdvisoryNotes();
    QCOMPARE(rowsShown(), notesOf(manual->GetConfig()));
    // A new size and a round of events make the window lay itself out again, so its rows are used
    // once more well after the other document was closed.
    notesWindow()->resize(400, 250);
    QApplication::processEvents();
    QCOMPARE(rowsShown(), notesOf(manual->GetConfig()));
}

void TestConfigWindowCommands::noNotesLeftDestroysTheWindow()
{
    CScopedRecordingSink sink;
    Program program;
    CConfigDoc* manual = program.openSample(kManual);
    QVERIFY(manual);
    QVERIFY(IsConfigWarnDlgOpen());
    sink.Sink().Clear();
    // A component no longer set leaves the configuration without notes.
    manual->GetConfig().SetStatus(COMPONENT_TIRES, STATUS_NOT_SET);
    // The recomputation, not the status change alone, brings the note count to zero and takes the
    // window away. The sink was cleared beforehand, so the last check covers just this step and
    // not the question asked at opening.
    manual->GetConfig().UpdateAdvisoryNotes(0, 0, true);
    QCOMPARE(manual->GetConfig().GetAdvisoryNoteCount(), 0);
    QVERIFY(!IsConfigWarnDlgOpen());
    QVERIFY(GetConfigWarnDlg() == nullptr);
    QVERIFY(sink.Messages().empty());
}

// The real dialog in kPa and °C: the limits widened to whole numbers, OK
// converting back to °F and recomputing the correction, Cancel leaving it.
void TestConfigWindowCommands::environmentInMetricUnits()
{
    Program program;
    CCurrentUser* user = GetCurrentUser();
    user->m_Units.SetPreset(1);
    // Scope guards are used because a failing QVERIFY or QCOMPARE returns from the test at once.
    // They run in reverse order: the environment is restored first, then the seam is cleared while
    // the dialogs object it points to still exists, and the units come last.
    const auto restoreUnits = qScopeGuard([user] { user->m_Units = CUnitSettings(); });
    CEnvironmentDialogs dialogs(&program.frame);
    SetSeam(&CAppSeams::environmentChooser, &dialogs);
    const auto uninstall = qScopeGuard([] { SetSeam(&CAppSeams::environmentChooser, nullptr); });
    CEnvironment& environment = *GetEnvironment();
    const auto restoreEnvironment = qScopeGuard([&environment] {
        environment.m_RefTemperature = 77.0;
        environment.m_RefPressure = 29.31;
        environment.Recompute();
    });

    struct Typed {
        const char* temperature;
        const char* pressure;
        bool taken;
    };
    // Refused ones first: the dialog stays and prompts once each.
    const Typed typed[] = {
        {"-24", "15", false}, {"-24", "137", false}, {"-25", "100", false}, {"-24", "100", true}};
    // One entry is added per typed pair and compared after the dialog has ended, since a failed
    // check inside the lambda would leave only the lambda.
    std::vector<std::size_t> prompts;
    std::vector<bool> stayed;
    // The handler has to be registered before EditEnvironment(), which does not return until the
    // dialog is finished.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEnvironmentDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->Controls().temperatureUnit->text(), QStringLiteral("°C"));
        QCOMPARE(dialog->Controls().pressureUnit->text(), QStringLiteral("kPa"));
        for (const Typed& t : typed) {
            // A new sink for each pair makes the count below that pair's own prompts.
            CScopedRecordingSink sink;
            dialog->Controls().temperature->setText(QString::fromLatin1(t.temperature));
            dialog->Controls().pressure->setText(QString::fromLatin1(t.pressure));
            QTest::mouseClick(dialog->Controls().buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            prompts.push_back(sink.Messages().size());
            stayed.push_back(dialog->isVisible());
        }
    });
    EditEnvironment(program.app);
    QCOMPARE(prompts, (std::vector<std::size_t>{1, 1, 1, 0}));
    QCOMPARE(stayed, (std::vector<bool>{true, true, true, false}));
    // -24 °C is -43.2 + 32 = -11.2 °F. The pressure is stored in the unit that GetPressureFactor()
    // multiplies into kPa, so the 100 typed is divided by it. The tolerance allows for rounding in
    // the conversions.
    QVERIFY(qAbs(environment.m_RefTemperature - (-24.0 * 9.0 / 5.0 + 32.0)) < 1e-9);
    QVERIFY(qAbs(environment.m_RefPressure - 100.0 / user->m_Units.GetPressureFactor()) < 1e-9);

    // OK with 25 °C stores 77 °F and recomputes.
    environment.m_PowerFactor.clear();
    // With both factor tables emptied, finding them filled after OK proves that the correction was
    // computed again.
    environment.m_AeroFactor.clear();
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CEnvironmentDialog*>(modal);
        QVERIFY(dialog);
        dialog->Controls().temperature->setText(QStringLiteral("25"));
        dialog->accept();
    });
    EditEnvironment(program.app);
    QVERIFY(qAbs(environment.m_RefTemperature - 77.0) < 1e-9);
    QVERIFY(!environment.m_PowerFactor.empty());
    QVERIFY(!environment.m_AeroFactor.empty());

    // Cancel leaves the values and the correction as they were.
    const std::vector<double> power = environment.m_PowerFactor;
    // Read from the environment and not written as a constant, because the dialogs before this one
    // have already changed the pressure from its default.
    const double pressure = environment.m_RefPressure;
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CEnvironmentDialog*>(modal);
        QVERIFY(dialog);
        dialog->Controls().temperature->setText(QStringLiteral("0"));
        dialog->Controls().pressure->setText(QStringLiteral("50"));
        dialog->reject();
    });
    // Marks the table with 0.5 throughout, keeping its length; a recomputation on Cancel would
    // replace the marks and fail the last comparison.
    environment.m_PowerFactor.assign(power.size(), 0.5);
    EditEnvironment(program.app);
    QCOMPARE(environment.m_RefTemperature, 77.0);
    QCOMPARE(environment.m_RefPressure, pressure);
    QCOMPARE(environment.m_PowerFactor, std::vector<double>(power.size(), 0.5));
}

void TestConfigWindowCommands::regenerationEditorOkAndCancel()
{
    CScopedRecordingSink sink;
    Program program;
    CComponentDialogFactory editors(&program.frame);
    SetSeam(&CAppSeams::componentEditors, &editors);
    const auto uninstall = qScopeGuard([] { SetSeam(&CAppSeams::componentEditors, nullptr); });
    CConfigDoc* config = program.openSample(kManual);
    QVERIFY(config);
    // A reference to the live settings, so the checks after each dialog see what it stored.
    const CRegenSettings& regen = config->GetConfig().GetRegenSettings();
    QVERIFY(config->GetConfig().GetEngine().GetRating().ModelYear >= 2010);
    sink.Sink().Clear();

    // The field is looked up by its name, so the test does not depend on its position in the
    // table. Comparing through string_view compares the text and not the pointers.
    const REGEN_FIELD* minutes = nullptr;
    for (const REGEN_FIELD& field : RegenFields())
        if (std::string_view(field.current) == "highwayMinutes")
            minutes = &field;
    QVERIFY(minutes);

    double shownDefault = 0.0;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CRegenTriggerDialog*>(modal);
        QVERIFY(dialog);
        shownDefault = dialog->GetFields().values.m_HwyRegen[0];
        QLineEdit* typed = dialog->CurrentField(*minutes);
        // Selecting the old text first makes the keystrokes replace it; otherwise 12 would be
        // inserted into the number already there.
        typed->setFocus();
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("12"));
        dialog->accept();
    });
    config->GetEditing().OnRegenerationEditor();
    QVERIFY2(sink.Messages().empty(), sink.Messages().empty() ? "" : sink.Messages()[0].text.c_str());
    // An edit is kept beside the default and does not overwrite it: 12 goes to m_EditHwyRegen
    // while m_HwyRegen keeps the value the dialog started from. Of the five flags only the one for
    // this group is raised, so typing in one field must not mark the others as edited.
    QCOMPARE(regen.m_EditHwyRegen[0], 12.0);
    QCOMPARE(regen.m_HwyRegen[0], shownDefault);
    QCOMPARE(regen.m_HwyRegenEdited, std::uint8_t(1));
    QCOMPARE(regen.m_TriggersEdited, std::uint8_t(0));
    QCOMPARE(regen.m_HwyRatioEdited, std::uint8_t(0));
    QCOMPARE(regen.m_UrbanRatioEdited, std::uint8_t(0));
    QCOMPARE(regen.m_UrbanRegenEdited, std::uint8_t(0));

    // The dialog opens again on the edited values; Cancel keeps them.
    const CRegenSettings edited = regen;
    QString shownAgain;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CRegenTriggerDialog*>(modal);
        QVERIFY(dialog);
        shownAgain = dialog->CurrentField(*minutes)->text();
        // Presses the copy button before rejecting, so that Cancel is tried after an action in the
        // dialog; the comparison with the copy taken earlier covers the whole settings object.
        QTest::mouseClick(dialog->Controls().copyHighway, Qt::LeftButton);
        dialog->reject();
    });
    config->GetEditing().OnRegenerationEditor();
    QCOMPARE(shownAgain, QStringLiteral("12"));
    QCOMPARE(regen, edited);
}

void TestConfigWindowCommands::fuelMapOfAnEngineThatUsesDef()
{
    CScopedRecordingSink sink;
    Program program;
    CConfigDoc* config = program.openSample(kManual);
    QVERIFY(config);
    const CEngine& engine = config->GetConfig().GetEngine();
    // Both this and the point count below are conditions on the sample: the engine has to use DEF,
    // and its map needs more than one speed for the order of the list to mean anything.
    QVERIFY(engine.UsesDef());
    const ENGINE_FUEL_MAP& base = engine.GetFuelMapData(false);
    QVERIFY(base.NRPMPoints > 1);
    QStringList expected;
    // Only the first NRPMPoints entries of the table are in use. They are turned into text in the
    // same order, so the comparison also fails on a missing, extra or misplaced speed in the
    // dialog's list.
    for (int line = 0; line < base.NRPMPoints; ++line)
        expected.append(QString::number(base.RPM[line]));

    CFuelMapTool tool(&program.frame);
    QStringList listed;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CFuelMapDialog*>(modal);
        QVERIFY(dialog);
        for (int i = 0; i < dialog->Controls().rpm->count(); ++i)
            listed.append(dialog->Controls().rpm->itemText(i));
        // Ends the modal dialog so that Run() can return; the list has been copied by then, as the
        // dialog's controls should not be read afterwards.
        dialog->reject();
    });
    tool.Run(config);
    QCOMPARE(listed, expected);
}

TORVANE_TEST_CLASS(TestConfigWindowCommands)
#include "test_config_window_commands.moc"
