// The table views: the frame of each table by its span, the caption of the
// configuration views, a change of units at the next drawing and in Edit >
// Copy, one cached table shared with the result's other users, Edit > Copy
// after the cache was dropped, the views of a run over the tables of a
// headless run, the drawing of a shipped sample's acceleration table
// against the recorded one in fixtures/accel_table_view.txt, and the window
// opening as wide as its table with a margin's blank beside it.
//
// TORVANE_UPDATE_EXPECTED=1 rewrites the recorded drawing instead of
// comparing it; review the difference before committing it.
// TORVANE_SHOTS_DIR=<folder> keeps pictures of an acceleration table and a
// run table as a user sees them.
#include "app_test_folders.h"
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "documents/result_window_kinds.h"
#include "documents/run_data_source.h"
#include "foundation/clipboard_text.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/engine_tables.h"
#include "performance/result_tables.h"
#include "performance/result_test_support.h"
#include "performance/start_table.h"
#include "recorded_drawing.h"
#include "report_drawing_fixture.h"
#include "reports/pages/table_view_layout.h"
#include "reports/views/table_views.h"
#include "reports_test_host.h"
#include "shots.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"

#include <QClipboard>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const SAMPLE = "Manual T10-1650.cfg";
// The cruise pairing of the sample's engine rating, which has none itself.
constexpr std::uint16_t SAMPLE_CRUISE_PAIRING = 10010;
// Korrin Gap: 59 miles over a 4.8 % crossing.
constexpr int RUN_ROUTE = 9;

// The drawing state of a screen view, without a window.
class CScreenDrawing : public CDrawingFixture {
public:
    CScreenDrawing() { PrepareForScreen(); }
    std::string GetViewTitle() const override { return "Fixture"; }
};

// A table of headingLines heading lines and rows rows, one of them a break.
std::unique_ptr<CDataTable> smallTable(int headingLines, int rows)
{
    auto table = std::make_unique<CDataTable>(rows, 2);
    table->m_nHeadingLines = headingLines;
    for (int c = 0; c <= 2; ++c)
        table->SetColumn(c, {{"Head", "", "", ""}, 1, 6, 1, TA_RIGHT});
    table->SetRowHeading(rows - 1, "BREAK");
    table->m_BreakKinds.push_back(BREAK_BLANK);
    return table;
}

// The result's row of the result windows table: its window and the view
// format that chooses between its chart and its table.
const RESULT_WINDOW_KIND& kindOf(int result)
{
    const RESULT_WINDOW_KIND* kind = FindResultWindowKindOfType(result);
    if (!kind || !kind->config)
        throw std::out_of_range("no result window for result type " + std::to_string(result));
    return *kind;
}

// The document's table window of a performance result (RESULT_*); none
// when it has none open.
CResultTableView* findResultTable(const CTorvaneDoc& document, int result)
{
    return qobject_cast<CResultTableView*>(document.FindView(CResultTableView::ClassOf(result)));
}

// The shipped sample, opened as the user opens it, in the main window.
struct AppWithSample {
    explicit AppWithSample(const fs::path& folder)
    {
        frame.resize(1000, 800);
        frame.show();
        app.SetMainWindow(&frame, frame.MdiArea());
        const fs::path path = folder / SAMPLE;
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / SAMPLE, path,
                      fs::copy_options::overwrite_existing);
        config = qobject_cast<CConfigDoc*>(app.OpenDocumentFile(path.string()));
    }

    // Opens the table of a performance result (RESULT_*) as the
    // Chart-or-Table command does with the table chosen, and gives its view.
    CResultTableView* openResultTable(int result)
    {
        CViewFormats formats;
        formats.Set(kindOf(result).format, CViewFormats::TABLE);
        config->GetResults().ToggleResultWindow(kindOf(result).config->window, formats);
        return findResultTable(*config, result);
    }

    CTestMainWindow frame;
    CReportsTestHost app;
    QPointer<CConfigDoc> config;
};

// What each result's table window shows, one row per row of
// STEADY_STATE_RESULTS in its order: a result added there without its row
// here does not build. The frame's edges are those of its span (eighths,
// sixths or quarters); the cruise rating's columns widen only the vehicle
// power table.
struct CONFIG_TABLE_VIEW {
    int result;
    const char* title;
    int left, right;             // the frame's edges
    int cruiseLeft, cruiseRight; // with the engine's cruise rating
    bool spaced8pt;              // the startability's lines: 1.1 x the 8 pt step, not the 11 pt step
    bool waitCursor;             // drawn under the wait cursor
};
constexpr CONFIG_TABLE_VIEW CONFIG_TABLE_VIEWS[] = {
    {RESULT_ACCELERATION, "Acceleration Table", 120, 660, 120, 660, false, true},
    {RESULT_FUEL_ECONOMY, "Fuel Economy Table", 220, 560, 220, 560, false, true},
    {RESULT_GRADEABILITY, "Gradeability Table", 153, 626, 153, 626, false, true},
    {RESULT_OPERATING_RANGE, "Operating Range Table", 153, 626, 153, 626, false, true},
    {RESULT_SHIFT_SCHEDULE, "Shift Schedule Table", 153, 626, 153, 626, false, true},
    {RESULT_STARTABILITY, "Startability table", 120, 660, 120, 660, true, true},
    {RESULT_VEHICLE_POWER, "Vehicle Power Table", 153, 626, 120, 660, false, false},
};
static_assert(FollowsSteadyStateResults(CONFIG_TABLE_VIEWS, &CONFIG_TABLE_VIEW::result));

// The current user's units for the life of a scope.
class CScopedUnits {
public:
    explicit CScopedUnits(const CUnitSettings& units) : m_Saved(GetCurrentUser()->m_Units)
    {
        GetCurrentUser()->m_Units = units;
    }
    ~CScopedUnits() { GetCurrentUser()->m_Units = m_Saved; }
    CScopedUnits(const CScopedUnits&) = delete;
    CScopedUnits& operator=(const CScopedUnits&) = delete;

private:
    CUnitSettings m_Saved;
};

// A recording canvas that notes whether the wait cursor showed while the
// frame was drawn.
class CDrawingCanvas : public CRecordingCanvas {
public:
    bool waitCursorAtFrame = false;

protected:
    void OnRectangle(const CanvasRect& rect) override
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        waitCursorAtFrame = cursor && cursor->shape() == Qt::WaitCursor;
        CRecordingCanvas::OnRectangle(rect);
    }
};

// One screen pass of a view on a recording canvas.
std::unique_ptr<CDrawingCanvas> drawn(CTorvaneView& view)
{
    auto canvas = std::make_unique<CDrawingCanvas>();
    view.DrawView(*canvas);
    return canvas;
}

bool hasText(const CRecordingCanvas& canvas, const std::string& text)
{
    for (const CRecordingCanvas::Text& drawnText : canvas.Texts()) {
        if (drawnText.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// The text Edit > Copy of a table view gives of the table.
std::string textOf(const CDataTable& table)
{
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    table.TidyForSpreadsheet(clip);
    return clip.GetText();
}

std::string clipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

// A results document as the views of a run see it.
class CRunFixture : public CTorvaneDoc, public CRunDataSource {
public:
    CSimData* GetSimData() override { return &run; }
    CSimData run;
};

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestTableViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void frameEdgesBySpan_data();
    void frameEdgesBySpan();
    void bodyIsFramedAndScrollAreaCoversIt();
    void configurationViewsOpenFramedAndCaptioned_data();
    void configurationViewsOpenFramedAndCaptioned();
    void captionWithoutDocumentTitleIsLeftAlone();
    void eachResultHasItsOwnTableWindow();
    void unitsChangeShowsAtNextDrawingAndInTheCopy();
    void viewSharesTheDocumentsCachedTable();
    void copyAfterTheCacheWasDroppedBuildsTheTable();
    void startabilityCopyNamesEachGearOnce();
    void rangeTableRebuiltAfterAChange();
    void runViewsDrawAndCopyTheRunsTables();
    void sampleAccelerationTableDrawsAsRecorded();
    void thePageFollowsTheWindowsFont();
    void opensAsWideAsItsTable_data();
    void opensAsWideAsItsTable();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestTableViews::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-table-views", CAppTestFolders::Data::Shipped);
}

void TestTableViews::cleanupTestCase()
{
    m_Folders.reset();
}

void TestTableViews::frameEdgesBySpan_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("eighths") << TABLE_SPAN_WIDE << 120 << 660;
    QTest::newRow("sixths") << TABLE_SPAN_MEDIUM << 153 << 626;
    QTest::newRow("quarters") << TABLE_SPAN_NARROW << 220 << 560;
}

void TestTableViews::frameEdgesBySpan()
{
    QFETCH(int, span);
    QFETCH(int, left);
    QFETCH(int, right);
    const CScreenDrawing drawing;
    // Three heading lines and six rows (one a break) with one line to
    // spare: ten 11 pt lines.
    const auto table = smallTable(3, 6);
    const CanvasRect rect = TableViewRect(drawing, -34, *table, span);
    QCOMPARE(rect.left, left);
    QCOMPARE(rect.right, right);
    QCOMPARE(rect.top, -34);
    QCOMPARE(rect.bottom, -34 - 10 * 17);
}

void TestTableViews::bodyIsFramedAndScrollAreaCoversIt()
{
    CScreenDrawing drawing;
    const auto table = smallTable(4, 3);
    CRecordingCanvas canvas;
    canvas.MoveTo(0, 0);
    const CanvasRect rect = DrawTableViewBody(drawing, canvas, *table, TABLE_SPAN_WIDE);

    // Two 11 pt lines down, eight lines of frame.
    QCOMPARE(rect, (CanvasRect{120, -34, 660, -34 - 8 * 17}));
    // The outline alone, three units outside the table and eleven on the
    // right, where the last column's figures end; the headings on their
    // shade inside it.
    QCOMPARE(canvas.Rectangles().size(), std::size_t(1));
    QCOMPARE(canvas.Rectangles()[0], (CanvasRect{117, -31, 671, -173}));
    QVERIFY(!canvas.Fills().empty());
    QCOMPARE(canvas.Fills()[0].rect.left, 118);
    QVERIFY(canvas.FindText("Head"));
    QCOMPARE(canvas.FindText("Head")->font, FontRole::Heading);
    // The position waits at the left margin on the table's bottom edge.
    QCOMPARE(canvas.GetCurrentPosition(), (CanvasPoint{20, -170}));
    // The scroll area reaches past the frame's right edge by the right
    // margin, though the text area ends at 580, and below it by the
    // bottom margin.
    QCOMPARE(drawing.GetScrollSize(), (CanvasSize{671 + 40, 20 + 173}));

    // A narrow table stays within the text area's width.
    CScreenDrawing narrow;
    CRecordingCanvas other;
    DrawTableViewBody(narrow, other, *table, TABLE_SPAN_NARROW);
    QCOMPARE(narrow.GetScrollSize().cx, 580 + 40);
}

void TestTableViews::configurationViewsOpenFramedAndCaptioned_data()
{
    QTest::addColumn<int>("row"); // of CONFIG_TABLE_VIEWS
    QTest::addColumn<bool>("cruise");
    for (std::size_t row = 0; row < std::size(CONFIG_TABLE_VIEWS); ++row) {
        // NAMED_RESULTS follows the same rows.
        const std::string name = NAMED_RESULTS[row].name;
        QTest::newRow(name.c_str()) << int(row) << false;
        QTest::newRow((name + ", cruise rating").c_str()) << int(row) << true;
    }
}

void TestTableViews::configurationViewsOpenFramedAndCaptioned()
{
    QFETCH(int, row);
    QFETCH(bool, cruise);
    const CONFIG_TABLE_VIEW& expected = CONFIG_TABLE_VIEWS[row];
    const int result = expected.result;
    const int left = cruise ? expected.cruiseLeft : expected.left;
    const int right = cruise ? expected.cruiseRight : expected.right;
    const QString title = QString::fromUtf8(expected.title);
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CConfigDoc& config = *program.config;
    CEngine& engine = config.GetConfig().GetEngine();
    if (cruise) {
        const CDataFileManager& data = program.app.DataFiles();
        const CEngineTables tables{data.GetEngineDataFile(), data.GetCPEngineDataFile(),
                                   data.GetFuelMapDataFile(), data.GetFuelDataDataFile()};
        QCOMPARE(engine.LoadFromDataFiles(SAMPLE_CRUISE_PAIRING, true, tables), 0);
        QVERIFY(engine.SetupSplines());
    }
    QCOMPARE(HasCruiseRating(engine), cruise);

    CTableView* view = program.openResultTable(result);
    QVERIFY(view);
    QCOMPARE(QString::fromStdString(view->GetViewTitle()), title);
    QCOMPARE(view->GetConfig(), &config.GetConfig());

    const auto canvas = drawn(*view);
    QCOMPARE(canvas->Rectangles().size(), std::size_t(1));
    QCOMPARE(canvas->Rectangles()[0].left, left - 3);
    QCOMPARE(canvas->Rectangles()[0].right, right + 11);
    QCOMPARE(canvas->Rectangles()[0].top, -31);
    const CDataTable* table = config.GetResults().GetResultTable(result);
    QVERIFY(table);
    const int lines = table->m_nHeadingLines + table->GetRowCount() + 1;
    const int height = expected.spaced8pt ? int(1.1 * 12 * lines) : lines * 17;
    QCOMPARE(canvas->Rectangles()[0].bottom, -34 - height - 3);
    QCOMPARE(view->Lines().GetScrollSize(),
             (CanvasSize{std::max(580, right + 11) + 40, 20 - canvas->Rectangles()[0].bottom}));
    QCOMPARE(view->GetFrameCaption(), QString::fromStdString(config.GetTitle()) + ": " + title);
    QCOMPARE(view->GetFrameCaption(), QString(SAMPLE) + ": " + title);
    QCOMPARE(canvas->waitCursorAtFrame, expected.waitCursor);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    if (QMdiSubWindow* frame = view->GetParentFrame();
        frame && qEnvironmentVariableIsSet("TORVANE_SHOTS_DIR")) {
        frame->resize(800, 700);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCoreApplication::processEvents();
        SaveShot(frame,
                 QString("table-") + QString(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-'));
    }

    // The command toggles it closed again.
    CViewFormats formats;
    formats.Set(kindOf(result).format, CViewFormats::TABLE);
    const ResultWindow window = kindOf(result).config->window;
    QVERIFY(config.GetResults().CanOpenResultWindow(window, formats));
    QVERIFY(config.GetResults().HasResultWindow(window));
    config.GetResults().ToggleResultWindow(window, formats);
    deleteClosedWindows();
    QVERIFY(!config.GetResults().HasResultWindow(window));
}

void TestTableViews::captionWithoutDocumentTitleIsLeftAlone()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    auto* view = program.openResultTable(RESULT_FUEL_ECONOMY);
    QVERIFY(view);
    view->SetFrameCaption("As the frame had it");
    program.config->SetTitle("");
    drawn(*view);
    QCOMPARE(view->GetFrameCaption(), QString("As the frame had it"));
    program.config->SetTitle("Fleet tractor");
    drawn(*view);
    QCOMPARE(view->GetFrameCaption(), QString("Fleet tractor: Fuel Economy Table"));
}

// The tables of two results open side by side, and the command of one
// closes its own window only.
void TestTableViews::eachResultHasItsOwnTableWindow()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CConfigDoc& config = *program.config;
    CResultTableView* grade = program.openResultTable(RESULT_GRADEABILITY);
    QVERIFY(grade);
    QVERIFY(!findResultTable(config, RESULT_OPERATING_RANGE));
    CResultTableView* range = program.openResultTable(RESULT_OPERATING_RANGE);
    QVERIFY(range);
    QVERIFY(range != grade);
    QCOMPARE(findResultTable(config, RESULT_GRADEABILITY), grade);
    QCOMPARE(range->GetViewTitle(), std::string("Operating Range Table"));
    QVERIFY(config.GetResults().HasResultWindow(ResultWindow::Gradeability));
    QVERIFY(config.GetResults().HasResultWindow(ResultWindow::OperatingRange));

    CViewFormats formats;
    formats.Set(ViewFormat::Gradeability, CViewFormats::TABLE);
    config.GetResults().ToggleResultWindow(ResultWindow::Gradeability, formats);
    deleteClosedWindows();
    QVERIFY(!findResultTable(config, RESULT_GRADEABILITY));
    QCOMPARE(findResultTable(config, RESULT_OPERATING_RANGE), range);
    QVERIFY(config.GetResults().HasResultWindow(ResultWindow::OperatingRange));

    // A result without a table window has no row.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ResultTableKind(RESULT_SUMMARY));
}

void TestTableViews::unitsChangeShowsAtNextDrawingAndInTheCopy()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CScopedUnits english(EnglishUnitSettings());
    auto* view = program.openResultTable(RESULT_ACCELERATION);
    QVERIFY(view);
    const auto before = drawn(*view);
    QVERIFY(hasText(*before, "mile/h"));
    QVERIFY(!hasText(*before, "km/h"));
    const CDataTable* table = program.config->GetResults().PeekResult(ResultSlot::Acceleration);
    QVERIFY(table);

    CScopedUnits metric(MetricUnitSettings());
    const auto after = drawn(*view);
    QVERIFY(hasText(*after, "km/h"));
    QVERIFY(!hasText(*after, "mile/h"));
    // The same table, brought to the new units, not a new one.
    QCOMPARE(program.config->GetResults().PeekResult(ResultSlot::Acceleration), table);

    // Edit > Copy, as the main window hands it to the active window.
    QCOMPARE(program.frame.MdiArea()->activeSubWindow(), view->GetParentFrame());
    QVERIFY(view->IsCommandEnabled(ID_EDIT_COPY));
    view->OnCommand(ID_EDIT_COPY);
    const std::string copied = program.app.ClipboardText().GetText();
    QVERIFY(copied.find("km/h") != std::string::npos);
    QVERIFY(copied.find("mile/h") == std::string::npos);
    QCOMPARE(copied, textOf(*table));
    QCOMPARE(clipboardText(), copied);
    // For a spreadsheet: the headings in one row, units included, and no
    // cell padded with blanks.
    const QStringList lines = QString::fromStdString(copied).split(QStringLiteral("\r\n"));
    QVERIFY(lines.front().contains(QLatin1String("km/h")));
    QVERIFY(lines.at(1).trimmed().isEmpty());
    for (const QString& line : lines)
        for (const QString& cell : line.split(QLatin1Char('\t')))
            QVERIFY2(cell == cell.trimmed(), qPrintable(line));

    // The fuel economy table's notes follow the units too.
    auto* fuel = program.openResultTable(RESULT_FUEL_ECONOMY);
    QVERIFY(fuel);
    drawn(*fuel);
    const CDataTable* economy = program.config->GetResults().PeekResult(ResultSlot::FuelEconomy);
    QVERIFY(economy);
    bool metricNote = false;
    for (const std::string& note : economy->m_Notes)
        metricNote = metricNote || note.find("km") != std::string::npos;
    QVERIFY(metricNote);
}

void TestTableViews::viewSharesTheDocumentsCachedTable()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CConfigDoc& config = *program.config;
    auto* view = program.openResultTable(RESULT_GRADEABILITY);
    QVERIFY(view);

    // The view built the table and left it with the document, where the
    // chart and printing find it.
    config.GetResults().ReleaseResults();
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::Gradeability));
    drawn(*view);
    const CDataTable* built = config.GetResults().PeekResult(ResultSlot::Gradeability);
    QVERIFY(built);
    QCOMPARE(static_cast<const CDataTable*>(config.GetResults().GetResultTable(RESULT_GRADEABILITY)), built);

    // Built first by another user, it is the one the view draws.
    config.GetResults().ReleaseResults();
    CResultTable* shared = config.GetResults().GetResultTable(RESULT_GRADEABILITY);
    QVERIFY(shared);
    shared->SetRowHeading(0, "Drawn from the cache");
    const auto canvas = drawn(*view);
    QVERIFY(canvas->FindText("Drawn from the cache"));
    QCOMPARE(config.GetResults().GetResultTable(RESULT_GRADEABILITY), shared);
}

void TestTableViews::rangeTableRebuiltAfterAChange()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CConfigDoc& config = *program.config;
    auto* view = program.openResultTable(RESULT_OPERATING_RANGE);
    QVERIFY(view);
    drawn(*view);
    const std::string before = textOf(*config.GetResults().PeekResult(ResultSlot::OperatingRange));

    // Another axle ratio changes every total reduction and road speed.
    config.GetAxles().SetRatio(0, config.GetAxles().GetRatio(0) > 4.0 ? 3.55 : 4.33);
    config.GetEditing().OnConfigChanged(5, true, false);
    view->OnEditCopy();
    const std::string copied = program.app.ClipboardText().GetText();
    QVERIFY(copied != before);
    QCOMPARE(copied, textOf(*config.GetResults().PeekResult(ResultSlot::OperatingRange)));

    // Closed and opened again after another change: the table of now.
    CViewFormats formats;
    formats.Set(ViewFormat::OperatingRange, CViewFormats::TABLE);
    config.GetResults().ToggleResultWindow(ResultWindow::OperatingRange, formats);
    deleteClosedWindows();
    QVERIFY(!findResultTable(config, RESULT_OPERATING_RANGE));
    config.GetAxles().SetRatio(0, 3.91);
    config.GetEditing().OnConfigChanged(5, true, false);
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::OperatingRange));
    view = program.openResultTable(RESULT_OPERATING_RANGE);
    QVERIFY(view);
    const auto canvas = drawn(*view);
    const CDataTable* rebuilt = config.GetResults().PeekResult(ResultSlot::OperatingRange);
    QVERIFY(rebuilt);
    const std::string now = textOf(*rebuilt);
    QVERIFY(now != before && now != copied);
    QVERIFY(canvas->FindText(rebuilt->GetRowHeading(0)));
}

void TestTableViews::copyAfterTheCacheWasDroppedBuildsTheTable()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CConfigDoc& config = *program.config;
    auto* view = program.openResultTable(RESULT_VEHICLE_POWER);
    QVERIFY(view);
    drawn(*view);
    const std::string shown = textOf(*config.GetResults().PeekResult(ResultSlot::VehiclePower));

    config.GetResults().ReleaseResults();
    program.app.ClipboardText().Reset();
    CScopedRecordingSink sink;
    view->OnEditCopy();
    QVERIFY(sink.Messages().empty());
    const CDataTable* rebuilt = config.GetResults().PeekResult(ResultSlot::VehiclePower);
    QVERIFY(rebuilt);
    QCOMPARE(program.app.ClipboardText().GetText(), shown);
    QCOMPARE(clipboardText(), shown);
}

void TestTableViews::runViewsDrawAndCopyTheRunsTables()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CScopedRecordingSink sink;
    CScopedUnits english(EnglishUnitSettings());
    CLoadedRoute route;
    QCOMPARE(route.Load(RUN_ROUTE, false, GetRouteTables(program.app.DataFiles())), CLoadedRoute::LOADED);
    CRunFixture results;
    results.SetTitle("Results1");
    RUN_OPTIONS trip;
    trip.m_OutboundWeight = 80000.0;
    trip.m_ReturnWeight = 80000.0;
    trip.m_Quiet = true;
    QCOMPARE(RunRouteSimulation(nullptr, results.run, route, &program.config->GetConfig(), trip),
             int(RUN_FINISHED));

    struct RUN_VIEW {
        std::unique_ptr<CRunTableView> view;
        const CDataTable* table;
        const char* title;
    };
    RUN_VIEW views[] = {
        {std::make_unique<CFuelHistTable>(results), &results.run.m_FuelData, "Fuel In Load Table"},
        {std::make_unique<CGearHistTable>(results), &results.run.m_GearSummary, "Gear Shift Summary Table"},
        {std::make_unique<CIdleFuelTableView>(results), &results.run.m_IdleData, "Idle Fuel Analysis Table"},
    };
    for (RUN_VIEW& entry : views) {
        CRunTableView& view = *entry.view;
        QCOMPARE(view.GetViewTitle(), std::string(entry.title));
        QCOMPARE(view.GetSimData(), &results.run);
        QVERIFY(!view.GetConfig());
        view.SetFrameCaption(entry.title);

        const std::string before = textOf(*entry.table);
        const auto canvas = drawn(view);
        QCOMPARE(canvas->Rectangles().size(), std::size_t(1));
        QCOMPARE(canvas->Rectangles()[0].left, 117);
        QCOMPARE(canvas->Rectangles()[0].right, 671);
        QVERIFY(canvas->waitCursorAtFrame);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // Every row of the table is drawn.
        for (int row = 0; row < entry.table->GetRowCount(); ++row) {
            const std::string heading = entry.table->GetRowHeading(row);
            if (!heading.empty() && heading != "BREAK" && entry.table->m_Widths.back() != 0)
                QVERIFY2(canvas->FindText(heading), heading.c_str());
        }
        // Drawn as the run left it, the caption as it was.
        QCOMPARE(textOf(*entry.table), before);
        QCOMPARE(view.GetFrameCaption(), QString(entry.title));

        view.OnEditCopy();
        QCOMPARE(program.app.ClipboardText().GetText(), before);
        QCOMPARE(clipboardText(), before);
    }

    CGearHistTable& gears = static_cast<CGearHistTable&>(*views[1].view);
    gears.resize(800, 700);
    gears.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gears));
    SaveShot(&gears, "table-gear-summary");

    // A document that holds no run shows and copies nothing.
    CTorvaneDoc empty;
    CIdleFuelTableView idle(empty);
    QVERIFY(!idle.GetSimData());
    const auto nothing = drawn(idle);
    QVERIFY(nothing->Rectangles().empty());
    program.app.ClipboardText().Reset();
    idle.OnEditCopy();
    QCOMPARE(program.app.ClipboardText().GetText(), std::string());
    QVERIFY(sink.Messages().empty());
}

void TestTableViews::sampleAccelerationTableDrawsAsRecorded()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CScopedUnits english(EnglishUnitSettings());
    auto* view = program.openResultTable(RESULT_ACCELERATION);
    QVERIFY(view);
    const std::string difference =
        DifferenceFromExpectedFile(RecordedDrawing(*drawn(*view)), "accel_table_view.txt");
    QVERIFY2(difference.empty(), difference.c_str());

    QMdiSubWindow* frame = view->GetParentFrame();
    QVERIFY(frame);
    frame->resize(800, 700);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    SaveShot(frame, "table-acceleration");
}

// A table reads at the desktop's font size: its page is enlarged until the
// body text is as large as the window's font, never made smaller than the
// printed page.
void TestTableViews::thePageFollowsTheWindowsFont()
{
    QCOMPARE(TableViewZoom(12.0, 8.0), 1.5);
    QCOMPARE(TableViewZoom(6.0, 8.0), 1.0);
    QCOMPARE(TableViewZoom(0.0, 8.0), 1.0);

    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    auto* view = program.openResultTable(RESULT_ACCELERATION);
    QVERIFY(view);
    const double body = FontRoleEmHeight(FontRole::Body) * 72.0 / 100.0;
    QFont small = view->font();
    small.setPointSizeF(body / 2.0);
    view->setFont(small);
    drawn(*view);
    QCOMPARE(view->PageZoom(), 1.0);
    const QSize printed = view->Page()->size();

    QFont large = view->font();
    large.setPointSizeF(body * 2.0);
    view->setFont(large);
    const double zoom = view->PageZoom();
    QVERIFY(std::abs(zoom - 2.0) < 0.1);
    const QSize shown = view->Page()->size();
    QVERIFY(std::abs(shown.width() - zoom * printed.width()) <= 2.0);
    QVERIFY(std::abs(shown.height() - zoom * printed.height()) <= 2.0);
}

void TestTableViews::opensAsWideAsItsTable_data()
{
    QTest::addColumn<int>("result");
    for (const NAMED_RESULT& result : NAMED_RESULTS)
        QTest::newRow(result.name) << result.type;
}

// View > Change Format opens a table in a window that shows all of it, with
// no more blank beside it than the page's margin.
void TestTableViews::opensAsWideAsItsTable()
{
    QFETCH(int, result);
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    program.frame.resize(1920, 1050);
    QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
    CTableView* view = program.openResultTable(result);
    QVERIFY(view);

    // The whole width at once: nothing to scroll to sideways.
    QTRY_VERIFY(view->ScrollArea()->viewport()->width() >= view->Page()->width());
    QCOMPARE(view->ScrollArea()->horizontalScrollBar()->maximum(), 0);
    SaveShot(view->GetParentFrame(), QStringLiteral("table-view-%1").arg(result));
    // The frame's outline stands a margin (20 units) in from either side of
    // the page, as the user sees it.
    const QImage page = view->Page()->grab().toImage();
    const auto inked = [&page](int x) {
        for (int y = 0; y < page.height(); ++y) {
            if (qGray(page.pixel(x, y)) < 128)
                return true;
        }
        return false;
    };
    int first = 0;
    while (first < page.width() && !inked(first))
        ++first;
    int last = page.width() - 1;
    while (last > first && !inked(last))
        --last;
    const double margin = 20.0 * view->Page()->logicalDpiX() / 100.0 * view->PageZoom();
    QVERIFY2(first < page.width(), "nothing drawn");
    QVERIFY2(std::abs(first - margin) <= 2.0,
             qPrintable(QStringLiteral("blank on the left: %1 px").arg(first)));
    QVERIFY2(std::abs(page.width() - 1 - last - margin) <= 2.0,
             qPrintable(QStringLiteral("blank on the right: %1 px").arg(page.width() - 1 - last)));
    // And the window no wider than that: the page, its scroll bar and the
    // frame's edges.
    const int frameEdges = view->GetParentFrame()->width() - view->width();
    QVERIFY(view->GetParentFrame()->width() <=
            view->Page()->width() + view->ScrollArea()->verticalScrollBar()->sizeHint().width() + frameEdges +
                2);
}

void TestTableViews::startabilityCopyNamesEachGearOnce()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CConfigDoc& config = *program.config;
    auto* view = program.openResultTable(RESULT_STARTABILITY);
    QVERIFY(view);
    drawn(*view);
    // Right after a change the copy builds the table the repaint will show.
    config.GetResults().ReleaseResults();
    program.app.ClipboardText().Reset();
    CScopedRecordingSink sink;
    view->OnEditCopy();
    QVERIFY(sink.Messages().empty());
    const auto* table =
        dynamic_cast<const CStartTable*>(config.GetResults().PeekResult(ResultSlot::Startability));
    QVERIFY(table);
    const std::string copied = program.app.ClipboardText().GetText();
    QCOMPARE(clipboardText(), copied);
    // Each gear's line holds its label in one cell, not in two.
    const QStringList lines = QString::fromStdString(copied).split('\n');
    for (int row = 0; row < 4; ++row) {
        const QString label = QString::fromStdString(table->GetRowHeading(row)).trimmed();
        QVERIFY(!label.isEmpty());
        int found = 0;
        for (const QString& line : lines) {
            int cells = 0;
            for (const QString& cell : line.split('\t'))
                cells += cell.trimmed() == label ? 1 : 0;
            if (cells > 0) {
                ++found;
                QVERIFY2(cells == 1, qPrintable(line));
            }
        }
        QVERIFY2(found >= 1, qPrintable(label));
    }
    QVERIFY(copied.find("Application") != std::string::npos);
}

TORVANE_TEST_CLASS(TestTableViews)
#include "test_table_views.moc"
