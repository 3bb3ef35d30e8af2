#include "numerics/tables/DunnettDistribution.h"

#include "numerics/distributions/TailArithmetic.h"
#include "numerics/hypothesis/ScaleMixture.h"
#include "numerics/integration/TailQuantile.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The y integral is even in y: the half line [0, 9] by a 10-point Gauss-Legendre rule on 9
// panels, the weights times 2 phi(y).
struct DunnettNodes {
    std::vector<double> y, weight;
    DunnettNodes()
    {
        quadrature::CompositeGaussLegendre(0, 9, 9, &y, &weight);
        for (size_t i = 0; i < y.size(); i++) weight[i] *= 2 * 0.3989422804014327 * std::exp(-0.5 * y[i] * y[i]);
    }
};

const DunnettNodes& DunnettNodeSet()
{
    static const DunnettNodes nodes;
    return nodes;
}

double KnownScaleTail(double a, double m)
{
    auto outside = [a, m](double y) {
        const double out = 0.5 * std::erfc((y + a) * M_SQRT1_2) + 0.5 * std::erfc((a - y) * M_SQRT1_2);
        return out >= 1 ? 1.0 : tailarithmetic::OneLessPowerOfComplement(out, m);
    };
    const DunnettNodes& n = DunnettNodeSet();
    const double* const y = n.y.data();
    const double* const weight = n.weight.data();
    double sum = 0;
    for (size_t i = 0, count = n.y.size(); i < count; i++) sum += weight[i] * outside(y[i]);
    // A wide interval's tail lives about y = a / 2 (phi(y) Phi(y - a) peaks there): past
    // y = 9 it needs more of the line. Beyond a = 80 the whole tail is below e^-1600. The
    // rule depends on a, so it is walked node by node rather than made into arrays: this
    // runs for every point of every scale integral.
    if (a > 2 && a <= 80)
        quadrature::ForEachCompositeGaussLegendreNode(
            9, 0.5 * a + 8, static_cast<int>(std::ceil(0.5 * a - 1)), [&](double yi, double wi) {
                sum += 2 * 0.3989422804014327 * wi * std::exp(-0.5 * yi * yi) * outside(yi);
            });
    return std::fmin(1.0, sum);
}

}  // namespace

double DunnettTwoSidedTail(double c, double df, long k)
{
    if (!(df >= 1) || k < 2 || std::isnan(c)) return std::numeric_limits<double>::quiet_NaN();
    if (!(c > 0)) return 1;
    const double m = static_cast<double>(k - 1), a = std::sqrt(2.0) * c;
    return std::fmin(1.0, scalemixture::IntegrateOverStudentScale(
                              df, [&](double s) { return KnownScaleTail(a * s, m); }, 1e-10));
}

double DunnettTwoSidedCritical(double alpha, double df, long k)
{
    if (!(alpha > 0 && alpha < 1) || !(df >= 1) || k < 2) return std::numeric_limits<double>::quiet_NaN();
    // A start near the answer: the normal quantile of alpha / (2 (k - 1)), widened for few
    // degrees of freedom.
    const double tail = alpha / (2.0 * static_cast<double>(k - 1));
    const double z = std::sqrt(-2 * std::log(tail)) - 0.8;
    const double guess = std::fmax(0.5, z) * (1 + 2 / df);
    return quadrature::FindTailQuantile([&](double c) { return DunnettTwoSidedTail(c, df, k); }, alpha, guess,
                                        1e-6);
}
