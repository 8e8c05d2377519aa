#pragma once
// The main window: the document windows in an MDI area, the menu bar with
// every command of the program, a toolbar whose pictures suit the screen's
// width, the component bar under it with one button and one mark for each
// component of a configuration, and the status bar with the key indicators.
// It keeps the user's choice of chart or table for each result view, writes
// its own title from the current configuration, trims the Utilities menu to
// the user's access level, and closes every document window before itself.
//
// It knows the application only through MAIN_FRAME_LINKS and the handlers
// that SetCommandHandler connects; a command without a handler stays disabled.
#include "app/rules/command_rules.h"
#include "app/rules/utilities_menu.h"
#include "model/config_status_observer.h"
#include "uikit/command_source.h"
#include "uikit/view_formats.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QToolBar;

// What the main window shows of the current configuration.
struct FRAME_CONFIG {
    std::string title;                    // the document's title; empty for none
    std::array<std::int32_t, 7> status{}; // component statuses, indexed as CConfigStatusObserver's
};

// How the main window reaches the application. Any link may stay empty.
struct MAIN_FRAME_LINKS {
    // The current configuration; none when there is no configuration.
    std::function<std::optional<FRAME_CONFIG>()> currentConfig;
    // The command of a component button (component index as in FRAME_CONFIG).
    std::function<void(int component)> editComponent;
    // File > New Configuration.
    std::function<void()> newConfiguration;
    // Once every changed document was asked about its changes and no window
    // refused to close: close every document, without questions.
    std::function<void()> closeRemainingDocuments;
    // A document file dropped on the window, to open as the command line's.
    std::function<void(const std::string& path)> openFile;
};

class CMainFrame : public QMainWindow, public CConfigStatusObserver, public CCommandSource {
    Q_OBJECT
public:
    static constexpr int COMPONENT_COUNT = 7;

    // screenWidth decides the size of the toolbar's pictures once (see
    // ToolbarImageSize); 0 takes the width of the primary screen's area
    // that a maximised window can fill.
    explicit CMainFrame(QWidget* parent = nullptr, int screenWidth = 0);
    ~CMainFrame() override;

    QMdiArea* MdiArea() const { return m_MdiArea; }
    void SetLinks(MAIN_FRAME_LINKS links);

    // The action of a command (the ids of uikit/command_ids.h); null for a
    // number that is no command.
    QAction* Command(int id) const override;
    // Connects a command: run when it is chosen; update, when given, decides
    // whether it is enabled and checked each time the states are recomputed
    // (otherwise it is always enabled). Replaces an earlier handler.
    void SetCommandHandler(int id, std::function<void()> run, std::function<COMMAND_STATE()> update = {});
    // What the table of command rules (app/rules/command_rules.h) looks at. Once
    // given, a command the table rules takes its state from there instead of
    // its own update; still, a command without a handler stays disabled.
    void SetCommandContext(std::function<COMMAND_CONTEXT()> context);

    // Recomputes every command's state, trims the Utilities menu for the
    // logged-in user's access level, and takes the title and the component
    // marks from the current configuration (with none, both stay). Runs by
    // itself when a document window is activated and before a menu opens;
    // the application calls it when its documents change.
    void Refresh();

    // Shows the mark of component 0..6 for status 0 (blank), 1 (check mark)
    // or 2 (cross).
    void SetComponentMark(int component, std::int32_t status) override;
    QString ComponentMark(int component) const;
    QPushButton* ComponentButton(int component) const;

    CViewFormats& ViewFormats() { return m_ViewFormats; }
    const CViewFormats& ViewFormats() const { return m_ViewFormats; }

    int ToolbarImageSide() const { return m_ToolbarSide; }
    QToolBar* ToolBar() const { return m_ToolBar; }
    QToolBar* ComponentBar() const { return m_ComponentBar; }
    QMenu* UtilitiesMenu() const { return m_UtilitiesPopup; }
    QMenu* WindowMenu() const { return m_WindowPopup; }

    // The activation back to this window when the modal windows that have
    // just closed (a command's, the start-up's) left none, or a hidden one,
    // active: the command keys reach this window only while it is active.
    // Runs by itself after every command.
    void TakeBackActivation();

    // The component bar is hidden while a print preview fills the window.
    void SetPreviewMode(bool preview);

    // Asks each changed document whether to save it: the active window's
    // first, then back through the windows used before, each document once.
    // False at the first Cancel (or a save that did not happen); nothing is
    // closed either way.
    [[nodiscard]] bool SaveModifiedDocuments();
    // Closes the windows that show no document, the active one first; each
    // may refuse. False when one refuses: the closing stops there and that
    // window and the ones not yet asked stay open.
    [[nodiscard]] bool CloseWindowsWithoutDocument();
    // The minimised document windows in rows along the bottom of the area.
    void ArrangeIcons();

    // A page of the program's guide in the user's browser; an error message
    // when it cannot be found or opened.
    void OpenHelp(const std::string& page);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct COMMAND {
        QAction* action = nullptr;
        std::function<void()> run;
        std::function<COMMAND_STATE()> update;
    };

    void createCommands();
    void createMenus();
    void createToolBar(int screenWidth);
    void createComponentBar();
    void createStatusBar();
    void connectFrameCommands();

    QMenu* addPopup(QMenu* parent, const QString& title, const std::vector<int>& items);
    void updateCommands();
    void trimUtilitiesMenu();
    void updateFromCurrentConfig();
    void updateLockIndicators();
    void fillWindowList();
    void activateDocumentWindow(QMdiSubWindow* window);
    void onComponentButton(int component);

    QMdiArea* m_MdiArea;
    std::map<int, COMMAND> m_Commands;
    MAIN_FRAME_LINKS m_Links;
    std::function<COMMAND_CONTEXT()> m_Context;
    CViewFormats m_ViewFormats;
    CUtilitiesMenu m_Utilities;

    QMenu* m_UtilitiesPopup = nullptr;
    QMenu* m_WindowPopup = nullptr;
    QList<QAction*> m_WindowListActions;
    QToolBar* m_ToolBar = nullptr;
    int m_ToolbarSide = 16;
    QToolBar* m_ComponentBar = nullptr;
    std::array<QPushButton*, COMPONENT_COUNT> m_ComponentButtons{};
    std::array<QLabel*, COMPONENT_COUNT> m_Marks{};
    // CAP, NUM, SCRL and OVR; lit while their key is on.
    std::array<QLabel*, 4> m_Indicators{};
    bool m_ReadsLockKeys = false;
};
