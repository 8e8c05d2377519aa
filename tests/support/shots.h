#pragma once
// Pictures of windows for a person to look at: when TORVANE_SHOTS_DIR names a
// folder, SaveShot writes the widget there as <name>.png; otherwise nothing.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QStringLiteral>
#include <QWidget>

inline void SaveShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
