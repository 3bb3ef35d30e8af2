/*
 * Runs two dialogs about dates: one collects a date format for several columns, the other asks how
 * texts are to be read before they become dates. In both, a first pop-up chooses between two
 * methods, and the controls of the method not chosen are disabled. The column dialog is filled by
 * its caller after construction and read back through GetResults. The question instead copies the
 * parent window's preferences record when it is built and writes that copy back itself when item 1
 * is hit. Both pass each item hit on to DialogFrame after their own work.
 */
#include "worksheet/dialogs/BeforeChangingTextToDateDialog.h"
#include "worksheet/dialogs/SetVarFormatForDateVariablesDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/CoreText.h"

#include <cstring>
#include <string>

namespace {
// Item numbers of the column dialog; the question's items below lie one higher, so the extended
// pop-up is 5 here and 6 there.
constexpr short kDateRepresentationPopUp = 3, kDateExtendedGroup = 4, kDateExtendedPopUp = 5, kDateCustomField = 7;
constexpr short kDateMacOSGroup = 8, kDateMacOSPopUp = 9;
constexpr short kTextDateMethodPopUp = 4, kTextDateExtendedGroup = 5, kTextDateFormatPopUp = 6;
constexpr short kTextDateCustomField = 8, kTextDateMacOSGroup = 9, kTextDateFormPopUp = 10;
constexpr size_t kDateCustomFormatSize = 256;   // 255 bytes and the terminator
} // namespace

// ---- the date format of several columns ---------------------------------------------------------

SetVarFormatForDateVariablesDialog::SetVarFormatForDateVariablesDialog(BaseWindow* parent, char* title)
    : DialogFrame(kDateFormatDialogID, parent, title, 1)
{
    // The pointer may be null when the frame got no dialog; there are then no items to attach
    // menus to.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    AttachPopUpMenu(kDateRepresentationPopUp, 5063, 1);
    AttachPopUpMenu(kDateExtendedPopUp, kExtendedDateFormatsMenu, 1);
    AttachPopUpMenu(kDateMacOSPopUp, 3403, 1);
    SetDialogDefaultItem(dialogRecord, 1);
    // Comes after the pop-ups are attached, because it reads the representation from the first of
    // them.
    EnableTheRepresentationGroups();
}

SetVarFormatForDateVariablesDialog::~SetVarFormatForDateVariablesDialog() = default;

// Reads the choice from the pop-up itself, so no separate flag can drift from what is shown.
// Callers must have checked dialogRecord first.
void SetVarFormatForDateVariablesDialog::EnableTheRepresentationGroups()
{
    const bool extended = UDialogUtils::GetItemValue(dialogRecord, kDateRepresentationPopUp) == 1;
    for (short item : {kDateExtendedGroup, kDateExtendedPopUp, kDateCustomField}) EnableItem(item, extended);
    for (short item : {kDateMacOSGroup, kDateMacOSPopUp}) EnableItem(item, !extended);
}

// A form of 1 selects the extended representation and any other value the second one. Form 0 with
// formatIndex 3 puts 2 into item 3 and 3 into item 9, leaving the extended pop-up as it was.
void SetVarFormatForDateVariablesDialog::PopulateSetVariableDateFormatDialog(int form, int formatIndex,
                                                                             char* customFormat)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    UDialogUtils::SetItemValue(dialogRecord, kDateRepresentationPopUp, static_cast<int16_t>(form == 1 ? 1 : 2));
    const bool extended = UDialogUtils::GetItemValue(dialogRecord, kDateRepresentationPopUp) == 1;
    // Pop-up entries count from 1, so an index of 0 or less leaves the present entry standing.
    if (formatIndex >= 1)
        UDialogUtils::SetItemValue(dialogRecord, extended ? kDateExtendedPopUp : kDateMacOSPopUp,
                                   static_cast<int16_t>(formatIndex));
    // Null leaves the field as it is, while an empty string clears it.
    if (customFormat) {
        char kept[kDateCustomFormatSize];
        CopyTextWithinSize(kept, sizeof kept, customFormat);
        UDialogUtils::SetItemTextWithCString(dialogRecord, kDateCustomField, kept);
    }
    EnableTheRepresentationGroups();
}

// Passes on a full size of 256, so the caller's buffer must hold that many bytes.
void SetVarFormatForDateVariablesDialog::GetResults(int* form, int* formatIndex, char* customFormat)
{
    GetResults(form, formatIndex, customFormat, kDateCustomFormatSize);
}

void SetVarFormatForDateVariablesDialog::GetResults(int* form, int* formatIndex, char* customFormat, size_t customSize)
{
    // Without a dialog the form comes back as 0, which is neither of the real answers 1 and 2, so
    // a caller can tell the cases apart.
    if (!dialogRecord) {
        if (form) *form = 0;
        if (formatIndex) *formatIndex = 0;
        if (customFormat && customSize) *customFormat = 0;
        return;
    }
    // Only the pop-up of the chosen representation supplies the format index; the other one's
    // entry is dropped.
    const int representation = UDialogUtils::GetItemValue(dialogRecord, kDateRepresentationPopUp) == 1 ? 1 : 2;
    if (form) *form = representation;
    if (formatIndex)
        *formatIndex = UDialogUtils::GetItemValue(dialogRecord, representation == 1 ? kDateExtendedPopUp : kDateMacOSPopUp);
    // The text is handed out under either representation, even when its field is disabled. The
    // smaller limit wins: a customSize of 1000 is still held to 256.
    if (customFormat && customSize) {
        const std::string custom = ItemText(kDateCustomField);
        CopyTextWithinSize(customFormat, std::min(customSize, kDateCustomFormatSize), custom.c_str());
    }
}

void SetVarFormatForDateVariablesDialog::HandleItemHit(short item)
{
    if (dialogRecord && item == kDateRepresentationPopUp) {
        PortScope portScope(windowPort);
        EnableTheRepresentationGroups();
        const Rect r = ItemBounds(kDateRepresentationPopUp);
        InvalWindowRect(platformWindow, &r);
    }
    DialogFrame::HandleItemHit(item);
}

// ---- the question before texts become dates ------------------------------------------------------

int BeforeChangingTextToDateDialog::DateFormPopUpItem(int dateForm) { return dateForm == 0 ? 1 : dateForm == 2 ? 2 : 3; }

// Undoes DateFormPopUpItem for forms 0, 2 and 1, which are items 1, 2 and 3. Another form, such as
// 7, shows as item 3 and so comes back as 1.
int BeforeChangingTextToDateDialog::DateFormOfPopUpItem(int item) { return item == 1 ? 0 : item == 2 ? 2 : 1; }

BeforeChangingTextToDateDialog::BeforeChangingTextToDateDialog(BaseWindow* parent, char* title)
    : DialogFrame(kTextToDateDialogID, parent, title, 1)
{
    if (!dialogRecord) return;
    if (parent)
        if (WindowsCopyOfGlobalPrefsRelevantToWindow* own = parent->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow())
            formats = *own;
    // The field is used as a C string below, so its last byte is forced to zero whatever the
    // copied record held.
    formats.customDateFormat[sizeof formats.customDateFormat - 1] = 0;
    PortScope portScope(windowPort);
    AttachPopUpMenu(kTextDateMethodPopUp, 5064, static_cast<int16_t>(formats.dateStyle == 1 ? 1 : 2));
    // A selector below 1 has no entry in the menu and opens on the first one.
    AttachPopUpMenu(kTextDateFormatPopUp, kExtendedDateFormatsMenu, static_cast<int16_t>(formats.dateSelector >= 1 ? formats.dateSelector : 1));
    AttachPopUpMenu(kTextDateFormPopUp, 3403, static_cast<int16_t>(DateFormPopUpItem(formats.dateForm)));
    UDialogUtils::SetItemTextWithCString(dialogRecord, kTextDateCustomField, formats.customDateFormat);
    EnableTheMethodGroups();
    SetDialogDefaultItem(dialogRecord, 1);
}

BeforeChangingTextToDateDialog::~BeforeChangingTextToDateDialog() = default;

void BeforeChangingTextToDateDialog::EnableTheMethodGroups()
{
    const bool translated = UDialogUtils::GetItemValue(dialogRecord, kTextDateMethodPopUp) == 1;
    for (short item : {kTextDateExtendedGroup, kTextDateFormatPopUp, kTextDateCustomField}) EnableItem(item, translated);
    for (short item : {kTextDateMacOSGroup, kTextDateFormPopUp}) EnableItem(item, !translated);
}

void BeforeChangingTextToDateDialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        PortScope portScope(windowPort);
        // The controls are read into the record only here, so leaving by another button keeps the
        // window's preferences as they were.
        if (item == 1) {
            formats.dateForm = static_cast<uint8_t>(DateFormOfPopUpItem(UDialogUtils::GetItemValue(dialogRecord, kTextDateFormPopUp)));
            formats.dateStyle = UDialogUtils::GetItemValue(dialogRecord, kTextDateMethodPopUp) == 1 ? 1 : 2;
            formats.dateSelector = UDialogUtils::GetItemValue(dialogRecord, kTextDateFormatPopUp);
            // An empty field keeps the record's custom text; a longer one keeps 255 bytes.
            const std::string custom = ItemText(kTextDateCustomField);
            if (!custom.empty()) CopyTextWithinSize(formats.customDateFormat, sizeof formats.customDateFormat, custom.c_str());
            // The window's record is looked up again and replaced whole, before the frame gets the
            // hit.
            if (parentWindow)
                if (WindowsCopyOfGlobalPrefsRelevantToWindow* own =
                        parentWindow->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow())
                    *own = formats;
        } else if (item == kTextDateMethodPopUp) {
            EnableTheMethodGroups();
        }
    }
    DialogFrame::HandleItemHit(item);
}
