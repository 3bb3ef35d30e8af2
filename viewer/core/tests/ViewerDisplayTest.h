#pragma once
// Viewers on the display, made the user's way: the fixed menus, the application's default
// axis records and the viewers' icons, and one worksheet open as their source. Every viewer
// window made meanwhile goes at the end; Png names a review picture's file.
// The viewers are made by the headless calls; a test that reaches into the class includes
// viewer/testing/HeadlessViewer.h.
#include "platform/testing/TestFixtures.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include "app/commands/Commands.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "model/view/DataView.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"

#include <cstdlib>
#include <string>
#include <vector>

class ViewerDisplayTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        menutest::LoadTheFixedMenus();
        EnsureTheApplicationsDefaultAxisRecords();
        LoadTheViewersIcons();
        source = new HeadlessWorksheet("Survey", {{"Depth", kBXSubNumbers, {"1", "2", "3"}},
                                                  {"Site", kBXSubText, {"a", "b", "c"}}});
    }
    void TearDown() override
    {
        DeleteViewerWindows();
        delete source;
        ResetMenusForTesting();
        DisplayApplicationTest::TearDown();
    }
    static std::string Png(const char* name) { return ReviewPicturePath(name); }
    // File > New Visualization & Statistics Pipeline…, as the menu runs it: the one viewer it
    // opened, or null (a failure) when it opened none or more.
    ViewerInteraction* OpenANewPipeline()
    {
        HandleMenuCommand((193L << 16) | 3, nullptr);
        std::vector<ViewerInteraction*> viewers = ViewerWindowLayers();
        EXPECT_EQ(viewers.size(), 1u) << ReadLog();
        return viewers.size() == 1 ? viewers[0] : nullptr;
    }
    HeadlessWorksheet* source = nullptr;
};

// x = 1 … 10 and y = x² in a viewer that draws them as an X-Y scatter and has come to the
// front, on the fake clock; presses reach it as the application hands them to the window.
class SquaresScatterViewerTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        UseFakeClock(1000);
        squares = new HeadlessWorksheet("Squares", SquaresColumns());
        int status = 0;
        viewer = MakeHeadlessViewerLayers({squares}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        SetChartTypeByID(viewer, bxBinaryScatterID);
        EventRecord activate{};
        viewer->Activate(activate);
        ASSERT_NE(viewer->chart.dataView, nullptr);
    }
    void TearDown() override
    {
        if (!IsSkipped() && viewer) {
            delete viewer;
            delete squares;
        }
        UseRealClock();
        ViewerDisplayTest::TearDown();
    }
    Point Global(Point local) { return ViewerPointToGlobal(viewer, local); }
    // A press at a local point, `ticks` after the last (far apart by default, so that no
    // press is the second of a double click), with the pointer there as the application's
    // dispatch leaves it. The release waits in the queue, so that whatever follows the
    // press ends at once; with clickAgain a second click on the spot follows it, which ends
    // the tools that collect clicks.
    void PressAt(Point local, EventModifiers modifiers = 0, uint32_t ticks = 600, bool clickAgain = false)
    {
        AdvanceFakeTicks(ticks);
        EventRecord down{};
        down.what = mouseDown;
        down.where = Global(local);
        MoveMouseTo(down.where);
        app->Mousewentdown(TickCount());
        down.modifiers = modifiers;
        down.window = viewer->GetWindowPtr();
        PostMouseUp(viewer->GetWindowPtr(), local, modifiers);
        if (clickAgain) {
            PostMouseDown(viewer->GetWindowPtr(), local, modifiers);
            PostMouseUp(viewer->GetWindowPtr(), local, modifiers);
        }
        viewer->HandleClick(down);
        FlushEvents(everyEvent, 0);
    }
    HeadlessWorksheet* squares = nullptr;
    ViewerInteraction* viewer = nullptr;
};
