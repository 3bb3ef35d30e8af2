// The grouped box figures against R on three seeded cells: quantiles, fences and notch
// exactly, the error half lengths of the mean to five digits (the t forms), the diamonds' pooled error
// and t within half a percent (t comes from an approximation of the percent point).
#include "charts/distribution/BoxFigures.h"
#include "charts/grouped/tests/oracle/GroupedPlotsR.inc"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace grouped_plots_oracle_test {

TEST(GroupedPlotsOracleTest, CellFiguresMatchR)
{
    struct Cell {
        const double* values;
        int n;
        const double* quantiles;
        double notch;
        const double* errors;
    } cells[] = {
        {kGroupedCell1, static_cast<int>(std::size(kGroupedCell1)), kGroupedQuantiles1, kGroupedNotch1, kGroupedErrors1},
        {kGroupedCell2, static_cast<int>(std::size(kGroupedCell2)), kGroupedQuantiles2, kGroupedNotch2, kGroupedErrors2},
        {kGroupedCell3, static_cast<int>(std::size(kGroupedCell3)), kGroupedQuantiles3, kGroupedNotch3, kGroupedErrors3},
    };
    std::vector<std::vector<double>> columns;
    std::vector<long> counts;
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.n);
        std::vector<double> v(c.values, c.values + c.n);
        std::vector<int32_t> index(static_cast<size_t>(c.n));
        SortDPFVectorIndex(v.data(), index.data(), c.n);
        BoxQuantiles q;
        ASSERT_EQ(BoxQuantilesOf(v.data(), index.data(), c.n, &q), 1);
        const double got[7] = {q.median, q.q1, q.q3, q.p10, q.p90, q.p5, q.p95};
        for (int k = 0; k < 7; k++) EXPECT_DOUBLE_EQ(got[k], c.quantiles[k]) << k;
        double lo = 0, hi = 0;
        bool outliers = false;
        ASSERT_EQ(BoxWhiskerEnds(q, 3, &lo, &hi, &outliers), 1);
        EXPECT_DOUBLE_EQ(lo, c.quantiles[7]);
        EXPECT_DOUBLE_EQ(hi, c.quantiles[8]);
        EXPECT_TRUE(outliers);
        EXPECT_NEAR(GetNotchHalfWidth(v.data(), index.data(), c.n), c.notch, 1e-12 * c.notch);

        double mean = 0;
        for (double x : v) mean += x;
        mean /= c.n;
        double squares = 0;
        for (double x : v) squares += (x - mean) * (x - mean);
        const double sd = std::sqrt(squares / (c.n - 1)), se = sd / std::sqrt(static_cast<double>(c.n));
        EXPECT_NEAR(se, c.errors[0], 1e-12 * c.errors[0]);
        for (int add = 2; add <= 7; add++) {
            double half = 0;
            ASSERT_EQ(BoxErrorHalfLength(add, se, sd, c.n, &half), 1) << add;
            // The t forms rest on the library's critical t, which at 6 degrees of freedom
            // agrees with R's qt to about 8e-6 of its value.
            EXPECT_NEAR(half, c.errors[add - 2], (add <= 3 ? 1e-12 : 1e-5) * c.errors[add - 2]) << add;
        }
        columns.push_back(v);
        counts.push_back(c.n);
    }
    // Dense cells over all 39 rows, as the split arrays hold them.
    const long rows = counts[0] + counts[1] + counts[2];
    std::vector<std::vector<double>> dense(3, std::vector<double>(static_cast<size_t>(rows), UNDEFINED_VALUE));
    long at = 0;
    for (int k = 0; k < 3; k++)
        for (double x : columns[static_cast<size_t>(k)]) dense[static_cast<size_t>(k)][static_cast<size_t>(at++)] = x;
    double* cellArrays[3] = {dense[0].data(), dense[1].data(), dense[2].data()};
    double pooled = 0, t = 0;
    ASSERT_EQ(BoxDiamondSpread(cellArrays, 3, rows, counts, &pooled, &t), 1);
    EXPECT_NEAR(pooled, kGroupedPooledRMSE, 1e-12 * kGroupedPooledRMSE);
    EXPECT_NEAR(t, kGroupedDiamondT, 5e-3 * kGroupedDiamondT);
}

}  // namespace grouped_plots_oracle_test
