#pragma once
// Shared by the accuracy tests of the statistics: how many significant digits a computed
// value shares with a certified or exactly known one. This is the log relative error by
// which the statistical reference datasets grade software: -log10(|value - certified| /
// |certified|), capped at 15 (a double's worth); where the certified value is 0 the error is
// taken relative to `scale` (the size of the data it comes from) instead.
#include <cmath>

inline double AgreedDigits(double value, double certified, double scale = 1.0)
{
    const double error = std::fabs(value - certified);
    if (error == 0) return 15;
    const double size = certified != 0 ? std::fabs(certified) : std::fabs(scale);
    if (!std::isfinite(error) || size == 0) return 0;
    const double digits = -std::log10(error / size);
    return digits > 15 ? 15 : digits;
}
