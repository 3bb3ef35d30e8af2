/*
 * Works out the numbers behind a box chart and draws nothing. BoxColumnValuesOf turns raw arrays
 * into a summary per column, by a full sort or, for large columns, by selecting just the sorted
 * places needed. The other functions work mostly from such summaries and give whisker ends,
 * notches, outlines, diamonds and the y range. No state is kept between calls, and a return of 0
 * has to be heeded, since it often leaves the outputs unwritten.
 */
#include "charts/distribution/BoxFigures.h"

#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/stats/SampleSummaries.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

// Column i of the equal layout is centred at i + 1.5. Proportional widths add up to k and start at
// x = 1: counts of 10 and 30 give widths 0.5 and 1.5 and centres 1.25 and 2.25. A column without
// values gets width 0, and with no values at all the equal layout stands, which also avoids
// dividing by 0.
std::vector<BoxColumn> BoxColumnsOf(const std::vector<long>& counts, bool proportional)
{
    const size_t k = counts.size();
    std::vector<BoxColumn> columns(k);
    for (size_t i = 0; i < k; i++) columns[i].centre = static_cast<double>(i) + 1.5;
    if (!proportional) return columns;
    double total = 0;
    for (long n : counts) total += static_cast<double>(std::max(n, 0L));
    if (!(total > 0)) return columns;
    double x = 1;
    for (size_t i = 0; i < k; i++) {
        columns[i].width = static_cast<double>(std::max(counts[i], 0L)) / total * static_cast<double>(k);
        columns[i].centre = x + columns[i].width / 2;
        x += columns[i].width;
    }
    return columns;
}

namespace {

// The fractions p / q of a box's quantiles, in BoxQuantiles' order from the median.
constexpr int32_t kBoxFractions[7][2] = {{2, 4}, {1, 4}, {3, 4}, {1, 20}, {19, 20}, {1, 10}, {9, 10}};

// The quantiles of m values from valueAt(r), the value at sorted place r.
template <typename ValueAt>
BoxQuantiles BoxQuantilesFrom(int32_t m, ValueAt valueAt)
{
    BoxQuantiles q;
    q.m = m;
    q.smallest = valueAt(0);
    q.largest = valueAt(m - 1);
    // In the same order as kBoxFractions; a change to one without the other would store quantiles
    // under the wrong names.
    double* const of[7] = {&q.median, &q.q1, &q.q3, &q.p5, &q.p95, &q.p10, &q.p90};
    for (int f = 0; f < 7; f++) {
        int64_t lower = 0, upper = 0;
        QuantilePositions(m, kBoxFractions[f][0], kBoxFractions[f][1], &lower, &upper);
        *of[f] = (valueAt(lower) + valueAt(upper)) / 2.0;
    }
    return q;
}

// The summary and kept values of a column of thousands of defined values, from the values
// at the quantiles' places and those beyond the whisker ends, found without a sort; false
// (the column as it was) without the memory.
bool SummariseWithoutSorting(const DefinedValueOrder& order, BoxValuesKept kept, int whisk, BoxColumnValues* c)
{
    const auto m = static_cast<int32_t>(order.Count());
    // The places BoxQuantilesFrom will ask for: the two ends and a pair for each of the seven
    // fractions, 16 in all. The lookup below has no answer for a place missing here, so both must
    // go on using the same fractions and QuantilePositions. Repeated places do no harm, as they
    // hold the same value.
    std::vector<int64_t> places{0, m - 1};
    for (const auto& fraction : kBoxFractions) {
        int64_t lower = 0, upper = 0;
        QuantilePositions(m, fraction[0], fraction[1], &lower, &upper);
        places.push_back(lower);
        places.push_back(upper);
    }
    std::vector<double> at(places.size());
    if (!order.Select(places.data(), places.size(), at.data())) return false;
    const BoxQuantiles q = BoxQuantilesFrom(m, [&](int64_t r) {
        return at[static_cast<size_t>(std::find(places.begin(), places.end(), r) - places.begin())];
    });
    double lo = 0, hi = 0;
    bool outliers = false;
    std::vector<double> beyond;
    if (kept == BoxValuesKept::Outliers && BoxWhiskerEnds(q, whisk, &lo, &hi, &outliers) && outliers &&
        !order.Beyond(lo, hi, &beyond))
        return false;
    // Written only once nothing more can fail, so that after a false return the caller can still
    // sort the column from scratch. The index stays empty, so BoxPercentileOutline cannot be used
    // on such a column.
    c->values = std::move(beyond);
    c->all = false;
    c->summary.m = m;
    c->summary.quantiles = q;
    return true;
}

}  // namespace

// The index must list the values in ascending order, so that values[index[r]] is the value at
// sorted place r.
int BoxQuantilesOf(const double* values, const int32_t* index, int32_t m, BoxQuantiles* out)
{
    if (!values || !index || m <= 0 || !out) return 0;
    *out = BoxQuantilesFrom(m, [&](int64_t r) { return values[index[r]]; });
    return 1;
}

double BoxNotchHalfWidth(const BoxQuantiles& q)
{
    if (q.m <= 0) return 0;
    return NotchHalfWidthOfQuartiles(q.q1, q.q3, q.m);
}

// Kinds 2 to 7 go in pairs with the same ends, of which the odd one also marks outliers. The ends
// are computed limits, not the furthest values within them: for kinds 2 and 3, quartiles of 10 and
// 20 give -5 and 35 even if the data run from 8 to 25. An unknown kind returns 0 and leaves the
// outputs alone.
int BoxWhiskerEnds(const BoxQuantiles& q, int whisk, double* lo, double* hi, bool* outliers)
{
    double a = 0, b = 0;
    switch (whisk) {
        case 1: a = q.smallest; b = q.largest; break;
        case 2:
        case 3: {
            const double iqr = q.q3 - q.q1;
            a = q.q1 - 1.5 * iqr;
            b = q.q3 + 1.5 * iqr;
            break;
        }
        case 4:
        case 5: a = q.p10; b = q.p90; break;
        case 6:
        case 7: a = q.p5; b = q.p95; break;
        default: return 0;
    }
    if (lo) *lo = a;
    if (hi) *hi = b;
    if (outliers) *outliers = whisk == 3 || whisk == 5 || whisk == 7;
    return 1;
}

void BoxNotchEnds(const BoxQuantiles& q, double h, double* lower, double* upper)
{
    // Keeps the notch inside the box: with quartiles 10 and 20, a median of 18 and h = 3, the ends
    // are 15 and 20, not 21.
    if (lower) *lower = std::max(q.q1, q.median - h);
    if (upper) *upper = std::min(q.q3, q.median + h);
}

// Takes the smallest value, the percentiles 1 to 100 and the largest value, up the left side and
// mirrored down the right, 204 points in all. The ends have half width 0, which brings the shape
// to a point at top and bottom.
int BoxPercentileOutline(const double* values, const int32_t* index, int32_t m, const BoxColumn& column,
                         std::vector<BoxPoint>* outline)
{
    if (!values || !index || m <= 0 || !outline) return 0;
    double p[102], half[102];
    p[0] = values[index[0]];
    p[101] = values[index[m - 1]];
    half[0] = half[101] = 0;
    for (int j = 1; j <= 100; j++) {
        p[j] = Quantile(values, index, m, j, 100);
        // Widest at the median and falling evenly either way: 0.4 of the column's width at j = 50,
        // 0.2 at 25 and 75, and 0 at 100.
        half[j] = 0.4 * column.width * std::min(j, 100 - j) / 50.0;
    }
    outline->clear();
    outline->reserve(204);
    for (int j = 0; j <= 101; j++) outline->push_back(BoxPoint{column.centre - half[j], p[j]});
    for (int j = 101; j >= 0; j--) outline->push_back(BoxPoint{column.centre + half[j], p[j]});
    return 1;
}

int BoxDiamondOf(double mean, long n, double pooledSD, double t, BoxDiamond* out)
{
    if (!out || n <= 0 || !std::isfinite(mean) || !std::isfinite(pooledSD) || !std::isfinite(t) ||
        pooledSD == UNDEFINED_VALUE || t == UNDEFINED_VALUE)
        return 0;
    const double e = pooledSD / std::sqrt(static_cast<double>(n));
    const double half = t * e;
    if (!std::isfinite(mean + half) || !std::isfinite(mean - half)) return 0;
    out->top = mean + half;
    out->bottom = mean - half;
    // Two columns with equal counts whose facing marks just meet have means sqrt(2) * half apart,
    // which is t times the standard error of their difference. For a deviation of 4, n = 4 and t =
    // 2, half is 4 and the overlap about 2.83.
    out->overlap = half * std::sqrt(2.0) / 2;
    return 1;
}

int BoxDiamondSpread(double** values, long k, long rows, const std::vector<long>& counts, double* pooledSD,
                     double* t)
{
    // Undefined until both figures are known, so that after a failure BoxDiamondOf refuses them
    // and no diamond results.
    if (pooledSD) *pooledSD = UNDEFINED_VALUE;
    if (t) *t = UNDEFINED_VALUE;
    if (!values || k <= 0 || counts.size() < static_cast<size_t>(k)) return 0;
    long total = 0;
    std::vector<int32_t> defined;
    for (long i = 0; i < k; i++) {
        total += std::max(counts[static_cast<size_t>(i)], 0L);
        defined.push_back(static_cast<int32_t>(std::max(counts[static_cast<size_t>(i)], 0L)));
    }
    double pooled = UNDEFINED_VALUE;
    // At least one degree of freedom must be left: three columns of one value each give 3 - 3 = 0
    // and fail here.
    if (total - k < 1 || !Get_RootMeanSquareError(values, k, rows, defined.data(), &pooled) ||
        !std::isfinite(pooled) || pooled == UNDEFINED_VALUE)
        return 0;
    const double quantile = t_PercentPointApproximation(0.025, total - k);
    if (!std::isfinite(quantile) || quantile == UNDEFINED_VALUE) return 0;
    if (pooledSD) *pooledSD = pooled;
    if (t) *t = quantile;
    return 1;
}

double BoxConfidenceOfAdd(int add)
{
    switch (add) {
        case 5: return 95.0;
        case 6: return 97.5;
        case 7: return 99.0;
        default: return 90.0;
    }
}

int BoxErrorHalfLength(int add, double standardError, double standardDeviation, long n, double* half)
{
    double s = 0;
    switch (add) {
        case 2: s = standardError; break;
        case 3: s = standardDeviation; break;
        case 4:
        case 5:
        case 6:
        case 7:
            // A single value has no degrees of freedom for t: no bar rather than a t of 0 df.
            if (n < 2) return 0;
            // With n = 10 and 95 per cent confidence, t at 9 degrees of freedom is about 2.26, so
            // a standard error of 2 gives a half length of about 4.5.
            s = GetCriticalTwoTailed_t(BoxConfidenceOfAdd(add), n - 1) * standardError;
            break;
        default: return 0;
    }
    if (!std::isfinite(s)) return 0;
    if (half) *half = s;
    return 1;
}

int BoxChartYRange(const std::vector<BoxColumnSummary>& columns, int form, int whisk, int add, bool dataPoints,
                   double errorFactor, double* low, double* high, double pooledSD, double t)
{
    return BoxChartYRange(columns, form, whisk, add, dataPoints, errorFactor, low, high,
                          std::vector<double>(columns.size(), pooledSD), std::vector<double>(columns.size(), t));
}

int BoxChartYRange(const std::vector<BoxColumnSummary>& columns, int form, int whisk, int add, bool dataPoints,
                   double errorFactor, double* low, double* high, const std::vector<double>& pooledSDs,
                   const std::vector<double>& ts)
{
    // Starts inside out, so the first value sets both ends; this relies on UNDEFINED_VALUE lying
    // above any real value. Later, lo > hi means that nothing was found.
    double lo = UNDEFINED_VALUE, hi = -UNDEFINED_VALUE;
    auto widen = [&](double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    };
    for (const BoxColumnSummary& c : columns)
        if (c.m > 0) widen(c.minimum, c.maximum);
    // Goes to 0 when a column lacks the figure that the whisker, maximum, minimum or median forms
    // need. The range is written all the same.
    int sound = 1;
    if (form == 1 && whisk > 1 && whisk <= 7) {
        for (size_t i = 0; i < columns.size(); i++) {
            const BoxColumnSummary& c = columns[i];
            double a = 0, b = 0;
            if (c.m <= 0 || !BoxWhiskerEnds(c.quantiles, whisk, &a, &b, nullptr)) {
                sound = 0;
                break;
            }
            widen(a, b);
            if (i == 0 && !dataPoints && (whisk == 2 || whisk == 4 || whisk == 6)) {
                lo = std::max(lo, a);
                hi = std::min(hi, b);
            }
        }
    } else if (form == 3 || form == 7) {
        // The means and their bars replace the range of the data rather than widen it: a mean of
        // 10 with a half length of 2 and a factor of 1.5 asks for 7 to 13. A column without a bar
        // counts with its mean alone.
        double a = UNDEFINED_VALUE, b = -UNDEFINED_VALUE;
        for (const BoxColumnSummary& c : columns) {
            if (c.m <= 0) continue;
            // Room for the bar of "Add:": none for 1, and any value beyond 2 to 7 asks for
            // the t half length at the default confidence.
            const int kind = add >= 2 && add <= 7 ? add : 4;
            double half = 0;
            if (add == 1 || !BoxErrorHalfLength(kind, c.standardError, c.standardDeviation, c.m, &half)) half = 0;
            a = std::min(a, c.mean - errorFactor * half);
            b = std::max(b, c.mean + errorFactor * half);
        }
        if (a <= b) {
            lo = a;
            hi = b;
        }
    } else if ((form >= 4 && form <= 6) || (form >= 8 && form <= 10)) {
        const int which = form <= 6 ? form : form - 4;   // 4 maxima, 5 minima, 6 medians
        double a = UNDEFINED_VALUE, b = -UNDEFINED_VALUE;
        for (const BoxColumnSummary& c : columns) {
            if (c.m <= 0) {
                sound = 0;
                break;
            }
            const double v = which == 4 ? c.maximum : which == 5 ? c.minimum : c.quantiles.median;
            a = std::min(a, v);
            b = std::max(b, v);
        }
        if (a <= b) {
            lo = a;
            hi = b;
        }
    } else if (form == 11) {
        double a = UNDEFINED_VALUE, b = -UNDEFINED_VALUE;
        for (size_t i = 0; i < columns.size(); i++) {
            const BoxColumnSummary& c = columns[i];
            if (c.m <= 0) continue;
            if (c.m == 1) {
                a = std::min(a, c.mean);
                b = std::max(b, c.mean);
            } else {
                a = std::min(a, c.mean - 3 * c.standardError);
                b = std::max(b, c.mean + 3 * c.standardError);
            }
            const double pooledSD = i < pooledSDs.size() ? pooledSDs[i] : UNDEFINED_VALUE;
            const double t = i < ts.size() ? ts[i] : UNDEFINED_VALUE;
            BoxDiamond diamond;
            if (BoxDiamondOf(c.mean, c.m, pooledSD, t, &diamond)) {
                a = std::min(a, std::min(diamond.bottom, diamond.top));
                b = std::max(b, std::max(diamond.bottom, diamond.top));
            }
        }
        if (a <= b) {
            // With data points the diamonds' range adds to that of the data; otherwise it replaces
            // it.
            if (dataPoints) {
                widen(a, b);
            } else {
                lo = a;
                hi = b;
            }
        }
    }
    // Bars start at 0, so it must be in the range: 5 to 12 becomes 0 to 12, and -8 to -3 becomes
    // -8 to 0. A range that already spans 0 is left as it is.
    if (form >= 3 && form <= 6 && lo <= hi) {
        if (lo > 0 && hi > 0) lo = 0;
        if (lo < 0 && hi < 0) hi = 0;
    }
    if (lo > hi) lo = hi = 0;   // no column had a value
    if (low) *low = lo;
    if (high) *high = hi;
    return sound;
}

// The result has an entry for each column, in order, even where the array is null, so that
// positions still match the caller's columns.
std::vector<BoxColumnValues> BoxColumnValuesOf(double* const* arrays, long k, long n, const double* mean,
                                               const double* se, const double* sd, BoxValuesKept kept, int whisk)
{
    std::vector<BoxColumnValues> columns(static_cast<size_t>(std::max(k, 0L)));
    if (!arrays) return columns;
    for (long i = 0; i < k; i++) {
        BoxColumnValues& c = columns[static_cast<size_t>(i)];
        if (!arrays[i]) continue;
        // Not for a column without its mean, which is then the sum of its sorted values, nor
        // a small one, whose sort orders its zeros as comparisons leave them.
        if (kept != BoxValuesKept::All && mean) {
            const DefinedValueOrder order(arrays[i], n);
            // The upper limit keeps the count within the int32_t that the quantile code works
            // with. A failed selection falls through to the sort below.
            if (order.Count() >= kSortValuesByBytesFrom && order.Count() <= INT32_MAX &&
                SummariseWithoutSorting(order, kept, whisk, &c)) {
                c.summary.minimum = c.summary.quantiles.smallest;
                c.summary.maximum = c.summary.quantiles.largest;
                c.summary.mean = mean[i];
                c.summary.standardError = se ? se[i] : 0;
                c.summary.standardDeviation = sd ? sd[i] : 0;
                continue;
            }
        }
        for (long j = 0; j < n; j++)
            if (arrays[i][j] != UNDEFINED_VALUE && std::isfinite(arrays[i][j])) c.values.push_back(arrays[i][j]);
        const auto m = static_cast<int32_t>(c.values.size());
        c.summary.m = m;
        // An empty column ends here, before the quantiles, which need a first value, and before
        // the mean's division by m.
        if (m == 0) continue;
        // Everything read through the index is a value, never a row, so the values are
        // sorted in place (far faster than an index sort at 10^6 values) and the index is
        // the identity; the figures are those of any ascending order, ties included.
        SortValuesAscending(c.values.data(), m);
        c.index.resize(static_cast<size_t>(m));
        std::iota(c.index.begin(), c.index.end(), 0);
        BoxQuantilesOf(c.values.data(), c.index.data(), m, &c.summary.quantiles);
        c.summary.minimum = c.summary.quantiles.smallest;
        c.summary.maximum = c.summary.quantiles.largest;
        double sum = 0;
        for (double x : c.values) sum += x;
        c.summary.mean = mean ? mean[i] : sum / m;
        c.summary.standardError = se ? se[i] : 0;
        c.summary.standardDeviation = sd ? sd[i] : 0;
    }
    return columns;
}
