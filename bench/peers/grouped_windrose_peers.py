#!/usr/bin/python3
"""The peers of bench/grouped_charts.cpp and bench/windrose_charts.cpp, on data of the same
kinds and sizes, each drawn into an 800 x 600 figure and written as a PNG (Agg) or a PDF,
the time of an empty figure written the same way subtracted:
- box charts (84, 135): N normal values split into 10 cells, Axes.boxplot with notches and
  fliers; gnuplot: `plot ... using (1):2:(0.5):3 with boxplot` over the cell column
  (pngcairo, pdfcairo);
- dot plot (127): N values stacked into columns two dot radii wide (numpy: the column of each
  value and its rank within the column), drawn with Axes.scatter;
- frequency wind rose (122): N observations (strengths exponential with mean 4, directions
  uniform) counted with numpy.histogram2d into 12 sectors of 30 degrees and 7 classes of 2
  above a calm bound of 0.2, drawn as stacked polar Axes.bar.
Medians of three runs below 10^6, one run at 10^6.

    build/run/bench/quorel_bench --benchmark_filter='Grouped|Rose'
    /usr/bin/python3 bench/peers/grouped_windrose_peers.py [SIZE ...]

Needs python3-matplotlib and gnuplot-nox (not installed by the test command)."""
import os
import shutil
import subprocess
import sys
import tempfile

import numpy

from peer_timing import median_wall_seconds as timed, sizes_that_ran
from plot_peers import agg_pyplot, empty_page_times, figure_writer

plt = agg_pyplot()
from matplotlib.collections import LineCollection  # noqa: E402

written = figure_writer(plt)


def main():
    sizes = [int(s) for s in sys.argv[1:]] or sizes_that_ran([10_000, 100_000, 1_000_000])
    gnuplot = shutil.which("gnuplot")
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        png, pdf = os.path.join(folder, "page.png"), os.path.join(folder, "page.pdf")
        empty, empty_polar = empty_page_times(written, timed, png, pdf)
        for n in sizes:
            repeats = 1 if n >= 1_000_000 else 3
            rng = numpy.random.default_rng(84)
            values = rng.standard_normal(n)
            cell = numpy.arange(n) % 10
            cells = [values[cell == k] for k in range(10)]

            def boxes(ax):
                ax.boxplot(cells, notch=True, sym="o", flierprops={"markersize": 2})

            for fmt, path in (("png", png), ("pdf", pdf)):
                t = timed(written(boxes, path), repeats) - empty[fmt]
                print("matplotlib box 84 %s %8d values x 10 cells: %9.1f ms" % (fmt, n, t * 1e3), flush=True)
            if gnuplot:
                data = os.path.join(folder, "cells.bin")
                numpy.column_stack((cell.astype(float), values)).astype("<f8").tofile(data)
                for term, path in (("pngcairo", png), ("pdfcairo", pdf)):
                    script = ("set terminal %s size 800,600; set output '%s'; set style data boxplot; "
                              "plot '%s' binary format='%%2float64' using (1):2:(0.5):1 notitle"
                              % (term, path, data))
                    t = timed(lambda: subprocess.run([gnuplot, "-e", script], check=True, capture_output=True), repeats)
                    print("gnuplot %-8s box 84 %8d values x 10 cells: %9.1f ms" % (term, n, t * 1e3), flush=True)

            def dots(ax):
                # Columns two dot radii wide over 200 columns; a dot's height is its rank in
                # its column.
                order = numpy.argsort(values, kind="stable")
                low, high = values[order[0]], values[order[-1]]
                column = numpy.minimum(((values[order] - low) / (high - low) * 200).astype(int), 199)
                starts = numpy.searchsorted(column, numpy.arange(200))
                rank = numpy.arange(n) - starts[column]
                ax.scatter(column, rank, s=2, c="black", linewidths=0)

            for fmt, path in (("png", png), ("pdf", pdf)):
                t = timed(written(dots, path), repeats) - empty[fmt]
                print("numpy+matplotlib dots 127 %s %8d values: %9.1f ms" % (fmt, n, t * 1e3), flush=True)

            rng = numpy.random.default_rng(122)
            speed = rng.exponential(4.0, n)
            direction = rng.uniform(0, 360, n)

            def rose(ax):
                moving = speed > 0.2
                counts, _, _ = numpy.histogram2d(
                    (direction[moving] + 15) % 360, speed[moving], bins=(12, 7),
                    range=((0, 360), (0.2, 14.2)))
                percent = counts / n * 100
                bottom = numpy.zeros(12)
                angles = numpy.arange(12) * 30 * numpy.pi / 180
                for k in range(7):
                    ax.bar(angles, percent[:, k], width=numpy.pi / 6 * 0.8, bottom=bottom)
                    bottom += percent[:, k]

            t = timed(written(rose, png, True), repeats) - empty_polar
            print("numpy+matplotlib wind rose 122 png %8d observations: %9.1f ms" % (n, t * 1e3), flush=True)

            rng = numpy.random.default_rng(137)
            measures = rng.normal(50, 10, (3, n)) + numpy.array([[0], [5], [10]])
            group = numpy.arange(n) % 10

            def slots(ax):
                for g in range(10):
                    v = numpy.sort(measures[0][group == g])
                    column = numpy.minimum(((v - v[0]) / (v[-1] - v[0]) * 40).astype(int), 39)
                    starts = numpy.searchsorted(column, numpy.arange(40))
                    rank = numpy.arange(len(v)) - starts[column]
                    ax.scatter(g + rank / max(1, rank.max()) * 0.8, v, s=2, c="black", linewidths=0)

            t = timed(written(slots, png), repeats) - empty["png"]
            print("numpy+matplotlib slots 143 png %8d values x 10 groups: %9.1f ms" % (n, t * 1e3), flush=True)

            def repeated(ax):
                x = numpy.array([0.0, 1.0, 2.0])
                lines = numpy.stack((numpy.broadcast_to(x, (n, 3)), measures.T), axis=2)
                ax.add_collection(LineCollection(lines, linewidths=0.5, colors="grey"))
                ax.scatter(numpy.repeat(x, n), measures.ravel(), s=2, c="black", linewidths=0)
                ax.set_xlim(-0.5, 2.5)
                ax.set_ylim(measures.min(), measures.max())

            t = timed(written(repeated, png), repeats) - empty["png"]
            print("matplotlib repeated 137 png %8d objects x 3: %9.1f ms" % (n, t * 1e3), flush=True)

            def means(ax):
                cell = (numpy.arange(n) % 5) * 4 + (numpy.arange(n) // 5) % 4
                counts = numpy.bincount(cell, minlength=20)
                for k in range(3):
                    sums = numpy.bincount(cell, measures[k], minlength=20)
                    squares = numpy.bincount(cell, measures[k] ** 2, minlength=20)
                    mean = sums / counts
                    se = numpy.sqrt((squares / counts - mean ** 2) * counts / (counts - 1) / counts)
                    ax.bar(numpy.arange(20) * 4 + k, mean, yerr=se)

            t = timed(written(means, png), repeats) - empty["png"]
            print("numpy+matplotlib means 145 png %8d rows x 3: %9.1f ms" % (n, t * 1e3), flush=True)


if __name__ == "__main__":
    main()
