#pragma once
// "Transmission Data Editor": adds a manual transmission to the table,
// changes the transmission dialog's selected record or shows it read-only.
// The values and their checks are CTransEdValues'; this binds them to the
// fields. The transmission dialog opens it from its User-Entered buttons.
#include "dialogs/trans_dialog.h"
#include "dialogs/values/trans_ed_values.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class CTransEdDialog : public QDialog {
    Q_OBJECT
public:
    CTransEdDialog(TransEdMode mode, CTransDialog& owner);
    ~CTransEdDialog() override;

    const CTransEdValues& Values() const { return m_Values; }
    bool KeyChanged() const { return m_Values.KeyChanged(); }

    QComboBox* Manufacturer() const { return m_Manufacturer; }
    QLineEdit* Model() const { return m_Model; }
    QLineEdit* Torque() const { return m_Torque; }
    QLineEdit* ForwardCount() const { return m_ForwardCount; }
    QLineEdit* ReverseCount() const { return m_ReverseCount; }
    QLineEdit* Forward(int index) const { return m_Forward.at(static_cast<std::size_t>(index)); }
    QLineEdit* Reverse(int index) const { return m_Reverse.at(static_cast<std::size_t>(index)); }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void initialise();
    void pull();
    void push();
    void enableRatioFields();
    void leaveForwardCount();
    void leaveReverseCount();
    void leaveTorque();
    void refuse(const TRANS_ED_PROMPT& prompt);
    QLineEdit* fieldOf(const TRANS_ED_PROMPT& prompt) const;

    CTransDialog& m_Owner;
    CTransEdValues m_Values;
    QComboBox* m_Manufacturer = nullptr;
    QLineEdit* m_Model = nullptr;
    QLineEdit* m_Torque = nullptr;
    QLabel* m_TorqueUnit = nullptr;
    QLineEdit* m_ForwardCount = nullptr;
    QLineEdit* m_ReverseCount = nullptr;
    std::array<QLineEdit*, MAX_FORWARD_GEARS> m_Forward{};
    std::array<QLineEdit*, MAX_REVERSE_GEARS> m_Reverse{};
    bool m_Initialised = false;
    bool m_Refusing = false;
};

// The editor the transmission dialog runs from its Add, Modify and View.
class CTransEdEditor : public CTransDataEditor {
public:
    bool Edit(Mode mode, CTransDialog& owner, bool& keyChanged) override;
};
