// The single-factor analysis of covariance through the harness: R's one-way tables, the
// covariance table, adjusted means, equal-slopes test and correlations on an unbalanced
// design; padding with group means (sizes equal, the copies out of the df); incomplete
// pairs; the level's range; the comparison gates; the chart request and the row markers.
#include "statistics/anova/ancova/SingleFactorAncova.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/core/tests/ViewerDisplayTest.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include "statistics/anova/ancova/tests/oracle/Ancova.inc"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ViewerInteraction;

namespace {

using SingleFactorAncovaTest = AnalyserMethodTest;

// Rows Weight (x), Gain (y), Diet (group text); groups named "b", "C", "a" so that byte
// order (C, a, b) differs from the order of first occurrence. extra rows are appended.
std::vector<HeadlessColumn> AcColumns(std::vector<std::vector<std::string>> extra = {})
{
    static const char* const kNames[3] = {"C", "a", "b"};
    HeadlessColumn x{"Weight", kBXSubNumbers, {}}, y{"Gain", kBXSubNumbers, {}}, g{"Diet", kBXSubText, {}};
    const int n = (int)(sizeof kAncovaX / sizeof kAncovaX[0]);
    for (int i = n; i-- > 0;) {   // reversed, so group "b" (the last) comes first
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", kAncovaX[i]);
        x.values.push_back(text);
        std::snprintf(text, sizeof text, "%.17g", kAncovaY[i]);
        y.values.push_back(text);
        g.values.push_back(kNames[kAncovaGroup[i]]);
    }
    for (auto& row : extra) {
        x.values.push_back(row[0]);
        y.values.push_back(row[1]);
        g.values.push_back(row[2]);
    }
    return {x, y, g};
}

std::string AcCell(BXTableObjects* t, long c, long r)
{
    const char* text = t ? t->GetPointerToCellContent(c, r) : nullptr;
    return text ? text : "";
}

double AcValue(BXTableObjects* t, long c, long r)
{
    const std::string text = AcCell(t, c, r);
    return text.empty() ? NAN : std::atof(text.c_str());
}

void AcNear(double got, double want, double relative, const char* what)
{
    EXPECT_NEAR(got, want, std::fabs(want) * relative + 1e-12) << what;
}

// The pair rows of a comparison table of the adjusted means against R's pairs 1-2, 1-3,
// 2-3 (groups C, a, b): difference and statistic to the three decimals they print, the
// verdict, and p as printed ("< 0.001", "> 0.5" or three decimals) within pSlack of R's.
void AcExpectPairs(BXTableObjects* table, const double* statistic, long statisticStride, const double* p,
                   long pStride, double level, double pSlack)
{
    static const char* const kPairs[3] = {"C !Ivs.; a", "C !Ivs.; b", "a !Ivs.; b"};
    std::string rows = PairRowsOf(table), expected, got;
    for (int i = 0; i < 3; ++i) {
        char d[32], s[32];
        std::snprintf(d, sizeof d, "%2.3f", kAncovaScheffePairs[3 * i]);
        std::snprintf(s, sizeof s, "%2.3f", statistic[statisticStride * i]);
        const double want = p[pStride * i];
        const std::string row = rows.substr(0, rows.find('\n'));
        rows.erase(0, row.size() + 1);
        const size_t cut = row.rfind('|', row.rfind('|') - 1);
        expected += std::string(kPairs[i]) + "|" + d + "|" + s + "|" + (want <= level ? "Yes" : "No") + "\n";
        got += row.substr(0, cut) + row.substr(row.rfind('|')) + "\n";
        const std::string shown = row.substr(cut + 1, row.rfind('|') - cut - 1);
        if (shown == "< 0.001")
            EXPECT_LT(want, 0.001 + pSlack) << row;
        else if (shown == "> 0.5")
            EXPECT_GT(want, 0.5 - pSlack) << row;
        else
            EXPECT_NEAR(std::atof(shown.c_str()), want, 0.0005 + pSlack) << row;
    }
    EXPECT_EQ(got, expected);
}

struct AcRun {
    explicit AcRun(AnalyserMethodTest& t)
        : test(t), method(StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&t.bench.palette, 36))
    {
        t.Install(*method);
    }
    std::string Compute(BXVirtualDataBase* view, long padding, const char* level = "0.05")
    {
        auto& c = test.bench.palette.controls;
        c.SetPopUpValue(2, padding);
        c.SetEditText(0, level);
        c.SetSelectedRows(2, {2});
        return test.Compute(*method, view, {0}, {1});
    }
    AnalyserMethodTest& test;
    std::unique_ptr<StatisticsBaseClass> method;
};

TEST_F(SingleFactorAncovaTest, RsTablesOnAnUnbalancedDesignWithIncompletePairs)
{
    AcRun run(*this);
    EXPECT_EQ(run.method->GetUniqueID(), 9);
    EXPECT_STREQ(run.method->GetPointerToYourMethodName(), "Single-factor between-subjects ANCOVA");
    EXPECT_EQ(bench.palette.controls.browsers.at(2).title, "Factor (Grouping Var)");
    auto& c = bench.palette.controls;
    for (int i = 0; i < 4; ++i) c.SetCheckBoxValue(i, 1);
    // A defined covariate without a dependent (and the reverse) takes part in no group.
    BXVirtualDataBase* view = sheets.AddWorksheet("A", AcColumns({{"99", "", "a"}, {"", "40", "C"}}));
    EXPECT_EQ(run.Compute(view, 1), "Tukey HSD test skipped because of unequal group sizes!\n");
    ASSERT_EQ(bench.viewer.tables.size(), 4u);   // main, means, homogeneity, Scheffé
    BXTableObjects* t = bench.viewer.tables[0];
    EXPECT_EQ(AcCell(t, 2, 1), "Analysis of Variance for Covariate (Weight)");
    EXPECT_EQ(AcCell(t, 2, 6), "Analysis of Variance for Dependent (Gain)");
    for (int v = 0; v < 2; ++v) {
        const long row = v ? 8 : 3;
        const double* r = kAncovaOneWay + 4 * v;
        AcNear(AcValue(t, 1, row), r[0], 1e-5, "SS between");
        AcNear(AcValue(t, 1, row + 1), r[1], 1e-5, "SS within");
        AcNear(AcValue(t, 1, row + 2), r[0] + r[1], 1e-5, "SS total");
        EXPECT_EQ(AcCell(t, 2, row + 1), "12");
        EXPECT_EQ(AcCell(t, 2, row + 2), "14");
        AcNear(AcValue(t, 4, row), r[2], 1e-5, "F");
    }
    EXPECT_EQ(AcCell(t, 5, 3), "> 0.5");   // R: 0.584
    EXPECT_EQ(AcCell(t, 5, 8), "0.069");   // R: 0.0686
    AcNear(AcValue(t, 1, 13), kAncovaTable[0], 1e-5, "SS covariate");
    AcNear(AcValue(t, 1, 14), kAncovaTable[1], 1e-5, "SS groups (adj)");
    AcNear(AcValue(t, 1, 15), kAncovaTable[2], 1e-5, "SS error (adj)");
    // The total is the dependent's total sum of squares.
    EXPECT_EQ(AcCell(t, 1, 16), AcCell(t, 1, 10));
    EXPECT_EQ(AcCell(t, 2, 13), "1");
    EXPECT_EQ(AcCell(t, 2, 14), "2");
    EXPECT_EQ(AcCell(t, 2, 15), "11");
    EXPECT_EQ(AcCell(t, 2, 16), "14");
    AcNear(AcValue(t, 4, 13), kAncovaTable[4], 1e-5, "F covariate");
    AcNear(AcValue(t, 4, 14), kAncovaTable[5], 1e-5, "F groups");
    EXPECT_EQ(AcCell(t, 5, 13), "< 0.001");
    EXPECT_EQ(AcCell(t, 5, 14), "0.003");
    char text[64];
    std::snprintf(text, sizeof text, "!Ir;!sT; = %.3f", kAncovaCorrelations[0]);
    EXPECT_EQ(AcCell(t, 1, 18), text);
    std::snprintf(text, sizeof text, "!Ir;!sBG; = %.3f", kAncovaCorrelations[1]);
    EXPECT_EQ(AcCell(t, 2, 18), text);
    std::snprintf(text, sizeof text, "!Ir;!sWG; = %.3f", kAncovaCorrelations[2]);
    EXPECT_EQ(AcCell(t, 3, 18), text);

    // Groups in byte order: C, a, b are R's groups 1, 2, 3.
    BXTableObjects* means = bench.viewer.tables[1];
    const char* const names[3] = {"C", "a", "b"};
    const char* const sizes[3] = {"6", "5", "4"};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(AcCell(means, 0, 4 + j), names[j]);
        AcNear(AcValue(means, 1, 4 + j), kAncovaAdjusted[j], 1e-5, "adjusted mean");
        EXPECT_EQ(AcCell(means, 1, 4 + j), AnalyserG(kAncovaEmmeans[4 * j])) << "emmeans";
        EXPECT_EQ(AcCell(means, 4, 4 + j), sizes[j]);
    }
    BXTableObjects* slopes = bench.viewer.tables[2];
    for (int j = 0; j < 3; ++j) {
        AcNear(AcValue(slopes, 1, 3 + j), kAncovaLines[j], 1e-5, "group slope");
        AcNear(AcValue(slopes, 2, 3 + j), kAncovaLines[3 + j], 1e-5, "group intercept");
    }
    AcNear(AcValue(slopes, 1, 6), kAncovaLines[6], 1e-5, "all slope");
    AcNear(AcValue(slopes, 2, 6), kAncovaLines[7], 1e-5, "all intercept");
    AcNear(AcValue(slopes, 1, 9), kAncovaSlopes[1], 1e-5, "F slopes");
    AcNear(AcValue(slopes, 2, 9), kAncovaSlopes[2], 1e-5, "p slopes");
    EXPECT_EQ(AcCell(slopes, 0, 9), "Plausible at α = 0.1");
    EXPECT_NE(ResultTableCellTexts(bench.viewer.tables[3]).find("Scheffé Contrasts Among Pairs of Adjusted Means"),
              std::string::npos);
    // Scheffé's contrasts of the adjusted means: emmeans' pairs, F = t² / (k − 1) on 2 and 11 df.
    AcExpectPairs(bench.viewer.tables[3], kAncovaScheffePairs + 1, 3, kAncovaScheffePairs + 2, 3, 0.05, 0);
    EXPECT_TRUE(bench.viewer.charts.empty());   // Output "Table"
}

TEST_F(SingleFactorAncovaTest, PaddingKeepsSizesEqualButLeavesTheCopiesOutOfTheDf)
{
    AcRun run(*this);
    auto& c = bench.palette.controls;
    c.SetCheckBoxValue(0, 1);
    c.SetCheckBoxValue(1, 1);
    c.SetCheckBoxValue(2, 1);
    BXVirtualDataBase* view = sheets.AddWorksheet("P", AcColumns());
    EXPECT_EQ(run.Compute(view, 2), "");
    ASSERT_EQ(bench.viewer.tables.size(), 4u);   // main, means, homogeneity, Tukey
    BXTableObjects* t = bench.viewer.tables[0];
    // 6 + 5 + 4 pairs padded to 6 each: three copies, N − k stays 12, N − k − 1 stays 11.
    for (long row : {4L, 9L}) EXPECT_EQ(AcCell(t, 2, row), "12") << row;
    for (long row : {5L, 10L, 16L}) EXPECT_EQ(AcCell(t, 2, row), "14") << row;
    EXPECT_EQ(AcCell(t, 2, 15), "11");
    // The within sums about the group means are those of the data; between sums change.
    AcNear(AcValue(t, 1, 4), kAncovaOneWay[1], 1e-5, "SS within X");
    AcNear(AcValue(t, 3, 4), kAncovaOneWay[1] / 12, 1e-5, "MS within X");
    AcNear(AcValue(t, 3, 15), AcValue(t, 1, 15) / 11, 1e-5, "MS error");
    AcNear(AcValue(t, 4, 14), (AcValue(t, 1, 14) / 2) / (AcValue(t, 1, 15) / 11), 1e-4, "F groups");
    BXTableObjects* means = bench.viewer.tables[1];
    for (int j = 0; j < 3; ++j) EXPECT_EQ(AcCell(means, 4, 4 + j), "6");
    // Equal slopes on N − 2k = 9 df (the copies left out).
    BXTableObjects* slopes = bench.viewer.tables[2];
    const double sse = AcValue(t, 1, 15), sep = kAncovaSlopes[0];
    AcNear(AcValue(slopes, 1, 9), ((sse - sep) / 2) / (sep / 9), 1e-4, "F slopes");
    EXPECT_NE(ResultTableCellTexts(bench.viewer.tables[3]).find("Tukey's HSD Test on Adjusted Means"),
              std::string::npos);
    // Tukey's q of the adjusted means over six pairs a group and its p against R's ptukey
    // (3 means, the 11 error df of the data); the studentized range's upper tail runs up to
    // 2e-4 above ptukey's (0.00113 for 0.00097).
    AcExpectPairs(bench.viewer.tables[3], kAncovaPaddedTukey, 2, kAncovaPaddedTukey + 1, 2, 0.05, 2e-4);
}

TEST_F(SingleFactorAncovaTest, LevelsRangeComparisonGatesFailuresAndTheChart)
{
    AcRun run(*this);
    auto& c = bench.palette.controls;
    BXVirtualDataBase* view = sheets.AddWorksheet("L", AcColumns());
    c.SetSelectedRows(0, {0});
    c.SetSelectedRows(1, {1});
    c.SetSelectedRows(2, {2});
    struct Level {
        const char* text;
        int enabled;
    };
    for (const Level& l : {Level{"0.25", 1}, Level{"0.01", 1}, Level{"0.3", 0}, Level{"0.009", 0}}) {
        c.SetEditText(0, l.text);
        bench.palette.text.clear();
        EXPECT_EQ(run.method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), l.enabled) << l.text;
        EXPECT_EQ(bench.palette.text.empty(), l.enabled == 1) << l.text;
    }
    EXPECT_EQ(run.Compute(view, 1, "0.3"), "Post-Hoc test alpha outside legal range of 0.01 to 0.25\n");
    EXPECT_TRUE(bench.viewer.tables.empty());

    // Two groups: the comparisons are refused, the tables still come.
    BXVirtualDataBase* two = sheets.AddWorksheet(
        "T", {{"X", kBXSubNumbers, {"1", "2", "3", "4", "2", "3", "5", "6"}},
              {"Y", kBXSubNumbers, {"2", "3", "5", "4", "5", "6", "9", "8"}},
              {"G", kBXSubText, {"p", "p", "p", "p", "q", "q", "q", "q"}}});
    c.SetCheckBoxValue(3, 1);
    EXPECT_EQ(run.Compute(two, 1), "Multiple comparisons tests require more than 2 groups !\n");
    EXPECT_EQ(bench.viewer.tables.size(), 1u);
    // A group without a complete pair: no table, and a line that says why.
    BXVirtualDataBase* empty = sheets.AddWorksheet(
        "E", {{"X", kBXSubNumbers, {"1", "2", "3", ""}}, {"Y", kBXSubNumbers, {"2", "3", "5", "4"}},
              {"G", kBXSubText, {"p", "p", "p", "q"}}});
    EXPECT_EQ(run.Compute(empty, 1), "Insufficient data to perform the analysis !\n");
    EXPECT_EQ(bench.viewer.tables.size(), 1u);
    // A group whose covariate does not vary: its r stays empty and so do the slopes' F and p.
    BXVirtualDataBase* flat = sheets.AddWorksheet(
        "F", {{"X", kBXSubNumbers, {"1", "2", "3", "4", "5", "5", "5"}},
              {"Y", kBXSubNumbers, {"2", "3", "5", "4", "6", "7", "9"}},
              {"G", kBXSubText, {"p", "p", "p", "p", "q", "q", "q"}}});
    c.SetCheckBoxValue(3, 0);
    c.SetCheckBoxValue(1, 1);
    EXPECT_EQ(run.Compute(flat, 1), "");
    ASSERT_EQ(bench.viewer.tables.size(), 3u);
    BXTableObjects* h = bench.viewer.tables[2];
    EXPECT_EQ(AcCell(h, 3, 4), "");
    EXPECT_EQ(AcCell(h, 1, 8), "");
    EXPECT_EQ(AcCell(h, 2, 8), "");
    EXPECT_EQ(AcCell(h, 0, 8), "Plausible at α = 0.1");
    c.SetCheckBoxValue(1, 0);

    // The regression plot: a new pane or the active one, chart 24, data kind 5, the
    // grouping variable with count 0; every used row gets the group's marker at size -10.
    for (long place : {2L, 1L}) {
        c.SetPopUpValue(0, 2);
        c.SetPopUpValue(1, place);
        EXPECT_EQ(run.Compute(view, 1), "");
        ASSERT_FALSE(bench.viewer.charts.empty());
        const auto& chart = bench.viewer.charts.back();
        EXPECT_EQ(chart.request, place == 1 ? RecordingStatisticsViewer::ChartRequest::kReplaceActive
                                            : RecordingStatisticsViewer::ChartRequest::kNewChart);
        EXPECT_EQ(chart.chartType, bxBinaryScatterID);
        EXPECT_EQ(chart.dataKind, 5);
        EXPECT_EQ(chart.boxes[0], std::vector<long>{0});
        EXPECT_EQ(chart.boxes[1], std::vector<long>{1});
        EXPECT_TRUE(chart.boxes[2].empty());
    }
    EXPECT_EQ(bench.viewer.charts.size(), 2u);
}

// A viewer that hands out one marker and colour per group and counts its undo copies.
class AcMarkerViewer : public RecordingStatisticsViewer {
public:
    void FillInSymbolNumAndColorForClusterNo(long group, long* symbol, RGBColor* colour) override
    {
        *symbol = 3 + group;
        *colour = {(unsigned short)(1000 * (group + 1)), 0, 0};
        if (copies == 0) ++markedBeforeCopy;
    }
    void CreateACopyOfTheObjectsExludingFlagsServicingStats() override { ++copies; }
    int copies = 0, markedBeforeCopy = 0;
};

TEST_F(SingleFactorAncovaTest, TheRegressionPlotMarksEveryUsedRowWithItsGroupsMarkerAfterAnUndoCopy)
{
    AcMarkerViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    StatisticsANCOVASingleFactorOneCovariate method(&palette, 36);
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    BXVirtualDataBase* view = sheets.AddWorksheet("M", AcColumns({{"99", "", "a"}}));
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetSelectedRows(2, {2});
    palette.controls.SetPopUpValue(0, 2);
    palette.controls.SetPopUpValue(1, 2);
    RunCompute(&method, &palette, view);
    ASSERT_EQ(viewer.charts.size(), 1u);
    EXPECT_EQ(viewer.charts[0].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(viewer.copies, 1);
    EXPECT_EQ(viewer.markedBeforeCopy, 0);
    // Rows were written in reverse: group "b" first; the group index is the byte order C, a, b.
    const int n = (int)(sizeof kAncovaX / sizeof kAncovaX[0]);
    static const int kByteOrder[3] = {0, 1, 2};   // R's groups 1, 2, 3 are named C, a, b
    for (int32_t r = 0; r < n; ++r) {
        ObjectParameters* row = view->GetObject(r);
        const int group = kByteOrder[kAncovaGroup[n - 1 - r]];
        EXPECT_EQ(GetEditableSymbol(row), 3 + group) << r;
        EXPECT_EQ(GetEditableSymbolSize(row), -10) << r;
        EXPECT_EQ(GetObjectSymbolColor(row).red, 1000 * (group + 1)) << r;
    }
    // The row without a dependent value is not used: its marker stays.
    EXPECT_NE(GetEditableSymbolSize(view->GetObject(n)), -10);
}

// The regression-based method: identity, the level's range, no table for either output,
// the rows untouched with "Table", coloured by group with the plot.
TEST_F(SingleFactorAncovaTest, TheRegressionBasedMethodChecksTheLevelAndOnlyPlots)
{
    AcMarkerViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Ancova_MR_Based method(&palette, -1);
    EXPECT_EQ(method.GetUniqueID(), 133);
    EXPECT_STREQ(method.GetPointerToYourMethodName(), "N-factor between-subjects ANCOVA using univariate GLM");
    EXPECT_EQ(method.WhatCategoryIsYourPrimaryCategory(), 1);
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    BXVirtualDataBase* view = sheets.AddWorksheet("R", AcColumns());
    auto& c = palette.controls;
    c.SetSelectedRows(0, {0});
    c.SetSelectedRows(1, {1});
    c.SetSelectedRows(2, {2});
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    struct Case {
        const char* level;
        long output;
        const char* text;
        size_t charts;
        int size;   // the first row's marker size afterwards
    };
    const int before = GetEditableSymbolSize(view->GetObject(0));
    for (const Case& k : {Case{"0.05", 1, "", 0, before},
                          Case{"0.251", 2, "Post-Hoc test alpha outside legal range of 0.01 to 0.25\n", 0, before},
                          Case{"0.25", 2, "", 1, -10}}) {
        c.SetEditText(0, k.level);
        c.SetPopUpValue(0, k.output);
        palette.text.clear();
        RunCompute(&method, &palette, view);
        EXPECT_NE(palette.text.find(k.text), std::string::npos) << k.level << palette.text;
        EXPECT_EQ(viewer.charts.size(), k.charts) << k.level;
        EXPECT_EQ(GetEditableSymbolSize(view->GetObject(0)), k.size) << k.level;
    }
    EXPECT_TRUE(viewer.tables.empty());
    EXPECT_EQ(viewer.copies, 1);
    EXPECT_EQ(viewer.charts[0].chartType, 24);
    EXPECT_EQ(viewer.charts[0].dataKind, 5);
    EXPECT_EQ(GetEditableSymbol(view->GetObject(0)), 3 + 2);   // the first row is in group "b"
}

} // namespace

namespace {

// The regression plot drawn: the analysis asks the viewer in front for chart 24 in its
// active pane, and the scatter family draws each used row with its group's marker colour and
// a straight line fitted to each group (review picture ancova-regression-plot-chart-24.png).
class AncovaRegressionPlotDrawnTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        app->BuildColorPalettesForWindows();   // the marker colours the groups take
        ASSERT_EQ(app->SetupTheSymbols(), 1);  // the markers they are drawn with
        // The groups' entries of the marker palette made far apart, so that the pixels tell
        // the groups apart; put back at the end.
        markerPalette = app->GetPointerToViewersMarkerColorPalette();
        ASSERT_NE(markerPalette, nullptr);
        std::copy_n(markerPalette, 3, kept);
        markerPalette[0] = RGBColor{65535, 0, 0};
        markerPalette[1] = RGBColor{0, 40000, 0};
        markerPalette[2] = RGBColor{0, 0, 65535};
        data = new HeadlessWorksheet("Diets", {{"Weight", kBXSubNumbers, kX}, {"Gain", kBXSubNumbers, kY},
                                               {"Diet", kBXSubText, kGroup}});
        int status = 0;
        viewer = MakeHeadlessViewerLayers({data}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1);
        EventRecord activate{};
        viewer->Activate(activate);
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            if (markerPalette) std::copy_n(kept, 3, markerPalette);
            delete viewer;
            delete data;
        }
        ViewerDisplayTest::TearDown();
    }
    inline static const std::vector<std::string> kX = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    inline static const std::vector<std::string> kY = {"2", "3.5", "3", "5", "9", "10.5", "10", "12",
                                                       "5", "6.5", "6", "8"};
    inline static const std::vector<std::string> kGroup = {"b", "b", "b", "b", "C", "C", "C", "C",
                                                           "a", "a", "a", "a"};
    HeadlessWorksheet* data = nullptr;
    ViewerInteraction* viewer = nullptr;
    RGBColor* markerPalette = nullptr;
    RGBColor kept[3] = {};
};

TEST_F(AncovaRegressionPlotDrawnTest, EachGroupsRowsCarryTheirGroupsMarkerColour)
{
    RecordingStatisticsPalette palette(viewer);
    StatisticsANCOVASingleFactorOneCovariate method(&palette, 36);
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetSelectedRows(2, {2});
    palette.controls.SetPopUpValue(0, 2);   // the table and the plot
    palette.controls.SetPopUpValue(1, 1);   // in the active pane
    RunCompute(&method, &palette, viewer->GetVirtualDataBase());
    ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    // The grouping variable, sent with no count, names the marker groups; one line a group.
    EXPECT_EQ(viewer->mirrors.markerGroupVariable, 2);
    EXPECT_EQ(viewer->chart.curveFit.curveFitOn, 1);
    EXPECT_EQ(viewer->chart.curveFit.curveKind, 1);
    EXPECT_EQ(viewer->chart.curveFit.refitAfterChanges, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(SnapshotPortToPNG(viewer->GetBaseWindowPort(), Png("ancova-regression-plot-chart-24.png").c_str()), 1);
    // The legend names the groups as the worksheet does, in the order they first appear.
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    SearchableBxNamedObjectList* names = viewer->chart.localMarkers[0];
    ASSERT_NE(names, nullptr);
    std::vector<std::string> legend;
    for (int32_t e = 0; e < names->Howmany(); ++e) legend.emplace_back(names->GetPointerToTextAbsolutePos(e));
    EXPECT_EQ(legend, (std::vector<std::string>{"b", "C", "a"}));
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    BXVirtualDataBase* view = viewer->GetVirtualDataBase();
    // A filled marker is painted in its colour at the markers' opacity over the white page.
    const double opacity = app->GetSymbol(0)->GetColouredFillAndOutlineOpaqueness();
    auto painted = [opacity](int channel) { return (int)std::lround(channel * opacity + 255 * (1 - opacity)); };
    std::map<std::string, uint32_t> colourOf;
    for (long r = 0; r < (long)kX.size(); ++r) {
        SCOPED_TRACE(r);
        const RGBColor c = GetObjectSymbolColor(view->GetObject(r));
        const uint32_t want = ((uint32_t)(c.red >> 8) << 16) | ((uint32_t)(c.green >> 8) << 8) | (uint32_t)(c.blue >> 8);
        // One marker colour a group, told apart from the others'.
        auto [at, added] = colourOf.emplace(kGroup[(size_t)r], want);
        EXPECT_EQ(at->second, want);
        int h = 0, v = 0;
        port->GetIntegerCoordinates(std::atof(kX[(size_t)r].c_str()), std::atof(kY[(size_t)r].c_str()), &h, &v);
        // The marker covers pixels of its colour within a few pixels of the point.
        int near = 0;
        for (int dh = -4; dh <= 4; ++dh)
            for (int dv = -4; dv <= 4; ++dv) {
                const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv);
                const int dr = (int)((p >> 16) & 0xFF) - painted((want >> 16) & 0xFF);
                const int dg = (int)((p >> 8) & 0xFF) - painted((want >> 8) & 0xFF);
                const int db = (int)(p & 0xFF) - painted(want & 0xFF);
                if ((p >> 24) == 0xFF && std::abs(dr) <= 8 && std::abs(dg) <= 8 && std::abs(db) <= 8) ++near;
            }
        EXPECT_GE(near, 4) << "row " << r << " at " << h << ", " << v << " wants " << std::hex << want;
    }
    ASSERT_EQ(colourOf.size(), 3u);
    EXPECT_NE(colourOf["a"], colourOf["b"]);
    EXPECT_NE(colourOf["a"], colourOf["C"]);
    EXPECT_NE(colourOf["b"], colourOf["C"]);
    // Each group's least-squares line (slope 0.85 in each), away from the markers: b's
    // intercept 1.25, C's 4.85, a's -2.55.
    const struct {
        double x, y;
    } kOnTheLines[3] = {{13, 1.25 + 0.85 * 13}, {10, 4.85 + 0.85 * 10}, {5, -2.55 + 0.85 * 5}};
    for (const auto& at : kOnTheLines) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(at.x, at.y, &h, &v);
        int inked = 0;
        for (int dv = -3; dv <= 3; ++dv) {
            const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h, v + dv);
            if (((p >> 16) & 0xFF) < 0xF0 || ((p >> 8) & 0xFF) < 0xF0 || (p & 0xFF) < 0xF0) ++inked;
        }
        EXPECT_GE(inked, 1) << "no fitted line at " << at.x << ", " << at.y;
    }
}

} // namespace
