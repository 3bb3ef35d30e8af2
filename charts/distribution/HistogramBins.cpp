#include "charts/distribution/HistogramBins.h"

#include "foundation/numeric/UndefinedValue.h"

#include <algorithm>
#include <cmath>

bool ChooseTheHistogramBins(double lo, double hi, long binCount, const ManualHistogramBins& manual, bool integerMode,
                            bool startAtMinimum, double manualLimit, HistogramBinChoice* out)
{
    HistogramBinChoice c;
    const long requested = std::clamp(binCount, kFewestHistogramBins, kMostHistogramBins);
    c.startAtMinimum = startAtMinimum && !manual.on && !integerMode;
    if (manual.on) {
        const double a = manual.anchor, width = manual.width;
        // Written so that NaN anchors and widths refuse: every comparison with NaN fails.
        if (lo >= a && hi > a + width && width > (hi - a) / manualLimit) {
            c.manual = true;
            c.n = std::max(1L, static_cast<long>(std::ceil((hi - a) / width)));
            // The rounding of the quotient may leave the largest value just beyond the last bin.
            while (hi > a + static_cast<double>(c.n) * width) c.n++;
            while (c.n > 1 && hi <= a + static_cast<double>(c.n - 1) * width) c.n--;
            c.lower = a + width / 2;
            c.upper = a + static_cast<double>(c.n) * width - width / 2;
        } else {
            c.manualRefused = true;
        }
    }
    if (!c.manual) {
        if (integerMode && !manual.on) {
            // The step is formed in double: a span beyond the 32-bit range stays exact enough.
            double s = std::floor((hi - lo) / static_cast<double>(requested));
            if (!(s >= 1)) s = 1;
            c.integer = true;
            c.n = std::max(1L, static_cast<long>(std::ceil((hi - lo + s / 2) / s)));
            while (c.n > 1 && hi <= lo - s / 2 + static_cast<double>(c.n - 1) * s) c.n--;
            c.lower = lo;
            c.upper = lo + static_cast<double>(c.n - 1) * s;
        } else {
            c.lower = lo;
            c.upper = hi;
            c.n = requested;
        }
    }
    if (c.n <= 1) {
        *out = c;
        return false;
    }
    c.w = c.startAtMinimum ? (c.upper - c.lower) / static_cast<double>(c.n)
                           : (c.upper - c.lower) / static_cast<double>(c.n - 1);
    *out = c;
    return c.w > 0 && std::isfinite(c.w);
}

bool ChooseTheMatrixCellBins(double lo, double hi, long binCount, HistogramBinChoice* out)
{
    HistogramBinChoice c;
    c.startAtMinimum = true;
    c.lower = lo;
    c.upper = hi;
    c.n = std::min(binCount, kMostHistogramBins);
    if (c.n <= 1) {
        *out = c;
        return false;
    }
    c.w = (hi - lo) / static_cast<double>(c.n);
    *out = c;
    return c.w > 0 && std::isfinite(c.w);
}

void HistogramBinEdges(const HistogramBinChoice& bins, long i, double* start, double* end)
{
    const double at = bins.lower + static_cast<double>(i) * bins.w;
    if (bins.startAtMinimum) {
        *start = at;
        *end = bins.lower + static_cast<double>(i + 1) * bins.w;
    } else {
        *start = at - bins.w / 2;
        *end = at + bins.w / 2;
    }
}

void HistogramValueRange(const HistogramBinChoice& bins, int kind, double* minimum, double* maximum)
{
    const double r = bins.upper - bins.lower;
    double pad = 0;
    if (!bins.startAtMinimum) pad = kind >= 5 ? r / 10 : r / static_cast<double>(bins.n + 1);
    *minimum = bins.lower - pad;
    *maximum = bins.upper + pad;
}

double HistogramIntegerValue(double v)
{
    if (v == UNDEFINED_VALUE || !std::isfinite(v)) return v;
    return std::nearbyint(v);
}
