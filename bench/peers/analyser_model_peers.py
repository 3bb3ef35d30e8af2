#!/usr/bin/python3
"""The peers of the analyser's model benchmarks (bench/analyser_models.cpp), on the
benchmark's own numbers (its counter-based generator, data sets 1 to 7): scipy.stats
linregress and numpy.polyfit of order 3 at 10^4, 10^5 and 10^6 rows; statsmodels OLS with 35
predictors refitted once without each (36 fits) at 10^4 rows; scipy.spatial.distance.cdist
with metric='mahalanobis' from the rows to their mean at 10^4, 10^5 and 10^6 rows of 10
variables, and the jackknifed distances as a numpy loop at 10^4 and by the rank-one downdate at
10^4, 10^5 and 10^6; numpy.linalg.lstsq on the
cubic trend surface's ten monomials (coordinates mapped into [-1, 1] as ours are, the fitted
values included) over the cells of 100 x 100 and 2000 x 2000 maps; then, through
bench/peers/analyser_model_peers.R, R's kmeans (Hartigan-Wong, the benchmark's starting
rows), survfit by 3 groups and plsr with leave-one-out on the same numbers, written for it
into a temporary folder. Each figure is processor time with the data already in arrays.
Run it right after the benchmark and read the figures side by side:

    build/run/quorel_bench --benchmark_filter=AnalyserModel
    /usr/bin/python3 bench/peers/analyser_model_peers.py

Needs python3-scipy, python3-statsmodels and R with r-cran-survival and r-cran-pls (not
dependencies of the project: install them to compare)."""
import os
import subprocess
import sys
import tempfile

from peer_timing import one_thread_for_linear_algebra, print_best

one_thread_for_linear_algebra()

try:
    import numpy
    from scipy import stats
    from scipy.spatial.distance import cdist
    import statsmodels.api as sm
except ImportError as missing:
    print("analyser_model_peers: %s; nothing to compare" % missing)
    sys.exit(0)

MASK = numpy.uint64(0xFFFFFFFFFFFFFFFF)


def timed(label, call, repeats=3):
    print_best(label, call, repeats, width=44, flush=True)


def uniform(data_set, index):
    """The benchmark's generator at these indices (uint64 arithmetic wraps as in C++)."""
    with numpy.errstate(over="ignore"):
        z = (numpy.uint64(data_set) << numpy.uint64(40)) + numpy.asarray(index, dtype=numpy.uint64) + numpy.uint64(1)
        z = z * numpy.uint64(0x9E3779B97F4A7C15)
        z = (z ^ (z >> numpy.uint64(30))) * numpy.uint64(0xBF58476D1CE4E5B9)
        z = (z ^ (z >> numpy.uint64(27))) * numpy.uint64(0x94D049BB133111EB)
        z = z ^ (z >> numpy.uint64(31))
    return (z >> numpy.uint64(11)).astype(numpy.float64) * (1.0 / 9007199254740992.0)


def columns(data_set, rows):
    """The benchmark's data set as a (rows, variables) array."""
    r = numpy.arange(rows, dtype=numpy.uint64)
    if data_set in (1, 2):
        x = 100 * uniform(data_set, 2 * r)
        e = 10 * (uniform(data_set, 2 * r + 1) - 0.5)
        y = 3 + 0.5 * x + e if data_set == 1 else 1 + 0.2 * x - 0.003 * x * x + 0.00001 * x * x * x + e
        return numpy.column_stack([x, y])
    if data_set == 3:
        x = 100 * uniform(3, (36 * r)[:, None] + numpy.arange(35, dtype=numpy.uint64))
        y = 10 * uniform(3, 36 * r + 35) + x @ (0.1 * (numpy.arange(35) % 5 + 1))
        return numpy.column_stack([x, y])
    if data_set == 4:
        u = 100 * uniform(4, (10 * r)[:, None] + numpy.arange(10, dtype=numpy.uint64))
        for v in range(1, 10):
            u[:, v] += 0.5 * u[:, v - 1]
        return u
    if data_set == 5:
        g = numpy.floor(10 * uniform(50, r)).astype(int)
        base = 10 * ((3 * g[:, None] + 7 * numpy.arange(10)) % 10)
        return base + 4 * uniform(5, (10 * r)[:, None] + numpy.arange(10, dtype=numpy.uint64))
    if data_set == 6:
        return numpy.column_stack([numpy.floor(100 * uniform(6, 3 * r)) + 1,
                                   (uniform(6, 3 * r + 1) < 0.3).astype(float),
                                   1 + numpy.floor(3 * uniform(6, 3 * r + 2))])
    x = 100 * uniform(7, (51 * r)[:, None] + numpy.arange(50, dtype=numpy.uint64))
    y = 5 * uniform(7, 51 * r + 50) + x @ (0.02 * ((numpy.arange(50) % 7) - 3))
    return numpy.column_stack([x, y])


def partial_fits(x, y):
    full = sm.OLS(y, sm.add_constant(x)).fit()
    for j in range(x.shape[1]):
        sm.OLS(y, sm.add_constant(numpy.delete(x, j, axis=1))).fit()
    return full


def mahalanobis(x):
    inverse = numpy.linalg.inv(numpy.cov(x, rowvar=False))
    return cdist(x, x.mean(axis=0)[None, :], metric="mahalanobis", VI=inverse)


def jackknifed(x):
    out = numpy.empty(len(x))
    keep = numpy.ones(len(x), dtype=bool)
    for i in range(len(x)):
        keep[i] = False
        rest = x[keep]
        d = x[i] - rest.mean(axis=0)
        out[i] = numpy.sqrt(d @ numpy.linalg.solve(numpy.cov(rest, rowvar=False), d))
        keep[i] = True
    return out


def jackknifed_identity(x):
    # The same distances from one inverse: leaving a row out is a rank-one downdate.
    n = len(x)
    d = x - x.mean(axis=0)
    q = numpy.einsum("ij,jk,ik->i", d, numpy.linalg.inv(numpy.cov(x, rowvar=False)), d) / (n - 1)
    return numpy.sqrt((n - 2) * q / (1 - q * n / (n - 1)))


for n in (10000, 100000, 1000000):
    a, b = columns(1, n), columns(2, n)
    timed("linregress/%d" % n, lambda: stats.linregress(a[:, 0], a[:, 1]))
    timed("polyfit order 3/%d" % n, lambda: numpy.polyfit(b[:, 0], b[:, 1], 3))
m = columns(3, 10000)
timed("OLS 35 predictors + 35 refits/10000", lambda: partial_fits(m[:, :35], m[:, 35]))
for n in (10000, 100000, 1000000):
    d = columns(4, n)
    timed("cdist mahalanobis 10 variables/%d" % n, lambda: mahalanobis(d))
d = columns(4, 10000)
timed("jackknifed mahalanobis loop/10000", lambda: jackknifed(d), repeats=1)
for n in (10000, 100000, 1000000):
    d = columns(4, n)
    timed("jackknifed mahalanobis downdate/%d" % n, lambda: jackknifed_identity(d))

def trend_surface(side):
    r, c = numpy.divmod(numpy.arange(side * side, dtype=numpy.uint64), numpy.uint64(side))
    x, y = c.astype(float), r.astype(float)
    z = 50 + 0.02 * x - 0.01 * y + 1e-5 * x * y + 1e-8 * x ** 3 + 5 * uniform(8, numpy.arange(side * side))

    def fit():
        u = 2 * (x - x.min()) / (x.max() - x.min()) - 1
        v = 2 * (y - y.min()) / (y.max() - y.min()) - 1
        terms = numpy.column_stack([u ** i * v ** (d - i) for d in range(4) for i in range(d, -1, -1)])
        coefficients = numpy.linalg.lstsq(terms, z, rcond=None)[0]
        return terms @ coefficients
    return fit


for side in (100, 2000):
    timed("lstsq cubic trend surface/%d x %d" % (side, side), trend_surface(side), 3 if side == 100 else 1)

# R's peers read the same numbers from raw float64 files.
with tempfile.TemporaryDirectory() as folder:
    for name, data in (("kmeans-10000", columns(5, 10000)), ("kmeans-100000", columns(5, 100000)),
                       ("survival-10000", columns(6, 10000)), ("survival-100000", columns(6, 100000)),
                       ("survival-1000000", columns(6, 1000000)), ("pls-500", columns(7, 500))):
        numpy.ascontiguousarray(data.T).tofile(os.path.join(folder, name + ".f64"))
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "analyser_model_peers.R")
    try:
        subprocess.run(["Rscript", "--vanilla", script, folder], check=False)
    except OSError as missing:
        print("analyser_model_peers: Rscript: %s" % missing)
