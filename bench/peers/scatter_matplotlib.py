#!/usr/bin/python3
"""The peers of RedrawAfterAZoom and ExportPNG (bench/scatter_redraw.cpp): the same scatter,
x ~ N(0, 1), y = 0.6 x + N(0, 0.8), small filled squares, a 1600 x 1200 pixel figure, at 10^4,
10^5 and 10^6 points. matplotlib's Agg canvas redraws after its axes zoom into the middle
quarter and back (canvas.draw(), one redraw per zoom step, as the benchmark), and saves the
figure as a PNG; gnuplot's cairo PNG terminal draws and writes the same points from a
binary file. Medians of three runs each.

    build/run/bench/quorel_bench --benchmark_filter='RedrawAfterAZoom|ExportPNG'
    /usr/bin/python3 bench/peers/scatter_matplotlib.py

Needs python3-matplotlib and gnuplot-nox (installed by scripts/bench-report, not by the
test command)."""
import os
import shutil
import subprocess
import tempfile

import numpy

import matplotlib

from peer_timing import median_wall_seconds as timed

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def points(n):
    rng = numpy.random.default_rng(65)
    x = rng.standard_normal(n)
    return x, 0.6 * x + 0.8 * rng.standard_normal(n)


def main():
    with tempfile.TemporaryDirectory(prefix="quorel-peer-") as folder:
        for n in (10_000, 100_000, 1_000_000):
            x, y = points(n)
            fig = plt.figure(figsize=(16, 12), dpi=100)
            ax = fig.add_subplot()
            # Small filled squares, as the benchmark's default marker, drawn as one line's
            # markers (Agg's own marker stamping, its fastest path for many points).
            ax.plot(x, y, linestyle="none", marker="s", markersize=2.5, markeredgewidth=0, color="black")
            fig.canvas.draw()
            x0, x1 = ax.get_xlim()
            y0, y1 = ax.get_ylim()
            zoomed = [False]

            def redraw():
                zoomed[0] = not zoomed[0]
                if zoomed[0]:
                    qx, qy = (x1 - x0) / 4, (y1 - y0) / 4
                    ax.set_xlim(x0 + qx, x1 - qx)
                    ax.set_ylim(y0 + qy, y1 - qy)
                else:
                    ax.set_xlim(x0, x1)
                    ax.set_ylim(y0, y1)
                fig.canvas.draw()

            path = os.path.join(folder, "page.png")
            redraw_s = timed(redraw, 4)
            ax.set_xlim(x0, x1)
            ax.set_ylim(y0, y1)
            save_s = timed(lambda: fig.savefig(path, dpi=100))
            plt.close(fig)
            print("matplotlib %s Agg %7d points: redraw after a zoom %.1f ms, PNG export %.1f ms"
                  % (matplotlib.__version__, n, redraw_s * 1e3, save_s * 1e3))
            gnuplot = shutil.which("gnuplot")
            if gnuplot:
                data = os.path.join(folder, "points.bin")
                numpy.column_stack((x, y)).astype("<f8").tofile(data)
                script = ("set terminal pngcairo size 1600,1200; set output '%s'; "
                          "plot '%s' binary format='%%2float64' using 1:2 with points pt 5 ps 0.3 lc rgb 'black' notitle"
                          % (path, data))
                run_s = timed(lambda: subprocess.run([gnuplot, "-e", script], check=True, capture_output=True))
                print("gnuplot pngcairo      %7d points: draw and write the PNG %.1f ms" % (n, run_s * 1e3))


if __name__ == "__main__":
    main()
