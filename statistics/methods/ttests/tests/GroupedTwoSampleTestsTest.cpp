// The F-, Mann-Whitney, t- and z-tests of one response split by a grouping variable: their
// controls, the messages for a wrong number of categories, category order, the response
// row, the tables against their two-variable forms (checked against R and scipy) on the same
// values, the Mann-Whitney table for every pair of categories with its critical block, and
// the diamond request.
#include "statistics/methods/ttests/GroupedTwoSampleTests.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ranktests/RankTestMethods.h"
#include "statistics/methods/ranktests/tests/oracle/AnalyserRankTests.inc"
#include "statistics/methods/ttests/TTests.h"
#include "statistics/methods/ttests/tests/oracle/AnalyserGroupsR.inc"
#include "statistics/methods/ttests/tests/oracle/AnalyserTTests.inc"
#include "statistics/methods/variance/FTest.h"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using GroupedTwoSampleTestsTest = AnalyserMethodTest;

// The response of two samples one after the other, the grouping column naming each row's
// sample ("B" for the first, "A" for the second: categories come in order of first
// occurrence, not alphabetically); NaN cells are left out of both columns.
template <size_t N, size_t M>
std::vector<HeadlessColumn> GroupedColumns(const double (&first)[N], const double (&second)[M])
{
    // Both columns grow together through add, so row i of the group column always names the sample
    // of response i.
    HeadlessColumn response{"Response", kBXSubNumbers, {}}, group{"Group", kBXSubText, {}};
    auto add = [&](double v, const char* name) {
        if (std::isnan(v)) return;
        // Seventeen significant digits are enough to read a double back unchanged. The grouped
        // sheet therefore holds exactly the same values as the separate columns it is compared
        // with, and the tables can be matched as text.
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        response.values.push_back(text);
        group.values.push_back(name);
    };
    // The samples have to be added in this order, since the first name met becomes group 1. Adding
    // the second sample first would swap the groups and turn the sign of t and z.
    for (double v : first) add(v, "B");
    for (double v : second) add(v, "A");
    return {response, group};
}

// The rows of a table below its names' rows, for comparing a grouped table with its
// two-variable form.
std::string RowsFrom(BXTableObjects* table, long first)
{
    // The text has one line for each row with its cells split by "|". Each step moves past one
    // newline, so a first of 5 drops rows 0 to 4 and the result starts with row 5.
    const std::string all = ResultTableCellTexts(table);
    size_t at = 0;
    for (long row = 0; row < first && at != std::string::npos; ++row) at = all.find('\n', at) + 1;
    return all.substr(at);
}

TEST_F(GroupedTwoSampleTestsTest, ControlsOfTheFourMethods)
{
    // Each method gets its own bench, so the counts of browsers, pop-ups and edit fields below
    // belong to one method only.
    ResultTableBench benches[4];
    StatisticsF_Test_UnPaired_SplitByGroup f(&benches[0].palette, 77);
    StatisticsMann_Whitney_U_Test_SplitByGroup mw(&benches[1].palette, 78);
    StatisticsT_Test_UnPaired_SplitByGroup t(&benches[2].palette, 76);
    StatisticsZ_Test_UnPaired_SplitByGroup z(&benches[3].palette, 75);
    StatisticsBaseClass* methods[4] = {&f, &mw, &t, &z};
    // Only the t-test has pop-ups, one for the output and one for the placement of the chart.
    const size_t popUps[4] = {0, 0, 2, 0};
    const std::vector<std::string> edits[4] = {
        {"\xCE\xB1:"}, {}, {}, {"Sample 1 \xCF\x83\xC2\xB2:", "    Sample 2 \xCF\x83\xC2\xB2:"}};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(methods[m]->GetPointerToYourMethodName());
        auto& controls = benches[m].palette.controls;
        ASSERT_EQ(methods[m]->InstallYourControls(nullptr, nullptr), 1);
        ASSERT_EQ(controls.browsers.size(), 2u);
        EXPECT_EQ(controls.browsers[0].title, "Response, 1 Numeric");
        EXPECT_EQ(controls.browsers[1].title, "Grouping Variable");
        EXPECT_EQ(controls.browsers[1].flags, 2u);
        EXPECT_EQ(controls.popUps.size(), popUps[m]);
        ASSERT_EQ(controls.editFields.size(), edits[m].size());
        for (size_t e = 0; e < edits[m].size(); ++e) EXPECT_EQ(controls.editFields[e].label, edits[m][e]);
        // One row selected in each browser is enough for all four methods to allow Compute. This
        // holds for the F-test because its α field starts at a valid value, and for the z-test
        // although its variances are still blank.
        controls.SetSelectedRows(0, {0});
        controls.SetSelectedRows(1, {1});
        EXPECT_EQ(methods[m]->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    }
    EXPECT_EQ(benches[0].palette.controls.editFields[0].text, "0.05");
    EXPECT_EQ(benches[2].palette.controls.popUps[0].items,
              (std::vector<std::string>{"Table", "Table & Diamond Plot With CI(PEV)"}));
    // The F-test's α gates Compute: 0.5 is allowed, 0 and text that is no number are not.
    auto& fControls = benches[0].palette.controls;
    // The upper bound is tested from both sides: 0.5 is let through and 0.51 is not. The
    // selections made in the loop above are still in place, so α alone decides the answer.
    for (const char* alpha : {"0.5", "0", "0.51", "five"}) {
        fControls.SetEditText(0, alpha);
        EXPECT_EQ(f.CanYouExecuteAndEnableDisableYourNonExecuteControls(), std::string(alpha) == "0.5" ? 1 : 0) << alpha;
    }
}

TEST_F(GroupedTwoSampleTestsTest, TheTAndZTestsMatchTheirTwoVariableFormsWithGroupsInOrderOfFirstOccurrence)
{
    // The two sheets carry the same numbers in two layouts: stacked with a group name beside each
    // value, and as two columns side by side.
    BXVirtualDataBase* grouped = sheets.AddWorksheet("G", GroupedColumns(kTTestUnpairedX, kTTestUnpairedY));
    BXVirtualDataBase* separate =
        sheets.AddWorksheet("S", {AnalyserColumn("X", kTTestUnpairedX), AnalyserColumn("Y", kTTestUnpairedY)});
    ASSERT_TRUE(grouped && separate);
    StatisticsT_Test_UnPaired_SplitByGroup t(&bench.palette, 76);
    // The empty second list leaves the grouping browser without a selection, which must give a
    // message and no table; the count of 1 below confirms it.
    EXPECT_EQ(Compute(t, grouped, {0}, {}), "Insufficient Selections\n");
    EXPECT_EQ(Compute(t, grouped, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* table = bench.Last();
    // The two-variable table has 13 rows, and the response row makes 14.
    ASSERT_EQ(table->GetNumRows(), 14);
    char tText[32];
    std::snprintf(tText, sizeof tText, "%g", kTTestUnpairedExpected[0]);
    // Calling rfind with position 0 and comparing the result with 0 tests that the text starts
    // with the expected rows. It also pins "B" before "A", which an alphabetical order of
    // categories would reverse.
    EXPECT_EQ(ResultTableCellTexts(table).rfind(
                  "Unpaired Samples t-Test|\n|\nResponse Variable:|Response\nGroup 1:|B\nGroup 2:|A\n|\nt:|" +
                      std::string(tText) + "\n",
                  0),
              0u)
        << ResultTableCellTexts(table);
    // Row 2 is the response row, added after the table was built, so its font has to be checked on
    // its own.
    EXPECT_EQ(table->GetCellFontSize(0, 2), 8);
    ResultTableBench two;
    StatisticsT_Test_UnPaired pair(&two.palette, 9);
    ASSERT_EQ(pair.InstallYourControls(separate, nullptr), 1);
    two.palette.controls.SetSelectedRows(0, {0});
    two.palette.controls.SetSelectedRows(1, {1});
    RunCompute(&pair, &two.palette, separate);
    ASSERT_EQ(two.viewer.tables.size(), 1u);
    // The grouped table is read from one row further down because of the response row. Both texts
    // then start at the spacer below the names, and everything after it must agree to the
    // character.
    EXPECT_EQ(RowsFrom(table, 5), RowsFrom(two.Last(), 4)) << "the same test on the same values";

    StatisticsZ_Test_UnPaired_SplitByGroup z(&bench.palette, 75);
    Install(z, grouped);
    // Only the first variance is typed, so the refusal has to name sample 2. That shows that the
    // fields are read in order and that the first one was accepted.
    bench.palette.controls.SetEditText(0, "2.5");
    EXPECT_EQ(Compute(z, grouped, {0}, {1}), "No defined population variance for sample 2 !\n");
    bench.palette.controls.SetEditText(1, "1.5");
    EXPECT_EQ(Compute(z, grouped, {0}, {1}), "");
    ASSERT_EQ(bench.Last()->GetNumRows(), 13);
    EXPECT_EQ(Cell(0, 0), "Unpaired Samples z-Test");
    EXPECT_EQ(Cell(0, 3), "Group 1:");
    EXPECT_EQ(Cell(1, 4), "A");
    char zText[32];
    std::snprintf(zText, sizeof zText, "%g", kZTestUnpairedExpected[0]);
    // The two-variable z-test has z in row 8 and the one-tailed p in row 10; with the response row
    // they are looked for in rows 9 and 11.
    EXPECT_EQ(Cell(1, 9), zText);
    EXPECT_EQ(Cell(1, 11), "0.008");
    // A negative stated variance stops the grouped form as it stops the two-variable one.
    const size_t made = bench.viewer.tables.size();
    bench.palette.controls.SetEditText(1, "-1.5");
    EXPECT_EQ(Compute(z, grouped, {0}, {1}), "The population variance for sample 2 must be a number of 0 or more !\n");
    EXPECT_EQ(bench.viewer.tables.size(), made);
}

TEST_F(GroupedTwoSampleTestsTest, WrongNumbersOfCategoriesAndSmallGroups)
{
    // Blank group names take their rows out. "One" is left with the single category a, "Small" has
    // two values against four, and "Single" has one value against three.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "W", {{"Y", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
              {"Three", kBXSubText, {"a", "b", "c", "a", "b", "c", "a", "b", "c"}},
              {"One", kBXSubText, {"a", "a", "a", "a", "", "", "", "", ""}},
              {"Small", kBXSubText, {"a", "a", "b", "b", "b", "b", "", "", ""}},
              {"Single", kBXSubText, {"a", "b", "b", "b", "", "", "", "", ""}}});
    ASSERT_TRUE(view);
    // The count is the only difference between the two texts, so they also show that it is the
    // observed number of categories that is printed.
    const std::string wrong3 = "\n\nAn unpaired test requires 2 categories !\n\nNumber of categories observed: 3\r\n\n";
    const std::string wrong1 = "\n\nAn unpaired test requires 2 categories !\n\nNumber of categories observed: 1\r\n\n";
    StatisticsT_Test_UnPaired_SplitByGroup t(&bench.palette, 76);
    EXPECT_EQ(Compute(t, view, {0}, {1}), wrong3);
    StatisticsF_Test_UnPaired_SplitByGroup f(&bench.palette, 77);
    // The F-test adds a line of its own after the shared message, unlike the t- and z-tests.
    EXPECT_EQ(Compute(f, view, {0}, {1}), wrong3 + "Insufficient Data\r");
    // Two values in a group: "Too few Samples" instead of a bare carriage return.
    EXPECT_EQ(Compute(f, view, {0}, {3}), "Too few Samples\r");
    StatisticsZ_Test_UnPaired_SplitByGroup z(&bench.palette, 75);
    // The controls are installed first so that there are fields to type into. Both variances are
    // valid, which leaves the categories or group sizes as the only reason to refuse.
    Install(z, view);
    bench.palette.controls.SetEditText(0, "1");
    bench.palette.controls.SetEditText(1, "1");
    EXPECT_EQ(Compute(z, view, {0}, {2}), wrong1);
    // A group of one value: the t-test's message, for the z-test too.
    EXPECT_EQ(Compute(z, view, {0}, {4}), "\nThis method requires at least 2 data points in each sample !\n\n");
    EXPECT_EQ(Compute(t, view, {0}, {4}), "\nThis method requires at least 2 data points in each sample !\n\n");
    // Checked after all the refusals at once: none of them may have sent a table to the viewer.
    EXPECT_TRUE(bench.viewer.tables.empty());

    // The Mann-Whitney test takes every pair of the three categories.
    StatisticsMann_Whitney_U_Test_SplitByGroup mw(&bench.palette, 78);
    EXPECT_EQ(Compute(mw, view, {0}, {1}), "");
    // Three categories make 3 pairs, and each has its own table. The pairs run in order of first
    // occurrence, the earlier category always being group 1.
    ASSERT_EQ(bench.viewer.tables.size(), 3u);
    const char* pairs[3][2] = {{"a", "b"}, {"a", "c"}, {"b", "c"}};
    for (int i = 0; i < 3; ++i) {
        BXTableObjects* table = bench.viewer.tables[(size_t)i];
        EXPECT_STREQ(table->GetPointerToCellContent(0, 2), "Response Variable:");
        EXPECT_STREQ(table->GetPointerToCellContent(1, 3), pairs[i][0]);
        EXPECT_STREQ(table->GetPointerToCellContent(1, 4), pairs[i][1]);
    }
    // A single category leaves no pair to test, so here the method gives the same message as the
    // t- and z-tests.
    EXPECT_EQ(Compute(mw, view, {0}, {2}), wrong1);
}

TEST_F(GroupedTwoSampleTestsTest, MannWhitneyAndFTestMatchTheirTwoVariableForms)
{
    BXVirtualDataBase* grouped = sheets.AddWorksheet("G", GroupedColumns(kMannWhitneyX, kMannWhitneyY));
    BXVirtualDataBase* separate = sheets.AddWorksheet(
        "S", {AnalyserColumn("Before", kMannWhitneyX), AnalyserColumn("After", kMannWhitneyY)});
    ASSERT_TRUE(grouped && separate);
    StatisticsMann_Whitney_U_Test_SplitByGroup mw(&bench.palette, 78);
    EXPECT_EQ(Compute(mw, grouped, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* table = bench.Last();
    // Twenty rows include the block of critical values. The samples here are small enough for it;
    // without the block the table has 15 rows and "z:" moves up from row 17 to row 12.
    ASSERT_EQ(table->GetNumRows(), 20);
    EXPECT_EQ(Cell(1, 6), "55");   // R's U
    EXPECT_EQ(Cell(0, 12), "U (two-tailed) 0.05:");
    EXPECT_EQ(Cell(0, 17), "z:");
    EXPECT_EQ(Cell(1, 18), "0.088");
    // Row 11 is a thin spacer that keeps its divider, while the spacer in row 5 has none. The
    // response row has shifted both, so these checks show that the styles moved along with their
    // rows.
    EXPECT_EQ(table->GetCellHeight(0, 11), 3);
    EXPECT_EQ(table->ShouldColumnDividerBeDrawn(0, 5), 0);
    EXPECT_EQ(table->ShouldColumnDividerBeDrawn(1, 11), 1);
    EXPECT_EQ(table->GetCellFontStyle(0, 6), kBXItalic);
    ResultTableBench two;
    StatisticsMann_Whitney_U_Test pair(&two.palette, 24);
    ASSERT_EQ(pair.InstallYourControls(separate, nullptr), 1);
    two.palette.controls.SetSelectedRows(0, {0});
    two.palette.controls.SetSelectedRows(1, {1});
    RunCompute(&pair, &two.palette, separate);
    ASSERT_EQ(two.viewer.tables.size(), 1u);
    EXPECT_EQ(RowsFrom(table, 5), RowsFrom(two.Last(), 4));

    StatisticsF_Test_UnPaired_SplitByGroup f(&bench.palette, 77);
    Install(f, grouped);
    // The value typed as 0.1 is expected in the heading as 0.10, and the critical values compared
    // below belong to this level and not to the field's initial 0.05.
    bench.palette.controls.SetEditText(0, "0.1");
    EXPECT_EQ(Compute(f, grouped, {0}, {1}), "\r");
    BXTableObjects* ft = bench.Last();
    ASSERT_EQ(ft->GetNumRows(), 17);
    // The F-test names both groups side by side in one row of three columns, so the response row
    // goes in at row 3 and the common part starts at row 5.
    EXPECT_EQ(ResultTableCellTexts(ft).rfind(
                  "Unpaired Samples F-Test||\n||\n!ga; = 0.10||\nResponse Variable:|Response|\nGroups:|B|A\n", 0),
              0u)
        << ResultTableCellTexts(ft);
    // R's var.test(B, A): F, the two-tailed criticals at 0.10 and the two-sided p.
    char rows[160];
    std::snprintf(rows, sizeof rows, "%g", kRFTestByGroup[0]);
    EXPECT_EQ(Cell(1, 10), rows);
    std::snprintf(rows, sizeof rows, "%g , %g", kRFTestByGroup[4], kRFTestByGroup[5]);
    EXPECT_EQ(Cell(1, 15), rows);
    // The cell shows a rounded p, so the tolerance is half a unit of the third decimal.
    EXPECT_NEAR(std::strtod(Cell(1, 16).c_str(), nullptr), kRFTestByGroup[3], 5e-4) << Cell(1, 16);
    ResultTableBench fTwo;
    StatisticsF_Test_UnPaired fPair(&fTwo.palette, 10);
    ASSERT_EQ(fPair.InstallYourControls(separate, nullptr), 1);
    // The two-variable form needs the same α, as its critical values depend on it and the
    // comparison below is exact.
    fTwo.palette.controls.SetEditText(0, "0.1");
    fTwo.palette.controls.SetSelectedRows(0, {0});
    fTwo.palette.controls.SetSelectedRows(1, {1});
    RunCompute(&fPair, &fTwo.palette, separate);
    ASSERT_EQ(fTwo.viewer.tables.size(), 1u);
    EXPECT_EQ(RowsFrom(ft, 5), RowsFrom(fTwo.Last(), 4));
    // α outside (0, 0.5] is refused with the beep's message.
    bench.palette.controls.SetEditText(0, "0");
    EXPECT_EQ(Compute(f, grouped, {0}, {1}),
              "The Alpha value must be a number larger than 0 and smaller or equal 0.5.\n");
}

TEST_F(GroupedTwoSampleTestsTest, MannWhitneyCriticalBlockAndTiedRanks)
{
    struct Case {
        int n1, n2;
        std::vector<std::string> criticals;   // empty: no block
    };
    // Two size pairs with a block and one without. In the last case the first group has 21 values,
    // and the empty list stands for a table that goes straight on to z.
    const Case cases[] = {{10, 10, {"23", "16", "27", "19"}}, {3, 8, {"2", "-1", "3", "0"}}, {21, 5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n1 << " and " << c.n2);
        HeadlessColumn response{"Y", kBXSubNumbers, {}}, group{"G", kBXSubText, {}};
        // The groups interleave and also share some values. With 10 in each, the first runs 0, 2,
        // ... 18 and the second 1, 4, ... 28, so 4, 10 and 16 occur in both.
        for (int i = 0; i < c.n1; ++i) {
            response.values.push_back(std::to_string(i * 2));
            group.values.push_back("first");
        }
        for (int i = 0; i < c.n2; ++i) {
            response.values.push_back(std::to_string(i * 3 + 1));
            group.values.push_back("second");
        }
        StatisticsMann_Whitney_U_Test_SplitByGroup mw(&bench.palette, 78);
        // The tables of all the cases pile up on the same bench, so the checks look at the last
        // one only.
        Compute(mw, sheets.AddWorksheet("C", {response, group}), {0}, {1});
        ASSERT_FALSE(bench.viewer.tables.empty());
        if (c.criticals.empty()) {
            EXPECT_EQ(bench.Last()->GetNumRows(), 15);
            EXPECT_EQ(Cell(0, 12), "z:");
            continue;
        }
        ASSERT_EQ(bench.Last()->GetNumRows(), 20);
        // The four critical values stand in rows 12 to 15, in the order in which the case lists
        // them.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(1, 12 + i), c.criticals[(size_t)i]) << i;
    }
    // Two equal smallest values share rank 1.5: group 1 {1, 1} against {2, 3}.
    BXVirtualDataBase* tied = sheets.AddWorksheet(
        "T", {{"Y", kBXSubNumbers, {"1", "2", "1", "3"}}, {"G", kBXSubText, {"x", "y", "x", "y"}}});
    StatisticsMann_Whitney_U_Test_SplitByGroup mw(&bench.palette, 78);
    Compute(mw, tied, {0}, {1});
    // Rows 9 and 10 hold the mean ranks. The two 1s take ranks 1 and 2, so each counts as 1.5 and
    // the group's mean is (1.5 + 1.5) / 2 = 1.5. The values 2 and 3 take ranks 3 and 4, with a
    // mean of 3.5.
    EXPECT_EQ(Cell(1, 9), "1.5");
    EXPECT_EQ(Cell(1, 10), "3.5");
}

TEST_F(GroupedTwoSampleTestsTest, TheTTestAsksForTheClusteredDiamondPlot)
{
    // G has two categories and H has three, so the same response gives one run that produces a
    // table and one that is refused.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "D", {{"Y", kBXSubNumbers, {"1", "2", "3", "4"}}, {"G", kBXSubText, {"u", "u", "v", "v"}},
              {"H", kBXSubText, {"u", "v", "w", "w"}}});
    ASSERT_TRUE(view);
    StatisticsT_Test_UnPaired_SplitByGroup t(&bench.palette, 76);
    Install(t, view);
    // Output choice 2 is the table with the diamond plot, and placement 2 is the one expected to
    // arrive as a request for a new chart.
    bench.palette.controls.SetPopUpValue(0, 2);
    bench.palette.controls.SetPopUpValue(1, 2);
    for (long grouping : {1L, 2L}) {   // the request follows a wrong number of categories too
        // Cleared on each pass, so that the count of 1 cannot be met by the request of the pass
        // before.
        bench.viewer.charts.clear();
        Compute(t, view, {0}, {grouping});
        ASSERT_EQ(bench.viewer.charts.size(), 1u) << grouping;
        const auto& r = bench.viewer.charts[0];
        EXPECT_EQ(r.request, RecordingStatisticsViewer::ChartRequest::kNewChart);
        EXPECT_EQ(r.chartType, bxBoxAndWhiskerByGroup);
        // The response and the grouping variable go into separate boxes, unlike the two-variable
        // form, which puts both samples into one list. The check boxes and the pop-up value are
        // the same as in that form.
        EXPECT_EQ(r.boxes[0], std::vector<long>{0});
        EXPECT_EQ(r.boxes[1], std::vector<long>{grouping});
        EXPECT_EQ(r.checkBoxes, (std::vector<long>{0, 0, 0, 1}));
        EXPECT_EQ(r.popUps, std::vector<long>{13});
        EXPECT_EQ(r.dataKind, 255);
    }
}

}  // namespace
