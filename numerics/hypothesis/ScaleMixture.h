#pragma once
// The distributions of statistics studentized by an independent estimate of the standard
// deviation (the studentized range, Dunnett's many-to-one statistic) are mixtures over the
// scale s = sqrt(chi-square(v) / v): P = integral over s of P_infinite(s) times the density
// of s. IntegrateOverStudentScale forms that integral in u = ln s, where the density is
// exp(c0 + g(u)) with g(u) = v (u - (e^(2u) - 1) / 2), g(0) = 0 its largest value, and
// c0 = ln 2 + h ln h - h - ln Gamma(h), h = v / 2 (by Stirling's series for large h, where
// the four terms would cancel). The integral runs where g is above -75 (the density's mass
// beyond is below 1e-32 of its peak) and is adaptive to `relative`; an infinite v is the
// point s = 1.
#include "numerics/distributions/GammaTail.h"
#include "numerics/integration/AdaptiveQuadrature.h"

#include <cmath>

namespace scalemixture {

inline double LogDensityAtPeak(double v)
{
    const double h = v / 2;
    if (h < 10) return std::log(2.0) + h * std::log(h) - h - std::lgamma(h);
    return std::log(2.0) + 0.5 * std::log(h) - 0.5 * std::log(6.283185307179586) - StirlingCorrection(h);
}

inline double LogDensityShape(double v, double u) { return v * (u - 0.5 * std::expm1(2 * u)); }

template <typename G>
double IntegrateOverStudentScale(double v, G inner, double relative)
{
    if (std::isinf(v)) return inner(1.0);
    constexpr double kCut = -75;
    double lo = -1, hi = 1;
    while (LogDensityShape(v, lo) > kCut) lo *= 2;
    while (LogDensityShape(v, hi) > kCut) hi *= 2;
    // Tighten both ends by halving: the density is unimodal about u = 0.
    auto edge = [&](double outside) {
        double in = 0, out = outside;
        for (int k = 0; k < 50; k++) {
            const double m = 0.5 * (in + out);
            (LogDensityShape(v, m) > kCut ? in : out) = m;
        }
        return out;
    };
    lo = edge(lo);
    hi = edge(hi);
    const double c0 = LogDensityAtPeak(v);
    auto integrand = [&](double u) { return std::exp(c0 + LogDensityShape(v, u)) * inner(std::exp(u)); };
    return quadrature::IntegrateAdaptively(integrand, lo, hi, relative, 0, 8, 400);
}

}  // namespace scalemixture
