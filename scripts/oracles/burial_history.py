#!/usr/bin/env python3
# Reference burial histories for the one-dimensional section. Decompaction of a column of
# one lithology (surface porosity 0.55, compaction 0.4 per km) of five layers: going back
# in time the top layer is taken off, the rest is restacked from the surface, and every
# layer holds the solids it holds today, S(top, base) = (base - top)
# - (phi0/c)(exp(-c top) - exp(-c base)). Each earlier base is found with scipy's brentq.
#
# The steady temperature of a column of one formation, 1000 m of a rock of grain
# conductivity 2.9 W/(m K) whose porosity follows phi(z) = 0.5 exp(-0.45e-3 z), water in the
# pores (0.6 W/(m K)), the conductivity mixed geometrically, k(z) = 2.9^(1 - phi) 0.6^phi:
# T(z) = Ts + G * integral from 0 to z of dz/k(z), with scipy's quad, at the centres of the
# 101 cells the grid lays (spacing 10 m at most, at least 5 cells). Ts 10 °C, heat flux
# 1.5 heat-flow units (G = 1.5 * 4.184 / 100 W/m²).
# Writes basin/section/tests/oracle/BurialHistory.inc.
import math

import scipy
from scipy.integrate import quad
from scipy.optimize import brentq

from oracle_common import IncludeWriter, versions

PHI0 = 0.55
C = 0.4e-3  # per metre
BOTTOMS = [200.0, 500.0, 900.0, 1400.0, 2000.0]


def solids(top, base):
    return (base - top) - PHI0 / C * (math.exp(-C * top) - math.exp(-C * base))


out = IncludeWriter("basin/section/tests/oracle/BurialHistory.inc", "burial_history.py", versions(scipy),
                    ["Decompaction: the present bottoms, then for each earlier slice (one layer fewer at the",
                     "top) the bases of its layers from the top, slice after slice.",
                     "Steady column: the cell centres (m) and their temperatures (°C)."])
tops = [0.0] + BOTTOMS[:-1]
present = [solids(t, b) for t, b in zip(tops, BOTTOMS)]
bases = []
for removed in range(1, len(BOTTOMS)):
    top = 0.0
    for layer in range(removed, len(BOTTOMS)):
        target = present[layer]
        base = brentq(lambda z: solids(top, z) - target, top, top + 10 * (BOTTOMS[layer] - tops[layer]) + 10,
                      xtol=1e-12, rtol=1e-15)
        bases.append(base)
        top = base
out.doubles("kDecompactionPresentBottoms", BOTTOMS)
out.doubles("kDecompactionEarlierBases", bases)

THICKNESS = 1000.0
CELLS = int(THICKNESS / 10) + 1
SURFACE = 10.0
GRADIENT = 1.5 * 4.184 / 100


def conductivity(z):
    phi = 0.5 * math.exp(-0.45e-3 * z)
    return 2.9 ** (1 - phi) * 0.6 ** phi


h = THICKNESS / CELLS
centres = [(j + 0.5) * h for j in range(CELLS)]
temperatures = [SURFACE + GRADIENT * quad(lambda z: 1 / conductivity(z), 0, c, epsabs=1e-13, epsrel=1e-13)[0]
                for c in centres]
out.doubles("kSteadyColumnCentres", centres)
out.doubles("kSteadyColumnTemperatures", temperatures)
out.close()
