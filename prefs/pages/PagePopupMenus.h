#pragma once
// The pop-up menus of a settings dialog's items: each pop-up item gets its own copy of its
// menu resource (so a page that adds or removes entries changes no other dialog), and the
// copies go back and are disposed of before the dialog's controls are.
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"

#include <utility>
#include <vector>

class PagePopupMenus {
public:
    PagePopupMenus() = default;
    ~PagePopupMenus() { GiveBack(); }
    PagePopupMenus(const PagePopupMenus&) = delete;
    PagePopupMenus& operator=(const PagePopupMenus&) = delete;

    // Gives pop-up `item` its copy of menu `menuID` and selects `value`; 0 when the item or
    // the menu is missing.
    int Lend(DialogRef dialog, short item, short menuID, short value);
    // Detaches and disposes of every copy (the destructor does it too).
    void GiveBack();

private:
    std::vector<std::pair<ControlRef, MenuRef>> lent;
};
