#include "numerics/anova/OneWayAnova.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/tests/AnovaTestSupport.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/stats/SampleSummaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


TEST(OneWayAnova, TextbookGroupsCellByCell)
{
    std::vector<double> a = {1, 2, 3}, b = {2, 3, 4}, c = {3, 4, 5};
    double* columns[] = {a.data(), b.data(), c.data()};
    int32_t n[] = {3, 3, 3};
    double sums[3], variances[3];
    auto anova = Filled<FourColumnsThreeRowsTable>(-5);
    auto homogeneity = Filled<FourColumnsThreeRowsTable>(-5);
    ASSERT_EQ(Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(columns, 3, 3, n, sums, variances, &anova,
                                                                        &homogeneity),
              1);
    const double expected[12] = {6, 6, 12, 2, 6, 8, 3, 1, U, 3, U, U};   // column by column
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(anova.cell[i], expected[i], 1e-12) << i;
    EXPECT_EQ(sums[2], 12);
    EXPECT_EQ(variances[0], 1);
    EXPECT_EQ(homogeneity.at(0, 0), 1);             // Fmax
    EXPECT_NEAR(homogeneity.at(0, 1), 1.0 / 3, 1e-15);  // C
    EXPECT_NEAR(homogeneity.at(0, 2), 0, 1e-12);    // chi-square
    EXPECT_EQ(homogeneity.at(1, 0), 3);
    EXPECT_EQ(homogeneity.at(1, 2), 2);
    EXPECT_EQ(homogeneity.at(2, 0), 2);
    EXPECT_EQ(homogeneity.at(2, 1), 2);
    EXPECT_NEAR(homogeneity.at(3, 0), 87.488569935, 1e-8);   // Fmax critical for k = 3, df = 2 (87.5 tabled)
    EXPECT_EQ(homogeneity.at(3, 1), -5);     // not written
}

// The analysis takes its sums of squares, the group variances and the homogeneity variances
// side by side in shared passes: each must be bit for bit what its own two-pass routine
// gives, on groups far from zero, of unequal sizes, with a group of one and an empty one,
// more groups than a pass takes side by side; and so again where the groups hold enough
// values for the passes to be shared among threads (a group of one and an empty one among
// them, more groups than threads, the threads' parts of unequal sizes).
TEST(OneWayAnova, SharedPassesGiveEachRoutinesOwnValues)
{
    const std::vector<std::vector<int32_t>> cases = {{7, 1, 0, 5, 12, 9, 3, 4, 12, 2, 6},
                                                     {300001, 7, 0, 200000, 1, 90000, 2, 61000, 5, 3, 40000}};
    for (const std::vector<int32_t>& sizes : cases) {
        SCOPED_TRACE(sizes.size());
        const long k = static_cast<long>(sizes.size());
        const int32_t rows = *std::max_element(sizes.begin(), sizes.end());
        std::vector<std::vector<double>> groups(static_cast<size_t>(k));
        uint32_t seed = 11;
        for (long j = 0; j < k; ++j)
            for (int32_t i = 0; i < sizes[j]; ++i) {
                seed = seed * 1664525u + 1013904223u;
                groups[j].push_back(1e9 + 0.37 * j + (seed >> 8) * 1e-3);
            }
        // As many rows each as the largest group (the homogeneity routine compacts that
        // many), undefined past the group.
        std::vector<double*> columns;
        for (auto& g : groups) {
            g.resize(static_cast<size_t>(rows), U);
            columns.push_back(g.data());
        }
        std::vector<int32_t> n(sizes);
        std::vector<double> sums(static_cast<size_t>(k), -7.0), variances(static_cast<size_t>(k), -7.0);
        auto anova = Filled<FourColumnsThreeRowsTable>(-5);
        auto homogeneity = Filled<FourColumnsThreeRowsTable>(-5);
        ASSERT_EQ(Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(
                      columns.data(), rows, k, n.data(), sums.data(), variances.data(), &anova, &homogeneity),
                  1);
        // Each routine alone: plain sums, get_variance, the sums of squares about one origin.
        double origin = 0, count = 0;
        for (long j = 0; j < k; ++j) {
            double sum = 0;
            for (int32_t i = 0; i < n[j]; ++i) sum += groups[j][i];
            if (n[j] > 0) {
                EXPECT_EQ(sums[j], sum) << j;
                int32_t m = n[j];
                EXPECT_EQ(variances[j], get_variance(columns[j], &m)) << j;
            } else {
                EXPECT_EQ(sums[j], -7.0);
                EXPECT_EQ(variances[j], -7.0);
            }
            origin += sum;
            count += n[j];
        }
        origin /= count;
        double within = 0, weighted = 0;
        std::vector<double> means(static_cast<size_t>(k), 0.0);
        for (long j = 0; j < k; ++j) {
            if (n[j] <= 0) continue;
            means[j] = CentredMean(columns[j], n[j], origin);
            within += CentredSumOfSquares(columns[j], n[j], means[j], origin);
            weighted += n[j] * means[j];
        }
        double between = 0;
        for (long j = 0; j < k; ++j)
            if (n[j] > 0) between += n[j] * (means[j] - weighted / count) * (means[j] - weighted / count);
        EXPECT_EQ(anova.at(0, 0), between);
        EXPECT_EQ(anova.at(0, 1), within);
        // The homogeneity statistics as the separate routine forms them.
        FourColumnsFourRowsTable alone{};
        TwoColumnsThreeRowsLongs degrees{};
        int bartlett = 0, fmax = 0, cochran = 0;
        ASSERT_EQ(GetBartlettHartleyAndCochran(columns.data(), rows, k, &alone, &bartlett, &fmax, &cochran, &degrees), 1);
        EXPECT_EQ(homogeneity.at(0, 0), alone.at(0, 0));
        EXPECT_EQ(homogeneity.at(0, 1), alone.at(0, 1));
        EXPECT_EQ(homogeneity.at(0, 2), alone.at(0, 2));
        EXPECT_EQ(homogeneity.at(2, 2), alone.at(2, 2));
        EXPECT_NE(homogeneity.at(0, 2), U);
    }
}

// Reference: a one-way ANOVA, Bartlett's test and Levene's test about the medians written
// out from their definitions in mpmath (30 digits).
TEST(OneWayAnova, AgainstReferenceValues)
{
    std::vector<double> a = {4.2, 5.1, 3.9, 6.0, 5.5, U}, b = {6.1, U, 7.2, 5.8, 6.6, U},
                        c = {3.3, 4.1, 2.9, 3.8, 4.4, 3.6};
    double* columns[] = {a.data(), b.data(), c.data()};
    EXPECT_NEAR(GetPValueForOrdinaryOneWayAnova(columns, 6, 3), 0.00018567781870118387, 1e-6);
    int32_t n[] = {5, 4, 6};   // compacted in place above
    EXPECT_EQ(b[1], 7.2);
    auto anova = Filled<FourColumnsThreeRowsTable>(-5);
    auto homogeneity = Filled<FourColumnsThreeRowsTable>(-5);
    double variances[3];
    ASSERT_EQ(Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(columns, 6, 3, n, nullptr, variances, &anova,
                                                                        &homogeneity),
              1);
    EXPECT_NEAR(anova.at(0, 0), 18.125499999999998, 1e-10);
    EXPECT_NEAR(anova.at(0, 1), 5.6878333333333342, 1e-10);
    EXPECT_NEAR(anova.at(3, 0), 19.120285990564651, 1e-9);
    EXPECT_NEAR(variances[1], 0.37583333333333353, 1e-14);
    EXPECT_NEAR(homogeneity.at(0, 0), 0.773 / 0.29366666666666675, 1e-9);
    EXPECT_NEAR(homogeneity.at(0, 2), 1.0149456796414317, 1e-9);
    EXPECT_NEAR(homogeneity.at(2, 2), 0.60201504648729934, 1e-6);

    std::vector<double> ca = {4.2, 5.1, 3.9, 6.0, 5.5, U}, cb = {6.1, U, 7.2, 5.8, 6.6, U},
                        cc = {3.3, 4.1, 2.9, 3.8, 4.4, 3.6};
    double* again[] = {ca.data(), cb.data(), cc.data()};
    auto table = Filled<FourColumnsFourRowsTable>(-5);
    auto degrees = Filled<TwoColumnsThreeRowsLongs>(-5);
    int bartlett = -1, fmax = -1, cochran = -1;
    ASSERT_EQ(GetBartlettHartleyAndCochran(again, 6, 3, &table, &bartlett, &fmax, &cochran, &degrees), 1);
    EXPECT_NEAR(table.at(0, 2), 1.0149456796414317, 1e-9);
    EXPECT_NEAR(table.at(2, 2), 0.60201504648729934, 1e-6);
    EXPECT_EQ(bartlett, 1);
    EXPECT_EQ(fmax, 1);      // 2.63 against 10.75 (k = 3, df = 5)
    EXPECT_EQ(cochran, 1);
    EXPECT_NEAR(table.at(1, 0), 10.751770299, 1e-8);   // 10.8 tabled
    EXPECT_EQ(table.at(1, 1), 0.7071);
    EXPECT_EQ(table.at(1, 2), U);
    EXPECT_EQ(table.at(2, 0), U);
    EXPECT_EQ(table.at(3, 0), -5);
    const int32_t expectedDegrees[6] = {2, 3, 3, 0, 5, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(degrees.cell[i], expectedDegrees[i]) << i;

    std::vector<double> la = {4.2, 5.1, 3.9, 6.0, 5.5}, lb = {6.1, 7.2, 5.8, 6.6, 9.0}, lc = {3.3, 4.1, 2.9, 3.8, 4.4};
    double* levene[] = {la.data(), lb.data(), lc.data()};
    double f, critical, p;
    int32_t df1, df2;
    EXPECT_EQ(GetBrown_Forsythe(levene, 3, 5, 0.05, &f, &critical, &p, &df1, &df2), 1);
    EXPECT_NEAR(f, 0.51541095890410975, 1e-12);
    EXPECT_NEAR(p, 0.6098971702185883, 1e-6);
    EXPECT_NEAR(critical, 3.8852938346523941, 1e-10);
    EXPECT_EQ(df1, 2);
    EXPECT_EQ(df2, 12);
    EXPECT_NEAR(la[0], 0.9, 1e-15);   // absolute deviations from the median 5.1 stay behind
    EXPECT_EQ(la[1], 0);
}

// The homogeneity statistics are ratios of the variances: groups spread over 1e300 (their
// squares overflow) or 1e-300 (their squares vanish) give those of the same groups at scale 1
// (scipy's Bartlett: 0.022700350603453955, p 0.8802389148275326).
TEST(OneWayAnova, HomogeneityOfGroupsSpreadFarFromOneAsAtScaleOne)
{
    const std::vector<double> a = {1, 3, 5, 4}, b = {2, -1, 2.5, 1.5};
    for (double scale : {1.0, 1e300, 1e-300}) {
        std::vector<double> ga, gb;
        for (size_t i = 0; i < a.size(); ++i) ga.push_back(a[i] * scale), gb.push_back(b[i] * scale);
        double* groups[] = {ga.data(), gb.data()};
        auto table = Filled<FourColumnsFourRowsTable>(-5);
        auto degrees = Filled<TwoColumnsThreeRowsLongs>(-5);
        int bartlett = -1, fmax = -1, cochran = -1;
        ASSERT_EQ(GetBartlettHartleyAndCochran(groups, 4, 2, &table, &bartlett, &fmax, &cochran, &degrees), 1);
        EXPECT_NEAR(table.at(0, 2), 0.022700350603453955, 1e-12) << scale;
        EXPECT_NEAR(table.at(2, 2), 0.8802389148275326, 1e-6) << scale;
        EXPECT_NEAR(table.at(0, 0), 8.75 / 7.25, 1e-12) << scale;            // Fmax
        EXPECT_NEAR(table.at(0, 1), 8.75 / (8.75 + 7.25), 1e-12) << scale;   // Cochran's C
    }
}

TEST(OneWayAnova, ZeroVarianceGroupAndFailures)
{
    std::vector<double> a = {2, 2, 2}, b = {1, 2, 4};
    double* columns[] = {a.data(), b.data()};
    int32_t n[] = {3, 3};
    auto anova = Filled<FourColumnsThreeRowsTable>(-5);
    auto homogeneity = Filled<FourColumnsThreeRowsTable>(-5);
    ASSERT_EQ(Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(columns, 3, 2, n, nullptr, nullptr, &anova,
                                                                        &homogeneity),
              1);
    EXPECT_TRUE(std::isinf(homogeneity.at(0, 0)));
    EXPECT_EQ(homogeneity.at(0, 2), U);   // no ln 0
    EXPECT_EQ(homogeneity.at(2, 2), U);

    // No spread inside any group: no error to judge F by, so no F and no p, whether the
    // groups lie apart or together (F read 0 and p 1 for groups of 1s and 5s).
    for (double other : {5.0, 1.0}) {
        std::vector<double> ones = {1, 1, 1}, others = {other, other, other};
        double* flat[] = {ones.data(), others.data()};
        auto table = Filled<FourColumnsThreeRowsTable>(-5);
        ASSERT_EQ(Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(flat, 3, 2, n, nullptr, nullptr, &table,
                                                                            &homogeneity),
                  1);
        EXPECT_EQ(table.at(2, 1), 0) << other;
        EXPECT_EQ(table.at(3, 0), U) << other;
        EXPECT_EQ(GetPValueForOrdinaryOneWayAnova(flat, 3, 2), U) << other;
    }

    // One group: no between degrees of freedom, so no F and no p.
    std::vector<double> single = {1, 2, 3};
    double* one[] = {single.data()};
    EXPECT_EQ(GetPValueForOrdinaryOneWayAnova(one, 3, 1), U);
    EXPECT_EQ(GetPValueForOrdinaryOneWayAnova(nullptr, 3, 2), U);
}

TEST(OneWayAnova, CriticalValueLookups)
{
    // The 95 % points of the distribution (the published table's 4.85 for 3 variances of 10
    // degrees of freedom; the rest in OneWayAnovaOracle), between and beyond the table's
    // rows and columns alike.
    double c = 0;
    EXPECT_EQ(FmaxSignificat95Percentlevel(5, 3, 10, &c), 0);
    EXPECT_NEAR(c, 4.85, 0.005);
    EXPECT_EQ(FmaxSignificat95Percentlevel(3, 3, 10, &c), 1);
    double at10 = 0, at11 = 0, at12 = 0;
    FmaxSignificat95Percentlevel(2, 3, 10, &at10);
    EXPECT_EQ(FmaxSignificat95Percentlevel(2, 3, 11, &at11), 1);
    FmaxSignificat95Percentlevel(2, 3, 12, &at12);
    EXPECT_LT(at11, at10);
    EXPECT_GT(at11, at12);
    EXPECT_EQ(FmaxSignificat95Percentlevel(2, 3, 1, &c), -1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(FmaxSignificat95Percentlevel(2, 1, 5, &c), -1);
    EXPECT_EQ(FmaxSignificat95Percentlevel(0.5, 3, 100, &c), 0);
    double k12 = 0, k14 = 0;
    FmaxSignificat95Percentlevel(2, 12, 10, &k12);
    FmaxSignificat95Percentlevel(2, 14, 10, &k14);
    EXPECT_GT(k14, k12);
    double df500 = 0;   // far beyond the table's last row, still above 1
    EXPECT_EQ(FmaxSignificat95Percentlevel(1.2, 2, 500, &df500), 0);
    EXPECT_GT(df500, 1.1);
    EXPECT_LT(df500, 1.2);

    EXPECT_EQ(CochranCSignificat95Percentlevel(0.5, 4, 5, &c), 1);
    EXPECT_EQ(c, 0.5895);
    CochranCSignificat95Percentlevel(0.5, 12, 5, &c);
    EXPECT_DOUBLE_EQ(c, 0.3029 + (0.2195 - 0.3029) * 2 / 5);
    CochranCSignificat95Percentlevel(0.5, 2, 26, &c);
    EXPECT_DOUBLE_EQ(c, (0.7341 + 0.6602) / 2);
    EXPECT_EQ(CochranCSignificat95Percentlevel(0.5, 1, 5, &c), 0);
    EXPECT_EQ(c, U);
}

TEST(OneWayAnova, RootMeanSquareError)
{
    std::vector<double> a = {1, 2, 3}, b = {2, 3, 4}, c = {3, U, 5};
    double* columns[] = {a.data(), b.data(), c.data()};
    int32_t n[] = {3, 3, 2};
    double rmse = 0;
    ASSERT_EQ(Get_RootMeanSquareError(columns, 3, 3, n, &rmse), 1);
    EXPECT_NEAR(rmse, std::sqrt(6.0 / 5), 1e-12);
    // Every second column: groups 0 and 2, still divided by N - k with k = 3.
    ASSERT_EQ(Get_RootMeanSquareError(columns, 3, 3, n, &rmse, 2), 1);
    EXPECT_NEAR(rmse, std::sqrt(4.0 / 2), 1e-12);
    int32_t few[] = {1, 1, 1};
    ASSERT_EQ(Get_RootMeanSquareError(columns, 3, 1, few, &rmse), 1);
    EXPECT_EQ(rmse, U);
}

}   // namespace
