// "Select Engine" of the dynamometer: the ratings in one list, the first
// selected, chosen by keys, OK the default, Escape cancels; and the program's
// call, on the shipped engine data and on none.
#include "app_test_folders.h"
#include "modal.h"
#include "shots.h"

#include "simulation/qt/dynamometer_dialogs.h"

#include "app/torvane_app.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"

#include <QTreeWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// The rating text is split at its tabs. The first two ratings have four parts and the third only
// three, so both shapes are covered; a part that is a lone blank stands for an empty column.
std::vector<DYNO_ENGINE_CHOICE> ThreeRatings()
{
    return {{1101, "2021", "VK14", "450@1800\t1650@1200\t\t "},
            {1102, "2021", "VK14", "500@1800\t1850@1200\t\t#1"},
            {20001, "2019", "WRN9", "285/330@2100\t860/900@1300\t "}};
}

} // namespace

class TestDynamometerEngineDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheRatingsAndChoosesByKeys();
    void escapeCancels();
    void noRowsNoOk();
    void chooseOnTheShippedEngines();
    void noEngineDataIsTold();
};

void TestDynamometerEngineDialog::showsTheRatingsAndChoosesByKeys()
{
    CDynamometerEngineDlg dialog(ThreeRatings());
    dialog.show();
    // The focus check below holds only in an active window, so being shown is not enough.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Engine"));
    QTreeWidget* list = dialog.RatingList();
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("2021"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("VK14"));
    // The rating's columns each in a column; a pair has no dual power.
    const QStringList second{"500@1800", "1850@1200", "", "#1"};
    // The text splits into two figures and a blank. The blank is shown as empty, and the missing
    // fourth part gives an empty column rather than a shifted one.
    const QStringList third{"285/330@2100", "860/900@1300", "", ""};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(list->topLevelItem(1)->text(2 + column), second[column]);
        QCOMPARE(list->topLevelItem(2)->text(2 + column), third[column]);
    }
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(dialog.OkButton()->isDefault());
    QVERIFY(dialog.GetChoice());
    // The first row is selected from the start, so OK gives a rating without any key or click.
    QCOMPARE(dialog.GetChoice()->ratingId, 1101);

    // Down twice, then Enter: the third, with its own texts, not the shown ones.
    QTest::keyClick(list, Qt::Key_Down);
    // From the preselected 1101 the two presses go by way of 1102 to 20001.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The choice can still be read once the dialog has closed.
    const auto choice = dialog.GetChoice();
    QVERIFY(choice);
    QCOMPARE(choice->ratingId, 20001);
    QCOMPARE(QString::fromStdString(choice->year), QStringLiteral("2019"));
    QCOMPARE(QString::fromStdString(choice->engineType), QStringLiteral("WRN9"));
    // The tabs and the trailing blank are still there: the caller gets the text it passed in, not
    // one put together from the cells.
    QCOMPARE(QString::fromStdString(choice->rating), QStringLiteral("285/330@2100\t860/900@1300\t "));
}

void TestDynamometerEngineDialog::escapeCancels()
{
    CDynamometerEngineDlg dialog(ThreeRatings());
    // Arranged before exec, which blocks until the dialog is closed.
    WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestDynamometerEngineDialog::noRowsNoOk()
{
    CDynamometerEngineDlg dialog({});
    dialog.show();
    QVERIFY(!dialog.OkButton()->isEnabled());
    QVERIFY(!dialog.GetChoice());

    CDynamometerEngineDlg some(ThreeRatings());
    some.show();
    // Rows alone are not enough: OK follows the selection, so clearing it has the same effect as
    // an empty list.
    some.RatingList()->clearSelection();
    QVERIFY(!some.OkButton()->isEnabled());
    QVERIFY(!some.GetChoice());
}

void TestDynamometerEngineDialog::chooseOnTheShippedEngines()
{
    CAppTestFolders folders("torvane-dyno-engines", CAppTestFolders::Data::Shipped);
    CTorvaneApp app(CTorvaneApp::DataLoad::AtStartUp);
    // Starts from default unit settings, so that the ratings do not depend on others.
    GetCurrentUser()->m_Units = CUnitSettings();
    int rows = 0;
    QString first;
    // Capturing the locals by reference is sound because ChooseDynoEngine returns only after the
    // dialog has closed, while both are still in scope.
    WhenModal([&rows, &first](QWidget* modal) {
        auto* dialog = qobject_cast<CDynamometerEngineDlg*>(modal);
        QVERIFY(dialog);
        rows = dialog->RatingList()->topLevelItemCount();
        first = dialog->RatingList()->topLevelItem(0)->text(1);
        dialog->resize(dialog->width(), 420);
        SaveShot(dialog, QStringLiteral("dynamometer_select_engine"));
        QTest::keyClick(dialog->RatingList(), Qt::Key_Return);
    });
    const auto choice = ChooseDynoEngine(nullptr);
    QVERIFY(rows > 10);
    QVERIFY(choice);
    // Return takes the preselected first row, so the engine type must be the one read from that
    // row's column 1.
    QCOMPARE(QString::fromStdString(choice->engineType), first);
    QVERIFY(choice->ratingId >= 0);
}

// No CTorvaneApp is alive here, so no engine tables are loaded. The call gives its message and
// returns without a choice; no modal handler is set up, since no dialog is expected.
void TestDynamometerEngineDialog::noEngineDataIsTold()
{
    CScopedRecordingSink sink;
    QVERIFY(!ChooseDynoEngine(nullptr));
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(sink.Messages()[0].text),
             QStringLiteral("The engine data holds no engine rating to choose."));
}

QTEST_MAIN(TestDynamometerEngineDialog)
#include "test_dynamometer_engine_dialog.moc"
