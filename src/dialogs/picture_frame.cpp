/*
 * Loads an SVG from the program's resources by number and paints it centred on a white interior.
 * SetPicture fills the renderer, PictureRect works out the place from the current widget size, and
 * paintEvent asks it again at each repaint, so resizing needs no stored geometry.
 */
#include "dialogs/picture_frame.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

CPictureFrame::CPictureFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    m_Renderer = new QSvgRenderer(this);
}

CPictureFrame::~CPictureFrame() = default;

void CPictureFrame::SetFit(Fit fit)
{
    m_Fit = fit;
    update();
}

void CPictureFrame::SetPicture(int pictureId)
{
    m_Id = pictureId;
    const QString path = QStringLiteral(":/pictures/report/%1.svg").arg(pictureId);
    // An empty document makes the renderer invalid and drops the previous drawing. m_Id keeps the
    // requested number even so, which is why HasPicture asks the renderer too.
    if (pictureId <= 0 || !QFile::exists(path) || !m_Renderer->load(path))
        m_Renderer->load(QByteArray());
    update();
}

bool CPictureFrame::HasPicture() const
{
    return m_Id > 0 && m_Renderer->isValid();
}

QSize CPictureFrame::PictureSize() const
{
    return HasPicture() ? m_Renderer->defaultSize() : QSize();
}

QRect CPictureFrame::PictureRect() const
{
    if (!HasPicture())
        return {};
    const QSize picture = m_Renderer->defaultSize();
    const int frameW = width();
    const int frameH = height();
    // A frame side of 2 has no interior and would make a divisor below zero.
    if (picture.width() <= 1 || picture.height() <= 1 || frameW <= 2 || frameH <= 2)
        return {};
    int drawnW = picture.width() - 1;
    int drawnH = picture.height() - 1;
    // A 401x201 picture in a 202x152 frame: scale is max(400/200, 200/150) = 2, giving 200x100 at
    // (1, 26). A scale below 1 enlarges a small picture.
    if (m_Fit == Fit::Scaled) {
        // The larger shrink of the two sides, so that the whole picture fits.
        const double scale =
            std::max(double(picture.width() - 1) / (frameW - 2), double(picture.height() - 1) / (frameH - 2));
        drawnW = std::min(int((picture.width() - 1) / scale), frameW - 2);
        drawnH = std::min(int((picture.height() - 1) / scale), frameH - 2);
    }
    return QRect((frameW - drawnW - 2) / 2 + 1, (frameH - drawnH - 2) / 2 + 1, drawnW, drawnH);
}

void CPictureFrame::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
        const QRect target = PictureRect();
        if (!target.isEmpty()) {
            painter.setRenderHint(QPainter::Antialiasing);
            m_Renderer->render(&painter, target);
        }
    }
    // The block above has ended its painter, since a widget takes one at a time; the border then
    // covers an unscaled picture's overrun.
    QFrame::paintEvent(event);
}
