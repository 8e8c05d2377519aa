/*
 * Shows the accessory values held in m_Values and takes the entries back once the three loss
 * fields pass their checks. The fan choice and the user-losses box change m_Values on the click,
 * because they decide which loss fields are enabled; the numbers and the air-conditioning box wait
 * for takeFields. SetAccessories has to come before initialise, which shows what it stored.
 */
#include "dialogs/accessories_dialog.h"

#include "dialogs/component_dialog.h"
#include "dialogs/field_validator.h"
#include "documents/config_doc.h"
#include "ui_accessories_dialog.h"

#include <QButtonGroup>
#include <QPushButton>

CAccessoriesDialog::CAccessoriesDialog(QWidget* parent)
    : CComponentDialog(parent), m_Ui(std::make_unique<Ui::AccessoriesDialog>()),
      m_Values(CurrentDialogUnits())
{
    m_Ui->setupUi(this);
    auto* fans = new QButtonGroup(this);
    fans->setObjectName(QStringLiteral("fanButtons"));
    // The button ids are the fanType values themselves: a click stores its id unchanged, and
    // initialise finds the button to check by the stored value.
    fans->addButton(m_Ui->clutchFan, 0);
    fans->addButton(m_Ui->fixedFan, 1);
    fans->addButton(m_Ui->viscousFan, 2);
    fans->addButton(m_Ui->userFan, 3);
    connectButtons(*m_Ui->buttons);
    connect(fans, &QButtonGroup::idClicked, this, [this](int type) {
        m_Values.fanType = type;
        showEnabling();
    });
    connect(m_Ui->userLosses, &QCheckBox::clicked, this, [this](bool checked) {
        m_Values.userLosses = checked ? 1 : 0;
        showEnabling();
    });
}

CAccessoriesDialog::~CAccessoriesDialog() = default;

void CAccessoriesDialog::SetAccessories(CConfigDoc& document, const CAccessories& accessories)
{
    m_Document = &document;
    m_Values.Set(accessories);
}

void CAccessoriesDialog::initialise()
{
    const QString unit = QString::fromStdString(m_Values.units.GetPowerLabel());
    m_Ui->fanLossUnit->setText(unit);
    m_Ui->peakUnit->setText(unit);
    m_Ui->ratedUnit->setText(unit);
    auto* fans = findChild<QButtonGroup*>(QStringLiteral("fanButtons"));
    // The group gives null for a fanType outside 0 to 3, and then no button is checked here.
    if (QAbstractButton* fan = fans->button(m_Values.fanType))
        fan->setChecked(true);
    m_Ui->airConditioning->setChecked(m_Values.airConditioning != 0);
    m_Ui->userLosses->setChecked(m_Values.userLosses != 0);
    ShowFieldNumber(m_Ui->fanLoss, m_Values.fanLoss);
    ShowFieldNumber(m_Ui->peakLoss, m_Values.peakTorqueLoss);
    ShowFieldNumber(m_Ui->ratedLoss, m_Values.ratedSpeedLoss);
    showEnabling();
}

void CAccessoriesDialog::showEnabling()
{
    m_Ui->fanLoss->setEnabled(m_Values.FanLossEnabled());
    m_Ui->peakLoss->setEnabled(m_Values.LossesEnabled());
    m_Ui->ratedLoss->setEnabled(m_Values.LossesEnabled());
}

bool CAccessoriesDialog::takeFields()
{
    // The limit is scaled by the same units object that labels the fields, so it is compared with
    // numbers in the unit the user types.
    const double high = ACCESSORY_LOSS_HIGH_HP * m_Values.units.GetPowerFactor();
    // The checks fill a copy, so when one field is refused m_Values keeps its former numbers
    // instead of a mix of old and new.
    CAccessoriesValues taken = m_Values;
    CFieldValidator checks;
    checks.AddNumber(m_Ui->fanLoss, 0.0, high, taken.fanLoss);
    checks.AddNumber(m_Ui->peakLoss, 0.0, high, taken.peakTorqueLoss);
    checks.AddNumber(m_Ui->ratedLoss, 0.0, high, taken.ratedSpeedLoss);
    if (!checks.Validate())
        return false;
    taken.airConditioning = m_Ui->airConditioning->isChecked() ? 1 : 0;
    taken.userLosses = m_Ui->userLosses->isChecked() ? 1 : 0;
    m_Values = taken;
    return true;
}

void CAccessoriesDialog::applyTo(CConfigDoc& document)
{
    // Hands over the dialog as the editor, not the values; GetAccessories is what gives them out.
    document.GetEditing().ApplyAccessories(this);
}

std::unique_ptr<CAccessoriesEditor> MakeAccessoriesDialog(QWidget* parent)
{
    return std::make_unique<CAccessoriesDialog>(parent);
}
