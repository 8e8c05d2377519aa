#pragma once
// "Environmental Conditions": the reference temperature and pressure from
// which engine power and drag are corrected for altitude, in the user's
// units. The application's command runs it modally and recomputes the
// correction on OK.
#include "dialogs/values/environment_values.h"
#include "documents/tool_dialogs.h"

#include <QDialog>

#include <memory>

namespace Ui {
class EnvironmentDialog;
}

class CEnvironmentDialog : public QDialog {
    Q_OBJECT
public:
    CEnvironmentDialog(double temperature, double pressure, QWidget* parent = nullptr);
    ~CEnvironmentDialog() override;

    const CEnvironmentValues& Values() const { return m_Values; }
    const Ui::EnvironmentDialog& Controls() const { return *m_Ui; }
    void accept() override;

private:
    std::unique_ptr<Ui::EnvironmentDialog> m_Ui;
    CEnvironmentValues m_Values;
};

// The dialog as the Environmental Conditions command asks it.
class CEnvironmentDialogs : public CEnvironmentChooser {
public:
    explicit CEnvironmentDialogs(QWidget* parent = nullptr) : m_Parent(parent) {}
    bool Run(double& temperature, double& pressure) override;

private:
    QWidget* m_Parent;
};
