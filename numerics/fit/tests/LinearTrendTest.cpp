#include "numerics/fit/LinearTrend.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


TEST(GetChiSquared, DividesBySpreadNotVariance)
{
    double fitted[] = {1, 2, 3};
    double observed[] = {3, 5, 8};
    // fitted becomes 3, 5, 7 in place; Σ = 1; s = √(19/3).
    EXPECT_NEAR(GetChiSquared(fitted, observed, 3, 2, 1), 1 / std::sqrt(19.0 / 3.0), 1e-15);
    EXPECT_EQ(fitted[2], 7);
    double same[] = {3, 5, 8};
    EXPECT_EQ(GetChiSquared(same, observed, 3, U, U), 0);
    double one[] = {4, U, U};
    double f[] = {1, 1, 1};
    EXPECT_EQ(GetChiSquared(f, one, 3, U, U), -1.0);
    double flat[] = {2, 2, 2};
    EXPECT_EQ(GetChiSquared(f, flat, 3, U, U), -1.0);
}

} // namespace

namespace {

TEST(LinearTrend, TwoPairsLeastSquares)
{
    double x[] = {0, U, 1};
    double y[] = {1, 5, 3};
    LinearTrendObject t(x, y, 3, 0);
    EXPECT_EQ(t.failed, 0);
    EXPECT_EQ(t.n, 2);
    EXPECT_DOUBLE_EQ(t.slope, 2);
    EXPECT_DOUBLE_EQ(t.intercept, 1);
    EXPECT_DOUBLE_EQ(t.r, 1);
    EXPECT_EQ(t.residualVariance, U);
    EXPECT_EQ(t.bandAvailable, 0);
    EXPECT_EQ(t.chiSquared, -1.0);
    EXPECT_EQ(t.GetUpperConfidenceBandValue(0.5, 95), U);
    EXPECT_EQ(t.GetLowerConfidenceBandValue(0.5, 95), U);
    EXPECT_EQ(t.yMaximum, 3);   // the dropped pair does not count
    EXPECT_EQ(t.confidenceLevelCode, 255);
}

TEST(LinearTrend, FourKindsOnOneScatter)
{
    // Hand-computed: Sxx = Syy = 10, Sxy = 8; covariance [[2.5, 2], [2, 2.5]].
    double x[] = {1, 2, 3, 4, 5};
    double y[] = {2, 1, 4, 3, 5};
    LinearTrendObject ls(x, y, 5, 0);
    ASSERT_EQ(ls.failed, 0);
    EXPECT_NEAR(ls.slope, 0.8, 1e-15);
    EXPECT_NEAR(ls.intercept, 0.6, 1e-14);
    EXPECT_NEAR(ls.r, 0.8, 1e-15);
    EXPECT_NEAR(ls.residualVariance, 1.2, 1e-14);
    EXPECT_NEAR(ls.chiSquared, 3.6 / std::sqrt(2.5), 1e-13);
    EXPECT_EQ(ls.bandAvailable, 1);

    LinearTrendObject origin(x, y, 5, 1);
    EXPECT_NEAR(origin.slope, 53.0 / 55.0, 1e-15);
    EXPECT_EQ(origin.intercept, 0);
    EXPECT_EQ(origin.r, 0);

    LinearTrendObject major(x, y, 5, 2);
    ASSERT_EQ(major.failed, 0);
    EXPECT_NEAR(major.slope, 1, 1e-12);
    EXPECT_NEAR(major.intercept, 0, 1e-12);
    EXPECT_NEAR(major.r, 0.8, 1e-15);
    EXPECT_NEAR(major.spreadAlong, std::sqrt(4.5), 1e-12);
    EXPECT_NEAR(major.spreadAcross, std::sqrt(0.5), 1e-12);

    LinearTrendObject reduced(x, y, 5, 3);
    EXPECT_NEAR(reduced.slope, 1, 1e-15);
    EXPECT_EQ(reduced.r, 0);

    LinearTrendObject unknown(x, y, 5, 7);
    EXPECT_EQ(unknown.failed, 1);
}

TEST(LinearTrend, EdgeCasesOfTheKinds)
{
    double same[] = {2, 2, 2};
    double y[] = {1, 2, 3};
    for (int kind = 0; kind <= 3; ++kind) {
        LinearTrendObject t(same, y, 3, kind);
        EXPECT_EQ(t.failed, 1) << kind;
    }
    double x2[] = {1, 2};
    double y2[] = {2, 4};
    LinearTrendObject origin(x2, y2, 2, 1);
    EXPECT_EQ(origin.failed, 0);
    EXPECT_DOUBLE_EQ(origin.slope, 2);
    EXPECT_EQ(origin.intercept, 0);

    double x3[] = {1, 2, 3};
    double flat[] = {4, 4, 4};
    LinearTrendObject constant(x3, flat, 3, 3);
    EXPECT_EQ(constant.slope, 0);
    EXPECT_EQ(constant.intercept, 4);
    LinearTrendObject constantLs(x3, flat, 3, 0);
    EXPECT_EQ(constantLs.failed, 0);
    EXPECT_EQ(constantLs.r, 0);   // no correlation of a constant, never 0/0

    double down[] = {9, 5, 4};
    LinearTrendObject falling(x3, down, 3, 3);
    EXPECT_LT(falling.slope, 0);
    EXPECT_NEAR(std::fabs(falling.slope), std::sqrt(falling.Syy / falling.Sxx), 1e-15);

    double single[] = {1};
    LinearTrendObject one(single, single, 1, 0);
    EXPECT_EQ(one.failed, 1);
    EXPECT_EQ(one.bandAvailable, 0);
}

TEST(LinearTrend, UndefinedPairsLeftOutGiveTheFitOfTheRestExactly)
{
    // The same pairs alone and among pairs with an undefined member (first, inside, last):
    // every figure is the same to the bit for each kind, the extremes included, and the
    // caller's arrays are left as they were.
    const double xs[] = {3.5, -1, 7.25, 2, 9, 4.5, -3, 6};
    const double ys[] = {1, 8.5, -2, 4, 3.25, 0.5, 6, -4};
    double x[8], y[8], mixedX[11], mixedY[11];
    for (int i = 0; i < 8; ++i) x[i] = xs[i], y[i] = ys[i];
    int k = 0;
    for (int i = 0; i < 8; ++i) {
        if (i == 0) mixedX[k] = U, mixedY[k++] = 5;
        if (i == 4) mixedX[k] = 1, mixedY[k++] = U;
        mixedX[k] = xs[i], mixedY[k++] = ys[i];
    }
    mixedX[k] = U, mixedY[k++] = U;
    ASSERT_EQ(k, 11);
    for (int kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        const LinearTrendObject alone(x, y, 8, kind), among(mixedX, mixedY, 11, kind);
        for (double LinearTrendObject::*figure :
             {&LinearTrendObject::slope, &LinearTrendObject::intercept, &LinearTrendObject::r,
              &LinearTrendObject::residualVariance, &LinearTrendObject::chiSquared, &LinearTrendObject::xMinimum,
              &LinearTrendObject::xMaximum, &LinearTrendObject::yMinimum, &LinearTrendObject::yMaximum,
              &LinearTrendObject::Sxx, &LinearTrendObject::Syy, &LinearTrendObject::n})
            EXPECT_EQ(alone.*figure, among.*figure);
        EXPECT_EQ(alone.failed, 0);
    }
    EXPECT_EQ(LinearTrendObject(x, y, 8, 0).xMinimum, -3);
    EXPECT_EQ(LinearTrendObject(x, y, 8, 0).yMaximum, 8.5);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(x[i] == xs[i] && y[i] == ys[i]) << i;
}

// Pairs far from zero, whose means need their second pass: the arrays serving as they are
// (the means' passes shared with the extremes) give the very bits of their compacted copy
// (the means one at a time), for each kind but the major axis, which always copies.
TEST(LinearTrend, PairsFarFromZeroGiveTheSameBitsServedOrCopied)
{
    const long n = 1001;
    std::vector<double> x(n), y(n), mixedX(n + 1), mixedY(n + 1);
    for (long i = 0; i < n; ++i) {
        x[i] = 1e9 + 0.37 * static_cast<double>(i) + std::sin(0.91 * static_cast<double>(i));
        y[i] = -2.5e8 + 1.75 * x[i] + 3 * std::cos(1.3 * static_cast<double>(i));
        mixedX[i] = x[i], mixedY[i] = y[i];
    }
    mixedX[n] = 5, mixedY[n] = U;
    for (int kind : {0, 1, 3}) {
        SCOPED_TRACE(kind);
        const LinearTrendObject served(x.data(), y.data(), n, kind), copied(mixedX.data(), mixedY.data(), n + 1, kind);
        for (double LinearTrendObject::*figure :
             {&LinearTrendObject::slope, &LinearTrendObject::intercept, &LinearTrendObject::r,
              &LinearTrendObject::residualVariance, &LinearTrendObject::chiSquared, &LinearTrendObject::xMean,
              &LinearTrendObject::yMean, &LinearTrendObject::Sxx, &LinearTrendObject::Syy})
            EXPECT_EQ(served.*figure, copied.*figure);
        EXPECT_EQ(served.failed, 0);
    }
}

TEST(LinearTrend, MajorAxisStaysFailedWithoutAUsableAxis)
{
    // A NaN counts as a defined value; it leaves no principal axis to draw.
    double x[] = {1, 2, 3};
    double y[] = {1, std::nan(""), 3};
    LinearTrendObject t(x, y, 3, 2);
    EXPECT_EQ(t.failed, 1);
    EXPECT_EQ(t.slope, 1);
    EXPECT_EQ(t.intercept, 0);
}

TEST(LinearTrend, BandsWidenAwayFromTheMean)
{
    double x[12], y[12];
    for (int i = 0; i < 12; ++i) {
        x[i] = i;
        y[i] = 2 * i + ((i % 3) - 1) * 0.5;
    }
    LinearTrendObject t(x, y, 12, 0);
    ASSERT_EQ(t.bandAvailable, 1);
    double atMean = t.GetUpperConfidenceBandValue(t.xMean, 95) - (t.slope * t.xMean + t.intercept);
    // At the mean h = t·s/√n, t for 10 degrees of freedom (2.228139 exactly).
    EXPECT_NEAR(atMean / std::sqrt(t.residualVariance / 12), 2.228139, 0.01);
    double previous = atMean;
    for (double dx : {1.0, 2.0, 4.0, 8.0}) {
        double h = t.GetUpperConfidenceBandValue(t.xMean + dx, 95) - (t.slope * (t.xMean + dx) + t.intercept);
        EXPECT_GT(h, previous);
        EXPECT_NEAR(t.GetLowerConfidenceBandValue(t.xMean + dx, 95), t.slope * (t.xMean + dx) + t.intercept - h,
                    1e-12);
        previous = h;
    }
    // A perfect line: the band is the line, not a root of a rounded negative variance.
    double line[] = {1, 3, 5, 7.000000000000001};
    double lx[] = {0, 1, 2, 3};
    LinearTrendObject perfect(lx, line, 4, 0);
    double band = perfect.GetUpperConfidenceBandValue(1.5, 99);
    EXPECT_TRUE(std::isfinite(band));
    EXPECT_NEAR(band, 4, 1e-6);
}

TEST(LinearTrend, LineLook)
{
    double x[] = {0, 1};
    LinearTrendObject t(x, x, 2, 0);
    RGBColor red{65535, 0, 0}, grey{100, 100, 100}, fill{1, 2, 3};
    t.DefineLineColor(&red);
    EXPECT_EQ(t.lineLook.colorDefined, 1);
    EXPECT_EQ(t.lineLook.propertiesDefined, 0);
    t.DefineLineProperty(&red, 2, 3, &grey, &fill, 4, 5, 1);
    EXPECT_EQ(t.lineLook.linePenThickness, 2);
    EXPECT_EQ(t.lineLook.beltLineType, 5);
    EXPECT_EQ(t.lineLook.beltFillColor.blue, 3);
    EXPECT_EQ(t.lineLook.drawBelt, 1);
    EXPECT_EQ(t.lineLook.propertiesDefined, 1);
}

} // namespace
