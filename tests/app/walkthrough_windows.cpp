// Walks of the class of test_walkthrough.h: every window within reach of the
// Window menu, the windows a login at a lower level closes, and the window in
// front after a route choice is cancelled.
#include "test_walkthrough.h"

#include "app/main_frame.h"
#include "app/more_windows_dialog.h"
#include "app/torvane_app.h"
#include "dialogs/choice_dialogs.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "reports/charts/graph_views.h"
#include "run_dialogs/route_select_dialog.h"
#include "ui_fuel_map_dialog.h"
#include "uikit/command_ids.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace walk;

namespace {

// The Window menu as a person sees it once it opens: its items' texts, and
// the one checked.
struct WINDOW_MENU_SEEN {
    QStringList items;
    QString checked;
};

WINDOW_MENU_SEEN windowMenuSeen(CMainFrame* frame)
{
    WINDOW_MENU_SEEN seen;
    emit frame->WindowMenu()->aboutToShow();
    for (QAction* action : frame->WindowMenu()->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        seen.items << action->text();
        if (action->isCheckable() && action->isChecked())
            seen.checked = action->text();
    }
    return seen;
}

bool listsWindowHolding(const WINDOW_MENU_SEEN& seen, const QString& text)
{
    return std::any_of(seen.items.begin(), seen.items.end(),
                       [&text](const QString& item) { return item.contains(text); });
}

// Each size of screen: the main window as it is maximised there, with the
// menu open (pictured), then the window back to its size.
void windowMenuAtScreenSizes(CMainFrame* frame, const char* name)
{
    const QSize before = frame->size();
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 700)}) {
        frame->resize(size);
        QCoreApplication::processEvents();
        const std::string width = std::to_string(size.width());
        ShowPopup(frame, QStringLiteral("&Window"), (std::string(name) + "-" + width).c_str());
        Shot(frame, std::string(name) + "-frame-" + width);
    }
    frame->resize(before);
    QCoreApplication::processEvents();
}

// The dialog as it shows over the main window maximised on each size of
// screen, drawn into one picture.
void dialogAtScreenSizes(QDialog* dialog, const char* name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    auto* frame = qobject_cast<QWidget*>(dialog->parent());
    if (folder.isEmpty() || !frame)
        return;
    const QSize before = frame->size();
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 700)}) {
        frame->resize(size);
        QCoreApplication::processEvents();
        QPixmap picture = frame->grab();
        const QPixmap over = dialog->grab();
        QPainter painter(&picture);
        painter.drawPixmap((size.width() - over.width()) / 2, (size.height() - over.height()) / 2, over);
        painter.end();
        const QString file = QStringLiteral("%1-%2.png").arg(QLatin1String(name)).arg(size.width());
        picture.save(QDir(folder).filePath(file));
    }
    frame->resize(before);
    QCoreApplication::processEvents();
}

} // namespace

// Two shipped samples open and All Graphs of the second leave more windows
// than the Window menu numbers. The menu is opened with Alt+W and its last entry chosen with its
// key; in the dialog that lists every window the Shift Schedule chart is
// double-clicked, and it is the active window, checked in the menu.
void TestWalkthrough::everyWindowIsReachedThroughTheWindowMenu()
{
    const fs::path manual = Sample("Manual T10-1650.cfg");
    const fs::path automated = Sample("Automated VX9-OA-1450.cfg");
    int windows = 0;
    WINDOW_MENU_SEEN beforeChoice;
    WINDOW_MENU_SEEN afterChoice;
    QStringList listed;
    QString chosen;
    QString active;
    bool keyLost = false;
    const auto press = [&keyLost](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!Press(key, modifiers))
            keyLost = true;
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(manual),
            WithConfiguration("first opened", true).Then(Trigger(ID_FILE_OPEN_CONFIGURATION)),
            ChooseFile("second", automated),
            WithConfiguration("second opened", true)
                .When([](CMainFrame*) { return OpenConfigurations() == 3; })
                .Then(Trigger(ID_PERFORMANCE_ALL_GRAPHS)),
            Settled("all graphs")
                .When([](CMainFrame* frame) { return SubWindowCount(frame) > 9; })
                .Do([&](CMainFrame* frame) {
                    windows = SubWindowCount(frame);
                    beforeChoice = windowMenuSeen(frame);
                    windowMenuAtScreenSizes(frame, "120-window-menu");
                })
                .Then([press](CMainFrame*) { Later([press] { press(Qt::Key_W, Qt::AltModifier); }); }),
            Main("window menu open")
                .When([](CMainFrame*) { return QApplication::activePopupWidget() != nullptr; })
                .Then([press](CMainFrame*) { Later([press] { press(Qt::Key_O); }); }),
            Modal<CMoreWindowsDialog>("every window")
                .When([](CMoreWindowsDialog* dialog) { return HasKeyboard(dialog); })
                .Do([&](CMoreWindowsDialog* dialog) {
                    for (int row = 0; row < dialog->List()->count(); ++row)
                        listed << dialog->List()->item(row)->text();
                })
                .Shot("121-more-windows")
                .Do([](CMoreWindowsDialog* dialog) { dialogAtScreenSizes(dialog, "121-more-windows-over"); })
                .Then([&](CMoreWindowsDialog* dialog) {
                    QListWidget* list = dialog->List();
                    const QList<QListWidgetItem*> found =
                        list->findItems(QStringLiteral("Shift Schedule"), Qt::MatchContains);
                    if (found.isEmpty()) {
                        dialog->reject();
                        return;
                    }
                    chosen = found.front()->text();
                    list->scrollToItem(found.front());
                    const QPoint row = list->visualItemRect(found.front()).center();
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
                }),
            Main("shift schedule active")
                .When([](CMainFrame* frame) { return frame->MdiArea()->activeSubWindow() != nullptr; })
                .Do([&](CMainFrame* frame) {
                    active = frame->MdiArea()->activeSubWindow()->windowTitle();
                    afterChoice = windowMenuSeen(frame);
                    ShotAtScreenSizes(frame, "122-shift-schedule-chosen");
                })
                .Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(!keyLost);
    QVERIFY2(windows > 9, qPrintable(QString::number(windows)));
    // Nine numbered windows, then the way to the rest.
    QCOMPARE(beforeChoice.items.filter(QRegularExpression(QStringLiteral("^&[1-9] "))).size(), 9);
    QCOMPARE(beforeChoice.items.last(), QStringLiteral("M&ore Windows..."));
    QCOMPARE(listed.size(), windows);
    QVERIFY2(chosen.contains(QLatin1String("Shift Schedule")), qPrintable(listed.join(QLatin1Char('|'))));
    QCOMPARE(active, chosen);
    const QString chosenInMenu = QString(chosen).replace(QLatin1Char('&'), QLatin1String("&&"));
    QVERIFY2(afterChoice.checked.endsWith(QLatin1Char(' ') + chosenInMenu), qPrintable(afterChoice.checked));
}

// An administrator plots a sample's fuel map, then logs in again as an
// administrator, who keeps the plot, and then as a sales user, who may not
// run Fuel Map Plot: its window is gone, from the area and from the menu.
void TestWalkthrough::aLoginAtALowerLevelClosesTheFuelMapPlot()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    const auto plot = []() -> CFuelMap* {
        CConfigDoc* config = GetTorvaneApp()->Finders().GetCurrentConfigDoc();
        return config ? config->FindView<CFuelMap>() : nullptr;
    };
    bool plotted = false;
    bool keptByAdministrator = false;
    bool listedForAdministrator = false;
    bool keptBySales = true;
    bool listedForSales = true;
    AccessLevel salesLevel = AccessLevel::Administrator; // until the sales login sets it
    int configurationWindows = 0;
    const QString fuelMap = QStringLiteral("Fuel Map");
    const QString sampleName = QStringLiteral("Manual T10-1650");
    const auto pressOk = [](CFuelMapDialog* dialog) {
        ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok);
    };

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn("torquemax"),
                    OpenFile(sample),
                    WithConfiguration("opened").Then(Trigger(ID_UTILITIES_FUEL_MAP_PLOT)),
                    Modal<CFuelMapDialog>("fuel map").Then(pressOk),
                    Main("plotted")
                        .When([&](CMainFrame*) { return plot() != nullptr; })
                        .Do([&](CMainFrame*) { plotted = true; })
                        .Then(Trigger(ID_FILE_LOGIN)),
                    LogIn("torquemax"),
                    Main("administrator again")
                        .Do([&](CMainFrame* frame) {
                            keptByAdministrator = plot() != nullptr;
                            listedForAdministrator = listsWindowHolding(windowMenuSeen(frame), fuelMap);
                        })
                        .Then(Trigger(ID_FILE_LOGIN)),
                    LogIn("longhaul"),
                    Main("sales")
                        .Do([&](CMainFrame* frame) {
                            salesLevel = GetCurrentUser()->GetAccessLevel();
                            keptBySales = plot() != nullptr;
                            const WINDOW_MENU_SEEN seen = windowMenuSeen(frame);
                            listedForSales = listsWindowHolding(seen, fuelMap);
                            configurationWindows = static_cast<int>(seen.items.filter(sampleName).size());
                            Shot(frame, "123-sales-login-closed-the-fuel-map");
                        })
                        .Then(Close),
                },
                {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(plotted);
    QVERIFY(keptByAdministrator);
    QVERIFY(listedForAdministrator);
    QVERIFY(salesLevel == AccessLevel::Sales);
    QVERIFY(!keptBySales);
    QVERIFY(!listedForSales);
    // The configuration itself stays open.
    QVERIFY(configurationWindows > 0);
}

// The start's Config1 and a sample open, the sample's gradeability chart in
// front: Simulation > Select Route makes a route document, which closes
// itself again when the choice is cancelled with Escape. The chart comes
// back to the front, and the commands still act on the sample.
void TestWalkthrough::aCancelledRouteChoiceLeavesTheSampleInFront()
{
    const fs::path manual = Sample("Manual T10-1650.cfg");
    QString chart;
    QString titleBefore;
    QString frontAfter;
    QString titleAfter;
    int windows = 0;
    const auto front = [](CMainFrame* frame) {
        const QMdiSubWindow* window = frame->MdiArea()->activeSubWindow();
        return window ? window->windowTitle() : QString();
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(manual),
            WithConfiguration("sample opened", true).Then(Trigger(ID_PERFORMANCE_GRADEABILITY)),
            Settled("gradeability")
                .When([](CMainFrame* frame) { return !frame->findChildren<CGradeabilityView*>().isEmpty(); })
                .Do([&](CMainFrame* frame) {
                    chart = front(frame);
                    titleBefore = frame->windowTitle();
                    windows = SubWindowCount(frame);
                })
                .Shot("125-gradeability-in-front")
                .Then(Trigger(ID_SIMULATION_SELECT_ROUTE)),
            Modal<CRouteSelectDialog>("a route").Then(
                [](CRouteSelectDialog* select) { QTest::keyClick(select, Qt::Key_Escape); }),
            Settled("cancelled")
                .When([&](CMainFrame* frame) { return SubWindowCount(frame) == windows; })
                .Do([&](CMainFrame* frame) {
                    frontAfter = front(frame);
                    titleAfter = frame->windowTitle();
                })
                .Shot("126-route-choice-cancelled")
                .Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY2(chart.endsWith(QLatin1String(":- Gradeability")), qPrintable(chart));
    QCOMPARE(titleBefore, QStringLiteral("Torvane - Manual T10-1650.cfg"));
    QCOMPARE(frontAfter, chart);
    QCOMPARE(titleAfter, titleBefore);
}
