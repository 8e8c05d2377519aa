// The fixed coefficient tables of the vehicle model.
#include "foundation/services.h"
#include "model/vehicle_constants.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// The reference is bound on the first call and kept for the whole run. That call must not happen
// while a test has its own local tables installed, or later tests would read a destroyed object;
// this is why the test of installed tables calls GetVehicleConstantsOrBuiltIn directly.
const CVehicleConstants& Filled()
{
    static const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    return constants;
}

// Follows one object through three states: constructed, filled by Init, and with its curves freed.
// The curve getter must return null in the first and the last.
TEST(VehicleConstants, ZeroUntilInit)
{
    CVehicleConstants constants;
    EXPECT_FALSE(constants.IsInitialised());
    EXPECT_EQ(constants.m_SteadyFuelFactor, 0.0);
    EXPECT_EQ(constants.m_BrakingDecel, 0.0);
    EXPECT_EQ(constants.GetAccessoryCurve(3, true), nullptr);

    constants.Init();
    EXPECT_TRUE(constants.IsInitialised());
    EXPECT_EQ(constants.m_HighwaySpeedLimit, 55.0);
    // Compared exactly, so the stored value must be the same double as this quotient; a rounded
    // decimal such as 0.1667 would fail.
    EXPECT_EQ(constants.m_GearTrialFraction, 1.0 / 6.0);
    EXPECT_EQ(constants.m_Tolerance, 1.0 / 65536.0);
    EXPECT_EQ(constants.m_SteadyFuelFactor, 1.02);
    EXPECT_EQ(constants.m_TransientFuelFactor, 1.06);
    EXPECT_EQ(constants.m_AuxBoxEfficiency, 0.96);
    EXPECT_EQ(constants.m_RpmRiseLow, 33.0);
    EXPECT_EQ(constants.m_MaxAcceleration, 3.0);
    EXPECT_EQ(constants.m_BrakingDecel, -1.5);
    EXPECT_EQ(constants.m_SurfaceFactor[2], 1.20000001) << "a hair above worn concrete";

    constants.FreeAccessoryCurves();
    EXPECT_EQ(constants.GetAccessoryCurve(0, false), nullptr);
}

// The same lookup is made before and after Init and must give different answers, so the choice has
// to be made on each call and not remembered from the first.
TEST(VehicleConstants, ProgramsTablesOnceFilled)
{
    CVehicleConstants installed;
    CServiceContext context;
    context.vehicleConstants = &installed;
    // Declared last and therefore destroyed first, while the context and the tables it refers to
    // still exist.
    CScopedServiceContext scope(context);
    EXPECT_NE(&GetVehicleConstantsOrBuiltIn(), &installed) << "not filled yet";
    installed.Init();
    EXPECT_EQ(&GetVehicleConstantsOrBuiltIn(), &installed);
}

TEST(VehicleConstants, StandardAtmosphere)
{
    const std::vector<double> altitude = Filled().GetAltitudeTable();
    const std::vector<double> pressure = Filled().CopyPressureTable();
    const std::vector<double> temperature = Filled().CopyTemperatureTable();
    // ASSERT stops the test on a wrong size, since the lines below index up to 32. Rows are 500 ft
    // apart: row 22 is 11000 ft and row 32 is 16000 ft.
    ASSERT_EQ(altitude.size(), 33u);
    ASSERT_EQ(pressure.size(), 33u);
    ASSERT_EQ(temperature.size(), 33u);
    EXPECT_EQ(altitude[32], 16000.0);
    EXPECT_EQ(pressure[0], 29.92);
    EXPECT_EQ(pressure[32], 16.21);
    // Starts at 1 because each row is compared with the one before it.
    for (std::size_t i = 1; i < pressure.size(); ++i)
        EXPECT_LT(pressure[i], pressure[i - 1]) << altitude[i];
    // Temperature gets no falling check like pressure, since it rises from 60.0 in row 0 to 77.0
    // in row 1.
    EXPECT_EQ(temperature[0], 60.0);
    EXPECT_EQ(pressure[1], 29.31) << "the reference conditions at 500 ft";
    EXPECT_EQ(temperature[1], 77.0);
    EXPECT_EQ(temperature[2], 75.2);
    EXPECT_EQ(temperature[22], 39.2) << "11000 ft";
    EXPECT_EQ(temperature[32], 21.2);
}

// The speed index counts from 0, and -1.0 means there is no such speed. Drive type 1 with two
// speeds gives 0.941 and 0.961; with one speed, index 1 already gives -1.0.
TEST(VehicleConstants, AxleEfficiencies)
{
    // Plain ints make the failure message print numbers; a std::uint8_t would be streamed as a
    // character. The casts in the loop narrow them for the call.
    struct Case {
        int driveType, speedCount, speed;
        double efficiency;
    };
    const Case cases[] = {
        {1, 1, 0, 0.961},
        {1, 1, 1, -1.0},
        {1, 2, 0, 0.941},
        {1, 2, 1, 0.961},
        {2, 1, 0, 0.947},
        {3, 2, 0, 0.913},
        {4, 2, 0, 0.899},
        {4, 2, 1, 0.919},
        {4, 1, 1, -1.0},
        // Outside the table: no such axle speed.
        {0, 1, 0, -1.0},
        {5, 1, 0, -1.0},
        {2, 3, 0, -1.0},
        {2, 0, 0, -1.0},
        {2, 2, 2, -1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Filled().GetAxleEfficiency(static_cast<std::uint8_t>(c.driveType),
                                             static_cast<std::uint8_t>(c.speedCount),
                                             static_cast<std::uint8_t>(c.speed)),
                  c.efficiency)
            << c.driveType << "/" << c.speedCount << "/" << c.speed;
    }
}

TEST(VehicleConstants, TireCoefficientsAndAccessoryCurves)
{
    const double speed[] = {0.053, 0.0495, 0.0495, 0.0495, 0.0495};
    const double base[] = {6.36, 3.5, 3.5, 3.03, 3.15};
    for (std::uint8_t type = 0; type < 5; ++type) {
        EXPECT_EQ(Filled().GetTireSpeedCoefficient(type), speed[type]);
        EXPECT_EQ(Filled().GetTireBaseCoefficient(type), base[type]);
    }
    // Type 5 is the first beyond the table and yields 0.0, unlike the axle table's -1.0.
    EXPECT_EQ(Filled().GetTireBaseCoefficient(5), 0.0);

    struct Case {
        int vehicleType;
        bool airConditioning;
        int curve;
    };
    // Air conditioning changes the curve only for some types: type 3 moves from curve 0 to 1 and
    // type 4 from 2 to 3, while types 7 and 0 get curve 2 even with it.
    const Case cases[] = {{3, true, 1},  {3, false, 0}, {4, true, 3}, {5, true, 3},
                          {4, false, 2}, {7, true, 2},  {0, true, 2}};
    // Compares addresses, so the getter must hand out the stored curve itself; a copy with equal
    // points would fail.
    for (const Case& c : cases) {
        EXPECT_EQ(Filled().GetAccessoryCurve(c.vehicleType, c.airConditioning),
                  Filled().m_AccessoryCurve[static_cast<std::size_t>(c.curve)].get())
            << "type " << c.vehicleType << ", air conditioning " << c.airConditioning;
    }
    // Eight points make 7 the last index in use. The non-zero coefficient shows that the curve was
    // prepared for interpolation and not merely given its points.
    const CPowerCurve& busWithAc = *Filled().m_AccessoryCurve[1];
    EXPECT_EQ(busWithAc.m_Count, 8);
    EXPECT_EQ(busWithAc.m_X[7], 2100.0);
    EXPECT_EQ(busWithAc.m_Y[3], 37.9);
    EXPECT_NE(busWithAc.m_SplineCoeffs1[3], 0.0) << "set up for the spline";
}

// A combination without a coefficient yields 0.0, which callers must not take for a real drag. The
// value index matters where a body has two figures: the car hauler gives 0.70 at 0, 0.85 at 1 and
// 0.0 at 2.
TEST(VehicleConstants, DragCoefficients)
{
    struct Case {
        const char* what;
        int app, type, trailer, trailers, column, valueIndex;
        double drag;
    };
    // 255 stands in the trailer field of cases without a trailer type. The drags are compared
    // exactly, so the dump with one trailer needs the double 0.91; adding 0.69 and 0.22 at run
    // time may differ in the last bit.
    const Case cases[] = {
        {"car hauler, first value", 1, 0, 4, 1, 7, 0, 0.70},
        {"car hauler, second value", 1, 0, 4, 1, 7, 1, 0.85},
        {"car hauler, no third value", 1, 0, 4, 1, 7, 2, 0.0},
        {"flatbed, conventional", 6, 0, 255, 1, 2, 0, 0.80},
        {"lowboy, COE", 11, 1, 255, 3, 2, 0, 0.76},
        {"stake truck ignores the trailers", 17, 14, 255, 3, 9, 0, 0.58},
        {"tow tractor", 20, 14, 255, 0, 0, 0, 0.70},
        {"trailer spotter", 21, 14, 255, 2, 1, 0, 0.60},
        {"utility truck", 22, 14, 255, 0, 0, 0, 0.75},
        {"utility truck, other columns", 22, 14, 255, 0, 4, 0, 0.0},
        {"line haul, conventional, van, one trailer, full package", 9, 0, 1, 1, 2, 0, 0.56},
        {"conventional dump, one trailer: 0.69 + 0.22 as 0.91", 8, 0, 0, 1, 0, 0, 0.91},
        {"conventional dump, three trailers", 8, 0, 0, 3, 11, 0, 1.00},
        {"COE van, two trailers", 9, 1, 1, 2, 0, 0, 0.79},
        {"COE log hauler, no trailer", 10, 1, 3, 0, 9, 0, 0.53},
        {"conventional tanker, no trailer: the base row", 19, 0, 2, 0, 0, 0, 0.69},
        {"conventional tanker, one trailer", 19, 0, 2, 1, 9, 0, 0.85},
        {"COE tanker, three trailers", 19, 1, 2, 3, 0, 0, 0.90},
        {"tractor with a car-hauler trailer outside application 1", 9, 0, 4, 1, 0, 0, 0.0},
        {"tractor without trailer type", 9, 0, 255, 1, 0, 0, 0.0},
        {"tractor with four trailers", 9, 0, 1, 4, 0, 0, 0.0},
        {"straight dump, one trailer", 3, 2, 0, 1, 0, 0, 0.87},
        {"straight dump, other column", 3, 2, 0, 1, 1, 0, 0.0},
        {"straight van, column 9", 0, 2, 1, 0, 9, 0, 0.55},
        {"straight van with a trailer", 0, 2, 1, 1, 0, 0, 0.0},
        {"straight tanker, one trailer, column 1", 7, 2, 2, 1, 1, 0, 0.86},
        {"straight tanker, two trailers", 7, 2, 2, 2, 0, 0, 0.0},
        {"transit bus", 28, 3, 255, 0, 0, 0, 0.45},
        {"coach style", 23, 6, 255, 0, 0, 0, 0.55},
        {"school bus", 27, 7, 255, 0, 0, 0, 0.59},
        {"refuse hauler", 15, 12, 255, 0, 0, 0, 0.80},
        {"user-entered drag", 2, 14, 255, 0, 0, 0, 0.0},
        {"vehicle type beyond 14", 2, 15, 255, 0, 0, 0, 0.0},
        {"column beyond 11", 9, 0, 1, 1, 12, 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Filled().GetDragCoefficient(
                      static_cast<std::uint8_t>(c.app), static_cast<std::uint8_t>(c.type),
                      static_cast<std::uint8_t>(c.trailer), static_cast<std::uint8_t>(c.trailers),
                      static_cast<std::uint8_t>(c.column), c.valueIndex),
                  c.drag)
            << c.what;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
