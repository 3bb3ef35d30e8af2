#pragma once
// The Shapiro-Wilk W test with its significance level, the normality summary the normality
// methods put in their result table, the distribution function of the studentized range and
// the normal-distribution routines beneath them. Faults come back as codes; nothing here
// writes to the error log.
#include "numerics/tables/ResultTables.h"

#include <cstdint>

// Shapiro-Wilk fault codes.
enum {
    kShapiroWilkOK = 0,
    kShapiroWilkTooFew = 1,        // n < 3
    kShapiroWilkTooMany = 2,       // n > 5000: a warning, results are still produced
    kShapiroWilkHalfTooSmall = 3,  // n2 < n/2
    kShapiroWilkBadCensoring = 4,  // censored with n < 20, or n1 > n
    kShapiroWilkTooCensored = 5,   // more than 80 % censored
    kShapiroWilkNoRange = 6,       // range of the data below 1e-19
    kShapiroWilkNotAscending = 7,
};

// Row 0 of the table: mean, standard deviation, skewness, kurtosis, W and p in columns 0 to
// 5, over the defined values. 0 on success (also with more than 5000 values), else the
// Shapiro-Wilk fault code with the table untouched.
int CalculateNormalityTests(double* values, long count, TenColumnsTenRowsTable* table);

// x[1..n] sorted ascending, a[1..n/2] the coefficients (element 0 of both unused; callers
// allocate n + 1 entries). With init false the coefficients are computed and init becomes
// true. A negative W on entry asks for the p-value of -W.
void Shapiro_Wilks_Normality_Test(bool& init, double* x, long n, long n1, long n2, double* a, double& w, double& p,
                                  int& fault);

// Upper-tail probability of the studentized range; undefined when v < 1 or r < 2.
double StudentQ(double q, double v, double r);
// P(Q <= q) for the studentized range with v degrees of freedom and r means; fault 1 (and
// probability 0) when v < 1 or r < 2; probability 0 for q < 0.
void ProbabilityRange(double q, double v, double r, int32_t* fault, double* probability);

// Normal tail area: the upper tail when upper is non-zero, else the lower tail.
double alnorm(double x, unsigned char upper);
// The z with P(Z <= z) = p (seven digits); fault 1 and z = 0 for p outside (0, 1).
void GetNormDeviateFromLowerTailOfP(double p, double& z, int& fault);
// c[0] + c[1] x + ... + c[k-1] x^(k-1).
double alg_poly_2(const double* c, int k, double x);
// x to the power y: 1 when y = 0, 1 / x^(-y) when y < 0, else exp(y ln x).
double dingyopphoyedidingy(double x, double y);
