#!/usr/bin/python3
"""The peers of bench/basin_drawings.cpp. Filled contours: matplotlib's tricontourf over the
triangles the reservoir drawing fills (each interior cell of a side x side field cut into
eight triangles about its centre, with the corners holding the mean of the four cells that
meet there and the edge midpoints the mean of two), 50 bands over 0 ... 1.3, into a
1600 x 1200 Agg image and into a PDF of that size, for sides 100, 316 and 1000 (10^4, 10^5
and 10^6 cells); the triangulation is made before the timing, as the benchmark's field is.
The seismogram: numpy.convolve of the reflection series of the same 100- and 1,000-layer
models (velocities and densities from bench/BasinBenchPoints.h's sequence) placed on the
trace's sampling grid with the same 101-sample wavelet, the interface times and
coefficients computed inside the timing as Convolve computes them. Processor time, best of
three (one for the largest drawing). Run it right after the benchmark:

    build/run/quorel_bench --benchmark_filter=BasinDrawings
    /usr/bin/python3 bench/peers/basin_drawings_peers.py

Needs python3-matplotlib (not a dependency of the project: install it to compare)."""
import io
import math
import sys

from peer_timing import print_best

try:
    import numpy
    import matplotlib
    matplotlib.use("Agg")
    from matplotlib.figure import Figure
    from matplotlib.backends.backend_agg import FigureCanvasAgg
    from matplotlib.backends.backend_pdf import FigureCanvasPdf
    from matplotlib.tri import Triangulation
except ImportError as missing:
    print("basin_drawings_peers: %s; nothing to compare" % missing)
    sys.exit(0)


def timed(label, call, repeats=3):
    print_best(label, call, repeats, width=44, flush=True)


def field(side):
    """The benchmark's concentrations, [column][row]."""
    c = numpy.arange(side)[:, None]
    r = numpy.arange(side)[None, :]
    x, z = (c - side / 2.0) / side, (r - side / 2.0) / side
    return 0.3 * r / side + numpy.exp(-20 * (x * x + z * z))


def triangles(side, dx=10.0, dy=5.0):
    """The eight triangles a cell over the half-cell lattice of the interior cells."""
    g = field(side)
    cells = side - 2            # the outermost cells serve only as neighbours
    lattice = 2 * cells + 1     # points a side: corners, midpoints and centres
    values = numpy.empty((lattice, lattice))
    # Centres, midpoints between two cells, corners between four (cells 1 .. side - 2).
    inner = g[1:side - 1, 1:side - 1]
    values[1::2, 1::2] = inner
    values[0::2, 1::2] = (g[0:side - 1, 1:side - 1] + g[1:side, 1:side - 1]) / 2
    values[1::2, 0::2] = (g[1:side - 1, 0:side - 1] + g[1:side - 1, 1:side]) / 2
    values[0::2, 0::2] = (g[0:side - 1, 0:side - 1] + g[1:side, 0:side - 1] + g[0:side - 1, 1:side] + g[1:side, 1:side]) / 4
    i, j = numpy.meshgrid(numpy.arange(lattice), numpy.arange(lattice), indexing="ij")
    x = (1 + i / 2.0) * dx
    y = (1 + j / 2.0) * dy
    index = lambda a, b: a * lattice + b
    ci, cj = numpy.meshgrid(numpy.arange(cells), numpy.arange(cells), indexing="ij")
    ci, cj = 2 * ci.ravel() + 1, 2 * cj.ravel() + 1
    ring = [(-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0)]
    tris = []
    for k in range(8):
        a, b = ring[k], ring[(k + 1) % 8]
        tris.append(numpy.column_stack([index(ci, cj), index(ci + a[0], cj + a[1]), index(ci + b[0], cj + b[1])]))
    return Triangulation(x.ravel(), y.ravel(), numpy.concatenate(tris)), values.ravel(), side * dx, side * dy


def draw(triangulation, values, width, depth, pdf):
    figure = Figure(figsize=(16, 12), dpi=100)
    canvas = FigureCanvasPdf(figure) if pdf else FigureCanvasAgg(figure)
    axes = figure.add_axes([0, 0, 1, 1])
    axes.set_axis_off()
    axes.set_xlim(0, width)
    axes.set_ylim(depth, 0)
    axes.tricontourf(triangulation, values, levels=numpy.linspace(0, 1.3, 51))
    if pdf:
        figure.savefig(io.BytesIO(), format="pdf")
    else:
        canvas.draw()


for side in (100, 316, 1000):
    triangulation, values, width, depth = triangles(side)
    for pdf in (False, True):
        timed("tricontourf %s/%d" % ("PDF" if pdf else "Agg", side),
              lambda: draw(triangulation, values, width, depth, pdf), 1 if side == 1000 else 3)


def sequence(n, k, low, high):
    root = math.sqrt([2, 3, 5, 7, 11, 13, 17, 19][k])
    alpha = root - math.floor(root)
    x = (numpy.arange(n) + 1) * alpha
    return low + (high - low) * (x - numpy.floor(x))


def synthetic(layers, water=500.0, water_velocity=1450.0, water_density=1000.0):
    v, rho = sequence(layers, 0, 2000, 4500), sequence(layers, 1, 1900, 2700)
    impedance = numpy.concatenate([[water_velocity * water_density], v * rho])
    rc = (impedance[1:] - impedance[:-1]) / (impedance[1:] + impedance[:-1])
    times = 2 * numpy.concatenate([[water / water_velocity], water / water_velocity + numpy.cumsum(10.0 / v)[:-1]])
    d = 0.02 / 30
    samples = int(times[-1] / d) + 102
    series = numpy.zeros(samples)
    numpy.add.at(series, numpy.rint(times / d).astype(int) + 50, rc)
    u = (numpy.arange(101) - 50) * 0.02
    q = 5.656854249 * u
    wavelet = (1 - q * q / 2) * 0.443113462 * numpy.exp(-q * q * 0.25)
    return numpy.convolve(series, wavelet, mode="same")


for layers in (100, 1000):
    timed("numpy.convolve reflection series/%d" % layers, lambda: synthetic(layers), 20)
