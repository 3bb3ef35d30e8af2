#!/usr/bin/python3
"""The peers of the thematic map and stratigraphic benchmarks (bench/thematic_charts.cpp,
bench/stratigraphic_charts.cpp): the same kind of data written as text files, read,
computed and drawn into an 800 x 600 PNG and into a PDF, timed as processor time with each
peer's empty-plot start-up subtracted, medians of three runs.

- polygon map (chart 95): 100 star-shaped polygons of N nodes on a 10 x 10 grid (10^4 to
  10^6 nodes), N rows naming polygons at random: the rows counted per name, a
  PolyCollection with face colours from the counts and a colour bar (matplotlib), 'with
  filledcurves closed' coloured by the counts (gnuplot);
- polyline map (chart 96): the same outlines as a LineCollection, or 'with lines';
- points in polygon (chart 103): N points counted in the first polygon holding each by
  matplotlib.path.Path.contains_points, the polygons filled by their counts;
- the polygon map over 1,000 polygons (10^4 to 10^6 nodes in all) tagged by as many rows,
  coloured by the counts or by each polygon's median value (a PolyCollection);
- a thematic group: the 100-star map of 10^4 nodes by counts with a scatter of 10^3 to
  10^5 points over it (PolyCollection and scatter in one axes);
- sequence alignment (chart 104): N rows of a query range and two target ranges, a band
  per row and target from the query line to the target line (a PolyCollection of 2N
  quadrilaterals), 10^3 to 10^5 rows;
- stratigraphic columns (chart 19): N depth rows (10^3 to 10^5): shared-y subplots with a
  curve (plot), a histogram (barh), the lithology as coloured bands (fill_betweenx) and a
  group of two curves (plot with fill_betweenx between them).

    build/run/bench/quorel_bench --benchmark_filter='Thematic|Stratigraphic'
    /usr/bin/python3 bench/peers/thematic_peers.py

Needs python3-matplotlib, python3-numpy and gnuplot-nox (not dependencies of the build or
of the test command); says which are missing and runs the peers it has."""
import os
import subprocess
import sys

from plot_peers import gnuplot_heads, gnuplot_runner, median_cpu, missing_packages, run_the_peers_that_are_there

NODES = (100, 1_000, 10_000)       # per polygon: 10^4, 10^5 and 10^6 nodes in all
# barh makes a patch a row (about 0.8 ms each): 10^6 rows would take a quarter of an hour a
# run, so the columns stop at 10^5, timed once there.
DEPTHS = (1_000, 10_000, 100_000)
POLYGONS = 100


LARGE_MAP = (10_000, 100_000, 1_000_000)   # nodes and rows over 1,000 polygons
GROUP_POINTS = (1_000, 10_000, 100_000)
ALIGNMENT_ROWS = (1_000, 10_000, 100_000)


def base_map(n, seed=92, polygons_count=POLYGONS, rows=None):
    import numpy
    rng = numpy.random.default_rng(seed)
    rows = n if rows is None else rows
    a = 2 * numpy.pi * numpy.arange(n) / n
    polygons = []
    for p in range(polygons_count):
        cx, cy = 10.0 * (p % 10) + 5, 10.0 * (p // 10) + 5
        r = 2.5 + 2.0 * rng.integers(0, 1000, n) / 1000.0
        polygons.append(numpy.column_stack([cx + r * numpy.cos(a), cy + r * numpy.sin(a)]))
    ids = rng.integers(0, polygons_count, rows)
    points = rng.integers(0, 100000, (rows, 2)) / 1000.0 * [1, (polygons_count + 9) // 10 / 10]
    return polygons, ids, points


def alignment_rows(n, seed=104):
    import numpy
    rng = numpy.random.default_rng(seed)
    start = rng.integers(0, 90000, (n, 3))
    return numpy.column_stack([start, start + 1 + rng.integers(0, 10000, (n, 3))])[:, [0, 3, 1, 4, 2, 5]]


def core(n, seed=19):
    import numpy
    rng = numpy.random.default_rng(seed)
    step = 0.1 + rng.integers(0, 100, n) / 100.0
    step[1::10] = 0
    return numpy.column_stack([numpy.cumsum(step), rng.integers(0, 400, n) / 10.0,
                               rng.integers(0, 1000, n) / 10.0, rng.integers(0, 4, n)])


def write_map(folder, polygons, ids, points):
    """One file of outlines (a blank line between polygons, as gnuplot reads them), the
    tagging rows and the points."""
    import numpy
    with open(os.path.join(folder, "outlines.txt"), "w") as f:
        for k, p in enumerate(polygons):
            numpy.savetxt(f, numpy.column_stack([p, numpy.full(len(p), k)]), fmt="%.6f")
            f.write("\n\n")
    numpy.savetxt(os.path.join(folder, "rows.txt"), ids, fmt="%d")
    numpy.savetxt(os.path.join(folder, "points.txt"), points, fmt="%.6f")


def read_outlines(folder):
    import numpy
    rows = numpy.loadtxt(os.path.join(folder, "outlines.txt"))
    index = rows[:, 2].astype(int)
    cuts = numpy.flatnonzero(numpy.diff(index)) + 1
    return numpy.split(rows[:, :2], cuts)


def matplotlib_peers(folder, report):
    import numpy
    import matplotlib
    matplotlib.use("Agg")
    matplotlib.rcParams["agg.path.chunksize"] = 10000
    import matplotlib.pyplot as plt
    from matplotlib.collections import LineCollection, PolyCollection
    from matplotlib.path import Path

    def draw(plot, suffix, columns=1):
        fig, axes = plt.subplots(1, columns, sharey=True, figsize=(8, 6), dpi=100, squeeze=False)
        plot(fig, axes[0])
        fig.savefig(os.path.join(folder, "peer." + suffix))
        plt.close(fig)

    def filled(fig, ax, polygons, counts):
        c = PolyCollection(polygons, array=counts, cmap="viridis", edgecolors="black", linewidths=0.5)
        ax.add_collection(c)
        ax.autoscale_view()
        fig.colorbar(c, ax=ax)

    for suffix in ("png", "pdf"):
        empty = median_cpu(lambda: draw(lambda fig, axes: None, suffix))
        for n in (() if os.environ.get("THEMATIC_PEERS_NEW_ONLY") else NODES):
            write_map(folder, *base_map(n))

            def polygon_counts(fig, axes):
                polygons = read_outlines(folder)
                ids = numpy.loadtxt(os.path.join(folder, "rows.txt")).astype(int)
                filled(fig, axes[0], polygons, numpy.bincount(ids, minlength=len(polygons)))

            def polylines(fig, axes):
                axes[0].add_collection(LineCollection(read_outlines(folder), linewidths=1))
                axes[0].autoscale_view()

            def point_counts(fig, axes):
                polygons = read_outlines(folder)
                points = numpy.loadtxt(os.path.join(folder, "points.txt"))
                owner = numpy.full(len(points), -1)
                for k, p in enumerate(polygons):
                    free = owner < 0
                    inside = Path(p).contains_points(points[free])
                    owner[numpy.flatnonzero(free)[inside]] = k
                filled(fig, axes[0], polygons, numpy.bincount(owner[owner >= 0], minlength=len(polygons)))

            for name, plot in (("polygon_counts", polygon_counts), ("polylines", polylines),
                               ("point_counts", point_counts)):
                cpu = median_cpu(lambda: draw(plot, suffix))
                report("matplotlib %s %s %d nodes: %.0f ms" % (suffix, name, n * POLYGONS, 1000 * (cpu - empty)))
        for n in LARGE_MAP:
            write_map(folder, *base_map(n // 1000, polygons_count=1000, rows=n))
            values = numpy.random.default_rng(7).integers(0, 1000, n)

            def large_counts(fig, axes):
                polygons = read_outlines(folder)
                ids = numpy.loadtxt(os.path.join(folder, "rows.txt")).astype(int)
                filled(fig, axes[0], polygons, numpy.bincount(ids, minlength=len(polygons)))

            def large_median(fig, axes):
                polygons = read_outlines(folder)
                ids = numpy.loadtxt(os.path.join(folder, "rows.txt")).astype(int)
                order = numpy.argsort(ids, kind="stable")
                cuts = numpy.searchsorted(ids[order], numpy.arange(len(polygons) + 1))
                sorted_values = values[order]
                medians = numpy.array([numpy.median(sorted_values[cuts[k]:cuts[k + 1]]) if cuts[k + 1] > cuts[k]
                                       else numpy.nan for k in range(len(polygons))])
                filled(fig, axes[0], polygons, medians)

            for name, plot in (("polygon_counts_1000", large_counts), ("polygon_median_1000", large_median)):
                if suffix == "pdf" and name == "polygon_median_1000":
                    continue
                cpu = median_cpu(lambda: draw(plot, suffix))
                report("matplotlib %s %s %d nodes and rows: %.0f ms" % (suffix, name, n, 1000 * (cpu - empty)))
        for n in GROUP_POINTS:
            write_map(folder, *base_map(100, rows=n))

            def group(fig, axes):
                polygons = read_outlines(folder)
                ids = numpy.loadtxt(os.path.join(folder, "rows.txt")).astype(int)
                points = numpy.loadtxt(os.path.join(folder, "points.txt"))
                filled(fig, axes[0], polygons, numpy.bincount(ids, minlength=len(polygons)))
                axes[0].scatter(points[:, 0], points[:, 1], s=9, marker="s", facecolors="none", edgecolors="black",
                                linewidths=0.5)
                axes[0].set_aspect("equal")

            cpu = median_cpu(lambda: draw(group, suffix))
            report("matplotlib %s group with scatter %d points: %.0f ms" % (suffix, n, 1000 * (cpu - empty)))
        for n in ALIGNMENT_ROWS:
            numpy.savetxt(os.path.join(folder, "alignment.txt"), alignment_rows(n), fmt="%d")

            def alignment(fig, axes):
                rows = numpy.loadtxt(os.path.join(folder, "alignment.txt"))
                bands = []
                for t in (2, 4):
                    quads = numpy.empty((len(rows), 4, 2))
                    quads[:, 0] = numpy.column_stack([rows[:, 0], numpy.ones(len(rows))])
                    quads[:, 1] = numpy.column_stack([rows[:, 1], numpy.ones(len(rows))])
                    quads[:, 2] = numpy.column_stack([rows[:, t + 1], numpy.zeros(len(rows))])
                    quads[:, 3] = numpy.column_stack([rows[:, t], numpy.zeros(len(rows))])
                    bands.append(quads)
                axes[0].add_collection(PolyCollection(numpy.concatenate(bands), facecolors="green",
                                                      edgecolors="black", linewidths=0.25))
                axes[0].autoscale_view()

            cpu = median_cpu(lambda: draw(alignment, suffix), 1 if n >= 100_000 else 3)
            report("matplotlib %s sequence alignment %d rows: %.0f ms" % (suffix, n, 1000 * (cpu - empty)))
        if os.environ.get("THEMATIC_PEERS_NEW_ONLY"):
            continue
        empty4 = median_cpu(lambda: draw(lambda fig, axes: None, suffix, 4))
        for n in DEPTHS:
            numpy.savetxt(os.path.join(folder, "core.txt"), core(n), fmt="%.2f")

            def columns(fig, axes):
                rows = numpy.loadtxt(os.path.join(folder, "core.txt"))
                depth, porosity, clay, lith = rows[:, 0], rows[:, 1], rows[:, 2], rows[:, 3].astype(int)
                order = numpy.argsort(depth, kind="stable")
                depth, porosity, clay, lith = depth[order], porosity[order], clay[order], lith[order]
                axes[0].plot(porosity, depth, linewidth=0.5)
                axes[1].barh(depth, clay, height=0.1)
                for k, colour in enumerate(("gold", "grey", "lightblue", "tan")):
                    axes[2].fill_betweenx(depth, 0, 1, where=lith == k, color=colour, step="mid")
                axes[3].plot(porosity, depth, clay, depth, linewidth=0.5)
                axes[3].fill_betweenx(depth, porosity, clay, alpha=0.3)
                axes[0].invert_yaxis()

            cpu = median_cpu(lambda: draw(columns, suffix, 4), 1 if n >= 100_000 else 3)
            report("matplotlib %s stratigraphic %d rows: %.0f ms" % (suffix, n, 1000 * (cpu - empty4)))


def gnuplot_peers(folder, report):
    import numpy

    run = gnuplot_runner(folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    for suffix, head, empty in gnuplot_heads(run):
        for n in NODES:
            polygons, ids, points = base_map(n)
            write_map(folder, polygons, ids, points)

            def polygon_counts():
                counts = numpy.bincount(numpy.loadtxt(os.path.join(folder, "rows.txt")).astype(int), minlength=POLYGONS)
                numpy.savetxt(os.path.join(folder, "counts.txt"), counts, fmt="%d")
                run(head + "array c[%d]\nstats 'counts.txt' using (c[int($0)+1] = $1) nooutput\n"
                           "plot 'outlines.txt' using 1:2:(c[int($3)+1]) with filledcurves closed "
                           "fillcolor palette notitle, '' using 1:2 with lines lc black notitle\n" % POLYGONS)

            def polylines():
                run(head + "plot 'outlines.txt' using 1:2 with lines notitle\n")

            for name, action in (("polygon_counts", polygon_counts), ("polylines", polylines)):
                cpu = median_cpu(action)
                report("gnuplot %s %s %d nodes: %.0f ms" % (suffix, name, n * POLYGONS, 1000 * (cpu - empty)))


def main():
    peers = [(["python3-matplotlib"], matplotlib_peers)]
    if not os.environ.get("THEMATIC_PEERS_NEW_ONLY"):
        peers.append((["gnuplot-nox"], gnuplot_peers))
    return run_the_peers_that_are_there("thematic_peers", missing_packages(), peers, needed=["python3-numpy"])

if __name__ == "__main__":
    sys.exit(main())
