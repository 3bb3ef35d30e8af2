#!/usr/bin/python3
"""The peers of bench/structural_charts.cpp, on data of the same kinds and sizes, each drawn
into an 800 x 600 figure and written as a PNG (Agg) or a PDF, the time of an empty figure
written the same way subtracted:
- stereogram (22): N poles (trend, plunge uniform) projected equal-area in numpy, drawn with
  Axes.scatter over the meridional net (17 + 17 curves of 181 points) as a LineCollection;
  gnuplot: `plot ... with points` of the projected poles (pngcairo, pdfcairo);
- contoured stereogram (21): numpy projection and the counting of the data within the 1 %
  cone round every node of the 91 x 361 grid (scipy's cKDTree over the unit vectors, an
  exact count), then Axes.contour of the grid at 10 % steps;
- rose (23): numpy.histogram into 10 degree sectors, polar Axes.bar;
- polar (42): polar Axes.plot of one and of three radius series against N sorted angles;
  gnuplot: `set polar`, `with linespoints`;
- X-Y vector (46): Axes.quiver of N arrows; gnuplot: `plot ... with vectors`;
- gridded vector matrix (45): Axes.quiver of ten columns of N angles;
- Fry diagram (86): Axes.scatter of the n (n - 1) difference points of n objects.
Medians of three runs below 10^6, one run at 10^6.

    build/run/bench/quorel_bench --benchmark_filter='Structural|Polar|VectorMatrix|Fry'
    /usr/bin/python3 bench/peers/structural_peers.py [SIZE ...]

Needs python3-matplotlib, python3-scipy and gnuplot-nox (not installed by the test
command)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy

from peer_timing import median_wall_seconds as timed, sizes_that_ran
from plot_peers import agg_pyplot, empty_page_times, figure_writer

plt = agg_pyplot()
from matplotlib.collections import LineCollection  # noqa: E402
from scipy.spatial import cKDTree  # noqa: E402

RAD = numpy.pi / 180


def figure(polar=False):
    fig = plt.figure(figsize=(8, 6), dpi=100)
    ax = fig.add_subplot(projection="polar" if polar else None)
    return fig, ax


written = figure_writer(plt)


def equal_area(trend, plunge):
    r = numpy.sqrt(2) * numpy.sin((90 - plunge) * RAD / 2)
    return r * numpy.sin(trend * RAD), r * numpy.cos(trend * RAD)


def meridional_net():
    lines = []
    t = numpy.linspace(-90, 90, 181) * RAD
    for k in range(1, 18):
        a = (-90 + 10 * k) * RAD
        # great circles through N and S and small circles about the N-S axis, projected
        x = numpy.cos(t) * numpy.sin(a)
        y = numpy.sin(t)
        z = numpy.cos(t) * numpy.cos(a)
        r = numpy.sqrt(2 / (1 + numpy.abs(z)))
        lines.append(numpy.column_stack((x * r / numpy.sqrt(2), y * r / numpy.sqrt(2))))
        lines.append(numpy.column_stack((numpy.cos(a) * numpy.sin(t) / 1.0, numpy.sin(a) * numpy.ones_like(t))))
    return lines


def counted_grid(trend, plunge):
    """Data within the 1 % cone (cos 0.99) of every node of the 91 x 361 grid."""
    def unit(tr, pl):
        return numpy.column_stack((numpy.cos(pl * RAD) * numpy.sin(tr * RAD),
                                   numpy.cos(pl * RAD) * numpy.cos(tr * RAD), numpy.sin(pl * RAD)))
    tree = cKDTree(unit(trend, plunge))
    gp, gt = numpy.meshgrid(numpy.arange(91.0), numpy.arange(361.0), indexing="ij")
    chord = numpy.sqrt(2 * (1 - 0.99))
    counts = tree.query_ball_point(unit(gt.ravel(), gp.ravel()), chord, return_length=True)
    return gt, gp, counts.reshape(gp.shape) * (100.0 / len(trend))


def main():
    sizes = [int(s) for s in sys.argv[1:]] or sizes_that_ran([10_000, 100_000, 1_000_000])
    gnuplot = shutil.which("gnuplot")
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        png, pdf = os.path.join(folder, "page.png"), os.path.join(folder, "page.pdf")
        empty, empty_polar = empty_page_times(written, timed, png, pdf)
        net = meridional_net()
        for n in sizes:
            repeats = 1 if n >= 1_000_000 else 3
            rng = numpy.random.default_rng(40)
            trend, plunge = rng.uniform(0, 100, n) * 3.6, rng.uniform(0, 90, n)

            def stereogram(ax):
                x, y = equal_area(trend, plunge)
                ax.add_collection(LineCollection(net, colors="grey", linewidths=0.5))
                ax.scatter(x, y, s=4, c="black", marker="s", linewidths=0)
                ax.set_aspect("equal")
                ax.set_xlim(-1.05, 1.05)
                ax.set_ylim(-1.05, 1.05)

            for fmt, path in (("png", png), ("pdf", pdf)):
                t = timed(written(stereogram, path), repeats) - empty[fmt]
                print("matplotlib stereogram 22 %-3s %8d poles: %9.1f ms" % (fmt, n, t * 1e3), flush=True)
            if gnuplot:
                data = os.path.join(folder, "poles.bin")
                numpy.column_stack(equal_area(trend, plunge)).astype("<f8").tofile(data)
                for term, path in (("pngcairo", png), ("pdfcairo", pdf)):
                    script = ("set terminal %s size 800,600; set output '%s'; set size square; "
                              "plot '%s' binary format='%%2float64' using 1:2 with points pt 5 ps 0.2 notitle"
                              % (term, path, data))
                    t = timed(lambda: subprocess.run([gnuplot, "-e", script], check=True, capture_output=True), repeats)
                    print("gnuplot %-8s stereogram 22 %8d poles: %9.1f ms" % (term, n, t * 1e3), flush=True)

            def contoured():
                start = time.perf_counter()
                gt, gp, grid = counted_grid(trend, plunge)
                counting = time.perf_counter() - start
                fig, ax = figure()
                r = numpy.sqrt(2) * numpy.sin((90 - gp) * RAD / 2)
                ax.contour(r * numpy.sin(gt * RAD), r * numpy.cos(gt * RAD), grid,
                           levels=numpy.linspace(grid.min(), grid.max(), 12)[1:-1])
                fig.savefig(png, dpi=100)
                plt.close(fig)
                return counting

            start = time.perf_counter()
            counting = contoured()
            t = time.perf_counter() - start - empty["png"]
            print("numpy+matplotlib contoured 21 png %8d data: %9.1f ms (counting %.1f ms)"
                  % (n, t * 1e3, counting * 1e3), flush=True)

            def rose(ax):
                counts, edges = numpy.histogram(trend, bins=36, range=(0, 360))
                ax.bar(edges[:-1] * RAD, counts, width=10 * RAD, align="edge", edgecolor="black")

            t = timed(written(rose, png, True), repeats) - empty_polar
            print("matplotlib rose 23 png %8d directions: %9.1f ms" % (n, t * 1e3), flush=True)

            angle = numpy.sort(rng.uniform(0, 360, n))
            radii = [rng.uniform(0, 100, n) for _ in range(3)]
            for count in (1, 3):
                def polar(ax, count=count):
                    for r in radii[:count]:
                        ax.plot(angle * RAD, r, linewidth=1)
                t = timed(written(polar, png, True), repeats) - empty_polar
                print("matplotlib polar 42 png %8d x %d radii: %9.1f ms" % (n, count, t * 1e3), flush=True)
            if gnuplot:
                data = os.path.join(folder, "polar.bin")
                numpy.column_stack((angle, radii[0])).astype("<f8").tofile(data)
                script = ("set terminal pngcairo size 800,600; set output '%s'; set polar; set angles degrees; "
                          "plot '%s' binary format='%%2float64' using 1:2 with linespoints pt 7 ps 0.2 notitle"
                          % (png, data))
                t = timed(lambda: subprocess.run([gnuplot, "-e", script], check=True, capture_output=True), repeats)
                print("gnuplot pngcairo polar 42 %8d x 1 radius: %9.1f ms" % (n, t * 1e3), flush=True)

            x, y = rng.uniform(0, 100, n), rng.uniform(0, 100, n)
            direction = y * 3.6 * RAD

            def vectors(ax):
                ax.quiver(x, y, numpy.cos(direction), numpy.sin(direction), angles="xy", scale_units="xy", scale=1)

            for fmt, path in (("png", png), ("pdf", pdf)):
                t = timed(written(vectors, path), repeats) - empty[fmt]
                print("matplotlib X-Y vector 46 %-3s %8d arrows: %9.1f ms" % (fmt, n, t * 1e3), flush=True)
            if gnuplot:
                data = os.path.join(folder, "vectors.bin")
                numpy.column_stack((x, y, numpy.cos(direction), numpy.sin(direction))).astype("<f8").tofile(data)
                for term, path in (("pngcairo", png), ("pdfcairo", pdf)):
                    script = ("set terminal %s size 800,600; set output '%s'; "
                              "plot '%s' binary format='%%4float64' using 1:2:3:4 with vectors notitle"
                              % (term, path, data))
                    t = timed(lambda: subprocess.run([gnuplot, "-e", script], check=True, capture_output=True), repeats)
                    print("gnuplot %-8s X-Y vector 46 %8d arrows: %9.1f ms" % (term, n, t * 1e3), flush=True)

            rows = n // 10
            cells = rng.uniform(0, 360, (rows, 10)) * RAD
            gx, gy = numpy.meshgrid(numpy.arange(10) + 0.5, numpy.arange(rows) + 0.5)

            def matrix(ax):
                ax.quiver(gx, gy, numpy.sin(cells), numpy.cos(cells), pivot="middle")

            t = timed(written(matrix, png), repeats) - empty["png"]
            print("matplotlib vector matrix 45 png %8d rows x 10: %9.1f ms" % (rows, t * 1e3), flush=True)

        for objects in (101, 317, 1001):
            rng = numpy.random.default_rng(86)
            fx, fy = rng.uniform(0, 100, objects), rng.uniform(0, 100, objects)

            def fry(ax):
                dx = (fx[None, :] - fx[:, None])
                dy = (fy[None, :] - fy[:, None])
                keep = ~numpy.eye(objects, dtype=bool)
                ax.scatter(dx[keep], dy[keep], s=1, c="black", linewidths=0)

            t = timed(written(fry, png), 3) - empty["png"]
            print("matplotlib Fry 86 png %5d objects (%7d points): %9.1f ms"
                  % (objects, objects * (objects - 1), t * 1e3), flush=True)


if __name__ == "__main__":
    main()
