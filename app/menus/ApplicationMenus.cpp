// The application's menus: window look-up, the enabling rules that follow the front window
// and the modal state, the per-window menu states, the document menus that come and go
// with their windows, and the window and palette items of the Windows menu.
#include "app/menus/ApplicationMenus.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/recent/RecentFilesManagement.h"
#include "app/window/BaseWindow.h"
#include "palettes/hints/ApplicationMessageListerPalette.h"
#include "foundation/files/FileNameText.h"
#include "foundation/log/ErrorLog.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "platform/core/CFString.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <initializer_list>
#include <cstdlib>
#include <cstring>

namespace {

// Menu state is rebuilt from a snapshot: AdjustMenus gathers facts about the front window, the
// window registry and the recent files, applies the application-wide rules, then lets the front
// window's own AdjustMenus refine the result. A nonzero modal state stops that path and
// AdjustTheseMenus before they touch a menu. Document menus are loaded on first need, kept for
// reuse, and put in or taken out of the bar by use counts, so an insertion has to be paired with a
// removal. TheWindowsMenuFirstWindowItem ties the Windows menu code together: it is the number of
// the first window item, and it moves when palette items are put above the windows.
constexpr MenuCommand kCommandViewerPalette = 'vPal';
constexpr MenuCommand kCommandGraphicSublayers = 'GSlP';
constexpr MenuCommand kCommandWorksheetPalette = 'vwPl';
constexpr uint16_t kVirtualKeyF5 = 96;
constexpr uint16_t kVirtualKeyF7 = 98;

// Item 0 stands for the menu itself, so the same call switches a whole menu by its title or a
// single item.
void Enable(MenuRef menu, int item, bool on)
{
    if (on) EnableMenuItem(menu, static_cast<MenuItemIndex>(item));
    else DisableMenuItem(menu, static_cast<MenuItemIndex>(item));
}

void EnableItems(MenuRef menu, std::initializer_list<int> items, bool on)
{
    for (int item : items) Enable(menu, item, on);
}

void SetItemTextUTF8(MenuRef menu, int item, const char* text)
{
    CFStringRef s = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    // Text that cannot be converted from UTF-8 gives no string, and the item then keeps the text
    // it had.
    if (!s) return;
    SetMenuItemTextWithCFString(menu, static_cast<MenuItemIndex>(item), s);
    CFRelease(s);
}

// Inserts a literal text (no metacharacters: a window's name may hold any of them).
bool InsertLiteralItem(MenuRef menu, const char* text, int afterItem, MenuCommand command)
{
    if (!text) return false;
    CFStringRef s = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    if (!s) return false;
    OSStatus err = InsertMenuItemTextWithCFString(menu, s, static_cast<MenuItemIndex>(afterItem), 0, command);
    CFRelease(s);
    return err == noErr;
}

void InsertSeparator(MenuRef menu, int afterItem)
{
    CFStringRef s = CFStringCreateWithCString(nullptr, "", kCFStringEncodingUTF8);
    if (!s) return;
    // The attribute makes this a separator line. It still takes an item number, so whatever
    // follows it moves down by one.
    InsertMenuItemTextWithCFString(menu, s, static_cast<MenuItemIndex>(afterItem), kMenuItemAttrSeparator, 0);
    CFRelease(s);
}

// A window category item of a Windows submenu, with a window in front: an empty category
// is left as it is; the front window's own category holding only it has nothing to offer.
// Answers whether the item was enabled.
bool AdjustCategoryItemWithFront(MenuRef menu, int item, long count, int frontType, int categoryType)
{
    // With a worksheet (type 2) in front, a worksheet count of 1 switches the worksheet item off
    // and a count of 2 switches it on. A viewer count of 1 is enough for the viewer item, since
    // that viewer is not the front window.
    if (count == 0) return false;
    bool on = !(frontType == categoryType && count == 1);
    Enable(menu, item, on);
    return on;
}

// Loads a document menu the first time it is needed and keeps it.
MenuRef LoadKept(MenuRef* kept, short id)
{
    // A failed load leaves the slot null, so the next call tries again.
    if (!*kept) *kept = GetMenu(id);
    return *kept;
}

}  // namespace

// ---- Window look-up ------------------------------------------------------------------------

bool ApplicationMenus::GetObjectFromWindow(WindowRef window, BaseWindow** out)
{
    if (!window) return false;
    if (TheMovableModalCloseDownIsInProgress) return false;
    if (window == TheDeadWindowReference) return false;
    // A window that has gone answers nothing; its kind and reference constant are not read.
    if (!IsValidWindowPtr(window)) return false;
    // The kind marks windows whose reference constant holds a BaseWindow pointer. Without this
    // test the cast below could turn another window's constant into an object pointer.
    if (GetWindowKind(window) != kBaseWindowKind) return false;
    SRefCon refCon = GetWRefCon(window);
    if (!refCon) return false;
    if (out) *out = reinterpret_cast<BaseWindow*>(refCon);
    return true;
}

// Accepts the window types 1, 2, 3, 7 and 9. When the window has an object of some other type, out
// is filled in although the answer is false, so the answer has to be tested and not the pointer.
bool ApplicationMenus::GetTarnoDocumentBaseWindowObjectFromWindow(WindowRef window, BaseWindow** out)
{
    BaseWindow* object = nullptr;
    if (!GetObjectFromWindow(window, &object)) return false;
    if (out) *out = object;
    int type = object->GetWindowType();
    return type == 1 || type == 2 || type == 3 || type == 7 || type == 9;
}

// The counterpart for the types 102 and 8, with the same treatment of out: it may hold an object
// when the answer is false.
bool ApplicationMenus::GetTarnoPalletteBaseWindowObjectFromWindow(WindowRef window, BaseWindow** out)
{
    BaseWindow* object = nullptr;
    if (!GetObjectFromWindow(window, &object)) return false;
    if (out) *out = object;
    int type = object->GetWindowType();
    return type == 102 || type == 8;
}

// Any state but 0 freezes the menus as they stand, because AdjustMenus, AdjustMenusFor and
// AdjustTheseMenus return at once. Setting 0 lets the next adjustment through but does not run
// one.
void ApplicationMenus::SetGlobalModalWhatToDoStateIsActive(int state, BaseWindow* window)
{
    TheGlobalModalState = state;
    TheGlobalModalOwner = window;
}

// ---- AdjustMenus ---------------------------------------------------------------------------

void RunTheApplicationsMenuAdjustment()
{
    // The hook is a plain function and may run while there is no application object, hence the
    // test.
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AdjustMenus();
}

void ApplicationMenus::AdjustMenus()
{
    // A menu of the bar asks for the adjustment before it opens; the first adjustment
    // (made by the start-up) connects that.
    SetMenuAdjustmentHook(&RunTheApplicationsMenuAdjustment);
    // The hook is set before this test, so an adjustment asked for during a modal state still
    // connects it.
    if (TheGlobalModalState) return;
    BaseWindow* front = nullptr;
    MenuFacts facts = GatherMenuFacts(&front);
    AdjustMenusFor(facts, front);
}

// Reads the state once so that the rules can work on plain values. A front window without a
// BaseWindow gives frontWindow 1, the default frontType and a null front object, so the two have
// to be tested separately.
ApplicationMenus::MenuFacts ApplicationMenus::GatherMenuFacts(BaseWindow** front)
{
    MenuFacts facts;
    BaseWindow* object = nullptr;
    // The menu-bar window shown while no document is open is not in the window list, so
    // with it in front there is no front window here.
    WindowRef frontWindow = FrontNonFloatingWindow();
    if (frontWindow) {
        facts.frontWindow = 1;
        if (GetObjectFromWindow(frontWindow, &object) && object) facts.frontType = object->GetWindowType();
        else object = nullptr;
    }
    // The registry fills the per-category counts and returns the total. Without a registry the
    // counts keep their defaults.
    if (ThePrimaryList) facts.windowCount = ThePrimaryList->ReturnWindowCategoryList(facts.categories);
    facts.legalSources = AreThereAnyLegalSourcesForCreatingAUser() ? 1 : 0;
    facts.recentFiles = AreThereAnyRecentFilesNotAlreadyInUse(0) ? 1 : 0;
    facts.importDialogOpen = TheOpenImportDialog ? 1 : 0;
    if (front) *front = object;
    return facts;
}

// The order matters: the application rules set a base, the front window changes it, and the dialog
// rule comes last so that it overrides both. A missing menu in the first step ends the whole
// adjustment.
void ApplicationMenus::AdjustMenusFor(const MenuFacts& facts, BaseWindow* front)
{
    if (TheGlobalModalState) return;
    if (!GetMenuHandle(TheFileMenuID)) return;
    if (!AdjustApplicationMenus(facts)) return;

    if (front) {
        front->AdjustMenus();
        // A dialog in front blocks the listed File items and the whole Windows menu. A sheet is
        // exempt because it belongs to one window and leaves the others usable.
        if (front->AreYouADialogWindow() && front->GetWindowModality() != kWindowModalitySheet) {
            if (MenuRef f = GetMenuHandle(TheFileMenuID)) EnableItems(f, {0, 1, 3, 5, 8, 11, 13, 14, 16, 18, 19}, false);
            if (MenuRef windows = GetMenuHandle(kWindowsMenuID)) DisableMenuItem(windows, 0);
        }
    }

    if (TheMessageListerPalette) {
        if (MenuRef windows = GetMenuHandle(kWindowsMenuID)) {
            WindowRef w = TheMessageListerPalette->GetWindowPtr();
            // The check follows what is on screen: a palette that exists but is hidden, or has no
            // window, shows no check.
            CheckMenuItem(windows, kWindowsMessageListerItem, w && IsWindowVisible(w));
        }
    }
}

// Applies the rules that depend on the facts alone. It answers 0 as soon as a menu it needs is
// missing, leaving the changes made up to there, and 1 when it has gone through them all.
int ApplicationMenus::AdjustApplicationMenus(const MenuFacts& facts)
{
    const bool front = facts.frontWindow != 0;
    const int T = facts.frontType;
    const long N = facts.windowCount;
    const long* c = facts.categories;

    MenuRef file = GetMenuHandle(TheFileMenuID);
    if (!file) return 0;
    Enable(file, 0, true);
    Enable(file, 1, true);
    Enable(file, 3, front || facts.legalSources);
    Enable(file, 5, true);
    Enable(file, 6, facts.recentFiles != 0);
    Enable(file, 8, !facts.importDialogOpen);
    if (front) {
        // The texts are set again on each pass, before the front window's own adjustment runs, so
        // a wording put there for another window does not linger.
        SetItemTextUTF8(file, 8, "Import Data…");
        // Type 1 is a viewer and type 2 a worksheet: item 9 is for viewers, item 16 for both.
        Enable(file, 9, T == 1);
        EnableItems(file, {11, 13, 14, 15}, true);
        Enable(file, 16, T == 1 || T == 2);
        SetItemTextUTF8(file, 16, "Export Data…");
        EnableItems(file, {18, 19}, true);
    } else {
        EnableItems(file, {11, 13, 14}, false);
        Enable(file, 15, facts.legalSources != 0);
        EnableItems(file, {16, 18, 19}, false);
    }

    MenuRef edit = GetMenuHandle(kEditMenuID);
    if (!edit) return 0;
    if (front) {
        EnableItems(edit, {1, 3, 4, 5, 6, 7}, true);
        SetItemTextUTF8(edit, 4, "Copy");
        SetItemTextUTF8(edit, 5, "Paste");
        Enable(edit, 0, true);
    } else {
        Enable(edit, 0, false);
    }

    MenuRef windows = GetMenuHandle(kWindowsMenuID);
    if (!windows) return 0;
    if (front) {
        EnableItems(windows, {0, 1, 2}, true);
        // These items need a second window to act on. With N = 1 they go off here, and the
        // category loops below can switch 4 and 6 off again even when N is 2 or more.
        EnableItems(windows, {4, 6, 8}, N >= 2);

        MenuRef bring = GetMenuHandle(kWindowsBringToFrontMenuID);
        if (!bring) return 0;
        Enable(bring, 5, N >= 2);
        bool any = false;
        // k is both the item number and, less one, the index into the counts and the types, so the
        // submenu must list the categories in the registry's order. With one worksheet in front
        // and one viewer behind, item 1 goes off, item 3 goes on and the submenu stays available.
        for (int k = 1; k <= 4; ++k)
            any |= AdjustCategoryItemWithFront(bring, k, c[k - 1], T, kWindowCategoryTypes[k - 1]);
        // A submenu with no category to offer is closed off at its parent item.
        if (!any) Enable(windows, 4, false);

        MenuRef minimize = GetMenuHandle(kWindowsMinimizeMenuID);
        if (!minimize) return 0;
        Enable(minimize, 5, N >= 2);
        any = false;
        for (int k = 1; k <= 4; ++k)
            any |= AdjustCategoryItemWithFront(minimize, k, c[k - 1], T, kWindowCategoryTypes[k - 1]);
        if (any) Enable(minimize, 6, true);
        else Enable(windows, 6, false);
    } else {
        if (facts.legalSources) {
            Enable(windows, 0, true);
            EnableItems(windows, {1, 2, 4}, false);
            Enable(windows, 8, true);
            MenuRef minimize = GetMenuHandle(kWindowsMinimizeMenuID);
            if (!minimize) return 0;
            // With no window in front the count for all windows governs item 7, where the branch
            // above uses item 5 for the windows other than the front one.
            Enable(minimize, 7, N >= 2);
            bool any = false;
            for (int k = 1; k <= 6; ++k) {
                // No category is held back for the front window here, so a count of 1 is enough.
                if (c[k - 1] > 0) {
                    Enable(minimize, k, true);
                    any = true;
                }
            }
            if (any) Enable(minimize, 6, true);
            else Enable(windows, 6, false);
        } else {
            Enable(windows, 0, true);
            for (int item = 1; item <= 10; ++item) Enable(windows, item, false);
            // The palette items belong to a front window; with none they go.
            KillAnyWindowsServicePaletteWindowsMenuItemHangover();
        }
        MenuRef text = GetMenuHandle(kTextMenuID);
        if (!text) return 0;
        Enable(text, 0, false);
    }

    // These two are set whether or not a window is in front, after the branches, so they hold for
    // both.
    Enable(edit, 13, true);
    Enable(edit, 11, false);
    return 1;
}

// ---- DisableAllMenus -----------------------------------------------------------------------

void ApplicationMenus::DisableAllMenus()
{
    MenuRef file = GetMenuHandle(TheFileMenuID);
    if (!file) return;
    EnableItems(file, {0, 1, 3, 15, 11, 13, 14, 16, 19, 18, 6}, false);
    EnableItems(file, {5, 8}, true);
    for (short id : {kEditMenuID, kWindowsMenuID, kTextMenuID}) {
        MenuRef menu = GetMenuHandle(id);
        if (!menu) return;
        DisableMenuItem(menu, 0);
    }
    struct DocumentMenu {
        int count;
        MenuRef menu;
    };
    // Only the first worksheet menu is listed because the other eight are inserted as submenus and
    // have no title in the bar.
    const DocumentMenu documents[] = {
        {TheViewerMenuCount, TheDocumentMenus.viewer},
        {TheWorkSheetMenuCount, TheDocumentMenus.worksheet[0]},
        {TheDataBaseMenuCount, TheDocumentMenus.database},
        {TheDataManipulatorMenuCount, TheDocumentMenus.manipulator},
        {TheMergeMenuCount, TheDocumentMenus.merge},
    };
    // Kept menus stay loaded after they leave the bar, so the reference alone does not tell
    // whether a menu is in use; the count does.
    for (const DocumentMenu& d : documents)
        if (d.count > 0 && d.menu) DisableMenuItem(d.menu, 0);
    InvalMenuBar();
}

// ---- AdjustTheseMenus ----------------------------------------------------------------------

void ApplicationMenus::AdjustTheseMenus(int menuID, int count, int* states)
{
    if (TheGlobalModalState) return;
    if (menuID == -1) {
        SendCharMessage("@x MenuResourceID");
        return;
    }
    // Without palette items there is nothing in the Windows menu for such an array to set, so its
    // title and fixed items stay as the application rules left them.
    if (menuID == kWindowsMenuID && TheWindowsMenuFirstWindowItem == kFirstWindowItemWithoutPalettes) return;
    MenuRef menu = GetMenuHandle(static_cast<MenuID>(menuID));
    if (!menu) return;
    // The smaller of the two lengths keeps the loops inside both the array and the menu.
    int n = std::min<int>(CountMenuItems(menu), count);
    // The states of the Windows menu are for its fixed and palette items: the window items
    // below them carry the front window's check and the marks of unsaved or collapsed
    // windows, and a state array laid out for other palette items would reach them.
    if (menuID == kWindowsMenuID) n = std::min(n, TheWindowsMenuFirstWindowItem - 1);
    // A null array or a negative count is treated as no states at all, which disables the menu's
    // title below.
    if (!states || n < 0) n = 0;

    int positive = 0;
    for (int i = 0; i < n; ++i)
        if (states[i] >= 1) ++positive;
    if (positive > 0) {
        EnableMenuItem(menu, 0);
        InvalMenuBar();
    }
    for (int i = 1; i <= n; ++i) {
        int s = states[i - 1];
        // Such an item keeps both its enabling and its check; it does not count as positive, so an
        // array of nothing but -1 still disables the title.
        if (s == -1) continue;
        Enable(menu, i, s >= 1);
        if (s == 2) CheckMenuItem(menu, static_cast<int16_t>(i), false);
        else if (s == 3) CheckMenuItem(menu, static_cast<int16_t>(i), true);
    }
    if (positive == 0) {
        DisableMenuItem(menu, 0);
        InvalMenuBar();
    }
}

// ---- Document menus ------------------------------------------------------------------------

namespace {

// The document menus keep one order in the bar whichever window came first: the data
// (worksheet, database, manipulator, merge) before the charts made of it (viewer, Arrange),
// as a viewer made from a worksheet finds them. A reopened viewer is built before its
// worksheet, so inserting each before the Windows menu alone put the worksheet's menu after
// the viewer's there.
constexpr MenuID kDocumentMenuOrder[] = {kWorkSheetMenuID, kDataBaseMenuID, kDataManipulatorMenuID,
                                         kMergeModuleMenuID, kViewerMenuID, kArrangeMenuID};

// Inserts a document menu before the first menu of the bar that follows it in that order,
// else before the Windows menu.
void InsertDocumentMenu(MenuRef menu, MenuID id)
{
    MenuID before = kWindowsMenuID;
    bool later = false;
    for (MenuID other : kDocumentMenuOrder) {
        // The test comes before the flag is set, so a menu is never placed before itself. For the
        // worksheet menu with a viewer open, the database, manipulator and merge menus are passed
        // over as absent, and the viewer menu becomes the one to insert before.
        if (later && GetMenuHandle(other)) {
            before = other;
            break;
        }
        if (other == id) later = true;
    }
    InsertMenu(menu, before);
}

}  // namespace

// The count rises on every call, but the menus go into the bar only when they are not there. The
// separate present flag lets a later call try again after a failed load.
void ApplicationMenus::InsertViewerMenu()
{
    int was = TheViewerMenuCount;
    TheViewerMenuCount += 1;
    if (was != 0 && TheViewerMenusPresent) return;
    // With no menus in the bar an older count means nothing, so this call becomes the first use.
    if (!TheViewerMenusPresent) TheViewerMenuCount = 1;
    if (!TheDocumentMenus.viewer) {
        TheDocumentMenus.viewer = GetMenu(kViewerMenuID);
        if (!TheDocumentMenus.arrange) TheDocumentMenus.arrange = GetMenu(kArrangeMenuID);
    }
    if (!TheDocumentMenus.viewer) {
        SendCharMessage("Could not get view men");
        return;
    }
    // Arrange comes last in the order, so it lands directly before the Windows menu and the viewer
    // menu before it.
    InsertDocumentMenu(TheDocumentMenus.viewer, kViewerMenuID);
    if (TheDocumentMenus.arrange) InsertDocumentMenu(TheDocumentMenus.arrange, kArrangeMenuID);
    TheViewerMenusPresent = 1;
}

void ApplicationMenus::RemoveViewerMenu()
{
    TheViewerMenuCount -= 1;
    // A surplus removal brings the count back to 0 and takes the menus out. With no menus present
    // the count may stay negative; the next insertion resets it to 1.
    if (TheViewerMenuCount < 0 && TheViewerMenusPresent) TheViewerMenuCount = 0;
    if (TheViewerMenuCount != 0) return;
    DeleteMenu(kViewerMenuID);
    DeleteMenu(kArrangeMenuID);
    if (!TheDocumentMenus.viewer) SendCharMessage("Vimen nil it sho no");
    TheViewerMenusPresent = 0;
}

void ApplicationMenus::EnsureAViewerMenuAndArrangeMenuIsPresent()
{
    // The insertion counts as a use, leaving the count at 1, so a single RemoveViewerMenu takes
    // the menus out again.
    if (!TheViewerMenusPresent) InsertViewerMenu();
}

namespace {

// The worksheet menus in their order of insertion, with the texts logged when one cannot
// be loaded.
struct WorkSheetMenuRow {
    short id;
    const char* loadFailure;
};
// The row number is also the slot in TheDocumentMenus.worksheet and the index used by the removal
// table, so reordering rows means changing that table too. Row 0 has to stay the menu that goes
// into the bar.
constexpr WorkSheetMenuRow kWorkSheetMenus[9] = {
    {1255, "Could not get ws men"},   {152, "Could not get ws men 2"}, {132, "Could not get ws men 3"},
    {187, "Could not get ws men 4"},  {190, "Could not get ws men 4"}, {188, "Could not get ws men 4"},
    {150, "Could not get ws men 5"},  {151, "Could not get ws men 6"}, {194, "Could not get ws men 6"},
};
// The order of removal (indices into the rows above) and the texts logged when the kept
// reference is missing.
struct WorkSheetRemovalRow {
    int index;
    const char* missing;
};
constexpr WorkSheetRemovalRow kWorkSheetRemoval[9] = {
    {0, "ws nil when it shoul not"},   {1, "ws nil when it shoul not 2"}, {2, "ws nil when it shoul not 3"},
    {3, "ws nil when it shoul not 4"}, {5, "ws nil when it shoul not 4"}, {6, "ws nil when it shoul not 5"},
    {7, "ws nil when it shoul not 6"}, {8, "ws nil when it shoul not 9"}, {4, "ws nil when it shoul not 10"},
};

}  // namespace

void ApplicationMenus::InsertWorkSheetMenu()
{
    int was = TheWorkSheetMenuCount;
    TheWorkSheetMenuCount += 1;
    // A second worksheet window only raises the count; the nine menus are shared.
    if (was != 0) return;
    for (int i = 0; i < 9; ++i) {
        MenuRef menu = LoadKept(&TheDocumentMenus.worksheet[i], kWorkSheetMenus[i].id);
        if (!menu) {
            SendCharMessage(kWorkSheetMenus[i].loadFailure);
            // One menu that fails to load does not keep the rest out.
            continue;
        }
        // The first menu gets a title in the bar. hierMenu puts the others in the list as
        // submenus, where items can find them by number.
        if (i == 0) InsertDocumentMenu(menu, kWorkSheetMenuID);
        else InsertMenu(menu, hierMenu);
    }
}

void ApplicationMenus::RemoveWorkSheetMenu()
{
    int was = TheWorkSheetMenuCount;
    TheWorkSheetMenuCount -= 1;
    // Only the step from 1 to 0 removes the menus. With two worksheets open, closing one takes the
    // count from 2 to 1 and leaves them in place.
    if (was != 1) return;
    for (const WorkSheetRemovalRow& row : kWorkSheetRemoval) {
        // Removal goes by menu number and leaves the kept reference loaded for the next worksheet;
        // the missing reference is merely logged.
        DeleteMenu(kWorkSheetMenus[row.index].id);
        if (!TheDocumentMenus.worksheet[row.index]) SendCharMessage(row.missing);
    }
}

namespace {

// Shared by the database, manipulator and merge menus. The count and the kept slot come in by
// pointer because both are updated here; the menu is inserted only on the step from 0 to 1.
void InsertCountedMenu(int32_t* count, MenuRef* kept, short id)
{
    int was = *count;
    *count += 1;
    if (was != 0) return;
    if (!LoadKept(kept, id)) {
        SendCharMessage("Could not get ws men");
        return;
    }
    InsertDocumentMenu(*kept, id);
}

// The counterpart takes the menu out on the step from 1 to 0. The reference comes in by value,
// since it is only tested and stays kept.
void RemoveCountedMenu(int32_t* count, MenuRef kept, short id)
{
    int was = *count;
    *count -= 1;
    if (was != 1) return;
    DeleteMenu(id);
    if (!kept) SendCharMessage("Viermenu nil when it shoul not");
}

}  // namespace

void ApplicationMenus::InsertDataBaseMenu()
{
    InsertCountedMenu(&TheDataBaseMenuCount, &TheDocumentMenus.database, kDataBaseMenuID);
}

void ApplicationMenus::RemoveDataBaseMenu()
{
    RemoveCountedMenu(&TheDataBaseMenuCount, TheDocumentMenus.database, kDataBaseMenuID);
}

void ApplicationMenus::InsertDataManipulatorMenu()
{
    InsertCountedMenu(&TheDataManipulatorMenuCount, &TheDocumentMenus.manipulator, kDataManipulatorMenuID);
}

void ApplicationMenus::RemoveDataManipulatorMenu()
{
    RemoveCountedMenu(&TheDataManipulatorMenuCount, TheDocumentMenus.manipulator, kDataManipulatorMenuID);
}

void ApplicationMenus::InsertNewMergeDataModuleWindowMenu()
{
    InsertCountedMenu(&TheMergeMenuCount, &TheDocumentMenus.merge, kMergeModuleMenuID);
}

void ApplicationMenus::RemoveNewMergeDataModuleWindowMenu()
{
    RemoveCountedMenu(&TheMergeMenuCount, TheDocumentMenus.merge, kMergeModuleMenuID);
}

// The kept menus are owned here: the Remove methods take them out of the bar without releasing
// them, so this is where they are disposed of.
GlobalApplicationState::DocumentMenus::~DocumentMenus()
{
    // A menu still in the bar leaves it; one already disposed of is refused.
    for (MenuRef m : {viewer, arrange, database, manipulator, merge}) DisposeMenu(m);
    for (MenuRef m : worksheet) DisposeMenu(m);
}

// ---- Window items --------------------------------------------------------------------------

int ApplicationMenus::InsertNewWindowInWindowsMenu(char* title, int n, BaseWindow* window)
{
    MenuRef windows = GetMenuHandle(kWindowsMenuID);
    if (!windows) return 0;
    // n counts from 0 among the window items. Without palette items the first window item is 12,
    // so n = 0 inserts after item 11 and the new item becomes 12, matching position + first item
    // in the methods below.
    int after = n + TheWindowsMenuFirstWindowItem - 1;
    if (window) {
        FSSpec file;
        std::memset(&file, 0, sizeof file);
        char name[256];
        if (window->FillInYourAssociatedFile(&file) && FillInFileNameAsUTF8(&file, name, sizeof name) &&
            InsertLiteralItem(windows, name, after, 0))
            return 1;
        WindowRef w = window->GetWindowPtr();
        CFStringRef windowTitle = nullptr;
        if (w && IsValidWindowPtr(w) && CopyWindowTitleAsCFString(w, &windowTitle) == noErr && windowTitle) {
            OSStatus err = InsertMenuItemTextWithCFString(windows, windowTitle, static_cast<MenuItemIndex>(after), 0, 0);
            // The title is a copy that belongs to this method, so it is released whether or not
            // the insertion worked.
            CFRelease(windowTitle);
            if (err == noErr) return 1;
        }
    }
    return InsertLiteralItem(windows, title, after, 0) ? 1 : 0;
}

// Removing an item moves those below it up, so the positions of later windows drop by one and the
// caller's numbering has to follow.
int ApplicationMenus::RemoveWindowFromWindowsMenu(int position)
{
    if (MenuRef windows = GetMenuHandle(kWindowsMenuID))
        DeleteMenuItem(windows, static_cast<int16_t>(position + TheWindowsMenuFirstWindowItem));
    return 1;
}

void ApplicationMenus::SetWindowsMenuItemMark(int position, short mark)
{
    if (MenuRef windows = GetMenuHandle(kWindowsMenuID))
        SetItemMark(windows, static_cast<int16_t>(position + TheWindowsMenuFirstWindowItem), mark);
}

short ApplicationMenus::GetWindowsMenuItemMark(int position)
{
    // This stays the answer when there is no Windows menu.
    CharParameter mark = noMark;
    if (MenuRef windows = GetMenuHandle(kWindowsMenuID))
        GetItemMark(windows, static_cast<int16_t>(position + TheWindowsMenuFirstWindowItem), &mark);
    return mark;
}

void ApplicationMenus::CheckWindowMenuItem(int position, int checked)
{
    if (MenuRef windows = GetMenuHandle(kWindowsMenuID))
        CheckMenuItem(windows, static_cast<int16_t>(position + TheWindowsMenuFirstWindowItem), checked != 0);
}

// ---- Palette items -------------------------------------------------------------------------

void ApplicationMenus::ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(BaseWindow* window,
                                                                                            int show)
{
    if (!window) return;
    int type = window->GetWindowType();
    if (type != 1 && type != 2) return;
    MenuRef windows = GetMenuHandle(kWindowsMenuID);
    if (!windows) return;
    if (!show) {
        // Any first item above 12 means palette items are present; at exactly 12 there is nothing
        // to take out.
        if (TheWindowsMenuFirstWindowItem >= kFirstWindowItemWithoutPalettes + 1)
            KillAnyWindowsServicePaletteWindowsMenuItemHangover();
        return;
    }
    // Showing twice must not insert the items twice. It also means that one type's items have to
    // be taken out before the other type's can go in.
    if (TheWindowsMenuFirstWindowItem != kFirstWindowItemWithoutPalettes) return;
    if (type == 1) {
        // The new items become 12 and 13 and the separator 14, pushing existing window items down
        // by three. The first window item is therefore 15, and that number has to change with any
        // item added here.
        InsertLiteralItem(windows, "Variables & Plot Options", 11, kCommandViewerPalette);
        InsertLiteralItem(windows, "Graphic Sublayers", 12, kCommandGraphicSublayers);
        // The value true says that the key is given as a virtual key code and not as a character.
        SetMenuItemCommandKey(windows, 12, true, kVirtualKeyF5);
        SetMenuItemModifiers(windows, 12, kMenuShiftModifier);
        SetMenuItemCommandKey(windows, 13, true, kVirtualKeyF7);
        SetMenuItemModifiers(windows, 13, kMenuShiftModifier);
        InsertSeparator(windows, 13);
        TheWindowsMenuFirstWindowItem = 15;
    } else {
        // One palette item at 12 and a separator at 13, so the windows start at 14.
        InsertLiteralItem(windows, "Variables / Columns Manager", 11, kCommandWorksheetPalette);
        SetMenuItemCommandKey(windows, 12, true, kVirtualKeyF5);
        SetMenuItemModifiers(windows, 12, kMenuShiftModifier);
        InsertSeparator(windows, 12);
        TheWindowsMenuFirstWindowItem = 14;
    }
}

// ---- Menu populate -------------------------------------------------------------------------

OSStatus ApplicationMenus::RespondToCarbonMenuEvent(EventRef event)
{
    if (!event || GetEventClass(event) != kEventClassMenu || GetEventKind(event) != kEventMenuPopulate) return noErr;
    MenuRef menu = nullptr;
    if (GetEventParameter(event, kEventParamDirectObject, typeMenuRef, nullptr, sizeof menu, nullptr, &menu) != noErr ||
        !menu)
        return noErr;
    // The File menu is recognised by the text of its first item, so renaming or moving that item
    // would stop the recent files from being refreshed. The list is filled when File opens, before
    // its submenu can be shown.
    const char* first = GetMenuItemTextUTF8(menu, 1);
    if (!first || std::strcmp(first, "New Worksheet") != 0) return noErr;
    if (TheQuitInProgress || !TheRecentFilesManagement) return noErr;
    TheRecentFilesManagement->PopulateRecentMenu(GetMenuHandle(kRecentFilesMenuID), kRecentAllKinds);
    return noErr;
}

OSStatus MyMenuEventCallback(EventHandlerCallRef, EventRef event, void* application)
{
    if (application) static_cast<GlobalApplicationClass*>(application)->RespondToCarbonMenuEvent(event);
    return noErr;
}

// ---- Emergency memory ----------------------------------------------------------------------

void ApplicationMenus::DeleteEmergencyMemory()
{
    if (!TheEmergencyMemory) return;
    // The block is freed before the message is sent, so that memory is already available for
    // logging it. Clearing the pointer makes later calls return at once, without a second free or
    // message.
    std::free(TheEmergencyMemory);
    TheEmergencyMemory = nullptr;
    SendCharMessage("The Application is getting low on memory: Please save open documents");
}
