// The worksheet settings sheet and the Worksheet page: what each form shows, what OK and
// Cancel take over, the values taken at once, the decimals' arrows and the bounded date
// format text.
#include "prefs/pages/WorkSheetPrefDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "app/window/testing/RecordingWindow.h"
#include "prefs/testing/PreferencesTest.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/draw/QuickDraw.h"
#include "prefs/records/GlobalFlagsImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// An exact match anywhere in the recorded calls counts, so neither their order nor their number is
// tested.
bool Recorded(const RecordingWindow& window, const std::string& call)
{
    return std::find(window.calls.begin(), window.calls.end(), call) != window.calls.end();
}

// A mouse-down at the middle of the item's upper or lower half, through the dialog's own
// click handling.
void ClickItem(WorkSheetPrefDialog& dialog, short item, bool upperHalf)
{
    Rect box;
    UDialogUtils::GetItemRect(dialog.GetfDialogPtr(), item, &box);
    // A quarter of the height in from an edge is the middle of that half: a box from 10 to 30
    // gives 15 for the upper half and 25 for the lower.
    const short quarter = static_cast<short>((box.bottom - box.top) / 4);
    Point where = {static_cast<short>(upperHalf ? box.top + quarter : box.bottom - quarter),
                   static_cast<short>((box.left + box.right) / 2)};
    {
        // An event carries its point in global coordinates, while the item box is local to the
        // dialog. LocalToGlobal works from the current port, so the dialog's port has to be set
        // before the conversion.
        const PortScope port(dialog.GetBaseWindowPort());
        LocalToGlobal(&where);
    }
    EventRecord event = {};
    event.what = mouseDown;
    event.where = where;
    dialog.HandleClick(event);
}

std::string ItemText(WorkSheetPrefDialog& dialog, short item)
{
    char text[1024];
    UDialogUtils::GetItemTextAsCString(dialog.GetfDialogPtr(), item, text, sizeof text);
    return text;
}

// Setting the popup only changes what it shows; the hit sent afterwards makes the dialog act on
// it, so the value has to be in place first.
void WorkSheetPrefDialogTestsChoose(WorkSheetPrefDialog& dialog, short item, short value)
{
    UDialogUtils::SetPopupMenuItemMenuSelect(dialog.GetfDialogPtr(), item, value);
    dialog.HandleItemHit(item);
}

// Each test starts from fresh flag records and the application's preference steps.
class WorkSheetPrefDialogTest : public PreferencesTest {
protected:
    // The sheet is given the parent's address, so tests declare the parent first and it is
    // destroyed last. EXPECT is used because googletest's fatal checks need a function returning
    // void.
    std::unique_ptr<WorkSheetPrefDialog> Sheet(RecordingWindow& parent)
    {
        char title[] = "Worksheet Settings";
        auto dialog = std::make_unique<WorkSheetPrefDialog>(&parent, title);
        EXPECT_TRUE(dialog->WasWindowCreationSuccessful());
        return dialog;
    }
    std::unique_ptr<WorkSheetPrefDialog> Page(BaseWindow* owner)
    {
        char title[] = "Worksheet Preferences";
        auto dialog = std::make_unique<WorkSheetPrefDialog>(owner, title, 1);
        EXPECT_TRUE(dialog->WasWindowCreationSuccessful());
        return dialog;
    }
};

} // namespace

TEST_F(WorkSheetPrefDialogTest, TheSheetShowsItsParentsSettingsAndOKCopiesThemBackAndForwardsEveryItem)
{
    RecordingWindow parent;
    // This points into the parent itself, so the checks after OK read what the sheet wrote. The
    // values are set before the sheet is built, as it shows what it finds then.
    WindowsCopyOfGlobalPrefsRelevantToWindow* theirs = parent.GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    theirs->dateForm = 2;
    theirs->timeWithSeconds = 1;
    theirs->numberFormat = 2;
    theirs->numberOfDecimals = 5;
    theirs->dateSelector = 17;
    theirs->dateStyle = 2;
    std::strcpy(theirs->customDateFormat, "yyyy-mm-dd");
    auto sheet = Sheet(parent);
    DialogRef d = sheet->GetfDialogPtr();
    EXPECT_EQ(sheet->GetWindowType(), kWindowTypeMovableModal);
    EXPECT_EQ(sheet->GetWindowModality(), kWindowModalitySheet);
    EXPECT_STREQ(sheet->GetPointerToWindowTitle(), "Worksheet Settings");
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d, 7), 2);
    EXPECT_EQ(ItemText(*sheet, 5), "5");
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 6), 5);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d, 17), 2);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 20), 1);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d, 13), 17);
    EXPECT_EQ(ItemText(*sheet, 15), "yyyy-mm-dd");
    // Mode 2: the system form's note is active, the formats are not.
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d, 12));
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d, 16));

    // Item 11 selects the mode. Value 1 reverses the starting state of items 12 and 16, and OK
    // must hand it back as dateStyle 1.
    WorkSheetPrefDialogTestsChoose(*sheet, 11, 1);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d, 12));
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d, 16));
    WorkSheetPrefDialogTestsChoose(*sheet, 7, 1);
    // The popup position is not the stored code: position 3 is stored as dateForm 1, as the check
    // after OK expects.
    WorkSheetPrefDialogTestsChoose(*sheet, 17, 3);
    sheet->HandleItemHit(20);
    // Item 15 gets no hit of its own, so the new text can reach the record only if OK reads the
    // item itself.
    UDialogUtils::SetItemTextWithCString(d, 15, "dd.mm.yyyy");
    // Nothing reaches the parent's record before OK.
    EXPECT_EQ(theirs->numberFormat, 2);
    sheet->HandleItemHit(1);
    EXPECT_EQ(theirs->numberFormat, 1);
    EXPECT_EQ(theirs->dateForm, 1);
    EXPECT_EQ(theirs->timeWithSeconds, 0);
    EXPECT_EQ(theirs->dateStyle, 1);
    EXPECT_EQ(theirs->dateSelector, 17);
    EXPECT_STREQ(theirs->customDateFormat, "dd.mm.yyyy");
    // A sheet passes ordinary hits on to its parent as well as OK. Item 15 is not in the list
    // because only its text was replaced.
    for (const char* call : {"MovableModalDialogWasHit(11)", "MovableModalDialogWasHit(7)",
                             "MovableModalDialogWasHit(17)", "MovableModalDialogWasHit(20)",
                             "MovableModalDialogWasHit(1)"})
        EXPECT_TRUE(Recorded(parent, call)) << call;
}

TEST_F(WorkSheetPrefDialogTest, TheDateFormPopupShowsAndStoresItsThreeForms)
{
    struct Case {
        uint8_t stored;
        int16_t shown;
    };
    // Stored 1 and the unknown 7 both show as position 3, and position 3 is written back as 1. OK
    // therefore turns a 7 into a 1 even though nothing was changed in the sheet.
    for (const Case c : {Case{0, 1}, Case{2, 2}, Case{1, 3}, Case{7, 3}}) {
        RecordingWindow parent;
        parent.GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()->dateForm = c.stored;
        auto sheet = Sheet(parent);
        EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(sheet->GetfDialogPtr(), 17), c.shown) << int(c.stored);
        sheet->HandleItemHit(1);
        const uint8_t back = parent.GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()->dateForm;
        EXPECT_EQ(back, c.shown == 1 ? 0 : c.shown == 2 ? 2 : 1) << int(c.stored);
    }
}

TEST_F(WorkSheetPrefDialogTest, TheArrowsKeepTheDecimalsBetweenZeroAndTwelve)
{
    RecordingWindow parent;
    parent.GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()->numberOfDecimals = 11;
    auto sheet = Sheet(parent);
    // Clicks reach the items of a window on show.
    sheet->ShowDialog();
    ClickItem(*sheet, 6, true);
    EXPECT_EQ(sheet->GetNumberOfDecimalsBeingEdited(), 12);
    ClickItem(*sheet, 6, true);
    EXPECT_EQ(sheet->GetNumberOfDecimalsBeingEdited(), 12);
    EXPECT_EQ(ItemText(*sheet, 5), "12");
    ClickItem(*sheet, 6, false);
    EXPECT_EQ(sheet->GetNumberOfDecimalsBeingEdited(), 11);

    // Typed text is taken over through the hit on item 5. From 0, the next press of the down arrow
    // must have no effect.
    UDialogUtils::SetItemTextWithCString(sheet->GetfDialogPtr(), 5, "0");
    sheet->HandleItemHit(5);
    EXPECT_EQ(sheet->GetNumberOfDecimalsBeingEdited(), 0);
    ClickItem(*sheet, 6, false);
    EXPECT_EQ(sheet->GetNumberOfDecimalsBeingEdited(), 0);
    EXPECT_EQ(ItemText(*sheet, 5), "0");
    // A real press is taken by the arrows' own widget, which hands the page their hit alone:
    // the arrow they noted decides, not the last click (the down arrow's).
    ControlRef arrows = UDialogUtils::GetItemControlHandle(sheet->GetfDialogPtr(), 6);
    // From the 0 left above, the three presses give 1, 2 and 1. The number and the text are both
    // checked, so they cannot drift apart unnoticed.
    for (const auto& [part, expected] : std::vector<std::pair<ControlPartCode, int>>{
             {kControlUpButtonPart, 1}, {kControlUpButtonPart, 2}, {kControlDownButtonPart, 1}}) {
        PlatformClickControl(arrows, part);
        DispatchUntilSettled();
        EXPECT_EQ(sheet->GetNumberOfDecimalsBeingEdited(), expected);
        EXPECT_EQ(ItemText(*sheet, 5), std::to_string(expected));
    }
    // The last press was on the down arrow, so a page that kept the noted arrow after using it
    // would step to 0 here.
    sheet->HandleItemHit(6);
    EXPECT_EQ(sheet->GetNumberOfDecimalsBeingEdited(), 1) << "a hit with no arrow pressed steps nothing";
    sheet->HandleItemHit(1);
    EXPECT_EQ(parent.GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()->numberOfDecimals, 1);
}

TEST_F(WorkSheetPrefDialogTest, ThePageEditsTheApplicationValuesAndHandsOKAndCancelToItsOwner)
{
    // A page works on the application's global flags instead of a window's copy, so the values are
    // set there before it is built and checked there after OK.
    GlobalApplicationFlags* flags = TheGlobalApplicationFlags;
    flags->numberOfDecimals = 3;
    flags->cellFormatting = 0;
    std::strcpy(flags->dateFormatText, "mm/dd/yyyy");
    RecordingWindow owner(60);
    auto page = Page(&owner);
    DialogRef d = page->GetfDialogPtr();
    EXPECT_TRUE(page->IsAPreferencesPage());
    EXPECT_EQ(page->GetWindowModality(), kWindowModalityApplicationModal);
    EXPECT_EQ(ItemText(*page, 5), "3");
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 4), 0);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d, 27), app->GetWorksheetTextExportLineEnd());

    page->HandleItemHit(4);
    WorkSheetPrefDialogTestsChoose(*page, 7, 2);
    // An empty date text keeps the stored one.
    UDialogUtils::SetItemTextWithCString(d, 15, "");
    page->HandleItemHit(20);
    // Items 4, 7 and 20 have been hit by now without reaching the owner. The exact comparison
    // after OK then shows that OK alone was passed on.
    EXPECT_TRUE(owner.calls.empty());
    page->HandleItemHit(1);
    EXPECT_EQ(flags->cellFormatting, 1);
    EXPECT_EQ(flags->numberFormatCode, 2);
    EXPECT_STREQ(flags->dateFormatText, "mm/dd/yyyy");
    EXPECT_EQ(owner.calls, std::vector<std::string>{"MovableModalDialogWasHit(1)"});
    // The page can still be used after OK, since the owner here only records the call and closes
    // nothing.
    page->HandleItemHit(2);
    EXPECT_EQ(owner.calls.back(), "MovableModalDialogWasHit(2)");
}

TEST_F(WorkSheetPrefDialogTest, CancelKeepsWhatWasTakenAtOnceAndLongUndefinedTextsAreRefused)
{
    ApplicationPrefSettings* prefs = app->GetTheApplicationPreferences();
    prefs->importUndefinedFlag = 0;
    std::strcpy(prefs->importUndefinedText, "NA");
    std::strcpy(prefs->exportUndefinedText, "");
    RecordingWindow owner(60);
    auto page = Page(&owner);
    DialogRef d = page->GetfDialogPtr();
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d, 23));
    page->HandleItemHit(22);
    EXPECT_EQ(prefs->importUndefinedFlag, 1);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d, 23));
    // A text of 130 characters is refused whole, not cut like the date format, so the stored NA
    // stays.
    UDialogUtils::SetItemTextWithCString(d, 23, std::string(130, 'x').c_str());
    page->HandleItemHit(23);
    EXPECT_STREQ(prefs->importUndefinedText, "NA");
    UDialogUtils::SetItemTextWithCString(d, 26, "-");
    page->HandleItemHit(26);
    EXPECT_STREQ(prefs->exportUndefinedText, "-");
    WorkSheetPrefDialogTestsChoose(*page, 27, 2);
    const int numberFormat = TheGlobalApplicationFlags->numberFormatCode;
    // Picks a value other than the current one, 2 if that is 1 and otherwise 1, so a Cancel that
    // took the choice over would be noticed.
    WorkSheetPrefDialogTestsChoose(*page, 7, numberFormat == 1 ? 2 : 1);
    page->HandleItemHit(2);
    // The line end and the undefined flag were stored when their items were hit and survive
    // Cancel; the number format waits for OK and is dropped.
    EXPECT_EQ(app->GetWorksheetTextExportLineEnd(), 2);
    EXPECT_EQ(prefs->importUndefinedFlag, 1);
    EXPECT_EQ(TheGlobalApplicationFlags->numberFormatCode, numberFormat);
}

TEST_F(WorkSheetPrefDialogTest, ALongDateFormatTextIsCutAtACharacterAndLeavesTheFrameGreyAlone)
{
    // 149 two-byte characters and two more bytes: 300 bytes.
    std::string text;
    for (int i = 0; i < 149; ++i) text += "\xC3\xA9";
    text += "ab";
    const RGBColor grey = *app->GetFrameGreyColor();
    uint8_t before[kGlobalFlagsImageSize];
    EncodeGlobalFlagsImage(TheGlobalApplicationFlags, grey, before);

    RecordingWindow owner(60);
    auto page = Page(&owner);
    UDialogUtils::SetItemTextWithCString(page->GetfDialogPtr(), 15, text.c_str());
    page->HandleItemHit(1);
    // 254 bytes: the 255th would split a character.
    EXPECT_EQ(std::strlen(TheGlobalApplicationFlags->dateFormatText), 254u);
    EXPECT_EQ(std::string(TheGlobalApplicationFlags->dateFormatText), text.substr(0, 254));
    uint8_t after[kGlobalFlagsImageSize];
    EncodeGlobalFlagsImage(TheGlobalApplicationFlags, *app->GetFrameGreyColor(), after);
    // The image from byte 720 to its end must be the same before and after OK; differences in
    // front of that are not looked at.
    EXPECT_EQ(0, std::memcmp(before + 720, after + 720, kGlobalFlagsImageSize - 720));

    RecordingWindow parent;
    auto sheet = Sheet(parent);
    UDialogUtils::SetItemTextWithCString(sheet->GetfDialogPtr(), 15, text.c_str());
    sheet->HandleItemHit(1);
    EXPECT_EQ(std::strlen(parent.GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()->customDateFormat), 254u);
}

TEST_F(WorkSheetPrefDialogTest, AParentlessPageWithoutOwnerSchedulesItsOwnCloseDown)
{
    char title[] = "Worksheet Preferences";
    auto page = std::make_unique<WorkSheetPrefDialog>(nullptr, title, 1);
    ASSERT_TRUE(page->WasWindowCreationSuccessful());
    const size_t waiting = app->GetNumberOfWindowsWaitingForCloseDown();
    page->HandleItemHit(2);
    // With no owner to hand Cancel to, the page enters itself in the application's waiting list,
    // which must grow by exactly one.
    EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting + 1);
    // The unique_ptr still owns the page and deletes it when the test ends. The entry has to be
    // removed before that, or the list would be left with a pointer to a destroyed window.
    app->ForgetWindowWaitingForCloseDownOrRedraw(page.get());
}
