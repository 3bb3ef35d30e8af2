// Counts and questions about the selected drawn objects, and the data objects' selection
// kept for undo.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/core/tests/PageLayersFixture.h"

#include "foundation/numeric/BitMapsAndArrays.h"

#include <gtest/gtest.h>

namespace {

// Checks what the viewer reports about the selected objects of a page and how it keeps the
// selection of data rows for undo. The page tests push objects of a chosen kind, selection and
// lock state onto the viewer's object stack and then query the viewer, so an answer depends on
// what that stack holds at the moment of the call. The snapshot test selects rows, asks for a copy
// and reads the stored bits back.
class SelectedObjectCountsTest : public PageLayersFixture {
protected:
    BXOtherPlotObjects* Add(int kind, int selected, int locked = 0)
    {
        // The stack holds this raw pointer, so a test can go on changing the returned object, for
        // example its selection, and the viewer's next answer follows.
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        // The bottom edge depends on the kind, so a frame handed back by a query shows which kind
        // of object it came from.
        longRect f{10, 20 + kind, 10, 40};
        o->SetFrame(&f);
        o->SetSelected(selected);
        o->SetLockState(locked);
        viewer->pages.objects->Push(o);
        return o;
    }
};

TEST_F(SelectedObjectCountsTest, CountsSkipAnchorsDeletedAndUnselectedObjects)
{
    EXPECT_EQ(viewer->GetNumberOfSelectedOtherObjects(), 0) << "the page holds only its chart anchor";
    EXPECT_EQ(viewer->AreThereAnyOtherObjectsSelected(), 0);
    Add(kPageObjectRectangle, 1);
    Add(kPageObjectFilledRectangle, 1, 1);
    Add(kPageObjectOval, 0);
    Add(kPageObjectRectangle, 1)->SetObjectAsUndoableDeleted();
    // Four objects were added: the locked one counts, the unselected and the deleted one do not,
    // which leaves 2.
    EXPECT_EQ(viewer->GetNumberOfSelectedOtherObjects(), 2);
    EXPECT_EQ(viewer->AreThereAnyOtherObjectsSelected(), 1);
    VoidPointerStack* objects = viewer->pages.objects;
    // A viewer with no object stack must answer 0. The stack is put back afterwards because the
    // viewer still needs it.
    viewer->pages.objects = nullptr;
    EXPECT_EQ(viewer->GetNumberOfSelectedOtherObjects(), 0);
    viewer->pages.objects = objects;
}

TEST_F(SelectedObjectCountsTest, ASingleImageHolderOrRectangleIsFoundOnlyWhenItIsTheOnlyOne)
{
    BXOtherPlotObjects* oval = Add(kPageObjectOval, 1);
    EXPECT_EQ(viewer->IsThereOneOtherObjectsSelectedWhichCanHoldAnImage(), 0) << "an oval holds no image";
    longRect frame{};
    BXOtherPlotObjects* object = nullptr;
    EXPECT_EQ(viewer->IsASingleRectangleOtherObjectsSelected(&frame, &object), 0);
    // A failed search overwrites both outputs, with -1 in the frame and null for the object, so no
    // earlier result can be taken for a hit.
    EXPECT_EQ(frame.left, -1);
    EXPECT_EQ(object, nullptr);
    oval->SetSelected(0);
    BXOtherPlotObjects* rect = Add(kPageObjectRectangle, 1);
    Add(kPageObjectFilledRectangle, 1, 1);   // locked: not a candidate for the rectangle
    EXPECT_EQ(viewer->IsThereOneOtherObjectsSelectedWhichCanHoldAnImage(), 0) << "two objects are selected";
    EXPECT_EQ(viewer->IsASingleRectangleOtherObjectsSelected(&frame, &object), 1);
    EXPECT_EQ(object, rect);
    EXPECT_EQ(frame.bottom, 22);
    oval->SetSelected(1);   // another kind does not count against it
    EXPECT_EQ(viewer->IsASingleRectangleOtherObjectsSelected(&frame, &object), 1);
    Add(kPageObjectFilledRectangle, 1);
    EXPECT_EQ(viewer->IsASingleRectangleOtherObjectsSelected(&frame, &object), 0) << "two rectangles and an oval";
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(frame.top, -1);
}

TEST_F(SelectedObjectCountsTest, ASingleSelectedRectangleCanHoldAnImage)
{
    Add(kPageObjectFilledRectangle, 1);
    Add(kPageObjectOval, 0);
    EXPECT_EQ(viewer->IsThereOneOtherObjectsSelectedWhichCanHoldAnImage(), 1);
}

TEST_F(SelectedObjectCountsTest, WithoutDataObjectsNoSelectionIsKept)
{
    EXPECT_EQ(viewer->TakeACopyOfTheTheObjectSelectionStateForUndo(), 0);
    EXPECT_EQ(viewer->objectSelectionSnapshot, nullptr);
}

class ObjectSelectionSnapshotTest : public HeadlessViewerLayersTest {};

TEST_F(ObjectSelectionSnapshotTest, TheSelectionIsKeptAndRefilledInTheSameMap)
{
    SetSelectedRows(viewer, {0, 2});
    ASSERT_EQ(viewer->TakeACopyOfTheTheObjectSelectionStateForUndo(), 1);
    FlagMap* map = viewer->objectSelectionSnapshot.get();
    ASSERT_NE(map, nullptr);
    int32_t w = 0, h = 0;
    map->GetDimensions(&w, &h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 3);
    // Each row's bit gets its own weight, so one sum checks all three: rows 0 and 2 give 1 + 4 =
    // 5.
    EXPECT_EQ(map->GetBit(0, 0) + 2 * map->GetBit(0, 1) + 4 * map->GetBit(0, 2), 1 + 4);
    SetSelectedRows(viewer, {1});
    ASSERT_EQ(viewer->TakeACopyOfTheTheObjectSelectionStateForUndo(), 1);
    EXPECT_EQ(viewer->objectSelectionSnapshot.get(), map) << "a map of the right size is reused";
    // Only row 1 is left, giving 2. Had the old bits survived in the reused map, the sum would be
    // 7.
    EXPECT_EQ(map->GetBit(0, 0) + 2 * map->GetBit(0, 1) + 4 * map->GetBit(0, 2), 2);
}

} // namespace
