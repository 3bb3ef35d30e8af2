#include "numerics/anova/Ancova.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/fit/LinearTrend.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr double U = UNDEFINED_VALUE;

struct Group {
    std::vector<double> x, y;
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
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
double FillOneWay(FourColumnsThreeRowsTable* t, double between, double total, long k, double bigN)
{
    return PValue(FillOneWayAnovaTable(t, between, total, k, bigN), (double)k - 1, bigN - (double)k);
}

struct Result {
    double ssWithinX = U, sse = U, bw = U, xBar = U;
    double bigN = 0;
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
    double largest = 0;
    for (long j = 0; j < k; j++) {
        if (!xColumns[j] || !yColumns[j]) return 0;
        int32_t count = 0;
        double *nx = nullptr, *ny = nullptr;
        if (!CreateVectorsCompactedWithRespectToUndefinedValues(xColumns[j], yColumns[j], (int32_t)xRows, &count,
                                                                &nx, &ny) ||
            count < 1) {
            delete[] nx;
            delete[] ny;
            return 0;
        }
        Group& g = (*groups)[j];
        g.x.assign(nx, nx + count);
        g.y.assign(ny, ny + count);
        delete[] nx;
        delete[] ny;
        for (long i = 0; i < count; i++) {
            g.sx += g.x[i];
            g.sy += g.y[i];
            g.sxx += g.x[i] * g.x[i];
            g.syy += g.y[i] * g.y[i];
            g.sxy += g.x[i] * g.y[i];
        }
        g.n = count;
        if (g.n > largest) largest = g.n;
    }
    if (balancing > 1) {
        // Every group counts as the largest; the added observations sit at its means.
        for (Group& g : *groups) {
            const double extra = largest - g.n;
            if (extra <= 0) continue;
            const double mx = g.sx / g.n, my = g.sy / g.n;
            g.sx += extra * mx;
            g.sy += extra * my;
            g.sxx += extra * mx * mx;
            g.syy += extra * my * my;
            g.sxy += extra * mx * my;
            g.n = largest;
        }
    }
    double bigN = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, betweenX = 0, betweenY = 0, withinCross = 0;
    for (const Group& g : *groups) {
        bigN += g.n;
        sx += g.sx;
        sy += g.sy;
        sxx += g.sxx;
        syy += g.syy;
        sxy += g.sxy;
        betweenX += g.sx * g.sx / g.n;
        betweenY += g.sy * g.sy / g.n;
        withinCross += g.sx * g.sy / g.n;
    }
    const double kd = (double)k;
    const double sstX = sxx - sx * sx / bigN, sstY = syy - sy * sy / bigN;
    const double ssbX = betweenX - sx * sx / bigN, ssbY = betweenY - sy * sy / bigN;
    const double sswX = sstX - ssbX, sswY = sstY - ssbY;
    const double spt = sxy - sx * sy / bigN;
    const double spw = sxy - withinCross;
    const double px = FillOneWay(xTable, ssbX, sstX, k, bigN);
    const double py = FillOneWay(yTable, ssbY, sstY, k, bigN);

    // Without spread of the covariate within groups (or at all) the adjusted analysis has
    // no meaning: those outputs are undefined.
    const double covSS = sstX != 0 ? spt * spt / sstX : U;
    const double sse = sswX != 0 ? sswY - spw * spw / sswX : U;
    const double dfE = bigN - kd - 1;
    const double mse = sse != U && dfE > 0 ? sse / dfE : U;
    const double ssa = sse != U && covSS != U ? (sstY - covSS) - sse : U;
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
            mx[j] = (*groups)[j].sx / (*groups)[j].n;
            my[j] = (*groups)[j].sy / (*groups)[j].n;
        }
        LinearTrendObject line(mx.data(), my.data(), k, 0);
        *rMeans = line.failed ? U : line.r;
    }
    result->ssWithinX = sswX;
    result->sse = sse;
    result->bw = sswX != 0 ? spw / sswX : U;
    result->xBar = sx / bigN;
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
        mx[j] = g.sx / g.n;
        my[j] = g.sy / g.n;
        sizes[j] = g.n;
        const double sxxj = g.sxx - g.sx * g.sx / g.n;
        const double syyj = g.syy - g.sy * g.sy / g.n;
        const double sxyj = g.sxy - g.sx * g.sy / g.n;
        rj[j] = Correlation(sxyj, sxxj, syyj);
        if (residual != U) residual = rj[j] == U ? U : residual + (1 - rj[j] * rj[j]) * syyj;
        LinearTrendObject line(g.x.data(), g.y.data(), (long)g.x.size(), 0);
        slopes[j] = line.failed ? U : line.slope;
        intercepts[j] = line.failed ? U : line.intercept;
        allX.insert(allX.end(), g.x.begin(), g.x.end());
        allY.insert(allY.end(), g.y.begin(), g.y.end());
        adjusted[j] = r.bw != U ? my[j] - r.bw * (mx[j] - r.xBar) : U;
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
