#!/usr/bin/python3
"""The peer of BM_BasinSectionTemperatureLookups (bench/basin_section.cpp): scipy's linear
RegularGridInterpolator over a regular time-depth grid of as many times as the benchmark's
section has slices (its "slices" counter, 4,993) and as many depths as its deepest slice has
cells ("deepest_cells", 220), a temperature field of the same shape (surface temperature
rising in time, gradient with depth), queried at 10^4, 10^5 and 10^6 points spread as the
benchmark spreads them (bench/BasinBenchPoints.h: times over 0 to 300 Ma, depths over the
column). The figure is processor time per call, the best of three. Run it right after:

    build/run/bench/quorel_bench --benchmark_filter=BasinSectionTemperatureLookups
    /usr/bin/python3 bench/peers/basin_lookups.py"""
import time

import numpy as np
import scipy
from scipy.interpolate import RegularGridInterpolator

from basin_kinetics import column

SLICES = 4993
CELLS = 220
OLDEST = 300.0
DEPTH = 5000.0


def main():
    times = np.linspace(0, OLDEST, SLICES)
    depths = np.linspace(0, DEPTH, CELLS)
    field = 10 + 0.01 * times[:, None] + 0.03 * depths[None, :]
    lookup = RegularGridInterpolator((times, depths), field, method="linear")
    print("numpy %s, scipy %s" % (np.__version__, scipy.__version__))
    for queries in (10000, 100000, 1000000):
        points = np.column_stack((column(queries, 0, 0, OLDEST), column(queries, 1, 0, 0.999 * DEPTH)))
        best = float("inf")
        for _ in range(3):
            begin = time.process_time()
            lookup(points)
            best = min(best, time.process_time() - begin)
        print("BasinSectionTemperatureLookups/%d  %10.3f ms" % (queries, best * 1000))


if __name__ == "__main__":
    main()
