/*
 * Checks the resource parser on the bundled files, on short texts written in the tests, and on a
 * temporary folder read through the classic calls. The parser tests fill a local ResourceSet, so
 * they depend on no state from one another. The last test works on the shared loaded set instead:
 * it points QUOREL_RESOURCES_DIR at its own folder and reloads, then puts the variable back and
 * reloads again. That order matters, because the set is parsed once and kept until a reload.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Memory.h"
#include "platform/files/Bundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The fixed name "t.rsrc" is the prefix the expected error messages below begin with. Logging is
// off because many of these texts are meant to fail, and the returned error count can be dropped
// since each error is also in set.errors.
ResourceSet Parse(const std::string& text)
{
    ResourceSet set;
    ParseResourceText("t.rsrc", text, &set, 0);
    return set;
}

} // namespace

// Each parse error becomes a failure of its own, so one run lists every bad record. The last check
// catches a folder that could be read but yielded no dialogs.
TEST(Resources, EveryBundledFileParses)
{
    std::string folder = PlatformResourcesFolderPath();
    ASSERT_FALSE(folder.empty());
    ResourceSet set;
    ASSERT_TRUE(ParseResourceFolder((folder + "/rsrc").c_str(), &set, 0));
    for (const std::string& e : set.errors) ADD_FAILURE() << e;
    EXPECT_FALSE(set.dialogs.empty());
}

// A menu item or dialog item titled like "Type 2", "Calc 3" or "Option 11" names no choice a
// user can make; and a pop-up must offer every form its chart draws.
TEST(Resources, BundledTextsNameRealChoicesAndMenusHoldTheirForms)
{
    ResourceSet set;
    ASSERT_TRUE(ParseResourceFolder((PlatformResourcesFolderPath() + "/rsrc").c_str(), &set, 0));
    const std::string words[] = {"Type", "Show", "Option", "Calc", "C.Int", "Filter",
                                 "Treat", "Use", "Add", "Sort", "Fill"};
    // True for the word, one blank and then digits only. For "Type 2" n is 5 and nothing but
    // digits follows, so it matches; "Type 2a" does not, and "Type " fails the size test because
    // nothing follows the blank.
    auto placeholder = [](const std::string& text, const std::string& word) {
        const size_t n = word.size() + 1;
        return text.size() > n && text.compare(0, n, word + " ") == 0 &&
               text.find_first_not_of("0123456789", n) == std::string::npos;
    };
    for (const ResourceMenu& m : set.menus)
        for (size_t i = 0; i < m.items.size(); ++i) {
            // A dividing line is a separator record: an item titled "-" is a row reading "-"
            // in a pop-up (the thematic map's "Show:" had four).
            EXPECT_NE(m.items[i].text, "-") << "menu " << m.id << " item " << i + 1;
            for (const std::string& w : words)
                EXPECT_FALSE(placeholder(m.items[i].text, w))
                    << "menu " << m.id << " item " << i + 1 << " \"" << m.items[i].text << "\"";
        }
    // set.dialogs holds the alerts as well, so their item texts are checked here too.
    for (const ResourceDialog& d : set.dialogs)
        for (const ResourceDialogItem& item : d.items)
            for (const std::string& w : words)
                EXPECT_FALSE(placeholder(item.text, w))
                    << "dialog " << d.id << " item " << item.number << " \"" << item.text << "\"";

    // Menus whose item numbers are the forms or kinds a chart draws, with their count: the
    // 3-D scatter with its two vector forms and the 4-D scatter, the nine solids of the 3-D
    // bar chart, the density chart's five angle steps, the pie labels' five kinds, the matrix
    // contour's eight drawing kinds (it offered three, so its manual levels were out of reach).
    const struct {
        int id;
        size_t items;
    } forms[] = {{6201, 4}, {4095, 9}, {4044, 5}, {8865, 5}, {4010, 8}};
    // The count is that of all item records, so a separator added to one of these menus changes it
    // as well.
    for (const auto& f : forms) {
        const auto m =
            std::find_if(set.menus.begin(), set.menus.end(), [&](const ResourceMenu& r) { return r.id == f.id; });
        // Stops the test when the menu is missing, since m is dereferenced on the next line.
        ASSERT_NE(m, set.menus.end()) << "menu " << f.id;
        EXPECT_EQ(m->items.size(), f.items) << "menu " << f.id;
    }
}

// The records follow each other in one text, so a body that ran past its "end" would swallow the
// next record and upset the counts checked below. The raw string literal hands the backslashes to
// the parser unchanged, which lets the escapes be tested.
TEST(Resources, RecordsOfEveryKind)
{
    ResourceSet set = Parse(R"(# comment
menubar 196
menu 128
menu 129
end

menu 128 "File"
item "New" cmd 'new ' key "N"
item "Open…" key "O" mods cmd shift
separator
item "Recent" submenu 200 disabled
item "Print" vkey 0x7A mark check cicn 5 mods nocmd
end
dialog 3018 class movable-modal "Search String" rect 40 40 140 340 default 1 cancel 2
item 1 button "OK" rect 70 230 90 290
item 2 button "Cancel" rect 70 150 90 210 cmd 'cncl'
item 3 popup menu 300 "Units:" rect 10 10 30 200 value 2
item 4 tabs "One" "Two" rect 0 0 20 100
item 5 uedit "" rect 40 10 56 290 single-line password font 3
item 6 clock date rect 0 0 10 10
end
strings 300
"first \"quoted\""
"second\tline"
end
window 200 class document "Untitled" rect 50 50 450 650 attrs close zoom resizable hidden
cicn 5 "icons/print.png"
cursor 7 "cursors/cross.png" hot 8 8
)");
    for (const std::string& e : set.errors) ADD_FAILURE() << e;
    ASSERT_EQ(set.menuBars.size(), 1u);
    EXPECT_EQ(set.menuBars[0].menus, (std::vector<int>{128, 129}));
    ASSERT_EQ(set.menus.size(), 1u);
    const ResourceMenu& m = set.menus[0];
    EXPECT_EQ(m.title, "File");
    ASSERT_EQ(m.items.size(), 5u); // separators are numbered too
    EXPECT_EQ(m.items[0].command, (OSType)'new ');
    // "mods cmd shift" leaves only the shift bit: the command key is what 0 already means, so
    // "cmd" adds nothing. Only "nocmd" has a bit for it, as item 5 shows.
    EXPECT_EQ(m.items[1].modifiers, kResourceMenuShiftModifier);
    EXPECT_TRUE(m.items[2].separator);
    EXPECT_TRUE(m.items[3].disabled);
    EXPECT_EQ(m.items[3].submenu, 200);
    EXPECT_EQ(m.items[4].virtualKey, 0x7A);
    EXPECT_EQ(m.items[4].mark, kResourceCheckMark);
    EXPECT_EQ(m.items[4].modifiers, kResourceMenuNoCommandModifier);

    ASSERT_EQ(set.dialogs.size(), 1u);
    const ResourceDialog& d = set.dialogs[0];
    // The class keyword is stored as a window class number; movable-modal becomes 4.
    EXPECT_EQ(d.windowClass, 4);
    EXPECT_EQ(d.defaultItem, 1);
    EXPECT_EQ(d.cancelItem, 2);
    ASSERT_EQ(d.items.size(), 6u);
    EXPECT_EQ(d.items[1].command, (OSType)'cncl');
    EXPECT_EQ(d.items[2].menu, 300);
    EXPECT_EQ(d.items[2].value, 2);
    // A tabs item takes several strings in a row, and they go to tabs as a list.
    EXPECT_EQ(d.items[3].tabs, (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(d.items[4].singleLine && d.items[4].password);
    EXPECT_EQ(d.items[4].font, 3);
    EXPECT_EQ(d.items[5].clock, kResourceClockDate);
    // The numbers run top, left, bottom, right, so "rect 70 230 90 290" has its top in the first
    // and its right edge in the last.
    EXPECT_EQ(d.items[0].rect.top, 70);
    EXPECT_EQ(d.items[0].rect.right, 290);

    ASSERT_EQ(set.stringLists.size(), 1u);
    // The stored strings hold the decoded characters, a bare quote and a real tab, not the
    // two-character escapes of the text.
    EXPECT_EQ(set.stringLists[0].strings[0], "first \"quoted\"");
    EXPECT_EQ(set.stringLists[0].strings[1], "second\tline");
    ASSERT_EQ(set.windows.size(), 1u);
    // Three keywords set four bits, because full zoom covers the horizontal and the vertical zoom
    // bit: 1 + 2 + 4 + 16 = 23 = 0x17.
    EXPECT_EQ(set.windows[0].attributes, 0x17u); // close, full zoom, resizable
    EXPECT_TRUE(set.windows[0].hidden);
    // File references of all types share one list in text order, so the cicn comes first and the
    // cursor second.
    ASSERT_EQ(set.files.size(), 2u);
    EXPECT_EQ(set.files[1].type, (ResType)'CURS');
    EXPECT_EQ(set.files[1].hotH, 8);
}

// The three records cover a title given and left out, and different subsets of the options.
TEST(Resources, ControlRecordsKeepEveryField)
{
    ResourceSet set = Parse("# a bevel button with a menu and an icon\n"
                            "control 2500 bevel \"Go\" rect 1 2 23 38 value 1 min 0 max 4 menu 255 cicn 78\n"
                            "control 550 bevel rect 0 0 16 16 picture 7\n"
                            "control 7 scrollbar rect 0 0 100 16 max -1\n");
    // The message reads errors[0] only when the assertion fails, which is when the list has an
    // element.
    ASSERT_TRUE(set.errors.empty()) << set.errors[0];
    ASSERT_EQ(set.controls.size(), 3u);
    const ResourceControl& r = set.controls[0];
    EXPECT_EQ(r.id, 2500);
    EXPECT_EQ(r.kind, "bevel");
    EXPECT_EQ(r.title, "Go");
    EXPECT_EQ(r.bounds.top, 1);
    EXPECT_EQ(r.bounds.left, 2);
    EXPECT_EQ(r.bounds.bottom, 23);
    EXPECT_EQ(r.bounds.right, 38);
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ(r.maximum, 4);
    EXPECT_EQ(r.menu, 255);
    EXPECT_EQ(r.cicn, 78);
    EXPECT_EQ(set.controls[1].picture, 7);
    // An option the record does not give keeps its default of 0.
    EXPECT_EQ(set.controls[1].menu, 0);
    EXPECT_EQ(set.controls[2].maximum, -1);
}

// Each text pairs a fault with the line it must be reported on. A fault in a body line carries
// that line's number, while one that concerns the whole record, such as a missing "end" or a
// default item beyond the last, carries the number of the record's first line.
TEST(Resources, BadRecordsAreDroppedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* message; // expected "t.rsrc:<line>: ..." start
    } cases[] = {
        {"window 1 class document rect 0 0 10\n", "t.rsrc:1: expected four rectangle coordinates"},
        {"window 1 class nowhere rect 0 0 10 10\n", "t.rsrc:1: unknown window class"},
        {"cicn 1 \"../../etc/passwd\"\n", "t.rsrc:1: file name must be a path inside"},
        {"cicn 1 'abc'\n", "t.rsrc:1: a four-character code needs exactly four bytes"},
        {"strings 1\n\"unterminated\nend\n", "t.rsrc:2: unterminated string"},
        {"strings 1\n\"a\" \"b\"\nend\n", "t.rsrc:2: unexpected \"b\""},
        {"menu 1 \"M\"\nitem \"x\" mark star\nend\n", "t.rsrc:2: unknown mark"},
        {"dialog 5 class modal \"D\" rect 0 0 9 9\nitem 1 button \"A\" rect 0 0 1 1\n"
         "item 3 button \"B\" rect 0 0 1 1\nend\n",
         "t.rsrc:3: item 3 out of order: expected item 2"},
        {"alert 5 stop rect 0 0 9 9\nitem 1 button \"A\" rect 0 0 1 1\nitem 1 static \"B\" rect 0 0 1 1\nend\n",
         "t.rsrc:3: item 1 out of order"},
        {"alert 5 stop rect 0 0 9 9 default 4\nitem 1 button \"A\" rect 0 0 1 1\nend\n",
         "t.rsrc:1: default or cancel item beyond"},
        {"dialog 5 class modal \"D\" rect 0 0 9 9\nitem 1 popup \"A\" rect 0 0 1 1\nend\n",
         "t.rsrc:2: popup item without"},
        {"dialog 5 class modal \"D\" rect 0 0 9 9\nitem 1 button \"A\" rect 0 0 1 1 toggle\nend\n",
         "t.rsrc:2: option \"toggle\" does not apply to button items"},
        {"menu 1 \"M\"\nitem \"x\"\n", "t.rsrc:1: menu without \"end\""},
        {"end\n", "t.rsrc:1: \"end\" without a record"},
        {"window 99999999999 class document rect 0 0 1 1\n", "t.rsrc:1: integer out of range"},
        {"menubar 1\nmenu 0x\nend\n", "t.rsrc:2: malformed integer"},
        {"picture 4 \"a.png\"\npicture 4 \"b.png\"\n", "t.rsrc:2: duplicate picture 4"},
        {"data 'MENU' 4 \"m.bin\"\n", "t.rsrc:1: type has a record of its own"},
        {"data 4 \"m.bin\"\n", "t.rsrc:1: expected the resource type"},
        {"data 'Mond' 128 \"../x\"\n", "t.rsrc:1: file name must be a path inside"},
        {"data 'Mond' 1 \"a\"\ndata 'Mond' 1 \"b\"\n", "t.rsrc:2: duplicate data 1"},
        {"control 5 dial rect 0 0 9 9\n", "t.rsrc:1: unknown control kind"},
        {"control 5 popup rect 0 0 9 9\n", "t.rsrc:1: popup control without"},
        {"control 5 bevel rect 0 0 9 9 toggle\n", "t.rsrc:1: unknown control option"},
        {"control 5 bevel\n", "t.rsrc:1: expected"},
        {"control 5 icon rect 0 0 1 1\ncontrol 5 icon rect 0 0 1 1\n", "t.rsrc:2: duplicate control 5"},
    };
    for (const Case& c : cases) {
        // Only the first error is compared, and only its beginning: rfind with position 0 can
        // match at the start alone, so it answers 0 or npos. The rest of a message may change
        // without breaking the test.
        ResourceSet set = Parse(c.text);
        ASSERT_FALSE(set.errors.empty()) << c.text;
        EXPECT_EQ(set.errors[0].rfind(c.message, 0), 0u) << set.errors[0];
    }
    // A bad record loses only itself.
    ResourceSet set = Parse("strings 1\n\"ok\"\nend\nmenu 2 \"M\"\nitem oops\nend\nstrings 3\n\"also\"\nend\n");
    // The broken menu is skipped through its own "end". Otherwise that line would count as a
    // second error, "end" without a record.
    EXPECT_EQ(set.errors.size(), 1u);
    EXPECT_EQ(set.stringLists.size(), 2u);
    EXPECT_TRUE(set.menus.empty());
    set = Parse("windwo 1 class document rect 0 0 1 1\nstrings 3\n\"kept\"\nend\n");
    // A misspelt record keyword costs one error, and parsing goes on with the next record.
    EXPECT_EQ(set.errors.size(), 1u);
    EXPECT_EQ(set.stringLists.size(), 1u);
}

TEST(Resources, ClassicCallsOverTheBundle)
{
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/quorel-rsrc-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string base = folder;
    ASSERT_EQ(system(("mkdir -p " + base + "/rsrc").c_str()), 0);
    // The stream is a temporary that is destroyed at the end of the statement, which closes the
    // file before anything reads it.
    std::ofstream(base + "/rsrc/a.rsrc") << "strings 128\n\"one\"\n\"two\"\nend\nmenubar 196\nmenu 128\nend\n"
                                            "menu 128 \"File\"\nitem \"Quit\"\nend\npicture 9 \"p.png\"\n"
                                            "data 'Mond' 128 \"earth.bin\"\n";
    std::ofstream(base + "/p.png") << "PNGDATA";
    // The length is given because the third byte is zero; built from the bare literal, the string
    // would end after two bytes.
    std::ofstream(base + "/earth.bin", std::ios::binary) << std::string("\x27\x10\0\x01", 4);
    const char* previous = getenv("QUOREL_RESOURCES_DIR");
    // Copied before setenv, which may invalidate the text getenv pointed to. Afterwards previous
    // serves only to tell whether the variable was set.
    std::string saved = previous ? previous : "";
    setenv("QUOREL_RESOURCES_DIR", folder, 1);
    // Must follow setenv: a set parsed earlier in the process would otherwise stay in use.
    PlatformReloadResources();

    Str255 s;
    GetIndString(s, 128, 2);
    // A Pascal string has its length in byte 0 and its text from byte 1.
    EXPECT_EQ(std::string((char*)s + 1, s[0]), "two");
    GetIndString(s, 128, 3);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(ResError(), resNotFound);

    Handle list = GetResource('STR#', 128);
    ASSERT_NE(list, nullptr);
    // Two bytes of count, then a length byte and three letters for each of "one" and "two": 2 + 4
    // + 4 = 10.
    EXPECT_EQ(GetHandleSize(list), 2 + 4 + 4);
    // The count is big-endian, so its low byte is at offset 1.
    EXPECT_EQ((*list)[1], 2);
    EXPECT_EQ(GetResource('STR#', 128), list); // the same handle until released
    EXPECT_TRUE(HGetState(list) & kHandleIsResourceMask);
    // Detaching makes the handle an ordinary one that the test must dispose of. It is disposed of
    // only after the next GetResource, so that the two handles exist together and must differ.
    DetachResource(list);
    EXPECT_FALSE(HGetState(list) & kHandleIsResourceMask);
    EXPECT_NE(GetResource('STR#', 128), list);
    DisposeHandle(list);

    Handle bar = GetResource('MBAR', 196);
    ASSERT_NE(bar, nullptr);
    // Two bytes of count and two for the single menu number.
    EXPECT_EQ(GetHandleSize(bar), 4);
    ReleaseResource(bar);
    Handle picture = GetResource('PICT', 9);
    ASSERT_NE(picture, nullptr);
    // File bytes have no terminating zero, so the handle's size gives the length.
    EXPECT_EQ(std::string(*picture, GetHandleSize(picture)), "PNGDATA");
    Handle data = GetResource('Mond', 128);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(*data, GetHandleSize(data)), std::string("\x27\x10\0\x01", 4));
    EXPECT_EQ(GetResource('Mond', 129), nullptr);
    EXPECT_EQ(GetResource('MENU', 1), nullptr);
    EXPECT_EQ(ResError(), resNotFound);
    EXPECT_NE(GetResourceMenu(128), nullptr);
    EXPECT_EQ(GetResourceFilePath('PICT', 9), base + "/p.png");
    EXPECT_EQ(CurResFile(), kPlatformResourceFile);

    if (previous) setenv("QUOREL_RESOURCES_DIR", saved.c_str(), 1);
    else unsetenv("QUOREL_RESOURCES_DIR");
    // Forgets the temporary set once the variable is restored, so that tests running later read
    // the usual resources.
    PlatformReloadResources();
    system(("rm -rf " + base).c_str());
}
