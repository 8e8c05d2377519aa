#pragma once
// The cache keeps doubles as 4-byte floats and gives them back rounded to seven
// significant digits. This is the quick road for the values tables hold; it is
// inline because every cached number of every record goes through it.
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace float_digits {

// A float is m x 2^(e - 150), with e its biased exponent and m its 24-bit
// significand. The quick road covers 1e-11 <= |value| < 2^23 (8388608), where
// the seven digits are |value| x 10^k rounded, for k from 0 to 17: there
// 5^k < 2^40, so m x 5^k fits 64 bits, and 10^k is exact in a double.
inline constexpr int kFirstExponent = 90; // 2^-37, below 1e-11
inline constexpr int kLastExponent = 149; // up to 2^23, below 1e7
inline constexpr int kLargestScale = 17;

constexpr std::uint64_t PowerOf(std::uint64_t base, int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= base;
    return p;
}
static_assert(PowerOf(5, kLargestScale) < (std::uint64_t(1) << 40), "m x 5^k fits 64 bits");

// What one binade (one exponent e) needs: the k that gives its smallest
// values seven digits, and the significand from which on its values reach the
// next power of ten and take k - 1 (2^24 when none of them does).
struct Binade {
    int scale;
    std::uint32_t nextDecade;
};

// Worked out in integers, so exactly: the decade d of the binade's first value
// 2^b, then nextDecade = ceil(10^(d+1) / 2^(e-150)).
constexpr Binade BinadeOf(int e)
{
    const int b = e - 127;
    int d = 0;
    if (b >= 0) {
        while (PowerOf(10, d + 1) <= PowerOf(2, b))
            ++d;
    } else {
        while (PowerOf(10, -d) < PowerOf(2, -b))
            --d;
    }
    const int twos = 150 - e;
    std::uint64_t threshold = 0;
    if (d + 1 >= 0) {
        threshold = PowerOf(10, d + 1) * PowerOf(2, twos);
    } else {
        const std::uint64_t tens = PowerOf(10, -(d + 1));
        threshold = (PowerOf(2, twos) + tens - 1) / tens;
    }
    constexpr std::uint64_t kNone = std::uint64_t(1) << 24;
    return {6 - d, static_cast<std::uint32_t>(threshold < kNone ? threshold : kNone)};
}

template <int... i> constexpr std::array<Binade, sizeof...(i)> MakeBinades(std::integer_sequence<int, i...>)
{
    return {BinadeOf(kFirstExponent + i)...};
}

inline constexpr auto kBinades =
    MakeBinades(std::make_integer_sequence<int, kLastExponent - kFirstExponent + 1>());

template <int... k>
constexpr std::array<std::uint64_t, sizeof...(k)> MakePowersOfFive(std::integer_sequence<int, k...>)
{
    return {PowerOf(5, k)...};
}

inline constexpr auto kPowersOfFive = MakePowersOfFive(std::make_integer_sequence<int, kLargestScale + 1>());
inline constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                          1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// The float's value to seven significant digits, as "%0.6e" and back gives it,
// without going through text. A whole number below 2^23 (so below 10^7) has
// all its digits already and comes back as it is. Otherwise |value| x 10^k is
// an exact integer product and a shift, rounded half to even as the text
// conversion rounds, and the digits divided by the exact 10^k round correctly
// just as reading the text back does. Covers 0, whole numbers and the quick
// range above; false elsewhere (the caller goes through text).
inline bool SevenDigitsFast(float value, double& result)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t magnitudeBits = bits & 0x7fffffff;
    const int exponent = static_cast<int>(magnitudeBits >> 23);
    const int fractionBits = 150 - exponent;
    // Zeros and whole numbers take one branch, so that a column mixing them
    // costs no mispredicted branch: no bit of the value lies below the point.
    // Below 1 every bit does, which leaves zero alone; above the range none is
    // taken as whole, and the range check sends them to text.
    const std::uint32_t belowPoint =
        exponent >= 127 && exponent <= kLastExponent ? (std::uint32_t(1) << fractionBits) - 1 : 0x7fffffff;
    if ((magnitudeBits & belowPoint) == 0) {
        result = static_cast<double>(value);
        return true;
    }
    if (exponent < kFirstExponent || exponent > kLastExponent)
        return false;
    const std::uint64_t significand = (magnitudeBits & 0x7fffff) | 0x800000;
    const Binade& binade = kBinades[static_cast<std::size_t>(exponent - kFirstExponent)];
    const int k = binade.scale - (significand >= binade.nextDecade ? 1 : 0);
    if (k > kLargestScale)
        return false;
    // |value| x 10^k = significand x 5^k / 2^shift, with shift from 1 to 43
    // over the range, rounded half to even by adding just under a half, or
    // the whole half when the digits below it are odd.
    const int shift = fractionBits - k;
    const std::uint64_t scaled = significand * kPowersOfFive[static_cast<std::size_t>(k)];
    const std::uint64_t underHalf = ((std::uint64_t(1) << shift) - 1) >> 1;
    const std::uint64_t digits = (scaled + underHalf + ((scaled >> shift) & 1)) >> shift;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[k];
    result = (bits >> 31) != 0 ? -magnitude : magnitude;
    return true;
}

} // namespace float_digits
