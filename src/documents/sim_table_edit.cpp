/*
 * Applies the rules for adding the last run to the edit copy of a comparison. The refusals come
 * first and leave the rows alone; only then is a row appended and filled from the run. The run
 * itself is borrowed through m_pRun and never changed here.
 */
#include "documents/sim_table_edit.h"

#include "documents/string_ids.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/config.h"

std::int32_t RunTransmissionKind(const CSimTable& row)
{
    return row.m_Config && row.m_Config->IsAutomatic() ? 1 : 0;
}

CSimTableEdit::CSimTableEdit(const CSimStore& store, const CSimTable* run)
    : CComparisonTableEdit(store), m_pRun(run)
{
}

CSimTableEdit::AddResult CSimTableEdit::AddCurrentSimulation()
{
    // Tested before the row limit, so a repeated Add stays silent even when the table is full.
    if (m_bAdded)
        return AddResult::AlreadyAdded;
    if (m_Store->GetCount() >= CSimStore::MAX_ROWS) {
        ShowMessageBox(IDS_DELETE_SIMULATION_BEFORE_ADDING);
        return AddResult::Full;
    }
    if (m_Description.empty()) {
        ShowMessage(LoadStringOrThrow(IDS_TYPE_A_DESCRIPTION_FOR_CURRENT) +
                        LoadStringOrThrow(IDS_SIMULATION_INTO_TABLE),
                    MB_OK);
        return AddResult::NoDescription;
    }
    // The box is emptied of "auto" even when there is no run to add.
    const std::string description = TakeDescription();
    if (!m_pRun)
        return AddResult::NoRun;
    const std::int32_t kind = RunTransmissionKind(*m_pRun);
    // With no rows left the stored kind binds nothing, so either kind may start the table.
    if (m_Store->GetCount() > 0 && kind != m_Store->m_Automatic) {
        ShowMessageBox(IDS_MIXED_TRANSMISSION_KINDS);
        return AddResult::MixedKinds;
    }
    if (m_Store->GetCount() == 0)
        m_Store->m_Automatic = kind;
    CSimTable& row = m_Store->AddRow();
    row.Copy(m_pRun);
    // Set after Copy, so that the typed name is the one that stands.
    row.m_Description = description;
    m_bAdded = true;
    return AddResult::Added;
}
