#pragma once
// Closed-form approximations for places where speed matters more than the last digits:
// normal, chi-square, Student t and F percent points, the Student t distribution function,
// the one-sided normal tail, a t statistic and confidence intervals for a mean, the
// standard deviations of a confidence ellipse, the cosine of an angle in degrees with exact
// snapping at the right angles, and sign transfer.
//
// A percent point that cannot be formed (a probability outside (0, 1), degrees of freedom
// that leave no distribution) is the undefined value, never a NaN.

// The cosine of an angle in degrees; exactly 0 within 0.0001 of 90 and 270, exactly 1
// within 0.0001 of 0 and 360. The degree factor is the eleven-decimal 0.00555555556.
double COS_DEG(double degrees);

// One-sided normal tail P(Z >= |z|): half of P_Values::Norm.
double NormalProbabilityApproximation(double z);
// Student t distribution function P(T <= t); 0.5 for df of 0 or less.
double tProbablility(double t, long df);
// 0 when n <= 0 or the variance is exactly 0 (outputs untouched); else 1 with
// standardError = sqrt(variance / n) and t = (mean - hypothesisedMean) / standardError.
int tTestOnMean(double mean, double variance, double hypothesisedMean, long n, double* standardError, double* t);

// z with P(Z <= z) about p (good to about 0.003).
double NormalPercentPointApproximation(double p);
double ChiSquaredPercentPointApproximation(double p, long df);
// The absolute value of the Student t percent point: p and 1 - p give the same value.
double t_PercentPointApproximation(double p, long df);
// The F percent point with lower-tail probability p.
double FPercentPointApproximation(double p, long df1, long df2);
// FPercentPointApproximation(confidence / 100, 2, whole part of (n + 0.1) - 2).
double GetNumberOfStandardDeviationsCorrespondingToThisConfidencePercent(double confidencePercent, double n);

// Both bounds are first set to the mean; 0 for n < 1, a standard error of exactly 0 or no
// t percent point for n - 1 degrees of freedom; else 1 with mean -/+ t * standardError.
int ConfIntForMean(double mean, double standardError, long n, double alpha, double* lower, double* upper);
// 0 with the outputs untouched for n <= 0, a variance of exactly 0 or no t percent point;
// else 1 with the standard error sqrt(variance / n) and the interval around the mean.
int ConfIntForMean(double mean, double variance, long n, double alpha, double* standardError, double* lower,
                   double* upper);

// ln Gamma(x) of a whole or half-whole x; equals P_Values::lnGamma.
double LnGamma(double x);

// |a| when b >= 0 (negative zero included), else -|a|; Copysign treats a NaN b as negative,
// and so do the other two.
double Copysign(double a, double b);
double FORTRANSIGN_SIGN(double a, double b);
double Loc_sign(double a, double b);
