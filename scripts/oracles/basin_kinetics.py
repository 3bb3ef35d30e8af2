#!/usr/bin/env python3
# Reference transformation ratios for the basin model's kinetic sets (parallel first-order
# reactions, energies in kcal/mol, gas constant 1.987 cal/(mol K), 3.1536e13 s per Ma):
# - short steps (a change of at most 0.1 K) and one isothermal step: the converted fraction
#   f (1 - exp(-integral of A exp(-E / (R T(s))) ds)) along the straight temperature path,
#   from quad, and in closed form when the temperature does not change;
# - linear heating histories: f (1 - exp(-integral of A exp(-E / (R T(s))) ds)) with the
#   integral from scipy.integrate.quad, one value per reaction.
# Writes basin/kinetics/tests/oracle/BasinKinetics.inc.
import math

import numpy
import scipy
from scipy.integrate import quad

from oracle_common import IncludeWriter, versions

R = 1.987
SECONDS = 3.1536e13

out = IncludeWriter("basin/kinetics/tests/oracle/BasinKinetics.inc", "basin_kinetics.py", versions(numpy, scipy),
                    ["Isothermal rows: fraction, energy (kcal/mol), factor (1/s), older age, younger age (Ma),",
                     "older and younger temperature (°C), converted fraction.",
                     "Heating rows: energy, factor, start age, end age, start and end temperature (°C), steps,",
                     "converted fraction of a reaction of share 1."])

iso = []
for f, e, a, t1, t2, T1, T2 in ((1.0, 50, 1e14, 1, 0, 120, 120.05), (0.3, 52, 2e14, 5, 4.8, 150, 150.1),
                                (0.7, 45, 5e13, 3, 1, 60, 59.92), (1.0, 60, 1e15, 100, 60, 170, 170),
                                (0.25, 48, 8e13, 20, 19.5, 100, 100.03)):
    s1, s2 = t1 * SECONDS, t2 * SECONDS
    if T1 == T2:
        integral = a * math.exp(-e * 1000 / (R * (T1 + 273.15))) * (s1 - s2)
    else:
        temp = lambda s: T1 + (T2 - T1) * (s1 - s) / (s1 - s2) + 273.15
        integral, _ = quad(lambda s: a * math.exp(-e * 1000 / (R * temp(s))), s2, s1, epsabs=0, epsrel=1e-13,
                           limit=500)
    x = f * (1 - math.exp(-integral))
    iso += [f, e, a, t1, t2, T1, T2, x]
out.doubles("kIsothermalSteps", iso)

heat = []
for e, a, t1, t2, T1, T2, steps in ((56, 1e14, 100, 0, 40, 160, 10), (55, 1e14, 100, 0, 40, 160, 20),
                                    (58, 1e14, 100, 0, 40, 160, 5), (60, 1e14, 100, 0, 40, 180, 25),
                                    (52, 5e13, 100, 0, 40, 130, 4), (54, 1e14, 80, 0, 20, 130, 8)):
    s1, s2 = t1 * SECONDS, t2 * SECONDS
    temp = lambda s: T1 + (T2 - T1) * (s1 - s) / (s1 - s2) + 273.15
    integral, _ = quad(lambda s: a * math.exp(-e * 1000 / (R * temp(s))), s2, s1, epsabs=0, epsrel=1e-13, limit=500)
    heat += [e, a, t1, t2, T1, T2, steps, 1 - math.exp(-integral)]
out.doubles("kLinearHeating", heat)
out.close()
