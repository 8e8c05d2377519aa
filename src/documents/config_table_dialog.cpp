/*
 * Runs the modal dialog that edits a comparison's rows and comment. The widgets only collect
 * input: m_Edit holds the working copy, and the list is filled from its lines again after each add
 * or delete. EditComparisonTable picks the configuration on offer, runs the dialog and hands the
 * copy out only on acceptance.
 */
#include "documents/config_table_dialog.h"

#include "documents/app_host.h"
#include "documents/config_doc.h"
#include "foundation/services.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

CConfigTableDialog::CConfigTableDialog(const CConfigStore& store, const CConfig* current, QWidget* parent)
    : CComparisonTableDialog(
          {QT_TRANSLATE_NOOP("CComparisonTableDialog", "Edit Performance Comparison Table"),
           QT_TRANSLATE_NOOP("CComparisonTableDialog", "C&onfigurations:"),
           QT_TRANSLATE_NOOP("CComparisonTableDialog", "&Description:"),
           QT_TRANSLATE_NOOP("CComparisonTableDialog", "&Add Current Configuration"),
           QT_TRANSLATE_NOOP("CComparisonTableDialog", "De&lete Configuration")},
          CConfigTableEdit::MAX_DESCRIPTION, current != nullptr, store.m_Comment, parent),
      m_Edit(store, current)
{
    fillList(m_Edit.Lines());
}

void CConfigTableDialog::onAdd()
{
    // AddCurrentConfiguration reads the description from m_Edit, not from the box, so the text
    // must be stored first.
    m_Edit.SetDescription(m_Description->text().toStdString());
    switch (m_Edit.AddCurrentConfiguration()) {
    case CConfigTableEdit::AddResult::Added:
        m_Description->setText(QString::fromStdString(m_Edit.GetDescription()));
        fillList(m_Edit.Lines());
        break;
    case CConfigTableEdit::AddResult::NoDescription:
        m_Description->setFocus();
        break;
    // The other refusals leave the box and the list as they were.
    default:
        break;
    }
}

void CConfigTableDialog::onDelete()
{
    // The selected lines refer to the list as last filled, so it is filled again right after the
    // delete.
    m_Edit.DeleteLines(selectedLines());
    fillList(m_Edit.Lines());
}

void CConfigTableDialog::accept()
{
    // The comment reaches the copy only here, before the dialog closes and TakeStore hands the
    // copy out.
    m_Edit.SetComment(m_Comment->toPlainText().toStdString());
    QDialog::accept();
}

std::unique_ptr<CConfigStore> EditComparisonTable(const CConfigStore& store, QWidget* parent)
{
    const CAppHost* app = GetAppHost();
    const CConfigDoc* current = app ? app->GetCurrentConfigDoc() : nullptr;
    // An incomplete configuration counts as none: the dialog still opens, with null as its current
    // configuration.
    const CConfig* config = current && current->IsConfigComplete() ? &current->GetConfig() : nullptr;
    CConfigTableDialog dialog(store, config, parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.Edit().TakeStore();
}
