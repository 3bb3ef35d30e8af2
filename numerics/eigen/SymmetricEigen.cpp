#include "numerics/eigen/SymmetricEigen.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/matrix/MatrixStorage.h"

#include <cmath>
#include <new>
#include <utility>

namespace {

double MachineEpsilonOfDoubles()
{
    if (TheGlobalApplicationFlags && TheGlobalApplicationFlags->machineEpsilon > 0)
        return TheGlobalApplicationFlags->machineEpsilon;
    return 0x1p-53;
}

double sgn(double x)
{
    return x >= 0 ? 1.0 : -1.0;
}

// Views that let one algorithm address 1-based storage directly, or 0-based storage as if it
// were 1-based, without ever forming a pointer before the start of an array.
struct MatrixView {
    double** m;
    long shift;   // 0: entry (i, j) is m[i][j]; 1: it is m[i - 1][j - 1]
    double& operator()(long i, long j) const { return m[i - shift][j - shift]; }
};

struct VectorView {
    double* v;
    long shift;
    double& operator[](long i) const { return v[i - shift]; }
};

void JacobiRotate(double** a, double** v, long first, long last, long p, long q, double eps)
{
    const double app = a[p][p], aqq = a[q][q], apq = a[p][q];
    double c, s, c2;
    if (std::fabs(app - aqq) > eps) {
        const double theta = (app - aqq) / (2.0 * apq);
        // sgn(θ)·√(θ² + 1) - θ, formed without the cancellation that leaves nothing of it
        // once θ is large (a small entry between distinct diagonal entries, the last sweeps).
        const double t = sgn(theta) / (std::fabs(theta) + std::hypot(theta, 1.0));
        c = 1.0 / std::sqrt(t * t + 1.0);
        s = t * c;
        c2 = c * c;
    } else {   // equal diagonal entries: the 45-degree rotation
        c = 0.7071067811865476;
        s = sgn(apq) * 0.7071067811865476;
        c2 = 0.5000000000000001;
    }
    for (long r = first; r <= last; r++) {
        if (r == p || r == q) continue;
        const double x = a[p][r], y = a[q][r];
        a[p][r] = a[r][p] = c * x + s * y;
        a[q][r] = a[r][q] = c * y - s * x;
    }
    const double s2 = s * s;
    a[p][p] = c2 * app + 2.0 * apq * c * s + s2 * aqq;
    a[q][q] = s2 * app - 2.0 * apq * c * s + c2 * aqq;
    // The rotation is chosen to clear the pair; what the formula would leave is rounding.
    a[p][q] = a[q][p] = 0.0;
    for (long r = first; r <= last; r++) {
        const double x = v[p][r], y = v[q][r];
        v[p][r] = c * x + s * y;
        v[q][r] = c * y - s * x;
    }
}

void ThresholdRotate(double** a, double** v, long n, long l, long m)
{
    const double all = a[l][l], amm = a[m][m], alm = a[l][m];
    const double x = 0.5 * (all - amm), y = -alm;
    double w = y / std::sqrt(y * y + x * x);
    if (x < 0) w = -w;
    double D;
    if (w * w > 1.0) {
        SendCharMessage("1 Eig");
        D = 0.0;
    } else {
        D = 1.0 - w * w;
    }
    const double s = w / std::sqrt(2.0 * (1.0 + std::sqrt(D)));
    const double s2 = s * s;
    if (s2 > 1.0) SendCharMessage("Warning 2 Eig");
    const double c = std::sqrt(1.0 - s2), c2 = c * c;
    for (long i = 0; i < n; i++) {
        if (i == l || i == m) continue;
        const double xi = a[i][l];
        a[i][l] = c * xi - s * a[i][m];
        a[i][m] = s * xi + c * a[i][m];
    }
    for (long i = 0; i < n; i++) {
        const double xi = v[i][l];
        v[i][l] = c * xi - s * v[i][m];
        v[i][m] = s * xi + c * v[i][m];
    }
    const double k = 2.0 * alm * s * c;
    a[l][l] = c2 * all + s2 * amm - k;
    a[m][m] = s2 * all + c2 * amm + k;
    a[l][m] = a[m][l] = (all - amm) * s * c + (c2 - s2) * alm;
    for (long i = 0; i < n; i++) {
        a[l][i] = a[i][l];
        a[m][i] = a[i][m];
    }
}

void Householder(MatrixView a, long n, VectorView d, VectorView e)
{
    for (long i = n; i >= 2; i--) {
        const long l = i - 1;
        double h = 0.0;
        if (l > 1) {
            double scale = 0.0;
            for (long k = 1; k <= l; k++) scale += std::fabs(a(i, k));
            if (scale == 0.0) {
                e[i] = a(i, l);
            } else {
                for (long k = 1; k <= l; k++) {
                    a(i, k) /= scale;
                    h += a(i, k) * a(i, k);
                }
                double f = a(i, l);
                double g = f > 0 ? -std::sqrt(h) : std::sqrt(h);
                e[i] = scale * g;
                h -= f * g;
                a(i, l) = f - g;
                f = 0.0;
                for (long j = 1; j <= l; j++) {
                    a(j, i) = a(i, j) / h;
                    g = 0.0;
                    for (long k = 1; k <= j; k++) g += a(j, k) * a(i, k);
                    for (long k = j + 1; k <= l; k++) g += a(k, j) * a(i, k);
                    e[j] = g / h;
                    f += e[j] * a(i, j);
                }
                const double hh = f / (h + h);
                for (long j = 1; j <= l; j++) {
                    f = a(i, j);
                    g = e[j] - hh * f;
                    e[j] = g;
                    for (long k = 1; k <= j; k++) a(j, k) -= (f * e[k] + g * a(i, k));
                }
            }
        } else {
            e[i] = a(i, l);
        }
        d[i] = h;
    }
    if (n < 1) return;
    d[1] = 0.0;
    e[1] = 0.0;
    for (long i = 1; i <= n; i++) {
        const long l = i - 1;
        if (d[i] != 0.0) {
            for (long j = 1; j <= l; j++) {
                double g = 0.0;
                for (long k = 1; k <= l; k++) g += a(i, k) * a(k, j);
                for (long k = 1; k <= l; k++) a(k, j) -= g * a(k, i);
            }
        }
        d[i] = a(i, i);
        a(i, i) = 1.0;
        for (long j = 1; j <= l; j++) a(j, i) = a(i, j) = 0.0;
    }
}

int TridiagonalQL(VectorView d, VectorView e, long n, MatrixView z, long maxIterations)
{
    if (n < 1) return 1;
    for (long i = 2; i <= n; i++) e[i - 1] = e[i];
    e[n] = 0.0;
    for (long l = 1; l <= n; l++) {
        long iterations = 0;
        for (;;) {
            long m = l;
            for (; m <= n - 1; m++) {
                const double dd = std::fabs(d[m]) + std::fabs(d[m + 1]);
                if (std::fabs(e[m]) + dd == dd) break;
            }
            if (m == l) break;
            if (iterations == maxIterations) return 0;
            double g = (d[l + 1] - d[l]) / (2.0 * e[l]);
            double r = std::sqrt(g * g + 1.0);
            g = d[m] - d[l] + e[l] / (g + (g < 0 ? -std::fabs(r) : std::fabs(r)));
            double s = 1.0, c = 1.0, p = 0.0;
            for (long i = m - 1; i >= l; i--) {
                double f = s * e[i];
                const double b = c * e[i];
                if (std::fabs(f) >= std::fabs(g)) {
                    c = g / f;
                    r = std::sqrt(c * c + 1.0);
                    e[i + 1] = f * r;
                    s = 1.0 / r;
                    c *= s;
                } else {
                    s = f / g;
                    r = std::sqrt(s * s + 1.0);
                    e[i + 1] = g * r;
                    c = 1.0 / r;
                    s *= c;
                }
                g = d[i + 1] - p;
                r = (d[i] - g) * s + 2.0 * c * b;
                p = s * r;
                d[i + 1] = g + p;
                g = c * r - b;
                for (long k = 1; k <= n; k++) {
                    f = z(k, i + 1);
                    z(k, i + 1) = s * z(k, i) + c * f;
                    z(k, i) = c * z(k, i) - s * f;
                }
            }
            d[l] -= p;
            e[l] = g;
            e[m] = 0.0;
            iterations++;
        }
    }
    return 1;
}

}  // namespace

long Jacobi(double** a, long first, long last, long maxSweeps, double** v, double* d, double scale)
{
    const double eps = MachineEpsilonOfDoubles();
    const double t = eps * 1e7 * scale;
    for (long i = first; i <= last; i++)
        for (long j = first; j <= last; j++) v[i][j] = (i == j) ? 1.0 : 0.0;
    long sweeps = 0;
    long polishing = 0;   // sweeps made after none was above the threshold
    constexpr long kMostPolishingSweeps = 30;
    for (;;) {
        sweeps++;
        // The threshold in the units of the matrix: √(m·Σd²), which is Σd² itself for a
        // diagonal of ones (a correlation matrix) but follows the matrix when its entries
        // are larger or smaller. Σd² alone grew with their square and left a covariance of
        // data in large units unrotated, its diagonal taken for its eigenvalues.
        double sum = 0.0;
        for (long i = first; i <= last; i++) sum += a[i][i] * a[i][i];
        const double threshold = std::sqrt(static_cast<double>(last - first + 1) * sum) * t;
        bool above = false;
        for (long p = first; p < last && !above; p++)
            for (long q = p + 1; q <= last && !above; q++) above = std::fabs(a[p][q]) > threshold;
        // The threshold only hurries the first sweeps: an entry just below it still turns
        // the eigenvectors by about its size over the gap of the two eigenvalues (1e-9 of
        // the matrix, 8 digits). Once no entry is above it, sweeps go on rotating every
        // entry that still counts beside both its diagonal entries, and the iteration ends
        // with a sweep that finds none: the vectors are then as good as rounding allows.
        // (Convergence is quadratic by then: two or three sweeps; the bound only guards.)
        if (!above) polishing++;
        bool rotated = false;
        for (long p = first; p < last; p++)
            for (long q = p + 1; q <= last; q++) {
                const double apq = std::fabs(a[p][q]);
                const bool counts = above ? apq > threshold
                                          : apq != 0.0 && (std::fabs(a[p][p]) + 100.0 * apq != std::fabs(a[p][p]) ||
                                                           std::fabs(a[q][q]) + 100.0 * apq != std::fabs(a[q][q]));
                if (counts) {
                    JacobiRotate(a, v, first, last, p, q, eps);
                    rotated = true;
                }
            }
        if (!rotated || polishing > kMostPolishingSweeps || (polishing == 0 && sweeps > maxSweeps)) break;
    }
    for (long i = first; i <= last; i++) d[i] = a[i][i];
    if (polishing == 0) return 0;
    for (long i = first; i < last; i++) {
        long k = i;
        for (long j = i + 1; j <= last; j++)
            if (d[j] > d[k]) k = j;
        if (k != i) {
            std::swap(d[i], d[k]);
            for (long j = first; j <= last; j++) std::swap(v[i][j], v[k][j]);
        }
    }
    for (long i = first; i <= last; i++)
        if (v[i][first] < 0)
            for (long j = first; j <= last; j++) v[i][j] = -v[i][j];
    return sweeps;
}

int CoreEigenJacobiNew(double** a, double** v, long n, long maxSweeps)
{
    double* d = new (std::nothrow) double[static_cast<size_t>(n > 0 ? n : 0)];
    if (!d) return 0;
    // Without the backup a failed attempt could not be undone, so the solution is refused
    // rather than retried over a half-rotated matrix.
    double** backup = CreateCopyOfMatrix(a, n, n);
    if (!backup) {
        delete[] d;
        return 0;
    }
    double scale = 1.0;
    long h = 0;
    for (int attempt = 1; attempt <= 6; attempt++) {
        h = Jacobi(a, 0, n - 1, maxSweeps, v, d, scale);
        if (h == 0)
            for (long i = 0; i < n; i++)
                for (long j = 0; j < n; j++) a[i][j] = backup[i][j];
        scale *= 10.0;
        if (attempt >= 4) SendCharMessage("@yx7l2k", static_cast<long>(attempt + 1));
        if (h != 0) {
            for (long i = 0; i < n; i++) a[i][i] = d[i];
            break;
        }
    }
    delete[] d;
    KillAMatrix(backup, n);
    return h != 0 ? 1 : 0;
}

int CoreEigenJacobi(double** a, double** v, long n, long maxPasses)
{
    for (long i = 0; i < n; i++)
        for (long j = 0; j < n; j++) v[i][j] = (i == j) ? 1.0 : 0.0;
    double norm = 0.0;
    for (long i = 0; i < n; i++)
        for (long j = 0; j < n; j++)
            if (i != j) norm += a[i][j] * a[i][j];
    norm = std::sqrt(norm);
    if (norm != 0.0) {
        const double finalThreshold = MachineEpsilonOfDoubles() * norm / static_cast<double>(n);
        double threshold = norm;
        for (;;) {
            threshold /= static_cast<double>(n);
            long passes = 0;
            for (;;) {
                passes++;
                bool rotated = false;
                for (long m = 1; m < n; m++)
                    for (long l = 0; l < m; l++)
                        if (std::fabs(a[l][m]) >= threshold) {
                            ThresholdRotate(a, v, n, l, m);
                            rotated = true;
                        }
                if (passes > maxPasses) return 0;
                if (!rotated) break;
            }
            if (threshold <= finalThreshold) break;
        }
    }
    for (long j = 1; j < n; j++)
        for (long k = j; k >= 1 && a[k][k] > a[k - 1][k - 1]; k--) {
            std::swap(a[k][k], a[k - 1][k - 1]);
            for (long i = 0; i < n; i++) std::swap(v[i][k - 1], v[i][k]);
        }
    return 1;
}

void F_Householder_reduction_to_tridiagonal_form(double** a, long n, double* d, double* e)
{
    Householder(MatrixView{a, 0}, n, VectorView{d, 0}, VectorView{e, 0});
}

int F_Tridiagonal_QL_algorithm_Implicit(double* d, double* e, long n, double** z, long maxIterations)
{
    return TridiagonalQL(VectorView{d, 0}, VectorView{e, 0}, n, MatrixView{z, 0}, maxIterations);
}

int C_Calculate_EigenStructureOfSymmetricMat(double** a, long n, double* d)
{
    double* e = new (std::nothrow) double[static_cast<size_t>(n > 0 ? n : 0)];
    if (!e) return 0;
    const MatrixView view{a, 1};
    Householder(view, n, VectorView{d, 1}, VectorView{e, 1});
    const int result = TridiagonalQL(VectorView{d, 1}, VectorView{e, 1}, n, view, 100);
    delete[] e;
    return result;
}
