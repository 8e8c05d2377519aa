#pragma once
// The cache keeps doubles as 4-byte floats and gives them back rounded to seven
// significant digits. This is the quick road for the values tables hold; it is
// inline because every cached number of every record goes through it.
#include <bit>
#include <cmath>
#include <cstdint>

namespace float_digits {

// 10^k split into a high part of at most 29 significant bits and the rest, so
// that a float (24 bits) times either part is exact in a double.
struct SplitPower {
    double high;
    double low;
    double whole;
};

constexpr SplitPower SplitPowerOfTen(int k)
{
    double whole = 1.0;
    for (int i = 0; i < k; ++i)
        whole *= 10.0; // exact up to 10^22
    // Veltkamp split: high keeps the top 53 - 27 = 26 bits.
    const double c = 134217729.0 * whole; // 2^27 + 1
    const double high = c - (c - whole);
    return {high, whole - high, whole};
}

inline constexpr SplitPower kSplitPowersOfTen[] = {
    SplitPowerOfTen(0),  SplitPowerOfTen(1),  SplitPowerOfTen(2),  SplitPowerOfTen(3),  SplitPowerOfTen(4),  SplitPowerOfTen(5),
    SplitPowerOfTen(6),  SplitPowerOfTen(7),  SplitPowerOfTen(8),  SplitPowerOfTen(9),  SplitPowerOfTen(10), SplitPowerOfTen(11),
    SplitPowerOfTen(12), SplitPowerOfTen(13), SplitPowerOfTen(14), SplitPowerOfTen(15), SplitPowerOfTen(16), SplitPowerOfTen(17),
    SplitPowerOfTen(18), SplitPowerOfTen(19), SplitPowerOfTen(20), SplitPowerOfTen(21), SplitPowerOfTen(22)};

// The float's value to seven significant digits, as "%0.6e" and back gives it,
// without going through text: |value| x 10^k is computed exactly (a double-
// double product), rounded half to even as the text conversion rounds, and
// divided by the exact 10^k, which rounds correctly just as reading the digits
// back would. Covers 0, integers below 10^7 and about 1e-16 <= |value| < 1e7,
// where 10^k is exact in a double; false elsewhere (the caller goes through text).
inline bool SevenDigitsFast(float value, double& result)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const int exponentBits = static_cast<int>((bits >> 23) & 0xff);
    if ((bits & 0x7fffffff) == 0) {
        result = static_cast<double>(value); // 0 or -0
        return true;
    }
    if (exponentBits == 0 || exponentBits == 0xff)
        return false; // subnormal, infinite or not a number
    const double magnitude = std::fabs(static_cast<double>(value));
    // An integer below 10^7 has all its digits already: nothing to round.
    const std::uint32_t mantissa = (bits & 0x7fffff) | 0x800000;
    const int exponent = exponentBits - 150; // value = mantissa x 2^exponent
    if (exponentBits >= 127 && magnitude < 1e7 &&
        (exponent >= 0 || (mantissa & ((std::uint32_t(1) << -exponent) - 1)) == 0)) {
        result = static_cast<double>(value);
        return true;
    }
    // The decimal exponent: floor(log10 2^e) from the binary exponent, one more
    // when the value reaches the next power of ten. The check below is exact.
    const int binary = exponentBits - 127;
    int decimal = (binary * 1233) >> 12;
    static constexpr double kDecades[] = {1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
                                          1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,  1e1,
                                          1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8};
    if (decimal + 1 < -16 || decimal + 1 > 8)
        return false;
    if (magnitude >= kDecades[decimal + 17])
        ++decimal;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 6 - decimal;
        if (k < 0 || k > 22)
            return false;
        // magnitude x 10^k exactly, as sum + error.
        const SplitPower& power = kSplitPowersOfTen[k];
        const double a = magnitude * power.high;
        const double b = magnitude * power.low;
        const double sum = a + b;
        const double bVirtual = sum - a;
        const double error = (a - (sum - bVirtual)) + (b - bVirtual);
        if (sum >= 1e7) {
            ++decimal;
            continue;
        }
        if (sum < 1e6) {
            --decimal;
            continue;
        }
        // Nearest integer, ties to even as the text conversion rounds; the
        // error decides what looks like a tie.
        constexpr double kShifter = 4503599627370496.0; // 2^52
        double digits = (sum + kShifter) - kShifter;
        const double diff = sum - digits;
        if (diff == 0.5 && error > 0)
            digits += 1.0;
        else if (diff == -0.5 && error < 0)
            digits -= 1.0;
        result = digits / power.whole;
        if (value < 0)
            result = -result;
        return true;
    }
    return false;
}


} // namespace float_digits
