#!/usr/bin/env python3
# Reference contour lines and bands from contourpy and matplotlib.
#
# Triangles: the 200 points of geometry_oracle.py (RandomState(8181), uniform in [0, 1000]^2)
# triangulated by scipy.spatial.Delaunay, with z = 50 sin(x / 130) cos(y / 170) + 0.02 x
# at each point, and 16 levels evenly spaced from the smallest to the largest z (the linear
# list of the band filler: zmin + j (zmax - zmin) / 15). matplotlib's tricontour gives, per
# level, the total length of its lines; tricontourf, per band between two neighbouring
# levels, the total area of its polygons (holes subtracted). Writes
# graphics/port/tests/oracle/TriangleContourOracle.inc.
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import matplotlib.tri
from matplotlib.path import Path
import numpy
import scipy
import scipy.spatial

from oracle_common import IncludeWriter, versions


def signed_area(v):
    x, y = v[:, 0], v[:, 1]
    return 0.5 * (numpy.dot(x, numpy.roll(y, -1)) - numpy.dot(y, numpy.roll(x, -1)))


# The closed polygons of a path from its own vertices and codes: Path.to_polygons would
# simplify paths of many vertices first.
def raw_polygons(path):
    v, codes = path.vertices, path.codes
    starts = [i for i, c in enumerate(codes) if c == Path.MOVETO] + [len(v)]
    for a, b in zip(starts[:-1], starts[1:]):
        yield v[a:b - 1] if codes[b - 1] == Path.CLOSEPOLY else v[a:b]


def triangle_oracle(version):
    rng = numpy.random.RandomState(8181)
    points = rng.uniform(0.0, 1000.0, size=(200, 2))
    x, y = points[:, 0], points[:, 1]
    z = 50 * numpy.sin(x / 130) * numpy.cos(y / 170) + 0.02 * x
    triangles = scipy.spatial.Delaunay(points).simplices
    levels = z.min() + numpy.arange(16) * (z.max() - z.min()) / 15
    levels[-1] = z.max()
    tri = matplotlib.tri.Triangulation(x, y, triangles)
    figure = plt.figure()
    lines = plt.tricontour(tri, z, levels)
    lengths = []
    for segments in lines.allsegs:
        lengths.append(sum(numpy.hypot(numpy.diff(s[:, 0]), numpy.diff(s[:, 1])).sum() for s in segments))
    bands = plt.tricontourf(tri, z, levels)
    areas = []
    for collection in bands.collections:
        total = 0.0
        for path in collection.get_paths():
            for polygon in raw_polygons(path):
                total += signed_area(polygon)
        areas.append(abs(total))
    plt.close(figure)
    out = IncludeWriter("graphics/port/tests/oracle/TriangleContourOracle.inc", "contour_oracle.py", version,
                        ["matplotlib tricontour and tricontourf over scipy's Delaunay triangles of 200 points",
                         "(RandomState(8181), uniform in [0, 1000]^2), z = 50 sin(x/130) cos(y/170) + 0.02 x,",
                         "16 levels from min z to max z: line length per level, band area per band."])
    out.doubles("kTriangleOracleX", x)
    out.doubles("kTriangleOracleY", y)
    out.doubles("kTriangleOracleZ", z)
    out.ints("kTriangleOracleCorners", triangles.reshape(-1))
    out.doubles("kTriangleOracleLevels", levels)
    out.doubles("kTriangleOracleLineLengths", lengths)
    out.doubles("kTriangleOracleBandAreas", areas)
    out.close()


def grid_oracle():
    import contourpy
    import contourpy.util.data

    ny, nx = 15, 20
    x, y = numpy.meshgrid(numpy.arange(nx, dtype=float), numpy.arange(ny, dtype=float))
    f = (numpy.exp(-((x - 6) ** 2 + (y - 5) ** 2) / 12) - 0.8 * numpy.exp(-((x - 14) ** 2 + (y - 9) ** 2) / 8)
         + 0.5 * numpy.exp(-((x - 3) ** 2 + (y - 12) ** 2) / 5))
    z = (f - f.min()) / (f.max() - f.min())
    levels = [0.05 + 0.1 * k for k in range(10)]
    for level in levels:
        assert numpy.abs(z - level).min() > 1e-6
    generator = contourpy.contour_generator(x, y, z, name="serial", line_type="Separate", quad_as_tri=True)
    counts, lengths, points = [], [], []
    for level in levels:
        lines = generator.lines(level)
        counts.append(len(lines))
        for line in lines:
            lengths.append(len(line))
            points.extend(line.reshape(-1))
    _, _, simple = contourpy.util.data.simple((50, 50))
    simple = (simple - simple.min()) / (simple.max() - simple.min())
    out = IncludeWriter("graphics/contouring/tests/oracle/GridContourOracle.inc", "contour_oracle.py",
                        versions(numpy, contourpy),
                        ["contourpy serial, quad_as_tri=True, on a 20 x 15 grid of unit spacing (z by rows, x",
                         "fastest, normalised to [0, 1]) at levels 0.05 + 0.1 k: per level the number of lines,",
                         "per line its number of points, then the points (x, y); and contourpy's simple data",
                         "at 50 x 50, normalised."])
    out.scalar("kGridOracleColumns", nx)
    out.scalar("kGridOracleRows", ny)
    out.doubles("kGridOracleZ", z.reshape(-1))
    out.doubles("kGridOracleLevels", levels)
    out.ints("kGridOracleLineCounts", counts)
    out.ints("kGridOracleLineLengths", lengths)
    out.doubles("kGridOraclePoints", points)
    out.doubles("kSimpleData50", simple.reshape(-1))
    out.close()


def main():
    version = versions(numpy, scipy, matplotlib)
    triangle_oracle(version)
    grid_oracle()


if __name__ == "__main__":
    main()
