#!/usr/bin/env python3
# Reference triangulations, hulls and Voronoi cells from scipy.spatial (Qhull underneath, but
# driven by scipy's own options and orientation rules): for 200 points uniform in
# [0, 1000]², and the same points moved by (500000, 4000000), the Delaunay triangles as
# sorted corner triples (0-based, sorted lexicographically) and the convex hull's area; for
# 100 points uniform in [0, 1000]² the area of every bounded Voronoi region whose vertices
# all lie strictly inside the drawing box (the points' range widened by a tenth of its width
# and height on each side), -1 for every other point. Fixed seeds; the points are written
# beside the values. Writes numerics/geometry/tests/oracle/DelaunayOracle.inc and
# graphics/contouring/tests/oracle/VoronoiOracle.inc.
import numpy
import scipy
import scipy.spatial

from oracle_common import IncludeWriter, versions

OFFSET = (500000.0, 4000000.0)


def delaunay_triples(points):
    tri = scipy.spatial.Delaunay(points)
    triples = sorted(tuple(sorted(int(v) for v in s)) for s in tri.simplices)
    return [v for t in triples for v in t]


def polygon_area(vertices):
    c = vertices.mean(axis=0)
    order = numpy.argsort(numpy.arctan2(vertices[:, 1] - c[1], vertices[:, 0] - c[0]))
    v = vertices[order]
    x, y = v[:, 0], v[:, 1]
    return 0.5 * abs(numpy.dot(x, numpy.roll(y, -1)) - numpy.dot(y, numpy.roll(x, -1)))


def main():
    version = versions(numpy, scipy)
    rng = numpy.random.RandomState(8181)
    points = rng.uniform(0.0, 1000.0, size=(200, 2))
    moved = points + numpy.array(OFFSET)

    out = IncludeWriter("numerics/geometry/tests/oracle/DelaunayOracle.inc", "geometry_oracle.py", version,
                        ["scipy.spatial.Delaunay and ConvexHull of 200 points uniform in [0, 1000]^2",
                         "(RandomState(8181)) and of the same points moved by (500000, 4000000)."])
    out.doubles("kDelaunayOracleX", points[:, 0])
    out.doubles("kDelaunayOracleY", points[:, 1])
    out.doubles("kDelaunayOracleOffset", OFFSET)
    out.ints("kDelaunayOracleTriples", delaunay_triples(points))
    out.ints("kDelaunayOracleMovedTriples", delaunay_triples(moved))
    out.scalar("kDelaunayOracleHullArea", scipy.spatial.ConvexHull(points).volume)
    out.scalar("kDelaunayOracleMovedHullArea", scipy.spatial.ConvexHull(moved).volume)
    out.close()

    rng = numpy.random.RandomState(8282)
    cells = rng.uniform(0.0, 1000.0, size=(100, 2))
    xmin, ymin = cells.min(axis=0)
    xmax, ymax = cells.max(axis=0)
    w, h = xmax - xmin, ymax - ymin
    box = (xmin - 0.1 * w, xmax + 0.1 * w, ymin - 0.1 * h, ymax + 0.1 * h)
    vor = scipy.spatial.Voronoi(cells)
    areas = []
    for i in range(len(cells)):
        region = vor.regions[vor.point_region[i]]
        if not region or -1 in region:
            areas.append(-1.0)
            continue
        v = vor.vertices[region]
        inside = (v[:, 0] > box[0]).all() and (v[:, 0] < box[1]).all() and (v[:, 1] > box[2]).all() and \
            (v[:, 1] < box[3]).all()
        areas.append(polygon_area(v) if inside else -1.0)
    out = IncludeWriter("graphics/contouring/tests/oracle/VoronoiOracle.inc", "geometry_oracle.py", version,
                        ["scipy.spatial.Voronoi of 100 points uniform in [0, 1000]^2 (RandomState(8282)):",
                         "per point the area of its bounded region when every vertex lies strictly inside",
                         "the drawing box (the points' range widened by a tenth each way), else -1."])
    out.doubles("kVoronoiOracleX", cells[:, 0])
    out.doubles("kVoronoiOracleY", cells[:, 1])
    out.doubles("kVoronoiOracleAreas", areas)
    out.close()


if __name__ == "__main__":
    main()
