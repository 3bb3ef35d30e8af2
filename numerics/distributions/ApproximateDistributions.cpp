/*
 * Computes percent points of the normal, chi-squared, t and F distributions by short formulas,
 * with a few related probabilities, intervals and sign helpers. NormalPercentPointApproximation is
 * the base: the other percent points transform its z, and pass UNDEFINED_VALUE on when it has
 * none. The interval routines build on the t point and turn an undefined one into a return of 0.
 */
#include "numerics/distributions/ApproximateDistributions.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ProbabilityDistributions.h"

#include <cmath>

namespace {

// Overflow and NaN become the one marker that callers compare with.
double FiniteOrUndefined(double value)
{
    return std::isfinite(value) ? value : UNDEFINED_VALUE;
}

}   // namespace

double COS_DEG(double x)
{
    // The factor below is a rounded 1/180, which puts 90 degrees about 1.3e-9 radians past pi/2;
    // without this case the cosine would be about -1.3e-9 instead of 0.
    if (std::fabs(x - 90) < 0.0001)
        return 0;
    if (std::fabs(x - 270) < 0.0001)
        return 0;
    if (std::fabs(x - 360) < 0.0001)
        return 1;
    if (std::fabs(x) < 0.0001)
        return 1;
    // Both products in extended precision, rounded once: drawn angles keep the values the
    // charts were laid out with.
    long double radians = static_cast<long double>(x) * static_cast<long double>(0.00555555556) *
                          static_cast<long double>(3.141592653589793);
    return std::cos(static_cast<double>(radians));
}

double NormalProbabilityApproximation(double z)
{
    P_Values* values = new P_Values;
    double p = 0.5 * values->Norm(z);
    delete values;
    return p;
}

// Lower-tail probability from the finite series in the angle atan(t / sqrt(n)), which differs for
// odd and even n. For t = 1, n = 1 gives 0.75 and n = 2 about 0.789.
double tProbablility(double t, long n)
{
    if (n <= 0)
        return 0.5;
    double theta = std::atan(t / std::sqrt(static_cast<double>(n)));
    double s = std::sin(theta);
    double c = std::cos(theta);
    double c2 = c * c;
    double A = 0;
    if (n % 2 != 0) {
        if (n > 1) {
            double term = c;
            double sum = c;
            // Each pass adds the next odd power of the cosine: n = 5 adds only c^3 * 2/3, n = 3
            // nothing.
            for (long k = 3; k < n; k += 2) {
                term = term * c2 * static_cast<double>(k - 1) / static_cast<double>(k);
                sum += term;
            }
            A = s * sum;
        }
        return (1 + (theta + A) * 0.636619772) / 2;
    }
    double term = 1;
    double sum = 1;
    for (long k = 2; k < n; k += 2) {
        term = term * c2 * static_cast<double>(k - 1) / static_cast<double>(k);
        sum += term;
    }
    A = s * sum;
    return (1 + A) / 2;
}

// On a return of 0 neither output is written.
int tTestOnMean(double mean, double variance, double hypothesisedMean, long n, double* standardError, double* t)
{
    if (n <= 0 || variance == 0)
        return 0;
    double se = std::sqrt(variance / static_cast<double>(n));
    *standardError = se;
    *t = (mean - hypothesisedMean) / se;
    return 1;
}

double NormalPercentPointApproximation(double p)
{
    // The smaller of p and 1 - p: 0.975 gives 0.025, then t = 2.716 and z = 1.960. The negated
    // test below also turns away NaN and any p outside the open range 0 to 1.
    double tail = 1 - (std::fabs(p - 0.5) + 0.5);
    if (!(tail > 0))
        return UNDEFINED_VALUE;
    double t = std::sqrt(-2 * std::log(tail));
    double z = t - (2.30753 + 0.27061 * t) / (1 + 0.99229 * t + 0.04481 * t * t);
    return p >= 0.5 ? z : -z;
}

double ChiSquaredPercentPointApproximation(double p, long n)
{
    double z = NormalPercentPointApproximation(p);
    if (z == UNDEFINED_VALUE || n <= 0)
        return UNDEFINED_VALUE;
    // Cube-root normal approximation: p = 0.95 with n = 10 gives about 18.3.
    double h = 2.0 / (9.0 * static_cast<double>(n));
    double base = 1 - h + z * std::sqrt(h);
    return FiniteOrUndefined(static_cast<double>(n) * base * base * base);
}

double t_PercentPointApproximation(double p, long n)
{
    double z = NormalPercentPointApproximation(p);
    if (z == UNDEFINED_VALUE || n <= 0)
        return UNDEFINED_VALUE;
    double dn = static_cast<double>(n);
    double g = z * (1 + 2.0 / (8.0 * dn + 1));
    // The square root drops the sign of z, so p and 1 - p give the same non-negative value;
    // ConfIntForMean relies on this when it passes alpha / 2. For p = 0.025 and n = 10 it is about
    // 2.23.
    return FiniteOrUndefined(std::sqrt(dn * (std::exp(g * g / dn) - 1)));
}

double FPercentPointApproximation(double p, long m, long n)
{
    double z = NormalPercentPointApproximation(p);
    if (z == UNDEFINED_VALUE || m <= 0 || n <= 0)
        return UNDEFINED_VALUE;
    double dm = static_cast<double>(m);
    double dn = static_cast<double>(n);
    // The cube-root approximation fails for one to three denominator degrees of freedom
    // (its small-sample correction gives -138 for F(0.95; 3, 1), whose value is 215.7):
    // there the exact inverse answers, so confidence regions of four or five points are
    // right.
    if (n <= 3) {
        // Keeps m well inside the range of the int cast.
        if (m > 1000000) return UNDEFINED_VALUE;
        return P_Values().fpercentpoint(p, static_cast<int>(m), static_cast<int>(n));
    }
    double a = 2.0 / (9.0 * dm);
    double b = 2.0 / (9.0 * dn);
    double c = a + b - a * b - 1;
    double d = 1 + b * (b - z * z - 2);
    // The larger root of a quadratic in the cube root of F; a negative radicand yields NaN, which
    // ends as undefined.
    double r = (std::sqrt(c * c - (1 + a * (a - z * z - 2)) * d) - c) / d;
    return FiniteOrUndefined(r * r * r);
}

double GetNumberOfStandardDeviationsCorrespondingToThisConfidencePercent(double confidencePercent, double n)
{
    // Adding 0.1 lets a count such as 9.9999 become 10 instead of 9. The size test comes before
    // the cast to long and also stops NaN.
    double whole = std::trunc(n + 0.1);
    if (!(std::fabs(whole) < 2e9))
        return UNDEFINED_VALUE;
    return FPercentPointApproximation(confidencePercent / 100, 2, static_cast<long>(whole) - 2);
}

// Failure leaves both limits at the mean; n = 1 fails through the zero degrees of freedom.
int ConfIntForMean(double mean, double standardError, long n, double alpha, double* lower, double* upper)
{
    *lower = mean;
    *upper = mean;
    if (n < 1 || standardError == 0)
        return 0;
    double t = t_PercentPointApproximation(alpha / 2, n - 1);
    if (t == UNDEFINED_VALUE)
        return 0;
    *lower = mean - t * standardError;
    *upper = mean + t * standardError;
    return 1;
}

// Takes the variance rather than the standard error and, unlike the overload above, writes no
// output on failure.
int ConfIntForMean(double mean, double variance, long n, double alpha, double* standardError, double* lower,
                   double* upper)
{
    if (n <= 0 || variance == 0)
        return 0;
    double t = t_PercentPointApproximation(alpha / 2, n - 1);
    if (t == UNDEFINED_VALUE)
        return 0;
    double se = std::sqrt(variance / static_cast<double>(n));
    *standardError = se;
    *lower = mean - t * se;
    *upper = mean + t * se;
    return 1;
}

double LnGamma(double x)
{
    P_Values values;
    return values.lnGamma(x);
}

double Copysign(double a, double b)
{
    // A negative zero in b counts as positive, unlike in std::copysign.
    return b >= 0 ? std::fabs(a) : -std::fabs(a);
}

double FORTRANSIGN_SIGN(double a, double b)
{
    return Copysign(a, b);
}

double Loc_sign(double a, double b)
{
    return Copysign(a, b);
}
