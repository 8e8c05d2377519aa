// The result cache and result windows of a configuration document, over
// fixture views in the templates whose views are not built yet: one table per
// result shared by every view, every table dropped at once and rebuilt from
// the changed configuration, the commands toggling the chart or the table by
// the main window's choice, All Graphs opening only what is missing, and the
// fuel map chart following new Fuel Map Plot choices.
#include "app_test_folders.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/tire_data_file.h"
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "documents/result_window_kinds.h"
#include "foundation/clipboard_text.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "model/engine_tables.h"
#include "model/transmission_tables.h"
#include "performance/result_tables.h"
#include "scripted_sink.h"
#include "test_classes.h"
#include "test_host.h"
#include "uikit/blank_view.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/view_formats.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A chart (kind 0) or table (kind 1) of a steady-state result: it shows the
// document's table of its type, taken afresh at each update as the real
// views do.
class CResultFixtureBase : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
    const CDataTable* shown = nullptr;
};

// A fuel map table made for one engine-speed line.
class CLineTable : public CDataTable {
public:
    explicit CLineTable(std::int32_t line) : CDataTable(0, 0), rpmLine(line) {}
    std::int32_t rpmLine;
};

// The fuel map chart: both maps at the chosen line.
class CFuelMapFixture : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
    void OnUpdate(CDocumentView* sender, long hint, QObject* hintObject) override
    {
        auto* document = static_cast<CConfigDoc*>(GetDocument());
        const std::int32_t line = document->GetResults().GetFuelMapChoices()->rpmLine;
        const auto build = [line](const CConfig&) { return std::make_unique<CLineTable>(line); };
        for (ResultSlot slot : {ResultSlot::FuelMapBase, ResultSlot::FuelMapAdvanced})
            shown.push_back(
                static_cast<const CLineTable*>(document->GetResults().GetCachedTable(slot, build)));
        CDocumentView::OnUpdate(sender, hint, hintObject);
    }
    std::vector<const CLineTable*> shown;
};

// Each result of a configuration, read from the result windows table so that
// a new result is checked here without a row of its own: its window, its
// choice, its type, the templates of its chart and table and whether it needs
// the engine's fuel.
struct RESULT {
    const char* name;
    ResultWindow window;
    ViewFormat format;
    int type;
    DocTemplateId chart;
    DocTemplateId table;
    ResultFuel fuel;
};

std::vector<RESULT> configResults()
{
    std::vector<RESULT> results;
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS)
        if (kind.config)
            results.push_back({kind.chartClass, kind.config->window, kind.format, kind.config->type,
                               kind.chart, kind.table, kind.fuel});
    return results;
}

const std::vector<RESULT> RESULTS = configResults();

template <int Kind> class CResultFixture : public CResultFixtureBase {
public:
    CResultFixture(CTorvaneDoc& document, const RESULT& result)
        : CResultFixtureBase(document), m_Result(result)
    {
    }
    const RESULT& GetRow() const { return m_Result; }
    void OnUpdate(CDocumentView* sender, long hint, QObject* hintObject) override
    {
        shown = static_cast<CConfigDoc*>(GetDocument())->GetResults().GetResultTable(m_Result.type);
        CDocumentView::OnUpdate(sender, hint, hintObject);
    }

private:
    const RESULT& m_Result;
};

// Two configurations of the shipped data: a ten-speed manual behind a 425 hp
// engine with an advanced fuel map, 80000 lb; a six-speed automatic, 50000 lb.
struct CHOICE {
    int engineId;
    bool cruise;
    const char* transmissionMaker;
    int forwardGears;
    const char* transmissionModel;
    std::uint8_t schedule;
    int converter;
    const char* axleMaker;
    double axleRatio;
    int tireType;
    const char* tireModel;
    double grossWeight;
};
constexpr CHOICE MANUAL = {10001, true,      "Torbek", 10, "T10-1650", SHIFT_PROGRESSIVE,
                           0,     "Meritor", 3.42,     1,  "11R22.5",  80000};
constexpr CHOICE AUTOMATIC = {1017, false,    "Allison", 6, "AX-6 Vocational", SHIFT_STANDARD,
                              5,    "Halvik", 5.29,      1, "11R22.5",         50000};

void assemble(CConfig& config, const CDataFileManager& data, const CHOICE& choice)
{
    const CEngineTables engineTables{data.GetEngineDataFile(), data.GetCPEngineDataFile(),
                                     data.GetFuelMapDataFile(), data.GetFuelDataDataFile()};
    QCOMPARE(config.GetEngine().LoadFromDataFiles(static_cast<std::uint16_t>(choice.engineId), choice.cruise,
                                                  engineTables),
             0);
    QVERIFY(config.GetEngine().SetupSplines());
    CTransmission& transmission = config.GetTransmission();
    transmission.SetManufacturer(choice.transmissionMaker);
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(choice.forwardGears));
    transmission.SetModel(choice.transmissionModel);
    transmission.SetConverterNumber(static_cast<std::uint16_t>(choice.converter));
    transmission.SetShiftSchedule(choice.schedule);
    QCOMPARE(
        transmission.LoadFromDataFiles({data.GetTransmissionDataFile(), data.GetAutomaticGearDataFile(),
                                        data.GetConverterLossDataFile(), data.GetTorqueConverterDataFile()}),
        0);

    CAxleData axle;
    bool axleFound = false;
    for (int i = 0; !axleFound && data.GetAxleDataFile().GetRecord(axle, i) == 0; ++i)
        axleFound = axle.m_Manufacturer == choice.axleMaker && axle.m_NDriveAxles == 2 &&
                    axle.m_Ratio == choice.axleRatio;
    QVERIFY(axleFound);
    config.GetAxles().SetManufacturer(axle.m_Manufacturer);
    config.GetAxles().SetRatio(0, axle.m_Ratio);
    config.GetAxles().SetSpeedCount(1);
    config.GetAxles().SetDriveType(axle.m_NDriveAxles);

    CTireData tire;
    bool tireFound = false;
    for (int i = 0; !tireFound && data.GetTireDataFile().GetRecord(tire, i) == 0; ++i)
        tireFound = tire.m_Type == choice.tireType && tire.m_Model == choice.tireModel;
    QVERIFY(tireFound);
    config.GetTires().SetModelName(tire.m_Model);
    config.GetTires().SetTireType(tire.m_Type);
    config.GetTires().SetSize(tire.m_Size, 1.0, tire.m_LoadedRadius / 12.0);

    config.GetApplication().SetGrossWeight(choice.grossWeight, 1.0);
    config.GetDriveline().m_Manufacturer = "Corvel";
    config.GetDriveline().m_Model = "C-1810";
    config.GetDriveline().m_MDT = 20000.0;
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        config.SetStatus(component, STATUS_SET);
    config.CheckEngineTransmission(true);
}

// What a bare fixture builds of the result windows, as a program whose views
// are not all made yet: the chart of every other result, the table of the
// rest.
bool bareBuildsChart(const RESULT& result)
{
    return (&result - RESULTS.data()) % 2 == 0;
}
bool bareBuildsTable(const RESULT& result)
{
    return !bareBuildsChart(result);
}

void registerResult(CTestHost& app, const RESULT& result, bool bare)
{
    if (!bare || bareBuildsChart(result))
        app.GetTemplate(result.chart).SetViewClass<CResultFixture<0>>(result);
    if (!bare || bareBuildsTable(result))
        app.GetTemplate(result.table).SetViewClass<CResultFixture<1>>(result);
}

// The shipped data, the documents' windows in a visible area, the fixture
// views registered (bare: only some of the results' windows) and one
// configuration open.
struct AppWithConfig {
    explicit AppWithConfig(const CHOICE& choice = MANUAL, bool bare = false)
        : app(CTestHost::DataLoad::AtStartUp, bare ? CTestHost::Views::BoundLater : CTestHost::Views::Blank)
    {
        area.resize(1000, 800);
        area.show();
        app.SetMainWindow(&area, &area);
        for (const RESULT& result : RESULTS)
            registerResult(app, result, bare);
        if (!bare)
            app.GetTemplate(DocTemplateId::FuelMap).SetViewClass<CFuelMapFixture>();
        // A configuration window that leaves the result windows open when it
        // closes, as the summary does not.
        app.GetTemplate(DocTemplateId::Config).SetViewClass<CBlankView>();
        config = app.NewConfiguration();
        if (config)
            assemble(config->GetConfig(), app.DataFiles(), choice);
    }

    // The open view of a template on the configuration.
    CDocumentView* viewOf(DocTemplateId id) { return config->FindView(*app.GetTemplate(id).GetViewKind()); }
    const CDataTable* shownBy(DocTemplateId id)
    {
        CDocumentView* view = viewOf(id);
        if (!view)
            return nullptr;
        return dynamic_cast<CResultFixtureBase*>(view)->shown;
    }

    QMdiArea area;
    CTestHost app;
    QPointer<CConfigDoc> config;
};

std::string displayedText(CResultTable& table, const CConfig& config)
{
    PrepareResultTable(table, config);
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    return clip.GetText();
}

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestConfigResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void chartAndTableShareOneTable_data();
    void chartAndTableShareOneTable();
    void tablesOfTheViewsAreBuiltOnce();
    void releaseDropsEveryTableAndViewsShowTheNewOnes();
    void allGraphsOpensOnlyWhatIsMissing_data();
    void allGraphsOpensOnlyWhatIsMissing();
    void resultWindowsNeedTheirViews();
    void fuelMapPlotShowsTheNewLine();
    void fuelMapPlotOnTheOnlyWindowAsksToSave_data();
    void fuelMapPlotOnTheOnlyWindowAsksToSave();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestConfigResults::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-config-results", CAppTestFolders::Data::Shipped);
}

void TestConfigResults::cleanupTestCase()
{
    m_Folders.reset();
}

void TestConfigResults::chartAndTableShareOneTable_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < std::size(RESULTS); ++i)
        QTest::newRow(RESULTS[i].name) << static_cast<int>(i);
}

void TestConfigResults::chartAndTableShareOneTable()
{
    QFETCH(int, index);
    const RESULT& result = RESULTS[index];
    AppWithConfig fixture;
    QVERIFY(fixture.config);
    CConfigDoc& config = *fixture.config;
    CViewFormats formats;

    config.GetResults().ToggleResultWindow(result.window, formats);
    QVERIFY(fixture.viewOf(result.chart));
    QVERIFY(!fixture.viewOf(result.table));
    const CDataTable* charted = fixture.shownBy(result.chart);
    QVERIFY(charted);

    // The choice switched to Table: the command opens the table beside the
    // chart, with the same table, and then closes only the table.
    formats.Set(result.format, CViewFormats::TABLE);
    QVERIFY(config.GetResults().HasResultWindow(result.window));
    config.GetResults().ToggleResultWindow(result.window, formats);
    QVERIFY(fixture.viewOf(result.table));
    QCOMPARE(fixture.shownBy(result.table), charted);
    QCOMPARE(static_cast<const CDataTable*>(config.GetResults().GetResultTable(result.type)), charted);

    config.GetResults().ToggleResultWindow(result.window, formats);
    deleteClosedWindows();
    QVERIFY(!fixture.viewOf(result.table));
    QVERIFY(fixture.viewOf(result.chart));
    QCOMPARE(config.GetViewCount(), 2);
}

void TestConfigResults::tablesOfTheViewsAreBuiltOnce()
{
    AppWithConfig fixture;
    QVERIFY(fixture.config);
    CConfigDoc& config = *fixture.config;
    int builds = 0;
    const auto build = [&builds](const CConfig&) {
        ++builds;
        return std::make_unique<CDataTable>(0, 0);
    };
    for (ResultSlot slot : {ResultSlot::EnginePower, ResultSlot::EngineTorque, ResultSlot::Summary}) {
        const CDataTable* first = config.GetResults().GetCachedTable(slot, build);
        QVERIFY(first);
        QCOMPARE(config.GetResults().GetCachedTable(slot, build), first);
        QCOMPARE(config.GetResults().PeekResult(slot), first);
    }
    QCOMPARE(builds, 3);
    // The steady-state slots hold the core's tables only.
    QVERIFY(!config.GetResults().GetCachedTable(ResultSlot::Acceleration, build));
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::Acceleration));
    QCOMPARE(builds, 3);
    QVERIFY(!config.GetResults().GetResultTable(RESULT_SUMMARY));
    QVERIFY(!config.GetResults().GetResultTable(RESULT_ENGINE_COMPARISON));
}

void TestConfigResults::releaseDropsEveryTableAndViewsShowTheNewOnes()
{
    AppWithConfig fixture;
    QVERIFY(fixture.config);
    CConfigDoc& config = *fixture.config;
    CViewFormats formats;
    config.GetResults().ToggleResultWindow(ResultWindow::Acceleration, formats);
    for (const RESULT& result : RESULTS)
        QVERIFY(config.GetResults().GetResultTable(result.type));
    const auto build = [](const CConfig&) { return std::make_unique<CDataTable>(0, 0); };
    for (ResultSlot slot : {ResultSlot::EnginePower, ResultSlot::FuelMapBase, ResultSlot::FuelMapAdvanced,
                            ResultSlot::EngineTorque, ResultSlot::Summary})
        QVERIFY(config.GetResults().GetCachedTable(slot, build));
    for (int slot = 0; slot < static_cast<int>(ResultSlot::Count); ++slot)
        QVERIFY(config.GetResults().PeekResult(static_cast<ResultSlot>(slot)));
    const std::string before =
        displayedText(*config.GetResults().GetResultTable(RESULT_ACCELERATION), config.GetConfig());

    // A change of the configuration, as the component dialogs make one.
    config.GetConfig().GetApplication().SetGrossWeight(40000, 1.0);
    config.GetResults().ReleaseResults();
    for (int slot = 0; slot < static_cast<int>(ResultSlot::Count); ++slot)
        QVERIFY2(!config.GetResults().PeekResult(static_cast<ResultSlot>(slot)),
                 qPrintable(QString::number(slot)));

    config.RefreshViews();
    const CDataTable* shown = fixture.shownBy(DocTemplateId::Acceleration);
    QVERIFY(shown);
    QCOMPARE(config.GetResults().PeekResult(ResultSlot::Acceleration), shown);
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::Gradeability));
    QVERIFY(displayedText(*config.GetResults().GetResultTable(RESULT_ACCELERATION), config.GetConfig()) !=
            before);
}

void TestConfigResults::allGraphsOpensOnlyWhatIsMissing_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("tables");
    QTest::newRow("manual, charts") << false << false;
    QTest::newRow("manual, tables") << false << true;
    QTest::newRow("automatic, charts") << true << false;
    QTest::newRow("automatic, tables") << true << true;
}

void TestConfigResults::allGraphsOpensOnlyWhatIsMissing()
{
    QFETCH(bool, automatic);
    QFETCH(bool, tables);
    AppWithConfig fixture(automatic ? AUTOMATIC : MANUAL);
    QVERIFY(fixture.config);
    fixture.area.resize(1600, 900);
    CConfigDoc& config = *fixture.config;
    QCOMPARE(config.GetResults().HasFuelEconomy(), !automatic);
    CViewFormats formats;
    for (const RESULT& result : RESULTS)
        formats.Set(result.format, tables ? CViewFormats::TABLE : CViewFormats::CHART);

    // One window open already: the one of the acceleration, whichever it is.
    config.GetResults().ToggleResultWindow(ResultWindow::Acceleration, formats);
    CDocumentView* acceleration =
        fixture.viewOf(tables ? DocTemplateId::AccelTableView : DocTemplateId::Acceleration);
    QVERIFY(acceleration);

    config.GetResults().OnPerformanceAllGraphs(formats);
    // The configuration's own window and the results, but those of the fuel
    // behind an automatic.
    const auto applies = [automatic](const RESULT& result) {
        return result.fuel == ResultFuel::None || !automatic;
    };
    const int expected = 1 + static_cast<int>(std::count_if(RESULTS.begin(), RESULTS.end(), applies));
    QCOMPARE(config.GetViewCount(), expected);
    QCOMPARE(fixture.viewOf(tables ? DocTemplateId::AccelTableView : DocTemplateId::Acceleration),
             acceleration);
    for (const RESULT& result : RESULTS) {
        QCOMPARE(fixture.viewOf(tables ? result.table : result.chart) != nullptr, applies(result));
        QVERIFY(!fixture.viewOf(tables ? result.chart : result.table));
    }
    // Tiled inside the area in the order of the menu, none over another, none
    // past the area's edges (it is large enough for them).
    QList<QMdiSubWindow*> windows;
    for (CDocumentView* view : config.GetViews())
        windows.append(view->GetParentFrame());
    const QRect room(QPoint(0, 0), fixture.area.viewport()->size());
    for (QMdiSubWindow* window : windows) {
        QVERIFY(!window->isMaximized());
        QVERIFY2(room.contains(window->geometry()), qPrintable(window->windowTitle()));
        for (QMdiSubWindow* other : windows)
            QVERIFY(other == window || !other->geometry().intersects(window->geometry()));
    }

    // Everything open: nothing opens and nothing closes.
    const std::vector<CDocumentView*> open = config.GetViews();
    config.GetResults().OnPerformanceAllGraphs(formats);
    deleteClosedWindows();
    QCOMPARE(config.GetViews(), open);
}

void TestConfigResults::resultWindowsNeedTheirViews()
{
    AppWithConfig bare(MANUAL, true);
    QVERIFY(bare.config);
    CViewFormats charts;
    CViewFormats tables;
    for (const RESULT& result : RESULTS)
        tables.Set(result.format, CViewFormats::TABLE);
    for (const RESULT& result : RESULTS) {
        QCOMPARE(bare.config->GetResults().CanOpenResultWindow(result.window, charts),
                 bareBuildsChart(result));
        QCOMPARE(bare.config->GetResults().CanOpenResultWindow(result.window, tables),
                 bareBuildsTable(result));
        QVERIFY(!bare.config->GetResults().HasResultWindow(result.window));
    }
    // The configuration's own window is the summary's.
    QVERIFY(bare.config->GetResults().CanOpenResultWindow(ResultWindow::Summary, charts));
    QVERIFY(bare.config->GetResults().HasResultWindow(ResultWindow::Summary));
    // All Graphs opens only what can be made (the charts), and reports
    // nothing.
    CScopedRecordingSink sink;
    bare.config->GetResults().OnPerformanceAllGraphs(charts);
    QCOMPARE(bare.config->GetViewCount(),
             1 + static_cast<int>(std::count_if(RESULTS.begin(), RESULTS.end(), bareBuildsChart)));
    for (const RESULT& result : RESULTS)
        QCOMPARE(bare.config->GetResults().HasResultWindow(result.window), bareBuildsChart(result));
    QVERIFY(sink.Messages().empty());

    AppWithConfig registered;
    QVERIFY(registered.config);
    for (const RESULT& result : RESULTS) {
        QVERIFY(registered.config->GetResults().CanOpenResultWindow(result.window, charts));
        QVERIFY(registered.config->GetResults().CanOpenResultWindow(result.window, tables));
    }
}

void TestConfigResults::fuelMapPlotShowsTheNewLine()
{
    AppWithConfig fixture;
    QVERIFY(fixture.config);
    CConfigDoc& config = *fixture.config;
    QVERIFY(!config.GetResults().GetFuelMapChoices());

    config.GetResults().ShowFuelMapPlot({1, 2, 1200});
    auto* chart = static_cast<CFuelMapFixture*>(fixture.viewOf(DocTemplateId::FuelMap));
    QVERIFY(chart);
    QCOMPARE(chart->shown.size(), std::size_t(2));
    QCOMPARE(chart->shown[0]->rpmLine, 1200);
    QCOMPARE(chart->shown[1]->rpmLine, 1200);
    QVERIFY(chart->shown[0] != chart->shown[1]);

    // New choices: the chart is made again, and its tables with it, even
    // before anything refreshes the views.
    const QPointer<CDocumentView> before(chart);
    config.GetResults().SetFuelMapChoices({1, 2, 1400});
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::FuelMapBase));
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::FuelMapAdvanced));
    config.GetResults().ShowFuelMapPlot({1, 2, 1600});
    deleteClosedWindows();
    QVERIFY(!before);
    chart = static_cast<CFuelMapFixture*>(fixture.viewOf(DocTemplateId::FuelMap));
    QVERIFY(chart);
    QCOMPARE(chart->shown.size(), std::size_t(2));
    QCOMPARE(chart->shown[0]->rpmLine, 1600);
    QCOMPARE(chart->shown[1]->rpmLine, 1600);
    QCOMPARE(config.GetResults().GetFuelMapChoices(),
             std::optional<FUEL_MAP_CHOICES>(FUEL_MAP_CHOICES{1, 2, 1600}));
    QCOMPARE(config.GetViewCount(), 2);
}

void TestConfigResults::fuelMapPlotOnTheOnlyWindowAsksToSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel keeps the chart") << static_cast<int>(IDCANCEL);
    QTest::newRow("No closes the configuration") << static_cast<int>(IDNO);
}

void TestConfigResults::fuelMapPlotOnTheOnlyWindowAsksToSave()
{
    QFETCH(int, answer);
    AppWithConfig fixture;
    QVERIFY(fixture.config);
    CConfigDoc* config = fixture.config;
    config->GetResults().ShowFuelMapPlot({1, 2, 1200});
    CDocumentView* chart = fixture.viewOf(DocTemplateId::FuelMap);
    QVERIFY(chart);
    // Only the chart left, and a change not saved.
    delete config->GetViews().front()->GetParentFrame();
    QCOMPARE(config->GetViewCount(), 1);
    config->SetModifiedFlag(true);

    CScriptedSink sink({answer});
    config->GetResults().ShowFuelMapPlot({1, 2, 1400});
    deleteClosedWindows();
    QCOMPARE(sink.Texts().size(), std::size_t(1));
    if (answer == IDCANCEL) {
        QVERIFY(fixture.config);
        QCOMPARE(fixture.viewOf(DocTemplateId::FuelMap), chart);
        QCOMPARE(config->GetViewCount(), 1);
        return;
    }
    QVERIFY(!fixture.config);
    QVERIFY(!fixture.app.GetTemplate(DocTemplateId::Config).HasDocuments());
}

TORVANE_TEST_CLASS(TestConfigResults)
#include "test_config_results.moc"
