/*
 * Evaluates curves and tables held as parallel x and y arrays, and does the rounding for values
 * and axes. The table lookups find the points around x and mostly leave the arithmetic to
 * LinearInterpolate, which also extends a segment past its ends. A spline takes two calls:
 * SetupSpline fills the caller's M and h, which EvaluateSpline then needs together with the same
 * points. InterpolateVector and CheckAscending refuse a bad table by throwing, while a fault met
 * by InterpolateQuadratic or EvaluateSpline is shown and replaced by a substitute value.
 */
#include "foundation/numeric.h"

#include "foundation/messages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

constexpr unsigned long kSplineZeroWidthCode = 4;
constexpr unsigned long kQuadraticEqualXCode = 18;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

} // namespace

double RoundTo(double x, int digits)
{
    const double p = std::pow(10.0, digits);
    const double s = x < 0.0 ? -1.0 : 1.0;
    // The sign is taken off before floor and put back after, so halves move away from zero: -2.5
    // with 0 digits becomes floor(3.0) * -1 = -3, where floor(-2.5 + 0.5) would give -2.
    return std::floor(std::fabs(x) * p + 0.5) * s / p;
}

double LinearInterpolate(double x, double x0, double x1, double y0, double y1)
{
    if (x0 == x1)
        return y0;
    return ((x - x0) * y1 + (x1 - x) * y0) / (x1 - x0);
}

double InterpolateVector(double x, const std::vector<double>& xs, const std::vector<double>& ys)
{
    // Only the usable points are read, so ys may stop where the usable xs stop;
    // a table too short for the lookup is refused rather than read past its end.
    std::size_t usable = 1;
    // Counting starts at 1 because the first x may itself be 0: xs of 0, 10, 20, 0, 0 has three
    // usable points.
    while (usable < xs.size() && xs[usable] > 0.0)
        ++usable;
    if (xs.size() < 2 || ys.size() < std::max<std::size_t>(usable, 2))
        throw std::runtime_error("There are not enough non zero values in xval");
    if (x < xs[0])
        return ys[0] - (xs[0] - x) * (ys[1] - ys[0]) / (xs[1] - xs[0]);

    std::size_t i = 1;
    for (; i < usable; ++i) {
        if (x < xs[i])
            return (x - xs[i - 1]) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1]) + ys[i - 1];
    }
    // Here i equals usable and x is at or beyond the last usable point.
    if (i < 3)
        throw std::runtime_error("There are not enough non zero values in xval");
    const std::size_t k = i - 1;
    return (x - xs[k]) * (ys[k] - ys[k - 1]) / (xs[k] - xs[k - 1]) + ys[k];
}

double InterpolateTable(double x, const double* xs, const double* ys, std::uint16_t n)
{
    if (n == 0)
        return 0.0;
    double smallest = 1e50;
    for (std::uint16_t i = 0; i < n; ++i)
        smallest = std::min(smallest, xs[i]);
    if (x < smallest || n < 2)
        return ys[0];

    // The last segment stands unless the loop finds one that holds x, so an x above the range is
    // extrapolated along it.
    std::uint16_t segment = n - 1;
    for (std::uint16_t i = 1; i < n; ++i) {
        // Ordering each pair lets the same test serve ascending and descending tables.
        const double lo = std::min(xs[i - 1], xs[i]);
        const double hi = std::max(xs[i - 1], xs[i]);
        if (x >= lo && x <= hi) {
            segment = i;
            break;
        }
    }
    return LinearInterpolate(x, xs[segment - 1], xs[segment], ys[segment - 1], ys[segment]);
}

namespace {

double rowValue(double b, const double* xs, const double* ys, std::uint16_t m)
{
    if (m < 2)
        return 0.0;
    std::uint16_t j = 1;
    // Stopping at m - 1 keeps j a valid right-hand point, so a b beyond the row extends its last
    // segment and a b before it extends the first.
    while (j < m - 1 && b > xs[j])
        ++j;
    return LinearInterpolate(b, xs[j - 1], xs[j], ys[j - 1], ys[j]);
}

} // namespace

double InterpolateTable2D(double a, double b, const std::uint16_t* keys, const double* xs, const double* ys,
                          std::uint16_t m, std::uint16_t r)
{
    if (r < 2)
        return 0.0;
    std::uint16_t i = 1;
    while (i < r - 1 && a > keys[i])
        ++i;
    // Rows are 10 slots apart however few points m uses, so i = 2 reads from slots 10 and 20; an m
    // above 10 would run into the next row.
    const std::size_t lower = 10u * (i - 1u);
    const std::size_t upper = 10u * i;
    const double v0 = rowValue(b, xs + lower, ys + lower, m);
    const double v1 = rowValue(b, xs + upper, ys + upper, m);
    return LinearInterpolate(a, keys[i - 1], keys[i], v0, v1);
}

double InterpolateQuadratic(double x, const double* xs, const double* ys, std::uint16_t n)
{
    if (n == 0)
        return 0.0;
    double smallest = 1e50;
    double largest = 0.0;
    for (std::uint16_t i = 0; i < n; ++i) {
        smallest = std::min(smallest, xs[i]);
        largest = std::max(largest, xs[i]);
    }
    if (x < smallest || n < 2)
        return ys[0];
    if (x >= largest)
        return LinearInterpolate(x, xs[n - 2], xs[n - 1], ys[n - 2], ys[n - 1]);
    if (n < 3)
        return LinearInterpolate(x, xs[0], xs[1], ys[0], ys[1]);

    std::uint16_t k = 0;
    for (std::uint16_t s = 0; s + 1 < n; ++s) {
        const double lo = std::min(xs[s], xs[s + 1]);
        const double hi = std::max(xs[s], xs[s + 1]);
        if (x >= lo && x <= hi) {
            k = s;
            break;
        }
    }
    // Starting one point to the left makes x fall between the second and third of the three
    // points: k = 2 uses points 1, 2 and 3.
    std::uint16_t d = k == 0 ? 0 : k - 1;
    // Three points must exist from d on; the last segment borrows its left neighbour.
    if (d + 2 >= n)
        d = n - 3;

    const double x0 = xs[d], x1 = xs[d + 1], x2 = xs[d + 2];
    const double y0 = ys[d], y1 = ys[d + 1], y2 = ys[d + 2];
    if (x0 == x1 && x1 == x2) {
        ShowCalculationError(kQuadraticEqualXCode);
        return (ys[0] + ys[n - 1]) / 2.0;
    }
    // Two equal x values would make a denominator of the quadratic zero, so the line through two
    // distinct points is used instead.
    if (x0 == x1 || x1 == x2)
        return LinearInterpolate(x, x0, x2, y0, y2);
    if (x0 == x2)
        return LinearInterpolate(x, x0, x1, y0, y1);
    // Lagrange form: each y's factor is 1 at its own x and 0 at the other two, so the parabola
    // passes through all three points.
    return y0 * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) +
           y1 * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
           y2 * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
}

void CheckAscending(const std::vector<double>& xs)
{
    for (std::size_t i = 1; i < xs.size(); ++i) {
        // Tested before the order, so that zeros filling the end of a table are not reported: 5,
        // 10, 0, 0 passes.
        if (xs[i] == 0.0)
            return;
        if (xs[i - 1] >= xs[i]) {
            std::ostringstream message;
            // The classic locale keeps the decimal point and leaves out digit grouping whatever
            // the global locale is.
            message.imbue(std::locale::classic());
            message << "The values of " << xs[i] << " is not greater than " << xs[i - 1];
            throw std::runtime_error(message.str());
        }
    }
}

// Solves the tridiagonal system for the inner second derivatives, with d as its diagonal and u as
// its right side. For points (0,0), (1,1), (2,0), d[1] = 4 and u[1] = -12, so M[1] = -3 and both
// ends stay 0.
bool SetupSpline(const std::vector<double>& xs, const double* ys, std::uint8_t n, double* M, double* h)
{
    CheckAscending(xs);
    if (n == 0)
        return true;
    std::vector<double> d(n, 0.0);
    std::vector<double> u(n, 0.0);
    const double* x = xs.data();

    for (int i = 1; i <= n - 2; ++i) {
        d[i] = 2.0 * (x[i + 1] - x[i - 1]);
        // CheckAscending stops at a zero, so equal x values can still follow; the tiny width
        // avoids a division by zero.
        if (d[i] == 0.0)
            d[i] = kEpsilon;
    }
    for (int i = 0; i <= n - 2; ++i) {
        h[i] = x[i + 1] - x[i];
        if (h[i] == 0.0)
            h[i] = kEpsilon;
    }
    for (int i = 1; i <= n - 2; ++i)
        u[i] = 6.0 * ((ys[i + 1] - ys[i]) / h[i] - (ys[i] - ys[i - 1]) / h[i - 1]);
    M[n - 1] = 0.0;
    M[0] = 0.0;
    h[n - 1] = 0.0;
    // Forward elimination: each row is cleared of its left neighbour, so rows must be taken in
    // ascending order.
    for (int i = 1; i <= n - 3; ++i) {
        u[i + 1] -= u[i] * h[i] / d[i];
        d[i + 1] -= h[i] * h[i] / d[i];
    }
    // Back substitution runs downwards because M[i] needs the finished M[i + 1]; the first turn
    // uses the 0 set at the end.
    for (int i = n - 2; i >= 1; --i)
        M[i] = (u[i] - h[i] * M[i + 1]) / d[i];
    return true;
}

double EvaluateSpline(double x, const double* xs, const double* ys, std::uint8_t n, const double* M,
                      const double* h)
{
    if (n == 0)
        return 0.0;
    if (n < 2)
        return ys[0];
    if (x <= xs[0])
        return LinearInterpolate(x, xs[0], xs[1], ys[0], ys[1]);
    if (x >= xs[n - 1])
        return LinearInterpolate(x, xs[n - 2], xs[n - 1], ys[n - 2], ys[n - 1]);

    int i = 0;
    while (i < n - 2 && x > xs[i + 1])
        ++i;
    double t = 0.5;
    if (h[i] == 0.0)
        ShowCalculationError(kSplineZeroWidthCode);
    else
        t = (x - xs[i]) / h[i];
    const double s = 1.0 - t;
    // The chord between the two points plus a cubic term that vanishes at t = 0 and t = 1, so the
    // points are met exactly. With M[1] = -3 from the points (0,0), (1,1), (2,0), x = 0.5 gives
    // 0.5 + 0.1875 = 0.6875.
    return t * ys[i + 1] + s * ys[i] +
           h[i] * h[i] * ((t * t * t - t) * M[i + 1] + (s * s * s - s) * M[i]) / 6.0;
}

ROUND_AXIS RoundAxis(double span, int maxIntervals)
{
    ROUND_AXIS axis;
    // Written as a negation so that NaN, which fails every comparison, also gets the default axis.
    if (!(span > 0.0) || !std::isfinite(span))
        return axis;
    const int most = std::max(1, maxIntervals);
    // This power of ten is not above span / most, so the search starts low enough for the first
    // fit to be the smallest. A span of 47 in at most 5 steps starts at 1, rejects 1, 2 and 5, and
    // takes 10: 5 intervals up to 50.
    double decade = std::pow(10.0, std::floor(std::log10(span / most)));
    for (;; decade *= 10.0) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * decade;
            // A span a hair over a whole number of steps (a sum of
            // segment lengths) does not take one step more.
            const double count = std::ceil(span / step - 1e-9);
            if (count <= most) {
                axis.step = step;
                axis.intervals = std::max(1, static_cast<int>(count));
                axis.max = axis.intervals * step;
                return axis;
            }
        }
    }
}
