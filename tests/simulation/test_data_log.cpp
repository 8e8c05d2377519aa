/*
 * Checks a default-constructed trace record: fuel map text START, no operating mode, and zero in
 * each value and count.
 */
#include "simulation/data_log.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(DataLog, TraceRecordStartsEmpty)
{
    const CDataLog fresh;
    EXPECT_EQ(fresh.m_FuelMap, "START");
    EXPECT_TRUE(fresh.m_OperMode.empty());
    for (double v : fresh.m_Values)
        EXPECT_EQ(v, 0.0);
    for (int v : fresh.m_Counts)
        EXPECT_EQ(v, 0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
