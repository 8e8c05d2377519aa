/*
 * Pins the driveline CSV header exactly, including the space after each comma.
 */
#include "datafiles/driveline_constants.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(DrivelineConstants, CsvHeader)
{
    EXPECT_EQ(DRIVELINE_CSV_HEADER, "Manufacturer, Model, MDT");
}

} // namespace TORVANE_UNITY_ID
} // namespace
