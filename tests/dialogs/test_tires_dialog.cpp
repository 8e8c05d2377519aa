// The tires dialog over a small tire table: the size in revs/mile and
// revs/km and back, its range, the model and the typed size with the radius
// each brings, a model or a type without records, and Apply, OK and Cancel
// through the document.
#include "component_dialog_fixture.h"
#include "component_edits.h"
#include "dialogs/tires_dialog.h"
#include "modal.h"
#include "model/tires.h"
#include "shots.h"
#include "test_classes.h"
#include "ui_tires_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// The edited flag is set after TakeTire, so the typed argument decides it whatever TakeTire leaves
// behind. The size is passed in revs/mile under either unit preset, because turning it into
// revs/km is the dialog's part and the thing under test.
CTires tiresOf(const char* model, int type, int revsPerMile, double radius, bool typed = false)
{
    CTires tires;
    tires.SetTireType(type);
    TakeTire(tires, model, revsPerMile, radius);
    tires.SetSizeEdited(typed ? 1 : 0);
    return tires;
}

// Sends real key events instead of calling setText(), so the field reports an edit by the user, as
// it would for a person typing. Selecting the old text first makes the keys replace it; otherwise
// "322" would be added to the "321" already there.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

// One fixture with the small tire table serves the whole class, while init() gives each test
// function a document of its own. Tests of the dialog alone go through open(); applyOkAndCancel()
// goes through the document's editing entry point instead.
class TestTiresDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void theSizeInBothUnits_data();
    void theSizeInBothUnits();
    void theSizeRange_data();
    void theSizeRange();
    void aModelOrATypedSize();
    void modelsAndTypesWithoutRecords();
    void applyOkAndCancel();

private:
    std::unique_ptr<CTiresDialog> open(const CTires& tires);

    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // Replaced by init() before each test function. The fixture creates and closes the document,
    // so nothing here deletes it.
    CConfigDoc* m_Doc = nullptr;
};

void TestTiresDialog::initTestCase()
{
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-tires-dialog",
                                                          CComponentDialogFixture::Tables::Small);
}

void TestTiresDialog::cleanupTestCase()
{
    // There is no per-test cleanup, so the last test's document is still open here and is closed
    // before the fixture goes.
    m_Fixture->CloseConfiguration();
    m_Fixture.reset();
}

void TestTiresDialog::init()
{
    m_Doc = m_Fixture->NewConfiguration();
    // Qt Test skips the test function when a check in init() fails, so the tests can use m_Doc
    // without testing it again.
    QVERIFY(m_Doc);
}

std::unique_ptr<CTiresDialog> TestTiresDialog::open(const CTires& tires)
{
    return m_Fixture->Open(std::make_unique<CTiresDialog>(), &CTiresDialog::SetTires, tires);
}

void TestTiresDialog::theSizeInBothUnits_data()
{
    // The stored sizes are in revs/mile and the shown and typed ones in the unit of the preset, 0
    // for miles and 1 for km. An empty typing leaves the field untouched.
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typing");
    QTest::addColumn<int>("storedBack");
    // 516 / 1.609344 is 320.6, shown as 321. Reading 321 back would give 516.6 and so 517;
    // expecting 516 proves that an untouched field is not converted back into the tires.
    QTest::newRow("516 in km") << 1 << 516 << false << "321"
                               << "" << 516;
    QTest::newRow("514 in km") << 1 << 514 << false << "319"
                               << "" << 514;
    // The edited flag from an earlier session has to survive an OK without typing, and the size
    // with it: 319 revs/km would read back as 513, not 514.
    QTest::newRow("typed earlier, kept") << 1 << 514 << true << "319"
                                         << "" << 514;
    // 322 * 1.609344 is 518.2, stored as the whole number 518.
    QTest::newRow("322 typed in km") << 1 << 516 << false << "321"
                                     << "322" << 518;
    QTest::newRow("516 in miles") << 0 << 516 << false << "516"
                                  << "" << 516;
    QTest::newRow("530 typed in miles") << 0 << 516 << false << "516"
                                        << "530" << 530;
}

void TestTiresDialog::theSizeInBothUnits()
{
    QFETCH(int, preset);
    QFETCH(int, stored);
    QFETCH(bool, typed);
    QFETCH(QString, shown);
    QFETCH(QString, typing);
    QFETCH(int, storedBack);
    CScopedRecordingSink sink;
    // Set before the dialog opens, so that the size and its unit label are filled in under this
    // preset, and kept until the end of the function because OK converts back under the same one.
    const CUnitsFor units(preset);
    // The table's record of the size.
    const char* model = stored == 514 ? "295/75R22.5" : "275/80R22.5";
    const double radius = stored == 514 ? 19.6 : 19.5;
    const auto dialog = open(tiresOf(model, 2, stored, radius, typed));
    const Ui::TiresDialog& ui = dialog->Controls();
    QCOMPARE(ui.size->text(), shown);
    QCOMPARE(ui.sizeUnit->text(), preset ? QString("revs/km") : QString("revs/mile"));
    if (!typing.isEmpty())
        typeInto(ui.size, typing);
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    CTires back;
    dialog->GetTires(back);
    QCOMPARE(int(back.GetModel().m_RevsPerMile), storedBack);
    // The flag is set if it came in set or if something was typed now; pressing OK alone must not
    // raise it.
    QCOMPARE(back.GetSizeEdited() != 0, typed || !typing.isEmpty());
    // Only a size that was never typed keeps the radius it came with. A typed size brings a
    // computed radius, which aModelOrATypedSize() checks.
    if (!typed && typing.isEmpty())
        QCOMPARE(back.GetModel().m_LoadedRadius, radius);
    QVERIFY(sink.Messages().empty());
    if (QTest::currentDataTag() == QLatin1String("516 in km"))
        SaveShot(dialog.get(), "tires_metric");
    if (QTest::currentDataTag() == QLatin1String("516 in miles"))
        SaveShot(dialog.get(), "tires_us");
}

void TestTiresDialog::theSizeRange_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("typing");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("199") << 0 << "199"
                         << "Size: Please enter a number between 200 and 2000.";
    QTest::newRow("200") << 0 << "200"
                         << "";
    QTest::newRow("2000") << 0 << "2000"
                          << "";
    QTest::newRow("2001") << 0 << "2001"
                          << "Size: Please enter a number between 200 and 2000.";
    // The limits are those of 200 and 2000 revs/mile, converted and cut to two decimals: 200 /
    // 1.609344 is 124.274 and 2000 / 1.609344 is 1242.742.
    QTest::newRow("124 km") << 1 << "124"
                            << "Size: Please enter a number between 124.27 and 1242.74.";
    // The limit as the prompt prints it must be accepted, although 124.27 * 1.609344 is 199.99, a
    // little under 200. The check on the stored size in theSizeRange() then fails if that is cut
    // to 199 instead of becoming 200.
    QTest::newRow("124.27 km") << 1 << "124.27"
                               << "";
    QTest::newRow("1242.74 km") << 1 << "1242.74"
                                << "";
    QTest::newRow("1243 km") << 1 << "1243"
                             << "Size: Please enter a number between 124.27 and 1242.74.";
    QTest::newRow("letters") << 0 << "big"
                             << "Size: Please enter a number.";
}

void TestTiresDialog::theSizeRange()
{
    QFETCH(int, preset);
    QFETCH(QString, typing);
    QFETCH(QString, prompt);
    CScopedRecordingSink sink;
    const CUnitsFor units(preset);
    const auto dialog = open(tiresOf("275/80R22.5", 2, 516, 19.5));
    const Ui::TiresDialog& ui = dialog->Controls();
    typeInto(ui.size, typing);
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    if (prompt.isEmpty()) {
        QVERIFY(sink.Messages().empty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        CTires back;
        dialog->GetTires(back);
        QVERIFY(back.GetModel().m_RevsPerMile >= 200 && back.GetModel().m_RevsPerMile <= 2000);
    } else {
        QCOMPARE(Prompts(sink), std::vector<std::string>{prompt.toStdString()});
        // A refused OK leaves the dialog open with the whole bad text selected in the focused
        // field, so the next key replaces it.
        QVERIFY(dialog->isVisible());
        QVERIFY(ui.size->hasFocus());
        QCOMPARE(ui.size->selectedText(), typing);
    }
}

void TestTiresDialog::aModelOrATypedSize()
{
    CScopedRecordingSink sink;
    // Starts from a typed size, 530 with a radius of 19.0, which differs from the table's 516 and
    // 19.5 for this model. Choosing another model must then replace both numbers and clear the
    // flag.
    const auto dialog = open(tiresOf("275/80R22.5", 2, 530, 19.0, true));
    const Ui::TiresDialog& ui = dialog->Controls();
    QCOMPARE(ui.size->text(), QString("530"));
    ui.model->setCurrentIndex(ui.model->findText("295/75R22.5"));
    QCOMPARE(ui.size->text(), QString("514"));
    QCOMPARE(dialog->Values().tires.GetSizeEdited(), std::uint8_t{0});
    // GetTires() is read here before any button is pressed, so the choice of a model has to reach
    // the dialog's values at once.
    CTires back;
    dialog->GetTires(back);
    QCOMPARE(back.GetModel().m_ModelName, std::string("295/75R22.5"));
    QCOMPARE(int(back.GetModel().m_RevsPerMile), 514);
    QCOMPARE(back.GetModel().m_LoadedRadius, 19.6);

    typeInto(ui.size, "500");
    QCOMPARE(dialog->Values().tires.GetSizeEdited(), std::uint8_t{1});
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    dialog->GetTires(back);
    QCOMPARE(int(back.GetModel().m_RevsPerMile), 500);
    // The expected radius comes from the model's own SetSize() and not from a number written here,
    // so the test follows the formula. The last check makes sure that the radius of the chosen
    // model, 19.6, was not simply left in place.
    CTires computed;
    computed.SetSize(500.0, 1.0, 0.0);
    QCOMPARE(back.GetModel().m_LoadedRadius, computed.GetModel().m_LoadedRadius);
    QVERIFY(back.GetModel().m_LoadedRadius != 19.6);
}

void TestTiresDialog::modelsAndTypesWithoutRecords()
{
    CScopedRecordingSink sink;
    {
        // A model no longer in the table stays, with no model chosen.
        const auto dialog = open(tiresOf("Old Tire", 2, 530, 19.0));
        QCOMPARE(dialog->Controls().model->currentText(), QString());
        QCOMPARE(dialog->Controls().size->text(), QString("530"));
        QCOMPARE(dialog->Controls().unlisted->text(), QString("Current: Old Tire (not in this list)"));
        SaveShot(dialog.get(), QStringLiteral("tires_kept"));
    }
    {
        // The same unlisted tire with a typed size: the flag must make no difference to what is
        // shown.
        const auto dialog = open(tiresOf("Old Tire", 2, 530, 19.0, true));
        QCOMPARE(dialog->Controls().model->currentText(), QString());
        QCOMPARE(dialog->Controls().size->text(), QString("530"));
    }
    const auto dialog = open(tiresOf("275/80R22.5", 2, 516, 19.5));
    const Ui::TiresDialog& ui = dialog->Controls();
    QStringList types;
    for (int row = 0; row < ui.types->count(); ++row)
        types << ui.types->item(row)->text();
    QCOMPARE(types, QStringList({"Low Profile Radial", "Conventional Radial", "Fuel Efficient Radial",
                                 "Wide Base Singles", "Bias Ply"}));
    // The row in the list is not the type code: the fifth row carries code 0. Code that needs the
    // type has to read the item's data and not its row.
    QCOMPARE(ui.types->item(4)->data(Qt::UserRole).toInt(), 0);
    ui.types->setCurrentRow(1);
    QCOMPARE(ui.model->count(), 1);
    QCOMPARE(ui.size->text(), QString("489"));
    // This type has no record in the small table, so the model list empties, the size drops to 0
    // and the name is cleared, yet the type itself is taken over as code 0. OK then refuses
    // because 0 is below 200.
    ui.types->setCurrentRow(4);
    QCOMPARE(ui.model->count(), 0);
    QCOMPARE(ui.size->text(), QString("0"));
    QCOMPARE(dialog->Values().tires.GetModel().m_ModelName, std::string());
    QCOMPARE(dialog->Values().tires.GetModel().m_TireType, std::int16_t{0});
    ui.buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{"Size: Please enter a number between 200 and 2000."});
    QVERIFY(dialog->isVisible());
}

void TestTiresDialog::applyOkAndCancel()
{
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    m_Doc->GetTires() = tiresOf("275/80R22.5", 2, 516, 19.5);
    const bool modifiedBefore = m_Doc->IsModified();
    bool looked = false;
    // The callback is registered before OnEditTires(), since that call does not return until the
    // dialog has closed.
    WhenModal([&](QWidget* modal) {
        // Held in a named local so that it lives until the callback returns, also when a failed
        // check leaves the callback early.
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CTiresDialog*>(modal);
        QVERIFY(dialog);
        const Ui::TiresDialog& ui = dialog->Controls();
        ui.model->setCurrentIndex(ui.model->findText("295/75R22.5"));
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(int(m_Doc->GetTires().GetModel().m_RevsPerMile), 514);
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_TIRES), STATUS_SET);
        // Bad input: nothing more is applied and the dialog stays.
        typeInto(ui.size, "5");
        // A refused Apply must leave the 514 of the earlier good Apply in the document, neither
        // storing the 5 nor going back to 516.
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(int(m_Doc->GetTires().GetModel().m_RevsPerMile), 514);
        ui.buttons->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        looked = true;
        ui.buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditTires();
    // A failed check inside the callback returns from the callback only, so this flag shows that
    // it ran as far as the Cancel.
    QVERIFY(looked);
    // One message from the refused Apply and one from the refused OK; the good Apply and the
    // Cancel add none.
    QCOMPARE(sink.Messages().size(), std::size_t{2});
    // Cancel takes back even what Apply had already stored: the size returns from 514 to 516, and
    // the status and the modified flag return to their earlier state.
    QCOMPARE(int(m_Doc->GetTires().GetModel().m_RevsPerMile), 516);
    QCOMPARE(m_Doc->GetTires().GetModel().m_ModelName, std::string("275/80R22.5"));
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_TIRES), STATUS_NOT_SET);
    QCOMPARE(m_Doc->IsModified(), modifiedBefore);

    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CTiresDialog*>(modal);
        QVERIFY(dialog);
        dialog->Controls().types->setCurrentRow(1);
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditTires();
    QCOMPARE(m_Doc->GetTires().GetModel().m_ModelName, std::string("275/80R22.5"));

    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CTiresDialog*>(modal);
        QVERIFY(dialog);
        dialog->Controls().types->setCurrentRow(1);
        // Return has to act as OK. Choosing the type alone was enough to bring its single model,
        // so 11R22.5 with 489 revs/mile reaches the document without a model being picked.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    m_Doc->GetEditing().OnEditTires();
    QCOMPARE(m_Doc->GetTires().GetModel().m_ModelName, std::string("11R22.5"));
    QCOMPARE(m_Doc->GetTires().GetModel().m_TireType, std::int16_t{1});
    QCOMPARE(int(m_Doc->GetTires().GetModel().m_RevsPerMile), 489);
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_TIRES), STATUS_SET);
}

TORVANE_TEST_CLASS(TestTiresDialog)
#include "test_tires_dialog.moc"
