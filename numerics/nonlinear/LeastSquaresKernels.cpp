// The small routines under the nonlinear least-squares solver: machine constants, guarded
// dot products and norms, copies, packed triangular and symmetric matrices, the pivoted
// Householder QR factorisation with its companions, and the two update formulas of the
// iteration. Every vector is indexed from 1; a packed lower triangle holds (i, j), j <= i,
// at i(i - 1)/2 + j.
#include "numerics/nonlinear/UserRegression.h"

#include "foundation/numeric/ParallelParts.h"

#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kKernelSmallest = DBL_MIN;             // 2.2250738585072014e-308
constexpr double kKernelLargest = DBL_MAX;              // 1.7976931348623157e308
constexpr double kKernelEpsilon = 2.220446049250313e-16;   // 2^-52

// θ of the guarded sums: the smallest magnitude whose square does not underflow.
double KernelGuardThreshold() { return std::sqrt(1.001 * kKernelSmallest); }

// One term of a guarded dot product: left out when both factors are at most 1 and the
// product would underflow.
inline double GuardedTerm(double x, double y, double theta)
{
    // Neither factor below theta: x / theta is at least 1 in size, so the guard below
    // cannot drop the term (rounding is monotone), and the usual case costs no division.
    const double ax = std::fabs(x), ay = std::fabs(y);
    if (ax >= theta && ay >= theta) return x * y;
    // fmax's answer (a NaN loses to a number) written out: a call here would make every
    // running sum of the loops below live in memory across it, a store and a load on each
    // sum's chain at every element.
    const double t = std::isnan(ax) ? ay : std::isnan(ay) ? ax : ax > ay ? ax : ay;
    if (!(t > 1.0)) {
        if (t < theta) return 0.0;
        if (std::fabs((x / theta) * y) < theta) return 0.0;
    }
    return x * y;
}

// The running state of a guarded norm: s the largest magnitude so far, t the sum of
// squares relative to it.
struct GuardedNorm {
    double theta = 0;
    double s = 0, t = 1;
    bool started = false;
    void Add(double a)
    {
        const double xi = std::fabs(a);
        if (!started) {
            if (a == 0.0) return;
            s = xi;
            started = true;
            return;
        }
        if (xi > s) {
            double r = s / xi;
            if (!(r > theta)) r = 0.0;
            t = 1.0 + t * r * r;
            s = xi;
        } else {
            const double r = xi / s;
            if (r > theta) t += r * r;
        }
    }
    double Value() const { return started ? s * std::sqrt(t) : 0.0; }
};

} // namespace

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Theta()
{
    if (guardThreshold == 0.0) guardThreshold = KernelGuardThreshold();
    return guardThreshold;
}

// ---- machine constants ----

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Consonanter_Detach_From_Thread(int k)
{
    switch (k) {
    case 1: return kKernelSmallest;
    case 2: return kKernelLargest;
    case 3: return kKernelEpsilon / 2;
    case 4: return kKernelEpsilon;
    case 5: return 0.3010299956639812;
    default: return 0.0;
    }
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::LEAST_SQR_TEMP(int k)
{
    switch (k) {
    case 1: return kKernelSmallest;
    case 2: return std::sqrt(1.001 * kKernelSmallest);
    case 3: return kKernelEpsilon;
    case 4: return std::sqrt(0.999 * kKernelEpsilon);
    case 5: return std::sqrt(0.999 * kKernelLargest);
    case 6: return kKernelLargest;
    default: return 0.0;
    }
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Finn_Rette_Komp_Stuff(int k)
{
    static const int kIntegerConstants[16] = {5, 6, 7, 6, 32, 4, 2, 31, 2147483647, 2, 24, -125, 128, 53, -1021, 1024};
    return k >= 1 && k <= 16 ? kIntegerConstants[k - 1] : 0;
}

int BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Finn_Consonanter_Mellom(int k)
{
    switch (k) {
    case 1: return 6;
    case 2: return 7;
    case 3: return 5;
    default: return 0;
    }
}

// ---- guarded dot products ----

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Punkt_Product(int count, double* x, double* y)
{
    const double theta = Theta();
    double s = 0.0;
    for (int i = 1; i <= count; ++i) s += GuardedTerm(x[i], y[i], theta);
    return s;
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Punkt_Product(int count, double* x, double** M, int col)
{
    const double theta = Theta();
    double s = 0.0;
    for (int i = 1; i <= count; ++i) s += GuardedTerm(x[i], M[i][col], theta);
    return s;
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Punkt_Product(int count, double** M, int col, double* y)
{
    const double theta = Theta();
    double s = 0.0;
    for (int i = 1; i <= count; ++i) s += GuardedTerm(M[i][col], y[i], theta);
    return s;
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Punkt_Product(int count, double** A, int colA, double** B, int colB)
{
    const double theta = Theta();
    double s = 0.0;
    for (int i = 1; i <= count; ++i) s += GuardedTerm(A[i][colA], B[i][colB], theta);
    return s;
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Punkt_Product(int count, double** A, int colA, int firstA, double** B,
                                                             int colB, int firstB)
{
    const double theta = Theta();
    double s = 0.0;
    for (int i = 0; i < count; ++i) s += GuardedTerm(A[firstA + i][colA], B[firstB + i][colB], theta);
    return s;
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Punkt_Product(int count, double** A, int col, int first, double* y,
                                                             int firstY)
{
    const double theta = Theta();
    double s = 0.0;
    for (int i = 0; i < count; ++i) s += GuardedTerm(A[first + i][col], y[firstY + i], theta);
    return s;
}

// ---- guarded norms ----

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::New_Eigen_Step_Search(int count, double* x)
{
    GuardedNorm norm{Theta()};
    for (int i = 1; i <= count; ++i) norm.Add(x[i]);
    return norm.Value();
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::New_Eigen_Step_Search(int count, double** M, int col)
{
    GuardedNorm norm{Theta()};
    for (int i = 1; i <= count; ++i) norm.Add(M[i][col]);
    return norm.Value();
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::New_Eigen_Step_Search(int count, double** M, int col, int first)
{
    GuardedNorm norm{Theta()};
    for (int i = 0; i < count; ++i) norm.Add(M[first + i][col]);
    return norm.Value();
}

namespace {

// Columns taken at a time by the passes below; the width is a constant of each instance,
// so that the accumulators stay in registers. Each column's sum is a chain of additions
// that waits on the one before: eight chains side by side keep the adder busy, and a
// Jacobian of up to eight columns is read in one pass.
constexpr int kKernelPassWidth = 8;

template <int W, bool XFirst>
void KernelDotPass(int count, const double* x, double* const* columns, double* out, double theta)
{
    double s[W] = {};
    const double* y[W];
    for (int c = 0; c < W; ++c) y[c] = columns[c];
    for (int i = 1; i <= count; ++i)
        for (int c = 0; c < W; ++c) s[c] += XFirst ? GuardedTerm(x[i], y[c][i], theta) : GuardedTerm(y[c][i], x[i], theta);
    for (int c = 0; c < W; ++c) out[c] = s[c];
}

template <bool XFirst>
void KernelDots(int count, const double* x, double* const* columns, int m, double* out, double theta)
{
    int c0 = 0;
    for (; c0 + kKernelPassWidth <= m; c0 += kKernelPassWidth)
        KernelDotPass<kKernelPassWidth, XFirst>(count, x, columns + c0, out + c0, theta);
    switch (m - c0) {
    case 7: KernelDotPass<7, XFirst>(count, x, columns + c0, out + c0, theta); break;
    case 6: KernelDotPass<6, XFirst>(count, x, columns + c0, out + c0, theta); break;
    case 5: KernelDotPass<5, XFirst>(count, x, columns + c0, out + c0, theta); break;
    case 4: KernelDotPass<4, XFirst>(count, x, columns + c0, out + c0, theta); break;
    case 3: KernelDotPass<3, XFirst>(count, x, columns + c0, out + c0, theta); break;
    case 2: KernelDotPass<2, XFirst>(count, x, columns + c0, out + c0, theta); break;
    case 1: KernelDotPass<1, XFirst>(count, x, columns + c0, out + c0, theta); break;
    default: break;
    }
}

template <int W>
void KernelNormPass(int count, double* const* columns, double* out, double theta)
{
    GuardedNorm norm[W];
    const double* y[W];
    for (int c = 0; c < W; ++c) {
        norm[c].theta = theta;
        y[c] = columns[c];
    }
    for (int i = 1; i <= count; ++i)
        for (int c = 0; c < W; ++c) norm[c].Add(y[c][i]);
    for (int c = 0; c < W; ++c) out[c] = norm[c].Value();
}

void KernelNorms(int count, double* const* columns, int m, double* out, double theta)
{
    int c0 = 0;
    for (; c0 + kKernelPassWidth <= m; c0 += kKernelPassWidth)
        KernelNormPass<kKernelPassWidth>(count, columns + c0, out + c0, theta);
    switch (m - c0) {
    case 7: KernelNormPass<7>(count, columns + c0, out + c0, theta); break;
    case 6: KernelNormPass<6>(count, columns + c0, out + c0, theta); break;
    case 5: KernelNormPass<5>(count, columns + c0, out + c0, theta); break;
    case 4: KernelNormPass<4>(count, columns + c0, out + c0, theta); break;
    case 3: KernelNormPass<3>(count, columns + c0, out + c0, theta); break;
    case 2: KernelNormPass<2>(count, columns + c0, out + c0, theta); break;
    case 1: KernelNormPass<1>(count, columns + c0, out + c0, theta); break;
    default: break;
    }
}

// Below this many values in all the columns of a pass, threads cost about what they save.
constexpr int64_t kKernelValuesWorthThreads = int64_t{1} << 17;

// part(from, to) over runs of the columns [0, m) of count values each, shared among
// threads where they are long: each column's sum is one thread's, in its order, so the
// results are those of one pass over them all.
template <class Part>
void OverColumns(int count, int m, const Part& part)
{
    RunOverConsecutiveItems(
        m, kKernelValuesWorthThreads, [count](long) { return static_cast<int64_t>(count); },
        [&](long from, long to) { part(static_cast<int>(from), static_cast<int>(to)); });
}

} // namespace

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Punkt_Products(int count, const double* x, bool xFirst,
                                                            double* const* columns, int m, double* out)
{
    const double theta = Theta();
    OverColumns(count, m, [&](int from, int to) {
        if (xFirst)
            KernelDots<true>(count, x, columns + from, to - from, out + from, theta);
        else
            KernelDots<false>(count, x, columns + from, to - from, out + from, theta);
    });
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::New_Eigen_Step_Searches(int count, double* const* columns, int m,
                                                                     double* out)
{
    const double theta = Theta();
    OverColumns(count, m, [&](int from, int to) { KernelNorms(count, columns + from, to - from, out + from, theta); });
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::NULL_ALL_ENTRIES(int& count, double* x, int stride)
{
    // The four phases of the reference level-1 norm: sum 0 so far (1), small values scaled
    // by the largest seen (2), mid-range values summed plainly (3), large values scaled
    // again (4).
    constexpr double cutlo = 8.232e-11, cuthi = 1.304e19;
    if (count <= 0 || stride <= 0) return 0.0;
    const long last = static_cast<long>(count) * stride;
    double sum = 0.0, xmax = 0.0;
    int phase = 1;
    long i = 1;
    for (; i <= last; i += stride) {
        const double a = std::fabs(x[i]);
        if (phase == 1) {
            if (x[i] == 0.0) continue;
            if (a > cutlo) break;   // straight to the plain sum
            phase = 2;
            xmax = a;
            sum += (x[i] / xmax) * (x[i] / xmax);
            continue;
        }
        if (phase == 2 && a > cutlo) {
            sum = (sum * xmax) * xmax;
            break;
        }
        // phases 2 and 4: scaled by the largest so far
        if (a > xmax) {
            sum = 1.0 + sum * (xmax / a) * (xmax / a);
            xmax = a;
        } else {
            sum += (x[i] / xmax) * (x[i] / xmax);
        }
    }
    if (i > last) return xmax * std::sqrt(sum);
    // Phase 3 from element i, until a value large enough to overflow the plain sum.
    const double hitest = cuthi / static_cast<double>(count);
    for (; i <= last; i += stride) {
        if (std::fabs(x[i]) >= hitest) {
            // Phase 4: rescale by this value and go on scaled.
            sum = (sum / x[i]) / x[i];
            xmax = std::fabs(x[i]);
            sum += 1.0;   // this element relative to itself
            for (i += stride; i <= last; i += stride) {
                const double a = std::fabs(x[i]);
                if (a > xmax) {
                    sum = 1.0 + sum * (xmax / a) * (xmax / a);
                    xmax = a;
                } else {
                    sum += (x[i] / xmax) * (x[i] / xmax);
                }
            }
            return xmax * std::sqrt(sum);
        }
        sum += x[i] * x[i];
    }
    return std::sqrt(sum);
}

// ---- copies, fills and linear combinations ----

namespace {

template <typename T>
void StridedCopy(int count, const T* x, int incx, T* y, int incy)
{
    if (count <= 0) return;
    if (incx == 1 && incy == 1) {
        const int m = count % 7;
        for (int i = 1; i <= m; ++i) y[i] = x[i];
        for (int i = m + 1; i <= count; i += 7) {
            y[i] = x[i];
            y[i + 1] = x[i + 1];
            y[i + 2] = x[i + 2];
            y[i + 3] = x[i + 3];
            y[i + 4] = x[i + 4];
            y[i + 5] = x[i + 5];
            y[i + 6] = x[i + 6];
        }
        return;
    }
    if (incx == incy && incx > 1) {
        const long last = static_cast<long>(count) * incx;
        for (long i = 1; i <= last; i += incx) y[i] = x[i];
        return;
    }
    long ix = 1, iy = 1;
    if (incx < 0) ix = 1 + static_cast<long>(1 - count) * incx;
    if (incy < 0) iy = 1 + static_cast<long>(1 - count) * incy;
    for (int i = 0; i < count; ++i, ix += incx, iy += incy) y[iy] = x[ix];
}

} // namespace

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::DCOPY(int& count, double* x, int incx, double* y, int incy)
{
    StridedCopy(count, x, incx, y, incy);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Reset_Next_Iteration(int& count, int* x, int incx, int* y, int incy)
{
    StridedCopy(count, x, incx, y, incy);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::ReIteraate_New(int count, int* x, int incx, int* y, int incy)
{
    StridedCopy(count, x, incx, y, incy);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Make_All_Public(int* v, int& count, int value)
{
    for (int i = 1; i <= count; ++i) v[i] = value;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Neste_Kopy_Via_End_Dim_Mat(int count, double* v, double value)
{
    for (int i = 1; i <= count; ++i) v[i] = value;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Neste_Kopy_Via_End_Dim_Mat(int count, double** M, int col, int first,
                                                                          double value)
{
    for (int i = 0; i < count; ++i) M[first + i][col] = value;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Lag_mange_av_EnD_matrisen(int count, double* y, double* x)
{
    for (int i = 1; i <= count; ++i) y[i] = x[i];
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Lag_mange_av_EnD_matrisen(int count, double* y, double** M, int col)
{
    for (int i = 1; i <= count; ++i) y[i] = M[i][col];
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Kollate_Vectors(int count, double* w, double& a, double* x, double* y)
{
    for (int i = 1; i <= count; ++i) w[i] = a * x[i] + y[i];
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Kollate_Vectors(int count, double** W, int colW, int firstW, double& a,
                                                             double** X, int colX, int firstX, double** Y, int colY,
                                                             int firstY)
{
    for (int i = 0; i < count; ++i) W[firstW + i][colW] = a * X[firstX + i][colX] + Y[firstY + i][colY];
}

// ---- packed triangular and symmetric matrices ----

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::LSQRT(int first, int m, double* L, double* A, int& failedRow)
{
    long i0 = static_cast<long>(first) * (first - 1) / 2;
    for (int i = first; i <= m; ++i) {
        double td = 0.0;
        long j0 = 0;
        for (int j = 1; j < i; ++j) {
            double t = 0.0;
            for (int k = 1; k < j; ++k) t += L[i0 + k] * L[j0 + k];
            const long ij = i0 + j;
            j0 += j;
            t = (A[ij] - t) / L[j0];
            L[ij] = t;
            td += t * t;
        }
        i0 += i;
        const double t = A[i0] - td;
        if (!(t > 0.0)) {
            L[i0] = t;
            failedRow = i;
            return;
        }
        L[i0] = std::sqrt(t);
    }
    failedRow = 0;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::NULL_Set_Curl(int m, double* x, double* L, double* y)
{
    int k = 1;
    for (; k <= m; ++k) {
        if (y[k] != 0.0) break;
        x[k] = 0.0;
    }
    if (k > m) return;
    long j = static_cast<long>(k) * (k + 1) / 2;
    x[k] = y[k] / L[j];
    for (int i = k + 1; i <= m; ++i) {
        const double t = Punkt_Product(i - 1, L + j, x);
        j += i;
        x[i] = (y[i] - t) / L[j];
    }
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Get_Previous_Iteration_By_name(int m, double* x, double* L, double* y)
{
    for (int i = 1; i <= m; ++i) x[i] = y[i];
    long i0 = static_cast<long>(m) * (m + 1) / 2;
    for (int i = m; i >= 1; --i) {
        const double xi = x[i] / L[i0];
        x[i] = xi;
        if (i <= 1) return;
        i0 -= i;
        if (xi == 0.0) continue;
        for (int j = 1; j < i; ++j) x[j] -= xi * L[i0 + j];
    }
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Pasvik_Dalen_Get(int m, double* Linv, double* L)
{
    long j0 = static_cast<long>(m) * (m + 1) / 2;
    for (int i = m; i >= 1; --i) {
        Linv[j0] = 1.0 / L[j0];
        if (i <= 1) return;
        const long j1 = j0;
        for (int jj = 1; jj < i; ++jj) {
            double t = 0.0;
            j0 = j1;
            long k0 = j1 - jj;
            for (int k = 1; k <= jj; ++k) {
                t -= L[k0] * Linv[j0];
                --j0;
                k0 += k - i;
            }
            Linv[j0] = t / L[k0];
        }
        --j0;
    }
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::OT_Bacg_Step(int m, double* A, double* L)
{
    long ii = 0;
    for (int i = 1; i <= m; ++i) {
        const long i1 = ii + 1;
        ii += i;
        long k = 1;
        for (long j = i1; j < ii; ++j) {
            const double lj = L[j];
            for (long q = i1; q <= j; ++q) A[k++] += lj * L[q];
        }
        const double lii = L[ii];
        for (long j = i1; j <= ii; ++j) A[j] = lii * L[j];
    }
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::NesteGangetabell(int& m, double* y, double* S, double* x)
{
    long j = 1;
    for (int i = 1; i <= m; ++i) {
        y[i] = Punkt_Product(i, S + j - 1, x);
        j += i;
    }
    j = 1;
    for (int i = 2; i <= m; ++i) {
        const double xi = x[i];
        ++j;
        for (int k = 1; k < i; ++k) y[k] += S[j++] * xi;
    }
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Pasvik_Ikke_Stoerste(int m, double* L, double* x, double* y)
{
    long ii = 0;
    for (int i = 1; i <= m; ++i) {
        x[i] = 0.0;
        ii += i;
        if (L[ii] == 0.0) return 0.0;
    }
    // L'x = b with |b_j| pseudo-random in (0.5, 1) and signs that make x grow.
    int ix = 2;
    for (int j = m; j >= 1; --j) {
        ix = (3432 * ix) % 9973;
        const double b = 0.5 * (1.0 + static_cast<double>(ix) / 9973.0);
        double xplus = b - x[j], xminus = -b - x[j];
        double splus = std::fabs(xplus), sminus = std::fabs(xminus);
        const long j0 = static_cast<long>(j) * (j - 1) / 2;
        xplus /= L[j0 + j];
        xminus /= L[j0 + j];
        for (int i = 1; i < j; ++i) {
            splus += std::fabs(x[i] + L[j0 + i] * xplus);
            sminus += std::fabs(x[i] + L[j0 + i] * xminus);
        }
        if (sminus > splus) xplus = xminus;
        x[j] = xplus;
        for (int i = 1; i < j; ++i) x[i] += L[j0 + i] * xplus;
    }
    const double t = 1.0 / New_Eigen_Step_Search(m, x);
    for (int i = 1; i <= m; ++i) x[i] *= t;
    // L y = x; the estimate is 1 / |y|.
    for (int j = 1; j <= m; ++j) {
        double psj = 0.0;
        const long j0 = static_cast<long>(j) * (j - 1) / 2;
        for (int i = 1; i < j; ++i) psj += L[j0 + i] * y[i];
        y[j] = (x[j] - psj) / L[j0 + j];
    }
    return 1.0 / New_Eigen_Step_Search(m, y);
}

double BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Pasvik_Ikke_Minste(int m, double* d, double* x, double* x0)
{
    double emax = 0.0, xmax = 0.0;
    for (int i = 1; i <= m; ++i) {
        const double e = std::fabs(d[i] * (x[i] - x0[i]));
        if (emax < e) emax = e;
        const double t = d[i] * (std::fabs(x[i]) + std::fabs(x0[i]));
        if (xmax < t) xmax = t;
    }
    return xmax > 0.0 ? emax / xmax : 0.0;
}

// ---- QR factorisation and its companions ----

namespace {

using KernelOwner = BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas;

// The largest magnitude of x[0 .. count - 1] (0 when none is above 0). A maximum is the same
// whatever order its elements are met in, so four lanes take it side by side: one running
// maximum would wait on the one before at every element. A NaN never wins a comparison, as
// in a single pass.
double KernelLargestMagnitude(const double* x, int count)
{
    double m0 = 0.0, m1 = 0.0, m2 = 0.0, m3 = 0.0;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const double a0 = std::fabs(x[i]), a1 = std::fabs(x[i + 1]), a2 = std::fabs(x[i + 2]), a3 = std::fabs(x[i + 3]);
        m0 = a0 > m0 ? a0 : m0;
        m1 = a1 > m1 ? a1 : m1;
        m2 = a2 > m2 ? a2 : m2;
        m3 = a3 > m3 ? a3 : m3;
    }
    for (; i < count; ++i) {
        const double a = std::fabs(x[i]);
        m0 = a > m0 ? a : m0;
    }
    m0 = m1 > m0 ? m1 : m0;
    m0 = m2 > m0 ? m2 : m0;
    return m3 > m0 ? m3 : m0;
}

// A Jacobian as the routines below see it: by row pointers (the interface's form) or by
// columns (the iteration's own copy). Both forms run the same guarded kernels on the same
// elements in the same order, so they give the same bits.
struct KernelRowAccess {
    double** m;
    double& At(int i, int col) const { return m[i][col]; }
    double Norm(KernelOwner& s, int count, int col, int first) const
    {
        return s.New_Eigen_Step_Search(count, m, col, first);
    }
    double FullNorm(KernelOwner& s, int count, int col) const { return s.New_Eigen_Step_Search(count, m, col); }
    // Rows first .. first + count - 1 of columns a and b.
    double Dot(KernelOwner& s, int count, int a, int b, int first) const
    {
        return s.Punkt_Product(count, m, a, first, m, b, first);
    }
    double DotVector(KernelOwner& s, int count, int col, int first, double* y) const
    {
        return s.Punkt_Product(count, m, col, first, y, first);
    }
    double DotLeading(KernelOwner& s, int count, int col, double* y) const { return s.Punkt_Product(count, m, col, y); }
    // Column w += a column x, over rows first .. first + count - 1.
    void Axpy(KernelOwner& s, int count, int w, int first, double a, int x) const
    {
        s.Kollate_Vectors(count, m, w, first, a, m, x, first, m, w, first);
    }
    void Fill(KernelOwner& s, int count, int col, int first, double value) const
    {
        s.Neste_Kopy_Via_End_Dim_Mat(count, m, col, first, value);
    }
    void SwapColumns(int n, int a, int b) const
    {
        for (int i = 1; i <= n; ++i) std::swap(m[i][a], m[i][b]);
    }
    // r = Q' r for the reflections held in columns 1 to k (each below its diagonal).
    void ApplyReflections(KernelOwner& s, int n, int k, double* r) const
    {
        for (int l = 1; l <= k; ++l) {
            const double t = -DotVector(s, n - l + 1, l, l, r);
            for (int i = l; i <= n; ++i) r[i] += t * m[i][l];
        }
    }
    // The largest magnitude in rows first .. last of a column.
    double LargestMagnitude(int first, int last, int col) const
    {
        double largest = 0.0;
        for (int i = first; i <= last; ++i)
            if (std::fabs(m[i][col]) > largest) largest = std::fabs(m[i][col]);
        return largest;
    }
    // Rows first .. last of a column divided by the same divisor.
    void Divide(int first, int last, int col, double divisor) const
    {
        for (int i = first; i <= last; ++i) m[i][col] /= divisor;
    }
    // The norms of columns 1 to p into norms[1..p].
    void ColumnNorms(KernelOwner& s, int n, int p, double* norms) const
    {
        for (int j = 1; j <= p; ++j) norms[j] = FullNorm(s, n, j);
    }
    // dots[j] = Dot(count, k, j, first) for j from jFirst to p.
    void Dots(KernelOwner& s, int count, int k, int jFirst, int p, int first, double* dots) const
    {
        for (int j = jFirst; j <= p; ++j) dots[j] = Dot(s, count, k, j, first);
    }
    // Column j += a[j] column k over rows first .. first + count - 1, for j from jFirst to p.
    void Axpys(KernelOwner& s, int count, int k, int jFirst, int p, int first, double* a) const
    {
        for (int j = jFirst; j <= p; ++j) Axpy(s, count, j, first, a[j], k);
    }
};

struct KernelColumnAccess {
    JacobianColumns c;
    double& At(int i, int col) const { return c.Column(col)[i]; }
    double Norm(KernelOwner& s, int count, int col, int first) const
    {
        return s.New_Eigen_Step_Search(count, c.Column(col) + first - 1);
    }
    double FullNorm(KernelOwner& s, int count, int col) const { return s.New_Eigen_Step_Search(count, c.Column(col)); }
    double Dot(KernelOwner& s, int count, int a, int b, int first) const
    {
        return s.Punkt_Product(count, c.Column(a) + first - 1, c.Column(b) + first - 1);
    }
    double DotVector(KernelOwner& s, int count, int col, int first, double* y) const
    {
        return s.Punkt_Product(count, c.Column(col) + first - 1, y + first - 1);
    }
    double DotLeading(KernelOwner& s, int count, int col, double* y) const
    {
        return s.Punkt_Product(count, c.Column(col), y);
    }
    void Axpy(KernelOwner& s, int count, int w, int first, double a, int x) const
    {
        double* target = c.Column(w) + first - 1;
        s.Kollate_Vectors(count, target, a, c.Column(x) + first - 1, target);
    }
    void Fill(KernelOwner& s, int count, int col, int first, double value) const
    {
        s.Neste_Kopy_Via_End_Dim_Mat(count, c.Column(col) + first - 1, value);
    }
    void SwapColumns(int n, int a, int b) const
    {
        double* x = c.Column(a);
        double* y = c.Column(b);
        for (int i = 1; i <= n; ++i) std::swap(x[i], y[i]);
    }
    // The same reflections, the same sums in the same order, in one pass a reflection:
    // while a reflection updates r, the dot product of the next one is summed from the
    // values just written (it reads r from the row below the reflection's first).
    void ApplyReflections(KernelOwner& s, int n, int k, double* r) const
    {
        if (k <= 0) return;
        const double theta = KernelGuardThreshold();
        double dot = s.Punkt_Product(n, c.Column(1), r);
        for (int l = 1; l <= k; ++l) {
            const double t = -dot;
            const double* q = c.Column(l);
            if (l == k) {
                for (int i = l; i <= n; ++i) r[i] += t * q[i];
                break;
            }
            const double* next = c.Column(l + 1);
            if (l <= n) r[l] += t * q[l];
            double sum = 0.0;
            for (int i = l + 1; i <= n; ++i) {
                r[i] += t * q[i];
                sum += GuardedTerm(next[i], r[i], theta);
            }
            dot = sum;
        }
    }
    double LargestMagnitude(int first, int last, int col) const
    {
        return last < first ? 0.0 : KernelLargestMagnitude(c.Column(col) + first, last - first + 1);
    }
    void Divide(int first, int last, int col, double divisor) const
    {
        double* x = c.Column(col);
        for (int i = first; i <= last; ++i) x[i] /= divisor;
    }
    // The same as the row form, each column's sum in the same order, in passes over all
    // the columns at once.
    void ColumnNorms(KernelOwner& s, int n, int p, double* norms) const
    {
        std::vector<double*> columns(static_cast<size_t>(p));
        for (int j = 1; j <= p; ++j) columns[j - 1] = c.Column(j);
        s.New_Eigen_Step_Searches(n, columns.data(), p, norms + 1);
    }
    void Dots(KernelOwner& s, int count, int k, int jFirst, int p, int first, double* dots) const
    {
        if (jFirst > p) return;
        std::vector<double*> columns(static_cast<size_t>(p - jFirst + 1));
        for (int j = jFirst; j <= p; ++j) columns[j - jFirst] = c.Column(j) + first - 1;
        s.Punkt_Products(count, c.Column(k) + first - 1, true, columns.data(), p - jFirst + 1, dots + jFirst);
    }
    void Axpys(KernelOwner&, int count, int k, int jFirst, int p, int first, double* a) const
    {
        if (jFirst > p) return;
        OverColumns(count, p - jFirst + 1,
                    [&](int from, int to) { AxpyRun(count, k, jFirst + from, jFirst + to - 1, first, a); });
    }
    // Columns jFirst to p of Axpys.
    void AxpyRun(int count, int k, int jFirst, int p, int first, const double* a) const
    {
        const double* x = c.Column(k) + first - 1;
        int j = jFirst;
        // four columns a pass, then the rest one by one; each element as a * x + y
        for (; j + 3 <= p; j += 4) {
            double* w0 = c.Column(j) + first - 1;
            double* w1 = c.Column(j + 1) + first - 1;
            double* w2 = c.Column(j + 2) + first - 1;
            double* w3 = c.Column(j + 3) + first - 1;
            const double a0 = a[j], a1 = a[j + 1], a2 = a[j + 2], a3 = a[j + 3];
            for (int i = 1; i <= count; ++i) {
                const double xi = x[i];
                w0[i] = a0 * xi + w0[i];
                w1[i] = a1 * xi + w1[i];
                w2[i] = a2 * xi + w2[i];
                w3[i] = a3 * xi + w3[i];
            }
        }
        for (; j <= p; ++j) {
            double* w = c.Column(j) + first - 1;
            const double aj = a[j];
            for (int i = 1; i <= count; ++i) w[i] = aj * x[i] + w[i];
        }
    }
};

template <typename Access>
void KernelPivotedQr(KernelOwner& s, int n, int p, Access J, double* rDiag, int* perm, int& rankFlag,
                     int noPivotCount, double* work, const double* givenNorms = nullptr)
{
    const double ufeta = kKernelSmallest;
    const double rktol1 = 0.01 * std::sqrt(0.999 * kKernelEpsilon);
    rankFlag = 0;
    if (givenNorms)
        for (int j = 1; j <= p; ++j) work[j] = givenNorms[j];
    else
        J.ColumnNorms(s, n, p, work);
    for (int j = 1; j <= p; ++j) perm[j] = j;
    // the dot products of a pivot column with the later ones, then their multipliers
    std::vector<double> dots(static_cast<size_t>(p) + 1);
    const int minum = n < p ? n : p;
    int k = 1;
    for (; k <= minum; ++k) {
        const int mk1 = n - k + 1;
        if (k > noPivotCount) {
            double sigma = 0.0;
            int jbar = 0;
            for (int j = k; j <= p; ++j)
                if (sigma < work[j]) {
                    sigma = work[j];
                    jbar = j;
                }
            if (jbar == 0) {
                rankFlag = k;
                break;
            }
            if (jbar != k) {
                std::swap(perm[k], perm[jbar]);
                work[jbar] = work[k];
                work[k] = sigma;
                J.SwapColumns(n, k, jbar);
            }
        }
        const double qrkmax = J.LargestMagnitude(k, n, k);
        if (qrkmax < ufeta) {
            rankFlag = -k;
            break;
        }
        double alphak = J.Norm(s, mk1, k, k) / qrkmax;
        const double sigma = alphak * alphak;
        const double qrkk = J.At(k, k);
        if (qrkk >= 0.0) alphak = -alphak;
        rDiag[k] = alphak * qrkmax;
        const double beta = qrkmax * std::sqrt(sigma - (qrkk * alphak / qrkmax));
        J.At(k, k) = qrkk - rDiag[k];
        J.Divide(k, n, k, beta);
        // Each later column meets the reflection of column k: its dot product with column k
        // (which the reflections of the others leave alone), then the update.
        J.Dots(s, mk1, k, k + 1, p, k, dots.data());
        for (int j = k + 1; j <= p; ++j) dots[j] = -dots[j];
        J.Axpys(s, mk1, k, k + 1, p, k, dots.data());
        for (int j = k + 1; j <= p; ++j) {
            if (k + 1 > n) continue;
            const double sumj = work[j];
            if (sumj < ufeta) continue;
            const double temp = std::fabs(J.At(k, j) / sumj);
            if (temp < rktol1) continue;
            if (temp < 0.99)
                work[j] = sumj * std::sqrt(1.0 - temp * temp);
            else
                work[j] = J.Norm(s, n - k, j, k + 1);
        }
    }
    if (rankFlag != 0) {
        // The unfinished part: no diagonal, nothing above it.
        for (int i = k; i <= p; ++i) {
            rDiag[i] = 0.0;
            if (i > k) J.Fill(s, i - k, i, k, 0.0);
        }
    }
}

template <typename Access>
void KernelApplyQt(KernelOwner& s, int n, int p, Access J, double* r, int rankFlag)
{
    int k = p;
    if (rankFlag != 0) k = std::abs(rankFlag) - 1;
    J.ApplyReflections(s, n, k, r);
}

template <typename Access>
void KernelMultiplyR(KernelOwner& s, int mode, int* perm, Access J, int p, double* rDiag, double* x, double* y,
                     double* z)
{
    if (mode <= 2) {
        for (int i = 1; i <= p; ++i) z[i] = x[perm[i]];
        y[1] = z[1] * rDiag[1];
        for (int k = 2; k <= p; ++k) {
            const double zk = z[k];
            for (int i = 1; i < k; ++i) y[i] += J.At(i, k) * zk;
            y[k] = zk * rDiag[k];
        }
        if (mode <= 1) return;
    } else {
        for (int i = 1; i <= p; ++i) y[i] = x[i];
    }
    z[1] = y[1] * rDiag[1];
    for (int i = 2; i <= p; ++i) z[i] = y[i] * rDiag[i] + J.DotLeading(s, i - 1, i, y);
    for (int i = 1; i <= p; ++i) y[perm[i]] = z[i];
}

template <typename Access>
bool KernelScaleUpdate(KernelOwner& s, double* d, int* iv, Access j, int n, int p, double* v,
                       std::vector<double>& norms)
{
    // V(41) decay, IV(16) kind of scaling, V(87..) thresholds, V(87 + p..) replacements,
    // IV(53) the position of S.
    if (iv[16] != 1 && iv[31] > 0) return false;
    const double vdfac = v[41];
    long d0 = 86 + p;
    long s1 = iv[53] - 1;
    norms.assign(static_cast<size_t>(p) + 1, 0.0);
    j.ColumnNorms(s, n, p, norms.data());
    for (int i = 1; i <= p; ++i) {
        s1 += i;
        const double sii = v[s1];
        double t = norms[i];
        if (sii > 0.0) t = std::sqrt(t * t + sii);
        const long jtoli = 86 + i;
        ++d0;
        if (t < v[jtoli]) t = std::fmax(v[d0], v[jtoli]);
        d[i] = std::fmax(vdfac * d[i], t);
    }
    return true;
}

} // namespace

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Get_Eig_Val_For_CT(int& /*rowDim*/, int& n, int& p, double** J,
                                                               double* rDiag, int* perm, int& rankFlag,
                                                               int noPivotCount, double* work)
{
    KernelPivotedQr(*this, n, p, KernelRowAccess{J}, rDiag, perm, rankFlag, noPivotCount, work);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Get_Eig_Val_For_CT(int& /*rowDim*/, int& n, int& p, JacobianColumns J,
                                                               double* rDiag, int* perm, int& rankFlag,
                                                               int noPivotCount, double* work)
{
    // The norms the scale update just took of these very columns, when it did.
    const bool given = columnNormsFresh && J.values == iterationColumns.data() &&
                       iterationColumnNorms.size() == static_cast<size_t>(p) + 1;
    columnNormsFresh = false;   // the factorization overwrites the columns
    KernelPivotedQr(*this, n, p, KernelColumnAccess{J}, rDiag, perm, rankFlag, noPivotCount, work,
                    given ? iterationColumnNorms.data() : nullptr);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Product_Cat_1_Detach(int& /*rowDim*/, int& n, int& p, double** J,
                                                                  double* r, int& rankFlag)
{
    KernelApplyQt(*this, n, p, KernelRowAccess{J}, r, rankFlag);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Product_Cat_1_Detach(int& /*rowDim*/, int& n, int& p,
                                                                  JacobianColumns J, double* r, int& rankFlag)
{
    KernelApplyQt(*this, n, p, KernelColumnAccess{J}, r, rankFlag);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::EigenVector_Next_Iteration_A(int mode, int* perm, double** J,
                                                                          int& /*rowDim*/, int& p, double* rDiag,
                                                                          double* x, double* y, double* z)
{
    KernelMultiplyR(*this, mode, perm, KernelRowAccess{J}, p, rDiag, x, y, z);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::EigenVector_Next_Iteration_A(int mode, int* perm, JacobianColumns J,
                                                                          int& /*rowDim*/, int& p, double* rDiag,
                                                                          double* x, double* y, double* z)
{
    KernelMultiplyR(*this, mode, perm, KernelColumnAccess{J}, p, rDiag, x, y, z);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Iteration_Modifier(double* S, double cosmin, int p, double size,
                                                                double* step, double* u, double* w, double* wchmtd,
                                                                double& wscale, double* y)
{
    const double sdotwm = Punkt_Product(p, step, wchmtd);
    const double denmin = cosmin * New_Eigen_Step_Search(p, step) * New_Eigen_Step_Search(p, wchmtd);
    wscale = 1.0;
    if (denmin != 0.0) wscale = std::fmin(1.0, std::fabs(sdotwm / denmin));
    double t = 0.0;
    if (sdotwm != 0.0) t = wscale / sdotwm;
    for (int i = 1; i <= p; ++i) w[i] = t * wchmtd[i];
    NesteGangetabell(p, u, S, step);
    t = 0.5 * (size * Punkt_Product(p, step, u) - Punkt_Product(p, step, y));
    for (int i = 1; i <= p; ++i) u[i] = t * w[i] + y[i] - size * u[i];
    long k = 1;
    for (int i = 1; i <= p; ++i) {
        const double ui = u[i], wi = w[i];
        for (int j = 1; j <= i; ++j, ++k) S[k] = size * S[k] + ui * w[j] + wi * u[j];
    }
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Lag_Mange_av_Informasjonen(double* d, int* iv, double** j, int n, int,
                                                                        int p, double* v)
{
    std::vector<double> norms;
    KernelScaleUpdate(*this, d, iv, KernelRowAccess{j}, n, p, v, norms);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Lag_Mange_av_Informasjonen(double* d, int* iv, JacobianColumns j, int n,
                                                                        int, int p, double* v)
{
    columnNormsFresh = KernelScaleUpdate(*this, d, iv, KernelColumnAccess{j}, n, p, v, iterationColumnNorms) &&
                       j.values == iterationColumns.data();
}
