#pragma once
// The application's menus: their numbers and the item numbers the code relies on. The
// operations are members of the application object (GlobalApplicationClass.h, block
// "menus"); this header adds the menu numbers and the menu-populate callback.
#include "platform/events/EventHandlers.h"

enum : short {
    kAppleMenuID = 128,
    kFileMenuID = 193,
    kEditMenuID = 130,
    kWindowsMenuID = 131,
    kTextMenuID = 143,
    kFontMenuID = 144,
    kWindowsBringToFrontMenuID = 180,
    kWindowsMinimizeMenuID = 181,
    kRecentFilesMenuID = 191,
    kViewerMenuID = 1245,
    kArrangeMenuID = 1246,
    kWorkSheetMenuID = 1255,
    kDataBaseMenuID = 1253,
    kDataManipulatorMenuID = 178,
    kMergeModuleMenuID = 141,
};

// The Windows menu's own items; the window items follow them.
inline constexpr int kWindowsMenuResourceItems = 11;
inline constexpr int kFirstWindowItemWithoutPalettes = 12;
// The item that toggles the message lister palette.
inline constexpr int kWindowsMessageListerItem = 10;
// The window types of the window categories, in the order the registry counts them and the
// Windows submenus list them: worksheets, databases, viewers, data manipulators, and two
// types no window of the system has.
inline constexpr int kWindowCategoryTypes[6] = {2, 3, 1, 7, 9, 10};

// The menu-populate handler (user data: the application object); always answers noErr.
OSStatus MyMenuEventCallback(EventHandlerCallRef callRef, EventRef event, void* application);

// Runs the application's AdjustMenus (the widgets' hook before a menu of the bar opens).
void RunTheApplicationsMenuAdjustment();
