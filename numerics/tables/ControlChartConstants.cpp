/*
 * Each getter turns a subgroup size n into one chart factor: it turns away sizes it can't index,
 * reads a 26-entry array up to kLastTabled, and otherwise goes to a fallback for larger sizes.
 * Some factors share their fallback: c5 is built from c4, d2 from the A2 approximation, and the B
 * and D3/D4 limits from HalfSqrt. A change to one of those helpers therefore moves several factors
 * at once. Nothing is stored between calls, so the getters can be called in any order.
 */
#include "numerics/tables/ControlChartConstants.h"

#include "foundation/numeric/UndefinedValue.h"

#include <cmath>

namespace {

// Indexed directly by n; entries 0 and 1 are placeholders.
constexpr double kA2[26] = {0, 9.999, 1.88, 1.023, 0.729, 0.577, 0.483, 0.419, 0.373, 0.337, 0.308, 0.285, 0.266,
                            0.249, 0.235, 0.223, 0.212, 0.203, 0.194, 0.187, 0.18, 0.173, 0.167, 0.162, 0.157, 0.153};
constexpr double kA3[26] = {0, 9.999, 2.659, 1.954, 1.628, 1.427, 1.287, 1.182, 1.099, 1.032, 0.975, 0.927, 0.886,
                            0.85, 0.817, 0.789, 0.763, 0.739, 0.718, 0.698, 0.68, 0.663, 0.647, 0.633, 0.619, 0.606};
constexpr double kC4[26] = {0, 9.999, 0.7979, 0.8862, 0.9213, 0.94, 0.9515, 0.9594, 0.965, 0.9693, 0.9727, 0.9754,
                            0.9776, 0.9794, 0.981, 0.9823, 0.9835, 0.9845, 0.9854, 0.9862, 0.9869, 0.9876, 0.9882,
                            0.9887, 0.9892, 0.9896};
// The zeros for n = 2 to 5 are real factors, not placeholders: the lower limit is held at zero
// until n = 6.
constexpr double kB3[26] = {0, 0, 0, 0, 0, 0, 0.03, 0.118, 0.185, 0.239, 0.284, 0.321, 0.354,
                            0.382, 0.406, 0.428, 0.448, 0.466, 0.482, 0.497, 0.51, 0.523, 0.534, 0.545, 0.555, 0.565};
constexpr double kB4[26] = {0, 9.999, 3.267, 2.568, 2.266, 2.089, 1.97, 1.882, 1.815, 1.761, 1.716, 1.679, 1.646,
                            1.618, 1.594, 1.572, 1.552, 1.534, 1.518, 1.503, 1.49, 1.477, 1.466, 1.455, 1.445, 1.435};
constexpr double kD2[26] = {0, 0, 1.128, 1.693, 2.059, 2.326, 2.534, 2.704, 2.847, 2.97, 3.078, 3.173, 3.258,
                            3.336, 3.407, 3.472, 3.532, 3.588, 3.64, 3.689, 3.735, 3.778, 3.819, 3.858, 3.895, 3.931};
constexpr double kSmallD3[26] = {0, 0, 0.853, 0.888, 0.88, 0.864, 0.848, 0.833, 0.82, 0.808, 0.797, 0.787, 0.778,
                                 0.77, 0.763, 0.756, 0.75, 0.744, 0.739, 0.733, 0.729, 0.724, 0.72, 0.716, 0.712, 0.708};
constexpr double kD22[26] = {0, 9.999, 3.686, 4.358, 4.698, 4.918, 5.078, 5.203, 5.307, 5.394, 5.469, 5.534, 5.592,
                             5.646, 5.693, 5.737, 5.779, 5.817, 5.854, 5.888, 5.922, 5.95, 5.979, 6.006, 6.031, 6.058};
constexpr double kD3[26] = {0, 0, 0, 0, 0, 0, 0, 0.076, 0.136, 0.184, 0.223, 0.256, 0.284,
                            0.308, 0.329, 0.348, 0.364, 0.379, 0.392, 0.404, 0.414, 0.425, 0.434, 0.443, 0.452, 0.459};
constexpr double kD4[26] = {0, 9.999, 3.267, 2.575, 2.282, 2.115, 2.004, 1.924, 1.864, 1.816, 1.777, 1.744, 1.716,
                            1.692, 1.671, 1.652, 1.636, 1.621, 1.608, 1.596, 1.586, 1.575, 1.566, 1.557, 1.548, 1.541};
constexpr double kE2[26] = {0, 9.999, 1.128, 1.693, 2.059, 2.326, 2.534, 2.704, 2.847, 2.97, 3.078, 3.173, 3.258,
                            3.336, 3.407, 3.472, 3.532, 3.588, 3.64, 3.689, 3.735, 3.778, 3.819, 3.858, 3.895, 3.931};

// Last valid index of every array above. Raising it without adding entries to each of them would
// read past their ends.
constexpr long kLastTabled = 25;

double A2Formula(long n)
{
    return 2.68525 / static_cast<double>(n) + 0.045282;
}

double C4Formula(long n)
{
    double c4 = 1.00056 - 0.272776 / static_cast<double>(n);
    // The fitted curve passes 1 from n = 488 on, so it is capped there; c5 then comes out as 0.
    return c4 > 1 ? 1 : c4;
}

// Returns the root of 2(n - 1). For n = 51 that is 10, which makes B3 0.7, B4 1.3, D3 0.625 and D4
// 1.375.
double HalfSqrt(long n)
{
    return std::sqrt(2.0 * static_cast<double>(n - 1));
}

}   // namespace

double Get_Stat_Tab_A2(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    return n <= kLastTabled ? kA2[n] : A2Formula(n);
}

double Get_Stat_Tab_A3(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    return n <= kLastTabled ? kA3[n] : 3 / std::sqrt(static_cast<double>(n));
}

double Get_Stat_Tab_c4(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    return n <= kLastTabled ? kC4[n] : C4Formula(n);
}

double Get_Stat_Tab_c5(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    double c4 = n <= kLastTabled ? kC4[n] : C4Formula(n);
    double rest = 1 - c4 * c4;
    // A c4 above 1, such as the placeholder 9.999, makes the rest negative; answering 0 avoids the
    // NaN a square root would give.
    return rest < 0 ? 0 : std::sqrt(rest);
}

double Get_Stat_Tab_B3(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    return n <= kLastTabled ? kB3[n] : 1 - 3 / HalfSqrt(n);
}

double Get_Stat_Tab_B4(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    return n <= kLastTabled ? kB4[n] : 1 + 3 / HalfSqrt(n);
}

double Get_Stat_Tab_d2(long n)
{
    if (n <= 1)
        return UNDEFINED_VALUE;
    // Solves A2 = 3 / (d2 * sqrt(n)) for d2, so it follows A2Formula. For n = 26: 3 / (0.14856 *
    // 5.099) = 3.960, just above the tabled 3.931 for 25.
    return n <= kLastTabled ? kD2[n] : 3 / (A2Formula(n) * std::sqrt(static_cast<double>(n)));
}

double Get_Stat_Tab_d3(long n)
{
    if (n <= 1)
        return UNDEFINED_VALUE;
    if (n <= kLastTabled)
        return kSmallD3[n];
    // With n above 25 the power is over 1.4, so the divisor below stays positive. For n = 26, x is
    // about 1.409 and the result 0.705, following 0.708 in the table.
    double x = std::pow(static_cast<double>(n), 0.105207);
    return x * 0.329736 / (x - 0.750148);
}

double Get_Stat_Tab_D22(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    return n <= kLastTabled ? kD22[n] : 2 * std::sqrt(2 * std::log(2.0 * static_cast<double>(n)));
}

double Get_Stat_Tab_D3(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    // The same half-width as D4, so that D3 = 2 - D4 continues the table beyond 25.
    return n <= kLastTabled ? kD3[n] : 1 - 3.75 / HalfSqrt(n);
}

double Get_Stat_Tab_D4(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    return n <= kLastTabled ? kD4[n] : 1 + 3.75 / HalfSqrt(n);
}

double Get_Stat_Tab_E2(long n)
{
    if (n < 0)
        return UNDEFINED_VALUE;
    return n <= kLastTabled ? kE2[n] : kE2[kLastTabled];
}
