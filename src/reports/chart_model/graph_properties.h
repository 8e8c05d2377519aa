#pragma once
// What a chart is made of, as data: the chart properties by the names the
// charts set them (GraphType, NumSets, GraphData, ColorData, the titles ...),
// the plot geometry of the last drawing and the styling that monochrome
// printing applies. No drawing happens here; the chart window (graph.h) draws
// from these values, and tests read a filled chart as data.
//
// Arrays behave as the charts expect of them: reading past the end gives 0 (an
// empty text), writing past the end grows the array with zeros.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// Graph types the program draws.
inline constexpr short GRAPH_BAR = 3;
inline constexpr short GRAPH_BAR_3D = 4;
inline constexpr short GRAPH_LINE = 6;

// The bar style in which the sets of a point stand on each other (a set in
// the background colour then makes the columns float).
inline constexpr short BAR_STYLE_STACKED = 8;

// DrawMode values: nothing shown, drawn for a printed page, drawn on screen.
inline constexpr short DRAW_MODE_CLEAR = 1;
inline constexpr short DRAW_MODE_PRINT = 2;
inline constexpr short DRAW_MODE_DRAW = 3;

// DrawStyle values.
inline constexpr short DRAW_STYLE_MONOCHROME = 0;
inline constexpr short DRAW_STYLE_COLOUR = 1;

// Axis style 2: the range is the one given by the Min and Max properties;
// any other style scales the axis to its data.
inline constexpr short AXIS_STYLE_FIXED = 2;

template <class T> class CGraphArray {
public:
    CGraphArray() = default;
    CGraphArray(std::initializer_list<T> values) : m_Values(values) {}

    T operator[](std::size_t i) const { return i < m_Values.size() ? m_Values[i] : T(); }
    void Set(std::size_t i, const T& value)
    {
        if (i >= m_Values.size())
            m_Values.resize(i + 1, T());
        m_Values[i] = value;
    }
    std::size_t Size() const { return m_Values.size(); }
    void Clear() { m_Values.clear(); }
    // Exactly count elements: cut, or grown with zeros.
    void Resize(std::size_t count) { m_Values.resize(count, T()); }
    const std::vector<T>& Values() const { return m_Values; }
    friend bool operator==(const CGraphArray&, const CGraphArray&) = default;

private:
    std::vector<T> m_Values;
};

using CGraphIntArray = CGraphArray<int>;
using CGraphRealArray = CGraphArray<double>;
using CGraphStringArray = CGraphArray<std::string>;

// Values by set (row) and point (column); rows grow as columns do.
template <class T> class CGraph2dArray {
public:
    T Get(std::size_t set, std::size_t point) const { return set < m_Rows.size() ? m_Rows[set][point] : T(); }
    void Set(std::size_t set, std::size_t point, const T& value)
    {
        if (set >= m_Rows.size())
            m_Rows.resize(set + 1);
        m_Rows[set].Set(point, value);
    }
    // Sets that have been written (the highest written set + 1).
    std::size_t Rows() const { return m_Rows.size(); }
    const CGraphArray<T>& Row(std::size_t set) const
    {
        static const CGraphArray<T> empty;
        return set < m_Rows.size() ? m_Rows[set] : empty;
    }
    void ClearRow(std::size_t set)
    {
        if (set < m_Rows.size())
            m_Rows[set].Clear();
    }
    void Clear() { m_Rows.clear(); }
    friend bool operator==(const CGraph2dArray&, const CGraph2dArray&) = default;

private:
    std::vector<CGraphArray<T>> m_Rows;
};

using CGraph2dRealArray = CGraph2dArray<double>;
using CGraph2dStringArray = CGraph2dArray<std::string>;

// Every property that a copy of a chart takes over. Colours are palette
// numbers (0 black ... 15 white), patterns the line and hatch numbers of the
// palette (chart_palette.h). The y-axis settings are per axis: element 0 the
// left axis, element 1 the right one, which the overlay uses.
struct GRAPH_PROPERTIES {
    short GraphType = GRAPH_BAR;
    short GraphStyle = 0;
    short NumSets = 1;
    short NumPoints = 0;

    CGraph2dRealArray GraphData;
    // x values of line charts: one row per set, or row 0 for every set.
    CGraph2dRealArray XPosData;
    CGraphStringArray LabelText;       // per point: the x labels of bar charts
    CGraph2dStringArray DataLabelText; // per set and point: a text over the bar
    CGraphStringArray LegendText;
    CGraphStringArray ZLabelText; // per set: the depth labels of a 3-D bar chart

    // A set's colour beyond the end of ColorData is the set's default one;
    // its pattern beyond the end of PatternData is 0.
    CGraphIntArray ColorData;
    CGraphIntArray PatternData;
    CGraphIntArray SymbolData;
    short ThickLines = 1;
    short PatternedLines = 0;

    short OverlayGraph = 0; // not 0: an overlay against the right axis
    short OverlayGraphType = GRAPH_LINE;
    short OverlayGraphStyle = 0;
    short OverlayNumSets = 1;
    CGraph2dRealArray OverlayData;
    CGraph2dRealArray OverlayXPosData; // empty: the main chart's x values
    CGraphIntArray OverlayColor;
    CGraphIntArray OverlayPattern;
    CGraphIntArray OverlaySymbol;
    short OverlayThickLines = 1;
    short OverlayPatternedLines = 0;

    std::string GraphTitle;
    std::string LeftTitle;
    std::string RightTitle;
    std::string BottomTitle;
    short LeftTitleStyle = 0;
    short RightTitleStyle = 0;
    // Text sizes in percent: graph title, axis titles, axis labels, other
    // texts (legends and the texts drawn after the chart).
    CGraphIntArray FontSize{200, 150, 100, 100};
    // Entry 0 the chart's background; entry 1, when there is one, the plot
    // area's.
    CGraphIntArray Background{15};
    CGraphIntArray Foreground{0};

    short GridStyle = 0; // 0 none, 1 horizontal lines, 2 vertical, 3 both
    short Labels = 1;
    short DataLabels = 0;
    short Ticks = 1;
    short XAxisStyle = 0;
    double XAxisMin = 0.0;
    double XAxisMax = 0.0;
    short XAxisTicks = 0; // intervals between the axis's labelled ticks; 0: its own choice
    CGraphIntArray YAxisStyle;
    CGraphRealArray YAxisMin;
    CGraphRealArray YAxisMax;
    CGraphIntArray YAxisTicks;

    // The limit band across the chart between two y values.
    short LimitLines = 0; // 0 none
    double LimitLowValue = 0.0;
    double LimitHighValue = 0.0;
    short LimitFillPattern = 0;

    // The view of a three-dimensional bar chart.
    short True3DXGap = 0;
    short True3DZGap = 0;
    short Perspective = 0;
    short Rotation = 0;
    short Elevation = 0;
    short CageFlip = 0;
    short LabelStyle = 0;

    short SDKPaint = 0; // 1: the chart's own drawing runs after every layout
    // Room kept outside the plot for the labels the chart's own drawing puts
    // there, in lines of the other texts (FontSize 3): above and right of it.
    short LabelRoomAbove = 0;
    short LabelRoomRight = 0;

    friend bool operator==(const GRAPH_PROPERTIES&, const GRAPH_PROPERTIES&) = default;
};

// The plot of the last drawing in chart units (y up, origin at the chart's
// lower-left corner): the axis ranges and the plot rectangle. All 0 before
// the first drawing.
struct PLOT_GEOMETRY {
    double xMax = 0.0;
    double xMin = 0.0;
    double yMax = 0.0;
    double yMin = 0.0;
    double width = 0.0;
    double height = 0.0;
    double left = 0.0;
    double bottom = 0.0;

    // Both axis ranges non-empty: positions can be mapped.
    bool HasRanges() const { return xMax > xMin && yMax > yMin; }
    double MapX(double x) const { return (x - xMin) * width / (xMax - xMin) + left; }
    double MapY(double y) const { return (y - yMin) * height / (yMax - yMin) + bottom; }
    friend bool operator==(const PLOT_GEOMETRY&, const PLOT_GEOMETRY&) = default;
};

// The set colours in order: a set without its own colour takes the entry of
// its index (repeating).
int DefaultSetColour(std::size_t set);

// Monochrome printing: every colour black and the sets told apart by
// patterns. Bars: style 2 takes pattern 1 and hatch1; one set takes hatch1 on
// every point; two sets hatch1 and hatch2; more sets keep their patterns.
// Lines: thin patterned lines, set 0 solid, set 1 pattern 1, the overlay
// pattern 1. Other types lose only their colours.
void ApplyHatchStyles(GRAPH_PROPERTIES& properties, int hatch1, int hatch2);
