#pragma once
// Means and sums of squares and products about the mean, formed the way that keeps their
// digits: the mean by a first pass, corrected by the mean of the deviations from it (which
// takes back most of the rounding of the first sum), then the deviations squared or
// multiplied in a second pass. Never Σx² − (Σx)²/n: for data far from zero relative to
// their spread (a year column, a shifted series) that difference cancels to noise.
//
// Plain contiguous arrays, every entry used; callers that skip the undefined value
// compact first or pass a predicate-free copy. An empty array has mean 0 and sums 0.

// Mean of v[0..n-1].
inline double CentredMean(const double* v, long n)
{
    if (n <= 0) return 0.0;
    double sum = 0.0;
    for (long i = 0; i < n; ++i) sum += v[i];
    const double first = sum / static_cast<double>(n);
    double correction = 0.0;
    for (long i = 0; i < n; ++i) correction += v[i] - first;
    return first + correction / static_cast<double>(n);
}

// Σ(v - mean)² over v[0..n-1].
inline double CentredSumOfSquares(const double* v, long n, double mean)
{
    double sum = 0.0;
    for (long i = 0; i < n; ++i) {
        const double d = v[i] - mean;
        sum += d * d;
    }
    return sum;
}

// Σ(x - xMean)(y - yMean) over the first n pairs.
inline double CentredSumOfProducts(const double* x, double xMean, const double* y, double yMean, long n)
{
    double sum = 0.0;
    for (long i = 0; i < n; ++i) sum += (x[i] - xMean) * (y[i] - yMean);
    return sum;
}
