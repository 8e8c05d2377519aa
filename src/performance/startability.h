#pragma once
// The startability figures of a configuration: the first reverse gear and the
// lowest forward gears, each with its startability index (for an automatic:
// its stall gradeability) and, for the automated family, its power-launch
// startability index, in percent. The startability table and chart both use
// them; the chart's tool tip maps a bar back to its step with
// ChooseStartabilitySteps, the same choice.
//
// And the guide that the table and the chart show beneath the figures: the
// minimum startability index recommended for each application category.
#include <string>
#include <vector>

class CConfig;
class CChartTable;

struct STARTABILITY_GEAR {
    std::string label;          // the step's gear label
    std::vector<double> values; // %: the index, and the power-launch index for the automated family
};

// The forward steps that get a startability figure, in pass order: steps 0,
// 1 and 2 (step 0 alone for an automatic), or with an auxiliary box the
// first step of each new transmission gear; a pass whose step does not exist
// gives none.
std::vector<int> ChooseStartabilitySteps(const CConfig& config);

// Reverse step 0 first (when there is one), then the chosen forward steps.
std::vector<STARTABILITY_GEAR> CalculateStartability(const CConfig& config);

// Appends the eight rows of the guide (a heading row and seven categories);
// the caller passes an empty table. Throws when a text is missing.
void BuildStartabilityGuide(CChartTable& guide);
