#include "app/more_windows_dialog.h"

#include "app/rules/window_list.h"
#include "uikit/window_helpers.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list shows this many rows at least, so that a few windows do not make
// a narrow slit of it, and at most this many before it scrolls.
constexpr int LEAST_ROWS = 8;
constexpr int MOST_ROWS = 16;
// Wide enough for a short title at least; a longer one widens the list up
// to most of the screen, past which it is elided in the middle, where a
// window's own name and the document's file name at either end still show.
constexpr int LEAST_CHARACTERS = 40;
constexpr double MOST_OF_SCREEN = 0.8;

} // namespace

CMoreWindowsDialog::CMoreWindowsDialog(const CWindowList& windows, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Select Window"));

    m_List = new QListWidget(this);
    m_List->setTextElideMode(Qt::ElideMiddle);
    m_List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& title : windows.Titles())
        m_List->addItem(QString::fromStdString(title));
    if (m_List->count() > 0)
        m_List->setCurrentRow(std::max(windows.Active(), 0));
    connect(m_List, &QListWidget::itemDoubleClicked, this, &CMoreWindowsDialog::accept);

    const QFontMetrics metrics = m_List->fontMetrics();
    const int frame = 2 * m_List->frameWidth();
    const int scrollBar = m_List->verticalScrollBar()->sizeHint().width();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int mostWidth =
        screen ? static_cast<int>(screen->availableGeometry().width() * MOST_OF_SCREEN) : QWIDGETSIZE_MAX;
    const int leastWidth = metrics.averageCharWidth() * LEAST_CHARACTERS;
    const int textWidth = std::max(std::min(m_List->sizeHintForColumn(0), mostWidth), leastWidth);
    const int rowHeight = std::max(m_List->sizeHintForRow(0), metrics.height());
    const int rows = std::clamp(m_List->count(), LEAST_ROWS, MOST_ROWS);
    m_List->setMinimumSize(textWidth + frame + scrollBar + 8, rows * rowHeight + frame);

    // A label, so that the list has a key and a name for those who cannot
    // see the window.
    QLabel* label = BuddyLabel(tr("&Windows:"), m_List, this);
    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_List, 1);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    m_List->setFocus();
}

void CMoreWindowsDialog::accept()
{
    const QList<QListWidgetItem*> selected = m_List->selectedItems();
    if (selected.isEmpty())
        return;
    m_Chosen = m_List->row(selected.front());
    QDialog::accept();
}
