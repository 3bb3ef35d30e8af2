#!/usr/bin/python3
"""Reported beside bench/gridding.cpp, without a target: scipy.interpolate.griddata (Debian's
python3-scipy, not a dependency of the project: install it to compare) with `nearest` and
`linear` from the same 10^4 and 10^5 uniform points (the 64-bit generator of
bench/ScatteredPoints.h, z = sin(x / 130) cos(y / 170)) onto the same 200 x 200 nodes over
[0, 1000]^2. Processor time, best of three. Run it right after the benchmark:

    build/run/bench/quorel_bench --benchmark_filter=OctantGridder
    /usr/bin/python3 bench/peers/gridding.py"""
import time

import numpy
import scipy
import scipy.interpolate

from peer_timing import uniform_points as points


def main():
    nodes = numpy.arange(200) * 1000.0 / 199
    gx, gy = numpy.meshgrid(nodes, nodes)
    for n in (10000, 100000):
        xy = points(n)
        z = numpy.sin(xy[:, 0] / 130) * numpy.cos(xy[:, 1] / 170)
        for method in ("nearest", "linear"):
            best = None
            for _ in range(3):
                start = time.process_time()
                scipy.interpolate.griddata(xy, z, (gx, gy), method=method)
                t = time.process_time() - start
                best = t if best is None or t < best else best
            print("scipy %s griddata %-7s %6d points: %8.1f ms" % (scipy.__version__, method, n, best * 1000))


if __name__ == "__main__":
    main()
