#pragma once
// "Shift Schedule Editor": the user's own down-shift and up-shift engine
// r/min of every forward gear of a transmission that is not automatic, in a
// program grid over a working copy of the transmission (CShiftEditValues).
// Apply and OK check the whole schedule and give it to the configuration at
// once; there is no backup, so Cancel after Apply keeps what Apply stored.
#include "dialogs/torvane_grid.h"
#include "dialogs/values/shift_edit_values.h"
#include "documents/component_editors.h"

#include <QDialog>

class QLabel;
class QPushButton;

// Gear label, down-shift and up-shift r/min of each forward step. Column 0 is
// never edited: the editor goes to the row's down-shift instead.
class CShiftGrid : public CTorvaneGrid {
    Q_OBJECT
public:
    explicit CShiftGrid(QWidget* parent = nullptr) : CTorvaneGrid(parent) {}
    void SetValues(const CShiftEditValues* values) { m_pTransmission = values; }
    QString GetCellText(int row, int column) const override;
    void BeginEdit(int row, int column, int rowOffset, int colOffset, int x, bool create) override;

private:
    const CShiftEditValues* m_pTransmission = nullptr;
};

class CShiftEditDlg : public QDialog, public CShiftScheduleEditor {
    Q_OBJECT
public:
    explicit CShiftEditDlg(QWidget* parent = nullptr);

    // The document whose configuration supplies axles, tires and engine and
    // takes the schedule; a working copy of the transmission is edited.
    void SetTransmission(CConfigDoc& document, const CTransmission& transmission, int axleSpeeds);
    void SetShiftSchedule(CConfigDoc& document, const CTransmission& transmission, int axleSpeeds) override
    {
        SetTransmission(document, transmission, axleSpeeds);
    }
    void GetShiftSchedule(CTransmission& transmission) const override
    {
        m_Values.GetShiftSchedule(transmission);
    }
    bool Run() override { return exec() == QDialog::Accepted; }

    CShiftGrid& Grid() { return m_ShiftGrid; }
    const CShiftEditValues& Values() const { return m_Values; }
    // The whole schedule's check: on a failure the editor goes to the gear's
    // cell and the message is shown.
    [[nodiscard]] bool ValidateSchedule();
    void OnApply();
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initDialog();
    void onGridNotify(int code, int row, int column);
    void commitCell(int row, int column);
    // Stores what the open cell holds before a button acts on the schedule;
    // false when that entry was refused.
    [[nodiscard]] bool commitOpenCell();

    CConfigDoc* m_pDoc = nullptr;
    CShiftEditValues m_Values;
    CShiftGrid m_ShiftGrid;
    CTorvaneGridCtl m_GridCtl{m_ShiftGrid};
    QWidget* m_Placeholder = nullptr;
    QLabel* m_Headings[3] = {};
    QPushButton* m_Apply = nullptr;
    bool m_bInitialised = false;
    bool m_bRefused = false;
};
