/*
 * Computes tail probabilities of the normal, chi-square, t and F distributions and finds the
 * points that belong to given probabilities. Norm and StudT give both tails together, ChiSq and
 * ftest the upper tail, while ChiSquaredProbabilitt gives the lower one, so the direction has to
 * be checked before one replaces another. The inverses ANorm, AChiSq, AStudT and AFishF bisect
 * their direct function; fpercentpoint instead runs Newton steps on a beta ratio series. The
 * object holds only constants, and no method here changes them.
 */
#include "numerics/distributions/ProbabilityDistributions.h"

#include "foundation/numeric/UndefinedValue.h"

#include <cmath>

namespace {

// Bisection over v in (0, 1) with the candidate x = 1/v - 1 running over (0, infinity):
// the result carries the precision of the number of steps, not of a tolerance.
template <class Tail>
double BisectTail(double p, int iterations, Tail tail)
{
    // The tail has to fall as x grows. The first candidate is x = 1; a tail above p moves v to
    // 0.25 and x to 3, otherwise v becomes 0.75 and x 1/3. With 19 passes v never drops below
    // 2^-19, so x cannot exceed 524287; with 33 the limit is 2^33 - 1.
    double v = 0.5;
    double d = 0.5;
    double x = 0;
    for (int i = 1; i <= iterations; ++i) {
        x = 1.0 / v - 1.0;
        d *= 0.5;
        // The last pass only converts v to x; another move of v would have no effect on the
        // result.
        if (i == iterations)
            break;
        if (tail(x) > p)
            v -= d;
        else
            v += d;
    }
    return x;
}

// betaratio's series converges within a few hundred terms for the shapes callers pass;
// the cap only ends a series that cannot converge (a non-finite term).
constexpr long kMaximumBetaRatioTerms = 1000000;
constexpr int kMaximumInverseBetaIterations = 1000;
// The Newton steps of the inverse share one budget of series terms: a caller's log beta that
// does not belong to its shapes (tiny p, huge q) kept every step from converging, at up to a
// million terms a step, a thousand steps over.
constexpr long kInverseBetaTermBudget = 4000000;
constexpr int kMaximumHalvings = 2200;   // far beyond the smallest subnormal step

}   // namespace

// The rounded pi values enter ChiSq and StudT, so putting in more digits would change their
// results slightly. degreesPerRadian is 180 divided by this pi, not by a more exact one.
P_Values::P_Values()
    : pi(3.141592654),
      piHalf(1.570796327),
      piQuarter(0.7853981635),
      twoPi(6.283185308),
      e(2.718281828459045),
      eToTheTenth(1.1051709180756477),
      degreesPerRadian(57.29577950560105)
{
}

P_Values::~P_Values() = default;

// A polynomial in |z| raised to the power -16 by repeated squaring. It gives the probability of
// both tails: 1 at z = 0 and about 0.05 at z = 1.96.
double P_Values::Norm(double z)
{
    double a = std::fabs(z);
    double s = 1.0 + a * (0.04986735 + a * (0.02114101 + a * (0.00327763 +
               a * (0.0000380036 + a * (0.0000488906 + a * 0.000005383)))));
    double s4 = s * s * s * s;
    return 1.0 / (s4 * s4 * s4 * s4);
}

// Returns the positive z whose two tails together hold p, so p = 0.05 gives about 1.96.
double P_Values::ANorm(double p)
{
    return BisectTail(p, 19, [this](double x) { return Norm(x); });
}

double P_Values::ChiSq(double x, long n)
{
    if (n == 1 && x > 1000)
        return 0;
    // Large arguments use the normal approximation. The squared deviate (x - n)^2 / (2n) goes to
    // the one-degree case, and half of that is one tail; x = n gives 0.5. The inner call has n = 1
    // and so cannot recurse again.
    if (n != 1 && (x > 1000 || n > 1000)) {
        double dn = static_cast<double>(n);
        double q = 0.5 * ChiSq((x - dn) * (x - dn) / (2 * dn), 1);
        return x > dn ? q : 1 - q;
    }
    // The whole distribution lies at or above 0; the series below would take the root
    // of a negative number.
    if (x < 0)
        return 1;
    // Builds the first term of the lower-tail series by stepping n down by 2, with an extra root
    // factor for odd n. For n = 2, x = 2 it is e^-1, the series adds up to 1 - e^-1, and the
    // result is e^-1 = 0.368.
    double p = std::exp(-x / 2);
    if (n % 2 != 0)
        p *= std::sqrt(2 * x / pi);
    for (long k = n; k >= 2; k -= 2)
        p = p * x / static_cast<double>(k);
    double t = p;
    double a = static_cast<double>(n);
    while (t > 1e-10 * p) {
        a += 2;
        t = t * x / a;
        p += t;
    }
    return 1 - p;
}

double P_Values::AChiSq(double p, long df)
{
    return BisectTail(p, 33, [this, df](double x) { return ChiSq(x, df); });
}

// Lower tail from a power series, the complement of ChiSq: x = 2 with df = 2 gives 0.632. Outside
// 0.01 to 1000 it returns fixed values whatever the df.
double P_Values::ChiSquaredProbabilitt(double x, int df)
{
    if (x < 0.01)
        return 0.0001;
    if (x > 1000)
        return 0.999;
    double h = df / 2.0;
    double lead = std::exp(h * std::log(x / 2) - Gammln(h + 1) - x / 2);
    // Catches a prefactor that has underflowed to 0 and one that is NaN.
    if (!(lead > 0))
        return 0;
    double sum = 1;
    double v = 1;
    for (long k = 1; k < kMaximumBetaRatioTerms; ++k) {
        v = v * (x / 2) / (h + static_cast<double>(k));
        sum += v;
        // The negated test also ends the loop when the ratio is NaN.
        if (!(v / sum > 1e-6))
            break;
    }
    return lead * sum;
}

// Both tails of t from a finite sum in powers of cos^2(theta), with one form for odd and one for
// even n. For n = 2 the loop does not run and t = 1 gives 1 - 0.577 = 0.423; for n = 1, t = 1 the
// angle is a quarter of pi and the result 0.5. n has to be at least 1, and the work grows with n.
double P_Values::StudT(double t, long n)
{
    double theta = std::atan(std::fabs(t) / std::sqrt(static_cast<double>(n)));
    if (n == 1)
        return 1 - theta / piHalf;
    double s = std::sin(theta);
    double c = std::cos(theta);
    double q = c * c;
    double sum = 1;
    double term = 1;
    if (n % 2 != 0) {
        for (long k = 2; k <= n - 3; k += 2) {
            term = term * q * static_cast<double>(k) / static_cast<double>(k + 1);
            sum += term;
        }
        return 1 - (theta + s * c * sum) / piHalf;
    }
    for (long k = 1; k <= n - 3; k += 2) {
        term = term * q * static_cast<double>(k) / static_cast<double>(k + 1);
        sum += term;
    }
    return 1 - s * sum;
}

double P_Values::AStudT(double p, long df)
{
    return BisectTail(p, 19, [this, df](double x) { return StudT(x, df); });
}

// The square of a t variable follows F with 1 and df degrees of freedom, so the upper F tail is
// both t tails together.
double P_Values::tprob(double t, double df)
{
    return ftest(1, df, t * t);
}

double P_Values::ftest(double df1, double df2, double F)
{
    // Tested before the threshold, so that the undefined value is handed on and not ranked as an
    // F.
    if (F == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    if (F < 0.0001)
        return 1;
    // The upper F tail as a beta ratio. Approximation error can carry it just past 1, and the next
    // step mirrors it back below.
    double p = betai(df2 / 2, df1 / 2, df2 / (df2 + df1 * F));
    if (p > 1)
        p = 2 - p;
    return p;
}

double P_Values::FishF(double F, double df1, double df2)
{
    return ftest(df1, df2, F);
}

double P_Values::AFishF(double p, long df1, long df2)
{
    double a = static_cast<double>(df1);
    double b = static_cast<double>(df2);
    return BisectTail(p, 33, [this, a, b](double x) { return ftest(a, b, x); });
}

// Here p is the lower tail, unlike in AFishF. For p = 0.75 with 2 and 2 degrees of freedom B is
// 0.25 and F = 0.75 * 2 / (0.25 * 2) = 3. p = 1 leads to B = 0, which has no finite F.
double P_Values::fpercentpoint(double p, int df1, int df2)
{
    double half1 = df1 / 2.0;
    double half2 = df2 / 2.0;
    double beta = lnGamma(half1) + lnGamma(half2) - lnGamma(half1 + half2);
    double B = inversebetaratio(1 - p, half2, half1, beta);
    if (B == UNDEFINED_VALUE || B == 0)
        return UNDEFINED_VALUE;
    return (1 - B) * df2 / (B * df1);
}

// Lanczos approximation for positive x. It works for any such x, whereas the sum in lnGamma is
// limited to whole and half-whole values.
double P_Values::Gammln(double x)
{
    static const double c[6] = {76.18009173, -86.50532033, 24.01409822, -1.231739516, 0.00120858003,
                                -0.00000536382};
    double y = x - 1;
    double t = y + 5.5;
    t -= (y + 0.5) * std::log(t);
    double series = 1;
    for (int i = 0; i < 6; ++i) {
        y += 1;
        series += c[i] / y;
    }
    return -t + std::log(2.50662827465 * series);
}

double P_Values::lnGamma(double x)
{
    // Beyond ten million the sum would take that many steps (and never end for an infinite
    // or NaN argument); the library's log-gamma gives the same value there.
    if (!(x <= 1e7))
        return std::isnan(x) ? x : std::lgamma(x);
    // Applies Gamma(x) = (x - 1) Gamma(x - 1) down to 1 or 1/2. x = 4 sums ln 3 + ln 2 + ln 1 = ln
    // 6; x = 2.5 sums ln 1.5 + ln 0.5, ends at y = -0.5 and adds ln Gamma(1/2).
    double sum = 0;
    double y = x - 1;
    while (y > 0) {
        sum += std::log(y);
        y -= 1;
    }
    if (y < 0)
        sum += 0.57236494;
    return sum;
}

// Evaluates the continued fraction behind betai by a forward recurrence, two coefficients a pass.
// If 1000 passes do not settle it, the latest value is returned.
double P_Values::betacf(double a, double b, double x)
{
    double qab = a + b;
    double qap = a + 1;
    double qam = a - 1;
    double am = 1;
    double bm = 1;
    double az = 1;
    double bz = 1 - qab * x / qap;
    for (int m = 1; m <= 1000; ++m) {
        double em = m;
        double tem = em + em;
        double d = em * (b - em) * x / ((qam + tem) * (a + tem));
        double ap = az + d * am;
        double bp = bz + d * bm;
        d = -(a + em) * (qab + em) * x / ((qap + tem) * (a + tem));
        double app = ap + d * az;
        double bpp = bp + d * bz;
        double aold = az;
        // Dividing everything by bpp makes the next denominator 1, so numerators and denominators
        // cannot grow out of range from pass to pass.
        am = ap / bpp;
        bm = bp / bpp;
        az = app / bpp;
        bz = 1;
        if (std::fabs(az - aold) < 3e-7 * std::fabs(az))
            return az;
    }
    return az;
}

double P_Values::betai(double a, double b, double x)
{
    if (x < 0 || x > 1)
        return 0;
    double front = 0;
    // At x = 0 and x = 1 the front factor stays 0, which avoids log(0) and makes the results
    // exactly 0 and 1.
    if (x > 0 && x < 1)
        front = std::exp(Gammln(a + b) - Gammln(a) - Gammln(b) + a * std::log(x) + b * std::log(1 - x));
    // The fraction converges fast only on this side; the other side is 1 minus the ratio with a
    // and b exchanged.
    if (x < (a + 1) / (a + b + 2))
        return front * betacf(a, b, x) / a;
    return 1 - front * betacf(b, a, 1 - x) / b;
}

namespace {

// I_x(p, q) by algorithm AS 63; *terms receives the number of series terms summed.
double BetaRatioSeries(double x, double p, double q, double beta, long* terms)
{
    *terms = 0;
    if (x == 0 || x == 1)
        return x;
    // Only shapes of positive degrees of freedom and x inside (0, 1) have a ratio; anything
    // else would feed logarithms of negative numbers to the series.
    if (!(x > 0 && x < 1) || !(p > 0) || !(q > 0))
        return UNDEFINED_VALUE;
    double s = p + q;
    bool complement = false;
    double xx, cx, pp, qq;
    // Above the mean p / (p + q) the other tail is summed and the result complemented at the end.
    if (p < s * x) {
        xx = 1 - x;
        cx = x;
        pp = q;
        qq = p;
        complement = true;
    } else {
        xx = x;
        cx = 1 - x;
        pp = p;
        qq = q;
    }
    double term = 1;
    double sum = 1;
    double r = xx / cx;
    // For about this many terms the series lowers qq by one each time; after that it switches to
    // the rising factors s, s + 1 and so on. The cap is applied before the cast so that the value
    // fits a 32-bit long.
    double nsStart = std::floor(qq + cx * s);
    long ns = nsStart > 1e9 ? 1000000000L : static_cast<long>(nsStart);
    for (long i = 1; i <= kMaximumBetaRatioTerms; ++i) {
        double multiplier;
        if (ns >= 0) {
            // A whole qq makes this 0 at i = qq and so ends the series. For x = 0.5, p = q = 2 the
            // sum is 1 + 1/3, and the scaling below turns it into 0.5.
            multiplier = qq - static_cast<double>(i);
            if (ns == 0)
                r = xx;
        } else {
            multiplier = s;
            s += 1;
        }
        term = term * multiplier * r / (pp + static_cast<double>(i));
        sum += term;
        *terms = i;
        if (!std::isfinite(term))
            break;
        double absTerm = std::fabs(term);
        if (absTerm <= sum && absTerm <= 1e-7 * sum)
            break;
        --ns;
    }
    double result = sum * std::exp(pp * std::log(xx) + (qq - 1) * std::log(cx) - beta) / pp;
    return complement ? 1 - result : result;
}

}   // namespace

double P_Values::betaratio(double x, double p, double q, double beta)
{
    long terms = 0;
    return BetaRatioSeries(x, p, q, beta, &terms);
}

// Inverts the ratio with a closed-form start and Newton steps. beta has to be the log beta of
// these same two shapes, in either order, because it scales both the ratio and the step.
double P_Values::inversebetaratio(double alpha, double p, double q, double beta)
{
    if (alpha == 0 || alpha == 1)
        return alpha;
    if (!(alpha > 0 && alpha < 1) || !(p > 0) || !(q > 0) || !std::isfinite(beta))
        return UNDEFINED_VALUE;
    bool complement = false;
    double a, pp, qq;
    // Works on the smaller tail; exchanging the shapes turns the answer into 1 - x, which the
    // returns undo.
    if (alpha > 0.5) {
        a = 1 - alpha;
        pp = q;
        qq = p;
        complement = true;
    } else {
        a = alpha;
        pp = p;
        qq = q;
    }
    double r = std::sqrt(-std::log(a * a));
    double y = r - (2.30753 + 0.27061 * r) / (1 + (0.99229 + 0.04481 * r) * r);
    double x;
    if (pp > 1 && qq > 1) {
        r = (y * y - 3) / 6;
        double s = 1 / (2 * pp - 1);
        double t = 1 / (2 * qq - 1);
        double h = 2 / (s + t);
        double w = y * std::sqrt(h + r) / h - (t - s) * (r + 5.0 / 6.0 - 2 / (3 * h));
        x = pp / (pp + qq * std::exp(2 * w));
    } else {
        r = 2 * qq;
        double t = 1 / (9 * qq);
        double cube = 1 - t + y * std::sqrt(t);
        t = r * cube * cube * cube;
        if (t <= 0) {
            x = 1 - std::exp((std::log((1 - a) * qq) + beta) / qq);
        } else {
            t = (4 * pp + r - 2) / t;
            if (t > 1)
                x = 1 - 2 / (t + 1);
            else
                x = std::exp((std::log(a * pp) + beta) / pp);
        }
    }
    // The Newton steps below need a start strictly inside (0, 1); extreme shapes can round
    // the approximation onto an end.
    if (!(x > 0))
        x = 1e-10;
    else if (!(x < 1))
        x = 1 - 1e-10;

    long budget = kInverseBetaTermBudget;
    // The budget is checked between steps, so the last one may overrun it by its own terms. When
    // the budget or the step count runs out, or a step fails, the current x is returned.
    for (int iteration = 0; iteration < kMaximumInverseBetaIterations && budget > 0; ++iteration) {
        long terms = 0;
        double ratio = BetaRatioSeries(x, pp, qq, beta, &terms);
        budget -= terms;
        if (ratio == UNDEFINED_VALUE)
            break;
        double e = (ratio - a) * std::exp((1 - pp) * std::log(x) + (1 - qq) * std::log(1 - x) + beta);
        if (!std::isfinite(e))
            break;
        double candidate = x - e;
        // Halves the step until the candidate lies inside the interval: x = 0.1 with e = 0.4 tries
        // -0.3, -0.1 and 0 before 0.05 is taken.
        for (int h = 0; !(candidate > 0 && candidate < 1) && h < kMaximumHalvings; ++h) {
            e *= 0.5;
            candidate = x - e;
        }
        if (!(candidate > 0 && candidate < 1))
            break;
        // Compares the step after halving. Once it is below 1e-7 the candidate is returned with
        // that last step included.
        if (std::fabs(e) >= 1e-7) {
            x = candidate;
            continue;
        }
        return complement ? 1 - candidate : candidate;
    }
    return complement ? 1 - x : x;
}

// Sums 1 and the running products of q k / (k - b) for k = i, i + 2, up to j. With q = 0.5, i = 2,
// j = 4, b = 1 the terms are 1, 1 and 0.667, together 2.667. An i above j gives 1, and b must not
// equal a k that is visited.
double P_Values::P_Com_Stat(double q, long i, long j, double b)
{
    double z = 1;
    double term = 1;
    for (long k = i; k <= j; k += 2) {
        term = term * q * static_cast<double>(k) / (static_cast<double>(k) - b);
        z += term;
    }
    return z;
}
