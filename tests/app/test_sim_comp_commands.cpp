// The shell's side of the simulation comparison: opening a comparison over
// a modified one, the automatic addition of a run, and the Comparison Tables
// commands. The document, its file and the rules of adding runs are tested
// in tests/documents, its window with the views.
#include "app/auto_comparisons.h"
#include "app/main_frame.h"
#include "app/sim_comp_commands.h"
#include "app/torvane_app.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "sim_comp_program.h"
#include "test_classes.h"
#include "uikit/command_ids.h"

#include <QObject>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sim_comp_doc;

namespace {

using Program = sim_comp_doc::TestProgram<CTorvaneApp>;

} // namespace

class TestSimCompCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingAComparisonOverAModifiedOneAsksFirst();
    void theAutomaticAdditionWantsARunWithResults();
    void theComparisonTablesCommands();
};

void TestSimCompCommands::openingAComparisonOverAModifiedOneAsksFirst()
{
    Program program;
    const fs::path path = program.work() / "open.sct";
    CSimCompDoc* open = twoRows(program, path);
    QVERIFY(open);
    const fs::path second = program.work() / "second.sct";
    fs::copy_file(path, second);
    open->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        QVERIFY(!program.app.OpenDocumentFile(second.string()));
        QCOMPARE(cancel.Texts(), std::vector<std::string>{"Save changes to " + path.string() + "?"});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), open);
    QVERIFY(open->IsModified());
    {
        CScriptedSink no({IDNO});
        auto* opened = qobject_cast<CSimCompDoc*>(program.app.OpenDocumentFile(second.string()));
        QVERIFY(opened);
        QCOMPARE(program.comparisonCount(), 1);
        QCOMPARE(program.comparison(), opened);
    }
    QVERIFY(program.app.Comparisons().CloseOtherSimCompDoc(program.comparison()));
    QCOMPARE(program.comparisonCount(), 1);
    // An unchanged one closes without a question.
    const std::size_t told = program.sink.Texts().size();
    QVERIFY(program.app.Comparisons().CloseOtherSimCompDoc(nullptr));
    QCOMPARE(program.comparisonCount(), 0);
    QCOMPARE(program.sink.Texts().size(), told);
}

// Without an open comparison the automatic one is made first; a last results
// document without results is refused with a message, and a later run joins
// under the name given when no configuration is open.
void TestSimCompCommands::theAutomaticAdditionWantsARunWithResults()
{
    Program program;
    CResultsDoc* empty = program.run(kManual);
    QVERIFY(empty);
    empty->OnRunComplete(RUN_ERROR);
    program.app.Comparisons().AddToAutoSimComparison("auto");
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{"Unable to add results to comparison table"});
    CSimCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->GetTitle(), std::string("AUTOCOMP.SCT"));
    QCOMPARE(automatic->m_SimStore->m_Comment, std::string("Automatic simulation comparison."));
    QCOMPARE(automatic->m_SimStore->GetCount(), std::size_t{0});

    QVERIFY(program.run(kManual));
    program.app.Comparisons().AddToAutoSimComparison("First run");
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"First run"});
    QVERIFY(fs::exists(CSimCompDoc::AutoComparisonPath()));
    program.app.Comparisons().RemoveFromAutoSimComparison("First run");
    QVERIFY(automatic->m_SimStore->m_Rows.empty());
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
}

// Save, Save As and Edit need an open comparison; New closes the open one
// after asking (Cancel: nothing new) and shows the edit dialog.
void TestSimCompCommands::theComparisonTablesCommands()
{
    Program program;
    CMainFrame frame;
    ConnectSimCompCommands(frame, program.app);
    frame.Refresh();
    for (int id : {ID_SIM_COMP_SAVE, ID_SIM_COMP_SAVE_AS, ID_SIM_COMP_EDIT})
        QVERIFY(!frame.Command(id)->isEnabled());
    QVERIFY(frame.Command(ID_SIM_COMP_NEW)->isEnabled());
    QVERIFY(frame.Command(ID_SIM_COMP_OPEN)->isEnabled());

    WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
    frame.Command(ID_SIM_COMP_NEW)->trigger();
    CSimCompDoc* first = program.comparison();
    QVERIFY(first);
    frame.Refresh();
    for (int id : {ID_SIM_COMP_SAVE, ID_SIM_COMP_SAVE_AS, ID_SIM_COMP_EDIT})
        QVERIFY(frame.Command(id)->isEnabled());

    first->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        frame.Command(ID_SIM_COMP_NEW)->trigger();
        QCOMPARE(cancel.Texts().size(), std::size_t{1});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), first);

    const fs::path saved = program.work() / "saved.sct";
    program.dialog.answer = saved.string();
    frame.Command(ID_SIM_COMP_SAVE)->trigger();
    QVERIFY(fs::exists(saved));
    QVERIFY(!first->IsModified());
    QCOMPARE(first->GetPathName(), saved.string());
    program.area.closeAllSubWindows();
}

TORVANE_TEST_CLASS(TestSimCompCommands)
#include "test_sim_comp_commands.moc"
