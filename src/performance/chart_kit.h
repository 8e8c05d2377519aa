#pragma once
// What the drawings that the results add inside a finished chart need of the
// chart component: a text scale, text measures and boxes, lines and texts in
// the chart's own units (y growing upwards). The chart views implement it
// over their chart while it is being drawn; tests record what is asked.
#include <string>

// Placement flags of chart texts: measured (and drawn) from the left end of
// the baseline, or centred on the point.
constexpr unsigned CHART_TEXT_LEFT = 256;
constexpr unsigned CHART_TEXT_CENTRED = 274;

class CChartKit {
public:
    virtual ~CChartKit() = default;

    // Sets the scale of the chart's text in percent of its normal size; false
    // when the chart refuses it.
    [[nodiscard]] virtual bool SetTextScale(int percent) = 0;
    // Width and height of a text in chart units at the current scale.
    virtual double GetTextWidth(const std::string& text, unsigned flags) = 0;
    virtual double GetTextHeight(const std::string& text, unsigned flags) = 0;

    // A filled box from its lower-left corner.
    virtual void DrawBox(int x, int y, int width, int height, int style, int colour) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2, int style, int colour) = 0;
    virtual void DrawText(int x, int y, const std::string& text, unsigned flags, int colour) = 0;
};
