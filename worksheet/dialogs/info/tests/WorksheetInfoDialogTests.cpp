// The worksheet information sheet opened by the header's info button: the path pane, the
// variable list sorted case-insensitively, the notebook's handle on OK and Cancel, and the
// Edit commands reaching the notebook only while it has the focus.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/textpane/TextPane.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/InfoDialogForWorkSheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Drives the dialog through the worksheet window that opens it, so the tests also cover how the
// window hands over the notebook and takes it back.
class InfoSheetTest : public CommandTest {
protected:
    // A real click on the header's info button, through the window's click entry.
    InfoDialogForWorkSheet* ClickTheInfoButton()
    {
        command->windowIsActive = 1;
        SetPort(GetWindowPort(command->GetWindowPtr()));
        Rect r{};
        GetControlBounds(command->infoIcon, &r);
        // The middle of the icon, with the vertical coordinate first as Point orders them: top 10
        // and bottom 30 give v = 20.
        const Point at{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
        // Empties the queue first, so the mouse-down fetched below is the scripted one and not a
        // leftover.
        ResetEventQueueForTesting();
        ScriptPointerPath(command->GetWindowPtr(), {at, at}, 0, 1);
        EventRecord e;
        EXPECT_TRUE(GetNextEvent(mDownMask, &e));
        command->HandleClick(e);
        // Null when the click opened no dialog, so each test asserts the result before using it.
        return static_cast<InfoDialogForWorkSheet*>(command->worksheetInfoDialog);
    }
    // Reads the handle as UTF-16, two bytes a unit: "field notes" takes 22 bytes for 11 units. A
    // null handle gives a text of its own, which keeps it apart from an empty notebook.
    static std::string TextOf(Handle h)
    {
        if (!h) return "<none>";
        std::u16string units(reinterpret_cast<const char16_t*>(*h), static_cast<size_t>(GetHandleSize(h)) / 2);
        std::string text;
        UTF16ToUTF8(units, &text);
        return text;
    }
    // Sets the pane's text directly, without key events, so it works whether or not the notebook
    // has the focus. The length is passed in bytes, 8 for "keep".
    void TypeIntoTheNotebook(InfoDialogForWorkSheet* d, const char* text)
    {
        ControlRef pane = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 3);
        std::u16string units;
        UTF8ToUTF16(text, &units);
        mUPSetText(pane, reinterpret_cast<const UniChar*>(units.data()), static_cast<long>(units.size() * 2));
    }
};

// Follows one opening through to Cancel. The edit made in between must reach neither the
// worksheet's text nor its handle.
TEST_F(InfoSheetTest, TheInfoButtonShowsTitleSortedNamesAndCancelKeepsTheNotebook)
{
    // The order b, A, C matters: a sort that respected case would put b last, while ignoring case
    // puts it between the other two.
    OpenCommandWindow({{"b", kMenuNumber}, {"A", kMenuNumber}, {"C", kMenuText}}, 2);
    char line[] = "field notes";
    command->AppendStringToWorksheetsInfoWindow(line);
    Handle before = command->notebook;
    // Appending the note may itself mark the worksheet, so the mark is cleared to let the check
    // after the click see only what opening does.
    command->ForgetChanges();
    InfoDialogForWorkSheet* d = ClickTheInfoButton();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Worksheet Information");
    EXPECT_TRUE(command->Changed()) << "opening marks the worksheet";
    EXPECT_EQ(d->PathPaneText(), command->GetPointerToWindowTitle()) << "never saved: the window's title";
    ASSERT_NE(d->GetVariableListControl(), nullptr);
    std::vector<DataBrowserItemID> rows = {1, 2, 3};
    std::sort(rows.begin(), rows.end(), [&](DataBrowserItemID a, DataBrowserItemID b) { return d->RowSortsBefore(a, b); });
    EXPECT_EQ(rows, (std::vector<DataBrowserItemID>{2, 1, 3})) << "A, b, C";
    SaveWindowsAsSeenToPNG({command->GetWindowPtr(), d->GetWindowPtr()}, ReviewPicturePath("worksheet-info-sheet.png").c_str());
    TypeIntoTheNotebook(d, "edited ");
    // Cleared again because opening has set the mark; the last check can then tell whether Cancel
    // adds one.
    command->ForgetChanges();
    d->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->worksheetInfoDialog, nullptr);
    // Compares the handles themselves: Cancel must keep the same block, not just an equal text.
    EXPECT_EQ(command->notebook, before);
    EXPECT_EQ(TextOf(command->notebook), "field notes");
    EXPECT_FALSE(command->Changed()) << "Cancel adds no mark of its own";
}

// Covers both cases of OK: an existing notebook whose handle is replaced, and a worksheet that has
// none yet.
TEST_F(InfoSheetTest, OkReplacesTheNotebookHandleAndMakesTheFirstOne)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 2);
    char line[] = "depth in metres";
    command->AppendStringToWorksheetsInfoWindow(line);
    InfoDialogForWorkSheet* d = ClickTheInfoButton();
    ASSERT_NE(d, nullptr);
    d->HandleItemHit(1);
    RunTheCloseDown();
    ASSERT_NE(command->notebook, nullptr);
    EXPECT_EQ(TextOf(command->notebook), "depth in metres") << "a new handle, the same text";

    DisposeHandle(command->notebook);
    // Set to null by hand, because the window would otherwise pass the disposed handle to the next
    // dialog.
    command->notebook = nullptr;
    d = ClickTheInfoButton();
    ASSERT_NE(d, nullptr);
    TypeIntoTheNotebook(d, "first note");
    // With the mark from opening cleared, the final Changed() must come from OK.
    command->ForgetChanges();
    d->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(TextOf(command->notebook), "first note");
    EXPECT_TRUE(command->Changed());
}

// Checks the menu items and the commands in both states, first with the focus in the variable list
// and then in the notebook.
TEST_F(InfoSheetTest, TheEditCommandsReachTheNotebookOnlyWithItsFocus)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 2);
    InfoDialogForWorkSheet* d = ClickTheInfoButton();
    ASSERT_NE(d, nullptr);
    short fileID = 0, editID = 0;
    TheApplicationMenus()->GetFileMenuAndEditMenuID(&fileID, &editID);
    MenuRef edit = GetMenuHandle(editID);
    ASSERT_NE(edit, nullptr);
    // Puts the focus in a known place other than the notebook, so the first half does not depend
    // on where the dialog starts it.
    SetKeyboardFocus(d->GetWindowPtr(), d->GetVariableListControl(), kControlFocusNextPart);
    d->AdjustMenus();
    EXPECT_FALSE(d->NotebookHasTheFocus());
    for (MenuItemIndex item : {1, 3, 4, 5, 6, 7}) EXPECT_FALSE(IsMenuItemEnabled(edit, item)) << item;
    TypeIntoTheNotebook(d, "keep");
    // Select all followed by clear would empty the notebook if either focus check were absent; the
    // text read after OK shows that "keep" survived.
    d->DoSelectAllCommand();
    d->DoClearCommand();   // not focused: nothing happens
    ControlRef pane = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 3);
    ASSERT_TRUE(IsmUPControl(pane));
    // A dialog's user item made into the notebook takes the focus as a click into it gives it.
    ASSERT_EQ(SetKeyboardFocus(d->GetWindowPtr(), pane, 100), noErr);
    EXPECT_TRUE(d->NotebookHasTheFocus());
    d->AdjustMenus();
    for (MenuItemIndex item : {1, 3, 4, 5, 6, 7}) EXPECT_TRUE(IsMenuItemEnabled(edit, item)) << item;
    // Item 9 stays off even with the focus, unlike the items in the loop.
    EXPECT_FALSE(IsMenuItemEnabled(edit, 9));
    d->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(TextOf(command->notebook), "keep");
}

} // namespace
