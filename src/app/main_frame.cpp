#include "app/main_frame.h"

#include "app/format_dialog.h"
#include "app/general_options_dialog.h"
#include "app/lock_keys.h"
#include "app/more_windows_dialog.h"
#include "app/pictures.h"
#include "app/rules/command_table.h"
#include "app/rules/main_frame_rules.h"
#include "app/rules/window_list.h"
#include "app/string_ids.h"
#include "foundation/atomic_file.h"
#include "foundation/current_user.h"
#include "foundation/installed_files.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"
#include "uikit/area_fit.h"
#include "uikit/command_ids.h"
#include "uikit/document_view.h"
#include "uikit/torvane_doc.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>

#include <algorithm>
#include <exception>

namespace {

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

// A command's menu text in the language of the moment (app/rules/command_table.cpp marks them).
QString menuText(const char* text)
{
    return QCoreApplication::translate("CommandTable", text);
}

// The component bar's buttons, left to right, with the component each edits.
struct COMPONENT_BUTTON {
    const char* text;
    int component;
};
constexpr std::array<COMPONENT_BUTTON, CMainFrame::COMPONENT_COUNT> kComponentButtons = {{
    {QT_TRANSLATE_NOOP("CMainFrame", "&Application"), 0},
    {QT_TRANSLATE_NOOP("CMainFrame", "E&ngine"), 1},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Transmission"), 2},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Driveline"), 3},
    {QT_TRANSLATE_NOOP("CMainFrame", "A&xles"), 5},
    {QT_TRANSLATE_NOOP("CMainFrame", "Ti&res"), 4},
    {QT_TRANSLATE_NOOP("CMainFrame", "Access&ories"), 6},
}};

constexpr std::array<unsigned, 4> kIndicatorIds = {IDS_INDICATOR_CAPS, IDS_INDICATOR_NUM, IDS_INDICATOR_SCRL,
                                                   IDS_INDICATOR_OVR};

// The desktop's own keys of a standard command. A desktop that names none for
// Save As (a bare X11 session) gets the one most desktops use.
QList<QKeySequence> standardKeys(COMMAND_STANDARD_KEY key)
{
    if (key != COMMAND_STANDARD_KEY::SAVE_AS)
        return {};
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (keys.isEmpty())
        keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    return keys;
}

// The width of the area that a maximised window fills on the primary screen.
int primaryScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent, int screenWidth) : QMainWindow(parent), m_MdiArea(new QMdiArea(this))
{
    setWindowTitle(qText(LoadStringOrThrow(IDS_APPLICATION_TITLE)));
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    setCentralWidget(m_MdiArea);
    m_MdiArea->setViewMode(QMdiArea::SubWindowView);
    // A window that closes, by the user or by itself (a new route document
    // left without a route, a run's cancelled document), hands the front to
    // the one used just before it, and with it the configuration the commands
    // act on; the area's own choice, the window made first, would hand the
    // commands a configuration the user was not looking at.
    m_MdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Windows are kept inside the area as its room changes; one the user
    // drags past an edge stays within reach of the scroll bars.
    m_MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KeepWindowsInsideArea(*m_MdiArea);
    // Chosen once: a later change of the screen keeps the toolbar as it is.
    m_ToolbarSide = ToolbarImageSize(screenWidth > 0 ? screenWidth : primaryScreenWidth());

    createCommands();
    createMenus();
    createToolBar(m_ToolbarSide);
    createComponentBar();
    createStatusBar();
    connectFrameCommands();

    connect(m_MdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::Refresh);
    resize(1024, 768);
    Refresh();
}

CMainFrame::~CMainFrame()
{
    // The MDI area reports its windows' activation while it dies, after this
    // object's members are gone.
    disconnect(m_MdiArea, nullptr, this, nullptr);
    if (m_ReadsLockKeys)
        qApp->removeEventFilter(this);
}

void CMainFrame::SetLinks(MAIN_FRAME_LINKS links)
{
    m_Links = std::move(links);
    Refresh();
}

// --- Commands -------------------------------------------------------------------

namespace {

// The data editors and the administration tools change data files: the menu
// hides them below their level, and the command refuses them itself, since a
// shortcut or a stale menu reaches it all the same.
bool mayRunAtUsersLevel(int id)
{
    if (CUtilitiesMenu::MayRun(id, GetCurrentAccessLevel()))
        return true;
    ShowMessage(LoadStringOrThrow(IDS_COMMAND_NEEDS_ACCESS_LEVEL), MB_OK | MB_ICONWARNING,
                IDS_COMMAND_NEEDS_ACCESS_LEVEL);
    return false;
}

} // namespace

void CMainFrame::createCommands()
{
    for (const COMMAND_ENTRY& entry : CommandTable()) {
        auto* action = new QAction(this);
        const std::string prompt = CommandPrompt(entry.id);
        const std::string shortText = CommandShortText(entry.id);
        action->setText(*entry.menuText ? menuText(entry.menuText) : qText(shortText));
        if (!shortText.empty())
            action->setToolTip(qText(shortText));
        action->setStatusTip(qText(prompt));
        action->setWhatsThis(qText(prompt));
        QList<QKeySequence> keys;
        if (*entry.keys)
            keys = QKeySequence::listFromString(QString::fromUtf8(entry.keys));
        keys += standardKeys(entry.standardKey);
        if (!keys.isEmpty())
            action->setShortcuts(keys);
        if (*entry.picture)
            action->setIcon(
                PictureIcon(QString::fromUtf8(entry.picture), {16, m_ToolbarSide}, devicePixelRatioF()));
        action->setEnabled(false);
        // Keys reach a command even where no menu or button shows it.
        addAction(action);
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] {
            const auto it = m_Commands.find(id);
            if (it == m_Commands.end() || !it->second.run)
                return;
            if (!mayRunAtUsersLevel(id))
                return;
            const std::function<void()> run = it->second.run;
            QPointer<CMainFrame> alive(this);
            run();
            if (!alive)
                return;
            Refresh();
            TakeBackActivation();
        });
        m_Commands[id].action = action;
    }
}

QAction* CMainFrame::Command(int id) const
{
    const auto it = m_Commands.find(id);
    return it == m_Commands.end() ? nullptr : it->second.action;
}

void CMainFrame::SetCommandHandler(int id, std::function<void()> run, std::function<COMMAND_STATE()> update)
{
    const auto it = m_Commands.find(id);
    if (it == m_Commands.end())
        return;
    it->second.run = std::move(run);
    it->second.update = std::move(update);
    updateCommands();
}

void CMainFrame::SetCommandContext(std::function<COMMAND_CONTEXT()> context)
{
    m_Context = std::move(context);
    updateCommands();
}

void CMainFrame::connectFrameCommands()
{
    SetCommandHandler(
        ID_FILE_NEW_CONFIGURATION,
        [this] {
            if (m_Links.newConfiguration)
                m_Links.newConfiguration();
        },
        [this] {
            return COMMAND_STATE{static_cast<bool>(m_Links.newConfiguration), {}};
        });
    SetCommandHandler(ID_APP_EXIT, [this] { close(); });

    SetCommandHandler(
        ID_VIEW_TOOLBAR, [this] { m_ToolBar->setVisible(m_ToolBar->isHidden()); },
        [this] {
            return COMMAND_STATE{true, !m_ToolBar->isHidden()};
        });
    SetCommandHandler(
        ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(statusBar()->isHidden()); },
        [this] {
            return COMMAND_STATE{true, !statusBar()->isHidden()};
        });

    const auto anyWindow = [this] { return COMMAND_STATE{!m_MdiArea->subWindowList().isEmpty(), {}}; };
    SetCommandHandler(
        ID_WINDOW_CASCADE, [this] { m_MdiArea->cascadeSubWindows(); }, anyWindow);
    SetCommandHandler(
        ID_WINDOW_TILE_HORZ, [this] { m_MdiArea->tileSubWindows(); }, anyWindow);
    SetCommandHandler(
        ID_WINDOW_ARRANGE, [this] { ArrangeIcons(); }, anyWindow);

    // Commands the active window answers itself.
    const auto activeView = [this]() -> CDocumentView* {
        QMdiSubWindow* window = m_MdiArea->activeSubWindow();
        return window ? qobject_cast<CDocumentView*>(window->widget()) : nullptr;
    };
    for (int id : {ID_EDIT_COPY}) {
        SetCommandHandler(
            id,
            [activeView, id] {
                if (CDocumentView* view = activeView(); view && view->IsCommandEnabled(id))
                    view->OnCommand(id);
            },
            [activeView, id] {
                const CDocumentView* view = activeView();
                return COMMAND_STATE{view && view->IsCommandEnabled(id), {}};
            });
    }

    SetCommandHandler(ID_HELP_INDEX, [this] { OpenHelp("index.html"); });
    SetCommandHandler(ID_HELP, [this] { OpenHelp("index.html"); });
    SetCommandHandler(ID_HELP_USING, [this] { OpenHelp("using.html"); });
    SetCommandHandler(ID_CONTEXT_HELP, [] { QWhatsThis::enterWhatsThisMode(); });

    SetCommandHandler(ID_CUSTOMIZE_FORMAT, [this] {
        CFormatDialog dialog(this);
        dialog.LoadChoices(m_ViewFormats);
        if (dialog.exec() == QDialog::Accepted)
            dialog.StoreChoices(m_ViewFormats);
    });
    SetCommandHandler(
        ID_CUSTOMIZE_OPTIONS,
        [this] {
            if (CCurrentUser* user = GetCurrentUser()) {
                CGeneralOptionsDialog dialog(*user, this);
                dialog.exec();
            }
        },
        [] {
            return COMMAND_STATE{GetCurrentUser() != nullptr, {}};
        });
}

void CMainFrame::Refresh()
{
    trimUtilitiesMenu();
    updateCommands();
    updateFromCurrentConfig();
}

void CMainFrame::updateCommands()
{
    const std::optional<COMMAND_CONTEXT> context =
        m_Context ? std::optional<COMMAND_CONTEXT>(m_Context()) : std::nullopt;
    for (auto& [id, command] : m_Commands) {
        QAction* action = command.action;
        if (CUtilitiesMenu::Holds(id)) {
            const bool shown = m_Utilities.Find(id) != nullptr;
            action->setVisible(shown);
            if (!shown) {
                // Hidden and disabled, so that no key reaches it either.
                action->setEnabled(false);
                continue;
            }
        }
        if (!command.run) {
            action->setEnabled(false);
            continue;
        }
        std::optional<COMMAND_STATE> ruled = context ? CommandState(id, *context) : std::nullopt;
        const COMMAND_STATE state = ruled ? *ruled : command.update ? command.update() : COMMAND_STATE{};
        action->setEnabled(state.enabled);
        if (state.checked) {
            // Qt draws an empty box beside an unchecked checkable item; the
            // menus show a mark only beside what is checked.
            action->setCheckable(*state.checked);
            action->setChecked(*state.checked);
        }
    }

    const bool hasConfig = m_Links.currentConfig && m_Links.currentConfig().has_value();
    for (QPushButton* button : m_ComponentButtons) {
        if (button)
            button->setEnabled(hasConfig);
    }
}

void CMainFrame::updateFromCurrentConfig()
{
    if (!m_Links.currentConfig)
        return;
    const std::optional<FRAME_CONFIG> config = m_Links.currentConfig();
    if (!config) {
        // A closed file is not named: the title is the product's alone.
        setWindowTitle(qText(LoadStringOrThrow(IDS_APPLICATION_TITLE)));
        return;
    }
    for (int component = 0; component < COMPONENT_COUNT; ++component)
        SetComponentMark(component, config->status[static_cast<std::size_t>(component)]);
    setWindowTitle(qText(MainFrameTitle(config->title)));
}

// --- Menus ----------------------------------------------------------------------

QMenu* CMainFrame::addPopup(QMenu* parent, const QString& title, const std::vector<int>& items)
{
    QMenu* popup = parent ? parent->addMenu(title) : menuBar()->addMenu(title);
    for (int id : items) {
        if (id == 0)
            popup->addSeparator();
        else
            popup->addAction(Command(id));
    }
    connect(popup, &QMenu::aboutToShow, this, &CMainFrame::Refresh);
    return popup;
}

void CMainFrame::createMenus()
{
    addPopup(nullptr, tr("&File"),
             {ID_FILE_CUSTOMER, 0, ID_FILE_NEW_CONFIGURATION, ID_FILE_OPEN_CONFIGURATION,
              ID_FILE_SAVE_CONFIGURATION, ID_FILE_SAVE_CONFIGURATION_AS, 0, ID_FILE_PRINT_REPORTS,
              ID_FILE_PRINT_WORKSHEET, ID_FILE_PRINT_SETUP, 0, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2,
              ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4, 0, ID_FILE_LOGIN, ID_APP_EXIT});
    addPopup(nullptr, tr("&Edit"),
             {ID_EDIT_COPY, 0, ID_EDIT_APPLICATION, ID_EDIT_ENGINE, ID_EDIT_TRANSMISSION, ID_EDIT_DRIVELINE,
              ID_EDIT_TIRES, ID_EDIT_AXLES, ID_EDIT_ACCESSORIES});
    addPopup(nullptr, tr("&View"), {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, 0, ID_VIEW_CHANGE_FORMAT});

    QMenu* performance = addPopup(nullptr, tr("&Performance"), PerformanceMenuItems());
    addPopup(
        performance, tr("Co&mparison Tables..."),
        {ID_PERF_COMP_NEW, ID_PERF_COMP_OPEN, ID_PERF_COMP_SAVE, ID_PERF_COMP_SAVE_AS, 0, ID_PERF_COMP_EDIT});
    performance->addSeparator();
    performance->addAction(Command(ID_PERFORMANCE_ADVISORY_NOTES));

    QMenu* simulation = addPopup(nullptr, tr("&Simulation"), SimulationMenuItems());
    addPopup(simulation, tr("Co&mparison Tables..."),
             {ID_SIM_COMP_NEW, ID_SIM_COMP_OPEN, ID_SIM_COMP_SAVE, ID_SIM_COMP_SAVE_AS, 0, ID_SIM_COMP_EDIT});

    addPopup(
        nullptr, tr("&Customize"),
        {ID_CUSTOMIZE_USER_ADMINISTRATION, ID_CUSTOMIZE_UNITS, ID_CUSTOMIZE_OPTIONS, ID_CUSTOMIZE_FORMAT});
    // Filled by trimUtilitiesMenu, for the access level of the moment.
    m_UtilitiesPopup = addPopup(nullptr, tr("&Utilities"), {});
    m_WindowPopup = addPopup(nullptr, tr("&Window"),
                             {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE, 0, ID_WINDOW_CLOSE,
                              ID_WINDOW_CLOSE_ALL, ID_WINDOW_MINIMISE_ALL});
    connect(m_WindowPopup, &QMenu::aboutToShow, this, &CMainFrame::fillWindowList);
    addPopup(nullptr, tr("&Help"), {ID_HELP_INDEX, ID_HELP_USING, 0, ID_HELP_TECHNICAL, 0, ID_APP_ABOUT});
}

void CMainFrame::trimUtilitiesMenu()
{
    const std::vector<UTILITY_ITEM> before = m_Utilities.Items();
    m_Utilities.Trim(GetCurrentAccessLevel());
    if (!m_UtilitiesPopup->isEmpty() && m_Utilities.Items() == before)
        return;
    m_UtilitiesPopup->clear();
    for (const UTILITY_ITEM& item : m_Utilities.Items()) {
        if (item.id == 0) {
            m_UtilitiesPopup->addSeparator();
            continue;
        }
        QAction* action = Command(item.id);
        action->setText(menuText(item.text.c_str()));
        m_UtilitiesPopup->addAction(action);
    }
}

void CMainFrame::fillWindowList()
{
    qDeleteAll(m_WindowListActions);
    m_WindowListActions.clear();
    QList<QMdiSubWindow*> windows = m_MdiArea->subWindowList();
    windows.removeIf([](const QMdiSubWindow* window) { return window->isHidden(); });
    if (windows.isEmpty())
        return;
    std::vector<std::string> titles;
    for (const QMdiSubWindow* window : windows)
        titles.push_back(window->windowTitle().toStdString());
    const CWindowList list(std::move(titles),
                           static_cast<int>(windows.indexOf(m_MdiArea->activeSubWindow())));

    m_WindowListActions.append(m_WindowPopup->addSeparator());
    for (const WINDOW_MENU_ENTRY& entry : list.MenuEntries()) {
        QAction* action = m_WindowPopup->addAction(qText(entry.text));
        action->setCheckable(true);
        action->setChecked(entry.active);
        QPointer<QMdiSubWindow> target(windows[static_cast<qsizetype>(entry.window)]);
        connect(action, &QAction::triggered, this, [this, target] { activateDocumentWindow(target); });
        m_WindowListActions.append(action);
    }
    if (!list.HasMoreWindows())
        return;
    // "&M" is Minimise All's.
    QAction* more = m_WindowPopup->addAction(tr("M&ore Windows..."));
    QList<QPointer<QMdiSubWindow>> targets(windows.begin(), windows.end());
    connect(more, &QAction::triggered, this, [this, list, targets] {
        int chosen = -1;
        {
            CMoreWindowsDialog dialog(list, this);
            if (dialog.exec() == QDialog::Accepted)
                chosen = dialog.Chosen();
        }
        if (chosen >= 0 && chosen < targets.size())
            activateDocumentWindow(targets[chosen]);
        TakeBackActivation();
    });
    m_WindowListActions.append(more);
}

void CMainFrame::activateDocumentWindow(QMdiSubWindow* window)
{
    // Closed while the menu or the dialog was open.
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    m_MdiArea->setActiveSubWindow(window);
}

void CMainFrame::ArrangeIcons()
{
    // Minimised windows in a row along the bottom, left to right, in the
    // order they were opened; a full row starts another above it.
    const QSize area = m_MdiArea->viewport()->size();
    int x = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (QMdiSubWindow* window : m_MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

// --- Bars -----------------------------------------------------------------------

void CMainFrame::createToolBar(int side)
{
    m_ToolBar = addToolBar(tr("Toolbar"));
    m_ToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_ToolBar->setMovable(false);
    m_ToolBar->setFloatable(false);
    m_ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_ToolBar->setIconSize(QSize(side, side));
    for (int id : ToolbarLayout()) {
        if (id == 0)
            m_ToolBar->addSeparator();
        else
            m_ToolBar->addAction(Command(id));
    }
}

void CMainFrame::createComponentBar()
{
    addToolBarBreak(Qt::TopToolBarArea);
    m_ComponentBar = new QToolBar(tr("Components"), this);
    m_ComponentBar->setObjectName(QStringLiteral("ComponentBar"));
    m_ComponentBar->setMovable(false);
    m_ComponentBar->setFloatable(false);
    m_ComponentBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, m_ComponentBar);

    auto* row = new QWidget(m_ComponentBar);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);

    QFont markFont = font();
    markFont.setBold(true);
    markFont.setPointSizeF(markFont.pointSizeF() * 1.35);
    const int markWidth = QFontMetrics(markFont).horizontalAdvance(QChar(0x2718)) + 6;

    for (const COMPONENT_BUTTON& entry : kComponentButtons) {
        auto* button = new QPushButton(tr(entry.text), row);

        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        auto* mark = new QLabel(row);
        mark->setFont(markFont);
        // A green that reads on the bar; a style sheet, as the bar's style
        // redoes its children's palettes.
        mark->setStyleSheet(QStringLiteral("color: #129c3a;"));
        mark->setFixedWidth(markWidth);
        mark->setAlignment(Qt::AlignCenter);
        mark->setText(qText(ComponentMarkText(0)));
        layout->addWidget(button);
        layout->addWidget(mark);
        const int component = entry.component;
        connect(button, &QPushButton::clicked, this, [this, component] { onComponentButton(component); });
        m_ComponentButtons[static_cast<std::size_t>(component)] = button;
        m_Marks[static_cast<std::size_t>(component)] = mark;
    }
    layout->addStretch();
    m_ComponentBar->addWidget(row);
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    for (std::size_t i = 0; i < kIndicatorIds.size(); ++i) {
        const QString text = qText(LoadStringOrThrow(kIndicatorIds[i]));
        auto* indicator = new QLabel(bar);
        indicator->setAlignment(Qt::AlignCenter);
        indicator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        indicator->setFixedWidth(indicator->fontMetrics().horizontalAdvance(text) + 14);
        indicator->setProperty("indicatorText", text);
        bar->addPermanentWidget(indicator);
        m_Indicators[i] = indicator;
    }
    // Only where the windowing system tells the keys' state; OVR is never lit.
    if (ReadLockKeys()) {
        m_ReadsLockKeys = true;
        qApp->installEventFilter(this);
        updateLockIndicators();
    }
}

void CMainFrame::updateLockIndicators()
{
    const std::optional<LOCK_KEYS> keys = ReadLockKeys();
    if (!keys)
        return;
    const std::array<bool, 3> lit = {keys->capsLock, keys->numLock, keys->scrollLock};
    for (std::size_t i = 0; i < lit.size(); ++i)
        m_Indicators[i]->setText(lit[i] ? m_Indicators[i]->property("indicatorText").toString() : QString());
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            updateLockIndicators();
        break;
    }
    case QEvent::ApplicationActivate:
        updateLockIndicators();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Component marks and buttons ----------------------------------------------

void CMainFrame::SetComponentMark(int component, std::int32_t status)
{
    if (component < 0 || component >= COMPONENT_COUNT)
        return;
    m_Marks[static_cast<std::size_t>(component)]->setText(qText(ComponentMarkText(status)));
}

QString CMainFrame::ComponentMark(int component) const
{
    if (component < 0 || component >= COMPONENT_COUNT)
        return {};
    return m_Marks[static_cast<std::size_t>(component)]->text();
}

QPushButton* CMainFrame::ComponentButton(int component) const
{
    if (component < 0 || component >= COMPONENT_COUNT)
        return nullptr;
    return m_ComponentButtons[static_cast<std::size_t>(component)];
}

void CMainFrame::onComponentButton(int component)
{
    if (!m_Links.editComponent)
        return;
    // An error of the command is told and the program goes on; it must not
    // reach the event loop, which cannot pass it on.
    try {
        m_Links.editComponent(component);
    } catch (const std::exception& error) {
        ShowCaptionedMessage(error.what(), LoadStringOrThrow(IDS_ERROR_CAPTION), MB_OK | MB_ICONERROR);
    }
    Refresh();
    TakeBackActivation();
}

void CMainFrame::TakeBackActivation()
{
    // The command's keys (Ctrl+P and the rest) belong to this window and
    // reach it only while it is the active one. A command whose modal
    // windows have closed (a run: its trip dialog, its progress window, its
    // messages) may leave no window active, or a hidden one: the system does
    // not always give the activation back. Then the next key would do
    // nothing until the user clicks the window.
    if (!isVisible() || isMinimized() || QApplication::activeModalWidget())
        return;
    const QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return;
    activateWindow();
}

void CMainFrame::SetPreviewMode(bool preview)
{
    if (preview && !m_ComponentBar->isHidden())
        m_ComponentBar->hide();
    else if (!preview && m_ComponentBar->isHidden())
        m_ComponentBar->show();
}

// --- Help -----------------------------------------------------------------------

void CMainFrame::OpenHelp(const std::string& page)
{
    // Beside the program in a build, in the installation's data folder once
    // installed (unless that folder may be someone else's), else beside the
    // data.
    const std::filesystem::path program = GetProgramFolder();
    const CHECKED_PATH installed =
        CheckInstallationPath(GetInstallationDataFolder(program), GetProgramOwner(), "help/" + page);
    std::optional<std::filesystem::path> file =
        FindHelpFile(program, installed.refusal.empty() ? installed.Folder() : std::filesystem::path(), page);
    if (!file)
        file = FindHelpFile({}, GetDataFolder(), page);
    if (file && QDesktopServices::openUrl(QUrl::fromLocalFile(qText(file->string()))))
        return;
    ShowCaptionedMessage(LoadStringOrThrow(IDS_HELP_INDEX_FAILED), LoadStringOrThrow(IDS_HTML_HELP_ERROR),
                         MB_OK | MB_ICONERROR);
}

// --- Closing --------------------------------------------------------------------

namespace {

// The area's windows, the active one first, then back through the ones used
// before; a window that goes while the caller works drops out.
QList<QPointer<QMdiSubWindow>> windowsLastUsedFirst(const QMdiArea& area)
{
    QList<QMdiSubWindow*> order = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    std::reverse(order.begin(), order.end());
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* window : order)
        windows.append(window);
    return windows;
}

CTorvaneDoc* documentOf(const QMdiSubWindow* window)
{
    const auto* view = window ? qobject_cast<const CDocumentView*>(window->widget()) : nullptr;
    return view ? view->GetDocument() : nullptr;
}

} // namespace

bool CMainFrame::SaveModifiedDocuments()
{
    std::vector<const CTorvaneDoc*> asked;
    for (const QPointer<QMdiSubWindow>& window : windowsLastUsedFirst(*m_MdiArea)) {
        CTorvaneDoc* document = documentOf(window);
        if (!document || std::find(asked.begin(), asked.end(), document) != asked.end())
            continue;
        asked.push_back(document);
        if (!document->SaveModified())
            return false;
    }
    return true;
}

bool CMainFrame::CloseWindowsWithoutDocument()
{
    for (const QPointer<QMdiSubWindow>& window : windowsLastUsedFirst(*m_MdiArea)) {
        // A hidden window was closed before, or belongs to a document that
        // the application closes by itself.
        if (!window || window->isHidden() || documentOf(window))
            continue;
        if (!window->close())
            return false;
    }
    return true;
}

// --- Dropped files --------------------------------------------------------------

namespace {

// The local files among what is dragged; none for anything else.
QStringList droppedFiles(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls()) {
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_Links.openFile && !droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (!m_Links.openFile || files.isEmpty())
        return;
    event->acceptProposedAction();
    for (const QString& file : files)
        m_Links.openFile(file.toStdString());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Every question comes before anything closes: a Cancel in any of them
    // leaves every window as it was. Closing the windows one by one instead
    // would close the documents answered before the Cancel, and a results
    // window could stay without its configuration.
    if (!SaveModifiedDocuments() || !CloseWindowsWithoutDocument()) {
        event->ignore();
        return;
    }
    // The documents answered No are still changed; they close without a
    // second question.
    if (m_Links.closeRemainingDocuments)
        m_Links.closeRemainingDocuments();
    event->accept();
}
