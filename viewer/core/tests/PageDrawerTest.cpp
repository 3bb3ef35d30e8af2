// The page drawer on a viewer on the display: its rows follow the viewer's pages, its keys,
// button, clicks and drags change the active page, the names and the order, and its trash
// well deletes, restores and throws away pages.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/loop/EventLoop.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/dialogs/Alerts.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/core/ViewerPageDrawerWindow.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class PageDrawerTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        viewer = OpenANewPipeline();
        ASSERT_NE(viewer, nullptr);
        EnableModalScripting(true);
    }
    void TearDown() override
    {
        drawer.reset();
        ClearModalScripts();
        ViewerDisplayTest::TearDown();
    }
    // A viewer of `n` pages, page 0 active, and its drawer on the right.
    void MakeDrawer(int n)
    {
        for (int k = 1; k < n; ++k) viewer->CreateNewPage(-1);
        if (viewer->GetActivePage() != 0) viewer->SetActivePage(0, 1);
        drawer = std::make_unique<ViewerPageDrawerWindow>(viewer, kWindowEdgeRight);
        ASSERT_NE(drawer->GetWindowPtr(), nullptr);
        ASSERT_NE(drawer->GetPageList(), nullptr);
    }
    SearchableBxNamedObjectList* Pages()
    {
        return static_cast<SearchableBxNamedObjectList*>(viewer->GetPointerToPageList());
    }
    // The page names in page order, the active one starred.
    std::string Shown()
    {
        std::string text;
        for (int32_t k = 0; k < Pages()->Howmany(); ++k) {
            if (!text.empty()) text += ",";
            text += Pages()->GetPointerToTextAbsolutePos(k);
            if (k == viewer->GetActivePage()) text += "*";
        }
        return text;
    }
    ItemCount Rows()
    {
        ItemCount n = 0;
        GetDataBrowserItemCount(drawer->GetPageList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n);
        return n;
    }
    DragRef DragOfRows(const std::vector<DataBrowserItemID>& rows)
    {
        DragRef drag = nullptr;
        NewDrag(&drag);
        for (DataBrowserItemID row : rows) {
            DragItemRef ref = 0;
            ViewerPageDrawerWindow::MyAddDragItem(drawer->GetPageList(), drag, row, &ref);
        }
        PlatformSetDragAttributesAndModifiers(drag, kDragInsideSenderApplication | kDragInsideSenderWindow, 0);
        return drag;
    }
    ViewerInteraction* viewer = nullptr;
    std::unique_ptr<ViewerPageDrawerWindow> drawer;
};

TEST_F(PageDrawerTest, TheDrawerListsThePagesWithTheirNumbersIconsAndNames)
{
    MakeDrawer(3);
    ControlRef list = drawer->GetPageList();
    EXPECT_EQ(Rows(), 3u);
    EXPECT_EQ(PlatformDataBrowserCellText(list, 1, kPageDrawerActiveColumn), "    1");
    EXPECT_EQ(PlatformDataBrowserCellText(list, 3, kPageDrawerActiveColumn), "    3");
    EXPECT_EQ(PlatformDataBrowserCellText(list, 2, kPageDrawerNameColumn), "untitled page 2");
    // A page without a name shows the placeholder.
    Pages()->ChangeTextAbsolutePos(2, "");
    EXPECT_EQ(PlatformDataBrowserCellText(list, 3, kPageDrawerNameColumn), "Page Name");
    Rect content{};
    GetWindowBounds(drawer->GetWindowPtr(), kWindowContentRgn, &content);
    EXPECT_EQ(content.right - content.left, 250);
    EXPECT_FALSE(drawer->TrashIsFull());

    drawer->OpenYourself();
    EXPECT_EQ(SaveWindowsAsSeenToPNG({viewer->GetWindowPtr(), drawer->GetWindowPtr()}, Png("page-drawer.png").c_str()),
              1);
}

TEST_F(PageDrawerTest, NavigationKeysMoveTheActivePageAndWrapAround)
{
    constexpr unsigned long kHelp = 114, kHome = 115, kPageUp = 116, kEnd = 119, kPageDown = 121, kDown = 125,
                            kUp = 126;
    MakeDrawer(1);
    for (unsigned long key : {kHome, kPageUp, kEnd, kPageDown, kDown, kUp, kHelp}) {
        EXPECT_EQ(drawer->HandleListKey(key), noErr);
        EXPECT_EQ(viewer->GetActivePage(), 0) << key;
    }
    drawer.reset();
    MakeDrawer(3);
    EXPECT_EQ(drawer->HandleListKey(36), eventNotHandledErr) << "Return goes to the next handler";
    struct Step {
        unsigned long key;
        long expected;
    };
    const Step steps[] = {
        {kPageUp, 2},   // from page 0 to the last
        {kPageDown, 0}, // from the last to page 0
        {kPageDown, 1}, {kEnd, 2}, {kEnd, 2}, {kHome, 0}, {kHome, 0},
        {kDown, 1},     // the row after the selected (active) row
        {kUp, 0},
        {kUp, 0},       // nothing above the first row
    };
    for (const Step& s : steps) {
        drawer->HandleListKey(s.key);
        EXPECT_EQ(viewer->GetActivePage(), s.expected) << s.key;
        EXPECT_TRUE(IsDataBrowserItemSelected(drawer->GetPageList(), static_cast<DataBrowserItemID>(s.expected + 1)));
    }
    viewer->SetActivePage(2, 1);
    drawer->UpdateYourPageList();
    const DataBrowserItemID last = 3;
    SetDataBrowserSelectedItems(drawer->GetPageList(), 1, &last, kDataBrowserItemsAssign);
    drawer->HandleListKey(kDown);
    EXPECT_EQ(viewer->GetActivePage(), 2) << "nothing below the last row";
    SetDataBrowserSelectedItems(drawer->GetPageList(), 0, nullptr, kDataBrowserItemsAssign);
    drawer->HandleListKey(kDown);
    EXPECT_EQ(viewer->GetActivePage(), 0) << "no selection: page 0";
    SetDataBrowserSelectedItems(drawer->GetPageList(), 0, nullptr, kDataBrowserItemsAssign);
    viewer->SetActivePage(1, 1);
    drawer->HandleListKey(kUp);
    EXPECT_EQ(viewer->GetActivePage(), 1) << "Up without a selection does nothing";
}

TEST_F(PageDrawerTest, TheButtonClicksAndNameEditsReachThePages)
{
    MakeDrawer(2);
    ControlRef list = drawer->GetPageList();
    EXPECT_EQ(PlatformClickControl(drawer->GetCreateButton(), kControlButtonPart), kControlButtonPart);
    EXPECT_EQ(viewer->GetNumberOfPages(), 3);
    EXPECT_EQ(Rows(), 3u);
    EXPECT_EQ(viewer->GetActivePage(), 2);

    // Only the left half of the "Active" cell makes the page active.
    UInt16 width = 0;
    GetDataBrowserTableViewNamedColumnWidth(list, kPageDrawerActiveColumn, &width);
    ASSERT_GT(width, 10);
    drawer->ClickInActiveCell(1, static_cast<int16_t>(width / 2 + 2));
    EXPECT_EQ(viewer->GetActivePage(), 2);
    drawer->ClickInActiveCell(1, 3);
    EXPECT_EQ(viewer->GetActivePage(), 0);
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 1));

    // A double-click makes the page active and keeps the selection the refill would lose.
    EXPECT_EQ(PlatformActivateDataBrowserItem(list, 2), 1);
    EXPECT_EQ(viewer->GetActivePage(), 1);
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 2));
    const DataBrowserItemID first = 1;
    SetDataBrowserSelectedItems(list, 1, &first, kDataBrowserItemsAssign);
    drawer->DoubleClickOnRow(3);
    EXPECT_EQ(viewer->GetActivePage(), 2);
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 1));
    EXPECT_FALSE(IsDataBrowserItemSelected(list, 3));

    // A new name, cut at a character boundary within 1023 bytes.
    EXPECT_EQ(PlatformDataBrowserSetTextCell(list, 2, kPageDrawerNameColumn, "Résumé"), noErr);
    EXPECT_STREQ(Pages()->GetPointerToTextAbsolutePos(1), "Résumé");
    std::string longName(1022, 'a');
    longName += "é";
    EXPECT_EQ(PlatformDataBrowserSetTextCell(list, 1, kPageDrawerNameColumn, longName), noErr);
    EXPECT_EQ(std::string(Pages()->GetPointerToTextAbsolutePos(0)), std::string(1022, 'a'));
}

// A click in the drawer brings it forward, but it stands with its viewer, which keeps the
// front window's duties: its idle work goes on (the tables a method computed meanwhile land
// on the page at once), and it follows the mouse, so the mouse-moved region moves with the
// mouse (left where the viewer last put it, every wait for an event met a mouse outside it
// and the loop ran without rest while the drawer was in front). The keys typed in the
// drawer stay the drawer's.
TEST_F(PageDrawerTest, TheViewerKeepsTheFrontWindowsDutiesWhileItsDrawerIsInFront)
{
    MakeDrawer(2);
    drawer->OpenYourself();
    SelectWindow(drawer->GetWindowPtr());
    int ok = 0;
    auto* table = new BXTableObjects(&ok);
    ASSERT_EQ(ok, 1);
    table->SetDefaultWidthAndHeight(40, 12);
    table->AddColumns(2);
    const int32_t before = viewer->pages.objects->Howmany();
    viewer->PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(table);
    TheGlobalApplicationClass->RespondToIdleTimer();
    EXPECT_EQ(viewer->requests.newTables->Howmany(), 0);
    EXPECT_EQ(viewer->pages.objects->Howmany(), before + 1);

    GlobalApplicationClass* app = TheGlobalApplicationClass;
    app->ResumeMouseMovedEventsForApp();
    app->LetTheGlobalApplicationHandleTheMouseMoveEvent(viewer, 0);
    Point mouse{};
    GetGlobalMouse(&mouse);
    app->RelocateMouseMoveRegion(Point{static_cast<int16_t>(mouse.v + 300), static_cast<int16_t>(mouse.h + 300)});
    ASSERT_FALSE(PtInRgn(mouse, app->GetTheMouseMoveRegion()));
    EventRecord moved{};
    moved.what = osEvt;
    moved.message = static_cast<uintptr_t>(mouseMovedMessage) << 24;
    moved.where = mouse;
    app->HandleOSEvent(&moved);
    EXPECT_TRUE(PtInRgn(mouse, app->GetTheMouseMoveRegion()));
    app->SuspendMouseMovedEventsForApp();

    // The keyboard stays the drawer's: a Delete pressed in its list leaves the table the
    // page has selected, which the viewer's pointer tool would delete on that key.
    viewer->UnselectAllActionSelButtonsExcept(3);
    SetControl32BitValue(viewer->controls.tools[3], 1);
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 3);
    auto* placed = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(before));
    placed->SetSelected(1);
    EventRecord key{};
    key.what = keyDown;
    key.message = 0x7F | (0x75 << 8);
    key.window = drawer->GetWindowPtr();
    DispatchMainLoopEvent(&key);
    EXPECT_LT(placed->GetState(), kPageObjectUndoablyDeleted);
}

TEST_F(PageDrawerTest, RowsDraggedWithinTheListReorderThePagesAndTheActivePageFollows)
{
    MakeDrawer(4);
    ControlRef list = drawer->GetPageList();
    EXPECT_EQ(Shown(), "untitled page 1*,untitled page 2,untitled page 3,untitled page 4");
    const DataBrowserItemID picked[] = {1, 2};
    SetDataBrowserSelectedItems(list, 2, picked, kDataBrowserItemsAssign);
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(list, 4, 0), 1);
    EXPECT_EQ(Shown(), "untitled page 3,untitled page 4,untitled page 1*,untitled page 2");
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 3) && IsDataBrowserItemSelected(list, 4));
    EXPECT_EQ(PlatformDataBrowserCellText(list, 1, kPageDrawerNameColumn), "untitled page 3");
    // A drop on a dragged row, or with Command alone, moves nothing.
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(list, 3, 0), 0);
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(list, 1, cmdKey), 0);
    EXPECT_EQ(Shown(), "untitled page 3,untitled page 4,untitled page 1*,untitled page 2");
    // A row dropped above the first dragged page goes before the drop row's page.
    EXPECT_EQ(drawer->MovePagesOntoRow({3}, 0), 1);
    EXPECT_EQ(Shown(), "untitled page 2,untitled page 3,untitled page 4,untitled page 1*");
}

TEST_F(PageDrawerTest, TheTrashWellTakesPagesBackAndThrowsThemAway)
{
    MakeDrawer(4);
    // The active page's row, and a foreign item, are refused.
    DragRef withActive = DragOfRows({1, 3});
    EXPECT_FALSE(drawer->TrashWellAcceptsDrag(withActive));
    EXPECT_FALSE(drawer->ReceiveDragOnTrashWell(withActive));
    DragRef foreign = DragOfRows({2});
    AddDragItemFlavor(foreign, 99, 'utxt', "x", 1, 0);
    EXPECT_FALSE(drawer->TrashWellAcceptsDrag(foreign));
    DisposeDrag(withActive);
    DisposeDrag(foreign);
    EXPECT_EQ(viewer->GetNumberOfPages(), 4);

    // Three rows at once: every one of them reaches the trash, not the pages shifting in.
    DragRef three = DragOfRows({2, 3, 4});
    EXPECT_TRUE(drawer->TrashWellAcceptsDrag(three));
    EXPECT_TRUE(drawer->ReceiveDragOnTrashWell(three));
    DisposeDrag(three);
    EXPECT_EQ(Shown(), "untitled page 1*");
    EXPECT_EQ(Rows(), 1u);
    EXPECT_TRUE(drawer->TrashIsFull());
    auto* deleted = static_cast<SearchableBxNamedObjectList*>(viewer->GetPointerToDeletedPageList());
    ASSERT_NE(deleted, nullptr);
    ASSERT_EQ(deleted->Howmany(), 3);

    // Undelete the second deleted page; throw one away; empty the rest after the question.
    const std::string back = deleted->GetPointerToTextAbsolutePos(1);
    ScriptPopUpMenu(kPageDrawerUndeleteMenuID, 2);
    drawer->TrackTheTrashWell(Point{100, 100});
    EXPECT_EQ(viewer->GetNumberOfPages(), 2);
    EXPECT_EQ(Pages()->GetPointerToTextAbsolutePos(1), back);
    EXPECT_EQ(Rows(), 2u);
    ScriptPopUpMenu(kPageDrawerDeleteMenuID, 1);
    drawer->TrackTheTrashWell(Point{100, 100});
    deleted = static_cast<SearchableBxNamedObjectList*>(viewer->GetPointerToDeletedPageList());
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(deleted->Howmany(), 1);
    ScriptPopUpMenu(kPageDrawerTrashMenuID, 3);
    ScriptStandardAlert(kAlertStdAlertCancelButton);
    drawer->TrackTheTrashWell(Point{100, 100});
    EXPECT_NE(viewer->GetPointerToDeletedPageList(), nullptr) << "Cancel keeps the trash";
    ScriptPopUpMenu(kPageDrawerTrashMenuID, 3);
    ScriptStandardAlert(kAlertStdAlertOKButton);
    drawer->TrackTheTrashWell(Point{100, 100});
    EXPECT_EQ(viewer->GetPointerToDeletedPageList(), nullptr);
    EXPECT_FALSE(drawer->TrashIsFull());
    // The empty trash offers its one item, which does nothing.
    ScriptPopUpMenu(kPageDrawerTrashMenuID, 1);
    drawer->TrackTheTrashWell(Point{100, 100});
    EXPECT_EQ(viewer->GetNumberOfPages(), 2);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

// The well shows the trash as an icon, empty and full: as a title its "full" did not fit
// the well and read "Tras…".
TEST_F(PageDrawerTest, TheTrashWellShowsAnEmptyAndAFullTrashIcon)
{
    MakeDrawer(2);
    auto shown = [&] {
        ControlButtonContentInfo content = {};
        EXPECT_EQ(GetBevelButtonContentInfo(drawer->GetTrashWell(), &content), noErr);
        EXPECT_EQ(content.contentType, kControlContentIconRef);
        return content.contentType == kControlContentIconRef ? content.u.iconRef : nullptr;
    };
    IconRef empty = shown();
    EXPECT_NE(empty, nullptr);
    DragRef drag = DragOfRows({2});
    ASSERT_TRUE(drawer->ReceiveDragOnTrashWell(drag));
    DisposeDrag(drag);
    ASSERT_TRUE(drawer->TrashIsFull());
    IconRef full = shown();
    EXPECT_NE(full, nullptr);
    EXPECT_NE(full, empty);
}

} // namespace
