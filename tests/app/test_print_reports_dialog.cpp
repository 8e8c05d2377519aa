// Print Reports: the pages it offers for a kind of report against the
// user's level, the configuration the kind prints and the open documents;
// the dialog over it (the kind buttons and their rules, a new kind emptying
// the list, Select All, Print, Preview, Cancel, Escape, the caption, and a
// print of nothing refused with a message).
#include "app/print_reports.h"
#include "app/print_reports_dialog.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "reports/pages/report_pages.h"
#include "shots.h"
#include "test_classes.h"
#include "unknown_access_level.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// Finds the row by the page type kept in its user data, not by its text or position. The result is
// null when the current kind does not offer the page: one test relies on that, while the others
// use the pointer unchecked and so may only ask for pages that are offered.
QListWidgetItem* itemOf(const CPrintReportsDialog& dialog, int pageType)
{
    for (int row = 0; row < dialog.ReportList()->count(); ++row) {
        QListWidgetItem* item = dialog.ReportList()->item(row);
        if (item->data(Qt::UserRole).toInt() == pageType)
            return item;
    }
    return nullptr;
}

// The types come in row order, so comparing them with an expected list checks the order of the
// rows as well as their number.
std::vector<int> listedTypes(const CPrintReportsDialog& dialog)
{
    std::vector<int> types;
    for (int row = 0; row < dialog.ReportList()->count(); ++row)
        types.push_back(dialog.ReportList()->item(row)->data(Qt::UserRole).toInt());
    return types;
}

// Walks the selection the way a printing caller does, with GetFirstReport() once and
// GetNextReport() until NO_MORE_REPORTS. The end mark is kept in the result, so an empty selection
// reads as a list holding just that mark. The choice is not const because the walk moves its
// position.
std::vector<int> readSelection(CPrintReportsChoice& choice)
{
    std::vector<int> types;
    for (int type = choice.GetFirstReport();; type = choice.GetNextReport()) {
        types.push_back(type);
        if (type == NO_MORE_REPORTS)
            break;
    }
    return types;
}

// Complete configuration and finished results, manual with an advanced map.
PRINT_REPORTS_STATE everything(AccessLevel level)
{
    // The comparison, automatic and map flags keep their defaults. With these an administrator's
    // simulation list is 0, 10 to 16, 19 and 22: no 17, which needs an open comparison, and no 20
    // or 21, which need an automatic.
    PRINT_REPORTS_STATE state;
    state.configComplete = true;
    state.hasResults = true;
    state.accessLevel = level;
    return state;
}

} // namespace

class TestPrintReportsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offeredPages();
    void theKindButtonsFollowTheirRules();
    void switchingTheKindEmptiesTheList();
    void theButtonsEndTheDialog();
    void nothingSelectedKeepsTheDialogOpen();
    void shot_data();
    void shot();
};

// Runs each case twice, against the choice alone and against the dialog built over it, so a
// difference between the two shows up as well as a wrong rule.
void TestPrintReportsDialog::offeredPages()
{
    struct Case {
        const char* name;
        AccessLevel level;
        std::uint8_t kind;
        bool automatic;
        bool advancedMap;
        // An open comparison adds one page, and to its own kind: 9 for performance, 17 for
        // simulation. The second case has both open and still expects no 17 in the performance
        // list.
        bool perfComparison;
        bool simComparison;
        bool document; // a complete configuration, or finished results
        // The page types in the order they are offered. No case may leave this empty, because the
        // loop below reads its first element.
        std::vector<int> offered;
    };
    constexpr std::uint8_t P = REPORT_PERFORMANCE;
    constexpr std::uint8_t S = REPORT_SIMULATION;
    // The levels as the cases' names number them.
    constexpr AccessLevel L0 = AccessLevel::Sales;
    constexpr AccessLevel L1 = AccessLevel::Engineering;
    // There is no constant for level 2. Its case passes kUnknownAccessLevel and expects the same
    // pages as level 0, without page 19.
    constexpr AccessLevel L3 = AccessLevel::Administrator;
    // Cases that differ in one flag show its effect. For performance, page 3 needs a manual with
    // an advanced map, 19 a level above 0, and 20 and 21 such a level with an automatic. For
    // simulation, page 15 needs a manual with an advanced map, 13 just the advanced map, and 22 a
    // level above 0.
    const Case cases[] = {
        {"level 0, manual", L0, P, false, true, false, false, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 25}},
        {"level 0, manual, comparisons open",
         L0,
         P,
         false,
         true,
         true,
         true,
         true,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 25}},
        {"level 2, manual",
         kUnknownAccessLevel,
         P,
         false,
         true,
         false,
         false,
         true,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 25}},
        {"level 1, manual", L1, P, false, true, false, false, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 19, 25}},
        {"level 3, automatic",
         L3,
         P,
         true,
         true,
         false,
         false,
         true,
         {0, 1, 2, 4, 5, 6, 7, 8, 19, 20, 21, 25}},
        {"level 0, automatic", L0, P, true, true, false, false, true, {0, 1, 2, 4, 5, 6, 7, 8, 25}},
        {"level 3, no advanced map",
         L3,
         P,
         false,
         false,
         false,
         false,
         true,
         {0, 1, 2, 4, 5, 6, 7, 8, 19, 25}},
        {"no configuration, a comparison open", L3, P, false, true, true, false, false, {9}},
        {"simulation, level 0, manual",
         L0,
         S,
         false,
         true,
         false,
         false,
         true,
         {0, 10, 11, 12, 13, 14, 15, 16}},
        {"simulation, level 0, comparison open",
         L0,
         S,
         false,
         true,
         false,
         true,
         true,
         {0, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"simulation, level 3, manual",
         L3,
         S,
         false,
         true,
         false,
         false,
         true,
         {0, 10, 11, 12, 13, 14, 15, 16, 19, 22}},
        {"simulation, level 1, automatic",
         L1,
         S,
         true,
         true,
         false,
         false,
         true,
         {0, 10, 11, 12, 13, 14, 16, 19, 20, 21, 22}},
        {"simulation, level 0, automatic",
         L0,
         S,
         true,
         true,
         false,
         false,
         true,
         {0, 10, 11, 12, 13, 14, 16}},
        {"simulation, level 0, no advanced map",
         L0,
         S,
         false,
         false,
         false,
         false,
         true,
         {0, 10, 11, 12, 14, 16}},
        {"simulation, no results, a comparison open", L3, S, false, true, false, true, false, {17}},
    };
    for (const Case& c : cases) {
        PRINT_REPORTS_STATE state;
        state.accessLevel = c.level;
        state.perfComparison = c.perfComparison;
        state.simComparison = c.simComparison;
        // The document flag counts for the kind under test alone. The other kind gets no document,
        // so pages cannot appear on its account.
        state.configComplete = c.kind == P && c.document;
        state.hasResults = c.kind == S && c.document;
        // The other kind's configuration plays no part.
        state.configAutomatic = c.kind == P ? c.automatic : !c.automatic;
        // The kind under test gets the case's value and the other kind the opposite. In
        // "simulation, level 0, no advanced map" the run's flag is true and the configuration's
        // false, so a choice that read the wrong one would offer page 13 and fail.
        state.configNoAdvancedMap = c.kind == P ? !c.advancedMap : c.advancedMap;
        state.runAutomatic = c.kind == S ? c.automatic : !c.automatic;
        state.runNoAdvancedMap = c.kind == S ? !c.advancedMap : c.advancedMap;
        CPrintReportsChoice choice(state);
        // Sets the kind outright, because the one the choice starts with depends on which
        // documents are there. It has to come before the dialog is built, which lists the pages of
        // the current kind.
        choice.SetKind(c.kind);
        // The cases run in a plain loop, not as data rows, so the name is passed along to tell
        // which one failed. A failure leaves the function, and the later cases are not run.
        QVERIFY2(choice.GetOffered() == c.offered, c.name);

        // The dialog lists the same, each row with its page type and name.
        CPrintReportsDialog dialog(choice, "");
        QVERIFY2(listedTypes(dialog) == c.offered, c.name);
        // The page type is also the index into g_reportPages. Just the first row's text is
        // compared: page 0 in most cases, 9 or 17 where a comparison is all that is open.
        QCOMPARE(itemOf(dialog, c.offered.front())->text(),
                 QString::fromStdString(LoadStringOrThrow(g_reportPages[c.offered.front()].titleId)));
    }
}

// No kind is set here, so the test sees the one the choice picks by itself.
void TestPrintReportsDialog::theKindButtonsFollowTheirRules()
{
    struct Case {
        const char* name;
        bool configComplete;
        bool hasResults;
        bool perfComparison;
        bool simComparison;
        bool performanceEnabled;
        bool simulationEnabled;
        // The kind the choice starts with, and whose button is checked. Simulation wins when both
        // kinds are available.
        std::uint8_t initial;
    };
    // A button is enabled by its kind's document or by its kind's comparison; either is enough.
    // With nothing open both are disabled, yet performance is still the current kind and its
    // button is checked.
    const Case cases[] = {
        {"configuration", true, false, false, false, true, false, REPORT_PERFORMANCE},
        {"results", false, true, false, false, false, true, REPORT_SIMULATION},
        {"both", true, true, false, false, true, true, REPORT_SIMULATION},
        {"performance comparison", false, false, true, false, true, false, REPORT_PERFORMANCE},
        {"simulation comparison", false, false, false, true, false, true, REPORT_SIMULATION},
        {"nothing", false, false, false, false, false, false, REPORT_PERFORMANCE},
    };
    for (const Case& c : cases) {
        PRINT_REPORTS_STATE state;
        state.configComplete = c.configComplete;
        state.hasResults = c.hasResults;
        state.perfComparison = c.perfComparison;
        state.simComparison = c.simComparison;
        CPrintReportsChoice choice(state);
        CPrintReportsDialog dialog(choice, "");
        QVERIFY2(dialog.PerformanceButton()->isEnabled() == c.performanceEnabled, c.name);
        QVERIFY2(dialog.SimulationButton()->isEnabled() == c.simulationEnabled, c.name);
        QVERIFY2(choice.GetKind() == c.initial, c.name);
        QVERIFY2((c.initial == REPORT_SIMULATION ? dialog.SimulationButton() : dialog.PerformanceButton())
                     ->isChecked(),
                 c.name);
    }
}

void TestPrintReportsDialog::switchingTheKindEmptiesTheList()
{
    CPrintReportsChoice choice(everything(AccessLevel::Administrator));
    CPrintReportsDialog dialog(choice, "");
    // Both kinds are available in this state, so the dialog opens on simulation, and the first
    // click below is a real change of kind.
    QCOMPARE(choice.GetKind(), REPORT_SIMULATION);
    itemOf(dialog, PAGE_TRIP_ACTIVITY)->setSelected(true);
    dialog.PerformanceButton()->click();
    QCOMPARE(choice.GetKind(), REPORT_PERFORMANCE);
    // The row is gone, not merely unselected: the list now holds the performance pages.
    QVERIFY(!itemOf(dialog, PAGE_TRIP_ACTIVITY));
    QVERIFY(dialog.ReportList()->selectedItems().isEmpty());
    // Selects a page on this side too, so that the way back is also tested with something to lose.
    itemOf(dialog, PAGE_ACCELERATION)->setSelected(true);
    dialog.SimulationButton()->click();
    QVERIFY(dialog.ReportList()->selectedItems().isEmpty());
    QCOMPARE(listedTypes(dialog), (std::vector<int>{0, 10, 11, 12, 13, 14, 15, 16, 19, 22}));
}

void TestPrintReportsDialog::theButtonsEndTheDialog()
{
    struct Case {
        const char* name;
        // Run while the dialog is in exec(). It has to end with something that closes the dialog,
        // or exec() would not return and the test would hang.
        std::function<void(CPrintReportsDialog&)> press;
        int result;
        // What the choice holds once the dialog has closed, with the end mark last.
        std::vector<int> read;
    };
    const Case cases[] = {
        {"Select All, Print",
         [](CPrintReportsDialog& d) {
             QTest::mouseClick(d.SelectAllButton(), Qt::LeftButton);
             QTest::mouseClick(d.PrintButton(), Qt::LeftButton);
         },
         QDialog::Accepted,
         {0, 10, 11, 12, 13, 14, 15, 16, 19, 22, NO_MORE_REPORTS}},
        {"two pages, Preview",
         [](CPrintReportsDialog& d) {
             // The later page is selected first, but the expected reading starts with the front
             // cover: the order of selecting does not carry over. Both must come back, so
             // selecting the second row may not drop the first.
             itemOf(d, PAGE_TRIP_ACTIVITY)->setSelected(true);
             itemOf(d, PAGE_FRONT_COVER)->setSelected(true);
             QTest::mouseClick(d.PreviewButton(), Qt::LeftButton);
         },
         CPrintReportsDialog::PREVIEW,
         {PAGE_FRONT_COVER, PAGE_TRIP_ACTIVITY, NO_MORE_REPORTS}},
        {"Cancel",
         [](CPrintReportsDialog& d) {
             // Everything is selected before Cancel, so the empty reading shows that a cancelled
             // dialog hands none of its selection to the choice. Escape is tested the same way.
             QTest::mouseClick(d.SelectAllButton(), Qt::LeftButton);
             QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
         },
         QDialog::Rejected,
         {NO_MORE_REPORTS}},
        {"Escape",
         [](CPrintReportsDialog& d) {
             QTest::mouseClick(d.SelectAllButton(), Qt::LeftButton);
             QTest::keyClick(&d, Qt::Key_Escape);
         },
         QDialog::Rejected,
         {NO_MORE_REPORTS}},
    };
    for (const Case& c : cases) {
        CPrintReportsChoice choice(everything(AccessLevel::Administrator));
        CPrintReportsDialog dialog(choice, "Manual T10-1650.cfg");
        QCOMPARE(dialog.windowTitle(), QString("Print Reports: Manual T10-1650.cfg"));
        // exec() blocks in its own event loop, so the press is queued beforehand and runs as soon
        // as that loop does. The captured references stay valid because the dialog and the case
        // both outlast the exec() call.
        QTimer::singleShot(0, &dialog, [&dialog, &c] { c.press(dialog); });
        QVERIFY2(dialog.exec() == c.result, c.name);
        QVERIFY2(readSelection(choice) == c.read, c.name);
    }
    CPrintReportsChoice choice(everything(AccessLevel::Sales));
    CPrintReportsDialog untitled(choice, "");
    QCOMPARE(untitled.windowTitle(), QString("Print Reports"));
    // Being the default button, Print is also what the Enter key presses.
    QVERIFY(untitled.PrintButton()->isDefault());
}

void TestPrintReportsDialog::nothingSelectedKeepsTheDialogOpen()
{
    // Both getters have the same signature, so pointers to them can share one loop body, and Print
    // and Preview are held to the same rule.
    for (auto button : {&CPrintReportsDialog::PrintButton, &CPrintReportsDialog::PreviewButton}) {
        CScopedRecordingSink sink;
        CPrintReportsChoice choice(everything(AccessLevel::Sales));
        CPrintReportsDialog dialog(choice, "");
        // Shown with show() and not exec(), so that the click returns here while the dialog is
        // still open and can be examined.
        dialog.show();
        QTest::mouseClick((dialog.*button)(), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // Neither button has set its result code. Since 0 is also QDialog::Rejected, it is the
        // visibility check above that tells an open dialog from a cancelled one.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(sink.Messages().size(), std::size_t{1});
        QCOMPARE(sink.Messages().front().text, std::string("Please select at least one page to print."));
        QCOMPARE(choice.GetFirstReport(), NO_MORE_REPORTS);
        dialog.reject();
    }
}

void TestPrintReportsDialog::shot_data()
{
    QTest::addColumn<AccessLevel>("level");
    // An int column for a kind that is a std::uint8_t, hence the int{...} in the rows: a value's
    // type has to match its column exactly.
    QTest::addColumn<int>("kind");
    QTest::newRow("level0_performance") << AccessLevel::Sales << int{REPORT_PERFORMANCE};
    QTest::newRow("level0_simulation") << AccessLevel::Sales << int{REPORT_SIMULATION};
    QTest::newRow("level3_performance") << AccessLevel::Administrator << int{REPORT_PERFORMANCE};
    QTest::newRow("level3_simulation") << AccessLevel::Administrator << int{REPORT_SIMULATION};
}

void TestPrintReportsDialog::shot()
{
    QFETCH(AccessLevel, level);
    QFETCH(int, kind);
    // Both kinds are available here at either level, so the button clicked next is enabled
    // whichever kind the row asks for.
    CPrintReportsChoice choice(everything(level));
    CPrintReportsDialog dialog(choice, "Manual T10-1650.cfg");
    (kind == REPORT_PERFORMANCE ? dialog.PerformanceButton() : dialog.SimulationButton())->click();
    dialog.show();
    // Waits until the window is really on the screen before its picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Selects the second row, so that the picture shows a selected line beside unselected ones.
    dialog.ReportList()->item(1)->setSelected(true);
    // The row name becomes part of the picture's name, such as print_reports_level0_performance,
    // so the row names must stay distinct.
    SaveShot(&dialog, QStringLiteral("print_reports_%1").arg(QTest::currentDataTag()));
}

TORVANE_TEST_CLASS(TestPrintReportsDialog)
#include "test_print_reports_dialog.moc"
