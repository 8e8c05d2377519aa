#pragma once
// The operating range result as floating bars: per forward gear step a bar
// from the road speed at its low engine speed (peak torque, or an
// automatic's minimum) to its shift speed, on a speed axis that steps by
// 10, 20 or 50 display units. Gear 1's bar stands on 0; a click on a bar
// tells the gear's true speeds and total reduction.
#include "reports/charts/torvane_graph.h"

#include <string>

class CConfig;

// The speed axis of a highest shift speed: its top (a whole number of
// steps) and its ticks, one every half step.
struct SPEED_AXIS {
    double max = 0.0;
    int ticks = 0;
};
SPEED_AXIS OpRangeSpeedAxis(double highestSpeed);

// The hot-spot text of forward gear point, its speeds in the display unit.
std::string OpRangeHotSpotText(const CConfig& config, int point, double lowSpeed, double shiftSpeed,
                               const std::string& speedLabel);

class COpRangeGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the configuration document's operating range table (built on
    // first use), in the current user's speed unit; nothing for another
    // document.
    void FillData(CTorvaneDoc* document) override;
    // Either segment of a bar tells the gear's speeds.
    int OnHotSpot(CTorvaneDoc* document, long hit) override;

    // Gear 1's low speed, which its bar does not show.
    double GetFirstGearLowSpeed() const { return m_FirstGearLowSpeed; }

private:
    double m_FirstGearLowSpeed = 0.0;
    std::string m_SpeedLabel;
};
