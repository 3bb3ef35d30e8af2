#include "numerics/anova/HartleyFmax.h"

#include "numerics/distributions/GammaTail.h"
#include "numerics/distributions/TailArithmetic.h"
#include "numerics/integration/AdaptiveQuadrature.h"
#include "numerics/integration/TailQuantile.h"

#include <cmath>
#include <limits>
#include <mutex>

namespace {

// ln(h^h e^-h / Gamma(h)): the density of t = ln z at its peak t = ln h.
double LogGammaLogDensityAtPeak(double h)
{
    if (h < 10) return h * std::log(h) - h - std::lgamma(h);
    return 0.5 * std::log(h) - 0.5 * std::log(6.283185307179586) - StirlingCorrection(h);
}

}  // namespace

double HartleyFmaxUpperTail(double c, double df, long k)
{
    if (!(df > 0) || k < 2 || std::isnan(c)) return std::numeric_limits<double>::quiet_NaN();
    if (!(c > 1)) return 1;
    if (std::isinf(c)) return 0;
    const double h = df / 2, m = static_cast<double>(k - 1), kk = static_cast<double>(k);
    const double c0 = LogGammaLogDensityAtPeak(h);
    // tau = t - ln h; the density's shape h (tau - (e^tau - 1)) is 0 at its peak.
    auto shape = [&](double tau) { return h * (tau - std::expm1(tau)); };
    auto edge = [&](double outside) {
        while (shape(outside) > -75) outside *= 2;
        double in = 0;
        for (int i = 0; i < 60; i++) {
            const double mid = 0.5 * (in + outside);
            (shape(mid) > -75 ? in : outside) = mid;
        }
        return outside;
    };
    const double lo = edge(-1), hi = edge(1);
    auto integrand = [&](double tau) {
        const double z = h * std::exp(tau);
        const double g = RegularizedUpperGamma(h, z);
        if (!(g > 0)) return 0.0;
        const double q = RegularizedUpperGamma(h, c * z);
        const double bracket = tailarithmetic::WholePower(g, m) * tailarithmetic::OneLessPowerOfComplement(q / g, m);
        return kk * std::exp(c0 + shape(tau)) * bracket;
    };
    return std::fmin(1.0, quadrature::IntegrateAdaptively(integrand, lo, hi, 1e-10, 0, 16, 400));
}

double HartleyFmaxCritical(double alpha, double df, long k)
{
    if (!(alpha > 0 && alpha < 1) || !(df > 0) || k < 2) return std::numeric_limits<double>::quiet_NaN();
    // The search integrates the tail a few dozen times, and an analysis asks the same
    // value again at every run over the same groups: the last answers are kept.
    struct Kept {
        double alpha, df;
        long k;
        double critical;
    };
    static std::mutex keptLock;
    static Kept kept[8];
    static int keptCount = 0, nextKept = 0;
    {
        std::lock_guard<std::mutex> lock(keptLock);
        for (int i = 0; i < keptCount; i++)
            if (kept[i].alpha == alpha && kept[i].df == df && kept[i].k == k) return kept[i].critical;
    }
    // ln s^2 spreads by about sqrt(2 / df); the range of k such values starts the search.
    const double guess = std::exp(3.5 * std::sqrt(2 / df)) * (1 + 1 / df);
    const double critical = quadrature::FindTailQuantile([&](double c) { return HartleyFmaxUpperTail(c, df, k); },
                                                         alpha, guess, 1.0);
    std::lock_guard<std::mutex> lock(keptLock);
    kept[nextKept] = Kept{alpha, df, k, critical};
    nextKept = (nextKept + 1) % 8;
    keptCount = keptCount < 8 ? keptCount + 1 : 8;
    return critical;
}
