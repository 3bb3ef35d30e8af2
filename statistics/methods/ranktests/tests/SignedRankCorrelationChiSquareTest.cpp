// The Wilcoxon, Spearman, Kendall, Kolmogorov-Smirnov and chi-square methods through the
// harness: refusals, edge cases of their tables and chart request, and their numbers
// against R's on fixed-seed worksheets (tests/oracle).
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc"
#include "viewer/records/ChartTypeTable.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using SignedRankCorrelationChiSquareTest = AnalyserMethodTest;

// Worksheet columns hold their cells as text, so each number is written with AnalyserG, the same
// format that the expected cells are built with. Two columns made this way may differ in length,
// which one Spearman case uses to leave a pair incomplete.
HeadlessColumn NumbersColumn(const char* name, const std::vector<double>& values)
{
    HeadlessColumn column{name, kBXSubNumbers, {}};
    for (double v : values) column.values.push_back(AnalyserG(v));
    return column;
}

// The null median is typed into an edit field, so Install has to run before Compute. The value
// stays in the field between calls: once "10" is set, all later worksheets of this test are
// compared with a median of 10.
TEST_F(SignedRankCorrelationChiSquareTest, WilcoxonSingleSampleAgainstRAndItsRefusals)
{
    BXVirtualDataBase* view = sheets.AddWorksheet("W", {AnalyserColumn("Yield", kWilcoxonSample)});
    Wilcoxon_Signed_Rank method(&bench.palette, 26);
    Install(method);
    EXPECT_EQ(Compute(method, view, {0}), "\n*WARNING* It is required to enter an appropriate value for Null Median !\n");
    // A median that does not read as a number is refused the same way.
    bench.palette.controls.SetEditText(0, "ten");
    EXPECT_EQ(Compute(method, view, {0}), "\n*WARNING* It is required to enter an appropriate value for Null Median !\n");
    EXPECT_TRUE(bench.viewer.tables.empty());
    bench.palette.controls.SetEditText(0, "10");
    EXPECT_EQ(Compute(method, view, {0}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(0, 0), "Wilcoxon Signed-Ranks Test");
    EXPECT_EQ(Cell(1, 2), "Yield");
    EXPECT_EQ(Cell(0, 3), "Null Median:");
    EXPECT_EQ(Cell(1, 3), "10");
    EXPECT_EQ(Cell(1, 5), AnalyserG(kWilcoxonSampleExpected[0]));
    EXPECT_EQ(Cell(1, 6), AnalyserG(kWilcoxonSampleExpected[1]));
    EXPECT_EQ(Cell(0, 7), "Wilcoxon T:");
    // T is the smaller of the two rank sums in rows 5 and 6, which for n = 15 add up to 15·16/2 =
    // 120. Its mean is 60 and σ = √(15·16·31/24) ≈ 17.607, so T = 24 gives (60 - 24)/17.607 =
    // 2.0447, the z behind the p value in row 15.
    EXPECT_EQ(Cell(1, 7), "24");
    EXPECT_EQ(Cell(1, 8), "15");
    EXPECT_EQ(Cell(1, 14), AnalyserG(kWilcoxonSampleExpected[3]));
    EXPECT_EQ(Cell(1, 18), AnalyserG(kWilcoxonSampleExpected[4]));
    EXPECT_EQ(Cell(1, 15), "0.041");   // 2·(1 - pnorm(2.0447))
    EXPECT_EQ(bench.Last()->GetNumRows(), 21);
    EXPECT_EQ(bench.Last()->GetCellWidth(1, 0), 90);

    struct Case {
        std::vector<double> values;
        const char* text;
    };
    // The two refusals count different things. The first sample has just four values; the second
    // has five, but the 10 equals the null median and its zero difference is dropped, which leaves
    // four.
    const Case cases[] = {
        {{11, 12, 13, 14}, "Too few data points (n < 5) for any valid test\n"},
        {{11, 12, 10, 13, 14}, "Too few non-equal data pairs (n < 5) for any valid test\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compute(method, sheets.AddWorksheet("Few", {NumbersColumn("X", c.values)}), {0}), c.text);
    // The count is still 1 from the "Yield" worksheet, so neither refusal left a table behind.
    EXPECT_EQ(bench.viewer.tables.size(), 1u);

    // All differences positive: R- = 0 and T = 0. 51 differences: beyond the table.
    std::vector<double> above;
    // The values 11 to 61 differ from the median 10 by 1 to 51. Dropping the last one below leaves
    // 50 differences, the largest number for which the critical values are still given.
    for (int i = 1; i <= 51; ++i) above.push_back(10 + i);
    Compute(method, sheets.AddWorksheet("Many", {NumbersColumn("X", above)}), {0});
    EXPECT_EQ(Cell(1, 6), "0");
    EXPECT_EQ(Cell(1, 7), "0");
    for (long row = 9; row <= 12; ++row) EXPECT_EQ(Cell(1, row), "Undefined!S*;");
    // Beyond the table the four critical cells are marked and one row is added at the end for the
    // footnote, 22 rows in place of 21. The rows above it keep their numbers.
    ASSERT_EQ(bench.Last()->GetNumRows(), 22);
    EXPECT_EQ(Cell(0, 21), "!S*; !In; is outside the range of Wilcoxon CV table");
    above.pop_back();
    Compute(method, sheets.AddWorksheet("Fifty", {NumbersColumn("X", above)}), {0});
    EXPECT_EQ(bench.Last()->GetNumRows(), 21);
    EXPECT_NE(Cell(1, 9), "Undefined!S*;");
}

// The output pop-up decides what one run produces: item 1 is the table alone, item 2 adds a
// percentile plot, which the method requests from the viewer as a box-and-whisker chart. The
// recording viewer keeps tables and chart requests in separate lists, so each can be counted by
// itself.
TEST_F(SignedRankCorrelationChiSquareTest, WilcoxonMatchedPairsTableAndPercentilePlot)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "P", {AnalyserColumn("Before", kWilcoxonFirst), AnalyserColumn("After", kWilcoxonSecond)});
    Wilcoxon_Matched_Paires_Signed_Rank method(&bench.palette, 27);
    Install(method);
    // Output "Table" disables the chart controls; the percentile plot enables them.
    bench.palette.controls.SetSelectedRows(0, {0});
    bench.palette.controls.SetSelectedRows(1, {1});
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    EXPECT_FALSE(bench.palette.controls.checkBoxes.at(1).enabled);
    EXPECT_FALSE(bench.palette.controls.popUps.at(1).enabled);
    bench.palette.controls.SetPopUpValue(0, 2);
    // This call is made for its side effect: changing the pop-up does not by itself enable the
    // chart controls, the method does so while it works out whether it can run.
    method.CanYouExecuteAndEnableDisableYourNonExecuteControls();
    EXPECT_TRUE(bench.palette.controls.checkBoxes.at(1).enabled);
    EXPECT_TRUE(bench.palette.controls.popUps.at(1).enabled);

    bench.palette.controls.SetCheckBoxValue(1, 1);
    bench.palette.controls.SetPopUpValue(1, 2);
    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(0, 0), "Wilcoxon Matched-Pairs Signed-Ranks Test");
    EXPECT_EQ(Cell(1, 3), "After");
    EXPECT_EQ(Cell(1, 5), AnalyserG(kWilcoxonPairsExpected[0]));
    EXPECT_EQ(Cell(1, 6), AnalyserG(kWilcoxonPairsExpected[1]));
    EXPECT_EQ(Cell(1, 8), "14");
    EXPECT_EQ(Cell(1, 14), AnalyserG(kWilcoxonPairsExpected[3]));
    EXPECT_EQ(Cell(1, 18), AnalyserG(kWilcoxonPairsExpected[4]));
    EXPECT_EQ(bench.Last()->GetCellWidth(1, 0), 100);
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    const RecordingStatisticsViewer::ChartRequest& chart = bench.viewer.charts[0];
    EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(chart.chartType, bxBoxAndWhisker);
    // Both variables go into the chart's first box, in the order of the two browsers, and the
    // second box stays empty.
    EXPECT_EQ(chart.boxes[0], (std::vector<long>{0, 1}));
    EXPECT_TRUE(chart.boxes[1].empty());
    EXPECT_EQ(chart.checkBoxes, (std::vector<long>{0, 1, 0, 0}));
    EXPECT_EQ(chart.popUps, (std::vector<long>{3, 1}));
    EXPECT_TRUE(chart.sliders.empty());
    EXPECT_EQ(chart.dataKind, 255);

    // Too few pairs still asks for the plot; "Table" asks for none.
    BXVirtualDataBase* few = sheets.AddWorksheet(
        "Few", {NumbersColumn("A", {1, 2, 3, 4, 5}), NumbersColumn("B", {1, 1, 1, 1, 1})});
    // The first pair, 1 and 1, has no difference, so four of the five pairs remain and the test is
    // refused. The plot needs no minimum of unequal pairs, and so the number of charts still rises
    // to 2.
    EXPECT_EQ(Compute(method, few, {0}, {1}), "Too few non-equal data pairs (n < 5) for any valid test\n");
    EXPECT_EQ(bench.viewer.charts.size(), 2u);
    // Back on the table output, the same valid pairs add no chart request and the count stays at
    // 2.
    bench.palette.controls.SetPopUpValue(0, 1);
    Compute(method, view, {0}, {1});
    EXPECT_EQ(bench.viewer.charts.size(), 2u);
    EXPECT_EQ(Compute(method, view, {}, {1}), "Insufficient Selections\n");
}

TEST_F(SignedRankCorrelationChiSquareTest, SpearmanAgainstRAndItsUndefinedCells)
{
    BXVirtualDataBase* view =
        sheets.AddWorksheet("S", {AnalyserColumn("X", kCorrelationX), AnalyserColumn("Y", kCorrelationY)});
    Statistics_Spearman_Rank_Coor method(&bench.palette, 28);
    EXPECT_EQ(Compute(method, view, {0}, {}), "Insufficient Selections\n");
    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // Ties in Y: the Pearson correlation of the ranks; the pair with an empty cell is out.
    EXPECT_EQ(Cell(0, 5), "r!sS; (tie corrected):");
    // The 29 complete pairs give the 27 degrees of freedom in row 13, n - 2. They are also fewer
    // than 200, hence the "not recommended" beside z in row 17.
    EXPECT_EQ(Cell(1, 5), AnalyserG(kCorrelationExpected[0]));
    EXPECT_EQ(Cell(1, 6), "29");
    EXPECT_EQ(Cell(1, 12), AnalyserG(kCorrelationExpected[1]));
    EXPECT_EQ(Cell(1, 13), "27");
    EXPECT_EQ(Cell(1, 14), "< 0.001");
    EXPECT_EQ(Cell(0, 17), "z [not recommended]:");
    EXPECT_EQ(bench.Last()->GetCellHeight(0, 7), 17);

    struct Case {
        std::vector<double> x, y;
        // The label is checked as well as the number, because it shows which formula was used:
        // "(tie corrected)" appears when either variable has tied ranks.
        const char* rLabel;
        const char* r;
        const char* t;
        const char* pTwo;
        const char* pOne;
    };
    // Ranks depend on order alone, so the slope of -3.5 must not matter and r must be -1. With 20
    // pairs, 1 - r² still has to come out as zero; a rounding remainder would turn "undefined"
    // into a huge finite t.
    std::vector<double> up20, down20;
    for (int i = 0; i < 20; ++i) {
        up20.push_back(i);
        down20.push_back(-3.5 * i);
    }
    // The last case can be followed by hand. The rank differences are -4, -2, 0, 3 and 3, their
    // squares add up to 38, and r = 1 - 6·38/(5·24) = -0.9. Then t = -0.9·√(3/0.19) = -3.57624,
    // with 3 degrees of freedom.
    const Case cases[] = {
        // Perfectly monotone: |r| = 1, t infinite ("undefined") and so p 0; n = 3 has no criticals.
        {{1, 2, 3}, {10, 20, 30}, "r!sS;:", "1", "undefined", "< 0.001", "< 0.001"},
        {{1, 2, 3}, {30, 20, 10}, "r!sS;:", "-1", "undefined", "< 0.001", "< 0.001"},
        {up20, up20, "r!sS;:", "1", "undefined", "< 0.001", "< 0.001"},
        {up20, down20, "r!sS;:", "-1", "undefined", "< 0.001", "< 0.001"},
        // Tied ranks in both, perfectly matched: the Pearson form reaches 1 as well.
        {{1, 1, 2, 3}, {5, 5, 6, 9}, "r!sS; (tie corrected):", "1", "undefined", "< 0.001", "< 0.001"},
        // Two pairs leave no degrees of freedom: no t and no p.
        {{1, 2}, {3, 4}, "r!sS;:", "1", "undefined", "", ""},
        {{1, 2, 3, 4, 5}, {5, 4, 3, 1, 2}, "r!sS;:", "-0.9", "-3.57624", "0.037", "0.019"},
    };
    for (const Case& c : cases) {
        Compute(method, sheets.AddWorksheet("Case", {NumbersColumn("X", c.x), NumbersColumn("Y", c.y)}), {0}, {1});
        EXPECT_EQ(Cell(0, 5), c.rLabel);
        EXPECT_EQ(Cell(1, 5), c.r);
        EXPECT_EQ(Cell(1, 12), c.t);
        EXPECT_EQ(Cell(1, 14), c.pTwo);
        EXPECT_EQ(Cell(1, 15), c.pOne);
    }
    // Here r is 1 - 6·2/(3·8) = 0.5, not a perfect correlation, so the undefined critical values
    // in rows 7 to 10 come from n = 3 and not from r.
    Compute(method, sheets.AddWorksheet("Three", {NumbersColumn("X", {1, 2, 3}), NumbersColumn("Y", {1, 3, 2})}), {0},
            {1});
    for (long row = 7; row <= 10; ++row) EXPECT_EQ(Cell(1, row), "undefined");
    // One complete pair: no table (it showed df -1 and an empty coefficient), as for Kendall.
    const size_t before = bench.viewer.tables.size();
    // The second X has no Y beside it, so a single complete pair is left. The table count is taken
    // beforehand because the cases above have already added tables.
    EXPECT_EQ(Compute(method, sheets.AddWorksheet("One", {NumbersColumn("X", {1, 2}), NumbersColumn("Y", {3})}),
                      {0}, {1}),
              "Too few data points for a valid test !\n");
    EXPECT_EQ(bench.viewer.tables.size(), before);
    // 199 pairs: "not recommended"; 200: plain.
    for (int n : {199, 200}) {
        std::vector<double> x, y;
        for (int i = 0; i < n; ++i) {
            x.push_back(i);
            // 37 shares no factor with 199 or 200, so i·37 mod n takes each value from 0 to n - 1
            // once. Y is thus a shuffled order without ties, and n is what changes the label.
            y.push_back((i * 37) % n);
        }
        Compute(method, sheets.AddWorksheet("Big", {NumbersColumn("X", x), NumbersColumn("Y", y)}), {0}, {1});
        EXPECT_EQ(Cell(0, 17), n == 200 ? "z:" : "z [not recommended]:");
    }
}

TEST_F(SignedRankCorrelationChiSquareTest, KendallAgainstRIdenticalAndReversed)
{
    // The data are those of the Spearman test, with ties in Y, so the label names the tie
    // correction here and loses it for the columns without ties below.
    BXVirtualDataBase* view =
        sheets.AddWorksheet("K", {AnalyserColumn("X", kCorrelationX), AnalyserColumn("Y", kCorrelationY)});
    Statistics_Kendall_Rank_Coor method(&bench.palette, 29);
    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    EXPECT_EQ(Cell(0, 0), "Kendall's Rank-Order Correlation Coefficient (Kendall's !dt;)");
    EXPECT_EQ(Cell(0, 5), "!dt; (tie corrected):");
    EXPECT_EQ(Cell(1, 5), AnalyserG(kCorrelationExpected[3]));
    EXPECT_EQ(Cell(1, 12), AnalyserG(kCorrelationExpected[4]));
    EXPECT_EQ(Cell(1, 13), "< 0.001");

    // Eight values form 8·7/2 = 28 pairs. In the same order all of them agree, S = 28 and the
    // coefficient is 28/28 = 1; reversed, all disagree and it is -1.
    const std::vector<double> up = {1, 2, 3, 4, 5, 6, 7, 8}, down = {8, 7, 6, 5, 4, 3, 2, 1};
    Compute(method, sheets.AddWorksheet("Same", {NumbersColumn("X", up), NumbersColumn("Y", up)}), {0}, {1});
    EXPECT_EQ(Cell(0, 5), "!dt;:");
    EXPECT_EQ(Cell(1, 5), "1");
    Compute(method, sheets.AddWorksheet("Reverse", {NumbersColumn("X", up), NumbersColumn("Y", down)}), {0}, {1});
    EXPECT_EQ(Cell(1, 5), "-1");
    // S = -28, σ = √(8·7·21/18): z = -3.4641, corrected towards zero -27/σ.
    EXPECT_EQ(Cell(1, 12), "-3.4641");
    EXPECT_EQ(Cell(1, 16), "-3.34038");
}

// Two edit fields hold the hypothesized distribution, the mean in field 0 and the standard
// deviation in field 1. They are checked in two places: the executability call refuses a deviation
// that is not positive, and Execute refuses a value left out.
TEST_F(SignedRankCorrelationChiSquareTest, KolmogorovSmirnovAgainstRAndItsWarnings)
{
    BXVirtualDataBase* view = sheets.AddWorksheet("KS", {AnalyserColumn("X", kKolmogorovSample)});
    Statistics_Kolmogorov method(&bench.palette, 25);
    Install(method);
    bench.palette.controls.SetSelectedRows(0, {0});
    bench.palette.controls.SetEditText(0, "5");
    // An empty deviation passes the check; Execute then asks for both values.
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    EXPECT_EQ(Compute(method, view, {0}),
              "\n*WARNING* It is required to enter appropriate values for Null Mean and Null Standard Deviation !\n");
    for (const char* deviation : {"0", "-1"}) {
        // The palette's text has to be cleared in each round, as the executability call writes its
        // warning there and the whole text is compared. Without this the messages of earlier calls
        // would still stand in front.
        bench.palette.text.clear();
        bench.palette.controls.SetEditText(1, deviation);
        EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
        EXPECT_EQ(bench.palette.text, "\n*WARNING* The prescribed standard deviation must be a number larger then zero !\n");
    }
    bench.palette.controls.SetEditText(1, "2");
    EXPECT_EQ(Compute(method, view, {0}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(0, 1), "Hypothesized Mean: 5");
    EXPECT_EQ(Cell(1, 1), "Hypothesized Std. Dev.: 2");
    // These cells hold label and value in one string. The estimates from the sample are shown next
    // to the hypothesized 5 and 2, so the two pairs must not be swapped.
    EXPECT_EQ(Cell(0, 2), "Estimated Mean: " + AnalyserG(kKolmogorovExpected[1]));
    EXPECT_EQ(Cell(1, 2), "Estimated Std. Dev.: " + AnalyserG(kKolmogorovExpected[2]));
    EXPECT_EQ(Cell(0, 4), "M Statistic: " + AnalyserG(kKolmogorovExpected[0]));
    EXPECT_EQ(Cell(1, 4), "Sign: " + std::string(kKolmogorovNegative ? "Negative" : "Positive"));
    // n = 25 from the table; 41 values switch to 1.36/√n and 1.22/√n.
    std::vector<double> many;
    // The values run from 0 to 10 in steps of 0.25. The mean 5 and deviation 2 are still in the
    // edit fields, so this worksheet is computed without setting them again.
    for (int i = 0; i < 41; ++i) many.push_back(i * 0.25);
    Compute(method, sheets.AddWorksheet("Many", {NumbersColumn("X", many)}), {0});
    EXPECT_EQ(Cell(0, 7), "M!s0.05;: " + AnalyserG(1.36 / std::sqrt(41.0)));
    EXPECT_EQ(Cell(1, 7), "M!s0.05;: " + AnalyserG(1.22 / std::sqrt(41.0)));
    EXPECT_EQ(bench.Last()->GetTextVerticalOffset(1, 8), 3);
}

// The method counts how often each text occurs and compares the counts with equal expected
// frequencies. Categories start at row 4, one row each, with the observed count in column 1, the
// expected in column 2 and observed minus expected in column 3. The summary line closes the table.
TEST_F(SignedRankCorrelationChiSquareTest, ChiSquareGoodnessOfFitAgainstRAndEdgeCases)
{
    HeadlessColumn colours{"Colour", kBXSubText, {}};
    for (const char* text : kChiSquareCategories) colours.values.push_back(text);
    Statistics_Chi_Square_Goodness_of_fit method(&bench.palette, 45);
    EXPECT_EQ(Compute(method, sheets.AddWorksheet("C", {colours}), {0}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(0, 0), "Chi-Square Goodness-of-Fit Results For: Colour");
    EXPECT_EQ(Cell(0, 4), "green");
    for (long i = 0; i < 4; ++i) EXPECT_EQ(Cell(1, 4 + i), AnalyserG(kChiSquareExpected[i]));
    EXPECT_EQ(Cell(2, 4), "10");
    EXPECT_EQ(Cell(0, 9), "!Idf; = 3     X!S2; = " + AnalyserG(kChiSquareExpected[4]) +
                              "     X!S2;!s(0.05); = 7.81473     !Ip; = > 0.5");
    EXPECT_EQ(bench.Last()->GetNumRows(), 10);

    struct Case {
        std::vector<std::string> values;
        int32_t type;
        // The row whose deviation is checked: 4 is the first category and 5 the second.
        long deviationRow;
        const char* deviation;
        const char* summary;
    };
    const std::string ten(10, 'a');
    std::vector<std::string> thirty;
    for (int i = 0; i < 30; ++i) thirty.push_back(std::string(1, "abc"[i % 3]));
    // For three x and four y the expected count is 7/2 = 3.5, so the deviation of x is -0.5 and X²
    // = 2·0.25/3.5 = 0.142857. For the numbers it is 5/2 = 2.5, the second category "2" deviates
    // by 0.5, and X² = 2·0.25/2.5 = 0.2.
    const Case cases[] = {
        {thirty, kBXSubText, 4, "0", "!Idf; = 2     X!S2; = 0     X!S2;!s(0.05); = 5.99146     !Ip; = > 0.5"},
        {{"x", "y", "x", "y", "x", "y", "y"}, kBXSubText, 4, "-0.5",
         "!Idf; = 1     X!S2; = 0.142857     X!S2;!s(0.05); = 3.84146     !Ip; = > 0.5"},
        // A numeric variable: its formatted values are the categories.
        {{"1.5", "2", "1.5", "2", "2"}, kBXSubNumbers, 5, "0.5",
         "!Idf; = 1     X!S2; = 0.2     X!S2;!s(0.05); = 3.84146     !Ip; = > 0.5"},
        // One category: no degree of freedom, so no critical value and no p.
        {{"a", "a", "a"}, kBXSubText, 4, "0", "!Idf; = 0     X!S2; = 0     X!S2;!s(0.05); =      !Ip; = "},
    };
    for (const Case& c : cases) {
        Compute(method, sheets.AddWorksheet("Case", {{"V", c.type, c.values}}), {0});
        EXPECT_EQ(Cell(3, c.deviationRow), c.deviation);
        // A table of k categories has k + 6 rows, with the summary in the last, row k + 5. Four
        // categories gave 10 rows and a summary in row 9 above; one category gives 7 rows and row
        // 6.
        const long k = bench.Last()->GetNumRows() - 6;
        EXPECT_EQ(Cell(0, k + 5), c.summary);
    }
    // After the loop the newest table is that of the last case, the single category.
    EXPECT_EQ(Cell(4, 4), "0");
    EXPECT_EQ(Compute(method, sheets.AddWorksheet("None", {{"V", kBXSubText, {"", ""}}}), {0}),
              "Insufficient data available !\n");
}

// The method tests whether the variance of one variable equals the value typed into its edit
// field. That value has to be above zero because X² = (n - 1)·s²/σ² divides by it.
TEST_F(SignedRankCorrelationChiSquareTest, VarianceTestAgainstRAndItsRefusals)
{
    BXVirtualDataBase* view = sheets.AddWorksheet("V", {AnalyserColumn("Noise", kVarianceSample)});
    Statistics_Chi_Square_TEST_Single_Sample method(&bench.palette, 6);
    Install(method);
    const char* rangeMessage = "\nTest Variance must be defined and represent a number larger than 0.0\n\n";
    // An empty field, zero, a negative number and a word all get the same message, so text that is
    // not a number is treated like a value out of range.
    for (const char* text : {"", "0", "-2", "four"}) {
        bench.palette.controls.SetEditText(0, text);
        EXPECT_EQ(Compute(method, view, {0}), rangeMessage) << text;
    }
    // The field still holds "four" here, yet no range message appears: a missing selection ends
    // the run before the variance is looked at, and without a word.
    EXPECT_EQ(Compute(method, view, {}), "");
    bench.palette.controls.SetEditText(0, "4");
    EXPECT_EQ(Compute(method, view, {0}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(0, 1), "Variable: Noise");
    EXPECT_EQ(Cell(0, 4), "Estimated Variance: " + AnalyserG(kVarianceExpected[0]));
    // The 14 degrees of freedom are the 15 values of the sample less one.
    EXPECT_EQ(Cell(0, 5), "X!S2;: " + AnalyserG(kVarianceExpected[1]) + "    !Idf;: 14");
    EXPECT_EQ(Cell(0, 8), "X!S2;!s(0.05);: " + AnalyserG(kVarianceExpected[2]));
    EXPECT_EQ(Cell(1, 11), "X!S2;!s(0.995);: " + AnalyserG(kVarianceExpected[3]));
    EXPECT_EQ(bench.Last()->GetCellTextJustification(0, 3), kTableJustifyTableCentre);
    EXPECT_EQ(bench.Last()->GetCellTextJustification(1, 9), kTableJustifyCentre);
    // Two values: one degree of freedom; one value: refused.
    Compute(method, sheets.AddWorksheet("Two", {NumbersColumn("X", {1, 3})}), {0});
    // The values 1 and 3 have the variance 2, and the test variance 4 is still in the field, so X²
    // = 1·2/4 = 0.5.
    EXPECT_EQ(Cell(0, 5), "X!S2;: 0.5    !Idf;: 1");
    EXPECT_EQ(Compute(method, sheets.AddWorksheet("One", {NumbersColumn("X", {1})}), {0}),
              "At least 2 subjects/objects are required for this test\n");
}

} // namespace
