// Real input through the X server on a shown worksheet window: a drag selects a range and
// a right click opens the contextual menu. Run on their own (the suite's name ends in "RealInputTest"): they hold the pointer
// and the keyboard focus.
#include "worksheet/mouse/tests/MouseTestWindow.h"

#include "app/loop/EventLoop.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mousetest;
using tablewindowtest::Ranges;
using tablewindowtest::ReadRanges;

class MouseRealInputTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        if (IsSkipped()) return;
        UseRealClock();
    }
    MouseWindow* OpenShown(int variables, int objects)
    {
        char name[] = "sheet";
        int ok = 0;   // registered and shown
        mouseWindow = new MouseWindow(name, MakeSheet(variables, objects), &ok);
        EXPECT_EQ(ok, 1);
        PumpFor(300);
        Dispatch(300);
        SetPort(mouseWindow->windowPort);
        return mouseWindow;
    }
    // Hands what arrives to the application's dispatcher for a while.
    static void Dispatch(int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
    }
};

TEST_F(MouseRealInputTest, ARealDragSelectsARangeAndARightClickOpensTheMenu)
{
    MouseWindow* w = OpenShown(10, 20);
    ASSERT_TRUE(w->IsWindowActive());
    ASSERT_TRUE(SimulateRealDrag(w->platformWindow,
                                 {w->CellPoint(2, 2), w->CellPoint(3, 3), w->CellPoint(4, 4), w->CellPoint(5, 4)},
                                 1, 0));
    for (int k = 0; k < 100 && (RealDragPlaying() || k < 5); ++k) Dispatch(30);
    Dispatch(100);
    EXPECT_TRUE(tablewindowtest::SameRect(w->cellSelection, longRect{2, 5, 2, 4}))
        << w->cellSelection.top << " " << w->cellSelection.bottom << " " << w->cellSelection.left << " "
        << w->cellSelection.right;
    SnapshotWindowToPNG(w->platformWindow, "/tmp/ws32a-worksheet-drag.png");

    // The right button is a control-click: with nothing selected, the criteria menu.
    w->ClearAllSelections();
    ClearActiveFlag(w->GetVirtualDataBase()->GetObject(4));
    ScriptPopUpMenu(3072, 7);
    ASSERT_TRUE(SimulateRealClick(w->platformWindow, w->CellPoint(3, 3), 3, 0));
    Dispatch(400);
    EXPECT_EQ(ReadRanges(w->rowRanges), (Ranges{{1, 4}, {6, 20}}));
}

} // namespace
