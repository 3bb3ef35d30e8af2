// Fuzzer doubles fed to the interpolating curves, the distribution inverses and the
// polyline integration: nothing may hang, overrun or invoke undefined behaviour whatever
// the values (NaN and infinities included); where every input is a finite number of
// moderate size the answers are finite numbers too, and a routine whose rule for a result
// it cannot form is the undefined value never answers a NaN. The first byte picks the
// routine, the rest are doubles: x values, then y values, then queries.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/integration/NumericalIntegration.h"

namespace {

bool Moderate(const std::vector<double>& v)
{
    for (double d : v)
        if (d != UNDEFINED_VALUE && !(std::fabs(d) <= 1e6)) return false;
    return true;
}

void CheckFinite(double v, bool expectFinite)
{
    if (expectFinite && v != UNDEFINED_VALUE && !std::isfinite(v)) __builtin_trap();
}

void CheckNotNaN(double v)
{
    if (std::isnan(v)) __builtin_trap();
}

// Degrees of freedom from a fuzzer double: 1 to 1000, so one input stays quick.
long DegreesOfFreedom(double d)
{
    if (!std::isfinite(d)) return 1;
    return 1 + static_cast<long>(std::fmod(std::fabs(d), 1000.0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int routine = data[0] % 7;
    std::vector<double> values((size - 1) / sizeof(double));
    if (!values.empty()) std::memcpy(values.data(), data + 1, values.size() * sizeof(double));
    if (values.size() > 3000) values.resize(3000);
    const long n = static_cast<long>(values.size() / 3);
    std::vector<double> x(values.begin(), values.begin() + n);
    std::vector<double> y(values.begin() + n, values.begin() + 2 * n);
    std::vector<double> queries(values.begin() + 2 * n, values.end());
    // A query of the undefined value is just a huge number to the curves.
    bool moderate = Moderate(values);
    for (double q : queries)
        if (q == UNDEFINED_VALUE) moderate = false;
    int ok = 0;
    switch (routine) {
    case 0: {
        double* columns[] = {y.data(), x.data()};
        NaturalSpline spline(columns, 0, 1, static_cast<int>(n), &ok);
        // Merged knots at least 1e-6 apart keep the cubic's terms finite.
        bool spaced = ok;
        for (int k = 1; ok && k < spline.knotCount; ++k)
            if (spline.knotX[k] - spline.knotX[k - 1] < 1e-6) spaced = false;
        for (double q : queries) CheckFinite(spline.GetYvalueAtX(q), moderate && spaced);
        break;
    }
    case 1: {
        LinearInterpolator interpolator(x.data(), y.data(), n, &ok);
        bool spaced = ok;
        for (long k = 1; ok && k < n; ++k)
            if (std::fabs(x[k] - x[k - 1]) < 1e-6) spaced = false;
        for (double q : queries) CheckFinite(interpolator.GetYvalueAtX(q), moderate && spaced);
        break;
    }
    case 2: {
        for (double q : queries) {
            double r = GetYFromSortedIncreasingOrderVectorsVSTx(x.data(), y.data(), n, q);
            (void)r;
        }
        break;
    }
    case 4: {
        P_Values p;
        for (size_t k = 0; k + 3 < values.size() && k < 64; k += 4) {
            double alpha = values[k], shapeP = values[k + 1], shapeQ = values[k + 2];
            double beta = values[k + 3];
            // A caller passes ln B(p, q); give the true one for sensible shapes.
            if (shapeP > 0 && shapeQ > 0 && shapeP < 1e6 && shapeQ < 1e6)
                beta = p.Gammln(shapeP) + p.Gammln(shapeQ) - p.Gammln(shapeP + shapeQ);
            CheckNotNaN(p.inversebetaratio(alpha, shapeP, shapeQ, beta));
        }
        break;
    }
    case 5: {
        P_Values p;
        for (size_t k = 0; k + 2 < values.size() && k < 48; k += 3) {
            long df1 = DegreesOfFreedom(values[k + 1]), df2 = DegreesOfFreedom(values[k + 2]);
            CheckNotNaN(p.fpercentpoint(values[k], static_cast<int>(df1), static_cast<int>(df2)));
            if (values[k] > 0 && values[k] < 1) CheckNotNaN(p.AFishF(values[k], df1, df2));
        }
        break;
    }
    case 6: {
        NumericalIntegration integration(x.data(), y.data(), n, nullptr, nullptr, nullptr, nullptr, 1);
        CheckFinite(integration.GetAreaFromSmallestY(), moderate);
        CheckFinite(integration.GetAreaFromYEqualZeroOrMinimumIfMinimumSmallerThanZero(), moderate);
        break;
    }
    default: {
        if (n < 1) break;
        std::vector<int32_t> order(n);
        for (long k = 0; k < n; ++k) order[k] = static_cast<int32_t>(n - 1 - k);
        NaturalSpline spline(x.data(), y.data(), order.data(), static_cast<int>(n), &ok);
        for (double q : queries) spline.GetYvalueAtX(x.data(), y.data(), order.data(), q);
        break;
    }
    }
    return 0;
}
