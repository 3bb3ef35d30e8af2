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
