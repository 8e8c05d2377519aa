/*
 * Builds the widgets for editing a comparison table and translates between the rows' text lines
 * and the list control. The constructor wires Add and Delete to virtual handlers that the derived
 * dialog answers. The positions selectedLines returns match the order of the lines last given to
 * fillList. No rows are kept here, so the list has to be filled again when the derived dialog's
 * copy changes.
 */
#include "documents/comparison_table_dialog.h"

#include "uikit/window_helpers.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for a description of twelve characters before the subject.
constexpr int DESCRIPTION_COLUMN_CHARACTERS = 14;

} // namespace

CComparisonTableDialog::CComparisonTableDialog(const TEXTS& texts, std::size_t maxDescription, bool canAdd,
                                               const std::string& comment, QWidget* parent)
    : QDialog(parent)
{
    // The derived dialog's texts are looked up under this class's translation context, so they
    // must be marked for it or they stay in English.
    setWindowTitle(tr(texts.caption));

    m_List = new QTreeWidget(this);
    m_List->setColumnCount(2);
    m_List->setHeaderHidden(true);
    m_List->setRootIsDecorated(false);
    m_List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_List->setMinimumWidth(m_List->fontMetrics().averageCharWidth() * 70);
    // Four lines at most, with room to spare.
    m_List->setFixedHeight(m_List->fontMetrics().lineSpacing() * 6 + 2 * m_List->frameWidth() + 8);
    auto* listLabel = new QLabel(tr(texts.list), this);
    listLabel->setBuddy(m_List);

    m_Description = new QLineEdit(this);
    m_Description->setMaxLength(static_cast<int>(maxDescription));
    m_Description->setMaximumWidth(m_Description->fontMetrics().averageCharWidth() * 20);
    auto* descriptionLabel = new QLabel(tr(texts.description), this);
    descriptionLabel->setBuddy(m_Description);
    m_Add = new QPushButton(tr(texts.add), this);
    // An auto-default button in a QDialog can answer the Return key; turned off here, so that
    // Return in the description box does not press Add or Delete.
    m_Add->setAutoDefault(false);
    m_Delete = new QPushButton(tr(texts.remove), this);
    m_Delete->setAutoDefault(false);

    m_Comment = new QPlainTextEdit(this);
    // Tab moves on to the next widget instead of being typed into the comment.
    m_Comment->setTabChangesFocus(true);
    m_Comment->setPlainText(QString::fromStdString(comment));
    m_Comment->setFixedHeight(m_Comment->fontMetrics().lineSpacing() * 4 + 12);
    auto* commentLabel = new QLabel(tr("&Comment:"), this);
    commentLabel->setBuddy(m_Comment);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* addRow = new QHBoxLayout;
    addRow->addWidget(descriptionLabel);
    addRow->addWidget(m_Description);
    addRow->addWidget(m_Add);
    addRow->addStretch();
    addRow->addWidget(m_Delete);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(m_List);
    layout->addLayout(addRow);
    layout->addWidget(commentLabel);
    layout->addWidget(m_Comment);
    layout->addWidget(buttons);

    setTabOrder(m_List, m_Description);
    setTabOrder(m_Description, m_Add);
    setTabOrder(m_Add, m_Delete);
    setTabOrder(m_Delete, m_Comment);

    m_Description->setEnabled(canAdd);
    m_Add->setEnabled(canAdd);
    connect(m_Add, &QPushButton::clicked, this, [this] { onAdd(); });
    connect(m_Delete, &QPushButton::clicked, this, [this] { onDelete(); });
    m_List->setFocus();
}

void CComparisonTableDialog::fillList(const std::vector<std::string>& lines)
{
    m_List->clear();
    for (const std::string& line : lines) {
        // Only the first tab splits the line; without one, substr(0, npos) puts the whole line in
        // the first column and the second stays empty.
        const std::size_t tab = line.find('\t');
        auto* item = new QTreeWidgetItem(m_List);
        item->setText(0, QString::fromStdString(line.substr(0, tab)));
        item->setText(
            1, QString::fromStdString(tab == std::string::npos ? std::string() : line.substr(tab + 1)));
    }
    // Drops both the selection and the current item, so that selectedLines is empty until the user
    // picks a row.
    m_List->clearSelection();
    m_List->setCurrentItem(nullptr);
    // The automatic comparisons' descriptions are file names and titles,
    // often longer than the twelve characters typed here.
    m_List->resizeColumnToContents(0);
    // At 7 pixels a character the column is at least 98 wide; contents needing 120 make it 134.
    const int minimum = m_List->fontMetrics().averageCharWidth() * DESCRIPTION_COLUMN_CHARACTERS;
    m_List->setColumnWidth(
        0, std::max(minimum, m_List->columnWidth(0) + m_List->fontMetrics().averageCharWidth() * 2));
}

std::vector<int> CComparisonTableDialog::selectedLines() const
{
    std::vector<int> selected;
    // Qt promises no order for selectedItems, so callers must not count on ascending positions.
    for (QTreeWidgetItem* item : m_List->selectedItems())
        selected.push_back(m_List->indexOfTopLevelItem(item));
    return selected;
}
