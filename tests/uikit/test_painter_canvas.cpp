/*
 * Draws through the painter canvas on images, recorded pictures and PDF files, then reads back
 * pixels, sizes or extracted text. Canvas coordinates are hundredths of an inch with y pointing
 * up, so whatever lies below the top edge has a negative y. On an image of 100 dots per inch the
 * point (x, -y) is therefore pixel (x, y), which is how the pixel checks are derived. Where a test
 * draws in an inner block, the painter ends with the block and the result is read after it.
 */
#include "foundation/data_table.h"
#include "needed_tools.h"
#include "test_classes.h"
#include "uikit/painter_canvas.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A QImage of 100 dots per inch: one logical unit is one pixel.
QImage imageAt100Dpi(int width, int height)
{
    // 3937 dots per metre times 0.0254 is 99.9998 dots per inch. The white fill is needed because
    // a new QImage holds uninitialised pixels, which could pass for drawn ones.
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    return image;
}

bool isDark(const QImage& image, int x, int y)
{
    // Half of the grey range is the limit, so a smoothed edge pixel counts as drawn only when it
    // is more than half black on white.
    return qGray(image.pixel(x, y)) < 128;
}

bool hasDarkPixelInRows(const QImage& image, int firstRow, int lastRow)
{
    // Both end rows are included.
    for (int y = firstRow; y <= lastRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image, x, y))
                return true;
        }
    }
    return false;
}

// Text of one page of a PDF, or a null string when pdftotext cannot run.
QString pdfPageText(const QString& path, int page)
{
    QProcess process;
    // The same number for first and last page limits the output to that page, and the closing dash
    // sends it to standard output instead of a file.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number from the "Pages:" line of pdfinfo, whose label is the six characters skipped.
// Gives -1 when the tool fails or prints no such line, which cannot match a real count.
int pdfPageCount(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

void fillGearTable(CDataTable& table, int rows)
{
    table.SetSize(rows, 3);
    table.m_nHeadingLines = 2;
    // Index 3, one past the three data columns 0 to 2, describes the column of the row headings.
    table.SetColumn(3, TABLE_COLUMN{{"Gear", "", "", ""}, 6, 14, 2, TA_LEFT});
    table.SetColumn(0, TABLE_COLUMN{{"Vehicle Speed", "mph", "", ""}, 0, 14, 2, TA_RIGHT});
    table.SetColumn(1, TABLE_COLUMN{{"Engine Speed", "r/min", "", ""}, 3, 14, 2, TA_RIGHT});
    table.SetColumn(2, TABLE_COLUMN{{"Torque", "lb-ft", "", ""}, 3, 14, 0, TA_RIGHT});
    for (int r = 0; r < rows; ++r) {
        // Row 0 is "Crawler" and row r is "Step r+1", so a step's number is also its place in the
        // table: Step 25 is the 25th row. The page checks rely on this.
        table.SetRowHeading(r, r == 0 ? "Crawler" : "Step " + std::to_string(r + 1));
        table.SetDouble(1.5 + r * 1.25, r, 0);
        table.SetDouble(1100 + r * 10, r, 1);
        table.SetDouble(1650 - r * 5, r, 2);
    }
}

} // namespace

class TestPainterCanvas : public QObject {
    Q_OBJECT
private slots:
    void logicalUnitsPointUpFromTheOrigin();
    void textIsPlacedByItsTopLeftCorner();
    void extentsDoNotDependOnTheDevice();
    void fontRolesDiffer();
    void multiPageTableToPdf();
    void imagesAndPicturesFillTheirRectangle();
    void pictureFilesAreReadAgainTheProgramsOwnOnce();
    void clipHidesWhatLiesOutsideUntilRestore();
};

void TestPainterCanvas::logicalUnitsPointUpFromTheOrigin()
{
    QImage image = imageAt100Dpi(200, 200);
    {
        QPainter painter(&image);
        CPainterCanvas canvas(painter);
        // 0.5 inch square whose top edge is 0.2 inch below the origin.
        canvas.FillRect(10, -20, 60, -70, CanvasColor{0, 0, 0});
    }
    QVERIFY(isDark(image, 11, 21));
    QVERIFY(isDark(image, 58, 68));
    QVERIFY(!isDark(image, 11, 10));
    QVERIFY(!isDark(image, 80, 40));
    QVERIFY(!isDark(image, 30, 90));
}

void TestPainterCanvas::textIsPlacedByItsTopLeftCorner()
{
    QImage image = imageAt100Dpi(200, 200);
    {
        QPainter painter(&image);
        CPainterCanvas canvas(painter);
        canvas.SelectFont(FontRole::Cover);
        canvas.DrawText(20, -100, "M");
    }
    // Text placed by its baseline would put most of the M above row 100.
    QVERIFY(!hasDarkPixelInRows(image, 0, 99));
    QVERIFY(hasDarkPixelInRows(image, 100, 140));
}

void TestPainterCanvas::extentsDoNotDependOnTheDevice()
{
    QImage image = imageAt100Dpi(10, 10);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPdfWriter writer(dir.filePath(QStringLiteral("extent.pdf")));
    // Twelve times the image's resolution, so an extent left in device dots would differ far
    // beyond the tolerance.
    writer.setResolution(1200);

    QPainter screenPainter(&image);
    QPainter pdfPainter(&writer);
    CPainterCanvas screen(screenPainter);
    CPainterCanvas pdf(pdfPainter);
    const std::string text = "Vehicle Speed 1234.5";
    const CanvasSize onScreen = screen.GetTextExtent(text);
    const CanvasSize onPdf = pdf.GetTextExtent(text);
    // Fonts may be hinted differently on the two devices, so widths may differ by a twentieth plus
    // one unit: for 120 units on the PDF, by 7.
    QVERIFY2(std::abs(onScreen.cx - onPdf.cx) <= onPdf.cx / 20 + 1,
             qPrintable(QStringLiteral("%1 against %2").arg(onScreen.cx).arg(onPdf.cx)));
    QVERIFY(std::abs(onScreen.cy - onPdf.cy) <= 2);
    // The 8 pt body font is about an eighth of an inch high.
    QVERIFY2(onPdf.cy >= 10 && onPdf.cy <= 16, qPrintable(QString::number(onPdf.cy)));
}

void TestPainterCanvas::fontRolesDiffer()
{
    QImage image = imageAt100Dpi(10, 10);
    QPainter painter(&image);
    CPainterCanvas canvas(painter);
    const std::string text = "Gradeability";
    // Measured before any SelectFont, so this is the font a new canvas starts with.
    const CanvasSize body = canvas.GetTextExtent(text);
    canvas.SelectFont(FontRole::Heading);
    const CanvasSize heading = canvas.GetTextExtent(text);
    canvas.SelectFont(FontRole::Cover);
    const CanvasSize cover = canvas.GetTextExtent(text);
    QVERIFY(heading.cx >= body.cx);
    QVERIFY(cover.cy > 2 * body.cy);
    // Slant and underline cannot be told from an extent, so the font itself is asked.
    QVERIFY(CPainterCanvas::FontForRole(FontRole::Title, QStringLiteral("Arial")).italic());
    QVERIFY(CPainterCanvas::FontForRole(FontRole::TextUnderline, QStringLiteral("Arial")).underline());
}

void TestPainterCanvas::multiPageTableToPdf()
{
    REQUIRE_TOOLS("pdftotext", "pdfinfo");

    CDataTable table(0, 0);
    fillGearTable(table, 60);
    // At 25 rows a page, 60 rows make pages of 25, 25 and 10. The two heading lines do not count
    // against the 25, as the checks on Step 25 and Step 26 show.
    TABLE_PAGING paging;
    paging.nFirstPageLines = 25;
    paging.nPageLines = 25;
    const int pages = table.CountPages(paging);
    QCOMPARE(pages, 3);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    {
        // The painter is declared after the writer and so is destroyed first; both must be gone
        // before the tools read the file, as the PDF is completed only then.
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(1200);
        QPainter painter(&writer);
        CPainterCanvas canvas(painter);
        // 7.4 inches wide and 9.6 high, which fits a Letter page of 8.5 by 11.
        const CanvasRect rect{20, -40, 760, -1000};
        for (int page = 1; page <= pages; ++page) {
            // Starting the painter already opens the first page, so a new one is asked for only
            // from the second on.
            if (page > 1)
                QVERIFY(writer.newPage());
            table.DrawPage(&canvas, page, paging, rect, 12, FontRole::Body, FontRole::Heading);
        }
    }

    QCOMPARE(pdfPageCount(path), 3);
    const QString first = pdfPageText(path, 1);
    QVERIFY2(first.contains(QStringLiteral("Vehicle Speed")), qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("Gear")));
    QVERIFY(first.contains(QStringLiteral("r/min")));
    QVERIFY(first.contains(QStringLiteral("Crawler")));
    QVERIFY(first.contains(QStringLiteral("1100")));
    QVERIFY(first.contains(QStringLiteral("Step 25")));
    QVERIFY(!first.contains(QStringLiteral("Step 26")));

    // Later pages repeat the headings and go on where the previous one ended.
    const QString second = pdfPageText(path, 2);
    QVERIFY(second.contains(QStringLiteral("Vehicle Speed")));
    QVERIFY(!second.contains(QStringLiteral("Crawler")));
    QVERIFY(second.contains(QStringLiteral("Step 26")));
    QVERIFY(pdfPageText(path, 3).contains(QStringLiteral("Step 60")));
}

void TestPainterCanvas::imagesAndPicturesFillTheirRectangle()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("black.png"));
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    QVERIFY(black.save(file));

    // A picture recorded at its own scale: a black square of 10 by 10.
    QPicture recorded;
    {
        QPainter painter(&recorded);
        painter.fillRect(QRect(0, 0, 10, 10), Qt::black);
    }
    const CQtCanvasPicture picture(recorded);

    QImage image = imageAt100Dpi(200, 200);
    {
        QPainter painter(&image);
        CPainterCanvas canvas(painter);
        // The 4 by 4 image has to stretch to 50 by 30 units, and the 10 by 10 picture below to 80
        // by 80.
        canvas.DrawImage({10, -10, 60, -40}, file.toStdString());
        canvas.DrawPicture({100, -100, 180, -180}, picture);
        // A file that does not exist must leave its rectangle untouched: pixel (2, 2) stays white.
        canvas.DrawImage({0, 0, 5, -5}, "/no/such/picture.png");
    }
    QVERIFY(isDark(image, 12, 12));
    QVERIFY(isDark(image, 58, 38));
    QVERIFY(!isDark(image, 62, 20));
    QVERIFY(!isDark(image, 20, 45));
    QVERIFY(isDark(image, 102, 102));
    QVERIFY(isDark(image, 177, 177));
    QVERIFY(!isDark(image, 95, 140));
    QVERIFY(!isDark(image, 140, 185));
    QVERIFY(!isDark(image, 2, 2));

    // On a device of another resolution, from a picture that does not start
    // at its origin: still exactly the rectangle.
    QPicture offset;
    {
        QPainter painter(&offset);
        // The drawing starts at (20, 20) and is 40 by 20. Unless that offset is taken out, it
        // would land right of and below its target.
        painter.fillRect(QRect(20, 20, 40, 20), Qt::black);
    }
    const CQtCanvasPicture shifted(offset);
    QImage fine(600, 600, QImage::Format_RGB32);
    fine.setDotsPerMeterX(11811); // 300 dots per inch: 3 pixels a unit
    fine.setDotsPerMeterY(11811);
    fine.fill(Qt::white);
    {
        QPainter painter(&fine);
        CPainterCanvas canvas(painter);
        // At 3 pixels a unit the target is 150 to 450 across and 150 to 300 down; the checks lie a
        // few pixels inside and outside those edges.
        canvas.DrawPicture({50, -50, 150, -100}, shifted);
    }
    QVERIFY(isDark(fine, 153, 153));
    QVERIFY(isDark(fine, 446, 296));
    QVERIFY(!isDark(fine, 146, 200));
    QVERIFY(!isDark(fine, 455, 200));
    QVERIFY(!isDark(fine, 300, 146));
    QVERIFY(!isDark(fine, 300, 305));
}

// The program's own pictures are decoded once and kept; a picture from a file
// may be replaced while the program runs and is read again each time.
void TestPainterCanvas::pictureFilesAreReadAgainTheProgramsOwnOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("logo.png"));
    const auto saveBlack = [&](int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::black);
        return picture.save(file);
    };
    QImage image = imageAt100Dpi(100, 100);
    QPainter painter(&image);
    CPainterCanvas canvas(painter);

    QVERIFY(saveBlack(4, 4));
    QCOMPARE(canvas.GetImageSize(file.toStdString()), (CanvasSize{4, 4}));
    // Overwrites the same path with another width and height, so a size kept from the first
    // reading would show as 4 by 4.
    QVERIFY(saveBlack(8, 6));
    QCOMPARE(canvas.GetImageSize(file.toStdString()), (CanvasSize{8, 6}));

    // The logo of every printed page: the size its picture gives, and the same
    // when asked again.
    const std::string logo = ":/pictures/report/273.svg";
    QVERIFY(QFile::exists(QString::fromStdString(logo)));
    // The expected size is read from the picture itself, so replacing the logo does not break the
    // test.
    const QSize size = QImageReader(QString::fromStdString(logo)).size();
    QVERIFY(size.isValid() && !size.isEmpty());
    QCOMPARE(canvas.GetImageSize(logo), (CanvasSize{size.width(), size.height()}));
    QCOMPARE(canvas.GetImageSize(logo), (CanvasSize{size.width(), size.height()}));
    // A missing picture gives an empty size.
    QCOMPARE(canvas.GetImageSize(":/pictures/report/no-such-picture.svg"), CanvasSize{});
}

void TestPainterCanvas::clipHidesWhatLiesOutsideUntilRestore()
{
    QImage image = imageAt100Dpi(200, 200);
    {
        QPainter painter(&image);
        CPainterCanvas canvas(painter);
        canvas.Save();
        canvas.SetClip({50, -50, 100, -100});
        // The fill reaches from 0 to 200 across and down to 120, well past the clip of 50 to 100.
        // Pixels (40, 75) and (75, 110) are inside the fill but outside the clip, so only the clip
        // keeps them white.
        canvas.FillRect(0, 0, 200, -120, CanvasColor{0, 0, 0});
        canvas.Restore();
        QVERIFY(!canvas.GetClip());
        // Lies wholly outside the earlier clip, so it shows only if Restore took the clip away
        // from the painter too, not just from what GetClip reports.
        canvas.FillRect(0, -150, 20, -170, CanvasColor{0, 0, 0});
    }
    QVERIFY(isDark(image, 75, 75));
    QVERIFY(!isDark(image, 40, 75));
    QVERIFY(!isDark(image, 75, 110));
    QVERIFY(isDark(image, 10, 160));
}

TORVANE_TEST_CLASS(TestPainterCanvas)
#include "test_painter_canvas.moc"
