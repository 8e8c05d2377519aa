/*
 * Keeps an engine's ratings and answers full-load power queries from them. LoadRatings or
 * SetRating fills the rated and cruise curves, SetTorqueLimit derives the limited curve from the
 * rated one, and SetupSplines computes the coefficients the spline lookups read. GetPower
 * interpolates linearly and needs no splines; GetLimitedPower does, so after new ratings the limit
 * and the splines have to be set again first. Both share one shape: a ramp up to the clutch
 * engagement speed, the curve up to the governed speed, then the droop line.
 */
#include "model/engine.h"

#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "foundation/engine_constants.h"
#include "foundation/messages.h"
#include "foundation/numeric.h"
#include "foundation/units.h"
#include "model/application.h"
#include "model/engine_tables.h"
#include "model/string_ids.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace {

// A speed held as a whole r/min in 16 bits; a curve read from a damaged
// document may hold anything, which ends up within the range.
int wholeRpm(double rpm)
{
    // The negated test also catches NaN, for which the cast below would be undefined.
    if (!(rpm > 0.0))
        return 0;
    if (rpm >= 65535.0)
        return 65535;
    return static_cast<int>(rpm);
}

double curveSpline(const CPowerCurve& curve, double rpm)
{
    // The coefficients belong to the points they were computed from: after a change of m_X, m_Y or
    // m_Count, setupSpline has to run before this lookup.
    return EvaluateSpline(rpm, curve.m_X.data(), curve.m_Y.data(), curve.m_Count,
                          curve.m_SplineCoeffs1.data(), curve.m_SplineCoeffs2.data());
}

bool setupSpline(CPowerCurve& curve)
{
    return SetupSpline(curve.m_X, curve.m_Y.data(), curve.m_Count, curve.m_SplineCoeffs1.data(),
                       curve.m_SplineCoeffs2.data());
}

// Counted points in front of the first zero power after the first point.
std::uint8_t countInFrontOfZeroPower(const CPowerCurve& curve)
{
    // Starts at 1, so a zero in the first slot does not end the curve. Powers 90, 200, 300, 0 give
    // a count of 3.
    for (std::size_t i = 1; i < curve.m_Y.size(); ++i) {
        if (curve.m_Y[i] == 0.0)
            return static_cast<std::uint8_t>(i);
    }
    return curve.m_Capacity;
}

} // namespace

CEngine::CEngine()
{
    m_CruiseControl = 1;
    m_Cruise.InUse = 0;
    m_Droop = 75;
    SetSpeedLimit(65.0, 1.0);
    m_Rated.RatingType = 0;
    m_Rated.PeakTorque = 1550;
    m_Rated.PeakTorqueRPM = 0;
    m_Rated.PeakTorqueRPM2 = 0;
    m_Rated.RatedRPM = 1800;
    m_Rated.ModelYear = 2019;
    m_Rated.EngineId = 9896;
    m_Limited.ModelYear = 2019;
    m_Limited.EngineId = 65535;
    (void)SetTorqueLimit(0, 1.0); // no limit: false by definition
}

int CEngine::GetGovernedRpm() const
{
    const CPowerCurve& curve = m_Rated.Curve;
    // Without this test an empty curve would index far outside the vector, and so would a count
    // larger than the stored points.
    if (curve.m_Count == 0 || curve.m_X.size() < curve.m_Count)
        return 0;
    return wholeRpm(curve.m_X[curve.m_Count - 1u]);
}

double CEngine::rampPower(double rpm) const
{
    // Torque rises linearly with speed, so power rises with its square: with a T800 torque of 600
    // lb-ft, 400 r/min gives 300 lb-ft and about 23 hp, 800 r/min about 91 hp. The upper end
    // equals the point InsertClutchEngagePoint puts in, so the two parts join without a step.
    const double torque = m_Rated.T800Torque * rpm / CLUTCH_ENGAGE_RPM;
    return torque * rpm / LB_FT_RPM_PER_HP;
}

double CEngine::GetPower(double rpm, bool useCruise) const
{
    const bool cruise = useCruise && m_Cruise.InUse;
    const auto governed = static_cast<std::uint16_t>(GetGovernedRpm());
    // Tested before the ramp: an engine without a curve has a governed speed of 0, so speeds from
    // 0 up end here and never reach the curve lookup.
    if (rpm >= governed) {
        const int droopEnd = governed + m_Droop;
        const double ratedHp = cruise ? m_Cruise.RatedHP : m_Rated.RatedHP;
        // With 400 hp governed at 1800 r/min and a droop of 75, 1837.5 r/min gives 200 hp and 1875
        // r/min gives 0.
        return LinearInterpolate(rpm, governed, droopEnd, ratedHp, 0.0);
    }
    if (rpm < CLUTCH_ENGAGE_RPM)
        return rampPower(rpm);
    const double rated = InterpolateVector(rpm, m_Rated.Curve.m_X, m_Rated.Curve.m_Y);
    if (!cruise)
        return rated;
    // Taking the larger value keeps a cruise curve that dips below the rated one from lowering the
    // power.
    return std::max(rated, InterpolateVector(rpm, m_Cruise.Curve.m_X, m_Cruise.Curve.m_Y));
}

double CEngine::GetLimitedPower(double rpm, bool useCruise) const
{
    const bool cruise = useCruise && m_Cruise.InUse;
    const auto governed = static_cast<std::uint16_t>(GetGovernedRpm());
    if (rpm >= governed) {
        const int droopEnd = governed + m_Droop;
        const double ratedHp = cruise ? m_Cruise.RatedHP : m_Rated.RatedHP;
        return LinearInterpolate(rpm, governed, droopEnd, ratedHp, 0.0);
    }
    if (rpm < CLUTCH_ENGAGE_RPM)
        return rampPower(rpm);
    // Only this middle part feels the torque limit; the ramp and the droop line still come from
    // m_Rated. The curve and its coefficients are those of the last SetTorqueLimit with a non-zero
    // limit.
    const double limited = curveSpline(m_Limited.Curve, rpm);
    if (!cruise)
        return limited;
    return std::max(limited, curveSpline(m_Cruise.Curve, rpm));
}

bool CEngine::SetTorqueLimit(std::uint16_t limit, double torqueFactor)
{
    if (limit == 0) {
        m_TorqueLimited = 0;
        return false;
    }
    // A display limit of 1000 with a factor of 1.3558 becomes 737.57 and is stored as 737. The
    // clamp comes before the narrowing cast, since a small factor can push the quotient beyond 16
    // bits.
    const double internal = torqueFactor == 0.0 ? limit : limit / torqueFactor;
    m_TorqueLimit = static_cast<std::uint16_t>(std::clamp(std::trunc(internal), 0.0, 65535.0));
    m_TorqueLimited = 1;

    // Starting again from the rated curve lets a raised limit give back the power that an earlier,
    // lower one cut off.
    m_Limited.Copy(m_Rated);
    m_Limited.PeakTorque = m_TorqueLimit;
    CPowerCurve& limited = m_Limited.Curve;
    const CPowerCurve& rated = m_Rated.Curve;
    const double cap = m_TorqueLimit;
    const auto torqueOf = [](const CPowerCurve& curve, std::size_t i) {
        return curve.m_Y[i] * LB_FT_RPM_PER_HP / curve.m_X[i];
    };

    // Only the end of the first capped run moves a point and sets PeakTorqueRPM2. Later runs are
    // capped in place, and when the curve stays above the limit to its end no point moves.
    bool crossingPending = true;
    bool previousCapped = false;
    for (std::size_t i = 0; i < limited.m_Count; ++i) {
        const bool capped = torqueOf(limited, i) > cap;
        if (capped) {
            limited.m_Y[i] = cap * limited.m_X[i] / LB_FT_RPM_PER_HP;
        } else if (i > 0 && crossingPending && previousCapped) {
            // The capped run ends between points i - 1 and i: the last capped
            // point moves to where the rated torque, linear between the two,
            // falls to the limit. A point exactly at the limit is that place
            // already; moving onto it would give two points at one speed.
            const double upper = torqueOf(rated, i - 1);
            // Both torques are read from the rated curve: the limited one already holds the cap at
            // i - 1, which would put the crossing on that point itself.
            const double lower = torqueOf(rated, i);
            // With a limit of 1500 lb-ft between 1600 at 1200 r/min and 1400 at 1400 r/min, this
            // gives -200 * 100 / 200 + 1400 = 1300 r/min.
            const double crossing =
                (rated.m_X[i - 1] - rated.m_X[i]) * (cap - lower) / (upper - lower) + rated.m_X[i];
            if (crossing < limited.m_X[i]) {
                limited.m_X[i - 1] = crossing;
                limited.m_Y[i - 1] = cap * crossing / LB_FT_RPM_PER_HP;
                m_Limited.PeakTorqueRPM2 = static_cast<std::uint16_t>(wholeRpm(crossing));
            } else {
                m_Limited.PeakTorqueRPM2 = static_cast<std::uint16_t>(wholeRpm(limited.m_X[i]));
            }
            crossingPending = false;
        }
        previousCapped = capped;
    }
    // Comes last because the loop changes both speeds and powers, and the coefficients must match
    // the final points.
    return setupSpline(limited);
}

bool CEngine::IsRunnable(bool limitedStored) const
{
    return m_Rated.Curve.IsRunnable() &&
           (!limitedStored || m_TorqueLimited != 1 || m_Limited.Curve.IsRunnable()) &&
           (!m_Cruise.InUse || m_Cruise.Curve.IsRunnable());
}

bool CEngine::SetupSplines()
{
    // The first failure ends the sequence, so the curves after it keep their earlier coefficients.
    bool ok = setupSpline(m_Rated.Curve);
    if (ok && m_TorqueLimited == 1)
        ok = setupSpline(m_Limited.Curve);
    if (ok && m_Cruise.InUse)
        ok = setupSpline(m_Cruise.Curve);
    return ok;
}

void CEngine::CheckCurveStart(double limitRpm, const std::vector<double>& x)
{
    if (x.empty())
        throw std::runtime_error("x Data is empty");
    // The start must lie strictly above the limit, or the inserted point would not ascend. A curve
    // that already starts with the 800 r/min point is therefore refused, which rules out inserting
    // it twice.
    if (x[0] > limitRpm)
        return;
    std::ostringstream text;
    // The classic locale keeps digit grouping and decimal commas of the global locale out of the
    // message.
    text.imbue(std::locale::classic());
    text << "The fisrt value of " << x[0] << " is not greater than " << limitRpm;
    throw std::runtime_error(text.str());
}

void CEngine::InsertClutchEngagePoint(CPowerCurve& curve) const
{
    // Checked before any change, so a throw leaves the curve as it was.
    CheckCurveStart(CLUTCH_ENGAGE_RPM, curve.m_X);
    const std::vector<double> x = curve.m_X;
    const std::vector<double> y = curve.m_Y;
    curve.m_X[0] = CLUTCH_ENGAGE_RPM;
    // The torque is the rated one even for the cruise curve, so m_Rated has to be loaded before
    // m_Cruise gets its point.
    curve.m_Y[0] = m_Rated.T800Torque * CLUTCH_ENGAGE_RPM / LB_FT_RPM_PER_HP;
    // Shifts from the copies, as the curve's own slots are overwritten on the way: 1000, 1200,
    // 1400 becomes 800, 1000, 1200.
    for (std::size_t i = 1; i < curve.m_X.size(); ++i) {
        curve.m_X[i] = x[i - 1];
        curve.m_Y[i] = y[i - 1];
    }
    curve.m_Count = countInFrontOfZeroPower(curve);
}

int CEngine::LoadRatings(std::uint16_t id, bool cruise, const CEngineTables& tables)
{
    CEngineData record;
    if (!cruise) {
        // Cleared before the lookup, so even a failed load leaves no pairing in use.
        m_Cruise.InUse = 0;
        if (tables.engines.GetEngine(record, id) != 0)
            return -1;
        m_Rated.FromEngineData(record);
        InsertClutchEngagePoint(m_Rated.Curve);
        return 0;
    }

    CCPEngineData pairRecord;
    bool pairFound = false;
    // Unreadable records are passed over, and the first pairing with the id wins.
    for (int i = 0; i < tables.cruisePairs.GetCount(); ++i) {
        if (tables.cruisePairs.GetRecord(pairRecord, i) == 0 && pairRecord.m_CruiseRatingID == id) {
            pairFound = true;
            break;
        }
    }
    // Nothing has been changed up to here, so an unknown id leaves both ratings and InUse as they
    // were.
    if (!pairFound) {
        ShowMessageBox(IDS_ENGINE_DATA_MISSING);
        return -2;
    }

    int result = 0;
    CCruiseRating pair;
    pair.FromCPEngineData(pairRecord);
    const bool ratedLoaded = tables.engines.GetEngine(record, pair.RatedEngineID) == 0;
    if (ratedLoaded)
        m_Rated.FromEngineData(record);
    else
        result = -1;
    const bool cruiseLoaded = tables.engines.GetEngine(record, pair.CruiseEngineID) == 0;
    if (cruiseLoaded)
        m_Cruise.FromEngineData(record);
    // Only a rating just read gets the point: one that kept its values may already start with it,
    // and CheckCurveStart would throw.
    if (ratedLoaded)
        InsertClutchEngagePoint(m_Rated.Curve);
    if (cruiseLoaded)
        InsertClutchEngagePoint(m_Cruise.Curve);
    if (!cruiseLoaded) {
        // Without its cruise engine the pairing is not loaded: the engine runs
        // on its rated rating alone rather than on a stale cruise curve.
        m_Cruise.InUse = 0;
        ShowMessageBox(IDS_ENGINE_DATA_MISSING);
        return -2;
    }

    // The pairing's values replace those of the rated engine's own record, so they have to follow
    // FromEngineData.
    m_Rated.VehType = pair.VehType;
    // Types up to 8 are kept; 9 and above become 0.
    m_Rated.RatingType = pair.RatingType >= 9 ? 0 : pair.RatingType;
    m_Rated.CurveNumber = pair.CurveNumber;
    m_Rated.CertificationCode = pair.CertificationCode;
    m_Rated.EngineNumber = pair.RatedEngineNumber;
    // From here GetRatingId gives the pairing's id, which has to go back into LoadRatings with
    // cruise true.
    m_Rated.EngineId = pair.CruiseRatingID;
    m_Cruise.EngineNumber = pair.CruiseEngineNumber;
    m_Cruise.InUse = 1;
    return result;
}

void CEngine::SetRating(const CEngineData& record)
{
    m_Rated.FromEngineData(record);
}

void CEngine::SetSpeedLimit(double value, double speedFactor)
{
    // A zero factor leaves the value unconverted instead of dividing by zero.
    m_SpeedLimit = speedFactor == 0.0 ? value : value / speedFactor;
    m_CruiseSpeed = m_SpeedLimit;
}

double CEngine::GetMaxRoadSpeed(double speedFactor) const
{
    // With cruise control on this amounts to the larger speed: limit 65 and cruise 68 give 68,
    // limit 70 and cruise 65 give 70. The two differ only after one was set alone.
    if (m_CruiseControl && m_SpeedLimit <= m_CruiseSpeed)
        return m_CruiseSpeed * speedFactor;
    return m_SpeedLimit * speedFactor;
}

std::uint16_t CEngine::GetIdleRpm(std::uint8_t vehicleType) const
{
    constexpr std::uint16_t truckClasses = 1 | 8; // trucks, fire and emergency
    // Either class bit selects the truck speed. Both idle speeds are 0 until a fuel map is loaded
    // or they are set directly.
    return (GetApplicationClassBit(vehicleType) & truckClasses) ? m_TruckIdleRPM : m_CoachIdleRPM;
}
