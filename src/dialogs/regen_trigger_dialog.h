#pragma once
// "Regeneration Editor": the aftertreatment regeneration settings a
// configuration simulates with, each default beside its current value. The
// document fills it and, after OK, keeps the current values and the flags of
// the groups the user typed in.
#include "dialogs/values/regen_trigger_values.h"
#include "documents/component_editors.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class RegenTriggerDialog;
}

class CRegenTriggerDialog : public QDialog, public CRegenerationEditor {
    Q_OBJECT
public:
    explicit CRegenTriggerDialog(QWidget* parent = nullptr);
    ~CRegenTriggerDialog() override;

    void SetFields(const REGEN_EDITOR_FIELDS& fields) override;
    REGEN_EDITOR_FIELDS GetFields() const override { return m_Values.fields; }
    bool Run() override { return exec() == QDialog::Accepted; }

    const CRegenTriggerValues& Values() const { return m_Values; }
    const Ui::RegenTriggerDialog& Controls() const { return *m_Ui; }
    QLineEdit* CurrentField(const REGEN_FIELD& field) const;
    QLineEdit* DefaultField(const REGEN_FIELD& field) const;
    void accept() override;

private:
    void showFields();
    // The current fields as they read now, into the values; false with the
    // prompt shown when one is refused.
    [[nodiscard]] bool takeFields();
    void copy(void (CRegenTriggerValues::*copyGroup)(), RegenGroup first, RegenGroup second);

    std::unique_ptr<Ui::RegenTriggerDialog> m_Ui;
    CRegenTriggerValues m_Values;
};
