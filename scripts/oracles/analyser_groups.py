#!/usr/bin/env python3
# Reference values for the analyser's tests on fixed-seed samples: scipy's ttest_1samp,
# ttest_rel and ttest_ind(equal_var=True) (statistics and two-sided p), the limits of the
# mean difference from the t quantile, the paired and unpaired z-tests by their formulas
# with norm.sf, bartlett and levene about the medians, Hartley's Fmax and Cochran's C,
# shapiro, Cronbach's alpha and the Kuder-Richardson coefficients by formula, and pandas'
# grouped summaries, and quantiles. Inputs come from a fixed linear congruential generator and
# are written beside the values; NaN marks an empty cell.
# Needs python3-numpy, python3-scipy and python3-pandas.
# Writes statistics/methods/ttests/tests/oracle/AnalyserTTests.inc (also read by the
# homogeneity and normality tests).
import math

import numpy
import pandas
import scipy
from scipy import stats

from oracle_common import IncludeWriter, versions

w = IncludeWriter("statistics/methods/ttests/tests/oracle/AnalyserTTests.inc", "analyser_groups.py",
                  versions(numpy, scipy, pandas),
                  ["Inputs: a linear congruential generator (seed 9501), two decimals; NaN marks an empty cell."])

state = 9501


def draw(centre):
    global state
    state = (state * 1103515245 + 12345) % (1 << 31)
    return round(centre + (state % 2000) / 400.0 - 2.5, 2)


def limits(mean, se, df, level):
    q = stats.t.ppf(1 - (1 - level) / 2, df)
    return [mean - q * se, mean + q * se]


# Single sample: 14 values against a null mean of 10.
single = [draw(10.6) for _ in range(14)]
w.doubles("kTTestSingle", single)
r = stats.ttest_1samp(single, 10)
w.comment("t, two-sided p, mean, standard deviation (n - 1), standard error; null mean 10.")
sd = numpy.std(single, ddof=1)
w.doubles("kTTestSingleExpected", [r.statistic, r.pvalue, numpy.mean(single), sd, sd / math.sqrt(len(single))])

# Paired: 12 pairs, two rows with a missing value (left out of the pairs).
first = [draw(20) for _ in range(12)]
second = [draw(19.2) for _ in range(12)]
first[3] = float("nan")
second[8] = float("nan")
w.doubles("kTTestPairedFirst", first)
w.doubles("kTTestPairedSecond", second)
pairs = [(a, b) for a, b in zip(first, second) if not (math.isnan(a) or math.isnan(b))]
a = numpy.array([p[0] for p in pairs])
b = numpy.array([p[1] for p in pairs])
r = stats.ttest_rel(a, b)
d = a - b
se = numpy.std(d, ddof=1) / math.sqrt(len(d))
w.comment("|t|, df, two-sided p, 95 % limits, 99 % limits of the mean difference (first - second).")
w.doubles("kTTestPairedExpected", [abs(r.statistic), len(d) - 1, r.pvalue] + limits(d.mean(), se, len(d) - 1, 0.95) +
          limits(d.mean(), se, len(d) - 1, 0.99))

# Unpaired: 13 and 9 values (the second column's last four cells empty).
x = [draw(15) for _ in range(13)]
y = [draw(16.5) for _ in range(9)] + [float("nan")] * 4
w.doubles("kTTestUnpairedX", x)
w.doubles("kTTestUnpairedY", y)
yy = [v for v in y if not math.isnan(v)]
r = stats.ttest_ind(x, yy, equal_var=True)
nx, ny = len(x), len(yy)
pooled = ((nx - 1) * numpy.var(x, ddof=1) + (ny - 1) * numpy.var(yy, ddof=1)) / (nx + ny - 2)
se = math.sqrt(pooled * (1 / nx + 1 / ny))
diff = numpy.mean(x) - numpy.mean(yy)
w.comment("t (signed), df, two-sided p, pooled variance, standard error, 95 % and 99 % limits.")
w.doubles("kTTestUnpairedExpected", [r.statistic, nx + ny - 2, r.pvalue, pooled, se] +
          limits(diff, se, nx + ny - 2, 0.95) + limits(diff, se, nx + ny - 2, 0.99))

# Homogeneity of variance: three groups of 10, 12 and 10 values (the second's last two cells
# empty for the tests on equal sizes, which take its first 10).
groups = [[draw(10) for _ in range(10)], [round(10 + (draw(10) - 10) * 1.8, 2) for _ in range(12)],
          [draw(10) for _ in range(10)]]
for i, g in enumerate(groups):
    w.doubles("kHomogeneityGroup%d" % (i + 1), g + [float("nan")] * (12 - len(g)))
r = stats.bartlett(*groups)
variances = [numpy.var(g, ddof=1) for g in groups]
w.comment("Bartlett's chi-square and p over the three groups; Hartley's Fmax and Cochran's C (largest")
w.comment("variance over the smallest and over their sum).")
w.doubles("kHomogeneityExpected", [r.statistic, r.pvalue, max(variances) / min(variances), max(variances) / sum(variances)])
equal = [g[:10] for g in groups]
r = stats.levene(*equal, center="median")
w.comment("Brown and Forsythe's F (Levene's test about the medians) and p over the first 10 values of each.")
w.doubles("kBrownForsytheExpected", [r.statistic, r.pvalue])

# Shapiro-Wilk on the unpaired t-test's two samples.
w.comment("Shapiro-Wilk W and p of the unpaired samples X and Y.")
w.doubles("kShapiroWilkExpected", list(stats.shapiro(x)) + list(stats.shapiro(yy)))

# Reliability: four items over twelve subjects (the fifth subject's third item empty), and
# five true/false items over ten subjects.
scores = [[round(draw(5) + 0.6 * s_, 0) for _ in range(4)] for s_ in range(12)]
scores[4][2] = float("nan")
for i in range(4):
    w.doubles("kReliabilityItem%d" % (i + 1), [row[i] for row in scores])
complete = numpy.array([row for row in scores if not any(math.isnan(v) for v in row)])
items = complete.shape[1]
raw = items / (items - 1) * (1 - complete.var(axis=0, ddof=1).sum() / complete.sum(axis=1).var(ddof=1))
correlations = numpy.corrcoef(complete.T)
mean_r = (correlations.sum() - items) / (items * (items - 1))
w.comment("Cronbach's alpha, raw and standardised (k r / (1 + (k - 1) r) with r the mean correlation), and N.")
w.doubles("kCronbachExpected", [raw, items * mean_r / (1 + (items - 1) * mean_r), len(complete)])
binary = [[1 if draw(5) > 5 - 0.25 * s_ else 0 for _ in range(5)] for s_ in range(10)]
for i in range(5):
    w.doubles("kKuderItem%d" % (i + 1), [row[i] for row in binary])
scored = numpy.array(binary, dtype=float)
totals = scored.sum(axis=1)
s2 = totals.var(ddof=1)
pq = (scored.mean(axis=0) * (1 - scored.mean(axis=0))).sum()
M = totals.mean()
w.comment("KR-20, KR-21, the mean score and s^2 of the totals.")
w.doubles("kKuderExpected", [5 / 4 * (1 - pq / s2), 5 / 4 * (1 - M * (5 - M) / (5 * s2)), M, s2])

# Descriptive statistics by group: 20 values in the groups "north", "south" and "east" (in
# order of first occurrence; two empty cells), summarised by pandas' groupby.
labels = ["north", "south", "east", "south", "north"] * 4
values = [draw(12 + 3 * (i % 3)) for i in range(20)]
values[7] = float("nan")
values[13] = float("nan")
w.doubles("kGroupedValues", values)
frame = pandas.DataFrame({"g": labels, "v": values})
summary = frame.groupby("g", sort=False)["v"].agg(["mean", "median", "var", "std", "sem", "skew", "min", "max",
                                                  "sum", "count"])
w.comment("Per group (north, south, east): mean, median, variance, deviation, standard error, skewness,")
w.comment("minimum, maximum, sum and count.")
for name in ("north", "south", "east"):
    w.doubles("kGroupedSummary_" + name, list(summary.loc[name]))

# Percentiles of the unpaired sample X and the deciles of Y by numpy's averaged inverted
# distribution.
w.comment("numpy.quantile(method='averaged_inverted_cdf'): the 99 percentiles of X, the 9 deciles of Y.")
w.doubles("kPercentilesX", numpy.quantile(x, numpy.arange(1, 100) / 100, method="averaged_inverted_cdf"))
w.doubles("kDecilesY", numpy.quantile(yy, numpy.arange(1, 10) / 10, method="averaged_inverted_cdf"))

# z-tests with stated variances 2.5 and 1.5 on the same samples.
w.comment("Paired z on the t-test's pairs, stated variances 2.5 and 1.5, the pairs' correlation r in the")
w.comment("variance of the difference (2.5 + 1.5 - 2 r sqrt(2.5 * 1.5)) / n: |z|, one-sided p.")
r = stats.pearsonr(a, b)[0]
zp = abs(d.mean()) / math.sqrt((2.5 + 1.5 - 2 * r * math.sqrt(2.5 * 1.5)) / len(d))
w.doubles("kZTestPairedExpected", [zp, stats.norm.sf(zp)])
w.comment("Unpaired z on the t-test's samples, stated variances 2.5 and 1.5: z (signed), one-sided p of |z|.")
zu = diff / math.sqrt(2.5 / nx + 1.5 / ny)
w.doubles("kZTestUnpairedExpected", [zu, stats.norm.sf(abs(zu))])
w.close()

# ---- The two-way between-subjects analysis of variance (its own include file).
# A balanced 3 x 4 design, three values a cell: statsmodels' ols('y ~ C(A) * C(B)') with
# anova_lm; the random and mixed models' F from the same mean squares; partial omega
# squared from F; Hartley's Fmax and scipy's bartlett over the twelve cells; pandas' cell,
# row and column means. An unbalanced 2 x 3 design: cell means inserted (statsmodels on the
# filled data, the error and total df less the copies) and unweighted means (numpy, the
# harmonic mean cell size).
import statsmodels
import statsmodels.formula.api as smf
from statsmodels.stats.anova import anova_lm

w2 = IncludeWriter("statistics/methods/anova/tests/oracle/AnalyserTwoWay.inc", "analyser_groups.py",
                   versions(numpy, scipy, pandas, statsmodels),
                   ["Inputs: a linear congruential generator (seed 9511), two decimals."])
state = 9511
levelsA = [3, 1, 2]                      # a numeric factor, first appearance 3, 1, 2
levelsB = ["low", "mid", "high", "max"]  # a text factor
rows = []
for rep in range(3):
    for ia, av in enumerate(levelsA):
        for ib, bv in enumerate(levelsB):
            rows.append((av, bv, draw(20 + 1.5 * ia + 0.8 * ib + (1.2 if (ia, ib) == (1, 2) else 0))))
frame = pandas.DataFrame(rows, columns=["A", "B", "y"])
w2.doubles("kTwoWayA", list(frame["A"]))
w2.comment("factor B's texts as their positions in {low, mid, high, max}")
w2.doubles("kTwoWayB", [levelsB.index(v) for v in frame["B"]])
w2.doubles("kTwoWayY", list(frame["y"]))
fit = smf.ols("y ~ C(A) * C(B)", data=frame).fit()
table = anova_lm(fit, typ=1)
ss = [table.loc[k, "sum_sq"] for k in ("C(A)", "C(B)", "C(A):C(B)", "Residual")]
df = [table.loc[k, "df"] for k in ("C(A)", "C(B)", "C(A):C(B)", "Residual")]
ms = [s / d for s, d in zip(ss, df)]
N = len(frame)
w2.comment("SS, df, MS of A, B, AB, error; then total SS, df and MS.")
w2.doubles("kTwoWaySquares", ss + df + ms + [sum(ss), N - 1, sum(ss) / (N - 1)])


def f_and_p(i, j):
    F = ms[i] / ms[j]
    return [F, stats.f.sf(F, df[i], df[j])]


def omega(i, F):
    x = df[i] * (F - 1)
    return max(0.0, x / (x + N))


fixed = [table.loc[k, "F"] for k in ("C(A)", "C(B)", "C(A):C(B)")]
w2.comment("Both fixed (anova_lm): F and p of A, B, AB; partial omega squared of A, B, AB.")
w2.doubles("kTwoWayFixed", [fixed[0], table.loc["C(A)", "PR(>F)"], fixed[1], table.loc["C(B)", "PR(>F)"],
                            fixed[2], table.loc["C(A):C(B)", "PR(>F)"]] + [omega(i, fixed[i]) for i in range(3)])
w2.comment("Both random: A and B against AB; A fixed, B random: A against AB, B against error.")
w2.doubles("kTwoWayRandom", f_and_p(0, 2) + f_and_p(1, 2) + f_and_p(2, 3))
w2.doubles("kTwoWayMixed", f_and_p(0, 2) + f_and_p(1, 3) + f_and_p(2, 3))
groups = [g["y"].values for _, g in frame.groupby(["A", "B"], sort=False)]
variances = [numpy.var(g, ddof=1) for g in groups]
b = stats.bartlett(*groups)
w2.comment("Hartley's Fmax over the twelve cells; Bartlett's chi-square and p (scipy).")
w2.doubles("kTwoWayHomogeneity", [max(variances) / min(variances), b.statistic, b.pvalue])
w2.comment("Cell means by A level (3, 1, 2), within it B (low, mid, high, max); A means; B means; grand mean.")
means = frame.groupby(["A", "B"])["y"].mean()
w2.doubles("kTwoWayCellMeans", [means.loc[(av, bv)] for av in levelsA for bv in levelsB])
w2.doubles("kTwoWayAMeans", [frame[frame["A"] == av]["y"].mean() for av in levelsA])
w2.doubles("kTwoWayBMeans", [frame[frame["B"] == bv]["y"].mean() for bv in levelsB])
w2.scalar("kTwoWayGrandMean", frame["y"].mean())
# Tukey's HSD over A's levels with the two-way error term: the studentized range of each
# pair of level means (12 values each) and its upper tail (scipy's studentized_range).
aMeans = [frame[frame["A"] == av]["y"].mean() for av in levelsA]
tukey = []
for i, j in ((0, 1), (0, 2), (1, 2)):
    q = abs(aMeans[i] - aMeans[j]) / math.sqrt(ms[3] / 12)
    tukey += [aMeans[i] - aMeans[j], q, stats.studentized_range.sf(q, 3, df[3])]
w2.comment("Tukey's HSD among A (3, 1, 2): per pair 3-1, 3-2, 1-2 the difference, q and p.")
w2.doubles("kTwoWayTukeyA", tukey)

# Unbalanced: cell sizes (2, 3, 3 / 3, 1, 3): row 2's middle cell is short by two; rows
# 1 and 2 are not level, columns 1 and 3 are, so the cells are filled by columns.
sizes = [[2, 3, 3], [3, 1, 3]]
urows = []
for i in range(2):
    for j in range(3):
        for r in range(sizes[i][j]):
            urows.append((i + 1, j + 1, draw(10 + i + 0.7 * j)))
uframe = pandas.DataFrame(urows, columns=["A", "B", "y"])
w2.doubles("kUnbalancedA", list(uframe["A"]))
w2.doubles("kUnbalancedB", list(uframe["B"]))
w2.doubles("kUnbalancedY", list(uframe["y"]))
# Filled by columns: each cell up to its column's largest cell.
filled = uframe.copy()
inserted = []
for j in range(3):
    colmax = max(sizes[i][j] for i in range(2))
    for i in range(2):
        cell = uframe[(uframe["A"] == i + 1) & (uframe["B"] == j + 1)]["y"]
        for _ in range(colmax - sizes[i][j]):
            inserted.append(cell.mean())
            filled.loc[len(filled)] = (i + 1, j + 1, cell.mean())
U = len(inserted)
ft = anova_lm(smf.ols("y ~ C(A) * C(B)", data=filled).fit(), typ=1)
fss = [ft.loc[k, "sum_sq"] for k in ("C(A)", "C(B)", "C(A):C(B)", "Residual")]
fdf = [ft.loc[k, "df"] for k in ("C(A)", "C(B)", "C(A):C(B)", "Residual")]
fdf[3] -= U
fms = [s / d for s, d in zip(fss, fdf)]
fF = [fms[i] / fms[3] for i in range(3)]
w2.comment("Cell means inserted: the inserted mean; SS, df (error less the copies), MS of A, B, AB, error;")
w2.comment("the total df less the copies; F and p of A, B, AB (both fixed).")
w2.doubles("kInsertedMean", inserted[:1])
w2.doubles("kInsertedSquares", fss + fdf + fms + [len(filled) - 1 - U] +
           sum(([fF[i], stats.f.sf(fF[i], fdf[i], fdf[3])] for i in range(3)), []))
# Unweighted means.
M = numpy.array([[uframe[(uframe["A"] == i + 1) & (uframe["B"] == j + 1)]["y"].mean() for j in range(3)]
                 for i in range(2)])
nh = 6 / sum(1.0 / sizes[i][j] for i in range(2) for j in range(3))
Ai, Bj, g = M.mean(axis=1), M.mean(axis=0), M.mean()
uss = [nh * 3 * ((Ai - g) ** 2).sum(), nh * 2 * ((Bj - g) ** 2).sum(),
       nh * ((M - Ai[:, None] - Bj[None, :] + g) ** 2).sum(),
       sum((y - M[a - 1][b - 1]) ** 2 for a, b, y in urows)]
Uw = sum(max(sizes[i][j] for i in range(2)) - sizes[i][j] for i in range(2) for j in range(3))
n_unw = len(urows) + Uw
udf = [1, 2, 2, n_unw - 1 - 5 - Uw]
ums = [s / d for s, d in zip(uss, udf)]
uF = [ums[i] / ums[3] for i in range(3)]
w2.comment("Unweighted means: SS, df, MS of A, B, AB, error; total df; F, p and partial omega squared")
w2.comment("(n with the deficit counted) of A, B, AB.")
w2.doubles("kUnweightedSquares", uss + udf + ums + [n_unw - 1 - Uw] +
           sum(([uF[i], stats.f.sf(uF[i], udf[i], udf[3]),
                 max(0.0, udf[i] * (uF[i] - 1) / (udf[i] * (uF[i] - 1) + n_unw))] for i in range(3)), []))
w2.close()
