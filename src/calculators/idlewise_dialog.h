#pragma once
// "Idlewise Calculator": nine inputs of a fleet and its idle time, five
// results that follow every keystroke. The values, the arithmetic, the key
// filter and the checks on OK are a CIdleFuelCalculation.
#include "performance/idle_fuel_calculation.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

class CIdlewiseDialog : public QDialog {
    Q_OBJECT
public:
    explicit CIdlewiseDialog(const CUnitSettings& units, QWidget* parent = nullptr);

    // Computes and shows the five results.
    void Calculate();

    QLineEdit* Input(int input) const { return m_Inputs[static_cast<std::size_t>(input)]; }
    QLineEdit* Result(int result) const { return m_Results[static_cast<std::size_t>(result)]; }
    QLabel* FuelCostLabel() const { return m_FuelCostLabel; }

    // OK checks the inputs first: the first one out of its range is named,
    // selected, and the dialog stays.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResults();

    CIdleFuelCalculation m_Calculation;
    std::array<QLineEdit*, IDLE_INPUT_COUNT> m_Inputs{};
    std::array<QLineEdit*, IDLE_RESULT_COUNT> m_Results{};
    QLabel* m_FuelCostLabel = nullptr;
};
