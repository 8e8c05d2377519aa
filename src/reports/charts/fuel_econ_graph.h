#pragma once
// The constant-speed fuel economy result as a line chart: fuel economy
// against vehicle speed, one line for each of the two gears the table
// covers (set 0 the next-to-top gear, set 1 the top gear), with a legend box
// naming the two gears in the plot's upper right corner, or its upper left
// for L/100km, where consumption rises with speed.
//
// The legend's texts and corner are taken at the fill, so a printed copy
// shows the same legend as the chart it was copied from.
#include "reports/charts/torvane_graph.h"

#include <array>
#include <string>

class CFuelEconGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the configuration document's fuel economy table (built and cached
    // on first use), in the current user's units; nothing for another
    // document.
    void FillData(CTorvaneDoc* document) override;
    // The legend goes with the copy.
    [[nodiscard]] int CopyTo(CGraph& target, short drawStyle, const QRect* rect = nullptr) override;

    // "Gear <name>" of set 0 and set 1; empty before the first fill.
    const std::array<std::string, 2>& GetLegendTexts() const { return m_LegendTexts; }
    // Whether the legend stands in the plot's upper left corner (L/100km).
    bool IsLegendLeft() const { return m_bLegendLeft; }

protected:
    void OnGraphPaint(CGraphKit& kit) override;

private:
    std::array<std::string, 2> m_LegendTexts;
    bool m_bLegendLeft = false;
};
