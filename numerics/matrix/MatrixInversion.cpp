/*
 * Inverts square row-pointer matrices by two kinds of elimination and supplies the subtraction,
 * products and transpose that go with them. The plain elimination builds its result in a second
 * matrix and takes the pivots from the diagonal as they come. The full-pivoting form serves the
 * 1-based and the 0-based entry points through a base index, writes the inverse over a, records
 * its row exchanges and undoes them as column exchanges at the end. The remaining routines write
 * into storage that the caller has already sized.
 */
#include "numerics/matrix/MatrixInversion.h"

#include "numerics/matrix/MatrixStorage.h"

#include <cmath>
#include <new>
#include <utility>

// The row operations that turn a into the identity are applied to inverse too. For {{2, 1}, {1,
// 1}} the pivots are 2 and 0.5, the determinant is their product 1, and inverse ends as {{1, -1},
// {-1, 2}}.
int FindInverseOfSquareMatrixPlainVanilla(double** a, double** inverse, long n, double* determinant)
{
    for (long i = 0; i < n; i++)
        if (std::fabs(a[i][i]) < 1e-6) return 0;
    for (long i = 0; i < n; i++)
        for (long j = 0; j < n; j++) inverse[i][j] = (i == j) ? 1.0 : 0.0;
    double det = 1.0;
    for (long k = 0; k < n; k++) {
        // Copied because the division loop turns a[k][k] into 1 when j reaches k, while later
        // columns still need the old pivot.
        const double p = a[k][k];
        if (std::fabs(p) < 1e-6) return -1;
        det *= p;
        for (long j = 0; j < n; j++) {
            a[k][j] /= p;
            inverse[k][j] /= p;
        }
        for (long i = 0; i < n; i++) {
            if (i == k) continue;
            // Copied for the same reason: a[i][k] becomes 0 inside the loop that uses the factor.
            const double f = a[i][k];
            for (long j = 0; j < n; j++) {
                a[i][j] -= f * a[k][j];
                inverse[i][j] -= f * inverse[k][j];
            }
        }
    }
    *determinant = det;
    return 1;
}

namespace {

// Gauss-Jordan elimination with full pivoting over indices base..base+n-1; the work arrays
// have `size` entries (and step records) so that every index used is inside them.
int FullPivotingInverse(double** a, long n, double* determinant, long base, long size)
{
    int32_t* useCount = new (std::nothrow) int32_t[static_cast<size_t>(size)];
    double* pivots = new (std::nothrow) double[static_cast<size_t>(size)];
    int32_t** steps = CreateAlongMatrix(size, 3);
    // Also fits a partly obtained set, since delete[] and KillAlongMatrix both accept null.
    auto release = [&]() {
        delete[] useCount;
        delete[] pivots;
        KillAlongMatrix(steps, size);
    };
    if (!useCount || !pivots || !steps) {
        release();
        return 0;
    }
    const long last = base + n - 1;
    for (long i = 0; i < size; i++) useCount[i] = 0;
    double det = 1.0;
    for (long i = base; i <= last; i++) {
        double largest = 0.0;
        long pivotRow = -1, pivotColumn = -1;
        for (long j = base; j <= last; j++) {
            // A used pivot row sits at the index of its column after the exchange below, so one
            // count rules out both that row and that column.
            if (useCount[j] == 1) continue;
            for (long k = base; k <= last; k++) {
                if (useCount[k] > 1) {   // a column used twice: singular
                    release();
                    *determinant = 0.0;
                    return -1;
                }
                // The strict comparison keeps the first of equal candidates and never accepts a
                // zero.
                if (useCount[k] == 0 && std::fabs(a[j][k]) > std::fabs(largest)) {
                    largest = a[j][k];
                    pivotRow = j;
                    pivotColumn = k;
                }
            }
        }
        // No non-zero candidate left: the matrix is singular, and dividing would only spread
        // infinities through the caller's matrix.
        if (pivotColumn < 0) {
            release();
            *determinant = 0.0;
            return -1;
        }
        useCount[pivotColumn]++;
        if (pivotRow != pivotColumn) {
            // Exchanging two rows reverses the sign of the determinant; it also brings the pivot
            // onto the diagonal at (c, c).
            det = -det;
            for (long k = base; k <= last; k++) std::swap(a[pivotRow][k], a[pivotColumn][k]);
        }
        steps[i][1] = static_cast<int32_t>(pivotRow);
        steps[i][2] = static_cast<int32_t>(pivotColumn);
        const long c = pivotColumn;
        const double p = a[c][c];
        if (p == 0.0) {
            release();
            *determinant = 0.0;
            return -1;
        }
        pivots[i] = p;
        det *= p;
        // The column that would become a unit column stores a column of the inverse instead.
        // Setting 1 before the division leaves 1/p here, and setting 0 in the other rows leaves
        // -d/p there.
        a[c][c] = 1.0;
        for (long k = base; k <= last; k++) a[c][k] /= p;
        for (long r = base; r <= last; r++) {
            if (r == c) continue;
            const double d = a[r][c];
            a[r][c] = 0.0;
            for (long k = base; k <= last; k++) a[r][k] -= d * a[c][k];
        }
    }
    // Column exchanges do not commute, so they run from the last step back. For 0-based {{0, 2},
    // {4, 0}} the first step exchanges the rows, elimination leaves {{0.25, 0}, {0, 0.5}}, and
    // this loop gives {{0, 0.25}, {0.5, 0}} with determinant -8.
    for (long i = last; i >= base; i--) {
        const long row = steps[i][1], column = steps[i][2];
        if (row == column) continue;
        for (long r = base; r <= last; r++) std::swap(a[r][row], a[r][column]);
    }
    release();
    *determinant = det;
    return 0;
}

}  // namespace

int F_Indexed_FindInverseOfSquareMatrix(double** a, long n, double* determinant)
{
    return FullPivotingInverse(a, n, determinant, 1, n + 2);
}

int C_Indexed_FindInverseOfSquareMatrix(double** a, long n, double* determinant)
{
    return FullPivotingInverse(a, n, determinant, 0, n);
}

void SubtractTwoMatricesBFromAToFormC(double** a, double** b, double** c, long rows, long columns)
{
    // An element depends on its own position alone, so c may be the same matrix as a or b.
    for (long i = 0; i < rows; i++)
        for (long j = 0; j < columns; j++) c[i][j] = a[i][j] - b[i][j];
}

void MultiplyMatrixAByMatrixBToFormC(double** a, double** b, double** c, long m, long k, long n)
{
    for (long i = 0; i < m; i++)
        for (long j = 0; j < n; j++) {
            c[i][j] = 0.0;
            for (long f = 0; f < k; f++) c[i][j] += a[i][f] * b[f][j];
        }
}

void MultiplyMatrixAByMatrixBToFormC_TArnoLayout(double** a, double** b, double** c, long m, long k,
                                                 long n)
{
    for (long i = 0; i < m; i++)
        for (long j = 0; j < n; j++) {
            c[j][i] = 0.0;
            for (long f = 0; f < k; f++) c[j][i] += a[f][i] * b[j][f];
        }
}

void MultiplyMatrixAByMatrixBToFormC_A_And_C_areTransposeType(double** a, double** b, double** c,
                                                              long m, long k, long n)
{
    for (long i = 0; i < m; i++)
        for (long j = 0; j < n; j++) {
            c[j][i] = 0.0;
            for (long f = 0; f < k; f++) c[j][i] += a[f][i] * b[f][j];
        }
}

long TransposeSymmetricMatrix(double** m, long n)
{
    // Starting at i + 1 exchanges a pair once; a full sweep would exchange it twice and restore
    // the original.
    for (long i = 0; i < n; i++)
        for (long j = i + 1; j < n; j++) std::swap(m[i][j], m[j][i]);
    return n;
}
