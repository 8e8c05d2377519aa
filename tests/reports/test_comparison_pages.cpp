// The comparison tables: the percent cells, the columns of shipped samples
// side by side on a recording canvas (underlines against the baseline, the
// cells an automatic or the automated family leaves out, progressive rows,
// metric units, the fifth row, the baseline moving on), the clipboard grid,
// the simulation comparison's rows, the engine comparison page's geometry,
// the printed pages 9, 17 and 25, and the two comparison windows.
//
// The windows' recorded drawings are tests/reports/fixtures/comparison/*.txt;
// after a deliberate change rewrite them with
//     cd build/test && QT_QPA_PLATFORM=offscreen TORVANE_UPDATE_EXPECTED=1
//     ./tests/qtest_reports TestComparisonPages windowsDrawAsExpected
// With TORVANE_SHOTS_DIR set the windows are also saved as pictures.
#include "app_test_folders.h"
#include "component_edits.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "foundation/clipboard_text.h"
#include "foundation/current_user.h"
#include "foundation/data_table.h"
#include "foundation/format.h"
#include "foundation/recording_canvas.h"
#include "model/config.h"
#include "performance/result_frame.h"
#include "recorded_drawing.h"
#include "report_drawing_fixture.h"
#include "reports/pages/comparison_drawer.h"
#include "reports/printing/report_printer.h"
#include "reports/tables/engine_power_table.h"
#include "reports/views/config_comp_view.h"
#include "reports/views/config_view.h"
#include "reports/views/sim_comp_view.h"
#include "reports_test_host.h"
#include "shots.h"
#include "simulation/config_store.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "simulation/sim_store.h"
#include "test_classes.h"
#include "uikit/doc_template.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// File names in the samples folder, one for each family of transmission the tables treat
// differently. ComparisonProgram::open uses them both to find the sample and to name its working
// copy.
const char* const kManual = "Manual T10-1650.cfg";
const char* const kAutomatic = "Automatic KB-6 Severe.cfg";
const char* const kAutomated = "Automated VX9-OA-1450.cfg";

// Position of the speed at engine speed text in the array that FormatComparisonColumn fills. It
// has to move along if the order of the cells changes.
constexpr std::size_t SLOT_VSL = 30;

// A drawer over stores of the test's own, with its own clipboard grid.
class CComparisonDrawing : public CDrawingFixture {
public:
    // PrepareForScreen runs again once the width is fixed at 1024, so whatever it derives from the
    // screen width follows that number. The grid is handed over by address and lives as long as
    // the drawing does.
    CComparisonDrawing()
    {
        SetClipboardText(&grid);
        PrepareForScreen();
        m_nScreenWidth = 1024;
        PrepareForScreen();
    }
    std::string GetViewTitle() const override { return "Performance Comparison Table"; }
    // The stores are borrowed from the test, which must keep them alive while pages are drawn. A
    // null pointer stands for having no comparison at all.
    const CConfigStore* GetPerfComparisonStore() const override { return perf; }
    const CSimStore* GetSimComparisonStore() const override { return sim; }
    // An optional without a value and an empty list are different answers: one means no engine
    // comparison, the other a comparison without engines. The printing tests use both.
    std::optional<std::vector<ENGINE_COMPARISON_ENTRY>> GetEngineComparisonEntries() const override
    {
        return engines;
    }
    CDataTable* GetReportTable(int pageType) override
    {
        // Only the engine comparison page gets a table, built anew at each call; every other page
        // type is answered with nullptr.
        return pageType == PAGE_ENGINE_PERFORMANCE_COMPARISON
                   ? Pages().EngineComparison().BuildEngPerfCompReportTable()
                   : nullptr;
    }

    // The performance comparison in copy mode.
    void DrawPerf(const CConfigStore* store)
    {
        // Tests draw several times with one drawing, so the canvas is emptied first; otherwise
        // Underlined would also return texts of the previous table.
        canvas.Clear();
        // Copy mode makes the drawer fill the grid along with the canvas, and it has to be entered
        // again for every drawing. A failed QCOMPARE leaves only this helper; the calling test
        // goes on and fails at its own checks.
        QCOMPARE(BeginCopy(), 0);
        // The drawer works down from the current position, so it starts at the upper left corner
        // of the text area.
        canvas.MoveTo(m_rcText.left, m_rcText.top);
        CComparisonDrawer(*this).DrawPerfComparison(canvas, store);
    }
    void DrawSim(const CSimStore* store)
    {
        canvas.Clear();
        QCOMPARE(BeginCopy(), 0);
        canvas.MoveTo(m_rcText.left, m_rcText.top);
        CComparisonDrawer(*this).DrawSimComparisonPage(canvas, store);
    }
    // The grid row whose label is label, as its five cells.
    std::vector<std::string> Row(const std::string& label) const
    {
        // Takes the first row whose label matches exactly, including the leading blanks of
        // indented labels. The five cells are the label and the four comparison columns.
        for (int row = 0; row < grid.GetRowCount(); ++row) {
            if (grid.GetCell(row, 0) == label) {
                std::vector<std::string> cells;
                for (int column = 0; column < 5; ++column)
                    cells.push_back(grid.GetCell(row, column));
                return cells;
            }
        }
        // A missing label gives a single element naming it. HasLabel relies on that size, and
        // callers may use index 1 and above only for a label that is in the table.
        return {"<no row " + label + ">"};
    }
    bool HasLabel(const std::string& label) const { return Row(label).size() == 5; }
    // The texts drawn underlined.
    std::vector<std::string> Underlined() const
    {
        // Texts come in the order they were drawn and repeats are kept, so a test can check how
        // many cells are marked as different from the baseline.
        std::vector<std::string> texts;
        for (const auto& text : canvas.Texts()) {
            if (text.font == FontRole::TextUnderline)
                texts.push_back(text.text);
        }
        return texts;
    }

    // Both pointers are null until a printing test sets them; DrawPerf and DrawSim take their
    // store as an argument and do not look here.
    const CConfigStore* perf = nullptr;
    const CSimStore* sim = nullptr;
    std::optional<std::vector<ENGINE_COMPARISON_ENTRY>> engines;
    CClipboardText grid;
    CRecordingCanvas canvas;
};

// The shipped data and samples, a user in English units.
struct ComparisonProgram {
    // The current user is shared by all tests in the process, so the units are set to their
    // defaults here and once more in the destructor. A test that switches to metric units cannot
    // affect the next one.
    ComparisonProgram()
        : folders("torvane-comparison", CAppTestFolders::Data::Shipped),
          app(CReportsTestHost::DataLoad::AtStartUp)
    {
        area.resize(900, 700);
        area.show();
        // A plain QMdiArea serves as both the main window and the area that holds the document
        // windows.
        app.SetMainWindow(&area, &area);
        GetCurrentUser()->m_Name = "Pat Example";
        GetCurrentUser()->m_Units = CUnitSettings();
        fs::create_directories(folders.Root() / "work");
    }
    ~ComparisonProgram() { GetCurrentUser()->m_Units = CUnitSettings(); }

    // A shipped sample, opened as the user opens it (once).
    CConfigDoc& open(const std::string& name)
    {
        // Samples are opened from a copy in the test's own work folder, so the source tree is
        // never written to. A second call finds the copy in place and opens the same path again.
        const fs::path path = folders.Root() / "work" / name;
        if (!fs::exists(path))
            fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / name, path);
        auto* doc = qobject_cast<CConfigDoc*>(app.OpenDocumentFile(path.string()));
        // The cast also gives null when nothing was opened or the document is of another kind.
        // Throwing keeps the callers free of checks, since open returns a reference.
        if (!doc)
            throw std::runtime_error("cannot open " + name);
        return *doc;
    }
    // The reference points into the open document and is valid only as long as that document is.
    const CConfig& sample(const std::string& name) { return open(name).GetConfig(); }
    // A row of config under a description; edit changes the copy first.
    template <typename Row = CConfigTable>
    static Row& addRow(std::vector<std::unique_ptr<Row>>& rows, const CConfig& config,
                       const std::string& name, const std::function<void(CConfig&)>& edit = {})
    {
        // The edit works on a copy, so one sample can supply many rows with different changes
        // while the open document keeps its configuration.
        CConfig copy(config);
        if (edit)
            edit(copy);
        rows.push_back(std::make_unique<Row>());
        rows.back()->SetConfig(&copy);
        rows.back()->m_Description = name;
        // The row lives on the heap, so this reference stays valid when later rows make the vector
        // grow. Callers use it to overwrite results after SetConfig, such as a fuel economy with a
        // round number.
        return *rows.back();
    }

    // Members are built in this order and destroyed in reverse: the folders exist before the host
    // loads its data from them, and the host is gone before the area and the folders.
    CAppTestFolders folders;
    QMdiArea area;
    CReportsTestHost app;
};

// A simulation row of config with run totals.
CSimTable& addRun(CSimStore& store, const CConfig& config, const std::string& name, double economy,
                  const std::function<void(CConfig&)>& edit = {})
{
    CSimTable& row = ComparisonProgram::addRow(store.m_Rows, config, name, edit);
    // The totals are fixed numbers and no simulation runs, so expected cells can be worked out by
    // hand. They are written after the row has its configuration.
    row.m_FuelEconomy = economy;
    // DEF economy is always 50 times the fuel economy, so both change by the same percentage: 7.0
    // and 7.35 give 350 and 367.5, again +5.00%.
    row.m_DefEconomy = economy * 50.0;
    row.m_AverageSpeed = 48.2;
    row.m_ShiftCount = 40;
    row.m_TopShiftCount = 6;
    row.m_TopMinus1Downshifts = 2;
    row.m_TripTime = 3725.0;
    row.m_TopGearTimePercent = 61.5;
    row.m_AverageLoad = 44.0;
    // Equal weights both ways, with m_RoundTrip left alone; simulationWeightsAndCruise uses this
    // to show that a single trip has no return weight.
    row.m_OutboundWeight = 80000.0;
    row.m_ReturnWeight = 80000.0;
    return row;
}

// An engine power table of points rows: r/min, hp, lb-ft of the rated curve
// and of the cruise curve.
std::unique_ptr<CDataTable> powerTable(int points, double power)
{
    // Columns 0 to 2 and 3 to 5 get the same values, so the rated and the cruise curve coincide.
    // Six points run from 1000 to 1500 r/min.
    auto table = std::make_unique<CDataTable>(points, 6);
    for (int row = 0; row < points; ++row) {
        const double rpm = 1000.0 + 100.0 * row;
        table->SetDouble(rpm, row, 0);
        table->SetDouble(power, row, 1);
        // Torque in lb-ft is horsepower times 5252 divided by r/min: 450 hp at 1000 r/min gives
        // 2363.4. Power is constant, so torque falls as the speed rises.
        table->SetDouble(power * 5252.0 / rpm, row, 2);
        table->SetDouble(rpm, row, 3);
        table->SetDouble(power, row, 4);
        table->SetDouble(power * 5252.0 / rpm, row, 5);
    }
    return table;
}

} // namespace

// Tests that need samples make their ComparisonProgram the first local. It is then destroyed last,
// after the stores and drawings built on its documents, and puts the user's units back.
class TestComparisonPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void percentDifference_data();
    void percentDifference();
    void speedAtEngineSpeedTexts();
    void identicalManualsUnderlineOnlyTheEconomy();
    void automaticAndAutomatedCells();
    void progressiveRowsInEveryColumn();
    void metricUnits();
    void litresPer100KmMakeABetterEconomyNegative();
    void aFifthRowIsNotDrawn();
    void theNextRowBecomesTheBaseline();
    void aRowWithoutConfigurationLeavesItsColumnBlank();
    void copyGridLinesUp();
    void simulationCopyGridStartsBelowTheRoute();
    void simulationEconomyCells();
    void simulationWeightsAndCruise();
    void engineComparisonGeometry();
    void comparisonPagesPrintOnePage();
    void pagesWithoutAComparison();
    void windowsDrawAsExpected();
    void printedToPdf();
    void aComparisonOpenedAgainShowsAndPrintsItsPowerLaunch();
};

void TestComparisonPages::percentDifference_data()
{
    QTest::addColumn<bool>("baseline");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // 7.35 is 1.05 times 7.0, hence +5.00%; the next row takes the same step downwards.
    QTest::newRow("rise") << false << 7.0 << 7.35 << "+5.00%";
    QTest::newRow("fall") << false << 7.0 << 6.65 << "-5.00%";
    // No change still carries a plus sign, and other tests look for exactly this text.
    QTest::newRow("equal") << false << 7.0 << 7.0 << "+0.00%";
    // The baseline flag wins over the numbers, which would otherwise give +5.00%.
    QTest::newRow("baseline") << true << 7.0 << 7.35 << "Baseline";
    // A base this close to zero is treated like zero, because dividing by it would give an
    // absurdly large percentage.
    QTest::newRow("tiny base") << false << 1e-10 << 7.0 << "-";
    QTest::newRow("no base") << false << 0.0 << 7.0 << "-";
}

void TestComparisonPages::percentDifference()
{
    QFETCH(bool, baseline);
    QFETCH(double, base);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // Starts with a text so that a case which left the output untouched would be noticed.
    std::string out = "old";
    CComparisonDrawer::FormatPercentDifference(out, baseline, base, value);
    QCOMPARE(QString::fromStdString(out), expected);
}

void TestComparisonPages::speedAtEngineSpeedTexts()
{
    ComparisonProgram program;
    CConfigStore store;
    CConfigTable& row = ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), "A");
    // Replaces the computed results with round numbers so that the text is known in advance. In
    // metric units 65.0 * 1.609344 = 104.6, while the engine speed stays as it is.
    row.m_RoadSpeed = 65.0;
    row.m_RoadSpeedRpm = 1450.0;
    COMPARISON_TEXTS texts;
    CComparisonDrawer::FormatComparisonColumn(texts, &row, nullptr, false, 0.0, 0.0, true);
    QCOMPARE(texts[SLOT_VSL], std::string("65.0@1450 r/min"));
    GetCurrentUser()->m_Units.SetPreset(1);
    CComparisonDrawer::FormatComparisonColumn(texts, &row, nullptr, false, 0.0, 0.0, true);
    QCOMPARE(texts[SLOT_VSL], std::string("104.6@1450 r/min"));
    // Nothing of a row without its configuration.
    row.m_Config.reset();
    // The array still holds the texts of the call before, so this also proves that old cells are
    // cleared and not merely left unwritten.
    CComparisonDrawer::FormatComparisonColumn(texts, &row, nullptr, false, 0.0, 0.0, true);
    QVERIFY(std::all_of(texts.begin(), texts.end(), [](const std::string& text) { return text.empty(); }));
}

void TestComparisonPages::identicalManualsUnderlineOnlyTheEconomy()
{
    ComparisonProgram program;
    const CConfig& manual = program.sample(kManual);
    // An engine without this map could not be counted on for a percentage in the economy cell, so
    // the sample is checked first. The road speed economy must be above zero for the same reason:
    // it is the base of the percentage.
    QVERIFY(!manual.GetEngine().IsFuelMapAdvNone());
    CConfigStore store;
    ComparisonProgram::addRow(store.m_Rows, manual, "A");
    ComparisonProgram::addRow(store.m_Rows, manual, "B");
    QVERIFY(store.m_Rows[0]->m_RoadSpeedFuelEconomy > 0.0);
    CComparisonDrawing drawing;
    drawing.DrawPerf(&store);
    // Every other cell equals its neighbour in the baseline column and stays plain. The economy
    // cell differs in its text, "+0.00%" against "Baseline", and is the one underlined.
    QCOMPARE(drawing.Underlined(), (std::vector<std::string>{"+0.00%"}));
    QCOMPARE(drawing.Row("VSL, mile/gal")[1], std::string("Baseline"));
    QCOMPARE(drawing.Row("VSL, mile/gal")[2], std::string("+0.00%"));
}

void TestComparisonPages::automaticAndAutomatedCells()
{
    ComparisonProgram program;
    CConfigStore store;
    ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), "Manual");
    ComparisonProgram::addRow(store.m_Rows, program.sample(kAutomatic), "Automatic");
    ComparisonProgram::addRow(store.m_Rows, program.sample(kAutomated), "Automated");
    CComparisonDrawing drawing;
    drawing.DrawPerf(&store);
    // These cells do not apply to the automatic in column 2 and show a dash. The manual in column
    // 1 is checked afterwards, so a table of nothing but dashes would fail.
    for (const char* label :
         {"VSL, mile/gal", "2nd Fwd Startability", "1st Rev Idle, mile/h", "1st Fwd Idle, mile/h"})
        QVERIFY2(drawing.Row(label)[2] == "-", label);
    QVERIFY(drawing.Row("2nd Fwd Startability")[1] != "-");
    // Power launch has a value only for the automated sample in column 3; the other two families
    // show N/A. The value is tested by its leading digit alone, because it follows from the
    // shipped data.
    const std::vector<std::string> launch = drawing.Row("1st Fwd Pwr Launch");
    QCOMPARE(launch[1], std::string("N/A"));
    QCOMPARE(launch[2], std::string("N/A"));
    // The cast is needed because std::isdigit is undefined for negative values, which a plain char
    // may hold.
    QVERIFY2(launch[3] != "N/A" && !launch[3].empty() &&
                 std::isdigit(static_cast<unsigned char>(launch[3][0])),
             launch[3].c_str());

    // A row read from a file whose configuration cannot give the power
    // launch again has none to show.
    store.m_Rows[2]->m_PowerLaunch.reset();
    drawing.DrawPerf(&store);
    QCOMPARE(drawing.Row("1st Fwd Pwr Launch")[3], std::string("N/A"));
}

void TestComparisonPages::progressiveRowsInEveryColumn()
{
    ComparisonProgram program;
    const CConfig& manual = program.sample(kManual);
    // Returns the edit that addRow applies to its copy. The kind is captured by value, since the
    // parameter is gone by the time the edit runs.
    auto schedule = [](std::uint8_t kind) {
        return [kind](CConfig& config) { config.GetTransmission().SetShiftSchedule(kind); };
    };
    CConfigStore standard;
    ComparisonProgram::addRow(standard.m_Rows, manual, "A", schedule(SHIFT_STANDARD));
    ComparisonProgram::addRow(standard.m_Rows, manual, "B", schedule(SHIFT_STANDARD));
    CComparisonDrawing drawing;
    drawing.DrawPerf(&standard);
    // Without a progressive schedule in any column the three gear range rows are left out
    // altogether. The twelve leading blanks belong to the label and must match.
    QVERIFY(!drawing.HasLabel("            Low Gears 1-5"));

    // The progressive entry may be any of the first four.
    CConfigStore mixed;
    ComparisonProgram::addRow(mixed.m_Rows, manual, "A", schedule(SHIFT_PROGRESSIVE));
    ComparisonProgram::addRow(mixed.m_Rows, manual, "B", schedule(SHIFT_STANDARD));
    drawing.DrawPerf(&mixed);
    for (const char* label :
         {"            Low Gears 1-5", "            Mid Gears 6-9", "            High Gears"}) {
        // One progressive entry is enough to bring the rows into the table; the standard one
        // beside it then shows N/A.
        const std::vector<std::string> row = drawing.Row(label);
        QVERIFY2(row[1].find("r/min") != std::string::npos, row[1].c_str());
        QCOMPARE(row[2], std::string("N/A"));
    }
    const std::vector<std::string> underlined = drawing.Underlined();
    // One underlined N/A for each of the low, mid and high rows in column 2. The power launch is
    // N/A for both manuals, so it does not differ and adds nothing. The 3L matches the signed type
    // std::count returns on the test platform.
    QCOMPARE(std::count(underlined.begin(), underlined.end(), std::string("N/A")), 3L);

    // With the entries exchanged the progressive one comes second and the standard one is the
    // baseline. The rows must still appear, so the first column alone cannot decide.
    std::swap(mixed.m_Rows[0], mixed.m_Rows[1]);
    drawing.DrawPerf(&mixed);
    QCOMPARE(drawing.Row("            Low Gears 1-5")[1], std::string("N/A"));
}

void TestComparisonPages::metricUnits()
{
    ComparisonProgram program;
    CConfigStore store;
    ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), "A", [](CConfig& config) {
        CApplication& application = config.GetApplication();
        // Entered in English units and converted for the table: 13.5 ft is 4.11 m, 102 in is 2.59
        // m and a gap of 30 in is 76.2 cm.
        application.m_Height = 13.5;
        application.m_Width = 102.0;
        application.m_TrailerGap = 30.0;
    });
    // The units change after the row was built, so the row keeps its English values and the
    // conversion happens when the table is drawn.
    GetCurrentUser()->m_Units.SetPreset(1);
    CComparisonDrawing drawing;
    drawing.DrawPerf(&store);
    QCOMPARE(drawing.Row("Height")[1], std::string("4.1 m"));
    QCOMPARE(drawing.Row("Width")[1], std::string("2.6 m"));
    QCOMPARE(drawing.Row("            Gap")[1], std::string("76.2 cm"));
    for (const char* label : {"1st Rev Idle, km/h", "1st Fwd Idle, km/h", "VSL, km/h", "Top Dn-Shift, km/h"})
        QVERIFY2(drawing.HasLabel(label), label);
    const CConfigTable& row = *store.m_Rows[0];
    // The shift speed follows from the sample, so the expected text is derived from the row's own
    // value in mile/h and not written out.
    QCOMPARE(drawing.Row("Top Dn-Shift, km/h")[1], FormatC("%.1f", row.m_TopDownshiftSpeed * 1.609344));
}

void TestComparisonPages::litresPer100KmMakeABetterEconomyNegative()
{
    ComparisonProgram program;
    const CConfig& manual = program.sample(kManual);
    CConfigStore store;
    // The economies computed from the sample are overwritten through the returned reference, which
    // gives the two identical manuals a difference of exactly five percent.
    ComparisonProgram::addRow(store.m_Rows, manual, "A").m_RoadSpeedFuelEconomy = 7.0;
    ComparisonProgram::addRow(store.m_Rows, manual, "B").m_RoadSpeedFuelEconomy = 7.35;
    CComparisonDrawing drawing;
    drawing.DrawPerf(&store);
    QCOMPARE(drawing.Row("VSL, mile/gal")[2], std::string("+5.00%"));
    GetCurrentUser()->m_Units.EconomyUnit = 3;
    drawing.DrawPerf(&store);
    // Litres per 100 km are inverse to miles per gallon, so the ratio turns round: 7.0 / 7.35 =
    // 0.9524, a change of -4.76%. Less fuel used therefore shows as a minus, though the stored
    // values are the same.
    QCOMPARE(drawing.Row("VSL, L/100km")[2], std::string("-4.76%"));
}

void TestComparisonPages::aFifthRowIsNotDrawn()
{
    ComparisonProgram program;
    CConfigStore store;
    for (const char* name : {"A", "B", "C", "D", "E"})
        ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), name);
    CComparisonDrawing drawing;
    drawing.DrawPerf(&store);
    QVERIFY(drawing.canvas.FindText("D"));
    QVERIFY(!drawing.canvas.FindText("E"));
    // Column 0 holds the labels and 1 to 4 the rows A to D, so a fifth row would show up in column
    // 5.
    for (int row = 0; row < drawing.grid.GetRowCount(); ++row)
        QVERIFY(drawing.grid.GetCell(row, 5).empty());
}

void TestComparisonPages::theNextRowBecomesTheBaseline()
{
    ComparisonProgram program;
    CConfigStore store;
    ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), "Manual");
    ComparisonProgram::addRow(store.m_Rows, program.sample(kAutomatic), "Automatic");
    CComparisonDrawing drawing;
    drawing.DrawPerf(&store);
    // The manual and the automatic must differ somewhere, otherwise the missing underlines after
    // the erase would prove nothing.
    QVERIFY(!drawing.Underlined().empty());
    store.m_Rows.erase(store.m_Rows.begin());
    drawing.DrawPerf(&store);
    // The remaining row is now the baseline and has nothing to be compared with. Nothing is
    // carried over from the earlier drawing, and the column it used to fill is blank.
    QVERIFY(drawing.Underlined().empty());
    QCOMPARE(drawing.Row("Trans Model")[1], store.m_Rows[0]->m_Config->GetTransmission().GetModel());
    QCOMPARE(drawing.Row("1st Fwd Startability")[2], std::string());
}

void TestComparisonPages::aRowWithoutConfigurationLeavesItsColumnBlank()
{
    ComparisonProgram program;
    CConfigStore store;
    // The row stays in the store and loses just its configuration, so it still takes up the first
    // column.
    ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), "Empty").m_Config.reset();
    ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), "A");
    ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), "B");
    CComparisonDrawing drawing;
    drawing.DrawPerf(&store);
    // Even the description is left out, so the column is blank from its heading down.
    QVERIFY(!drawing.canvas.FindText("Empty"));
    for (int row = 0; row < drawing.grid.GetRowCount(); ++row)
        QVERIFY(drawing.grid.GetCell(row, 1).empty());
    // The first row that holds a configuration is the baseline.
    QCOMPARE(drawing.Row("VSL, mile/gal")[2], std::string("Baseline"));
    // B is compared with A and not with the empty first row; the two are identical, so just the
    // economy cell is underlined.
    QCOMPARE(drawing.Underlined(), (std::vector<std::string>{"+0.00%"}));
}

void TestComparisonPages::copyGridLinesUp()
{
    ComparisonProgram program;
    CConfigStore store;
    ComparisonProgram::addRow(store.m_Rows, program.sample(kManual), "A");
    ComparisonProgram::addRow(store.m_Rows, program.sample(kAutomated), "B");
    CComparisonDrawing drawing;
    drawing.DrawPerf(&store);
    const CClipboardText& grid = drawing.grid;
    // Row 0 holds the headings, row 1 is blank and the output rows begin at 2. All columns must
    // advance together, or a value would land beside the wrong label when the grid is pasted.
    QCOMPARE(grid.GetCell(0, 0), std::string("OUTPUT DATA"));
    QCOMPARE(grid.GetCell(0, 1), std::string("A"));
    QCOMPARE(grid.GetCell(0, 2), std::string("B"));
    for (int column = 0; column < 3; ++column)
        QVERIFY(grid.GetCell(1, column).empty());
    QCOMPARE(grid.GetCell(2, 0), std::string("Top Gear Grd'blty %"));
    QVERIFY(!grid.GetCell(2, 1).empty() && !grid.GetCell(2, 2).empty());
    // Blank line, "INPUT DATA" (blank in the columns), blank line.
    QCOMPARE(grid.GetCell(13, 0), std::string());
    // The heading has text in the label column only, so the other columns have to skip this row
    // for Application to line up in row 16.
    QCOMPARE(grid.GetCell(14, 0), std::string("INPUT DATA"));
    QCOMPARE(grid.GetCell(14, 1), std::string());
    QCOMPARE(grid.GetCell(16, 0), std::string("Application"));
    QCOMPARE(grid.GetCell(16, 1), store.m_Rows[0]->m_Config->GetApplication().GetApplicationName());
    // The note closes the table, so it must be the last row of the grid however many rows come
    // before it.
    QCOMPARE(grid.GetCell(grid.GetRowCount() - 1, 0),
             std::string("Note: differences against the first Comparison are highlighted"));
    // A second copy starts from an empty grid.
    CConfigStore one;
    ComparisonProgram::addRow(one.m_Rows, program.sample(kManual), "Only");
    drawing.DrawPerf(&one);
    QCOMPARE(drawing.grid.GetCell(0, 1), std::string("Only"));
    // Column 2 held B in the first copy. That it is empty now shows that the grid was cleared and
    // not merely written over.
    QVERIFY(drawing.grid.GetCell(0, 2).empty());
    // Drawing the table also ends copy mode, since the helper begins it and never leaves it.
    QVERIFY(!drawing.IsCopyMode());
}

void TestComparisonPages::simulationCopyGridStartsBelowTheRoute()
{
    ComparisonProgram program;
    CSimStore store;
    store.m_RouteName = "Hill Route";
    addRun(store, program.sample(kManual), "Run 1", 7.0);
    CComparisonDrawing drawing;
    drawing.DrawSim(&store);
    // The route's name and a blank line take the first two rows and push the whole table down by
    // two. Without a name, as checked below, the headings move from row 2 to row 0 and the fuel
    // economy from row 4 to row 2.
    QCOMPARE(drawing.grid.GetCell(0, 0), std::string("Hill Route"));
    QVERIFY(drawing.grid.GetCell(1, 0).empty() && drawing.grid.GetCell(1, 1).empty());
    QCOMPARE(drawing.grid.GetCell(2, 0), std::string("OUTPUT DATA"));
    QCOMPARE(drawing.grid.GetCell(2, 1), std::string("Run 1"));
    QCOMPARE(drawing.grid.GetCell(4, 0), std::string("Fuel Econ mile/gal:"));
    QCOMPARE(drawing.grid.GetCell(4, 1), std::string("Baseline"));

    store.m_RouteName.clear();
    drawing.DrawSim(&store);
    QCOMPARE(drawing.grid.GetCell(0, 0), std::string("OUTPUT DATA"));
    QCOMPARE(drawing.grid.GetCell(0, 1), std::string("Run 1"));
    QCOMPARE(drawing.grid.GetCell(2, 0), std::string("Fuel Econ mile/gal:"));
    QCOMPARE(drawing.grid.GetCell(2, 1), std::string("Baseline"));
}

void TestComparisonPages::simulationEconomyCells()
{
    ComparisonProgram program;
    const CConfig& manual = program.sample(kManual);
    // Each edit takes away one thing the economy cells depend on: this one the advanced fuel map,
    // the next one the use of DEF, through a Cert of 0.
    auto noAdvancedMap = [](CConfig& config) {
        EditRating(config.GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
    };
    auto noDef = [](CConfig& config) {
        EditRating(config.GetEngine(), [&](CEngineRating& r) { r.Cert = 0; });
    };
    CSimStore manuals;
    manuals.m_RouteName = "Hill Route";
    addRun(manuals, manual, "Base", 7.0);
    addRun(manuals, manual, "Better", 7.35);
    addRun(manuals, manual, "No map", 7.35, noAdvancedMap);
    addRun(manuals, manual, "No DEF", 7.35, noDef);
    // The baseline engine has to use DEF, otherwise the whole DEF row would have no base to
    // compare with.
    QVERIFY(manuals.m_Rows[0]->m_Config->GetEngine().UsesDef());
    CComparisonDrawing drawing;
    drawing.DrawSim(&manuals);
    // A run without the map shows a dash in both rows. A run without DEF still has its fuel
    // percentage, and just its DEF cell becomes N/A.
    QCOMPARE(drawing.Row("Fuel Econ mile/gal:"),
             (std::vector<std::string>{"Fuel Econ mile/gal:", "Baseline", "+5.00%", "-", "+5.00%"}));
    QCOMPARE(drawing.Row("DEF Econ mile/gal:"),
             (std::vector<std::string>{"DEF Econ mile/gal:", "Baseline", "+5.00%", "-", "N/A"}));

    // Automatics: percents whatever the engine.
    CSimStore automatics;
    automatics.m_RouteName = "Hill Route";
    // Marks the store as a comparison of automatics, which changes the unit in the labels to a
    // percent sign and lifts the need for the advanced map: 6.65 against 7.0 shows as -5.00%.
    automatics.m_Automatic = 1;
    const CConfig& automatic = program.sample(kAutomatic);
    addRun(automatics, automatic, "Base", 7.0);
    addRun(automatics, automatic, "No map", 6.65, noAdvancedMap);
    drawing.DrawSim(&automatics);
    // The last two cells are empty and not N/A, because no run stands in those columns.
    QCOMPARE(drawing.Row("Fuel Econ %:"),
             (std::vector<std::string>{"Fuel Econ %:", "Baseline", "-5.00%", "", ""}));
    QCOMPARE(drawing.Row("DEF Econ %:")[2], std::string("-5.00%"));
}

void TestComparisonPages::simulationWeightsAndCruise()
{
    ComparisonProgram program;
    CSimStore store;
    store.m_RouteName = "Hill Route";
    addRun(store, program.sample(kManual), "One way", 7.0);
    addRun(store, program.sample(kManual), "No cruise", 7.0,
           [](CConfig& config) { config.GetEngine().SetCruiseControl(0); });
    CComparisonDrawing drawing;
    drawing.DrawSim(&store);
    // Both runs carry a return weight of 80000, yet the cells show N/A: it is the round trip flag
    // that decides, not the stored weight.
    QCOMPARE(drawing.Row("Return Weight, lb"),
             (std::vector<std::string>{"Return Weight, lb", "N/A", "N/A", "", ""}));
    QCOMPARE(drawing.Row("Outbound Weight, lb")[1], std::string("80000"));
    QCOMPARE(drawing.Row("Cruise Spd, mile/h")[2], std::string("None"));
    // With cruise control on, the cell joins road speed and engine speed with an "@"; with it off,
    // the cell reads None.
    QVERIFY(drawing.Row("Cruise Spd, mile/h")[1].find("@") != std::string::npos);

    for (auto& row : store.m_Rows) {
        row->m_RoundTrip = 1;
        // The return weight is changed to differ from the outbound one, so the cell cannot pass by
        // showing the wrong field.
        row->m_ReturnWeight = 30000.0;
    }
    drawing.DrawSim(&store);
    QCOMPARE(drawing.Row("Return Weight, lb")[1], std::string("30000"));
    QCOMPARE(drawing.Row("Return Weight, lb")[2], std::string("30000"));
}

void TestComparisonPages::engineComparisonGeometry()
{
    // The entries hold plain pointers to these tables, so the tables are declared first and
    // outlive them. Each table is allocated separately and keeps its address while the vector
    // grows.
    std::vector<std::unique_ptr<CDataTable>> tables;
    std::vector<ENGINE_COMPARISON_ENTRY> entries;
    for (const char* name : {"E1", "E2", "E3", "E4"}) {
        tables.push_back(powerTable(6, 450.0));
        entries.push_back({name, std::string(name) + " rating", "", tables.back().get()});
    }
    CComparisonDrawing drawing;
    drawing.m_nPageWidth = 800;
    const int lineStep = drawing.m_nLineStep;
    // Vertical positions are negative and fall towards the bottom of the page, so drawing begins
    // 100 units below the top.
    drawing.canvas.MoveTo(drawing.m_nLeftMargin, -100);
    drawing.Pages().EngineComparison().DrawEngineComparisonPage(drawing.canvas, &entries);
    // The frame, 3 units outside the table at the left, top and right.
    QCOMPARE(drawing.canvas.Rectangles().size(), std::size_t(1));
    const CanvasRect frame = drawing.canvas.Rectangles()[0];
    const int top = -100 - lineStep;
    // The table spans the middle six eighths of the page, shifted in by the margins. At a width of
    // 800 it runs from 100 plus the left margin to 700 less the right margin, and the frame adds 3
    // on either side.
    QCOMPARE(frame.left, 800 / 8 + drawing.m_nLeftMargin - 3);
    QCOMPARE(frame.right, 800 * 7 / 8 - drawing.m_nRightMargin + 3);
    QCOMPARE(frame.top, top + 3);
    for (const char* name : {"E1", "E2", "E3", "E4"})
        QVERIFY2(drawing.canvas.FindText(name), name);
    // The scroll size reaches the text's right edge and the table's last line.
    const CanvasSize size = drawing.GetScrollSize();
    QCOMPARE(size.cx, drawing.m_rcText.right + drawing.m_nRightMargin);
    // The scroll size is positive while positions are negative, so the bottom edge is subtracted:
    // a frame ending at -500 with a margin of 50 needs a height of 550.
    QCOMPARE(size.cy, drawing.m_nBottomMargin - frame.bottom);
    // The position is left at the bottom of the frame, where further drawing could continue.
    QCOMPARE(drawing.canvas.GetCurrentPosition().y, frame.bottom);

    // On the page: the heading in capitals, centred across the text width,
    // the table area two lines below it.
    drawing.engines = entries;
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE, {PAGE_ENGINE_PERFORMANCE_COMPARISON});
    // Printing follows a fixed order: a selection makes the job, PreparePrinting counts its pages,
    // PreparePrintPage sets up the measures for one page and PrintPage draws it.
    CReportJob job(selection, AccessLevel::Sales);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().PreparePrintPage(job, 1, {600, 600, 5100}, nullptr);
    CRecordingCanvas page;
    drawing.Pages().PrintPage(job, page, 800, -1050, false);
    const CRecordingCanvas::Text* heading = page.FindText("ENGINE PERFORMANCE COMPARISON");
    QVERIFY(heading);
    QCOMPARE(heading->font, FontRole::Heading);
    QVERIFY(heading->align & TEXT_CENTER);
    const int left = drawing.m_rcText.left;
    const int right = 800 - drawing.m_nRightMargin - 3;
    // The centre is taken between the left edge of the text and a right edge 3 units inside the
    // margin. A text area from 50 to 747 puts the heading at 398.
    QCOMPARE(heading->at.x, (left + right) / 2);
    // Read after printing: the page moves the top of its text area below the heading, and the
    // table starts from there.
    QCOMPARE(drawing.m_rcText.top, heading->at.y - 2 * drawing.m_nLineStepSmall);
    QVERIFY(page.FindText("E4"));
    QVERIFY(page.FindText("Page 1 of 1"));
}

void TestComparisonPages::comparisonPagesPrintOnePage()
{
    ComparisonProgram program;
    CConfigStore perf;
    ComparisonProgram::addRow(perf.m_Rows, program.sample(kManual), "A");
    CSimStore sim;
    sim.m_RouteName = "Hill Route";
    // The longest table there is: a progressive schedule adds three rows.
    addRun(sim, program.sample(kManual), "Run 1", 7.0,
           [](CConfig& config) { config.GetTransmission().SetShiftSchedule(SHIFT_PROGRESSIVE); });
    CComparisonDrawing drawing;
    drawing.perf = &perf;
    drawing.sim = &sim;
    // Makes an engine comparison that exists but has no entries, so page 3 is tested with an empty
    // list.
    drawing.engines.emplace();
    CPageSelection selection;
    selection.Choose(
        REPORT_PERFORMANCE | REPORT_SIMULATION,
        {PAGE_PERFORMANCE_COMPARISON, PAGE_SIMULATION_COMPARISON, PAGE_ENGINE_PERFORMANCE_COMPARISON});
    CReportJob job(selection, AccessLevel::Sales);
    // One page for each selected type, so page numbers 1 to 3 below stand for the three
    // comparisons in that order.
    QCOMPARE(drawing.Pages().PreparePrinting(job), 3);
    drawing.Pages().BeginPrinting(job);
    std::vector<std::string> firsts;
    for (int number = 1; number <= 3; ++number) {
        drawing.Pages().PreparePrintPage(job, number, {600, 600, 5100}, nullptr);
        // A fresh canvas for every page, so a text found on it cannot come from the page before.
        CRecordingCanvas page;
        drawing.Pages().PrintPage(job, page, 800, -1050, false);
        // Every report counts its own pages, so each says 1 of 1 although the job prints three.
        QVERIFY(page.FindText("Page 1 of 1"));
        QVERIFY(page.FindText("Performance Comparison") || page.FindText("Simulation Comparison") ||
                page.FindText("Engine Performance Comparison"));
        // The engine page has neither a baseline nor a note, so these checks apply to the first
        // two pages only.
        if (number < 3) {
            QVERIFY(page.FindText("Baseline"));
            // The note, the table's last line, stays clear of the footer's
            // texts and bar.
            const auto* note =
                page.FindText("Note: differences against the first Comparison are highlighted");
            QVERIFY(note);
            // Positions grow upwards from -1050, so the footer's top is the bottom edge plus its
            // parts. A bottom margin of 50 and small lines of 15 give -1050 + 50 + 45 + 4 = -951.
            const int footerTop = -1050 + drawing.m_nBottomMargin + 3 * drawing.m_nLineStepSmall + 4;
            // The text extends downwards from its position by about one line, so it is the lower
            // edge of the note that has to stay above the footer.
            QVERIFY2(note->at.y - drawing.m_nLineStep11pt + 2 > footerTop,
                     std::to_string(note->at.y).c_str());
        }
        if (number == 2)
            QVERIFY(page.FindText("Hill Route"));
    }
    drawing.Pages().EndPrinting(job);
}

void TestComparisonPages::pagesWithoutAComparison()
{
    CComparisonDrawing drawing;
    CPageSelection selection;
    selection.Choose(
        REPORT_PERFORMANCE | REPORT_SIMULATION,
        {PAGE_PERFORMANCE_COMPARISON, PAGE_SIMULATION_COMPARISON, PAGE_ENGINE_PERFORMANCE_COMPARISON});
    CReportJob job(selection, AccessLevel::Sales);
    // Having nothing to compare does not remove a page: the stores are null and the engine list
    // has no value, yet all three pages are counted and printed with their footers.
    QCOMPARE(drawing.Pages().PreparePrinting(job), 3);
    drawing.Pages().BeginPrinting(job);
    // The pages are kept until the job has ended, because what each of them shows is checked
    // together afterwards.
    std::vector<std::unique_ptr<CRecordingCanvas>> pages;
    for (int number = 1; number <= 3; ++number) {
        drawing.Pages().PreparePrintPage(job, number, {600, 600, 5100}, nullptr);
        pages.push_back(std::make_unique<CRecordingCanvas>());
        drawing.Pages().PrintPage(job, *pages.back(), 800, -1050, false);
        QVERIFY(pages.back()->FindText("Page 1 of 1"));
    }
    drawing.Pages().EndPrinting(job);
    // Performance: the label column; simulation: the frame only; engines:
    // the heading.
    QVERIFY(pages[0]->FindText("OUTPUT DATA"));
    QVERIFY(pages[0]->FindText("Top Gear Grd'blty %"));
    QVERIFY(!pages[1]->FindText("OUTPUT DATA"));
    QVERIFY(pages[2]->FindText("ENGINE PERFORMANCE COMPARISON"));
    // Without engines there is nothing to plot, so the page has its heading but no chart picture.
    QVERIFY(pages[2]->Pictures().empty());
}

void TestComparisonPages::windowsDrawAsExpected()
{
    ComparisonProgram program;
    // Opened before the comparison, whose rows they would otherwise join.
    for (const char* name : {kManual, kAutomatic, kAutomated})
        program.sample(name);
    auto* perf = qobject_cast<CConfigCompDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::PerfComp), true));
    QVERIFY(perf);
    // Drops whatever the new document collected by itself, so the recorded drawing depends only on
    // the four rows added here and on their order.
    perf->m_ConfigStore->RemoveAll();
    ComparisonProgram::addRow(perf->m_ConfigStore->m_Rows, program.sample(kManual), "Manual T10-1650.cfg");
    ComparisonProgram::addRow(perf->m_ConfigStore->m_Rows, program.sample(kAutomatic), "Automatic KB-6.cfg");
    ComparisonProgram::addRow(perf->m_ConfigStore->m_Rows, program.sample(kAutomated), "Automated VX9.cfg");
    ComparisonProgram::addRow(perf->m_ConfigStore->m_Rows, program.sample(kManual), "Manual 13.5 ft.cfg",
                              [](CConfig& config) { config.GetApplication().m_Height = 13.5; });
    // The rows were put straight into the store, so the views must be told. A null sender means
    // that no view is left out.
    perf->UpdateAllViews(nullptr);
    auto* perfView = perf->FindView<CConfigCompView>();
    QVERIFY(perfView);
    CRecordingCanvas perfCanvas;
    // Draws the view into a recording and not onto the screen, so the comparison does not depend
    // on how the platform paints pixels.
    perfView->DrawView(perfCanvas);
    // The helper returns a description of the first difference or an empty text. Comparing with an
    // empty QString puts that description into the failure message.
    QCOMPARE(QString::fromStdString(
                 DifferenceFromExpectedFile(RecordedDrawing(perfCanvas), "comparison/perf_comp_view.txt")),
             QString());
    // Every column is within the scroll range.
    QCOMPARE(perfView->Lines().GetScrollSize().cx,
             perfView->Lines().m_rcText.right + perfView->Lines().m_nRightMargin);
    // The frame matters for the picture only, so a view without one is not an error here. The area
    // is made slightly larger than the frame to show it whole.
    if (QMdiSubWindow* frame = perfView->GetParentFrame()) {
        frame->resize(1100, 650);
        program.area.resize(1120, 680);
        program.area.setActiveSubWindow(frame);
    }
    // Lets the pending resize and activation events run, so the picture is taken at the new size.
    QCoreApplication::processEvents();
    SaveShot(perfView, QStringLiteral("perf_comp_view"));

    auto* sim = qobject_cast<CSimCompDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::SimComp), true));
    QVERIFY(sim);
    sim->m_SimStore->RemoveAll();
    sim->m_SimStore->m_RouteName = "Hill Route";
    addRun(*sim->m_SimStore, program.sample(kManual), "Manual run", 7.0);
    addRun(*sim->m_SimStore, program.sample(kManual), "Lighter run", 7.35,
           [](CConfig& config) { config.GetEngine().SetCruiseControl(0); });
    // The outbound weight is changed through the returned row, which gives the third column a
    // difference besides its economy.
    addRun(*sim->m_SimStore, program.sample(kManual), "Heavier run", 6.65).m_OutboundWeight = 90000.0;
    sim->UpdateAllViews(nullptr);
    auto* simView = sim->FindView<CSimCompView>();
    QVERIFY(simView);
    CRecordingCanvas simCanvas;
    simView->DrawView(simCanvas);
    QCOMPARE(QString::fromStdString(
                 DifferenceFromExpectedFile(RecordedDrawing(simCanvas), "comparison/sim_comp_view.txt")),
             QString());
    if (QMdiSubWindow* frame = simView->GetParentFrame()) {
        frame->resize(1100, 650);
        program.area.setActiveSubWindow(frame);
    }
    QCoreApplication::processEvents();
    SaveShot(simView, QStringLiteral("sim_comp_view"));
}

namespace {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that does not start, runs longer than a minute or exits with an error gives an
    // empty text. Callers look for expected words in the result, so each of these makes the test
    // fail there.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints selection of view into a PDF file; the text of its pages.
QString printToPdf(CTorvaneView& view, const std::vector<int>& types, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE | REPORT_SIMULATION, types);
    const REPORT_PRINT_OUTCOME outcome = PrintReport(view, selection, AccessLevel::Sales, printer);
    // Each selected type must give exactly one page. An error or another number of pages returns
    // an empty text, just like a failed conversion.
    if (!outcome.error.empty() || outcome.pages != static_cast<int>(types.size()))
        return {};
    // The layout option keeps a row's cells on the same line as their label, which PrintedCells
    // depends on. The last argument sends the text to standard output, where runTool reads it.
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The first route of the shipped data that loads (the same one every time).
constexpr int kShippedRoute = 9;

} // namespace

// Four samples opened, each with its configuration and its engine in a
// performance comparison, as the automatic comparison keeps them; three runs
// over a shipped route fill a simulation comparison. Pages 9 and 25 print
// through a sample's summary, page 17 through the simulation comparison.
void TestComparisonPages::printedToPdf()
{
    ComparisonProgram program;
    CConfigDoc& manual = program.open(kManual);
    program.open(kAutomatic);
    program.open(kAutomated);
    // Needs a path of its own, because open would return to the manual's existing copy and the
    // comparison would lack a fourth document.
    const fs::path fourth = program.folders.Root() / "work" / "Manual 2.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / kManual, fourth);
    auto* fourthDoc = qobject_cast<CConfigDoc*>(program.app.OpenDocumentFile(fourth.string()));
    QVERIFY(fourthDoc);
    auto* perf = qobject_cast<CConfigCompDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::PerfComp), true));
    QVERIFY(perf);
    for (CConfigDoc* doc : {&manual, &program.open(kAutomatic), &program.open(kAutomated), fourthDoc}) {
        const CConfig& config = doc->GetConfig();
        const CEngineRating& rated = config.GetEngine().GetRating();
        const std::string text = EnginePowerText(rated.RatedHP, rated.RatedRPM, rated.PeakTorque);
        QVERIFY(perf->AddConfig(config, doc->GetTitle()));
        // The power table goes in under the same title as the configuration and is always built in
        // English units, whatever the current user has chosen.
        QVERIFY(perf->AddPowerTable(std::make_unique<CEnginePowerTable>(&config, EnglishUnitSettings()),
                                    doc->GetTitle(), text, text));
    }
    perf->UpdateAllViews(nullptr);
    // The summary's pages look for the comparison through the program, so it must be this document
    // that is found.
    QCOMPARE(program.app.Finders().FindPerfCompDoc(), perf);
    QCOMPARE(perf->m_ConfigStore->GetCount(), std::size_t(4));
    QCOMPARE(perf->m_PerfStore->GetCount(), std::size_t(4));

    CLoadedRoute route;
    QCOMPARE(route.Load(kShippedRoute, false, GetRouteTables(program.app.DataFiles())), CLoadedRoute::LOADED);
    auto* sim = qobject_cast<CSimCompDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::SimComp), true));
    QVERIFY(sim);
    sim->m_SimStore->RemoveAll();
    for (const double weight : {80000.0, 60000.0, 40000.0}) {
        // Every run starts with new simulation data, so totals of the heavier trip cannot reach
        // the lighter one.
        CSimData run;
        RUN_OPTIONS trip;
        trip.m_OutboundWeight = weight;
        trip.m_ReturnWeight = weight;
        trip.m_Quiet = true;
        // The simulation takes a pointer it may write through, so it works on a copy and the open
        // sample stays as it was.
        CConfig config(program.sample(kManual));
        QCOMPARE(RunRouteSimulation(nullptr, run, route, &config, trip), RUN_FINISHED);
        CSimTable& row = sim->m_SimStore->AddRow();
        row.Copy(&run.m_SimTable);
        // Set after the copy from the run, which would otherwise decide the description. The label
        // is the weight without decimals, such as "80000 lb".
        row.m_Description = FormatC("%.0f lb", weight);
        // The qualified call copies only the route part of the run into the store, and this is
        // where the store gets its route name. All three runs use one route, so repeating it
        // changes nothing.
        sim->m_SimStore->CRouteDataSettings::Copy(&run.m_SimTable);
    }
    const std::string routeName = sim->m_SimStore->m_RouteName;
    QVERIFY(!routeName.empty());
    sim->UpdateAllViews(nullptr);

    const char* shots = std::getenv("TORVANE_SHOTS_DIR");
    QTemporaryDir scratch;
    // The PDF files stay in the pictures folder if one is named; otherwise they go to a temporary
    // folder that is removed when the test ends.
    const QString folder = shots && *shots ? QString::fromUtf8(shots) : scratch.path();
    auto* view = manual.FindView<CConfigView>();
    QVERIFY(view);
    const QString perfPdf = folder + QStringLiteral("/comparison_pages_9_25.pdf");
    // The comparison pages print through a sample's summary view, which shows that they are
    // reached from a view that does not own the comparison.
    const QString perfText =
        printToPdf(*view, {PAGE_PERFORMANCE_COMPARISON, PAGE_ENGINE_PERFORMANCE_COMPARISON}, perfPdf);
    for (const char* expected : {"OUTPUT DATA", "INPUT DATA", "Baseline",
                                 "Note: differences against the first Comparison are highlighted",
                                 "ENGINE PERFORMANCE COMPARISON", "Page 1 of 1"})
        QVERIFY2(perfText.contains(QString::fromUtf8(expected)), expected);

    auto* simView = sim->FindView<CSimCompView>();
    QVERIFY(simView);
    const QString simPdf = folder + QStringLiteral("/comparison_page_17.pdf");
    const QString simText = printToPdf(*simView, {PAGE_SIMULATION_COMPARISON}, simPdf);
    for (const std::string& expected : {std::string("OUTPUT DATA"), std::string("Baseline"), routeName,
                                        std::string("Fuel Econ mile/gal:"), std::string("Page 1 of 1")})
        QVERIFY2(simText.contains(QString::fromStdString(expected)), expected.c_str());
}

namespace {

// The cells drawn on the line of label, left to right, a blank between.
QString DrawnCells(const CRecordingCanvas& canvas, const std::string& label)
{
    const CRecordingCanvas::Text* found = canvas.FindText(label);
    if (!found)
        return QString::fromStdString("<no row " + label + ">");
    std::vector<CRecordingCanvas::Text> cells;
    // Cells belong to the label's row when they have exactly its height and stand to its right.
    // They are sorted by x afterwards because the table may be drawn column by column.
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        if (text.at.y == found->at.y && text.at.x > found->at.x)
            cells.push_back(text);
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.at.x < b.at.x; });
    QStringList texts;
    for (const CRecordingCanvas::Text& cell : cells)
        texts.push_back(QString::fromStdString(cell.text));
    // One blank between cells gives the same form as simplified() in PrintedCells, so both results
    // can be compared directly.
    return texts.join(QLatin1Char(' '));
}

// What follows label on its line of a page's text.
QString PrintedCells(const QString& pageText, const QString& label)
{
    for (const QString& line : pageText.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(label);
        // Takes the first line that contains the label and shrinks the padding between columns to
        // single blanks. A label that is not found gives a marker, which cannot be mistaken for a
        // value.
        if (at >= 0)
            return line.mid(at + label.size()).simplified();
    }
    return QStringLiteral("<no line ") + label + QStringLiteral(">");
}

} // namespace

// A comparison saved and opened again shows and prints the power launch of
// the automated sample as the comparison showed it before: the file holds no
// field for it, so the row computes it again from its own configuration.
void TestComparisonPages::aComparisonOpenedAgainShowsAndPrintsItsPowerLaunch()
{
    ComparisonProgram program;
    CConfigDoc& automated = program.open(kAutomated);
    const fs::path path = program.folders.Root() / "work" / "Automated.pct";
    const std::string label = "1st Fwd Pwr Launch";
    QTemporaryDir scratch;
    // Shows the comparison in its own window and prints it through the automated sample's summary.
    // A missing view is not checked here: it leads to a marker text in the result, which the
    // checks below reject.
    auto shownAndPrinted = [&](CConfigCompDoc& comparison, const char* pdf) {
        comparison.UpdateAllViews(nullptr);
        auto* view = comparison.FindView<CConfigCompView>();
        CRecordingCanvas canvas;
        if (view)
            view->DrawView(canvas);
        auto* summary = automated.FindView<CConfigView>();
        const QString printed = summary ? printToPdf(*summary, {PAGE_PERFORMANCE_COMPARISON},
                                                     scratch.filePath(QString::fromUtf8(pdf)))
                                        : QString();
        return std::make_pair(DrawnCells(canvas, label),
                              PrintedCells(printed, QString::fromStdString(label)));
    };

    auto* live = qobject_cast<CConfigCompDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::PerfComp), true));
    QVERIFY(live);
    // The document gets its path before it is filled and saved, so it can later be opened again
    // from the same place.
    live->SetPathName(path.string(), false);
    QVERIFY(live->AddConfig(automated.GetConfig(), "Automated"));
    QVERIFY(live->OnSaveDocument(path.string()));
    const auto [liveShown, livePrinted] = shownAndPrinted(*live, "live.pdf");
    bool number = false;
    QVERIFY2(liveShown.toDouble(&number) > 0.0 && number, qPrintable(liveShown));
    QCOMPARE(livePrinted, liveShown);
    // The first comparison is closed before the file is opened, and the finder must come up empty.
    // Otherwise the values below could be read from the document still in memory and not from the
    // file.
    live->OnCloseDocument();
    QVERIFY(!program.app.Finders().FindPerfCompDoc());

    auto* reopened = qobject_cast<CConfigCompDoc*>(program.app.OpenDocumentFile(path.string()));
    QVERIFY(reopened);
    QCOMPARE(program.app.Finders().FindPerfCompDoc(), reopened);
    const auto [shown, printed] = shownAndPrinted(*reopened, "reopened.pdf");
    // Both results are compared as text with those taken before saving, so a change in rounding or
    // format would show as well as a lost value.
    QCOMPARE(shown, liveShown);
    QCOMPARE(printed, livePrinted);
}

TORVANE_TEST_CLASS(TestComparisonPages)
#include "test_comparison_pages.moc"
