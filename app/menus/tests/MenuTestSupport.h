#pragma once
// What the menu tests share: the menus loaded as the start-up loads them, and test windows
// built without a platform window.
#include "app/application/StartupTables.h"
#include "app/window/BaseWindow.h"
#include "platform/menus/MenuModel.h"
#include "platform/menus/Menus.h"

#include <initializer_list>
#include <string>

namespace menutest {

// Empties the menu list and loads menu bar 196 and the fixed menus from the start-up's own
// table: the Text and Windows menus at the end of the bar, the rest hierarchical.
inline void LoadTheFixedMenus()
{
    ResetMenusForTesting();
    MenuBarHandle bar = GetNewMBar(196);
    if (bar) {
        SetMenuBar(bar);
        DisposeMenuBar(bar);
    }
    for (const StartupMenuRow& row : kStartupMenus)
        if (MenuRef m = GetMenu(static_cast<int16_t>(row.id))) InsertMenu(m, row.menuBar ? 0 : hierMenu);
}

// Fills the Windows menu (131) up to the most items a menu holds, so that no window's item
// can be inserted any more; answers the item count before, for RestoreTheWindowsMenuTo.
inline int FillTheWindowsMenu()
{
    MenuRef m = GetMenuHandle(131);
    if (!m) return 0;
    const int before = CountMenuItems(m);
    CFStringRef text = CFStringCreateWithCString(nullptr, "filler", kCFStringEncodingUTF8);
    while (AppendMenuItemTextWithCFString(m, text, 0, 0, nullptr) == noErr) {}
    CFRelease(text);
    return before;
}

inline void RestoreTheWindowsMenuTo(int count)
{
    MenuRef m = GetMenuHandle(131);
    if (m && CountMenuItems(m) > count)
        DeleteMenuItems(m, static_cast<MenuItemIndex>(count + 1), CountMenuItems(m) - static_cast<ItemCount>(count));
}

// The item's own enabled flag (item 0: the menu's); -1 when there is no such item.
inline int ItemState(int menuID, int item)
{
    MenuRef m = GetMenuHandle(static_cast<MenuID>(menuID));
    if (!m) return -1;
    if (item == 0) return m->enabled ? 1 : 0;
    MenuItemRecord* r = menu_model::Item(m, item);
    return r ? (r->enabled ? 1 : 0) : -1;
}

inline bool ItemChecked(int menuID, int item)
{
    MenuItemRecord* r = menu_model::Item(GetMenuHandle(static_cast<MenuID>(menuID)), item);
    return r && r->mark == checkMark;
}

inline std::string ItemText(int menuID, int item)
{
    const char* t = GetMenuItemTextUTF8(GetMenuHandle(static_cast<MenuID>(menuID)), static_cast<MenuItemIndex>(item));
    return t ? t : "<none>";
}

// Sets every item of every listed menu, and the menu itself, to one state.
inline void SetAll(std::initializer_list<int> menus, bool enabled)
{
    for (int id : menus) {
        MenuRef m = GetMenuHandle(static_cast<MenuID>(id));
        if (!m) continue;
        if (enabled) EnableMenuItem(m, 0);
        else DisableMenuItem(m, 0);
        for (int i = 1; i <= CountMenuItems(m); ++i) {
            if (enabled) EnableMenuItem(m, static_cast<MenuItemIndex>(i));
            else DisableMenuItem(m, static_cast<MenuItemIndex>(i));
        }
    }
}

// A window of a given type, built with no platform window; records what reaches it.
class TestWindow : public BaseWindow {
public:
    explicit TestWindow(int type, int dialog = 0, int modality = kWindowModalityOrdinary) : dialog(dialog)
    {
        SetWindowModalityCode(modality);
        SetWindowType(type);
    }
    int AreYouADialogWindow() override { return dialog; }
    void AdjustMenus() override { ++adjusted; }
    int FillInYourAssociatedFile(FSSpec* file) override;
    void Adopt(WindowRef window) { platformWindow = window; }
    int dialog = 0;
    int adjusted = 0;
    const char* fileName = nullptr;  // the associated file's name, when it has one
};

}  // namespace menutest
