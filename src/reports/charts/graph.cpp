/*
 * Keeps a chart's window and sends drawing, export and clicks through it. The window can vanish at
 * any time because its parent may delete it, so each call that uses it tests the pointer first.
 * GetImage and GetPicture both run the window's own Render, one into pixels, the other into a
 * recording, and need a window of non-empty size.
 */
#include "reports/charts/graph.h"

#include "reports/charts/graph_window.h"
#include "uikit/painter_canvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>

CGraph::CGraph() = default;

CGraph::~CGraph()
{
    DestroyWindow();
}

void CGraph::Create(QWidget* parent, const QRect& rect, bool visible)
{
    DestroyWindow();
    m_pWindow = new CGraphWindow(*this, parent);
    m_pWindow->setGeometry(rect);
    if (visible)
        m_pWindow->show();
}

void CGraph::DestroyWindow()
{
    // The QPointer is already null when the parent deleted the window, and deleting null does
    // nothing, so the window is never deleted twice.
    delete m_pWindow.data();
    m_pWindow = nullptr;
    m_Plot = PLOT_GEOMETRY();
}

QWidget* CGraph::GetWindow() const
{
    return m_pWindow.data();
}

int CGraph::SetDrawMode(short mode)
{
    // Stored before the window test, so a chart without a window still keeps the mode although -1
    // is returned.
    m_DrawMode = mode;
    if (!m_pWindow)
        return -1;
    m_pWindow->Draw();
    return 0;
}

QImage CGraph::GetImage() const
{
    if (!m_pWindow || m_pWindow->size().isEmpty())
        return {};
    QImage image(m_pWindow->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_pWindow->Render(painter);
    return image;
}

std::unique_ptr<CCanvasPicture> CGraph::GetPicture() const
{
    if (!m_pWindow || m_pWindow->size().isEmpty())
        return nullptr;
    QPicture picture;
    {
        // The inner scope ends the painter, which completes the recording before the picture is
        // adjusted and moved out.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        m_pWindow->Render(painter);
    }
    // The whole chart, also where nothing was painted, plays into the page's
    // rectangle.
    picture.setBoundingRect(QRect(QPoint(0, 0), m_pWindow->size()));
    return std::make_unique<CQtCanvasPicture>(std::move(picture));
}

int CGraph::CopyToClipboard() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QImage image = GetImage();
    if (!clipboard || image.isNull())
        return -1;
    clipboard->setImage(image);
    return 0;
}

void CGraph::HotSpot(int set, int point)
{
    if (Hot != 1 || !m_pHotSpotTarget)
        return;
    // Each index is cut to 16 bits: set 1, point 3 gives 65536 + 3 = 65539.
    m_pHotSpotTarget->OnGraphMessage((static_cast<long>(set & 0xFFFF) << 16) | (point & 0xFFFF));
}

void CGraph::OnGraphPaint(CGraphKit&) {}

std::optional<CHART_OVERLAY_BOX> CGraph::BoxOverBars(CGraphKit&)
{
    return std::nullopt;
}

bool CGraph::FitToSize(CGraphKit&)
{
    return false;
}
