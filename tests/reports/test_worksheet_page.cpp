// The printed worksheet on a recording canvas: its two pages numbered 1 and 2
// of 2, the blocks band by band with their frames where the page layout puts
// them, the customer block in the 11 pt bold font, the blocks of a band
// sharing its height, the transmission block placed after the accessories, a
// narrow page without margins, both pages above the footer on Letter and A4
// with the printer's default margins, the unit labels of the user printing
// it, and the blocks freed with the job. With TORVANE_SHOTS_DIR set, both
// pages are also printed to worksheet.pdf there.
#include "foundation/current_user.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "report_drawing_fixture.h"
#include "reports/pages/report_job.h"
#include "reports/tables/worksheet_tables.h"
#include "test_classes.h"
#include "uikit/painter_canvas.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

class CWorksheetDrawing : public CDrawingFixture {
public:
    std::string GetViewTitle() const override { return "Worksheet"; }
};

const std::string kLogo = ReportPictureResource(LOGO_PICTURE_ID);

// The worksheet alone, as Print Worksheet's job selects it.
CPageSelection worksheetSelection()
{
    CPageSelection selection;
    selection.Set(PAGE_WORKSHEET, 1);
    return selection;
}

struct PRINTED_WORKSHEET {
    std::vector<std::unique_ptr<CRecordingCanvas>> pages;
    int total = 0;
    std::size_t tablesDuringJob = 0;
    std::size_t tablesAfterJob = 0;
};

PRINTED_WORKSHEET printWorksheet(int pageWidth, int pageBottom)
{
    CWorksheetDrawing drawing;
    CReportJob job(worksheetSelection(), AccessLevel::Sales);
    PRINTED_WORKSHEET printed;
    printed.total = drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    printed.tablesDuringJob = job.worksheetTables.size();
    for (int page = 1; page <= printed.total; ++page) {
        drawing.Pages().PreparePrintPage(job, page, PRINT_DEVICE{}, nullptr);
        auto canvas = std::make_unique<CRecordingCanvas>();
        canvas->SetImageSize(kLogo, {400, 100});
        drawing.Pages().PrintPage(job, *canvas, pageWidth, pageBottom, false);
        printed.pages.push_back(std::move(canvas));
    }
    drawing.Pages().EndPrinting(job);
    printed.tablesAfterJob = job.worksheetTables.size();
    return printed;
}

// The blocks' frames in drawing order: the rectangles wider than any check box.
std::vector<CanvasRect> framesOf(const CRecordingCanvas& canvas)
{
    std::vector<CanvasRect> frames;
    for (const CanvasRect& rect : canvas.Rectangles()) {
        if (rect.right - rect.left > 100)
            frames.push_back(rect);
    }
    return frames;
}

// A block's rectangle as its frame, 3 units outside it.
CanvasRect framed(int left, int top, int right, int bottom)
{
    return {left - 3, top + 3, right + 3, bottom - 3};
}

// The top of the page's footer: its bar, the highest thing drawn there.
int footerTop(const CRecordingCanvas& canvas)
{
    int top = -100000;
    for (const auto& fill : canvas.Fills()) {
        if (fill.color == CanvasColor{0, 0, 0})
            top = std::max(top, fill.rect.top);
    }
    return top;
}

// The printable area of a printer's default layout on that paper, in the
// logical units the job lays its pages out in.
QSize printableUnits(QPageSize::PageSizeId paper)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    const int resolution = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(resolution);
    return {paint.width() * 100 / resolution, paint.height() * 100 / resolution};
}

} // namespace

class TestWorksheetPage : public QObject {
    Q_OBJECT
private slots:
    void twoNumberedPagesAndTheBlocksFreed();
    void firstPageBands();
    void secondPageBands();
    void customerBlockInElevenPointBold();
    void narrowPageHasNoMargins();
    void pagesStayAboveTheFooter_data();
    void pagesStayAboveTheFooter();
    void unitsOfTheUserPrintingIt();
    void printedToPdf();
};

void TestWorksheetPage::twoNumberedPagesAndTheBlocksFreed()
{
    const PRINTED_WORKSHEET printed = printWorksheet(800, -1050);
    QCOMPARE(printed.total, 2);
    QCOMPARE(printed.tablesDuringJob, std::size_t{WORKSHEET_TABLE_COUNT});
    QCOMPARE(printed.tablesAfterJob, std::size_t{0});
    QVERIFY(printed.pages[0]->FindText("Page 1 of 2"));
    QVERIFY(printed.pages[1]->FindText("Page 2 of 2"));
    QVERIFY(printed.pages[0]->FindText("Worksheet"));
    QVERIFY(printed.pages[1]->FindText("Worksheet"));
    // Each page carries its own blocks only.
    QVERIFY(printed.pages[0]->FindText("Rear Axle"));
    QVERIFY(!printed.pages[0]->FindText("Road Surface"));
    QVERIFY(printed.pages[1]->FindText("Typical Routes and Additional Information"));
    QVERIFY(!printed.pages[1]->FindText("Vehicle Type"));
    QVERIFY(!printed.pages[0]->FindText("???"));
}

void TestWorksheetPage::firstPageBands()
{
    // 800 units wide: margins of 10 and W = 780; the body starts five 11 pt
    // lines below the top (-20), at -105, and each band one 14-unit line
    // below the one above.
    const PRINTED_WORKSHEET printed = printWorksheet(800, -1050);
    const std::vector<CanvasRect> frames = framesOf(*printed.pages[0]);
    const std::vector<CanvasRect> expected = {
        framed(10, -105, 790, -173),  // customer: 4 lines of 17
        framed(10, -187, 790, -383),  // vehicle types: (2 + 11 + 1) x 14, the full width
        framed(10, -397, 790, -467),  // preferences
        framed(10, -481, 518, -649),  // vehicle configuration: 780 x 86 / 132
        framed(530, -481, 790, -649), // tires at the right, the band's height
        framed(10, -663, 790, -775),  // engine
        framed(10, -789, 264, -999),  // accessories: 780 x 43 / 132
        framed(275, -789, 552, -999), // transmission from 10 + 780 x (43 + 2) / 132, 780 x 47 / 132 wide
        framed(566, -789, 790, -999), // axles at the right
    };
    QCOMPARE(frames, expected);
    // The titles stand on the first line of their blocks.
    const auto* types = printed.pages[0]->FindText("Vehicle Type");
    QVERIFY(types);
    QCOMPARE(types->at.y, -187);
    QCOMPARE(types->font, FontRole::TextBold);
    const auto* axles = printed.pages[0]->FindText("Rear Axle");
    QVERIFY(axles);
    QCOMPARE(axles->at.y, -789);
    QVERIFY(axles->at.x > 566);
    QVERIFY(printed.pages[0]->FindText("Beverage Delivery:"));
}

void TestWorksheetPage::secondPageBands()
{
    const PRINTED_WORKSHEET printed = printWorksheet(800, -1050);
    const std::vector<CanvasRect> frames = framesOf(*printed.pages[1]);
    const std::vector<CanvasRect> expected = {
        framed(10, -105, 541, -203),  // road surface: 780 x 90 / 132
        framed(554, -105, 790, -203), // terrain at the right, with the band's height
        framed(10, -217, 790, -315),  // performance reports
        framed(10, -329, 790, -413),  // simulation reports: (2 + 3 + 1) x 14
        framed(10, -427, 790, -987),  // notes: (2 + 37 + 1) x 14
    };
    QCOMPARE(frames, expected);
}

void TestWorksheetPage::customerBlockInElevenPointBold()
{
    const PRINTED_WORKSHEET printed = printWorksheet(800, -1050);
    const CRecordingCanvas& page = *printed.pages[0];
    for (const char* label : {"Customer Name:", "Company Name:", "City Zip State:", "Fax:"}) {
        const auto* text = page.FindText(label);
        QVERIFY2(text, label);
        QCOMPARE(text->font, FontRole::TextBold);
    }
    // Without heading lines its first row is at the top of its block.
    QCOMPARE(page.FindText("Customer Name:")->at.y, -105);
    // The other blocks' rows are in the 8 pt font.
    QCOMPARE(page.FindText("Beverage Delivery:")->font, FontRole::Body);
}

void TestWorksheetPage::narrowPageHasNoMargins()
{
    // Narrower than the 780 units of the layout: margins 0, W the page width,
    // which a block as wide as the vehicle types spans.
    const PRINTED_WORKSHEET printed = printWorksheet(700, -1050);
    const std::vector<CanvasRect> frames = framesOf(*printed.pages[0]);
    QCOMPARE(frames.size(), std::size_t{9});
    QCOMPARE(frames[1], framed(0, -187, 700, -383));
    // The preferences are exactly as wide as the vehicle types.
    QCOMPARE(frames[2], framed(0, -397, 700, -467));
    QCOMPARE(frames[3].right, 700 * 86 / 132 + 3);
    QCOMPARE(frames[7].left, 700 * 45 / 132 - 3);
}

void TestWorksheetPage::pagesStayAboveTheFooter_data()
{
    QTest::addColumn<int>("paper");
    QTest::newRow("Letter") << static_cast<int>(QPageSize::Letter);
    QTest::newRow("A4") << static_cast<int>(QPageSize::A4);
}

void TestWorksheetPage::pagesStayAboveTheFooter()
{
    QFETCH(int, paper);
    const QSize area = printableUnits(static_cast<QPageSize::PageSizeId>(paper));
    const PRINTED_WORKSHEET printed = printWorksheet(area.width(), -area.height());
    QCOMPARE(printed.pages.size(), std::size_t{2});
    for (const auto& page : printed.pages) {
        const int footer = footerTop(*page);
        const std::vector<CanvasRect> frames = framesOf(*page);
        QVERIFY(!frames.empty());
        for (const CanvasRect& frame : frames)
            QVERIFY2(
                frame.bottom > footer,
                qPrintable(QStringLiteral("frame bottom %1, footer top %2").arg(frame.bottom).arg(footer)));
        for (const auto& text : page->Texts()) {
            if (text.font == FontRole::Body || text.font == FontRole::TextBold)
                QVERIFY2(text.at.y - FixedTextExtent(text.text, text.font).cy > footer, text.text.c_str());
        }
    }
}

void TestWorksheetPage::unitsOfTheUserPrintingIt()
{
    CCurrentUser user;
    user.m_Name = "Metric";
    user.m_Units.SetPreset(1);
    CServiceContext context;
    context.currentUser = &user;
    CScopedServiceContext scope(context);
    const PRINTED_WORKSHEET printed = printWorksheet(800, -1050);
    for (const char* unit : {"km/h", "kg", "kW", "Nm"})
        QVERIFY2(printed.pages[0]->FindText(unit), unit);
    QVERIFY(!printed.pages[0]->FindText("mile/h"));
    QVERIFY(!printed.pages[0]->FindText("lb-ft"));
}

void TestWorksheetPage::printedToPdf()
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("TORVANE_SHOTS_DIR not set");
    QDir().mkpath(folder);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("worksheet.pdf")));
    const int resolution = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(resolution);
    PRINT_DEVICE device{resolution, resolution, paint.width()};

    CWorksheetDrawing drawing;
    CReportJob job(worksheetSelection(), AccessLevel::Sales);
    const int total = drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    QPainter painter(&printer);
    for (int page = 1; page <= total; ++page) {
        if (page > 1)
            printer.newPage();
        drawing.Pages().PreparePrintPage(job, page, device, nullptr);
        CPainterCanvas canvas(painter);
        drawing.Pages().PrintPage(job, canvas, paint.width() * 100 / resolution,
                                  -(paint.height() * 100 / resolution), false);
    }
    painter.end();
    drawing.Pages().EndPrinting(job);
    QCOMPARE(total, 2);
}

TORVANE_TEST_CLASS(TestWorksheetPage)
#include "test_worksheet_page.moc"
