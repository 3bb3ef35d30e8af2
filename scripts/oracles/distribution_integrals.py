#!/usr/bin/env python3
# Reference values of three distributions that have no closed form:
# - the upper tail of the studentized range, scipy.stats.studentized_range.sf(q, r, v), on a
#   grid of q, v and r, leaving out the tails below 1e-6 (scipy's absolute error is about
#   1e-13, so such tails lose their digits); a few of the grid's points and a set of deep
#   tails come from mpmath (45 digits; the scale integral by a fixed Gauss-Legendre rule of
#   320 nodes in u = ln s, checks and tails taken at 10 degrees of freedom or more, where
#   that rule is fine enough), and scipy and mpmath must agree to 1e-9 (and scipy's 2e-13)
#   where both are given, or the script stops; for r = 2 scipy must also agree with
#   Student's t (Q / sqrt(2) is |t|);
# - Dunnett's two-sided many-to-one critical values: the c with P(max |T_i| <= c) = 1 - alpha
#   for k - 1 t statistics of correlation 0.5 sharing the control and the error estimate
#   with df degrees of freedom (df infinite: known variance), from the double integral
#     alpha = E_s[ integral phi(y) (1 - (Phi(y + sqrt(2) c s) - Phi(y - sqrt(2) c s))^(k-1)) dy ]
#   by scipy's adaptive quadrature (QUADPACK, tolerances 1e-13) and its root in c by Brent's
#   method; a few are also found with mpmath, which must agree to 1e-9;
# - Hartley's Fmax at 0.05: the c with P(max s^2 / min s^2 <= c) = 0.95 for k independent
#   variances of df degrees of freedom each,
#     P = k integral f(x) (F(c x) - F(x))^(k-1) dx   (f, F: the chi-square density and
#   distribution), by mpmath.
# mpmath works with 20 digits (30 for Fmax); its quadrature (tanh-sinh), scipy's QUADPACK and the root
# finders are independent of the rules the program uses. Writes numerics/hypothesis/tests/oracle/StudentizedRange.inc,
# numerics/tables/tests/oracle/DunnettCritical.inc and numerics/anova/tests/oracle/HartleyFmax.inc.
import math
import sys

import mpmath as mp
import numpy
import scipy
from scipy import integrate, optimize, special, stats

from oracle_common import IncludeWriter, versions

mp.mp.dps = 20

Q_VALUES = [0.5, 1, 2, 3, 3.5, 4.5, 6, 8]
V_VALUES = [1, 2, 3, 5, 10, 20, 60, 120, 200, 1000, float('inf')]
R_VALUES = [2, 3, 5, 10, 20, 50]


def phi(x):
    return mp.npdf(x)


def Phi(x):
    return mp.ncdf(x)


GL_X, GL_W = numpy.polynomial.legendre.leggauss(10)


def scale_expectation(v, g):
    """E[g(s)] for s = sqrt(chi-square(v) / v), over u = ln s where the density is above
    1e-30 of its peak, by 24 panels of 10-point Gauss-Legendre."""
    if v == float('inf'):
        return g(mp.mpf(1))
    v = mp.mpf(v)
    h = v / 2
    logc = mp.log(2) + h * mp.log(h) - h - mp.loggamma(h)
    shape = lambda u: v * (u - (mp.exp(2 * u) - 1) / 2)
    lo, hi = mp.mpf(-1), mp.mpf(1)
    while shape(lo) > -70:
        lo *= 2
    while shape(hi) > -70:
        hi *= 2
    lo = mp.findroot(lambda u: shape(u) + 70, (lo, 0), solver='bisect')
    hi = mp.findroot(lambda u: shape(u) + 70, (0, hi), solver='bisect')
    total = mp.mpf(0)
    panels = 32
    width = (hi - lo) / panels
    for p in range(panels):
        centre = lo + (p + mp.mpf(1) / 2) * width
        for x, wt in zip(GL_X, GL_W):
            u = centre + width / 2 * mp.mpf(x)
            total += width / 2 * mp.mpf(wt) * mp.exp(logc + shape(u)) * g(mp.exp(u))
    return total


def range_upper_known(w, r):
    m = r - 1
    f = lambda z: phi(z) * (Phi(z) ** m - (Phi(z) - Phi(z - w)) ** m)
    return r * mp.quad(f, [-mp.inf, -3, 0, w / 2, w, mp.inf])


def range_upper(q, v, r):
    # Phi(z)^m - (Phi(z) - Phi(z - w))^m cancels all but Phi(z - w)'s share: tails of 1e-21
    # keep their digits only with 45 of them.
    with mp.workdps(45):
        return scale_expectation(v, lambda s: range_upper_known(q * s, r))


def dunnett_tail_mp(c, df, k):
    m = k - 1
    def known(s):
        a = mp.sqrt(2) * c * s
        f = lambda y: phi(y) * (1 - (Phi(y + a) - Phi(y - a)) ** m)
        return 2 * mp.quad(f, [0, 1, 3, mp.inf])
    return scale_expectation(df, known)


def dunnett_tail(c, df, k):
    m = k - 1
    def known(s):
        a = math.sqrt(2) * c * s
        def f(y):
            out = special.ndtr(-(y + a)) + special.ndtr(y - a)
            if out >= 1:
                return math.exp(-y * y / 2) / math.sqrt(2 * math.pi)
            return math.exp(-y * y / 2) / math.sqrt(2 * math.pi) * -math.expm1(m * math.log1p(-out))
        return 2 * integrate.quad(f, 0, 12, epsabs=1e-15, epsrel=1e-13, limit=200)[0]
    if df == float('inf'):
        return known(1.0)
    density = lambda s: stats.chi.pdf(s * math.sqrt(df), df) * math.sqrt(df)
    sd = 1 / math.sqrt(2 * df)
    pts = [max(1e-9, 1 + t * sd) for t in (-8, -4, -2, -1, 0, 1, 2, 4, 8)]
    pts = sorted(set(pts))
    top = 1 + 40 * sd + 10
    return integrate.quad(lambda s: density(s) * known(s), 0, top, points=pts, epsabs=1e-16, epsrel=1e-13,
                          limit=400)[0]


def dunnett_critical(alpha, df, k):
    return optimize.brentq(lambda c: dunnett_tail(c, df, k) - alpha, 0.5, 200, xtol=1e-14, rtol=1e-14)


def fmax_probability(c, df, k):
    h = mp.mpf(df) / 2
    F = lambda x: mp.gammainc(h, 0, x / 2, regularized=True)
    f = lambda x: mp.exp((h - 1) * mp.log(x / 2) - x / 2 - mp.loggamma(h)) / 2
    mode = max(mp.mpf(df) - 2, mp.mpf('0.5'))
    sd = mp.sqrt(2 * mp.mpf(df))
    points = sorted(set([mp.mpf(0)] + [max(mp.mpf('1e-20'), mode + t * sd) for t in (-8, -4, -2, -1, 0, 1, 2, 4, 8)] +
                        [max(mp.mpf('1e-20'), (mode + t * sd) / c) for t in (-4, -1, 0, 1, 4)] + [mp.inf]))
    return k * mp.quad(lambda x: f(x) * (F(c * x) - F(x)) ** (k - 1), points)


def fmax_critical(df, k):
    mp.mp.dps = 30
    f = lambda c: fmax_probability(c, df, k) - mp.mpf('0.95')
    lo, hi = mp.mpf(1), mp.mpf(2)
    while f(hi) < 0:
        lo, hi = hi, hi * 2
    # Regula falsi with the Illinois weighting inside the bracket.
    flo, fhi, side = f(lo), f(hi), 0
    c, fc = hi, fhi
    for _ in range(200):
        c = hi - fhi * (hi - lo) / (fhi - flo)
        fc = f(c)
        if abs(fc) < mp.mpf('1e-22') or abs(hi - lo) < mp.mpf('1e-20') * c:
            break
        if (fc > 0) == (fhi > 0):
            hi, fhi = c, fc
            if side == 1:
                flo /= 2
            side = 1
        else:
            lo, flo = hi, fhi
            hi, fhi = c, fc
            side = -1
    if abs(fc) > mp.mpf('1e-15'):
        sys.exit('Fmax df %d k %d: no root found near %r' % (df, k, c))
    if k == 2:
        # max / min of two is the F ratio or its inverse: P = 2 F(c) - 1.
        exact = stats.f.ppf(0.975, df, df)
        if abs(float(c) - exact) > 1e-9 * exact:
            sys.exit('Fmax df %d k 2: %r against the F quantile %r' % (df, c, exact))
    mp.mp.dps = 20
    return c


def main():
    which = set(sys.argv[1:]) or {'range', 'dunnett', 'fmax'}
    if 'range' in which:
        rows = []
        count = 0
        for v in V_VALUES:
            for r in R_VALUES:
                for q in Q_VALUES:
                    s = float(stats.studentized_range.sf(q, r, v))
                    if s < 1e-6:
                        continue
                    if r == 2:
                        t = 2 * float(stats.t.sf(q / math.sqrt(2), v if v != float('inf') else 1e12))
                        if v != float('inf') and abs(s - t) > 1e-9 * t + 2e-13:
                            sys.exit('studentized range q %g v %g r 2: scipy %r, Student t %r' % (q, v, s, t))
                    if count % 40 == 0 and v >= 10:
                        exact = float(range_upper(q, v, r))
                        if abs(s - exact) > 1e-9 * exact + 2e-13:
                            sys.exit('studentized range q %g v %g r %g: scipy %r, mpmath %r' % (q, v, r, s, exact))
                    count += 1
                    rows += [q, v, r, s]
            print('range v', v, file=sys.stderr)
        tails = []
        for q, v, r in [(8, 60, 2), (8, 120, 5), (8, 1000, 10), (8, float('inf'), 3), (10, float('inf'), 20),
                        (12, float('inf'), 2), (10, 200, 3), (6, 120, 2), (14, 1000, 5)]:
            tails += [q, v, r, float(range_upper(q, v, r))]
            print('tail', q, v, r, tails[-1], file=sys.stderr)
        w = IncludeWriter('numerics/hypothesis/tests/oracle/StudentizedRange.inc', 'distribution_integrals.py',
                          versions(scipy, mp),
                          ['Rows: q, v, r, P(Q > q); the grid from scipy studentized_range.sf, the tails',
                           'from mpmath.'])
        w.doubles('kStudentizedRangeUpperTail', rows)
        w.doubles('kStudentizedRangeDeepTails', tails)
        w.close()
    if 'dunnett' in which:
        rows = []
        count = 0
        for alpha in [0.001, 0.01, 0.025, 0.05, 0.1, 0.2]:
            for df in [2, 3, 5, 10, 20, 60, 120, 1000, float('inf')]:
                for k in [3, 4, 6, 12, 20]:
                    c = dunnett_critical(alpha, df, k)
                    if count % 45 == 0 and df >= 10:
                        exact = float(dunnett_tail_mp(mp.mpf(c), df, k))
                        if abs(exact - alpha) > 1e-9 * alpha:
                            sys.exit('Dunnett alpha %g df %g k %d: mpmath tail at %r is %r' % (alpha, df, k, c, exact))
                    count += 1
                    rows += [alpha, df, k, c]
                print('dunnett', alpha, df, file=sys.stderr)
        w = IncludeWriter('numerics/tables/tests/oracle/DunnettCritical.inc', 'distribution_integrals.py',
                          versions(scipy, mp), ['Rows: alpha, df, k (groups, control included), critical value.'])
        w.doubles('kDunnettCritical', rows)
        w.close()
    if 'fmax' in which:
        rows = []
        # The published table's range is checked against SuppDists (one_way_anova.R); these
        # reach beyond it in df and k, with two rows inside it.
        for df in [2, 10, 45, 100, 250, 1000]:
            for k in [2, 3, 6, 13, 20]:
                rows += [df, k, float(fmax_critical(df, k))]
            print('fmax df', df, file=sys.stderr)
        w = IncludeWriter('numerics/anova/tests/oracle/HartleyFmax.inc', 'distribution_integrals.py',
                          versions(scipy, mp), ['Rows: df, k, 95 % critical value of Hartley\'s Fmax.'])
        w.doubles('kHartleyFmaxCritical', rows)
        w.close()


main()
