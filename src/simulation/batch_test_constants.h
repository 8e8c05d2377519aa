#pragma once
// Batch-test scripts (a list of configuration files and a list of routes to run
// each of them on) and the results file a batch test writes beside its script.
#include <string>

extern const std::string TEST_SCRIPT_EXTENSION; // without the dot
extern const std::string TEST_RESULTS_FILE_NAME;
extern const std::string TEST_SCRIPT_DELIMITERS; // any of these ends a script token
extern const std::string TEST_SCRIPT_CONFIGURATIONS_SECTION;
extern const std::string TEST_SCRIPT_ROUTES_SECTION;
extern const std::string TEST_RESULTS_HEADER; // the first line, with its line end
