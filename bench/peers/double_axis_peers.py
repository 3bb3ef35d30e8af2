#!/usr/bin/python3
"""The peers of the double-axis chart benchmarks (bench/double_axis_charts.cpp): the same kind
of rows written as a text file, drawn into an 800 x 600 PNG and into a PDF, timed as
processor time with each peer's empty-plot start-up subtracted, medians of three runs.

- gnuplot: chart 37 as "plot ... axes x1y1, ... axes x1y2" with lines, chart 56 as
  "plot ... axes x1y1, ... axes x2y2" with points, into pngcairo and pdfcairo;
- matplotlib: Axes.plot on an axes and its twinx() (chart 37) or its twinx().twiny()
  (chart 56, markers only), into an Agg PNG and a PDF.

Sizes as the benchmark's: 10^4, 10^5 and 10^6 rows. The rows: a ramp x from 100 down to 0,
a second ramp x2 from 40 down to 0 and two random walks of unit steps starting at 50 and
500 (fixed seed).

    build/run/bench/quorel_bench --benchmark_filter='DoubleAxis'
    /usr/bin/python3 bench/peers/double_axis_peers.py

Needs gnuplot-nox, and python3-matplotlib for the matplotlib peer (Debian packages, not
dependencies of the build or of the test command); says which are missing and runs the peers
it has."""
import os
import random
import subprocess
import sys

from peer_timing import sizes_that_ran
from plot_peers import (GNUPLOT_TERMINALS, figure_drawer, gnuplot_runner, median_cpu, missing_packages,
                        run_the_peers_that_are_there)

SIZES = (10_000, 100_000, 1_000_000)


def write_rows(path, n, seed=85):
    rng = random.Random(seed)
    a, b = 50.0, 500.0
    with open(path, "w") as f:
        for i in range(n):
            a += rng.uniform(-1, 1)
            b += rng.uniform(-1, 1)
            f.write("%.6f\t%.6f\t%.3f\t%.3f\n" % (100.0 * (n - i) / n, 40.0 * (n - i) / n, a, b))


def gnuplot_peers(folder, report):
    run = gnuplot_runner(folder, stderr=subprocess.DEVNULL)

    for n in sizes_that_ran(SIZES):
        write_rows(os.path.join(folder, "rows.txt"), n)
        for suffix, terminal in GNUPLOT_TERMINALS.items():
            head = "%s\nset output 'peer.%s'\nset y2tics\n" % (terminal, suffix)
            empty = median_cpu(lambda: run(head + "plot [0:1] 0 notitle\n"))
            cases = [("chart37_lines", "plot 'rows.txt' using 1:3 with lines axes x1y1 notitle, "
                                       "'' using 1:4 with lines axes x1y2 notitle\n"),
                     ("chart56_markers", "set x2tics\nplot 'rows.txt' using 1:3 with points pt 7 axes x1y1 notitle, "
                                         "'' using 2:4 with points pt 7 axes x2y2 notitle\n")]
            for name, plot in cases:
                cpu = median_cpu(lambda: run(head + plot))
                report("gnuplot %s %s %d: %.0f ms" % (suffix, name, n, 1000 * (cpu - empty)))


def matplotlib_peers(folder, report):
    import numpy
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    draw = figure_drawer(plt, folder)

    for n in sizes_that_ran(SIZES):
        path = os.path.join(folder, "rows.txt")
        write_rows(path, n)
        for suffix in ("png", "pdf"):
            empty = median_cpu(lambda: draw(lambda ax: None, suffix))

            def lines(ax, rows):
                ax.plot(rows[:, 0], rows[:, 2], linewidth=1)
                ax.twinx().plot(rows[:, 0], rows[:, 3], linewidth=1)

            def markers(ax, rows):
                ax.plot(rows[:, 0], rows[:, 2], "o", markersize=3)
                ax.twinx().twiny().plot(rows[:, 1], rows[:, 3], "o", markersize=3)

            for name, plot in (("chart37_lines", lines), ("chart56_markers", markers)):
                def case():
                    rows = numpy.loadtxt(path)
                    draw(lambda ax: plot(ax, rows), suffix)
                report("matplotlib %s %s %d: %.0f ms" % (suffix, name, n, 1000 * (median_cpu(case) - empty)))


def main():
    return run_the_peers_that_are_there("double_axis_peers", missing_packages(numpy=False),
                                        [(["gnuplot-nox"], gnuplot_peers), (["python3-matplotlib"], matplotlib_peers)])

if __name__ == "__main__":
    sys.exit(main())
