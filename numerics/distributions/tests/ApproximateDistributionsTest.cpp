#include "numerics/distributions/ApproximateDistributions.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ProbabilityDistributions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(COS_DEG, SnapsOnlyInsideTheStrictBounds)
{
    struct Case {
        double degrees, expected;
    } exact[] = {{90.00005, 0}, {89.99995, 0}, {269.99995, 0}, {270, 0}, {359.99999, 1}, {360.00009, 1},
                 {0.00009, 1},  {-0.00009, 1}, {0, 1}};
    for (const Case& c : exact)
        EXPECT_EQ(COS_DEG(c.degrees), c.expected) << c.degrees;
    // Not snapped: the strict bound, the half turn and angles outside the first turn.
    EXPECT_NE(COS_DEG(90.0001), 0.0);
    EXPECT_NEAR(COS_DEG(90.0001), 0, 2e-6);
    EXPECT_NEAR(COS_DEG(180), -1, 1e-15);
    EXPECT_NE(COS_DEG(-90), 0.0);
    EXPECT_NE(COS_DEG(450), 0.0);
    EXPECT_NEAR(COS_DEG(450), 0, 1e-8);
    // The eleven-decimal degree factor puts 60 degrees just off 0.5.
    EXPECT_NEAR(COS_DEG(60), 0.4999999992744803, 1e-15);
    EXPECT_NEAR(COS_DEG(60), 0.5, 1e-9);
}

TEST(ApproximateDistributions, NormalPercentPointsAndTail)
{
    struct Case {
        double p, formula, exact;
    } cases[] = {{0.975, 1.960448273742351, 1.95996398454},
                 {0.025, -1.960448273742351, -1.95996398454},
                 {0.5, 3.435305536036992e-06, 0},
                 {0.9, 1.2801261523729648, 1.28155156554},
                 {0.001, -3.0926230634597403, -3.09023230617}};
    for (const Case& c : cases) {
        double z = NormalPercentPointApproximation(c.p);
        EXPECT_NEAR(z, c.formula, 1e-12) << c.p;
        EXPECT_NEAR(z, c.exact, 0.0035) << c.p;
    }
    EXPECT_EQ(NormalPercentPointApproximation(0), UNDEFINED_VALUE);
    EXPECT_EQ(NormalPercentPointApproximation(1), UNDEFINED_VALUE);
    EXPECT_EQ(NormalPercentPointApproximation(NAN), UNDEFINED_VALUE);

    P_Values v;
    EXPECT_EQ(NormalProbabilityApproximation(1.96), 0.5 * v.Norm(1.96));
    EXPECT_NEAR(NormalProbabilityApproximation(-1.96), 0.0249978951, 2e-7);
}

TEST(ApproximateDistributions, ChiSquareTAndFPercentPoints)
{
    EXPECT_NEAR(ChiSquaredPercentPointApproximation(0.95, 5), 11.042008633322682, 1e-10);
    EXPECT_NEAR(ChiSquaredPercentPointApproximation(0.95, 5), 11.0704976935, 0.05);
    EXPECT_NEAR(ChiSquaredPercentPointApproximation(0.05, 10), 3.9323889407224337, 1e-10);

    EXPECT_NEAR(t_PercentPointApproximation(0.975, 10), 2.2296400839612267, 1e-10);
    EXPECT_NEAR(t_PercentPointApproximation(0.975, 10), 2.22813885199, 0.01);
    EXPECT_EQ(t_PercentPointApproximation(0.025, 10), t_PercentPointApproximation(0.975, 10));
    EXPECT_NEAR(t_PercentPointApproximation(0.995, 5), 4.069866263488083, 1e-10);
    EXPECT_EQ(t_PercentPointApproximation(0.975, 0), UNDEFINED_VALUE);

    EXPECT_NEAR(FPercentPointApproximation(0.95, 2, 10), 4.0820910451170045, 1e-10);
    EXPECT_NEAR(FPercentPointApproximation(0.95, 2, 10), 4.10282101513, 0.05);
    EXPECT_NEAR(FPercentPointApproximation(0.99, 4, 12), 5.442012278212911, 1e-10);
    EXPECT_EQ(FPercentPointApproximation(0.95, 2, 0), UNDEFINED_VALUE);
    // One to three denominator degrees of freedom: exact percent points.
    const struct { double p; long m, n; double f; } kSmallDenominators[] = {
        {0.95, 3, 1, 215.70734536960882}, {0.95, 3, 2, 19.164292127511706},
        {0.95, 3, 3, 9.2766281531253197}, {0.95, 2, 2, 19.0}, {0.99, 2, 1, 4999.5},
    };
    for (const auto& c : kSmallDenominators)
        EXPECT_NEAR(FPercentPointApproximation(c.p, c.m, c.n), c.f, 1e-4 * c.f) << c.m << "," << c.n;
    EXPECT_NEAR(GetNumberOfStandardDeviationsCorrespondingToThisConfidencePercent(95, 4), 19.0, 2e-3);
    EXPECT_EQ(GetNumberOfStandardDeviationsCorrespondingToThisConfidencePercent(95, 12),
              FPercentPointApproximation(0.95, 2, 10));
    EXPECT_EQ(GetNumberOfStandardDeviationsCorrespondingToThisConfidencePercent(95, 11.95),
              FPercentPointApproximation(0.95, 2, 10));
}

TEST(ApproximateDistributions, StudentDistributionFunction)
{
    // The series is exact; only the nine-decimal 2/pi limits the odd degrees of freedom.
    struct Case {
        double t;
        long n;
        double expected;
    } cases[] = {{2.228, 10, 0.974994114091}, {1, 1, 0.75},           {1.5, 3, 0.884708067378},
                 {-2, 4, 0.0580582617584},    {0.7, 7, 0.746741223902}, {2, 6, 0.953786844234}};
    for (const Case& c : cases)
        EXPECT_NEAR(tProbablility(c.t, c.n), c.expected, 1e-9) << c.t << " " << c.n;
    for (long n : {-3L, 0L, 1L, 2L, 5L, 30L})
        EXPECT_DOUBLE_EQ(tProbablility(0, n), 0.5) << n;
    EXPECT_EQ(tProbablility(3, 0), 0.5);
}

TEST(ApproximateDistributions, TTestOnMeanAndConfidenceIntervals)
{
    double se = -1, t = -1;
    EXPECT_EQ(tTestOnMean(5, 0, 3, 10, &se, &t), 0);
    EXPECT_EQ(tTestOnMean(5, 4, 3, 0, &se, &t), 0);
    EXPECT_EQ(se, -1);
    EXPECT_EQ(tTestOnMean(5, 4, 3, 16, &se, &t), 1);
    EXPECT_DOUBLE_EQ(se, 0.5);
    EXPECT_DOUBLE_EQ(t, 4);

    double lower = -1, upper = -1;
    EXPECT_EQ(ConfIntForMean(10.0, 0.0, 11L, 0.05, &lower, &upper), 0);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, 10);
    EXPECT_EQ(ConfIntForMean(10.0, 2.0, 0L, 0.05, &lower, &upper), 0);
    EXPECT_EQ(ConfIntForMean(10.0, 2.0, 11L, 0.05, &lower, &upper), 1);
    double tv = t_PercentPointApproximation(0.025, 10);
    EXPECT_DOUBLE_EQ(lower, 10 - 2 * tv);
    EXPECT_DOUBLE_EQ(upper, 10 + 2 * tv);
    // One value leaves no degrees of freedom: no interval, bounds at the mean.
    EXPECT_EQ(ConfIntForMean(10.0, 2.0, 1L, 0.05, &lower, &upper), 0);
    EXPECT_EQ(lower, 10);

    double s = -1;
    lower = upper = -1;
    EXPECT_EQ(ConfIntForMean(10.0, 0.0, 11L, 0.05, &s, &lower, &upper), 0);
    EXPECT_EQ(ConfIntForMean(10.0, 4.0, 0L, 0.05, &s, &lower, &upper), 0);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(lower, -1);
    EXPECT_EQ(ConfIntForMean(10.0, 44.0, 11L, 0.05, &s, &lower, &upper), 1);
    EXPECT_DOUBLE_EQ(s, 2);
    EXPECT_DOUBLE_EQ(lower, 10 - 2 * tv);
    EXPECT_DOUBLE_EQ(upper, 10 + 2 * tv);
}

TEST(ApproximateDistributions, LnGammaAndSignTransfer)
{
    P_Values v;
    for (double x : {0.5, 1.0, 3.0, 7.5, 20.0})
        EXPECT_EQ(LnGamma(x), v.lnGamma(x)) << x;
    EXPECT_EQ(Copysign(3, -0.0), 3);
    EXPECT_EQ(Copysign(-3, 2), 3);
    EXPECT_EQ(Copysign(3, -2), -3);
    EXPECT_EQ(Copysign(3, NAN), -3);
    EXPECT_EQ(FORTRANSIGN_SIGN(-4, 0.0), 4);
    EXPECT_EQ(FORTRANSIGN_SIGN(4, -1e-300), -4);
    EXPECT_EQ(Loc_sign(-2, 5), 2);
    EXPECT_EQ(Loc_sign(2, NAN), -2);
}

}   // namespace
