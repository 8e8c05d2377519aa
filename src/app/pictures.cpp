#include "app/pictures.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <optional>

namespace {

// Every main window, about box and welcome shows the same few pictures at the
// same few sizes; parsing their SVG once per size and process keeps a second
// window from paying for it again.
QString cacheKey(const QString& name, QSize size, qreal devicePixelRatio)
{
    return QStringLiteral("torvane-picture/") + name + QLatin1Char('/') + QString::number(size.width()) +
           QLatin1Char('x') + QString::number(size.height()) + QLatin1Char('@') +
           QString::number(devicePixelRatio, 'g', 17);
}

QPixmap draw(QSvgRenderer& renderer, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// The picture at each of the sizes, each from the cache when it was drawn
// before; the SVG is parsed at most once for all of them.
QList<QPixmap> renderAt(const QString& name, const QList<QSize>& sizes, qreal devicePixelRatio)
{
    std::optional<QSvgRenderer> renderer;
    QList<QPixmap> pixmaps;
    for (const QSize& size : sizes) {
        const QString key = cacheKey(name, size, devicePixelRatio);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            if (!renderer)
                renderer.emplace(QStringLiteral(":/pictures/%1.svg").arg(name));
            if (!renderer->isValid())
                return {};
            pixmap = draw(*renderer, size, devicePixelRatio);
            QPixmapCache::insert(key, pixmap);
        }
        pixmaps.append(pixmap);
    }
    return pixmaps;
}

} // namespace

QPixmap RenderPicture(const QString& name, QSize size, qreal devicePixelRatio)
{
    const QList<QPixmap> pixmaps = renderAt(name, {size}, devicePixelRatio);
    return pixmaps.isEmpty() ? QPixmap() : pixmaps.front();
}

QIcon PictureIcon(const QString& name, std::initializer_list<int> sides, qreal devicePixelRatio)
{
    QList<QSize> sizes;
    for (int side : sides)
        sizes.append(QSize(side, side));
    QIcon icon;
    for (const QPixmap& pixmap : renderAt(name, sizes, devicePixelRatio))
        icon.addPixmap(pixmap);
    return icon;
}

QIcon ProgramIcon()
{
    return PictureIcon(QStringLiteral("torvane"), {16, 24, 32, 48, 64});
}
