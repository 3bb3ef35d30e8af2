#!/usr/bin/python3
"""The peers of the analyser benchmarks (bench/analyser_methods.cpp): scipy.stats.kendalltau,
mannwhitneyu, kruskal and shapiro, numpy's corrcoef on one thread (the 200-variable matrix),
pandas.crosstab (two variables of 1,000 categories), and corrcoef with linalg.eigh for the
factors in R-mode (50 variables) and the objects' cosine matrix with eigh in Q-mode, on the
benchmark's own values (its linear congruential generator, seed 94, three decimals), each
timed as processor time with the data already in arrays. Kruskal-Wallis takes five groups
of n values (5n in all), as the benchmark's five columns do. Run it right after the benchmark and read the figures side by side:

    build/rel/quorel_bench --benchmark_filter=Analyser
    /usr/bin/python3 bench/peers/analyser_peers.py

Needs python3-scipy and python3-pandas (not dependencies of the project: install them to
compare)."""
import sys

from peer_timing import lcg_values, one_thread_for_linear_algebra, print_best

one_thread_for_linear_algebra()

try:
    import numpy
    import pandas
    from scipy import stats
except ImportError as missing:
    print("analyser_peers: %s; nothing to compare" % missing)
    sys.exit(0)


def timed(label, call, repeats=3):
    print_best(label, call, repeats)


def columns(rows, count, seed=94):
    """The benchmark's values, row by row over `count` columns."""
    table = lcg_values(rows * count, seed).reshape(rows, count)
    return [numpy.ascontiguousarray(table[:, c]) for c in range(count)]


for n in (10000, 100000):
    x, y = columns(n, 2)
    timed("kendalltau/%d" % n, lambda: stats.kendalltau(x, y))
for n in (10000, 100000, 1000000):
    x, y = columns(n, 2)
    timed("mannwhitneyu/%d" % n, lambda: stats.mannwhitneyu(x, y, method="asymptotic", use_continuity=False))
for n in (2000, 20000, 200000):
    groups = columns(n, 5)
    timed("kruskal/%d" % n, lambda: stats.kruskal(*groups))
(x,) = columns(5000, 1)
timed("shapiro/5000", lambda: stats.shapiro(x))
for n in (10000, 100000):
    variables = numpy.array(columns(n, 200))
    timed("corrcoef 200 variables/%d" % n, lambda: numpy.corrcoef(variables), repeats=1)
for n in (100000, 1000000):
    first, second = [pandas.Series(["c%d" % (int(v * 1000) % 1000) for v in c]) for c in columns(n, 2)]
    timed("crosstab 1000 x 1000/%d" % n, lambda: pandas.crosstab(first, second))
for n in (10000, 100000):
    variables = numpy.array(columns(n, 50))
    timed("corrcoef + eigh 50 variables/%d" % n, lambda: numpy.linalg.eigh(numpy.corrcoef(variables)))


def cosines_and_eigh(objects):
    unit = objects / numpy.linalg.norm(objects, axis=1, keepdims=True)
    return numpy.linalg.eigh(unit @ unit.T)


for n in (500, 2000):
    objects = numpy.array(columns(n, 50)).T
    timed("Q-mode cosines + eigh/%d" % n, lambda: cosines_and_eigh(objects))
