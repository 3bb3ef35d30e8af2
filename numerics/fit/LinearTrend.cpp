#include "numerics/fit/LinearTrend.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/stats/SampleSummaries.h"

#include <cstdint>

double GetChiSquared(double* fitted, double* observed, long n, double slope, double intercept)
{
    if (!fitted || !observed || n < 1 || n > INT32_MAX) return -1.0;
    if (slope != UNDEFINED_VALUE)
        for (long i = 0; i < n; ++i) fitted[i] = slope * fitted[i] + intercept;
    int32_t m = static_cast<int32_t>(n);
    double s = get_sdv(observed, &m);
    if (s == UNDEFINED_VALUE || m < 2 || s == 0) return -1.0;
    double sum = 0.0;
    for (long i = 0; i < n; ++i) {
        double d = fitted[i] - observed[i];
        sum += d * d;
    }
    return sum / s;
}
