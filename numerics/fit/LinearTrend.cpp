#include "numerics/fit/LinearTrend.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/fit/LineLook.h"
#include "numerics/fit/PairRanges.h"
#include "numerics/multivariate/PrincipalComponents.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/stats/SampleSummaries.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// A sum of squared differences from the observed values over their standard deviation; -1
// when the deviation is none or undefined.
double ChiSquaredOver(const double* observed, long n, double squares)
{
    int32_t m = static_cast<int32_t>(n);
    const double s = get_sdv(const_cast<double*>(observed), &m);
    if (s == UNDEFINED_VALUE || m < 2 || s == 0) return -1.0;
    return squares / s;
}

}  // namespace

LinearTrendObject::LinearTrendObject(const double* x, const double* y, long count, int kindAsked)
    : residualVariance(UNDEFINED_VALUE)
{
    if (!x || !y || count < 1 || count > INT32_MAX) return;
    // Pairs with an undefined member are left out of a copy; with none, and a kind that
    // only reads its data, the caller's arrays serve as they are.
    // The extremes are taken on the way, for when the arrays serve, and so are the first
    // sums of the two means (each in the order CentredMean takes it, so with its bits).
    bool complete = kindAsked != 2;
    double lowX = x[0], highX = x[0], lowY = y[0], highY = y[0];
    double sumX = 0.0, sumY = 0.0;
    for (long i = 0; i < count && complete; ++i) {
        complete = x[i] != UNDEFINED_VALUE && y[i] != UNDEFINED_VALUE;
        if (x[i] < lowX) lowX = x[i];
        if (x[i] > highX) highX = x[i];
        if (y[i] < lowY) lowY = y[i];
        if (y[i] > highY) highY = y[i];
        sumX += x[i] - 0.0;
        sumY += y[i] - 0.0;
    }
    int32_t kept = static_cast<int32_t>(count);
    std::unique_ptr<double[]> ownX, ownY;
    if (!complete) {
        double* compactX = nullptr;
        double* compactY = nullptr;
        const int made = CreateVectorsCompactedWithRespectToUndefinedValues(x, y, static_cast<int32_t>(count), &kept,
                                                                            &compactX, &compactY);
        ownX.reset(compactX);
        ownY.reset(compactY);
        if (!made || kept < 1) return;
    }
    const double* cx = complete ? x : ownX.get();
    const double* cy = complete ? y : ownY.get();
    InitializeGeneralLineAndConfidenceBeltProperty(&lineLook);
    if (kept < 2) return;
    const long m = kept;
    n = static_cast<double>(m);
    xMinimum = lowX, xMaximum = highX;
    yMinimum = lowY, yMaximum = highY;
    // Means by two passes (CentredMean), then the sums about them: never Σx² - (Σx)²/n, which
    // for x far from zero relative to its spread (years, a shifted series) is noise.
    double ySpread = 0.0;   // y's standard deviation, when the arrays serve
    if (complete) {
        // The second passes of both means side by side, as CentredMeanFromSum takes each.
        // The squares of y about its first mean go along: they are the second pass of y's
        // standard deviation (get_sdv: the same mean, the same deviations) that the
        // chi-squared takes.
        const double firstX = sumX / n, firstY = sumY / n;
        double correctionX = 0.0, correctionY = 0.0, squaresY = 0.0;
        for (long i = 0; i < m; ++i) {
            correctionX += (cx[i] - 0.0) - firstX;
            const double d = (cy[i] - 0.0) - firstY;
            correctionY += d;
            squaresY += d * d;
        }
        xMean = firstX + correctionX / n;
        yMean = firstY + correctionY / n;
        if (m > 1) ySpread = std::sqrt((squaresY - correctionY * correctionY / n) / (n - 1.0));
    } else {
        xMean = CentredMean(cx, m);
        yMean = CentredMean(cy, m);
    }
    const CentredPairSums sums = SumsAboutMeans(cx, xMean, cy, yMean, m);
    Sxx = sums.xx;
    Syy = sums.yy;
    const double cross = sums.xy;
    if (!complete) FindRangesOfPairs(cx, cy, m, &xMinimum, &xMaximum, &yMinimum, &yMaximum);
    kind = static_cast<int8_t>(kindAsked);
    const bool xVaries = xMinimum != xMaximum;
    const bool leastSquaresPossible = xVaries && std::fabs(xMaximum - xMinimum) > 1e-30 && Sxx > 1e-30;
    // r of constant y has no value: it stays 0 rather than 0/0.
    auto correlation = [&]() {
        double product = Sxx * Syy;
        return product > 0 ? cross / std::sqrt(product) : 0.0;
    };

    switch (kindAsked) {
    case 0:
        if (!leastSquaresPossible) break;
        slope = cross / Sxx;
        intercept = yMean - xMean * slope;
        r = correlation();
        failed = 0;
        if (m >= 3) {
            // Syy - b²Sxx formed from the residuals themselves: as a difference it cancels
            // to noise when the line fits closely. The chi-squared's sum shares the pass.
            double residuals = 0, offset = 0, squares = 0;
            for (long i = 0; i < m; ++i) {
                const double e = (cy[i] - yMean) - slope * (cx[i] - xMean);
                offset += e;
                residuals += e * e;
                const double d = (slope * cx[i] + intercept) - cy[i];
                squares += d * d;
            }
            residualVariance = (residuals - offset * offset / n) / (n - 2.0);
            bandAvailable = 1;
            const bool noSpread = ySpread == UNDEFINED_VALUE || ySpread == 0.0;
            chiSquared = !complete ? ChiSquaredOver(cy, m, squares) : noSpread ? -1.0 : squares / ySpread;
        }
        break;
    case 1: {
        if (!xVaries) break;
        double sxy = 0, sxx = 0;
        for (long i = 0; i < m; ++i) {
            sxy += cx[i] * cy[i];
            sxx += cx[i] * cx[i];
        }
        slope = sxy / sxx;
        intercept = 0;
        failed = 0;
        break;
    }
    case 2: {
        if (!xVaries) break;
        if (leastSquaresPossible) r = correlation();
        slope = 1;
        intercept = 0;
        spreadAlong = spreadAcross = 0;
        double* rows[] = {ownX.get(), ownY.get()};
        int ok = 0;
        PCA pca(rows, m, 2, 0, 0, &ok);
        double** loadings = ok ? pca.GetPointerToLoadings() : nullptr;
        // The principal axis as y = b·x + a needs a first component and finite sums; a
        // vertical axis or non-finite data, like a failed analysis, leave no line.
        if (!loadings || loadings[0][0] == 0) break;
        double axisSlope = loadings[0][1] / loadings[0][0];
        double axisIntercept = yMean - axisSlope * xMean;
        if (!std::isfinite(axisSlope) || !std::isfinite(axisIntercept)) break;
        slope = axisSlope;
        intercept = axisIntercept;
        if (double** eigen = pca.GetPointerToMatrixWithEigValAtDiag()) {
            spreadAlong = eigen[0][0] > 0 ? std::sqrt(eigen[0][0]) : 0;
            spreadAcross = eigen[1][1] > 0 ? std::sqrt(eigen[1][1]) : 0;
        }
        failed = 0;
        break;
    }
    case 3:
        if (!xVaries || !(Sxx > 0)) break;
        slope = std::sqrt(Syy / Sxx);
        if (cross < 0) slope = -slope;
        intercept = yMean - xMean * slope;
        r = 0;
        failed = 0;
        break;
    default:
        break;
    }
}

LinearTrendObject::~LinearTrendObject() = default;

void LinearTrendObject::DefineLineProperty(RGBColor* lineColour, int a, int b, RGBColor* secondColour,
                                           RGBColor* fillColour, int c, int d, int e)
{
    DefineLookOfFittedCurve(&lineLook, lineColour, a, b, secondColour, fillColour, c, d);
    lineLook.drawBelt = static_cast<uint8_t>(e);
}

void LinearTrendObject::DefineLineColor(RGBColor* colour)
{
    DefineColourOfFittedCurve(&lineLook, colour);
}

double LinearTrendObject::BandHalfWidth(double x, double percent)
{
    double t = t_PercentPointApproximation((1.0 - percent / 100.0) * 0.5, static_cast<long>(n - 2.0));
    if (t == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    // A perfect fit can leave a residual variance rounded just below 0: its band is the line.
    double s2 = residualVariance > 0 ? residualVariance : 0.0;
    return t * std::sqrt(s2 * (1.0 / n + (x - xMean) * (x - xMean) / Sxx));
}

double LinearTrendObject::GetUpperConfidenceBandValue(double x, double percent)
{
    if (!bandAvailable) return UNDEFINED_VALUE;
    double h = BandHalfWidth(x, percent);
    if (h == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    return slope * x + intercept + h;
}

double LinearTrendObject::GetLowerConfidenceBandValue(double x, double percent)
{
    if (!bandAvailable) return UNDEFINED_VALUE;
    double h = BandHalfWidth(x, percent);
    if (h == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    return slope * x + intercept - h;
}


double GetChiSquared(double* fitted, double* observed, long n, double slope, double intercept)
{
    if (!fitted || !observed || n < 1 || n > INT32_MAX) return -1.0;
    if (slope != UNDEFINED_VALUE)
        for (long i = 0; i < n; ++i) fitted[i] = slope * fitted[i] + intercept;
    double squares = 0.0;
    for (long i = 0; i < n; ++i) {
        const double d = fitted[i] - observed[i];
        squares += d * d;
    }
    return ChiSquaredOver(observed, n, squares);
}
