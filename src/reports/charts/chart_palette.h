#pragma once
// The charts' palette: colour numbers 0 to 15 (0 black, 15 white; the set
// colours 9, 12, 10 and 4 blue, red, green and amber; 16 a light tint for a
// plot on which white lines must show), line pattern numbers
// and hatch numbers as Qt pens and brushes. Numbers outside the tables give
// black, a solid line and a solid fill.
#include <QBrush>
#include <QColor>
#include <QPen>

QColor GraphColour(int colour);
// Line patterns: 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot.
Qt::PenStyle GraphLinePattern(int pattern);
// Hatches of bars: 0 solid, 1 horizontal, 2 vertical, 3 and 4 the two
// diagonals, 5 cross, 6 dense dots, 7 diagonal cross, 8 light dots.
Qt::BrushStyle GraphHatch(int pattern);
// A bar's fill: its colour, hatched on white unless the pattern is solid.
QBrush GraphFill(int colour, int pattern);
