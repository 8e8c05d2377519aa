#pragma once
// The vehicle power capabilities chart: the power at the wheels in every
// forward gear step against vehicle speed (and with a cruise rating the two
// top steps again on cruise power), over a fan of road-load curves for
// twelve grades, so that the user reads which grade the truck holds in
// which gear at which speed. The fan's curves are white on a tinted plot;
// each is labelled with its grade where it leaves the plot, each gear curve
// with its number where it starts, the speed limit with a callout above the
// plot, and a cruise rating gets a legend box.
//
// What the labels need is taken from the configuration the chart was filled
// from, so a chart keeps its own labels whichever configuration is current,
// and its printed copy takes them along.
#include "performance/vehicle_power_table.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/torvane_graph.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class CConfig;

using VEHICLE_POWER_CURVE = std::vector<VEHICLE_POWER_POINT>;

struct VEHICLE_POWER_CURVES {
    std::vector<VEHICLE_POWER_CURVE> gears;  // every forward step, first first
    std::vector<VEHICLE_POWER_CURVE> cruise; // the two top steps on cruise power
};

// Each forward step from 800 r/min (850 after the first) to the rated
// r/min + 50; with a cruise rating the two top steps again on it.
VEHICLE_POWER_CURVES BuildVehiclePowerCurves(const CConfig& config);

// The axes of a top speed and a top wheel power in display units: the speed
// steps by 10, 20 or 50 with a tick every half step, the power rounds up to
// a whole hundred.
struct VEHICLE_POWER_AXES {
    double step = 0.0;
    double xMax = 0.0;
    int xTicks = 0;
    double yMax = 0.0;
};
VEHICLE_POWER_AXES VehiclePowerAxes(double topSpeed, double topPower);

// The label of a grade curve: "½%" for 0.5, else the whole percent.
std::string GradeCurveLabel(double grade);

class CVehiclePowerGraph : public CTorvaneGraph {
public:
    static constexpr int GRADE_COUNT = 12;
    static constexpr int GRADE_COLOUR = 15;
    static constexpr int GEAR_COLOUR = 9;
    static constexpr int CRUISE_COLOUR = 12;
    static constexpr int PLOT_TINT = 16;
    static constexpr short MIN_POINTS = 150;
    static constexpr int GEAR_LABEL_SIZE = 120;
    static constexpr int VSL_LABEL_SIZE = 100;

    CVehiclePowerGraph();

    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // Computes the curves of the configuration document's configuration in
    // the current user's units; leaves an incomplete one's chart empty and
    // does nothing for another document.
    void FillData(CTorvaneDoc* document) override;
    // Monochrome printing: black lines, the grades dotted, the gears dashed
    // and the last curve solid.
    void SetHatchStyles() override;
    // The copy takes this chart's label state along before it draws.
    [[nodiscard]] int CopyTo(CGraph& target, short drawStyle, const QRect* rect = nullptr) override;

    // The grade labels, the cruise legend, the gear numbers and the speed
    // limit over the chart as last laid out; nothing before a fill.
    void DrawLabels(CGraphKit& kit);

    const std::array<double, GRADE_COUNT>& GetGrades() const { return m_Grades; }
    int GetGearCurveCount() const { return m_GearCurves; }
    bool HasCruiseLegend() const { return m_bCruise; }
    // The speed limit in display units, where its label stands.
    double GetSpeedLimit() const { return m_SpeedLimit; }

protected:
    void OnGraphPaint(CGraphKit& kit) override { DrawLabels(kit); }

private:
    void FillGradeLines(const CConfig& config, double speedFactor, double powerFactor, double xMax,
                        double yMax, std::vector<std::vector<GRAPH_POINT>>& lines) const;
    // The row of grade labels on the plot's top edge: its height (0 when
    // every curve reaches the right edge instead) and the blank they keep
    // between each other.
    struct GRADE_ROW {
        double height = 0.0;
        double gap = 0.0;
    };
    GRADE_ROW measureGradeRow(CGraphKit& kit, const PLOT_GEOMETRY& plot);
    // onTop: spans of the top edge already taken (by the speed limit's
    // callout), which the labels keep clear of as of each other.
    void drawGradeLabels(CGraphKit& kit, const PLOT_GEOMETRY& plot,
                         std::vector<std::pair<double, double>> onTop);
    void drawCruiseLegend(CGraphKit& kit, const PLOT_GEOMETRY& plot);
    void drawGearLabels(CGraphKit& kit, const PLOT_GEOMETRY& plot);

    std::array<double, GRADE_COUNT> m_Grades{0.0, 0.5, 1.0, 2.0, 3.0, 4.0, 6.0, 8.0, 10.0, 12.0, 15.0, 20.0};
    int m_GradeLabelSize = VSL_LABEL_SIZE;
    int m_GearLabelSize = GEAR_LABEL_SIZE;
    int m_GearCurves = 0;
    bool m_bFilled = false;
    bool m_bCruise = false;
    double m_SpeedLimit = 0.0;
};
