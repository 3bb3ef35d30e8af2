// The viewer's line menus' items and icons.
#include "viewer/interaction/LineMenus.h"

#include "app/application/ApplicationDrawingResources.h"
#include "foundation/log/ErrorLog.h"

int ConnectorTypeOfItem(int item)
{
    // Indexed directly by the one-based item, so entry 0 is only filler and each separator holds
    // -1: item 7 gives type 5, item 16 gives 13.
    static constexpr int kTypes[23] = {-1, 0,  1,  2,  3,  4,  -1, 5,  6,  7,  8,  9,
                                       10, 11, 12, -1, 13, 14, -1, 15, 16, 17, 18};
    return item >= 1 && item <= 22 ? kTypes[item] : -1;
}

// Undone by ThicknessOfItem: code 3 goes to item 5 and comes back as 3. Item 2 carries no pen.
int ItemOfThickness(int code) { return code == 255 ? 1 : code >= 1 && code <= 6 ? code + 2 : 0; }

int ThicknessOfItem(int item) { return item == 1 ? 255 : item >= 3 && item <= 8 ? item - 2 : -1; }

void ShowTheConnectorIcons(MenuRef menu)
{
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    if (!menu || !app) return;
    // An icon that can't be had is passed over without a log entry, and its item stays as it was.
    auto show = [&](int item, int icon) {
        if (OpaqueIconRef* ref = app->GetViewersIconRef(icon))
            SetMenuItemIconHandle(menu, MenuItemIndex(item), kMenuIconRefType, reinterpret_cast<Handle>(ref));
    };
    for (int i = 1; i <= 5; ++i) show(i, 160 + i);
    for (int i = 7; i <= 14; ++i) show(i, 159 + i);
    show(16, 186);
    show(17, 187);
    // Gives icons 170 to 173, the same ones items 11 to 14 received above.
    for (int i = 19; i <= 22; ++i) show(i, 151 + i);
}

void ShowTheThicknessIcons(MenuRef menu)
{
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    if (!menu || !app) return;
    static constexpr int kItems[7] = {1, 3, 4, 5, 6, 7, 8};
    // Runs parallel to kItems and kFailures; items 1 and 3 share icon 43. A failure doesn't stop
    // the remaining items.
    static constexpr int kIcons[7] = {43, 43, 44, 45, 46, 47, 48};
    static const char* const kFailures[7] = {"BS227", "BS228", "BS229", "BS230", "BS231", "BS232", "BS233"};
    for (int k = 0; k < 7; ++k) {
        CIcon** icon = app->GetApplicationMenuIconHandle(kIcons[k]);
        if (!icon || SetMenuItemIconHandle(menu, MenuItemIndex(kItems[k]), kMenuColorIconType,
                                           reinterpret_cast<Handle>(icon)) != noErr)
            SendCharMessage(kFailures[k]);
    }
}

void ShowTheLineTypeIcons(MenuRef menu)
{
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    if (!menu || !app) return;
    bool failed = false;
    for (int t = 0; t < 24; ++t) {
        // Line types count from 0 and menu items from 1, so type 0 sits on item 1.
        CIcon** icon = app->GetApplicationLineTypeIconHandle(t);
        if (!icon || SetMenuItemIconHandle(menu, MenuItemIndex(t + 1), kMenuColorIconType,
                                           reinterpret_cast<Handle>(icon)) != noErr)
            failed = true;
    }
    if (failed) SendCharMessage("BS234");
}

void RemoveOurMenu(MenuRef menu)
{
    // DeleteMenu goes by id alone, so the menu listed under that id must first prove to be this
    // one.
    if (menu && GetMenuHandle(GetMenuID(menu)) == menu) DeleteMenu(GetMenuID(menu));
}
