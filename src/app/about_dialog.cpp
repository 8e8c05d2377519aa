/*
 * Builds the whole box in the constructor, so the version and the notes stay as they were when it
 * was created. The widgets end up as children of the dialog, and Qt deletes them with it. The
 * version label and the notes also carry a control number as a property.
 */
#include "app/about_dialog.h"

#include "app/pictures.h"
#include "app/rules/release_notes.h"
#include "foundation/services.h"
#include "uikit/window_helpers.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kVersionControl = 1109;
constexpr int kNotesControl = 1534;
constexpr int kIconSize = 48;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent), m_Version(new QLabel(tr("Torvane version"), this)), m_Notes(new QPlainTextEdit(this))
{
    setWindowTitle(tr("About Torvane"));

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop);

    m_Version->setProperty(kControlIdProperty, kVersionControl);
    // The number is added after the translated text, so a translation must read well with the
    // number at its end.
    m_Version->setText(m_Version->text() + QLatin1Char(' ') + QString::fromStdString(AboutVersionNumber()));
    auto* notice = new QLabel(tr("© 2026 Varnholt Derovu Corporation"), this);

    m_Notes->setProperty(kControlIdProperty, kNotesControl);
    m_Notes->setReadOnly(true);
    m_Notes->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Tab moves on to the next widget instead of staying in the text.
    m_Notes->setTabChangesFocus(true);
    // The notes come with CR LF line ends, as the box has always taken them.
    QString notes = QString::fromUtf8(ReadReleaseNotes(GetReleaseNotesPath()));
    notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_Notes->setPlainText(notes);
    const QFontMetrics metrics(m_Notes->font());
    m_Notes->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 84, metrics.lineSpacing() * 20);

    auto* notesLabel = new QLabel(tr("&Release Notes:"), this);
    // The buddy makes the label's mnemonic, Alt+R, move the focus to the notes.
    notesLabel->setBuddy(m_Notes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* header = new QGridLayout;
    header->addWidget(icon, 0, 0, 2, 1);
    header->addWidget(m_Version, 0, 1);
    header->addWidget(notice, 1, 1);
    header->setColumnStretch(1, 1);
    header->setHorizontalSpacing(metrics.horizontalAdvance(QLatin1Char('x')) * 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(metrics.lineSpacing() / 2);
    layout->addWidget(notesLabel);
    layout->addWidget(m_Notes, 1);
    layout->addWidget(buttons);

    // OK takes the focus from the start, so the keyboard can close the box at once.
    ok->setFocus();
}
