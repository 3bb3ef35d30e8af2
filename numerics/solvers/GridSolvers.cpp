/*
 * Solves tridiagonal systems by elimination and back substitution, and relaxes a potential on a
 * grid by repeated sweeps. A Tridiagonal must be constructed successfully and have its
 * coefficients written before solve runs, which leaves the answer in the object's own array. Both
 * potential flow entry points share one sweep routine and differ only in the source they pass.
 * That routine checks the node codes against the grid first, since the update formulas index
 * neighbours without further tests.
 */
#include "numerics/solvers/GridSolvers.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlatformUtilities.h"

#include <cmath>
#include <cstdlib>

// n stays 0 until all six arrays exist, so solve refuses an object whose construction failed.
Tridiagonal::Tridiagonal(long count, int* ok)
{
    if (ok) *ok = 0;
    // The upper limit keeps the count within the 32-bit n and j.
    if (count < 1 || count > INT32_MAX) return;
    double** arrays[] = {&a, &b, &c, &u, &r, &gam};
    for (double** array : arrays) {
        *array = static_cast<double*>(std::calloc(static_cast<size_t>(count), sizeof(double)));
        if (!*array) {
            // Arrays not reached yet are still null from their initialisers, and free accepts
            // null, so one loop undoes any partial allocation.
            for (double** made : arrays) {
                std::free(*made);
                *made = nullptr;
            }
            return;
        }
    }
    n = static_cast<int32_t>(count);
    if (ok) *ok = 1;
}

Tridiagonal::~Tridiagonal()
{
    std::free(a);
    std::free(b);
    std::free(c);
    std::free(u);
    std::free(r);
    std::free(gam);
}

int Tridiagonal::solve()
{
    if (n < 1 || !b) return 0;
    bet = b[0];
    if (bet == 0.0) return RETURNZERO("Tridiagonal::solve", "use b[0] == 0.0", 0);
    u[0] = r[0] / bet;
    for (j = 1; j < n; ++j) {
        gam[j] = c[j - 1] / bet;
        bet = b[j] - a[j] * gam[j];
        if (bet == 0.0) return 0;
        u[j] = (r[j] - a[j] * u[j - 1]) / bet;
    }
    // Runs downwards because each u[j] needs the final u[j + 1]. For n = 1 both loops are skipped.
    for (j = n - 2; j >= 0; --j) u[j] -= gam[j + 1] * u[j + 1];
    return 1;
}

namespace {

// The neighbours each code reads, as bits: N 1, S 2, W 4, E 8.
constexpr unsigned kPotentialFlowNeighbours[10] = {
    1 | 2 | 4 | 8,   // 0 interior
    2 | 8,           // 1 corner without N and W
    2 | 4 | 8,       // 2 edge without N
    2 | 4,           // 3 corner without N and E
    1 | 2 | 4,       // 4 edge without E
    1 | 4,           // 5 corner without S and E
    1 | 4 | 8,       // 6 edge without S
    1 | 8,           // 7 corner without S and W
    1 | 2 | 8,       // 8 edge without W
    0,               // 9 fixed
};

// 1 when every node's code is known and reads only neighbours inside the grid.
int PotentialFlowCodesFit(int** kind, int rows, int columns)
{
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const int code = kind[i][j];
            if (code < 0 || code > 9) return 0;
            const unsigned uses = kPotentialFlowNeighbours[code];
            // For example, code 2 uses S, W and E, so it is refused in the last row and in the
            // first and last columns, but accepted in the first row between them.
            if (((uses & 1) && i == 0) || ((uses & 2) && i == rows - 1) || ((uses & 4) && j == 0)
                || ((uses & 8) && j == columns - 1))
                return 0;
        }
    return 1;
}

// The gradients are read only at codes 1 to 8. Codes 3 to 5 read gradX[i][j + 1] and codes 5 to 7
// gradY[i + 1][j], so in the last column or row those arrays need one entry or row more than the
// grid.
int PotentialFlowSweeps(double** phi, int** kind, double** gradX, double** gradY, double** source, int rows,
                        int columns, long maxSweeps, double tolerance, double h)
{
    if (!phi || !kind || rows < 1 || columns < 1) return 0;
    if (!PotentialFlowCodesFit(kind, rows, columns)) {
        SendCharMessage("@ PotentialFlowSolver: a node's code reads outside the grid");
        return 0;
    }
    // Fixed nodes are never updated afterwards, so code 9 holds the potential at 0.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) phi[i][j] = 0.0;
    // Starts above any positive tolerance, so that the test below cannot pass before a sweep is
    // made.
    double change = 2.0 * tolerance;
    for (long sweeps = 0;; ++sweeps) {
        if (sweeps >= maxSweeps) return 0;
        if (change <= tolerance) return static_cast<int>(sweeps);
        change = 0.0;
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const double old = phi[i][j];
                double next = old;
                switch (kind[i][j]) {
                case 0:
                    next = phi[i - 1][j] + phi[i + 1][j] + phi[i][j - 1] + phi[i][j + 1];
                    if (source) next += h * source[i][j];
                    next /= 4.0;
                    break;
                // Codes 1 to 8 divide by the number of neighbours present. Gradient terms are
                // subtracted on the N and W faces and added on S and E. For code 2 with neighbours
                // 2, 2 and 3, h = 0.5 and gradY = 2, the result is (7 - 1) / 3 = 2.
                case 1: next = (phi[i + 1][j] + phi[i][j + 1] - h * (gradY[i][j] + gradX[i][j])) / 2.0; break;
                case 2: next = (phi[i + 1][j] + phi[i][j - 1] + phi[i][j + 1] - h * gradY[i][j]) / 3.0; break;
                case 3: next = (phi[i + 1][j] + phi[i][j - 1] - h * (gradY[i][j] - gradX[i][j + 1])) / 2.0; break;
                case 4: next = (phi[i + 1][j] + phi[i][j - 1] + phi[i - 1][j] + h * gradX[i][j + 1]) / 3.0; break;
                case 5: next = (phi[i][j - 1] + phi[i - 1][j] + h * (gradX[i][j + 1] + gradY[i + 1][j])) / 2.0; break;
                case 6: next = (phi[i][j - 1] + phi[i - 1][j] + phi[i][j + 1] + h * gradY[i + 1][j]) / 3.0; break;
                case 7: next = (phi[i - 1][j] + phi[i][j + 1] - h * (gradX[i][j] - gradY[i + 1][j])) / 2.0; break;
                case 8: next = (phi[i - 1][j] + phi[i][j + 1] + phi[i + 1][j] - h * gradX[i][j]) / 3.0; break;
                default: break;   // 9: fixed
                }
                // The change is summed over nodes, not averaged, so the tolerance depends on grid
                // size: 10000 nodes each moving 1e-6 give 0.01.
                change += std::fabs(next - old);
                phi[i][j] = next;
            }
        }
        if (sweeps % 100 == 0) SendCharMessage(" Err: #");
    }
}

} // namespace

int PotentialFlowSolver(double** phi, int** kind, double** gradX, double** gradY, int rows, int columns,
                        long maxSweeps, double tolerance, double h)
{
    return PotentialFlowSweeps(phi, kind, gradX, gradY, nullptr, rows, columns, maxSweeps, tolerance, h);
}

int PotentialFlowSolverWithInjector(double** phi, int** kind, double** gradX, double** gradY, double** source,
                                    int rows, int columns, long maxSweeps, double tolerance, double h)
{
    // Without a source the injector's interior rule is the plain one.
    return PotentialFlowSweeps(phi, kind, gradX, gradY, source, rows, columns, maxSweeps, tolerance, h);
}
