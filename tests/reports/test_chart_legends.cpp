// The legends that the charts draw inside their plots, against a chart that
// measures at 100 % but refuses the size a legend would take: a legend
// measured at one size and drawn at another would not be the box placed for
// it, so it is left out, as one too small to read is.
#include "chart_checks.h"
#include "reports/charts/acceleration_graph.h"
#include "reports/charts/grade_graph.h"
#include "reports/charts/line_legend.h"
#include "test_classes.h"

#include <QTest>

namespace {

enum class Legend { Grade, Line, Acceleration };

void drawLegend(Legend legend, CChartKit& kit, const PLOT_GEOMETRY& plot)
{
    switch (legend) {
    case Legend::Grade:
        DrawGradeLegend(kit, plot, 120, {"Top Gear", "Shift RPM"}, {}, {9, 12});
        break;
    case Legend::Line:
        DrawLineLegend(kit, plot, 120, {{"Vehicle Speed", 9, false}, {"Distance", 12, true}},
                       LegendCorner::UpperRight);
        break;
    case Legend::Acceleration:
        DrawAccelerationLegend(kit, plot, 120, {"Speed", 9, false}, {"Distance", 12, true});
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Legend)

class TestChartLegends : public QObject {
    Q_OBJECT
private slots:
    void aLegendAtASizeTheChartRefusesIsLeftOut_data();
    void aLegendAtASizeTheChartRefusesIsLeftOut();
};

void TestChartLegends::aLegendAtASizeTheChartRefusesIsLeftOut_data()
{
    QTest::addColumn<Legend>("legend");
    QTest::newRow("gradeability") << Legend::Grade;
    QTest::newRow("lines") << Legend::Line;
    QTest::newRow("acceleration") << Legend::Acceleration;
}

void TestChartLegends::aLegendAtASizeTheChartRefusesIsLeftOut()
{
    QFETCH(Legend, legend);
    const PLOT_GEOMETRY plot{
        .xMax = 100.0, .yMax = 80.0, .width = 1000.0, .height = 600.0, .left = 60.0, .bottom = 40.0};

    // A plot this large takes the legend at the chart's largest text size.
    CMeasuringChartKit taking;
    drawLegend(legend, taking, plot);
    QVERIFY(!taking.boxes.empty() && !taking.texts.empty());
    QCOMPARE(taking.scales.back(), 120);

    CMeasuringChartKit at100;
    at100.onlyScale = 100;
    drawLegend(legend, at100, plot);
    QVERIFY(at100.boxes.empty());
    QVERIFY(at100.texts.empty());
}

TORVANE_TEST_CLASS_APPLESS(TestChartLegends)
#include "test_chart_legends.moc"
