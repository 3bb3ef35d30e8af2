#!/usr/bin/python3
"""The peers of the analyser benchmarks (bench/analyser_methods.cpp): scipy.stats.kendalltau,
mannwhitneyu, kruskal and shapiro on the benchmark's own values (its linear congruential
generator, seed 94, three decimals), each timed as processor time with the data already in
arrays. Kruskal-Wallis takes five groups of n values (5n in all), as the benchmark's five
columns do. Run it right after the benchmark and read the figures side by side:

    build/rel/quorel_bench --benchmark_filter=Analyser
    /usr/bin/python3 bench/peers/analyser_peers.py

Needs python3-scipy (not a dependency of the project: install it to compare)."""
import sys
import time

try:
    import numpy
    from scipy import stats
except ImportError as missing:
    print("analyser_peers: %s; nothing to compare" % missing)
    sys.exit(0)


def columns(rows, count, seed=94):
    """The benchmark's values, row by row over `count` columns."""
    out = [[] for _ in range(count)]
    for _ in range(rows):
        for c in range(count):
            seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
            out[c].append(((seed >> 8) % 100000) / 1000.0)
    return [numpy.array(c) for c in out]


def timed(label, call, repeats=3):
    best = None
    for _ in range(repeats):
        start = time.process_time()
        call()
        used = time.process_time() - start
        best = used if best is None else min(best, used)
    print("%-40s %10.3f ms" % (label, best * 1000))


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
