/*
 * Decodes the core's text from UTF-8 and hands it to Qt's clipboard, if there is one.
 */
#include "uikit/clipboard.h"

#include "foundation/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

int CopyToClipboard(const CClipboardText& text)
{
    // The cast gives null both without an application and with a console-only one.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return -1;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return -1;
    clipboard->setText(QString::fromStdString(text.GetText()));
    return 0;
}
