#include "foundation/dialogs/DialogUtils.h"

#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/TextEncodings.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/menus/Menus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
const char* const kNoControlSet = "@ Framover til stypet sdsd";
const char* const kNoControlGet = "@ tilbake 8356 hty uuuu";

// The item's control, or null (logged with the code when one is given).
ControlRef Control(DialogRef dialog, int16_t item, const char* code)
{
    ControlRef control = nullptr;
    if (!dialog || GetDialogItemAsControl(dialog, item, &control) != noErr || !control) {
        if (code) SendCharMessage(code);
        return nullptr;
    }
    return control;
}

MenuRef PopupMenu(ControlRef control) { return control ? GetControlPopupMenuHandle(control) : nullptr; }

void WriteValue(DialogRef dialog, int16_t field, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    UDialogUtils::SetItemTextWithCString(dialog, field, text);
}
} // namespace

// ---- Item access and geometry -------------------------------------------------------------

ControlRef UDialogUtils::GetItemControlHandle(DialogRef dialog, int16_t item)
{
    return Control(dialog, item, kNoControlSet);
}

Handle UDialogUtils::GetItemHandle(DialogRef dialog, int16_t item)
{
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    if (dialog) GetDialogItem(dialog, item, &type, &handle, &box);
    return handle;
}

void UDialogUtils::SetItemHandle(DialogRef dialog, int16_t item, Handle handle)
{
    if (!dialog) return;
    DialogItemType type = 0;
    Handle old = nullptr;
    Rect box{};
    GetDialogItem(dialog, item, &type, &old, &box);
    SetDialogItem(dialog, item, type, handle, &box);
}

void UDialogUtils::GetItemRect(DialogRef dialog, int16_t item, Rect* rect)
{
    if (!rect) return;
    *rect = Rect{};
    DialogItemType type = 0;
    Handle handle = nullptr;
    if (dialog) GetDialogItem(dialog, item, &type, &handle, rect);
}

void UDialogUtils::SetItemRect(DialogRef dialog, int16_t item, const Rect* rect)
{
    if (!dialog || !rect) return;
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    GetDialogItem(dialog, item, &type, &handle, &box);
    SetDialogItem(dialog, item, type, handle, rect);
}

void UDialogUtils::MoveControlRelative(DialogRef dialog, int16_t item, int16_t dh, int16_t dv)
{
    Rect box;
    GetItemRect(dialog, item, &box);
    MoveDialogItem(dialog, item, static_cast<SInt16>(box.left + dh), static_cast<SInt16>(box.top + dv));
}

void UDialogUtils::MoveControlAbsolute(DialogRef dialog, int16_t item, int16_t h, int16_t v)
{
    if (dialog) MoveDialogItem(dialog, item, h, v);
}

void UDialogUtils::FlashItem(DialogRef dialog, int16_t item)
{
    ControlRef control = Control(dialog, item, nullptr);
    if (!control) return;
    HiliteControl(control, 1);
    unsigned long final = 0;
    Delay(8, &final);
    HiliteControl(control, 0);
}

OSStatus UDialogUtils::EnableDialogItem(DialogRef dialog, int16_t item, Boolean on)
{
    ControlRef control = Control(dialog, item, nullptr);
    if (!control) return errItemNotControl;
    return on ? ActivateControl(control) : DeactivateControl(control);
}

void UDialogUtils::ShowDialogItem(DialogRef dialog, int16_t item, Boolean show)
{
    ControlRef control = Control(dialog, item, nullptr);
    if (!control) return;
    if (show) ShowControl(control);
    else HideControl(control);
}

int UDialogUtils::IsDialogItemActive(DialogRef dialog, int16_t item)
{
    ControlRef control = Control(dialog, item, nullptr);
    return control && IsControlActive(control) ? 1 : 0;
}

OSStatus UDialogUtils::SetFontStyle(DialogRef dialog, int16_t item, const ControlFontStyleRec* style)
{
    ControlRef control = Control(dialog, item, nullptr);
    if (!control || !style) return paramErr;
    return SetControlFontStyle(control, style);
}

OSStatus UDialogUtils::SetKeyboardFocus(DialogRef dialog, int16_t item)
{
    ControlRef control = Control(dialog, item, nullptr);
    if (!control) return errItemNotControl;
    WindowRef window = GetDialogWindow(dialog);
    ControlRef focused = nullptr;
    if (GetKeyboardFocus(window, &focused) == noErr && focused == control) {
        // The field keeps the focus, but it is pointed at again (most often after an alert
        // refused its text): select the text whole, as taking the focus does, so what the user
        // types next replaces it rather than adding to it.
        ControlKind kind{};
        if (GetControlKind(control, &kind) == noErr &&
            (kind.kind == kControlKindEditText || kind.kind == kControlKindEditUnicodeText))
            EditTextCntlSelectAll(control);
        return noErr;
    }
    return ::SetKeyboardFocus(window, control, kControlFocusNextPart);
}

void UDialogUtils::SetItemTitle(DialogRef dialog, int16_t item, const char* utf8)
{
    ControlRef control = Control(dialog, item, nullptr);
    if (!control || !utf8) return;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, utf8, kCFStringEncodingUTF8);
    if (!s) return;
    SetControlTitleWithCFString(control, s);
    CFRelease(s);
}

OSStatus UDialogUtils::SetIconRefForThisButton(DialogRef dialog, int16_t item, IconRef icon)
{
    return SetIconRefForThisButton(Control(dialog, item, nullptr), icon);
}

OSStatus UDialogUtils::SetIconRefForThisButton(ControlRef control, IconRef icon)
{
    if (!control) return paramErr;
    ControlButtonContentInfo info{};
    info.contentType = kControlContentIconRef;
    info.u.iconRef = icon;
    return SetBevelButtonContentInfo(control, &info);
}

// ---- Values -----------------------------------------------------------------------------------

void UDialogUtils::SetItemValue(DialogRef dialog, int16_t item, int16_t value)
{
    if (ControlRef c = Control(dialog, item, kNoControlSet)) SetControlValue(c, value);
}

void UDialogUtils::SetItemMinValue(DialogRef dialog, int16_t item, int16_t value)
{
    if (ControlRef c = Control(dialog, item, kNoControlSet)) SetControlMinimum(c, value);
}

void UDialogUtils::SetItemMaxValue(DialogRef dialog, int16_t item, int16_t value)
{
    if (ControlRef c = Control(dialog, item, kNoControlSet)) SetControlMaximum(c, value);
}

int16_t UDialogUtils::GetItemValue(DialogRef dialog, int16_t item)
{
    ControlRef c = Control(dialog, item, kNoControlGet);
    return c ? GetControlValue(c) : 0;
}

int16_t UDialogUtils::GetItemMinValue(DialogRef dialog, int16_t item)
{
    ControlRef c = Control(dialog, item, kNoControlGet);
    return c ? GetControlMinimum(c) : 0;
}

int16_t UDialogUtils::GetItemMaxValue(DialogRef dialog, int16_t item)
{
    ControlRef c = Control(dialog, item, kNoControlGet);
    return c ? GetControlMaximum(c) : 0;
}

void UDialogUtils::GetLegalRange(DialogRef dialog, int16_t item, int16_t* minimum, int16_t* maximum)
{
    GetLegalRangeAndValue(dialog, item, minimum, maximum, nullptr);
}

void UDialogUtils::GetLegalRangeAndValue(DialogRef dialog, int16_t item, int16_t* minimum, int16_t* maximum,
                                         int16_t* value)
{
    ControlRef c = Control(dialog, item, kNoControlGet);
    if (minimum) *minimum = c ? GetControlMinimum(c) : 0;
    if (maximum) *maximum = c ? GetControlMaximum(c) : 1;
    if (value) *value = c ? GetControlValue(c) : 0;
}

int16_t UDialogUtils::ToggleCheckBox(DialogRef dialog, int16_t item)
{
    int16_t value = GetItemValue(dialog, item) == 0 ? 1 : 0;
    SetItemValue(dialog, item, value);
    return value;
}

void UDialogUtils::BevelButtomRadioGroupClicked(DialogRef dialog, int16_t position, const int16_t* items,
                                                int16_t count)
{
    if (!items) return;
    for (int16_t i = 0; i < count; ++i) {
        ControlRef c = Control(dialog, items[i], "@ tzy uuuu");
        if (!c) return;
        SetControlValue(c, i == position ? 1 : 0);
    }
}

// ---- Pop-up menus ---------------------------------------------------------------------------------

void UDialogUtils::SetPopupMenuItemMenuSelect(DialogRef dialog, int16_t item, int16_t number)
{
    if (ControlRef c = Control(dialog, item, "@ boette grangel iu4 7 2222 4 99")) SetControlValue(c, number);
}

int16_t UDialogUtils::GetPopupMenuItemMenuSelect(DialogRef dialog, int16_t item)
{
    ControlRef c = Control(dialog, item, "@ snik tyup 67 34fhgty sd sd 11");
    return c ? GetControlValue(c) : 0;
}

int UDialogUtils::SetPopupMenuItemMenuSelectWithCString(DialogRef dialog, int16_t item, const char* text)
{
    if (!text) return 0;
    ControlRef c = Control(dialog, item, "@ slem y6 8 bbbbbbbb 56 65 76 67 hhh");
    if (!c) return 0;
    return SetPopupMenuItemMenuSelectWithCString(c, text);
}

int UDialogUtils::SetPopupMenuItemMenuSelectWithCString(ControlRef control, const char* text)
{
    MenuRef menu = PopupMenu(control);
    if (!text || !menu) return 0;
    int count = CountMenuItems(menu);
    for (int i = 1; i <= count; ++i) {
        const char* itemText = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(i));
        if (itemText && std::strcmp(itemText, text) == 0) {
            SetControlValue(control, static_cast<int16_t>(i));
            return 1;
        }
    }
    // Only a number may turn the nearest preset into itself: a word would otherwise
    // rename the first entry of any menu whose entries are words.
    int ok = 0;
    long long wanted = strtoint(text, &ok);
    if (!ok) return 0;
    int best = 0;
    long long bestDistance = 100;
    for (int i = 1; i <= count; ++i) {
        const char* itemText = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(i));
        int itemOk = 0;
        long long distance = std::llabs(wanted - strtoint(itemText ? itemText : "", &itemOk));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    if (!best) return 0;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, text, kCFStringEncodingUTF8);
    if (s) {
        SetMenuItemTextWithCFString(menu, static_cast<MenuItemIndex>(best), s);
        CFRelease(s);
    }
    SetControlValue(control, static_cast<int16_t>(best));
    return 1;
}

void UDialogUtils::GetPopupMenuItemMenuSelectAsCString(DialogRef dialog, int16_t item, char* text)
{
    GetPopupMenuItemMenuSelectAsCString(dialog, item, text, 256);
}

void UDialogUtils::GetPopupMenuItemMenuSelectAsCString(DialogRef dialog, int16_t item, char* text, size_t size)
{
    if (!text || size == 0) return;
    text[0] = 0;
    ControlRef c = Control(dialog, item, "@ nil wert KJK AJSDNX6666 k s82301");
    if (c) GetPopupMenuItemMenuSelectAsCString(c, text, size);
}

void UDialogUtils::GetPopupMenuItemMenuSelectAsCString(ControlRef control, char* text)
{
    GetPopupMenuItemMenuSelectAsCString(control, text, 256);
}

void UDialogUtils::GetPopupMenuItemMenuSelectAsCString(ControlRef control, char* text, size_t size)
{
    if (!text || size == 0) return;
    text[0] = 0;
    MenuRef menu = PopupMenu(control);
    if (!menu) return;
    const char* itemText = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(GetControlValue(control)));
    if (!itemText) return;
    size_t n = UTF8CutLength(itemText, std::min<size_t>(size - 1, 255));
    std::memcpy(text, itemText, n);
    text[n] = 0;
}

void UDialogUtils::AppendMenuToPopupMenu(DialogRef dialog, int16_t item, const char* utf8)
{
    ControlRef c = Control(dialog, item, "@ nil wert KJK AJSDNX6666 k s82301");
    MenuRef menu = PopupMenu(c);
    if (!menu || !utf8) return;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, utf8, kCFStringEncodingUTF8);
    if (!s) return;
    AppendMenuItemTextWithCFString(menu, s, 0, 0, nullptr);
    CFRelease(s);
    int16_t count = static_cast<int16_t>(CountMenuItems(menu));
    SetControlMaximum(c, count);
    SetControlValue(c, count);
}

void UDialogUtils::DeleteMenuItemInPopupMenu(DialogRef dialog, int16_t item, int16_t number)
{
    ControlRef c = Control(dialog, item, "@ nil wert KJK AJSDNX6666 k s82301");
    MenuRef menu = PopupMenu(c);
    if (!menu || number < 1) return;
    int count = CountMenuItems(menu);
    if (count < number) return;
    DeleteMenuItem(menu, number);
    SetControlMaximum(c, static_cast<int16_t>(count - 1));
    SetControlValue(c, static_cast<int16_t>(number > 1 ? number - 1 : 1));
}

// ---- Texts ---------------------------------------------------------------------------------------

void UDialogUtils::SetItemText(DialogRef dialog, int16_t item, ConstStr255Param text)
{
    if (!dialog || !text) return;
    Handle handle = GetItemHandle(dialog, item);
    if (!handle) return;
    SetDialogItemText(handle, text);
    if (ControlRef c = Control(dialog, item, nullptr)) Draw1Control(c);
}

void UDialogUtils::GetItemText(DialogRef dialog, int16_t item, Str255 text)
{
    if (!text) return;
    text[0] = 0;
    Handle handle = GetItemHandle(dialog, item);
    if (handle) GetDialogItemText(handle, text);
}

OSStatus UDialogUtils::SetItemTextWithCString(DialogRef dialog, int16_t item, const char* text)
{
    return SetEditTextCharText(Control(dialog, item, nullptr), text, true);
}

void UDialogUtils::SetStaticItemTextWithCString(DialogRef dialog, int16_t item, const char* text)
{
    Str255 pascal;
    CopyCStringToPascal(text ? text : "", pascal);  // cut at a character boundary
    SetItemText(dialog, item, pascal);
}

OSStatus UDialogUtils::GetItemTextAsCString(DialogRef dialog, int16_t item, char* text)
{
    return GetItemTextAsCString(dialog, item, text, 1023);
}

OSStatus UDialogUtils::GetItemTextAsCString(DialogRef dialog, int16_t item, char* text, size_t size)
{
    if (!text || size == 0) return paramErr;
    text[0] = 0;
    ControlRef c = Control(dialog, item, nullptr);
    if (!c) return errItemNotControl;
    long capacity = static_cast<long>(std::min<size_t>(size - 1, 1022));
    OSStatus status = GetEditTextCharText(c, text, capacity);
    // A Unicode text longer than the buffer answers 1 with its whole characters that fit:
    // that is this routine's bounded text, as for a classic field.
    if (status == 1) return noErr;
    if (status != noErr) text[0] = 0;
    return status;
}

int UDialogUtils::GetItemTextAsInteger(DialogRef dialog, int16_t item)
{
    if (!Control(dialog, item, nullptr)) return -1;
    char text[1023];
    GetItemTextAsCString(dialog, item, text, sizeof text);
    return strtoint(text);
}

// ---- Slider and edit-field pairs ----------------------------------------------------------------

void UDialogUtils::SynchonizeEditFieldWithSlider(DialogRef dialog, int16_t field, int16_t slider)
{
    WriteValue(dialog, field, GetItemValue(dialog, slider));
}

void UDialogUtils::SynchonizeEditFieldWithSliderIfEditFieldNotEmpty(DialogRef dialog, int16_t field, int16_t slider)
{
    char text[1023];
    GetItemTextAsCString(dialog, field, text, sizeof text);
    if (text[0]) SynchonizeEditFieldWithSlider(dialog, field, slider);
}

void UDialogUtils::SynchonizeSliderWithEditField(DialogRef dialog, int16_t field, int16_t slider)
{
    char text[1023];
    GetItemTextAsCString(dialog, field, text, sizeof text);
    if (!text[0]) return;
    int value = strtoint(text);
    int16_t minimum = 0, maximum = 1, current = 0;
    GetLegalRangeAndValue(dialog, slider, &minimum, &maximum, &current);
    if (value >= minimum && value <= maximum) SetItemValue(dialog, slider, static_cast<int16_t>(value));
    else WriteValue(dialog, field, current);
}

void UDialogUtils::IncreaseSliderEditControlGroup(DialogRef dialog, int16_t field, int16_t slider)
{
    int16_t minimum = 0, maximum = 1, value = 0;
    GetLegalRangeAndValue(dialog, slider, &minimum, &maximum, &value);
    if (value >= maximum) return;
    SetItemValue(dialog, slider, static_cast<int16_t>(value + 1));
    SynchonizeEditFieldWithSlider(dialog, field, slider);
}

void UDialogUtils::DecreaseSliderEditControlGroup(DialogRef dialog, int16_t field, int16_t slider)
{
    int16_t minimum = 0, maximum = 1, value = 0;
    GetLegalRangeAndValue(dialog, slider, &minimum, &maximum, &value);
    if (value <= minimum) return;
    SetItemValue(dialog, slider, static_cast<int16_t>(value - 1));
    SynchonizeEditFieldWithSlider(dialog, field, slider);
}
