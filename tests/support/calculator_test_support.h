#pragma once
// What the calculator dialog tests share: a logged-in user of English or
// metric units for the life of a scope, and pictures of the dialogs for a
// person to look at when TORVANE_SHOTS_DIR names a folder.
#include "foundation/current_user.h"
#include "foundation/services.h"

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QStringLiteral>
#include <QWidget>

class CScopedCalculatorUser {
public:
    explicit CScopedCalculatorUser(int preset) : m_Scope(m_Context)
    {
        m_User.m_Units.SetPreset(preset);
        m_Context.currentUser = &m_User;
    }
    CUnitSettings& Units() { return m_User.m_Units; }

private:
    CCurrentUser m_User;
    CServiceContext m_Context;
    CScopedServiceContext m_Scope;
};

inline void SaveCalculatorShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
