// The summary letter of the front pages' class (test_front_pages.h). On the
// recording canvas: its addresses and name lines, its endings by page type,
// the frame of its table, and that it never reaches into the footer (the
// largest sample, a table too long for the page). Then a performance
// report's cover and letter and a simulation letter printed to PDF and read
// back.
//
// TORVANE_SHOTS_DIR=<folder> keeps the printed pages as PNGs.
#include "test_front_pages.h"

#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/recording_canvas.h"
#include "model/config.h"
#include "performance/result_frame.h"
#include "reports/pages/report_job.h"
#include "reports/printing/report_printer.h"
#include "reports/tables/route_summary_table.h"
#include "reports/tables/summary_table.h"
#include "reports/views/config_view.h"
#include "reports_test_host.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"
#include "uikit/doc_template.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace front_pages;

namespace {

constexpr int ROUTE = 9;
// A Letter page at this resolution is 425 by 550 pixels. The areas given to inkShare() are
// fractions of the image, so another value here needs no change there.
constexpr int RASTER_DPI = 50;

// The top of the footer: its bar and texts lie below.
int footerTop(const CDrawingFixture& drawing)
{
    // Heights grow upwards and the page lies below zero, so adding to the page bottom moves up the
    // sheet. The halving is in whole numbers: a line step of 13 gives 65 / 2 = 32.
    return drawing.m_nPageBottom + drawing.m_nBottomMargin + (5 * drawing.m_nLineStepSmall) / 2 + 4;
}

// Everything the letter's body drew stays above the footer.
void expectAboveFooter(const CRecordingCanvas& page, const CDrawingFixture& drawing)
{
    // A failing QVERIFY2 leaves this helper but not the test that called it: the test is marked
    // failed and its next statement still runs.
    const int top = footerTop(drawing);
    const std::string product = "Torvane version";
    for (const auto& text : page.Texts()) {
        // The product line has to start with its words, while "trademark" counts anywhere in a
        // text. Body text that matches either, or is set from the bottom, would drop out of the
        // check.
        const bool footer = (text.align & TEXT_VERTICAL_MASK) == TEXT_BOTTOM ||
                            text.text.find(product) == 0 || text.text.find("trademark") != std::string::npos;
        if (footer)
            continue;
        // A body text hangs from at.y, so its lower edge is one line height further down. That
        // edge has to clear the footer, not the anchor.
        QVERIFY2(text.at.y - FixedLineHeight(text.font) >= top,
                 qPrintable(QString::fromStdString(text.text) + " at " + QString::number(text.at.y)));
    }
    for (const CanvasRect& rect : page.Rectangles())
        QVERIFY2(rect.bottom >= top, qPrintable(QString::number(rect.bottom)));
}

// A table of rows one line each with a break of kind breakKind after the
// fifth row, under four heading lines.
std::unique_ptr<CDataTable> linesTable(int rows, int breakKind = 0)
{
    auto table = std::make_unique<CDataTable>(0, 0);
    table->SetSize(0, 2);
    table->SetColumn(0, TABLE_COLUMN{{"Speed", "", "", "mile/h"}, 1, 8, 1, TA_RIGHT});
    table->SetColumn(1, TABLE_COLUMN{{"Time", "", "", "s"}, 1, 8, 1, TA_RIGHT});
    table->SetColumn(2, TABLE_COLUMN{{"", "", "", ""}, 0, 10, 1, TA_LEFT});
    for (int row = 0; row < rows; ++row) {
        // The break goes in ahead of index 5, between "Row 5" and "Row 6". With the default kind
        // of 0 the table has just the numbered rows.
        if (row == 5 && breakKind > 0) {
            const int at = table->AddRow() - 1;
            table->SetRowHeading(at, "BREAK");
            // The kind is kept in a list beside the rows, so it is added together with the row
            // headed BREAK.
            table->m_BreakKinds.push_back(static_cast<std::uint8_t>(breakKind));
        }
        // From the break on, at and row differ: "Row 6" then sits at index 6. The table is
        // addressed by at, while row gives the label and the value for column 0.
        const int at = table->AddRow() - 1;
        table->SetRowHeading(at, "Row " + std::to_string(row + 1));
        table->SetDouble(row, at, 0);
    }
    return table;
}

// Returns the program's standard output, or an empty string if it cannot be started, takes longer
// than a minute or exits with a code other than 0. An empty result fails a search for expected
// text but passes a check that some text is absent, so callers need the first kind before the
// second.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

double inkShare(const QImage& image, const QRect& area)
{
    // Clipping keeps pixel() within the image. A null image, as from a file that could not be
    // read, leaves nothing to scan and gives 0.0.
    const QRect inside = area.intersected(image.rect());
    long ink = 0;
    // Grey runs from 0 for black to 255 for white. From 235 up a pixel counts as paper, so the
    // faintest edges of smoothed letters are not ink.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 235)
                ++ink;
    // The share lies between 0 and 1: 2,500 dark pixels in an area of 100 by 50 give 0.5. The
    // empty area is handled first, as it would divide by zero.
    return inside.isEmpty() ? 0.0 : static_cast<double>(ink) / (double(inside.width()) * inside.height());
}

// A simulation report's printing view whose letter quotes the run's route
// summary.
class CSimLetterView : public CTorvaneView {
public:
    CSimLetterView(CResultsDoc& document) : CTorvaneView(document), m_Document(document) {}
    std::string GetViewTitle() const override { return "Simulation letter"; }
    // The letter takes what it needs from the getters below, so printing works without any screen
    // drawing.
    void OnDraw(CCanvas&) override {}
    CConfig* GetConfig() const override { return m_Document.GetSimDataRef().GetConfig(); }
    CDataTable* GetReportTable(int pageType) override
    {
        if (pageType != PAGE_SIMULATION_LETTER)
            return nullptr;
        // Built at the first request and kept, so printing and a later look at the cells use the
        // same object. It is built from the document's simulation data, so the run comes before
        // the first call. The view owns the table; callers get a bare pointer.
        if (!m_Table)
            m_Table = std::make_unique<CRouteSummaryTable>(&m_Document.GetSimDataRef());
        return m_Table.get();
    }

private:
    CResultsDoc& m_Document;
    std::unique_ptr<CRouteSummaryTable> m_Table;
};

} // namespace

// The salutation follows the customer alone: in "user only" it stays "Dear ," although a user is
// known.
void TestFrontPages::letterNameLines_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("salutation");
    QTest::newRow("both") << "Dana Whitfield"
                          << "Sam Ortega"
                          << "Dear Dana Whitfield,";
    QTest::newRow("customer only") << "Dana Whitfield"
                                   << ""
                                   << "Dear Dana Whitfield,";
    QTest::newRow("user only") << ""
                               << "Sam Ortega"
                               << "Dear ,";
    QTest::newRow("neither") << ""
                             << ""
                             << "Dear ,";
}

void TestFrontPages::letterNameLines()
{
    QFETCH(QString, customer);
    QFETCH(QString, user);
    QFETCH(QString, salutation);
    // Both names are set before printPage(), since the letter takes them from the current customer
    // and user.
    GetCurrentCustomer()->m_Name = customer.toStdString();
    GetCurrentUser()->m_Name = user.toStdString();
    CFrontPageDrawing drawing;
    const auto page = printPage(drawing, PAGE_SUMMARY_LETTER);
    // Five 11 pt lines below the top, six address lines, two name lines.
    const int firstLine = -20 - 5 * 17;
    const auto* dear = page->FindText(salutation.toStdString());
    QVERIFY(dear);
    // The first address line stands at -20 - 85 = -105 and the salutation eight lines lower, at
    // -105 - 136 = -241. That holds in all four cases, so a missing name leaves its place blank
    // instead of pulling the letter up.
    QCOMPARE(dear->at, (CanvasPoint{LEFT, firstLine - 8 * 17}));
    QCOMPARE(page->FindText("Harbor Freightways")->at.y, firstLine);
    QCOMPARE(page->FindText("Prepared for: ") != nullptr, !customer.isEmpty());
    QCOMPARE(page->FindText("Prepared by: ") != nullptr, !user.isEmpty());
    // FindText() gives null for a text that is not on the page, so these positions are read just
    // where a name was given. The label stands at -207 and the title at -224.
    if (!customer.isEmpty()) {
        QCOMPARE(page->FindText("Prepared for: ")->at.y, firstLine - 6 * 17);
        QCOMPARE(page->FindText("Fleet Manager")->at.y, firstLine - 7 * 17);
    }
    // The user's title shares the height of the customer's, -224, as the two blocks stand side by
    // side.
    if (!user.isEmpty())
        QCOMPARE(page->FindText("Application Engineer")->at.y, firstLine - 7 * 17);
    QVERIFY(page->FindText("Subject: Computed Vehicle Performance (Torvane)"));
}

// State and zip, a missing city: the lines close up, the block stays six
// lines high.
void TestFrontPages::letterAddresses()
{
    // Four of the eight entries hold text. The blank ones take no line, which puts the four at
    // -105, -122, -139 and -156, with "TX" free of a comma.
    GetCurrentCustomer()->m_Address.m_Lines = {"Acme", "1 Road", "", "", "", "TX", "", "555"};
    CFrontPageDrawing drawing;
    const auto page = printPage(drawing, PAGE_SUMMARY_LETTER);
    const int firstLine = -20 - 5 * 17;
    std::vector<std::pair<std::string, int>> left;
    // The window spans the block's six lines, from -105 down to but not including -207, where
    // "Prepared for: " stands. Without the lower bound, later texts at the left margin would be
    // collected too.
    for (const auto* text : textsAt(*page, LEFT))
        if (text->at.y <= firstLine && text->at.y > firstLine - 6 * 17)
            left.emplace_back(text->text, text->at.y);
    QCOMPARE(left, (std::vector<std::pair<std::string, int>>{{"Acme", firstLine},
                                                             {"1 Road", firstLine - 17},
                                                             {"TX", firstLine - 34},
                                                             {"555", firstLine - 51}}));
    // The user's block in the right half, its state and zip joined.
    QVERIFY(page->FindText("OH, 45402"));
    QCOMPARE(page->FindText("OH, 45402")->at.y, firstLine - 3 * 17);
    // The customer's block filled four of its six lines, yet the salutation is at -241 as in
    // letterNameLines().
    QCOMPARE(page->FindText("Dear Dana Whitfield,")->at.y, firstLine - 8 * 17);
}

void TestFrontPages::letterEndings_data()
{
    QTest::addColumn<int>("pageType");
    QTest::newRow("performance") << int(PAGE_SUMMARY_LETTER);
    QTest::newRow("simulation") << int(PAGE_SIMULATION_LETTER);
}

void TestFrontPages::letterEndings()
{
    QFETCH(int, pageType);
    auto table = linesTable(8);
    CFrontPageDrawing drawing;
    drawing.config = &m_Config->GetConfig();
    // The drawing holds a bare pointer, so the table has to live as long as the drawing is used.
    drawing.table = table.get();
    drawing.tableType = pageType;
    const auto page = printPage(drawing, pageType);
    QVERIFY(page->FindText("Summary Letter"));
    QVERIFY(page->FindText("Page 1 of 1"));
    QVERIFY(page->FindText("Row 8"));
    QVERIFY(anyTextContains(*page, "DISCLAIMER:"));
    // The body's last texts, lowest first.
    std::vector<CRecordingCanvas::Text> body;
    // Footer texts are dropped by the same words as in expectAboveFooter(). The rest keeps the
    // order of Texts(), and the checks on the last entries depend on that order.
    for (const auto& text : page->Texts())
        if ((text.align & TEXT_VERTICAL_MASK) == TEXT_TOP && text.font == FontRole::Small &&
            text.text.find("Torvane version") != 0 && text.text.find("trademark") == std::string::npos)
            body.push_back(text);
    // The checks below index back from the end; with fewer than two entries, body.size() - 2 would
    // wrap round.
    QVERIFY(body.size() >= 3);
    const std::string rule = "———————————————";
    const int right = drawing.m_rcText.right;
    if (pageType == PAGE_SUMMARY_LETTER) {
        // The typed name follows the rule to sign on, so it is the last entry and the rule the one
        // before it.
        const auto& name = body[body.size() - 1];
        const auto& signature = body[body.size() - 2];
        QCOMPARE(name.text, std::string("Sam Ortega"));
        QCOMPARE(signature.text, rule);
        // For right alignment the anchor is the text's right end, so the rule and the name both
        // end at the edge of the text area.
        QCOMPARE(signature.at.x, right);
        QCOMPARE(signature.align & TEXT_HORIZONTAL_MASK, unsigned(TEXT_RIGHT));
        QCOMPARE(name.at.x, right);
        QVERIFY(anyTextContains(*page, "Thank you for giving us"));
    } else {
        QVERIFY(body.back().text.find("to vary, Varnholt Derovu Corporation") == 0);
        QVERIFY(!page->FindText(rule));
        QVERIFY(!anyTextContains(*page, "Thank you"));
        // The user's name only where the letter says who prepared it.
        int names = 0;
        // Whole texts are compared, so a name inside a longer sentence is not counted. A second
        // match would mean that a signature had been drawn as well.
        for (const auto& text : page->Texts())
            names += text.text == "Sam Ortega" ? 1 : 0;
        QCOMPARE(names, 1);
    }
    expectAboveFooter(*page, drawing);
}

void TestFrontPages::letterBreakRowsMakeTheFrameTaller_data()
{
    QTest::addColumn<int>("breakKind");
    QTest::newRow("cruise power") << int(BREAK_CRUISE_POWER);
    QTest::newRow("cruise torque") << int(BREAK_CRUISE_TORQUE);
}

void TestFrontPages::letterBreakRowsMakeTheFrameTaller()
{
    QFETCH(int, breakKind);
    // Each call prints a letter of its own from ten rows and the given break, and keeps the table
    // alive until its page is drawn.
    auto frameHeight = [this](int kind) {
        auto table = linesTable(10, kind);
        CFrontPageDrawing drawing;
        drawing.config = &m_Config->GetConfig();
        drawing.table = table.get();
        const auto page = printPage(drawing, PAGE_SUMMARY_LETTER);
        // The plain frame around the table: the first rectangle drawn.
        const CanvasRect frame = page->Rectangles().front();
        return frame.top - frame.bottom;
    };
    // The headings and the ten rows are alike in both letters and cancel out in the subtraction.
    // What is left is how much more room this break takes than a blank one: one line of body text.
    QCOMPARE(frameHeight(breakKind) - frameHeight(BREAK_BLANK), FixedLineHeight(FontRole::Body));
}

void TestFrontPages::letterOfTheLargestSampleStaysAboveTheFooter()
{
    auto config = largestSample();
    QVERIFY(config);
    CSummaryTable table(*config, EnglishUnitSettings());
    CFrontPageDrawing drawing;
    drawing.config = config.get();
    drawing.table = &table;
    const auto page = printPage(drawing, PAGE_SUMMARY_LETTER);
    // Its table is longer than the page holds above the compact summary: it
    // is cut, and the closing still follows.
    QVERIFY(page->FindText("Cruise Power"));
    // The ellipsis marks a cut table; letterCutsATableTooLong() checks where it stands.
    QVERIFY(page->FindText("\u2026"));
    QVERIFY(page->FindText("15.0 hp at Peak Torque"));
    QVERIFY(page->FindText("Auxiliary Transmission"));
    QVERIFY(anyTextContains(*page, "Thank you for giving us"));
    QVERIFY(page->FindText("———————————————"));
    // Together with the closing found above, this shows that the cut leaves enough room: a table
    // cut too late would push the last lines into the footer.
    expectAboveFooter(*page, drawing);
}

void TestFrontPages::letterCutsATableTooLong()
{
    auto table = linesTable(120);
    CFrontPageDrawing drawing;
    drawing.config = &m_Config->GetConfig();
    drawing.table = table.get();
    const auto page = printPage(drawing, PAGE_SUMMARY_LETTER);
    const auto* mark = page->FindText("\u2026");
    QVERIFY(mark);
    QVERIFY(page->FindText("Row 1"));
    // The exact row of the cut is left open; the letter just may not reach row 51 of the 120.
    QVERIFY(!page->FindText("Row 51"));
    // The frame holds the rows drawn; the mark stands below it.
    const CanvasRect frame = page->Rectangles().front();
    // Starting from INT_MAX lets the first row found win. With no row found, the comparison with
    // lowestRow - 3 would fail.
    int lowestRow = INT_MAX;
    for (const auto& text : page->Texts())
        if (text.text.rfind("Row ", 0) == 0)
            lowestRow = std::min(lowestRow, text.at.y - FixedLineHeight(text.font));
    QVERIFY(frame.bottom <= lowestRow);
    // The frame may end up to three units below the lowest row: if that row's lower edge is at
    // -600, a bottom from -603 to -600 passes.
    QVERIFY(frame.bottom >= lowestRow - 3);
    QVERIFY(mark->at.y < frame.bottom);
    expectAboveFooter(*page, drawing);

    // However long its table, the letter is one page of the job.
    for (int type : {int(PAGE_SUMMARY_LETTER), int(PAGE_SIMULATION_LETTER)}) {
        drawing.tableType = type;
        CPageSelection selection;
        // The two report kinds are joined as bits, so the same selection serves the letter of
        // either report.
        selection.Choose(REPORT_PERFORMANCE | REPORT_SIMULATION, {type});
        CReportJob job(selection, AccessLevel::Engineering);
        QCOMPARE(drawing.Pages().PreparePrinting(job), 1);
        // Pointers are compared: the job refers to the drawing's own table, not to a copy.
        QCOMPARE(job.Page(type).table, table.get());
    }
}

// Returns the path of the PDF, or a text starting with "failed", and appends one image per page to
// rasters. A pdftoppm that fails is not reported here: rasters gets nothing, which callers notice
// by its size. The folder has to outlive the use of the path, as its destructor deletes the files.
QString TestFrontPages::printPdf(CTorvaneView& view, std::uint8_t kind, const std::vector<int>& types,
                                 const QString& name, QTemporaryDir& folder, std::vector<QImage>& rasters)
{
    const QString path = folder.filePath(name + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    CPageSelection selection;
    selection.Choose(kind, types);
    // Each chosen type has to give one page. If just the count is wrong, the text is "failed: "
    // with nothing after it, which the callers' prefix test still catches.
    const REPORT_PRINT_OUTCOME outcome = PrintReport(view, selection, AccessLevel::Engineering, printer);
    if (!outcome.error.empty() || outcome.pages != static_cast<int>(types.size()))
        return QStringLiteral("failed: ") + QString::fromStdString(outcome.error);
    const QString stem = folder.filePath(name);
    // An uncompressed pixmap: the same pixels, without the PNG compression
    // that costs pdftoppm most of its run.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(RASTER_DPI), path, stem});
    // pdftoppm names its files by the stem, a hyphen and the page number padded to equal length,
    // so sorting by name gives page order.
    const QStringList files =
        QDir(folder.path()).entryList({name + QStringLiteral("-*.ppm")}, QDir::Files, QDir::Name);
    const QString shots = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (!shots.isEmpty()) {
        // QFile::copy() does not overwrite, so the file of an earlier run is removed first.
        QFile::remove(QDir(shots).filePath(name + QStringLiteral(".pdf")));
        QFile::copy(path, QDir(shots).filePath(name + QStringLiteral(".pdf")));
    }
    for (const QString& file : files) {
        rasters.emplace_back(QDir(folder.path()).filePath(file));
        if (!shots.isEmpty()) {
            QFile::remove(QDir(shots).filePath(file));
            QFile::copy(QDir(folder.path()).filePath(file), QDir(shots).filePath(file));
        }
    }
    return path;
}

void TestFrontPages::coverAndLetterToPdf()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::vector<QImage> rasters;
    const QString path = printPdf(*m_ConfigView, REPORT_PERFORMANCE, {PAGE_FRONT_COVER, PAGE_SUMMARY_LETTER},
                                  QStringLiteral("performance"), folder, rasters);
    QVERIFY2(!path.startsWith(QStringLiteral("failed")), qPrintable(path));
    // The "-" as output file sends the text to standard output, where run() picks it up.
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* expected : {"Harbor Freightways", "March 07, 2024", "Summary Letter",
                                 "Dear Dana Whitfield,", "Subject: Computed Vehicle Performance (Torvane)",
                                 "DISCLAIMER:", "Page 1 of 1", "Resistance", "Shift-in RPM"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    const QString cover =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), path, QStringLiteral("-")});
    // This comes before the check for "Page": had pdftotext failed, the text would be empty and
    // the absence of a word would prove nothing.
    QVERIFY(cover.contains(QStringLiteral("Harbor Freightways")));
    QVERIFY(!cover.contains(QStringLiteral("Page")));
    QCOMPARE(rasters.size(), std::size_t{2});
    // The cover picture: its title band at the top is not blank.
    const QImage& coverPage = rasters[0];
    // On 425 by 550 pixels the area is 212 wide from x 106 and 68 high from y 55.
    QVERIFY(inkShare(coverPage, QRect(coverPage.width() / 4, coverPage.height() / 10, coverPage.width() / 2,
                                      coverPage.height() / 8)) > 0.5);
    // Text covers little of a sheet, so 2 percent of the whole page is enough to rule out a blank
    // one.
    QVERIFY(inkShare(rasters[1], rasters[1].rect()) > 0.02);
}

void TestFrontPages::simulationLetterToPdf()
{
    CDocTemplate& results = m_App->GetTemplate(DocTemplateId::Results);
    QPointer<CResultsDoc> document = qobject_cast<CResultsDoc*>(results.OpenNewDocument(true));
    QVERIFY(document);
    CLoadedRoute route;
    QCOMPARE(route.Load(ROUTE, false, GetRouteTables(m_App->DataFiles())), CLoadedRoute::LOADED);
    RUN_OPTIONS trip;
    trip.m_OutboundWeight = 80000.0;
    trip.m_ReturnWeight = 80000.0;
    trip.m_Quiet = true;
    // The run fills the document's simulation data, from which the view takes its table and
    // configuration, so it has to finish before printPdf().
    QCOMPARE(RunRouteSimulation(nullptr, document->GetSimDataRef(), route, &m_Config->GetConfig(), trip),
             RUN_FINISHED);
    // The document owns its views and deletes this one when it closes.
    auto* view = new CSimLetterView(*document);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::vector<QImage> rasters;
    const QString path = printPdf(*view, REPORT_SIMULATION, {PAGE_SIMULATION_LETTER},
                                  QStringLiteral("simulation"), folder, rasters);
    QVERIFY2(!path.startsWith(QStringLiteral("failed")), qPrintable(path));
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* expected : {"Summary Letter", "Dear Dana Whitfield,", "DISCLAIMER:", "Page 1 of 1",
                                 "indicated performance or fuel economy."})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(!text.contains(QStringLiteral("Thank you")));
    // The route summary's rows are quoted.
    const std::string firstLabel =
        view->GetReportTable(PAGE_SIMULATION_LETTER)->GetCell(1, 0)
            ? CDataTable::FormatCell(0, 0, view->GetReportTable(PAGE_SIMULATION_LETTER)->GetCell(1, 0))
            : std::string();
    // A table without that cell gives an empty label and passes. Otherwise the label's runs of
    // blanks are reduced to one and its first twelve characters are looked for, so a label broken
    // further on still matches.
    QVERIFY2(firstLabel.empty() || text.contains(QString::fromStdString(firstLabel).simplified().left(12)),
             firstLabel.c_str());
    QCOMPARE(rasters.size(), std::size_t{1});
    // Closing comes last: it deletes the view, and with it the table read for firstLabel.
    document->OnCloseDocument();
}
