// The Text menu (143, with Font 144, Size 145 and Style 146; 147 and 148 must exist) for
// the text selection of the front window or of a dialog's field, and reading the chosen
// font, size and style back.
#include "app/application/ApplicationTextMenu.h"

#include "foundation/text/CoreText.h"
#include "platform/core/CFString.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/menus/Menus.h"

#include <cstring>
#include <string>

namespace {

// CheckMenuItem and the mark calls take these numbers as menu IDs through GetMenuHandle, so each
// handle is looked up afresh in every method and tested for null before use.
enum : short { kTextMenu = 143, kFontMenu = 144, kSizeMenu = 145, kStyleMenu = 146, kJustMenu = 147, kLeadMenu = 148 };
// Positions in the Style menu, not style codes. Position 5 has no name here, and the calls that
// clear the marks pass 5 as the item to keep when a style is about to be shown.
enum : int { kPlainItem = 1, kBoldItem = 2, kItalicItem = 3, kUnderlineItem = 4, kSuperscriptItem = 6,
             kSubscriptItem = 7, kGreekItem = 8 };
// A style code, not a menu item: it tells HandleTextMenuSettings that there is no style to show.
// That it equals kGreekItem has no bearing, since codes and items are never compared.
constexpr int kNoStyle = 8;
constexpr int kLastTextMenuItem = 12;

// The style items a letter of the style markup checks, as digits.
struct LetterChecks {
    char letter;
    const char* items;
};
// Each digit is one item position, which works because no position exceeds 8. Letters are
// case-sensitive: 'G' gives "68", superscript with Greek, while 'g' gives "8", Greek alone.
constexpr LetterChecks kLetterChecks[] = {
    {'@', "178"}, {'A', "78"},   {'B', "2"},    {'C', "23"},   {'D', "24"},   {'E', "234"},  {'F', "34"},
    {'G', "68"},  {'H', "16"},   {'I', "3"},    {'J', "26"},   {'K', "36"},   {'L', "46"},   {'M', "236"},
    {'N', "246"}, {'O', "2346"}, {'P', "1"},    {'Q', "346"},  {'R', "17"},   {'S', "6"},    {'T', "27"},
    {'U', "4"},   {'V', "37"},   {'W', "47"},   {'X', "237"},  {'Y', "247"},  {'Z', "2347"}, {'a', "347"},
    {'b', "18"},  {'c', "28"},   {'d', "38"},   {'e', "48"},   {'f', "238"},  {'g', "8"},    {'h', "248"},
    {'i', "2348"}, {'j', "348"}, {'k', "168"},  {'l', "268"},  {'m', "368"},  {'n', "468"},  {'o', "2368"},
    {'p', "2468"}, {'q', "23468"}, {'r', "3468"}, {'s', "7"},  {'t', "278"},  {'u', "378"},  {'v', "478"},
    {'w', "2378"}, {'x', "2478"}, {'y', "23478"}, {'z', "3478"},
};

// The sizes of size items 1 to 13.
constexpr int kMenuSizes[] = {6, 9, 10, 12, 14, 16, 18, 20, 24, 36, 48, 64, 72};

// Turns a point size into its item in the Size menu: 14 is at index 4 and gives item 5, while 11
// is not in the list and gives item 4, just as 12 does.
int SizeItemOf(int size)
{
    for (int i = 0; i < 13; ++i)
        if (kMenuSizes[i] == size && size != 12) return i + 1;
    return 4;   // the 12-point item stands for every other size
}

// Item 0 addresses the menu as a whole, as the Menu Manager defines it; callers use that to switch
// the entire Text menu on or off.
void Enable(MenuRef menu, int item, bool on)
{
    if (on) EnableMenuItem(menu, static_cast<MenuItemIndex>(item));
    else DisableMenuItem(menu, static_cast<MenuItemIndex>(item));
}

// Any non-zero mark counts as checked, not just the check mark character.
bool IsChecked(MenuRef menu, int item)
{
    CharParameter mark = 0;
    GetItemMark(menu, static_cast<int16_t>(item), &mark);
    return mark != 0;
}

void Check(MenuRef menu, int item, bool on) { CheckMenuItem(menu, static_cast<int16_t>(item), on); }

// Menu items count from 1, so passing 0 as the item to keep clears every mark.
void UncheckAllBut(MenuRef menu, int keep)
{
    const int count = CountMenuItems(menu);
    for (int item = 1; item <= count; ++item)
        if (item != keep) Check(menu, item, false);
}

void SetItemText(MenuRef menu, int item, const char* text)
{
    // The string is created here and must be released here; if creation fails the item keeps its
    // old text.
    CFStringRef string = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    if (!string) return;
    SetMenuItemTextWithCFString(menu, static_cast<MenuItemIndex>(item), string);
    CFRelease(string);
}

// Returns an empty string when the text cannot be read. The copied CFString belongs to this
// function, so it is released once its UTF-8 form has been taken.
std::string ItemText(MenuRef menu, int item)
{
    CFStringRef text = nullptr;
    if (CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(item), &text) != noErr || !text) return {};
    std::string utf8 = PlatformCFStringUTF8(text);
    CFRelease(text);
    return utf8;
}

// The style code of the checked bold, italic and underline items.
int StyleOfChecks(bool bold, bool italic, bool underline)
{
    // The three-way test must come first and the pairs before the single styles, otherwise bold
    // with italic would already catch all three. The codes mirror kChecks in
    // HandleTextMenuSettings: code 4 checks "23" there, and items 2 and 3 give 4 here.
    if (bold && italic && underline) return 6;
    if (bold && italic) return 4;
    if (italic && underline) return 5;
    if (bold && underline) return 7;
    if (bold) return 2;
    if (italic) return 1;
    if (underline) return 3;
    return 0;
}

} // namespace

// ---- the Text menu ------------------------------------------------------------------------------------

void ApplicationTextMenu::HandleTextMenuSettingsForEditTextControlSelection(int kind, char letter)
{
    if (IsGlobalModalWhatToDoStateActive()) return;
    MenuRef text = GetMenuHandle(kTextMenu), fonts = GetMenuHandle(kFontMenu), sizes = GetMenuHandle(kSizeMenu),
            styles = GetMenuHandle(kStyleMenu);
    if (!text || !fonts || !sizes || !styles) return;
    // Undoes the longer Italic text that kind 100 sets below, and touches nothing else.
    if (kind == -1000) {
        SetItemText(styles, kItalicItem, "Italic");
        return;
    }
    // Starts at 0 so that the menu itself goes off together with its twelve items.
    if (kind == 1) {
        for (int item = 0; item <= kLastTextMenuItem; ++item) Enable(text, item, false);
        return;
    }
    Enable(text, 0, true);
    if (kind == 2) {
        for (int item = 1; item <= 3; ++item) Enable(text, item, true);
        return;
    }
    // For these two kinds the font and size items are available, and the script and Greek items
    // are not, whatever the letter.
    const bool wholeText = kind == 10 || kind == 100;
    Enable(text, 1, wholeText);
    Enable(text, 2, wholeText);
    Enable(text, 3, true);
    // Kind 10 leaves items 4 to 12 in whatever state they had.
    if (kind != 10)
        for (int item = 4; item <= kLastTextMenuItem; ++item) Enable(text, item, false);

    for (int item = kPlainItem; item <= kUnderlineItem; ++item) Enable(styles, item, true);
    const bool scriptItems = !wholeText && letter != ' ';
    for (int item = kSuperscriptItem; item <= kGreekItem; ++item) Enable(styles, item, scriptItems);
    if (kind == 100) SetItemText(styles, kItalicItem, "Italic (Font Must Support)");
    UncheckAllBut(styles, 5);
    // The old marks are already gone, so a letter without a row leaves the styles unchecked, apart
    // from the space handled below.
    for (const LetterChecks& row : kLetterChecks) {
        if (row.letter != letter) continue;
        for (const char* item = row.items; *item; ++item) Check(styles, *item - '0', true);
        break;
    }
    if (letter == ' ') {
        Check(styles, kPlainItem, true);
        for (int item : {kBoldItem, kItalicItem, kUnderlineItem, kSuperscriptItem, kSubscriptItem})
            Check(styles, item, false);
    }
}

// Shows a font, size and style as marks in the menus. A null name, a size of 0 or less and style 8
// each mean that there is no value to show; keepItems then decides whether the matching Text item
// stays available. The two unnamed arguments have no effect. Returns 0, with nothing changed, in
// the modal state or when one of the six menus is missing, else 1.
int ApplicationTextMenu::HandleTextMenuSettings(const char* fontName, int size, int style, int, int,
                                                   int scriptItems, int keepItems)
{
    if (IsGlobalModalWhatToDoStateActive()) return 0;
    MenuRef text = GetMenuHandle(kTextMenu), fonts = GetMenuHandle(kFontMenu), sizes = GetMenuHandle(kSizeMenu),
            styles = GetMenuHandle(kStyleMenu);
    if (!text || !fonts || !sizes || !styles || !GetMenuHandle(kJustMenu) || !GetMenuHandle(kLeadMenu)) return 0;

    if (fontName || size > 0 || style != kNoStyle) Enable(text, 0, true);
    const int fontCount = CountMenuItems(fonts);
    if (fontName) {
        Enable(text, 1, true);
        for (int item = 1; item <= fontCount; ++item) Check(fonts, item, ItemText(fonts, item) == fontName);
    } else {
        // Here keepItems actively enables the item, whereas for size and style it only refrains
        // from disabling it.
        Enable(text, 1, keepItems != 0);
        for (int item = 1; item <= fontCount; ++item) Check(fonts, item, false);
    }

    // The last two items of the Size menu are not fixed sizes, so their marks are left alone.
    const int lastSize = CountMenuItems(sizes) - 2;
    if (size <= 0) {
        if (!keepItems) Enable(text, 2, false);
        for (int item = 1; item <= lastSize; ++item) Check(sizes, item, false);
    } else {
        Enable(text, 2, true);
        const int chosen = SizeItemOf(size);
        for (int item = 1; item <= lastSize; ++item) Check(sizes, item, item == chosen);
    }

    if (style == kNoStyle) {
        if (!keepItems) Enable(text, 3, false);
        UncheckAllBut(styles, 0);
    } else {
        Enable(text, 3, true);
        for (int item = kSuperscriptItem; item <= kGreekItem; ++item) Enable(styles, item, scriptItems != 0);
        UncheckAllBut(styles, 5);
        // Indexed by style code, each digit being an item to check: code 7 gives "24", bold with
        // underline. Codes 9 and 10 lie outside the table and check superscript or subscript,
        // provided scriptItems is set.
        static const char* const kChecks[] = {"1", "3", "2", "4", "23", "34", "234", "24"};
        if (style >= 0 && style <= 7)
            for (const char* item = kChecks[style]; *item; ++item) Check(styles, *item - '0', true);
        else if (style == 9 && scriptItems)
            Check(styles, kSuperscriptItem, true);
        else if (style == 10 && scriptItems)
            Check(styles, kSubscriptItem, true);
    }
    // Comes last because it overrides the item settings above: with nothing to show, the whole
    // menu goes off even when keepItems is set.
    if (!fontName && size <= 0 && style == kNoStyle) Enable(text, 0, false);
    return 1;
}

void ApplicationTextMenu::HandleTextMenuSettingsWithFontFam(short fontFamily, int size, int style, int justification,
                                                               int leading, int scriptItems, int keepItems)
{
    Str255 name = {};
    GetFontName(fontFamily, name);
    // A family without a name leaves the menus as they are.
    if (name[0] == 0) return;
    // A Str255 holds its length in byte 0 and has no terminating zero, so the text is built from
    // the length before it is passed on as a C string.
    const std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
    HandleTextMenuSettings(text.c_str(), size, style, justification, leading, scriptItems, keepItems);
}

// Toggles the chosen Style item and returns the resulting style code. The script position is
// reported separately: 0 for none, 1 for superscript, 2 for subscript, plus 3 with Greek, so Greek
// subscript gives 5.
BXFontStyle ApplicationTextMenu::GetNewSelectedFontStyleAndUpdateMenu(int item, int* scriptPosition)
{
    MenuRef styles = GetMenuHandle(kStyleMenu);
    int position = 0;
    if (scriptPosition) *scriptPosition = 0;
    if (!styles) return static_cast<BXFontStyle>(0);
    auto reportPosition = [&]() {
        position = IsChecked(styles, kSuperscriptItem) ? 1 : IsChecked(styles, kSubscriptItem) ? 2 : 0;
        if (IsChecked(styles, kGreekItem)) position += 3;
        if (scriptPosition) *scriptPosition = position;
    };
    if (IsChecked(styles, item)) {
        // Choosing Plain again keeps it checked; it cannot be toggled off.
        if (item == kPlainItem) {
            reportPosition();
            return static_cast<BXFontStyle>(0);
        }
        Check(styles, item, false);
    } else {
        Check(styles, item, true);
        // Plain clears bold, italic and underline but leaves the script and Greek marks.
        if (item == kPlainItem)
            for (int other : {kBoldItem, kItalicItem, kUnderlineItem}) Check(styles, other, false);
        // Superscript and subscript exclude each other, so checking one removes the other.
        if (item == kSuperscriptItem) Check(styles, kSubscriptItem, false);
        if (item == kSubscriptItem) Check(styles, kSuperscriptItem, false);
    }
    // Must follow the toggling, because it reads the marks back from the menu.
    reportPosition();
    const bool bold = IsChecked(styles, kBoldItem), italic = IsChecked(styles, kItalicItem),
               underline = IsChecked(styles, kUnderlineItem);
    // Plain follows from the other three marks: with Bold checked, choosing Italic unchecks Plain
    // and returns 4, and removing the last of the three checks Plain again.
    if (bold || italic || underline) {
        Check(styles, kPlainItem, false);
        return static_cast<BXFontStyle>(StyleOfChecks(bold, italic, underline));
    }
    Check(styles, kPlainItem, true);
    return static_cast<BXFontStyle>(0);
}

BXFontStyle ApplicationTextMenu::GetSelectedFontStyle()
{
    MenuRef styles = GetMenuHandle(kStyleMenu);
    // A checked Plain item wins over any other mark.
    if (!styles || IsChecked(styles, kPlainItem)) return static_cast<BXFontStyle>(0);
    return static_cast<BXFontStyle>(
        StyleOfChecks(IsChecked(styles, kBoldItem), IsChecked(styles, kItalicItem), IsChecked(styles, kUnderlineItem)));
}

// Reads the marks back; any of the output pointers may be null. With fontItem given, the result
// tells whether a font is checked; without it, the result is true whenever the four menus exist.
bool ApplicationTextMenu::GetMainMenuFontCharacteristics(short* fontFamily, int* fontItem, BXFontStyle* style,
                                                            int* size)
{
    MenuRef text = GetMenuHandle(kTextMenu), fonts = GetMenuHandle(kFontMenu), sizes = GetMenuHandle(kSizeMenu),
            styles = GetMenuHandle(kStyleMenu);
    if (!text || !fonts || !sizes || !styles) return false;
    short family = 0;
    int checkedFont = 0;
    const int fontCount = CountMenuItems(fonts);
    for (int item = 1; item <= fontCount && !checkedFont; ++item) {
        if (!IsChecked(fonts, item)) continue;
        checkedFont = item;
        Str255 name;
        // GetFNum takes a Pascal string, hence the conversion. With no font checked the family
        // stays 0.
        CopyCStringToPascal(ItemText(fonts, item).c_str(), name);
        GetFNum(name, &family);
    }
    // Reported when no size item is checked.
    int points = 10;
    const int lastSize = CountMenuItems(sizes) - 2;
    // The second bound keeps the index within the 13 entries of kMenuSizes, however long the menu
    // is.
    for (int item = 1; item <= lastSize && item <= 13; ++item)
        if (IsChecked(sizes, item)) {
            points = kMenuSizes[item - 1];
            break;
        }
    if (fontFamily) *fontFamily = family;
    // Item 1 is handed out even when no font is checked; only the result tells the two cases
    // apart.
    if (fontItem) *fontItem = checkedFont ? checkedFont : 1;
    if (size) *size = points;
    if (style) *style = GetSelectedFontStyle();
    return fontItem ? checkedFont != 0 : true;
}

bool ApplicationTextMenu::GetMainMenuFontCharacteristics(short* fontFamily, BXFontStyle* style, int* size)
{
    // The null fontItem means this form also succeeds with no font checked, giving family 0.
    return GetMainMenuFontCharacteristics(fontFamily, nullptr, style, size);
}

void ApplicationTextMenu::SetGlobalFontMenuFont(int item)
{
    MenuRef fonts = GetMenuHandle(kFontMenu);
    if (!fonts) return;
    UncheckAllBut(fonts, 0);
    Check(fonts, item, true);
}

void ApplicationTextMenu::SetGlobalFontMenuSize(int item)
{
    MenuRef sizes = GetMenuHandle(kSizeMenu);
    if (!sizes) return;
    const int lastSize = CountMenuItems(sizes) - 2;
    // An item past the sizes keeps the present mark, while 0 passes this test and clears all the
    // sizes.
    if (item > lastSize) return;
    for (int other = 1; other <= lastSize; ++other) Check(sizes, other, other == item);
}
