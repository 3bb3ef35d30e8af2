/*
 * Provides vector and matrix arithmetic over indices 1..n, from filling and copying up to
 * products, averages and a general inverse. Most routines are single passes over storage supplied
 * by the caller, and the larger ones are composed from them. The general inverse factorises a
 * row-exchanged matrix into triangular factors, inverts these, multiplies the results and then
 * undoes the exchanges. No state is kept between calls, so intermediate results live in work
 * arrays passed as arguments.
 */
#include "numerics/matrix/OneBasedMatrixOperations.h"

#include <cmath>
#include <utility>

void SetAllElementsToValue(double* v, double x, long n)
{
    for (long i = 1; i <= n; i++) v[i] = x;
}

void SetAllElementsToIntegerValue(int32_t* v, int32_t x, long n)
{
    for (long i = 1; i <= n; i++) v[i] = x;
}

void SetAllElementsOfMatrixToValue(double** m, double x, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) m[i][j] = x;
}

void SetAllElementsOfIntegerMatrixToValue(int32_t** m, int32_t x, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) m[i][j] = x;
}

void CopyVectorToVector(double* to, double* from, long n)
{
    for (long i = 1; i <= n; i++) to[i] = from[i];
}

void CopyIntegerVectorToVector(int32_t* to, int32_t* from, long n)
{
    for (long i = 1; i <= n; i++) to[i] = from[i];
}

void CopyMatrixToMatrix(double** to, double** from, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) to[i][j] = from[i][j];
}

void CopyIntegerMatrixToMatrix(int32_t** to, int32_t** from, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) to[i][j] = from[i][j];
}

void ExtractRowFromMatrix(double* to, double** m, long n, long, long row)
{
    // Here n is the number of columns to copy, and the row index comes last.
    for (long j = 1; j <= n; j++) to[j] = m[row][j];
}

void VectorAddition(double* c, double* a, double* b, long n)
{
    // Entry i is read before it is written and no other entry is involved, so c may be a or b; the
    // same holds for the subtractions and scalings with equal positions.
    for (long i = 1; i <= n; i++) c[i] = a[i] + b[i];
}

void MatrixAddition(double** c, double** a, double** b, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) c[i][j] = a[i][j] + b[i][j];
}

void VectorSubtraction(double* c, double* a, double* b, long n)
{
    for (long i = 1; i <= n; i++) c[i] = a[i] - b[i];
}

void MatrixSubtraction(double** c, double** a, double** b, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) c[i][j] = a[i][j] - b[i][j];
}

void MatrixSubtractionSpecial(double** c, double** a, long offset, double** b, long rows, long columns, long)
{
    // An offset of 1 gives the ordinary difference. With offset 3 and two columns, columns 3 and 4
    // of a are paired with columns 1 and 2 of b, so a needs columns up to offset + columns - 1.
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) c[i][j] = a[i][offset + j - 1] - b[i][j];
}

void ScaleVector(double* to, double s, double* from, long n)
{
    for (long i = 1; i <= n; i++) to[i] = s * from[i];
}

void ScaleMatrix(double** to, double s, double** from, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) to[i][j] = s * from[i][j];
}

double EvaluateScalar(double* a, double* b, long n)
{
    double sum = 0.0;
    for (long i = 1; i <= n; i++) sum += a[i] * b[i];
    return sum;
}

void MatrixMultiplicationVector(double* y, double** m, double* x, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++) {
        // y is cleared and summed in place while x is still being read, so the two must be
        // separate vectors.
        y[i] = 0.0;
        for (long j = 1; j <= columns; j++) y[i] += m[i][j] * x[j];
    }
}

void MatrixMultiplicationVector2(double* y, double* x, double** m, long rows, long columns, long)
{
    for (long j = 1; j <= columns; j++) {
        y[j] = 0.0;
        // The sum runs down column j, which gives the product with the transpose of m without
        // forming it.
        for (long i = 1; i <= rows; i++) y[j] += x[i] * m[i][j];
    }
}

void MatrixMultiplication(double** m, double* a, double* b, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) m[i][j] = a[i] * b[j];
}

void MatrixMultiplication3(double** c, double** a, double** b, long rows, long inner, long columns, long, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) {
            // c is overwritten while a and b are still needed for later elements, so it must be
            // distinct from both.
            c[i][j] = 0.0;
            for (long k = 1; k <= inner; k++) c[i][j] += a[i][k] * b[k][j];
        }
}

void QuadraticMatrixMultiplication1(double** r, double** a, double** b, double** c, double** w, long n,
                                    long m, long, long)
{
    // w takes the inner product first and needs m rows and n columns. b and c are finished with
    // before r is written, but r must not share storage with a or w. When a is the transpose of c,
    // the result is the n-by-n form c' b c.
    MatrixMultiplication3(w, b, c, m, m, n, 0, 0);
    MatrixMultiplication3(r, a, w, n, m, n, 0, 0);
}

void QuadraticMatrixMultiplication2(double** r, double** a, double** b, double** c, double** w, long n,
                                    long m, long, long)
{
    // The same two steps with the roles of n and m exchanged: w is now n by m and the result m by
    // m.
    MatrixMultiplication3(w, b, c, n, n, m, 0, 0);
    MatrixMultiplication3(r, a, w, m, n, m, 0, 0);
}

double EvaluateScalarTimesMatrixElement(double* x, double** m, double* v, double* work, long n, long)
{
    // work is filled before v is read, so it must be separate from v as well as from x. For x =
    // (1, 2), m = {{1, 0}, {0, 3}} and v = (4, 5), work becomes (1, 6) and the answer is 4 + 30 =
    // 34.
    MatrixMultiplicationVector2(work, x, m, n, n, 0);
    return EvaluateScalar(work, v, n);
}

void FillInTheLowerHalfOfTheSymmetricMatrix(double** m, long n, long)
{
    for (long i = 1; i <= n; i++)
        for (long j = i + 1; j <= n; j++) m[j][i] = m[i][j];
}

void TransposeMatrix(double** t, double** m, long rows, long columns, long, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) t[j][i] = m[i][j];
}

void ChangeAVectorToAMatrix(double** m, double* v, long n, long start, long)
{
    long k = start;
    // Element (i, j) comes from v[start + j(j - 1)/2 + i - 1]. With start 1 and n = 3, v[1..6]
    // fills (1,1), (1,2), (2,2), (1,3), (2,3), (3,3). The part below the diagonal is not written;
    // FillInTheLowerHalfOfTheSymmetricMatrix can complete it.
    for (long j = 1; j <= n; j++)
        for (long i = 1; i <= j; i++) m[i][j] = v[k++];
}

void ChangeAMatrixToAVector(double** m, double* v, long n, long start, long)
{
    long k = start;
    // Walks in the same order as ChangeAVectorToAMatrix, so the two undo each other for the upper
    // triangle. It writes n(n + 1)/2 entries.
    for (long j = 1; j <= n; j++)
        for (long i = 1; i <= j; i++) v[k++] = m[i][j];
}

void InverseOfSquareMatrix2_2(double** inverse, double** m, long)
{
    const double d = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    // All four elements are read before the first write, so inverse may be m itself. For {{4, 7},
    // {2, 6}} the determinant is 10 and the result {{0.6, -0.7}, {-0.2, 0.4}}.
    const double a11 = m[1][1], a12 = m[1][2], a21 = m[2][1], a22 = m[2][2];
    inverse[1][1] = a22 / d;
    inverse[1][2] = -a12 / d;
    inverse[2][1] = -a21 / d;
    inverse[2][2] = a11 / d;
}

void InverseOfDiagonalSquareMatrix(double** inverse, double** d, long n, long)
{
    // Clearing comes before d is read, so inverse and d must be separate matrices. Elements of d
    // off the diagonal are ignored, and those on it must not be 0.
    SetAllElementsOfMatrixToValue(inverse, 0.0, n, n, 0);
    for (long i = 1; i <= n; i++) inverse[i][i] = 1.0 / d[i][i];
}

void SwapRowContents(double** m, long row1, long row2, long n, long)
{
    // Values are exchanged, not row pointers, so pointers to a row held elsewhere keep naming the
    // same row number. n is the number of columns here and the number of rows in
    // SwapColumnContents.
    for (long j = 1; j <= n; j++) std::swap(m[row1][j], m[row2][j]);
}

void SwapColumnContents(double** m, long column1, long column2, long n, long)
{
    for (long i = 1; i <= n; i++) std::swap(m[i][column1], m[i][column2]);
}

void SwapVectorContents(double* a, double* b, long n)
{
    for (long i = 1; i <= n; i++) std::swap(a[i], b[i]);
}

void SwapMatrixContents(double** a, double** b, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++)
        for (long j = 1; j <= columns; j++) std::swap(a[i][j], b[i][j]);
}

void AverageEachRowOfMatrix(double* means, double** m, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++) {
        means[i] = 0.0;
        for (long j = 1; j <= columns; j++) means[i] += m[i][j];
        // columns must be at least 1, otherwise this divides 0 by 0.
        means[i] /= static_cast<double>(columns);
    }
}

void AverageEachColumnOfMatrix(double* means, double** m, long rows, long columns, long)
{
    for (long j = 1; j <= columns; j++) {
        means[j] = 0.0;
        for (long i = 1; i <= rows; i++) means[j] += m[i][j];
        means[j] /= static_cast<double>(rows);
    }
}

void StandardDeviationOfEachRow(double* s, double** m, double centre, long rows, long columns, long)
{
    for (long i = 1; i <= rows; i++) {
        s[i] = 0.0;
        // Deviations are taken from the centre passed in, not from the mean of the row. A row (1,
        // 3) with centre 2 gives sqrt((1 + 1) / 2) = 1.
        for (long j = 1; j <= columns; j++) s[i] += (m[i][j] - centre) * (m[i][j] - centre);
        s[i] = std::sqrt(s[i] / static_cast<double>(columns));
    }
}

void StandardDeviationOfEachColumn(double* s, double** m, double centre, long rows, long columns, long)
{
    for (long j = 1; j <= columns; j++) {
        s[j] = 0.0;
        for (long i = 1; i <= rows; i++) s[j] += (m[i][j] - centre) * (m[i][j] - centre);
        s[j] = std::sqrt(s[j] / static_cast<double>(rows));
    }
}

void InvertTheSquareMatrixMain(double** inverse, double** a, double** u, double** l, double** uInverse,
                               double** lInverse, int32_t* permutation, long n, long, long)
{
    // permutation[i] names the original row of a that now stands at position i.
    for (long i = 1; i <= n; i++) permutation[i] = static_cast<int32_t>(i);
    SetAllElementsOfMatrixToValue(l, 0.0, n, n, 0);
    SetAllElementsOfMatrixToValue(u, 0.0, n, n, 0);
    SetAllElementsOfMatrixToValue(lInverse, 0.0, n, n, 0);
    SetAllElementsOfMatrixToValue(uInverse, 0.0, n, n, 0);

    bool factorised = true;
    for (long j = 1; j <= n && factorised; j++) {
        long p = j;
        for (long r = j + 1; r <= n; r++)
            if (std::fabs(a[r][j]) > std::fabs(a[p][j])) p = r;
        if (p != j) {
            SwapRowContents(a, j, p, n, 0);
            // Columns 1..j - 1 of l are already computed and must move with their rows. u needs no
            // exchange, since its rows from j on are still zero.
            SwapRowContents(l, j, p, n, 0);
            std::swap(permutation[j], permutation[p]);
        }
        // u carries the unit diagonal and l the pivots, so the division below is by l[j][j].
        u[j][j] = 1.0;
        double sum = a[j][j];
        for (long k = 1; k < j; k++) sum -= l[j][k] * u[k][j];
        l[j][j] = sum;
        if (l[j][j] == 0.0) {
            factorised = false;
            break;
        }
        // One pass completes column j of l and row j of u. Both use only columns and rows before
        // j, and a itself is read but not reduced, which is why exchanging its rows back restores
        // it.
        for (long i = j + 1; i <= n; i++) {
            double li = a[i][j];
            for (long k = 1; k < j; k++) li -= l[i][k] * u[k][j];
            l[i][j] = li;
            double ui = a[j][i];
            for (long k = 1; k < j; k++) ui -= l[j][k] * u[k][i];
            u[j][i] = ui / l[j][j];
        }
    }

    if (factorised) {
        // Forward substitution: row i of lInverse needs the rows above it, so i must ascend.
        for (long i = 1; i <= n; i++)
            for (long k = 1; k <= i; k++) {
                double sum = (i == k) ? 1.0 : 0.0;
                for (long c = k; c < i; c++) sum -= l[i][c] * lInverse[c][k];
                lInverse[i][k] = sum / l[i][i];
            }
        // Back substitution: row i needs the rows below it, so i must descend. The unit diagonal
        // of u makes a division unnecessary.
        for (long i = n; i >= 1; i--)
            for (long c = i; c <= n; c++) {
                double sum = (i == c) ? 1.0 : 0.0;
                for (long g = i + 1; g <= c; g++) sum -= u[i][g] * uInverse[g][c];
                uInverse[i][c] = sum;
            }
        MatrixMultiplication3(inverse, uInverse, lInverse, n, n, n, 0, 0);
    }

    // Undo the row exchanges: a regains its order, and the inverse of the row-exchanged
    // matrix becomes the inverse of a by the matching column exchanges.
    for (long j = 1; j <= n; j++) {
        // Positions before j are already settled, so the search starts at j. The loop also runs
        // after a zero pivot, to give a back its row order. For {{0, 2}, {4, 0}} permutation is
        // (2, 1) and the product is {{0.25, 0}, {0, 0.5}}; exchanging columns 1 and 2 gives {{0,
        // 0.25}, {0.5, 0}}.
        long q = j;
        while (q <= n && permutation[q] != j) q++;
        if (q <= n && q != j) {
            SwapColumnContents(inverse, j, q, n, 0);
            SwapRowContents(a, j, q, n, 0);
            std::swap(permutation[j], permutation[q]);
        }
    }
}
