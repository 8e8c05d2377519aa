// The three calculators as a user reaches them from the Utilities menu: which
// commands are enabled, what each dialog starts from, that the next opening
// starts from the defaults again, and that none of them changes the
// configuration or marks it modified. Pictures of each dialog over the main
// window, in English and in metric units, go to TORVANE_SHOTS_DIR.
#include "app/app_commands.h"
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/shell_seams.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "calculators/axle_comparison_dialog.h"
#include "calculators/calculator_tools.h"
#include "calculators/idlewise_dialog.h"
#include "calculators/ratio_calculator.h"
#include "chart_checks.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "model/config.h"
#include "people/accounts/user_login.h"
#include "shots.h"
#include "test_classes.h"
#include "uikit/command_ids.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Drives the three calculator dialogs through the main window's own actions and checks them from
// inside the trigger call. The application, window and tools are built once and shared by the
// tests, and the login prompts all answer false. The axle comparison test opens the sample
// configuration that the later tests use through m_Manual, so the tests must run in their declared
// order. runCommand carries each of them: it hooks the next modal dialog, triggers the command,
// lets a step inspect the dialog and then closes it if it is still open.
struct NoPrompts : CLoginPrompts {
    bool ShowLoginDialog(std::string&, std::string&) override { return false; }
    bool ShowUserDetails(std::string&, std::string&, CAddress&) override { return false; }
    bool ShowUnits(CUnitSettings&) override { return false; }
};

} // namespace

class TestCalculatorCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void axleComparisonWantsACompleteConfiguration();
    void ratioCalculatorStartsFromTheConfiguration();
    void idlewiseStartsFromTheDefaultsEachTime();
    void whatAUserSees_data();
    void whatAUserSees();

private:
    // Triggers a command and runs step on the dialog it opens, which step closes.
    template <class Dialog> void runCommand(int id, std::function<void(Dialog&)> step);

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
    std::unique_ptr<CCalculatorTools> m_Tools;
    NoPrompts m_Prompts;
    // Set by axleComparisonWantsACompleteConfiguration and used by the tests after it. As a
    // QPointer it turns null if the document is deleted, which QVERIFY(m_Manual) would catch.
    QPointer<CConfigDoc> m_Manual;
};

// The hook is set before the trigger because the dialog has to be handled while trigger() is still
// running; ran is read as soon as it returns. A failed check inside step leaves step alone, so the
// dialog is still closed afterwards. A failed check in this function returns to the calling test,
// which goes on with its next line.
template <class Dialog> void TestCalculatorCommands::runCommand(int id, std::function<void(Dialog&)> step)
{
    bool ran = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        // A modal window of another type leaves ran false but is still rejected below, so the
        // trigger can return and the failure is reported by the last check.
        ran = dialog != nullptr;
        if (dialog)
            step(*dialog);
        // A step may have closed the dialog itself, as the idle calculator's does with OK; then
        // there is nothing left to reject.
        if (modal->isVisible())
            qobject_cast<QDialog*>(modal)->reject();
    });
    QAction* command = m_Frame->Command(id);
    QVERIFY(command->isEnabled());
    command->trigger();
    QVERIFY(ran);
}

void TestCalculatorCommands::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-calculator-commands", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    // A failure here in initTestCase makes Qt Test skip the test functions, so none of them runs
    // with a load mask other than 0.
    QCOMPARE(m_App->Services().DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CMainFrame>(nullptr, 1024);
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    ConnectAppCommands(*m_Frame, *m_App, m_Prompts);
    m_Tools = std::make_unique<CCalculatorTools>(m_App->Seams(), m_Frame.get());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    // The picture test maps menu positions from this window and compares dialog geometry with it,
    // so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_Frame.get()));
}

void TestCalculatorCommands::cleanupTestCase()
{
    // Teardown runs against the order of construction: documents close while the window and its
    // MDI area still exist, the tools go before the window they were given, and the folders go
    // last.
    m_App->CloseAllDocuments();
    m_Tools.reset();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestCalculatorCommands::init()
{
    // Qt Test calls init before each test function and each data row, so the metric preset of one
    // row does not carry over into the next.
    GetCurrentUser()->m_Units = CUnitSettings();
}

void TestCalculatorCommands::axleComparisonWantsACompleteConfiguration()
{
    // With no document open, two calculators are available and the axle comparison is not. Refresh
    // makes the window work out its command states again after each change of document.
    m_Frame->Refresh();
    QVERIFY(m_Frame->Command(ID_UTILITIES_RATIO_CALCULATOR)->isEnabled());
    QVERIFY(m_Frame->Command(ID_UTILITIES_IDLE_CALCULATOR)->isEnabled());
    QVERIFY(!m_Frame->Command(ID_UTILITIES_AXLE_COMPARISON)->isEnabled());
    CConfigDoc* blank = m_App->NewConfiguration();
    QVERIFY(blank && !blank->GetConfig().IsComplete());
    m_Frame->Refresh();
    QVERIFY(!m_Frame->Command(ID_UTILITIES_AXLE_COMPARISON)->isEnabled());
    // Cleared so that closing finds no unsaved change in the blank document.
    blank->SetModifiedFlag(false);
    m_App->CloseAllDocuments();

    // This copy stays open after the test; the following tests work on it as the current
    // configuration.
    m_Manual = OpenSampleCopy(*m_App, m_Folders->Root(), "Manual T10-1650.cfg", "manual.cfg");
    QVERIFY(m_Manual && m_Manual->GetConfig().IsComplete());
    m_Frame->Refresh();
    QVERIFY(m_Frame->Command(ID_UTILITIES_AXLE_COMPARISON)->isEnabled());

    // It reads the configuration and leaves it as it was.
    const CConfig& config = m_Manual->GetConfig();
    // Taken by value before the dialog opens, so the comparison after it closes would show a
    // change in the configuration.
    const double axle = config.GetAxles().GetRatio(0);
    QVERIFY(!m_Manual->IsModified());
    runCommand<CAxleComparisonDialog>(ID_UTILITIES_AXLE_COMPARISON, [&](CAxleComparisonDialog& dialog) {
        // The dialog shows two decimals, so a ratio of 3.9 is expected as "3.90".
        QCOMPARE(dialog.Current(0)->text(), QString::asprintf("%.2f", axle));
        QCOMPARE(dialog.Manufacturer()->text(), QString::fromStdString(config.GetAxles().GetManufacturer()));
        QVERIFY(dialog.Alternatives()->columnCount() > 0);
    });
    QCOMPARE(config.GetAxles().GetRatio(0), axle);
    QVERIFY(!m_Manual->IsModified());
}

void TestCalculatorCommands::ratioCalculatorStartsFromTheConfiguration()
{
    QVERIFY(m_Manual);
    QCOMPARE(m_App->Finders().GetCurrentConfigDoc(), m_Manual.data());
    const CConfig& config = m_Manual->GetConfig();
    const CTransmission& transmission = config.GetTransmission();
    // Steps count from zero, so a box with ten forward steps has its top one at index 9.
    const auto top = static_cast<std::uint8_t>(transmission.GetStepCount(Direction::Forward) - 1);
    double ratio = transmission.GetTransRatio(Direction::Forward, top);
    // The overall ratio includes the last auxiliary ratio: 0.8 in the main box with 0.5 behind it
    // gives 0.4. Without auxiliary ratios the main ratio stands, and the count check keeps the
    // index from going below zero.
    if (transmission.GetAuxRatioCount() > 0)
        ratio *= transmission.GetAuxRatios()[transmission.GetAuxRatioCount() - 1];
    const double limit = config.GetEngine().GetSpeedLimit(1.0);
    runCommand<CRatioCalculator>(ID_UTILITIES_RATIO_CALCULATOR, [&](CRatioCalculator& dialog) {
        QCOMPARE(dialog.Solver().m_TransRatio, ratio);
        QCOMPARE(dialog.Edit(RATIO_ENGINE_SPEED)->text(),
                 QString::number(config.GetEngine().GetGovernedRpm()));
        QCOMPARE(dialog.Solver().m_VehicleSpeed, limit);
        // Adding 0.5 before the cast rounds a positive value to the nearest whole number: 501.6
        // becomes 502, 501.4 becomes 501.
        QCOMPARE(dialog.Solver().m_TireRevs, int(config.GetTires().GetRevsPerDistance(1.0) + 0.5));
        // Typing changes only the calculator.
        QLineEdit* speed = dialog.Edit(RATIO_VEHICLE_SPEED);
        // Selecting the old text makes the typed digits replace it instead of joining it.
        speed->selectAll();
        QTest::keyClicks(speed, "50");
        QCOMPARE(dialog.Solver().m_VehicleSpeed, 50.0);
    });
    QCOMPARE(config.GetEngine().GetSpeedLimit(1.0), limit);
    QVERIFY(!m_Manual->IsModified());
}

void TestCalculatorCommands::idlewiseStartsFromTheDefaultsEachTime()
{
    // Records the messages raised during this test so that they can be counted.
    CScopedRecordingSink sink;
    runCommand<CIdlewiseDialog>(ID_UTILITIES_IDLE_CALCULATOR, [&](CIdlewiseDialog& dialog) {
        QCOMPARE(dialog.parentWidget(), m_Frame.get());
        QLineEdit* vehicles = dialog.Input(IDLE_VEHICLES);
        vehicles->selectAll();
        // 65001 vehicles is refused: OK leaves the dialog open and exactly one message is
        // recorded.
        QTest::keyClicks(vehicles, "65001");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(sink.Messages().size(), std::size_t(1));
        vehicles->selectAll();
        // 20 is accepted, so OK closes the dialog from within the step and runCommand finds it no
        // longer visible.
        QTest::keyClicks(vehicles, "20");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog.isVisible());
    });
    runCommand<CIdlewiseDialog>(ID_UTILITIES_IDLE_CALCULATOR, [](CIdlewiseDialog& dialog) {
        // The 20 accepted in the first opening is not kept; the new dialog shows 100 again.
        QCOMPARE(dialog.Input(IDLE_VEHICLES)->text(), QStringLiteral("100"));
    });
    QVERIFY(!m_Manual->IsModified());
}

void TestCalculatorCommands::whatAUserSees_data()
{
    QTest::addColumn<int>("preset");
    QTest::newRow("english") << 0;
    QTest::newRow("metric") << 1;
}

void TestCalculatorCommands::whatAUserSees()
{
    QFETCH(int, preset);
    GetCurrentUser()->m_Units.SetPreset(preset);
    // The row name ends each picture's name, as in "utilities_menu_metric", so the two rows do not
    // overwrite each other.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QMenu* utilities = m_Frame->UtilitiesMenu();
    QVERIFY(utilities);
    // popup() returns at once, so the menu can be photographed while open; it is hidden again
    // before the first dialog is triggered.
    utilities->popup(m_Frame->mapToGlobal(QPoint(60, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(utilities));
    SaveShot(utilities, QStringLiteral("utilities_menu_") + tag);
    utilities->hide();

    // Each dialog over the main window, as the frame and the dialog show together.
    const auto keep = [this, tag](const QString& name) {
        // Builds the step for one picture. The name is captured by value because the returned
        // function outlives the reference it came in by. It takes a plain QDialog, so one function
        // serves all three dialog types through the small wrappers below.
        return [this, tag, name](QDialog& dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QRect frame = m_Frame->frameGeometry();
            // The second argument asks for a point strictly inside, not on the edge. Only the
            // dialog's centre is tested, so a dialog that reaches past the window's border still
            // passes.
            QVERIFY(frame.contains(dialog.frameGeometry().center(), true));
            SaveShot(&dialog, name + QStringLiteral("_over_frame_") + tag);
        };
    };
    runCommand<CRatioCalculator>(ID_UTILITIES_RATIO_CALCULATOR,
                                 [&](CRatioCalculator& d) { keep(QStringLiteral("ratio"))(d); });
    runCommand<CIdlewiseDialog>(ID_UTILITIES_IDLE_CALCULATOR,
                                [&](CIdlewiseDialog& d) { keep(QStringLiteral("idlewise"))(d); });
    runCommand<CAxleComparisonDialog>(ID_UTILITIES_AXLE_COMPARISON,
                                      [&](CAxleComparisonDialog& d) { keep(QStringLiteral("axle"))(d); });
    QVERIFY(!m_Manual->IsModified());
}

TORVANE_TEST_CLASS(TestCalculatorCommands)
#include "test_calculator_commands.moc"
