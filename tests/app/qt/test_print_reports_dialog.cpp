// Print Reports: the choice it holds (the kinds that can be printed, the
// pages offered to the user's level, the ticked ones in list order, a new
// kind starting afresh) and the dialog over it (the kind buttons, the
// catalogue's names in the list, Print, Preview, Cancel and Escape).
#include "app/print_reports.h"
#include "app/print_reports_dialog.h"
#include "foundation/string_table.h"
#include "reports/printing/report_pages.h"
#include "shots.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <vector>

namespace {

QStringList listed(const CPrintReportsDialog& dialog)
{
    QStringList names;
    for (int row = 0; row < dialog.ReportList()->count(); ++row)
        names << dialog.ReportList()->item(row)->text();
    return names;
}

// Looks a line up by the page type kept in its Qt::UserRole data, so the tests do not depend on
// the displayed name. Null means the page is not in the list, which the tests also use to show
// that a page is not offered.
QListWidgetItem* itemOf(const CPrintReportsDialog& dialog, int pageType)
{
    for (int row = 0; row < dialog.ReportList()->count(); ++row) {
        QListWidgetItem* item = dialog.ReportList()->item(row);
        if (item->data(Qt::UserRole).toInt() == pageType)
            return item;
    }
    return nullptr;
}

} // namespace

class TestPrintReportsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theChoiceFollowsKindAndLevel();
    void theChoiceKeepsTheTickedPagesInListOrder();
    void theListShowsTheCatalogueNamesAndTicksThrough();
    void printPreviewCancelAndEscape();
    void shot();
};

void TestPrintReportsDialog::theChoiceFollowsKindAndLevel()
{
    struct Case {
        const char* name;
        bool performance;
        bool simulation;
        int level;
        std::uint8_t kind;
        bool restrictedOffered;
    };
    // When both kinds can be printed the choice starts with simulation. The engineering summary is
    // expected for simulation at levels 1 and 3, but not for performance at level 2.
    const Case cases[] = {
        {"performance only, level 2", true, false, 2, REPORT_PERFORMANCE, false},
        {"both: simulation first, level 1", true, true, 1, REPORT_SIMULATION, true},
        {"simulation only, level 3", false, true, 3, REPORT_SIMULATION, true},
    };
    for (const Case& c : cases) {
        CPrintReportsChoice choice(c.performance, c.simulation, c.level);
        QVERIFY2(choice.GetKind() == c.kind, c.name);
        QVERIFY2(choice.GetOffered() == OfferedPageTypes(c.kind, c.level), c.name);
        const auto& offered = choice.GetOffered();
        // Looks for the page directly, because the comparison above would still hold if
        // OfferedPageTypes itself listed it at the wrong level.
        const bool restricted =
            std::find(offered.begin(), offered.end(), PAGE_ENGINEERING_SUMMARY) != offered.end();
        QVERIFY2(restricted == c.restrictedOffered, c.name);
    }

    // A kind nothing can print is refused; with neither, nothing is offered.
    CPrintReportsChoice performanceOnly(true, false, 2);
    // A refused SetKind returns false and leaves the current kind as it was.
    QVERIFY(!performanceOnly.SetKind(REPORT_SIMULATION));
    QCOMPARE(performanceOnly.GetKind(), REPORT_PERFORMANCE);
    CPrintReportsChoice neither(false, false, 3);
    QVERIFY(neither.GetOffered().empty());
    // Ticking all of an empty list must give an empty choice, not pages of some default kind.
    neither.ChooseAll();
    QVERIFY(neither.GetChosen().empty());
}

void TestPrintReportsDialog::theChoiceKeepsTheTickedPagesInListOrder()
{
    CPrintReportsChoice choice(true, true, 3);
    // With both kinds available the choice starts on simulation, so it is switched before any
    // performance page is ticked.
    QVERIFY(choice.SetKind(REPORT_PERFORMANCE));
    // Acceleration is ticked before the front cover on purpose: the result must follow the list
    // and not the order of ticking.
    choice.SetChosen(PAGE_ACCELERATION, true);
    choice.SetChosen(PAGE_FRONT_COVER, true);
    choice.SetChosen(PAGE_GEAR_SHIFT_SUMMARY, true); // a simulation page: not offered here
    choice.SetChosen(PAGE_GRADEABILITY, true);
    choice.SetChosen(PAGE_GRADEABILITY, false);
    // Four pages were ticked. The gear shift page is dropped as not offered and gradeability was
    // unticked again, which leaves two, with the cover first.
    QCOMPARE(choice.GetChosen(), (std::vector<int>{PAGE_FRONT_COVER, PAGE_ACCELERATION}));

    // Another kind starts with nothing ticked, pages of both kinds included.
    QVERIFY(choice.SetKind(REPORT_SIMULATION));
    QVERIFY(choice.GetChosen().empty());
    QVERIFY(!choice.IsChosen(PAGE_FRONT_COVER));
    choice.ChooseAll();
    QCOMPARE(choice.GetChosen(), OfferedPageTypes(REPORT_SIMULATION, 3));
}

void TestPrintReportsDialog::theListShowsTheCatalogueNamesAndTicksThrough()
{
    CPrintReportsChoice choice(true, false, 2);
    // The dialog writes into the choice it is given, so the test reads the ticks from choice while
    // the dialog is still open.
    CPrintReportsDialog dialog(choice, "T800.CFG");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Reports: T800.CFG"));
    QVERIFY(dialog.PerformanceButton()->isEnabled() && dialog.PerformanceButton()->isChecked());
    QVERIFY(!dialog.SimulationButton()->isEnabled());
    QStringList expected;
    // The page type is the index into g_reportPages, and titleId names the string shown. Built
    // this way, the expected list follows the catalogue's wording and the offered order.
    for (int type : OfferedPageTypes(REPORT_PERFORMANCE, 2))
        expected << QString::fromStdString(LoadStringOrThrow(g_reportPages[static_cast<std::size_t>(type)].titleId));
    QCOMPARE(listed(dialog), expected);
    QVERIFY(expected.contains(QStringLiteral("Acceleration")));
    QVERIFY(!expected.contains(QStringLiteral("Engineering Vehicle Summary")));

    // Space ticks the current line.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Space acts on the current line of the focused list, so both are set before the key is sent.
    dialog.ReportList()->setCurrentItem(itemOf(dialog, PAGE_ACCELERATION));
    dialog.ReportList()->setFocus();
    QTest::keyClick(dialog.ReportList(), Qt::Key_Space);
    QCOMPARE(choice.GetChosen(), std::vector<int>{PAGE_ACCELERATION});
    QTest::mouseClick(dialog.SelectAllButton(), Qt::LeftButton);
    QCOMPARE(choice.GetChosen(), OfferedPageTypes(REPORT_PERFORMANCE, 2));
    // Select All has to tick the visible lines as well as fill the choice.
    QCOMPARE(itemOf(dialog, PAGE_VEHICLE_POWER)->checkState(), Qt::Checked);

    // Switching kinds refills the list.
    CPrintReportsChoice both(true, true, 1);
    CPrintReportsDialog second(both, "");
    // Without a document name the title loses the colon too.
    QCOMPARE(second.windowTitle(), QStringLiteral("Print Reports"));
    QVERIFY(second.SimulationButton()->isChecked());
    QVERIFY(itemOf(second, PAGE_TRIP_ACTIVITY));
    second.PerformanceButton()->click();
    QCOMPARE(both.GetKind(), REPORT_PERFORMANCE);
    // The items are looked up again after the switch, since pointers from before the refill may no
    // longer be valid.
    QVERIFY(!itemOf(second, PAGE_TRIP_ACTIVITY));
    QVERIFY(itemOf(second, PAGE_ACCELERATION));
}

void TestPrintReportsDialog::printPreviewCancelAndEscape()
{
    // The expected value is what exec() returns. Preview has a code of its own beside Accepted and
    // Rejected, so a caller can tell the three ways out apart.
    struct Case {
        const char* name;
        int expected;
        std::function<void(CPrintReportsDialog&)> act;
    };
    const Case cases[] = {
        {"Print", QDialog::Accepted, [](CPrintReportsDialog& d) { QTest::mouseClick(d.PrintButton(), Qt::LeftButton); }},
        {"Return", QDialog::Accepted, [](CPrintReportsDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Preview", CPrintReportsDialog::PREVIEW,
         [](CPrintReportsDialog& d) { QTest::mouseClick(d.PreviewButton(), Qt::LeftButton); }},
        {"Alt+V", CPrintReportsDialog::PREVIEW,
         [](CPrintReportsDialog& d) {
             // Mnemonics reach only the active window.
             QApplication::setActiveWindow(&d);
             // Sent to the list and not to the button: the mnemonic must work wherever the focus
             // is.
             QTest::keyClick(d.ReportList(), Qt::Key_V, Qt::AltModifier);
         }},
        {"Cancel", QDialog::Rejected, [](CPrintReportsDialog& d) { QTest::mouseClick(d.CancelButton(), Qt::LeftButton); }},
        {"Escape", QDialog::Rejected, [](CPrintReportsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        CPrintReportsChoice choice(true, false, 3);
        CPrintReportsDialog dialog(choice, "");
        // Queued before exec() and run once its event loop starts. The references stay valid
        // because exec() returns within the same pass of the loop.
        QTimer::singleShot(0, &dialog, [&dialog, &c] { c.act(dialog); });
        QVERIFY2(dialog.exec() == c.expected, c.name);
    }
}

void TestPrintReportsDialog::shot()
{
    CPrintReportsChoice choice(true, true, 3);
    choice.SetKind(REPORT_PERFORMANCE);
    CPrintReportsDialog dialog(choice, "MANUAL T10-1650.CFG");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Ticks the lines through their check boxes, so that the picture shows a list partly ticked.
    itemOf(dialog, PAGE_FRONT_COVER)->setCheckState(Qt::Checked);
    itemOf(dialog, PAGE_ACCELERATION)->setCheckState(Qt::Checked);
    SaveShot(&dialog, QStringLiteral("print_reports"));
}

QTEST_MAIN(TestPrintReportsDialog)
#include "test_print_reports_dialog.moc"
