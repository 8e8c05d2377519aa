// The engine's K-factor curve, by which a torque converter's operating point
// is found.
#include "model/engine.h"

#include "foundation/units.h"
#include "model/transmission_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One point at 1 r/min above the governed speed, then four at 1/5 to 4/5 of the droop: governed
// 2100 with droop 150 gives 2101, 2130, 2160, 2190 and 2220.
constexpr int kDroopPoints = 5;
// Twelve halvings narrow the bracket to 1/4096 of its width, 100 r/min to about 0.02.
constexpr int kBisectionSteps = 12;

// Pump speed over the square root of pump torque, (n / r)^1.5 / (5252 P)^0.5,
// with one square root.
double kFactorAt(double rpm, double power, const CTransmissionInput& input)
{
    const double pumpRpm = rpm / input.GetInputRatio();
    return pumpRpm * std::sqrt(pumpRpm / (LB_FT_RPM_PER_HP * power));
}

} // namespace

bool CEngine::BuildKFactorCurve(const CTransmissionInput& input)
{
    CPowerCurve& curve = m_KFactorCurve;
    const CPowerCurve& rated = m_Rated.Curve;
    const int points = rated.m_Count;
    if (points == 0 || curve.m_Capacity < points + kDroopPoints) {
        curve.m_Count = 0;
        return false;
    }
    const double governed = rated.m_X[static_cast<std::size_t>(points - 1)];
    // Set to the full length first; the loop cuts it back where the power ends.
    curve.m_Count = static_cast<std::uint8_t>(points + kDroopPoints);
    for (int i = 0; i < curve.m_Count; ++i) {
        double rpm = 0.0;
        if (i < points)
            rpm = rated.m_X[static_cast<std::size_t>(i)];
        else if (i == points)
            rpm = governed + 1.0;
        else
            rpm = governed + ((i - points) * m_Droop) / 5.0;

        const double power = input.GetNetPower(rpm, false, false);
        // Power is a divisor in kFactorAt, so the curve stops in front of the first point without
        // any.
        if (power <= std::numeric_limits<double>::epsilon()) {
            curve.m_Count = static_cast<std::uint8_t>(i);
            break;
        }
        curve.m_Y[static_cast<std::size_t>(i)] = kFactorAt(rpm, power, input);
        curve.m_X[static_cast<std::size_t>(i)] = rpm;
    }
    // A lookup needs two points to bracket a speed.
    return curve.m_Count >= 2;
}

double CEngine::FindKFactorRpm(double kFactor, const CTransmissionInput& input) const
{
    const CPowerCurve& curve = m_KFactorCurve;
    const int count = curve.m_Count;
    // Starts so high that an empty curve also leads to the -1 below.
    double smallest = 1e10;
    for (int i = 0; i < count; ++i)
        smallest = std::min(smallest, curve.m_Y[static_cast<std::size_t>(i)]);
    if (smallest > kFactor)
        return -1.0;

    // Ends as the last interval start with a K-factor below the target: for 60, 70, 80 and a
    // target of 75, j is 1. The final point is left out because j + 1 is read as the upper end.
    std::size_t j = 0;
    for (int i = 0; i <= count - 2; ++i) {
        if (curve.m_Y[static_cast<std::size_t>(i)] < kFactor)
            j = static_cast<std::size_t>(i);
    }
    if (j + 1 >= curve.m_X.size())
        return -1.0;
    double lo = curve.m_X[j];
    double hi = curve.m_X[j + 1];
    double kLo = curve.m_Y[j];
    for (int step = 0; step < kBisectionSteps; ++step) {
        const double mid = (lo + hi) / 2.0;
        const double kMid = kFactorAt(mid, input.GetNetPower(mid, false, false), input);
        // A step that lands on the K-factor has found its speed; bisecting on
        // from there would drift to the bracket's upper end.
        if (kMid == kFactor)
            return mid;
        // Opposite signs put the crossing between lo and mid; otherwise lo moves up, and kLo must
        // move with it to keep the test valid.
        if ((kLo - kFactor) * (kMid - kFactor) < 0.0) {
            hi = mid;
        } else {
            lo = mid;
            kLo = kMid;
        }
    }
    return (lo + hi) / 2.0;
}
