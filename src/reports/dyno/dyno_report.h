#pragma once
// The printed report of a dynamometer run: a comparison page of every engine
// of the run with the load profile's time over engine-speed and load bands,
// then one page per engine that ran without error with its fuel over the same
// bands. It has its own margins, fonts and page count, apart from the
// catalogue of report pages.
//
// The layout is worked out in pixels of the device's resolution, in inches
// below and beside the margins, and turned once into the canvas's units, so
// that the preview, the printer and PDF place everything alike and a test
// reads the pages from a recording canvas. The report only reads its run,
// which must outlive it.
#include "foundation/canvas.h"
#include "simulation/dyno_bands.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDynamometer;
class CDynoEngine;
class CSimHistGraph;
class QRect;
class QWidget;

// The printable area of a page and its resolution, in device pixels.
struct DYNO_PAGE_DEVICE {
    int dpiX = 600;
    int dpiY = 600;
    int width = 4800;  // printable width
    int height = 6300; // printable height
};

// One distribution over the band grid: the speed bands' upper edges, the
// percent of each cell and the totals per speed band and per load band.
struct DYNO_BAND_GRID {
    const DynoBandLimits* rpmLimits = nullptr;
    const DynoBandTable* cells = nullptr;
    const DynoBandRow* bySpeed = nullptr;
    const DynoBandRow* byLoad = nullptr;
};

// "475" and "1800" of a rating text such as "475 hp @ 1800 r/min", joined by
// "@"; none when the text has no "@" (a rating without that value).
[[nodiscard]] std::optional<std::string> DynoRatingDigits(const std::string& text);

// The engines page (1 ..) shows: every engine of the run on page 1, the
// (page - 1)-th engine without error on a later page, none past the end.
std::vector<const CDynoEngine*> DynoPageEngines(const CDynamometer& dyno, int page);

// Steps the band chart for a page of resolution dpiY down: ten sets (speed
// bands) of ten points (load bands), their labels and one colour, the texts
// scaled to the resolution. The chart keeps its form and titles.
void FillDynoBandChart(CSimHistGraph& chart, const DYNO_BAND_GRID& grid, int dpiY);

class CDynoResultView {
public:
    // The fonts of the report, by their use.
    enum Font {
        FONT_TITLE,
        FONT_FINE,
        FONT_FOOTER,
        FONT_TEXT,
        FONT_TEXT_BOLD,
        FONT_TABLE,
        FONT_TABLE_HEADING,
        FONT_NOTES,
        FONT_COUNT
    };

    explicit CDynoResultView(const CDynamometer& dyno);
    virtual ~CDynoResultView();
    CDynoResultView(const CDynoResultView&) = delete;
    CDynoResultView& operator=(const CDynoResultView&) = delete;

    // All pages: the comparison page and one per engine without error.
    int PageCount() const;
    // The page rectangle of device and the line heights of the fonts as dc
    // measures them; before the first page of every job.
    void BeginPrinting(CCanvas& dc, const DYNO_PAGE_DEVICE& device);
    // Page (1 .. PageCount) on dc.
    void PrintPage(CCanvas& dc, int page);

    // Where things lie, in canvas units, after BeginPrinting.
    CanvasRect PageRect() const;
    int LineHeightPixels(Font font) const { return m_LineHeights[font]; }

protected:
    // The picture of a band chart (fuel: an engine's; else the profile's
    // time) made in rect, in device pixels; none when it cannot be made.
    virtual std::unique_ptr<CCanvasPicture> MakeBandChart(bool fuel, const DYNO_BAND_GRID& grid,
                                                          const QRect& rect);

private:
    void DrawPageFrame(CCanvas& dc, const std::string& title, int page);
    void DrawSummaryBlock(CCanvas& dc);
    void DrawBandChart(CCanvas& dc, bool fuel);
    void DrawBandTable(CCanvas& dc, bool fuel);
    void DrawProfileNotes(CCanvas& dc);
    std::optional<DYNO_BAND_GRID> BandGrid(bool fuel) const;

    int X(long long px) const;
    int Y(long long py) const;
    void Text(CCanvas& dc, long long x, long long y, const std::string& text, unsigned align);

    const CDynamometer& m_Dyno;
    DYNO_PAGE_DEVICE m_Device;
    int m_Left = 0;
    int m_Top = 0;
    int m_Right = 0;
    int m_Bottom = 0;
    int m_LineHeights[FONT_COUNT] = {};
    std::vector<const CDynoEngine*> m_PageEngines;
    std::unique_ptr<QWidget> m_ChartHost; // the charts' hidden parent
};
