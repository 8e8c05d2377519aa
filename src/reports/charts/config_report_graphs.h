#pragma once
// The charts of a configuration's printed chart pages that are made here: a
// new chart of the page's kind for the page's source to create and fill,
// and a new one of the same kind that receives its copy (CopyTo), whose
// picture goes on the page.
#include <memory>

class CTorvaneGraph;

// The pair for the fuel economy, gradeability, operating range, shift
// schedule, startability, vehicle power and engine performance comparison
// pages; false (and no charts) for any other
// page type.
bool MakeConfigReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                            std::unique_ptr<CTorvaneGraph>& copy);
