#pragma once
// Rounding and the curve and table lookups of the vehicle model.
// Each lookup behaves in its own way at and beyond the ends of its table
// (clamp, extrapolate along the end segment, or refuse); see each function.
#include <cstdint>
#include <vector>

// Rounds to digits decimals (negative digits round to tens, hundreds ...);
// halves round away from zero.
double RoundTo(double x, int digits);

// Straight line through (x0, y0) and (x1, y1) at x; y0 when x0 == x1.
double LinearInterpolate(double x, double x0, double x1, double y0, double y1);

// Piecewise-linear over xs up to the first value that is not above 0, with
// extrapolation along the end segments. Throws std::runtime_error at or beyond
// the last usable value when fewer than three values are usable.
double InterpolateVector(double x, const std::vector<double>& xs, const std::vector<double>& ys);

// Piecewise-linear over n points in either order: below the smallest x it gives
// ys[0]; above the range it extrapolates along the last segment.
double InterpolateTable(double x, const double* xs, const double* ys, std::uint16_t n);

// Fuel-map lookup: b within rows of up to 10 points (row k's points start at
// index 10 * k), a across the row keys; extrapolates at every end. Fewer than
// two rows give 0, as does a row of fewer than two points.
double InterpolateTable2D(double a, double b, const std::uint16_t* keys, const double* xs, const double* ys,
                          std::uint16_t m, std::uint16_t r);

// Three-point quadratic interpolation; below the smallest x it gives ys[0], at or
// above the largest it is linear over the last two points. Three equal x values
// show calculation error 18 and give the mean of the first and last y.
double InterpolateQuadratic(double x, const double* xs, const double* ys, std::uint16_t n);

// Throws std::runtime_error "The values of <x[i]> is not greater than <x[i-1]>"
// at the first pair out of order; a 0 ends the checked values.
void CheckAscending(const std::vector<double>& xs);

// Second derivatives (M) and interval widths (h) of the natural cubic spline
// through n points (n <= 255); both outputs hold n values. Throws through
// CheckAscending.
[[nodiscard]] bool SetupSpline(const std::vector<double>& xs, const double* ys, std::uint8_t n,
                               double* secondDerivatives, double* widths);

// The spline at x; linear over the end segments outside the points. A zero
// width shows calculation error 4 and uses the interval's midpoint.
double EvaluateSpline(double x, const double* xs, const double* ys, std::uint8_t n,
                      const double* secondDerivatives, const double* widths);

// An axis from 0 that covers a span in round steps (1, 2 or 5 times a power
// of ten): the smallest such step that needs at most maxIntervals of them,
// the axis's end (a whole number of steps, at least the span) and the number
// of steps. A span of 0 or less, or one that is not finite, gives an axis of
// one step of 1.
struct ROUND_AXIS {
    double step = 1.0;
    double max = 1.0;
    int intervals = 1;
};
ROUND_AXIS RoundAxis(double span, int maxIntervals);
