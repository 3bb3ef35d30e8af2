#pragma once
// Small pieces of arithmetic the tails of the range, Dunnett and Fmax distributions share:
// a whole power by squaring, and 1 - (1 - x)^m for a probability x, formed so that a small
// x keeps its digits (the tails are integrals of it, and a tail of 1e-15 must not be the
// rounding of 1 - something near 1).
#include <cmath>

namespace tailarithmetic {

// base^n for a whole n >= 0 by squaring, else (or for a huge n) by pow.
inline double WholePower(double base, double n)
{
    if (n != std::floor(n) || n > 1e6) return std::pow(base, n);
    double result = 1;
    for (auto k = static_cast<unsigned long>(n); k; k >>= 1) {
        if (k & 1) result *= base;
        base *= base;
    }
    return result;
}

// 1 - (1 - x)^m: by the power where m x is not small, which loses at most a digit; by the
// first terms of the series of -expm1(m log1p(-x)) where x and m x are below 1e-5 (the terms
// left out are below 1e-15 of it); else by those two functions.
inline double OneLessPowerOfComplement(double x, double m)
{
    if (m * x >= 0.1) return 1 - WholePower(1 - x, m);
    if (x < 1e-5 && m * x < 1e-5) {
        const double y = m * x * (1 + x * (0.5 + x / 3));   // -m log1p(-x)
        return y * (1 - y * (0.5 - y / 6));
    }
    return -std::expm1(m * std::log1p(-x));
}

}  // namespace tailarithmetic
