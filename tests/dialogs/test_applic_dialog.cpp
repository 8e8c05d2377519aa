// The vehicle application dialog over a new configuration: the truck and bus
// lists, the defaults an application brings, the height, width and weight
// limits in both unit systems, the tractor radios, the drag coefficient typed
// or estimated, no application chosen, an application its list leaves out
// kept, the axles while they are not set, Apply then Cancel, and the picture.
// The checks shared by every component dialog are tested here too, without a
// window.
#include "component_dialog_fixture.h"
#include "dialogs/aero_options_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/picture_frame.h"
#include "dialogs/values/field_checks.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "model/application.h"
#include "model/axles.h"
#include "model/config.h"
#include "shots.h"
#include "test_classes.h"
#include "test_seams.h"
#include "ui_aero_options_dialog.h"
#include "ui_applic_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRgb>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Reads the rows from top to bottom, so comparing the result checks the order of the list as well
// as its content.
QStringList listed(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

void selectNamed(QListWidget* list, const QString& name)
{
    // The name must match exactly one row. Otherwise the selection stays as it was, and only this
    // helper returns, not the test that called it.
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    list->setCurrentItem(found.front());
}

// Types text into field and moves the focus on, as leaving the field does.
void typeAndLeave(QLineEdit* field, QWidget* next, const QString& text)
{
    // The field takes the focus first, because moving on to next counts as leaving the field only
    // if the field had it.
    field->setFocus();
    field->setText(text);
    next->setFocus(Qt::TabFocusReason);
}

// The share of non-white pixels inside the frame's picture rectangle in a
// grab of the whole dialog.
double inkedInPicture(QWidget* dialog, CPictureFrame* frame)
{
    const QImage image = dialog->grab().toImage();
    // The grab covers the whole dialog, so the rectangle is moved from frame to dialog coordinates
    // before pixels are read.
    const QRect inside = frame->PictureRect().translated(frame->mapTo(dialog, QPoint(0, 0)));
    // With no picture the rectangle is empty, and the division below would be by zero.
    if (inside.isEmpty())
        return 0.0;
    qint64 inked = 0;
    // bottom() and right() of a QRect are the last pixels inside it, hence the <= in both loops.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // One channel below 240 is enough, so a pure yellow counts as ink through its blue
            // channel, while white and near-white do not.
            if (qRed(pixel) < 240 || qGreen(pixel) < 240 || qBlue(pixel) < 240)
                ++inked;
        }
    return double(inked) / (double(inside.width()) * inside.height());
}

} // namespace

// Each test, and each row of a test with data, gets its own configuration from init. Most tests
// hold the dialog from open() in a local, so it is destroyed before cleanup closes the
// configuration under it; the tests that go through OnEditApplication let the document open the
// dialog and reach it through WhenModal.
class TestApplicDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fieldNumbersReadAndShownInTheCLocale();
    void nonFiniteTextIsNoNumber_data();
    void nonFiniteTextIsNoNumber();
    void theTruckAndBusLists();
    void anApplicationBringsItsDefaults();
    void heightWidthAndWeightLimits_data();
    void heightWidthAndWeightLimits();
    void theTractorRadiosFollowTheVehicleType();
    void aTypedDragCoefficient();
    void noApplicationSelected();
    void anApplicationTheListLeavesOutIsKept();
    void theAxlesWhileTheyAreNotSet();
    void applyThenCancelRestoresTheConfiguration();
    void thePictureOfTheVehicle();

private:
    // A dialog over the configuration, shown and active.
    std::unique_ptr<CApplicDialog> open();

    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // Does not own the document and turns null when the document is destroyed.
    QPointer<CConfigDoc> m_Doc;
};

void TestApplicDialog::initTestCase()
{
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-applic-dialog",
                                                          CComponentDialogFixture::Tables::Shipped);
}

void TestApplicDialog::cleanupTestCase()
{
    m_Fixture.reset();
}

void TestApplicDialog::init()
{
    m_Doc = m_Fixture->NewConfiguration();
    QVERIFY(m_Doc);
}

void TestApplicDialog::cleanup()
{
    m_Fixture->CloseConfiguration();
}

std::unique_ptr<CApplicDialog> TestApplicDialog::open()
{
    // The caller owns the dialog. It works on the document's application, so it must not outlive
    // the configuration.
    return m_Fixture->Open(std::make_unique<CApplicDialog>(), &CApplicDialog::SetApplication,
                           m_Doc->GetApplication());
}

void TestApplicDialog::fieldNumbersReadAndShownInTheCLocale()
{
    // 6 feet in metres. The product may carry a rounding error in its last digits, which must not
    // show in the field.
    QCOMPARE(FormatFieldNumber(6.0 * 0.3048), std::string("1.8288"));
    QCOMPARE(FormatFieldNumber(240.0 * 0.0254), std::string("6.096"));
    QCOMPARE(FormatFieldNumber(900000.0), std::string("900000"));
    QCOMPARE(FormatFieldNumber(102.0 * 0.0254), std::string("2.5908"));
    // Spaces around the number and a leading plus are taken, while a decimal comma, a unit after
    // the number and an empty text give no number at all.
    QCOMPARE(ParseFieldNumber(" 12.5 "), std::optional<double>(12.5));
    QCOMPARE(ParseFieldNumber("+3"), std::optional<double>(3.0));
    QVERIFY(!ParseFieldNumber("12,5"));
    QVERIFY(!ParseFieldNumber("12.5 ft"));
    QVERIFY(!ParseFieldNumber(""));
    // Unlike ParseFieldNumber, this reads as far as the number goes and ignores the rest, and a
    // text with no number at its start gives 0.
    QCOMPARE(ParseLeadingNumber("2.5x"), 2.5);
    QCOMPARE(ParseLeadingNumber("x"), 0.0);

    // A marker outside the range: the refused entries below must leave it untouched.
    double value = -1.0;
    QCOMPARE(CheckNumberField("5", 6.0, 20.0, value), std::string("Please enter a number between 6 and 20."));
    QCOMPARE(value, -1.0);
    QCOMPARE(CheckNumberField("ten", 6.0, 20.0, value), std::string("Please enter a number."));
    // The limits belong to the range. The lower one is itself a product that may differ from the
    // typed 1.8288 by a rounding error, and the entry must still pass.
    QCOMPARE(CheckNumberField("1.8288", 6.0 * 0.3048, 20.0 * 0.3048, value), std::string());
    QCOMPARE(value, 1.8288);
    std::string text;
    QCOMPARE(CheckTextField("elevenchars", 10, text), std::string("Enter no more than 10 characters."));
    // Ten characters but eleven bytes in UTF-8, as the ü takes two. The limit counts characters,
    // so the text passes, while the eleven letters above do not.
    QCOMPARE(CheckTextField("Zürich1234", 10, text), std::string());
    QCOMPARE(text, std::string("Zürich1234"));
}

void TestApplicDialog::nonFiniteTextIsNoNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    // These are spellings that C's own number parsing accepts. "1e999" looks like an ordinary
    // number but is beyond the range of a double and would become infinity.
    for (const char* text :
         {"nan", "-nan", "NaN", "nan(123)", " nan ", "inf", "+inf", "-infinity", "INF", "1e999"})
        QTest::newRow(text) << QByteArray(text);
}

void TestApplicDialog::nonFiniteTextIsNoNumber()
{
    // A NaN compares false with both limits, so a range check alone takes it;
    // the tire editor then stored a tire of size 0.
    QFETCH(QByteArray, text);
    const std::string typed = text.toStdString();
    QVERIFY(!ParseFieldNumber(typed));
    // The lenient reader must not pass a NaN or an infinity on either, and falls back to 0.
    QCOMPARE(ParseLeadingNumber(typed), 0.0);
    double value = -1.0;
    QCOMPARE(CheckNumberField(typed, 200.0, 2000.0, value), std::string("Please enter a number."));
    // The form without limits has no range check to lean on, so it has to refuse these texts by
    // itself.
    QCOMPARE(CheckNumberField(typed, value), std::string("Please enter a number."));
    QCOMPARE(value, -1.0);
}

void TestApplicDialog::theTruckAndBusLists()
{
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::ApplicDialog& ui = dialog->Controls();
    QVERIFY(!ui.other->isEnabled());
    QVERIFY(ui.truck->isChecked());
    QCOMPARE(ui.applications->currentItem()->text(), QString("Line Haul Tractor"));

    ui.bus->click();
    QCOMPARE(listed(ui.applications), QStringList({"Airport Shuttle Bus", "Mini-Bus", "Motor Coach",
                                                   "Motor Home", "School Bus", "Transit Coach"}));
    // A change of list selects its first row, and the application in it becomes the held one.
    QCOMPARE(ui.applications->currentItem()->text(), QString("Airport Shuttle Bus"));
    QCOMPARE(dialog->Values().code, 23);

    ui.truck->click();
    const QStringList trucks = listed(ui.applications);
    QCOMPARE(trucks.size(), 24);
    QCOMPARE(trucks.front(), QString("Beverage Delivery"));
    QVERIFY(!trucks.contains("Motor Coach"));
    // Going back to the trucks does not bring back the Line Haul Tractor. The first row, Beverage
    // Delivery with code 0, is taken with its own height and weight.
    QCOMPARE(dialog->Values().code, 0);
    QCOMPARE(ui.height->text(), QString("10"));
    QCOMPARE(ui.weight->text(), QString("32000"));

    // Truck again while Beverage Delivery is held: no defaults, the typed
    // height is kept in the values until OK reads the field.
    typeAndLeave(ui.height, ui.width, "12");
    ui.truck->click();
    QVERIFY(ui.truck->isChecked());
    QCOMPARE(dialog->Values().code, 0);
    ui.buttons->button(QDialogButtonBox::Apply)->click();
    QCOMPARE(m_Doc->GetApplication().m_AppCode, std::uint8_t{0});
    // The height applied is the 10 that came with Beverage Delivery, not the 12 typed before the
    // second click on Truck.
    QCOMPARE(m_Doc->GetApplication().m_Height, 10.0);
    QVERIFY(Prompts(sink).empty());
}

void TestApplicDialog::anApplicationBringsItsDefaults()
{
    CScopedRecordingSink sink;
    // Neither value is a default of the application, so finding them in the fields shows that
    // opening the dialog displays what the document holds and brings no defaults.
    m_Doc->GetApplication().m_Height = 12.25;
    m_Doc->GetApplication().m_GrossWeight = 76000.0;
    {
        const auto dialog = open();
        const Ui::ApplicDialog& ui = dialog->Controls();
        QCOMPARE(ui.applications->currentItem()->text(), QString("Line Haul Tractor"));
        QCOMPARE(ui.height->text(), QString("12.25"));
        QCOMPARE(ui.weight->text(), QString("76000"));
        const struct {
            const char* name;
            const char* height;
        } cases[] = {{"Flatbed", "13.5"},
                     {"Gravel Hauler", "13.5"},
                     {"Crash Truck", "11"},
                     {"Beverage Delivery", "10"}};
        for (const auto& c : cases) {
            // Every pick overwrites the height, including the one that the pick before it brought.
            selectNamed(ui.applications, c.name);
            QVERIFY2(ui.height->text() == c.height, c.name);
        }
        QCOMPARE(ui.heightUnit->text(), QString("ft"));
        QCOMPARE(ui.widthUnit->text(), QString("in"));
        QCOMPARE(ui.weightUnit->text(), QString("lb"));
    }
    // The first dialog is gone by now; the unit preset changes before the second one opens, which
    // then shows its fields in metric units.
    const CUnitsFor metric(1);
    const auto dialog = open();
    // The default width of 102 inches times 0.0254.
    QCOMPARE(dialog->Controls().width->text(), QString("2.5908"));
    QCOMPARE(dialog->Controls().widthUnit->text(), QString("m"));
    QCOMPARE(dialog->Controls().heightUnit->text(), QString("m"));
    QCOMPARE(dialog->Controls().weightUnit->text(), QString("kg"));
}

void TestApplicDialog::heightWidthAndWeightLimits_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prompt"); // empty: taken
    const QString english = "Please enter a number between %1 and %2.";
    const QString number = "Please enter a number.";
    // Each prompt names its field.
    const struct {
        int preset;
        const char* field;
        const char* name;
        const char* low;
        const char* high;
        const char* below;
        const char* above;
    } ranges[] = {
        {0, "height", "Height: ", "6", "20", "5.99", "20.01"},
        {0, "width", "Width: ", "50", "240", "49.9", "240.1"},
        {0, "weight", "Weight (GCW): ", "4000", "900000", "3999", "900001"},
        {1, "height", "Height: ", "1.8288", "6.096", "1.8287", "6.0961"},
        {1, "width", "Width: ", "1.27", "6.096", "1.2699", "6.0961"},
        {1, "weight", "Weight (GCW): ", "1814.36948", "408233.133", "1814.36", "408233.14"},
    };
    for (const auto& r : ranges) {
        // The field's name comes first, as in "Height: Please enter a number between 6 and 20."
        const QString prompt = r.name + english.arg(r.low, r.high);
        const QString tag = QString("%1 %2 ").arg(r.preset ? "metric" : "english", r.field);
        // Five rows for each range: the two limits, which are taken, a value outside each of them,
        // and a text that is no number. The tag keeps the row names apart, as in "english height
        // 5.99".
        QTest::newRow(qPrintable(tag + r.low)) << r.preset << r.field << r.low << QString();
        QTest::newRow(qPrintable(tag + r.high)) << r.preset << r.field << r.high << QString();
        QTest::newRow(qPrintable(tag + r.below)) << r.preset << r.field << r.below << prompt;
        QTest::newRow(qPrintable(tag + r.above)) << r.preset << r.field << r.above << prompt;
        // The second character is a capital letter O, not a zero.
        QTest::newRow(qPrintable(tag + "not a number")) << r.preset << r.field << "1O" << r.name + number;
    }
}

void TestApplicDialog::heightWidthAndWeightLimits()
{
    QFETCH(int, preset);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, prompt);
    // Must be in force before the dialog opens, because the fields are filled and their limits
    // given in these units.
    const CUnitsFor units(preset);
    CScopedRecordingSink sink;
    // A copy, not a reference, so that it still holds the old values after Apply.
    const CApplication before = m_Doc->GetApplication();
    const auto dialog = open();
    // Finds the field by its object name, so the names in the data table must match those in the
    // form.
    auto* edit = dialog->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    edit->setText(text);
    dialog->Controls().buttons->button(QDialogButtonBox::Apply)->click();
    if (prompt.isEmpty()) {
        // The message may be built even when the check passes, and front() must not be called on
        // an empty list.
        QVERIFY2(Prompts(sink).empty(), Prompts(sink).empty() ? "" : Prompts(sink).front().c_str());
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_APPLICATION), STATUS_SET);
        return;
    }
    // The other fields still hold valid values, so exactly one prompt is expected, for the field
    // under test.
    QCOMPARE(Prompts(sink).size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(Prompts(sink).front()), prompt);
    QCOMPARE(QApplication::focusWidget(), edit);
    // The refused text stays in the field, selected for retyping. The drag field differs: it goes
    // back to its last good value.
    QCOMPARE(edit->selectedText(), text);
    // A refused entry applies nothing, not even the other fields that were valid.
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_APPLICATION), STATUS_NOT_SET);
    QCOMPARE(m_Doc->GetApplication().m_Height, before.m_Height);
    QCOMPARE(m_Doc->GetApplication().m_Width, before.m_Width);
    QCOMPARE(m_Doc->GetApplication().m_GrossWeight, before.m_GrossWeight);
    // OK refuses it alike and the dialog stays.
    dialog->Controls().buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog->isVisible());
    // The sink was not cleared, so these are one prompt from Apply and one from OK.
    QCOMPARE(Prompts(sink).size(), std::size_t{2});
}

void TestApplicDialog::theTractorRadiosFollowTheVehicleType()
{
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::ApplicDialog& ui = dialog->Controls();
    QVERIFY(ui.conventional->isChecked());
    QCOMPARE(ui.picture->PictureId(), 137);

    selectNamed(ui.applications, "Tandem Box Van"); // a straight truck
    // Type 2 is a straight truck, which has no tractor to choose: both radios are unchecked as
    // well as disabled.
    QCOMPARE(dialog->Values().vehicleType, 2);
    QVERIFY(!ui.conventional->isChecked() && !ui.cabOver->isChecked());
    QVERIFY(!ui.conventional->isEnabled() && !ui.cabOver->isEnabled());

    selectNamed(ui.applications, "Line Haul Tractor");
    // Returning to a tractor enables the radios again and restores the choice that the straight
    // truck had removed.
    QVERIFY(ui.conventional->isEnabled() && ui.conventional->isChecked());
    const QString conventionalDrag = ui.drag->text();
    ui.cabOver->click();
    QCOMPARE(dialog->Values().vehicleType, 1);
    QCOMPARE(ui.picture->PictureId(), 247);
    // The estimate depends on the cab, so the choice has to reach the drag field at once, without
    // Apply.
    QVERIFY(ui.drag->text() != conventionalDrag);
    ui.buttons->button(QDialogButtonBox::Apply)->click();
    QCOMPARE(m_Doc->GetApplication().m_VehicleType, std::uint8_t{1});
    QVERIFY(Prompts(sink).empty());
}

void TestApplicDialog::aTypedDragCoefficient()
{
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::ApplicDialog& ui = dialog->Controls();
    // 0 means that the coefficient is the estimate, 1 that the user typed it.
    QCOMPARE(dialog->Values().userDrag, 0);
    // Passing through the field as shown types nothing.
    typeAndLeave(ui.drag, ui.height, ui.drag->text());
    QCOMPARE(dialog->Values().userDrag, 0);

    // The upper limit itself is taken.
    typeAndLeave(ui.drag, ui.height, "2.0");
    QCOMPARE(dialog->Values().dragCoefficient, 2.0);
    QCOMPARE(dialog->Values().userDrag, 1);
    QVERIFY(Prompts(sink).empty());

    // One value above the range and one below. Neither changes the 2.0 taken before, and the field
    // shows it again with two decimals.
    for (const char* refused : {"2.01", "0.0"}) {
        sink.Sink().Clear();
        typeAndLeave(ui.drag, ui.height, refused);
        QCOMPARE(Prompts(sink),
                 std::vector<std::string>{"Drag Coefficient must fall between 0.01 and 2.00."});
        QCOMPARE(ui.drag->text(), QString("2.00"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.drag));
        QCOMPARE(ui.drag->selectedText(), QString("2.00"));
        QCOMPARE(dialog->Values().dragCoefficient, 2.0);
    }
    sink.Sink().Clear();
    // The same value in a shorter spelling is taken without a prompt.
    typeAndLeave(ui.drag, ui.height, "2");
    QVERIFY(Prompts(sink).empty());
    QCOMPARE(dialog->Values().dragCoefficient, 2.0);

    // Enter in the field: Apply checks it before anything is applied.
    ui.drag->setFocus();
    ui.drag->setText("3");
    // click() does not move the focus, so the field is never left and its own check on leaving has
    // not run. Apply therefore has to read and check the field itself.
    ui.buttons->button(QDialogButtonBox::Apply)->click();
    QCOMPARE(Prompts(sink).size(), std::size_t{1});
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_APPLICATION), STATUS_NOT_SET);
    ui.drag->setText("1.5");
    ui.buttons->button(QDialogButtonBox::Apply)->click();
    // Again the focus never left the field, and still the new text is what gets applied.
    QCOMPARE(m_Doc->GetApplication().m_DragCoefficient, 1.5);
    QCOMPARE(m_Doc->GetApplication().m_UserDrag, std::uint8_t{1});

    // The options' OK gives the estimate back.
    QString estimate;
    WhenModal([&](QWidget* modal) {
        auto* options = qobject_cast<CAeroOptionsDlg*>(modal);
        QVERIFY(options);
        // Read while the options are open, to be compared with the application's field after they
        // close.
        estimate = options->Controls().drag->text();
        options->Controls().buttons->button(QDialogButtonBox::Ok)->click();
    });
    ui.options->click();
    // Taking the options drops the typed 1.5: the coefficient counts as an estimate again.
    QCOMPARE(dialog->Values().userDrag, 0);
    QCOMPARE(ui.drag->text(), estimate);
    QVERIFY(dialog->Values().dragCoefficient != 1.5);
}

void TestApplicDialog::noApplicationSelected()
{
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::ApplicDialog& ui = dialog->Controls();
    ui.applications->clearSelection();
    // -1 stands for no application. It must differ from 0, which is the code of Beverage Delivery.
    QCOMPARE(dialog->Values().code, -1);
    QVERIFY(!ui.options->isEnabled());
    QCOMPARE(ui.picture->PictureId(), 0);
    // Both buttons must refuse: the prompt appears, the list gets the focus, the dialog stays open
    // and the document remains unset.
    for (QDialogButtonBox::StandardButton button : {QDialogButtonBox::Apply, QDialogButtonBox::Ok}) {
        sink.Sink().Clear();
        ui.buttons->button(button)->click();
        QCOMPARE(Prompts(sink), std::vector<std::string>{"Please select an application."});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.applications));
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_APPLICATION), STATUS_NOT_SET);
    }
    // The radio is disabled in normal use, so the test enables it to reach the empty list.
    ui.other->setEnabled(true); // "&Other" lists nothing
    ui.other->click();
    QCOMPARE(ui.applications->count(), 0);
    QCOMPARE(dialog->Values().code, -1);
}

// A bus application held as a truck's: the truck list opens with none chosen
// and a line naming it, OK keeps it; a pick is taken instead and the line
// goes.
void TestApplicDialog::anApplicationTheListLeavesOutIsKept()
{
    // A reference, so the next two lines write straight into the document before the dialog opens.
    CApplication& held = m_Doc->GetApplication();
    held.m_AppCode = 27; // School Bus
    held.m_VehicleKind = 0;
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    // If no dialog opened, the checks inside the lambda would be skipped without a failure; this
    // flag catches that.
    bool looked = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CApplicDialog*>(modal);
        QVERIFY(dialog);
        const Ui::ApplicDialog& ui = dialog->Controls();
        QVERIFY(ui.truck->isChecked());
        QVERIFY(ui.applications->selectedItems().isEmpty());
        QVERIFY(ui.unlisted->isVisible());
        QCOMPARE(ui.unlisted->text(), QStringLiteral("Current: School Bus (not in this list)"));
        SaveShot(dialog, QStringLiteral("applic_dialog_kept"));
        looked = true;
        ui.buttons->button(QDialogButtonBox::Ok)->click();
    });
    m_Doc->GetEditing().OnEditApplication();
    QVERIFY(looked);
    QVERIFY(Prompts(sink).empty());
    // OK without a pick keeps both the code and the kind. The application is not replaced by the
    // first truck in the list, nor is its kind corrected to bus.
    QCOMPARE(m_Doc->GetApplication().m_AppCode, std::uint8_t{27});
    QCOMPARE(m_Doc->GetApplication().m_VehicleKind, std::uint8_t{0});
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_APPLICATION), STATUS_SET);

    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CApplicDialog*>(modal);
        QVERIFY(dialog);
        const Ui::ApplicDialog& ui = dialog->Controls();
        selectNamed(ui.applications, "Flatbed");
        // The pick replaces the kept application, so the line that named it must go.
        QVERIFY(ui.unlisted->isHidden());
        ui.buttons->button(QDialogButtonBox::Ok)->click();
    });
    m_Doc->GetEditing().OnEditApplication();
    QCOMPARE(m_Doc->GetApplication().m_AppCode, std::uint8_t{6});
}

void TestApplicDialog::theAxlesWhileTheyAreNotSet()
{
    CScopedRecordingSink sink;
    const struct {
        const char* name;
        int driveType;
        int axles;
    } cases[] = {{"Flatbed", 2, 5}, {"Beverage Delivery", 1, 2}, {"Crash Truck", 2, 3}};
    for (const auto& c : cases) {
        m_Doc->SetComponentStatus(COMPONENT_AXLES, STATUS_NOT_SET);
        // Drive type 3 and 9 axles match none of the cases, so a value that Apply left alone would
        // fail. They are set again on every pass, because Apply has overwritten them.
        m_Doc->GetAxles().SetDriveType(3);
        m_Doc->GetAxles().SetAxleCount(9);
        const auto dialog = open();
        selectNamed(dialog->Controls().applications, c.name);
        dialog->Controls().buttons->button(QDialogButtonBox::Apply)->click();
        QVERIFY2(m_Doc->GetAxles().GetDriveType() == c.driveType, c.name);
        QVERIFY2(m_Doc->GetAxles().GetAxleCount() == c.axles, c.name);
    }
    // Once the axles are set they belong to the user: Flatbed would bring drive type 2 and 5
    // axles, but the 3 and 4 entered here must stay.
    m_Doc->SetComponentStatus(COMPONENT_AXLES, STATUS_SET);
    m_Doc->GetAxles().SetDriveType(3);
    m_Doc->GetAxles().SetAxleCount(4);
    const auto dialog = open();
    selectNamed(dialog->Controls().applications, "Flatbed");
    dialog->Controls().buttons->button(QDialogButtonBox::Apply)->click();
    QCOMPARE(m_Doc->GetAxles().GetDriveType(), std::uint8_t{3});
    QCOMPARE(m_Doc->GetAxles().GetAxleCount(), std::uint8_t{4});
}

void TestApplicDialog::applyThenCancelRestoresTheConfiguration()
{
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    const bool modifiedBefore = m_Doc->IsModified();
    bool looked = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CApplicDialog*>(modal);
        QVERIFY(dialog);
        SaveShot(dialog, "applic_dialog");
        selectNamed(dialog->Controls().applications, "Flatbed");
        dialog->Controls().buttons->button(QDialogButtonBox::Apply)->click();
        // Apply writes to the document while the dialog is still open, so Cancel has something to
        // undo.
        QCOMPARE(m_Doc->GetApplication().m_AppCode, std::uint8_t{6});
        QVERIFY(m_Doc->IsModified());
        looked = true;
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditApplication();
    QVERIFY(looked);
    // 9 is the Line Haul Tractor the configuration began with. Cancel takes back the status and
    // the modified flag as well as the application.
    QCOMPARE(m_Doc->GetApplication().m_AppCode, std::uint8_t{9});
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_APPLICATION), STATUS_NOT_SET);
    QCOMPARE(m_Doc->IsModified(), modifiedBefore);

    // Now the flag is set beforehand: Cancel has to put back the earlier state, not just clear the
    // flag.
    m_Doc->SetModifiedFlag(true);
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CApplicDialog*>(modal);
        QVERIFY(dialog);
        selectNamed(dialog->Controls().applications, "Tanker");
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditApplication();
    QCOMPARE(m_Doc->GetApplication().m_AppCode, std::uint8_t{9});
    QVERIFY(m_Doc->IsModified());

    // The same pick with OK is kept, which shows that Cancel and not the pick itself made the
    // difference above.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CApplicDialog*>(modal);
        QVERIFY(dialog);
        selectNamed(dialog->Controls().applications, "Tanker");
        dialog->Controls().buttons->button(QDialogButtonBox::Ok)->click();
    });
    m_Doc->GetEditing().OnEditApplication();
    QCOMPARE(m_Doc->GetApplication().m_AppCode, std::uint8_t{19});
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_APPLICATION), STATUS_SET);
}

void TestApplicDialog::thePictureOfTheVehicle()
{
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::ApplicDialog& ui = dialog->Controls();
    QCOMPARE(ui.picture->PictureId(), 137);
    QVERIFY(inkedInPicture(dialog.get(), ui.picture) > 0.05);
    const QRect drawn = ui.picture->PictureRect();
    // The picture must stay inside the frame, clear of the one-pixel border on each side.
    QVERIFY(QRect(1, 1, ui.picture->width() - 2, ui.picture->height() - 2).contains(drawn));
    // Scaled with its proportions kept: one side fills the frame.
    QVERIFY(drawn.width() >= ui.picture->width() - 3 || drawn.height() >= ui.picture->height() - 3);
    SaveShot(dialog.get(), "applic_dialog_line_haul");

    // Code 9, conventional, two trailers.
    WhenModal([](QWidget* modal) {
        auto* options = qobject_cast<CAeroOptionsDlg*>(modal);
        QVERIFY(options);
        options->Controls().trailerCount->setCurrentIndex(2);
        SaveShot(options, "aero_options_two_trailers");
        options->Controls().buttons->button(QDialogButtonBox::Ok)->click();
    });
    // The options' OK reaches the picture at once, without Apply on the application dialog.
    ui.options->click();
    QCOMPARE(ui.picture->PictureId(), 267);

    // The car hauler full, then empty.
    selectNamed(ui.applications, "Car Hauler");
    QCOMPARE(ui.picture->PictureId(), 251);
    WhenModal([](QWidget* modal) {
        auto* options = qobject_cast<CAeroOptionsDlg*>(modal);
        QVERIFY(options);
        options->Controls().load->setCurrentIndex(1);
        options->Controls().buttons->button(QDialogButtonBox::Ok)->click();
    });
    ui.options->click();
    QCOMPARE(ui.picture->PictureId(), 252);
    QVERIFY(inkedInPicture(dialog.get(), ui.picture) > 0.05);

    // Six vehicles as the dialog shows them, to look at.
    const struct {
        QRadioButton* kind;
        const char* name;
    } vehicles[] = {{ui.bus, "Motor Coach"},         {ui.bus, "School Bus"},      {ui.truck, "Transit Mixer"},
                    {ui.truck, "Fire Ladder Truck"}, {ui.truck, "Logging Truck"}, {ui.truck, "Walk-in Van"}};
    for (const auto& v : vehicles) {
        // The kind comes first, because a name can be found only while its own list is showing.
        v.kind->click();
        selectNamed(ui.applications, v.name);
        QVERIFY2(ui.picture->PictureId() != 0, v.name);
        // A lower share than above, as some of these vehicles may cover less of their picture.
        QVERIFY2(inkedInPicture(dialog.get(), ui.picture) > 0.02, v.name);
        // Named after the picture id, so each file can be traced to its drawing.
        SaveShot(ui.picture, QString("vehicle_%1").arg(ui.picture->PictureId()));
    }
}

TORVANE_TEST_CLASS(TestApplicDialog)
#include "test_applic_dialog.moc"
