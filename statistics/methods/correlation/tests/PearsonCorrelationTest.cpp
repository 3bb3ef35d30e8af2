// Pearson's correlation: the table against R's cor.test, Fisher's z, n = 3 and |r| = 1.
#include "statistics/methods/correlation/PearsonCorrelation.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <string>
#include <vector>

namespace {

using PearsonCorrelationTest = AnalyserMethodTest;

TEST_F(PearsonCorrelationTest, TableAgainstRAndThePerfectCase)
{
    Statistics_Pearson_Prod_Mom_Coor method(&bench.palette, 51);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "P", {{"X", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", ""}},
              {"Y", kBXSubNumbers, {"2.1", "3.9", "6.2", "7.8", "9.9", "12.5", "4"}}});
    EXPECT_EQ(Compute(method, view, {}, {1}), "Insufficient Selections\n");
    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // cor.test: r 0.997980, t 31.4188 on 4 df, p < 0.001; atanh(r) = 3.44842.
    EXPECT_EQ(Cell(1, 5), "0.99798");
    EXPECT_EQ(Cell(0, 6), "Fisher's z!sr;:");
    EXPECT_EQ(Cell(1, 6), "3.44842");
    EXPECT_EQ(Cell(1, 7), "4");
    EXPECT_EQ(Cell(0, 13), "t:");
    EXPECT_EQ(Cell(1, 13), "31.4188");
    EXPECT_EQ(Cell(1, 14), "4");
    EXPECT_EQ(Cell(1, 15), "< 0.001");
    EXPECT_EQ(bench.Last()->GetCellHeight(0, 12), 3);
    EXPECT_EQ(bench.Last()->GetCellHeight(0, 11), 14);

    // Three pairs on a line, rising or falling: |r| = 1, no Fisher row, t infinite ("undefined")
    // and so p 0 in both tails.
    for (double slope : {2.0, -2.0}) {
        Compute(method, sheets.AddWorksheet("Line", AnalyserNumberColumns({{1, 2, 3}, {slope, 2 * slope, 3 * slope}})),
                {0}, {1});
        EXPECT_EQ(Cell(1, 5), slope > 0 ? "1" : "-1");
        EXPECT_EQ(Cell(0, 6), "df:");
        EXPECT_EQ(Cell(1, 6), "1");
        EXPECT_EQ(Cell(1, 12), "undefined");
        EXPECT_EQ(Cell(1, 14), "< 0.001");
        EXPECT_EQ(Cell(1, 15), "< 0.001");
    }
    // Two rows are too few.
    EXPECT_EQ(Compute(method, sheets.AddWorksheet("Two", {{"X", kBXSubNumbers, {"1", "2"}}, {"Y", kBXSubNumbers, {"1", "3"}}}),
                      {0}, {1}),
              "Too few data points for a valid test !\n");
}

} // namespace
