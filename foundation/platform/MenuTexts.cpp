/*
 * Copies menu item texts into UTF-8 strings and lists, and builds menus from a fixed table of text
 * encodings. The table feeds a flat list ended by an invalid id; CreateMenuOfEncodingOptions makes
 * a menu from that list, and SortedEncodingTexts reads the menu back and sorts an index over it.
 * The pop-up filler and the pop-up chooser both use that index to get from a sorted row back to
 * its encoding. Menus fetched by ID are disposed of before returning, while a MenuRef passed in
 * stays the caller's.
 */
#include "foundation/platform/MenuTexts.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/TextEncodings.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"

#include <cstring>
#include <new>

namespace {

// The item texts of the menu as a list with `extra` empty slots after them.
char** ListOfMenu(MenuRef menu, long capacity, long extra, long* count)
{
    // Count is written only on success; after a failure the partial list has already been freed.
    long n = CountMenuItems(menu);
    // The trailing parentheses set every slot to null, which lets a half-filled list be disposed
    // of at full length. At least one slot is allocated, so an empty menu gives a valid list and
    // not null.
    char** list = new (std::nothrow) char*[(size_t)(n + extra > 0 ? n + extra : 1)]();
    if (!list) return nullptr;
    char* scratch = new (std::nothrow) char[(size_t)capacity];
    if (!scratch) {
        delete[] list;
        return nullptr;
    }
    for (long i = 1; i <= n; ++i) {
        CFStringRef s = nullptr;
        bool ok = CopyMenuItemTextAsCFString(menu, (MenuItemIndex)i, &s) == noErr && s;
        if (ok) ok = Bx_GetCStringFromCFString(s, scratch, capacity, kCFStringEncodingUTF8) != 0;
        // Released whether or not the conversion worked, since the copy belongs to this loop.
        if (s) CFRelease(s);
        // Menu items count from 1 and list slots from 0, so item 1 lands in slot 0.
        if (ok) ok = (list[i - 1] = CreateCharStringFromString(scratch)) != nullptr;
        if (!ok) {
            DisposeUTF8EncodedStringList(list, n + extra);
            delete[] scratch;
            return nullptr;
        }
    }
    delete[] scratch;
    *count = n;
    return list;
}

// One row ties an encoding number to its display name and its converter name, so the three cannot
// drift apart.
struct EncodingEntry {
    CFStringEncoding encoding;
    const char* name;
    const char* iconvName;
};

// Row order is the order of the public list and of the unsorted menu. A new row needs a display
// name, because the menu and the encodings are matched by position.
const EncodingEntry kEncodings[] = {
    {kCFStringEncodingUTF8, "Unicode (UTF-8)", "UTF-8"},
    {kCFStringEncodingUTF16LE, "Unicode (UTF-16LE)", "UTF-16LE"},
    {kCFStringEncodingUTF16BE, "Unicode (UTF-16BE)", "UTF-16BE"},
    {kCFStringEncodingMacRoman, "Western (Mac OS Roman)", "MACINTOSH"},
    {kCFStringEncodingWindowsLatin1, "Western (Windows Latin 1)", "CP1252"},
    {kCFStringEncodingISOLatin1, "Western (ISO Latin 1)", "ISO-8859-1"},
    {0x020F, "Western (ISO Latin 9)", "ISO-8859-15"},
    {kCFStringEncodingASCII, "Western (ASCII)", "ASCII"},
    {0x0501, "Central European (Windows Latin 2)", "CP1250"},
    {0x0202, "Central European (ISO Latin 2)", "ISO-8859-2"},
    {0x0502, "Cyrillic (Windows)", "CP1251"},
    {0x0503, "Greek (Windows)", "CP1253"},
    {0x0504, "Turkish (Windows Latin 5)", "CP1254"},
};

const CFStringEncoding* EncodingList()
{
    // The extra slot holds the terminator: 13 rows make 14 elements. The array is static, so
    // callers share it and must not free it.
    static CFStringEncoding list[sizeof kEncodings / sizeof kEncodings[0] + 1];
    static bool made = false;
    if (!made) {
        size_t i = 0;
        for (const EncodingEntry& e : kEncodings) list[i++] = e.encoding;
        list[i] = kCFStringEncodingInvalidId;
        made = true;
    }
    return list;
}

// Answers a pointer into the static table, valid for the whole run, or null for a number not in
// it.
const EncodingEntry* FindEncoding(CFStringEncoding encoding)
{
    for (const EncodingEntry& e : kEncodings)
        if (e.encoding == encoding) return &e;
    return nullptr;
}

}  // namespace

void DisposeUTF8EncodedStringList(char** list, long count)
{
    if (!list) return;
    // The count must cover all slots, extras included, or their strings leak. Null slots are
    // harmless to delete[].
    for (long i = 0; i < count; ++i) delete[] list[i];
    delete[] list;
}

char** CreateUTF8EncodedStringListFromMenu(long menuID, long* count)
{
    return CreateUTF8EncodedStringListFromMenuAddTheseItems(menuID, count, nullptr, 0);
}

char** CreateUTF8EncodedStringListFromMenuAddTheseItems(long menuID, long* count, char** extraTexts, long extraCount)
{
    if (!count) return nullptr;
    *count = 0;
    // Without an array of extras the count given for them is ignored, and the result is the plain
    // menu list.
    if (!extraTexts || extraCount < 0) extraCount = 0;
    MenuRef menu = GetMenu((int16_t)menuID);
    if (!menu) return nullptr;
    long n = 0;
    char** list = ListOfMenu(menu, 512, extraCount, &n);
    // The list holds its own copies of the texts, so the menu can go now.
    DisposeMenu(menu);
    if (!list) return nullptr;
    for (long j = 0; j < extraCount; ++j) {
        // A null extra becomes an empty string to keep positions steady. With 3 menu items, extras
        // 0 and 1 go to slots 3 and 4, and the count is 5.
        list[n + j] = CreateCharStringFromString(extraTexts[j] ? extraTexts[j] : "");
        if (!list[n + j]) {
            DisposeUTF8EncodedStringList(list, n + extraCount);
            return nullptr;
        }
    }
    *count = n + extraCount;
    return list;
}

char** CreateUTF8EncodedStringListFromMenu(MenuRef menu, long* count)
{
    if (!count) return nullptr;
    *count = 0;
    if (!menu) return nullptr;
    // The menu is only read here; its owner still has to dispose of it.
    return ListOfMenu(menu, 256, 0, count);
}

CFStringRef CreateCFStringFromMenuCallerMustAndWillRelease(long menuID, long item)
{
    MenuRef menu = GetMenu((int16_t)menuID);
    if (!menu) return nullptr;
    CFStringRef s = nullptr;
    // The range is tested before the copy is attempted. An item out of range leaves s null, which
    // is also the answer for a failed copy.
    if (item >= 1 && item <= (long)CountMenuItems(menu) && CopyMenuItemTextAsCFString(menu, (MenuItemIndex)item, &s) != noErr)
        s = nullptr;
    // The string is a copy that the caller owns, so it outlives the menu.
    DisposeMenu(menu);
    return s;
}

char* CreateUTF8EncodedStringFromMenuItem(long menuID, long item)
{
    CFStringRef s = CreateCFStringFromMenuCallerMustAndWillRelease(menuID, item);
    if (!s) return nullptr;
    char scratch[512];
    int ok = Bx_GetCStringFromCFString(s, scratch, 511, kCFStringEncodingUTF8);
    CFRelease(s);
    if (!ok) return nullptr;
    size_t n = std::strlen(scratch);
    char* out = new (std::nothrow) char[n + 2];
    // n + 1 takes the terminating NUL along.
    if (out) std::memcpy(out, scratch, n + 1);
    return out;
}

int FillInCFromMenuCallerProvides256CString(long menuID, long item, char* buffer)
{
    if (!buffer) return 0;
    CFStringRef s = CreateCFStringFromMenuCallerMustAndWillRelease(menuID, item);
    if (!s) return 0;
    // The buffer must have room for 256 bytes, since that size is passed on whatever the caller
    // really provides.
    int ok = Bx_GetCStringFromCFString(s, buffer, 256, kCFStringEncodingUTF8);
    CFRelease(s);
    return ok ? 1 : 0;
}

void ReplaceAlShortHyphensInMenuItemsWithLongHyphens(MenuRef) {}

const CFStringEncoding* GetListOfAvailableEncodings() { return EncodingList(); }

const char* GetNameOfEncoding(CFStringEncoding encoding)
{
    const EncodingEntry* e = FindEncoding(encoding);
    return e ? e->name : nullptr;
}

const char* GetIconvNameOfEncoding(CFStringEncoding encoding)
{
    const EncodingEntry* e = FindEncoding(encoding);
    return e ? e->iconvName : nullptr;
}

MenuRef CreateMenuOfEncodingOptions(const CFStringEncoding** encodings, long* count)
{
    MenuRef menu = nullptr;
    if (CreateNewMenu(0, 0, &menu) != noErr || !menu) return nullptr;
    const CFStringEncoding* list = GetListOfAvailableEncodings();
    long n = 0;
    while (list && list[n] != kCFStringEncodingInvalidId) ++n;
    // The menu is given up when there is nothing to offer, so a caller never gets an empty one.
    if (n == 0) {
        DisposeMenu(menu);
        return nullptr;
    }
    for (long i = 0; i < n; ++i) {
        CFStringRef name = PlatformCFStringCreateWithUTF8(GetNameOfEncoding(list[i]));
        AppendMenuItemTextWithCFString(menu, name, 0, 0, nullptr);
        if (name) CFRelease(name);
    }
    // The outputs are set on success only. The list handed out is the shared static one, not a
    // copy.
    if (encodings) *encodings = list;
    if (count) *count = n;
    return menu;
}

// The encoding menu's texts and the index that sorts them case-sensitively.
static int SortedEncodingTexts(char*** texts, long* count, int32_t** index, const CFStringEncoding** encodings)
{
    long listCount = 0;
    MenuRef menu = CreateMenuOfEncodingOptions(encodings, &listCount);
    if (!menu) return 0;
    *texts = CreateUTF8EncodedStringListFromMenu(menu, count);
    // The texts were read from the unsorted menu, so texts[k] belongs to encodings[k]. The menu is
    // no longer needed.
    DisposeMenu(menu);
    if (!*texts) return 0;
    *index = CreateNewlongVectorInit0ToN((int32_t)*count);
    if (!*index) {
        DisposeUTF8EncodedStringList(*texts, *count);
        return 0;
    }
    // Sorting moves only the index, never the texts or encodings, so the pairing holds: sorted row
    // j is texts[index[j]] with encodings[index[j]]. In ascending order "Central European (ISO
    // Latin 2)" comes first, so index[0] is 9, its table slot.
    SortCharStringVectorIndexCaseSensitive(*texts, *index, (int32_t)*count);
    return 1;
}

CFStringEncoding* CreateTextEncodingListAndPopulatePopupControlWithAssociatedNames(ControlRef popup)
{
    char** texts = nullptr;
    long count = 0;
    int32_t* index = nullptr;
    const CFStringEncoding* encodings = nullptr;
    if (!SortedEncodingTexts(&texts, &count, &index, &encodings)) return nullptr;
    CFStringEncoding* result = nullptr;
    MenuRef menu = popup ? GetControlPopupMenuHandle(popup) : nullptr;
    if (menu) {
        // Item 1 is selected when no name matches.
        int selected = 1;
        for (long j = 0; j < count; ++j) {
            const char* text = texts[index[j]];
            CFStringRef s = PlatformCFStringCreateWithUTF8(text);
            AppendMenuItemTextWithCFString(menu, s, 0, 0, nullptr);
            if (s) CFRelease(s);
            int start, end, whole;
            // The match gives a 1-based item number, which is right only if the pop-up's menu was
            // empty at the start. In ascending order "Unicode (UTF-8)" is row 7, so item 8 is
            // chosen.
            if (IsSubstringInStringCompareUpperCase(text, "UTF-8", &start, &end, &whole)) selected = (int)j + 1;
        }
        // The range is set before the value because the Control Manager limits a value to the
        // current range.
        SetControl32BitMaximum(popup, CountMenuItems(menu));
        SetControl32BitMinimum(popup, 1);
        SetControl32BitValue(popup, selected);
        result = new (std::nothrow) CFStringEncoding[(size_t)(count > 0 ? count : 1)];
        if (result)
            for (long j = 0; j < count; ++j) result[j] = encodings[index[j]];
    }
    delete[] index;
    DisposeUTF8EncodedStringList(texts, count);
    return result;
}

long PresentAvailableEncodingsAsMenuAndLetUserChoose()
{
    char** texts = nullptr;
    long count = 0;
    int32_t* index = nullptr;
    const CFStringEncoding* encodings = nullptr;
    if (!SortedEncodingTexts(&texts, &count, &index, &encodings)) return -1;
    long result = -1;
    MenuRef menu = nullptr;
    if (CreateNewMenu(0, 0, &menu) == noErr && menu) {
        for (long j = 0; j < count; ++j) {
            CFStringRef s = PlatformCFStringCreateWithUTF8(texts[index[j]]);
            AppendMenuItemTextWithCFString(menu, s, 0, 0, nullptr);
            if (s) CFRelease(s);
        }
        SetMenuFont(menu, 0, 10);
        Point mouse{0, 0};
        GetGlobalMouse(&mouse);
        // The position is passed as top then left, so v comes before h.
        int32_t chosen = bx_PopUpMenuSelect(menu, (short)mouse.v, (short)mouse.h, 1);
        // The item number is in the low 16 bits. Item 8 means sorted row 7, whose encoding is
        // found through index[7]; 0 means nothing was picked and leaves -1.
        int item = chosen & 0xFFFF;
        if (chosen != 0 && item >= 1 && item <= count) result = (long)encodings[index[item - 1]];
        DisposeMenu(menu);
    }
    delete[] index;
    DisposeUTF8EncodedStringList(texts, count);
    return result;
}
