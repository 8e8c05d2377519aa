// The configuration summary: its body drawn on a recording canvas (labels and
// values, units, optional rows, frames, the compact variant, copy mode and
// section kinds) and its view (caption, a text that cannot be loaded, closing
// the configuration's other windows with it, asking to save first), and the
// recorded drawing of a shipped sample compared with an expected file.
//
// The expected drawing is tests/reports/fixtures/summary/manual_t10_1650.txt.
// After a deliberate change of the summary rewrite it with
//     cd build/test && QT_QPA_PLATFORM=offscreen TORVANE_UPDATE_EXPECTED=1
//     ./tests/qtest_reports TestConfigSummary sampleDrawsAsExpected
// and review the difference like code. With TORVANE_SHOTS_DIR set, the view
// of the sample is also saved as pictures (English and metric units).
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "foundation/clipboard_text.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "model/config.h"
#include "recorded_drawing.h"
#include "report_drawing_fixture.h"
#include "reports/pages/config_summary_drawer.h"
#include "reports/views/config_view.h"
#include "reports_test_host.h"
#include "scripted_sink.h"
#include "shots.h"
#include "test_classes.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/view_formats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Default file of openSample. The caption case checks that the opened path ends with this name,
// and the expected drawing was recorded from this sample, so another name here also needs a new
// expected file.
const char* const kSummarySample = "Manual T10-1650.cfg";

// The body on its own: a configuration, a document title, a clipboard grid,
// and a count of the hand-overs to the clipboard.
class CSummaryDrawing : public CDrawingFixture {
public:
    // The configuration is borrowed and has to outlive this object. The base class is handed the
    // address of m_Grid, a member, so a copied or moved drawing would still point at the old grid.
    explicit CSummaryDrawing(CConfig* config) : m_Config(config)
    {
        SetClipboardText(&m_Grid);
        // Sets the screen layout once, here and not in DrawFull. The cases for the letter and the
        // graph page rely on this: they overwrite m_rcText, m_nLineStep and m_nColumnGap after
        // construction.
        PrepareForScreen();
    }
    std::string GetViewTitle() const override { return "Configuration Summary"; }
    CConfig* GetConfig() const override { return m_Config; }
    std::string GetDocumentTitle() const override { return "Fleet.cfg"; }

    // Draws the full screen summary in copy mode and keeps what was drawn.
    void DrawFull(bool frames = false)
    {
        canvas.Clear();
        // Copy mode has to be on before the first line is drawn, because the grid read by Rows,
        // Section and Value is filled while drawing. A failed QCOMPARE returns from this helper
        // alone; the calling case carries on.
        QCOMPARE(BeginCopy(), 0);
        canvas.MoveTo(0, 0);
        // The last argument 0 selects the full form with its blocks one below the other;
        // compactVariantSideBySide passes 1. Both roles of the drawer, lines and data, are played
        // by this one object.
        CConfigSummaryDrawer(*this, *this)
            .DrawConfigSummary(canvas, frames, FontRole::Text, FontRole::TextBold, 0);
    }
    // The clipboard grid as rows of its first two cells.
    std::vector<std::pair<std::string, std::string>> Rows() const
    {
        std::vector<std::pair<std::string, std::string>> rows;
        // Cells beyond the second are ignored. A line that has just a heading or nothing at all
        // still gives a pair, with empty strings in it, so an index into the result equals the
        // line number of the drawing.
        for (int row = 0; row < m_Grid.GetRowCount(); ++row)
            rows.emplace_back(m_Grid.GetCell(row, 0), m_Grid.GetCell(row, 1));
        return rows;
    }
    // The rows from the one whose first cell is heading (excluded) to the
    // next empty row.
    std::vector<std::pair<std::string, std::string>> Section(const std::string& heading) const
    {
        const auto rows = Rows();
        std::vector<std::pair<std::string, std::string>> section;
        // A heading that does not occur leaves i at rows.size(); adding 2 then ends the second
        // loop at once and the result is empty. A row ends the section when both cells are empty,
        // so a label without a value, or a value without a label such as the second accessory
        // loss, stays inside it.
        std::size_t i = 0;
        while (i < rows.size() && rows[i].first != heading)
            ++i;
        // The heading, then a blank line.
        for (i += 2; i < rows.size() && !(rows[i].first.empty() && rows[i].second.empty()); ++i)
            section.push_back(rows[i]);
        return section;
    }
    // Gives the value of the first row with this label, compared exactly, including the leading
    // spaces of indented labels. A missing row gives a marker text instead of an empty string,
    // because an empty value is a valid result; the customer case compares with that marker to
    // prove a row absent.
    std::string Value(const std::string& label) const
    {
        for (const auto& [first, second] : Rows()) {
            if (first == label)
                return second;
        }
        return "<no row " + label + ">";
    }

    CRecordingCanvas canvas;
    // Goes up once for each finished copy: a full drawing in copy mode makes it 1, while the
    // compact variant leaves it at 0 because its caller goes on copying.
    int handedOver = 0;

protected:
    // Counts instead of passing the text on, so drawings made through this class leave the system
    // clipboard alone. The copy case tests the real clipboard through the view's OnEditCopy.
    void PutOnClipboard(const CClipboardText&) override { ++handedOver; }

private:
    CConfig* m_Config;
    CClipboardText m_Grid;
};

// Keeps the order and the duplicates of the rows, so that one comparison checks which labels are
// there and in what sequence.
std::vector<std::string> labelsOf(const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::vector<std::string> labels;
    for (const auto& row : rows)
        labels.push_back(row.first);
    return labels;
}

// The fuel economy chart of a configuration: a second window of its own.
class CSecondWindow : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
};

// A summary view that also draws a text the string table does not have.
class CMissingTextView : public CTorvaneView {
public:
    CMissingTextView(CConfigDoc& document) : CTorvaneView(document), m_Document(document) {}
    // The case that uses this view spells the same number out in the error text it expects, so the
    // two have to change together.
    static constexpr unsigned MISSING_ID = 65534;
    std::string GetViewTitle() const override { return "Configuration Summary"; }
    CConfig* GetConfig() const override { return &m_Document.GetConfig(); }
    void OnDraw(CCanvas& dc) override
    {
        // The ordinary summary comes first, so the failing text is met when a page has already
        // been drawn and not on an empty one.
        CConfigSummaryDrawer(m_Lines, *this)
            .DrawConfigSummary(dc, false, FontRole::Text, FontRole::TextBold, 0);
        m_Lines.DrawCenteredString(dc, MISSING_ID, true);
    }

private:
    CConfigDoc& m_Document;
};

void deleteClosedFrames()
{
    // Frames and documents that were closed with deleteLater would otherwise wait for an event
    // loop that does not run inside a test function. Sending the deferred deletions now lets the
    // QPointers of the closing cases become null before they are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The shipped data, the test host with the real windows in a visible area,
// a known user in English units and no customer.
struct SummaryProgram {
    // The data folders are set up before the host, which loads its data while it is being
    // constructed.
    SummaryProgram()
        : folders("torvane-summary", CAppTestFolders::Data::Shipped),
          app(CReportsTestHost::DataLoad::AtStartUp)
    {
        area.resize(800, 700);
        area.show();
        // The one area is passed for both arguments, so the frames of opened documents turn up in
        // area.subWindowList(), where configWindows counts them.
        app.SetMainWindow(&area, &area);
        // The user and the customer are reached through global functions, so they are put into a
        // known state here. Without this a case that switched to metric units or named a customer
        // could change the result of the next one.
        GetCurrentUser()->m_Name = "Pat Example";
        GetCurrentUser()->m_Units = CUnitSettings();
        GetCurrentCustomer()->Clear();
        fs::create_directories(folders.Root() / "work");
    }

    // Opens a private copy of a sample and returns its document, or null if what was opened is not
    // a configuration; callers check the result. A customer a case needs has to be set after this
    // call, because the call clears it.
    CConfigDoc* openSample(const std::string& name = kSummarySample)
    {
        const fs::path path = folders.Root() / "work" / name;
        // The file in the source tree stays unchanged whatever a case does to its document.
        // Overwriting allows the same sample to be opened again under one folder; a copy that
        // fails throws, which ends the case.
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / name, path,
                      fs::copy_options::overwrite_existing);
        auto* doc = qobject_cast<CConfigDoc*>(app.OpenDocumentFile(path.string()));
        // The file's customer became the current one; each case chooses its own.
        GetCurrentCustomer()->Clear();
        return doc;
    }
    // Passes a null document through as a null view, so a caller can check both with one QVERIFY
    // on the result.
    static CConfigView* summaryOf(CConfigDoc* doc) { return doc ? doc->FindView<CConfigView>() : nullptr; }
    // The windows of configurations (not those of a comparison).
    int configWindows() const
    {
        int count = 0;
        for (QMdiSubWindow* frame : area.subWindowList()) {
            // The cast gives null for a frame that holds some other widget, and the second cast
            // fails for the view of another kind of document. Neither adds to the count.
            const auto* view = qobject_cast<CDocumentView*>(frame->widget());
            count += view && qobject_cast<CConfigDoc*>(view->GetDocument()) ? 1 : 0;
        }
        return count;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // host goes while the area it was given and the folders it loaded from still exist.
    CAppTestFolders folders;
    QMdiArea area;
    CReportsTestHost app;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills a
// table, and its namesake then runs once for each row. Each case builds its own SummaryProgram, so
// cases can be run alone or reordered.
class TestConfigSummary : public QObject {
    Q_OBJECT
private slots:
    void nothingSetShowsTheLabels();
    void customerBlockOnlyWithACustomer();
    void metricUnits();
    void trailerRows_data();
    void trailerRows();
    void userLossesAddTwoRowsAndGrowTheFrame();
    void compactVariantSideBySide();
    void copyModeGivesOneRowPerLine();
    void sectionKindsOfTheLines();
    void scrollAreaHoldsWhatWasDrawn();
    void captionNamesTheFile();
    void missingTextIsShownAndTheProgramGoesOn();
    void closingTheSummaryClosesTheOtherWindows();
    void closingAModifiedConfigurationAsksFirst_data();
    void closingAModifiedConfigurationAsksFirst();
    void sampleDrawsAsExpected();
};

void TestConfigSummary::nothingSetShowsTheLabels()
{
    SummaryProgram program;
    CConfig config;
    // With every component marked as not set the drawer has to keep its labels and leave the
    // values empty, so the layout does not depend on how much has been chosen.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        config.SetStatus(component, STATUS_NOT_SET);
    // The driveline is the exception: its two names are shown although its component is not set.
    // The loop over the drive train rows below expects these two values and empty strings
    // elsewhere.
    config.GetDriveline().m_Manufacturer = "Corvel";
    config.GetDriveline().m_Model = "C-1810";
    CSummaryDrawing drawing(&config);
    drawing.DrawFull();

    const auto vehicle = drawing.Section("VEHICLE CONFIGURATION");
    // The order is part of the expectation, and the leading spaces belong to the labels. Tenth is
    // "Top" because no load applies in a new configuration; trailerRows covers the change to
    // "Load".
    const std::vector<std::string> vehicleLabels = {
        "Application",     "Vehicle Type", "Description",          "Vehicle Speed Limit", "Aerodynamics",
        "Height",          "Width",        "Number of Trailers",   "            Side",    "            Top",
        "            Gap", "Weight (GVW)", "Total Number of Axles"};
    QCOMPARE(labelsOf(vehicle), vehicleLabels);
    for (const auto& row : vehicle)
        QCOMPARE(row.second, std::string());

    const auto driveTrain = drawing.Section("DRIVE TRAIN");
    const std::vector<std::string> driveTrainLabels = {"Engine Series",
                                                       "Rated Power",
                                                       "Peak Torque",
                                                       "Fan Type",
                                                       "Air Conditioning",
                                                       "Trans Manufacturer",
                                                       "Transmission",
                                                       "Shift Schedule",
                                                       "Driveline Manufacturer",
                                                       "Driveline Model",
                                                       "Drive Axle Manufacturer",
                                                       "Drive Axle (Ratio)",
                                                       "Tire Type",
                                                       "Tire Model",
                                                       "Tire Size"};
    QCOMPARE(labelsOf(driveTrain), driveTrainLabels);
    for (const auto& [label, value] : driveTrain) {
        if (label == "Driveline Manufacturer")
            QCOMPARE(value, std::string("Corvel"));
        else if (label == "Driveline Model")
            QCOMPARE(value, std::string("C-1810"));
        else
            QCOMPARE(value, std::string());
    }
    const auto environment = drawing.Section("ENVIRONMENT");
    // The surface type is the single row of this block, and it too has a label without a value.
    QCOMPARE(environment.size(), std::size_t{1});
    QCOMPARE(environment[0], std::make_pair(std::string("Surface Type"), std::string()));
}

void TestConfigSummary::customerBlockOnlyWithACustomer()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    CSummaryDrawing drawing(&doc->GetConfig());
    drawing.DrawFull();
    // The sample names a customer, but openSample has cleared it, so the block must be missing as
    // a whole: no heading on the canvas and no row in the grid.
    QVERIFY(!drawing.canvas.FindText("CUSTOMER"));
    QCOMPARE(drawing.Value("Configuration:"), std::string("<no row Configuration:>"));

    // The same drawing object is used again, which shows that the customer is looked up at each
    // drawing and not kept from the first.
    GetCurrentCustomer()->m_Name = "Harbour Freight Lines";
    drawing.DrawFull();
    QVERIFY(drawing.canvas.FindText("CUSTOMER"));
    const auto customer = drawing.Section("CUSTOMER");
    // The first value is the title returned by CSummaryDrawing, not the path of the opened sample,
    // and the last one is the user name set by SummaryProgram.
    const std::vector<std::pair<std::string, std::string>> expected = {{"Configuration:", "Fleet.cfg"},
                                                                       {"Customer:", "Harbour Freight Lines"},
                                                                       {"Prepared by:", "Pat Example"}};
    QCOMPARE(customer, expected);
}

void TestConfigSummary::metricUnits()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    CConfig& config = doc->GetConfig();
    CApplication& application = config.GetApplication();
    // The model holds these values in English units: height in feet, width and gap in inches,
    // weight in pounds. Units are applied when drawing, so the stored numbers stay the same for
    // both halves of the case.
    application.m_Height = 13.5;
    application.m_Width = 102.0;
    application.m_TrailerGap = 30.0;
    application.m_GrossWeight = 80000.0;
    // At least one trailer is needed here, since with none the gap row reads "N/A" and would show
    // no unit.
    application.m_TrailerCount = 1;
    // A precondition, not a result: if the component were not set, its values would be drawn empty
    // and the comparisons below would say nothing about units.
    QCOMPARE(config.GetStatus(COMPONENT_APPLICATION), STATUS_SET);
    CSummaryDrawing drawing(&config);

    drawing.DrawFull();
    QCOMPARE(drawing.Value("Height"), std::string("13.5 ft"));
    QCOMPARE(drawing.Value("Width"), std::string("102.0 in"));
    QCOMPARE(drawing.Value("            Gap"), std::string("30.0 in"));
    QCOMPARE(drawing.Value("Weight (GVW)"), std::string("80000 lb"));
    // Speed limit and tire size come from the sample, so just their units are checked and the case
    // does not depend on its numbers.
    QVERIFY(drawing.Value("Vehicle Speed Limit").ends_with(" mile/h"));
    QVERIFY(drawing.Value("Tire Size").ends_with(" revs/mile"));

    // Preset 1 switches to metric. The expected texts follow from the stored values: 13.5 ft x
    // 0.3048 = 4.11 m, 102 in x 0.0254 = 2.59 m, 30 in x 2.54 = 76.2 cm and 80000 lb x 0.4536 =
    // 36287 kg, each rounded to the decimals of its row. The width changes from inches to metres,
    // the gap to centimetres.
    GetCurrentUser()->m_Units.SetPreset(1);
    drawing.DrawFull();
    QCOMPARE(drawing.Value("Height"), std::string("4.1 m"));
    QCOMPARE(drawing.Value("Width"), std::string("2.6 m"));
    QCOMPARE(drawing.Value("            Gap"), std::string("76.2 cm"));
    QCOMPARE(drawing.Value("Weight (GVW)"), std::string("36287 kg"));
    QVERIFY(drawing.Value("Vehicle Speed Limit").ends_with(" km/h"));
    QVERIFY(drawing.Value("Tire Size").ends_with(" revs/km"));
    QVERIFY(drawing.Value("Rated Power").find(" kW @ ") != std::string::npos);
}

void TestConfigSummary::trailerRows_data()
{
    QTest::addColumn<int>("trailers");
    QTest::addColumn<int>("loadApplies");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("gap");
    // A gap of 30.0 is stored for each of the rows, so "N/A" shows that the trailer count decides
    // and not the stored value.
    QTest::newRow("no trailers, top") << 0 << 0 << "            Top"
                                      << "Canvas"
                                      << "N/A";
    QTest::newRow("no trailers, load") << 0 << 1 << "            Load"
                                       << "Full"
                                       << "N/A";
    // With trailers present the stored gap appears, and the load row is the same as without them:
    // the two rules are independent of each other.
    QTest::newRow("two trailers, load") << 2 << 1 << "            Load"
                                        << "Full"
                                        << "30.0 in";
}

void TestConfigSummary::trailerRows()
{
    QFETCH(int, trailers);
    QFETCH(int, loadApplies);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, gap);
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    CApplication& application = doc->GetConfig().GetApplication();
    application.m_TrailerCount = static_cast<std::uint8_t>(trailers);
    application.m_TrailerGap = 30.0;
    application.m_LoadApplies = static_cast<std::uint8_t>(loadApplies);
    // The top applies in each data row, also where the load does. The rows that expect "Load"
    // therefore prove that the load takes precedence when both are marked.
    application.m_TopApplies = 1;
    application.m_Top = 2;
    application.m_Load = 1;
    CSummaryDrawing drawing(&doc->GetConfig());
    drawing.DrawFull();
    const auto vehicle = drawing.Section("VEHICLE CONFIGURATION");
    // Thirteen rows in each case: load and top share one line, the tenth, and the gap keeps its
    // line even when it does not apply. Indexes 9 and 10 below depend on that.
    QCOMPARE(vehicle.size(), std::size_t{13});
    QCOMPARE(vehicle[9], std::make_pair(label.toStdString(), value.toStdString()));
    QCOMPARE(vehicle[10], std::make_pair(std::string("            Gap"), gap.toStdString()));
}

void TestConfigSummary::userLossesAddTwoRowsAndGrowTheFrame()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    CAccessories& accessories = doc->GetConfig().GetAccessories();
    // Switched off explicitly, so the first drawing is a baseline that does not depend on what the
    // sample contains.
    accessories.SetUserLosses(0);
    CSummaryDrawing drawing(&doc->GetConfig());
    drawing.DrawFull(true);
    const auto without = drawing.Section("DRIVE TRAIN");
    // VEHICLE CONFIGURATION, DRIVE TRAIN, ENVIRONMENT.
    QCOMPARE(drawing.canvas.Rectangles().size(), std::size_t{3});
    // Kept as a copy, because the next DrawFull clears the canvas and its rectangles. Index 1 is
    // DRIVE TRAIN, in the order in which the blocks are drawn.
    const CanvasRect frameWithout = drawing.canvas.Rectangles()[1];

    accessories.SetUserLosses(1);
    accessories.SetPeakTorqueLoss(6.5, 1.0);
    accessories.SetRatedSpeedLoss(9.5, 1.0);
    drawing.DrawFull(true);
    const auto with = drawing.Section("DRIVE TRAIN");
    QCOMPARE(with.size(), without.size() + 2);
    const auto air = std::find_if(with.begin(), with.end(),
                                  [](const auto& row) { return row.first == "Air Conditioning"; });
    QVERIFY(air != with.end());
    // Both losses must follow Air Conditioning directly. The second has an empty label, which
    // marks it as the continuation of the row above.
    QCOMPARE(*(air + 1),
             std::make_pair(std::string("Accessory Losses"), std::string("6.5 hp at Peak Torque")));
    QCOMPARE(*(air + 2), std::make_pair(std::string(), std::string("9.5 hp at Rated Speed")));
    // The continuation lines up under the value above.
    const CRecordingCanvas::Text* peak = drawing.canvas.FindText("6.5 hp at Peak Torque");
    const CRecordingCanvas::Text* rated = drawing.canvas.FindText("9.5 hp at Rated Speed");
    QVERIFY(peak && rated);
    QCOMPARE(rated->at.x, peak->at.x);
    // The y values fall going down the page, so the next line is one line step less. The same
    // holds for the frame below: two more rows lower its bottom by two steps while its top stays.
    QCOMPARE(rated->at.y, peak->at.y - drawing.m_nLineStep);

    const CanvasRect frameWith = drawing.canvas.Rectangles()[1];
    QCOMPARE(frameWith.top, frameWithout.top);
    QCOMPARE(frameWith.bottom, frameWithout.bottom - 2 * drawing.m_nLineStep);
    // The frame encloses the rows it counts: its bottom lies 3 units below
    // the last row's line.
    const CRecordingCanvas::Text* tireSize = drawing.canvas.FindText("Tire Size");
    QVERIFY(tireSize);
    // A text's y is the top of its line. One line step down is the bottom of the last row, and the
    // frame lies 3 units further down.
    QCOMPARE(frameWith.bottom, tireSize->at.y - drawing.m_nLineStep - 3);
}

void TestConfigSummary::compactVariantSideBySide()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    GetCurrentCustomer()->m_Name = "Harbour Freight Lines";
    CSummaryDrawing drawing(&doc->GetConfig());
    // As the summary letter sets it below its table.
    drawing.m_rcText = {40, -300, 770, -1000};
    drawing.m_nLineStep = drawing.m_nLineStepSmall;
    drawing.m_nColumnGap = 4;
    // Remembered to check that the drawer leaves the rectangle as it was, although each block
    // fills just a part of the width. The caller goes on laying out its page with the same
    // rectangle.
    const CanvasRect before = drawing.m_rcText;
    QCOMPARE(drawing.BeginCopy(), 0);
    drawing.canvas.MoveTo(40, -300);
    // A font different from the summary's own, so that the check after the drawing can tell
    // whether the compact variant leaves its font selected.
    drawing.canvas.SelectFont(FontRole::Body);
    CConfigSummaryDrawer(drawing, drawing)
        .DrawConfigSummary(drawing.canvas, true, FontRole::Small, FontRole::Heading, 1);

    QCOMPARE(drawing.m_rcText, before);
    const CRecordingCanvas::Text* vehicle = drawing.canvas.FindText("VEHICLE CONFIGURATION");
    const CRecordingCanvas::Text* driveTrain = drawing.canvas.FindText("DRIVE TRAIN");
    QVERIFY(vehicle && driveTrain);
    QCOMPARE(vehicle->at.y, -315);
    QCOMPARE(driveTrain->at.y, vehicle->at.y);
    // 1/11..5/11 and 6/11..10/11 of the 730 units (66 units each eleventh,
    // 265 units a block).
    QCOMPARE(vehicle->at.x, 106 + (265 / 2));
    QCOMPARE(driveTrain->at.x, 439 + (265 / 2));
    // The compact variant has two blocks and no more. The customer was named above, so the missing
    // CUSTOMER block is due to the variant and not to an empty name.
    QVERIFY(!drawing.canvas.FindText("ENVIRONMENT"));
    QVERIFY(!drawing.canvas.FindText("CUSTOMER"));
    // The letter goes on in the summary's font below DRIVE TRAIN, still copying.
    QCOMPARE(drawing.canvas.GetFont(), FontRole::Small);
    // Unlike the full form, the compact one does not finish the copy that its caller began, so
    // nothing has been handed over yet.
    QVERIFY(drawing.IsCopyMode());
    QCOMPARE(drawing.handedOver, 0);
    const CRecordingCanvas::Text* tireSize = drawing.canvas.FindText("Tire Size");
    const CRecordingCanvas::Text* axles = drawing.canvas.FindText("Total Number of Axles");
    QVERIFY(tireSize && axles);
    // The right column reaches further down, so the position after the drawing has to follow it
    // and not the left one. Two line steps below the top of its last row leave one blank line.
    QVERIFY(tireSize->at.y < axles->at.y);
    QCOMPARE(drawing.canvas.GetCurrentPosition().y, tireSize->at.y - 2 * drawing.m_nLineStep);
    // Both blocks framed, each within its own part of the width.
    QCOMPARE(drawing.canvas.Rectangles().size(), std::size_t{2});
    // Each frame stands 2 units outside its block: the left one ends at 373 and the right one
    // begins at 437, so they do not touch.
    QCOMPARE(drawing.canvas.Rectangles()[0].right, 106 + 265 + 2);
    QCOMPARE(drawing.canvas.Rectangles()[1].left, 439 - 2);
}

void TestConfigSummary::copyModeGivesOneRowPerLine()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    GetCurrentCustomer()->m_Name = "Harbour Freight Lines";
    CSummaryDrawing drawing(&doc->GetConfig());
    // The full form has to give this font back, in contrast to the compact one, which keeps its
    // own selected.
    drawing.canvas.SelectFont(FontRole::Body);
    drawing.DrawFull();
    QCOMPARE(drawing.handedOver, 1);
    QVERIFY(!drawing.IsCopyMode());
    QCOMPARE(drawing.canvas.GetFont(), FontRole::Body);

    // The distance travelled from the top of the text area, in line steps, is the number of lines
    // drawn. It is positive because y falls going down. Comparing it with the grid shows that
    // blank lines are counted too and that no line makes two rows.
    const int lines = (drawing.m_rcText.top - drawing.canvas.GetCurrentPosition().y) / drawing.m_nLineStep;
    const auto rows = drawing.Rows();
    QCOMPARE(static_cast<int>(rows.size()), lines);
    // Headings and blank lines are rows of their own; a row holds its label
    // and its value in two cells.
    QCOMPARE(rows[0], std::make_pair(std::string("VEHICLE CONFIGURATION"), std::string()));
    QCOMPARE(rows[1], std::make_pair(std::string(), std::string()));
    QCOMPARE(rows[2].first, std::string("Application"));
    QCOMPARE(rows[2].second, doc->GetConfig().GetApplication().GetApplicationName());
    // The heading and its blank line take rows 0 and 1, the thirteen vehicle rows 2 to 14, and row
    // 15 is blank, so the next heading is row 16.
    QCOMPARE(rows[16].first, std::string("DRIVE TRAIN"));
    QCOMPARE(rows.back(), std::make_pair(std::string("Prepared by:"), std::string("Pat Example")));
    // Every text drawn is in the grid, on the row of its line.
    for (const CRecordingCanvas::Text& text : drawing.canvas.Texts()) {
        // Turns a y back into a row: a text at the top of the area gives 0, one line step below
        // gives 1. A label and its value have the same y and so lead to the same row.
        const int row = (drawing.m_rcText.top - text.at.y) / drawing.m_nLineStep;
        QVERIFY2(rows[std::size_t(row)].first == text.text || rows[std::size_t(row)].second == text.text,
                 text.text.c_str());
    }

    // Edit > Copy of the view puts the same rows on the system clipboard.
    CConfigView* view = SummaryProgram::summaryOf(doc);
    QVERIFY(view);
    // Emptied first, so that a copy that does nothing cannot pass on text left from before.
    QGuiApplication::clipboard()->clear();
    view->OnEditCopy();
    QVERIFY(!view->Lines().IsCopyMode());
    const QStringList copied = QGuiApplication::clipboard()->text().split("\r\n");
    // The view and the drawing above must agree on the number of lines. It also means that no line
    // break follows the last row, since split would then return one more, empty, entry.
    QCOMPARE(copied.size(), lines);
    // Every row has the two cells of the widest.
    QCOMPARE(copied[0], QString("VEHICLE CONFIGURATION\t"));
    // Row 5 is the fourth row after the heading and its blank line; a tab separates the label from
    // the value.
    QCOMPARE(copied[5], QString("Vehicle Speed Limit\t65.0 mile/h"));
}

void TestConfigSummary::sectionKindsOfTheLines()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    CConfigView* view = SummaryProgram::summaryOf(doc);
    QVERIFY(view);
    CRecordingCanvas canvas;
    // Drawn on a recording canvas to learn where each label lies. The positions are then used to
    // ask the view about the same lines.
    view->DrawView(canvas);
    struct CASE {
        const char* label;
        std::uint8_t kind;
    };
    // Neighbouring rows can share a kind, and a kind can come back in another block, so the list
    // names labels and not ranges of lines. Headings belong to no section.
    for (const CASE& line :
         {CASE{"Application", 0}, CASE{"Vehicle Speed Limit", 1}, CASE{"Total Number of Axles", 5},
          CASE{"Peak Torque", 1}, CASE{"Fan Type", 6}, CASE{"Transmission", 2}, CASE{"Shift Schedule", 2},
          CASE{"Driveline Manufacturer", 3}, CASE{"Driveline Model", 3}, CASE{"Drive Axle (Ratio)", 5},
          CASE{"Tire Size", 4}, CASE{"Surface Type", 0}, CASE{"VEHICLE CONFIGURATION", SECTION_NONE},
          CASE{"DRIVE TRAIN", SECTION_NONE}}) {
        const CRecordingCanvas::Text* text = canvas.FindText(line.label);
        QVERIFY2(text, line.label);
        // The middle of the line, in the page's pixels.
        const double middle = -(text->at.y - view->Lines().m_nLineStep / 2);
        const QPoint pixel(100, static_cast<int>(middle * view->Page()->logicalDpiY() / 100.0));
        QCOMPARE(int(view->SectionKindAtPixel(pixel)), int(line.kind));
    }
}

void TestConfigSummary::scrollAreaHoldsWhatWasDrawn()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    CConfigView* view = SummaryProgram::summaryOf(doc);
    QVERIFY(view);
    CRecordingCanvas canvas;
    view->DrawView(canvas);
    // The bottom edge of the last line. Surface Type is the last one because no customer is set,
    // so no block follows ENVIRONMENT.
    const int lowest = canvas.FindText("Surface Type")->at.y - view->Lines().m_nLineStep;
    // The text area and its right margin; down to the last line and the
    // bottom margin.
    QCOMPARE(view->Lines().GetScrollSize(), (CanvasSize{580 + 40, 20 - lowest}));

    // A value longer than its half of the text area widens it.
    const std::string name(60, 'W');
    GetCurrentCustomer()->m_Name = name;
    canvas.Clear();
    view->DrawView(canvas);
    const CRecordingCanvas::Text* value = canvas.FindText(name);
    QVERIFY(value);
    // Where the value begins, plus its own width, plus the same right margin of 40 as before. The
    // extent must be taken in the font the value is drawn with.
    QCOMPARE(view->Lines().GetScrollSize().cx, value->at.x + FixedTextExtent(name, FontRole::Text).cx + 40);
}

void TestConfigSummary::captionNamesTheFile()
{
    SummaryProgram program;
    CConfigDoc* fresh = program.app.NewConfiguration();
    QVERIFY(fresh);
    CConfigView* freshView = SummaryProgram::summaryOf(fresh);
    QVERIFY(freshView);
    // A new configuration has no file yet, so the caption is the plain title, without a path or
    // colon. The second check shows that painting does not add one.
    QCOMPARE(freshView->GetFrameCaption(), QString("Configuration Summary"));
    // Its drawing is of no interest here; the pass is made for what DrawView does to the caption.
    CNullCanvas pass;
    freshView->DrawView(pass);
    QCOMPARE(freshView->GetFrameCaption(), QString("Configuration Summary"));

    CConfigDoc* saved = program.openSample();
    QVERIFY(saved);
    CConfigView* view = SummaryProgram::summaryOf(saved);
    QVERIFY(view);
    const QString path = QString::fromStdString(saved->GetPathName());
    QVERIFY(path.endsWith(kSummarySample));
    QCOMPARE(view->GetFrameCaption(), path + ": Configuration Summary");
    // Every repaint names the file the document has now.
    saved->SetPathName((program.folders.Root() / "work" / "Renamed.cfg").string());
    view->DrawView(pass);
    QCOMPARE(view->GetFrameCaption(),
             QString::fromStdString(saved->GetPathName()) + ": Configuration Summary");
}

void TestConfigSummary::missingTextIsShownAndTheProgramGoesOn()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    // This second view of the document is in no frame, so the case has to delete it itself.
    // Afterwards the document is left with the one view it was opened with.
    auto* view = new CMissingTextView(*doc);
    CScopedRecordingSink sink;
    CRecordingCanvas canvas;
    // Copying is started first to check that a text that fails does not leave the view in copy
    // mode, where later paints would go on filling the grid.
    QCOMPARE(view->Lines().BeginCopy(), 0);
    view->DrawView(canvas);
    const std::string error = "Failed to load string with resource ID 65534";
    QVERIFY(canvas.FindText(error));
    // The error is both drawn in place of the text and sent to the message sink, once.
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(sink.Messages()[0].text, error);
    QVERIFY(!view->Lines().IsCopyMode());
    // The next paint shows it again without telling it again.
    canvas.Clear();
    view->DrawView(canvas);
    QVERIFY(canvas.FindText(error));
    // Painting can happen at any time and many times, so a message at each paint would bury the
    // user in them. The drawn error stays visible instead.
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    delete view;
    QCOMPARE(doc->GetViewCount(), 1);
}

void TestConfigSummary::closingTheSummaryClosesTheOtherWindows()
{
    // Two ways lead to the same end: the menu command and the close box of the frame. Each pass
    // builds a new program, because the document is gone after the first.
    for (bool byCommand : {true, false}) {
        SummaryProgram program;
        // The chart window is given a plain view class, so the case needs no real chart and can
        // find the window by its type.
        program.app.GetTemplate(DocTemplateId::FuelEcon).SetViewClass<CSecondWindow>();
        // A QPointer becomes null when its object is deleted. That is what the checks at the end
        // look at; a plain pointer would dangle there.
        QPointer<CConfigDoc> doc = program.openSample();
        QVERIFY(doc);
        const CViewFormats formats;
        // The toggle opens the window here because it is not there yet. The same call for the
        // summary further down closes it, as the summary is already open.
        doc->GetResults().ToggleResultWindow(ResultWindow::FuelEconomy, formats);
        QPointer<CDocumentView> chart = doc->FindView<CSecondWindow>();
        QVERIFY(chart);
        QPointer<QMdiSubWindow> chartFrame = chart->GetParentFrame();
        QCOMPARE(doc->GetViewCount(), 2);

        if (byCommand)
            doc->GetResults().ToggleResultWindow(ResultWindow::Summary, formats);
        else
            QVERIFY(SummaryProgram::summaryOf(doc)->GetParentFrame()->close());
        // Has to come before the checks, since the closed windows may still be waiting for their
        // deletion.
        deleteClosedFrames();
        QVERIFY(!chart);
        QVERIFY(!chartFrame);
        QVERIFY(!doc);
        QCOMPARE(program.configWindows(), 0);
    }
}

void TestConfigSummary::closingAModifiedConfigurationAsksFirst_data()
{
    QTest::addColumn<bool>("byCommand");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    // Cancel has to keep the document, no has to close it and drop the changes; both must hold for
    // each of the two ways to close.
    QTest::newRow("command, cancel") << true << int(IDCANCEL) << false;
    QTest::newRow("command, no") << true << int(IDNO) << true;
    QTest::newRow("close box, cancel") << false << int(IDCANCEL) << false;
    QTest::newRow("close box, no") << false << int(IDNO) << true;
}

void TestConfigSummary::closingAModifiedConfigurationAsksFirst()
{
    QFETCH(bool, byCommand);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    SummaryProgram program;
    program.app.GetTemplate(DocTemplateId::FuelEcon).SetViewClass<CSecondWindow>();
    QPointer<CConfigDoc> doc = program.openSample();
    QVERIFY(doc);
    const CViewFormats formats;
    doc->GetResults().ToggleResultWindow(ResultWindow::FuelEconomy, formats);
    QCOMPARE(doc->GetViewCount(), 2);
    // The flag alone is enough for the question; the configuration itself is not changed.
    doc->SetModifiedFlag(true);

    // Holds the one answer for this run and records the question. It must be in place before the
    // closing starts.
    CScriptedSink sink({answer});
    if (byCommand)
        doc->GetResults().ToggleResultWindow(ResultWindow::Summary, formats);
    else
        QCOMPARE(SummaryProgram::summaryOf(doc)->GetParentFrame()->close(), closes);
    deleteClosedFrames();
    // One question for the whole document, although two windows are about to close.
    QCOMPARE(sink.Texts().size(), std::size_t{1});
    QVERIFY(QString::fromStdString(sink.Texts()[0]).startsWith("Save changes to "));
    QCOMPARE(doc.isNull(), closes);
    // After a cancel both windows must still be there: closing must not take the chart away before
    // the answer is known.
    QCOMPARE(program.configWindows(), closes ? 0 : 2);

    // A window that is not the summary closes without a question.
    if (!closes) {
        // The document is still modified here, so a question could be asked; the empty list of
        // texts shows that it was not.
        CScriptedSink quiet;
        QVERIFY(doc->FindView<CSecondWindow>()->GetParentFrame()->close());
        deleteClosedFrames();
        QVERIFY(quiet.Texts().empty());
        QCOMPARE(doc->GetViewCount(), 1);
        // Leaves no unsaved changes behind for the moment when the program is taken down.
        doc->SetModifiedFlag(false);
    }
}

void TestConfigSummary::sampleDrawsAsExpected()
{
    SummaryProgram program;
    CConfigDoc* doc = program.openSample();
    QVERIFY(doc);
    // A fixed name, so that the recorded drawing contains the customer block with known text.
    GetCurrentCustomer()->m_Name = "Harbour Freight Lines";
    CConfigView* view = SummaryProgram::summaryOf(doc);
    QVERIFY(view);

    // The screen, and the framed block of a graph page.
    CRecordingCanvas screen;
    view->DrawView(screen);
    CSummaryDrawing page(&doc->GetConfig());
    // A narrow block 290 units wide, with the small line step and column gap, framed and in the
    // small fonts. The last argument stays 0, so the blocks are stacked, not side by side. No copy
    // is begun, so this also records the drawing outside copy mode.
    page.m_rcText = {20, -120, 310, -1000};
    page.m_nLineStep = page.m_nLineStepSmall;
    page.m_nColumnGap = 4;
    page.canvas.MoveTo(20, -120);
    CConfigSummaryDrawer(page, page)
        .DrawConfigSummary(page.canvas, true, FontRole::Small, FontRole::Heading, 0);
    // Both drawings go into one expected file. The lines with # separate them and show in a
    // difference which of the two has changed.
    const std::string drawn = "# The summary view\n" + RecordedDrawing(screen) +
                              "# The summary of a graph page\n" + RecordedDrawing(page.canvas);
    const std::string difference = DifferenceFromExpectedFile(drawn, "summary/manual_t10_1650.txt");
    QVERIFY2(difference.empty(), difference.c_str());

    // Pictures for a person to look at.
    program.area.resize(800, 700);
    view->GetParentFrame()->showMaximized();
    // Maximizing and repainting are carried out through events, so these have to be processed
    // before the picture is taken.
    QCoreApplication::processEvents();
    SaveShot(&program.area, "summary-english");
    GetCurrentUser()->m_Units.SetPreset(1);
    // A change of units does not repaint the page by itself here. update() just asks for a paint,
    // which the next processEvents carries out.
    view->Page()->update();
    QCoreApplication::processEvents();
    SaveShot(&program.area, "summary-metric");
    // Back to English units, so that the picture of the normal window can be compared with the
    // first one.
    GetCurrentUser()->m_Units = CUnitSettings();
    view->GetParentFrame()->showNormal();
    QCoreApplication::processEvents();
    SaveShot(&program.area, "summary-window");
    // Opening two more samples serves the pictures alone, so an ordinary run skips it. openSample
    // clears the customer, and these pictures have no customer block.
    if (qEnvironmentVariableIsSet("TORVANE_SHOTS_DIR")) {
        // The longest rows: converter, auxiliary box, progressive schedule.
        for (const char* other : {"Automatic KB-6 Severe.cfg", "Automated VX9-OA-1450.cfg"}) {
            CConfigDoc* next = program.openSample(other);
            QVERIFY(next);
            SummaryProgram::summaryOf(next)->GetParentFrame()->showMaximized();
            QCoreApplication::processEvents();
            // The first word of the sample's name, in lower case, tells the pictures apart:
            // "Automatic KB-6 Severe.cfg" gives "summary-automatic". Another sample starting with
            // the same word would get the same name.
            SaveShot(&program.area, QString("summary-") + QString(other).section(' ', 0, 0).toLower());
        }
    }
}

// The include after this line is needed because a class with Q_OBJECT is defined in a .cpp file:
// its generated code must be compiled here, where the class is visible.
TORVANE_TEST_CLASS(TestConfigSummary)
#include "test_config_summary.moc"
