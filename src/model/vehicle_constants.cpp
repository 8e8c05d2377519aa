/*
 * Holds the reference figures for vehicle calculations (drag, axle efficiency, tire coefficients,
 * air data by altitude and accessory power) and answers lookups into them. Init fills the member
 * tables from the constants at the top and has to run before any lookup. Drag tables are assembled
 * there from a few base rows plus offsets, and GetDragCoefficient later picks the block, row and
 * column. Drag and tire lookups answer 0.0 for a code outside their tables, and axle efficiency
 * answers -1.0, so callers must check for these values. Code that needs constants whether or not
 * any are installed goes through GetVehicleConstantsOrBuiltIn.
 */
#include "model/vehicle_constants.h"

#include "foundation/numeric.h"
#include "foundation/services.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace {

// Drag values are two-decimal constants, kept in hundredths so that a row made
// from another row plus an offset holds exactly the two-decimal sum.
using HundredthsRow = std::array<int, DRAG_COLUMNS>;

// The sum is made in whole hundredths and divided once: 53 plus 14 gives 67 and then 0.67, with no
// rounding carried over from adding two fractions.
DragRow fromHundredths(const HundredthsRow& row, int offset = 0)
{
    DragRow out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (row[i] + offset) / 100.0;
    return out;
}

// Rows 1..3 of a block: the base row plus an offset per number of trailers.
DragBlock blockFrom(const HundredthsRow& base, const HundredthsRow& row1, const std::array<int, 3>& offsets,
                    bool offsetsFromRow1)
{
    // The row number is the number of trailers, so row 0 is the base row without any offset.
    DragBlock block{};
    block[0] = fromHundredths(base);
    // Here row 1 has its own figures and offsets[0] is not used. The conventional tanker's first
    // column comes out as 0.69, 0.70, 0.79 and 0.94.
    if (offsetsFromRow1) {
        block[1] = fromHundredths(row1);
        block[2] = fromHundredths(row1, offsets[1]);
        block[3] = fromHundredths(row1, offsets[2]);
        return block;
    }
    // Row r takes offsets[r - 1]. The conventional van's first column becomes 0.69, 0.72, 0.83 and
    // 0.99.
    for (std::size_t r = 1; r < block.size(); ++r)
        block[r] = fromHundredths(base, offsets[r - 1]);
    return block;
}

constexpr HundredthsRow kConventionalBase = {69, 59, 53, 65, 68, 64, 56, 57, 55, 57, 54, 56};
// Kept as a row of its own because it is not a fixed step below the conventional one: the gap is 4
// hundredths in the first column but 3 in the third.
constexpr HundredthsRow kCoeBase = {65, 55, 50, 62, 64, 61, 52, 54, 52, 53, 51, 52};
constexpr HundredthsRow kConventionalTanker1 = {70, 80, 81, 66, 69, 65, 77, 79, 76, 85, 82, 84};
constexpr HundredthsRow kCoeTanker1 = {66, 77, 78, 63, 65, 62, 74, 76, 73, 82, 79, 81};
constexpr std::array<int, 3> kDumpOffsets = {22, 28, 44};
constexpr std::array<int, 3> kVanOffsets = {3, 14, 30};
constexpr std::array<int, 3> kLogOffsets = {7, 18, 34};
constexpr std::array<int, 3> kTankerOffsets = {0, 9, 24}; // rows 2 and 3 from row 1

// Blocks of m_TractorDrag: COE first, then conventional; within each, by trailer.
constexpr int kVanBlock = 0, kTankerBlock = 1, kDumpBlock = 2, kLogBlock = 3, kConventionalBlocks = 4;

// Entry i belongs to 500 * i feet, so the 33 values run from sea level to 16,000 ft. A list
// shorter than ALTITUDE_POINTS would still compile and leave zero pressures at the top.
constexpr double kPressure[ALTITUDE_POINTS] = {
    29.92, 29.31, 28.86, 28.33, 27.82, 27.31, 26.81, 26.32, 25.84, 25.36, 24.89,
    24.43, 23.98, 23.53, 23.09, 22.65, 22.22, 21.80, 21.38, 20.98, 20.58, 20.18,
    19.79, 19.40, 19.03, 18.65, 18.29, 17.93, 17.57, 17.22, 16.88, 16.54, 16.21,
};

// Each row holds the one-speed axle's pair, then the two-speed axle's pair. The -1.0 fills the
// second speed that a one-speed axle does not have, and equals what GetAxleEfficiency returns for
// bad arguments.
constexpr double kAxleEfficiency[16] = {
    0.961, -1.0, 0.941, 0.961, // single
    0.947, -1.0, 0.927, 0.947, // tandem
    0.933, -1.0, 0.913, 0.933, // tridem
    0.919, -1.0, 0.899, 0.919, // quad
};

constexpr double kAccessoryRpm[8] = {800, 1000, 1200, 1400, 1600, 1800, 2000, 2100};
// GetAccessoryCurve picks these rows by fixed number, so their order must not change without it.
constexpr double kAccessoryHp[ACCESSORY_CURVES][8] = {
    {6, 7, 8, 10, 15, 21, 27, 30},                    // transit bus
    {20.4, 26.4, 31.9, 37.9, 44.7, 51.6, 57.0, 60.4}, // transit bus with air conditioning
    {5, 6, 7, 8, 9, 10, 11, 12},                      // every other vehicle
    {15.1, 19.3, 22.8, 26.2, 30.2, 34.2, 36.8, 38.7}, // coach or motor home with air conditioning
};

// The tables also store 0.0 where a combination has no figure, so a caller cannot tell that case
// from a column out of range.
double dragAt(const DragRow& row, std::uint8_t column)
{
    return column < row.size() ? row[column] : 0.0;
}

template <std::size_t Rows>
double dragAt(const std::array<DragRow, Rows>& rows, std::uint8_t row, std::uint8_t column)
{
    return row < rows.size() ? dragAt(rows[row], column) : 0.0;
}

} // namespace

CVehicleConstants::CVehicleConstants() = default;

CVehicleConstants::~CVehicleConstants() = default;

// May be run again, but that replaces the accessory curves and leaves pointers obtained earlier
// from GetAccessoryCurve dangling.
void CVehicleConstants::Init()
{
    m_HighwaySpeedLimit = 55.0;
    m_MaxSpeedStep = 1.0;
    m_GearTrialFraction = 1.0 / 6.0;
    m_RetryTrialFraction = 0.25;
    m_Tolerance = 1.0 / 65536.0;
    m_CruiseFuelFactor = 1.0;
    m_SteadyFuelFactor = 1.02;
    m_TransientFuelFactor = 1.06;
    m_FanFactor = {0.0, 0.06, 0.01};
    m_AuxBoxEfficiency = 0.96;
    std::copy(std::begin(kAxleEfficiency), std::end(kAxleEfficiency), m_AxleEfficiency.begin());
    m_TireSpeedCoeff = {0.053, 0.0495, 0.0495, 0.0495, 0.0495};
    m_TireBaseCoeff = {6.36, 3.5, 3.5, 3.03, 3.15};

    // Temperatures are worked out in whole tenths before the division: 77.0 at 500 ft, 75.2 at
    // 1,000 ft and 21.2 at 16,000 ft.
    for (int i = 0; i < ALTITUDE_POINTS; ++i) {
        m_Altitude[i] = 500.0 * i;
        m_Pressure[i] = kPressure[i];
        // The sea-level row is the table's own 60 deg F; from 500 ft, where the
        // ambient correction's reference conditions sit, it falls 1.8 per step.
        m_Temperature[i] = i == 0 ? 60.0 : (770 - 18 * (i - 1)) / 10.0;
    }

    // Indexed by vehicle type. Types 0 to 2 hold 0.0 because GetDragCoefficient answers them from
    // the trailer tables before it gets here.
    m_VehicleTypeDrag = {0.0,  0.0,  0.0,  0.45, 0.45, 0.45, 0.55, 0.59,
                         0.80, 0.80, 0.80, 0.80, 0.80, 0.80, 0.0};

    // COE comes first to match the block order of m_TractorDrag, the reverse of the vehicle types,
    // where 0 is the conventional tractor.
    const HundredthsRow* bases[2] = {&kCoeBase, &kConventionalBase};
    const HundredthsRow* tankers[2] = {&kCoeTanker1, &kConventionalTanker1};
    for (int tractor = 0; tractor < 2; ++tractor) {
        const HundredthsRow& base = *bases[tractor];
        const int first = tractor * kConventionalBlocks;
        m_TractorDrag[first + kVanBlock] = blockFrom(base, base, kVanOffsets, false);
        m_TractorDrag[first + kTankerBlock] = blockFrom(base, *tankers[tractor], kTankerOffsets, true);
        m_TractorDrag[first + kDumpBlock] = blockFrom(base, base, kDumpOffsets, false);
        m_TractorDrag[first + kLogBlock] = blockFrom(base, base, kLogOffsets, false);
    }

    m_FlatbedDrag = fromHundredths({69, 79, 80, 65, 68, 64, 76, 78, 75, 84, 81, 83});
    m_FlatbedCoeDrag = fromHundredths({65, 75, 76, 61, 64, 60, 72, 74, 71, 80, 77, 79});
    m_StakeDrag = fromHundredths({70, 60, 55, 66, 69, 65, 57, 58, 56, 58, 55, 57});
    m_TowDrag = m_StakeDrag;
    m_UtilityDrag = fromHundredths({75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m_CarHaulerDrag = {0.70, 0.85};
    // The first row is the truck alone and the second the truck with one trailer; the straight
    // tanker's rows work the same way.
    m_StraightDumpDrag = {fromHundredths({82, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                          fromHundredths({87, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})};
    m_StraightVanDrag = fromHundredths({70, 60, 0, 0, 0, 0, 0, 0, 0, 55, 0, 0});
    m_StraightTankerDrag = {fromHundredths({66, 77, 0, 0, 0, 0, 0, 0, 0, 78, 0, 0}),
                            fromHundredths({75, 86, 0, 0, 0, 0, 0, 0, 0, 87, 0, 0})};

    // Cold blacktop is stored a hair above worn concrete: the results of
    // every run on it carry that last digit, so it stays.
    m_SurfaceFactor = {1.0, 1.2, 1.20000001, 1.5, 1.75, 2.0, 7.5, 12.0};

    for (int c = 0; c < ACCESSORY_CURVES; ++c) {
        auto curve = std::make_unique<CPowerCurve>(8);
        for (int i = 0; i < 8; ++i) {
            curve->m_X[i] = kAccessoryRpm[i];
            curve->m_Y[i] = kAccessoryHp[c][i];
        }
        // The call stands outside the assert so that the spline is also set up in builds where
        // asserts are removed. In those builds the result goes unread, hence the attribute.
        [[maybe_unused]] const bool splined =
            SetupSpline(curve->m_X, curve->m_Y.data(), curve->m_Count, curve->m_SplineCoeffs1.data(),
                        curve->m_SplineCoeffs2.data());
        assert(splined && "the accessory curves' r/min ascend");
        m_AccessoryCurve[c] = std::move(curve);
    }

    m_RpmRiseLow = 33.0;
    m_RpmRiseMid = 25.0;
    m_MaxAcceleration = 3.0;
    m_BrakingDecel = -1.5;
}

// Only the curves are released and the other tables stay usable. GetAccessoryCurve then returns
// null until Init runs again.
void CVehicleConstants::FreeAccessoryCurves()
{
    for (auto& curve : m_AccessoryCurve)
        curve.reset();
}

// This and the next two getters return copies that the caller may keep or change. Equal positions
// in the three belong to the same altitude.
std::vector<double> CVehicleConstants::GetAltitudeTable() const
{
    return {m_Altitude.begin(), m_Altitude.end()};
}

std::vector<double> CVehicleConstants::CopyPressureTable() const
{
    return {m_Pressure.begin(), m_Pressure.end()};
}

std::vector<double> CVehicleConstants::CopyTemperatureTable() const
{
    return {m_Temperature.begin(), m_Temperature.end()};
}

double CVehicleConstants::GetAxleEfficiency(std::uint8_t driveType, std::uint8_t speedCount,
                                            std::uint8_t speed) const
{
    if (driveType < 1 || driveType > 4 || speedCount < 1 || speedCount > 2 || speed > 1)
        return -1.0;
    // Equals 4 * (driveType - 1) + 2 * (speedCount - 1) + speed, which the checks above keep
    // within 0 to 15. A two-speed tandem in its second speed gives 1 + 4 + 8 - 6 = 7, hence 0.947.
    return m_AxleEfficiency[speed + 2 * speedCount + 4 * driveType - 6];
}

double CVehicleConstants::GetTireSpeedCoefficient(std::uint8_t tireType) const
{
    return tireType < m_TireSpeedCoeff.size() ? m_TireSpeedCoeff[tireType] : 0.0;
}

double CVehicleConstants::GetTireBaseCoefficient(std::uint8_t tireType) const
{
    return tireType < m_TireBaseCoeff.size() ? m_TireBaseCoeff[tireType] : 0.0;
}

// Coaches and motor homes without air conditioning share the general curve. The curve still
// belongs to this object, so the caller must not delete it.
const CPowerCurve* CVehicleConstants::GetAccessoryCurve(int vehicleType, bool airConditioning) const
{
    if (vehicleType == 3 && airConditioning)
        return m_AccessoryCurve[1].get();
    if (vehicleType == 3 && !airConditioning)
        return m_AccessoryCurve[0].get();
    if ((vehicleType == 4 || vehicleType == 5) && airConditioning)
        return m_AccessoryCurve[3].get();
    return m_AccessoryCurve[2].get();
}

double CVehicleConstants::GetDragCoefficient(std::uint8_t appCode, std::uint8_t vehicleType,
                                             std::uint8_t trailerType, std::uint8_t trailerCount,
                                             std::uint8_t column, int valueIndex) const
{
    // The application code is tried first and overrides the vehicle type. Only the car hauler uses
    // valueIndex, and it ignores the column.
    switch (appCode) {
    case 1: // car hauler
        return valueIndex >= 0 && valueIndex < 2 ? m_CarHaulerDrag[static_cast<std::size_t>(valueIndex)]
                                                 : 0.0;
    case 6:  // flatbed
    case 11: // lowboy
        // Any vehicle type other than 0 takes the COE row here, not just type 1.
        return dragAt(vehicleType == 0 ? m_FlatbedDrag : m_FlatbedCoeDrag, column);
    case 17: // stake truck
        return dragAt(m_StakeDrag, column);
    case 20: // tow tractor
    case 21: // trailer spotter
        return dragAt(m_TowDrag, column);
    case 22: // utility truck
        return dragAt(m_UtilityDrag, column);
    default:
        break;
    }

    if (vehicleType == 0 || vehicleType == 1) {
        // Trailer types 0 dump, 1 van, 2 tanker, 3 log hauler.
        constexpr int blockOfTrailer[4] = {kDumpBlock, kVanBlock, kTankerBlock, kLogBlock};
        if (trailerType > 3)
            return 0.0;
        // A conventional tractor with vans uses block 0 + 4 = 4, and with two trailers the first
        // column gives 0.83. The check above keeps the trailer type inside the four-entry map.
        const int block = blockOfTrailer[trailerType] + (vehicleType == 0 ? kConventionalBlocks : 0);
        return dragAt(m_TractorDrag[static_cast<std::size_t>(block)], trailerCount, column);
    }
    if (vehicleType == 2) {
        switch (trailerType) {
        case 0:
            return dragAt(m_StraightDumpDrag, trailerCount, column);
        case 1:
            // There is a single row for the straight van, so it has no figure once a trailer is
            // attached.
            return trailerCount == 0 ? dragAt(m_StraightVanDrag, column) : 0.0;
        case 2:
            return dragAt(m_StraightTankerDrag, trailerCount, column);
        default:
            return 0.0;
        }
    }
    return vehicleType < m_VehicleTypeDrag.size() ? m_VehicleTypeDrag[vehicleType] : 0.0;
}

const CVehicleConstants& GetVehicleConstantsOrBuiltIn()
{
    // Installed constants that are not yet initialised are passed over, since their tables could
    // not be relied on.
    const CVehicleConstants* installed = GetVehicleConstants();
    if (installed && installed->IsInitialised())
        return *installed;
    // Init has to run while the object is being constructed, because the static is const
    // afterwards. It is built on the first call that needs it and lasts until the program ends, so
    // the reference stays valid.
    struct BuiltIn {
        BuiltIn() { constants.Init(); }
        CVehicleConstants constants;
    };
    static const BuiltIn builtIn;
    return builtIn.constants;
}
