/*
 * Checks the four characters that separate batch script fields and the newline closing the results
 * header.
 */
#include "simulation/batch_test_constants.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(BatchTestConstants, ScriptAndResultsTexts)
{
    EXPECT_EQ(TEST_SCRIPT_DELIMITERS, "\r\n\t,");
    EXPECT_EQ(TEST_RESULTS_HEADER.back(), '\n');
}

} // namespace TORVANE_UNITY_ID
} // namespace
