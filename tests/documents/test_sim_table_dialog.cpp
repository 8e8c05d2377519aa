// "Edit Simulation Comparison Table": the copy it edits (four lines at most,
// the description's twelve characters, adding the last run once until
// Delete, the refusals and their messages, "auto", a description that is
// there already), the widgets bound to it, and Comparison Tables > Edit:
// the route check before the dialog, the copy taken on OK and nothing on
// Cancel.
#include "app_test_folders.h"
#include "comparison_table_checks.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "documents/sim_table_dialog.h"
#include "documents/sim_table_edit.h"
#include "modal.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "scripted_sink.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "test_classes.h"
#include "test_host.h"
#include "uikit/doc_template.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compared whole with what the sink recorded, so the wording and the line breaks inside these
// texts are part of what the cases check.
const std::string kFull = "Please delete a simulation before adding another";
const std::string kNoDescription =
    "Please type in a brief description for the current\nsimulation before adding it into the table";
const std::string kMixed = "It is not possible to mix Manual and Automatic Configurations";
const std::string kOtherRoute = "The current simulation may have been run on a different route\n"
                                "from the one recorded in the Simulation Comparison table.\n"
                                "Please load an appropriate table or open a new one.";

// Reads the sample from the source tree and hands its configuration to the caller; null when the
// file cannot be read, which runOf passes on as a null row.
std::unique_ptr<CConfig> sampleConfig(const char* sample)
{
    CONFIG_DOCUMENT read;
    if (Failed(ReadConfigDocument(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample, read)))
        return nullptr;
    // A member of a local is not moved from implicitly, so the move has to be written out to hand
    // over ownership.
    return std::move(read.config);
}

// A run's row as a finished run leaves it.
std::unique_ptr<CSimTable> runOf(const char* sample, const std::string& route = "Tavrin port arterial")
{
    const auto config = sampleConfig(sample);
    if (!config)
        return nullptr;
    // config is freed when this function returns, while the row lives on with the caller.
    auto row = std::make_unique<CSimTable>();
    row->SetConfig(config.get());
    row->m_RouteName = route;
    row->CRouteDataSettings::m_Distance = 25.0;
    // Later checks rest on these figures: 4.0 and 25.0 give the fuel economy of 25.0 / 4.0 = 6.25
    // in addingTheLastRun, and 25.0 is the trip distance read back after OK in the Edit case.
    row->SetResults(4.0, 0.0, 25.0, 3600.0, 50.0, 0.0, 0.0);
    return row;
}

// A store with one row for each name. automatic is the kind of its rows: 0 refuses an automatic
// run once there is a row, and 1 is what an empty store gets from adding one.
CSimStore storeOf(std::initializer_list<const char*> names, std::int32_t automatic = 0)
{
    CSimStore store = TableStoreOf<CSimStore>(names, "Route study");
    store.m_Automatic = automatic;
    return store;
}

// Members are built in the order declared and destroyed in reverse: the folders are there before
// the application loads its data at start-up, and the area given to it as main window outlives it.
struct Program {
    Program()
        : folders("torvane-simtable", CAppTestFolders::Data::Shipped), app(CTestHost::DataLoad::AtStartUp)
    {
        area.resize(1000, 700);
        area.show();
        app.SetMainWindow(&area, &area);
    }
    // Runs before any member is destroyed, so the documents close while the application and the
    // area still exist.
    ~Program() { app.CloseAllDocuments(); }
    // A results document holding a finished run of the sample over route.
    CResultsDoc* run(const char* sample, const std::string& route)
    {
        auto* results =
            qobject_cast<CResultsDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::Results), false));
        const auto row = runOf(sample, route);
        if (!results || !row)
            return nullptr;
        results->GetSimDataRef().m_SimTable.Copy(row.get());
        // The row is filled first, so that whatever the document does on completion finds the
        // totals, the route and the configuration in place.
        results->OnRunComplete(RUN_FINISHED);
        return results;
    }
    CAppTestFolders folders;
    QMdiArea area;
    CTestHost app;
};

} // namespace

class TestSimTableDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theCopyShowsFourLinesAtMost();
    void addingTheLastRun();
    void refusalsAndAuto();
    void deletingSelectedLines();
    void theDescriptionCountsCharacters();
    void theWidgets();
    void withoutARunAddIsOff();
    void editChecksTheRouteThenTakesTheCopyOnOkOnly();
};

// QtTest runs this before the cases and skips them all if it fails, so they can use what runOf
// returns for these two samples without testing it for null.
void TestSimTableDialog::initTestCase()
{
    QVERIFY(runOf("Manual T10-1650.cfg"));
    QVERIFY(runOf("Automatic KB-6 Severe.cfg"));
}

void TestSimTableDialog::theCopyShowsFourLinesAtMost()
{
    CheckFourLinesAtMost<CSimStore, CSimTableEdit, CSimTableDialog>("Route study");
}

// Added once until the list is filled again by Delete; a description that is
// there already is no reason to refuse. The first row of an empty copy gives
// the kind.
void TestSimTableDialog::addingTheLastRun()
{
    const auto run = runOf("Automatic KB-6 Severe.cfg");
    CScriptedSink sink;
    CSimTableEdit edit(storeOf({}), run.get());
    edit.SetDescription("KB-6");
    QCOMPARE(edit.AddCurrentSimulation(), CSimTableEdit::AddResult::Added);
    // The store began as 0, the manual kind; the first row of an automatic run turned it to 1.
    QCOMPARE(edit.Store().m_Automatic, 1);
    const CSimTable& added = *edit.Store().m_Rows.back();
    QVERIFY(added.m_Config);
    QCOMPARE(added.m_FuelEconomy, 25.0 / 4.0);
    QCOMPARE(added.m_Subject, run->m_Subject);
    QVERIFY(edit.IsAdded());
    QCOMPARE(edit.AddCurrentSimulation(), CSimTableEdit::AddResult::AlreadyAdded);
    // No line is named, so no row goes, yet Delete still clears the added state. That is why the
    // next add succeeds and leaves two rows called KB-6.
    edit.DeleteLines({});
    QVERIFY(!edit.IsAdded());
    QCOMPARE(edit.AddCurrentSimulation(), CSimTableEdit::AddResult::Added);
    QCOMPARE(Descriptions(edit.Store()), (std::vector<std::string>{"KB-6", "KB-6"}));
    QVERIFY(sink.Texts().empty());
}

void TestSimTableDialog::refusalsAndAuto()
{
    const auto manual = runOf("Manual T10-1650.cfg");
    const auto automatic = runOf("Automatic KB-6 Severe.cfg");
    CScriptedSink sink;
    {
        // The description is set and the kinds agree, so the four rows alone can be the reason to
        // refuse.
        CSimTableEdit full(storeOf({"A", "B", "C", "D"}), manual.get());
        full.SetDescription("E");
        QCOMPARE(full.AddCurrentSimulation(), CSimTableEdit::AddResult::Full);
    }
    {
        // One row leaves room and the description is set, so only the automatic run against a
        // manual table can refuse.
        CSimTableEdit mixed(storeOf({"A"}, 0), automatic.get());
        mixed.SetDescription("E");
        QCOMPARE(mixed.AddCurrentSimulation(), CSimTableEdit::AddResult::MixedKinds);
        QCOMPARE(Descriptions(mixed.Store()), std::vector<std::string>{"A"});
    }
    CSimTableEdit edit(storeOf({"A"}), manual.get());
    QCOMPARE(edit.AddCurrentSimulation(), CSimTableEdit::AddResult::NoDescription);
    // One sink spans all three refusals: each gave exactly one message, in the order the cases
    // ran.
    QCOMPARE(sink.Texts(), (std::vector<std::string>{kFull, kMixed, kNoDescription}));
    edit.SetDescription("auto");
    QCOMPARE(edit.AddCurrentSimulation(), CSimTableEdit::AddResult::Added);
    // "auto" is replaced by a name with a number: A was the one row there, so the new second row
    // is Config 2.
    QCOMPARE(Descriptions(edit.Store()), (std::vector<std::string>{"A", "Config 2"}));
    // The word is used up by the add, whereas in addingTheLastRun the second add still gets KB-6
    // without a new SetDescription.
    QCOMPARE(edit.GetDescription(), std::string());
}

void TestSimTableDialog::deletingSelectedLines()
{
    CheckDeletingSelectedLines<CSimStore, CSimTableEdit, CSimTableDialog>();
}

void TestSimTableDialog::theDescriptionCountsCharacters()
{
    CheckDescriptionCountsCharacters<CSimStore, CSimTableEdit, CSimTableDialog>();
}

void TestSimTableDialog::theWidgets()
{
    const auto run = runOf("Manual T10-1650.cfg");
    QWidget parent;
    parent.resize(900, 700);
    parent.show();
    // Two lines to begin with, so the line added during the checks is the third, index 2 in the
    // list.
    CSimTableDialog dialog(storeOf({"Manual T10-1650.cfg", "Automated VX9-OA-1450.cfg"}), run.get(), &parent);
    CheckTheWidgets(dialog,
                    {QStringLiteral("Edit Simulation Comparison Table"), QStringLiteral("&Simulations:"),
                     QStringLiteral("Desc&ription:"), QStringLiteral("&Add Current Simulation"),
                     QStringLiteral("&Delete Simulation"), kNoDescription, "Lighter axle",
                     QStringLiteral("Port arterial, loaded\nthree candidates"),
                     QStringLiteral("sim_table_dialog")});
    // The added line shows the run's subject.
    QCOMPARE(dialog.List()->topLevelItem(2)->text(1).toStdString(), run->m_Subject);
}

void TestSimTableDialog::withoutARunAddIsOff()
{
    CheckAddIsOffWithNothingToAdd<CSimStore, CSimTableDialog>();
}

void TestSimTableDialog::editChecksTheRouteThenTakesTheCopyOnOkOnly()
{
    Program program;
    auto* doc = qobject_cast<CSimCompDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::SimComp), true));
    QVERIFY(doc);
    for (const char* name : {"A", "B"})
        doc->m_SimStore->AddRow().m_Description = name;
    doc->m_SimStore->m_RouteName = "Harbour loop";
    // The same distance as runOf gives its runs, so the route's name alone decides between the
    // refusal and the dialog below.
    doc->m_SimStore->CRouteDataSettings::m_Distance = 25.0;

    // A last run on another route: told, no dialog.
    QVERIFY(program.run("Manual T10-1650.cfg", "Tavrin port arterial"));
    {
        CScriptedSink sink;
        doc->OnEdit();
        QCOMPARE(sink.Texts(), std::vector<std::string>{kOtherRoute});
    }

    // On the rows' route: the dialog, with Add on; Cancel changes nothing.
    QVERIFY(program.run("Manual T10-1650.cfg", "Harbour loop"));
    // Kept for its address: Cancel must leave the very same store object in the document, not an
    // equal one.
    const CSimStore* before = doc->m_SimStore.get();
    // Set before OnEdit, which does not return until the dialog is closed. The handler deletes row
    // A in the dialog and then rejects, so A still being in the document shows that the dialog
    // worked on a copy.
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CSimTableDialog*>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->AddButton()->isEnabled());
        dialog->List()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(dialog->DeleteButton(), Qt::LeftButton);
        dialog->reject();
    });
    doc->OnEdit();
    QCOMPARE(doc->m_SimStore.get(), before);
    QCOMPARE(Descriptions(*doc->m_SimStore), (std::vector<std::string>{"A", "B"}));
    QVERIFY(!doc->IsModified());

    // OK: the copy, with the run added under a description already there.
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CSimTableDialog*>(modal);
        QVERIFY(dialog);
        dialog->Description()->setText(QStringLiteral("B"));
        QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
        dialog->Comment()->setPlainText(QStringLiteral("edited"));
        dialog->accept();
    });
    doc->OnEdit();
    QCOMPARE(Descriptions(*doc->m_SimStore), (std::vector<std::string>{"A", "B", "B"}));
    QCOMPARE(doc->m_SimStore->m_Comment, std::string("edited"));
    // Index 2 is the row just added; its distance shows that the run's results came along with the
    // description.
    QCOMPARE(doc->m_SimStore->m_Rows[2]->m_TripDistance, 25.0);
    QVERIFY(doc->IsModified());
    doc->SetModifiedFlag(false);

    // A comparison without a route takes the last run's.
    doc->m_SimStore->Reset();
    // Even with the dialog rejected, the route is taken from the last run, unlike the edits to the
    // rows, which Cancel drops.
    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    doc->OnEdit();
    QCOMPARE(doc->m_SimStore->m_RouteName, std::string("Harbour loop"));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the definition it needs.
TORVANE_TEST_CLASS(TestSimTableDialog)
#include "test_sim_table_dialog.moc"
