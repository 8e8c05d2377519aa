// The windows on the screens people have, the main window maximised on a
// 1024x700 and on a 1920x1080 screen. All Graphs of each shipped sample:
// every tile inside the area (nothing to scroll to), no text a chart draws
// of its own smaller than its axes' labels, no axis label or title cut short
// to "..." and none on another, in US and metric units, in English or with
// the longer titles of a translation, the vehicle power chart's gear numbers
// clear of each other and of every line drawn. The shipped comparisons:
// their windows open inside the area and scroll within themselves.
// TORVANE_SHOTS_DIR=<folder> keeps each area as a picture.
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "chart_checks.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/graph_window.h"
#include "reports/charts/report_view.h"
#include "reports/charts/torvane_graph.h"
#include "reports/charts/vehicle_power_graph.h"
#include "reports/views/torvane_view.h"
#include "shots.h"
#include "test_classes.h"
#include "uikit/language_module.h"
#include "uikit/view_formats.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// A curve's segments in the chart's pixels.
std::vector<QLineF> segmentsOf(QChart& chart, QLineSeries& series)
{
    std::vector<QLineF> segments;
    const QList<QPointF> points = series.points();
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF a = chart.mapToPosition(points[i - 1], &series);
        const QPointF b = chart.mapToPosition(points[i], &series);
        if (a != b)
            segments.emplace_back(a, b);
    }
    return segments;
}

// Whether every chart of the area has had the one delayed redraw that lays
// it out at its window's size.
bool chartsRedrawn(const QMdiArea& area)
{
    const QList<QMdiSubWindow*> tiles = area.subWindowList();
    return std::none_of(tiles.begin(), tiles.end(), [](const QMdiSubWindow* tile) {
        const auto* view = qobject_cast<const CReportView*>(tile->widget());
        return view && view->IsRefreshPending();
    });
}

// Where a line of text standing at (left, top) puts ink: corner labels of
// two axes stand close, their line boxes overlapping where no letter is.
QRectF inkOf(const QString& text, const QFont& font, double left, double top)
{
    const QFontMetricsF metrics(font);
    return metrics.tightBoundingRect(text).translated(left, top + metrics.ascent());
}

bool crosses(const QLineF& segment, const QRectF& box)
{
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges) {
        if (segment.intersects(edge) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

class TestWindowsOnScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void allGraphsFitAndRead_data();
    void allGraphsFitAndRead();
    void comparisonsOpenInsideTheArea_data();
    void comparisonsOpenInsideTheArea();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestWindowsOnScreens::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-windows-on-screens", CAppTestFolders::Data::Shipped);
}

void TestWindowsOnScreens::cleanupTestCase()
{
    m_Folders.reset();
}

void TestWindowsOnScreens::allGraphsFitAndRead_data()
{
    QTest::addColumn<QSize>("window"); // the main window maximised, its title bar taken off
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<bool>("metric");
    for (const bool metric : {false, true}) {
        const char* units = metric ? "metric" : "US";
        for (const char* sample :
             {"Manual T10-1650.cfg", "Automatic KB-6 Severe.cfg", "Automated VX9-OA-1450.cfg"}) {
            QTest::addRow("1024x700, %s, %s", units, sample)
                << QSize(1024, 670) << QString(sample) << false << metric;
            QTest::addRow("1920x1080, %s, %s", units, sample)
                << QSize(1920, 1050) << QString(sample) << false << metric;
        }
    }
    QTest::addRow("1024x700, translated")
        << QSize(1024, 670) << QString("Manual T10-1650.cfg") << true << false;
    QTest::addRow("1920x1080, translated")
        << QSize(1920, 1050) << QString("Manual T10-1650.cfg") << true << false;
}

void TestWindowsOnScreens::allGraphsFitAndRead()
{
    QFETCH(QSize, window);
    QFETCH(QString, sample);
    QFETCH(bool, translated);
    QFETCH(bool, metric);
    CLanguageModule language;
    if (translated) {
        std::ifstream module(TORVANE_LANGUAGE_FIXTURE, std::ios::binary);
        QVERIFY(language.Load(
            std::string(std::istreambuf_iterator<char>(module), std::istreambuf_iterator<char>())));
    }
    CTorvaneApp app(CTorvaneApp::DataLoad::AtStartUp);
    CMainFrame frame;
    app.SetMainWindow(&frame, frame.MdiArea());
    GetCurrentUser()->m_Units = metric ? MetricUnitSettings() : EnglishUnitSettings();
    // As at the program's start: the first windows open while the main
    // window is still being maximised, before its area has its room.
    app.NewConfiguration();
    QPointer<CConfigDoc> config = OpenSampleCopy(app, m_Folders->Root(), sample.toStdString(), "tiles.cfg");
    QVERIFY(config);
    frame.resize(window);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    CViewFormats charts;
    config->GetResults().OnPerformanceAllGraphs(charts);
    QMdiArea& area = *frame.MdiArea();
    QTRY_VERIFY(chartsRedrawn(area));
    SaveShot(&area, QStringLiteral("all-graphs-%1x%2-%3%4%5")
                        .arg(window.width())
                        .arg(window.height())
                        .arg(sample.section(QLatin1Char(' '), 0, 0))
                        .arg(metric ? QStringLiteral("-metric") : QString())
                        .arg(translated ? QStringLiteral("-translated") : QString()));

    // Inside the area: nothing lies where only a scroll bar reaches.
    QCOMPARE(area.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area.verticalScrollBar()->maximum(), 0);
    const QRect room(QPoint(0, 0), area.viewport()->size());
    int charts_ = 0;
    int translatedTitles = 0;
    for (QMdiSubWindow* tile : area.subWindowList()) {
        QVERIFY2(room.contains(tile->geometry()), qPrintable(tile->windowTitle()));
        auto* view = qobject_cast<CReportView*>(tile->widget());
        if (!view)
            continue;
        ++charts_;
        const auto* chartWindow = dynamic_cast<const CGraphWindow*>(view->GetGraph()->GetWindow());
        QVERIFY(chartWindow);
        QChart& chart = *chartWindow->Chart();
        const QString name = tile->windowTitle();

        // Its own texts at least as large as its axes' labels.
        double axisLabels = 1e9;
        for (const QAbstractAxis* axis : chart.axes())
            axisLabels = std::min(axisLabels, QFontMetricsF(axis->labelsFont()).height());
        for (const CGraphDrawing::ITEM& item : chartWindow->Drawing().Items()) {
            if (item.text.isEmpty())
                continue;
            QVERIFY2(QFontMetricsF(item.font).height() >= axisLabels - 0.5,
                     qPrintable(name + ": \"" + item.text + "\" " + QString::number(item.font.pointSizeF()) +
                                " pt"));
            // ... and inside its window.
            QVERIFY2(QRectF(QPointF(0, 0), QSizeF(chartWindow->size()))
                         .contains(item.textRect.adjusted(1, 1, -1, -1)),
                     qPrintable(name + ": \"" + item.text + "\" outside"));
        }
        // No axis label or title cut short, nor one on another: where an
        // axis has no room for every tick's label it labels fewer ticks.
        std::vector<std::pair<QString, QRectF>> texts;
        for (const QGraphicsItem* item : chart.scene()->items()) {
            const auto* label = dynamic_cast<const QGraphicsTextItem*>(item);
            if (!label || !label->isVisible())
                continue;
            const QString shown = label->toPlainText();
            QVERIFY2(!shown.contains(QChar(0x2026)) && !shown.endsWith(QLatin1String("...")),
                     qPrintable(name + ": " + shown));
            translatedTitles += shown.contains(QStringLiteral("Velocidad del")) ? 1 : 0;
            if (shown.trimmed().isEmpty())
                continue;
            // A label's ink, from its baseline inside the item's margin; a
            // title (turned, or on lines of its own) its box less the margin.
            const double margin = label->document()->documentMargin();
            const QRectF box = label->sceneBoundingRect();
            const bool title = label->rotation() != 0.0 || label->document()->blockCount() > 1 ||
                               shown.contains(QChar::LineSeparator);
            texts.emplace_back(shown,
                               title ? box.adjusted(margin, margin, -margin, -margin)
                                     : inkOf(shown, label->font(), box.left() + margin, box.top() + margin));
        }
        // A bar chart's own labels under its plot (the gears).
        const double plotBottom = chart.plotArea().bottom();
        for (const CGraphDrawing::ITEM& item : chartWindow->Drawing().Items()) {
            if (!item.text.isEmpty() && item.textRect.top() >= plotBottom)
                texts.emplace_back(item.text,
                                   inkOf(item.text, item.font, item.textRect.left(), item.textRect.top()));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                QVERIFY2(
                    !texts[i].second.intersects(texts[j].second),
                    qPrintable(
                        QStringLiteral("%1: \"%2\" on \"%3\"").arg(name, texts[i].first, texts[j].first)));
        }

        // The gear numbers of the vehicle power chart: apart, and off every
        // line drawn, the white road-load fan's too.
        const auto* power = dynamic_cast<const CVehiclePowerGraph*>(view->GetGraph());
        if (!power)
            continue;
        std::vector<QRectF> numbers;
        double gap = 0.0;
        for (const CGraphDrawing::ITEM& item : chartWindow->Drawing().Items()) {
            bool isNumber = false;
            item.text.toInt(&isNumber);
            if (isNumber && item.font.pointSizeF() > 0.0) {
                numbers.push_back(item.textRect);
                // Their boxes are whole lines, taller than the figures: less
                // than a quarter of a figure of their own size between two
                // boxes reads as touching, whatever face the desktop has.
                gap = QFontMetricsF(item.font).horizontalAdvance(QLatin1Char('0')) / 4.0;
            }
        }
        // A quarter of the small screen may leave room beside the top gear
        // alone, the lower gears' curves crowding at the left.
        QVERIFY2(numbers.size() >= (window.width() < 1280 ? 1u : 2u), qPrintable(name));
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            for (std::size_t j = i + 1; j < numbers.size(); ++j)
                QVERIFY2(
                    !numbers[i].adjusted(-gap, -gap, gap, gap).intersects(numbers[j]),
                    qPrintable(QStringLiteral("%1: gear numbers %2 and %3 touch").arg(name).arg(i).arg(j)));
        }
        const QList<QAbstractSeries*> series = chart.series();
        for (qsizetype set = 0; set < series.size(); ++set) {
            auto* line = qobject_cast<QLineSeries*>(series[set]);
            if (!line)
                continue;
            for (const QLineF& segment : segmentsOf(chart, *line)) {
                for (const QRectF& number : numbers)
                    QVERIFY2(!crosses(segment, number), qPrintable(name + ": a gear number on a line"));
            }
        }
    }
    QVERIFY(charts_ >= 6);
    QCOMPARE(translatedTitles > 0, translated);
    app.CloseAllDocuments();
}

void TestWindowsOnScreens::comparisonsOpenInsideTheArea_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("sample");
    for (const char* sample : {"Three samples.pct", "Korrin Gap runs.sct"}) {
        QTest::addRow("1024x700, %s", sample) << QSize(1024, 670) << QString(sample);
        QTest::addRow("1920x1080, %s", sample) << QSize(1920, 1050) << QString(sample);
    }
}

void TestWindowsOnScreens::comparisonsOpenInsideTheArea()
{
    QFETCH(QSize, window);
    QFETCH(QString, sample);
    CTorvaneApp app(CTorvaneApp::DataLoad::AtStartUp);
    CMainFrame frame;
    frame.resize(window);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    app.SetMainWindow(&frame, frame.MdiArea());
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    const std::filesystem::path path = m_Folders->Root() / sample.toStdString();
    std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / sample.toStdString(),
                               path, std::filesystem::copy_options::overwrite_existing);
    QVERIFY(app.OpenDocumentFile(path.string()));
    QMdiArea& area = *frame.MdiArea();
    // The comparison's window, made active as it opens.
    QTRY_VERIFY(area.activeSubWindow() && qobject_cast<CTorvaneView*>(area.activeSubWindow()->widget()));
    QMdiSubWindow* comparison = area.activeSubWindow();
    auto* view = qobject_cast<CTorvaneView*>(comparison->widget());
    SaveShot(&area, QStringLiteral("comparison-%1x%2-%3")
                        .arg(window.width())
                        .arg(window.height())
                        .arg(sample.section(QLatin1Char(' '), 0, 0)));

    // The whole window inside the area...
    const QRect room(QPoint(0, 0), area.viewport()->size());
    QVERIFY2(room.contains(comparison->geometry()),
             qPrintable(QStringLiteral("%1 in %2x%3")
                            .arg(QString::number(comparison->geometry().right()))
                            .arg(room.width())
                            .arg(room.height())));
    // ... and what it cannot show at once within its own reach: its page
    // scrolls inside it, as far as the page goes.
    const QScrollArea& scroll = *view->ScrollArea();
    QCOMPARE(scroll.horizontalScrollBar()->maximum(),
             std::max(0, view->Page()->width() - scroll.viewport()->width()));
    if (view->Page()->width() > room.width())
        QVERIFY(scroll.horizontalScrollBar()->maximum() > 0);
    // Where the area has room for the whole page, it opens showing all of
    // it, every column at once.
    const int frameEdges = comparison->width() - scroll.viewport()->width();
    if (view->Page()->width() + frameEdges <= room.width())
        QCOMPARE(scroll.horizontalScrollBar()->maximum(), 0);
    app.CloseAllDocuments();
}

TORVANE_TEST_CLASS(TestWindowsOnScreens)
#include "test_windows_on_screens.moc"
