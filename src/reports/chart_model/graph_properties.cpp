/*
 * Supplies fallback set colours and restyles a filled GRAPH_PROPERTIES in place for monochrome
 * output. Restyling first sets colour entries to black, then gives bar and line charts patterns
 * chosen by GraphType, GraphStyle and the set counts.
 */
#include "reports/chart_model/graph_properties.h"

#include <array>

int DefaultSetColour(std::size_t set)
{
    // The program's own four first, so that a chart that names fewer colours
    // than it has sets still tells them apart.
    static constexpr std::array<int, 8> ORDER = {9, 12, 10, 4, 13, 1, 2, 5};
    // The remainder wraps the index: set 9 takes entry 1, colour 12.
    return ORDER[set % ORDER.size()];
}

void ApplyHatchStyles(GRAPH_PROPERTIES& properties, int hatch1, int hatch2)
{
    for (std::size_t i = 0; i < properties.ColorData.Size(); ++i)
        properties.ColorData.Set(i, 0);
    for (std::size_t i = 0; i < properties.OverlayColor.Size(); ++i)
        properties.OverlayColor.Set(i, 0);
    // The axis titles coloured after their lines.
    for (std::size_t i = 1; i <= 2 && i < properties.Foreground.Size(); ++i)
        properties.Foreground.Set(i, 0);

    if (properties.GraphType == GRAPH_BAR) {
        CGraphIntArray& patterns = properties.PatternData;
        // Style 2 is tested before the set count, so it gets its own pair of patterns whatever
        // NumSets says.
        if (properties.GraphStyle == 2) {
            patterns.Set(0, 1);
            patterns.Set(1, hatch1);
        } else if (properties.NumSets == 1) {
            // A single set is hatched point by point, so PatternData grows to at least NumPoints
            // entries.
            for (int point = 0; point < properties.NumPoints; ++point)
                patterns.Set(static_cast<std::size_t>(point), hatch1);
        } else if (properties.NumSets == 2) {
            patterns.Set(0, hatch1);
            patterns.Set(1, hatch2);
        }
        return;
    }
    if (properties.GraphType == GRAPH_LINE) {
        properties.ThickLines = 0;
        properties.PatternedLines = 1;
        properties.OverlayThickLines = 0;
        properties.OverlayPatternedLines = 1;
        if (properties.NumSets >= 1)
            properties.PatternData.Set(0, 0);
        if (properties.NumSets >= 2)
            properties.PatternData.Set(1, 1);
        if (properties.OverlayNumSets >= 1)
            properties.OverlayPattern.Set(0, 1);
    }
}
