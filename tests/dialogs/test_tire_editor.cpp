// The tire data browser and editor over fixture tire records in a scratch
// user folder: models by type with their size in both units, add, modify
// (the loaded radius kept until the size changes) and delete, refusals that
// keep the editor open, and the user's files untouched by them.
#include "app_test_folders.h"
#include "component_dialog_fixture.h"
#include "datafiles/tire_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/tire_editor_dialogs.h"
#include "editor_fixture.h"
#include "foundation/file_lock.h"
#include "foundation/lock_holder.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "scripted_sink.h"
#include "shots.h"
#include "test_classes.h"
#include "test_services.h"
#include "uikit/lock_wait_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

namespace {

// Hands out the data manager's own table, so the fixture records and the checks concern the same
// data that the dialogs show and change.
CTireDataFile& tires()
{
    return GetDataFileManager()->GetTireDataFile();
}

// The table reports success as 0. A failed check here ends this helper alone, but the running test
// is still marked as failed.
void addTire(int type, const char* model, int size, double radius)
{
    CTireData record;
    record.m_Type = type;
    record.m_Model = model;
    record.m_Size = size;
    record.m_LoadedRadius = radius;
    QCOMPARE(tires().AddTire(record, false), 0);
}

// Walks the records from index 0 until GetRecord() returns something other than 0, which marks the
// end, and returns the first match or nothing. Taking the table as a parameter lets a test look
// both in the live table and in one freshly loaded from disk.
std::optional<CTireData> tireIn(const CTireDataFile& table, int type, const char* model)
{
    CTireData record;
    for (int i = 0; table.GetRecord(record, i) == 0; ++i)
        if (record.m_Type == type && record.m_Model == model)
            return record;
    return std::nullopt;
}

std::optional<CTireData> tire(int type, const char* model)
{
    return tireIn(tires(), type, model);
}

// Keeps the order of the list, so a comparison also catches models that have changed places.
QStringList modelsOf(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Compares the type code stored with the item, not its row. A code that is not in the list leaves
// the selection as it was.
void chooseType(QListWidget* list, int code)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == code)
            list->setCurrentRow(row);
}

// Finds the button by its object name, so it works whatever its caption says; it gives null when
// there is no such button.
QPushButton* okOf(QWidget* dialog)
{
    return dialog->findChild<QPushButton*>(QStringLiteral("ok"));
}

} // namespace

// Every test starts from the three records that init() writes. The usual course is to show the
// browser, arrange with WhenModal() what happens in the editor, and then click a browser button,
// which does not return until that modal editor has closed. Messages go to a sink instead of the
// screen, and a listing of the user folder taken before and after shows whether anything was
// written.
class TestTireEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sizeInBothUnits_data();
    void sizeInBothUnits();
    void aTypeWithoutRecords();
    void addFromTheChosenRecord();
    void aModelIsRequired_data();
    void aModelIsRequired();
    void modifyRenamesAndKeepsTheRadius_data();
    void modifyRenamesAndKeepsTheRadius();
    void deleteSelectsTheFirstModel();
    void aSaveThatWaitsForAnotherProgramIsShownAndCanBeStopped();

private:
    std::filesystem::path userFolder() const { return m_Folders->Root() / "user"; }

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTestServices> m_Services;
};

void TestTireEditor::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-tire-editor", CAppTestFolders::Data::Shipped);
    m_Services = std::make_unique<CTestServices>(CTestServices::DataLoad::AtStartUp);
}

void TestTireEditor::cleanupTestCase()
{
    // Explicit order: the services work with files in the folders, so they go before the folders
    // do.
    m_Services.reset();
    m_Folders.reset();
}

// Runs before each test, and before each data row too, so the changes of one case never reach the
// next. Type 2 gets two models, type 1 one and type 3 none, which the tests for an empty type rely
// on.
void TestTireEditor::init()
{
    tires().ResetLists();
    addTire(2, "275/80R22.5", 516, 19.5);
    // Second of its type, so it is what index 1 of the model list means in the tests below.
    addTire(2, "295/75R22.5", 514, 19.03);
    addTire(1, "11R22.5", 489, 20.0);
    // Written out here so that the listings taken by the tests start from a saved state, and a
    // later difference comes from the dialogs.
    QCOMPARE(tires().WriteBinaryFile(), 0);
}

void TestTireEditor::sizeInBothUnits_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("edited");
    // The browser shows one decimal, while the editor shows a size per mile as the whole number
    // that is stored.
    QTest::newRow("mile") << 0 << "516.0"
                          << "revs/mile"
                          << "516";
    // 516 / 1.609344 = 320.63, shown as 320.6. Converted back, 320.6 gives 515.96, which would be
    // cut to 515, so an untouched size must not be recomputed from its text.
    QTest::newRow("km") << 1 << "320.6"
                        << "revs/km"
                        << "320.6";
}

void TestTireEditor::sizeInBothUnits()
{
    QFETCH(int, units);
    QFETCH(QString, shown);
    QFETCH(QString, label);
    QFETCH(QString, edited);
    // Set before the browser is built, so that both dialogs open with these units, and held until
    // the test ends.
    const CUnitsFor preset(units);
    CScopedRecordingSink sink;
    CTiresSelDialog browser;
    ShowActive(&browser);
    if (units == 0)
        SaveShot(&browser, "tire_browser");
    QCOMPARE(browser.Types()->currentItem()->text(), QString("Low Profile Radial"));
    // Models of the chosen type alone: 11R22.5 belongs to type 1 and is absent.
    QCOMPARE(modelsOf(browser.Models()), (QStringList{"275/80R22.5", "295/75R22.5"}));
    QCOMPARE(browser.Size()->text(), shown);
    QCOMPARE(browser.SizeUnit()->text(), label);

    // Modified with the size left alone: stored as it was, not 515.
    const auto before = FilesUnder(userFolder());
    WhenModal([edited, label](QWidget* modal) {
        auto* editor = qobject_cast<CTiresEdDialog*>(modal);
        QVERIFY(editor);
        // Held to the end of the lambda, including an early return from a failed check, so that an
        // editor which is still open gets closed and the click that opened it can return.
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        QCOMPARE(editor->Size()->text(), edited);
        QCOMPARE(editor->SizeUnit()->text(), label);
        QCOMPARE(editor->Model()->text(), QString("275/80R22.5"));
        // Changing just the model makes this a real modification while the text of the size stays
        // untouched.
        TypeInto(editor->Model(), "275/80 R22.5 X");
        okOf(editor)->click();
    });
    browser.ModifyButton()->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    // Exactly the 516 of the fixture in both units, so the km case has not gone through 320.6 and
    // back.
    QCOMPARE(tire(2, "275/80 R22.5 X")->m_Size, 516);
    // The reverse of the refusal tests: an accepted change has to show up on disk.
    QVERIFY(FilesUnder(userFolder()) != before);
}

void TestTireEditor::aTypeWithoutRecords()
{
    CScopedRecordingSink sink;
    CTiresSelDialog browser;
    ShowActive(&browser);
    chooseType(browser.Types(), 3);
    // With no record to show, the size is a row of stars, and the buttons that need a record are
    // disabled; Add still works.
    QCOMPARE(browser.Size()->text(), QString("***"));
    QCOMPARE(browser.Models()->count(), 0);
    QVERIFY(!browser.ModifyButton()->isEnabled());
    QVERIFY(!browser.DeleteButton()->isEnabled());
    WhenModal([](QWidget* modal) {
        auto* editor = qobject_cast<CTiresEdDialog*>(modal);
        QVERIFY(editor);
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        SaveShot(editor, "tire_editor");
        // The editor opens on the type chosen in the browser, so the new record lands there
        // without the type being picked again.
        QCOMPARE(editor->Types()->currentItem()->data(Qt::UserRole).toInt(), 3);
        TypeInto(editor->Model(), "385/65R22.5");
        TypeInto(editor->Size(), "520");
        okOf(editor)->click();
    });
    browser.AddButton()->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    const auto added = tire(3, "385/65R22.5");
    QVERIFY(added);
    QCOMPARE(added->m_Size, 520);
    // No radius was typed, so it comes from the size: 520 gives 18.72 here for type 3 and again
    // for type 2 in the modify test. Rounding to two decimals leaves out the digits beyond.
    QCOMPARE(std::round(added->m_LoadedRadius * 100.0) / 100.0, 18.72);
    QCOMPARE(modelsOf(browser.Models()), QStringList{"385/65R22.5"});
    QCOMPARE(browser.Size()->text(), QString("520.0"));

    // A second table read from the files proves that the record was saved and not merely kept in
    // memory.
    CTireDataFile reloaded;
    QVERIFY(reloaded.Load() >= 0);
    QVERIFY(tireIn(reloaded, 3, "385/65R22.5"));
}

void TestTireEditor::addFromTheChosenRecord()
{
    const auto before = FilesUnder(userFolder());
    CScopedRecordingSink sink;
    CTiresSelDialog browser;
    ShowActive(&browser);
    browser.Models()->setCurrentIndex(1);
    WhenModal([](QWidget* modal) {
        auto* editor = qobject_cast<CTiresEdDialog*>(modal);
        QVERIFY(editor);
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        QCOMPARE(editor->Model()->text(), QString("295/75R22.5"));
        QCOMPARE(editor->Size()->text(), QString("514"));
        // Add starts with the chosen record's values, so pressing OK without a change offers a
        // model this type already has.
        okOf(editor)->click();
        QVERIFY(editor->isVisible());
        // Just below the lower limit of 200. The model is still the duplicate one, yet the message
        // is about the size, so the size is checked before the name is looked up in the list.
        TypeInto(editor->Size(), "199");
        okOf(editor)->click();
        QVERIFY(editor->isVisible());
        // The refused field gets the focus, ready to be corrected.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->Size()));
    });
    browser.AddButton()->click();
    QCOMPARE(Prompts(sink), (std::vector<std::string>{"A tire named '295/75R22.5' is already in the list.",
                                                      "Size: Please enter a number between 200 and 2000."}));
    // Neither refusal may write anything, not even a file with the same records.
    QCOMPARE(FilesUnder(userFolder()), before);
}

void TestTireEditor::aModelIsRequired_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("model");
    QTest::newRow("add, empty") << true << "";
    QTest::newRow("add, blanks") << true << "   ";
    // A lone comma counts as no model, just as blanks do.
    QTest::newRow("add, a comma") << true << ",";
    QTest::newRow("modify, empty") << false << "";
}

// A tire without a model would be a blank entry of the model list: the
// editor asks for the model, before the size, and the files stay as they are.
void TestTireEditor::aModelIsRequired()
{
    QFETCH(bool, add);
    QFETCH(QString, model);
    const auto before = FilesUnder(userFolder());
    CScopedRecordingSink sink;
    CTiresSelDialog browser;
    ShowActive(&browser);
    // Starts as false, so the test also fails if the editor never opened and the lambda never ran.
    bool stayedOpen = false;
    WhenModal([model, &stayedOpen](QWidget* modal) {
        auto* editor = qobject_cast<CTiresEdDialog*>(modal);
        QVERIFY(editor);
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        TypeInto(editor->Model(), model);
        // The size is invalid as well, so the single message about the model shows which check
        // comes first and that it ends the attempt.
        TypeInto(editor->Size(), "x");
        okOf(editor)->click();
        stayedOpen = editor->isVisible();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->Model()));
    });
    (add ? browser.AddButton() : browser.ModifyButton())->click();
    QVERIFY(stayedOpen);
    QCOMPARE(Prompts(sink), std::vector<std::string>{"Please enter a model."});
    QCOMPARE(FilesUnder(userFolder()), before);
    // The list in the browser must be unchanged too, with no blank entry added.
    QCOMPARE(modelsOf(browser.Models()), (QStringList{"275/80R22.5", "295/75R22.5"}));
}

void TestTireEditor::modifyRenamesAndKeepsTheRadius_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("stored");
    QTest::addColumn<double>("radius");
    // The fixture's own radius. Had it been worked out again on saving, a rename would have
    // replaced a figure the user may have set.
    QTest::newRow("size kept") << "514" << 514 << 19.03;
    // A new size makes the old radius out of date, so it is computed again: 19.03 becomes 18.72.
    QTest::newRow("size changed") << "520" << 520 << 18.72;
}

void TestTireEditor::modifyRenamesAndKeepsTheRadius()
{
    QFETCH(QString, size);
    QFETCH(int, stored);
    QFETCH(double, radius);
    CScopedRecordingSink sink;
    CTiresSelDialog browser;
    ShowActive(&browser);
    browser.Models()->setCurrentIndex(1);
    WhenModal([size](QWidget* modal) {
        auto* editor = qobject_cast<CTiresEdDialog*>(modal);
        QVERIFY(editor);
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        TypeInto(editor->Model(), "295/75R22.5 New");
        TypeInto(editor->Size(), size);
        okOf(editor)->click();
    });
    browser.ModifyButton()->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    // The record is found under its new name and no longer under the old one, so the change
    // replaced it and did not add a second.
    QVERIFY(!tire(2, "295/75R22.5"));
    const auto renamed = tire(2, "295/75R22.5 New");
    QVERIFY(renamed);
    QCOMPARE(renamed->m_Size, stored);
    QCOMPARE(std::round(renamed->m_LoadedRadius * 100.0) / 100.0, radius);
}

void TestTireEditor::deleteSelectsTheFirstModel()
{
    const auto before = FilesUnder(userFolder());
    {
        CScriptedSink sink; // No
        CTiresSelDialog browser;
        ShowActive(&browser);
        browser.Models()->setCurrentIndex(1);
        browser.DeleteButton()->click();
        // The question names both the model and its type, as the same model may exist under
        // another type.
        QCOMPARE(sink.Texts(), std::vector<std::string>{"Delete the tire 295/75R22.5 (Low Profile Radial)?"});
        QCOMPARE(browser.Models()->count(), 2);
    }
    // Taken after the first browser has closed, so closing it must not write either.
    QCOMPARE(FilesUnder(userFolder()), before);
    CScriptedSink sink({IDYES});
    CTiresSelDialog browser;
    ShowActive(&browser);
    browser.Models()->setCurrentIndex(1);
    browser.DeleteButton()->click();
    QVERIFY(!tire(2, "295/75R22.5"));
    QCOMPARE(modelsOf(browser.Models()), QStringList{"275/80R22.5"});
    // Index 1 no longer exists after the deletion. The selection falls back to the first model,
    // and the size shown must follow it.
    QCOMPARE(browser.Models()->currentIndex(), 0);
    QCOMPARE(browser.Size()->text(), QString("516.0"));
}

// Another Torvane of the user's holds the lock of the tires while the user
// adds one: the wait shows what waits and on which file, Stop Waiting ends
// it, the change is refused with the reason, the editor stays open with
// what was typed and nothing is written; once the other has let go, the
// same OK saves.
void TestTireEditor::aSaveThatWaitsForAnotherProgramIsShownAndCanBeStopped()
{
    const std::filesystem::path lockFile = userFolder() / "TireU.lock";
    // Made before the listing below is taken, so the lock file itself does not count as a change.
    MakeLockFileAsTheProgramDoes(lockFile);
    CLockHolder other(lockFile);
    QVERIFY(other.Holding());
    // Each look at the clock finds a fifth of a second gone, so that the
    // test takes no time and the window still comes after its moment.
    std::chrono::milliseconds now{0};
    // The clock moves on when it is asked, not with real time, and shares its counter with the
    // test, which can then judge how long the wait has lasted.
    CLockWaitDialog waiter([&now] { return now += std::chrono::milliseconds(200); });
    waiter.SetPause(std::chrono::milliseconds(0));
    SetLockWaiter(&waiter);
    // Declared after the waiter, so it runs first on leaving the test, failed checks included, and
    // no pointer to a destroyed waiter stays installed.
    const auto restoreWaiter = qScopeGuard([] { SetLockWaiter(nullptr); });

    const auto before = FilesUnder(userFolder());
    CScopedRecordingSink sink;
    CTiresSelDialog browser;
    ShowActive(&browser);
    chooseType(browser.Types(), 3);
    QString waitText;
    bool stayedOpen = false;
    // Stops the wait once its window is the one the user can reach. The
    // window comes once the wait has lasted its moment: a wait that has
    // lasted twice as long without it has the other program let go, and
    // the test fails rather than waits for ever.
    bool windowLate = false;
    // A std::function, because the step has to name itself to be posted again. It is captured by
    // reference and therefore has to live until the save is over.
    std::function<void()> stopTheWait = [&] {
        // The editor is a modal window too. While it is still the active one, or there is none,
        // the cast gives null and the step tries again.
        auto* window = dynamic_cast<CLockWaitWindow*>(QApplication::activeModalWidget());
        if (!window && now > 2 * CLockWaitDialog::SHOW_AFTER) {
            windowLate = true;
            // Letting go of the lock ends the wait, so the click on OK returns and the failure can
            // be reported further down.
            other.Release();
            return;
        }
        if (!window) {
            // Posted again rather than looped, because the wait needs its turn in the event loop
            // to open its window.
            QTimer::singleShot(0, &browser, stopTheWait);
            return;
        }
        SaveShot(window, "lock_wait");
        waitText = window->Text()->text();
        QVERIFY(window->StopButton()->isDefault());
        // Stop Waiting is the default button, which Enter would press; Escape has to end the wait
        // as well.
        QTest::keyClick(window, Qt::Key_Escape);
    };
    // The new tire typed and OK pressed; duringOk runs as the save starts.
    const auto addTheTire = [&](std::function<void()> duringOk) {
        WhenModal([&, duringOk](QWidget* modal) {
            auto* editor = qobject_cast<CTiresEdDialog*>(modal);
            QVERIFY(editor);
            const auto end = RejectAtEnd(modal);
            ShowEditor(modal);
            TypeInto(editor->Model(), "385/65R22.5");
            TypeInto(editor->Size(), "520");
            // Posted just before the click, because click() does not return while the save waits.
            // The step runs as soon as the wait handles events; an empty function posts nothing.
            if (duringOk)
                QTimer::singleShot(0, duringOk);
            okOf(editor)->click();
            // Both conditions matter: an editor that stayed open but lost the typed model would
            // make the user enter it again.
            stayedOpen = editor->isVisible() && editor->Model()->text() == "385/65R22.5";
            if (stayedOpen)
                SaveShot(editor, "tire_editor_after_refused_save");
        });
        browser.AddButton()->click();
    };
    addTheTire(stopTheWait);
    // Checked first, since without the window the save has gone through and the later checks would
    // fail for a misleading reason.
    QVERIFY2(!windowLate, "the wait lasted twice its moment and showed no window");
    QVERIFY(waitText.contains(QString::fromStdString(lockFile.string())));
    QVERIFY(stayedOpen);
    // The wait window must be gone once the wait has been stopped.
    QVERIFY(!waiter.Window());
    // One message for the refused save: the table's, with the lock's reason.
    const auto told = Prompts(sink);
    QCOMPARE(told.size(), std::size_t(1));
    QVERIFY(told[0].starts_with("Your change to the records in " + (userFolder() / "TireU.csv").string() +
                                " was not saved: "));
    QVERIFY(told[0].find("stopped waiting") != std::string::npos);
    QVERIFY(told[0].find(lockFile.string()) != std::string::npos);
    QCOMPARE(FilesUnder(userFolder()), before);
    // The refused record must be absent from memory as well as from disk, or the browser would
    // list a tire that was never saved.
    QVERIFY(!tire(3, "385/65R22.5"));

    other.Release();
    // Drops the message of the refused save, so the check below sees just what the second attempt
    // brings.
    sink.Sink().Clear();
    // The same input with the lock free and no step to stop the wait; a fresh load then shows the
    // tire on disk.
    addTheTire({});
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    CTireDataFile reloaded;
    QVERIFY(reloaded.Load() >= 0);
    QVERIFY(tireIn(reloaded, 3, "385/65R22.5"));
}

TORVANE_TEST_CLASS(TestTireEditor)
#include "test_tire_editor.moc"
