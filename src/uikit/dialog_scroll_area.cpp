#include "uikit/dialog_scroll_area.h"

#include <QScrollBar>

#include <algorithm>

namespace {

// Lines of the dialog's font the scrolled part keeps at its smallest.
constexpr int LEAST_LINES = 6;

} // namespace

CDialogScrollArea::CDialogScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Not expanding, as a scroll area is: Qt opens a window whose layout
    // expands at no more than two thirds of the screen, and the dialog would
    // scroll where the screen has room for all of it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize CDialogScrollArea::sizeHint() const
{
    // QScrollArea's own is bounded to some lines of text: a dialog would open
    // scrolling where the screen has room for it all.
    if (!widget())
        return QScrollArea::sizeHint();
    const int edges = 2 * frameWidth();
    return widget()->sizeHint() + QSize(edges, edges);
}

QSize CDialogScrollArea::minimumSizeHint() const
{
    if (!widget())
        return QScrollArea::minimumSizeHint();
    const int edges = 2 * frameWidth();
    const QSize least = widget()->minimumSizeHint();
    return {least.width() + verticalScrollBar()->sizeHint().width() + edges,
            std::min(least.height(), LEAST_LINES * fontMetrics().lineSpacing()) + edges};
}
