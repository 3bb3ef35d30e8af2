# Reference values for the tridiagonal and potential-flow solvers: a diagonally dominant
# system of 1,000 equations solved by scipy.linalg.solve_banded, and a 6 x 7 potential-flow
# grid with prescribed gradients on all four sides, an injector and one fixed node, relaxed
# by a plain re-implementation of the same Gauss-Seidel sweep order (row by row, each row
# left to right, every new value stored at once). Seeded inputs are written beside the
# values. Writes numerics/solvers/tests/oracle/GridSolvers.inc.
import numpy
import scipy
import scipy.linalg

from oracle_common import IncludeWriter, versions

w = IncludeWriter("numerics/solvers/tests/oracle/GridSolvers.inc", "grid_solvers.py", versions(numpy, scipy),
                  ["Inputs: numpy.random.default_rng(8178), values rounded to 6 decimals."])
rng = numpy.random.default_rng(8178)

# Tridiagonal: |b| > |a| + |c| in every row.
n = 1000
a = numpy.round(rng.uniform(-1, 1, n), 6)
c = numpy.round(rng.uniform(-1, 1, n), 6)
a[0] = 0.0
c[n - 1] = 0.0
b = numpy.round(numpy.abs(a) + numpy.abs(c) + rng.uniform(0.5, 2.0, n), 6) * numpy.where(rng.uniform(size=n) < 0.5, -1, 1)
r = numpy.round(rng.uniform(-10, 10, n), 6)
banded = numpy.zeros((3, n))
banded[0, 1:] = c[:-1]
banded[1, :] = b
banded[2, :-1] = a[1:]
u = scipy.linalg.solve_banded((1, 1), banded, r)
w.comment("Tridiagonal system: sub-diagonal, diagonal, super-diagonal, right-hand side, solution.")
w.doubles("kTridiagonalA", a)
w.doubles("kTridiagonalB", b)
w.doubles("kTridiagonalC", c)
w.doubles("kTridiagonalR", r)
w.doubles("kTridiagonalU", u)

# Potential flow on 6 rows by 7 columns.
rows, columns = 6, 7
kind = numpy.zeros((rows, columns), dtype=int)
kind[0, :] = 2
kind[rows - 1, :] = 6
kind[:, 0] = 8
kind[:, columns - 1] = 4
kind[0, 0], kind[0, columns - 1], kind[rows - 1, columns - 1], kind[rows - 1, 0] = 1, 3, 5, 7
kind[4, 5] = 9   # a fixed node keeps the closed problem determined
gradX = numpy.round(rng.uniform(-1, 1, (rows, columns + 1)), 6)
gradY = numpy.round(rng.uniform(-1, 1, (rows + 1, columns)), 6)
source = numpy.zeros((rows, columns))
source[2, 2] = 5.0
h = 0.5
tolerance = 1e-12
max_sweeps = 100000


def sweep_all():
    phi = numpy.zeros((rows, columns))
    change = 2 * tolerance
    sweeps = 0
    while True:
        if sweeps >= max_sweeps:
            return phi, 0
        if change <= tolerance:
            return phi, sweeps
        change = 0.0
        for i in range(rows):
            for j in range(columns):
                N = phi[i - 1, j] if i > 0 else 0.0
                S = phi[i + 1, j] if i < rows - 1 else 0.0
                W = phi[i, j - 1] if j > 0 else 0.0
                E = phi[i, j + 1] if j < columns - 1 else 0.0
                k = kind[i, j]
                old = phi[i, j]
                if k == 0:
                    new = (N + S + W + E + h * source[i, j]) / 4
                elif k == 1:
                    new = (S + E - h * (gradY[i, j] + gradX[i, j])) / 2
                elif k == 2:
                    new = (S + W + E - h * gradY[i, j]) / 3
                elif k == 3:
                    new = (S + W - h * (gradY[i, j] - gradX[i, j + 1])) / 2
                elif k == 4:
                    new = (S + W + N + h * gradX[i, j + 1]) / 3
                elif k == 5:
                    new = (W + N + h * (gradX[i, j + 1] + gradY[i + 1, j])) / 2
                elif k == 6:
                    new = (W + N + E + h * gradY[i + 1, j]) / 3
                elif k == 7:
                    new = (N + E - h * (gradX[i, j] - gradY[i + 1, j])) / 2
                elif k == 8:
                    new = (N + E + S - h * gradX[i, j]) / 3
                else:
                    new = old
                change += abs(new - old)
                phi[i, j] = new
        sweeps += 1


phi, sweeps = sweep_all()
w.comment("Potential flow, %d x %d, h = %g, tolerance %g, at most %d sweeps: codes and source row by row," % (
    rows, columns, h, tolerance, max_sweeps))
w.comment("gradX (rows x columns + 1), gradY (rows + 1 x columns), phi, and the sweeps made.")
w.ints("kFlowKind", kind.ravel())
w.doubles("kFlowGradX", gradX.ravel())
w.doubles("kFlowGradY", gradY.ravel())
w.doubles("kFlowSource", source.ravel())
w.doubles("kFlowPhi", phi.ravel())
w.ints("kFlowSweeps", [sweeps])
w.close()
