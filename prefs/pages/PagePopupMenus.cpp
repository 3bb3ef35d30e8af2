// Lending menu copies to the pop-up items of settings dialogs.
#include "prefs/pages/PagePopupMenus.h"

#include "platform/menus/Menus.h"

// Attaches a menu to a dialog's pop-up control and records the pair for GiveBack, returning 0 with
// nothing recorded if control or menu is unavailable. The range precedes the value because
// controls clamp values to their range.
int PagePopupMenus::Lend(DialogRef dialog, short item, short menuID, short value)
{
    ControlRef popUp = nullptr;
    if (!dialog || GetDialogItemAsControl(dialog, item, &popUp) != noErr || !popUp) return 0;
    MenuRef menu = GetMenu(menuID);
    if (!menu) return 0;
    SetControlPopupMenuHandle(popUp, menu);
    SetControlMinimum(popUp, 1);
    SetControlMaximum(popUp, CountMenuItems(menu));
    SetControlValue(popUp, value);
    lent.emplace_back(popUp, menu);
    return 1;
}

void PagePopupMenus::GiveBack()
{
    for (auto& [popUp, menu] : lent) {
        // Detached first, so the control never refers to a disposed menu.
        SetControlPopupMenuHandle(popUp, nullptr);
        DisposeMenu(menu);
    }
    lent.clear();
}
