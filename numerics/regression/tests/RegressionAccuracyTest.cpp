// Multiple regression (both forms) and the straight-line trend on hard data: NIST's
// certified linear-regression datasets, typed from their published data, and generated
// polynomial designs with exact answers, shifted, scaled and made rank-deficient; partial
// least squares under shifts and scalings.
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/fit/LinearTrend.h"
#include "numerics/regression/LeastSquares.h"
#include "numerics/regression/MultipleRegression.h"
#include "numerics/regression/PartialLeastSquares.h"
#include "numerics/tests/AgreedDigits.h"
#include "numerics/tests/CertifiedRegressions.h"
#include "numerics/tests/Invariance.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

using namespace certified;


// The compact form on columns of the data (copied: the fit takes them as its own).
struct CompactFit {
    double r2 = 0, se = -7, f = -7;
    std::vector<double> b;
};
CompactFit RunCompact(std::vector<std::vector<double>> x, std::vector<double> y)
{
    std::vector<double*> xs;
    for (auto& c : x) xs.push_back(c.data());
    CompactFit fit;
    fit.b.assign(x.size() + 1, -7);
    fit.r2 = Get_Multiple_Regression(y.data(), xs.data(), static_cast<int>(y.size()), static_cast<int>(x.size()),
                                     fit.b.data(), &fit.se, &fit.f);
    return fit;
}

// The full form: the columns go into its layout (rows from 1, y first) and the statistics
// come back with the intercept last.
struct FullFormFit {
    int status = 0;
    std::vector<double> means, variances, sds, b, beta, seB, t, p;
    double R2 = 0, F = 0, see = 0, adj = 0, dfReg = 0, dfRes = 0, pF = 0;
};
FullFormFit RunFull(const std::vector<std::vector<double>>& x, const std::vector<double>& y)
{
    const long k = static_cast<long>(x.size()), n = static_cast<long>(y.size());
    std::vector<std::vector<double>> c(k + 1, std::vector<double>(n + 1, 0.0));
    for (long i = 0; i < n; i++) {
        c[0][i + 1] = y[i];
        for (long l = 0; l < k; l++) c[l + 1][i + 1] = x[l][i];
    }
    std::vector<double*> columns;
    for (auto& col : c) columns.push_back(col.data());
    FullFormFit r;
    for (auto* v : {&r.means, &r.variances, &r.sds, &r.b, &r.beta, &r.seB, &r.t, &r.p}) v->assign(k + 1, 0.0);
    r.status = Mutiple_Regression_Alg_II(k, r.means.data(), r.variances.data(), r.sds.data(), r.b.data(),
                                         r.beta.data(), r.seB.data(), r.t.data(), r.p.data(), r.R2, r.F, r.see, r.adj,
                                         r.dfReg, r.dfRes, r.pF, n, columns.data());
    return r;
}


// Both forms on one dataset: every statistic to `digits` significant digits. A certified
// residual standard deviation of 0 (an exact fit, whose F is infinite) is measured against
// the spread of y.
void ExpectBothFormsAgree(const Dataset& d)
{
    SCOPED_TRACE(d.name);
    const int n = static_cast<int>(d.y.size()), k = static_cast<int>(d.x.size());
    double ySpread = 0, yMean = 0;
    for (double v : d.y) yMean += v / n;
    for (double v : d.y) ySpread += (v - yMean) * (v - yMean) / (n - 1);
    ySpread = std::sqrt(ySpread);
    const bool exactFit = d.residualSD == 0;
    auto interceptDigits = [&](double b0) {
        return d.interceptTerms != 0 ? AgreedDigits(b0 - d.b[0], 0, d.interceptTerms) : AgreedDigits(b0, d.b[0]);
    };

    const CompactFit compact = RunCompact(d.x, d.y);
    ASSERT_NE(compact.r2, U);
    EXPECT_GE(interceptDigits(compact.b[0]), d.digits) << "compact b0";
    for (int l = 1; l <= k; l++) EXPECT_GE(AgreedDigits(compact.b[l], d.b[l]), d.digits) << "compact b" << l;
    EXPECT_GE(AgreedDigits(compact.se, d.residualSD, ySpread), d.digits) << "compact residual SD";
    EXPECT_GE(AgreedDigits(compact.r2, d.r2), d.digits) << "compact R²";
    if (!exactFit) {
        EXPECT_GE(AgreedDigits(compact.f, d.f), d.digits) << "compact F";
    }

    const FullFormFit full = RunFull(d.x, d.y);
    ASSERT_EQ(full.status, 1);
    EXPECT_GE(interceptDigits(full.b[k]), d.digits) << "full b0";
    for (int l = 0; l < k; l++) EXPECT_GE(AgreedDigits(full.b[l], d.b[l + 1]), d.digits) << "full b" << l + 1;
    if (!exactFit && !d.se.empty()) {
        for (int l = 0; l <= k; l++) {
            const int certified = l < k ? l + 1 : 0;
            EXPECT_GE(AgreedDigits(full.seB[l], d.se[certified]), d.digits) << "full se" << certified;
        }
    }
    EXPECT_GE(AgreedDigits(full.see, d.residualSD, ySpread), d.digits) << "full residual SD";
    EXPECT_GE(AgreedDigits(full.R2, d.r2), d.digits) << "full R²";
    if (!exactFit) {
        EXPECT_GE(AgreedDigits(full.F, d.f), d.digits) << "full F";
    }
    EXPECT_EQ(full.dfReg, k);
    EXPECT_EQ(full.dfRes, n - k - 1);
}


TEST(RegressionAccuracy, CertifiedDatasetsAgreeInBothForms)
{
    for (const Dataset& d : CertifiedDatasets()) ExpectBothFormsAgree(d);
}

// y = 1 + x + ... + x^d plus the orthogonal residual pattern, x = 0..20: the coefficients are
// all 1 exactly. Every predictor and y are shifted by c, or every predictor scaled by s (10⁶,
// and 2⁻²⁰ for about 10⁻⁶: both exact on these integers, so the answers stay exact); the
// slopes, R², F and the residual standard deviation must not move, the intercept and the
// means must move exactly as the shift says. The intercept is ȳ - Σb·x̄, so its error is
// measured against the size of those terms.
TEST(RegressionAccuracy, PolynomialsWithUnitCoefficientsSurviveShiftsAndScales)
{
    struct Case {
        int degree;
        double shift, scale;
    };
    std::vector<Case> cases;
    for (int degree = 1; degree <= 5; degree++) {
        for (double shift : {0.0, 1e3, 1e6, 1e9, 1e12}) cases.push_back({degree, shift, 1});
        for (double scale : {0x1p-20, 1e6}) cases.push_back({degree, 0, scale});
    }
    for (const Case& c : cases) {
        const int d = c.degree, n = kPoints;
        // Exact sums of squares in integers: n·SSR = nΣp² - (Σp)², SSE = Σr².
        int64_t sp = 0, spp = 0, sse = 0, sx = 0, sxx = 0, sxp = 0;
        for (int i = 0; i < n; i++) {
            const int64_t p = Polynomial(i, d), r = kOrthogonalResidual[i];
            sp += p;
            spp += p * p;
            sse += r * r;
            sx += i;
            sxx += i * i;
            sxp += i * p;
        }
        const double ssr = static_cast<double>(n * spp - sp * sp) / n;
        const double r2 = ssr / (ssr + sse);
        const double residualSD = std::sqrt(static_cast<double>(sse) / (n - d - 1));
        const double f = (ssr / d) / (static_cast<double>(sse) / (n - d - 1));
        // The correlation of x with y: the residual is orthogonal to x, so Sxy = Sxp.
        const double sXX = static_cast<double>(n * sxx - sx * sx), sXY = static_cast<double>(n * sxp - sx * sp);
        const double correlation = sXY / std::sqrt(sXX * (static_cast<double>(n) * (ssr + sse)));

        Dataset data;
        char name[64];
        std::snprintf(name, sizeof name, "degree %d shift %g scale %g", d, c.shift, c.scale);
        data.name = name;
        std::vector<double> x(n);
        for (int i = 0; i < n; i++) x[i] = i;
        data.x = Powers(x, d);
        for (auto& column : data.x)
            for (double& v : column) v = (v + c.shift) * c.scale;
        for (int i = 0; i < n; i++)
            data.y.push_back(static_cast<double>(Polynomial(i, d) + kOrthogonalResidual[i]) + c.shift);
        data.b.assign(d + 1, 1 / c.scale);
        data.b[0] = 1 - (d - 1) * c.shift;
        data.residualSD = residualSD;
        data.r2 = r2;
        data.f = f;
        data.digits = 11;
        data.interceptTerms = std::fabs(data.b[0]) + d * std::fabs(c.shift + 10);
        ExpectBothFormsAgree(data);

        SCOPED_TRACE(data.name);
        const FullFormFit full = RunFull(data.x, data.y);
        // The mean of x is 10 and its variance 38.5: shifted and scaled exactly.
        EXPECT_GE(AgreedDigits(full.means[0], (10 + c.shift) * c.scale), 14);
        EXPECT_GE(AgreedDigits(full.variances[0], 38.5 * c.scale * c.scale), 12);
        double sums[2], deviations[2], row0[2], row1[2];
        double* matrix[] = {row0, row1};
        std::vector<double> y1(data.y), x1(data.x[0]);
        y1.insert(y1.begin(), 0.0);   // rows from 1
        x1.insert(x1.begin(), 0.0);
        double* pair[] = {y1.data(), x1.data()};   // y, x: x first in the matrix
        EXPECT_EQ(Get_Correlation_Stuff(sums, deviations, matrix, 2, n, 3, false, 3, pair, n), 0);
        EXPECT_GE(AgreedDigits(matrix[0][1], correlation), data.digits) << "correlation";
    }
}

// Designs whose columns do not span k dimensions. The compact fit refuses them with its
// message; the full fit gives the minimum-norm solution, which still reproduces the fitted
// line, and leaves undefined what rests on nothing.
class RegressionRankDeficiency : public ScratchFolderTest {};

TEST_F(RegressionRankDeficiency, CompactRefusesAndFullGivesTheMinimumNormFit)
{
    struct Case {
        const char* name;
        std::vector<std::vector<double>> x;   // α + β·i + γ·i² for i = 0..20
    };
    std::vector<double> i1(kPoints), i2(kPoints), zeros(kPoints, 0.0), sevens(kPoints, 7.0), twice(kPoints),
        sum(kPoints);
    for (int i = 0; i < kPoints; i++) {
        i1[i] = i;
        i2[i] = i * i;
        twice[i] = 2 * i;
        sum[i] = i + i * i;
    }
    std::vector<double> y(kPoints);
    for (int i = 0; i < kPoints; i++) y[i] = static_cast<double>(1 + i + kOrthogonalResidual[i]);
    const double ssr = 770;   // Σ(i - 10)²
    double sse = 0;
    for (int64_t r : kOrthogonalResidual) sse += static_cast<double>(r * r);
    const double r2 = ssr / (ssr + sse);

    for (const Case& c : std::vector<Case>{{"a predictor of zeros", {i1, zeros}},
                                           {"a constant predictor", {i1, sevens}},
                                           {"a predictor twice another", {i1, twice}},
                                           {"a predictor the sum of two others", {i1, i2, sum}}}) {
        SCOPED_TRACE(c.name);
        const int k = static_cast<int>(c.x.size());
        TakeLog();
        const CompactFit compact = RunCompact(c.x, y);
        EXPECT_EQ(compact.r2, U);
        EXPECT_NE(TakeLog().find("No Sol mreg"), std::string::npos);
        EXPECT_EQ(compact.b[0], -7);
        EXPECT_EQ(compact.se, -7);

        const FullFormFit full = RunFull(c.x, y);
        ASSERT_EQ(full.status, 1);
        const std::vector<double>& fb = full.b;
        EXPECT_GE(AgreedDigits(full.R2, r2), 12);
        // Every case spans one direction fewer than its k columns: the model's df is that
        // rank and the residual df n − rank − 1, as a fit on the independent columns alone.
        EXPECT_EQ(full.dfReg, k - 1);
        EXPECT_EQ(full.dfRes, kPoints - k);
        EXPECT_GE(AgreedDigits(full.see, std::sqrt(sse / (kPoints - k))), 12);
        EXPECT_GE(AgreedDigits(full.F, (ssr / (k - 1)) / (sse / (kPoints - k))), 12);
        // The fit as a function of i and i²: Σ b_l·x_l must be 1·i + 0·i² + intercept 1.
        double onI = 0, onI2 = 0, constant = fb[k];
        for (int l = 0; l < k; l++) {
            // α, β and γ of the column from its first three values.
            const double alpha = c.x[l][0], gamma = (c.x[l][2] - 2 * c.x[l][1] + alpha) / 2;
            const double beta1 = c.x[l][1] - alpha - gamma;
            onI += fb[l] * beta1;
            onI2 += fb[l] * gamma;
            constant += fb[l] * alpha;
        }
        EXPECT_NEAR(onI, 1, 1e-12);
        EXPECT_NEAR(onI2, 0, 1e-12);
        EXPECT_NEAR(constant, 1, 1e-10);
        if (c.x[1] == zeros || c.x[1] == sevens) {
            // The column carries nothing: coefficient 0, no standard error, no t or p.
            EXPECT_NEAR(fb[1], 0, 1e-15);
            EXPECT_EQ(full.t[1], U);
            EXPECT_EQ(full.p[1], U);
        }
    }
}

// A design factored once answers for all its columns and for any set of them as the solver
// does on those columns alone: every one of the 63 sets of six columns, of full rank and
// with two columns combinations of others, far from zero, before the full fit (R's singular
// values decide every set's rank) and after it (a design of full rank gives every set full
// rank).
TEST(RegressionAccuracy, AFactoredDesignAnswersForEveryChosenSetAsItsOwnFit)
{
    const long n = 40, k = 6;
    uint32_t seed = 97;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>((seed >> 8) % 10000) / 1000.0;
    };
    for (bool deficient : {false, true}) {
        SCOPED_TRACE(deficient ? "x3 = x0 + x1, x5 = 2 x2" : "full rank");
        std::vector<std::vector<double>> x(k, std::vector<double>(n));
        std::vector<double> y(n);
        for (long r = 0; r < n; ++r) {
            for (long l = 0; l < k; ++l) x[l][r] = 1e6 + next();
            if (deficient) {
                x[3][r] = x[0][r] + x[1][r];
                x[5][r] = 2 * x[2][r];
            }
            y[r] = 1e9 + 0.5 * x[0][r] - 2 * x[2][r] + x[4][r] + next();
        }
        std::vector<const double*> columns;
        for (auto& c : x) columns.push_back(c.data());
        auto direct = [&](const std::vector<long>& chosen) {
            std::vector<const double*> some;
            for (long c : chosen) some.push_back(columns[(size_t)c]);
            LeastSquaresResult fit;
            EXPECT_EQ(SolveLeastSquares(some.data(), y.data(), n, (long)some.size(), LeastSquaresIntercept::kFromMeans,
                                        LeastSquaresRows::kAll, &fit),
                      1);
            return fit;
        };
        for (bool solvedFirst : {false, true}) {
            SCOPED_TRACE(solvedFirst ? "after the full fit" : "before the full fit");
            LeastSquaresDesign design;
            ASSERT_EQ(design.Factor(columns.data(), y.data(), n, k, LeastSquaresIntercept::kFromMeans,
                                    LeastSquaresRows::kAll),
                      1);
            EXPECT_EQ(design.Rows(), n);
            if (solvedFirst) {
                const LeastSquaresResult own = direct({0, 1, 2, 3, 4, 5});
                LeastSquaresResult fit;
                ASSERT_EQ(design.Solve(&fit), 1);
                EXPECT_EQ(fit.rank, own.rank);
                EXPECT_EQ(fit.rank < k, deficient);
                EXPECT_EQ(fit.ssResidual, own.ssResidual);
                EXPECT_EQ(fit.intercept, own.intercept);
                EXPECT_EQ(fit.slopes, own.slopes);
                EXPECT_EQ(fit.inverse, own.inverse);
            }
            for (long mask = 1; mask < (1L << k); ++mask) {
                std::vector<long> chosen;
                for (long c = 0; c < k; ++c)
                    if (mask & (1L << c)) chosen.push_back(c);
                SCOPED_TRACE(mask);
                const LeastSquaresResult own = direct(chosen);
                LeastSquaresResult sums;
                ASSERT_EQ(design.SubsetSums(chosen, &sums), 1);
                EXPECT_EQ(sums.rows, n);
                EXPECT_EQ(sums.rank, own.rank);
                EXPECT_EQ(sums.ssTotal, own.ssTotal);
                EXPECT_NEAR(sums.ssRegression, own.ssRegression, 1e-11 * own.ssTotal);
                EXPECT_NEAR(sums.ssResidual, own.ssResidual, 1e-11 * own.ssTotal);
            }
            LeastSquaresResult none;
            ASSERT_EQ(design.SubsetSums({}, &none), 1);
            EXPECT_EQ(none.ssRegression, 0);
            EXPECT_EQ(none.ssResidual, none.ssTotal);
            for (const std::vector<long>& bad : std::vector<std::vector<long>>{{1, 0}, {2, 2}, {-1}, {k}})
                EXPECT_EQ(design.SubsetSums(bad, &none), 0);
        }
    }
    // An undefined value in one column leaves its row out of the fits of every set.
    std::vector<double> a = {1, 2, 3, 4, 5}, b = {2, U, 1, 0, 3}, y = {1.1, 1.9, 3.2, 3.9, 5.1};
    const double* both[] = {a.data(), b.data()};
    LeastSquaresDesign design;
    ASSERT_EQ(design.Factor(both, y.data(), 5, 2, LeastSquaresIntercept::kFromMeans,
                            LeastSquaresRows::kSkipUndefinedPredictors),
              1);
    EXPECT_EQ(design.Rows(), 4);
    LeastSquaresResult sums, own;
    ASSERT_EQ(design.SubsetSums({0}, &sums), 1);
    const double a4[] = {1, 3, 4, 5}, y4[] = {1.1, 3.2, 3.9, 5.1};
    const double* one[] = {a4};
    ASSERT_EQ(SolveLeastSquares(one, y4, 4, 1, LeastSquaresIntercept::kFromMeans, LeastSquaresRows::kAll, &own), 1);
    EXPECT_NEAR(sums.ssRegression, own.ssRegression, 1e-12);
    EXPECT_NEAR(sums.ssResidual, own.ssResidual, 1e-12);
}

TEST(RegressionAccuracy, MorePredictorsThanRowsLeaveNoStandardErrors)
{
    // Three rows, three predictors (of rank 2 about their means): an exact fit with no
    // residual degrees of freedom.
    const std::vector<std::vector<double>> x = {{0, 1, 2}, {0, 1, 4}, {0, 1, 8}};
    const std::vector<double> y = {1, 4, 2};
    const FullFormFit full = RunFull(x, y);
    ASSERT_EQ(full.status, 1);
    EXPECT_NEAR(full.R2, 1, 1e-12);
    EXPECT_EQ(full.dfRes, 0);
    for (double v : {full.see, full.F, full.adj}) EXPECT_EQ(v, U);
    for (int l = 0; l < 4; l++) {
        EXPECT_EQ(full.seB[l], U);
        EXPECT_EQ(full.t[l], U);
        EXPECT_EQ(full.p[l], U);
    }
    EXPECT_EQ(RunCompact(x, y).r2, U);
}

// The straight-line trend on the certified single-predictor datasets: least squares of y on
// x (Norris) and through the origin (NoInt1, NoInt2).
TEST(RegressionAccuracy, LinearTrendAgreesOnCertifiedLines)
{
    std::vector<double> x(std::begin(kNorrisX), std::end(kNorrisX)), y(std::begin(kNorrisY), std::end(kNorrisY));
    LinearTrendObject norris(x.data(), y.data(), static_cast<long>(x.size()), 0);
    ASSERT_EQ(norris.failed, 0);
    EXPECT_GE(AgreedDigits(norris.slope, 1.00211681802045), 12);
    EXPECT_GE(AgreedDigits(norris.intercept, -0.262323073774029), 12);
    EXPECT_GE(AgreedDigits(norris.r, std::sqrt(0.999993745883712)), 12);
    EXPECT_GE(AgreedDigits(std::sqrt(norris.residualVariance), 0.884796396144373), 12);

    struct Line {
        std::vector<double> x, y;
        double slope;
    };
    std::vector<double> x1, y1;
    for (int i = 60; i <= 70; i++) x1.push_back(i), y1.push_back(i + 70);
    for (const Line& l : {Line{x1, y1, 2.07438016528926}, Line{{4, 5, 6}, {3, 4, 4}, 0.727272727272727}}) {
        std::vector<double> lx = l.x, ly = l.y;
        LinearTrendObject origin(lx.data(), ly.data(), static_cast<long>(lx.size()), 1);
        ASSERT_EQ(origin.failed, 0);
        EXPECT_GE(AgreedDigits(origin.slope, l.slope), 13);
    }
}

// Partial least squares, calibrated on eight objects and predicting four, and cross-validated
// leaving one out: predictions follow the data, their errors scale with them, and the
// components' coefficients and loadings (of standardised blocks) do not change at all.
std::vector<Statistic> PartialLeastSquaresStatistics(double shift, double scale)
{
    const long n = 12, nx = 3;
    std::vector<std::vector<double>> x(nx, std::vector<double>(n));
    std::vector<double> y(n);
    uint32_t seed = 11;
    for (long i = 0; i < n; i++) {
        for (long j = 0; j < nx; j++) {
            seed = seed * 1664525u + 1013904223u;
            x[j][i] = static_cast<double>((seed >> 16) % 64) / 8;
        }
        seed = seed * 1664525u + 1013904223u;
        y[i] = x[0][i] - 0.5 * x[1][i] + 0.25 * x[2][i] + static_cast<double>((seed >> 16) % 8) / 8;
    }
    auto moved = [&](std::vector<double> v, long from, long to) {
        std::vector<double> part(v.begin() + from, v.begin() + to);
        for (double& e : part) e = Transformed(e, shift, scale);
        return part;
    };
    std::vector<Statistic> out;
    for (int leaveOneOut : {0, 1}) {
        const long calibration = leaveOneOut ? n : 8;
        std::vector<std::vector<double>> cx, px;
        for (long j = 0; j < nx; j++) {
            cx.push_back(moved(x[j], 0, calibration));
            px.push_back(moved(x[j], 8, n));
        }
        std::vector<std::vector<double>> cy = {moved(y, 0, calibration)}, py = {moved(y, 8, n)};
        std::vector<double*> cxp, pxp, cyp, pyp;
        for (auto& c : cx) cxp.push_back(c.data());
        for (auto& c : px) pxp.push_back(c.data());
        cyp.push_back(cy[0].data());
        pyp.push_back(py[0].data());
        int ok = 0;
        PLSCalculatorClass pls(cyp.data(), 1, calibration, cxp.data(), nx, calibration, pyp.data(), 1, n - 8,
                               pxp.data(), nx, n - 8, 1e-12, leaveOneOut, 1, 1, 2, 0, nullptr, &ok);
        EXPECT_EQ(ok, 1);
        if (!ok) return out;
        for (long l = 0; l < 2; l++) {
            for (long i = 0; i < pls.objectsOut; i++) {
                out.push_back({pls.predicted[l][0][i], Follows::kLocation, "prediction"});
                out.push_back({pls.errors[l][0][i], Follows::kSpread, "error"});
            }
            out.push_back({pls.errorSD[l][0], Follows::kSpread, "root mean square error"});
        }
        if (!leaveOneOut) {
            for (long l = 0; l < 2; l++) out.push_back({pls.innerCoefficients[l], Follows::kNothing, "inner b"});
            for (long j = 0; j < nx; j++) out.push_back({pls.lastLoadings[j], Follows::kNothing, "loading"});
        }
    }
    return out;
}

TEST(RegressionAccuracy, PartialLeastSquaresIgnoresShiftsAndFollowsScales)
{
    ExpectInvariance("partial least squares", PartialLeastSquaresStatistics, 10);
}

}  // namespace
