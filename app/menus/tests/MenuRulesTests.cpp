// The application's menu rules, headless: the menu model loaded from the resources, test
// windows built without platform windows, and the facts AdjustMenus goes by.
#include "app/menus/ApplicationMenus.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "palettes/hints/ApplicationMessageListerPalette.h"

#include "app/application/GlobalApplicationClass.h"
#include "platform/core/CFString.h"
#include "platform/menus/MenuRenderer.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace menutest;

// Answers 0 without touching the record when no fileName was set or no record was passed; the
// Windows menu test uses that 0 to make the item text fall back to the title or the given text.
int menutest::TestWindow::FillInYourAssociatedFile(FSSpec* file)
{
    if (!fileName || !file) return 0;
    // Clearing the whole record first leaves volume and directory at zero, so the name is the one
    // field that carries anything.
    std::memset(file, 0, sizeof *file);
    size_t n = std::strlen(fileName);
    // The name is a Pascal string: the length byte comes first and no terminator follows.
    // "Rocks.qws" gives 9 in name[0] and its characters in name[1] to name[9].
    file->name[0] = static_cast<unsigned char>(n);
    std::memcpy(file->name + 1, fileName, n);
    return 1;
}

namespace {

// Each test starts from the same state: no scripted dialog answers, a fresh application object and
// freshly loaded menus, with no document menus yet.
struct MenuRules : ::testing::Test {
    void SetUp() override
    {
        ClearModalScripts();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
        LoadTheFixedMenus();
        // The File and Windows menus are checked at once, because a failed load would otherwise
        // show up later as many misleading item failures.
        ASSERT_NE(GetMenuHandle(193), nullptr);
        ASSERT_NE(GetMenuHandle(131), nullptr);
    }
    void TearDown() override
    {
        // The modal state goes first, while the application object still exists; the object itself
        // goes last, after the windows and menus.
        app->SetGlobalModalWhatToDoStateIsActive(0, nullptr);
        DisposeAllWindowsForTesting();
        ResetMenusForTesting();
        DisposeTheHeadlessApplicationObject();
    }
    GlobalApplicationClass* app = nullptr;
};

// Expectations as "menu:item=state" words; "menu:first-last=state" for a run of items.
// State 1 enabled, 0 disabled, L left as it was before the adjustment.
struct Expectation {
    // Item 0 stands for the menu as a whole, as in the Menu Manager. The run from first to last
    // includes both ends, and a single item has first equal to last.
    int menu, first, last;
    char state;
};

// Splits the text at white space and turns each word into one Expectation. A word that fits
// neither form fails the test and is skipped, so the remaining words are still checked.
std::vector<Expectation> Parse(const char* text)
{
    std::vector<Expectation> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        Expectation e{};
        int n = 0;
        char state = 0;
        // The run form is tried first. "131:1-10=0" fills all four fields, while "193:0=1" stops
        // at the missing dash with two and goes on to the second form. The %n does not count in
        // the result of sscanf.
        if (std::sscanf(word.c_str(), "%d:%d-%d=%c%n", &e.menu, &e.first, &e.last, &state, &n) == 4) {
        } else if (std::sscanf(word.c_str(), "%d:%d=%c%n", &e.menu, &e.first, &state, &n) == 3) {
            // The failed first attempt may already have written menu and first; the second form
            // writes both again, so just last has to be filled in here.
            e.last = e.first;
        } else {
            ADD_FAILURE() << "bad expectation " << word;
            continue;
        }
        e.state = state;
        out.push_back(e);
    }
    return out;
}

// Both values lie below 1, so a test for front >= 1 picks out the rows that have a real window
// object in front.
enum { kNoFront = -100, kForeignFront = -1 };

// One situation and the item states it must lead to. Items a row does not list are not checked, so
// a later row can confine itself to what differs from an earlier one.
struct RuleRow {
    const char* name;
    int front;             // kNoFront, kForeignFront (a window that is not one of ours) or a window type
    int dialog;            // the front window is a dialog...
    int modality;          // ...with this modality
    long windows;          // N
    // The index is not the window type. In the rows, index 0 counts worksheets (type 2), 1
    // databases (type 3), 2 viewers (type 1) and 3 data manipulators (type 7).
    long categories[6];
    // The first three go into the facts, but globalModal is set on the application object, since
    // the modal state is not part of MenuFacts.
    int sources, recent, importOpen, globalModal;
    const char* expected;
};

// Menus: 193 File, 130 Edit, 131 Windows, 143 Text, 180 and 181 the Windows submenus.
const RuleRow kRules[] = {
    {"no window, no source", kNoFront, 0, 3, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0,
     "193:0=1 193:1=1 193:3=0 193:5=1 193:6=0 193:8=1 193:9=L 193:11=0 193:13=0 193:14=0 193:15=0 193:16=0 "
     "193:18=0 193:19=0 130:0=0 130:11=0 130:13=1 131:0=1 131:1-10=0 143:0=0 180:1-5=L 181:1-7=L"},
    {"no window, sources in two hidden windows", kNoFront, 0, 3, 2, {1, 1, 0, 0, 0, 0}, 1, 1, 0, 0,
     "193:3=1 193:6=1 193:15=1 193:11=0 131:0=1 131:1=0 131:2=0 131:4=0 131:8=1 131:3=L 131:5=L 131:6=L 131:7=L "
     "181:1=1 181:2=1 181:3=L 181:4=L 181:5=L 181:6=1 181:7=1 180:1-5=L 143:0=0 130:0=0"},
    {"no window, sources but no window listed", kNoFront, 0, 3, 1, {0, 0, 0, 0, 0, 0}, 1, 0, 0, 0,
     "181:1-6=L 181:7=0 131:6=0 131:8=1 143:0=0"},
    {"one worksheet alone", 2, 0, 3, 1, {1, 0, 0, 0, 0, 0}, 0, 0, 0, 0,
     "193:0=1 193:3=1 193:9=0 193:11=1 193:13=1 193:14=1 193:15=1 193:16=1 193:18=1 193:19=1 "
     "130:0=1 130:1=1 130:3-7=1 130:11=0 130:13=1 131:0-2=1 131:4=0 131:6=0 131:8=0 "
     "180:1=0 180:2-4=L 180:5=0 181:1=0 181:2-4=L 181:5=0 181:6=L 143:0=L"},
    {"two worksheets", 2, 0, 3, 2, {2, 0, 0, 0, 0, 0}, 0, 0, 0, 0,
     "180:1=1 181:1=1 180:5=1 181:5=1 181:6=1 131:4=1 131:6=1 131:8=1"},
    {"a viewer over a worksheet", 1, 0, 3, 2, {1, 0, 1, 0, 0, 0}, 1, 0, 0, 0,
     "193:9=1 193:16=1 180:1=1 180:3=0 181:1=1 181:3=0 181:6=1 131:4=1 131:6=1"},
    {"a database alone", 3, 0, 3, 1, {0, 1, 0, 0, 0, 0}, 0, 0, 0, 0,
     "193:9=0 193:16=0 180:2=0 181:2=0 131:4=0 131:6=0"},
    {"a data manipulator beside another", 7, 0, 3, 2, {0, 0, 0, 2, 0, 0}, 0, 0, 0, 0,
     "180:4=1 181:4=1 193:16=0"},
    {"a window that is not the application's", kForeignFront, 0, 3, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0,
     "193:3=1 193:9=0 193:11=1 193:16=0 130:0=1 131:0=1 131:4=0 131:6=0 131:8=0 180:1-4=L 180:5=0 181:1-4=L "
     "181:5=0"},
    {"import dialog open, window in front", 2, 0, 3, 1, {1, 0, 0, 0, 0, 0}, 0, 1, 1, 0, "193:8=0 193:6=1"},
    {"import dialog open, no window", kNoFront, 0, 3, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 1, 0, "193:8=0 193:6=0"},
    {"a modal dialog in front", 100, 1, 1, 0, {0, 0, 0, 0, 0, 0}, 0, 1, 0, 0,
     "193:0=0 193:1=0 193:3=0 193:5=0 193:6=1 193:8=0 193:11=0 193:13=0 193:14=0 193:15=1 193:16=0 193:18=0 "
     "193:19=0 131:0=0 130:0=1"},
    {"a sheet in front", 100, 1, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, "193:0=1 193:5=1 193:19=1 131:0=1"},
    {"the application in the modal state", 2, 0, 3, 2, {2, 0, 0, 0, 0, 0}, 1, 1, 0, 1,
     "193:0-19=L 130:0-13=L 131:0-11=L 143:0=L 180:1-5=L 181:1-7=L"},
};

// Compares every listed item with the state it must have after one pass. The flag before tells
// which state all the items had been given ahead of the adjustment.
void ExpectRow(const RuleRow& row, bool before)
{
    for (const Expectation& e : Parse(row.expected)) {
        for (int item = e.first; item <= e.last; ++item) {
            // L takes the starting state, so "193:9=L" must read 1 in the pass that began enabled
            // and 0 in the other. The digits give their own value: '1' - '0' is 1.
            int want = e.state == 'L' ? (before ? 1 : 0) : e.state - '0';
            EXPECT_EQ(ItemState(e.menu, item), want)
                << row.name << ": menu " << e.menu << " item " << item << " (everything " << (before ? "enabled" : "disabled")
                << " before)";
        }
    }
}

TEST_F(MenuRules, FollowTheFrontWindowTheCountsTheSourcesAndTheModalState)
{
    for (const RuleRow& row : kRules) {
        // Each row runs twice, from everything enabled and from everything disabled, so that
        // an item left alone is told apart from one set.
        for (bool before : {true, false}) {
            // The menus are loaded again for each pass because an adjustment can change more than
            // the enabled states, such as item texts, and that must not reach the next row.
            LoadTheFixedMenus();
            SetAll({193, 130, 131, 143, 180, 181}, before);
            // The window is built even for rows without a front window, but is then not handed on.
            // A new one for each pass also starts its count of adjustments afresh.
            TestWindow window(row.front, row.dialog, row.modality);
            BaseWindow* front = row.front >= 1 ? &window : nullptr;
            // The modal state has to be in place before the adjustment, as AdjustMenusFor reads it
            // from the application object.
            app->SetGlobalModalWhatToDoStateIsActive(row.globalModal, row.globalModal ? &window : nullptr);
            GlobalApplicationClass::MenuFacts facts;
            // A foreign window sets frontWindow to 1 but leaves the type at -1 and the object
            // null, which is how it differs from having no window at all.
            facts.frontWindow = row.front != kNoFront;
            facts.frontType = row.front >= 1 ? row.front : -1;
            facts.windowCount = row.windows;
            for (int k = 0; k < 6; ++k) facts.categories[k] = row.categories[k];
            facts.legalSources = row.sources;
            facts.recentFiles = row.recent;
            facts.importDialogOpen = row.importOpen;
            app->AdjustMenusFor(facts, front);
            ExpectRow(row, before);
            // The window's own adjustment must run exactly once per pass when there is an object
            // in front, and not at all in the modal state.
            EXPECT_EQ(window.adjusted, front && !row.globalModal ? 1 : 0) << row.name;
            // The application holds a pointer to the local window while the state is active, so it
            // is released before the window goes out of scope.
            app->SetGlobalModalWhatToDoStateIsActive(0, nullptr);
        }
    }
}

// Gives an item a text of the test's own. The string is released right away, yet the tests read
// the text back afterwards, so the item has to keep it by itself.
void SetText(int menu, int item, const char* text)
{
    CFStringRef s = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    SetMenuItemTextWithCFString(GetMenuHandle(static_cast<MenuID>(menu)), static_cast<MenuItemIndex>(item), s);
    CFRelease(s);
}

TEST_F(MenuRules, TextsOfTheImportExportCopyAndPasteItems)
{
    // The starting texts differ from the ones the adjustment sets, so that an unchanged text can
    // be told from one that was written.
    SetText(193, 8, "Import");
    SetText(193, 16, "Export");
    SetText(130, 4, "Copy Cells");
    SetText(130, 5, "Paste Cells");
    GlobalApplicationClass::MenuFacts facts;
    app->AdjustMenusFor(facts, nullptr);  // no front window: texts unchanged
    EXPECT_EQ(ItemText(193, 8), "Import");
    EXPECT_EQ(ItemText(193, 16), "Export");
    EXPECT_EQ(ItemText(130, 4), "Copy Cells");
    facts.frontWindow = 1;
    facts.frontType = 3;
    // The window object is still null here: the texts follow the facts alone, and type 3 is enough
    // to give the database wording.
    app->AdjustMenusFor(facts, nullptr);
    EXPECT_EQ(ItemText(193, 8), "Import Data…");
    EXPECT_EQ(ItemText(193, 16), "Export Data…");
    EXPECT_EQ(ItemText(130, 4), "Copy");
    EXPECT_EQ(ItemText(130, 5), "Paste");
}

TEST_F(MenuRules, AMissingMenuEndsTheAdjustmentThere)
{
    // Everything starts disabled, so an item that reads 1 afterwards shows that the adjustment got
    // as far as that item.
    SetAll({193, 130, 131, 181}, false);
    // DeleteMenu takes the menu off the menu list but does not free it, and afterwards the ID no
    // longer finds it. The reference is therefore fetched first and disposed of at the end.
    MenuRef bring = GetMenuHandle(180);
    DeleteMenu(180);
    GlobalApplicationClass::MenuFacts facts;
    facts.frontWindow = 1;
    facts.frontType = 2;
    facts.windowCount = 2;
    // Two worksheets are the situation in which item 1 of menu 181 is normally enabled, so a 0
    // there below means that step was not reached.
    facts.categories[0] = 2;
    TestWindow window(2);
    app->AdjustMenusFor(facts, &window);
    EXPECT_EQ(ItemState(193, 11), 1);  // File and Edit were done
    EXPECT_EQ(ItemState(131, 1), 1);  // the Windows menu's first step too
    EXPECT_EQ(ItemState(181, 1), 0);  // nothing after the missing submenu
    // Edit item 13 would be on with a worksheet in front; still being off, it shows that this item
    // is set in a step after the submenus, apart from the rest of Edit.
    EXPECT_EQ(ItemState(130, 13), 0);
    EXPECT_EQ(window.adjusted, 0);  // nor the window's own adjustment
    DisposeMenu(bring);
    // Without the File menu nothing at all happens.
    LoadTheFixedMenus();
    // The second part needs the full set of menus back first, so that the File menu is the single
    // one absent.
    SetAll({130}, false);
    DisposeMenu(GetMenuHandle(193));
    app->AdjustMenusFor(facts, &window);
    EXPECT_EQ(ItemState(130, 1), 0);
}

TEST_F(MenuRules, TheMessageListerItemFollowsThePalette)
{
    GlobalApplicationClass::MenuFacts facts;
    facts.frontWindow = 1;
    facts.frontType = 1;
    // Checking the item by hand gives both halves something to observe: the mark survives without
    // a palette and is cleared once a palette is set.
    CheckMenuItem(GetMenuHandle(131), 10, true);
    app->AdjustMenusFor(facts, nullptr);
    EXPECT_TRUE(ItemChecked(131, 10));  // no palette: left alone

    // A palette without a visible window counts as hidden.
    int made = 0;
    ApplicationMessageListerPalette palette(nullptr, &made);
    app->SetTheMessageListerPalette(&palette);
    app->AdjustMenusFor(facts, nullptr);
    EXPECT_FALSE(ItemChecked(131, 10));
    // The palette is a local object, so the application must let go of it before the test returns.
    app->SetTheMessageListerPalette(nullptr);
}

// ---- The real front window -------------------------------------------------------------------

WindowRef MakeOwnWindow(BaseWindow* object, WindowClass windowClass = kDocumentWindowClass)
{
    WindowRef w = nullptr;
    // The order is top, left, bottom, right, so this window is 240 high and 340 wide.
    Rect r = {60, 60, 300, 400};
    if (CreateNewWindow(windowClass, 0, &r, &w) != noErr) return nullptr;
    SetWindowKind(w, kBaseWindowKind);
    // The window holds a bare pointer, so the object has to outlive the window or at least any
    // look-up through it.
    SetWRefCon(w, reinterpret_cast<SRefCon>(object));
    ShowWindow(w);
    return w;
}

TEST_F(MenuRules, AdjustMenusFindsTheFrontWindowsObject)
{
    TestWindow viewer(1);
    WindowRef w = MakeOwnWindow(&viewer);
    ASSERT_NE(w, nullptr);
    BaseWindow* front = nullptr;
    // GatherMenuFacts answers twice: the facts by value and the object through the pointer.
    // AdjustMenusFor takes the same pair.
    GlobalApplicationClass::MenuFacts facts = app->GatherMenuFacts(&front);
    EXPECT_EQ(facts.frontWindow, 1);
    EXPECT_EQ(facts.frontType, 1);
    EXPECT_EQ(front, &viewer);
    app->AdjustMenus();
    // The calls before this gathered facts without adjusting, so the single count comes from
    // AdjustMenus.
    EXPECT_EQ(viewer.adjusted, 1);
    EXPECT_EQ(ItemState(193, 9), 1);

    // A floating palette is not the front window; with only it, there is none.
    TestWindow palette(102);
    WindowRef p = MakeOwnWindow(&palette, kFloatingWindowClass);
    ASSERT_NE(p, nullptr);
    // The viewer's window goes while the palette stays open, which leaves a visible window that
    // must not count as the front one.
    DisposeWindow(w);
    facts = app->GatherMenuFacts(&front);
    EXPECT_EQ(facts.frontWindow, 0);
    // front still pointed to the viewer from the first call, so this also shows that the pointer
    // is written as null when there is no front window.
    EXPECT_EQ(front, nullptr);
    app->AdjustMenus();
    EXPECT_EQ(palette.adjusted, 0);
    EXPECT_EQ(ItemState(130, 0), 0);
    DisposeWindow(p);
}

TEST_F(MenuRules, OpeningAMenuOfTheBarRunsTheAdjustment)
{
    app->AdjustMenus();  // the start-up's adjustment connects the widgets' hook
    EXPECT_EQ(ItemState(130, 0), 0);
    // Edit is switched on by hand, so that finding it off again can only come from the hook having
    // run.
    EnableMenuItem(GetMenuHandle(130), 0);
    PlatformRunMenuAdjustmentHook();
    EXPECT_EQ(ItemState(130, 0), 0);  // no window in front: Edit goes off again
}

TEST_F(MenuRules, WindowLookUpRefusesWhatIsNotAnObjectOfOurs)
{
    // The types stand for the three kinds told apart below: 1 a document, 8 a palette and 100 a
    // dialog.
    TestWindow viewer(1), palette(8), sheet(100);
    WindowRef own = MakeOwnWindow(&viewer);
    WindowRef pal = MakeOwnWindow(&palette, kFloatingWindowClass);
    WindowRef dialog = MakeOwnWindow(&sheet);
    ASSERT_TRUE(own && pal && dialog);
    BaseWindow* out = nullptr;
    EXPECT_TRUE(app->GetObjectFromWindow(own, &out));
    EXPECT_EQ(out, &viewer);
    EXPECT_FALSE(app->GetObjectFromWindow(nullptr, &out));

    // Each case holds the expected answers of the three look-ups for one window. A dialog is an
    // object of the application but neither a document nor a palette.
    struct Case {
        const char* name;
        WindowRef window;
        bool object, document, palette;
    };
    const Case cases[] = {
        {"viewer", own, true, true, false},
        {"palette", pal, true, false, true},
        {"movable-modal dialog", dialog, true, false, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a pointer from the case before cannot pass for an answer.
        out = nullptr;
        EXPECT_EQ(app->GetObjectFromWindow(c.window, &out), c.object) << c.name;
        BaseWindow* doc = nullptr;
        EXPECT_EQ(app->GetTarnoDocumentBaseWindowObjectFromWindow(c.window, &doc), c.document) << c.name;
        // The document look-up writes the object before it decides on the type, so callers must go
        // by the returned answer and not by whether the pointer is set.
        EXPECT_EQ(doc, out) << c.name << ": written also when the answer is false";
        BaseWindow* p = nullptr;
        EXPECT_EQ(app->GetTarnoPalletteBaseWindowObjectFromWindow(c.window, &p), c.palette) << c.name;
    }

    // From here on one condition at a time is broken and restored: first the window kind, then the
    // stored object, then the dead-window reference.
    SetWindowKind(own, 2001);
    EXPECT_FALSE(app->GetObjectFromWindow(own, &out));
    SetWindowKind(own, kBaseWindowKind);
    SetWRefCon(own, 0);
    EXPECT_FALSE(app->GetObjectFromWindow(own, &out));
    SetWRefCon(own, reinterpret_cast<SRefCon>(&viewer));
    // A window noted as dead is refused although its kind and object are intact. The palette still
    // resolves, so the note concerns this one window and lasts until it is removed.
    app->LastDeadWindowReference(own);
    EXPECT_FALSE(app->GetObjectFromWindow(own, &out));
    EXPECT_TRUE(app->GetObjectFromWindow(pal, &out));
    app->RemoveAnyDeadWindowReference();
    EXPECT_TRUE(app->GetObjectFromWindow(own, &out));
    // A disposed window is never read.
    DisposeWindow(own);
    // The reference now points to a window that is gone, so the look-up has to refuse it by the
    // reference alone.
    EXPECT_FALSE(app->GetObjectFromWindow(own, &out));
    DisposeWindow(pal);
    DisposeWindow(dialog);
}

// ---- AdjustTheseMenus -------------------------------------------------------------------------

TEST_F(MenuRules, AdjustTheseMenusAppliesEachState)
{
    app->InsertWorkSheetMenu();
    ASSERT_NE(GetMenuHandle(1255), nullptr);
    for (bool before : {true, false}) {
        SetAll({1255}, before);
        MenuRef m = GetMenuHandle(1255);
        // Items 2, 4 and 6 start checked and 1, 3 and 5 unchecked. Item 4 can thus show that state
        // 2 clears a mark, and item 5 that state 3 sets one.
        for (int i = 1; i <= 6; ++i) CheckMenuItem(m, static_cast<int16_t>(i), i % 2 == 0);
        int states[] = {-1, 0, 1, 2, 3, -5};
        app->AdjustTheseMenus(1255, 6, states);
        // The menu as a whole is on because at least one state is 1 or more, whichever state it
        // had before.
        EXPECT_EQ(ItemState(1255, 0), 1);
        EXPECT_EQ(ItemState(1255, 1), before ? 1 : 0) << "-1 leaves";
        EXPECT_FALSE(ItemChecked(1255, 1));
        EXPECT_EQ(ItemState(1255, 2), 0);
        EXPECT_TRUE(ItemChecked(1255, 2)) << "0 leaves the mark";
        EXPECT_EQ(ItemState(1255, 3), 1);
        EXPECT_EQ(ItemState(1255, 4), 1);
        EXPECT_FALSE(ItemChecked(1255, 4)) << "2 unchecks";
        EXPECT_EQ(ItemState(1255, 5), 1);
        EXPECT_TRUE(ItemChecked(1255, 5)) << "3 checks";
        EXPECT_EQ(ItemState(1255, 6), 0) << "below 0 disables";
        // Item 7 has no entry in the six states, so it keeps what SetAll gave it in each pass.
        EXPECT_EQ(ItemState(1255, 7), before ? 1 : 0) << "beyond the count";
    }

    // No state of 1 or more: the whole menu goes off.
    int none[] = {0, -1, 0};
    app->AdjustTheseMenus(1255, 3, none);
    EXPECT_EQ(ItemState(1255, 0), 0);
    // A count beyond the menu's items reads no further than its items.
    std::vector<int> many(200, 1);
    // Besides the bound on the count, this call leaves the items enabled, which the checks below
    // need: a 0 applied to item 1 by mistake would be noticed.
    app->AdjustTheseMenus(1255, static_cast<int>(many.size()), many.data());
    EXPECT_EQ(ItemState(1255, 0), 1);
    // Modal state: nothing.
    int off[] = {0, 0};
    TestWindow owner(2);
    app->SetGlobalModalWhatToDoStateIsActive(1, &owner);
    app->AdjustTheseMenus(1255, 2, off);
    EXPECT_EQ(ItemState(1255, 1), 1);
    app->SetGlobalModalWhatToDoStateIsActive(0, nullptr);
    // Unknown menus and the -1 menu change nothing.
    app->AdjustTheseMenus(-1, 2, off);
    app->AdjustTheseMenus(4321, 2, off);
    EXPECT_EQ(ItemState(1255, 1), 1);
}

TEST_F(MenuRules, AdjustTheseMenusLeavesTheWindowsMenuWithoutPaletteItems)
{
    int off[] = {0, 0, 0};
    // Without palette items the call for menu 131 returns with nothing changed; item 1 keeps its
    // loaded state despite the 0 in the array.
    app->AdjustTheseMenus(131, 3, off);
    EXPECT_EQ(ItemState(131, 1), 1);
    TestWindow sheet(2);
    // Once the worksheet's palette items are in the menu, the same array is applied, and with no
    // state of 1 or more the whole menu goes off too.
    app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&sheet, 1);
    app->AdjustTheseMenus(131, 3, off);
    EXPECT_EQ(ItemState(131, 1), 0);
    EXPECT_EQ(ItemState(131, 0), 0);
}

// The viewer's fifteen Windows-menu states are laid out for its own palette items (12 to 14);
// while a worksheet's palette items stand there instead, the array reaches the window items,
// whose marks (the bullet of unsaved changes, the check of the front window) must stay.
TEST_F(MenuRules, AdjustTheseMenusNeverTouchesTheWindowItemsOfTheWindowsMenu)
{
    app->InsertNewWindowInWindowsMenu(const_cast<char*>("changed.qws"), 1, nullptr);
    app->InsertNewWindowInWindowsMenu(const_cast<char*>("front.qvi"), 2, nullptr);
    // Entries 11 to 14 hold 2 and apply to items 12 to 15. With worksheet items the palette part
    // is 12 and 13, so the windows stand at 14 and 15; with viewer items it is 12 to 14 and the
    // first window stands at 15. A 2 applied there would clear its mark.
    int viewerStates[15] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, 2, 2, 2, 2};
    struct Case {
        int paletteOwnerType;
        const char* layout;
    } cases[] = {{2, "worksheet palette items"}, {1, "viewer palette items"}};
    for (const Case& c : cases) {
        TestWindow owner(c.paletteOwnerType);
        app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&owner, 1);
        // Set again for each case, since both window items need a mark that the array could wipe
        // out. Windows are numbered from 0 here, apart from their item numbers.
        app->SetWindowsMenuItemMark(0, kMenuBulletMark);
        app->CheckWindowMenuItem(1, 1);
        app->AdjustTheseMenus(131, 15, viewerStates);
        EXPECT_EQ(app->GetWindowsMenuItemMark(0), kMenuBulletMark) << c.layout;
        EXPECT_EQ(app->GetWindowsMenuItemMark(1), checkMark) << c.layout;
        EXPECT_EQ(ItemState(131, 12), 1) << c.layout << ": the palette item takes its state";
        // The palette items are taken out before the next case, because showing another kind while
        // some are shown changes nothing.
        app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&owner, 0);
    }
}

// ---- DisableAllMenus and the modal state -------------------------------------------------------

TEST_F(MenuRules, DisableAllMenusLeavesOpenAndImport)
{
    app->InsertViewerMenu();
    app->InsertDataBaseMenu();
    // Two inserts and one removal leave one database counted, so its menu is still in the bar to
    // be disabled.
    app->InsertDataBaseMenu();
    app->RemoveDataBaseMenu();
    SetAll({193, 130, 131, 143, 1245, 1246, 1253}, true);
    // Item 5 is turned off first, so finding it on afterwards shows that DisableAllMenus enables
    // it and does not merely skip it.
    DisableMenuItem(GetMenuHandle(193), 5);
    app->DisableAllMenus();
    EXPECT_EQ(ItemState(193, 0), 0);
    for (int item : {1, 3, 6, 11, 13, 14, 15, 16, 18, 19}) EXPECT_EQ(ItemState(193, item), 0) << item;
    EXPECT_EQ(ItemState(193, 5), 1);
    EXPECT_EQ(ItemState(193, 8), 1);
    for (int id : {130, 131, 143, 1245, 1253}) EXPECT_EQ(ItemState(id, 0), 0) << id;
    EXPECT_EQ(ItemState(1246, 0), 1);  // the arrange menu stays
    EXPECT_EQ(ItemState(130, 1), 1);   // items of disabled menus keep their own state
}

TEST_F(MenuRules, TheModalStateFreezesTheMenusUntilItIsReleased)
{
    TestWindow owner(100, 1, 1);
    // The menus go off before the state is set. The order matters: once the state is active,
    // AdjustMenus changes nothing and they stay as they are here.
    app->DisableAllMenus();
    app->SetGlobalModalWhatToDoStateIsActive(1, &owner);
    EXPECT_EQ(app->IsGlobalModalWhatToDoStateActive(), 1);
    EXPECT_EQ(app->GetGlobalModalWhatToDoWindow(), &owner);
    app->AdjustMenus();
    EXPECT_EQ(ItemState(193, 0), 0);
    EXPECT_EQ(ItemState(130, 0), 0);
    EXPECT_EQ(ItemState(131, 0), 0);
    app->SetGlobalModalWhatToDoStateIsActive(0, nullptr);
    app->AdjustMenus();
    // With no window in front the File and Windows menus come on again but Edit stays off by the
    // rules, so Edit is not checked here.
    EXPECT_EQ(ItemState(193, 0), 1);
    EXPECT_EQ(ItemState(131, 0), 1);
}

// ---- Document menus ----------------------------------------------------------------------------

std::vector<int> Bar()
{
    std::vector<int> ids;
    for (MenuRef m : menu_model::TheMenuList().bar) ids.push_back(m->id);
    return ids;
}

TEST_F(MenuRules, ViewerMenusComeWithTheFirstViewerAndGoWithTheLast)
{
    app->InsertViewerMenu();
    std::vector<int> withViewer = {128, 193, 130, 143, 1245, 1246, 131};
    EXPECT_EQ(Bar(), withViewer);
    app->InsertViewerMenu();
    EXPECT_EQ(Bar(), withViewer);
    // The bar looks the same with one viewer or two; the count is what keeps the menus there after
    // the first removal.
    EXPECT_EQ(app->GetNumberOfRegisteredViewers(), 2);
    app->RemoveViewerMenu();
    EXPECT_EQ(Bar(), withViewer);
    app->RemoveViewerMenu();
    std::vector<int> plain = {128, 193, 130, 143, 131};
    EXPECT_EQ(Bar(), plain);
    EXPECT_EQ(app->AreTheViewerMenusPresent(), 0);
    // Loaded once and kept: the same menu comes back.
    MenuRef kept = nullptr;
    app->EnsureAViewerMenuAndArrangeMenuIsPresent();
    kept = GetMenuHandle(1245);
    // The second call finds the menus present and does not count again, unlike InsertViewerMenu,
    // which adds one each time.
    app->EnsureAViewerMenuAndArrangeMenuIsPresent();
    EXPECT_EQ(app->GetNumberOfRegisteredViewers(), 1);
    app->RemoveViewerMenu();
    app->InsertViewerMenu();
    // Comparing the references shows that the menu was taken off the bar and put back, not loaded
    // anew.
    EXPECT_EQ(GetMenuHandle(1245), kept);
    // One removal too many while present does not leave the count negative.
    app->RemoveViewerMenu();
    app->RemoveViewerMenu();
    EXPECT_EQ(app->GetNumberOfRegisteredViewers(), -1);
    app->InsertViewerMenu();
    // The removals took the count from 1 to 0 and then to -1, yet the insert gives 1 and not 0, so
    // the menus return with the next viewer.
    EXPECT_EQ(app->GetNumberOfRegisteredViewers(), 1);
    EXPECT_EQ(Bar(), withViewer);
}

TEST_F(MenuRules, WorksheetDatabaseAndManipulatorMenusCountTheirWindows)
{
    app->InsertWorkSheetMenu();
    app->InsertWorkSheetMenu();
    app->InsertDataBaseMenu();
    app->InsertDataManipulatorMenu();
    std::vector<int> all = {128, 193, 130, 143, 1255, 1253, 178, 131};
    EXPECT_EQ(Bar(), all);
    // These menus come with the worksheet menu but do not appear in the bar's list, so they are
    // looked up one by one.
    for (int id : {152, 132, 187, 190, 188, 150, 151, 194}) EXPECT_NE(GetMenuHandle(static_cast<MenuID>(id)), nullptr) << id;
    app->RemoveWorkSheetMenu();
    // One worksheet is still counted after the first removal; the menu and its companions go
    // together with the second.
    EXPECT_NE(GetMenuHandle(1255), nullptr);
    app->RemoveWorkSheetMenu();
    for (int id : {1255, 152, 132, 187, 190, 188, 150, 151, 194}) EXPECT_EQ(GetMenuHandle(static_cast<MenuID>(id)), nullptr) << id;
    app->RemoveDataBaseMenu();
    app->RemoveDataManipulatorMenu();
    std::vector<int> plain = {128, 193, 130, 143, 131};
    EXPECT_EQ(Bar(), plain);
    app->InsertNewMergeDataModuleWindowMenu();
    EXPECT_NE(GetMenuHandle(141), nullptr);
    app->RemoveNewMergeDataModuleWindowMenu();
    EXPECT_EQ(GetMenuHandle(141), nullptr);
}

// A reopened viewer is built before its worksheet, a new one after it; the bar reads the same
// either way, and after the viewer closes and another opens.
TEST_F(MenuRules, DocumentMenusKeepOneOrderWhicheverWindowCameFirst)
{
    const std::vector<int> together = {128, 193, 130, 143, 1255, 1245, 1246, 131};
    app->InsertWorkSheetMenu();
    app->InsertViewerMenu();
    EXPECT_EQ(Bar(), together) << "new viewer";
    app->RemoveViewerMenu();
    app->RemoveWorkSheetMenu();

    app->InsertViewerMenu();
    app->InsertWorkSheetMenu();
    EXPECT_EQ(Bar(), together) << "reopened viewer";
    app->RemoveViewerMenu();
    // The worksheet stayed open, so its menu is already in the bar and the viewer's menus must
    // again land between it and the Windows menu.
    app->EnsureAViewerMenuAndArrangeMenuIsPresent();
    EXPECT_EQ(Bar(), together) << "viewer after viewer";

    // The data menus stay in their order among themselves and before the viewer's.
    app->InsertDataManipulatorMenu();
    app->InsertDataBaseMenu();
    // The manipulator menu 178 was inserted before the database menu 1253, yet 1253 comes first:
    // the place is fixed by the menu and not by the order of the calls.
    EXPECT_EQ(Bar(), (std::vector<int>{128, 193, 130, 143, 1255, 1253, 178, 1245, 1246, 131}));
    app->RemoveDataBaseMenu();
    app->RemoveDataManipulatorMenu();
    app->RemoveViewerMenu();
    app->RemoveWorkSheetMenu();
}

// ---- Window items and palette items ------------------------------------------------------------

TEST_F(MenuRules, WindowItemsTakeTheFileNameThenTheTitleThenTheText)
{
    TestWindow withFile(2), withTitle(1), bare(3);
    withFile.fileName = "Rocks.qws";
    WindowRef w = MakeOwnWindow(&withTitle);
    ASSERT_NE(w, nullptr);
    withTitle.Adopt(w);  // the window object disposes of it
    // Metacharacters in a title are text, not item syntax.
    CFStringRef title = CFStringCreateWithCString(nullptr, "Plot; of (rocks/", kCFStringEncodingUTF8);
    SetWindowTitleWithCFString(w, title);
    CFRelease(title);

    // The given text is the last resort. The first window has a file name, the second just a
    // title, the third neither, and the fourth call has no object at all.
    EXPECT_EQ(app->InsertNewWindowInWindowsMenu(const_cast<char*>("given"), 1, &withFile), 1);
    EXPECT_EQ(app->InsertNewWindowInWindowsMenu(const_cast<char*>("given 2"), 2, &withTitle), 1);
    EXPECT_EQ(app->InsertNewWindowInWindowsMenu(const_cast<char*>("given 3"), 3, &bare), 1);
    EXPECT_EQ(app->InsertNewWindowInWindowsMenu(const_cast<char*>("given 4"), 4, nullptr), 1);
    // Eleven fixed items and four windows make 15, so window 0 stands at item 12.
    EXPECT_EQ(CountMenuItems(GetMenuHandle(131)), 15);
    EXPECT_EQ(ItemText(131, 12), "Rocks.qws");
    EXPECT_EQ(ItemText(131, 13), "Plot; of (rocks/");
    EXPECT_EQ(ItemState(131, 13), 1);
    EXPECT_EQ(ItemText(131, 14), "given 3");
    EXPECT_EQ(ItemText(131, 15), "given 4");
    // Started at 1 so that reading 0 shows the command was really fetched, and that window items
    // carry none.
    MenuCommand command = 1;
    GetMenuItemCommandID(GetMenuHandle(131), 12, &command);
    EXPECT_EQ(command, 0u);

    // Window 1 is the second one, which is item 13 while no palette items are shown.
    app->CheckWindowMenuItem(1, 1);
    EXPECT_TRUE(ItemChecked(131, 13));
    app->CheckWindowMenuItem(1, 0);
    EXPECT_FALSE(ItemChecked(131, 13));
    app->SetWindowsMenuItemMark(2, 19);
    EXPECT_EQ(app->GetWindowsMenuItemMark(2), 19);
    EXPECT_EQ(app->RemoveWindowFromWindowsMenu(0), 1);
    EXPECT_EQ(ItemText(131, 12), "Plot; of (rocks/");
    // Removing window 0 moves the others up by one, so the mark set on window 2 is now found at
    // window 1. Callers that keep window numbers must renumber them after a removal.
    EXPECT_EQ(app->GetWindowsMenuItemMark(1), 19);
    // Without the Windows menu nothing is inserted.
    DisposeMenu(GetMenuHandle(131));
    EXPECT_EQ(app->InsertNewWindowInWindowsMenu(const_cast<char*>("given 5"), 4, nullptr), 0);
}

TEST_F(MenuRules, PaletteItemsAreShownOnceAndHiddenToTheFirstWindowItem)
{
    TestWindow viewer(1), sheet(2), database(3);
    app->InsertNewWindowInWindowsMenu(const_cast<char*>("First"), 1, nullptr);
    app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&viewer, 1);
    // The repeated show must add nothing: eleven fixed items, two palette items, a separator and
    // one window make the 15 counted below.
    app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&viewer, 1);
    MenuRef windows = GetMenuHandle(131);
    EXPECT_EQ(CountMenuItems(windows), 15);
    EXPECT_EQ(ItemText(131, 12), "Variables & Plot Options");
    EXPECT_EQ(ItemText(131, 13), "Graphic Sublayers");
    EXPECT_TRUE(menu_model::Item(windows, 14)->separator);
    EXPECT_EQ(ItemText(131, 15), "First");
    MenuCommand command = 0;
    GetMenuItemCommandID(windows, 12, &command);
    EXPECT_EQ(command, static_cast<MenuCommand>('vPal'));
    GetMenuItemCommandID(windows, 13, &command);
    EXPECT_EQ(command, static_cast<MenuCommand>('GSlP'));
    EXPECT_EQ(menu_model::Item(windows, 12)->virtualKey, 96);
    EXPECT_EQ(menu_model::Item(windows, 13)->virtualKey, 98);
    EXPECT_EQ(menu_model::Item(windows, 13)->modifiers, kMenuShiftModifier);
    // The window items move with the palette items.
    app->CheckWindowMenuItem(0, 1);
    EXPECT_TRUE(ItemChecked(131, 15));

    // Another kind's show while shown changes nothing; a database has no palette items.
    app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&sheet, 1);
    app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&database, 0);
    EXPECT_EQ(CountMenuItems(windows), 15);
    // Hiding removes whatever lies between the fixed items and the first window, so a worksheet's
    // hide also takes out the viewer's three items: 15 becomes 12.
    app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&sheet, 0);
    EXPECT_EQ(CountMenuItems(windows), 12);
    EXPECT_EQ(ItemText(131, 12), "First");
    // A second hide finds the first window right after the fixed items and leaves it alone.
    app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&viewer, 0);
    EXPECT_EQ(CountMenuItems(windows), 12);

    app->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(&sheet, 1);
    // A worksheet has one palette item and a separator, so the count is 11 + 2 + 1 and the window
    // moves to item 14.
    EXPECT_EQ(CountMenuItems(windows), 14);
    EXPECT_EQ(ItemText(131, 12), "Variables / Columns Manager");
    GetMenuItemCommandID(windows, 12, &command);
    EXPECT_EQ(command, static_cast<MenuCommand>('vwPl'));
    EXPECT_EQ(ItemText(131, 14), "First");

    // With no window in front and no source, the palette items go.
    GlobalApplicationClass::MenuFacts facts;
    // The adjustment itself takes the two items out, with no hide call from a window, so the menu
    // returns to 12 items.
    app->AdjustMenusFor(facts, nullptr);
    EXPECT_EQ(CountMenuItems(windows), 12);
    EXPECT_EQ(ItemText(131, 12), "First");
}

TEST_F(MenuRules, TheRecentFilesRefreshAnswersOnlyPopulateEventsOfTheFileMenu)
{
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassMenu, kEventMenuPopulate, 0, kEventAttributeUserEvent, &event), noErr);
    MenuRef file = GetMenuHandle(193);
    // The parameter's data is the menu reference itself, hence its address and the size of a
    // reference.
    SetEventParameter(event, kEventParamDirectObject, typeMenuRef, sizeof file, &file);
    EXPECT_EQ(MyMenuEventCallback(nullptr, event, app), noErr);
    // The last argument carries the application object. Without it, or without an event as in the
    // next call, the handler still has to answer noErr.
    EXPECT_EQ(MyMenuEventCallback(nullptr, event, nullptr), noErr);
    EXPECT_EQ(MyMenuEventCallback(nullptr, nullptr, app), noErr);
    ReleaseEvent(event);
}

}  // namespace
