// The File Details panel of the document open dialog: the summary text with
// its final stops, the date of the last save, what a file that is no compound
// file and one without summary information do to what the panel shows, and
// the dialog itself showing a sample configuration's details.
#include "app/custom_file_dialog.h"
#include "app/rules/file_details.h"
#include "foundation/storage_helper.h"
#include "foundation/summary.h"
#include "test_classes.h"

#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QTreeView>

#include "shots.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

// Before its first use as a column type, as Clang requires.
Q_DECLARE_METATYPE(FILETIME)

namespace {

struct ScratchFolder {
    ScratchFolder() : root(fs::temp_directory_path() / ("torvane-filedetails-" + std::to_string(::getpid())))
    {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~ScratchFolder()
    {
        std::error_code error;
        fs::remove_all(root, error);
    }
    fs::path root;
};

FILETIME dayTime(std::chrono::year_month_day day, std::chrono::hours hour = std::chrono::hours(12))
{
    return FileTimeFromSystemClock(std::chrono::sys_days(day) + hour);
}

// A compound file with a configuration's header and, when summary is given,
// that summary information.
void writeDocument(const fs::path& path, const CSummary* summary)
{
    CStorageHelper root;
    QCOMPARE(root.CreateDocument(path), S_OK);
    QCOMPARE(root.WriteHeader(1), S_OK);
    if (summary)
        QCOMPARE(summary->Write(root), S_OK);
    QCOMPARE(root.Commit(), S_OK);
}

CSummary summaryOf(const std::string& title, const std::string& subject)
{
    CSummary summary;
    summary.m_Title = title;
    summary.m_Subject = subject;
    summary.m_LastAuthor = "Dana Whitfield";
    summary.m_LastSaved = dayTime(std::chrono::year(2009) / std::chrono::March / 7);
    return summary;
}

// Moves the current item of the dialog's file list to the file of that name,
// as a click does; false while the list has not shown it yet.
bool makeCurrent(QFileDialog& dialog, const QString& name)
{
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!list || !list->model())
        return false;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, list->rootIndex());
        if (index.data().toString() == name) {
            list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
            return true;
        }
    }
    return false;
}

} // namespace

class TestFileDetails : public QObject {
    Q_OBJECT
private slots:
    void summaryText_data();
    void summaryText();
    void lastSaveDate_data();
    void lastSaveDate();
    void filesWithoutSummary();
    void dialogShowsTheSelectedConfiguration();
    void namesAreWholeAtTheOpeningSize();
};

void TestFileDetails::summaryText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("shown");
    QTest::newRow("both get a stop") << "Line haul 450"
                                     << "Prepared for Aldous of Brenn Haulage"
                                     << "Line haul 450.  Prepared for Aldous of Brenn Haulage.";
    QTest::newRow("no second stop") << "Line haul 450."
                                    << "Prepared for no customer."
                                    << "Line haul 450.  Prepared for no customer.";
    QTest::newRow("neither") << ""
                             << ""
                             << "  ";
    QTest::newRow("subject only") << ""
                                  << "Prepared for no customer"
                                  << "  Prepared for no customer.";
}

void TestFileDetails::summaryText()
{
    QFETCH(QString, title);
    QFETCH(QString, subject);
    QFETCH(QString, shown);
    ScratchFolder scratch;
    const fs::path path = scratch.root / "truck.cfg";
    const CSummary summary = summaryOf(title.toStdString(), subject.toStdString());
    writeDocument(path, &summary);
    CFileDetails details;
    details.ShowFileSummary(path);
    QCOMPARE(QString::fromStdString(details.GetSummaryText()), shown);
    QCOMPARE(details.GetAuthor(), std::string("Dana Whitfield"));
    QCOMPARE(details.GetDate(), std::string("03/07/2009"));
}

void TestFileDetails::lastSaveDate_data()
{
    QTest::addColumn<FILETIME>("time");
    QTest::addColumn<QString>("shown");
    using namespace std::chrono;
    QTest::newRow("7 March 2009") << dayTime(year(2009) / March / 7) << "03/07/2009";
    QTest::newRow("last second of a year")
        << FileTimeFromSystemClock(sys_days(year(2009) / December / 31) + 86399s) << "12/31/2009";
    QTest::newRow("first of a leap day") << dayTime(year(2008) / February / 29, hours(0)) << "02/29/2008";
    QTest::newRow("not saved") << FILETIME{} << "";
}

void TestFileDetails::lastSaveDate()
{
    QFETCH(FILETIME, time);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(FileDetailsDate(time)), shown);
}

// After a configuration: a compound file without summary information leaves
// its details; a text file, a missing file and a folder empty them.
void TestFileDetails::filesWithoutSummary()
{
    ScratchFolder scratch;
    const fs::path config = scratch.root / "truck.cfg";
    const CSummary summary = summaryOf("Line haul 450", "Prepared for no customer");
    writeDocument(config, &summary);
    const fs::path bare = scratch.root / "bare.cfg";
    writeDocument(bare, nullptr);
    const fs::path text = scratch.root / "notes.txt";
    std::ofstream(text) << "Line haul 450\n";

    for (const fs::path& emptying : {text, scratch.root / "missing.cfg", scratch.root}) {
        CFileDetails details;
        details.ShowFileSummary(config);
        details.ShowFileSummary(bare);
        QCOMPARE(details.GetSummaryText(), std::string("Line haul 450.  Prepared for no customer."));
        QCOMPARE(details.GetAuthor(), std::string("Dana Whitfield"));
        QCOMPARE(details.GetDate(), std::string("03/07/2009"));
        details.ShowFileSummary(emptying);
        QCOMPARE(details.GetSummaryText(), std::string());
        QCOMPARE(details.GetAuthor(), std::string());
        QCOMPARE(details.GetDate(), std::string());
    }
}

// Selecting a file in the dialog fills the panel from it.
void TestFileDetails::dialogShowsTheSelectedConfiguration()
{
    ScratchFolder scratch;
    const fs::path sample = scratch.root / "Manual T10-1650.cfg";
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", sample);
    std::ofstream(scratch.root / "notes.txt") << "not a document\n";
    CSummary expected;
    {
        CStorageHelper root;
        QCOMPARE(root.OpenDocument(sample), S_OK);
        QCOMPARE(expected.Read(root), S_OK);
    }
    QVERIFY(!expected.m_Title.empty() || !expected.m_Subject.empty());

    CCustomFileDialog dialog(
        nullptr, QStringLiteral("Open Configuration File"), QString::fromStdString(scratch.root.string()),
        {QStringLiteral("Configuration Files (*.cfg)"), QStringLiteral("All Files (*.*)")});
    dialog.resize(860, 540);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Open Configuration File"));
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Configuration Files (*.cfg)"));
    QTRY_VERIFY(makeCurrent(dialog, QStringLiteral("Manual T10-1650.cfg")));
    const QString summaryText =
        QString::fromStdString(WithFinalStop(expected.m_Title) + "  " + WithFinalStop(expected.m_Subject));
    QTRY_COMPARE(dialog.SummaryEdit()->toPlainText(), summaryText);
    QCOMPARE(dialog.AuthorEdit()->text().toStdString(), expected.m_LastAuthor);
    QCOMPARE(dialog.DateEdit()->text().toStdString(), FileDetailsDate(expected.m_LastSaved));
    QVERIFY(dialog.SummaryEdit()->isReadOnly());
    QVERIFY(dialog.AuthorEdit()->isReadOnly());
    SaveShot(&dialog, QStringLiteral("open_dialog_file_details"));

    dialog.selectNameFilter(QStringLiteral("All Files (*.*)"));
    QTRY_VERIFY(makeCurrent(dialog, QStringLiteral("notes.txt")));
    QTRY_COMPARE(dialog.SummaryEdit()->toPlainText(), QString());
    QCOMPARE(dialog.AuthorEdit()->text(), QString());
    QCOMPARE(dialog.DateEdit()->text(), QString());
}

// At Qt's own width the names column cut the samples' names to "Aut...cfg",
// two of them alike; the system's file type (a performance comparison read
// as a picture) is not shown.
void TestFileDetails::namesAreWholeAtTheOpeningSize()
{
    // As on a first start: no columns that an earlier dialog left for Qt's
    // file dialogs to restore.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    CCustomFileDialog dialog(nullptr, QStringLiteral("Open Configuration File"),
                             QString::fromStdString((fs::path(TORVANE_SOURCE_DIR) / "samples").string()),
                             {QStringLiteral("Configuration Files (*.cfg)")});
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view);
    const QString longest = QStringLiteral("Automated VX9-OA-1450.cfg");
    QTRY_VERIFY(makeCurrent(dialog, longest));
    const QModelIndex index = view->selectionModel()->currentIndex();
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    QVERIFY2(view->visualRect(index).width() >= view->fontMetrics().horizontalAdvance(longest) + icon,
             qPrintable(QString::number(view->visualRect(index).width())));
    QVERIFY(dialog.frameGeometry().width() <= dialog.screen()->availableGeometry().width());
    QVERIFY(view->isColumnHidden(2));
}

TORVANE_TEST_CLASS(TestFileDetails)
#include "test_file_details.moc"
