/*
 * Lets the user choose one number format, a count of decimals and an optional text-to-number
 * conversion for several columns at once. The caller fills the dialog with
 * PopulateMultiVariablePropertyDialog and collects the answers with GetMultivarProperties. Between
 * the two, the members formatItem, decimals and convertText follow the controls. Keys, the mouse
 * wheel and the arrows control all step the same field, and TakeTheDecimals brings the member up
 * to date from the arrows.
 */
#include "worksheet/dialogs/MultipleVariableFormatDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextConversion.h"
#include "worksheet/dialogs/frame/StopAlerts.h"
#include "worksheet/dialogs/properties/NumberFieldKeys.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr short kFormatDecimalsField = 5, kFormatDecimalsArrows = 6, kFormatPopUpItem = 7, kConvertTextBox = 9;
}

MultipleVariableFormatDialog::MultipleVariableFormatDialog(BaseWindow* parent, char* title)
    : DialogFrame(kMultipleVariableFormatDialogID, parent, title, 1)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    InstallHeadingPane(3);
    AttachPopUpMenu(kFormatPopUpItem, 5062, 1);
    // The field and its arrows are tied together over the range 0 to 12. A failure is only
    // reported, and the dialog is still set up.
    if (!SetUpEditTextArrowsCombination32(dialogRecord, kFormatDecimalsField, kFormatDecimalsArrows, 0, 12, decimals))
        SendCharMessage("Comb c 1 failed");
    SetDialogDefaultItem(dialogRecord, 1);
}

MultipleVariableFormatDialog::~MultipleVariableFormatDialog() = default;

// Sets the members even when there is no dialog, so GetMultivarProperties still returns usable
// values. Any item other than 2 becomes 1, and places is held to 0 to 12, so 15 becomes 12.
void MultipleVariableFormatDialog::PopulateMultiVariablePropertyDialog(unsigned char item, int places, int anyText)
{
    formatItem = item == 2 ? 2 : 1;
    decimals = std::clamp(places, 0, 12);
    // -1 means that no text is among the columns and conversion is not on offer; 0 and 1 are the
    // box's unchecked and checked states.
    convertText = anyText ? 0 : -1;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    UDialogUtils::SetItemValue(dialogRecord, kConvertTextBox, 0);
    EnableItem(kConvertTextBox, anyText != 0);
    UDialogUtils::SetItemValue(dialogRecord, kFormatPopUpItem, static_cast<int16_t>(formatItem));
    // The arrows must hold the new count before TakeTheDecimals, which reads it from them.
    UDialogUtils::SetItemValue(dialogRecord, kFormatDecimalsArrows, static_cast<int16_t>(decimals));
    TakeTheDecimals();
}

// Null pointers are skipped. The convert result may be -1, so a caller must not treat it as a
// plain yes or no.
void MultipleVariableFormatDialog::GetMultivarProperties(unsigned char* format, int* places, int* convert)
{
    // The decimals as the field shows them, even when no Return applied what was typed.
    if (dialogRecord) {
        PortScope portScope(windowPort);
        UDialogUtils::SynchonizeSliderWithEditField(dialogRecord, kFormatDecimalsField, kFormatDecimalsArrows);
        TakeTheDecimals();
    }
    if (format) *format = static_cast<unsigned char>(formatItem);
    if (places) *places = decimals;
    if (convert) *convert = convertText;
}

void MultipleVariableFormatDialog::TakeTheDecimals()
{
    decimals = DialogFrame::TakeTheDecimalsFromTheArrows(kFormatDecimalsArrows, kFormatDecimalsField, decimals);
}

// The check for null comes first, so having no focused control never counts as being in the field.
bool MultipleVariableFormatDialog::DecimalsFieldIs(ControlRef control)
{
    return control && dialogRecord && control == UDialogUtils::GetItemControlHandle(dialogRecord, kFormatDecimalsField);
}

// Steps the controls only; the decimals member changes once TakeTheDecimals runs. Callers check
// dialogRecord.
void MultipleVariableFormatDialog::StepTheDecimals(bool up)
{
    if (up) UDialogUtils::IncreaseSliderEditControlGroup(dialogRecord, kFormatDecimalsField, kFormatDecimalsArrows);
    else UDialogUtils::DecreaseSliderEditControlGroup(dialogRecord, kFormatDecimalsField, kFormatDecimalsArrows);
}

void MultipleVariableFormatDialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        PortScope portScope(windowPort);
        switch (item) {
        case kFormatDecimalsField:
            // Typed text has to reach the arrows first, since TakeTheDecimals takes the count from
            // them.
            UDialogUtils::SynchonizeSliderWithEditField(dialogRecord, kFormatDecimalsField, kFormatDecimalsArrows);
            TakeTheDecimals();
            break;
        case kFormatDecimalsArrows:
            StepTheArrowsByThePress(kFormatDecimalsField, kFormatDecimalsArrows);
            TakeTheDecimals();
            break;
        case kFormatPopUpItem:
            formatItem = UDialogUtils::GetItemValue(dialogRecord, kFormatPopUpItem) == 2 ? 2 : 1;
            break;
        case kConvertTextBox:
            // With convertText at -1 the hit is ignored, which keeps the "not on offer" answer
            // intact.
            if (convertText >= 0) {
                // The box still shows its old state at this point, so 0 means the user is
                // switching conversion on. Only that direction asks for confirmation, because it
                // can lose text; switching off goes straight through.
                if (UDialogUtils::GetItemValue(dialogRecord, kConvertTextBox) == 0) {
                    const int pressed = AskWithAStopAlert(
                        "You are allowing automatic conversion of text to numbers !",
                        "If you allow this, text that cannot be converted to appropriate numbers will be lost", "Proceed",
                        "Cancel");
                    if (pressed == 1) UDialogUtils::SetItemValue(dialogRecord, kConvertTextBox, 1);
                } else {
                    UDialogUtils::SetItemValue(dialogRecord, kConvertTextBox, 0);
                }
                // Read back from the box, so a cancelled alert leaves 0.
                convertText = UDialogUtils::GetItemValue(dialogRecord, kConvertTextBox) ? 1 : 0;
            }
            break;
        default:
            break;
        }
    }
    DialogFrame::HandleItemHit(item);
}

void MultipleVariableFormatDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const char key = static_cast<char>(event.message & charCodeMask);
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    const bool inField = DecimalsFieldIs(focus);
    // Character codes 30 and 31 are the up and down arrow keys. They step the count only while the
    // decimals field has the focus.
    if ((key == 30 || key == 31) && inField) {
        StepTheDecimals(key == 30);
        PassTheEventToTheDialogManager(event);
        return;
    }
    // Item 0 stands for no number field, used when the focus is elsewhere.
    PassTheKeyUnlessTheNumberFieldRefusesIt(event, key, inField ? kFormatDecimalsField : 0);
}

// Handles the keys that NumberFieldKeyOfKeyCode recognizes and returns noErr for them. Other keys,
// and arrow keys outside the decimals field, go to the frame unchanged.
OSStatus MultipleVariableFormatDialog::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                                  EventHandlerCallRef callRef,
                                                                                  EventRef event, unsigned long keyCode)
{
    const char key = NumberFieldKeyOfKeyCode(keyCode);
    if (!dialogRecord || !key || ((key == 30 || key == 31) && !DecimalsFieldIs(control)))
        return DialogFrame::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
    PortScope portScope(windowPort);
    if (key == 30 || key == 31) {
        StepTheDecimals(key == 30);
        // Going through the field's own hit brings the arrows control and the decimals member into
        // line with the step.
        HandleItemHit(kFormatDecimalsField);
    } else if (key == 13 && DecimalsFieldIs(control)) {
        // Return inside the field only applies the typed number; elsewhere it acts as item 1. A
        // recognized key that is neither an arrow nor Return ends up as item 2.
        HandleItemHit(kFormatDecimalsField);
    } else if (key == 13) {
        HandleItemHit(1);
    } else {
        HandleItemHit(2);
    }
    return noErr;
}

// The typed text is checked only for the decimals field; for any other control the answer is 1.
int MultipleVariableFormatDialog::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef,
                                                                           EventRef event)
{
    return DecimalsFieldIs(control) ? NumberFieldTakesTheTypedText(event) : 1;
}

void MultipleVariableFormatDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    // The wheel counts only with the pointer over the dialog and the focus in the decimals field,
    // so scrolling elsewhere cannot change the number.
    if (!ThePointerIsInTheDialog() || !DecimalsFieldIs(focus)) return;
    // Only the sign of delta matters: a delta of 5 raises the count by one step, just as 1 does.
    StepTheDecimals(delta > 0);
    HandleItemHit(kFormatDecimalsField);
}
