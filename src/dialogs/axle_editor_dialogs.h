#pragma once
// "Axles Data Selection" browses the axle table by maker, drive-axle type and
// ratio and adds, changes and deletes its records through "Axles Data
// Editor". Utilities > Axle Data Editor runs the browser. The values and
// rules are CAxleSelValues' and CAxleEdValues'; these bind the controls.
#include "dialogs/values/axle_editor_values.h"
#include "documents/tool_dialogs.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class CAxleEdDialog : public QDialog {
    Q_OBJECT
public:
    CAxleEdDialog(CAxleEdValues::Mode mode, const std::string& maker, int driveIndex, double ratio,
                  QWidget* parent = nullptr);
    ~CAxleEdDialog() override;

    QComboBox* Manufacturer() const { return m_Manufacturer; }
    QRadioButton* DriveType(int index) const { return m_Types.at(static_cast<std::size_t>(index)); }
    QLineEdit* Ratio() const { return m_Ratio; }
    const CAxleEdValues& Values() const { return m_Values; }

    void accept() override;

private:
    void pull();
    void refuseRatio(const std::string& prompt);

    CAxleEdValues m_Values;
    QComboBox* m_Manufacturer = nullptr;
    std::array<QRadioButton*, 3> m_Types{};
    QButtonGroup* m_TypeGroup = nullptr;
    QLineEdit* m_Ratio = nullptr;
};

class CAxleSelDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAxleSelDialog(QWidget* parent = nullptr);
    ~CAxleSelDialog() override;

    QListWidget* Makers() const { return m_Makers; }
    QRadioButton* DriveType(int index) const { return m_Types.at(static_cast<std::size_t>(index)); }
    QComboBox* Ratios() const { return m_Ratios; }
    QPushButton* AddButton() const { return m_Add; }
    QPushButton* ModifyButton() const { return m_Modify; }
    QPushButton* DeleteButton() const { return m_Delete; }
    const CAxleSelValues& Values() const { return m_Values; }

private:
    void fill(const std::string& maker, int driveIndex);
    void readControls();
    void onAdd();
    void onModify();
    void onDelete();
    void showRatios();

    CAxleSelValues m_Values;
    QListWidget* m_Makers = nullptr;
    std::array<QRadioButton*, 3> m_Types{};
    QButtonGroup* m_TypeGroup = nullptr;
    QComboBox* m_Ratios = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_Modify = nullptr;
    QPushButton* m_Delete = nullptr;
};

// Utilities > Axle Data Editor.
class CAxleDataTool : public CToolDialog {
public:
    explicit CAxleDataTool(QWidget* parent = nullptr) : m_Parent(parent) {}
    void Run(CConfigDoc* current) override;

private:
    QWidget* m_Parent;
};
