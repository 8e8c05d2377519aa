#include "uikit/area_fit.h"

#include "uikit/dialog_scroll_area.h"
#include "uikit/tiling/window_tiling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

class CAreaFit : public QObject {
public:
    explicit CAreaFit(QMdiArea& area) : QObject(&area), m_Area(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_Area.isVisible())
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const QSize room = m_Area.viewport()->size();
        for (QMdiSubWindow* window : m_Area.subWindowList()) {
            if (window->isMaximized() || window->isMinimized() || !window->isVisible())
                continue;
            const QRect at = window->geometry();
            const WINDOW_TILE now{at.x(), at.y(), at.width(), at.height()};
            const WINDOW_TILE fitted = FitWindowInArea(room.width(), room.height(), now);
            if (fitted != now)
                window->setGeometry(fitted.x, fitted.y, fitted.width, fitted.height);
        }
    }

    QMdiArea& m_Area;
};

} // namespace

void KeepWindowsInsideArea(QMdiArea& area)
{
    area.viewport()->installEventFilter(new CAreaFit(area));
}

namespace {

// What the window system draws around a top-level window; until it has
// drawn one, the frame of another window it has, or a title bar and thin
// borders.
WINDOW_FRAME frameOf(const QWidget& window)
{
    const auto framed = [](const QWindow* handle) {
        const QMargins m = handle ? handle->frameMargins() : QMargins();
        return WINDOW_FRAME{m.left(), m.top(), m.right(), m.bottom()};
    };
    const QWindow* own = window.windowHandle();
    if ((own && own->isExposed()) || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return framed(own);
    WINDOW_FRAME frame = framed(own);
    const auto none = [](const WINDOW_FRAME& f) { return f.left + f.top + f.right + f.bottom == 0; };
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (!none(frame))
            break;
        if (other != own && other->isExposed())
            frame = framed(other);
    }
    return none(frame) ? WINDOW_FRAME{5, 30, 5, 5} : frame;
}

class CDialogFit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A dialog's window, as it is shown: after the dialog has placed
        // itself (over its parent) and before the window system shows it.
        if (event->type() == QEvent::Show) {
            if (QDialog* dialog = dialogOf(watched)) {
                fit(*dialog);
                m_Unframed.emplace_back(dialog);
            }
        } else if (event->type() == QEvent::Expose && !m_Unframed.empty()) {
            // The window system has framed and placed it: fitted again with
            // the frame it has.
            auto* window = qobject_cast<QWindow*>(watched);
            const auto framed = std::find_if(m_Unframed.begin(), m_Unframed.end(), [window](const auto& d) {
                return d && d->windowHandle() == window;
            });
            if (window && window->isExposed() && framed != m_Unframed.end()) {
                QPointer<QDialog> dialog = *framed;
                m_Unframed.erase(framed);
                fit(*dialog);
            }
            m_Unframed.erase(std::remove(m_Unframed.begin(), m_Unframed.end(), nullptr), m_Unframed.end());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QDialog* dialogOf(QObject* watched)
    {
        auto* window = qobject_cast<QWindow*>(watched);
        // Menus, tooltips and the main window are shown far more often.
        if (!window || window->type() != Qt::Dialog)
            return nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window)
                return qobject_cast<QDialog*>(widget);
        }
        return nullptr;
    }

    static void fit(QDialog& dialog)
    {
        QRect at = dialog.geometry();
        // Qt opens a window no larger than two thirds of the screen, and a
        // dialog whose content scrolls would scroll where the screen has
        // room for all of it: unless the dialog sized itself, it opens at
        // the size it asks for, about the same centre, as far as the room
        // allows.
        if (!dialog.testAttribute(Qt::WA_Resized) && dialog.findChild<CDialogScrollArea*>()) {
            const QPoint centre = at.center();
            at.setSize(dialog.sizeHint().expandedTo(dialog.minimumSize()));
            at.moveCenter(centre);
        }
        QScreen* screen = QGuiApplication::screenAt(at.center());
        if (!screen)
            screen = dialog.screen();
        if (!screen)
            return;
        const QRect room = screen->availableGeometry();
        const QSize least = dialog.minimumSize().expandedTo(dialog.minimumSizeHint());
        const WINDOW_TILE fitted =
            FitFramedWindow({room.x(), room.y(), room.width(), room.height()}, frameOf(dialog),
                            {at.x(), at.y(), at.width(), at.height()}, least.width(), least.height());
        const QRect to(fitted.x, fitted.y, fitted.width, fitted.height);
        if (to != dialog.geometry())
            dialog.setGeometry(to);
    }

    std::vector<QPointer<QDialog>> m_Unframed;
};

} // namespace

std::unique_ptr<QObject> KeepDialogsOnScreen()
{
    auto fit = std::make_unique<CDialogFit>();
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(fit.get());
    return fit;
}
