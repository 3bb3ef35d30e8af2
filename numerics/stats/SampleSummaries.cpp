#include "numerics/stats/SampleSummaries.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/stats/DefinedValues.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Rounding of the sums leaves a few units in the last place where the spread of the
// difference between two samples is exactly zero; below this share of the two standard
// errors' squares the difference counts as constant.
constexpr double kVanishingSpread = 1e-12;

// Means and sums of squares and products about the means of two paired samples and of their
// differences d = x - y, by two passes in extended precision (the second corrected by the
// deviations' own sums): never Σx² - (Σx)²/n, which cancels to noise for data far from
// zero. The mean difference is the mean of the differences, which keeps its digits where
// the difference of two means near 10¹² would not.
struct PairedSums {
    double meanX = 0, meanY = 0, meanD = 0;
    double sxx = 0, syy = 0, sxy = 0, sdd = 0;
};

PairedSums SumPairs(const double* x, const double* y, long n)
{
    PairedSums s;
    long double sx = 0, sy = 0, sd = 0;
    for (long i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
        sd += static_cast<long double>(x[i]) - y[i];
    }
    const long double mx = sx / n, my = sy / n, md = sd / n;
    long double ax = 0, ay = 0, ad = 0, xx = 0, yy = 0, xy = 0, dd = 0;
    for (long i = 0; i < n; ++i) {
        const long double a = x[i] - mx, b = y[i] - my, d = (static_cast<long double>(x[i]) - y[i]) - md;
        ax += a;
        ay += b;
        ad += d;
        xx += a * a;
        yy += b * b;
        xy += a * b;
        dd += d * d;
    }
    s.meanX = static_cast<double>(mx + ax / n);
    s.meanY = static_cast<double>(my + ay / n);
    s.meanD = static_cast<double>(md + ad / n);
    s.sxx = static_cast<double>(xx - ax * ax / n);
    s.syy = static_cast<double>(yy - ay * ay / n);
    s.sxy = static_cast<double>(xy - ax * ay / n);
    s.sdd = static_cast<double>(dd - ad * ad / n);
    return s;
}

// The sums of n pairs; false for fewer than two pairs or where either sample is constant.
bool SumVaryingPairs(const double* x, const double* y, long n, PairedSums* s)
{
    if (n <= 1)
        return false;
    *s = SumPairs(x, y, n);
    return !(std::fabs(s->sxx * s->syy) < 1e-32);
}

// Lower and upper limits of d -/+ width, stored as upper and lower.
void StoreLimits(double centre, double width, double* upper, double* lower)
{
    double lo = centre - width;
    double hi = centre + width;
    if (lo > hi) {
        double swap = lo;
        lo = hi;
        hi = swap;
    }
    *upper = hi;
    *lower = lo;
}

double MeanDifferenceStandardError(const PairedSums& s, long n)
{
    double dn = static_cast<double>(n);
    return std::sqrt(s.sdd / (dn - 1)) / std::sqrt(dn);
}

// The second pass of the variance of the m defined values of v[0..n-1] about their mean;
// the deviations' own sum takes back the rounding of the mean, which would otherwise add m
// times its square (corrected two-pass). visit(x) sees each value on the way.
template <typename Visit>
double CorrectedVarianceAbout(const double* v, int32_t n, double mean, int32_t m, Visit visit)
{
    double ss = 0, deviations = 0;
    ForEachDefinedValue(v, n, [&](double x) {
        deviations += x - mean;
        ss += (x - mean) * (x - mean);
        visit(x);
    });
    return (ss - deviations * deviations / m) / (m - 1);
}

// The standard deviation of the defined values of v[0..n-1], with their count in *m; the
// undefined value for n <= 1 or when it cannot be formed.
double DeviationAndCount(double* v, int n, int32_t* m)
{
    *m = n;
    if (n <= 1)
        return UNDEFINED_VALUE;
    return get_sdv(v, m);
}

}   // namespace

double get_sum(double* v, int32_t* n)
{
    double sum = 0;
    *n = ForEachDefinedValue(v, *n, [&sum](double x) { sum += x; });
    return *n == 0 ? UNDEFINED_VALUE : sum;
}

double get_qsum(double* v, int32_t* n)
{
    double sum = 0;
    *n = ForEachDefinedValue(v, *n, [&sum](double x) { sum += x * x; });
    return sum;
}

double get_xysum(double* x, double* y, int32_t* n)
{
    double sum = 0;
    int32_t m = 0;
    for (int32_t i = 0; i < *n; ++i)
        if (x[i] != UNDEFINED_VALUE && y[i] != UNDEFINED_VALUE) {
            sum += x[i] * y[i];
            ++m;
        }
    *n = m;
    return sum;
}

double get_mean(double* v, int32_t* n)
{
    double sum = get_sum(v, n);
    if (*n == 0)
        return UNDEFINED_VALUE;
    return sum / *n;
}

double get_variance(double* v, int32_t* n)
{
    if (*n <= 1)
        return UNDEFINED_VALUE;
    int32_t m = *n;
    double mean = get_mean(v, &m);
    if (m <= 1)
        return UNDEFINED_VALUE;
    const double variance = CorrectedVarianceAbout(v, *n, mean, m, [](double) {});
    *n = m;
    return variance;
}

double get_sdv(double* v, int32_t* n)
{
    double variance = get_variance(v, n);
    if (variance == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    return std::sqrt(variance);
}

double get_variance_mean_min_max_sum(double* v, int32_t* n, double* mean, double* min, double* max, double* sum)
{
    if (*n <= 1) {
        *mean = *min = *max = *sum = UNDEFINED_VALUE;
        return UNDEFINED_VALUE;
    }
    int32_t m = *n;
    double average = get_mean(v, &m);
    if (m <= 1)
        return UNDEFINED_VALUE;
    double total = 0;
    double smallest = UNSET_MINIMUM;
    double largest = UNSET_MAXIMUM;
    const double variance = CorrectedVarianceAbout(v, *n, average, m, [&](double x) {
        total += x;
        smallest = x < smallest ? x : smallest;
        largest = x > largest ? x : largest;
    });
    *mean = average;
    *min = smallest;
    *max = largest;
    *sum = total;
    *n = m;
    return variance;
}

double Get_Standard_Error(double* v, int n)
{
    int32_t m = 0;
    const double s = DeviationAndCount(v, n, &m);
    if (s == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    return s * std::sqrt(1.0 / m);
}

double Get_ConfidenceIntervalWidth_And_Mean(double* v, int n, double c, double* mean)
{
    int32_t m = 0;
    const double s = DeviationAndCount(v, n, &m);
    if (s == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    int32_t k = n;
    *mean = get_mean(v, &k);
    P_Values values;
    double t = values.AStudT(1 - c / 100, m - 1);
    return s * std::sqrt(1.0 / m) * t;
}

int GetMeanAndStandardDeviationOfVector(double* v, int n, double* mean, double* sd)
{
    if (n <= 1)
        return 0;
    int32_t m = n;
    *mean = get_mean(v, &m);
    m = n;
    *sd = get_sdv(v, &m);
    return *sd != UNDEFINED_VALUE ? 1 : 0;
}

int StandardizeVector(double* v, int n)
{
    if (n <= 1)
        return 0;
    int32_t m = n;
    double s = get_sdv(v, &m);
    if (s == UNDEFINED_VALUE || s == 0)
        return 0;
    m = n;
    double mean = get_mean(v, &m);
    const double beyond = MeanBeyond(v, n, mean, UNDEFINED_VALUE);
    for (int i = 0; i < n; ++i)
        if (v[i] != UNDEFINED_VALUE)
            v[i] = ((v[i] - mean) - beyond) / s;
    return 1;
}

double GetCriticalTwoTailed_t(double c, long df)
{
    P_Values* values = new P_Values;
    double t = values->AStudT(1 - c / 100, df);
    delete values;
    return t;
}

int Del_If_MULIG(double* out, double a, double b)
{
    if (b == 0)
        return 0;
    *out = a / b;
    return 1;
}

double get_t_int(double t, int df)
{
    double F = t * t;
    double d = df;
    double x, a, c, b;
    if (F >= 1) {
        x = F;
        a = 2 / (9 * d);
        c = 2.0 / 9;
        b = d;
    } else {
        x = 1 / F;
        a = 2.0 / 9;
        c = 2 / (9 * d);
        b = 1;
    }
    double third = std::pow(x, 1.0 / 3);
    double z = std::fabs((1 - a) * third - 1 + c) / std::sqrt(a * third * third + c);
    if (b <= 4)
        z = z * (1 + 0.08 * z * z * z * z / (b * b * b));
    double s = 1 + z * (0.196854 + z * (0.115194 + z * (0.000344 + z * 0.019527)));
    double q = 0.5 / (s * s * s * s);
    double value = F < 1 ? q : 1 - q;
    return std::floor(value * 1000000) / 1000000;
}

int pair_t_test(double* x, double* y, int n, double* t, int32_t* df, double* p)
{
    if (n <= 0)
        return 0;
    double* d = new (std::nothrow) double[n];
    if (!d)
        return 0;
    for (int i = 0; i < n; ++i)
        d[i] = x[i] - y[i];
    int32_t m = n;
    double s = get_sdv(d, &m);
    m = n;
    double mean = get_mean(d, &m);
    delete[] d;
    if (s == UNDEFINED_VALUE || std::fabs(s) == 0)
        return 0;
    double value = std::fabs(std::sqrt(static_cast<double>(n)) * mean / s);
    if (value == 0) {
        *t = 0;
        return 0;
    }
    *t = value;
    *df = n - 1;
    *p = 1 - get_t_int(value, n - 1);
    return 1;
}

int pair_t_test_NEW(double* x, double* y, long n, double* t, int32_t* df, double* p, double* upper95,
                    double* lower95, double* upper99, double* lower99)
{
    PairedSums s;
    if (!SumVaryingPairs(x, y, n, &s))
        return 0;
    double dn = static_cast<double>(n);
    double D = s.meanD;
    double SEx = std::sqrt(s.sxx / (dn - 1)) / std::sqrt(dn);
    double SEy = std::sqrt(s.syy / (dn - 1)) / std::sqrt(dn);
    // SEx² + SEy² - 2r·SEx·SEy is the squared standard error of the mean difference; formed
    // from the differences themselves it does not cancel when the samples are closely
    // correlated, as paired samples are.
    double squares = SEx * SEx + SEy * SEy;
    double SEd = MeanDifferenceStandardError(s, n);
    double spread = SEd * SEd;
    if (!(spread > kVanishingSpread * squares))
        return 0;
    double value = std::fabs(D / std::sqrt(spread));

    P_Values values;
    int32_t freedom = NearestInteger(dn - 1);
    double t95 = values.AStudT(0.05, freedom);
    double t99 = values.AStudT(0.01, freedom);
    StoreLimits(D, SEd * t95, upper95, lower95);
    StoreLimits(D, SEd * t99, upper99, lower99);
    *df = static_cast<int32_t>(n - 1);
    if (value != 0) {
        *t = value;
        *p = 1 - get_t_int(value, static_cast<int>(n - 1));
    } else {
        *t = 0;
        *p = 1;
    }
    return 1;
}

int pair_t_test_CI(double* x, double* y, long n, double* upper95, double* lower95, double* upper99,
                   double* lower99)
{
    if (n <= 1)
        return 0;
    PairedSums s = SumPairs(x, y, n);
    double D = s.meanD;
    double SEd = MeanDifferenceStandardError(s, n);
    P_Values values;
    int32_t freedom = NearestInteger(static_cast<double>(n) - 1);
    StoreLimits(D, SEd * values.AStudT(0.05, freedom), upper95, lower95);
    StoreLimits(D, SEd * values.AStudT(0.01, freedom), upper99, lower99);
    return 1;
}

int pair_z_test_NEW(double* x, double* y, long n, double varX, double varY, double* z, int32_t* df, double* p)
{
    *p = 0;
    PairedSums s;
    if (!SumVaryingPairs(x, y, n, &s))
        return 0;
    double dn = static_cast<double>(n);
    double r = s.sxy / std::sqrt(s.sxx * s.syy);
    double SEx = std::sqrt(varX) / std::sqrt(dn);
    double SEy = std::sqrt(varY) / std::sqrt(dn);
    double squares = SEx * SEx + SEy * SEy;
    double spread = squares - 2 * r * SEx * SEy;
    if (!(spread > kVanishingSpread * squares))
        return 0;
    double D = s.meanD;
    double value = std::fabs(D / std::sqrt(spread));
    if (value != 0) {
        *z = value;
        *df = static_cast<int32_t>(n - 1);
        *p = NormalProbabilityApproximation(value);
        return 1;
    }
    *z = 0;
    *p = 0.5;
    return 0;
}

int Unpaired_t_Test(double* x, double* y, long nx, long ny, double* pooledVariance, double* t, double* df,
                    double* standardError, double* upper95, double* lower95, double* upper99, double* lower99)
{
    if (nx < 2 || ny < 2)
        return 0;
    // Both means as deviations from one origin, so their difference keeps its digits.
    const double origin = x[0];
    double mx = CentredMean(x, nx, origin);
    double my = CentredMean(y, ny, origin);
    double D = mx - my;
    // The squares to the scale of the larger spread: samples spread over 1e300 have a
    // standard error and a t though their variance is beyond a double.
    const int e = std::max(DeviationExponent(x, nx, mx, origin), DeviationExponent(y, ny, my, origin));
    double SS = CentredSumOfSquaresToScale(x, nx, mx, e, origin) + CentredSumOfSquaresToScale(y, ny, my, e, origin);
    double dnx = static_cast<double>(nx);
    double dny = static_cast<double>(ny);
    double freedom = dnx + dny - 2;
    double SE = std::ldexp(std::sqrt(SS / freedom * (1 / dnx + 1 / dny)), e);
    if (!(SE > 0))
        return 0;
    *t = D / SE;
    *df = freedom;
    *pooledVariance = std::ldexp(SS / freedom, 2 * e);
    *standardError = std::ldexp(std::sqrt((dnx + dny) / (dnx * dny) * SS / freedom), e);
    P_Values values;
    int32_t whole = NearestInteger(freedom);
    StoreLimits(D, SE * values.AStudT(0.05, whole), upper95, lower95);
    StoreLimits(D, SE * values.AStudT(0.01, whole), upper99, lower99);
    return 1;
}

int Unpaired_z_Test(double* x, double* y, long nx, long ny, double varX, double varY, double* z, double* df)
{
    if (nx < 2 || ny < 2)
        return 0;
    double spread = varX / static_cast<double>(nx) + varY / static_cast<double>(ny);
    if (!(spread > 0))
        return 0;
    *z = (CentredMean(x, nx, x[0]) - CentredMean(y, ny, x[0])) / std::sqrt(spread);
    *df = static_cast<double>(nx + ny - 2);
    return 1;
}
