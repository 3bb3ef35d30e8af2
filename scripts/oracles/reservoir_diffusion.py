#!/usr/bin/env python3
# Reference concentrations for the reservoir's alternating-direction implicit solver on a grid
# of 12 columns by 9 rows with diffusivities that vary from cell to cell, no petroleum cells.
# A sub-step of dt = interval * 3.1536e13 / count seconds runs two pairs of half-steps (the
# solver's water and petroleum passes, alike without petroleum): implicit in depth with the
# across term explicit, then implicit across with the depth term explicit, with factors
# E = dt / (4 dy^2) and D = dt / (4 dx^2). An interface's diffusivity is the mean of its two
# cells'; above the top row and below the bottom row lies a ghost of concentration 0 across
# the boundary cell's own vertical diffusivity; the side walls have no flux. Each half-step's
# lines are solved with scipy.linalg.solve_banded, line by line. The diffusivities are
# float32 values (the solver keeps them as floats). 20 sub-steps.
# Writes basin/reservoir/tests/oracle/ReservoirDiffusion.inc.
import numpy as np
import scipy
from scipy.linalg import solve_banded

from oracle_common import IncludeWriter, versions

NX, NZ = 12, 9
DX, DY = 150.0, 60.0
INTERVAL, COUNT = 0.2, 20

ix = np.arange(NX)[:, None]
iz = np.arange(NZ)[None, :]
DZ = (1e-9 * (1 + ((3 * ix + 5 * iz) % 7) / 4.0)).astype(np.float32).astype(np.float64)
DXS = (1e-9 * (1 + ((2 * ix + 7 * iz) % 5) / 2.0)).astype(np.float32).astype(np.float64)
START = 1 + np.sin(0.7 * ix + 0.3) * np.cos(0.45 * iz) + 0.01 * ix * iz

dt = INTERVAL * 3.1536e13 / COUNT
E = dt / (4 * DY * DY)
D = dt / (4 * DX * DX)


def depth_half_step(c):
    out = np.empty_like(c)
    for x in range(NX):
        up = np.zeros(NZ)      # interface to the row above
        down = np.zeros(NZ)    # interface to the row below
        up[1:] = (DZ[x, 1:] + DZ[x, :-1]) / 2
        down[:-1] = (DZ[x, 1:] + DZ[x, :-1]) / 2
        b = 1 + E * (up + down)
        b[0] += E * DZ[x, 0]
        b[-1] += E * DZ[x, -1]
        r = c[x].copy()
        if x < NX - 1:
            r += D * (DXS[x] + DXS[x + 1]) / 2 * (c[x + 1] - c[x])
        if x > 0:
            r -= D * (DXS[x] + DXS[x - 1]) / 2 * (c[x] - c[x - 1])
        ab = np.zeros((3, NZ))
        ab[0, 1:] = -E * down[:-1]
        ab[1] = b
        ab[2, :-1] = -E * up[1:]
        out[x] = solve_banded((1, 1), ab, r)
    return np.maximum(out, 0)


def across_half_step(c):
    out = np.empty_like(c)
    for z in range(NZ):
        left = np.zeros(NX)
        right = np.zeros(NX)
        left[1:] = (DXS[1:, z] + DXS[:-1, z]) / 2
        right[:-1] = (DXS[1:, z] + DXS[:-1, z]) / 2
        b = 1 + D * (left + right)
        below = (DZ[:, z] + DZ[:, z + 1]) / 2 if z < NZ - 1 else DZ[:, z]
        above = (DZ[:, z] + DZ[:, z - 1]) / 2 if z > 0 else DZ[:, z]
        cb = c[:, z + 1] if z < NZ - 1 else np.zeros(NX)
        ca = c[:, z - 1] if z > 0 else np.zeros(NX)
        r = c[:, z] + E * (below * (cb - c[:, z]) - above * (c[:, z] - ca))
        ab = np.zeros((3, NX))
        ab[0, 1:] = -D * right[:-1]
        ab[1] = b
        ab[2, :-1] = -D * left[1:]
        out[:, z] = solve_banded((1, 1), ab, r)
    return np.maximum(out, 0)


c = START.copy()
for _ in range(COUNT):
    for _ in range(2):
        c = across_half_step(depth_half_step(c))

out = IncludeWriter("basin/reservoir/tests/oracle/ReservoirDiffusion.inc", "reservoir_diffusion.py",
                    versions(np, scipy),
                    ["A 12 x 9 grid (dx 150 m, dy 60 m), 0.2 Ma in 20 sub-steps: its vertical and",
                     "horizontal diffusivities and start concentrations column by column, then the",
                     "concentrations after the run."])
out.scalar("kDiffusionDx", DX)
out.scalar("kDiffusionDy", DY)
out.scalar("kDiffusionInterval", INTERVAL)
out.ints("kDiffusionShape", [NX, NZ, COUNT])
out.doubles("kDiffusionDz", DZ.ravel())
out.doubles("kDiffusionDxs", DXS.ravel())
out.doubles("kDiffusionStart", START.ravel())
out.doubles("kDiffusionEnd", c.ravel())
out.close()
