#!/usr/bin/env python3
# Reference values for the critical-value tables that come from exact null distributions:
# - the one-sample Kolmogorov D, scipy.stats.kstwo.ppf(1 - alpha, n), n = 1 .. 40;
# - Kendall's tau, n = 4 .. 40, from the inversion counts of the permutations (Mahonian
#   numbers): the smallest tau whose upper-tail probability does not exceed alpha/2, 1 where
#   none exists;
# - Spearman's rho, n = 4 .. 16, from the exact distribution of the sum of squared rank
#   differences over all permutations (counted by dynamic programming over assignments): the
#   smallest rho whose upper-tail probability does not exceed alpha/2, -1 where none exists.
# These are the tables' own convention (a tail of at most alpha/2), one step of the discrete
# distribution above the quantiles that SuppDists' qKendall and qSpearman answer.
# Writes numerics/tables/tests/oracle/ExactCritical.inc.
from fractions import Fraction

import numpy
import scipy
from scipy import stats

from oracle_common import IncludeWriter, versions

TWO_TAILED = (0.10, 0.05, 0.02, 0.01)
KENDALL_LEVELS = (0.01, 0.02, 0.05, 0.10, 0.20)


def mahonian(n):
    f = [1]
    for m in range(2, n + 1):
        g = [0] * (len(f) + m - 1)
        for j in range(m):
            for k, c in enumerate(f):
                g[k + j] += c
        f = g
    return f


def kendall_critical(n, alpha):
    counts = mahonian(n)
    total = sum(counts)
    best, tail = None, 0
    for k, c in enumerate(counts):   # k inversions: tau = 1 - 4k/(n(n - 1)); P(tau >= t) = P(K <= k)
        tail += c
        if Fraction(tail, total) <= Fraction(alpha).limit_denominator(1000) / 2:
            best = k
        else:
            break
    return 1.0 if best is None else 1 - 4 * best / (n * (n - 1))


def spearman_counts(n):
    # counts[s] = number of permutations with sum of squared differences s
    size = (n ** 3 - n) // 3 + 1
    layer = {0: numpy.zeros(size, dtype=numpy.int64)}
    layer[0][0] = 1
    for i in range(n):
        nxt = {}
        for mask, vec in layer.items():
            for j in range(n):
                if mask >> j & 1:
                    continue
                d2 = (i - j) ** 2
                arr = nxt.setdefault(mask | (1 << j), numpy.zeros(size, dtype=numpy.int64))
                arr[d2:] += vec[:size - d2]
        layer = nxt
    (counts,) = layer.values()
    return counts


def spearman_critical(counts, n, alpha):
    total = int(counts.sum())
    best, tail = None, 0
    for s, c in enumerate(counts):   # P(rho >= r) = P(S <= s), rho = 1 - 6 S/(n^3 - n)
        if c == 0:
            continue   # sums of squared differences are even: odd s are not on the support
        tail += int(c)
        if Fraction(tail, total) <= Fraction(alpha).limit_denominator(1000) / 2:
            best = s
        else:
            break
    return -1.0 if best is None else 1 - 6 * best / (n ** 3 - n)


w = IncludeWriter("numerics/tables/tests/oracle/ExactCritical.inc", "critical_values.py", versions(numpy, scipy))
w.comment("Kolmogorov rows: n, then D at alpha 0.10, 0.05, 0.02, 0.01.")
rows = []
for n in range(1, 41):
    rows += [n] + [stats.kstwo.ppf(1 - a, n) for a in TWO_TAILED]
w.doubles("kKolmogorovCritical", rows)
w.comment("Kendall rows: n, then tau at alpha (two-tailed) 0.01, 0.02, 0.05, 0.10, 0.20.")
rows = []
for n in range(4, 41):
    rows += [n] + [kendall_critical(n, a) for a in KENDALL_LEVELS]
w.doubles("kKendallCritical", rows)
w.comment("Spearman rows: n, then rho at alpha (two-tailed) 0.10, 0.05, 0.02, 0.01.")
rows = []
for n in range(4, 17):
    counts = spearman_counts(n)
    rows += [n] + [spearman_critical(counts, n, a) for a in TWO_TAILED]
w.doubles("kSpearmanExactCritical", rows)
w.close()
