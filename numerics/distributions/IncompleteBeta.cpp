/*
 * Turns F statistics and beta arguments into probabilities and back. The F functions map F to a
 * point in (0, 1) and call the beta ratio or its inverse; the inverse runs a guarded Newton
 * iteration over Prob_Beta_A, which picks a leading term, a pair of series or a continued fraction
 * by the size of its arguments. All of these take their scale from lbeta, which draws on the
 * Chebyshev helpers for large shapes. The undefined value is an ordinary number compared by
 * equality, so a caller has to test for it before doing arithmetic on a result.
 */
#include "numerics/distributions/IncompleteBeta.h"

#include "foundation/numeric/UndefinedValue.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace {

#include "numerics/distributions/ChebyshevCoefficients.inc"

constexpr double kEpsilon = 1.1102230246251565e-16;   // 2^-53
constexpr double kSmallest = 2.2250738585072014e-308;  // DBL_MIN
constexpr double kLogSqrtTwoPi = 0.9189385332046728;

// Clenshaw's recurrence, run from the highest coefficient down so that no Chebyshev polynomial is
// formed. The first coefficient counts half: with n = 1 the result is a[0] / 2. The range of t is
// a little wider than [-1, 1] to let rounding at the ends through.
double ChebyshevEvaluate(double t, const double* a, int n)
{
    if (n < 1 || n > 1000 || t < -1.1 || t > 1.1)
        return UNDEFINED_VALUE;
    const double twoT = 2 * t;
    double b0 = 0, b1 = 0, b2 = 0;
    for (int i = 1; i <= n; ++i) {
        b2 = b1;
        b1 = b0;
        b0 = twoT * b1 - b2 + a[n - i];
    }
    return (b0 - b2) * 0.5;
}

// Bounds for lgammacor: from xbig on the single term 1 / (12 x) is exact to working precision, and
// from xmax on that term would drop out of the normal range, so no value is given.
struct LogGammaCorrectionLimits {
    int terms;
    double xbig;
    double xmax;
};

const LogGammaCorrectionLimits& CorrectionLimits()
{
    static const LogGammaCorrectionLimits limits = {
        chebyshev_init(kAlgmcs, 15, kEpsilon),
        1 / std::sqrt(kEpsilon),
        std::min(DBL_MAX / 12, 1 / (12 * DBL_MIN)),
    };
    return limits;
}

// The inverse's last trial value.
double trialValue = 0;

// The series below need about log(eps) / log(y) terms for the infinite sum and up to q for
// the finite one: both grow without bound (y near 1, a huge shape). Past this many terms the
// continued fraction takes over, whose length grows only as the square root of the shapes.
constexpr double kSeriesTermBudget = 1e5;
// Beyond this a shape's logarithms (a log x, b log(1 - x), log B(a, b), each of its size)
// cancel to a result that rounding has already spoilt: no ratio is answered.
constexpr double kLargestShape = 1e10;

// I_x(a, b) through the continued fraction of the ratio, evaluated by Lentz's method, on the
// side x < (a + 1) / (a + b + 2) where it converges (the other side by symmetry).
double BetaByContinuedFraction(double x, double a, double b)
{
    // Uses I_x(a, b) = 1 - I_(1-x)(b, a). The swap comes before lbeta and the fraction, so
    // everything below sees only the converging side, and the last line undoes it.
    const bool flip = x > (a + 1) / (a + b + 2);
    if (flip) {
        std::swap(a, b);
        x = 1 - x;
    }
    const double logBeta = lbeta(a, b);
    if (logBeta == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    const double tiny = 1e-300;
    // Lentz's method divides by c and d in turn; replacing a vanishing value by a tiny one keeps
    // the recurrence going without a visible change in the result.
    auto nonZero = [tiny](double v) { return std::fabs(v) < tiny ? tiny : v; };
    double c = 1;
    double d = 1 / nonZero(1 - (a + b) * x / (a + 1));
    double h = d;
    bool converged = false;
    // The limit follows the square-root growth of the fraction's length: a larger shape of 1e10
    // allows 2001000 steps.
    const double steps = 20 * std::sqrt(std::max(a, b)) + 1000;
    for (double m = 1; m <= steps && !converged; ++m) {
        // Each pass applies two coefficients of the fraction, the even and then the odd one.
        // Convergence is judged on the odd factor alone, after both have gone into h.
        const double even = m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
        d = 1 / nonZero(1 + even * d);
        c = nonZero(1 + even / c);
        h *= d * c;
        const double odd = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1));
        d = 1 / nonZero(1 + odd * d);
        c = nonZero(1 + odd / c);
        const double step = d * c;
        h *= step;
        converged = std::fabs(step - 1) <= 2 * kEpsilon;
    }
    if (!converged)
        return UNDEFINED_VALUE;
    const double front = std::exp(a * std::log(x) + b * std::log1p(-x) - logBeta) / a;
    const double ratio = std::max(std::min(front * h, 1.0), 0.0);
    return flip ? 1 - ratio : ratio;
}

}   // namespace

int chebyshev_init(const double* coefficients, int count, double eta)
{
    if (count < 1)
        return 0;
    double sum = 0;
    int i = 0;
    for (int back = 1; back <= count; ++back) {
        i = count - back;
        sum += std::fabs(coefficients[i]);
        if (sum > eta)
            return i;
    }
    // A table whose absolute sum never passes eta ends here with index 0.
    return i;
}

double DFPMachineStuff(int which)
{
    switch (which) {
    case 1:
        return DBL_MIN;
    case 2:
        return DBL_MAX;
    case 3:
        return kEpsilon;
    case 4:
        return DBL_EPSILON;
    case 5:
        return 0.30102999566398119521;
    default:
        return 0;
    }
}

double logrelerr(double x)
{
    static const int terms = chebyshev_init(kAlnrcs, 43, 1.1102230246251566e-17);
    // Written as a negated comparison so that NaN is refused too.
    if (!(x > -1))
        return UNDEFINED_VALUE;
    // Beyond 0.375 the sum 1 + x loses nothing that matters to the logarithm. Below it the
    // quotient x / 0.375 falls in [-1, 1], the range the Chebyshev series needs.
    if (std::fabs(x) > 0.375)
        return std::log(1 + x);
    return x * (1 - x * ChebyshevEvaluate(x / 0.375, kAlnrcs, terms));
}

double lgammacor(double x)
{
    const LogGammaCorrectionLimits& limits = CorrectionLimits();
    if (!(x >= 10) || x >= limits.xmax)
        return UNDEFINED_VALUE;
    if (x < limits.xbig) {
        // Maps x from 10 upwards onto the Chebyshev range: x = 10 gives 1, x = 20 gives 0.25 * 2 -
        // 1 = -0.5, and very large x approaches -1.
        const double t = 10 / x;
        return ChebyshevEvaluate(t * t * 2 - 1, kAlgmcs, limits.terms) / x;
    }
    return 1 / (x * 12);
}

// Three forms by size, since the log-gammas of large arguments nearly cancel. With both shapes at
// 10 or more only ratios and small corrections remain; with one large, only the small shape's
// log-gamma is taken directly; with both below 10 the gammas are small enough to multiply.
double lbeta(double a, double b)
{
    const double p = std::min(a, b);
    const double q = std::max(a, b);
    if (!(p > 0) || !std::isfinite(q))
        return UNDEFINED_VALUE;
    if (p >= 10) {
        const double cp = lgammacor(p), cq = lgammacor(q), cpq = lgammacor(p + q);
        if (cp == UNDEFINED_VALUE || cq == UNDEFINED_VALUE || cpq == UNDEFINED_VALUE)
            return UNDEFINED_VALUE;
        const double corr = cp + cq - cpq;
        // As p is the smaller shape, -p / (p + q) is never below -0.5, which keeps logrelerr
        // inside its domain.
        return std::log(q) * -0.5 + kLogSqrtTwoPi + corr + (p - 0.5) * std::log(p / (p + q)) +
               q * logrelerr(-p / (p + q));
    }
    if (q >= 10) {
        const double cq = lgammacor(q), cpq = lgammacor(p + q);
        if (cq == UNDEFINED_VALUE || cpq == UNDEFINED_VALUE)
            return UNDEFINED_VALUE;
        const double corr = cq - cpq;
        return std::lgamma(p) + corr + p - p * std::log(p + q) + (q - 0.5) * logrelerr(-p / (p + q));
    }
    return std::log(std::exp(std::lgamma(p)) * (std::exp(std::lgamma(q)) / std::exp(std::lgamma(p + q))));
}

// Works on the side of the mean a / (a + b) where y is small, then adds an infinite sum for the
// fractional part of q and a finite one for its whole steps. For x = 0.5, a = b = 2 the first
// gives 0.25, the second one term of 2 * 2 * 0.1875 / 3 = 0.25, together 0.5.
double Prob_Beta_A(double x, double a, double b)
{
    const double logEpsilon = std::log(kEpsilon);
    const double logSmallest = std::log(kSmallest);
    double y = x, p = a, q = b;
    const bool swapped = x > a / (a + b);
    if (swapped) {
        y = 1 - x;
        p = b;
        q = a;
    }

    // For so small a y the first term y^p / (p B(p, q)) is the whole answer. The logarithm is
    // taken of at least kSmallest, so y = 0 is harmless there and yields 0 below.
    if ((p + q) * y / (p + 1) < kEpsilon) {
        const double xb = p * std::log(std::max(y, kSmallest)) - std::log(p) - lbeta(p, q);
        double answer = (xb > logSmallest && y != 0) ? std::exp(xb) : 0;
        if (swapped)
            answer = 1 - answer;
        return answer;
    }

    if (std::max(a, b) > kLargestShape)
        return UNDEFINED_VALUE;
    // Estimates the length of the infinite sum, whose terms shrink about as y^i: y = 0.4 needs
    // about 36.7 / 0.916, or 40 terms. The same estimate limits the loop below.
    const double infiniteTerms = std::max(logEpsilon / std::log(y), 4.0);
    if (infiniteTerms + (q > 1 ? q : 0) > kSeriesTermBudget)
        return BetaByContinuedFraction(x, a, b);

    // The infinite sum: terms y^p / B(ps, p) (1 - ps)_i y^i / i!.
    double ps = q - std::floor(q);
    // Keeps ps in (0, 1]. A whole q gives ps = 1, where every term after the first is 0, so the
    // loop below is skipped; q = 2.5 gives ps = 0.5.
    if (ps == 0)
        ps = 1;
    double xb = p * std::log(y) - lbeta(ps, p) - std::log(p);
    double answer = 0;
    if (xb >= logSmallest) {
        answer = std::exp(xb);
        // The factor 1 / p is taken out here because each later term is divided by its own p + i
        // instead.
        double term = answer * p;
        if (ps != 1) {
            const double n = std::max(logEpsilon / std::log(y), 4.0);
            for (double i = 1; i <= n; ++i) {
                term = term * (i - ps) * y / i;
                answer += term / (p + i);
            }
        }
    }

    // The finite sum.
    if (q > 1) {
        xb = p * std::log(y) + q * std::log(1 - y) - lbeta(p, q) - std::log(q);
        // The first term may be too small for a double, so ib counts the factors of DBL_MIN taken
        // out of it. With xb = -1500 and logSmallest about -708.4, ib is 2 and the term starts as
        // exp(-83.2).
        double ib = std::floor(std::max(xb / logSmallest, 0.0));
        double term = std::exp(xb - ib * logSmallest);
        const double c = 1 / (1 - y);
        // The ratio of the first step of the recurrence. When it is at most 1 the later ratios are
        // no larger, so the terms cannot grow again and the loop may stop early.
        const double p1 = q * c / (p + q - 1);
        double finite = 0;
        double n = std::floor(q);
        // A whole q has already spent one unit on ps = 1, so one step fewer is left.
        if (q == n)
            n -= 1;
        for (double i = 1; i <= n; ++i) {
            if (p1 <= 1 && term / kEpsilon <= finite)
                break;
            if (term == 0)
                break;   // every later term is 0 as well
            term = (q - i + 1) * c * term / (p + q - i);
            // The scaled term has grown past 1, so one factor of DBL_MIN is given back. Only at ib
            // = 0 does term have its true size; until then its contribution is negligible and is
            // not added.
            if (term > 1) {
                ib -= 1;
                term *= kSmallest;
            }
            if (ib == 0)
                finite += term;
        }
        answer += finite;
    }
    if (swapped)
        answer = 1 - answer;
    // Rounding in the sums or in the complement can step just outside [0, 1].
    return std::max(std::min(answer, 1.0), 0.0);
}

double Prob_Beta_B(double x, double a, double b)
{
    if (std::isnan(x) || !(a > 0) || !(b > 0))
        return UNDEFINED_VALUE;
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    return Prob_Beta_A(x, a, b);
}

// Solves for the smaller tail, takes a closed-form start and refines it by Newton steps that are
// cut down whenever they fail to shrink or leave [0, 1]. A shape of 0 passes the first check but
// is refused by lbeta, unless alpha is 0 or 1 and has already been returned.
double Q_Beta_B(double alpha, double a, double b)
{
    if (!(a >= 0) || !(b >= 0) || !(alpha >= 0) || !(alpha <= 1))
        return UNDEFINED_VALUE;
    if (alpha == 0 || alpha == 1)
        return alpha;
    const double logbeta = lbeta(a, b);
    if (logbeta == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;

    double level, pp, qq;
    const bool swapped = alpha > 0.5;
    if (!swapped) {
        level = alpha;
        pp = a;
        qq = b;
    } else {
        level = 1 - alpha;
        pp = b;
        qq = a;
    }

    // Starting value from the normal deviate of Abramowitz and Stegun 26.2.22.
    double r = std::sqrt(-std::log(level * level));
    double y = r - (2.30753 + 0.27061 * r) / (1 + (0.99229 + 0.04481 * r) * r);
    double x;
    // With both shapes above 1 the start comes from an expansion around the normal deviate;
    // otherwise from a chi-square approximation, with a power-law formula for either end where
    // that fails.
    if (pp > 1 && qq > 1) {
        r = (y * y - 3) / 6;
        const double s = 1 / (pp + pp - 1);
        const double t = 1 / (qq + qq - 1);
        const double h = 2 / (s + t);
        const double w = y * std::sqrt(h + r) / h - (t - s) * (r + 5.0 / 6 - 2 / (3 * h));
        x = pp / (pp + qq * std::exp(w + w));
    } else {
        r = qq + qq;
        double t = 1 / (9 * qq);
        t = r * std::pow(1 - t + y * std::sqrt(t), 3.0);
        if (t <= 0) {
            x = 1 - std::exp((std::log((1 - level) * qq) + logbeta) / qq);
        } else {
            t = (4 * pp + r - 2) / t;
            if (t <= 1)
                x = std::exp((std::log(level * pp) + logbeta) / pp);
            else
                x = 1 - 2 / (t + 1);
        }
    }
    // Keeps the start strictly inside (0, 1), since the loop takes log(x) and log(1 - x). The
    // negated test also replaces a NaN.
    if (!(x >= 3e-308))
        x = 3e-308;
    if (x > 0.9999999999999998)
        x = 0.9999999999999998;

    // The tolerance tightens for small levels and small shapes: level 0.05 with pp = 5 asks for
    // 10^-213.1, while the floor of 1e-300 keeps it above zero.
    const double accuracy = std::max(1e-300, std::pow(10.0, -13 - 2.5 / (pp * pp) - 0.5 / (level * level)));
    const double r1 = 1 - pp;
    const double t1 = 1 - qq;
    double yprev = 0, adjust = 1, prev = 0;
    trialValue = 0;
    for (int step = 0; step < 1000; ++step) {
        y = Prob_Beta_A(x, pp, qq);
        if (y == UNDEFINED_VALUE)
            return UNDEFINED_VALUE;
        // The Newton step: the error in the ratio divided by the beta density at x.
        y = (y - level) * std::exp(logbeta + r1 * std::log(x) + t1 * std::log(1 - x));
        // On the first pass and after each change of sign, the size of the last adjustment becomes
        // the new limit. Later steps have to stay below it, which stops the iteration from
        // swinging back and forth.
        if (y * yprev <= 0)
            prev = std::max(std::fabs(adjust), 3e-308);
        double g = 1;
        bool converged = false;
        // Tries the full step, then a third, a ninth and so on, until it is below the limit and
        // lands inside the interval. Exactly 0 or 1 is accepted only on convergence, because the
        // next pass could not take its logarithms.
        for (int inner = 0; inner < 1000; ++inner) {
            adjust = g * y;
            if (std::fabs(adjust) < prev) {
                trialValue = x - adjust;
                if (trialValue >= 0 && trialValue <= 1) {
                    if (prev <= accuracy || std::fabs(y) <= accuracy) {
                        converged = true;
                        break;
                    }
                    if (trialValue != 0 && trialValue != 1)
                        break;
                }
            }
            g /= 3;
        }
        // On convergence x stays at the point before the last adjustment, which differs from
        // trialValue by no more than the tolerance.
        if (converged || trialValue == x)
            break;
        x = trialValue;
        yprev = y;
    }
    return swapped ? 1 - x : x;
}

double probability_f(double f, double df1, double df2)
{
    if (!(df1 > 0) || !(df2 > 0) || std::isnan(f))
        return UNDEFINED_VALUE;
    if (f <= 0)
        return 0;
    // The ratio gives the upper tail, hence the complement below. For F = 1 with 2 and 2 degrees
    // of freedom the point is 0.5 and the result 0.5; an infinite F gives the point 0 and the
    // result 1.
    const double beta = Prob_Beta_B(df2 / (df1 * f + df2), df2 / 2, df1 / 2);
    return beta == UNDEFINED_VALUE ? UNDEFINED_VALUE : 1 - beta;
}

double quantile_f(double p, double df1, double df2)
{
    if (!(df1 > 0) || !(df2 > 0) || std::isnan(p))
        return UNDEFINED_VALUE;
    if (p <= 0)
        return 0;
    if (p >= 1)
        return UNDEFINED_VALUE;   // the beta quantile is 0 there: no finite F
    const double beta = Q_Beta_B(1 - p, df2 / 2, df1 / 2);
    if (beta == UNDEFINED_VALUE || !(beta > 0))
        return UNDEFINED_VALUE;
    // Inverts the mapping of probability_f: p = 0.95 with 2 and 2 degrees of freedom gives beta =
    // 0.05 and F = 19.
    return (1 / beta - 1) * df2 / df1;
}

double GetUpperPercentagePoint_FCritical(double alpha, double df1, double df2)
{
    return quantile_f(1 - alpha, df1, df2);
}

// Every output pointer is written without a check, so all of them must be valid.
void GetFtest(double alpha, double* /*x*/, double* /*y*/, double varX, double varY, long nx, long ny, double* f,
              double* df1, double* df2, double* pUpper, double* criticalUpper, double* pLower, double* criticalLower,
              double* criticalLowerHalf, double* criticalUpperHalf, double* pTwoSided)
{
    *df1 = static_cast<double>(nx - 1);
    *df2 = static_cast<double>(ny - 1);
    *f = varX / varY;
    const double lower = probability_f(*f, *df1, *df2);
    *pUpper = lower == UNDEFINED_VALUE ? UNDEFINED_VALUE : 1 - lower;
    *criticalUpper = quantile_f(1 - alpha, *df1, *df2);
    *pLower = lower;
    *criticalLower = quantile_f(alpha, *df1, *df2);
    // Doubles the smaller tail: an upper p of 0.03 gives 0.06, an upper p of 0.8 gives 2 * 0.2 =
    // 0.4. The undefined value is set aside first because doubling it would disguise it.
    if (lower == UNDEFINED_VALUE)
        *pTwoSided = UNDEFINED_VALUE;
    else
        *pTwoSided = *pUpper < 0.5 ? 2 * *pUpper : 2 * *pLower;
    *criticalLowerHalf = quantile_f(alpha / 2, *df1, *df2);
    *criticalUpperHalf = quantile_f(1 - alpha / 2, *df1, *df2);
}
