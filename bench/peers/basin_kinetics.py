#!/usr/bin/python3
"""The peer of BM_BasinKineticsSteps (bench/basin_kinetics.cpp): the same sub-stepped update
of 20 parallel first-order reactions, vectorised over the cells in numpy. Each cell heats
from T to T + 1 K over 0.1 Ma (T from 60 to 160 °C, the points of bench/BasinBenchPoints.h)
in ten sub-steps at the mid temperatures of the linear history; the figure is processor
time per call and per reaction sub-step, the best of three. Run it right after the benchmark:

    build/run/bench/quorel_bench --benchmark_filter=BasinKinetics
    /usr/bin/python3 bench/peers/basin_kinetics.py"""
import math
import time

import numpy as np

R = 1.987
SECONDS_PER_MA = 3.1536e13
REACTIONS = 20
SUB_STEPS = 10


def column(n, k, low, high):
    root = math.sqrt((2, 3, 5, 7, 11, 13, 17, 19)[k])
    alpha = root - math.floor(root)
    x = np.arange(1, n + 1, dtype=np.float64) * alpha
    return low + (high - low) * (x - np.floor(x))


def step(start, fraction, energy, factor):
    t1 = start + 273.15
    h = 0.1 * SECONDS_PER_MA / SUB_STEPS
    converted = np.zeros((start.size, REACTIONS))
    for j in range(SUB_STEPS):
        temperature = (t1 + (j + 0.5) / SUB_STEPS)[:, None]
        left = fraction - converted
        converted = fraction - left * np.exp(-factor * np.exp(-energy / (R * temperature)) * h)
    rate = (fraction - converted) * factor * np.exp(-energy / (R * (t1 + 1)[:, None]))
    return converted.sum(axis=1), rate.sum(axis=1)


def main():
    fraction = np.full(REACTIONS, 1.0 / REACTIONS)
    energy = (42 + np.arange(REACTIONS)) * 1000.0
    factor = np.full(REACTIONS, 1e14)
    print("numpy %s" % np.__version__)
    for cells in (10000, 100000, 1000000):
        start = column(cells, 0, 60, 160)
        best = float("inf")
        for _ in range(3):
            begin = time.process_time()
            step(start, fraction, energy, factor)
            best = min(best, time.process_time() - begin)
        print("BasinKineticsSteps/%d  %10.3f ms  %.2f ns per reaction sub-step"
              % (cells, best * 1000, best * 1e9 / (cells * REACTIONS * SUB_STEPS)))


if __name__ == "__main__":
    main()
