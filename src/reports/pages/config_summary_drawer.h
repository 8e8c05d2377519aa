#pragma once
// The configuration summary: the label/value block of the source's
// configuration that the summary view, the graph pages, the front cover and
// the summary letter draw.
#include "foundation/canvas.h"

#include <cstdint>
#include <string>

class CLineDrawer;
class IReportSource;

class CConfigSummaryDrawer {
public:
    CConfigSummaryDrawer(CLineDrawer& lines, const IReportSource& source) : m_Lines(lines), m_Source(source)
    {
    }

    // VEHICLE CONFIGURATION, DRIVE TRAIN, ENVIRONMENT and CUSTOMER, from the
    // top of the text area down, in the text font with headings in the
    // heading font. It records the section kind of every line it draws.
    // Values are in a copy of the current user's units; a component that is
    // not set leaves its values empty (its optional rows out). Without a
    // configuration nothing is drawn.
    //
    // Full variant: the four sections one below the other; the previous font
    // is selected back and copy mode ends (the grid goes to the clipboard).
    // compact == 1: VEHICLE CONFIGURATION in 1/11..5/11 of the width and
    // DRIVE TRAIN in 6/11..10/11, both from the heading line (15 units below
    // the top); the text area is put back, the text font stays selected, copy
    // mode goes on, and the current position is where DRIVE TRAIN ended.
    // frames: a grey-banded frame around the rows of every section.
    void DrawConfigSummary(CCanvas& dc, bool frames, FontRole text, FontRole heading, int compact);
    // The sections at the current position; line is the number of the summary
    // line about to be drawn (0 = the first heading), the result the next one.
    // The text font is the caller's, already selected.
    int DrawDriveTrainSection(CCanvas& dc, bool frames, FontRole text, FontRole heading, int line);
    void DrawEnvironmentSection(CCanvas& dc, bool frames, FontRole text, FontRole heading, int line);
    // Nothing without a current customer's name; no section kinds.
    void DrawCustomerSection(CCanvas& dc, bool frames, FontRole text, FontRole heading);

private:
    // A frame of rows label/value rows from the current position down.
    void drawSummaryFrame(CCanvas& dc, int rows);
    // One label/value row of the summary: drawn, one line down, its kind
    // recorded for the line it was drawn on; returns the next line.
    int drawSummaryRow(CCanvas& dc, unsigned labelId, const std::string& value, std::uint8_t kind, int line);

    CLineDrawer& m_Lines;
    const IReportSource& m_Source;
};
