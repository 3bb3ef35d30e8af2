#include "numerics/distributions/IncompleteBeta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

#include "numerics/distributions/tests/oracle/IncompleteBeta.inc"

::testing::AssertionResult RelativelyNear(double actual, double expected, double tolerance, double absolute = 0)
{
    if (std::fabs(actual - expected) <= tolerance * std::fabs(expected) + absolute)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " against " << expected << " (relative error "
                                         << std::fabs(actual - expected) / std::fabs(expected) << ")";
}

// Log beta, the incomplete beta ratio and its inverse, the F distribution and its quantile
// against scripts/oracles/incomplete_beta.R, each row (three arguments, value) within 1e-12
// relative. The F probability is one minus a beta ratio, so its far lower tail keeps only an
// absolute accuracy of 1e-15.
TEST(IncompleteBetaOracle, MatchesReferenceValues)
{
    constexpr double tol = 1e-12;
    for (std::size_t i = 0; i < std::size(kLogBeta); i += 3)
        EXPECT_TRUE(RelativelyNear(lbeta(kLogBeta[i], kLogBeta[i + 1]), kLogBeta[i + 2], tol))
            << "lbeta(" << kLogBeta[i] << ", " << kLogBeta[i + 1] << ")";

    struct Rows {
        const char* name;
        const double* rows;
        std::size_t size;
        double (*f)(double, double, double);   // (x or p, first shape or df, second)
        double absolute;
    };
    const Rows sets[] = {
        {"Prob_Beta_B", kBetaRatio, std::size(kBetaRatio),
         [](double x, double a, double b) { return Prob_Beta_B(x, a, b); }, 0},
        {"Q_Beta_B", kBetaQuantile, std::size(kBetaQuantile),
         [](double p, double a, double b) { return Q_Beta_B(p, a, b); }, 0},
        {"probability_f", kFDistribution, std::size(kFDistribution),
         [](double f, double d1, double d2) { return probability_f(f, d1, d2); }, 1e-15},
        {"quantile_f", kFQuantile, std::size(kFQuantile),
         [](double p, double d1, double d2) { return quantile_f(p, d1, d2); }, 0},
    };
    for (const Rows& s : sets)
        for (std::size_t i = 0; i < s.size; i += 4)
            EXPECT_TRUE(RelativelyNear(s.f(s.rows[i + 2], s.rows[i], s.rows[i + 1]), s.rows[i + 3], tol, s.absolute))
                << s.name << "(" << s.rows[i + 2] << ", " << s.rows[i] << ", " << s.rows[i + 1] << ")";
}

}  // namespace
