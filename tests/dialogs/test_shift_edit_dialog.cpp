// The shift schedule editor over the manual sample: what it opens on, the
// limits of each cell, the neighbouring gear it moves, the whole schedule's
// order check, and the command that runs it (Apply, OK, Cancel, refusals).
#include "app_test_folders.h"
#include "component_dialog_fixture.h"
#include "component_edits.h"
#include "dialogs/shift_edit_dialog.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "model/config.h"
#include "sample_copy.h"
#include "shots.h"
#include "test_classes.h"
#include "test_host.h"
#include "test_main_window.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr Direction FWD = Direction::Forward;

// The engine r/min and speed conversions of the document's configuration.
struct Gearing {
    // A reference, not a copy: after command() has stored a new schedule the conversions read the
    // changed configuration, and the helper must not outlive it.
    const CConfig& config;
    // Both conversions take this one figure, so their speeds share a unit; okOrder() multiplies by
    // 1.609344 to get km/h, which makes them mph.
    double revs() const { return config.GetTires().GetRevsPerDistance(1.0); }
    // Steps count from 0, so step 2 is the gear that the messages call gear 3.
    double speed(double rpm, int step) const
    {
        return config.GetTransmission().GetSpeedAtEngineRpm(config.GetAxles(), rpm, FWD, std::uint8_t(step),
                                                            revs());
    }
    // The inverse of speed() for the same step. Chaining the two across gears, as in rpm(speed(r,
    // 2), 3), gives the r/min that gear 4 turns at the road speed gear 3 reaches at r.
    double rpm(double speed, int step) const
    {
        return config.GetTransmission().GetEngineRpmAtSpeed(config.GetAxles(), speed, FWD, std::uint8_t(step),
                                                            revs());
    }
    double governed() const { return config.GetEngine().GetGovernedRpm(); }
};

} // namespace

// One manual sample is opened in initTestCase() and shared by the tests, each of which builds its
// own dialog over it. Qt Test runs the slots in the order of their declaration, and command()
// stores new values in the shared document, so what follows it must read its starting values
// afresh, as the last test does. Values typed in the other tests are checked through the dialog's
// own working copy.
class TestShiftEditDlg : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void opening();
    void cellLimits_data();
    void cellLimits();
    void neighbours();
    void okOrder();
    void command();
    void applyAndOkTakeAValueTypedAfterAClick();

private:
    std::unique_ptr<CShiftEditDlg> open(const CTransmission& transmission);
    std::unique_ptr<CShiftEditDlg> open() { return open(m_Manual->GetConfig().GetTransmission()); }
    // Types text into a cell and leaves it with Tab.
    void enter(CShiftEditDlg& dialog, int row, int column, const QString& text);
    double stored(const CShiftEditDlg& dialog, int row, int column) const;

    // Declared in the order they are built, since C++ destroys members in reverse: the window goes
    // before the host, and the folders go last.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTestHost> m_Host;
    std::unique_ptr<CTestMainWindow> m_Frame;
    std::unique_ptr<CComponentDialogsInstalled> m_Dialogs;
    // Not owned here. The pointer turns null if the document is destroyed, which is why
    // initTestCase() checks it before use.
    QPointer<CConfigDoc> m_Manual;
};

void TestShiftEditDlg::initTestCase()
{
    // The folders come first because the host is asked to load its data files as it starts; a mask
    // of 0 below means that none of them failed.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-shift-edit", CAppTestFolders::Data::Shipped);
    m_Host = std::make_unique<CTestHost>(CTestHost::DataLoad::AtStartUp);
    QCOMPARE(m_Host->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_Host->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Dialogs = std::make_unique<CComponentDialogsInstalled>(m_Frame.get());
    m_Manual = OpenSampleCopy(*m_Host, m_Folders->Root(), "Manual T10-1650.cfg", "manual.cfg");
    QVERIFY(m_Manual);
    // The schedule command refuses incomplete and automatic configurations, as command() shows, so
    // the sample must be neither for the other checks to mean anything.
    QVERIFY(m_Manual->IsConfigComplete());
    QVERIFY(!m_Manual->GetConfig().IsAutomatic());
}

void TestShiftEditDlg::cleanupTestCase()
{
    // The dialog fixture was built with the frame's pointer, so it is released while the frame
    // still exists; the other members go with the test object.
    m_Dialogs.reset();
}

// Gives back a shown dialog, or null when its window is not exposed in time, so callers check the
// pointer before they use it.
std::unique_ptr<CShiftEditDlg> TestShiftEditDlg::open(const CTransmission& transmission)
{
    // The frame is the Qt parent, but the unique_ptr owns the dialog. Deleting it first takes it
    // off the parent's child list, so it must go before the frame does, and each test lets it go
    // at the end of a scope.
    auto dialog = std::make_unique<CShiftEditDlg>(m_Frame.get());
    // The transmission is passed apart from the document, which lets okOrder() open the editor on
    // an edited copy while the document keeps its own schedule.
    dialog->SetTransmission(*m_Manual, transmission, m_Manual->GetConfig().GetAxles().GetSpeedCount());
    dialog->show();
    // The tests send keys to the cell editor and depend on what happens when focus leaves it, so
    // the window has to be active as well as visible.
    dialog->activateWindow();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

void TestShiftEditDlg::enter(CShiftEditDlg& dialog, int row, int column, const QString& text)
{
    dialog.Grid().EditCellAt(row, column, true);
    QLineEdit* editor = dialog.Grid().OpenEditor();
    // A failed QVERIFY returns from this helper and not from the calling test; the failure is
    // still recorded, and the caller goes on to its next check.
    QVERIFY(editor);
    // Typing replaces the selection; without it the new digits would be added to the number
    // already in the cell.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
}

// Reads the working copy inside the dialog, not the document, so it shows an entry before Apply or
// OK. Column 1 is the down-shift and other columns count as the up-shift; rows are steps from 0.
double TestShiftEditDlg::stored(const CShiftEditDlg& dialog, int row, int column) const
{
    const CTransmission& t = *dialog.Values().GetTransmission();
    return column == 1 ? t.GetDownshiftRpm(FWD, std::uint8_t(row)) : t.GetUpshiftRpm(FWD, std::uint8_t(row));
}

void TestShiftEditDlg::opening()
{
    auto dialog = open();
    QVERIFY(dialog);
    SaveShot(dialog.get(), "shift_editor_opened");
    CShiftGrid& grid = dialog->Grid();
    const CTransmission& t = m_Manual->GetConfig().GetTransmission();
    // The grid has room for whichever direction has more gears, so it can hold more rows than
    // there are forward gears.
    QCOMPARE(grid.GetRows(), std::max<int>(t.GetForwardGearCount(), t.GetReverseGearCount()));
    QCOMPARE(grid.GetCurrentRow(), 0);
    QCOMPARE(grid.GetCurrentColumn(), 1);
    QCOMPARE(grid.GetCellText(0, 0), QString("1"));
    // Numbers are padded on the left to six characters: three blanks and then 0.0.
    QCOMPARE(grid.GetCellText(0, 1), QString("   0.0"));
    // The editor lies over row 0, column 1.
    const QRect editor = grid.OpenEditor()->geometry();
    // Column 1 begins where column 0 ends, and row 0 begins at the very top, so the grid has no
    // heading row inside its viewport.
    QCOMPARE(editor.topLeft(), QPoint(grid.GetColumnWidth(0), 0));
    // The extra pixel takes the editor over the frame line that column 1 shares with the next
    // column.
    QCOMPARE(editor.width(), grid.GetColumnWidth(1) + 1);
    // The cell frames are a dotted halftone: along the top edge of row 2 the
    // pixels alternate between the text colour and the cell's.
    const QImage shown = grid.viewport()->grab().toImage();
    // Rows count from 0 and have equal height, so the top of row 2 is two row heights down, clear
    // of the editor that lies over row 0.
    const int y = 2 * grid.GetRowHeight();
    const QColor ink = grid.palette().color(QPalette::Text);
    const QColor paper = grid.palette().color(QPalette::Base);
    // Eight pairs of neighbours, from x = 4 to x = 12. Requiring one of the two colours and a
    // different one next to it rules out both a solid line and a missing one.
    for (int x = 4; x < 12; ++x) {
        const QColor here = shown.pixelColor(x, y);
        QVERIFY(here == ink || here == paper);
        QVERIFY(shown.pixelColor(x + 1, y) != here);
    }
    // A click on the gear label edits the row's down-shift.
    grid.OnLButtonDown(3, 2 * grid.GetRowHeight() + 3);
    // The click lands three pixels inside column 0 of row 2. The gear label itself cannot be
    // edited, so the current column becomes 1 and the editor moves there.
    QCOMPARE(grid.GetCurrentRow(), 2);
    QCOMPARE(grid.GetCurrentColumn(), 1);
    QCOMPARE(grid.OpenEditor()->geometry().left(), grid.GetColumnWidth(0));
    // Escape and Enter belong to the cell, not to the dialog's buttons.
    QTest::keyClick(grid.OpenEditor(), Qt::Key_Escape);
    // The editor is fetched again after Escape, which must leave one open. Return then moves from
    // the down-shift to the up-shift of the same row.
    QTest::keyClick(grid.OpenEditor(), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(grid.GetCurrentColumn(), 2);
}

void TestShiftEditDlg::cellLimits_data()
{
    // The upper limit is taken from the loaded engine, so the rows below follow the sample rather
    // than a fixed number.
    const double governed = Gearing{m_Manual->GetConfig()}.governed();
    const QString range =
        QString::fromStdString(FormatC("RPM Value must be in range 800.0 to %.1f", governed));
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected"); // -1: the stored value stays
    QTest::addColumn<QString>("message");
    // Zero lies far below the 800 minimum and is still accepted for the down-shift of the first
    // gear.
    QTest::newRow("first gear down-shift of 0") << 0 << 1 << "0" << 0.0 << QString();
    // An entry up to 1 r/min outside a limit is moved onto the limit, and one further out is
    // refused. 798.9 is 1.1 below 800 and is refused, while 799 is exactly 1 below and is stored
    // as 800.
    QTest::newRow("798.9 refused") << 1 << 1 << "798.9" << -1.0 << range;
    QTest::newRow("799 is 800") << 1 << 1 << "799" << 800.0 << QString();
    QTest::newRow("799.5 is 800") << 1 << 1 << "799.5" << 800.0 << QString();
    // Text that is not wholly a number gets the same range message as a number out of range.
    QTest::newRow("not a number") << 1 << 1 << "12x" << -1.0 << range;
    // The same margin holds at the top: 0.5 above governed is pulled down to it, 1.5 above is
    // refused.
    QTest::newRow("governed + 0.5 is governed")
        << 3 << 2 << QString::number(governed + 0.5, 'f', 1) << governed << QString();
    QTest::newRow("governed + 1.5 refused")
        << 3 << 1 << QString::number(governed + 1.5, 'f', 1) << -1.0 << range;
}

void TestShiftEditDlg::cellLimits()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(QString, message);
    CScopedRecordingSink sink;
    auto dialog = open();
    QVERIFY(dialog);
    // Read from the same dialog before typing, so that a refusal is measured against what this
    // cell really held.
    const double before = stored(*dialog, row, column);
    enter(*dialog, row, column, text);
    QCOMPARE(stored(*dialog, row, column), expected < 0 ? before : expected);
    // The whole list is compared, so an accepted value must bring no message and a refused one
    // exactly one.
    QCOMPARE(Prompts(sink),
             message.isEmpty() ? std::vector<std::string>{} : std::vector{message.toStdString()});
    // The move goes on either way (from an up-shift to the next row's down-shift).
    QCOMPARE(dialog->Grid().GetCurrentColumn(), column == 2 ? 1 : 2);
}

void TestShiftEditDlg::neighbours()
{
    const Gearing gearing{m_Manual->GetConfig()};
    const double governed = gearing.governed();
    CScopedRecordingSink sink;
    {
        // A low up-shift of gear 3 lowers gear 4's down-shift to the r/min it
        // turns at that speed.
        auto dialog = open();
        QVERIFY(dialog);
        // Rounded to a whole number so that the one-decimal text carries it exactly: a down-shift
        // of 1200.4 would give 1220, typed as 1220.0. It is just above gear 4's down-shift, but
        // gear 4 turns slower than gear 3 at the same speed, so the matching r/min falls below
        // that down-shift and forces the change.
        const double up = std::round(stored(*dialog, 3, 1)) + 20.0;
        enter(*dialog, 2, 2, QString::number(up, 'f', 1));
        QCOMPARE(stored(*dialog, 2, 2), up);
        // Step 2 turns the r/min into a road speed, and step 3 turns that speed into gear 4's
        // r/min.
        QCOMPARE(stored(*dialog, 3, 1), gearing.rpm(gearing.speed(up, 2), 3));
        // The document still holds the old down-shift, since the entry has touched the dialog's
        // copy and nothing has been applied.
        QVERIFY(stored(*dialog, 3, 1) < m_Manual->GetConfig().GetTransmission().GetDownshiftRpm(FWD, 3));
    }
    {
        // A high down-shift of gear 5 raises gear 4's up-shift, at most to governed.
        auto dialog = open();
        QVERIFY(dialog);
        enter(*dialog, 4, 1, QString::number(governed, 'f', 1));
        QCOMPARE(stored(*dialog, 4, 1), governed);
        // At the speed gear 5 does at governed r/min, gear 4 would have to turn faster than
        // governed, so its up-shift stops at that limit.
        QCOMPARE(stored(*dialog, 3, 2), governed);
    }
    {
        // Refused entries and cells passed through change nothing.
        auto dialog = open();
        QVERIFY(dialog);
        // A copy, because a reference would change along with the dialog's values and the
        // comparison below would prove nothing.
        const CTransmission before = *dialog->Values().GetTransmission();
        enter(*dialog, 2, 2, "100");
        QCOMPARE(Prompts(sink).size(), std::size_t(1));
        // A row has two editable cells, so six Tabs pass through three rows. Cells show one
        // decimal, and a value written back from its text merely because the cell was left would
        // lose its further digits. The editor is fetched anew for each key.
        for (int step = 0; step < 6; ++step)
            QTest::keyClick(dialog->Grid().OpenEditor(), Qt::Key_Tab);
        const CTransmission& after = *dialog->Values().GetTransmission();
        for (std::uint8_t step = 0; step < before.GetForwardGearCount(); ++step) {
            QCOMPARE(after.GetUpshiftRpm(FWD, step), before.GetUpshiftRpm(FWD, step));
            QCOMPARE(after.GetDownshiftRpm(FWD, step), before.GetDownshiftRpm(FWD, step));
        }
    }
}

void TestShiftEditDlg::okOrder()
{
    const Gearing gearing{m_Manual->GetConfig()};
    {
        // Gear 3 shifting up at the speed gear 2 does: the lower gear's cell
        // and the two-line message in km/h.
        CScopedRecordingSink sink;
        CCurrentUser* user = GetCurrentUser();
        QVERIFY(user);
        // The unit preset belongs to the current user and outlives the dialog, so the old settings
        // are kept to be put back.
        const CUnitSettings was = user->m_Units;
        user->m_Units.SetPreset(1);
        auto dialog = open();
        QVERIFY(dialog);
        const double up2 = stored(*dialog, 1, 2);
        // Gear 3 is set a millionth of an r/min below the point where its speed equals gear 2's.
        // That makes it fail the order check whichever way the conversion rounds, while both
        // speeds still print alike to one decimal; nine decimals in the typed text keep the tiny
        // difference.
        const double same = gearing.rpm(gearing.speed(up2, 1), 2) - 1e-6;
        enter(*dialog, 2, 2, QString::number(same, 'f', 9));
        // Typing the value raises no message: the order of the gears is checked when the dialog is
        // accepted.
        QVERIFY(Prompts(sink).empty());
        dialog->accept();
        // Restored before the checks on the outcome, since a failing check returns from the test
        // at once.
        user->m_Units = was;
        QVERIFY(dialog->isVisible());
        // Row 1 is gear 2, the lower of the two gears, although gear 3 was the one edited.
        QCOMPARE(dialog->Grid().GetCurrentRow(), 1);
        QCOMPARE(dialog->Grid().GetCurrentColumn(), 2);
        const std::string speed = FormatC("%.1f", gearing.speed(up2, 1) * 1.609344);
        const std::vector<std::string> shown = Prompts(sink);
        QCOMPARE(shown.size(), std::size_t(1));
        const std::string expectedStart =
            "Gear 2 Up Shift Speed of " + speed + " km/h (" + FormatC("%.1f", up2) +
            " r/min) must be less than\nGear 3 Up Shift Speed of " + speed + " km/h";
        // The comparison ends after gear 3's speed, so the rest of the message is left open.
        QCOMPARE(shown[0].substr(0, expectedStart.size()), expectedStart);
    }
    // Gear 2 with equal down-shift and up-shift r/min passes; one r/min more
    // fails, and gear 3 takes its down-shift beyond gear 2's speed either way.
    for (const double extra : {0.0, 1.0}) {
        CScopedRecordingSink sink;
        // The schedule is edited directly, because typing into the cells would also move the
        // neighbouring gears and undo the case being set up.
        CTransmission edited = m_Manual->GetConfig().GetTransmission();
        EditSteps(edited, FWD, [&](std::vector<GEAR_ENTRY>& steps) {
            steps[1].DownshiftRpm = steps[1].UpshiftRpm + extra;
            // Gear 3's down-shift is put 50 r/min above the point that matches gear 2's down-shift
            // speed, so the down-shifts of the two gears stay in order and the single failure
            // comes from gear 2's own pair.
            steps[2].DownshiftRpm = gearing.rpm(gearing.speed(steps[1].DownshiftRpm, 1), 2) + 50.0;
        });
        auto dialog = open(edited);
        QVERIFY(dialog);
        dialog->accept();
        if (extra == 0.0) {
            QVERIFY(Prompts(sink).empty());
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            continue;
        }
        QVERIFY(dialog->isVisible());
        QCOMPARE(Prompts(sink).size(), std::size_t(1));
        // The message names the up-shift first, but the cell that opens for correction is the
        // down-shift in column 1.
        QVERIFY(Prompts(sink)[0].starts_with("Gear 2 Up Shift RPM of "));
        QVERIFY(Prompts(sink)[0].find(" must exceed\nGear 2 Down Shift RPM ") != std::string::npos);
        QCOMPARE(dialog->Grid().GetCurrentRow(), 1);
        QCOMPARE(dialog->Grid().GetCurrentColumn(), 1);
    }
}

void TestShiftEditDlg::command()
{
    const Gearing gearing{m_Manual->GetConfig()};
    CScopedRecordingSink sink;
    CConfig& config = m_Manual->GetConfig();
    // A whole number survives the one-decimal text unchanged: a stored 1650.3 would give 1600 here
    // and 1560 for the OK run below.
    const double up = std::round(config.GetTransmission().GetUpshiftRpm(FWD, 4)) - 50.0;
    // Apply stores it as user-entered; Cancel keeps it.
    WhenModal([up](QWidget* modal) {
        auto* dialog = qobject_cast<CShiftEditDlg*>(modal);
        QVERIFY(dialog);
        dialog->Grid().EditCellAt(4, 2, true);
        // No selectAll() here, unlike enter(): a freshly opened cell has to replace its old number
        // by itself, or the stored value would not match.
        QTest::keyClicks(dialog->Grid().OpenEditor(), QString::number(up, 'f', 1));
        QTest::keyClick(dialog->Grid().OpenEditor(), Qt::Key_Tab);
        SaveShot(dialog, "shift_editor_edited");
        // Applied first and then rejected, so the checks below prove that Cancel does not take
        // back what Apply stored.
        dialog->OnApply();
        dialog->reject();
    });
    // The call stays inside the modal dialog until that closes, so the actions to run in it have
    // to be arranged beforehand.
    m_Manual->GetEditing().OnUserShiftSchedule();
    QCOMPARE(config.GetTransmission().GetShiftSchedule(), SHIFT_USER);
    QCOMPARE(config.GetTransmission().GetUpshiftRpm(FWD, 4), up);
    // Up-shift speed is kept next to the r/min, so storing one has to bring the other up to date.
    QCOMPARE(config.GetTransmission().GetUpshiftSpeed(FWD, 4), gearing.speed(up, 4));
    // OK stores and the speeds are computed again.
    const double lower = up - 40.0;
    WhenModal([lower](QWidget* modal) {
        auto* dialog = qobject_cast<CShiftEditDlg*>(modal);
        QVERIFY(dialog);
        dialog->Grid().EditCellAt(4, 2, true);
        QTest::keyClicks(dialog->Grid().OpenEditor(), QString::number(lower, 'f', 1));
        QTest::keyClick(dialog->Grid().OpenEditor(), Qt::Key_Tab);
        dialog->accept();
    });
    m_Manual->GetEditing().OnUserShiftSchedule();
    QCOMPARE(config.GetTransmission().GetUpshiftRpm(FWD, 4), lower);
    QCOMPARE(config.GetTransmission().GetUpshiftSpeed(FWD, 4), gearing.speed(lower, 4));
    QVERIFY(Prompts(sink).empty());

    // Refusals open nothing (a dialog would wait here for ever).
    m_Manual->SetModifiedFlag(false);
    QPointer<CConfigDoc> automatic =
        OpenSampleCopy(*m_Host, m_Folders->Root(), "Automatic KB-6 Severe.cfg", "auto.cfg");
    QVERIFY(automatic);
    automatic->GetEditing().OnUserShiftSchedule();
    CConfigDoc* incomplete = m_Host->NewConfiguration();
    QVERIFY(incomplete);
    incomplete->GetEditing().OnUserShiftSchedule();
    // Nothing was recorded before the refusals, as checked above, so the list holds exactly these
    // two in the order of the calls.
    QCOMPARE(Prompts(sink),
             (std::vector<std::string>{"This option is not available for automatic transmissions.",
                                       "You must complete the configuration before selecting this option."}));
}

// A click into the open cell places the caret and ends its text mode, so
// leaving the cell for a button does not commit it: Apply and OK must, or
// the typed value is lost without a word.
void TestShiftEditDlg::applyAndOkTakeAValueTypedAfterAClick()
{
    CScopedRecordingSink sink;
    // The temporary dialog lives until the end of this statement, long enough to read the value.
    // It is read afresh because command() has changed gear 5's up-shift.
    const double up = std::round(stored(*open(), 4, 2)) - 30.0;
    for (const bool ok : {false, true}) {
        auto dialog = open();
        QVERIFY(dialog);
        dialog->Grid().EditCellAt(4, 2, true);
        QLineEdit* editor = dialog->Grid().OpenEditor();
        QVERIFY(editor);
        // The click is what sets up the case: it lands inside the open cell and moves it from
        // replacing its number to placing a caret.
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(4, editor->height() / 2));
        editor->selectAll();
        // No Tab follows, so the number is still only text in the editor when Apply or OK is
        // called.
        QTest::keyClicks(editor, QString::number(up, 'f', 1));
        if (ok)
            dialog->accept();
        else
            dialog->OnApply();
        QCOMPARE(stored(*dialog, 4, 2), up);
        // Apply leaves the dialog open, OK closes it.
        QCOMPARE(dialog->isVisible(), !ok);
    }
    QVERIFY(Prompts(sink).empty());
}

TORVANE_TEST_CLASS(TestShiftEditDlg)
#include "test_shift_edit_dialog.moc"
