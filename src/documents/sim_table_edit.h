#pragma once
// What "Edit Simulation Comparison Table" edits: a copy of a comparison's
// rows, route, transmission kind and comment, the description of the row to
// add and which list lines are shown. The last run may be added under a
// description of at most 12 characters, once until the list is filled again
// (Delete fills it again); the copy is what OK hands back. The route was
// checked before the dialog opened, and descriptions may repeat.
#include "simulation/sim_store.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CSimTableEdit {
public:
    // The most characters of a description.
    static constexpr std::size_t MAX_DESCRIPTION = 12;

    // A copy of store; run is the row of the last run Add adds, null when
    // there is no run with results (Add is then off).
    CSimTableEdit(const CSimStore& store, const CSimTable* run);

    bool CanAdd() const { return m_pRun != nullptr; }

    // One line per row, at most four: the description, a tab, the subject.
    std::vector<std::string> Lines() const;
    // Whether the run was added since the list was filled.
    bool IsAdded() const { return m_bAdded; }

    const std::string& GetDescription() const { return m_Description; }
    // Keeps the first MAX_DESCRIPTION characters (not bytes) of the UTF-8 text.
    void SetDescription(const std::string& description);
    const std::string& GetComment() const { return m_Store->m_Comment; }
    void SetComment(const std::string& comment) { m_Store->m_Comment = comment; }

    enum class AddResult { Added, AlreadyAdded, Full, NoDescription, NoRun, MixedKinds };
    // Adds the run under the description as a new row at the end. Refused:
    // once added already (silently), four rows (told), an empty description
    // (told; the description box takes the focus), a run whose transmission
    // kind differs from the rows' (told). The description "auto" becomes
    // "Config <lines + 1>" and the box is emptied. The first row of an empty
    // copy fixes the transmission kind.
    AddResult AddCurrentSimulation();
    // Removes the rows at the selected line positions (in any order, at most
    // the first 20 taken) and fills the list again.
    void DeleteLines(std::vector<int> selected);

    const CSimStore& Store() const { return *m_Store; }
    // The edited copy, for OK.
    std::unique_ptr<CSimStore> TakeStore() { return std::move(m_Store); }

private:
    std::unique_ptr<CSimStore> m_Store;
    const CSimTable* m_pRun;
    std::string m_Description;
    bool m_bAdded = false;
};

// The transmission kind of a run's row as the store keeps it: 1 when its
// configuration's transmission is an automatic, else 0 (also without one).
std::int32_t RunTransmissionKind(const CSimTable& row);
