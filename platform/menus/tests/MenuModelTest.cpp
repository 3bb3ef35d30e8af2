// The menu model without a display: the menu list, items, metacharacters, marks, command
// IDs, key equivalents and pop-up answers from the script.
#include "platform/core/CFString.h"
#include "platform/core/Memory.h"
#include "platform/menus/MenuModel.h"
#include "platform/menus/MenuRenderer.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"
#include "platform/testing/ScriptedAnswers.h"

#include <cairo.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives the menu model through its C-style calls and checks the menu list, the items and their
// states, and the answers to keys and pop-ups. The menu list and the modal scripts are shared by
// the whole process, so the fixture resets both around each test. Helpers turn C strings into the
// Pascal strings the calls take and build a menu from one line of item text. A new menu is on its
// own until InsertMenu lists it; lookups by ID, searches with a null menu and key lookups are
// tested on listed menus, while item calls work on the reference alone.
struct MenuModelTest : ::testing::Test {
    void SetUp() override
    {
        ResetMenusForTesting();
        ClearModalScripts();
    }
    void TearDown() override
    {
        ResetMenusForTesting();
        ClearModalScripts();
    }

    // Builds a Pascal string: the length in out[0], then the bytes without a terminator, so "New"
    // becomes 3, 'N', 'e', 'w'. The length has to fit one byte, so s may hold at most 255 bytes.
    static void P(const char* s, Str255 out)
    {
        size_t n = std::strlen(s);
        out[0] = static_cast<unsigned char>(n);
        std::memcpy(out + 1, s, n);
    }
    // The items go through AppendMenu, so ";", "/", "(" and the like act as metacharacters here. A
    // null items leaves the menu empty, for a test that appends its own text. The menu is not put
    // in the menu list.
    static MenuRef Make(MenuID id, const char* title, const char* items)
    {
        Str255 t, i;
        P(title, t);
        MenuRef m = NewMenu(id, t);
        if (items) {
            P(items, i);
            AppendMenu(m, i);
        }
        return m;
    }
    static std::string Text(MenuRef m, int item)
    {
        const char* t = GetMenuItemTextUTF8(m, static_cast<MenuItemIndex>(item));
        return t ? t : "<none>";
    }
};

TEST_F(MenuModelTest, MetacharactersMakeItemsKeysMarksAndSeparators)
{
    // Each row is the text of one item and the record it must parse to. A key is stored in upper
    // case ("/s" gives 'S') and 0 means no key; the byte after "!" is the mark itself. The icon
    // and style parts of "Icon^1<B" leave the text but set nothing checked here.
    struct Case {
        const char* text;
        const char* itemText;
        bool separator, enabled;
        uint32_t key;
        int16_t mark;
    } cases[] = {
        {"Open/O", "Open", false, true, 'O', noMark},
        {"Save as PDF/s", "Save as PDF", false, true, 'S', noMark},
        {"-", "", true, false, 0, noMark},
        {"(Undo", "Undo", false, false, 0, noMark},
        {"Grid!\x12", "Grid", false, true, 0, checkMark},
        {"Guide/?", "Guide", false, true, '?', noMark},
        {"Icon^1<B", "Icon", false, true, 0, noMark},
        {"Tail/", "Tail/", false, true, 0, noMark}, // a metacharacter at the end stays text
    };
    for (const Case& c : cases) {
        MenuItemRecord r = menu_model::ParseItemMetacharacters(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(r.text, c.itemText);
        EXPECT_EQ(r.separator, c.separator);
        EXPECT_EQ(r.enabled, c.enabled);
        EXPECT_EQ(r.keyChar, c.key);
        EXPECT_EQ(r.mark, c.mark);
    }
    // ";" separates items, and insertion goes after the given item.
    MenuRef m = Make(128, "File", "New;Open/O;-;Quit/Q");
    ASSERT_EQ(CountMenuItems(m), 4);
    Str255 more;
    P("Close/W;Save/S", more);
    // The new items keep their written order after item 2: Close and Save become 3 and 4, and the
    // separator moves from 3 to 5, Quit from 4 to 6.
    InsertMenuItem(m, more, 2);
    ASSERT_EQ(CountMenuItems(m), 6);
    EXPECT_EQ(Text(m, 3), "Close");
    EXPECT_EQ(Text(m, 4), "Save");
    EXPECT_EQ(Text(m, 5), "");
    // Beyond the end clamps to the end; a negative position to the start.
    P("Last", more);
    InsertMenuItem(m, more, 99);
    EXPECT_EQ(Text(m, 7), "Last");
    P("First", more);
    InsertMenuItem(m, more, -3);
    EXPECT_EQ(Text(m, 1), "First");
    DisposeMenu(m);
}

// However a separator was made, its attributes say so, and only items that are no separator
// read as disabled; a separator turned back into an item is an item again.
TEST_F(MenuModelTest, SeparatorsReadAsSeparatorsAndNotAsDisabledItems)
{
    MenuRef m = Make(140, "Walk", "Open;-;(Undo;Redo");
    CFStringRef dash = CFStringCreateWithCString(nullptr, "-", kCFStringEncodingUTF8);
    CFStringRef none = CFStringCreateWithCString(nullptr, "", kCFStringEncodingUTF8);
    MenuItemIndex added = 0;
    // The order of these two calls fixes the numbers below: the append makes item 5, and the
    // insertion after item 1 then pushes it to 6. One text is "-" and the other empty, so it is
    // the attribute that has to make the separator.
    ASSERT_EQ(AppendMenuItemTextWithCFString(m, dash, kMenuItemAttrSeparator, 0, &added), noErr);
    ASSERT_EQ(InsertMenuItemTextWithCFString(m, none, 1, kMenuItemAttrSeparator, 0), noErr);
    CFRelease(dash);
    CFRelease(none);
    // Open, separator (inserted), separator ("-"), (Undo, Redo, separator (appended).
    ASSERT_EQ(CountMenuItems(m), 6);
    // Item 5 is Redo by now. It is disabled by a call and Undo by "(" in its text, and both must
    // read the same.
    DisableMenuItem(m, 5);
    struct Expect {
        MenuItemIndex item;
        MenuItemAttributes attributes;
    } expected[] = {{1, 0},
                    {2, kMenuItemAttrSeparator},
                    {3, kMenuItemAttrSeparator},
                    {4, kMenuItemAttrDisabled},
                    {5, kMenuItemAttrDisabled},
                    {6, kMenuItemAttrSeparator}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.item);
        // Starts with all low bits set, so a call that fails to write its result cannot pass for
        // one that reports no attributes.
        MenuItemAttributes a = 0xFFFF;
        EXPECT_EQ(GetMenuItemAttributes(m, e.item, &a), noErr);
        // Only these two bits are compared; other attributes may be set. A separator must show its
        // own bit with the disabled bit clear.
        EXPECT_EQ(a & (kMenuItemAttrSeparator | kMenuItemAttrDisabled), e.attributes);
    }
    EnableAllMenuItems(m);
    MenuItemAttributes a = 0;
    GetMenuItemAttributes(m, 4, &a);
    EXPECT_EQ(a & kMenuItemAttrDisabled, 0u);
    // The third argument holds the attributes to set, the fourth those to clear.
    ASSERT_EQ(ChangeMenuItemAttributes(m, 3, 0, kMenuItemAttrSeparator), noErr);
    GetMenuItemAttributes(m, 3, &a);
    EXPECT_EQ(a & kMenuItemAttrSeparator, 0u);
    // With six items, 7 is not found, and the output is still written, as 0.
    EXPECT_EQ(GetMenuItemAttributes(m, 7, &a), menuItemNotFoundErr);
    EXPECT_EQ(a, 0u);
    DisposeMenu(m);
}

TEST_F(MenuModelTest, MacRomanTextArrivesAsUTF8AndTextsReadBackBounded)
{
    MenuRef m = Make(130, "Edit", nullptr);
    Str255 t;
    P("Find\xC9", t); // Mac Roman ellipsis
    AppendMenu(m, t);
    EXPECT_EQ(Text(m, 1), "Find\xE2\x80\xA6");
    // Bytes that already form valid UTF-8 are kept. Read as Mac Roman, these last three would turn
    // into three separate characters.
    P("Replace\xE2\x80\xA6", t); // already UTF-8
    SetMenuItemText(m, 1, t);
    EXPECT_EQ(Text(m, 1), "Replace\xE2\x80\xA6");
    // A 255-byte Mac Roman text grows as UTF-8 and is cut at a character boundary.
    std::string longText(255, '\xC9');
    t[0] = 255;
    std::memcpy(t + 1, longText.data(), 255);
    SetMenuItemText(m, 1, t);
    Str255 out;
    GetMenuItemText(m, 1, out);
    // A Str255 holds at most 255 bytes, which is 85 whole ellipses.
    EXPECT_EQ(out[0], 255 / 3 * 3);
    CFStringRef s = nullptr;
    ASSERT_EQ(CopyMenuItemTextAsCFString(m, 1, &s), noErr);
    // Only the Pascal copy is bounded; the model still has all 765 bytes.
    EXPECT_EQ(std::strlen(PlatformCFStringUTF8(s)), 765u);
    CFRelease(s);
    EXPECT_EQ(CopyMenuItemTextAsCFString(m, 2, &s), menuItemNotFoundErr);
    // s still held the string released above, so the failing call has to clear it or the caller is
    // left with a dangling reference.
    EXPECT_EQ(s, nullptr);
    DisposeMenu(m);
}

TEST_F(MenuModelTest, TheMenuListInsertsBeforeIDsAtTheEndAndHierarchically)
{
    MenuRef file = Make(128, "File", "New");
    MenuRef edit = Make(129, "Edit", "Undo");
    MenuRef view = Make(131, "View", "Zoom");
    MenuRef fonts = Make(144, "Fonts", "Helvetica");
    InsertMenu(file, 0);
    InsertMenu(view, 0);
    // The second argument is the ID of the menu to go in front of, with 0 meaning the end and
    // hierMenu the separate hierarchical list. File, View thus becomes File, Edit, View.
    InsertMenu(edit, 131);   // before View
    InsertMenu(fonts, hierMenu);
    InsertMenu(file, 0);     // already there: stays
    // Fonts is not counted, being a hierarchical menu, yet GetMenuHandle finds it below.
    ASSERT_EQ(CountMenus(), 3);
    // A reference to the live list, so the checks on bar further down see the menus inserted
    // later.
    const auto& bar = menu_model::TheMenuList().bar;
    EXPECT_EQ(bar[0], file);
    EXPECT_EQ(bar[1], edit);
    EXPECT_EQ(bar[2], view);
    EXPECT_EQ(GetMenuHandle(144), fonts);
    EXPECT_EQ(GetMenuRef(129), edit);
    // The Help menu is the last menu, and stays last.
    MenuRef help = nullptr;
    MenuItemIndex first = 0;
    ASSERT_EQ(HMGetHelpMenu(&help, &first), noErr);
    EXPECT_EQ(first, 1);
    MenuRef window = Make(150, "Window", "Tile");
    // 0 asks for the end, but Help holds the last place, so Window lands just in front of it.
    InsertMenu(window, 0);
    EXPECT_EQ(bar.back(), help);
    EXPECT_EQ(bar[bar.size() - 2], window);
    MenuRef again = nullptr;
    HMGetHelpMenu(&again, nullptr);
    EXPECT_EQ(again, help);
    // Deleting takes a menu out of the list without disposing of it.
    DeleteMenu(129);
    EXPECT_EQ(GetMenuHandle(129), nullptr);
    EXPECT_TRUE(IsValidMenu(edit));
    // File, View, Window and Help remain of the five.
    EXPECT_EQ(CountMenus(), 4);
    // Disposing of a listed menu takes it out too.
    DisposeMenu(view);
    EXPECT_EQ(GetMenuHandle(131), nullptr);
    EXPECT_FALSE(IsValidMenu(view));
    // Edit left the list through DeleteMenu, which did not dispose of it, so that is still to be
    // done here.
    DisposeMenu(edit);
    // Calls on a disposed menu are harmless.
    EnableMenuItem(view, 1);
    EXPECT_EQ(CountMenuItems(view), 0);
    EXPECT_EQ(GetMenuID(view), 0);
}

TEST_F(MenuModelTest, ItemZeroEnablesTheWholeMenuAndItemsKeepTheirOwnState)
{
    MenuRef m = Make(128, "File", "New;(Open;Save");
    // Item 0 stands for the menu as a whole.
    EXPECT_TRUE(IsMenuItemEnabled(m, 0));
    EXPECT_TRUE(IsMenuItemEnabled(m, 1));
    EXPECT_FALSE(IsMenuItemEnabled(m, 2));
    DisableMenuItem(m, 0);
    EXPECT_FALSE(IsMenuItemEnabled(m, 0));
    EXPECT_FALSE(IsMenuItemEnabled(m, 1)); // the menu is off, so are its items
    EnableMenuItem(m, 0);
    EXPECT_TRUE(IsMenuItemEnabled(m, 1)); // ... and come back as they were
    EXPECT_FALSE(IsMenuItemEnabled(m, 2));
    EnableMenuItem(m, 2);
    EXPECT_TRUE(IsMenuItemEnabled(m, 2));
    // An item past the end simply reads as not enabled.
    EXPECT_FALSE(IsMenuItemEnabled(m, 9));
    DisposeMenu(m);
}

TEST_F(MenuModelTest, MarksCommandIDsAndDeletion)
{
    MenuRef m = Make(128, "View", "Grid;Ruler;Guides;Legend");
    CheckMenuItem(m, 1, true);
    SetItemMark(m, 2, diamondMark);
    SetItemMark(m, 3, kMenuBulletMark);
    CharParameter mark = -1;
    GetItemMark(m, 1, &mark);
    EXPECT_EQ(mark, checkMark);
    GetItemMark(m, 2, &mark);
    EXPECT_EQ(mark, diamondMark);
    GetItemMark(m, 3, &mark);
    EXPECT_EQ(mark, kMenuBulletMark);
    CheckMenuItem(m, 1, false);
    GetItemMark(m, 1, &mark);
    EXPECT_EQ(mark, noMark);

    // The searches below that pass a null menu go through the menu list, so this menu has to be in
    // it.
    InsertMenu(m, 0);
    MenuRef sub = Make(200, "Sub", "Deep");
    // Passing the menu itself, not its ID, also lists it: nothing here calls InsertMenu for sub.
    ASSERT_EQ(SetMenuItemHierarchicalMenu(m, 4, sub), noErr);
    MenuID hier = 0;
    GetMenuItemHierarchicalID(m, 4, &hier);
    EXPECT_EQ(hier, 200);
    EXPECT_EQ(GetMenuHandle(200), sub); // joined the hierarchical menus
    // Two items share one command, so that the index in the search and the reach of
    // DisableMenuCommand can be told apart.
    SetMenuItemCommandID(m, 2, 'Rulr');
    SetMenuItemCommandID(m, 3, 'Rulr');
    SetMenuItemCommandID(sub, 1, 'Deep');
    MenuCommand c = 0;
    EXPECT_EQ(GetMenuItemCommandID(m, 2, &c), noErr);
    EXPECT_EQ(c, 'Rulr');
    EXPECT_EQ(GetMenuItemCommandID(m, 7, &c), menuItemNotFoundErr);
    MenuRef found = nullptr;
    MenuItemIndex at = 0;
    // The index counts matches from 1: item 2 is the first 'Rulr' and item 3 the second.
    ASSERT_EQ(GetIndMenuItemWithCommandID(nullptr, 'Rulr', 2, &found, &at), noErr);
    EXPECT_EQ(found, m);
    EXPECT_EQ(at, 3);
    ASSERT_EQ(GetIndMenuItemWithCommandID(m, 'Deep', 1, &found, &at), noErr); // through the submenu
    EXPECT_EQ(found, sub);
    EXPECT_EQ(GetIndMenuItemWithCommandID(nullptr, 'none', 1, &found, &at), menuItemNotFoundErr);
    // Only the first match is disabled, so item 3 stays on.
    DisableMenuCommand(nullptr, 'Rulr');
    EXPECT_FALSE(IsMenuItemEnabled(m, 2));
    EXPECT_TRUE(IsMenuItemEnabled(m, 3));

    DeleteMenuItem(m, 1);
    EXPECT_EQ(Text(m, 1), "Ruler");
    // Ruler, Guides and Legend are left, so deleting 50 from item 2 takes the last two and stops.
    // A start past the end, as below, is an error instead.
    EXPECT_EQ(DeleteMenuItems(m, 2, 50), noErr);
    EXPECT_EQ(CountMenuItems(m), 1);
    EXPECT_EQ(DeleteMenuItems(m, 5, 1), menuItemNotFoundErr);
}

TEST_F(MenuModelTest, KeyEquivalentsAreLookedUpWithTheirModifiers)
{
    // Save and Save As share the character S; only the shift modifier on item 4 separates them.
    MenuRef file = Make(128, "File", "New/N;Open/O;Save/S;Save As/S");
    SetMenuItemModifiers(file, 4, kMenuShiftModifier);
    MenuRef edit = Make(129, "Edit", "Undo/Z;Redo/Z;(Cut/X;Find");
    SetMenuItemModifiers(edit, 2, kMenuShiftModifier);
    // With true the value is a virtual key code and not a character. The no-command modifier then
    // makes the key answer without Command, and no longer with it.
    SetMenuItemCommandKey(edit, 4, true, 0x60); // F5
    SetMenuItemModifiers(edit, 4, kMenuNoCommandModifier);
    MenuRef plot = Make(131, "Plot", "Zoom In;Zoom Out;Sub");
    ASSERT_EQ(SetMenuItemKeyGlyph(plot, 1, kMenuF6Glyph), noErr); // the glyph gives the key
    SetMenuItemModifiers(plot, 1, kMenuNoCommandModifier | kMenuShiftModifier);
    SetMenuItemCommandKey(plot, 2, true, 0x67); // F11 with option
    SetMenuItemModifiers(plot, 2, kMenuNoCommandModifier | kMenuOptionModifier);
    MenuRef sub = Make(201, "Sub", "Deep/D");
    // The link is by ID, so it can be made before the menu with that ID is listed.
    SetMenuItemHierarchicalID(plot, 3, 201);
    InsertMenu(file, 0);
    InsertMenu(edit, 0);
    InsertMenu(plot, 0);
    InsertMenu(sub, hierMenu);

    // A result packs the menu ID in the high 16 bits and the item in the low 16: (128 << 16) | 4
    // is 8388612, item 4 of File. 0 means that no item took the key. Letters match in either case,
    // but the modifiers have to match exactly, so Command-S gives item 3 and Command-Shift-S item
    // 4.
    struct Case {
        uint32_t ch, vk;
        uint16_t mods;
        int32_t result;
    } cases[] = {
        {'n', 45, cmdKey, (128 << 16) | 1},
        {'S', 1, cmdKey, (128 << 16) | 3},
        {'S', 1, cmdKey | shiftKey, (128 << 16) | 4},
        {'z', 6, cmdKey | shiftKey, (129 << 16) | 2},
        {'z', 6, cmdKey, (129 << 16) | 1},
        {'x', 7, cmdKey, 0},                           // disabled item
        {'s', 1, 0, 0},                                // no command key
        {'s', 1, cmdKey | optionKey, 0},               // a modifier the item lacks
        {0, 0x60, 0, (129 << 16) | 4},                 // F5
        {0, 0x60, cmdKey, 0},
        {0, 0x61, shiftKey, (131 << 16) | 1},          // Shift-F6
        {0, 0x61, 0, 0},
        {0, 0x67, optionKey, (131 << 16) | 2},         // Option-F11
        {0, 0x67, shiftKey, 0},
        {'d', 2, cmdKey, (201 << 16) | 1},             // in a submenu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ch " << c.ch << " vk " << c.vk << " mods " << c.mods);
        EXPECT_EQ(menu_model::LookUpKey(c.ch, c.vk, c.mods), c.result);
    }
    // Through the event record, and MenuKey with the command key alone.
    EventRecord e{};
    e.what = keyDown;
    // The message carries the character in its low byte and the key code in the next one;
    // virtualKey and text repeat them.
    e.message = 'o' | (31 << 8);
    e.modifiers = cmdKey;
    e.virtualKey = 31;
    std::strcpy(e.text, "o");
    EXPECT_EQ(MenuEvent(&e), (128 << 16) | 2);
    // Function keys share one character code, so the key code has to tell F5 from the others.
    e.message = kFunctionKeyCharCode | (0x60 << 8);
    e.modifiers = 0;
    e.virtualKey = 0x60;
    e.text[0] = '\0';
    EXPECT_EQ(MenuEvent(&e), (129 << 16) | 4);
    EXPECT_EQ(MenuKey('n'), (128 << 16) | 1);
    // A disabled menu answers none of its keys.
    DisableMenuItem(file, 0);
    EXPECT_EQ(MenuKey('n'), 0);
}

TEST_F(MenuModelTest, SymbolKeysTypedWithShiftReachTheirItems)
{
    // The keyboard gives a shifted symbol with the shift modifier: Ctrl+? arrives as '?'
    // with Command and Shift, Shift+Ctrl+` as '~' with Command and Shift.
    MenuRef m = Make(130, "Keys", "Guide/?;Bigger/+;Smaller/-;Next/`;Previous/`;Prefs/,");
    // Next and Previous have the same character, and shift alone picks Previous.
    SetMenuItemModifiers(m, 5, kMenuShiftModifier);
    InsertMenu(m, 0);
    // Item 0 stands for no answer. Shift may be spent on typing the symbol, so '?' with Shift
    // reaches Guide, which has no shift modifier. '~' with Shift counts as a shifted '`' and
    // reaches item 5, but '_' does not reach Smaller, which lacks the modifier.
    struct Case {
        uint32_t ch;
        uint16_t mods;
        int32_t item;
    } cases[] = {
        {'?', cmdKey | shiftKey, 1},
        {'?', cmdKey, 1},               // a layout giving '?' without Shift
        {'/', cmdKey | shiftKey, 0},    // Shift but not the item's character
        {'+', cmdKey | shiftKey, 2},
        {'-', cmdKey, 3},
        {'_', cmdKey | shiftKey, 0},    // Shift+- is not Ctrl+-
        {'`', cmdKey, 4},
        {'~', cmdKey | shiftKey, 5},
        {'`', cmdKey | shiftKey, 5},    // a layout typing '`' with Shift
        {'~', cmdKey | shiftKey | optionKey, 0},
        {'?', shiftKey, 0},             // no command key
        {',', cmdKey, 6},
        {'<', cmdKey | shiftKey, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ch " << static_cast<char>(c.ch) << " mods " << c.mods);
        // The virtual key is 0, so the match rests on the character and the modifiers.
        EXPECT_EQ(menu_model::LookUpKey(c.ch, 0, c.mods), c.item ? (130 << 16) | c.item : 0);
    }
}

TEST_F(MenuModelTest, PopUpMenuSelectAnswersTheScriptedChoice)
{
    MenuRef m = Make(3068, "Choices", "One;Two;Three");
    // The answer is scripted by menu ID, and the menu needs no place in the menu list.
    ScriptPopUpMenu(3068, 2);
    EXPECT_EQ(PopUpMenuSelect(m, 100, 100, 1), (3068 << 16) | 2);
    ScriptPopUpMenu(3068, 0);
    EXPECT_EQ(PopUpMenuSelect(m, 100, 100, 1), 0);
    ScriptPopUpMenu(3068, 9); // not an item of the menu: nothing chosen
    EXPECT_EQ(PopUpMenuSelect(m, 100, 100, 1), 0);
    // Each call is recorded, including the two that chose nothing.
    ASSERT_EQ(ModalTranscript().size(), 3u);
    EXPECT_EQ(ModalTranscript()[0].title, "Choices");
    // No new answer is scripted for the next call; with headless answers allowed it ends with no
    // choice.
    AllowHeadlessAnswers();
    EXPECT_EQ(PopUpMenuSelect(m, 100, 100, 1), 0);
    DisposeMenu(m);
}

TEST_F(MenuModelTest, MenusAndTheMenuBarComeFromTheResourceFiles)
{
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char folder[] = "/tmp/quorel-menus-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string rsrc = std::string(folder) + "/rsrc";
    ASSERT_EQ(mkdir(rsrc.c_str(), 0755), 0);
    std::string file = rsrc + "/menus.rsrc";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    ASSERT_EQ(cairo_surface_write_to_png(png, (std::string(folder) + "/item.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(png);
    // Bar 128 names menus 128 and 129 only; 191 is reached as the submenu of item 3. The separator
    // counts as an item, so Recent is 3 and Print is 4.
    std::fputs("menubar 128\n menu 128\n menu 129\nend\ncicn 300 \"item.png\"\n"
               "menu 128 \"File\"\n item \"New Worksheet\" cmd 'NwWs' key \"n\" cicn 300\n separator\n"
               " item \"Recent\" submenu 191\n item \"Print\" key \"p\" mods shift disabled mark check\nend\n"
               "menu 129 \"Plot\"\n item \"Redraw\" vkey 0x60 mods nocmd option\nend\n"
               "menu 191 \"Recent\"\n item \"a.qdoc\"\nend\n",
               f);
    // Closing writes out the buffered text, which must be on disk before the resources are
    // reloaded.
    std::fclose(f);
    const char* saved = std::getenv("QUOREL_RESOURCES_DIR");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards saved
    // only tells whether the variable was set at all.
    std::string savedValue = saved ? saved : "";
    setenv("QUOREL_RESOURCES_DIR", folder, 1);
    PlatformReloadResources();

    MenuRef help = nullptr;
    // Help is listed first, so that SetMenuBar has to put the two loaded menus in front of it.
    HMGetHelpMenu(&help, nullptr);
    MenuBarHandle bar = GetNewMBar(128);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(CountMenus(), 1); // the bar's menus are loaded only when it becomes the bar
    SetMenuBar(bar);
    ASSERT_EQ(CountMenus(), 3);
    EXPECT_EQ(menu_model::TheMenuList().bar.back(), help); // the Help menu stays last
    DeleteMenu(kHelpMenuID);
    DisposeMenu(help);
    ASSERT_EQ(CountMenus(), 2);
    MenuRef file128 = GetMenuHandle(128);
    ASSERT_NE(file128, nullptr);
    InsertMenu(GetMenu(191), hierMenu);
    // This is a menu separate from the one in the bar: it can be disposed of while file128 stays
    // in use.
    MenuRef second = GetMenu(128);
    InsertMenu(second, 0); // a second menu of a listed ID stays out
    EXPECT_EQ(CountMenus(), 2);
    DisposeMenu(second);
    EXPECT_EQ(CountMenuItems(file128), 4);
    MenuCommand c = 0;
    GetMenuItemCommandID(file128, 1, &c);
    EXPECT_EQ(c, 'NwWs');
    // A separator cannot be chosen, so it reads as not enabled here although its attributes do not
    // call it disabled.
    EXPECT_FALSE(IsMenuItemEnabled(file128, 2)); // a separator
    EXPECT_FALSE(IsMenuItemEnabled(file128, 4));
    CharParameter mark = 0;
    GetItemMark(file128, 4, &mark);
    EXPECT_EQ(mark, checkMark);
    uint8_t iconType = 0;
    Handle icon = nullptr;
    GetMenuItemIconHandle(file128, 1, &iconType, &icon);
    EXPECT_EQ(iconType, kMenuColorIconType);
    EXPECT_NE(icon, nullptr);
    // The largest count there is: added to the start 4 it would wrap around to 3, so the limit
    // cannot rest on a plain sum.
    EXPECT_EQ(DeleteMenuItems(file128, 4, ~ItemCount{0}), noErr); // a count beyond the end stops there
    EXPECT_EQ(CountMenuItems(file128), 3);
    MenuRef recent = nullptr;
    GetMenuItemHierarchicalMenu(file128, 3, &recent);
    EXPECT_EQ(GetMenuID(recent), 191);
    EXPECT_EQ(MenuKey('n'), (128 << 16) | 1);
    EXPECT_EQ(menu_model::LookUpKey(0, 0x60, optionKey), (129 << 16) | 1);
    MenuBarHandle current = GetMenuBar();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(GetHandleSize(current), 6);
    // GetMenuBar hands back a handle of its own, disposed of apart from the one GetNewMBar gave.
    DisposeMenuBar(current);
    DisposeMenuBar(bar);
    EXPECT_EQ(GetNewMBar(999), nullptr);
    EXPECT_EQ(GetMenu(999), nullptr);

    // A variable that was not set is removed again, since an empty value is not the same as none.
    // The reload then drops the resources of the temporary folder.
    if (saved) setenv("QUOREL_RESOURCES_DIR", savedValue.c_str(), 1);
    else unsetenv("QUOREL_RESOURCES_DIR");
    PlatformReloadResources();
    // rmdir only removes empty directories, so the files go first and the inner folder before the
    // outer one.
    std::remove(file.c_str());
    std::remove((std::string(folder) + "/item.png").c_str());
    rmdir(rsrc.c_str());
    rmdir(folder);
}

TEST_F(MenuModelTest, TheStandardFontMenuAppendsSortedFamilies)
{
    MenuRef m = Make(144, "Fonts", "Default");
    // Starts away from 0, so the check below shows that the call wrote its result.
    ItemCount hier = 9;
    ASSERT_EQ(CreateStandardFontMenu(m, CountMenuItems(m), 0, 0, &hier), noErr);
    EXPECT_EQ(hier, 0u);
    // At least two families are needed, or the loop would compare nothing.
    ASSERT_GT(CountMenuItems(m), 2);
    EXPECT_EQ(Text(m, 1), "Default");
    // Item 1 is the menu's own Default and not part of the sorted run, so the first pair compared
    // is items 2 and 3. Case is ignored, and names equal but for case may stand side by side.
    for (int i = 3; i <= CountMenuItems(m); ++i) {
        EXPECT_LE(g_ascii_strcasecmp(Text(m, i - 1).c_str(), Text(m, i).c_str()), 0);
    }
    DisposeMenu(m);
}

} // namespace
