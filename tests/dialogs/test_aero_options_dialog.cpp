// The aerodynamics options as the vehicle application dialog opens them: the
// trailer gap and its limits in inches and centimetres, the roof add-ons that
// exclude each other, Full Package and Clear All, the trailer settings
// without a trailer, an application without tractor options, Cancel, the
// tractor pictures, and the text of the estimate.
#include "component_dialog_fixture.h"
#include "dialogs/aero_options_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/picture_frame.h"
#include "dialogs/values/aero_options_rules.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "model/aerodynamics.h"
#include "shots.h"
#include "test_classes.h"
#include "ui_aero_options_dialog.h"
#include "ui_applic_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// Passes only if every widget in the list is disabled, and an empty list passes too. isEnabled()
// is the effective state, so a widget also counts as disabled when its parent is.
bool allDisabled(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        if (widget->isEnabled())
            return false;
    return true;
}

} // namespace

// QTest calls initTestCase and cleanupTestCase once, and init and cleanup around each test, so the
// fixture is shared while the configuration is new each time. Five tests go through withOptions;
// the tests of the pictures and of the rounding build what they need directly and open no
// application dialog.
class TestAeroOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void theTrailerGap();
    void theGapInCentimetres();
    void theRoofAddOnsAndThePackageButtons();
    void noTrailerAndNoTractorOptions();
    void cancelLeavesTheApplicationAlone();
    void theTractorPictures();
    void theEstimateRoundsHalfUp();

private:
    // Opens the application dialog on application name, then its options;
    // step runs on the options dialog, which it must close.
    void withOptions(const QString& name, const std::function<void(CAeroOptionsDlg&)>& step,
                     CApplicDialog** applic = nullptr);

    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // Does not own the document: it turns null by itself once the document is destroyed.
    QPointer<CConfigDoc> m_Doc;
    // A member, not a local of withOptions, so that a test can still read what the application
    // dialog holds after the options have closed.
    std::unique_ptr<CApplicDialog> m_Applic;
};

void TestAeroOptionsDialog::initTestCase()
{
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-aero-options",
                                                          CComponentDialogFixture::Tables::Shipped);
}

void TestAeroOptionsDialog::cleanupTestCase()
{
    m_Fixture.reset();
}

void TestAeroOptionsDialog::init()
{
    m_Doc = m_Fixture->NewConfiguration();
    QVERIFY(m_Doc);
}

void TestAeroOptionsDialog::cleanup()
{
    // The application dialog was opened on the document's application, so it goes before the
    // configuration is closed.
    m_Applic.reset();
    m_Fixture->CloseConfiguration();
}

void TestAeroOptionsDialog::withOptions(const QString& name,
                                        const std::function<void(CAeroOptionsDlg&)>& step,
                                        CApplicDialog** applic)
{
    // The new dialog is opened before the assignment destroys the one from an earlier call, so
    // each call starts again from what the document holds. Nothing is applied to the document
    // here.
    m_Applic = m_Fixture->Open(std::make_unique<CApplicDialog>(), &CApplicDialog::SetApplication,
                               m_Doc->GetApplication());
    QVERIFY(QTest::qWaitForWindowActive(m_Applic.get()));
    const Ui::ApplicDialog& ui = m_Applic->Controls();
    const QList<QListWidgetItem*> found = ui.applications->findItems(name, Qt::MatchExactly);
    // A failed check returns from this function only; the calling test carries on with its next
    // statement.
    QVERIFY2(found.size() == 1, qPrintable(name));
    ui.applications->setCurrentItem(found.front());
    if (applic)
        *applic = m_Applic.get();
    bool ran = false;
    // Registered before the click, because the click returns only after the options dialog has
    // closed.
    WhenModal([&](QWidget* modal) {
        auto* options = qobject_cast<CAeroOptionsDlg*>(modal);
        QVERIFY(options);
        ran = true;
        // The offscreen platform leaves the window that opened it active.
        QApplication::setActiveWindow(options);
        // The steps rely on fields gaining and losing the focus, which needs an active window, so
        // nothing is typed before the options dialog is active.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(options));
        step(*options);
        // A step that stops at a failed check, or that never closes the dialog, leaves it open.
        // Rejecting it here lets the click below return and drops the changes.
        if (options->isVisible())
            options->reject();
    });
    QVERIFY(ui.options->isEnabled());
    ui.options->click();
    // Without this a click that opened no options dialog would pass unnoticed, since the checks of
    // the step would simply not run.
    QVERIFY(ran);
}

void TestAeroOptionsDialog::theTrailerGap()
{
    CScopedRecordingSink sink;
    withOptions("Car Hauler", [](CAeroOptionsDlg& options) {
        // This application locks the gap, and the field still shows 30.0, the lower limit.
        QVERIFY(!options.Controls().gap->isEnabled());
        QCOMPARE(options.Controls().gap->text(), QString("30.0"));
    });

    withOptions("Line Haul Tractor", [&](CAeroOptionsDlg& options) {
        const Ui::AeroOptionsDialog& ui = options.Controls();
        QVERIFY(ui.gap->isEnabled());
        QCOMPARE(ui.gapUnit->text(), QString("in"));
        const struct {
            const char* text;
            double gap; // what the gap is after it
            // The order matters, because a refused entry falls back to the gap of the case before
            // it: 120.1 leaves the 120.0 just taken, and 29.9 leaves the 30.0 just taken. Both
            // limits themselves are accepted.
            bool refused;
        } cases[] = {
            {"120.0", 120.0, false}, {"120.1", 120.0, true}, {"30.0", 30.0, false}, {"29.9", 30.0, true}};
        for (const auto& c : cases) {
            sink.Sink().Clear();
            // The field must hold the focus first, since the entry is checked when the focus
            // leaves it; setText alone does not take the value.
            ui.gap->setFocus();
            ui.gap->setText(c.text);
            ui.top->setFocus(Qt::TabFocusReason);
            QCOMPARE(options.m_Aerodynamics.GetGap(), c.gap);
            if (!c.refused) {
                QVERIFY(sink.Messages().empty());
                continue;
            }
            QCOMPARE(Prompts(sink),
                     std::vector<std::string>{"Trailer Gap must fall between 30.0 and 120.0 inches."});
            QCOMPARE(ui.gap->text(), QString::number(c.gap, 'f', 1));
            // The focus is waited for, so it may come back to the field through the event loop
            // after the prompt. The whole text is then selected, ready to be typed over.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.gap));
            QCOMPARE(ui.gap->selectedText(), ui.gap->text());
        }
        // A longer gap costs drag.
        const QString at30 = ui.drag->text();
        ui.gap->setFocus();
        ui.gap->setText("90");
        ui.top->setFocus(Qt::TabFocusReason);
        QVERIFY(ui.drag->text() != at30);
        ui.buttons->button(QDialogButtonBox::Ok)->click();
    });
    // OK hands the gap to the values of the application dialog, which is still open and has not
    // applied them.
    QCOMPARE(m_Applic->Values().trailerGap, 90.0);
}

void TestAeroOptionsDialog::theGapInCentimetres()
{
    // Set before the dialogs open, so that they come up in metric units, and kept until the end of
    // the test.
    const CUnitsFor metric(1);
    CScopedRecordingSink sink;
    withOptions("Line Haul Tractor", [&](CAeroOptionsDlg& options) {
        const Ui::AeroOptionsDialog& ui = options.Controls();
        QCOMPARE(ui.gapUnit->text(), QString("cm"));
        // 30 inches times 2.54 is 76.2 cm.
        QCOMPARE(ui.gap->text(), QString("76.2"));
        ui.gap->setFocus();
        ui.gap->setText("100");
        ui.top->setFocus(Qt::TabFocusReason);
        // The model keeps the gap in inches whatever the field shows: 100 cm is stored as about
        // 39.37.
        QCOMPARE(options.m_Aerodynamics.GetGap(), 100.0 / 2.54);
        ui.gap->setFocus();
        ui.gap->setText("76.2");
        ui.top->setFocus(Qt::TabFocusReason);
        QVERIFY(sink.Messages().empty());
        // 76.2 is the lower limit in centimetres. Converted back it may miss 30 by a rounding
        // error, and it must still be taken without a prompt.
        QVERIFY(qAbs(options.m_Aerodynamics.GetGap() - 30.0) < 1e-9);
        ui.gap->setFocus();
        ui.gap->setText("75");
        ui.top->setFocus(Qt::TabFocusReason);
        // 75 cm is about 29.53 inches, below the limit. The prompt names the limits in inches even
        // while the field is in centimetres.
        QCOMPARE(Prompts(sink),
                 std::vector<std::string>{"Trailer Gap must fall between 30.0 and 120.0 inches."});
        QCOMPARE(ui.gap->text(), QString("76.2"));
    });
}

void TestAeroOptionsDialog::theRoofAddOnsAndThePackageButtons()
{
    CScopedRecordingSink sink;
    withOptions("Line Haul Tractor", [](CAeroOptionsDlg& options) {
        const Ui::AeroOptionsDialog& ui = options.Controls();
        // A reference into the dialog, so each check below reads the state that the last click
        // left.
        const CAerodynamics& aero = options.m_Aerodynamics;
        // The application's full package: conventional, fairing, extenders, skirts.
        QVERIFY(ui.fairing->isChecked() && ui.extenders->isChecked() && ui.skirts->isChecked());
        QVERIFY(!ui.deflector->isChecked());
        QCOMPARE(ui.picture->PictureId(), 343);
        SaveShot(&options, "aero_options_line_haul");

        ui.deflector->click();
        QVERIFY(ui.deflector->isChecked() && !ui.fairing->isChecked());
        // One roof value stands for both add-ons, 0 for none, 1 for the fairing and 2 for the
        // deflector, which is why choosing one must uncheck the other.
        QCOMPARE(aero.GetRoof(), 2);
        QCOMPARE(ui.picture->PictureId(), 339);
        ui.skirts->click();
        QCOMPARE(ui.picture->PictureId(), 337); // deflector and extenders
        ui.fairing->click();
        QVERIFY(ui.fairing->isChecked() && !ui.deflector->isChecked());
        QCOMPARE(aero.GetRoof(), 1);
        QCOMPARE(ui.picture->PictureId(), 341); // fairing and extenders
        // A second click on the add-on that is already chosen takes it off and leaves the roof
        // bare.
        ui.fairing->click();
        QCOMPARE(aero.GetRoof(), 0);

        // Starts from a bare roof with the skirts off, so the button has to switch on more than
        // one part to get back to picture 343.
        ui.fullPackage->click();
        QCOMPARE(aero.GetRoof(), 1);
        QVERIFY(aero.GetCabExtenders() && aero.GetSideSkirts());
        QCOMPARE(ui.picture->PictureId(), 343);
        const QString full = ui.drag->text();
        ui.clearAll->click();
        QCOMPARE(aero.GetRoof(), 0);
        QVERIFY(!aero.GetCabExtenders() && !aero.GetSideSkirts());
        QVERIFY(!ui.fairing->isChecked() && !ui.deflector->isChecked() && !ui.extenders->isChecked() &&
                !ui.skirts->isChecked());
        QCOMPARE(ui.picture->PictureId(), 332);
        QVERIFY(ui.drag->text() != full);
        ui.deflector->click();
        ui.buttons->button(QDialogButtonBox::Ok)->click();
    });
    // After Clear All only the deflector was chosen, and that combination comes back as package 1.
    QCOMPARE(m_Applic->Values().aeroPackage, 1);
    // Without a full fairing the tractor is as high as its cab.
    QCOMPARE(m_Applic->Controls().height->text(), QString("13.5"));
    QVERIFY(sink.Messages().empty());
}

void TestAeroOptionsDialog::noTrailerAndNoTractorOptions()
{
    CScopedRecordingSink sink;
    withOptions("Line Haul Tractor", [](CAeroOptionsDlg& options) {
        const Ui::AeroOptionsDialog& ui = options.Controls();
        // The entries stand for 0 to 3 trailers, so the index is the trailer count.
        QCOMPARE(ui.trailerCount->count(), 4);
        QVERIFY(ui.top->isEnabled() && ui.sides->isEnabled() && !ui.load->isEnabled());
        ui.trailerCount->setCurrentIndex(0);
        QCOMPARE(options.m_Aerodynamics.GetTrailerCount(), 0);
        QVERIFY(allDisabled({ui.gap, ui.top, ui.sides, ui.load}));
        // Going back from no trailer must enable the fields again, not only disable them. The step
        // leaves the dialog open, and withOptions rejects it.
        ui.trailerCount->setCurrentIndex(3);
        QVERIFY(ui.gap->isEnabled() && ui.top->isEnabled() && ui.sides->isEnabled());
    });
    // "Dump Truck" needs no trailer for its sides.
    withOptions("Dump Truck", [](CAeroOptionsDlg& options) {
        const Ui::AeroOptionsDialog& ui = options.Controls();
        QCOMPARE(options.m_Aerodynamics.GetTrailerCount(), 0);
        QVERIFY(ui.sides->isEnabled() && ui.load->isEnabled() && !ui.top->isEnabled());
        QVERIFY(!ui.gap->isEnabled());
        QVERIFY(
            allDisabled({ui.deflector, ui.fairing, ui.extenders, ui.skirts, ui.fullPackage, ui.clearAll}));
    });
    // Package 0 and a straight truck.
    withOptions("Fuel Oil Delivery", [](CAeroOptionsDlg& options) {
        const Ui::AeroOptionsDialog& ui = options.Controls();
        QVERIFY(
            allDisabled({ui.deflector, ui.fairing, ui.extenders, ui.skirts, ui.fullPackage, ui.clearAll}));
        QCOMPARE(ui.picture->PictureId(), 320);
        SaveShot(&options, "aero_options_fuel_oil");
    });
}

void TestAeroOptionsDialog::cancelLeavesTheApplicationAlone()
{
    CScopedRecordingSink sink;
    CApplicDialog* applic = nullptr;
    CApplicValues before;
    withOptions(
        "Line Haul Tractor",
        [&](CAeroOptionsDlg& options) {
            // Copied here and not before withOptions, because choosing the application has by now
            // brought its defaults. The pointer is captured by reference, as withOptions fills it
            // in only after this lambda was made.
            before = applic->Values();
            const Ui::AeroOptionsDialog& ui = options.Controls();
            // Changes the package, the trailer count and the sides away from the defaults, so that
            // a Cancel which let one of them through would show below.
            ui.clearAll->click();
            ui.trailerCount->setCurrentIndex(3);
            ui.sides->setCurrentIndex(2);
            ui.buttons->button(QDialogButtonBox::Cancel)->click();
        },
        &applic);
    const CApplicValues& after = applic->Values();
    QCOMPARE(after.aeroPackage, before.aeroPackage);
    QCOMPARE(after.trailers, before.trailers);
    QCOMPARE(after.sides, before.sides);
    QCOMPARE(after.dragCoefficient, before.dragCoefficient);
    // 137 is the picture the application has when its dialog opens, so the drawing went back with
    // the values.
    QCOMPARE(applic->Controls().picture->PictureId(), 137);
}

void TestAeroOptionsDialog::theTractorPictures()
{
    CAerodynamics aero;
    QSet<int> ids;
    for (int cabStyle : {0, 1})
        for (int roof : {0, 1, 2})
            for (int extenders : {0, 1})
                for (int skirts : {0, 1}) {
                    aero.SetCabStyle(cabStyle);
                    aero.SetRoof(roof);
                    aero.SetCabExtenders(static_cast<std::uint8_t>(extenders));
                    aero.SetSideSkirts(static_cast<std::uint8_t>(skirts));
                    ids.insert(TractorPictureId(aero));
                }
    // 2 cab styles, 3 roofs, and extenders and skirts on or off make 2 * 3 * 2 * 2 = 24
    // combinations. A set of 24 ids proves that no two combinations share a picture.
    QCOMPARE(ids.size(), 24);
    aero.SetCabStyle(1);
    aero.SetRoof(2);
    aero.SetCabExtenders(1);
    aero.SetSideSkirts(0);
    // The conventional tractor with the same fittings has picture 337, twelve higher.
    QCOMPARE(TractorPictureId(aero), 325); // the key order: deflector and extenders

    // Every picture of both dialogs is built in; the tractors fit the frame.
    const int vehicles[] = {114, 116, 117, 118, 119, 120, 121, 122, 123, 124, 126, 127, 128,
                            129, 130, 132, 133, 134, 135, 136, 137, 139, 140, 211, 213, 218,
                            220, 227, 240, 244, 245, 246, 247, 249, 250, 251, 252, 253, 254,
                            255, 256, 257, 258, 259, 260, 261, 263, 266, 267, 270, 271};
    for (int id : vehicles)
        QVERIFY2(QFile::exists(QString(":/pictures/report/%1.svg").arg(id)), qPrintable(QString::number(id)));
    CAeroOptionsDlg options;
    // Set before show(), because here no application dialog has prepared the options.
    options.m_TractorOptions = true;
    options.show();
    CPictureFrame* frame = options.Controls().picture;
    // Leaves out one pixel on each side of the frame.
    const QSize inside = frame->size() - QSize(2, 2);
    // Four columns with five gaps of 10 pixels and six rows with seven, enough for the 24
    // pictures.
    QImage sheet(QSize(inside.width() * 4 + 50, inside.height() * 6 + 70), QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    for (int id = 320; id <= 343; ++id) {
        frame->SetPicture(id);
        QVERIFY2(frame->HasPicture(), qPrintable(QString::number(id)));
        QVERIFY2(frame->PictureSize().width() <= inside.width() &&
                     frame->PictureSize().height() <= inside.height(),
                 qPrintable(QString::number(id)));
        const int index = id - 320;
        // Id 330 has index 10 and lands in column 2 of row 2, both counted from 0.
        const QPoint at(10 + (index % 4) * (inside.width() + 10), 10 + (index / 4) * (inside.height() + 10));
        painter.drawPixmap(at, frame->grab());
        painter.drawText(at + QPoint(6, 14), QString::number(id));
    }
    // Ends the drawing before the image is saved.
    painter.end();
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    // The sheet is written only when the variable names a folder; the checks above run either way.
    if (!folder.isEmpty())
        sheet.save(QDir(folder).filePath("tractor_pictures.png"));

    // The dialog shows one: ink inside the frame's picture.
    frame->SetPicture(331);
    const QImage image = options.grab().toImage();
    // The grab shows the whole dialog, so the picture's rectangle is moved from frame to dialog
    // coordinates. Reading pixels by these coordinates assumes a device pixel ratio of 1.
    const QRect drawn = frame->PictureRect().translated(frame->mapTo(&options, QPoint(0, 0)));
    int inked = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ++inked;
    // More than a twentieth of the pixels must be dark: a 200 by 100 rectangle needs over 1000.
    QVERIFY(inked > drawn.width() * drawn.height() / 20);
    // An id without a picture must also clear the rectangle that picture 331 left.
    frame->SetPicture(999);
    QVERIFY(!frame->HasPicture());
    QVERIFY(frame->PictureRect().isEmpty());
}

void TestAeroOptionsDialog::theEstimateRoundsHalfUp()
{
    // 0.125 is exact in binary and so a true tie, which rounding half to even would turn into
    // 0.12.
    QCOMPARE(CAerodynamics::FormatCoefficient(0.125), std::string("0.13"));
}

TORVANE_TEST_CLASS(TestAeroOptionsDialog)
#include "test_aero_options_dialog.moc"
