// The drive-axle component: efficiencies, description, the "Axles" stream.
#include "model/axles.h"

#include "foundation/constants.h"
#include "model/components/component_streams.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// Exercises CAxles: ratios and efficiencies for up to two speeds, the description text, and the
// stream. Efficiencies are cached, not worked out on each query, so setting the ALM shows in them
// only after a later update. Makers recognised by IsHouseAxleMaker get an addition to the table
// values, and on reading a stream theirs are taken from the table again, while other makers keep
// what was stored.
TEST(Axles, DefaultsAreATandemOfOneSpeed)
{
    const CAxles axles;
    EXPECT_EQ(axles.GetManufacturer(), DEFAULT_AXLE_MANUFACTURER);
    EXPECT_EQ(axles.GetDescription(), "Tandem (3.42)");
    EXPECT_EQ(axles.GetEfficiency(0), 0.947);
    EXPECT_EQ(axles.GetEfficiency(1), -1.0);
    EXPECT_EQ(axles.GetRatio(0), 3.42);
    EXPECT_EQ(axles.GetRatio(1), 3.0);
    EXPECT_EQ(axles.GetRatio(2), 3.42) << "any other index is speed 0";
    EXPECT_EQ(axles.GetRatio(0x101), 3.0) << "the low byte counts";
    EXPECT_EQ(axles.GetAxleCount(), 5);
    EXPECT_EQ(axles.GetSpeedCount(), 1);
}

TEST(Axles, EfficienciesOfTheMakersOwnAxles)
{
    // For a single drive axle of two speeds the table gives 0.941 and 0.961. A house maker adds
    // 0.015 with ALM, making 0.956 and 0.976, or 0.005 without; for others the ALM changes
    // nothing.
    struct Case {
        const char* maker;
        bool alm;
        double speed0, speed1;
    };
    const Case cases[] = {
        {"Vnt_New", true, 0.941 + 0.015, 0.961 + 0.015},
        {"Vnt_New", false, 0.941 + 0.005, 0.961 + 0.005},
        {"NewVarnholt 46k", true, 0.941 + 0.015, 0.961 + 0.015},
        {"Vnt_NewX", true, 0.941, 0.961},
        {"Meritor", true, 0.941, 0.961},
    };
    for (const Case& c : cases) {
        CAxles axles;
        axles.SetManufacturer(c.maker);
        // The ALM goes in before the drive type and speed count, because SetAlm alone leaves the
        // efficiencies as they are.
        axles.SetAlm(c.alm ? 1 : 0);
        axles.SetDriveType(1);
        axles.SetSpeedCount(2);
        EXPECT_DOUBLE_EQ(axles.GetEfficiency(0), c.speed0) << c.maker << (c.alm ? " with ALM" : "");
        EXPECT_DOUBLE_EQ(axles.GetEfficiency(1), c.speed1) << c.maker << (c.alm ? " with ALM" : "");
    }
    EXPECT_TRUE(IsHouseAxleMaker(HOUSE_AXLE_MANUFACTURER));
    // One house name must match in full, while the other is accepted as the start of a longer
    // name, such as one with a model behind it.
    EXPECT_FALSE(IsHouseAxleMaker(HOUSE_AXLE_MANUFACTURER + "2"));
    EXPECT_TRUE(IsHouseAxleMaker(HOUSE_AXLE_MANUFACTURER_ALT + "2"));
}

TEST(Axles, AlmAndSpeedCountSettings)
{
    CAxles axles;
    axles.SetManufacturer(HOUSE_AXLE_MANUFACTURER);
    axles.UpdateEfficiencies();
    const double before = axles.GetEfficiency(0);
    axles.SetAlm(1);
    EXPECT_EQ(axles.GetEfficiency(0), before) << "only the next update takes the ALM in";
    EXPECT_TRUE(axles.HasAlm());
    // 0x100 has a low byte of 0, so this switches the ALM off although the argument is not zero.
    axles.SetAlm(0x100);
    EXPECT_FALSE(axles.HasAlm()) << "the low byte counts";

    // 0x82 & 0x7F is 2: the count takes the lower seven bits, and the top bit, which marks the
    // ALM, cannot be set this way.
    axles.SetSpeedCount(0x82);
    EXPECT_EQ(axles.GetSpeedCount(), 2);
    EXPECT_FALSE(axles.HasAlm()) << "bit 7 of the argument is not taken";
    axles.SetAlm(1);
    axles.SetSpeedCount(1);
    EXPECT_TRUE(axles.HasAlm()) << "the ALM bit is kept";
}

TEST(Axles, Descriptions)
{
    struct Case {
        int driveType;
        std::uint8_t flags;
        bool alm;
        const char* text;
    };
    // The second ratio is shown unless the count is 1, so even a count of 5 prints both. An
    // unknown drive type leaves its name empty but keeps the space and the ratio.
    const Case cases[] = {
        {1, 2, true, "Single (4.11/2.64 w/ALM)"},
        {2, 2, false, "Tandem (4.11/2.64)"},
        {3, 1, false, "Tridem (4.11)"},
        {4, 1, true, "Quad (4.11 w/ALM)"},
        {7, 1, false, " (4.11)"},
        {2, 5, false, "Tandem (4.11/2.64)"},
    };
    for (const Case& c : cases) {
        CAxles axles;
        axles.SetRatio(0, 4.11);
        axles.SetRatio(1, 2.64);
        axles.SetDriveType(c.driveType);
        axles.SetSpeedCount(c.flags);
        axles.SetAlm(c.alm ? 1 : 0);
        EXPECT_EQ(axles.GetDescription(), c.text);
    }
}

TEST(AxlesStream, ReadsBackAndTheMakersOwnTakeTheTable)
{
    // Efficiencies as some older table had them.
    const auto withOlderEfficiencies = [](Bytes bytes) {
        const double older[2] = {0.5, 0.6};
        std::memcpy(bytes.data() + AfterCountedText(bytes, 0), older, sizeof older);
        return bytes;
    };
    CAxles other;
    other.SetManufacturer("Dana");
    other.SetRatio(0, 4.56);
    other.SetRatio(1, 3.21);
    other.SetDriveType(1);
    other.SetSpeedCount(2);
    other.SetAxleCount(3);
    HRESULT hr = E_FAIL;
    const Bytes bytes = withOlderEfficiencies(WrittenStream(other, "Axles", &hr));
    EXPECT_EQ(hr, S_OK);
    // A two-byte count, "Dana" with its closing zero, four doubles and three single bytes: 2 + 5 +
    // 32 + 3 = 42.
    EXPECT_EQ(bytes.size(), 2 + 5 + 32 + 3u);

    CAxles read;
    ASSERT_EQ(ReadStreamBytes(read, bytes, "Axles"), S_OK);
    EXPECT_EQ(read.GetManufacturer(), "Dana");
    EXPECT_EQ(read.GetEfficiency(0), 0.5) << "kept as stored";
    EXPECT_EQ(read.GetEfficiency(1), 0.6) << "kept as stored";
    EXPECT_EQ(read.GetRatio(1), 3.21);
    EXPECT_EQ(read.GetSpeedCount(), 2);
    EXPECT_FALSE(read.HasAlm());
    EXPECT_EQ(read.GetAxleCount(), 3);
    EXPECT_EQ(read.GetDriveType(), 1);

    // The copy differs in maker and ALM, so the same altered efficiencies must now give way to
    // 0.956 and 0.976.
    CAxles house = other;
    house.SetManufacturer(HOUSE_AXLE_MANUFACTURER);
    house.SetAlm(1);
    CAxles houseRead;
    ASSERT_EQ(ReadStreamBytes(houseRead, withOlderEfficiencies(WrittenStream(house, "Axles")), "Axles"),
              S_OK);
    EXPECT_DOUBLE_EQ(houseRead.GetEfficiency(0), 0.941 + 0.015);
    EXPECT_DOUBLE_EQ(houseRead.GetEfficiency(1), 0.961 + 0.015);

    CAxles cut;
    // The name takes seven bytes, so ten bytes break off inside the first efficiency.
    EXPECT_EQ(ReadStreamBytes(cut, Bytes(bytes.begin(), bytes.begin() + 10), "Axles"), STG_E_READFAULT);
    ReadOnlyStorage readOnly;
    EXPECT_EQ(other.WriteStream(readOnly.storage), E_FAIL);
    CStorageHelper empty(CStorageElement::NewStorage());
    EXPECT_EQ(read.ReadStream(empty, 0x0107), S_OK);
    EXPECT_EQ(read.GetManufacturer(), "Dana");
}

} // namespace TORVANE_UNITY_ID
} // namespace
