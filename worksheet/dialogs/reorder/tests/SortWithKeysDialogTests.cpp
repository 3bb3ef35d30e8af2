// The sort-with-keys sheet: the keys from the selected rows, a direction moving with its row,
// the pop-up cells (their label, their menu, a click outside), the case check box reaching
// the sort, and sorting a worksheet through the command.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/SortWithKeysDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Two numberings meet in these tests: list rows count from 1, while entries and keys count from 0.
// Entry 0 is the object names and entry n is variable n - 1, so in a fresh sheet row 3 is entry 2,
// variable b.
class SortWithKeysDialogTest : public CommandTest {
protected:
    // Number columns a and b over rows named r0, r1, ...; the sheet opened by the command.
    SortWithKeysDialog* OpenTheSheet(int rows)
    {
        OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}, {"t", kMenuText}}, rows);
        for (long o = 0; o < rows; ++o) View()->SetObjectName(o, ("r" + std::to_string(o)).c_str());
        // Drops the changes recorded while the window was set up, so that a later Changed() speaks
        // for the sheet's own work.
        command->ForgetChanges();
        command->DoWorkSheetSortUseKey();
        // The command keeps the pointer and clears it once the sheet has closed; a sheet that did
        // not open comes back as null, which the tests assert on before going on.
        return static_cast<SortWithKeysDialog*>(command->sortWithKeysDialog);
    }
    BXVirtualDataBase* View() { return command->GetVirtualDataBase(); }
    static void Select(ControlRef list, std::vector<DataBrowserItemID> ids)
    {
        // Assign replaces the whole selection instead of adding to it, so an empty list of ids
        // clears it.
        SetDataBrowserSelectedItems(list, static_cast<ItemCount>(ids.size()), ids.data(), kDataBrowserItemsAssign);
    }
    // A copy of the sheet's answer that compares easily: directions holds one digit per key, 1
    // ascending and 2 descending, so "21" is a descending first key and an ascending second one.
    struct Keys {
        int made;
        std::vector<long> keys;
        std::string directions;
    };
    static Keys KeysOf(SortWithKeysDialog* dialog)
    {
        long* keys = nullptr;
        char* directions = nullptr;
        long count = 0;
        Keys k;
        k.made = dialog->CreateKeySortDefinitions(&keys, &count, &directions);
        // The two arrays belong to the caller, so they are taken over at once and freed on return;
        // if none were made, the pointers stay null and the count of 0 skips the loop.
        std::unique_ptr<long[]> ownedKeys(keys);
        std::unique_ptr<char[]> ownedDirections(directions);
        for (long i = 0; i < count; ++i) {
            k.keys.push_back(keys[i]);
            // The direction arrives as a small number in a char, not as a printable character: 2
            // becomes '2'.
            k.directions += static_cast<char>('0' + directions[i]);
        }
        return k;
    }
    // A user's choice in the row's sort-order cell (0: the menu dismissed).
    static DataBrowserTrackingResult Choose(SortWithKeysDialog* dialog, DataBrowserItemID row, short item)
    {
        Rect cell;
        EXPECT_EQ(GetDataBrowserItemPartBounds(dialog->GetListControl(), row, kSortOrderColumn,
                                               kDataBrowserPropertyContentPart, &cell),
                  noErr);
        // The menu's answer has to be in place before the click, because the menu is popped up and
        // answered within the click call.
        ScriptPopUpMenu(kSortOrderMenuID, item);
        return PlatformClickDataBrowserCustomCell(dialog->GetListControl(), row, kSortOrderColumn,
                                                  Point{(cell.top + cell.bottom) / 2, (cell.left + cell.right) / 2});
    }
};

TEST_F(SortWithKeysDialogTest, KeysAreTheSelectedRowsFromTopToBottomWithTheirDirections)
{
    SortWithKeysDialog* dialog = OpenTheSheet(3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetWindowModality(), kWindowModalitySheet);
    EXPECT_EQ(dialog->GetHeadingText(), "Sort With Keys");
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), 6), dialog->GetListControl());
    EXPECT_EQ(dialog->GetLengthOfPointerArray(), 4) << "the object names and three variables";
    EXPECT_EQ(dialog->GetCompareTextsCaseSensitively(), 1);
    ControlRef list = dialog->GetListControl();

    EXPECT_EQ(KeysOf(dialog).made, 0) << "no row selected";
    EXPECT_TRUE(KeysOf(dialog).keys.empty());
    // The ids are given bottom row first on purpose: the keys must still come out in list order, 0
    // and then 2.
    Select(list, {3, 1});
    Keys k = KeysOf(dialog);
    EXPECT_EQ(k.made, 1);
    EXPECT_EQ(k.keys, (std::vector<long>{0, 2}));
    EXPECT_EQ(k.directions, "11");

    // Variable b (entry 2) made descending, then dragged above the object names: it leads
    // and keeps its direction.
    EXPECT_EQ(Choose(dialog, 3, 2), kDataBrowserStopTracking);
    // The dragged row is given by its position from 0, so 2 is the list's row 3; the last
    // argument, 0, drops it at the top.
    const int32_t dragged[] = {2};
    ASSERT_EQ(dialog->ReceiveDroppedRows(dragged, 1, 0), 1);
    Select(list, {1, 2});
    k = KeysOf(dialog);
    // Row 1 now shows b and row 2 the object names. A key names the entry and not its place in the
    // list, so b is still 2 after the move.
    EXPECT_EQ(k.keys, (std::vector<long>{2, 0}));
    EXPECT_EQ(k.directions, "21");
    SaveWindowsAsSeenToPNG({command->GetWindowPtr(), dialog->GetWindowPtr()}, "sort_with_keys.png");
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->sortWithKeysDialog, nullptr);
}

TEST_F(SortWithKeysDialogTest, ThePopUpCellChangesOnlyByAChoiceInsideIt)
{
    SortWithKeysDialog* dialog = OpenTheSheet(2);
    ASSERT_NE(dialog, nullptr);
    // The steps share one sheet and each starts from the direction the last one left, so their
    // order matters: the dismissed menu must leave the 2 chosen before it. Choosing the marked
    // item again must not toggle it.
    const struct {
        const char* trace;
        short item;   // 0: dismissed
        int direction;
    } steps[] = {
        {"descending chosen", 2, 2},
        {"the marked item again", 2, 2},
        {"dismissed", 0, 2},
        {"ascending chosen", 1, 1},
    };
    for (const auto& s : steps) {
        // A dismissed menu also ends the tracking; only the direction tells the outcomes apart.
        EXPECT_EQ(Choose(dialog, 2, s.item), kDataBrowserStopTracking) << s.trace;
        EXPECT_EQ(dialog->GetDirectionOfEntry(1), s.direction) << s.trace;
    }
    EXPECT_EQ(dialog->GetDirectionOfEntry(0), 1) << "the other rows keep theirs";

    // The hit test takes only a mouse rectangle wholly inside the cell.
    const Rect cell = {20, 200, 38, 320};
    // Rectangles are top, left, bottom, right. One equal to the cell still hits; the third starts
    // at 19, one above the cell's top of 20, and the last ends at 321, one past its right edge of
    // 320.
    const struct {
        Rect mouse;
        bool hit;
    } mice[] = {{{25, 250, 26, 251}, true}, {{20, 200, 38, 320}, true}, {{19, 250, 21, 251}, false},
                {{25, 319, 26, 321}, false}};
    for (const auto& m : mice)
        EXPECT_EQ(SortWithKeysDialog::myCustomHitTestProcedure(dialog->GetListControl(), 1, kSortOrderColumn, &cell,
                                                                &m.mouse) != 0,
                  m.hit);
    dialog->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(SortWithKeysDialogTest, TheCellShowsTheDirectionAsAPopUpButton)
{
    SortWithKeysDialog* dialog = OpenTheSheet(2);
    ASSERT_NE(dialog, nullptr);
    Choose(dialog, 2, 2);   // entry 1 descending; entry 0 stays ascending
    // Each label drawn into a small picture: dark text pixels in the label's place, more of
    // them for the longer word.
    auto darkPixels = [&](DataBrowserItemID row) {
        const Rect bounds = {0, 0, 20, 120};
        GWorldPtr world = nullptr;
        EXPECT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
        CGrafPtr savedPort = nullptr;
        GDHandle savedDevice = nullptr;
        // The drawing procedure paints into the current port, so the small picture is made current
        // for the call and the earlier port and device are put back afterwards.
        GetGWorld(&savedPort, &savedDevice);
        SetGWorld(world, nullptr);
        // Clears the picture first, so that the dark pixels counted below come from the label
        // alone.
        EraseRect(&bounds);
        const Rect cell = {0, 0, 18, 120};
        SortWithKeysDialog::myCustomDrawProcedure(dialog->GetListControl(), row, kSortOrderColumn, 0, &cell, 32, true);
        SetGWorld(savedPort, savedDevice);
        int dark = 0;
        for (int v = 2; v < 16; ++v)
            for (int h = 6; h < 100; ++h) {
                const uint32_t p = ProbePortPixel(world, h, v);
                // A pixel counts only if red, green and blue are all below 96: a grey of 64 adds
                // 1, a pure blue adds 0.
                dark += ((p >> 16) & 0xFF) < 96 && ((p >> 8) & 0xFF) < 96 && (p & 0xFF) < 96;
            }
        // Disposed of only after its pixels are read and the earlier port is current again.
        DisposeGWorld(world);
        return dark;
    };
    const int ascending = darkPixels(1), descending = darkPixels(2);
    // A floor that fails if no label was drawn at all, which the comparison of the two counts
    // could miss.
    EXPECT_GT(ascending, 20);
    EXPECT_GT(descending, ascending) << "\"Descending\" is the longer label";
    dialog->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(SortWithKeysDialogTest, TheLayoutFollowsTheWindowSize)
{
    SortWithKeysDialog* dialog = OpenTheSheet(2);
    ASSERT_NE(dialog, nullptr);
    DialogRef d = dialog->GetfDialogPtr();
    for (Point size : {Point{350, 480}, Point{600, 800}}) {
        // A Point lists v before h, so the first size is 480 wide and 350 high.
        const int w = size.h, h = size.v;
        dialog->LayOutForSize(w, h);
        ExpectTheListSheetFrame(d, 6, w, h);
        Rect check, note;
        UDialogUtils::GetItemRect(d, 3, &check);
        UDialogUtils::GetItemRect(d, 5, &note);
        // The check box keeps its distance from the bottom edge: its top is at 296 for a height of
        // 350 and at 546 for 600.
        EXPECT_EQ(check.top, h - 54);
        EXPECT_EQ(note.top, check.top) << "level with the check box";
        EXPECT_GT(note.left, check.right);
    }
    dialog->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(SortWithKeysDialogTest, OkSortsTheWorksheetByTheKeysAndTheCaseChoice)
{
    struct Case {
        const char* trace;
        std::vector<const char*> names;
        std::vector<double> b;
        bool caseInsensitive;
        bool objectNamesDescending;
        // The rows after the sort as name:b. In the first case the y rows hold 3 and 1 and lead
        // because names descend; b then ascends within each name, giving y:1,y:3,x:2,x:4.
        const char* sorted;
    };
    // Keys: the object names, then b; names compare as texts, b as numbers.
    const Case cases[] = {
        {"names descending, then b", {"x", "y", "x", "y"}, {4, 3, 2, 1}, false, true, "y:1,y:3,x:2,x:4"},
        {"case-sensitive: capitals first", {"b", "C", "a"}, {1, 2, 3}, false, false, "C:2,a:3,b:1"},
        {"case-insensitive", {"b", "C", "a"}, {1, 2, 3}, true, false, "a:3,b:1,C:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        SortWithKeysDialog* dialog = OpenTheSheet(static_cast<int>(c.names.size()));
        ASSERT_NE(dialog, nullptr);
        for (size_t o = 0; o < c.names.size(); ++o) {
            // The names and values go in with the sheet already open, so the sort has to work on
            // the worksheet as it stands at OK.
            View()->SetObjectName(static_cast<long>(o), c.names[o]);
            // Column 1 is b, counted from 0 among the variables alone; in the sheet the same
            // variable is entry 2, row 3.
            View()->SetValue(static_cast<long>(o), 1L, c.b[o]);
        }
        if (c.objectNamesDescending) Choose(dialog, 1, 2);
        // The sheet opens case-sensitive, so one hit on the check box turns that off.
        if (c.caseInsensitive) dialog->HandleItemHit(3);
        Select(dialog->GetListControl(), {1, 3});

        // OK without keys stays open; with keys it sorts and closes.
        Select(dialog->GetListControl(), {});
        dialog->HandleItemHit(1);
        RunTheCloseDown();
        ASSERT_EQ(command->sortWithKeysDialog, dialog) << "no key: the dialog stays";
        EXPECT_FALSE(command->Changed());
        // Rows 1 and 3 give the object names as first key and b as second, so b decides only
        // between equal names.
        Select(dialog->GetListControl(), {1, 3});
        dialog->HandleItemHit(1);
        RunTheCloseDown();
        EXPECT_EQ(command->sortWithKeysDialog, nullptr);
        std::string sorted;
        for (long o = 0; o < View()->GetTheNumberOfObjects(); ++o)
            sorted += std::string(o ? "," : "") + View()->GetPointerToObjectName(o) + ":" +
                      std::to_string(static_cast<int>(View()->GetValue(o, 1L)));
        EXPECT_EQ(sorted, c.sorted);
        EXPECT_TRUE(command->Changed());
        // Each case opens a worksheet window of its own, so this one is closed before the next
        // begins.
        CloseCommandWindow();
    }
}

} // namespace
