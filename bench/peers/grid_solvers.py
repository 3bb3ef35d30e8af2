#!/usr/bin/python3
"""The peer of BM_GridSolvers_Tridiagonal (bench/grid_solvers.cpp): scipy.linalg.solve_banded
on the same diagonally dominant systems of 10^4, 10^5 and 10^6 equations, processor time
per solve. Run it right after the benchmark and read the two as a ratio:

    build/run/bench/quorel_bench --benchmark_filter=GridSolvers_Tridiagonal
    /usr/bin/python3 bench/peers/grid_solvers.py

Needs python3-numpy and python3-scipy (scripts/oracles/install installs them)."""
import time

import numpy
import scipy
import scipy.linalg


def main():
    print("scipy %s linalg.solve_banded((1, 1), ...)" % scipy.__version__)
    for n in (10000, 100000, 1000000):
        j = numpy.arange(n, dtype=float)
        a = numpy.sin(0.37 * j)
        c = numpy.cos(0.91 * j)
        b = 2.5 + numpy.abs(numpy.sin(0.13 * j))
        r = numpy.sin(0.05 * j) * 10
        banded = numpy.zeros((3, n))
        banded[0, 1:] = c[:-1]
        banded[1, :] = b
        banded[2, :-1] = a[1:]
        repeats = max(1, 10000000 // n)
        begin = time.process_time()
        for _ in range(repeats):
            u = scipy.linalg.solve_banded((1, 1), banded, r)
        seconds = (time.process_time() - begin) / repeats
        print("BM_GridSolvers_Tridiagonal/%d  %10.1f us" % (n, seconds * 1e6))


if __name__ == "__main__":
    main()
