#!/usr/bin/python3
"""The peers of the control chart benchmarks (bench/control_charts.cpp): the same kind of
samples written as a text file, read, their centre and limits computed and drawn into an
800 x 600 PNG and into a PDF, timed as processor time with each peer's empty-plot start-up
subtracted, medians of three runs.

- matplotlib: Axes.plot with markers and axhline for the centre and limits (individuals,
  Levey-Jennings with its six lines, X-bar over subgroups of 5), Axes.step for the p chart's
  limits, axhspan for the zones of the individuals chart, a plot of x[i-1] against x[i]
  (lag plot); Agg PNG and PDF;
- gnuplot: with linespoints, constant lines, with steps for the p chart's limits; pngcairo
  and pdfcairo.

Sizes as the benchmark's: 10^4, 10^5 and 10^6 samples (fixed seed); run by the report, only
the sizes and kinds of chart whose benchmarks it ran.

    build/run/bench/quorel_bench --benchmark_filter='Control'
    /usr/bin/python3 bench/peers/control_chart_peers.py

Needs python3-matplotlib, python3-numpy and gnuplot-nox (Debian packages, not dependencies
of the build or of the test command); says which are missing and runs the peers it has."""
import os
import sys

from peer_timing import kinds_that_ran, sizes_that_ran
from plot_peers import (agg_pyplot, empty_figure_times, figure_drawer, gnuplot_heads, gnuplot_runner, median_cpu, missing_packages,
                        run_the_peers_that_are_there, write_columns)

SIZES = (10_000, 100_000, 1_000_000)
KINDS = ("individuals", "levey_jennings", "xbar_r", "p_chart", "lag_plot")


def samples(n, seed=91):
    import numpy
    rng = numpy.random.default_rng(seed)
    x = 100 + rng.uniform(-10, 10, n)
    sizes = rng.integers(50, 100, n)
    d = rng.binomial(sizes, 0.1)
    return x, sizes, d


def individuals_limits(x, k=3.0):
    import numpy
    mr = numpy.abs(numpy.diff(x)).mean()
    c = x.mean()
    return c, c + k * mr * 0.886524822695, c - k * mr * 0.886524822695


def matplotlib_peers(folder, report):
    import numpy
    # Long paths (the lag plot's 10^6 points) are drawn in chunks, as Agg asks for.
    plt = agg_pyplot(chunksize=10000)

    draw = figure_drawer(plt, folder)
    kinds = kinds_that_ran(KINDS)

    for suffix, empty in empty_figure_times(draw):
        for n in sizes_that_ran(SIZES):
            path = os.path.join(folder, "rows.txt")
            x, sizes, d = samples(n)
            write_columns(path, [x, sizes, d])
            pos = numpy.arange(n) + 1.5

            def individuals():
                rows = numpy.loadtxt(path)
                v = rows[:, 0]
                c, u, lo = individuals_limits(v)

                def plot(ax):
                    for a, b, colour in ((lo, c, "#d0f0d0"), (c, u, "#d0f0d0")):
                        ax.axhspan(a, b, color=colour)
                    ax.plot(pos, v, marker="o", markersize=2, linewidth=1)
                    for level in (c, u, lo):
                        ax.axhline(level)
                draw(plot, suffix)
            if "individuals" in kinds:
                report("matplotlib %s individuals %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(individuals) - empty)))

            def levey_jennings():
                rows = numpy.loadtxt(path)
                v = rows[:, 0]
                m, s = v.mean(), v.std(ddof=1)

                def plot(ax):
                    ax.plot(pos, v, marker="o", markersize=2, linewidth=1)
                    for j in range(-3, 4):
                        ax.axhline(m + j * s, linestyle="-" if j in (-3, 0, 3) else "--")
                draw(plot, suffix)
            if "levey_jennings" in kinds:
                report("matplotlib %s levey_jennings %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(levey_jennings) - empty)))

            def xbar():
                rows = numpy.loadtxt(path)
                groups = rows[: n - n % 5, 0].reshape(-1, 5)
                means = groups.mean(axis=1)
                r = (groups.max(axis=1) - groups.min(axis=1)).mean()
                c = groups.mean()
                w = 3 * r / (2.326 * 5 ** 0.5)

                def plot(ax):
                    ax.plot(numpy.arange(len(means)) + 1.5, means, marker="o", markersize=2, linewidth=1)
                    for level in (c, c + w, c - w):
                        ax.axhline(level)
                draw(plot, suffix)
            if "xbar_r" in kinds:
                report("matplotlib %s xbar_r %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(xbar) - empty)))

            def p_chart():
                rows = numpy.loadtxt(path)
                s, dd = rows[:, 1], rows[:, 2]
                p = dd.sum() / s.sum()
                w = 3 * numpy.sqrt(p * (1 - p) / s)

                def plot(ax):
                    ax.plot(pos, dd / s, marker="o", markersize=2, linewidth=1)
                    ax.axhline(p)
                    ax.step(pos, numpy.minimum(1, p + w), where="mid")
                    ax.step(pos, numpy.maximum(0, p - w), where="mid")
                draw(plot, suffix)
            if "p_chart" in kinds:
                report("matplotlib %s p_chart %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(p_chart) - empty)))

            def lag():
                rows = numpy.loadtxt(path)
                v = rows[:, 0]
                draw(lambda ax: ax.plot(v[:-1], v[1:], marker="o", markersize=2, linewidth=1), suffix)
            if "lag_plot" in kinds:
                report("matplotlib %s lag_plot %d: %.0f ms" % (suffix, n, 1000 * (median_cpu(lag) - empty)))


def gnuplot_peers(folder, report):
    import numpy

    kinds = kinds_that_ran(KINDS)
    if not any(kind in kinds for kind in ("individuals", "levey_jennings", "p_chart", "lag_plot")):
        return  # gnuplot draws no X-bar chart here
    run = gnuplot_runner(folder)

    for suffix, head, empty in gnuplot_heads(run):
        for n in sizes_that_ran(SIZES):
            x, sizes, d = samples(n)
            write_columns(os.path.join(folder, "rows.txt"), [numpy.arange(n) + 1.5, x, sizes, d])
            lag = numpy.column_stack([x[:-1], x[1:]])
            numpy.savetxt(os.path.join(folder, "lag.txt"), lag, fmt="%.6f", delimiter="\t")
            c, u, lo = individuals_limits(x)
            m, s = x.mean(), x.std(ddof=1)
            p = d.sum() / sizes.sum()
            lines_lj = ", ".join("%.9g notitle" % (m + j * s) for j in range(-3, 4))
            cases = [
                ("individuals", "plot 'rows.txt' using 1:2 with linespoints pt 7 ps 0.3 notitle, "
                                "%.9g notitle, %.9g notitle, %.9g notitle\n" % (c, u, lo)),
                ("levey_jennings", "plot 'rows.txt' using 1:2 with linespoints pt 7 ps 0.3 notitle, %s\n" % lines_lj),
                ("p_chart", "p = %.9g\nplot 'rows.txt' using 1:($4/$3) with linespoints pt 7 ps 0.3 notitle, "
                            "p notitle, 'rows.txt' using 1:(p + 3*sqrt(p*(1-p)/$3)) with steps notitle, "
                            "'rows.txt' using 1:(p - 3*sqrt(p*(1-p)/$3)) with steps notitle\n" % p),
                ("lag_plot", "plot 'lag.txt' using 1:2 with linespoints pt 7 ps 0.3 notitle\n"),
            ]
            for name, plot in (case for case in cases if case[0] in kinds):
                cpu = median_cpu(lambda: run(head + plot))
                report("gnuplot %s %s %d: %.0f ms" % (suffix, name, n, 1000 * (cpu - empty)))


def main():
    return run_the_peers_that_are_there("control_chart_peers", missing_packages(),
                                        [(["python3-matplotlib"], matplotlib_peers), (["gnuplot-nox"], gnuplot_peers)], needed=["python3-numpy"])

if __name__ == "__main__":
    sys.exit(main())
