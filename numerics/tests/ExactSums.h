#pragma once
// Shared by the accuracy tests of the statistics: exact sums of squares of data given as
// doubles. Every double is an integer multiple of a power of two (its last set bit), so all
// of them are multiples of the smallest such power among them; the sums are formed in
// 128-bit integers of that unit (relative to the first value) and divided only at the end,
// in extended precision: the answer for the data exactly as the routines under test receive
// them, whatever decimals they were read from.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

struct ExactSquares {
    double between = 0, within = 0;   // about the group means and of the group means
    double mean = 0;                  // of all values
};

inline ExactSquares ExactOneWay(const std::vector<std::vector<double>>& groups)
{
    int exponent = INT_MAX, largest = INT_MIN;
    for (const auto& g : groups)
        for (double x : g) {
            if (x == 0) continue;
            int e = 0;
            const int64_t mantissa = static_cast<int64_t>(std::ldexp(std::frexp(x, &e), 53));
            exponent = std::min(exponent, e - 53 + __builtin_ctzll(static_cast<uint64_t>(std::llabs(mantissa))));
            largest = std::max(largest, e);
        }
    EXPECT_LT(largest - exponent, 62) << "values too far apart for 64-bit integers";
    const double unit = std::ldexp(1.0, exponent);
    const double first = groups[0][0];
    __int128 total = 0;
    long double within = 0, between = 0, count = 0;
    for (const auto& g : groups) {
        __int128 s = 0, q = 0;
        for (double x : g) {
            const __int128 d = static_cast<int64_t>(x / unit) - static_cast<int64_t>(first / unit);
            s += d;
            q += d * d;
        }
        const long double n = static_cast<long double>(g.size());
        within += static_cast<long double>(static_cast<__int128>(g.size()) * q - s * s) / n;
        between += static_cast<long double>(s * s) / n;
        total += s;
        count += n;
    }
    between -= static_cast<long double>(total * total) / count;
    const long double squareUnit = std::ldexp(1.0L, 2 * exponent);
    ExactSquares r;
    r.between = static_cast<double>(between * squareUnit);
    r.within = static_cast<double>(within * squareUnit);
    r.mean = static_cast<double>(first + static_cast<long double>(total) / count * std::ldexp(1.0L, exponent));
    return r;
}
