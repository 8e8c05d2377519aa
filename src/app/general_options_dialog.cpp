/*
 * Shows the user's welcome flag as a check box and writes it back on OK alone; the dialog keeps a
 * reference, so the user object must outlive it.
 */
#include "app/general_options_dialog.h"

#include "uikit/window_helpers.h"

#include "foundation/current_user.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

CGeneralOptionsDialog::CGeneralOptionsDialog(CCurrentUser& user, QWidget* parent)
    : QDialog(parent), m_User(user),
      m_Welcome(new QCheckBox(tr("&Display the Welcome dialog at start-up"), this))
{
    setWindowTitle(tr("Options"));
    m_Welcome->setChecked(user.m_ShowWelcome);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Welcome);
    layout->addSpacing(12);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CGeneralOptionsDialog::accept()
{
    QDialog::accept();
    // Slots on accepted() run before this line and still see the old flag; a caller returning from
    // exec() sees the new one.
    m_User.m_ShowWelcome = m_Welcome->isChecked();
}
