#pragma once
// A text callout on a chart: a white box framed in black holding a label,
// with a pointer from one of its edges away from the box. Drawn inside a
// chart's own drawing after its layout, in chart units; the anchor is the
// point of the box's edge where the pointer starts.
#include "performance/chart_labels.h"
#include "reports/chart_model/graph_kit.h"

#include <string>

// The box centred below the anchor, the pointer from the middle of its
// bottom edge pointing down; one line of text.
inline constexpr int CALLOUT_BELOW = 0;
// The box centred above the anchor, the pointer from the middle of its top
// edge pointing up; one line of text.
inline constexpr int CALLOUT_ABOVE = 1;
// The box left of the anchor, centred on it, the pointer from the middle of
// its left edge pointing left; one word a line.
inline constexpr int CALLOUT_LEFT = 3;

// A callout's pointer reaches this share of the chart's height beyond its box.
inline constexpr double CALLOUT_POINTER_SHARE = 0.03;

// Where the text stands at its point in each style: hanging from it,
// standing on it (both centred), from the left end of its baseline.
inline constexpr unsigned CALLOUT_TEXT_BELOW = 274;
inline constexpr unsigned CALLOUT_TEXT_ABOVE = 258;
inline constexpr unsigned CALLOUT_TEXT_LEFT = 256;

struct CALLOUT_MEASURES {
    double width = 0.0;  // the widest line and an "O" of margin
    double height = 0.0; // all lines
    int words = 0;       // lines of a one-word-a-line callout; 0 otherwise
};

// The box that the text needs in the style. False (after telling the user)
// when the memory to split the text cannot be had.
bool MeasureCalloutText(CChartKit& kit, int style, unsigned placement, const std::string& text,
                        CALLOUT_MEASURES& measures);

// The outline of a box of the given height and width in the style, relative
// to the anchor; pointerSize is the pointer's length beyond the box (3 % of
// the chart's height). An unknown style gives the style-0 outline.
GRAPH_OUTLINE BuildCalloutShape(int style, double height, double width, double pointerSize);

// The room the callout of measures takes at the anchor (x, y), its pointer
// of pointerSize included, as a label's box (chart_labels.h), so that it can
// be kept clear of what the chart shows. An unknown style is taken as
// style 0.
CHART_LABEL_BOX CalloutBox(int style, double x, double y, const CALLOUT_MEASURES& measures,
                           double pointerSize);

// Draws the callout of the text at the anchor (x, y). Other styles draw
// nothing.
void DrawChartCallout(CGraphKit& kit, int style, double x, double y, const std::string& text);
