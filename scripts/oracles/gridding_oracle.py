#!/usr/bin/env python3
# Reference grid of the plain nearest gridder: scipy.interpolate.griddata with method
# "nearest" from 60 scattered points (RandomState(9191), uniform in [0, 100]^2, no two at
# the same distance from a node) to the 20 x 20 nodes x0 + i dx, y0 + j dy with x0 = 0,
# y0 = 0 and dx = dy = 100 / 19, the node coordinates computed as the gridder computes them.
# The gridder with one neighbour, selection 1, a radius of the whole range (factor 1.0) and
# weight 1 gives each node its nearest point's value. Writes
# charts/contour/tests/oracle/GriddingOracle.inc: the points, then the grid by node column
# i (X) and within it by row j (Y), i.e. grid[i][j] at index i * 20 + j.
import numpy
import scipy
import scipy.interpolate

from oracle_common import IncludeWriter, versions


def main():
    rng = numpy.random.RandomState(9191)
    points = rng.uniform(0.0, 100.0, size=(60, 2))
    z = numpy.sin(points[:, 0] / 17.0) * 40.0 + points[:, 1] * 0.75
    n = 20
    d = 100.0 / 19
    nodes = numpy.array([0.0 + i * d for i in range(n)])
    gx, gy = numpy.meshgrid(nodes, nodes, indexing="ij")
    grid = scipy.interpolate.griddata(points, z, (gx, gy), method="nearest")
    # No node lies as near two points: the nearest is the only choice.
    for i in range(n):
        for j in range(n):
            dist = numpy.hypot(points[:, 0] - gx[i, j], points[:, 1] - gy[i, j])
            first, second = numpy.partition(dist, 1)[:2]
            assert second - first > 1e-9 * 100, (i, j)
    out = IncludeWriter("charts/contour/tests/oracle/GriddingOracle.inc", "gridding_oracle.py",
                        versions(numpy, scipy))
    out.ints("kGriddingOracleSize", [n])
    out.scalar("kGriddingOracleStep", d)
    out.doubles("kGriddingOracleX", points[:, 0])
    out.doubles("kGriddingOracleY", points[:, 1])
    out.doubles("kGriddingOracleZ", z)
    out.doubles("kGriddingOracleNearest", grid.ravel())
    out.close()


if __name__ == "__main__":
    main()
