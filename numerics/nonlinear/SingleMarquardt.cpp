// The single-precision Levenberg-Marquardt routines over arrays indexed from their low
// bound (1 here), with their allocation routines and the driver fitdata.
#include "numerics/nonlinear/LevenbergMarquardt.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The work values kept between the steps of the fit in progress; made by the initialising
// step and released by the covariance step (or by fitdata when it stops early).
struct SingleMarquardtWork {
    // Null here also means that no fit is in progress; MarqueMinimizeNew tests it before a step.
    float* atry = nullptr;
    float* beta = nullptr;
    float* da = nullptr;
    float** oneda = nullptr;
    int ma = 0;
    int mfit = 0;
    float ochisq = 0;
};
SingleMarquardtWork gSingleMarquardt;

// Copes with partly made work, since each pointer is tested, and with repeated calls, since the
// struct ends up back at its null and zero defaults.
void ReleaseSingleMarquardtWork()
{
    SingleMarquardtWork& w = gSingleMarquardt;
    if (w.oneda) free_matrix(w.oneda, 1, w.mfit, 1, 1);
    if (w.da) free_vector(w.da, 1, w.ma);
    if (w.beta) free_vector(w.beta, 1, w.ma);
    if (w.atry) free_vector(w.atry, 1, w.ma);
    w = SingleMarquardtWork();
}

// Storage for [low..high] as an offset pointer; the offset is taken in integers, so no
// pointer ever points outside its block.
template <typename T>
T* SingleMarquardtBlock(long low, long high)
{
    // Keeps the request above zero bytes, so a null answer means that memory ran out and not that
    // the range was empty, as with no fitted parameters.
    if (high < low) high = low;   // an empty range still gets one element
    const long count = high - low + 1;
    T* block = static_cast<T*>(std::malloc(static_cast<size_t>(count) * sizeof(T)));
    if (!block) return nullptr;
    // With low = 1 and 4-byte floats a block at address 1000 gives 996, so that element 1 falls on
    // 1000. The memory itself is not cleared.
    return reinterpret_cast<T*>(reinterpret_cast<intptr_t>(block) - low * static_cast<intptr_t>(sizeof(T)));
}

template <typename T>
void SingleMarquardtRelease(T* v, long low)
{
    // low must be the bound the storage was made with, or the address given to free is not the one
    // malloc returned. Null is accepted.
    if (v) std::free(reinterpret_cast<void*>(reinterpret_cast<intptr_t>(v) + low * static_cast<intptr_t>(sizeof(T))));
}

} // namespace

float** matrix(long rowLow, long rowHigh, long columnLow, long columnHigh)
{
    if (rowHigh < rowLow) rowHigh = rowLow;
    if (columnHigh < columnLow) columnHigh = columnLow;
    float** rows = SingleMarquardtBlock<float*>(rowLow, rowHigh);
    if (!rows) return nullptr;
    const long width = columnHigh - columnLow + 1;
    // All the values lie in one block, row after row: 3 rows of 3 take the elements 0 to 8.
    float* values = SingleMarquardtBlock<float>(0, (rowHigh - rowLow + 1) * width - 1);
    if (!values) {
        SingleMarquardtRelease(rows, rowLow);
        return nullptr;
    }
    // Each row pointer is shifted back by columnLow, so that rows[i][columnLow] is the first value
    // of its row.
    for (long i = rowLow; i <= rowHigh; ++i)
        rows[i] = reinterpret_cast<float*>(reinterpret_cast<intptr_t>(values + (i - rowLow) * width)
                                           - columnLow * static_cast<intptr_t>(sizeof(float)));
    return rows;
}

float* Avector(long low, long high) { return SingleMarquardtBlock<float>(low, high); }
int* ivector(long low, long high) { return SingleMarquardtBlock<int>(low, high); }

void free_matrix(float** m, long rowLow, long /*rowHigh*/, long columnLow, long /*columnHigh*/)
{
    if (!m) return;
    SingleMarquardtRelease(m[rowLow], columnLow);
    SingleMarquardtRelease(m, rowLow);
}

void free_vector(float* v, long low, long /*high*/) { SingleMarquardtRelease(v, low); }
void free_ivector(int* v, long low, long /*high*/) { SingleMarquardtRelease(v, low); }
void nrerror(const char* /*text*/) {}

// Works on whatever point a is, current or trial, and overwrites alpha, beta and chisq; the caller
// keeps the old chi-square if it may need it again. alpha and beta are packed over the fitted
// parameters.
void MarqueCoefficients(float* x, float* y, float* sigma, int ndata, float* a, int* flags, int ma, float** alpha,
                        float* beta, float* chisq, SingleMarquardtModel model)
{
    int mfit = 0;
    for (int j = 1; j <= ma; ++j)
        if (flags[j]) ++mfit;
    for (int j = 1; j <= mfit; ++j) {
        for (int k = 1; k <= j; ++k) alpha[j][k] = 0.0f;
        beta[j] = 0.0f;
    }
    *chisq = 0.0f;
    float* dyda = Avector(1, ma);
    if (!dyda) {
        // Without room for the derivatives no point can be weighed: a chi-square that no
        // step can lower keeps the parameters where they are.
        *chisq = INFINITY;
        return;
    }
    for (int i = 1; i <= ndata; ++i) {
        float ymod = 0;
        model(x[i], a, &ymod, dyda, ma);
        // The weight of a point is the inverse of its variance: a sigma of 2 gives 0.25.
        const float sig2i = 1.0f / (sigma[i] * sigma[i]);
        const float dy = y[i] - ymod;
        // j and k count fitted parameters from 1 and are raised before use: with flags 1, 0, 1 the
        // parameter l = 3 fills row 2. m stops at l, so only the lower triangle is summed.
        for (int j = 0, l = 1; l <= ma; ++l) {
            if (!flags[l]) continue;
            const float wt = dyda[l] * sig2i;
            ++j;
            for (int k = 0, m = 1; m <= l; ++m)
                if (flags[m]) alpha[j][++k] += wt * dyda[m];
            // This is minus half the derivative of chi-square, which is why the solved step is
            // added to the parameters and not subtracted.
            beta[j] += dy * wt;
        }
        *chisq += dy * dy * sig2i;
    }
    // The elimination searches and reduces the whole square, so the upper triangle has to be
    // filled in too.
    for (int j = 2; j <= mfit; ++j)
        for (int k = 1; k < j; ++k) alpha[k][j] = alpha[j][k];
    free_vector(dyda, 1, ma);
}

int New_GaussJordan(float** a, int n, float** b, int m)
{
    int* indxc = ivector(1, n);
    int* indxr = ivector(1, n);
    int* ipiv = ivector(1, n);
    // Failures are recorded here instead of returned at once; the loops test it, so that each path
    // reaches the release of the three index arrays at the end.
    int code = kMarquardtDone;
    if (!indxc || !indxr || !ipiv) code = kMarquardtNoMemory;
    for (int j = 1; code == kMarquardtDone && j <= n; ++j) ipiv[j] = 0;
    for (int i = 1; code == kMarquardtDone && i <= n; ++i) {
        float big = 0.0f;
        int irow = 1, icol = 1;
        for (int j = 1; code == kMarquardtDone && j <= n; ++j) {
            if (ipiv[j] == 1) continue;
            for (int k = 1; k <= n; ++k) {
                if (ipiv[k] == 0) {
                    // As big starts at 0, a zero entry can still be chosen, and a matrix with only
                    // zeros left goes on to the pivot test instead of keeping the default indices.
                    if (std::fabs(a[j][k]) >= big) {
                        big = std::fabs(a[j][k]);
                        irow = j;
                        icol = k;
                    }
                } else if (ipiv[k] > 1) {
                    code = kMarquardtPivotReused;
                    // Leaves only the search along this row; the loop over j stops by its own test
                    // of code, and the check after it ends the elimination.
                    break;
                }
            }
        }
        if (code != kMarquardtDone) break;
        ++ipiv[icol];
        if (irow != icol) {
            std::swap(a[irow], a[icol]);
            std::swap(b[irow], b[icol]);
        }
        indxr[i] = irow;
        indxc[i] = icol;
        // The same test as the double elimination: a zero pivot is a singular matrix.
        if (std::fabs(a[icol][icol]) < 1e-300) {
            // The smallest positive float is near 1e-45, far above 1e-300, so in single precision
            // only a pivot of exactly 0 gets here.
            code = kMarquardtPivotTooSmall;
            break;
        }
        const float pivinv = 1.0f / a[icol][icol];
        // Setting the pivot to 1 before scaling leaves its reciprocal in its place, so the inverse
        // is built without a second matrix: a pivot of 4 ends as 0.25.
        a[icol][icol] = 1.0f;
        for (int l = 1; l <= n; ++l) a[icol][l] *= pivinv;
        for (int l = 1; l <= m; ++l) b[icol][l] *= pivinv;
        for (int ll = 1; ll <= n; ++ll) {
            if (ll == icol) continue;
            const float dum = a[ll][icol];
            a[ll][icol] = 0.0f;
            for (int l = 1; l <= n; ++l) a[ll][l] -= a[icol][l] * dum;
            for (int l = 1; l <= m; ++l) b[ll][l] -= b[icol][l] * dum;
        }
    }
    // Puts the columns of the inverse back in order, last exchange first. After a failure the
    // index arrays are only partly filled and must not be read.
    if (code == kMarquardtDone)
        for (int l = n; l >= 1; --l)
            if (indxr[l] != indxc[l])
                for (int k = 1; k <= n; ++k) std::swap(a[k][indxr[l]], a[k][indxc[l]]);
    free_ivector(ipiv, 1, n);
    free_ivector(indxr, 1, n);
    free_ivector(indxc, 1, n);
    return code;
}

void CovarianceGet(float** covar, int ma, int* flags, int mfit)
{
    for (int i = mfit + 1; i <= ma; ++i)
        for (int j = 1; j <= i; ++j) covar[i][j] = covar[j][i] = 0.0f;
    int k = mfit;
    // Going down from ma keeps the packed entries still waiting intact, as k is never above j.
    // With flags 0, 1, 1 and mfit = 2, packed 2 goes to 3, packed 1 to 2, and the zeros end up in
    // row and column 1.
    for (int j = ma; j >= 1; --j) {
        if (!flags[j]) continue;
        for (int i = 1; i <= ma; ++i) std::swap(covar[i][k], covar[i][j]);
        for (int i = 1; i <= ma; ++i) std::swap(covar[k][i], covar[j][i]);
        --k;
    }
}

int MarqueMinimizeNew(float* x, float* y, float* sigma, int ndata, float* a, int* flags, int ma, float** covar,
                      float** alpha, float* chisq, SingleMarquardtModel model, float* lambda)
{
    SingleMarquardtWork& w = gSingleMarquardt;
    if (*lambda < 0.0f) {
        // Also sets mfit back to 0, from which the count below starts.
        ReleaseSingleMarquardtWork();
        w.ma = ma;
        for (int j = 1; j <= ma; ++j)
            if (flags[j]) ++w.mfit;
        w.atry = Avector(1, ma);
        w.beta = Avector(1, ma);
        w.da = Avector(1, ma);
        w.oneda = matrix(1, w.mfit, 1, 1);
        if (!w.atry || !w.beta || !w.da || !w.oneda) {
            // lambda is still negative at this point, so another call with it starts the
            // initialisation afresh.
            ReleaseSingleMarquardtWork();
            return kMarquardtNoMemory;
        }
        *lambda = 0.001f;
        MarqueCoefficients(x, y, sigma, ndata, a, flags, ma, alpha, w.beta, chisq, model);
        w.ochisq = *chisq;
        for (int j = 1; j <= ma; ++j) w.atry[j] = a[j];
    }
    if (!w.atry) return kMarquardtNoMemory;   // no initialising step made
    const int mfit = w.mfit;
    // The solve overwrites covar and oneda, so both are rebuilt from alpha and beta each time. A
    // diagonal element of 4 with lambda 0.001 becomes 4.004.
    for (int j = 1; j <= mfit; ++j) {
        for (int k = 1; k <= mfit; ++k) covar[j][k] = alpha[j][k];
        covar[j][j] = alpha[j][j] * (1.0f + *lambda);
        w.oneda[j][1] = w.beta[j];
    }
    const int code = New_GaussJordan(covar, mfit, w.oneda, 1);
    if (code != kMarquardtDone) return code;
    for (int j = 1; j <= mfit; ++j) w.da[j] = w.oneda[j][1];
    // The undamped inverse is the covariance over the fitted parameters. Releasing the work ends
    // the fit: a further step needs a negative lambda first.
    if (*lambda == 0.0f) {
        CovarianceGet(covar, ma, flags, mfit);
        ReleaseSingleMarquardtWork();
        return kMarquardtDone;
    }
    for (int j = 0, l = 1; l <= ma; ++l) w.atry[l] = flags[l] ? a[l] + w.da[++j] : a[l];
    // The inverse and the step are no longer needed, so covar and da take the curvature and
    // gradient of the trial point; they are copied to alpha and beta only if it is accepted.
    MarqueCoefficients(x, y, sigma, ndata, w.atry, flags, ma, covar, w.da, chisq, model);
    // The comparison is strict, so a NaN or the INFINITY of a failed allocation is refused like a
    // worse fit.
    if (*chisq < w.ochisq) {
        *lambda = static_cast<float>(*lambda * 0.1);
        w.ochisq = *chisq;
        for (int j = 1; j <= mfit; ++j) {
            for (int k = 1; k <= mfit; ++k) alpha[j][k] = covar[j][k];
            w.beta[j] = w.da[j];
        }
        for (int l = 1; l <= ma; ++l) a[l] = w.atry[l];
    } else {
        *lambda *= 10.0f;
        *chisq = w.ochisq;
    }
    // A refused trial answers 0 as well; the caller can tell it by the raised lambda.
    return kMarquardtDone;
}

void fitdata(float* x, float* y, float* sigma, int ndata, float* a, int* flags, int ma, SingleMarquardtModel model)
{
    float** covar = matrix(1, ma, 1, ma);
    float** alpha = matrix(1, ma, 1, ma);
    float* previous = Avector(1, ma);
    if (covar && alpha && previous) {
        float lambda = -1.0f, chisq = 0.0f;
        int failed = MarqueMinimizeNew(x, y, sigma, ndata, a, flags, ma, covar, alpha, &chisq, model, &lambda);
        // quiet counts steps without notable change and is put back to 0 by any other, so three in
        // a row end the loop. A refused step leaves chi-square and a alone and therefore counts as
        // quiet.
        for (int quiet = 0; !failed && quiet <= 2;) {
            const float before = chisq;
            for (int j = 1; j <= ma; ++j) previous[j] = a[j];
            failed = MarqueMinimizeNew(x, y, sigma, ndata, a, flags, ma, covar, alpha, &chisq, model, &lambda);
            if (failed) break;
            // A chi-square that reaches 0 exactly has nothing left to lose: its relative
            // change counts as 0 then (0 / 0 would say nothing).
            const float relative = chisq != 0.0f ? (before - chisq) / chisq : (before > 0.0f ? INFINITY : 0.0f);
            bool moved = false;
            for (int j = 1; j <= ma; ++j)
                if (std::fabs(a[j] - previous[j]) > 1e-6f) moved = true;
            // The increment that follows turns -1 into 0.
            if (chisq > before || relative > 1e-6f || moved) quiet = -1;
            ++quiet;
        }
        // After a failure the covariance step is left out; the work is then released below.
        if (!failed) {
            lambda = 0.0f;
            MarqueMinimizeNew(x, y, sigma, ndata, a, flags, ma, covar, alpha, &chisq, model, &lambda);
        }
    }
    // Finds nothing left to do when the covariance step has already released the work.
    ReleaseSingleMarquardtWork();
    free_vector(previous, 1, ma);
    free_matrix(alpha, 1, ma, 1, ma);
    free_matrix(covar, 1, ma, 1, ma);
}

int fitgendata(float* x, float* y, int n, float* a, int ma, SingleMarquardtModel model)
{
    // The derivatives are scratch, sized from the model's parameters.
    float* dyda = Avector(1, ma);
    if (!dyda) return -1;
    // x and y run from 0 here, but a and dyda keep their low bound of 1, as the model expects.
    for (int i = 0; i < n; ++i) model(x[i], a, &y[i], dyda, ma);
    free_vector(dyda, 1, ma);
    return -1;
}
