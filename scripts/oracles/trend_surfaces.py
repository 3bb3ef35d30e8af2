# Reference values of the analyser's trend surface of a matrix: numpy.linalg.lstsq on the
# monomials x^a y^b (a + b <= 2) of a 3 by 4 grid, with the fitted values, the residuals,
# the surface at a 3 by 3 grid over the input's bounds and the regression ANOVA.
import numpy as np

from oracle_common import IncludeWriter, versions

OUT = "statistics/methods/maps/tests/oracle/TrendSurfaces.inc"

# z[column][row]; column k at x = 100 + 5 k, row i at y = -2 + 0.5 i.
z = np.array([[3.1, 4.0, 6.2, 5.5], [2.2, 7.9, 8.1, 9.4], [1.0, 3.3, 12.5, 10.2]])
x0, dx, y0, dy = 100.0, 5.0, -2.0, 0.5
order = 2
xs, ys, zs = [], [], []
for k in range(z.shape[0]):
    for i in range(z.shape[1]):
        xs.append(x0 + k * dx)
        ys.append(y0 + i * dy)
        zs.append(z[k, i])
xs, ys, zs = np.array(xs), np.array(ys), np.array(zs)


def design(x, y):
    return np.column_stack([x ** (d - b) * y ** b for d in range(order + 1) for b in range(d + 1)])


coef, *_ = np.linalg.lstsq(design(xs, ys), zs, rcond=None)
fitted = design(xs, ys) @ coef
m = design(xs, ys).shape[1]
n = len(zs)
ssreg = float(np.sum((fitted - zs.mean()) ** 2))
ssres = float(np.sum((zs - fitted) ** 2))
f = (ssreg / (m - 1)) / (ssres / (n - m))
gx = np.array([x0 + c * dx * (z.shape[0] - 1) / 2 for c in range(3) for r in range(3)])
gy = np.array([y0 + r * dy * (z.shape[1] - 1) / 2 for c in range(3) for r in range(3)])
grid = design(gx, gy) @ coef

w = IncludeWriter(OUT, "trend_surfaces.py", versions(np),
                  ["A 3 by 4 grid (columns of rows), its fitted values and residuals point by point,",
                   "the surface at the 3 by 3 grid column by column, and SS reg, SS res, F."])
w.doubles("kTrendZ", zs)
w.doubles("kTrendFitted", fitted)
w.doubles("kTrendResiduals", zs - fitted)
w.doubles("kTrendGrid", grid)
w.doubles("kTrendAnova", [ssreg, ssres, f])
w.close()
