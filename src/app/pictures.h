#pragma once
// The program's own pictures, drawn as SVG and built into the program under
// ":/pictures/<name>.svg", rendered at the size a window needs.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The picture of that name drawn to fill size (device-independent pixels) at
// the device pixel ratio given; a null pixmap when there is no such picture.
QPixmap RenderPicture(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

// An icon of the picture at the sizes given, for toolbars and menus.
QIcon PictureIcon(const QString& name, std::initializer_list<int> sides, qreal devicePixelRatio = 1.0);

// The program's own icon, for its windows.
QIcon ProgramIcon();
