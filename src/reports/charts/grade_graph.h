#pragma once
// The gradeability result as a bar chart: per gear step the grade held at
// the step's low and high engine speed, reverse steps left of an empty gap,
// forward steps right of it. With a cruise rating the high bars of the two
// top forward steps show the cruise power gradeability, the part above the
// rated one drawn in the legend's "Cruise Power" colour. A framed legend in
// the plot's upper right names the two sets (and the cruise part). A click
// on a bar tells the gear's details.
//
// What the legend and the cruise parts need is taken from the configuration
// the chart was filled from, so a chart keeps its own labels whichever
// configuration is current, and its printed copy takes them along.
#include "reports/chart_model/graph_properties.h"
#include "reports/charts/torvane_graph.h"

#include <array>
#include <string>
#include <vector>

class CChartKit;
class CConfig;

// The legend over a drawn gradeability chart: entries top to bottom in a
// framed white box below the plot's upper right corner (upper left when
// asked, for charts whose tall bars stand at the right), their text as large
// as fits in 35 % of the plot's height and 30 % of its width, never above
// largestScale percent. Swatches are the sets' hatches when patterns holds
// exactly two (monochrome), else their colours. Nothing when the kit
// refuses the text scale.
void DrawGradeLegend(CChartKit& kit, const PLOT_GEOMETRY& plot, int largestScale,
                     const std::vector<std::string>& entries, const CGraphIntArray& patterns,
                     const CGraphIntArray& colours, bool upperLeft = false);

// The cruise parts of the two top high bars (points - 2 and points - 1):
// from the rated value (cruise value less its increment) up to the plotted
// cruise value, over the high bar's half of the slot. A step whose cruise
// value is not above its rated one gets none.
void DrawGradeCruiseParts(CChartKit& kit, const PLOT_GEOMETRY& plot, int points,
                          const std::array<double, 2>& cruiseValues, const std::array<double, 2>& increments,
                          bool monochrome);

// The hot-spot text of point p of set s of a chart filled from config.
// Empty for the gap and for points outside the chart.
std::string GradeHotSpotText(const CConfig& config, int point, int set, double value, bool cruise,
                             const std::array<double, 2>& increments);

class CGradeGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the configuration document's gradeability table (built on first
    // use), in the current user's units; nothing for another document.
    void FillData(CTorvaneDoc* document) override;
    // The copy takes this chart's overlay state along before it draws.
    [[nodiscard]] int CopyTo(CGraph& target, short drawStyle, const QRect* rect = nullptr) override;
    // The gear's details in an information box; nothing for the gap.
    int OnHotSpot(CTorvaneDoc* document, long hit) override;

    // The cruise increments and the legend's entries into another chart.
    virtual void CopyExtraTo(CGradeGraph& target) const;

    // Plotted cruise gradeability less the rated one, for the second-highest
    // and the highest forward step; 0 without a cruise rating.
    const std::array<double, 2>& GetCruiseIncrement() const { return m_CruiseIncrement; }
    // The legend's entries of the last fill; none before it.
    const std::vector<std::string>& GetLegendEntries() const { return m_LegendEntries; }
    bool HasCruiseParts() const { return m_bCruise; }

protected:
    void OnGraphPaint(CGraphKit& kit) override;

private:
    std::array<double, 2> m_CruiseIncrement{0.0, 0.0};
    std::vector<std::string> m_LegendEntries;
    bool m_bCruise = false;
};
