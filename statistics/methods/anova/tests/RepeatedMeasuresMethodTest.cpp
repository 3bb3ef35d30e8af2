// The one-way repeated-measures method through the harness: complete subjects in the
// columns layout against R's aov with a subject stratum, the sphericity evaluation and its
// corrected tables, the mean table, identical columns, two conditions and the bar plot.
#include "statistics/methods/anova/RepeatedMeasuresMethod.h"

#include "statistics/methods/anova/tests/oracle/AnalyserAnova.inc"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using RepeatedMeasuresMethodTest = AnalyserMethodTest;

// Expected figures come from the included oracle: entries 0 to 2 are the sums of squares of table
// rows 2 to 4, entry 3 is F and entry 5 the Greenhouse-Geisser epsilon.
TEST_F(RepeatedMeasuresMethodTest, CompleteSubjectsMatchRWithSphericityCorrections)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "R", {AnalyserColumn("Before", kRepeatedColumn1), AnalyserColumn("During", kRepeatedColumn2),
              AnalyserColumn("After", kRepeatedColumn3)});
    StatisticsRepeatedMeasuresOneWayAnova method(&bench.palette, 0);
    Install(method);
    EXPECT_EQ(method.GetUniqueID(), 55);
    EXPECT_EQ(bench.palette.controls.checkBoxes.at(1).title, "Sphericity Tests & Corrections (K > 2)");
    // Box 0 adds the mean table and box 1 the sphericity table with its two corrected ANOVAs. The
    // indices used below depend on both being ticked.
    bench.palette.controls.SetCheckBoxValue(0, 1);
    bench.palette.controls.SetCheckBoxValue(1, 1);
    // Two subjects miss one condition each: they are left out whole, with the warning.
    EXPECT_EQ(Compute(method, view, {0, 1, 2}),
              "*Warning: Unequal number of observations. Data compacted to smallest number.\n");
    ASSERT_EQ(bench.viewer.tables.size(), 5u);   // ANOVA, means, sphericity, two corrections
    BXTableObjects* anova = bench.viewer.tables[0];
    EXPECT_STREQ(anova->GetPointerToCellContent(2, 0), "Single-Factor Within-Subjects ANOVA (Repeated Measures)");
    EXPECT_EQ(std::string(anova->GetPointerToCellContent(1, 2)), AnalyserG(kRepeatedExpected[0]));
    EXPECT_EQ(std::string(anova->GetPointerToCellContent(1, 3)), AnalyserG(kRepeatedExpected[1]));
    EXPECT_EQ(std::string(anova->GetPointerToCellContent(1, 4)), AnalyserG(kRepeatedExpected[2]));
    // The degrees confirm that whole subjects were dropped: 8 complete subjects under 3 conditions
    // give 3 − 1 = 2, (8 − 1)·2 = 14 for the residual and 24 − 1 = 23 in total.
    EXPECT_STREQ(anova->GetPointerToCellContent(2, 3), "2");
    EXPECT_STREQ(anova->GetPointerToCellContent(2, 4), "14");
    EXPECT_STREQ(anova->GetPointerToCellContent(2, 5), "23");
    EXPECT_EQ(std::string(anova->GetPointerToCellContent(4, 3)), AnalyserG(kRepeatedExpected[3]));
    EXPECT_STREQ(anova->GetPointerToCellContent(5, 3), "0.015");
    EXPECT_EQ(anova->GetCellWidth(0, 0), 115);

    BXTableObjects* means = bench.viewer.tables[1];
    EXPECT_STREQ(means->GetPointerToCellContent(0, 2), "Before");
    EXPECT_EQ(means->GetNumRows(), 5);
    BXTableObjects* sphericity = bench.viewer.tables[2];
    // Three conditions make 3·2 / 2 = 3 pairs, in rows 2 to 4; the first and the last are checked.
    EXPECT_STREQ(sphericity->GetPointerToCellContent(0, 2), "Before - During");
    EXPECT_STREQ(sphericity->GetPointerToCellContent(0, 4), "During - After");
    // The epsilon is looked up from the end of the table, so rows added above it do not disturb
    // this check.
    const long last = sphericity->GetNumRows() - 1;
    EXPECT_EQ(std::string(sphericity->GetPointerToCellContent(0, last)),
              "Greenhouse-Geisser (ε) = " + AnalyserG(kRepeatedExpected[5]));
    EXPECT_EQ(sphericity->GetCellTextJustification(1, last), kTableJustifyLeft);
    BXTableObjects* gg = bench.viewer.tables[3];
    EXPECT_STREQ(gg->GetPointerToCellContent(2, 0), "Single-Factor Within-Subjects ANOVA With Greenhouse-Geisser Correction");
    // The correction multiplies the degrees by epsilon, here 2·ε, and leaves F alone. Fewer
    // degrees make the same F less significant, so the P-value rises from 0.015 to 0.016.
    EXPECT_EQ(std::string(gg->GetPointerToCellContent(2, 3)), AnalyserG(2 * kRepeatedExpected[5]));
    EXPECT_STREQ(gg->GetPointerToCellContent(5, 3), "0.016");   // R: 0.0164
    EXPECT_EQ(gg->GetCellWidth(0, 0), 110);
    EXPECT_STREQ(bench.viewer.tables[4]->GetPointerToCellContent(2, 0),
                 "Single-Factor Within-Subjects ANOVA With Huynh-Feldt Correction");
}

TEST_F(RepeatedMeasuresMethodTest, IdenticalColumnsTwoConditionsAndTheBarPlot)
{
    StatisticsRepeatedMeasuresOneWayAnova method(&bench.palette, 0);
    Install(method);
    // Every subject has the same value under all conditions, so the condition and residual sums
    // are both zero and F would be 0 / 0. The method reports this in the text and makes no table.
    BXVirtualDataBase* same = sheets.AddWorksheet(
        "Same", {{"A", kBXSubNumbers, {"1", "2", "3"}}, {"B", kBXSubNumbers, {"1", "2", "3"}}, {"C", kBXSubNumbers, {"1", "2", "3"}}});
    EXPECT_EQ(Compute(method, same, {0, 1, 2}), "\nUnable to obtain F values: Residual Zero (Identical vectors ?)\n\n\n");
    EXPECT_TRUE(bench.viewer.tables.empty());

    // Two conditions with sphericity ticked: the ANOVA table only; an epsilon of 1 would
    // leave the degrees unchanged.
    bench.palette.controls.SetCheckBoxValue(1, 1);
    // Pop-up 1 asks for the plot. It and the sphericity box stay set for the rest of the test, so
    // the layout 2 run below uses them too.
    bench.palette.controls.SetPopUpValue(1, 2);
    // The differences B − A are 1, 2, 1 and 2. They vary between subjects, so the residual is not
    // zero as it was with the identical columns. Epsilon lies between 1 / (K − 1) and 1, which for
    // K = 2 leaves only 1.
    BXVirtualDataBase* two = sheets.AddWorksheet(
        "Two", {{"A", kBXSubNumbers, {"1", "2", "4", "3"}}, {"B", kBXSubNumbers, {"2", "4", "5", "5"}}});
    EXPECT_EQ(Compute(method, two, {0, 1}), "");
    EXPECT_EQ(bench.viewer.tables.size(), 1u);
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    EXPECT_EQ(bench.viewer.charts[0].chartType, 41);
    EXPECT_EQ(bench.viewer.charts[0].boxes[0], (std::vector<long>{0, 1}));
    EXPECT_EQ(bench.viewer.charts[0].popUps, (std::vector<long>{5, 1, 2}));
    EXPECT_EQ(bench.viewer.charts[0].checkBoxes, (std::vector<long>{0, 0, 0, 1}));

    // Layout 2: the categories are the conditions; the bar plot is chart 84 with v and s.
    BXVirtualDataBase* split = sheets.AddWorksheet(
        "Split", {{"Score", kBXSubNumbers, {"1", "2", "2", "4", "4", "5", "3", "5", "7"}},
                  {"Phase", kBXSubText, {"a", "b", "c", "a", "b", "c", "a", "b", "c"}}});
    bench.palette.controls.SetPopUpValue(0, 2);
    // RunCompute is given no columns, so the layout and the rows for value and split have to be
    // set on the controls before the call.
    bench.palette.controls.SetSelectedRows(1, {0});
    bench.palette.controls.SetSelectedRows(2, {1});
    bench.palette.text.clear();
    RunCompute(&method, &bench.palette, split);
    // One table is left from the two-condition run and this run adds four, so its ANOVA is at
    // index 1 and its sphericity table at index 2. The mean table was not asked for.
    ASSERT_EQ(bench.viewer.tables.size(), 5u);   // ANOVA, sphericity and its two corrections
    EXPECT_STREQ(bench.viewer.tables[2]->GetPointerToCellContent(0, 2), "a - b");
    ASSERT_EQ(bench.viewer.charts.size(), 2u);
    EXPECT_EQ(bench.viewer.charts[1].chartType, 84);
    // As separate boxes, the chart gets the score column first and the phase column second,
    // instead of one list of condition columns.
    EXPECT_EQ(bench.viewer.charts[1].boxes[0], std::vector<long>{0});
    EXPECT_EQ(bench.viewer.charts[1].boxes[1], std::vector<long>{1});
}

} // namespace
