// The axle ratio comparison's window over the shipped manual sample set to
// top gear 1.0, 516 revolutions per mile, cruise 62 and limit 65 mile/h and
// an upshift at 1800 r/min, and a small axle table of its maker's ratios:
// the current column, one list column per alternative lined up with the row
// labels, the speed unit, and sideways scrolling.
#include "app_test_folders.h"
#include "calculator_test_support.h"
#include "calculators/axle_comparison_dialog.h"
#include "chart_checks.h"
#include "datafiles/axle_data_file.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "reports_test_host.h"
#include "test_classes.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <memory>

// Checks the axle comparison dialog against one sample truck and a small axle table, both set up
// once and shared by the tests. initTestCase fixes the figures on which the expected texts rest
// and addAxle fills the table; the tests then build their own dialogs on the truck's configuration
// and read the texts back from its labels and list. Changes to the truck or to the current user's
// units would carry over into the next test, so init resets the units and the scrolling test turns
// cruise control back on itself.
class TestAxleComparisonDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void columnsOfTheMakersRatios_data();
    void columnsOfTheMakersRatios();
    void fiveAlternativesScrollSideways();
    void anEmptyTableLeavesTheListEmpty();

private:
    void addAxle(const std::string& maker, int driveAxles, double ratio);

    // These three depend on one another and are released by hand in cleanupTestCase. Left to C++,
    // members go in reverse order, and the window would be destroyed before the host that was
    // given a pointer to it.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<QWidget> m_Window;
    // Not owned here. The QPointer turns null by itself once the document is deleted.
    QPointer<CConfigDoc> m_Truck;
    CAxleDataFile m_Axles;
};

// Adds one record and expects a return value of 0. A failed QCOMPARE marks the test as failed but
// returns from this helper only, so initTestCase goes on with its next line.
void TestAxleComparisonDialog::addAxle(const std::string& maker, int driveAxles, double ratio)
{
    CAxleData record;
    record.m_Manufacturer = maker;
    record.m_NDriveAxles = driveAxles;
    record.m_Ratio = ratio;
    QCOMPARE(m_Axles.AddAxle(record, false), 0);
}

void TestAxleComparisonDialog::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-axle-comparison", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    m_Window = std::make_unique<QWidget>();
    auto* area = new QMdiArea(m_Window.get());
    m_App->SetMainWindow(m_Window.get(), area);
    m_Truck = OpenSampleCopy(*m_App, m_Folders->Root(), "Manual T10-1650.cfg", "truck.cfg");
    QVERIFY(m_Truck);
    CConfig& config = m_Truck->GetConfig();
    QVERIFY(config.IsComplete());
    // The r/min and speeds expected in the tests are worked from the tire, speeds, axle ratio and
    // shift point set from here on. Changing one of them means working those texts out again.
    config.GetTires().SetSize(516, 1.0, 0.0);
    config.GetEngine().SetSpeedLimit(65.0, 1.0);
    config.GetAxles().SetRatio(0, 3.42);
    config.CheckEngineTransmission(true);
    config.GetEngine().SetCruiseSpeed(62.0);
    config.GetEngine().SetCruiseControl(1);
    CTransmission& transmission = config.GetTransmission();
    // Steps are numbered from 0, so the top gear is the count less one.
    const auto top = static_cast<std::uint8_t>(transmission.GetStepCount(Direction::Forward) - 1);
    // The expected figures leave the gear ratio out of the sum, which holds only for a top gear of
    // 1.0.
    QCOMPARE(transmission.GetGearRatio(Direction::Forward, top), 1.0);
    std::vector<double> up;
    std::vector<double> down;
    // The present points are read first so that just the last upshift changes and the rest go back
    // as they were. The index count - 1 needs at least one shift point.
    const std::uint8_t count = transmission.GetShiftPoints(Direction::Forward, up, down);
    up[count - 1u] = 1800.0;
    transmission.SetShiftPoints(Direction::Forward, count, up, down);

    const std::string maker = config.GetAxles().GetManufacturer();
    const int drive = config.GetAxles().GetDriveType();
    std::string capitals = maker;
    for (char& c : capitals)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The maker's name must hold a lower-case letter. Without one the 4.33 record below would
    // carry the very same name and would no longer show that case matters.
    QVERIFY(capitals != maker);
    // Of these seven records, 3.73, 3.91 and 4.11 are to become columns. 3.42 is the truck's
    // current ratio, the second 3.73 has another number of drive axles, 3.55 has another maker and
    // 4.33 has the maker's name in capitals.
    addAxle(maker, drive, 3.42);
    addAxle(maker, drive, 3.73);
    addAxle(maker, drive == 1 ? 2 : 1, 3.73);
    addAxle("Other", drive, 3.55);
    addAxle(capitals, drive, 4.33);
    addAxle(maker, drive, 3.91);
    addAxle(maker, drive, 4.11);
}

void TestAxleComparisonDialog::cleanupTestCase()
{
    // The documents close while the host still exists, the host goes before the window and area it
    // was given, and the folders holding the opened copy go last.
    m_App->CloseAllDocuments();
    m_App.reset();
    m_Window.reset();
    m_Folders.reset();
}

void TestAxleComparisonDialog::init()
{
    // Qt Test calls this before each test function and each data row, so the metric preset does
    // not reach the tests that follow.
    GetCurrentUser()->m_Units = CUnitSettings();
}

void TestAxleComparisonDialog::columnsOfTheMakersRatios_data()
{
    // The r/min rows are the same in both presets. Only the road speed in the last row and its
    // unit change, so only these are data columns.
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("geared");
    QTest::addColumn<QString>("unit");
    QTest::newRow("English") << 0 << "61.2"
                             << "mile/h";
    // 61.2 mile/h x 1.609344 is 98.5 km/h.
    QTest::newRow("metric") << 1 << "98.5"
                            << "km/h";
}

void TestAxleComparisonDialog::columnsOfTheMakersRatios()
{
    QFETCH(int, preset);
    QFETCH(QString, geared);
    QFETCH(QString, unit);
    GetCurrentUser()->m_Units.SetPreset(preset);
    CAxleComparisonDialog dialog(m_Truck->GetConfig(), m_Axles, GetCurrentUser()->m_Units);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveCalculatorShot(&dialog, QStringLiteral("axle_comparison_%1").arg(QTest::currentDataTag()));

    // Engine speed is mile/h x 516 x axle ratio / 60: 62 gives 1823.5, shown as 1824, and the
    // limit of 65 gives 1911.8, shown as 1912. The last row runs the other way: 1800 x 60 / (516 x
    // 3.42) = 61.2 mile/h.
    const QStringList current{"3.42", "1824", "1912", geared};
    for (int row = 0; row < CAxleComparisonDialog::ROW_COUNT; ++row)
        QCOMPARE(dialog.Current(row)->text(), current[row]);
    QCOMPARE(dialog.SpeedUnit()->text(), unit);
    QCOMPARE(dialog.Manufacturer()->text(),
             QString::fromStdString(m_Truck->GetConfig().GetAxles().GetManufacturer()));

    QTableWidget* list = dialog.Alternatives();
    QCOMPARE(list->rowCount(), CAxleComparisonDialog::ROW_COUNT);
    QCOMPARE(list->columnCount(), 3);
    QStringList ratios;
    for (int column = 0; column < list->columnCount(); ++column)
        ratios << list->item(0, column)->text();
    QCOMPARE(ratios, (QStringList{"3.73", "3.91", "4.11"}));
    if (preset == 0) {
        // The same sums with 3.73: 62 mile/h gives 1989 r/min, 65 gives 2085, and 1800 r/min gives
        // 56.1 mile/h. The last figure is in mile/h, so the column is compared for the English
        // preset only.
        const QStringList alternative{"3.73", "1989", "2085", "56.1"};
        for (int row = 0; row < CAxleComparisonDialog::ROW_COUNT; ++row)
            QCOMPARE(list->item(row, 0)->text(), alternative[row]);
    }
    // Each list row stands level with its label's row.
    for (int row = 0; row < CAxleComparisonDialog::ROW_COUNT; ++row) {
        // visualItemRect answers in the viewport's coordinates and rect() in the label's own, so
        // both middles are mapped to the dialog before they are compared. A difference of up to 3
        // pixels passes.
        const QRect cell = list->visualItemRect(list->item(row, 0));
        const int cellMiddle = list->viewport()->mapTo(&dialog, cell.center()).y();
        const int labelMiddle = dialog.Current(row)->mapTo(&dialog, dialog.Current(row)->rect().center()).y();
        QVERIFY2(
            qAbs(cellMiddle - labelMiddle) <= 3,
            qPrintable(QStringLiteral("row %1: %2 against %3").arg(row).arg(cellMiddle).arg(labelMiddle)));
    }
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    auto* close = dialog.findChild<QPushButton*>();
    QVERIFY(close->isDefault());
    QCOMPARE(close->text(), QStringLiteral("Close"));
}

void TestAxleComparisonDialog::fiveAlternativesScrollSideways()
{
    CAxleDataFile axles;
    CAxleData record;
    record.m_Manufacturer = m_Truck->GetConfig().GetAxles().GetManufacturer();
    record.m_NDriveAxles = m_Truck->GetConfig().GetAxles().GetDriveType();
    // None of the six equals the current 3.42, so each gets a column, enough to need the scroll
    // bar that three columns did without.
    for (double ratio : {2.64, 2.85, 3.08, 3.25, 3.55, 3.73}) {
        record.m_Ratio = ratio;
        QCOMPARE(axles.AddAxle(record, false), 0);
    }
    CAxleComparisonDialog dialog(m_Truck->GetConfig(), axles, CUnitSettings());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveCalculatorShot(&dialog, QStringLiteral("axle_comparison_scrolling"));
    QTableWidget* list = dialog.Alternatives();
    QCOMPARE(list->columnCount(), 6);
    QVERIFY(list->horizontalScrollBar()->isVisible());
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    // Cruise control off: no cruise r/min anywhere.
    m_Truck->GetConfig().GetEngine().SetCruiseControl(0);
    CAxleComparisonDialog off(m_Truck->GetConfig(), axles, CUnitSettings());
    // Switched back before the checks, because a failing one returns at once and would leave the
    // shared truck without cruise control. The dialog was built while it was off and must go on
    // showing *** afterwards.
    m_Truck->GetConfig().GetEngine().SetCruiseControl(1);
    QCOMPARE(off.Current(1)->text(), QStringLiteral("***"));
    for (int column = 0; column < off.Alternatives()->columnCount(); ++column)
        QCOMPARE(off.Alternatives()->item(1, column)->text(), QStringLiteral("***"));
}

void TestAxleComparisonDialog::anEmptyTableLeavesTheListEmpty()
{
    // The current column comes from the truck alone, so it is filled even when the table offers
    // nothing. The texts are there without the dialog being shown.
    const CAxleDataFile empty;
    CAxleComparisonDialog dialog(m_Truck->GetConfig(), empty, CUnitSettings());
    QCOMPARE(dialog.Alternatives()->columnCount(), 0);
    QCOMPARE(dialog.Current(0)->text(), QStringLiteral("3.42"));
    QCOMPARE(dialog.Current(2)->text(), QStringLiteral("1912"));
}

TORVANE_TEST_CLASS(TestAxleComparisonDialog)
#include "test_axle_comparison_dialog.moc"
