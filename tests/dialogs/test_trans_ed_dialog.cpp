// The transmission data editor over fixture transmissions in a scratch user
// folder: add, modify and view from the transmission dialog's selection, the
// gear counts checked as they are left, the checks of OK in their order, the
// torque limit in both units, the table written only when everything passed.
#include "component_dialog_fixture.h"
#include "component_edits.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_ed_dialog.h"
#include "documents/config_doc.h"
#include "editor_fixture.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "model/config.h"
#include "model/engine.h"
#include "model/transmission.h"
#include "shots.h"
#include "test_classes.h"
#include "test_seams.h"
#include "ui_trans_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// The defaults describe a manual box with one reverse gear, so a short initialiser such as
// {"Acme", 10, "M10", 1500} is a complete record. Initialisation goes by position: a new member
// belongs at the end, or the existing initialisers shift.
struct EDITOR_TRANSMISSION {
    const char* maker;
    int gears;
    const char* model;
    int torqueLimit = 1500;
    int reverseGears = 1;
    bool automatic = false;
    int number = 0;
};

// This is the application's live table, the one the dialogs change, so a test sees an editor's
// result here without reloading anything.
CTransmissionDataFile& table()
{
    return GetDataFileManager()->GetTransmissionDataFile();
}

// Builds a whole record from the few values given and adds it to the table in memory only;
// writeFiles() puts it on disk. The ratios are generated so that they fall strictly, as the editor
// demands when OK is pressed.
void addRecord(const EDITOR_TRANSMISSION& fixture, const std::function<void(CTransmissionData&)>& more = {})
{
    CTransmissionData record;
    record.m_Manufacturer = fixture.maker;
    record.m_NForwardGears = fixture.gears;
    record.m_Model = fixture.model;
    record.m_Automatic = fixture.automatic;
    record.m_TransmissionNumber = fixture.number;
    record.m_NReverseGears = fixture.reverseGears;
    record.m_TorqueLimit = fixture.torqueLimit;
    // With no reverse gears this loop does nothing and the reverse count stays 0, which is how the
    // "NoReverse" fixture gets a count that OK refuses.
    for (int gear = 0; gear < fixture.reverseGears; ++gear) {
        record.m_RRatio[gear] = 12.0 - gear;
        record.m_REfficiency[gear] = 0.95;
    }
    for (int gear = 0; gear < fixture.gears; ++gear) {
        // The divisor is the gear count, so the last ratio stays above 1. Ten gears give steps of
        // 1.1: 12, 10.9, 9.8 and so on down to 2.1.
        record.m_FRatio[gear] = 12.0 - gear * (11.0 / fixture.gears);
        record.m_FEfficiency[gear] = 0.98;
        record.m_FShiftTime[gear] = 0.5;
    }
    record.m_InputLossCode = 0;
    record.m_OutputLossCode = 0;
    // Runs last so that a test can overwrite anything set above, such as the two loss codes.
    if (more)
        more(record);
    QCOMPARE(table().AddTransmission(record, false), 0);
}

// FindTransmission is given a record with maker, forward gear count and model filled in. Changing
// the gear count therefore makes a different key: "M10" with 10 gears and "M10" with 11 are two
// records.
CTransmissionData key(const char* maker, int gears, const char* model)
{
    CTransmissionData record;
    record.m_Manufacturer = maker;
    record.m_NForwardGears = gears;
    record.m_Model = model;
    return record;
}

// The button is found by its object name, so renaming it in the form makes this return null and
// breaks the tests that click it.
QPushButton* okOf(QDialog& dialog)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("ok"));
}

// Shared by the engine set up in init() and the compatibility row in viewMode(); the two have to
// agree for the row to belong to this engine.
constexpr int ENGINE_ID = 4711;

} // namespace

// Qt Test runs the private slots in the order declared. init() and cleanup() run around each test
// function, once per data row, so no test depends on records left behind by another.
class TestTransEdDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a function with its rows by the _data suffix; renaming one without the other
    // leaves the test without its columns.
    void addOpensWithDefaultsAndChecksInOrder_data();
    void addOpensWithDefaultsAndChecksInOrder();
    void gearCountsCheckedWhenLeft();
    void growingCopiesTheLastRatio();
    void ratiosMustFall();
    void torqueInBothUnits_data();
    void torqueInBothUnits();
    void duplicateModels();
    void modifyKeepsTheHiddenFields();
    void theOwnerRefillsAfterAModify();
    void addBySalesMarksTheRecord();
    void viewMode();
    void cancelChangesNothing();

private:
    std::unique_ptr<CTransDialog> openOwner(const char* maker, int gears, const char* model);
    void writeFiles();

    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // A guarded pointer that does not own the document: it turns null once the document is
    // deleted, so it is only good between init() and cleanup().
    QPointer<CConfigDoc> m_Doc;
    CTransEdEditor m_Editor;
};

void TestTransEdDialog::initTestCase()
{
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-trans-editor",
                                                          CComponentDialogFixture::Tables::Shipped);
    // The seam receives the address of a member, so it has to be cleared again before this object
    // goes away.
    SetSeam(&CAppSeams::transDataEditor, &m_Editor);
}

void TestTransEdDialog::cleanupTestCase()
{
    // Cleared before the fixture is torn down, so that nothing can reach m_Editor through the seam
    // afterwards.
    SetSeam(&CAppSeams::transDataEditor, nullptr);
    m_Fixture.reset();
}

// Replaces the loaded tables with four small records and opens a fresh configuration. Each record
// serves a purpose: "M12" sits just above the lower torque limit, "NoReverse" has a reverse count
// OK refuses, and the two makers give the editor's list its count of 2.
void TestTransEdDialog::init()
{
    table().ResetLists();
    GetDataFileManager()->GetConverterCompatibilityDataFile().ResetLists();
    addRecord({"Acme", 10, "M10", 1500});
    addRecord({"Acme", 12, "M12", 101});
    addRecord({"Bolt", 13, "B13", 1850, 2});
    addRecord({"Bolt", 9, "NoReverse", 1850, 0});
    // Written before any dialog opens, so that the files match the table and a later difference in
    // the user folder comes from the editor under test.
    writeFiles();
    m_Doc = m_Fixture->NewConfiguration();
    QVERIFY(m_Doc);
    CEngine& engine = m_Doc->GetEngine();
    EditRating(engine, [&](CEngineRating& r) {
        r.Model = "XK13";
        r.PeakTorque = 1000;
        r.ModelYear = 2019;
        r.EngineId = ENGINE_ID;
    });
    EditCruiseRating(engine, [&](CEngineRating& r) { r.InUse = 0; });
}

void TestTransEdDialog::cleanup()
{
    m_Fixture->CloseConfiguration();
}

void TestTransEdDialog::writeFiles()
{
    QCOMPARE(table().WriteBinaryFile(), 0);
}

// Opens the transmission dialog with a record selected. The selection is made by putting maker,
// gear count and model into the configuration's transmission first, so all three have to name a
// record in the table.
std::unique_ptr<CTransDialog> TestTransEdDialog::openOwner(const char* maker, int gears, const char* model)
{
    CTransmission& transmission = m_Doc->GetTransmission();
    transmission.SetManufacturer(maker);
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(gears));
    transmission.SetModel(model);
    return m_Fixture->Open(std::make_unique<CTransDialog>(), &CTransDialog::SetTransmission, transmission);
}

// The same limits appear in the unit shown: 100 and 10000 lb-ft times 1.35582 are 135.582 and
// 13558.2 Nm.
void TestTransEdDialog::addOpensWithDefaultsAndChecksInOrder_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("rangePrompt");
    QTest::newRow("lb-ft") << 0 << "Torque limit: Please enter a number between 100 and 10000.";
    QTest::newRow("Nm") << 1 << "Torque limit: Please enter a number between 135.582 and 13558.2.";
}

// Mends one fault at a time and expects exactly one prompt after each OK, which pins the order:
// torque limit, then model, then manufacturer. The default ratios, all 1, do not fall either, yet
// no prompt mentions them, so that check comes later still.
void TestTransEdDialog::addOpensWithDefaultsAndChecksInOrder()
{
    QFETCH(int, units);
    QFETCH(QString, rangePrompt);
    // Set before the owner and the editor are created, so both are filled in the unit under test.
    const CUnitsFor shown(units);
    const auto owner = openOwner("Acme", 10, "M10");
    CScopedRecordingSink sink;
    CTransEdDialog editor(TransEdMode::Add, *owner);
    ShowEditor(&editor);
    QCOMPARE(editor.windowTitle(), QString("Transmission Data Editor"));
    QCOMPARE(editor.Manufacturer()->currentText(), QString("Acme"));
    QCOMPARE(editor.Manufacturer()->count(), 2);
    QCOMPARE(editor.ForwardCount()->text(), QString("9"));
    QCOMPARE(editor.ReverseCount()->text(), QString("2"));
    // All the ratio fields hold 1 from the start, but only the first nine, matching the default
    // count, can be edited.
    for (int i = 0; i < MAX_FORWARD_GEARS; ++i) {
        QCOMPARE(editor.Forward(i)->text(), QString("1"));
        QCOMPARE(editor.Forward(i)->isEnabled(), i < 9);
    }
    for (int i = 0; i < MAX_REVERSE_GEARS; ++i)
        QCOMPARE(editor.Reverse(i)->isEnabled(), i < 2);
    QCOMPARE(editor.Torque()->text(), QString("0"));
    // Taken after the editor has opened, so the comparison at the end covers just the refused
    // attempts.
    const auto before = FilesUnder(m_Fixture->Root() / "user");

    okOf(editor)->click();
    QVERIFY(editor.isVisible());
    QCOMPARE(Prompts(sink), std::vector<std::string>{rangePrompt.toStdString()});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Torque()));

    sink.Sink().Clear();
    // 2000 Nm is about 1475 lb-ft, so both entries lie within the limits and the next check gets
    // its turn.
    TypeInto(editor.Torque(), units ? "2000" : "1500");
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{"No model has been entered"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Model()));
    // Blanks and commas (stored as blanks) are no model either.
    sink.Sink().Clear();
    TypeInto(editor.Model(), " , ");
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{"No model has been entered"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Model()));

    sink.Sink().Clear();
    TypeInto(editor.Model(), "New9");
    // The editor took "Acme" over from the owner's selection, so the name has to be emptied to
    // reach this check.
    editor.Manufacturer()->setEditText(QString());
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{"No manufacturer has been selected"});
    QVERIFY(editor.isVisible());
    QCOMPARE(FilesUnder(m_Fixture->Root() / "user"), before);
}

// A count is checked twice, against different ranges. Leaving the field accepts 1 to 18 forward
// and 0 to 4 reverse gears and restores the old count otherwise; OK wants at least 3 forward and 1
// reverse.
void TestTransEdDialog::gearCountsCheckedWhenLeft()
{
    const auto owner = openOwner("Acme", 10, "M10");
    CScopedRecordingSink sink;
    CTransEdDialog editor(TransEdMode::Add, *owner);
    ShowEditor(&editor);

    TypeAndLeave(editor.ForwardCount(), "20");
    QCOMPARE(Prompts(sink), std::vector<std::string>{"The number of forward gears must be between 1 and 18"});
    QCOMPARE(editor.ForwardCount()->text(), QString("9"));
    // The values behind the fields must keep the old count as well, not just the text on display.
    QCOMPARE(editor.Values().ForwardCount(), 9);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.ForwardCount()));

    sink.Sink().Clear();
    // The minus sign is dropped without a message and the count is taken as 12. Field indexes
    // start at 0, so 11 is the last one enabled and 12 the first one disabled.
    TypeAndLeave(editor.ForwardCount(), "-12");
    QVERIFY(sink.Messages().empty());
    QCOMPARE(editor.ForwardCount()->text(), QString("12"));
    QVERIFY(editor.Forward(11)->isEnabled());
    QVERIFY(!editor.Forward(12)->isEnabled());

    TypeAndLeave(editor.ReverseCount(), "5");
    QCOMPARE(Prompts(sink), std::vector<std::string>{"The number of reverse gears must be between 0 and 4"});
    QCOMPARE(editor.ReverseCount()->text(), QString("2"));

    // Counts the fields take but OK refuses.
    struct CASE {
        QLineEdit* field;
        const char* typed;
        const char* prompt;
    };
    const CASE cases[] = {
        {editor.ForwardCount(), "1", "Number of forward gears: Please enter a number between 3 and 18."},
        {editor.ForwardCount(), "2", "Number of forward gears: Please enter a number between 3 and 18."},
        {editor.ReverseCount(), "0", "Number of reverse gears: Please enter a number between 1 and 4."},
    };
    // Torque and model are made valid here, because their prompts would otherwise appear in place
    // of the ones expected. The ratios can stay at 1, since the counts are checked before them.
    TypeInto(editor.Torque(), "1500");
    TypeInto(editor.Model(), "New");
    for (const CASE& c : cases) {
        // Both counts go back to accepted values first; otherwise the count refused in the
        // previous round could be prompted for again in place of this one.
        TypeAndLeave(editor.ForwardCount(), "9");
        TypeAndLeave(editor.ReverseCount(), "2");
        sink.Sink().Clear();
        TypeAndLeave(c.field, c.typed);
        // Leaving the field must raise nothing here, which shows that the prompt below comes from
        // OK alone.
        QVERIFY2(sink.Messages().empty(), c.typed);
        okOf(editor)->click();
        QCOMPARE(Prompts(sink), std::vector<std::string>{c.prompt});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.field));
    }
    QVERIFY(editor.isVisible());
    QVERIFY(!table().FindTransmission(key("Acme", 2, "New")));
}

// Follows the ratio fields as the count changes. Added gears take the ratio of the last gear
// before them: going from 10 to 12 with 0.73 in the tenth field puts 0.73 into the eleventh and
// twelfth.
void TestTransEdDialog::growingCopiesTheLastRatio()
{
    const auto owner = openOwner("Acme", 10, "M10");
    CScopedRecordingSink sink;
    CTransEdDialog editor(TransEdMode::Add, *owner);
    ShowEditor(&editor);
    // The count starts at 9, so it has to grow by one before the tenth field can be typed into.
    TypeAndLeave(editor.ForwardCount(), "10");
    TypeInto(editor.Forward(9), "0.73");
    TypeAndLeave(editor.ForwardCount(), "12");
    QCOMPARE(editor.Forward(10)->text(), QString("0.73"));
    QCOMPARE(editor.Forward(11)->text(), QString("0.73"));
    QVERIFY(editor.Forward(11)->isEnabled());

    // Shrinking empties the dropped fields; a reverse count grown from none
    // starts from the first forward ratio.
    TypeAndLeave(editor.ForwardCount(), "4");
    QCOMPARE(editor.Forward(4)->text(), QString());
    QVERIFY(!editor.Forward(4)->isEnabled());
    TypeInto(editor.Forward(0), "14.2");
    TypeAndLeave(editor.ReverseCount(), "0");
    QCOMPARE(editor.Reverse(0)->text(), QString());
    TypeAndLeave(editor.ReverseCount(), "1");
    QCOMPARE(editor.Reverse(0)->text(), QString("14.2"));
    QVERIFY(sink.Messages().empty());
}

// Equal neighbours count as not falling, and the prompt numbers gears from 1: 12.5, 9.2, 9.2 is
// reported as ratio 3, which is field index 2. Forward and reverse are both wrong at first, but
// only the forward one is reported.
void TestTransEdDialog::ratiosMustFall()
{
    const auto owner = openOwner("Acme", 10, "M10");
    CScopedRecordingSink sink;
    CTransEdDialog editor(TransEdMode::Add, *owner);
    ShowEditor(&editor);
    TypeInto(editor.Model(), "Falls");
    TypeInto(editor.Torque(), "1500");
    TypeAndLeave(editor.ForwardCount(), "3");
    TypeInto(editor.Forward(0), "12.5");
    TypeInto(editor.Forward(1), "9.2");
    TypeInto(editor.Forward(2), "9.2");
    TypeInto(editor.Reverse(0), "13");
    TypeInto(editor.Reverse(1), "13");
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{"Forward gear ratios are not in descending order; ratio "
                                                     "number 3 is the first incorrect ratio"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Forward(2)));

    sink.Sink().Clear();
    // With 12.5, 9.2, 6.1 the forward ratios pass, and the pair 13, 13 in reverse now comes up.
    TypeInto(editor.Forward(2), "6.1");
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{"Reverse gear ratios are not in descending order; ratio "
                                                     "number 2 is the first incorrect ratio"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Reverse(1)));
    QVERIFY(!table().FindTransmission(key("Acme", 3, "Falls")));

    sink.Sink().Clear();
    TypeInto(editor.Reverse(1), "11");
    okOf(editor)->click();
    QVERIFY(sink.Messages().empty());
    QVERIFY(!editor.isVisible());
    // The pointer leads into the live table; it shows the record was added in memory, while the
    // separate load below shows it was written out.
    const CTransmissionData* added = table().FindTransmission(key("Acme", 3, "Falls"));
    QVERIFY(added);
    QCOMPARE(added->m_FRatio[2], 6.1);
    QCOMPARE(added->m_RRatio[1], 11.0);
    QVERIFY(!added->m_Automatic);

    // The table read back from the user's files holds it.
    CTransmissionDataFile reloaded;
    // Zero and positive results both count as success here; only a negative one is a failure.
    QVERIFY(reloaded.Load() >= 0);
    const CTransmissionData* read = reloaded.FindTransmission(key("Acme", 3, "Falls"));
    QVERIFY(read);
    QCOMPARE(read->m_TorqueLimit, 1500);
    QCOMPARE(read->m_NReverseGears, 2);
}

// The table keeps the limit as a whole number of lb-ft, while the field shows Nm. 101 lb-ft is
// shown as 136.93782, and typing 136.94 converts to about 101.002, which has to be stored as 101.
void TestTransEdDialog::torqueInBothUnits_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("gears");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // empty: left alone
    QTest::addColumn<int>("stored");
    QTest::newRow("1500 lb-ft shown in Nm") << "M10" << 10 << "2033.73"
                                            << "" << 1500;
    QTest::newRow("101 lb-ft left alone") << "M12" << 12 << "136.93782"
                                          << "" << 101;
    QTest::newRow("136.94 Nm typed") << "M12" << 12 << "136.93782"
                                     << "136.94" << 101;
    // 2034 Nm is about 1500.2 lb-ft, so the stored limit stays at 1500 although the text was
    // changed.
    QTest::newRow("2034 Nm typed") << "M10" << 10 << "2033.73"
                                   << "2034" << 1500;
}

void TestTransEdDialog::torqueInBothUnits()
{
    QFETCH(QString, model);
    QFETCH(int, gears);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    const CUnitsFor metric(1);
    // A named string, because the pointers from c_str() below are valid only while it lives.
    const std::string name = model.toStdString();
    const auto owner = openOwner("Acme", gears, name.c_str());
    CScopedRecordingSink sink;
    CTransEdDialog editor(TransEdMode::Modify, *owner);
    ShowEditor(&editor);
    QCOMPARE(editor.Torque()->text(), shown);
    // Rows with an empty text press OK on the untouched field, which checks that merely showing
    // the limit in Nm and reading it back does not change it.
    if (!typed.isEmpty())
        TypeInto(editor.Torque(), typed);
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    QCOMPARE(table().FindTransmission(key("Acme", gears, name.c_str()))->m_TorqueLimit, stored);
}

// Walks through two separate refusals and then an accepted record. "M10" is refused by the
// editor's own name test, "m10" with 10 gears by the table, and "m10" with 11 gears is new.
void TestTransEdDialog::duplicateModels()
{
    const auto owner = openOwner("Acme", 10, "M10");
    CScopedRecordingSink sink;
    CTransEdDialog editor(TransEdMode::Add, *owner);
    ShowEditor(&editor);
    const auto before = FilesUnder(m_Fixture->Root() / "user");
    // The maker is typed in another letter case than the listed "Acme" and still has to be
    // recognised as the same one.
    editor.Manufacturer()->setEditText("acme");
    TypeInto(editor.Model(), "M10");
    TypeInto(editor.Torque(), "1500");
    TypeAndLeave(editor.ForwardCount(), "10");
    // Gives 12 down to 3, so the ratios pass and the duplicate name is the only thing left to
    // refuse.
    for (int i = 0; i < 10; ++i)
        TypeInto(editor.Forward(i), QString::number(12 - i));
    TypeInto(editor.Reverse(0), "12");
    TypeInto(editor.Reverse(1), "10");
    okOf(editor)->click();
    QCOMPARE(Prompts(sink),
             std::vector<std::string>{"Error: The Transmission Model Name you entered already exists!"});
    QVERIFY(editor.isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor.Model()));
    QCOMPARE(editor.Model()->selectedText(), QString("M10"));

    // Another letter case passes that test; the table, whose key ignores the
    // case, refuses the same gear count.
    sink.Sink().Clear();
    TypeInto(editor.Model(), "m10");
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{
                                "The transmission 'Acme m10' with 10 forward gears is already in the list."});
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.Model()->text(), QString("m10"));
    QCOMPARE(FilesUnder(m_Fixture->Root() / "user"), before);

    // With another gear count it is a new record, under the maker as listed.
    sink.Sink().Clear();
    TypeAndLeave(editor.ForwardCount(), "11");
    // Growing to 11 gears copies the last ratio, 3, into the new field; without a smaller number
    // there the falling check would refuse it.
    TypeInto(editor.Forward(10), "0.8");
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    const CTransmissionData* added = table().FindTransmission(key("Acme", 11, "m10"));
    QVERIFY(added);
    // The record takes the spelling from the list, not the "acme" that was typed, so one maker
    // does not end up under two spellings.
    QCOMPARE(added->m_Manufacturer, std::string("Acme"));
    QVERIFY(FilesUnder(m_Fixture->Root() / "user") != before);
}

// An edit must carry over what the editor does not change. The record gets distinctive values in
// such fields, one ratio is altered, and the rest is compared afterwards; a modify that built its
// record afresh would lose them.
void TestTransEdDialog::modifyKeepsTheHiddenFields()
{
    addRecord({"Bolt", 10, "Kept", 1650, 1}, [](CTransmissionData& record) {
        record.m_TransmissionNumber = 55;
        record.m_InputLossCode = 2;
        record.m_OutputLossCode = 3;
        record.m_Electronic = true;
        record.m_ElectronicThreshold = 600.0;
        record.m_Sales = true;
        record.m_eCoast = true;
        record.m_T800Torque = 1234.0;
    });
    const auto owner = openOwner("Bolt", 10, "Kept");
    CScopedRecordingSink sink;
    CTransEdDialog editor(TransEdMode::Modify, *owner);
    ShowEditor(&editor);
    QVERIFY(!editor.Manufacturer()->isEnabled());
    QVERIFY(!editor.Model()->isEnabled());
    // The second of ten generated ratios, 12 less 1.1. The 10.5 typed next still lies between 12
    // and 9.8, so the order holds.
    QCOMPARE(editor.Forward(1)->text(), QString("10.9"));
    TypeInto(editor.Forward(1), "10.5");
    okOf(editor)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    // Only a ratio changed; maker, gear count and model are the same, so the record keeps its key.
    QVERIFY(!editor.KeyChanged());
    const CTransmissionData* record = table().FindTransmission(key("Bolt", 10, "Kept"));
    QVERIFY(record);
    QCOMPARE(record->m_FRatio[1], 10.5);
    QCOMPARE(record->m_TransmissionNumber, 55);
    QCOMPARE(record->m_InputLossCode, 2);
    QCOMPARE(record->m_OutputLossCode, 3);
    QVERIFY(record->m_Electronic);
    QCOMPARE(record->m_ElectronicThreshold, 600.0);
    QVERIFY(record->m_Sales);
    QVERIFY(record->m_eCoast);
    QCOMPARE(record->m_T800Torque, 1234.0);
    QCOMPARE(record->m_TorqueLimit, 1650);
}

// Goes through the owner's own button, once with the key unchanged and once with a new gear count,
// and checks that its lists are rebuilt after both.
void TestTransEdDialog::theOwnerRefillsAfterAModify()
{
    // Changing a record that is not marked for sales takes engineering access.
    const CLevelFor engineer(AccessLevel::Engineering);
    const auto owner = openOwner("Acme", 10, "M10");
    const Ui::TransDialog& ui = owner->Controls();
    QVERIFY(ui.add->isEnabled());
    QVERIFY(ui.modify->isEnabled());
    QVERIFY(ui.view->isEnabled());
    CScopedRecordingSink sink;
    // A mark on a row of the makers' list goes with a refill.
    const auto mark = [&ui] { ui.makers->item(0)->setData(Qt::UserRole + 7, 1); };
    const auto refilled = [&ui] { return !ui.makers->item(0)->data(Qt::UserRole + 7).isValid(); };

    mark();
    // The steps are handed over before the click, because the click does not return until the
    // editor has closed.
    WhenModal([](QWidget* modal) {
        auto* editor = qobject_cast<CTransEdDialog*>(modal);
        QVERIFY(editor);
        // Kept in a named local so that it lasts to the end of the lambda, including when a
        // QVERIFY leaves early.
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        // 13 stays above the second ratio of 10.9, so OK accepts it.
        TypeInto(editor->Forward(0), "13");
        okOf(*editor)->click();
    });
    ui.modify->click();
    // Refilled too: the row shows the record's top ratio as it is now.
    QVERIFY(refilled());

    WhenModal([](QWidget* modal) {
        auto* editor = qobject_cast<CTransEdDialog*>(modal);
        QVERIFY(editor);
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        TypeAndLeave(editor->ForwardCount(), "11");
        // The new gear starts as a copy of the tenth, 2.1, and needs a lower ratio before OK
        // accepts it.
        TypeInto(editor->Forward(10), "0.7");
        okOf(*editor)->click();
    });
    ui.modify->click();
    QVERIFY(refilled());
    QVERIFY(!ui.gearCounts->findItems("11", Qt::MatchExactly).isEmpty());
    // The record has moved to its new key: found with 11 gears and no longer with 10, so a modify
    // replaces the old record and does not leave a copy beside it.
    QVERIFY(table().FindTransmission(key("Acme", 11, "M10")));
    QVERIFY(!table().FindTransmission(key("Acme", 10, "M10")));
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
}

// Adds a record at sales level through the owner's button. It must come back marked for sales,
// carry the shift time of 1.5 that was never typed, and appear in the owner's list with an
// asterisk before its name.
void TestTransEdDialog::addBySalesMarksTheRecord()
{
    const CLevelFor sales(AccessLevel::Sales);
    const auto owner = openOwner("Acme", 10, "M10");
    const Ui::TransDialog& ui = owner->Controls();
    CScopedRecordingSink sink;
    WhenModal([](QWidget* modal) {
        auto* editor = qobject_cast<CTransEdDialog*>(modal);
        QVERIFY(editor);
        const auto end = RejectAtEnd(modal);
        ShowEditor(modal);
        TypeInto(editor->Model(), "Own13");
        TypeInto(editor->Torque(), "1800");
        TypeAndLeave(editor->ForwardCount(), "13");
        // Gives 13 down to 1, so the thirteenth ratio checked below is exactly 1.0.
        for (int i = 0; i < 13; ++i)
            TypeInto(editor->Forward(i), QString::number(13.0 - i));
        TypeInto(editor->Reverse(0), "13");
        TypeInto(editor->Reverse(1), "3");
        okOf(*editor)->click();
    });
    ui.add->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{});
    const CTransmissionData* added = table().FindTransmission(key("Acme", 13, "Own13"));
    QVERIFY(added);
    QVERIFY(added->m_Sales);
    QCOMPARE(added->m_FRatio[12], 1.0);
    QCOMPARE(added->m_FShiftTime[0], 1.5);

    // The owner was opened on 10 gears; choosing "All" keeps that count from hiding the new
    // 13-gear model in the list.
    for (int row = 0; row < ui.gearCounts->count(); ++row)
        if (ui.gearCounts->item(row)->text() == "All")
            ui.gearCounts->setCurrentRow(row);
    QVERIFY(!ui.models->findItems("*Own13\t", Qt::MatchStartsWith).isEmpty());
}

// View mode shows the record with all fields disabled, but OK still runs its checks. "A6" passes
// and closes; "NoReverse" has 0 reverse gears, gets the range prompt and stays open. Neither may
// touch the files.
void TestTransEdDialog::viewMode()
{
    addRecord({"Acme", 6, "A6", 0, 1, true, 77});
    // Ties transmission number 77, the automatic added above, to this configuration's vocation
    // code and engine id.
    CConverterCompatibilityData row;
    row.m_VeltaID = m_Doc->GetApplication().GetVocationCode();
    row.m_EngineID = ENGINE_ID;
    row.m_TransmissionNumber = 77;
    row.m_Converter = "TC1";
    row.m_Index = 1;
    row.m_ConverterNumber = 5;
    GetDataFileManager()->GetConverterCompatibilityDataFile().m_MasterList.AddTail(
        std::make_unique<CConverterCompatibilityData>(row));

    struct CASE {
        const char* maker;
        int gears;
        const char* model;
        const char* torque;
        bool closes;
    };
    const CASE cases[] = {
        {"Acme", 6, "A6", "N/A", true},
        {"Bolt", 9, "NoReverse", "1850", false},
    };
    for (const CASE& c : cases) {
        const auto owner = openOwner(c.maker, c.gears, c.model);
        // Without a selected row the editor would have no record to show, so this is settled
        // before it is created.
        QVERIFY(owner->SelectedRow());
        CScopedRecordingSink sink;
        CTransEdDialog editor(TransEdMode::View, *owner);
        ShowEditor(&editor);
        if (QString(c.model) == "A6")
            SaveShot(&editor, "trans_editor_view");
        QCOMPARE(editor.Torque()->text(), QString(c.torque));
        QCOMPARE(editor.Model()->text(), QString(c.model));
        // The search goes through nested widgets too, so it covers the count, ratio, model and
        // torque fields without naming them.
        const QList<QLineEdit*> fields = editor.findChildren<QLineEdit*>();
        for (QLineEdit* field : fields)
            QVERIFY(!field->isEnabled());
        QVERIFY(!editor.Manufacturer()->isEnabled());
        const auto before = FilesUnder(m_Fixture->Root() / "user");
        okOf(editor)->click();
        QCOMPARE(!editor.isVisible(), c.closes);
        if (!c.closes) {
            QCOMPARE(Prompts(sink), std::vector<std::string>{
                                        "Number of reverse gears: Please enter a number between 1 and 4."});
            // Cancel is the way out here, since OK would go on refusing the record.
            editor.reject();
        }
        QCOMPARE(FilesUnder(m_Fixture->Root() / "user"), before);
    }
}

// Edits that would otherwise be accepted or nearly so are dropped by reject(), in modify and in
// add mode. Neither the files nor the table in memory may show a trace of them.
void TestTransEdDialog::cancelChangesNothing()
{
    const auto owner = openOwner("Acme", 10, "M10");
    const auto before = FilesUnder(m_Fixture->Root() / "user");
    {
        CTransEdDialog editor(TransEdMode::Modify, *owner);
        ShowEditor(&editor);
        SaveShot(&editor, "trans_editor_modify");
        TypeAndLeave(editor.ForwardCount(), "11");
        TypeInto(editor.Forward(10), "0.5");
        editor.reject();
    }
    {
        CTransEdDialog editor(TransEdMode::Add, *owner);
        ShowEditor(&editor);
        SaveShot(&editor, "trans_editor_add");
        TypeInto(editor.Model(), "Never");
        TypeInto(editor.Torque(), "1500");
        editor.reject();
    }
    QCOMPARE(FilesUnder(m_Fixture->Root() / "user"), before);
    QVERIFY(table().FindTransmission(key("Acme", 10, "M10")));
    // Looked up with 9 gears because the add editor starts with that count and it was not changed.
    QVERIFY(!table().FindTransmission(key("Acme", 9, "Never")));
}

TORVANE_TEST_CLASS(TestTransEdDialog)
#include "test_trans_ed_dialog.moc"
