/*
 * Maps small integers to Qt colours, pen styles and hatches, and joins a colour and a hatch into
 * one brush; the lookups keep no state beyond a constant table.
 */
#include "reports/charts/chart_palette.h"

#include <array>

QColor GraphColour(int colour)
{
    static const std::array<QColor, 17> PALETTE = {
        QColor(0, 0, 0),       // 0 black
        QColor(0, 0, 128),     // 1 navy
        QColor(0, 110, 0),     // 2 dark green
        QColor(0, 128, 128),   // 3 teal
        QColor(250, 170, 0),   // 4 amber
        QColor(128, 0, 128),   // 5 purple
        QColor(128, 100, 0),   // 6 olive
        QColor(192, 192, 192), // 7 light grey
        QColor(128, 128, 128), // 8 dark grey
        QColor(0, 80, 220),    // 9 blue
        QColor(0, 170, 60),    // 10 green
        QColor(0, 190, 220),   // 11 cyan
        QColor(220, 20, 30),   // 12 red
        QColor(220, 0, 200),   // 13 magenta
        QColor(230, 200, 0),   // 14 yellow
        QColor(255, 255, 255), // 15 white
        QColor(226, 232, 240), // 16 plot tint
    };
    // The table has 17 entries, so 16 is the last valid number; 17 or -1 takes entry 0. Negatives
    // must be caught before the cast below, which would turn -1 into a huge index.
    if (colour < 0 || colour >= static_cast<int>(PALETTE.size()))
        return PALETTE[0];
    return PALETTE[static_cast<std::size_t>(colour)];
}

Qt::PenStyle GraphLinePattern(int pattern)
{
    switch (pattern) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    default:
        // 0 lands here along with unknown numbers, so a new pattern needs its own case or it draws
        // as a solid line.
        return Qt::SolidLine;
    }
}

Qt::BrushStyle GraphHatch(int pattern)
{
    switch (pattern) {
    case 1:
        return Qt::HorPattern;
    case 2:
        return Qt::VerPattern;
    case 3:
        return Qt::FDiagPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::CrossPattern;
    case 6:
        return Qt::Dense4Pattern;
    case 7:
        return Qt::DiagCrossPattern;
    case 8:
        return Qt::Dense6Pattern;
    default:
        return Qt::SolidPattern;
    }
}

QBrush GraphFill(int colour, int pattern)
{
    // With a hatch, Qt paints the lines or dots in this colour and leaves the gaps to the
    // painter's background; the brush holds no second colour.
    return QBrush(GraphColour(colour), GraphHatch(pattern));
}
