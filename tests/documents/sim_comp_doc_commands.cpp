// Cases of the class of test_sim_comp_doc.h: saving with and without a
// dialog, removing runs, opening a comparison over a modified one, the
// automatic addition, the Comparison Tables commands and the window.
#include "simulation/sim_run_driver.h"
#include "test_sim_comp_doc.h"

#include "app/auto_comparisons.h"
#include "app/main_frame.h"
#include "app/sim_comp_commands.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "modal.h"
#include "reports/views/sim_comp_view.h"
#include "uikit/command_ids.h"

#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sim_comp_doc;

// The automatic addition and Save of a document with a path save without a
// dialog; Yes in the save question and Save As always ask for a name.
void TestSimCompDoc::savingWithAndWithoutADialog()
{
    Program program;
    CSimCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    QVERIFY(program.run(kManual));
    QVERIFY(doc->AddResults("Manual"));
    const fs::path automatic = fs::path(GetUserDataFolder()) / "AutoComp.sct";
    QCOMPARE(doc->GetPathName(), automatic.string());
    QCOMPARE(doc->GetTitle(), std::string("AUTOCOMP.SCT"));
    QVERIFY(fs::exists(automatic));
    QVERIFY(!doc->IsModified());

    doc->m_SimStore->m_Comment = "changed";
    doc->SetModifiedFlag(true);
    doc->OnFileSave();
    QVERIFY(!doc->IsModified());
    QVERIFY(program.dialog.offered.empty());

    doc->SetModifiedFlag(true);
    {
        // The recording sink answers Yes (its default); the dialog is cancelled.
        CScopedRecordingSink recording;
        QVERIFY(!doc->SaveModified());
        QCOMPARE(recording.Messages().size(), std::size_t{1});
        QCOMPARE(recording.Messages()[0].text, "Save changes to " + automatic.string() + "?");
    }
    QCOMPARE(program.dialog.offered, std::vector<std::string>{automatic.string()});
    QVERIFY(doc->IsModified());

    const fs::path chosen = program.work() / "chosen";
    program.dialog.answer = chosen.string();
    {
        CScopedRecordingSink recording;
        QVERIFY(doc->SaveModified());
    }
    QCOMPARE(doc->GetPathName(), chosen.string() + ".sct");
    QVERIFY(fs::exists(chosen.string() + ".sct"));
    QVERIFY(!doc->IsModified());

    program.dialog.answer = (program.work() / "again.sct").string();
    doc->OnFileSaveAs();
    QCOMPARE(program.dialog.offered.size(), std::size_t{3});
    QCOMPARE(doc->GetPathName(), (program.work() / "again.sct").string());
    QVERIFY(program.sink.Texts().empty());
}

// Every row of the name goes, the neighbour behind a removed one too; the
// document is neither marked nor saved.
void TestSimCompDoc::removingTakesEveryRowOfTheName()
{
    Program program;
    const fs::path path = program.work() / "remove.sct";
    CSimCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    doc->SetPathName(path.string(), false);
    for (const char* name : {"A", "B", "B", "C"})
        doc->m_SimStore->AddRow().m_Description = name;
    QVERIFY(doc->RemoveResults("B"));
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"A", "C"}));
    QVERIFY(!doc->IsModified());
    QVERIFY(!fs::exists(path));
    QVERIFY(!doc->RemoveResults("Z"));
    QVERIFY(!doc->RemoveResults(""));
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{"No ID specified for Results to delete"});
}

void TestSimCompDoc::openingAComparisonOverAModifiedOneAsksFirst()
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
    QVERIFY(program.app.Comparisons().CloseOtherSimCompDoc(nullptr));
    QCOMPARE(program.comparisonCount(), 0);
}

// Without an open comparison the automatic one is made first; a last results
// document without results is refused with a message, and a later run joins
// under the name given when no configuration is open.
void TestSimCompDoc::theAutomaticAdditionWantsARunWithResults()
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
void TestSimCompDoc::theComparisonTablesCommands()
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

void TestSimCompDoc::theViewDrawsTheRouteAndTheRows()
{
    Program program;
    CSimCompDoc* doc = twoRows(program, program.work() / "shown.sct");
    QVERIFY(doc);
    auto* view = doc->FindView<CSimCompView>();
    QVERIFY(view);
    QCOMPARE(view->GetViewTitle(), std::string("Simulation Comparison Table"));
    CRecordingCanvas canvas;
    view->DrawView(canvas);
    std::vector<std::string> texts;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        texts.push_back(text.text);
    for (const std::string& expected :
         {std::string(kRoute), std::string("Manual"), std::string("Automated"), std::string("OUTPUT DATA")})
        QVERIFY2(std::find(texts.begin(), texts.end(), expected) != texts.end(), expected.c_str());

    QVERIFY(doc->RemoveResults("Manual"));
    CRecordingCanvas after;
    view->DrawView(after);
    for (const CRecordingCanvas::Text& text : after.Texts())
        QVERIFY(text.text != "Manual");
}
