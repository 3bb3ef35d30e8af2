/*
 * Reduces arrays of doubles to summary numbers, passing over undefined entries and answering the
 * undefined value when too few are left. Sums, extremes and the mean walk the array through
 * ForEachDefinedValue, the median sorts a compacted copy, and variance, deviation and standard
 * error go to the sample summary helpers with a clamped count. Skewness and kurtosis share one
 * pass that sums powers of standardized deviations. The many-column function repeats the
 * arithmetic of the single-column ones, so a change to either side has to be made in both.
 */
#include "numerics/stats/DescriptiveStatistics.h"

#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/stats/DefinedValues.h"
#include "numerics/stats/SampleSummaries.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

namespace {

// Counts above the 32-bit range cannot be held by the summaries' in/out counts.
int32_t ClampedCount(long n)
{
    // 3,000,000,000 becomes 2,147,483,647. Where long itself has 32 bits, this test is never true.
    if (n > INT32_MAX)
        return INT32_MAX;
    if (n < 0)
        return 0;
    return static_cast<int32_t>(n);
}

// Deviations below this are not divided by; exactly 1e-90 still is. A constant sample, with
// deviation 0, stops here.
constexpr double kSmallestDeviation = 1e-90;

// Sums of z³ and z⁴ over the defined values, z being the standardized deviation. A count of 0 also
// stands for "no moments", which the minimum counts in SkewnessFrom and KurtosisFrom turn into the
// undefined value.
struct Moments {
    long double cubes = 0;
    long double fourths = 0;
    long count = 0;
};

// Needs a non-zero s; both callers test it first.
Moments StandardizedMoments(const double* v, long n, double mean, double s)
{
    Moments m;
    const double beyond = MeanBeyond(v, n, mean, UNDEFINED_VALUE);
    for (long i = 0; i < n; ++i) {
        if (v[i] == UNDEFINED_VALUE)
            continue;
        // The mean goes first, so the large parts cancel before the tiny remainder is taken off.
        // Adding beyond to the mean as a double would round it away again.
        long double z = ((static_cast<long double>(v[i]) - mean) - beyond) / s;
        long double z2 = z * z;
        m.cubes += z2 * z;
        m.fourths += z2 * z2;
        ++m.count;
    }
    return m;
}

// The moments standardized by the values' own mean and standard deviation; none (count 0)
// where the deviation is undefined or too small to divide by.
Moments OwnStandardizedMoments(double* v, long n)
{
    const double mean = CalculateMean(v, n);
    const double s = CalculateStandardDeviation(v, n);
    if (s == UNDEFINED_VALUE || s < kSmallestDeviation)
        return Moments{};
    return StandardizedMoments(v, n, mean, s);
}

double SkewnessFrom(const Moments& m)
{
    // With two values the factor k - 2 is 0. For 0, 0, 3 the cubes sum to about 1.155, and times 3
    // / (2 * 1) the skewness is about 1.732.
    if (m.count < 3)
        return UNDEFINED_VALUE;
    long double k = m.count;
    return static_cast<double>(m.cubes * k / ((k - 1) * (k - 2)));
}

double KurtosisFrom(const Moments& m)
{
    // With three values the factor k - 3 is 0. For 1, 2, 3, 4 the fourths sum to 3.69, giving 3.69
    // * 20 / 6 - 27 / 2 = -1.2.
    if (m.count < 4)
        return UNDEFINED_VALUE;
    long double k = m.count;
    return static_cast<double>(m.fourths * k * (k + 1) / ((k - 1) * (k - 2) * (k - 3)) -
                               3 * (k - 1) * (k - 1) / ((k - 2) * (k - 3)));
}

}   // namespace

double CalculateSum(double* v, long n)
{
    double sum = 0;
    const long m = ForEachDefinedValue(v, n, [&sum](double x) { sum += x; });
    // The count tells an empty set from one that adds up to 0, such as -1 and 1.
    return m == 0 ? UNDEFINED_VALUE : sum;
}

double CalculateMax(double* v, long n)
{
    // The start cannot be v[0], which may be undefined. A NaN loses the comparison and leaves the
    // running value alone, yet it still counts as defined.
    double largest = UNSET_MAXIMUM;
    const long m = ForEachDefinedValue(v, n, [&largest](double x) { largest = x > largest ? x : largest; });
    return m == 0 ? UNDEFINED_VALUE : largest;
}

double CalculateMin(double* v, long n)
{
    double smallest = UNSET_MINIMUM;
    const long m = ForEachDefinedValue(v, n, [&smallest](double x) { smallest = x < smallest ? x : smallest; });
    return m == 0 ? UNDEFINED_VALUE : smallest;
}

double CalculateMin(int32_t* v, long n)
{
    if (n <= 0)
        return UNDEFINED_VALUE;
    // Integers have no missing value here, so the first entry can start the search.
    int32_t smallest = v[0];
    for (long i = 1; i < n; ++i)
        if (v[i] < smallest)
            smallest = v[i];
    return static_cast<double>(smallest);
}

double CalculateMean(double* v, long n)
{
    double sum = 0;
    const long m = ForEachDefinedValue(v, n, [&sum](double x) { sum += x; });
    // Divides by the defined entries, not by n: 2, undefined, 4 gives 3.
    return m == 0 ? UNDEFINED_VALUE : sum / static_cast<double>(m);
}

double CalculateMedian(double* v, long n)
{
    if (n <= 0)
        return UNDEFINED_VALUE;
    int32_t count = ClampedCount(n);
    // A failed allocation yields a null pointer and so the undefined value, not an exception;
    // every return from here on has to free what was obtained.
    int32_t* index = new (std::nothrow) int32_t[count];
    if (!index)
        return UNDEFINED_VALUE;
    double* values = new (std::nothrow) double[count];
    if (!values) {
        delete[] index;
        return UNDEFINED_VALUE;
    }
    // Packs the defined values to the front, since the sort and Quantile work on m contiguous
    // entries. 5, undefined, 1, 3 leaves m = 3 and a median of 3.
    int32_t m = 0;
    for (int32_t i = 0; i < count; ++i)
        if (v[i] != UNDEFINED_VALUE)
            values[m++] = v[i];
    double median = UNDEFINED_VALUE;
    if (m == 1) {
        median = values[0];
    } else if (m >= 2) {
        SortDPFVectorIndex(values, index, m);
        // The second of four quarters is the middle.
        median = Quantile(values, index, m, 2, 4);
    }
    delete[] values;
    delete[] index;
    return median;
}

double CalculateVariance(double* v, long n)
{
    // The helper takes its count by pointer, so it gets a local copy and the caller's n cannot
    // change.
    int32_t count = ClampedCount(n);
    return get_variance(v, &count);
}

double CalculateStandardDeviation(double* v, long n)
{
    int32_t count = ClampedCount(n);
    return get_sdv(v, &count);
}

void CalculateMeansAndVariances(double* const* columns, long n, long k, double* means, double* variances,
                                double* deviations)
{
    // The counters below are 32-bit and the single-column variance clamps its count, so longer
    // columns go through those functions to keep the results identical.
    if (n > INT32_MAX) {
        for (long c = 0; c < k; ++c) {
            if (means) means[c] = CalculateMean(columns[c], n);
            if (variances) variances[c] = CalculateVariance(columns[c], n);
            if (deviations) deviations[c] = CalculateStandardDeviation(columns[c], n);
        }
        return;
    }
    constexpr long kTogether = 4;
    for (long first = 0; first < k; first += kTogether) {
        const long width = std::min(kTogether, k - first);
        const double* v[kTogether];
        double sum[kTogether] = {}, mean[kTogether] = {}, ss[kTogether] = {}, spread[kTogether] = {};
        int32_t m[kTogether] = {};
        // The last group may be short, and its spare slots repeat the last real column: with k = 6
        // the second group reads columns 4, 5, 5, 5. The inner loops can then always run over four
        // valid pointers; the repeats are dropped when results are written.
        for (long c = 0; c < kTogether; ++c) v[c] = columns[first + std::min(c, width - 1)];
        // Each column's sum of its defined entries in increasing order, as get_sum forms it.
        for (long i = 0; i < n; ++i)
            for (long c = 0; c < kTogether; ++c)
                if (v[c][i] != UNDEFINED_VALUE) {
                    sum[c] += v[c][i];
                    ++m[c];
                }
        // The 0 avoids dividing by a zero count. It is never used, because such a column has no
        // defined entry in the second pass.
        for (long c = 0; c < kTogether; ++c) mean[c] = m[c] == 0 ? 0 : sum[c] / m[c];
        // The second pass of get_variance: deviations and their squares.
        for (long i = 0; i < n; ++i)
            for (long c = 0; c < kTogether; ++c)
                if (v[c][i] != UNDEFINED_VALUE) {
                    // In exact arithmetic this sum would be 0; what is left measures the rounding
                    // of the mean, and spread² / m takes its effect out of the squares.
                    spread[c] += v[c][i] - mean[c];
                    ss[c] += (v[c][i] - mean[c]) * (v[c][i] - mean[c]);
                }
        for (long c = 0; c < width; ++c) {
            const double variance = n <= 1 || m[c] <= 1 ? UNDEFINED_VALUE
                                                        : (ss[c] - spread[c] * spread[c] / m[c]) / (m[c] - 1);
            if (means) means[first + c] = m[c] == 0 ? UNDEFINED_VALUE : sum[c] / static_cast<double>(m[c]);
            if (variances) variances[first + c] = variance;
            // The root of the undefined value would look like an ordinary number, so it is tested
            // first.
            if (deviations) deviations[first + c] = variance == UNDEFINED_VALUE ? UNDEFINED_VALUE : std::sqrt(variance);
        }
    }
}

double CalculateStandardError(double* v, long n)
{
    return Get_Standard_Error(v, ClampedCount(n));
}

double CalculateRange(double* v, long n)
{
    double largest = CalculateMax(v, n);
    double smallest = CalculateMin(v, n);
    // Without this test an empty set would give undefined minus undefined, a range of 0.
    if (largest == UNDEFINED_VALUE || smallest == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    return largest - smallest;
}

double CalculateSkewness(double* v, long n)
{
    return CalculateSkewnessJMPWay(v, n);
}

double CalculateSkewnessJMPWay(double* v, long n)
{
    return SkewnessFrom(OwnStandardizedMoments(v, n));
}

double CalculateKurtosis(double* v, long n)
{
    return KurtosisFrom(OwnStandardizedMoments(v, n));
}

double ReturnValueOrZeroIfUndefined(double x)
{
    return x == UNDEFINED_VALUE ? 0 : x;
}

int CalculateKurtosisSkewnessMeanAndStdev(double* v, long n, double* kurtosis, double* skewness, double* mean,
                                          double* standardDeviation)
{
    double average = CalculateMean(v, n);
    double s = CalculateStandardDeviation(v, n);
    // Returns before any output is written, so the caller's variables keep their earlier contents.
    if (s == UNDEFINED_VALUE || s < kSmallestDeviation)
        return 2147483647;
    Moments m = StandardizedMoments(v, n, average, s);
    if (m.count <= 1) {
        *mean = average;
        return 0;
    }
    *kurtosis = KurtosisFrom(m);
    *skewness = SkewnessFrom(m);
    *mean = average;
    *standardDeviation = s;
    // Also the answer for two or three defined values, where kurtosis, and for two also skewness,
    // is written as undefined; callers have to check each statistic.
    return 1;
}
