/*
 * Draws a list row in two passes: the style paints the item with its text emptied, then the text
 * is split at its tabs and the fields are drawn side by side, shortened with an ellipsis where
 * they do not fit. The constructor only stores the column shares and the grey value; paint works
 * out positions afresh from the row's rectangle, so the columns follow the list's width.
 */
#include "dialogs/tab_columns_delegate.h"

#include <QApplication>
#include <QPainter>

CTabColumnsDelegate::CTabColumnsDelegate(std::vector<int> percents, int greyValue, QObject* parent)
    : QStyledItemDelegate(parent), m_Percents(std::move(percents)), m_GreyValue(greyValue)
{
}

void CTabColumnsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    const QString text = base.text;
    // Left in place, the raw tabbed string would be drawn by the style underneath the columns.
    base.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The background, selection and focus as the style draws them; the text is ours.
    style->drawControl(QStyle::CE_ItemViewItem, &base, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const bool grey = index.data(Qt::UserRole).toInt() == m_GreyValue;
    QColor colour = option.palette.color(QPalette::Active, QPalette::Text);
    if (selected)
        colour = option.palette.color(QPalette::Active, QPalette::HighlightedText);
    else if (grey)
        colour = option.palette.color(QPalette::Disabled, QPalette::Text);
    painter->save();
    painter->setPen(colour);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &base, widget);
    const QStringList fields = text.split(QLatin1Char('\t'));
    const int columns = static_cast<int>(m_Percents.size()) + 1;
    // Where column i starts; the first starts where the style puts the text.
    const auto start = [&](int i) {
        // In a row 200 pixels wide starting at 0, a share of 40 puts its column at 80.
        return i == 0 ? area.left()
                      : option.rect.left() +
                            option.rect.width() * m_Percents[static_cast<std::size_t>(i - 1)] / 100;
    };
    // Surplus fields are dropped, and missing ones leave their columns blank.
    for (int i = 0; i < std::min<int>(fields.size(), columns); ++i) {
        const int left = start(i);
        // The gap of 4 keeps neighbouring texts apart: with the next column at 80, this one ends
        // at 76.
        const int right = i + 1 < columns ? start(i + 1) - 4 : area.right();
        const QRect cell(QPoint(left, area.top()), QPoint(right, area.bottom()));
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(fields[i], Qt::ElideRight, cell.width()));
    }
    painter->restore();
}
