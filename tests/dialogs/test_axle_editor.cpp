// The axle data browser and editor over fixture axle records in a scratch
// user folder: the lists by maker and drive type, ratios kept exactly, add,
// modify and delete with their refusals, and the user's files untouched by
// anything refused or cancelled.
#include "app_test_folders.h"
#include "component_dialog_fixture.h"
#include "datafiles/axle_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/axle_editor_dialogs.h"
#include "editor_fixture.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "scripted_sink.h"
#include "shots.h"
#include "test_classes.h"
#include "test_services.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

namespace {

// The one table held by the data file manager. The tests change it here and the dialogs show the
// result, so both work on the same records.
CAxleDataFile& axles()
{
    return GetDataFileManager()->GetAxleDataFile();
}

// AddAxle returns 0 on success. A failed QCOMPARE leaves only this helper, so the calling test
// still runs on without the record.
void addAxle(const char* maker, int driveAxles, double ratio)
{
    CAxleData record;
    record.m_Manufacturer = maker;
    record.m_NDriveAxles = driveAxles;
    record.m_Ratio = ratio;
    QCOMPARE(axles().AddAxle(record, false), 0);
}

// Walks the records from index 0 until GetRecord returns something other than 0. Ratios are
// compared with ==, not rounded, so a record of 3.7083 is not found by asking for 3.708.
bool hasAxleIn(const CAxleDataFile& table, const char* maker, int driveAxles, double ratio)
{
    CAxleData record;
    for (int i = 0; table.GetRecord(record, i) == 0; ++i)
        if (record.m_Manufacturer == maker && record.m_NDriveAxles == driveAxles && record.m_Ratio == ratio)
            return true;
    return false;
}

// Looks in the live table only. To prove that a record reached the disk, load a second table and
// ask hasAxleIn.
bool hasAxle(const char* maker, int driveAxles, double ratio)
{
    return hasAxleIn(axles(), maker, driveAxles, ratio);
}

// Keeps the order of the rows, so a comparison with the result checks the sorting as well as the
// contents.
QStringList itemsOf(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QStringList itemsOf(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Finds the button by its object name. findChild gives null if no child has that name, and the
// callers click the result unchecked.
QPushButton* okOf(QWidget* dialog)
{
    return dialog->findChild<QPushButton*>(QStringLiteral("ok"));
}

} // namespace

// Folders and services are made once and shared by all tests, while init rebuilds the records
// before each test. A test may therefore change or empty the table without regard to the next one.
class TestAxleEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void opensOnTheFirstRecord();
    void anEmptyTable();
    void exactRatiosAreModifiedAndDeleted();
    void deletingTheLastRatioRefills();
    void deleteAsksFirst();
    void editorRefusals();
    void altRLeadsToTheRatio();
    void modifyToAnotherRecordsKey();

private:
    // Needs m_Folders, so it may be called only between initTestCase and cleanupTestCase. The
    // tests compare snapshots of this folder to show that nothing was written.
    std::filesystem::path userFolder() const { return m_Folders->Root() / "user"; }

    // Declared before the services, so that even without cleanupTestCase the services would be
    // destroyed first and the folders last.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTestServices> m_Services;
};

void TestAxleEditor::initTestCase()
{
    // The folders must stand before the services are made, as the services load their data at
    // start-up.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-axle-editor", CAppTestFolders::Data::Shipped);
    m_Services = std::make_unique<CTestServices>(CTestServices::DataLoad::AtStartUp);
}

void TestAxleEditor::cleanupTestCase()
{
    // The reverse of the set-up: the services go while their folders still exist.
    m_Services.reset();
    m_Folders.reset();
}

// Five records with known gaps: Dana has no tridem axle, Acme no single one, and Acme's only
// tandem ratio has four decimals. The expectations in the tests rest on exactly these.
void TestAxleEditor::init()
{
    // Without this, records from start-up or from the previous test would turn up in the lists
    // being compared.
    axles().ResetLists();
    // Added first on purpose: opensOnTheFirstRecord expects the browser to start on this record,
    // although Acme comes first in the sorted list.
    addAxle("Dana", 2, 3.55);
    addAxle("Dana", 2, 4.10);
    addAxle("Dana", 1, 3.42);
    addAxle("Acme", 2, 3.7083);
    addAxle("Acme", 3, 4.33);
    // Brings the file on disk into line with the table before a test takes its snapshot of the
    // user folder.
    QCOMPARE(axles().WriteBinaryFile(), 0);
}

// Two orders are at work: makers are listed alphabetically, but the opening selection follows the
// first record of the table, Dana with two drive axles.
void TestAxleEditor::opensOnTheFirstRecord()
{
    CAxleSelDialog browser;
    ShowActive(&browser);
    SaveShot(&browser, "axle_browser");
    QCOMPARE(itemsOf(browser.Makers()), (QStringList{"Acme", "Dana"}));
    QCOMPARE(browser.Makers()->currentItem()->text(), QString("Dana"));
    // The index of a drive type button is the number of drive axles less one: 0 is single, 1
    // tandem, 2 tridem.
    QVERIFY(browser.DriveType(1)->isChecked());
    QCOMPARE(itemsOf(browser.Ratios()), (QStringList{"3.550", "4.100"}));
    QVERIFY(browser.ModifyButton()->isEnabled());

    // Changing the maker keeps the drive type, so this shows Acme's tandem axles. The list rounds
    // to three decimals: 3.7083 appears as 3.708.
    browser.Makers()->setCurrentRow(0);
    QCOMPARE(itemsOf(browser.Ratios()), (QStringList{"3.708"}));
    QVERIFY(browser.DriveType(1)->isChecked());
    // Acme has no single axle. With no ratio to act on, Modify and Delete are disabled, but Add
    // must stay usable.
    browser.DriveType(0)->click();
    QCOMPARE(itemsOf(browser.Ratios()), QStringList{});
    QVERIFY(!browser.ModifyButton()->isEnabled());
    QVERIFY(!browser.DeleteButton()->isEnabled());
    QVERIFY(browser.AddButton()->isEnabled());
    browser.DriveType(2)->click();
    QCOMPARE(itemsOf(browser.Ratios()), (QStringList{"4.330"}));
}

void TestAxleEditor::anEmptyTable()
{
    axles().ResetLists();
    CScopedRecordingSink sink;
    CAxleSelDialog browser;
    ShowActive(&browser);
    QCOMPARE(browser.Makers()->count(), 0);
    QCOMPARE(browser.Ratios()->count(), 0);
    QVERIFY(!browser.ModifyButton()->isEnabled());
    QVERIFY(!browser.DeleteButton()->isEnabled());
    // Set up before the click on Add, because that click does not return until the modal editor
    // has closed.
    WhenModal([](QWidget* modal) {
        auto* editor = qobject_cast<CAxleEdDialog*>(modal);
        QVERIFY(editor);
        // Held until the lambda ends, so that a check failing halfway still closes the editor
        // instead of leaving the click on Add waiting for it.
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        SaveShot(editor, "axle_editor_add");
        editor->Manufacturer()->setEditText("Neu");
        // The ratio goes in before the drive type is clicked, since that click checks the ratio
        // too, as the byRadio case in editorRefusals shows.
        TypeInto(editor->Ratio(), "4.11");
        editor->DriveType(1)->click();
        okOf(editor)->click();
    });
    browser.AddButton()->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    QVERIFY(hasAxle("Neu", 2, 4.11));
    QCOMPARE(itemsOf(browser.Makers()), QStringList{"Neu"});
    QCOMPARE(itemsOf(browser.Ratios()), QStringList{"4.110"});

    // A second table read from disk shows that Add wrote the file and did not only change the
    // table in memory.
    CAxleDataFile reloaded;
    QVERIFY(reloaded.Load() >= 0);
    QVERIFY(hasAxleIn(reloaded, "Neu", 2, 4.11));
}

// Follows Acme's 3.7083 through a change of type and a deletion. The browser shows 3.708, so
// working from the displayed text would lose the last digit and miss the record.
void TestAxleEditor::exactRatiosAreModifiedAndDeleted()
{
    CScriptedSink sink({IDYES});
    CAxleSelDialog browser;
    ShowActive(&browser);
    browser.Makers()->setCurrentRow(0);
    QCOMPARE(browser.Ratios()->currentText(), QString("3.708"));
    WhenModal([](QWidget* modal) {
        auto* editor = qobject_cast<CAxleEdDialog*>(modal);
        QVERIFY(editor);
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        // The editor shows the full value where the browser rounds. Otherwise pressing OK would
        // store 3.708.
        QCOMPARE(editor->Ratio()->text(), QString("3.7083"));
        // Only the type changes: the ratio stays exactly as it was.
        editor->DriveType(2)->click();
        okOf(editor)->click();
    });
    browser.ModifyButton()->click();
    // Modify asks nothing, so the scripted Yes is still there for the deletion below.
    QVERIFY(sink.Texts().empty());
    // The drive type is part of what identifies a record: the change must leave one record under
    // the new type and none under the old.
    QVERIFY(hasAxle("Acme", 3, 3.7083));
    QVERIFY(!hasAxle("Acme", 2, 3.7083));

    browser.DriveType(2)->click();
    QCOMPARE(itemsOf(browser.Ratios()), (QStringList{"3.708", "4.330"}));
    browser.Ratios()->setCurrentIndex(0);
    browser.DeleteButton()->click();
    // The question uses the rounded ratio, yet the record removed is the exact 3.7083.
    QCOMPARE(sink.Texts(), std::vector<std::string>{"Delete the tridem axle ratio 3.708 of Acme?"});
    // The mask picks out the default button bits of the message box flags. The second button is
    // the default, so a hasty Enter does not delete.
    QCOMPARE(sink.Flags().front() & 0xF00u, static_cast<unsigned>(MB_DEFBUTTON2));
    QVERIFY(!hasAxle("Acme", 3, 3.7083));
    QCOMPARE(itemsOf(browser.Ratios()), QStringList{"4.330"});
    QCOMPARE(browser.Ratios()->currentIndex(), 0);
}

// Acme still has a tridem axle of 4.33, but the browser does not stay on the emptied tandem list:
// it moves to Dana's tandem axles, where there is a ratio to select.
void TestAxleEditor::deletingTheLastRatioRefills()
{
    CScriptedSink sink({IDYES});
    CAxleSelDialog browser;
    ShowActive(&browser);
    browser.Makers()->setCurrentRow(0); // Acme, tandem: 3.7083 alone
    browser.DeleteButton()->click();
    QVERIFY(!hasAxle("Acme", 2, 3.7083));
    QCOMPARE(browser.Makers()->currentItem()->text(), QString("Dana"));
    QVERIFY(browser.DriveType(1)->isChecked());
    QCOMPARE(itemsOf(browser.Ratios()), (QStringList{"3.550", "4.100"}));
}

void TestAxleEditor::deleteAsksFirst()
{
    // Taken before any dialog opens and compared after the answer No, to show that asking alone
    // writes nothing.
    const auto before = FilesUnder(userFolder());
    {
        CScriptedSink sink; // the default answer: No
        CAxleSelDialog browser;
        ShowActive(&browser);
        browser.DeleteButton()->click();
        QCOMPARE(sink.Texts().size(), std::size_t{1});
        QCOMPARE(itemsOf(browser.Ratios()), (QStringList{"3.550", "4.100"}));
    }
    QVERIFY(hasAxle("Dana", 2, 3.55));
    QCOMPARE(FilesUnder(userFolder()), before);

    // A record gone behind the browser's back: the refusal is told and the row stays.
    CScriptedSink sink({IDYES});
    CAxleSelDialog browser;
    ShowActive(&browser);
    CAxleData key;
    key.m_Manufacturer = "Dana";
    key.m_NDriveAxles = 2;
    key.m_Ratio = 3.55;
    // Deletes the selected record directly in the table. The browser is not told and still shows
    // 3.550.
    QCOMPARE(axles().DeleteAxle(key, false), 0);
    browser.DeleteButton()->click();
    // Two messages: the question, answered Yes, and then the refusal.
    QCOMPARE(sink.Texts().size(), std::size_t{2});
    QCOMPARE(sink.Texts()[1],
             std::string("The record could not be deleted.\n\nThe record is no longer in the table; "
                         "nothing was changed."));
    QCOMPARE(itemsOf(browser.Ratios()), (QStringList{"3.550", "4.100"}));
}

// Alt+R is the ratio's alone: what is typed after it goes into the ratio,
// not to a drive type that would then be taken with its preset ratio.
void TestAxleEditor::altRLeadsToTheRatio()
{
    CScopedRecordingSink sink;
    // The third argument is the index of the drive type button, not the axle count: 1 means
    // tandem, as the check at the end confirms.
    CAxleEdDialog editor(CAxleEdValues::Mode::Add, "Dana", 1, 2.47);
    ShowEditor(&editor);
    QTest::keyClick(&editor, Qt::Key_R, Qt::AltModifier);
    // Waits for the focus, which may arrive only after further events have been handled.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Ratio()));
    editor.Ratio()->selectAll();
    // Sent to whichever widget has the focus, not to the ratio field by name, so that a shortcut
    // leading elsewhere would be noticed.
    QTest::keyClicks(QApplication::focusWidget(), "3.91");
    QCOMPARE(editor.Ratio()->text(), QString("3.91"));
    QVERIFY(editor.DriveType(1)->isChecked());
    editor.reject();
}

void TestAxleEditor::editorRefusals()
{
    const auto before = FilesUnder(userFolder());
    CScopedRecordingSink sink;
    // Opened on a key that is already in the table, so pressing OK without any change must be
    // refused as a duplicate.
    CAxleEdDialog editor(CAxleEdValues::Mode::Add, "Dana", 1, 3.55);
    ShowEditor(&editor);
    SaveShot(&editor, "axle_editor");
    QCOMPARE(itemsOf(editor.Manufacturer()), (QStringList{"Acme", "Dana"}));
    QVERIFY(editor.DriveType(1)->isChecked());
    okOf(&editor)->click();
    QCOMPARE(Prompts(sink),
             std::vector<std::string>{"The tandem axle ratio 3.550 of 'Dana' is already in the list."});
    QVERIFY(editor.isVisible());

    // No maker, or one of blanks and commas only: a blank row the browser
    // could not select again. Asked for before the ratio.
    TypeInto(editor.Ratio(), "x");
    for (const char* maker : {"", "  ", ", ,"}) {
        // Prompts compares everything recorded so far, so each round has to start from an empty
        // sink.
        sink.Sink().Clear();
        editor.Manufacturer()->setEditText(QString::fromUtf8(maker));
        okOf(&editor)->click();
        QCOMPARE(Prompts(sink), std::vector<std::string>{"Please enter a manufacturer."});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Manufacturer()));
        QVERIFY(editor.isVisible());
    }
    // A valid maker again, or the checks below would stop at the manufacturer and never reach the
    // ratio.
    editor.Manufacturer()->setEditText(QStringLiteral("Dana"));

    // byRadio tells whether the ratio is checked by clicking a drive type instead of OK; both must
    // refuse it.
    struct CASE {
        const char* ratio;
        bool byRadio;
    };
    // Values just outside the limits of 1 and 12, and one that is no number and gets a different
    // message.
    for (const CASE c : {CASE{"0.99", false}, CASE{"12.01", false}, CASE{"12.01", true}, CASE{"x", false}}) {
        sink.Sink().Clear();
        TypeInto(editor.Ratio(), c.ratio);
        if (c.byRadio)
            editor.DriveType(0)->click();
        else
            okOf(&editor)->click();
        const std::string expected = std::string(c.ratio) == "x"
                                         ? "Ratio: Please enter a number."
                                         : "Ratio: Please enter a number between 1 and 12.";
        QCOMPARE(Prompts(sink), std::vector<std::string>{expected});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Ratio()));
        QVERIFY(editor.isVisible());
    }
    QCOMPARE(FilesUnder(userFolder()), before);

    // Ten characters at most; a comma is stored as a blank.
    sink.Sink().Clear();
    // Thirteen characters are typed and the last three dropped. The field keeps the comma in
    // "Long,Name-"; it becomes a blank only when the record is stored.
    editor.Manufacturer()->lineEdit()->clear();
    QTest::keyClicks(editor.Manufacturer()->lineEdit(), "Long,Name-Cut");
    QCOMPARE(editor.Manufacturer()->currentText(), QString("Long,Name-"));
    TypeInto(editor.Ratio(), "5.29");
    okOf(&editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    QVERIFY(!editor.isVisible());
    // One drive axle, though the editor opened on tandem: the click on DriveType(0) in the loop
    // stayed in force even though the ratio was refused.
    QVERIFY(hasAxle("Long Name-", 1, 5.29));
    QVERIFY(FilesUnder(userFolder()) != before);
}

void TestAxleEditor::modifyToAnotherRecordsKey()
{
    const auto before = FilesUnder(userFolder());
    CScopedRecordingSink sink;
    // Dana has tandem ratios of 3.55 and 4.10. Changing the second to 3.55 would give two records
    // with the same key, so OK is refused and the typed text stays for correction.
    CAxleEdDialog editor(CAxleEdValues::Mode::Modify, "Dana", 1, 4.10);
    ShowEditor(&editor);
    TypeInto(editor.Ratio(), "3.55");
    okOf(&editor)->click();
    QCOMPARE(Prompts(sink),
             std::vector<std::string>{"The tandem axle ratio 3.550 of 'Dana' is already in the list."});
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.Ratio()->text(), QString("3.55"));
    editor.reject();
    QVERIFY(hasAxle("Dana", 2, 4.10));
    QCOMPARE(FilesUnder(userFolder()), before);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
TORVANE_TEST_CLASS(TestAxleEditor)
#include "test_axle_editor.moc"
