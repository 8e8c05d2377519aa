#pragma once
// The dialogs behind the component commands of a configuration document: one
// per component, the removal of combined gears, the regeneration editor and
// the performance-curve choice, all over one parent window.
#include "dialogs/gears_dialog.h"
#include "documents/component_editors.h"
#include "model/removed_gears_chooser.h"

class QWidget;

class CComponentDialogFactory : public CComponentEditors {
public:
    explicit CComponentDialogFactory(QWidget* parent = nullptr) : m_Parent(parent), m_Gears(parent) {}
    std::unique_ptr<CApplicationEditor> MakeApplicationEditor() override;
    std::unique_ptr<CEngineEditor> MakeEngineEditor(const CEngine& engine) override;
    std::unique_ptr<CTransmissionEditor> MakeTransmissionEditor() override;
    std::unique_ptr<CDrivelineEditor> MakeDrivelineEditor() override;
    std::unique_ptr<CTiresEditor> MakeTiresEditor() override;
    std::unique_ptr<CAxlesEditor> MakeAxlesEditor() override;
    std::unique_ptr<CAccessoriesEditor> MakeAccessoriesEditor() override;
    CRemovedGearsChooser& RemovedGearsChooser() override { return m_Gears; }
    std::unique_ptr<CRegenerationEditor> MakeRegenerationEditor() override;
    std::unique_ptr<CPerformanceCurveChooser> MakePerformanceCurveChooser() override;
    std::unique_ptr<CShiftScheduleEditor> MakeShiftScheduleEditor() override;
    bool HasShiftScheduleEditor() const override { return true; }
    bool HasRegenerationEditor() const override { return true; }
    bool HasPerformanceCurveChooser() const override { return true; }

private:
    QWidget* m_Parent;
    CGearsChooser m_Gears;
};
