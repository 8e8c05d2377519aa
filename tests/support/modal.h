#pragma once
// Drives a modal dialog from a test: the step runs on the dialog once it is
// the active modal window.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

inline void WhenModal(std::function<void(QWidget*)> step)
{
    QTimer::singleShot(0, [step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            WhenModal(step);
            return;
        }
        step(modal);
    });
}
