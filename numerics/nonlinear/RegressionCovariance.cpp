// The covariance of the parameters at convergence, (J'J)^-1 scaled by the residual sum of
// squares over max(1, n - p), from the pivoted QR factorisation of J; and the driver's
// final checks: residuals, residual variance, the exact-fit test and, observation by
// observation, the variance of the residual that a standardized residual divides by.
#include "numerics/nonlinear/UserRegression.h"

#include "numerics/nonlinear/IterationSubscripts.h"

#include <cmath>
#include <cstdlib>

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::BeregnKovariance(int& covirc, double* /*d*/, int* iv, double** j, int n,
                                                              int nn, int p, double* r, double* v, double* /*x*/)
{
    using namespace nl2;
    // Only the covariance from the Jacobian is built: this system always asks for it (its
    // request is -3), so the forms that need further residuals or Jacobians do not arise.
    covirc = 4;
    if (iv[kMode] <= 0) {
        iv[kKagqt] = -1;
        if (iv[kKalm] > 0) iv[kKalm] = 0;
    }
    long rd1 = iv[kRd];
    if (iv[kKalm] == -1) {
        // factor J now
        Lag_mange_av_EnD_matrisen(n, v + iv[kQtr] - 1, r);
        Get_Eig_Val_For_CT(nn, n, p, j, v + rd1 - 1, &iv[kIpivot] - 1, iv[kIerr], 0, v + iv[kW] + p - 1);
        iv[kKalm] = -2;
    }
    iv[kCovmat] = -1;
    if (iv[kIerr] != 0) return;   // rank-deficient: no covariance
    const long cov = iv[kLmat];
    long hc = std::abs(iv[kH]);
    iv[kH] = static_cast<int>(-hc);
    // hc = R packed by columns, i.e. its transpose L packed by rows
    long l = hc;
    for (int i = 1; i <= p; ++i) {
        if (i > 1) Lag_mange_av_EnD_matrisen(i - 1, v + l - 1, j, i);
        l += i - 1;
        v[l] = v[rd1];
        ++l;
        ++rd1;
    }
    // L^-1, then L^-T L^-1 = (R'R)^-1 in the pivoted order
    Pasvik_Dalen_Get(p, v + hc - 1, v + hc - 1);
    OT_Bacg_Step(p, v + hc - 1, v + hc - 1);
    if (hc != cov) {
        // back to the order of the parameters
        for (int i = 1; i <= p; ++i) {
            const int ipivi = iv[kIpiv0 + i];
            const long kl = cov - 1 + static_cast<long>(ipivi) * (ipivi - 1) / 2;
            for (int k = 1; k <= i; ++k) {
                const int ipivk = iv[kIpiv0 + k];
                long at = kl + ipivk;
                if (ipivk > ipivi) at += static_cast<long>(ipivk - ipivi) * (ipivk + ipivi - 3) / 2;
                v[at] = v[hc];
                ++hc;
            }
        }
    }
    iv[kCovmat] = static_cast<int>(cov);
    // scaled by the residual sum of squares over max(1, n - p)
    const double t = v[kF] / (0.5 * static_cast<double>(n - p > 1 ? n - p : 1));
    const long last = cov - 1 + static_cast<long>(p) * (p + 1) / 2;
    for (long i = cov; i <= last; ++i) v[i] *= t;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::UserDef_Omring(long n, long kf, double* y, double* weights, double* model,
                                                            double* residuals, int* iv, double* v, double** jacobian)
{
    Last_Ned_Reset(n, kf, y, weights, model, residuals, iv, v, jacobian);
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Get_Next_Curl(double& rss, double& yss, unsigned char& exact)
{
    const double epsilon = LEAST_SQR_TEMP(3);
    const double relative = yss != 0.0 ? std::sqrt(rss / yss) : std::sqrt(rss);
    exact = 10.0 * epsilon > relative ? 1 : 0;
}

void BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas::Last_Ned_Reset(long n, long kf, double* y, double* weights, double* model,
                                                            double* residuals, int* iv, double* v, double** jacobian)
{
    using namespace nl2;
    auto weight = [weights](long i) { return weights ? weights[i] : 1.0; };
    long nw = 0;
    for (long i = 1; i <= n; ++i) {
        residuals[i] = y[i] - model[i];
        if (weight(i) != 0.0) ++nw;
    }
    const long nu = nw - kf;
    double rss = 2.0 * v[kF];
    const double s2 = nu > 0 ? rss / static_cast<double>(nu) : 0.0;
    double sw = 0, swy = 0, swy2 = 0;
    for (long i = 1; i <= n; ++i) {
        sw += weight(i);
        swy += weight(i) * y[i];
        swy2 += weight(i) * y[i] * y[i];
    }
    double yss = sw != 0.0 ? swy2 - swy * swy / sw : 0.0;
    if (!(yss > 0.0)) yss = 0.0;
    unsigned char exact = 0;
    Get_Next_Curl(rss, yss, exact);
    if (resultCode != kUserRegressionConverged || iv[kCovmat] <= 0) return;
    double* c = v + iv[kCovmat] - 1;   // c[i(i-1)/2 + j], j <= i
    const long packedCount = kf * (kf + 1) / 2;
    if (n != nw) {
        const double factor = nu < 1 ? static_cast<double>(n - kf) : static_cast<double>(n - kf) / static_cast<double>(nu);
        for (long i = 1; i <= packedCount; ++i) c[i] *= factor;
    }
    if (nu < 1 || exact) return;
    double* deviations = v + iv[kRsave] - 1;
    double* standardized = v + iv[kQtr] - 1;
    for (long i = 1; i <= n; ++i) {
        if (weight(i) == 0.0) continue;
        const double* g = jacobian[i];
        double q = 0.0;
        for (long a = 1; a <= kf; ++a) {
            double row = 0.0;
            for (long b = 1; b <= kf; ++b) row += (b <= a ? c[a * (a - 1) / 2 + b] : c[b * (b - 1) / 2 + a]) * g[b];
            q += g[a] * row;
        }
        const double vi = q > 0.0 ? q : 0.0;
        deviations[i] = std::sqrt(vi);
        const double left = s2 / weight(i) - vi;
        if (left <= 0.0) {
            resultCode = kUserRegressionResidualVariance;
            standardized[i] = 0.0;
        } else {
            standardized[i] = residuals[i] / std::sqrt(left);
        }
    }
}
