#pragma once
// "Engine Rating Editor" of a power curve: up to 15 points of engine speed,
// power and torque in the user's units, edited in a grid, with Insert Row and
// Delete Row. The caller hands in a copy of the rating's curve and takes the
// edited one back after OK; OK needs a curve the engine can use.
#include "dialogs/engine_curve_values.h"

#include <QDialog>

class CEngineEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEngineEditDlg(QWidget* parent = nullptr);
    ~CEngineEditDlg() override;

    void SetCurve(const CPowerCurve& curve) { m_Values.SetCurve(curve); }
    const CPowerCurve& Curve() const { return m_Values.Curve(); }
    const CEngineCurveValues& Values() const { return m_Values; }

private:
    CEngineCurveValues m_Values;
};
