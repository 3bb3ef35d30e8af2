#!/usr/bin/python3
"""The peers of the contour family's benchmarks (bench/contour_charts.cpp), on the same
points (the benchmarks' linear congruential generator and seeds, reproduced here), timed
as processor time, medians of three runs (one at 10^6), the empty figure's start-up
subtracted where a figure is drawn:

- tricontourf at 16 levels of N uniform points into an 800 x 600 Agg PNG, and with
  tricontour on top, beside BM_XYZContourPrint/bands_image and /bands_and_lines_image;
  tricontourf into a PDF beside /bands_pdf (10^4, 10^5, 10^6 points into PNG, 10^4 and
  10^5 into PDF);
- tricontourf of the same compositions placed in the triangle (as the ternary contour
  places them) beside BM_TernaryContourPrint (10^4, 10^5);
- plot_trisurf of N points into the PNG beside BM_SurfacePrint/one_set_image;
- scipy.interpolate.griddata, methods nearest and linear, from N points to the 200 x 200
  grid of BM_Gridder (nodes 0 ... 100), beside its nearest_* cases (10^4, 10^5);
- numpy.histogram2d with cells centred on those nodes beside BM_Gridder/counts;
- pcolormesh (flat, and gouraud for the smoothed cells) of the N x N matrix with contour at
  the chart's 32 levels on top beside BM_MatrixPalettePrint (N = 1000);
- scipy.spatial.Voronoi of N sites with its finite regions as a PolyCollection (bare edges,
  or coloured by area, by Z, by Z per area) and the sites' markers beside BM_VoronoiPrint
  (10^4, 10^5).

    build/run/bench/quorel_bench --benchmark_filter='XYZContour|TernaryContour|SurfacePrint|Gridder|MatrixPalette|VoronoiPrint'
    /usr/bin/python3 bench/peers/contour_chart_peers.py [triangles|gridder|matrix|voronoi...] [sizes...]

Named groups run alone (all four without a name); sizes apply to the triangle and gridder
groups.

Needs python3-numpy, python3-scipy and python3-matplotlib (Debian packages, not
dependencies of the build or of the test command); says which are missing."""
import os
import sys
import tempfile

from peer_timing import median_seconds as timed, sizes_that_ran
from plot_peers import agg_pyplot, python_modules_missing


class Generator:
    """viewerbench::Next: seed = seed * 1664525 + 1013904223 (32 bits), answers seed >> 8."""

    def __init__(self, seed):
        self.seed = seed

    def next(self):
        self.seed = (self.seed * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.seed >> 8


def uniform_xyz(rows, seed):
    """UniformXYZ of bench/contour_charts.cpp."""
    g = Generator(seed)
    x, y, z = [], [], []
    for _ in range(rows):
        a = g.next() % 10000 / 100.0
        b = g.next() % 10000 / 100.0
        x.append(a)
        y.append(b)
        z.append(a * a + 3 * b + (g.next() % 100) / 10.0)
    return x, y, z


def gridder_points(rows):
    """BM_Gridder's points (seed 99)."""
    g = Generator(99)
    x, y = [], []
    for _ in range(rows):
        x.append(g.next() % 100000 / 1000.0)
        y.append(g.next() % 100000 / 1000.0)
    return x, y


def main():
    missing = python_modules_missing("numpy", "scipy", "matplotlib")
    if missing:
        print("missing Debian packages: " + " ".join(missing))
        return 1
    plt = agg_pyplot()
    import numpy as np
    from scipy.interpolate import griddata

    groups = [a for a in sys.argv[1:] if not a.isdigit()] or ["triangles", "gridder", "matrix", "voronoi"]
    sizes = [int(a) for a in sys.argv[1:] if a.isdigit()] or sizes_that_ran([10000, 100000, 1000000])
    folder = tempfile.mkdtemp(prefix="quorel-peer-")
    png = os.path.join(folder, "chart.png")
    pdf = os.path.join(folder, "chart.pdf")

    def flat(path, draw=None, three_d=False):
        fig = plt.figure(figsize=(8, 6), dpi=100)
        ax = fig.add_subplot(projection="3d") if three_d else fig.add_subplot()
        if draw:
            draw(ax)
        fig.savefig(path)
        plt.close(fig)

    start_png = timed(lambda: flat(png))
    start_pdf = timed(lambda: flat(pdf))
    start_3d = timed(lambda: flat(png, three_d=True))

    def ms(seconds):
        return "%.0f ms" % (1000 * max(seconds, 0.0))

    for n in sizes if "triangles" in groups else []:
        repeats = 1 if n >= 1000000 else 3
        x, y, z = (np.array(v) for v in uniform_xyz(n, 4711))
        t = timed(lambda: flat(png, lambda ax: ax.tricontourf(x, y, z, levels=16)), repeats) - start_png
        print("tricontourf %d points into PNG: %s" % (n, ms(t)))
        t = timed(lambda: flat(png, lambda ax: (ax.tricontourf(x, y, z, levels=16),
                                               ax.tricontour(x, y, z, levels=16, colors="k"))), repeats) - start_png
        print("tricontourf + tricontour %d points into PNG: %s" % (n, ms(t)))
        if n <= 100000:
            t = timed(lambda: flat(pdf, lambda ax: ax.tricontourf(x, y, z, levels=16)), repeats) - start_pdf
            print("tricontourf %d points into PDF: %s" % (n, ms(t)))
            a, b, c = (np.array(v) for v in uniform_xyz(n, 1717))
            s = a + b + c
            tx, ty = (b + c / 2) / s, (c * np.sqrt(3) / 2) / s
            t = timed(lambda: flat(png, lambda ax: ax.tricontourf(tx, ty, c, levels=16)), repeats) - start_png
            print("ternary tricontourf %d compositions into PNG: %s" % (n, ms(t)))
        x3, y3, z3 = (np.array(v) for v in uniform_xyz(n, 4343))
        t = timed(lambda: flat(png, lambda ax: ax.plot_trisurf(x3, y3, z3, cmap="viridis"), True), repeats) - start_3d
        print("plot_trisurf %d points into PNG: %s" % (n, ms(t)))

    nodes = np.linspace(0, 100, 200)
    gx, gy = np.meshgrid(nodes, nodes)
    d = 100.0 / 199
    edges = np.linspace(-d / 2, 100 + d / 2, 201)
    for n in [1000] + sizes if "gridder" in groups else []:
        px, py = (np.array(v) for v in gridder_points(n))
        pz = px + py
        points = np.column_stack((px, py))
        if n <= 100000:
            for method in ("nearest", "linear"):
                t = timed(lambda: griddata(points, pz, (gx, gy), method=method))
                print("griddata %s %d points to 200 x 200: %s" % (method, n, ms(t)))
        t = timed(lambda: np.histogram2d(px, py, bins=(edges, edges)))
        print("histogram2d %d points into 200 x 200 cells: %s" % (n, ms(t)))

    if "matrix" in groups:
        n = 1000
        x = 6.0 * np.arange(n) / n
        # BM_MatrixPalettePrint's values, column c and row r: rows are Y, columns X.
        m = np.sin(x)[None, :] * np.cos(x)[:, None] + 0.3 * np.sin(3 * x[None, :] + 2 * x[:, None])
        levels = m.min() + (m.max() - m.min()) * np.arange(0, 256, 8) / 255.0
        for shading in ("flat", "gouraud"):
            def draw(ax):
                if shading == "flat":
                    ax.pcolormesh(m, cmap="viridis")
                else:
                    ax.pcolormesh(np.arange(n), np.arange(n), m, shading="gouraud", cmap="viridis")
                ax.contour(m, levels=levels, colors="k")
            t = timed(lambda: flat(png, draw)) - start_png
            print("pcolormesh %s + contour at 32 levels of %d x %d into PNG: %s" % (shading, n, n, ms(t)))

    if "voronoi" in groups:
        from matplotlib.collections import PolyCollection
        from scipy.spatial import Voronoi
        for n in (10000, 100000):
            sx, sy, sz = (np.array(v) for v in uniform_xyz(n, 8282))
            for kind in (1, 2, 3, 4):
                def draw(ax):
                    vor = Voronoi(np.column_stack((sx, sy)))
                    polygons, values = [], []
                    for site, region in enumerate(vor.point_region):
                        indices = vor.regions[region]
                        if not indices or -1 in indices:
                            continue
                        polygon = vor.vertices[indices]
                        polygons.append(polygon)
                        if kind > 1:
                            px, py = polygon[:, 0], polygon[:, 1]
                            area = 0.5 * abs(np.dot(px, np.roll(py, 1)) - np.dot(py, np.roll(px, 1)))
                            values.append(area if kind == 2 else sz[site] if kind == 3 else sz[site] / area)
                    if kind == 1:
                        cells = PolyCollection(polygons, facecolors="none", edgecolors="k", linewidths=0.5)
                    else:
                        cells = PolyCollection(polygons, array=np.array(values), cmap="viridis",
                                               edgecolors="k", linewidths=0.5)
                    ax.add_collection(cells)
                    ax.plot(sx, sy, "k.", markersize=2)
                    ax.set_xlim(0, 100)
                    ax.set_ylim(0, 100)
                t = timed(lambda: flat(png, draw)) - start_png
                print("Voronoi + PolyCollection kind %d of %d sites into PNG: %s" % (kind, n, ms(t)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
