#!/usr/bin/python3
"""Peers of two rows of the data model's table that no other script covers, on the
benchmarks' own points:

- beside BM_Gridder/nearest_r0025 (bench/contour_charts.cpp): scipy.spatial.cKDTree built
  over BM_Gridder's points (seed 99 of viewerbench::Next, x and y in 0 ... 100 with three
  decimals) and queried for the nearest point within the same radius (2.5) at each node of
  the same 200 x 200 grid; one point a node, so the inverse-distance weight is the point's
  own value, as the benchmark's one-point estimate is. Processor time, median of three,
  the tree's building included (the gridder builds its index at every call too).
- beside BM_VoronoiDiagramByArea/1000000 (bench/triangulation.py's uniform points):
  scipy.spatial.Voronoi of the points and the area of every finite region (the shoelace
  formula over numpy arrays), run in a child process so that its peak resident memory over
  what it held with the points made is its own.
- beside KeptArrays (bench/kept_arrays.cpp): the rows defined in both of two numpy columns
  (the benchmark's x and y, every seventh x and every eleventh y missing) taken with a
  mask, as a data frame's dropna does: the work a fresh build of those arrays stands for.
  Processor time, median of three.

    build/run/bench/quorel_bench --benchmark_filter='Gridder/nearest_r0025|VoronoiDiagramByArea/|KeptArrays'
    /usr/bin/python3 bench/peers/data_model_peers.py [gridder|voronoi|kept]

Needs python3-numpy and python3-scipy (installed by scripts/bench-report)."""
import os
import sys
import time

import numpy
import scipy

from peer_timing import median_seconds as timed, uniform_points
import scipy.spatial


def gridder_points(rows):
    seed = 99
    x = numpy.empty(rows)
    y = numpy.empty(rows)
    for i in range(rows):
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        x[i] = (seed >> 8) % 100000 / 1000.0
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        y[i] = (seed >> 8) % 100000 / 1000.0
    return x, y


def gridder():
    d = 100.0 / 199
    nodes = numpy.arange(200) * d
    gx, gy = numpy.meshgrid(nodes, nodes, indexing="ij")
    queries = numpy.column_stack([gx.ravel(), gy.ravel()])
    for n in (10**3, 10**4, 10**5, 10**6):
        x, y = gridder_points(n)
        z = x + y
        points = numpy.column_stack([x, y])

        def grid():
            tree = scipy.spatial.cKDTree(points)
            distance, nearest = tree.query(queries, k=1, distance_upper_bound=2.5)
            found = numpy.isfinite(distance)
            out = numpy.full(len(queries), numpy.nan)
            out[found] = z[nearest[found]]
            return out

        print("scipy %s cKDTree nearest within 2.5, %7d points -> 200 x 200: %8.1f ms"
              % (scipy.__version__, n, timed(grid) * 1000), flush=True)


def resident(key):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(key):
                return float(line.split()[1]) * 1024
    return 0.0


def voronoi_areas(n):
    xy = uniform_points(n)
    before = resident("VmRSS:")
    start = time.process_time()
    v = scipy.spatial.Voronoi(xy)
    vertices = v.vertices
    total = 0.0
    cells = 0
    for region in v.regions:
        if not region or -1 in region:
            continue
        p = vertices[region]
        total += 0.5 * abs(numpy.dot(p[:, 0], numpy.roll(p[:, 1], 1)) - numpy.dot(p[:, 1], numpy.roll(p[:, 0], 1)))
        cells += 1
    used = time.process_time() - start
    return used, cells, resident("VmHWM:") - before


def voronoi():
    for n in (10**4, 10**5, 10**6):
        read, write = os.pipe()
        child = os.fork()
        if child == 0:
            os.close(read)
            used, cells, peak = voronoi_areas(n)
            os.write(write, ("%f %d %f" % (used, cells, peak)).encode())
            os._exit(0)
        os.close(write)
        answer = os.read(read, 256).decode().split()
        os.waitpid(child, 0)
        used, cells, peak = float(answer[0]), int(answer[1]), float(answer[2])
        # What the diagram adds over the interpreter and the points, as the benchmark counts.
        print("scipy %s Voronoi areas %7d points: %8.1f ms, %d cells, peak %.0f MB over the points"
              % (scipy.__version__, n, used * 1000, cells, peak / 1e6), flush=True)


def kept():
    for n in (10**4, 10**5, 10**6):
        r = numpy.arange(n)
        x = numpy.where(r % 7 == 3, numpy.nan, (r * 37 % 1000) * 0.1)
        y = numpy.where(r % 11 == 5, numpy.nan, (r * 53 % 997) * 0.01)

        def both():
            mask = ~numpy.isnan(x) & ~numpy.isnan(y)
            return x[mask], y[mask], numpy.flatnonzero(mask)

        print("numpy %s rows defined in both of two columns, %7d rows: %8.2f ms, %d kept"
              % (numpy.__version__, n, timed(both) * 1000, len(both()[0])), flush=True)


def main():
    groups = sys.argv[1:] or ["gridder", "voronoi", "kept"]
    if "gridder" in groups:
        gridder()
    if "voronoi" in groups:
        voronoi()
    if "kept" in groups:
        kept()


if __name__ == "__main__":
    main()
