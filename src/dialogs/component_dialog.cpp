#include "dialogs/component_dialog.h"

#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

void ShowUnlistedNote(QLabel& label, const std::string& note)
{
    label.setText(QString::fromStdString(note));
    label.setVisible(!note.empty());
}

CUnitSettings CurrentDialogUnits()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}

void RunDialogApply(const std::function<void()>& apply)
{
    try {
        apply();
    } catch (const std::exception& error) {
        ShowCaptionedMessage(error.what(),
                             QCoreApplication::translate("CComponentDialog", "Error").toStdString(),
                             MB_OK | MB_ICONERROR);
    }
}

void ConnectDialogButtons(QDialog& dialog, QDialogButtonBox& buttons)
{
    buttons.button(QDialogButtonBox::Ok)->setDefault(true);
    if (QPushButton* apply = buttons.button(QDialogButtonBox::Apply))
        apply->setText(QCoreApplication::translate("CComponentDialog", "&Apply"));

    QObject::connect(&buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
}

void CComponentDialog::connectButtons(QDialogButtonBox& buttons)
{
    ConnectDialogButtons(*this, buttons);
    connect(buttons.button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &CComponentDialog::onApply);
}

void CComponentDialog::showEvent(QShowEvent* event)
{
    if (!m_Initialised) {
        m_Initialised = true;
        initialise();
    }
    QDialog::showEvent(event);
}

void CComponentDialog::accept()
{
    if (takeFields())
        QDialog::accept();
}

void CComponentDialog::onApply()
{
    if (takeFields() && m_Document)
        RunDialogApply([this] { applyTo(*m_Document); });
}
