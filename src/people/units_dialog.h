#pragma once
// "Units": one list per quantity over the user's nine unit choices, and the
// English and metric sets at the press of a button. The choices themselves
// are a CUnitsChoice; the lists only show and set them.
#include "people/accounts/units_choice.h"

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;

class CUnitsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CUnitsDialog(QWidget* parent = nullptr);

    // Before the dialog is shown: the lists select the items of these codes
    // (none where a code is unknown).
    void SetUnits(const CUnitSettings& units);
    // After OK: the choices made.
    void GetUnits(CUnitSettings& units) const { units = m_Choice.GetUnits(); }

    // The list of a quantity, in the order of CUnitsChoice::Quantities().
    QComboBox* Combo(int quantity) const { return m_Combos[static_cast<std::size_t>(quantity)]; }
    QPushButton* EnglishButton() const { return m_English; }
    QPushButton* MetricButton() const { return m_Metric; }

private:
    // After a preset: each list selects the first item that begins with the
    // unit's label, as the rest of the program names the unit.
    void selectCurrentUnits();

    CUnitsChoice m_Choice;
    std::array<QComboBox*, CUnitsChoice::QUANTITY_COUNT> m_Combos{};
    QPushButton* m_English;
    QPushButton* m_Metric;
};
