// Descriptive statistics of one response by the categories of a grouping variable: the ten
// statistics against pandas' grouped summaries in both orientations, only N, the medians of
// even and odd counts, a group of one value, and a statistic left out shifting the rest.
#include "statistics/methods/descriptive/DescriptiveStatistics.h"

#include "numerics/tests/NistReference.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ttests/tests/oracle/AnalyserTTests.inc"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using DescriptiveByGroupTest = AnalyserMethodTest;

std::vector<HeadlessColumn> GroupedDescriptiveColumns()
{
    static const char* const kLabels[5] = {"north", "south", "east", "south", "north"};
    HeadlessColumn response = AnalyserColumn("Yield", kGroupedValues), group{"Site", kBXSubText, {}};
    for (int i = 0; i < 20; ++i) group.values.push_back(kLabels[i % 5]);
    return {response, group};
}

TEST_F(DescriptiveByGroupTest, TenStatisticsPerGroupMatchPandasInBothOrientations)
{
    BXVirtualDataBase* view = sheets.AddWorksheet("D", GroupedDescriptiveColumns());
    ASSERT_TRUE(view);
    Descriptive_STAT_Using_Grouping_Variable method(&bench.palette, 91);
    Install(method, view);
    auto& controls = bench.palette.controls;
    ASSERT_EQ(controls.browsers.size(), 2u);
    EXPECT_EQ(controls.browsers[0].title, "Response, 1 Numeric");
    EXPECT_EQ(controls.browsers[1].title, "Grouping Variable");
    ASSERT_EQ(controls.checkBoxes.size(), 11u);
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    controls.SetSelectedRows(0, {0});
    controls.SetSelectedRows(1, {1});
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);

    EXPECT_EQ(Compute(method, view, {0}, {1}), "\r");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.Last();
    ASSERT_EQ(t->GetNumColumns(), 4);
    ASSERT_EQ(t->GetNumRows(), 11);
    const char* groups[3] = {"north", "south", "east"};
    const double* expected[3] = {kGroupedSummary_north, kGroupedSummary_south, kGroupedSummary_east};
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(groups[g]);
        EXPECT_EQ(Cell(1 + g, 0), groups[g]);
        for (int s = 0; s < 9; ++s) EXPECT_EQ(Cell(1 + g, 1 + s), AnalyserG(expected[g][s])) << s;
        EXPECT_EQ(Cell(1 + g, 10), std::to_string((int)expected[g][9]));
    }
    EXPECT_EQ(Cell(0, 1), "Mean:");
    EXPECT_EQ(t->GetCellFontStyle(0, 1), kBXItalic);
    EXPECT_EQ(t->GetCellFontStyle(1, 0), kBXBold);
    EXPECT_EQ(t->GetCellWidth(1, 0), 80);

    // Groups as rows: the same values transposed, without the colons.
    controls.SetCheckBoxValue(10, 1);
    Compute(method, view, {0}, {1});
    BXTableObjects* rows = bench.Last();
    ASSERT_EQ(rows->GetNumColumns(), 11);
    ASSERT_EQ(rows->GetNumRows(), 4);
    EXPECT_EQ(Cell(1, 0), "Mean");
    EXPECT_EQ(Cell(0, 3), "east");
    for (long g = 1; g < 4; ++g)
        for (long s = 1; s < 11; ++s)
            EXPECT_STREQ(rows->GetPointerToCellContent(s, g), t->GetPointerToCellContent(g, s)) << g << ", " << s;
    EXPECT_EQ(rows->GetCellWidth(0, 1), 80);
    EXPECT_EQ(rows->GetCellTextJustification(0, 2), kTableJustifyLeft);
    EXPECT_EQ(rows->GetCellTextJustification(3, 2), kTableJustifyCentre);
}

TEST_F(DescriptiveByGroupTest, OnlyNMediansAndAGroupOfOneValue)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "M", {{"V", kBXSubNumbers, {"1", "2", "3", "10", "1", "2", "10", "7", ""}},
              {"G", kBXSubText, {"four", "four", "four", "four", "three", "three", "three", "one", "one"}}});
    ASSERT_TRUE(view);
    Descriptive_STAT_Using_Grouping_Variable method(&bench.palette, 91);
    Install(method, view);
    auto& controls = bench.palette.controls;
    for (int i = 0; i < 10; ++i) controls.SetCheckBoxValue(i, i == 9);
    Compute(method, view, {0}, {1});
    ASSERT_EQ(bench.Last()->GetNumRows(), 2);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|four|three|one\nN:|4|3|1\n");
    // Without "Mean" the median comes first: 2.5 of 1, 2, 3, 10 and 2 of 1, 2, 10.
    for (int i = 0; i < 10; ++i) controls.SetCheckBoxValue(i, i != 0);
    Compute(method, view, {0}, {1});
    EXPECT_EQ(Cell(0, 1), "Median:");
    EXPECT_EQ(Cell(1, 1), "2.5");
    EXPECT_EQ(Cell(2, 1), "2");
    EXPECT_EQ(Cell(3, 1), "7");
    // One value: no variance, deviation, error or skewness (scipy: 16.6667, 4.08248, 2.04124,
    // skew 1.76363 and 24.3333, 4.93288, 2.848, 1.65232 for the others).
    EXPECT_EQ(ResultTableCellTexts(bench.Last()).substr(ResultTableCellTexts(bench.Last()).find("Variance:")),
              "Variance:|16.6667|24.3333|\nStd. Dev.:|4.08248|4.93288|\nStd. Err.:|2.04124|2.848|\n"
              "Skewness:|1.76363|1.65232|\nMinimum:|1|1|7\nMaximum:|10|10|7\nSum:|16|13|7\nN:|4|3|1\n");
}

// NIST's certified univariate sets as one group: the mean and deviation cells print the
// certified values to the six digits of their format.
TEST_F(DescriptiveByGroupTest, OneGroupPrintsNistsCertifiedMeansAndDeviations)
{
    Descriptive_STAT_Using_Grouping_Variable method(&bench.palette, 91);
    for (const char* name : {"NumAcc1", "NumAcc2", "NumAcc3", "NumAcc4"}) {
        SCOPED_TRACE(name);
        const nist_reference::Univariate set =
            nist_reference::ReadUnivariate(name, "/statistics/methods/ttests/tests/reference/");
        ASSERT_TRUE(set.ok);
        HeadlessColumn response{"Y", kBXSubNumbers, {}}, group{"G", kBXSubText, {}};
        for (double v : set.values) {
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", v);
            response.values.push_back(text);
            group.values.push_back("all");
        }
        Compute(method, sheets.AddWorksheet(name, {response, group}), {0}, {1});
        EXPECT_EQ(Cell(1, 1), AnalyserG(set.mean));
        EXPECT_EQ(Cell(1, 4), AnalyserG(set.sd));
        EXPECT_EQ(Cell(1, 10), std::to_string(set.values.size()));
    }
}

// A group whose response values are all missing keeps its column with N 0 and nothing else,
// and the other groups are still shown; with no value at all the pane says so.
TEST_F(DescriptiveByGroupTest, AGroupWithNoValuesShowsNZeroBesideTheOthers)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "E", {{"V", kBXSubNumbers, {"1.5", "", "3.25", "4", "", "6.5"}},
              {"G", kBXSubText, {"alpha", "beta", "alpha", "gamma", "beta", "alpha"}}});
    ASSERT_TRUE(view);
    Descriptive_STAT_Using_Grouping_Variable method(&bench.palette, 91);
    Install(method, view);
    auto& controls = bench.palette.controls;
    for (int i = 0; i < 10; ++i) controls.SetCheckBoxValue(i, i == 0 || i == 6 || i == 9);
    EXPECT_EQ(Compute(method, view, {0}, {1}), "\r");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|alpha|beta|gamma\nMean:|3.75||4\nMinimum:|1.5||4\nN:|3|0|1\n");

    BXVirtualDataBase* none = sheets.AddWorksheet(
        "N", {{"V", kBXSubNumbers, {"", ""}}, {"G", kBXSubText, {"alpha", "beta"}}});
    ASSERT_TRUE(none);
    EXPECT_EQ(Compute(method, none, {0}, {1}), "No Defined Samples\r\r");
    EXPECT_EQ(bench.viewer.tables.size(), 1u);
}

}  // namespace
