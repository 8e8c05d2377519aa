#pragma once
// The part of a dialog that scrolls where its screen has no room for all of
// it; the dialog's buttons stay outside, always in view. Where there is room
// it asks for the whole of its content and shows no scroll bar: the dialog
// opens as it would without it. KeepDialogsOnScreen makes a dialog smaller
// than that only where the screen must.
#include <QScrollArea>

class CDialogScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CDialogScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // As narrow as its content can be beside a scroll bar; a few lines high.
    QSize minimumSizeHint() const override;
};
