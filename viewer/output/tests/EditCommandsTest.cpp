// The viewer's Edit commands on drawn objects and data objects: what Copy copies, Paste of
// an object list (only drawn objects, selected, where they were; the list kept for the
// next Paste), Cut and Clear refused without the selection tool, Select All of the data
// objects without a tool, and the Import command.

#include "viewer/core/tests/HeadlessViewerTest.h"

#include "foundation/collections/PointerList.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <functional>
#include <vector>

class BXGraphicsViewerWindow;

namespace {

constexpr int kTextLine = 0;
constexpr int kRectangle = 3;
constexpr int kChartAnchor = 100;

class EditCommandsTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        EmptyThePage(viewer);
    }
    BXOtherPlotObjects* Make(int kind, longRect frame, int selected = 0)
    {
        auto* object = new BXOtherPlotObjects(viewer);
        object->SetState(kind);
        object->SetFrame(&frame);
        object->SetSelected(selected);
        return object;
    }
    BXOtherPlotObjects* Add(int kind, longRect frame, int selected = 0)
    {
        BXOtherPlotObjects* object = Make(kind, frame, selected);
        viewer->pages.objects->Push(object);
        object->StartToReportChanges();
        return object;
    }
    BXOtherPlotObjects* PageObject(int32_t i)
    {
        return static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
    }
    long SelectedDataObjects()
    {
        long n = 0, selected = 0;
        ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&n);
        for (long i = 0; i < n; ++i)
            if (records && records[i] && HasObjectBits(records[i], kObjectSelectedBit)) ++selected;
        delete[] records;
        return selected;
    }
};

TEST_F(EditCommandsTest, APastedListGivesSelectedCopiesOfItsDrawnObjectsWhereTheyWere)
{
    // Another viewer copied a text line, its chart's anchor and an object it had deleted.
    auto* copies = new VoidPointerStack;
    const longRect textFrame{40, 60, 30, 130};
    copies->Push(Make(kTextLine, textFrame));
    copies->Push(Make(kChartAnchor, longRect{10, 200, 10, 300}));
    BXOtherPlotObjects* deleted = Make(kRectangle, longRect{5, 9, 5, 9});
    deleted->SetObjectAsUndoableDeleted();
    copies->Push(deleted);
    app->GetInternalClipboard()->PutOtherPlotObjectListOnClipboard(copies);
    BXOtherPlotObjects* already = Add(kRectangle, longRect{100, 120, 100, 120}, 1);

    viewer->DoPasteCommand();
    ASSERT_EQ(viewer->pages.objects->Howmany(), 2);
    BXOtherPlotObjects* pasted = PageObject(1);
    EXPECT_EQ(pasted->GetState(), kTextLine);
    EXPECT_EQ(pasted->IsSelected(), 1);
    EXPECT_EQ(pasted->GetOwner(), viewer);
    const longRect& f = *pasted->GetFrame();
    EXPECT_EQ(f.top, textFrame.top);
    EXPECT_EQ(f.left, textFrame.left);
    EXPECT_EQ(f.bottom, textFrame.bottom);
    EXPECT_EQ(f.right, textFrame.right);
    EXPECT_EQ(already->IsSelected(), 1) << "what was selected stays selected";
    // Two selected now: the frame around the selection shows around both.
    const Rect& around = viewer->window.encapsulatingFrame;
    EXPECT_EQ(around.top, 40);
    EXPECT_EQ(around.left, 30);
    EXPECT_EQ(around.bottom, 120);
    EXPECT_EQ(around.right, 130);

    // The clipboard keeps its list: a second Paste gives a second copy.
    viewer->DoPasteCommand();
    EXPECT_EQ(viewer->pages.objects->Howmany(), 3);
    EXPECT_NE(PageObject(2), pasted);
    EXPECT_TRUE(app->GetInternalClipboard()->IsThereAValidOtherObjectListCopyObject());
}

TEST_F(EditCommandsTest, PasteWithNothingOnTheClipboardChangesNothing)
{
    Add(kRectangle, longRect{10, 20, 10, 20});
    viewer->DoPasteCommand();
    EXPECT_EQ(viewer->pages.objects->Howmany(), 1);
}

TEST_F(EditCommandsTest, CutAndClearLeaveTheObjectsAloneWithoutTheSelectionTool)
{
    Add(kRectangle, longRect{10, 20, 10, 20}, 1);
    Add(kTextLine, longRect{30, 40, 10, 90}, 1);
    for (int tool : {-1, 0, 2}) {
        SCOPED_TRACE(tool);
        SetSelectedTool(viewer, tool);
        viewer->DoCutCommand();
        viewer->DoClearCommand();
        ASSERT_EQ(viewer->pages.objects->Howmany(), 2);
        EXPECT_FALSE(PageObject(0)->IsObjectSetAsUndoableDeleted());
        EXPECT_FALSE(PageObject(1)->IsObjectSetAsUndoableDeleted());
        EXPECT_FALSE(app->GetInternalClipboard()->IsThereAValidOtherObjectListCopyObject());
    }
}

TEST_F(EditCommandsTest, WhatCopyMakesAPictureOf)
{
    // No chart: one object is copied as an object, more are a picture of the page.
    SetChartTypeByID(viewer, kChartTypeNone);
    Add(kTextLine, longRect{30, 40, 10, 90}, 1);
    EXPECT_EQ(viewer->CanWeMakeACopyfromTheViewerToTheCliboard(), 0);
    Add(kRectangle, longRect{50, 80, 10, 90});
    EXPECT_EQ(viewer->CanWeMakeACopyfromTheViewerToTheCliboard(), 1);
}

TEST_F(EditCommandsTest, SelectAllWithoutAToolSelectsEveryDataObjectAndRedraws)
{
    SetSelectedTool(viewer, -1);
    SetSelectedRows(viewer, {});
    ASSERT_EQ(SelectedDataObjects(), 0);
    viewer->DoSelectAllCommand();
    EXPECT_EQ(SelectedDataObjects(), 3);
    // The drawn objects are not touched.
    BXOtherPlotObjects* object = Add(kRectangle, longRect{10, 20, 10, 20});
    viewer->DoSelectAllCommand();
    EXPECT_EQ(object->IsSelected(), 0);
}

} // namespace

namespace {

TEST_F(EditCommandsTest, CopyAndExportKeepWhatUndoBringsBack)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    SetSelectedTool(viewer, 3);
    const longRect& page = viewer->well.livePrintableArea;
    BXOtherPlotObjects* kept = Add(kRectangle, longRect{page.top + 10, page.top + 60, page.left + 10, page.left + 90});
    BXOtherPlotObjects* a = Add(kRectangle, longRect{page.top + 80, page.top + 120, page.left + 10, page.left + 90}, 1);
    BXOtherPlotObjects* b = Add(kTextLine, longRect{page.top + 140, page.top + 160, page.left + 10, page.left + 190}, 1);
    // Clear's own steps: the selected objects deleted as one undoable set.
    viewer->SetNewUndoSetFlag(1);
    viewer->DeleteSelectedOtherObjects();
    viewer->SetNewUndoSetFlag(0);
    ASSERT_TRUE(a->IsObjectSetAsUndoableDeleted());
    ASSERT_TRUE(b->IsObjectSetAsUndoableDeleted());
    ASSERT_NE(viewer->window.undo[0], nullptr);
    const int32_t records = viewer->window.undo[0]->Howmany();

    viewer->DoCopyCommand();
    const std::string path = PathOf("Page.pdf");
    ScriptPutFile(path);
    viewer->exportSettings[kExportFormatSetting] = 3;
    viewer->DoWindowExportAfterUserHasSelectedPathway();
    EXPECT_TRUE(Exists(path));
    ASSERT_NE(viewer->window.undo[0], nullptr);
    EXPECT_EQ(viewer->window.undo[0]->Howmany(), records) << "the output's moves are not recorded";

    viewer->DoUndoCommand();
    EXPECT_FALSE(a->IsObjectSetAsUndoableDeleted()) << "the copy and the export left the undo store alone";
    EXPECT_FALSE(b->IsObjectSetAsUndoableDeleted());
    EXPECT_FALSE(kept->IsObjectSetAsUndoableDeleted());
}

} // namespace

namespace {

// Clear under the selection tool deletes the selected objects as one undoable set: Undo
// brings both back, and a second Undo takes them away again.
TEST_F(EditCommandsTest, ClearThenUndoThenUndoAgain)
{
    SetSelectedTool(viewer, 3);
    BXOtherPlotObjects* kept = Add(kRectangle, longRect{10, 60, 10, 90});
    BXOtherPlotObjects* a = Add(kRectangle, longRect{80, 120, 10, 90}, 1);
    BXOtherPlotObjects* b = Add(kTextLine, longRect{140, 160, 10, 190}, 1);
    viewer->StoreTheEncapsulatingFrame();
    ASSERT_GT(viewer->window.encapsulatingFrame.right, viewer->window.encapsulatingFrame.left);
    viewer->DoClearCommand();
    EXPECT_EQ(viewer->window.encapsulatingFrame.right, -1)
        << "no frame left where the cleared objects were, to be drawn or to catch a press";
    EXPECT_TRUE(a->IsObjectSetAsUndoableDeleted());
    EXPECT_TRUE(b->IsObjectSetAsUndoableDeleted());
    EXPECT_FALSE(kept->IsObjectSetAsUndoableDeleted());
    viewer->DoUndoCommand();
    EXPECT_FALSE(a->IsObjectSetAsUndoableDeleted());
    EXPECT_FALSE(b->IsObjectSetAsUndoableDeleted());
    viewer->DoUndoCommand();
    EXPECT_TRUE(a->IsObjectSetAsUndoableDeleted());
    EXPECT_TRUE(b->IsObjectSetAsUndoableDeleted());
    EXPECT_FALSE(kept->IsObjectSetAsUndoableDeleted());
}

// What Paste and Duplicate put on the page comes off it with one Undo and back with the
// next, as one set, and the pasted objects' later changes are undone too.
TEST_F(EditCommandsTest, PastedAndDuplicatedObjectsComeOffThePageWithUndo)
{
    SetSelectedTool(viewer, 3);
    auto* copies = new VoidPointerStack;
    copies->Push(Make(kRectangle, longRect{10, 60, 10, 90}));
    copies->Push(Make(kTextLine, longRect{80, 100, 10, 190}));
    app->GetInternalClipboard()->PutOtherPlotObjectListOnClipboard(copies);
    BXOtherPlotObjects* kept = Add(kRectangle, longRect{200, 220, 200, 220});

    viewer->DoPasteCommand();
    ASSERT_EQ(viewer->pages.objects->Howmany(), 3);
    BXOtherPlotObjects* a = PageObject(1);
    BXOtherPlotObjects* b = PageObject(2);
    EXPECT_EQ(a->ReportsChanges(), 1);
    viewer->DoUndoCommand();
    EXPECT_TRUE(a->IsObjectSetAsUndoableDeleted());
    EXPECT_TRUE(b->IsObjectSetAsUndoableDeleted());
    EXPECT_FALSE(kept->IsObjectSetAsUndoableDeleted());
    viewer->DoUndoCommand();
    EXPECT_FALSE(a->IsObjectSetAsUndoableDeleted());
    EXPECT_FALSE(b->IsObjectSetAsUndoableDeleted());

    // Duplicated: the two pasted objects are still selected.
    kept->SetSelected(0);
    viewer->DoViewerDuplicateObjects();
    ASSERT_EQ(viewer->pages.objects->Howmany(), 5);
    BXOtherPlotObjects* duplicate = PageObject(3);
    EXPECT_EQ(duplicate->ReportsChanges(), 1);
    ASSERT_GT(viewer->window.encapsulatingFrame.right, viewer->window.encapsulatingFrame.left);
    viewer->DoUndoCommand();
    EXPECT_EQ(viewer->window.encapsulatingFrame.right, -1) << "the frame went with the copies";
    EXPECT_TRUE(duplicate->IsObjectSetAsUndoableDeleted());
    EXPECT_TRUE(PageObject(4)->IsObjectSetAsUndoableDeleted());
    EXPECT_FALSE(a->IsObjectSetAsUndoableDeleted()) << "only the last set is undone";

    // Undone and then left behind by two later sets (a Clear and its Undo), the duplicates
    // go for good, as deleted objects do.
    for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i) PageObject(i)->SetSelected(0);
    kept->SetSelected(1);
    viewer->DoClearCommand();
    EXPECT_TRUE(kept->IsObjectSetAsUndoableDeleted());
    viewer->DoUndoCommand();
    EXPECT_FALSE(kept->IsObjectSetAsUndoableDeleted());
    ASSERT_EQ(viewer->pages.objects->Howmany(), 3);
    EXPECT_EQ(PageObject(1), a);
    EXPECT_EQ(PageObject(2), b);
}

// A text line copied from a page without a chart travels as an object: a second viewer's
// Paste puts a selected copy at the same place.
TEST_F(EditCommandsTest, ATextLineCopiedPastesIntoASecondViewerWhereItWas)
{
    SetChartTypeByID(viewer, kChartTypeNone);
    SetSelectedTool(viewer, 3);
    BXOtherPlotObjects* text = Add(kTextLine, longRect{30, 48, 40, 200}, 1);
    text->SetText("Copied line");
    text->SetFontSize(24);
    text->SetFontStyle(kBXBoldItalic);
    text->SetTextOrientation(90);
    viewer->DoCopyCommand();
    ASSERT_TRUE(app->GetInternalClipboard()->IsThereAValidOtherObjectListCopyObject());

    int status = 0;
    BXGraphicsViewerWindow* second = MakeHeadlessViewer({source}, &status);
    ASSERT_NE(second, nullptr);
    void* item = nullptr;
    while (second->pages.objects->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
    SetSelectedTool(second, 3);
    second->DoPasteCommand();
    ASSERT_EQ(second->pages.objects->Howmany(), 1);
    auto* pasted = static_cast<BXOtherPlotObjects*>(second->pages.objects->GetItem(0));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->IsSelected(), 1);
    const longRect frame = *pasted->GetFrame(), original = *text->GetFrame();
    EXPECT_EQ(frame.top, original.top);
    EXPECT_EQ(frame.left, original.left);
    EXPECT_EQ(frame.bottom, original.bottom);
    EXPECT_EQ(frame.right, original.right);
    EXPECT_STREQ(pasted->GetPointerToText(), "Copied line");
    EXPECT_EQ(pasted->GetFontSize(), 24);
    EXPECT_EQ(pasted->GetFontStyle(), kBXBoldItalic);
    EXPECT_EQ(pasted->GetTextOrientation(), 90);
    delete second;
}

// An action's first undo record retires the set before last, and the objects that set had
// deleted leave the page for good; the command walking the page's objects still reaches
// every selected one after them.
TEST_F(EditCommandsTest, ACommandReachesEverySelectedObjectWhenItsFirstRecordLetsADeletedOneGo)
{
    SetChartTypeByID(viewer, kChartTypeNone);
    SetSelectedTool(viewer, 3);
    const struct {
        const char* what;
        std::function<void()> command;
        std::function<bool(BXOtherPlotObjects*)> changed;
    } cases[] = {
        {"Rotate 45 clockwise", [&] { viewer->DoVieweRotate45CW(); },
         [](BXOtherPlotObjects* o) { return o->GetTextOrientation() == -45; }},
        {"Size 24", [&] { viewer->DoFontSize(24); }, [](BXOtherPlotObjects* o) { return o->GetFontSize() == 24; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyThePage(viewer);
        viewer->PurgeGraphObjectUndoStack();
        BXOtherPlotObjects* cut = Add(kTextLine, longRect{30, 48, 40, 200}, 1);
        cut->SetText("Cut and pasted");
        BXOtherPlotObjects* kept = Add(kTextLine, longRect{130, 148, 40, 200});
        kept->SetText("Kept");
        viewer->DoCutCommand();   // one set: the deletion
        kept->SetSelected(1);
        viewer->DoPasteCommand();   // the next: the copy placed after the other two
        ASSERT_EQ(viewer->pages.objects->Howmany(), 3);
        BXOtherPlotObjects* pasted = PageObject(2);
        ASSERT_EQ(pasted->IsSelected() + kept->IsSelected(), 2);

        c.command();
        ASSERT_EQ(viewer->pages.objects->Howmany(), 2) << "the cut original is gone for good";
        EXPECT_EQ(PageObject(0), kept);
        EXPECT_EQ(PageObject(1), pasted);
        EXPECT_TRUE(c.changed(kept));
        EXPECT_TRUE(c.changed(pasted)) << "the object after the one let go is reached too";
        // Undo takes the command back from both.
        viewer->DoUndoCommand();
        EXPECT_FALSE(c.changed(kept));
        EXPECT_FALSE(c.changed(pasted));
    }
}

} // namespace
