#pragma once
// What the dialog tests ask of a dialog's widgets.
#include <QLabel>
#include <QWidget>

// The label whose mnemonic takes the focus to field; none without one.
inline QLabel* BuddyLabelOf(QWidget* dialog, QWidget* field)
{
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}
