// Quitting the program: every changed document is asked about its changes
// before any window closes, so that a Cancel leaves every window as it was,
// whichever document was asked first; without a Cancel everything closes and
// nothing is asked twice.
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "test_classes.h"
#include "uikit/view_formats.h"

#include "app_test_folders.h"
#include "people_test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

class TestQuitting : public QObject {
    Q_OBJECT
private slots:
    void everyQuestionComesBeforeAnyWindowCloses_data();
    void everyQuestionComesBeforeAnyWindowCloses();
};

void TestQuitting::everyQuestionComesBeforeAnyWindowCloses_data()
{
    QTest::addColumn<QList<int>>("answers"); // to the save questions, in the order they come
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("quits");
    QTest::newRow("Cancel to the first") << QList<int>{IDCANCEL} << 1 << false;
    QTest::newRow("No, then Cancel") << QList<int>{IDNO, IDCANCEL} << 2 << false;
    QTest::newRow("No to both") << QList<int>{IDNO, IDNO} << 2 << true;
}

void TestQuitting::everyQuestionComesBeforeAnyWindowCloses()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(bool, quits);
    CAppTestFolders folders("torvane-quitting", CAppTestFolders::Data::Shipped);
    CTorvaneApp app(CTorvaneApp::DataLoad::AtStartUp);
    CMainFrame frame;
    MAIN_FRAME_LINKS links;
    links.closeRemainingDocuments = [&app] { app.CloseAllDocuments(); };
    frame.SetLinks(links);
    app.SetMainWindow(&frame, frame.MdiArea());
    frame.resize(1000, 700);
    frame.show();

    // A: a saved sample with two result windows, changed; B: a new
    // configuration, changed and used last.
    CAnsweringSink sink;
    const fs::path sample = folders.Root() / "A.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", sample);
    QPointer<CConfigDoc> a = qobject_cast<CConfigDoc*>(app.OpenDocumentFile(sample.string()));
    QVERIFY(a);
    a->GetResults().ToggleResultWindow(ResultWindow::Acceleration, CViewFormats());
    a->GetResults().ToggleResultWindow(ResultWindow::Gradeability, CViewFormats());
    QPointer<CConfigDoc> b = app.NewConfiguration();
    QVERIFY(b);
    // Changed once both are open: a new document asks the others first.
    a->SetModifiedFlag(true);
    b->SetModifiedFlag(true);
    frame.MdiArea()->setActiveSubWindow(frame.MdiArea()->subWindowList().back());
    const int windows = static_cast<int>(frame.MdiArea()->subWindowList().size());
    QVERIFY(windows >= 4);
    sink.Clear();
    for (int answer : answers)
        sink.Answer(answer);

    const QString changedLast = QString::fromStdString(b->GetTitle());
    QCOMPARE(frame.close(), quits);
    QStringList asked;
    for (const auto& message : sink.Messages())
        asked.append(QString::fromStdString(message.text));
    QCOMPARE(asked.size(), questions);
    // The window used last is asked first.
    QVERIFY2(asked.front().contains(changedLast), qPrintable(asked.front()));
    if (quits) {
        QVERIFY(!frame.isVisible());
        QVERIFY(frame.MdiArea()->subWindowList().isEmpty());
        QVERIFY(!a && !b);
        return;
    }
    // Nothing closed, nothing saved.
    QVERIFY(frame.isVisible());
    QVERIFY(a && b);
    QCOMPARE(static_cast<int>(frame.MdiArea()->subWindowList().size()), windows);
    QVERIFY(a->IsModified() && b->IsModified());
    QCOMPARE(app.Finders().GetOpenConfigCount(), 2);
    app.CloseAllDocuments();
}

TORVANE_TEST_CLASS(TestQuitting)
#include "test_quitting.moc"
