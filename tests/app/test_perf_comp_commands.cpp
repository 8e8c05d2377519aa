// The shell's side of the performance comparison: the automatic comparison
// that follows the configurations opened and closed, opening a comparison
// over another, and the Comparison Tables commands. The document and its
// file are tested in tests/documents, its window with the views.
#include "app/auto_comparisons.h"
#include "app/main_frame.h"
#include "app/perf_comp_commands.h"
#include "app/torvane_app.h"
#include "component_edits.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "full_disk.h"
#include "modal.h"
#include "perf_comp_program.h"
#include "performance/result_frame.h"
#include "test_classes.h"
#include "uikit/command_ids.h"

#include <QObject>
#include <QTest>
#include <QWidget>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace perf_comp_doc;

namespace {

using Program = perf_comp_doc::TestProgram<CTorvaneApp>;

} // namespace

// Each case builds its own Program, so the application, its open documents and the recorded
// messages start afresh. Cases either open files through the application, which feeds the
// automatic comparison by itself, or call Comparisons() directly. A direct call adds nothing while
// suppression is on, and opening a configuration leaves it on, so those cases lift it first and
// set it again afterwards.
class TestPerfCompCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFirstConfigurationOpenedStartsTheAutomaticComparison();
    void aFullDiskIsToldOnceNamingTheAutomaticComparison();
    void thePowerEntryNamesRatedPowerSpeedAndTorque();
    void thePowerEntryKeepsTheCurvesInInternalUnits();
    void closingAConfigurationRemovesItsRowWhenComplete();
    void anIncompleteConfigurationIsRefusedEvenWhileSuppressed();
    void openingAComparisonClosesTheOtherAfterAsking();
    void theComparisonTablesCommands();
};

void TestPerfCompCommands::theFirstConfigurationOpenedStartsTheAutomaticComparison()
{
    Program program;
    // Nothing may be open yet, or the comparison found below would not prove that opening the
    // configuration created it.
    QVERIFY(!program.comparison());
    // The sample is copied under a new name because rows are described by file name. One sample
    // can then stand in for several configurations and each row can still be told apart.
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(config);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->GetPathName(), (fs::path(GetUserDataFolder()) / "AutoComp.pct").string());
    // The title is the file name in capitals, while the path keeps its mixed case.
    QCOMPARE(automatic->GetTitle(), std::string("AUTOCOMP.PCT"));
    QCOMPARE(automatic->m_ConfigStore->m_Comment, std::string("Automatic performance comparison."));
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"TRUCK.cfg"});
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    QCOMPARE(automatic->m_PerfStore->m_Entries[0]->m_Name, std::string("TRUCK.cfg"));
    QVERIFY2(fs::exists(automatic->GetPathName()), "an addition saves the automatic comparison");
    QVERIFY(!automatic->IsModified());
    // Suppression is on again after the opening, yet the next file opened below still adds its
    // row. The flag holds back direct calls, not the opening of a file.
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
    QVERIFY(program.sink.Texts().empty());

    // The next one joins the same comparison.
    QVERIFY(program.app.OpenDocumentFile(program.sampleCopy(kManual, "BUS.cfg").string()));
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"TRUCK.cfg", "BUS.cfg"}));
}

// The user did not choose the file, so the failure names it; and a disk that
// stays full is told at the first configuration opened, not at each.
void TestPerfCompCommands::aFullDiskIsToldOnceNamingTheAutomaticComparison()
{
    Program program;
    const std::string file = (fs::path(GetUserDataFolder()) / "AutoComp.pct").string();
    const std::string told = "There is not enough space on the disk to save the file.\n\nFile: " + file;
    CTorvaneDoc* coach = nullptr;
    {
        // The disk is full only while this object lives. The inner block ends that before the
        // checks that need room again.
        const CFullDisk full;
        QVERIFY(program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
        QVERIFY(program.app.OpenDocumentFile(program.sampleCopy(kManual, "BUS.cfg").string()));
        coach = program.app.OpenDocumentFile(program.sampleCopy(kManual, "COACH.cfg").string());
        QVERIFY(coach);
    }
    // Three configurations were opened on the full disk and one message came out. The rows checked
    // next are all in memory even though no file was written.
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{told});
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"TRUCK.cfg", "BUS.cfg", "COACH.cfg"}));
    QVERIFY(!fs::exists(file));

    // Room again: the next addition saves every row, silently; a disk full
    // after that is news again.
    coach->OnCloseDocument();
    // COACH.cfg was closed first, so its row is gone and opening it again later makes a real
    // addition. This opening happens with room on the disk and must write the file without a word.
    QVERIFY(program.app.OpenDocumentFile(program.sampleCopy(kManual, "VAN.cfg").string()));
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
    QVERIFY(fs::exists(file));
    {
        const CFullDisk full;
        QVERIFY(program.app.OpenDocumentFile(program.sampleCopy(kManual, "COACH.cfg").string()));
    }
    // The successful save in between makes the next failure worth telling again, so the same text
    // now stands twice.
    QCOMPARE(program.sink.Texts(), (std::vector<std::string>{told, told}));
    QCOMPARE(program.comparison(), automatic);
    // COACH.cfg comes last because it left when it was closed and joined again after VAN.cfg.
    QCOMPARE(descriptions(*automatic),
             (std::vector<std::string>{"TRUCK.cfg", "BUS.cfg", "VAN.cfg", "COACH.cfg"}));
}

void TestPerfCompCommands::thePowerEntryNamesRatedPowerSpeedAndTorque()
{
    Program program;
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(config);
    // Opening has already stored an entry with the sample's own rating. Changing the rating
    // afterwards shows that a second add rebuilds the entry from the configuration as it is now.
    EditRating(config->GetConfig().GetEngine(), [](CEngineRating& rated) {
        rated.RatedHP = 505;
        rated.RatedRPM = 1800;
        rated.PeakTorque = 1850;
    });
    // Opening left suppression on, and a direct add would then do nothing. It is set again
    // straight after, so the rest of the case runs in the usual state.
    program.app.Comparisons().SetSuppressAutoComparison(false);
    program.app.Comparisons().AddToAutoPerfComparison(*config, "auto");
    program.app.Comparisons().SetSuppressAutoComparison(true);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    // Taken only after the second add, since that add changes what the opening stored.
    const CPerfTable& entry = *automatic->m_PerfStore->m_Entries[0];
    QCOMPARE(entry.m_Name, std::string("TRUCK.cfg"));
    // The text is rated power, "@", rated speed, "/", peak torque: 505, 1800 and 1850 give
    // 505@1800/1850.
    QCOMPARE(entry.m_Description, std::string("505@1800/1850"));
    QCOMPARE(entry.m_Comment, std::string("505@1800/1850"));
    // The row was replaced, not added twice.
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"TRUCK.cfg"});
}

void TestPerfCompCommands::thePowerEntryKeepsTheCurvesInInternalUnits()
{
    Program program;
    // A metric user: the texts follow the user's units, the curves do not.
    const CUnitSettings saved = GetCurrentUser()->m_Units;
    // The entry is built while the file opens, so the metric units need to be in force only for
    // that call. They are put back before the first check, because a failing QVERIFY leaves the
    // function at once and would hand the metric units on to later cases.
    GetCurrentUser()->m_Units = MetricUnitSettings();
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    GetCurrentUser()->m_Units = saved;
    QVERIFY(config);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    const CPerfTable& entry = *automatic->m_PerfStore->m_Entries[0];
    const CEngineRating& rated = config->GetConfig().GetEngine().GetRating();
    const CUnitSettings metric = MetricUnitSettings();
    // The rating itself is in internal units, so the expected text converts power and torque with
    // the metric factors. Speed is passed on unconverted.
    const std::string text = EnginePowerText(rated.RatedHP * metric.GetPowerFactor(), rated.RatedRPM,
                                             rated.PeakTorque * metric.GetTorqueFactor());
    QCOMPARE(entry.m_Description, text);
    QCOMPARE(entry.m_Comment, text);
    // Guards the comparison above: if the text still held the unconverted power figure, the metric
    // setting would have had no effect.
    QVERIFY(entry.m_Description.find(std::to_string(rated.RatedHP) + "@") == std::string::npos);

    QVERIFY(entry.m_Table);
    const CDataTable& table = *entry.m_Table;
    // With a single point the row count below would say little about whether the whole curve was
    // copied.
    QVERIFY(rated.Curve.m_Count > 1);
    QCOMPARE(table.GetRowCount(), int(rated.Curve.m_Count));
    QCOMPARE(table.GetDouble(0, 0), rated.Curve.m_X[0]);
    QCOMPARE(table.GetDouble(0, 1), rated.Curve.m_Y[0]);
    // Torque is not stored in the curve but worked out from power and speed as hp * 5252 / rpm. A
    // point of 505 hp at 1800 rpm would give about 1473 lb-ft.
    QCOMPARE(table.GetDouble(0, 2), rated.Curve.m_Y[0] * 5252.0 / rated.Curve.m_X[0]);
    QCOMPARE(table.GetHeadingText(1, 2), std::string("hp"));
    QCOMPARE(table.GetHeadingText(2, 2), std::string("lb-ft"));

    // Closing the configuration takes the entry and its table with it.
    config->OnCloseDocument();
    // The references entry and table point into the store and must not be used once the
    // configuration has closed.
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{0});
    QVERIFY(program.sink.Texts().empty());
}

void TestPerfCompCommands::closingAConfigurationRemovesItsRowWhenComplete()
{
    Program program;
    auto* first = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "first.cfg").string()));
    auto* second = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kAutomated, "second.cfg").string()));
    QVERIFY(first && second);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->m_ConfigStore->GetCount(), std::size_t{2});

    // Incomplete: its row stays.
    second->GetConfig().SetStatus(COMPONENT_ENGINE, STATUS_NOT_SET);
    // Makes sure that unsetting the engine really left the configuration incomplete, since the
    // next checks depend on it.
    QVERIFY(!second->IsConfigComplete());
    second->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"first.cfg", "second.cfg"}));
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{2});

    // This one is complete, so its row and its performance entry both go. The row left by the
    // incomplete configuration is not touched.
    first->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"second.cfg"});
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});

    // A configuration never saved is stored under its title and ".cfg".
    auto* unsaved = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "third.cfg").string()));
    QVERIFY(unsaved);
    // Opening has already added a row named third.cfg. With the new title the same document is
    // added a second time as Config3.cfg, and closing it removes only the row under the current
    // name, so third.cfg stays.
    unsaved->SetTitle("Config3");
    program.app.Comparisons().SetSuppressAutoComparison(false);
    program.app.Comparisons().AddToAutoPerfComparison(*unsaved, "auto");
    program.app.Comparisons().SetSuppressAutoComparison(true);
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"second.cfg", "third.cfg", "Config3.cfg"}));
    unsaved->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"second.cfg", "third.cfg"}));
    // Closing has changed the rows, yet the comparison must not be left marked as modified, or the
    // user would be asked about a file they never chose.
    QVERIFY(!automatic->IsModified());
    QVERIFY(program.sink.Texts().empty());
}

void TestPerfCompCommands::anIncompleteConfigurationIsRefusedEvenWhileSuppressed()
{
    Program program;
    CConfigDoc* config = program.app.NewConfiguration();
    QVERIFY(config);
    QVERIFY(!config->IsConfigComplete());
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
    // Suppression is on here and the refusal is still told, so completeness is checked before
    // suppression. No comparison is created for a refused configuration.
    program.app.Comparisons().AddToAutoPerfComparison(*config, "auto");
    QCOMPARE(program.sink.Texts(),
             std::vector<std::string>{"Invalid Configuration!\nCannot add to comparison table."});
    QVERIFY(!program.comparison());

    // Complete but suppressed: nothing, silently.
    auto* complete = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(complete);
    // Opening the complete file created the comparison. It is closed so that the direct add below
    // would have to create a new one to have any effect.
    program.comparison()->OnCloseDocument();
    program.app.Comparisons().AddToAutoPerfComparison(*complete, "auto");
    QVERIFY(!program.comparison());
    // The one text is the refusal from before; the suppressed add told nothing.
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
}

void TestPerfCompCommands::openingAComparisonClosesTheOtherAfterAsking()
{
    Program program;
    const fs::path path = program.work() / "other.pct";
    CConfigCompDoc* open = threeRows(program, path);
    QVERIFY(open);
    const fs::path second = program.work() / "second.pct";
    // The copy is made before the flag is set and has another path, so opening it means a
    // different document and not the one already open.
    fs::copy_file(path, second);
    open->SetModifiedFlag(true);
    {
        // A scripted sink takes the questions while it lives, so the answer holds for this block
        // only.
        CScriptedSink cancel({IDCANCEL});
        // Cancel gives up the opening altogether: no document comes back, and the old comparison
        // stays open with its changes still unsaved.
        QVERIFY(!program.app.OpenDocumentFile(second.string()));
        QCOMPARE(cancel.Texts(), std::vector<std::string>{"Save Configuration File"});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), open);
    QVERIFY(open->IsModified());
    {
        // No drops the changes and lets the opening go on. The old document is closed by then, so
        // the pointer open must not be used from here.
        CScriptedSink no({IDNO});
        auto* opened = qobject_cast<CConfigCompDoc*>(program.app.OpenDocumentFile(second.string()));
        QVERIFY(opened);
        QCOMPARE(program.comparisonCount(), 1);
        QCOMPARE(program.comparison(), opened);
    }
    // The argument is the comparison to keep. With the only open one passed in, nothing is closed
    // and the call still succeeds.
    QVERIFY(program.app.Comparisons().CloseOtherPerfCompDoc(program.comparison()));
    QCOMPARE(program.comparisonCount(), 1);
    // An unchanged one closes without a question.
    const std::size_t told = program.sink.Texts().size();
    // With nothing to keep, the remaining comparison is closed too.
    QVERIFY(program.app.Comparisons().CloseOtherPerfCompDoc(nullptr));
    QCOMPARE(program.comparisonCount(), 0);
    QCOMPARE(program.sink.Texts().size(), told);
}

// Save, Save As and Edit need an open comparison; New closes the open one
// after asking (Cancel: nothing new) and shows the edit dialog.
void TestPerfCompCommands::theComparisonTablesCommands()
{
    Program program;
    CMainFrame frame;
    ConnectPerfCompCommands(frame, program.app);
    // The enabled state is brought up to date by Refresh, so it is called again once a comparison
    // is open.
    frame.Refresh();
    for (int id : {ID_PERF_COMP_SAVE, ID_PERF_COMP_SAVE_AS, ID_PERF_COMP_EDIT})
        QVERIFY(!frame.Command(id)->isEnabled());
    QVERIFY(frame.Command(ID_PERF_COMP_NEW)->isEnabled());
    QVERIFY(frame.Command(ID_PERF_COMP_OPEN)->isEnabled());

    // Arranged before the command is triggered, because the command does not return while its
    // dialog is open. Rejecting the edit dialog does not take back the new comparison, as the
    // checks below show.
    WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
    frame.Command(ID_PERF_COMP_NEW)->trigger();
    CConfigCompDoc* first = program.comparison();
    QVERIFY(first);
    frame.Refresh();
    for (int id : {ID_PERF_COMP_SAVE, ID_PERF_COMP_SAVE_AS, ID_PERF_COMP_EDIT})
        QVERIFY(frame.Command(id)->isEnabled());

    first->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        // The question comes before anything new is made. Cancel therefore ends the command
        // without an edit dialog, and no dialog answer is set up here.
        frame.Command(ID_PERF_COMP_NEW)->trigger();
        QCOMPARE(cancel.Texts(), std::vector<std::string>{"Save Configuration File"});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), first);

    const fs::path saved = program.work() / "saved.pct";
    // The comparison has never been saved, so Save has to ask for a name. This is the answer it
    // gets, and it becomes the document's path.
    program.dialog.answer = saved.string();
    frame.Command(ID_PERF_COMP_SAVE)->trigger();
    QVERIFY(fs::exists(saved));
    QVERIFY(!first->IsModified());
    QCOMPARE(first->GetPathName(), saved.string());
    // Closes the windows while the frame and the application still exist. The comparison has just
    // been saved, so closing it raises no question.
    program.area.closeAllSubWindows();
}

TORVANE_TEST_CLASS(TestPerfCompCommands)
#include "test_perf_comp_commands.moc"
