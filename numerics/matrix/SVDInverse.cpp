#include "numerics/matrix/SVDInverse.h"

#include "foundation/log/ErrorLog.h"
#include "numerics/fit/SingularValueDecomposition.h"
#include "numerics/matrix/MatrixInversion.h"
#include "numerics/matrix/MatrixStorage.h"

#include <cmath>
#include <new>

namespace {

constexpr double kSmallestSingularValue = 1e-6;
// The inverse takes what 30 sweeps reach without complaint, and forms its rotations' lengths
// as plain roots of the sums of squares.
constexpr SingularValueSweeps kInverseSweeps = {30, SweepLimit::Stands, RotationLength::Plain};

}  // namespace

double signII(double a, double b)
{
    return b >= 0.0 ? std::fabs(a) : -std::fabs(a);
}

double l_sqr(double x)
{
    return x * x;
}

int Matrix_Inverse_Alg_V(double** a, int n, double** inverse, double** v, double* w)
{
    if (n < 1) return 1;
    double** temp = CreateAMatrix(n + 1, n + 1, 0.0);
    if (!temp) return 0;
    if (!SingularValueDecompositionSweeps(a, n, n, w, v, kInverseSweeps)) {
        KillAMatrix(temp, n + 1);
        return 0;
    }
    // V diag(1/w) U^T, dropping the singular values below the threshold.
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++)
            temp[i][j] = (w[j] >= kSmallestSingularValue) ? v[i][j] / w[j] : 0.0;
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) {
            double sum = 0.0;
            for (int k = 1; k <= n; k++) sum += temp[i][k] * a[j][k];
            inverse[i][j] = sum;
        }
    KillAMatrix(temp, n + 1);
    return 1;
}

void Matrix_Shift_II(double** from, double** to, int n)
{
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) to[i + 1][j + 1] = from[i][j];
}

void Matrix_Shift_III(double** to, double** from, int n)
{
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) to[i][j] = from[i + 1][j + 1];
}

int MatInverse_IVStatus(double** a, long n)
{
    if (n < 1) return 1;
    const long size = n + 1;
    double* w = new (std::nothrow) double[size]();
    double** copy = CreateAMatrix(size, size, 0.0);
    double** inverse = CreateAMatrix(size, size, 0.0);
    double** v = CreateAMatrix(size, size, 0.0);
    int status = 0;
    if (w && copy && inverse && v) {
        Matrix_Shift_II(a, copy, static_cast<int>(n));
        status = Matrix_Inverse_Alg_V(copy, static_cast<int>(n), inverse, v, w);
        // A failed decomposition must not hand back a zero "inverse": a stays as it was.
        if (status) Matrix_Shift_III(a, inverse, static_cast<int>(n));
    }
    if (!status) SendCharMessage("MatInverse_IV: no memory for the decomposition", n);
    delete[] w;
    if (copy) KillAMatrix(copy, size);
    if (inverse) KillAMatrix(inverse, size);
    if (v) KillAMatrix(v, size);
    return status;
}

void MatInverse_IV(double** a, long n)
{
    MatInverse_IVStatus(a, n);
}

void Matrix_Mult_TypeIII(double** c, double** a, double** b, int rowsA, int columnsA, int rowsB,
                         int columnsB, bool& mismatch)
{
    if (columnsA != rowsB) {
        mismatch = true;
        return;
    }
    mismatch = false;
    MultiplyMatrixAByMatrixBToFormC(a, b, c, rowsA, columnsA, columnsB);
}

int Matrix_Transpose_TypeII(double** to, double** from, int rows, int columns)
{
    // Kept as the callers know it: a 1-by-1 "transpose" copies nothing.
    if (rows == 1 && columns == 1) return 1;
    for (int i = 0; i < rows; i++)
        for (int j = 0; j < columns; j++) to[j][i] = from[i][j];
    return 0;
}

void RootsOfNonSymmetricMatrix(double** a, long n, long& roots, double tolerance, double** vectors,
                               double* values, double* work, double& trace, double& totalPercent)
{
    trace = 0.0;
    totalPercent = 0.0;
    for (long i = 0; i < n; i++) trace += a[i][i];
    if (n < 1) {
        roots = 0;
        return;
    }
    double* left = new (std::nothrow) double[n];
    double* u = new (std::nothrow) double[n];
    if (!left || !u) {
        delete[] left;
        delete[] u;
        SendCharMessage("RootsOfNonSymmetricMatrix: no memory", n);
        roots = 0;
        return;
    }
    const long wanted = roots < n ? roots : n;
    long accepted = 0;
    for (long j = 0; j < wanted; j++) {
        for (long i = 0; i < n; i++) work[i] = left[i] = 1.0;
        values[j] = 1.0;
        double h = 1.0, s = 0.0;
        for (int pass = 0; pass < 100; pass++) {
            // A vanished root leaves nothing to normalise by: stop before dividing by 0.
            if (values[j] == 0.0 || h == 0.0 || !std::isfinite(values[j]) || !std::isfinite(h)) break;
            for (long i = 0; i < n; i++) {
                vectors[i][j] = work[i] / values[j];
                u[i] = left[i] / h;
            }
            s = 0.0;
            double t = 0.0;
            for (long i = 0; i < n; i++) {
                double r = 0.0, lsum = 0.0;
                for (long k = 0; k < n; k++) {
                    r += a[i][k] * vectors[k][j];
                    lsum += a[k][i] * u[k];
                }
                work[i] = r;
                left[i] = lsum;
            }
            for (long i = 0; i < n; i++) {
                s += work[i] * vectors[i][j];
                t += left[i] * u[i];
            }
            values[j] = std::sqrt(std::fabs(s));
            h = std::sqrt(std::fabs(t));
        }
        if (!(s >= tolerance * tolerance)) break;   // not accepted (a NaN s neither)
        double d = 0.0;
        for (long i = 0; i < n; i++) d += vectors[i][j] * u[i];
        if (d == 0.0) break;
        for (long i = 0; i < n; i++)
            for (long k = 0; k < n; k++) a[i][k] -= vectors[i][j] * u[k] * values[j] / d;
        accepted = j + 1;
    }
    // The roots that passed are counted in full (j of them when root j fails).
    roots = accepted;
    for (long j = 0; j < accepted; j++) {
        work[j] = values[j] / trace * 100.0;
        totalPercent += work[j];
    }
    delete[] left;
    delete[] u;
}
