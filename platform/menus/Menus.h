#pragma once
// Menus. Every menu is a model (MenuModel.h): items with UTF-8 texts, command IDs, key
// equivalents, marks, enabled states, icons and submenus. The menu list holds the bar's
// menus in order and the hierarchical menus apart. On a display the bar is shown as a
// GtkMenuBar in every document window and in the menu-bar window shown while no document
// is open; headless the menus stay models and every call behaves the same.
//
// Texts given as Pascal strings are UTF-8 when they are valid UTF-8 and Mac Roman
// otherwise (so the Mac Roman ellipsis 0xC9 arrives as "…"); texts read back into a Str255
// are UTF-8, cut at a character boundary within 255 bytes.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"

#include <cstdint>

typedef int16_t MenuID;
typedef MenuRef MenuHandle;
typedef Handle MenuBarHandle;
typedef uint32_t MenuAttributes;
typedef uint32_t MenuItemAttributes;
typedef uint32_t OptionBits;
typedef int16_t CharParameter;

enum : MenuAttributes { kMenuAttrExcludesMarkColumn = 1u << 0, kMenuAttrAutoDisable = 1u << 2 };
enum : MenuItemAttributes {
    kMenuItemAttrDisabled = 1u << 0,
    kMenuItemAttrIconDisabled = 1u << 1,
    kMenuItemAttrSubmenuParentChoosable = 1u << 2,
    kMenuItemAttrDynamic = 1u << 3,
    kMenuItemAttrNotPreviousAlternate = 1u << 4,
    kMenuItemAttrHidden = 1u << 5,
    kMenuItemAttrSeparator = 1u << 6,
    kMenuItemAttrSectionHeader = 1u << 7,
    kMenuItemAttrIgnoreMeta = 1u << 8,
};

// InsertMenu positions.
enum : MenuID { hierMenu = -1, kInsertHierarchicalMenu = -1 };

// Item modifiers (SetMenuItemModifiers): the command key is implied unless kMenuNoCommandModifier.
enum : uint8_t {
    kMenuNoModifiers = 0,
    kMenuShiftModifier = 1u << 0,
    kMenuOptionModifier = 1u << 1,
    kMenuControlModifier = 1u << 2,
    kMenuNoCommandModifier = 1u << 3,
};

// Mark characters.
inline constexpr int16_t noMark = 0, checkMark = 0x12, diamondMark = 0x13, appleMark = 0x14, kMenuBulletMark = 0xA5;

// Key glyphs of the function keys (SetMenuItemKeyGlyph); an item given one of them fires on
// that function key.
enum : int16_t {
    kMenuNullGlyph = 0x00,
    kMenuF1Glyph = 0x6F,
    kMenuF2Glyph = 0x70,
    kMenuF3Glyph = 0x71,
    kMenuF4Glyph = 0x72,
    kMenuF5Glyph = 0x73,
    kMenuF6Glyph = 0x74,
    kMenuF7Glyph = 0x75,
    kMenuF8Glyph = 0x76,
    kMenuF9Glyph = 0x77,
    kMenuF10Glyph = 0x78,
    kMenuF11Glyph = 0x79,
    kMenuF12Glyph = 0x7A,
};

// Icon types (SetMenuItemIconHandle).
inline constexpr uint8_t kMenuNoIcon = 0, kMenuIconType = 1, kMenuShrinkIconType = 2, kMenuSmallIconType = 3,
                         kMenuColorIconType = 4, kMenuIconSuiteType = 5, kMenuIconRefType = 6,
                         kMenuCGImageRefType = 7;

// CreateStandardFontMenu options.
enum : OptionBits { kHierarchicalFontMenuOption = 1u << 0 };

inline constexpr OSStatus menuPropertyInvalidErr = -5603, menuPropertyNotFoundErr = -5604, menuNotFoundErr = -5620,
                          menuUsesSystemDefErr = -5621, menuItemNotFoundErr = -5622, menuInvalidErr = -5623;

// The Help menu's ID (the last menu of the bar; the application's own items go first).
constexpr MenuID kHelpMenuID = 32000;

// ---- Menus -------------------------------------------------------------------------------
// A new menu from a 'menu' record of the resource files; null when there is none.
MenuRef GetMenu(int16_t resourceID);
MenuRef NewMenu(MenuID menuID, ConstStr255Param title);
OSStatus CreateNewMenu(MenuID menuID, MenuAttributes attributes, MenuRef* outMenu);
// Takes the menu out of the menu list and frees it (its widgets go too).
void DisposeMenu(MenuRef menu);
OSStatus RetainMenu(MenuRef menu);
OSStatus ReleaseMenu(MenuRef menu);
bool IsValidMenu(MenuRef menu);
MenuID GetMenuID(MenuRef menu);
void SetMenuID(MenuRef menu, MenuID menuID);
OSStatus SetMenuTitleWithCFString(MenuRef menu, CFStringRef title);
OSStatus CopyMenuTitleAsCFString(MenuRef menu, CFStringRef* outTitle);
void SetMenuTitle(MenuRef menu, ConstStr255Param title);
// Menus are drawn in the theme's font; the size is kept for pop-ups.
OSStatus SetMenuFont(MenuRef menu, int16_t fontID, uint16_t fontSize);
OSStatus GetMenuFont(MenuRef menu, int16_t* outFontID, uint16_t* outFontSize);

// ---- The menu list -----------------------------------------------------------------------
// A menu bar record of the resource files as a handle of its menu IDs; null when none.
// SetMenuBar loads the menus that are not in the list yet.
MenuBarHandle GetNewMBar(int16_t menuBarID);
// Makes the bar's menus (in order) the menu bar; hierarchical menus stay.
void SetMenuBar(MenuBarHandle menuBar);
// A handle listing the current bar's menu IDs.
MenuBarHandle GetMenuBar();
OSStatus DisposeMenuBar(MenuBarHandle menuBar);
void ClearMenuBar();
// beforeID: the menu goes before that menu of the bar; 0 (or an ID not in the bar) at the
// end; hierMenu (-1) among the hierarchical menus. A menu already in the list, or whose ID
// a listed menu has, stays out.
void InsertMenu(MenuRef menu, MenuID beforeID);
void DeleteMenu(MenuID menuID);
MenuRef GetMenuHandle(MenuID menuID);
MenuRef GetMenuRef(MenuID menuID);
int16_t CountMenus(); // menus in the bar
void DrawMenuBar();
void InvalMenuBar();
void HiliteMenu(MenuID menuID);
MenuID GetHilitedMenu();

// ---- Choosing ----------------------------------------------------------------------------
// The menu ID in the high word and the item in the low word; 0 when nothing was chosen.
// MenuSelect answers the item chosen in a menu bar, which reached the event queue as a
// mouse-down in the menu bar (FindWindow answers inMenuBar for it).
int32_t MenuSelect(Point startPoint);
// Key equivalents: the command key with the item's modifiers, or a function key with the
// item's modifiers (kMenuNoCommandModifier) looked up in the bar's menus and their submenus.
int32_t MenuEvent(const EventRecord* event);
int32_t MenuKey(CharParameter ch);
// Pops the menu up with item `popUpItem` at the global point. A lost grab or Escape ends it
// with no choice. In tests the answer is the scripted pop-up answer.
int32_t PopUpMenuSelect(MenuRef menu, int16_t top, int16_t left, int16_t popUpItem);
// The Help menu (made on first use, inserted at the end of the bar); the first item the
// application may use (1: the menu starts empty).
OSStatus HMGetHelpMenu(MenuRef* outHelpMenu, MenuItemIndex* outFirstCustomItemIndex);

// ---- Items -------------------------------------------------------------------------------
uint16_t CountMenuItems(MenuRef menu);
// Item 0 is the whole menu.
void EnableMenuItem(MenuRef menu, MenuItemIndex item);
void DisableMenuItem(MenuRef menu, MenuItemIndex item);
bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex item);
void EnableAllMenuItems(MenuRef menu);
void DisableAllMenuItems(MenuRef menu);
void EnableMenuCommand(MenuRef menu, MenuCommand command);
void DisableMenuCommand(MenuRef menu, MenuCommand command);
bool IsMenuCommandEnabled(MenuRef menu, MenuCommand command);
void CheckMenuItem(MenuRef menu, int16_t item, Boolean checked);
void SetItemMark(MenuRef menu, int16_t item, CharParameter markChar);
void GetItemMark(MenuRef menu, int16_t item, CharParameter* markChar);
void SetMenuItemText(MenuRef menu, int16_t item, ConstStr255Param text);
void GetMenuItemText(MenuRef menu, int16_t item, Str255 text);
OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex item, CFStringRef text);
OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex item, CFStringRef* outText);
OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemIndex afterItem,
                                        MenuItemAttributes attributes, MenuCommand command);
OSStatus AppendMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemAttributes attributes,
                                        MenuCommand command, MenuItemIndex* outNewItem);
// Metacharacters: ";" (or Return) separates items, "-" alone is a separator, "(" disables,
// "/x" sets the command key, "!c" the mark, "^n" the icon, "<s" a style (ignored).
void InsertMenuItem(MenuRef menu, ConstStr255Param itemText, int16_t afterItem);
void AppendMenu(MenuRef menu, ConstStr255Param itemText);
// Texts taken literally (no metacharacters).
void InsertMenuItemText(MenuRef menu, ConstStr255Param itemText, MenuItemIndex afterItem);
void AppendMenuItemText(MenuRef menu, ConstStr255Param itemText);
void DeleteMenuItem(MenuRef menu, int16_t item);
OSStatus DeleteMenuItems(MenuRef menu, MenuItemIndex firstItem, ItemCount numItems);
OSStatus GetMenuItemCommandID(MenuRef menu, MenuItemIndex item, MenuCommand* outCommandID);
OSStatus SetMenuItemCommandID(MenuRef menu, MenuItemIndex item, MenuCommand commandID);
// The index-th (from 1) item carrying the command, in this menu (and its submenus) or,
// with a null menu, in the bar's menus and then the hierarchical menus.
OSStatus GetIndMenuItemWithCommandID(MenuRef menu, MenuCommand commandID, uint32_t itemIndex, MenuRef* outMenu,
                                     MenuItemIndex* outIndex);
void SetItemCmd(MenuRef menu, int16_t item, CharParameter cmdChar);
void GetItemCmd(MenuRef menu, int16_t item, CharParameter* cmdChar);
OSStatus SetMenuItemCommandKey(MenuRef menu, MenuItemIndex item, Boolean virtualKey, uint16_t key);
OSStatus SetMenuItemKeyGlyph(MenuRef menu, int16_t item, int16_t glyph);
OSStatus SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, uint8_t modifiers);
OSStatus GetMenuItemModifiers(MenuRef menu, MenuItemIndex item, uint8_t* outModifiers);
OSStatus SetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID hierID);
OSStatus GetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID* outHierID);
OSStatus SetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex item, MenuRef hierMenu);
OSStatus GetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex item, MenuRef* outHierMenu);
// The icon is kept by reference (a CIconHandle or IconRef the caller owns).
OSStatus SetMenuItemIconHandle(MenuRef menu, MenuItemIndex item, uint8_t iconType, Handle iconHandle);
OSStatus GetMenuItemIconHandle(MenuRef menu, MenuItemIndex item, uint8_t* outIconType, Handle* outIconHandle);
OSStatus SetMenuItemRefCon(MenuRef menu, MenuItemIndex item, URefCon refCon);
OSStatus GetMenuItemRefCon(MenuRef menu, MenuItemIndex item, URefCon* outRefCon);
OSStatus ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes setThese,
                                  MenuItemAttributes clearThese);
// The item's attributes as they stand: kMenuItemAttrSeparator for every separator, however it
// was made ("-" in a text, a resource's separator line, the attribute), and
// kMenuItemAttrDisabled for an item that is disabled and no separator, so code that walks a
// menu tells a separator from an item it may enable.
OSStatus GetMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes* outAttributes);
// The installed font families (from Pango, sorted) appended after `afterItem`, each item's
// text the family name. Fonts are never given submenus here: outHierMenuCount answers 0.
OSStatus CreateStandardFontMenu(MenuRef menu, MenuItemIndex afterItem, MenuID firstHierMenuID, OptionBits options,
                                ItemCount* outHierMenuCount);

// ---- Tracking events ---------------------------------------------------------------------
// Sent to the menu's event target (class 'menu', the menu as kEventParamDirectObject) while
// a pop-up runs: begin and end tracking around it, and a raw key down (class 'keyb',
// kEventParamKeyCode) for each key pressed in it.
enum : uint32_t {
    kEventMenuBeginTracking = 1,
    kEventMenuEndTracking = 2,
    kEventMenuMeasureItemWidth = 100,
    kEventMenuMeasureItemHeight = 101,
    kEventMenuDrawItemContent = 103,
};
enum : uint32_t { kMenuDismissedByCancelMenuTracking = 5 };
// Ends the running pop-up of the menu at once: the pop-up answers no choice.
OSStatus CancelMenuTracking(MenuRef rootMenu, Boolean inImmediate, uint32_t inDismissalReason);

// ---- Our own -------------------------------------------------------------------------------
// An item's text as UTF-8 (null when there is no such item; valid until the item changes).
const char* GetMenuItemTextUTF8(MenuRef menu, MenuItemIndex item);
// The application's menu adjustment, run before a menu of the bar opens (after the 'menu' 9
// event has gone to the menu's handlers and the application's).
void SetMenuAdjustmentHook(void (*hook)());
// Disposes of every menu and empties the menu list (test set-up).
void ResetMenusForTesting();
