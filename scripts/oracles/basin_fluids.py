#!/usr/bin/env python3
# Reference roots for the basin model's iterative fluid and compaction solvers, found with
# scipy.optimize.brentq on the equations the solvers iterate:
# - the Hall-Yarborough deviation factor: F(y) = 0 on (1e-9, 0.99) at 30 points of reduced
#   pressure 0.01 to 15 and reduced temperature 1.05 to 3, Z = A / y;
# - the saturation gas/oil ratio: the ratio whose Glasø bubble point is the pressure;
# - decompaction: the base z of a layer moved to a new top D that holds the solids of the
#   layer between zt and zb, S(D, z) = S(zt, zb), S(a, b) = (b - a) - k (exp(-c a) - exp(-c b)),
#   k = phi0 / c.
# Writes basin/data/tests/oracle/BasinFluids.inc.
import math

import numpy
import scipy
from scipy.optimize import brentq

from oracle_common import IncludeWriter, versions

out = IncludeWriter("basin/data/tests/oracle/BasinFluids.inc", "basin_fluids.py", versions(numpy, scipy),
                    ["Deviation factor rows: reduced pressure, reduced temperature, Z.",
                     "Saturation rows: gas gravity, oil density, T (°C), P (bar), gas/oil ratio (scf/bbl).",
                     "Decompaction rows: phi0, c (1/m), old top, old base, new top, new base (m)."])


def hall_yarborough(ppr, tpr):
    t = 1 / tpr
    A = 0.06125 * ppr * t * math.exp(-1.2 * (1 - t) ** 2)
    B = 14.76 * t - 9.76 * t * t + 4.58 * t ** 3
    C = 90.7 * t - 242.2 * t * t + 42.4 * t ** 3
    D = 2.18 + 2.82 * t
    F = lambda y: -A + (y + y * y + y ** 3 - y ** 4) / (1 - y) ** 3 - B * y * y + C * y ** D
    y = brentq(F, 1e-9, 0.99, xtol=1e-300, rtol=4 * numpy.finfo(float).eps, maxiter=500)
    return A / y


z_rows = []
for ppr in (0.01, 0.5, 1, 2, 3, 5, 8, 10, 12, 15):
    for tpr in (1.05, 1.5, 3.0):
        z_rows += [ppr, tpr, hall_yarborough(ppr, tpr)]
out.doubles("kDeviationFactor", z_rows)


def glasoe_pb(gor, gg, rho, t):
    api = 141.5 / rho - 131.5
    q = math.log10((gor / gg) ** 0.816 * (1.8 * t + 32) ** 0.172 / api ** 0.989)
    return 10 ** (1.7669 + 1.7447 * q - 0.30218 * q * q)


sat_rows = []
for gg, rho, t, p in ((0.65, 0.80, 60, 100), (0.75, 0.82, 90, 150), (0.9, 0.85, 120, 250), (0.7, 0.78, 150, 400),
                      (0.8, 0.88, 80, 60), (0.72, 0.83, 110, 300)):
    psi = 14.50377377 * p
    r = brentq(lambda r: glasoe_pb(r, gg, rho, t) - psi, 1e-6, 1e6, xtol=1e-12)
    sat_rows += [gg, rho, t, p, r]
out.doubles("kSaturationRatio", sat_rows)


def solid(a, b, phi0, c):
    return (b - a) - phi0 / c * (math.exp(-c * a) - math.exp(-c * b))


dec_rows = []
for phi0, c, zt, zb, d in ((0.5, 0.0005, 1000, 1100, 0), (0.5, 0.0005, 0, 136.3, 1000), (0.6, 0.0004, 2000, 2300, 500),
                           (0.4, 0.001, 300, 350, 3000), (0.35, 0.0003, 1500, 1600, 1500),
                           (0.55, 0.0006, 4000, 4500, 100), (0.45, 0.0008, 50, 60, 2500)):
    s0 = solid(zt, zb, phi0, c)
    z = brentq(lambda z: solid(d, z, phi0, c) - s0, d, d + 10 * (zb - zt) + 1, xtol=1e-12)
    dec_rows += [phi0, c, zt, zb, d, z]
out.doubles("kDecompaction", dec_rows)
out.close()
