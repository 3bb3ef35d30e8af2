#!/usr/bin/python3
"""The peers of the gas chart benchmarks (bench/gas_charts.cpp): matplotlib drawing the same
rows into a 1600 x 1200 Agg PNG and a PDF of that size, timed as processor time with the
empty plot's start-up subtracted (medians of three runs, one at 10^6).

- chart 29: Axes.plot of the rows sorted by the key (the sort included), path
  simplification on as matplotlib's default;
- chart 25: Axes.scatter of the rows, small square markers.

Sizes as the benchmark's: 10^4, 10^5 and 10^6 rows. The rows: a key uniform in 0.2 … 1 and
a value -55 + 20 key with noise uniform in ±2 (fixed seed), made in memory as the
benchmark's worksheet is made before its timing.

    build/run/bench/quorel_bench --benchmark_filter='GasChartInto'
    /usr/bin/python3 bench/peers/gas_chart_peers.py

Needs python3-matplotlib and python3-numpy (Debian packages, not dependencies of the build
or of the test command); says which are missing."""
import sys
import tempfile

from plot_peers import figure_drawer, median_cpu, missing_packages


def rows(n, seed=99):
    import numpy
    rng = numpy.random.default_rng(seed)
    key = rng.uniform(0.2, 1.0, n)
    return key, -55 + 20 * key + rng.uniform(-2, 2, n)


def main():
    missing = [p for p in missing_packages() if p != "gnuplot-nox"]
    if missing:
        print("gas_chart_peers: missing " + ", ".join(missing), file=sys.stderr)
        return 1
    import numpy
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    folder = tempfile.mkdtemp()

    draw = figure_drawer(plt, folder, size=(16, 12))

    for suffix in ("png", "pdf"):
        empty = median_cpu(lambda: draw(lambda ax: None, suffix))
        for n in (10_000, 100_000, 1_000_000):
            key, value = rows(n)
            repeats = 1 if n >= 1_000_000 else 3

            def line():
                order = numpy.argsort(key, kind="stable")
                draw(lambda ax: ax.plot(key[order], value[order], linewidth=1), suffix)

            def scatter():
                draw(lambda ax: ax.scatter(key, value, s=4, marker="s"), suffix)

            print("matplotlib %s chart29_line %d: %.0f ms" %
                  (suffix, n, 1000 * (median_cpu(line, repeats) - empty)), flush=True)
            print("matplotlib %s chart25_scatter %d: %.0f ms" %
                  (suffix, n, 1000 * (median_cpu(scatter, repeats) - empty)), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
