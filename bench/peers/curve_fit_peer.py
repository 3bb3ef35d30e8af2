#!/usr/bin/python3
"""The peer of bench/user_regression_fit.cpp: scipy.optimize.curve_fit (Levenberg-Marquardt,
finite-difference Jacobian) on the same points (the same deterministic pseudo-noise), models
and starts, the models vectorised by numpy. Processor time per fit, so that a loaded machine
does not count; run it right after the benchmark and read the two as a ratio:

    build/run/bench/quorel_bench --benchmark_filter=UserRegressionFit
    /usr/bin/python3 bench/peers/curve_fit_peer.py

Needs python3-numpy and python3-scipy."""
import sys
import time

try:
    import numpy
    import scipy
    import scipy.optimize
except ImportError:
    sys.exit("curve_fit_peer.py needs python3-scipy (apt-get install python3-scipy)")


def three(x, a, b, c):
    return a * numpy.exp(-b * x) + c


def six(x, a, b, c, d, e, f):
    return a * numpy.exp(-b * x) + c * numpy.exp(-d * x) + e * numpy.exp(-f * x)


CASES = [
    ("ThreeParameters", three, [5, 0.3, 1], [4, 0.25, 0.5], 10.0),
    ("SixParameters", six, [0.0951, 1, 0.8607, 3, 1.5576, 5], [1.2, 0.3, 5.6, 5.5, 6.5, 7.6], 1.15),
]


def main():
    print("scipy %s curve_fit (method='lm')" % scipy.__version__)
    for name, model, truth, start, span in CASES:
        for n in (1000, 10000, 100000):
            i = numpy.arange(n, dtype=float)
            x = span * i / (n - 1)
            y = model(x, *truth) + 1e-3 * numpy.sin(1.7 * i)
            repeats = max(1, 100000 // n)
            begin = time.process_time()
            for _ in range(repeats):
                fitted, _ = scipy.optimize.curve_fit(model, x, y, p0=start, maxfev=100000)
            seconds = (time.process_time() - begin) / repeats
            print("BM_UserRegressionFit_%s/%d  %10.2f ms" % (name, n, seconds * 1000))


if __name__ == "__main__":
    main()
