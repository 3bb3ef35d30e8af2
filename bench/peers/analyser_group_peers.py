#!/usr/bin/python3
"""The peers of the analyser's group benchmarks (bench/analyser_groups.cpp): scipy.stats
mannwhitneyu (two groups, asymptotic, no continuity correction) and bartlett (10 groups),
statsmodels ols('y ~ C(A) * C(B)') with anova_lm (the 5 x 4 design), pandas groupby().agg
with the ten statistics (100 groups), Cronbach's alpha by its numpy formula (50 items) and
numpy.quantile with method='averaged_inverted_cdf' (the 101 percentiles), on the benchmark's
own values (its linear congruential generator, seed 95, three decimals; the group of row r
is r mod k, factor A r mod 5, factor B (r / 5) mod 4), each timed as processor time with the
data already in arrays (the peers' splitting into groups included). Run it right after the
benchmark and read the figures side by side:

    build/run/quorel_bench --benchmark_filter=AnalyserGroup
    /usr/bin/python3 bench/peers/analyser_group_peers.py

Needs python3-scipy, python3-statsmodels and python3-pandas (not dependencies of the project:
install them to compare)."""
import sys

from peer_timing import lcg_values, one_thread_for_linear_algebra, print_best

one_thread_for_linear_algebra()

try:
    import numpy
    import pandas
    from scipy import stats
    import statsmodels.formula.api as smf
    from statsmodels.stats.anova import anova_lm
except ImportError as missing:
    print("analyser_group_peers: %s; nothing to compare" % missing)
    sys.exit(0)


def values(count, seed=95):
    return lcg_values(count, seed)


def timed(label, call, repeats=3):
    print_best(label, call, repeats)


def split(y, groups):
    return [y[groups == g] for g in range(int(groups.max()) + 1)]


def two_way(frame):
    return anova_lm(smf.ols("y ~ C(A) * C(B)", data=frame).fit())


def cronbach(items):
    k = items.shape[1]
    return k / (k - 1) * (1 - items.var(axis=0, ddof=1).sum() / items.sum(axis=1).var(ddof=1))


TEN = ["mean", "median", "var", "std", "sem", "skew", "min", "max", "sum", "count"]
for n in (10000, 100000, 1000000):
    y, rows = values(n), numpy.arange(n)
    group = rows % 2
    timed("mannwhitneyu by group/%d" % n,
          lambda: stats.mannwhitneyu(*split(y, group), method="asymptotic", use_continuity=False))
    frame = pandas.DataFrame({"y": y, "A": rows % 5, "B": (rows // 5) % 4})
    timed("ols + anova_lm 5 x 4/%d" % n, lambda: two_way(frame), repeats=1 if n == 1000000 else 3)
    by = pandas.DataFrame({"y": y, "g": rows % 100})
    timed("groupby 100 groups, ten statistics/%d" % n, lambda: by.groupby("g")["y"].agg(TEN))
    tens = rows % 10
    timed("bartlett 10 groups/%d" % n, lambda: stats.bartlett(*split(y, tens)))
    timed("quantile 101 percentiles/%d" % n,
          lambda: numpy.quantile(y, numpy.linspace(0, 1, 101), method="averaged_inverted_cdf"))
for n in (10000, 100000):
    items = values(n * 50).reshape(n, 50)
    timed("cronbach alpha 50 items/%d" % n, lambda: cronbach(items))
