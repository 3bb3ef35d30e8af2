// The quantiles table: controls, the quartiles of 1 to 8, percentiles and deciles against
// numpy's averaged inverted distribution, the ordinal row labels, the percentile table's
// cell and font sizes, and a variable of too few values keeping an empty column.
#include "statistics/methods/descriptive/QuantilesTable.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ttests/tests/oracle/AnalyserTTests.inc"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using QuantilesTableTest = AnalyserMethodTest;

TEST_F(QuantilesTableTest, QuartilesMediansAndTheirLabels)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "Q", {{"Eight", kBXSubNumbers, {"8", "1", "7", "2", "6", "3", "5", "4"}},
              {"Two", kBXSubNumbers, {"1", "2", "", "", "", "", "", ""}}});
    ASSERT_TRUE(view);
    Quantiles_Of_All_Kinds method(&bench.palette, 3);
    Install(method, view);
    auto& controls = bench.palette.controls;
    ASSERT_EQ(controls.popUps.size(), 1u);
    EXPECT_EQ(controls.popUps[0].label, "Subdivisions:");
    EXPECT_EQ(controls.popUps[0].items, (std::vector<std::string>{"2", "4", "10", "100"}));
    EXPECT_EQ(controls.browsers[0].flags, 9u);
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    controls.SetPopUpValue(0, 2);
    Compute(method, view, {0, 1});
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // The variable of two values keeps an empty column below its name.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "Quartiles||\n||\n|Eight|Two\n1st|2.5|\n2nd|4.5|\n3rd|6.5|\n");
    BXTableObjects* t = bench.Last();
    EXPECT_EQ(t->GetCellHeight(0, 1), 2);
    EXPECT_EQ(t->GetCellWidth(1, 3), 50);
    EXPECT_EQ(t->GetCellFontSize(1, 3), 8);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(0, 0), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 0), 0);
    EXPECT_EQ(t->GetCellTextJustification(1, 4), kTableJustifyCentre);
    EXPECT_EQ(t->GetCellTextJustification(0, 0), kTableJustifyTableCentre);
    // The median: "Median" for one variable, "Median Values" for several; its row reads "1st".
    controls.SetPopUpValue(0, 1);
    Compute(method, view, {0});
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "Median|\n|\n|Eight\n1st|4.5\n");
    Compute(method, view, {0, 1});
    EXPECT_EQ(Cell(0, 0), "Median Values");
}

TEST_F(QuantilesTableTest, PercentilesAndDecilesMatchNumpy)
{
    BXVirtualDataBase* view =
        sheets.AddWorksheet("P", {AnalyserColumn("X", kTTestUnpairedX), AnalyserColumn("Y", kTTestUnpairedY)});
    ASSERT_TRUE(view);
    Quantiles_Of_All_Kinds method(&bench.palette, 3);
    Install(method, view);
    bench.palette.controls.SetPopUpValue(0, 4);
    Compute(method, view, {0, 1});
    BXTableObjects* t = bench.Last();
    ASSERT_EQ(t->GetNumColumns(), 3);
    ASSERT_EQ(t->GetNumRows(), 102);
    EXPECT_EQ(Cell(0, 0), "Percentiles");
    EXPECT_EQ(t->GetCellFontSize(0, 0), 8);
    EXPECT_EQ(t->GetCellFontSize(1, 50), 5);
    EXPECT_EQ(t->GetCellWidth(2, 50), 40);
    EXPECT_EQ(t->GetCellHeight(2, 50), 6);
    for (int q = 1; q <= 99; ++q) EXPECT_EQ(Cell(1, q + 2), AnalyserG(kPercentilesX[q - 1])) << q;
    EXPECT_EQ(Cell(0, 3), "1st");
    EXPECT_EQ(Cell(0, 13), "11th");
    EXPECT_EQ(Cell(0, 24), "22nd");
    EXPECT_EQ(Cell(0, 101), "99th");
    bench.palette.controls.SetPopUpValue(0, 3);
    Compute(method, view, {1});
    EXPECT_EQ(Cell(0, 0), "Deciles");
    for (int q = 1; q <= 9; ++q) EXPECT_EQ(Cell(1, q + 2), AnalyserG(kDecilesY[q - 1])) << q;
}

}  // namespace
