// One arrow-tool click followed step by step as the click engine runs it, with the drag
// played along a scripted pointer path on the fake clock: the choice, the rectangles in
// window coordinates, the tracking loop's report and the remap of the selection, for a move
// of the set and a resize by the stored frame's handle.
#include "viewer/core/tests/PageLayersFixture.h"

#include "numerics/polygon/SegmentTests.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/selection/SelectionClass.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "tests/support/LongRects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class SelectionDragTest : public PageLayersFixture {
protected:
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        UseFakeClock(0);
        EmptyThePage(viewer);
        viewer->chart.chartType = bxBinaryScatterID;
        viewer->chart.frame = longRect{300, 400, 300, 500};
        viewer->chart.legendShown[0] = 1;
        viewer->chart.legendRect[0] = longRect{420, 450, 300, 380};
        AddAnchor();
    }
    void TearDown() override
    {
        UseRealClock();
        PageLayersFixture::TearDown();
    }
    BXOtherPlotObjects* Add(int kind, longRect frame)
    {
        return AddPageObject(viewer, kind, frame);
    }
    std::unique_ptr<SelectionClass> Snapshot()
    {
        auto s = std::make_unique<SelectionClass>();
        s->SetStack(viewer->CreatePlotableObjectStack());
        s->BuildZorderList();
        return s;
    }
    void Press(const std::vector<Point>& path)
    {
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 2);
        EventRecord e;
        EXPECT_TRUE(GetNextEvent(mDownMask, &e));
    }
    // Steps 3 and 4 of a click at a page point: the choice, groups and the stored frame.
    void Choose(SelectionClass* s, long x, long y, int shift)
    {
        s->BuildHitOverview(x, y, 3);
        if (!shift) viewer->UnSelectAllSelectionsIfRequired(s, 0, 0, 0);
        viewer->ModifySelectionsAccordingToHitStructure(s, 0, 0, 0);
        viewer->EnsureAllGroupsAreJointlySelectedAndLocksAreJoint(s);
        s->BuildRectEncapsulatingAllSelections(0, 0);
        viewer->window.encapsulatingFrame =
            viewer->CountExistingSelections(s) > 1 ? s->encapsulatingRect : Rect{-1, -1, -1, -1};
    }
};

TEST_F(SelectionDragTest, ADraggedSelectionMovesByThePointersWayInWindowCoordinates)
{
    BXOtherPlotObjects* box = Add(kPageObjectFilledRectangle, longRect{100, 200, 100, 300});
    viewer->chart.legendSelected[0] = 1;
    viewer->drawing.globalOffset[0] = 10;   // the window shows the page shifted right by 10
    viewer->drawing.globalOffset[1] = 5;
    auto s = Snapshot();
    Choose(s.get(), 150, 150, 1);   // Shift keeps the selected legend
    ASSERT_EQ(box->IsSelected(), 1);
    ASSERT_EQ(viewer->chart.legendSelected[0], 1);
    ASSERT_EQ(s->BuildRectVector(-10, -5), 1);
    ASSERT_EQ(s->rectCount, 2);
    EXPECT_EQ(s->rects[0].left, 110) << "window coordinates";
    // The press at the window point of page (150, 150), dragged by (+20, +30).
    Press({{155, 160}, {170, 170}, {185, 180}, {185, 180}});
    Rect bounds{-32000, -32000, 32000, 32000};
    int dh = 0, dv = 0;
    ASSERT_EQ(viewer->TrackMoveRectVectorPassive(Point{155, 160}, s->rects, s->rectCount, &bounds, &dh, &dv), 1);
    EXPECT_EQ(dh, -20) << "the loop reports start minus end";
    EXPECT_EQ(dv, -30);
    viewer->RemapSelectedObjectsAccordingToTrackingRecord(s.get(), nullptr, nullptr, dh, dv);
    EXPECT_TRUE(Same(*box->GetFrame(), longRect{130, 230, 120, 320}));
    EXPECT_TRUE(Same(viewer->chart.legendRect[0], longRect{450, 480, 320, 400}));
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{300, 400, 300, 500})) << "the unselected pane stays";
}

TEST_F(SelectionDragTest, TheStoredFramesHandleResizesTheWholeSet)
{
    BXOtherPlotObjects* a = Add(kPageObjectFilledRectangle, longRect{100, 200, 100, 200});
    BXOtherPlotObjects* b = Add(kPageObjectOval, longRect{150, 300, 200, 300});
    a->SetSelected(1);
    b->SetSelected(1);
    auto s = Snapshot();
    s->BuildRectEncapsulatingAllSelections(0, 0);
    ASSERT_EQ(viewer->CountExistingSelections(s.get()), 2);
    viewer->window.encapsulatingFrame = s->encapsulatingRect;   // {100, 100, 300, 300}
    // A click on the frame's bottom-right handle: only the overview is cleared; nothing
    // changes its selection.
    const longRect frame = longRectFromRect(viewer->window.encapsulatingFrame);
    ASSERT_EQ(longRectHitNew(300, 300, &frame, 3), 3);
    s->BuildHitOverview(300, 300, -3);
    EXPECT_EQ(s->hitCount, 0);
    ASSERT_EQ(s->BuildRectVector(0, 0), 1);
    Press({{300, 300}, {350, 350}, {400, 400}, {400, 400}});
    Rect from = viewer->window.encapsulatingFrame, to{-32000, -32000, 32000, 32000};
    ASSERT_EQ(viewer->TrackResizeRectPassive(Point{300, 300}, Point{100, 100}, &to), 1);
    viewer->RemapSelectedObjectsAccordingToTrackingRecord(s.get(), &from, &to, 0, 0);
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{100, 250, 100, 250}));
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{175, 400, 250, 400}));
}

} // namespace
