/*
 * Builds the welcome dialog: two shortcut buttons that run callbacks set from outside, and
 * Continue, which accepts. Accepting writes the check box into the user object, which must outlive
 * the dialog; rejecting it, as Escape does, leaves the user's setting as it was.
 */
#include "app/welcome_dialog.h"

#include "app/pictures.h"
#include "foundation/current_user.h"
#include "uikit/window_helpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* pictureLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(RenderPicture(name, QSize(32, 32), parent->devicePixelRatioF()));
    return label;
}

QPushButton* goButton(QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral(">"), parent);
    // Buttons in a dialog are auto-default, so a focused shortcut would otherwise take Enter from
    // Continue.
    button->setAutoDefault(false);
    const int side = button->sizeHint().height();
    // Half as wide again as high, in whole pixels: a height of 25 gives 25 + 12 = 37.
    button->setFixedSize(side + side / 2, side);
    return button;
}

} // namespace

CWelcome::CWelcome(CCurrentUser& user, QWidget* parent) : QDialog(parent), m_User(user)
{
    setWindowTitle(tr("Welcome to Torvane"));

    auto* shortcuts = new QGridLayout;
    shortcuts->setHorizontalSpacing(10);
    shortcuts->setVerticalSpacing(10);
    m_CustomerButton = goButton(this);
    auto* customerText = new QLabel(tr("&Customers - Select an existing customer or add a new one."), this);
    // The button shows only ">", so the label carries the Alt shortcut and the buddy link leads it
    // to the button.
    customerText->setBuddy(m_CustomerButton);
    shortcuts->addWidget(pictureLabel(QStringLiteral("customers"), this), 0, 0);
    shortcuts->addWidget(m_CustomerButton, 0, 1);
    shortcuts->addWidget(customerText, 0, 2);

    m_OpenButton = goButton(this);
    auto* openText = new QLabel(tr("&Open Configuration - Open an existing configuration."), this);
    openText->setBuddy(m_OpenButton);
    shortcuts->addWidget(pictureLabel(QStringLiteral("open_configuration"), this), 1, 0);
    shortcuts->addWidget(m_OpenButton, 1, 1);
    shortcuts->addWidget(openText, 1, 2);
    shortcuts->setColumnStretch(2, 1);

    auto* byDefault =
        new QLabel(tr("By default Torvane will open a new, empty, configuration for no customer."), this);
    m_DontShowAgain = new QCheckBox(tr("&Don't display this welcome screen again"), this);
    m_Continue = new QPushButton(tr("Continue"), this);
    m_Continue->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_DontShowAgain);
    bottom->addStretch();
    bottom->addWidget(m_Continue);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(shortcuts);
    layout->addSpacing(10);
    layout->addWidget(byDefault);
    layout->addSpacing(10);
    layout->addLayout(bottom);
    // Keeps the dialog at the layout's size hint, so it fits longer translated texts and cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Without a callback the click does nothing; the dialog stays open unless the callback itself
    // ends it.
    connect(m_CustomerButton, &QPushButton::clicked, this, [this] {
        if (m_Customer)
            m_Customer();
    });
    connect(m_OpenButton, &QPushButton::clicked, this, [this] {
        if (m_OpenConfiguration)
            m_OpenConfiguration();
    });
    // accept is virtual, so this connection reaches CWelcome::accept below.
    connect(m_Continue, &QPushButton::clicked, this, &QDialog::accept);
}

void CWelcome::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CenterWindowOver(this, nullptr);
}

void CWelcome::accept()
{
    QDialog::accept();
    // The box asks the opposite of the setting: ticked stores false. It is stored after
    // QDialog::accept, so slots run directly by the accepted signal still see the old value.
    m_User.m_ShowWelcome = !m_DontShowAgain->isChecked();
}
