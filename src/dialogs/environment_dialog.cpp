/*
 * Shows a temperature and a pressure in the current user's units and takes them back only if both
 * lie in range. The dialog works on its own copy in m_Values, and Run copies that to the caller
 * after OK.
 */
#include "dialogs/environment_dialog.h"

#include "dialogs/component_dialog.h"
#include "dialogs/field_validator.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "ui_environment_dialog.h"

#include <QPushButton>

namespace {

// With no current user the default-constructed unit settings apply.
CUnitSettings currentUnits()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}

} // namespace

CEnvironmentDialog::CEnvironmentDialog(double temperature, double pressure, QWidget* parent)
    : QDialog(parent), m_Ui(std::make_unique<Ui::EnvironmentDialog>()), m_Values{temperature, pressure}
{
    m_Ui->setupUi(this);
    const CUnitSettings units = currentUnits();
    m_Ui->temperatureUnit->setText(QString::fromStdString(units.GetTemperatureLabel()));
    m_Ui->pressureUnit->setText(QString::fromStdString(units.GetPressureLabel()));
    ShowFieldNumber(m_Ui->temperature, temperature);
    ShowFieldNumber(m_Ui->pressure, pressure);
    ConnectDialogButtons(*this, *m_Ui->buttons);
}

// Defined here because unique_ptr needs the complete Ui::EnvironmentDialog to delete it, and the
// header only declares that type.
CEnvironmentDialog::~CEnvironmentDialog() = default;

void CEnvironmentDialog::accept()
{
    const CUnitSettings units = currentUnits();
    const ENVIRONMENT_RANGE pressure = EnvironmentPressureRange(units);
    const ENVIRONMENT_RANGE temperature = EnvironmentTemperatureRange(units);
    CFieldValidator checks;
    // Pressure is added first, so when both fields are wrong the prompt is about the pressure.
    // Neither value in m_Values changes until both pass.
    checks.AddNumber(m_Ui->pressure, pressure.low, pressure.high, m_Values.pressure);
    checks.AddNumber(m_Ui->temperature, temperature.low, temperature.high, m_Values.temperature);
    if (!checks.Validate())
        return;
    QDialog::accept();
}

bool CEnvironmentDialogs::Run(double& temperature, double& pressure)
{
    CEnvironmentDialog dialog(temperature, pressure, m_Parent);
    // On Cancel both references keep the values the caller passed in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    temperature = dialog.Values().temperature;
    pressure = dialog.Values().pressure;
    return true;
}
