#pragma once
// The framed legend box of the line charts: one line per set, each a short
// sample of the set's line and its text, the first entry lowest, in a white
// box in a corner of the plot. Its text is as large as fits in 35 % of the
// plot's height and 30 % of its width, never above largestScale percent.
// Nothing when the kit refuses the text scale or there is nothing to show.
#include "reports/chart_model/graph_properties.h"

#include <string>
#include <vector>

class CChartKit;

struct LINE_LEGEND_ENTRY {
    std::string text;
    int colour = 0;
    bool patterned = false;
};

enum class LegendCorner { LowerRight, UpperRight, UpperLeft };

void DrawLineLegend(CChartKit& kit, const PLOT_GEOMETRY& plot, int largestScale,
                    const std::vector<LINE_LEGEND_ENTRY>& entries, LegendCorner corner);
