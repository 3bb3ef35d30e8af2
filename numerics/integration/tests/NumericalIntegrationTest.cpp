#include "numerics/integration/NumericalIntegration.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <future>
#include <thread>
#include "tests/support/Undefined.h"

namespace {


double Square(double x, void* calls)
{
    ++*static_cast<int*>(calls);
    return x * x;
}

TEST(Bx_Romberg_Integration, SquareOverTheUnitInterval)
{
    int calls = 0;
    int status = -7;
    EXPECT_NEAR(Bx_Romberg_Integration(0, 1, 1e-6, 20, Square, &status, &calls), 1.0 / 3, 1e-6);
    EXPECT_EQ(status, 0);
    EXPECT_LT(calls, 100);   // a polynomial converges in a few levels

    // Fewer than two levels: no refinement, the first trapezoid and status -1.
    for (long levels : {1L, 0L, -5L}) {
        status = 7;
        EXPECT_EQ(Bx_Romberg_Integration(0, 1, 1e-6, levels, Square, &status, &calls), 0.5) << levels;
        EXPECT_EQ(status, -1);
    }
    // A tolerance of 0 is never met: every level is used (21 at most).
    calls = 0;
    Bx_Romberg_Integration(0, 1, 0, 99999999, Square, &status, &calls);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(calls, 2 + (1 << 20) - 1);
}

TEST(Bx_Romberg_Integration, ABudgetBoundsTheEvaluationsOfEveryRunThatSharesIt)
{
    struct Case {
        double eps;
        long budget;
        int status;
    };
    // A tolerance of 0 is never met, so only the budget (or the levels) can end the run.
    const Case cases[] = {
        {0, 1, kRombergBudgetSpent},        // not even the first trapezoid
        {0, 1000, kRombergBudgetSpent},
        {0, 1L << 22, -1},                  // more than every level needs: the levels end it
        {1e-6, 1000, 0},                    // a polynomial converges well within it
    };
    for (const Case& c : cases) {
        int calls = 0, status = 7;
        long left = c.budget;
        Bx_Romberg_IntegrationWithinBudget(0, 1, c.eps, 99999999, Square, &status, &calls, &left);
        EXPECT_EQ(status, c.status) << c.eps << " " << c.budget;
        EXPECT_LE(calls, c.budget);
        EXPECT_EQ(left, c.budget - calls);
    }
    // Runs sharing a budget stop once it is spent, and what the levels recorded answers a
    // coarser tolerance exactly as a new run would.
    int calls = 0, status = 0;
    long left = 5000;
    RombergLevels levels;
    Bx_Romberg_IntegrationWithinBudget(0, 1, 0, 99999999, Square, &status, &calls, &left, &levels);
    EXPECT_EQ(status, kRombergBudgetSpent);
    EXPECT_EQ(levels.count, 13);   // 2 + 2^0 + ... + 2^11 = 4097 of the 5000
    double recorded = 0;
    ASSERT_TRUE(levels.FirstMeeting(1e-6, &recorded));
    EXPECT_EQ(recorded, Bx_Romberg_Integration(0, 1, 1e-6, 99999999, Square, &status, &calls));
    Bx_Romberg_IntegrationWithinBudget(0, 1, 0, 99999999, Square, &status, &calls, &left);
    EXPECT_EQ(status, kRombergBudgetSpent);
    EXPECT_GE(left, 0);
    EXPECT_EQ(RombergEvaluationBudget(-4), kRombergBaseEvaluations);
    EXPECT_EQ(RombergEvaluationBudget(LONG_MAX / 2), LONG_MAX);
}

TEST(NumericalIntegration, AreaUnderPolylines)
{
    double x[] = {0, 1, 2};
    double peak[] = {0, 1, 0};
    NumericalIntegration a(x, peak, 3, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(a.n, 3);
    EXPECT_EQ(a.evaluations, 0);
    EXPECT_NEAR(a.GetAreaFromSmallestY(), 1, 1e-8);
    EXPECT_NEAR(a.GetAreaFromYEqualZeroOrMinimumIfMinimumSmallerThanZero(), 1, 1e-8);

    double raised[] = {2, 3, 2};
    NumericalIntegration b(x, raised, 3, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_NEAR(b.GetAreaFromSmallestY(), 1, 1e-8);
    EXPECT_NEAR(b.GetAreaFromYEqualZeroOrMinimumIfMinimumSmallerThanZero(), 5, 1e-8);
    double xmin, xmax, ymin, ymax;
    b.FillInExtremalValues(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(xmin, 0);
    EXPECT_EQ(xmax, 2);
    EXPECT_EQ(ymin, 2);
    EXPECT_EQ(ymax, 3);
    EXPECT_EQ(b.y[1], 1);   // kept points are measured from the minimum
    EXPECT_EQ(b.GetYForNumericalIntegrationInClass(0.5), 0.5);
    EXPECT_EQ(b.evaluations, 1);

    // A negative minimum keeps the area measured from it.
    double sunk[] = {-1, 0, -1};
    NumericalIntegration c(x, sunk, 3, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_NEAR(c.GetAreaFromYEqualZeroOrMinimumIfMinimumSmallerThanZero(), 1, 1e-8);

    // Unsorted input is ordered by x first.
    double ux[] = {2, 0, 1};
    double uy[] = {0, 0, 1};
    NumericalIntegration d(ux, uy, 3, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_NEAR(d.GetAreaFromSmallestY(), 1, 1e-8);

    // A flat line has no area, and answers at once.
    double flat[] = {4, 4, 4};
    NumericalIntegration e(x, flat, 3, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(e.GetAreaFromSmallestY(), 0);
    EXPECT_EQ(e.GetAreaFromYEqualZeroOrMinimumIfMinimumSmallerThanZero(), 8);
}

TEST(NumericalIntegration, RepeatedXAreMerged)
{
    double x[] = {0, 0, 1};
    double y[] = {1, 3, 1};
    NumericalIntegration largest(x, y, 3, nullptr, nullptr, nullptr, nullptr, 1);
    ASSERT_EQ(largest.n, 2);
    EXPECT_EQ(largest.yMaximum, 3);
    EXPECT_NEAR(largest.GetAreaFromSmallestY(), 1, 1e-8);
    NumericalIntegration mean(x, y, 3, nullptr, nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(mean.n, 2);
    EXPECT_EQ(mean.yMaximum, 2);
    EXPECT_NEAR(mean.GetAreaFromSmallestY(), 0.5, 1e-8);
}

TEST(NumericalIntegration, TooFewPointsGiveNoArea)
{
    double one[] = {1};
    NumericalIntegration a(one, one, 1, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(a.n, 0);
    EXPECT_EQ(a.GetAreaFromSmallestY(), U);
    EXPECT_EQ(a.GetAreaFromYEqualZeroOrMinimumIfMinimumSmallerThanZero(), U);
    double ux[] = {U, U, U};
    double y[] = {1, 2, 3};
    NumericalIntegration b(ux, y, 3, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(b.n, 0);
    EXPECT_EQ(b.GetAreaFromSmallestY(), U);
    double same[] = {2, 2, 2};
    NumericalIntegration c(same, y, 3, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(c.n, 0);
    NumericalIntegration d(nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(d.n, 0);
}

TEST(NumericalIntegration, ReceiverOperatingCharacteristicForm)
{
    double x[] = {0.5, 0.2, U};
    double y[] = {0.8, 0.6, 0.9};
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    NumericalIntegration roc(x, y, 3, &x0, &y0, &x1, &y1, 1);
    EXPECT_EQ(roc.n, 4);
    // Trapezoids: 0.2 * 0.3 + 0.3 * 0.7 + 0.5 * 0.9.
    EXPECT_NEAR(roc.GetAreaFromSmallestY(), 0.72, 1e-5);
    // One missing extra point leaves the data alone.
    NumericalIntegration plain(x, y, 3, &x0, nullptr, &x1, &y1, 1);
    EXPECT_EQ(plain.n, 2);
}

// Far from 0 the refined step falls below the spacing of doubles; the midpoint walk must
// still end.
TEST(NumericalIntegration, LargeAbscissaeEnd)
{
    std::promise<double> done;
    std::future<double> finished = done.get_future();
    std::thread worker([&done] {
        double x[] = {1e16, 1e16 + 2, 1e16 + 4};
        double y[] = {0, 1, 0.5};
        NumericalIntegration a(x, y, 3, nullptr, nullptr, nullptr, nullptr, 1);
        done.set_value(a.GetAreaFromSmallestY());
    });
    if (finished.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
        worker.detach();
        FAIL() << "integration did not finish";
    }
    worker.join();
    double area = finished.get();
    EXPECT_TRUE(area == U || std::isfinite(area));
}

// A peak of 1e30 whose kink never falls on the midpoint grid: no level meets even the
// loosest tolerance of 10, so the area stays undefined once the levels (bounded, so this
// ends in a moment) and the retries are spent.
TEST(NumericalIntegration, HugeValuesGiveUpWithinTheLevelLimit)
{
    double x[] = {0, 0.3, 1};
    double y[] = {0, 1e30, 0};
    NumericalIntegration a(x, y, 3, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(a.n, 3);
    EXPECT_EQ(a.GetAreaFromSmallestY(), U);
    // The same shape one unit high meets the first tolerance.
    double small[] = {0, 1, 0};
    NumericalIntegration b(x, small, 3, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_NEAR(b.GetAreaFromSmallestY(), 0.5, 1e-6);
}

}   // namespace
