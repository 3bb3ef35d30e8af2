// The post-hoc comparisons: the pair order of each member, its heading rows and formats,
// the step-down rule, the undefined cases, and the mended Scheffé, Bonferroni-Dunn and
// adjusted-means Scheffé tests against values computed in R.
#include "statistics/framework/tables/tests/ResultTableTestSupport.h"

#include "foundation/collections/NamedObjectList.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <string>
#include <vector>

namespace {

// Three groups of four with means 5, 1 and 3, error mean square 2 on 9 degrees.
struct ThreeGroups {
    // These are group totals, not means: the members divide by the counts, so 20/4, 4/4 and 12/4
    // give 5, 1 and 3.
    double sums[3] = {20, 4, 12};
    double counts[3] = {4, 4, 4};
    char a[2] = "A", b[2] = "B", c[2] = "C";
    // The pointers refer to this object's own arrays, so a copy of the struct would still point
    // into the original; pass it by reference.
    char* names[3] = {a, b, c};
};

// The rows below the heading rows.
std::string PairRows(BXTableObjects* table, long headingRows)
{
    std::string all = ResultTableCellTexts(table), out;
    size_t at = 0;
    // The loop runs headingRows + 1 times because the row of column heads follows the heading
    // rows. With headingRows 2 it passes three line ends: title, α and column heads.
    for (long row = 0; row <= headingRows && at != std::string::npos; ++row) at = all.find('\n', at) + 1;
    return at == std::string::npos ? all : all.substr(at);
}

TEST(PostHocComparisonsTest, EachMemberComparesItsPairsInOrderWithItsFormats)
{
    struct Case {
        const char* name;
        // The members take different argument lists, so each case wraps its call in a lambda. The
        // lambdas must stay without captures to convert to this plain function pointer.
        void (*run)(StatisticsBaseClass&, ThreeGroups&, BXTableObjects*);
        // The count of rows above the column heads, which makes it the index of the column heads
        // row as well.
        long headingRows;
        const char* heads;
        const char* rows;
    };
    // p values: ptukey(q, 3, 9) and 2·pt(-t, 9) in R (0.0079, 0.168; 0.0031, 0.0766).
    const Case cases[] = {
        {"Tukey HSD",
         [](StatisticsBaseClass& m, ThreeGroups& g, BXTableObjects* t) {
             // The statistic is the studentized range, |difference| / √(msError/n): 4/√(2/4) =
             // 5.657 and 2/√(2/4) = 2.828. The difference keeps its sign, the statistic does not,
             // as the B and C row shows.
             m.BX_Tukey_Comparison(2, 9, 4, g.sums, g.counts, 1, 3, nullptr, t, g.names, nullptr);
         },
         2, "Groups|Difference|Statistic|P|Significant\n",
         "A !Ivs.; B|4.000|5.657|0.008|Yes\nA !Ivs.; C|2.000|2.828|0.168|No\nB !Ivs.; C|-2.000|2.828|0.168|No\n"},
        {"Fisher LSD",
         [](StatisticsBaseClass& m, ThreeGroups& g, BXTableObjects* t) {
             // Here the divisor is √(msError·(1/4 + 1/4)) = 1, so the statistic equals the size of
             // the difference, smaller than Tukey's by a factor of √2.
             m.BX_Fisher_LSD_Comparison(2, 9, 4, g.sums, g.counts, 1, 3, nullptr, t, g.names, nullptr);
         },
         2, "Groups|Difference|Statistic|P|Significant\n",
         "A !Ivs.; B|4.000|4.000|0.003|Yes\nA !Ivs.; C|2.000|2.000|0.077|No\nB !Ivs.; C|-2.000|2.000|0.077|No\n"},
        {"Tukey-Kramer",
         [](StatisticsBaseClass& m, ThreeGroups& g, BXTableObjects* t) {
             // The third argument is 0 where the Tukey HSD case passes the group size 4, and the
             // statistics still match, since the sizes come from the counts. The expected text
             // also fixes the padding: numbers are wider here and "Yes" carries a trailing blank
             // while "No" does not.
             m.Bx_Tukey_Kramer(2, 9, 0, g.sums, g.counts, 1, 3, nullptr, t, g.names, nullptr);
         },
         2, "Groups|Difference|Statistic|P|Significant\n",
         "A !Ivs.; B|  4.000| 5.657|0.008|Yes \nA !Ivs.; C|  2.000| 2.828|0.168|No\nB !Ivs.; C| -2.000| 2.828|0.168|No\n"},
        {"Dunnett, control 0",
         [](StatisticsBaseClass& m, ThreeGroups& g, BXTableObjects* t) {
             // The last argument is the index of the control, A. Each difference is group minus
             // control, 1 - 5 = -4 and 3 - 5 = -2, so three groups give two rows, and a critical
             // value with five decimals replaces P.
             m.BX_Dunnett_Comparison(2, 9, 4, g.sums, g.counts, 1, 3, nullptr, t, g.names, nullptr, 0);
         },
         2, "Groups|Difference|Statistic|Critical Value|Significant\n",
         "B !Ivs.; Control|-4.000|4.000|2.61393|Yes\nC !Ivs.; Control|-2.000|2.000|2.61393|No\n"},
        {"Bonferroni",
         [](StatisticsBaseClass& m, ThreeGroups& g, BXTableObjects* t) {
             // This member takes a variance per group instead of an error mean square. Each pair
             // is pooled on its own 4 + 4 - 2 = 6 degrees, not on the 9 of the whole design. Its
             // third heading row holds the adjusted α.
             double variances[3] = {2, 2, 2};
             m.Bx_Bonferroni(g.sums, g.counts, variances, 1, 3, nullptr, t, g.names, nullptr);
         },
         3, "Groups|Difference|Statistic|P|Significant\n",
         // Pooled variance 2 on 6 degrees: 2·pt(-4, 6) = 0.0071, 2·pt(-2, 6) = 0.0924.
         "A !Ivs.; B|     4.000|     4.000|0.007|Yes\nA !Ivs.; C|     2.000|     2.000|0.092|No\n"
         "B !Ivs.; C|    -2.000|     2.000|0.092|No\n"},
    };
    for (const Case& c : cases) {
        // A new bench and new groups for each case keep the table count at one and stop one case's
        // settings or reordered arrays from reaching the next.
        ResultTableBench bench;
        ThreeGroups groups;
        c.run(bench.method, groups, ResultTableBench::EmptyTable());
        // This must stop the test on failure, because the lines below read the last table.
        ASSERT_EQ(bench.viewer.tables.size(), 1u) << c.name;
        BXTableObjects* t = bench.Last();
        std::string all = ResultTableCellTexts(t);
        EXPECT_NE(all.find(c.heads), std::string::npos) << c.name << "\n" << all;
        EXPECT_EQ(PairRows(t, c.headingRows), c.rows) << c.name;
        EXPECT_EQ(t->GetCellWidth(0, 0), 130) << c.name;
        // Column 0 is left-justified in every row, headings included, whereas the centring of
        // column 3 is checked only below the column heads.
        for (long row = 0; row < t->GetNumRows(); ++row) {
            EXPECT_EQ(t->GetCellTextJustification(0, row), kTableJustifyLeft) << c.name;
            EXPECT_EQ(t->GetCellFontSize(3, row), 8);
            if (row > c.headingRows) EXPECT_EQ(t->GetCellTextJustification(3, row), kTableJustifyCentre);
        }
        // A heading row has its text in column 2, the middle of the five, with empty neighbours.
        // Clipping and the divider are off so that a long title can run across those cells.
        for (long row = 0; row < c.headingRows; ++row) {
            EXPECT_EQ(t->GetCellTextJustification(2, row), kTableJustifyTableCentre) << c.name << row;
            EXPECT_EQ(t->GetClippingStateForCell(2, row), 0);
            EXPECT_EQ(t->ShouldColumnDividerBeDrawn(4, row), 0);
        }
        // Row headingRows holds the column heads: the first is plain and the next italic, while
        // the top heading is bold.
        EXPECT_EQ(t->GetCellFontStyle(0, c.headingRows), kBXPlain);
        EXPECT_EQ(t->GetCellFontStyle(1, c.headingRows), kBXItalic);
        EXPECT_EQ(t->GetCellFontStyle(2, 0), kBXBold);
    }
}

TEST(PostHocComparisonsTest, HeadingRowsCarryTitleLevelControlAndConditions)
{
    ResultTableBench bench;
    ThreeGroups groups;
    // The level is read from the method object, not passed as an argument, so it stays in force
    // for later calls on the same bench.
    bench.method.postHocAlpha = 0.1;
    char title[] = "Yield";
    // A title takes a heading row of its own above the test name. Control index 1 is B, so the
    // pairs start with A and skip B itself.
    bench.method.BX_Dunnett_Comparison(2, 9, 4, groups.sums, groups.counts, 1, 3, nullptr,
                                       ResultTableBench::EmptyTable(), groups.names, title, 1);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this prefix.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()).rfind(
                  "||Yield||\n||Dunnett Test||\n||Control: B   α = 0.10||\n"
              "Groups|Difference|Statistic|Critical Value|Significant\nA !Ivs.; Control|", 0),
              0u);

    // This switches the first column head from "Groups" to "Conditions". Like the level, it is
    // state of the method object and persists until it is changed.
    bench.method.comparesConditions = 1;
    // The level has to be set back from 0.1 for the expected heading: three pairs give 0.05/3 =
    // 0.0167, where 0.1 would give 0.0333.
    bench.method.postHocAlpha = 0.05;
    double variances[3] = {1, 1, 1};
    bench.method.Bx_Bonferroni(groups.sums, groups.counts, variances, 1, 3, nullptr, ResultTableBench::EmptyTable(),
                               groups.names, nullptr);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()).rfind(
                  "||Bonferroni Test for Differences Between Means||\n||α = 0.05||\n||Adjusted α = 0.0167||\n"
              "Conditions|", 0),
              0u);
    // A null table builds and sends nothing.
    bench.method.BX_Tukey_Comparison(2, 9, 4, groups.sums, groups.counts, 1, 3, nullptr, nullptr, groups.names,
                                     nullptr);
    // The two tables are the Dunnett and Bonferroni ones above; the null call must not add a
    // third.
    EXPECT_EQ(bench.viewer.tables.size(), 2u);
}

TEST(PostHocComparisonsTest, DunnettWithFourGroupsComparesTheThreeOthersWithTheControl)
{
    ResultTableBench bench;
    // The means are 2, 2.8, 3.6 and 4.4, chosen as fractions so that integer arithmetic anywhere
    // in the calculation would show in the statistic.
    double sums[4] = {10, 14, 18, 22}, counts[4] = {5, 5, 5, 5};
    char g1[] = "G1", g2[] = "G2", g3[] = "G3", g4[] = "G4";
    char* names[4] = {g1, g2, g3, g4};
    bench.method.BX_Dunnett_Comparison(1, 16, 5, sums, counts, 1, 4, nullptr, ResultTableBench::EmptyTable(), names,
                                       nullptr, 0);
    BXTableObjects* t = bench.Last();
    // Two heading rows, the column heads and three comparisons make six rows, so the comparisons
    // occupy rows 3 to 5.
    ASSERT_EQ(t->GetNumRows(), 6);
    EXPECT_STREQ(t->GetPointerToCellContent(0, 3), "G2 !Ivs.; Control");
    EXPECT_STREQ(t->GetPointerToCellContent(0, 5), "G4 !Ivs.; Control");
    // √(2·1/5) = 0.632: a difference of 1.6 is 2.530, never truncated to 2.000.
    EXPECT_STREQ(t->GetPointerToCellContent(2, 4), "2.530");
}

TEST(PostHocComparisonsTest, NewmanKeulsStepsDownAndShowsNAAfterANo)
{
    struct Case {
        // Only the error differs between the cases. With 2 the widest pair gives 4/√(2/4) = 5.657,
        // with 20 it gives 4/√(20/4) = 1.789, which is enough to turn its verdict to "No".
        double msError;
        // The fourth column is the number of means spanned and the error degrees. When the
        // three-mean range is not significant, the ranges inside it are not tested: their
        // statistics are still printed, but both P and the verdict read "NA".
        const char* rows;
    };
    // Means 5, 1, 3: A with B over three means, then A with C and C with B over two.
    // ptukey(5.657, 3, 9) = 0.0079, ptukey(2.828, 2, 9) = 0.0766; with msError 20,
    // ptukey(1.789, 3, 9) = 0.448.
    const Case cases[] = {
        {2, "A !Ivs.; B|  4.000| 5.657|  3 :  9  |0.008|Yes\nA !Ivs.; C|  2.000| 2.828|  2 :  9  |0.077|No\n"
            "C !Ivs.; B|  2.000| 2.828|  2 :  9  |0.077|No\n"},
        {20, "A !Ivs.; B|  4.000| 1.789|  3 :  9  |0.448|No\nA !Ivs.; C|  2.000| 0.894|  2 :  9  |NA|NA\n"
             "C !Ivs.; B|  2.000| 0.894|  2 :  9  |NA|NA\n"},
    };
    for (const Case& c : cases) {
        ResultTableBench bench;
        // The groups must be built inside the loop, because the call reorders the arrays it is
        // given.
        ThreeGroups groups;
        bench.method.Bx_Newman_Keuls(c.msError, 9, 4, groups.sums, groups.counts, 1, 3, nullptr,
                                     ResultTableBench::EmptyTable(), groups.names, nullptr);
        EXPECT_EQ(PairRows(bench.Last(), 2), c.rows);
        // The caller's arrays are left sorted by mean.
        EXPECT_EQ(groups.sums[0], 4);
        // The order is ascending, 4, 12, 20, so B comes first and A last. Code that needs the
        // original order after this call must keep its own copy.
        EXPECT_EQ(groups.sums[2], 20);
    }
    ResultTableBench bench;
    ThreeGroups groups;
    // Tukey B takes the group size after the number of groups, not after the error degrees as
    // Newman-Keuls does. The step-down rule and numbers equal the second case above; only the cell
    // padding differs.
    bench.method.Bx_TukeyBTest(20, 9, groups.sums, groups.counts, 1, 3, 4, nullptr, ResultTableBench::EmptyTable(),
                               groups.names, nullptr);
    EXPECT_EQ(PairRows(bench.Last(), 2),
              "A !Ivs.; B|  4.000|  1.789|  3 :  9|0.448|No\nA !Ivs.; C|  2.000|  0.894|  2 :  9|NA|NA\n"
              "C !Ivs.; B|  2.000|  0.894|  2 :  9|NA|NA\n");
}

TEST(PostHocComparisonsTest, MendedTestsUseTheirErrorDegreesAndScale)
{
    ResultTableBench bench;
    ThreeGroups groups;
    // Scheffé: critical value √(2·qf(0.95, 2, 12 - 3)) = 2.918 (the uncorrected N - k + 2
    // degrees gave 2.822).
    bench.method.Bx_ScheffeTest(2, groups.sums, groups.counts, 1, 3, 12, nullptr, ResultTableBench::EmptyTable(),
                                groups.names, nullptr);
    // The fourth column is a critical value here, not a p value, so a pair is significant when its
    // statistic is larger: 4.000 exceeds 2.918, 2.000 does not.
    EXPECT_EQ(PairRows(bench.Last(), 2), "A !Ivs.; B|   4.000|   4.000|   2.918|Yes\n"
                                         "A !Ivs.; C|   2.000|   2.000|   2.918|No\n"
                                         "B !Ivs.; C|  -2.000|   2.000|   2.918|No\n");
    EXPECT_STREQ(bench.Last()->GetPointerToCellContent(2, 0), "Scheffé Test");
    // Bonferroni-Dunn on the error's 9 degrees: 2·pt(-4, 9) = 0.0031, 2·pt(-2, 9) = 0.0766
    // (the uncorrected ν = 12 gave 0.0018 and 0.0687).
    bench.method.Bx_Bonferroni_Dunn_New(2, 9, groups.sums, groups.counts, 1, 3, nullptr,
                                        ResultTableBench::EmptyTable(), groups.names, nullptr);
    EXPECT_EQ(PairRows(bench.Last(), 3), "A !Ivs.; B|     4.000|     4.000|0.003|Yes\n"
                                         "A !Ivs.; C|     2.000|     2.000|0.077|No\n"
                                         "B !Ivs.; C|    -2.000|     2.000|0.077|No\n");
    // Adjusted means 5, 1, 3 with covariate means 2, 2, 3 and covariate error SS 10:
    // F = d²/(2·C): 16/(2·1) = 8 and 4/(2·1.2) = 1.667; pf(F, 2, 8, lower = FALSE) = 0.0123
    // and 0.248.
    double adjusted[3] = {5, 1, 3}, covariates[3] = {2, 2, 3};
    // C is msError·(1/4 + 1/4 + (covariate difference)²/10). A and B share the covariate mean 2,
    // so C = 2·0.5 = 1; A and C differ by 1, so C = 2·0.6 = 1.2. The 8 degrees are 12 values less
    // three groups and one covariate.
    bench.method.BX_Scheffe_On_AdjustedMeans_Comparison(2, 0, 10, groups.counts, adjusted, covariates, 3,
                                                        ResultTableBench::EmptyTable(), groups.names, nullptr);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "||Scheffé Contrasts Among Pairs of Adjusted Means||\n||α = 0.05||\n"
              "Groups|Difference|Statistic|P|Significant\n"
              "A !Ivs.; B|4.000|8.000|0.012|Yes\nA !Ivs.; C|2.000|1.667|0.248|No\nB !Ivs.; C|-2.000|1.667|0.248|No\n");
    // A zero variance term is "Undefined"; equal covariate means leave 2·msError/n.
    double same[3] = {2, 2, 2};
    // With an error of 0 the variance term is 0 and F would be a division by zero. The difference
    // is still shown, the statistic and P stay empty, and the verdict says why.
    bench.method.BX_Scheffe_On_AdjustedMeans_Comparison(0, 0, 0, groups.counts, adjusted, same, 3,
                                                        ResultTableBench::EmptyTable(), groups.names, nullptr);
    EXPECT_EQ(PairRows(bench.Last(), 2), "A !Ivs.; B|4.000|||Undefined\nA !Ivs.; C|2.000|||Undefined\n"
                                         "B !Ivs.; C|-2.000|||Undefined\n");
    // This member appends the title to the test name in the same row, so the leading blank is
    // needed and the table keeps two heading rows.
    char title[] = " (Dose)";
    // Without covariate means the result is that of the plain Tukey test on the same means:
    // 4/√(2/4) = 5.657.
    bench.method.BX_Tukey_On_AdjustedMeans_Comparison(2, 9, 0, groups.counts, adjusted, nullptr, 3,
                                                      ResultTableBench::EmptyTable(), groups.names, title);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "||Tukey's HSD Test on Adjusted Means (Dose)||\n||α = 0.05||\n"
              "Groups|Difference|Statistic|P|Significant\n"
              "A !Ivs.; B|4.000|5.657|0.008|Yes\nA !Ivs.; C|2.000|2.828|0.168|No\nB !Ivs.; C|-2.000|2.828|0.168|No\n");
}

TEST(PostHocComparisonsTest, AnErrorWithoutDegreesOfFreedomLeavesEveryStatisticEmpty)
{
    // Groups of one value each leave the analysis no error degrees of freedom: its error
    // mean square is the undefined value, never a number to divide by.
    struct Case {
        const char* name;
        // The arrays are passed separately instead of as ThreeGroups, because here the counts are
        // 1 and some members read the first array as means.
        void (*run)(StatisticsBaseClass&, double*, double*, char**, BXTableObjects*);
        long headingRows;
    };
    const Case cases[] = {
        {"Tukey HSD", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             m.BX_Tukey_Comparison(UNDEFINED_VALUE, 0, 1, s, c, 1, 3, nullptr, t, n, nullptr);
         }, 2},
        {"Fisher LSD", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             m.BX_Fisher_LSD_Comparison(UNDEFINED_VALUE, 0, 1, s, c, 1, 3, nullptr, t, n, nullptr);
         }, 2},
        {"Tukey-Kramer", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             m.Bx_Tukey_Kramer(UNDEFINED_VALUE, 0, 1, s, c, 1, 3, nullptr, t, n, nullptr);
         }, 2},
        {"Dunnett", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             m.BX_Dunnett_Comparison(UNDEFINED_VALUE, 0, 1, s, c, 1, 3, nullptr, t, n, nullptr, 0);
         }, 2},
        {"Scheffé", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             // Scheffé receives no error degrees, so the case is reached through the total: 3
             // observations less 3 groups leaves 0.
             m.Bx_ScheffeTest(UNDEFINED_VALUE, s, c, 1, 3, 3, nullptr, t, n, nullptr);
         }, 2},
        {"Newman-Keuls", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             m.Bx_Newman_Keuls(UNDEFINED_VALUE, 0, 1, s, c, 1, 3, nullptr, t, n, nullptr);
         }, 2},
        {"Tukey B", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             m.Bx_TukeyBTest(UNDEFINED_VALUE, 0, s, c, 1, 3, 1, nullptr, t, n, nullptr);
         }, 2},
        {"Bonferroni-Dunn", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             m.Bx_Bonferroni_Dunn_New(UNDEFINED_VALUE, 0, s, c, 1, 3, nullptr, t, n, nullptr);
         }, 3},
        {"Tukey on adjusted means", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             // The adjusted-means members take the counts before the means, hence c before s. With
             // one value per group a sum equals its mean, so the same array serves both kinds of
             // member.
             m.BX_Tukey_On_AdjustedMeans_Comparison(UNDEFINED_VALUE, 0, 0, c, s, nullptr, 3, t, n, nullptr);
         }, 2},
        {"Scheffé on adjusted means", [](StatisticsBaseClass& m, double* s, double* c, char** n, BXTableObjects* t) {
             double covariates[3] = {2, 2, 3};
             m.BX_Scheffe_On_AdjustedMeans_Comparison(UNDEFINED_VALUE, 0, 10, c, s, covariates, 3, t, n, nullptr);
         }, 2},
    };
    for (const Case& c : cases) {
        ResultTableBench bench;
        // Means 5, 1 and 3 (the adjusted-means members read the sums as their means).
        double sums[3] = {5, 1, 3}, counts[3] = {1, 1, 1};
        char a[] = "A", b[] = "B", cc[] = "C";
        char* names[3] = {a, b, cc};
        c.run(bench.method, sums, counts, names, ResultTableBench::EmptyTable());
        ASSERT_EQ(bench.viewer.tables.size(), 1u) << c.name;
        BXTableObjects* t = bench.Last();
        // Without this check a table that had no comparison rows would pass, since the loop below
        // would never run.
        ASSERT_GT(t->GetNumRows(), c.headingRows + 1) << c.name;
        for (long row = c.headingRows + 1; row < t->GetNumRows(); ++row) {
            const char* statistic = t->GetPointerToCellContent(2, row);
            // A null pointer and an empty string both count as empty. The message streams the
            // statistic only on failure, when it cannot be null.
            EXPECT_TRUE(!statistic || !*statistic) << c.name << " row " << row << ": " << statistic;
            // The verdict is in the last column, whose index varies because the step-down tables
            // have an extra one. It must be present, but "No", "NA" and "Undefined" are all
            // accepted; the prefix test also catches a padded "Yes ".
            const char* verdict = t->GetPointerToCellContent(t->GetNumColumns() - 1, row);
            EXPECT_TRUE(verdict && std::string(verdict).rfind("Yes", 0) != 0) << c.name << " row " << row;
        }
    }
}

TEST(PostHocComparisonsTest, EmptyGroupsAndTextLinesAreHandledSafely)
{
    ResultTableBench bench;
    // A group without observations has no mean: empty numbers, "No".
    double sums[3] = {20, 0, 12}, counts[3] = {4, 0, 4};
    char a[] = "A", b[] = "B", c[] = "C";
    char* names[3] = {a, b, c};
    // The empty group still counts as a group: 8 - 3 = 5 error degrees, and √(2·qf(0.95, 2, 5)) =
    // 3.402. Only the pairs with B lose their numbers; A with C is still tested.
    bench.method.Bx_ScheffeTest(2, sums, counts, 1, 3, 8, nullptr, ResultTableBench::EmptyTable(), names, nullptr);
    EXPECT_EQ(PairRows(bench.Last(), 2), "A !Ivs.; B|||   3.402|No\nA !Ivs.; C|   2.000|   2.000|   3.402|No\n"
                                         "B !Ivs.; C|||   3.402|No\n");
    // The text-lines forms: Scheffé lists its pairs as text and keeps only heading rows.
    SearchableBxNamedObjectList lines;
    ThreeGroups groups;
    // Passing a list instead of null selects the text form, which moves the comparisons out of the
    // table and into the list.
    bench.method.Bx_ScheffeTest(2, groups.sums, groups.counts, 1, 3, 12, &lines, ResultTableBench::EmptyTable(),
                                groups.names, nullptr);
    EXPECT_EQ(bench.Last()->GetNumRows(), 3);
    ASSERT_EQ(lines.Howmany(), 8);
    // A line holds the same fields as a table row, separated by tabs, but joins the names with " -
    // ".
    EXPECT_STREQ(lines.GetPointerToTextAbsolutePos(3), "A - B\t   4.000 \t   4.000 \t   2.918 \tYes");
    EXPECT_STREQ(lines.GetPointerToTextAbsolutePos(5), " ");
    // The chi-square p rule reads "< 0.001" for a huge statistic, where the lower-tail
    // routine's clamp at 0.999 would print 0.001.
    EXPECT_NEAR(StatisticsChiSquarePValue(3.841459, 1), 0.05, 2e-3);
    EXPECT_LT(StatisticsChiSquarePValue(5000, 3), 1e-10);
    // Together with the check above this holds the tail probability to the range from 0 to 1e-10,
    // so rounding must not push it below zero.
    EXPECT_GE(StatisticsChiSquarePValue(5000, 3), 0);
    // With zero degrees of freedom there is no distribution to consult, so the function returns
    // the undefined marker instead of a probability.
    EXPECT_EQ(StatisticsChiSquarePValue(2, 0), UNDEFINED_VALUE);
}

} // namespace
