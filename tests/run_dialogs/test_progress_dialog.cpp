// The "Simulation Progress" window over a run of a shipped tractor: a quiet
// run shows nothing, End and Abort with either answer, the end messages, the
// percent text half way, the strip and leg name switching to the way back
// past the turnaround's margin, the caption, and results that do not depend
// on how the window cuts the run into slices.
#include "app_test_folders.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/clipboard_text.h"
#include "foundation/message_sink.h"
#include "foundation/units.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "model/vehicle_constants.h"
#include "run_dialogs/progress_dialog.h"
#include "scripted_sink.h"
#include "shots.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "test_classes.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ENGINE_ID = 1132; // VK14, 450 hp, 2021, with DEF
constexpr const char* AUTOMATIC = "KB-6 Severe";
constexpr int CONVERTER = 3;
constexpr int KORRIN_GAP = 9; // 59.4 miles over a mountain crossing

const char* const FINISHED_TEXT = "The vehicle has completed the route successfully";
const char* const STALLED_TEXT = "Warning: this vehicle has stalled";
const char* const TERMINATE_TEXT = "The Simulation will be terminated\n";

// An 80000 lb line-haul tractor with the shipped engine and six-speed automatic.
std::unique_ptr<CConfig> tractor(const CDataFileManager& m)
{
    const CConfigTables tables{
        {m.GetEngineDataFile(), m.GetCPEngineDataFile(), m.GetFuelMapDataFile(), m.GetFuelDataDataFile()},
        {m.GetTransmissionDataFile(), m.GetAutomaticGearDataFile(), m.GetConverterLossDataFile(),
         m.GetTorqueConverterDataFile()},
        m.GetConverterCompatibilityDataFile()};
    auto config = std::make_unique<CConfig>();
    if (config->GetEngine().LoadFromDataFiles(ENGINE_ID, false, tables.engine) != 0)
        return nullptr;
    if (!config->GetEngine().SetupSplines())
        return nullptr;
    CTransmissionData record;
    bool found = false;
    for (int i = 0; !found && m.GetTransmissionDataFile().GetRecord(record, i) == 0; ++i)
        found = record.m_Model == AUTOMATIC;
    if (!found)
        return nullptr;
    CTransmission& transmission = config->GetTransmission();
    transmission.SetManufacturer(record.m_Manufacturer);
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(record.m_NForwardGears));
    transmission.SetModel(record.m_Model);
    transmission.SetConverterNumber(CONVERTER);
    if (transmission.LoadFromDataFiles(tables.transmission) != 0)
        return nullptr;
    transmission.SetShiftSchedule(SHIFT_STANDARD);
    // Before the gear steps are built: they carry their shift speeds.
    config->GetAxles().SetRatio(0, 3.42);
    // The drag of the application's full aerodynamic package, which the
    // default application names but does not carry.
    const CApplication& application = config->GetApplication();
    config->GetApplication().m_DragCoefficient = GetVehicleConstantsOrBuiltIn().GetDragCoefficient(
        application.m_AppCode, application.m_VehicleType, application.m_TrailerType,
        application.m_TrailerCount, application.m_AeroPackage, 0);
    config->GetDriveline().m_MDT = 20000;
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        config->SetStatus(component, STATUS_SET);
    config->CheckEngineTransmission(true);
    return config;
}

CSegEng point(double distance, double altitude = 0.0)
{
    return {distance, altitude, 55.0, 1.0, 0.0};
}

CLoadedRoute synthetic(const std::vector<CSegEng>& points)
{
    CLoadedRoute route;
    route.m_RouteId = 1;
    route.m_Route.m_RouteName = "Synthetic";
    for (const CSegEng& p : points)
        route.m_Route.AddPoint(p);
    return route;
}

// A level road of miles with a point every spacing ft. A step goes no
// further than the next point, so close points make a run of many ticks.
CLoadedRoute flatRoad(double miles, double spacing = FEET_PER_MILE)
{
    std::vector<CSegEng> points;
    const double end = miles * FEET_PER_MILE;
    for (double d = 0.0; d <= end + 1e-6; d += spacing)
        points.push_back(point(d));
    return synthetic(points);
}

// The trip with its prompts and messages: one way at 80000 lb.
RUN_OPTIONS shownTrip(bool roundTrip = false)
{
    RUN_OPTIONS trip;
    trip.m_OutboundWeight = 80000.0;
    trip.m_ReturnWeight = 80000.0;
    trip.m_RoundTrip = roundTrip;
    return trip;
}

// What a run leaves: the copied text of every result table and the totals.
struct RunResults {
    int code = -1;
    std::vector<std::string> tables;
    std::vector<double> totals;
    int shifts = 0;
    std::size_t graphPoints = 0;

    bool operator==(const RunResults&) const = default;
};

RunResults resultsOf(int code, const CSimData& run)
{
    RunResults r;
    r.code = code;
    const CDataTable* tables[] = {&run.m_GearSummary, &run.m_FuelData, &run.m_TimeData, &run.m_SpeedData,
                                  &run.m_IdleData};
    for (const CDataTable* table : tables) {
        CClipboardText clip;
        table->CopyToClipboardText(clip);
        r.tables.push_back(clip.GetText());
    }
    const CSimTable& t = run.m_SimTable;
    r.totals = {t.m_AverageLoad,       t.m_CruiseTime,        t.m_CruiseFuel,
                t.m_CruiseDistance,    t.m_AverageSpeed,      t.m_FuelEconomy,
                t.m_DefEconomy,        t.m_TripTime,          t.m_TopGearTimePercent,
                t.m_TopGearTime,       t.m_TopGearDistance,   t.m_TopGearFuel,
                t.m_TopGearMinus1Fuel, t.m_TopGearMinus1Time, t.m_TopGearMinus1Distance,
                t.m_TopGearCruiseTime, t.m_TopGearCruiseFuel, t.m_TopGearCruiseDistance,
                t.m_TripFuel,          t.m_TripDef,           t.m_TripDistance,
                t.m_AdvancedMapTime,   t.m_RegenFuel};
    r.shifts = t.m_ShiftCount;
    r.graphPoints = run.m_GraphData.GetCount();
    return r;
}

// Counts the strip's columns drawn in the colour of the distance driven.
int passedColumns(QWidget* strip)
{
    const QImage image = strip->grab().toImage();
    int count = 0;
    const int y = image.height() - 3; // every column of a road at sea level reaches it
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == QColor(0, 0, 255) ? 1 : 0;
    return count;
}

} // namespace

class TestProgressDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void quietRunShowsNothing();
    void endAnsweredNoGoesOnAndYesKeepsThePartialRun();
    void abortDropsTheRun();
    void stallOnTheLastStretchIsReported();
    void percentTextHalfWay();
    void roundTripSwitchesToTheWayBackPastTheMargin();
    void captionAndLayout();
    void resultsDoNotDependOnTheSlices();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CDataFileManager> m_Manager;
    std::unique_ptr<CConfig> m_Config;
};

void TestProgressDialog::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-progress-dialog", CAppTestFolders::Data::Shipped);
    m_Manager = std::make_unique<CDataFileManager>();
    QCOMPARE(m_Manager->LoadAll(), 0);
    m_Config = tractor(*m_Manager);
    QVERIFY(m_Config);
}

void TestProgressDialog::cleanupTestCase()
{
    m_Config.reset();
    m_Manager.reset();
    m_Folders.reset();
}

void TestProgressDialog::quietRunShowsNothing()
{
    CScriptedSink sink;
    CProgressDialog dialog;
    int handled = 0;
    dialog.SetRunCompleteHandler([&](int) { ++handled; });
    bool shown = false;
    dialog.SetSliceObserver([&] { shown = true; });
    CSimData run;
    RUN_OPTIONS trip = shownTrip();
    trip.m_Quiet = true;
    QCOMPARE(RunRouteSimulation(&dialog, run, flatRoad(2), m_Config.get(), trip), int(RUN_FINISHED));
    QVERIFY(!shown);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.SliceCount(), 0L);
    QCOMPARE(handled, 0);
    QVERIFY(sink.Texts().empty());
    QVERIFY(run.m_SimTable.m_TripDistance > 1.99);
}

void TestProgressDialog::endAnsweredNoGoesOnAndYesKeepsThePartialRun()
{
    const CLoadedRoute road = flatRoad(5, 10.0); // some 27 ticks
    {
        // No: the run goes on to the end of the route and ends as finished.
        CScriptedSink sink({IDNO});
        CProgressDialog dialog;
        dialog.SetTimeBudget(std::chrono::microseconds(1));
        std::vector<int> handled;
        dialog.SetRunCompleteHandler([&](int code) { handled.push_back(code); });
        bool pressed = false;
        dialog.SetSliceObserver([&] {
            if (!pressed) {
                pressed = true;
                dialog.EndButton()->click();
                QVERIFY(dialog.isVisible());
            }
        });
        CSimData run;
        RUN_OPTIONS trip = shownTrip();
        QCOMPARE(RunRouteSimulation(&dialog, run, road, m_Config.get(), trip), int(RUN_FINISHED));
        QCOMPARE(sink.Texts(), (std::vector<std::string>{TERMINATE_TEXT, FINISHED_TEXT}));
        QCOMPARE(sink.Flags().front(), unsigned(MB_YESNO));
        QCOMPARE(handled, std::vector<int>{RUN_FINISHED});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(std::abs(run.m_SimTable.m_TripDistance - 5.0) < 1e-6);
        QVERIFY(dialog.SliceCount() > 2);
    }
    {
        // Yes: the results of the distance driven so far are kept, with end code 0.
        CScriptedSink sink({IDYES});
        CProgressDialog dialog;
        dialog.SetTimeBudget(std::chrono::microseconds(1));
        std::vector<int> handled;
        dialog.SetRunCompleteHandler([&](int code) { handled.push_back(code); });
        int slices = 0;
        dialog.SetSliceObserver([&] {
            if (++slices == 5)
                dialog.EndButton()->click();
        });
        CSimData run;
        RUN_OPTIONS trip = shownTrip();
        QCOMPARE(RunRouteSimulation(&dialog, run, road, m_Config.get(), trip), int(RUN_RUNNING));
        QCOMPARE(sink.Texts(), std::vector<std::string>{TERMINATE_TEXT});
        QCOMPARE(handled, std::vector<int>{RUN_RUNNING});
        QCOMPARE(slices, 5);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CSimTable& row = run.m_SimTable;
        QVERIFY(row.m_TripDistance > 0.0);
        QVERIFY(row.m_TripDistance < 5.0);
        QVERIFY(row.m_TripFuel > 0.0);
        QCOMPARE(run.m_States.size(), std::size_t(1));
    }
}

void TestProgressDialog::abortDropsTheRun()
{
    struct Case {
        const char* name;
        bool byEscape;
    };
    for (const Case c : {Case{"the Abort button", false}, Case{"Escape", true}}) {
        CScriptedSink sink({IDNO, IDYES}); // the first Abort is taken back
        CProgressDialog dialog;
        dialog.SetTimeBudget(std::chrono::microseconds(1));
        int handled = 0;
        dialog.SetRunCompleteHandler([&](int) { ++handled; });
        int slices = 0;
        dialog.SetSliceObserver([&] {
            ++slices;
            if (slices != 3 && slices != 6)
                return;
            if (c.byEscape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.AbortButton()->click();
        });
        CSimData run;
        RUN_OPTIONS trip = shownTrip();
        const int code = RunRouteSimulation(&dialog, run, flatRoad(5, 10.0), m_Config.get(), trip);
        QVERIFY2(code == RUN_ERROR, c.name);
        QCOMPARE(slices, 6);
        QCOMPARE(sink.Texts(), (std::vector<std::string>{TERMINATE_TEXT, TERMINATE_TEXT}));
        QVERIFY(run.m_States.empty());
        QCOMPARE(handled, 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TestProgressDialog::stallOnTheLastStretchIsReported()
{
    CScriptedSink sink;
    CProgressDialog dialog;
    std::vector<int> handled;
    dialog.SetRunCompleteHandler([&](int code) { handled.push_back(code); });
    CSimData run;
    RUN_OPTIONS trip = shownTrip();
    // Level for a mile, then a wall of 50 %.
    const CLoadedRoute wall = synthetic({point(0), point(FEET_PER_MILE), point(FEET_PER_MILE + 4000, 2000)});
    QCOMPARE(RunRouteSimulation(&dialog, run, wall, m_Config.get(), trip), int(RUN_STALLED));
    QCOMPARE(sink.Texts(), std::vector<std::string>{STALLED_TEXT});
    QCOMPARE(handled, std::vector<int>{RUN_STALLED});
    QVERIFY(run.m_SimTable.m_TripDistance * FEET_PER_MILE > FEET_PER_MILE);
}

void TestProgressDialog::percentTextHalfWay()
{
    CScriptedSink sink;
    CProgressDialog dialog;
    dialog.SetTimeBudget(std::chrono::microseconds(1));
    CSimData run;
    run.SetConfig(*m_Config);
    CSimRunDriver driver;
    RUN_OPTIONS trip = shownTrip();
    // A point every 10 ft: a tick of 100 steps moves the vehicle less than
    // 1 % of the 20 miles, so some slice ends within half a percent of half way.
    const double end = 20 * FEET_PER_MILE;
    QVERIFY(driver.Setup(flatRoad(20, 10.0), run, trip));
    bool halfWay = false;
    bool wrong = false;
    dialog.SetSliceObserver([&] {
        const double percent = 100.0 * driver.GetPosition() / end;
        const QString text = dialog.PercentLabel()->text();
        if (percent >= 49.5 && percent < 50.5) {
            halfWay = true;
            wrong = wrong || text != QStringLiteral("Route Simulation (50% Complete)");
        }
    });
    dialog.Run(driver);
    QVERIFY(halfWay);
    QVERIFY(!wrong);
    QCOMPARE(dialog.PercentLabel()->text(), QStringLiteral("Route Simulation (100% Complete)"));
}

void TestProgressDialog::roundTripSwitchesToTheWayBackPastTheMargin()
{
    CScriptedSink sink;
    CProgressDialog dialog;
    dialog.SetTimeBudget(std::chrono::microseconds(1));
    CSimData run;
    run.SetConfig(*m_Config);
    CSimRunDriver driver;
    RUN_OPTIONS trip = shownTrip(true);
    QVERIFY(driver.Setup(flatRoad(2), run, trip));
    const double turnaround = 2 * FEET_PER_MILE;

    struct Slice {
        double distance; // ft, the vehicle's
        bool legShown;   // the leg name was written again
        int passed;      // the strip's columns drawn as driven
    };
    std::vector<Slice> slices;
    dialog.SetSliceObserver([&] {
        QLineEdit* leg = dialog.LegNameEdit();
        slices.push_back({run.m_States.back().m_Vehicle.m_Distance, !leg->text().isEmpty(),
                          passedColumns(dialog.Strip())});
        leg->clear(); // so that the next slice shows whether it wrote the name again
    });
    dialog.Run(driver);
    QCOMPARE(driver.GetEndCode(), int(RUN_FINISHED));

    // The first slice finds the outbound leg's name as the window opened with it.
    QVERIFY(!slices.empty() && slices[0].legShown);
    std::size_t switched = slices.size();
    for (std::size_t i = 1; i < slices.size(); ++i) {
        if (slices[i].legShown) {
            switched = i;
            break;
        }
    }
    QVERIFY(switched > 0 && switched < slices.size());
    // The way back shows with the first state more than 20 ft past the
    // turnaround, not before; the outbound leg was full by then.
    QVERIFY(slices[switched].distance > turnaround + CSimRunDriver::LEG_MARGIN);
    QVERIFY(slices[switched - 1].distance <= turnaround + CSimRunDriver::LEG_MARGIN);
    const int width = dialog.Strip()->width() - 2;
    QVERIFY(slices[switched - 1].passed > width * 9 / 10);
    QVERIFY(slices[switched].passed < width / 10);
    for (std::size_t i = switched + 1; i < slices.size(); ++i)
        QVERIFY(!slices[i].legShown);
}

void TestProgressDialog::captionAndLayout()
{
    CScriptedSink sink({IDYES});
    CProgressDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Simulation Progress"));
    dialog.SetTitle("Line haul 450");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Line haul 450: Simulation Progress"));
    QCOMPARE(dialog.EndButton()->text(), QStringLiteral("&End"));
    QCOMPARE(dialog.AbortButton()->text(), QStringLiteral("&Abort"));
    QVERIFY(dialog.EndButton()->isDefault());
    QVERIFY(dialog.LegNameEdit()->isReadOnly());

    CLoadedRoute route;
    QCOMPARE(route.Load(KORRIN_GAP, false, GetRouteTables(*m_Manager)), CLoadedRoute::LOADED);
    QVERIFY(!route.m_Route.m_RouteName.empty());
    dialog.SetTimeBudget(std::chrono::microseconds(1));
    int slices = 0;
    bool captioned = false;
    dialog.SetSliceObserver([&] {
        if (++slices != 2)
            return;
        captioned = dialog.windowTitle() == QStringLiteral("Line haul 450: Simulation Progress");
        QVERIFY(dialog.Strip()->width() >= 400 && dialog.Strip()->height() >= 80);
        QCOMPARE(dialog.LegNameEdit()->text(), QString::fromStdString(route.m_Route.m_RouteName));
        SaveShot(&dialog, QStringLiteral("progress_dialog"));
        dialog.EndButton()->click();
    });
    CSimData run;
    RUN_OPTIONS trip = shownTrip();
    QCOMPARE(RunRouteSimulation(&dialog, run, route, m_Config.get(), trip), int(RUN_RUNNING));
    QVERIFY(captioned);
}

void TestProgressDialog::resultsDoNotDependOnTheSlices()
{
    CLoadedRoute route;
    QCOMPARE(route.Load(KORRIN_GAP, false, GetRouteTables(*m_Manager)), CLoadedRoute::LOADED);
    const auto runWith = [&](std::chrono::microseconds budget, long* slices) {
        CScriptedSink sink;
        CProgressDialog dialog;
        dialog.SetTimeBudget(budget);
        CSimData run;
        RUN_OPTIONS trip = shownTrip(true);
        const int code = RunRouteSimulation(&dialog, run, route, m_Config.get(), trip);
        *slices = dialog.SliceCount();
        return resultsOf(code, run);
    };
    long tinySlices = 0;
    long largeSlices = 0;
    const RunResults tiny = runWith(std::chrono::microseconds(1), &tinySlices);
    const RunResults large = runWith(std::chrono::seconds(10), &largeSlices);
    CScriptedSink sink;
    CSimData run;
    RUN_OPTIONS trip = shownTrip(true);
    trip.m_Quiet = true;
    const RunResults headless = resultsOf(RunRouteSimulation(nullptr, run, route, m_Config.get(), trip), run);

    QCOMPARE(headless.code, int(RUN_FINISHED));
    QVERIFY(headless.totals[20] > 118.0); // miles, there and back
    // A slice ends when the vehicle passes into the way back, whatever its budget.
    QCOMPARE(largeSlices, 2L);
    QVERIFY(tinySlices > 4 * largeSlices);
    QVERIFY(tiny == headless);
    QVERIFY(large == headless);
}

TORVANE_TEST_CLASS(TestProgressDialog)
#include "test_progress_dialog.moc"
