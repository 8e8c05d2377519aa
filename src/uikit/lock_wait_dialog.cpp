#include "uikit/lock_wait_dialog.h"

#include "foundation/shell_quoted.h"
#include "foundation/string_table.h"
#include "uikit/string_ids.h"
#include "uikit/wait_cursor.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

CLockWaitWindow::CLockWaitWindow(const std::filesystem::path& lockFile, LockPurpose purpose, QWidget* parent)
    : QDialog(parent), m_Text(new QLabel(this)), m_Stop(nullptr)
{
    setWindowTitle(QApplication::applicationName());
    const std::string stopping =
        LoadStringOrThrow(purpose == LockPurpose::Save ? IDS_LOCK_WAIT_SAVE_STOP : IDS_LOCK_WAIT_READ_STOP);
    m_Text->setText(QString::fromStdString(FormatText(IDS_LOCK_WAIT_TEXT, lockFile.string().c_str(),
                                                      ShellQuoted(lockFile).c_str(), stopping.c_str())));
    m_Text->setWordWrap(true);
    m_Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wide enough for a path under a home folder on one line, and the rest
    // wrapped below it.
    m_Text->setMinimumWidth(m_Text->fontMetrics().averageCharWidth() * 60);
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    auto* buttons = new QDialogButtonBox(this);
    m_Stop = buttons->addButton(QString::fromStdString(LoadStringOrThrow(IDS_LOCK_WAIT_STOP)),
                                QDialogButtonBox::RejectRole);
    m_Stop->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Text);
    layout->addWidget(busy);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

struct CLockWaitDialog::WAIT {
    std::filesystem::path lockFile;
    std::chrono::milliseconds since{};
    bool stopped = false;
    // Until the window shows, the wait cursor says that the program is busy.
    std::optional<CWaitCursor> busy;
};

CLockWaitDialog::CLockWaitDialog(Clock clock) : m_Clock(std::move(clock))
{
    if (!m_Clock)
        m_Clock = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
        };
}

CLockWaitDialog::~CLockWaitDialog()
{
    if (m_Wait)
        WaitEnded(m_Wait->lockFile);
}

bool CLockWaitDialog::KeepWaiting(const std::filesystem::path& lockFile, LockPurpose purpose)
{
    if (!m_Wait || m_Wait->lockFile != lockFile) {
        WaitEnded(lockFile);
        m_Wait = std::make_unique<WAIT>();
        m_Wait->lockFile = lockFile;
        m_Wait->since = m_Clock();
        m_Wait->busy.emplace();
    }
    if (!m_Window && m_Clock() - m_Wait->since >= SHOW_AFTER) {
        m_Window = std::make_unique<CLockWaitWindow>(lockFile, purpose, QApplication::activeWindow());
        m_Window->setWindowModality(Qt::ApplicationModal);
        // From now on the user has a window to point at, and its button.
        m_Wait->busy.reset();
        QObject::connect(m_Window.get(), &QDialog::rejected, [wait = m_Wait.get()] { wait->stopped = true; });
        m_Window->show();
        m_Window->raise();
        m_Window->activateWindow();
    }
    // Until the window is up, the user's clicks and keys wait for the event
    // loop after the wait: they may not start another change meanwhile.
    const auto flags = m_Window ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    if (m_Pause.count() > 0) {
        QEventLoop loop;
        QTimer::singleShot(m_Pause, &loop, &QEventLoop::quit);
        loop.exec(flags);
    } else {
        QCoreApplication::processEvents(flags);
    }
    return !m_Wait->stopped;
}

void CLockWaitDialog::WaitEnded(const std::filesystem::path&)
{
    m_Window.reset();
    m_Wait.reset();
}
