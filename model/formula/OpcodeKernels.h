#pragma once
// The arithmetic both formula evaluators share: the row evaluator (OpcodeEvaluator.cpp),
// which runs a program for one row at a time, and the block evaluator (OpcodeBlocks.cpp),
// which runs it over a block of rows one instruction at a time. Keeping each rule in one
// place is what makes the two give the same value and the same code for every row.
#include "foundation/numeric/UndefinedValue.h"
#include "model/formula/OpcodeResults.h"
#include "numerics/stats/CentredSums.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace opcode_kernels {

// A value that is exactly the missing value ends a row as undefined (kOpcodeUndefined).
inline bool Missing(double v)
{
    return v == UNDEFINED_VALUE;
}

// The foundation's nearest integer (halves up) kept in double precision, so that values
// beyond the 32-bit range neither wrap nor saturate into a valid index. 0 when the value
// is not finite or the result does not fit an int.
inline int NearestIntIndex(double x, int* index)
{
    if (!std::isfinite(x)) return 0;
    double r = std::floor(x + 0.5);
    if (r < static_cast<double>(INT_MIN) || r > static_cast<double>(INT_MAX)) return 0;
    *index = static_cast<int>(r);
    return 1;
}

// a^b: through logarithms for a base of at least 0 (or not a number), the ordinary power
// for a negative base with a whole exponent; kOpcodeNegativeBasePower for a negative base
// with a fraction.
inline int Power(double a, double b, double* r)
{
    if (a >= 0 || std::isnan(a)) {
        *r = std::exp(b * std::log(a));
        return kOpcodeDefined;
    }
    double whole;
    if (std::modf(b, &whole) != 0) return kOpcodeNegativeBasePower;
    *r = std::pow(a, b);
    return kOpcodeDefined;
}

// The argument of a moving average or derivative: the nearest whole number of the
// absolute value, capped at the int range; 0 when the value is not finite.
inline int VariableFunctionArgument(double value, long* argument)
{
    double a = std::fabs(value);
    if (!std::isfinite(a)) return 0;
    double r = std::floor(a + 0.5);
    *argument = r > static_cast<double>(INT_MAX) ? INT_MAX : static_cast<long>(r);
    return 1;
}

// What a row function has gathered from the defined values of its variables. Beside the
// plain sums it keeps the sums of the values less the first of them: the spread of values
// close to each other beside their size (1e9 + 1, 1e9 + 2, 1e9 + 3) cancels away in the
// plain sums and is kept in these.
struct RowAccumulator {
    long m = 0;
    double sum = 0, squares = 0, low = 0, high = 0;
    double shift = 0, shiftedSum = 0, shiftedSquares = 0;
    void Take(double v)
    {
        if (Missing(v)) return;
        // The extremes start from the first defined value, so no value is capped.
        if (m == 0 || v < low) low = v;
        if (m == 0 || v > high) high = v;
        if (m == 0) shift = v;
        sum += v;
        squares += v * v;
        const double d = v - shift;
        shiftedSum += d;
        shiftedSquares += d * d;
        ++m;
    }
};

// m·Σx² - (Σx)² of what was gathered. The plain sums give it where they keep at least half
// of a double's digits of it; where more cancel away (or the squares overflow) it is taken
// from the sums about the first value, which the cancellation leaves whole.
inline double RowSpread(const RowAccumulator& a)
{
    const double md = static_cast<double>(a.m);
    const double scale = md * a.squares;
    double spread = scale - a.sum * a.sum;
    if (!std::isfinite(spread) || std::ldexp(spread, 26) < scale)
        spread = md * a.shiftedSquares - a.shiftedSum * a.shiftedSum;
    // Rounding can make the spread of equal values a tiny negative number.
    return spread < 0 ? 0 : spread;
}

// Row function r (0 minimum, 1 maximum, 2 mean, 3 sum, 4 standard error, 5 standard
// deviation; any other pushes 0) of what was gathered: kOpcodeDefined with the value, or
// kOpcodeUndefined when too few values were defined.
inline int RowFunctionResult(int r, const RowAccumulator& a, double* out)
{
    const double md = static_cast<double>(a.m);
    switch (r) {
    case 0:
        if (a.m == 0) return kOpcodeUndefined;
        *out = a.low;
        return kOpcodeDefined;
    case 1:
        if (a.m == 0) return kOpcodeUndefined;
        *out = a.high;
        return kOpcodeDefined;
    case 2:
        if (a.m == 0) return kOpcodeUndefined;
        *out = a.sum / md;
        return kOpcodeDefined;
    case 3:
        if (a.m == 0) return kOpcodeUndefined;
        *out = a.sum;
        return kOpcodeDefined;
    case 4:
    case 5: {
        if (a.m < 3) return kOpcodeUndefined;
        const double spread = RowSpread(a);
        double sd = std::sqrt(spread / ((md - 1) * md));
        *out = r == 4 ? sd * std::sqrt(1 / md) : sd;
        return kOpcodeDefined;
    }
    default: *out = 0; return kOpcodeDefined;
    }
}

// Whether the spread behind row function r (4 or 5) lies beyond the reach of the squares of
// the values: it overflows (values spread over 1e200), or it vanishes or keeps only a few
// digits among the subnormal numbers (values spread over 1e-300) while the values differ.
// Such a row takes its deviation from the values themselves (RowDeviationToScale).
inline bool RowSpreadBeyondReach(int r, const RowAccumulator& a)
{
    if ((r != 4 && r != 5) || a.m < 3) return false;
    const double spread = RowSpread(a);
    return !std::isfinite(spread) || (spread < DBL_MIN && a.low != a.high);
}

// Row function r (4 standard error, 5 standard deviation) of the m defined values, the
// deviations about their mean divided by a power of two at or below the largest of them
// (exact), so that their squares stay within a double.
inline int RowDeviationToScale(int r, const double* values, long m, double* out)
{
    if (m < 3) return kOpcodeUndefined;
    const double sd = StandardDeviationToScale(values, m);
    if (std::isnan(sd)) return kOpcodeUndefined;
    *out = r == 4 ? sd * std::sqrt(1 / static_cast<double>(m)) : sd;
    return kOpcodeDefined;
}

} // namespace opcode_kernels
