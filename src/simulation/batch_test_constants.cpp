/*
 * Holds the section titles, separators and file names that batch-test scripts and their results
 * share.
 */
#include "simulation/batch_test_constants.h"

const std::string TEST_SCRIPT_EXTENSION = "tvn";
const std::string TEST_RESULTS_FILE_NAME = "results.txt";
// Space is not among them, so a token may contain spaces.
const std::string TEST_SCRIPT_DELIMITERS = "\r\n\t,";
const std::string TEST_SCRIPT_CONFIGURATIONS_SECTION = "[Configurations]";
const std::string TEST_SCRIPT_ROUTES_SECTION = "[Routes]";
const std::string TEST_RESULTS_HEADER =
    "Configuration File, Route Name, Avg Fuel Economy, Avg DEF Economy, Avg Speed, Gear Shifts, Top->Top-1, "
    "Top-1->Top-2, Total Trip Time, %Time in Top Gear, Average Load\n";
