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
#
# The transformation ratio of the middle cell of the test well's source rock (the section of
# basin/testing/fixtures/section_a.txt under 5 heat-flow units, built with time steps of
# 0.25 Ma at most): the cell's temperature history below was read once from the built
# section (checked against it, to 1e-9 °C, by the test as frozen reference numbers); the
# temperature is linear in time between its slices, and each reaction's rate integral,
# A exp(-E / (R T(t))) over the seconds of 3.1536e13 per Ma, is taken with quad segment by
# segment: Tr = sum of f (1 - exp(-integral)), for the well's kinetic set "Default" of the
# western kerogen, and Ro = exp(3.5 Tr - 1.6) % for the reference set "BurnhamAndBraun".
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

HISTORY_TIMES = [
    9.6875, 9.53125, 9.375, 9.21875, 9.0625, 8.90625, 8.75, 8.59375, 8.4375, 8.28125, 8.125, 7.96875,
    7.8125, 7.65625, 7.5, 7.34375, 7.1875, 7.03125, 6.875, 6.71875, 6.5625, 6.40625, 6.25, 6.09375,
    5.9375, 5.78125, 5.625, 5.46875, 5.3125, 5.15625, 5, 4.84375, 4.6875, 4.53125, 4.375, 4.21875,
    4.0625, 3.90625, 3.75, 3.59375, 3.4375, 3.28125, 3.125, 2.96875, 2.8125, 2.65625, 2.5, 2.34375,
    2.1875, 2.03125, 1.875, 1.71875, 1.5625, 1.40625, 1.25, 1.09375, 0.9375, 0.78125, 0.625, 0.46875,
    0.3125, 0.15625, 0,]
HISTORY_TEMPERATURES = [
    16.256386857099603, 18.79967996349697, 21.291034411391763, 23.733518515542649, 26.129912384486705,
    28.482744414665412, 30.794322049331665, 33.066757882031993, 35.301991877321456, 37.501810527489965,
    39.667863260549666, 41.801676764446363, 43.90466727181564, 45.978151563736013, 48.023356402014528,
    50.041426864707375, 52.03343380074449, 54.000380372105504, 55.943207886345576, 57.8628009987832,
    59.759992365642056, 61.635566817334585, 63.490265111001776, 65.324787313007548, 67.139795855020509,
    68.935918301365106, 70.713749860288502, 72.473855667515778, 74.216772866824826, 75.943012509259418,
    77.653061289930591, 79.395265867382562, 81.132388299980377, 82.86403490590618, 84.590009291889388,
    86.310135758648855, 88.024257897839703, 89.732236605280349, 91.433948948893971, 93.129286228632736,
    94.818154968915067, 96.50047254215859, 98.176168353470047, 99.845182331435439, 101.50746417639445,
    103.16297243475604, 104.81167387534957, 106.45354050552481, 108.08855814194609, 109.71671205241226,
    111.33799565191356, 112.95255102217483, 114.55995191302432, 116.1607642853443, 117.75447369584103,
    119.34159387226295, 120.92167400908491, 122.4951817762379, 124.06172166150475, 125.62172062345466,
    127.17483164414732, 128.72144547117722, 130.26125757150299,]

DEFAULT_SET = [(0.1, 49, 1e14), (0.3, 51, 1e14), (0.4, 53, 1e14), (0.2, 55, 1e14)]
REFERENCE_SET = [(0.25, 38, 1e13), (0.5, 48, 1e13), (0.25, 58, 1e13)]
GAS_CONSTANT = 1.987
SECONDS_PER_MA = 3.1536e13


def ratios(reactions):
    integrals = [0.0] * len(reactions)
    answer = [0.0]
    for k in range(1, len(HISTORY_TIMES)):
        t0, t1 = HISTORY_TIMES[k - 1], HISTORY_TIMES[k]
        T0, T1 = HISTORY_TEMPERATURES[k - 1] + 273.15, HISTORY_TEMPERATURES[k] + 273.15
        for i, (_, energy, factor) in enumerate(reactions):
            def rate(s):  # s: seconds from the segment's start
                temperature = T0 + (T1 - T0) * s / ((t0 - t1) * SECONDS_PER_MA)
                return factor * math.exp(-energy * 1000 / (GAS_CONSTANT * temperature))
            integrals[i] += quad(rate, 0, (t0 - t1) * SECONDS_PER_MA, epsabs=0, epsrel=1e-13)[0]
        answer.append(sum(f * -math.expm1(-x) for (f, _, _), x in zip(reactions, integrals)))
    return answer


out.comment("Source cell: its slice times (Ma), temperatures (°C), Tr of its set and Ro (%) slice by slice.")
out.doubles("kSourceCellTimes", HISTORY_TIMES)
out.doubles("kSourceCellTemperatures", HISTORY_TEMPERATURES)
out.doubles("kSourceCellTr", ratios(DEFAULT_SET))
out.doubles("kSourceCellRo", [0.0] + [math.exp(3.5 * tr - 1.6) for tr in ratios(REFERENCE_SET)[1:]])
out.close()
