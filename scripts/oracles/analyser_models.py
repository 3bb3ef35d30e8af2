# Reference values of the analyser's model methods: the line and curve fits of one
# variable against another (scipy.stats.linregress, numpy.polyfit, the exponential,
# logarithmic and power curves on logarithms, the major and reduced major axes by their
# formulas), each with R², the residual RMS and its regression ANOVA where the fit has one.
import numpy as np
import scipy
import statsmodels
import statsmodels.api as sm
from scipy import interpolate, stats

from oracle_common import IncludeWriter, versions

OUT = "statistics/methods/regression/tests/oracle/AnalyserModels.inc"

x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0])
y = np.array([2.3, 4.1, 6.6, 7.9, 10.8, 12.1, 15.2, 16.4])
n = len(x)


def figures(pred, params):
    ssr = float(np.sum((y - pred) ** 2))
    sst = float(np.sum((y - y.mean()) ** 2))
    ssreg = float(np.sum((pred - pred.mean()) ** 2))
    return 1.0 - ssr / (ssreg + ssr), np.sqrt(ssr / (n - params)), ssreg, ssr


def anova(pred, terms):
    r2, rms, ssreg, ssr = figures(pred, terms + 1)
    dfres = n - terms - 1
    f = (ssreg / terms) / (ssr / dfres)
    return [ssreg, ssr, f, stats.f.sf(f, terms, dfres)]


w = IncludeWriter(OUT, "analyser_models.py", versions(np, scipy, statsmodels),
                  ["x and y of the fixture, then per fit its coefficients, R², RMS and ANOVA (SS reg, SS res, F, p)."])
w.doubles("kModelX", x)
w.doubles("kModelY", y)

lr = stats.linregress(x, y)
pred = lr.slope * x + lr.intercept
w.doubles("kYOnX", [lr.slope, lr.intercept, *figures(pred, 2)[:2], *anova(pred, 1)])

a0 = float(np.sum(x * y) / np.sum(x * x))
w.doubles("kThruZero", [a0])

sxx = np.sum((x - x.mean()) ** 2)
syy = np.sum((y - y.mean()) ** 2)
sxy = np.sum((x - x.mean()) * (y - y.mean()))
# Major axis: the first eigenvector of the covariance matrix.
vals, vecs = np.linalg.eigh(np.cov(x, y))
v = vecs[:, np.argmax(vals)]
ma = v[1] / v[0]
pred = ma * x + (y.mean() - ma * x.mean())
w.doubles("kMajorAxis", [ma, y.mean() - ma * x.mean(), *figures(pred, 2)[:2], *anova(pred, 1)])
rma = np.sign(sxy) * np.sqrt(syy / sxx)
pred = rma * x + (y.mean() - rma * x.mean())
w.doubles("kReducedMajorAxis", [rma, y.mean() - rma * x.mean(), *figures(pred, 2)[:2], *anova(pred, 1)])

c = np.polyfit(x, y, 3)[::-1]
pred = np.polyval(c[::-1], x)
w.doubles("kPolynomial3", [*c, *figures(pred, 4)[:2], *anova(pred, 3)])

b, lna = np.polyfit(x, np.log(y), 1)
w.doubles("kExponential", [np.exp(lna), b])

b, a = np.polyfit(np.log(x), y, 1)
pred = a + b * np.log(x)
w.doubles("kLogarithmic", [a, b, *figures(pred, 2)[:2], *anova(pred, 1)])

b, lna = np.polyfit(np.log(x), np.log(y), 1)
w.doubles("kPower", [np.exp(lna), b])

# The natural cubic spline through six knots over 0 .. 8, at the sequence 0, 2, 4, 6.
sx = np.array([0.0, 1.0, 2.5, 4.0, 6.0, 8.0])
sy = np.array([1.0, 3.0, 2.0, 5.0, 4.5, 7.0])
spline = interpolate.CubicSpline(sx, sy, bc_type="natural")
w.doubles("kSplineX", sx)
w.doubles("kSplineY", sy)
w.doubles("kSplineAt0246", spline(np.array([0.0, 2.0, 4.0, 6.0])))
# Multiple regression of y on three predictors over ten rows (the seventh row lacks x2 and
# is left out): OLS parameters (intercept first), standard errors, t, p, the 95 % limits,
# R², adjusted R², F and its p, the ANOVA sums of squares and mean squares, and the partial
# rows: each predictor's extra regression sum of squares over the refit without it on the
# same rows, its F against the full residual mean square and p with (1, N - n - 1).
mx = np.array([[1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0],
               [2.0, 1.0, 4.0, 3.0, 6.0, 5.0, np.nan, 7.0, 10.0, 9.0],
               [5.0, 3.0, 6.0, 2.0, 7.0, 1.0, 4.0, 8.0, 2.0, 6.0]])
my = np.array([4.1, 3.9, 8.2, 7.1, 12.5, 10.2, 11.0, 14.9, 17.1, 18.8])
keep = ~np.isnan(mx).any(axis=0)
X = mx[:, keep].T
Y = my[keep]
N, k = X.shape
ols = sm.OLS(Y, sm.add_constant(X)).fit()
w.doubles("kMultipleX", mx.ravel())
w.doubles("kMultipleY", my)
w.doubles("kMultipleB", ols.params)
w.doubles("kMultipleSE", ols.bse)
w.doubles("kMultipleT", ols.tvalues)
w.doubles("kMultipleP", ols.pvalues)
ci = ols.conf_int(0.05)
w.doubles("kMultipleLCL", ci[:, 0])
w.doubles("kMultipleUCL", ci[:, 1])
w.doubles("kMultipleFit", [ols.rsquared, ols.rsquared_adj, ols.fvalue, ols.f_pvalue, ols.ess, ols.ssr,
                           ols.ess / k, ols.ssr / (N - k - 1)])
partial = []
for i in range(k):
    reduced = sm.OLS(Y, sm.add_constant(np.delete(X, i, axis=1))).fit()
    ss = ols.ess - reduced.ess
    f = ss / (ols.ssr / (N - k - 1))
    partial += [ss, f, stats.f.sf(f, 1, N - k - 1)]
w.doubles("kMultiplePartial", partial)
# Principal components of four variables over eight rows: eigh of the covariance and of
# the correlation matrix, eigenvalues descending, each eigenvector signed so that its first
# element is not negative; scores of the raw values (not centred) on the covariance
# vectors; the Mahalanobis distances of the rows (covariance with n - 1) and their
# jackknife form (each row's covariance without it, the mean over all rows).
P = np.array([[2.1, 3.4, 1.9, 4.8, 5.2, 3.3, 2.7, 4.1],
              [1.0, 2.2, 1.4, 3.9, 4.1, 2.0, 2.5, 3.1],
              [7.5, 6.1, 8.2, 5.0, 4.4, 6.6, 6.9, 5.3],
              [0.3, 0.9, 0.2, 1.1, 1.6, 0.8, 0.4, 1.0]])


def components(matrix):
    vals, vecs = np.linalg.eigh(matrix)
    order = np.argsort(vals)[::-1]
    vals, vecs = vals[order], vecs[:, order].T
    vecs = np.array([v if v[0] >= 0 else -v for v in vecs])
    return vals, vecs


w.doubles("kPcaData", P.ravel())
vals, vecs = components(np.cov(P))
w.doubles("kPcaCovarianceEigen", vals)
w.doubles("kPcaCovarianceVectors", vecs.ravel())
w.doubles("kPcaCovarianceScores", (vecs @ P).ravel())
w.doubles("kPcaCovariance", np.cov(P).ravel())
vals, vecs = components(np.corrcoef(P))
w.doubles("kPcaCorrelationEigen", vals)
w.doubles("kPcaCorrelationVectors", vecs.ravel())
mean = P.mean(axis=1)
inv = np.linalg.inv(np.cov(P))
d = P.T - mean
w.doubles("kPcaMahalanobis", np.sqrt(np.abs(np.einsum("ij,jk,ik->i", d, inv, d))))
jack = []
for i in range(P.shape[1]):
    rest = np.delete(P, i, axis=1)
    di = P[:, i] - mean
    jack.append(np.sqrt(abs(di @ np.linalg.inv(np.cov(rest)) @ di)))
w.doubles("kPcaJackknife", jack)

# The autocorrelation by the routine's own normalisation: each lag's covariance of the
# overlapping pairs (divisor m(m - 1)) over the series variance (divisor n(n - 1)).
series = np.sin(np.arange(20) * 0.7) + 0.1 * np.arange(20)
nS = len(series)
var = (nS * np.sum(series ** 2) - np.sum(series) ** 2) / (nS * (nS - 1))
acf = []
for lag in range(nS // 4 + 1):
    m = nS - lag
    a, b = series[:m], series[lag:]
    acf.append(((m * np.sum(a * b) - a.sum() * b.sum()) / (m * (m - 1))) / var)
w.doubles("kSeries", series)
w.doubles("kSeriesAutocorrelation", acf)
w.close()
