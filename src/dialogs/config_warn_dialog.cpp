#include "dialogs/config_warn_dialog.h"

#include "dialogs/string_ids.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/config_warnings.h"

#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <climits>

namespace {

// Keeps the text off the list's border, on either side.
constexpr int TEXT_INSET = 4;

// The notes read in the desktop's own font, as every other window does (a
// font of fixed points stood out at twice their size).
QFont listFont()
{
    return QApplication::font();
}

} // namespace

// Draws each note word-wrapped at the list's width; a row is as tall as its
// wrapped text plus the font's descent.
class CNotesRowDelegate : public QStyledItemDelegate {
public:
    explicit CNotesRowDelegate(QObject* parent) : QStyledItemDelegate(parent), m_Font(listFont()) {}
    void SetWrapWidth(int width) { m_WrapWidth = width; }
    int WrapWidth() const { return m_WrapWidth; }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const QFontMetrics metrics(m_Font);
        const QRect text = metrics.boundingRect(QRect(0, 0, textWidth(), INT_MAX / 2), Qt::TextWordWrap,
                                                index.data(Qt::DisplayRole).toString());
        return QSize(m_WrapWidth, text.height() + metrics.descent());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& colours = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? colours.highlight() : colours.base());
        painter->setFont(m_Font);
        painter->setPen(selected ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text));
        const QRect text(option.rect.left() + TEXT_INSET, option.rect.top(), textWidth(),
                         option.rect.height());
        painter->drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.initFrom(option.widget);
            focus.rect = option.rect;
            focus.backgroundColor =
                selected ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base);
            const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
    }

private:
    int textWidth() const { return std::max(1, m_WrapWidth - 2 * TEXT_INSET); }

    QFont m_Font;
    int m_WrapWidth = 100;
};

CConfigWarnWindow::CConfigWarnWindow(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(tr("Advisory Notes"));
    // A dialog window over its owner, the main window, so that the window
    // manager keeps it above it: a plain window, owner or not, falls behind
    // the maximised main window as soon as that is clicked or a message box
    // over it closes.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/advisory_notes.svg")));
    setMinimumSize(300, 200);
    m_List = new QListWidget(this);
    m_List->setObjectName(QStringLiteral("notes"));
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_List->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_List->setUniformItemSizes(false);
    m_List->setWordWrap(true);
    m_Rows = new CNotesRowDelegate(m_List);
    m_List->setItemDelegate(m_Rows);
    m_Hint = new QPushButton(tr("&Hint"), this);
    m_Hint->setObjectName(QStringLiteral("hint"));
    m_Close = new QPushButton(tr("&Close"), this);
    m_Close->setObjectName(QStringLiteral("close"));
    m_Hint->setDefault(true);
    // The buttons keep the size they start with.
    const QSize button = m_Hint->sizeHint().expandedTo(m_Close->sizeHint()).expandedTo(QSize(75, 0));
    m_Hint->setFixedSize(button);
    m_Close->setFixedSize(button);
    setTabOrder(m_List, m_Hint);
    setTabOrder(m_Hint, m_Close);
    connect(m_Hint, &QPushButton::clicked, this, &CConfigWarnWindow::ShowHint);
    connect(m_Close, &QPushButton::clicked, this, &CConfigWarnWindow::reject);
    connect(m_List, &QListWidget::itemDoubleClicked, this, [this] { ShowHint(); });
    resize(440, 300);
    m_List->setFocus();
}

int CConfigWarnWindow::WrapWidth() const
{
    return m_Rows->WrapWidth();
}

void CConfigWarnWindow::SetWarnings(const CConfigWarnValues& notes)
{
    m_Notes = notes;
    refill();
}

void CConfigWarnWindow::refill()
{
    // The scroll bar's width is kept free so that a row wraps the same with
    // or without it.
    const int frame = 2 * m_List->frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_List);
    m_Rows->SetWrapWidth(std::max(1, m_List->width() - frame - bar));
    m_List->setUpdatesEnabled(false);
    m_List->clear();
    for (int i = 0; i < m_Notes.GetCount(); ++i) {
        auto* row = new QListWidgetItem(QString::fromStdString(m_Notes.GetWarning(i)), m_List);
        row->setData(Qt::UserRole, i);
    }
    if (m_List->count() > 0)
        m_List->setCurrentRow(0);
    m_List->setUpdatesEnabled(true);
}

void CConfigWarnWindow::ShowHint()
{
    const QListWidgetItem* row = m_List->currentItem();
    if (!row || !row->isSelected())
        return;
    const int note = row->data(Qt::UserRole).toInt();
    ShowCaptionedMessage(m_Notes.GetHint(note), LoadStringOrThrow(IDS_HINT_CAPTION),
                         MB_OK | MB_ICONINFORMATION);
}

void CConfigWarnWindow::accept()
{
    ShowHint();
}

void CConfigWarnWindow::reject()
{
    hide();
    // The model's object owns this window; releasing it deletes the window
    // once this event is done.
    DestroyConfigWarnDlg();
}

void CConfigWarnWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QSize size = event->size();
    if (m_FirstSize) {
        m_FirstSize = false;
        m_Margin = NotesMargin(size.width());
    }
    const NOTES_LAYOUT layout =
        LayOutNotes(size.width(), size.height(), m_Hint->width(), m_Hint->height(), m_Margin);
    m_Close->move(layout.close.x, layout.close.y);
    m_Hint->move(layout.hint.x, layout.hint.y);
    m_List->setGeometry(layout.list.x, layout.list.y, layout.list.width, layout.list.height);
    refill();
}

CConfigWarnDlg::~CConfigWarnDlg()
{
    if (m_Window) {
        m_Window->hide();
        m_Window->deleteLater();
    }
}

void CConfigWarnDlg::Create(const CConfigWarnings& notes)
{
    if (!m_Window)
        m_Window = new CConfigWarnWindow(m_Owner.data());
    CConfigWarnValues copied;
    copied.SetWarnings(notes);
    m_Window->SetWarnings(copied);
    m_Window->show();
    m_Window->raise();
    m_Window->activateWindow();
}

void CConfigWarnDlg::SetWarnings(const CConfigWarnings& notes)
{
    if (!m_Window)
        return;
    CConfigWarnValues copied;
    copied.SetWarnings(notes);
    m_Window->SetWarnings(copied);
}

std::unique_ptr<CAdvisoryNotesWindow> CConfigWarnDlgFactory::MakeAdvisoryNotesWindow()
{
    return std::make_unique<CConfigWarnDlg>(m_Owner.data());
}
