/*
 * Keeps two combo boxes and two lists in step with a CEngineSelect. A user's choice goes to it
 * through an OnSelChange method, and after all but a rating choice Show refills the four widgets
 * from it. Refilling blocks the widgets' signals, so it does not count as a choice. Ratings are
 * drawn by CTabStopDelegate, which sets tab-separated text in columns of equal pitch.
 */
#include "uikit/engine_select_controls.h"

#include "model/engine_select.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

namespace {

void showCombo(QComboBox* combo, const ENGINE_SELECT_LIST& list)
{
    // Clearing and filling change the current index; unblocked, that would call the handlers, and
    // through them Show, again.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const ENGINE_SELECT_ITEM& item : list.items)
        combo->addItem(QString::fromStdString(item.text), item.data);
    // An index of -1 leaves nothing chosen.
    combo->setCurrentIndex(list.selected);
}

void showList(QListWidget* widget, const ENGINE_SELECT_LIST& list)
{
    const QSignalBlocker block(widget);
    widget->clear();
    for (const ENGINE_SELECT_ITEM& item : list.items) {
        // Constructing the item with the list as parent appends it and hands over ownership.
        auto* row = new QListWidgetItem(QString::fromStdString(item.text), widget);
        row->setData(Qt::UserRole, item.data);
    }
    widget->setCurrentRow(list.selected);
    if (widget->currentItem())
        widget->scrollToItem(widget->currentItem());
}

int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Shared by paint and sizeHint, so the width asked for matches where the text is drawn.
int textMargin(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

} // namespace

CTabStopDelegate::CTabStopDelegate(int tabStop, QObject* parent)
    : QStyledItemDelegate(parent), m_TabStop(tabStop)
{
}

QList<int> CTabStopDelegate::ColumnStarts(const QString& text) const
{
    // With a tab stop of 50, "a\tb\tc" gives 0, 50 and 100; text without tabs gives just 0.
    QList<int> starts;
    const qsizetype columns = text.split(QLatin1Char('\t')).size();
    for (qsizetype i = 0; i < columns; ++i)
        starts.append(static_cast<int>(i) * m_TabStop);
    return starts;
}

int CTabStopDelegate::TextWidth(const QString& text, const QFontMetrics& metrics) const
{
    const QStringList columns = text.split(QLatin1Char('\t'));
    // Columns before the last count as whole tab stops whatever their text: two tabs at a stop of
    // 50 and a last column 12 wide make 112.
    return static_cast<int>(columns.size() - 1) * m_TabStop + metrics.horizontalAdvance(columns.back());
}

void CTabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QString text = background.text;
    // The style draws the row without its text, so background and selection look as usual and the
    // columns are then painted on top.
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QStringList columns = text.split(QLatin1Char('\t'));
    const QList<int> starts = ColumnStarts(text);
    const QRect area = option.rect.adjusted(textMargin(widget), 0, 0, 0);
    // The pen and font set below must not carry over to whatever the view paints next.
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(
        option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                             selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // Each cell reaches to the row's right edge, so a long text is not cut at the next stop.
        const QRect cell(area.left() + starts[i], area.top(), area.width() - starts[i], area.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, columns[i]);
    }
    painter->restore();
}

QSize CTabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Only the width is replaced, to fit the tab stops; the height remains the base class's.
    size.setWidth(TextWidth(text, option.fontMetrics) + 2 * textMargin(option.widget));
    return size;
}

CEngineSelectControls::CEngineSelectControls(CEngineSelect& select, QComboBox* ratingType, QComboBox* year,
                                             QListWidget* engineType, QListWidget* rating, QObject* parent)
    : QObject(parent), m_Select(select), m_RatingType(ratingType), m_Year(year), m_EngineType(engineType),
      m_Rating(rating)
{
    // The stop is measured from the list's font at this moment, so the font must be set
    // beforehand. The list is the delegate's parent because a view does not take ownership of its
    // delegate.
    m_Rating->setItemDelegate(new CTabStopDelegate(RatingTabStop(m_Rating->fontMetrics()), m_Rating));
    connect(m_RatingType, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_Select.OnSelChangeRatingType(index);
        Show();
    });
    connect(m_Year, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_Select.OnSelChangeYear(index);
        Show();
    });
    // By the selection, not the current row: a list that takes the focus
    // makes its first row current without choosing it.
    connect(m_EngineType, &QListWidget::itemSelectionChanged, this, [this] {
        m_Select.OnSelChangeEngineType(selectedRow(m_EngineType));
        Show();
    });
    // A rating choice is only passed on; the widgets are not refilled.
    connect(m_Rating, &QListWidget::itemSelectionChanged, this,
            [this] { m_Select.OnSelChangeRating(selectedRow(m_Rating)); });
}

void CEngineSelectControls::Init(std::uint16_t vehicleMask, bool keepUnlisted)
{
    // Comes before Show, which only reads what CEngineSelect holds.
    m_Select.InitControls(vehicleMask, keepUnlisted);
    Show();
}

void CEngineSelectControls::Show()
{
    showCombo(m_RatingType, m_Select.RatingTypes());
    showCombo(m_Year, m_Select.Years());
    showList(m_EngineType, m_Select.EngineTypes());
    showList(m_Rating, m_Select.Ratings());
}

int CEngineSelectControls::RatingTabStop(const QFontMetrics& metrics)
{
    // A sample text sets the column width, and three spaces keep the columns apart.
    return metrics.horizontalAdvance(QStringLiteral("0000/0000@0000")) +
           metrics.horizontalAdvance(QStringLiteral("   "));
}

int CEngineSelectControls::RatingListWidth(const QFontMetrics& metrics)
{
    // Three full stops, a last column as wide as "#1" and 8 pixels to spare: with a stop of 100
    // and "#1" 14 wide, 322.
    return 3 * RatingTabStop(metrics) + metrics.horizontalAdvance(QStringLiteral("#1")) + 8;
}
