// The tire component: size and radius, coefficients by type, the "Tires" stream.
#include "model/tires.h"

#include "datafiles/tire_data.h"
#include "foundation/message_sink.h"
#include "model/components/component_streams.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// Checks CTires from three sides: the size with its loaded radius, the rolling coefficients by
// tire type, and the stream. A size in revolutions per mile yields a radius unless one is given,
// and a size that cannot be held is reported through the message sink while the old one stays. The
// model keeps the radius in inches, but SetSize and the stream take it in feet, so a factor of 12
// lies between them.
TEST(Tires, DefaultsAreALowProfileRadial)
{
    const CTires tires;
    EXPECT_EQ(tires.GetModel().m_ModelName, "275/80 R22.5");
    EXPECT_EQ(tires.GetModel().m_RevsPerMile, 516);
    EXPECT_EQ(tires.GetModel().m_LoadedRadius, 19.5);
    EXPECT_EQ(tires.GetModel().m_TireType, 2);
    EXPECT_EQ(tires.GetRollSpeedCoeff(), 0.0495);
    EXPECT_EQ(tires.GetRollBaseCoeff(), 3.5);
    EXPECT_EQ(tires.GetSizeEdited(), 0);
    EXPECT_EQ(tires.GetTypeName(), "Low Profile Radial");
}

TEST(Tires, SizeAndRadius)
{
    struct Case {
        const char* what;
        double value, factor, radiusFeet;
        int revs;
        double radiusInches;
        bool message;
    };
    // Feet per mile over revolutions is the circumference; dividing by 2 pi and 1.036 and
    // multiplying by 12 gives the radius in inches, about 18.86 for 516.
    const double rollingRadius516 = 5280.0 / 516 / 2.0 / std::numbers::pi / 1.036 * 12.0;
    // Per km, 310 * 1.609344 = 498.9 is cut to 498, not rounded, and the radius follows from the
    // cut value. 0.9 becomes 0 in the same way and is refused. A refused size does not stop the
    // radius: it is taken from the argument, 1.6 * 12 = 19.2, or worked out again from the kept
    // 516.
    const Case cases[] = {
        {"radius from the size", 516, 1.0, 0.0, 516, rollingRadius516, false},
        {"radius given", 800, 1.0, 1.7, 800, 20.4, false},
        {"per km", 310, 1.609344, 0.0, 498, 5280.0 / 498 / 2.0 / std::numbers::pi / 1.036 * 12.0, false},
        {"truncated to no revolution", 0.9, 1.0, 0.0, 516, rollingRadius516, true},
        {"negative", -500, 1.0, 0.0, 516, rollingRadius516, true},
        {"more than the size holds", 70000, 1.0, 1.6, 516, 19.2, true},
    };
    for (const Case& c : cases) {
        CScopedRecordingSink sink;
        CTires tires;
        tires.SetSize(c.value, c.factor, c.radiusFeet);
        EXPECT_EQ(tires.GetModel().m_RevsPerMile, c.revs) << c.what;
        EXPECT_NEAR(tires.GetModel().m_LoadedRadius, c.radiusInches, 1e-12) << c.what;
        // Accepted sizes must stay silent, so the number of messages is checked in every case and
        // not only in the refused ones.
        ASSERT_EQ(sink.Messages().size(), c.message ? 1u : 0u) << c.what;
        if (c.message) {
            EXPECT_NE(sink.Messages()[0].text.find("(Error Code = 00000011)"), std::string::npos) << c.what;
        }
    }
    EXPECT_NEAR(rollingRadius516, 18.86, 0.005);
}

// A record of the tire table taken into the configuration, then its size
// given again as the tire dialog gives it: the record's radius stays unless
// the size was typed.
TEST(Tires, ARecordOfTheTableAndItsSizeGivenAgain)
{
    struct Case {
        const char* what;
        int recordSize;
        double recordRadius;
        bool typed;
        int revs;
        double radiusInches;
    };
    // The first and third cases share size and record radius and differ only in whether the size
    // was typed, which moves the radius from 19.5 to 18.86.
    const Case cases[] = {
        {"the record's radius kept", 516, 19.5, false, 516, 19.5},
        {"an odd radius kept", 498, 19.03, false, 498, 19.03},
        {"a typed size brings its own radius", 516, 19.5, true, 516,
         5280.0 / 516 / 2.0 / std::numbers::pi / 1.036 * 12.0},
    };
    for (const Case& c : cases) {
        CTireData record;
        record.m_Size = c.recordSize;
        record.m_LoadedRadius = c.recordRadius;
        CTires tires;
        // Set beforehand to show that TakeRecord brings name, size and radius but leaves the tire
        // type alone.
        tires.SetTireType(4);
        tires.TakeRecord("315/80 R22.5", record);
        EXPECT_EQ(tires.GetModel().m_ModelName, "315/80 R22.5") << c.what;
        EXPECT_EQ(tires.GetModel().m_TireType, 4) << c.what;
        tires.SetSizeKeepingRadius(tires.GetModel().m_RevsPerMile, c.typed);
        EXPECT_EQ(tires.GetModel().m_RevsPerMile, c.revs) << c.what;
        EXPECT_NEAR(tires.GetModel().m_LoadedRadius, c.radiusInches, 1e-12) << c.what;
    }
    // A record without a size gives no revolutions (the dialog then asks for one).
    CTireData sizeless;
    CTires tires;
    tires.TakeRecord("unsized", sizeless);
    EXPECT_EQ(tires.GetModel().m_RevsPerMile, 0);
}

TEST(Tires, TypesRevolutionsAndInertia)
{
    const double speed[] = {0.053, 0.0495, 0.0495, 0.0495, 0.0495};
    const double base[] = {6.36, 3.5, 3.5, 3.03, 3.15};
    const char* names[] = {"Bias Ply", "Conventional Radial", "Low Profile Radial", "Wide Base Singles",
                           "Fuel Efficient Radial"};
    CTires tires;
    for (int type = 0; type < 5; ++type) {
        tires.SetTireType(type);
        EXPECT_EQ(tires.GetRollSpeedCoeff(), speed[type]);
        EXPECT_EQ(tires.GetRollBaseCoeff(), base[type]);
        EXPECT_EQ(tires.GetTypeName(), names[type]);
    }
    // 5 is one past the last type, and its name is empty.
    tires.SetTireType(5);
    EXPECT_EQ(tires.GetTypeName(), "");

    tires.SetSize(500, 1.0, 0.0);
    EXPECT_EQ(tires.GetRevsPerDistance(1.0), 500.0);
    // A factor of 0 means no conversion here too, so there is no division by zero; otherwise 500 /
    // 1.609344 = 310.686.
    EXPECT_EQ(tires.GetRevsPerDistance(0.0), 500.0) << "no conversion";
    EXPECT_NEAR(tires.GetRevsPerDistance(1.609344), 310.686, 1e-3);
    // The inertia falls as the revolutions rise: 416 * exp(-4.1) is about 6.89 for 500.
    EXPECT_NEAR(tires.GetTireInertia(), 416.0 * std::exp(-0.0082 * 500), 1e-12);
}

TEST(TiresStream, ReadsBackAsWritten)
{
    CTires tires;
    tires.SetModelName("11R22.5 XDA");
    tires.SetTireType(4);
    tires.SetSize(492, 1.0, 1.625);
    tires.SetSizeEdited(1);
    HRESULT hr = E_FAIL;
    Bytes bytes = WrittenStream(tires, "Tires", &hr);
    EXPECT_EQ(hr, S_OK);
    // The count, eleven characters with a closing zero, four doubles and two single bytes make 48.
    // The doubles begin at offset 14.
    ASSERT_EQ(bytes.size(), 2 + 12 + 4 * 8 + 2u);
    EXPECT_EQ(DoubleAt(bytes, 14 + 24), 1.625) << "the radius in feet";
    const double baseCoeff = 3.0; // stored as it is, not taken again from the type
    // The second double is the base coefficient. Type 4 would give 3.15, so 3.0 after reading
    // shows that the stored value wins.
    std::memcpy(bytes.data() + 14 + 8, &baseCoeff, sizeof baseCoeff);

    CTires read;
    ASSERT_EQ(ReadStreamBytes(read, bytes, "Tires"), S_OK);
    EXPECT_EQ(read.GetModel().m_ModelName, "11R22.5 XDA");
    EXPECT_EQ(read.GetModel().m_RevsPerMile, 492);
    // 1.625 ft * 12 = 19.5 in, exact in binary, so plain equality holds.
    EXPECT_EQ(read.GetModel().m_LoadedRadius, 19.5);
    EXPECT_EQ(read.GetModel().m_TireType, 4);
    EXPECT_EQ(read.GetRollBaseCoeff(), 3.0);
    EXPECT_EQ(read.GetRollSpeedCoeff(), 0.0495);
    EXPECT_EQ(read.GetSizeEdited(), 1);
}

TEST(TiresStream, DamagedMissingAndUnwritable)
{
    const Bytes bytes = WrittenStream(CTires(), "Tires");
    // The default name has twelve characters and a closing zero, hence 13; two doubles come before
    // the revolutions.
    const std::size_t revsAt = 2 + 13 + 16;
    // These lie just outside 0 to 65535, and NaN compares false with both limits, so a check for
    // "too small or too large" would let it through. All three count as corrupt contents, unlike
    // the read fault of a short stream.
    for (double stored : {-1.0, 65536.0, std::nan("")}) {
        Bytes damaged = bytes;
        std::memcpy(damaged.data() + revsAt, &stored, sizeof stored);
        CTires read;
        EXPECT_EQ(ReadStreamBytes(read, damaged, "Tires"), STG_E_DOCFILECORRUPT) << stored;
    }
    CTires cut;
    EXPECT_EQ(ReadStreamBytes(cut, Bytes(bytes.begin(), bytes.end() - 1), "Tires"), STG_E_READFAULT);

    CTires untouched;
    untouched.SetModelName("kept");
    CStorageHelper empty(CStorageElement::NewStorage());
    EXPECT_EQ(untouched.ReadStream(empty, 0x0107), S_OK);
    EXPECT_EQ(untouched.GetModel().m_ModelName, "kept");

    ReadOnlyStorage readOnly;
    EXPECT_EQ(CTires().WriteStream(readOnly.storage), E_FAIL);
}

} // namespace TORVANE_UNITY_ID
} // namespace
