#pragma once
// What a chart's own drawing after each layout (legends, labels, callouts)
// has of the chart: the measures and primitives of CChartKit, the chart's
// size and a filled outline, all in chart units with y up and the origin at
// the chart's lower-left corner.
//
// Text placement codes say where the point lies on the text: the low two
// bits the horizontal side (0 left, 1 right, 2 centre), CHART_TEXT_TOP that
// the point is at the top of the text, CHART_TEXT_MIDDLE at its middle, and
// neither at its bottom. The 256 bit of the codes the charts pass carries no
// meaning here.
#include "performance/chart_kit.h"

#include <array>

constexpr unsigned CHART_TEXT_RIGHT = 0x1;
constexpr unsigned CHART_TEXT_HCENTRE = 0x2;
constexpr unsigned CHART_TEXT_HORIZONTAL = 0x3;
constexpr unsigned CHART_TEXT_MIDDLE = 0x8;
constexpr unsigned CHART_TEXT_TOP = 0x10;
// Centred over the point, standing on it.
constexpr unsigned CHART_TEXT_ABOVE = 258;

// The least text scale of a chart's own texts: that of its axes' labels. A
// legend, table or label that would need less to fit is left out instead
// of shrunk, so that what a small chart shows can be read.
constexpr int READABLE_TEXT_SCALE = 100;

// Line styles of DrawLine: style 0 is as strong as the chart's own lines
// (a legend's sample), any other a thin line (frames and edges).
constexpr int CHART_LINE_SAMPLE = 0;
constexpr int CHART_LINE_THIN = 4;

struct GRAPH_POINT {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const GRAPH_POINT&, const GRAPH_POINT&) = default;
};

// A closed outline, its points relative to where it is drawn.
using GRAPH_OUTLINE = std::array<GRAPH_POINT, 12>;

class CGraphKit : public CChartKit {
public:
    virtual double GetChartWidth() = 0;
    virtual double GetChartHeight() = 0;
    // The outline placed at (x, y), filled in one palette colour and framed
    // in another.
    virtual void DrawOutline(double x, double y, const GRAPH_OUTLINE& outline, int fillColour,
                             int frameColour) = 0;
};
