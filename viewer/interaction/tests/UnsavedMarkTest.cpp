// The unsaved mark through the window's own press handling: a contextual menu dismissed
// without a choice and a command that only selects leave it alone; a menu choice that
// changes the rows' looks sets it.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

namespace {

class UnsavedMarkTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        UseFakeClock(1000);
        HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
        for (int i = 1; i <= 10; ++i) {
            x.values.push_back(std::to_string(i));
            y.values.push_back(std::to_string(i * i));
        }
        squares = new HeadlessWorksheet("Squares", {x, y});
        int status = 0;
        viewer = MakeHeadlessViewer({squares}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        SetChartTypeByID(viewer, 24);
        SetVariablePicks(viewer, 0, 1);
        SetSelectedTool(viewer, 0);
        EventRecord activate{};
        viewer->Activate(activate);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->tracking.hoverRegion = 0;
        viewer->SetWindowHasUnsavedChanges(0);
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
    // A press as the application hands it to the window, its release already queued.
    void PressAt(Point local, EventModifiers modifiers = 0)
    {
        AdvanceFakeTicks(600);
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(viewer->GetBaseWindowPort());
        Point global = local;
        LocalToGlobal(&global);
        SetPort(previous);
        EventRecord down{};
        down.what = mouseDown;
        down.where = global;
        down.modifiers = modifiers;
        down.window = viewer->GetWindowPtr();
        MoveMouseTo(global);
        app->Mousewentdown(TickCount());
        PostMouseUp(viewer->GetWindowPtr(), local, modifiers);
        viewer->HandleClick(down);
        FlushEvents(everyEvent, 0);
    }
    bool LabelShown(long row) { return viewer->chart.dataView->GetObject(row)->flags & kObjectNameToBeDrawnBit; }
    const Point inArea{300, 400};
    HeadlessWorksheet* squares = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
};

TEST_F(UnsavedMarkTest, ADismissedMenuAndASelectionLeaveTheMarkAndAChosenChangeSetsIt)
{
    SetSelectedRows(viewer, {4});
    ScriptPopUpMenu(3074, 0);   // the operate menu, dismissed
    PressAt(inArea, controlKey);
    EXPECT_FALSE(LabelShown(4));
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0) << "a menu closed without a choice";

    // A command that only selects leaves the mark too.
    viewer->DoViewerSelectedObjectsToggleSelections();
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0) << "a selection command";
    SetSelectedRows(viewer, {4});

    ScriptPopUpMenu(3074, 1);   // labels on: a property the viewer's file keeps
    PressAt(inArea, controlKey);
    EXPECT_TRUE(LabelShown(4));
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
}

} // namespace
