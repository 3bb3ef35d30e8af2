/*
 * Fills a dialog's pop-up at run time, either from given texts or from the text encodings. Both
 * ways fetch the pop-up's own menu and empty it, append the new entries, and then hand the same
 * menu to the control again with a range from 1 to the number of entries.
 */
#include "import/session/PopUpTexts.h"

#include "app/window/KeptPopUpMenus.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/MenuTexts.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"

namespace {

// The pop-up with a menu of its own, emptied (it goes with the dialog), or null.
ControlRef EmptiedPopUp(DialogRef dialog, short item, short menuID, MenuRef* menu)
{
    ControlRef popup = dialog ? UDialogUtils::GetItemControlHandle(dialog, item) : nullptr;
    *menu = popup ? GetMenu(menuID) : nullptr;
    if (!*menu) return nullptr;
    DeleteMenuItems(*menu, 1, CountMenuItems(*menu));
    SetControlPopupMenuHandle(popup, *menu);
    KeepThePopUpMenuWithTheDialog(dialog, item);
    return popup;
}

void Refresh(ControlRef popup, MenuRef menu, int value)
{
    SetControlPopupMenuHandle(popup, menu);
    SetControl32BitMinimum(popup, 1);
    SetControl32BitMaximum(popup, CountMenuItems(menu));
    SetControl32BitValue(popup, value);
}

} // namespace

int FillPopUpWithTexts(DialogRef dialog, short item, short menuID, const std::vector<std::string>& texts, int value)
{
    MenuRef menu = nullptr;
    ControlRef popup = EmptiedPopUp(dialog, item, menuID, &menu);
    if (!popup) return 0;
    for (const std::string& text : texts) {
        CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
        // Bytes that are not valid UTF-8 make the first creation fail with null; Mac Roman has a
        // character for each byte, so such a text still gets its entry.
        if (!s) s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingMacRoman);
        AppendMenuItemTextWithCFString(menu, s, 0, 0, nullptr);
        if (s) CFRelease(s);
    }
    Refresh(popup, menu, value);
    return 1;
}

CFStringEncoding* FillPopUpWithEncodings(DialogRef dialog, short item, short menuID, int* count)
{
    if (count) *count = 0;
    MenuRef menu = nullptr;
    ControlRef popup = EmptiedPopUp(dialog, item, menuID, &menu);
    if (!popup) return nullptr;
    CFStringEncoding* table = CreateTextEncodingListAndPopulatePopupControlWithAssociatedNames(popup);
    if (!table) SendCharMessage("asx e null ");
    // The value is read before Refresh runs, so the entry chosen while the list was filled
    // survives the new range.
    Refresh(popup, menu, GetControl32BitValue(popup));
    if (count) *count = CountMenuItems(menu);
    return table;
}
