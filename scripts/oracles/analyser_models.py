# Reference values of the analyser's model methods: the line and curve fits of one
# variable against another (scipy.stats.linregress, numpy.polyfit, the exponential,
# logarithmic and power curves on logarithms, the major and reduced major axes by their
# formulas), each with R², the residual RMS and its regression ANOVA where the fit has one.
import numpy as np
import scipy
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


w = IncludeWriter(OUT, "analyser_models.py", versions(np, scipy),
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
w.close()
