// The bubble chart (7): bubble radii from the X range and the size slider, the keys of the
// missing picks, the colour bar's range, and screen against print for the types with lines.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/pie/BubbleChart.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// x 1 … 6, y 2 … 12, z 0 … 10 in steps of 2 (row 5 the largest, row 0 the smallest),
// w a colour variable, e all equal.
std::vector<HeadlessColumn> BubbleColumns()
{
    return {
        {"x", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}},
        {"y", kBXSubNumbers, {"2", "4", "6", "8", "10", "12"}},
        {"z", kBXSubNumbers, {"0", "2", "4", "6", "8", "10"}},
        {"w", kBXSubNumbers, {"6", "1", "5", "2", "4", "3"}},
        {"e", kBXSubNumbers, {"3", "3", "3", "3", "3", "3"}},
    };
}

class BubbleChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        app->BuildColorPalettesForWindows();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Bubbles", BubbleColumns()));
        // Item 11 of the first chart-type button.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 11), 1);
        ASSERT_EQ(viewer->chart.chartType, bxBubbleScatterID);
    }
    void Choose(int type, int lines, int32_t z = 2, int32_t z2 = -1, double s = 1, std::initializer_list<int> checks = {0, 0, 0})
    {
        SetPaletteValues(viewer, {s}, checks, {type, 1, lines});
        SetVariablePicks(viewer, 0, 1, z, z2);
    }
};

}  // namespace

// At s = 1 with linear sizes the largest Z has a radius of a sixteenth of the X range and
// half of it half that; one hit entry per bubble at its centre.
TEST_F(BubbleChartTest, RadiiFollowTheXRangeAndZ)
{
    viewer->chart.legendOn = 0;
    Choose(2, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    GraphicsPort* port = viewer->GetGraphicsPort();
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(port, nullptr);
    ASSERT_NE(axes, nullptr);
    const double range = axes->GetLowerXAxis()->GetMax() - axes->GetLowerXAxis()->GetMin();
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 6u);
    for (int row : {5, 2}) {
        SCOPED_TRACE(row);
        int px = 0, py = 0, edge = 0;
        port->GetIntegerCoordinates(row + 1, 2 * (row + 1), &px, &py);
        port->GetIntegerCoorX(row + 1 + range / 16 * (row == 5 ? 1 : 0.4), &edge);
        const int r = edge - px;
        EXPECT_EQ(hits[static_cast<size_t>(row)].h, px);
        EXPECT_EQ(hits[static_cast<size_t>(row)].v, py);
        EXPECT_TRUE(Inked(px - r + 3, py));
        EXPECT_FALSE(Inked(px - r - 4, py));
    }
    EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMinimum, 0);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("bubble-radii.png").c_str());
}

// Missing picks name the chart's keys; type 5 asks for the fourth variable. Print posts
// nothing. Equal Z values draw every bubble.
TEST_F(BubbleChartTest, PicksAndEqualValues)
{
    struct Case {
        int type;
        int32_t z, z2;
        std::string key;
    } cases[] = {
        {1, -1, -1, "Bx_InsufficientSelections_Bubble Charts"},
        {5, 2, -1, "Bx_InsufficientSelections_Bubble Charts Displaying a 4th D"},
        {1, 4, -1, ""},
        {5, 2, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.z);
        Choose(c.type, 1, c.z, c.z2);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.key.empty()) {
            EXPECT_EQ(ScreenHitList(viewer).size(), 6u);
        } else {
            EXPECT_TRUE(Posted(c.key));
        }
        ExpectThePrintPostsNothing(bxBubbleScatterID);
    }
    ExpectTheEntryWritesItsTag(bxBubbleScatterID, "@ ent bubble");
}

// Types 1, 2 and 5 with lines and headers, on screen and printed into a PDF: the two agree
// over the pane and the print leaves the screen's hit list.
TEST_F(BubbleChartTest, ScreenAndPrintAgree)
{
    SetSelectedRows(viewer, {3});
    struct Case {
        int type, lines;
        int32_t z2;
    } cases[] = {{1, 2, -1}, {2, 3, -1}, {5, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Choose(c.type, c.lines, 2, c.z2, 1);
        const std::string name = "bubble-type-" + std::to_string(c.type);
        ExpectTheScreenAndPrintToAgree(viewer, name);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath((name + ".png").c_str()).c_str());
        EXPECT_TRUE(LegendDrawn(viewer, 0));
    }
}

// The fourth variable's colour bar of a new chart stands below the size header, beside the
// chart, not over the chart's corner; once moved it stays where the user put it.
TEST_F(BubbleChartTest, TheSecondColourBarStandsBelowTheSizeHeader)
{
    Choose(5, 1, 2, 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_TRUE(LegendDrawn(viewer, 0));
    ASSERT_EQ(viewer->drawing.chartLegendDrawn[1], 1);
    const longRect frame = viewer->chart.frame, first = viewer->chart.legendRect[0], second = viewer->chart.legendRect[1];
    auto meet = [](const longRect& a, const longRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    EXPECT_FALSE(meet(second, frame)) << "over the chart at " << second.left << "," << second.top;
    EXPECT_FALSE(meet(second, first)) << "over the size header";
    EXPECT_EQ(second.left, first.left);
    EXPECT_GT(second.top, first.top);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("bubble-second-colour-bar.png").c_str());

    // Moved by the user, it is drawn where it was put.
    OffsetlongRect(&viewer->chart.legendRect[1], 15, 20);
    const longRect moved = viewer->chart.legendRect[1];
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.legendRect[1].left, moved.left);
    EXPECT_EQ(viewer->chart.legendRect[1].top, moved.top);
}

// A chart placed at one magnification and drawn at another (a new viewer fits its page to
// the window after the chart found its place) has its frame mapped in doubles and its
// legends in integers; the colour bar left at its default place still stands below the
// size header, not over the axis labels.
TEST_F(BubbleChartTest, TheSecondColourBarStandsBelowTheSizeHeaderAfterAZoom)
{
    for (int item : {16, 17, 18, 20}) {
        SCOPED_TRACE(item);
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);
        viewer->PlatenScaleHasChanged();
        viewer->chart.frame = viewer->chart.legendRect[0] = viewer->chart.legendRect[1] = longRect{0, 0, -1, 0};
        Choose(1, 1, 2);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_NE(viewer->chart.legendRect[1].left, -1);
        SetBevelButtonMenuValue(viewer->controls.magnification, static_cast<MenuItemIndex>(item));
        viewer->PlatenScaleHasChanged();
        Choose(5, 1, 2, 3);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_EQ(viewer->drawing.chartLegendDrawn[1], 1);
        const longRect first = viewer->chart.legendRect[0], second = viewer->chart.legendRect[1];
        EXPECT_EQ(second.left, first.left) << "left at " << second.left << "," << second.top << " by the frame's "
                                           << viewer->chart.frame.left << "," << viewer->chart.frame.top;
        EXPECT_GE(second.top, first.bottom);
    }
}

// The page-print wrapper draws the print drawer between the two object passes.
TEST_F(BubbleChartTest, ThePagePrintWrapperDrawsTheChart)
{
    Choose(2, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<std::string> direct = PrintOperations(ChartTypeRowOf(bxBubbleScatterID)->print);
    const std::vector<std::string> wrapped = PrintOperations(&ChartPagePrintOf<bxBubbleScatterID>);
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(wrapped, direct);
}

// The older drawing draws its bubbles in the window and keeps no hit entries; without a
// viewer its entry logs the family's tag.
TEST_F(BubbleChartTest, TheOlderDrawingDrawsWithoutHitEntries)
{
    Choose(2, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> before = ScreenHitList(viewer);
    ASSERT_EQ(before.size(), 6u);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(viewer->GetBaseWindowPort());
    long inked = 0;
    {
        DrawTraceCapture trace;
        BubbleChartEntry(32, 0, nullptr, reinterpret_cast<SRefCon>(viewer));
        inked = static_cast<long>(trace.Entries().size());
    }
    SetPort(saved);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("bubble-older.png").c_str());
    EXPECT_GT(inked, 6);
    EXPECT_EQ(ScreenHitList(viewer).size(), before.size());
    BubbleChartEntry(32, 0, nullptr, 0);
    EXPECT_NE(ReadLog().find("@ ent bubble"), std::string::npos);
}
