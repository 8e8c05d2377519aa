#pragma once
// What the simulation summary window lists: the run's route, how the run
// ended and its main totals in the user's units, or one line saying why
// there is nothing to show. Plain C++, so that the lines can be checked
// without a window.
#include "foundation/unit_settings.h"

#include <string>
#include <vector>

class CSimData;
class CSimTable;

struct RESULTS_SUMMARY_LINE {
    std::string label;
    std::string value; // empty for a line of text alone
    friend bool operator==(const RESULTS_SUMMARY_LINE&, const RESULTS_SUMMARY_LINE&) = default;
};

// runState is the results document's (1 with results); endCode the end code
// the run reported (3 finished, 2 stalled, 0 ended early; any other leaves
// the run's line out). Without data, or without results, the one line.
std::vector<RESULTS_SUMMARY_LINE> ResultsSummaryLines(const CSimData* data, int runState, int endCode,
                                                      const CUnitSettings& units);

// A run's main figures on one line: fuel economy, average speed and trip
// time in the user's units ("3.98 mile/gal, 26.0 mile/h, 0:12:43").
std::string RunFiguresText(const CSimTable& row, const CUnitSettings& units);

// A duration in seconds as hours, minutes and seconds: "1:02:05".
std::string FormatTripTime(double seconds);
