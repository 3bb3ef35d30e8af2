/*
 * Keeps the application's menus as records in a shared menu list and answers the Menu Manager
 * calls on them. Setters change a record through Set, which marks the menu touched only when a
 * value differs; changes to titles, to a menu's on state or to the list also ask the renderer for
 * a pass of the loop. Choices come back as one 32-bit value, the menu ID in the high word and the
 * item number in the low word, whether from a queued click, a key or a pop-up. Items are numbered
 * from 1, and calls check that a menu is live before using its record.
 */
#include "platform/menus/Menus.h"

#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/icons/Icons.h"
#include "platform/menus/MenuModel.h"
#include "platform/menus/MenuRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/testing/ScriptedAnswers.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace menu_model;

namespace {

// Null until SetMenuAdjustmentHook gives one; PlatformRunMenuAdjustmentHook then does nothing.
void (*gAdjustmentHook)() = nullptr;

// Sets a field and marks the menu changed only when the value differs.
template <typename T, typename V>
void Set(MenuRef menu, T& field, const V& value)
{
    if (field == value) return;
    field = value;
    Touch(menu);
}

// Used where the bar itself may look different: titles, a menu's on state, which menus are in the
// list. Edits of an item's text, mark or key only touch the menu and do not come through here.
void Changed()
{
    MenuRendererModelChanged();
}

// A menu's title shows in the bar whether the menu is on, without the menu being opened (its
// items are brought up to date as it opens): a change of it is shown at the next idle moment.
// A title left off could not be opened, so the adjustment made as a menu opens never came to
// turn it on again.
void SetMenuOn(MenuRef menu, bool on)
{
    if (menu->enabled == on) return;
    menu->enabled = on;
    Touch(menu);
    Changed();
}

// Answers the first character of the text, with a to z folded to capitals so that keys match
// whatever their case. Letters outside ASCII keep their case. Empty text gives 0, which stands for
// no key.
uint32_t FirstCodePoint(const std::string& utf8)
{
    if (utf8.empty()) return 0;
    std::u16string u16;
    UTF8ToUTF16(utf8, &u16);
    if (u16.empty()) return 0;
    uint32_t c = u16[0];
    // A character above 0xFFFF arrives as two UTF-16 units and is joined here: 0xD83D, 0xDE00
    // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && u16.size() > 1) c = 0x10000 + ((c - 0xD800) << 10) + (u16[1] - 0xDC00);
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

// A Mac character code (a key or mark given as a CharParameter) as a Unicode character.
uint32_t CodePointOfMacChar(int16_t ch)
{
    // Only the low byte counts. Below 0x80 Mac Roman and Unicode agree, so no conversion is
    // needed; above it the byte goes through UTF-8, so 0x8E (é) becomes 0xE9.
    auto b = static_cast<unsigned char>(ch & 0xFF);
    if (b < 0x80) return (b >= 'a' && b <= 'z') ? b - 'a' + 'A' : b;
    char c = static_cast<char>(b);
    return FirstCodePoint(MacRomanToUTF8(std::string_view(&c, 1)));
}

// The way back from CodePointOfMacChar. Answers 0 when the character has no Mac Roman form, so a
// caller cannot tell that from an item with no key.
int16_t MacCharOfCodePoint(uint32_t c)
{
    if (c < 0x80) return static_cast<int16_t>(c);
    char buf[5] = {};
    std::u16string u16;
    // A code point above 0xFFFF does not fit one UTF-16 unit and is left out, so there is no
    // character to convert.
    if (c < 0x10000) u16.push_back(static_cast<char16_t>(c));
    std::string utf8;
    UTF16ToUTF8(u16, &utf8);
    std::string roman;
    if (!UTF8ToMacRoman(utf8, &roman) || roman.empty()) return 0;
    (void)buf;
    // The cast through unsigned char keeps codes from 0x80 up positive: 0x8E comes back as 142,
    // not -114.
    return static_cast<unsigned char>(roman[0]);
}

// Disposes of the icon only if the item owns it, as items built from resources do; a handle given
// by the application stays the application's. The icon field keeps its old value, so callers
// overwrite it or drop the record straight after. Clearing the flag keeps a second call from
// disposing of the icon twice.
void ReleaseItemIcon(MenuItemRecord& r)
{
    if (r.ownsIcon && r.icon) DisposeCIcon(reinterpret_cast<CIconHandle>(r.icon));
    r.ownsIcon = false;
}

// Covers the zero-based range from first up to but not including last, cut off at the end of the
// items.
void ReleaseItemIcons(MenuRef menu, size_t first, size_t last)
{
    for (size_t i = first; i < last && i < menu->items.size(); ++i) ReleaseItemIcon(menu->items[i]);
}

// Builds a new record from the parsed resource. The menu is not put in the menu list here; that is
// left to SetMenuBar or InsertMenu.
MenuRef MenuFromResource(const ResourceMenu& r)
{
    MenuRef m = NewMenuRecord(static_cast<MenuID>(r.id), r.title);
    for (const ResourceMenuItem& ri : r.items) {
        MenuItemRecord it;
        it.text = ri.text;
        it.separator = ri.separator;
        it.command = ri.command;
        it.keyChar = FirstCodePoint(ri.key);
        it.virtualKey = ri.virtualKey;
        it.modifiers = ri.modifiers;
        it.mark = ri.mark;
        // A separator is never enabled, whatever the resource says, so it cannot be chosen.
        it.enabled = !ri.disabled && !ri.separator;
        // Only the submenu's ID is kept. It is looked up when needed, so the submenu need not be
        // loaded yet.
        it.submenu = static_cast<MenuID>(ri.submenu);
        // An icon that cannot be loaded leaves the item without one rather than failing the menu.
        // A loaded icon belongs to the item and is disposed of with it.
        if (ri.iconID != 0) {
            if (CIconHandle icon = GetCIcon(static_cast<int16_t>(ri.iconID))) {
                it.iconType = kMenuColorIconType;
                it.icon = reinterpret_cast<Handle>(icon);
                it.ownsIcon = true;
            }
        }
        m->items.push_back(std::move(it));
    }
    return m;
}

}  // namespace

// ---- Menus -------------------------------------------------------------------------------

MenuRef GetMenu(int16_t resourceID)
{
    // Each call makes a separate menu, so two calls with the same resource ID give two records to
    // dispose of.
    const ResourceMenu* r = GetResourceMenu(resourceID);
    if (!r) return nullptr;
    return MenuFromResource(*r);
}

MenuRef NewMenu(MenuID menuID, ConstStr255Param title)
{
    return NewMenuRecord(menuID, TextFromPascal(title));
}

OSStatus CreateNewMenu(MenuID menuID, MenuAttributes attributes, MenuRef* outMenu)
{
    if (!outMenu) return paramErr;
    *outMenu = NewMenuRecord(menuID, std::string());
    (*outMenu)->attributes = attributes;
    return noErr;
}

// Frees the menu whatever its reference count; ReleaseMenu is the call that heeds the count. A
// menu that is no longer live is ignored, so disposing twice does nothing the second time.
void DisposeMenu(MenuRef menu)
{
    if (!Live(menu)) return;
    // The widgets, the event target and the icons are let go while the record still exists,
    // because each step is given the menu or reads its items. FreeMenuRecord has to come last.
    MenuRendererForgetMenu(menu);
    DisposeMenuEventTarget(menu);
    ReleaseItemIcons(menu, 0, menu->items.size());
    FreeMenuRecord(menu);
    Changed();
}

OSStatus RetainMenu(MenuRef menu)
{
    if (!Live(menu)) return menuInvalidErr;
    ++menu->refCount;
    return noErr;
}

OSStatus ReleaseMenu(MenuRef menu)
{
    if (!Live(menu)) return menuInvalidErr;
    // The last release disposes of the menu, after which the caller's reference must not be used.
    if (--menu->refCount <= 0) DisposeMenu(menu);
    return noErr;
}

bool IsValidMenu(MenuRef menu)
{
    return Live(menu) != nullptr;
}

MenuID GetMenuID(MenuRef menu)
{
    return Live(menu) ? menu->id : 0;
}

void SetMenuID(MenuRef menu, MenuID menuID)
{
    if (Live(menu)) Set(menu, menu->id, menuID);
}

OSStatus SetMenuTitleWithCFString(MenuRef menu, CFStringRef title)
{
    if (!Live(menu)) return menuInvalidErr;
    // A string with no UTF-8 form gives an empty title, not an error.
    const char* t = PlatformCFStringUTF8(title);
    Set(menu, menu->title, std::string(t ? t : ""));
    Changed();
    return noErr;
}

OSStatus CopyMenuTitleAsCFString(MenuRef menu, CFStringRef* outTitle)
{
    if (!Live(menu) || !outTitle) return menuInvalidErr;
    *outTitle = PlatformCFStringCreateWithUTF8(menu->title);
    return noErr;
}

void SetMenuTitle(MenuRef menu, ConstStr255Param title)
{
    if (!Live(menu)) return;
    Set(menu, menu->title, TextFromPascal(title));
    Changed();
}

OSStatus SetMenuFont(MenuRef menu, int16_t fontID, uint16_t fontSize)
{
    if (!Live(menu)) return menuInvalidErr;
    // Written directly rather than through Set, so a change of font does not mark the menu
    // touched.
    menu->fontID = fontID;
    menu->fontSize = fontSize;
    return noErr;
}

OSStatus GetMenuFont(MenuRef menu, int16_t* outFontID, uint16_t* outFontSize)
{
    if (!Live(menu)) return menuInvalidErr;
    if (outFontID) *outFontID = menu->fontID;
    if (outFontSize) *outFontSize = menu->fontSize;
    return noErr;
}

// ---- The menu list -----------------------------------------------------------------------

MenuBarHandle GetNewMBar(int16_t menuBarID)
{
    const ResourceMenuBar* bar = GetResourceMenuBar(menuBarID);
    if (!bar) return nullptr;
    // The count is capped at 0x7FFF so that it still reads as a positive signed 16-bit number.
    size_t n = std::min<size_t>(bar->menus.size(), 0x7FFF);
    Handle h = NewHandleClear(static_cast<Size>(2 + 2 * n));
    if (!h) return nullptr;
    auto* p = reinterpret_cast<unsigned char*>(*h);
    p[0] = static_cast<unsigned char>(n >> 8);
    p[1] = static_cast<unsigned char>(n);
    for (size_t i = 0; i < n; ++i) {
        auto id = static_cast<uint16_t>(bar->menus[i]);
        p[2 + 2 * i] = static_cast<unsigned char>(id >> 8);
        p[3 + 2 * i] = static_cast<unsigned char>(id);
    }
    return h;
}

// Replaces the bar with the menus named in the handle, reusing a menu that is already in the list
// and otherwise loading it by the same ID from the resources. IDs that give no menu are skipped.
// The handle is only read and stays the caller's.
void SetMenuBar(MenuBarHandle menuBar)
{
    if (!menuBar || !*menuBar) return;
    Size size = GetHandleSize(menuBar);
    if (size < 2) return;
    auto* p = reinterpret_cast<const unsigned char*>(*menuBar);
    size_t n = static_cast<size_t>((p[0] << 8) | p[1]);
    // The count is trusted no further than the handle reaches: a 6-byte handle that claims 5 menus
    // is read as (6 - 2) / 2 = 2.
    n = std::min(n, static_cast<size_t>((size - 2) / 2));
    MenuList& l = TheMenuList();
    std::vector<MenuRef> bar;
    for (size_t i = 0; i < n; ++i) {
        auto id = static_cast<MenuID>((p[2 + 2 * i] << 8) | p[3 + 2 * i]);
        // Looking in the list first keeps the menu's present state, such as its marks and disabled
        // items; a fresh load would bring back the resource's.
        MenuRef m = Find(id);
        if (!m) m = GetMenu(id);
        // A menu named twice goes in once, at its first place.
        if (m && std::find(bar.begin(), bar.end(), m) == bar.end()) bar.push_back(m);
    }
    // Menus that leave the bar stay alive (their owners dispose of them); a bar menu that
    // was hierarchical leaves that list.
    for (MenuRef m : bar) {
        auto it = std::find(l.hierarchical.begin(), l.hierarchical.end(), m);
        if (it != l.hierarchical.end()) l.hierarchical.erase(it);
    }
    // The Help menu stays, last.
    if (MenuRef help = Find(kHelpMenuID)) {
        bar.erase(std::remove(bar.begin(), bar.end(), help), bar.end());
        bar.push_back(help);
    }
    l.bar = std::move(bar);
    // A change in which menus the list holds is counted here, apart from the touch marks on single
    // menus.
    ++l.revision;
    Changed();
}

// Writes the present bar in the layout SetMenuBar reads, so a bar can be saved and put back later.
// Hierarchical menus are not included, and the menus must stay alive in the meantime to come back
// with their state.
MenuBarHandle GetMenuBar()
{
    MenuList& l = TheMenuList();
    size_t n = l.bar.size();
    Handle h = NewHandleClear(static_cast<Size>(2 + 2 * n));
    if (!h) return nullptr;
    auto* p = reinterpret_cast<unsigned char*>(*h);
    p[0] = static_cast<unsigned char>(n >> 8);
    p[1] = static_cast<unsigned char>(n);
    for (size_t i = 0; i < n; ++i) {
        auto id = static_cast<uint16_t>(l.bar[i]->id);
        p[2 + 2 * i] = static_cast<unsigned char>(id >> 8);
        p[3 + 2 * i] = static_cast<unsigned char>(id);
    }
    return h;
}

OSStatus DisposeMenuBar(MenuBarHandle menuBar)
{
    if (menuBar) DisposeHandle(menuBar);
    return noErr;
}

// Empties the bar without disposing of its menus, and leaves the hierarchical menus in place.
void ClearMenuBar()
{
    MenuList& l = TheMenuList();
    l.bar.clear();
    ++l.revision;
    Changed();
}

void InsertMenu(MenuRef menu, MenuID beforeID)
{
    if (Insert(menu, beforeID)) Changed();
}

void DeleteMenu(MenuID menuID)
{
    if (Remove(menuID)) Changed();
}

MenuRef GetMenuHandle(MenuID menuID)
{
    return Find(menuID);
}

MenuRef GetMenuRef(MenuID menuID)
{
    return Find(menuID);
}

int16_t CountMenus()
{
    return static_cast<int16_t>(TheMenuList().bar.size());
}

// Updates the bars at once, where InvalMenuBar leaves it to the next pass of the loop.
void DrawMenuBar()
{
    MenuRendererSync();
}

void InvalMenuBar()
{
    MenuRendererModelChanged();
}

// Only records the ID for GetHilitedMenu; nothing is redrawn. MenuEvent and MenuKey call it when a
// key finds an item.
void HiliteMenu(MenuID menuID)
{
    TheMenuList().hilited = menuID;
}

MenuID GetHilitedMenu()
{
    return TheMenuList().hilited;
}

// ---- Choosing ----------------------------------------------------------------------------

int32_t MenuSelect(Point startPoint)
{
    // No tracking happens here. The user has already chosen in the GTK menu, and the choice was
    // queued as a mouse-down at a point; that point is what finds it again.
    return MenuRendererTakeChoice(startPoint);
}

// Finds the item whose command key the event matches. For item 3 of menu 129 the answer is (129 <<
// 16) | 3 = 8454147; 0 means no match.
int32_t MenuEvent(const EventRecord* event)
{
    if (!event) return 0;
    uint32_t ch = 0;
    if (event->text[0] != '\0') {
        // The event's text is preferred to the character code because it can hold characters
        // outside Mac Roman. strnlen stops at the end of the array when the text fills it with no
        // final zero.
        ch = FirstCodePoint(std::string(event->text, strnlen(event->text, sizeof event->text)));
    } else {
        ch = CodePointOfMacChar(static_cast<int16_t>(event->message & charCodeMask));
    }
    // A function key has no character of its own to match.
    if ((event->message & charCodeMask) == kFunctionKeyCharCode) ch = 0;
    // Control characters are no command keys either. With ch at 0 the virtual key can still find
    // an item.
    if (ch < 0x20) ch = 0;
    int32_t result = LookUpKey(ch, event->virtualKey, static_cast<uint16_t>(event->modifiers));
    if (result) HiliteMenu(static_cast<MenuID>(result >> 16));
    return result;
}

int32_t MenuKey(CharParameter ch)
{
    // There is only a character here, so 0xFFFF is passed where MenuEvent gives the real key code,
    // and the command key is taken as held down.
    int32_t result = LookUpKey(CodePointOfMacChar(ch), 0xFFFF, cmdKey);
    if (result) HiliteMenu(static_cast<MenuID>(result >> 16));
    return result;
}

namespace {
// The menu whose pop-up a handler cancelled while it ran.
MenuRef TheCancelledMenu = nullptr;

// Builds an event with the menu as its direct object, sends it to the menu's own target and
// releases it. The key code goes along only with keyboard events. If the event cannot be made,
// nothing is sent and the caller is not told.
void SendTrackingEvent(MenuRef menu, uint32_t eventClass, uint32_t kind, uint32_t key)
{
    EventRef event = nullptr;
    if (CreateEvent(nullptr, eventClass, kind, 0, kEventAttributeNone, &event) != noErr || !event) return;
    SetEventParameter(event, kEventParamDirectObject, typeMenuRef, sizeof menu, &menu);
    if (eventClass == kEventClassKeyboard) SetEventParameter(event, kEventParamKeyCode, typeUInt32, sizeof key, &key);
    SendEventToEventTarget(event, GetMenuEventTarget(menu));
    ReleaseEvent(event);
}
} // namespace

OSStatus CancelMenuTracking(MenuRef rootMenu, Boolean, uint32_t)
{
    if (!Live(rootMenu)) return menuNotFoundErr;
    // Only leaves a note. PopUpMenuSelect compares it with its own menu once the key handler has
    // returned.
    TheCancelledMenu = rootMenu;
    return noErr;
}

// Answers the chosen menu and item in one value, or 0 for no choice. While modal scripting is
// active the answer comes from the script, and the menu's handlers still get the begin, key and
// end events as they would around a real pop-up.
int32_t PopUpMenuSelect(MenuRef menu, int16_t top, int16_t left, int16_t popUpItem)
{
    if (!Live(menu)) return 0;
    if (ModalScriptingActive()) {
        ScriptedAnswer answer;
        NotifyScriptedPopUpMenuObserver(menu);
        // The title and the first item's text are what the script has to tell one pop-up from
        // another.
        const char* first = GetMenuItemTextUTF8(menu, 1);
        if (!TakeScriptedAnswer(kModalPopUpMenu, menu->title.c_str(), first ? first : "", &answer)) return 0;
        // Cleared before any handler runs, so a cancel left from an earlier pop-up cannot dismiss
        // this one.
        TheCancelledMenu = nullptr;
        SendTrackingEvent(menu, kEventClassMenu, kEventMenuBeginTracking, 0);
        bool dismissed = false;
        if (answer.menuKey) {
            SendTrackingEvent(menu, kEventClassKeyboard, kEventRawKeyDown, answer.menuKey);
            // Escape dismisses the pop-up by itself; any other key does so only if a handler
            // called CancelMenuTracking for this menu.
            dismissed = answer.menuKey == kVK_Escape || TheCancelledMenu == menu;
        }
        // A handler may have disposed of the menu, so it is checked again before the end event and
        // once more before its items are read.
        if (Live(menu)) SendTrackingEvent(menu, kEventClassMenu, kEventMenuEndTracking, 0);
        TheCancelledMenu = nullptr;
        if (dismissed || !Live(menu)) return 0;
        // Checked after the handlers have run, since they may have added or removed items.
        if (answer.menuItem <= 0 || answer.menuItem > static_cast<int>(menu->items.size())) return 0;
        // The script may name another menu, such as a submenu, as the one chosen from; 0 means the
        // popped-up menu itself.
        MenuID id = answer.menuID != 0 ? answer.menuID : menu->id;
        return (static_cast<int32_t>(static_cast<uint16_t>(id)) << 16) | answer.menuItem;
    }
    if (!PlatformHasDisplay()) return 0;  // nobody can choose: nothing chosen
    return MenuRendererPopUp(menu, top, left, popUpItem);
}

// Makes the Help menu the first time it is asked for and puts it at the end of the bar; later
// calls find the same one. No items are added here, so the application's own start at 1.
OSStatus HMGetHelpMenu(MenuRef* outHelpMenu, MenuItemIndex* outFirstCustomItemIndex)
{
    MenuRef help = Find(kHelpMenuID);
    if (!help) {
        help = NewMenuRecord(kHelpMenuID, "Help");
        MenuList& l = TheMenuList();
        l.bar.push_back(help);
        ++l.revision;
        Changed();
    }
    if (outHelpMenu) *outHelpMenu = help;
    if (outFirstCustomItemIndex) *outFirstCustomItemIndex = 1;
    return noErr;
}

// ---- Items -------------------------------------------------------------------------------

uint16_t CountMenuItems(MenuRef menu)
{
    return Live(menu) ? static_cast<uint16_t>(menu->items.size()) : 0;
}

void EnableMenuItem(MenuRef menu, MenuItemIndex item)
{
    if (!Live(menu)) return;
    // Item 0 stands for the whole menu. It goes through SetMenuOn so that the title in the bar
    // follows, while a single item is only marked touched.
    if (item == 0) {
        SetMenuOn(menu, true);
    } else if (MenuItemRecord* r = Item(menu, item)) {
        Set(menu, r->enabled, true);
    }
}

void DisableMenuItem(MenuRef menu, MenuItemIndex item)
{
    if (!Live(menu)) return;
    if (item == 0) {
        SetMenuOn(menu, false);
    } else if (MenuItemRecord* r = Item(menu, item)) {
        Set(menu, r->enabled, false);
    }
}

bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex item)
{
    return ItemEnabled(menu, item);
}

void EnableAllMenuItems(MenuRef menu)
{
    if (!Live(menu)) return;
    SetMenuOn(menu, true);
    for (MenuItemRecord& r : menu->items) {
        // Separators stay disabled. DisableAllMenuItems needs no such test, since turning a
        // separator off changes nothing.
        if (!r.separator) Set(menu, r.enabled, true);
    }
}

void DisableAllMenuItems(MenuRef menu)
{
    if (!Live(menu)) return;
    for (MenuItemRecord& r : menu->items) Set(menu, r.enabled, false);
}

void EnableMenuCommand(MenuRef menu, MenuCommand command)
{
    MenuRef m = nullptr;
    MenuItemIndex i = 0;
    // The item is changed in the menu FindCommand reports, which need not be the one passed in.
    // Index 1 asks for the first match only.
    if (FindCommand(menu, command, 1, &m, &i)) EnableMenuItem(m, i);
}

void DisableMenuCommand(MenuRef menu, MenuCommand command)
{
    MenuRef m = nullptr;
    MenuItemIndex i = 0;
    if (FindCommand(menu, command, 1, &m, &i)) DisableMenuItem(m, i);
}

bool IsMenuCommandEnabled(MenuRef menu, MenuCommand command)
{
    MenuRef m = nullptr;
    MenuItemIndex i = 0;
    return FindCommand(menu, command, 1, &m, &i) && ItemEnabled(m, i);
}

void CheckMenuItem(MenuRef menu, int16_t item, Boolean checked)
{
    if (MenuItemRecord* r = Item(menu, item)) Set(menu, r->mark, static_cast<int16_t>(checked ? checkMark : noMark));
}

void SetItemMark(MenuRef menu, int16_t item, CharParameter markChar)
{
    if (MenuItemRecord* r = Item(menu, item)) Set(menu, r->mark, static_cast<int16_t>(markChar & 0xFF));
}

void GetItemMark(MenuRef menu, int16_t item, CharParameter* markChar)
{
    if (!markChar) return;
    MenuItemRecord* r = Item(menu, item);
    *markChar = r ? r->mark : noMark;
}

void SetMenuItemText(MenuRef menu, int16_t item, ConstStr255Param text)
{
    if (MenuItemRecord* r = Item(menu, item)) Set(menu, r->text, TextFromPascal(text));
}

// An item that is not found gives an empty Pascal string, so the buffer is filled either way.
void GetMenuItemText(MenuRef menu, int16_t item, Str255 text)
{
    if (!text) return;
    MenuItemRecord* r = Item(menu, item);
    TextToPascal(r ? r->text : std::string(), text);
}

OSStatus SetMenuItemTextWithCFString(MenuRef menu, MenuItemIndex item, CFStringRef text)
{
    MenuItemRecord* r = Item(menu, item);
    if (!r) return Live(menu) ? menuItemNotFoundErr : menuInvalidErr;
    const char* t = PlatformCFStringUTF8(text);
    Set(menu, r->text, std::string(t ? t : ""));
    return noErr;
}

OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex item, CFStringRef* outText)
{
    if (!outText) return paramErr;
    *outText = nullptr;
    MenuItemRecord* r = Item(menu, item);
    if (!r) return Live(menu) ? menuItemNotFoundErr : menuInvalidErr;
    *outText = PlatformCFStringCreateWithUTF8(r->text);
    return *outText ? noErr : memFullErr;
}

OSStatus InsertMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemIndex afterItem,
                                        MenuItemAttributes attributes, MenuCommand command)
{
    if (!Live(menu)) return menuInvalidErr;
    MenuItemRecord r;
    const char* t = PlatformCFStringUTF8(text);
    r.text = t ? t : "";
    r.command = command;
    r.attributes = attributes;
    // The attributes are also spread into the separator and enabled fields, as those are what the
    // other calls read and change.
    r.separator = (attributes & kMenuItemAttrSeparator) != 0;
    r.enabled = !(attributes & kMenuItemAttrDisabled) && !r.separator;
    return InsertItem(menu, std::move(r), afterItem) ? noErr : memFullErr;
}

OSStatus AppendMenuItemTextWithCFString(MenuRef menu, CFStringRef text, MenuItemAttributes attributes,
                                        MenuCommand command, MenuItemIndex* outNewItem)
{
    if (!Live(menu)) return menuInvalidErr;
    OSStatus err = InsertMenuItemTextWithCFString(menu, text, static_cast<MenuItemIndex>(menu->items.size()),
                                                  attributes, command);
    // The new item went last, so its number is the new count: appending to 3 items answers 4.
    if (err == noErr && outNewItem) *outNewItem = static_cast<MenuItemIndex>(menu->items.size());
    return err;
}

void InsertMenuItem(MenuRef menu, ConstStr255Param itemText, int16_t afterItem)
{
    // The text may carry metacharacters that set keys, marks and the like. InsertMenuItemText and
    // AppendMenuItemText take the same kind of string literally, as names that come from the user
    // need.
    InsertItemsWithMetacharacters(menu, TextFromPascal(itemText), afterItem);
}

void AppendMenu(MenuRef menu, ConstStr255Param itemText)
{
    if (!Live(menu)) return;
    InsertItemsWithMetacharacters(menu, TextFromPascal(itemText), static_cast<int>(menu->items.size()));
}

void InsertMenuItemText(MenuRef menu, ConstStr255Param itemText, MenuItemIndex afterItem)
{
    MenuItemRecord r;
    r.text = TextFromPascal(itemText);
    InsertItem(menu, std::move(r), afterItem);
}

void AppendMenuItemText(MenuRef menu, ConstStr255Param itemText)
{
    if (Live(menu)) InsertMenuItemText(menu, itemText, static_cast<MenuItemIndex>(menu->items.size()));
}

void DeleteMenuItem(MenuRef menu, int16_t item)
{
    // The icon must go before the record that holds its handle.
    if (MenuItemRecord* r = Item(menu, item)) ReleaseItemIcon(*r);
    DeleteItem(menu, item);
}

OSStatus DeleteMenuItems(MenuRef menu, MenuItemIndex firstItem, ItemCount numItems)
{
    if (!Live(menu)) return menuInvalidErr;
    if (firstItem < 1 || firstItem > menu->items.size()) return menuItemNotFoundErr;
    size_t first = firstItem - 1;
    // Cut to the items that are left: with 5 items, firstItem 4 and numItems 10, first is 3 and
    // last is 3 + min(10, 2) = 5. Taking the minimum before adding keeps a huge numItems from
    // overflowing.
    size_t last = first + std::min<size_t>(numItems, menu->items.size() - first);
    ReleaseItemIcons(menu, first, last);
    menu->items.erase(menu->items.begin() + static_cast<std::ptrdiff_t>(first),
                      menu->items.begin() + static_cast<std::ptrdiff_t>(last));
    Touch(menu);
    return noErr;
}

namespace {

// Looks up the item and says why if there is none: a live menu without that item gives
// menuItemNotFoundErr, a menu that is not live gives menuInvalidErr.
MenuItemRecord* ItemOrStatus(MenuRef menu, MenuItemIndex item, OSStatus* status)
{
    MenuItemRecord* r = Item(menu, item);
    *status = r ? noErr : Live(menu) ? menuItemNotFoundErr : menuInvalidErr;
    return r;
}

// An item's field handed out, zero where the item is not found (the status says why).
template <typename Field, typename Answer>
OSStatus CopyItemFieldOut(MenuRef menu, MenuItemIndex item, Field MenuItemRecord::*field, Answer* answer)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    if (answer) *answer = r ? r->*field : Answer{};
    return s;
}

}  // namespace

OSStatus GetMenuItemCommandID(MenuRef menu, MenuItemIndex item, MenuCommand* outCommandID)
{
    return CopyItemFieldOut(menu, item, &MenuItemRecord::command, outCommandID);
}

OSStatus SetMenuItemCommandID(MenuRef menu, MenuItemIndex item, MenuCommand commandID)
{
    OSStatus s;
    // Stored without Set, so a new command ID does not mark the menu touched. SetMenuItemRefCon
    // does the same.
    if (MenuItemRecord* r = ItemOrStatus(menu, item, &s)) r->command = commandID;
    return s;
}

OSStatus GetIndMenuItemWithCommandID(MenuRef menu, MenuCommand commandID, uint32_t itemIndex, MenuRef* outMenu,
                                     MenuItemIndex* outIndex)
{
    // A null menu is allowed here and handed on to FindCommand; only a menu that is given but not
    // live is an error.
    if (menu && !Live(menu)) return menuInvalidErr;
    return FindCommand(menu, commandID, itemIndex, outMenu, outIndex) ? noErr : menuItemNotFoundErr;
}

void SetItemCmd(MenuRef menu, int16_t item, CharParameter cmdChar)
{
    MenuItemRecord* r = Item(menu, item);
    if (!r) return;
    auto b = static_cast<unsigned char>(cmdChar & 0xFF);
    // Codes below 0x20 take the key away. Letters are kept as capitals, so setting q (0x71) stores
    // Q (0x51), and GetItemCmd answers Q.
    Set(menu, r->keyChar, b < 0x20 ? 0u : CodePointOfMacChar(cmdChar));
    // An item has either a character key or a virtual key; -1 means no virtual key.
    // SetMenuItemCommandKey clears the other one in the same way.
    Set(menu, r->virtualKey, -1);
}

void GetItemCmd(MenuRef menu, int16_t item, CharParameter* cmdChar)
{
    if (!cmdChar) return;
    MenuItemRecord* r = Item(menu, item);
    *cmdChar = r ? MacCharOfCodePoint(r->keyChar) : 0;
}

OSStatus SetMenuItemCommandKey(MenuRef menu, MenuItemIndex item, Boolean virtualKey, uint16_t key)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    if (!r) return s;
    if (virtualKey) {
        Set(menu, r->virtualKey, static_cast<int>(key));
        Set(menu, r->keyChar, 0u);
    } else {
        // The key is taken as a Unicode value as it stands, where SetItemCmd converts from a Mac
        // character code.
        Set(menu, r->keyChar, key < 0x20 ? 0u : (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : uint32_t{key});
        Set(menu, r->virtualKey, -1);
    }
    return noErr;
}

OSStatus SetMenuItemKeyGlyph(MenuRef menu, int16_t item, int16_t glyph)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    if (!r) return s;
    Set(menu, r->glyph, glyph);
    // A function-key glyph on an item with no key makes that function key the item's key.
    static const int kFunctionKeys[] = {0x7A, 0x78, 0x63, 0x76, 0x60, 0x61, 0x62, 0x64, 0x65, 0x6D, 0x67, 0x6F};
    // A key set earlier wins, and then the glyph changes only what is shown. The table is in the
    // order of the glyphs and relies on their codes being consecutive: kMenuF1Glyph + 4 picks
    // 0x60.
    if (glyph >= kMenuF1Glyph && glyph <= kMenuF12Glyph && r->virtualKey < 0 && r->keyChar == 0) {
        Set(menu, r->virtualKey, kFunctionKeys[glyph - kMenuF1Glyph]);
    }
    return noErr;
}

OSStatus SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, uint8_t modifiers)
{
    OSStatus s;
    if (MenuItemRecord* r = ItemOrStatus(menu, item, &s)) Set(menu, r->modifiers, modifiers);
    return s;
}

OSStatus GetMenuItemModifiers(MenuRef menu, MenuItemIndex item, uint8_t* outModifiers)
{
    return CopyItemFieldOut(menu, item, &MenuItemRecord::modifiers, outModifiers);
}

OSStatus SetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID hierID)
{
    OSStatus s;
    if (MenuItemRecord* r = ItemOrStatus(menu, item, &s)) Set(menu, r->submenu, hierID);
    return s;
}

OSStatus GetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID* outHierID)
{
    return CopyItemFieldOut(menu, item, &MenuItemRecord::submenu, outHierID);
}

OSStatus SetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex item, MenuRef hierMenu)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    if (!r) return s;
    if (!hierMenu) {
        // Taking the submenu off the item leaves that menu in the hierarchical list.
        Set(menu, r->submenu, MenuID{0});
        return noErr;
    }
    if (!Live(hierMenu)) return menuInvalidErr;
    // The submenu is found by its ID, so it joins the hierarchical menus.
    Insert(hierMenu, kInsertHierarchicalMenu);
    Set(menu, r->submenu, hierMenu->id);
    Changed();
    return noErr;
}

OSStatus GetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex item, MenuRef* outHierMenu)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    if (outHierMenu) *outHierMenu = (r && r->submenu) ? Find(r->submenu) : nullptr;
    return s;
}

OSStatus SetMenuItemIconHandle(MenuRef menu, MenuItemIndex item, uint8_t iconType, Handle iconHandle)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    if (!r) return s;
    // The old icon is released only if the handle really changes. Setting the same handle again
    // must neither dispose of it nor end the item's ownership. A new handle stays the caller's, as
    // ownsIcon is then false.
    if (r->icon != iconHandle) ReleaseItemIcon(*r);
    Set(menu, r->iconType, iconHandle ? iconType : kMenuNoIcon);
    Set(menu, r->icon, iconHandle);
    return noErr;
}

OSStatus GetMenuItemIconHandle(MenuRef menu, MenuItemIndex item, uint8_t* outIconType, Handle* outIconHandle)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    if (outIconType) *outIconType = r ? r->iconType : kMenuNoIcon;
    if (outIconHandle) *outIconHandle = r ? r->icon : nullptr;
    return s;
}

OSStatus SetMenuItemRefCon(MenuRef menu, MenuItemIndex item, URefCon refCon)
{
    OSStatus s;
    if (MenuItemRecord* r = ItemOrStatus(menu, item, &s)) r->refCon = refCon;
    return s;
}

OSStatus GetMenuItemRefCon(MenuRef menu, MenuItemIndex item, URefCon* outRefCon)
{
    return CopyItemFieldOut(menu, item, &MenuItemRecord::refCon, outRefCon);
}

OSStatus ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes setThese,
                                  MenuItemAttributes clearThese)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    if (!r) return s;
    // Clearing wins over setting: a bit given in both masks ends up off.
    MenuItemAttributes a = (r->attributes | setThese) & ~clearThese;
    Set(menu, r->attributes, a);
    // The enabled and separator fields follow only when the call names their bit. EnableMenuItem
    // changes the field without the attribute, so copying an unnamed bit would undo its work.
    if ((setThese | clearThese) & kMenuItemAttrDisabled) Set(menu, r->enabled, !(a & kMenuItemAttrDisabled));
    if ((setThese | clearThese) & kMenuItemAttrSeparator) Set(menu, r->separator, (a & kMenuItemAttrSeparator) != 0);
    return noErr;
}

OSStatus GetMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes* outAttributes)
{
    OSStatus s;
    MenuItemRecord* r = ItemOrStatus(menu, item, &s);
    MenuItemAttributes a = 0;
    if (r) {
        // The two bits are rebuilt from the fields, which EnableMenuItem and its like keep up to
        // date, rather than from the stored attributes. A separator is reported as a separator
        // only, not also as disabled.
        a = r->attributes & ~(kMenuItemAttrSeparator | kMenuItemAttrDisabled);
        if (r->separator) a |= kMenuItemAttrSeparator;
        else if (!r->enabled) a |= kMenuItemAttrDisabled;
    }
    if (outAttributes) *outAttributes = a;
    return s;
}

// Adds one item for each font family after afterItem, in alphabetical order. All go into the menu
// itself, so the count of hierarchical menus is 0.
OSStatus CreateStandardFontMenu(MenuRef menu, MenuItemIndex afterItem, MenuID, OptionBits, ItemCount* outHierMenuCount)
{
    if (outHierMenuCount) *outHierMenuCount = 0;
    if (!Live(menu)) return menuInvalidErr;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (!map) return menuPropertyNotFoundErr;
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const char* name = pango_font_family_get_name(families[i]);
        if (name && IsValidUTF8(name)) names.emplace_back(name);
    }
    // Only the array is the caller's to free; the families and the default font map belong to
    // Pango.
    g_free(families);
    if (names.empty()) return menuPropertyNotFoundErr;
    // Sorts without regard to ASCII case, then by exact bytes on a tie, so identical names end up
    // side by side for std::unique. "Arial" and "arial" sort together, but both stay.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int c = g_ascii_strcasecmp(a.c_str(), b.c_str());
        return c != 0 ? c < 0 : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // A position past the end means the end: afterItem 9 in a menu of 3 items starts after item 3.
    int after = std::min<int>(afterItem, static_cast<int>(menu->items.size()));
    for (std::string& n : names) {
        MenuItemRecord r;
        r.text = std::move(n);
        // Each insertion answers the new item's number, and the next name goes after it, which
        // keeps the sorted order. An answer of 0 is a failure; the names already added stay in the
        // menu.
        after = InsertItem(menu, std::move(r), after);
        if (after == 0) return memFullErr;
    }
    return noErr;
}

// ---- Our own -------------------------------------------------------------------------------

const char* GetMenuItemTextUTF8(MenuRef menu, MenuItemIndex item)
{
    MenuItemRecord* r = Item(menu, item);
    // Points into the item's own string, so it holds only until the text changes or items are
    // added or removed.
    return r ? r->text.c_str() : nullptr;
}

void SetMenuAdjustmentHook(void (*hook)())
{
    gAdjustmentHook = hook;
}

void PlatformRunMenuAdjustmentHook()
{
    if (gAdjustmentHook) gAdjustmentHook();
}

void ResetMenusForTesting()
{
    MenuRendererResetForTesting();
    MenuList& l = TheMenuList();
    // A copy is walked because disposing of menus may change the lists themselves. A menu met a
    // second time is no longer live, and DisposeMenu passes over it. Menus in neither list are not
    // disposed of.
    std::vector<MenuRef> all = l.bar;
    all.insert(all.end(), l.hierarchical.begin(), l.hierarchical.end());
    for (MenuRef m : all) DisposeMenu(m);
    l.bar.clear();
    l.hierarchical.clear();
    l.hilited = 0;
    ++l.revision;
    gAdjustmentHook = nullptr;
}
