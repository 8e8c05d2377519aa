#pragma once
// The interim component dialog: the records of the component's table in a
// list, OK, Apply and Cancel. Every component's command shows it until the
// component has a dialog of its own; CStandInEditors makes one for each
// component command without one; every component now has its own dialog.
#include "app/component_editors.h"
#include "app/component_stand_in.h"
#include "dialogs/gears_dialog.h"
#include "model/removed_gears_chooser.h"

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QListWidget;

class CComponentStandInDialog : public QDialog {
    Q_OBJECT
public:
    // apply runs for the Apply button, with the list's choice taken.
    CComponentStandInDialog(CComponentStandIn& records, std::function<void()> apply, QWidget* parent = nullptr);

    QListWidget* List() const { return m_List; }
    QDialogButtonBox* Buttons() const { return m_Buttons; }

    void accept() override;

private:
    void takeChoice();
    void onApply();

    CComponentStandIn& m_Records;
    std::function<void()> m_Apply;
    QListWidget* m_List = nullptr;
    QDialogButtonBox* m_Buttons = nullptr;
};

// The stand-in dialogs of the seven component commands, over parent.
class CStandInEditors : public CComponentEditors {
public:
    explicit CStandInEditors(QWidget* parent = nullptr) : m_Parent(parent), m_Gears(parent) {}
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
    bool HasRegenerationEditor() const override { return true; }
    bool HasPerformanceCurveChooser() const override { return true; }

private:
    QWidget* m_Parent;
    CGearsChooser m_Gears;
};
