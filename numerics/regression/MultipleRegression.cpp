#include "numerics/regression/MultipleRegression.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/matrix/SVDInverse.h"

#include <cmath>
#include <new>
#include <utility>

double Get_Multiple_Regression(double* y, double** x, int n, int k, double* coefficients,
                               double* standardErrorOfEstimate, double* F)
{
    if (n < 1 || k < 0) return UNDEFINED_VALUE;
    const int size = k + 1, width = k + 2;
    double** A = CreateAMatrix(size, width, 0.0);
    if (!A) return UNDEFINED_VALUE;
    double sumY = 0.0, sumY2 = 0.0;
    for (int r = 0; r < n; r++) {
        sumY += y[r];
        sumY2 += y[r] * y[r];
    }
    A[0][0] = n;
    A[0][k + 1] = sumY;
    for (int i = 1; i <= k; i++) {
        double sx = 0.0, sxy = 0.0;
        for (int r = 0; r < n; r++) {
            sx += x[i - 1][r];
            sxy += x[i - 1][r] * y[r];
        }
        A[0][i] = A[i][0] = sx;
        A[i][k + 1] = sxy;
        for (int j = 1; j <= k; j++) {
            double s = 0.0;
            for (int r = 0; r < n; r++) s += x[i - 1][r] * x[j - 1][r];
            A[i][j] = s;
        }
    }
    // Sums kept apart from the elimination, which rewrites A.
    double* sumX = new (std::nothrow) double[size];
    double* sumXY = new (std::nothrow) double[size];
    if (!sumX || !sumXY) {
        delete[] sumX;
        delete[] sumXY;
        KillAMatrix(A, size);
        return UNDEFINED_VALUE;
    }
    for (int i = 1; i <= k; i++) {
        sumX[i] = A[0][i];
        sumXY[i] = A[i][k + 1];
    }
    auto fail = [&](const char* message) {
        SendCharMessage(message);
        delete[] sumX;
        delete[] sumXY;
        KillAMatrix(A, size);
        return UNDEFINED_VALUE;
    };
    for (int j = 0; j <= k; j++) {
        if (A[j][j] == 0.0) {
            // Every later row is a candidate, the last one included.
            int found = -1;
            for (int r = j + 1; r <= k; r++)
                if (A[r][j] != 0.0) {
                    found = r;
                    break;
                }
            if (found < 0) return fail("No Sol mreg");
            std::swap(A[j], A[found]);
        }
        const double pivot = A[j][j];
        for (int c = 0; c < width; c++) A[j][c] /= pivot;
        for (int r = 0; r <= k; r++) {
            if (r == j) continue;
            const double factor = A[r][j];
            if (factor == 0.0) continue;
            for (int c = 0; c < width; c++) A[r][c] -= factor * A[j][c];
        }
    }
    double SSR = 0.0;
    for (int i = 1; i <= k; i++) SSR += (sumXY[i] - sumX[i] * sumY / n) * A[i][k + 1];
    const double SST = sumY2 - sumY * sumY / n;
    double MSE = (SST - SSR) / (n - k - 1);
    const double f = (SSR / k) / MSE;
    const double R2 = SSR / SST;
    if (R2 < 0.0) return fail("Sqrt <0 Mreg");
    if (std::fabs(MSE) < 1e-10) MSE = std::fabs(MSE);
    if (MSE < 0.0) return fail("Sqrt <0 Mreg");
    for (int i = 0; i <= k; i++) coefficients[i] = A[i][k + 1];
    *standardErrorOfEstimate = std::sqrt(MSE);
    *F = f;
    delete[] sumX;
    delete[] sumXY;
    KillAMatrix(A, size);
    return R2;
}

int Calculate_Multiple_Regressiong(double* y, double** x, int n, int k, double** coefficients,
                                   double** fitted, double** residuals, double* R2, double* F,
                                   double* standardErrorOfEstimate)
{
    if (n < 1 || k < 0) return 0;
    double* b = new (std::nothrow) double[k + 1];
    if (!b) return 0;
    double se = 0.0, f = 0.0;
    const double r2 = Get_Multiple_Regression(y, x, n, k, b, &se, &f);
    if (r2 == UNDEFINED_VALUE) {
        delete[] b;
        return 0;
    }
    double* fit = new (std::nothrow) double[n];
    double* res = new (std::nothrow) double[n];
    if (!fit || !res) {
        delete[] b;
        delete[] fit;
        delete[] res;
        return 0;
    }
    for (int j = 0; j < n; j++) {
        double v = b[0];
        for (int l = 0; l < k; l++) v += b[l + 1] * x[l][j];
        fit[j] = v;
        res[j] = y[j] - v;
    }
    *R2 = r2;
    *F = f;
    *standardErrorOfEstimate = se;
    *coefficients = b;
    *fitted = fit;
    *residuals = res;
    return 1;
}

int Get_Correlation_Stuff(double* sums, double* standardDeviations, double** matrix, long width,
                          long height, long kind, bool addConstant, long /*ignored*/, double** columns,
                          long rows)
{
    const long m = addConstant ? width + 1 : width;
    for (long c = 0; c < m; c++) {
        sums[c] = 0.0;
        standardDeviations[c] = 0.0;
        for (long d = 0; d < m; d++) matrix[c][d] = 0.0;
    }
    if (height <= 1 || width < 1) return 1;
    if (height > rows + 4) {
        // More rows asked for than the work storage holds.
        SendCharMessage("Get_Correlation_Stuff: height beyond rows", height);
        return 1;
    }
    double** work = CreateAMatrix(rows + 4, m + 4, 0.0);
    if (!work) return 1;
    for (long r = 0; r < height; r++) {
        for (long c = 0; c + 1 < width; c++) work[r][c] = columns[c + 1][r + 1];
        work[r][width - 1] = columns[0][r + 1];
        if (addConstant) work[r][width] = 1.0;
    }
    for (long c = 0; c < m; c++) {
        for (long r = 0; r < height; r++) sums[c] += work[r][c];
        for (long d = 0; d < m; d++) {
            double s = 0.0;
            for (long r = 0; r < height; r++) s += work[r][c] * work[r][d];
            matrix[c][d] = s;
        }
    }
    int flag = 0;
    const double h = static_cast<double>(height);
    if (kind == 1) {
        for (long c = 0; c < m; c++) {
            const double v = (matrix[c][c] - sums[c] * sums[c] / h) / (h - 1.0);
            if (v > 0.0)
                standardDeviations[c] = std::sqrt(v);
            else {
                standardDeviations[c] = 0.0;
                flag = 1;
            }
        }
        for (long c = 0; c < m; c++) sums[c] /= h;
    } else {
        for (long c = 0; c < m; c++)
            for (long d = 0; d < m; d++) matrix[c][d] = (matrix[c][d] - sums[c] * sums[d] / h) / (h - 1.0);
        for (long c = 0; c < m; c++) {
            if (matrix[c][c] > 0.0)
                standardDeviations[c] = std::sqrt(matrix[c][c]);
            else {
                standardDeviations[c] = 0.0;
                flag = 1;
            }
            sums[c] /= h;
        }
        if (kind != 2) {
            for (long c = 0; c < m; c++)
                for (long d = 0; d < m; d++) {
                    if (standardDeviations[c] > 0.0 && standardDeviations[d] > 0.0)
                        matrix[c][d] /= standardDeviations[c] * standardDeviations[d];
                    else {
                        matrix[c][d] = 0.0;
                        flag = 1;
                    }
                }
        }
    }
    KillAMatrix(work, rows + 4);
    return flag;
}

int Mutiple_Regression_Alg_II(long k, double* means, double* variances, double* standardDeviations,
                              double* b, double* beta, double* seB, double* t, double* p, double& R2,
                              double& F, double& standardErrorOfEstimate, double& adjustedR2,
                              double& dfRegression, double& dfResidual, double& pOfF, long n,
                              double** columns)
{
    const long size = k + 1;
    auto undefinedOutputs = [&]() {
        for (long l = 0; l < size; l++)
            means[l] = variances[l] = standardDeviations[l] = b[l] = beta[l] = seB[l] = t[l] = p[l] =
                UNDEFINED_VALUE;
        R2 = F = standardErrorOfEstimate = adjustedR2 = dfRegression = dfResidual = pOfF = UNDEFINED_VALUE;
        return 0;
    };
    if (k < 0 || n < 1) return undefinedOutputs();
    for (long l = 0; l < size; l++) means[l] = variances[l] = standardDeviations[l] = b[l] = beta[l] = p[l] = 0.0;

    // A row takes part in the fit when every predictor is defined in it.
    auto rowUsable = [&](long r) {
        for (long l = 1; l <= k; l++)
            if (columns[l][r] == UNDEFINED_VALUE) return false;
        return true;
    };
    long usable = 0;
    for (long r = 1; r <= n; r++)
        if (rowUsable(r)) usable++;
    // Fewer than two rows leave the variances with nothing to divide by.
    if (usable < 2) return undefinedOutputs();

    double** X = CreateAMatrix(usable, size, 0.0);
    double** Xt = CreateAMatrix(size, usable, 0.0);
    double** XtX = CreateAMatrix(size, size, 0.0);
    double** Y = CreateAMatrix(usable, 1, 0.0);
    double** XtY = CreateAMatrix(size, 1, 0.0);
    double** corr = CreateAMatrix(size, size, 0.0);
    auto release = [&]() {
        if (X) KillAMatrix(X, usable);
        if (Xt) KillAMatrix(Xt, size);
        if (XtX) KillAMatrix(XtX, size);
        if (Y) KillAMatrix(Y, usable);
        if (XtY) KillAMatrix(XtY, size);
        if (corr) KillAMatrix(corr, size);
    };
    if (!X || !Xt || !XtX || !Y || !XtY || !corr) {
        release();
        return undefinedOutputs();
    }
    double sumY = 0.0, sumY2 = 0.0;
    long row = 0;
    for (long r = 1; r <= n; r++) {
        if (!rowUsable(r)) continue;
        for (long l = 0; l < k; l++) X[row][l] = columns[l + 1][r];
        X[row][k] = 1.0;
        Y[row][0] = columns[0][r];
        sumY += columns[0][r];
        sumY2 += columns[0][r] * columns[0][r];
        row++;
    }
    const double np = static_cast<double>(usable);
    Matrix_Transpose_TypeII(Xt, X, static_cast<int>(usable), static_cast<int>(size));
    bool mismatch = false;
    Matrix_Mult_TypeIII(XtX, Xt, X, static_cast<int>(size), static_cast<int>(usable),
                        static_cast<int>(usable), static_cast<int>(size), mismatch);
    double* sd = new (std::nothrow) double[size]();
    if (!sd) {
        release();
        return undefinedOutputs();
    }
    for (long l = 0; l < size; l++) {
        const double v = (XtX[l][l] - XtX[l][k] * XtX[l][k] / np) / (np - 1.0);
        if (v > 0.0) sd[l] = std::sqrt(v);
    }
    Matrix_Mult_TypeIII(XtY, Xt, Y, static_cast<int>(size), static_cast<int>(usable),
                        static_cast<int>(usable), 1, mismatch);
    const double sy = std::sqrt((sumY2 - sumY * sumY / np) / (np - 1.0));
    if (!MatInverse_IVStatus(XtX, size)) {
        delete[] sd;
        release();
        return undefinedOutputs();
    }
    for (long l = 0; l < size; l++) {
        double s = 0.0;
        for (long m = 0; m < size; m++) s += XtX[l][m] * XtY[m][0];
        b[l] = s;
    }
    for (long l = 0; l < k; l++) beta[l] = b[l] * sd[l] / sy;
    double SSE = sumY2;
    for (long l = 0; l < size; l++) SSE -= b[l] * XtY[l][0];
    const double df = np - k - 1.0;
    const double MSE = SSE / df;
    const double MSEforErrors = MSE > 0.0 ? MSE : 0.0;
    standardErrorOfEstimate = MSE > 0.0 ? std::sqrt(MSE) : 0.0;
    P_Values pv;
    for (long l = 0; l < size; l++) {
        seB[l] = std::sqrt(MSEforErrors * XtX[l][l]);
        if (seB[l] > 0.0) {
            t[l] = b[l] / seB[l];
            p[l] = pv.tprob(t[l], df);
        } else {
            t[l] = p[l] = UNDEFINED_VALUE;
        }
    }
    const double SST = (np - 1.0) * sy * sy;
    const double SSR = SST - SSE;
    R2 = SSR / SST;
    F = (SSR / k) / MSE;
    pOfF = pv.ftest(static_cast<double>(k), df, F);
    adjustedR2 = 1.0 - (1.0 - R2) * (np - 1.0) / df;
    dfRegression = k;
    dfResidual = df;
    Get_Correlation_Stuff(means, standardDeviations, corr, size, n, 3, false, 3, columns, n);
    for (long l = 0; l < size; l++) variances[l] = standardDeviations[l] * standardDeviations[l];
    delete[] sd;
    release();
    return 1;
}
