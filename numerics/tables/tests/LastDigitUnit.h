#pragma once
// Shared by the tests that check typed critical-value tables against their distributions.
#include <cmath>

// One unit of the last digit a typed table value shows (0.01 for 4.85, 0.001 for 0.576, 1
// for 142).
inline double LastDigitUnit(double v)
{
    double scale = 1;
    for (int digits = 0; digits < 8; digits++, scale *= 10)
        if (std::fabs(std::round(v * scale) - v * scale) < 1e-6) return 1 / scale;
    return 1e-8;
}
