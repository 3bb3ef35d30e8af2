#pragma once
// Means and sums of squares and products about the mean, formed the way that keeps their
// digits: the mean by a first pass, corrected by the mean of the deviations from it (which
// takes back most of the rounding of the first sum), then the deviations squared or
// multiplied in a second pass. Never Σx² − (Σx)²/n: for data far from zero relative to
// their spread (a year column, a shifted series) that difference cancels to noise.
//
// Where several means are compared (groups against the grand mean), each is taken as a
// deviation from one common origin near the data: a mean of values near 10¹² held as a
// double has lost its last twelve digits, and the difference of two such means would be
// noise; the mean of (x - origin) keeps them.
//
// Plain contiguous arrays, every entry used; callers that skip the undefined value
// compact first. An empty array has mean 0 and sums 0.

#include <cmath>

// The mean of v[0..n-1] - origin from the first pass's sum of v - origin, taken in order
// (a caller may take it alongside other sums): its second pass.
inline double CentredMeanFromSum(const double* v, long n, double sum, double origin = 0.0)
{
    if (n <= 0) return 0.0;
    const double first = sum / static_cast<double>(n);
    double correction = 0.0;
    for (long i = 0; i < n; ++i) correction += (v[i] - origin) - first;
    return first + correction / static_cast<double>(n);
}

// Mean of v[0..n-1] - origin.
inline double CentredMean(const double* v, long n, double origin = 0.0)
{
    if (n <= 0) return 0.0;
    double sum = 0.0;
    for (long i = 0; i < n; ++i) sum += v[i] - origin;
    return CentredMeanFromSum(v, n, sum, origin);
}

// What a double `mean` near the mean of v[0..n-1] cannot hold of it: the mean of v - mean,
// entries equal to `skip` left out. (x - mean) - beyond is then x's deviation from the mean
// to the digits of the spread; x - mean alone is off by the rounding of the mean, which
// for data near 10¹² is a part in 10⁴ of a unit spread.
inline double MeanBeyond(const double* v, long n, double mean, double skip)
{
    long double sum = 0;
    long m = 0;
    for (long i = 0; i < n; ++i)
        if (v[i] != skip) sum += v[i] - mean, ++m;
    return m > 0 ? static_cast<double>(sum / m) : 0.0;
}

// Σ((v - origin) - mean)² over v[0..n-1], mean being that of v - origin, less
// (Σ((v - origin) - mean))²/n: the mean as a double is off by up to half its last place,
// which would add n times that error squared; the deviations' own sum takes it back.
inline double CentredSumOfSquares(const double* v, long n, double mean, double origin = 0.0)
{
    if (n <= 0) return 0.0;
    double sum = 0.0, deviations = 0.0;
    for (long i = 0; i < n; ++i) {
        const double d = (v[i] - origin) - mean;
        deviations += d;
        sum += d * d;
    }
    return sum - deviations * deviations / static_cast<double>(n);
}

// Sums of squares to scale, for data whose deviations lie beyond the reach of their
// squares: a deviation over about 1e154 squares to infinity (and infinity less the
// correction to NaN), one under about 1e-154 squares to nothing, while the standard
// deviation itself is a plain double. The deviations are divided by 2^exponent, a power of
// two at or below the largest of them, which is exact, so for data within reach the sum
// times 4^exponent agrees with CentredSumOfSquares. Several samples pooled take the largest
// of their exponents.

// The exponent of the largest |(v - origin) - mean|; 0 when every deviation is 0 or one is
// not finite.
inline int DeviationExponent(const double* v, long n, double mean, double origin = 0.0)
{
    // A plain comparison passes over a NaN as fmax would, without a library call per value.
    double largest = 0.0;
    for (long i = 0; i < n; ++i) {
        const double d = std::fabs((v[i] - origin) - mean);
        if (d > largest) largest = d;
    }
    return largest == 0.0 || !std::isfinite(largest) ? 0 : std::ilogb(largest);
}

// MeanBeyond(v, n, mean, skip) and DeviationExponent(v, n, mean) in one walk, each the
// same to the bit: both are chains of dependent steps (a sum, a running largest), and side
// by side in one loop they take about the time of one, where a caller needing both would
// otherwise read the values twice.
struct MeanBeyondAndExponent {
    double beyond = 0.0;
    int exponent = 0;
};
inline MeanBeyondAndExponent MeanBeyondAndDeviationExponent(const double* v, long n, double mean, double skip)
{
    long double sum = 0;
    long m = 0;
    double largest = 0.0;
    for (long i = 0; i < n; ++i) {
        if (v[i] != skip) sum += v[i] - mean, ++m;
        const double d = std::fabs(v[i] - mean);
        if (d > largest) largest = d;
    }
    MeanBeyondAndExponent r;
    r.beyond = m > 0 ? static_cast<double>(sum / m) : 0.0;
    r.exponent = largest == 0.0 || !std::isfinite(largest) ? 0 : std::ilogb(largest);
    return r;
}

// CentredSumOfSquares divided by 4^exponent.
inline double CentredSumOfSquaresToScale(const double* v, long n, double mean, int exponent, double origin = 0.0)
{
    if (n <= 0) return 0.0;
    // Times 2^-exponent, which rounds as ldexp does (both round the exact product once),
    // whenever that power is itself a double; ldexp only where it is not.
    if (exponent >= -1023 && exponent <= 1074) {
        const double scale = std::ldexp(1.0, -exponent);
        double sum = 0.0, deviations = 0.0;
        for (long i = 0; i < n; ++i) {
            const double d = ((v[i] - origin) - mean) * scale;
            deviations += d;
            sum += d * d;
        }
        return sum - deviations * deviations / static_cast<double>(n);
    }
    double sum = 0.0, deviations = 0.0;
    for (long i = 0; i < n; ++i) {
        const double d = std::ldexp((v[i] - origin) - mean, -exponent);
        deviations += d;
        sum += d * d;
    }
    return sum - deviations * deviations / static_cast<double>(n);
}

// The sample standard deviation of v[0..n-1] (n >= 2) with its deviations about their mean
// (taken about the first value, so a mean whose sum overflows stays within reach) divided
// by a power of two at or below the largest of them: a plain double for values whose
// variance a double cannot hold. NaN where the scaled sums are not finite.
inline double StandardDeviationToScale(const double* v, long n)
{
    const double origin = v[0];
    const double mean = CentredMean(v, n, origin);
    const int exponent = DeviationExponent(v, n, mean, origin);
    const double squares = CentredSumOfSquaresToScale(v, n, mean, exponent, origin);
    if (!std::isfinite(squares)) return std::nan("");
    return squares > 0 ? std::ldexp(std::sqrt(squares / static_cast<double>(n - 1)), exponent) : 0;
}

// Σ(x - x̄)², Σ(y - ȳ)² and Σ(x - x̄)(y - ȳ) over the first n pairs in one pass, corrected
// as above.
struct CentredPairSums {
    double xx = 0, yy = 0, xy = 0;
};
inline CentredPairSums SumsAboutMeans(const double* x, double xMean, const double* y, double yMean, long n)
{
    CentredPairSums s;
    if (n <= 0) return s;
    double dx = 0.0, dy = 0.0;
    for (long i = 0; i < n; ++i) {
        const double a = x[i] - xMean, b = y[i] - yMean;
        dx += a;
        dy += b;
        s.xx += a * a;
        s.yy += b * b;
        s.xy += a * b;
    }
    const double dn = static_cast<double>(n);
    s.xx -= dx * dx / dn;
    s.yy -= dy * dy / dn;
    s.xy -= dx * dy / dn;
    return s;
}

// Σ(x - xMean)(y - yMean) over the first n pairs, corrected as above.
inline double CentredSumOfProducts(const double* x, double xMean, const double* y, double yMean, long n)
{
    return SumsAboutMeans(x, xMean, y, yMean, n).xy;
}
