#!/usr/bin/python3
"""The peers of the analysis-of-variance benchmarks (bench/anova_methods.cpp): scipy.stats
f_oneway over the 5 groups of the one-way case; pandas factorize(sort=True) of the three
grouping columns plus the row mask of defined values (the design builder); pandas
pivot_table of count and mean with margins over each of 20 slices (the N-way slices; the
slice of row r is (r / 20) mod 20); statsmodels AnovaRM over ten conditions (the
repeated-measures analysis, only at 10^3 subjects: its design matrix holds a column per
subject and condition, 75 GB at 10^4 subjects). All on the benchmark's own values (its
linear congruential generator, seed 97, three decimals; the groups of row r are r mod 5,
(r / 5) mod 4 and (r / 20) mod 3), each timed as processor time with the data already in
arrays (the peers' splitting into groups included):

    build/run/quorel_bench --benchmark_filter=Anova
    /usr/bin/python3 bench/peers/anova_peers.py

Needs python3-scipy, python3-pandas and python3-statsmodels (not dependencies of the
project: install them to compare)."""
import sys

from peer_timing import lcg_values, one_thread_for_linear_algebra, print_best

one_thread_for_linear_algebra()

try:
    import numpy
    import pandas
    from scipy import stats
    from statsmodels.stats.anova import AnovaRM
except ImportError as missing:
    print("anova_peers: %s; nothing to compare" % missing)
    sys.exit(0)


def values(count, seed=97):
    return lcg_values(count, seed)


def timed(label, call, repeats=3):
    print_best(label, call, repeats)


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
    # The N-way slices: for each of the 20 slices a 5 x 4 table of count and mean with the
    # row and column margins.
    for rows in (10**4, 10**5, 10**6):
        r = numpy.arange(rows)
        frame = pandas.DataFrame({"y": values(rows), "s0": r % 5, "s1": (r // 5) % 4, "s2": (r // 20) % 20})

        def slices():
            for _, part in frame.groupby("s2"):
                part.pivot_table(values="y", index="s0", columns="s1", aggfunc=["count", "mean"], margins=True)

        timed("pivot_table 20 slices/%d" % rows, slices)
    # The ten conditions of subject s are the values s * 10 .. s * 10 + 9 of the generator.
    subjects = 10**3
    frame = pandas.DataFrame({"y": values(subjects * 10), "subject": numpy.repeat(numpy.arange(subjects), 10),
                              "cond": numpy.tile(numpy.arange(10), subjects)})
    timed("AnovaRM 10 conditions/%d" % subjects,
          lambda: AnovaRM(frame, "y", "subject", within=["cond"]).fit(), repeats=1)


if __name__ == "__main__":
    main()
