// The multi-line multi-variable chart (128): the tick rounding of one axis, points on their
// axes at their values with one entry per object and axis, the refusals, the transforms
// and the common scale, lines left out by line type 25, the legend-group draw order, the
// tick font repairs kept, and screen against print.
#include "viewer/core/ViewerInteraction.h"

#include "charts/business/MultiLineCharts.h"
#include "charts/common/ChartTableDrawers.h"
#include "charts/business/tests/DirectDrawing.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Rows "A" to "H": a = 1 .. 8, b = 80 .. 10 falling, c = 5 everywhere (flat), d = 10^(row),
// t a text.
std::vector<HeadlessColumn> MultiLineColumns(int rows = 8)
{
    HeadlessColumn name{"name", kBXSubText, {}}, a{"a", kBXSubNumbers, {}}, b{"b", kBXSubNumbers, {}},
        c{"c", kBXSubNumbers, {}}, d{"d", kBXSubNumbers, {}}, t{"t", kBXSubText, {}};
    for (int i = 0; i < rows; i++) {
        name.values.push_back(std::string(1, static_cast<char>('A' + i)));
        a.values.push_back(std::to_string(i + 1));
        b.values.push_back(std::to_string(10 * (rows - i)));
        c.values.push_back("5");
        d.values.push_back(i == 0 ? "1" : "1e" + std::to_string(i));
        t.values.push_back("x" + std::to_string(i));
    }
    return {name, a, b, c, d, t};
}

class MultiLineChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(Make(8));
    }
    void Make(int rows)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("MultiLine", MultiLineColumns(rows)));
        // Chart 128 has no cell of the chart-type buttons: its list lives in the memory of
        // the cell selected when it was chosen.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxMultiLineMultiVarDiagram);
        ASSERT_EQ(viewer->chart.chartType, bxMultiLineMultiVarDiagram);
        viewer->chart.nameVariable = 0;
        viewer->chart.legendOn = 0;
    }
    // Pop-ups "Apply:" and "Range:"; check boxes titles, labels, axes behind, titles on
    // top, legend order.
    void Choose(std::vector<long> variables, int apply = 1, int range = 2,
                std::initializer_list<int> checks = {1, 0, 1, 0, 0})
    {
        SetPaletteValues(viewer, {}, checks, {apply, range});
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables.empty() ? -1 : variables[0]), -1);
    }
    // The band or similarity version on screen by direct call, after a pass of chart 128.
    void RunDirectly(ChartContextDrawer screen)
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->paneMessages.pending.clear();
        RunTheFamilyDrawerDirectly(viewer, screen, nullptr, Pane());
    }
    // The vertical fraction of an entry between the bottom (0) and top (1) of the axes.
    static double Up(const HitListEntry& e, double bottom, double top) { return (bottom - e.v) / (bottom - top); }
};

}  // namespace

// Plain ticks at fifths; rounded ticks inside the data at a step halved until the range
// holds more than two steps.
TEST(MultiLineAxisTicksTest, PlainAndRoundedTicks)
{
    struct Case {
        double lo, hi, st;
        bool rounded;
        double first, step, end;
    } cases[] = {
        {0, 10, 2, false, 0, 2, 10.001},
        {0, 10, 2, true, 0, 2.5, 10.001},
        {-3.2, 7.9, 2.22, true, 0, 1.25, 5.0005},
        {4, 6, 0.4, false, 4, 0.4, 6.0002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + " " + std::to_string(c.hi) + " " + std::to_string(c.rounded));
        const MultiLineTicks t = MultiLineAxisTicks(c.lo, c.hi, c.st, c.rounded);
        EXPECT_DOUBLE_EQ(t.first, c.first);
        EXPECT_DOUBLE_EQ(t.step, c.step);
        EXPECT_NEAR(t.end, c.end, 1e-9);
    }
}

// Eight objects over a, b and c: entry k n + p is object k on axis p; axes stand at equal
// spacing; a rises from bottom to top, b falls, the flat c stands at half height.
TEST_F(MultiLineChartTest, PointsStandOnTheirAxesAtTheirValues)
{
    Choose({1, 2, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 24u);
    EXPECT_EQ(viewer->multiLineObjectCount, 8);
    for (int k = 0; k < 8; k++)
        for (int p = 0; p < 3; p++) {
            const HitListEntry& e = hits[static_cast<size_t>(3 * k + p)];
            EXPECT_EQ(e.definedIndex, k);
            EXPECT_EQ(e.objectIndex, k);
            EXPECT_EQ(e.data, viewer->chart.dataView->GetObject(k));
            EXPECT_EQ(e.h, hits[static_cast<size_t>(p)].h) << "axis " << p;
        }
    EXPECT_NEAR(hits[2].h - hits[1].h, hits[1].h - hits[0].h, 1);
    const double bottom = hits[0].v, top = hits[3 * 7].v;   // a's minimum and maximum
    EXPECT_LT(top, bottom);
    for (int k = 0; k < 8; k++) {
        EXPECT_NEAR(Up(hits[static_cast<size_t>(3 * k)], bottom, top), k / 7.0, 0.01);
        EXPECT_NEAR(Up(hits[static_cast<size_t>(3 * k + 1)], bottom, top), 1 - k / 7.0, 0.01);
        EXPECT_NEAR(Up(hits[static_cast<size_t>(3 * k + 2)], bottom, top), 0.5, 0.01);
    }
}

// The log transform puts each minimum at the bottom, ranks are evenly spaced, and one common
// range puts the flat c at its value on the range of all three.
TEST_F(MultiLineChartTest, TransformsAndTheCommonScale)
{
    struct Case {
        const char* what;
        int apply, range;
        std::vector<double> dUp;   // object k's height on the axis of d
    } cases[] = {
        {"log: 1e0 .. 1e7 evenly", 2, 2, {0, 1 / 7.0, 2 / 7.0, 3 / 7.0, 4 / 7.0, 5 / 7.0, 6 / 7.0, 1}},
        {"ranks", 3, 2, {0, 1 / 7.0, 2 / 7.0, 3 / 7.0, 4 / 7.0, 5 / 7.0, 6 / 7.0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose({1, 4}, c.apply, c.range);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 16u);
        const double bottom = hits[0].v, top = hits[14].v;
        for (int k = 0; k < 8; k++)
            EXPECT_NEAR(Up(hits[static_cast<size_t>(2 * k + 1)], bottom, top), c.dUp[static_cast<size_t>(k)], 0.01) << k;
    }
    // One scale over a (1 .. 8) and c (5): c at (5 - 1) / 7 of the height.
    Choose({1, 3}, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 16u);
    EXPECT_NEAR(Up(hits[1], hits[0].v, hits[14].v), 4 / 7.0, 0.01);
}

// The refusals on screen with their keys, nothing posted in print.
TEST_F(MultiLineChartTest, RefusalsPostTheirPaneConditions)
{
    struct Case {
        const char* what;
        std::vector<long> variables;
        int32_t pick;
        PostedPane pane;
        std::string key;   // one of the keys posted
    } cases[] = {
        {"no pick", {1, 2}, -1, PostedPane::InsufficientSelections, "No_Selections"},
        {"one variable", {1}, 1, PostedPane::InsufficientSelections, "No_Selections"},
        {"a text beside numbers", {1, 5}, 1, PostedPane::InsufficientSelections, "IncompatibleVariableCombination0"},
        {"two draw", {1, 2}, 1, PostedPane::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(c.variables);
        SetVariablePicks(viewer, c.pick, -1);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane);
        if (!c.key.empty()) {
            EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end());
        }
        EXPECT_EQ(ScreenHitList(viewer).size(), c.pane == PostedPane::None ? 16u : 0u);
        ExpectThePrintPostsNothing(bxMultiLineMultiVarDiagram, "output posts nothing");
    }
}

// Line type 25 draws no lines but keeps every entry and the discs of selected objects; the
// discs stand over the selected object's points only.
TEST_F(MultiLineChartTest, NoLinesStillHitsAndDiscs)
{
    Choose({1, 2}, 1, 2, {0, 0, 1, 0, 0});
    viewer->chart.axes2DDrawn = 0;
    viewer->chart.frameLineType = 25;
    SetSelectedRows(viewer, {3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 16u);
    const uint32_t chosen = Rgb(app->GetTheApplicationPreferences()->selectedObjectColor);
    auto near = [&](const HitListEntry& e) {
        long inked = 0;
        for (int dv = -2; dv <= 2; dv++)
            for (int dh = -2; dh <= 2; dh++) inked += WindowPixel(e.h + dh, e.v + dv) != 0xFFFFFFu;
        return inked;
    };
    for (int k = 0; k < 8; k++) EXPECT_EQ(near(hits[static_cast<size_t>(2 * k)]) > 0, k == 3) << k;
    // Half way between the two axes nothing is drawn: no line.
    const int midH = (hits[0].h + hits[1].h) / 2;
    long inked = 0;
    for (int v = std::min(hits[0].v, hits[1].v); v <= std::max(hits[14].v, hits[15].v); v++) inked += WindowPixel(midH, v) != 0xFFFFFFu;
    EXPECT_EQ(inked, 0);
    (void)chosen;
}

// With check box 4 the lines are drawn group by group in the legend's order; the tick font
// repairs stay in the chart's record.
TEST_F(MultiLineChartTest, LegendOrderGroupsTheLinesAndRepairsStay)
{
    const RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
    for (long row = 0; row < 8; row++) SetObjectSymbolColor(viewer->chart.dataView->GetObject(row), row % 2 ? red : blue);
    std::strcpy(viewer->chart.spiderAxis.scaleFont, "X");
    viewer->chart.spiderAxis.scaleTextSize = 1;
    viewer->chart.spiderAxis.scaleFontStyle = 0;
    std::vector<std::vector<int>> runs;
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        uint8_t* legend = viewer->chart.orderMaps[ViewerInteraction::kOrderMapGlobalMarkers];
        legend[0] = static_cast<uint8_t>(first);
        legend[1] = static_cast<uint8_t>(1 - first);
        Choose({1, 2}, 1, 2, {1, 1, 1, 0, 1});
        viewer->chart.legendOn = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 16u);
        std::vector<int> parity;
        for (size_t e = 0; e < 16; e += 2) parity.push_back(hits[e].objectIndex % 2);
        // One run of each colour.
        EXPECT_TRUE(std::is_partitioned(parity.begin(), parity.end(), [&](int p) { return p == parity[0]; }));
        EXPECT_NE(parity.front(), parity.back());
        runs.push_back(parity);
        EXPECT_TRUE(LegendDrawn(viewer, 0));
        EXPECT_EQ(viewer->multiLineGroupCount, 2);
    }
    EXPECT_NE(runs[0].front(), runs[1].front()) << "the legend order decides which group comes first";
    EXPECT_STREQ(viewer->chart.spiderAxis.scaleFont, "Helvetica");
    EXPECT_EQ(viewer->chart.spiderAxis.scaleTextSize, 10);
    EXPECT_EQ(viewer->chart.spiderAxis.scaleFontStyle, 1);
}

// On screen and printed into a PDF the chart agrees over the pane; the print leaves the
// hit list alone.
TEST_F(MultiLineChartTest, ScreenAndPrintAgree)
{
    for (long row = 0; row < 8; row++) SetNameToBeDrawnFlag(viewer->chart.dataView->GetObject(row));
    SetSelectedRows(viewer, {2});
    Choose({1, 2, 3, 4}, 1, 2, {1, 1, 1, 0, 0});
    ExpectTheScreenAndPrintToAgree(viewer, "multi-line-128");
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("multi-line-128.png").c_str());
}

// The band version: one band per marker look, stacked in the order the looks first appear,
// each line inside its band (scaled to its band's own objects with check box 3).
TEST_F(MultiLineChartTest, BandsHoldTheirGroups)
{
    const RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
    std::vector<double> heights;
    for (int groups : {1, 2}) {
        SCOPED_TRACE(groups);
        for (long row = 0; row < 8; row++)
            SetObjectSymbolColor(viewer->chart.dataView->GetObject(row), groups == 2 && row >= 4 ? red : blue);
        Choose({1, 2}, 1, 2, {1, 1, 0, 1, 0});
        SetPaletteValues(viewer, {10}, {1, 1, 0, 1, 0}, {1});
        ASSERT_NO_FATAL_FAILURE(RunDirectly(&ChartBodyInThePaneFrame<&DrawTheBandChart>));
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 16u);
        // Rows 0 .. 3 first (the first look), then 4 .. 7.
        std::vector<int16_t> low, high;   // pixel rows of each band's points
        for (size_t e = 0; e < 16; e++) (hits[e].objectIndex < 4 || groups == 1 ? low : high).push_back(hits[e].v);
        const auto [lowTop, lowBottom] = std::minmax_element(low.begin(), low.end());
        if (groups == 1) {
            heights.push_back(*lowBottom - *lowTop);
            continue;
        }
        const auto [highTop, highBottom] = std::minmax_element(high.begin(), high.end());
        EXPECT_LT(*highBottom, *lowTop) << "the second look's band above the first's";
        // Each band a little under half the height of the single band (a gap of 10 %).
        EXPECT_NEAR(*lowBottom - *lowTop, heights[0] / 2.1, 2);
        EXPECT_NEAR(*highBottom - *highTop, heights[0] / 2.1, 2);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("multi-line-bands.png").c_str());
    }
}

// The similarity version: without a reference object pane 0; with one, slider 0 puts the
// reference alone in the near (upper) panel, drawn once, slider 100 every object there; a
// reorder request is served and cleared.
TEST_F(MultiLineChartTest, TheSimilarityPanels)
{
    Choose({1, 2, 3});
    ASSERT_EQ(SetSelectionLists(viewer, {{1, 2, 3}}), 1);
    ASSERT_NO_FATAL_FAILURE(RunDirectly(&ChartBodyInThePaneFrame<&DrawTheSimilarityChart>));
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::InsufficientSelections);
    ASSERT_EQ(SetSelectionLists(viewer, {{1, 2, 3}, {}, {}, {}, {}, {}, {}, {5}}), 1);
    int16_t farTop = 32767;
    for (double near : {0.0, 100.0}) {
        SCOPED_TRACE(near);
        SetPaletteValues(viewer, {near}, {1, 0, 0, 0, 0}, {1, 1});
        viewer->actionRequests.multiLine = 1;
        ASSERT_NO_FATAL_FAILURE(RunDirectly(&ChartBodyInThePaneFrame<&DrawTheSimilarityChart>));
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_EQ(viewer->actionRequests.multiLine, 0);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 24u);
        long ofTheReference = 0;
        int16_t referenceLowest = -32768;
        for (const HitListEntry& e : hits)
            if (e.objectIndex == 5) {
                ofTheReference++;
                referenceLowest = std::max(referenceLowest, e.v);
            }
        EXPECT_EQ(ofTheReference, 3) << "the reference once";
        // With slider 0 every other point below the reference's panel; with 100 every point
        // above the highest of those.
        if (near == 0.0) {
            for (const HitListEntry& e : hits)
                if (e.objectIndex != 5) {
                    EXPECT_GT(e.v, referenceLowest + 10);
                    farTop = std::min(farTop, e.v);
                }
        } else {
            for (const HitListEntry& e : hits) EXPECT_LT(e.v, farTop);
        }
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(near == 0.0 ? "multi-line-similarity.png" : "multi-line-similarity-all.png").c_str());
    }
}
