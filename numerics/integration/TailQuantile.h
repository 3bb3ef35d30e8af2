#pragma once
// The point c at which a decreasing upper tail T(c) equals a probability alpha, found on
// x = ln c, where the logarithm of such a tail is nearly straight: from a guess, steps of a
// factor 2 outwards until the root is bracketed, then regula falsi with the Illinois
// weighting until ln T is within 1e-11 of ln alpha (the tails are integrated to about 1e-10)
// or the bracket is below 1e-12 wide: 11 digits of c or more. `lowest` is the smallest c to look at
// (the tail is 1 there or beyond); NaN when alpha is not reached inside [lowest, 1e15] or
// the tail is not a number.
#include <cmath>
#include <limits>

namespace quadrature {

template <typename Tail>
double FindTailQuantile(Tail tail, double alpha, double guess, double lowest)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double target = std::log(alpha);
    auto f = [&](double x) {
        const double t = tail(std::exp(x));
        return t > 0 ? std::log(t) - target : -std::numeric_limits<double>::infinity();
    };
    const double xLowest = std::log(lowest), xHighest = std::log(1e15);
    double x0 = std::log(std::fmax(guess, lowest * 1.0000001)), f0 = f(x0);
    if (std::isnan(f0)) return nan;
    double x1 = x0, f1 = f0;
    for (double step = 0.7; (f0 > 0) == (f1 > 0) && f1 != 0; step *= 2) {
        x0 = x1;
        f0 = f1;
        x1 = f0 > 0 ? std::fmin(x0 + step, xHighest) : std::fmax(x0 - step, xLowest);
        f1 = f(x1);
        if (std::isnan(f1)) return nan;
        if ((f0 > 0) == (f1 > 0) && (x1 == xHighest || x1 == xLowest)) return f1 == 0 ? std::exp(x1) : nan;
    }
    if (f1 == 0) return std::exp(x1);
    int side = 0;
    for (int k = 0; k < 100 && std::fabs(x1 - x0) > 1e-12 * std::fmax(1, std::fabs(x1)); k++) {
        const double x = std::isinf(f0) || std::isinf(f1) ? 0.5 * (x0 + x1) : x1 - f1 * (x1 - x0) / (f1 - f0);
        const double fx = f(x);
        if (std::isnan(fx)) return nan;
        if (std::fabs(fx) < 1e-11) return std::exp(x);
        if ((fx > 0) == (f1 > 0)) {
            x1 = x;
            f1 = fx;
            if (side == 1) f0 /= 2;
            side = 1;
        } else {
            x0 = x1;
            f0 = f1;
            x1 = x;
            f1 = fx;
            side = -1;
        }
    }
    return std::exp(x1);
}

}  // namespace quadrature
