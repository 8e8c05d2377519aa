#include "app/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap RenderPicture(const QString& name, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon PictureIcon(const QString& name, std::initializer_list<int> sides, qreal devicePixelRatio)
{
    QIcon icon;
    for (int side : sides) {
        const QPixmap pixmap = RenderPicture(name, QSize(side, side), devicePixelRatio);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ProgramIcon() { return PictureIcon(QStringLiteral("torvane"), {16, 24, 32, 48, 64}); }
