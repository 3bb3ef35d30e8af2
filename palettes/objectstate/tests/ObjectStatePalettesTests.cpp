// The object-state palettes over a viewer's snapshots: rows and cells, renaming, the
// messages of each button and of a chosen row, Delete with its question, the second
// palette's row drag and check boxes, hiding and showing.
#include "palettes/objectstate/ObjectStatePalettes.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The viewer side: its view, and each message with its row data.
class ObjectStateOwner : public RecordingWindow {
public:
    BXVirtualDataBase* view = nullptr;
    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    void MessageFromObjectStateListPalette(long code, char*, void* data) override
    {
        std::string call = "Message(" + std::to_string(code);
        if ((code == 3 || code == 4) && data) call += "," + std::to_string(*static_cast<long*>(data));
        if (code == 5 && data) {
            auto* rows = static_cast<ObjectStateRowList*>(data);
            for (long k = 0; k < rows->count; ++k) call += "," + std::to_string(rows->rows[k]);
        }
        calls.push_back(call + ")");
    }
    int MessageToViewerWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message, void*) override
    {
        Record("PaletteMessage", static_cast<long>(message));
        return 0;
    }
};

class ObjectStatePalettes : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        sheet = std::make_unique<HeadlessWorksheet>(
            "Field.qws", std::vector<HeadlessColumn>{{"Marks", kBXSubText, {"CFFFF,0000,0000; M3; S8;", ""}},
                                                      {"X", kBXSubNumbers, {"1", "2"}}});
        owner.view = sheet->GetVirtualDataBase();
    }
    void TearDown() override
    {
        first.reset();
        second.reset();
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    std::unique_ptr<HeadlessWorksheet> sheet;
    ObjectStateOwner owner;
    std::unique_ptr<ObjectsStateManagerPalette> first;
    std::unique_ptr<ParallelCoordinatePlotManagerPalette> second;
};

} // namespace

TEST_F(ObjectStatePalettes, TheFirstPaletteListsSnapshotsAndSendsItsMessages)
{
    // No snapshots: no rows, and the save button waits for one.
    SearchableBxNamedObjectList empty;
    int status = 0;
    {
        ObjectsStateManagerPalette none(&owner, &status);
        ASSERT_EQ(status, 1);
        ASSERT_EQ(none.ProvidePointerToTheSearchListToReorderOnlyAPointerList(&empty), 1);
        EXPECT_EQ(none.ProvidePointerToTheSearchListToReorderOnlyAPointerList(&empty), 0);
        ItemCount rows = 9;
        GetDataBrowserItemCount(none.GetList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
        EXPECT_EQ(rows, 0u);
        EXPECT_FALSE(IsControlEnabled(none.GetButton(1)));
    }
    // Made over the viewer, the palette added the permanent snapshot of the marker column.
    SearchableBxNamedObjectList* states = app->GetPointerToListOfObjectStates();
    ASSERT_EQ(states->Howmany(), 1);
    app->AddNewObjectStateRecord(owner.view, 2);
    first = std::make_unique<ObjectsStateManagerPalette>(&owner, &status);
    ASSERT_EQ(first->ProvidePointerToTheSearchListToReorderOnlyAPointerList(states), 1);
    EXPECT_EQ(states->Howmany(), 2) << "the permanent snapshot is added once";
    EXPECT_EQ(first->CellText(1, ObjectStatePaletteBase::kNumberColumn), "  1: ");
    EXPECT_EQ(first->CellText(1, ObjectStatePaletteBase::kNameColumn), "Marks:Field:1");
    EXPECT_EQ(first->CellText(2, ObjectStatePaletteBase::kNameColumn), "Snapshot 2");
    EXPECT_NE(first->CellText(2, ObjectStatePaletteBase::kCreatedColumn), "Unknown");
    EXPECT_EQ(first->CellText(3, ObjectStatePaletteBase::kCreatedColumn), "Unknown");
    EXPECT_EQ(first->CellText(3, ObjectStatePaletteBase::kNameColumn), "err");

    // Renaming a row renames its snapshot.
    PlatformDataBrowserSetTextCell(first->GetList(), 2, ObjectStatePaletteBase::kNameColumn, "Before the fit");
    EXPECT_STREQ(states->GetPointerToTextAbsolutePos(1), "Before the fit");

    // Choosing a row sends 3 at once; saving then sends 4 with that row; taking sends 2.
    owner.calls.clear();
    const DataBrowserItemID row = 2;
    SetDataBrowserSelectedItems(first->GetList(), 1, &row, kDataBrowserItemsAssign);
    first->NewHandleClick(first->GetList());
    EXPECT_TRUE(IsControlEnabled(first->GetButton(1)));
    first->NewHandleClick(first->GetButton(1));
    first->NewHandleClick(first->GetButton(0));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Message(3,1)", "Message(4,1)", "Message(2)"}));

    // Delete asks first: Cancel sends nothing, OK sends the selected rows.
    owner.calls.clear();
    EventRecord key = {};
    key.what = keyDown;
    key.message = 8;
    ScriptStandardAlert(2);
    first->HandleKeyDown(key);
    EXPECT_TRUE(owner.calls.empty());
    ScriptStandardAlert(1);
    first->HandleKeyDown(key);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Message(5,1)"}));
    EXPECT_EQ(PendingScriptedAnswers(), 0u);

    // The close box hides and tells the viewer (4); showing tells it too (5).
    owner.calls.clear();
    first->ShowTheWindow();
    SaveWindowsAsSeenToPNG({first->GetWindowPtr()}, ReviewPicturePath("object_state_manager.png").c_str());
    EXPECT_EQ(first->OKToCloseTheWindow(), 0);
    EXPECT_FALSE(IsWindowVisible(first->GetWindowPtr()));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"PaletteMessage(5)", "PaletteMessage(4)"}));
}

TEST_F(ObjectStatePalettes, TheSecondPaletteRecordsLoadsSavesAndReordersByDragging)
{
    SearchableBxNamedObjectList* states = app->GetPointerToListOfObjectStates();
    app->AddNewObjectStateRecord(owner.view, 1);
    app->AddNewObjectStateRecord(owner.view, 2);
    app->AddNewObjectStateRecord(owner.view, 4);
    int status = 0;
    second = std::make_unique<ParallelCoordinatePlotManagerPalette>(&owner, &status);
    ASSERT_EQ(status, 1);
    EXPECT_EQ(states->Howmany(), 3) << "the second palette adds no snapshots";
    ASSERT_EQ(second->ProvidePointerToTheSearchListToReorderOnlyAPointerList(states), 1);
    EXPECT_EQ(second->CellText(2, ObjectStatePaletteBase::kEventColumn), "X-Zoom/Link Change");
    EXPECT_EQ(second->CellText(3, ObjectStatePaletteBase::kEventColumn), "Manual Record");

    // Without a row, Load and Save are off and send nothing; a chosen row is not loaded.
    owner.calls.clear();
    EXPECT_FALSE(IsControlEnabled(second->GetButton(1)));
    second->NewHandleClick(second->GetButton(1));
    second->NewHandleClick(second->GetButton(2));
    EXPECT_TRUE(owner.calls.empty());
    const DataBrowserItemID row = 3;
    SetDataBrowserSelectedItems(second->GetList(), 1, &row, kDataBrowserItemsAssign);
    second->NewHandleClick(second->GetList());
    EXPECT_TRUE(owner.calls.empty());
    second->NewHandleClick(second->GetButton(1));
    second->NewHandleClick(second->GetButton(2));
    second->NewHandleClick(second->GetButton(0));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Message(3,2)", "Message(4,2)", "Message(2)"}));

    // Row 3 dragged onto row 1: the order moves it first, and the next hit tells the viewer.
    owner.calls.clear();
    PlatformDragDataBrowserSelectionOnto(second->GetList(), 1, 0);
    EXPECT_EQ(second->GetOrder(), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(second->CellText(1, ObjectStatePaletteBase::kNameColumn), "Snapshot 3");
    ASSERT_TRUE(second->GetPointerToTheLongListWithTheNewOrder());
    second->NewHandleClick(second->GetList());
    EXPECT_EQ(owner.calls.front(), "Message(1)");
    second->UpdateBrowserContentReInitIPList(states);
    EXPECT_EQ(second->GetPointerToTheLongListWithTheNewOrder(), nullptr);

    // The check boxes.
    SetControl32BitValue(second->GetCheckbox(1), 1);
    int a = 9, b = 9, c = 9;
    second->GetCheckboxSettings(&a, &b, &c);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    second->ShowTheWindow();
    SaveWindowsAsSeenToPNG({second->GetWindowPtr()}, ReviewPicturePath("object_state_parallel_manager.png").c_str());
}
