#!/usr/bin/python3
"""The peer of bench/reservoir_files.cpp: numpy's tofile and fromfile of one step's buffer
files, a float64 concentration a cell and the coefficients as float32 (two a cell), each
written and read back, over 100 x 100, 316 x 316 and 1000 x 1000 cells. Processor and wall
time, best of five. Run it right after the benchmark:

    build/run/quorel_bench --benchmark_filter=ReservoirFiles
    /usr/bin/python3 bench/peers/reservoir_files.py"""
import os
import sys
import tempfile
import time

try:
    import numpy
except ImportError as missing:
    print("reservoir_files: %s; nothing to compare" % missing)
    sys.exit(0)


def write_and_read(folder, concentration, coefficients):
    cnc, dcf = os.path.join(folder, "C1-3.cnc"), os.path.join(folder, "C1-3.dcf")
    concentration.tofile(cnc)
    coefficients.tofile(dcf)
    return numpy.fromfile(cnc, dtype="<f8"), numpy.fromfile(dcf, dtype="<f4")


with tempfile.TemporaryDirectory() as folder:
    for side in (100, 316, 1000):
        cells = side * side
        concentration = (0.001 * (numpy.arange(cells) % 11)).astype("<f8")
        coefficients = numpy.full(2 * cells, 1e-9, dtype="<f4")
        best, wall = None, None
        for _ in range(5):
            start, started = time.process_time(), time.perf_counter()
            write_and_read(folder, concentration, coefficients)
            used, elapsed = time.process_time() - start, time.perf_counter() - started
            best = used if best is None else min(best, used)
            wall = elapsed if wall is None else min(wall, elapsed)
        print("tofile + fromfile one step/%d cells %10.3f ms (wall %.3f ms)" % (cells, best * 1000, wall * 1000),
              flush=True)
