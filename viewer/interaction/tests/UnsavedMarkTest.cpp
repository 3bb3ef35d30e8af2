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

class UnsavedMarkTest : public SquaresScatterViewerTest {
protected:
    void SetUp() override
    {
        SquaresScatterViewerTest::SetUp();
        if (IsSkipped()) return;
        SetVariablePicks(viewer, 0, 1);
        SetSelectedTool(viewer, 0);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->tracking.hoverRegion = 0;
        viewer->SetWindowHasUnsavedChanges(0);
    }
    bool LabelShown(long row) { return HasObjectBits(viewer->chart.dataView->GetObject(row), kObjectNameToBeDrawnBit); }
    const Point inArea{300, 400};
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
