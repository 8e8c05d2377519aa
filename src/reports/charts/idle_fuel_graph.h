#pragma once
// The fuel economy a finished run would have reached with more or less
// idling, as one line over the share of trip time spent at idle (0 %, 5 %
// ... of its idle fuel analysis), the trip's own share marked by a callout
// above the plot. The line leaves the trip's own row out; its share is the
// marker's.
//
// The marker is taken from the run the chart was filled from, so a chart
// keeps it whichever run is current, and its printed copy takes it along.
#include "reports/charts/torvane_graph.h"

#include <string>

class CSimData;

class CIdleFuelGraph : public CTorvaneGraph {
public:
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the idle fuel analysis of the document's finished run, economy in
    // the current user's unit; a document without one leaves the chart as
    // it was.
    void FillData(CTorvaneDoc* document) override;
    // The copy takes the marker along before it draws.
    [[nodiscard]] int CopyTo(CGraph& target, short drawStyle, const QRect* rect = nullptr) override;

    // The charted analysis of run: every row but the trip's own one, in
    // order; fewer than two rows change nothing.
    void FillFrom(const CSimData& run);
    // The trip's marker at its share over the plot's top; nothing before a
    // fill, without a trip row, or when it falls at or right of the plot's
    // right edge.
    void DrawTripIdle(CGraphKit& kit);

    // Whether the last fill found the trip's own row, the marker's text and
    // its place on the category axis (the share in percent / 5).
    bool HasTripMarker() const { return m_bTripMarker; }
    std::string GetTripMarkerText() const;
    double GetTripIdlePosition() const { return m_TripIdlePosition; }

protected:
    void OnGraphPaint(CGraphKit& kit) override;

private:
    bool m_bTripMarker = false;
    double m_TripIdleShare = 0.0; // percent of trip time
    double m_TripIdlePosition = 0.0;
};
