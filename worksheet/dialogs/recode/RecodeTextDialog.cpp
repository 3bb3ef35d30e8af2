/*
 * Runs the sheet that replaces texts in a column, with two panes in one window: many texts to one
 * new text (action 0), or pairs of old and new text (action 1). HandleItemHit is the centre for
 * clicks and keys; it updates the boxes and flags, starts a pane switch when the action changed,
 * passes the item to DialogFrame and refreshes the buttons. A switch has two halves,
 * SwitchToAction before the height animation and PostYAnimationActions after it, and their
 * relative moves must balance. The recoding code reads the rows through the GetPointerTo methods.
 */
#include "worksheet/dialogs/ChangeValuesToValueDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/TextConversion.h"
#include "worksheet/dialogs/properties/NumberFieldKeys.h"
#include "worksheet/dialogs/recode/RecodeCloseQuestion.h"
#include "worksheet/dialogs/recode/WorksheetScrollMirror.h"

#include <vector>

namespace {
constexpr short kRecodeItem = 1, kRestoreAndCloseItem = 2, kRecodeCaseItem = 3, kRecodeHeadingItem = 4;
constexpr short kRecodeSliderItem = 5, kRecodeCompanionItem = 6, kNewTextItem = 33, kRecodeCloseItem = 34;
constexpr short kManyToOneItem = 35, kPairsItem = 36, kUndoLastItem = 39, kRecodeScrollItem = 66;
constexpr short kFirstPane0Item = 7, kLastPane0Item = 33, kFirstPane1Item = 40, kLastPane1Item = 65;
constexpr int kRecodeRows = 12, kRecodePairRows = 8;
constexpr int kAction1ExtraHeight = 128, kPaneOutOfSight = 800, kRecodeAnimationStep = 8;
// The buttons that move and hide with a pane switch.
constexpr short kRecodeButtons[] = {kRecodeItem, kRestoreAndCloseItem, kRecodeCaseItem, kRecodeSliderItem,
                                    kRecodeCompanionItem, kRecodeCloseItem, kUndoLastItem};

// In pane 0 each row is a box at 8 + 2k and a field at 9 + 2k, so the fields are the odd items
// from 9 to 31.
bool IsPane0Field(short item) { return item >= 9 && item <= 31 && item % 2 == 1; }
// In pane 1 each row is a box at 40 + 3k and two fields after it, for the old and the new text.
bool IsPane1Field(short item) { return item >= 41 && item <= 63 && (item - 40) % 3 != 0; }
// Steps back to the row's box: for item 51, (51 - 40) % 3 is 2, so the box is 49.
short BoxOfPane1Field(short item) { return static_cast<short>(item - (item - 40) % 3); }
} // namespace

ChangeValuesToValueDialog::ChangeValuesToValueDialog(BaseWindow* parent, char* title)
    : RecodingSheet(kRecodeTextDialogID, parent, title, {kRecodeCloseItem, kRecodeSliderItem, kRecodeScrollItem})
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetDialogDefaultItem(dialogRecord, kRecodeCloseItem);
    InstallHeadingPane(kRecodeHeadingItem);
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kRecodeScrollItem);
    UDialogUtils::SetItemValue(dialogRecord, kManyToOneItem, 1);
    UDialogUtils::SetItemValue(dialogRecord, kPairsItem, 0);
    // Without the bar paneReady is not set, and then neither the pane switch nor the enable rules
    // run.
    if (!bar) {
        SendCharMessage("Scrollbar err");
        return;
    }
    MirrorTheWorksheetScrollBar(bar, parent);
    // The distance pane 1 travels up when it is shown. With first items at 40 and 500 it is 500 -
    // 40 - 26 = 434, which brings pane 1 to 66, 26 below the place of pane 0's first item.
    pane1Offset = ItemBounds(kFirstPane1Item).top - ItemBounds(kFirstPane0Item).top - 26;
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    // The window opens at the height of action 0, so this must be measured before any switch
    // resizes it.
    heightOfAction0 = bounds.bottom - bounds.top;
    heightOfAction1 = heightOfAction0 + kAction1ExtraHeight;
    for (short item : {kRecodeItem, kRestoreAndCloseItem, kUndoLastItem}) EnableItem(item, false);
    InstallTranslucencySlider(kRecodeSliderItem);
    std::vector<ControlRef> fields;
    // The new-text field, item 33, is not watched: it has no box that a click would tick.
    for (short item = 9; item <= 31; item = static_cast<short>(item + 2))
        fields.push_back(UDialogUtils::GetItemControlHandle(dialogRecord, item));
    for (short item = 41; item <= 63; ++item)
        if (IsPane1Field(item)) fields.push_back(UDialogUtils::GetItemControlHandle(dialogRecord, item));
    WatchTheFieldClicks(this, fields.data(), static_cast<int>(fields.size()));
    paneReady = 1;
}

void ChangeValuesToValueDialog::FieldWasClicked(ControlRef control)
{
    const short item = FieldItemOf(control, 9, 63, [](short field) { return IsPane0Field(field) || IsPane1Field(field); });
    if (!item) return;
    clickBeingHandled = 1;
    HandleItemHit(item);
    clickBeingHandled = 0;
}

int ChangeValuesToValueDialog::IsChangeCaseSensitive() { return ItemIsOn(kRecodeCaseItem); }

// The text is stored per field so that the returned pointer stays usable after the call, until the
// same field is read again.
char* ChangeValuesToValueDialog::WholeTextOfItem(short field)
{
    std::string& kept = fieldTexts[field];
    kept = ItemText(field);
    return kept.data();
}

// Null means the row is not in use. A ticked row with an empty field still gives a pointer, to an
// empty text.
char* ChangeValuesToValueDialog::TextOfItemIfTicked(short box, short field)
{
    if (!dialogRecord || !ItemIsOn(box)) return nullptr;
    return WholeTextOfItem(field);
}

char* ChangeValuesToValueDialog::GetPointerToTostring() { return WholeTextOfItem(kNewTextItem); }

// The last row, k = 11, reads box 30 and field 31.
char* ChangeValuesToValueDialog::GetPointerToFromString(long k)
{
    if (k < 0 || k >= kRecodeRows) return nullptr;
    return TextOfItemIfTicked(static_cast<short>(8 + 2 * k), static_cast<short>(9 + 2 * k));
}

// The last pair, k = 7, has its box at 61, the old text at 62 and the new text at 63, which
// GetPointerToFromToTostring reads under the same box.
char* ChangeValuesToValueDialog::GetPointerToFromToFromString(long k)
{
    if (k < 0 || k >= kRecodePairRows) return nullptr;
    return TextOfItemIfTicked(static_cast<short>(40 + 3 * k), static_cast<short>(41 + 3 * k));
}

char* ChangeValuesToValueDialog::GetPointerToFromToTostring(long k)
{
    if (k < 0 || k >= kRecodePairRows) return nullptr;
    return TextOfItemIfTicked(static_cast<short>(40 + 3 * k), static_cast<short>(42 + 3 * k));
}

// Ticks left in the pane that is out of sight do not count, so Recode can turn grey on a pane
// switch.
bool ChangeValuesToValueDialog::AnyRowOfTheActivePaneTicked()
{
    if (actionType == 0) {
        for (int j = 0; j < kRecodeRows; ++j)
            if (ItemIsOn(static_cast<short>(8 + 2 * j))) return true;
    } else {
        for (int l = 0; l < kRecodePairRows; ++l)
            if (ItemIsOn(static_cast<short>(40 + 3 * l))) return true;
    }
    return false;
}

void ChangeValuesToValueDialog::ApplyTheEnableRules()
{
    if (!dialogRecord || !paneReady) return;
    EnableItem(kRecodeItem, AnyRowOfTheActivePaneTicked());
    // Restore and Undo depend on the snapshots the sheet holds: each button is enabled while its
    // list is there.
    EnableItem(kRestoreAndCloseItem, firstTexts != nullptr);
    EnableItem(kUndoLastItem, lastTexts != nullptr);
}

bool ChangeValuesToValueDialog::MayCloseWithoutRecoding()
{
    // The question is asked only when something was typed and no recoding has been requested yet.
    if (!noRecodingYet || !edited) return true;
    return AskToCloseWithoutRecoding();
}

void ChangeValuesToValueDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    // Remembered so that hitting the action already chosen starts no switch. A second switch the
    // same way would move the buttons another 128 pixels.
    const int actionBefore = actionType;
    {
        PortScope portScope(windowPort);
        auto toggle = [&](short box) { UDialogUtils::SetItemValue(dialogRecord, box, ItemIsOn(box) ? 0 : 1); };
        if (item == kRecodeItem) {
            noRecodingYet = 0;
        } else if (item == kRecodeCaseItem || (item >= 8 && item <= 30 && item % 2 == 0) ||
                   (item >= 40 && item <= 61 && (item - 40) % 3 == 0)) {
            toggle(item);
        } else if (item == kManyToOneItem || item == kPairsItem) {
            actionType = item == kPairsItem ? 1 : 0;
            // The two items act as a radio pair, so both values are written from actionType.
            UDialogUtils::SetItemValue(dialogRecord, kManyToOneItem, actionType == 0);
            UDialogUtils::SetItemValue(dialogRecord, kPairsItem, actionType == 1);
        } else if (IsPane0Field(item) || IsPane1Field(item)) {
            // The box is the item just before a pane 0 field; pane 1 needs the step back over one
            // or two items. A click ticks the row, while any other hit marks the sheet as edited.
            const short box = IsPane0Field(item) ? static_cast<short>(item - 1) : BoxOfPane1Field(item);
            if (clickBeingHandled) UDialogUtils::SetItemValue(dialogRecord, box, 1);
            else edited = 1;
        } else if (item == kNewTextItem) {
            if (!clickBeingHandled) edited = 1;
        } else if (item == kRecodeCloseItem) {
            // On Cancel the frame never sees the Close item, and the dialog stays as it was.
            if (!MayCloseWithoutRecoding()) return;
        }
        if (actionType != actionBefore && paneReady) SwitchToAction(actionType);
    }
    DialogFrame::HandleItemHit(item);
    if (dialogRecord) {
        PortScope portScope(windowPort);
        ApplyTheEnableRules();
    }
}

// First half of a switch: hides the buttons and the scroll bar, moves the buttons to their new
// height, clears the old pane away and starts the animation. The new pane is brought in only
// afterwards, by PostYAnimationActions.
void ChangeValuesToValueDialog::SwitchToAction(int action)
{
    for (short item : kRecodeButtons) UDialogUtils::ShowDialogItem(dialogRecord, item, false);
    UDialogUtils::ShowDialogItem(dialogRecord, kRecodeScrollItem, false);
    const int16_t dv = static_cast<int16_t>(action ? kAction1ExtraHeight : -kAction1ExtraHeight);
    for (short item : kRecodeButtons) UDialogUtils::MoveControlRelative(dialogRecord, item, 0, dv);
    if (action) {
        // Pane 0 leaves sideways by 800 pixels, while pane 1 leaves downwards by pane1Offset. The
        // second half takes back the same amounts on the next switch.
        for (short item = kFirstPane0Item; item <= kLastPane0Item; ++item)
            UDialogUtils::MoveControlRelative(dialogRecord, item, kPaneOutOfSight, 0);
    } else {
        for (short item = kFirstPane1Item; item <= kLastPane1Item; ++item)
            UDialogUtils::MoveControlRelative(dialogRecord, item, 0, static_cast<int16_t>(pane1Offset));
    }
    StartYResizeAnimation(HeightOfAction(action), kRecodeAnimationStep);
}

// Second half of a switch. It relies on actionType still being the action SwitchToAction moved the
// items for, since the moves are relative and would otherwise not cancel out.
void ChangeValuesToValueDialog::PostYAnimationActions()
{
    if (!dialogRecord || !paneReady) return;
    PortScope portScope(windowPort);
    for (short item : kRecodeButtons) UDialogUtils::ShowDialogItem(dialogRecord, item, true);
    Rect bar = ItemBounds(kRecodeScrollItem);
    // The bar keeps its top and grows or shrinks with the window by 128 pixels.
    bar.bottom = static_cast<int16_t>(bar.bottom + (actionType ? kAction1ExtraHeight : -kAction1ExtraHeight));
    UDialogUtils::SetItemRect(dialogRecord, kRecodeScrollItem, &bar);
    // The control is sized along with the item's rectangle, so that the two agree.
    if (ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, kRecodeScrollItem))
        SizeControl(control, bar.right - bar.left, bar.bottom - bar.top);
    if (actionType) {
        for (short item = kFirstPane1Item; item <= kLastPane1Item; ++item)
            UDialogUtils::MoveControlRelative(dialogRecord, item, 0, static_cast<int16_t>(-pane1Offset));
    } else {
        for (short item = kFirstPane0Item; item <= kLastPane0Item; ++item)
            UDialogUtils::MoveControlRelative(dialogRecord, item, -kPaneOutOfSight, 0);
    }
    UDialogUtils::ShowDialogItem(dialogRecord, kRecodeScrollItem, true);
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    // The whole window is redrawn, because items have moved all over it.
    InvalWindowRect(platformWindow, &bounds);
}

OSStatus ChangeValuesToValueDialog::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                               EventHandlerCallRef callRef,
                                                                               EventRef event, unsigned long keyCode)
{
    // While the window is being animated these keys do not close the sheet; they go to the frame
    // like any other key.
    if (dialogRecord && !IsWindowBeingAnimated() && (keyCode == kVK_Return || keyCode == kVK_Escape)) {
        HandleItemHit(kRecodeCloseItem);
        return noErr;
    }
    return DialogFrame::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
}

int ChangeValuesToValueDialog::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef, EventRef)
{
    // Every key typed into a field passes here before the field takes it: the sheet's
    // texts were edited.
    auto typedInto = [](short field) { return IsPane0Field(field) || IsPane1Field(field) || field == kNewTextItem; };
    // Includes the new-text field, so typing there also makes Close ask.
    if (FieldItemOf(control, 9, 63, typedInto)) edited = 1;
    return 1;
}
