#pragma once
// The menu model: what every menu holds and the menu list (the bar's menus in order and
// the hierarchical menus), with no widgets. The menu calls of Menus.h work on it; the
// renderer (MenuRenderer.h) shows it. Every change that alters what a menu shows moves the
// model's revision on, so a renderer with nothing new to show does nothing.
#include "platform/core/RecordArena.h"
#include "platform/menus/Menus.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MenuItemRecord {
    std::string text;             // UTF-8
    bool separator = false;
    MenuCommand command = 0;
    uint32_t keyChar = 0;         // the command key's character (Unicode), 0 for none
    int virtualKey = -1;          // a virtual key code instead of a character, -1 for none
    int16_t glyph = 0;            // the key glyph shown
    uint8_t modifiers = 0;        // kMenu...Modifier bits
    int16_t mark = noMark;        // mark character code (checkMark, diamondMark, kMenuBulletMark, ...)
    bool enabled = true;
    MenuID submenu = 0;           // hierarchical menu ID, 0 for none
    uint8_t iconType = kMenuNoIcon;
    Handle icon = nullptr;
    bool ownsIcon = false;        // a colour icon the menu read from its resource
    URefCon refCon = 0;
    MenuItemAttributes attributes = 0;
};

struct OpaqueMenuRef {
    // An address once a menu's is never another menu's (platform/core/RecordArena.h).
    QUOREL_RECORD_IN_ARENA(OpaqueMenuRef)
    uint32_t magic = 0;
    MenuID id = 0;
    std::string title;            // UTF-8
    bool enabled = true;          // item 0: the whole menu
    MenuAttributes attributes = 0;
    std::vector<MenuItemRecord> items; // item n is items[n - 1]
    int16_t fontID = 0;
    uint16_t fontSize = 0;
    int32_t refCount = 1;
    uint64_t revision = 1;        // moves on with every visible change of this menu
};

namespace menu_model {

// A new live menu record, and its end (out of the menu list first; the record stays a
// while as a tombstone that every call refuses, platform/core/Tombstones.h).
MenuRef NewMenuRecord(MenuID id, std::string title);
void FreeMenuRecord(MenuRef menu);
// The menu if it is a live menu, else null.
OpaqueMenuRef* Live(MenuRef menu);
// Item n (from 1) of a live menu, else null.
MenuItemRecord* Item(MenuRef menu, int item);
// Item 0 is the menu; an item is enabled when it and its menu are.
bool ItemEnabled(MenuRef menu, int item);
// Marks a menu changed (and the model with it).
void Touch(MenuRef menu);

// Inserts one item after `afterItem` (clamped to the item count); answers its number or 0.
int InsertItem(MenuRef menu, MenuItemRecord item, int afterItem);
// Inserts the items the metacharacter text describes (UTF-8); answers how many.
int InsertItemsWithMetacharacters(MenuRef menu, std::string_view text, int afterItem);
// Parses one item's text with its metacharacters into a record.
MenuItemRecord ParseItemMetacharacters(std::string_view text);
int DeleteItem(MenuRef menu, int item);

// Pascal text in: UTF-8 when valid, else Mac Roman.
std::string TextFromPascal(ConstStr255Param text);
// UTF-8 out into a Str255, cut at a character boundary.
void TextToPascal(const std::string& text, Str255 out);

// The menu list.
struct MenuList {
    std::vector<MenuRef> bar;
    std::vector<MenuRef> hierarchical;
    uint64_t revision = 1;        // moves on with the list and with every menu's changes
    MenuID hilited = 0;
};
MenuList& TheMenuList();
// Inserts as InsertMenu does; 1 when inserted, 0 when already in the list or invalid.
int Insert(MenuRef menu, MenuID beforeID);
// Takes the menu with this ID out of the list; 1 when it was there.
int Remove(MenuID menuID);
// Takes this menu (by reference) out of the list.
void RemoveMenu(MenuRef menu);
MenuRef Find(MenuID menuID);

// Key equivalents. `ch` is the key's character (Unicode, 0 for none), `virtualKey` the key
// code, `modifiers` the event's (cmdKey, shiftKey, optionKey, controlKey). Looks in the
// bar's menus in order, each with its submenus; only enabled items of enabled menus answer.
// Answers menu ID << 16 | item, or 0.
int32_t LookUpKey(uint32_t ch, uint32_t virtualKey, uint16_t modifiers);

// The n-th item (from 1) with the command, in the menu and its submenus, or everywhere.
int FindCommand(MenuRef within, MenuCommand command, uint32_t index, MenuRef* outMenu, MenuItemIndex* outItem);

// The label text of an item's key (e.g. "Ctrl+Shift+S", "F5") as the menus show it.
std::string KeyLabel(const MenuItemRecord& item);

}  // namespace menu_model
