#include "numerics/hypothesis/NormalityTests.h"

#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <cmath>
#include <vector>

namespace {

// The published constants of the W test's coefficient and significance approximations.
constexpr double kC1[6] = {0, 0.221157, -0.147981, -2.07119, 4.434685, -2.706056};
constexpr double kC2[6] = {0, 0.042981, -0.293762, -1.752461, 5.682633, -3.582633};
constexpr double kC3[4] = {0.544, -0.39978, 0.025054, -0.0006714};
constexpr double kC4[4] = {1.3822, -0.77857, 0.062767, -0.0020322};
constexpr double kC5[4] = {-1.5861, -0.31082, -0.083751, 0.0038915};
constexpr double kC6[3] = {-0.4803, -0.082676, 0.0030302};
constexpr double kC7[2] = {0.164, 0.533};
constexpr double kC8[2] = {0.1736, 0.315};
constexpr double kC9[2] = {0.256, -0.00635};
constexpr double kG[2] = {-2.273, 0.459};
constexpr double kSmall = 1e-19;

// The antisymmetric extension of a[1..n/2] to positions 1..n.
double ExtendedCoefficient(const double* a, long i, long n)
{
    long j = n + 1 - i;
    if (i == j)
        return 0;
    return i < j ? -a[i] : a[j];
}

}   // namespace

double alg_poly_2(const double* c, int k, double x)
{
    if (k <= 0)
        return 0;
    double result = c[0];
    if (k > 1) {
        double p = x * c[k - 1];
        for (int j = k - 2; j > 0; --j)
            p = (p + c[j]) * x;
        result += p;
    }
    return result;
}

double dingyopphoyedidingy(double x, double y)
{
    if (y == 0)
        return 1;
    if (y < 0)
        return 1 / dingyopphoyedidingy(x, -y);
    return std::exp(y * std::log(x));
}

double alnorm(double x, unsigned char upper)
{
    bool up = upper != 0;
    double z = x;
    if (z < 0) {
        up = !up;
        z = -z;
    }
    double a;
    if (z > 7 && (!up || z > 18.66)) {
        a = 0;   // the upper tail, beyond any digit of the result
    } else {
        double y = 0.5 * z * z;
        if (z <= 1.28) {
            a = 0.5 - z * (0.398942280444 -
                           0.399903438504 * y /
                               (y + 5.75885480458 - 29.8213557808 / (y + 2.62433121679 + 48.6959930692 / (y + 5.92885724438))));
        } else {
            a = 0.398942280385 * std::exp(-y) /
                (z - 3.8052e-8 +
                 1.00000615302 /
                     (z + 0.000398064794 +
                      1.98615381364 /
                          (z - 0.151679116635 +
                           5.29330324926 /
                               (z + 4.8385912808 - 15.1508972451 / (z + 0.742380924027 + 30.789933034 / (z + 3.99019417011))))));
        }
    }
    return up ? a : 1 - a;
}

void GetNormDeviateFromLowerTailOfP(double p, double& z, int& fault)
{
    fault = 0;
    double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        double r = 0.180625 - q * q;
        z = q * (((59.10937472 * r + 159.29113202) * r + 50.434271938) * r + 3.3871327179) /
            (((67.1875636 * r + 78.757757664) * r + 17.895169469) * r + 1);
        return;
    }
    double r = q < 0 ? p : 1 - p;
    if (!(r > 0)) {
        fault = 1;
        z = 0;
        return;
    }
    r = std::sqrt(-std::log(r));
    if (r <= 5) {
        r -= 1.6;
        z = (((0.17023821103 * r + 1.3067284816) * r + 2.75681539) * r + 1.4234372777) /
            ((0.12021132975 * r + 0.7370016425) * r + 1);
    } else {
        r -= 5;
        z = (((0.017337203997 * r + 0.42868294337) * r + 3.081226386) * r + 6.657905115) /
            ((0.012258202635 * r + 0.24197894225) * r + 1);
    }
    if (q < 0)
        z = -z;
}

void Shapiro_Wilks_Normality_Test(bool& init, double* x, long n, long n1, long n2, double* a, double& w, double& p,
                                  int& fault)
{
    p = 1;
    if (w >= 0)
        w = 1;
    const double an = static_cast<double>(n);
    const long nn2 = n / 2;
    if (n2 < nn2) {
        fault = kShapiroWilkHalfTooSmall;
        return;
    }
    if (n < 3) {
        fault = kShapiroWilkTooFew;
        return;
    }
    if (!init) {
        if (n == 3) {
            a[1] = 0.70711;
        } else {
            // Only the first n/2 normal scores enter: the rest mirror them, and a[] holds
            // no more than n/2 coefficients.
            const double an25 = an + 0.25;
            double summ2 = 0;
            for (long i = 1; i <= nn2; ++i) {
                int ignored = 0;
                GetNormDeviateFromLowerTailOfP((static_cast<double>(i) - 0.375) / an25, a[i], ignored);
                summ2 += a[i] * a[i];
            }
            summ2 *= 2;
            const double ssumm2 = std::sqrt(summ2);
            const double rsn = 1 / std::sqrt(an);
            const double a1 = alg_poly_2(kC1, 6, rsn) - a[1] / ssumm2;
            long first;
            double fac;
            if (n > 5) {
                first = 3;
                const double a2 = -a[2] / ssumm2 + alg_poly_2(kC2, 6, rsn);
                fac = std::sqrt((summ2 - 2 * (a[1] * a[1]) - 2 * (a[2] * a[2])) / (1 - 2 * (a1 * a1) - 2 * (a2 * a2)));
                a[2] = a2;
            } else {
                first = 2;
                fac = std::sqrt((summ2 - 2 * (a[1] * a[1])) / (1 - 2 * (a1 * a1)));
            }
            a[1] = a1;
            for (long i = first; i <= nn2; ++i)
                a[i] = -a[i] / fac;
        }
        init = true;
    }
    if (n1 < 3)
        return;
    const long ncens = n - n1;
    if (ncens < 0 || (ncens > 0 && n < 20)) {
        fault = kShapiroWilkBadCensoring;
        return;
    }
    const double delta = static_cast<double>(ncens) / an;
    if (delta > 0.8) {
        fault = kShapiroWilkTooCensored;
        return;
    }

    double w1;
    if (w < 0) {
        w1 = 1 + w;
        fault = kShapiroWilkOK;
    } else {
        const double range = x[n1] - x[1];
        if (range < kSmall) {
            fault = kShapiroWilkNoRange;
            return;
        }
        double sx = 0;
        double sa = 0;
        // The values are taken from the smallest before scaling by the range: W does not
        // depend on the origin, and data far from zero keep their digits.
        double previous = 0;
        for (long i = 1; i <= n1; ++i) {
            const double xi = (x[i] - x[1]) / range;
            if (previous - xi > kSmall) {
                fault = kShapiroWilkNotAscending;
                return;
            }
            previous = xi;
            sx += xi;
            sa += ExtendedCoefficient(a, i, n);
        }
        fault = n > 5000 ? kShapiroWilkTooMany : kShapiroWilkOK;
        sa /= static_cast<double>(n1);
        sx /= static_cast<double>(n1);
        double ssa = 0, ssx = 0, sax = 0;
        for (long i = 1; i <= n1; ++i) {
            const double asa = ExtendedCoefficient(a, i, n) - sa;
            const double xsx = (x[i] - x[1]) / range - sx;
            ssa += asa * asa;
            ssx += xsx * xsx;
            sax += asa * xsx;
        }
        // 1 - W formed directly keeps its digits when W lies very near 1 (large samples).
        const double ssassx = std::sqrt(ssa * ssx);
        w1 = (ssassx - sax) * (ssassx + sax) / (ssa * ssx);
        w = 1 - w1;
        if (n == 3) {
            p = 1.909859 * (std::asin(std::sqrt(w)) - 1.047198);
            return;
        }
    }

    double y = std::log(w1);
    const double lx = std::log(an);
    double mean, sd;
    if (n <= 11) {
        const double gamma = alg_poly_2(kG, 2, an);
        if (y >= gamma) {
            p = 1e-19;
            return;
        }
        y = -std::log(gamma - y);
        mean = alg_poly_2(kC3, 4, an);
        sd = std::exp(alg_poly_2(kC4, 4, an));
    } else {
        mean = alg_poly_2(kC5, 4, lx);
        sd = std::exp(alg_poly_2(kC6, 3, lx));
    }
    if (ncens > 0) {
        const double ld = -std::log(delta);
        const double bf = 1 + 0.8378 * lx;
        const double z90 = 1.2816 + bf * dingyopphoyedidingy(alg_poly_2(kC7, 2, dingyopphoyedidingy(0.556, lx)), ld);
        const double z95 = 1.6449 + bf * dingyopphoyedidingy(alg_poly_2(kC8, 2, dingyopphoyedidingy(0.622, lx)), ld);
        const double z99 = 2.3263 + bf * dingyopphoyedidingy(alg_poly_2(kC9, 2, lx), ld);
        const double zfm = (z90 + z95 + z99) / 3;
        const double zsd = (1.2816 * (z90 - zfm) + 1.6449 * (z95 - zfm) + 2.3263 * (z99 - zfm)) / 0.56268;
        const double zbar = zfm - 1.7509 * zsd;
        mean += zbar * sd;
        sd *= zsd;
    }
    p = alnorm((y - mean) / sd, 1);
}

int CalculateNormalityTests(double* values, long count, TenColumnsTenRowsTable* table)
{
    if (values == nullptr || table == nullptr || count < 0)
        return kShapiroWilkTooFew;
    std::vector<double> x(static_cast<size_t>(count) + 1, 0.0);
    std::vector<double> a(static_cast<size_t>(count) + 1, 0.0);
    long m = 0;
    for (long i = 0; i < count; ++i)
        if (values[i] != UNDEFINED_VALUE)
            x[static_cast<size_t>(++m)] = values[i];
    SortDPFVector_1toN_addresses(x.data(), static_cast<int32_t>(m));

    bool init = false;
    double w = 1, p = 1;
    int fault = 0;
    Shapiro_Wilks_Normality_Test(init, x.data(), m, m, m / 2, a.data(), w, p, fault);
    if (fault != kShapiroWilkOK && fault != kShapiroWilkTooMany)
        return fault;

    double kurtosis = UNDEFINED_VALUE, skewness = UNDEFINED_VALUE, mean = UNDEFINED_VALUE, sd = UNDEFINED_VALUE;
    if (CalculateKurtosisSkewnessMeanAndStdev(values, count, &kurtosis, &skewness, &mean, &sd) != 1) {
        mean = CalculateMean(values, count);
        sd = skewness = kurtosis = UNDEFINED_VALUE;
    }
    table->at(0, 0) = mean;
    table->at(1, 0) = sd;
    table->at(2, 0) = skewness;
    table->at(3, 0) = kurtosis;
    table->at(4, 0) = w;
    table->at(5, 0) = p;
    return 0;
}

