// The descriptive statistics method: both layouts, the fixed order, counts per variable,
// one-value and constant variables, and the numbers against R.
#include "statistics/methods/descriptive/DescriptiveStatistics.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <string>
#include <vector>

namespace {

using DescriptiveStatisticsTest = AnalyserMethodTest;

TEST_F(DescriptiveStatisticsTest, StatisticsInBothLayoutsAgainstR)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "D", {{"Z", kBXSubNumbers, {"2.5", "-1", "", "0", "4", "7.25"}},
              {"One", kBXSubNumbers, {"", "3", "", "", "", ""}},
              {"Flat", kBXSubNumbers, {"2", "2", "2", "2", "2", "2"}}});
    Descriptive_STAT_1 method(&bench.palette, 0);
    Install(method);
    EXPECT_EQ(method.GetUniqueID(), 8);
    EXPECT_EQ(bench.palette.controls.checkBoxes.at(9).value, 1);
    EXPECT_EQ(Compute(method, view, {}), "Insufficient Selections\r\r");
    // R: mean 2.55, median 2.5, var 10.825, sd 3.290137, se 1.471394, sum 12.75, n 5.
    EXPECT_EQ(Compute(method, view, {0, 1, 2}), "\r");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "|Z|One|Flat\n"
              "Mean:|2.55|3|2\n"
              "Median:|2.5|3|2\n"
              "Variance:|10.825||0\n"
              "Std. Dev.:|3.29014||0\n"
              "Std. Err.:|1.47139||0\n"
              "Skewness:|" + Cell(1, 6) + "||0\n"
              "Minimum:|-1|3|2\n"
              "Maximum:|7.25|3|2\n"
              "Sum:|12.75|3|12\n"
              "N:|5|1|6\n");
    EXPECT_EQ(bench.Last()->GetCellFontStyle(1, 0), kBXBold);
    EXPECT_EQ(bench.Last()->GetCellFontStyle(0, 3), kBXItalic);
    EXPECT_EQ(bench.Last()->GetCellWidth(1, 0), 80);

    // Only N, column-wise: names and counts; the order is fixed whatever was ticked.
    for (int box = 0; box < 9; ++box) bench.palette.controls.SetCheckBoxValue(box, 0);
    bench.palette.controls.SetCheckBoxValue(10, 1);
    Compute(method, view, {0, 2});
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|N\nZ|5\nFlat|6\n");
    bench.palette.controls.SetCheckBoxValue(6, 1);
    bench.palette.controls.SetCheckBoxValue(0, 1);
    Compute(method, view, {0});
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|Mean|Minimum|N\nZ|2.55|-1|5\n");
    bench.palette.controls.SetCheckBoxValue(0, 0);
    bench.palette.controls.SetCheckBoxValue(6, 0);
    bench.palette.controls.SetCheckBoxValue(9, 0);
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
}

// A variable with no value beside one with values: its column holds N 0 and nothing else.
TEST_F(DescriptiveStatisticsTest, AVariableWithNoValuesShowsNZero)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "E", {{"Z", kBXSubNumbers, {"1", "", "3"}}, {"Empty", kBXSubNumbers, {"", "", ""}}});
    Descriptive_STAT_1 method(&bench.palette, 0);
    Install(method);
    for (int box = 0; box < 10; ++box) bench.palette.controls.SetCheckBoxValue(box, box == 0 || box == 9);
    EXPECT_EQ(Compute(method, view, {0, 1}), "\r");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|Z|Empty\nMean:|2|\nN:|2|0\n");
}

// Values spread over 1e300 and over 1e-300 (scipy: s = 1.85164 and skewness -0.303785 for
// the same values at scale 1): the deviation, its error and the skewness are doubles though
// the variance is beyond one (no cell above, 0 below); the skewness is 0 at s <= 1e-90.
TEST_F(DescriptiveStatisticsTest, ValuesSpreadBeyondTheirSquaresShowTheirDeviation)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "F", {{"Big", kBXSubNumbers, {"1e300", "2e300", "3e300", "-1e300", "5e300", "2.5e300", "4e300", "1.5e300"}},
              {"Tiny", kBXSubNumbers,
               {"1e-300", "2e-300", "3e-300", "-1e-300", "5e-300", "2.5e-300", "4e-300", "1.5e-300"}}});
    Descriptive_STAT_1 method(&bench.palette, 0);
    Install(method);
    for (int box = 0; box < 10; ++box) bench.palette.controls.SetCheckBoxValue(box, box >= 2 && box <= 5);
    EXPECT_EQ(Compute(method, view, {0, 1}), "\r");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|Big|Tiny\n"
                                                  "Variance:||0\n"
                                                  "Std. Dev.:|1.85164e+300|1.85164e-300\n"
                                                  "Std. Err.:|6.54654e+299|6.54654e-301\n"
                                                  "Skewness:|-0.303785|0\n");
}

} // namespace
