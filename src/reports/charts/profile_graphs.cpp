/*
 * Draws altitude over distance with speed as an overlay line, once for a journey's loaded route
 * and once for a finished run. Both charts share their setup, titles and filling, and differ in
 * where the route data comes from: CRouteGraph assembles a temporary route, while CSimGraph reads
 * the one kept in the run. The titles are set before the source is checked, so a document without
 * data still gets current titles and units while the points stay as they were.
 */
#include "reports/charts/profile_graphs.h"

#include "documents/journey_doc.h"
#include "foundation/numeric.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"
#include "reports/charts/chart_sources.h"
#include "reports/string_ids.h"
#include "simulation/route_eng.h"
#include "simulation/sim_data.h"
#include "uikit/wait_cursor.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr double ALTITUDE_STEP_FT = 5000.0;
constexpr double ALTITUDE_STEP_M = 1500.0;
// Kit colours of the altitude line and the speed line.
constexpr int ALTITUDE_COLOUR = 9;
constexpr int SPEED_COLOUR = 12;
// The distance axis steps in round distances, at most this many of them.
constexpr int MOST_DISTANCE_TICKS = 10;

// Sets up what does not depend on data. NumSets has to be set before PatternData is sized from it,
// and the altitude axis is fixed from 0 with only its top left to fillProfile.
void createProfileGraph(CTorvaneGraph& graph, QWidget* parent, const QRect& rect)
{
    graph.Create(parent, rect);
    graph.GraphType = GRAPH_LINE;
    graph.GridStyle = 3;
    graph.ColorData.Set(0, ALTITUDE_COLOUR);
    graph.OverlayColor.Set(0, SPEED_COLOUR);
    graph.Foreground.Set(1, ALTITUDE_COLOUR);
    graph.Foreground.Set(2, SPEED_COLOUR);
    graph.OverlayGraph = 2;
    graph.OverlayGraphType = GRAPH_LINE;
    graph.NumSets = 1;
    graph.NumPoints = 0;
    graph.YAxisStyle.Set(0, AXIS_STYLE_FIXED);
    // Five ticks suit the ceiling's steps: a top of 5000 ft is divided every 1000 ft, one of 1500
    // m every 300 m.
    graph.YAxisTicks.Set(0, 5);
    graph.YAxisMin.Set(0, 0.0);
    graph.PatternData.Resize(static_cast<std::size_t>(graph.NumSets));
    for (int set = 0; set < graph.NumSets; ++set)
        graph.PatternData.Set(static_cast<std::size_t>(set), 2);
    // A negative count would turn into a huge size when cast to an unsigned type, so it is held at
    // 0 first.
    graph.OverlayPattern.Resize(static_cast<std::size_t>(std::max<short>(0, graph.OverlayNumSets)));
    for (int set = 0; set < graph.OverlayNumSets; ++set)
        graph.OverlayPattern.Set(static_cast<std::size_t>(set), 2);
}

// Titles of both charts; the right one names the speed the chart draws.
void setProfileTitles(CTorvaneGraph& graph, const CUnitSettings& units, const std::string& speedName)
{
    graph.LeftTitle = LoadStringOrThrow(IDS_ALTITUDE_TITLE) + units.GetLengthLabel();
    graph.LeftTitleStyle = 1;
    graph.RightTitle = speedName + ", " + units.GetSpeedLabel();
    graph.RightTitleStyle = 2;
    graph.BottomTitle = LoadStringOrThrow(IDS_DISTANCE_HEADING) + units.GetDistanceLabel();
}

// The points of route as the chart's set 0, with the altitude axis over them.
void fillProfile(CTorvaneGraph& graph, const CRouteEng& route, bool steps, const CUnitSettings& units)
{
    ROUTE_PROFILE profile;
    double highest = 0.0;
    // Hands back distances, altitudes and speeds as parallel arrays, with the highest altitude in
    // highest and the number of points as its result.
    const int points = route.GetProfileData(profile, highest, steps, units);
    graph.XPosData.ClearRow(0);
    graph.GraphData.ClearRow(0);
    graph.OverlayData.ClearRow(0);
    // The distances set the number of rounds, and the other two arrays are read at the same index,
    // so they must be at least as long.
    for (std::size_t i = 0; i < profile.m_XPosData.size(); ++i) {
        graph.XPosData.Set(0, i, profile.m_XPosData[i]);
        graph.GraphData.Set(0, i, profile.m_GraphData[i]);
        graph.OverlayData.Set(0, i, profile.m_OverlayData[i]);
    }
    graph.NumPoints = static_cast<short>(points);
    graph.XAxisStyle = static_cast<short>(profile.m_XAxisStyle);
    // Ticks at round distances, in miles or km alike: the axis runs on to
    // the next one past the route's end.
    graph.XAxisMax = profile.m_XAxisMax;
    graph.XAxisTicks = static_cast<short>(profile.m_XAxisTicks);
    // Only a route with some length has a distance to round; otherwise the maximum and ticks taken
    // from the profile stand.
    if (profile.m_XAxisMax > 0.0f) {
        const ROUND_AXIS distance = RoundAxis(profile.m_XAxisMax, MOST_DISTANCE_TICKS);
        graph.XAxisMax = distance.max;
        graph.XAxisTicks = static_cast<short>(distance.intervals);
    }
    graph.YAxisMax.Set(0, ProfileAltitudeCeiling(highest, units.IsMetricLength()));
}

} // namespace

// Rounds up to the next whole step so that the line stays within the axis: 5200 ft gives 10000,
// and 1600 m gives 3000. An altitude exactly on a step is kept, so at 1500 m the line touches the
// top.
double ProfileAltitudeCeiling(double highestAltitude, bool metric)
{
    const double step = metric ? ALTITUDE_STEP_M : ALTITUDE_STEP_FT;
    return std::ceil(highestAltitude / step) * step;
}

void CRouteGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    createProfileGraph(*this, parent, rect);
}

void CRouteGraph::FillData(CTorvaneDoc* document)
{
    CWaitCursor wait;
    const CUnitSettings units = DisplayUnitSettings();
    setProfileTitles(*this, units, LoadStringOrThrow(IDS_SPEED_LIMIT_TITLE));
    const auto* journey = qobject_cast<const CJourneyDoc*>(document);
    if (!journey || !journey->HasRoute())
        return;
    // The loaded route from distance 0, as a run would drive it one way.
    CRouteEng route;
    // AppendRoute requires the legs and the stop count as well; the chart uses only the route and
    // lets both go.
    RUN_LEGS legs;
    int noStops = 0;
    journey->GetLoadedRoute().AppendRoute(route, legs, 0.0, false, false, noStops);
    fillProfile(*this, route, true, units);
}

void CSimGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    createProfileGraph(*this, parent, rect);
}

void CSimGraph::FillData(CTorvaneDoc* document)
{
    CWaitCursor wait;
    const CUnitSettings units = DisplayUnitSettings();
    setProfileTitles(*this, units,
                     QCoreApplication::translate("CProfileGraph", "Vehicle Speed").toStdString());
    const CSimData* data = FinishedRun(document);
    if (!data)
        return;
    // The run already holds its route data, so unlike CRouteGraph nothing is assembled first.
    fillProfile(*this, data->m_GraphData, false, units);
}
