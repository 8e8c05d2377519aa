#pragma once
// What the bar chart tests share: the shipped samples opened as copies, a
// cruise rating put on a configuration, a chart printed to PDF and read back
// as text and as a picture, pixel checks, pictures kept for a person to look
// at (TORVANE_SHOTS_DIR), and a chart kit that measures 7 units a character
// and 12 a line at 100 % and records what it draws.
#include "dataset/data_file_manager.h"
#include "documents/config_doc.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/engine_tables.h"
#include "reports/charts/graph_drawing.h"
#include "reports/charts/torvane_graph.h"
#include "sample_copy.h"
#include "uikit/painter_canvas.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringLiteral>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The cruise pairing of the manual sample's engine rating.
constexpr std::uint16_t CRUISE_PAIRING = 10010;

// The engine's rating with its cruise pairing; false when it cannot load.
inline bool PutCruiseRating(CConfigDoc& document)
{
    const CDataFileManager& data = *GetDataFileManager();
    const CEngineTables tables{data.GetEngineDataFile(), data.GetCPEngineDataFile(),
                               data.GetFuelMapDataFile(), data.GetFuelDataDataFile()};
    CEngine& engine = document.GetConfig().GetEngine();
    if (engine.LoadFromDataFiles(CRUISE_PAIRING, true, tables) != 0 || !engine.SetupSplines())
        return false;
    document.GetResults().ReleaseResults();
    return true;
}

inline void KeepShot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Text of one PDF, or a null string when pdftotext cannot run.
inline QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first page of a PDF at 100 dots per inch, or a null image. Read back
// as an uncompressed pixmap: the same pixels, without the PNG compression
// that costs pdftoppm most of its run.
inline QImage PdfPage(const QString& path, const QString& stem)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"), path, stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QImage(stem + QStringLiteral(".ppm"));
}

// The chart's picture, 7 by 3.5 inches, one inch from the left and top of a
// letter page of a PDF at path; false when the chart has no picture.
inline bool PrintChartToPdf(const CGraph& chart, const QString& path)
{
    const std::unique_ptr<CCanvasPicture> picture = chart.GetPicture();
    if (!picture)
        return false;
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    CPainterCanvas canvas(painter);
    canvas.DrawPicture(CanvasRect{100, -100, 800, -450}, *picture);
    return true;
}

// Pixels near the colour in the rectangle.
inline int CountColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                60)
                ++count;
        }
    }
    return count;
}

inline bool HasDrawnText(const CGraphDrawing& drawing, const QString& text)
{
    for (const CGraphDrawing::ITEM& item : drawing.Items()) {
        if (item.path.isEmpty() && item.text == text)
            return true;
    }
    return false;
}

class CMeasuringChartKit : public CChartKit {
public:
    struct BOX {
        int x, y, width, height, style, colour;
    };
    struct TEXT {
        int x, y;
        std::string text;
    };

    // A scale it refuses leaves the current one as it was.
    bool SetTextScale(int percent) override
    {
        if (refuseScale || (onlyScale != 0 && percent != onlyScale))
            return false;
        scales.push_back(percent);
        return true;
    }
    double GetTextWidth(const std::string& text, unsigned) override
    {
        return 7.0 * static_cast<double>(text.size()) * scales.back() / 100.0;
    }
    double GetTextHeight(const std::string&, unsigned) override { return 12.0 * scales.back() / 100.0; }
    void DrawBox(int x, int y, int width, int height, int style, int colour) override
    {
        boxes.push_back({x, y, width, height, style, colour});
    }
    void DrawLine(int, int, int, int, int, int) override {}
    void DrawText(int x, int y, const std::string& text, unsigned, int) override
    {
        texts.push_back({x, y, text});
    }

    bool refuseScale = false;
    int onlyScale = 0; // when set, the one scale it takes
    std::vector<int> scales{100};
    std::vector<BOX> boxes;
    std::vector<TEXT> texts;
};
