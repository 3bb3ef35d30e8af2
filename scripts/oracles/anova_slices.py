#!/usr/bin/env python3
# Reference values for the N-way descriptive and frequency tables in two-dimensional slices:
# a fixed-seed worksheet of a response and three grouping texts (Soil down, Crop across,
# Year as the slices; categories in byte order, upper case first), with a cell left empty
# in one slice and cells of one and two values. Per slice, per cell and margin (rows, then
# the column margin; columns, then the row margin): the count and the nine statistics from
# pandas' groupby (mean, median, var and std with ddof 1, sem, min, max, sum) and
# scipy.stats.skew(bias=False), left undefined below three values, where the statistic is
# not defined (scipy returns the uncorrected 0 for two values); the frequency tables from
# pandas' crosstab(normalize="columns") and the margins' shares of the slice, and each
# slice's share of all rows. Needs python3-numpy, python3-pandas and python3-scipy.
# Writes statistics/anova/slices/tests/oracle/NWaySlices.inc.
import numpy as np
import pandas as pd
import scipy
from scipy import stats

from oracle_common import IncludeWriter, versions

w = IncludeWriter("statistics/anova/slices/tests/oracle/NWaySlices.inc", "anova_slices.py",
                  versions(np, pd, scipy),
                  ["Inputs: numpy.random.default_rng(4643), values rounded to 2 decimals."])
rng = np.random.default_rng(4643)
SOIL = ["Loam", "clay", "sand"]   # byte order
CROP = ["corn", "rye"]
YEAR = ["2021", "2022"]
rows = []
for y, year in enumerate(YEAR):
    for s, soil in enumerate(SOIL):
        for c, crop in enumerate(CROP):
            # 2022: clay-rye empty, Loam-corn one value, sand-rye two values.
            n = {(1, 1, 1): 0, (1, 0, 0): 1, (1, 2, 1): 2}.get((y, s, c), 3 + int(rng.integers(0, 4)))
            for _ in range(n):
                rows.append((round(float(rng.normal(10 + 2 * s - c + y, 1 + s / 2)), 2), s, c, y))
order = rng.permutation(len(rows))   # rows in no particular order
rows = [rows[i] for i in order]
d = pd.DataFrame(rows, columns=["v", "soil", "crop", "year"])
w.doubles("kSliceValues", d.v)
w.ints("kSliceSoil", d.soil)
w.ints("kSliceCrop", d.crop)
w.ints("kSliceYear", d.year)


def statistics(v):
    v = pd.Series(v, dtype=float)
    n = len(v)
    if n == 0:
        return [0] + [float("nan")] * 9
    skew = float(stats.skew(v, bias=False)) if n >= 3 else float("nan")
    return [n, v.mean(), v.median(), v.var(ddof=1), v.std(ddof=1), v.sem(ddof=1), skew, v.min(), v.max(), v.sum()]


cells, frequencies = [], []
for y in range(len(YEAR)):
    part = d[d.year == y]
    for s in list(range(len(SOIL))) + [None]:
        for c in list(range(len(CROP))) + [None]:
            pick = part
            if s is not None:
                pick = pick[pick.soil == s]
            if c is not None:
                pick = pick[pick.crop == c]
            cells += statistics(pick.v)
    table = pd.crosstab(pd.Categorical(part.soil, categories=range(len(SOIL))),
                        pd.Categorical(part.crop, categories=range(len(CROP))), dropna=False)
    shares = pd.crosstab(pd.Categorical(part.soil, categories=range(len(SOIL))),
                         pd.Categorical(part.crop, categories=range(len(CROP))), dropna=False,
                         normalize="columns").reindex(index=range(len(SOIL)), columns=range(len(CROP)))
    total = table.values.sum()
    frequencies += list(100 * shares.fillna(0).values.flatten())
    frequencies += list(100 * table.sum(axis=1).values / total) + list(100 * table.sum(axis=0).values / total)
    frequencies.append(100 * total / len(d))
w.comment("Per slice (Year 2021, 2022), per row (Soil, then the column margin), per column (Crop, then the row")
w.comment("margin): n, mean, median, variance, standard deviation, standard error, skewness, minimum, maximum, sum.")
w.doubles("kSliceCells", cells)
w.comment("Per slice: crosstab(normalize=\"columns\") in percent, Soil by Crop row after row; the rows' and the")
w.comment("columns' shares of the slice in percent; the slice's share of all rows.")
w.doubles("kSliceFrequencies", frequencies)
w.close()
