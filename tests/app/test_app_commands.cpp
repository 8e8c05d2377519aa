// The application's commands that reach more than one document or the
// windows: a component or results command that first makes its document,
// the window each result command opens and checks, Change Format, Close All,
// Minimise All, Units, and the tools whose dialogs are installed later.
#include "app/app_commands.h"
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/component_editors.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/results_doc.h"
#include "documents/tool_dialogs.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "model/application.h"
#include "model/environment.h"
#include "no_component_editors.h"
#include "people/accounts/user_login.h"
#include "scripted_sink.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "test_classes.h"
#include "test_seams.h"
#include "uikit/blank_view.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/view_formats.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The tests run the application's commands against a real CTorvaneApp whose windows open in an MDI
// area, with small recording classes in place of the dialogs. AppWithWindows supplies the
// application and the area, and the view classes here let a test tell by type or by template which
// window a command opened. Tests of menu commands also build a CMainFrame, connect it with
// ConnectAppCommands, and call Refresh() after each change before they look at whether an action
// is enabled. The current user, the environment and the installed dialogs outlive a single
// command, so tests that change them put them back.
class CAccelChart : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
};

// Adds nothing to its base. Being a type of its own is what lets FindView tell the table window
// from the chart window.
class CAccelTable : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
};

// A window that tells which template made it.
template <DocTemplateId Id> class CMarkedView : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
};

// The comma fold calls SetViewClass once for each id from 0 to Count - 1. The ids come in as a
// template pack because CMarkedView needs its id at compile time. The call replaces the three view
// classes set by AppWithWindows, so that no two templates share a window type.
template <std::size_t... Ids> void markEveryTemplate(CTorvaneApp& app, std::index_sequence<Ids...>)
{
    (app.GetTemplate(static_cast<DocTemplateId>(Ids))
         .SetViewClass<CMarkedView<static_cast<DocTemplateId>(Ids)>>(),
     ...);
}

// Takes the list by value, so the caller's copy keeps its order. Comparing sorted lists keeps a
// check from depending on the order in which windows or commands were gathered.
template <class T> QList<T> sorted(QList<T> list)
{
    std::ranges::sort(list);
    return list;
}

// The templates whose windows are open on a document, in the order of their ids.
QList<DocTemplateId> openTemplates(CTorvaneApp& app, const CTorvaneDoc& document)
{
    QList<DocTemplateId> open;
    // Walking the ids upwards gives a list that is already ascending, so it can be compared
    // directly with the result of sorted().
    for (int id = 0; id < static_cast<int>(DocTemplateId::Count); ++id) {
        if (document.HasTemplateView(app.GetTemplate(static_cast<DocTemplateId>(id))))
            open.append(static_cast<DocTemplateId>(id));
    }
    return open;
}

// The application without the data load, its windows in a visible area.
struct AppWithWindows {
    AppWithWindows() : app(CTorvaneApp::DataLoad::None)
    {
        area.resize(900, 700);
        area.show();
        // Logged in as the administrator, whom every command is open to.
        GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator);
        // The area is passed for both arguments, as this fixture has no main frame around it.
        app.SetMainWindow(&area, &area);
        // Only these three templates get a view class here. The test that toggles all the result
        // windows replaces them through markEveryTemplate before it makes a document.
        app.GetTemplate(DocTemplateId::Config).SetViewClass<CBlankView>();
        app.GetTemplate(DocTemplateId::Acceleration).SetViewClass<CAccelChart>();
        app.GetTemplate(DocTemplateId::AccelTableView).SetViewClass<CAccelTable>();
    }

    // Declared before the application and therefore destroyed after it: the application was given
    // the area's address and must go first.
    QMdiArea area;
    CTorvaneApp app;
};

// Only the application's dialog: it counts its runs and the document it got.
class CCountingApplication : public CApplicationEditor {
public:
    // Keeps a reference to the caller's list, which must outlive the dialog. The list has to live
    // outside, because a new dialog is made for each request.
    explicit CCountingApplication(std::vector<CConfigDoc*>& runs) : m_Runs(runs) {}
    void SetApplication(CConfigDoc& document, const CApplication&) override { m_Document = &document; }
    void GetApplication(CApplication&) const override {}
    // Records the document from the last SetApplication, or null if none came before, so the list
    // shows both how often the dialog ran and whether it was filled first.
    bool Run() override
    {
        m_Runs.push_back(m_Document);
        return false;
    }

private:
    std::vector<CConfigDoc*>& m_Runs;
    CConfigDoc* m_Document = nullptr;
};

// Replaces just the application's dialog and leaves the others to CNoComponentEditors. The runs
// are gathered here, across all the dialogs it makes.
class CApplicationOnly : public CNoComponentEditors {
public:
    std::unique_ptr<CApplicationEditor> MakeApplicationEditor() override
    {
        return std::make_unique<CCountingApplication>(runs);
    }

    std::vector<CConfigDoc*> runs;
};

// A document window whose closing may be refused, as a changed document's
// window is on a Cancel.
class RefusingWindow : public QWidget {
public:
    // All windows of a test write to the same list through this reference, so the list gives the
    // order in which they were asked to close.
    RefusingWindow(QString name, QStringList& asked, bool refuse)
        : m_Name(std::move(name)), m_Asked(asked), m_Refuse(refuse)
    {
    }

protected:
    // The name is noted before the decision, so a refusal is counted too. A QMdiSubWindow closes
    // its inner widget first and stays open when that widget ignores the event.
    void closeEvent(QCloseEvent* event) override
    {
        m_Asked.append(m_Name);
        if (m_Refuse)
            event->ignore();
        else
            event->accept();
    }

private:
    QString m_Name;
    QStringList& m_Asked;
    bool m_Refuse;
};

// The area owns the window, and closing it deletes it, so the returned pointer must not be used
// after a close. Each new window is made the active one, which leaves the last one added active.
QMdiSubWindow* addWindow(QMdiArea& area, const QString& name, QStringList& asked, bool refuse = false)
{
    QMdiSubWindow* window = area.addSubWindow(new RefusingWindow(name, asked, refuse));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(300, 200);
    window->show();
    area.setActiveSubWindow(window);
    return window;
}

// Gives ConnectAppCommands the prompts it requires without opening a dialog: each answers false
// and leaves its arguments as they came.
struct NoPrompts : CLoginPrompts {
    bool ShowLoginDialog(std::string&, std::string&) override { return false; }
    bool ShowUserDetails(std::string&, std::string&, CAddress&) override { return false; }
    bool ShowUnits(CUnitSettings&) override { return false; }
};

// QDesktopServices calls its handler by slot name with the URL as the argument, which is why this
// needs Q_OBJECT and a slot named as in the setUrlHandler call.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// Notes the document handed over at each run, a null pointer included, so a test can check both
// the number of runs and their argument.
class CScriptedTool : public CToolDialog {
public:
    void Run(CConfigDoc* current) override { got.push_back(current); }
    std::vector<CConfigDoc*> got;
};

// A command of the Performance or the Simulation menu and the windows it
// opens, written out here rather than read from the result windows' table,
// so that the table is checked against them.
struct RESULT_COMMAND_ROW {
    const char* name;
    int command;
    // True for the Simulation menu, whose windows are toggled on a CResultsDoc, and false for the
    // Performance menu, whose windows are toggled through a CConfigDoc.
    bool ofARun;
    std::optional<ViewFormat> format; // none: no chart-or-table choice
    // Without a format, chart and table are the same id. If that id is also the template of the
    // document's own window, as in the two summary rows, there is nothing to toggle; the route
    // graph has a window of its own and is toggled like the rest.
    DocTemplateId chart;
    DocTemplateId table;
};

const RESULT_COMMAND_ROW kResultCommandRows[] = {
    {"acceleration", ID_PERFORMANCE_ACCELERATION, false, ViewFormat::Acceleration,
     DocTemplateId::Acceleration, DocTemplateId::AccelTableView},
    {"gradeability", ID_PERFORMANCE_GRADEABILITY, false, ViewFormat::Gradeability,
     DocTemplateId::Gradeability, DocTemplateId::GradeTableView},
    {"startability", ID_PERFORMANCE_STARTABILITY, false, ViewFormat::Startability,
     DocTemplateId::Startability, DocTemplateId::StartTableView},
    {"fuel economy", ID_PERFORMANCE_FUEL_ECONOMY, false, ViewFormat::FuelEconomy, DocTemplateId::FuelEcon,
     DocTemplateId::FuelTableView},
    {"shift schedule", ID_PERFORMANCE_SHIFT_SCHEDULE, false, ViewFormat::ShiftSchedule,
     DocTemplateId::ShiftSchedule, DocTemplateId::ShiftTableView},
    {"operating range", ID_PERFORMANCE_OPERATING_RANGE, false, ViewFormat::OperatingRange,
     DocTemplateId::OperatingRange, DocTemplateId::RangeTableView},
    {"vehicle power", ID_PERFORMANCE_VEHICLE_POWER, false, ViewFormat::VehiclePower,
     DocTemplateId::VehiclePower, DocTemplateId::PowerTableView},
    {"configuration summary", ID_PERFORMANCE_SUMMARY, false, std::nullopt, DocTemplateId::Config,
     DocTemplateId::Config},
    {"time in load bands", ID_SIMULATION_TIME_LOAD_RPM, true, ViewFormat::TimeLoadRpm,
     DocTemplateId::TimeHist, DocTemplateId::TimeHistTable},
    {"fuel in load bands", ID_SIMULATION_FUEL_LOAD_RPM, true, ViewFormat::FuelLoadRpm,
     DocTemplateId::FuelHist, DocTemplateId::FuelHistTable},
    {"time in speed bands", ID_SIMULATION_TIME_SPEED_RPM, true, ViewFormat::TimeSpeedRpm,
     DocTemplateId::SpeedHist, DocTemplateId::SpeedHistTable},
    {"gear shift summary", ID_SIMULATION_GEAR_SHIFT_SUMMARY, true, ViewFormat::GearShiftSummary,
     DocTemplateId::GearView, DocTemplateId::GearHistTable},
    {"idle fuel", ID_SIMULATION_IDLE_FUEL, true, ViewFormat::IdleFuel, DocTemplateId::IdleFuelView,
     DocTemplateId::IdleFuelTableView},
    {"route graph", ID_SIMULATION_ROUTE_GRAPH, true, std::nullopt, DocTemplateId::SimView,
     DocTemplateId::SimView},
    {"run summary", ID_SIMULATION_SUMMARY, true, std::nullopt, DocTemplateId::Results,
     DocTemplateId::Results},
};

} // namespace

// Test data columns hold their values through Qt's meta-type system, which needs to know these two
// types before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(DocTemplateId)
Q_DECLARE_METATYPE(std::optional<ViewFormat>)

class TestAppCommands : public QObject {
    Q_OBJECT
private slots:
    void componentCommandMakesAConfigurationFirst();
    void resultsCommandMakesEmptyResults();
    // Qt Test pairs this with the test of the same name by the "_data" ending and runs that test
    // once per row, so the two must be renamed together.
    void resultCommandsToggleTheirWindows_data();
    void resultCommandsToggleTheirWindows();
    void everyResultCommandHasItsRow();
    void changeFormatSwitchesChartAndTable();
    void changeFormatLeavesOtherWindowsAlone();
    void closeAllStopsAtTheFirstRefusal();
    void minimiseAllArrangesTheIcons();
    void unitsConvertTheRunsIdleTable();
    void toolsWaitForTheirDialogs();
    void dataChecksWriteBesideTheData();
    void environmentRoundTripsInTheUsersUnits();
    void technicalHelpOpensTheTechnicalNotes();
    void paneKeysStayWithoutEffect();
};

void TestAppCommands::componentCommandMakesAConfigurationFirst()
{
    AppWithWindows fixture;
    // The test does nothing more than construct this object to put it in use, and it has to stay
    // alive while the commands run.
    CApplicationOnly editors;
    QVERIFY(!fixture.app.Finders().GetCurrentConfigDoc());
    EditComponentCommand(fixture.app, 0);
    CConfigDoc* made = fixture.app.Finders().GetCurrentConfigDoc();
    QVERIFY(made);
    QCOMPARE(fixture.app.Finders().GetOpenConfigCount(), 1);
    // The dialog received the very document that is now current, so the configuration was made
    // before the dialog was filled.
    QCOMPARE(editors.runs, std::vector<CConfigDoc*>{made});
    // A second command acts on that one.
    EditComponentCommand(fixture.app, 0);
    QCOMPARE(fixture.app.Finders().GetOpenConfigCount(), 1);
    QCOMPARE(editors.runs, (std::vector<CConfigDoc*>{made, made}));
}

void TestAppCommands::resultsCommandMakesEmptyResults()
{
    AppWithWindows fixture;
    QVERIFY(!fixture.app.Finders().GetCurrentResultsDoc());
    CResultsDoc* results = ResultsForCommand(fixture.app);
    QVERIFY(results);
    QVERIFY(!results->HasResults());
    // Asking again must return the document already open instead of making another.
    QCOMPARE(ResultsForCommand(fixture.app), results);
    // The rules keep the run's commands disabled all the same.
    const COMMAND_CONTEXT context = MakeCommandContext(fixture.app, CViewFormats(), &fixture.area);
    QVERIFY(context.resultsOpen);
    QVERIFY(!CommandState(ID_SIMULATION_TIME_LOAD_RPM, context)->enabled);
    // The worksheet command is enabled with the same empty results, so an open results document is
    // enough for it while the load band command needs more.
    QVERIFY(CommandState(ID_FILE_PRINT_WORKSHEET, context)->enabled);
}

void TestAppCommands::resultCommandsToggleTheirWindows_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("ofARun");
    QTest::addColumn<std::optional<ViewFormat>>("format"); // none: no chart-or-table choice
    QTest::addColumn<DocTemplateId>("chart");
    QTest::addColumn<DocTemplateId>("table");
    for (const RESULT_COMMAND_ROW& row : kResultCommandRows)
        QTest::newRow(row.name) << row.command << row.ofARun << row.format << row.chart << row.table;
}

// Goes from the program's two command tables to the rows here, so a command added there without a
// row fails. The other direction is covered by the toggle test, which looks up each row's command
// in the program's table.
void TestAppCommands::everyResultCommandHasItsRow()
{
    // A failed QVERIFY2 returns from the lambda and not from the test, so the loops go on to the
    // remaining commands.
    const auto checkRow = [](int command) {
        const bool found = std::ranges::find(kResultCommandRows, command, &RESULT_COMMAND_ROW::command) !=
                           std::end(kResultCommandRows);
        QVERIFY2(found,
                 qPrintable(QStringLiteral("command %1 has no row in kResultCommandRows").arg(command)));
    };
    for (const PERFORMANCE_RESULT_COMMAND& entry : PerformanceResultCommands())
        checkRow(entry.id);
    for (const SIMULATION_RESULT_COMMAND& entry : SimulationResultCommands())
        checkRow(entry.id);
}

// Runs once per row. It opens the row's document, then toggles the result window open and closed
// twice, first with formats that ask for the chart and then with formats that ask for the table.
// After each step it compares both the open templates and the checked commands.
void TestAppCommands::resultCommandsToggleTheirWindows()
{
    QFETCH(int, command);
    QFETCH(bool, ofARun);
    QFETCH(std::optional<ViewFormat>, format);
    QFETCH(DocTemplateId, chart);
    QFETCH(DocTemplateId, table);
    AppWithWindows fixture;
    // Has to come before any document is made, since a window gets the view class its template
    // holds at the time it opens.
    markEveryTemplate(fixture.app,
                      std::make_index_sequence<static_cast<std::size_t>(DocTemplateId::Count)>());
    CTorvaneDoc* document = nullptr;
    DocTemplateId own = DocTemplateId::Config;
    std::function<void(const CViewFormats&)> toggle;
    if (ofARun) {
        CResultsDoc* results = ResultsForCommand(fixture.app);
        QVERIFY(results);
        // The run's windows count on the selected configuration's results.
        CConfigDoc* config = fixture.app.NewConfiguration();
        QVERIFY(config);
        config->GetResults().SetResultsDoc(results);
        fixture.app.Finders().SelectRunConfig(config);
        const auto found =
            std::ranges::find(SimulationResultCommands(), command, &SIMULATION_RESULT_COMMAND::id);
        QVERIFY(found != SimulationResultCommands().end());
        // Copies the window out of the table entry, because found ends with this branch while
        // toggle is called after it.
        toggle = [results, window = found->window](const CViewFormats& formats) {
            results->ToggleResultWindow(window, formats);
        };
        document = results;
        own = DocTemplateId::Results;
    } else {
        CConfigDoc* config = fixture.app.NewConfiguration();
        QVERIFY(config);
        const auto found =
            std::ranges::find(PerformanceResultCommands(), command, &PERFORMANCE_RESULT_COMMAND::id);
        QVERIFY(found != PerformanceResultCommands().end());
        toggle = [config, window = found->window](const CViewFormats& formats) {
            config->GetResults().ToggleResultWindow(window, formats);
        };
        document = config;
    }
    // The commands of the menu that are checked.
    const auto checked = [&fixture, ofARun](const CViewFormats& formats) {
        const COMMAND_CONTEXT context = MakeCommandContext(fixture.app, formats, &fixture.area);
        QList<int> result;
        if (ofARun) {
            for (const SIMULATION_RESULT_COMMAND& entry : SimulationResultCommands())
                if (context.openViews.contains(entry.id))
                    result.append(entry.id);
        } else {
            for (const PERFORMANCE_RESULT_COMMAND& entry : PerformanceResultCommands())
                if (context.openViews.contains(entry.id))
                    result.append(entry.id);
        }
        return sorted(result);
    };
    // The document's own window stays open throughout, so its summary command is checked in every
    // state, alone or beside the toggled command.
    const QList<int> summaryOnly{ofARun ? ID_SIMULATION_SUMMARY : ID_PERFORMANCE_SUMMARY};
    // Holds for the configuration summary and the run summary.
    if (chart == own) {
        // The document's own window is open with it; its command is checked.
        QCOMPARE(openTemplates(fixture.app, *document), QList<DocTemplateId>{own});
        QCOMPARE(checked(CViewFormats()), summaryOnly);
        return;
    }

    // Only the result's own choice opens its table.
    CViewFormats others;
    // For the acceleration row, others ends up with tables everywhere except at Acceleration and
    // must still open the chart, while tables asks for a table at Acceleration alone and must open
    // the table. A command that read another result's choice would fail one of the two passes.
    for (std::size_t each = 0; each < CViewFormats::COUNT; ++each)
        others.Set(static_cast<ViewFormat>(each), CViewFormats::TABLE);
    CViewFormats tables;
    // The route graph has no format, so both passes open and close the same window, whatever the
    // formats say.
    if (format) {
        others.Set(*format, CViewFormats::CHART);
        tables.Set(*format, CViewFormats::TABLE);
    }
    for (const auto& [formats, shown] : {std::pair{others, chart}, std::pair{tables, table}}) {
        toggle(formats);
        QCOMPARE(openTemplates(fixture.app, *document), sorted(QList{own, shown}));
        QCOMPARE(checked(formats), sorted(QList{summaryOnly.front(), command}));
        // The second toggle closes what the first one opened, so the next pass starts again with
        // just the document's own window.
        toggle(formats);
        QCOMPARE(openTemplates(fixture.app, *document), QList<DocTemplateId>{own});
        QCOMPARE(checked(formats), summaryOnly);
    }
}

void TestAppCommands::changeFormatSwitchesChartAndTable()
{
    AppWithWindows fixture;
    CConfigDoc* config = fixture.app.NewConfiguration();
    QVERIFY(config);
    CViewFormats formats;
    // Default formats open the chart, which is the starting point for the switch below.
    config->GetResults().ToggleResultWindow(ResultWindow::Acceleration, formats);
    auto* chart = config->FindView<CAccelChart>();
    QVERIFY(chart);
    // ChangeFormat gets the area and not a view: it works on the active window, so the chart has
    // to be active before the call.
    fixture.area.setActiveSubWindow(chart->GetParentFrame());

    ChangeFormat(fixture.app, fixture.area, formats);
    // The chart's window has been closed, so the old pointer must not be used any more and views
    // are looked up afresh.
    QVERIFY(!config->FindView<CAccelChart>());
    auto* table = config->FindView<CAccelTable>();
    QVERIFY(table);
    QCOMPARE(formats.Get(ViewFormat::Acceleration), CViewFormats::TABLE);
    QVERIFY(config->FindView<CBlankView>()); // the configuration's own window stays
    // Comparing the whole set shows that the switch changed the Acceleration choice and left the
    // other results' choices alone.
    CViewFormats onlyAcceleration;
    onlyAcceleration.Set(ViewFormat::Acceleration, CViewFormats::TABLE);
    QCOMPARE(formats, onlyAcceleration);

    fixture.area.setActiveSubWindow(table->GetParentFrame());
    ChangeFormat(fixture.app, fixture.area, formats);
    QVERIFY(!config->FindView<CAccelTable>());
    QVERIFY(config->FindView<CAccelChart>());
    // Switching back gives the default set again, as each result starts out as a chart.
    QCOMPARE(formats, CViewFormats());
}

void TestAppCommands::changeFormatLeavesOtherWindowsAlone()
{
    AppWithWindows fixture;
    CConfigDoc* config = fixture.app.NewConfiguration();
    QVERIFY(config);
    auto* own = config->FindView<CBlankView>();
    QVERIFY(own);
    fixture.area.setActiveSubWindow(own->GetParentFrame());
    CViewFormats formats;
    ChangeFormat(fixture.app, fixture.area, formats);
    // The same pointer shows that the window was left in place, not closed and opened again.
    QCOMPARE(config->FindView<CBlankView>(), own);
    QCOMPARE(formats, CViewFormats());
}

void TestAppCommands::closeAllStopsAtTheFirstRefusal()
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    QStringList asked;
    // A QPointer turns null when its window is deleted, which makes it possible to count the
    // windows still open after the close.
    QList<QPointer<QMdiSubWindow>> windows;
    for (const QString& name :
         {QStringLiteral("one"), QStringLiteral("refusing"), QStringLiteral("three"), QStringLiteral("four")})
        windows.append(addWindow(area, name, asked, name == "refusing"));
    CloseAllWindows(area);
    // The windows close in the order the area activates them; the refusal
    // ends the loop, asked once, and whatever was not asked stays open.
    QVERIFY(!asked.isEmpty());
    QCOMPARE(asked.front(), QStringLiteral("four"));
    QCOMPARE(asked.back(), QStringLiteral("refusing"));
    QCOMPARE(asked.count("refusing"), 1);
    // Closed windows are deleted through a deferred event, which does not run by itself while the
    // test holds control. Sending those events here lets the pointers turn null before they are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int stillOpen = static_cast<int>(std::count_if(
        windows.begin(), windows.end(), [](const QPointer<QMdiSubWindow>& w) { return !w.isNull(); }));
    // Each window asked has closed except the one that refused. If three were asked, two are gone
    // and 4 - (3 - 1) = 2 remain.
    QCOMPARE(stillOpen, 4 - (static_cast<int>(asked.size()) - 1));
    QVERIFY(windows[1]);

    // With none refusing, all go.
    QMdiArea willing;
    willing.resize(900, 700);
    willing.show();
    QStringList closed;
    addWindow(willing, "a", closed);
    addWindow(willing, "b", closed);
    CloseAllWindows(willing);
    QCOMPARE(closed.size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(willing.subWindowList().isEmpty());
}

void TestAppCommands::minimiseAllArrangesTheIcons()
{
    CMainFrame frame(nullptr, 1024);
    frame.resize(1000, 700);
    frame.show();
    QStringList asked;
    QList<QMdiSubWindow*> windows;
    for (const char* name : {"one", "two", "three"})
        windows.append(addWindow(*frame.MdiArea(), name, asked));
    // Moves the middle window away from its first place, so that the expected row cannot come from
    // where the windows stood before.
    windows[1]->move(250, 120);
    MinimiseAllWindows(frame);
    const int bottom = frame.MdiArea()->viewport()->height();
    // Adds up the widths passed so far: the first icon stands at 0, the second at the first one's
    // width, the third at the sum of both.
    int x = 0;
    for (QMdiSubWindow* window : windows) {
        QVERIFY(window->isMinimized());
        // In opening order along the bottom, side by side.
        QCOMPARE(window->geometry().bottom() + 1, bottom);
        QCOMPARE(window->x(), x);
        x += window->width();
    }
}

void TestAppCommands::unitsConvertTheRunsIdleTable()
{
    AppWithWindows fixture;
    CResultsDoc* results = ResultsForCommand(fixture.app);
    QVERIFY(results);
    CSimData& data = results->GetSimDataRef();
    // The table is set up first, then given a speed, then converted, because the shown speed is
    // worked out by ConvertUnits and not by SetDouble.
    data.m_IdleData.Init(data);
    data.m_IdleData.SetDouble(50.0, 0, CIdleData::SPEED);
    data.m_IdleData.ConvertUnits(data);
    // With the units in force at the start the shown speed equals the stored one, so a later
    // difference comes from the change of units.
    QCOMPARE(data.m_IdleData.GetDouble(0, CIdleData::SHOWN_SPEED), 50.0);
    results->OnRunComplete(RUN_FINISHED);

    CCurrentUser* user = GetCurrentUser();
    QVERIFY(user);
    // The user object is shared with whatever runs later, so its units are kept here and put back
    // at the end.
    const CUnitSettings before = user->m_Units;
    user->m_Units.SetPreset(1);
    RefreshAfterUnits(fixture.app);
    QCOMPARE(data.m_IdleData.GetDouble(0, CIdleData::SHOWN_SPEED), 50.0 * user->m_Units.GetDistanceFactor());
    // A factor of 1 would satisfy the comparison above without any conversion. Above 80 the factor
    // must exceed 1.6, as it does from miles to kilometres.
    QVERIFY(data.m_IdleData.GetDouble(0, CIdleData::SHOWN_SPEED) > 80.0);
    user->m_Units = before;
}

void TestAppCommands::toolsWaitForTheirDialogs()
{
    AppWithWindows fixture;
    CMainFrame frame(nullptr, 1024);
    NoPrompts prompts;
    ConnectAppCommands(frame, fixture.app, prompts);
    // The enabled state of an action is brought up to date by Refresh(), so the test calls it
    // after each change and before each check.
    frame.Refresh();
    QAction* ratio = frame.Command(ID_UTILITIES_RATIO_CALCULATOR);
    QVERIFY(!ratio->isEnabled());

    CScriptedTool calculator;
    SetToolSeam(ID_UTILITIES_RATIO_CALCULATOR, &calculator);
    frame.Refresh();
    QVERIFY(ratio->isEnabled());
    ratio->trigger();
    // No document is open, so the calculator runs all the same and is handed a null pointer.
    QCOMPARE(calculator.got, std::vector<CConfigDoc*>{nullptr});

    // The engine data editor needs a configuration to start from.
    CScriptedTool engines;
    SetToolSeam(ID_UTILITIES_ENGINE_DATA_EDITOR, &engines);
    frame.Refresh();
    // The tool is installed by now, so what still disables the command is the lack of a
    // configuration.
    QVERIFY(!frame.Command(ID_UTILITIES_ENGINE_DATA_EDITOR)->isEnabled());
    CConfigDoc* config = fixture.app.NewConfiguration();
    frame.Refresh();
    QVERIFY(frame.Command(ID_UTILITIES_ENGINE_DATA_EDITOR)->isEnabled());
    frame.Command(ID_UTILITIES_ENGINE_DATA_EDITOR)->trigger();
    QCOMPARE(engines.got, std::vector<CConfigDoc*>{config});

    // The seams hold the addresses of these two local tools, so they are taken out before the
    // tools go out of scope.
    SetToolSeam(ID_UTILITIES_RATIO_CALCULATOR, nullptr);
    SetToolSeam(ID_UTILITIES_ENGINE_DATA_EDITOR, nullptr);
}

// Export To CSV writes the CSV of every table and of every leg on file into
// the data folder (here a scratch copy whose CSVs were all removed), and Data
// Verification Test writes its report there and says so.
void TestAppCommands::dataChecksWriteBesideTheData()
{
    namespace fs = std::filesystem;
    // Made before the application, which loads its data at start-up and has to find the scratch
    // copy in place.
    CAppTestFolders folders("torvane-data-checks", CAppTestFolders::Data::Shipped);
    CTorvaneApp app(CTorvaneApp::DataLoad::AtStartUp);
    QCOMPARE(app.Services().DataFilesLoadMask(), 0);
    GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator); // whom these commands are open to
    const fs::path data = folders.Root() / "data";
    // Remembers each CSV before deleting it. A file that exists again after the export must
    // therefore have been written by it.
    std::vector<fs::path> written;
    for (const fs::path& folder : {data, data / "Route Files"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".csv") {
                written.push_back(entry.path());
                fs::remove(entry.path());
            }
        }
    }
    // Without this check an empty list would let the loop over the written files pass without
    // testing anything.
    QVERIFY(written.size() >= 40); // sixteen tables and every leg

    CMainFrame frame(nullptr, 1024);
    NoPrompts prompts;
    ConnectAppCommands(frame, app, prompts);
    frame.Refresh();
    // In place before the commands are triggered, so that the closing message can be read from
    // Texts().
    CScriptedSink sink;

    QAction* exportCsv = frame.Command(ID_UTILITIES_EXPORT_CSV);
    QVERIFY(exportCsv->isEnabled());
    exportCsv->trigger();
    for (const fs::path& path : written)
        QVERIFY2(fs::exists(path), path.c_str());

    frame.Command(ID_UTILITIES_DATA_VERIFICATION)->trigger();
    std::ifstream report(data / "Data verification results.txt");
    std::string header;
    QVERIFY(std::getline(report, header));
    // The report's lines end in CR LF and std::getline removes just the line feed, so the carriage
    // return is part of the expected text.
    QCOMPARE(header, std::string("DataFile, Test, RecordId, Result, ErrorDescription\r"));
    QVERIFY(!sink.Texts().empty());
    QVERIFY2(sink.Texts().back().starts_with("Data verification completed"), sink.Texts().back().c_str());
}

// Environmental Conditions shows the reference conditions in the user's
// units (here °C and kPa) and takes the answer back in °F and in. Hg.
void TestAppCommands::environmentRoundTripsInTheUsersUnits()
{
    AppWithWindows fixture;
    CMainFrame frame(nullptr, 1024);
    NoPrompts prompts;
    ConnectAppCommands(frame, fixture.app, prompts);
    frame.Refresh();
    QAction* command = frame.Command(ID_UTILITIES_ENVIRONMENT);
    // No chooser is installed yet, which keeps the command disabled. It becomes enabled after the
    // seam is set and the frame refreshed.
    QVERIFY(!command->isEnabled());

    // Keeps the values it was shown and writes its own answer over them even when it returns
    // false, so the first trigger also proves that the caller drops the answer on a Cancel.
    struct CScriptedEnvironment : CEnvironmentChooser {
        bool Run(double& temperature, double& pressure) override
        {
            shownTemperature = temperature;
            shownPressure = pressure;
            temperature = 30.0;
            pressure = 95.0;
            return ok;
        }
        bool ok = false;
        double shownTemperature = 0.0;
        double shownPressure = 0.0;
    } dialog;
    SetSeam(&CAppSeams::environmentChooser, &dialog);
    // Runs on each way out of the test, a failed check included, so the seam does not keep the
    // address of the local dialog.
    const auto uninstall = qScopeGuard([] { SetSeam(&CAppSeams::environmentChooser, nullptr); });
    CCurrentUser* user = GetCurrentUser();
    const CUnitSettings before = user->m_Units;
    const auto restoreUnits = qScopeGuard([user, before] { user->m_Units = before; });
    user->m_Units.SetPreset(1);
    CEnvironment& environment = *GetEnvironment();
    environment.m_RefTemperature = 77.0;
    environment.m_RefPressure = 29.31;
    frame.Refresh();
    QVERIFY(command->isEnabled());

    command->trigger(); // Cancel
    // 77 °F is (77 - 32) * 5 / 9 = 25 °C.
    QCOMPARE(dialog.shownTemperature, 25.0);
    QVERIFY(qAbs(dialog.shownPressure - 29.31 * user->m_Units.GetPressureFactor()) < 1e-9);
    // The check above uses the same factor as the units themselves, so this range, which does not
    // depend on it, confirms the scale: 29.31 in. Hg is about 99.3 kPa.
    QVERIFY(dialog.shownPressure > 98.0 && dialog.shownPressure < 100.0); // kPa, not in. Hg
    QCOMPARE(environment.m_RefTemperature, 77.0);
    QCOMPARE(environment.m_RefPressure, 29.31);

    dialog.ok = true;
    command->trigger();
    // 30 °C is 30 * 9 / 5 + 32 = 86 °F. The pressure goes back the other way, divided by the
    // factor it was multiplied with for display.
    QVERIFY(qAbs(environment.m_RefTemperature - 86.0) < 1e-9);
    QVERIFY(qAbs(environment.m_RefPressure - 95.0 / user->m_Units.GetPressureFactor()) < 1e-9);
    environment.m_RefTemperature = 77.0;
    environment.m_RefPressure = 29.31;
    // The environment is shared, so it gets its reference values back and is recomputed from them;
    // assigning the two fields merely stores the numbers.
    environment.Recompute();
}

void TestAppCommands::technicalHelpOpensTheTechnicalNotes()
{
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    const fs::path data = fs::temp_directory_path() / ("torvane-notes-" + std::to_string(::getpid()));
    fs::create_directories(data / "help");
    // The temporary stream closes at the end of the statement, so the page is complete on disk
    // before the command looks for it.
    std::ofstream(data / "help" / "technical.html") << "<html></html>";
    const auto cleanup = qScopeGuard([&] { fs::remove_all(data); });
    AppWithWindows fixture;
    // The application brings its own services; the guide's folder is ours.
    CServiceContext services = GetServiceContext() ? *GetServiceContext() : CServiceContext{};
    services.dataFolder = data.string();
    CScopedServiceContext scope(services);
    CMainFrame frame(nullptr, 1024);
    NoPrompts prompts;
    ConnectAppCommands(frame, fixture.app, prompts);
    frame.Refresh();
    QVERIFY(frame.Command(ID_HELP_TECHNICAL)->isEnabled());

    UrlCatcher catcher;
    // Takes over the "file" scheme, so the page's URL reaches the catcher instead of opening a
    // browser. It is unset right after the trigger, since the catcher is a local object.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    CScopedRecordingSink sink;
    frame.Command(ID_HELP_TECHNICAL)->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The list is tested a second time inside the message, because taking element 0 of an empty
    // list is not allowed.
    QVERIFY2(sink.Messages().empty(), sink.Messages().empty() ? "" : sink.Messages()[0].text.c_str());
    QCOMPARE(catcher.urls.size(), 1);
    // toLocalFile() turns the URL back into a plain path, which can then be compared with the file
    // written above.
    QCOMPARE(catcher.urls.front().toLocalFile(),
             QString::fromStdString((data / "help" / "technical.html").string()));
}

// F6 and Shift+F6 belong to split windows, which the program has none of:
// the keys are bound, and their commands never enabled.
void TestAppCommands::paneKeysStayWithoutEffect()
{
    CMainFrame frame(nullptr, 1024);
    frame.Refresh();
    for (const auto& [id, keys] : {std::pair{ID_NEXT_PANE, "F6"}, std::pair{ID_PREV_PANE, "Shift+F6"}}) {
        QAction* action = frame.Command(id);
        QVERIFY(action);
        // The text is parsed into a key sequence first, so the comparison is between key
        // combinations and not between spellings.
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(keys)));
        QVERIFY(!action->isEnabled());
    }
}

TORVANE_TEST_CLASS(TestAppCommands)
#include "test_app_commands.moc"
