// The Simulation Summary window over a finished headless run of the shipped
// manual sample: its three blocks as the recording canvas receives them
// (order, the vehicle block's lines and units, the output and route values
// and when they are left empty), its copy to the clipboard, its caption, and
// the tables and charts it gives the simulation report's pages.
//
// TORVANE_SHOTS_DIR=<folder> keeps a picture of the window.
#include "app_test_folders.h"
#include "component_edits.h"
#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "foundation/current_user.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/display_units.h"
#include "performance/result_frame.h"
#include "quiet_run.h"
#include "reports/charts/idle_fuel_graph.h"
#include "reports/charts/sim_gear_graph.h"
#include "reports/charts/sim_hist_graph.h"
#include "reports/pages/report_pages.h"
#include "reports/tables/atd_regen_table.h"
#include "reports/tables/route_summary_table.h"
#include "reports/tables/transmission_output_table.h"
#include "reports/tables/trip_activity_table.h"
#include "reports/views/results_view.h"
#include "reports_test_host.h"
#include "scoped_translation.h"
#include "shots.h"
#include "simulation/sim_data.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/doc_template.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Checks what the results view draws, copies and hands to report pages, all from a single
// simulation run made in initTestCase. Cases change that shared run, its configuration or the
// user's units in place; init takes copies before each case and cleanup puts them back, so a new
// kind of change needs adding to both. drawnLines turns one recorded paint into texts by line, and
// lineOf and textsOf look lines up by their leftmost text. The view draws from the run's present
// values, so a case changes them and simply draws again.
const char* const SAMPLE = "Manual T10-1650.cfg";
// Korrin Gap: 59 miles over a 4.8 % crossing.
constexpr int ROUTE = 9;

// The texts of a screen pass, by line (0 = the top line of the text area),
// each line's texts from left to right.
std::map<int, QStringList> drawnLines(CResultsView& view)
{
    // Comes before the drawing, so that the top and line step used below belong to the same pass
    // as the recorded positions.
    view.Lines().PrepareForScreen();
    CRecordingCanvas dc;
    dc.MoveTo(0, 0);
    view.OnDraw(dc);
    std::map<int, std::map<int, QString>> byLine;
    for (const CRecordingCanvas::Text& text : dc.Texts()) {
        const int line = (view.Lines().m_rcText.top - text.at.y) / view.Lines().m_nLineStep11pt;
        // Keying by x sorts a line from left to right whatever order it was drawn in. Blank lines
        // get no entry, so cases test for them with count().
        byLine[line][text.at.x] = QString::fromStdString(text.text);
    }
    std::map<int, QStringList> lines;
    for (const auto& [line, texts] : byLine) {
        for (const auto& [x, text] : texts)
            lines[line] << text;
    }
    return lines;
}

// Searches from the top and gives the first match, or -1. Only the leftmost text is compared, so a
// label in the right-hand column is not found.
int lineOf(const std::map<int, QStringList>& lines, const QString& first)
{
    for (const auto& [line, texts] : lines) {
        if (!texts.isEmpty() && texts.first() == first)
            return line;
    }
    return -1;
}

QStringList textsOf(const std::map<int, QStringList>& lines, const QString& first)
{
    const int line = lineOf(lines, first);
    // A missing line gives an empty list, and value(1) on that is an empty string, so a case fails
    // on its comparison instead of on a bad index.
    return line < 0 ? QStringList() : lines.at(line);
}

} // namespace

// Besides the cases, Qt Test calls init before and cleanup after each one, also after a case that
// failed.
class TestResultsView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void theBlocksComeInOrder();
    void theVehicleBlockIsTenLinesAndABlankOne();
    void frontalAreaAndWeightInTheUsersUnits_data();
    void frontalAreaAndWeightInTheUsersUnits();
    void fuelEconomyIsADashWithoutFuelFigures_data();
    void fuelEconomyIsADashWithoutFuelFigures();
    void aRunWithoutTimeOnTheAdvancedMap();
    void aRunWithoutResultsShowsEmptyValues();
    void aTranslatedLabelWithPercentSignsIsDrawnAsWritten();
    void theRouteNameAndTripComeBeforeTheRouteFigures();
    void aRouteWithoutDistanceOrZonesShowsEmptyValues();
    void copyGivesOneRowPerLineAndOnlyOnce();
    void theCaptionNamesTheView();
    void reportTablesAndCharts();
    void shot();

private:
    // Dereferences the found view, so the results window must stay open for all cases;
    // initTestCase checks that it is there.
    CResultsView& view() { return *m_Results->FindView<CResultsView>(); }
    CSimData& run() { return m_Results->GetSimDataRef(); }
    // The configuration held by the run, not m_Config: this is the one the cases edit.
    CConfig& runConfig() { return *run().GetConfig(); }

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    // The documents are not owned here. QPointer turns null if one is deleted.
    QPointer<CConfigDoc> m_Config;
    QPointer<CResultsDoc> m_Results;
    // What a case may change, put back after it.
    std::int32_t m_ShiftCount = 0;
    double m_TripTime = 0.0;
    double m_AdvancedMapTime = 0.0;
    CRouteDataSettings m_Trip;
    CApplication m_Application;
    CTransmission m_Transmission;
    CEngine m_Engine;
};

void TestResultsView::initTestCase()
{
    // The folders with the shipped data come before the host, which loads its data files from the
    // start.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-results-view", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    // A failed check in initTestCase makes Qt Test skip the cases, so none runs on a partial load.
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 760);
    m_Frame->show();
    // The expected texts are written in these units, so they are set here and again after every
    // case.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    // The cast gives null both when nothing was opened and when the document is of another kind.
    m_Config = qobject_cast<CConfigDoc*>(
        m_App->OpenDocumentFile(std::string(TORVANE_SOURCE_DIR) + "/samples/" + SAMPLE));
    QVERIFY(m_Config);
    m_Results = qobject_cast<CResultsDoc*>(m_App->GetTemplate(DocTemplateId::Results).OpenNewDocument(true));
    QVERIFY(m_Results);
    // Fills the results document from the opened configuration; both must exist by now.
    QVERIFY(RunQuietlyInto(m_App->DataFiles(), ROUTE, *m_Config, *m_Results));
    QVERIFY(m_Results->FindView<CResultsView>());
    // The sample's engine has an advanced map, uses no DEF and the run found
    // a route name: what the cases below change starts from there.
    QVERIFY(!runConfig().GetEngine().IsFuelMapAdvNone());
    QVERIFY(!runConfig().IsAutomatic());
    QVERIFY(!run().m_RouteName.empty());
    // A run with no shifts and no trip time counts as one without results, so the sample must have
    // some.
    QVERIFY(run().m_SimTable.m_ShiftCount > 0);
}

void TestResultsView::cleanupTestCase()
{
    // The documents and their views close while the main window and the host still exist; the
    // folders go last.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestResultsView::init()
{
    // Everything from here on is copied by value, so later edits to the run leave the saved state
    // alone.
    m_ShiftCount = run().m_SimTable.m_ShiftCount;
    m_TripTime = run().m_SimTable.m_TripTime;
    m_AdvancedMapTime = run().m_SimTable.m_AdvancedMapTime;
    m_Trip.Copy(&run());
    m_Application = runConfig().GetApplication();
    m_Transmission = runConfig().GetTransmission();
    m_Engine = runConfig().GetEngine();
}

void TestResultsView::cleanup()
{
    run().m_SimTable.m_ShiftCount = m_ShiftCount;
    run().m_SimTable.m_TripTime = m_TripTime;
    run().m_SimTable.m_AdvancedMapTime = m_AdvancedMapTime;
    // Puts back the route's part of the run. The cases that clear the route name, the distance or
    // the speed zones rely on it.
    run().Copy(&m_Trip);
    runConfig().SetApplication(m_Application);
    runConfig().SetTransmission(m_Transmission);
    runConfig().SetEngine(m_Engine);
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

void TestResultsView::theBlocksComeInOrder()
{
    const auto lines = drawnLines(view());
    const int vehicle = lineOf(lines, "VEHICLE SUMMARY");
    const int route = lineOf(lines, "ROUTE INFORMATION");
    const int output = lineOf(lines, "OUTPUT DATA");
    QCOMPARE(vehicle, 0);
    QVERIFY(vehicle < route);
    QVERIFY(route < output);
    // The output block's nine lines end the page.
    QCOMPARE(lines.rbegin()->first, output + 10);
    QCOMPARE(lines.rbegin()->second.first(), QString("Total Idle Time Spent at Stops"));
}

void TestResultsView::theVehicleBlockIsTenLinesAndABlankOne()
{
    // The count of ten lines is checked for a transmission with one auxiliary ratio text at most,
    // so this is settled first.
    QCOMPARE(runConfig().GetTransmission().FormatAuxRatios().size() <= 1, true);
    const auto lines = drawnLines(view());
    // Heading, a blank line, ten lines, a blank line, the route's heading.
    QCOMPARE(lineOf(lines, "ROUTE INFORMATION"), 13);
    // Four texts are two pairs of label and value side by side; the right-hand pair starts at
    // index 2.
    QCOMPARE(lines.at(2).size(), 4);
    QCOMPARE(lines.at(2).at(0), QString("Application:"));
    QCOMPARE(lines.at(2).at(2), QString("Engine Series:"));
    QCOMPARE(lines.at(8).at(0), QString("Driveline Model:"));
    QCOMPARE(lines.at(8).at(2), QString("Weight (GVW):"));
    // The last line of the block has a left-hand pair only.
    QCOMPARE(lines.at(11).size(), 2);
    QCOMPARE(lines.at(11).at(0), QString("Frontal Area:"));
    QVERIFY(!lines.count(12));
}

void TestResultsView::frontalAreaAndWeightInTheUsersUnits_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("weight");
    // 13.5 ft by 102 in is 13.5 x 8.5 = 114.75 square feet, shown as 114.8. The leading spaces
    // belong to the text, as the number is padded to a fixed width.
    QTest::newRow("US") << false << QString(" 114.8 ft\u00b2") << QString(" 80000.0 lb");
    // The same 114.75 square feet are 10.66 square metres, and 80000 lb are 36287.39 kg.
    QTest::newRow("metric") << true << QString("  10.7 m\u00b2") << QString(" 36287.4 kg");
}

void TestResultsView::frontalAreaAndWeightInTheUsersUnits()
{
    QFETCH(bool, metric);
    QFETCH(QString, area);
    QFETCH(QString, weight);
    // Set by hand, so the expected figures do not hang on the sample's own truck.
    runConfig().GetApplication().m_Height = 13.5;
    runConfig().GetApplication().m_Width = 102.0;
    runConfig().GetApplication().m_GrossWeight = 80000.0;
    // Nothing is refreshed after the change: the next drawing picks the new units up.
    GetCurrentUser()->m_Units = metric ? MetricUnitSettings() : EnglishUnitSettings();
    const auto lines = drawnLines(view());
    QCOMPARE(textsOf(lines, "Frontal Area:").value(1), area);
    // The weight is the value of the right-hand pair on this line, so it is the fourth text.
    QCOMPARE(textsOf(lines, "Driveline Model:").value(3), weight);
}

void TestResultsView::fuelEconomyIsADashWithoutFuelFigures_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("advancedMap");
    QTest::addColumn<bool>("dash");
    QTest::newRow("manual with an advanced map") << false << true << false;
    // The advanced map stays in place here, so the dash comes from the transmission alone; the
    // next row takes away only the map.
    QTest::newRow("automatic") << true << true << true;
    QTest::newRow("no advanced map") << false << false << true;
}

void TestResultsView::fuelEconomyIsADashWithoutFuelFigures()
{
    QFETCH(bool, automatic);
    QFETCH(bool, advancedMap);
    QFETCH(bool, dash);
    runConfig().GetTransmission().SetAutomatic(automatic);
    if (!advancedMap)
        EditRating(runConfig().GetEngine(), [](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
    const QStringList economy = textsOf(drawnLines(view()), "Fuel Economy");
    // The dash is a value of its own: the line still has two texts.
    QCOMPARE(economy.size(), 2);
    if (dash)
        QCOMPARE(economy.at(1), QString("-"));
    else
        QVERIFY2(economy.at(1).endsWith(" mile/gal") && economy.at(1) != "0.0 mile/gal",
                 qPrintable(economy.at(1)));
    // An engine without the fluid has no DEF economy.
    const QString def = textsOf(drawnLines(view()), "DEF Economy").value(1);
    QVERIFY2(runConfig().GetEngine().UsesDef() ? def.endsWith(" mile/gal") : def == "N/A", qPrintable(def));
}

void TestResultsView::aRunWithoutTimeOnTheAdvancedMap()
{
    // Shifts and trip time are left as they were, so the run still counts as having results and
    // shows zeros instead of empty values.
    run().m_SimTable.m_AdvancedMapTime = 0.0;
    const auto lines = drawnLines(view());
    QCOMPARE(textsOf(lines, "Advanced Map Percent").value(1), QString("   0.0%"));
    QCOMPARE(textsOf(lines, "Advanced Map Time").value(1), QString("0:00:00"));
}

void TestResultsView::aRunWithoutResultsShowsEmptyValues()
{
    // Both figures are cleared together; cleanup restores them.
    run().m_SimTable.m_ShiftCount = 0;
    run().m_SimTable.m_TripTime = 0.0;
    const auto lines = drawnLines(view());
    // Fuel Economy keeps its rule; every other output line is its label alone.
    for (const char* label :
         {"DEF Economy", "Average Speed", "No. of Shifts", "Total Trip Time", "Advanced Map Time",
          "Advanced Map Percent", "% Time Top Gear", "Total Idle Time Spent at Stops"})
        QCOMPARE(textsOf(lines, label), QStringList{label});
    QCOMPARE(textsOf(lines, "Fuel Economy"), QStringList{"Fuel Economy"});
}

// "% Time Top Gear" is a label: its translation is drawn as written, with
// what would read arguments in a format.
void TestResultsView::aTranslatedLabelWithPercentSignsIsDrawnAsWritten()
{
    const std::unordered_map<unsigned, std::string> spanish{{2392, "% %%s Tiempo en directa"}};
    // The translation lasts as long as this object, so it needs a name and must live until the
    // drawing is done.
    const CScopedTranslation installed(spanish);
    // A refused text would leave the built-in label in place, and the lookup below would then fail
    // for another reason.
    QCOMPARE(installed.Refused(), std::vector<unsigned>{});
    const QStringList texts = textsOf(drawnLines(view()), "% %%s Tiempo en directa");
    QCOMPARE(texts.size(), 2);
}

void TestResultsView::theRouteNameAndTripComeBeforeTheRouteFigures()
{
    const QString trip = QString::fromStdString(run().GetTripText(EnglishUnitSettings()));
    const QString name = QString::fromStdString(run().m_RouteName);
    auto lines = drawnLines(view());
    const int heading = lineOf(lines, "ROUTE INFORMATION");
    // The trip stands on heading + 2, the name on + 3 and a blank line on + 4, so the seven
    // figures run from + 5 to + 11.
    QCOMPARE(lines.at(heading + 2), QStringList{trip});
    QCOMPARE(lines.at(heading + 3), QStringList{name});
    QVERIFY(!lines.count(heading + 4));
    QCOMPARE(lineOf(lines, "Total Combined Distance of all Routes"), heading + 5);
    QCOMPARE(lineOf(lines, "Minimum Altitude"), heading + 11);

    run().m_RouteName.clear();
    lines = drawnLines(view());
    // Without a name the trip line goes as well, and the blank line after them: the figures move
    // up three lines, from + 5 to + 2.
    QCOMPARE(lineOf(lines, "Total Combined Distance of all Routes"), lineOf(lines, "ROUTE INFORMATION") + 2);
    QCOMPARE(lineOf(lines, trip), -1);
    QCOMPARE(view().GetRouteCount(), 0);
}

void TestResultsView::aRouteWithoutDistanceOrZonesShowsEmptyValues()
{
    auto lines = drawnLines(view());
    // Shows that the label has a value to begin with, so the empty ones below come from the
    // change.
    QCOMPARE(textsOf(lines, "Total Number of Stops").size(), 2);
    run().m_Distance = 0.0;
    run().m_SpeedZones = 0;
    lines = drawnLines(view());
    for (const char* label :
         {"Total Combined Distance of all Routes", "Total Number of Stops", "Total Number of Speed Zones",
          "Maximum Grade", "Minimum Grade", "Maximum Altitude", "Minimum Altitude"})
        QCOMPARE(textsOf(lines, label), QStringList{label});
}

void TestResultsView::copyGivesOneRowPerLineAndOnlyOnce()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    view().OnEditCopy();
    // Copy mode must be off again after the copy, as a later paint is not to write to the
    // clipboard.
    QVERIFY(!view().Lines().IsCopyMode());
    QStringList rows = clipboard->text().split("\r\n");
    // A closing line break leaves one empty piece after the split, which is not a row.
    if (rows.last().isEmpty())
        rows.removeLast();
    const auto lines = drawnLines(view());
    const auto cells = [&rows](int row) {
        QStringList texts = rows.value(row).split('\t');
        // Drops the empty cells between tabs, so that a row compares with the drawn texts alone. A
        // row past the end gives an empty list.
        texts.removeAll(QString());
        return texts;
    };
    // The texts of every drawn line, in its own row and the order drawn; the
    // blank lines as empty rows (the two before OUTPUT DATA as one).
    QList<QStringList> copied;
    for (int row = 0; row < rows.size(); ++row) {
        if (!cells(row).isEmpty())
            copied << cells(row);
    }
    QList<QStringList> drawn;
    for (const auto& [line, texts] : lines)
        drawn << texts;
    QCOMPARE(copied, drawn);
    // Lines count from 0, so a last line of 40 would mean 41 lines; with two blank ones copied as
    // one, 40 rows remain.
    QCOMPARE(rows.size(), lines.rbegin()->first);
    QCOMPARE(cells(0), QStringList{"VEHICLE SUMMARY"});
    QCOMPARE(cells(2).size(), 4);
    QCOMPARE(cells(2).at(0), QString("Application:"));
    QCOMPARE(cells(11).size(), 2);
    QCOMPARE(cells(11).at(0), QString("Frontal Area:"));
    // The merged blank line lies just above this heading, so its row is one less than its line.
    // Rows further up have the same number as their lines.
    QCOMPARE(cells(lineOf(lines, "OUTPUT DATA") - 1), QStringList{"OUTPUT DATA"});

    // A paint outside copy mode leaves the clipboard alone.
    clipboard->setText("kept");
    // repaint draws at once, not through the event loop, so the check that follows sees its
    // effect.
    view().Page()->repaint();
    QCOMPARE(clipboard->text(), QString("kept"));
}

void TestResultsView::theCaptionNamesTheView()
{
    QCOMPARE(view().GetFrameCaption(),
             QString::fromStdString(ViewCaption(m_Results->GetPathName(), "Simulation Summary")));
    // Pins the text itself: for this new results document the caption is the view's name alone,
    // with no path in front.
    QCOMPARE(view().GetFrameCaption(), QString("Simulation Summary"));
}

void TestResultsView::reportTablesAndCharts()
{
    CResultsView& results = view();
    // These five pages get the run's own tables, so the addresses are compared; the ones after
    // them are checked by class.
    QCOMPARE(results.GetReportTable(PAGE_GEAR_SHIFT_SUMMARY), static_cast<CDataTable*>(&run().m_GearSummary));
    QCOMPARE(results.GetReportTable(PAGE_PERCENT_OF_TIME), static_cast<CDataTable*>(&run().m_TimeData));
    QCOMPARE(results.GetReportTable(PAGE_PERCENT_OF_FUEL), static_cast<CDataTable*>(&run().m_FuelData));
    QCOMPARE(results.GetReportTable(PAGE_PERCENT_OF_SPEED), static_cast<CDataTable*>(&run().m_SpeedData));
    QCOMPARE(results.GetReportTable(PAGE_IDLE_FUEL_ANALYSIS), static_cast<CDataTable*>(&run().m_IdleData));
    QVERIFY(dynamic_cast<CRouteSummaryTable*>(results.GetReportTable(PAGE_SIMULATION_LETTER)));
    QVERIFY(dynamic_cast<CTripActivityTable*>(results.GetReportTable(PAGE_TRIP_ACTIVITY)));
    QVERIFY(dynamic_cast<CATDRegenTable*>(results.GetReportTable(PAGE_ATD_REGENERATION)));
    QVERIFY(dynamic_cast<CTransmissionOutputTable*>(results.GetReportTable(PAGE_TRANSMISSION_OUTPUT)));
    // A second print of the page builds its table again, in the units of that moment.
    CDataTable* letter = results.GetReportTable(PAGE_SIMULATION_LETTER);
    QVERIFY(letter && letter->GetRowCount() > 0);
    // The remaining pages must give null. The test uses ranges, so it depends on the order of the
    // page numbers from the letter to the trip activity.
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        if ((type < PAGE_SIMULATION_LETTER || type > PAGE_TRIP_ACTIVITY) && type != PAGE_ATD_REGENERATION &&
            type != PAGE_TRANSMISSION_OUTPUT)
            QVERIFY2(!results.GetReportTable(type), qPrintable(QString::number(type)));
    }

    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        // Made anew for each page, so a chart of the page before cannot pass for one of this page.
        std::unique_ptr<CTorvaneGraph> chart;
        std::unique_ptr<CTorvaneGraph> copy;
        const bool made = results.CreateReportGraphs(type, chart, copy);
        const bool expected = type >= PAGE_GEAR_SHIFT_SUMMARY && type <= PAGE_IDLE_FUEL_ANALYSIS;
        // The return value and both pointers must agree: a page has its chart and the copy, or
        // neither.
        QCOMPARE(made, expected);
        QCOMPARE(chart != nullptr, expected);
        QCOMPARE(copy != nullptr, expected);
        if (!expected)
            continue;
        // The last branch takes whatever page is left in the range, which is the idle fuel page.
        const bool rightClass =
            type == PAGE_GEAR_SHIFT_SUMMARY ? dynamic_cast<CSimGearGraph*>(chart.get()) != nullptr
            : type == PAGE_PERCENT_OF_TIME  ? dynamic_cast<CTimeHistGraph*>(chart.get()) != nullptr
            : type == PAGE_PERCENT_OF_FUEL  ? dynamic_cast<CFuelHistGraph*>(chart.get()) != nullptr
            : type == PAGE_PERCENT_OF_SPEED ? dynamic_cast<CSpeedHistGraph*>(chart.get()) != nullptr
                                            : dynamic_cast<CIdleFuelGraph*>(chart.get()) != nullptr;
        QVERIFY2(rightClass, qPrintable(QString::number(type)));
    }
}

void TestResultsView::shot()
{
    QMdiSubWindow* frame = view().GetParentFrame();
    QVERIFY(frame);
    // Changes the window's state, which cleanup does not put back, so this case stands last.
    frame->showMaximized();
    // Lets the resize and the paint happen before the picture is taken.
    QCoreApplication::processEvents();
    SaveShot(m_Frame.get(), "simulation_summary");
}

TORVANE_TEST_CLASS(TestResultsView)
#include "test_results_view.moc"
