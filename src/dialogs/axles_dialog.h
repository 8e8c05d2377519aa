#pragma once
// "Axles": the number of axles on the vehicle, the drive-axle type, the maker
// with the ratios of the axle table, one or two axle speeds with their
// ratios, and ALM. The values are CAxlesValues'; this binds them to the
// controls. The document runs it as the axles' editor; Apply and OK hand it
// back to the document.
#include "dialogs/component_dialog.h"
#include "dialogs/values/axles_values.h"
#include "documents/component_editors.h"

#include <memory>

namespace Ui {
class AxlesDialog;
}

class CAxlesDialog : public CComponentDialog, public CAxlesEditor {
    Q_OBJECT
public:
    explicit CAxlesDialog(QWidget* parent = nullptr);
    ~CAxlesDialog() override;

    void SetAxles(CConfigDoc& document, const CAxles& axles) override;
    void GetAxles(CAxles& axles) const override { m_Values.Get(axles); }
    int GetAxleCount() const override { return m_Values.axleCount; }
    void SetAxleCount(int count) override { m_Values.axleCount = count; }
    bool KeepsAxles() const override { return m_Values.unlisted; }
    bool Run() override { return runModal(); }

    const CAxlesValues& Values() const { return m_Values; }
    const Ui::AxlesDialog& Controls() const { return *m_Ui; }

protected:
    void initialise() override;
    [[nodiscard]] bool takeFields() override;
    void applyTo(CConfigDoc& document) override;

private:
    void onDriveType(int driveType);
    void onMaker();
    void showMakers();
    void showMaker();
    void showRatios();
    void showSpeedMode();

    std::unique_ptr<Ui::AxlesDialog> m_Ui;
    CAxlesValues m_Values;
};

std::unique_ptr<CAxlesEditor> MakeAxlesDialog(QWidget* parent);
