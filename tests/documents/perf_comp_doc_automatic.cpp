// Cases of the class of test_perf_comp_doc.h: the automatic performance
// comparison that follows the configurations opened and closed, opening a
// comparison over another, the window, the Comparison Tables commands and the
// engine curves.
#include "test_perf_comp_doc.h"

#include "app/auto_comparisons.h"
#include "app/main_frame.h"
#include "app/perf_comp_commands.h"
#include "documents/component_editors.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "modal.h"
#include "no_component_editors.h"
#include "performance/result_frame.h"
#include "reports/views/config_comp_view.h"
#include "shots.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"

#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace perf_comp_doc;

namespace {

// The engine curves' two windows, noting the curve they were built for.
class CCurvesChart : public CDocumentView {
public:
    // The cast relies on these windows being opened for comparison documents and no others. The
    // choice is copied at construction and is const, so a window showing another curve must be a
    // newly built one.
    explicit CCurvesChart(CTorvaneDoc& document)
        : CDocumentView(document), builtFor(static_cast<CConfigCompDoc&>(document).m_CurveChoice)
    {
    }
    const int builtFor;
};

// A type of its own lets the tests tell the two windows apart. Being derived, a table also counts
// as a chart, which a search for charts has to allow for.
class CCurvesTable : public CCurvesChart {
public:
    using CCurvesChart::CCurvesChart;
};

// The "Performance Curve" dialog as a script answers it, installed for its life.
class CScriptedCurveDialogs : public CNoComponentEditors {
public:
    // With ok false the dialog counts as cancelled, and the curve beside it must then be ignored.
    struct ANSWER {
        bool ok;
        int curve;
    };
    // Keeps a copy of the answer, so changing the script later does not affect a chooser already
    // made.
    class CChooser : public CPerformanceCurveChooser {
    public:
        explicit CChooser(ANSWER answer) : m_Answer(answer) {}
        bool Run() override { return m_Answer.ok; }
        int GetCurve() const override { return m_Answer.curve; }

    private:
        ANSWER m_Answer;
    };

    // Each request gets a new chooser with the answer set at that moment, so a test can change the
    // answer between two commands.
    std::unique_ptr<CPerformanceCurveChooser> MakePerformanceCurveChooser() override
    {
        return std::make_unique<CChooser>(answer);
    }

    ANSWER answer{true, 0};
};

} // namespace

// Opening a configuration is enough to create the comparison, fill it and save it under a fixed
// name in the user's folder. The configuration rows and the performance entries are two stores
// that must stay in step, so both are checked.
void TestPerfCompDoc::theFirstConfigurationOpenedStartsTheAutomaticComparison()
{
    Program program;
    QVERIFY(!program.comparison());
    // The cast gives null both when the opening fails and when the document is of another kind.
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(config);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->GetPathName(), (fs::path(GetUserDataFolder()) / "AutoComp.pct").string());
    QCOMPARE(automatic->GetTitle(), std::string("AUTOCOMP.PCT"));
    QCOMPARE(automatic->m_ConfigStore->m_Comment, std::string("Automatic performance comparison."));
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"TRUCK.cfg"});
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    QCOMPARE(automatic->m_PerfStore->m_Entries[0]->m_Name, std::string("TRUCK.cfg"));
    QVERIFY2(fs::exists(automatic->GetPathName()), "an addition saves the automatic comparison");
    QVERIFY(!automatic->IsModified());
    // Suppression is on once the opening is over, which is why tests that add a configuration
    // themselves lift it around the call.
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
    QVERIFY(program.sink.Texts().empty());

    // The next one joins the same comparison.
    QVERIFY(program.app.OpenDocumentFile(program.sampleCopy(kAutomated, "BUS.cfg").string()));
    // The second configuration is appended after the first, and no second comparison is opened for
    // it.
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"TRUCK.cfg", "BUS.cfg"}));
}

// Opening the sample has already made an entry from its own figures. The rating is then changed
// and the configuration added again, which must renew that entry under the same name.
void TestPerfCompDoc::thePowerEntryNamesRatedPowerSpeedAndTorque()
{
    Program program;
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(config);
    // A reference into the open document, so the figures set below are the ones the next addition
    // reads.
    CEngineRating& rated = config->GetConfig().GetEngine().GetRating();
    rated.RatedHP = 505;
    rated.RatedRPM = 1800;
    rated.PeakTorque = 1850;
    // Lifted for this one call and put back at once; while suppressed, the addition would do
    // nothing and the old figures would stay.
    program.app.Comparisons().SetSuppressAutoComparison(false);
    program.app.Comparisons().AddToAutoPerfComparison(*config, "auto");
    program.app.Comparisons().SetSuppressAutoComparison(true);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    const CPerfTable& entry = *automatic->m_PerfStore->m_Entries[0];
    QCOMPARE(entry.m_Name, std::string("TRUCK.cfg"));
    // Power, then speed after the at sign, then peak torque after the slash.
    QCOMPARE(entry.m_Description, std::string("505@1800/1850"));
    QCOMPARE(entry.m_Comment, std::string("505@1800/1850"));
    // The row was replaced, not added twice.
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"TRUCK.cfg"});
}

void TestPerfCompDoc::thePowerEntryKeepsTheCurvesInInternalUnits()
{
    Program program;
    // A metric user: the texts follow the user's units, the curves do not.
    const CUnitSettings saved = GetCurrentUser()->m_Units;
    GetCurrentUser()->m_Units = MetricUnitSettings();
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    // Restored before the first check, because a failing QVERIFY returns from the function and
    // would leave later tests with a metric user. The entry was made during the opening, so its
    // texts are metric already.
    GetCurrentUser()->m_Units = saved;
    QVERIFY(config);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    const CPerfTable& entry = *automatic->m_PerfStore->m_Entries[0];
    const CEngineRating& rated = config->GetConfig().GetEngine().GetRating();
    const CUnitSettings metric = MetricUnitSettings();
    const std::string text = EnginePowerText(rated.RatedHP * metric.GetPowerFactor(), rated.RatedRPM,
                                             rated.PeakTorque * metric.GetTorqueFactor());
    QCOMPARE(entry.m_Description, text);
    QCOMPARE(entry.m_Comment, text);
    // Rules out the power in internal units, which would slip through the comparison above if the
    // metric factor were 1.
    QVERIFY(entry.m_Description.find(std::to_string(rated.RatedHP) + "@") == std::string::npos);

    QVERIFY(entry.m_Table);
    const CDataTable& table = *entry.m_Table;
    // The first point is read below, so an empty curve has to fail here.
    QVERIFY(rated.Curve.m_Count > 1);
    QCOMPARE(table.GetRowCount(), int(rated.Curve.m_Count));
    QCOMPARE(table.GetDouble(0, 0), rated.Curve.m_X[0]);
    QCOMPARE(table.GetDouble(0, 1), rated.Curve.m_Y[0]);
    // Torque is not stored in the curve but worked out from power and speed as hp times 5252 over
    // rpm. A point of 505 hp at 1800 rpm would give about 1473 lb-ft.
    QCOMPARE(table.GetDouble(0, 2), rated.Curve.m_Y[0] * 5252.0 / rated.Curve.m_X[0]);
    QCOMPARE(table.GetHeadingText(1, 2), std::string("hp"));
    QCOMPARE(table.GetHeadingText(2, 2), std::string("lb-ft"));

    // Closing the configuration takes the entry and its table with it.
    config->OnCloseDocument();
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{0});
    QVERIFY(program.sink.Texts().empty());
}

// A row is removed on closing only if its configuration is complete at that moment. The second
// document is made incomplete and leaves its row in both stores; the first is complete and takes
// its row from both.
void TestPerfCompDoc::closingAConfigurationRemovesItsRowWhenComplete()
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
    QVERIFY(!second->IsConfigComplete());
    second->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"first.cfg", "second.cfg"}));
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{2});

    first->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"second.cfg"});
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});

    // A configuration never saved is stored under its title and ".cfg".
    auto* unsaved = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "third.cfg").string()));
    QVERIFY(unsaved);
    // From here the document goes by its new title. The addition therefore makes a new row,
    // Config3.cfg, beside the third.cfg of the opening, and the close removes the new one and
    // leaves the other.
    unsaved->SetTitle("Config3");
    program.app.Comparisons().SetSuppressAutoComparison(false);
    program.app.Comparisons().AddToAutoPerfComparison(*unsaved, "auto");
    program.app.Comparisons().SetSuppressAutoComparison(true);
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"second.cfg", "third.cfg", "Config3.cfg"}));
    unsaved->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"second.cfg", "third.cfg"}));
    // Removing rows leaves the automatic comparison unmodified, so the user would not be asked to
    // save it.
    QVERIFY(!automatic->IsModified());
    QVERIFY(program.sink.Texts().empty());
}

// Completeness is checked before suppression: the incomplete configuration is reported although
// additions are suppressed, while a complete one is passed over without a word.
void TestPerfCompDoc::anIncompleteConfigurationIsRefusedEvenWhileSuppressed()
{
    Program program;
    CConfigDoc* config = program.app.NewConfiguration();
    QVERIFY(config);
    QVERIFY(!config->IsConfigComplete());
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
    program.app.Comparisons().AddToAutoPerfComparison(*config, "auto");
    QCOMPARE(program.sink.Texts(),
             std::vector<std::string>{"Invalid Configuration!\nCannot add to comparison table."});
    QVERIFY(!program.comparison());

    // Complete but suppressed: nothing, silently.
    auto* complete = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(complete);
    // The opening has just started a comparison. It is closed so that one made by the suppressed
    // addition would be seen.
    program.comparison()->OnCloseDocument();
    program.app.Comparisons().AddToAutoPerfComparison(*complete, "auto");
    QVERIFY(!program.comparison());
    // Still the one message from the incomplete configuration.
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
}

void TestPerfCompDoc::openingAComparisonClosesTheOtherAfterAsking()
{
    Program program;
    const fs::path path = program.work() / "other.pct";
    CConfigCompDoc* open = threeRows(program, path);
    QVERIFY(open);
    const fs::path second = program.work() / "second.pct";
    fs::copy_file(path, second);
    // Without the modified mark there would be no reason to ask, and the two answers below would
    // go untested.
    open->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        // Cancel stops the opening itself: no document comes back, and the comparison already open
        // keeps its unsaved changes.
        QVERIFY(!program.app.OpenDocumentFile(second.string()));
        QCOMPARE(cancel.Texts(), std::vector<std::string>{"Save Configuration File"});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), open);
    QVERIFY(open->IsModified());
    {
        // No gives up the changes and lets the opening go on. The first comparison is closed by
        // it, so its pointer is not used from here on.
        CScriptedSink no({IDNO});
        auto* opened = qobject_cast<CConfigCompDoc*>(program.app.OpenDocumentFile(second.string()));
        QVERIFY(opened);
        QCOMPARE(program.comparisonCount(), 1);
        QCOMPARE(program.comparison(), opened);
    }
    // The comparison passed in is the one to keep, so nothing closes here. With null there is none
    // to keep, and the last one goes.
    QVERIFY(program.app.Comparisons().CloseOtherPerfCompDoc(program.comparison()));
    QCOMPARE(program.comparisonCount(), 1);
    QVERIFY(program.app.Comparisons().CloseOtherPerfCompDoc(nullptr));
    QCOMPARE(program.comparisonCount(), 0);
}

void TestPerfCompDoc::theViewListsTheRows()
{
    Program program;
    CConfigCompDoc* doc = threeRows(program, program.work() / "shown.pct");
    QVERIFY(doc);
    auto* view = doc->FindView<CConfigCompView>();
    QVERIFY(view);
    doc->UpdateAllViews(nullptr);
    // The rows' descriptions head their columns, the first is the baseline.
    auto drawnTexts = [view] {
        // A new canvas for each drawing, so texts of an earlier drawing cannot be counted again.
        CRecordingCanvas canvas;
        view->DrawView(canvas);
        return canvas.TextStrings();
    };
    auto count = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    };
    std::vector<std::string> texts = drawnTexts();
    QCOMPARE(count(texts, "Manual T10-1650.cfg"), 1);
    QVERIFY(count(texts, "Baseline") >= 1);
    // No update is requested between the removal and the next drawing, so RemoveConfig alone has
    // to be enough for the column to go.
    QVERIFY(doc->RemoveConfig("Manual T10-1650.cfg"));
    texts = drawnTexts();
    QCOMPARE(count(texts, "Manual T10-1650.cfg"), 0);
    QMdiSubWindow* frame = view->GetParentFrame();
    QVERIFY(frame);
    program.area.setActiveSubWindow(frame);
    frame->showMaximized();
    // Lets the maximized window be laid out and painted before its picture is taken.
    QCoreApplication::processEvents();
    SaveShot(&program.area, QStringLiteral("perf_comp_view"));
}

// Save, Save As and Edit need an open comparison; New closes the open one
// after asking (Cancel: nothing new) and shows the edit dialog.
void TestPerfCompDoc::theComparisonTablesCommands()
{
    Program program;
    CMainFrame frame;
    ConnectPerfCompCommands(frame, program.app);
    // The commands take their enabled state at a refresh, so one is needed here and again once a
    // comparison is open.
    frame.Refresh();
    for (int id : {ID_PERF_COMP_SAVE, ID_PERF_COMP_SAVE_AS, ID_PERF_COMP_EDIT})
        QVERIFY(!frame.Command(id)->isEnabled());
    QVERIFY(frame.Command(ID_PERF_COMP_NEW)->isEnabled());
    QVERIFY(frame.Command(ID_PERF_COMP_OPEN)->isEnabled());

    // Set up before the command is triggered, because the edit dialog holds up the call until it
    // is closed. The rejection is queued to the dialog's own event loop. Rejecting the dialog does
    // not take back the new comparison.
    WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
    frame.Command(ID_PERF_COMP_NEW)->trigger();
    CConfigCompDoc* first = program.comparison();
    QVERIFY(first);
    frame.Refresh();
    for (int id : {ID_PERF_COMP_SAVE, ID_PERF_COMP_SAVE_AS, ID_PERF_COMP_EDIT})
        QVERIFY(frame.Command(id)->isEnabled());

    // Marked as changed so that the next New has to ask before closing it.
    first->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        frame.Command(ID_PERF_COMP_NEW)->trigger();
        QCOMPARE(cancel.Texts(), std::vector<std::string>{"Save Configuration File"});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), first);

    const fs::path saved = program.work() / "saved.pct";
    // The new comparison has no file yet, so Save has to ask for a name, and the answer must be
    // ready before the command runs.
    program.dialog.answer = saved.string();
    frame.Command(ID_PERF_COMP_SAVE)->trigger();
    QVERIFY(fs::exists(saved));
    QVERIFY(!first->IsModified());
    QCOMPARE(first->GetPathName(), saved.string());
    program.area.closeAllSubWindows();
}

// Plot Performance Curves asks for the curve, then opens the chart or the
// table of the engine curves as the Chart-or-Table choice says; an open one
// is built again for the new curve. Without the dialog, or on Cancel,
// nothing changes.
void TestPerfCompDoc::plotPerformanceCurves()
{
    Program program;
    // Puts the noting windows in place of the real ones, so the test sees which window opens and
    // for which curve without drawing any curves.
    program.app.GetTemplate(DocTemplateId::EngPerfComparison).SetViewClass<CCurvesChart>();
    program.app.GetTemplate(DocTemplateId::PerfCompView).SetViewClass<CCurvesTable>();
    CConfigCompDoc* doc = threeRows(program, program.work() / "curves.pct");
    QVERIFY(doc);
    const auto chart = [doc] {
        CDocumentView* view = doc->FindView(CViewClass::Of<CCurvesChart>());
        // A table is a chart by inheritance, so a search for charts may return one; it is ruled
        // out here to keep the two apart.
        return view && !dynamic_cast<CCurvesTable*>(view) ? static_cast<CCurvesChart*>(view) : nullptr;
    };
    const auto table = [doc] { return doc->FindView<CCurvesTable>(); };
    CViewFormats formats;

    // No dialogs are installed yet, so there is no chooser to ask and the command must end without
    // a window.
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(!chart());
    QCOMPARE(doc->m_CurveChoice, 0);

    CScriptedCurveDialogs dialogs;
    // Curve 1 differs from the choice held, 0, so a cancelled dialog whose curve was taken anyway
    // would show.
    dialogs.answer = {false, 1};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(!chart());
    QCOMPARE(doc->m_CurveChoice, 0);

    dialogs.answer = {true, 1};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(chart());
    QCOMPARE(chart()->builtFor, 1);
    QCOMPARE(doc->m_CurveChoice, 1);

    dialogs.answer = {true, 0};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(chart());
    // The window's curve is fixed when it is built, so 0 here means that the chart for curve 1 was
    // replaced.
    QCOMPARE(chart()->builtFor, 0);
    QCOMPARE(doc->GetViewCount(), 2); // the comparison's own window and the chart

    // The format decides which window the next plot opens. It does not close the other kind: the
    // chart is still there after the table has opened.
    formats.Set(ViewFormat::PerformanceCurves, CViewFormats::TABLE);
    dialogs.answer = {true, 1};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(table());
    QCOMPARE(table()->builtFor, 1);
    QVERIFY(chart());
}
