#pragma once
#include <cstdint>
// Critical values of tests from constant tables, with their lookup rules, and the
// omega-squared effect sizes of two-way analyses of variance. A negative critical value
// means that none exists (the sample is too small); nothing here logs.
//
// Level codes of the correlation and signed-rank tables: 2 two-tailed 0.05, 3 0.02, 4 0.01,
// any other value 0.10. Kendall's tau: 1 is 0.01, 2 is 0.02, 3 is 0.05, 4 is 0.10, any other
// value 0.20. Kolmogorov: 95, 98 and 99 select 0.05, 0.02 and 0.01, any other value 0.10.

// Two-sided Dunnett critical value for k groups (control included) and df degrees of
// freedom, computed from the distribution (DunnettDistribution.h) for any alpha, df and k,
// to 10 digits. 0 when df < 2 or k <= 2; the undefined value when alpha is not a
// probability (NaN, infinite, <= 0 or >= 1) or no critical value can be found.
double GetDunnetCriticalValue(double alpha, long df, long k);
// The published tables for alpha 0.01, 0.05, 0.1 and 0.2 (two decimals) and their lookup,
// kept for the quick reading they give; one table of 31 rows (column 0 the df key, columns 1 to 10 k = 3 to 12):
// k >= 13 extrapolates along the row, df between keys interpolates linearly, df above 120
// between the rows for 120 and one million (infinity).
double GetDunnetFromTable(const double (*table)[11], long df, long k);

// Sphericity tables: 57 rows of 13 (column 0 the sample-size key, 1 the upper-tail
// probability 0.25, 0.15 or 0.05, 2 to 12 the critical values for p = 2 to 12, -1 where
// p >= n). The probability row nearest to alpha is used (ties to the larger probability);
// a value between keys or beyond p = 12 is interpolated and sets *approximate to 1. A lookup
// that would use a -1 entry, a negative result or a size beyond the last key answers the
// undefined value.
double GetCriticalValueForSphericityFromTable(const double (*table)[13], long n, double alpha, long p,
                                              int32_t* approximate);
// Undefined unless n > 2, p > 1 and p < n.
double GetCriticalValueForBestInvariantTestSphericity(long n, double alpha, long p, int32_t* approximate);
// s samples of n subjects; s >= 5 extrapolates through s = 3 and 4 (and sets the flag).
// Undefined when s < 2, n < 3, p < 2 or p >= n.
double GetCriticalValueForMultiSampleSphericity(long s, long n, double alpha, long p, int32_t* approximate);

// Critical T of the Wilcoxon signed-rank test; -1 when n < 1 or n > 50.
double GetCriticalValueForWilcoxonMatchSignAndSign(long n, int level);
// Critical r of Pearson's coefficient; -1 when df < 1.
double GetCriticalValueForPearsonsProdMomentRho(long df, int level);
// Critical rho of Spearman's coefficient; -1 when not available.
double GetCriticalValueForSpearmansRho(long n, int level);
// Critical U for samples of n1 and n2 (up to 20 each): tails 2 selects the two-tailed
// tables, any other value the one-tailed ones; alpha code 1 is 0.05, any other 0.01.
double GetMannWhitneyCriticalUValue(long n1, long n2, int tails, int alphaCode);
// Critical D of the one-sample Kolmogorov test (c / sqrt(n) above 40); -1 for n < 1.
double Kolmogorov_Two_Tail_CV(long n, int confidencePercent);
// Critical two-tailed tau; 1 when n <= 3.
double Kendal_Tau_Theta_CV_Two_Tail(long n, int level);

// With N = a b n: omega^2 = (F - 1) d / ((F - 1) d + N), d the effect's degrees of freedom
// (a - 1, b - 1, (a - 1)(b - 1)).
void GetOmegasForMixedTwoWayAnova(long a, long b, long n, double fA, double fB, double fAB, double* omegaA,
                                  double* omegaB, double* omegaAB);
void GetOmegasForTwoWayWithinAnova(long a, long b, long n, double fA, double fB, double fAB, double* omegaA,
                                   double* omegaB, double* omegaAB);
