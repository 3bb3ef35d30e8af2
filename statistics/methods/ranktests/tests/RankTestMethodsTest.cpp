// The Kruskal-Wallis, Friedman and Mann-Whitney methods through the harness: their
// controls and executability, refusals, and their tables against R's values on
// fixed-seed worksheets (tests/oracle), with the tie rules, data modes and table forms.
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using RankTestMethodsTest = AnalyserMethodTest;

// The methods are built on a test palette, so the browsers they install can be read back as data
// and rows can be selected without a window. After each selection the method is asked whether it
// may run, and answers 1 for yes or 0 for no.
TEST_F(RankTestMethodsTest, ControlsAndExecutability)
{
    Statistics_Kruskal_Wallis kruskal(&bench.palette, 30);
    ASSERT_EQ(kruskal.InstallYourControls(nullptr, nullptr), 1);
    ASSERT_EQ(bench.palette.controls.browsers.size(), 1u);
    EXPECT_EQ(bench.palette.controls.browsers[0].title, "Required >= 2 Numeric");
    EXPECT_EQ(bench.palette.controls.browsers[0].flags, 9u);
    EXPECT_EQ(kruskal.GetUniqueID(), 37);
    EXPECT_STREQ(kruskal.GetPointerToYourMethodName(), "Kruskal-Wallis test (H-test) (worksheet layout II)");
    // Friedman installs no controls here. Both methods share the bench's palette, so its answers
    // are checked against rows selected in the browser that Kruskal-Wallis installed, which is why
    // that installation comes first.
    Statistics_Friedman_Test friedman(&bench.palette, 31);
    // No row and one row are refused and two are accepted, which is the edge of the "Required >=
    // 2" in the browser's title.
    for (std::vector<long> rows : {std::vector<long>{}, {0}, {0, 1}}) {
        bench.palette.controls.SetSelectedRows(0, rows);
        EXPECT_EQ(kruskal.CanYouExecuteAndEnableDisableYourNonExecuteControls(), rows.size() > 1 ? 1 : 0);
        EXPECT_EQ(friedman.CanYouExecuteAndEnableDisableYourNonExecuteControls(), rows.size() > 1 ? 1 : 0);
    }

    // Mann-Whitney gets a palette of its own: the first one already holds the Kruskal-Wallis
    // browser, and the count of 2 and the indexes 0 and 1 have to be those of this method alone.
    ResultTableBench two;
    StatisticsMann_Whitney_U_Test mann(&two.palette, 24);
    ASSERT_EQ(mann.InstallYourControls(nullptr, nullptr), 1);
    ASSERT_EQ(two.palette.controls.browsers.size(), 2u);
    EXPECT_EQ(two.palette.controls.browsers[1].title, "Sample 2, 1 Numeric");
    EXPECT_EQ(two.palette.controls.browsers[1].flags, 2u);
    EXPECT_EQ(mann.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(31)), 1);
    EXPECT_EQ(mann.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(2)), 0);
    struct Case {
        std::vector<long> first, second;
        int answer;
    };
    // Both browsers need a selection, so one filled browser is refused whichever of the two it is.
    // The accepted case picks two different rows; picking the same variable twice is refused
    // later, when the method is computed.
    for (const Case& c : {Case{{}, {}, 0}, Case{{0}, {}, 0}, Case{{}, {1}, 0}, Case{{0}, {1}, 1}}) {
        two.palette.controls.SetSelectedRows(0, c.first);
        two.palette.controls.SetSelectedRows(1, c.second);
        EXPECT_EQ(mann.CanYouExecuteAndEnableDisableYourNonExecuteControls(), c.answer);
    }
    // Without a palette nothing is installed.
    StatisticsMann_Whitney_U_Test orphan(nullptr, 24);
    EXPECT_EQ(orphan.InstallYourControls(nullptr, nullptr), 0);
}

// Compute selects the given rows, runs the method and returns the text it wrote, so an empty
// string means that nothing was refused. Cell and bench.Last() read the newest table, and each
// check therefore belongs to the Compute call just before it.
TEST_F(RankTestMethodsTest, KruskalWallisMatchesROnFiveGroupsWithTiesAndEmptyCells)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "KW", {AnalyserColumn("G1", kKruskalGroup1), AnalyserColumn("G2", kKruskalGroup2),
               AnalyserColumn("G3", kKruskalGroup3), AnalyserColumn("G4", kKruskalGroup4),
               AnalyserColumn("G5", kKruskalGroup5)});
    ASSERT_TRUE(view);
    Statistics_Kruskal_Wallis method(&bench.palette, 30);
    EXPECT_EQ(Compute(method, view, {0}), "You need to select more than 1 variable to perform a Kruskal Wallis test.\n");
    EXPECT_TRUE(bench.viewer.tables.empty());
    EXPECT_EQ(Compute(method, view, {0, 1, 2, 3, 4}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    char text[64];
    // H 9.947, H/C 10.084, df 4; qchisq(0.95, 4) = 9.488, qchisq(0.99, 4) = 13.277.
    std::snprintf(text, sizeof text, "%.3f", kKruskalExpected[0]);
    EXPECT_EQ(Cell(1, 2), text);
    // The corrected statistic is H divided by the tie factor C, here about 9.947 / 10.084 = 0.986.
    // C is below 1 when there are ties, so the corrected H is the larger and its p, 0.039, the
    // smaller of the two.
    std::snprintf(text, sizeof text, "%.3f", kKruskalExpected[1]);
    EXPECT_EQ(Cell(1, 3), text);
    // The whole table is compared as one string, with a bar between the two cells of a row and a
    // line break after each row. An empty row shows as a lone bar, so moving or dropping a row
    // fails here even if the numbers stay right.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "Kruskal-Wallis Test|\n|\n!IH;:|9.947\n!IH (tie corrected);:|10.084\n!Idf;:|4\n|\n"
              "!IX;!K2;!s(0.05);: 9.488|!IX;!K2;!s(0.01);: 13.277\n|\n!Ip;: 0.041|!Ip; (tie corrected): 0.039\n");
    BXTableObjects* t = bench.Last();
    ASSERT_EQ(t->GetNumRows(), 9);
    // The rows of height 3 are the empty spacers 1, 5 and 7. Row 6, with the two critical values,
    // is taller than the text rows, and its text has the vertical offset checked below.
    const long heights[9] = {14, 3, 14, 14, 14, 3, 17, 3, 14};
    for (long row = 0; row < 9; ++row) {
        EXPECT_EQ(t->GetCellHeight(0, row), heights[row]) << row;
        // The divider is drawn in rows 2 to 4 alone, where a label stands beside its value. The
        // title, the spacers and the rows that hold a full statement in each cell go without it.
        EXPECT_EQ(t->ShouldColumnDividerBeDrawn(0, row), row == 0 || row == 1 || row >= 5 ? 0 : 1) << row;
        EXPECT_EQ(t->GetCellFontSize(1, row), 8);
    }
    EXPECT_EQ(t->GetTextVerticalOffset(1, 6), 3);
    EXPECT_EQ(t->GetCellWidth(1, 0), 140);
    EXPECT_EQ(t->GetCellTextJustification(0, 0), kTableJustifyTableCentre);

    // Without ties C = 1: the corrected row repeats H and the two p values agree.
    BXVirtualDataBase* distinct = sheets.AddWorksheet(
        "Distinct", {{"A", kBXSubNumbers, {"1", "2", "3", "4"}}, {"B", kBXSubNumbers, {"5", "6", "7", ""}}});
    // The empty cell in B leaves 4 and 3 values with rank sums 10 and 18. H = 12/(7·8) · (100/4 +
    // 324/3) - 3·8 = 4.5, which with one degree of freedom gives p 0.034.
    Compute(method, distinct, {0, 1});
    EXPECT_EQ(Cell(1, 2), Cell(1, 3));
    EXPECT_EQ(Cell(0, 8), "!Ip;: 0.034");
    EXPECT_EQ(Cell(1, 8), "!Ip; (tie corrected): 0.034");

    // A selected column without a value is no group: H, df, criticals and p are those of the
    // other two (kruskal.test: 5.333, df 1, p 0.021), not of three groups (p 0.069).
    BXVirtualDataBase* withEmpty = sheets.AddWorksheet(
        "WithEmpty", {{"A", kBXSubNumbers, {"1", "2", "3", "4"}},
                      {"Empty", kBXSubNumbers, {"", "", "", ""}},
                      {"B", kBXSubNumbers, {"5", "6", "7", "8"}}});
    // The two filled columns have rank sums 10 and 26, so H = 12/(8·9) · (100/4 + 676/4) - 3·9 =
    // 5.333. Counting the empty column would leave H alone but raise df to 2, so df and p are what
    // tell the two apart.
    Compute(method, withEmpty, {0, 1, 2});
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "Kruskal-Wallis Test|\n|\n!IH;:|5.333\n!IH (tie corrected);:|5.333\n!Idf;:|1\n|\n"
              "!IX;!K2;!s(0.05);: 3.841|!IX;!K2;!s(0.01);: 6.635\n|\n!Ip;: 0.021|!Ip; (tie corrected): 0.021\n");
}

TEST_F(RankTestMethodsTest, FriedmanUsesCompleteRowsAndShowsItsTieFactor)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "F", {AnalyserColumn("T1", kFriedmanColumn1), AnalyserColumn("T2", kFriedmanColumn2),
              AnalyserColumn("T3", kFriedmanColumn3), AnalyserColumn("T4", kFriedmanColumn4)});
    ASSERT_TRUE(view);
    Statistics_Friedman_Test method(&bench.palette, 31);
    EXPECT_EQ(Compute(method, view, {2}), "You need to select more than 1 variable to perform a Friedman test.\n");
    EXPECT_EQ(Compute(method, view, {0, 1, 2, 3}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // The block with an empty cell is left out (R's values are over the other 11 blocks).
    char expected[5][40];
    std::snprintf(expected[0], 40, "%g", kFriedmanExpected[0]);
    // R supplies the plain statistic and the tie-corrected one. The table also shows the factor C
    // between them, and as corrected = plain / C, the expected C is the first divided by the
    // second.
    std::snprintf(expected[1], 40, "%g", kFriedmanExpected[0] / kFriedmanExpected[1]);
    std::snprintf(expected[2], 40, "%g", kFriedmanExpected[1]);
    EXPECT_EQ(Cell(0, 0), "Friedman Two-Way Analysis of Variance by Ranks");
    EXPECT_EQ(Cell(1, 2), expected[0]);
    EXPECT_EQ(Cell(1, 3), "3");
    EXPECT_EQ(Cell(1, 4), expected[1]);
    EXPECT_EQ(Cell(0, 5), "!ITie corrected; !IX;!K2;:");
    EXPECT_EQ(Cell(1, 5), expected[2]);
    // A match at position 0 makes this a test of how the cell begins: the digits after 7.81 and
    // the rest of the text are left open.
    EXPECT_EQ(Cell(0, 7).rfind("!IX;!K2;!s(0.05);: 7.81", 0), 0u) << Cell(0, 7);
    EXPECT_EQ(Cell(0, 9), "!Ip;: 0.085");
    EXPECT_EQ(Cell(1, 9), "!Ip; (tie corrected): 0.031");
    EXPECT_EQ(bench.Last()->GetNumRows(), 10);
    EXPECT_EQ(bench.Last()->GetCellHeight(0, 8), 3);

    // Every block of equal values: C = 0, no corrected row, equal p values.
    BXVirtualDataBase* flat = sheets.AddWorksheet(
        "Flat", {{"A", kBXSubNumbers, {"1", "2", "3"}}, {"B", kBXSubNumbers, {"1", "2", "3"}}});
    // With two equal values in each of three blocks, every rank is 1.5 and C = 1 - 18/18 = 0. A
    // corrected statistic would be 0/0, so row 5 stays in the table but blank, and the p values
    // keep their place in row 9.
    Compute(method, flat, {0, 1});
    EXPECT_EQ(Cell(1, 4), "0");
    EXPECT_EQ(Cell(0, 5), "");
    EXPECT_EQ(Cell(1, 5), "");
    EXPECT_EQ(Cell(0, 9), "!Ip;: > 0.5");
    EXPECT_EQ(Cell(1, 9), "!Ip; (tie corrected): > 0.5");
}

TEST_F(RankTestMethodsTest, MannWhitneyMatchesRAndSwitchesItsCriticalBlock)
{
    BXVirtualDataBase* view =
        sheets.AddWorksheet("MW", {AnalyserColumn("Before", kMannWhitneyX), AnalyserColumn("After", kMannWhitneyY)});
    ASSERT_TRUE(view);
    StatisticsMann_Whitney_U_Test method(&bench.palette, 24);
    EXPECT_EQ(Compute(method, view, {}, {1}), "Insufficient Selections\n");
    EXPECT_EQ(Compute(method, view, {0}, {}), "Insufficient Selections\n");
    // Each browser has its one selection here, so this refusal comes from comparing the two chosen
    // variables.
    EXPECT_EQ(Compute(method, view, {1}, {1}), "The same variable cannot be selected for each sample!\n");
    EXPECT_TRUE(bench.viewer.tables.empty());

    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    char z[32], rank1[32], rank2[32];
    // U = 55 lies 35 below its mean 12·15/2 = 90. With σ = √(12·15·28/12) ≈ 20.49, z is about 1.71
    // in size, which gives the two-tailed 0.088 and the one-tailed 0.044 checked below.
    std::snprintf(z, sizeof z, "%g", kMannWhitneyExpected[1]);
    std::snprintf(rank1, sizeof rank1, "%g", kMannWhitneyExpected[3]);
    std::snprintf(rank2, sizeof rank2, "%g", kMannWhitneyExpected[4]);
    BXTableObjects* t = bench.Last();
    ASSERT_EQ(t->GetNumRows(), 19);
    EXPECT_EQ(Cell(1, 2), "Before");
    EXPECT_EQ(Cell(1, 3), "After");
    EXPECT_EQ(Cell(1, 5), "55");
    EXPECT_EQ(Cell(1, 6), "12");
    EXPECT_EQ(Cell(1, 7), "15");
    EXPECT_EQ(Cell(1, 8), rank1);
    EXPECT_EQ(Cell(1, 9), rank2);
    EXPECT_EQ(Cell(0, 11), "U (two-tailed) 0.05:");
    EXPECT_EQ(Cell(0, 16), "z:");
    EXPECT_EQ(Cell(1, 16), z);
    EXPECT_EQ(Cell(1, 17), "0.088");   // R: 0.0877
    EXPECT_EQ(Cell(1, 18), "0.044");
    EXPECT_EQ(t->GetCellWidth(0, 3), 90);
    EXPECT_EQ(t->GetCellWidth(1, 3), 150);
    EXPECT_EQ(t->GetCellHeight(0, 15), 3);
    EXPECT_EQ(t->GetCellFontStyle(0, 4), kBXPlain);
    EXPECT_EQ(t->GetCellFontStyle(0, 5), kBXItalic);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 4), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 10), 1);

    // 20 and 20 values keep the block; 21 drop it ("z:" in row 11). Identical samples give
    // U = n1·n2/2, z = 0: p two-tailed 1 ("> 0.5"), one-tailed 0.500.
    struct Case {
        int n1, n2;
        long rows;
    };
    for (const Case& c : {Case{20, 20, 19}, Case{21, 20, 14}, Case{20, 21, 14}}) {
        // The shorter column is filled up with empty cells so that both have the same number of
        // rows. These cells are not values, so the sample sizes stay n1 and n2.
        HeadlessColumn a{"A", kBXSubNumbers, {}}, b{"B", kBXSubNumbers, {}};
        for (int i = 0; i < c.n1; ++i) a.values.push_back(std::to_string(i));
        for (int i = 0; i < c.n2; ++i) b.values.push_back(std::to_string(i));
        while (a.values.size() < b.values.size()) a.values.push_back("");
        while (b.values.size() < a.values.size()) b.values.push_back("");
        Compute(method, sheets.AddWorksheet("Sizes", {a, b}), {0}, {1});
        ASSERT_EQ(bench.Last()->GetNumRows(), c.rows) << c.n1 << " " << c.n2;
        // The critical block takes five rows, so without it the table shrinks from 19 rows to 14
        // and the z row moves from 16 up to 11. The two p rows follow z directly in both forms.
        const long zRow = c.rows == 19 ? 16 : 11;
        EXPECT_EQ(Cell(0, zRow), "z:");
        if (c.n1 == c.n2) {
            EXPECT_EQ(Cell(1, 5), "200");
            EXPECT_EQ(Cell(1, zRow), "0");
            EXPECT_EQ(Cell(1, zRow + 1), "> 0.5");
            // The one-tailed p is exactly 0.5, which is not above 0.5, so it is printed as a
            // number while the two-tailed 1 becomes "> 0.5".
            EXPECT_EQ(Cell(1, zRow + 2), "0.500");
        }
    }
    // A sample without a defined value.
    BXVirtualDataBase* empty =
        sheets.AddWorksheet("Empty", {{"A", kBXSubNumbers, {"", ""}}, {"B", kBXSubNumbers, {"1", "2"}}});
    // Both browsers have a selection and the variables differ, so the refusal comes from the data:
    // sample A has no number to rank.
    EXPECT_EQ(Compute(method, empty, {0}, {1}), "Insufficient data to perform the analysis !\n");
}

} // namespace
