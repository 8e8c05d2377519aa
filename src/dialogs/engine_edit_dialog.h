#pragma once
// "Engine Rating Editor" of a power curve: up to 15 points of engine speed,
// power and torque in the user's units, edited in a program grid, with
// Insert Row and Delete Row. The caller hands in a copy of the rating's
// curve and takes the edited one back after OK; OK needs a curve the engine
// can use. The values and checks are CEngineCurveValues'.
#include "dialogs/torvane_grid.h"
#include "dialogs/values/engine_curve_values.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The curve's points, one a row: r/min, power and torque.
class CEngineGrid : public CTorvaneGrid {
    Q_OBJECT
public:
    explicit CEngineGrid(QWidget* parent = nullptr) : CTorvaneGrid(parent) {}
    void SetValues(const CEngineCurveValues* values) { m_pValues = values; }
    QString GetCellText(int row, int column) const override;
    void BeginEdit(int row, int column, int rowOffset, int colOffset, int x, bool create) override;

private:
    const CEngineCurveValues* m_pValues = nullptr;
};

class CEngineEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEngineEditDlg(QWidget* parent = nullptr);
    ~CEngineEditDlg() override;

    void SetCurve(const CPowerCurve& curve) { m_Values.SetCurve(curve); }
    const CPowerCurve& Curve() const { return m_Values.Curve(); }
    const CEngineCurveValues& Values() const { return m_Values; }
    CEngineGrid& Grid() { return m_EngineGrid; }
    QLabel* UnitLine(int column) const { return m_Units[column]; }
    QPushButton* InsertRowButton() const { return m_Insert; }
    QPushButton* DeleteRowButton() const { return m_Delete; }
    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* CancelButton() const { return m_Cancel; }

    void OnInsertRow();
    void OnDeleteRow();
    // The curve checked: on a failure the editor goes to the offending row
    // and the message is shown.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initDialog();
    void onGridNotify(int code, int row, int column);
    void commitCell(int row, int column);
    // Stores what the open cell holds before a button acts on the curve;
    // false when that entry was refused.
    [[nodiscard]] bool commitOpenCell();
    int currentRow() const;

    CEngineCurveValues m_Values;
    CEngineGrid m_EngineGrid;
    CTorvaneGridCtl m_GridCtl{m_EngineGrid};
    QWidget* m_Placeholder = nullptr;
    QLabel* m_Headings[CEngineCurveValues::COLUMNS] = {};
    QLabel* m_Units[CEngineCurveValues::COLUMNS] = {};
    QPushButton* m_Insert = nullptr;
    QPushButton* m_Delete = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Cancel = nullptr;
    bool m_bInitialised = false;
    bool m_bRefused = false;
};
