// The axles dialog over a small axle table: the axle count per drive type,
// the ratio limits and order, ALM of the house maker, a typed ratio, the
// makers of each drive type, a quad drive, the count raised for road trains,
// and Apply, OK and Cancel through the document.
#include "component_dialog_fixture.h"
#include "dialogs/axles_dialog.h"
#include "modal.h"
#include "model/application.h"
#include "model/axles.h"
#include "model/transmission.h"
#include "shots.h"
#include "test_classes.h"
#include "ui_axles_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// Selects the old text first so that the keys replace it. Key clicks pass through the field's
// validator and signals as real typing does.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Builds the input of a dialog with one speed. driveType is the number of drive axles, 1 to 4,
// while count is the total on the vehicle.
CAxles axlesOf(const char* maker, int driveType, int count, double ratio, bool alm = false)
{
    CAxles axles;
    axles.SetManufacturer(maker);
    axles.SetAxleCount(static_cast<std::uint8_t>(count));
    axles.SetRatio(0, ratio);
    // The second ratio is filled although the speed count is 1, so it must not count until two
    // speeds are chosen.
    axles.SetRatio(1, 3.0);
    axles.SetSpeedCount(1);
    axles.SetAlm(alm ? 1 : 0);
    axles.SetDriveType(driveType);
    return axles;
}

// Names in row order, so the comparisons also fix the order in which the dialog lists the makers.
QStringList makers(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

} // namespace

// Some tests open the dialog directly and read it back with GetAxles; the last two go through the
// document's OnEditAxles and check what reaches the document. The fixture is shared, but every
// test gets a new configuration.
class TestAxlesDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void theAxleCountAndRatioLimits_data();
    void theAxleCountAndRatioLimits();
    void twoSpeedRatios();
    void almAndATypedRatio();
    void makersOfEachDriveType();
    void theCountRaisedForRoadTrains();
    void applyOkAndCancel();

private:
    // The caller owns the dialog. It is shown without waiting for it to close, so a test can work
    // its controls and still read it after OK.
    std::unique_ptr<CAxlesDialog> open(const CAxles& axles);

    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // Not owned here: it comes from the fixture and is replaced by init before each test.
    CConfigDoc* m_Doc = nullptr;
};

void TestAxlesDialog::initTestCase()
{
    // The small table matters: the expected makers and ratio counts below hold only for its
    // records.
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-axles-dialog",
                                                          CComponentDialogFixture::Tables::Small);
}

void TestAxlesDialog::cleanupTestCase()
{
    // The configuration is closed while the fixture that made it still exists.
    m_Fixture->CloseConfiguration();
    m_Fixture.reset();
}

void TestAxlesDialog::init()
{
    // A new document brings the axles back to not set, which the tests through OnEditAxles start
    // from.
    m_Doc = m_Fixture->NewConfiguration();
    QVERIFY(m_Doc);
}

std::unique_ptr<CAxlesDialog> TestAxlesDialog::open(const CAxles& axles)
{
    return m_Fixture->Open(std::make_unique<CAxlesDialog>(), &CAxlesDialog::SetAxles, axles);
}

// An empty prompt means that OK must accept the row. The lowest axle count is the number of drive
// axles plus one: 2 for single, 3 for tandem, 4 for tridem and 5 for quad.
void TestAxlesDialog::theAxleCountAndRatioLimits_data()
{
    QTest::addColumn<int>("driveType");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("tandem 2") << 2 << "2"
                              << "3.42"
                              << "Total Number of Axles on Vehicle: Please enter a number between 3 and 50.";
    QTest::newRow("tandem 3") << 2 << "3"
                              << "3.42"
                              << "";
    QTest::newRow("single 2") << 1 << "2"
                              << "3.42"
                              << "";
    QTest::newRow("single 1") << 1 << "1"
                              << "3.42"
                              << "Total Number of Axles on Vehicle: Please enter a number between 2 and 50.";
    QTest::newRow("tridem 3") << 3 << "3"
                              << "3.91"
                              << "Total Number of Axles on Vehicle: Please enter a number between 4 and 50.";
    QTest::newRow("quad 4") << 4 << "4"
                            << "5.29"
                            << "Total Number of Axles on Vehicle: Please enter a number between 5 and 50.";
    // The upper limit of 50 is the same for every drive type; only the lower one in the message
    // changes. For type 4 the text reads "between 5 and 50".
    for (int type = 1; type <= 4; ++type) {
        QTest::addRow("type %d, 50", type) << type << "50"
                                           << "3.42"
                                           << "";
        QTest::addRow("type %d, 51", type)
            << type << "51"
            << "3.42"
            << QString("Total Number of Axles on Vehicle: Please enter a number between %1 and 50.")
                   .arg(type + 1);
    }
    // The limits themselves are allowed: 12 passes while 12.01 is refused.
    QTest::newRow("ratio 12") << 2 << "5"
                              << "12"
                              << "";
    QTest::newRow("ratio 12.01") << 2 << "5"
                                 << "12.01"
                                 << "Ratio: Please enter a number between 1 and 12.";
    QTest::newRow("ratio 0.99") << 2 << "5"
                                << "0.99"
                                << "Ratio: Please enter a number between 1 and 12.";
}

void TestAxlesDialog::theAxleCountAndRatioLimits()
{
    QFETCH(int, driveType);
    QFETCH(QString, count);
    QFETCH(QString, ratio);
    QFETCH(QString, prompt);
    CScopedRecordingSink sink;
    // Starts from 5 axles, which is valid for all four drive types, so a refusal can come only
    // from the values of the row.
    const auto dialog = open(axlesOf("Vnt_New", driveType, 5, 3.42));
    const Ui::AxlesDialog& ui = dialog->Controls();
    typeInto(ui.axleCount, count);
    // The ratio is an editable combo box; setting its edit text allows values that are not in its
    // list.
    ui.ratio->setEditText(ratio);
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    if (prompt.isEmpty()) {
        QVERIFY(sink.Messages().empty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        CAxles back;
        // After OK the dialog is hidden but not destroyed, so its result can still be read.
        dialog->GetAxles(back);
        QCOMPARE(int(back.GetAxleCount()), count.toInt());
        QCOMPARE(int(back.GetDriveType()), driveType);
        QCOMPARE(back.GetRatio(0), ratio.toDouble());
    } else {
        QCOMPARE(Prompts(sink), std::vector<std::string>{prompt.toStdString()});
        // A refused OK must leave the dialog open with the input in it.
        QVERIFY(dialog->isVisible());
    }
}

// Goes from one speed to two, where a pair of fields takes the place of the single ratio and the
// order of the two values is checked.
void TestAxlesDialog::twoSpeedRatios()
{
    CScopedRecordingSink sink;
    const auto dialog = open(axlesOf("Vnt_New", 2, 5, 3.42));
    const Ui::AxlesDialog& ui = dialog->Controls();
    QVERIFY(ui.twoSpeed->isEnabled());
    QVERIFY(!ui.ratio1->isEnabled());
    ui.twoSpeed->click();
    QVERIFY(ui.ratio1->isEnabled() && ui.ratio2->isEnabled() && !ui.ratio->isEnabled());
    // Equal values test the limit of the rule: Ratio 1 must be strictly greater, so 4.56 with 4.56
    // is refused.
    typeInto(ui.ratio1, "4.56");
    typeInto(ui.ratio2, "4.56");
    // Puts the focus on the other field, so that finding it on ratio1 afterwards proves that the
    // refusal moved it.
    ui.ratio2->setFocus();
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{"Ratio 1 must be greater than Ratio 2."});
    QVERIFY(ui.ratio1->hasFocus());
    QVERIFY(dialog->isVisible());
    typeInto(ui.ratio2, "3.11");
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    // Still the one message from the first attempt: 4.56 over 3.11 was accepted silently.
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    CAxles back;
    dialog->GetAxles(back);
    QCOMPARE(int(back.GetSpeedCount()), 2);
    QCOMPARE(back.GetRatio(0), 4.56);
    QCOMPARE(back.GetRatio(1), 3.11);
    SaveShot(dialog.get(), "axles_two_speed");

    // Set before the next dialog is opened, which then finds an automatic transmission in the
    // document and offers no second speed.
    m_Doc->GetTransmission().SetAutomatic(true);
    const auto automatic = open(axlesOf("Vnt_New", 2, 5, 3.42));
    QVERIFY(!automatic->Controls().twoSpeed->isEnabled());
}

void TestAxlesDialog::almAndATypedRatio()
{
    CScopedRecordingSink sink;
    // Starts with ALM switched on for the maker that offers it, so that its removal can be seen
    // when the maker changes.
    const auto dialog = open(axlesOf("Vnt_New", 2, 5, 3.42, true));
    const Ui::AxlesDialog& ui = dialog->Controls();
    QVERIFY(ui.alm->isEnabled());
    QVERIFY(ui.alm->isChecked());
    SaveShot(dialog.get(), "axles");
    // indexOf gives -1 if Dana is not listed, which would leave no maker chosen and make the
    // checks below fail.
    ui.makers->setCurrentRow(makers(ui.makers).indexOf("Dana"));
    QVERIFY(!ui.alm->isEnabled());
    // Disabling the box is not enough: it must be cleared too, or the axles read back would keep
    // ALM for a maker that cannot have it.
    QVERIFY(!ui.alm->isChecked());
    QCOMPARE(ui.ratio->count(), 2);
    ui.ratio->setEditText("3.7");
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(sink.Messages().empty());
    CAxles back;
    dialog->GetAxles(back);
    QCOMPARE(back.GetManufacturer(), std::string("Dana"));
    QVERIFY(!back.HasAlm());
    QCOMPARE(back.GetRatio(0), 3.7);
}

// Four cases: the maker exists under the new drive type, it does not, it is in no list at all, and
// a drive type that has no button of its own.
void TestAxlesDialog::makersOfEachDriveType()
{
    CScopedRecordingSink sink;
    {
        const auto dialog = open(axlesOf("Vnt_New", 2, 5, 3.73));
        const Ui::AxlesDialog& ui = dialog->Controls();
        QVERIFY(ui.tandem->isChecked());
        QCOMPARE(makers(ui.makers), QStringList({"Vnt_New", "Dana"}));
        QCOMPARE(ui.ratio->currentText(), QString("3.73"));
        // Vnt_New makes tridem axles too, so it stays selected although its row changes from first
        // to second.
        ui.tridem->click();
        QCOMPARE(makers(ui.makers), QStringList({"Axlex", "Vnt_New"}));
        QCOMPARE(ui.makers->currentItem()->text(), QString("Vnt_New"));
    }
    {
        const auto dialog = open(axlesOf("Dana", 2, 5, 3.55));
        const Ui::AxlesDialog& ui = dialog->Controls();
        // Dana is not among the tridem makers, so the choice falls on the first one listed, Axlex,
        // and the ratio changes to 4.33 with it.
        ui.tridem->click();
        QCOMPARE(ui.makers->currentItem()->text(), QString("Axlex"));
        QCOMPARE(ui.ratio->currentText(), QString("4.33"));
        // Four is the lowest count for a tridem axle, so OK accepts it.
        typeInto(ui.axleCount, "4");
        ui.buttons->button(QDialogButtonBox::Ok)->click();
        CAxles back;
        dialog->GetAxles(back);
        QCOMPARE(int(back.GetDriveType()), 3);
        QCOMPARE(back.GetManufacturer(), std::string("Axlex"));
        QCOMPARE(back.GetRatio(0), 4.33);
    }
    {
        // A maker gone from the table: none chosen, the line names it, OK keeps it.
        const auto dialog = open(axlesOf("Gone", 2, 5, 3.73));
        const Ui::AxlesDialog& ui = dialog->Controls();
        QCOMPARE(makers(ui.makers), QStringList({"Vnt_New", "Dana"}));
        QVERIFY(ui.makers->selectedItems().isEmpty());
        QVERIFY(ui.unlisted->isVisible());
        QCOMPARE(ui.unlisted->text(), QString("Current: Gone (not in this list)"));
        SaveShot(dialog.get(), QStringLiteral("axles_kept"));
        // OK with no row selected must not empty the maker: the name and ratio passed in come back
        // unchanged.
        ui.buttons->button(QDialogButtonBox::Ok)->click();
        CAxles back;
        dialog->GetAxles(back);
        QCOMPARE(back.GetManufacturer(), std::string("Gone"));
        QCOMPARE(back.GetRatio(0), 3.73);
    }
    const auto dialog = open(axlesOf("Quadco", 4, 6, 5.29));
    const Ui::AxlesDialog& ui = dialog->Controls();
    // A quad drive shows as none of the three buttons being checked. Opening and confirming the
    // dialog must still return type 4.
    QVERIFY(!ui.single->isChecked() && !ui.tandem->isChecked() && !ui.tridem->isChecked());
    QCOMPARE(makers(ui.makers), QStringList({"Quadco"}));
    // Four drive axles plus one.
    QCOMPARE(dialog->Values().minAxles, 5);
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(sink.Messages().empty());
    CAxles back;
    dialog->GetAxles(back);
    QCOMPARE(int(back.GetDriveType()), 4);
    QCOMPARE(back.GetManufacturer(), std::string("Quadco"));
}

void TestAxlesDialog::theCountRaisedForRoadTrains()
{
    // Must be in place before OnEditAxles is called, as the hook below expects the real axles
    // dialog to open.
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    // Makes sure that the user has not set the axles yet, which is the state this test is about.
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_AXLES), STATUS_NOT_SET);
    m_Doc->GetApplication().m_TrailerCount = 3;
    const int before = m_Doc->GetAxles().GetAxleCount();
    QString shown;
    // Prepared before OnEditAxles, which returns only once the dialog has closed. The text is
    // copied out because the dialog cannot be relied on after that.
    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CAxlesDialog*>(modal);
        QVERIFY(dialog);
        shown = dialog->Controls().axleCount->text();
    });
    m_Doc->GetEditing().OnEditAxles();
    // With three trailers the dialog proposes four axles more than the document holds.
    QCOMPARE(shown, QString::number(before + 4));
}

void TestAxlesDialog::applyOkAndCancel()
{
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    // A copy, not a reference, so it keeps the old values while Apply changes the document.
    const CAxles before = m_Doc->GetAxles();
    const bool modifiedBefore = m_Doc->IsModified();
    // Set near the end of the hook. If the dialog never opened or a check inside returned early,
    // it stays false and the test fails.
    bool looked = false;
    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CAxlesDialog*>(modal);
        QVERIFY(dialog);
        const Ui::AxlesDialog& ui = dialog->Controls();
        typeInto(ui.axleCount, "7");
        // Apply writes to the document at once, while the dialog is still open.
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(int(m_Doc->GetAxles().GetAxleCount()), 7);
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_AXLES), STATUS_SET);
        // Bad input: nothing more is applied and the dialog stays.
        typeInto(ui.axleCount, "60");
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(int(m_Doc->GetAxles().GetAxleCount()), 7);
        ui.buttons->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        looked = true;
        // Cancel also has to take back what Apply had already written, the 7 axles.
        ui.buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditAxles();
    QVERIFY(looked);
    // One message for Apply and one for OK, both refusing the count of 60.
    QCOMPARE(sink.Messages().size(), std::size_t{2});
    QCOMPARE(m_Doc->GetAxles().GetAxleCount(), before.GetAxleCount());
    // Status and modified flag go back together with the count, as though the dialog had never
    // been opened.
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_AXLES), STATUS_NOT_SET);
    QCOMPARE(m_Doc->IsModified(), modifiedBefore);

    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CAxlesDialog*>(modal);
        QVERIFY(dialog);
        typeInto(dialog->Controls().axleCount, "8");
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    // Cancel without an Apply before it: the typed 8 never reaches the document.
    m_Doc->GetEditing().OnEditAxles();
    QCOMPARE(m_Doc->GetAxles().GetAxleCount(), before.GetAxleCount());

    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CAxlesDialog*>(modal);
        QVERIFY(dialog);
        typeInto(dialog->Controls().axleCount, "8");
        // Return in the dialog works as OK: the 8 is stored and the component becomes set.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    m_Doc->GetEditing().OnEditAxles();
    QCOMPARE(int(m_Doc->GetAxles().GetAxleCount()), 8);
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_AXLES), STATUS_SET);
}

TORVANE_TEST_CLASS(TestAxlesDialog)
#include "test_axles_dialog.moc"
