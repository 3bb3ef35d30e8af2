#!/usr/bin/python3
"""The peers of the analysis-of-variance benchmarks (bench/anova_methods.cpp): scipy.stats
f_oneway over the 5 groups of the one-way case and pandas factorize(sort=True) of the three
grouping columns plus the row mask of defined values (the design builder), on the
benchmark's own values (its linear congruential generator, seed 97, three decimals; the
groups of row r are r mod 5, (r / 5) mod 4 and (r / 20) mod 3), each timed as processor time
with the data already in arrays (the peers' splitting into groups included):

    build/run/quorel_bench --benchmark_filter=Anova
    /usr/bin/python3 bench/peers/anova_peers.py

Needs python3-scipy and python3-pandas (not dependencies of the project: install them to
compare)."""
import os
import sys
import time

for variable in ("OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS", "MKL_NUM_THREADS"):
    os.environ[variable] = "1"

try:
    import numpy
    import pandas
    from scipy import stats
except ImportError as missing:
    print("anova_peers: %s; nothing to compare" % missing)
    sys.exit(0)


def values(count, seed=97):
    """The benchmark's generator: count values in [0, 100) with three decimals."""
    out = numpy.empty(count)
    for i in range(count):
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        out[i] = ((seed >> 8) % 100000) / 1000.0
    return out


def timed(label, call, repeats=3):
    best = None
    for _ in range(repeats):
        start = time.process_time()
        call()
        used = time.process_time() - start
        best = used if best is None else min(best, used)
    print("%-40s %10.3f ms" % (label, best * 1000))


def main():
    for rows in (10**4, 10**5, 10**6):
        y = values(rows)
        r = numpy.arange(rows)
        g0, g1, g2 = r % 5, (r // 5) % 4, (r // 20) % 3
        timed("f_oneway 5 groups/%d" % rows, lambda: stats.f_oneway(*[y[g0 == g] for g in range(5)]))
        columns = [pandas.Series(g.astype(float)).map(lambda v: "%g" % v) for g in (g0, g1, g2)]

        def factorize():
            mask = ~numpy.isnan(y)
            for c in columns:
                pandas.factorize(c[mask], sort=True)

        timed("factorize 3 columns/%d" % rows, factorize)


if __name__ == "__main__":
    main()
