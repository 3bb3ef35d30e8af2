#include "charts/distribution/BoxFigures.h"

#include "foundation/numeric/Sorting.h"
#include "numerics/stats/SampleSummaries.h"

#include <algorithm>
#include <cmath>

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

int BoxQuantilesOf(const double* values, const int32_t* index, int32_t m, BoxQuantiles* out)
{
    if (!values || !index || m <= 0 || !out) return 0;
    BoxQuantiles q;
    q.m = m;
    q.smallest = values[index[0]];
    q.largest = values[index[m - 1]];
    q.median = Quantile(values, index, m, 2, 4);
    q.q1 = Quantile(values, index, m, 1, 4);
    q.q3 = Quantile(values, index, m, 3, 4);
    q.p5 = Quantile(values, index, m, 1, 20);
    q.p95 = Quantile(values, index, m, 19, 20);
    q.p10 = Quantile(values, index, m, 1, 10);
    q.p90 = Quantile(values, index, m, 9, 10);
    *out = q;
    return 1;
}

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
    if (lower) *lower = std::max(q.q1, q.median - h);
    if (upper) *upper = std::min(q.q3, q.median + h);
}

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
    if (!out || n <= 0 || !std::isfinite(mean) || !std::isfinite(pooledSD) || !std::isfinite(t)) return 0;
    const double e = pooledSD / std::sqrt(static_cast<double>(n));
    out->top = mean + t * e;
    out->bottom = mean - t * e;
    out->overlap = t * e * std::sqrt(2.0) / 2;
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
            s = GetCriticalTwoTailed_t(BoxConfidenceOfAdd(add), n - 1) * standardError;
            break;
        default: return 0;
    }
    if (!std::isfinite(s)) return 0;
    if (half) *half = s;
    return 1;
}
