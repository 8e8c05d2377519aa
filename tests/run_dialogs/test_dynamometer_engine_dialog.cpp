// "Select Engine" of the dynamometer: rating type, year, engine type and
// rating over engines of every vehicle type, the texts and id it gives back
// (a pair's for a pair), OK the default, Escape cancels; and the program's
// call, on the shipped engine data and on none.
#include "app_test_folders.h"
#include "modal.h"
#include "shots.h"
#include "test_classes.h"
#include "test_services.h"

#include "run_dialogs/dynamometer_dialogs.h"

#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/fuel_map_data_file.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "fueldata/fuel_data_data_file.h"
#include "model/engine_select.h"
#include "model/engine_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// Redeclares the base's AddRecord as public, so that the fixture below can put its cruise pair
// into the table directly. It adds no state and no behaviour of its own.
class DynoPairTable : public CCPEngineDataFile {
public:
    using CCPEngineDataFile::AddRecord;
};

// Four engines of 2021, one of each vehicle type, the truck's paired with a
// cruise-power engine; and one of 2019.
struct DynoEngines {
    // Fills the engine and pair tables in code, while the fuel maps and fuel data stay as
    // constructed. A record that is refused ends the program through qFatal, so no test runs on a
    // half-filled fixture.
    DynoEngines()
    {
        // Vehicle types are single bits, so the 15 of OLD is 1 + 2 + 4 + 8 and fits all four.
        // Engine 1105 shares model, type and year with 1101 but is flagged cruise-only; the tests
        // expect to see it only inside the pair, not as a rating of its own.
        const struct {
            int id;
            const char* model;
            int vehType;
            int hp;
            int year;
            bool cruiseOnly;
        } rows[] = {{1101, "TRUCK", 1, 450, 2021, false},   {1102, "COACH", 2, 400, 2021, false},
                    {1103, "TRANSIT", 4, 300, 2021, false}, {1104, "FIRE", 8, 500, 2021, false},
                    {1105, "TRUCK", 1, 480, 2021, true},    {1106, "OLD", 15, 350, 2019, false}};
        for (const auto& row : rows) {
            CEngineData record;
            record.m_EngineId = row.id;
            record.m_Model = row.model;
            record.m_VehType = row.vehType;
            record.m_RatedHP = row.hp;
            // Speeds and torque are the same for every engine, so the rating texts differ only in
            // power: 1101 reads 450@1800 and 1650@1200.
            record.m_RatedRPM = 1800;
            record.m_PeakTorque = 1650;
            record.m_PeakTorqueRPM = 1200;
            record.m_FuelType = 2;
            record.m_Rating = 1;
            record.m_Cert = 1;
            record.m_ModelYear = row.year;
            record.m_CruisePowerOnlyFlag = row.cruiseOnly;
            // Ten curve points, from 1000 rpm and 100 hp at i = 0 to 1900 rpm and 370 hp at i = 9.
            // The curve doesn't follow the rated power of the row.
            for (int i = 0; i < 10; ++i) {
                record.m_RPM[i] = 1000.0 + 100.0 * i;
                record.m_HP[i] = 100.0 + 30.0 * i;
            }
            if (engines.AddEngine(record, false) != 0)
                qFatal("the fixture's engine %d was not added", row.id);
        }
        // The pair has an id of its own, 10001, apart from those of its two engines. That is how a
        // test can tell a chosen pair from a chosen engine 1101. Both engines are added before it.
        CCPEngineData pair;
        pair.m_CruiseRatingID = 10001;
        pair.m_RatedEngineID = 1101;
        pair.m_CruiseEngineID = 1105;
        pair.m_ModelYear = 2021;
        if (pairs.AddRecord(pair, false) != 0)
            qFatal("the fixture's cruise pair was not added");
    }
    // Engines, pairs, fuel maps, fuel data: noRatingNoOk lists its tables by hand in this same
    // order.
    CEngineTables Tables() const { return {engines, pairs, fuelMaps, fuelData}; }

    CEngineDataFile engines;
    DynoPairTable pairs;
    CFuelMapDataFile fuelMaps;
    CFuelDataDataFile fuelData;
};

// Gives the row texts from top to bottom, so a comparison checks the order as well as the content.
// An empty list gives an empty result.
QStringList dynoListed(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

// The first three slots build the dialog on tables made in code. The last two go through
// ChooseDynoEngine, which is given only a null parent and so has to find the engine data itself.
class TestDynamometerEngineDialog : public QObject {
    Q_OBJECT
private slots:
    void everyVehicleTypeAndTheChosenTexts();
    void escapeCancels();
    void noRatingNoOk();
    void chooseOnTheShippedEngines();
    void noEngineDataIsTold();
};

void TestDynamometerEngineDialog::everyVehicleTypeAndTheChosenTexts()
{
    const DynoEngines data;
    CDynamometerEngineDlg dialog(data.Tables(), CUnitSettings());
    dialog.show();
    // The focus check further down needs an active window, because QApplication reports no focus
    // widget without one.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Engine"));
    QCOMPARE(dialog.Select().VehicleMask(), std::uint16_t{15});
    QCOMPARE(dialog.YearList()->currentText(), QStringLiteral("2021"));
    // Sorted by name, not in the order the fixture added them. TRUCK stands there once although
    // two engines carry it, and OLD is missing because the year is 2021.
    QCOMPARE(dynoListed(dialog.EngineTypeList()), (QStringList{"COACH", "FIRE", "TRANSIT", "TRUCK"}));
    QVERIFY(dialog.OkButton()->isDefault());
    QCOMPARE(QApplication::focusWidget(), dialog.RatingList());

    // Row 3 is TRUCK, the only type here with both a plain rating and a pair.
    dialog.EngineTypeList()->setCurrentRow(3);
    // The pair and the truck engine carry the same rated power: table order.
    QCOMPARE(dynoListed(dialog.RatingList()),
             (QStringList{"450@1800\t1650@1200\t\t ", "450/480@1800\t1650/1650@1200\t "}));
    // One step down from the first rating reaches the second, the pair. The choice must then carry
    // the pair's id 10001, not 1101 or 1105, and the row's text with its tabs.
    QTest::keyClick(dialog.RatingList(), Qt::Key_Down);
    auto choice = dialog.GetChoice();
    QVERIFY(choice);
    QCOMPARE(choice->ratingId, 10001);
    QCOMPARE(QString::fromStdString(choice->year), QStringLiteral("2021"));
    QCOMPARE(QString::fromStdString(choice->engineType), QStringLiteral("TRUCK"));
    QCOMPARE(QString::fromStdString(choice->rating), QStringLiteral("450/480@1800\t1650/1650@1200\t "));

    // Index 1 is 2019, whose only engine is 1106. Nothing is clicked in the lists after this, so
    // the dialog itself has to select OLD and its rating before Return can accept them.
    dialog.YearList()->setCurrentIndex(1);
    QCOMPARE(dialog.YearList()->currentText(), QStringLiteral("2019"));
    QTest::keyClick(dialog.RatingList(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The choice is read again after the dialog has closed: it must still be available then.
    choice = dialog.GetChoice();
    QVERIFY(choice);
    QCOMPARE(choice->ratingId, 1106);
    QCOMPARE(QString::fromStdString(choice->engineType), QStringLiteral("OLD"));
    QCOMPARE(QString::fromStdString(choice->year), QStringLiteral("2019"));
}

void TestDynamometerEngineDialog::escapeCancels()
{
    const DynoEngines data;
    CDynamometerEngineDlg dialog(data.Tables(), CUnitSettings());
    // Set up before exec(), which doesn't return until the dialog is closed.
    WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestDynamometerEngineDialog::noRatingNoOk()
{
    // Despite its name this is a full fixture; only its fuel maps and fuel data are used, next to
    // an empty engine table and an empty pair table.
    const DynoEngines none;
    CEngineDataFile empty;
    DynoPairTable noPairs;
    CDynamometerEngineDlg dialog({empty, noPairs, none.fuelMaps, none.fuelData}, CUnitSettings());
    dialog.show();
    QVERIFY(!dialog.OkButton()->isEnabled());
    QVERIFY(!dialog.GetChoice());

    const DynoEngines data;
    CDynamometerEngineDlg some(data.Tables(), CUnitSettings());
    some.show();
    QVERIFY(some.OkButton()->isEnabled());
    // clearSelection() takes away the selection but leaves the rows and the current row. OK and
    // GetChoice() must therefore go by the selection.
    some.RatingList()->clearSelection();
    QVERIFY(!some.OkButton()->isEnabled());
    QVERIFY(!some.GetChoice());
}

void TestDynamometerEngineDialog::chooseOnTheShippedEngines()
{
    // Declared before the services, so the folders are destroyed after them.
    CAppTestFolders folders("torvane-dyno-engines", CAppTestFolders::Data::Shipped);
    CTestServices services;
    GetCurrentUser()->m_Units = CUnitSettings();
    QString engineType;
    QString rating;
    // Runs while ChooseDynoEngine is waiting in its modal dialog. The texts are copied out before
    // Return is sent, since the lists can't be asked once the call is over. They are taken from
    // whatever row is current, so the test doesn't depend on particular engines in the shipped
    // data.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDynamometerEngineDlg*>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->EngineTypeList()->count() > 0);
        QVERIFY(dialog->RatingList()->count() > 0);
        engineType = dialog->EngineTypeList()->currentItem()->text();
        rating = dialog->RatingList()->currentItem()->text();
        SaveShot(dialog, QStringLiteral("dynamometer_select_engine"));
        QTest::keyClick(dialog->RatingList(), Qt::Key_Return);
    });
    const auto choice = ChooseDynoEngine(nullptr);
    QVERIFY(choice);
    QCOMPARE(QString::fromStdString(choice->engineType), engineType);
    QCOMPARE(QString::fromStdString(choice->rating), rating);
    QVERIFY(choice->ratingId >= 0);
}

void TestDynamometerEngineDialog::noEngineDataIsTold()
{
    CScopedRecordingSink sink;
    // No modal handler is set up here: the call must return by itself, with one message and no
    // dialog to close.
    QVERIFY(!ChooseDynoEngine(nullptr));
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(sink.Messages()[0].text),
             QStringLiteral("The engine data holds no engine rating to choose."));
}

TORVANE_TEST_CLASS(TestDynamometerEngineDialog)
#include "test_dynamometer_engine_dialog.moc"
