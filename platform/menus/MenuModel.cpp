#include "platform/menus/MenuModel.h"

#include "platform/core/TextConversion.h"
#include "platform/core/Tombstones.h"
#include "platform/events/KeyMap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_set>

namespace menu_model {

namespace {

constexpr uint32_t kMenuMagic = 0x4D454E55;  // 'MENU'

// One code point from the start of valid UTF-8; its length in *len.
uint32_t DecodeUTF8(std::string_view s, size_t* len)
{
    if (s.empty()) {
        *len = 0;
        return 0;
    }
    auto b = static_cast<unsigned char>(s[0]);
    size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (n > s.size()) n = s.size();
    uint32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    *len = n;
    return c;
}

uint32_t UpperKey(uint32_t c)
{
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

// A mark given as text (after "!"): its Mac character code.
int16_t MarkFromText(std::string_view utf8)
{
    if (utf8.empty()) return noMark;
    auto b = static_cast<unsigned char>(utf8[0]);
    if (b < 0x80) return b;
    std::string roman;
    UTF8ToMacRoman(utf8, &roman);
    return roman.empty() ? noMark : static_cast<unsigned char>(roman[0]);
}

bool InList(const std::vector<MenuRef>& list, MenuRef menu)
{
    return std::find(list.begin(), list.end(), menu) != list.end();
}

// The menus made and not yet freed: a stale reference is known by its absence, so its
// record need not be read, and the records of freed menus go after a while.
std::unordered_set<MenuRef>& LiveMenus()
{
    static auto* live = new std::unordered_set<MenuRef>;   // never destroyed: menus outlive exit
    return *live;
}

}  // namespace

OpaqueMenuRef* Live(MenuRef menu)
{
    return (menu && LiveMenus().count(menu) && menu->magic == kMenuMagic) ? menu : nullptr;
}

MenuRef NewMenuRecord(MenuID id, std::string title)
{
    auto* m = new OpaqueMenuRef;
    LiveMenus().insert(m);
    m->magic = kMenuMagic;
    m->id = id;
    m->title = std::move(title);
    return m;
}

void FreeMenuRecord(MenuRef menu)
{
    if (!Live(menu)) return;
    RemoveMenu(menu);
    // A disposed menu stays a tombstone a while, so a call on a stale reference fails
    // cleanly instead of touching freed memory or a new menu made at its address.
    static auto* tombstones = new TombstoneRing<OpaqueMenuRef>;   // never destroyed, as the live set
    LiveMenus().erase(menu);
    menu->magic = 0;
    menu->items.clear();
    menu->items.shrink_to_fit();
    menu->title.clear();
    menu->title.shrink_to_fit();
    tombstones->Bury(menu);
    ++TheMenuList().revision;
}

MenuItemRecord* Item(MenuRef menu, int item)
{
    OpaqueMenuRef* m = Live(menu);
    if (!m || item < 1 || item > static_cast<int>(m->items.size())) return nullptr;
    return &m->items[item - 1];
}

bool ItemEnabled(MenuRef menu, int item)
{
    OpaqueMenuRef* m = Live(menu);
    if (!m) return false;
    if (item == 0) return m->enabled;
    MenuItemRecord* r = Item(menu, item);
    return r && m->enabled && r->enabled;
}

void Touch(MenuRef menu)
{
    if (OpaqueMenuRef* m = Live(menu)) ++m->revision;
    ++TheMenuList().revision;
}

int InsertItem(MenuRef menu, MenuItemRecord item, int afterItem)
{
    OpaqueMenuRef* m = Live(menu);
    if (!m) return 0;
    int count = static_cast<int>(m->items.size());
    if (count >= 0xFFFE) return 0;
    int after = std::clamp(afterItem, 0, count);
    m->items.insert(m->items.begin() + after, std::move(item));
    Touch(menu);
    return after + 1;
}

MenuItemRecord ParseItemMetacharacters(std::string_view text)
{
    MenuItemRecord r;
    if (!text.empty() && text[0] == '-') {
        r.separator = true;
        r.enabled = false;
        return r;
    }
    std::string out;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '(') {
            r.enabled = false;
            ++i;
            continue;
        }
        if (c == '/' || c == '!' || c == '^' || c == '<') {
            size_t len = 0;
            uint32_t next = DecodeUTF8(text.substr(i + 1), &len);
            if (len == 0) {  // a metacharacter at the very end is taken literally
                out += c;
                ++i;
                continue;
            }
            if (c == '/') {
                // 0x1B names a submenu and 0x1C to 0x1F other Mac forms: no key here.
                if (next >= 0x20) r.keyChar = UpperKey(next);
            } else if (c == '!') {
                r.mark = MarkFromText(text.substr(i + 1, len));
            }  // '^' (icon number) and '<' (style) have nothing to show here
            i += 1 + len;
            continue;
        }
        out += c;
        ++i;
    }
    r.text = std::move(out);
    return r;
}

int InsertItemsWithMetacharacters(MenuRef menu, std::string_view text, int afterItem)
{
    if (!Live(menu)) return 0;
    int inserted = 0;
    int after = afterItem;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(";\r", start);
        if (end == std::string_view::npos) end = text.size();
        int at = InsertItem(menu, ParseItemMetacharacters(text.substr(start, end - start)), after);
        if (at == 0) break;
        after = at;
        ++inserted;
        start = end + 1;
    }
    return inserted;
}

int DeleteItem(MenuRef menu, int item)
{
    OpaqueMenuRef* m = Live(menu);
    if (!Item(menu, item)) return 0;
    m->items.erase(m->items.begin() + (item - 1));
    Touch(menu);
    return 1;
}

std::string TextFromPascal(ConstStr255Param text)
{
    if (!text) return {};
    std::string_view bytes(reinterpret_cast<const char*>(text + 1), text[0]);
    return IsValidUTF8(bytes) ? std::string(bytes) : MacRomanToUTF8(bytes);
}

void TextToPascal(const std::string& text, Str255 out)
{
    if (!out) return;
    size_t n = UTF8CutLength(text, 255);
    out[0] = static_cast<unsigned char>(n);
    std::memcpy(out + 1, text.data(), n);
}

MenuList& TheMenuList()
{
    // Never destroyed: the menus live to the end of the process, and a list freed among the
    // static destructors left them unreachable to the leak check that runs after those.
    static MenuList& list = *new MenuList;
    return list;
}

int Insert(MenuRef menu, MenuID beforeID)
{
    if (!Live(menu)) return 0;
    MenuList& l = TheMenuList();
    if (InList(l.bar, menu) || InList(l.hierarchical, menu)) return 0;
    if (Find(menu->id)) return 0;  // one menu per ID in the list
    if (beforeID == hierMenu) {
        l.hierarchical.push_back(menu);
    } else {
        auto at = l.bar.end();
        if (beforeID != 0) {
            at = std::find_if(l.bar.begin(), l.bar.end(), [&](MenuRef m) { return m->id == beforeID; });
        }
        // The Help menu stays last.
        if (at == l.bar.end() && !l.bar.empty() && l.bar.back()->id == kHelpMenuID && menu->id != kHelpMenuID) {
            at = l.bar.end() - 1;
        }
        l.bar.insert(at, menu);
    }
    ++l.revision;
    return 1;
}

int Remove(MenuID menuID)
{
    MenuList& l = TheMenuList();
    for (auto* list : {&l.bar, &l.hierarchical}) {
        auto it = std::find_if(list->begin(), list->end(), [&](MenuRef m) { return m->id == menuID; });
        if (it != list->end()) {
            list->erase(it);
            ++l.revision;
            return 1;
        }
    }
    return 0;
}

void RemoveMenu(MenuRef menu)
{
    MenuList& l = TheMenuList();
    for (auto* list : {&l.bar, &l.hierarchical}) {
        auto it = std::find(list->begin(), list->end(), menu);
        if (it != list->end()) {
            list->erase(it);
            ++l.revision;
        }
    }
}

MenuRef Find(MenuID menuID)
{
    MenuList& l = TheMenuList();
    for (auto* list : {&l.bar, &l.hierarchical}) {
        for (MenuRef m : *list) {
            if (m->id == menuID) return m;
        }
    }
    return nullptr;
}

namespace {

bool ModifiersMatch(const MenuItemRecord& r, uint16_t modifiers)
{
    bool wantCommand = !(r.modifiers & kMenuNoCommandModifier);
    if (wantCommand != ((modifiers & cmdKey) != 0)) return false;
    if (((r.modifiers & kMenuShiftModifier) != 0) != ((modifiers & shiftKey) != 0)) return false;
    if (((r.modifiers & kMenuOptionModifier) != 0) != ((modifiers & optionKey) != 0)) return false;
    if (((r.modifiers & kMenuControlModifier) != 0) != ((modifiers & controlKey) != 0)) return false;
    return true;
}

// A symbol typed with Shift arrives as its shifted character with the shift modifier: the
// item shown as Ctrl+? is typed as Ctrl+Shift+/ and gives '?' with Shift, the one shown as
// Shift+Ctrl+` gives '~' with Shift. The Shift that the item's character needs, or that
// turns the item's key into the character typed, is no extra modifier.
bool TypedWithShift(const MenuItemRecord& r, uint32_t ch, uint16_t modifiers)
{
    if (r.virtualKey >= 0 || r.keyChar == 0 || ch == 0 || (modifiers & shiftKey) == 0) return false;
    bool sameKey = ch == r.keyChar ? UnshiftedCharacter(ch) != ch
                                   : (r.modifiers & kMenuShiftModifier) != 0 && UnshiftedCharacter(ch) == r.keyChar;
    if (!sameKey) return false;
    MenuItemRecord asTyped = r;
    asTyped.modifiers |= kMenuShiftModifier;
    return ModifiersMatch(asTyped, modifiers);
}

int32_t LookUpIn(MenuRef menu, uint32_t ch, uint32_t virtualKey, uint16_t modifiers, int depth)
{
    if (!Live(menu) || !menu->enabled || depth > 8) return 0;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItemRecord& r = menu->items[i];
        if (r.separator) continue;
        if (r.submenu != 0) {
            if (!r.enabled) continue;
            MenuRef sub = Find(r.submenu);
            if (sub && sub != menu) {
                if (int32_t found = LookUpIn(sub, ch, virtualKey, modifiers, depth + 1)) return found;
            }
            continue;
        }
        if (!r.enabled) continue;
        bool keyMatches = r.virtualKey >= 0 ? static_cast<uint32_t>(r.virtualKey) == virtualKey
                                            : (r.keyChar != 0 && ch != 0 && UpperKey(ch) == r.keyChar);
        if ((keyMatches && ModifiersMatch(r, modifiers)) || TypedWithShift(r, ch, modifiers)) {
            return (static_cast<int32_t>(static_cast<uint16_t>(menu->id)) << 16) | static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

int FindIn(MenuRef menu, MenuCommand command, uint32_t* remaining, MenuRef* outMenu, MenuItemIndex* outItem,
           int depth)
{
    if (!Live(menu) || depth > 8) return 0;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        if (menu->items[i].command == command && --*remaining == 0) {
            if (outMenu) *outMenu = menu;
            if (outItem) *outItem = static_cast<MenuItemIndex>(i + 1);
            return 1;
        }
    }
    for (const MenuItemRecord& r : menu->items) {
        if (r.submenu == 0) continue;
        MenuRef sub = Find(r.submenu);
        if (sub && sub != menu && FindIn(sub, command, remaining, outMenu, outItem, depth + 1)) return 1;
    }
    return 0;
}

}  // namespace

int32_t LookUpKey(uint32_t ch, uint32_t virtualKey, uint16_t modifiers)
{
    for (MenuRef m : TheMenuList().bar) {
        if (int32_t found = LookUpIn(m, ch, virtualKey, modifiers, 0)) return found;
    }
    return 0;
}

int FindCommand(MenuRef within, MenuCommand command, uint32_t index, MenuRef* outMenu, MenuItemIndex* outItem)
{
    if (index == 0) index = 1;
    uint32_t remaining = index;
    if (within) return FindIn(within, command, &remaining, outMenu, outItem, 0);
    // Every menu once: the bar's, then the hierarchical ones, each without its submenus.
    MenuList& l = TheMenuList();
    for (auto* list : {&l.bar, &l.hierarchical}) {
        for (MenuRef m : *list) {
            for (size_t i = 0; i < m->items.size(); ++i) {
                if (m->items[i].command == command && --remaining == 0) {
                    if (outMenu) *outMenu = m;
                    if (outItem) *outItem = static_cast<MenuItemIndex>(i + 1);
                    return 1;
                }
            }
        }
    }
    return 0;
}

std::string KeyLabel(const MenuItemRecord& r)
{
    std::string key;
    if (r.virtualKey >= 0) {
        static const struct { int vk; const char* name; } kNames[] = {
            {0x7A, "F1"}, {0x78, "F2"}, {0x63, "F3"}, {0x76, "F4"},  {0x60, "F5"},  {0x61, "F6"},
            {0x62, "F7"}, {0x64, "F8"}, {0x65, "F9"}, {0x6D, "F10"}, {0x67, "F11"}, {0x6F, "F12"},
        };
        for (const auto& n : kNames) {
            if (n.vk == r.virtualKey) key = n.name;
        }
        if (key.empty()) return {};
    } else if (r.keyChar != 0) {
        uint32_t c = r.keyChar;
        if (c < 0x80) {
            key = static_cast<char>(c);
        } else {
            char buf[5];
            size_t n = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
            if (n == 2) { buf[0] = static_cast<char>(0xC0 | (c >> 6)); }
            if (n == 3) { buf[0] = static_cast<char>(0xE0 | (c >> 12)); buf[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F)); }
            if (n == 4) {
                buf[0] = static_cast<char>(0xF0 | (c >> 18));
                buf[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                buf[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            }
            buf[n - 1] = static_cast<char>(0x80 | (c & 0x3F));
            key.assign(buf, n);
        }
    } else {
        return {};
    }
    std::string label;
    if (!(r.modifiers & kMenuNoCommandModifier)) label += "Ctrl+";
    if (r.modifiers & kMenuControlModifier) label += "Super+";
    if (r.modifiers & kMenuOptionModifier) label += "Alt+";
    if (r.modifiers & kMenuShiftModifier) label += "Shift+";
    return label + key;
}

}  // namespace menu_model
