// Accessory and fan losses, and the "Accessories" stream.
#include "model/accessories.h"

#include "foundation/message_sink.h"
#include "model/components/component_streams.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// Holds CAccessories to known losses, shares, texts and stored bytes. Inside a test the setters
// mostly act on one shared object, so later checks rest on the calls before them. GetPowerLoss
// takes the engine speed, the rated speed and the peak-torque speed; it follows built-in curves by
// vehicle type or, once SetUserLosses is on, a curve through the two entered losses. The stream
// test writes an object, alters its bytes and reads them into a fresh one.
constexpr bool kWithAc = true;
constexpr bool kWithoutAc = false;

TEST(Accessories, BuiltInLosses)
{
    // The tolerance is a column because the truck coefficients are rounded: 3.24074 * 1.8 * 1.8 -
    // 1.38889 * 1.8 gives 7.999998 rather than 8.0, while a knot of the bus curve must be met to
    // 1e-12.
    struct Case {
        const char* what;
        unsigned vehicleType;
        int airConditioning; // of the vehicle
        bool request;
        double rpm;
        double loss;
        double tolerance;
    };
    // 0x103 & 0xFF is 3, so that row must equal the transit bus. At 1000 r/min the speed in
    // thousands is 1, which leaves the bare coefficients. At 300 r/min the truck parabola gives
    // 0.292 - 0.417 = -0.125, and the loss is held at 0.
    const Case cases[] = {
        {"truck at 1800 r/min", 0, 0, kWithAc, 1800, 8.0, 1e-3},
        {"truck with air conditioning", 0, 1, kWithAc, 1800, 16.0, 1e-3},
        {"air conditioning not asked for", 0, 1, kWithoutAc, 1800, 8.0, 1e-3},
        {"transit bus with air conditioning, a knot", 3, 1, kWithAc, 1400, 37.9, 1e-12},
        {"transit bus without", 3, 0, kWithAc, 1400, 10.0, 1e-12},
        {"coach with air conditioning", 4, 1, kWithAc, 2100, 38.7, 1e-12},
        {"motor home without: the general curve", 5, 0, kWithAc, 1000, 6.0, 1e-12},
        {"fire truck is a truck", 8, 0, kWithAc, 1000, 3.24074 - 1.38889, 1e-9},
        {"only the low byte of the type counts", 0x103, 0, kWithAc, 1400, 10.0, 1e-12},
        // Below the speed where the parabola crosses zero it would give power back.
        {"truck below 429 r/min", 0, 0, kWithAc, 300, 0.0, 0.0},
        {"truck with air conditioning near idle", 0, 1, kWithAc, 200, 0.0, 0.0},
        {"bus curve extended far below 800 r/min", 3, 1, kWithAc, 50, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        CAccessories accessories;
        accessories.SetAirConditioning(static_cast<std::uint8_t>(c.airConditioning));
        // Air conditioning adds its loss when the vehicle has it and the caller asks for it: the
        // truck goes from 8.0 to 16.0 with both and stays at 8.0 with either one alone.
        EXPECT_NEAR(accessories.GetPowerLoss(c.rpm, 2100, 1200, c.vehicleType, c.request), c.loss,
                    c.tolerance)
            << c.what;
    }
}

TEST(Accessories, UserLosses)
{
    CAccessories accessories;
    accessories.SetUserLosses(1);
    accessories.SetRatedSpeedLoss(10.0, 1.0);
    accessories.SetPeakTorqueLoss(6.0, 1.0);
    // Two points and zero loss at standstill fix the parabola, so the curve must return 10.0 at
    // the rated 2100 and 6.0 at the peak-torque 1200, whatever the vehicle type or the request.
    EXPECT_NEAR(accessories.GetPowerLoss(2100, 2100, 1200, 3, true), 10.0, 1e-12);
    EXPECT_NEAR(accessories.GetPowerLoss(1200, 2100, 1200, 0, false), 6.0, 1e-12);
    EXPECT_EQ(accessories.GetPowerLoss(0, 2100, 1200, 0, true), 0.0);

    // With 2.0 at 2100 and 6.0 at 1200 the parabola bends down and crosses zero near 2312 r/min,
    // so 4000 r/min lies well inside the negative part.
    accessories.SetRatedSpeedLoss(2.0, 1.0);
    accessories.SetPeakTorqueLoss(6.0, 1.0);
    EXPECT_EQ(accessories.GetPowerLoss(4000, 2100, 1200, 0, true), 0.0) << "the parabola turns negative: 0";

    // Equal speeds give two conditions at one point and no curve can be solved. The result is then
    // 0 with one message, and the sink is set up just before the call so that the count covers it
    // alone.
    CScopedRecordingSink sink;
    EXPECT_EQ(accessories.GetPowerLoss(1500, 1800, 1800, 0, true), 0.0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.find("(Error Code = 00000002)"), std::string::npos);
}

TEST(Accessories, FanPowerAndUnits)
{
    CAccessories accessories;
    EXPECT_EQ(accessories.GetFanPower(450.0), 0.0) << "clutch fan";
    accessories.SetFanType(1);
    // A fixed fan takes a share of the engine power: 450 * 0.06 = 27.
    EXPECT_NEAR(accessories.GetFanPower(450.0), 27.0, 1e-12);
    accessories.SetFanType(2);
    EXPECT_NEAR(accessories.GetFanFactor(), 0.01, 1e-15);
    accessories.SetFanType(3);
    EXPECT_NEAR(accessories.GetFanFactor(), 0.01, 1e-15) << "a user-entered fan keeps the factor";
    // A unit factor of 0 stores the number unconverted. For the user-entered type the fan power is
    // this constant, the same at 450 and at 300.
    accessories.SetFanLoss(12.0, 0.0);
    EXPECT_EQ(accessories.GetFanLoss(1.0), 12.0);
    EXPECT_EQ(accessories.GetFanPower(450.0), 12.0);
    EXPECT_EQ(accessories.GetFanPower(300.0), 12.0);

    // Setting divides by the factor and getting multiplies: 7.457 / 0.7457 = 10.0 is what is kept.
    accessories.SetFanLoss(7.457, 0.7457);
    EXPECT_NEAR(accessories.GetFanLoss(1.0), 10.0, 1e-12);
    EXPECT_NEAR(accessories.GetFanLoss(0.7457), 7.457, 1e-12);
}

TEST(Accessories, AirConditioningShares)
{
    CAccessories accessories;
    double governed = 0, peak = 0, governedAc = 0, peakAc = 0;
    // The last two results are the air conditioning's share alone, the curve with it less the
    // curve without it, so base and share add up to the full loss.
    accessories.GetAcLosses(1400, 1000, 3, governed, peak, governedAc, peakAc);
    EXPECT_NEAR(governed, 10.0, 1e-12);
    EXPECT_NEAR(peak, 7.0, 1e-12);
    EXPECT_NEAR(governedAc, 37.9 - 10.0, 1e-12);
    EXPECT_NEAR(peakAc, 26.4 - 7.0, 1e-12);
}

TEST(Accessories, Texts)
{
    const CUnitSettings english;
    CUnitSettings metric;
    metric.SetPreset(1);
    CAccessories accessories;
    const char* names[] = {"On/Off (Clutch)", "Fixed", "Viscous"};
    for (std::uint8_t type = 0; type < 3; ++type) {
        accessories.SetFanType(type);
        EXPECT_EQ(accessories.GetFanText(english), names[type]);
    }
    accessories.SetFanType(3);
    accessories.SetFanLoss(12.0, 1.0);
    EXPECT_EQ(accessories.GetFanText(english), "User-ent (12.0 hp)");
    // 12.0 hp * 0.7457 = 8.948, shown with one decimal as 8.9.
    EXPECT_EQ(accessories.GetFanText(metric), "User-ent (8.9 kW)");
    accessories.SetFanType(4);
    EXPECT_EQ(accessories.GetFanText(english), "");

    EXPECT_EQ(accessories.FormatUserLoss(10.0, "2100 r/min", english), "");
    accessories.SetUserLosses(1);
    EXPECT_EQ(accessories.FormatUserLoss(10.0, "2100 r/min", english), "10.0 hp at 2100 r/min");
    EXPECT_EQ(accessories.FormatUserLoss(10.0, "2100 r/min", metric), "7.5 kW at 2100 r/min");

    // The summary's two loss lines: each loss with its own speed.
    accessories.SetPeakTorqueLoss(6.5, 1.0);
    accessories.SetRatedSpeedLoss(9.5, 1.0);
    EXPECT_EQ(accessories.GetPeakTorqueLossText(english), "6.5 hp at Peak Torque");
    EXPECT_EQ(accessories.GetRatedSpeedLossText(english), "9.5 hp at Rated Speed");
    // Switching the user losses off blanks both texts although the values 6.5 and 9.5 are still
    // set.
    accessories.SetUserLosses(0);
    EXPECT_EQ(accessories.GetPeakTorqueLossText(english), "");
    EXPECT_EQ(accessories.GetRatedSpeedLossText(english), "");
}

TEST(AccessoriesStream, ThirtyFiveBytesThatReadBack)
{
    CAccessories accessories;
    accessories.SetFanType(1);
    accessories.SetFanLoss(11.0, 1.0);
    accessories.SetPeakTorqueLoss(6.5, 1.0);
    accessories.SetRatedSpeedLoss(9.5, 1.0);
    accessories.SetAirConditioning(0);
    accessories.SetUserLosses(1);
    HRESULT hr = E_FAIL;
    Bytes bytes = WrittenStream(accessories, "Accessories", &hr);
    EXPECT_EQ(hr, S_OK);
    // Four doubles and three single bytes: 4 * 8 + 3 = 35.
    ASSERT_EQ(bytes.size(), 35u);
    const double factor = 0.05; // read as stored, not from the fan type
    // The fan factor is the first double. Type 1 would give 0.06, so reading 0.05 proves that the
    // type does not replace it.
    std::memcpy(bytes.data(), &factor, sizeof factor);

    CAccessories read;
    ASSERT_EQ(ReadStreamBytes(read, bytes, "Accessories"), S_OK);
    EXPECT_EQ(read.GetFanFactor(), 0.05);
    EXPECT_EQ(read.GetFanLoss(1.0), 11.0);
    EXPECT_EQ(read.GetPeakTorqueLoss(1.0), 6.5);
    EXPECT_EQ(read.GetRatedSpeedLoss(1.0), 9.5);
    EXPECT_EQ(read.GetFanType(), 1);
    EXPECT_EQ(read.GetAirConditioning(), 0);
    EXPECT_EQ(read.GetUserLosses(), 1);

    // One byte short is already a read fault, whereas a storage without the stream is a success
    // that leaves the object as it was.
    CAccessories cut;
    EXPECT_EQ(ReadStreamBytes(cut, Bytes(bytes.begin(), bytes.begin() + 34), "Accessories"), STG_E_READFAULT);
    ReadOnlyStorage readOnly;
    EXPECT_EQ(accessories.WriteStream(readOnly.storage), E_FAIL);
    CStorageHelper empty(CStorageElement::NewStorage());
    EXPECT_EQ(read.ReadStream(empty, 0x0107), S_OK);
    EXPECT_EQ(read.GetFanLoss(1.0), 11.0);
}

} // namespace TORVANE_UNITY_ID
} // namespace
