// The distribution of the studentized range Q = (largest - smallest of r normal means) / s,
// s an independent estimate of their standard deviation with v degrees of freedom.
//
// With s known (v infinite), P(Q <= w) = r * integral phi(z) (Phi(z) - Phi(z - w))^(r-1) dz,
// and since r * integral phi(z) Phi(z)^(r-1) dz = 1, the upper tail is
//   P(Q > w) = r * integral phi(z) [Phi(z)^(r-1) - (Phi(z) - Phi(z - w))^(r-1)] dz,
// whose bracket is formed as -Phi(z)^(r-1) expm1((r-1) log1p(-Phi(z - w) / Phi(z))): no
// difference of two numbers near 1 is taken, so a small tail keeps its digits. Both are
// integrated by a fixed 10-point Gauss-Legendre rule on 18 panels over z in [-9, 9] (the
// integrands are below phi(9) < 1e-17 outside). For finite v the answer is mixed over the
// scale of s (ScaleMixture.h).
#include "numerics/hypothesis/NormalityTests.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/hypothesis/ScaleMixture.h"

#include <cmath>
#include <vector>

namespace {

// The fixed nodes of the z integral with what does not depend on w.
struct RangeNodes {
    std::vector<double> z, weight;   // weight: the rule's weight times phi(z)
    std::vector<double> lower, logLower, upper;   // Phi(z), its logarithm, 1 - Phi(z)
    RangeNodes()
    {
        quadrature::CompositeGaussLegendre(-9, 9, 18, &z, &weight);
        for (size_t i = 0; i < z.size(); i++) {
            weight[i] *= std::exp(-0.5 * z[i] * z[i]) * 0.3989422804014327;
            lower.push_back(0.5 * std::erfc(-z[i] * M_SQRT1_2));
            logLower.push_back(std::log(lower.back()));
            upper.push_back(0.5 * std::erfc(z[i] * M_SQRT1_2));
        }
    }
};

const RangeNodes& Nodes()
{
    static const RangeNodes nodes;
    return nodes;
}

// P(Q > w) with v infinite.
double RangeUpperTailKnownScale(double w, double r)
{
    const RangeNodes& n = Nodes();
    const double m = r - 1;
    double sum = 0;
    for (size_t i = 0; i < n.z.size(); i++) {
        const double b = 0.5 * std::erfc((w - n.z[i]) * M_SQRT1_2);   // Phi(z - w)
        const double bracket = -std::exp(m * n.logLower[i]) * std::expm1(m * std::log1p(-b / n.lower[i]));
        sum += n.weight[i] * bracket;
    }
    return std::fmin(1.0, std::fmax(0.0, r * sum));
}

// P(Q <= w) with v infinite; Phi(z) - Phi(z - w) from whichever tails are the smaller.
double RangeLowerTailKnownScale(double w, double r)
{
    const RangeNodes& n = Nodes();
    const double m = r - 1;
    double sum = 0;
    for (size_t i = 0; i < n.z.size(); i++) {
        const double d = n.z[i] > 0.5 * w ? 0.5 * std::erfc((n.z[i] - w) * M_SQRT1_2) - n.upper[i]
                                          : n.lower[i] - 0.5 * std::erfc((w - n.z[i]) * M_SQRT1_2);
        if (d > 0) sum += n.weight[i] * std::exp(m * std::log(d));
    }
    return std::fmin(1.0, std::fmax(0.0, r * sum));
}

constexpr double kRangeRelativeTolerance = 1e-10;

bool RangeArgumentsUsable(double v, double r) { return v >= 1 && r >= 2 && !std::isnan(v) && std::isfinite(r); }

}  // namespace

void ProbabilityRange(double q, double v, double r, int32_t* fault, double* probability)
{
    *probability = 0;
    *fault = RangeArgumentsUsable(v, r) ? 0 : 1;
    if (*fault || !(q > 0)) return;
    if (std::isinf(q)) {
        *probability = 1;
        return;
    }
    *probability = std::fmin(1.0, scalemixture::IntegrateOverStudentScale(
                                      v, [&](double s) { return RangeLowerTailKnownScale(q * s, r); },
                                      kRangeRelativeTolerance));
}

double StudentQ(double q, double v, double r)
{
    if (!RangeArgumentsUsable(v, r) || std::isnan(q)) return UNDEFINED_VALUE;
    if (!(q > 0)) return 1;
    if (std::isinf(q)) return 0;
    return std::fmin(1.0, scalemixture::IntegrateOverStudentScale(
                              v, [&](double s) { return RangeUpperTailKnownScale(q * s, r); },
                              kRangeRelativeTolerance));
}
