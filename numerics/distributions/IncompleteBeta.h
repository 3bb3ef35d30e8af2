#pragma once
// An accurate incomplete beta ratio, its inverse, the F distribution built on them and the
// two-sample variance-ratio (F) test. Separate from the calculator of ProbabilityDistributions.h,
// which has its own incomplete beta. A result that cannot be formed is the undefined value.
//
// Single thread only: the series term counts, the log-gamma limits and the inverse's trial
// value are kept in statics made on first use.

// Number of Chebyshev terms to use: adding the absolute coefficients from the last one
// backwards, the index of the one whose addition first makes the sum exceed eta; 0 when
// count < 1.
int chebyshev_init(const double* coefficients, int count, double eta);
// 1 smallest normal, 2 largest, 3 2^-53, 4 2^-52, 5 log10(2); any other selector 0.
double DFPMachineStuff(int which);
// log(1 + x), accurate for small x; undefined for x <= -1.
double logrelerr(double x);
// The Stirling correction of log Gamma(x) for 10 <= x < xmax; undefined elsewhere.
double lgammacor(double x);
// log B(a, b); undefined unless both are positive and finite.
double lbeta(double a, double b);
// I_x(a, b) with no argument checks.
double Prob_Beta_A(double x, double a, double b);
// I_x(a, b): undefined when a <= 0 or b <= 0 (or any argument is NaN); 0 for x <= 0; 1 for x >= 1.
double Prob_Beta_B(double x, double a, double b);
// x with I_x(a, b) = alpha; alpha 0 and 1 return themselves; undefined for negative a or b,
// alpha outside [0, 1], or no log beta.
double Q_Beta_B(double alpha, double a, double b);
// P(X <= F); undefined when a df is not positive; 0 for F <= 0.
double probability_f(double f, double df1, double df2);
// The F quantile; undefined when a df is not positive or p >= 1; 0 for p <= 0.
double quantile_f(double p, double df1, double df2);
// quantile_f(1 - alpha): the critical F of an upper-tail test at level alpha.
double GetUpperPercentagePoint_FCritical(double alpha, double df1, double df2);
// The variance-ratio test: df1 = nx - 1, df2 = ny - 1, F = varX / varY, both tails' p, the
// critical values at alpha and alpha/2 and the two-sided p. The sample arrays are not read.
void GetFtest(double alpha, double* x, double* y, double varX, double varY, long nx, long ny, double* f, double* df1,
              double* df2, double* pUpper, double* criticalUpper, double* pLower, double* criticalLower,
              double* criticalLowerHalf, double* criticalUpperHalf, double* pTwoSided);
