/*
 * Connects the table dialog to an edit copy: the buttons pass the typed description or the
 * selected lines to m_Edit, and the list is refilled from it after a change. The caller's store is
 * only read. EditSimComparisonTable runs the dialog modally and gives out the edited copy on OK,
 * null otherwise.
 */
#include "documents/sim_table_dialog.h"

#include "documents/app_host.h"
#include "documents/results_doc.h"
#include "foundation/services.h"
#include "simulation/sim_data.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

CSimTableDialog::CSimTableDialog(const CSimStore& store, const CSimTable* run, QWidget* parent)
    : CComparisonTableDialog({QT_TRANSLATE_NOOP("CComparisonTableDialog", "Edit Simulation Comparison Table"),
                              QT_TRANSLATE_NOOP("CComparisonTableDialog", "&Simulations:"),
                              QT_TRANSLATE_NOOP("CComparisonTableDialog", "Desc&ription:"),
                              QT_TRANSLATE_NOOP("CComparisonTableDialog", "&Add Current Simulation"),
                              QT_TRANSLATE_NOOP("CComparisonTableDialog", "&Delete Simulation")},
                             CSimTableEdit::MAX_DESCRIPTION, run != nullptr, store.m_Comment, parent),
      m_Edit(store, run)
{
    // The list waits for the constructor body because m_Edit does not exist yet while the base is
    // being built.
    fillList(m_Edit.Lines());
}

void CSimTableDialog::onAdd()
{
    m_Edit.SetDescription(m_Description->text().toStdString());
    switch (m_Edit.AddCurrentSimulation()) {
    case CSimTableEdit::AddResult::Added:
        // Read back because adding may have changed the description.
        m_Description->setText(QString::fromStdString(m_Edit.GetDescription()));
        fillList(m_Edit.Lines());
        break;
    case CSimTableEdit::AddResult::NoDescription:
        m_Description->setFocus();
        break;
    case CSimTableEdit::AddResult::MixedKinds:
    case CSimTableEdit::AddResult::NoRun:
        // "auto" was used up all the same.
        m_Description->setText(QString::fromStdString(m_Edit.GetDescription()));
        break;
    // AlreadyAdded and Full leave the typed text in the box.
    default:
        break;
    }
}

void CSimTableDialog::onDelete()
{
    m_Edit.DeleteLines(selectedLines());
    fillList(m_Edit.Lines());
}

void CSimTableDialog::accept()
{
    // The comment reaches the copy only here, before exec returns to the caller that takes the
    // store.
    m_Edit.SetComment(m_Comment->toPlainText().toStdString());
    QDialog::accept();
}

std::unique_ptr<CSimStore> EditSimComparisonTable(const CSimStore& store, QWidget* parent)
{
    const CAppHost* app = GetAppHost();
    const auto* results = app ? qobject_cast<const CResultsDoc*>(app->FindResultsDoc()) : nullptr;
    // Points into the results document's own data, so that document must outlive the dialog.
    const CSimTable* run = results && results->HasResults() ? &results->GetSimDataRef().m_SimTable : nullptr;
    CSimTableDialog dialog(store, run, parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.Edit().TakeStore();
}
