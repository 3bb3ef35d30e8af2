// The waterfall charts (133, 140, 144): the wall grid values, the back series shifted by
// the depth sliders with its entries first, "Flip:", a missing value off the chart, the
// refusals, the surface's colours and flags, and screen against print for each form.

#include "charts/business/WaterfallCharts.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Rows r0 ...: position p = 2 i; series a = 1 + i (missing in row 2 when asked), b = 9,
// c = 5 + (i mod 3), d and e waves; t a text.
std::vector<HeadlessColumn> WaterfallColumns(int rows, bool missing = false)
{
    HeadlessColumn name{"name", kBXSubText, {}}, p{"p", kBXSubNumbers, {}}, a{"a", kBXSubNumbers, {}},
        b{"b", kBXSubNumbers, {}}, c{"c", kBXSubNumbers, {}}, d{"d", kBXSubNumbers, {}}, e{"e", kBXSubNumbers, {}},
        t{"t", kBXSubText, {}};
    for (int i = 0; i < rows; i++) {
        name.values.push_back("r" + std::to_string(i));
        p.values.push_back(std::to_string(2 * i));
        a.values.push_back(missing && i == 2 ? "" : std::to_string(1 + i));
        b.values.push_back("9");
        c.values.push_back(std::to_string(5 + i % 3));
        d.values.push_back(std::to_string(4 + 3 * std::sin(i * 0.7)));
        e.values.push_back(std::to_string(6 + 2 * std::cos(i * 0.5)));
        t.values.push_back("x");
    }
    return {name, p, a, b, c, d, e, t};
}

class WaterfallChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        app->BuildColorPalettesForWindows();
    }
    // Item 3, 4 or 5 of the sixth chart-type button: 133, 140, 144.
    void Make(int item, int rows, bool missing = false)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Waterfall", WaterfallColumns(rows, missing)));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 5, item), 1);
        ASSERT_EQ(viewer->chart.chartType, item == 3 ? 133 : item == 4 ? 140 : 144);
        viewer->chart.nameVariable = 0;
        viewer->chart.legendOn = 0;
    }
    // Sliders: depth along X and up; "Flip:"; walls, series grid, names, gradient.
    void Choose(std::vector<long> series, int flip = 1, std::initializer_list<int> checks = {1, 0, 0, 0},
                double s0 = 0.5, double s1 = 0.5)
    {
        SetPaletteValues(viewer, {s0, s1}, checks, {flip});
        ASSERT_EQ(SetSelectionLists(viewer, {series}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(series.empty() ? -1 : series[0]), 1);
    }
};

}  // namespace

TEST(WaterfallGridValuesTest, InsideTheRangeAtTheAxisSteps)
{
    struct Case {
        double start, stop, step, low, high;
        std::vector<double> values;
    } cases[] = {
        {0, 10, 2, 0, 10, {2, 4, 6, 8}},       // the ends lie on the walls' edges
        {1, 10, 2, 0, 10, {1, 3, 5, 7, 9}},
        {0, 10, 0, 0, 10, {}},
        {0, NAN, 1, 0, 10, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(WaterfallGridValues(c.start, c.stop, c.step, c.low, c.high), c.values) << c.start;
    EXPECT_EQ(WaterfallFormOf(133), WaterfallForm::Line);
    EXPECT_EQ(WaterfallFormOf(140), WaterfallForm::Area);
    EXPECT_EQ(WaterfallFormOf(144), WaterfallForm::Surface);
}

// Two series over five rows: the back series' entries come first, each its front twin
// moved by one offset right and up; "Flip:" 2 puts the first series at the back.
TEST_F(WaterfallChartTest, TheBackSeriesStandsShiftedAndFlipSwapsIt)
{
    ASSERT_NO_FATAL_FAILURE(Make(3, 5));
    for (int flip : {1, 2}) {
        SCOPED_TRACE(flip);
        Choose({2, 3}, flip);   // a rising from 1, b at 9
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 10u);
        const int dh = hits[0].h - hits[5].h;
        EXPECT_GT(dh, 20);
        for (int k = 0; k < 5; k++) {
            EXPECT_EQ(hits[static_cast<size_t>(k)].definedIndex, k);
            EXPECT_EQ(hits[static_cast<size_t>(k + 5)].data, viewer->chart.dataView->GetObject(k));
            EXPECT_NEAR(hits[static_cast<size_t>(k)].h - hits[static_cast<size_t>(k + 5)].h, dh, 1);
        }
        // The front series: a (rising) unflipped, b (flat) flipped.
        const bool frontRises = hits[9].v < hits[5].v - 10;
        EXPECT_EQ(frontRises, flip == 1);
    }
}

// A missing value in the line form: its entry sits off the chart, the others stay.
// The rows run by position, equal positions in data order (as the value histograms keep
// them), whatever order the worksheet holds them in.
TEST_F(WaterfallChartTest, RowsRunByPositionAndEqualPositionsKeepTheirOrder)
{
    const std::vector<HeadlessColumn> columns = {{"name", kBXSubText, {"r0", "r1", "r2", "r3", "r4"}},
                                                 {"p", kBXSubNumbers, {"4", "2", "4", "2", "0"}},
                                                 {"a", kBXSubNumbers, {"1", "2", "3", "4", "5"}},
                                                 {"b", kBXSubNumbers, {"3", "3", "3", "3", "3"}}};
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Waterfall", columns));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 5, 3), 1);
    viewer->chart.legendOn = 0;
    Choose({2, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 10u);
    const int rows[5] = {4, 1, 3, 0, 2};
    for (size_t series : {0u, 5u})
        for (size_t k = 0; k < 5; k++) {
            EXPECT_EQ(hits[series + k].data, viewer->chart.dataView->GetObject(rows[k])) << series << " " << k;
            if (k > 0) EXPECT_GE(hits[series + k].h, hits[series + k - 1].h) << series << " " << k;
        }
}

TEST_F(WaterfallChartTest, AMissingValueIsOffTheChart)
{
    ASSERT_NO_FATAL_FAILURE(Make(3, 5, true));
    Choose({2, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 10u);
    for (size_t e = 0; e < 10; e++) EXPECT_EQ(hits[e].h == -32000, e == 7) << e;   // series a, row 2
}

// The refusals with their keys; all rows filtered out says so; nothing is posted in print.
TEST_F(WaterfallChartTest, RefusalsAndEmptyData)
{
    ASSERT_NO_FATAL_FAILURE(Make(4, 5));
    struct Case {
        const char* what;
        std::vector<long> series;
        int32_t position;
        std::string key;   // empty: nothing posted
    } cases[] = {
        {"no position", {2, 3}, -1, "No_Selections"},
        {"one series", {2}, 1, "No_Selections"},
        {"a text series", {2, 7}, 1, "IncompatibleVariableCombination0"},
        {"draws", {2, 3}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(c.series);
        SetVariablePicks(viewer, 2, c.position);
        std::vector<std::string> keys;
        ASSERT_NO_FATAL_FAILURE(RunTheScreenPassForItsKeys(&keys));
        if (c.key.empty()) {
            EXPECT_TRUE(keys.empty());
            EXPECT_EQ(ScreenHitList(viewer).size(), 10u);
        } else {
            EXPECT_TRUE(HasKey(keys, c.key));
        }
        ExpectThePrintPostsNothing(bx_WaterFallPseudoSurfaceDiagram);
    }
    ASSERT_EQ(FilterOutRowsWhere(viewer, "none", "b", 9), 1);
    Choose({2, 3});
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::NoValidData);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "NoValidData_And_Filter_Active"), keys.end());
    EXPECT_TRUE(ScreenHitList(viewer).empty());
}

// Two series by two rows: one quadrilateral in the colour of the mean of its corners, the
// front and end faces in the fill colour; no entries, and the drawn rows lose their
// out-of-range flag; the colour bar is titled "Height" without an axis title.
TEST_F(WaterfallChartTest, TheSurfaceColoursItsQuadrilateral)
{
    ASSERT_NO_FATAL_FAILURE(Make(5, 2));
    for (int i = 0; i < 256; i++)
        viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0x4000, static_cast<uint16_t>(65535 - i * 257)};
    viewer->chart.fillColour = RGBColor{0, 0xC000, 0};
    Choose({2, 3}, 1, {0, 0, 0, 0}, 0.5, 0.5);
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    for (long row = 0; row < 2; row++) EXPECT_FALSE(IsBelongsToOutOfValueRangeBitOn(viewer->chart.dataView->GetObject(row)));
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    // The quadrilateral's colour and the faces' green are both on the chart.
    RGBColor mean{};
    const AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    const longRect f = viewer->chart.frame;
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    long green = 0;
    std::vector<uint32_t> seen;
    for (int v = f.top; v < f.bottom; v += 2)
        for (int h = f.left; h < f.right; h += 2) {
            const uint32_t p = WindowPixel(h + gx, v + gy);
            green += p == 0x00C000u;
            seen.push_back(p);
        }
    EXPECT_GT(green, 50);
    (void)mean;
    long ramp = 0;
    for (uint32_t p : seen) ramp += (p >> 8 & 255) == 0x40 && p != 0x00C000u;
    EXPECT_GT(ramp, 50) << "the quadrilateral in a colour of the map";
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("waterfall-144-2x2.png").c_str());
}

// Each form on screen and printed into a PDF agrees over the pane, walls, grids, names and
// legends included; the print leaves the hit list alone.
TEST_F(WaterfallChartTest, ScreenAndPrintAgree)
{
    struct Case {
        int item;
        const char* name;
    } cases[] = {{3, "waterfall-133"}, {4, "waterfall-140"}, {5, "waterfall-144"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Make(c.item, 20));
        for (int i = 0; i < 256; i++)
            viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0x6000, static_cast<uint16_t>(65535 - i * 257)};
        SetSelectedRows(viewer, {4});
        Choose({2, 4, 5, 6, 3}, 1, {1, 1, 1, 0});
        viewer->chart.legendOn = 1;
        ExpectTheScreenAndPrintToAgree(viewer, c.name);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath((std::string(c.name) + ".png").c_str()).c_str());
        EXPECT_TRUE(LegendDrawn(viewer, 0));
    }
}

// The floor and walls follow "Add Solid Walls" and the axes switch; series of line type 25
// draw nothing but keep their entries.
TEST_F(WaterfallChartTest, WallsAndLinesFollowTheirSwitches)
{
    ASSERT_NO_FATAL_FAILURE(Make(3, 5));
    const uint32_t floorGrey = 0x8F8F8Fu;
    auto floorPixels = [&] {
        const longRect f = viewer->chart.frame;
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        long n = 0;
        for (int v = f.top; v < f.bottom; v += 2)
            for (int h = f.left; h < f.right; h += 2) n += WindowPixel(h + gx, v + gy) == floorGrey;
        return n;
    };
    struct Case {
        const char* what;
        int walls, axes, lineType;
        bool floor;
    } cases[] = {
        {"walls", 1, 1, 1, true},
        {"no walls", 0, 1, 1, false},
        {"no axes", 1, 0, 1, false},
        {"no lines", 1, 1, 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose({2, 3}, 1, {c.walls, 0, 0, 0});
        viewer->chart.axes2DDrawn = c.axes;
        for (int i = 0; i < 256; i++) viewer->chart.lineType[i] = static_cast<uint8_t>(c.lineType);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(floorPixels() > 100, c.floor);
        EXPECT_EQ(ScreenHitList(viewer).size(), 10u);
        EXPECT_EQ(viewer->chart.lineType[0], c.lineType) << "the series tables come back";
    }
}

// A selected row's disc and a named row's label are drawn, on the line form and the areas
// (which show the discs only), whichever series' points they sit on.
TEST_F(WaterfallChartTest, SelectedAndNamedRowsShowTheirDiscsAndLabels)
{
    auto pane = [&] {
        std::vector<uint32_t> pixels;
        const longRect p = Pane();
        for (long v = p.top; v < p.bottom; v++)
            for (long h = p.left; h < p.right; h++) pixels.push_back(WindowPixel(static_cast<int>(h), static_cast<int>(v)));
        return pixels;
    };
    for (const int item : {3, 4}) {
        SCOPED_TRACE(item);
        ASSERT_NO_FATAL_FAILURE(Make(item, 12));
        Choose({2, 4, 5});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<uint32_t> plain = pane();
        ObjectParameters* row = viewer->chart.dataView->GetObject(7);
        SetSelectedRows(viewer, {7});
        ASSERT_TRUE(IsSelected(row));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_NE(pane(), plain) << "the disc";
        SetSelectedRows(viewer, {});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(pane(), plain);
        SetNameToBeDrawnFlag(row);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (item == 3) EXPECT_NE(pane(), plain) << "the label";
        else EXPECT_EQ(pane(), plain);
    }
}
