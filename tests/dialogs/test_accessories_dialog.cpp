// The accessories dialog: the loss limits in hp and kW, the fields that the
// fan type and the losses box disable (still checked and written), and
// Apply, OK and Cancel through the document.
#include "component_dialog_fixture.h"
#include "dialogs/accessories_dialog.h"
#include "modal.h"
#include "model/accessories.h"
#include "shots.h"
#include "test_classes.h"
#include "ui_accessories_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// Selects what the field holds before the keys go in, so the typed text replaces the old value
// instead of being added to it. An empty text sends no key and leaves the old value standing.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Fan type 3 and user losses switched on are what make all three loss fields enabled when the
// dialog opens. The factor 1.0 keeps the values in hp, the unit the tests read them back in.
CAccessories userLosses(double fan, double peak, double rated)
{
    CAccessories accessories;
    accessories.SetFanType(3);
    accessories.SetFanLoss(fan, 1.0);
    accessories.SetUserLosses(1);
    accessories.SetPeakTorqueLoss(peak, 1.0);
    accessories.SetRatedSpeedLoss(rated, 1.0);
    return accessories;
}

} // namespace

// Qt Test runs the private slots by name: init comes before every test function and before each
// row of theLossLimits_data, while the fixture lasts for the whole class. Q_OBJECT in a .cpp file
// needs the .moc include at the end.
class TestAccessoriesDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void theLossLimits_data();
    void theLossLimits();
    void disabledFieldsKeepTheirStoredValues();
    void aDisabledFieldIsNotChecked();
    void applyOkAndCancel();

private:
    std::unique_ptr<CAccessoriesDialog> open(const CAccessories& accessories);

    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // Not owned here: init sets it again from the fixture for each test, so no test sees another's
    // changes.
    CConfigDoc* m_Doc = nullptr;
};

void TestAccessoriesDialog::initTestCase()
{
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-accessories-dialog",
                                                          CComponentDialogFixture::Tables::Small);
}

void TestAccessoriesDialog::cleanupTestCase()
{
    m_Fixture->CloseConfiguration();
    m_Fixture.reset();
}

void TestAccessoriesDialog::init()
{
    m_Doc = m_Fixture->NewConfiguration();
    QVERIFY(m_Doc);
}

std::unique_ptr<CAccessoriesDialog> TestAccessoriesDialog::open(const CAccessories& accessories)
{
    return m_Fixture->Open(std::make_unique<CAccessoriesDialog>(), &CAccessoriesDialog::SetAccessories,
                           accessories);
}

// An empty prompt means that OK accepts the typing. Rows with a prompt never read storedHp, so
// their 0.0 is only a filler.
void TestAccessoriesDialog::theLossLimits_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("typing");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<double>("storedHp");
    // The upper limit itself is allowed: 500 hp * 0.7457 = 372.85 kW, which must come back as 500
    // hp.
    QTest::newRow("372.85 kW") << 1 << "372.85"
                               << "" << 500.0;
    // A message names its field.
    QTest::newRow("373 kW") << 1 << "373"
                            << "At Peak Torque: Please enter a number between 0 and 372.85." << 0.0;
    // 20 kW / 0.7457 is about 26.82 hp, so a value stored without conversion fails this row.
    QTest::newRow("20 kW") << 1 << "20"
                           << "" << 20.0 / 0.7457;
    QTest::newRow("500 hp") << 0 << "500"
                            << "" << 500.0;
    QTest::newRow("501 hp") << 0 << "501"
                            << "At Peak Torque: Please enter a number between 0 and 500." << 0.0;
    QTest::newRow("-1 hp") << 0 << "-1"
                           << "At Peak Torque: Please enter a number between 0 and 500." << 0.0;
    QTest::newRow("letters") << 0 << "lots"
                             << "At Peak Torque: Please enter a number." << 0.0;
}

void TestAccessoriesDialog::theLossLimits()
{
    QFETCH(int, preset);
    QFETCH(QString, typing);
    QFETCH(QString, prompt);
    QFETCH(double, storedHp);
    CScopedRecordingSink sink;
    // Set before the dialog is opened, and named so that it lives to the end of the test; the unit
    // labels and the limits checked below depend on it.
    const CUnitsFor units(preset);
    const auto dialog = open(userLosses(10.0, 10.0, 10.0));
    const Ui::AccessoriesDialog& ui = dialog->Controls();
    const QString unit = preset ? QString("kW") : QString("hp");
    QCOMPARE(ui.fanLossUnit->text(), unit);
    QCOMPARE(ui.peakUnit->text(), unit);
    QCOMPARE(ui.ratedUnit->text(), unit);
    typeInto(ui.peakLoss, typing);
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    if (prompt.isEmpty()) {
        QVERIFY(sink.Messages().empty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        CAccessories back;
        dialog->GetAccessories(back);
        // A tolerance, because a value typed in kW is divided by 0.7457 on its way to hp.
        QVERIFY(qAbs(back.GetPeakTorqueLoss(1.0) - storedHp) < 1e-9);
        // The untouched field must give back its 10 hp in the metric rows too, where that is 7.457
        // kW.
        QVERIFY(qAbs(back.GetRatedSpeedLoss(1.0) - 10.0) < 1e-9);
    } else {
        // Comparing the whole list also shows that the two valid fields raise no message.
        QCOMPARE(Prompts(sink), std::vector<std::string>{prompt.toStdString()});
        QVERIFY(dialog->isVisible());
        QVERIFY(ui.peakLoss->hasFocus());
    }
    // QLatin1String makes this a comparison of texts; two plain char pointers would compare
    // addresses.
    if (QTest::currentDataTag() == QLatin1String("372.85 kW"))
        SaveShot(dialog.get(), "accessories_metric");
    if (QTest::currentDataTag() == QLatin1String("500 hp"))
        SaveShot(dialog.get(), "accessories_us");
}

// A greyed-out field cannot be corrected, so what it shows is not taken: its
// value stays as stored.
void TestAccessoriesDialog::disabledFieldsKeepTheirStoredValues()
{
    CScopedRecordingSink sink;
    // Three different losses, so that a value written to the wrong field shows.
    const auto dialog = open(userLosses(12.0, 30.0, 40.0));
    const Ui::AccessoriesDialog& ui = dialog->Controls();
    QVERIFY(ui.userFan->isChecked());
    QVERIFY(ui.fanLoss->isEnabled());
    QVERIFY(ui.peakLoss->isEnabled() && ui.ratedLoss->isEnabled());
    typeInto(ui.fanLoss, "15");
    typeInto(ui.peakLoss, "35");
    ui.fixedFan->click();
    QVERIFY(!ui.fanLoss->isEnabled());
    // The typed 15 is still on show, so the 12 read back below cannot come from a field that was
    // reset.
    QCOMPARE(ui.fanLoss->text(), QString("15"));
    ui.userLosses->click();
    QVERIFY(!ui.peakLoss->isEnabled() && !ui.ratedLoss->isEnabled());
    ui.airConditioning->click();
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(sink.Messages().empty());
    CAccessories back;
    dialog->GetAccessories(back);
    QCOMPARE(back.GetFanType(), std::uint8_t{1});
    QCOMPARE(back.GetFanLoss(1.0), 12.0);
    QCOMPARE(back.GetUserLosses(), std::uint8_t{0});
    QCOMPARE(back.GetPeakTorqueLoss(1.0), 30.0);
    QCOMPARE(back.GetRatedSpeedLoss(1.0), 40.0);
    QCOMPARE(back.GetAirConditioning(), std::uint8_t{0});
    // The expected factor comes from a new object of fan type 1, which shows that the factor
    // follows the new type and not the stored type 3.
    CAccessories fixed;
    fixed.SetFanType(1);
    QCOMPARE(back.GetFanFactor(), fixed.GetFanFactor());
}

// A loss refused while its field was open no longer blocks OK once another
// fan type greys the field out; a stored value out of range in a greyed-out
// field does not either.
void TestAccessoriesDialog::aDisabledFieldIsNotChecked()
{
    CScopedRecordingSink sink;
    // 600 hp is above the limit of 500; with the user losses off, its field is greyed out from the
    // start.
    CAccessories stored = userLosses(12.0, 600.0, 40.0);
    stored.SetUserLosses(0);
    const auto dialog = open(stored);
    const Ui::AccessoriesDialog& ui = dialog->Controls();
    QVERIFY(!ui.peakLoss->isEnabled());
    typeInto(ui.fanLoss, "600");
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    // One message only, for the fan: the 600 in the greyed-out peak field adds none.
    QCOMPARE(Prompts(sink),
             std::vector<std::string>{"User-Entered Loss: Please enter a number between 0 and 500."});
    QVERIFY(dialog->isVisible());

    // Emptied so that the check below sees only what the second OK reports.
    sink.Sink().Clear();
    ui.viscousFan->click();
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(sink.Messages().empty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    CAccessories back;
    dialog->GetAccessories(back);
    QCOMPARE(back.GetFanType(), std::uint8_t{2});
    QCOMPARE(back.GetFanLoss(1.0), 12.0);
    // The stored 600 is neither cut to the limit nor dropped.
    QCOMPARE(back.GetPeakTorqueLoss(1.0), 600.0);
}

void TestAccessoriesDialog::applyOkAndCancel()
{
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    const CAccessories before = m_Doc->GetAccessories();
    const bool modifiedBefore = m_Doc->IsModified();
    const auto statusBefore = m_Doc->GetComponentStatus(COMPONENT_ACCESSORIES);
    // A failed check inside the lambda returns from the lambda alone; this flag tells the test
    // that it ran to its last steps.
    bool looked = false;
    // Set up before OnEditAccessories, which opens the dialog that the lambda works on.
    WhenModal([&](QWidget* modal) {
        // Covers the early returns of failed checks, which would skip the Cancel click and leave
        // the modal dialog open.
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CAccessoriesDialog*>(modal);
        QVERIFY(dialog);
        const Ui::AccessoriesDialog& ui = dialog->Controls();
        ui.viscousFan->click();
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(m_Doc->GetAccessories().GetFanType(), std::uint8_t{2});
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_ACCESSORIES), STATUS_SET);
        // Bad input: nothing more is applied and the dialog stays.
        ui.userLosses->click();
        typeInto(ui.peakLoss, "x");
        // A valid change beside the bad loss: the fan type staying 2 shows that Apply takes all
        // fields or none.
        ui.fixedFan->click();
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(m_Doc->GetAccessories().GetFanType(), std::uint8_t{2});
        ui.buttons->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        looked = true;
        ui.buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditAccessories();
    QVERIFY(looked);
    // One message from the refused Apply and one from the refused OK.
    QCOMPARE(sink.Messages().size(), std::size_t{2});
    // Cancel also takes back the Apply that succeeded: values, status and modified flag are as
    // before the dialog.
    QCOMPARE(m_Doc->GetAccessories().GetFanType(), before.GetFanType());
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_ACCESSORIES), statusBefore);
    QCOMPARE(m_Doc->IsModified(), modifiedBefore);

    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CAccessoriesDialog*>(modal);
        QVERIFY(dialog);
        dialog->Controls().viscousFan->click();
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditAccessories();
    QCOMPARE(m_Doc->GetAccessories().GetFanType(), before.GetFanType());

    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CAccessoriesDialog*>(modal);
        QVERIFY(dialog);
        dialog->Controls().viscousFan->click();
        // The key goes to the dialog itself, not to a button, and must act as OK.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    m_Doc->GetEditing().OnEditAccessories();
    QCOMPARE(m_Doc->GetAccessories().GetFanType(), std::uint8_t{2});
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_ACCESSORIES), STATUS_SET);
}

TORVANE_TEST_CLASS(TestAccessoriesDialog)
#include "test_accessories_dialog.moc"
