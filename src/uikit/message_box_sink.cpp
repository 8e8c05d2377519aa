/*
 * Turns a message with MB_ flags into a modal QMessageBox and the pressed button back into an ID
 * result. Both public methods lead to showBox and differ only in where the caption comes from.
 * There the flags select the icon, the buttons and the default button, and one list of button and
 * result pairs serves both to build the box and to translate the answer.
 */
#include "uikit/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>

int CMessageBoxSink::Show(const std::string& text, unsigned flags, unsigned /*helpId*/)
{
    return showBox(QApplication::applicationDisplayName(), text, flags);
}

int CMessageBoxSink::ShowCaptioned(const std::string& text, const std::string& caption, unsigned flags)
{
    return showBox(QString::fromStdString(caption), text, flags);
}

int CMessageBoxSink::showBox(const QString& caption, const std::string& text, unsigned flags)
{
    // Without a parent set, the box goes over whichever window is active at this moment.
    QMessageBox box(m_Parent ? m_Parent : QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(QString::fromStdString(text));

    switch (MessageBoxIcon(flags)) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }

    // Pairs a Qt button with the result the caller expects for it, so the two cannot drift apart.
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    // A button set not listed above gets a single OK.
    default:
        choices = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const auto& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);

    // The default is found by its result: if that is IDNO in a yes/no box, No becomes the default
    // button. A result with no button here sets none.
    const int defaultResult = DefaultMessageBoxResult(flags);
    for (const auto& c : choices) {
        if (c.result == defaultResult)
            box.setDefaultButton(c.button);
    }

    // exec blocks until the box closes and returns the standard button as an int, so pressing Yes
    // finds the Yes pair and returns IDYES.
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& c : choices) {
        if (c.button == pressed)
            return c.result;
    }
    // Closing the box counts as Cancel where there is one, else as its only answer.
    return (flags & MB_BUTTONMASK) == MB_YESNO ? IDNO : ((flags & MB_BUTTONMASK) == MB_OK ? IDOK : IDCANCEL);
}
