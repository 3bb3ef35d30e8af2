#!/usr/bin/python3
"""The peers of bench/basin_logs_grids.cpp, on the benchmark's own logs and grids: pandas'
read_csv (C engine) of the same depth-value pairs as a two-column file; the same moving
average (n = 25, the value blended in at 0.25) by numpy.convolve with a box of 51; numpy's
tofile and fromfile of one 1000 x 1000 float32 grid (written beside and renamed, with
fsync, as the safe replacement of the grid files does); contourpy's serial algorithm with
quad_as_tri=True computing the lines of the benchmark's 100 levels (0, 10, ..., 990) on
grids of about 10^4, 10^5 and 10^6 nodes of the same smooth field; and matplotlib's
pcolormesh (Agg) of those grids into a 1600 x 1200 image. Processor and wall time, best of
three.
Run it right after the benchmark:

    build/run/quorel_bench --benchmark_filter='BM_Basin(Read|Wireline|Grid|Master|Contour|ColorFill)'
    /usr/bin/python3 bench/peers/basin_logs_grids_peers.py

Needs python3-pandas, python3-contourpy and python3-matplotlib (not dependencies of the
project: install them to compare)."""
import io
import math
import os
import sys
import tempfile
import time

try:
    import numpy
    import pandas
    import contourpy
    import matplotlib
    matplotlib.use("Agg")
    from matplotlib.figure import Figure
    from matplotlib.backends.backend_agg import FigureCanvasAgg
except ImportError as missing:
    print("basin_logs_grids_peers: %s; nothing to compare" % missing)
    sys.exit(0)


def timed(label, call, repeats=3):
    best, wall = None, None
    for _ in range(repeats):
        start, started = time.process_time(), time.perf_counter()
        call()
        used, elapsed = time.process_time() - start, time.perf_counter() - started
        best = used if best is None else min(best, used)
        wall = elapsed if wall is None else min(wall, elapsed)
    print("%-44s %10.3f ms (wall %.3f ms)" % (label, best * 1000, wall * 1000), flush=True)


def field(nx, ny):
    """The benchmark's grid, indexed [j][i] (rows along y): 1000 exp(-8 r^2) + 300 x."""
    x = numpy.arange(nx) / nx
    y = numpy.arange(ny) / ny
    X, Y = numpy.meshgrid(x, y)
    return (1000 * numpy.exp(-8 * ((X - 0.4) ** 2 + (Y - 0.6) ** 2)) + 300 * X).astype(numpy.float32)


def moving_average(values, n=25, blend=0.25):
    out = values.copy()
    box = numpy.convolve(values, numpy.ones(2 * n + 1) / (2 * n + 1), mode="valid")
    out[n:len(values) - n] = box * (1 - blend) + blend * values[n:len(values) - n]
    return out


def save_load(folder, grid):
    path = os.path.join(folder, "grid.f32")
    with open(path + ".new", "wb") as out:
        grid.tofile(out)
        out.flush()
        os.fsync(out.fileno())
    os.replace(path + ".new", path)
    return numpy.fromfile(path, dtype=numpy.float32)


with tempfile.TemporaryDirectory() as folder:
    for n in (10000, 100000, 1000000):
        i = numpy.arange(n)
        depth, value = 1000 + 0.1524 * i, 80 + 20 * numpy.sin(i * 0.01)
        text = "".join("%.3f %.4f\n" % pair for pair in zip(depth, value))
        path = os.path.join(folder, "log%d.txt" % n)
        with open(path, "w") as out:
            out.write(text)
        timed("read_csv two columns/%d" % n,
              lambda: pandas.read_csv(path, sep=" ", header=None, engine="c").to_numpy())
        timed("moving average n = 25 (convolve)/%d" % n, lambda: moving_average(value))
    grid = field(1000, 1000)
    timed("tofile + fromfile 1000 x 1000 float32", lambda: save_load(folder, grid))

levels = [10.0 * k for k in range(100)]
for n in (10000, 100000, 1000000):
    nx, ny = round(math.sqrt(n * 1.25)), round(math.sqrt(n * 0.8))
    z = field(nx, ny).astype(numpy.float64)
    x, y = numpy.meshgrid(numpy.arange(nx) * 100.0 / nx, numpy.arange(ny) * 80.0 / ny)

    def contours():
        generator = contourpy.contour_generator(x, y, z, name="serial", line_type="Separate", quad_as_tri=True)
        for level in levels:
            generator.lines(level)
    timed("contourpy serial quad_as_tri 100 levels/%d" % n, contours)

    def cells():
        figure = Figure(figsize=(16, 12), dpi=100)
        canvas = FigureCanvasAgg(figure)
        axes = figure.add_axes([0, 0, 1, 1])
        axes.set_axis_off()
        axes.pcolormesh(numpy.linspace(0, 100, nx + 1), numpy.linspace(0, 80, ny + 1), z, shading="flat")
        canvas.draw()
    timed("pcolormesh Agg 1600 x 1200/%d" % n, cells)
