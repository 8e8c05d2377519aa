#pragma once
// What a person working by keyboard needs of a window: every mnemonic (Alt
// and a letter) leads to one control only, and every field can be reached by
// the mnemonic of its label. KeyboardProblems walks a window's widgets and
// names each breach; an empty list is a window that passes.
#include "foundation/label_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QChar>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>

namespace keyboard_checks {

inline QString Describe(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        name += QStringLiteral(" \"") + label->text() + QLatin1Char('"');
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        name += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        name += QStringLiteral(" \"") + group->title() + QLatin1Char('"');
    return name;
}

// A scrolled field (a list, a text, a grid), not a plain scrolled container.
inline bool IsScrolledField(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) && !qobject_cast<const QScrollArea*>(widget);
}

// A widget that belongs to another widget's inside: a combo box's list or
// edit field, a spin box's edit field, a list's viewport, a grid's cells.
inline bool IsPartOfAnother(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            IsScrolledField(up))
            return true;
    return false;
}

// A control the user types into or chooses from, which a label names.
inline bool IsField(const QWidget* widget)
{
    if (!(widget->focusPolicy() & Qt::TabFocus))
        return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || IsScrolledField(widget);
}

// The control before widget in the Tab order.
inline const QWidget* TabbedBefore(const QWidget* widget)
{
    for (const QWidget* before = widget->previousInFocusChain(); before && before != widget;
         before = before->previousInFocusChain())
        if ((before->focusPolicy() & Qt::TabFocus) && before->isVisibleTo(widget->window()))
            return before;
    return nullptr;
}

// A label whose mnemonic leads to widget; null for none.
inline const QLabel* MnemonicLabelOf(const QWidget* widget)
{
    for (const QLabel* label : widget->window()->findChildren<QLabel*>())
        if (label->buddy() == widget && label->isVisibleTo(widget->window()) &&
            MnemonicOf(label->text().toStdString()))
            return label;
    return nullptr;
}

// The first field of a group box whose title has a mnemonic: Alt and the
// letter move the focus into the group, to that field.
inline bool IsFirstFieldOfAGroup(const QWidget* field)
{
    for (const QWidget* up = field->parentWidget(); up; up = up->parentWidget()) {
        const auto* group = qobject_cast<const QGroupBox*>(up);
        if (!group)
            continue;
        if (!MnemonicOf(group->title().toStdString()))
            return false;
        for (const QWidget* inside : group->findChildren<QWidget*>())
            if (IsField(inside) && inside->isVisibleTo(group))
                return inside == field;
        return false;
    }
    return false;
}

// A labelled field of a group box whose first field a mnemonic reaches (a
// gear count, then its ratios): Tab goes on from there.
inline bool FollowsAReachedFieldOfItsGroup(const QWidget* field)
{
    const QWidget* group = field->parentWidget();
    while (group && !qobject_cast<const QGroupBox*>(group))
        group = group->parentWidget();
    if (!group)
        return false;
    for (const QWidget* inside : group->findChildren<QWidget*>())
        if (IsField(inside) && inside->isVisibleTo(group))
            return inside != field && (MnemonicLabelOf(inside) || IsFirstFieldOfAGroup(inside));
    return false;
}

// A field that is a value of the check box or radio button before it, with
// only other such values in between ("User-Entered Loss: [ 12 ] hp"): that
// option's mnemonic reaches it. Such a field carries its own name as its
// accessible name.
inline bool IsValueOfAnOption(const QWidget* field)
{
    if (field->accessibleName().isEmpty())
        return false;
    const QWidget* before = TabbedBefore(field);
    while (before && IsField(before) && !before->accessibleName().isEmpty() && !MnemonicLabelOf(before))
        before = TabbedBefore(before);
    const auto* option = qobject_cast<const QAbstractButton*>(before);
    return option && option->isCheckable() && MnemonicOf(option->text().toStdString());
}

// A radio button among others of its group that a mnemonic reaches: the
// arrow keys move between them.
inline bool IsInAReachedGroup(const QAbstractButton* button)
{
    if (!qobject_cast<const QRadioButton*>(button))
        return false;
    const QList<QAbstractButton*> group = button->group()
                                              ? button->group()->buttons()
                                              : button->parentWidget()->findChildren<QAbstractButton*>();
    for (const QAbstractButton* other : group)
        if (qobject_cast<const QRadioButton*>(other) && other->parentWidget() == button->parentWidget() &&
            (MnemonicOf(other->text().toStdString()) || MnemonicLabelOf(other)))
            return true;
    return false;
}

// A button that Enter or Escape already reaches: the default one, "OK",
// "Cancel" and "Close", and the accepting and rejecting buttons of a button
// box.
inline bool IsReachedByEnterOrEscape(const QAbstractButton* button)
{
    if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isDefault())
        return true;
    if (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Close")}.contains(
            button->text()))
        return true;
    for (const QWidget* up = button->parentWidget(); up; up = up->parentWidget())
        if (const auto* box = qobject_cast<const QDialogButtonBox*>(up)) {
            const QDialogButtonBox::ButtonRole role = box->buttonRole(const_cast<QAbstractButton*>(button));
            return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole;
        }
    return false;
}

// A button that shows a symbol (">>"), not a word: it has no letter to
// underline, and Tab reaches it.
inline bool ShowsASymbol(const QAbstractButton* button)
{
    const QString text = button->text();
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

inline QString LetterText(std::uint32_t letter)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(&letter), 1);
}

// The breaches of window, each a line naming the widgets concerned. Only the
// widgets a person sees count (hidden ones have no key).
inline QStringList KeyboardProblems(QWidget* window)
{
    QStringList problems;
    std::multimap<std::uint32_t, const QWidget*> owners;
    const auto own = [&owners](const QString& text, const QWidget* owner) {
        if (const std::uint32_t letter = MnemonicOf(text.toStdString()))
            owners.emplace(letter, owner);
    };
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) || IsPartOfAnother(widget, window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (MnemonicOf(label->text().toStdString()) && !label->buddy())
                problems << QStringLiteral("mnemonic leads nowhere: ") + Describe(label);
            if (label->buddy())
                own(label->text(), label->buddy());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            own(button->text(), button);
            if (!ShowsASymbol(button) && !MnemonicOf(button->text().toStdString()) &&
                !IsReachedByEnterOrEscape(button) && !MnemonicLabelOf(button) && !IsInAReachedGroup(button))
                problems << QStringLiteral("button without a mnemonic: ") + Describe(button);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            own(group->title(), group);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                own(tabs->tabText(i), tabs);
        }
    }
    for (auto at = owners.begin(); at != owners.end();) {
        const auto [first, last] = owners.equal_range(at->first);
        QStringList sharing;
        for (auto it = first; it != last; ++it)
            if (!sharing.contains(Describe(it->second)))
                sharing << Describe(it->second);
        if (sharing.size() > 1)
            problems << QStringLiteral("Alt+") + LetterText(at->first).toUpper() +
                            QStringLiteral(" is shared by ") + sharing.join(QStringLiteral(", "));
        at = last;
    }
    // A window of one field needs no key to reach it: the field is where the
    // window opens and where Tab always comes back to.
    const auto fieldCount = std::count_if(widgets.begin(), widgets.end(), [window](const QWidget* widget) {
        return widget->isVisibleTo(window) && !IsPartOfAnother(widget, window) && IsField(widget);
    });
    for (const QWidget* widget : widgets) {
        if (fieldCount < 2 || !widget->isVisibleTo(window) || IsPartOfAnother(widget, window) ||
            !IsField(widget))
            continue;
        const QLabel* named = nullptr;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == widget && label->isVisibleTo(window))
                named = label;
        const bool reached = (named && MnemonicOf(named->text().toStdString())) ||
                             IsValueOfAnOption(widget) || IsFirstFieldOfAGroup(widget) ||
                             (named && FollowsAReachedFieldOfItsGroup(widget));
        if (reached)
            continue;
        if (!named)
            problems << QStringLiteral("field without a label: ") + Describe(widget);
        else
            problems << QStringLiteral("label without a mnemonic: ") + Describe(named);
    }
    return problems;
}

} // namespace keyboard_checks
