#include "numerics/matrix/SVDInverse.h"

#include "foundation/log/ErrorLog.h"
#include "numerics/matrix/MatrixInversion.h"
#include "numerics/matrix/MatrixStorage.h"

#include <cmath>
#include <new>

namespace {

// Plain root of the sum of squares: the Givens rotations of the decomposition use it so.
double PlainHypot(double f, double g)
{
    return std::sqrt(f * f + g * g);
}

constexpr double kSmallestSingularValue = 1e-6;
constexpr int kMostSweeps = 30;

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
    double* rv1 = new (std::nothrow) double[n + 1]();
    if (!temp || !rv1) {
        if (temp) KillAMatrix(temp, n + 1);
        delete[] rv1;
        return 0;
    }
    const int m = n;
    int l = 1, nm = 0;
    double g = 0.0, scale = 0.0, anorm = 0.0, s, f, h, c, x, y, z;

    // Householder reduction to bidiagonal form.
    for (int i = 1; i <= n; i++) {
        l = i + 1;
        rv1[i] = scale * g;
        g = s = scale = 0.0;
        for (int k = i; k <= m; k++) scale += std::fabs(a[k][i]);
        if (scale != 0.0) {
            for (int k = i; k <= m; k++) {
                a[k][i] /= scale;
                s += a[k][i] * a[k][i];
            }
            f = a[i][i];
            g = -signII(std::sqrt(s), f);
            h = f * g - s;
            a[i][i] = f - g;
            for (int j = l; j <= n; j++) {
                s = 0.0;
                for (int k = i; k <= m; k++) s += a[k][i] * a[k][j];
                f = s / h;
                for (int k = i; k <= m; k++) a[k][j] += f * a[k][i];
            }
            for (int k = i; k <= m; k++) a[k][i] *= scale;
        }
        w[i] = scale * g;
        g = s = scale = 0.0;
        if (i != n) {
            for (int k = l; k <= n; k++) scale += std::fabs(a[i][k]);
            if (scale != 0.0) {
                for (int k = l; k <= n; k++) {
                    a[i][k] /= scale;
                    s += a[i][k] * a[i][k];
                }
                f = a[i][l];
                g = -signII(std::sqrt(s), f);
                h = f * g - s;
                a[i][l] = f - g;
                for (int k = l; k <= n; k++) rv1[k] = a[i][k] / h;
                for (int j = l; j <= m; j++) {
                    s = 0.0;
                    for (int k = l; k <= n; k++) s += a[j][k] * a[i][k];
                    for (int k = l; k <= n; k++) a[j][k] += s * rv1[k];
                }
                for (int k = l; k <= n; k++) a[i][k] *= scale;
            }
        }
        const double size = std::fabs(w[i]) + std::fabs(rv1[i]);
        if (size > anorm) anorm = size;
    }
    // Right-hand transformations into v.
    for (int i = n; i >= 1; i--) {
        if (i < n) {
            if (g != 0.0) {
                for (int j = l; j <= n; j++) v[j][i] = (a[i][j] / a[i][l]) / g;
                for (int j = l; j <= n; j++) {
                    s = 0.0;
                    for (int k = l; k <= n; k++) s += a[i][k] * v[k][j];
                    for (int k = l; k <= n; k++) v[k][j] += s * v[k][i];
                }
            }
            for (int j = l; j <= n; j++) v[i][j] = v[j][i] = 0.0;
        }
        v[i][i] = 1.0;
        g = rv1[i];
        l = i;
    }
    // Left-hand transformations: a becomes U.
    for (int i = n; i >= 1; i--) {
        l = i + 1;
        g = w[i];
        for (int j = l; j <= n; j++) a[i][j] = 0.0;
        if (g != 0.0) {
            g = 1.0 / g;
            for (int j = l; j <= n; j++) {
                s = 0.0;
                for (int k = l; k <= m; k++) s += a[k][i] * a[k][j];
                f = (s / a[i][i]) * g;
                for (int k = i; k <= m; k++) a[k][j] += f * a[k][i];
            }
            for (int j = i; j <= m; j++) a[j][i] *= g;
        } else {
            for (int j = i; j <= m; j++) a[j][i] = 0.0;
        }
        a[i][i] += 1.0;
    }
    // Diagonalisation of the bidiagonal form by implicitly shifted QR.
    for (int k = n; k >= 1; k--) {
        for (int its = 1; its <= kMostSweeps; its++) {
            bool flag = true;
            for (l = k; l >= 1; l--) {
                nm = l - 1;
                // rv1[1] is always 0, so w[0] is never reached.
                if (std::fabs(rv1[l]) + anorm == anorm) {
                    flag = false;
                    break;
                }
                if (std::fabs(w[nm]) + anorm == anorm) break;
            }
            if (flag) {
                c = 0.0;
                s = 1.0;
                for (int i = l; i <= k; i++) {
                    f = s * rv1[i];
                    rv1[i] = c * rv1[i];
                    if (std::fabs(f) + anorm == anorm) break;
                    g = w[i];
                    h = PlainHypot(f, g);
                    w[i] = h;
                    h = 1.0 / h;
                    c = g * h;
                    s = -f * h;
                    for (int j = 1; j <= m; j++) {
                        y = a[j][nm];
                        z = a[j][i];
                        a[j][nm] = y * c + z * s;
                        a[j][i] = z * c - y * s;
                    }
                }
            }
            z = w[k];
            if (l == k) {
                if (z < 0.0) {
                    w[k] = -z;
                    for (int j = 1; j <= n; j++) v[j][k] = -v[j][k];
                }
                break;
            }
            if (its == kMostSweeps) break;   // move on with the values reached
            x = w[l];
            nm = k - 1;
            y = w[nm];
            g = rv1[nm];
            h = rv1[k];
            f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
            g = PlainHypot(f, 1.0);
            f = ((x - z) * (x + z) + h * ((y / (f + signII(g, f))) - h)) / x;
            c = s = 1.0;
            for (int j = l; j <= nm; j++) {
                const int i = j + 1;
                g = rv1[i];
                y = w[i];
                h = s * g;
                g = c * g;
                z = PlainHypot(f, h);
                rv1[j] = z;
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                for (int jj = 1; jj <= n; jj++) {
                    x = v[jj][j];
                    z = v[jj][i];
                    v[jj][j] = x * c + z * s;
                    v[jj][i] = z * c - x * s;
                }
                z = PlainHypot(f, h);
                w[j] = z;
                if (z != 0.0) {
                    z = 1.0 / z;
                    c = f * z;
                    s = h * z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                for (int jj = 1; jj <= m; jj++) {
                    y = a[jj][j];
                    z = a[jj][i];
                    a[jj][j] = y * c + z * s;
                    a[jj][i] = z * c - y * s;
                }
            }
            rv1[l] = 0.0;
            rv1[k] = f;
            w[k] = x;
        }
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
    delete[] rv1;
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
