/*
 * Exercises CDoubleArray in memory and through CArchive: how size and capacity grow, which
 * elements are cleared, and the exact bytes written. The same Serialize call writes or reads
 * depending on how the archive was made: a default one collects bytes, one built from bytes is
 * read.
 */
#include "foundation/constants.h"
#include "foundation/double_array.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
namespace TORVANE_UNITY_ID {

TEST(DoubleArray, AddGrowsToExactSize)
{
    CDoubleArray a;
    EXPECT_EQ(a.Add(1.0), 0);
    EXPECT_EQ(a.Add(2.0), 1);
    EXPECT_EQ(a.Add(3.0), 2);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetCapacity(), 3);
}

TEST(DoubleArray, SetAtGrowFillsWithZero)
{
    CDoubleArray a;
    // Writing at index 5 of an empty array makes the size 6, and the five skipped elements read as
    // zero.
    a.SetAtGrow(5, 1.5);
    ASSERT_EQ(a.GetSize(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], 0.0);
    EXPECT_EQ(a[5], 1.5);
}

TEST(DoubleArray, RegrowWithinCapacityClearsAndKeepsTheBlock)
{
    CDoubleArray a;
    a.SetSize(10);
    for (int i = 0; i < 10; ++i)
        a[i] = i + 1.0;
    // The address is kept to show that going from 10 to 4 and up to 8 never reallocates. Elements
    // 4 to 7 held 5.0 to 8.0 before the shrink, so zeros there prove that regrowing clears them,
    // while element 3 keeps its 4.0.
    const double* block = a.GetData();
    a.SetSize(4);
    a.SetSize(8);
    EXPECT_EQ(a.GetData(), block);
    EXPECT_EQ(a[3], 4.0);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(a[i], 0.0);
}

TEST(DoubleArray, GrowByStep)
{
    CDoubleArray a;
    a.SetSize(3);
    // The size stays at 3 and only the growth step changes, so the next Add takes the capacity to
    // 3 + 10 = 13 instead of 4.
    a.SetSize(3, 10);
    a.Add(7.0);
    EXPECT_EQ(a.GetCapacity(), 13);
    EXPECT_EQ(a.GetSize(), 4);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.GetData(), nullptr);
}

TEST(DoubleArray, ArchiveBytes)
{
    CDoubleArray a;
    a.Add(1.0);
    a.Add(2.5);
    a.Add(-4.0);
    CArchive out;
    a.Serialize(out);
    // A 16-bit count comes first, then eight bytes per double, low byte first: 2 + 3 * 8 = 26
    // bytes.
    const std::vector<std::uint8_t> expected{
        0x03, 0x00,                                     // count
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, // 1.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40, // 2.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0xC0, // -4.0
    };
    EXPECT_EQ(out.Bytes(), expected);

    CArchive in(out.Bytes());
    CDoubleArray b;
    b.Serialize(in);
    ASSERT_EQ(b.GetSize(), 3);
    EXPECT_EQ(b[1], 2.5);
    EXPECT_EQ(b[2], -4.0);
}

TEST(DoubleArray, EmptyAndShortArchives)
{
    CArchive empty(std::vector<std::uint8_t>{0x00, 0x00});
    CDoubleArray a;
    // The element added beforehand shows that reading a zero count replaces the old contents and
    // frees the block.
    a.Add(9.0);
    a.Serialize(empty);
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.GetData(), nullptr);

    // A count larger than the bytes that follow is refused before allocating.
    CArchive truncated(std::vector<std::uint8_t>{0xFF, 0xFF, 0x00});
    EXPECT_THROW(a.Serialize(truncated), CArchiveException);

    CArchive reading(std::vector<std::uint8_t>{});
    EXPECT_THROW(reading.WriteUInt16(1), CArchiveException);
}

TEST(DoubleArray, CreatedByNameFromAnArchive)
{
    ASSERT_TRUE(g_DoubleArrayRegistered);
    CDoubleArray a;
    a.Add(0.5);
    CArchive out;
    out.WriteObject(a);
    const auto& bytes = out.Bytes();
    // Six bytes of header and twelve of name must be there before the indexing and memcmp below
    // may touch them.
    ASSERT_GE(bytes.size(), 6u + 12u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[2], 0x00); // schema 0
    EXPECT_EQ(bytes[4], 12);   // name length
    EXPECT_EQ(std::memcmp(bytes.data() + 6, "CDoubleArray", 12), 0);

    CArchive in(bytes);
    auto object = in.ReadObject();
    // The cast gives null for an object of another class, and the assertion then stops the test
    // before b is used.
    auto* b = dynamic_cast<CDoubleArray*>(object.get());
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->GetSize(), 1);
    EXPECT_EQ((*b)[0], 0.5);
}

} // namespace TORVANE_UNITY_ID
} // namespace
