#pragma once
// The three-dimensional bar chart: one row of bars per set, the first set in
// front and each further one a step back and up, one column per point, the
// y axis scaled to the data. Painted with a QPainter in the chart's pixels.
//
// The view follows the chart's properties where they are set: the depth axis
// rises at the Elevation angle and reaches further back the more the chart is
// turned (Rotation); True3DXGap and True3DZGap are the gaps between bars in
// percent of a bar's width and depth. Perspective is not drawn: the bars keep
// their size front to back, which keeps them comparable. The depth axis
// carries the sets' ZLabelText and the RightTitle.
#include "reports/chart_model/graph_properties.h"

#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <utility>
#include <vector>

class QPainter;

struct BAR3D_LAYOUT {
    QSizeF size;
    // The front plane's plot, in chart units (x from -0.5 to NumPoints - 0.5,
    // each point at its index).
    PLOT_GEOMETRY plot;
    double depthX = 0.0; // how far back and up the last set stands
    double depthY = 0.0;
    double yStep = 1.0; // between the labelled values of the y axis
    QPointF barDepth;   // from a bar's front face to its back one, in pixels
    struct BAR {
        int set = 0;
        int point = 0;
        QRectF front;      // in pixels
        QPolygonF outline; // front, top and side as seen
    };
    std::vector<BAR> bars; // back to front, as painted
    // Every how many ticks each axis labels (TickLabelStep): the values up
    // the left, the points along the front, the sets up the depth axis.
    int valueLabelStep = 1;
    int pointLabelStep = 1;
    int setLabelStep = 1;
    // The sets' labels shown, by set (empty for one left out), in pixels.
    std::vector<QRectF> setLabels;
    // The depth axis's title: the middle of its upper edge, its angle in
    // degrees, its length, and its outline as drawn, beyond the sets'
    // labels.
    QPointF depthTitleAt;
    double depthTitleAngle = 0.0;
    double depthTitleLength = 0.0;
    QPolygonF depthTitle;
};

// The bar seen at at (a pixel): the frontmost whose outline holds it, where
// bars overlap on screen; none (-1, -1) over no bar.
std::pair<int, int> HitBar3D(const BAR3D_LAYOUT& layout, QPointF at);

BAR3D_LAYOUT LayoutBar3D(const GRAPH_PROPERTIES& properties, QSizeF size);
void PaintBar3D(QPainter& painter, const GRAPH_PROPERTIES& properties, const BAR3D_LAYOUT& layout);
