#!/usr/bin/python3
"""The peers of the pie and bubble benchmarks (bench/pie_glyph_charts.cpp): the same rows (the
benchmark's linear congruential seeds: x and y uniform in 0 ... 100, glyph values in
1 ... 100, two decimals) written as text files, drawn into an 800 x 600 PNG and into a PDF by
matplotlib (one three-slice pie per row at its X-Y point as matplotlib.patches.Wedge patches
in one PatchCollection; ten Axes.pie of 101 slices in a grid; Axes.scatter with sizes and
colours for the bubbles; Agg and PDF) and by gnuplot (the pies as "with circles" using each
slice's start and end angle; the bubbles as "with circles" of variable radius and colour;
pngcairo and pdfcairo). Each is timed as processor time (its own, or gnuplot's as a child),
with the same program's empty plot subtracted, so start-up is not counted. Run it right
after the benchmark and read the figures side by side:

    build/run/bench/quorel_bench --benchmark_filter='Glyphs|PieGrid|Bubbles'
    /usr/bin/python3 bench/peers/pie_peers.py [largest rows, default 100000]

Needs python3-matplotlib and gnuplot-nox (not dependencies of the project: install them to
compare); what is missing is named and its peers are left out."""
import os
import sys
import tempfile

from peer_timing import gnuplot_terminal_runs, own_cpu, sizes_that_ran
from plot_peers import gnuplot_missing, python_modules_missing


def lcg(seed):
    while True:
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        yield seed >> 8


def rows(n, extra, seed):
    """x, y and `extra` glyph columns as the benchmark's PieBenchColumns makes them: x and y
    alternate from one run of the seed, each glyph column from a fresh run after them."""
    step = lcg(seed)
    x, y = [], []
    for _ in range(n):
        x.append(next(step) % 10000 / 100.0)
        y.append(next(step) % 10000 / 100.0)
    step = lcg(seed)
    columns = []
    for _ in range(extra):
        columns.append([1 + next(step) % 9900 / 100.0 for _ in range(n)])
    return x, y, columns


def slices(x, y, columns, radius):
    """Per row and slice: centre, radius, start and end angle in degrees."""
    out = []
    for i in range(len(x)):
        values = [c[i] for c in columns]
        total = sum(values)
        start = 0.0
        for k, v in enumerate(values):
            end = start + 360.0 * v / total
            out.append((x[i], y[i], radius, start, end, k))
            start = end
    return out


def matplotlib_peers(folder, sizes):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib.collections import PatchCollection
    from matplotlib.patches import Wedge
    import numpy

    def figure(draw, path):
        fig = plt.figure(figsize=(8, 6), dpi=100)
        ax = fig.add_subplot()
        draw(fig, ax)
        fig.savefig(path)
        plt.close(fig)

    colours = ["tab:red", "tab:orange", "tab:blue"]
    for kind in ("png", "pdf"):
        path = os.path.join(folder, "peer." + kind)
        empty = min(own_cpu(lambda: figure(lambda fig, ax: None, path)) for _ in range(3))
        for n in sizes:
            x, y, columns = rows(n, 3, 31)
            pieces = slices(x, y, columns, 100.0 / 16)

            def pies(fig, ax):
                wedges = [Wedge((cx, cy), r, a, b) for cx, cy, r, a, b, _ in pieces]
                ax.add_collection(PatchCollection(wedges, facecolors=[colours[k] for *_, k in pieces],
                                                  edgecolors="black", linewidths=0.2))
                ax.set_xlim(0, 100)
                ax.set_ylim(0, 100)

            seconds = own_cpu(lambda: figure(pies, path)) - empty
            print("matplotlib %s pies at X-Y points, %d rows %s: %.0f ms" % (matplotlib.__version__, n, kind.upper(),
                                                                             seconds * 1000))
            bx, by, (bz,) = rows(n, 1, 47)
            bx, by, bz = numpy.asarray(bx), numpy.asarray(by), numpy.asarray(bz)

            def bubbles(fig, ax):
                ax.scatter(bx, by, s=bz, c=bz, edgecolors="black", linewidths=0.2)
                ax.plot(numpy.sort(bx), by[numpy.argsort(bx)], linewidth=0.5)

            seconds = own_cpu(lambda: figure(bubbles, path)) - empty
            print("matplotlib %s bubbles, %d rows %s: %.0f ms" % (matplotlib.__version__, n, kind.upper(),
                                                                  seconds * 1000))
        _, _, grid = rows(101, 10, 37)

        def pie_grid(fig, ax):
            fig.delaxes(ax)
            for k in range(10):
                fig.add_subplot(2, 5, k + 1).pie(grid[k])

        seconds = min(own_cpu(lambda: figure(pie_grid, path)) for _ in range(3)) - empty
        print("matplotlib %s ten Axes.pie of 101 slices %s: %.0f ms" % (matplotlib.__version__, kind.upper(),
                                                                        seconds * 1000))


def gnuplot_peers(folder, sizes):
    for kind, run, empty in gnuplot_terminal_runs(folder):
        for n in sizes:
            x, y, columns = rows(n, 3, 31)
            data = os.path.join(folder, "slices.txt")
            with open(data, "w") as f:
                for cx, cy, r, a, b, k in slices(x, y, columns, 100.0 / 16):
                    f.write("%.2f %.2f %.4f %.4f %.4f %d\n" % (cx, cy, r, a, b, k))
            body = ("set style fill solid border lc 'black'; set xrange [0:100]; set yrange [0:100]; "
                    "plot '%s' using 1:2:3:4:5:6 with circles lc variable notitle" % data)
            seconds = run(body) - empty
            print("gnuplot pies at X-Y points, %d rows %s: %.0f ms" % (n, kind.upper(), seconds * 1000))
            bx, by, (bz,) = rows(n, 1, 47)
            data = os.path.join(folder, "bubbles.txt")
            with open(data, "w") as f:
                for a, b, c in zip(bx, by, bz):
                    f.write("%.2f %.2f %.2f\n" % (a, b, c))
            body = ("set style fill solid border lc 'black'; "
                    "plot '%s' using 1:2:($3/40):3 with circles lc palette notitle" % data)
            seconds = run(body) - empty
            print("gnuplot bubbles, %d rows %s: %.0f ms" % (n, kind.upper(), seconds * 1000))


def main():
    largest = int(sys.argv[1]) if len(sys.argv) > 1 else max(sizes_that_ran([10000, 100000]))
    sizes = [n for n in (10000, 100000, 1000000) if n <= largest]
    # matplotlib brings numpy, which the peers use too.
    missing = python_modules_missing("matplotlib") + gnuplot_missing()
    if missing:
        print("missing for these peers: " + ", ".join(missing), file=sys.stderr)
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        if "python3-matplotlib" not in missing:
            matplotlib_peers(folder, sizes)
        if "gnuplot-nox" not in missing:
            gnuplot_peers(folder, sizes)


if __name__ == "__main__":
    main()
