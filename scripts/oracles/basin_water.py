#!/usr/bin/env python3
# Reference water properties for the basin model's water correlations, from the IAPWS
# formulations (Debian package python3-iapws): viscosity and density from IAPWS-IF97 at the
# temperatures and pressures where the simple correlations are meant to hold, and the
# specific volume from IAPWS-95 over 1 to 10 kbar and 25 to 1000 °C for the 55-term
# polynomial. Also the points above 150 °C where the simple correlations drift from the
# formulation (recorded, not asserted). Units as the correlations take them: °C, bar, cP,
# g/cm³, cm³/g. Writes basin/data/tests/oracle/BasinWater.inc.
import iapws
from iapws import IAPWS95, IAPWS97

from oracle_common import IncludeWriter, versions

out = IncludeWriter("basin/data/tests/oracle/BasinWater.inc", "basin_water.py", versions(iapws),
                    ["Rows: temperature (°C), pressure (bar), value."])


def rows(points, value):
    flat = []
    for t, p in points:
        flat += [t, p, value(t, p)]
    return flat


def viscosity(t, p):
    return IAPWS97(T=t + 273.15, P=p / 10).mu * 1000


def density(t, p):
    return IAPWS97(T=t + 273.15, P=p / 10).rho / 1000


def volume(t, p):
    return IAPWS95(T=t + 273.15, P=p / 10).v * 1000


# Water boils at 99.6 °C under 1 bar: 100 °C is taken at 2 bar instead.
cool = [(t, p) for t in (5, 20, 40, 60, 80, 100) for p in ((2 if t == 100 else 1), 5, 10)]
hot = [(120, 100), (150, 100)]
out.doubles("kWaterViscosityCool", rows(cool, viscosity))
out.doubles("kWaterViscosityHot", rows(hot, viscosity))
dense = [(t, p) for t in (5, 25, 50, 75, 100) for p in ((2 if t == 100 else 1), 100, 300)]
out.doubles("kWaterDensityCool", rows(dense, density))
out.doubles("kWaterDensityHot", rows([(150, 300)], density))
drift = [(200, 300), (250, 300)]
out.doubles("kWaterViscosityDrift", rows(drift, viscosity))
out.doubles("kWaterDensityDrift", rows(drift, density))
# The source-rock mass balance's maturation path: T = 43.243 Tr + 106.49, P = 157.14 Tr + 304.29.
path = [(43.243 * tr + 106.49, 157.14 * tr + 304.29) for tr in (0, 0.25, 0.5, 0.75, 1)]
out.doubles("kWaterDensityPath", rows(path, density))
deep = [(t, p) for t in (25, 100, 200, 300, 400, 500, 600, 700, 800) for p in (1000, 2000, 4000, 6000, 8000, 10000)]
out.doubles("kWaterVolumeLow", rows(deep, volume))
veryHot = [(t, p) for t in (900, 950, 1000) for p in (2000, 4000, 6000, 8000, 10000)]
out.doubles("kWaterVolumeHigh", rows(veryHot, volume))
out.close()
