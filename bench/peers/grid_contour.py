#!/usr/bin/python3
"""The peer of bench/grid_contour.cpp: contourpy's serial algorithm (Debian's
python3-contourpy, not a dependency of the project: install it to compare) computing the
lines of the same levels over the same 1000 x 1000 grids, made here as bench/GridData.h
makes them: contourpy's `simple` data, and uniform random data from the shared 64-bit
generator, both normalised to [0, 1]. With quad_as_tri=True (each quad cut at the mean of
its corners, as the tracer cuts) and, for reference, without it. Processor time, best of
three. Run it right after the benchmark:

    build/run/bench/quorel_bench --benchmark_filter=GridContour
    /usr/bin/python3 bench/peers/grid_contour.py"""
import time

import contourpy
import contourpy.util.data
import numpy

MASK = (1 << 64) - 1


def random_grid(side):
    state = 2187
    values = numpy.empty(side * side)
    for k in range(side * side):
        state = (state * 6364136223846793005 + 1442695040888963407) & MASK
        values[k] = (state >> 11) * (1.0 / 9007199254740992.0)
    return values.reshape(side, side)


def normalised(z):
    return (z - z.min()) / (z.max() - z.min())


def main():
    side = 1000
    _, _, simple = contourpy.util.data.simple((side, side))
    grids = {"simple": normalised(simple), "random": normalised(random_grid(side))}
    x, y = numpy.meshgrid(numpy.arange(side, dtype=float), numpy.arange(side, dtype=float))
    level_sets = {32: [l / 255.0 for l in range(0, 256, 8)], 256: [l / 255.0 for l in range(256)]}
    for name, z in grids.items():
        for count, levels in level_sets.items():
            for quad_as_tri in (True, False):
                best = None
                for _ in range(3):
                    generator = contourpy.contour_generator(x, y, z, name="serial", line_type="Separate",
                                                            quad_as_tri=quad_as_tri)
                    start = time.process_time()
                    for level in levels:
                        generator.lines(level)
                    t = time.process_time() - start
                    best = t if best is None or t < best else best
                print("contourpy %s serial %-6s %4d levels quad_as_tri=%-5s %9.1f ms" %
                      (contourpy.__version__, name, count, quad_as_tri, best * 1000))


if __name__ == "__main__":
    main()
