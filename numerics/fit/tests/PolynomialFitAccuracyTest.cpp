// The polynomial curve fit on hard data: NIST's certified polynomial regressions, and exact
// polynomial designs of degree 1 to 5 with y shifted, x scaled and (for the straight line)
// x shifted.
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/tests/AgreedDigits.h"
#include "numerics/tests/CertifiedRegressions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace certified;

struct PolynomialFit {
    int ok = 0;
    std::vector<double> c;
    double residual = 0;
};
PolynomialFit Fit(std::vector<double> x, std::vector<double> y, long degree)
{
    PolynomialFit r;
    GeneralizedRegressionObject fit(x.data(), y.data(), static_cast<long>(x.size()), degree, kPolynomialRegression,
                                    &r.ok);
    if (r.ok) r.c.assign(fit.coefficients, fit.coefficients + fit.count);
    r.residual = fit.fitResidual;
    return r;
}

// Every polynomial dataset: the coefficients and the residual sum of squares to the digits
// asked of its difficulty (9 for the lower and average ones, 6 for Filip, Wampler 4 and 5).
TEST(PolynomialFitAccuracy, CertifiedPolynomials)
{
    const std::map<std::string, double> digits = {{"Norris", 9},   {"Pontius", 9},  {"Filip", 6},
                                                  {"Wampler1", 9}, {"Wampler2", 9}, {"Wampler3", 9},
                                                  {"Wampler4", 6}, {"Wampler5", 6}};
    for (const Dataset& d : CertifiedDatasets()) {
        if (!digits.count(d.name)) continue;
        SCOPED_TRACE(d.name);
        const long degree = static_cast<long>(d.x.size()), n = static_cast<long>(d.y.size());
        const PolynomialFit fit = Fit(d.x[0], d.y, degree);
        ASSERT_EQ(fit.ok, 1);
        ASSERT_EQ(fit.c.size(), d.b.size());
        double worst = 15;
        for (long j = 0; j <= degree; j++) worst = std::min(worst, AgreedDigits(fit.c[j], d.b[j]));
        EXPECT_GE(worst, digits.at(d.name)) << "coefficients";
        // An exact fit's residual is measured against the size of y's squares.
        double yy = 0;
        for (double v : d.y) yy += v * v;
        const double sse = d.residualSD * d.residualSD * static_cast<double>(n - degree - 1);
        EXPECT_GE(AgreedDigits(fit.residual, sse, yy), digits.at(d.name)) << "residual sum of squares";
    }
}

// y = 1 + x + ... + x^d plus Wampler's residual pattern, orthogonal to every polynomial of
// degree 5 or less: the coefficients are all 1 exactly. y shifted by c moves only c₀, by c;
// x scaled by s divides cⱼ by sʲ (10⁶ and 2⁻²⁰, exact on these integers); a straight line
// in x shifted by c keeps its slope and moves c₀ by -c.
TEST(PolynomialFitAccuracy, UnitCoefficientsSurviveShiftsAndScales)
{
    struct Case {
        int degree;
        double yShift, xScale, xShift;
    };
    std::vector<Case> cases;
    for (int degree = 1; degree <= 5; degree++) {
        for (double shift : {0.0, 1e3, 1e6, 1e9, 1e12}) cases.push_back({degree, shift, 1, 0});
        for (double scale : {0x1p-20, 1e6}) cases.push_back({degree, 0, scale, 0});
    }
    for (double shift : {1e3, 1e6, 1e9, 1e12}) cases.push_back({1, 0, 1, shift});
    for (const Case& c : cases) {
        char name[96];
        std::snprintf(name, sizeof name, "degree %d, y + %g, x × %g + %g", c.degree, c.yShift, c.xScale, c.xShift);
        SCOPED_TRACE(name);
        std::vector<double> x(kPoints), y(kPoints);
        double sse = 0;
        for (int i = 0; i < kPoints; i++) {
            x[i] = i * c.xScale + c.xShift;
            y[i] = static_cast<double>(Polynomial(i, c.degree) + kOrthogonalResidual[i]) + c.yShift;
            sse += static_cast<double>(kOrthogonalResidual[i] * kOrthogonalResidual[i]);
        }
        const PolynomialFit fit = Fit(x, y, c.degree);
        ASSERT_EQ(fit.ok, 1);
        // c₀ = 1 + c - c·(slope) for the shifted line; its error against the size of its terms.
        const double c0 = 1 + c.yShift - c.xShift, c0Terms = 1 + c.yShift + c.xShift + 10 * c.degree;
        EXPECT_GE(AgreedDigits(fit.c[0] - c0, 0, c0Terms), 11) << "c0";
        for (int j = 1; j <= c.degree; j++)
            EXPECT_GE(AgreedDigits(fit.c[j], 1 / std::pow(c.xScale, j)), 10) << "c" << j;
        EXPECT_GE(AgreedDigits(fit.residual, sse), 11) << "residual sum of squares";
    }
}

}  // namespace
