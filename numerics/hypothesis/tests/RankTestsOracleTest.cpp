/*
 * Runs each rank statistic once or twice on fixed samples and compares the results with frozen
 * numbers from an included data file. Each block is independent: it builds the inputs in the
 * layout its routine expects, asserts the return value 1, then compares. Routines that rank or
 * sort their columns in place get copies, so the reference arrays stay intact. Where the reference
 * is a p-value but the routine returns a normal deviate, TwoSidedNormalP converts it.
 */
#include "numerics/hypothesis/RankTests.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

namespace {

#include "numerics/hypothesis/tests/oracle/RankTests.inc"

// Uses erfc(|z| / sqrt 2) = 2 (1 - Phi(|z|)), which keeps its digits for large |z|; z = 1.96 gives
// about 0.05. The sign of z drops out, so these comparisons do not check it.
double TwoSidedNormalP(double z)
{
    return std::erfc(std::fabs(z) / std::sqrt(2.0));
}

// Frozen reference values (scripts/oracles/rank_tests.R): midranks, both forms of the
// Wilcoxon test, Kruskal-Wallis, Friedman, Kendall's tau and the Kolmogorov-Smirnov D.
TEST(RankTestsOracle, MatchesReferenceValues)
{
    constexpr double tol = 1e-9;
    {
        constexpr long n = std::size(kRankInput);
        double ranks[n];
        ASSERT_EQ(FindRanks(kRankInput, n, ranks), 1);
        // Midranks are whole or half numbers, exact in binary, so equality needs no tolerance.
        for (long i = 0; i < n; i++) EXPECT_EQ(ranks[i], kRankExpected[i]) << i;
    }

    struct TwoSample {
        const double* x;
        long nx;
        const double* y;
        long ny;
    };
    // The pairs sit on either side of the size at which the routine sets its large-sample flag;
    // only the second may set it.
    const TwoSample pairs[] = {{kMannWhitneyX8, (long)std::size(kMannWhitneyX8), kMannWhitneyY12,
                                (long)std::size(kMannWhitneyY12)},
                               {kMannWhitneyX25, (long)std::size(kMannWhitneyX25), kMannWhitneyY30,
                                (long)std::size(kMannWhitneyY30)}};
    for (std::size_t i = 0; i < std::size(pairs); i++) {
        double u = 0, z = 0, rankSum = 0, mean1 = 0, mean2 = 0;
        int large = -1;
        ASSERT_EQ(Mann_Whitney_U_Test(pairs[i].x, pairs[i].y, pairs[i].nx, pairs[i].ny, &u, &z, &rankSum, &large,
                                      &mean1, &mean2),
                  1);
        // Expected values come two to a pair: U at 2i, the two-sided p at 2i + 1.
        EXPECT_EQ(u, kMannWhitneyExpected[2 * i]) << i;
        EXPECT_NEAR(TwoSidedNormalP(z), kMannWhitneyExpected[2 * i + 1], tol) << i;
        EXPECT_EQ(large, i == 1 ? 1 : 0);
    }

    {
        constexpr long k = std::size(kKruskalSizes);
        long rows = 0;
        // The routine takes one row count for all groups, so shorter groups are padded to the
        // longest with undefined values, which it leaves out of the ranking.
        for (int s : kKruskalSizes) rows = s > rows ? s : rows;
        std::vector<std::vector<double>> store(k, std::vector<double>(rows, UNDEFINED_VALUE));
        std::vector<double*> columns(k);
        // The groups lie end to end in one array; next runs on from group to group, so the sizes
        // must be read in the same order.
        const double* next = kKruskalValues;
        for (long j = 0; j < k; j++) {
            for (int r = 0; r < kKruskalSizes[j]; r++) store[j][r] = *next++;
            columns[j] = store[j].data();
        }
        double h = 0, correction = 0, unused = 0;
        int32_t df = 0;
        ASSERT_EQ(Kruskal_Wallis_One_Way_Analysis_Of_Var_By_Ranks(columns.data(), rows, k, &h, &df, &correction,
                                                                  &unused),
                  1);
        EXPECT_EQ(df, k - 1);
        // h comes back without the tie correction; dividing by correction gives the corrected
        // statistic, stored first in the reference.
        EXPECT_NEAR(h, kKruskalExpected[1], tol);
        EXPECT_NEAR(h / correction, kKruskalExpected[0], tol);
    }

    {
        // Four treatments; b is the number of blocks, and the values lie treatment by treatment,
        // so column j starts at j * b.
        constexpr long k = 4, b = std::size(kFriedmanByColumn) / k;
        // A copy, because the routine overwrites the columns with ranks.
        std::vector<double> store(kFriedmanByColumn, kFriedmanByColumn + k * b);
        double* columns[k];
        for (long j = 0; j < k; j++) columns[j] = store.data() + j * b;
        double chi = 0, correction = 0, se = 0;
        double* rankSums = nullptr;
        int32_t df = 0;
        ASSERT_EQ(FriedmansTwo_Way_Analysis_Of_Variance_By_Ranks_GetRanks_And_SumRanks(columns, b, k, &chi, &rankSums,
                                                                                        &df, &correction, &se),
                  1);
        EXPECT_NEAR(chi / correction, kFriedmanExpected[0], tol);
        for (long j = 0; j < k; j++) EXPECT_EQ(rankSums[j], kFriedmanExpected[1 + j]) << j;
        EXPECT_EQ(df, k - 1);
        // The routine allocates the rank sums and the caller must release them with delete[].
        delete[] rankSums;
    }

    {
        const double* sources[2][2] = {{kKendallX, kKendallY}, {kKendallTiedX, kKendallTiedY}};
        const long sizes[2] = {(long)std::size(kKendallX), (long)std::size(kKendallTiedX)};
        for (int c = 0; c < 2; c++) {
            // The routine sorts the pairs by x in place, so it works on copies.
            std::vector<double> x(sources[c][0], sources[c][0] + sizes[c]);
            std::vector<double> y(sources[c][1], sources[c][1] + sizes[c]);
            double* columns[2] = {x.data(), y.data()};
            double tau = 0, z = 0, zTies = 0, zc = 0, zcTies = 0, c05 = 0, c01 = 0, c10 = 0, c02 = 0;
            ASSERT_EQ(GetKendallsTauRankCorrelation(columns, sizes[c], &tau, &z, &zTies, &zc, &zcTies, &c05, &c01,
                                                    &c10, &c02),
                      1);
            // The first data set has no ties and gets the plain z. The second has ties, so z must
            // be undefined and only tau is compared, the tie-adjusted value at index 2.
            if (c == 0) {
                EXPECT_NEAR(tau, kKendallExpected[0], tol);
                EXPECT_NEAR(z, kKendallExpected[1], tol);
            } else {
                EXPECT_NEAR(tau, kKendallExpected[2], tol);
                EXPECT_EQ(z, UNDEFINED_VALUE);
            }
        }
    }

    {
        double tMinus = 0, z = 0;
        ASSERT_EQ(FindSignedRankStatistic(kSignedRankX, kSignedRankY, (long)std::size(kSignedRankX), &tMinus, &z), 1);
        EXPECT_EQ(tMinus, kSignedRankExpected[0]);
        EXPECT_NEAR(TwoSidedNormalP(z), kSignedRankExpected[1], 1e-9);
    }

    {
        double mean = 0, sd = 0, d = 0, c95 = 0, c99 = 0, c90 = 0, c98 = 0;
        int negative = -1;
        // The first two expected entries are inputs here, the mean and standard deviation of the
        // normal distribution tested against; the third is D. The outputs mean and sd describe the
        // sample itself.
        ASSERT_EQ(GetKolmogorov_Smirnov(kKolmogorovSample, (long)std::size(kKolmogorovSample), kKolmogorovExpected[0],
                                        kKolmogorovExpected[1], &mean, &sd, &d, &negative, &c95, &c99, &c90, &c98),
                  1);
        // The normal distribution function underneath is an approximation good to about 1e-7.
        EXPECT_NEAR(d, kKolmogorovExpected[2], 1e-6);
    }
}

}  // namespace
