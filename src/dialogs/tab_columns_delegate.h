#pragma once
// Rows of a list whose text is tab-separated fields, drawn in columns that
// start at fixed shares of the list's width; rows whose item data (the user
// role) equals the grey value are drawn in the palette's disabled-text
// colour unless selected. The transmission and gear lists use it.
#include <QStyledItemDelegate>

#include <vector>

class CTabColumnsDelegate : public QStyledItemDelegate {
public:
    // percents: where the second and later columns start, in percent of the width.
    CTabColumnsDelegate(std::vector<int> percents, int greyValue, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::vector<int> m_Percents;
    int m_GreyValue;
};
