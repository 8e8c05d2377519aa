// The report job's pages on the painter canvas: the pictures' sizes it
// reads from the program's resources, and, with TORVANE_SHOTS_DIR set, the
// pages of the front cover and Acceleration job painted into pictures. The
// job itself is tested on a recording canvas, without Qt.
#include "report_job_fixture.h"
#include "test_classes.h"
#include "uikit/painter_canvas.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

class TestReportJob : public QObject {
    Q_OBJECT
private slots:
    void imageSizesOnThePainterCanvas();
    void pagesPainted();
};

void TestReportJob::imageSizesOnThePainterCanvas()
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    CPainterCanvas canvas(painter);
    QCOMPARE(canvas.GetImageSize(":/pictures/acceleration.svg"), (CanvasSize{32, 32}));
    QCOMPARE(canvas.GetImageSize(":/pictures/report/none.svg"), CanvasSize{});
}

void TestReportJob::pagesPainted()
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("TORVANE_SHOTS_DIR not set");
    QDir().mkpath(folder);
    CConfig config;
    makeLineHaul(config);
    CJobDrawing drawing;
    drawing.config = &config;
    drawing.tables[PAGE_ACCELERATION] = makeTable(40);
    CReportJob job(selectionOf({PAGE_FRONT_COVER, PAGE_ACCELERATION}), AccessLevel::Sales);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    // 100 dpi: one pixel a logical unit.
    const PRINT_DEVICE screen{100, 100, 800};
    for (int page = 1; page <= job.TotalPages(); ++page) {
        QImage image(850, 1100, QImage::Format_RGB32);
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(25, 25);
        CPainterCanvas canvas(painter);
        drawing.Pages().PreparePrintPage(job, page, screen, nullptr);
        drawing.Pages().PrintPage(job, canvas, PAGE_WIDTH, PAGE_BOTTOM, false);
        // Where the chart goes.
        const PRINT_CHART_RECT& chart = job.chartRect;
        painter.setPen(Qt::red);
        painter.drawRect(chart.left, chart.top, chart.right - chart.left, chart.bottom - chart.top);
        painter.end();
        image.save(QDir(folder).filePath(QStringLiteral("report_job_page%1.png").arg(page)));
    }
    drawing.Pages().EndPrinting(job);
}

TORVANE_TEST_CLASS(TestReportJob)
#include "test_report_job.moc"
