#include "numerics/distributions/ProbabilityDistributions.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <thread>

// Reference values below come from an independent arbitrary-precision package (exact
// distributions); tolerances follow the precision each routine is built to (bisection steps, series cut-offs).
namespace {

struct Case1 {
    double arg, expected, tolerance;
};
struct Case2 {
    double a, b, expected, tolerance;
};
struct Case3 {
    double a, b, c, expected, tolerance;
};

TEST(P_Values, ConstantsKeepTheirNineDecimalPi)
{
    P_Values v;
    EXPECT_EQ(v.pi, 3.141592654);
    EXPECT_EQ(v.piHalf, 1.570796327);
    EXPECT_EQ(v.piQuarter, 0.7853981635);
    EXPECT_EQ(v.twoPi, 6.283185308);
    EXPECT_EQ(v.e, 2.718281828459045);
    EXPECT_EQ(v.eToTheTenth, 1.1051709180756477);
    EXPECT_EQ(v.degreesPerRadian, 57.29577950560105);
}

TEST(P_Values, NormalTailAndItsBisectionInverse)
{
    P_Values v;
    EXPECT_EQ(v.Norm(0), 1.0);
    EXPECT_NEAR(v.Norm(1.96), 0.0499957902964, 3e-7);
    EXPECT_NEAR(v.Norm(-1.96), v.Norm(1.96), 0);
    // 19 bisection steps: the candidate moves in steps of about 2e-5 near 2.
    const Case1 inverses[] = {{0.05, 1.95996398454, 5e-5}, {0.001, 3.29052673149, 1e-4}};
    for (const Case1& c : inverses)
        EXPECT_NEAR(v.ANorm(c.arg), c.expected, c.tolerance) << c.arg;
}

TEST(P_Values, ChiSquareUpperTail)
{
    P_Values v;
    const Case2 cases[] = {
        {3.841, 1, 0.0500136837640, 1e-8}, {1, 1, 0.317310507863, 1e-8},   {10, 3, 0.0185661354630, 1e-8},
        {5, 4, 0.287297495184, 1e-9},      {20, 7, 0.00556968307295, 1e-9}, {50, 30, 0.0124020607189, 1e-9},
    };
    for (const Case2& c : cases)
        EXPECT_NEAR(v.ChiSq(c.a, static_cast<long>(c.b)), c.expected, c.tolerance) << c.a << " " << c.b;
    EXPECT_EQ(v.ChiSq(1500, 1), 0.0);
    EXPECT_EQ(v.ChiSq(0, 3), 1.0);
    // Above 1000 degrees of freedom the normal approximation on one degree answers:
    // half the one-degree tail of (x - n)^2 / 2n above the mean.
    double q = 0.5 * v.ChiSq((2100.0 - 2000) * (2100.0 - 2000) / 4000, 1);
    EXPECT_DOUBLE_EQ(v.ChiSq(2100, 2000), q);
    EXPECT_DOUBLE_EQ(v.ChiSq(1900, 2000), 1 - q);
    EXPECT_NEAR(v.ChiSq(2100, 2000), 0.0587, 0.03);
}

TEST(P_Values, ChiSquarePercentPoints)
{
    P_Values v;
    const Case2 cases[] = {{0.05, 1, 3.84145882069, 1e-5},
                           {0.05, 2, 5.99146454711, 1e-5},
                           {0.01, 5, 15.0862724694, 1e-5},
                           {0.05, 30, 43.7729718257, 1e-5}};
    for (const Case2& c : cases)
        EXPECT_NEAR(v.AChiSq(c.a, static_cast<long>(c.b)), c.expected, c.tolerance) << c.a << " " << c.b;
}

TEST(P_Values, ChiSquaredProbabilittClampsAndSeries)
{
    P_Values v;
    EXPECT_EQ(v.ChiSquaredProbabilitt(0.005, 1), 0.0001);
    EXPECT_EQ(v.ChiSquaredProbabilitt(1000.5, 3), 0.999);
    const Case2 cases[] = {{3.841, 1, 0.949986316236, 2e-6}, {2, 3, 0.427593295529, 2e-6}, {10, 6, 0.875347980517, 2e-6}};
    for (const Case2& c : cases)
        EXPECT_NEAR(v.ChiSquaredProbabilitt(c.a, static_cast<int>(c.b)), c.expected, c.tolerance) << c.a;
}

TEST(P_Values, StudentTwoSidedTailAndInverse)
{
    P_Values v;
    const Case2 tails[] = {{2.228, 10, 0.0500117718171, 1e-9}, {1, 1, 0.5, 1e-9},
                           {2, 2, 0.183503419072, 1e-9},       {1.5, 3, 0.230583865245, 1e-9},
                           {3, 5, 0.0300992478975, 1e-9},      {-2, 30, 0.0546250449630, 1e-9}};
    for (const Case2& c : tails)
        EXPECT_NEAR(v.StudT(c.a, static_cast<long>(c.b)), c.expected, c.tolerance) << c.a << " " << c.b;
    // 19 bisection steps: the step grows as (t + 1)^2 * 2^-19.
    const Case2 inverses[] = {{0.05, 10, 2.22813885199, 5e-5}, {0.05, 1, 12.7062047362, 5e-4},
                              {0.01, 5, 4.03214298356, 1e-4},  {0.05, 30, 2.04227245630, 5e-5},
                              {0.01, 2, 9.92484320092, 3e-4}};
    for (const Case2& c : inverses)
        EXPECT_NEAR(v.AStudT(c.a, static_cast<long>(c.b)), c.expected, c.tolerance) << c.a << " " << c.b;
    EXPECT_NEAR(v.tprob(2.228, 10), 0.0500117718171, 1e-6);
}

TEST(P_Values, FTailsAndPercentPoints)
{
    P_Values v;
    const Case3 tails[] = {{3, 10, 3.708, 0.0500087816045, 1e-6},
                           {1, 1, 1, 0.5, 1e-6},
                           {4, 20, 2.5, 0.0751466296353, 1e-6},
                           {2, 3, 10, 0.0471075077292, 1e-6}};
    for (const Case3& c : tails) {
        EXPECT_NEAR(v.ftest(c.a, c.b, c.c), c.expected, c.tolerance) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(v.FishF(c.c, c.a, c.b), v.ftest(c.a, c.b, c.c));
    }
    EXPECT_EQ(v.ftest(3, 10, 0.00005), 1.0);
    EXPECT_EQ(v.ftest(3, 10, UNDEFINED_VALUE), UNDEFINED_VALUE);

    const Case3 inverses[] = {{0.05, 3, 10, 3.70826481905, 1e-5},
                              {0.01, 2, 5, 13.2739336120, 1e-4},
                              {0.05, 1, 20, 4.35124350333, 1e-5},
                              {0.1, 5, 5, 3.45298224804, 1e-5}};
    for (const Case3& c : inverses)
        EXPECT_NEAR(v.AFishF(c.a, static_cast<long>(c.b), static_cast<long>(c.c)), c.expected, c.tolerance);

    // The lower percent point goes through the complemented branch of inversebetaratio.
    const Case3 points[] = {{0.95, 3, 10, 3.70826481905, 1e-5},
                            {0.05, 3, 10, 0.113823594259, 1e-6},
                            {0.99, 4, 12, 5.41195143447, 1e-5},
                            {0.5, 2, 2, 1.0, 1e-6},
                            {0.95, 2, 10, 4.10282101513, 1e-5}};
    for (const Case3& c : points)
        EXPECT_NEAR(v.fpercentpoint(c.a, static_cast<int>(c.b), static_cast<int>(c.c)), c.expected, c.tolerance)
            << c.a << " " << c.b << " " << c.c;
}

TEST(P_Values, GammaLogarithms)
{
    P_Values v;
    const Case1 lanczos[] = {{0.5, 0.572364942925, 2e-9}, {1, 0, 2e-9},
                             {5, 3.17805383035, 2e-9},    {0.3, 1.09579799482, 2e-9},
                             {7.2, 6.95684807989, 2e-9},  {10.5, 13.9406252194, 2e-9}};
    for (const Case1& c : lanczos)
        EXPECT_NEAR(v.Gammln(c.arg), c.expected, c.tolerance) << c.arg;
    const Case1 sums[] = {{0.5, 0.572364942925, 1e-8}, {1, 0, 0}, {1.5, -0.120782237635, 1e-8},
                          {5, 3.17805383034795, 1e-12},    {10.5, 13.9406252194, 1e-8}};
    for (const Case1& c : sums)
        EXPECT_NEAR(v.lnGamma(c.arg), c.expected, c.tolerance) << c.arg;
    EXPECT_EQ(v.lnGamma(0.5), 0.57236494);
    EXPECT_TRUE(std::isinf(v.lnGamma(INFINITY)));
}

TEST(P_Values, IncompleteBetaFunctions)
{
    P_Values v;
    const Case3 cases[] = {{2, 3, 0.3, 0.3483, 1e-6},
                           {0.5, 5, 0.9, 0.999997429410, 1e-6},
                           {10, 10, 0.5, 0.5, 1e-6},
                           {1.5, 2.5, 0.01, 0.00336480234192, 1e-8}};
    for (const Case3& c : cases) {
        EXPECT_NEAR(v.betai(c.a, c.b, c.c), c.expected, c.tolerance) << c.a << " " << c.b << " " << c.c;
        double lnB = v.Gammln(c.a) + v.Gammln(c.b) - v.Gammln(c.a + c.b);
        EXPECT_NEAR(v.betaratio(c.c, c.a, c.b, lnB), c.expected, c.tolerance) << c.a << " " << c.b << " " << c.c;
    }
    EXPECT_EQ(v.betai(2, 3, -0.1), 0.0);
    EXPECT_EQ(v.betai(2, 3, 1.1), 0.0);
    EXPECT_EQ(v.betai(2, 3, 0), 0.0);
    EXPECT_EQ(v.betai(2, 3, 1), 1.0);
    EXPECT_EQ(v.betaratio(0, 2, 3, 0), 0.0);
    EXPECT_EQ(v.betaratio(1, 2, 3, 0), 1.0);
    EXPECT_EQ(v.inversebetaratio(0, 2, 3, 0), 0.0);
    EXPECT_EQ(v.inversebetaratio(1, 2, 3, 0), 1.0);
}

TEST(P_Values, InverseBetaRatio)
{
    P_Values v;
    struct Case {
        double alpha, p, q, lnB, expected;
    } cases[] = {
        {0.05, 5, 1.5, -2.60529046714, 0.473377386951},  {0.9, 0.5, 5, -0.207395194346, 0.247272226803},
        {0.5, 10, 10, -13.7362292270, 0.5},              {0.001, 2, 3, -2.48490664979, 0.0130229473708},
        {0.3, 0.5, 0.5, 1.14472988585, 0.206107373854},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(v.inversebetaratio(c.alpha, c.p, c.q, c.lnB), c.expected, 2e-6) << c.alpha << " " << c.p;
}

TEST(P_Values, ComStatSeries)
{
    P_Values v;
    EXPECT_EQ(v.P_Com_Stat(0.5, 3, 2, 0), 1.0);
    // k = 1, 3: terms 0.5*1/(1-0.5) = 1, then 1*0.5*3/(3-0.5) = 0.6.
    EXPECT_DOUBLE_EQ(v.P_Com_Stat(0.5, 1, 3, 0.5), 2.6);
}

// Extreme shapes and probabilities once made the start of the Newton steps round onto 0 or
// 1, where the halving loop could never end; every answer must now come back promptly and
// stay inside [0, 1] (or be the undefined value for shapes without a distribution).
TEST(P_Values, InverseBetaRatioEndsForExtremeArguments)
{
    std::promise<int> done;
    std::future<int> finished = done.get_future();
    std::thread worker([&done] {
        P_Values v;
        const double alphas[] = {1e-300, 1e-12, 0.3, 0.5, 1 - 1e-12, 0.999999};
        const double shapes[] = {1e-3, 0.5, 1, 2.5, 50, 1e5};
        int bad = 0;
        for (double a : alphas)
            for (double p : shapes)
                for (double q : shapes) {
                    double lnB = v.Gammln(p) + v.Gammln(q) - v.Gammln(p + q);
                    double x = v.inversebetaratio(a, p, q, lnB);
                    if (!(x >= 0 && x <= 1))
                        ++bad;
                }
        // A log beta that does not belong to its shapes (found by fuzzing): every Newton
        // step summed a million terms until the steps share one budget.
        const double wrongBeta = v.inversebetaratio(1.0387856152602614e-13, 1.0387856152645705e-13,
                                                    1916221.2392156862, 1.13464793116691e-13);
        if (!(wrongBeta >= 0 && wrongBeta <= 1))
            ++bad;
        double odd[] = {v.inversebetaratio(NAN, 2, 3, 0), v.inversebetaratio(0.5, -1, 3, 0),
                        v.inversebetaratio(1.5, 2, 3, 0), v.inversebetaratio(0.5, 2, 3, NAN)};
        for (double x : odd)
            if (x != UNDEFINED_VALUE)
                ++bad;
        done.set_value(bad);
    });
    if (finished.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        worker.detach();
        FAIL() << "inversebetaratio did not finish";
    }
    worker.join();
    EXPECT_EQ(finished.get(), 0);
}

}   // namespace
