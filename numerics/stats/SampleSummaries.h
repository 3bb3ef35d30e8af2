#pragma once
// Sample summaries that skip the undefined value (exact equality; a NaN counts as defined)
// and report how many values they used, and the paired and unpaired t and z tests.
//
// Counts of the summaries are in/out: on entry the number of entries to read, on return
// (where said) the number of defined values used. The tests take their counts by value and
// expect compacted data. Nothing is logged; what cannot be formed is the undefined value,
// or 0 from a test with the outputs not yet written left alone.
#include <cstdint>

// Sum of the defined values; *n = their number. None: the undefined value, *n = 0.
double get_sum(double* v, int32_t* n);
// Sum of squares of the defined values; *n = their number. None: 0.
double get_qsum(double* v, int32_t* n);
// Sum of x*y where both are defined; *n = the number of such pairs. None: 0.
double get_xysum(double* x, double* y, int32_t* n);
// Mean of the defined values; *n = their number. None: the undefined value, *n = 0.
double get_mean(double* v, int32_t* n);
// Sample variance (divisor m - 1) in two passes; *n = m. *n <= 1 on entry or m <= 1: the
// undefined value with *n unchanged.
double get_variance(double* v, int32_t* n);
double get_sdv(double* v, int32_t* n);
// The variance as above with the mean, smallest, largest and sum of the defined values.
// *n <= 1 on entry: all four outputs and the result undefined; m <= 1: result undefined,
// outputs and *n untouched.
double get_variance_mean_min_max_sum(double* v, int32_t* n, double* mean, double* min, double* max, double* sum);
// Standard deviation times sqrt(1/m); undefined for n <= 1 or an undefined deviation.
double Get_Standard_Error(double* v, int n);
// Half-width s*sqrt(1/m)*t of the c % confidence interval of the mean (t two-tailed for
// m - 1 degrees of freedom); writes the mean. Undefined (mean not written) for n <= 1 or an
// undefined deviation.
double Get_ConfidenceIntervalWidth_And_Mean(double* v, int n, double c, double* mean);
// 1 when the standard deviation is defined; writes both (either may be undefined). n <= 1:
// 0 with nothing written.
int GetMeanAndStandardDeviationOfVector(double* v, int n, double* mean, double* sd);
// Every defined x becomes (x - mean)/s in place; 0 with the array untouched for n <= 1 or
// s undefined or 0.
int StandardizeVector(double* v, int n);
// Two-tailed critical Student t for confidence c in percent.
double GetCriticalTwoTailed_t(double c, long df);
// a/b into *out and 1; 0 with *out untouched when b is 0.
int Del_If_MULIG(double* out, double a, double b);

// Probability (six decimals, truncated) that a Student t with df degrees of freedom lies
// within +-t, by a normal approximation of F(1, df); callers use 1 minus it as p.
double get_t_int(double t, int df);

// Paired t test: |t|, df = n - 1, two-sided p. 0 when the deviation of the differences is
// undefined or 0 (outputs untouched), or when t is 0 (*t = 0).
int pair_t_test(double* x, double* y, int n, double* t, int32_t* df, double* p);
// Paired t test with the 95 % and 99 % limits of the mean difference. 0 with nothing
// written when n <= 1, the corrected sums of squares multiply to below 1e-32, or the
// difference between the samples is constant (its spread vanishes).
int pair_t_test_NEW(double* x, double* y, long n, double* t, int32_t* df, double* p, double* upper95,
                    double* lower95, double* upper99, double* lower99);
// The limits only; 0 when n <= 1.
int pair_t_test_CI(double* x, double* y, long n, double* upper95, double* lower95, double* upper99,
                   double* lower99);
// Paired z test with known variances: |z|, df = n - 1, one-sided normal p. *p is 0 first;
// 0 when n <= 1, the sums-of-squares guard trips or the difference's spread vanishes; with
// z = 0: *z = 0, *p = 0.5 and 0.
int pair_z_test_NEW(double* x, double* y, long n, double varX, double varY, double* z, int32_t* df, double* p);
// Pooled-variance t test: pooled variance, signed t, df = nx + ny - 2, standard error and
// limits. 0 when nx < 2 or ny < 2, or when both samples are constant (nothing written).
int Unpaired_t_Test(double* x, double* y, long nx, long ny, double* pooledVariance, double* t, double* df,
                    double* standardError, double* upper95, double* lower95, double* upper99, double* lower99);
// z = (mean x - mean y) / sqrt(varX/nx + varY/ny), df = nx + ny - 2. 0 when nx < 2 or
// ny < 2, or when the given variances leave no spread (nothing written).
int Unpaired_z_Test(double* x, double* y, long nx, long ny, double varX, double varY, double* z, double* df);
