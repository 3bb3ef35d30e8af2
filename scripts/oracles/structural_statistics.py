# Reference values of the structural charts' orientation statistics: numpy's orientation
# tensor of the unit vectors (x east, y north, z down) of fixed-seed line and plane data,
# numpy.linalg.eigh for its eigenvalues and eigenvectors (normalised eigenvalues, their
# three log ratios, trends and plunges on the lower hemisphere), the spherical variance of
# the charts' resultant, and the equal-area and equal-angle coordinates of every datum.
# Degrees become radians with the charts' own factor 0.00277777778 x 2 pi, so both sides
# start from the same radians and only the tensor, the solver and the projections differ.
import numpy as np

from oracle_common import IncludeWriter, versions

OUT = "charts/structural/tests/oracle/StructuralStatistics.inc"
RADIANS = 0.00277777778 * 2 * 3.141592653589793

rng = np.random.default_rng(20261229)
# Lines (kind 0): trend and plunge, a cluster around trend 140, plunge 35.
line_trend = np.round(rng.normal(140, 18, 24) % 360, 2)
line_plunge = np.round(np.clip(rng.normal(35, 12, 24), 1, 88), 2)
# Planes (kind 4): dip direction and dip of a girdle about a horizontal axis.
plane_dd = np.round(np.where(rng.random(20) < 0.5, 60.0, 240.0) + rng.normal(0, 6, 20), 2) % 360
plane_dip = np.round(np.clip(rng.uniform(5, 85, 20), 1, 89), 2)


def statistics(azimuth_deg, colatitude_deg):
    a = azimuth_deg * RADIANS
    c = colatitude_deg * RADIANS
    u = np.column_stack([np.sin(a) * np.sin(c), np.cos(a) * np.sin(c), np.cos(c)])
    t = u.T @ u
    values, vectors = np.linalg.eigh(t)
    order = np.argsort(values)[::-1]
    values, vectors = values[order], vectors[:, order]
    fractions = values / values.sum()
    ratios = [np.log(fractions[0] / fractions[1]), np.log(fractions[1] / fractions[2]),
              np.log(fractions[0] / fractions[2])]
    trends, plunges = [], []
    for k in range(3):
        e = vectors[:, k]
        if e[2] < 0:
            e = -e
        trends.append(np.degrees(np.arctan2(e[0], e[1])) % 360)
        plunges.append(np.degrees(np.arcsin(min(1.0, e[2]))))
    # The resultant of the unit vectors themselves.
    r = u.sum(axis=0)
    variance = 1 - np.linalg.norm(r) / len(a)
    area = np.sqrt(2) * np.sin(c / 2)
    angle = np.tan(c / 2)
    xy_area = np.column_stack([np.sin(a) * area, np.cos(a) * area]).ravel()
    xy_angle = np.column_stack([np.sin(a) * angle, np.cos(a) * angle]).ravel()
    return fractions, ratios, trends, plunges, variance, xy_area, xy_angle


w = IncludeWriter(OUT, "structural_statistics.py", versions(np),
                  ["Lines (trend, plunge) and planes (dip direction, dip); per set: eigenvalue",
                   "fractions S1 >= S2 >= S3, ln(S1/S2), ln(S2/S3), ln(S1/S3), eigenvector trends and",
                   "plunges (lower hemisphere), the spherical variance, then x, y pairs of every datum",
                   "equal-area and equal-angle."])
sets = [("Line", line_trend, line_plunge, line_trend, 90 - line_plunge),
        ("Plane", plane_dd, plane_dip, (plane_dd + 180) % 360, plane_dip)]
for name, first, second, azimuth, colatitude in sets:
    fractions, ratios, trends, plunges, variance, xy_area, xy_angle = statistics(azimuth, colatitude)
    w.doubles("k%sFirst" % name, first)
    w.doubles("k%sSecond" % name, second)
    w.doubles("k%sFractions" % name, fractions)
    w.doubles("k%sLogRatios" % name, ratios)
    w.doubles("k%sTrends" % name, trends)
    w.doubles("k%sPlunges" % name, plunges)
    w.scalar("k%sSphericalVariance" % name, variance)
    w.doubles("k%sEqualArea" % name, xy_area)
    w.doubles("k%sEqualAngle" % name, xy_angle)
w.close()
