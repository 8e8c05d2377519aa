#include "uikit/area_fit.h"

#include "uikit/tiling/window_tiling.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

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
