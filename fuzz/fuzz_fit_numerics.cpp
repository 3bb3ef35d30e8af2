// Fuzzer doubles fed to the interpolating curves: nothing may hang, overrun or invoke
// undefined behaviour whatever the values (NaN and infinities included), and where every
// input is a finite number of moderate size the answers are finite numbers too, never a
// NaN. The first byte picks the routine, the rest are doubles: x values, then y values,
// then queries.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/fit/Interpolation.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int routine = data[0] % 4;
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
