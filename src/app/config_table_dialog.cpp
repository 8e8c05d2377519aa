/*
 * Shows the performance comparison table for editing and hands the edited table back to the
 * caller. The dialog's list only mirrors m_Edit: adding and deleting go to m_Edit first, and the
 * list is then filled again from its lines. The comment stays in its text box until OK passes it
 * on. EditComparisonTable runs the dialog and takes the store out of m_Edit, but only after OK.
 */
#include "app/config_table_dialog.h"

#include "foundation/qt/window_helpers.h"

#include "app/config_doc.h"
#include "app/torvane_app.h"
#include "foundation/services.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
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

CConfigTableDialog::CConfigTableDialog(const CConfigStore& store, const CConfig* current, QWidget* parent)
    : QDialog(parent), m_Edit(store, current)
{
    setWindowTitle(QStringLiteral("Edit Performance Comparison Table"));

    m_List = new QTreeWidget(this);
    m_List->setColumnCount(2);
    m_List->setHeaderHidden(true);
    m_List->setRootIsDecorated(false);
    m_List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_List->setMinimumWidth(m_List->fontMetrics().averageCharWidth() * 70);
    // Four lines at most, with room to spare.
    m_List->setFixedHeight(m_List->fontMetrics().lineSpacing() * 6 + 2 * m_List->frameWidth() + 8);
    auto* listLabel = new QLabel(QStringLiteral("C&onfigurations:"), this);
    listLabel->setBuddy(m_List);

    m_Description = new QLineEdit(this);
    m_Description->setMaxLength(static_cast<int>(CConfigTableEdit::MAX_DESCRIPTION));
    m_Description->setMaximumWidth(m_Description->fontMetrics().averageCharWidth() * 20);
    auto* descriptionLabel = new QLabel(QStringLiteral("&Description:"), this);
    descriptionLabel->setBuddy(m_Description);
    m_Add = new QPushButton(QStringLiteral("&Add Current Configuration"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter typed in the
    // description could press this one.
    m_Add->setAutoDefault(false);
    m_Delete = new QPushButton(QStringLiteral("&Delete Configuration"), this);
    m_Delete->setAutoDefault(false);

    m_Comment = new QPlainTextEdit(this);
    // Without this, Tab would type a tab character into the comment instead of moving the focus
    // on.
    m_Comment->setTabChangesFocus(true);
    m_Comment->setPlainText(QString::fromStdString(m_Edit.GetComment()));
    m_Comment->setFixedHeight(m_Comment->fontMetrics().lineSpacing() * 4 + 12);
    auto* commentLabel = new QLabel(QStringLiteral("&Comment:"), this);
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

    m_Description->setEnabled(m_Edit.CanAdd());
    m_Add->setEnabled(m_Edit.CanAdd());
    connect(m_Add, &QPushButton::clicked, this, &CConfigTableDialog::onAdd);
    connect(m_Delete, &QPushButton::clicked, this, &CConfigTableDialog::onDelete);
    fillList();
    m_List->setFocus();
}

// Rebuilds the list with one item per line of m_Edit, in the same order; onDelete relies on that
// to use item positions as line numbers.
void CConfigTableDialog::fillList()
{
    m_List->clear();
    for (const std::string& line : m_Edit.Lines()) {
        // The text before the first tab is the description, the rest the subject: "A1\tTruck"
        // gives "A1" and "Truck". Without a tab the whole line lands in the first column and the
        // second stays empty.
        const std::size_t tab = line.find('\t');
        auto* item = new QTreeWidgetItem(m_List);
        item->setText(0, QString::fromStdString(line.substr(0, tab)));
        item->setText(
            1, QString::fromStdString(tab == std::string::npos ? std::string() : line.substr(tab + 1)));
    }
    m_List->clearSelection();
    m_List->setCurrentItem(nullptr);
    // The automatic comparison's descriptions are file names, often longer
    // than the twelve characters typed here.
    m_List->resizeColumnToContents(0);
    // With characters 7 pixels wide the minimum is 98: contents of 60 give 74 and so 98, contents
    // of 120 give 134.
    const int minimum = m_List->fontMetrics().averageCharWidth() * DESCRIPTION_COLUMN_CHARACTERS;
    m_List->setColumnWidth(
        0, std::max(minimum, m_List->columnWidth(0) + m_List->fontMetrics().averageCharWidth() * 2));
}

// The typed description must reach m_Edit before the add, which takes no arguments. Once added,
// the field shows the description m_Edit then holds; when none was given, the focus returns to the
// field and the list stays as it is.
void CConfigTableDialog::onAdd()
{
    m_Edit.SetDescription(m_Description->text().toStdString());
    switch (m_Edit.AddCurrentConfiguration()) {
    case CConfigTableEdit::AddResult::Added:
        m_Description->setText(QString::fromStdString(m_Edit.GetDescription()));
        fillList();
        break;
    case CConfigTableEdit::AddResult::NoDescription:
        m_Description->setFocus();
        break;
    default:
        break;
    }
}

void CConfigTableDialog::onDelete()
{
    // All positions are collected before anything is deleted, so they refer to the same listing.
    std::vector<int> selected;
    for (QTreeWidgetItem* item : m_List->selectedItems())
        selected.push_back(m_List->indexOfTopLevelItem(item));
    m_Edit.DeleteLines(std::move(selected));
    fillList();
}

void CConfigTableDialog::accept()
{
    m_Edit.SetComment(m_Comment->toPlainText().toStdString());
    QDialog::accept();
}

std::unique_ptr<CConfigStore> EditComparisonTable(const CConfigStore& store, QWidget* parent)
{
    const CTorvaneApp* app = GetTorvaneApp();
    const CConfigDoc* current = app ? app->GetCurrentConfigDoc() : nullptr;
    // An incomplete configuration counts as none, so the dialog gets null for it.
    const CConfig* config = current && current->IsConfigComplete() ? &current->GetConfig() : nullptr;
    CConfigTableDialog dialog(store, config, parent);
    // Null tells the caller that nothing was accepted; otherwise the caller owns the returned
    // store.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.Edit().TakeStore();
}
