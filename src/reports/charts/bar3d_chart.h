#pragma once
// The three-dimensional bar chart: one row of bars per set, the first set in
// front and each further one a step back and up, one column per point, the
// y axis scaled to the data. Painted with a QPainter in the chart's pixels.
#include "reports/charts/graph_properties.h"

#include <QRectF>
#include <QSizeF>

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
    struct BAR {
        int set = 0;
        int point = 0;
        QRectF front; // in pixels
    };
    std::vector<BAR> bars; // back to front, as painted
};

BAR3D_LAYOUT LayoutBar3D(const GRAPH_PROPERTIES& properties, QSizeF size);
void PaintBar3D(QPainter& painter, const GRAPH_PROPERTIES& properties, const BAR3D_LAYOUT& layout);
