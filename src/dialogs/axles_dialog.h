#pragma once
// "Axles": the number of axles on the vehicle, the drive-axle type, the maker
// with the ratios of the axle table, one or two axle speeds with their
// ratios, and ALM. The values are CAxlesValues'; this binds them to the
// controls. The document runs it as the axles' editor; Apply and OK hand it
// back to the document.
#include "documents/component_editors.h"
#include "dialogs/axles_values.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AxlesDialog;
}

class CAxlesDialog : public QDialog, public CAxlesEditor {
    Q_OBJECT
public:
    explicit CAxlesDialog(QWidget* parent = nullptr);
    ~CAxlesDialog() override;

    void SetAxles(CConfigDoc& document, const CAxles& axles) override;
    void GetAxles(CAxles& axles) const override { m_Values.Get(axles); }
    int GetAxleCount() const override { return m_Values.axleCount; }
    void SetAxleCount(int count) override { m_Values.axleCount = count; }
    bool Run() override;

    const CAxlesValues& Values() const { return m_Values; }
    const Ui::AxlesDialog& Controls() const { return *m_Ui; }
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    void onDriveType(int driveType);
    void onMaker();
    void showMakers();
    void showMaker();
    void showRatios();
    void showSpeedMode();
    bool takeFields();
    void onApply();

    std::unique_ptr<Ui::AxlesDialog> m_Ui;
    CAxlesValues m_Values;
    CConfigDoc* m_Document = nullptr;
    bool m_Initialised = false;
};

std::unique_ptr<CAxlesEditor> MakeAxlesDialog(QWidget* parent);
