#include "simulation/loaded_route.h"

#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "datafiles/segment_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "foundation/units.h"
#include "simulation/string_ids.h"

#include <algorithm>
#include <cstdint>

namespace {

void showLoadError(const std::string& text)
{
    ShowMessage(text, MB_OK | MB_ICONERROR);
}

// The rows of one leg's segment file in the direction the path drives it,
// with distances in miles from the route's start (start miles on).
std::vector<CSegmentData> legRows(const CSegmentDataFile& segment, bool reversed, double start)
{
    const int count = segment.GetCount();
    std::vector<CSegmentData> rows;
    rows.reserve(static_cast<std::size_t>(std::max(count, 0)));
    CSegmentData last;
    if (count > 0)
        segment.GetRecord(last, count - 1);
    for (int k = 0; k < count; ++k) {
        CSegmentData row;
        segment.GetRecord(row, reversed ? count - 1 - k : k);
        row.m_Distance = reversed ? last.m_Distance - row.m_Distance + start : row.m_Distance + start;
        rows.push_back(row);
    }
    return rows;
}

// Splits every stretch of points into parts equal parts. The new points lie on
// the straight line between the stretch's ends and carry the values that apply
// from the stretch's start, so the road is driven as before.
std::vector<CSegEng> subdivided(const std::vector<CSegEng>& points, int parts)
{
    std::vector<CSegEng> result;
    result.reserve(points.size() * static_cast<std::size_t>(parts));
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            const CSegEng& from = points[i - 1];
            const CSegEng& to = points[i];
            for (int j = 1; j < parts; ++j) {
                CSegEng extra = from;
                const double share = static_cast<double>(j) / parts;
                extra.m_Distance = from.m_Distance + share * (to.m_Distance - from.m_Distance);
                extra.m_Altitude = from.m_Altitude + share * (to.m_Altitude - from.m_Altitude);
                extra.m_IdleTime = 0.0;
                result.push_back(extra);
            }
        }
        result.push_back(points[i]);
    }
    return result;
}

// Puts stops - 1 stop markers on the target's points, evenly by position; the
// target's end point is the last stop of the direction.
void spreadStops(CRouteEng& target, int stops)
{
    std::size_t count = target.GetCount();
    if (count < 2)
        return;
    const auto wanted = static_cast<std::size_t>(stops);
    // Markers at step, 2 step ... (stops - 1) step stay short of the end point
    // only with at least stops + 1 points: split the stretches until there are.
    if (count < wanted + 1) {
        const std::size_t stretches = count - 1;
        const auto parts = static_cast<int>((wanted + stretches - 1) / stretches);
        target.SetPoints(subdivided(target.GetPoints(), parts));
        count = target.GetCount();
    }
    const std::size_t step = count / wanted;
    for (std::size_t k = 1; k < wanted; ++k)
        target.GetPoint(k * step).m_IdleTime = CSegEng::STOP_WITHOUT_IDLING;
}

} // namespace

CRouteTables GetRouteTables(const CDataFileManager& manager)
{
    return {manager.GetRouteDataFile(), manager.GetPathDataFile(), manager.GetLegDataFile(),
            manager.GetRouteNodeDataFile()};
}

int CLoadedRoute::Load(int routeId, bool reversed)
{
    const CDataFileManager* manager = GetDataFileManager();
    if (!manager) {
        m_RouteId = routeId;
        m_Reversed = reversed;
        m_Route = CRouteEng();
        return ROUTE_NOT_FOUND;
    }
    return Load(routeId, reversed, GetRouteTables(*manager));
}

int CLoadedRoute::Load(int routeId, bool reversed, const CRouteTables& tables)
{
    m_RouteId = routeId;
    m_Reversed = reversed;
    // A route that cannot be had must not leave the previous one in its place,
    // to be driven under the new route's id.
    m_Route = CRouteEng();

    CRouteData route;
    if (tables.routes.GetRoute(route, routeId) != 0)
        return ROUTE_NOT_FOUND;
    if (CRouteData::IsNamedByDescription(route.m_RouteCategoryId))
        m_Route.m_Duty = CRouteEng::DUTY_URBAN;
    m_Route.m_RouteName = route.GetDescription(tables.nodes, reversed);
    m_Route.m_SpeedZones = 1;

    CSegmentDataFile segment;
    segment.SetFolders(tables.legs.GetDataFolder(), tables.legs.GetUserFolder(),
                       tables.legs.GetBaseCacheFolder());
    std::vector<CSegmentData> rows; // miles from the route's start
    double start = 0.0;
    for (const CPathData& path : tables.paths.GetRoutePath(routeId)) {
        CLegData leg;
        if (tables.legs.GetLeg(leg, path.m_LegId) != 0) {
            showLoadError(FormatText(IDS_LEG_ID_NOT_FOUND, path.m_LegId));
            return LEG_NOT_FOUND;
        }
        if (segment.LoadLegFile(leg.m_LegFileName) != 0) {
            const std::string& refusal = segment.GetValueRefusal();
            if (refusal.empty())
                showLoadError(FormatText(IDS_LEG_FILE_NOT_FOUND, leg.m_LegFileName.c_str()));
            else
                showLoadError(FormatText(IDS_LEG_FILE_REFUSED, leg.m_LegFileName.c_str(), refusal.c_str()));
            return LEG_NOT_FOUND;
        }
        const std::vector<CSegmentData> legPart = legRows(segment, path.m_Reversed, start);
        for (std::size_t k = 0; k < legPart.size(); ++k) {
            // A leg's first row is the place where the previous leg ended. Only
            // rows already kept make it a joint: a route whose first legs have
            // no rows still starts where its first rows do.
            if (k == 0 && !rows.empty()) {
                if (legPart[k].m_Altitude != rows.back().m_Altitude)
                    showLoadError(LoadStringOrThrow(IDS_LEG_ALTITUDES_DISAGREE));
                continue;
            }
            rows.push_back(legPart[k]);
        }
        if (!rows.empty())
            start = rows.back().m_Distance;
    }

    if (reversed && !rows.empty()) {
        const double total = rows.back().m_Distance;
        std::reverse(rows.begin(), rows.end());
        for (CSegmentData& row : rows)
            row.m_Distance = total - row.m_Distance;
    }
    m_Route.Reserve(rows.size());
    for (const CSegmentData& row : rows)
        m_Route.AddPoint({row.m_Distance * FEET_PER_MILE, row.m_Altitude, row.m_SpeedLimit,
                          row.m_SurfaceFactor, row.m_IdleTime});
    if (m_Route.IsEmpty())
        return ROUTE_NOT_FOUND;

    // The last point's grade of 0 takes part, so the steepest climb is never
    // below 0 and the steepest descent never above.
    m_Route.m_MaxGrade = -100.0;
    m_Route.m_MinGrade = 100.0;
    m_Route.m_MaxAltitude = m_Route.GetPoint(0).m_Altitude;
    m_Route.m_MinAltitude = m_Route.m_MaxAltitude;
    for (std::size_t i = 0; i < m_Route.GetCount(); ++i) {
        const double grade = m_Route.GetGrade(i);
        m_Route.m_MaxGrade = std::max(m_Route.m_MaxGrade, grade);
        m_Route.m_MinGrade = std::min(m_Route.m_MinGrade, grade);
        if (i + 1 < m_Route.GetCount()) {
            const double altitude = m_Route.GetPoint(i + 1).m_Altitude;
            m_Route.m_MaxAltitude = std::max(m_Route.m_MaxAltitude, altitude);
            m_Route.m_MinAltitude = std::min(m_Route.m_MinAltitude, altitude);
        }
    }
    return LOADED;
}

void CLoadedRoute::AppendRoute(CRouteEng& target, RUN_LEGS& legs, double startDistance, bool reverse,
                               bool run, int& runStops) const
{
    target.m_RouteName = m_Route.m_RouteName;
    target.m_Duty = m_Route.m_Duty;
    const std::size_t count = m_Route.GetCount();
    if (m_RouteId == -1 || count < 2)
        return;

    const CSegEng& first = reverse ? m_Route.GetLastPoint() : m_Route.GetPoint(0);
    legs.m_Starts.push_back(startDistance);
    const double base = reverse ? startDistance + first.m_Distance : startDistance - first.m_Distance;
    double highest = 0.0;

    target.Reserve(target.GetCount() + count);
    for (std::size_t k = 0; k < count; ++k) {
        const CSegEng& point = m_Route.GetPoint(reverse ? count - 1 - k : k);
        if (k == 0 && !target.IsEmpty()) {
            CSegEng& joint = target.GetLastPoint();
            if (run && joint.m_IdleTime <= CSegEng::STOP_WITHOUT_IDLING)
                joint.m_IdleTime = 0.0;
            joint.m_IdleTime += point.m_IdleTime;
            if (run)
                joint.m_IdleTime = std::max(joint.m_IdleTime, CSegEng::STOP_WITHOUT_IDLING);
            joint.m_SpeedLimit = point.m_SpeedLimit;
            joint.m_SurfaceFactor = point.m_SurfaceFactor;
            continue;
        }
        CSegEng copy = point;
        copy.m_Distance = reverse ? base - point.m_Distance : base + point.m_Distance;
        target.AddPoint(copy);
        highest = std::max(highest, copy.m_Altitude);
    }
    if (run) {
        CSegEng& end = target.GetLastPoint();
        end.m_IdleTime = std::max(end.m_IdleTime, CSegEng::STOP_WITHOUT_IDLING);
    }
    legs.m_Names.push_back(m_Route.m_RouteName);
    legs.m_MaxAltitudes.push_back(highest);

    if (runStops - 1 <= 0)
        return;
    spreadStops(target, runStops);
    runStops = 0;
}
