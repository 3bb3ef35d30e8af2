#pragma once
// Solvers of the basin simulator's grids. Every array indexes from 0 and belongs to its
// caller (Tridiagonal owns its own).
//
// Tridiagonal: one tridiagonal system, solved by the Thomas algorithm without pivoting.
// Equation j reads a[j] u[j-1] + b[j] u[j] + c[j] u[j+1] = r[j] (a[0] and c[n-1] unused);
// the caller writes a, b, c and r directly and reads u.
//
// Potential flow: Gauss-Seidel sweeps of the discrete Laplace (or, with an injector, the
// Poisson) equation on a rows by columns grid, row by row and along each row, every new
// value stored at once. A node's code says which neighbours it has:
//   0 interior, 1 corner without N and W, 2 edge without N, 3 corner without N and E,
//   4 edge without E, 5 corner without S and E, 6 edge without S, 7 corner without S and
//   W, 8 edge without W, 9 fixed;
// a missing neighbour is replaced by the prescribed gradient on that face (gradX[i][j] on
// the face left of column j, gradY[i][j] on the face above row i, both times h). Every
// code is checked before the first sweep, so a code that would read outside the grid is
// refused instead of read.
#include <cstdint>

class Tridiagonal {
public:
    // Allocates the six arrays of n doubles, all zero; *ok = 1, or stays 0 when memory ran
    // out (nothing is kept then).
    Tridiagonal(long n, int* ok);
    ~Tridiagonal();
    Tridiagonal(const Tridiagonal&) = delete;
    Tridiagonal& operator=(const Tridiagonal&) = delete;

    // u from a, b, c and r: 1, or 0 on a zero pivot (b[0] = 0 is also logged).
    int solve();

    double* a = nullptr;     // sub-diagonal
    double* b = nullptr;     // diagonal
    double* c = nullptr;     // super-diagonal
    double* u = nullptr;     // the solution
    double* r = nullptr;     // the right-hand side
    int32_t n = 0;
    int32_t j = 0;           // running equation of solve
    double bet = 0;          // running pivot of solve
    double* gam = nullptr;   // the eliminated super-diagonal
};

// phi is cleared, then swept until the sum of absolute changes of one sweep is at most
// tolerance: answers the number of sweeps made, or 0 when maxSweeps sweeps did not reach
// it (phi then holds the last sweep; a sweep converging exactly at the limit counts as not
// converged). " Err: #" is logged after sweeps 0, 100, 200, ... A code outside 0 to 9, or
// a border node whose code uses a neighbour outside the grid, is refused before anything
// changes: 0, one log line, phi untouched.
int PotentialFlowSolver(double** phi, int** kind, double** gradX, double** gradY, int rows, int columns,
                        long maxSweeps, double tolerance, double h);
// The same with the source term h source[i][j] at interior nodes.
int PotentialFlowSolverWithInjector(double** phi, int** kind, double** gradX, double** gradY, double** source,
                                    int rows, int columns, long maxSweeps, double tolerance, double h);
