// Commands on the selected page objects: fills, line colours, grouping and ungrouping,
// moves in the drawing order, duplication and deletion.
#include "foundation/collections/PointerList.h"
#include "viewer/core/tests/PageLayersFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the viewer's selection commands on a page whose objects the test adds by hand, then checks
// the object list, the object states and the selection. Each test starts from an emptied page, so
// counts and list positions begin at zero. Objects are added already selected or not, since the
// commands find their targets through that flag. Order tests give each object a font size as its
// tag and read the list back as letters.
class ObjectCommands : public PageLayersFixture {
protected:
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        // Must follow the base set-up, which puts a chart anchor in the object list; left there,
        // it would shift the indexes and counts below.
        EmptyThePage(viewer);
    }
    BXOtherPlotObjects* Add(int kind, int selected = 0, int tag = 0)
    {
        BXOtherPlotObjects* o = AddPageObject(viewer, kind, longRect{10, 50, 10, 50});
        // Tag 1 reads as "a" in Order(), tag 5 as "e"; an untagged object gets size 12 and would
        // read as "l".
        o->SetFontSize(tag ? tag : 12);   // a name for the order strings
        o->SetSelected(selected);
        return o;
    }
    // The page's objects by their font-size tags.
    std::string Order()
    {
        std::string s;
        for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i)
            s += char('a' + static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i))->GetFontSize() - 1);
        return s;
    }
};

} // namespace

TEST_F(ObjectCommands, FillsAndLineColours)
{
    BXOtherPlotObjects* outline = Add(2, 1);
    BXOtherPlotObjects* locked = Add(6, 1);
    locked->SetLockState(1);
    outline->SetPatternNum(5);
    RGBColor red{0xFFFF, 0, 0};
    EXPECT_EQ(viewer->SetFillColorForSelectedOtherObjects(&red), 1);
    // The fill turns kind 2 into kind 3 and resets the pattern number to -1, while the locked
    // object keeps kind 6 although it is selected.
    EXPECT_EQ(outline->GetState(), 3);
    EXPECT_EQ(outline->GetPatternNum(), -1);
    EXPECT_EQ(locked->GetState(), 6);
    outline->SetSelected(0);
    EXPECT_EQ(viewer->SetFillColorForSelectedOtherObjects(&red), 0) << "only a locked object is selected";

    RGBColor blue{0, 0, 0xFFFF}, out{};
    outline->SetSelected(1);
    viewer->SetLineColorForSelectedOtherObjects(&blue);
    // A result of 0 means the selected objects differ in line colour; the colour is still written
    // to the output.
    EXPECT_EQ(viewer->GetLineColorForSelectedOtherObjects(&out), 0) << "the locked one kept its colour";
    EXPECT_EQ(out.blue, 0xFFFF);
    locked->SetLockState(0);
    viewer->SetLineColorForSelectedOtherObjects(&blue);
    EXPECT_EQ(viewer->GetLineColorForSelectedOtherObjects(&out), 1);
}

TEST_F(ObjectCommands, GroupingAndUngrouping)
{
    Add(2, 1, 1);
    viewer->DoViewerGroupObjects();
    EXPECT_EQ(viewer->pages.objects->Howmany(), 1) << "one selected object makes no group";
    Add(4, 1, 2);
    Add(6, 1, 3);
    viewer->DoViewerGroupObjects();
    // The three members stay in the page's list and the group is appended after them, at index 3.
    ASSERT_EQ(viewer->pages.objects->Howmany(), 4);
    auto* group = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(3));
    EXPECT_EQ(group->GetState(), kPageObjectGroup);
    EXPECT_EQ(group->IsSelected(), 1);
    EXPECT_EQ(group->GetMemberList()->Howmany(), 3);
    // Members of a group are not counted on their own, so four list entries give one plottable
    // object until ungrouping.
    EXPECT_EQ(viewer->HowmanyPlottableGraphicObjectsOfThisType(0), 1);
    EXPECT_EQ(viewer->CanWeUnGroupObjects(), 1);
    viewer->DoViewerUnGroupObjects();
    EXPECT_EQ(viewer->pages.objects->Howmany(), 3);
    EXPECT_EQ(viewer->HowmanyPlottableGraphicObjectsOfThisType(0), 3);
}

TEST_F(ObjectCommands, OrderCommands)
{
    Add(2, 0, 1), Add(2, 1, 2), Add(2, 1, 3), Add(2, 0, 4), Add(2, 1, 5);
    EXPECT_EQ(Order(), "abcde");
    // Forward means towards the end of the list: b and c pass d, while e is already last and
    // stays.
    viewer->DoMoveViewerObjectCommand('MoFo');
    EXPECT_EQ(Order(), "adbce") << "an adjacent selected pair moves forward together";
    viewer->DoMoveViewerObjectCommand('MoBa');
    EXPECT_EQ(Order(), "abced") << "the pair steps back together, the lone one by one";
    viewer->DoMoveViewerObjectCommand('MoTf');
    EXPECT_EQ(Order(), "adbce");
    // From "adbce" the selected b, c and e go to the start in their existing order, leaving a and
    // d behind them.
    viewer->DoMoveViewerObjectCommand('MoTb');
    EXPECT_EQ(Order(), "bcead");
    viewer->DoMoveViewerObjectCommand('Nope');
    EXPECT_EQ(Order(), "bcead");
}

// The frame drawn around a multiple selection follows the selection to the copies: left
// around the originals it would draw there and take a press there as a resize of the copies.
TEST_F(ObjectCommands, DuplicationMovesTheSelectionFrameToTheCopies)
{
    Add(2, 1, 1);
    BXOtherPlotObjects* b = Add(6, 1, 2);
    longRect other{30, 80, 40, 90};
    b->SetFrame(&other);
    viewer->StoreTheEncapsulatingFrame();
    const Rect before = viewer->window.encapsulatingFrame;
    // Guards the comparison below against an empty frame, which would make the 12-unit shift
    // meaningless.
    ASSERT_GT(before.right, before.left);
    viewer->DoViewerDuplicateObjects();
    const Rect after = viewer->window.encapsulatingFrame;
    EXPECT_EQ(after.left, before.left + 12);
    EXPECT_EQ(after.top, before.top + 12);
    EXPECT_EQ(after.right, before.right + 12);
    EXPECT_EQ(after.bottom, before.bottom + 12);

    EmptyThePage(viewer);
    Add(2, 1, 1);
    // Plants a leftover frame, so that the -1 below can only come from the duplication clearing
    // it.
    viewer->window.encapsulatingFrame = Rect{0, 0, 100, 100};
    viewer->DoViewerDuplicateObjects();
    EXPECT_EQ(viewer->window.encapsulatingFrame.right, -1) << "one copy selected: no frame";
}

TEST_F(ObjectCommands, DuplicationAndDeletion)
{
    BXOtherPlotObjects* a = Add(2, 1, 1);
    viewer->DoViewerDuplicateObjects();
    ASSERT_EQ(viewer->pages.objects->Howmany(), 2);
    auto* clone = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(1));
    EXPECT_EQ(clone->GetFrame()->left, 22);
    EXPECT_EQ(clone->IsSelected(), 1);
    EXPECT_EQ(a->IsSelected(), 0);
    // Duplication moved the selection to the clone, so this marks the clone and leaves the
    // original alone.
    viewer->DeleteSelectedOtherObjects();
    EXPECT_EQ(viewer->pages.objects->Howmany(), 2) << "marked, kept for undo";
    EXPECT_TRUE(clone->IsObjectSetAsUndoableDeleted());
    viewer->DeletePhysicallyAllObjectsMarkedAsUndoableDeleteted();
    EXPECT_EQ(viewer->pages.objects->Howmany(), 1);
    auto* group = Add(kPageObjectGroup);
    viewer->DeleteThisOtherObject(group);
    EXPECT_EQ(viewer->pages.objects->Howmany(), 2) << "groups are refused";
    // Unlike the selection command, this takes an unselected object out of the list at once,
    // leaving only the group.
    viewer->DeleteThisOtherObject(a);
    EXPECT_EQ(viewer->pages.objects->Howmany(), 1);
}
