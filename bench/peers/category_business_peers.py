#!/usr/bin/python3
"""The peers of the value histogram, category line and business chart benchmarks
(bench/category_business_charts.cpp): the same kind of rows written as a text file, drawn into
an 800 x 600 PNG and into a PDF, timed as processor time (the peer's own, or gnuplot's as a
child) with each peer's empty-plot start-up subtracted, medians of three runs (one run where
a case takes more than 10 s; a case is not run at a size after one that took more than 20 s,
and says so). A regular expression as the second argument runs only the cases whose label
("gnuplot pdf chart2_columns") it finds, so that several runs can share the machine's cores.

- matplotlib: charts 2 and 3 as Axes.bar with bottom= (Axes.barh with left=) over the sorted
  positions and Axes.stackplot (areas along Y as Axes.fill_betweenx of the running sums);
  99 as Axes.plot with markers over category positions with their tick labels, 118 the same
  with one series on twinx(); 128 as one LineCollection of every object's line across the
  variables scaled to 0 ... 1; 133 as Axes.plot and 140 as Axes.fill_between per series,
  each series shifted right and up; 144 as mplot3d's plot_surface over rows x series;
  Agg PNG and PDF.
- gnuplot: 2 as "histogram rowstacked" with boxes over the sorted rows; 99 "with
  linespoints" and xticlabels; 128 "with parallelaxes"; 133 "splot ... with lines"; 144
  "splot ... with pm3d"; pngcairo and pdfcairo.

Rows: a position x uniform in 0 ... 10,000, a keep column (1 for 1,000 rows spread over the
sheet, for 99 and 118), then series uniform in 0 ... 100, two decimals (fixed seed).

    build/run/bench/quorel_bench --benchmark_filter='CategoryChart|BusinessChart'
    /usr/bin/python3 bench/peers/category_business_peers.py [largest rows, default 1000000] [cases]

Needs gnuplot-nox and python3-matplotlib (Debian packages, not dependencies of the build or
of the test command); says which are missing and runs the peers it has."""
import os
import random
import re
import subprocess
import sys

from peer_timing import sizes_that_ran
from plot_peers import (GNUPLOT_TERMINALS, gnuplot_runner, median_cpu, missing_packages, report,
                        run_the_peers_that_are_there)

LIMIT = 20.0


def write_rows(path, n, series, kept=0, seed=87):
    rng = random.Random(seed)
    every = max(1, n // kept) if kept else 1
    with open(path, "w") as f:
        for i in range(n):
            keep = 1 if kept and i % every == 0 and i // every < kept else 0
            values = "\t".join("%.2f" % (rng.randrange(10000) / 100.0) for _ in range(series))
            f.write("%.2f\t%d\t%s\n" % (rng.randrange(1000000) / 100.0, keep, values))


class Runner:
    """Times the cases by size and leaves out the sizes after one past the limit."""

    def __init__(self, report, only=None):
        self.report = report
        self.slow = set()
        self.only = re.compile(only) if only else None

    def wants(self, label):
        return not self.only or bool(self.only.search(label))

    def time(self, label, key, n, action, empty):
        if key in self.slow:
            self.report("%s %d: not run (the size before took more than %.0f s)" % (label, n, LIMIT))
            return
        once = median_cpu(action, repeats=1)
        cpu = once if once > 10 else median_cpu(action)
        if cpu > LIMIT:
            self.slow.add(key)
        self.report("%s %d: %.0f ms" % (label, n, 1000 * (cpu - empty)))


def sizes(largest):
    return [n for n in (1_000, 10_000, 100_000, 1_000_000) if n <= largest]


def gnuplot_peers(folder, runner, largest):
    run = gnuplot_runner(folder, stderr=subprocess.DEVNULL)

    cases = [
        # (name, series, kept, smallest, script over rows.txt)
        ("chart2_columns", 5, 0, 10_000,
         "set style data histogram\nset style histogram rowstacked\nset style fill solid noborder\n"
         "set boxwidth 1\nunset xtics\nplot for [i=3:7] \"< sort -g rows.txt\" using i notitle\n"),
        ("chart99_filtered_to_1000", 3, 1000, 10_000,
         "plot \"< awk '$2 == 1' rows.txt\" using 0:3:xticlabels(1) with linespoints pt 7 ps 0.3 notitle, "
         "'' using 0:4 with linespoints pt 7 ps 0.3 notitle, '' using 0:5 with linespoints pt 7 ps 0.3 notitle\n"),
        ("chart128_by_20", 20, 0, 1_000, "plot for [i=3:22] 'rows.txt' using i with parallelaxes lt 1 notitle\n"),
        ("chart133_by_5", 5, 0, 10_000,
         "splot for [i=3:7] \"< sort -g rows.txt\" using 1:(i):(column(i)) with lines notitle\n"),
        ("chart144_by_5", 5, 0, 1_000,
         # One scan a series over the sorted rows, so pm3d sees a grid of rows x series.
         "set pm3d\nunset surface\nsplot '< sort -g rows.txt > sorted.txt; for c in 3 4 5 6 7; do "
         "awk -v c=$c \"{print \\$1, c, \\$c}\" sorted.txt; echo; done' using 1:2:3 with pm3d notitle\n"),
    ]
    for suffix, terminal in GNUPLOT_TERMINALS.items():
        head = "%s\nset output 'peer.%s'\nset key off\n" % (terminal, suffix)
        empty = median_cpu(lambda: run(head + "plot [0:1] 0 notitle\n"))
        for name, series, kept, smallest, plot in cases:
            if not runner.wants("gnuplot %s %s" % (suffix, name)):
                continue
            for n in sizes(largest):
                if n < smallest:
                    continue
                write_rows(os.path.join(folder, "rows.txt"), n, series, kept)
                runner.time("gnuplot %s %s" % (suffix, name), ("gnuplot", suffix, name), n,
                            lambda: run(head + plot), empty)


def matplotlib_peers(folder, runner, largest):
    import numpy
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.collections import LineCollection

    def draw(plot, suffix, three_d=False):
        fig = plt.figure(figsize=(8, 6), dpi=100)
        ax = fig.add_subplot(projection="3d") if three_d else fig.add_subplot()
        plot(ax)
        fig.savefig(os.path.join(folder, "peer." + suffix))
        plt.close(fig)

    def sorted_rows(rows):
        return rows[numpy.argsort(rows[:, 0], kind="stable")]

    def columns(ax, rows):
        rows = sorted_rows(rows)
        width = (rows[-1, 0] - rows[0, 0]) / len(rows)
        bottom = numpy.zeros(len(rows))
        for s in rows[:, 2:].T:
            ax.bar(rows[:, 0], s, bottom=bottom, width=width)
            bottom += s

    def bars(ax, rows):
        rows = sorted_rows(rows)
        height = (rows[-1, 0] - rows[0, 0]) / len(rows)
        left = numpy.zeros(len(rows))
        for s in rows[:, 2:].T:
            ax.barh(rows[:, 0], s, left=left, height=height)
            left += s

    def areas(ax, rows):
        rows = sorted_rows(rows)
        ax.stackplot(rows[:, 0], rows[:, 2:].T)

    def areas_along_y(ax, rows):
        rows = sorted_rows(rows)
        sums = numpy.cumsum(rows[:, 2:], axis=1)
        previous = numpy.zeros(len(rows))
        for s in sums.T:
            ax.fill_betweenx(rows[:, 0], previous, s)
            previous = s

    def category_lines(ax, rows, twin=False):
        kept = rows[rows[:, 1] == 1] if rows[:, 1].any() else rows
        at = numpy.arange(len(kept))
        series = kept[:, 2:].T
        for k, s in enumerate(series):
            (ax.twinx() if twin and k == len(series) - 1 else ax).plot(at, s, marker="o", markersize=2, linewidth=1)
        ax.set_xticks(at, ["%d" % i for i in at], rotation=90, fontsize=4)

    def parallel(ax, rows):
        values = rows[:, 2:]
        low, high = values.min(axis=0), values.max(axis=0)
        scaled = (values - low) / numpy.where(high > low, high - low, 1)
        at = numpy.arange(values.shape[1])
        lines = numpy.stack([numpy.broadcast_to(at, scaled.shape), scaled], axis=2)
        ax.add_collection(LineCollection(lines, linewidths=0.5))
        ax.set_xlim(0, at[-1])
        ax.set_ylim(0, 1)

    def waterfall(ax, rows, fill):
        rows = sorted_rows(rows)
        span = rows[-1, 0] - rows[0, 0]
        series = rows[:, 2:].T
        for k in range(len(series) - 1, -1, -1):
            shift = 0.5 * span * k / len(series)
            lift = 50.0 * k / len(series)
            if fill:
                ax.fill_between(rows[:, 0] + shift, lift, series[k] + lift)
            else:
                ax.plot(rows[:, 0] + shift, series[k] + lift, linewidth=1)

    def surface(ax, rows):
        rows = sorted_rows(rows)
        z = rows[:, 2:]
        x, y = numpy.meshgrid(rows[:, 0], numpy.arange(z.shape[1]), indexing="ij")
        ax.plot_surface(x, y, z, cmap="viridis", rstride=1, cstride=1, linewidth=0)

    cases = [
        # (name, series, kept, sizes from, drawer, formats, 3-D)
        ("chart2_columns", 5, 0, 10_000, columns, ("png", "pdf"), False),
        ("chart2_areas", 5, 0, 10_000, areas, ("png", "pdf"), False),
        ("chart3_columns", 5, 0, 10_000, bars, ("pdf",), False),
        ("chart3_areas", 5, 0, 10_000, areas_along_y, ("png",), False),
        ("chart99_filtered_to_1000", 3, 1000, 10_000, category_lines, ("png", "pdf"), False),
        ("chart118_filtered_to_1000", 3, 1000, 10_000, lambda ax, r: category_lines(ax, r, True), ("png", "pdf"), False),
        ("chart128_by_20", 20, 0, 1_000, parallel, ("png", "pdf"), False),
        ("chart133_by_5", 5, 0, 10_000, lambda ax, r: waterfall(ax, r, False), ("png", "pdf"), False),
        ("chart133_by_20", 20, 0, 10_000, lambda ax, r: waterfall(ax, r, False), ("pdf",), False),
        ("chart140_by_5", 5, 0, 10_000, lambda ax, r: waterfall(ax, r, True), ("png", "pdf"), False),
        ("chart144_by_5", 5, 0, 1_000, surface, ("png", "pdf"), True),
    ]
    path = os.path.join(folder, "rows.txt")
    empties = {suffix: median_cpu(lambda: draw(lambda ax: None, suffix)) for suffix in ("png", "pdf")}
    for name, series, kept, smallest, plot, formats, three_d in cases:
        formats = [f for f in formats if runner.wants("matplotlib %s %s" % (f, name))]
        for n in sizes(largest):
            if n < smallest or not formats:
                continue
            write_rows(path, n, series, kept)
            for suffix in formats:
                def case():
                    rows = numpy.loadtxt(path)
                    draw(lambda ax: plot(ax, rows), suffix, three_d)
                runner.time("matplotlib %s %s" % (suffix, name), ("matplotlib", suffix, name), n, case, empties[suffix])
    # Chart 99 over 100 series at 100 and 1,000 categories.
    for categories in (100, 1000):
        write_rows(path, categories, 100)
        for suffix in ("png", "pdf"):
            if not runner.wants("matplotlib %s chart99_by_100_series" % suffix):
                continue
            def case():
                rows = numpy.loadtxt(path)
                draw(lambda ax: category_lines(ax, rows), suffix)
            runner.time("matplotlib %s chart99_by_100_series" % suffix, ("matplotlib", suffix, "99x100"), categories,
                        case, empties[suffix])


def main():
    largest = int(sys.argv[1]) if len(sys.argv) > 1 else max(sizes_that_ran([10_000, 100_000, 1_000_000]))
    runner = Runner(report, sys.argv[2] if len(sys.argv) > 2 else None)
    return run_the_peers_that_are_there(
        "category_business_peers", missing_packages(),
        [(["gnuplot-nox"], lambda folder, _: gnuplot_peers(folder, runner, largest)),
         (["python3-matplotlib", "python3-numpy"], lambda folder, _: matplotlib_peers(folder, runner, largest))])

if __name__ == "__main__":
    sys.exit(main())
