// The driveline dialog over small driveline tables: the makers and their
// drivelines last first, the torque column in both units, the maker the
// dialog opens on, drivelines of one name, the warning for files without a
// driveline, and Apply, OK and Cancel through the document.
#include "component_dialog_fixture.h"
#include "datafiles/driveline_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/values/driveline_values.h"
#include "modal.h"
#include "shots.h"
#include "test_classes.h"
#include "ui_driveline_dialog.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

namespace {

// Reads from top to bottom, so comparing the result with a list checks the order of the rows as
// well as their texts.
QStringList column(const QTreeWidget* list, int index)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(index);
    return texts;
}

// The rightmost dark pixel of each row's cell in a column, in the list's
// own coordinates.
QList<int> inkRightEdges(QTreeWidget* list, int index)
{
    // The viewport is grabbed rather than the whole list, because visualItemRect() counts from the
    // viewport's corner and the header would shift the rows.
    const QImage image = list->viewport()->grab().toImage();
    QList<int> edges;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        // The cell is where the row's rectangle meets the column's strip. The strip's height of
        // 100000 is just more than the list can show, so that it cuts the row at the sides and not
        // at the bottom.
        const QRect cell = list->visualItemRect(list->topLevelItem(row))
                               .intersected(QRect(list->header()->sectionViewportPosition(index), 0,
                                                  list->header()->sectionSize(index), 100000));
        // Stays -1 when the cell has no dark pixel, which the caller can tell from a real
        // position.
        int right = -1;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128 && x > right)
                    right = x;
        edges << right;
    }
    return edges;
}

} // namespace

// One fixture with its small tables serves all the tests, while each test gets a new configuration
// from init(). The expected makers, models and torques below are those of the small tables, so a
// change there has to be followed here.
class TestDrivelineDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void aMakersDrivelinesLastFirst();
    void theTorqueColumnInBothUnits();
    void theMakerItOpensOn();
    void okWithNothingChosen();
    void drivelinesOfOneName();
    void aFileWithoutADriveline();
    void applyOkAndCancel();

private:
    std::unique_ptr<CDrivelineDlg> open(const CDrivelineData& driveline);

    std::unique_ptr<CComponentDialogFixture> m_Fixture;
    // Belongs to the fixture's current configuration and is replaced before each test; nothing
    // here deletes it.
    CConfigDoc* m_Doc = nullptr;
};

void TestDrivelineDialog::initTestCase()
{
    m_Fixture = std::make_unique<CComponentDialogFixture>("torvane-driveline-dialog",
                                                          CComponentDialogFixture::Tables::Small);
}

void TestDrivelineDialog::cleanupTestCase()
{
    // The configuration is closed while the fixture that made it still exists; after the reset
    // there would be nothing to close it with.
    m_Fixture->CloseConfiguration();
    m_Fixture.reset();
}

void TestDrivelineDialog::init()
{
    // A new document for each test, so a file version or driveline set by one test does not reach
    // the next. If the check below fails, Qt Test skips the test function, so the tests can use
    // m_Doc without asking.
    m_Doc = m_Fixture->NewConfiguration();
    QVERIFY(m_Doc);
}

// Hands the fixture a new dialog together with the setter that fills it. The caller owns the
// dialog, which closes at the end of the caller's scope.
std::unique_ptr<CDrivelineDlg> TestDrivelineDialog::open(const CDrivelineData& driveline)
{
    return m_Fixture->Open(std::make_unique<CDrivelineDlg>(), &CDrivelineDlg::SetDriveline, driveline);
}

void TestDrivelineDialog::aMakersDrivelinesLastFirst()
{
    CScopedRecordingSink sink;
    const auto dialog = open({"Meritor", "RPL 20", 1650.0});
    const Ui::DrivelineDialog& ui = dialog->Controls();
    QCOMPARE(ui.maker->currentText(), QString("Meritor"));
    QCOMPARE(column(ui.models, 0), QStringList({"RPL 25", "RPL 20"}));
    // The row of the given driveline is chosen, here the second one, and not simply the top row.
    QCOMPARE(ui.models->currentItem()->text(0), QString("RPL 20"));
    QCOMPARE(dialog->GetDriveline().m_Model, std::string("RPL 20"));

    // Changing the maker fills the list again and chooses its top row without a click, so
    // GetDriveline() already gives A3 with its 1400.
    ui.maker->setCurrentIndex(ui.maker->findText("Acme"));
    QCOMPARE(column(ui.models, 0), QStringList({"A3", "A2", "A1"}));
    QCOMPARE(ui.models->currentItem()->text(0), QString("A3"));
    QCOMPARE(dialog->GetDriveline().m_Manufacturer, std::string("Acme"));
    QCOMPARE(dialog->GetDriveline().m_Model, std::string("A3"));
    QCOMPARE(dialog->GetDriveline().m_MDT, 1400.0);
    QVERIFY(sink.Messages().empty());
}

void TestDrivelineDialog::theTorqueColumnInBothUnits()
{
    // The text is cut to whole units and not rounded: 1650.9 gives 1650. In the metric case 1650 *
    // 1.35582 is about 2237.1 and gives 2237. A negative torque shows as 0.
    QCOMPARE(CDrivelineValues::TorqueText(1650.9, 1.0), std::string("1650"));
    QCOMPARE(CDrivelineValues::TorqueText(1650.0, 1.35582), std::string("2237"));
    QCOMPARE(CDrivelineValues::TorqueText(-5.0, 1.0), std::string("0"));
    CScopedRecordingSink sink;
    struct CASE {
        int preset;
        QString heading;
        QStringList torques;
    };
    // The metric column shows the cut too: 2000 * 1.35582 is about 2711.6 and is listed as 2711,
    // where rounding would give 2712.
    const CASE cases[] = {{0, "Max Torque (lb-ft)", {"2000", "1650"}},
                          {1, "Max Torque (Nm)", {"2711", "2237"}}};
    for (const CASE& c : cases) {
        // Made before the dialog, so the units are in force when the heading and the rows are
        // filled in, and destroyed after it, as locals end in reverse order.
        const CUnitsFor units(c.preset);
        const auto dialog = open({"Meritor", "RPL 20", 1650.0});
        const Ui::DrivelineDialog& ui = dialog->Controls();
        QCOMPARE(ui.models->headerItem()->text(1), c.heading);
        QCOMPARE(ui.models->headerItem()->text(0), QString("Model"));
        QCOMPARE(column(ui.models, 1), c.torques);
        SaveShot(dialog.get(), c.preset ? "driveline_metric" : "driveline_us");
    }

    // Numbers of different widths end at one edge.
    const auto dialog = open({"Acme", "A1", 900.0});
    // Two numbers of four digits and one of three: set to the left, 900 would end about a digit's
    // width before the others.
    QCOMPARE(column(dialog->Controls().models, 1), QStringList({"1400", "1200", "900"}));
    // The selected row's highlight would read as ink.
    dialog->Controls().models->clearSelection();
    // The current row can carry a focus mark even when it is not selected, so it is cleared as
    // well.
    dialog->Controls().models->setCurrentItem(nullptr);
    const QList<int> edges = inkRightEdges(dialog->Controls().models, 1);
    QCOMPARE(edges.size(), 3);
    for (int edge : edges) {
        // Catches the -1 of a cell without ink; three empty cells would otherwise agree with each
        // other and pass.
        QVERIFY(edge > 0);
        // Two pixels of play for the drawing of the text, well below the width of a digit.
        QVERIFY2(qAbs(edge - edges.front()) <= 2, qPrintable(QString::number(edge - edges.front())));
    }
}

void TestDrivelineDialog::theMakerItOpensOn()
{
    CScopedRecordingSink sink;
    {
        // An empty driveline opens on the default maker, Meritor, and takes its top row. That is
        // not the first maker in the box, which is ABC, as the last case shows.
        const auto dialog = open({});
        QCOMPARE(dialog->Controls().maker->currentText(), QString("Meritor"));
        QCOMPARE(dialog->Controls().models->currentItem()->text(0), QString("RPL 25"));
        QCOMPARE(dialog->GetDriveline().m_MDT, 2000.0);
    }
    {
        // ABC has to match as a whole name, since the table also holds ABCD, which begins the same
        // way.
        const auto dialog = open({"ABC", "Y1", 950.0});
        QCOMPARE(dialog->Controls().maker->currentText(), QString("ABC"));
        QCOMPARE(dialog->GetDriveline().m_Model, std::string("Y1"));
    }
    {
        // The maker is found whatever the case of its letters, and the box shows the table's
        // spelling.
        const auto dialog = open({"abcd", "X1", 900.0});
        QCOMPARE(dialog->Controls().maker->currentText(), QString("ABCD"));
    }
    // A maker the table no longer has: the dialog opens on the first maker,
    // so that the list shows something to choose, but chooses none of it.
    const auto dialog = open({"Gone", "G1", 1234.0});
    QCOMPARE(dialog->Controls().maker->currentText(), QString("ABC"));
    QCOMPARE(dialog->Controls().models->topLevelItemCount(), 1);
    QVERIFY(dialog->Controls().models->selectedItems().isEmpty());
    // The dialog still gives back the driveline it was opened with, though none of the rows stands
    // for it; the label checked next tells the user so.
    QCOMPARE(dialog->GetDriveline().m_Model, std::string("G1"));
    QCOMPARE(dialog->Controls().unlisted->text(), QString("Current: Gone G1 (not in this list)"));
    SaveShot(dialog.get(), QStringLiteral("driveline_kept"));
}

// With nothing to choose, OK says what is missing and keeps the dialog open.
void TestDrivelineDialog::okWithNothingChosen()
{
    CScopedRecordingSink sink;
    CDrivelineDataFile& table = GetDataFileManager()->GetDrivelineDataFile();
    // Empties the table that all the tests share, which is why it is loaded again at the end. The
    // dialog is declared after the guard, so it is gone by the time the guard reloads the table.
    table.ResetLists();
    // Putting the shipped table back; a failure would show in the tests after.
    const auto reload = qScopeGuard([&table] { static_cast<void>(table.Load()); });
    const auto dialog = open({});
    QCOMPARE(dialog->Controls().models->topLevelItemCount(), 0);
    dialog->Controls().buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(Prompts(sink), std::vector<std::string>{"Please select a driveline."});
    QCOMPARE(sink.Messages()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->Controls().models->hasFocus());
}

void TestDrivelineDialog::drivelinesOfOneName()
{
    CScopedRecordingSink sink;
    // The table has two records with this maker and model, and the torque of 1000 is what tells
    // them apart.
    const auto dialog = open({"Twin", "Same", 1000.0});
    QTreeWidget* list = dialog->Controls().models;
    QCOMPARE(column(list, 1), QStringList({"2000", "1000"}));
    // The configuration's own record stays chosen.
    QCOMPARE(list->indexOfTopLevelItem(list->currentItem()), 1);
    QCOMPARE(dialog->GetDriveline().m_MDT, 1000.0);
    // Choosing by row has to give that row's own record. A lookup by maker and model would give
    // the same record for both rows.
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(dialog->GetDriveline().m_MDT, 2000.0);
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(dialog->GetDriveline().m_MDT, 1000.0);
}

void TestDrivelineDialog::aFileWithoutADriveline()
{
    CScopedRecordingSink sink;
    // Version 1.6 is treated as a file from before drivelines were stored, and 1.7 as one that has
    // them.
    m_Doc->SetFileVersion(1, 6);
    CDrivelineDlg dialog;
    // The warning comes from filling the dialog, before it is shown, which is why the dialog is
    // still not visible below.
    dialog.SetDriveline(*m_Doc, {});
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(sink.Messages().front().text,
             std::string("There is no driveline in this configuration. Please select one."));
    QCOMPARE(sink.Messages().front().caption, std::string("Warning"));
    QVERIFY(!dialog.isVisible());

    // A second sink, so the message already recorded above does not count against the newer file.
    CScopedRecordingSink quiet;
    m_Doc->SetFileVersion(1, 7);
    CDrivelineDlg current;
    // The driveline is just as empty as before, yet nothing is said: the file version decides on
    // the warning and not the empty record.
    current.SetDriveline(*m_Doc, {});
    QVERIFY(quiet.Messages().empty());
}

void TestDrivelineDialog::applyOkAndCancel()
{
    // Has to be in place before OnEditDriveline() is called, as that call is expected to open the
    // real dialog.
    const CComponentDialogsInstalled dialogs;
    CScopedRecordingSink sink;
    const CDrivelineData before = m_Doc->GetDriveline();
    const bool modifiedBefore = m_Doc->IsModified();
    bool looked = false;
    // The steps are set up before the dialog opens, because OnEditDriveline() does not return
    // until the dialog is closed.
    WhenModal([&](QWidget* modal) {
        // A failed check returns from the lambda early. Closing the dialog at the end of the scope
        // keeps the test from waiting in the modal loop for good.
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CDrivelineDlg*>(modal);
        QVERIFY(dialog);
        const Ui::DrivelineDialog& ui = dialog->Controls();
        ui.maker->setCurrentIndex(ui.maker->findText("Acme"));
        ui.buttons->button(QDialogButtonBox::Apply)->click();
        // Apply writes to the document while the dialog stays open, so the new model and the set
        // status can be read here.
        QCOMPARE(m_Doc->GetDriveline().m_Model, std::string("A3"));
        QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_DRIVELINE), STATUS_SET);
        // A failed check inside the lambda leaves only the lambda. The flag, checked after the
        // dialog has closed, shows that the steps ran this far.
        looked = true;
        // Cancel after Apply has to undo what was applied: the model, the component's status and
        // the document's modified mark all go back to what they were before the dialog opened.
        ui.buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditDriveline();
    QVERIFY(looked);
    QCOMPARE(m_Doc->GetDriveline().m_Model, before.m_Model);
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_DRIVELINE), STATUS_NOT_SET);
    QCOMPARE(m_Doc->IsModified(), modifiedBefore);

    // The plain case: another maker is chosen but not applied, so Cancel has nothing to undo and
    // the document stays as it was.
    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CDrivelineDlg*>(modal);
        QVERIFY(dialog);
        dialog->Controls().maker->setCurrentIndex(dialog->Controls().maker->findText("Acme"));
        dialog->Controls().buttons->button(QDialogButtonBox::Cancel)->click();
    });
    m_Doc->GetEditing().OnEditDriveline();
    QCOMPARE(m_Doc->GetDriveline().m_Model, before.m_Model);
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_DRIVELINE), STATUS_NOT_SET);

    // An empty driveline opens on the default maker's top row, which OK takes.
    m_Doc->GetConfig().SetDriveline(CDrivelineData());
    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CDrivelineDlg*>(modal);
        QVERIFY(dialog);
        // Return goes to the dialog itself, where it presses the default button, so this also
        // checks that OK is the default.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    m_Doc->GetEditing().OnEditDriveline();
    QCOMPARE(m_Doc->GetDriveline().m_Manufacturer, std::string("Meritor"));
    QCOMPARE(m_Doc->GetDriveline().m_Model, std::string("RPL 25"));
    QCOMPARE(m_Doc->GetComponentStatus(COMPONENT_DRIVELINE), STATUS_SET);

    // A maker gone from the table: the first maker's rows are shown, none
    // chosen, and OK keeps the configuration's driveline.
    m_Doc->GetConfig().SetDriveline(CDrivelineData{"Gone", "G1", 1234.0});
    WhenModal([&](QWidget* modal) {
        const auto closing = RejectAtEnd(modal);
        auto* dialog = qobject_cast<CDrivelineDlg*>(modal);
        QVERIFY(dialog);
        dialog->Controls().buttons->button(QDialogButtonBox::Ok)->click();
    });
    m_Doc->GetEditing().OnEditDriveline();
    // The driveline was kept although the table has no such maker; had OK taken a shown row, the
    // maker would now be ABC.
    QCOMPARE(m_Doc->GetDriveline().m_Manufacturer, std::string("Gone"));
    QCOMPARE(m_Doc->GetDriveline().m_Model, std::string("G1"));
}

TORVANE_TEST_CLASS(TestDrivelineDialog)
#include "test_driveline_dialog.moc"
