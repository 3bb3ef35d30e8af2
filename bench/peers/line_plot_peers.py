#!/usr/bin/python3
"""The peers of the line chart benchmarks (bench/line_charts.cpp): the same rows written as a
text file, drawn into an 800 x 600 PNG and into a PDF, timed as processor time with each
peer's empty-plot start-up subtracted, medians of three runs.

- matplotlib: Axes.plot (chart 0, lines only), vlines (chart 88), a LineCollection of the
  rows (chart 39), into an Agg PNG and a PDF;
- gnuplot: plot ... with lines (chart 0), with financebars (chart 88), with candlesticks
  (chart 92), into pngcairo and pdfcairo.

Sizes as the benchmark's: 10^4, 10^5 and 10^6 rows (10^4 and 10^5 for the spider rows).
The rows: a ramp x from 0 to 100 and random walks of unit steps (fixed seed).

    build/run/bench/quorel_bench --benchmark_filter='Line'
    /usr/bin/python3 bench/peers/line_plot_peers.py

Needs python3-matplotlib, python3-numpy and gnuplot-nox (Debian packages, not dependencies
of the build or of the test command); says which are missing and runs the peers it has."""
import os
import sys

from plot_peers import (agg_pyplot, empty_figure_times, figure_drawer, gnuplot_heads, gnuplot_runner, median_cpu, missing_packages,
                        run_the_peers_that_are_there, write_columns)


def walks(n, count, seed=78):
    import numpy
    rng = numpy.random.default_rng(seed)
    return [50 + numpy.cumsum(rng.uniform(-1, 1, n)) for _ in range(count)]


def matplotlib_peers(folder, report):
    import numpy
    plt = agg_pyplot()
    from matplotlib.collections import LineCollection

    draw = figure_drawer(plt, folder)

    for suffix, empty in empty_figure_times(draw):
        for n in (10_000, 100_000, 1_000_000):
            path = os.path.join(folder, "rows.txt")
            x = numpy.linspace(0, 100, n)
            (y,) = walks(n, 1)
            write_columns(path, [x, y])

            def line():
                rows = numpy.loadtxt(path)
                draw(lambda ax: ax.plot(rows[:, 0], rows[:, 1], linewidth=1), suffix)
            report("matplotlib %s chart0_lines %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(line) - empty)))

            lo, hi = numpy.minimum(*walks(n, 2)), numpy.maximum(*walks(n, 2))
            write_columns(path, [x, lo, hi])

            def bars():
                rows = numpy.loadtxt(path)
                draw(lambda ax: ax.vlines(rows[:, 0], rows[:, 1], rows[:, 2], linewidth=1), suffix)
            report("matplotlib %s chart88_vlines %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(bars) - empty)))
        for n in (10_000, 100_000):
            path = os.path.join(folder, "spider.txt")
            write_columns(path, [abs(w) + 1 for w in walks(n, 12)])

            def spider():
                rows = numpy.loadtxt(path)
                xs = numpy.arange(1, 13)
                segments = [numpy.column_stack([xs, row]) for row in rows]

                def plot(ax):
                    ax.add_collection(LineCollection(segments, linewidths=1))
                    ax.set_xlim(0, 13)
                    ax.set_yscale("log")
                    ax.set_ylim(rows.min(), rows.max())
                draw(plot, suffix)
            report("matplotlib %s chart39_linecollection %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(spider) - empty)))


def gnuplot_peers(folder, report):
    import numpy

    run = gnuplot_runner(folder)

    for suffix, head, empty in gnuplot_heads(run):
        for n in (10_000, 100_000, 1_000_000):
            x = numpy.linspace(0, 100, n)
            o, a, b, c = walks(n, 4)
            lo, hi = numpy.minimum(a, b), numpy.maximum(a, b)
            write_columns(os.path.join(folder, "rows.txt"), [x, o, hi, lo, c])
            cases = [("chart0_lines", "plot 'rows.txt' using 1:2 with lines notitle\n"),
                     ("chart88_financebars", "plot 'rows.txt' using 1:2:4:3:5 with financebars notitle\n")]
            if n <= 100_000:
                cases.append(("chart92_candlesticks", "plot 'rows.txt' using 0:2:4:3:5 with candlesticks notitle\n"))
            for name, plot in cases:
                cpu = median_cpu(lambda: run(head + plot))
                report("gnuplot %s %s %d: %.0f ms" % (suffix, name, n, 1000 * (cpu - empty)))


def main():
    return run_the_peers_that_are_there("line_plot_peers", missing_packages(),
                                        [(["python3-matplotlib"], matplotlib_peers), (["gnuplot-nox"], gnuplot_peers)], needed=["python3-numpy"])

if __name__ == "__main__":
    sys.exit(main())
