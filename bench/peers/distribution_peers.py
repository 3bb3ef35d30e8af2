#!/usr/bin/python3
"""The peers of the distribution chart benchmarks (bench/distribution_charts.cpp): the same
10^6 standard normal values (the benchmark's linear congruential seed 11 and Box and Muller,
three decimals) written as a text file, drawn into an 800 x 600 PNG and into a PDF by
matplotlib (Axes.hist at 20 and 200 bins, Axes.boxplot, scipy.stats.probplot with Axes.plot,
Axes.bar over counted categories) and by gnuplot (smooth frequency with boxes, with
boxplot; pngcairo and pdfcairo). Each is timed as processor time (its own, or gnuplot's
as a child), with the same program's empty plot subtracted, so start-up is not counted.
Run it right after the benchmark and read the figures side by side:

    build/rel/quorel_bench --benchmark_filter='Distribution|Pareto'
    /usr/bin/python3 bench/peers/distribution_peers.py

Needs python3-matplotlib, python3-scipy and gnuplot-nox (not dependencies of the project:
install them to compare); what is missing is named and its peers are left out."""
import math
import os
import sys
import tempfile

from peer_timing import gnuplot_terminal_runs, own_cpu
from plot_peers import gnuplot_missing, python_modules_missing

N = 1_000_000


def normal_values(n, seed=11):
    """The benchmark's values: its LCG step, two draws per value, Box and Muller."""
    values = []
    for _ in range(n):
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        u1 = ((seed >> 8) % 1000000 + 1) / 1000001.0
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        u2 = ((seed >> 8) % 1000000) / 1000000.0
        values.append(float("%.3f" % (math.sqrt(-2 * math.log(u1)) * math.cos(6.283185307179586 * u2))))
    return values


def categories(n, count, seed=7):
    out = []
    for _ in range(n):
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        u = ((seed >> 8) % 1000000 + 1) / 1000001.0
        out.append(min(count - 1, int((count + 1.0) ** u) - 1))
    return out


def matplotlib_peers(folder, values):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import numpy
    import scipy.stats

    # The values as the array a numerical user would hold, so the list's conversion is not timed.
    values = numpy.asarray(values)

    def figure(draw, path):
        fig = plt.figure(figsize=(8, 6), dpi=100)
        ax = fig.add_subplot()
        draw(ax)
        fig.savefig(path)
        plt.close(fig)

    counted = categories(N, 10)
    tallies = [counted.count(k) for k in range(10)]
    charts = {
        "hist 20 bins": lambda ax: ax.hist(values, bins=20),
        "hist 200 bins": lambda ax: ax.hist(values, bins=200),
        "boxplot": lambda ax: ax.boxplot(values),
        "probplot": lambda ax: (lambda r: ax.plot(r[0][0], r[0][1], "o"))(scipy.stats.probplot(values)),
        "bar of 10 counted categories": lambda ax: ax.bar(range(10), tallies),
    }
    for kind in ("png", "pdf"):
        path = os.path.join(folder, "peer." + kind)
        empty = min(own_cpu(lambda: figure(lambda ax: None, path)) for _ in range(3))
        for name, draw in charts.items():
            seconds = min(own_cpu(lambda: figure(draw, path)) for _ in range(3)) - empty
            print("matplotlib %s %s %s: %.0f ms" % (matplotlib.__version__, name, kind.upper(), seconds * 1000))


def gnuplot_peers(folder, data):
    plots = {
        "smooth frequency with boxes (20 bins)":
            "bw=0.4; bin(x)=bw*floor(x/bw); plot '%s' using (bin($1)):(1.0) smooth frequency with boxes" % data,
        "with boxplot": "set style data boxplot; plot '%s' using (1):1" % data,
    }
    for kind, run, empty in gnuplot_terminal_runs(folder):
        for name, body in plots.items():
            seconds = min(run(body) for _ in range(3)) - empty
            print("gnuplot %s %s: %.0f ms" % (name, kind.upper(), seconds * 1000))


def main():
    missing = python_modules_missing("matplotlib", "scipy") + gnuplot_missing()
    if missing:
        print("missing for these peers: " + ", ".join(missing), file=sys.stderr)
    values = normal_values(N)
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        data = os.path.join(folder, "values.txt")
        with open(data, "w") as f:
            f.write("\n".join("%.3f" % v for v in values) + "\n")
        if "python3-matplotlib" not in missing and "python3-scipy" not in missing:
            matplotlib_peers(folder, values)
        if "gnuplot-nox" not in missing:
            gnuplot_peers(folder, data)


if __name__ == "__main__":
    main()
