// Change Format of the main window over the result windows that have both a
// chart and a table (gradeability, operating range, vehicle power) of the
// shipped manual sample: the active chart gives way to its table and the
// table to its chart, the one a window replaces closed.
#include "app/app_commands.h"
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "chart_checks.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "performance/result_frame.h"
#include "reports/charts/graph_views.h"
#include "reports/views/table_views.h"
#include "test_classes.h"
#include "uikit/view_formats.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <memory>
#include <string>

namespace {

// Opens a result window as a chart and calls ChangeFormat twice, expecting the table after the
// first call and the chart after the second. Both lookups go through the document, so a null
// answer is the proof that the replaced window is gone. The rows share one application, main
// window and open sample document. Each row therefore starts from fresh view formats and deletes
// its last window, leaving nothing open for the next row.
const char* const MANUAL = "Manual T10-1650.cfg";

// The chart window of a result and its table window, as the document holds
// them; null for one not open.
CReportView* chartOf(CConfigDoc& document, ResultWindow window)
{
    // The default branch stands for vehicle power, so a further result window needs its own case
    // here and its own arm in tableOf, or it would be looked up as vehicle power.
    switch (window) {
    case ResultWindow::Gradeability:
        return document.FindView<CGradeabilityView>();
    case ResultWindow::OperatingRange:
        return document.FindView<COperatingRange>();
    default:
        return document.FindView<CVehiclePower>();
    }
}

CTorvaneView* tableOf(CConfigDoc& document, ResultWindow window)
{
    // Each chart has its own class, but the tables share CResultTableView and are told apart by
    // the result number given to ClassOf. The cast passes a null on, so a table that is not open
    // comes back as null.
    const int result = window == ResultWindow::Gradeability     ? RESULT_GRADEABILITY
                       : window == ResultWindow::OperatingRange ? RESULT_OPERATING_RANGE
                                                                : RESULT_VEHICLE_POWER;
    return qobject_cast<CResultTableView*>(document.FindView(CResultTableView::ClassOf(result)));
}

} // namespace

class TestChangeFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void changeFormatSwapsChartAndTable_data();
    void changeFormatSwapsChartAndTable();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
    // The document is held by the application; this guarded pointer turns null if it is deleted.
    QPointer<CConfigDoc> m_Manual;
};

void TestChangeFormat::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-change-format", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    QCOMPARE(m_App->Services().DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CMainFrame>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Manual = OpenSampleCopy(*m_App, m_Folders->Root(), MANUAL, "manual.cfg");
    QVERIFY(m_Manual);
}

void TestChangeFormat::cleanupTestCase()
{
    // Documents close first, while the main window whose MDI area they use still exists.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestChangeFormat::init()
{
    // Set before each row, so the rows do not depend on the units the user's settings start with.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

void TestChangeFormat::changeFormatSwapsChartAndTable_data()
{
    // The enumeration travels as an int, a type Qt Test columns know without registration, and is
    // cast back in the test.
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("chartTitle");
    QTest::addColumn<QString>("tableTitle");
    QTest::newRow("gradeability") << int(ResultWindow::Gradeability) << "Gradeability"
                                  << "Gradeability Table";
    QTest::newRow("operating range") << int(ResultWindow::OperatingRange) << "Operating Range"
                                     << "Operating Range Table";
    QTest::newRow("vehicle power") << int(ResultWindow::VehiclePower) << "Vehicle Power"
                                   << "Vehicle Power Table";
}

void TestChangeFormat::changeFormatSwapsChartAndTable()
{
    QFETCH(int, window);
    QFETCH(QString, chartTitle);
    QFETCH(QString, tableTitle);
    const auto result = static_cast<ResultWindow>(window);
    CViewFormats& formats = m_Frame->ViewFormats();
    // The reference leads to the window's own formats, so this assignment resets them and the
    // toggle below opens the chart, whatever the previous row left behind.
    formats = CViewFormats();
    m_Frame->resize(1000, 700);
    m_Frame->show();
    // A toggle opens the window here because no window of this result is open yet.
    m_Manual->GetResults().ToggleResultWindow(result, formats);
    CReportView* chartView = chartOf(*m_Manual, result);
    QVERIFY(chartView);
    QCOMPARE(QString::fromStdString(chartView->GetViewTitle()), chartTitle);
    // ChangeFormat receives the MDI area and no view, so the active subwindow decides what is
    // swapped.
    m_Frame->MdiArea()->setActiveSubWindow(chartView->GetParentFrame());

    ChangeFormat(*m_App, *m_Frame->MdiArea(), formats);
    // Objects released with deleteLater are deleted only when their event is delivered. The test
    // does not return to an event loop here, so it delivers those events itself; otherwise the
    // replaced chart could still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CTorvaneView* tableView = tableOf(*m_Manual, result);
    QVERIFY(tableView);
    QVERIFY(!chartOf(*m_Manual, result));
    QCOMPARE(QString::fromStdString(tableView->GetViewTitle()), tableTitle);

    // The table must be the active window for the swap back. The old chartView pointer is not used
    // again until it has been looked up afresh.
    m_Frame->MdiArea()->setActiveSubWindow(tableView->GetParentFrame());
    ChangeFormat(*m_App, *m_Frame->MdiArea(), formats);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chartView = chartOf(*m_Manual, result);
    QVERIFY(chartView);
    QVERIFY(!tableOf(*m_Manual, result));
    // Deleting the frame takes the chart with it, so the next row begins without this window.
    delete chartView->GetParentFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TORVANE_TEST_CLASS(TestChangeFormat)
#include "test_change_format.moc"
