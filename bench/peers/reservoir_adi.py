#!/usr/bin/python3
"""The peer of BM_ReservoirAdiSolveNew (bench/reservoir_adi.cpp): the same sub-steps of two
passes of two half-steps each over 100 x 100, 316 x 316 and 1000 x 1000 cells, 100 sub-steps
of 1 Ma, an oil closure in a tenth of the cells, the same diffusivities, assembled in numpy
(interface means, the smaller value from a closure cell towards water in the water pass, no
exchange between water and closure in the petroleum pass, ghosts of 0 above and below, closed
side walls) and each half-step solved as one banded system of all cells with
scipy.linalg.solve_banded; the closure's cells go to their water equivalent (a fixed factor
here) before the water pass and back after it. The figure is processor time per run, the best
of three for the smaller sizes, one run at 10^6. Run it right after the benchmark:

    build/run/bench/quorel_bench --benchmark_filter=ReservoirAdi
    /usr/bin/python3 bench/peers/reservoir_adi.py"""
import math
import time

import numpy as np
import scipy
from scipy.linalg import solve_banded

SUB_STEPS = 100
EQUILIBRIUM = 0.03


def set_up(side):
    ix = np.arange(side)[:, None]
    iz = np.arange(side)[None, :]
    dz = (1e-9 * (1 + ((3 * ix + 5 * iz) % 7) / 4.0)).astype(np.float32).astype(np.float64)
    dxs = (1e-9 * (1 + ((2 * ix + 7 * iz) % 5) / 2.0)).astype(np.float32).astype(np.float64)
    width = max(1, round(side * math.sqrt(0.1)))
    first = (side - width) // 2
    closure = np.zeros((side, side), bool)
    closure[first:first + width, 1:width + 1] = True
    c = np.where(closure, 0.5, 0.001)
    return dz, dxs, closure, c


def interfaces(d, closure, axis, water):
    """Per cell its interfaces to the previous and the next cell along axis (0 across, 1 in depth)."""
    n = d.shape[axis]
    mean = (np.take(d, range(1, n), axis) + np.take(d, range(n - 1), axis)) / 2
    lower = np.take(d, range(n - 1), axis)
    upper = np.take(d, range(1, n), axis)
    pc = np.take(closure, range(1, n), axis)   # the later cell of each pair
    pp = np.take(closure, range(n - 1), axis)  # the earlier
    interior = np.zeros_like(closure)
    interior[1:-1, 1:-1] = True
    ic = np.take(interior, range(1, n), axis)
    ip = np.take(interior, range(n - 1), axis)
    if water:
        prev_side = np.where(ic & pc & ~pp, np.minimum(lower, upper), mean)   # seen from the later cell
        next_side = np.where(ip & pp & ~pc, np.minimum(lower, upper), mean)   # seen from the earlier cell
    else:
        prev_side = np.where(ic & (pc != pp), 0.0, mean)
        next_side = np.where(ip & (pc != pp), 0.0, mean)
    shape = list(d.shape)
    jm = np.zeros(shape)
    jp = np.zeros(shape)
    sl_later = [slice(None)] * 2
    sl_later[axis] = slice(1, None)
    sl_earlier = [slice(None)] * 2
    sl_earlier[axis] = slice(None, n - 1)
    jm[tuple(sl_later)] = prev_side
    jp[tuple(sl_earlier)] = next_side
    return jm, jp


def run(side):
    dz, dxs, closure, c = set_up(side)
    dt = 1 * 3.1536e13 / SUB_STEPS
    e = dt / (4 * 5.0 ** 2)
    d = dt / (4 * 10.0 ** 2)
    passes = [(interfaces(dz, closure, 1, w), interfaces(dxs, closure, 0, w)) for w in (True, False)]
    for _ in range(SUB_STEPS):
        for p, ((zm, zp), (xm, xp)) in enumerate(passes):
            if p == 0:
                v = c[closure].copy()
                c[closure] = v * EQUILIBRIUM
                w = c[closure].copy()
            # implicit in depth: lines are columns (unknown iz + ix * nz)
            b = 1 + e * (zm + zp)
            b[:, 0] += e * dz[:, 0]
            b[:, -1] += e * dz[:, -1]
            r = c.copy()
            r[:-1] += d * xp[:-1] * (c[1:] - c[:-1])
            r[1:] -= d * xm[1:] * (c[1:] - c[:-1])
            ab = np.zeros((3, c.size))
            ab[0, 1:] = (-e * zp).ravel()[:-1]
            ab[1] = b.ravel()
            ab[2, :-1] = (-e * zm).ravel()[1:]
            c = np.maximum(solve_banded((1, 1), ab, r.ravel()).reshape(c.shape), 0)
            # implicit across: lines are rows (unknown ix + iz * nx)
            b = 1 + d * (xm + xp)
            r = c.copy()
            below = np.concatenate([c[:, 1:], np.zeros((side, 1))], axis=1)
            above = np.concatenate([np.zeros((side, 1)), c[:, :-1]], axis=1)
            kp = zp.copy()
            kp[:, -1] = dz[:, -1]
            km = zm.copy()
            km[:, 0] = dz[:, 0]
            r += e * (kp * (below - c) - km * (c - above))
            ab = np.zeros((3, c.size))
            ab[0, 1:] = (-d * xp).T.ravel()[:-1]
            ab[1] = b.T.ravel()
            ab[2, :-1] = (-d * xm).T.ravel()[1:]
            c = np.maximum(solve_banded((1, 1), ab, r.T.ravel()).reshape(c.T.shape).T, 0)
            if p == 0:
                c[closure] = v + (c[closure] - w)
    return c


def main():
    print("numpy %s, scipy %s" % (np.__version__, scipy.__version__))
    for side in (100, 316, 1000):
        best = float("inf")
        for _ in range(3 if side < 1000 else 1):
            begin = time.process_time()
            run(side)
            best = min(best, time.process_time() - begin)
        print("ReservoirAdiSolveNew/%d  %10.1f ms" % (side, best * 1000))


if __name__ == "__main__":
    main()
