// Moving and resizing the selected set with its encapsulating frame: offsets, the drag out
// of the drawing area, the frame's minimum size, the middle handles, proportions, the parts
// that keep their size, and what the overlay shows in the middle of a drag.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/tracking/TrackingLoop.h"

#include "foundation/collections/PointerList.h"
#include "platform/controls/Controls.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class SetTrackingTest : public HeadlessViewerLayersTest {
protected:
    // Without the display no pointer grab reaches the X server and a drag of the set ends
    // at once (nobody can drop), so these tests run beside the others.
    void SetUp() override
    {
        hadDisplay = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ResetPlatformForTest();
        HeadlessViewerLayersTest::SetUp();
        UseFakeClock(0);
        SizeTheWindowAtFullScale(viewer, 800, 650);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        SetPort(viewer->GetBaseWindowPort());
        viewer->MakeBigScreenClipRectForChart(&area);
        origin = Point{area.top + 40, area.left + 40};
        ASSERT_TRUE(viewer->InsideDrawingArea(At(0, 0)));
        ASSERT_TRUE(viewer->InsideDrawingArea(At(400, 300)));
    }
    void TearDown() override
    {
        SetCurrentKeyModifiersState(0);
        HeadlessViewerLayersTest::TearDown();
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay);
    }
    int hadDisplay = 0;
    // A window point (h, v) from the drawing area's inner corner.
    Point At(int32_t h, int32_t v) const { return Point{origin.v + v, origin.h + h}; }
    Rect RectAt(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        return Rect{origin.v + top, origin.h + left, origin.v + bottom, origin.h + right};
    }
    // The press is taken from the queue, as the click engine takes it before it tracks.
    void Press(const std::vector<Point>& path, uint32_t ticksPerStep = 2)
    {
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, ticksPerStep);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    }
    // Runs `probe` once, `ticks` into the drag that follows.
    struct Probe {
        std::function<void()> run;
        EventLoopTimerRef timer = nullptr;
    };
    void ProbeAfter(Probe* probe, uint32_t ticks)
    {
        InstallEventLoopTimer(
            GetMainEventLoop(), ticks * 16667 / 1e6, 0,
            [](EventLoopTimerRef, void* data) { static_cast<Probe*>(data)->run(); }, probe, &probe->timer);
    }
    void EndProbe(Probe* probe)
    {
        if (probe->timer) RemoveEventLoopTimer(probe->timer);
        probe->timer = nullptr;
    }
    // Whether the overlay holds ink at a window point.
    bool Inked(int32_t h, int32_t v)
    {
        cairo_surface_t* overlay = GetPortOverlaySurface(viewer->GetBaseWindowPort());
        if (!overlay) return false;
        cairo_surface_flush(overlay);
        if (h < 0 || v < 0 || h >= cairo_image_surface_get_width(overlay) ||
            v >= cairo_image_surface_get_height(overlay))
            return false;
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(overlay) +
                                                            v * cairo_image_surface_get_stride(overlay));
        return (row[h] >> 24) != 0;
    }
    // Ink anywhere along a column of window pixels, rows from..to.
    bool InkedColumn(int32_t h, int32_t from, int32_t to)
    {
        for (int32_t v = from; v <= to; ++v)
            if (Inked(h, v)) return true;
        return false;
    }
    void AddRectangle(const Rect& r, int selected)
    {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kPageObjectFilledRectangle);
        longRect f{r.top - viewer->drawing.globalOffset[1], r.bottom - viewer->drawing.globalOffset[1],
                   r.left - viewer->drawing.globalOffset[0], r.right - viewer->drawing.globalOffset[0]};
        o->SetFrame(&f);
        RGBColor fill{0x9000, 0xC000, 0xF000};
        o->SetFillColor(&fill);
        o->SetSelected(selected);
        viewer->pages.objects->Push(o);
    }
    Rect area{};
    Point origin{};
};

TEST_F(SetTrackingTest, AMoveReportsStartMinusEndAndNothingWhenReleasedWhereItStarted)
{
    struct Case {
        const char* name;
        std::vector<Point> path;
        int dh, dv;
    };
    const Case cases[] = {
        {"back to the start", {At(100, 100), At(130, 120), At(160, 60), At(100, 100)}, 0, 0},
        {"never moved", {At(100, 100), At(100, 100)}, 0, 0},
        {"right and down", {At(100, 100), At(120, 110), At(140, 125)}, -40, -25},
        {"left and up", {At(100, 100), At(70, 90)}, 30, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect rects[2] = {RectAt(80, 80, 120, 120), RectAt(150, 90, 200, 110)};
        Rect frame = RectAt(80, 80, 200, 120);
        int dh = 99, dv = 99;
        Press(c.path);
        viewer->TrackMoveRectVectorPassiveWithEncapsulator(c.path.front(), rects, 2, nullptr, &frame, &dh, &dv);
        EXPECT_EQ(dh, c.dh);
        EXPECT_EQ(dv, c.dv);
        EXPECT_EQ(viewer->setTracking.dragsStarted, 0);
    }
    // The loop leaves nothing behind in the overlay.
    EXPECT_FALSE(InkedColumn(origin.h + 80, origin.v + 70, origin.v + 130));
}

TEST_F(SetTrackingTest, DraggingTheSetOutOfTheDrawingAreaStartsAPictureDragInsteadOfMoving)
{
    struct Case {
        int quartz;
        bool withFrame;
        unsigned long flavour;
    };
    const Case cases[] = {{1, true, 'PDF '}, {0, true, 'PICT'}, {1, false, 'PDF '}};
    int drags = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flavour);
        viewer->BaseWindow::SetShouldWeUseQuartzForGraphics(c.quartz);   // the viewer itself always switches to Quartz
        Rect rects[2] = {RectAt(80, 80, 120, 120), RectAt(150, 90, 200, 110)};
        Rect frame = c.withFrame ? RectAt(78, 78, 202, 122) : Rect{0, -1, 0, -1};
        // 15 left and 10 up inside the area, then out over the left edge.
        const Point start = At(100, 100);
        Press({start, At(85, 90), Point{origin.v + 90, 10}});
        int dh = 99, dv = 99;
        viewer->TrackMoveRectVectorPassiveWithEncapsulator(start, rects, 2, nullptr, &frame, &dh, &dv);
        EXPECT_EQ(dh, 0);
        EXPECT_EQ(dv, 0);
        EXPECT_EQ(viewer->setTracking.dragsStarted, ++drags);
        EXPECT_EQ(viewer->setTracking.lastDragFlavour, c.flavour);
        const Rect expected = c.withFrame ? RectAt(63, 68, 187, 112) : RectAt(65, 70, 185, 110);
        EXPECT_TRUE(tracking::SameRect(viewer->setTracking.lastDragRect, expected));
        // The drag took the rest of the press; the release waits in the queue.
        while (PointerPathPlaying()) AdvanceFakeTicks(2);
        FlushEvents(everyEvent, 0);
    }
    // With neither frame nor parts the drag starts over an empty rectangle.
    Rect none{0, -1, 0, -1};
    Press({At(10, 10), Point{origin.v + 10, 5}});
    int dh = 1, dv = 1;
    viewer->TrackMoveRectVectorPassiveWithEncapsulator(At(10, 10), nullptr, 0, nullptr, &none, &dh, &dv);
    EXPECT_EQ(dh, 0);
    EXPECT_TRUE(tracking::SameRect(viewer->setTracking.lastDragRect, Rect{0, 0, 0, 0}));
}

TEST_F(SetTrackingTest, AResizeFollowsItsHandleWithinItsLimits)
{
    // Frame 200 wide and 100 high; the press lands 3 left and 3 above the moving corner, an
    // offset the tracked corner keeps.
    struct Case {
        const char* name;
        Point moving, fixed;
        int constrain, lockH, lockV;
        std::vector<Point> path;
        Rect expected;
    };
    const Case cases[] = {
        {"bottom-right corner", At(300, 200), At(100, 100), 0, 0, 0,
         {At(297, 197), At(320, 210), At(347, 227)}, RectAt(100, 100, 350, 230)},
        {"past the fixed corner the frame stops above 5 pixels", At(300, 200), At(100, 100), 0, 0, 0,
         {At(297, 197), At(197, 147), At(99, 100), At(101, 102)}, RectAt(100, 100, 200, 150)},
        {"one pixel more than 5 is allowed", At(300, 200), At(100, 100), 0, 0, 0,
         {At(297, 197), At(103, 103)}, RectAt(100, 100, 106, 106)},
        {"bottom middle changes the height only", At(300, 200), At(100, 100), 0, 1, 0,
         {At(297, 197), At(367, 237)}, RectAt(100, 100, 300, 240)},
        {"right middle changes the width only", At(300, 200), At(100, 100), 0, 0, 1,
         {At(297, 197), At(367, 237)}, RectAt(100, 100, 370, 200)},
        {"Shift keeps the proportions", At(300, 200), At(100, 100), 1, 0, 0,
         {At(297, 197), At(397, 207)}, RectAt(100, 100, 400, 250)},
        {"Shift on a middle handle too", At(300, 200), At(100, 100), 1, 0, 1,
         {At(297, 197), At(197, 297)}, RectAt(100, 100, 200, 150)},
        {"top-left corner against the bottom-right", At(100, 100), At(300, 200), 0, 0, 0,
         {At(97, 97), At(57, 77)}, RectAt(60, 80, 300, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect rects[3] = {RectAt(100, 100, 150, 150), RectAt(200, 120, 300, 200), RectAt(160, 100, 190, 112)};
        unsigned char kinds[3] = {1, 1, 0};
        Rect result{};
        Press(c.path);
        viewer->TrackResizeRectsVectorPassiveWithEncapsulator(rects, kinds, 3, c.moving, c.fixed, &result, nullptr,
                                                              c.constrain, c.lockH, c.lockV);
        EXPECT_TRUE(tracking::SameRect(result, c.expected))
            << result.top - origin.v << " " << result.left - origin.h << " " << result.bottom - origin.v << " "
            << result.right - origin.h;
    }
}

TEST_F(SetTrackingTest, PartsOfKindZeroTravelWithTheResizeButKeepTheirSize)
{
    // Doubling the width maps h to 100 + 2 (h - 100): the scaled part's right edge goes from
    // 160 to 220, the kept part's left from 150 to 200 and its right to 200 + 20.
    Rect rects[2] = {RectAt(120, 120, 160, 140), RectAt(150, 150, 170, 160)};
    unsigned char kinds[2] = {1, 0};
    bool scaledRight = false, keptRight = false, keptScaledRight = true;
    Probe probe;
    probe.run = [&] {
        // An outline's right edge is the column left of its right.
        scaledRight = InkedColumn(origin.h + 219, origin.v + 122, origin.v + 138);
        keptRight = InkedColumn(origin.h + 219, origin.v + 152, origin.v + 158);
        keptScaledRight = InkedColumn(origin.h + 239, origin.v + 152, origin.v + 158);
    };
    ProbeAfter(&probe, 9);
    Press({At(300, 150), At(400, 150), At(500, 150), At(500, 150), At(500, 150), At(500, 150)}, 3);
    Rect result{};
    viewer->TrackResizeRectsVectorPassiveWithEncapsulator(rects, kinds, 2, At(300, 200), At(100, 100), &result,
                                                          nullptr, 0, 0, 1);
    EndProbe(&probe);
    EXPECT_TRUE(tracking::SameRect(result, RectAt(100, 100, 500, 200)));
    EXPECT_TRUE(scaledRight);
    EXPECT_TRUE(keptRight);
    EXPECT_FALSE(keptScaledRight);
}

TEST_F(SetTrackingTest, TheEncapsulatingFrameShowsWithSeveralPartsAndMovesWithTheSet)
{
    // Mid-move, 30 right and 20 down: the moved frame's corner handle is painted, the old
    // one is gone; a single part resized shows no frame handles.
    AddRectangle(RectAt(80, 80, 160, 140), 1);
    AddRectangle(RectAt(200, 100, 320, 180), 1);
    // The selection tool shows the selected objects' handles and the stored frame (page
    // pixels) around them.
    SetSelectedTool(viewer, 3);
    const Rect stored = RectAt(80, 80, 320, 180);
    viewer->window.encapsulatingFrame =
        Rect{stored.top - viewer->drawing.globalOffset[1], stored.left - viewer->drawing.globalOffset[0],
             stored.bottom - viewer->drawing.globalOffset[1], stored.right - viewer->drawing.globalOffset[0]};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("viewer_selection_handles.png").c_str()),
              1);

    Rect rects[2] = {RectAt(80, 80, 160, 140), RectAt(200, 100, 320, 180)};
    Rect frame = RectAt(80, 80, 320, 180);
    bool movedHandle = false, oldHandle = true, movedMiddle = false;
    const std::string movePng = ReviewPicturePath("viewer_set_move_midway.png");
    Probe probe;
    probe.run = [&] {
        // Off the first part's outline, which crosses the handle at the corner itself.
        movedHandle = Inked(origin.h + 107, origin.v + 97) && Inked(origin.h + 113, origin.v + 103);
        oldHandle = Inked(origin.h + 77, origin.v + 77) || Inked(origin.h + 83, origin.v + 83);
        movedMiddle = Inked(origin.h + 230, origin.v + 100);   // top edge's middle handle
        SnapshotPortWithOverlayToPNG(viewer->GetBaseWindowPort(), movePng.c_str());
    };
    ProbeAfter(&probe, 9);
    Press({At(100, 100), At(115, 110), At(130, 120), At(130, 120), At(130, 120), At(130, 120)}, 3);
    int dh = 0, dv = 0;
    viewer->TrackMoveRectVectorPassiveWithEncapsulator(At(100, 100), rects, 2, nullptr, &frame, &dh, &dv);
    EndProbe(&probe);
    EXPECT_EQ(dh, -30);
    EXPECT_EQ(dv, -20);
    EXPECT_TRUE(movedHandle);
    EXPECT_FALSE(oldHandle);
    EXPECT_TRUE(movedMiddle);

    // A three-part resize by the bottom-right handle, for the eye.
    Rect three[3] = {RectAt(80, 80, 160, 140), RectAt(200, 100, 320, 180), RectAt(170, 150, 220, 162)};
    unsigned char kinds[3] = {1, 1, 0};
    const std::string resizePng = ReviewPicturePath("viewer_set_resize_midway.png");
    bool handle = false;
    probe.run = [&] {
        handle = Inked(origin.h + 380, origin.v + 220);
        SnapshotPortWithOverlayToPNG(viewer->GetBaseWindowPort(), resizePng.c_str());
    };
    ProbeAfter(&probe, 9);
    Press({At(320, 180), At(350, 200), At(380, 220), At(380, 220), At(380, 220), At(380, 220)}, 3);
    Rect result{};
    viewer->TrackResizeRectsVectorPassiveWithEncapsulator(three, kinds, 3, At(320, 180), At(80, 80), &result, nullptr,
                                                          0, 0, 0);
    EndProbe(&probe);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(tracking::SameRect(result, RectAt(80, 80, 380, 220)));

    // One part alone: its outline, no handles at the frame's corner.
    Rect one[1] = {RectAt(80, 80, 160, 140)};
    unsigned char kind[1] = {1};
    bool corner = true;
    probe.run = [&] { corner = Inked(origin.h + 183, origin.v + 163); };
    ProbeAfter(&probe, 9);
    Press({At(160, 140), At(170, 150), At(180, 160), At(180, 160), At(180, 160), At(180, 160)}, 3);
    viewer->TrackResizeRectsVectorPassiveWithEncapsulator(one, kind, 1, At(160, 140), At(80, 80), &result, nullptr,
                                                          0, 0, 0);
    EndProbe(&probe);
    EXPECT_FALSE(corner);
    EXPECT_TRUE(tracking::SameRect(result, RectAt(80, 80, 180, 160)));
}

} // namespace
