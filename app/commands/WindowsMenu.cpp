// The Windows-menu commands of the application object: zooming and minimising the front
// window, and bringing forward, minimising or expanding the registered windows by type.
#include "app/application/ApplicationCommands.h"
#include "app/documents/Documents.h"
#include "app/menus/ApplicationMenus.h"
#include "app/window/BaseWindow.h"
#include "foundation/log/ErrorLog.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

namespace {
const int kAllButTheFront = 255;
} // namespace

// Codes 1 and 2 act on the front window through its object, while 3 to 17 go to the registry. Each
// run of six codes indexes the same category table, so 6 minimises and 13 brings forward the type
// at index 2. A code outside 1 to 17 falls through without effect.
void ApplicationCommands::WindowsMenuCommand(int code)
{
    if (IsQuitMenuDisabled()) {
        Core_Sys_Beep(100);
        return;
    }
    BXPrimaryVirtualDataItemList* registry = GetPrimaryList();
    if (code == 1 || code == 2) {
        WindowRef front = FrontNonFloatingWindow();
        BaseWindow* object = FrontWindowObject();
        if (!front || !object) return;
        if (code == 2) {
            object->CollapseTheWindow(1);
            return;
        }
        SetPort(GetWindowPort(front));
        object->ZoomWindow();
        object->ZoomWindowExtras();
        // Read after the zoom, so that the invalidated area is that of the window's new size.
        Rect bounds;
        GetWindowPortBounds(front, &bounds);
        InvalWindowRect(front, &bounds);
        return;
    }
    if (!registry) return;
    if (code == 3)
        registry->MoveAllRegisteredWindowsToFront();
    else if (code >= 4 && code <= 9)
        registry->MinimizeAllWindowsOfType(kWindowCategoryTypes[code - 4]);
    else if (code == 10)
        registry->MinimizeAllWindowsOfType(kAllButTheFront);
    else if (code >= 11 && code <= 16)
        registry->BringToFrontAllWindowsOfType(kWindowCategoryTypes[code - 11]);
    else if (code == 17)
        registry->BringToFrontAllWindowsOfType(kAllButTheFront);
}

int ApplicationMenus::PosOfFirstFileInWindowsMenu() { return TheWindowsMenuFirstWindowItem; }

void ApplicationCommands::MoveRegisteredWindowToFront(int index)
{
    if (BXPrimaryVirtualDataItemList* registry = GetPrimaryList()) registry->MoveRegisteredWindowToFront(index);
}

void ApplicationMenus::EnableDisableWindowsMenu(int enable)
{
    MenuRef menu = GetMenuHandle(kWindowsMenuID);
    if (!menu) return;
    // Item 0 stands for the menu as a whole, so the items keep their own state.
    if (enable)
        EnableMenuItem(menu, 0);
    else
        DisableMenuItem(menu, 0);
}

void ApplicationMenus::KillAnyWindowsServicePaletteWindowsMenuItemHangover()
{
    MenuRef menu = GetMenuHandle(kWindowsMenuID);
    if (menu) {
        // Deleting an item moves the later ones up, so the same position is deleted on each pass.
        // With the first window item two places past the constant the loop runs twice; when both
        // are equal it does not run.
        for (int n = TheWindowsMenuFirstWindowItem - kFirstWindowItemWithoutPalettes; n > 0; --n)
            DeleteMenuItem(menu, kFirstWindowItemWithoutPalettes);
    }
    // Reset even when the menu is not found, so the stored position cannot stay shifted.
    TheWindowsMenuFirstWindowItem = kFirstWindowItemWithoutPalettes;
}

int ApplicationCommands::IsSourceOrDataBaseOrViewerFileAlreadyInUse(char* name, FSSpec* file, BaseWindow* except)
{
    BXPrimaryVirtualDataItemList* registry = GetPrimaryList();
    // With no registry, or nothing registered, no file can be in use.
    if (!registry || registry->GetNumberOfRegistrants() == 0) return 0;
    return registry->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, file, except);
}
