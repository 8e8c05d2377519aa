/*
 * Shows the rows and the comment of a simulation comparison and lets the user change them before
 * OK. Adding and deleting go through m_Edit first, and fillList then rebuilds the list from its
 * lines, so the widgets never hold rows that m_Edit lacks. The comment travels the other way only
 * once, when accept reads it back. EditSimComparisonTable finds the last run for the dialog and
 * takes the edited store out of it afterwards.
 */
#include "app/sim_table_dialog.h"

#include "foundation/qt/window_helpers.h"

#include "app/results_doc.h"
#include "app/torvane_app.h"
#include "foundation/services.h"
#include "simulation/sim_data.h"

#include <QDialogButtonBox>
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

CSimTableDialog::CSimTableDialog(const CSimStore& store, const CSimTable* run, QWidget* parent)
    : QDialog(parent), m_Edit(store, run)
{
    setWindowTitle(QStringLiteral("Edit Simulation Comparison Table"));

    m_List = new QTreeWidget(this);
    m_List->setColumnCount(2);
    m_List->setHeaderHidden(true);
    m_List->setRootIsDecorated(false);
    m_List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_List->setMinimumWidth(m_List->fontMetrics().averageCharWidth() * 70);
    // Four lines at most, with room to spare.
    m_List->setFixedHeight(m_List->fontMetrics().lineSpacing() * 6 + 2 * m_List->frameWidth() + 8);
    auto* listLabel = new QLabel(QStringLiteral("&Simulations:"), this);
    listLabel->setBuddy(m_List);

    m_Description = new QLineEdit(this);
    m_Description->setMaxLength(static_cast<int>(CSimTableEdit::MAX_DESCRIPTION));
    m_Description->setMaximumWidth(m_Description->fontMetrics().averageCharWidth() * 20);
    auto* descriptionLabel = new QLabel(QStringLiteral("Desc&ription:"), this);
    descriptionLabel->setBuddy(m_Description);
    m_Add = new QPushButton(QStringLiteral("&Add Current Simulation"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // Add or Delete instead of the dialog's default button.
    m_Add->setAutoDefault(false);
    m_Delete = new QPushButton(QStringLiteral("&Delete Simulation"), this);
    m_Delete->setAutoDefault(false);

    m_Comment = new QPlainTextEdit(this);
    // Tab moves on to the next control instead of typing a tab character into the comment.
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
    connect(m_Add, &QPushButton::clicked, this, &CSimTableDialog::onAdd);
    connect(m_Delete, &QPushButton::clicked, this, &CSimTableDialog::onDelete);
    fillList();
    m_List->setFocus();
}

void CSimTableDialog::fillList()
{
    m_List->clear();
    for (const std::string& line : m_Edit.Lines()) {
        // A line holds the description, a tab and the subject. Without a tab, find gives npos and
        // the first column takes the whole line; the second column needs its own test, because
        // npos + 1 wraps to 0 and would show the line twice.
        const std::size_t tab = line.find('\t');
        auto* item = new QTreeWidgetItem(m_List);
        item->setText(0, QString::fromStdString(line.substr(0, tab)));
        item->setText(
            1, QString::fromStdString(tab == std::string::npos ? std::string() : line.substr(tab + 1)));
    }
    // No row is left selected after a refill, so Delete acts only on rows the user has picked
    // since.
    m_List->clearSelection();
    m_List->setCurrentItem(nullptr);
    // The automatic comparison's descriptions are configuration titles, often
    // longer than the twelve characters typed here.
    m_List->resizeColumnToContents(0);
    // The column fits its contents plus two characters, but never less than the minimum. With an
    // average character of 7 pixels the minimum is 98: contents of 80 give 94, so 98 is used,
    // while contents of 120 give 134.
    const int minimum = m_List->fontMetrics().averageCharWidth() * DESCRIPTION_COLUMN_CHARACTERS;
    m_List->setColumnWidth(
        0, std::max(minimum, m_List->columnWidth(0) + m_List->fontMetrics().averageCharWidth() * 2));
}

void CSimTableDialog::onAdd()
{
    // The typed text must reach m_Edit before the add, which works from the description held
    // there. Adding can change that description, so it is written back to the field afterwards.
    m_Edit.SetDescription(m_Description->text().toStdString());
    switch (m_Edit.AddCurrentSimulation()) {
    case CSimTableEdit::AddResult::Added:
        m_Description->setText(QString::fromStdString(m_Edit.GetDescription()));
        fillList();
        break;
    case CSimTableEdit::AddResult::NoDescription:
        m_Description->setFocus();
        break;
    // The list is not refilled here; only the description field is brought up to date.
    case CSimTableEdit::AddResult::MixedKinds:
    case CSimTableEdit::AddResult::NoRun:
        // "auto" was used up all the same.
        m_Description->setText(QString::fromStdString(m_Edit.GetDescription()));
        break;
    default:
        break;
    }
}

void CSimTableDialog::onDelete()
{
    // The positions are all collected before anything is deleted, so that no removal shifts a row
    // still to be looked up. A row's position is also its line number in m_Edit, because fillList
    // makes one top-level item for each line, in order.
    std::vector<int> selected;
    for (QTreeWidgetItem* item : m_List->selectedItems())
        selected.push_back(m_List->indexOfTopLevelItem(item));
    m_Edit.DeleteLines(std::move(selected));
    fillList();
}

void CSimTableDialog::accept()
{
    // Stored before the dialog closes, so that the store taken afterwards includes the comment.
    // Cancel does not come through here, and text typed in the box is then dropped.
    m_Edit.SetComment(m_Comment->toPlainText().toStdString());
    QDialog::accept();
}

std::unique_ptr<CSimStore> EditSimComparisonTable(const CSimStore& store, QWidget* parent)
{
    const CTorvaneApp* app = GetTorvaneApp();
    const auto* results = app ? qobject_cast<const CResultsDoc*>(app->FindResultsDoc()) : nullptr;
    // Stays null without an application object, without a results document, or when that document
    // has no results yet.
    const CSimTable* run = results && results->HasResults() ? &results->GetSimDataRef().m_SimTable : nullptr;
    CSimTableDialog dialog(store, run, parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The store is taken while the dialog still exists, since m_Edit is part of it. The caller
    // then owns the result, and a null return means there is nothing to take over.
    return dialog.Edit().TakeStore();
}
