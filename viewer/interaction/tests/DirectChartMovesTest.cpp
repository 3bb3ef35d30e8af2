// The chart-by-chart move and resize of panes and legends: which chart and which part a
// click takes, the rectangles after a scripted drag (window coordinates in, page
// coordinates kept), the undo records of the old rectangles, and group mates reshaped with
// a resized pane.
#include "viewer/core/tests/PageLayersFixture.h"

#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/pageobjects/UndoStore.h"
#include "tests/support/LongRects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Drives the viewer's move and resize of chart panes and legends with scripted pointer paths and
// compares the rectangles, selection flags and undo records afterwards. SetUp places one chart
// with a pane and a legend at fixed page coordinates; Drag and Click hand a press to the same
// viewer method, with and without a scripted path. Records then reads back what the undo store
// kept, so a test can check both the new place and the old one. Point is written v, h and longRect
// top, bottom, left, right throughout.
class DirectChartMovesTest : public PageLayersFixture {
protected:
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        UseFakeClock(0);
        viewer->chart.chartType = bxBinaryScatterID;
        viewer->chart.frame = longRect{100, 200, 100, 300};
        // The same pane in floating point. It has to start out equal to the frame, as the viewer
        // keeps the two as twins.
        viewer->mirrors.liveDiagramArea = DFPRect{100, 200, 100, 300};
        viewer->chart.legendShown[0] = 1;
        viewer->chart.legendRect[0] = longRect{300, 340, 100, 200};
        viewer->SetNewUndoSetFlag(1);
    }
    // The clock is given back before the base fixture goes, so that no later test runs on the fake
    // one.
    void TearDown() override
    {
        UseRealClock();
        PageLayersFixture::TearDown();
    }
    // Scripts the path, takes the mouse-down out of the queue and passes the path's first point as
    // the click; the tracking then finds only the moves and the release. The result is 1 when a
    // chart or legend took the click and 0 on a miss.
    int Drag(const std::vector<Point>& path, int first = 0, int inside = 1)
    {
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 2);
        EventRecord e;
        EXPECT_TRUE(GetNextEvent(mDownMask, &e));
        Point click = path.front();
        return viewer->IsLiveDiagramAreaBeingMovedOrResized(&click, first, 0, 0, inside);
    }
    // Takes h before v, the reverse of Point: Click(150, 420) presses at v 420, h 150. No path is
    // scripted.
    int Click(long h, long v, int inside = 1)
    {
        Point click{int32_t(v), int32_t(h)};
        return viewer->IsLiveDiagramAreaBeingMovedOrResized(&click, 0, 0, 0, inside);
    }
    // The chart records of the undo store: kind, index (-1 for the loaded chart's kinds), rect.
    std::vector<std::pair<int, int>> Records(std::vector<longRect>* rects = nullptr)
    {
        std::vector<std::pair<int, int>> out;
        // With no undo set yet the result is simply empty, so a test may call this after clicks
        // that recorded nothing.
        if (VoidPointerStack* set = viewer->window.undo[0])
            for (int32_t k = 0; k < set->Howmany(); ++k) {
                auto* r = static_cast<BXOtherObjectUndoDataStore*>(set->GetItem(k));
                // Records of other kinds, such as those of page objects, are passed over; the
                // chart kinds form one unbroken range.
                if (r->kind < kUndoChartPane || r->kind > kUndoStoredSecondLegend) continue;
                // Only the kinds for stored charts carry a chart index in value1. In the tests
                // below the loaded chart's pane comes out as {26, -1}, its legends as {27, -1} and
                // {28, -1}, and the stored pane of chart 2 as {29, 2}.
                out.push_back({r->kind, r->kind >= kUndoStoredChartPane ? r->value1 : -1});
                if (rects) rects->push_back(r->rect);
            }
        return out;
    }
};

TEST_F(DirectChartMovesTest, ALegendIsMovedAloneInWindowCoordinatesAndRecordedInPageCoordinates)
{
    viewer->chart.frameSelected = 1;
    viewer->chart.frameLocked = 1;   // a locked pane does not join the move
    viewer->drawing.globalOffset[0] = 10;   // the window shows the page 10 to the right
    // The pointer goes from v 320, h 160 to v 330, h 180, so the legend moves by 10 down and 20
    // right: top 300 becomes 310 and left 100 becomes 120. The window offset of 10 must cancel out
    // of the result.
    EXPECT_EQ(Drag({{320, 160}, {325, 170}, {330, 180}, {330, 180}}), 1);
    EXPECT_TRUE(Same(viewer->chart.legendRect[0], longRect{310, 350, 120, 220}));
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 200, 100, 300})) << "the pane is back in page coordinates";
    EXPECT_EQ(viewer->chart.legendSelected[0], 1);
    EXPECT_EQ(viewer->handOver.colourBarSelected, 1);
    EXPECT_EQ(viewer->chart.frameSelected, 0) << "without the first flag the pane is deselected";
    std::vector<longRect> rects;
    // A single record: the locked pane stayed where it was and so left none.
    EXPECT_EQ(Records(&rects), (std::vector<std::pair<int, int>>{{27, -1}}));
    EXPECT_TRUE(Same(rects[0], longRect{300, 340, 100, 200}));
}

TEST_F(DirectChartMovesTest, ALegendDraggedWithTheSelectedPaneAndAnObjectMovesTheWholeSet)
{
    // Unlike in the test above, the selected pane is not locked and therefore joins the move
    // together with the selected object.
    viewer->chart.frameSelected = 1;
    BXOtherPlotObjects* rect = AddSelectedPageObject(viewer, kPageObjectRectangle, longRect{400, 420, 400, 450});
    viewer->drawing.globalOffset[0] = 10;
    EXPECT_EQ(Drag({{320, 160}, {325, 170}, {330, 180}, {330, 180}}), 1);
    EXPECT_TRUE(Same(viewer->chart.legendRect[0], longRect{310, 350, 120, 220}));
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{110, 210, 120, 320})) << "the pane moved by the same offset";
    EXPECT_TRUE(Same(*rect->GetFrame(), longRect{410, 430, 420, 470}));
    std::vector<longRect> rects;
    // The pane is recorded before the legend. The rectangle object does not appear, because
    // Records lists chart kinds only.
    EXPECT_EQ(Records(&rects), (std::vector<std::pair<int, int>>{{26, -1}, {27, -1}}));
    // Guards the indexing below, which would read past the end if a record were absent.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(Same(rects[0], longRect{100, 200, 100, 300})) << "undo keeps page coordinates";
    EXPECT_TRUE(Same(rects[1], longRect{300, 340, 100, 200}));
}

TEST_F(DirectChartMovesTest, PaneHandlesResizeThePaneAndItsPreciseTwin)
{
    // Each path starts on a handle of the pane 100 to 200 by 100 to 300. A corner moves two edges:
    // from (200, 300) to (230, 340) the bottom becomes 230 and the right 340. A side handle moves
    // one: from v 100 to 80 only the top changes.
    struct Case {
        const char* what;
        std::vector<Point> path;
        longRect pane;
    } cases[] = {
        {"bottom-right corner", {{200, 300}, {215, 320}, {230, 340}, {230, 340}}, longRect{100, 230, 100, 340}},
        {"top middle", {{100, 200}, {90, 200}, {80, 200}, {80, 200}}, longRect{80, 200, 100, 300}},
        {"left middle", {{150, 100}, {150, 90}, {150, 70}, {150, 70}}, longRect{100, 200, 70, 300}},
    };
    for (const Case& c : cases) {
        // Only the frame is reset, not its twin. The twin's right edge is 340 after the first
        // case, so the 300 expected in the second shows that it follows the pane.
        viewer->chart.frame = longRect{100, 200, 100, 300};
        EXPECT_EQ(Drag(c.path), 1) << c.what;
        EXPECT_TRUE(Same(viewer->chart.frame, c.pane)) << c.what << ": " << viewer->chart.frame.top << " "
                                                       << viewer->chart.frame.bottom << " " << viewer->chart.frame.left
                                                       << " " << viewer->chart.frame.right;
        EXPECT_DOUBLE_EQ(viewer->mirrors.liveDiagramArea.right, double(c.pane.right)) << c.what;
        EXPECT_EQ(viewer->chart.frameSelected, 1) << c.what;
    }
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{26, -1}, {26, -1}, {26, -1}}));
}

TEST_F(DirectChartMovesTest, LockedMissedAndSwitchedOffCharts)
{
    viewer->chart.frameLocked = 1;
    // Starts on the bottom right corner, which would resize an unlocked pane. The click still
    // counts as taken.
    EXPECT_EQ(Drag({{200, 300}, {230, 340}, {230, 340}}), 1);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 200, 100, 300})) << "a locked pane is only selected";
    EXPECT_EQ(viewer->chart.frameSelected, 1);
    viewer->chart.frameLocked = 0;
    viewer->chart.legendSelected[0] = 1;
    EXPECT_EQ(Click(500, 500), 0);
    EXPECT_EQ(viewer->chart.frameSelected, 0) << "a miss deselects the chart and its legends";
    EXPECT_EQ(viewer->chart.legendSelected[0], 0);
    viewer->chart.frameSelected = 1;
    EXPECT_EQ(Click(500, 500, 0), 0);
    EXPECT_EQ(viewer->chart.frameSelected, 1) << "not without the inside flag";
    // Inside the pane a move starts from the active chart's old pane.
    EXPECT_EQ(Click(200, 150), 1);
    // One record for the whole test: neither the locked drag nor the misses added any.
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{26, -1}}));
    // The same click as before, now with no live charts, is taken by nothing.
    viewer->pages.liveCharts = 0;
    EXPECT_EQ(Click(200, 150), 0);
}

TEST_F(DirectChartMovesTest, OnlySecondLegendChartsTakeClicksOnTheSecondLegend)
{
    viewer->chart.legendShown[1] = 1;
    viewer->chart.legendRect[1] = longRect{400, 440, 100, 200};
    // The point lies inside the second legend's rectangle, so the miss comes from the chart type
    // alone. The drag below starts at the same point and succeeds once the type is changed.
    EXPECT_EQ(Click(150, 420), 0) << "chart 24 draws no second legend";
    viewer->chart.chartType = bxLineCat_2Y_Val_X_Cat_Line_ID;
    EXPECT_EQ(Drag({{420, 150}, {430, 160}, {440, 170}, {440, 170}}), 1);
    EXPECT_TRUE(Same(viewer->chart.legendRect[1], longRect{420, 460, 120, 220}));
    EXPECT_EQ(viewer->chart.legendSelected[1], 1);
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{28, -1}}));
}

TEST_F(DirectChartMovesTest, AResizedGroupedPaneReshapesItsMatesAndRecordsEveryOldPane)
{
    // Without the legend only panes can take the click or leave a record.
    viewer->chart.legendShown[0] = 0;
    AddChart(24, longRect{400, 500, 400, 500});
    AddChart(24, longRect{600, 700, 100, 200});   // c2, active
    // Chart 1 stays out of the group, so its unchanged pane shows that only mates are reshaped.
    long grouped[2] = {0, 2};
    // The active chart lives in a loaded copy. It is written to the list before the join, which
    // works on the list, and loaded again afterwards so that the copy knows its group.
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    viewer->JoinTheseLiveCharts(grouped, 2);
    viewer->ShuffleInThisChartFromChartList(viewer->pages.activeChart);
    EXPECT_EQ(Drag({{200, 300}, {215, 320}, {230, 340}, {230, 340}}), 1);   // c0's bottom-right corner
    EXPECT_TRUE(Same(viewer->GetPointerToLiveCharsDataBlocktNo(0)->frame, longRect{100, 230, 100, 340}));
    // The mate takes over the changes, not the size: bottom 700 + 30 = 730 and right 200 + 40 =
    // 240, while its top and left stay.
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{600, 730, 100, 240})) << "the active mate, loaded again";
    EXPECT_TRUE(Same(viewer->GetPointerToLiveCharsDataBlocktNo(1)->frame, longRect{400, 500, 400, 500}));
    EXPECT_EQ(viewer->pages.loadedChart, 2);
    // Both panes are recorded under their list index, even that of the active chart 2, and the
    // mate comes before the dragged chart.
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{29, 2}, {29, 0}}));
}

TEST_F(DirectChartMovesTest, AJoinedMateTakesTheEdgesItsHandleMoves)
{
    // Codes 0 to 3 are the corners from the top left clockwise, 4 to 7 the top, right, bottom and
    // left sides; 10 moves no edge.
    struct Case {
        int code;
        longRect mate;
    } cases[] = {
        {0, {95, 200, 90, 200}},  {1, {95, 200, 100, 220}}, {2, {100, 207, 100, 220}}, {3, {100, 207, 90, 200}},
        {4, {95, 200, 100, 200}}, {5, {100, 200, 100, 220}}, {6, {100, 207, 100, 200}}, {7, {100, 200, 90, 200}},
        {10, {100, 200, 100, 200}},
    };
    longRect old{10, 20, 10, 20};
    // Rect runs top, left, bottom, right, unlike longRect above. All four edges differ from the
    // old pane, so an edge that the code should leave alone would show. Code 2 takes only bottom
    // 200 + 7 = 207 and right 200 + 20 = 220.
    Rect resized{5, 0, 27, 40};   // top -5, left -10, bottom +7, right +20
    for (const Case& c : cases) {
        longRect mate{100, 200, 100, 200};
        viewer->ShapeJoinedLiveChartAccordingToHitPoint(c.code, &old, &resized, &mate);
        EXPECT_TRUE(Same(mate, c.mate)) << c.code;
    }
}

} // namespace
