#include "numerics/anova/Ancova.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/fit/LinearTrend.h"
#include "numerics/regression/LeastSquares.h"
#include "numerics/stats/CentredSums.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr double U = UNDEFINED_VALUE;

// One group's complete pairs and their sums about the group's means (two passes). The means
// are held as deviations from one origin for all groups (the first mean of all pairs), so
// that differences of group means keep the digits of the spread however far the data lie
// from zero. n is the size the group counts as: its pairs, or the largest group when
// balancing.
struct Group {
    std::vector<double> x, y;
    double n = 0, meanX = 0, meanY = 0, sxx = 0, syy = 0, sxy = 0;
};
struct Origin {
    double x = 0, y = 0;
};

double PValue(double f, double df1, double df2)
{
    if (f == U || !std::isfinite(f) || df1 <= 0 || df2 <= 0) return U;
    return FishFOverWholeDegrees(f, df1, df2);
}

double Correlation(double sp, double ssA, double ssB)
{
    const double product = ssA * ssB;
    return product > 0 ? sp / std::sqrt(product) : U;
}

// Fills one one-way table as the between-subjects analysis of variance lays it out;
// answers the p of its F.
double FillOneWay(FourColumnsThreeRowsTable* t, double between, double within, long k, double bigN)
{
    return PValue(FillOneWayAnovaTable(t, between, within, k, bigN), (double)k - 1, bigN - (double)k);
}

// Least squares of y on x through the shared solver, with or without an intercept. 1 with
// the slope and the residual sum of squares; 0 when x carries nothing (or memory ran out).
int Line(const std::vector<double>& x, const std::vector<double>& y, LeastSquaresIntercept intercept, double* slope,
         double* explained, double* residual)
{
    const double* columns[] = {x.data()};
    LeastSquaresResult fit;
    if (x.empty() ||
        !SolveLeastSquares(columns, y.data(), (long)y.size(), 1, intercept, LeastSquaresRows::kAll, &fit) ||
        fit.rank < 1)
        return 0;
    if (slope) *slope = fit.slopes[0];
    if (explained) *explained = fit.ssRegression;
    if (residual) *residual = fit.ssResidual;
    return 1;
}

struct Result {
    double ssWithinX = U, sse = U, bw = U, xBar = U;   // xBar as a deviation from the origin
    double bigN = 0;
    Origin origin;
};

int Core(double** xColumns, long xRows, double** yColumns, long yRows, long k, FourColumnsThreeRowsTable* xTable,
         FourColumnsThreeRowsTable* yTable, FourColumnsFourRowsTable* ancova, double* rTotal, double* rWithin,
         double* rMeans, double* pX, double* pY, double* pCovariate, double* pTreatments, int balancing,
         std::vector<Group>* groups, Result* result)
{
    for (double* p : {pX, pY, pCovariate, pTreatments})
        if (p) *p = U;
    if (xRows != yRows || k <= 1 || !xColumns || !yColumns || xRows < 1) return 0;
    groups->assign(k, Group());
    double largest = 0, count = 0;
    Origin& origin = result->origin;
    origin = Origin();
    for (long j = 0; j < k; j++) {
        if (!xColumns[j] || !yColumns[j]) return 0;
        int32_t pairs = 0;
        double *nx = nullptr, *ny = nullptr;
        if (!CreateVectorsCompactedWithRespectToUndefinedValues(xColumns[j], yColumns[j], (int32_t)xRows, &pairs,
                                                                &nx, &ny) ||
            pairs < 1) {
            delete[] nx;
            delete[] ny;
            return 0;
        }
        Group& g = (*groups)[j];
        g.x.assign(nx, nx + pairs);
        g.y.assign(ny, ny + pairs);
        delete[] nx;
        delete[] ny;
        for (int32_t i = 0; i < pairs; i++) {
            origin.x += g.x[i];
            origin.y += g.y[i];
        }
        count += pairs;
        g.n = pairs;
        if (g.n > largest) largest = g.n;
    }
    origin.x /= count;
    origin.y /= count;
    for (Group& g : *groups) {
        const long pairs = (long)g.x.size();
        g.meanX = CentredMean(g.x.data(), pairs, origin.x);
        g.meanY = CentredMean(g.y.data(), pairs, origin.y);
        g.sxx = CentredSumOfSquares(g.x.data(), pairs, g.meanX, origin.x);
        g.syy = CentredSumOfSquares(g.y.data(), pairs, g.meanY, origin.y);
        g.sxy = CentredSumOfProducts(g.x.data(), origin.x + g.meanX, g.y.data(), origin.y + g.meanY, pairs);
    }
    // Balancing: every group counts as the largest, the added observations at its means,
    // where they change no sum about the group's means.
    if (balancing > 1)
        for (Group& g : *groups) g.n = largest;

    // Within: the groups' own sums. Between: the group means about the grand means.
    double bigN = 0, gx = 0, gy = 0;
    for (const Group& g : *groups) {
        bigN += g.n;
        gx += g.n * g.meanX;
        gy += g.n * g.meanY;
    }
    gx /= bigN;
    gy /= bigN;
    double sswX = 0, sswY = 0, spw = 0, ssbX = 0, ssbY = 0, spb = 0;
    for (const Group& g : *groups) {
        sswX += g.sxx;
        sswY += g.syy;
        spw += g.sxy;
        ssbX += g.n * (g.meanX - gx) * (g.meanX - gx);
        ssbY += g.n * (g.meanY - gy) * (g.meanY - gy);
        spb += g.n * (g.meanX - gx) * (g.meanY - gy);
    }
    const double sstX = sswX + ssbX, sstY = sswY + ssbY, spt = spw + spb;
    const double px = FillOneWay(xTable, ssbX, sswX, k, bigN);
    const double py = FillOneWay(yTable, ssbY, sswY, k, bigN);

    // The pooled within-group line (deviations from the group means, through the origin)
    // and the line over all observations, by the shared least-squares solver: their
    // residual sums of squares are formed from the residuals, not as SSy - SP²/SSx, which
    // cancels when the covariate explains nearly all. Without spread of the covariate
    // within groups (or at all) the adjusted analysis has no meaning: those outputs are
    // undefined.
    std::vector<double> dx, dy, ax, ay;
    for (const Group& g : *groups) {
        for (size_t i = 0; i < g.x.size(); i++) {
            dx.push_back((g.x[i] - origin.x) - g.meanX);
            dy.push_back((g.y[i] - origin.y) - g.meanY);
        }
        ax.insert(ax.end(), g.x.begin(), g.x.end());
        ay.insert(ay.end(), g.y.begin(), g.y.end());
        for (double extra = g.n - (double)g.x.size(); extra > 0; extra--) {
            ax.push_back(origin.x + g.meanX);
            ay.push_back(origin.y + g.meanY);
        }
    }
    double bw = U, sse = U, covSS = U, totalResidual = U;
    if (!(sswX > 0) || !Line(dx, dy, LeastSquaresIntercept::kNone, &bw, nullptr, &sse)) bw = sse = U;
    if (!(sstX > 0) || !Line(ax, ay, LeastSquaresIntercept::kFromMeans, nullptr, &covSS, &totalResidual))
        covSS = totalResidual = U;
    const double kd = (double)k;
    const double dfE = bigN - kd - 1;
    const double mse = sse != U && dfE > 0 ? sse / dfE : U;
    const double ssa = sse != U && covSS != U ? totalResidual - sse : U;
    const double msa = ssa != U ? ssa / (kd - 1) : U;
    const double fCov = covSS != U && mse != U && mse != 0 ? covSS / mse : U;
    const double fA = msa != U && mse != U && mse != 0 ? msa / mse : U;
    if (ancova) {
        FourColumnsFourRowsTable& t = *ancova;
        t.at(0, 0) = covSS;
        t.at(1, 0) = 1;
        t.at(2, 0) = covSS;
        t.at(3, 0) = fCov;
        t.at(0, 1) = ssa;
        t.at(1, 1) = kd - 1;
        t.at(2, 1) = msa;
        t.at(3, 1) = fA;
        t.at(0, 2) = sse;
        t.at(1, 2) = dfE;
        t.at(2, 2) = mse;
        t.at(3, 2) = U;
        t.at(0, 3) = ssa != U ? ssa + sse + covSS : U;
        t.at(1, 3) = bigN - 1;
        t.at(2, 3) = U;
        t.at(3, 3) = U;
    }
    if (pX) *pX = px;
    if (pY) *pY = py;
    if (pCovariate) *pCovariate = PValue(fCov, 1, dfE);
    if (pTreatments) *pTreatments = PValue(fA, kd - 1, dfE);
    if (rTotal) *rTotal = Correlation(spt, sstX, sstY);
    if (rWithin) *rWithin = Correlation(spw, sswX, sswY);
    if (rMeans) {
        std::vector<double> mx(k), my(k);
        for (long j = 0; j < k; j++) {
            mx[j] = (*groups)[j].meanX;
            my[j] = (*groups)[j].meanY;
        }
        LinearTrendObject line(mx.data(), my.data(), k, 0);
        *rMeans = line.failed ? U : line.r;
    }
    result->ssWithinX = sswX;
    result->sse = sse;
    result->bw = bw;
    result->xBar = gx;
    result->bigN = bigN;
    return 1;
}

}  // namespace

int Get_Single_Factor_Between_Subjects_Analysis_Of_Covariance(
    double** xColumns, long xRows, double** yColumns, long yRows, long k, FourColumnsThreeRowsTable* xTable,
    FourColumnsThreeRowsTable* yTable, FourColumnsFourRowsTable* ancova, double* rTotal, double* rWithin,
    double* rMeans, double* pooledWithinSlope, double* pX, double* pY, double* pCovariate, double* pTreatments)
{
    std::vector<Group> groups;
    Result r;
    if (!Core(xColumns, xRows, yColumns, yRows, k, xTable, yTable, ancova, rTotal, rWithin, rMeans, pX, pY,
              pCovariate, pTreatments, 0, &groups, &r))
        return 0;
    if (pooledWithinSlope) *pooledWithinSlope = r.bw;
    return 1;
}

int Get_Single_Factor_Between_Subjects_Analysis_Of_Covariance_New(
    double** xColumns, long xRows, double** yColumns, long yRows, long k, FourColumnsThreeRowsTable* xTable,
    FourColumnsThreeRowsTable* yTable, FourColumnsFourRowsTable* ancova, double* rTotal, double* rWithin,
    double* rMeans, double* pX, double* pY, double* pCovariate, double* pTreatments, double** yMeans,
    double** adjustedYMeans, double** xMeans, double** groupSizes, double* withinSSX, double** groupR,
    double* residualSS, double* fSlopes, double* pSlopes, double** groupSlopes, double** groupIntercepts,
    double* pooledSlope, double* pooledIntercept, double* pooledR, int balancing)
{
    for (double** out : {yMeans, adjustedYMeans, xMeans, groupSizes, groupR, groupSlopes, groupIntercepts})
        if (out) *out = nullptr;
    if (xRows != yRows || k <= 1) {
        for (double* p : {pX, pY, pCovariate, pTreatments})
            if (p) *p = U;
        return 0;
    }
    std::vector<std::unique_ptr<double[]>> arrays;
    for (int i = 0; i < 7; i++) {
        arrays.emplace_back(new (std::nothrow) double[k]);
        if (!arrays.back()) return 0;
    }
    std::vector<Group> groups;
    Result r;
    if (!Core(xColumns, xRows, yColumns, yRows, k, xTable, yTable, ancova, rTotal, rWithin, rMeans, pX, pY,
              pCovariate, pTreatments, balancing, &groups, &r))
        return 0;
    double* my = arrays[0].get();
    double* adjusted = arrays[1].get();
    double* mx = arrays[2].get();
    double* sizes = arrays[3].get();
    double* rj = arrays[4].get();
    double* slopes = arrays[5].get();
    double* intercepts = arrays[6].get();
    double residual = 0;
    std::vector<double> allX, allY;
    for (long j = 0; j < k; j++) {
        const Group& g = groups[j];
        mx[j] = r.origin.x + g.meanX;
        my[j] = r.origin.y + g.meanY;
        sizes[j] = g.n;
        rj[j] = Correlation(g.sxy, g.sxx, g.syy);
        // The group's residual sum of squares, (1 - r²)·Syy, from its own residuals.
        double groupResidual = 0;
        if (rj[j] == U || !Line(g.x, g.y, LeastSquaresIntercept::kFromMeans, nullptr, nullptr, &groupResidual))
            residual = U;
        else if (residual != U)
            residual += groupResidual;
        LinearTrendObject line(g.x.data(), g.y.data(), (long)g.x.size(), 0);
        slopes[j] = line.failed ? U : line.slope;
        intercepts[j] = line.failed ? U : line.intercept;
        allX.insert(allX.end(), g.x.begin(), g.x.end());
        allY.insert(allY.end(), g.y.begin(), g.y.end());
        adjusted[j] = r.bw != U ? r.origin.y + (g.meanY - r.bw * (g.meanX - r.xBar)) : U;
    }
    LinearTrendObject pooled(allX.data(), allY.data(), (long)allX.size(), 0);
    if (pooledSlope) *pooledSlope = pooled.failed ? U : pooled.slope;
    if (pooledIntercept) *pooledIntercept = pooled.failed ? U : pooled.intercept;
    if (pooledR) *pooledR = pooled.failed ? U : pooled.r;
    if (withinSSX) *withinSSX = r.ssWithinX;
    if (residualSS) *residualSS = residual;
    const double kd = (double)k;
    const double dfRes = r.bigN - 2 * kd;
    double f = U;
    if (r.sse != U && residual != U && residual != 0 && dfRes > 0)
        f = ((r.sse - residual) / (kd - 1)) / (residual / dfRes);
    if (fSlopes) *fSlopes = f;
    if (pSlopes) *pSlopes = PValue(f, kd - 1, dfRes);
    double** outs[7] = {yMeans, adjustedYMeans, xMeans, groupSizes, groupR, groupSlopes, groupIntercepts};
    for (int i = 0; i < 7; i++)
        if (outs[i]) *outs[i] = arrays[i].release();
    return 1;
}
