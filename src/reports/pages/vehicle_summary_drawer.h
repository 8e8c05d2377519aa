#pragma once
// The block that names the simulated vehicle at the top of the simulation
// summary.
class CCanvas;
class CLineDrawer;
class IReportSource;

class CVehicleSummaryDrawer {
public:
    CVehicleSummaryDrawer(CLineDrawer& lines, const IReportSource& source) : m_Lines(lines), m_Source(source)
    {
    }

    // Ten lines of two label/value pairs that name the vehicle of the
    // source's configuration, from the current position with the caller's
    // font and line step, then one blank line; the left pair of a line stays
    // on it, the right pair moves down (line 10's left pair moves down itself
    // when the vehicle has no auxiliary box). Values are in a copy of the
    // current user's units. Nothing without a configuration.
    void DrawVehicleSummary(CCanvas& dc);

private:
    CLineDrawer& m_Lines;
    const IReportSource& m_Source;
};
