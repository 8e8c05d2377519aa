#include "reports/charts/line_legend.h"

#include "performance/chart_kit.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/chart_model/readable_labels.h"
#include "reports/charts/acceleration_graph.h"

#include <algorithm>

void DrawLineLegend(CChartKit& kit, const PLOT_GEOMETRY& plot, int largestScale,
                    const std::vector<LINE_LEGEND_ENTRY>& entries, LegendCorner corner)
{
    if (entries.empty() || !kit.SetTextScale(100))
        return;
    struct MEASURES {
        double h, o, bh, bw;
    };
    // The widest text is found once, at 100 %, and measured again at the
    // scale chosen.
    std::size_t widest = 0;
    double widestWidth = -1.0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const double width = kit.GetTextWidth(entries[k].text, CHART_TEXT_LEFT);
        if (width > widestWidth) {
            widestWidth = width;
            widest = k;
        }
    }
    const double lines = static_cast<double>(entries.size());
    const auto measure = [&] {
        const double h = kit.GetTextHeight("O", CHART_TEXT_LEFT);
        const double o = kit.GetTextWidth("O", CHART_TEXT_LEFT);
        return MEASURES{h, o, (lines * 1.25 + 0.25) * h,
                        kit.GetTextWidth(entries[widest].text, CHART_TEXT_LEFT) + 2.0 * o + h};
    };
    MEASURES m = measure();
    if (m.bh <= 0.0 || m.bw <= 0.0)
        return;
    // As large as a third of the plot allows, never above the chart's own
    // text size; left out where it could not be read or the kit refuses the size.
    const int scale = LegendTextScale(plot.width, plot.height, m.bw, m.bh, largestScale);
    if (scale == 0 || !kit.SetTextScale(scale))
        return;
    m = measure();

    const double x =
        corner == LegendCorner::UpperLeft ? plot.left + m.o : plot.left + plot.width - m.bw - m.o;
    const double y =
        corner == LegendCorner::LowerRight ? plot.bottom + m.o : plot.bottom + plot.height - m.bh - m.o;
    kit.DrawBox(static_cast<int>(x), static_cast<int>(y), static_cast<int>(m.bw), static_cast<int>(m.bh),
                LEGEND_BOX_STYLE, 15);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const LINE_LEGEND_ENTRY& entry = entries[k];
        const double base = y + (1.25 * static_cast<double>(k) + 0.25) * m.h;
        const int sampleY = static_cast<int>(base + m.h / 2.0);
        const int from = static_cast<int>(x + m.o / 2.0);
        const int length = static_cast<int>(m.h);
        // A patterned line shows as dashes in its sample too.
        const int pieces = entry.patterned ? 3 : 1;
        const int piece = pieces == 1 ? length : length / (2 * pieces - 1);
        for (int p = 0; p < pieces; ++p)
            kit.DrawLine(from + 2 * p * piece, sampleY, from + 2 * p * piece + piece, sampleY,
                         CHART_LINE_SAMPLE, entry.colour);
        kit.DrawText(static_cast<int>(x + m.o + m.h), static_cast<int>(base), entry.text, CHART_TEXT_LEFT, 0);
    }
}
