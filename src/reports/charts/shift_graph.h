#pragma once
// The shift schedule result as lines of engine speed over vehicle speed: the
// saw-tooth of up-shifts and, for a transmission that is not an automatic,
// the down-shift line and a connector from the start of the top gear to the
// peak-torque r/min in it. The engine's peak-torque r/min stand as a band
// (both given) or a line (one given) across the plot; over the drawn chart
// a "VSL" label marks the vehicle speed limit and a callout at the plot's
// right edge names the peak-torque r/min.
//
// What the labels need is taken from the configuration the chart was filled
// from, and the printed copy takes it along.
#include "reports/charts/torvane_graph.h"

class CConfig;

// Highest engine speed plotted (r/min) to the top of the engine-speed axis:
// the next multiple of 400 above it, a tick every 400.
struct RPM_AXIS {
    double max = 0.0;
    int ticks = 0;
};
RPM_AXIS ShiftRpmAxis(double highestRpm);

// The r/min the peak-torque callout points at: the mean of the two
// peak-torque r/min when both are given, else the one given (0 for none).
int ShiftCalloutRpm(int peakTorqueRpm, int peakTorqueRpm2);

class CShiftGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the configuration document's shift schedule table (built on first
    // use), speeds in the current user's unit; nothing for another document.
    // Throws "No engine data" / "No transmission data" for a configuration
    // without them.
    void FillData(CTorvaneDoc* document) override;
    // Black thin lines: the up-shift line solid, the down-shift line dashed.
    void SetHatchStyles() override;
    [[nodiscard]] int CopyTo(CGraph& target, short drawStyle, const QRect* rect = nullptr) override;

    // The "VSL" label and the peak-torque callout over the drawn chart.
    void DrawLabels(CGraphKit& kit);

    // The speed limit in the display unit and the callout's r/min of the
    // last fill.
    double GetSpeedLimit() const { return m_SpeedLimit; }
    int GetCalloutRpm() const { return m_CalloutRpm; }
    bool IsFilled() const { return m_bFilled; }

protected:
    void OnGraphPaint(CGraphKit& kit) override;

private:
    double m_SpeedLimit = 0.0;
    int m_CalloutRpm = 0;
    bool m_bFilled = false;
};
