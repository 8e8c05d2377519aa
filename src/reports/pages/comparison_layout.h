#pragma once
// Where the texts of a comparison table stand across the text area: the
// label column and one column per compared entry, and how a text wider than
// its column breaks into lines. A four-entry comparison on paper has less
// than 1.3 inch per entry, where a surface or a vehicle type at 11 pt does
// not always fit; breaking it keeps it out of the next column and off the
// margin. Plain C++ over a canvas's text measure.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CCanvas;

// The most entries a comparison shows side by side.
constexpr std::size_t COMPARED_ENTRIES = 4;

// A column's room across the page: its texts start at left and end by right.
struct COLUMN_SPAN {
    int left = 0;
    int right = 0;
    int Width() const { return right - left; }
    friend bool operator==(const COLUMN_SPAN&, const COLUMN_SPAN&) = default;
};

// The label column (0) and the entries' columns (1..4).
using COMPARISON_COLUMNS = std::array<COLUMN_SPAN, COMPARED_ENTRIES + 1>;

// The columns across left..right with gap between neighbours. The label
// column keeps its fifth of an equal five-way split, as the screen shows it,
// while its widest label fits there; otherwise it takes what that label
// needs, to at most two fifths of the width (wider labels break), and the
// entries share the rest equally.
COMPARISON_COLUMNS ComparisonColumns(int left, int right, int gap, int widestLabel);

// text as lines no wider than width in the canvas's selected font: a text
// that fits is one line, unchanged; any other breaks at blanks, and a word
// wider than width between two characters. Leading blanks (an indented
// label) indent every line while they take less than half the width.
std::vector<std::string> BreakIntoLines(const CCanvas& dc, const std::string& text, int width);

// text, shortened with "..." until it is at most width wide: for a heading
// that has one line to itself, such as a file name.
std::string CutToWidth(const CCanvas& dc, const std::string& text, int width);
