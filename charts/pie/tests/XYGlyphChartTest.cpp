// The glyphs at X-Y positions (charts 14, 112, 113, 117): the base size from the X range
// and the scale slider, the refusals and their keys, one hit entry per glyph (raised for
// the lifted bars), the selection disc, and screen against print for every form.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/pie/XYGlyphCharts.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Six objects on a diagonal: x 1 … 6, y 2 … 12; glyph columns g1, g2, g3 positive, n with a
// negative value in the third row, z with the first row all zero in g-terms (0).
std::vector<HeadlessColumn> XYGlyphColumns()
{
    return {
        {"x", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}},
        {"y", kBXSubNumbers, {"2", "4", "6", "8", "10", "12"}},
        {"g1", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}},
        {"g2", kBXSubNumbers, {"3", "3", "3", "3", "3", "3"}},
        {"g3", kBXSubNumbers, {"6", "5", "4", "3", "2", "1"}},
        {"n", kBXSubNumbers, {"1", "2", "-3", "4", "5", "6"}},
        {"z", kBXSubNumbers, {"0", "0", "0", "0", "0", "0"}},
    };
}

class XYGlyphChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        app->BuildColorPalettesForWindows();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Glyphs", XYGlyphColumns()));
    }
    // Items 5 to 7 of the fourth chart-type button; 117 has no cell.
    void Chart(int id)
    {
        // Chart 117 keeps its lists in the memory of the square pie's cell, as a viewer file
        // holding it leaves them.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 3, id == 14 ? 5 : id == 112 ? 6 : 7), 1);
        if (id == 117) SetChartTypeByID(viewer, bxBarScatterID);
        ASSERT_EQ(viewer->chart.chartType, id);
    }
    void Choose(std::vector<long> glyphs, double scale = 1, int sizing = 1, std::initializer_list<int> checks = {0, 0, 0})
    {
        SetPaletteValues(viewer, {0, scale}, checks, {sizing});
        ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, glyphs}), 1);
        SetVariablePicks(viewer, 0, 1, static_cast<int32_t>(glyphs.empty() ? -1 : glyphs[0]));
    }
};

}  // namespace

// With "Pies:" item 1 on a linear X axis the glyph's radius is a sixteenth of the X axis
// range at "Pie Scale" 1 and a quarter at 4; one hit entry per glyph at the object's pixel.
TEST_F(XYGlyphChartTest, TheBaseRadiusFollowsTheXRangeAndTheScale)
{
    ASSERT_NO_FATAL_FAILURE(Chart(113));
    viewer->chart.legendOn = 0;
    for (double scale : {1.0, 4.0}) {
        SCOPED_TRACE(scale);
        Choose({2, 3, 4}, scale);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        GraphicsPort* port = viewer->GetGraphicsPort();
        AxisProperty* axes = viewer->drawing.currentAxis;
        ASSERT_NE(port, nullptr);
        ASSERT_NE(axes, nullptr);
        const double range = axes->GetLowerXAxis()->GetMax() - axes->GetLowerXAxis()->GetMin();
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 6u);
        // The square glyph of the fourth object spans its radius either side.
        int px = 0, py = 0, edge = 0;
        port->GetIntegerCoordinates(4, 8, &px, &py);
        port->GetIntegerCoorX(4 + range * scale / 16, &edge);
        const int r = edge - px;
        EXPECT_EQ(hits[3].h, px);
        EXPECT_EQ(hits[3].v, py);
        EXPECT_EQ(hits[3].objectIndex, 3);
        EXPECT_TRUE(Inked(px + r - 3, py));
        EXPECT_TRUE(Inked(px - r + 3, py));
        if (scale == 1) {
            EXPECT_FALSE(Inked(px + r + 3, py));
            EXPECT_FALSE(Inked(px, py - r - 3));
        }
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(scale == 1 ? "xy-glyph-113.png" : "xy-glyph-113-scale-4.png").c_str());
    }
}

// The lifted bars stand on a base r0 above the object's point, and their hit entry (where
// the label goes) is raised by r0 too.
TEST_F(XYGlyphChartTest, LiftedBarsStandAboveTheirPoint)
{
    ASSERT_NO_FATAL_FAILURE(Chart(117));
    viewer->chart.legendOn = 0;
    Choose({2, 3, 4}, 1, 1, {0, 0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    GraphicsPort* port = viewer->GetGraphicsPort();
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    const double range = axes->GetLowerXAxis()->GetMax() - axes->GetLowerXAxis()->GetMin();
    int px = 0, py = 0, edge = 0;
    port->GetIntegerCoordinates(4, 8, &px, &py);
    port->GetIntegerCoorX(4 + range / 16, &edge);
    const int r0 = edge - px;
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits[3].v, py - r0);
    // Below the lifted base nothing of the glyph; just above it its bars.
    EXPECT_FALSE(Inked(px - r0 / 2, py - r0 + 3));
    EXPECT_TRUE(Inked(px - r0 + 3, py - r0 - 3));
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("xy-glyph-117-lifted.png").c_str());
}

// The refusals and their keys: a missing glyph pick, a negative value for the pies and for
// the bars outside their common scale, every object summing to 0; the bars' common scale
// draws negatives. Output drawings post nothing.
TEST_F(XYGlyphChartTest, RefusalsNameTheirKeys)
{
    const std::string noData = "DrawNoValidDataForPieChartMessage";
    struct Case {
        int id;
        std::vector<long> glyphs;
        int sizing;
        std::string key;   // empty: the chart draws
    } cases[] = {
        {14, {}, 1, "Bx_InsufficientSelections_X-Y Scatter Pie Charts"},
        {117, {}, 1, "Bx_InsufficientSelections_X-Y Scatter Bar Charts"},
        {14, {2, 5}, 1, noData},
        {112, {5, 2}, 3, noData},
        {117, {2, 5}, 7, noData},
        {117, {2, 5}, 8, ""},
        {113, {6}, 1, noData},
        {113, {6, 2}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " item " + std::to_string(c.sizing));
        ASSERT_NO_FATAL_FAILURE(Chart(c.id));
        Choose(c.glyphs, 1, c.sizing);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.key.empty()) {
            EXPECT_FALSE(Posted(noData));
            EXPECT_EQ(ScreenHitList(viewer).size(), 6u);
        } else {
            EXPECT_TRUE(Posted(c.key));
        }
        viewer->paneMessages.pending.clear();
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxPieScatterID)->print);
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxBarScatterID)->print);
        EXPECT_TRUE(viewer->paneMessages.pending.empty());
    }
    ExpectTheEntryWritesItsTag(bxBarScatterID, "@ ent xy glyph");
}

// A selected object gets a disc in the selection colour over its glyph's middle.
TEST_F(XYGlyphChartTest, ASelectedObjectGetsADisc)
{
    ASSERT_NO_FATAL_FAILURE(Chart(113));
    viewer->chart.legendOn = 0;
    Choose({3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    int px = 0, py = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(4, 8, &px, &py);
    const uint32_t plain = ProbePortPixel(viewer->GetBaseWindowPort(), px, py + 2) & 0xFFFFFF;
    SetSelectedRows(viewer, {3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const uint32_t marked = ProbePortPixel(viewer->GetBaseWindowPort(), px, py + 2) & 0xFFFFFF;
    EXPECT_NE(plain, marked);
}

// Every form with its legend, on screen and printed into a PDF: the two agree over the
// pane and the print leaves the screen's hit list.
TEST_F(XYGlyphChartTest, ScreenAndPrintAgree)
{
    for (int id : {14, 112, 113, 117}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(Chart(id));
        Choose({2, 3, 4}, 1.5, 2, {1, 1, 0});
        const std::string name = "xy-glyph-" + std::to_string(id);
        ExpectTheScreenAndPrintToAgree(viewer, name);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath((name + ".png").c_str()).c_str());
        EXPECT_TRUE(LegendDrawn(viewer, 0));
    }
}

// Each page-print wrapper draws its chart's print drawer between the two object passes.
TEST_F(XYGlyphChartTest, PagePrintWrappersDrawTheirChart)
{
    struct Case {
        int id;
        ChartContextDrawer wrapper;
        ChartContextDrawer drawer;
    } cases[] = {
        {14, &ChartPagePrintOf<bxPieScatterID>, ChartTypeRowOf(bxPieScatterID)->print},
        {112, &ChartPagePrintOf<bxTrianglePieScatterID>, ChartTypeRowOf(bxTrianglePieScatterID)->print},
        {113, &ChartPagePrintOf<bxSquarePieScatterID>, ChartTypeRowOf(bxSquarePieScatterID)->print},
        {117, &ChartPagePrintOf<bxBarScatterID>, ChartTypeRowOf(bxBarScatterID)->print},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(Chart(c.id));
        Choose({2, 3});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<std::string> direct = PrintOperations(c.drawer);
        const std::vector<std::string> wrapped = PrintOperations(c.wrapper);
        EXPECT_FALSE(direct.empty());
        EXPECT_EQ(wrapped, direct);
    }
}
