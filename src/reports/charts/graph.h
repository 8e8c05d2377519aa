#pragma once
// The chart adapter: a chart's properties (graph_properties.h) and the
// window that draws them. Line and bar charts are drawn by Qt Charts, the
// three-dimensional bar chart by a widget of ours; both lay out the plot,
// report its geometry and then let the chart draw on itself (OnGraphPaint)
// when SDKPaint is 1.
//
// The object lives without a window until Create; properties can be set and
// read at any time, and the chart shows them when its DrawMode is set (1
// clears the window, 2 and 3 draw). A click on a bar or a point of a chart
// whose Hot is 1 goes to its hot-spot target as (set << 16) | point.
#include "reports/chart_model/graph_properties.h"
#include "reports/chart_model/readable_labels.h"

#include <QImage>
#include <QPointer>
#include <QRect>

#include <memory>
#include <optional>

class CCanvasPicture;
class CGraphKit;
class CGraphWindow;
class QWidget;

// The window told of clicks on a chart's hot spots (the view showing it).
class CGraphHotSpotTarget {
public:
    virtual ~CGraphHotSpotTarget() = default;
    // hit: the point index in the low 16 bits, the set index in the high ones.
    virtual long OnGraphMessage(long hit) = 0;
};

class CGraph : public GRAPH_PROPERTIES {
public:
    CGraph();
    // Destroys the window when it is still there.
    virtual ~CGraph();
    CGraph(const CGraph&) = delete;
    CGraph& operator=(const CGraph&) = delete;

    // Makes the chart's window in rect (in the parent's coordinates), shown
    // when visible; without a parent a top-level window. A chart has one
    // window: a second Create replaces the first.
    void Create(QWidget* parent, const QRect& rect, bool visible = true);
    void DestroyWindow();
    // Null before Create, after DestroyWindow and once the parent has
    // deleted it.
    QWidget* GetWindow() const;

    // Storing the draw mode alone draws nothing; setting it draws the window
    // at once (when there is one). Returns 0, or -1 without a window.
    void StoreDrawMode(short mode) { m_DrawMode = mode; }
    [[nodiscard]] int SetDrawMode(short mode);
    short GetDrawMode() const { return m_DrawMode; }

    // Not copied with the chart's properties.
    short DrawStyle = DRAW_STYLE_COLOUR;
    short Hot = 0;
    void SetHotSpotTarget(CGraphHotSpotTarget* target) { m_pHotSpotTarget = target; }
    CGraphHotSpotTarget* GetHotSpotTarget() const { return m_pHotSpotTarget; }

    // The plot of the last drawing (all 0 before the first one and after a
    // clear). Set by the window; tests set it to try the labels.
    const PLOT_GEOMETRY& GetPlotGeometry() const { return m_Plot; }
    void SetPlotGeometry(const PLOT_GEOMETRY& plot) { m_Plot = plot; }

    // The chart as its window shows it, as an image at the window's size;
    // a null image without a window.
    QImage GetImage() const;
    // The chart as a picture that plays into any rectangle (a printed page);
    // none without a window.
    std::unique_ptr<CCanvasPicture> GetPicture() const;
    // The chart on the clipboard as an image: 0, or -1 when there is nothing
    // to copy or no clipboard.
    [[nodiscard]] int CopyToClipboard() const;

    // A click on point of set (the window calls it).
    void HotSpot(int set, int point);

protected:
    // After every layout of a drawn chart whose SDKPaint is 1: the chart's
    // own labels, legends and callouts, in chart units (GetPlotGeometry is
    // that of this layout).
    virtual void OnGraphPaint(CGraphKit& kit);
    // Before the chart is laid out at a new size (kit measures at it): a
    // chart whose contents depend on its room (a side panel that only a large
    // chart has room for) sets its properties for it and answers true, and
    // is then built again. The base keeps everything and answers false.
    virtual bool FitToSize(CGraphKit& kit);
    // After a bar chart is laid out (kit measures at its size, and
    // GetPlotGeometry is that of the layout): the box its own drawing will
    // stand over the plot (a legend). The bars keep clear of it: a value axis
    // scaled to the data rises for them. The base has none.
    virtual std::optional<CHART_OVERLAY_BOX> BoxOverBars(CGraphKit& kit);

private:
    friend class CGraphWindow;

    short m_DrawMode = DRAW_MODE_PRINT;
    PLOT_GEOMETRY m_Plot;
    CGraphHotSpotTarget* m_pHotSpotTarget = nullptr;
    QPointer<CGraphWindow> m_pWindow;
};
