#pragma once
// The startability result as bars: one per starting gear (the first reverse
// gear, then the lowest forward ones), and for the automated family a second
// bar of its power-launch index. The bars keep to the left two thirds; the
// right third holds a panel with the guide of the minimum startability of
// each application category, and a small legend stands at the top right of
// the bars, the value axis rising where a bar would reach up into it. A
// window too small to show the guide at a readable size leaves the panel out
// and gives the bars the whole width (a printed page keeps it). A click on a
// bar tells the gear's details.
//
// Unlike the other charts it computes its figures from the configuration at
// every fill instead of reading the cached table. The guide, the legend and
// whether the chart is a printed copy go with the copy for printing.
#include "performance/chart_table.h"
#include "reports/charts/torvane_graph.h"

#include <optional>
#include <string>

class CChartKit;
class CConfig;
class CTransmission;

// The hot-spot text of point of a chart filled from config, with the bar
// values of the two sets; empty for a point that names no record.
std::string StartHotSpotText(const CConfig& config, int point, double value, double launchValue);

class CStartGraph : public CTorvaneGraph {
public:
    CStartGraph();

    void CreateGraph(QWidget* parent, const QRect& rect) override;
    void FillData(CTorvaneDoc* document) override;
    // The copy takes the guide, the legend and its print flag along.
    [[nodiscard]] int CopyTo(CGraph& target, short drawStyle, const QRect* rect = nullptr) override;
    // The gear's details in an information box.
    int OnHotSpot(CTorvaneDoc* document, long hit) override;

    // Sets and colours from whether the transmission has power launch, and
    // the legend's rows naming them.
    void BuildLegend(const CTransmission& transmission);
    // The panel over the right third of a chart width x height, the guide
    // in it under its heading, and the legend beside the bars. A window too
    // small for the guide to be read (GuideFits) has no panel: the legend
    // stands at its top right. A printed copy always has it.
    void DrawTables(CChartKit& kit, double width, double height);
    // Whether the guide and its heading read in the panel of a chart width x
    // height: at least as large as the axes' labels, every line inside it.
    bool GuideFits(CChartKit& kit, double width, double height) const;

    const CChartTable& GetGuide() const { return m_Guide; }
    const CChartTable& GetLegend() const { return m_Legend; }
    const CChartText& GetGuideHeading() const { return m_GuideHeading; }
    bool IsLegendBuilt() const { return m_bLegendBuilt; }
    bool ShowsTwoValues() const { return m_bTwoValues; }
    // A printed copy: its panel is drawn in the print colour.
    bool IsPrintCopy() const { return m_bPrintCopy; }

protected:
    void OnGraphPaint(CGraphKit& kit) override;
    // The bars take the whole width when there is no room for the guide's
    // panel, and keep to the left two thirds when there is.
    bool FitToSize(CGraphKit& kit) override;
    // The legend, where DrawTables puts it.
    std::optional<CHART_OVERLAY_BOX> BoxOverBars(CGraphKit& kit) override;

private:
    // Whether the panel and its guide are drawn: where they read on screen
    // (GuideFits), always on a printed copy.
    bool showsGuide(CChartKit& kit, double width, double height) const;
    // Sizes the legend and places it at the top right of the bars of a
    // chart width x height (guide: beside the panel); false without one.
    bool placeLegend(CChartKit& kit, double width, double height, bool guide);

    CChartTable m_Guide;
    CChartTable m_Legend;
    CChartText m_GuideHeading;
    bool m_bLegendBuilt = false;
    bool m_bTwoValues = false;
    bool m_bPrintCopy = false;
    int m_nRecords = 0; // bars of the last fill
};
