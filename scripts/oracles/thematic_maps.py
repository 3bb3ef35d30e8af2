#!/usr/bin/env python3
# Reference values of the thematic maps from shapely and numpy, on a fixed-seed base map of
# six star-shaped polygons of 16 vertices (the last two overlapping, so the pick order
# decides which holds a point in both), 60 points (a third anywhere, a half near the centres,
# a sixth where the two overlap) kept more than 1e-3 from every edge, and
# 48 tagging rows naming a polygon (or "None", which names nothing) with an associated value:
# - each polygon's area, shapely's Polygon.area;
# - each point's polygon, the first in pick order whose Polygon contains it (-1 for none),
#   and each polygon's count of points;
# - per polygon, the sum, minimum, maximum, mean, median, standard deviation (ddof 1),
#   standard error, first and last of the values of the rows naming it, in row order.
# Vertices, points and values are written beside the results (rounded to 6 or 3 decimals
# before anything is computed, so both sides read the same numbers). Writes
# charts/thematic/tests/oracle/ThematicMapsOracle.inc.
import numpy
import shapely
from shapely.geometry import Point, Polygon

from oracle_common import IncludeWriter, versions

POLYGONS, VERTICES, POINTS, ROWS = 6, 16, 60, 48


def main():
    version = versions(numpy, shapely)
    rng = numpy.random.RandomState(9292)
    centres = [(5, 5), (15, 5), (25, 5), (5, 15), (15, 15), (20, 16)]
    a = 2 * numpy.pi * numpy.arange(VERTICES) / VERTICES
    outlines = []
    for cx, cy in centres:
        r = rng.uniform(2.5, 4.5, VERTICES)
        outlines.append(numpy.round(numpy.column_stack([cx + r * numpy.cos(a), cy + r * numpy.sin(a)]), 6))
    shapes = [Polygon(o) for o in outlines]
    # A third anywhere, a half near the centres, the rest where the last two overlap.
    boxes = [([-1, -1], [31, 22])] * 20 + [([cx - 3, cy - 3], [cx + 3, cy + 3]) for cx, cy in centres] * 5 \
        + [([17, 14], [19, 18])] * 10
    points = []
    while len(points) < POINTS:
        p = numpy.round(rng.uniform(*boxes[len(points)]), 6)
        if all(s.exterior.distance(Point(p)) > 1e-3 for s in shapes):
            points.append(p)
    points = numpy.array(points)
    owner = [next((k for k, s in enumerate(shapes) if s.contains(Point(p))), -1) for p in points]
    counts = [owner.count(k) for k in range(POLYGONS)]
    # Every polygon named by at least two rows, so each statistic is defined.
    names = list(range(POLYGONS)) * 2 + list(rng.randint(-1, POLYGONS, ROWS - 2 * POLYGONS))
    names = [int(n) for n in rng.permutation(names)]
    values = numpy.round(rng.uniform(0, 100, ROWS), 3)
    stats = []
    for k in range(POLYGONS):
        v = values[[i for i, n in enumerate(names) if n == k]]
        sd = v.std(ddof=1)
        stats.append([v.sum(), v.min(), v.max(), v.mean(), numpy.median(v), sd, sd / numpy.sqrt(len(v)), v[0], v[-1]])

    out = IncludeWriter("charts/thematic/tests/oracle/ThematicMapsOracle.inc", "thematic_maps.py", version,
                        ["Polygons S0 to S5 (X then Y of each vertex), points, rows (-1 names \"None\")."])
    out.ints("kOraclePolygonCounts", [POLYGONS, VERTICES, POINTS, ROWS])
    out.doubles("kOracleVertices", [c for o in outlines for xy in o for c in xy])
    out.doubles("kOraclePoints", [c for p in points for c in p])
    out.ints("kOracleRowPolygons", names)
    out.doubles("kOracleRowValues", values)
    out.doubles("kOracleAreas", [s.area for s in shapes])
    out.ints("kOraclePointOwners", owner)
    out.ints("kOraclePointCounts", counts)
    out.comment("Per polygon: sum, minimum, maximum, mean, median, SD, SE, first, last.")
    out.doubles("kOracleStatistics", [v for row in stats for v in row])
    out.close()


if __name__ == "__main__":
    main()
