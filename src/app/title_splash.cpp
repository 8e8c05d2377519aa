#include "app/title_splash.h"

#include "app/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// The one-pixel edge round the picture: the darkest blue of the picture, so
// the window reads as one piece on a light desktop.
const QColor kEdge(0x0d, 0x1e, 0x2f);

} // namespace

QPixmap CTitle::Picture(qreal devicePixelRatio)
{
    return RenderPicture(QStringLiteral("splash"), QSize(PICTURE_WIDTH, PICTURE_HEIGHT), devicePixelRatio);
}

QRect CTitle::PictureRect(QSize window)
{
    return QRect((window.width() - PICTURE_WIDTH) / 2, (window.height() - PICTURE_HEIGHT) / 2, PICTURE_WIDTH,
                 PICTURE_HEIGHT);
}

CTitle::CTitle(QScreen* screen) : QSplashScreen(screen ? screen : QGuiApplication::primaryScreen())
{
    const qreal ratio = devicePixelRatioF();
    const QSize window(PICTURE_WIDTH + 2, PICTURE_HEIGHT + 2);
    QPixmap canvas(window * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(kEdge);
    QPainter painter(&canvas);
    painter.drawPixmap(PictureRect(window).topLeft(), Picture(ratio));
    painter.end();
    // Sizes the window to the canvas and centres it on the screen.
    setPixmap(canvas);
    show();
}
