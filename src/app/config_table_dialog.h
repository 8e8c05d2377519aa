#pragma once
// "Edit Performance Comparison Table": the rows of a performance comparison
// (description and subject, four lines at most), the description under which
// the current configuration is added, and the comparison's comment. The
// dialog works on a copy (CConfigTableEdit); OK hands the copy back.
#include "app/config_table_edit.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class CConfigTableDialog : public QDialog {
    Q_OBJECT
public:
    // current: the configuration Add adds, null when there is no complete one.
    CConfigTableDialog(const CConfigStore& store, const CConfig* current, QWidget* parent = nullptr);

    CConfigTableEdit& Edit() { return m_Edit; }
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

    CConfigTableEdit m_Edit;
    QTreeWidget* m_List = nullptr;
    QLineEdit* m_Description = nullptr;
    QPlainTextEdit* m_Comment = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_Delete = nullptr;
};

// The dialog over store, with the application's current configuration when it
// is complete: the edited copy on OK, none otherwise.
std::unique_ptr<CConfigStore> EditComparisonTable(const CConfigStore& store, QWidget* parent);
