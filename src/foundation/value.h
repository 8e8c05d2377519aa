#pragma once
// The cells of the table model (CDataTable). A cell knows its value and turns it
// into text for a field width and precision the way printf does: the width
// right-aligns the text and never cuts it, a width of 0 gives the bare text, and
// numbers are written under the C locale ("-0.0", never "1,5").
//
// Besides its value a cell may carry three presentation overrides, all absent
// on a new cell; builders set them before handing the cell to the table.
#include "foundation/canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Alignment codes of table columns and cells.
enum CellAlign : int { CELL_ALIGN_LEFT = 0, CELL_ALIGN_RIGHT = 1, CELL_ALIGN_CENTER = 2 };

class CValue {
public:
    virtual ~CValue() = default;

    // The value as text in a field of width characters (bytes) with precision
    // decimals where the kind has any. Width and precision are taken as 0 to 255.
    virtual std::string Format(int width, int precision) const = 0;

    // (columns, rows): the cell covers that many table columns from its own;
    // 0 columns means a spanning neighbour to the left covers it and it is not
    // drawn. The row count is carried but not used.
    std::optional<std::pair<int, int>> m_Span;
    // Font in which the cell's text is drawn instead of the table's body font.
    std::optional<FontRole> m_Font;
    // CellAlign code that replaces the column's alignment for this cell.
    std::optional<int> m_Align;

protected:
    CValue() = default;
    CValue(const CValue&) = default;
    CValue& operator=(const CValue&) = default;
};

// A number: "%<width>.<precision>f".
class CDoubleValue : public CValue {
public:
    explicit CDoubleValue(double value) : m_Value(value) {}
    std::string Format(int width, int precision) const override;

    double m_Value;
};

// A whole number: "%<width>d"; the precision is ignored.
class CLongValue : public CValue {
public:
    explicit CLongValue(std::int32_t value) : m_Value(value) {}
    std::string Format(int width, int precision) const override;

    std::int32_t m_Value;
};

// A text: "%<width>s"; the precision is ignored.
class CStringValue : public CValue {
public:
    explicit CStringValue(std::string text) : m_Text(std::move(text)) {}
    std::string Format(int width, int precision) const override;

    std::string m_Text;
};

// A duration in seconds shown as h:mm:ss, then "%<width>s". Not a number cell:
// the table's number accessors do not see it.
class CTimeValue : public CValue {
public:
    explicit CTimeValue(double seconds) : m_Seconds(seconds) {}
    std::string Format(int width, int precision) const override;

    double m_Seconds;
};
