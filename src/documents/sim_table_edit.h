#pragma once
// What "Edit Simulation Comparison Table" edits: a copy of a comparison's
// rows, route, transmission kind and comment, the description of the row to
// add and which list lines are shown. The last run may be added under a
// description of at most 12 characters, once until the list is filled again
// (Delete fills it again); the copy is what OK hands back. The route was
// checked before the dialog opened, and descriptions may repeat.
#include "documents/comparison_table_edit.h"
#include "simulation/sim_store.h"

#include <cstdint>

class CSimTableEdit : public CComparisonTableEdit<CSimStore> {
public:
    // A copy of store; run is the row of the last run Add adds, null when
    // there is no run with results (Add is then off).
    CSimTableEdit(const CSimStore& store, const CSimTable* run);

    bool CanAdd() const { return m_pRun != nullptr; }

    enum class AddResult { Added, AlreadyAdded, Full, NoDescription, NoRun, MixedKinds };
    // Adds the run under the description as a new row at the end. Refused:
    // once added already (silently), four rows (told), an empty description
    // (told; the description box takes the focus), a run whose transmission
    // kind differs from the rows' (told). The description "auto" becomes
    // "Config <lines + 1>" and the box is emptied. The first row of an empty
    // copy fixes the transmission kind.
    AddResult AddCurrentSimulation();

private:
    const CSimTable* m_pRun;
};

// The transmission kind of a run's row as the store keeps it: 1 when its
// configuration's transmission is an automatic, else 0 (also without one).
std::int32_t RunTransmissionKind(const CSimTable& row);
