#!/usr/bin/env python3
# Reference values for the mean direction and circular variance of angles in degrees:
# scipy.stats.circmean and circvar (1 - mean resultant length) on seeded samples.
# Writes numerics/stats/tests/oracle/Directional.inc.
import numpy
import scipy
from scipy import stats

from oracle_common import IncludeWriter, versions

w = IncludeWriter("numerics/stats/tests/oracle/Directional.inc", "directional_survival.py",
                  versions(numpy, scipy),
                  ["Inputs: numpy.random.default_rng(1090), von Mises draws in degrees folded into 0 .. 360,",
                   "rounded to 4 decimals."])
rng = numpy.random.default_rng(1090)
values, offsets, expected = [], [0], []
for n, centre, kappa in [(5, 30, 4), (12, 200, 1), (40, 350, 8), (100, 120, 0.5), (9, 90, 20)]:
    a = numpy.round(numpy.degrees(rng.vonmises(numpy.radians(centre), kappa, n)) % 360, 4)
    values += list(a)
    offsets.append(len(values))
    expected += [stats.circmean(a, high=360, low=0), stats.circvar(a, high=360, low=0)]
w.ints("kDirectionalOffsets", offsets)
w.doubles("kDirectionalAngles", values)
w.comment("Per sample: circmean in 0 .. 360, circvar.")
w.doubles("kDirectionalExpected", expected)
w.close()
