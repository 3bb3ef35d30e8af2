/*
 * Makes list controls for dialogs and supplies what their callbacks need: fixed answers about a
 * row, a pop-up button drawn in a cell, the button's text and a hit test. The functions keep no
 * state of their own; the owner pointer is handed on to the list or to the button drawing, through
 * which the caller's callbacks can reach their object.
 */
#include "dialogs/common/SmallDialogLists.h"

#include "app/application/ApplicationControlFonts.h"
#include "app/application/HeadlessApplication.h"
#include "platform/draw/Fonts.h"

#include <algorithm>

ControlRef MakeASmallDialogList(WindowRef window, const Rect& bounds, void* owner, DataBrowserItemDataUPP itemData,
                                DataBrowserItemCompareUPP compare, DataBrowserItemNotificationUPP notification,
                                const DataBrowserSelectionFlags* selection, bool* ok)
{
    *ok = false;
    ControlRef list =
        MakeDialogListControl(window, bounds, reinterpret_cast<SRefCon>(owner), itemData, compare, notification);
    if (!list) return nullptr;
    // Without an application object there are no control fonts to ask, and the list keeps the font
    // it was made with.
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(list, 8);
    *ok = !selection || ::SetDataBrowserSelectionFlags(list, *selection) == noErr;
    return list;
}

bool AnswerTheRowStandingProperty(DataBrowserPropertyID property, DataBrowserItemDataRef data, OSStatus* status)
{
    // For a property handled here the return is true even when setting the value fails; the
    // failure is then in *status.
    switch (property) {
    case kDataBrowserItemIsEditableProperty:
    case kDataBrowserItemIsContainerProperty: *status = SetDataBrowserItemDataBooleanValue(data, false); return true;
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty: *status = SetDataBrowserItemDataBooleanValue(data, true); return true;
    default: return false;
    }
}

void DrawThePopupButtonOfACell(const Rect& cell, bool pressed, ThemeButtonDrawUPP textProcedure, URefCon owner)
{
    // The rows are taller than the button: it stands in the middle of its row, level with
    // the row's text, not at the row's top.
    const int16_t top = static_cast<int16_t>(cell.top + std::max(0, (cell.bottom - cell.top - 15) / 2));
    // A cell from 100 to 119 puts the button at 102 to 117. In a cell lower than 15 pixels it
    // starts at the cell's top and reaches past the bottom.
    const Rect button = {top, cell.left, static_cast<int16_t>(top + 15), cell.right};
    const ThemeButtonDrawInfo info = {pressed ? ThemeDrawState{kThemeStatePressed} : ThemeDrawState{kThemeStateActive},
                                      pressed ? ThemeButtonValue{kThemeButtonOn} : ThemeButtonValue{kThemeButtonOff},
                                      kThemeAdornmentNone};
    DrawThemeButton(&button, kThemePopupButton, &info, nullptr, nullptr, textProcedure, owner);
}

void DrawTheCellButtonText(const std::string& text, const Rect& box)
{
    if (text.empty()) return;
    CFStringRef string = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    // Creation gives null when the bytes are not valid UTF-8, and then nothing is drawn.
    if (!string) return;
    DrawThemeTextBox(string, kThemeSmallSystemFont, kThemeStateActive, false, &box, teFlushLeft, GetThemeDrawingContext());
    CFRelease(string);
}

Boolean TheMouseLiesInTheCell(const Rect* cell, const Rect* mouse)
{
    // Shared edges count as inside, and a null pointer answers false.
    return cell && mouse && mouse->top >= cell->top && mouse->left >= cell->left && mouse->bottom <= cell->bottom &&
           mouse->right <= cell->right;
}
