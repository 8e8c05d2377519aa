#pragma once
// "Edit Simulation Comparison Table": the rows of a simulation comparison
// (description and subject, four lines at most), the description under which
// the last run is added, and the comparison's comment. The dialog works on a
// copy (CSimTableEdit); OK hands the copy back.
#include "documents/sim_table_edit.h"

#include "documents/comparison_table_dialog.h"

#include <memory>

class CSimTableDialog : public CComparisonTableDialog {
    Q_OBJECT
public:
    // run: the row of the last run Add adds, null when there is no run with
    // results.
    CSimTableDialog(const CSimStore& store, const CSimTable* run, QWidget* parent = nullptr);

    CSimTableEdit& Edit() { return m_Edit; }

    void accept() override;

private:
    void onAdd() override;
    void onDelete() override;

    CSimTableEdit m_Edit;
};

// The dialog over store, with the last run when it has results: the edited
// copy on OK, none otherwise.
std::unique_ptr<CSimStore> EditSimComparisonTable(const CSimStore& store, QWidget* parent);
