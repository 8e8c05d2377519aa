#pragma once
// "Edit Performance Comparison Table": the rows of a performance comparison
// (description and subject, four lines at most), the description under which
// the current configuration is added, and the comparison's comment. The
// dialog works on a copy (CConfigTableEdit); OK hands the copy back.
#include "documents/config_table_edit.h"

#include "documents/comparison_table_dialog.h"

#include <memory>

class CConfigTableDialog : public CComparisonTableDialog {
    Q_OBJECT
public:
    // current: the configuration Add adds, null when there is no complete one.
    CConfigTableDialog(const CConfigStore& store, const CConfig* current, QWidget* parent = nullptr);

    CConfigTableEdit& Edit() { return m_Edit; }

    void accept() override;

private:
    void onAdd() override;
    void onDelete() override;

    CConfigTableEdit m_Edit;
};

// The dialog over store, with the application's current configuration when it
// is complete: the edited copy on OK, none otherwise.
std::unique_ptr<CConfigStore> EditComparisonTable(const CConfigStore& store, QWidget* parent);
