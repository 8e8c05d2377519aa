// The transmission dialog over fixture transmission, converter-compatibility
// and engine records: the three lists and their filters, the approval of
// each row and its grey drawing, the shift-schedule kinds, the auxiliary box
// by application and by automatic, the buttons by access level, Delete,
// the lists refilled after an edit, the checks at Apply, Apply then Cancel,
// a transmission gone from the table kept; and its three small dialogs.
#include "component_dialog_fixture.h"
#include "component_edits.h"
#include "datafiles/converter_compatibility_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_sub_dialogs.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "model/application.h"
#include "model/config.h"
#include "model/engine.h"
#include "model/transmission.h"
#include "model/transmission_tables.h"
#include "scripted_sink.h"
#include "shots.h"
#include "test_classes.h"
#include "test_seams.h"
#include "ui_aux_trans_dialog.h"
#include "ui_converter_dialog.h"
#include "ui_prog_shift_dialog.h"
#include "ui_trans_dialog.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Gives the rows in display order, so a comparison with a literal list checks the order as well as
// the content.
QStringList listed(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QStringList kindsOf(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// For lists whose row is a bare name or number, such as the makers and the gear counts. Exactly
// one match is required: none would leave nothing to select, and two would make the choice
// ambiguous. The check returns from this helper only, so after a failure the calling test goes on
// with the old selection.
void selectText(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->setCurrentItem(found.front());
}

// The row of the model list that begins with mark and model.
int rowOf(const QListWidget* list, const QString& markAndModel)
{
    // The tab after the model is part of the match, so a model is found by its whole name: " M1"
    // does not find the row of " M10". The first character is the mark, a blank or an asterisk.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().startsWith(markAndModel + QLatin1Char('\t')))
            return row;
    return -1;
}

// The tests fill this by position, so the order of the fields matters. The defaults describe a
// manual transmission that is not marked for sales, with a torque limit of 2050, above the 1850 of
// the engine that init() sets up, so that a plain record is approved.
struct FIXTURE_TRANSMISSION {
    const char* maker;
    int gears;
    const char* model;
    bool automatic = false;
    bool sales = false;
    int number = 0;
    int torqueLimit = 2050;
};

// Fills in a complete record from the few values a test cares about and adds it to the table. A
// failed add is reported here but returns from this helper only.
void addTransmission(const FIXTURE_TRANSMISSION& fixture)
{
    CTransmissionData record;
    record.m_Manufacturer = fixture.maker;
    record.m_NForwardGears = fixture.gears;
    record.m_Model = fixture.model;
    record.m_Automatic = fixture.automatic;
    record.m_Sales = fixture.sales;
    record.m_TransmissionNumber = fixture.number;
    record.m_NReverseGears = 1;
    record.m_TorqueLimit = fixture.torqueLimit;
    record.m_RRatio[0] = 12.0;
    record.m_REfficiency[0] = 0.95;
    for (int gear = 0; gear < fixture.gears; ++gear) {
        // The ratios fall evenly from 12.0 and stop one step short of 1.0. With 10 gears the step
        // is 1.1 and the top gear has 12.0 - 9 * 1.1 = 2.1; with 13 gears it has 12.0 - 12 * 11 /
        // 13 = 1.846. The tests compare the model rows with these numbers, so a change here
        // changes their expected texts.
        record.m_FRatio[gear] = 12.0 - gear * (11.0 / fixture.gears);
        record.m_FEfficiency[gear] = 0.98;
        record.m_FShiftTime[gear] = 0.5;
    }
    record.m_InputLossCode = 0;
    record.m_OutputLossCode = 0;
    QCOMPARE(GetDataFileManager()->GetTransmissionDataFile().AddTransmission(record, false), 0);
}

// Makes one converter known for a vocation, an engine and a transmission number. An automatic
// transmission is listed only when such a row fits the configuration, which anAutomaticRow()
// relies on.
void addCompatibility(int vocation, int engineId, int transmissionNumber, const char* converter, int number,
                      int stallTorque)
{
    CConverterCompatibilityData row;
    row.m_VeltaID = vocation;
    row.m_EngineID = engineId;
    row.m_TransmissionNumber = transmissionNumber;
    row.m_Converter = converter;
    row.m_Index = 1;
    row.m_ConverterNumber = number;
    row.m_StallRPM = 1700;
    row.m_StallTorque = stallTorque;
    // The row goes straight to the end of the master list, which takes ownership of the copy. The
    // order of the calls is therefore the order of the converters, and the first one added is the
    // one the dialog picks by itself.
    GetDataFileManager()->GetConverterCompatibilityDataFile().m_MasterList.AddTail(
        std::make_unique<CConverterCompatibilityData>(row));
}

// An editor that is present but changes nothing and reports no change. It is installed where a
// test looks at whether the editing buttons are enabled without pressing them.
class CFakeEditor : public CTransDataEditor {
public:
    bool Edit(Mode, CTransDialog&, bool&) override { return false; }
};

// Stands for the transmission editor: OK after the change given, the key kept.
class CChangingEditor : public CTransDataEditor {
public:
    explicit CChangingEditor(std::function<void()> change) : m_Change(std::move(change)) {}
    bool Edit(Mode, CTransDialog&, bool& keyChanged) override
    {
        // The change runs while the dialog is still inside its Modify handling, so the table
        // differs when Edit() returns. Returning true with an unchanged key tells the dialog to
        // read the same record again.
        m_Change();
        keyChanged = false;
        return true;
    }

private:
    std::function<void()> m_Change;
};

// Fills only the maker, the gear count and the model, which together identify a record; the other
// fields keep their defaults. It serves to find, modify and delete records.
CTransmissionData keyOf(const char* maker, int gears, const char* model)
{
    CTransmissionData key;
    key.m_Manufacturer = maker;
    key.m_NForwardGears = gears;
    key.m_Model = model;
    return key;
}

// Shared by the engine that init() sets up and by the compatibility rows. If the two differed, no
// automatic transmission would be listed.
constexpr int ENGINE_ID = 4711;

} // namespace

// The fixture lives for the whole class, but init() empties the two tables and opens a new
// document before each test function, so each test adds just the records it needs. The usual order
// is to add records, set up the document, and then open the dialog, which reads both as it opens.
class TestTransDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void anEmptyTable();
    void opensOnAChoiceThatListsSomething_data();
    void opensOnAChoiceThatListsSomething();
    void approval_data();
    void approval();
    void theAutomatedFamilysSchedule();
    void anAutomaticRow();
    void theAuxiliaryBoxByApplication();
    void aUserEnteredScheduleGivenUp();
    void buttonsByAccessLevel_data();
    void buttonsByAccessLevel();
    void deletingRows();
    void theListsFollowTheTableAfterAnEdit();
    void makersAndGearCountsAreWholeNames();
    void auxiliaryRatiosCheckedAtApply();
    void applyThenCancelRestoresTheConfiguration();
    void aTransmissionGoneFromTheTableIsKept();
    void greyRowsAreDrawnInTheDisabledColour();

    void auxiliaryRatiosDialog_data();
    void auxiliaryRatiosDialog();
    void progressiveShiftDialog();
    void converterDialog();

private:
    std::unique_ptr<CTransDialog> open();
    void resetTables();

    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // A guarded pointer, which becomes null when the document is destroyed, so it does not dangle
    // between cleanup() and the next init().
    QPointer<CConfigDoc> m_Doc;
};

void TestTransDialog::initTestCase()
{
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-trans-dialog",
                                                          CComponentDialogFixture::Tables::Shipped);
}

void TestTransDialog::cleanupTestCase()
{
    m_Fixture.reset();
}

// Both tables belong to the global data file manager and outlive a test function. Without the
// reset, records added by one test would turn up in the lists of the next. The other data files
// keep what the fixture loaded.
void TestTransDialog::resetTables()
{
    GetDataFileManager()->GetTransmissionDataFile().ResetLists();
    GetDataFileManager()->GetConverterCompatibilityDataFile().ResetLists();
}

void TestTransDialog::init()
{
    // The tables are emptied before the document is made, so the new configuration does not start
    // among records of the test before.
    resetTables();
    m_Doc = m_Fixture->NewConfiguration();
    QVERIFY(m_Doc);
    CEngine& engine = m_Doc->GetEngine();
    // A neutral engine for the approval rules: with XK13 of 2019 and a peak torque of 1850 a plain
    // fixture record is approved. Tests that need another outcome change single fields of this
    // rating.
    EditRating(engine, [&](CEngineRating& r) {
        r.Model = "XK13";
        r.PeakTorque = 1850;
        r.ModelYear = 2019;
        r.EngineId = ENGINE_ID;
    });
    // With the cruise rating out of use, the rating above is the one whose torque and model the
    // tests steer.
    EditCruiseRating(engine, [&](CEngineRating& r) { r.InUse = 0; });
    m_Doc->GetApplication().m_AppCode = 6; // Flatbed: an auxiliary box allowed
    // The highest weight at which a VX9-DA model is still approved; approval_data() has 80000 as
    // accepted and 80001 as refused.
    m_Doc->GetApplication().m_GrossWeight = 80000.0;
}

// Qt Test calls this after a failed test function too, so a failure does not leave its document
// open for the next one.
void TestTransDialog::cleanup()
{
    m_Fixture->CloseConfiguration();
}

// Hands the dialog the document's transmission as it is at this moment, so a test has to finish
// setting up the document, the tables and the access level before it calls this.
std::unique_ptr<CTransDialog> TestTransDialog::open()
{
    return m_Fixture->Open(std::make_unique<CTransDialog>(), &CTransDialog::SetTransmission,
                           m_Doc->GetTransmission());
}

void TestTransDialog::anEmptyTable()
{
    CScopedRecordingSink sink;
    CFakeEditor editor;
    SetSeam(&CAppSeams::transDataEditor, &editor);
    // The seam holds a plain pointer to the local editor. Locals are destroyed in reverse order,
    // so the dialog goes first, then this guard clears the seam, and only then does the editor go.
    const auto uninstall = qScopeGuard([] { SetSeam(&CAppSeams::transDataEditor, nullptr); });
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    // The "All" entry is there even with no records, so both filter lists have something to stand
    // on.
    QCOMPARE(listed(ui.makers), QStringList{"All"});
    QCOMPARE(listed(ui.gearCounts), QStringList{"All"});
    QCOMPARE(ui.models->count(), 0);
    // View, Modify and Delete need a chosen row and are off; Add does not and stays on, being the
    // way to a first record.
    QVERIFY(!ui.view->isEnabled());
    QVERIFY(!ui.modify->isEnabled());
    QVERIFY(!ui.remove->isEnabled());
    QVERIFY(ui.add->isEnabled());
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog->isVisible());
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    // OK without a chosen model is refused with a single message, and the focus goes to the list
    // where the choice is missing.
    QCOMPARE(sink.Messages().front().text, std::string("Please select a transmission."));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.models));
}

// The lists open on the configuration's maker and gear count when they list
// a model; else on its maker with every gear count; else on everything.
void TestTransDialog::opensOnAChoiceThatListsSomething_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<int>("gears");
    QTest::addColumn<QString>("openMaker");
    QTest::addColumn<QString>("openGears");
    QTest::addColumn<int>("rows");
    QTest::newRow("the configuration's") << "Acme" << 13 << "Acme"
                                         << "13" << 1;
    // Acme has 10 and 13 gears but not 12. The maker is kept and the gear filter widens to "All",
    // which lists both Acme models.
    QTest::newRow("a gear count the maker has not") << "Acme" << 12 << "Acme"
                                                    << "All" << 2;
    // With an unknown maker the gear count is dropped as well, although Acme does have a 10-speed:
    // all three records are listed.
    QTest::newRow("a maker no longer listed") << "Gone" << 10 << "All"
                                              << "All" << 3;
    QTest::newRow("no transmission yet") << "" << 0 << "All"
                                         << "All" << 3;
}

void TestTransDialog::opensOnAChoiceThatListsSomething()
{
    QFETCH(QString, maker);
    QFETCH(int, gears);
    QFETCH(QString, openMaker);
    QFETCH(QString, openGears);
    QFETCH(int, rows);
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 13, "M13"});
    addTransmission({"Zed", 12, "Z12"});
    m_Doc->GetTransmission().SetManufacturer(maker.toStdString());
    m_Doc->GetTransmission().SetForwardGearCount(static_cast<std::uint8_t>(gears));
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    // Checked first because the next lines dereference both items.
    QVERIFY(ui.makers->currentItem() && ui.gearCounts->currentItem());
    QCOMPARE(ui.makers->currentItem()->text(), openMaker);
    QCOMPARE(ui.gearCounts->currentItem()->text(), openGears);
    QCOMPARE(ui.models->count(), rows);
    // The document names no model in these rows, so the first one listed is chosen. A model that
    // is named but gone from the table is treated differently; see
    // aTransmissionGoneFromTheTableIsKept().
    QCOMPARE(ui.models->currentRow(), 0);
}

void TestTransDialog::approval_data()
{
    QTest::addColumn<int>("torqueLimit");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("modelYear");
    QTest::addColumn<QString>("engineModel");
    QTest::addColumn<double>("weight");
    QTest::addColumn<bool>("approved");
    // The engine's peak torque is 1850 lb-ft.
    QTest::newRow("torque limit below peak") << 1849 << "M12" << 2019 << "XK13" << 80000.0 << false;
    // The limit may equal the peak: 1850 against 1850 is approved, while 1849 in the row before is
    // not.
    QTest::newRow("torque limit at peak") << 1850 << "M12" << 2019 << "XK13" << 80000.0 << true;
    QTest::newRow("VX9, 2012 engine") << 2050 << "VX9-12" << 2012 << "XK13" << 80000.0 << false;
    QTest::newRow("VX9 DA behind VK11") << 2050 << "VX9-DA12" << 2019 << "VK11" << 80000.0 << false;
    QTest::newRow("VX9 OA behind VK11") << 2050 << "VX9-OA12" << 2019 << "VK11" << 80000.0 << false;
    QTest::newRow("VX9 DB behind VK14") << 2050 << "VX9-DB12" << 2019 << "VK14" << 80000.0 << false;
    QTest::newRow("VX9 OB behind VK14") << 2050 << "VX9-OB12" << 2019 << "VK14" << 80000.0 << false;
    QTest::newRow("VX9 DB behind VK14TC") << 2050 << "VX9-12" << 2019 << "VK14TC" << 80000.0 << false;
    QTest::newRow("VX9 behind VK17") << 2050 << "VX9-12" << 2019 << "VK17" << 80000.0 << false;
    // The DA models stop at 80000 lb and the plain VX9-12 at 110000 lb, each limit included. This
    // row and the last one hold the DA limit from both sides; the two rows between do the same for
    // the plain model.
    QTest::newRow("VX9 DA at 80001 lb") << 2050 << "VX9-DA12" << 2019 << "XK13" << 80001.0 << false;
    QTest::newRow("VX9 at 110001 lb") << 2050 << "VX9-12" << 2019 << "XK13" << 110001.0 << false;
    QTest::newRow("VX9 at 110000 lb") << 2050 << "VX9-12" << 2019 << "XK13" << 110000.0 << true;
    QTest::newRow("VX9 DA behind a 2013 VK14 at 80000 lb")
        << 2050 << "VX9-DA12" << 2013 << "VK14" << 80000.0 << true;
}

void TestTransDialog::approval()
{
    QFETCH(int, torqueLimit);
    QFETCH(QString, model);
    QFETCH(int, modelYear);
    QFETCH(QString, engineModel);
    QFETCH(double, weight);
    QFETCH(bool, approved);
    // The fixture record takes a plain character pointer, so the converted text needs a named
    // string that outlives the call.
    const std::string modelText = model.toStdString();
    addTransmission({"Acme", 12, modelText.c_str(), false, false, 0, torqueLimit});
    EditRating(m_Doc->GetEngine(), [&](CEngineRating& r) {
        r.ModelYear = static_cast<std::uint16_t>(modelYear);
        r.Model = engineModel.toStdString();
    });
    m_Doc->GetApplication().m_GrossWeight = weight;
    m_Doc->GetTransmission().SetManufacturer("Acme");
    m_Doc->GetTransmission().SetForwardGearCount(12);
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    QCOMPARE(ui.models->count(), 1);
    // The item's user data holds the approval, 1 or 0. A refused row stays in the list and is only
    // drawn grey, so the count is 1 in either case.
    QCOMPARE(ui.models->item(0)->data(Qt::UserRole).toInt(), approved ? 1 : 0);
}

void TestTransDialog::theAutomatedFamilysSchedule()
{
    EditRating(m_Doc->GetEngine(), [&](CEngineRating& r) { r.Model = "VK11"; });
    addTransmission({"Acme", 12, "VX9-OD12"});
    addTransmission({"Acme", 10, "M10"});
    m_Doc->GetTransmission().SetManufacturer("Acme");
    m_Doc->GetTransmission().SetForwardGearCount(12);
    m_Doc->GetTransmission().SetShiftSchedule(SHIFT_VX9);
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    QCOMPARE(listed(ui.models).size(), 1);
    // The third kind is offered because the chosen model belongs to the VX9 family; the 10-speed
    // M10 below gets the first two only.
    QCOMPARE(kindsOf(ui.kinds), (QStringList{"Standard", "Progressive", "VX9 Sched"}));
    QCOMPARE(ui.kinds->currentText(), QString("VX9 Sched"));
    // The stored kind is not the position in the box: "VX9 Sched" stands at index 2 but has the
    // value 3.
    QCOMPARE(dialog->Values().kind, 3);

    // Moving to a model outside the family removes its schedule from the box and falls back to
    // Standard. This happens without a message, unlike the loss of a user-entered schedule.
    selectText(ui.gearCounts, "10");
    QCOMPARE(kindsOf(ui.kinds), (QStringList{"Standard", "Progressive"}));
    QCOMPARE(ui.kinds->currentText(), QString("Standard"));
    QCOMPARE(dialog->Values().kind, 0);
    QVERIFY(sink.Messages().empty());
}

void TestTransDialog::anAutomaticRow()
{
    // Taken from the document and not written as a number, so the compatibility rows fit whatever
    // vocation the application code gives.
    const int vocation = m_Doc->GetApplication().GetVocationCode();
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 6, "A6", true, false, 77});
    addTransmission({"Acme", 5, "A5", true, false, 78}); // not compatible: never listed
    addCompatibility(vocation, ENGINE_ID, 77, "TC41", 5, 1000);
    addCompatibility(vocation, ENGINE_ID, 77, "TC42", 6, 1100);
    CTransmission& transmission = m_Doc->GetTransmission();
    transmission.SetManufacturer("Acme");
    transmission.SetForwardGearCount(10);
    transmission.SetModel("M10");
    // Starts with an auxiliary box and a progressive schedule, so that the change to the automatic
    // has something to switch off.
    transmission.SetAuxRatioCount(2);
    transmission.SetShiftSchedule(SHIFT_PROGRESSIVE);
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    // The 5-speed A5 has no compatibility row for its number 78, so even its gear count is absent.
    // The counts are ordered as numbers; as text, "10" would come before "6".
    QCOMPARE(listed(ui.gearCounts), (QStringList{"6", "10", "All"}));
    QVERIFY(ui.auxiliary->isChecked());
    QVERIFY(ui.auxRatios->isEnabled());
    QVERIFY(!ui.converter->isEnabled());

    // The only 6-speed is the automatic, so choosing this gear count also selects its row. The
    // auxiliary box and the choice of schedule are then switched off and reset, and the converter
    // button is switched on.
    selectText(ui.gearCounts, "6");
    QVERIFY(!ui.auxiliary->isChecked());
    QVERIFY(!ui.auxiliary->isEnabled());
    QVERIFY(!ui.auxRatios->isEnabled());
    QVERIFY(!ui.kinds->isEnabled());
    QCOMPARE(ui.kinds->currentText(), QString("Standard"));
    QVERIFY(ui.converter->isEnabled());
    QCOMPARE(dialog->Values().auxCount, 0);
    // Nobody has picked a converter yet, so the first compatible one is taken: TC41 with number 5,
    // ahead of TC42.
    QCOMPARE(dialog->Values().converterModel, std::string("TC41"));
    QCOMPARE(dialog->Values().converterNumber, 5);

    // Back on the manual row the controls become usable again and the converter button goes off.
    selectText(ui.gearCounts, "10");
    QVERIFY(ui.auxiliary->isEnabled());
    QVERIFY(ui.kinds->isEnabled());
    QVERIFY(!ui.converter->isEnabled());
    QVERIFY(sink.Messages().empty());
}

void TestTransDialog::theAuxiliaryBoxByApplication()
{
    addTransmission({"Acme", 10, "M10"});
    CTransmission& transmission = m_Doc->GetTransmission();
    transmission.SetManufacturer("Acme");
    transmission.SetForwardGearCount(10);
    transmission.SetModel("M10");
    transmission.SetAuxRatioCount(2);
    CScopedRecordingSink sink;
    {
        // The code is changed before the dialog opens, which is when the dialog decides whether an
        // auxiliary box is allowed.
        m_Doc->GetApplication().m_AppCode = 9; // Line Haul Tractor
        const auto dialog = open();
        QCOMPARE(dialog->Values().auxCount, 0);
        QVERIFY(!dialog->Controls().auxiliary->isEnabled());
        QVERIFY(!dialog->Controls().auxiliary->isChecked());
        QVERIFY(!dialog->Controls().auxRatios->isEnabled());
    }
    {
        m_Doc->GetApplication().m_AppCode = 6; // Flatbed
        const auto dialog = open();
        // The first dialog dropped the box from its own copy only. The document still has the
        // count of 2, as nothing was applied, so the second dialog finds it again.
        QCOMPARE(dialog->Values().auxCount, 2);
        QVERIFY(dialog->Controls().auxiliary->isEnabled());
        dialog->Controls().auxiliary->click();
        QCOMPARE(dialog->Values().auxCount, 0);
        QVERIFY(!dialog->Controls().auxRatios->isEnabled());
        dialog->Controls().auxiliary->click();
        // Clearing the box sets the count to 0, but ticking it again brings back the earlier 2 and
        // not a default.
        QCOMPARE(dialog->Values().auxCount, 2);
    }
}

void TestTransDialog::aUserEnteredScheduleGivenUp()
{
    const int vocation = m_Doc->GetApplication().GetVocationCode();
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 13, "M13"});
    addTransmission({"Acme", 6, "A6", true, false, 77});
    addCompatibility(vocation, ENGINE_ID, 77, "TC41", 5, 1000);
    CTransmission& transmission = m_Doc->GetTransmission();
    transmission.SetManufacturer("Acme");
    transmission.SetForwardGearCount(10);
    transmission.SetModel("M10");
    // Set once for both blocks. Neither dialog applies anything, so the second one starts from the
    // user-entered schedule again.
    transmission.SetShiftSchedule(SHIFT_USER);
    {
        CScopedRecordingSink sink;
        const auto dialog = open();
        const Ui::TransDialog& ui = dialog->Controls();
        QVERIFY(sink.Messages().empty());
        QCOMPARE(ui.kinds->currentText(), QString("User-Entered"));
        // Opening the dialog on the unchanged transmission must keep the user's schedule and say
        // nothing.
        QVERIFY(dialog->IsUserShiftSchedule());
        selectText(ui.gearCounts, "13");
        QCOMPARE(sink.Messages().size(), std::size_t{1});
        QCOMPARE(sink.Messages().front().text,
                 std::string(
                     "The configuration has changed. This will invalidate the user-entered shift schedule. "
                     "The shift schedule has been set to standard."));
        QCOMPARE(ui.kinds->currentText(), QString("Standard"));
        // The "User-Entered" entry goes away together with the schedule, so it cannot be chosen
        // again for a transmission it was not made for.
        QCOMPARE(kindsOf(ui.kinds), (QStringList{"Standard", "Progressive"}));
        QVERIFY(!dialog->IsUserShiftSchedule());
    }
    {
        CScopedRecordingSink sink;
        const auto dialog = open();
        selectText(dialog->Controls().gearCounts, "6");
        // A change to an automatic also gives up the schedule but without the message.
        QVERIFY(sink.Messages().empty());
        QCOMPARE(dialog->Controls().kinds->currentText(), QString("Standard"));
        QVERIFY(!dialog->IsUserShiftSchedule());
    }
}

void TestTransDialog::buttonsByAccessLevel_data()
{
    QTest::addColumn<AccessLevel>("level");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<bool>("remove");
    // Both higher levels have the same rights here: each manual record can be modified and each
    // listed record deleted, marked or not. The level's number goes into the row name to keep the
    // names distinct.
    for (const AccessLevel level : {AccessLevel::Engineering, AccessLevel::Administrator}) {
        const QByteArray name = QByteArray::number(static_cast<int>(level));
        QTest::newRow(name + " shipped manual") << level << " M10" << true << true;
        QTest::newRow(name + " marked manual") << level << "*U10" << true << true;
        QTest::newRow(name + " shipped automatic") << level << " A6" << false << true;
    }
    // At the sales level only records marked with an asterisk can be changed or deleted. An
    // automatic cannot be modified at any of the levels tested, but a marked one can still be
    // deleted.
    QTest::newRow("0 shipped manual") << AccessLevel::Sales << " M10" << false << false;
    QTest::newRow("0 marked manual") << AccessLevel::Sales << "*U10" << true << true;
    QTest::newRow("0 marked automatic") << AccessLevel::Sales << "*UA6" << false << true;
    QTest::newRow("0 shipped automatic") << AccessLevel::Sales << " A6" << false << false;
}

void TestTransDialog::buttonsByAccessLevel()
{
    QFETCH(AccessLevel, level);
    QFETCH(QString, row);
    QFETCH(bool, modify);
    QFETCH(bool, remove);
    const int vocation = m_Doc->GetApplication().GetVocationCode();
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 10, "U10", false, true});
    addTransmission({"Acme", 6, "A6", true, false, 77});
    // Shares the number 77 with A6, so the single compatibility row lists both automatics.
    addTransmission({"Acme", 6, "UA6", true, true, 77});
    addCompatibility(vocation, ENGINE_ID, 77, "TC41", 5, 1000);
    m_Doc->GetTransmission().SetManufacturer("Acme");
    m_Doc->GetTransmission().SetForwardGearCount(10);
    CFakeEditor editor;
    SetSeam(&CAppSeams::transDataEditor, &editor);
    const auto uninstall = qScopeGuard([] { SetSeam(&CAppSeams::transDataEditor, nullptr); });
    // In place before the dialog opens and kept while the row is selected, since the buttons are
    // enabled according to the current level.
    const CLevelFor user(level);
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    // The document's 10 gears would hide the two automatics; with "All" each of the four records
    // can be looked up.
    selectText(ui.gearCounts, "All");
    const int at = rowOf(ui.models, row);
    // A row that was not found is -1, and setting that as the current row would clear the
    // selection instead of failing.
    QVERIFY(at >= 0);
    ui.models->setCurrentRow(at);
    QCOMPARE(ui.modify->isEnabled(), modify);
    QCOMPARE(ui.remove->isEnabled(), remove);
    QVERIFY(ui.view->isEnabled());
    QVERIFY(ui.add->isEnabled());
}

void TestTransDialog::deletingRows()
{
    // Deleting a record that is not marked for sales takes engineering access.
    const CLevelFor engineer(AccessLevel::Engineering);
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 10, "N10"});
    addTransmission({"Acme", 10, "P10"});
    m_Doc->GetTransmission().SetManufacturer("Acme");
    m_Doc->GetTransmission().SetForwardGearCount(10);
    // The last of the three rows is the current one, so deleting it shows what happens when no row
    // follows.
    m_Doc->GetTransmission().SetModel("P10");
    CTransmissionDataFile& table = GetDataFileManager()->GetTransmissionDataFile();
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    QCOMPARE(ui.models->currentRow(), 2);
    {
        // One scripted answer for one question. After No, both the list and the table still have
        // three records.
        CScriptedSink sink({IDNO});
        ui.remove->click();
        QCOMPARE(sink.Texts(), std::vector<std::string>{"Delete the transmission P10 (Acme, 10 gears)?"});
        QCOMPARE(ui.models->count(), 3);
        QCOMPARE(table.GetCount(), 3);
    }
    {
        CScriptedSink sink({IDYES});
        ui.remove->click();
        QCOMPARE(sink.Texts().size(), std::size_t{1});
        QCOMPARE(ui.models->count(), 2);
        QCOMPARE(table.GetCount(), 2);
        // With row 2 gone the selection moves up to the new last row, and the dialog's values
        // follow it to N10 instead of keeping the deleted model.
        QCOMPARE(ui.models->currentRow(), 1);
        QCOMPARE(dialog->Values().model, std::string("N10"));
    }
    {
        // Gone from the table behind the dialog's back: the table refuses.
        CTransmissionData key;
        key.m_Manufacturer = "Acme";
        key.m_NForwardGears = 10;
        key.m_Model = "N10";
        QCOMPARE(table.DeleteTransmission(key, false), 0);
        CScriptedSink sink({IDYES});
        ui.remove->click();
        // Two texts: the question, answered by the scripted Yes, and then the refusal. The list
        // keeps its two rows and its selection, because nothing was deleted through the dialog.
        QCOMPARE(sink.Texts().size(), std::size_t{2});
        QCOMPARE(sink.Texts()[1],
                 std::string(
                     "The transmission could not be deleted.\n\nIt is no longer in the transmission table."));
        QCOMPARE(ui.models->count(), 2);
        QCOMPARE(ui.models->currentRow(), 1);
    }
}

// A Delete that leaves a gear count without records takes it from its list;
// a Modify that keeps the key shows the row's new top ratio.
void TestTransDialog::theListsFollowTheTableAfterAnEdit()
{
    const CLevelFor engineer(AccessLevel::Engineering);
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 3, "T3"});
    CTransmissionDataFile& table = GetDataFileManager()->GetTransmissionDataFile();
    CChangingEditor editor([&] {
        // Works on a copy and hands it to ModifyTransmission(), so the change enters the table by
        // the normal way and not through the pointer that was found. Index 9 is the tenth and top
        // gear, whose ratio is the one shown in the row.
        CTransmissionData record = *table.FindTransmission(keyOf("Acme", 10, "M10"));
        record.m_FRatio[9] = 0.85;
        QCOMPARE(table.ModifyTransmission(keyOf("Acme", 10, "M10"), record, false), 0);
    });
    SetSeam(&CAppSeams::transDataEditor, &editor);
    const auto uninstall = qScopeGuard([] { SetSeam(&CAppSeams::transDataEditor, nullptr); });
    m_Doc->GetTransmission().SetManufacturer("Acme");
    m_Doc->GetTransmission().SetForwardGearCount(3);
    m_Doc->GetTransmission().SetModel("T3");
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    QCOMPARE(listed(ui.gearCounts), (QStringList{"3", "10", "All"}));
    QCOMPARE(ui.models->currentRow(), 0);
    {
        CScriptedSink sink({IDYES});
        ui.remove->click();
        QCOMPARE(sink.Texts().size(), std::size_t{1});
    }
    // T3 was the only 3-speed, so the count 3 leaves the filter. The filter that stood on it has
    // to move, and the remaining M10 is listed with its fixture ratio of 2.100.
    QCOMPARE(listed(ui.gearCounts), (QStringList{"10", "All"}));
    QCOMPARE(listed(ui.models), QStringList{" M10\tAcme\t10\t2.100"});

    ui.models->setCurrentRow(0);
    CScopedRecordingSink sink;
    ui.modify->click();
    QCOMPARE(listed(ui.models), QStringList{" M10\tAcme\t10\t0.850"});
    // The refill after the edit has to put the selection back on the edited row, here with the new
    // ratio of 0.850.
    QCOMPARE(ui.models->currentRow(), 0);
    QVERIFY(sink.Messages().empty());
}

void TestTransDialog::makersAndGearCountsAreWholeNames()
{
    // ABCD is added before ABC on purpose: a search for a maker by the beginning of the name would
    // take ABC for already listed, or list D10 under it. Acme and ACME differ only in case and
    // count as one maker.
    addTransmission({"ABCD", 10, "D10"});
    addTransmission({"ABC", 10, "C10"});
    addTransmission({"Acme", 10, "X"});
    addTransmission({"ACME", 13, "X"});
    // With this application the auxiliary box is disabled, as theAuxiliaryBoxByApplication()
    // shows, so the Apply below concerns just the transmission row.
    m_Doc->GetApplication().m_AppCode = 9;
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    QCOMPARE(listed(ui.makers), (QStringList{"ABCD", "ABC", "Acme", "All"}));
    std::vector<std::string> makers;
    // The list for other callers leaves out the "All" entry, which is a filter and not a maker.
    dialog->GetManufacturerList(makers);
    QCOMPARE(makers, (std::vector<std::string>{"ABCD", "ABC", "Acme"}));
    QCOMPARE(listed(ui.gearCounts), (QStringList{"10", "13", "All"}));
    selectText(ui.gearCounts, "All");
    selectText(ui.makers, "ABC");
    QCOMPARE(ui.models->count(), 1);
    QVERIFY(ui.models->item(0)->text().startsWith(" C10\tABC\t"));
    selectText(ui.makers, "Acme");
    // The filter shows the first spelling, but each row keeps the spelling of its own record. The
    // ratios are 12.0 - 9 * 1.1 = 2.100 and 12.0 - 12 * 11 / 13 = 1.846.
    QCOMPARE(listed(ui.models), (QStringList{" X\tAcme\t10\t2.100", " X\tACME\t13\t1.846"}));
    // Applies the second row and then the first, so each pass has to replace what the pass before
    // stored. The two models have the same name X, so only the gear count and the exact maker tell
    // which record was loaded.
    for (const int row : {1, 0}) {
        ui.models->setCurrentRow(row);
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        const CTransmission& applied = m_Doc->GetTransmission();
        QCOMPARE(int(applied.GetForwardGearCount()), row == 0 ? 10 : 13);
        QCOMPARE(applied.GetManufacturer(), std::string(row == 0 ? "Acme" : "ACME"));
        // The first forward ratio is read from the document to show that Apply brought the gear
        // data along and not just the names.
        QCOMPARE(applied.GetGearDataRatio(Direction::Forward, 0), 12.0);
    }
}

void TestTransDialog::auxiliaryRatiosCheckedAtApply()
{
    addTransmission({"Acme", 10, "M10"});
    CTransmission& transmission = m_Doc->GetTransmission();
    transmission.SetManufacturer("Acme");
    transmission.SetForwardGearCount(10);
    transmission.SetModel("M10");
    transmission.SetAuxRatioCount(3);
    // Three ratios are in use and the second equals the third, so they do not fall strictly. The
    // fourth value is beyond the count.
    transmission.SetAuxRatios({3.0, 2.0, 2.0, 1.0});
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::TransDialog& ui = dialog->Controls();
    ui.buttons->button(QDialogButtonBox::Apply)->click();
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(sink.Messages().front().text,
             std::string("The auxiliary transmission ratios must be entered in descending order."));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.auxRatios));
    // The refused Apply must stop before the document is touched, so the component is still not
    // set.
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_TRANSMISSION), STATUS_NOT_SET);
}

void TestTransDialog::applyThenCancelRestoresTheConfiguration()
{
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 13, "M13"});
    m_Doc->GetApplication().m_AppCode = 9;
    CTransmission& transmission = m_Doc->GetTransmission();
    transmission.SetManufacturer("Acme");
    transmission.SetForwardGearCount(10);
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    // Compared again after each run, because a cancelled edit must leave the document's modified
    // state as it found it, whatever that was.
    const bool modifiedBefore = m_Doc->IsModified();
    bool looked = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CTransDialog*>(modal);
        QVERIFY(dialog);
        // The only 13-speed is M13, so the filter change also selects it, and Apply has something
        // new to store.
        selectText(dialog->Controls().gearCounts, "13");
        dialog->Controls().buttons->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(m_Doc->GetTransmission().GetModel(), std::string("M13"));
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_TRANSMISSION), STATUS_SET);
        looked = true;
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditTransmission();
    QVERIFY(looked);
    // The document started with 10 gears and no model name. Cancel has to bring back exactly that,
    // not the M10 record that the dialog chose on opening.
    QCOMPARE(m_Doc->GetTransmission().GetModel(), std::string());
    QCOMPARE(int(m_Doc->GetTransmission().GetForwardGearCount()), 10);
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_TRANSMISSION), STATUS_NOT_SET);
    QCOMPARE(m_Doc->IsModified(), modifiedBefore);

    // The second run cancels without an Apply, so here nothing may have reached the document at
    // all.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CTransDialog*>(modal);
        QVERIFY(dialog);
        selectText(dialog->Controls().gearCounts, "13");
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditTransmission();
    QCOMPARE(m_Doc->GetTransmission().GetModel(), std::string());
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_TRANSMISSION), STATUS_NOT_SET);
    QCOMPARE(m_Doc->IsModified(), modifiedBefore);
}

// The configuration's transmission gone from the table: the dialog names it
// and chooses no row; Apply and OK keep its gears as they are, still set and
// without a word about missing data, and leave the document as it was.
void TestTransDialog::aTransmissionGoneFromTheTableIsKept()
{
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 10, "N10"});
    const CDataFileManager& data = *GetDataFileManager();
    CTransmission& held = m_Doc->GetTransmission();
    held.SetManufacturer("Acme");
    held.SetForwardGearCount(10);
    held.SetModel("M10");
    // The gears are loaded while the record still exists, and the record is deleted only
    // afterwards. That order leaves the document with complete gear data that the table can no
    // longer supply.
    QCOMPARE(held.LoadFromDataFiles({data.GetTransmissionDataFile(), data.GetAutomaticGearDataFile(),
                                     data.GetConverterLossDataFile(), data.GetTorqueConverterDataFile()}),
             0);
    QCOMPARE(
        GetDataFileManager()->GetTransmissionDataFile().DeleteTransmission(keyOf("Acme", 10, "M10"), false),
        0);
    m_Doc->SetComponentStatus(COMPONENT_TRANSMISSION, STATUS_SET);
    // Runs once inside the dialog after Apply and once after OK. The ratio at index 9 is 12.0 - 9
    // * 1.1 = 2.1; together with the first one it shows that the gear data was neither cleared nor
    // replaced by that of N10.
    const auto unchanged = [this] {
        const CTransmission& transmission = m_Doc->GetTransmission();
        QCOMPARE(transmission.GetModel(), std::string("M10"));
        QCOMPARE(transmission.GetGearDataRatio(Direction::Forward, 0), 12.0);
        QCOMPARE(transmission.GetGearDataRatio(Direction::Forward, 9), 12.0 - 9 * 1.1);
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_TRANSMISSION), STATUS_SET);
    };
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    bool looked = false;
    // Cleared after the preparations, which may have set it, so that the check at the end speaks
    // only about Apply and OK.
    m_Doc->SetModifiedFlag(false);
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CTransDialog*>(modal);
        QVERIFY(dialog);
        const Ui::TransDialog& ui = dialog->Controls();
        // N10 is listed but not selected: choosing it silently would replace the held transmission
        // at the next Apply.
        QCOMPARE(listed(ui.models).size(), 1);
        QVERIFY(ui.models->selectedItems().isEmpty());
        QVERIFY(ui.unlisted->isVisible());
        QCOMPARE(ui.unlisted->text(), QStringLiteral("Current: M10 (not in this list)"));
        SaveShot(dialog, QStringLiteral("trans_dialog_kept"));
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        unchanged();
        looked = true;
        ui.buttons->button(QDialogButtonBox::Ok)->click();
    });
    m_Doc->GetEditing().OnEditTransmission();
    QVERIFY(looked);
    // Neither button may complain about a missing selection or missing data, unlike OK in
    // anEmptyTable(), where the document holds no transmission to keep.
    QVERIFY(sink.Messages().empty());
    unchanged();
    QVERIFY(!m_Doc->IsModified());
}

void TestTransDialog::greyRowsAreDrawnInTheDisabledColour()
{
    addTransmission({"Acme", 10, "M10"});
    addTransmission({"Acme", 10, "W10", false, false, 0, 1200}); // below the engine's 1850 lb-ft
    addTransmission({"Acme", 10, "Z10"});
    m_Doc->GetTransmission().SetManufacturer("Acme");
    m_Doc->GetTransmission().SetForwardGearCount(10);
    // Makes the third row the current one, which keeps the selection colours away from rows 0 and
    // 1, the two that are measured.
    m_Doc->GetTransmission().SetModel("Z10");
    CScopedRecordingSink sink;
    const auto dialog = open();
    dialog->resize(820, 460);
    const Ui::TransDialog& ui = dialog->Controls();
    QCOMPARE(ui.models->currentRow(), 2);
    QCOMPARE(ui.models->item(1)->data(Qt::UserRole).toInt(), 0);
    QVERIFY(!ui.legend->isEnabled());
    SaveShot(dialog.get(), "trans_dialog");
    // The viewport is grabbed and not the whole list, because visualItemRect() gives its
    // rectangles in viewport coordinates.
    const QImage image = ui.models->viewport()->grab().toImage();
    const QColor background = ui.models->palette().color(QPalette::Active, QPalette::Base);
    // The ink of a row that lies furthest from the background: the pen's own colour.
    const auto inkOf = [&](int row) {
        const QRect rect = ui.models->visualItemRect(ui.models->item(row));
        QColor ink = background;
        // Starts below any possible distance, so the first pixel is taken even if it equals the
        // background.
        int furthest = -1;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The edges of smoothed letters are blends of pen and background. The pixel with
                // the largest sum of channel differences is therefore the one nearest to the pen's
                // colour; black on white, for example, gives 3 * 255 = 765.
                const int distance = std::abs(pixel.red() - background.red()) +
                                     std::abs(pixel.green() - background.green()) +
                                     std::abs(pixel.blue() - background.blue());
                if (distance > furthest) {
                    furthest = distance;
                    ink = pixel;
                }
            }
        return ink;
    };
    // Allows a total difference of 24 over the three channels, since thin smoothed strokes may not
    // reach the exact pen colour.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <=
               24;
    };
    const QColor grey = ui.models->palette().color(QPalette::Disabled, QPalette::Text);
    const QColor text = ui.models->palette().color(QPalette::Active, QPalette::Text);
    // If the palette had the same colour for disabled and normal text, the two checks below could
    // not tell the rows apart.
    QVERIFY(!near(grey, text));
    QVERIFY2(near(inkOf(1), grey), qPrintable(inkOf(1).name()));
    QVERIFY2(near(inkOf(0), text), qPrintable(inkOf(0).name()));
}

void TestTransDialog::auxiliaryRatiosDialog_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("focus"); // the field, from 1; 0 none (a disabled field cannot take it)
    const QString falling = "The auxiliary transmission ratios must be entered in descending order.";
    QTest::newRow("two falling") << 2 << QStringList{"2.5", "1.8", "1", "1"} << "" << 0;
    // The ratios must fall strictly, so equal neighbours are refused, and the focus goes to the
    // later one of the pair.
    QTest::newRow("two equal") << 2 << QStringList{"2.5", "2.5", "1", "1"} << falling << 2;
    QTest::newRow("four, last equal") << 4 << QStringList{"3.0", "2.0", "1.5", "1.5"} << falling << 4;
    // A message names its field.
    QTest::newRow("below range") << 2 << QStringList{"0.49", "0.4", "1", "1"}
                                 << "Ratio 1: Please enter a number between 0.5 and 4." << 1;
    // The fields of unused ratios are greyed out and not checked.
    QTest::newRow("two, unused out of range") << 2 << QStringList{"2", "1", "9", "0"} << "" << 0;
    QTest::newRow("two, unused not a number") << 2 << QStringList{"2", "1", "x", "1"} << "" << 0;
    // The count decides what is checked: with three ratios the 9 is above the limit of 4 and is
    // refused, while with two it was ignored. It also breaks the falling order after 1, yet the
    // message is the one about the range, so that check comes first.
    QTest::newRow("three, third in range")
        << 3 << QStringList{"2", "1", "9", "0"} << "Ratio 3: Please enter a number between 0.5 and 4." << 3;
}

void TestTransDialog::auxiliaryRatiosDialog()
{
    QFETCH(int, count);
    QFETCH(QStringList, typed);
    QFETCH(QString, prompt);
    QFETCH(int, focus);
    CScopedRecordingSink sink;
    CAuxTransDialog dialog;
    // Differs from each typed set, so it shows whether a refused OK left the dialog's stored
    // ratios alone.
    const std::array<double, 4> before{1.5, 1.0, 1.0, 1.0};
    dialog.SetRatios(static_cast<std::uint8_t>(count), before);
    dialog.show();
    // The focus checks below need an active window, as the application has no focus widget without
    // one.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const Ui::AuxTransDialog& ui = dialog.Controls();
    QCOMPARE(ui.ratio3->isEnabled(), count >= 3);
    QCOMPARE(ui.ratio4->isEnabled(), count == 4);
    // Lets the tests address the fields by index; the focus column counts from 1, hence the focus
    // - 1 further down.
    QLineEdit* fields[] = {ui.ratio1, ui.ratio2, ui.ratio3, ui.ratio4};
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(typed[i]);
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    std::uint8_t gotCount = 0;
    std::array<double, 4> got{};
    dialog.GetRatios(gotCount, got);
    if (prompt.isEmpty()) {
        QVERIFY(sink.Messages().empty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(gotCount), count);
        QCOMPARE(got[0], typed[0].toDouble());
        QCOMPARE(got[1], typed[1].toDouble());
    } else {
        QVERIFY(dialog.isVisible());
        QCOMPARE(sink.Messages().size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(sink.Messages().front().text), prompt);
        if (focus > 0)
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fields[focus - 1]));
        // After a refusal the earlier ratios are returned unchanged, including those whose fields
        // held valid numbers.
        QCOMPARE(got, before);
    }
    // A click on a count enables its fields.
    ui.four->click();
    QVERIFY(ui.ratio3->isEnabled() && ui.ratio4->isEnabled());
    ui.two->click();
    QVERIFY(!ui.ratio3->isEnabled() && !ui.ratio4->isEnabled());
}

// Each speed has to be a whole number from 1200 to 3000, both limits included. A refused entry
// keeps the dialog open, puts the focus on the bad field and leaves the earlier speeds in place.
void TestTransDialog::progressiveShiftDialog()
{
    struct CASE {
        QStringList typed;
        bool taken;
        // The index of the field that gets the focus, from 0. The accepted case has -1, which is
        // never used as an index.
        int focus;
    };
    // 1199 and 3001 lie just outside the limits, and the accepted set contains both 3000 and 1200
    // themselves. 15x0 is no number and 1500.5 is no whole one. Each refused set has a single bad
    // field, so the expected focus is unambiguous.
    const std::vector<CASE> cases = {
        {{"1199", "1500", "1500"}, false, 0}, {{"1500", "3001", "1500"}, false, 1},
        {{"3000", "1200", "2000"}, true, -1}, // no order between the groups
        {{"1500", "1500", "15x0"}, false, 2}, {{"1500", "1500.5", "1500"}, false, 1},
    };
    for (const CASE& one : cases) {
        CScopedRecordingSink sink;
        CProgShiftDialog dialog;
        dialog.SetMaxRpms(1650, 1700, 1800);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const Ui::ProgShiftDialog& ui = dialog.Controls();
        QCOMPARE(ui.low->text(), QString("1650"));
        QLineEdit* fields[] = {ui.low, ui.mid, ui.high};
        for (int i = 0; i < 3; ++i)
            fields[i]->setText(one.typed[i]);
        ui.buttons->button(QDialogButtonBox::Ok)->click();
        std::uint16_t low = 0, mid = 0, high = 0;
        dialog.GetMaxRpms(low, mid, high);
        // The typed values label a failure, because these cases run in one loop and not as named
        // data rows.
        const QByteArray name = one.typed.join(',').toUtf8();
        if (one.taken) {
            QVERIFY2(sink.Messages().empty(), name);
            QCOMPARE(low, std::uint16_t{3000});
            QCOMPARE(mid, std::uint16_t{1200});
            QCOMPARE(high, std::uint16_t{2000});
        } else {
            QVERIFY2(dialog.isVisible(), name);
            QCOMPARE(sink.Messages().size(), std::size_t{1});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fields[one.focus]));
            // 1650 is what SetMaxRpms() passed in, so nothing typed was taken over, not even in
            // the cases where the low field was valid.
            QCOMPARE(low, std::uint16_t{1650});
        }
    }
}

void TestTransDialog::converterDialog()
{
    const int vocation = 140;
    addCompatibility(vocation, ENGINE_ID, 77, "TC41", 5, 1000);
    addCompatibility(vocation, ENGINE_ID, 77, "TC42", 6, 1100);
    // Belongs to another transmission and must not appear when the query is for number 77.
    addCompatibility(vocation, ENGINE_ID, 78, "TC43", 7, 1200);
    const CUnitsFor metric(1);
    struct CASE {
        int transmission;
        int number;
        std::string model;
        int selectedRow;
    };
    // The three cases are a converter in the list, one that is no longer in it, and a transmission
    // without any rows. OK without a new choice has to return the model and number passed in each
    // time, also when no row could be selected.
    for (const CASE& one : std::vector<CASE>{{77, 6, "TC42", 1}, {77, 9, "OLD", -1}, {79, 6, "TC42", -1}}) {
        CConverterDialog dialog;
        dialog.SetQuery(vocation, false, ENGINE_ID, 0, one.transmission, one.number, one.model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const Ui::ConverterDialog& ui = dialog.Controls();
        const int rows = ui.converters->topLevelItemCount();
        QCOMPARE(rows, one.transmission == 77 ? 2 : 0);
        if (rows > 0) {
            // 1000 lb-ft is about 1355.8 Nm, and the column shows 1355 and not 1356.
            QCOMPARE(ui.converters->topLevelItem(0)->text(2), QString("1355"));
            QCOMPARE(ui.converters->headerItem()->text(2), QString("Stall Torque\nNm"));
        }
        const QList<QTreeWidgetItem*> selected = ui.converters->selectedItems();
        QCOMPARE(selected.isEmpty() ? -1 : ui.converters->indexOfTopLevelItem(selected.front()),
                 one.selectedRow);
        if (one.number == 6 && rows > 0)
            SaveShot(&dialog, "converter_dialog");
        ui.buttons->button(QDialogButtonBox::Ok)->click();
        std::string model;
        int number = 0;
        dialog.GetConverter(model, number);
        QCOMPARE(model, one.model);
        QCOMPARE(number, one.number);
    }
    CConverterDialog dialog;
    dialog.SetQuery(vocation, false, ENGINE_ID, 0, 77, 6, "TC42");
    dialog.show();
    // Here a row is really chosen, and OK must return its model together with its number: TC41 and
    // 5 in place of TC42 and 6.
    dialog.Controls().converters->setCurrentItem(dialog.Controls().converters->topLevelItem(0));
    dialog.Controls().buttons->button(QDialogButtonBox::Ok)->click();
    std::string model;
    int number = 0;
    dialog.GetConverter(model, number);
    QCOMPARE(model, std::string("TC41"));
    QCOMPARE(number, 5);
}

TORVANE_TEST_CLASS(TestTransDialog)
#include "test_trans_dialog.moc"
