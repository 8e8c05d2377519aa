#pragma once
// "Edit Simulation Comparison Table": the rows of a simulation comparison
// (description and subject, four lines at most), the description under which
// the last run is added, and the comparison's comment. The dialog works on a
// copy (CSimTableEdit); OK hands the copy back.
#include "app/sim_table_edit.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class CSimTableDialog : public QDialog {
    Q_OBJECT
public:
    // run: the row of the last run Add adds, null when there is no run with
    // results.
    CSimTableDialog(const CSimStore& store, const CSimTable* run, QWidget* parent = nullptr);

    CSimTableEdit& Edit() { return m_Edit; }
    QTreeWidget* List() const { return m_List; }
    QLineEdit* Description() const { return m_Description; }
    QPlainTextEdit* Comment() const { return m_Comment; }
    QPushButton* AddButton() const { return m_Add; }
    QPushButton* DeleteButton() const { return m_Delete; }

    void accept() override;

private:
    void fillList();
    void onAdd();
    void onDelete();

    CSimTableEdit m_Edit;
    QTreeWidget* m_List = nullptr;
    QLineEdit* m_Description = nullptr;
    QPlainTextEdit* m_Comment = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_Delete = nullptr;
};

// The dialog over store, with the last run when it has results: the edited
// copy on OK, none otherwise.
std::unique_ptr<CSimStore> EditSimComparisonTable(const CSimStore& store, QWidget* parent);
