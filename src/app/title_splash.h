#pragma once
// The splash window that shows the product picture while the program starts:
// a frameless window two pixels wider and higher than the picture, with the
// picture in its middle, centred on the screen. It shows itself as soon as it
// is made; start-up keeps it on screen for a while and then deletes it.
#include <QSplashScreen>

class CTitle : public QSplashScreen {
    Q_OBJECT
public:
    // The size of the product picture, in pixels.
    static constexpr int PICTURE_WIDTH = 467;
    static constexpr int PICTURE_HEIGHT = 525;

    explicit CTitle(QScreen* screen = nullptr);

    // The product picture alone, at its own size.
    static QPixmap Picture(qreal devicePixelRatio = 1.0);
    // Where the picture sits in a window of the given size: in its middle.
    static QRect PictureRect(QSize window);
};
