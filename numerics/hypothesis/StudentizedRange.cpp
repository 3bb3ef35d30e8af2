// The distribution of the studentized range Q = (largest - smallest of r normal means) / s,
// s an independent estimate of their standard deviation with v degrees of freedom.
//
// With s known (v infinite), P(Q <= w) = r * integral phi(z) (Phi(z) - Phi(z - w))^(r-1) dz,
// and since r * integral phi(z) Phi(z)^(r-1) dz = 1, the upper tail is
//   P(Q > w) = r * integral phi(z) [Phi(z)^(r-1) - (Phi(z) - Phi(z - w))^(r-1)] dz,
// whose bracket is formed from x = Phi(z - w) / Phi(z) as Phi(z)^(r-1) (1 - (1 - x)^(r-1))
// (TailArithmetic.h): no difference of two numbers near 1 is taken, so a small tail keeps
// its digits. Both are integrated by a fixed 10-point Gauss-Legendre
// rule on panels of width 1 over z in [-9, 9] (the integrands are below phi(9) < 1e-17
// outside), the upper tail of a range w above 2 also on to w / 2 + 8, where its mass lies.
// For finite v the answer is mixed over the scale of s (ScaleMixture.h).
#include "numerics/hypothesis/NormalityTests.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/TailArithmetic.h"
#include "numerics/hypothesis/ScaleMixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The fixed nodes of the z integral with what does not depend on w: ten a panel, the panels
// of width 1 from -9 in order; the first 18 reach z = 9, the rest serve wide ranges' tails.
constexpr int kRangePanels = 18, kRangeTailPanels = 40;
struct RangeNodes {
    std::vector<double> z, weight;   // weight: the rule's weight times phi(z)
    std::vector<double> lower, logLower, upper;   // Phi(z), its logarithm, 1 - Phi(z)
    RangeNodes()
    {
        quadrature::CompositeGaussLegendre(-9, 9 + kRangeTailPanels, kRangePanels + kRangeTailPanels, &z, &weight);
        for (size_t i = 0; i < z.size(); i++) {
            weight[i] *= std::exp(-0.5 * z[i] * z[i]) * 0.3989422804014327;
            lower.push_back(0.5 * std::erfc(-z[i] * M_SQRT1_2));
            logLower.push_back(std::log(lower.back()));
            upper.push_back(0.5 * std::erfc(z[i] * M_SQRT1_2));
        }
    }
};

const RangeNodes& RangeNodeSet()
{
    static const RangeNodes nodes;
    return nodes;
}

// The z rule's weights times Phi(z)^(r-1), made once for a call of r means.
std::vector<double> WeightedPowers(double r)
{
    const RangeNodes& n = RangeNodeSet();
    std::vector<double> p(n.z.size());
    for (size_t i = 0; i < n.z.size(); i++) p[i] = n.weight[i] * std::exp((r - 1) * n.logLower[i]);
    return p;
}

// P(Q > w) with v infinite, x = Phi(z - w) / Phi(z) in the bracket Phi(z)^(r-1) (1 - (1 - x)^(r-1)).
// A wide range's tail lives about z = w / 2 (phi(z) Phi(z - w) peaks there): past z = 9 the
// panels go on to w / 2 + 8, where phi(z) Phi(z - w) is below 1e-19 of its peak; beyond
// w = 80 the whole tail is below e^-1600 and the first panels serve.
double RangeUpperTailKnownScale(double w, double r, const std::vector<double>& weightedPowers)
{
    const RangeNodes& n = RangeNodeSet();
    const double m = r - 1;
    const int more = w > 2 && w <= 80 ? std::min(kRangeTailPanels, static_cast<int>(std::ceil(0.5 * w - 1))) : 0;
    const size_t count = 10 * static_cast<size_t>(kRangePanels + more);
    double sum = 0;
    for (size_t i = 0; i < count; i++) {
        if (!(weightedPowers[i] > 0)) continue;
        const double x = 0.5 * std::erfc((w - n.z[i]) * M_SQRT1_2) / n.lower[i];
        if (x > 0) sum += weightedPowers[i] * tailarithmetic::OneLessPowerOfComplement(x, m);
    }
    return std::fmin(1.0, std::fmax(0.0, r * sum));
}

// P(Q <= w) with v infinite; Phi(z) - Phi(z - w) from whichever tails are the smaller.
double RangeLowerTailKnownScale(double w, double r)
{
    const RangeNodes& n = RangeNodeSet();
    const double m = r - 1;
    double sum = 0;
    for (size_t i = 0; i < 10 * static_cast<size_t>(kRangePanels); i++) {
        const double d = n.z[i] > 0.5 * w ? 0.5 * std::erfc((n.z[i] - w) * M_SQRT1_2) - n.upper[i]
                                          : n.lower[i] - 0.5 * std::erfc((w - n.z[i]) * M_SQRT1_2);
        if (d > 0) sum += n.weight[i] * tailarithmetic::WholePower(d, m);
    }
    return std::fmin(1.0, std::fmax(0.0, r * sum));
}

constexpr double kRangeRelativeTolerance = 1e-9;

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
    const std::vector<double> weightedPowers = WeightedPowers(r);
    return std::fmin(1.0, scalemixture::IntegrateOverStudentScale(
                              v, [&](double s) { return RangeUpperTailKnownScale(q * s, r, weightedPowers); },
                              kRangeRelativeTolerance));
}
