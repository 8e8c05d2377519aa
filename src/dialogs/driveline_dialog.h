#pragma once
// "Driveline": the configuration's driveline chosen from the driveline table,
// by maker and then model with its maximum torque. The values are
// CDrivelineValues'; this binds them to the controls. The document runs it as
// the driveline's editor; Apply and OK hand it back to the document.
#include "dialogs/component_dialog.h"
#include "dialogs/values/driveline_values.h"
#include "documents/component_editors.h"

#include <memory>
#include <vector>

namespace Ui {
class DrivelineDialog;
}

class CDrivelineDlg : public CComponentDialog, public CDrivelineEditor {
    Q_OBJECT
public:
    explicit CDrivelineDlg(QWidget* parent = nullptr);
    ~CDrivelineDlg() override;

    // Warns first when the configuration comes from a file that stores no
    // driveline.
    void SetDriveline(CConfigDoc& document, const CDrivelineData& driveline) override;
    CDrivelineData GetDriveline() const override { return m_Values.driveline; }
    bool KeepsDriveline() const override { return m_Values.unlisted; }
    bool Run() override { return runModal(); }

    const CDrivelineValues& Values() const { return m_Values; }
    const Ui::DrivelineDialog& Controls() const { return *m_Ui; }

protected:
    void initialise() override;
    // OK and Apply go on only with a driveline chosen; without one it says so.
    [[nodiscard]] bool takeFields() override;
    void applyTo(CConfigDoc& document) override;

private:
    // opening: the configuration's driveline is kept when the rows leave it out.
    void fillModels(bool opening);
    void onSelection();

    std::unique_ptr<Ui::DrivelineDialog> m_Ui;
    CDrivelineValues m_Values;
    std::vector<DRIVELINE_ROW> m_Rows;
};

std::unique_ptr<CDrivelineEditor> MakeDrivelineDialog(QWidget* parent);
