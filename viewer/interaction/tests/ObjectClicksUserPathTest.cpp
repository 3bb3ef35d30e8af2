// The user's path with the selection pointer on a real viewer over a worksheet: a click
// selects the rectangle, Shift adds the oval, a drag moves both, and Edit > Undo puts them
// back (a second Undo moves them again). The page is scrolled into the window, so window
// and page points differ by the viewer's own offsets.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "foundation/collections/PointerList.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/core/Time.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"
#include "tests/support/LongRects.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class ObjectClicksUserPathTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        UseFakeClock(0);
        SizeWindow(viewer->GetWindowPtr(), 800, 650, false);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        SetSelectedTool(viewer, 3);
        const longRect area = viewer->well.livePrintableArea;
        rectangle = Add(kPageObjectFilledRectangle, longRect{area.top + 40, area.top + 90, area.left + 40, area.left + 140});
        oval = Add(kPageObjectFilledOval, longRect{area.top + 40, area.top + 90, area.left + 200, area.left + 260});
    }
    void TearDown() override
    {
        UseRealClock();
        HeadlessViewerTest::TearDown();
    }
    BXOtherPlotObjects* Add(int kind, longRect frame)
    {
        return AddPageObject(viewer, kind, frame, true);
    }
    // The window point of a page point.
    Point Window(int32_t h, int32_t v) const
    {
        return Point{static_cast<int16_t>(v + viewer->drawing.globalOffset[1]),
                     static_cast<int16_t>(h + viewer->drawing.globalOffset[0])};
    }
    void Press(const std::vector<Point>& path, int shift)
    {
        ScriptPointerPath(viewer->GetWindowPtr(), path, shift ? shiftKey : 0, 2);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        viewer->SetNewUndoSetFlag(1);
        viewer->HandleOtherObjectAndLiveDiaClicked(path.front(), e.where, shift, 0, 0, 0);
        while (PointerPathPlaying()) GetNextEvent(everyEvent, &e);
        FlushEvents(everyEvent, 0);
    }
    BXOtherPlotObjects* rectangle = nullptr;
    BXOtherPlotObjects* oval = nullptr;
};

TEST_F(ObjectClicksUserPathTest, ClickShiftClickDragAndUndo)
{
    const longRect r0 = *rectangle->GetFrame(), o0 = *oval->GetFrame();
    const Point inRectangle = Window(r0.left + 50, r0.top + 25), inOval = Window(o0.left + 30, o0.top + 25);
    ASSERT_TRUE(viewer->InsideDrawingArea(inRectangle));
    Press({inRectangle, inRectangle}, 0);
    EXPECT_EQ(rectangle->IsSelected(), 1);
    Press({inOval, inOval}, 1);
    EXPECT_EQ(rectangle->IsSelected() + oval->IsSelected(), 2);

    const Point to{static_cast<int16_t>(inRectangle.v + 20), static_cast<int16_t>(inRectangle.h + 30)};
    Press({inRectangle, Point{static_cast<int16_t>(inRectangle.v + 10), static_cast<int16_t>(inRectangle.h + 15)}, to,
           to},
          0);
    const longRect r1 = *rectangle->GetFrame();
    EXPECT_EQ(r1.left, r0.left + 30) << Text(r1);
    EXPECT_EQ(r1.top, r0.top + 20) << Text(r1);
    EXPECT_EQ(oval->GetFrame()->left, o0.left + 30) << "the whole selection moves";

    viewer->DoUndoCommand();
    EXPECT_EQ(rectangle->GetFrame()->left, r0.left) << Text(*rectangle->GetFrame());
    EXPECT_EQ(rectangle->GetFrame()->top, r0.top);
    EXPECT_EQ(oval->GetFrame()->left, o0.left);
    viewer->DoUndoCommand();
    EXPECT_EQ(rectangle->GetFrame()->left, r0.left + 30) << "Undo again redoes the move";
}

} // namespace

namespace {

TEST_F(ObjectClicksUserPathTest, ADoubleClickOnTheLowerAxisFramesItsBandWhileTheDialogIsOpen)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // The plot area: the pane in window pixels, inset as the axes leave it.
    const longRect pane = viewer->chart.frame;
    const int32_t oh = viewer->drawing.globalOffset[0], ov = viewer->drawing.globalOffset[1];
    const Rect P{int16_t(pane.top + ov + 40), int16_t(pane.left + oh + 60), int16_t(pane.bottom + ov - 40),
                 int16_t(pane.right + oh - 30)};
    ASSERT_GT(P.right - P.left, 10);
    viewer->chart.axisHotRect = P;
    // The bands as the drawing leaves them: 10 pixels across each edge of the plot area.
    viewer->window.axisHotRects[0] = Rect{int16_t(P.top - 5), int16_t(P.left - 5), int16_t(P.bottom + 5), int16_t(P.left + 5)};
    viewer->window.axisHotRects[1] = Rect{int16_t(P.top - 5), int16_t(P.right - 5), int16_t(P.bottom + 5), int16_t(P.right + 5)};
    viewer->window.axisHotRects[2] = Rect{int16_t(P.top - 5), int16_t(P.left - 5), int16_t(P.top + 5), int16_t(P.right + 5)};
    viewer->window.axisHotRects[3] = Rect{int16_t(P.bottom - 5), int16_t(P.left - 5), int16_t(P.bottom + 5), int16_t(P.right + 5)};
    const Point onTheAxis{P.bottom, static_cast<int16_t>((P.left + P.right) / 2)};
    ASSERT_EQ(viewer->HandleDoubleClickInDrawingArea(onTheAxis), 1);
    // The band that was double-clicked; the drawing lays the bands out again.
    const Rect band = viewer->window.axisHotRects[3];
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("viewer_axis_band_framed.png").c_str()), 1);
    // Somewhere along its left side (the pen may fall either side of the edge) the band's
    // dark red frame shows (blended with the page where the pen straddles pixels).
    bool framed = false;
    for (int dh = -1; dh <= 1; ++dh) {
        const uint32_t pixel =
            ProbePortPixel(viewer->GetBaseWindowPort(), band.left + dh, (band.top + band.bottom) / 2) & 0xFFFFFF;
        const uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
        framed = framed || (red > green + 0x20 && red > blue + 0x20);
    }
    EXPECT_TRUE(framed);
    delete viewer->dialogSlots.axes2D;
    viewer->dialogSlots.axes2D = nullptr;
}

} // namespace

namespace {

// The same path through the click engine, as the window hands presses and keys on, over a
// scatter of y = x² for x = 1 ... 10 with a filled rectangle and a text line on its page: the
// tool buttons pressed, a marker clicked and the rows marqueed (the worksheet hears both),
// the rectangle clicked and dragged while the text line stays, Undo, the arrow keys, Delete.
class EngineUserPathTest : public HeadlessViewerTest {
protected:
    void PrepareTheApplication() override { ASSERT_EQ(app->SetupTheSymbols(), 1); }
    HeadlessWorksheet* MakeTheSource() override { return new HeadlessWorksheet("Squares", SquaresColumns()); }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerTest::SetUp());
        SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
        SelectWindow(viewer->GetWindowPtr());
        EventRecord activate{};
        viewer->Activate(activate);
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(4);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        SetVariablePicks(viewer, 0, 1);
        SetSelectedTool(viewer, 1);   // the path starts by pressing the marquee's button
        UseFakeClock(1000);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const longRect area = viewer->well.livePrintableArea;
        rectangle = Add(kPageObjectFilledRectangle,
                        longRect{area.top + 30, area.top + 80, area.right - 160, area.right - 60});
        text = Add(kPageObjectTextLine, longRect{area.top + 100, area.top + 116, area.right - 160, area.right - 100});
        text->SetText("Squares");
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        for (const HitListEntry& e : ScreenHitList(viewer)) markers[e.objectIndex] = Point{e.v, e.h};
        ASSERT_EQ(markers.size(), 10u);
    }
    void TearDown() override
    {
        UseRealClock();
        HeadlessViewerTest::TearDown();
    }
    BXOtherPlotObjects* Add(int kind, longRect frame)
    {
        return AddPageObject(viewer, kind, frame, true);
    }
    // A press followed along the path by the tracking loops, as the window receives it; far
    // from the last in time, so that no press is the second of a double click.
    void Press(const std::vector<Point>& path, EventModifiers modifiers = 0)
    {
        AdvanceFakeTicks(600);
        ScriptPointerPath(viewer->GetWindowPtr(), path, modifiers, 2);
        EventRecord e{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        MoveMouseTo(e.where);
        app->Mousewentdown(TickCount());
        e.modifiers = modifiers;
        e.window = viewer->GetWindowPtr();
        viewer->HandleClick(e);
        // What the press left of the path plays out (a button's click takes no time).
        for (int k = 0; k < 1000 && PointerPathPlaying(); ++k) {
            AdvanceFakeTicks(2);
            GetNextEvent(everyEvent, &e);
        }
        FlushEvents(everyEvent, 0);
    }
    void Click(Point p, EventModifiers modifiers = 0) { Press({p, p}, modifiers); }
    void Key(int character)
    {
        EventRecord key{};
        key.what = keyDown;
        key.message = static_cast<uintptr_t>(character);
        viewer->HandleKeyDown(key);
    }
    Point Tool(int k) const
    {
        Rect r{};
        GetControlBounds(viewer->controls.tools[k], &r);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
    Point Window(int32_t h, int32_t v) const
    {
        return Point{static_cast<int16_t>(v + viewer->drawing.globalOffset[1]),
                     static_cast<int16_t>(h + viewer->drawing.globalOffset[0])};
    }
    static std::set<int> Selected(BXVirtualDataBase* view)
    {
        std::set<int> rows;
        for (int r = 0; view && r < 10; ++r)
            if (HasObjectBits(view->GetObject(r), kObjectSelectedBit)) rows.insert(r);
        return rows;
    }
    BXOtherPlotObjects* rectangle = nullptr;
    BXOtherPlotObjects* text = nullptr;
    std::map<int, Point> markers;
};

TEST_F(EngineUserPathTest, ToolButtonsMarkersMarqueeRectangleUndoAndKeys)
{
    Click(Tool(0));
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee's button";
    Click(markers[4]);
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{4}));
    EXPECT_EQ(Selected(source->GetVirtualDataBase()), (std::set<int>{4})) << "the worksheet hears it";
    // From beyond row 3's marker on the left and below to beyond row 6's on the right and above.
    const Point a = markers[2], b = markers[5];
    const Point from{static_cast<int16_t>(a.v + 6), static_cast<int16_t>(a.h - 6)};
    const Point to{static_cast<int16_t>(b.v - 6), static_cast<int16_t>(b.h + 6)};
    Press({from, Point{static_cast<int16_t>((from.v + to.v) / 2), static_cast<int16_t>((from.h + to.h) / 2)}, to, to});
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(Selected(source->GetVirtualDataBase()), (std::set<int>{2, 3, 4, 5}));

    Click(Tool(3));
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 3) << "the selection pointer's button";
    const longRect r0 = *rectangle->GetFrame(), t0 = *text->GetFrame();
    const Point inside = Window((r0.left + r0.right) / 2, (r0.top + r0.bottom) / 2);
    Click(inside);
    EXPECT_EQ(rectangle->IsSelected(), 1);
    EXPECT_EQ(text->IsSelected(), 0);
    const Point moved{static_cast<int16_t>(inside.v + 20), static_cast<int16_t>(inside.h + 30)};
    Press({inside, Point{static_cast<int16_t>(inside.v + 10), static_cast<int16_t>(inside.h + 15)}, moved, moved});
    EXPECT_EQ(rectangle->GetFrame()->left, r0.left + 30) << Text(*rectangle->GetFrame());
    EXPECT_EQ(rectangle->GetFrame()->top, r0.top + 20);
    EXPECT_EQ(text->GetFrame()->left, t0.left) << "the unselected text line stays";
    viewer->DoUndoCommand();
    EXPECT_EQ(rectangle->GetFrame()->left, r0.left) << "Undo puts it back";
    EXPECT_EQ(rectangle->GetFrame()->top, r0.top);

    ASSERT_EQ(rectangle->IsSelected(), 1);
    Key(0x1D);   // right arrow
    Key(0x1F);   // down arrow
    EXPECT_EQ(rectangle->GetFrame()->left, r0.left + 1);
    EXPECT_EQ(rectangle->GetFrame()->top, r0.top + 1);
    Key(0x08);
    EXPECT_GE(rectangle->GetState(), kPageObjectUndoablyDeleted) << "Delete removes it";
    EXPECT_EQ(text->GetState(), kPageObjectTextLine) << "and only it";
    viewer->DoUndoCommand();
    EXPECT_EQ(rectangle->GetState(), kPageObjectFilledRectangle) << "Undo brings it back";
}

} // namespace
