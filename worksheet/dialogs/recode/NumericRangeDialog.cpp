/*
 * Runs the sheet that turns ranges of a numeric column into category texts: it keeps the state of
 * the controls and hands the ticked rows out as text, while the recoding itself is left to others.
 * Clicks, keys and field presses all end in HandleItemHit, which updates the flags, passes the
 * item to DialogFrame and then refreshes the buttons. The flags clickBeingHandled, edited and
 * noRecodingYet, shared with RecodingSheet, decide whether a hit ticks a row or counts as typing,
 * and whether closing asks first.
 */
#include "worksheet/dialogs/ChangeNumericRangeToCategoryDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "worksheet/dialogs/properties/NumberFieldKeys.h"
#include "worksheet/dialogs/recode/RecodeCloseQuestion.h"
#include "worksheet/dialogs/recode/WorksheetScrollMirror.h"

#include <vector>

namespace {
constexpr short kRangeCloseItem = 1, kRangeRestoreItem = 2, kRangeUndoItem = 3, kRangeRecodeItem = 4;
constexpr short kRangeHeadingItem = 5, kRangeSliderItem = 6, kRangeScrollItem = 8, kOpenEndedItem = 72;
constexpr int kRangeRows = 12;

// The twelve rows take four items each: a box at 12 + 4k and three fields after it. Row 11 has its
// box at 56 and its fields at 57 to 59.
bool IsRangeBox(short item) { return item >= 12 && item <= 56 && (item - 12) % 4 == 0; }
bool IsRangeField(short item) { return item >= 13 && item <= 59 && (item - 12) % 4 != 0; }
} // namespace

ChangeNumericRangeToCategoryDialog::ChangeNumericRangeToCategoryDialog(BaseWindow* parent, char* title,
                                                                       long numericVariable, long textVariable)
    : RecodingSheet(kNumericRangeDialogID, parent, title, {kRangeCloseItem, kRangeSliderItem, kRangeScrollItem}),
      sourceColumn(numericVariable), targetColumn(textVariable)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetDialogDefaultItem(dialogRecord, kRangeCloseItem);
    InstallHeadingPane(kRangeHeadingItem);
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kRangeScrollItem);
    // Leaving here skips setUp = 1 at the end, and ApplyTheEnableRules does nothing until setUp is
    // set.
    if (!bar) {
        SendCharMessage("Scrollbar err");
        return;
    }
    MirrorTheWorksheetScrollBar(bar, parent);
    EnableItem(kRangeCloseItem, true);
    EnableItem(kRangeUndoItem, false);
    EnableItem(kRangeRecodeItem, false);
    UDialogUtils::SetItemValue(dialogRecord, kOpenEndedItem, 0);
    InstallTranslucencySlider(kRangeSliderItem);
    std::vector<ControlRef> fields;
    for (short item = 13; item <= 59; ++item)
        if (IsRangeField(item)) fields.push_back(UDialogUtils::GetItemControlHandle(dialogRecord, item));
    WatchTheFieldClicks(this, fields.data(), static_cast<int>(fields.size()));
    setUp = 1;
}

// The flag tells HandleItemHit that this is a press and not typing, so the row gets ticked and the
// sheet is not marked as edited. It must be cleared again, or later typing would be taken for
// clicks.
void ChangeNumericRangeToCategoryDialog::FieldWasClicked(ControlRef control)
{
    const short item = FieldItemOf(control, 13, 59, IsRangeField);
    if (!item) return;
    clickBeingHandled = 1;
    HandleItemHit(item);
    clickBeingHandled = 0;
}

void ChangeNumericRangeToCategoryDialog::GetColumnIndices(long* source, long* destination)
{
    if (source) *source = sourceColumn;
    if (destination) *destination = targetColumn;
}

// Returns null for a row that is out of range or not ticked, so callers can tell an unused row
// from an empty text. The text is kept in fieldTexts so that the pointer outlives the call;
// reading the same field again rewrites it. For k = 2 and firstField = 14 the box is 20 and the
// field is 22.
char* ChangeNumericRangeToCategoryDialog::RangeText(long k, short firstField)
{
    if (!dialogRecord || k < 0 || k >= kRangeRows) return nullptr;
    const short box = static_cast<short>(12 + 4 * k);
    if (!ItemIsOn(box)) return nullptr;
    const short field = static_cast<short>(firstField + 4 * k);
    std::string& kept = fieldTexts[field];
    kept = ItemText(field);
    return kept.data();
}

char* ChangeNumericRangeToCategoryDialog::GetPointerToStartString(long k) { return RangeText(k, 13); }
char* ChangeNumericRangeToCategoryDialog::GetPointerToEndString(long k) { return RangeText(k, 14); }
char* ChangeNumericRangeToCategoryDialog::GetPointerToCatString(long k) { return RangeText(k, 15); }

int ChangeNumericRangeToCategoryDialog::DoWeAllowOpenEndedRanges() { return dialogRecord ? ItemIsOn(kOpenEndedItem) : 0; }

void ChangeNumericRangeToCategoryDialog::ApplyTheEnableRules()
{
    if (!dialogRecord || !setUp) return;
    EnableItem(kRangeUndoItem, undoAvailable != 0);
    // Recode stays enabled once a row was ticked, even when every box is cleared again.
    for (int k = 0; k < kRangeRows; ++k)
        if (ItemIsOn(static_cast<short>(12 + 4 * k))) {
            EnableItem(kRangeRecodeItem, true);
            break;
        }
}

void ChangeNumericRangeToCategoryDialog::HandleItemHit(short item)
{
    // The sheet's own state is settled before the frame sees the item. The port scope ends before
    // that call, and dialogRecord is tested again after it because the hit may have closed the
    // dialog.
    if (!dialogRecord) return;
    {
        PortScope portScope(windowPort);
        if (item == kRangeCloseItem) {
            // Returning here keeps the Close hit from the frame, so the dialog stays open with its
            // texts.
            if (noRecodingYet && edited && !AskToCloseWithoutRecoding()) return;
        } else if (item == kRangeUndoItem) {
            // Undo reaches back one step: using it disables the button until the next recoding.
            undoAvailable = 0;
        } else if (item == kRangeRecodeItem) {
            noRecodingYet = 0;
            undoAvailable = 1;
        } else if (IsRangeBox(item) || item == kOpenEndedItem) {
            UDialogUtils::SetItemValue(dialogRecord, item, ItemIsOn(item) ? 0 : 1);
        } else if (IsRangeField(item)) {
            // Finds the row's box from any of its fields: for item 58, (58 - 12) % 4 is 2, so the
            // box is 56. A click only ever ticks the box and never clears it.
            const short box = static_cast<short>(item - (item - 12) % 4);
            if (clickBeingHandled) UDialogUtils::SetItemValue(dialogRecord, box, 1);
            else edited = 1;
        }
    }
    DialogFrame::HandleItemHit(item);
    if (dialogRecord) {
        PortScope portScope(windowPort);
        ApplyTheEnableRules();
    }
}

OSStatus ChangeNumericRangeToCategoryDialog::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                                        EventHandlerCallRef callRef,
                                                                                        EventRef event,
                                                                                        unsigned long keyCode)
{
    // Both keys go through the Close item, so they meet the same question as the button. noErr
    // reports the key as dealt with.
    if (dialogRecord && (keyCode == kVK_Return || keyCode == kVK_Escape)) {
        HandleItemHit(kRangeCloseItem);
        return noErr;
    }
    return DialogFrame::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
}

int ChangeNumericRangeToCategoryDialog::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef, EventRef)
{
    // Every key typed into a field passes here before the field takes it: the sheet's
    // texts were edited.
    if (FieldItemOf(control, 13, 59, IsRangeField)) edited = 1;
    // The answer is 1 whether or not a field was found, so noting the edit never holds back a key.
    return 1;
}
