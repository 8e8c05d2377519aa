/*
 * Both overrides share showBox and return the ID of the answer given, so a caller waits until the
 * user has answered.
 */
#pragma once
// Shows the core's messages in QMessageBox dialogs over the main window.
#include "foundation/message_sink.h"

#include <QString>

class QWidget;

class CMessageBoxSink : public CMessageSink {
public:
    explicit CMessageBoxSink(QWidget* parent = nullptr) : m_Parent(parent) {}
    void SetParent(QWidget* parent) { m_Parent = parent; }

    int Show(const std::string& text, unsigned flags, unsigned helpId) override;
    int ShowCaptioned(const std::string& text, const std::string& caption, unsigned flags) override;

private:
    int showBox(const QString& caption, const std::string& text, unsigned flags);

    // Not deleted here; null means the active window is used. A change applies from the next box
    // on.
    QWidget* m_Parent;
};
