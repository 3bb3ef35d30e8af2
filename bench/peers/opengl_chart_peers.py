#!/usr/bin/python3
"""The peers of the OpenGL chart benchmarks (bench/opengl_charts.cpp), drawn with
matplotlib's mplot3d and timed as processor time with the empty figure's start-up
subtracted, medians of three runs:

- bar3d of the same cells (100 categories of 10 and 40 series, values uniform 0 ... 100)
  into an 800 x 600 PDF, beside BarChartPDF/100/<series>/1;
- Axes3D.scatter of 10^4, 10^5 and 10^6 points (x, y, z uniform 0 ... 100) into an 800 x 600 Agg
  PNG, beside SpinningScatterImage/<rows> and WallsScatterImage/<rows>/1/0 (the scatter with
  walls, bench/opengl_live.cpp);
- plot_surface of the surface matrix's values (C columns by R rows, 50 + 30 sin(0.05 r)
  cos(0.07 c)) at full resolution (rcount R, ccount C) into the PNG, and with 16 contour
  lines drawn on it, beside SurfaceMatrixImage/<C>/<R>/<0 or 1> (bench/opengl_live.cpp).

    build/run/bench/quorel_bench --benchmark_filter='BarChart|SpinningScatter|WallsScatter|SurfaceMatrixImage'
    /usr/bin/python3 bench/peers/opengl_chart_peers.py [bars] [scatter] [surface]

Needs python3-matplotlib and python3-numpy (Debian packages, not dependencies of the build
or of the test command); says which are missing."""
import os
import sys
import tempfile

from peer_timing import median_seconds as timed
from plot_peers import agg_pyplot, python_modules_missing


def main():
    missing = python_modules_missing("numpy", "matplotlib")
    if missing:
        print("missing Debian packages: " + " ".join(missing))
        return 1
    plt = agg_pyplot()
    import numpy as np

    parts = set(sys.argv[1:]) or {"bars", "scatter", "surface"}
    rng = np.random.default_rng(82)
    folder = tempfile.mkdtemp()

    def figure():
        fig = plt.figure(figsize=(8, 6), dpi=100)
        return fig, fig.add_subplot(projection="3d")

    def empty(path):
        fig, ax = figure()
        fig.savefig(path)
        plt.close(fig)

    pdf = os.path.join(folder, "bars.pdf")
    png = os.path.join(folder, "points.png")
    startPdf = timed(lambda: empty(pdf))
    startPng = timed(lambda: empty(png))
    for series in ((10, 40) if "bars" in parts else ()):
        values = rng.uniform(0, 100, size=(series, 100))

        def bars():
            fig, ax = figure()
            x, y = np.meshgrid(np.arange(100), np.arange(series))
            ax.bar3d(x.ravel(), y.ravel(), 0, 0.75, 0.75, values.ravel(), shade=True)
            fig.savefig(pdf)
            plt.close(fig)

        print("bar3d 100 x %d into PDF: %.0f ms" % (series, 1000 * (timed(bars) - startPdf)))
    for rows in ((10000, 100000, 1000000) if "scatter" in parts else ()):
        points = rng.uniform(0, 100, size=(3, rows))

        def scatter():
            fig, ax = figure()
            ax.scatter(points[0], points[1], points[2], marker="s", s=4)
            fig.savefig(png)
            plt.close(fig)

        print("Axes3D.scatter %d into PNG: %.0f ms" % (rows, 1000 * (timed(scatter) - startPng)))
    for columns, rows in (((100, 100), (100, 1000), (1000, 1000)) if "surface" in parts else ()):
        c, r = np.meshgrid(np.arange(columns), np.arange(rows))
        z = 50 + 30 * np.sin(0.05 * r) * np.cos(0.07 * c)
        for contours in (False, True):
            def surface():
                fig, ax = figure()
                ax.plot_surface(c, r, z, rcount=rows, ccount=columns, cmap="viridis")
                if contours:
                    ax.contour(c, r, z, levels=16, colors="k")
                fig.savefig(png)
                plt.close(fig)

            repeats = 1 if columns * rows >= 1000000 else 3
            print("plot_surface %d x %d%s into PNG: %.0f ms" % (
                columns, rows, " with contour" if contours else "", 1000 * (timed(surface, repeats) - startPng)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
