// The frequency table, the histogram and categorical chart requests, and the probability
// plot with its Shapiro-Wilk table (W and p against R's shapiro.test).
#include "statistics/methods/descriptive/FrequencyDistributions.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <string>
#include <vector>

namespace {

using FrequencyDistributionsTest = AnalyserMethodTest;

// Each test drives a method through the bench: controls are set on its palette, Compute runs the
// method for the chosen rows and returns the text it wrote, and the bench's viewer records the
// tables and chart requests. Cell(column, row) reads the latest table.
TEST_F(FrequencyDistributionsTest, FrequencyTableWithRunningPercentages)
{
    Frequency_Distribution_SummaryTables method(&bench.palette, 2);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "F", {{"Colour", kBXSubText, {"red", "blue", "red", "", "green", "red"}},
              {"Single", kBXSubText, {"x", "x", "x", "", "", ""}}});
    EXPECT_EQ(Compute(method, view, {0}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // The empty cell counts nowhere: percentages are of the 5 filled cells, so 3 reds make 60.00
    // and one blue brings the running sum to 80.00.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "Frequency Summary Table for Colour|||\n|||\nCategory|Counts|%|Cum. %\n|||\n"
              "red|3|60.00|60.00\nblue|1|20.00|80.00\ngreen|1|20.00|100.00\n|||\nSum:|5|100|\n");
    // Row 7 is the blank row between the last category (row 6) and the sum (row 8).
    EXPECT_EQ(bench.Last()->GetCellHeight(0, 7), 2);
    EXPECT_EQ(bench.Last()->GetCellWidth(0, 0), 120);
    // One category: seven rows, 100.00 % twice.
    Compute(method, view, {1});
    // Title, blank, heads, blank, one category, blank and sum make the seven rows; the category is
    // row 4.
    ASSERT_EQ(bench.Last()->GetNumRows(), 7);
    EXPECT_EQ(Cell(2, 4), "100.00");
    EXPECT_EQ(Cell(3, 4), "100.00");
}

TEST_F(FrequencyDistributionsTest, HistogramAndCategoricalChartRequests)
{
    Frequency_Distribution_Continuous_Charts histogram(&bench.palette, 1);
    Install(histogram);
    // A null view is enough here, because the outcome checked is a message or a recorded request
    // and no cell values are read.
    EXPECT_EQ(Compute(histogram, nullptr, {}), "\nAt least one variable selection required !\n\n");
    bench.palette.controls.SetPopUpValue(2, 4);
    bench.palette.controls.SetCheckBoxValue(1, 1);
    // Three variables: only the first two go to the chart; vertical is chart 12.
    Compute(histogram, nullptr, {0, 1, 2});
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    EXPECT_EQ(bench.viewer.charts[0].chartType, 12);
    EXPECT_EQ(bench.viewer.charts[0].boxes[0], (std::vector<long>{0, 1}));
    EXPECT_EQ(bench.viewer.charts[0].checkBoxes, (std::vector<long>{0, 1, 0, 0, 0}));
    // The request has its own order: the 4 set in pop-up 2 comes first.
    EXPECT_EQ(bench.viewer.charts[0].popUps, (std::vector<long>{4, 2, 1}));
    // Pop-up 1 picks the orientation, and its second entry turns the request from chart 12 into
    // chart 11.
    bench.palette.controls.SetPopUpValue(1, 2);
    Compute(histogram, nullptr, {0});
    EXPECT_EQ(bench.viewer.charts[1].chartType, 11);

    // A second bench gives this method its own palette and viewer, so its controls do not mix with
    // the histogram's and its charts count from 0.
    ResultTableBench other;
    Frequency_Distribution_Categorical_Charts categorical(&other.palette, 39);
    ASSERT_EQ(categorical.InstallYourControls(nullptr, nullptr), 1);
    other.palette.controls.SetSelectedRows(0, {3});
    other.palette.controls.SetPopUpValue(2, 3);
    other.palette.controls.SetPopUpValue(3, 5);
    other.palette.controls.SetPopUpValue(0, 2);
    RunCompute(&categorical, &other.palette, nullptr);
    ASSERT_EQ(other.viewer.charts.size(), 1u);
    EXPECT_EQ(other.viewer.charts[0].chartType, 80);
    EXPECT_EQ(other.viewer.charts[0].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(other.viewer.charts[0].boxes[0], std::vector<long>{3});
    EXPECT_EQ(other.viewer.charts[0].checkBoxes, std::vector<long>{1});
    // The 3 and 5 set in pop-ups 2 and 3 lead the list; pop-up 1 shows in the chart type instead,
    // 80 for its first entry and 81 for its second.
    EXPECT_EQ(other.viewer.charts[0].popUps, (std::vector<long>{3, 5, 1}));
    other.palette.controls.SetPopUpValue(1, 2);
    RunCompute(&categorical, &other.palette, nullptr);
    EXPECT_EQ(other.viewer.charts[1].chartType, 81);
}

TEST_F(FrequencyDistributionsTest, ProbabilityPlotWithShapiroWilkAgainstR)
{
    // The 9 in the last row of "Even" stands opposite the empty cell of "Skewed"; counting it
    // would give 13 values and another W, so the expected numbers show that the whole row is
    // dropped.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "P", {{"Skewed", kBXSubNumbers, {"1.5", "1.1", "1.3", "2.2", "2.4", "3.1", "5.6", "8.2", "13.5", "21.7", "4.4", "2.9", ""}},
              {"Even", kBXSubNumbers, {"4.2", "5.1", "3.9", "6.3", "5.5", "4.8", "7.1", "5.0", "4.4", "6.0", "5.8", "3.5", "9"}}});
    Statistics_Probability_Chart method(&bench.palette, 32);
    Install(method);
    EXPECT_EQ(bench.palette.controls.editFields.at(0).label, "Significance Level α:");
    EXPECT_EQ(bench.palette.controls.editFields.at(0).text, "0.1");
    // Without the test only the chart is asked for, whatever the level reads.
    bench.palette.controls.SetEditText(0, "0.9");
    // 0.9 lies outside the legal range, yet no message comes while the test's check box is off.
    EXPECT_EQ(Compute(method, view, {0, 1}), "");
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    EXPECT_EQ(bench.viewer.charts[0].chartType, 83);
    EXPECT_EQ(bench.viewer.charts[0].popUps, std::vector<long>{2});
    EXPECT_TRUE(bench.viewer.tables.empty());

    bench.palette.controls.SetCheckBoxValue(1, 1);
    // One level lies below 0.01 and one above 0.25, so both ends of the range are tried.
    for (const char* level : {"0.005", "0.3"}) {
        bench.palette.controls.SetEditText(0, level);
        EXPECT_EQ(Compute(method, view, {0, 1}), "Alpha outside legal range of 0.01 to 0.25\n");
    }
    // Still the one chart from before: a refused level stops the method before it asks for the
    // plot.
    EXPECT_EQ(bench.viewer.charts.size(), 1u);
    bench.palette.controls.SetEditText(0, "0.1");
    EXPECT_EQ(Compute(method, view, {0, 1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // The row with an empty cell is left out of both tests: 12 values each. R: W 0.739453,
    // p 0.002078 and W 0.986363, p 0.998.
    EXPECT_EQ(Cell(1, 0), "Shapiro-Wilk's Test for Normality (α = 0.10)");
    EXPECT_EQ(Cell(0, 3), "Skewed");
    // The twelve values sum to 67.9, and 67.9 / 12 = 5.65833.
    EXPECT_EQ(Cell(1, 3), "5.65833");
    EXPECT_EQ(Cell(5, 3), "0.739453");
    EXPECT_EQ(Cell(6, 3), "0.0021");
    EXPECT_EQ(Cell(7, 3), "No");
    EXPECT_EQ(Cell(5, 4), "0.986363");
    // A large p is printed as a bound, not a number: 0.998 reads "> 0.5". The verdict beside it is
    // "Yes" because p is above 0.1.
    EXPECT_EQ(Cell(6, 4), "> 0.5");
    EXPECT_EQ(Cell(7, 4), "Yes");
    ASSERT_EQ(bench.viewer.charts.size(), 2u);

    // 2000 rows: no warning; 2001: the warning, and the test still runs.
    for (int rows : {2000, 2001}) {
        HeadlessColumn column{"Big", kBXSubNumbers, {}};
        // 7919 shares no factor with 1000, so the values pass through all of 0 to 999 before
        // repeating; 2000 rows hold each value twice, and the sample is far from constant.
        for (int i = 0; i < rows; ++i) column.values.push_back(std::to_string((i * 7919) % 1000));
        const std::string text = Compute(method, sheets.AddWorksheet("Big", {column}), {0});
        EXPECT_EQ(text, rows == 2000 ? "" : "Warning: This test result is not recommended to be used for sample sizes above 2000 !\n");
    }
}

} // namespace
