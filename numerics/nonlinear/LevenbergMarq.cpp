// The double-precision Levenberg-Marquardt step over vectors indexed from 0.
#include "numerics/nonlinear/LevenbergMarquardt.h"

#include <cmath>
#include <new>
#include <utility>

namespace {

// The work values kept between the steps of the fit in progress.
struct DoubleMarquardtWork {
    std::vector<double> atry, beta, da;
    // One column of right-hand sides, mfit rows by 1, because the elimination takes a matrix. It
    // is refilled from beta before each solve, so what a failed elimination leaves here does no
    // harm.
    LevenbergMarq::Matrix oneda;
    // Chi-square of the last accepted parameters, which a trial point has to beat.
    double ochisq = 0;
    int mfit = 0;
};
DoubleMarquardtWork gDoubleMarquardt;

} // namespace

LevenbergMarq::LevenbergMarq(std::vector<CombinedDoublePoint_T> points, std::vector<double> a0, std::vector<int> flags0,
                             LevenbergMarqModel model0)
    : a(std::move(a0)), flags(std::move(flags0)), model(model0)
{
    for (const CombinedDoublePoint_T& p : points) {
        x.push_back(p.x);
        y.push_back(p.y);
        sigma.push_back(p.sigma);
    }
    ndata = static_cast<int32_t>(points.size());
    ma = static_cast<int32_t>(a.size());
    // Parameters without a flag get 0 and are held; surplus flags are dropped.
    flags.resize(ma, 0);
    ClearMatrices();
}

LevenbergMarq::LevenbergMarq(std::vector<double> x0, std::vector<double> y0, std::vector<double> a0,
                             std::vector<double> sigma0, std::vector<int> flags0, LevenbergMarqModel model0)
    : x(std::move(x0)), y(std::move(y0)), a(std::move(a0)), sigma(std::move(sigma0)), flags(std::move(flags0)),
      model(model0)
{
    ndata = static_cast<int32_t>(x.size());
    ma = static_cast<int32_t>(a.size());
    // Short data vectors would be read past their ends.
    y.resize(ndata, 0.0);
    sigma.resize(ndata, 1.0);
    flags.resize(ma, 0);
    ClearMatrices();
}

// a0 is handed on as a copy, not moved: its size is read in the same argument list, whose order of
// evaluation is not fixed, and a move could have emptied it first.
LevenbergMarq::LevenbergMarq(std::vector<double> x0, std::vector<double> y0, std::vector<double> a0,
                             std::vector<double> sigma0, LevenbergMarqModel model0)
    : LevenbergMarq(std::move(x0), std::move(y0), a0, std::move(sigma0), std::vector<int>(a0.size(), 1), model0)
{
}

void LevenbergMarq::ClearMatrices()
{
    // Sized for all ma parameters although a solve fills only the leading mfit by mfit part;
    // CovarianceGet needs the remaining rows and columns to spread into.
    covar.assign(ma, std::vector<double>(ma, 0.0));
    alpha.assign(ma, std::vector<double>(ma, 0.0));
}

int LevenbergMarq::Fit()
{
    // A step writes status only when it fails, so without this an earlier failure would be
    // answered again.
    status = kMarquardtDone;
    try {
        return MarqueMinimizeNew();
    } catch (const std::bad_alloc&) {
        status = kMarquardtNoMemory;
        return status;
    }
}

// Sets the member chisq for whatever point p is, so a caller that tries a point and refuses it
// must put the old value back.
void LevenbergMarq::MarqueCoefficients(std::vector<double>& p, Matrix& curvature, std::vector<double>& gradient)
{
    int mfit = 0;
    for (int j = 0; j < ma; ++j)
        if (flags[j]) ++mfit;
    for (int j = 0; j < mfit; ++j) {
        for (int k = 0; k <= j; ++k) curvature[j][k] = 0.0;
        gradient[j] = 0.0;
    }
    chisq = 0.0;
    std::vector<double> dyda(ma, 0.0);
    for (int i = 0; i < ndata; ++i) {
        double ymod = 0;
        model(x[i], p, ymod, dyda, ma);
        const double w = 1.0 / (sigma[i] * sigma[i]);
        const double dy = y[i] - ymod;
        // j and k number the fitted parameters only: with flags 1, 0, 1 the parameter l = 2 lands
        // in row j = 1. Only the lower triangle is summed; the last loop mirrors it.
        for (int j = -1, l = 0; l < ma; ++l) {
            if (!flags[l]) continue;
            const double wt = dyda[l] * w;
            ++j;
            for (int k = -1, m = 0; m <= l; ++m)
                if (flags[m]) curvature[j][++k] += wt * dyda[m];
            gradient[j] += dy * wt;
        }
        chisq += dy * dy * w;
    }
    for (int j = 1; j < mfit; ++j)
        for (int k = 0; k < j; ++k) curvature[k][j] = curvature[j][k];
}

int LevenbergMarq::Levenberg_gauss(Matrix& m, int n, Matrix& b, int columns)
{
    std::vector<int> indxc(n), indxr(n), ipiv(n, 0);
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        int irow = 0, icol = 0;
        for (int j = 0; j < n; ++j) {
            if (ipiv[j] == 1) continue;
            for (int k = 0; k < n; ++k) {
                if (ipiv[k] == 0) {
                    // Since big starts at 0, >= lets even a zero entry be chosen. A matrix with
                    // nothing but zeros left thus still yields an unused column, and the pivot
                    // test below reports it.
                    if (std::fabs(m[j][k]) >= big) {
                        big = std::fabs(m[j][k]);
                        irow = j;
                        icol = k;
                    }
                } else if (ipiv[k] > 1) {
                    return kMarquardtPivotReused;
                }
            }
        }
        ++ipiv[icol];
        if (irow != icol) {
            std::swap(m[irow], m[icol]);
            std::swap(b[irow], b[icol]);
        }
        indxr[i] = irow;
        indxc[i] = icol;
        if (std::fabs(m[icol][icol]) < 1e-300) return kMarquardtPivotTooSmall;
        const double pivinv = 1.0 / m[icol][icol];
        // The inverse grows in the place of the matrix: the column that would become a unit column
        // holds the inverse's column instead. A pivot of 4 is set to 1 and then scaled to 0.25.
        m[icol][icol] = 1.0;
        for (int l = 0; l < n; ++l) m[icol][l] *= pivinv;
        for (int l = 0; l < columns; ++l) b[icol][l] *= pivinv;
        for (int ll = 0; ll < n; ++ll) {
            if (ll == icol) continue;
            const double dum = m[ll][icol];
            m[ll][icol] = 0.0;
            for (int l = 0; l < n; ++l) m[ll][l] -= m[icol][l] * dum;
            for (int l = 0; l < columns; ++l) b[ll][l] -= b[icol][l] * dum;
        }
    }
    // Row swaps during the elimination leave the inverse with its columns permuted; undoing them
    // in reverse order restores it. The solutions in b need no such step.
    for (int l = n - 1; l >= 0; --l)
        if (indxr[l] != indxc[l])
            for (int k = 0; k < n; ++k) std::swap(m[k][indxr[l]], m[k][indxc[l]]);
    return kMarquardtDone;
}

int LevenbergMarq::CovarianceGet(int mfit)
{
    for (int i = mfit; i < ma; ++i)
        for (int j = 0; j <= i; ++j) covar[i][j] = covar[j][i] = 0.0;
    int k = mfit - 1;
    // Runs from the last parameter down, so a packed row and column moves to its own place or a
    // later one and disturbs none still waiting. With flags 1, 0, 1 and mfit = 2, packed 1 trades
    // places with the zeros at 2, then packed 0 stays.
    for (int j = ma - 1; j >= 0; --j) {
        if (!flags[j]) continue;
        for (int i = 0; i < ma; ++i) std::swap(covar[i][k], covar[i][j]);
        std::swap(covar[k], covar[j]);
        --k;
    }
    return 1;
}

int LevenbergMarq::MarqueMinimizeNew()
{
    DoubleMarquardtWork& w = gDoubleMarquardt;
    // Initialising does not end the call: the first trial step follows at once with lambda =
    // 0.001. The flags must then stay as they are, because mfit is counted only here.
    if (lambda < 0.0) {
        w.atry.assign(ma, 0.0);
        w.beta.assign(ma, 0.0);
        w.da.assign(ma, 0.0);
        w.mfit = 0;
        for (int j = 0; j < ma; ++j)
            if (flags[j]) ++w.mfit;
        w.oneda.assign(w.mfit, std::vector<double>(1, 0.0));
        lambda = 0.001;
        MarqueCoefficients(a, alpha, w.beta);
        w.ochisq = chisq;
        w.atry = a;
    }
    const int mfit = w.mfit;
    // A failed elimination must leave the state of the fit alone: work on copies.
    Matrix trial = covar;
    for (int j = 0; j < mfit; ++j) {
        for (int k = 0; k < mfit; ++k) trial[j][k] = alpha[j][k];
        trial[j][j] = alpha[j][j] * (1.0 + lambda);
        w.oneda[j][0] = w.beta[j];
    }
    const int code = Levenberg_gauss(trial, mfit, w.oneda, 1);
    if (code != kMarquardtDone) {
        status = code;
        return status;
    }
    covar.swap(trial);
    for (int j = 0; j < mfit; ++j) w.da[j] = w.oneda[j][0];
    // With lambda 0 the diagonal was not damped, so covar now holds the plain inverse of alpha;
    // the parameters are not moved.
    if (lambda == 0.0) {
        CovarianceGet(mfit);
        return status;
    }
    w.atry = a;
    for (int j = 0, l = 0; l < ma; ++l)
        if (flags[l]) w.atry[l] = a[l] + w.da[j++];
    // covar and da serve as scratch from here: their inverse and step are used up, and they
    // receive the curvature and gradient at the trial point.
    MarqueCoefficients(w.atry, covar, w.da);
    // An equal or NaN chi-square counts as refused. alpha and beta then still belong to a, so the
    // next step only solves again with ten times the damping.
    if (chisq < w.ochisq) {
        lambda *= 0.1;
        w.ochisq = chisq;
        for (int j = 0; j < mfit; ++j) {
            for (int k = 0; k < mfit; ++k) alpha[j][k] = covar[j][k];
            w.beta[j] = w.da[j];
        }
        a = w.atry;
    } else {
        lambda *= 10.0;
        chisq = w.ochisq;
    }
    return status;
}
