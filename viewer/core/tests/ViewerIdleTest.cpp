// The viewer's idle tick on the fake clock: queued tables before worksheets, a pending
// magnification only in a quiet tick after ten ticks, the help-tag numbers of the header,
// and the fixed chart scale.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdlib>
#include <memory>

namespace {

// Sets pending work by hand in the viewer's requests, moves a fake clock, calls Idle and reads the
// same fields back to see which requests that one call took up and which it left. The later
// fixture calls the chart rescaling directly with axes it builds itself, then lets Idle clear the
// redraw that the rescaling asks for. Timed requests carry the tick at which they were made, so a
// test has to stamp them before it advances the clock. The waits are strict: a request is still
// held when exactly its number of ticks has passed.
class ViewerIdleTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that a tick count read while the viewer is being made
        // already comes from the fake clock.
        UseFakeClock(1000);
        HeadlessViewerLayersTest::SetUp();
    }
};

TEST_F(ViewerIdleTest, TablesGoFirstAndWorksheetsWaitForALaterTick)
{
    int ok = 0;
    viewer->PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(new BXTableObjects(&ok));
    viewer->PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(new BXTableObjects(&ok));
    viewer->requests.pendingWorksheets->Push(std::malloc(8));
    viewer->requests.pendingWorksheetChartType = bxKaplanMeyer;
    // One call empties the whole table queue, both entries, and leaves the worksheet untouched.
    viewer->Idle();
    EXPECT_EQ(viewer->requests.newTables->Howmany(), 0);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 1);
    viewer->Idle();
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
    // The chart type belongs to the queued worksheets, so it falls back to none when they are
    // taken and cannot carry over to later ones.
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, kChartTypeNone);
}

TEST_F(ViewerIdleTest, AMagnificationWaitsTenTicksAndAQuietTick)
{
    viewer->requests.pendingMagnification = 3;
    viewer->requests.magnificationStamp = static_cast<int32_t>(TickCount());
    // Starts away from 0, so that the reset made along with the magnification can be seen.
    viewer->requests.savedScroll[0] = 40;
    // The age is now exactly 10 and must be exceeded; the single tick added below makes it 11.
    AdvanceFakeTicks(10);
    viewer->Idle();
    EXPECT_EQ(viewer->requests.pendingMagnification, 3);
    AdvanceFakeTicks(1);
    viewer->requests.redrawRequest = 1;   // a busy tick
    viewer->Idle();
    EXPECT_EQ(viewer->requests.redrawRequest, 0);
    EXPECT_EQ(viewer->requests.pendingMagnification, 3);
    // The clock has not moved since the busy tick, so the redraw alone was holding the
    // magnification back.
    viewer->Idle();
    // -1 means that no magnification is waiting.
    EXPECT_EQ(viewer->requests.pendingMagnification, -1);
    EXPECT_EQ(viewer->requests.savedScroll[0], 0);
    // A gallery choice runs once.
    viewer->requests.galleryCommand = 2;
    viewer->Idle();
    EXPECT_EQ(viewer->requests.galleryCommand, 0);
}

TEST_F(ViewerIdleTest, HelpTagNumbersFollowTheToolStates)
{
    struct Case {
        int area, zoom, text, line, shape, tag;
    };
    // An area whose tool has several states uses several numbers and pushes the later areas up.
    // Area 2 takes 2 to 4 by its zoom state, so area 3 gives 5. By area 9 the shift is 7 (tag 16);
    // for areas 10 and 25 it is 8 (tags 18 and 33).
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},  {1, 0, 0, 0, 0, 1},  {2, 0, 0, 0, 0, 2},  {2, 1, 0, 0, 0, 3},  {2, 2, 0, 0, 0, 4},
        {3, 0, 0, 0, 0, 5},  {4, 0, 0, 0, 0, 6},  {4, 0, 1, 0, 0, 7},  {4, 0, 2, 0, 0, 8},  {5, 0, 0, 0, 0, 9},
        {5, 0, 0, 1, 0, 10}, {6, 0, 0, 0, 0, 11}, {6, 0, 0, 0, 1, 12}, {6, 0, 0, 0, 2, 13}, {7, 0, 0, 0, 0, 14},
        {8, 0, 0, 0, 0, 15}, {9, 0, 0, 0, 0, 16}, {10, 0, 0, 0, 0, 18}, {25, 0, 0, 0, 0, 33},
    };
    for (const Case& c : cases) {
        // Each round sets the zoom, text, line and shape states anew, so nothing is left over from
        // the row before.
        viewer->grid.zoomMode = viewer->grid.zoomModeChosen = c.zoom;
        viewer->window.textTool = c.text;
        viewer->window.lineTool = c.line;
        viewer->window.shapeTool = c.shape;
        EXPECT_EQ(viewer->HelpTagNumberOfHeaderArea(c.area), c.tag) << c.area;
    }
}

class FixedScaleTest : public ViewerIdleTest {
protected:
    // Four axes, the lower X over 0 to xRange and the left Y over 0 to yRange.
    std::unique_ptr<AxisProperty> Axes(double xRange, double yRange)
    {
        auto axes = std::make_unique<AxisProperty>();
        // Makes a new item at each call, so the four axes never share one.
        auto item = [](double max) {
            auto* a = new AxisPropertyItem();
            a->SetMin(0);
            a->SetMax(max);
            return a;
        };
        axes->InsertLowerXAxis(item(xRange));
        axes->InsertUpperXAxis(item(xRange));
        axes->InsertLeftYAxis(item(yRange));
        axes->InsertRightYAxis(item(yRange));
        return axes;
    }
    // Arms a rescale to equal units on both axes. The anchor, 1 to 4, is the pending choice, and
    // it is taken up only while the active chart is being drawn. The frame goes back to 400 by 200
    // each time, so a square left by an earlier call cannot pass for a new result.
    void Request(int anchor)
    {
        viewer->window.scale2D[0] = viewer->window.scale2D[1] = 1.0;
        viewer->window.scale2DChoice = anchor;
        viewer->requests.drawingActiveChart = 1;
        viewer->chart.borderX = viewer->chart.borderY = 0.1;
        // The order is top, bottom, left, right.
        viewer->chart.frame = longRect{100, 300, 50, 450};   // 400 wide, 200 high
    }
};

TEST_F(FixedScaleTest, EqualUnitsMakeTheFrameSquareAndKeepTheAnchoredDataEdge)
{
    auto axes = Axes(10, 10);
    Request(1);
    // A reference to the live frame: it shows the new edges after the call, so lowestY has to be
    // worked out before it.
    const longRect& f = viewer->chart.frame;
    // A border of 0.1 at each end makes the frame 1.2 data ranges high, so 1 - 1/1.2, about 0.167,
    // of the height is border, half of it below the data. The lowest data point thus lies at 300 -
    // 0.083 * 200, about 283.3, and must stay there.
    const double fy = 1 - 1 / 1.2;
    const double lowestY = f.bottom - 0.5 * fy * (f.bottom - f.top);
    viewer->ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(axes.get());
    EXPECT_EQ(f.bottom - f.top, f.right - f.left);
    EXPECT_NEAR(f.bottom - 0.5 * fy * (f.bottom - f.top), lowestY, 1.0);
    // -1 marks the choice as spent, which is why the second call below leaves the frame alone.
    EXPECT_EQ(viewer->window.scale2DChoice, -1);
    EXPECT_EQ(viewer->requests.redrawRequest, 1);
    viewer->Idle();
    EXPECT_EQ(viewer->requests.redrawRequest, 0);
    // Applied once: the next axis computation changes nothing.
    const longRect applied = f;
    viewer->ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(axes.get());
    EXPECT_EQ(f.top, applied.top);

    for (int anchor : {2, 3, 4}) {
        Request(anchor);
        viewer->ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(axes.get());
        EXPECT_NEAR(f.bottom - f.top, f.right - f.left, 1) << anchor;
    }
}

TEST_F(FixedScaleTest, AZeroRangeOrAnInactiveChartKeepsTheScaleWaiting)
{
    // A Y range of 0 gives no length per unit to match against X, so the frame stays and the
    // choice keeps waiting.
    auto flat = Axes(10, 0);
    Request(1);
    viewer->ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(flat.get());
    EXPECT_EQ(viewer->window.scale2DChoice, 1);
    EXPECT_EQ(viewer->chart.frame.top, 100);
    auto axes = Axes(10, 10);
    // These axes could be scaled, so the inactive chart is the only thing that holds the request
    // back.
    viewer->requests.drawingActiveChart = 0;
    viewer->ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(axes.get());
    EXPECT_EQ(viewer->window.scale2DChoice, 1);
    // Null axes are accepted and leave the choice as it was; the chart is still marked inactive
    // here.
    viewer->ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(nullptr);
    EXPECT_EQ(viewer->window.scale2DChoice, 1);
}

} // namespace

namespace {

TEST_F(ViewerIdleTest, ATagShowsOnceTheMouseRestsAndWaitsWhileAMenuIsOpen)
{
    app->SetHelpTagsOn(1);
    Point mouse;
    GetGlobalMouse(&mouse);
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // GlobalToLocal works in the current port, so the viewer's port is set for the conversion and
    // the previous one put back. The tag's point is kept in the window's local coordinates.
    SetPort(viewer->GetBaseWindowPort());
    GlobalToLocal(&mouse);
    SetPort(previous);
    // Arms the tag at the pointer's real position, so to Idle the mouse has not moved, and stamps
    // it with the current tick.
    auto arm = [&]() {
        viewer->requests.tagArmed = 1;
        viewer->requests.tagNumber = 4;
        viewer->requests.tagPoint = mouse;
        viewer->requests.tagStamp = TickCount();
        viewer->requests.tagRect = Rect{10, 10, 30, 30};
    };
    arm();
    AdvanceFakeTicks(30);
    viewer->Idle();   // not yet more than 30 ticks
    EXPECT_EQ(viewer->requests.shownHelpTag, -1);
    AdvanceFakeTicks(1);
    // At 31 ticks the wait is over, so only the open menu keeps the tag back. It stays armed and
    // shows at the next call, without a new wait.
    viewer->requests.menuTracking = 1;
    viewer->Idle();
    EXPECT_EQ(viewer->requests.shownHelpTag, -1);
    EXPECT_EQ(viewer->requests.tagArmed, 1);
    viewer->requests.menuTracking = 0;
    viewer->Idle();
    EXPECT_EQ(viewer->requests.shownHelpTag, 4);
    EXPECT_EQ(viewer->requests.tagArmed, 0);
    // A mouse that moved away disarms and looks for another button.
    arm();
    // Moving the recorded point 5 aside has the same effect as moving the mouse away. The 40 ticks
    // that follow are past the wait, so time is not what stops the tag.
    viewer->requests.tagPoint.h = static_cast<short>(mouse.h + 5);
    AdvanceFakeTicks(40);
    viewer->Idle();
    EXPECT_EQ(viewer->requests.shownHelpTag, 4);
    // Whether the tag is armed again depends on what lies under the pointer. If it is, it must
    // have taken the pointer's present position.
    if (viewer->requests.tagArmed) EXPECT_EQ(viewer->requests.tagPoint.h, mouse.h);
}

} // namespace
