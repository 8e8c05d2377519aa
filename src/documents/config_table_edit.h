#pragma once
// What "Edit Performance Comparison Table" edits: a copy of a comparison's
// rows and comment, the description of the row to add and which list lines
// are shown. The current configuration may be added under a description of
// at most 12 characters, once until the list is filled again (Delete fills
// it again); the copy is what OK hands back.
#include "documents/comparison_table_edit.h"
#include "simulation/config_store.h"

class CConfig;

class CConfigTableEdit : public CComparisonTableEdit<CConfigStore> {
public:
    // A copy of store; current is the configuration Add adds, null when there
    // is no current configuration or it is not complete (Add is then off).
    CConfigTableEdit(const CConfigStore& store, const CConfig* current);

    bool CanAdd() const { return m_pCurrent != nullptr; }

    enum class AddResult { Added, AlreadyAdded, Full, NoDescription, NoConfiguration };
    // Adds the current configuration under the description as a new row at
    // the end. Refused: once added already (silently), four rows (told),
    // an empty description (told; the description box takes the focus). The
    // description "auto" becomes "Config <lines + 1>" and the box is emptied.
    AddResult AddCurrentConfiguration();

private:
    const CConfig* m_pCurrent;
};
