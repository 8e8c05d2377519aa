#pragma once
// The program's wait for a lock file that another program holds (another
// Torvane of the user's while it saves the same records, or whoever else
// opened the file): the core asks it again and again whether to go on
// waiting (foundation/file_lock.h). A wait that ends within a moment shows
// nothing but the wait cursor; a longer one shows a window that names the
// lock file, says what stopping costs (a save not made, or a start that
// reads without the lock), with Stop Waiting (and Escape). Between tries
// the event loop runs, so the windows keep painting; the user's input
// waits until the window is up, and then reaches only it. A lock tried
// from that event loop does not wait inside this wait (the core refuses it).
#include "foundation/file_lock.h"

#include <QDialog>

#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

class CLockWaitWindow : public QDialog {
public:
    CLockWaitWindow(const std::filesystem::path& lockFile, LockPurpose purpose, QWidget* parent = nullptr);

    QLabel* Text() const { return m_Text; }
    QPushButton* StopButton() const { return m_Stop; }

private:
    QLabel* m_Text;
    QPushButton* m_Stop;
};

class CLockWaitDialog : public CLockWaiter {
public:
    // How long a wait goes before its window shows.
    static constexpr std::chrono::milliseconds SHOW_AFTER{500};
    // The time since some fixed moment; a test gives its own, so that no
    // test waits on the clock.
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit CLockWaitDialog(Clock clock = {});
    ~CLockWaitDialog() override;
    CLockWaitDialog(const CLockWaitDialog&) = delete;
    CLockWaitDialog& operator=(const CLockWaitDialog&) = delete;

    bool KeepWaiting(const std::filesystem::path& lockFile, LockPurpose purpose) override;
    void WaitEnded(const std::filesystem::path& lockFile) override;

    // The window while it shows, else null.
    CLockWaitWindow* Window() const { return m_Window.get(); }
    // How long each call lets the event loop run; tests make it 0.
    void SetPause(std::chrono::milliseconds pause) { m_Pause = pause; }

private:
    struct WAIT;
    Clock m_Clock;
    std::chrono::milliseconds m_Pause{25};
    std::unique_ptr<WAIT> m_Wait;
    std::unique_ptr<CLockWaitWindow> m_Window;
};
