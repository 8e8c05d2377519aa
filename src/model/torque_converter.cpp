/*
 * Builds a converter's 20-point table from a data record, matches it to an engine, and
 * interpolates between its columns. Load fills the ratios and K factors, which Match needs to work
 * out the engine and turbine speeds. Lookups by speed ratio or turbine K therefore need only Load,
 * while those by r/min need a successful Match too. Row i of each column describes the same
 * operating point.
 */
#include "model/torque_converter.h"

#include "datafiles/torque_converter_data.h"
#include "foundation/numeric.h"
#include "model/road_vehicle_limits.h"
#include "model/transmission_context.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

// A torque ratio above this is a converter efficiency in percent.
constexpr double kPercentTorqueRatio = 20.0;

// Keeps a point's four values together, so that inserting one shifts all columns alike.
struct ConverterPoint {
    double speedRatio = 0.0;
    double torqueRatio = 0.0;
    double pumpK = 0.0;
    double turbineK = 0.0;
};

using PointArray = CTorqueConverter::PointArray;

double lookUp(const PointArray& xs, const PointArray& ys, double x)
{
    return InterpolateTable(x, xs.data(), ys.data(), CONVERTER_TABLE_POINTS);
}

// Above the last x the last y holds; values below the first are left to InterpolateTable. This
// relies on the last x being the largest.
double lookUpClamped(const PointArray& xs, const PointArray& ys, double x)
{
    if (x > xs.back())
        return ys.back();
    return lookUp(xs, ys, x);
}

} // namespace

// Leaves the engine and turbine speeds untouched, so Match has to follow before they are used.
void CTorqueConverter::Load(const CTorqueConverterData& record)
{
    std::vector<ConverterPoint> points(TORQUE_CONVERTER_POINTS);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ConverterPoint& p = points[i];
        p.speedRatio = record.m_SpeedRatio[i];
        p.torqueRatio = record.m_TorqueRatio[i];
        // Efficiency is speed ratio times torque ratio, so 70 percent at speed ratio 0.5 becomes a
        // torque ratio of 1.4. A row with speed ratio 0 must hold a real torque ratio, as this
        // divides by it.
        if (p.torqueRatio > kPercentTorqueRatio)
            p.torqueRatio = p.torqueRatio / p.speedRatio / 100.0;
        p.pumpK = record.m_PumpKFactor[i];
        p.turbineK = record.m_TurbineKFactor[i];
    }
    // The K factors come from the record's own columns, so the second extra point is unaffected by
    // the first. Efficiency 0.7 at speed ratio 0.5 gives torque ratio 1.4.
    const auto extraPoint = [&](double speedRatio, double efficiency) {
        ConverterPoint p;
        p.speedRatio = speedRatio;
        p.torqueRatio = efficiency / speedRatio;
        p.pumpK =
            InterpolateTable(speedRatio, record.m_SpeedRatio, record.m_PumpKFactor, TORQUE_CONVERTER_POINTS);
        p.turbineK = InterpolateTable(speedRatio, record.m_SpeedRatio, record.m_TurbineKFactor,
                                      TORQUE_CONVERTER_POINTS);
        return p;
    };
    // Each extra point goes in after the points of a speed ratio not above its
    // own: between two points as the data intend, and also before the first or
    // after the last, so that the table always holds 20 points of its own.
    for (const ConverterPoint& extra :
         {extraPoint(record.m_SpeedRatio70, 0.7), extraPoint(record.m_SpeedRatio80, 0.8)}) {
        // Searched afresh for each extra point, because the insertion invalidates iterators and
        // may shift the place.
        const auto at = std::find_if(points.begin(), points.end(), [&](const ConverterPoint& p) {
            return extra.speedRatio < p.speedRatio;
        });
        points.insert(at, extra);
    }
    m_SpeedRatio70 = record.m_SpeedRatio70;
    m_SpeedRatio80 = record.m_SpeedRatio80;
    // Relies on the record's points plus the two extras making exactly CONVERTER_TABLE_POINTS.
    for (std::size_t i = 0; i < CONVERTER_TABLE_POINTS; ++i) {
        m_SpeedRatio[i] = points[i].speedRatio;
        m_TorqueRatio[i] = points[i].torqueRatio;
        m_PumpK[i] = points[i].pumpK;
        m_TurbineK[i] = points[i].turbineK;
    }
}

// Zero torque ratios lie below the least allowed, so a cleared converter is not runnable.
void CTorqueConverter::Clear()
{
    for (PointArray* column :
         {&m_SpeedRatio, &m_TorqueRatio, &m_PumpK, &m_TurbineK, &m_EngineRpm, &m_TurbineRpm})
        column->fill(0.0);
    m_SpeedRatio70 = 0.0;
    m_SpeedRatio80 = 0.0;
}

// inRatio must not be 0. On false the rows before the failing one are already overwritten, so the
// speed columns must not be used.
bool CTorqueConverter::Match(const CTransmissionContext& context, double inRatio)
{
    for (std::size_t i = 0; i < CONVERTER_TABLE_POINTS; ++i) {
        const double engineRpm = context.FindKFactorRpm(m_PumpK[i]);
        if (engineRpm < 0.0)
            return false;
        m_EngineRpm[i] = engineRpm;
        // 2000 r/min with inRatio 2 and speed ratio 0.8 gives 800 r/min.
        m_TurbineRpm[i] = engineRpm / inRatio * m_SpeedRatio[i];
    }
    return true;
}

bool CTorqueConverter::IsRunnable() const
{
    using namespace road_vehicle;
    const auto all = [](const PointArray& column, double low, double high) {
        return std::all_of(column.begin(), column.end(),
                           [&](double value) { return IsWithin(value, low, high); });
    };
    // Speed ratios and K factors may be 0, as at stall, but a torque ratio may not, since it is
    // divided by. Row order is not checked.
    return IsWithin(m_SpeedRatio70, 0.0, MOST_SPEED_RATIO) &&
           IsWithin(m_SpeedRatio80, 0.0, MOST_SPEED_RATIO) && all(m_SpeedRatio, 0.0, MOST_SPEED_RATIO) &&
           all(m_TorqueRatio, LEAST_TORQUE_RATIO, MOST_TORQUE_RATIO) && all(m_PumpK, 0.0, MOST_K_FACTOR) &&
           all(m_TurbineK, 0.0, MOST_K_FACTOR) && all(m_EngineRpm, -MOST_ENGINE_SPEED, MOST_ENGINE_SPEED) &&
           all(m_TurbineRpm, -MOST_ENGINE_SPEED, MOST_ENGINE_SPEED);
}

double CTorqueConverter::GetTorqueRatioAtSpeedRatio(double speedRatio) const
{
    return lookUpClamped(m_SpeedRatio, m_TorqueRatio, speedRatio);
}

// A turbine K beyond the last row gives that row's pump K.
double CTorqueConverter::GetPumpKAtTurbineK(double turbineK) const
{
    return lookUpClamped(m_TurbineK, m_PumpK, turbineK);
}

double CTorqueConverter::GetSpeedRatioAtTurbineK(double turbineK) const
{
    return lookUpClamped(m_TurbineK, m_SpeedRatio, turbineK);
}

double CTorqueConverter::GetTorqueRatioAtTurbineK(double turbineK) const
{
    return lookUpClamped(m_TurbineK, m_TorqueRatio, turbineK);
}

// Unlike the turbine K lookups this has no clamp of its own, so InterpolateTable decides what
// happens outside the table.
double CTorqueConverter::GetEngineRpmAtTurbineRpm(double turbineRpm) const
{
    return lookUp(m_TurbineRpm, m_EngineRpm, turbineRpm);
}

// The reverse of GetEngineRpmAtTurbineRpm, with the same two columns swapped.
double CTorqueConverter::GetTurbineRpmAtEngineRpm(double engineRpm) const
{
    return lookUp(m_EngineRpm, m_TurbineRpm, engineRpm);
}

double CTorqueConverter::GetSpeedRatioAtTurbineRpm(double turbineRpm) const
{
    return lookUp(m_TurbineRpm, m_SpeedRatio, turbineRpm);
}

double CTorqueConverter::GetTorqueRatioAtTurbineRpm(double turbineRpm) const
{
    return lookUp(m_TurbineRpm, m_TorqueRatio, turbineRpm);
}

void CTorqueConverter::GetPoint(int point, double& speedRatio, double& torqueRatio, double& pumpK,
                                double& turbineK, double& engineRpm, double& turbineRpm) const
{
    // A build with NDEBUG drops this check, so callers must keep the point in range themselves.
    assert(point >= 0 && point < CONVERTER_TABLE_POINTS && "a converter point 0..19");
    const auto i = static_cast<std::size_t>(point);
    speedRatio = m_SpeedRatio[i];
    torqueRatio = m_TorqueRatio[i];
    pumpK = m_PumpK[i];
    turbineK = m_TurbineK[i];
    engineRpm = m_EngineRpm[i];
    turbineRpm = m_TurbineRpm[i];
}
