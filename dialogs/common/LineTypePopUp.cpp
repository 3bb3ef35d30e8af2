/*
 * Opens a pop-up menu of line types at a dialog button and returns the picked item, making the
 * menu for the call and disposing of it before returning.
 */
#include "dialogs/common/LineTypePopUp.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/platform/DrawingUtilities.h"
#include "platform/core/CFString.h"
#include "platform/menus/Menus.h"
#include "viewer/interaction/LineMenus.h"

int ChooseLineTypeFromMenu(ControlRef button, CGrafPtr port, int current)
{
    if (!button) return 0;
    MenuRef menu = GetMenu(kLineTypeMenuID);
    if (!menu) return 0;
    SetMenuFont(menu, 0, 12);
    ShowTheLineTypeIcons(menu);
    if (CountMenuItems(menu) < kLineTypeMenuEntries) {
        CFStringRef text = PlatformCFStringCreateWithUTF8("No Line");
        AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
        if (text) CFRelease(text);
    }
    Rect bounds{};
    GetControlBounds(button, &bounds);
    Point at{static_cast<int16_t>(bounds.top + (bounds.bottom - bounds.top) / 2), bounds.left};
    {
        // LocalToGlobal works in the current port, so the button's port has to be current for the
        // conversion.
        PortScope scope(port);
        LocalToGlobal(&at);
    }
    const short initial = static_cast<short>(current >= 1 && current <= kLineTypeMenuEntries ? current : 1);
    // PopUpMenuSelect needs the menu in the menu list; hierMenu puts it there without a title in
    // the menu bar.
    InsertMenu(menu, hierMenu);
    // The low word of the answer is the item, the high word the menu ID.
    const int32_t chosen = bx_PopUpMenuSelect(menu, static_cast<short>(at.v), static_cast<short>(at.h), initial) & 0xFFFF;
    RemoveOurMenu(menu);
    DisposeMenu(menu);
    return chosen >= 1 && chosen <= kLineTypeMenuEntries ? chosen : 0;
}
