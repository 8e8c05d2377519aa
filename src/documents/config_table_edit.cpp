/*
 * Adds the current configuration to the edited copy as a new row, after checks that leave the copy
 * untouched when they refuse.
 */
#include "documents/config_table_edit.h"

#include "documents/string_ids.h"
#include "foundation/messages.h"

CConfigTableEdit::CConfigTableEdit(const CConfigStore& store, const CConfig* current)
    : CComparisonTableEdit(store), m_pCurrent(current)
{
}

CConfigTableEdit::AddResult CConfigTableEdit::AddCurrentConfiguration()
{
    if (!m_pCurrent)
        return AddResult::NoConfiguration;
    if (m_bAdded)
        return AddResult::AlreadyAdded;
    if (m_Store->GetCount() >= CConfigStore::MAX_ROWS) {
        ShowMessageBox(IDS_DELETE_BEFORE_ADDING);
        return AddResult::Full;
    }
    if (m_Description.empty()) {
        ShowMessageBox(IDS_TYPE_A_DESCRIPTION);
        return AddResult::NoDescription;
    }
    // Taken before the row exists, since "auto" is numbered from the existing lines: with two, it
    // becomes "Config 3".
    const std::string description = TakeDescription();
    CConfigTable& row = m_Store->AddRow();
    row.SetConfig(m_pCurrent);
    row.m_Description = description;
    m_bAdded = true;
    return AddResult::Added;
}
