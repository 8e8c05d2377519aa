#pragma once
// A text callout on a chart: a white box framed in black holding one line of
// text, with a pointer from its edge to the anchor's side. Drawn inside a
// chart's own drawing after its layout, in chart units.
#include "reports/charts/graph_kit.h"

#include <string>

// Style 0: the box centred below the anchor, the pointer from the middle of
// its bottom edge pointing down.
inline constexpr int CALLOUT_BELOW = 0;

// The outline of a style-0 box of the given text height and width, relative
// to the anchor; pointerSize is the pointer's length beyond the box (3 % of
// the chart's height).
GRAPH_OUTLINE BuildCalloutShape(int style, double height, double width, double pointerSize);

// Draws the callout of the text at the anchor (x, y). Styles other than 0
// draw nothing.
void DrawChartCallout(CGraphKit& kit, int style, double x, double y, const std::string& text);
