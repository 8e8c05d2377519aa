/*
 * Supplies the defaults and shared steps that derived charts build on: hatch settings, click
 * setup, the copy for printing, and text placed at data coordinates. The drawing helpers turn data
 * values into chart units with the plot geometry and quit while it has no ranges, so they belong
 * inside a chart's own painting. A derived chart with members of its own sets them on the target
 * before it calls CopyTo here, because that call ends by drawing the target.
 */
#include "reports/charts/torvane_graph.h"

#include "documents/app_host.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "reports/chart_model/chart_callout.h"
#include "reports/chart_model/graph_kit.h"

#include <QWidget>

#include <algorithm>

HATCH_STYLES ReadHatchStyles()
{
    HATCH_STYLES styles;
    CAppHost* app = GetAppHost();
    if (!app)
        return styles;
    const std::string key = std::string(CAppHost::PROFILE_KEY) + "\\" + CTorvaneGraph::GRAPH_SECTION;
    const CSettingsStore& settings = app->Settings();
    styles.hatch1 = static_cast<int>(settings.GetInt(key, "Hatch1", styles.hatch1));
    styles.hatch2 = static_cast<int>(settings.GetInt(key, "Hatch2", styles.hatch2));
    return styles;
}

CTorvaneGraph::CTorvaneGraph()
{
    Ticks = 0;
    FontSize.Set(1, 120);
    StoreDrawMode(DRAW_MODE_DRAW);
}

void CTorvaneGraph::SetHatchStyles()
{
    const HATCH_STYLES styles = ReadHatchStyles();
    ApplyHatchStyles(*this, styles.hatch1, styles.hatch2);
}

int CTorvaneGraph::CopyTo(CGraph& target, short drawStyle, const QRect* rect)
{
    QRect area;
    if (rect)
        area = *rect;
    else if (const QWidget* window = GetWindow())
        area = QRect(QPoint(0, 0), window->size());
    target.Create(nullptr, area, false);
    // Assigning through the GRAPH_PROPERTIES part leaves the target's derived members alone. The
    // draw style goes in after it, and the mode last, since setting the mode starts the drawing.
    static_cast<GRAPH_PROPERTIES&>(target) = static_cast<const GRAPH_PROPERTIES&>(*this);
    target.DrawStyle = drawStyle;
    return target.SetDrawMode(DRAW_MODE_PRINT);
}

int CTorvaneGraph::OnHotSpot(CTorvaneDoc*, long)
{
    return 0;
}

void CTorvaneGraph::EnableHotSpots(QWidget* parent)
{
    Hot = 1;
    SetHotSpotTarget(dynamic_cast<CGraphHotSpotTarget*>(parent));
}

void CTorvaneGraph::DrawDataLabel(CGraphKit& kit, double x, double y, const std::string& text,
                                  unsigned placement, int colour)
{
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    kit.DrawText(static_cast<int>(plot.MapX(x)), static_cast<int>(plot.MapY(y)), text, placement, colour);
}

void CTorvaneGraph::DrawTopLabel(CGraphKit& kit, double x, const std::string& text, double lift)
{
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    const double at = plot.MapX(x);
    if (at < plot.left + plot.width)
        DrawChartCallout(kit, CALLOUT_BELOW, at, TopLabelAnchor(kit, text, lift), text);
}

double CTorvaneGraph::TopLabelAnchor(CGraphKit& kit, const std::string& text, double lift)
{
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    const double y = plot.bottom + plot.height + lift + kit.GetTextHeight(text, 0);
    // With a chart 1000 high, a plot top at 960 and text 50 high, 1010 is held down to 995.
    return std::min(y, kit.GetChartHeight() - 5.0);
}
