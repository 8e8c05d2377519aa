// The application's documents: the templates, the finders of the current
// configuration, results, route and comparison documents over fixture
// documents registered in the templates whose own documents are not built
// yet, new configurations with their limit and preset engine, the selected
// configuration following the active window, and the path and recent-file
// rule of the document base.
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/simulation_command.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "datafiles/engine_data_file.h"
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "documents/doc_template_id.h"
#include "documents/document_finders.h"
#include "documents/journey_doc.h"
#include "documents/tool_dialogs.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "model/engine.h"
#include "scripted_sink.h"
#include "test_classes.h"
#include "test_seams.h"
#include "uikit/blank_view.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/torvane_doc.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Answers the route question from a flag the test sets, where a document without this override
// passes the question on to the application. The flag starts false, so a freshly opened route
// document reports no route.
class CRouteFixture : public CTorvaneDoc {
public:
    bool HasRoute() const override { return routeSelected; }
    bool routeSelected = false;
};

// Holds two independent flags: a test sets finished to choose the answer of HasResults, while
// outdated records that MarkOutdated was called. With two of these open, the flags show which
// document a finder reached.
class CResultsFixture : public CTorvaneDoc {
public:
    bool HasResults() const override { return finished; }
    void MarkOutdated() override { outdated = true; }
    bool finished = false;
    bool outdated = false;
};

// Overrides nothing, so its answers are those inherited from the document base.
// routeAndCompleteness relies on this when it registers the class under the Route template as
// well.
class CComparisonFixture : public CTorvaneDoc {};

// A results window and a comparison window.
class CResultsChart : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
};

class CComparisonChart : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
};

// Closing a window leaves its deletion as a posted event, and a test function does not return to
// an event loop between its steps. Sending the deferred deletions here, with nullptr meaning those
// of any object, lets the next check see the state after the window is gone.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An application object without the data load, with its documents' windows
// in a visible MDI area and fixture documents in the route, results and
// comparison templates.
struct AppWithWindows {
    // Data loading is off unless a test asks for it. The classes are put into the templates here,
    // before a document is opened, because they decide what a later NewDocument creates.
    explicit AppWithWindows(CTorvaneApp::DataLoad load = CTorvaneApp::DataLoad::None) : app(load)
    {
        area.resize(900, 700);
        area.show();
        // The same area serves as main window and as MDI area, so these tests need no full frame.
        app.SetMainWindow(&area, &area);
        register_<CRouteFixture>(DocTemplateId::Route);
        register_<CResultsFixture>(DocTemplateId::Results);
        register_<CComparisonFixture>(DocTemplateId::PerfComp);
        register_<CComparisonFixture>(DocTemplateId::SimComp);
        app.GetTemplate(DocTemplateId::SimView).SetViewClass<CResultsChart>();
        app.GetTemplate(DocTemplateId::EngPerfComparison).SetViewClass<CComparisonChart>();
        // A window that follows the document's title, unlike the summary.
        app.GetTemplate(DocTemplateId::Config).SetViewClass<CBlankView>();
    }

    // Sets both the document class and the view class of a template. The blank view gives the
    // document a window, which windowOf and the closing steps need.
    template <class TDoc> void register_(DocTemplateId id)
    {
        app.GetTemplate(id).SetDocumentClass<TDoc>();
        app.GetTemplate(id).SetViewClass<CBlankView>();
    }

    // Opens a document through its template and casts it to the registered class. A null result
    // means either that no document was made or that the template made one of another class.
    template <class TDoc> TDoc* open(DocTemplateId id)
    {
        return dynamic_cast<TDoc*>(app.NewDocument(&app.GetTemplate(id), true));
    }

    // Takes the frame of the document's first view, so the document must not be null and must have
    // at least one view.
    QMdiSubWindow* windowOf(CTorvaneDoc* document) { return document->GetViews().front()->GetParentFrame(); }

    // The area is declared before the application on purpose of lifetime: members are destroyed in
    // reverse order, so the application goes first, while the area it was given still exists.
    QMdiArea area;
    CTorvaneApp app;
};

} // namespace

// Each test makes its own application, so documents, selection and templates start afresh; the
// folders are the only member the tests share.
class TestCurrentDocuments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void templatesInTheirOrder_data();
    void templatesInTheirOrder();
    void currentConfiguration();
    void currentResults();
    void resultsViewOfTheSelectedConfigurationOnly();
    void comparisonFinders_data();
    void comparisonFinders();
    void routeAndCompleteness();
    void fifthConfigurationIsRefused();
    void newConfigurationTakesTheNewestDefaultEngine();
    void newConfigurationWithoutAnEngineOfTheNewestYear_data();
    void newConfigurationWithoutAnEngineOfTheNewestYear();
    void activationSelectsUnlessARunIsInProgress();
    void pathNamesAndTheRecentFileList();
    void mainWindowWithTwoConfigurations();
    void scriptedDialogsGoWithTheirApplication();

private:
    // Lives from initTestCase to cleanupTestCase, so it outlasts the applications, which are local
    // to the test functions.
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestCurrentDocuments::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-current-documents", CAppTestFolders::Data::Shipped);
}

void TestCurrentDocuments::cleanupTestCase()
{
    m_Folders.reset();
}

// The index is both the position in the manager's list and the value of DocTemplateId. The type of
// each streamed value must match its column, hence the unsigned suffix on the resource numbers.
void TestCurrentDocuments::templatesInTheirOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<unsigned>("resource");
    QTest::addColumn<QString>("docName");
    QTest::addColumn<QString>("filterName");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("fileType");

    QTest::newRow("configuration") << 0 << 3u << "Config"
                                   << "Configuration Files (*.cfg)"
                                   << ".cfg"
                                   << "Config.Document";
    QTest::newRow("route") << 1 << 166u << "Route"
                           << "Route Files (*.rte)"
                           << ".rte"
                           << "Route.Document";
    QTest::newRow("results") << 2 << 5u << "Results"
                             << "Results Files (*.sim)"
                             << ".sim"
                             << "Simulation.Results";
    QTest::newRow("simulation comparison") << 3 << 8u << "Simcmp"
                                           << "Sim. Comp. Files (*.sct)"
                                           << ".sct"
                                           << "Simulation.Comparison.Document";
    QTest::newRow("performance comparison") << 4 << 9u << "Perfcmp"
                                            << "Perf. Comp. Files (*.pct)"
                                            << ".pct"
                                            << "Performance.Comparison.Document";
    // The result windows by their place in the groups of DocTemplateId, so
    // that a result's templates put in their group move none of these rows.
    const auto at = [](DocTemplateId id) { return static_cast<int>(id); };
    QTest::newRow("engine performance chart") << at(DocTemplateId::EngPerfComparison) << 4u << "Graph"
                                              << ""
                                              << ""
                                              << "Config.Document";
    // SimView begins the group of run results, so the template one place before it is the last of
    // the configuration results. This row and the next pin the border, where the resource goes
    // from 4 to 7 and the file type from Config.Document to Simulation.Results.
    QTest::newRow("last configuration result") << at(DocTemplateId::SimView) - 1 << 4u << "Graph"
                                               << ""
                                               << ""
                                               << "Config.Document";
    QTest::newRow("first run result") << at(DocTemplateId::SimView) << 7u << "Graph"
                                      << ""
                                      << ""
                                      << "Simulation.Results";
    // Count is one past the last template, so the last valid index is Count - 1.
    QTest::newRow("last run result") << at(DocTemplateId::Count) - 1 << 7u << "Graph"
                                     << ""
                                     << ""
                                     << "Simulation.Results";
}

void TestCurrentDocuments::templatesInTheirOrder()
{
    QFETCH(int, index);
    QFETCH(unsigned, resource);
    QFETCH(QString, docName);
    QFETCH(QString, filterName);
    QFETCH(QString, extension);
    QFETCH(QString, fileType);

    CTorvaneApp app(CTorvaneApp::DataLoad::None);
    const std::vector<CDocTemplate*> templates = app.DocManager().GetTemplates();
    // Compared before the row's index is used: a template added without an id, or an id without a
    // template, fails here and not as a shifted row further on.
    QCOMPARE(templates.size(), static_cast<std::size_t>(DocTemplateId::Count));
    const CDocTemplate& docTemplate = *templates.at(static_cast<std::size_t>(index));
    // Compares addresses, not contents: the list and the lookup by id must give the very same
    // template object for one index.
    QCOMPARE(&docTemplate, &app.GetTemplate(static_cast<DocTemplateId>(index)));
    QCOMPARE(docTemplate.GetResourceId(), resource);
    const DOC_STRINGS& strings = docTemplate.GetDocStrings();
    QVERIFY(strings.windowTitle.empty());
    QCOMPARE(QString::fromStdString(strings.docName), docName);
    QCOMPARE(QString::fromStdString(strings.filterName), filterName);
    QCOMPARE(QString::fromStdString(strings.filterExt), extension);
    QCOMPARE(QString::fromStdString(strings.regFileTypeId), fileType);
    // The five document templates open documents; the result windows' own
    // templates only open views.
    QCOMPARE(docTemplate.CanOpenDocuments(), index <= 4);
}

void TestCurrentDocuments::currentConfiguration()
{
    AppWithWindows fixture;
    CTorvaneApp& app = fixture.app;
    QVERIFY(!app.Finders().GetCurrentConfigDoc());

    CConfigDoc* first = app.NewConfiguration();
    CConfigDoc* second = app.NewConfiguration();
    QVERIFY(first && second);
    QCOMPARE(first->GetTitle(), std::string("Config1"));
    QCOMPARE(second->GetTitle(), std::string("Config2"));

    // Opening a configuration's window can select it, so the selection is cleared first; otherwise
    // the fallback to the last opened document would not be what answers.
    app.Finders().SetSelectedConfig(nullptr);
    QCOMPARE(app.Finders().GetCurrentConfigDoc(), second); // none selected: the one opened last
    app.Finders().SetSelectedConfig(first);
    QCOMPARE(app.Finders().GetCurrentConfigDoc(), first); // a selected earlier one wins

    // The selected one closes: the link goes with it.
    QVERIFY(fixture.windowOf(first)->close());
    // The deletion must have run before the finders are asked, since the checks below are about
    // the state after the first document is gone: no selection, the second as current, and a count
    // of 1.
    deleteClosedWindows();
    QVERIFY(!app.Finders().GetSelectedConfig());
    QCOMPARE(app.Finders().GetCurrentConfigDoc(), second);
    QCOMPARE(app.Finders().GetOpenConfigCount(), 1);
}

void TestCurrentDocuments::currentResults()
{
    AppWithWindows fixture;
    CTorvaneApp& app = fixture.app;
    QVERIFY(!app.Finders().GetCurrentResultsDoc());
    app.Finders().MarkResultsOutdated(); // nothing to mark

    CConfigDoc* config = app.NewConfiguration();
    // Two results documents are opened so that the linked one is not also the last one. With a
    // single document the link and the fallback would give the same answer and the test could not
    // tell them apart.
    auto* linked = fixture.open<CResultsFixture>(DocTemplateId::Results);
    auto* last = fixture.open<CResultsFixture>(DocTemplateId::Results);
    QVERIFY(config && linked && last);
    app.Finders().SetSelectedConfig(config);

    // Without a link: the last results document opened.
    QCOMPARE(app.Finders().GetCurrentResultsDoc(), static_cast<CTorvaneDoc*>(last));
    // From here the two finders differ: GetCurrentResultsDoc follows the link of the selected
    // configuration, while FindResultsDoc ignores it and still gives the document opened last.
    config->GetResults().SetResultsDoc(linked);
    QCOMPARE(app.Finders().GetCurrentResultsDoc(), static_cast<CTorvaneDoc*>(linked));
    QCOMPARE(app.Finders().FindResultsDoc(), static_cast<CTorvaneDoc*>(last));

    // Marking goes to the linked document, as GetCurrentResultsDoc does, whereas HasCurrentResults
    // below asks the last one. Setting finished on the linked document alone therefore leaves the
    // predicate false.
    app.Finders().MarkResultsOutdated();
    QVERIFY(linked->outdated);
    QVERIFY(!last->outdated);

    // The results that count for the predicate are the last ones.
    linked->finished = true;
    QVERIFY(!app.Finders().HasCurrentResults());
    last->finished = true;
    QVERIFY(app.Finders().HasCurrentResults());
    // Any other document passes the question on.
    QVERIFY(config->HasResults());
}

void TestCurrentDocuments::resultsViewOfTheSelectedConfigurationOnly()
{
    AppWithWindows fixture;
    CTorvaneApp& app = fixture.app;
    CConfigDoc* withRun = app.NewConfiguration();
    CConfigDoc* withoutRun = app.NewConfiguration();
    auto* results = fixture.open<CResultsFixture>(DocTemplateId::Results);
    withRun->GetResults().SetResultsDoc(results);
    // The results document has no chart yet, so toggling opens one, using the view class and the
    // template given. It stays open for the rest of the test, and only the selection changes.
    results->ToggleView(CViewClass::Of<CResultsChart>(), app.GetTemplate(DocTemplateId::SimView));
    CDocumentView* chart = results->FindView<CResultsChart>();
    QVERIFY(chart);
    const CViewClass chartClass = CViewClass::Of<CResultsChart>();

    // The chart exists, but the selected configuration has no linked results, so the search finds
    // nothing; it does not fall back to other open results. With no selection the answer is the
    // same.
    app.Finders().SetSelectedConfig(withoutRun);
    QVERIFY(!app.Finders().FindResultsView(chartClass));
    app.Finders().SetSelectedConfig(nullptr);
    QVERIFY(!app.Finders().FindResultsView(chartClass));
    app.Finders().SetSelectedConfig(withRun);
    QCOMPARE(app.Finders().FindResultsView(chartClass), chart);
    // FindConfigView looks at the configuration's own windows. The chart belongs to the results
    // document and is not found there, while the blank view of the configuration is.
    QVERIFY(!app.Finders().FindConfigView(chartClass));
    QVERIFY(app.Finders().FindConfigView(CViewClass::Of<CBlankView>()));
}

void TestCurrentDocuments::comparisonFinders_data()
{
    QTest::addColumn<int>("templateId");
    QTest::newRow("performance comparison") << int(DocTemplateId::PerfComp);
    QTest::newRow("simulation comparison") << int(DocTemplateId::SimComp);
}

void TestCurrentDocuments::comparisonFinders()
{
    QFETCH(int, templateId);
    const auto id = static_cast<DocTemplateId>(templateId);
    AppWithWindows fixture;
    CTorvaneApp& app = fixture.app;
    // Lets one test body cover both finders, which must follow the same rule; the id picks the
    // finder that matches the template the documents are opened from.
    const auto find = [&app, id](const CTorvaneDoc* skip) -> const CTorvaneDoc* {
        return id == DocTemplateId::PerfComp ? app.Finders().FindPerfCompDoc(skip)
                                             : app.Finders().FindSimCompDoc(skip);
    };
    QVERIFY(!find(nullptr));

    const CTorvaneDoc* only = fixture.open<CComparisonFixture>(id);
    QCOMPARE(find(nullptr), only);
    QVERIFY(!find(only)); // skipping the only one gives none

    const CTorvaneDoc* second = fixture.open<CComparisonFixture>(id);
    QCOMPARE(find(nullptr), only); // the first opened
    // The skipped document is passed over and the search goes on in opening order, so skipping the
    // first gives the second and skipping the second gives the first.
    QCOMPARE(find(only), second);
    QCOMPARE(find(second), only);
}

void TestCurrentDocuments::routeAndCompleteness()
{
    AppWithWindows fixture;
    CTorvaneApp& app = fixture.app;
    QVERIFY(!app.Finders().HasCurrentRoute());
    QVERIFY(!app.Finders().IsCurrentConfigComplete());

    auto* route = fixture.open<CRouteFixture>(DocTemplateId::Route);
    auto* later = fixture.open<CRouteFixture>(DocTemplateId::Route);
    QCOMPARE(app.Finders().FindRouteDoc(), static_cast<CTorvaneDoc*>(route));
    // Sets the flag on the second route document alone, so a finder that accepted a route from any
    // open document would fail the next check.
    later->routeSelected = true;
    QVERIFY(!app.Finders().HasCurrentRoute()); // the first route document answers
    route->routeSelected = true;
    QVERIFY(app.Finders().HasCurrentRoute());

    // A new configuration has only its accessories set.
    CConfigDoc* config = app.NewConfiguration();
    QCOMPARE(config->GetComponentStatus(COMPONENT_ACCESSORIES), STATUS_SET);
    QCOMPARE(config->GetComponentStatus(COMPONENT_ENGINE), STATUS_NOT_SET);
    QVERIFY(!app.Finders().IsCurrentConfigComplete());
    // Completeness needs the status of the components to be set, so the loop covers 0 to
    // CONFIG_COMPONENT_COUNT - 1, including the engine that was just shown to be unset.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        config->GetConfig().SetStatus(component, STATUS_SET);
    QVERIFY(app.Finders().IsCurrentConfigComplete());

    // The documents that do not own an answer ask the application.
    auto* comparison = fixture.open<CComparisonFixture>(DocTemplateId::PerfComp);
    QVERIFY(comparison->HasRoute());
    QVERIFY(comparison->IsConfigComplete());
    QVERIFY(config->HasRoute());
    // No results document is open in this test, so the question passed on to the application comes
    // back as no.
    QVERIFY(!comparison->HasResults());

    // A document of the answering kind that does not answer itself says no.
    auto* unanswering = fixture.open<CComparisonFixture>(DocTemplateId::SimComp);
    // The new class applies to documents opened from now on. The two existing route documents keep
    // their own class and would still be found first, so they are closed and deleted before the
    // next one is opened.
    app.GetTemplate(DocTemplateId::Route).SetDocumentClass<CComparisonFixture>();
    fixture.windowOf(route)->close();
    fixture.windowOf(later)->close();
    deleteClosedWindows();
    auto* routeLike = fixture.open<CComparisonFixture>(DocTemplateId::Route);
    QVERIFY(routeLike);
    // This is now the first route document, the one the application would ask. Passing the
    // question on would lead straight back here, so it has to answer no itself. The simulation
    // comparison below does ask the application and receives that same no.
    QVERIFY(!routeLike->HasRoute());
    QVERIFY(!unanswering->HasRoute());
}

void TestCurrentDocuments::fifthConfigurationIsRefused()
{
    AppWithWindows fixture;
    CTorvaneApp& app = fixture.app;
    std::vector<CConfigDoc*> configs;
    for (int i = 0; i < CTorvaneApp::MAX_OPEN_CONFIGS; ++i)
        configs.push_back(app.NewConfiguration());
    QVERIFY(std::all_of(configs.begin(), configs.end(), [](CConfigDoc* doc) { return doc != nullptr; }));
    QCOMPARE(app.Finders().GetOpenConfigCount(), 4);

    // Created after the four allowed configurations, so the texts it holds come from the refused
    // fifth one and what follows.
    CScriptedSink sink;
    QVERIFY(!app.NewConfiguration());
    QCOMPARE(sink.Texts(), std::vector<std::string>{"Maximum number of configurations already open\n"});
    // The refusal must leave nothing behind: neither a document in the template nor a window in
    // the area.
    QCOMPARE(app.GetTemplate(DocTemplateId::Config).GetDocuments().size(), std::size_t(4));
    QCOMPARE(fixture.area.subWindowList().size(), 4);

    QVERIFY(fixture.windowOf(configs[1])->close());
    deleteClosedWindows();
    QCOMPARE(app.Finders().GetOpenConfigCount(), 3);
    CConfigDoc* another = app.NewConfiguration();
    QVERIFY(another);
    // Titles 1 to 4 were used above. The refused attempt took no number, and the number of the
    // closed Config2 is not given out again, so the next title is Config5.
    QCOMPARE(another->GetTitle(), std::string("Config5"));
    QCOMPARE(app.Finders().GetOpenConfigCount(), 4);
    QCOMPARE(sink.Texts().size(), std::size_t(1));
}

void TestCurrentDocuments::newConfigurationTakesTheNewestDefaultEngine()
{
    // Made before the application so that it also hears messages from the data load; the final
    // check covers the load as well as the new configuration.
    CScopedRecordingSink sink;
    AppWithWindows fixture(CTorvaneApp::DataLoad::AtStartUp);
    QCOMPARE(fixture.app.Services().DataFilesLoadMask(), 0);
    const CEngineDataFile& engines = fixture.app.Services().DataFiles().GetEngineDataFile();
    const int newest = engines.GetMaxModelYear();
    QVERIFY(newest > 2000);

    CConfigDoc* config = fixture.app.NewConfiguration();
    QVERIFY(config);
    const CEngineRating& rating = config->GetEngine().GetRating();
    QCOMPARE(rating.Model, std::string("VK14"));
    QCOMPARE(int(rating.ModelYear), newest);
    QVERIFY(rating.RatedHP > 0);
    QVERIFY(sink.Messages().empty());
}

void TestCurrentDocuments::newConfigurationWithoutAnEngineOfTheNewestYear_data()
{
    QTest::addColumn<bool>("loadData");
    QTest::newRow("no engine data") << false;
    QTest::newRow("the newest year only outside North America") << true;
}

void TestCurrentDocuments::newConfigurationWithoutAnEngineOfTheNewestYear()
{
    QFETCH(bool, loadData);
    CScopedRecordingSink sink;
    AppWithWindows fixture(loadData ? CTorvaneApp::DataLoad::AtStartUp : CTorvaneApp::DataLoad::None);
    CEngineDataFile& engines = fixture.app.Services().DataFiles().GetEngineDataFile();
    if (loadData) {
        // A Euro II rating of a year after every other, added this session.
        QVERIFY(!engines.GetQueryList().empty());
        // Copies an existing record so that the fields not set below hold plausible values, then
        // changes what tells it apart.
        CEngineData record = engines.GetQueryList().front();
        record.m_EngineId = 60000;
        // One past the newest year makes this the sole record of that year: if the data ended at
        // 2010, the record would be of 2011. The new configuration must then stay without an
        // engine and not fall back to one of 2010.
        record.m_ModelYear = engines.GetMaxModelYear() + 1;
        record.m_Cert = 4;
        record.m_Rating = 1;
        QCOMPARE(engines.AddEngine(record, false), 0);
    }

    CConfigDoc* config = fixture.app.NewConfiguration();
    QVERIFY(config);
    QVERIFY(config->GetEngine().GetRating().Model.empty());
    QCOMPARE(config->GetComponentStatus(COMPONENT_ENGINE), STATUS_NOT_SET);
    QVERIFY(sink.Messages().empty());
}

void TestCurrentDocuments::activationSelectsUnlessARunIsInProgress()
{
    AppWithWindows fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.area));
    CTorvaneApp& app = fixture.app;
    CConfigDoc* first = app.NewConfiguration();
    CConfigDoc* second = app.NewConfiguration();
    QCOMPARE(app.Finders().GetSelectedConfig(), second); // its window became the active one

    fixture.area.setActiveSubWindow(fixture.windowOf(first));
    QCOMPARE(app.Finders().GetSelectedConfig(), first);

    app.Simulation().SetRunInProgress(true);
    fixture.area.setActiveSubWindow(fixture.windowOf(second));
    // The window does become the active one during a run; what is held back is the selection. The
    // direct call to SetSelectedConfig below is held back in the same way.
    QCOMPARE(fixture.area.activeSubWindow(), fixture.windowOf(second));
    QCOMPARE(app.Finders().GetSelectedConfig(), first);
    app.Finders().SetSelectedConfig(second);
    QCOMPARE(app.Finders().GetSelectedConfig(), first);

    app.Simulation().SetRunInProgress(false);
    // The second window is already active, so activating it again would be no change. Going to the
    // first and back produces a real activation, and the selection follows once the run is over.
    fixture.area.setActiveSubWindow(fixture.windowOf(first));
    fixture.area.setActiveSubWindow(fixture.windowOf(second));
    QCOMPARE(app.Finders().GetSelectedConfig(), second);
}

void TestCurrentDocuments::pathNamesAndTheRecentFileList()
{
    AppWithWindows fixture;
    CTorvaneApp& app = fixture.app;
    const std::string runPath = (m_Folders->Root() / "runs" / "run1.sct").string();
    const std::string configPath = (m_Folders->Root() / "trucks" / "t800.cfg").string();

    // A simulation comparison uses the rule of the document base: the title is the file name in
    // capitals, run1.sct becoming RUN1.SCT, the path keeps its case, and no recent-file entry is
    // made.
    auto* comparison = fixture.open<CComparisonFixture>(DocTemplateId::SimComp);
    comparison->SetPathName(runPath);
    QCOMPARE(comparison->GetTitle(), std::string("RUN1.SCT"));
    QCOMPARE(comparison->GetPathName(), runPath);
    const auto& entries = app.Services().RecentFiles().GetEntries();
    QVERIFY(std::find(entries.begin(), entries.end(), runPath) == entries.end());

    // A configuration keeps the case of its file name in the title and puts its path at the front
    // of the recent files. The same path must reach the settings as File1, and the window title
    // must follow the document.
    CConfigDoc* config = app.NewConfiguration();
    config->SetPathName(configPath);
    QCOMPARE(config->GetTitle(), std::string("t800.cfg"));
    QCOMPARE(config->GetPathName(), configPath);
    QVERIFY(!app.Services().RecentFiles().GetEntries().empty());
    QCOMPARE(app.Services().RecentFiles().GetEntries().front(), configPath);
    QCOMPARE(app.Services().Settings().GetString(std::string(CTorvaneApp::PROFILE_KEY) + "\\Recent File List",
                                                 "File1", ""),
             configPath);
    QCOMPARE(fixture.windowOf(config)->windowTitle(), QStringLiteral("t800.cfg"));

    // Without the recent-file flag a configuration follows the rule of the others.
    config->SetPathName(runPath, false);
    QCOMPARE(config->GetTitle(), std::string("RUN1.SCT"));
    QCOMPARE(app.Services().RecentFiles().GetEntries().front(), configPath);
}

void TestCurrentDocuments::mainWindowWithTwoConfigurations()
{
    CTorvaneApp app(CTorvaneApp::DataLoad::AtStartUp);
    CMainFrame frame;
    app.SetMainWindow(&frame, frame.MdiArea());
    frame.resize(1024, 768);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QVERIFY(app.NewConfiguration());
    QVERIFY(app.NewConfiguration());
    // The list is in creation order by default, so window i belongs to the configuration titled
    // with i + 1.
    const QList<QMdiSubWindow*> windows = frame.MdiArea()->subWindowList();
    QCOMPARE(windows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto* view = qobject_cast<CDocumentView*>(windows[i]->widget());
        QVERIFY(view && view->GetDocument());
        QCOMPARE(view->GetDocument()->GetTitle(), "Config" + std::to_string(i + 1));
        // A new configuration's summary names no file.
        QCOMPARE(windows[i]->windowTitle(), QStringLiteral("Configuration Summary"));
    }
    QCOMPARE(frame.MdiArea()->activeSubWindow(), windows[1]);
    for (QMdiSubWindow* window : windows)
        QVERIFY(frame.MdiArea()->viewport()->rect().contains(window->geometry()));

    // The picture is taken only when the variable is set. The folder must exist already, because
    // saving does not create it and a failed save fails the test.
    if (const char* shots = std::getenv("TORVANE_SHOTS_DIR"))
        QVERIFY(frame.grab().save(QString::fromLocal8Bit(shots) + "/main_window_two_configurations.png"));
}

// Tests that share one process must not inherit each other's scripted
// dialogs: what a test puts into its application's seams is gone once that
// application is, and the next one starts with none.
void TestCurrentDocuments::scriptedDialogsGoWithTheirApplication()
{
    // Does nothing when run; the test needs just its address to recognise it. It is declared
    // outside the block so that it outlives both applications.
    class CNoDialog : public CToolDialog {
    public:
        void Run(CConfigDoc*) override {}
    } tool;
    const auto noRoute = [](QWidget*, int, bool) { return std::optional<ROUTE_CHOICE>(); };
    {
        CTorvaneApp first(CTorvaneApp::DataLoad::None);
        SetToolSeam(ID_UTILITIES_RATIO_CALCULATOR, &tool);
        SetSeam(&CAppSeams::routeChooser, noRoute);
        QCOMPARE(GetToolDialog(ID_UTILITIES_RATIO_CALCULATOR), &tool);
        QVERIFY(CJourneyDoc::GetRouteChooser());
    }
    // With the first application gone there are no seams at all. Setting one in this state must
    // have no effect, and the application made next must not pick it up.
    QVERIFY(!GetAppSeams());
    SetToolSeam(ID_UTILITIES_RATIO_CALCULATOR, &tool);

    CTorvaneApp next(CTorvaneApp::DataLoad::None);
    QVERIFY(!GetToolDialog(ID_UTILITIES_RATIO_CALCULATOR));
    QVERIFY(!CJourneyDoc::GetRouteChooser());
}

// The test class is declared in a source file, so the moc file included below supplies the
// definitions that Q_OBJECT needs.
TORVANE_TEST_CLASS(TestCurrentDocuments)
#include "test_current_documents.moc"
