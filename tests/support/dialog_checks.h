#pragma once
// What the dialog tests ask of a dialog's widgets.
#include <QLabel>
#include <QWidget>
#include <QWindow>

// The label whose mnemonic takes the focus to field; none without one.
inline QLabel* BuddyLabelOf(QWidget* dialog, QWidget* field)
{
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

// Whether the window system keeps window above owner: a window transient
// for the owner's, of a kind that X11 marks as such (a dialog or a tool
// window; Qt leaves a plain window with an owner unmarked, and the window
// manager then lets the owner cover it).
inline bool StaysAboveItsOwner(const QWidget& window, const QWidget& owner)
{
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && window.windowHandle() && owner.windowHandle() &&
           window.windowHandle()->transientParent() == owner.windowHandle() &&
           (type == Qt::Dialog || type == Qt::Tool);
}
