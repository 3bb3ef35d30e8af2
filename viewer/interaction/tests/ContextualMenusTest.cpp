// Which contextual menu a control-click opens under the marquee tool, and that its choice
// is carried out: the operate menu over selected points, the selection menu with nothing
// selected or a modifier held, the axis menu over an axis.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

namespace {

class ContextualMenusTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        SetChartTypeByID(viewer, 24);
        for (int i = 0; i < kViewerToolCount; ++i)
            if (viewer->controls.tools[i]) SetControl32BitValue(viewer->controls.tools[i], i == 0 ? 1 : 0);
        viewer->tracking.hoverRegion = 0;
    }
    bool LabelShown(long row)
    {
        return viewer->chart.dataView->GetObject(row)->flags & kObjectNameToBeDrawnBit;
    }
};

TEST_F(ContextualMenusTest, SelectedPointsOpenTheOperateMenuAndAModifierTheSelectionMenu)
{
    SetSelectedRows(viewer, {1});
    ScriptPopUpMenu(3074, 1);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    EXPECT_TRUE(LabelShown(1)) << "item 1 turns the selected labels on";
    EXPECT_EQ(viewer->dataObjectMenuChoice[0], 3074);
    EXPECT_EQ(viewer->dataObjectMenuChoice[1], 1) << "the choice is remembered";

    // With shift the selection menu opens even though points are selected.
    ScriptPopUpMenu(3070, 11);
    viewer->xZoomStateRestored = 0;
    viewer->HandleContextualMenus(Point{100, 100}, 1, 0);
    EXPECT_EQ(viewer->selectionMenuChoice[1], 11);
    EXPECT_EQ(viewer->xZoomStateRestored, 1);

    // Item 9 needs shown labels of the selection; disabled, it is no choice.
    SetSelectedRows(viewer, {0});
    ScriptPopUpMenu(3074, 9);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    EXPECT_EQ(viewer->dataObjectMenuChoice[1], 0);
}

TEST_F(ContextualMenusTest, WithNothingSelectedTheSelectionMenuSetsTheLine)
{
    viewer->chart.dataView->UnselectAllObjects();
    viewer->chart.frameLineThickness = 255;
    ScriptPopUpMenu(161, 5);
    viewer->HandleContextualMenus(Point{100, 100}, 0, 0);
    EXPECT_EQ(viewer->selectionMenuChoice[0], 161);
    EXPECT_EQ(viewer->chart.frameLineThickness, 3);
}

TEST_F(ContextualMenusTest, OverAnAxisTheAxisMenuOpensItsEnabledItemsOnly)
{
    SetSelectedRows(viewer, {1});
    viewer->tracking.hoverRegion = 2;
    // Without a plot template item 4 is disabled: the choice does nothing, and the axis
    // menu, not the operate menu, took the click.
    ScriptPopUpMenu(3067, 4);
    EXPECT_EQ(viewer->HandleContextualMenus(Point{100, 100}, 0, 0), 1);
    EXPECT_EQ(viewer->dataObjectMenuChoice[0], 0);
    EXPECT_FALSE(LabelShown(1));
}

} // namespace
