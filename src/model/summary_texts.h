#pragma once
// The title and subject texts of a configuration, which the document's
// summary information carries; in the current user's units.
#include <string>

class CConfig;

// "80000lb Line Haul Tractor with a 450 hp VK13-450 engine and Kessler KS-10 transmission."
std::string GetConfigTitle(const CConfig& config);
// "Line Haul Tractor with a 450 hp VK13-450 engine"
std::string GetConfigSubject(const CConfig& config);
