# Reference values for the damped least-squares fit: seeded points of a sum of two
# exponentials with standard deviations that grow along x, fitted by
# scipy.optimize.curve_fit with the Levenberg-Marquardt method, the analytic Jacobian and
# absolute sigma (so the covariance is the inverse of the weighted curvature matrix).
# Writes numerics/nonlinear/tests/oracle/LevenbergMarquardt.inc.
import numpy
import scipy
import scipy.optimize

from oracle_common import IncludeWriter, versions

w = IncludeWriter("numerics/nonlinear/tests/oracle/LevenbergMarquardt.inc", "levenberg_marquardt.py",
                  versions(numpy, scipy), ["Inputs: numpy.random.default_rng(8179), values rounded to 6 decimals."])
rng = numpy.random.default_rng(8179)


def model(x, a0, a1, a2, a3):
    return a0 * numpy.exp(-a1 * x) + a2 * numpy.exp(-a3 * x)


def jacobian(x, a0, a1, a2, a3):
    e1 = numpy.exp(-a1 * x)
    e2 = numpy.exp(-a3 * x)
    return numpy.column_stack([e1, -a0 * x * e1, e2, -a2 * x * e2])


n = 50
x = numpy.round(numpy.linspace(0, 5, n), 6)
sigma = numpy.round(0.02 + 0.01 * x, 6)
y = numpy.round(model(x, 5.0, 2.5, 1.5, 0.3) + sigma * rng.standard_normal(n), 6)
start = [4.0, 2.0, 1.0, 0.5]
p, cov = scipy.optimize.curve_fit(model, x, y, p0=start, sigma=sigma, absolute_sigma=True, method="lm",
                                  jac=jacobian, ftol=1e-15, xtol=1e-15, gtol=1e-15, maxfev=10000)
chisq = float(numpy.sum(((y - model(x, *p)) / sigma) ** 2))
w.doubles("kTwoExpX", x)
w.doubles("kTwoExpY", y)
w.doubles("kTwoExpSigma", sigma)
w.doubles("kTwoExpStart", start)
w.comment("Fitted parameters, their covariance row by row, and chi-square.")
w.doubles("kTwoExpParameters", p)
w.doubles("kTwoExpCovariance", cov.ravel())
w.scalar("kTwoExpChiSquare", chisq)
w.close()
