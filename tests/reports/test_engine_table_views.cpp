// The engine power and engine torque table views: made by their class name
// alone, their titles and the caption of a saved configuration, the frame in
// the middle half of the layout width with an 8 pt line for every heading
// line and row plus one, each view's own cached table built once and dropped
// with the configuration's other results, no Edit > Copy, and the drawing of
// a shipped sample with a cruise rating and with a torque limit against the
// recorded ones in fixtures/engine_power_view_*.txt.
//
// TORVANE_UPDATE_EXPECTED=1 rewrites the recorded drawings instead of
// comparing them; review the difference before committing it.
// TORVANE_SHOTS_DIR=<folder> keeps pictures of both as a user sees them.
#include "app_test_folders.h"
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/recording_canvas.h"
#include "model/config.h"
#include "model/engine_tables.h"
#include "performance/result_frame.h"
#include "recorded_drawing.h"
#include "reports/tables/engine_power_table.h"
#include "reports/views/engine_table_views.h"
#include "reports_test_host.h"
#include "shots.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/command_ids.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const SAMPLE = "Manual T10-1650.cfg";
// The cruise pairing of the sample's engine rating, which has none itself.
constexpr std::uint16_t SAMPLE_CRUISE_PAIRING = 10010;
// Below the sample engine's peak torque, so that the limit cuts its curve.
constexpr std::uint16_t SAMPLE_TORQUE_LIMIT = 1450;

// The shipped sample, opened as the user opens it, in the main window.
struct AppWithSample {
    explicit AppWithSample(const fs::path& folder) : app(CReportsTestHost::DataLoad::AtStartUp)
    {
        frame.resize(1000, 800);
        frame.show();
        app.SetMainWindow(&frame, frame.MdiArea());
        const fs::path path = folder / SAMPLE;
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / SAMPLE, path,
                      fs::copy_options::overwrite_existing);
        config = qobject_cast<CConfigDoc*>(app.OpenDocumentFile(path.string()));
    }

    bool loadCruisePairing()
    {
        const CDataFileManager& data = app.DataFiles();
        const CEngineTables tables{data.GetEngineDataFile(), data.GetCPEngineDataFile(),
                                   data.GetFuelMapDataFile(), data.GetFuelDataDataFile()};
        CEngine& engine = config->GetConfig().GetEngine();
        return engine.LoadFromDataFiles(SAMPLE_CRUISE_PAIRING, true, tables) == 0 && engine.SetupSplines() &&
               HasCruiseRating(engine);
    }

    // A view of the class of that name in a window of the main window, as
    // the framework makes a view without a template.
    CEngineTableView* openView(const char* className)
    {
        const CDocTemplate::ViewFactory factory = RuntimeViewFactory(className);
        if (!factory)
            return nullptr;
        auto* view = dynamic_cast<CEngineTableView*>(factory(*config));
        if (!view)
            return nullptr;
        QMdiSubWindow* window = frame.MdiArea()->addSubWindow(view);
        view->OnInitialUpdate();
        window->resize(800, 700);
        window->show();
        return view;
    }

    CTestMainWindow frame;
    CReportsTestHost app;
    QPointer<CConfigDoc> config;
};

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

std::unique_ptr<CRecordingCanvas> drawn(CTorvaneView& view)
{
    auto canvas = std::make_unique<CRecordingCanvas>();
    view.DrawView(*canvas);
    return canvas;
}

} // namespace

class TestEngineTableViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void onlyTheTwoClassNamesMakeViews();
    void bothViewsOverACruiseRating();
    void sampleDrawsAsRecorded_data();
    void sampleDrawsAsRecorded();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestEngineTableViews::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-engine-table-views", CAppTestFolders::Data::Shipped);
}

void TestEngineTableViews::cleanupTestCase()
{
    m_Folders.reset();
}

void TestEngineTableViews::onlyTheTwoClassNamesMakeViews()
{
    QVERIFY(RuntimeViewFactory("CEngPowerTableView"));
    QVERIFY(RuntimeViewFactory("CEngTorqueTableView"));
    for (const char* other : {"", "CPowerTableView", "CEngPowerTable", "cengpowertableview"})
        QVERIFY2(!RuntimeViewFactory(other), other);
}

void TestEngineTableViews::bothViewsOverACruiseRating()
{
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CConfigDoc& config = *program.config;
    QVERIFY(program.loadCruisePairing());
    CScopedUnits english(EnglishUnitSettings());

    struct VIEW_CASE {
        const char* className;
        ResultSlot slot;
        const char* title;
    };
    const VIEW_CASE cases[] = {
        {"CEngPowerTableView", ResultSlot::EnginePower, "Engine Power Table"},
        {"CEngTorqueTableView", ResultSlot::EngineTorque, "Engine Torque Table"},
    };
    const CDataTable* tables[2] = {};
    for (int i = 0; i < 2; ++i) {
        const VIEW_CASE& c = cases[i];
        CEngineTableView* view = program.openView(c.className);
        QVERIFY(view);
        QCOMPARE(view->GetViewTitle(), std::string(c.title));
        QCOMPARE(view->GetConfig(), &config.GetConfig());
        // A saved configuration: its path names the window.
        QCOMPARE(view->GetFrameCaption(), QString::fromStdString(config.GetPathName()) + ": " + c.title);
        // Neither copies.
        QVERIFY(!view->IsCommandEnabled(ID_EDIT_COPY));

        // The window measured its table as it opened, to open as wide as it.
        const CDataTable* opened = config.GetResults().PeekResult(c.slot);
        QVERIFY(opened);
        const auto canvas = drawn(*view);
        const CDataTable* table = config.GetResults().PeekResult(c.slot);
        QCOMPARE(table, opened);
        QVERIFY(table);
        QVERIFY(dynamic_cast<const CEnginePowerTable*>(table));
        tables[i] = table;
        // As many rows as the longer of the rated and the cruise curve.
        const CEngine& engine = config.GetConfig().GetEngine();
        QCOMPARE(table->GetRowCount(),
                 std::max<int>(engine.GetRating().Curve.m_Count, engine.GetCruiseRating().Curve.m_Count));
        QCOMPARE(table->m_Widths[3], std::uint8_t{10});

        // The frame from W/4 + 20 to 3W/4 - 40, two 11 pt lines below the
        // top, one 8 pt line for each heading line and row and one more.
        const int top = -2 * 17;
        const int bottom = top - (3 + table->GetRowCount() + 1) * 12;
        QCOMPARE(canvas->Rectangles().size(), std::size_t(1));
        QCOMPARE(canvas->Rectangles()[0], (CanvasRect{220 - 3, top + 3, 560 + 11, bottom - 3}));
        QCOMPARE(EngineTableViewRect(view->Lines(), top, *table), (CanvasRect{220, top, 560, bottom}));
        QVERIFY(canvas->FindText("Cruise Engine"));
        QCOMPARE(canvas->GetCurrentPosition(), (CanvasPoint{20, bottom}));
        // The whole frame can be scrolled to.
        QCOMPARE(view->Lines().GetScrollSize(), (CanvasSize{580 + 40, 20 - (bottom - 3)}));
        // The caption stays as it was.
        QCOMPARE(view->GetFrameCaption(), QString::fromStdString(config.GetPathName()) + ": " + c.title);

        // Built once: the next drawing draws the same table.
        drawn(*view);
        QCOMPARE(config.GetResults().PeekResult(c.slot), table);
    }
    // Each view its own table.
    QVERIFY(tables[0] != tables[1]);

    // A change of the configuration drops both; each view builds its own
    // again at its next drawing.
    config.GetResults().ReleaseResults();
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::EnginePower));
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::EngineTorque));
    auto* power = config.FindView<CEngPowerTableView>();
    QVERIFY(power);
    drawn(*power);
    QVERIFY(config.GetResults().PeekResult(ResultSlot::EnginePower));
    QVERIFY(!config.GetResults().PeekResult(ResultSlot::EngineTorque));
}

void TestEngineTableViews::sampleDrawsAsRecorded_data()
{
    QTest::addColumn<bool>("cruise");
    QTest::addColumn<QString>("name");
    QTest::newRow("cruise rating") << true << QString("engine_power_view_cruise");
    QTest::newRow("torque limit") << false << QString("engine_power_view_limited");
}

void TestEngineTableViews::sampleDrawsAsRecorded()
{
    QFETCH(bool, cruise);
    QFETCH(QString, name);
    AppWithSample program(m_Folders->Root());
    QVERIFY(program.config);
    CScopedUnits english(EnglishUnitSettings());
    CEngine& engine = program.config->GetConfig().GetEngine();
    if (cruise) {
        QVERIFY(program.loadCruisePairing());
    } else {
        QVERIFY(engine.SetTorqueLimit(SAMPLE_TORQUE_LIMIT, 1.0));
        QVERIFY(!HasCruiseRating(engine));
    }
    CEngineTableView* view = program.openView("CEngPowerTableView");
    QVERIFY(view);
    const std::string difference =
        DifferenceFromExpectedFile(RecordedDrawing(*drawn(*view)), name.toStdString() + ".txt");
    QVERIFY2(difference.empty(), difference.c_str());

    QMdiSubWindow* frame = view->GetParentFrame();
    QVERIFY(frame);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    SaveShot(frame, name);
}

TORVANE_TEST_CLASS(TestEngineTableViews)
#include "test_engine_table_views.moc"
