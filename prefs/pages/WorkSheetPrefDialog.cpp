// The worksheet settings sheet and the "Worksheet" page of the Preferences window.
#include "prefs/pages/WorkSheetPrefDialog.h"

#include "app/application/ApplicationCloseDown.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/controls/Controls.h"
#include "platform/core/TextConversion.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// The items, by their roles.
enum : short {
    kWorkSheetPrefDialogOKItem = 1,
    kWorkSheetPrefDialogCancelItem = 2,
    kLeadingZeroItem = 4,
    kDecimalsTextItem = 5,
    kDecimalsArrowsItem = 6,
    kNumberFormatItem = 7,
    kDateReadingModeItem = 11,
    kReadingFormatsItem = 12,
    kDateReadingChoiceItem = 13,
    kDateFormatTextItem = 15,
    kSystemFormItem = 16,
    kDateFormItem = 17,
    kSecondsItem = 20,
    // Each undefined-value text field is numbered one above its check box. HandleItemHit relies on
    // this when it reaches the field as item + 1, so the pairs 22/23 and 25/26 have to stay
    // adjacent.
    kImportUndefinedFlagItem = 22,
    kImportUndefinedTextItem = 23,
    kExportUndefinedFlagItem = 25,
    kExportUndefinedTextItem = 26,
    kLineEndItem = 27,
    kColourButtonItem = 32,
};

// The pop-ups' menus.
enum : short { kNumberFormatMenu = 3410, kDateReadingMenu = 3411, kDateFormatsMenu = 3412, kDateFormMenu = 3413,
               kLineEndMenu = 3414 };

// Upper end for the arrow steps: an up press at 11 gives 12, and at 12 it changes nothing.
constexpr int kMostDecimals = 12;
// Undefined-value texts of this many characters or more are not taken: the record fields
// hold fewer.
constexpr size_t kLongestUndefinedText = 119;
// The edit fields answer at most this many bytes.
constexpr size_t kEditTextBuffer = 1023;

// Pop-up 17 shows the date form as item 1 for 0 (short), item 2 for 2 (abbreviated) and
// item 3 for anything else (long); it stores them as 0, 2 and 1.
int16_t DateFormAsPopupItem(int form)
{
    if (form == 0) return 1;
    if (form == 2) return 2;
    return 3;
}

// Reverses DateFormAsPopupItem for the forms 0, 1 and 2. Other stored values do not survive a
// round trip: a form of 5 is shown as item 3 and comes back as 1 on OK.
uint8_t DateFormOfPopupItem(int item)
{
    if (item == 1) return 0;
    if (item == 2) return 2;
    return 1;
}

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, those whose top two
// bits are 10. The bytes C3 97 count as one character, since only C3 is counted. The text must be
// null-terminated; an empty one gives 0.
size_t CharacterCount(const char* text)
{
    size_t count = 0;
    for (const char* p = text; *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

WorkSheetPrefDialog::WorkSheetPrefDialog(BaseWindow* parent, char* title)
    : BaseDialog(kWorkSheetSettingsSheetID, parent)
{
    // The items are filled first, and the dialog becomes a sheet only afterwards and only if its
    // window exists.
    Construct(parent, nullptr, title, kWorkSheetSettingsSheetID);
    if (WasWindowCreationSuccessful()) MakeDialogAWindowModalSheet();
}

// The window serves either as parent or as owner, never as both. With a non-zero pageFlag the base
// class gets a null parent, and that null parent is what later makes the dialog read and write the
// application's values instead of a window's record.
WorkSheetPrefDialog::WorkSheetPrefDialog(BaseWindow* window, char* title, int pageFlag)
    : BaseDialog(kWorkSheetPreferencesPageID, pageFlag ? nullptr : window)
{
    Construct(pageFlag ? nullptr : window, pageFlag ? window : nullptr, title, kWorkSheetPreferencesPageID);
}

WorkSheetPrefDialog::~WorkSheetPrefDialog() = default;

// Shared by both constructors. The owner and the dialog number are stored before the early return,
// so they are set even when the window could not be created. A parent that offers no settings
// record leaves dialogRecordCopy with its initial values.
void WorkSheetPrefDialog::Construct(BaseWindow* parent, BaseWindow* owner, char* title, short dialogID)
{
    owningPreferencesWindow = owner;
    resourceID = dialogID;
    if (!WasWindowCreationSuccessful() || !dialogRecord) return;
    if (parent)
        if (const WindowsCopyOfGlobalPrefsRelevantToWindow* theirs =
                parent->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow())
            dialogRecordCopy = *theirs;

    const PortScope port(windowPort);
    SetWindowTitle(title ? title : "");
    SetWindowType(kWindowTypeMovableModal);
    // The menus are lent before FillTheItems runs, because that method selects entries in these
    // pop-ups and reads one selection back.
    popups.Lend(dialogRecord, kNumberFormatItem, kNumberFormatMenu, 1);
    popups.Lend(dialogRecord, kDateReadingModeItem, kDateReadingMenu, 1);
    popups.Lend(dialogRecord, kDateReadingChoiceItem, kDateFormatsMenu, 1);
    popups.Lend(dialogRecord, kDateFormItem, kDateFormMenu, 1);
    // The line end pop-up, like the undefined-value items and the colour button, is set up for
    // dialog 3405 alone.
    if (resourceID == kWorkSheetPreferencesPageID) popups.Lend(dialogRecord, kLineEndItem, kLineEndMenu, 3);
    FillTheItems();
    if (resourceID == kWorkSheetPreferencesPageID && !FillThePageOnlyItems()) return;
    const DialogKindScope kind(platformWindow);
    SetDialogDefaultItem(dialogRecord, kWorkSheetPrefDialogOKItem);
}

// Shows one set of values from either of two sources. The locals start from dialogRecordCopy and
// are replaced by the application's flags when there is no parent; if the flags record is absent
// too, the values of the copy stay on show.
void WorkSheetPrefDialog::FillTheItems()
{
    uint8_t form = dialogRecordCopy.dateForm, seconds = dialogRecordCopy.timeWithSeconds;
    int32_t format = dialogRecordCopy.numberFormat, choice = dialogRecordCopy.dateSelector;
    int32_t mode = dialogRecordCopy.dateStyle;
    const char* dateText = dialogRecordCopy.customDateFormat;
    decimals = dialogRecordCopy.numberOfDecimals;
    const GlobalApplicationFlags* flags = TheGlobalApplicationFlags;
    if (!parentWindow && flags) {
        form = flags->dateForm;
        seconds = flags->showSeconds;
        format = flags->numberFormatCode;
        decimals = flags->numberOfDecimals;
        // The flags' secondFormatChoice pairs with the record's dateSelector, and
        // thirdFormatChoice with dateStyle. The OK branch of HandleItemHit uses the same pairing,
        // so a change here needs the matching change there.
        choice = flags->secondFormatChoice;
        mode = flags->thirdFormatChoice;
        dateText = flags->dateFormatText;
        // This option is read from the application's flags only; with a parent the check box is
        // not set here.
        UDialogUtils::SetItemValue(dialogRecord, kLeadingZeroItem, flags->cellFormatting ? 1 : 0);
    }
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kNumberFormatItem, static_cast<int16_t>(format));
    char text[32];
    inttostr(text, sizeof text, decimals);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kDecimalsTextItem, text);
    UDialogUtils::SetItemValue(dialogRecord, kDecimalsArrowsItem, static_cast<int16_t>(decimals));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kDateFormItem, DateFormAsPopupItem(form));
    UDialogUtils::SetItemValue(dialogRecord, kSecondsItem, seconds ? 1 : 0);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kDateReadingChoiceItem, static_cast<int16_t>(choice));
    UDialogUtils::SetItemTextWithCString(dialogRecord, kDateFormatTextItem, dateText);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kDateReadingModeItem, static_cast<int16_t>(mode));
    // This has to follow the selection of the reading mode, because it takes the mode from the
    // pop-up and not from the record.
    ShowTheDateReadingMode();
}

// Fills what only dialog 3405 has, from the application's preferences. It returns 0 without an
// application object or without the colour button. A picture that cannot be changed is merely
// logged and still counts as success.
int WorkSheetPrefDialog::FillThePageOnlyItems()
{
    ApplicationCloseDown* app = TheApplicationCloseDown();
    if (!app) return 0;
    ApplicationPrefSettings* prefs = app->GetTheApplicationPreferences();
    UDialogUtils::SetItemValue(dialogRecord, kImportUndefinedFlagItem, prefs->importUndefinedFlag ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, kExportUndefinedFlagItem, prefs->exportUndefinedFlag ? 1 : 0);
    UDialogUtils::EnableDialogItem(dialogRecord, kImportUndefinedTextItem, prefs->importUndefinedFlag != 0);
    UDialogUtils::EnableDialogItem(dialogRecord, kExportUndefinedTextItem, prefs->exportUndefinedFlag != 0);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kImportUndefinedTextItem, prefs->importUndefinedText);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kExportUndefinedTextItem, prefs->exportUndefinedText);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLineEndItem,
                                             static_cast<int16_t>(app->GetWorksheetTextExportLineEnd()));
    // The page works on its own copy of the frame colour, so a colour picked and then cancelled
    // never reaches the application.
    dialogColour = *app->GetFrameGreyColor();
    ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, kColourButtonItem);
    if (!button) {
        // From here on HandleClick drops each click on the page.
        colourButtonMissing = 1;
        SendCharMessage("WorkSheetPrefDialog err no colour button");
        return 0;
    }
    if (UDialogUtils::ChangePictBevelButtonColorPict(button, &dialogColour, 0) != noErr)
        SendCharMessage("Change pict bevel err 1");
    return 1;
}

// Entry 1 of the mode pop-up enables the reading formats item and disables the system form item;
// any other entry does the reverse.
void WorkSheetPrefDialog::ShowTheDateReadingMode()
{
    const bool formats = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kDateReadingModeItem) == 1;
    UDialogUtils::EnableDialogItem(dialogRecord, kReadingFormatsItem, formats);
    UDialogUtils::EnableDialogItem(dialogRecord, kSystemFormItem, !formats);
}

void WorkSheetPrefDialog::StepTheDecimals()
{
    // The arrow pressed decides: a real press is taken by the arrows themselves and reaches
    // the page as their hit alone, so the arrows noted it.
    const ControlPartCode part =
        PlatformTakeTheLastPressedPart(UDialogUtils::GetItemControlHandle(dialogRecord, kDecimalsArrowsItem));
    // Without an up or down part there is no direction to step in, so the number and both items
    // stay as they are.
    if (part != kControlUpButtonPart && part != kControlDownButtonPart) return;
    if (part == kControlUpButtonPart && decimals <= kMostDecimals - 1) ++decimals;
    else if (part == kControlDownButtonPart && decimals > 0) --decimals;
    // The member decimals leads: the arrows get its value first, then the text field is brought in
    // line with the arrows. Swapping the two calls would show the previous number in the text.
    UDialogUtils::SetItemValue(dialogRecord, kDecimalsArrowsItem, static_cast<int16_t>(decimals));
    UDialogUtils::SynchonizeEditFieldWithSlider(dialogRecord, kDecimalsTextItem, kDecimalsArrowsItem);
}

// Copies an edit field straight into a preference field. A text with too many characters leaves
// the old one in place without a message. The limit counts characters while size counts bytes, so
// the bounded copy is still needed: 100 characters of three bytes each pass the count but take 300
// bytes.
void WorkSheetPrefDialog::TakeOverUndefinedText(short item, char* field, size_t size)
{
    char text[kEditTextBuffer];
    UDialogUtils::GetItemTextAsCString(dialogRecord, item, text, sizeof text);
    if (CharacterCount(text) > kLongestUndefinedText) return;
    CopyTextWithinSize(field, size, text);
}

// Works through pointers because the window's record and the application's flags hold the same
// values under different field names. The number of decimals comes from the member, which item
// hits keep up to date, and not from the text field. The leading zero option is left to the
// caller.
void WorkSheetPrefDialog::WriteTheItemsInto(uint8_t* dateForm, uint8_t* seconds, int32_t* format,
                                            int32_t* numberOfDecimals, int32_t* readingMode, int32_t* readingChoice,
                                            char* dateText, size_t dateTextSize)
{
    *format = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kNumberFormatItem);
    *numberOfDecimals = decimals;
    *dateForm = DateFormOfPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kDateFormItem));
    *seconds = UDialogUtils::GetItemValue(dialogRecord, kSecondsItem) ? 1 : 0;
    *readingMode = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kDateReadingModeItem);
    *readingChoice = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kDateReadingChoiceItem);
    char text[kEditTextBuffer];
    UDialogUtils::GetItemTextAsCString(dialogRecord, kDateFormatTextItem, text, sizeof text);
    // An empty text keeps the one stored; a long one is cut at a character boundary so
    // that it never reaches the fields behind it.
    if (text[0]) CopyTextWithinSize(dateText, dateTextSize, text);
}

void WorkSheetPrefDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    CheckForMouseUpEvent(event);
    // The page's clicks open the colour picker from its button; a page without that
    // button takes no clicks.
    if (resourceID == kWorkSheetPreferencesPageID && colourButtonMissing) {
        SendCharMessage("Basedialog err AsColorSelPal");
        return;
    }
    // Resetting the count before the event is passed on lets this click open the colour picker
    // once; HandleItemHit counts the button's reports from here.
    clickCounter = 0;
    PassTheEventToTheDialogManager(event);
}

// Stores what the item stands for first and reports the hit last, so a parent that is told of OK
// already finds the new settings in its record.
void WorkSheetPrefDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    ApplicationCloseDown* app = TheApplicationCloseDown();
    switch (item) {
    case kLeadingZeroItem:
    case kSecondsItem:
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        break;
    case kDecimalsTextItem:
        UDialogUtils::SynchonizeSliderWithEditField(dialogRecord, kDecimalsTextItem, kDecimalsArrowsItem);
        // The typed number goes through the arrows, and decimals takes the value they then hold
        // rather than the raw text.
        decimals = UDialogUtils::GetItemValue(dialogRecord, kDecimalsArrowsItem);
        break;
    case kDecimalsArrowsItem:
        StepTheDecimals();
        break;
    case kDateReadingModeItem:
        ShowTheDateReadingMode();
        break;
    case kImportUndefinedFlagItem:
    case kExportUndefinedFlagItem:
        // These hits write to the application's preferences at once, so they are honoured only in
        // dialog 3405 and only while the application object exists.
        if (app && resourceID == kWorkSheetPreferencesPageID) {
            const int on = UDialogUtils::ToggleCheckBox(dialogRecord, item);
            ApplicationPrefSettings* prefs = app->GetTheApplicationPreferences();
            (item == kImportUndefinedFlagItem ? prefs->importUndefinedFlag : prefs->exportUndefinedFlag) = on;
            UDialogUtils::EnableDialogItem(dialogRecord, static_cast<int16_t>(item + 1), on != 0);
        }
        break;
    case kImportUndefinedTextItem:
        if (app && resourceID == kWorkSheetPreferencesPageID)
            TakeOverUndefinedText(item, app->GetTheApplicationPreferences()->importUndefinedText,
                                  sizeof app->GetTheApplicationPreferences()->importUndefinedText);
        break;
    case kExportUndefinedTextItem:
        if (app && resourceID == kWorkSheetPreferencesPageID)
            TakeOverUndefinedText(item, app->GetTheApplicationPreferences()->exportUndefinedText,
                                  sizeof app->GetTheApplicationPreferences()->exportUndefinedText);
        break;
    case kLineEndItem:
        if (app && resourceID == kWorkSheetPreferencesPageID)
            app->SetWorksheetTextExportLineEnd(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLineEndItem));
        break;
    case kColourButtonItem:
        // The picker opens once per click, however often the button reports it.
        if (resourceID == kWorkSheetPreferencesPageID && clickCounter++ == 0)
            if (ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, kColourButtonItem))
                HandleDialogItemBevelButtonAsColorSelPalletteWSContext(button, &dialogColour);
        break;
    case kWorkSheetPrefDialogOKItem:
        // The parent, not the dialog number, decides where OK writes. Dialog 3405 built with a
        // pageFlag of 0 therefore updates its parent's record and leaves the application's flags
        // and frame colour alone.
        if (parentWindow) {
            WindowsCopyOfGlobalPrefsRelevantToWindow& r = dialogRecordCopy;
            WriteTheItemsInto(&r.dateForm, &r.timeWithSeconds, &r.numberFormat, &r.numberOfDecimals, &r.dateStyle,
                              &r.dateSelector, r.customDateFormat, sizeof r.customDateFormat);
            // The parent may offer no record; the edited values then remain only in
            // dialogRecordCopy.
            if (WindowsCopyOfGlobalPrefsRelevantToWindow* theirs =
                    parentWindow->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow())
                *theirs = r;
        } else if (GlobalApplicationFlags* f = TheGlobalApplicationFlags) {
            WriteTheItemsInto(&f->dateForm, &f->showSeconds, &f->numberFormatCode, &f->numberOfDecimals,
                              &f->thirdFormatChoice, &f->secondFormatChoice, f->dateFormatText,
                              sizeof f->dateFormatText);
            f->cellFormatting = UDialogUtils::GetItemValue(dialogRecord, kLeadingZeroItem) ? 1 : 0;
            if (app) {
                *app->GetFrameGreyColor() = dialogColour;
                // The windows are invalidated after the flags and the colour are stored, so that
                // their redraw finds the new values.
                app->InvalidateAllWindows();
            }
        }
        break;
    default:
        break;
    }

    // A parent hears of every item, while a page without one reports only OK and Cancel, to its
    // owner if it has one. Nothing of the dialog is used after these calls, and new code should go
    // before them, since they may start its close-down.
    if (parentWindow) {
        parentWindow->MovableModalDialogWasHit(item);
    } else if (item == kWorkSheetPrefDialogOKItem || item == kWorkSheetPrefDialogCancelItem) {
        if (owningPreferencesWindow) owningPreferencesWindow->MovableModalDialogWasHit(item);
        else if (app) app->ScheduleMovableModalDialogClosedown(this, item);
    }
}
