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

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(const longRect& r)
{
    return "{" + std::to_string(r.top) + ", " + std::to_string(r.bottom) + ", " + std::to_string(r.left) + ", " +
           std::to_string(r.right) + "}";
}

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
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        o->SetFrame(&frame);
        o->StartToReportChanges();
        viewer->pages.objects->Push(o);
        return o;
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
