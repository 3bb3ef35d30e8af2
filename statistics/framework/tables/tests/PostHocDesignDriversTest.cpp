// The post-hoc drivers of repeated-measures, within, mixed and N-way designs: which tables
// each makes in which order, the "Conditions" heading, cell and title names, the equal-size
// gates, the mixed design's corrected first layer and per-group second layer, the slice
// question, and Scheffé's critical value on the design's error df in every driver.
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/design/tests/TestDesigns.h"
#include "statistics/framework/tables/tests/ResultTableTestSupport.h"

#include "foundation/numeric/UndefinedValue.h"
#include "platform/dialogs/Alerts.h"
#include "platform/testing/ScriptedAnswers.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> DriverHeadings(ResultTableBench& bench, size_t from = 0)
{
    std::vector<std::string> headings;
    for (size_t i = from; i < bench.viewer.tables.size(); ++i) {
        BXTableObjects* t = bench.viewer.tables[i];
        // The heading is in row 0, or row 1 below a title.
        const char* row0 = t->GetPointerToCellContent(2, 0);
        const char* row1 = t->GetPointerToCellContent(2, 1);
        const std::string first = row0 ? row0 : "";
        headings.push_back(first.find("Test") != std::string::npos ? first : std::string(row1 ? row1 : "") + " / " + first);
    }
    return headings;
}

bool HasCell(BXTableObjects* t, const std::string& text) { return ResultTableCellTexts(t).find(text) != std::string::npos; }

TEST(PostHocDesignDriversTest, RepeatedWithinAndMixedDrivers)
{
    ResultTableBench bench;
    double totals[3] = {10, 15, 25};
    char c1[] = "T1", c2[] = "T2", c3[] = "T3";
    char* names[3] = {c1, c2, c3};
    // Only Bonferroni-Dunn: one table, comparing "Conditions".
    bench.method.DoPairwiseComparisonsForRepeatedMesaures(totals, 5, names, 3, 2, 8, 0, 0, 0, 0, 0, 0, 0, 1, -2, 0.05,
                                                          nullptr);
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_STREQ(bench.Last()->GetPointerToCellContent(2, 0), "Bonferroni-Dunn Test");
    EXPECT_TRUE(HasCell(bench.Last(), "\nConditions|Difference|"));
    EXPECT_EQ(bench.method.comparesConditions, 1);
    // Scheffé on the error df 8 = (5 - 1)(3 - 1): R's sqrt(2 qf(0.90, 2, 8)) = 2.495 (subjects ×
    // conditions would have given df 12).
    char title[] = "Dose";
    bench.method.DoPairwiseComparisonsForRepeatedMesaures(totals, 5, names, 3, 2, 8, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0.1,
                                                          title);
    ASSERT_EQ(bench.viewer.tables.size(), 9u);
    EXPECT_EQ(bench.method.postHocAlpha, 0.1);
    const std::vector<std::string> expected = {"Fisher's LSD Test", "Newman-Keuls Test", "Scheffé Test", "Tukey's HSD Test",
                                               "Tukey B Test",      "Tukey-Kramer Test", "Dunnett Test",
                                               "Bonferroni-Dunn Test"};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_STREQ(bench.viewer.tables[1 + i]->GetPointerToCellContent(2, 0), "Dose");
        EXPECT_EQ(bench.viewer.tables[1 + i]->GetPointerToCellContent(2, 1), expected[i]) << i;
    }
    EXPECT_TRUE(HasCell(bench.viewer.tables[3], " 2.495|")) << ResultTableCellTexts(bench.viewer.tables[3]);

    // Two within factors: cells named A-B, A outer; Scheffé on the error df.
    double cellTotals[4] = {10, 12, 14, 20};
    long cellCounts[4] = {4, 4, 4, 4};
    char pre[] = "Pre", post[] = "Post", left[] = "Left", right[] = "Right";
    char* namesA[2] = {pre, post};
    char* namesB[2] = {left, right};
    bench.method.comparesConditions = 0;
    bench.method.DoWithinNWayPostHocTests(0, 2, 2, cellTotals, cellCounts, namesA, namesB, 3, 1.2, 0, 0, 1, 0, 0, 0, 0,
                                          0.05);
    ASSERT_EQ(bench.viewer.tables.size(), 10u);
    const std::string within = PairRowsOf(bench.Last());
    EXPECT_EQ(within.substr(0, within.find('|')), "Pre-Left !Ivs.; Pre-Right");
    EXPECT_NE(within.find("Post-Left !Ivs.; Post-Right"), std::string::npos);
    EXPECT_TRUE(HasCell(bench.Last(), " 5.275|")) << within;   // sqrt(3 qf(0.95, 3, 3)) on the error df 3
}

TEST(PostHocDesignDriversTest, TheMixedDriverCorrectsOnlyTheFirstLayer)
{
    ResultTableBench bench;
    const double U = UNDEFINED_VALUE;
    // Two conditions × two groups of three subjects; cellData[c × groups + g].
    double c0g0[6] = {1, 2, 3, U, U, U}, c0g1[6] = {U, U, U, 4, 5, 7};
    double c1g0[6] = {2, 4, 5, U, U, U}, c1g1[6] = {U, U, U, 6, 6, 9};
    double* cellData[4] = {c0g0, c0g1, c1g0, c1g1};
    double t0[2] = {6, 16}, t1[2] = {11, 21};
    double* cellTotals[2] = {t0, t1};
    long n0[2] = {3, 3}, n1[2] = {3, 3};
    long* cellCounts[2] = {n0, n1};
    char g0[] = "Young", g1[] = "Old", k0[] = "Before", k1[] = "After", w[] = "Time", b[] = "Age";
    char* groups[2] = {g0, g1};
    char* conditions[2] = {k0, k1};
    bench.method.DoMixedNWayPostHocTests(cellData, nullptr, 6, 2, 2, cellTotals, cellCounts, groups, conditions, 0.75,
                                         4, 2, 0, 0, 1, 0, 0, 0, 0, 0.05, w, b, 1);
    ASSERT_EQ(bench.viewer.tables.size(), 3u);
    // First layer: MS 2 / 0.75 on 4 × 0.75 = 3 df: |22/6 - 32/6| / sqrt(2.667 (1/6 + 1/6)) = 1.768;
    // R's sqrt(qf(0.95, 1, 3)) = 3.182.
    BXTableObjects* first = bench.viewer.tables[0];
    EXPECT_STREQ(first->GetPointerToCellContent(2, 0), "Comparisons Among Means of Repeated Measures");
    EXPECT_EQ(PairRowsOf(first), "Before !Ivs.; After|  -1.667|   1.768|   3.182|No\n");
    // Second layer, group by group on its own error: group Young's differences 1, 2, 2 give
    // MS 1/6 on 2 df: statistic 5, critical sqrt(qf(0.95, 1, 2)) = 4.303.
    BXTableObjects* young = bench.viewer.tables[1];
    EXPECT_STREQ(young->GetPointerToCellContent(2, 0), "Comparisons Among Levels of Time at Level Young of Age");
    EXPECT_EQ(PairRowsOf(young), "Before !Ivs.; After|  -1.667|   5.000|   4.303|Yes\n");
    EXPECT_STREQ(bench.viewer.tables[2]->GetPointerToCellContent(2, 0),
                 "Comparisons Among Levels of Time at Level Old of Age");
    // ε of 1 or more leaves the first layer's error as it is.
    bench.method.DoMixedNWayPostHocTests(cellData, nullptr, 6, 2, 2, cellTotals, cellCounts, groups, conditions, 1.2,
                                         4, 2, 0, 0, 1, 0, 0, 0, 0, 0.05, w, b, 1);
    ASSERT_EQ(bench.viewer.tables.size(), 6u);
    // 1.667 / sqrt(2 (1/6 + 1/6)) on 4 df: sqrt(qf(0.95, 1, 4)) = 2.776.
    EXPECT_EQ(PairRowsOf(bench.viewer.tables[3]), "Before !Ivs.; After|  -1.667|   2.041|   2.776|No\n");
}

// A design of lists of these indices, named A, B, C, ...; categories named c<index>.
std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> DriverDesign(
    const std::vector<std::vector<long>>& factors, const std::vector<long>& levels, std::vector<double> y)
{
    auto design = NewTestDesign(factors, levels, std::move(y), "c");
    design->SetMSErrorAndDFError(1.5, 10);
    return design;
}

TEST(PostHocDesignDriversTest, NWayFactorsSlicesAndTheSliceQuestion)
{
    ResultTableBench bench;
    const std::vector<long> a = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}, b = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0},
                            c = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    const std::vector<double> y = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    auto design = DriverDesign({a, b}, {3, 2}, y);
    // Each factor on its own: A's equal groups get all seven, B's unequal ones only Scheffé,
    // Tukey-Kramer and Bonferroni-Dunn; Scheffé on the design's error df 10.
    bench.method.DoPostHocForN_Way_OneWay(design.get(), 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(DriverHeadings(bench),
              (std::vector<std::string>{"Scheffé Test / A", "Tukey's HSD Test / A", "Fisher's LSD Test / A",
                                        "Tukey B Test / A", "Tukey-Kramer Test / A", "Newman-Keuls Test / A",
                                        "Bonferroni-Dunn Test / A", "Scheffé Test / B", "Tukey-Kramer Test / B",
                                        "Bonferroni-Dunn Test / B"}))
        << ResultTableCellTexts(bench.viewer.tables[0]);
    EXPECT_STREQ(bench.viewer.tables[0]->GetPointerToCellContent(2, 0), "A");
    EXPECT_TRUE(HasCell(bench.viewer.tables[0], "2.865|"));   // sqrt(2 qf(0.95, 2, 10))
    EXPECT_TRUE(HasCell(bench.viewer.tables[7], "2.228|"));   // sqrt(qf(0.95, 1, 10))
    EXPECT_EQ(bench.method.comparesConditions, 0);

    // The cells of A × B (unequal): Scheffé and Tukey-Kramer only, named A:..-B:.. A-major.
    size_t from = bench.viewer.tables.size();
    bench.method.DoPostHocForN_Way_Two_wayTables(design.get(), nullptr, 0, 1, 1, 1, 1, 1, 1, 0);
    ASSERT_EQ(bench.viewer.tables.size(), from + 2);
    EXPECT_EQ(DriverHeadings(bench, from), (std::vector<std::string>{"Scheffé Test", "Tukey-Kramer Test"}));
    const std::string cells = PairRowsOf(bench.viewer.tables[from]);
    EXPECT_EQ(cells.substr(0, cells.find('|')), "A:c0-B:c0 !Ivs.; A:c0-B:c1");
    EXPECT_TRUE(HasCell(bench.viewer.tables[from], "4.078|"));   // 6 cells: sqrt(5 qf(0.95, 5, 10))

    // A third factor of 2 levels: one set of slices per level, titled, without asking.
    ClearModalScripts();
    auto three = DriverDesign({a, b, c}, {3, 2, 2}, y);
    from = bench.viewer.tables.size();
    bench.method.DoPostHocForN_Way_Two_way_TablesEntry(three.get(), 0, 0, 1, 0, 0, 0, 0, 0);
    ASSERT_EQ(bench.viewer.tables.size(), from + 2);
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_STREQ(bench.viewer.tables[from]->GetPointerToCellContent(2, 0), "C = c0");
    EXPECT_STREQ(bench.viewer.tables[from + 1]->GetPointerToCellContent(2, 0), "C = c1");
    // Cycling visits every factor first and ends in the starting order.
    from = bench.viewer.tables.size();
    bench.method.DoPostHocForN_Way_Two_way_TablesEntry(three.get(), 0, 0, 1, 0, 0, 0, 0, 1);
    ASSERT_EQ(bench.viewer.tables.size(), from + 2 + 3 + 2);
    EXPECT_STREQ(bench.viewer.tables[from + 2]->GetPointerToCellContent(2, 0), "A = c0");
    EXPECT_STREQ(three->GetPointerToCategoricalVariableName(0), "A");

    // Further factors of 8 and 3 levels make 24 slices: asked with the table count, and
    // nothing on Cancel.
    std::vector<long> d8, d3, a24, b24;
    std::vector<double> y24;
    for (long j = 0; j < 24; ++j) a24.push_back(j % 3), b24.push_back(j % 2), d8.push_back(j % 8), d3.push_back(j % 3), y24.push_back(j);
    auto four = DriverDesign({a24, b24, d8, d3}, {3, 2, 8, 3}, y24);
    from = bench.viewer.tables.size();
    ScriptStandardAlert(kAlertStdAlertCancelButton);
    bench.method.DoPostHocForN_Way_Two_way_TablesEntry(four.get(), 0, 0, 1, 0, 0, 1, 0, 0);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "The total number of tables that may be generated is: 48 tables !");
    EXPECT_EQ(bench.viewer.tables.size(), from);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ClearModalScripts();
}

} // namespace
