#pragma once
// "Driveline": the configuration's driveline chosen from the driveline table,
// by maker and then model with its maximum torque. The values are
// CDrivelineValues'; this binds them to the controls. The document runs it as
// the driveline's editor; Apply and OK hand it back to the document.
#include "documents/component_editors.h"
#include "dialogs/driveline_values.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class DrivelineDialog;
}

class CDrivelineDlg : public QDialog, public CDrivelineEditor {
    Q_OBJECT
public:
    explicit CDrivelineDlg(QWidget* parent = nullptr);
    ~CDrivelineDlg() override;

    // Warns first when the configuration comes from a file that stores no
    // driveline.
    void SetDriveline(CConfigDoc& document, const CDrivelineData& driveline) override;
    CDrivelineData GetDriveline() const override { return m_Values.driveline; }
    bool Run() override;

    const CDrivelineValues& Values() const { return m_Values; }
    const Ui::DrivelineDialog& Controls() const { return *m_Ui; }

    // OK closes only with a driveline chosen; without one it says so.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    void fillModels();
    void onSelection();
    void onApply();
    // Validate's message when nothing is chosen, with the focus on the list.
    bool checked();

    std::unique_ptr<Ui::DrivelineDialog> m_Ui;
    CDrivelineValues m_Values;
    std::vector<DRIVELINE_ROW> m_Rows;
    CConfigDoc* m_Document = nullptr;
    bool m_Initialised = false;
};

std::unique_ptr<CDrivelineEditor> MakeDrivelineDialog(QWidget* parent);
