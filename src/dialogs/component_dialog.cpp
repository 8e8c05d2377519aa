#include "dialogs/component_dialog.h"

#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <exception>

void ShowUnlistedNote(QLabel& label, const std::string& note)
{
    // The line keeps its room when it goes (once the user picks a row), so
    // that the dialog does not change size under the user's hand.
    QSizePolicy policy = label.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label.setSizePolicy(policy);
    if (!note.empty())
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
        // What the opening filled or showed is laid out before the first
        // paint, not a moment later with the dialog growing in view.
        if (QLayout* own = layout())
            own->activate();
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
