#pragma once
// "Tires Data Selection" browses the tire table by type and model and adds,
// changes and deletes its records through "Tires Data Editor". Utilities >
// Tire Data Editor runs the browser. The values and rules are
// CTiresSelValues' and CTiresEdValues'; these bind the controls.
#include "dialogs/values/tire_editor_values.h"
#include "documents/tool_dialogs.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CTiresEdDialog : public QDialog {
    Q_OBJECT
public:
    CTiresEdDialog(CTiresEdValues::Mode mode, int type, const CTireData* chosen, QWidget* parent = nullptr);
    ~CTiresEdDialog() override;

    QListWidget* Types() const { return m_Types; }
    QLineEdit* Model() const { return m_Model; }
    QLineEdit* Size() const { return m_Size; }
    QLabel* SizeUnit() const { return m_Unit; }

    void accept() override;

private:
    CTiresEdValues m_Values;
    QListWidget* m_Types = nullptr;
    QLineEdit* m_Model = nullptr;
    QLineEdit* m_Size = nullptr;
    QLabel* m_Unit = nullptr;
};

class CTiresSelDialog : public QDialog {
    Q_OBJECT
public:
    explicit CTiresSelDialog(QWidget* parent = nullptr);
    ~CTiresSelDialog() override;

    QListWidget* Types() const { return m_Types; }
    QComboBox* Models() const { return m_Models; }
    QLabel* Size() const { return m_Size; }
    QLabel* SizeUnit() const { return m_Unit; }
    QPushButton* AddButton() const { return m_Add; }
    QPushButton* ModifyButton() const { return m_Modify; }
    QPushButton* DeleteButton() const { return m_Delete; }
    const CTiresSelValues& Values() const { return m_Values; }

private:
    void onType();
    void onModel(int index);
    void onEdit(CTiresEdValues::Mode mode);
    void onDelete();

    CTiresSelValues m_Values;
    std::vector<CTireData> m_Records;
    QListWidget* m_Types = nullptr;
    QComboBox* m_Models = nullptr;
    QLabel* m_Size = nullptr;
    QLabel* m_Unit = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_Modify = nullptr;
    QPushButton* m_Delete = nullptr;
};

// Utilities > Tire Data Editor.
class CTireDataTool : public CToolDialog {
public:
    explicit CTireDataTool(QWidget* parent = nullptr) : m_Parent(parent) {}
    void Run(CConfigDoc* current) override;

private:
    QWidget* m_Parent;
};
