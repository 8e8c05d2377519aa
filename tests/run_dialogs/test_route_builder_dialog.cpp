// "Build Route": its controls and keys, and what the buttons change in the
// route tables, on a small network in a scratch folder.
#include "route_dialog_support.h"
#include "scripted_sink.h"
#include "test_classes.h"

#include "run_dialogs/route_builder_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

namespace {

// Texts come back in row order, so a comparison checks the order and number of rows too.
QStringList RowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Picks the end point of that text and presses "Add >>".
void AddLegTo(CRouteBuilderDialog& dialog, const QString& endPoint)
{
    // Only end points offered for the current start can be found, so a test has to name its legs
    // in travel order.
    const auto found = dialog.EndList()->findItems(endPoint, Qt::MatchExactly);
    // Guards front() against an empty result. A miss returns from this helper only: the calling
    // test is marked as failed but runs on.
    QVERIFY(!found.isEmpty());
    dialog.EndList()->setCurrentItem(found.front());
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each one opens a network under a different
// name, so what one test saves does not reach the next.
class TestRouteBuilderDialog : public QObject {
    Q_OBJECT
private slots:
    void controlsAndKeys();
    void legsEnableSaveAndRemoveAndLockTheStart();
    void saveStoresTheRouteWithBlanksForCommas();
    void cancelAndEscapeWriteNothing();
    void aFailedSaveIsToldAndChangesNothing();
};

void TestRouteBuilderDialog::controlsAndKeys()
{
    CRouteDialogNetwork network("route-builder-controls");
    QVERIFY(network.Loaded());
    CRouteBuilderDialog dialog(network.Network());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Build Route"));
    // The ampersand marks a label's Alt key, which moves the focus only if the field is the
    // label's buddy; hence the lookup from field to label.
    const std::vector<std::pair<QWidget*, QString>> labels{
        {dialog.CategoryCombo(), "Route &Category:"},
        {dialog.DescriptionEdit(), "Route &Description (e.g. I-95):"},
        {dialog.StartCombo(), "&Starting Point:"},
        {dialog.EndList(), "&End Point:"},
        {dialog.PathList(), "&Path:"}};
    for (const auto& [field, text] : labels) {
        QLabel* label = BuddyLabelOf(&dialog, field);
        QVERIFY2(label, qPrintable(text));
        QCOMPARE(label->text(), text);
    }
    QCOMPARE(dialog.AddButton()->text(), QStringLiteral("&Add >>"));
    QCOMPARE(dialog.RemoveButton()->text(), QStringLiteral("Re&move"));
    QCOMPARE(dialog.CityButton()->text(), QStringLiteral("C&ity"));
    QCOMPARE(dialog.RegionButton()->text(), QStringLiteral("&Region"));
    QCOMPARE(dialog.SaveButton()->text(), QStringLiteral("Save"));
    QVERIFY(dialog.SaveButton()->isDefault());
    // Push buttons in a dialog are auto-default unless told otherwise; left that way, Add would
    // take Return away from Save while it has the focus.
    QVERIFY(!dialog.AddButton()->autoDefault());
    QVERIFY(dialog.CityButton()->isChecked());
    QCOMPARE(dialog.DescriptionEdit()->maxLength(), 32);
    QCOMPARE(dialog.CategoryCombo()->currentText(), QStringLiteral("Local"));
    QCOMPARE(dialog.StartCombo()->currentText(), QStringLiteral("Aston, North"));
    QCOMPARE(RowsOf(dialog.EndList()), QStringList{"Brill, South"});

    const auto chain = RouteDialogTabChain(dialog.CategoryCombo(), 6);
    const std::vector<QWidget*> expected{dialog.CategoryCombo(), dialog.DescriptionEdit(),
                                         dialog.StartCombo(),    dialog.EndList(),
                                         dialog.AddButton(),     dialog.RemoveButton()};
    QVERIFY(chain == expected);

    dialog.RegionButton()->click();
    // Region turns the names round and sorts them again. With no legs yet the first row is taken,
    // so the start moves from Aston, North to Bay, Fenwick and does not stay on North, Aston.
    QCOMPARE(dialog.StartCombo()->currentText(), QStringLiteral("Bay, Fenwick"));
    QVERIFY(!dialog.CityButton()->isChecked());
}

void TestRouteBuilderDialog::legsEnableSaveAndRemoveAndLockTheStart()
{
    CRouteDialogNetwork network("route-builder-enabling");
    CRouteBuilderDialog dialog(network.Network());
    dialog.show();
    QVERIFY(!dialog.SaveButton()->isEnabled());
    QVERIFY(!dialog.RemoveButton()->isEnabled());
    QVERIFY(dialog.StartCombo()->isEnabled());
    for (const QString node : {"Brill, South", "Cray, East", "Dunmore, West", "Eyre"})
        AddLegTo(dialog, node);
    QCOMPARE(RowsOf(dialog.PathList()),
             (QStringList{"Aston, North to Brill, South", "Brill, South to Cray, East",
                          "Cray, East to Dunmore, West", "Dunmore, West to Eyre"}));
    QCOMPARE(dialog.PathList()->currentRow(), 3);
    QVERIFY(dialog.SaveButton()->isEnabled());
    QVERIFY(dialog.RemoveButton()->isEnabled());
    // The start is locked while there is a path, yet it still moves with it: it shows Eyre, the
    // end of the last leg, from which the next one would go.
    QVERIFY(!dialog.StartCombo()->isEnabled());
    QCOMPARE(dialog.StartCombo()->currentText(), QStringLiteral("Eyre"));

    dialog.PathList()->setCurrentRow(1);
    // Removing a leg drops those after it too, which keeps the path joined up: with row 1 of four
    // current, rows 1, 2 and 3 go, row 0 stays, and the start falls back to Brill, South.
    QTest::mouseClick(dialog.RemoveButton(), Qt::LeftButton);
    QCOMPARE(RowsOf(dialog.PathList()), QStringList{"Aston, North to Brill, South"});
    QCOMPARE(dialog.StartCombo()->currentText(), QStringLiteral("Brill, South"));
    QCOMPARE(RowsOf(dialog.EndList()), (QStringList{"Aston, North", "Cray, East"}));
    QTest::mouseClick(dialog.RemoveButton(), Qt::LeftButton);
    QCOMPARE(dialog.PathList()->count(), 0);
    QVERIFY(!dialog.SaveButton()->isEnabled());
    QVERIFY(dialog.StartCombo()->isEnabled());
}

void TestRouteBuilderDialog::saveStoresTheRouteWithBlanksForCommas()
{
    CRouteDialogNetwork network("route-builder-save");
    CScriptedSink sink;
    CRouteBuilderDialog dialog(network.Network());
    dialog.show();
    dialog.CategoryCombo()->setCurrentIndex(dialog.CategoryCombo()->findText("Regional"));
    // The comma becomes a blank and the blank typed after it stays, which is why two blanks are
    // expected below.
    QTest::keyClicks(dialog.DescriptionEdit(), "I-95, north");
    AddLegTo(dialog, "Brill, South");
    AddLegTo(dialog, "Cray, East");
    // Return in the edit presses the default button, Save.
    QTest::keyClick(dialog.DescriptionEdit(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // User routes 5000 and 5001 are in the network already, so the new one gets 5002.
    QCOMPARE(dialog.GetNewRouteId(), 5002);
    QVERIFY(sink.Texts().empty());
    // Loads the tables again so that the checks look at what was stored, not at what the dialog
    // left in memory.
    network.Load();
    CRouteData route;
    QCOMPARE(network.Routes().GetRoute(route, 5002), 0);
    QCOMPARE(route.m_Description, std::string("I-95  north"));
    QCOMPARE(route.m_RouteCategoryId, 3);
    // The route holds only its outer ends, Aston (1) and Cray (3); Brill, in between, shows up
    // only in the two path records.
    QCOMPARE(route.m_OriginId, 1);
    QCOMPARE(route.m_DestinationId, 3);
    QVERIFY(route.m_Reversible);
    QCOMPARE(network.Paths().GetRoutePath(5002).size(), std::size_t(2));
}

void TestRouteBuilderDialog::cancelAndEscapeWriteNothing()
{
    CRouteDialogNetwork network("route-builder-cancel");
    const auto before = network.UserFiles();
    const int routes = network.Routes().GetCount();
    // Leaves once through reject() and once with Escape, each time with a leg added so that there
    // is something to discard.
    for (const bool escape : {false, true}) {
        CRouteBuilderDialog dialog(network.Network());
        dialog.show();
        AddLegTo(dialog, "Brill, South");
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.reject();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.GetNewRouteId(), -1);
        QVERIFY(!dialog.Builder().HasPath());
    }
    QCOMPARE(network.Routes().GetCount(), routes);
    QVERIFY(network.UserFiles() == before);
}

void TestRouteBuilderDialog::aFailedSaveIsToldAndChangesNothing()
{
    CRouteDialogNetwork network("route-builder-failed");
    CScriptedSink sink;
    const auto before = network.UserFiles();
    const int routes = network.Routes().GetCount();
    const int paths = network.Paths().GetCount();
    CRouteBuilderDialog dialog(network.Network());
    dialog.show();
    AddLegTo(dialog, "Brill, South");
    // Writes fail only during the click, after the files and counts to compare with have been
    // taken.
    network.FailUserWrites(true);
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    network.FailUserWrites(false);
    QCOMPARE(dialog.GetNewRouteId(), -1);
    // Told once, naming both tables' records, and the path table's file,
    // which is written first.
    QCOMPARE(sink.Texts().size(), std::size_t(1));
    const QString told = QString::fromStdString(sink.Texts()[0]);
    QVERIFY2(told.startsWith(QString::fromStdString(
                 "Your change to the records in " + network.UserFile("PathU.csv").string() + ", " +
                 network.UserFile("RouteU.csv").string() + " was not saved: ")) &&
                 told.contains(QString::fromStdString(network.UserFile("PathU.dat").string())),
             qPrintable(told));
    // Equal counts show that neither the route nor its leg stays behind in memory when the files
    // refuse them.
    QCOMPARE(network.Routes().GetCount(), routes);
    QCOMPARE(network.Paths().GetCount(), paths);
    QVERIFY(network.UserFiles() == before);
}

// The moc include below has to stay: the Q_OBJECT class is defined in this .cpp, so its
// meta-object code is compiled in from here.
TORVANE_TEST_CLASS(TestRouteBuilderDialog)
#include "test_route_builder_dialog.moc"
