// The program's report output printing the shipped manual sample's
// performance report: the print dialog first, offering the report's pages,
// and nothing printed when it is cancelled.
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/report_output.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "performance/result_frame.h"
#include "reports/pages/report_pages.h"
#include "reports/printing/report_printer.h"
#include "reports/views/config_view.h"
#include "shell_test_seams.h"
#include "test_classes.h"

#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const SAMPLE = "Manual T10-1650.cfg";

// Makes a selection directly from a kind and its page types, with no Print Reports dialog
// involved.
CPageSelection chosen(std::uint8_t kind, const std::vector<int>& types)
{
    CPageSelection selection;
    selection.Choose(kind, types);
    return selection;
}

} // namespace

class TestReportOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void thePrintDialogComesFirstAndItsCancelPrintsNothing();

private:
    // The members stand in the order they are built, each needing those before it.
    // cleanupTestCase() takes them down the other way round.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
    // A QPointer turns null by itself when the document is deleted, so it cannot be left dangling
    // by CloseAllDocuments().
    QPointer<CConfigDoc> m_Config;
    // A view found in the open document and not owned here. It may be used only as long as that
    // document is open.
    CConfigView* m_ConfigView = nullptr;
};

// A check that fails here makes Qt Test skip the test itself, so the test can use the document and
// its view without looking again.
void TestReportOutput::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-report-output", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    QCOMPARE(m_App->Services().DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CMainFrame>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    // The print commands read the level of the login, here the administrator's.
    GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator);
    // The cast gives null both when opening returns nothing and when the document is of another
    // class; the next check catches either.
    m_Config = qobject_cast<CConfigDoc*>(
        m_App->OpenDocumentFile(std::string(TORVANE_SOURCE_DIR) + "/samples/" + SAMPLE));
    QVERIFY(m_Config);
    QVERIFY(m_Config->IsConfigComplete());
    m_ConfigView = m_Config->FindView<CConfigView>();
    QVERIFY(m_ConfigView);
}

// The documents go first, while the frame and the application that serve them still exist. The
// folders go last.
void TestReportOutput::cleanupTestCase()
{
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

// Print offers the report's pages in the print dialog before anything goes
// to the printer; a cancelled dialog prints nothing.
void TestReportOutput::thePrintDialogComesFirstAndItsCancelPrintsNothing()
{
    static int offered = 0;
    static bool accepted = false;
    // Takes the place of the real print dialog, which would wait for a user. It notes how many
    // pages it was offered and gives the answer set in accepted.
    SetSeam(&CShellSeams::printDialogRunner, [](QPrinter&, int pages, QWidget*) {
        offered = pages;
        return accepted;
    });
    // A failed check returns from the function at once. The guard still puts the seam back then,
    // so no later dialog is answered by this function.
    const auto restore = qScopeGuard([] { SetSeam(&CShellSeams::printDialogRunner, nullptr); });
    const CPageSelection selection = chosen(REPORT_PERFORMANCE, {PAGE_FRONT_COVER, PAGE_ACCELERATION});
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter& printer = m_App->Services().Printer();
    // Printing to a PDF file makes the outcome visible: the file exists only if something was
    // printed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);

    CReportOutput output;
    output.Print(*m_ConfigView, selection);
    QCOMPARE(offered, CountReportPages(*m_ConfigView, selection, AccessLevel::Engineering));
    QVERIFY(!QFile::exists(path));

    // The same call with the dialog accepted does write the file. This shows that the file was
    // missing before because of the cancel, and not because of a bad path or printer.
    accepted = true;
    output.Print(*m_ConfigView, selection);
    QVERIFY(QFile::exists(path));
    // The printer belongs to the application's services and outlives this test, while the
    // temporary folder does not, so the file name is taken back.
    printer.setOutputFileName({});
}

TORVANE_TEST_CLASS(TestReportOutput)
#include "test_report_output.moc"
