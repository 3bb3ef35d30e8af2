# The peer of the nonlinear regression tests: every problem of NIST's nonlinear regression
# reference datasets, read from the same fixture files the tests read
# (numerics/nonlinear/tests/reference/NAME.dat), fitted by scipy.optimize.least_squares with
# the Levenberg-Marquardt method and ftol = xtol = gtol = 1e-15: from each starting point with
# a finite-difference Jacobian, and from the certified values with a complex-step Jacobian.
# The fit from the certified values checks the fixture files to 9 digits, which a forward-
# difference Jacobian cannot do: its stationary point lies 6 to 8 digits from the least-
# squares point on several problems, while complex steps give derivatives exact to
# rounding. Writes the parameters and residual sums of squares to
# numerics/nonlinear/tests/oracle/NistNonlinear.inc.
import math
import os
import re

import numpy
import scipy
import scipy.optimize

from oracle_common import IncludeWriter, versions

PI = 3.14159265358979323846


def lanczos(b, x):
    return b[0] * numpy.exp(-b[1] * x) + b[2] * numpy.exp(-b[3] * x) + b[4] * numpy.exp(-b[5] * x)


def gauss(b, x):
    return (b[0] * numpy.exp(-b[1] * x) + b[2] * numpy.exp(-(x - b[3]) ** 2 / b[4] ** 2)
            + b[5] * numpy.exp(-(x - b[6]) ** 2 / b[7] ** 2))


def chwirut(b, x):
    return numpy.exp(-b[0] * x) / (b[1] + b[2] * x)


def rational_cubic(b, x):
    return (b[0] + b[1] * x + b[2] * x ** 2 + b[3] * x ** 3) / (1 + b[4] * x + b[5] * x ** 2 + b[6] * x ** 3)


def enso(b, x):
    w = 2 * PI * x
    return (b[0] + b[1] * numpy.cos(w / 12) + b[2] * numpy.sin(w / 12) + b[4] * numpy.cos(w / b[3])
            + b[5] * numpy.sin(w / b[3]) + b[7] * numpy.cos(w / b[6]) + b[8] * numpy.sin(w / b[6]))


# name, model of (b, x, x2); Nelson's model is of ln y.
PROBLEMS = [
    ("Misra1a", lambda b, x, x2: b[0] * (1 - numpy.exp(-b[1] * x))),
    ("Chwirut2", lambda b, x, x2: chwirut(b, x)),
    ("Chwirut1", lambda b, x, x2: chwirut(b, x)),
    ("Lanczos3", lambda b, x, x2: lanczos(b, x)),
    ("Gauss1", lambda b, x, x2: gauss(b, x)),
    ("Gauss2", lambda b, x, x2: gauss(b, x)),
    ("DanWood", lambda b, x, x2: b[0] * x ** b[1]),
    ("Misra1b", lambda b, x, x2: b[0] * (1 - (1 + b[1] * x / 2) ** (-2))),
    ("Kirby2", lambda b, x, x2: (b[0] + b[1] * x + b[2] * x ** 2) / (1 + b[3] * x + b[4] * x ** 2)),
    ("Hahn1", lambda b, x, x2: rational_cubic(b, x)),
    ("Nelson", lambda b, x, x2: b[0] - b[1] * x * numpy.exp(-b[2] * x2)),
    ("MGH17", lambda b, x, x2: b[0] + b[1] * numpy.exp(-x * b[3]) + b[2] * numpy.exp(-x * b[4])),
    ("Lanczos1", lambda b, x, x2: lanczos(b, x)),
    ("Lanczos2", lambda b, x, x2: lanczos(b, x)),
    ("Gauss3", lambda b, x, x2: gauss(b, x)),
    ("Misra1c", lambda b, x, x2: b[0] * (1 - (1 + 2 * b[1] * x) ** (-0.5))),
    ("Misra1d", lambda b, x, x2: b[0] * b[1] * x * ((1 + b[1] * x) ** (-1))),
    ("Roszman1", lambda b, x, x2: b[0] - b[1] * x - numpy.arctan(b[2] / (x - b[3])) / PI),
    ("ENSO", lambda b, x, x2: enso(b, x)),
    ("MGH09", lambda b, x, x2: b[0] * (x ** 2 + x * b[1]) / (x ** 2 + x * b[2] + b[3])),
    ("Thurber", lambda b, x, x2: rational_cubic(b, x)),
    ("BoxBOD", lambda b, x, x2: b[0] * (1 - numpy.exp(-b[1] * x))),
    ("Rat42", lambda b, x, x2: b[0] / (1 + numpy.exp(b[1] - b[2] * x))),
    ("MGH10", lambda b, x, x2: b[0] * numpy.exp(b[1] / (x + b[2]))),
    ("Eckerle4", lambda b, x, x2: (b[0] / b[1]) * numpy.exp(-0.5 * ((x - b[2]) / b[1]) ** 2)),
    ("Rat43", lambda b, x, x2: b[0] / ((1 + numpy.exp(b[1] - b[2] * x)) ** (1 / b[3]))),
    ("Bennett5", lambda b, x, x2: b[0] * (b[1] + x) ** (-1 / b[2])),
]


def read_problem(name):
    root = os.environ.get("ORACLE_ROOT", os.getcwd())
    with open(os.path.join(root, "numerics/nonlinear/tests/reference", name + ".dat")) as f:
        lines = [line.rstrip("\r\n") for line in f]
    ranges = {}
    for line in lines[:10]:
        m = re.search(r"(Starting Values|Certified Values|Data)\s+\(lines\s+(\d+)\s+to\s+(\d+)\)", line)
        if m:
            ranges[m.group(1)] = (int(m.group(2)), int(m.group(3)))
    start1, start2, certified = [], [], []
    rss = None
    first, last = ranges["Certified Values"]
    for line in lines[first - 1:last]:
        m = re.match(r"\s*b\d+\s*=\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)", line)
        if m:
            start1.append(float(m.group(1)))
            start2.append(float(m.group(2)))
            certified.append(float(m.group(3)))
        if line.startswith("Residual Sum of Squares"):
            rss = float(line.split(":")[1])
    first, last = ranges["Data"]
    data = numpy.array([[float(v) for v in line.split()] for line in lines[first - 1:last]])
    return start1, start2, certified, rss, data


def fit(model, start, y, x, x2, complex_step=False):
    def residuals(b):
        return y - model(b, x, x2)

    def jacobian(b):
        # d(y - f)/db_j = -Im f(b + i h e_j) / h, exact to rounding for these models
        J = numpy.empty((len(y), len(b)))
        for j in range(len(b)):
            bb = numpy.array(b, dtype=complex)
            h = 1e-20 * max(1.0, abs(b[j]))
            bb[j] += 1j * h
            J[:, j] = -numpy.imag(model(bb, x, x2)) / h
        return J

    with numpy.errstate(all="ignore"):
        result = scipy.optimize.least_squares(residuals, numpy.array(start, dtype=float), method="lm",
                                              jac=jacobian if complex_step else "2-point", ftol=1e-15,
                                              xtol=1e-15, gtol=1e-15)
        rss = float(numpy.sum(residuals(result.x) ** 2))
    return result.x, rss, result.status


w = IncludeWriter("numerics/nonlinear/tests/oracle/NistNonlinear.inc", "nist_nonlinear.py", versions(numpy, scipy),
                  ["Per problem: parameters and residual sum of squares fitted from the certified values",
                   "(complex-step Jacobian), from start 1 and from start 2 (2-point Jacobian), all by",
                   "least_squares with method 'lm' and tolerances 1e-15, and the status of each fit."])
for name, model in PROBLEMS:
    start1, start2, certified, rss, data = read_problem(name)
    y = data[:, 0]
    x = data[:, 1]
    x2 = data[:, 2] if data.shape[1] > 2 else None
    if name == "Nelson":
        y = numpy.log(y)
    for tag, start in (("Certified", certified), ("Start1", start1), ("Start2", start2)):
        b, s, status = fit(model, start, y, x, x2, complex_step=tag == "Certified")
        w.doubles("kPeer%s%s" % (name, tag), b)
        w.scalar("kPeer%s%sRss" % (name, tag), s)
        w.ints("kPeer%s%sStatus" % (name, tag), [status])
w.close()
