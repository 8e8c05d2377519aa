/*
 * Builds the login box and converts its two texts between UTF-8 and Qt's strings. The constructor
 * makes all widgets and sets the length limits, so the setters and getters work as soon as it is
 * done, before the box is shown. Whether a name or code is valid is not decided here; the caller
 * reads both and judges them.
 */
#include "people/login_dialog.h"

#include "people/accounts/access_codes.h"
#include "uikit/window_helpers.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks a line for translation; the constructor looks it up with tr. The
// context must stay the class name, or tr would not find the line. The array's size is fixed, so
// an extra line does not compile, while a missing one would leave a null pointer at the end.
constexpr const char* kDisclaimer[CLoginDialog::DISCLAIMER_LINE_COUNT] = {
    QT_TRANSLATE_NOOP("CLoginDialog", "The vehicle performance and fuel economy data is"),
    QT_TRANSLATE_NOOP("CLoginDialog", "an estimate for the specified vehicle and power train"),
    QT_TRANSLATE_NOOP("CLoginDialog", "based on the simulation of vehicle and power train"),
    QT_TRANSLATE_NOOP("CLoginDialog", "components for certain conditions. Since vehicle or"),
    QT_TRANSLATE_NOOP("CLoginDialog", "power train performance variations and operation"),
    QT_TRANSLATE_NOOP("CLoginDialog", "conditions can cause actual vehicle performance and"),
    QT_TRANSLATE_NOOP("CLoginDialog", "fuel economy to vary, Varnholt Derovu Corporation does"),
    QT_TRANSLATE_NOOP("CLoginDialog", "not represent and hereby disclaims that, under all"),
    QT_TRANSLATE_NOOP("CLoginDialog", "conditions, the actual vehicle will achieve the"),
    QT_TRANSLATE_NOOP("CLoginDialog", "indicated performance or fuel economy."),
};

// Set on the two edits as a property. Qt gives these numbers no meaning, so they do not affect
// typing or layout.
constexpr int kNameControl = 1123;
constexpr int kPasswordControl = 1124;

} // namespace

const char* const* CLoginDialog::DisclaimerLines()
{
    // The untranslated lines, in static storage. No null pointer ends them; callers count to
    // DISCLAIMER_LINE_COUNT.
    return kDisclaimer;
}

// The three members are children of the dialog, so Qt deletes them with it.
CLoginDialog::CLoginDialog(QWidget* parent)
    : QDialog(parent), m_Disclaimer(new QLabel(this)), m_Name(new QLineEdit(this)),
      m_Password(new QLineEdit(this))
{
    setWindowTitle(tr("Login"));

    QStringList lines;
    // Translated line by line and joined afterwards, so the line breaks stay where the array has
    // them.
    for (const char* line : kDisclaimer)
        lines << tr(line);
    // Without this the label guesses the format, and a translation that looks like markup would be
    // shown as rich text.
    m_Disclaimer->setTextFormat(Qt::PlainText);
    m_Disclaimer->setText(lines.join(QLatin1Char('\n')));
    m_Disclaimer->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto* disclaimerBox = new QGroupBox(tr("Disclaimer"), this);
    auto* disclaimerLayout = new QVBoxLayout(disclaimerBox);
    disclaimerLayout->addWidget(m_Disclaimer);

    // QLineEdit counts UTF-16 units, not the bytes of their UTF-8 form. The
    // set-up measures a code as this box does (CAccessCodes::LoginBoxLength),
    // so that every code it stores fits here whole.
    m_Name->setMaxLength(MAX_NAME_LENGTH);
    m_Name->setProperty(kControlIdProperty, kNameControl);
    m_Password->setMaxLength(CAccessCodes::MAX_CODE_LENGTH);
    // Masks only what is displayed; text() still returns the characters typed, which GetPassword
    // relies on.
    m_Password->setEchoMode(QLineEdit::Password);
    m_Password->setProperty(kControlIdProperty, kPasswordControl);

    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(m_Name);
    auto* passwordLabel = new QLabel(tr("&Password:"), this);
    passwordLabel->setBuddy(m_Password);
    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(m_Name, 0, 1);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(m_Password, 1, 1);
    // Gives extra width to the edits and none to their labels.
    fields->setColumnStretch(1, 1);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    // Fetched only to be put into the tab order after the password.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(disclaimerBox);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    setTabOrder(m_Name, m_Password);
    setTabOrder(m_Password, ok);
    m_Name->setFocus();
}

void CLoginDialog::SetName(const std::string& name)
{
    m_Name->setText(QString::fromStdString(name));
}

std::string CLoginDialog::GetName() const
{
    // The limit is in UTF-16 units, so the result can be longer in bytes: 30 times "é" gives 60.
    return m_Name->text().toStdString();
}

void CLoginDialog::SetPassword(const std::string& password)
{
    m_Password->setText(QString::fromStdString(password));
}

std::string CLoginDialog::GetPassword() const
{
    // Each call makes a new copy, which belongs to the caller.
    return m_Password->text().toStdString();
}
