#include "numerics/fit/RegressionAnova.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/stats/CentredSums.h"

#include <cmath>
#include <cstdint>

namespace {

void SumsOfSquares(const double* observed, const double* fitted, long n, double* ssRegression,
                   double* ssResidual, double* ssTotal)
{
    // About the fitted values' mean by corrected two passes: fitted values far from zero
    // (a shifted response) would otherwise bring the rounding of their mean into the sum.
    // The residuals' sum shares its pass with the first sum of the fitted values' mean, each
    // sum in the order CentredMean takes it.
    double res = 0.0, sum = 0.0;
    for (long i = 0; i < n; ++i) {
        res += (observed[i] - fitted[i]) * (observed[i] - fitted[i]);
        sum += fitted[i] - 0.0;
    }
    *ssRegression = CentredSumOfSquares(fitted, n, CentredMeanFromSum(fitted, n, sum));
    *ssResidual = res;
    *ssTotal = *ssRegression + res;
}

void MeanSquaresAndF(long dfRegression, long dfResidual, double ssRegression, double ssResidual,
                     double* msRegression, double* msResidual, double* F, double* p)
{
    *msRegression = ssRegression / static_cast<double>(dfRegression);
    *msResidual = ssResidual / static_cast<double>(dfResidual);
    *F = *msRegression / *msResidual;
    P_Values values;
    *p = values.FishF(*F, static_cast<double>(dfRegression), static_cast<double>(dfResidual));
}

// adjust (held to 0 or 1) adds to the residual and total degrees of freedom.
void PlainDegreesOfFreedom(long n, long k, long adjust, long* dfRegression, long* dfResidual, long* dfTotal)
{
    const long v = adjust < 0 ? 0 : (adjust >= 1 ? 1 : adjust);
    *dfRegression = k;
    *dfResidual = n - k - 1 + v;
    *dfTotal = n - 1 + v;
}

} // namespace

int AnovaTableFor_MAP_Polynomial_Regression(const double* observed, const double* fitted, long n, long degree,
                                            long* dfRegression, long* dfResidual, long* dfTotal,
                                            double* ssRegression, double* ssResidual, double* ssTotal,
                                            double* msRegression, double* msResidual, double* F, double* p)
{
    *dfRegression = (degree + 1) * (degree + 2) / 2 - 1;
    *dfResidual = n - *dfRegression - 1;
    *dfTotal = n - 1;
    if (n <= 2 || *dfResidual <= 0 || *dfRegression <= 0 || !observed || !fitted) return 0;
    SumsOfSquares(observed, fitted, n, ssRegression, ssResidual, ssTotal);
    MeanSquaresAndF(*dfRegression, *dfResidual, *ssRegression, *ssResidual, msRegression, msResidual, F, p);
    return 1;
}

int AnovaTableForPlain_LinReg(const double* observed, const double* fitted, long n, long k, long adjust,
                              long* dfRegression, long* dfResidual, long* dfTotal, double* ssRegression,
                              double* ssResidual, double* ssTotal, double* msRegression, double* msResidual,
                              double* F, double* p)
{
    PlainDegreesOfFreedom(n, k, adjust, dfRegression, dfResidual, dfTotal);
    // A fit through every point (as many terms as the rows allow) leaves no residual degrees
    // of freedom: its residual mean square is 0/0 or x/0, so F and p would describe no test.
    if (n < 2 || k <= 0 || *dfResidual <= 0 || !observed || !fitted) return 0;
    double regression = 0, residual = 0, total = 0;
    SumsOfSquares(observed, fitted, n, &regression, &residual, &total);
    return AnovaTableForPlain_LinRegFromSums(n, k, adjust, regression, residual, dfRegression, dfResidual, dfTotal,
                                             ssRegression, ssResidual, ssTotal, msRegression, msResidual, F, p);
}

int AnovaTableForPlain_LinRegFromSums(long n, long k, long adjust, double regression, double residual,
                                      long* dfRegression, long* dfResidual, long* dfTotal, double* ssRegression,
                                      double* ssResidual, double* ssTotal, double* msRegression, double* msResidual,
                                      double* F, double* p)
{
    PlainDegreesOfFreedom(n, k, adjust, dfRegression, dfResidual, dfTotal);
    if (n < 2 || k <= 0 || *dfResidual <= 0) return 0;
    *ssRegression = regression;
    *ssResidual = residual;
    *ssTotal = regression + residual;
    MeanSquaresAndF(k, *dfResidual, *ssRegression, *ssResidual, msRegression, msResidual, F, p);
    return 1;
}

int GetCoefficientOfDeterminationAndRMSResidual(const double* observed, const double* fitted, long n, double* R2,
                                                double* rms, long parameters, double* ssRegressionOut,
                                                double* ssResidualOut)
{
    *R2 = 0;
    *rms = 0;
    if (!observed || !fitted || n < 1 || n > INT32_MAX) return 0;
    // The observed values' sums and the fitted values' go side by side, each sum in the order
    // its own pass takes it (CentredMean, CentredSumOfSquares, SumsOfSquares): the same bits
    // in half the passes. The check for the undefined value shares the first.
    FitFirstPassSums first;
    for (long i = 0; i < n; ++i) {
        if (observed[i] == UNDEFINED_VALUE) return 0;
        first.Add(observed[i], fitted[i]);
    }
    return GetCoefficientOfDeterminationAndRMSResidual(observed, fitted, n, first, R2, rms, parameters,
                                                       ssRegressionOut, ssResidualOut);
}

int GetCoefficientOfDeterminationAndRMSResidual(const double* observed, const double* fitted, long n,
                                                const FitFirstPassSums& first, double* R2, double* rms,
                                                long parameters, double* ssRegressionOut, double* ssResidualOut)
{
    *R2 = 0;
    *rms = 0;
    if (!observed || !fitted || n < 1 || n > INT32_MAX || first.undefined) return 0;
    const double sum = first.observed, res = first.residual, fittedSum = first.fitted;
    const double count = static_cast<double>(n);
    const double firstMean = sum / count, firstFittedMean = fittedSum / count;
    double correction = 0.0, fittedCorrection = 0.0;
    for (long i = 0; i < n; ++i) {
        correction += (observed[i] - 0.0) - firstMean;
        fittedCorrection += (fitted[i] - 0.0) - firstFittedMean;
    }
    const double mean = firstMean + correction / count;
    const double fittedMean = firstFittedMean + fittedCorrection / count;
    double squares = 0.0, deviations = 0.0, fittedSquares = 0.0, fittedDeviations = 0.0;
    for (long i = 0; i < n; ++i) {
        const double d = (observed[i] - 0.0) - mean;
        deviations += d;
        squares += d * d;
        const double e = (fitted[i] - 0.0) - fittedMean;
        fittedDeviations += e;
        fittedSquares += e * e;
    }
    const double ssObserved = squares - deviations * deviations / count;
    if (ssObserved == 0) return 0;
    // Without residual degrees of freedom there is no root mean square to give, and R² is the
    // fitted values' share of the observed spread; with them, it comes from the sums below.
    if (n <= 2 || n - parameters <= 0) {
        double ssFittedAboutMean = 0.0;
        for (long i = 0; i < n; ++i) ssFittedAboutMean += (fitted[i] - mean) * (fitted[i] - mean);
        *R2 = ssFittedAboutMean / ssObserved;
        return 0;
    }
    const double ssRegression = fittedSquares - fittedDeviations * fittedDeviations / count;
    const double ssResidual = res;
    if (ssRegressionOut) *ssRegressionOut = ssRegression;
    if (ssResidualOut) *ssResidualOut = ssResidual;
    *R2 = 1.0 - ssResidual / (ssRegression + ssResidual);
    *rms = std::sqrt(ssResidual / static_cast<double>(n - parameters));
    return 1;
}
