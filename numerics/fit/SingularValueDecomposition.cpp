/*
 * Computes singular value decompositions and uses them to solve least-squares problems. A matrix
 * is first reduced by reflections to two diagonals, w and rv1; the reflections are then multiplied
 * out into v and a, and rotation sweeps shrink rv1 until w holds the singular values. The fit
 * fills u with weighted basis values, decomposes it in place, zeroes the negligible singular
 * values and only then back-substitutes for the coefficients. Back substitution and the covariance
 * both treat a zero in w as a direction to leave out, so that clearing has to come before them.
 */
#include "numerics/fit/SingularValueDecomposition.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/stats/CentredSums.h"

#include <cmath>
#include <cstdio>
#include <new>

double pythagoreas(double a, double b)
{
    double absa = std::fabs(a);
    double absb = std::fabs(b);
    // The larger magnitude is taken out of the root, so only a ratio of at most 1 is squared: 3
    // and 4 give 4·√(1 + 0.5625) = 5, and two values of 1e200 do not overflow. Two zeros are
    // answered apart, since their ratio would be 0/0.
    if (absa > absb) return absa * std::sqrt(1.0 + SQR(absb / absa));
    return absb == 0.0 ? 0.0 : absb * std::sqrt(1.0 + SQR(absa / absb));
}

double SQR(double a)
{
    return a * a;
}

double SIGN(double a, double b)
{
    // A b of zero counts as positive, so a shift or reflection built with this never loses its
    // magnitude when b is 0.
    return b >= 0.0 ? std::fabs(a) : -std::fabs(a);
}

double FMAX(double a, double b)
{
    return a > b ? a : b;
}

long IMIN(long a, long b)
{
    return a < b ? a : b;
}

long IMAX(long a, long b)
{
    return b < a ? a : b;
}

void Fitpolynomial(double x, double* p, long np)
{
    // With np below 1 the array is left untouched; otherwise x = 3 and np = 4 give 1, 3, 9, 27.
    if (np < 1) return;
    p[1] = 1.0;
    for (long j = 2; j <= np; ++j) p[j] = p[j - 1] * x;
}

int SingularValueDecompositionSweeps(double** a, long m, long n, double* w, double** v,
                                     const SingularValueSweeps& sweeps)
{
    if (!a || !w || !v || m < 1 || n < 1) return 0;
    // A value that is not finite (an overflowed sum of squares upstream) makes every
    // convergence test fail, so each singular value would spend all its sweeps, at a cost of
    // the matrix's size each, before a decomposition that fails without convergence failed
    // anyway: it fails at once. (One that stands with what its sweeps reach keeps its answer.)
    for (long i = 1; i <= m && sweeps.limit == SweepLimit::Fails; ++i)
        for (long j = 1; j <= n; ++j)
            if (!std::isfinite(a[i][j])) {
                SendCharMessage("SingValDecomp: a value is not finite");
                return 0;
            }
    // Zero-filled, with element 0 unused. From here on every path has to reach the delete at the
    // end, which is why a failed convergence sets result instead of returning.
    double* rv1 = new (std::nothrow) double[n + 1]();
    if (!rv1) return 0;
    int result = 1;
    long l = 1;
    double g = 0.0, scale = 0.0, anorm = 0.0;
    double c, f, h, s, x, y, z;
    const auto length = [&sweeps](double p, double q) {
        return sweeps.length == RotationLength::Scaled ? pythagoreas(p, q) : std::sqrt(p * p + q * q);
    };

    // Householder reduction to upper bidiagonal form.
    for (long i = 1; i <= n; ++i) {
        l = i + 1;
        // Stores the superdiagonal element that the previous pass's row reflection produced. On
        // the first pass scale and g are still 0, which is what makes rv1[1] zero.
        rv1[i] = scale * g;
        g = s = scale = 0.0;
        if (i <= m) {
            // Dividing by the sum of magnitudes keeps the squares below in range. A column that is
            // all zero from row i down needs no reflection and gives w[i] = 0.
            for (long k = i; k <= m; ++k) scale += std::fabs(a[k][i]);
            if (scale != 0.0) {
                for (long k = i; k <= m; ++k) {
                    a[k][i] /= scale;
                    s += a[k][i] * a[k][i];
                }
                f = a[i][i];
                // g takes the sign opposite to f, so f - g adds magnitudes and cannot cancel. For
                // a column (3, 4) the scale is 7, g is -5/7 and w[i] becomes -5; signs are put
                // right only after convergence.
                g = -SIGN(std::sqrt(s), f);
                h = f * g - s;
                a[i][i] = f - g;
                // Applies the reflection to the columns on the right. h is minus half the squared
                // length of the reflection vector, hence the added multiple instead of a
                // subtracted one.
                for (long j = l; j <= n; ++j) {
                    s = 0.0;
                    for (long k = i; k <= m; ++k) s += a[k][i] * a[k][j];
                    f = s / h;
                    for (long k = i; k <= m; ++k) a[k][j] += f * a[k][i];
                }
                // The reflection vector stays in the column, at its original scale, because the
                // left-hand accumulation reads it from there.
                for (long k = i; k <= m; ++k) a[k][i] *= scale;
            }
        }
        w[i] = scale * g;
        g = s = scale = 0.0;
        // The same reflection for the row, right of the diagonal; the last column has nothing to
        // its right.
        if (i <= m && i != n) {
            for (long k = l; k <= n; ++k) scale += std::fabs(a[i][k]);
            if (scale != 0.0) {
                for (long k = l; k <= n; ++k) {
                    a[i][k] /= scale;
                    s += a[i][k] * a[i][k];
                }
                f = a[i][l];
                g = -SIGN(std::sqrt(s), f);
                h = f * g - s;
                a[i][l] = f - g;
                // rv1[l..n] serves as scratch space here. Each of these elements gets its real
                // value when the outer loop reaches its column.
                for (long k = l; k <= n; ++k) rv1[k] = a[i][k] / h;
                for (long j = l; j <= m; ++j) {
                    s = 0.0;
                    for (long k = l; k <= n; ++k) s += a[j][k] * a[i][k];
                    for (long k = l; k <= n; ++k) a[j][k] += s * rv1[k];
                }
                for (long k = l; k <= n; ++k) a[i][k] *= scale;
            }
        }
        // anorm is the yardstick for convergence: an element counts as zero when adding it to
        // anorm does not change anorm.
        anorm = FMAX(anorm, std::fabs(w[i]) + std::fabs(rv1[i]));
    }
    // Right-hand transformations into v.
    for (long i = n; i >= 1; --i) {
        // Works from the last column back, so l and g still belong to column i + 1, whose
        // reflection is stored in row i. Dividing by a[i][l] and then by g avoids forming their
        // product, which could underflow.
        if (i < n) {
            if (g != 0.0) {
                for (long j = l; j <= n; ++j) v[j][i] = (a[i][j] / a[i][l]) / g;
                for (long j = l; j <= n; ++j) {
                    s = 0.0;
                    for (long k = l; k <= n; ++k) s += a[i][k] * v[k][j];
                    for (long k = l; k <= n; ++k) v[k][j] += s * v[k][i];
                }
            }
            for (long j = l; j <= n; ++j) v[i][j] = v[j][i] = 0.0;
        }
        v[i][i] = 1.0;
        g = rv1[i];
        l = i;
    }
    // Left-hand transformations into a.
    for (long i = IMIN(m, n); i >= 1; --i) {
        l = i + 1;
        g = w[i];
        for (long j = l; j <= n; ++j) a[i][j] = 0.0;
        if (g != 0.0) {
            g = 1.0 / g;
            for (long j = l; j <= n; ++j) {
                s = 0.0;
                for (long k = l; k <= m; ++k) s += a[k][i] * a[k][j];
                f = (s / a[i][i]) * g;
                for (long k = i; k <= m; ++k) a[k][j] += f * a[k][i];
            }
            for (long j = i; j <= m; ++j) a[j][i] *= g;
        } else {
            // A zero diagonal element means there was no usable reflection; the column becomes a
            // unit vector once 1 is added to its diagonal below.
            for (long j = i; j <= m; ++j) a[j][i] = 0.0;
        }
        ++a[i][i];
    }
    // Diagonalisation of the bidiagonal form.
    for (long k = n; k >= 1; --k) {
        for (int its = 1; its <= sweeps.most; ++its) {
            bool cancel = true;
            long nm = 0;
            for (l = k; l >= 1; --l) {
                nm = l - 1;
                // rv1[1] is always 0, so the test ends at l = 1 before w[0] would be read.
                if (l == 1 || std::fabs(rv1[l]) + anorm == anorm) {
                    cancel = false;
                    break;
                }
                if (std::fabs(w[nm]) + anorm == anorm) break;
            }
            if (cancel) {
                // w[l-1] is negligible but rv1[l] is not, so rotations of column l-1 with columns
                // l..k remove rv1[l]. Starting from c = 0 and s = 1 takes the whole of it into f
                // and leaves 0 behind.
                c = 0.0;
                s = 1.0;
                for (long i = l; i <= k; ++i) {
                    f = s * rv1[i];
                    rv1[i] = c * rv1[i];
                    if (std::fabs(f) + anorm == anorm) break;
                    g = w[i];
                    h = length(f, g);
                    w[i] = h;
                    h = 1.0 / h;
                    c = g * h;
                    s = -f * h;
                    for (long j = 1; j <= m; ++j) {
                        y = a[j][nm];
                        z = a[j][i];
                        a[j][nm] = y * c + z * s;
                        a[j][i] = z * c - y * s;
                    }
                }
            }
            z = w[k];
            // The block has shrunk to one element, so w[k] has converged. A negative value is
            // turned positive and its column of v negated with it, which leaves the product U·W·Vᵀ
            // unchanged.
            if (l == k) {
                if (z < 0.0) {
                    w[k] = -z;
                    for (long j = 1; j <= n; ++j) v[j][k] = -v[j][k];
                }
                break;
            }
            if (its == sweeps.most) {
                if (sweeps.limit == SweepLimit::Stands) break;   // move on with the values reached
                char message[64];
                std::snprintf(message, sizeof message, "No conv in %d SingValDecomp it", sweeps.most);
                SendCharMessage(message);
                result = 0;
            }
            x = w[l];
            nm = k - 1;
            y = w[nm];
            g = rv1[nm];
            h = rv1[k];
            // Forms the shift from the lowest 2 × 2 corner of the block, which speeds the
            // convergence of w[k].
            f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
            g = length(f, 1.0);
            f = ((x - z) * (x + z) + h * ((y / (f + SIGN(g, f))) - h)) / x;
            c = s = 1.0;
            // Each step makes one rotation on the columns of v and one on those of a, pushing the
            // unwanted element down the block until it leaves at k.
            for (long j = l; j <= nm; ++j) {
                long i = j + 1;
                g = rv1[i];
                y = w[i];
                h = s * g;
                g = c * g;
                z = length(f, h);
                rv1[j] = z;
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                for (long jj = 1; jj <= n; ++jj) {
                    x = v[jj][j];
                    z = v[jj][i];
                    v[jj][j] = x * c + z * s;
                    v[jj][i] = z * c - x * s;
                }
                z = length(f, h);
                w[j] = z;
                // When the length is 0 any rotation will do, so c and s keep their values and the
                // division is skipped.
                if (z != 0.0) {
                    z = 1.0 / z;
                    c = f * z;
                    s = h * z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                for (long jj = 1; jj <= m; ++jj) {
                    y = a[jj][j];
                    z = a[jj][i];
                    a[jj][j] = y * c + z * s;
                    a[jj][i] = z * c - y * s;
                }
            }
            // Hands the new last elements to the next sweep's split test.
            rv1[l] = 0.0;
            rv1[k] = f;
            w[k] = x;
        }
    }
    delete[] rv1;
    return result;
}

int SingularValueDecomposition(double** a, long m, long n, double* w, double** v)
{
    return SingularValueDecompositionSweeps(a, m, n, w, v, kFitSweeps);
}

int SingularValueBackSubstitution(double** u, const double* w, double** v, long m, long n, const double* b,
                                  double* x)
{
    if (!u || !w || !v || !b || !x || n < 1) return 0;
    double* tmp = new (std::nothrow) double[n + 1];
    if (!tmp) return 0;
    // Uᵀ·b is scaled into tmp completely before x is written.
    for (long j = 1; j <= n; ++j) {
        double s = 0.0;
        if (w[j] != 0.0) {
            for (long i = 1; i <= m; ++i) s += u[i][j] * b[i];
            s /= w[j];
        }
        tmp[j] = s;
    }
    for (long j = 1; j <= n; ++j) {
        double s = 0.0;
        for (long k = 1; k <= n; ++k) s += v[j][k] * tmp[k];
        x[j] = s;
    }
    delete[] tmp;
    return 1;
}

int SingularValueDecompositionVarience(double** v, long n, const double* w, double** cvm)
{
    if (!v || !w || !cvm || n < 1) return 0;
    double* wti = new (std::nothrow) double[n + 1];
    if (!wti) return 0;
    for (long i = 1; i <= n; ++i) wti[i] = w[i] != 0.0 ? 1.0 / (w[i] * w[i]) : 0.0;
    for (long i = 1; i <= n; ++i) {
        // The matrix is symmetric, so only the lower triangle is summed and then mirrored.
        for (long j = 1; j <= i; ++j) {
            double sum = 0.0;
            for (long k = 1; k <= n; ++k) sum += v[i][k] * v[j][k] * wti[k];
            cvm[j][i] = cvm[i][j] = sum;
        }
    }
    delete[] wti;
    return 1;
}

int SingularValueDecompositionFit(const double* x, const double* y, const double* sig, long ndata, double* a,
                                  long ma, double** u, double** v, double* w, double* chisq,
                                  BasisFunctionCallback funcs)
{
    if (ndata < ma) return 0;
    if (!x || !y || !a || ma < 1 || !u || !v || !w || !chisq || !funcs) return 0;
    const double tol = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->machineEpsilon : 0x1p-53;
    double* b = new (std::nothrow) double[ndata + 1];
    double* afunc = new (std::nothrow) double[ma + 1];
    if (!b || !afunc) {
        delete[] b;
        delete[] afunc;
        return 0;
    }
    // Without measurement errors every row is scaled by the spread of x, which keeps the
    // design matrix well scaled; a spread that cannot be formed (one point, or rounding
    // below zero) counts as none.
    double weight = 1.0;
    if (!sig) {
        double d = 0.0;
        if (ndata > 1) {
            // The spread about the mean by two passes, not from Σx² - (Σx)²/n.
            const double variance =
                CentredSumOfSquares(x + 1, ndata, CentredMean(x + 1, ndata)) / (static_cast<double>(ndata) - 1.0);
            if (variance > 0.0) d = std::sqrt(variance);
        }
        // With x = 0, 10, 20 the spread is 10 and the weight 0.1. It is the same for every row, so
        // it scales both sides alike, and the residuals below are taken without it.
        weight = tol > d || !std::isfinite(d) ? 1.0 : 1.0 / d;
    }
    for (long i = 1; i <= ndata; ++i) {
        funcs(x[i], afunc, ma);
        // A sig[i] of 0 makes the row infinite or NaN; the decomposition refuses that and the fit
        // answers 0.
        double wi = sig ? 1.0 / sig[i] : weight;
        for (long j = 1; j <= ma; ++j) u[i][j] = afunc[j] * wi;
        b[i] = y[i] * wi;
    }
    int ok = SingularValueDecomposition(u, ndata, ma, w, v);
    if (ok) {
        double wmax = 0.0;
        for (long j = 1; j <= ma; ++j)
            if (w[j] > wmax) wmax = w[j];
        // With a largest value of 5 and a tolerance of 2⁻⁵³ anything below about 5.6e-16 is
        // cleared. Dividing by such a value would blow rounding noise up into huge coefficients.
        double thresh = tol * wmax;
        for (long j = 1; j <= ma; ++j)
            if (w[j] < thresh) w[j] = 0.0;
        ok = SingularValueBackSubstitution(u, w, v, ndata, ma, b, a);
    }
    // After a failure a and *chisq keep what they held, although u has been overwritten.
    if (ok) {
        double sum = 0.0;
        for (long i = 1; i <= ndata; ++i) {
            funcs(x[i], afunc, ma);
            double fitted = 0.0;
            for (long j = 1; j <= ma; ++j) fitted += a[j] * afunc[j];
            double r = y[i] - fitted;
            if (sig) r /= sig[i];
            sum += r * r;
        }
        *chisq = sum;
    }
    delete[] b;
    delete[] afunc;
    return ok;
}
