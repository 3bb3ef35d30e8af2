// The three-way design's controls and executability, and the analysis of covariance: its
// executability, silent refusals and its table against R's aov(y ~ x + group).
#include "statistics/methods/anova/ThreeWayAndAncova.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <string>
#include <vector>

namespace {

using ThreeWayAndAncovaTest = AnalyserMethodTest;

// Goes from the installed controls, read by index, through the answers to different selections, to
// an Execute that has to leave the palette's text, the tables and the charts untouched.
TEST_F(ThreeWayAndAncovaTest, ThreeWayInstallsItsControlsAndComputesNothing)
{
    StatisticsThreeWayAnova method(&bench.palette, 0);
    Install(method);
    auto& controls = bench.palette.controls;
    ASSERT_EQ(controls.browsers.size(), 4u);
    EXPECT_EQ(controls.browsers[3].title, "Factor 3");
    ASSERT_EQ(controls.popUps.size(), 4u);
    EXPECT_EQ(controls.popUps[0].label, "Apply Pre-Processing:");
    EXPECT_EQ(controls.popUps[2].label, "Factor 2:");
    ASSERT_EQ(controls.checkBoxes.size(), 10u);
    EXPECT_EQ(controls.checkBoxes[6].title, "Scheffé");
    EXPECT_EQ(controls.checkBoxGroupTitles.at(0), "Post-Hoc Comparisons:");
    ASSERT_EQ(controls.editFields.size(), 2u);
    EXPECT_EQ(controls.editFields[1].label, "Post-Hoc Alpha:");
    EXPECT_EQ(method.GetUniqueID(), 10);
    struct Case {
        std::vector<long> dependent, first, second;
        int answer;
    };
    // An empty dependent or second factor gives 0. A variable chosen in two browsers gives -1,
    // whether it is the dependent and a factor ({0}, {0}, {2}) or both factors ({0}, {1}, {1}).
    // Three different variables give 1.
    for (const Case& c : {Case{{}, {1}, {2}, 0}, Case{{0}, {1}, {}, 0}, Case{{0}, {0}, {2}, -1},
                          Case{{0}, {1}, {1}, -1}, Case{{0}, {1}, {2}, 1}}) {
        controls.SetSelectedRows(0, c.dependent);
        controls.SetSelectedRows(1, c.first);
        controls.SetSelectedRows(2, c.second);
        EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), c.answer);
    }
    BXVirtualDataBase* view = sheets.AddWorksheet("T", {{"Y", kBXSubNumbers, {"1", "2"}}});
    controls.SetSelectedRows(0, {0});
    // Emptied first, so that the check below sees only what Execute itself writes.
    bench.palette.text.clear();
    method.Execute(view);
    EXPECT_EQ(bench.palette.text, "");
    EXPECT_TRUE(bench.viewer.tables.empty());
    EXPECT_TRUE(bench.viewer.charts.empty());
}

TEST_F(ThreeWayAndAncovaTest, AncovaOfTwoGroupsAgainstR)
{
    // A and B serve as covariates, C and D as dependents. They pair by position: A with C is the
    // first group, B with D the second.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "A", {{"A", kBXSubNumbers, {"3", "5", "2", "6", "4"}}, {"B", kBXSubNumbers, {"4", "6", "5", "7", "3"}},
              {"C", kBXSubNumbers, {"10", "14", "9", "15", "12"}}, {"D", kBXSubNumbers, {"13", "16", "14", "18", "11"}}});
    StatisticsANCOVA method(&bench.palette, 0);
    Install(method);
    auto& controls = bench.palette.controls;
    controls.SetSelectedRows(0, {0, 1});
    controls.SetSelectedRows(1, {0, 2});
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);   // A in both
    // Two covariates and three dependents: silence.
    EXPECT_EQ(Compute(method, view, {0, 1}, {1, 2, 3}), "");
    // The silence covers the viewer too: unequal numbers of covariates and dependents hand over no
    // table.
    EXPECT_TRUE(bench.viewer.tables.empty());

    EXPECT_EQ(Compute(method, view, {0, 1}, {2, 3}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.Last();
    ASSERT_EQ(t->GetNumRows(), 20);
    // The groups' one-way analyses: covariate SS 2.5 and 20, dependent 14.4 and 55.2.
    EXPECT_EQ(Cell(1, 3), "2.5");
    EXPECT_EQ(Cell(1, 4), "20");
    // Cell takes the column first, then the row. This is the covariate's F: 2.5 on 1 over 20 on 8
    // gives 1.
    EXPECT_EQ(Cell(4, 3), "1");
    EXPECT_EQ(Cell(1, 8), "14.4");
    EXPECT_EQ(Cell(1, 9), "55.2");
    // Adjusted for the covariate: groups SS 1.25, F 11.6667 (p 0.0112), within SS 0.75 on 7.
    EXPECT_EQ(Cell(0, 14), "Between Groups");
    // Products within the groups sum to 16 + 17 = 33, so the adjusted within SS is 55.2 - 33 * 33
    // / 20 = 0.75. Over all ten pairs it is 69.6 - 39 * 39 / 22.5 = 2, which leaves 2 - 0.75 =
    // 1.25 for the groups.
    EXPECT_EQ(Cell(1, 14), "1.25");
    EXPECT_EQ(Cell(4, 14), "11.6667");
    EXPECT_EQ(Cell(5, 14), "0.011");
    EXPECT_EQ(Cell(1, 15), "0.75");
    // Ten pairs less two group means and one slope leave 7, hence F = 1.25 / (0.75 / 7) = 11.6667.
    EXPECT_EQ(Cell(2, 15), "7");
    EXPECT_EQ(Cell(1, 12), "Sum of Squares!J*;");
    EXPECT_EQ(Cell(0, 19), "!J*; Adjusted");
    EXPECT_EQ(Cell(2, 11), "Analysis of Covariance");
    EXPECT_EQ(t->GetCellTextJustification(2, 11), kTableJustifyTableCentre);
    EXPECT_EQ(t->GetCellWidth(1, 0), 88);
    EXPECT_EQ(t->GetCellWidth(2, 0), 72);
    EXPECT_EQ(t->GetTextVerticalOffset(2, 18), 2);
    // Only the start of the cell is compared. The correlation over all ten pairs is 39 / sqrt(22.5
    // * 69.6) = 0.9855, shown as 0.986.
    EXPECT_EQ(Cell(1, 18).rfind("r!sT; = 0.986", 0), 0u) << Cell(1, 18);
}

} // namespace
