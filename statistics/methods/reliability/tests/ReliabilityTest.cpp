// Cronbach's alpha (plain and standardised) and the Kuder-Richardson coefficients against
// numpy's formulas on fixed-seed items, with the complete-subject rule, true/false texts,
// the negative-alpha row and the coefficients that cannot be formed.
#include "statistics/methods/reliability/Reliability.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ttests/tests/oracle/AnalyserGroupsR.inc"
#include "statistics/methods/ttests/tests/oracle/AnalyserTTests.inc"

#include <string>
#include <vector>

namespace {

using ReliabilityTest = AnalyserMethodTest;

// Runs both reliability methods on a headless palette and compares the tables they send with
// hand-worked values and stored reference results. The first test covers the controls and the
// enabling rule, the second Cronbach's alpha, the third Kuder-Richardson. Compute returns the
// message text a run produced, so an empty string means nothing was refused, and the table is then
// read from the bench. The cell positions in the assertions follow the row layout of each Execute,
// so a change of layout there must be repeated here.
TEST_F(ReliabilityTest, ControlsOfBothMethods)
{
    ResultTableBench other;
    Statistics_Reliability_Cronbach_alpha cronbach(&bench.palette, 74);
    Statistics_Reliability_Kuder_Richardson kuder(&other.palette, 101);
    ASSERT_EQ(cronbach.InstallYourControls(nullptr, nullptr), 1);
    ASSERT_EQ(kuder.InstallYourControls(nullptr, nullptr), 1);
    EXPECT_EQ(bench.palette.controls.browsers[0].title, "Required >= 2 Numeric");
    EXPECT_EQ(other.palette.controls.browsers[0].title, "Required >= 2 Binary Variables");
    EXPECT_EQ(other.palette.controls.browsers[0].flags, 9u);
    ASSERT_EQ(bench.palette.controls.popUps.size(), 1u);
    EXPECT_EQ(bench.palette.controls.popUps[0].label, "Use:");
    EXPECT_EQ(bench.palette.controls.popUps[0].items,
              (std::vector<std::string>{"Cronbach's Alpha", "Standardized Cronbach's Alpha"}));
    EXPECT_TRUE(other.palette.controls.popUps.empty());
    bench.palette.controls.SetSelectedRows(0, {2});
    EXPECT_EQ(cronbach.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    bench.palette.controls.SetSelectedRows(0, {0, 2});
    EXPECT_EQ(cronbach.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
}

TEST_F(ReliabilityTest, CronbachsAlphaPlainAndStandardised)
{
    // Each item steps by one, so the result can be worked by hand: k = 3, item variances 1 + 1 +
    // 1, totals 6, 9 and 12.
    BXVirtualDataBase* three = sheets.AddWorksheet(
        "Three", {{"A", kBXSubNumbers, {"1", "2", "3"}}, {"B", kBXSubNumbers, {"2", "3", "4"}},
                  {"C", kBXSubNumbers, {"3", "4", "5"}}});
    BXVirtualDataBase* items = sheets.AddWorksheet(
        "Items", {AnalyserColumn("I1", kReliabilityItem1), AnalyserColumn("I2", kReliabilityItem2),
                  AnalyserColumn("I3", kReliabilityItem3), AnalyserColumn("I4", kReliabilityItem4)});
    ASSERT_TRUE(three && items);
    Statistics_Reliability_Cronbach_alpha method(&bench.palette, 74);
    // A single variable is refused with a message. The table count of 1 after the next run also
    // proves that this refused run sent no table.
    EXPECT_EQ(Compute(method, three, {1}), "You need to select more than 1 variable to perform a Correlation Analysis.\n");
    // Every item variance 1, the totals' 9: alpha 1.
    EXPECT_EQ(Compute(method, three, {0, 1, 2}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    // The cell text puts a bar between columns and a newline after each row, so the spacer rows of
    // this three-column table read as two bars.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "|Cronbach's \xCE\xB1|\n||\nItem|Mean|Standard Deviation\n||\nA|2|1\nB|3|1\nC|4|1\n||\n"
              "|\xCE\xB1: 1.0000  !IN;: 3|\n");
    BXTableObjects* t = bench.Last();
    EXPECT_EQ(t->GetCellHeight(0, 3), 2);
    EXPECT_EQ(t->GetCellFontStyle(1, 0), kBXBold);
    EXPECT_EQ(t->GetCellFontStyle(2, 2), kBXItalic);
    // Row 8 is k + 5 for three items, the alpha line.
    EXPECT_EQ(t->GetCellTextJustification(1, 8), kTableJustifyTableCentre);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 8), 0);
    // Row 5 is an item row, which keeps its dividers, unlike the alpha line above.
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 5), 1);

    // The subject with an empty item is left out (N 11); standardising changes only alpha.
    EXPECT_EQ(Compute(method, items, {0, 1, 2, 3}), "");
    const std::string plain = ResultTableCellTexts(bench.Last());
    // Selects the second pop-up item, standardised alpha. The setting stays on the palette for
    // later runs until it is set back.
    bench.palette.controls.SetPopUpValue(0, 2);
    EXPECT_EQ(Compute(method, items, {0, 1, 2, 3}), "");
    const std::string standardised = ResultTableCellTexts(bench.Last());
    char expected[64];
    std::snprintf(expected, sizeof expected, "\xCE\xB1: %.4f  !IN;: 11", kCronbachExpected[0]);
    EXPECT_NE(plain.find(expected), std::string::npos) << plain;
    std::snprintf(expected, sizeof expected, "\xCE\xB1: %.4f  !IN;: 11", kCronbachExpected[1]);
    EXPECT_NE(standardised.find(expected), std::string::npos) << standardised;
    // R's psych::alpha over the complete subjects agrees with both coefficients.
    std::snprintf(expected, sizeof expected, "\xCE\xB1: %.4f  !IN;: %.0f", kRCronbach[0], kRCronbach[2]);
    EXPECT_NE(plain.find(expected), std::string::npos) << plain;
    // The third reference value is the number of subjects, so this also checks that both sides
    // dropped the same incomplete rows.
    std::snprintf(expected, sizeof expected, "\xCE\xB1: %.4f  !IN;: %.0f", kRCronbach[1], kRCronbach[2]);
    EXPECT_NE(standardised.find(expected), std::string::npos) << standardised;
    // A reverse search limited to position 0 can match at the very start and nowhere else, so this
    // tests the title as a prefix.
    EXPECT_EQ(standardised.rfind("|Standardized Cronbach's \xCE\xB1|", 0), 0u);
    // Cuts out the item rows. The bar that ends the search text skips the first two spacers, which
    // are followed by "Item" and "I1", and stops at the spacer before the alpha line.
    const auto itemRows = [](const std::string& text) { return text.substr(text.find("\nI1|"), text.find("\n||\n|") - text.find("\nI1|")); };
    // Guards the order of steps in Execute: means and deviations must be taken before the scores
    // are standardised.
    EXPECT_EQ(itemRows(plain), itemRows(standardised));
    // Back to plain alpha, which the hand-worked values below assume.
    bench.palette.controls.SetPopUpValue(0, 1);

    // Negative alpha adds its row; a total that does not vary and a single subject give none.
    BXVirtualDataBase* odd = sheets.AddWorksheet(
        "Odd", {{"A", kBXSubNumbers, {"1", "2", "3"}}, {"B", kBXSubNumbers, {"3", "2", "2"}},
                {"C", kBXSubNumbers, {"3", "2", "1"}}, {"D", kBXSubNumbers, {"5", "", ""}},
                {"E", kBXSubNumbers, {"1", "", ""}}});
    // Item variances 1 and 1/3 add up to 4/3, and the totals 4, 4 and 5 vary by 1/3. The share is
    // 4, so alpha is 2 · (1 - 4) = -6.
    Compute(method, odd, {0, 1});
    // Two items make k + 6 = 8 rows; the ninth is the appended remark.
    ASSERT_EQ(bench.Last()->GetNumRows(), 9);
    EXPECT_EQ(Cell(1, 7), "\xCE\xB1: -6.0000  !IN;: 3");
    EXPECT_EQ(Cell(0, 8), "Negative \xCE\xB1: The scores do not measure the same underlying construct");
    EXPECT_EQ(bench.Last()->GetCellFontStyle(0, 8), kBXBold);
    // C mirrors A, so the totals are 4, 4 and 4 with variance 0. Alpha stays blank, and the row
    // count of 8 shows that a blank alpha adds no remark.
    Compute(method, odd, {0, 2});
    EXPECT_EQ(bench.Last()->GetNumRows(), 8);
    EXPECT_EQ(Cell(1, 7), "\xCE\xB1:   !IN;: 3");
    // D and E share one complete row. The mean is still written, while alpha stays blank.
    Compute(method, odd, {3, 4});
    EXPECT_EQ(Cell(0, 4), "D");
    EXPECT_EQ(Cell(1, 4), "5");
    EXPECT_EQ(Cell(1, 7), "\xCE\xB1:   !IN;: 1");
}

TEST_F(ReliabilityTest, KuderRichardsonReadsTrueFalseTextsAndNumbers)
{
    // Item 1 as "Yes"/"No" texts, item 2 with 2 for its true scores, the others numbers.
    HeadlessColumn first{"Q1", kBXSubText, {}}, second{"Q2", kBXSubNumbers, {}};
    for (double v : kKuderItem1) first.values.push_back(v ? "Yes" : "No");
    // A true score of 2 must be counted as 1. Summed as it stands, seven of them among ten
    // subjects would give a proportion of 1.4 instead of the 0.7 expected below.
    for (double v : kKuderItem2) second.values.push_back(v ? "2" : "0");
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "KR", {first, second, AnalyserColumn("Q3", kKuderItem3), AnalyserColumn("Q4", kKuderItem4),
               AnalyserColumn("Q5", kKuderItem5)});
    ASSERT_TRUE(view);
    Statistics_Reliability_Kuder_Richardson method(&bench.palette, 101);
    EXPECT_EQ(Compute(method, view, {0, 1, 2, 3, 4}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.Last();
    // k + 11 rows for five items.
    ASSERT_EQ(t->GetNumRows(), 16);
    EXPECT_EQ(Cell(1, 0), "Kuder-Richardson's \xCF\x81");
    EXPECT_EQ(Cell(0, 2), "!Cp;: Proportion of true (1) scores    !Cq;: Proportion of false (0) scores");
    EXPECT_EQ(Cell(3, 3), "p*q");
    EXPECT_EQ(t->GetCellFontStyle(3, 3), kBXBoldItalic);
    // The + 1 steps over the newline before Q1, and 41 is the length of the three expected rows: 9
    // + 16 + 16 characters.
    EXPECT_EQ(ResultTableCellTexts(t).substr(ResultTableCellTexts(t).find("\nQ1|") + 1, 41),
              "Q1|1|0|0\nQ2|0.7|0.3|0.21\nQ3|0.7|0.3|0.21\n");
    char expected[80];
    std::snprintf(expected, sizeof expected, "Mean Score: 4.2   s!S2;: %g   N: 10", kKuderExpected[3]);
    // For five items the mean line is row k + 6 = 11, and the two coefficients follow at rows 13
    // and 15 with a spacer before each.
    EXPECT_EQ(Cell(1, 11), expected);
    std::snprintf(expected, sizeof expected, "\xCF\x81 (K-R 20): %.4f", kKuderExpected[0]);
    EXPECT_EQ(Cell(1, 13), expected);
    std::snprintf(expected, sizeof expected, "\xCF\x81 (K-R 21): %.4f", kKuderExpected[1]);
    EXPECT_EQ(Cell(1, 15), expected);
    EXPECT_EQ(t->GetCellWidth(2, 5), 65);
    EXPECT_EQ(t->GetCellHeight(0, 10), 4);

    // One subject: p and q are written, the coefficients are not.
    BXVirtualDataBase* one = sheets.AddWorksheet("One", {{"A", kBXSubNumbers, {"1"}}, {"B", kBXSubText, {"No"}}});
    Compute(method, one, {0, 1});
    EXPECT_EQ(Cell(1, 5), "1");
    EXPECT_EQ(Cell(1, 6), "0");
    EXPECT_EQ(Cell(1, 8), "Mean Score: 1   s!S2;:    N: 1");
    EXPECT_EQ(Cell(1, 10), "\xCF\x81 (K-R 20): ");
}

}  // namespace
