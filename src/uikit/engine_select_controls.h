#pragma once
// The four controls of the engine-rating chooser bound to a CEngineSelect:
// each selection change goes to the chooser's handler and the lists are shown
// again as the chooser holds them, in its order (the controls never sort).
// Every rating row keeps its rating id as its item data, and its
// tab-separated columns are drawn at the rating list's tab stops.
#include <QObject>
#include <QStyledItemDelegate>

class CEngineSelect;
class QComboBox;
class QListWidget;

// Draws a row's tab-separated columns, column i at i tab stops from the left.
class CTabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // tabStop: the distance between stops in pixels.
    explicit CTabStopDelegate(int tabStop, QObject* parent = nullptr);
    int TabStop() const { return m_TabStop; }
    // Where each column of text starts, from the row's left text margin.
    QList<int> ColumnStarts(const QString& text) const;
    // The text's width as drawn: the last column's start plus its width.
    int TextWidth(const QString& text, const QFontMetrics& metrics) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_TabStop;
};

class CEngineSelectControls : public QObject {
    Q_OBJECT
public:
    CEngineSelectControls(CEngineSelect& select, QComboBox* ratingType, QComboBox* year,
                          QListWidget* engineType, QListWidget* rating, QObject* parent = nullptr);

    // The chooser's InitControls with the mask, then every list shown.
    void Init(std::uint16_t vehicleMask, bool keepUnlisted = false);
    // Every list shown as the chooser holds it, without notifications.
    void Show();

    // The stop distance that fits the widest column of a rating line in the
    // rating list's font ("1650/1750@1800" and a gap).
    static int RatingTabStop(const QFontMetrics& metrics);
    // The rating list's width for the widest line at that tab stop.
    static int RatingListWidth(const QFontMetrics& metrics);

private:
    CEngineSelect& m_Select;
    QComboBox* m_RatingType;
    QComboBox* m_Year;
    QListWidget* m_EngineType;
    QListWidget* m_Rating;
};
