/*
 * Compares, describes and stores the settings of one trip. IsEqual decides whether two trips
 * match; TripDifferences starts from that answer and then goes through the same fields again to
 * word what differs, so a new criterion has to be added to both. Write and Read pass the fields
 * through one stream without tags, so their order and widths have to stay in step. Both run their
 * steps through a chain that stops at the first failure. Texts convert miles, feet and pounds by
 * the factors of the given units, while the stream gets the values unconverted.
 */
#include "simulation/route_data_settings.h"

#include "foundation/format.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"
#include "simulation/string_ids.h"

#include <cmath>
#include <memory>

namespace {

// A one-way trip's idle time doubled may differ from the round trip's own sum
// in the last digits, having been added up over twice as many points.
constexpr double ROUND_TRIP_IDLE_TOLERANCE = 1e-4;

// Runs each step only while every earlier one succeeded; keeps the first failure.
class CStepChain {
public:
    // Takes a callable rather than a result, so that a step after a failure is not even started; a
    // finished call's HRESULT would mean the stream had been touched already.
    template <class Step> CStepChain& operator()(Step step)
    {
        if (Succeeded(m_Result))
            m_Result = step();
        return *this;
    }
    bool Ok() const { return Succeeded(m_Result); }
    HRESULT Result() const { return m_Result; }

private:
    HRESULT m_Result = S_OK;
};

bool sameTripLength(const CRouteDataSettings& a, const CRouteDataSettings& b)
{
    // Any nonzero m_RoundTrip counts as a round trip. Trips of the same kind must match exactly,
    // without the idle time tolerance.
    if ((a.m_RoundTrip != 0) == (b.m_RoundTrip != 0))
        return a.m_Distance == b.m_Distance && a.m_IdleTime == b.m_IdleTime;
    const CRouteDataSettings& oneWay = a.m_RoundTrip ? b : a;
    const CRouteDataSettings& roundTrip = a.m_RoundTrip ? a : b;
    // A one-way trip of 100 miles and 600 s matches a round trip of 200 miles and 1200.00005 s,
    // but not one of 1200.001 s. The distance gets no tolerance; doubling it adds no rounding
    // error.
    return 2.0 * oneWay.m_Distance == roundTrip.m_Distance &&
           std::abs(2.0 * oneWay.m_IdleTime - roundTrip.m_IdleTime) <= ROUND_TRIP_IDLE_TOLERANCE;
}

} // namespace

void CRouteDataSettings::Copy(const CRouteDataSettings* other)
{
    if (other && other != this)
        *this = *other;
}

bool CRouteDataSettings::IsEqual(const CRouteDataSettings& other) const
{
    if (!sameTripLength(*this, other))
        return false;
    if (m_SurfaceClass != other.m_SurfaceClass)
        return false;
    if (m_MaxAltitude != other.m_MaxAltitude || m_MinAltitude != other.m_MinAltitude)
        return false;
    return IsSameRoute(other);
}

bool CRouteDataSettings::IsSameRoute(const CRouteDataSettings& other) const
{
    // Two trips without a name pass as the same route.
    return GetRouteCount() == other.GetRouteCount() && m_RouteName == other.m_RouteName;
}

namespace {

std::string differenceLine(unsigned what, const std::string& run, const std::string& recorded)
{
    return FormatText(IDS_TRIP_DIFFERENCE_LINE, LoadStringOrEmpty(what).c_str(), run.c_str(),
                      recorded.c_str());
}

std::string tripKind(const CRouteDataSettings& trip)
{
    return LoadStringOrEmpty(trip.m_RoundTrip ? IDS_TRIP_DIFF_KIND_ROUND_TRIP : IDS_TRIP_DIFF_KIND_ONE_WAY);
}

} // namespace

std::vector<std::string> CRouteDataSettings::TripDifferences(const CRouteDataSettings& recorded,
                                                             const CUnitSettings& units) const
{
    std::vector<std::string> lines;
    // Stops are not part of IsEqual, so a trip that differs only in its stops ends here with no
    // line.
    if (IsEqual(recorded))
        return lines;
    if (!IsSameRoute(recorded))
        lines.push_back(differenceLine(IDS_TRIP_DIFF_ROUTE, m_RouteName, recorded.m_RouteName));
    const bool sameKind = (m_RoundTrip != 0) == (recorded.m_RoundTrip != 0);
    if (!sameKind)
        lines.push_back(differenceLine(IDS_TRIP_DIFF_KIND, tripKind(*this), tripKind(recorded)));
    // A one-way run of half the table's round trip is the same trip; the
    // distance differs only when that doubling does not explain it.
    const double scale = sameKind ? 1.0 : (m_RoundTrip ? 0.5 : 2.0);
    // For a one-way run of 50 miles against a recorded round trip of 100, scale is 2 and 50 * 2 =
    // 100 adds no line; a round trip of 200 against a one-way 100 uses 0.5. The line itself shows
    // both distances unscaled.
    if (m_Distance * scale != recorded.m_Distance) {
        const auto distance = [&units](double miles) {
            return FormatC("%.1f %s", miles * units.GetDistanceFactor(), units.GetDistanceLabel().c_str());
        };
        lines.push_back(
            differenceLine(IDS_TRIP_DIFF_DISTANCE, distance(m_Distance), distance(recorded.m_Distance)));
    }
    if (!sameTripLength(*this, recorded) || m_Stops != recorded.m_Stops) {
        // Differing stops are taken to explain a differing idle time, so only the stops are listed
        // then. Trips of different kinds get no idle time line, as one of the two values covers
        // the way there and back.
        if (m_Stops != recorded.m_Stops)
            lines.push_back(differenceLine(IDS_TRIP_DIFF_STOPS, std::to_string(m_Stops),
                                           std::to_string(recorded.m_Stops)));
        else if (sameKind && m_IdleTime != recorded.m_IdleTime)
            lines.push_back(differenceLine(IDS_TRIP_DIFF_IDLE_TIME, FormatC("%.0f s", m_IdleTime),
                                           FormatC("%.0f s", recorded.m_IdleTime)));
    }
    if (m_SurfaceClass != recorded.m_SurfaceClass)
        lines.push_back(differenceLine(IDS_TRIP_DIFF_SURFACE, std::to_string(m_SurfaceClass),
                                       std::to_string(recorded.m_SurfaceClass)));
    const auto altitude = [&units](double feet) {
        return FormatC("%.0f %s", feet * units.GetLengthFactor(), units.GetLengthLabel().c_str());
    };
    if (m_MaxAltitude != recorded.m_MaxAltitude)
        lines.push_back(differenceLine(IDS_TRIP_DIFF_HIGHEST_POINT, altitude(m_MaxAltitude),
                                       altitude(recorded.m_MaxAltitude)));
    if (m_MinAltitude != recorded.m_MinAltitude)
        lines.push_back(differenceLine(IDS_TRIP_DIFF_LOWEST_POINT, altitude(m_MinAltitude),
                                       altitude(recorded.m_MinAltitude)));
    return lines;
}

std::string CRouteDataSettings::GetTripText() const
{
    return GetTripText(CurrentUnitSettings());
}

std::string CRouteDataSettings::GetTripText(const CUnitSettings& units) const
{
    const double factor = units.GetWeightFactor();
    const std::string label = units.GetWeightLabel();
    if (m_RoundTrip)
        return FormatText(IDS_ROUND_TRIP_WEIGHTS, m_OutboundWeight * factor, label.c_str(),
                          m_ReturnWeight * factor, label.c_str());
    return FormatText(IDS_ONE_WAY_TRIP_WEIGHT, m_OutboundWeight * factor, label.c_str());
}

HRESULT CRouteDataSettings::Write(CStorageHelper& storage) const
{
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream(ROUTE_DATA_STREAM);
    if (!stream)
        return E_FAIL;
    CStorageHelper& out = *stream;
    const int count = GetRouteCount();
    CStepChain chain;
    // The count goes out even when it is 0, since Read takes it first to learn whether a name
    // follows.
    chain([&] { return out.WriteShort(static_cast<std::int16_t>(count)); });
    if (count > 0)
        chain([&] { return out.WriteString(m_RouteName); });
    chain([&] { return out.WriteDouble(m_Distance); });
    chain([&] { return out.WriteLong(m_Stops); });
    chain([&] { return out.WriteDouble(m_IdleTime); });
    chain([&] { return out.WriteLong(m_SpeedZones); });
    chain([&] { return out.WriteDouble(m_MaxGrade); });
    chain([&] { return out.WriteDouble(m_MinGrade); });
    chain([&] { return out.WriteDouble(m_MaxAltitude); });
    chain([&] { return out.WriteDouble(m_MinAltitude); });
    chain([&] { return out.WriteLong(m_SurfaceClass); });
    // The stream holds the return weight before the outbound weight.
    chain([&] { return out.WriteDouble(m_ReturnWeight); });
    chain([&] { return out.WriteDouble(m_OutboundWeight); });
    chain([&] { return out.WriteLong(m_RoundTrip); });
    // Runs after a failed step too, as it stands outside the chain.
    out.CloseStream();
    return chain.Result();
}

HRESULT CRouteDataSettings::Read(CStorageHelper& storage, std::int16_t /*version*/)
{
    std::unique_ptr<CStorageHelper> stream = storage.OpenStream(ROUTE_DATA_STREAM);
    if (!stream) {
        // A stream that is there but cannot be read has lost the trip; only a
        // document that never had one keeps the settings as they are.
        return storage.HasElement(ROUTE_DATA_STREAM) ? STG_E_READFAULT : S_OK;
    }
    CStorageHelper& in = *stream;
    CStepChain chain;
    std::int16_t count = 0;
    chain([&] { return in.ReadShort(count); });
    // Each name takes at least its two count bytes, so a damaged count ends at
    // the stream's end however large it claims to be.
    for (int i = 0; i < count && chain.Ok(); ++i)
        chain([&] { return in.ReadString(m_RouteName); });
    chain([&] { return in.ReadDouble(m_Distance); });
    chain([&] { return in.ReadLong(m_Stops); });
    chain([&] { return in.ReadDouble(m_IdleTime); });
    chain([&] { return in.ReadLong(m_SpeedZones); });
    chain([&] { return in.ReadDouble(m_MaxGrade); });
    chain([&] { return in.ReadDouble(m_MinGrade); });
    chain([&] { return in.ReadDouble(m_MaxAltitude); });
    chain([&] { return in.ReadDouble(m_MinAltitude); });
    std::int32_t surfaceClass = 0;
    chain([&] { return in.ReadLong(surfaceClass); });
    // Read into a local first, so that after a failure here or earlier the class becomes 0 instead
    // of keeping a value from before the Read.
    m_SurfaceClass = chain.Ok() ? surfaceClass : 0;
    // Return weight first, as Write stores it. Both are doubles, so reading them the other way
    // round would swap the weights without any error code.
    chain([&] { return in.ReadDouble(m_ReturnWeight); });
    chain([&] { return in.ReadDouble(m_OutboundWeight); });
    std::int32_t roundTrip = 0;
    chain([&] { return in.ReadLong(roundTrip); });
    // A stream that ends before this field leaves a one-way trip, and the failure code is still
    // returned.
    m_RoundTrip = chain.Ok() ? roundTrip : 0;
    in.CloseStream();
    return chain.Result();
}
