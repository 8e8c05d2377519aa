/*
 * Shows regeneration settings as pairs of default and current fields and collects the current ones
 * on OK. The table from RegenFields drives the work: its entries name the widgets, and m_Values
 * supplies the numbers to show. Typing marks a group as edited and the copy buttons change
 * m_Values at once, while typed numbers are read from the fields when OK is pressed.
 */
#include "dialogs/regen_trigger_dialog.h"

#include "dialogs/component_dialog.h"
#include "dialogs/field_validator.h"
#include "ui_regen_trigger_dialog.h"

#include <QPalette>
#include <QPushButton>

CRegenTriggerDialog::CRegenTriggerDialog(QWidget* parent)
    : QDialog(parent), m_Ui(std::make_unique<Ui::RegenTriggerDialog>())
{
    m_Ui->setupUi(this);
    ConnectDialogButtons(*this, *m_Ui->buttons);
    // The defaults are shown, not edited: they look like the dialog's
    // background and Tab passes them by (a click still selects their text).
    for (const REGEN_FIELD& field : RegenFields()) {
        QLineEdit* shown = DefaultField(field);
        QPalette colours = shown->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        shown->setPalette(colours);
        shown->setFocusPolicy(Qt::ClickFocus);
    }
    // textEdited comes from the user's typing only, never from showFields.
    for (const REGEN_FIELD& field : RegenFields()) {
        // Copied out of the loop so that the lambda holds the group itself and no reference to a
        // table entry.
        const RegenGroup group = field.group;
        connect(CurrentField(field), &QLineEdit::textEdited, this,
                [this, group] { m_Values.MarkEdited(group); });
    }
    // One group is filled here, so it is named twice; the other two buttons cover a ratio and a
    // regen group.
    connect(m_Ui->copyTriggers, &QPushButton::clicked, this,
            [this] { copy(&CRegenTriggerValues::CopyTriggers, RegenGroup::Triggers, RegenGroup::Triggers); });
    connect(m_Ui->copyHighway, &QPushButton::clicked, this, [this] {
        copy(&CRegenTriggerValues::CopyHighway, RegenGroup::HighwayRatios, RegenGroup::HighwayRegen);
    });
    connect(m_Ui->copyUrban, &QPushButton::clicked, this, [this] {
        copy(&CRegenTriggerValues::CopyUrban, RegenGroup::UrbanRatios, RegenGroup::UrbanRegen);
    });
}

CRegenTriggerDialog::~CRegenTriggerDialog() = default;

QLineEdit* CRegenTriggerDialog::CurrentField(const REGEN_FIELD& field) const
{
    // The table's text must equal the widget's object name in the form. A renamed widget still
    // compiles, but the search then gives null.
    return findChild<QLineEdit*>(QString::fromLatin1(field.current));
}

QLineEdit* CRegenTriggerDialog::DefaultField(const REGEN_FIELD& field) const
{
    // A current field named "abc" has its default in "abcDefault"; the constructor uses the result
    // without a null test, so each table entry needs both widgets.
    return findChild<QLineEdit*>(QString::fromLatin1(field.current) + QStringLiteral("Default"));
}

void CRegenTriggerDialog::SetFields(const REGEN_EDITOR_FIELDS& fields)
{
    // Stored first, because showFields reads its numbers from m_Values and not from the argument.
    m_Values.fields = fields;
    m_Ui->application->setText(QString::fromStdString(fields.application));
    m_Ui->engineType->setText(QString::fromStdString(fields.engineModel));
    m_Ui->modelYear->setText(QString::fromStdString(fields.modelYear));
    m_Ui->ratedPower->setText(QString::fromStdString(fields.ratedPower));
    m_Ui->powerThreshold->setText(QString::fromStdString(fields.powerThreshold));
    showFields();
}

void CRegenTriggerDialog::showFields()
{
    for (const REGEN_FIELD& field : RegenFields()) {
        ShowFieldNumber(DefaultField(field), m_Values.GetDefault(field));
        ShowFieldNumber(CurrentField(field), m_Values.GetCurrent(field));
    }
}

bool CRegenTriggerDialog::takeFields()
{
    // Each current field must hold a number from 0 to REGEN_VALUE_MOST; Validate then judges the
    // whole set in one call.
    CFieldValidator checks;
    for (const REGEN_FIELD& field : RegenFields())
        checks.AddNumber(CurrentField(field), 0.0, REGEN_VALUE_MOST, m_Values.Current(field),
                         REGEN_VALUE_DIGITS);
    return checks.Validate();
}

// Runs one copy on m_Values and shows its result, replacing text typed in the fields of the two
// named groups.
void CRegenTriggerDialog::copy(void (CRegenTriggerValues::*copyGroup)(), RegenGroup first, RegenGroup second)
{
    (m_Values.*copyGroup)();
    // Only the copied fields are shown again: what was typed in the other
    // groups stays as typed.
    for (const REGEN_FIELD& field : RegenFields())
        if (field.group == first || field.group == second)
            ShowFieldNumber(CurrentField(field), m_Values.GetCurrent(field));
}

void CRegenTriggerDialog::accept()
{
    // A refused field returns before QDialog::accept, so the dialog stays open and Run keeps
    // waiting.
    if (!takeFields())
        return;
    QDialog::accept();
}
