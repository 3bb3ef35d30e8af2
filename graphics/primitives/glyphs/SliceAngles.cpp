#include "graphics/primitives/glyphs/SliceAngles.h"

#include <cmath>
#include <cstdlib>

namespace pie {

namespace {

long FirstGapOf(long n, FirstGap rule)
{
    if (n < 14) return 1;
    long h = 1;
    if (rule == FirstGap::kGlyph) {
        while (h < n) h = 3 * h + 1;
        return h / 9 > 0 ? h / 9 : 1;
    }
    const long target = n / 3 / 3;
    while (h < target) h = 3 * h + 1;
    return h;
}

} // namespace

bool MakeSlices(const std::vector<double>& values, FirstGap gap, Slices* out)
{
    return MakeSlices(values.data(), (long)values.size(), gap, out);
}

bool MakeSlices(const double* values, long n, FirstGap gap, Slices* out)
{
    if (!values || n < 1 || n > 360) return false;
    double total = 0;
    for (long i = 0; i < n; ++i) total += std::fabs(values[i]);
    // A value that is not a number would make every sweep undefined: nothing to draw, as
    // for a zero total.
    if (!(total > 0) || !std::isfinite(total)) return false;
    out->total = total;
    out->sweep.assign((size_t)n, 0);
    out->start.assign((size_t)n, 0);
    long sum = 0;
    for (long i = 0; i < n; ++i) {
        out->sweep[(size_t)i] = (int16_t)std::trunc(std::fabs(values[i]) / total * 360 + 0.5);
        sum += out->sweep[(size_t)i];
    }
    if (sum != 360) {
        // The slices by decreasing sweep; an index passes another only when that one's sweep
        // is strictly smaller, so equal slices keep their order.
        std::vector<long> order((size_t)n);
        for (long i = 0; i < n; ++i) order[(size_t)i] = i;
        for (long h = FirstGapOf(n, gap); h >= 1; h /= 3) {
            for (long i = h; i < n; ++i) {
                const long moving = order[(size_t)i];
                long j = i;
                while (j >= h && out->sweep[(size_t)order[(size_t)(j - h)]] < out->sweep[(size_t)moving]) {
                    order[(size_t)j] = order[(size_t)(j - h)];
                    j -= h;
                }
                order[(size_t)j] = moving;
            }
        }
        const long missing = 360 - sum, change = std::labs(missing) < n ? std::labs(missing) : n;
        for (long k = 0; k < change; ++k) out->sweep[(size_t)order[(size_t)k]] += missing > 0 ? 1 : -1;
    }
    int16_t running = 0;
    for (long i = 0; i < n; ++i) {
        out->start[(size_t)i] = running;
        running = (int16_t)(running + out->sweep[(size_t)i]);
    }
    return true;
}

} // namespace pie
