// "Select Route": its controls and keys, the lists it shows as the user
// picks, deleting and building routes from it, and the call the route
// document makes, on a small network and on the shipped one.
#include "modal.h"
#include "route_dialog_support.h"
#include "scripted_sink.h"
#include "shots.h"
#include "test_classes.h"

#include "run_dialogs/route_builder_dialog.h"
#include "run_dialogs/route_select_dialog.h"

#include "dataset/data_file_manager.h"
#include "foundation/services.h"

#include <QAbstractItemView>
#include <QApplication>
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

// Position in the result equals row number, so the tests can find a row by its text with indexOf
// and hand that to setCurrentRow.
QStringList RowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// A list without a current row gives an empty string, so a comparison fails with a message where a
// null item would crash.
QString CurrentText(const QListWidget* list)
{
    return list->currentItem() ? list->currentItem()->text() : QString();
}

} // namespace

// Most of these tests open the dialog straight on a network with a route id and a direction, act
// on its controls and read the outcome from GetChoice(). The last one goes through ChooseRoute,
// which finds its data by way of the service context.
class TestRouteSelectDialog : public QObject {
    Q_OBJECT
private slots:
    void controlsAndKeys();
    void opensOnTheCurrentRouteReversed();
    void pickingACategoryOrOriginChoosesItsFirstRoute();
    void regionReordersAndKeepsTheRoute();
    void deletingRoutes();
    void aFailedDeletionIsToldAndChangesNothing();
    void aBuiltRouteBecomesCurrent();
    void chooseRouteOnTheShippedNetwork();
};

void TestRouteSelectDialog::controlsAndKeys()
{
    CRouteDialogNetwork network("route-select-controls");
    QVERIFY(network.Loaded());
    // Route id -1 stands for no current route.
    CRouteSelectDialog dialog(network.Network(), -1, false);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Route"));
    const std::vector<std::pair<QWidget*, QString>> labels{{dialog.CategoryCombo(), "C&ategory:"},
                                                           {dialog.OriginList(), "Ori&gin:"},
                                                           {dialog.DestinationList(), "D&estination:"}};
    for (const auto& [field, text] : labels) {
        QLabel* label = BuddyLabelOf(&dialog, field);
        QVERIFY2(label, qPrintable(text));
        QCOMPARE(label->text(), text);
    }
    QCOMPARE(dialog.NewRouteButton()->text(), QStringLiteral("&New Route..."));
    QCOMPARE(dialog.DeleteRouteButton()->text(), QStringLiteral("&Delete Route"));
    QCOMPARE(dialog.CityButton()->text(), QStringLiteral("C&ity"));
    QCOMPARE(dialog.RegionButton()->text(), QStringLiteral("&Region"));
    QCOMPARE(dialog.OkButton()->text(), QStringLiteral("&OK"));
    QVERIFY(dialog.OkButton()->isDefault());
    // Without this, New Route would answer Return in place of OK while it has the focus.
    QVERIFY(!dialog.NewRouteButton()->autoDefault());
    QVERIFY(dialog.CityButton()->isChecked());
    // The path list only shows the legs of the chosen route, so its rows can't be selected, though
    // it keeps its place in the tab order below.
    QCOMPARE(dialog.PathList()->selectionMode(), QAbstractItemView::NoSelection);
    const auto chain = RouteDialogTabChain(dialog.CategoryCombo(), 5);
    const std::vector<QWidget*> expected{dialog.CategoryCombo(), dialog.OriginList(),
                                         dialog.DestinationList(), dialog.PathList(),
                                         dialog.NewRouteButton()};
    QVERIFY(chain == expected);

    // Without a route: category 0, its first origin and that origin's first destination.
    QCOMPARE(dialog.CategoryCombo()->currentText(), QStringLiteral("Local"));
    QCOMPARE(CurrentText(dialog.OriginList()), QStringLiteral("Aston, North"));
    // A destination row is the place followed by the route's description in brackets. This route
    // has none, which leaves "()" in the row, while the path label drops the brackets altogether.
    QCOMPARE(CurrentText(dialog.DestinationList()), QStringLiteral("Brill, South ()"));
    QCOMPARE(dialog.PathLabel()->text(), QStringLiteral("&Path: Aston, North to Brill, South"));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestRouteSelectDialog::opensOnTheCurrentRouteReversed()
{
    CRouteDialogNetwork network("route-select-reversed");
    // Route 1 runs from Aston, North through Brill, South to Cray, East. Opened reversed, it has
    // to be found under Cray, East as its origin.
    CRouteSelectDialog dialog(network.Network(), 1, true);
    dialog.show();
    QCOMPARE(dialog.CategoryCombo()->currentText(), QStringLiteral("Local"));
    QCOMPARE(CurrentText(dialog.OriginList()), QStringLiteral("Cray, East"));
    QCOMPARE(CurrentText(dialog.DestinationList()), QStringLiteral("Aston, North (Coast run)"));
    QCOMPARE(dialog.PathLabel()->text(), QStringLiteral("&Path: Cray, East to Aston, North (Coast run)"));
    // Reversing turns round both the order of the legs and the ends of each one: the Ridge leg,
    // last on the way out, comes first and reads from Cray to Brill.
    QCOMPARE(RowsOf(dialog.PathList()),
             (QStringList{"Cray, East to Brill, South (Ridge)", "Brill, South to Aston, North (Shore)"}));
    // Return in the list reaches the default button, OK.
    QTest::keyClick(dialog.DestinationList(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetChoice().m_RouteId, 1);
    QVERIFY(dialog.GetChoice().m_Reversed);
}

void TestRouteSelectDialog::pickingACategoryOrOriginChoosesItsFirstRoute()
{
    CRouteDialogNetwork network("route-select-picking");
    CRouteSelectDialog dialog(network.Network(), 1, false);
    dialog.show();
    // Changing the category picks its first origin and that origin's first route. A Transit route
    // has a plain name, "Downtown", with no legs to list, and the controls for name order,
    // building and deleting are switched off with it.
    dialog.CategoryCombo()->setCurrentIndex(dialog.CategoryCombo()->findText("Transit"));
    QCOMPARE(RowsOf(dialog.OriginList()), QStringList{"Fenwick, Bay"});
    QCOMPARE(CurrentText(dialog.DestinationList()), QStringLiteral("Downtown"));
    QCOMPARE(dialog.PathLabel()->text(), QStringLiteral("&Path: Downtown"));
    QCOMPARE(dialog.PathList()->count(), 0);
    // The element type is spelled out because the radio buttons and push buttons have different
    // pointer types, from which a braced list can't deduce one.
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog.CityButton(), dialog.RegionButton(), dialog.NewRouteButton(), dialog.DeleteRouteButton()})
        QVERIFY(!control->isEnabled());
    QCOMPARE(dialog.GetChoice().m_RouteId, 4);

    dialog.CategoryCombo()->setCurrentIndex(dialog.CategoryCombo()->findText("Local"));
    QVERIFY(dialog.NewRouteButton()->isEnabled());
    dialog.OriginList()->setCurrentRow(RowsOf(dialog.OriginList()).indexOf("Cray, East"));
    // Two routes lead from Cray, East to Aston, North: 5000 (Back home) and route 1 reversed
    // (Coast run). The first row wins, so the choice is 5000 and not the route the dialog opened
    // on.
    QCOMPARE(CurrentText(dialog.DestinationList()), QStringLiteral("Aston, North (Back home)"));
    QCOMPARE(dialog.GetChoice().m_RouteId, 5000);
    dialog.DestinationList()->setCurrentRow(
        RowsOf(dialog.DestinationList()).indexOf("Dunmore, West (Hill climb)"));
    QCOMPARE(dialog.GetChoice().m_RouteId, 3);
    QCOMPARE(RowsOf(dialog.PathList()), QStringList{"Cray, East to Dunmore, West (Climb)"});
}

void TestRouteSelectDialog::regionReordersAndKeepsTheRoute()
{
    CRouteDialogNetwork network("route-select-region");
    // Route 4999 goes from Brill, South to Cray, East, so reversed it starts at Cray.
    CRouteSelectDialog dialog(network.Network(), 4999, true);
    dialog.show();
    // Mnemonics are delivered only to the active window, so the key has to wait until this dialog
    // is active.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // A button's mnemonic clicks it a moment later.
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(dialog.RegionButton()->isChecked());
    // Names without a region, such as Eyre, stay as they are. Cray moves to the top as "East,
    // Cray", so the dialog has to look the route up again after sorting; keeping the old row
    // number would land on another origin.
    QCOMPARE(RowsOf(dialog.OriginList()),
             (QStringList{"East, Cray", "Eyre", "North, Aston", "South, Brill", "West, Dunmore"}));
    QCOMPARE(CurrentText(dialog.OriginList()), QStringLiteral("East, Cray"));
    QCOMPARE(CurrentText(dialog.DestinationList()), QStringLiteral("South, Brill (Old road)"));
    QCOMPARE(dialog.GetChoice().m_RouteId, 4999);
    QVERIFY(dialog.GetChoice().m_Reversed);
    dialog.CityButton()->click();
    QCOMPARE(CurrentText(dialog.OriginList()), QStringLiteral("Cray, East"));
}

void TestRouteSelectDialog::deletingRoutes()
{
    CRouteDialogNetwork network("route-select-delete");
    // Yes is the scripted reply, so the deletion asked about in the second half goes ahead.
    CScriptedSink sink({IDYES, IDYES});
    {
        // Route 4999 is one of the program's own and is refused, though its id is just below 5000
        // and 5001, which may be deleted. The block closes this dialog before the next one opens.
        CRouteSelectDialog dialog(network.Network(), 4999, false);
        dialog.show();
        QTest::mouseClick(dialog.DeleteRouteButton(), Qt::LeftButton);
        QCOMPARE(sink.Texts().back(), std::string("This route was defined by QVR and cannot be "
                                                  "deleted.\n\n'Brill, South to Cray, East (Old road)'"));
        QCOMPARE(CurrentText(dialog.DestinationList()), QStringLiteral("Cray, East (Old road)"));
    }
    CRouteSelectDialog dialog(network.Network(), 5001, false);
    dialog.show();
    QCOMPARE(CurrentText(dialog.OriginList()), QStringLiteral("Eyre"));
    QTest::mouseClick(dialog.DeleteRouteButton(), Qt::LeftButton);
    QCOMPARE(
        sink.Texts().back(),
        std::string(
            "Are you sure you want to permanently delete this route?\n\n'Eyre to Dunmore, West (Spur)'"));
    CRouteData gone;
    // GetRoute returns -1 for an id that is not there and 0 when it fills in the route. The legs
    // are looked up separately because they are in a table of their own.
    QCOMPARE(network.Routes().GetRoute(gone, 5001), -1);
    QVERIFY(network.Paths().GetRoutePath(5001).empty());
    // The origin stays listed and current although its last route is gone. That leaves no
    // destination to pick, so the label loses its text and the choice becomes -1.
    QCOMPARE(CurrentText(dialog.OriginList()), QStringLiteral("Eyre"));
    QCOMPARE(dialog.DestinationList()->count(), 0);
    QCOMPARE(dialog.PathLabel()->text(), QStringLiteral("&Path:"));
    QCOMPARE(dialog.GetChoice().m_RouteId, -1);
}

void TestRouteSelectDialog::aFailedDeletionIsToldAndChangesNothing()
{
    CRouteDialogNetwork network("route-select-failed");
    CScriptedSink sink({IDYES});
    const auto before = network.UserFiles();
    CRouteSelectDialog dialog(network.Network(), 5000, false);
    dialog.show();
    // Kept from before the click, to show that the refused deletion leaves the rows as they were.
    const QStringList destinations = RowsOf(dialog.DestinationList());
    network.FailUserWrites(true);
    QTest::mouseClick(dialog.DeleteRouteButton(), Qt::LeftButton);
    network.FailUserWrites(false);
    // The question, then the one account of the refused save, naming both
    // tables' records, and the route table's file, which is written first.
    QCOMPARE(sink.Texts().size(), std::size_t(2));
    // Text 0 is the question answered with Yes; text 1 is the report. Deleting writes the route
    // table first, where building a route writes the path table first, so here the report names
    // RouteU.dat.
    const QString told = QString::fromStdString(sink.Texts()[1]);
    QVERIFY2(told.startsWith(QString::fromStdString(
                 "Your change to the records in " + network.UserFile("PathU.csv").string() + ", " +
                 network.UserFile("RouteU.csv").string() + " was not saved: ")) &&
                 told.contains(QString::fromStdString(network.UserFile("RouteU.dat").string())),
             qPrintable(told));
    QCOMPARE(RowsOf(dialog.DestinationList()), destinations);
    QCOMPARE(dialog.GetChoice().m_RouteId, 5000);
    CRouteData kept;
    // Both halves of the route have to survive in memory, the record itself and its two legs,
    // besides the files compared below.
    QCOMPARE(network.Routes().GetRoute(kept, 5000), 0);
    QCOMPARE(network.Paths().GetRoutePath(5000).size(), std::size_t(2));
    QVERIFY(network.UserFiles() == before);
}

void TestRouteSelectDialog::aBuiltRouteBecomesCurrent()
{
    CRouteDialogNetwork network("route-select-build");
    CRouteSelectDialog dialog(network.Network(), 1, false);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    bool built = false;
    // Set up before the key is sent, because the builder runs modally and the test can't act on it
    // from the outside while it is open.
    WhenModal([&built](QWidget* modal) {
        auto* builder = qobject_cast<CRouteBuilderDialog*>(modal);
        // A failed check in here leaves only the lambda. The flag then stays false, and the wait
        // after the key press reports it.
        QVERIFY(builder);
        builder->StartCombo()->setCurrentIndex(builder->StartCombo()->findText("Dunmore, West"));
        builder->EndList()->setCurrentRow(0); // Eyre
        QTest::mouseClick(builder->AddButton(), Qt::LeftButton);
        QTest::mouseClick(builder->SaveButton(), Qt::LeftButton);
        built = true;
    });
    QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
    // The mnemonic's click comes a moment after the key, so the test waits for the flag before it
    // looks at the dialog.
    QTRY_VERIFY(built);
    // The dialog leaves route 1 for the new one, which follows 5000 and 5001. It was saved without
    // a description, so the label has no brackets; "Drop" in the path row belongs to the leg.
    QCOMPARE(dialog.GetChoice().m_RouteId, 5002);
    QCOMPARE(CurrentText(dialog.OriginList()), QStringLiteral("Dunmore, West"));
    QCOMPARE(dialog.PathLabel()->text(), QStringLiteral("&Path: Dunmore, West to Eyre"));
    QCOMPARE(RowsOf(dialog.PathList()), QStringList{"Dunmore, West to Eyre (Drop)"});

    // Cancel in the builder keeps the route chosen before.
    WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QTest::mouseClick(dialog.NewRouteButton(), Qt::LeftButton);
    QCOMPARE(dialog.GetChoice().m_RouteId, 5002);
}

void TestRouteSelectDialog::chooseRouteOnTheShippedNetwork()
{
    CAppTestFolders folders("route-select-shipped", CAppTestFolders::Data::Shipped);
    CDataFileManager manager;
    QCOMPARE(manager.LoadAll(), 0);
    CServiceContext context;
    context.dataFileManager = &manager;
    // ChooseRoute is handed no network, so the manager has to be in the service context while it
    // runs. Being declared last, this scope ends before the context and the manager it refers to.
    CScopedServiceContext scoped(context);

    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CRouteSelectDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->GetChoice().m_RouteId, 9);
        QVERIFY(dialog->GetChoice().m_Reversed);
        // Every origin and destination is shown whole, the longest too.
        for (QListWidget* list : {dialog->OriginList(), dialog->DestinationList()}) {
            for (int row = 0; row < list->count(); ++row) {
                // Measures each text in the list's own font against the width of the viewport,
                // which leaves out the frame and any scroll bar.
                const int text = list->fontMetrics().horizontalAdvance(list->item(row)->text());
                QVERIFY2(text <= list->viewport()->width(), qPrintable(list->item(row)->text()));
            }
        }
        SaveShot(dialog, QStringLiteral("route-select"));
        // Closes the dialog so that the ChooseRoute call below can return.
        dialog->accept();
    });
    const std::optional<ROUTE_CHOICE> chosen = ChooseRoute(nullptr, 9, true);
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->m_RouteId, 9);
    QVERIFY(chosen->m_Reversed);

    WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // Cancelling gives an empty optional, which a caller can tell apart from any choice.
    QVERIFY(!ChooseRoute(nullptr, -1, false).has_value());

    // Pictures of the other states, for a person to look at.
    CRouteSelectDialog urban(GetRouteNetwork(manager), 20, false);
    urban.show();
    // New Route is off for this route, as it is for the Transit route on the small network.
    QVERIFY(!urban.NewRouteButton()->isEnabled());
    SaveShot(&urban, QStringLiteral("route-select-urban"));
    CRouteBuilderDialog builder(GetRouteNetwork(manager));
    builder.show();
    QTest::keyClicks(builder.DescriptionEdit(), "Coast and river");
    for (int leg = 0; leg < 3; ++leg) {
        // Picks by position, so no place names from the shipped data are needed. The count is read
        // afresh for each leg because the end points change with the start.
        builder.EndList()->setCurrentRow(builder.EndList()->count() - 1);
        QTest::mouseClick(builder.AddButton(), Qt::LeftButton);
    }
    QCOMPARE(builder.PathList()->count(), 3);
    SaveShot(&builder, QStringLiteral("route-builder"));
    // Leaves without saving, so the three legs and the description are dropped.
    builder.reject();
}

TORVANE_TEST_CLASS(TestRouteSelectDialog)
#include "test_route_select_dialog.moc"
