// The main window: toolbar by screen width, menus, the Utilities menu by
// access level, the component bar with its marks, the title, the help, and
// closing with the document windows' save questions.
#include "app/main_frame.h"
#include "app/more_windows_dialog.h"
#include "app/pictures.h"
#include "documents/result_window_kinds.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "shots.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/message_box_sink.h"
#include "unknown_access_level.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A document window whose closing asks its document first, as a child frame
// of a changed document does: answer false is a Cancel.
class DocumentWindow : public QWidget {
public:
    // The list is held by reference and written whenever a close event arrives, so it must live
    // until the last close is sent. The answer is optional; without one the window closes freely.
    DocumentWindow(QString name, QStringList& asked, std::function<bool()> answer)
        : m_Name(std::move(name)), m_Asked(asked), m_Answer(std::move(answer))
    {
        // A QMdiSubWindow takes over the title of the widget it wraps, so this name is also what
        // the Window menu tests expect in their entries.
        setWindowTitle(m_Name);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The name is recorded before the answer is asked for, so a window that refuses to close
        // still shows up in the list. aCancelKeepsTheProgramOpen depends on this.
        m_Asked.append(m_Name);
        // An empty std::function tests false and must not be called, as that would throw
        // std::bad_function_call. Ignoring the event makes the enclosing sub-window, and through
        // it the main window, stay open.
        if (m_Answer && !m_Answer())
            event->ignore();
        else
            event->accept();
    }

private:
    QString m_Name;
    // Shared by all the document windows of one test, so the order of its names is the order in
    // which the windows were asked.
    QStringList& m_Asked;
    std::function<bool()> m_Answer;
};

// Wraps a DocumentWindow in a sub-window of the frame's MDI area, which takes ownership; the
// returned pointer is only for looking at and activating the window.
QMdiSubWindow* addDocumentWindow(CMainFrame& frame, const QString& name, QStringList& asked,
                                 std::function<bool()> answer = {})
{
    QMdiSubWindow* window = frame.MdiArea()->addSubWindow(new DocumentWindow(name, asked, std::move(answer)));
    window->show();
    // Activating each window as it is added makes the order of adding the order of activation,
    // which closingAsksEveryDocumentWindow reads backwards.
    frame.MdiArea()->setActiveSubWindow(window);
    return window;
}

// The items a user sees in a menu, separators counted.
QList<QAction*> shownItems(QMenu* menu)
{
    // A separator is a QAction too, so it counts towards the sizes and indexes the Utilities menu
    // tests compare.
    QList<QAction*> shown;
    for (QAction* action : menu->actions()) {
        if (action->isVisible())
            shown.append(action);
    }
    return shown;
}

// Catches the URLs the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Called by Qt through its name, given as the string "open" in setUrlHandler, so it has to
    // stay a slot with this name and a single QUrl parameter.
    void open(const QUrl& url) { urls.append(url); }
};

// Puts a user of the given level into the services for as long as the object lives. The order of
// the members matters: services points at user and scope is made from services, and destruction
// runs backwards, so scope goes first.
struct UserContext {
    CCurrentUser user;
    CServiceContext services;
    std::unique_ptr<CScopedServiceContext> scope;

    explicit UserContext(AccessLevel level)
    {
        // The level is set before the scope is made, so the first reader of the context already
        // finds it. A test can still change user later, because services holds a pointer to it.
        user.SetAccessLevel(level);
        services.currentUser = &user;
        scope = std::make_unique<CScopedServiceContext>(services);
    }
};

} // namespace

// Qt Test runs each private slot as a test, in the order declared, and takes a slot ending in
// _data as the source of rows for the slot it is named after. A test missing from this list is not
// run. Each test builds its own CMainFrame, but the message sink, the URL handler and the service
// context reach beyond one window and have to be put back by the test that sets them.
class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyAndCloses();
    void droppedFilesOpenAsTheCommandLinesDo();
    void toolbarPicturesFollowTheScreenWidth_data();
    void toolbarPicturesFollowTheScreenWidth();
    void menuBarHoldsEveryMenuWithUnbuiltCommandsDisabled();
    void utilitiesMenuByAccessLevel_data();
    void utilitiesMenuByAccessLevel();
    void utilitiesMenuGrowsBackAfterALevelThreeLogin();
    void dataCommandsRefuseALevelBelowTheirs_data();
    void dataCommandsRefuseALevelBelowTheirs();
    void componentMarks_data();
    void componentMarks();
    void titleAndMarksFollowTheCurrentConfiguration();
    void componentButtonsNeedAConfiguration();
    void componentButtonsCallTheirComponent_data();
    void componentButtonsCallTheirComponent();
    void anErrorOfTheEngineCommandIsToldAndTheProgramGoesOn();
    void newConfigurationAsksTheApplication();
    void viewCommandsShowAndHideTheBars();
    void keyIndicatorsStayBlankWhereTheSystemDoesNotTell();
    void windowMenuListsTheDocumentWindows();
    void windowMenuEndsInMoreWindowsPastNine_data();
    void windowMenuEndsInMoreWindowsPastNine();
    void programHelpOpensTheShippedGuide();
    void programHelpWithoutTheGuideSaysSo();
    void previewHidesTheComponentBar();
    void closingAsksEveryDocumentWindow();
    void aCancelKeepsTheProgramOpen();
    void saveAsIsTheDesktopsKeyAndCtrlAIsLeftToTheField();
    void keysStillReachTheWindowAfterACommandsWindowsClose();
    void shots();
};

// Runs without links, user context or documents, so it also shows that the frame needs none of
// them to open, name itself and close.
void TestMainFrame::opensEmptyAndCloses()
{
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Torvane"));
    QVERIFY(frame.MdiArea() != nullptr);
    QCOMPARE(frame.centralWidget(), frame.MdiArea());
    QVERIFY(frame.MdiArea()->subWindowList().isEmpty());
    QVERIFY(frame.close());
    // The frame lives on the stack, so closing may only hide it; a window that deleted itself on
    // close would be destroyed twice.
    QVERIFY(!frame.isVisible());
}

// The rows sit on both sides of each limit: 799 still gives 16 pixel pictures and 800 already 32,
// 1599 still 32 and 1600 already 64.
void TestMainFrame::toolbarPicturesFollowTheScreenWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("side");
    QTest::newRow("799") << 799 << 16;
    QTest::newRow("800") << 800 << 32;
    QTest::newRow("1599") << 1599 << 32;
    QTest::newRow("1600") << 1600 << 64;
}

void TestMainFrame::toolbarPicturesFollowTheScreenWidth()
{
    QFETCH(int, width);
    QFETCH(int, side);
    // The width handed to the constructor takes the place of the real screen's, so the result does
    // not depend on the machine running the test.
    CMainFrame frame(nullptr, width);
    QCOMPARE(frame.ToolbarImageSide(), side);
    QCOMPARE(frame.ToolBar()->iconSize(), QSize(side, side));
    // Buttons and separators are counted apart. The expected number of buttons grows with the two
    // result command lists, so a new result needs no change here, while a new fixed button changes
    // the 13.
    int buttons = 0;
    int separators = 0;
    for (QAction* action : frame.ToolBar()->actions()) {
        if (action->isSeparator()) {
            ++separators;
            // Separators carry no picture or tip, so the checks below would fail on them.
            continue;
        }
        ++buttons;
        QVERIFY2(!action->icon().isNull(), qPrintable(action->toolTip()));
        // An icon can scale a picture down from another size; asking for the exact size among the
        // available ones shows that a picture of that size was really loaded.
        QVERIFY(action->icon().availableSizes().contains(QSize(side, side)));
        QVERIFY(!action->toolTip().isEmpty());
        // What "What is this?" tells of the button.
        QVERIFY(!frame.ToolBar()->widgetForAction(action)->whatsThis().isEmpty());
    }
    // The fixed buttons, and one for each result the menus hold.
    QCOMPARE(buttons, 13 + static_cast<int>(PerformanceMenuResultCommands().size() +
                                            SimulationMenuResultCommands().size()));
    QCOMPARE(separators, 6);
    QCOMPARE(frame.Command(ID_FILE_PRINT_REPORTS)->toolTip(), QStringLiteral("Print"));
    QCOMPARE(frame.Command(ID_SIMULATION_TIME_SPEED_RPM)->toolTip(),
             QStringLiteral("Time In Speed/RPM Bands"));
}

void TestMainFrame::menuBarHoldsEveryMenuWithUnbuiltCommandsDisabled()
{
    // No user context and no links are set here, so the states checked first are those of a frame
    // nobody has connected yet.
    CMainFrame frame;
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions())
        titles.append(action->text());
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "&Performance", "&Simulation", "&Customize",
                                  "&Utilities", "&Window", "&Help"}));
    for (int id :
         {ID_FILE_OPEN_CONFIGURATION, ID_FILE_SAVE_CONFIGURATION, ID_EDIT_COPY, ID_PERFORMANCE_ACCELERATION,
          ID_SIMULATION_RUN, ID_FILE_MRU_FILE1, ID_APP_ABOUT, ID_UTILITIES_RATIO_CALCULATOR}) {
        // This check comes first because QVERIFY2 leaves the test on failure, which keeps the next
        // line from using a null pointer. The id is the message, as the loop would not otherwise
        // tell which command failed.
        QVERIFY2(frame.Command(id), QByteArray::number(id).constData());
        QVERIFY2(!frame.Command(id)->isEnabled(), QByteArray::number(id).constData());
    }
    // These two are enabled although the test has given them no handler, unlike the commands in
    // the loop above.
    QVERIFY(frame.Command(ID_APP_EXIT)->isEnabled());
    QVERIFY(frame.Command(ID_CUSTOMIZE_FORMAT)->isEnabled());
    QCOMPARE(frame.Command(ID_FILE_NEW_CONFIGURATION)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(frame.Command(ID_EDIT_COPY)->shortcuts().size(), 2);
    QCOMPARE(frame.Command(ID_CONTEXT_HELP)->shortcut(), QKeySequence(QStringLiteral("Shift+F1")));

    // A command connected later is enabled by its own rule.
    bool allowed = false;
    int runs = 0;
    // The second function is the command's rule. It captures the flag by reference, so each time
    // the frame asks it, it answers with the value of that moment.
    frame.SetCommandHandler(
        ID_EDIT_COPY, [&runs] { ++runs; },
        [&allowed] {
            return COMMAND_STATE{allowed, {}};
        });
    QVERIFY(!frame.Command(ID_EDIT_COPY)->isEnabled());
    allowed = true;
    // Changing what a rule depends on does not reach the action by itself; Refresh makes the frame
    // ask the rules again.
    frame.Refresh();
    QVERIFY(frame.Command(ID_EDIT_COPY)->isEnabled());
    // Triggering a disabled QAction does nothing, so the count of 1 confirms both the enabled
    // state and the connection to the handler.
    frame.Command(ID_EDIT_COPY)->trigger();
    QCOMPARE(runs, 1);
}

// The counts include separators. Six entries are open to Sales; a separator and seven entries more
// make 14 for Engineering; another separator and four entries make 19 for the administrator.
void TestMainFrame::utilitiesMenuByAccessLevel_data()
{
    QTest::addColumn<AccessLevel>("level");
    QTest::addColumn<int>("count");
    QTest::newRow("sales") << AccessLevel::Sales << 6;
    QTest::newRow("engineering") << AccessLevel::Engineering << 14;
    QTest::newRow("administrator") << AccessLevel::Administrator << 19;
}

void TestMainFrame::utilitiesMenuByAccessLevel()
{
    QFETCH(AccessLevel, level);
    QFETCH(int, count);
    // The context has to exist before the frame, which reads the user's level while it builds its
    // menu.
    UserContext context(level);
    CMainFrame frame;
    QCOMPARE(shownItems(frame.UtilitiesMenu()).size(), count);
    // The items the level does not open are out of reach of keys too.
    const bool editors = level != AccessLevel::Sales;
    const bool administration = level == AccessLevel::Administrator;
    QCOMPARE(frame.Command(ID_UTILITIES_ENGINE_DATA_EDITOR)->isVisible(), editors);
    QCOMPARE(frame.Command(ID_UTILITIES_EXPORT_CSV)->isVisible(), administration);
    // Connecting a handler without a rule normally enables a command. For a level that does not
    // open the command, it has to stay disabled all the same.
    frame.SetCommandHandler(ID_UTILITIES_EXPORT_CSV, [] {});
    QCOMPARE(frame.Command(ID_UTILITIES_EXPORT_CSV)->isEnabled(), administration);
}

void TestMainFrame::utilitiesMenuGrowsBackAfterALevelThreeLogin()
{
    UserContext context(AccessLevel::Sales);
    CMainFrame frame;
    QCOMPARE(shownItems(frame.UtilitiesMenu()).size(), 6);
    // The frame is not told of the new login. It reaches the same CCurrentUser through the service
    // context and finds the new level when it next looks.
    context.user.SetAccessLevel(AccessLevel::Administrator);
    // Emitting the signal by hand makes the frame rebuild the menu as it would for a user, without
    // a popup on the screen.
    emit frame.UtilitiesMenu()->aboutToShow();
    const QList<QAction*> items = shownItems(frame.UtilitiesMenu());
    QCOMPARE(items.size(), 19);
    // The positions prove that the hidden items return to their old places and are not appended:
    // separators at 6 and 14, the editors starting at 7, the last administration item at 18.
    QVERIFY(items[6]->isSeparator());
    QCOMPARE(items[7]->text(), QStringLiteral("&Engine Data Editor"));
    QVERIFY(items[14]->isSeparator());
    QCOMPARE(items[18]->text(), QStringLiteral("Data Verification Test"));
    QCOMPARE(items[0]->text(), QStringLiteral("&Select Configuration..."));
}

// Each row is a second login, as the frame is always built for an administrator. The rows with
// true matter as much as the refusals: they show that the check does not simply block everything
// after a change of level.
void TestMainFrame::dataCommandsRefuseALevelBelowTheirs_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<AccessLevel>("level"); // the level of the login after the menu was built
    QTest::addColumn<bool>("runs");
    // clang-format off
    QTest::newRow("export at sales") << int(ID_UTILITIES_EXPORT_CSV) << AccessLevel::Sales << false;
    // Engineering opens the editors but not the export, so one step below the needed level is
    // refused just as Sales is.
    QTest::newRow("export at engineering") << int(ID_UTILITIES_EXPORT_CSV) << AccessLevel::Engineering << false;
    QTest::newRow("export at administrator") << int(ID_UTILITIES_EXPORT_CSV) << AccessLevel::Administrator << true;
    QTest::newRow("regeneration editor at engineering") << int(ID_UTILITIES_REGENERATION_EDITOR) << AccessLevel::Engineering << false;
    QTest::newRow("tire editor at sales") << int(ID_UTILITIES_TIRE_DATA_EDITOR) << AccessLevel::Sales << false;
    QTest::newRow("tire editor at engineering") << int(ID_UTILITIES_TIRE_DATA_EDITOR) << AccessLevel::Engineering << true;
    QTest::newRow("fuel map plot at engineering") << int(ID_UTILITIES_FUEL_MAP_PLOT) << AccessLevel::Engineering << false;
    // A value outside the known levels must not open anything beyond what Sales has, so an editor
    // that Engineering could open is refused.
    QTest::newRow("an unknown level counts as sales") << int(ID_UTILITIES_AXLE_DATA_EDITOR) << kUnknownAccessLevel << false;
    QTest::newRow("a tool of everyone at sales") << int(ID_UTILITIES_RATIO_CALCULATOR) << AccessLevel::Sales << true;
    // clang-format on
}

void TestMainFrame::dataCommandsRefuseALevelBelowTheirs()
{
    // The menu was built for an administrator, who then logged in again at a
    // lower level: a shortcut still reaches the command before the menu is
    // trimmed again, and the command itself must refuse.
    QFETCH(int, command);
    QFETCH(AccessLevel, level);
    QFETCH(bool, runs);
    UserContext context(AccessLevel::Administrator);
    CMainFrame frame;
    int ran = 0;
    // Without a rule of its own the command is enabled by the level alone, so a later refusal can
    // only come from the level.
    frame.SetCommandHandler(command, [&ran] { ++ran; });
    QVERIFY(frame.Command(command)->isEnabled());
    // Neither Refresh nor aboutToShow follows, and that is the point: the action stays enabled, so
    // the trigger gets as far as the check made when the command runs.
    context.user.SetAccessLevel(level);
    // Records what would otherwise be shown, so the refusal can be read and no modal box stops the
    // test.
    CScopedRecordingSink sink;
    frame.Command(command)->trigger();
    QCOMPARE(ran, runs ? 1 : 0);
    // QCOMPARE needs the same type on both sides, hence the size_t. A command that runs must leave
    // no message, and a refused one exactly one.
    QCOMPARE(sink.Messages().size(), std::size_t(runs ? 0 : 1));
    if (!runs) {
        QCOMPARE(sink.Messages()[0].text,
                 std::string("Your access level does not open this command. Log in again "
                             "with an access code of a level that does."));
        // The flags combine buttons and icon in one number; the mask keeps only the icon bits.
        QCOMPARE(sink.Messages()[0].flags & MB_ICONMASK, unsigned(MB_ICONWARNING));
    }
}

// Status 0 is shown as a single space and not as an empty text, so a comparison with an empty
// string would fail.
void TestMainFrame::componentMarks_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mark");
    QTest::newRow("blank") << 0 << " ";
    QTest::newRow("check") << 1 << QString(QChar(0x2714));
    QTest::newRow("cross") << 2 << QString(QChar(0x2718));
}

void TestMainFrame::componentMarks()
{
    QFETCH(int, status);
    QFETCH(QString, mark);
    CMainFrame frame;
    // The marks are set through the observer interface, the way a caller that knows nothing of
    // CMainFrame would set them.
    CConfigStatusObserver& observer = frame;
    for (int component = 0; component < CMainFrame::COMPONENT_COUNT; ++component) {
        observer.SetComponentMark(component, status);
        QCOMPARE(frame.ComponentMark(component), mark);
    }
    // Out of range: nothing happens.
    observer.SetComponentMark(7, 1);
    // Components run from 0 to 6, so 7 and -1 lie just outside on either side. No check follows;
    // the test passes if neither call fails.
    observer.SetComponentMark(-1, 1);
}

void TestMainFrame::titleAndMarksFollowTheCurrentConfiguration()
{
    CMainFrame frame;
    // The numbers are the marks by component: index 2 holds 2, a cross, and index 3 holds 0, a
    // blank. The checks below read these two.
    std::optional<FRAME_CONFIG> current = FRAME_CONFIG{"Fleet 12 tractor", {1, 1, 2, 0, 1, 0, 1}};
    MAIN_FRAME_LINKS links;
    links.currentConfig = [&current] { return current; };
    // SetLinks brings title and marks up to date by itself, as the checks that follow come without
    // a Refresh.
    frame.SetLinks(links);
    QCOMPARE(frame.windowTitle(), QStringLiteral("Torvane - Fleet 12 tractor"));
    QCOMPARE(frame.ComponentMark(2), QString(QChar(0x2718)));
    QCOMPARE(frame.ComponentMark(3), QStringLiteral(" "));

    // A configuration with an empty title is still open, so the frame shows "untitled"; only a
    // missing configuration leaves the bare program name.
    current->title.clear();
    frame.Refresh();
    QCOMPARE(frame.windowTitle(), QStringLiteral("Torvane - untitled"));

    // Without a configuration (the last one closed) the title names no
    // file; the marks stay as they are.
    current.reset();
    frame.Refresh();
    QCOMPARE(frame.windowTitle(), QStringLiteral("Torvane"));
    // Component 0 had status 1 in the configuration that has gone, so the check mark is still the
    // one set from it.
    QCOMPARE(frame.ComponentMark(0), QString(QChar(0x2714)));
}

void TestMainFrame::componentButtonsNeedAConfiguration()
{
    CMainFrame frame;
    bool open = false;
    MAIN_FRAME_LINKS links;
    // The return type has to be written out, because the two returns have different types and the
    // compiler could not deduce one.
    links.currentConfig = [&open]() -> std::optional<FRAME_CONFIG> {
        if (!open)
            return std::nullopt;
        return FRAME_CONFIG{};
    };
    frame.SetLinks(links);
    for (int component = 0; component < CMainFrame::COMPONENT_COUNT; ++component)
        QVERIFY(!frame.ComponentButton(component)->isEnabled());
    // The link reads this flag on each call, so the next Refresh sees an open configuration
    // without the links being set again.
    open = true;
    frame.Refresh();
    for (int component = 0; component < CMainFrame::COMPONENT_COUNT; ++component)
        QVERIFY(frame.ComponentButton(component)->isEnabled());
}

// The number is the index the link receives, and it follows the order of the buttons. No two
// labels share a letter after the ampersand, so each Alt key belongs to one button.
void TestMainFrame::componentButtonsCallTheirComponent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("component");
    QTest::newRow("application") << "&Application" << 0;
    QTest::newRow("engine") << "E&ngine" << 1;
    QTest::newRow("transmission") << "&Transmission" << 2;
    QTest::newRow("driveline") << "&Driveline" << 3;
    QTest::newRow("tires") << "Ti&res" << 4;
    QTest::newRow("axles") << "A&xles" << 5;
    QTest::newRow("accessories") << "Access&ories" << 6;
}

void TestMainFrame::componentButtonsCallTheirComponent()
{
    QFETCH(QString, text);
    QFETCH(int, component);
    CMainFrame frame;
    QList<int> called;
    MAIN_FRAME_LINKS links;
    // A default configuration is enough; without any, the button would be disabled and click()
    // would do nothing.
    links.currentConfig = [] { return std::optional<FRAME_CONFIG>(FRAME_CONFIG{}); };
    links.editComponent = [&called](int index) { called.append(index); };
    frame.SetLinks(links);
    QPushButton* button = frame.ComponentButton(component);
    QCOMPARE(button->text(), text);
    button->click();
    // Comparing the whole list shows that the link was called once and with this button's own
    // index.
    QCOMPARE(called, QList<int>({component}));
}

void TestMainFrame::anErrorOfTheEngineCommandIsToldAndTheProgramGoesOn()
{
    CScopedRecordingSink sink;
    CMainFrame frame;
    frame.show();
    MAIN_FRAME_LINKS links;
    links.currentConfig = [] { return std::optional<FRAME_CONFIG>(FRAME_CONFIG{}); };
    // Qt does not support exceptions passing through its signal and event code, so the frame has
    // to catch this one itself and turn its what() text into a message.
    links.editComponent = [](int) { throw std::runtime_error("No engine found for model year 2031"); };
    frame.SetLinks(links);
    frame.ComponentButton(1)->click();
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(sink.Messages()[0].text, std::string("No engine found for model year 2031"));
    QCOMPARE(sink.Messages()[0].caption, std::string("ERROR"));
    QCOMPARE(sink.Messages()[0].flags & MB_ICONMASK, unsigned(MB_ICONERROR));
    QVERIFY(frame.isVisible());
    // The button must come out of the failure usable, so that the user can try again.
    QVERIFY(frame.ComponentButton(1)->isEnabled());
}

void TestMainFrame::newConfigurationAsksTheApplication()
{
    CMainFrame frame;
    // The command depends on the newConfiguration link, which is not set yet.
    QVERIFY(!frame.Command(ID_FILE_NEW_CONFIGURATION)->isEnabled());
    int created = 0;
    std::optional<FRAME_CONFIG> current;
    MAIN_FRAME_LINKS links;
    links.currentConfig = [&current] { return current; };
    links.newConfiguration = [&] {
        ++created;
        current = FRAME_CONFIG{};
    };
    frame.SetLinks(links);
    QVERIFY(frame.Command(ID_FILE_NEW_CONFIGURATION)->isEnabled());
    // The links are in place but there is still no configuration: the New command needs only its
    // link, the component buttons need an open configuration.
    QVERIFY(!frame.ComponentButton(0)->isEnabled());
    frame.Command(ID_FILE_NEW_CONFIGURATION)->trigger();
    // The test calls no Refresh after the trigger, so the title and button below are the frame's
    // own doing once the command has run.
    QCOMPARE(created, 1);
    // The window shows the new configuration at once.
    QCOMPARE(frame.windowTitle(), QStringLiteral("Torvane - untitled"));
    QVERIFY(frame.ComponentButton(0)->isEnabled());
}

void TestMainFrame::viewCommandsShowAndHideTheBars()
{
    CMainFrame frame;
    frame.show();
    QVERIFY(frame.Command(ID_VIEW_TOOLBAR)->isChecked());
    frame.Command(ID_VIEW_TOOLBAR)->trigger();
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also turn false
    // because of a hidden parent.
    QVERIFY(frame.ToolBar()->isHidden());
    QVERIFY(!frame.Command(ID_VIEW_TOOLBAR)->isChecked());
    QVERIFY(!frame.ComponentBar()->isHidden());
    frame.Command(ID_VIEW_TOOLBAR)->trigger();
    QVERIFY(!frame.ToolBar()->isHidden());
    QVERIFY(frame.Command(ID_VIEW_TOOLBAR)->isChecked());

    frame.Command(ID_VIEW_STATUS_BAR)->trigger();
    QVERIFY(frame.statusBar()->isHidden());
    QVERIFY(!frame.Command(ID_VIEW_STATUS_BAR)->isChecked());
}

void TestMainFrame::keyIndicatorsStayBlankWhereTheSystemDoesNotTell()
{
    // The offscreen platform reports no keyboard state.
    CMainFrame frame;
    // Showing the frame lays out the status bar, which gives the labels the widths measured below.
    frame.show();
    QStringList panes;
    for (QLabel* label : frame.statusBar()->findChildren<QLabel*>()) {
        // Only the indicator labels carry this property. For other labels the value is invalid and
        // converts to an empty text, so they are passed over.
        const QString text = label->property("indicatorText").toString();
        if (text.isEmpty())
            continue;
        panes.append(text);
        QVERIFY(label->text().isEmpty());
        // A blank pane still has to keep room for its text.
        QVERIFY(label->width() > label->fontMetrics().horizontalAdvance(text));
    }
    QCOMPARE(panes, QStringList({"CAP", "NUM", "SCRL", "OVR"}));
}

void TestMainFrame::windowMenuListsTheDocumentWindows()
{
    CMainFrame frame;
    frame.show();
    // With no document window there is nothing to arrange, so the command starts disabled and is
    // enabled only after windows have been added.
    QVERIFY(!frame.Command(ID_WINDOW_CASCADE)->isEnabled());
    QStringList asked;
    QMdiSubWindow* first = addDocumentWindow(frame, QStringLiteral("untitled:1"), asked);
    addDocumentWindow(frame, QStringLiteral("untitled:2"), asked);
    // The list of windows is made when the menu is about to show, so it has to be asked for before
    // its entries are read.
    emit frame.WindowMenu()->aboutToShow();
    QVERIFY(frame.Command(ID_WINDOW_CASCADE)->isEnabled());
    QVERIFY(frame.Command(ID_WINDOW_TILE_HORZ)->isEnabled());
    QStringList listed;
    QAction* firstEntry = nullptr;
    for (QAction* action : frame.WindowMenu()->actions()) {
        // Other entries of this menu may have an ampersand too; being checkable is what sets the
        // window entries apart.
        if (action->text().startsWith(QLatin1Char('&')) && action->isCheckable()) {
            listed.append(action->text());
            if (!firstEntry)
                firstEntry = action;
        }
    }
    QCOMPARE(listed, QStringList({"&1 untitled:1", "&2 untitled:2"}));
    // The second window was activated last, so the first must not bear the check.
    QVERIFY(!firstEntry->isChecked());
    firstEntry->trigger();
    QCOMPARE(frame.MdiArea()->activeSubWindow(), first);
    // Shown again, the list is made afresh.
    emit frame.WindowMenu()->aboutToShow();
    int entries = 0;
    for (QAction* action : frame.WindowMenu()->actions())
        entries += action->isCheckable() ? 1 : 0;
    // Two and not four: the entries of the earlier showing were removed before the new ones were
    // added.
    QCOMPARE(entries, 2);
}

// Eleven windows: the menu numbers nine, the active eleventh in the ninth
// place, and ends in the entry whose dialog lists all eleven; the tenth is
// chosen there by Enter, a double-click or OK, and Escape changes nothing.
void TestMainFrame::windowMenuEndsInMoreWindowsPastNine_data()
{
    // The text picks the branch in the callback below that closes the dialog, and any text without
    // a branch of its own ends in Cancel.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("activates");
    QTest::newRow("enter") << "enter" << true;
    QTest::newRow("double-click") << "double-click" << true;
    QTest::newRow("ok") << "ok" << true;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("cancel") << "cancel" << false;
}

void TestMainFrame::windowMenuEndsInMoreWindowsPastNine()
{
    QFETCH(QString, how);
    QFETCH(bool, activates);
    CMainFrame frame;
    frame.show();
    QStringList asked;
    QList<QMdiSubWindow*> windows;
    // The names start at 1 and the list at 0, so windows[9] is Window 10 and windows[10] is Window
    // 11.
    for (int i = 1; i <= 11; ++i)
        windows.append(addDocumentWindow(frame, QStringLiteral("Window %1").arg(i), asked));
    // One the user minimised comes back when chosen.
    windows[9]->showMinimized();
    // Minimising Window 10 may move the activation, so Window 11 is made active again; the menu
    // and the dialog's first selection depend on it.
    frame.MdiArea()->setActiveSubWindow(windows[10]);

    emit frame.WindowMenu()->aboutToShow();
    QStringList listed;
    QString checked;
    for (QAction* action : frame.WindowMenu()->actions()) {
        if (!action->isCheckable())
            continue;
        listed.append(action->text());
        if (action->isChecked())
            checked = action->text();
    }
    QCOMPARE(listed, QStringList({"&1 Window 1", "&2 Window 2", "&3 Window 3", "&4 Window 4", "&5 Window 5",
                                  "&6 Window 6", "&7 Window 7", "&8 Window 8", "&9 Window 11"}));
    QCOMPARE(checked, QStringLiteral("&9 Window 11"));
    QAction* more = frame.WindowMenu()->actions().last();
    QCOMPARE(more->text(), QStringLiteral("M&ore Windows..."));

    QStringList titles;
    QString caption;
    int selectedFirst = -1;
    bool okIsDefault = false;
    bool listHasFocus = false;
    // Set up before the trigger, because the dialog is modal and the trigger returns only after it
    // has closed. The findings go into the locals above and are checked afterwards.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CMoreWindowsDialog*>(modal);
        // An unexpected modal window is closed, so the test fails on the comparisons below and
        // does not wait forever.
        if (!dialog) {
            modal->close();
            return;
        }
        caption = dialog->windowTitle();
        QListWidget* list = dialog->List();
        for (int row = 0; row < list->count(); ++row)
            titles.append(list->item(row)->text());
        selectedFirst = list->currentRow();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        okIsDefault = buttons->button(QDialogButtonBox::Ok)->isDefault();
        // The keys go where a person's would, once the dialog has them.
        listHasFocus = QTest::qWaitFor([list] { return QApplication::focusWidget() == list; });
        // Moves from row 10, the active Window 11, to row 9, Window 10. It is done before Escape
        // and Cancel too, which shows that a selection alone activates nothing.
        QTest::keyClick(list, Qt::Key_Up);
        if (how == QLatin1String("enter")) {
            QTest::keyClick(list, Qt::Key_Return);
        } else if (how == QLatin1String("double-click")) {
            const QPoint row = list->visualItemRect(list->item(9)).center();
            // The item's rectangle is in viewport coordinates, so the mouse events go to the
            // viewport and not to the list. A real double-click begins with a plain click, hence
            // the two calls.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        } else if (how == QLatin1String("ok")) {
            buttons->button(QDialogButtonBox::Ok)->click();
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(list, Qt::Key_Escape);
        } else {
            buttons->button(QDialogButtonBox::Cancel)->click();
        }
        // Whatever did not close it, a test must not hang on.
        if (dialog->isVisible())
            dialog->reject();
    });
    more->trigger();

    QCOMPARE(caption, QStringLiteral("Select Window"));
    QCOMPARE(titles.size(), 11);
    QCOMPARE(titles.front(), QStringLiteral("Window 1"));
    QCOMPARE(titles.back(), QStringLiteral("Window 11"));
    // Row 10 is Window 11, so the dialog opened on the active window.
    QCOMPARE(selectedFirst, 10);
    QVERIFY(okIsDefault);
    QVERIFY(listHasFocus);
    QMdiSubWindow* const expected = activates ? windows[9] : windows[10];
    // Activation can settle a little after the dialog closes, so the comparison is retried while
    // events run.
    QTRY_COMPARE(frame.MdiArea()->activeSubWindow(), expected);
    // A chosen window is restored; after Escape or Cancel it stays minimised.
    QCOMPARE(windows[9]->isMinimized(), !activates);

    // The chosen window is listed, checked, in the ninth place.
    emit frame.WindowMenu()->aboutToShow();
    checked.clear();
    for (QAction* action : frame.WindowMenu()->actions())
        if (action->isCheckable() && action->isChecked())
            checked = action->text();
    QCOMPARE(checked, activates ? QStringLiteral("&9 Window 10") : QStringLiteral("&9 Window 11"));
}

void TestMainFrame::programHelpOpensTheShippedGuide()
{
    // The process id in the name keeps two runs at the same time from using, and deleting, each
    // other's folder.
    const fs::path data = fs::temp_directory_path() / ("torvane-guide-" + std::to_string(::getpid()));
    fs::create_directories(data / "help");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the help looks for it.
    std::ofstream(data / "help" / "index.html") << "<html></html>";
    CServiceContext services;
    services.dataFolder = data.string();
    CScopedServiceContext scope(services);
    UrlCatcher catcher;
    // Takes over file URLs for the whole process, so no browser opens and the URL ends up in the
    // catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    CScopedRecordingSink sink;
    CMainFrame frame;
    frame.Command(ID_HELP_INDEX)->trigger();
    // The handler and the folder are removed before the checks, because a failing check returns at
    // once and would leave both behind.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    fs::remove_all(data);
    QVERIFY(sink.Messages().empty());
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.front().toLocalFile(),
             QString::fromStdString((data / "help" / "index.html").string()));
}

void TestMainFrame::programHelpWithoutTheGuideSaysSo()
{
    // The test program has no guide beside it and no data folder.
    CScopedRecordingSink sink;
    CMainFrame frame;
    frame.Command(ID_HELP_INDEX)->trigger();
    QCOMPARE(sink.Messages().size(), std::size_t(1));
    QCOMPARE(sink.Messages()[0].text, std::string("Fiailed to bring up index"));
    QCOMPARE(sink.Messages()[0].caption, std::string("HTML Help Error"));
}

void TestMainFrame::previewHidesTheComponentBar()
{
    CMainFrame frame;
    frame.show();
    frame.SetPreviewMode(true);
    QVERIFY(frame.ComponentBar()->isHidden());
    frame.SetPreviewMode(false);
    // Leaving the preview has to bring the bar back without any other command.
    QVERIFY(!frame.ComponentBar()->isHidden());
}

void TestMainFrame::closingAsksEveryDocumentWindow()
{
    CMainFrame frame;
    int closedRest = 0;
    MAIN_FRAME_LINKS links;
    // This link is for documents left over once the windows are gone, so it is to be called once,
    // and only when the closing goes through.
    links.closeRemainingDocuments = [&closedRest] { ++closedRest; };
    frame.SetLinks(links);
    frame.show();
    QStringList asked;
    addDocumentWindow(frame, QStringLiteral("one"), asked);
    addDocumentWindow(frame, QStringLiteral("two"), asked);
    addDocumentWindow(frame, QStringLiteral("three"), asked);
    QVERIFY(frame.close());
    // The active window first, then back through the ones used before.
    QCOMPARE(asked, QStringList({"three", "two", "one"}));
    QCOMPARE(closedRest, 1);
    QVERIFY(!frame.isVisible());
}

void TestMainFrame::aCancelKeepsTheProgramOpen()
{
    CMainFrame frame;
    int closedRest = 0;
    MAIN_FRAME_LINKS links;
    links.closeRemainingDocuments = [&closedRest] { ++closedRest; };
    frame.SetLinks(links);
    frame.show();
    QStringList asked;
    addDocumentWindow(frame, QStringLiteral("saved"), asked);
    // Added last, this window is the active one and is asked first. Its refusal ends the closing,
    // so "saved" is never asked.
    addDocumentWindow(frame, QStringLiteral("changed"), asked, [] { return false; });
    QVERIFY(!frame.close());
    QCOMPARE(asked, QStringList({"changed"}));
    QVERIFY(frame.isVisible());
    // A cancelled closing must not have closed some of the windows already.
    QCOMPARE(frame.MdiArea()->subWindowList().size(), 2);
    QCOMPARE(closedRest, 0);
}

// Ctrl+A selects all on this desktop; Save Configuration As takes the
// desktop's own Save As key.
void TestMainFrame::saveAsIsTheDesktopsKeyAndCtrlAIsLeftToTheField()
{
    CMainFrame frame;
    int savedAs = 0;
    frame.SetCommandHandler(ID_FILE_SAVE_CONFIGURATION_AS, [&savedAs] { ++savedAs; });
    frame.show();
    // Shortcuts work only in the active window, so the key presses below have to wait for the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QAction* saveAs = frame.Command(ID_FILE_SAVE_CONFIGURATION_AS);
    // The bindings come from the desktop's theme and may be empty; in that case Ctrl+Shift+S is
    // expected.
    QList<QKeySequence> expected = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (expected.isEmpty())
        expected = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    QCOMPARE(saveAs->shortcuts(), expected);
    for (QAction* action : frame.actions())
        QVERIFY2(!action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_A)),
                 qPrintable(action->text()));

    // The line edit stands for any field in a document window. The sub-window takes ownership of
    // it.
    auto* field = new QLineEdit(QStringLiteral("Fleet trial"));
    QMdiSubWindow* window = frame.MdiArea()->addSubWindow(field);
    window->show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field->selectedText(), QStringLiteral("Fleet trial"));
    // Ctrl+A selected the field's text and did not start Save Configuration As.
    QCOMPARE(savedAs, 0);

    // The first of the bindings is enough to show that the key reaches the handler.
    QTest::keySequence(&frame, expected.front());
    QCOMPARE(savedAs, 1);
}

// A command whose modal windows leave no window active when they close (as
// the system may after a run's progress window): the main window takes the
// activation back, so that the next Ctrl+P still prints.
void TestMainFrame::keysStillReachTheWindowAfterACommandsWindowsClose()
{
    CMainFrame frame;
    int printed = 0;
    frame.SetCommandHandler(ID_FILE_PRINT_REPORTS, [&printed] { ++printed; });
    frame.SetCommandHandler(ID_SIMULATION_RUN, [] {
        QDialog progress;
        progress.show();
        // The dialog is made active and then hidden, and the activation is cleared by hand, so
        // that no window is active when the command returns.
        QApplication::setActiveWindow(&progress);
        progress.hide();
        QApplication::setActiveWindow(nullptr);
    });
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.Command(ID_SIMULATION_RUN)->trigger();
    // The frame may take the activation back only once events run, so the comparison is retried.
    // The cast gives both sides the same pointer type, as QCOMPARE needs.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&frame));
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed, 1);
}

// Makes pictures for a person to look at, so it runs only when a folder for them is named in the
// environment.
void TestMainFrame::shots()
{
    if (qEnvironmentVariableIsEmpty("TORVANE_SHOTS_DIR"))
        QSKIP("TORVANE_SHOTS_DIR is not set");
    UserContext context(AccessLevel::Administrator);
    QApplication::setWindowIcon(ProgramIcon());
    // The three widths cover the three picture sizes: 1280 gives 32 pixels, 1920 gives 64 and 799
    // gives 16.
    for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080), QSize(799, 600)}) {
        CMainFrame frame(nullptr, screen.width());
        MAIN_FRAME_LINKS links;
        links.currentConfig = [] {
            return std::optional<FRAME_CONFIG>(FRAME_CONFIG{"", {1, 1, 2, 0, 1, 0, 1}});
        };
        frame.SetLinks(links);
        QStringList asked;
        addDocumentWindow(frame, QStringLiteral("untitled:1"), asked)->resize(480, 320);
        frame.resize(screen);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.statusBar()->showMessage(QStringLiteral("Create a new, empty configuration"));
        SaveShot(&frame, QStringLiteral("main_frame_%1x%2").arg(screen.width()).arg(screen.height()));
        SaveShot(frame.ToolBar(), QStringLiteral("toolbar_%1").arg(frame.ToolbarImageSide()));
        SaveShot(frame.ComponentBar(), QStringLiteral("component_bar_%1").arg(screen.width()));
        // popup returns at once, where exec would wait for a choice and never reach the picture.
        frame.UtilitiesMenu()->popup(frame.mapToGlobal(QPoint(400, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(frame.UtilitiesMenu()));
        SaveShot(frame.UtilitiesMenu(), QStringLiteral("utilities_menu"));
        frame.UtilitiesMenu()->hide();
    }

    // A command below the user's level, refused in the program's own box.
    CMessageBoxSink boxes;
    // From here messages appear in the program's real box instead of a recording, because the box
    // itself is the picture wanted.
    SetMessageSink(&boxes);
    CMainFrame frame;
    frame.SetCommandHandler(ID_UTILITIES_EXPORT_CSV, [] {});
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    boxes.SetParent(&frame);
    // Lowered after the frame was built for an administrator, so the command is still enabled and
    // its trigger leads to the refusal.
    context.user.SetAccessLevel(AccessLevel::Engineering);
    bool shown = false;
    // Arranged before the trigger, which does not return until the box is closed; closing it in
    // here lets the test go on.
    WhenModal([&shown](QWidget* box) {
        SaveShot(box, QStringLiteral("command_refused"));
        shown = true;
        box->close();
    });
    frame.Command(ID_UTILITIES_EXPORT_CSV)->trigger();
    // The frame is destroyed before boxes, and boxes before the next test, so the parent and the
    // installed sink are cleared while both still exist.
    boxes.SetParent(nullptr);
    SetMessageSink(nullptr);
    QVERIFY(shown);
}

// Local files dropped on the window are handed on one by one; anything else
// is not taken.
void TestMainFrame::droppedFilesOpenAsTheCommandLinesDo()
{
    CMainFrame frame;
    std::vector<std::string> opened;
    MAIN_FRAME_LINKS links;
    links.openFile = [&opened](const std::string& path) { opened.push_back(path); };
    frame.SetLinks(std::move(links));
    QVERIFY(frame.acceptDrops());

    QMimeData files;
    // The web address in the middle is to be skipped and the order of the others kept. The first
    // path has a space, so it must arrive as a plain path and not in URL encoding.
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/srv/fleet/Linehaul 2027.cfg")),
                   QUrl(QStringLiteral("https://example.com/other.cfg")),
                   QUrl::fromLocalFile(QStringLiteral("/srv/fleet/run1.sct"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the opened files can be compared straight
    // away.
    QApplication::sendEvent(&frame, &drop);
    QCOMPARE(opened, (std::vector<std::string>{"/srv/fleet/Linehaul 2027.cfg", "/srv/fleet/run1.sct"}));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent enterText(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The event starts out ignored, so it could be accepted only by the window's own doing.
    enterText.ignore();
    QApplication::sendEvent(&frame, &enterText);
    QVERIFY(!enterText.isAccepted());
}

// Classes with Q_OBJECT that are defined in a .cpp need their moc file included in that same file,
// after the definitions, so the include stays at the end.
TORVANE_TEST_CLASS(TestMainFrame)
#include "test_main_frame.moc"
