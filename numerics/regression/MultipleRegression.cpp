/*
 * Turns least-squares fits into the figures a multiple regression reports, and computes
 * cross-product, covariance or correlation matrices separately. Two routes lead to
 * SolveLeastSquares: Calculate_Multiple_Regressiong calls Get_Multiple_Regression and adds fitted
 * values and residuals, while Mutiple_Regression_Alg_II passes its fit to
 * MultipleRegressionStatistics, which also accepts a fit made elsewhere. The first route reads
 * rows from 0 and refuses a design of lower rank; the second reads them from 1 and reports such a
 * design with fewer degrees of freedom. UNDEFINED_VALUE marks a figure that cannot be computed.
 */
#include "numerics/regression/MultipleRegression.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/regression/LeastSquares.h"
#include "numerics/stats/CentredSums.h"

#include <cmath>
#include <new>
#include <vector>

// Returns R², or UNDEFINED_VALUE with the output arguments untouched. The coefficients array needs
// k + 1 places: the intercept goes first, then the slopes in the order of x.
double Get_Multiple_Regression(double* y, double** x, int n, int k, double* coefficients,
                               double* standardErrorOfEstimate, double* F)
{
    if (n < 1 || k < 0) return UNDEFINED_VALUE;
    LeastSquaresResult fit;
    // A design of lower rank has no unique coefficients, and one without residual degrees of
    // freedom no standard error: neither gives numbers.
    if (!SolveLeastSquares(x, y, n, k, LeastSquaresIntercept::kFromMeans, LeastSquaresRows::kAll, &fit) ||
        fit.rank < k || n - k - 1 <= 0 || !(fit.ssTotal > 0)) {
        SendCharMessage("No Sol mreg");
        return UNDEFINED_VALUE;
    }
    // One degree of freedom goes to each slope and one to the intercept: 10 rows and 2 predictors
    // leave 7. The test above guarantees at least 1.
    const double MSE = fit.ssResidual / (n - k - 1);
    const double R2 = fit.ssRegression / fit.ssTotal;
    // Sums of squares of non-numbers (a NaN is an ordinary value to the library).
    if (!(R2 >= 0.0) || !(MSE >= 0.0)) {
        SendCharMessage("Sqrt <0 Mreg");
        return UNDEFINED_VALUE;
    }
    coefficients[0] = fit.intercept;
    for (int i = 0; i < k; i++) coefficients[i + 1] = fit.slopes[i];
    *standardErrorOfEstimate = std::sqrt(MSE);
    *F = k > 0 ? (fit.ssRegression / k) / MSE : UNDEFINED_VALUE;
    return R2;
}

// On success returns 1 and hands three new[] arrays to the caller, who then owns them: k + 1
// coefficients, n fitted values and n residuals. On failure returns 0, having freed its own arrays
// and written none of the outputs.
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
    // Allocated only after the fit has succeeded; if either allocation fails, all three arrays are
    // released, as delete[] accepts null.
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

// Fills the matrix according to kind: 1 gives raw sums of products, 2 covariances, other values
// correlations. Despite its name, sums receives the means. Returns 0, or 1 when the input is
// refused or a column has no positive variance; in the latter case the outputs are still filled.
int Get_Correlation_Stuff(double* sums, double* standardDeviations, double** matrix, long width,
                          long height, long kind, bool addConstant, long /*ignored*/, double** columns,
                          long rows)
{
    // The outputs must have room for one more column when the constant is added.
    const long m = addConstant ? width + 1 : width;
    for (long c = 0; c < m; c++) {
        sums[c] = 0.0;
        standardDeviations[c] = 0.0;
        for (long d = 0; d < m; d++) matrix[c][d] = 0.0;
    }
    if (height <= 1 || width < 1) return 1;
    if (height > rows + 4) {
        // More rows asked for than the data are said to hold.
        SendCharMessage("Get_Correlation_Stuff: height beyond rows", height);
        return 1;
    }
    // Work column c: data columns 1 .. width - 1 first, y (data column 0) last, then the
    // constant; rows 1 .. height.
    std::vector<double> ones;
    if (addConstant) ones.assign(height, 1.0);
    // With width 3, work columns 0 and 1 are data columns 1 and 2, work column 2 is y, and 3 is
    // the constant. The + 1 skips the unused slot 0 of each data column.
    auto column = [&](long c) -> const double* {
        if (c < width - 1) return columns[c + 1] + 1;
        if (c == width - 1) return columns[0] + 1;
        return ones.data();
    };
    const double h = static_cast<double>(height);
    std::vector<double> means(m);
    for (long c = 0; c < m; c++) means[c] = CentredMean(column(c), height);
    int flag = 0;
    for (long c = 0; c < m; c++)
        for (long d = c; d < m; d++) {
            const double* a = column(c);
            const double* b = column(d);
            double s = 0.0;
            if (kind == 1)
                for (long r = 0; r < height; r++) s += a[r] * b[r];
            else
                s = CentredSumOfProducts(a, means[c], b, means[d], height) / (h - 1.0);
            matrix[c][d] = matrix[d][c] = s;
        }
    for (long c = 0; c < m; c++) {
        // For kind 1 the diagonal holds raw sums of squares, so the variance about the mean is
        // computed separately; for the others the diagonal already is the variance.
        const double v = kind == 1 ? CentredSumOfSquares(column(c), height, means[c]) / (h - 1.0) : matrix[c][c];
        if (v > 0.0)
            standardDeviations[c] = std::sqrt(v);
        else
            flag = 1;
        sums[c] = means[c];
    }
    // Runs after all deviations are known, since each entry needs two of them: covariance 4 with
    // deviations 2 and 4 gives 0.5. A pair with a constant column gets 0, on the diagonal too.
    if (kind != 1 && kind != 2) {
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
    return flag;
}

// Column 0 holds y and columns 1..k the predictors. The solver receives pointers into these
// columns; a failed solve is passed on as a null fit, which makes every output undefined and the
// result 0.
int Mutiple_Regression_Alg_II(long k, double* means, double* variances, double* standardDeviations,
                              double* b, double* beta, double* seB, double* t, double* p, double& R2,
                              double& F, double& standardErrorOfEstimate, double& adjustedR2,
                              double& dfRegression, double& dfResidual, double& pOfF, long n,
                              double** columns)
{
    // Rows 1..n; a row with an undefined predictor stays out of the fit.
    LeastSquaresResult fit;
    bool solved = k >= 0 && n >= 1;
    if (solved) {
        std::vector<const double*> x(k);
        for (long l = 0; l < k; l++) x[l] = columns[l + 1] + 1;
        solved = SolveLeastSquares(x.data(), columns[0] + 1, n, k, LeastSquaresIntercept::kFromMeans,
                                   LeastSquaresRows::kSkipUndefinedPredictors, &fit) != 0;
    }
    return MultipleRegressionStatistics(solved ? &fit : nullptr, k, means, variances, standardDeviations, b, beta,
                                        seB, t, p, R2, F, standardErrorOfEstimate, adjustedR2, dfRegression,
                                        dfResidual, pOfF, n, columns);
}

// The arrays need k + 1 places. Place k belongs to the intercept in b, seB, t and p, and to y in
// means, variances and standardDeviations; beta[k] stays 0. Returns 1 even when single figures are
// undefined, and 0 when all of them are.
int MultipleRegressionStatistics(const LeastSquaresResult* fit, long k, double* means, double* variances,
                                 double* standardDeviations, double* b, double* beta, double* seB, double* t,
                                 double* p, double& R2, double& F, double& standardErrorOfEstimate,
                                 double& adjustedR2, double& dfRegression, double& dfResidual, double& pOfF,
                                 long n, double** columns)
{
    const long size = k + 1;
    auto undefinedOutputs = [&]() {
        for (long l = 0; l < size; l++)
            means[l] = variances[l] = standardDeviations[l] = b[l] = beta[l] = seB[l] = t[l] = p[l] =
                UNDEFINED_VALUE;
        R2 = F = standardErrorOfEstimate = adjustedR2 = dfRegression = dfResidual = pOfF = UNDEFINED_VALUE;
        return 0;
    };
    if (k < 0 || n < 1 || !fit) return undefinedOutputs();
    for (long l = 0; l < size; l++) means[l] = variances[l] = standardDeviations[l] = b[l] = beta[l] = p[l] = 0.0;

    // Fewer than two rows leave the variances with nothing to divide by.
    if (fit->rows < 2) return undefinedOutputs();
    // Degrees of freedom and variances of the fit count the rows actually used, which can be fewer
    // than n.
    const double np = static_cast<double>(fit->rows);
    for (long l = 0; l < k; l++) b[l] = fit->slopes[l];
    b[k] = fit->intercept;
    const double sy = std::sqrt(fit->ssTotal / (np - 1.0));
    for (long l = 0; l < k; l++) {
        const double sd = std::sqrt(fit->xSumsOfSquares[l] / (np - 1.0));
        // The slope in standard deviations: b = 2 with a predictor deviation of 3 and a y
        // deviation of 12 gives 0.5. A constant y leaves nothing to divide by.
        beta[l] = sy > 0.0 ? b[l] * sd / sy : UNDEFINED_VALUE;
    }
    // Aliased predictors (a rank below k) estimate nothing: the fit's df is its rank.
    const long fitted = fit->rank < k ? fit->rank : k;
    // 20 rows with 3 predictors of rank 2 leave 20 - 2 - 1 = 17.
    const double df = np - static_cast<double>(fitted) - 1.0;
    // Without residual degrees of freedom there is no mean square, so nothing built on it.
    const double MSE = df > 0.0 ? fit->ssResidual / df : UNDEFINED_VALUE;
    standardErrorOfEstimate = MSE == UNDEFINED_VALUE ? UNDEFINED_VALUE : std::sqrt(MSE);
    P_Values pv;
    for (long l = 0; l < size; l++) {
        // The diagonal entry times MSE is the variance of the coefficient. A predictor that
        // carries nothing has entry 0, so its standard error is 0 and its t and p become undefined
        // instead of 0/0; a perfect fit ends the same way.
        const double entry = l < k ? fit->inverse[l * k + l] : fit->interceptInverse;
        seB[l] = MSE == UNDEFINED_VALUE ? UNDEFINED_VALUE : std::sqrt(MSE * entry);
        if (seB[l] != UNDEFINED_VALUE && seB[l] > 0.0) {
            t[l] = b[l] / seB[l];
            p[l] = pv.tprob(t[l], df);
        } else {
            t[l] = p[l] = UNDEFINED_VALUE;
        }
    }
    R2 = fit->ssTotal > 0.0 ? fit->ssRegression / fit->ssTotal : UNDEFINED_VALUE;
    // Excludes a fit without predictors and the case 0/0, where neither the regression nor the
    // residual has any sum of squares.
    if (fitted > 0 && MSE != UNDEFINED_VALUE && (MSE > 0.0 || fit->ssRegression > 0.0)) {
        F = (fit->ssRegression / static_cast<double>(fitted)) / MSE;   // a perfect fit: infinite
        pOfF = pv.ftest(static_cast<double>(fitted), df, F);
    } else {
        F = pOfF = UNDEFINED_VALUE;
    }
    // Compares mean squares instead of sums: R² = 0.8 with 21 rows and 16 residual degrees of
    // freedom gives 1 - 0.2 · 20 / 16 = 0.75.
    adjustedR2 = R2 != UNDEFINED_VALUE && df > 0.0 ? 1.0 - (1.0 - R2) * (np - 1.0) / df : UNDEFINED_VALUE;
    dfRegression = static_cast<double>(fitted);
    dfResidual = df;

    // Summaries of the predictors and y over all n rows, y last.
    for (long l = 0; l < size; l++) {
        // Rows the fit left out are included here, so these deviations can differ from the ones
        // used for beta.
        const double* v = l < k ? columns[l + 1] + 1 : columns[0] + 1;
        means[l] = CentredMean(v, n);
        const double variance = n > 1 ? CentredSumOfSquares(v, n, means[l]) / (n - 1.0) : 0.0;
        // A variance that is NaN fails the comparison and is reported as 0, and variances then
        // follows from the deviation.
        standardDeviations[l] = variance > 0.0 ? std::sqrt(variance) : 0.0;
        variances[l] = standardDeviations[l] * standardDeviations[l];
    }
    return 1;
}
