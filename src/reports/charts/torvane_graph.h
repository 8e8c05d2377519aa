#pragma once
// The base of every chart of the program: what views and printing ask of a
// chart (make its window with its fixed properties, fill it from a document,
// monochrome styling, a copy for printing, the answer to a click), the
// defaults the charts share, and two helpers that write a text at data
// coordinates from inside the chart's own drawing.
//
// A chart for a printed page is made in a pair: the first filled and styled,
// then copied into the second with CopyTo, whose picture goes on the page.
#include "reports/charts/graph.h"

#include <string>

class CTorvaneDoc;

// The hatches of monochrome bars: profile section "Graph", "Hatch1" and
// "Hatch2".
struct HATCH_STYLES {
    int hatch1 = 4;
    int hatch2 = 7;
};

// From the application's settings; the defaults without an application or
// without the values.
HATCH_STYLES ReadHatchStyles();

class CTorvaneGraph : public CGraph {
public:
    static constexpr const char* GRAPH_SECTION = "Graph";

    // No tick marks, axis titles at 120 %, and draw mode 3 stored.
    CTorvaneGraph();

    // Monochrome printing: every colour black and the sets told apart by the
    // settings' hatches and by line patterns (ApplyHatchStyles).
    virtual void SetHatchStyles();
    // Makes the chart's window as a visible child of parent in rect and sets
    // the chart's fixed properties.
    virtual void CreateGraph(QWidget* parent, const QRect& rect) = 0;
    // Titles and data from the document.
    virtual void FillData(CTorvaneDoc* document) = 0;
    // Gives target a hidden window of rect (none: this chart's window's size)
    // and every property of this chart but its draw mode, draw style and hot
    // spots, then draws it for printing in drawStyle; returns what the
    // drawing answers (0, or -1 when the target has no window).
    [[nodiscard]] virtual int CopyTo(CGraph& target, short drawStyle, const QRect* rect = nullptr);
    // A click on a bar or a point: hit is (set << 16) | point. The base
    // answers 0 and does nothing.
    virtual int OnHotSpot(CTorvaneDoc* document, long hit);

    // For the charts that answer clicks, in their CreateGraph: Hot on, and
    // clicks told to parent when it takes them (a graph view).
    void EnableHotSpots(QWidget* parent);

    // Within the chart's own drawing: text placed at the data point (x, y) by
    // placement (graph_kit.h) in palette colour; nothing while an axis range
    // is empty.
    void DrawDataLabel(CGraphKit& kit, double x, double y, const std::string& text, unsigned placement,
                       int colour = 0);
    // A callout with the text above the plot at data x, the label of a
    // vertical marker: nothing while an axis range is empty or when x lies at
    // or beyond the plot's right edge; never higher than 5 units below the
    // chart's top. lift raises it over labels that stand on the plot's edge.
    void DrawTopLabel(CGraphKit& kit, double x, const std::string& text, double lift = 0.0);
    // Where DrawTopLabel puts that callout's anchor, the top of its box:
    // lift and a line of text over the plot, or 5 units below the chart's
    // top where that is lower.
    double TopLabelAnchor(CGraphKit& kit, const std::string& text, double lift = 0.0);
};
