#pragma once
// A small grid of framed cells with lines of text that a result draws inside
// its chart (the startability chart's application guide and its legend). It
// sizes itself to the frame it is given: equal column widths, row heights
// shared in proportion to their lines of text, and one font size at which the
// widest text of every cell fits its cell. The startability table reads the
// guide's texts as a grid of strings. Chart units, y upwards; a frame's y is
// its top edge; colours are the chart's palette indexes.
#include <string>
#include <vector>

class CChartKit;

struct CHART_FRAME {
    double x = 0.0;
    double y = 0.0; // top edge
    double width = 1.0;
    double height = 1.0;
    int leftBorder = 3; // colour of the edge; 0 or less draws no line
    int topBorder = 3;
    int rightBorder = 3;
    int bottomBorder = 3;

    void SetPosition(double left, double top)
    {
        x = left;
        y = top;
    }
    void SetSize(double w, double h)
    {
        width = w;
        height = h;
    }
};

// One line of a cell.
class CChartText {
public:
    int m_TextColor = 0;
    int m_HighlightColor = 15;
    bool m_Highlight = false; // a filled box behind the text
    std::string m_Text;
};

class CChartCell : public CHART_FRAME {
public:
    void AddText(const CChartText& text) { m_Texts.push_back(text); }
    void AddString(const std::string& text);

    void SetY(double top) { y = top; }
    void SetHeight(double h) { height = h; }
    void SetFillColor(int colour) { m_FillColor = colour; }
    void SetLeftBorder(int colour) { leftBorder = colour; }
    void SetTopBorder(int colour) { topBorder = colour; }
    void SetRightBorder(int colour) { rightBorder = colour; }
    void SetBottomBorder(int colour) { bottomBorder = colour; }
    void SetFontSize(int percent) { m_FontSize = percent; }
    double GetX() const { return x; }
    double GetY() const { return y; }
    double GetWidth() const { return width; }
    double GetHeight() const { return height; }
    int GetFillColor() const { return m_FillColor; }
    int GetFontSize() const { return m_FontSize; }
    int GetTextCount() const { return static_cast<int>(m_Texts.size()); }

    // Text i, or an empty text beyond the cell's texts.
    std::string GetText(int i) const;
    // The height of "O" at that font size (truncated) times the line spacing;
    // 0 when the kit refuses the size, whose texts are then not drawn.
    double GetLineHeight(CChartKit& kit, int fontSize) const;
    // GetLineHeight times the number of texts.
    double GetTextHeight(CChartKit& kit, int fontSize) const;
    // The largest font size (percent) at which every text plus two "O" widths
    // fits the cell's width; 0 for a cell without texts, or when the kit
    // refuses to measure at 100 %.
    int FitFontSize(CChartKit& kit) const;
    // The filled box, the texts centred as a block, then the edges. The texts
    // are left out when the kit refuses the cell's font size: measured and
    // drawn at whatever size the kit had instead, they would not fit the cell.
    void Draw(CChartKit& kit) const;

    int m_FillColor = 7;
    double m_LineSpacing = 1.0;
    int m_FontSize = 100;
    int m_HighlightFactor = 10; // chart units of highlight per character
    std::vector<CChartText> m_Texts;
};

class CChartTable : public CHART_FRAME {
public:
    using Row = std::vector<CChartCell>;

    // Appends a copy of the row. Throws std::runtime_error "All rows must have
    // the same number of elements" (leaving the table as it was) when the
    // row's width differs from the first row's.
    void AddRow(const Row& row);
    // Empties the rows; the column count stays.
    void RemoveAllRows() { m_Rows.clear(); }

    // One line of strings per line of text: a row contributes as many lines
    // as its fullest cell has texts, and a shorter cell empty strings.
    std::vector<std::vector<std::string>> GetTextGrid() const;

    // Lays the table out in its frame and draws every cell.
    void Draw(CChartKit& kit);
    // Sizes the table to its texts at fontSize (percent) from its top-left
    // corner: each column as wide as its widest text (or highlight) and two
    // "O"s, each row as tall as its fullest cell's lines and half a line.
    // A legend so sized reads as well as the chart's other texts, whatever
    // the chart's size. False, the table as it was, when the kit refuses
    // that size.
    [[nodiscard]] bool SizeToText(CChartKit& kit, int fontSize);
    // Draws every cell where it lies, at its own font size.
    void DrawCells(CChartKit& kit) const;

    int GetRowTextCount(const Row& row) const;
    double GetRowTextHeight(CChartKit& kit, const Row& row) const;
    // The smallest positive fitting size over all cells; 0 without any text.
    int GetCommonFontSize(CChartKit& kit) const;
    void SetAllFontSizes(int fontSize);
    void LayoutEqual();
    // Shares the height among the rows by their text heights; leaves the
    // equal layout when no row has text.
    void LayoutRowHeights(CChartKit& kit);
    void SetRowPlacement(Row& row, double top, double height);

    int m_ColumnCount = 0;
    std::vector<Row> m_Rows;
};
