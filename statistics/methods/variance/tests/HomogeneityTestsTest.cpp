// Bartlett's, Brown and Forsythe's, Cochran's and Hartley's tests of equal variances in
// both worksheet layouts: controls, the tables against scipy's bartlett and levene (about
// the medians) on fixed-seed groups, the tabled critical values, the level's range, the
// cut to the smallest group, and the tests that cannot be made.
#include "statistics/methods/variance/HomogeneityTests.h"

#include "foundation/globals/GlobalFlags.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ttests/tests/oracle/AnalyserGroupsR.inc"
#include "statistics/methods/ttests/tests/oracle/AnalyserTTests.inc"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using HomogeneityTestsTest = AnalyserMethodTest;

// The three groups one per column, and the same values as one response split by a grouping
// column (group names "g1" to "g3").
struct HomogeneitySheets {
    // The order of these two members matters, because MakeHomogeneitySheets fills them by
    // position.
    BXVirtualDataBase* columns;
    BXVirtualDataBase* grouped;
};

// Builds both worksheets from the same oracle arrays, so that any difference between the layouts'
// results must come from how the groups are fetched.
HomogeneitySheets MakeHomogeneitySheets(StatisticsTestViews& sheets)
{
    std::vector<HeadlessColumn> split = {{"Value", kBXSubNumbers, {}}, {"Group", kBXSubText, {}}};
    const double* groups[3] = {kHomogeneityGroup1, kHomogeneityGroup2, kHomogeneityGroup3};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 12; ++i) {
            // A NaN marks an unused slot among a group's twelve. It is skipped here, so the split
            // sheet has no blank rows.
            if (std::isnan(groups[g][i])) continue;
            char text[40];
            // Seventeen significant digits bring a double back unchanged from text, so both
            // layouts can be held to the same expected figures.
            std::snprintf(text, sizeof text, "%.17g", groups[g][i]);
            split[0].values.push_back(text);
            // Value and group name are pushed together, which keeps the two columns of equal
            // length and in step.
            split[1].values.push_back("g" + std::to_string(g + 1));
        }
    return {sheets.AddWorksheet("Columns", {AnalyserColumn("G1", kHomogeneityGroup1), AnalyserColumn("G2", kHomogeneityGroup2),
                                            AnalyserColumn("G3", kHomogeneityGroup3)}),
            sheets.AddWorksheet("Split", split)};
}

TEST_F(HomogeneityTestsTest, ControlsOfBothLayouts)
{
    // A bench for each method, so that the browsers and edit fields counted below belong to one
    // method alone.
    ResultTableBench two, one;
    Brown_Forsythe_Homo columns(&two.palette, 0);
    Brown_Forsythe_Homo_By_Group grouped(&one.palette, 0);
    ASSERT_EQ(columns.InstallYourControls(nullptr, nullptr), 1);
    ASSERT_EQ(grouped.InstallYourControls(nullptr, nullptr), 1);
    EXPECT_STREQ(columns.GetPointerToYourMethodName(), "Brown Forsythe's test (worksheet layout II)");
    EXPECT_EQ(columns.GetUniqueID(), 130);
    EXPECT_EQ(grouped.GetUniqueID(), 140);
    EXPECT_EQ(grouped.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(40)), 1);
    ASSERT_EQ(two.palette.controls.browsers.size(), 1u);
    EXPECT_EQ(two.palette.controls.browsers[0].title, "Required >= 2 Numeric");
    EXPECT_EQ(two.palette.controls.browsers[0].flags, 9u);
    ASSERT_EQ(one.palette.controls.browsers.size(), 2u);
    EXPECT_EQ(one.palette.controls.browsers[1].title, "Split by, Categorical");
    ASSERT_EQ(two.palette.controls.editFields.size(), 1u);
    EXPECT_EQ(two.palette.controls.editFields[0].label, "Significance Level \xCE\xB1:");
    EXPECT_EQ(two.palette.controls.editFields[0].text, "0.1");
    // A single variable is not enough, whichever row it is in; two need not be adjacent, as rows 0
    // and 2 show next.
    two.palette.controls.SetSelectedRows(0, {1});
    EXPECT_EQ(columns.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0) << "one variable";
    two.palette.controls.SetSelectedRows(0, {0, 2});
    EXPECT_EQ(columns.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    // The response alone does not enable the grouped form; it waits for the grouping variable in
    // browser 1.
    one.palette.controls.SetSelectedRows(0, {0});
    EXPECT_EQ(grouped.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    one.palette.controls.SetSelectedRows(1, {1});
    EXPECT_EQ(grouped.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    ResultTableBench plain;
    Hartleys_Homo hartley(&plain.palette, 92);
    ASSERT_EQ(hartley.InstallYourControls(nullptr, nullptr), 1);
    // The level field belongs to Brown and Forsythe's test, so Hartley's must install none.
    EXPECT_TRUE(plain.palette.controls.editFields.empty());
}

TEST_F(HomogeneityTestsTest, BartlettCochranAndHartleyMatchInBothLayouts)
{
    const HomogeneitySheets data = MakeHomogeneitySheets(sheets);
    ASSERT_TRUE(data.columns && data.grouped);
    Bartletts_Homo bartlett(&bench.palette, 93);
    Bartletts_Homo_By_Group bartlettGrouped(&bench.palette, 98);
    // With one variable Execute returns silently, so both the text and the list of tables stay
    // empty.
    EXPECT_EQ(Compute(bartlett, data.columns, {0}), "");
    EXPECT_TRUE(bench.viewer.tables.empty()) << "one variable: nothing";
    EXPECT_EQ(Compute(bartlett, data.columns, {0, 1, 2}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // Kept in a variable because the grouped layout has to produce the very same text further
    // down. Three groups give 2 degrees of freedom, and p 0.1753 is above 0.05, hence "Yes".
    const std::string expected = "||Bartlett's Test for Homogeneity of Variance|\n|||\nBartlett|df|p|Plausible \xCE\xB1 = 0.05\n" +
                                 AnalyserG(kHomogeneityExpected[0]) + "|2|0.1753|Yes\n";
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), expected);   // scipy: p 0.17526
    BXTableObjects* t = bench.Last();
    EXPECT_EQ(t->GetCellWidth(1, 2), 60);
    EXPECT_EQ(t->GetCellWidth(0, 2), 110);
    EXPECT_EQ(t->GetCellHeight(0, 1), 2);
    EXPECT_EQ(t->GetCellFontStyle(2, 0), kBXBold);
    EXPECT_EQ(t->GetCellFontStyle(1, 2), kBXItalic);
    EXPECT_EQ(t->GetCellFontStyle(2, 2), kBXItalic);
    EXPECT_EQ(t->GetCellTextJustification(2, 0), kTableJustifyTableCentre);
    EXPECT_EQ(t->GetCellTextJustification(0, 3), kTableJustifyCentre);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 0), 0);
    // Column 1 is the one divider that the spacer row keeps; columns 0 and 2 lose theirs.
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 1), 1);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(0, 1), 0);
    EXPECT_EQ(t->GetCellFontSize(3, 3), 8);
    EXPECT_EQ(Compute(bartlettGrouped, data.grouped, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 2u);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), expected) << "the same groups by category";

    // Fmax 3.40 and C 0.556 (numpy's) lie below their tabled 5 % critical values for k 3 and
    // the largest group's df 11.
    // The critical values are read from tables by interpolation: within 2 % of R's
    // (SuppDists' qmaxFratio, Cochran's C from the F quantile).
    struct Case {
        // A base class pointer lets one loop run two different method classes.
        StatisticsBaseClass* method;
        const char* head;
        double statistic;
        double critical;
    };
    Hartleys_Homo hartley(&bench.palette, 92);
    Cochrans_Homo_By_Group cochran(&bench.palette, 0);
    for (const Case& c : {Case{&hartley, "Fmax", kHomogeneityExpected[2], kRHomogeneityCriticals[2]},
                          Case{&cochran, "C", kHomogeneityExpected[3], kRHomogeneityCriticals[3]}}) {
        SCOPED_TRACE(c.head);
        // Hartley's test runs on the separate columns and Cochran's on the split sheet, so the
        // loop passes through both ways of fetching.
        if (c.method == &hartley)
            Compute(*c.method, data.columns, {0, 1, 2});
        else
            Compute(*c.method, data.grouped, {0}, {1});
        EXPECT_EQ(Cell(0, 2), c.head);
        EXPECT_EQ(Cell(0, 3), AnalyserG(c.statistic));
        // Three groups, and 11 from the largest group of twelve values.
        EXPECT_EQ(Cell(1, 3), "3 & 11");
        EXPECT_EQ(Cell(2, 2), "Critical Value \xCE\xB1 = 0.05");
        // The critical value is read back from the cell's text, because it is compared within a
        // tolerance and not digit by digit.
        const double critical = std::strtod(Cell(2, 3).c_str(), nullptr);
        // The statistic has to lie below the critical value for the "Yes" expected at the end to
        // be consistent.
        EXPECT_GT(critical, c.statistic);
        EXPECT_NEAR(critical, c.critical, 0.02 * c.critical);
        EXPECT_EQ(Cell(3, 3), "Yes");
    }
    // Too few values for Hartley's table: no critical value and no decision.
    BXVirtualDataBase* tiny = sheets.AddWorksheet(
        "Tiny", {{"A", kBXSubNumbers, {"1", "2"}}, {"B", kBXSubNumbers, {"1", "5"}}});
    // The statistic needs no table and is still shown as 8 / 0.5. Only the critical value and the
    // decision stay empty.
    Compute(hartley, tiny, {0, 1});
    EXPECT_EQ(Cell(0, 3), "16");   // variances 0.5 and 8
    EXPECT_EQ(Cell(2, 3), "");
    EXPECT_EQ(Cell(3, 3), "");
}

TEST_F(HomogeneityTestsTest, BrownForsytheCutsToTheSmallestGroupAndChecksItsLevel)
{
    const HomogeneitySheets data = MakeHomogeneitySheets(sheets);
    ASSERT_TRUE(data.columns && data.grouped);
    Brown_Forsythe_Homo method(&bench.palette, 0);
    Install(method, data.columns);
    // Just below the range, just above it, and text that is no number; all three get the same
    // message.
    for (const char* refused : {"0.009", "0.26", "none"}) {
        bench.palette.controls.SetEditText(0, refused);
        EXPECT_EQ(Compute(method, data.columns, {0, 1, 2}), "Alpha outside legal range of 0.01 to 0.25\n") << refused;
    }
    // A refused level must end the method before any table reaches the viewer.
    EXPECT_TRUE(bench.viewer.tables.empty());
    bench.palette.controls.SetEditText(0, "0.1");
    // Groups of 10, 12 and 10: the warning, then the first 10 of each (df 2 & 27).
    EXPECT_EQ(Compute(method, data.columns, {0, 1, 2}),
              "Warning: Unequal group sizes arbitrarily compacted to smallest group !\n");
    // The warning about unequal groups does not stop the test, so a table is still expected.
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // The critical value is copied from the table into the expected text, which leaves that cell
    // unchecked here; the tolerance check below covers it.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "||Brown-Forsythe's Test for Homogeneity of Variance||\n||||\n"
              "F|df|Critical Value \xCE\xB1 = 0.10|p|Plausible\n" +
                  AnalyserG(kBrownForsytheExpected[0]) + "|2 & 27|" + Cell(2, 3) + "|0.1899|Yes\n");   // scipy 0.18988
    const double critical = std::strtod(Cell(2, 3).c_str(), nullptr);
    EXPECT_NEAR(critical, 2.5106, 2e-3);   // qf(0.9, 2, 27)
    EXPECT_EQ(bench.Last()->GetCellFontStyle(3, 2), kBXItalic);
    EXPECT_EQ(bench.Last()->GetNumColumns(), 5);

    // The bounds are allowed; the heading shows the level in the user's separator.
    Brown_Forsythe_Homo_By_Group grouped(&bench.palette, 0);
    Install(grouped, data.grouped);
    for (const char* allowed : {"0.01", "0.25"}) {
        bench.palette.controls.SetEditText(0, allowed);
        Compute(grouped, data.grouped, {0}, {1});
        EXPECT_EQ(Cell(2, 2), std::string("Critical Value \xCE\xB1 = ") + allowed);
    }
    // The separator is a global setting that the following steps share, so it is put back right
    // after the computation and before the result is checked.
    TheGlobalApplicationFlags->decimalSeparator = ',';
    // The level has to be typed with the comma too, since the field is read with the same
    // separator. One tenth then appears as "0,10" in two decimals.
    bench.palette.controls.SetEditText(0, "0,1");
    Compute(grouped, data.grouped, {0}, {1});
    TheGlobalApplicationFlags->decimalSeparator = '.';
    EXPECT_EQ(Cell(2, 2), "Critical Value \xCE\xB1 = 0,10");

    // A group of one value: no degrees of freedom within the groups, no test.
    BXVirtualDataBase* single = sheets.AddWorksheet(
        "One", {{"A", kBXSubNumbers, {"1", "2", "4"}}, {"B", kBXSubNumbers, {"3", "", ""}}});
    // The field was last filled with a comma, and the point is the separator again, so the level
    // is entered afresh.
    bench.palette.controls.SetEditText(0, "0.1");
    // The groups have three values and one, so both are cut to one. The warning comes first, then
    // a table with its degrees of freedom, 2 - 1 and 2 * (1 - 1), but no results.
    EXPECT_EQ(Compute(method, single, {0, 1}), "Warning: Unequal group sizes arbitrarily compacted to smallest group !\n");
    EXPECT_EQ(Cell(1, 3), "1 & 0");
    EXPECT_EQ(Cell(0, 3), "");
    EXPECT_EQ(Cell(2, 3), "");
    EXPECT_EQ(Cell(3, 3), "");
    EXPECT_EQ(Cell(4, 3), "");
}

}  // namespace
