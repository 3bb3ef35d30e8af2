#!/usr/bin/env python3
# Reference burial histories for the one-dimensional section. Decompaction of a column of
# one lithology (surface porosity 0.55, compaction 0.4 per km) of five layers: going back
# in time the top layer is taken off, the rest is restacked from the surface, and every
# layer holds the solids it holds today, S(top, base) = (base - top)
# - (phi0/c)(exp(-c top) - exp(-c base)). Each earlier base is found with scipy's brentq.
# Writes basin/section/tests/oracle/BurialHistory.inc.
import math

import scipy
from scipy.optimize import brentq

from oracle_common import IncludeWriter, versions

PHI0 = 0.55
C = 0.4e-3  # per metre
BOTTOMS = [200.0, 500.0, 900.0, 1400.0, 2000.0]


def solids(top, base):
    return (base - top) - PHI0 / C * (math.exp(-C * top) - math.exp(-C * base))


out = IncludeWriter("basin/section/tests/oracle/BurialHistory.inc", "burial_history.py", versions(scipy),
                    ["Decompaction: the present bottoms, then for each earlier slice (one layer fewer at the",
                     "top) the bases of its layers from the top, slice after slice."])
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
out.close()
