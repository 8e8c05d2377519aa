/*
 * Draws a framed line of text below an anchor on a chart: the outline is built relative to the
 * anchor, then placed at (x, y) before the text so that its white fill does not cover the words.
 */
#include "reports/charts/chart_callout.h"

GRAPH_OUTLINE BuildCalloutShape(int, double height, double width, double c)
{
    const double w = width / 2.0;
    const double h = height;
    // With h 20 and c 8 the box ends at -20, the stem at -22 and the pointer's tip at -28.
    const double stem = h + c / 4.0;
    return {{{-w, 0.0},
             {-w, -h},
             {-c / 2.0, -h},
             {-c / 2.0, -stem},
             {-c, -stem},
             {0.0, -h - c},
             {c, -stem},
             {c / 2.0, -stem},
             {c / 2.0, -h},
             {w, -h},
             {w, 0.0},
             {-w, 0.0}}};
}

void DrawChartCallout(CGraphKit& kit, int style, double x, double y, const std::string& text)
{
    if (style != CALLOUT_BELOW)
        return;
    const unsigned placement = CHART_TEXT_CENTRED;
    // Half an "O" of margin on each side of the text.
    const double width = kit.GetTextWidth(text, placement) + kit.GetTextWidth("O", placement);
    const double height = kit.GetTextHeight(text, placement);
    const double pointer = kit.GetChartHeight() * 0.03;
    kit.DrawOutline(x, y, BuildCalloutShape(style, height, width, pointer), 15, 0);
    kit.DrawText(static_cast<int>(x), static_cast<int>(y), text, placement, 0);
}
