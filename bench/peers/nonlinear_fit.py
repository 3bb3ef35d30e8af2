#!/usr/bin/python3
"""The peer of bench/nonlinear_fit.cpp: scipy's least_squares with the Levenberg-Marquardt
method and a finite-difference Jacobian, on the same points (the same deterministic
pseudo-noise) from the same starts, the model vectorised by numpy. Processor time per fit,
so that a loaded machine does not count; run it right after the benchmark and read the two
as a ratio:

    build/run/bench/quorel_bench --benchmark_filter=NonlinearFit
    /usr/bin/python3 bench/peers/nonlinear_fit.py

Needs python3-numpy and python3-scipy (scripts/oracles/install installs them)."""
import time

import numpy
import scipy
import scipy.optimize


def two(b, x):
    return b[0] * numpy.exp(-b[1] * x) + b[2] * numpy.exp(-b[3] * x)


def three(b, x):
    return b[0] * numpy.exp(-b[1] * x) + b[2] * numpy.exp(-b[3] * x) + b[4] * numpy.exp(-b[5] * x)


def line(b, x):
    return b[0] + b[1] * x


CASES = [
    ("TwoExponentials", two, [5, 0.3, 2, 0.05], [4, 0.25, 1.5, 0.04], 50.0),
    ("ThreeExponentials", three, [0.0951, 1, 0.8607, 3, 1.5576, 5], [1.2, 0.3, 5.6, 5.5, 6.5, 7.6], 1.15),
    ("SolverWithAFreeModel", line, [2, 0.5], [1, 1], 10.0),
]


def main():
    print("scipy %s least_squares(method='lm', jac='2-point')" % scipy.__version__)
    for name, model, truth, start, span in CASES:
        for n in (10000, 100000, 1000000):
            i = numpy.arange(n, dtype=float)
            x = span * i / (n - 1)
            y = model(truth, x) + 1e-3 * numpy.sin(1.7 * i)
            calls = [0]

            def residuals(b):
                calls[0] += 1
                return y - model(b, x)

            repeats = max(1, 100000 // n)
            begin = time.process_time()
            for _ in range(repeats):
                result = scipy.optimize.least_squares(residuals, numpy.array(start, dtype=float), method="lm")
            seconds = (time.process_time() - begin) / repeats
            print("BM_NonlinearFit_%s/%d  %10.1f ms  model calls per fit %d  status %d" % (
                name, n, seconds * 1000, calls[0] // repeats, result.status))


if __name__ == "__main__":
    main()
