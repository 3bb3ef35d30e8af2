// The one-way between-subjects analyses of both worksheet layouts through the harness:
// identity and controls as the factory makes them, the level's range, NIST's certified
// datasets, R's tables on an unbalanced design, empty, single-value and constant groups,
// the comparison gates, the Dunnett control in both layouts, category order and the chart,
// and runs repeated over unchanged data and after a write.
#include "statistics/anova/oneway/OneWayBetweenSubjects.h"

#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/tests/NistReference.h"
#include "statistics/methods/anova/tests/CertifiedOneWaySets.h"
#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include "statistics/anova/oneway/tests/oracle/AnovaComparisons.inc"
#include "statistics/anova/oneway/tests/oracle/AnovaMethods.inc"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using OneWayBetweenSubjectsTest = AnalyserMethodTest;

// Layout II: one column per group (blank cells below a shorter group). Layout I: a value
// column and a group column naming each row's group by names[g].
std::vector<HeadlessColumn> BsColumns(const std::vector<std::vector<double>>& groups, bool grouping,
                                      std::vector<std::string> names = {})
{
    for (size_t g = names.size(); g < groups.size(); ++g) names.push_back("G" + std::to_string(g + 1));
    std::vector<HeadlessColumn> columns;
    if (grouping) {
        HeadlessColumn values{"Value", kBXSubNumbers, {}}, group{"Group", kBXSubText, {}};
        for (size_t g = 0; g < groups.size(); ++g)
            for (double x : groups[g]) {
                values.values.push_back(std::isnan(x) ? "" : AnalyserExact(x));
                group.values.push_back(names[g]);
            }
        return {values, group};
    }
    size_t rows = 0;
    for (const auto& g : groups) rows = std::max(rows, g.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        HeadlessColumn column{names[g], kBXSubNumbers, {}};
        for (size_t r = 0; r < rows; ++r)
            column.values.push_back(r < groups[g].size() && !std::isnan(groups[g][r]) ? AnalyserExact(groups[g][r]) : "");
        columns.push_back(column);
    }
    return columns;
}

std::vector<std::vector<double>> BsSplit(const double* values, const int* sizes, int k)
{
    std::vector<std::vector<double>> groups;
    for (int g = 0; g < k; ++g) {
        groups.emplace_back(values, values + sizes[g]);
        values += sizes[g];
    }
    return groups;
}

// One method of either layout, made by the factory as the palette makes it.
class BsRun {
public:
    BsRun(AnalyserMethodTest& t, bool grouping)
        : test(t),
          method(StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&t.bench.palette, grouping ? 88 : 17))
    {
        t.Install(*method);
    }
    // Layout II: first = the group variables, second = the Dunnett control. Layout I:
    // first = {response}, second = {grouping}.
    std::string Compute(BXVirtualDataBase* view, std::vector<long> first, std::vector<long> second = {},
                        const char* level = "0.05", long output = 1)
    {
        auto& controls = test.bench.palette.controls;
        controls.SetPopUpValue(0, output);
        controls.SetEditText(0, level);
        return test.Compute(*method, view, first, second);
    }
    AnalyserMethodTest& test;
    std::unique_ptr<StatisticsBaseClass> method;
};

// Every row of a table below its heading rows, cells joined by "|".
std::string BsRows(BXTableObjects* t, long from)
{
    const std::string all = ResultTableCellTexts(t);
    size_t at = 0;
    for (long r = 0; r < from && at != std::string::npos; ++r) at = all.find('\n', at) + 1;
    return at == std::string::npos ? "" : all.substr(at);
}

TEST_F(OneWayBetweenSubjectsTest, IdentityControlsEnablingAndTheLevelsRange)
{
    struct Layout {
        bool grouping;
        int uniqueID;
        const char* name;
        const char* browser0;
        const char* browser1;
        size_t editFields;
    };
    for (const Layout& l : {Layout{false, 119, "One-way between-subjects ANOVA (worksheet layout II)",
                                   "K > 2 Response Vars (Num)", "Dunnett Control Group", 1},
                            Layout{true, 120, "One-way between-subjects ANOVA (worksheet layout I)",
                                   "Response, 1 Numeric", "Factor (Grouping Variable)", 2}}) {
        SCOPED_TRACE(l.name);
        bench.palette.controls = {};
        installed = nullptr;
        BsRun run(*this, l.grouping);
        StatisticsBaseClass& m = *run.method;
        EXPECT_EQ(m.GetUniqueID(), l.uniqueID);
        EXPECT_STREQ(m.GetPointerToYourMethodName(), l.name);
        EXPECT_EQ(m.WhatCategoryIsYourPrimaryCategory(), 0);
        EXPECT_EQ(m.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(33)), 1);
        EXPECT_EQ(m.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(1)), 0);
        auto& c = bench.palette.controls;
        ASSERT_EQ(c.browsers.size(), 2u);
        EXPECT_EQ(c.browsers[0].title, l.browser0);
        EXPECT_EQ(c.browsers[1].title, l.browser1);
        ASSERT_EQ(c.popUps.size(), 2u);
        EXPECT_EQ(c.popUps[0].value, 1);
        EXPECT_EQ(c.popUps[1].value, 1);
        ASSERT_EQ(c.checkBoxes.size(), 10u);
        EXPECT_EQ(c.checkBoxes[0].title, "Bonferroni-Dunn");
        EXPECT_EQ(c.checkBoxes[7].title, "Dunnett");
        EXPECT_EQ(c.checkBoxes[9].title, "Mean Table");
        EXPECT_EQ(c.checkBoxGroupTitles.at(0), "Additional Output:");
        ASSERT_EQ(c.editFields.size(), l.editFields);
        EXPECT_EQ(c.editFields[0].label, "Multiple Comparisons α:");
        EXPECT_EQ(c.editFields[0].text, "0.05");
        if (l.grouping) EXPECT_EQ(c.editFields[1].label, "Dunnett Control Group ID:");
        if (l.grouping) EXPECT_EQ(c.editFields[1].text, "Edit");

        // Compute needs two variables (II) or a response and a factor (I); Dunnett opens the
        // control's browser (II) or its name field (I).
        c.SetSelectedRows(0, {0});
        c.SetSelectedRows(1, {});
        EXPECT_EQ(m.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
        if (l.grouping) {
            EXPECT_FALSE(c.editFields[1].enabled);
        } else {
            EXPECT_FALSE(c.browsers[1].enabled);
        }
        c.SetCheckBoxValue(7, 1);
        c.SetSelectedRows(l.grouping ? 1 : 0, l.grouping ? std::vector<long>{1} : std::vector<long>{0, 1});
        EXPECT_EQ(m.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
        EXPECT_TRUE(l.grouping ? c.editFields[1].enabled : c.browsers[1].enabled);
        c.SetCheckBoxValue(7, 0);

        BXVirtualDataBase* view = sheets.AddWorksheet("L", BsColumns({{1, 2, 3}, {4, 5, 7}}, l.grouping));
        const size_t before = bench.viewer.tables.size();
        struct Level {
            const char* text;
            bool accepted;
        };
        for (const Level& v : {Level{"0.01", true}, Level{"0.15", true}, Level{"0.009", false}, Level{"0.151", false},
                               Level{"", false}}) {
            const std::string text = l.grouping ? run.Compute(view, {0}, {1}, v.text) : run.Compute(view, {0, 1}, {}, v.text);
            EXPECT_EQ(text, v.accepted ? "" : "Post-Hoc test alpha outside legal range of 0.01 to 0.15\n") << v.text;
        }
        EXPECT_EQ(bench.viewer.tables.size(), before + 2);
        EXPECT_DOUBLE_EQ(m.postHocAlpha, UNDEFINED_VALUE);
        run.Compute(view, l.grouping ? std::vector<long>{0} : std::vector<long>{0, 1}, l.grouping ? std::vector<long>{1} : std::vector<long>{}, "0.1");
        EXPECT_DOUBLE_EQ(m.postHocAlpha, 0.1);
        // Only layout I keeps the level as its first alpha too.
        EXPECT_DOUBLE_EQ(m.alpha, l.grouping ? 0.1 : 0.05);
        sheets.CloseWorksheet(view);
    }
}

TEST_F(OneWayBetweenSubjectsTest, CertifiedDatasetsPrintTheirCertifiedValuesInBothLayouts)
{
    for (bool grouping : {false, true}) {
        bench.palette.controls = {};
        installed = nullptr;
        BsRun run(*this, grouping);
        for (const CertifiedOneWaySet& d : kCertifiedOneWaySets) {
            SCOPED_TRACE(std::string(d.file) + (grouping ? " layout I" : " layout II"));
            const CertifiedOneWay c = ReadCertifiedOneWay(d);
            ASSERT_TRUE(c.read.ok);
            BXVirtualDataBase* view = sheets.AddWorksheet(d.file, BsColumns(c.read.groups, grouping));
            std::vector<long> all;
            for (int g = 0; g < d.groups; ++g) all.push_back(g);
            const size_t before = bench.viewer.tables.size();
            if (grouping)
                run.Compute(view, {0}, {1});
            else
                run.Compute(view, all);
            ASSERT_EQ(bench.viewer.tables.size(), before + 1);
            ExpectTheCertifiedAnovaRows(c, [this](long column, long row) { return Cell(column, row); });
            EXPECT_EQ(Cell(1, 4), AnalyserG(c.between + c.within));
            sheets.CloseWorksheet(view);
        }
    }
    EXPECT_STREQ(bench.Last()->GetPointerToCellContent(2, 0),
                 "Single-Factor Between-Subjects ANOVA (Independent Samples)");
}

TEST_F(OneWayBetweenSubjectsTest, AnUnbalancedDesignGivesRsTablesAndAnEmptyCategoryTakesNoPart)
{
    const auto groups = BsSplit(kOneWayValues, kOneWaySizes, 4);
    // Layout I with a fifth category whose responses are all blank: it takes no part in
    // the analysis (df 3 and 22, as R without it) and its mean-table row stays blank.
    auto withEmpty = groups;
    withEmpty.push_back({NAN, NAN});
    BsRun run(*this, true);
    auto& c = bench.palette.controls;
    c.SetCheckBoxValue(0, 1);   // Bonferroni-Dunn
    c.SetCheckBoxValue(3, 1);   // Scheffé
    c.SetCheckBoxValue(8, 1);   // homogeneity
    c.SetCheckBoxValue(9, 1);   // means
    BXVirtualDataBase* view = sheets.AddWorksheet("U", BsColumns(withEmpty, true));
    EXPECT_EQ(run.Compute(view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 5u);
    const std::string anova = BsRows(bench.viewer.tables[0], 2);
    EXPECT_EQ(anova, "Between Groups|" + AnalyserG(kOneWayAnova[0]) + "|3|" + AnalyserG(kOneWayAnova[6]) + "|" +
                         AnalyserG(kOneWayAnova[8]) + "|< 0.001\nWithin Groups (Error)|" + AnalyserG(kOneWayAnova[1]) + "|22|" +
                         AnalyserG(kOneWayAnova[7]) + "||\nTotal|" + AnalyserG(kOneWayAnova[2]) + "|25|||\n");
    BXTableObjects* h = bench.viewer.tables[1];
    EXPECT_EQ(std::string(h->GetPointerToCellContent(1, 4)), AnalyserG(kOneWayAnova[10]));
    EXPECT_EQ(std::string(h->GetPointerToCellContent(2, 4)), "3");
    char p[16];
    std::snprintf(p, sizeof p, "%.3f", kOneWayAnova[11]);
    EXPECT_EQ(std::string(h->GetPointerToCellContent(4, 4)), p);
    EXPECT_EQ(std::string(h->GetPointerToCellContent(2, 3)), "4 & 7");

    BXTableObjects* means = bench.viewer.tables[2];
    EXPECT_STREQ(means->GetPointerToCellContent(2, 0), "Mean Table");
    ASSERT_EQ(means->GetNumRows(), 7);
    std::string expected;
    for (int g = 0; g < 4; ++g) {
        expected += "G" + std::to_string(g + 1) + "|" + std::to_string(kOneWaySizes[g]);
        for (int i = 0; i < 6; ++i) expected += "|" + AnalyserG(kOneWayMeans[6 * g + i]);
        expected += "\n";
    }
    EXPECT_EQ(BsRows(means, 2), expected + "|||||||\n");

    // The first pair of each: the difference, statistic and p or critical value as R gives them.
    char d[32], t[32], tp[16], crit[32];
    std::snprintf(d, sizeof d, "%10.3f", kOneWayPair[0]);
    std::snprintf(t, sizeof t, "%10.3f", std::fabs(kOneWayPair[1]));
    std::snprintf(tp, sizeof tp, "%.3f", kOneWayPair[2]);
    std::snprintf(crit, sizeof crit, "%.3f", kOneWayPair[4]);
    const std::string bonferroni = PairRowsOf(bench.viewer.tables[3]);
    EXPECT_EQ(bonferroni.substr(0, bonferroni.find('\n')),
              std::string("G1 !Ivs.; G2|") + d + "|" + t + "|" + tp + "|No");
    const std::string scheffe = PairRowsOf(bench.viewer.tables[4]);
    EXPECT_NE(scheffe.find(std::string(" ") + crit + "|No\n"), std::string::npos) << scheffe;
}

TEST_F(OneWayBetweenSubjectsTest, ComparisonGatesSingleAndConstantGroupsAndTukeyAgainstR)
{
    BsRun run(*this, false);
    auto& c = bench.palette.controls;
    for (int box = 0; box <= 7; ++box) c.SetCheckBoxValue(box, 1);
    // Sizes 5, 5 and 6: the five tests that need equal sizes say so; the other three run.
    BXVirtualDataBase* uneven =
        sheets.AddWorksheet("S", BsColumns({{1, 2, 3, 4, 5}, {2, 3, 4, 5, 7}, {3, 4, 5, 6, 7, 9}}, false));
    EXPECT_EQ(run.Compute(uneven, {0, 1, 2}, {0}),
              "Fisher LSD test was skipped because the group sizes are not equal.\n"
              "Newman-Keuls test was skipped because the group sizes are not equal.\n"
              "Tukey HSD test was skipped because the group sizes are not equal.\n"
              "Tukey B test was skipped because the group sizes are not equal.\n"
              "Dunnett test was skipped because the group sizes are not equal.\n");
    ASSERT_EQ(bench.viewer.tables.size(), 4u);
    EXPECT_STREQ(bench.viewer.tables[1]->GetPointerToCellContent(2, 0), "Bonferroni-Dunn Test");
    EXPECT_STREQ(bench.viewer.tables[2]->GetPointerToCellContent(2, 0), "Scheffé Test");
    EXPECT_STREQ(bench.viewer.tables[3]->GetPointerToCellContent(2, 0), "Tukey-Kramer Test");

    // Equal groups: all eight tables; Tukey's p as R's TukeyHSD.
    const int three[3] = {6, 6, 6};
    BXVirtualDataBase* equal = sheets.AddWorksheet("E", BsColumns(BsSplit(kEqualValues, three, 3), false));
    EXPECT_EQ(run.Compute(equal, {0, 1, 2}, {0}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 13u);
    EXPECT_STREQ(bench.viewer.tables[12]->GetPointerToCellContent(2, 0), "Dunnett Test");
    const std::string tukey = PairRowsOf(bench.viewer.tables[9]);
    for (double p : kEqualTukeyP) {
        char text[16];
        if (p > 0.5)
            std::snprintf(text, sizeof text, "> 0.5");
        else
            std::snprintf(text, sizeof text, "%.3f", p);
        EXPECT_NE(tukey.find(std::string("|") + text + "|"), std::string::npos) << text << "\n" << tukey;
    }

    // A group of one value and constant groups: "Undefined" spread, no limits; no error
    // spread to judge the groups by, so F and its p stay empty.
    for (int box = 0; box <= 7; ++box) c.SetCheckBoxValue(box, 0);
    c.SetCheckBoxValue(9, 1);
    BXVirtualDataBase* flat = sheets.AddWorksheet("F", BsColumns({{2, 2, 2}, {5, 5}, {7}}, false));
    run.Compute(flat, {0, 1, 2});
    ASSERT_EQ(bench.viewer.tables.size(), 15u);
    EXPECT_STREQ(bench.viewer.tables[13]->GetPointerToCellContent(4, 2), "");
    EXPECT_STREQ(bench.viewer.tables[13]->GetPointerToCellContent(5, 2), "");
    EXPECT_STREQ(bench.viewer.tables[13]->GetPointerToCellContent(3, 3), "0");
    EXPECT_EQ(BsRows(bench.viewer.tables[14], 2), "G1|3|2|0|0|0|2|2\nG2|2|5|0|0|0|5|5\nG3|1|7|Undefined|Undefined|0||\n");
}

TEST_F(OneWayBetweenSubjectsTest, TheDunnettControlInBothLayouts)
{
    const std::vector<std::vector<double>> groups = {{1, 2, 3}, {4, 5, 6}, {2, 3, 5}, {8, 9, 9}};
    {
        // Layout II: a control outside the selection joins as group k + 1 everywhere.
        BsRun run(*this, false);
        auto& c = bench.palette.controls;
        c.SetCheckBoxValue(7, 1);
        c.SetCheckBoxValue(9, 1);
        BXVirtualDataBase* view = sheets.AddWorksheet("D", BsColumns(groups, false));
        EXPECT_EQ(run.Compute(view, {0, 1, 2}, {3}, "0.05", 2), "");
        ASSERT_EQ(bench.viewer.tables.size(), 3u);
        EXPECT_STREQ(bench.viewer.tables[0]->GetPointerToCellContent(2, 2), "3");
        EXPECT_STREQ(bench.viewer.tables[0]->GetPointerToCellContent(2, 3), "8");
        EXPECT_EQ(bench.viewer.tables[1]->GetNumRows(), 6);
        EXPECT_STREQ(bench.viewer.tables[1]->GetPointerToCellContent(0, 5), "G4");
        const std::string dunnett = ResultTableCellTexts(bench.viewer.tables[2]);
        EXPECT_NE(dunnett.find("Control: G4"), std::string::npos) << dunnett;
        EXPECT_EQ(PairRowsOf(bench.viewer.tables[2]).substr(0, 21), "G1 !Ivs.; Control|-6.");
        ASSERT_EQ(bench.viewer.charts.size(), 1u);
        EXPECT_EQ(bench.viewer.charts[0].chartType, 41);
        EXPECT_EQ(bench.viewer.charts[0].request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
        EXPECT_EQ(bench.viewer.charts[0].boxes[0], (std::vector<long>{0, 1, 2, 3}));
        EXPECT_EQ(bench.viewer.charts[0].checkBoxes, (std::vector<long>{0, 0, 0, 1}));
        EXPECT_EQ(bench.viewer.charts[0].popUps, std::vector<long>{13});
        // A control among the selection keeps its place; none chosen beeps, says so and runs on.
        run.Compute(view, {0, 1, 2}, {1});
        EXPECT_NE(ResultTableCellTexts(bench.Last()).find("Control: G2"), std::string::npos);
        EXPECT_EQ(run.Compute(view, {0, 1, 2}, {}),
                  "To perform a Dunnett comparison, a control group must be selected!\n");
        EXPECT_STREQ(bench.Last()->GetPointerToCellContent(2, 0), "Mean Table");
        EXPECT_EQ(bench.viewer.charts.size(), 1u);   // Output "Table": no chart
        sheets.CloseWorksheet(view);
    }
    bench.palette.controls = {};
    installed = nullptr;
    {
        // Layout I: the control's name matched ignoring case; categories in byte order
        // (upper case first); an unknown name is reported.
        BsRun run(*this, true);
        auto& c = bench.palette.controls;
        c.SetCheckBoxValue(7, 1);
        c.SetCheckBoxValue(9, 1);
        c.SetPopUpValue(1, 2);
        BXVirtualDataBase* view = sheets.AddWorksheet("N", BsColumns(groups, true, {"b", "A", "a", "B"}));
        c.SetEditText(1, "BEE");
        const size_t before = bench.viewer.tables.size();
        EXPECT_EQ(run.Compute(view, {0}, {1}), "Dunnett test was skipped because the control group was not found.\n");
        ASSERT_EQ(bench.viewer.tables.size(), before + 2);
        std::string order;
        for (long r = 2; r < 6; ++r) order += std::string(bench.Last()->GetPointerToCellContent(0, r)) + " ";
        EXPECT_EQ(order, "A B a b ");
        c.SetEditText(1, "a");
        EXPECT_EQ(run.Compute(view, {0}, {1}, "0.05", 2), "");
        const std::string dunnett = ResultTableCellTexts(bench.Last());
        EXPECT_NE(dunnett.find("Control: A"), std::string::npos) << dunnett;
        ASSERT_EQ(bench.viewer.charts.size(), 2u);
        EXPECT_EQ(bench.viewer.charts[1].chartType, 84);
        EXPECT_EQ(bench.viewer.charts[1].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
        EXPECT_EQ(bench.viewer.charts[1].boxes[0], std::vector<long>{0});
        EXPECT_EQ(bench.viewer.charts[1].boxes[1], std::vector<long>{1});
    }
}

// Dunnett's many-to-one critical values (the system's two-decimal table, interpolated in
// df and level) within 0.01 of multcomp's, with each difference and t as glht gives them;
// Hartley's Fmax as the variances give it and its 95 % critical value within 2 % of
// SuppDists' qmaxFratio, on tabled and interpolated df.
TEST_F(OneWayBetweenSubjectsTest, DunnettAndFmaxCriticalsAgainstMultcompAndSuppDists)
{
    BsRun run(*this, false);
    auto& c = bench.palette.controls;
    c.SetCheckBoxValue(7, 1);
    const double* values = kDunnettValues;
    const double* results = kDunnettResults;
    for (size_t d = 0; d < std::size(kDunnettCases) / 4; ++d) {
        const int k = (int)kDunnettCases[4 * d], n = (int)kDunnettCases[4 * d + 1];
        const std::vector<int> sizes(k, n);
        char level[16];
        std::snprintf(level, sizeof level, "%g", kDunnettCases[4 * d + 2]);
        std::vector<long> all;
        for (long g = 0; g < k; ++g) all.push_back(g);
        BXVirtualDataBase* view = sheets.AddWorksheet(("D" + std::to_string(d)).c_str(),
                                                  BsColumns(BsSplit(values, sizes.data(), k), false));
        EXPECT_EQ(run.Compute(view, all, {0}, level), "") << level;
        // Rows "Gg !Ivs.; Control|difference|statistic|critical|verdict".
        std::string rows = PairRowsOf(bench.Last());
        const double critical = results[0];
        for (int g = 1; g < k; ++g) {
            const std::string row = rows.substr(0, rows.find('\n'));
            rows.erase(0, row.size() + 1);
            std::vector<std::string> cells;
            for (size_t from = 0;;) {
                const size_t bar = row.find('|', from);
                cells.push_back(row.substr(from, bar - from));
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
            ASSERT_EQ(cells.size(), 5u) << row;
            EXPECT_EQ(cells[0], "G" + std::to_string(g + 1) + " !Ivs.; Control");
            // Three decimals: within half a unit of the last (a value on the rounding edge may go either way).
            EXPECT_NEAR(std::atof(cells[1].c_str()), results[2 * g - 1], 5.0001e-4) << row;
            EXPECT_NEAR(std::atof(cells[2].c_str()), std::fabs(results[2 * g]), 5.0001e-4) << row;
            EXPECT_NEAR(std::atof(cells[3].c_str()), critical, 0.01)
                << "k " << k << ", df " << kDunnettCases[4 * d + 3] << ", " << level;
            if (std::fabs(std::fabs(results[2 * g]) - critical) > 0.02)
                EXPECT_EQ(cells[4], std::fabs(results[2 * g]) > critical ? "Yes" : "No") << row;
        }
        values += k * n;
        results += 2 * k - 1;
        sheets.CloseWorksheet(view);
    }

    c.SetCheckBoxValue(7, 0);
    c.SetCheckBoxValue(8, 1);
    values = kFmaxValues;
    for (size_t f = 0; f < std::size(kFmaxCases) / 2; ++f) {
        const int k = (int)kFmaxCases[2 * f], n = (int)kFmaxCases[2 * f + 1];
        const std::vector<int> sizes(k, n);
        std::vector<long> all;
        for (long g = 0; g < k; ++g) all.push_back(g);
        BXVirtualDataBase* view = sheets.AddWorksheet(("F" + std::to_string(f)).c_str(),
                                                  BsColumns(BsSplit(values, sizes.data(), k), false));
        EXPECT_EQ(run.Compute(view, all), "");
        BXTableObjects* h = bench.Last();
        EXPECT_STREQ(h->GetPointerToCellContent(0, 3), "Hartley's !IFmax; test statistic");
        EXPECT_EQ(std::string(h->GetPointerToCellContent(1, 3)), AnalyserG(kFmaxResults[2 * f]));
        EXPECT_EQ(std::string(h->GetPointerToCellContent(2, 3)), std::to_string(k) + " & " + std::to_string(n - 1));
        const double want = kFmaxResults[2 * f + 1];
        EXPECT_NEAR(std::atof(h->GetPointerToCellContent(3, 3)), want, 0.02 * want) << "k " << k << ", df " << n - 1;
        values += k * n;
        sheets.CloseWorksheet(view);
    }
}

} // namespace

TEST_F(OneWayBetweenSubjectsTest, RunsAgainOnUnchangedDataGiveTheSameTablesAndAWriteIsSeenByTheNext)
{
    // Layout I with a blank response inside the second group: it takes no part, as in the
    // same data without it, on every run (the later ones read the split the view keeps).
    const auto groups = BsSplit(kOneWayValues, kOneWaySizes, 4);
    auto withHole = groups;
    withHole[1].insert(withHole[1].begin() + 1, NAN);
    BsRun run(*this, true);
    bench.palette.controls.SetCheckBoxValue(9, 1);   // means
    auto tablesOf = [&](BXVirtualDataBase* view) {
        const size_t before = bench.viewer.tables.size();
        EXPECT_EQ(run.Compute(view, {0}, {1}), "");
        std::string texts;
        for (size_t t = before; t < bench.viewer.tables.size(); ++t) texts += ResultTableCellTexts(bench.viewer.tables[t]);
        EXPECT_EQ(bench.viewer.tables.size(), before + 2);
        return texts;
    };
    const std::string expected = tablesOf(sheets.AddWorksheet("Plain", BsColumns(groups, true)));
    BXVirtualDataBase* view = sheets.AddWorksheet("Hole", BsColumns(withHole, true));
    for (int time = 0; time < 4; ++time) {
        SCOPED_TRACE(time);
        EXPECT_EQ(tablesOf(view), expected);
    }
    // The split the view kept and lent is still as built: the runs wrote nothing into it.
    int32_t response[1] = {0};
    auto groupValues = [](DefinedDataArrays* set) {
        std::vector<std::vector<double>> values;
        for (long g = 0; set && g < set->GetNumberOfDefinedVariables(); ++g)
            values.emplace_back(set->GetDefinedDFPArrays()[g], set->GetDefinedDFPArrays()[g] + set->GetNumberOfDefinedObjects());
        return values;
    };
    int lent = 0;
    DefinedDataArrays* kept = view->BuildDefinedDFPArraysSplitByVariablePackedToRead(response, 1, 1, -1, &lent);
    ASSERT_EQ(lent, 1);
    std::unique_ptr<DefinedDataArrays> fresh(view->BuildDefinedDFPArraysSplitByVariablePacked(response, 1, 1, -1));
    EXPECT_EQ(groupValues(kept), groupValues(fresh.get()));
    view->ReturnALentArrayBuild(kept);
    // The first response changed in the worksheet: the next run reads it.
    ASSERT_EQ(view->SetValue(0, 0, 99.0), 1);
    auto written = withHole;
    written[0][0] = 99.0;
    const std::string changed = tablesOf(view);
    EXPECT_NE(changed, expected);
    EXPECT_EQ(changed, tablesOf(sheets.AddWorksheet("Written", BsColumns(written, true))));
}
