#include "simulation/route_eng.h"

#include "foundation/numeric.h"
#include "foundation/unit_settings.h"
#include "foundation/units.h"
#include "model/display_units.h"

#include <algorithm>

namespace {

// The profile keeps about this many chart points however long the route.
constexpr double PROFILE_POINTS = 600.0;
constexpr int PROFILE_AXIS_STYLE = 2;
constexpr int PROFILE_AXIS_TICKS = 5;

} // namespace

double CRouteEng::GetGrade(std::size_t index) const
{
    if (index >= m_Points.size() || index + 1 == m_Points.size())
        return 0.0;
    const CSegEng& here = m_Points[index];
    const CSegEng& next = m_Points[index + 1];
    const double run = next.m_Distance - here.m_Distance;
    // Points at one place (a joint, a stop repeated) have no grade between them;
    // points out of order (a damaged segment file) are treated the same.
    if (!(run > 0.0))
        return 0.0;
    return 100.0 * (next.m_Altitude - here.m_Altitude) / run;
}

std::size_t CRouteEng::FindPoint(double distance) const
{
    const auto after = std::upper_bound(m_Points.begin(), m_Points.end(), distance,
                                        [](double d, const CSegEng& point) { return d < point.m_Distance; });
    if (after == m_Points.begin())
        return NO_POINT;
    return static_cast<std::size_t>(after - m_Points.begin()) - 1;
}

double CRouteEng::GetAltitudeAt(double distance) const
{
    if (m_Points.empty())
        return 0.0;
    const std::size_t index = FindPoint(distance);
    if (index == NO_POINT)
        return m_Points.front().m_Altitude;
    if (index + 1 >= m_Points.size())
        return m_Points.back().m_Altitude;
    // The bisection found the last point at or before distance, so the next
    // one lies strictly beyond it: the interpolation never divides by zero.
    const CSegEng& here = m_Points[index];
    const CSegEng& next = m_Points[index + 1];
    return LinearInterpolate(distance, here.m_Distance, next.m_Distance, here.m_Altitude, next.m_Altitude);
}

double CRouteEng::GetGradeAt(double distance) const
{
    const std::size_t index = FindPoint(distance);
    return index == NO_POINT ? 0.0 : GetGrade(index);
}

void CRouteEng::ComputeTotals()
{
    m_Stops = 0;
    m_IdleTime = 0.0;
    m_SpeedZones = 1;
    m_MaxGrade = 0.0;
    m_MinGrade = 0.0;
    if (m_Points.empty())
        return;

    const CSegEng& first = m_Points.front();
    m_MinAltitude = first.m_Altitude;
    m_MaxAltitude = first.m_Altitude;
    m_MaxGrade = GetGrade(0);
    m_MinGrade = m_MaxGrade;
    m_SurfaceClass = first.m_SurfaceFactor <= 1.5 ? 0 : 1;
    double previousLimit = first.m_SpeedLimit;

    for (std::size_t i = 0; i < m_Points.size(); ++i) {
        const CSegEng& point = m_Points[i];
        // Stop markers of 1e-6 s count as stops and add their 1e-6 s.
        if (point.m_IdleTime != 0.0)
            ++m_Stops;
        m_IdleTime += point.m_IdleTime;
        if (point.m_SpeedLimit != previousLimit)
            ++m_SpeedZones;
        previousLimit = point.m_SpeedLimit;
        if (i + 1 == m_Points.size()) {
            m_Distance = point.m_Distance / FEET_PER_MILE;
        } else {
            const double grade = GetGrade(i);
            m_MaxGrade = std::max(m_MaxGrade, grade);
            m_MinGrade = std::min(m_MinGrade, grade);
        }
        m_MinAltitude = std::min(m_MinAltitude, point.m_Altitude);
        m_MaxAltitude = std::max(m_MaxAltitude, point.m_Altitude);
    }
}

int CRouteEng::GetProfileData(ROUTE_PROFILE& graph, double& maxAltitude, bool detail) const
{
    return GetProfileData(graph, maxAltitude, detail, CurrentUnitSettings());
}

int CRouteEng::GetProfileData(ROUTE_PROFILE& graph, double& maxAltitude, bool detail,
                              const CUnitSettings& units) const
{
    const double distanceScale = units.GetDistanceFactor() / FEET_PER_MILE;
    const double speedScale = units.GetDistanceFactor();
    const double altitudeScale = units.GetLengthFactor();

    graph.m_XPosData.clear();
    graph.m_GraphData.clear();
    graph.m_OverlayData.clear();
    const auto store = [&graph](double x, double a, double v) {
        graph.m_XPosData.push_back(x);
        graph.m_GraphData.push_back(a);
        graph.m_OverlayData.push_back(v);
    };

    // Every step-th point is kept: a counter gains 1 a point and pays step for
    // each point kept, so about 600 are kept (all of them on a short route).
    const std::size_t count = m_Points.size();
    const double step = static_cast<double>(count) / PROFILE_POINTS;
    double counter = step;
    for (std::size_t i = 0; i < count; ++i) {
        const CSegEng& point = m_Points[i];
        const double x = point.m_Distance * distanceScale;
        const double a = point.m_Altitude * altitudeScale;
        const double v = point.m_SpeedLimit * speedScale;
        maxAltitude = std::max(maxAltitude, a);

        const bool last = i + 1 == count;
        bool stored = false;
        if ((!detail && v == 0.0) || counter >= step || last) {
            store(x, a, v);
            counter -= step;
            stored = true;
        }
        counter += 1.0;

        if (!detail || last)
            continue;
        const CSegEng& next = m_Points[i + 1];
        const double nextX = next.m_Distance * distanceScale;
        const double nextA = next.m_Altitude * altitudeScale;
        const double nextV = next.m_SpeedLimit * speedScale;
        const bool stop = next.m_IdleTime != 0.0;
        if (!stop && v == nextV)
            continue;
        // A square step at the change, and at a stop the speed line down to 0
        // and back up; the next point is then kept in any case.
        counter = step;
        if (!stored)
            store(x, a, v);
        store(nextX, nextA, v);
        if (stop) {
            store(nextX, nextA, 0.0);
            store(nextX, nextA, v);
        }
    }

    graph.m_XAxisStyle = PROFILE_AXIS_STYLE;
    graph.m_XAxisMax = count == 0 ? 0.0f : static_cast<float>(m_Points.back().m_Distance * distanceScale);
    graph.m_XAxisTicks = PROFILE_AXIS_TICKS;
    return static_cast<int>(graph.m_XPosData.size());
}
