// The unpaired-samples F-test: its level's range, refusals and table against R's var.test.
#include "statistics/methods/variance/FTest.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <string>
#include <vector>

namespace {

using FTestTest = AnalyserMethodTest;

TEST_F(FTestTest, VarianceRatioAgainstRAndTheLevelsRange)
{
    // The blank at the end of X makes the samples unequal, six values against seven. That yields
    // the 5 and 6 degrees of freedom below and shows that Y keeps its seventh value.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "F", {{"X", kBXSubNumbers, {"3.1", "4.7", "2.2", "5.9", "4.4", "3.8", ""}},
              {"Y", kBXSubNumbers, {"5.5", "1.2", "7.9", "3.3", "8.8", "2.1", "6.4"}}});
    StatisticsF_Test_UnPaired method(&bench.palette, 10);
    // Installing creates the edit field, so it has to come before any SetEditText.
    Install(method);
    EXPECT_EQ(bench.palette.controls.editFields.at(0).label, "α:");
    // The excluded lower bound, a value just above the upper one, and text that is no number.
    for (const char* level : {"0", "0.51", "half"}) {
        bench.palette.controls.SetEditText(0, level);
        EXPECT_EQ(Compute(method, view, {0}, {1}), "The Alpha value must be a number larger than 0 and smaller or equal 0.5.\n");
    }
    bench.palette.controls.SetEditText(0, "0.05");
    EXPECT_EQ(Compute(method, view, {0}, {}), "Insufficient Selections\r");
    // On success the result box gets just the line break; the numbers go to the viewer as a table.
    EXPECT_EQ(Compute(method, view, {0}, {1}), "\r");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // var.test: F 0.197227 on 5 and 6, two-sided p 0.0954; qf 4.38737, 0.202008, 0.143314, 5.98757.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "Unpaired Samples F-Test||\n||\n!ga; = 0.05||\nSamples:|X|Y\n||\n"
              "Variance:|1.66967|8.46571\nStandard Deviation:|1.29216|2.90959\ndf:|5|6\n||\n"
              "F:|0.197227|\nF Critical right-tail:|4.38737|\np right-tail:|> 0.5|\n"
              "F Critical left-tail:|0.202008|\np left-tail:|0.048|\n"
              "F Critical (two-tailed):|0.143314 , 5.98757|\np (two-tailed):|0.095|\n");
    BXTableObjects* t = bench.Last();
    // Row 8 is the spacer below df, counted after the two sample rows were inserted.
    EXPECT_EQ(t->GetCellHeight(0, 8), 3);
    EXPECT_EQ(t->GetCellFontStyle(0, 15), kBXItalic);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 12), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(0, 12), 1);

    // Equal variances: F 1, both one-sided tails 0.500, two-tailed "> 0.5"; 0.5 is a legal
    // level.
    BXVirtualDataBase* same = sheets.AddWorksheet(
        "Same", {{"A", kBXSubNumbers, {"1", "2", "3", "4"}}, {"B", kBXSubNumbers, {"5", "6", "7", "8"}}});
    // Both columns have the variance 5/3, so F is exactly 1 and each one-sided tail is one half.
    bench.palette.controls.SetEditText(0, "0.5");
    Compute(method, same, {0}, {1});
    EXPECT_EQ(Cell(1, 9), "1");
    EXPECT_EQ(Cell(1, 11), "0.500");
    EXPECT_EQ(Cell(1, 13), "0.500");
    EXPECT_EQ(Cell(1, 15), "> 0.5");
    EXPECT_EQ(Cell(0, 2), "!ga; = 0.50");
    // Two rows fall below the minimum of three, so the method stops before any variance is taken.
    EXPECT_EQ(Compute(method, sheets.AddWorksheet("Few", {{"A", kBXSubNumbers, {"1", "2"}}, {"B", kBXSubNumbers, {"1", "3"}}}),
                      {0}, {1}),
              "Too few Samples\r");
}

} // namespace
