// Every dialog of the program, opened over a shipped sample as its command
// opens it, walked widget by widget: no two controls share a mnemonic, and
// every field has a label whose mnemonic leads to it (keyboard_checks.h). A
// dialog also fits a screen of 1024 x 700. With TORVANE_SHOTS_DIR set, each is
// kept there as a picture.
#include "app/about_dialog.h"
#include "app/app_services.h"
#include "app/format_dialog.h"
#include "app/general_options_dialog.h"
#include "app/print_reports.h"
#include "app/print_reports_dialog.h"
#include "app/select_config_dialog.h"
#include "app/torvane_app.h"
#include "app/welcome_dialog.h"
#include "dataset/data_file_manager.h"
#include "dialogs/accessories_dialog.h"
#include "dialogs/aero_options_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/axle_editor_dialogs.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/config_warn_dlg.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/eng_rating_ed_dlg.h"
#include "dialogs/engine_dialog.h"
#include "dialogs/engine_edit_dlg.h"
#include "dialogs/engine_sel_dialog.h"
#include "dialogs/environment_dialog.h"
#include "dialogs/gears_dialog.h"
#include "dialogs/regen_trigger_dialog.h"
#include "dialogs/shift_edit_dlg.h"
#include "dialogs/tire_editor_dialogs.h"
#include "dialogs/tires_dialog.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_ed_dialog.h"
#include "dialogs/trans_sub_dialogs.h"
#include "documents/config_doc.h"
#include "documents/config_table_dialog.h"
#include "documents/sim_table_dialog.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "model/config_warnings.h"
#include "people/customers_dialog.h"
#include "people/login_dialog.h"
#include "people/units_dialog.h"
#include "people/user_admin_dialog.h"
#include "people/user_details_dialog.h"
#include "performance/qt/axle_comparison_dialog.h"
#include "performance/qt/idlewise_dialog.h"
#include "performance/qt/ratio_calculator.h"
#include "simulation/config_store.h"
#include "simulation/dynamometer.h"
#include "simulation/qt/dynamometer_dialogs.h"
#include "simulation/qt/prepare_sim_dialog.h"
#include "simulation/qt/progress_dialog.h"
#include "simulation/qt/route_builder_dialog.h"
#include "simulation/qt/route_select_dialog.h"
#include "simulation/route_builder.h"
#include "simulation/sim_store.h"
#include "test_classes.h"

#include "app_test_folders.h"
#include "chart_checks.h"
#include "keyboard_checks.h"

#include <QDir>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What a dialog is opened over: the shipped data, an application, and a
// shipped manual configuration as the current one.
struct KEYS_WORLD {
    CTorvaneApp& app;
    CConfigDoc& doc;
    CDataFileManager& data;
    CConfig& config() const { return doc.GetConfig(); }
};

struct KEYS_DIALOG {
    const char* name;
    std::function<std::unique_ptr<QDialog>(KEYS_WORLD&)> open;
};

// Windows a dialog needs beside it for the life of one row (an editor's
// owner), closed before the next.
std::vector<std::unique_ptr<QWidget>>& KeptBeside()
{
    static std::vector<std::unique_ptr<QWidget>> kept;
    return kept;
}

template <class TDialog, class... Args> std::unique_ptr<QDialog> made(Args&&... args)
{
    return std::make_unique<TDialog>(std::forward<Args>(args)...);
}

const std::vector<KEYS_DIALOG>& Dialogs()
{
    static const std::vector<KEYS_DIALOG> dialogs = {
        // The shell's own.
        {"About", [](KEYS_WORLD&) { return made<CAboutDlg>(); }},
        {"Customers", [](KEYS_WORLD&) { return made<CCustomersDialog>(); }},
        {"Format", [](KEYS_WORLD&) { return made<CFormatDialog>(); }},
        {"Options", [](KEYS_WORLD&) { return made<CGeneralOptionsDialog>(*GetCurrentUser()); }},
        {"Login", [](KEYS_WORLD&) { return made<CLoginDialog>(); }},
        {"Units", [](KEYS_WORLD&) { return made<CUnitsDialog>(); }},
        {"User Administration", [](KEYS_WORLD&) { return made<CUserAdminDialog>(); }},
        {"Details", [](KEYS_WORLD&) { return made<CUserDetailsDialog>(); }},
        {"Welcome", [](KEYS_WORLD&) { return made<CWelcome>(*GetCurrentUser()); }},
        {"Select Configuration", [](KEYS_WORLD& world) { return made<CSelectConfigDialog>(world.app); }},
        {"Print Reports",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             PRINT_REPORTS_STATE state;
             state.configComplete = true;
             static std::unique_ptr<CPrintReportsChoice> choice;
             choice = std::make_unique<CPrintReportsChoice>(state);
             return made<CPrintReportsDialog>(*choice, world.doc.GetTitle());
         }},
        {"Edit Performance Comparison Table",
         [](KEYS_WORLD& world) {
             static const CConfigStore store;
             return made<CConfigTableDialog>(store, &world.config());
         }},
        {"Edit Simulation Comparison Table",
         [](KEYS_WORLD&) {
             static const CSimStore store;
             return made<CSimTableDialog>(store, nullptr);
         }},
        // The calculators.
        {"Ratio Calculator", [](KEYS_WORLD& world) { return made<CRatioCalculator>(&world.config()); }},
        {"Axle Comparison",
         [](KEYS_WORLD& world) {
             return made<CAxleComparisonDialog>(world.config(), world.data.GetAxleDataFile(),
                                                GetCurrentUser()->m_Units);
         }},
        {"Idlewise", [](KEYS_WORLD&) { return made<CIdlewiseDialog>(GetCurrentUser()->m_Units); }},
        // The seven component dialogs and what they open.
        {"Application",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CApplicDialog>();
             dialog->SetApplication(world.doc, world.config().GetApplication());
             return dialog;
         }},
        {"Aerodynamics Options",
         [](KEYS_WORLD&) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CAeroOptionsDlg>();
             dialog->m_TractorOptions = true;
             dialog->m_MaxTrailers = 3;
             return dialog;
         }},
        {"Engine",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CEngineDialog>(world.config().GetEngine());
             dialog->SetEngine(world.doc, world.config().GetEngine());
             return dialog;
         }},
        {"Transmission",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CTransDialog>();
             dialog->SetTransmission(world.doc, world.config().GetTransmission());
             return dialog;
         }},
        {"Auxiliary Transmission",
         [](KEYS_WORLD&) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CAuxTransDialog>();
             dialog->SetRatios(4, {1.0, 0.9, 0.8, 0.7});
             return dialog;
         }},
        {"Progressive Shift Schedule", [](KEYS_WORLD&) { return made<CProgShiftDialog>(); }},
        {"Torque Converter", [](KEYS_WORLD&) { return made<CConverterDialog>(); }},
        {"Remove Unwanted Gears",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CGearsDialog>();
             dialog->SetTransmission(world.config().GetTransmission(), {});
             return dialog;
         }},
        {"Driveline",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CDrivelineDlg>();
             dialog->SetDriveline(world.doc, world.doc.GetDriveline());
             return dialog;
         }},
        {"Tires",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CTiresDialog>();
             dialog->SetTires(world.doc, world.config().GetTires());
             return dialog;
         }},
        {"Axles",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CAxlesDialog>();
             dialog->SetAxles(world.doc, world.config().GetAxles());
             return dialog;
         }},
        {"Accessories",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CAccessoriesDialog>();
             dialog->SetAccessories(world.doc, world.config().GetAccessories());
             return dialog;
         }},
        {"User-Entered Shift Schedule",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CShiftEditDlg>();
             dialog->SetTransmission(world.doc, world.config().GetTransmission(),
                                     world.config().GetAxles().GetSpeedCount());
             return dialog;
         }},
        {"Regeneration Editor", [](KEYS_WORLD&) { return made<CRegenTriggerDialog>(); }},
        {"Environmental Conditions", [](KEYS_WORLD&) { return made<CEnvironmentDialog>(59.0, 29.92); }},
        {"Fuel Map", [](KEYS_WORLD& world) { return made<CFuelMapDialog>(world.config().GetEngine()); }},
        {"Performance Curve", [](KEYS_WORLD&) { return made<CPerformanceDialog>(); }},
        {"Advisory Notes",
         [](KEYS_WORLD&) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CConfigWarnWindow>();
             CConfigWarnValues notes;
             dialog->SetWarnings(notes);
             return dialog;
         }},
        // The data editors.
        {"Engine Data",
         [](KEYS_WORLD& world) {
             return made<CEngineSelDialog>(world.data.GetEngineDataFile(), world.data.GetCPEngineDataFile(),
                                           world.config().GetEngine());
         }},
        {"Engine Rating",
         [](KEYS_WORLD& world) {
             return made<CEngRatingEdDlg>(RatingEditMode::Modify, world.config().GetEngine().GetRatingId(),
                                          world.data.GetEngineDataFile(), CEngRatingEdDlg::StoreRating());
         }},
        {"Power Curve",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CEngineEditDlg>();
             dialog->SetCurve(world.config().GetEngine().m_Rated.Curve);
             return dialog;
         }},
        {"Transmission Data",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             // The editor is owned by a transmission dialog, as its Add opens it.
             auto owner = std::make_unique<CTransDialog>();
             owner->SetTransmission(world.doc, world.config().GetTransmission());
             owner->show();
             CTransDialog& shown = *owner;
             KeptBeside().push_back(std::move(owner));
             return made<CTransEdDialog>(TransEdMode::Add, shown);
         }},
        {"Axle Data", [](KEYS_WORLD&) { return made<CAxleSelDialog>(); }},
        {"Axle Ratio", [](KEYS_WORLD&) { return made<CAxleEdDialog>(CAxleEdValues::Mode::Add, "Dana", 1, 3.55); }},
        {"Tire Data", [](KEYS_WORLD&) { return made<CTiresSelDialog>(); }},
        {"Tire",
         [](KEYS_WORLD&) { return made<CTiresEdDialog>(CTiresEdValues::Mode::Add, 2, nullptr); }},
        // The route and run dialogs.
        {"Select Route",
         [](KEYS_WORLD& world) { return made<CRouteSelectDialog>(GetRouteNetwork(world.data), -1, false); }},
        {"Build Route", [](KEYS_WORLD& world) { return made<CRouteBuilderDialog>(GetRouteNetwork(world.data)); }},
        {"Simulation Details",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CPrepareSim>(world.config().GetApplication().GetGrossWeight(1.0));
             dialog->SetConfig(&world.config(), world.doc.GetTitle());
             return dialog;
         }},
        {"Simulation Progress", [](KEYS_WORLD&) { return made<CProgressDialog>(); }},
        {"Dynamometer Setup",
         [](KEYS_WORLD&) {
             static CDynamometer dyno;
             return made<CDynamometerSetupDlg>(dyno);
         }},
        {"Dynamometer Engine",
         [](KEYS_WORLD&) { return made<CDynamometerEngineDlg>(ProgramConfigTables().engine, CUnitSettings()); }},
    };
    return dialogs;
}

void KeepPicture(QWidget* dialog, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    dialog->grab().save(folder + QStringLiteral("/dialog-") + QString(name).replace(QLatin1Char(' '), QLatin1Char('-')) +
                        QStringLiteral(".png"));
}

} // namespace

class TestDialogKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { KeptBeside().clear(); }
    void everyMnemonicLeadsToOneControlAndEveryFieldHasOne_data();
    void everyMnemonicLeadsToOneControlAndEveryFieldHasOne();
    void theWalkFindsClashesAndUnlabelledFields();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<QMdiArea> m_Area;
    CConfigDoc* m_Doc = nullptr;
};

void TestDialogKeys::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-dialog-keys", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    m_Area = std::make_unique<QMdiArea>();
    m_Area->resize(1024, 700);
    m_Area->show();
    m_App->SetMainWindow(m_Area.get(), m_Area.get());
    CScopedRecordingSink quiet;
    m_Doc = OpenSampleCopy(*m_App, m_Folders->Root(), "Manual T10-1650.cfg", "keys.cfg");
    QVERIFY(m_Doc);
}

void TestDialogKeys::cleanupTestCase()
{
    if (m_Doc) {
        m_Doc->SetModifiedFlag(false);
        m_Doc->OnCloseDocument();
    }
    m_App.reset();
    m_Area.reset();
    m_Folders.reset();
}

void TestDialogKeys::everyMnemonicLeadsToOneControlAndEveryFieldHasOne_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Dialogs().size(); ++i)
        QTest::newRow(Dialogs()[i].name) << static_cast<int>(i);
}

void TestDialogKeys::everyMnemonicLeadsToOneControlAndEveryFieldHasOne()
{
    QFETCH(int, index);
    const KEYS_DIALOG& entry = Dialogs()[static_cast<std::size_t>(index)];
    CScopedRecordingSink quiet;
    KEYS_WORLD world{*m_App, *m_Doc, m_App->Services().DataFiles()};
    std::unique_ptr<QDialog> dialog = entry.open(world);
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    KeepPicture(dialog.get(), QString::fromLatin1(entry.name));

    const QStringList problems = keyboard_checks::KeyboardProblems(dialog.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    const QSize size = dialog->size();
    QVERIFY2(size.width() <= 1024 && size.height() <= 700,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    dialog->reject();
}

// The walk itself, on a window made to break each rule once.
void TestDialogKeys::theWalkFindsClashesAndUnlabelledFields()
{
    QDialog window;
    auto* ratio = new QLineEdit(&window);
    auto* ratioLabel = new QLabel(QStringLiteral("&Ratio:"), &window);
    ratioLabel->setBuddy(ratio);
    new QPushButton(QStringLiteral("T&ridem"), &window);
    auto* maker = new QComboBox(&window);
    auto* makerLabel = new QLabel(QStringLiteral("Manufacturer:"), &window);
    makerLabel->setBuddy(maker);
    new QLineEdit(&window);
    new QLabel(QStringLiteral("&Orphan"), &window);
    auto* shown = new QPushButton(QStringLiteral("Fish && &Chips"), &window);
    auto* hidden = new QPushButton(QStringLiteral("&Cached"), &window);
    hidden->hide();
    (void)shown;

    QStringList problems = keyboard_checks::KeyboardProblems(&window);
    problems.sort();
    QCOMPARE(problems.size(), 4);
    QVERIFY2(problems[0].startsWith(QStringLiteral("Alt+R is shared by ")), qPrintable(problems[0]));
    QVERIFY(problems[0].contains(QStringLiteral("QLineEdit")) && problems[0].contains(QStringLiteral("T&ridem")));
    QVERIFY2(problems[1].startsWith(QStringLiteral("field without a label: QLineEdit")), qPrintable(problems[1]));
    QCOMPARE(problems[2], QStringLiteral("label without a mnemonic: QLabel \"Manufacturer:\""));
    QCOMPARE(problems[3], QStringLiteral("mnemonic leads nowhere: QLabel \"&Orphan\""));
}

TORVANE_TEST_CLASS(TestDialogKeys)
#include "test_dialog_keys.moc"
