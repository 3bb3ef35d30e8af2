#include "charts/distribution/HistogramBins.h"

#include "foundation/numeric/UndefinedValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// A value's quotient by the bin width, formed by the reciprocal, is within a few units in
// the last place of the quotient the division gives, and so of a whole number only when the
// value lies at a bin's edge (the smallest value of every histogram does): such a value is
// marked for the division.
constexpr int32_t kNearAnEdge = -3;
// The values whose bins one step finds: a few kB of bins on the stack.
constexpr long kBinBlock = 1024;

struct BinProduct {
    double lower = 0, half = 0, inverse = 0;
    // Quotients are held in [-2, top]; those at either bound are beyond every bin and, being
    // whole, go to the division.
    double top = 0;
    // How near a whole number a quotient shifted by 2 may come and still be read from the
    // product: 2^-46 of the largest shifted quotient, 32 times the product's and the shift's
    // rounding together.
    double slack = 0;
    int32_t n = 0;
};

// The product serves bins of a width whose reciprocal is a normal number, few enough for
// 32-bit bin numbers; any other goes to the division value by value.
bool TheProductServes(const HistogramBinChoice& bins, BinProduct* p)
{
    if (!(bins.w > 0) || bins.n < 1 || bins.n > (1L << 20)) return false;
    p->inverse = 1 / bins.w;
    if (!std::isnormal(p->inverse)) return false;
    p->lower = bins.lower;
    p->half = bins.startAtMinimum ? 0 : bins.w / 2;
    p->n = static_cast<int32_t>(bins.n);
    p->top = static_cast<double>(bins.n) + 2;
    p->slack = std::ldexp(static_cast<double>(bins.n) + 4, -46);
    // An undefined value's quotient must be held at the top, as NaN and infinite ones are
    // held at a bound, so that the division sees every value that is not a number.
    return (UNDEFINED_VALUE - p->lower + p->half) * p->inverse >= p->top;
}

#if defined(__SSE2__)
// The bins of m values by the product, two at a time: each quotient held in [-2, top] and
// shifted by 2, so that its whole part is the quotient's floor plus 2; a floor of -1 is the
// first bin (the quotient's whole part towards zero is 0), one of n the last (a quotient of
// n counts there), any other beyond 0 to n - 1 none. A value that is not a number is held at
// a bound and so marked for the division with those near an edge. An odd last value is left
// to the caller; *near tells whether a value was marked.
template <bool kFromMinimum>
long BinsByTheProduct(const BinProduct& p, const double* v, long m, int32_t* out, bool* near)
{
    const __m128d lower = _mm_set1_pd(p.lower), half = _mm_set1_pd(p.half), inverse = _mm_set1_pd(p.inverse);
    const __m128d least = _mm_set1_pd(-2.0), top = _mm_set1_pd(p.top), two = _mm_set1_pd(2.0);
    const __m128d slack = _mm_set1_pd(p.slack), apart = _mm_set1_pd(1.0 - p.slack);
    const __m128i n = _mm_set1_epi32(p.n), minusOne = _mm_set1_epi32(-1), shift = _mm_set1_epi32(2);
    const __m128i marked = _mm_set1_epi32(kNearAnEdge);
    __m128i anyMarked = _mm_setzero_si128();
    long i = 0;
    for (; i + 2 <= m; i += 2) {
        const __m128d x = _mm_loadu_pd(v + i);
        __m128d a = _mm_sub_pd(x, lower);
        if (!kFromMinimum) a = _mm_add_pd(a, half);
        // maxpd and minpd answer their second operand for NaN: a NaN quotient is held at -2.
        a = _mm_min_pd(_mm_max_pd(_mm_mul_pd(a, inverse), least), top);
        const __m128d shifted = _mm_add_pd(a, two);
        const __m128i whole = _mm_cvttpd_epi32(shifted);
        const __m128d part = _mm_sub_pd(shifted, _mm_cvtepi32_pd(whole));
        const __m128d close = _mm_or_pd(_mm_cmplt_pd(part, slack), _mm_cmpgt_pd(part, apart));
        const __m128i floor = _mm_sub_epi32(whole, shift);
        __m128i bin = _mm_add_epi32(_mm_sub_epi32(floor, _mm_cmpeq_epi32(floor, minusOne)), _mm_cmpeq_epi32(floor, n));
        bin = _mm_or_si128(bin, _mm_or_si128(_mm_cmplt_epi32(floor, minusOne), _mm_cmpgt_epi32(floor, n)));
        // The two 64-bit masks as two 32-bit ones.
        const __m128i closeHere = _mm_shuffle_epi32(_mm_castpd_si128(close), _MM_SHUFFLE(2, 0, 2, 0));
        anyMarked = _mm_or_si128(anyMarked, closeHere);
        bin = _mm_or_si128(_mm_and_si128(closeHere, marked), _mm_andnot_si128(closeHere, bin));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), bin);
    }
    *near = _mm_movemask_epi8(anyMarked) != 0;
    return i;
}
#endif

// The bins of m values: by the product where it serves, by the division for the rest.
void TheBinsOfABlock(const HistogramBinChoice& bins, const BinProduct* product, const double* v, long m, int32_t* out)
{
    long done = 0;
    bool near = true;
#if defined(__SSE2__)
    if (product)
        done = bins.startAtMinimum ? BinsByTheProduct<true>(*product, v, m, out, &near)
                                   : BinsByTheProduct<false>(*product, v, m, out, &near);
#endif
    for (long i = near ? 0 : done; i < m; i++)
        if (i >= done || out[i] == kNearAnEdge) {
            const double x = v[i];
            out[i] = x == UNDEFINED_VALUE || !std::isfinite(x) ? kNoValueForTheBins
                                                               : static_cast<int32_t>(HistogramBinOfValue(bins, x));
        }
}

} // namespace

void TheBinsOfTheValues(const HistogramBinChoice& bins, const double* values, long count, int32_t* out)
{
    BinProduct product;
    const BinProduct* by = TheProductServes(bins, &product) ? &product : nullptr;
    for (long i = 0; i < count; i += kBinBlock)
        TheBinsOfABlock(bins, by, values + i, std::min(kBinBlock, count - i), out + i);
}

long CountTheValuesIntoBins(const HistogramBinChoice& bins, const double* values, long count, const uint8_t* chosen,
                            long* counts, long* selected)
{
    if (bins.n < 1) return 0;
    BinProduct product;
    const BinProduct* by = TheProductServes(bins, &product) ? &product : nullptr;
    // A tally of (bin, chosen) pairs, the bin shifted by 2 past kNoValueForTheBins and -1;
    // four of them taken in turn, so that runs of one bin do not wait on one counter.
    const size_t pairs = 2 * (static_cast<size_t>(bins.n) + 2);
    std::vector<long> tally(4 * pairs, 0);
    long* const t[4] = {tally.data(), tally.data() + pairs, tally.data() + 2 * pairs, tally.data() + 3 * pairs};
    int32_t block[kBinBlock];
    for (long first = 0; first < count; first += kBinBlock) {
        const long m = std::min(kBinBlock, count - first);
        TheBinsOfABlock(bins, by, values + first, m, block);
        const uint8_t* c = chosen ? chosen + first : nullptr;
        auto pairOf = [&](long i) {
            return 2 * static_cast<size_t>(block[i] + 2) + (c && c[i] ? 1 : 0);
        };
        long i = 0;
        for (; i + 4 <= m; i += 4) {
            t[0][pairOf(i)]++;
            t[1][pairOf(i + 1)]++;
            t[2][pairOf(i + 2)]++;
            t[3][pairOf(i + 3)]++;
        }
        for (; i < m; i++) t[0][pairOf(i)]++;
    }
    long outside = 0;
    for (long* one : t) {
        outside += one[2] + one[3];
        for (long b = 0; b < bins.n; b++) {
            const long* pair = one + 2 * (b + 2);
            counts[b] += pair[0] + pair[1];
            selected[b] += pair[1];
        }
    }
    return outside;
}

DefinedValueSpan TheDefinedSpanOf(const double* values, long count)
{
    // Four walks side by side, each over every fourth value: of equal values each keeps its
    // first. Equal non-zero values are one and the same number, so the smallest of the four
    // is the one walk's; only a zero can differ, by its sign, and is then looked up.
    constexpr int kLanes = 4;
    double lo[kLanes], hi[kLanes];
    int64_t defined[kLanes];
    for (int j = 0; j < kLanes; j++) {
        lo[j] = UNSET_MINIMUM;
        hi[j] = UNSET_MAXIMUM;
        defined[j] = 0;
    }
    constexpr double kLargest = std::numeric_limits<double>::max();
    long i = 0;
#if defined(__SSE2__)
    {
        const __m128d undefined = _mm_set1_pd(UNDEFINED_VALUE), largest = _mm_set1_pd(kLargest);
        const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
        const __m128d unsetLow = _mm_set1_pd(UNSET_MINIMUM), unsetHigh = _mm_set1_pd(UNSET_MAXIMUM);
        __m128d low[2] = {unsetLow, unsetLow}, high[2] = {unsetHigh, unsetHigh};
        __m128i many[2] = {_mm_setzero_si128(), _mm_setzero_si128()};
        for (; i + kLanes <= count; i += kLanes)
            for (int k = 0; k < 2; k++) {
                const __m128d x = _mm_loadu_pd(values + i + 2 * k);
                const __m128d ok =
                    _mm_and_pd(_mm_cmpneq_pd(x, undefined), _mm_cmple_pd(_mm_and_pd(x, magnitude), largest));
                many[k] = _mm_sub_epi64(many[k], _mm_castpd_si128(ok));
                // minpd(a, b) is a < b ? a : b, maxpd(a, b) a > b ? a : b: the walk's own steps.
                low[k] = _mm_min_pd(_mm_or_pd(_mm_and_pd(ok, x), _mm_andnot_pd(ok, unsetLow)), low[k]);
                high[k] = _mm_max_pd(_mm_or_pd(_mm_and_pd(ok, x), _mm_andnot_pd(ok, unsetHigh)), high[k]);
            }
        for (int k = 0; k < 2; k++) {
            _mm_storeu_pd(lo + 2 * k, low[k]);
            _mm_storeu_pd(hi + 2 * k, high[k]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(defined + 2 * k), many[k]);
        }
    }
#endif
    auto take = [&](int j, double x) {
        const bool ok = x != UNDEFINED_VALUE && std::fabs(x) <= kLargest;
        defined[j] += ok ? 1 : 0;
        const double low = ok ? x : UNSET_MINIMUM, high = ok ? x : UNSET_MAXIMUM;
        lo[j] = low < lo[j] ? low : lo[j];
        hi[j] = hi[j] < high ? high : hi[j];
    };
    for (; i + kLanes <= count; i += kLanes)
        for (int j = 0; j < kLanes; j++) take(j, values[i + j]);
    for (; i < count; i++) take(0, values[i]);
    DefinedValueSpan span;
    span.lo = UNSET_MINIMUM;
    span.hi = UNSET_MAXIMUM;
    for (int j = 0; j < kLanes; j++) {
        span.defined += defined[j];
        span.lo = std::min(span.lo, lo[j]);
        span.hi = std::max(span.hi, hi[j]);
    }
    auto firstZero = [&]() {
        for (long k = 0; k < count; k++)
            if (values[k] == 0) return values[k];
        return 0.0;
    };
    if (span.lo == 0) span.lo = firstZero();
    if (span.hi == 0) span.hi = firstZero();
    return span;
}
