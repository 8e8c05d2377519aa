// The engine configuration dialog over a new configuration on the shipped
// engines: the engines its vehicle type may have, the speed limit in both
// units, no rating chosen, what Apply writes into the engine, Apply, Cancel
// and OK through the document, a rating gone from the tables kept, and the
// rating list's columns.
#include "component_dialog_fixture.h"
#include "component_edits.h"
#include "datafiles/engine_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/engine_dialog.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "model/application.h"
#include "model/config.h"
#include "model/engine.h"
#include "model/engine_tables.h"
#include "shots.h"
#include "test_classes.h"
#include "test_seams.h"
#include "ui_engine_dialog.h"
#include "uikit/engine_select_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Searches the entries in order and returns the first whose id matches. The pointer still belongs
// to select, so it is good only while the dialog keeps that entry. An id with no entry gives
// nullptr, which callers must check before reading it.
const ENGINE_RATING_ENTRY* entryOf(const CEngineSelect& select, int ratingId)
{
    for (const auto& entry : select.Entries())
        if (entry->ratingId == ratingId)
            return entry.get();
    return nullptr;
}

// click() runs the connected slots before it returns, so a test can check the engine or the
// prompts on the very next line. button() gives null for a button the box does not have, so pass
// only buttons the dialog shows.
void clickButton(const CEngineDialog& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.Controls().buttons->button(which)->click();
}

} // namespace

// The tests share one fixture, made once, but each starts from a new configuration that init makes
// and cleanup closes. Most open the dialog directly through open(); those that need the document's
// part in Apply, Cancel and OK go through OnEditEngine and drive the dialog from a WhenModal
// handler.
class TestEngineDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void theVehicleTypeDecidesTheEngines();
    void speedLimit_data();
    void speedLimit();
    void noRatingSelected();
    void anEngineTypeWithoutRatingsOfTheYear();
    void applyWritesTheEngine();
    void applyCancelAndOkThroughTheDocument();
    void aRatingGoneFromTheTablesIsKept();
    void theRatingLinesFitAtTheirTabStops();

private:
    std::unique_ptr<CEngineDialog> open();

    // Lives from initTestCase to cleanupTestCase, so a record a test adds to the tables would
    // still be there for the tests after it.
    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // Not owned here: the fixture makes and closes the document. A QPointer turns null once the
    // document is destroyed, so it cannot be left dangling between tests.
    QPointer<CConfigDoc> m_Doc;
};

void TestEngineDialog::initTestCase()
{
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-engine-dialog",
                                                          CComponentDialogFixture::Tables::Shipped);
}

void TestEngineDialog::cleanupTestCase()
{
    m_Fixture.reset();
}

void TestEngineDialog::init()
{
    // The tests use m_Doc without checking it. A failed QVERIFY in init makes Qt Test skip the
    // test function, so none of them runs on a null document.
    m_Doc = m_Fixture->NewConfiguration();
    QVERIFY(m_Doc);
}

void TestEngineDialog::cleanup()
{
    m_Fixture->CloseConfiguration();
}

std::unique_ptr<CEngineDialog> TestEngineDialog::open()
{
    // A reference into the document and not a copy: the tests look for what Apply wrote in this
    // same engine.
    const CEngine& engine = m_Doc->GetConfig().GetEngine();
    return m_Fixture->Open(std::make_unique<CEngineDialog>(engine), &CEngineDialog::SetEngine, engine);
}

void TestEngineDialog::theVehicleTypeDecidesTheEngines()
{
    // Pairs of a vehicle type and the single mask bit it must give. Several types share a bit: 4
    // and 7 give 2, 8 and 10 give 8, while 0 and 11 both give 1.
    const struct {
        std::uint8_t vehicleType;
        std::uint16_t mask;
    } cases[] = {{4, 2}, {7, 2}, {3, 4}, {8, 8}, {10, 8}, {0, 1}, {11, 1}};
    for (const auto& c : cases) {
        // The type is set before the dialog is opened, so each case gets a dialog built for its
        // own type and not one left from the case before.
        m_Doc->GetApplication().m_VehicleType = c.vehicleType;
        const auto dialog = open();
        const CEngineSelect& select = dialog->Select();
        QCOMPARE(select.VehicleMask(), c.mask);
        // Every rating of every year and engine type shown is one of the class.
        QComboBox* yearList = dialog->Controls().year;
        // Choosing a year refills the engine types and choosing a type refills the ratings, so the
        // counts of the inner loops are read again on each pass and the loops must nest in this
        // order.
        for (int year = 0; year < yearList->count(); ++year) {
            yearList->setCurrentIndex(year);
            for (int type = 0; type < dialog->Controls().engineType->count(); ++type) {
                dialog->Controls().engineType->setCurrentRow(type);
                QListWidget* ratings = dialog->Controls().rating;
                for (int row = 0; row < ratings->count(); ++row) {
                    // A row carries its rating id under Qt::UserRole; the visible text is never
                    // parsed. The id leads back to the entry, which holds the vehicle types the
                    // row does not show.
                    const ENGINE_RATING_ENTRY* entry =
                        entryOf(select, ratings->item(row)->data(Qt::UserRole).toInt());
                    QVERIFY(entry);
                    // An entry may serve several types, so one shared bit is enough. With mask 2,
                    // an entry of 6 passes because 6 & 2 is 2, and an entry of 4 fails because 4 &
                    // 2 is 0. The failure message names the vehicle type of the case.
                    QVERIFY2(entry->vehicleTypes & c.mask, qPrintable(QString::number(c.vehicleType)));
                }
            }
        }
    }
    // A coach's list is not the truck's: the shipped data has coach-only engines.
    m_Doc->GetApplication().m_VehicleType = 4;
    // The loops above also pass when a list is empty, so this makes sure that type 4 has at least
    // one year to offer.
    const auto coach = open();
    QVERIFY(coach->Controls().year->count() > 0);
}

void TestEngineDialog::speedLimit_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prompt");
    // The km/h bounds are the mile/h ones times 1.609344, unrounded: 30 gives 48.28032 and 250
    // gives 402.336. The bounds themselves are accepted, as the lowest and highest rows show.
    const QString mph = QStringLiteral("Speed Limit: Please enter a number between 30 and 250.");
    const QString kmh = QStringLiteral("Speed Limit: Please enter a number between 48.28032 and 402.336.");
    QTest::newRow("mile/h below") << 0 << "29.9" << mph;
    QTest::newRow("mile/h above") << 0 << "250.1" << mph;
    QTest::newRow("mile/h lowest") << 0 << "30"
                                   << "";
    QTest::newRow("mile/h highest") << 0 << "250"
                                    << "";
    QTest::newRow("km/h lowest") << 1 << "48.28032"
                                 << "";
    QTest::newRow("km/h highest") << 1 << "402.336"
                                  << "";
    // Both values miss the bound by less than a hundredth: 48.28 is 0.00032 too low and 402.34 is
    // 0.004 too high. A check against rounded bounds could let them through.
    QTest::newRow("km/h below") << 1 << "48.28" << kmh;
    QTest::newRow("km/h above") << 1 << "402.34" << kmh;
}

void TestEngineDialog::speedLimit()
{
    QFETCH(int, preset);
    QFETCH(QString, text);
    QFETCH(QString, prompt);
    // Declared before the dialog, so the units are in force when the dialog fills its fields and
    // until after it is destroyed.
    const CUnitsFor units(preset);
    const double factor = preset == 1 ? 1.609344 : 1.0;
    CScopedRecordingSink sink;
    // GetSpeedLimit multiplies by the factor it is given, so 1.0 reads mile/h and 1.609344 reads
    // km/h. This value is kept to show later that a refused Apply wrote nothing.
    const double before = m_Doc->GetConfig().GetEngine().GetSpeedLimit(1.0);
    const auto dialog = open();
    const Ui::EngineDialog& ui = dialog->Controls();
    // QCOMPARE on doubles allows a tiny relative difference, so the last digits of the conversion
    // do not matter here.
    QCOMPARE(ui.speedLimit->text().toDouble(), before * factor);
    QCOMPARE(ui.speedUnit->text(), preset == 1 ? QStringLiteral("km/h") : QStringLiteral("mile/h"));
    QCOMPARE(ui.speedLimit->maxLength(), 10);
    ui.speedLimit->setText(text);
    clickButton(*dialog, QDialogButtonBox::Apply);
    // An empty prompt column means the value must be taken without a message.
    if (prompt.isEmpty()) {
        QVERIFY(Prompts(sink).empty());
        // Read back in the unit it was typed in. A km/h value is converted on the way in and again
        // on the way out, which may not give the exact same double, hence the tolerance.
        QVERIFY(qAbs(m_Doc->GetConfig().GetEngine().GetSpeedLimit(factor) - text.toDouble()) < 1e-9);
    } else {
        // Comparing the whole list also fails on a second prompt, not just on a wrong text.
        QCOMPARE(Prompts(sink), std::vector<std::string>{prompt.toStdString()});
        QCOMPARE(QApplication::focusWidget(), ui.speedLimit);
        QCOMPARE(m_Doc->GetConfig().GetEngine().GetSpeedLimit(1.0), before);
        QVERIFY(!m_Doc->IsModified());
        // OK is refused alike.
        clickButton(*dialog, QDialogButtonBox::Ok);
        QVERIFY(dialog->isVisible());
    }
}

void TestEngineDialog::noRatingSelected()
{
    CScopedRecordingSink sink;
    const std::uint16_t before = m_Doc->GetConfig().GetEngine().GetRatingId();
    const auto dialog = open();
    QVERIFY(dialog->Controls().rating->count() > 0);
    // clearSelection leaves the list's current item where it was, so the next check holds only if
    // the dialog goes by the selection and not by the current row.
    dialog->Controls().rating->clearSelection();
    QCOMPARE(dialog->GetRatingId(), NO_ENGINE_RATING);
    for (const auto button : {QDialogButtonBox::Apply, QDialogButtonBox::Ok}) {
        // Without this the pass for OK would still see the prompt from Apply and find two messages
        // instead of one.
        sink.Sink().Clear();
        clickButton(*dialog, button);
        QCOMPARE(Prompts(sink), std::vector<std::string>{"Please select an engine rating."});
        QCOMPARE(QApplication::focusWidget(), dialog->Controls().rating);
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_Doc->GetConfig().GetEngine().GetRatingId(), before);
        QVERIFY(!m_Doc->IsModified());
    }
}

void TestEngineDialog::anEngineTypeWithoutRatingsOfTheYear()
{
    // A cruise-power-only engine of a model of its own: its engine type is
    // listed for its year, but it has no rating line.
    CEngineDataFile& engines = GetDataFileManager()->GetEngineDataFile();
    // Starting from shipped engine 1001 fills the other fields, such as the model year, with
    // usable values. Only the id, the model and the flag are then changed, and a return of 0 means
    // success.
    CEngineData record;
    QCOMPARE(engines.GetEngine(record, 1001), 0);
    record.m_EngineId = 1999;
    record.m_Model = "AAONLY";
    record.m_CruisePowerOnlyFlag = true;
    QCOMPARE(engines.AddEngine(record, false), 0);
    // Added just above, so it is there to delete.
    const auto removed = qScopeGuard([&] { static_cast<void>(engines.DeleteEngine(record, false)); });
    CScopedRecordingSink sink;
    const auto dialog = open();
    const Ui::EngineDialog& ui = dialog->Controls();
    // The year comes first, because the engine type list holds the types of the chosen year.
    ui.year->setCurrentIndex(ui.year->findText(QString::number(record.m_ModelYear)));
    const QList<QListWidgetItem*> found =
        ui.engineType->findItems(QStringLiteral("AAONLY"), Qt::MatchExactly);
    // Guards front() below against an empty result, and shows that the type is listed once.
    QCOMPARE(found.size(), 1);
    ui.engineType->setCurrentItem(found.front());
    QCOMPARE(ui.rating->count(), 0);
    clickButton(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(Prompts(sink), std::vector<std::string>{"Please select an engine rating."});
    QVERIFY(dialog->isVisible());
}

void TestEngineDialog::applyWritesTheEngine()
{
    CScopedRecordingSink sink;
    CEngine& engine = m_Doc->GetConfig().GetEngine();
    // A droop other than 0 beforehand, so that the 0 found after Apply shows the dialog's choice
    // replaced it.
    engine.SetDroop(75);
    {
        // The inner block ends this dialog before the engine and the units change below, so the
        // next dialog is built on the new values.
        const auto dialog = open();
        const Ui::EngineDialog& ui = dialog->Controls();
        // The position in the combo box is not the stored value: index 6 is Euro V, and the engine
        // gets rating type 8.
        ui.ratingType->setCurrentIndex(6);
        QCOMPARE(ui.ratingType->currentText(), QStringLiteral("Euro V"));
        QVERIFY(ui.rating->count() > 0);
        // No row is chosen by the test. Changing the rating type must leave the dialog with a
        // current rating of its own, and Apply must write that one.
        const int chosen = ui.rating->currentItem()->data(Qt::UserRole).toInt();
        clickButton(*dialog, QDialogButtonBox::Apply);
        QVERIFY(Prompts(sink).empty());
        QCOMPARE(engine.GetDroop(), std::uint16_t{0});
        QCOMPARE(engine.GetRating().RatingType, std::uint16_t{8});
        QCOMPARE(int(engine.GetRatingId()), chosen);
        QCOMPARE(QString::fromStdString(engine.GetRating().Model), ui.engineType->currentItem()->text());
    }
    // A torque limit shown in Nm comes back in the same lb-ft.
    const CUnitsFor metric(1);
    engine.SetExemptGears(2);
    // Passes if the limit was taken or if the engine counts as torque limited anyway.
    QVERIFY(engine.SetTorqueLimit(1499, 1.0) || engine.GetTorqueLimited());
    const auto dialog = open();
    // 1499 lb-ft is about 2032.4 Nm and is shown as 2033, the next whole number up. Going back,
    // 2033 Nm is about 1499.5 lb-ft and gives 1499 again. From 2032 it would be about 1498.7, and
    // dropping the fraction would lose one.
    QCOMPARE(dialog->GetTorqueLimit(), std::uint16_t{2033});
    QCOMPARE(dialog->GetExemptGears(), std::uint16_t{2});
    clickButton(*dialog, QDialogButtonBox::Apply);
    QVERIFY(Prompts(sink).empty());
    QCOMPARE(engine.GetTorqueLimit(), std::uint16_t{1499});
    QCOMPARE(engine.GetExemptGears(), std::uint16_t{2});
}

void TestEngineDialog::applyCancelAndOkThroughTheDocument()
{
    // Held to the end of the test, over all three calls of OnEditEngine.
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    // Goes through the document on each call, so it gives the id the configuration holds at that
    // moment.
    const auto ratingId = [this] { return m_Doc->GetConfig().GetEngine().GetRatingId(); };
    const std::uint16_t before = ratingId();
    const int beforeStatus = m_Doc->GetComponentStatus(COMPONENT_ENGINE);
    const bool modifiedBefore = m_Doc->IsModified();
    int applied = -1;
    // Moves to another row and keeps its id in applied. A failed QVERIFY in here leaves only the
    // lambda, so the failure is recorded but the handler that called it goes on.
    auto chooseAnother = [&](CEngineDialog* dialog) {
        QListWidget* ratings = dialog->Controls().rating;
        QVERIFY(ratings->count() > 1);
        // Row 0 goes to row 1 and any other row to row 0, so the choice does change as long as
        // there are two ratings.
        ratings->setCurrentRow(ratings->currentRow() == 0 ? 1 : 0);
        applied = ratings->currentItem()->data(Qt::UserRole).toInt();
        QVERIFY(applied != before);
    };
    // The handler has to be in place before OnEditEngine, which runs the dialog and comes back
    // when it is closed. The handler therefore ends with a button that closes it.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEngineDialog*>(modal);
        QVERIFY(dialog);
        chooseAnother(dialog);
        clickButton(*dialog, QDialogButtonBox::Apply);
        QCOMPARE(int(m_Doc->GetConfig().GetEngine().GetRatingId()), applied);
        QVERIFY(m_Doc->IsModified());
        clickButton(*dialog, QDialogButtonBox::Cancel);
    });
    m_Doc->GetEditing().OnEditEngine();
    // Cancel takes back what Apply had already written: the rating, the component status and the
    // modified flag are all as they were before the dialog opened.
    QCOMPARE(m_Doc->GetConfig().GetEngine().GetRatingId(), before);
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_ENGINE), beforeStatus);
    QCOMPARE(m_Doc->IsModified(), modifiedBefore);

    // Cancel alone leaves the configuration and its modified flag.
    m_Doc->SetModifiedFlag(true);
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEngineDialog*>(modal);
        QVERIFY(dialog);
        chooseAnother(dialog);
        clickButton(*dialog, QDialogButtonBox::Cancel);
    });
    m_Doc->GetEditing().OnEditEngine();
    QCOMPARE(ratingId(), before);
    // The flag was set to true beforehand, so a Cancel that cleared it would show here.
    QVERIFY(m_Doc->IsModified());

    // OK after Apply applies what is chosen then.
    int atOk = -1;
    // Two choices in one dialog. Opened on row 0, Apply writes row 1 and OK then writes row 0; the
    // engine must end with the id of the second choice, kept in atOk.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEngineDialog*>(modal);
        QVERIFY(dialog);
        chooseAnother(dialog);
        clickButton(*dialog, QDialogButtonBox::Apply);
        QListWidget* ratings = dialog->Controls().rating;
        ratings->setCurrentRow(ratings->currentRow() == 0 ? 1 : 0);
        atOk = ratings->currentItem()->data(Qt::UserRole).toInt();
        clickButton(*dialog, QDialogButtonBox::Ok);
    });
    m_Doc->GetEditing().OnEditEngine();
    QCOMPARE(int(ratingId()), atOk);
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_ENGINE), STATUS_SET);
    QVERIFY(Prompts(sink).empty());
}

// The configuration's rating gone from the tables: the dialog names it and
// chooses no rating; Apply and OK keep the engine as it is, still set, with
// the speed limit typed. A rating picked then is read from the tables.
void TestEngineDialog::aRatingGoneFromTheTablesIsKept()
{
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    const CDataFileManager& data = *GetDataFileManager();
    const CEngineTables tables{data.GetEngineDataFile(), data.GetCPEngineDataFile(),
                               data.GetFuelMapDataFile(), data.GetFuelDataDataFile()};
    CEngine& held = m_Doc->GetConfig().GetEngine();
    // A complete engine from the tables comes first, with power, torque and splines, so that there
    // is real data for the dialog to lose.
    QCOMPARE(held.LoadFromDataFiles(1025, false, tables), 0);
    QVERIFY(held.SetupSplines());
    held.SetDroop(75);
    // Only the id changes; power and torque stay those of 1025. The record 1999 that
    // anEngineTypeWithoutRatingsOfTheYear adds is deleted at its end, so the id is absent here
    // whatever ran before.
    EditRating(held, [](CEngineRating& rating) { rating.EngineId = 1999; }); // no such record
    m_Doc->SetComponentStatus(COMPONENT_ENGINE, STATUS_SET);
    // A copy, so it still holds the old values after the dialog has worked on the engine.
    const CEngineRating before = held.GetRating();
    const QString note = QStringLiteral("Current: %1 %2 %3@%4 (not in this list)")
                             .arg(QString::fromStdString(before.Model))
                             .arg(before.ModelYear)
                             .arg(before.RatedHP)
                             .arg(before.RatedRPM);
    // The return type is written out because a lambda would otherwise return a copy of the engine.
    const auto engine = [this]() -> const CEngine& { return m_Doc->GetConfig().GetEngine(); };
    // The droop tells a kept engine from a rewritten one: applying a listed rating sets it to 0,
    // as applyWritesTheEngine shows, so 75 must survive.
    const auto unchanged = [&] {
        QCOMPARE(int(engine().GetRatingId()), 1999);
        QCOMPARE(engine().GetRating().RatedHP, before.RatedHP);
        QCOMPARE(engine().GetRating().PeakTorque, before.PeakTorque);
        QCOMPARE(engine().GetDroop(), std::uint16_t{75});
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_ENGINE), STATUS_SET);
    };
    // Shows that the dialog did open and that its handler got past Apply; without it the checks
    // after the call could pass with no dialog at all.
    bool looked = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEngineDialog*>(modal);
        QVERIFY(dialog);
        const Ui::EngineDialog& ui = dialog->Controls();
        QVERIFY(ui.rating->selectedItems().isEmpty());
        QVERIFY(ui.unlisted->isVisible());
        QCOMPARE(ui.unlisted->text(), note);
        SaveShot(dialog, QStringLiteral("engine_dialog_kept"));
        // The one value changed in this dialog. It must reach the engine although no rating is
        // selected.
        ui.speedLimit->setText(QStringLiteral("70"));
        clickButton(*dialog, QDialogButtonBox::Apply);
        unchanged();
        looked = true;
        clickButton(*dialog, QDialogButtonBox::Ok);
    });
    m_Doc->GetEditing().OnEditEngine();
    QVERIFY(looked);
    QVERIFY(sink.Messages().empty());
    unchanged();
    QCOMPARE(engine().GetSpeedLimit(1.0), 70.0);
    QVERIFY(m_Doc->IsModified());

    int picked = -1;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEngineDialog*>(modal);
        QVERIFY(dialog);
        const Ui::EngineDialog& ui = dialog->Controls();
        QVERIFY(ui.rating->count() > 0);
        ui.rating->setCurrentRow(0);
        picked = ui.rating->currentItem()->data(Qt::UserRole).toInt();
        // Picking a listed rating hides the note at once, before OK.
        QVERIFY(ui.unlisted->isHidden());
        clickButton(*dialog, QDialogButtonBox::Ok);
    });
    m_Doc->GetEditing().OnEditEngine();
    QCOMPARE(int(engine().GetRatingId()), picked);
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_ENGINE), STATUS_SET);
    QVERIFY(sink.Messages().empty());
}

void TestEngineDialog::theRatingLinesFitAtTheirTabStops()
{
    for (const int preset : {0, 1}) {
        const CUnitsFor units(preset);
        const auto dialog = open();
        SaveShot(dialog.get(),
                 preset == 1 ? QStringLiteral("engine_dialog_kmh") : QStringLiteral("engine_dialog_mph"));
        QListWidget* ratings = dialog->Controls().rating;
        // The cast gives null if the list has some other delegate, which the next line catches
        // before the measurements use it.
        auto* delegate = qobject_cast<CTabStopDelegate*>(ratings->itemDelegate());
        QVERIFY(delegate);
        // The widest line the shipped data can make in this dialog: a pair and
        // a dual-power line at their largest.
        const QStringList widest{QStringLiteral("1119/1193@2100\t2712/3390@1200\t#1"),
                                 QStringLiteral("1119@2100\t2712@1200\t1193@1900\t#1")};
        // Lets pending layout work finish, so that the viewport width measured below is the final
        // one.
        QApplication::processEvents();
        for (const QString& line : widest) {
            // Added as bare text with no rating id, which is enough for measuring. The dialog is
            // thrown away at the end of the pass.
            ratings->addItem(line);
            QApplication::processEvents();
            QVERIFY2(delegate->TextWidth(line, ratings->fontMetrics()) <= ratings->viewport()->width(),
                     qPrintable(line));
            QVERIFY(!ratings->horizontalScrollBar()->isVisible());
            // Column n must start at n tab stops. The first line has three columns, at 0, 1 and 2
            // stops; the second has four, the last at 3 stops.
            const QList<int> starts = delegate->ColumnStarts(line);
            for (int column = 0; column < starts.size(); ++column)
                QCOMPARE(starts[column], column * delegate->TabStop());
            // Each column ends before the next stop.
            for (const QString& column : line.split(QLatin1Char('\t')))
                QVERIFY(ratings->fontMetrics().horizontalAdvance(column) < delegate->TabStop());
        }
    }
}

TORVANE_TEST_CLASS(TestEngineDialog)
#include "test_engine_dialog.moc"
