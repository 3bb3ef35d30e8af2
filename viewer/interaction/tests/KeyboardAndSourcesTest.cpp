// A viewer in front over a worksheet: the arrow and delete keys on the selected drawn
// objects, what reaches the application instead, and the worksheet's column and
// selection messages reaching the viewer's remembered selections.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/PaletteRecords.h"
#include "viewer/records/LiveChartOrOtherProperty.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test starts with one viewer over a four-column worksheet, a chart type set and one filled
// rectangle selected under tool 3. Key presses and worksheet or palette messages go straight to
// the viewer's handlers, and the outcome is read back from object frames and states, chart picks,
// remembered lists and window flags. The unsaved-changes mark and the window's pending update
// serve as evidence, so they are cleared before the step that should set them or leave them alone.
// The base fixture is set up first and torn down last, and it may skip the test.
class KeyboardAndSourcesTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        // After a skip in the base setup nothing below is built, so sheet, viewer and rect stay
        // null.
        if (IsSkipped()) return;
        std::vector<HeadlessColumn> columns;
        // The order of these names fixes the variable indices the tests rely on: a is 0, b is 1, c
        // is 2 and d is 3.
        for (const char* name : {"a", "b", "c", "d"}) {
            HeadlessColumn c{name, kBXSubNumbers, {}};
            for (int i = 1; i <= 5; ++i) c.values.push_back(std::to_string(i));
            columns.push_back(c);
        }
        sheet = new HeadlessWorksheet("Sheet", columns);
        int status = 0;
        viewer = MakeHeadlessViewerLayers({sheet}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1);
        ASSERT_TRUE(SetChartTypeThroughGridCell(viewer, 1, 1));
        EventRecord activate{};
        viewer->Activate(activate);
        SetSelectedTool(viewer, 3);
        // The frame reads top, bottom, left, right, so the rectangle is 80 pixels wide and 40 high
        // with its top left corner at 100, 100.
        rect = AddObject(kPageObjectFilledRectangle, longRect{100, 140, 100, 180});
        rect->SetSelected(1);
        // Cleared last, so that a mark found later comes from the test's own steps and not from
        // building the page.
        viewer->SetWindowHasUnsavedChanges(0);
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, when there may be no viewer. The
        // viewer goes before the worksheet it was built on.
        if (!IsSkipped() && viewer) {
            delete viewer;
            delete sheet;
        }
        ViewerDisplayTest::TearDown();
    }
    BXOtherPlotObjects* AddObject(int kind, longRect frame) { return AddPageObject(viewer, kind, frame, true); }
    // The event carries the bare character code, with every other field zero, so no modifier keys
    // are held.
    void Key(int character)
    {
        EventRecord key{};
        key.what = keyDown;
        key.message = static_cast<uintptr_t>(character);
        viewer->HandleKeyDown(key);
    }
    HeadlessWorksheet* sheet = nullptr;
    ViewerInteraction* viewer = nullptr;
    BXOtherPlotObjects* rect = nullptr;
};

TEST_F(KeyboardAndSourcesTest, ArrowKeysNudgeTheSelectedRectangleByOnePixel)
{
    struct Case {
        int key, dh, dv;
    };
    // Selected together with the rectangle, so each arrow key reaches both objects and only the
    // lock can hold this one back.
    BXOtherPlotObjects* locked = AddObject(kPageObjectRectangle, longRect{10, 30, 10, 90});
    locked->SetSelected(1);
    locked->SetLockState(1);
    longRect expected = *rect->GetFrame();
    // Codes 29, 28, 30 and 31 are right, left, up and down. The expected frame accumulates over
    // the steps: left goes 100, 101, 100 and top goes 100, 99, 100, 101, so the rectangle ends one
    // pixel lower. All four edges are compared, which would also expose a change of size.
    for (const Case& c : {Case{29, 1, 0}, Case{28, -1, 0}, Case{30, 0, -1}, Case{31, 0, 1}, Case{31, 0, 1}}) {
        Key(c.key);
        expected.left += c.dh, expected.right += c.dh, expected.top += c.dv, expected.bottom += c.dv;
        const longRect f = *rect->GetFrame();
        EXPECT_EQ(f.left, expected.left) << c.key;
        EXPECT_EQ(f.right, expected.right) << c.key;
        EXPECT_EQ(f.top, expected.top) << c.key;
        EXPECT_EQ(f.bottom, expected.bottom) << c.key;
    }
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    DrawControls(viewer->GetWindowPtr());
    EXPECT_EQ(SaveWindowsAsSeenToPNG({viewer->GetWindowPtr()}, Png("keyboard-nudged-rectangle.png").c_str()), 1);
    EXPECT_EQ(locked->GetFrame()->left, 10) << "a locked object stays put";
    EXPECT_EQ(locked->GetFrame()->top, 10);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
}

TEST_F(KeyboardAndSourcesTest, KeysThatChangeNothingLeaveTheViewerUnchanged)
{
    // With only a locked object selected an arrow moves nothing.
    rect->SetLockState(1);
    Key(29);
    EXPECT_EQ(rect->GetFrame()->left, 100);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
    // With the marquee tool the key goes to the application and the rectangle stays.
    rect->SetLockState(0);
    // The lock is off again by now, so the tool alone has to keep the arrow and delete keys from
    // the rectangle.
    SetSelectedTool(viewer, 0);
    Key(29);
    Key(8);
    EXPECT_EQ(rect->GetFrame()->left, 100);
    // A deleted object's state is its kind plus this offset, so a lower state means the object is
    // still on the page.
    EXPECT_LT(rect->GetState(), kPageObjectUndoablyDeleted);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
    // A letter with the selection pointer goes on as well.
    SetSelectedTool(viewer, 3);
    Key('a');
    EXPECT_EQ(rect->GetFrame()->left, 100);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
}

TEST_F(KeyboardAndSourcesTest, DeleteRemovesTheSelectionAndUndoBringsItBack)
{
    // Backspace and forward delete must act alike. The second round works on the same rectangle,
    // which the undo of the first has restored.
    for (int key : {8, 0x7F}) {
        SCOPED_TRACE(key);
        // The deletion leaves nothing selected, so the rectangle is selected explicitly for each
        // round.
        rect->SetSelected(1);
        viewer->SetWindowHasUnsavedChanges(0);
        Key(key);
        EXPECT_GE(rect->GetState(), kPageObjectUndoablyDeleted);
        EXPECT_EQ(viewer->GetNumberOfSelectedOtherObjects(), 0);
        EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
        if (key == 8) {
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), Png("keyboard-deleted-rectangle.png").c_str()), 1);
        }
        viewer->DoUndoCommand();
        // Equality with the plain kind shows that undo took the whole deletion offset away again.
        EXPECT_EQ(rect->GetState(), kPageObjectFilledRectangle);
    }
}

// The selections every chart-type cell remembers, keyed by cell.
struct CellLists {
    // Entry j of lists is selection list j of the cell at column, row. Lists left off the end are
    // not written beforehand and are expected to be empty afterwards.
    long column, row;
    std::vector<std::vector<long>> lists;
};

// An entry equal to the deleted index 1 is dropped, higher entries fall by one, lower ones stay,
// and the order is kept: {3, 1} becomes {2} and {2, 1, 0} becomes {1, 0}.
TEST_F(KeyboardAndSourcesTest, ADeletedColumnRemapsEveryRememberedSelection)
{
    // Variables a b c d at 0 1 2 3; b goes.
    const std::vector<CellLists> before = {
        {0, 0, {{0, 1, 2, 3}, {1}, {}, {3, 1}, {}, {}, {}, {2, 1, 0}}},
        {4, 7, {{1}, {0, 3}}},
        {8, 15, {{}, {}, {}, {}, {}, {}, {3}, {1, 3}}},
    };
    const std::vector<CellLists> after = {
        {0, 0, {{0, 1, 2}, {}, {}, {2}, {}, {}, {}, {1, 0}}},
        {4, 7, {{}, {0, 2}}},
        {8, 15, {{}, {}, {}, {}, {}, {}, {2}, {2}}},
    };
    for (const CellLists& cell : before) {
        DiagramSpecificParameters* memory = viewer->PaletteMemoryOfCell(cell.column, cell.row);
        ASSERT_NE(memory, nullptr) << cell.column << "," << cell.row;
        // An empty list is handed over as a null pointer with a count of zero.
        for (size_t j = 0; j < cell.lists.size(); ++j)
            memory->MakeACopyOfTheSelectionList(static_cast<int>(j),
                                                cell.lists[j].empty() ? nullptr : const_cast<long*>(cell.lists[j].data()),
                                                static_cast<long>(cell.lists[j].size()));
        // Single picks cannot be dropped like list entries, so the deleted one becomes -1: 1, 2,
        // 3, 0 turns into -1, 1, 2, 0.
        memory->SetvariableSelections(1, 2, 3, 0);
    }
    SetVariablePicks(viewer, 1, 3);

    // The column has to be gone before the message is sent, because the message itself carries no
    // column name.
    ASSERT_TRUE(sheet->GetVirtualDataBase()->GetDataSheet(0)->TryToDeleteVariable("b"));
    viewer->MessageFromSourceToUser(kSourceVariablesChanged, sheet, nullptr);

    for (const CellLists& cell : after) {
        DiagramSpecificParameters* memory = viewer->PaletteMemoryOfCell(cell.column, cell.row);
        // Runs over the full list count, so a list that should have stayed empty is checked too.
        for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
            std::vector<long> expected = j < static_cast<int>(cell.lists.size()) ? cell.lists[j] : std::vector<long>{};
            long* p = memory->GetPointerToTheSelectionList(j);
            // A null list pointer gives an empty range here and compares equal to an expected
            // empty list.
            std::vector<long> got(p, p + (p ? memory->GetSizeOfSelectionList(j) : 0));
            EXPECT_EQ(got, expected) << "cell " << cell.column << "," << cell.row << " list " << j;
        }
        long x = 0, y = 0, z = 0, z2 = 0;
        memory->GetvariableSelections(&x, &y, &z, &z2);
        EXPECT_EQ((std::vector<long>{x, y, z, z2}), (std::vector<long>{-1, 1, 2, 0}));
    }
    EXPECT_EQ(viewer->chart.picks[0], -1) << "the X pick of the deleted variable";
    EXPECT_EQ(viewer->chart.picks[1], 2);
}

// The geochemical spider chart's third pick is its definition's index, not a variable: a
// worksheet saved under a new name (which reports a changed structure) or a column deleted
// leaves the chosen definition, where the variables' renumbering made it "none" or another.
TEST_F(KeyboardAndSourcesTest, ASourceChangeKeepsTheSpiderChartsDefinition)
{
    SetChartTypeByID(viewer, bxGeochemicalSpider);
    ASSERT_EQ(viewer->chart.chartType, bxGeochemicalSpider);
    // Read as a variable, 4 lies outside 0 to 3, so renumbering would lose it.
    SetVariablePicks(viewer, -1, -1, 4);   // past the four variables
    viewer->MessageFromSourceToUser(kSourceStructureChanged, sheet, nullptr);
    EXPECT_EQ(viewer->chart.picks[2], 4);
    // This value is a valid variable index as well. Deleting b moves c from 2 to 1, so a pick
    // wrongly treated as a variable would read 1 at the end.
    SetVariablePicks(viewer, -1, -1, 2);   // where c stands
    ASSERT_TRUE(sheet->GetVirtualDataBase()->GetDataSheet(0)->TryToDeleteVariable("b"));
    viewer->MessageFromSourceToUser(kSourceVariablesChanged, sheet, nullptr);
    EXPECT_EQ(viewer->chart.picks[2], 2);
}

TEST_F(KeyboardAndSourcesTest, SourceMessagesRedrawAsTheirKindAsks)
{
    // One message with its data text, the local markers setting in force, and whether a redraw of
    // the window must follow.
    struct Case {
        int message;
        int localMarkers;
        const char* data;
        int redraws;
    };
    // Message 4 carries a column name and redraws only when the worksheet has that column: "zzz"
    // does nothing, "c" does. Local markers hold back message 0 but not message 1.
    const Case cases[] = {
        {0, 0, nullptr, 1}, {0, 1, nullptr, 0},  // local markers keep the viewer's own look
        {1, 1, nullptr, 1}, {2, 0, nullptr, 1},  {4, 0, "zzz", 0}, {4, 0, "c", 1},
        {13, 0, nullptr, 1}, {15, 0, nullptr, 1}, {99, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetLocalMarkersInUse(viewer, c.localMarkers);
        viewer->refitPending = 0;
        Rect everything{-32000, -32000, 32000, 32000};
        // Validating an area far larger than the window removes any update left by the previous
        // case, so a pending one afterwards belongs to this message.
        ValidWindowRect(viewer->GetWindowPtr(), &everything);
        ASSERT_FALSE(WindowHasPendingUpdate(viewer->GetWindowPtr()));
        viewer->MessageFromSourceToUser(static_cast<SourceUserMessage>(c.message), sheet, const_cast<char*>(c.data));
        // The refit is requested in every case, even for the unknown message 99 that causes no
        // redraw.
        EXPECT_EQ(viewer->refitPending, 1);
        EXPECT_EQ(WindowHasPendingUpdate(viewer->GetWindowPtr()), c.redraws == 1);
    }
    // The pick made by the "c" case must also survive the messages 13, 15 and 99 that follow it.
    EXPECT_EQ(viewer->chart.picks[0], 2) << "message 4 chose c as the X variable";
}

TEST_F(KeyboardAndSourcesTest, PaletteMessagesFollowThePalettesOpeningAndClosing)
{
    using M = NewLayerManagerMessagesConstants;
    // The cast lets the test send raw numbers, including 1000 further down.
    auto send = [this](int message, void* argument = nullptr) {
        return viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(message), argument);
    };
    auto toggle = [this](int tool) { return GetControl32BitValue(viewer->controls.tools[tool]); };
    ASSERT_NE(viewer->controls.tools[14], nullptr);
    // Both the toggle and its flag start switched on, so the zeros after message 0 show a real
    // change.
    SetControl32BitValue(viewer->controls.tools[14], 1);
    viewer->floatingPalettes.sublayersShown = 1;
    send(0);
    EXPECT_EQ(toggle(14), 0);
    EXPECT_EQ(viewer->floatingPalettes.sublayersShown, 0);
    send(1);
    EXPECT_EQ(toggle(15), 1);
    send(2);
    EXPECT_EQ(toggle(15), 0);
    viewer->floatingPalettes.statisticsShown = 1;
    send(3);
    EXPECT_EQ(viewer->floatingPalettes.statisticsShown, 0);
    send(5);
    EXPECT_EQ(viewer->floatingPalettes.objectStateShown, 1);
    EXPECT_EQ(viewer->floatingPalettes.objectStateToggle, 1);
    send(4);
    EXPECT_EQ(viewer->floatingPalettes.objectStateShown, 0);
    EXPECT_EQ(viewer->floatingPalettes.objectStateToggle, 0);
    // A new chart on request, only for the kinds the palette offers (at most 2).
    EXPECT_EQ(send(25), 1);
    int kind = 3;
    send(10, &kind);
    EXPECT_EQ(send(25), 1);
    kind = 1;
    send(10, &kind);
    EXPECT_EQ(send(25), 2);
    // These messages must answer 0.
    for (int quiet : {6, 7, 12, 15, 32, 1000}) EXPECT_EQ(send(quiet), 0) << quiet;
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1) << "the new chart";
}

TEST_F(KeyboardAndSourcesTest, MessagesFromOtherUsersRedrawOnlyForTheirKinds)
{
    // Messages 2, 7, 8 and 9 must invalidate the window. Message 5 only asks for the refit.
    for (int message : {2, 7, 8, 9, 5}) {
        SCOPED_TRACE(message);
        Rect everything{-32000, -32000, 32000, 32000};
        ValidWindowRect(viewer->GetWindowPtr(), &everything);
        viewer->refitPending = 0;
        viewer->MessageFromUserToUser(static_cast<SourceUserMessage>(message), sheet, nullptr);
        EXPECT_EQ(viewer->refitPending, 1);
        EXPECT_EQ(WindowHasPendingUpdate(viewer->GetWindowPtr()), message != 5);
    }
    viewer->variablesRecalculated = 0;
    // Sent with neither a source nor data, so the recalculation mark must not depend on either.
    viewer->MessageFromUserToUser(kDataValuesOrPropertiesChanged, nullptr, nullptr);
    EXPECT_EQ(viewer->variablesRecalculated, 1);
}

} // namespace
