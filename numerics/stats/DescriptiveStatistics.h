#pragma once
// One number from one array while skipping missing entries: sum, extremes, mean, median,
// variance, standard deviation, standard error, range, skewness and kurtosis. Only the
// exact undefined value is missing here; the unset limits and a NaN are ordinary numbers.
// A result that cannot be formed is the undefined value itself, so callers can pass it on
// to cells, tables and formatters unchanged. The caller's count is never changed.
#include <cstdint>

double CalculateSum(double* v, long n);
// Largest (smallest) defined value; the running value starts at the unset limit, so a set
// lying at or beyond it answers that limit.
double CalculateMax(double* v, long n);
double CalculateMin(double* v, long n);
// Smallest entry as a double; undefined for a count of 0 or less.
double CalculateMin(int32_t* v, long n);
double CalculateMean(double* v, long n);
// Middle value (mean of the two middle values for an even number) of the defined values.
double CalculateMedian(double* v, long n);
double CalculateVariance(double* v, long n);
double CalculateStandardDeviation(double* v, long n);
// Of each of k columns of n entries, into the outputs given (any may be null): the mean,
// variance and standard deviation, each the same to the bit as CalculateMean,
// CalculateVariance and CalculateStandardDeviation give it (every column's sums are its
// own, in its own order), with four columns a pass.
void CalculateMeansAndVariances(double* const* columns, long n, long k, double* means, double* variances,
                                double* deviations);
double CalculateStandardError(double* v, long n);
double CalculateRange(double* v, long n);
// Bias-corrected sample skewness; undefined below three defined values or for a deviation
// that is undefined or below 1e-90.
double CalculateSkewness(double* v, long n);
double CalculateSkewnessJMPWay(double* v, long n);
// Bias-corrected sample excess kurtosis (0 for a normal population); undefined below four
// defined values or for a deviation that is undefined or below 1e-90.
double CalculateKurtosis(double* v, long n);
// 0 for exactly the undefined value, else the argument.
double ReturnValueOrZeroIfUndefined(double x);
// All four at once. A deviation that is undefined or below 1e-90: 2147483647, nothing
// written. Otherwise 1 with all four written; a statistic that needs more defined values
// than there are is written as the undefined value.
int CalculateKurtosisSkewnessMeanAndStdev(double* v, long n, double* kurtosis, double* skewness, double* mean,
                                          double* standardDeviation);
