#pragma once
// "Ratio Calculator": five driveline quantities, one of them solved from the
// other four at every keystroke. The radio button of a quantity makes it the
// solved one: its box gives way to its result. The values and the relation
// are a CRatioSolver; the widgets only show and feed it.
#include "foundation/unit_settings.h"
#include "performance/ratio_solver.h"

#include <QDialog>

#include <array>

class CConfig;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

class CRatioCalculator : public QDialog {
    Q_OBJECT
public:
    // Starts from the defaults, then from what current has (null: none).
    explicit CRatioCalculator(const CConfig* current, QWidget* parent = nullptr);

    // Solves for quantity from now on; its box gives way to its result.
    void SelectSolveFor(int quantity);
    // Solves and shows the solved quantity.
    void Calculate();

    const CRatioSolver& Solver() const { return m_Solver; }
    QRadioButton* Radio(int quantity) const { return m_Radios[static_cast<std::size_t>(quantity)]; }
    QLineEdit* Edit(int quantity) const { return m_Edits[static_cast<std::size_t>(quantity)]; }
    QLabel* Result(int quantity) const { return m_Results[static_cast<std::size_t>(quantity)]; }
    QLabel* UnitLabel(int quantity) const { return m_Units[static_cast<std::size_t>(quantity)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every box but skip shows its value.
    void writeBoxes(int skip);

    CUnitSettings m_UnitSettings;
    CRatioSolver m_Solver;
    std::array<QRadioButton*, RATIO_QUANTITY_COUNT> m_Radios{};
    std::array<QLineEdit*, RATIO_QUANTITY_COUNT> m_Edits{};
    std::array<QLabel*, RATIO_QUANTITY_COUNT> m_Results{};
    std::array<QLabel*, RATIO_QUANTITY_COUNT> m_Units{};
    QButtonGroup* m_Group;
};
