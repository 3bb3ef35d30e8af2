/*
 * Evaluates the upper gamma tail from one logarithmic prefactor and one of two expansions, picked
 * by whether x lies below a + 1. The prefactor stays a logarithm until the last step, so a large
 * power and a large Gamma meet before exp could overflow. It uses StirlingCorrection only from a =
 * 10 on, where that short series is accurate.
 */
#include "numerics/distributions/GammaTail.h"

#include <cmath>
#include <limits>

namespace {

// ln(x^a e^-x / Gamma(a)).
double LogGammaPrefactor(double a, double x)
{
    if (a < 10) return a * std::log(x) - x - std::lgamma(a);
    // a (ln(x/a) - x/a + 1) + ln(a)/2 - ln(2 pi)/2 - (ln Gamma(a) - Stirling's main terms).
    const double d = (x - a) / a;
    return a * (std::log1p(d) - d) + 0.5 * std::log(a) - 0.5 * std::log(6.283185307179586) - StirlingCorrection(a);
}

}  // namespace

double StirlingCorrection(double a)
{
    const double r = 1 / a, r2 = r * r;
    return r * (1.0 / 12 - r2 * (1.0 / 360 - r2 * (1.0 / 1260 - r2 * (1.0 / 1680 - r2 / 1188))));
}

double RegularizedUpperGamma(double a, double x)
{
    if (!(a > 0) || !(x >= 0) || std::isinf(a)) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return 1;
    if (std::isinf(x)) return 0;
    const double logPrefactor = LogGammaPrefactor(a, x);
    constexpr double kEpsilon = 1e-16;
    constexpr int kMostTerms = 100000;
    if (x < a + 1) {
        // P = prefactor / a * (1 + x/(a+1) + x^2/((a+1)(a+2)) + ...).
        double term = 1, sum = 1;
        for (int n = 1; n < kMostTerms; n++) {
            term *= x / (a + n);
            sum += term;
            if (term < sum * kEpsilon) break;
        }
        const double p = std::exp(logPrefactor) * sum / a;
        // Rounding can lift p just past 1; the tail is then 0 instead of a small negative number.
        return p >= 1 ? 0 : 1 - p;
    }
    // Q = prefactor / (x + 1 - a - 1*(1-a)/(x + 3 - a - 2*(2-a)/(x + 5 - a - ...))).
    constexpr double kTiny = 1e-300;
    double b = x + 1 - a, c = 1 / kTiny, d = 1 / b, h = d;
    for (int n = 1; n < kMostTerms; n++) {
        // For whole a the numerator vanishes at n = a and the fraction ends: a = 1, x = 3 gives h
        // = 1/3, a step of 1 and Q = 3 e^-3 / 3 = e^-3.
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < kEpsilon) break;
    }
    return std::exp(logPrefactor) * h;
}
