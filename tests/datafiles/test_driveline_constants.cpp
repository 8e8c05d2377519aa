#include "datafiles/driveline_constants.h"

#include <gtest/gtest.h>

TEST(DrivelineConstants, CsvHeader)
{
    EXPECT_EQ(DRIVELINE_CSV_HEADER, "Manufacturer, Model, MDT");
}
