// The Shapiro-Wilk tests in both worksheet layouts against scipy's shapiro, their level's
// range and the samples they refuse, and the Kruskal-Wallis test by grouping variable
// against R's kruskal.test on the groups of its two-variable form, with empty categories
// left out and a single category untested.
#include "statistics/methods/normality/NormalityTests.h"

#include "foundation/globals/GlobalFlags.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc"
#include "statistics/methods/ttests/tests/oracle/AnalyserTTests.inc"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using NormalityTestsTest = AnalyserMethodTest;

// One response column and its grouping column from several samples (NaN cells skipped),
// each sample's rows named by its group text.
std::vector<HeadlessColumn> NormalityGrouped(const std::vector<std::pair<const char*, std::vector<double>>>& samples)
{
    HeadlessColumn response{"Response", kBXSubNumbers, {}}, group{"Group", kBXSubText, {}};
    for (const auto& [name, values] : samples)
        for (double v : values) {
            if (std::isnan(v)) continue;
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", v);
            response.values.push_back(text);
            group.values.push_back(name);
        }
    return {response, group};
}

template <size_t N>
std::vector<double> NormalityValues(const double (&values)[N])
{
    return std::vector<double>(values, values + N);
}

TEST_F(NormalityTestsTest, ShapiroWilkMatchesScipyInBothLayouts)
{
    BXVirtualDataBase* columns = sheets.AddWorksheet(
        "C", {AnalyserColumn("X", kTTestUnpairedX), AnalyserColumn("Y", kTTestUnpairedY),
              {"Flat", kBXSubNumbers, {"2", "2", "2", "2"}}, {"Two", kBXSubNumbers, {"1", "3"}}});
    BXVirtualDataBase* grouped = sheets.AddWorksheet(
        "G", NormalityGrouped({{"x", NormalityValues(kTTestUnpairedX)}, {"y", NormalityValues(kTTestUnpairedY)},
                               {"pair", {1, 3}}}));
    ASSERT_TRUE(columns && grouped);
    Normality_Test method(&bench.palette, 94);
    Install(method, columns);
    EXPECT_EQ(bench.palette.controls.editFields[0].text, "0.1");
    for (const char* refused : {"0.3", "0.009", "a"}) {
        bench.palette.controls.SetEditText(0, refused);
        EXPECT_EQ(Compute(method, columns, {0, 1}), "Alpha outside legal range of 0.01 to 0.25\n") << refused;
    }
    bench.palette.controls.SetEditText(0, "0.25");
    // The constant and the two-value variables get no row; the table keeps its header.
    EXPECT_EQ(Compute(method, columns, {0, 1, 2, 3}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.Last();
    ASSERT_EQ(t->GetNumRows(), 5);
    EXPECT_EQ(Cell(1, 0), "Shapiro-Wilk's Test for Normality (\xCE\xB1 = 0.25)");
    EXPECT_EQ(Cell(7, 2), "Normality ?");
    EXPECT_EQ(Cell(0, 3), "X");
    EXPECT_EQ(Cell(0, 4), "Y");
    for (int s = 0; s < 2; ++s)
        EXPECT_NEAR(std::strtod(Cell(5, 3 + s).c_str(), nullptr), kShapiroWilkExpected[2 * s], 2e-6) << s;
    EXPECT_NEAR(std::strtod(Cell(6, 3).c_str(), nullptr), kShapiroWilkExpected[1], 1e-4);
    EXPECT_EQ(Cell(7, 3), "No");    // p 0.0449 below 0.25
    EXPECT_EQ(Cell(7, 4), "Yes");   // p 0.625 above it
    EXPECT_EQ(Cell(6, 4), "> 0.5");

    // The same samples as categories, in order of first occurrence.
    Normality_Test_By_Group byGroup(&bench.palette, 99);
    Install(byGroup, grouped);
    bench.palette.controls.SetEditText(0, "0.1");
    EXPECT_EQ(Compute(byGroup, grouped, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 2u);
    EXPECT_EQ(bench.Last()->GetNumRows(), 5) << "the pair gets no row";
    EXPECT_EQ(Cell(0, 3), "x");
    EXPECT_EQ(Cell(0, 4), "y");
    for (long column = 1; column < 7; ++column)
        for (long row = 3; row < 5; ++row)
            EXPECT_STREQ(bench.viewer.tables[1]->GetPointerToCellContent(column, row),
                         bench.viewer.tables[0]->GetPointerToCellContent(column, row))
                << column << ", " << row;
    // The level in the title is written in the user's separator.
    TheGlobalApplicationFlags->decimalSeparator = ',';
    bench.palette.controls.SetEditText(0, "0,1");
    Compute(byGroup, grouped, {0}, {1});
    TheGlobalApplicationFlags->decimalSeparator = '.';
    EXPECT_EQ(Cell(1, 0), "Shapiro-Wilk's Test for Normality (\xCE\xB1 = 0,10)");
    bench.palette.controls.SetEditText(0, "0.1");
    const size_t made = bench.viewer.tables.size();
    EXPECT_EQ(Compute(byGroup, grouped, {0}, {}), "");
    EXPECT_EQ(bench.viewer.tables.size(), made) << "no grouping variable: nothing";
}

TEST_F(NormalityTestsTest, MoreThan2000ValuesInACategoryWarnOnceForIt)
{
    HeadlessColumn response{"V", kBXSubNumbers, {}}, group{"G", kBXSubText, {}};
    for (int i = 0; i < 2001 + 30; ++i) {
        response.values.push_back(std::to_string((i * 7919) % 1000));
        group.values.push_back(i < 2001 ? "big" : "small");
    }
    Normality_Test_By_Group method(&bench.palette, 99);
    Install(method, nullptr);
    bench.palette.controls.SetEditText(0, "0.1");
    EXPECT_EQ(Compute(method, sheets.AddWorksheet("Big", {response, group}), {0}, {1}),
              "Warning: This test result is not recommended to be used for sample sizes above 2000 !\n");
    EXPECT_EQ(bench.Last()->GetNumRows(), 5);
}

TEST_F(NormalityTestsTest, KruskalWallisByGroupLeavesEmptyCategoriesOutAndOneCategoryUntested)
{
    std::vector<std::pair<const char*, std::vector<double>>> samples = {
        {"G1", NormalityValues(kKruskalGroup1)}, {"G2", NormalityValues(kKruskalGroup2)},
        {"G3", NormalityValues(kKruskalGroup3)}, {"G4", NormalityValues(kKruskalGroup4)},
        {"G5", NormalityValues(kKruskalGroup5)}};
    std::vector<HeadlessColumn> columns = NormalityGrouped(samples);
    // A category with a text but no response value: left out of the test.
    columns[0].values.insert(columns[0].values.begin() + 3, "");
    columns[1].values.insert(columns[1].values.begin() + 3, "blank");
    BXVirtualDataBase* view = sheets.AddWorksheet("K", columns);
    ASSERT_TRUE(view);
    Statistics_Kruskal_WallisByGroupingVariable method(&bench.palette, 96);
    EXPECT_EQ(Compute(method, view, {0}, {}), "Insufficient Selections\n");
    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // R's kruskal.test over the five groups: H 9.947, H/C 10.084, df 4, p 0.041 and 0.039.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "Kruskal-Wallis Test|\n|\n!IH;:|9.947\n!IH (tie corrected);:|10.084\n!Idf;:|4\n|\n"
              "!IX;!K2;!s(0.05);: 9.488|!IX;!K2;!s(0.01);: 13.277\n|\n!Ip;: 0.041|!Ip; (tie corrected): 0.039\n");

    // One category: H 0 and df 0, with no critical value or p for no degree of freedom.
    BXVirtualDataBase* single = sheets.AddWorksheet(
        "One", {{"V", kBXSubNumbers, {"1", "2", "3"}}, {"G", kBXSubText, {"a", "a", "a"}}});
    Compute(method, single, {0}, {1});
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "Kruskal-Wallis Test|\n|\n!IH;:|0.000\n!IH (tie corrected);:|0.000\n!Idf;:|0\n|\n"
              "!IX;!K2;!s(0.05);: |!IX;!K2;!s(0.01);: \n|\n!Ip;: |!Ip; (tie corrected): \n");
}

}  // namespace
