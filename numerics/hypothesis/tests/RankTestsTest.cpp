/*
 * Checks the rank statistics on samples small enough to work out by hand, together with their side
 * effects and their answers to ties, missing values, non-numbers and empty input. The routines
 * share some conventions: they return 1 when they ran and 0 when the sizes or parameters rule the
 * test out, and a statistic that does not exist comes back as the undefined value although the
 * call returned 1. Several rewrite their input columns, with ranks or in sorted order, and the
 * tests assert that too. The last test recounts Kendall's pairs one by one on generated data.
 */
#include "numerics/hypothesis/RankTests.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/tables/CriticalValueTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


// Reference values below: an independent plain transcription of each statistic's
// definition (quadratic midranks, pair counts) in Python, 17 digits.

TEST(RankTests, MidranksAndTieCorrections)
{
    // The two 20s hold places 2 and 3 and share their mean, 2.5.
    const double v[] = {10, 20, 20, 30};
    double r[4];
    ASSERT_EQ(FindRanks(v, 4, r), 1);
    EXPECT_EQ(std::vector<double>(r, r + 4), (std::vector<double>{1, 2.5, 2.5, 4}));
    EXPECT_EQ(FindRanks(v, 0, r), 0);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A rank is the number of smaller values plus half of one more than the number of equal ones.
    // A NaN is neither smaller than nor equal to anything, itself included, so it gets 0 + 1/2 and
    // shifts no other rank; each 3 gets 2 + 3/2 = 3.5.
    const double withNaN[] = {3, nan, 1, 3, -std::numeric_limits<double>::infinity()};
    double rn[5];
    ASSERT_EQ(FindRanks(withNaN, 5, rn), 1);
    EXPECT_EQ(std::vector<double>(rn, rn + 5), (std::vector<double>{3.5, 0.5, 2, 3.5, 1}));

    const double tied[] = {1, 1, 2, 3};
    // One tie of t = 2 among n = 4, in three forms: 1 - (t^3 - t) / (n^3 - n) = 1 - 6/60, then the
    // sum of t^3 - t = 6, then the sum of t (t - 1) = 2.
    EXPECT_DOUBLE_EQ(GetTieCorrectionFromTiedScoresKruskalWallisWay(tied, 4), 0.9);
    EXPECT_EQ(GetTieCorrectionFromTiedRowScoresFriedmanWay(tied, 4), 6);
    EXPECT_EQ(GetTieCorrectionFromTiedScoresKendallTauWay(tied, 4), 2);
    EXPECT_EQ(AreThereAnyTies(tied, 4), 1);
    EXPECT_EQ(AreThereAnyTies(v + 2, 2), 0);
    EXPECT_EQ(AreThereAnyTies(tied, 1), 0);
    // With fewer than two values there is nothing to tie, and all three forms answer 1.
    EXPECT_EQ(GetTieCorrectionFromTiedScoresKruskalWallisWay(tied, 1), 1);
    EXPECT_EQ(GetTieCorrectionFromTiedRowScoresFriedmanWay(tied, 1), 1);
    EXPECT_EQ(GetTieCorrectionFromTiedScoresKendallTauWay(tied, 0), 1);
}

TEST(RankTests, MannWhitney)
{
    const double x[] = {1, 2, 3};
    const double y[] = {4, 5, 6};
    double u = -1, z = 0, rankSum = 0, m1 = 0, m2 = 0;
    int large = -1;
    ASSERT_EQ(Mann_Whitney_U_Test(x, y, 3, 3, &u, &z, &rankSum, &large, &m1, &m2), 1);
    EXPECT_EQ(u, 0);
    EXPECT_EQ(rankSum, 6);
    // The first sample has ranks 1, 2, 3 with sum 6, so U = 6 - 3*4/2 = 0; its mean under the null
    // is 3*3/2 = 4.5 and its variance 3*3*7/12.
    EXPECT_DOUBLE_EQ(z, -4.5 / std::sqrt(9.0 * 7 / 12));
    EXPECT_EQ(large, 0);
    EXPECT_EQ(m1, 2);
    EXPECT_EQ(m2, 5);
    // Reversed samples: the smaller U is the second sample's.
    ASSERT_EQ(Mann_Whitney_U_Test(y, x, 3, 3, &u, &z, &rankSum, &large, &m1, &m2), 1);
    EXPECT_EQ(u, 0);
    // The rank sum goes with the sample that has the smaller U, here the one passed second.
    EXPECT_EQ(rankSum, 6);
    std::vector<double> big(20, 1.0);
    // Twenty values in one sample are enough for the large-sample flag, even with only three in
    // the other.
    ASSERT_EQ(Mann_Whitney_U_Test(x, big.data(), 3, 20, &u, &z, &rankSum, &large, &m1, &m2), 1);
    EXPECT_EQ(large, 1);
    EXPECT_EQ(Mann_Whitney_U_Test(x, y, 0, 3, &u, &z, &rankSum, &large, &m1, &m2), 0);
}

TEST(RankTests, KruskalWallisRanksAndCompactsInPlace)
{
    std::vector<double> a = {2.9, 3.0, 2.5, 2.6, 3.2}, b = {3.8, 2.7, U, 4.0, 2.4}, c = {2.8, 3.4, 3.7, 2.2, 2.0};
    double* columns[] = {a.data(), b.data(), c.data()};
    // The last argument is expected to stay as it was; -7 would reveal a write.
    double h = 0, tie = 0, untouched = -7;
    int32_t df = 0;
    ASSERT_EQ(Kruskal_Wallis_One_Way_Analysis_Of_Var_By_Ranks(columns, 5, 3, &h, &df, &tie, &untouched), 1);
    // Among the 14 defined values the rank sums are 36, 36 and 33, so H = 12 / (14*15) * (36^2/5 +
    // 36^2/4 + 33^2/5) - 3*15 = 0.7714.
    EXPECT_NEAR(h, 0.77142857142857224, 1e-12);
    EXPECT_EQ(df, 2);
    EXPECT_EQ(tie, 1);
    EXPECT_EQ(untouched, -7);
    // Ranks, compacted: the undefined entry moved behind the defined ones.
    EXPECT_EQ(b[0], 13);
    EXPECT_EQ(b[2], 14);
    EXPECT_EQ(b[4], U);

    std::vector<double> t1 = {1, 2, 2, 3, U}, t2 = {2, 3, 4, 4, 5}, t3 = {1, 5, 6, U, U};
    double* tiedColumns[] = {t1.data(), t2.data(), t3.data()};
    ASSERT_EQ(Kruskal_Wallis_One_Way_Analysis_Of_Var_By_Ranks(tiedColumns, 5, 3, &h, &df, &tie, &untouched), 1);
    EXPECT_NEAR(h, 2.907692307692308, 1e-12);
    // The 12 values hold ties of 2, 3, 2, 2 and 2, so the correction is 1 - (6 + 24 + 6 + 6 + 6) /
    // (12^3 - 12) = 1 - 48/1716. The h above is not yet divided by it.
    EXPECT_NEAR(tie, 0.97202797202797198, 1e-12);

    // A column without a defined value is no group and takes no degree of freedom.
    std::vector<double> e1 = {1, 2, 3, 4}, e2 = {U, U, U, U}, e3 = {5, 6, 7, 8};
    double* withEmpty[] = {e1.data(), e2.data(), e3.data()};
    ASSERT_EQ(Kruskal_Wallis_One_Way_Analysis_Of_Var_By_Ranks(withEmpty, 4, 3, &h, &df, &tie, &untouched), 1);
    // Ranks 1 to 4 against 5 to 8 have sums 10 and 26: 12/72 * (100/4 + 676/4) - 27 = 16/3.
    EXPECT_NEAR(h, 16.0 / 3, 1e-12);
    EXPECT_EQ(df, 1);

    // Groups of 23, 19 and 24 equal values: every mean rank is (N + 1)/2 and H exactly 0
    // (the plain formula left -2.8e-14, shown as -0.000).
    std::vector<double> f1(23, 4.0), f2(19, 4.0), f3(24, 4.0);
    // The groups are padded to the common 24 rows; the padding does not count as data.
    f2.resize(24, U);
    f1.resize(24, U);
    double* flat[] = {f1.data(), f2.data(), f3.data()};
    ASSERT_EQ(Kruskal_Wallis_One_Way_Analysis_Of_Var_By_Ranks(flat, 24, 3, &h, &df, &tie, &untouched), 1);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(df, 2);
    // With every value tied the correction is 1 - 1 = 0, so a caller that forms h / tie must check
    // for zero first.
    EXPECT_EQ(tie, 0);
}

TEST(RankTests, FriedmanRanksEachBlock)
{
    // Written one block to a line for reading; the loops below turn it into one column per
    // treatment, the layout the routine takes.
    const double rows[6][3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {1, 3, 2}, {1, 2, 3}, {2, 2, 3}};
    std::vector<double> t[3];
    for (int l = 0; l < 3; ++l)
        for (int j = 0; j < 6; ++j)
            t[l].push_back(rows[j][l]);
    double* columns[] = {t[0].data(), t[1].data(), t[2].data()};
    double chi = 0, tie = 0, se = 0;
    double* sums = nullptr;
    int32_t df = 0;
    ASSERT_EQ(FriedmansTwo_Way_Analysis_Of_Variance_By_Ranks_GetRanks_And_SumRanks(columns, 6, 3, &chi, &sums, &df,
                                                                                    &tie, &se),
              1);
    // The rank sums are 9.5, 12.5 and 14, so the statistic is 12 / (6*3*4) * (90.25 + 156.25 +
    // 196) - 3*6*4 = 1.75.
    EXPECT_NEAR(chi, 1.75, 1e-12);
    // Only the last block has a tie, of two: 1 - 6 / (6 * (27 - 3)) = 0.9583.
    EXPECT_NEAR(tie, 0.95833333333333337, 1e-12);
    EXPECT_NEAR(chi / tie, 1.826086956521739, 1e-12);   // the tie-corrected statistic
    EXPECT_EQ(sums[0], 9.5);
    EXPECT_EQ(sums[1], 12.5);
    EXPECT_EQ(sums[2], 14);
    EXPECT_EQ(df, 2);
    // The standard error of a difference between two rank sums, sqrt(b k (k + 1) / 6) with b = 6
    // blocks and k = 3 treatments.
    EXPECT_DOUBLE_EQ(se, std::sqrt(6.0 * 3 * 4 / 6));
    // The columns now hold ranks: the two 2s of the last block share 1.5.
    EXPECT_EQ(t[0][5], 1.5);
    EXPECT_EQ(t[1][5], 1.5);
    // Each successful call hands over a new array, so this one is released before the pointer is
    // passed again.
    delete[] sums;
    EXPECT_EQ(FriedmansTwo_Way_Analysis_Of_Variance_By_Ranks_GetRanks_And_SumRanks(columns, 6, 1, &chi, &sums, &df,
                                                                                    &tie, &se),
              0);

    // Equal rank sums give a statistic of exactly 0: every block of 21 tied across 7
    // treatments (the plain formula left -5.7e-14), or blocks whose orders cancel.
    struct Case {
        long blocks, treatments;
        bool tied;
    };
    // In the untied case even blocks run downwards and odd ones upwards. Each pair of blocks then
    // gives a treatment ranks adding up to 7, and 22 blocks give all six treatments the same sum,
    // 77; an odd number of blocks would not cancel.
    for (const Case& c : {Case{21, 7, true}, Case{7, 9, true}, Case{22, 6, false}}) {
        std::vector<std::vector<double>> values(static_cast<size_t>(c.treatments));
        std::vector<double*> treatments;
        for (long l = 0; l < c.treatments; ++l) {
            for (long j = 0; j < c.blocks; ++j)
                values[l].push_back(c.tied ? 5.0 : static_cast<double>(j % 2 ? l : c.treatments - l));
            treatments.push_back(values[l].data());
        }
        ASSERT_EQ(FriedmansTwo_Way_Analysis_Of_Variance_By_Ranks_GetRanks_And_SumRanks(
                      treatments.data(), c.blocks, c.treatments, &chi, &sums, &df, &tie, &se),
                  1);
        EXPECT_EQ(chi, 0) << c.blocks << " x " << c.treatments;
        delete[] sums;
    }
}

TEST(RankTests, KendallWithAndWithoutTies)
{
    std::vector<double> x = {8, 1, 2, 3, 4, 5, 6, 7}, y = {6, 3, 1, 2, 5, 4, 7, 8};
    double* columns[] = {x.data(), y.data()};
    double tau, z, zt, zc, zct, c05, c01, c10, c02;
    ASSERT_EQ(GetKendallsTauRankCorrelation(columns, 8, &tau, &z, &zt, &zc, &zct, &c05, &c01, &c10, &c02), 1);
    // Sorted by x, y has 5 of its 28 pairs out of order: S = 28 - 2*5 = 18 and tau = 18/28.
    EXPECT_NEAR(tau, 0.6428571428571429, 1e-14);
    EXPECT_NEAR(z, 2.2269224668742709, 1e-12);
    // The continuity correction takes 1 off S, 18 to 17; the variance of S is n (n - 1) (2n + 5) /
    // 18.
    EXPECT_NEAR(zc, 17 / std::sqrt(8.0 * 7 * 21 / 18), 1e-12);
    // Without ties only the plain pair of deviates is defined, and with ties only the other pair,
    // so a caller must look at which one is set.
    EXPECT_EQ(zt, U);
    EXPECT_EQ(zct, U);
    EXPECT_EQ(x, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));   // pairs sorted by x in place
    EXPECT_EQ(y, (std::vector<double>{3, 1, 2, 5, 4, 7, 8, 6}));
    // The second argument selects the table's column: 3, 1, 4 and 2 stand for the 5%, 1%, 10% and
    // 2% levels.
    EXPECT_EQ(c05, Kendal_Tau_Theta_CV_Two_Tail(8, 3));
    EXPECT_EQ(c01, Kendal_Tau_Theta_CV_Two_Tail(8, 1));
    EXPECT_EQ(c10, Kendal_Tau_Theta_CV_Two_Tail(8, 4));
    EXPECT_EQ(c02, Kendal_Tau_Theta_CV_Two_Tail(8, 2));

    // Reversed order: S = -28, and the correction moves it towards zero (S + 1).
    std::vector<double> up = {1, 2, 3, 4, 5, 6, 7, 8}, down = {8, 7, 6, 5, 4, 3, 2, 1};
    double* reversed[] = {up.data(), down.data()};
    ASSERT_EQ(GetKendallsTauRankCorrelation(reversed, 8, &tau, &z, &zt, &zc, &zct, &c05, &c01, &c10, &c02), 1);
    EXPECT_EQ(tau, -1);
    EXPECT_NEAR(zc, -27 / std::sqrt(8.0 * 7 * 21 / 18), 1e-12);
    EXPECT_LT(std::fabs(zc), std::fabs(z));

    std::vector<double> xt = {1, 2, 2, 4, 5, 6}, yt = {2, 1, 3, 3, 6, 5};
    double* tiedColumns[] = {xt.data(), yt.data()};
    ASSERT_EQ(GetKendallsTauRankCorrelation(tiedColumns, 6, &tau, &z, &zt, &zc, &zct, &c05, &c01, &c10, &c02), 1);
    // One tie in each variable: S = 9, and each factor under the root is 30 - 2, so tau = 2*9/28.
    EXPECT_NEAR(tau, 0.64285714285714279, 1e-14);
    EXPECT_NEAR(zt, 1.8115774134963252, 1e-12);
    EXPECT_NEAR(zct, 1.6102910342189558, 1e-12);
    EXPECT_EQ(z, U);
    EXPECT_EQ(zc, U);

    std::vector<double> flat = {3, 3, 3}, any = {1, 2, 3};
    double* flatColumns[] = {flat.data(), any.data()};
    ASSERT_EQ(GetKendallsTauRankCorrelation(flatColumns, 3, &tau, &z, &zt, &zc, &zct, &c05, &c01, &c10, &c02), 1);
    // All x equal makes the denominator n (n - 1) - 6 = 0, so tau is undefined, yet the call
    // itself succeeds.
    EXPECT_EQ(tau, U);
    EXPECT_EQ(GetKendallsTauRankCorrelation(columns, 1, &tau, &z, &zt, &zc, &zct, &c05, &c01, &c10, &c02), 0);
}

TEST(RankTests, SignedRankStatistic)
{
    const double a[] = {1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30};
    const double b[] = {0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06, 3.14, 1.29};
    double t = -1, z = 0;
    ASSERT_EQ(FindSignedRankStatistic(a, b, 9, &t, &z), 1);
    // Only the second and eighth differences are negative, -0.147 and -0.08; by size they rank 3
    // and 2, which gives 5.
    EXPECT_EQ(t, 5);
    // The mean is 9*10/4 = 22.5 and the variance 9*10*19/24 = 71.25: z = (5 - 22.5) / 8.441.
    EXPECT_NEAR(z, -2.0732210721360911, 1e-12);
    // Every difference zero: no distribution, so no z (not 0/0).
    ASSERT_EQ(FindSignedRankStatistic(a, a, 9, &t, &z), 1);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(z, U);
    // A zero difference drops out: n' = 2.
    const double c[] = {1, 5, 2};
    const double d[] = {1, 3, 4};
    ASSERT_EQ(FindSignedRankStatistic(c, d, 3, &t, &z), 1);
    // The remaining differences 2 and -2 tie in size and share rank 1.5, which equals the mean
    // 2*3/4, so z is 0.
    EXPECT_EQ(t, 1.5);
    EXPECT_DOUBLE_EQ(z, (1.5 - 1.5) / std::sqrt(1.5 * 5 * 0.16666666667));
    EXPECT_EQ(FindSignedRankStatistic(c, d, 0, &t, &z), 0);
}

TEST(RankTests, KolmogorovSmirnov)
{
    const double x[] = {0.61, -1.2, 0.33, 1.9, -0.45, 0.05, -0.8, 1.1, 0.72, -0.1};
    double m, s, dStat, c95, c99, c90, c98;
    int negative = -1;
    ASSERT_EQ(GetKolmogorov_Smirnov(x, 10, 0.1, 0.9, &m, &s, &dStat, &negative, &c95, &c99, &c90, &c98), 1);
    EXPECT_NEAR(dStat, 0.11452966409855603, 1e-7);
    // The flag is 1 when the largest gap is one where the sample's distribution function lies
    // below the normal one.
    EXPECT_EQ(negative, 1);
    // This is the sample's own mean, 2.16 / 10, not the 0.1 passed as the mean to test against.
    EXPECT_NEAR(m, 0.216, 1e-12);
    EXPECT_EQ(c95, Kolmogorov_Two_Tail_CV(10, 95));
    EXPECT_EQ(c90, Kolmogorov_Two_Tail_CV(10, 90));
    // A standard deviation of 0 cannot scale the data, so the call is refused.
    EXPECT_EQ(GetKolmogorov_Smirnov(x, 10, 0.1, 0, &m, &s, &dStat, &negative, &c95, &c99, &c90, &c98), 0);

    // A run of equal values counts once, at its first element: 0, 0 and 1 against N(0, 1)
    // give D+ of 0.5 - 1/3 at the run and 1 - 0.8413 at 1, D- of 0.5 then 1/3 - 0.8413.
    const double runs[] = {0, 1, 0};
    ASSERT_EQ(GetKolmogorov_Smirnov(runs, 3, 0, 1, &m, &s, &dStat, &negative, &c95, &c99, &c90, &c98), 1);
    EXPECT_NEAR(dStat, 0.50798, 1e-4);
    // The gap at 1 only just beats the 0.5 found at the run of zeros, and it is negative.
    EXPECT_EQ(negative, 1);
}

}   // namespace

namespace {

// The pair count by merge sort must equal the pair-by-pair definition, ties included.
TEST(RankTests, KendallCountsMatchThePairDefinition)
{
    // A fixed seed makes every run test the same data; the unsigned arithmetic wraps by
    // definition, and the upper bits are used because the low bits of such a generator repeat
    // quickly.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>((state >> 16) % 7);   // few values: many ties
    };
    for (long n : {2L, 3L, 17L, 64L, 301L}) {
        std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
        for (long i = 0; i < n; ++i) {
            x[static_cast<size_t>(i)] = next();
            // The results are multiples of 0.25, exact in binary, so equal values compare equal
            // and ties are real ones.
            y[static_cast<size_t>(i)] = next() * 0.5 - x[static_cast<size_t>(i)] * 0.25;
        }
        double s = 0;
        long ties = 0;
        for (long i = 0; i < n; ++i)
            for (long j = i + 1; j < n; ++j) {
                // A product of zero means a tie in x, in y or in both; it adds nothing to S but
                // marks the sample as tied.
                const double p = (x[i] - x[j]) * (y[i] - y[j]);
                s += p > 0 ? 1 : (p < 0 ? -1 : 0);
                ties += p == 0;
            }
        // The routine reorders its columns, while the originals are still needed below for the tie
        // corrections.
        std::vector<double> cx = x, cy = y;
        double* columns[] = {cx.data(), cy.data()};
        double tau, z, zt, zc, zct, c1, c2, c3, c4;
        ASSERT_EQ(GetKendallsTauRankCorrelation(columns, n, &tau, &z, &zt, &zc, &zct, &c1, &c2, &c3, &c4), 1);
        if (ties == 0) {
            EXPECT_DOUBLE_EQ(tau, s / (n * (n - 1) / 2.0)) << n;
        } else {
            double tx = GetTieCorrectionFromTiedScoresKendallTauWay(x.data(), n);
            double ty = GetTieCorrectionFromTiedScoresKendallTauWay(y.data(), n);
            const double d = n * (n - 1.0);
            // If one variable is constant its correction equals n (n - 1) and the formula would
            // divide by zero, so tau is then not compared.
            if (d > tx && d > ty)
                EXPECT_DOUBLE_EQ(tau, 2 * s / (std::sqrt(d - tx) * std::sqrt(d - ty))) << n;
            EXPECT_EQ(z, U) << n;
        }
    }
    // Products that underflow to 0 count as tied pairs, as pair by pair.
    std::vector<double> x = {1e-200, 2e-200, 3e-200}, y = {1e-200, 3e-200, 2e-200};
    double* columns[] = {x.data(), y.data()};
    double tau, z, zt, zc, zct, c1, c2, c3, c4;
    ASSERT_EQ(GetKendallsTauRankCorrelation(columns, 3, &tau, &z, &zt, &zc, &zct, &c1, &c2, &c3, &c4), 1);
    EXPECT_EQ(z, U);   // judged tied

    // Non-numbers in x sort last with their y and count as tied pairs: of the three pairs of
    // numbers (1, 3), (2, 4), (3, 1) one agrees and two disagree, S = -1 over n = 5.
    const double nan = std::nan("");
    std::vector<double> nx = {3, nan, 1, 2, nan}, ny = {1, 2, 3, 4, 5};
    double* nanColumns[] = {nx.data(), ny.data()};
    ASSERT_EQ(GetKendallsTauRankCorrelation(nanColumns, 5, &tau, &z, &zt, &zc, &zct, &c1, &c2, &c3, &c4), 1);
    // The numbers and the NaNs are checked apart, since a NaN is unequal even to itself and would
    // fail a comparison of whole vectors.
    EXPECT_EQ(std::vector<double>(nx.begin(), nx.begin() + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(std::isnan(nx[3]) && std::isnan(nx[4]));
    // The last two entries belong to the NaNs and keep their input order, 2 before 5.
    EXPECT_EQ(ny, (std::vector<double>{3, 4, 1, 2, 5}));
    // The NaNs add nothing to the tie correction, so the denominator stays 5*4 = 20 and tau = 2 *
    // -1 / 20.
    EXPECT_DOUBLE_EQ(tau, -0.1);
}

}   // namespace
