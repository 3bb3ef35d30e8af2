#!/usr/bin/python3
"""The peers of the stacked chart benchmarks (bench/stacked_charts.cpp): the same kind of rows
written as a text file, drawn into an 800 x 600 PNG and into a PDF, timed as processor time
(the peer's own, or gnuplot's as a child) with each peer's empty-plot start-up subtracted,
medians of three runs (one run where a case takes more than 10 s).

- matplotlib: chart 8 stacked as Axes.bar with bottom= per variable, chart 9 as Axes.barh
  with left=, areas as Axes.stackplot, lines with markers as Axes.plot of the running sums,
  chart 105 as five stacked Axes.bar and five Axes.plot with markers on twinx(); Agg PNG
  and PDF;
- gnuplot: "set style histogram rowstacked" with boxes (columns; bars through a rotated
  histogram are not offered, so chart 9 is left to matplotlib), "with filledcurves" between
  running sums for the areas, "with linespoints" for the lines, chart 105's lines "with
  linespoints axes x1y2" beside the rowstacked columns; pngcairo and pdfcairo.

Workloads as the benchmark's: 1,000 objects x 10 and 100 variables of values 0.01 to 100;
and N = 10^4, 10^5, 10^6 rows x 3 variables with a keep column, of which the peer keeps the
1,000 flagged rows before drawing (gnuplot through awk, matplotlib through numpy); chart 105
over 1,000 objects x 5 + 5 variables. A regular expression as the argument runs only the
cases whose label ("gnuplot pdf chart8_stacked") it finds.

    build/run/bench/quorel_bench --benchmark_filter='Stacked'
    /usr/bin/python3 bench/peers/stacked_peers.py [cases]

Needs gnuplot-nox and python3-matplotlib (Debian packages, not dependencies of the build or
of the test command); says which are missing and runs the peers it has."""
import os
import random
import re
import subprocess
import sys

from plot_peers import (GNUPLOT_TERMINALS, figure_drawer, gnuplot_runner, median_cpu, missing_packages,
                        run_the_peers_that_are_there)

VARIABLES = (10, 100)
ROWS = (10_000, 100_000, 1_000_000)


def timed(action):
    """The median of three runs, or one run when it takes more than 10 s."""
    once = median_cpu(action, repeats=1)
    return once if once > 10 else median_cpu(action)


def write_rows(path, n, variables, kept, seed=86):
    """Columns: x (the row number), keep (1 for `kept` rows spread over the sheet, all when
    kept is 0), then the variables."""
    rng = random.Random(seed)
    every = max(1, n // kept) if kept else 1
    with open(path, "w") as f:
        for i in range(n):
            keep = 1 if not kept or (i % every == 0 and i // every < kept) else 0
            values = "\t".join("%.2f" % ((1 + rng.randrange(10000)) / 100.0) for _ in range(variables))
            f.write("%d\t%d\t%s\n" % (i, keep, values))


def gnuplot_peers(folder, report, wanted):
    run = gnuplot_runner(folder, stderr=subprocess.DEVNULL)


    def cases(v, source):
        stacked = ("set style data histogram\nset style histogram rowstacked\nset style fill solid border -1\n"
                   "set boxwidth 0.8\nunset xtics\nplot for [i=3:%d] %s using i notitle\n" % (v + 2, source))
        # Band i between the running sums of variables 1 .. i-1 and 1 .. i.
        total = lambda k: "+".join("column(%d)" % (j + 3) for j in range(k)) or "0"  # noqa: E731
        areas = "plot " + ", ".join("%s using 1:(%s):(%s) with filledcurves notitle" % (
            source if i == 0 else "''", total(i), total(i + 1)) for i in range(v)) + "\n"
        lines = "plot " + ", ".join("%s using 1:(%s) with linespoints pt 7 ps 0.3 notitle" % (
            source if i == 0 else "''", total(i + 1)) for i in range(v)) + "\n"
        return (("chart8_stacked", stacked), ("chart8_areas", areas), ("chart8_lines", lines))

    combined = ("set style data histogram\nset style histogram rowstacked\nset style fill solid border -1\n"
                "set boxwidth 0.8\nunset xtics\nset y2tics\nplot for [i=3:7] 'rows.txt' using i notitle, "
                "for [i=8:12] 'rows.txt' using 0:i with linespoints pt 7 ps 0.3 axes x1y2 notitle\n")

    for suffix, terminal in GNUPLOT_TERMINALS.items():
        head = "%s\nset output 'peer.%s'\nset key off\n" % (terminal, suffix)
        empty = median_cpu(lambda: run(head + "plot [0:1] 0 notitle\n"))
        for v in VARIABLES:
            write_rows(os.path.join(folder, "rows.txt"), 1000, v, 0)
            for name, plot in cases(v, "'rows.txt'"):
                label = "gnuplot %s %s 1000x%d" % (suffix, name, v)
                if wanted(label):
                    report("%s: %.0f ms" % (label, 1000 * (timed(lambda: run(head + plot)) - empty)))
            if v == 10 and wanted("gnuplot %s chart105_5_and_5" % suffix):
                cpu = timed(lambda: run(head + combined))
                report("gnuplot %s chart105_5_and_5 1000x10: %.0f ms" % (suffix, 1000 * (cpu - empty)))
        for n in ROWS:
            if not wanted("gnuplot %s chart8_filtered_to_1000" % suffix):
                continue
            write_rows(os.path.join(folder, "rows.txt"), n, 3, 1000)
            name, plot = cases(3, "\"< awk '$2 == 1' rows.txt\"")[0]
            cpu = timed(lambda: run(head + plot))
            report("gnuplot %s chart8_filtered_to_1000 %d: %.0f ms" % (suffix, n, 1000 * (cpu - empty)))


def matplotlib_peers(folder, report, wanted):
    import numpy
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    draw = figure_drawer(plt, folder)

    def columns(ax, x, values):
        bottom = numpy.zeros(len(x))
        for column in values.T:
            ax.bar(x, column, bottom=bottom, width=0.8)
            bottom += column

    def bars(ax, x, values):
        left = numpy.zeros(len(x))
        for column in values.T:
            ax.barh(x, column, left=left, height=0.8)
            left += column

    def areas(ax, x, values):
        ax.stackplot(x, values.T)

    def lines(ax, x, values):
        for column in numpy.cumsum(values, axis=1).T:
            ax.plot(x, column, marker="o", markersize=2, linewidth=1)

    def columns_and_lines(ax, x, values):
        half = values.shape[1] // 2
        columns(ax, x, values[:, :half])
        twin = ax.twinx()
        for column in values[:, half:].T:
            twin.plot(x, column, marker="o", markersize=2, linewidth=1)

    path = os.path.join(folder, "rows.txt")
    for suffix in ("png", "pdf"):
        empty = median_cpu(lambda: draw(lambda ax: None, suffix))
        for v in VARIABLES:
            write_rows(path, 1000, v, 0)
            drawings = [("chart8_stacked", columns), ("chart8_areas", areas), ("chart8_lines", lines),
                        ("chart9_stacked", bars)]
            if v == 10:
                drawings.append(("chart105_5_and_5", columns_and_lines))
            for name, plot in drawings:
                if not wanted("matplotlib %s %s" % (suffix, name)):
                    continue

                def case():
                    rows = numpy.loadtxt(path)
                    draw(lambda ax: plot(ax, rows[:, 0], rows[:, 2:]), suffix)
                report("matplotlib %s %s 1000x%d: %.0f ms" % (suffix, name, v, 1000 * (timed(case) - empty)))
        for n in ROWS:
            if not wanted("matplotlib %s chart8_filtered_to_1000" % suffix):
                continue
            write_rows(path, n, 3, 1000)

            def filtered():
                rows = numpy.loadtxt(path)
                rows = rows[rows[:, 1] == 1]
                draw(lambda ax: columns(ax, rows[:, 0], rows[:, 2:]), suffix)
            report("matplotlib %s chart8_filtered_to_1000 %d: %.0f ms" % (suffix, n, 1000 * (timed(filtered) - empty)))


def main():
    only = re.compile(sys.argv[1]) if len(sys.argv) > 1 else None
    wanted = lambda label: not only or bool(only.search(label))  # noqa: E731
    return run_the_peers_that_are_there(
        "stacked_peers", missing_packages(),
        [(["gnuplot-nox"], lambda folder, report: gnuplot_peers(folder, report, wanted)),
         (["python3-matplotlib", "python3-numpy"], lambda folder, report: matplotlib_peers(folder, report, wanted))])

if __name__ == "__main__":
    sys.exit(main())
