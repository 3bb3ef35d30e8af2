// The one-way analysis of variance method through the harness: its controls, the level's
// range, both data layouts, the ANOVA table of NIST's certified datasets, the homogeneity and
// mean tables, empty and single-value groups, the comparisons' gates, text output and the
// diamond plot request.
#include "statistics/methods/anova/OneWayAnovaMethod.h"

#include "numerics/tests/NistReference.h"
#include "statistics/methods/anova/tests/CertifiedOneWaySets.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using OneWayAnovaMethodTest = AnalyserMethodTest;

// Groups as columns (layout 1), or one value column with a grouping column (layout 2).
std::vector<HeadlessColumn> OneWayColumns(const std::vector<std::vector<double>>& groups, bool split)
{
    // In the columns layout a group's place in the argument is its column number. In the split
    // layout column 0 is always the response and column 1 the group label, and the calls below
    // rely on both.
    std::vector<HeadlessColumn> columns;
    if (split) {
        HeadlessColumn values{"Value", kBXSubNumbers, {}}, group{"Group", kBXSubText, {}};
        // An empty group adds no row here, so its label never appears and the split layout cannot
        // show it. The columns layout keeps it as a column of blanks.
        for (size_t g = 0; g < groups.size(); ++g)
            for (double x : groups[g]) {
                values.values.push_back(AnalyserExact(x));
                group.values.push_back("G" + std::to_string(g + 1));
            }
        return {values, group};
    }
    // Columns are padded with empty cells to the longest group, so all have the same number of
    // rows. Groups of 3, 4 and 1 values give 4 rows, with one blank in the first column and three
    // in the last.
    size_t rows = 0;
    for (const auto& g : groups) rows = std::max(rows, g.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        HeadlessColumn column{"G" + std::to_string(g + 1), kBXSubNumbers, {}};
        for (size_t r = 0; r < rows; ++r) column.values.push_back(r < groups[g].size() ? AnalyserExact(groups[g][r]) : "");
        columns.push_back(column);
    }
    return columns;
}

// Couples one installed method with the harness for the length of a test. Check boxes and pop-up 2
// are not touched by Compute, so a test sets them directly and they stay set for its later runs
// until changed.
class OneWayRun {
public:
    // The controls have to exist before Compute sets them by index, hence the install here. The
    // harness is held by reference and must outlive this object.
    explicit OneWayRun(AnalyserMethodTest& t) : test(t), method(&t.bench.palette, 0) { t.Install(method); }
    // Sets the layout, output and level, chooses the variables and computes.
    std::string Compute(BXVirtualDataBase* view, long layout, std::vector<long> groups, long value = -1,
                        long split = -1, const char* level = "0.05", long output = 1)
    {
        auto& controls = test.bench.palette.controls;
        controls.SetPopUpValue(0, layout);
        controls.SetPopUpValue(1, output);
        controls.SetEditText(0, level);
        controls.SetSelectedRows(0, groups);
        // A negative column number stands for no selection. The rows are written on every run,
        // empty ones included, so that a choice made for one layout does not linger into a run
        // with the other.
        controls.SetSelectedRows(1, value < 0 ? std::vector<long>{} : std::vector<long>{value});
        controls.SetSelectedRows(2, split < 0 ? std::vector<long>{} : std::vector<long>{split});
        // The split column is not among the arguments here; it reaches the method only through the
        // selection in browser 2.
        return test.Compute(method, view, groups, value < 0 ? std::vector<long>{} : std::vector<long>{value});
    }
    AnalyserMethodTest& test;
    StatisticsOneWayAnova method;
};

TEST_F(OneWayAnovaMethodTest, ControlsLevelRangeAndExecutability)
{
    OneWayRun run(*this);
    auto& controls = bench.palette.controls;
    // The size checks are ASSERTs because the lines after them index into the lists; a shorter
    // list ends the test instead of being read past its end.
    ASSERT_EQ(controls.browsers.size(), 3u);
    EXPECT_EQ(controls.browsers[2].title, "Split by, Categorical");
    ASSERT_EQ(controls.popUps.size(), 3u);
    EXPECT_EQ(controls.popUps[0].label, "Data Layout:");
    // The output pop-up starts at 3, whereas Compute sets 1 unless told otherwise, so runs below
    // do not use the initial setting.
    EXPECT_EQ(controls.popUps[1].value, 3);
    ASSERT_EQ(controls.checkBoxes.size(), 9u);
    EXPECT_EQ(controls.checkBoxes[3].title, "Scheffé");
    EXPECT_EQ(controls.checkBoxGroupTitles.at(0), "Additional Output:");
    ASSERT_EQ(controls.editFields.size(), 1u);
    EXPECT_EQ(controls.editFields[0].label, "Multiple Comparisons α:");
    EXPECT_EQ(controls.editFields[0].text, "0.05");
    EXPECT_EQ(run.method.GetUniqueID(), 9);
    EXPECT_EQ(run.method.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(33)), 1);

    BXVirtualDataBase* view = sheets.AddWorksheet("A", OneWayColumns({{1, 2, 3}, {4, 5, 7}, {2, 2, 3}}, false));
    struct Case {
        const char* level;
        bool accepted;
    };
    // Both limits belong to the range: 0.15 and 0.01 pass, while 0.151 and 0.009, just beyond
    // them, are refused. An empty field gets the same message as a number out of range.
    for (const Case& c : {Case{"0.15", true}, Case{"0.01", true}, Case{"0.151", false}, Case{"0.009", false},
                          Case{"", false}}) {
        const std::string text = run.Compute(view, 1, {0, 1, 2}, -1, -1, c.level);
        EXPECT_EQ(text, c.accepted ? "" : "Post-Hoc test alpha outside legal range of 0.01 to 0.15\n") << c.level;
    }
    // Five runs, two of them accepted with one table each: a refused level leaves no table behind.
    EXPECT_EQ(bench.viewer.tables.size(), 2u);
    // One variable in layout 1: not executable, and nothing when computed anyway.
    controls.SetPopUpValue(0, 1);
    controls.SetSelectedRows(0, {0});
    // This call also enables and disables the browsers, so the checks of the enabled flags, here
    // and for layout 2, must come after it.
    EXPECT_EQ(run.method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    EXPECT_FALSE(controls.browsers[1].enabled);
    EXPECT_EQ(run.Compute(view, 1, {0}), "");
    EXPECT_EQ(bench.viewer.tables.size(), 2u);
    controls.SetPopUpValue(0, 2);
    // Compute has just emptied browsers 1 and 2, so layout 2 needs both choices made again: column
    // 0 as the value and column 1 as the grouping.
    controls.SetSelectedRows(1, {0});
    controls.SetSelectedRows(2, {1});
    EXPECT_EQ(run.method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    EXPECT_FALSE(controls.browsers[0].enabled);
}

TEST_F(OneWayAnovaMethodTest, CertifiedDatasetsPrintTheirCertifiedValues)
{
    OneWayRun run(*this);
    // Each set is run in both layouts against the same expected figures, so a difference between
    // the two ways of reading groups shows up as a failure in one of them.
    for (const CertifiedOneWaySet& d : kCertifiedOneWaySets) {
        const CertifiedOneWay c = ReadCertifiedOneWay(d);
        // Without this stop a set that could not be read would be run with missing groups and fail
        // in confusing ways.
        ASSERT_TRUE(c.read.ok) << d.file;
        for (bool split : {false, true}) {
            SCOPED_TRACE(std::string(d.file) + (split ? " split" : " columns"));
            BXVirtualDataBase* view = sheets.AddWorksheet(d.file, OneWayColumns(c.read.groups, split));
            std::vector<long> all;
            for (int g = 0; g < d.groups; ++g) all.push_back(g);
            // Tables pile up in the viewer over the whole loop, so the count is compared with the
            // one just before the run. Exactly one more also shows that no optional table came
            // along.
            const size_t before = bench.viewer.tables.size();
            if (split)
                run.Compute(view, 2, {}, 0, 1);
            else
                run.Compute(view, 1, all);
            ASSERT_EQ(bench.viewer.tables.size(), before + 1);
            ExpectTheCertifiedAnovaRows(c, [this](long column, long row) { return Cell(column, row); });
            sheets.CloseWorksheet(view);
        }
    }
    // The two leading separators are the empty cells 0 and 1 of the first row; the title stands in
    // column 2.
    EXPECT_EQ(ResultTableCellTexts(bench.Last()).substr(0, 36), "||Single-Factor Between-Subjects ANO");
}

TEST_F(OneWayAnovaMethodTest, EmptyAndSingleValueGroupsMeanTableAndComparisonGates)
{
    OneWayRun run(*this);
    auto& controls = bench.palette.controls;
    controls.SetCheckBoxValue(8, 1);   // mean table
    controls.SetCheckBoxValue(4, 1);   // Tukey's HSD
    // The empty third group takes no part: two groups, df 1 and 4, one comparison.
    BXVirtualDataBase* view =
        sheets.AddWorksheet("E", OneWayColumns({{1, 2, 3}, {4, 5, 6}, {}}, false));
    EXPECT_EQ(run.Compute(view, 1, {0, 1, 2}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 3u);
    BXTableObjects* anova = bench.viewer.tables[0];
    // Worked by hand: the means are 2 and 5 around 3.5, so the between sum is 3·1.5² + 3·1.5² =
    // 13.5 on 1 degree. The within sum is 2 + 2 = 4 on 4 degrees, a mean square of 1, and F = 13.5
    // / 1.
    EXPECT_STREQ(anova->GetPointerToCellContent(2, 2), "1");
    EXPECT_STREQ(anova->GetPointerToCellContent(2, 3), "4");
    EXPECT_STREQ(anova->GetPointerToCellContent(4, 2), "13.5");
    BXTableObjects* means = bench.viewer.tables[1];
    // Two heading rows and one row for each chosen column; the empty group keeps its row although
    // the analysis ignores it.
    ASSERT_EQ(means->GetNumRows(), 5);
    // Limits mean ∓ t·√(MS within / n) with t on 4 degrees, R's qt(0.975, 4) = 2.776445 (the
    // percent-point approximation's 2.7909 gave 0.388733 and 3.61127); the empty group's row
    // stays empty.
    EXPECT_EQ(ResultTableCellTexts(means).substr(ResultTableCellTexts(means).find("\nG1")),
              "\nG1|3|2|1|0.57735|0.57735|0.397019|3.60298\n"
              "G2|3|5|1|0.57735|0.57735|3.39702|6.60298\n|||||||\n");
    // ptukey(5.196, 2, 4) = 0.0213.
    EXPECT_EQ(PairRowsOf(bench.viewer.tables[2]), "G1 !Ivs.; G2|-3.000|5.196|0.021|Yes\n");

    // A group of one value: "Undefined" deviation and error, no limits; unequal sizes gate
    // four comparisons.
    for (int box = 0; box <= 6; ++box) controls.SetCheckBoxValue(box, 1);
    // Sizes 3, 4 and 1. The mean table's box 8 is still ticked from the run above, so this run
    // makes that table too.
    BXVirtualDataBase* uneven = sheets.AddWorksheet("U", OneWayColumns({{1, 2, 3}, {4, 5, 6, 8}, {7}}, false));
    // Seven comparisons are ticked: four are refused with a line each, in this order, and the
    // other three each give a table.
    EXPECT_EQ(run.Compute(uneven, 1, {0, 1, 2}),
              "Fisher LSD test was skipped because the group sizes are not equal.\n"
              "Newman-Keuls test was skipped because the group sizes are not equal.\n"
              "Tukey HSD test was skipped because the group sizes are not equal.\n"
              "Tukey B test was skipped because the group sizes are not equal.\n");
    // Three tables are left from the first run, so this run's begin at index 3: ANOVA at 3, means
    // at 4, comparisons from 5 to 7.
    ASSERT_EQ(bench.viewer.tables.size(), 8u);   // ANOVA, means, Bonferroni, Scheffé, Tukey-Kramer
    const std::string meanRows = ResultTableCellTexts(bench.viewer.tables[4]);
    EXPECT_NE(meanRows.find("\nG3|1|7|Undefined|Undefined|"), std::string::npos) << meanRows;
    // G3 is the last row, so the text ends with its two limits; both being blank leaves only
    // separators before the line end.
    EXPECT_EQ(meanRows.substr(meanRows.size() - 3), "||\n");
    EXPECT_STREQ(bench.viewer.tables[5]->GetPointerToCellContent(2, 0), "Bonferroni Test for Differences Between Means");
    EXPECT_STREQ(bench.viewer.tables[6]->GetPointerToCellContent(2, 0), "Scheffé Test");
    EXPECT_STREQ(bench.viewer.tables[7]->GetPointerToCellContent(2, 0), "Tukey-Kramer Test");
}

TEST_F(OneWayAnovaMethodTest, TextOutputDiamondPlotAndGroupingLayout)
{
    OneWayRun run(*this);
    auto& controls = bench.palette.controls;
    controls.SetCheckBoxValue(7, 1);   // homogeneity, also in text mode
    controls.SetPopUpValue(2, 2);
    BXVirtualDataBase* view = sheets.AddWorksheet("T", OneWayColumns({{1, 2, 3}, {4, 5, 7}, {2, 2, 3}}, false));
    // Output 4 sends the ANOVA to the text. The homogeneity results appear there as well as in a
    // table, which is therefore the only table of this run.
    const std::string text = run.Compute(view, 1, {0, 1, 2}, -1, -1, "0.05", 4);
    EXPECT_EQ(text.substr(0, 60), "Single-Factor Between-Subjects ANOVA (Independent Samples)\n\n");
    EXPECT_NE(text.find("\n\tSum of Squares\td.f.\tMean Square\tF-Ratio\tP-Value\nBetween Groups \t"),
              std::string::npos);
    EXPECT_NE(text.find("\nTotal \t"), std::string::npos);
    EXPECT_NE(text.find("\nHartley's Fmax test statistic: "), std::string::npos);
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_STREQ(bench.Last()->GetPointerToCellContent(0, 0), "Tests for Homogeneity of Variance");
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    const auto& diamond = bench.viewer.charts[0];
    EXPECT_EQ(diamond.request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(diamond.chartType, bxBoxAndWhisker);
    // In the columns layout the chart's first box receives all group columns; in the grouping
    // layout further down, the value and the grouping column go to separate boxes.
    EXPECT_EQ(diamond.boxes[0], (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(diamond.checkBoxes, (std::vector<long>{0, 0, 0, 1}));
    EXPECT_EQ(diamond.popUps, std::vector<long>{13});

    // Layout 2: three categories name the groups; the chart is 84 with v and s.
    controls.SetCheckBoxValue(7, 0);
    // Homogeneity is now off and Tukey's HSD on, so the next run adds two tables, ANOVA and
    // comparison, to the one already there.
    controls.SetCheckBoxValue(4, 1);
    controls.SetPopUpValue(2, 1);
    // The same three groups as above in long form: clay 1, 2, 3; sand 4, 5, 7; loam 2, 2, 3.
    BXVirtualDataBase* split = sheets.AddWorksheet(
        "S", {{"Yield", kBXSubNumbers, {"1", "4", "2", "2", "5", "2", "3", "7", "3"}},
              {"Soil", kBXSubText, {"clay", "sand", "loam", "clay", "sand", "loam", "clay", "sand", "loam"}}});
    run.Compute(split, 2, {}, 0, 1, "0.05", 3);
    ASSERT_EQ(bench.viewer.tables.size(), 3u);
    // Clay is paired with sand first, which follows the order of first appearance; alphabetical
    // order would put loam second. The difference is 2 − 5.333 = −3.333, and the comparison stops
    // after "-3.".
    EXPECT_EQ(PairRowsOf(bench.viewer.tables[2]).substr(0, 20), "clay !Ivs.; sand|-3.");
    ASSERT_EQ(bench.viewer.charts.size(), 2u);
    EXPECT_EQ(bench.viewer.charts[1].request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
    EXPECT_EQ(bench.viewer.charts[1].chartType, 84);
    EXPECT_EQ(bench.viewer.charts[1].boxes[0], std::vector<long>{0});
    EXPECT_EQ(bench.viewer.charts[1].boxes[1], std::vector<long>{1});
}

} // namespace
