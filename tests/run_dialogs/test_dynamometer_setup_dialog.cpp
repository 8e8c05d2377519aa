// "Dynamometer Setup": its controls and keys, the engine list's limits, the
// refusals of Run (the dialog stays and the run is untouched), what a passed
// Run hands the run, Browse, Escape, and the log box unchecked each time.
#include "dialog_checks.h"
#include "modal.h"
#include "shots.h"
#include "test_classes.h"

#include "run_dialogs/dynamometer_dialogs.h"
#include "simulation/dynamometer.h"

#include "foundation/message_sink.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Whole message texts, compared character by character, including the two spaces in kBadName. The
// first two answer Add Engine, the last two answer Run.
const char kFourEngines[] = "Only 4 engines can be selected for a run.";
const char kListed[] = "This engine is already in the list.";
const char kNoEngines[] = "Error: No engines have been selected! Aborting dynamometer run.";
const char kBadName[] = "Error: The load profile filename is not valid!  Please enter a new filename.";

// Year and type are fixed, so choices made with the default rating differ only in their id. That
// rating keeps the tabs and trailing blanks of a list row, which the setup dialog has to turn into
// "450@1800 1650@1200".
DYNO_ENGINE_CHOICE Rating(int id, const char* rating = "450@1800\t1650@1200\t\t ")
{
    return {id, "2021", "VK14", rating};
}

// "Select Engine" as the test scripts it: each call takes the next answer
// (nothing: Cancel) and is counted.
struct ScriptedChooser {
    // Taken from the front, one for each call. Once it is empty, further calls act as Cancel.
    std::deque<std::optional<DYNO_ENGINE_CHOICE>> answers;
    int calls = 0;

    // The returned function works on this object through the captured pointer, so the object has
    // to be alive whenever the function is called. Tests can refill the answers between clicks for
    // the same reason.
    CDynamometerSetupDlg::ENGINE_CHOOSER Chooser()
    {
        return [this](QWidget*) -> std::optional<DYNO_ENGINE_CHOICE> {
            // Counted before looking at the answers, so a cancelled call counts too.
            ++calls;
            if (answers.empty())
                return std::nullopt;
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

// Only the texts, in the order they were reported, so that a test can compare everything told so
// far in one step.
std::vector<std::string> Texts(const CScopedRecordingSink& sink)
{
    std::vector<std::string> texts;
    for (const auto& message : sink.Messages())
        texts.push_back(message.text);
    return texts;
}

// Shows the rows as the user reads them; the ids are kept apart, under Qt::UserRole.
QStringList RowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// A scratch folder with a profile in it.
class Scratch {
public:
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    Scratch() : m_Root(fs::temp_directory_path() / ("torvane-dyno-setup-" + std::to_string(::getpid())))
    {
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(m_Root);
        // Creates the root as well as a directory that ends in .lpf like a profile, for the case
        // where the name exists but is no file.
        fs::create_directories(m_Root / "folder.lpf");
        // The temporary stream is closed at the end of the statement, so the profile is completely
        // written before a dialog reads it.
        std::ofstream(m_Root / "trip.lpf") << "Trip\nmiles=10\nengineid=1\n0,1000,50\n";
    }
    ~Scratch()
    {
        // With an error code remove_all reports a failure there instead of throwing, which in a
        // destructor would end the program.
        std::error_code error;
        fs::remove_all(m_Root, error);
    }
    QString Path(const char* name) const { return QString::fromStdString((m_Root / name).string()); }

private:
    fs::path m_Root;
};

// A failing QVERIFY leaves only this helper: the test is marked as failed, but its caller goes on
// with the next line.
void ShowActive(QWidget* dialog)
{
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

} // namespace

// Each dialog gets its run and its engine chooser from the test. What it did is then read from
// three places: its own widgets, the fields of the run, and the messages in the recording sink.
class TestDynamometerSetupDialog : public QObject {
    Q_OBJECT
private slots:
    void controlsAndKeys();
    void theEngineListsLimits();
    void runRefusalsKeepTheDialogOpen();
    void runHandsTheEnginesOnInListOrder();
    void escapeStoresNothing();
    void theLogBoxStartsUncheckedEveryTime();
    void browseReplacesTheName();
};

void TestDynamometerSetupDialog::controlsAndKeys()
{
    CDynamometer dyno;
    ScriptedChooser chooser;
    chooser.answers = {Rating(1), Rating(2)};
    CDynamometerSetupDlg dialog(dyno, nullptr, chooser.Chooser());
    ShowActive(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dynamometer Setup"));
    QCOMPARE(dialog.AddEngineButton()->text(), QStringLiteral("&Add Engine"));
    QCOMPARE(dialog.RemoveButton()->text(), QStringLiteral("Re&move"));
    QCOMPARE(dialog.BrowseButton()->text(), QStringLiteral("&Browse..."));
    QCOMPARE(dialog.GenerateLogBox()->text(), QStringLiteral("&Generate Log File"));
    QCOMPARE(dialog.RunButton()->text(), QStringLiteral("&Run"));
    QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
    QLabel* fileLabel = BuddyLabelOf(&dialog, dialog.FileNameEdit());
    QVERIFY(fileLabel);
    QCOMPARE(fileLabel->text(), QStringLiteral("&File Name:"));
    QVERIFY(dialog.RunButton()->isDefault());
    // An autoDefault button takes over Enter while it has the focus. With that off, Enter still
    // means Run when the focus is on one of these three.
    for (QPushButton* button : {dialog.AddEngineButton(), dialog.RemoveButton(), dialog.BrowseButton()})
        QVERIFY(!button->autoDefault());
    QVERIFY(!dialog.GenerateLogBox()->isChecked());

    // The tab order runs down the dialog.
    const std::vector<QWidget*> order{
        dialog.EngineList(),   dialog.AddEngineButton(), dialog.RemoveButton(), dialog.FileNameEdit(),
        dialog.BrowseButton(), dialog.GenerateLogBox(),  dialog.RunButton(),    dialog.CancelButton()};
    // The walk starts on order[0], so the loop begins with the widget that the first Tab should
    // reach.
    dialog.EngineList()->setFocus();
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Sent to whichever widget has the focus now, as a real key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }

    // The mnemonics: Alt+A adds, Alt+M removes the selected row, Alt+G ticks the box.
    // (A mnemonic clicks its button a moment later.)
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    // Waiting for the first call before pressing Alt+A again keeps the two delayed clicks apart.
    QTRY_COMPARE(chooser.calls, 1);
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(chooser.calls, 2);
    // Both rows read the same and both are accepted, because the ids 1 and 2 differ.
    QCOMPARE(RowsOf(dialog.EngineList()),
             QStringList({"VK14, 2021, 450@1800 1650@1200", "VK14, 2021, 450@1800 1650@1200"}));
    dialog.EngineList()->setCurrentRow(0);
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(dialog.EngineList()->count(), 1);
    // The row text can't tell which engine was left, so the id stored with the row does: 1 was
    // removed, 2 remains.
    QCOMPARE(dialog.EngineList()->item(0)->data(Qt::UserRole).toInt(), 2);
    QTest::keyClick(&dialog, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(dialog.GenerateLogBox()->isChecked());
    SaveShot(&dialog, QStringLiteral("dynamometer_setup"));
}

void TestDynamometerSetupDialog::theEngineListsLimits()
{
    CScopedRecordingSink sink;
    CDynamometer dyno;
    ScriptedChooser chooser;
    // Rating 13 fills all four columns and ends in blanks. Its row must show each tab as one space
    // and drop the blanks at the end.
    chooser.answers = {Rating(11), Rating(12), Rating(13, "500@1900\t1850@1100\t550@1900\t#1   "),
                       Rating(14)};
    CDynamometerSetupDlg dialog(dyno, nullptr, chooser.Chooser());
    dialog.show();
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(dialog.AddEngineButton(), Qt::LeftButton);
    QCOMPARE(dialog.EngineList()->count(), 4);
    QCOMPARE(dialog.EngineList()->item(2)->text(),
             QStringLiteral("VK14, 2021, 500@1900 1850@1100 550@1900 #1"));

    // The fifth: the message, and Select Engine never opens.
    QTest::mouseClick(dialog.AddEngineButton(), Qt::LeftButton);
    // Still 4: the limit is checked before the chooser is called, not after an engine was picked.
    QCOMPARE(chooser.calls, 4);
    QCOMPARE(Texts(sink), std::vector<std::string>{kFourEngines});

    // Removing with nothing selected changes nothing.
    dialog.EngineList()->clearSelection();
    // The current row outlives clearSelection(), so Remove has to look at the selection and not at
    // the current row.
    QTest::mouseClick(dialog.RemoveButton(), Qt::LeftButton);
    QCOMPARE(dialog.EngineList()->count(), 4);

    // A rating twice: told, one row kept; removed and added again: taken.
    dialog.EngineList()->setCurrentRow(1);
    // Row 1 holds engine 12, which leaves 11, 13 and 14 and makes room for one more.
    QTest::mouseClick(dialog.RemoveButton(), Qt::LeftButton);
    // This 13 has the default rating text, unlike the one already listed, so it can only be
    // recognised by its id. The 12 is free again because its row is gone.
    chooser.answers = {Rating(13), Rating(12)};
    QTest::mouseClick(dialog.AddEngineButton(), Qt::LeftButton);
    QCOMPARE(Texts(sink), (std::vector<std::string>{kFourEngines, kListed}));
    QCOMPARE(dialog.EngineList()->count(), 3);
    QTest::mouseClick(dialog.AddEngineButton(), Qt::LeftButton);
    QCOMPARE(dialog.EngineList()->count(), 4);
    QList<int> ids;
    for (int i = 0; i < dialog.EngineList()->count(); ++i)
        ids << dialog.EngineList()->item(i)->data(Qt::UserRole).toInt();
    // The engine added again goes to the end and doesn't return to its old place: 11, 12, 13, 14
    // became 11, 13, 14 and then 11, 13, 14, 12.
    QCOMPARE(ids, QList<int>({11, 13, 14, 12}));

    // Select Engine cancelled: nothing added, nothing told.
    dialog.EngineList()->setCurrentRow(3);
    // Row 3 is the 12 just added. With three engines left the limit doesn't stop Add Engine, and
    // since both answers are used up the chooser returns nothing.
    QTest::mouseClick(dialog.RemoveButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.AddEngineButton(), Qt::LeftButton);
    QCOMPARE(dialog.EngineList()->count(), 3);
    QCOMPARE(sink.Messages().size(), std::size_t{2});
}

void TestDynamometerSetupDialog::runRefusalsKeepTheDialogOpen()
{
    Scratch scratch;
    // The first two cases expect the same message with and without a usable file, so the engines
    // are checked before the name. The other four have an engine and fail on the name alone.
    struct {
        const char* what;
        bool engines;
        QString fileName;
        const char* message;
    } const cases[] = {
        {"no engines, no name", false, QString(), kNoEngines},
        {"no engines, a good file", false, scratch.Path("trip.lpf"), kNoEngines},
        {"no name", true, QString(), kBadName},
        {"missing file", true, scratch.Path("missing.lpf"), kBadName},
        {"folder", true, scratch.Path("folder.lpf"), kBadName},
        {"wildcard pattern", true, scratch.Path("*.lpf"), kBadName},
    };
    for (const auto& c : cases) {
        // Sink, run, chooser and dialog are new for each case, so no message or engine carries
        // over from the one before.
        CScopedRecordingSink sink;
        CDynamometer dyno;
        ScriptedChooser chooser;
        chooser.answers = {Rating(7)};
        CDynamometerSetupDlg dialog(dyno, nullptr, chooser.Chooser());
        ShowActive(&dialog);
        if (c.engines)
            QTest::mouseClick(dialog.AddEngineButton(), Qt::LeftButton);
        dialog.FileNameEdit()->setFocus();
        // For the case without a name this types nothing and the edit stays empty.
        QTest::keyClicks(dialog.FileNameEdit(), c.fileName);
        // Enter in the name presses the default button, Run.
        QTest::keyClick(dialog.FileNameEdit(), Qt::Key_Return);
        // Exactly one message: Run stops at the first thing it refuses, even where both engines
        // and name are missing.
        QCOMPARE(Texts(sink), std::vector<std::string>{c.message});
        QVERIFY2(dialog.isVisible(), c.what);
        QVERIFY2(dialog.result() != QDialog::Accepted, c.what);
        // In the last four cases an engine is in the list, yet the run must not have it. Nothing
        // may be handed over until the engines and the profile have both passed.
        QCOMPARE(dyno.m_EngineCount, 0);
        QVERIFY(!dyno.m_LoadProfile);
    }
}

void TestDynamometerSetupDialog::runHandsTheEnginesOnInListOrder()
{
    Scratch scratch;
    CScopedRecordingSink sink;
    CDynamometer dyno;
    ScriptedChooser chooser;
    // The ids are deliberately out of order, so a run that sorted them would show, and the letters
    // show that each description stays with its own id.
    chooser.answers = {Rating(30, "a"), Rating(10, "b"), Rating(20, "c")};
    CDynamometerSetupDlg dialog(dyno, nullptr, chooser.Chooser());
    dialog.show();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(dialog.AddEngineButton(), Qt::LeftButton);
    dialog.FileNameEdit()->setText(scratch.Path("trip.lpf"));
    dialog.GenerateLogBox()->setChecked(true);
    QTest::mouseClick(dialog.RunButton(), Qt::LeftButton);
    QVERIFY(sink.Messages().empty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dyno.m_EngineCount, 3);
    std::vector<int> ids;
    std::vector<std::string> descriptions;
    // Goes through the whole container and follows each pointer, so it must hold just the three
    // engines handed on, with no empty places.
    for (const auto& engine : dyno.m_Engines) {
        ids.push_back(engine->m_EngineId);
        descriptions.push_back(engine->m_Description);
    }
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    QVERIFY((ids == std::vector<int>{30, 10, 20}));
    // Type, year and rating joined by commas, the same form as the rows of the engine list.
    QVERIFY((descriptions == std::vector<std::string>{"VK14, 2021, a", "VK14, 2021, b", "VK14, 2021, c"}));
    QVERIFY(dyno.m_LoadProfile);
    QCOMPARE(QString::fromStdString(dyno.m_LoadProfile->m_FileName), scratch.Path("trip.lpf"));
    QVERIFY(dyno.m_GenerateLog);
}

void TestDynamometerSetupDialog::escapeStoresNothing()
{
    Scratch scratch;
    CDynamometer dyno;
    ScriptedChooser chooser;
    chooser.answers = {Rating(5)};
    CDynamometerSetupDlg dialog(dyno, nullptr, chooser.Chooser());
    ShowActive(&dialog);
    QTest::mouseClick(dialog.AddEngineButton(), Qt::LeftButton);
    // With an engine and an existing profile Run would have passed, so the empty run afterwards is
    // due to Escape alone.
    dialog.FileNameEdit()->setText(scratch.Path("trip.lpf"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dyno.m_EngineCount, 0);
    QVERIFY(!dyno.m_LoadProfile);
}

void TestDynamometerSetupDialog::theLogBoxStartsUncheckedEveryTime()
{
    // The first round ticks the box and cancels; the second finds out whether a new dialog
    // remembers the tick.
    for (int opened = 0; opened < 2; ++opened) {
        CDynamometer dyno;
        CDynamometerSetupDlg dialog(dyno, nullptr, ScriptedChooser().Chooser());
        // The checks run inside exec(), on the dialog as it opens, and the reject() at the end
        // lets exec() return.
        WhenModal([](QWidget* modal) {
            auto* setup = qobject_cast<CDynamometerSetupDlg*>(modal);
            QVERIFY(setup);
            QVERIFY(!setup->GenerateLogBox()->isChecked());
            QVERIFY(setup->EngineList()->count() == 0);
            QVERIFY(setup->FileNameEdit()->text().isEmpty());
            setup->GenerateLogBox()->setChecked(true);
            setup->reject();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // The box was ticked when the dialog was cancelled, and even so the run must not have
        // taken it over.
        QVERIFY(!dyno.m_GenerateLog);
    }
}

void TestDynamometerSetupDialog::browseReplacesTheName()
{
    Scratch scratch;
    CDynamometer dyno;
    CDynamometerSetupDlg dialog(dyno, nullptr, ScriptedChooser().Chooser());
    dialog.show();
    // A name typed beforehand shows that Browse replaces the text and doesn't add to it.
    dialog.FileNameEdit()->setText(QStringLiteral("typed.lpf"));
    QString title;
    const QString chosen = scratch.Path("trip.lpf");
    WhenModal([&title, chosen](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        QVERIFY(files);
        title = files->windowTitle();
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
        QVERIFY(files->nameFilters().first().contains(QStringLiteral("*.lpf")));
        files->selectFile(chosen);
        // accept() is protected in QFileDialog, so it is invoked by name. Queued, it runs only
        // after this handler has returned to the event loop.
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
    });
    QTest::mouseClick(dialog.BrowseButton(), Qt::LeftButton);
    // The title was stored by the handler while the file dialog was open; an empty one here means
    // that the handler didn't get that far.
    QCOMPARE(title, QStringLiteral("Select Load Profile"));
    QCOMPARE(dialog.FileNameEdit()->text(), chosen);

    // Cancelled: the name stays.
    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QTest::mouseClick(dialog.BrowseButton(), Qt::LeftButton);
    // The edit still holds the path picked the first time: cancelling must neither clear it nor
    // bring back typed.lpf.
    QCOMPARE(dialog.FileNameEdit()->text(), chosen);
}

TORVANE_TEST_CLASS(TestDynamometerSetupDialog)
#include "test_dynamometer_setup_dialog.moc"
