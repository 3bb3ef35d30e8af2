// The window items of the Windows menu: the registry's menu list gives their order, the
// application's Windows-menu operations draw them. Marks: 18 the check of the front
// window, 19 the diamond of a collapsed one, the bullet for unsaved changes; the bullet
// never replaces a check or a diamond.
#include "model/registry/PrimaryVirtualDataItemList.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/ApplicationMenus.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <new>
#include <vector>

namespace {
// A type value that asks WindowsOfType for every listed window except the front one, instead of
// matching GetWindowType.
const int kAllButTheFront = 255;
} // namespace

// Positions are list indexes from 0, and the same number addresses the window's item in the menu
// calls. They shift when an entry goes, so callers look one up afresh rather than keep it.
int32_t BXPrimaryVirtualDataItemList::DoesItExistInTheMenuStuffReturnAbsolutePos(BaseWindow* window)
{
    // The list is made by the first AddWindowToWindowMenu, so before that no window has a
    // position.
    if (!menu) return -1;
    for (int32_t i = 0; i < menu->Howmany(); ++i)
        if (menu->GetPointerToDataAbsolutePos(i) == window) return i;
    return -1;
}

// The shared gate of the mark-setting methods: a result of 0 or more promises a list, a listed
// window and an application, so the caller may use TheApplicationMenus() without testing again. A
// missing list or window is logged, a missing application is not.
int32_t BXPrimaryVirtualDataItemList::MarkablePosition(BaseWindow* window, const char* notListed)
{
    if (!menu) {
        SendCharMessage("TheWindowMenuStuff null rem");
        return -1;
    }
    const int32_t position = DoesItExistInTheMenuStuffReturnAbsolutePos(window);
    if (position < 0) SendCharMessage(notListed);
    // A listed window still gives -1 in a headless run, since there is no menu item to mark.
    return TheGlobalApplicationClass ? position : -1;
}

// Answers 1 when the window is listed, also when it was already, and 0 when nothing was added. The
// list entry is made first and the menu item second; if the item fails, the entry is taken out
// again so that both keep the same windows.
int BXPrimaryVirtualDataItemList::AddWindowToWindowMenu(BaseWindow* window)
{
    if (!window) return 0;
    if (!menu) {
        menu = new (std::nothrow) SearchableBxNamedObjectList();
        if (!menu) {
            SendCharMessage("Could not insert wind");
            return 0;
        }
    }
    for (int32_t i = 0; i < menu->Howmany(); ++i) {
        void* listed = menu->GetPointerToDataAbsolutePos(i);
        if (!listed) {
            SendCharMessage("Ty 8i o");
            return 0;
        }
        // Adding twice is harmless: the second call finds the window and makes no second entry or
        // item.
        if (listed == window) return 1;
    }
    char* title = window->GetPointerToWindowTitle();
    int ok = 0;
    // Both the returned value and ok must be nonzero for the insertion to count.
    if (!menu->Insert(title, window, &ok) || !ok) {
        SendCharMessage("Could not insert wind");
        return 0;
    }
    // Without an application or a Windows menu (a headless run) there is no item to make:
    // the window is listed and the registration stands on its own result.
    if (!TheGlobalApplicationClass || !GetMenuHandle(kWindowsMenuID)) return 1;
    // A count of 1 after the insertion means the list was empty before, so the menu is switched on
    // just for the first window.
    if (menu->Howmany() == 1) TheApplicationMenus()->EnableDisableWindowsMenu(1);
    if (TheApplicationMenus()->InsertNewWindowInWindowsMenu(title, menu->Howmany(), window)) return 1;
    // No menu item: the list must not keep a window the menu does not show, since a window
    // whose making fails on this answer is deleted without being taken off again.
    const int32_t position = DoesItExistInTheMenuStuffReturnAbsolutePos(window);
    if (position >= 0) menu->DeleteObjectAbsolutePos(position);
    // Undoes the enabling above: if this was the first window, the count went from 0 to 1 and is
    // now 0 again.
    if (menu->Howmany() == 0) TheApplicationMenus()->EnableDisableWindowsMenu(0);
    return 0;
}

// Takes the window out of the list first and then its item out of the menu. A 0 can therefore also
// come from the menu step, when the window is no longer listed.
int BXPrimaryVirtualDataItemList::RemoveWindowFromWindowMenu(BaseWindow* window)
{
    if (!menu) {
        SendCharMessage("TheWindowMenuStuff null rem");
        return 0;
    }
    // Fetched before the deletion because the menu item is removed by this same number afterwards,
    // when the window can no longer be looked up.
    const int32_t position = DoesItExistInTheMenuStuffReturnAbsolutePos(window);
    if (position < 0) {
        SendCharMessage("Taht wind not here");
        return 0;
    }
    if (!menu->DeleteObjectAbsolutePos(position)) {
        SendCharMessage("TheWindowMenuStuff del prob");
        return 0;
    }
    if (!TheGlobalApplicationClass) return 1;
    if (menu->Howmany() == 0) TheApplicationMenus()->EnableDisableWindowsMenu(0);
    return TheApplicationMenus()->RemoveWindowFromWindowsMenu(position);
}

void BXPrimaryVirtualDataItemList::SignalMainTypeWindowHasNewName(BaseWindow* window)
{
    // The item made again under the new name keeps the mark the old one had: the check of
    // the front window (a Save As renames the window in front), the diamond or the bullet.
    // Made afresh, it showed none, and the window just saved looked like one behind.
    const int32_t before = DoesItExistInTheMenuStuffReturnAbsolutePos(window);
    // Read before the removal, which takes the old item and its mark away. An unlisted window or a
    // headless run counts as unmarked.
    const short mark = before >= 0 && TheGlobalApplicationClass ? TheApplicationMenus()->GetWindowsMenuItemMark(before)
                                                                : static_cast<short>(noMark);
    // The removal must come first: while the window is still listed, AddWindowToWindowMenu returns
    // 1 at once and makes no item with the new name. A window that was not listed is logged here
    // and then registered by the next call.
    if (!RemoveWindowFromWindowMenu(window)) SendCharMessage("@prim w c 2");
    if (!AddWindowToWindowMenu(window)) SendCharMessage("@prim w c 1");
    // Looked up again, because the new entry need not stand where the old one stood.
    const int32_t after = DoesItExistInTheMenuStuffReturnAbsolutePos(window);
    if (after >= 0 && mark != noMark && TheGlobalApplicationClass) TheApplicationMenus()->SetWindowsMenuItemMark(after, mark);
}

void BXPrimaryVirtualDataItemList::SignalMainTypeWindowUnsavedChanges(BaseWindow* window, int changes)
{
    const int32_t position = MarkablePosition(window, "That wind not here");
    if (position < 0) return;
    const short mark = TheApplicationMenus()->GetWindowsMenuItemMark(position);
    // Example: the front window carries the check (18) and is edited, so nothing changes here.
    // When it goes behind, AMainTypeWindowHasBeenDeactivated asks the window itself and sets the
    // bullet then.
    if (mark == checkMark || mark == diamondMark) return;
    TheApplicationMenus()->SetWindowsMenuItemMark(position, changes ? unsavedMark : noMark);
}

// Collapsing replaces whatever mark the item had with the diamond. Expanding gives the bullet or
// no mark, not the check, which AMainTypeWindowHasBeenActivated puts on.
void BXPrimaryVirtualDataItemList::SignalMainTypeWindowCollapseState(BaseWindow* window, int collapsed)
{
    const int32_t position = MarkablePosition(window, "That wind not here");
    if (position < 0) return;
    if (collapsed) {
        TheApplicationMenus()->SetWindowsMenuItemMark(position, diamondMark);
        // Only type 1 windows count in that check, so collapsing another type cannot change its
        // outcome.
        if (window->GetWindowType() == 1) DoRequiredCheckForWindowDockState();
    } else {
        TheApplicationMenus()->SetWindowsMenuItemMark(position,
                                                          window->AreThereAnyUnsavedChanges() ? unsavedMark : noMark);
    }
}

void BXPrimaryVirtualDataItemList::AMainTypeWindowHasBeenActivated(BaseWindow* window)
{
    const int32_t position = MarkablePosition(window, "TheWindow not registered here");
    if (position < 0) return;
    TheApplicationMenus()->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(window, 1);
    TheApplicationMenus()->CheckWindowMenuItem(position, 1);
}

// The mark left behind is chosen in a fixed order: the diamond if collapsed, else the bullet if
// unsaved, else the check is simply removed. A collapsed window with unsaved changes thus shows
// the diamond.
void BXPrimaryVirtualDataItemList::AMainTypeWindowHasBeenDeactivated(BaseWindow* window)
{
    if (!window) return;
    if (!menu) {
        SendCharMessage("TheWindowMenuStuff null rem");
        return;
    }
    // Runs before the position is looked up, so it also happens for a window that is not listed;
    // on activation the matching call with 1 needs a listed window.
    if (TheGlobalApplicationClass)
        TheApplicationMenus()->ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(window, 0);
    const int32_t position = MarkablePosition(window, "TheWindow not registered here");
    if (position < 0) return;
    if (window->IsOurWindowCollapsed())
        TheApplicationMenus()->SetWindowsMenuItemMark(position, diamondMark);
    else if (window->AreThereAnyUnsavedChanges())
        TheApplicationMenus()->SetWindowsMenuItemMark(position, unsavedMark);
    else
        TheApplicationMenus()->CheckWindowMenuItem(position, 0);
}

// counts needs room for six entries, one for each type in the order of kTypes. Listed windows of
// types 1, 1 and 3 give 0, 1, 2, 0, 0, 0 and the answer 3. The answer is the length of the list,
// so types outside the table are in it but in no count. Without a list, counts is not written.
int BXPrimaryVirtualDataItemList::ReturnWindowCategoryList(long* counts)
{
    if (!menu) return 0;
    static const int kTypes[6] = {2, 3, 1, 7, 9, 10};
    for (int k = 0; k < 6; ++k) counts[k] = 0;
    for (int32_t i = 0; i < menu->Howmany(); ++i) {
        auto* window = static_cast<BaseWindow*>(menu->GetPointerToDataAbsolutePos(i));
        if (!window) continue;
        const int type = window->GetWindowType();
        for (int k = 0; k < 6; ++k)
            if (type == kTypes[k]) ++counts[k];
    }
    return menu->Howmany();
}

void BXPrimaryVirtualDataItemList::BlockCollapseButtonOnAllUncollapsedMainWindows(int block)
{
    if (!menu) return;
    for (int32_t i = 0; i < menu->Howmany(); ++i) {
        auto* window = static_cast<BaseWindow*>(menu->GetPointerToDataAbsolutePos(i));
        // Collapsed windows are passed over in both directions, so they keep the collapse box
        // setting they have.
        if (!window || !window->GetWindowPtr() || window->IsOurWindowCollapsed()) continue;
        // ChangeWindowAttributes takes the attributes to set, then those to clear: blocking clears
        // the collapse box, unblocking sets it.
        if (block)
            ChangeWindowAttributes(window->GetWindowPtr(), 0, kWindowCollapseBoxAttribute);
        else
            ChangeWindowAttributes(window->GetWindowPtr(), kWindowCollapseBoxAttribute, 0);
    }
}

void BXPrimaryVirtualDataItemList::MoveRegisteredWindowToFront(int index)
{
    if (!menu || index < 0 || index >= menu->Howmany()) return;
    auto* window = static_cast<BaseWindow*>(menu->GetPointerToDataAbsolutePos(index));
    if (window && window->GetWindowPtr()) SelectWindow(window->GetWindowPtr());
}

void BXPrimaryVirtualDataItemList::MoveAllRegisteredWindowsToFront()
{
    // Every window of ours comes out of the Dock first (the platform has no call for all).
    std::vector<WindowRef> ours;
    // The windows are gathered before one is expanded, so the walk along the window order is over
    // when CollapseWindow starts to act.
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (TheGlobalApplicationClass && TheApplicationMenus()->GetObjectFromWindow(w, &object) && object)
            ours.push_back(w);
    }
    for (WindowRef w : ours)
        if (IsWindowCollapsed(w)) CollapseWindow(w, false);
    // Expanding above covers windows of ours that are not listed; raising below covers just the
    // listed ones.
    if (!menu) return;
    WindowRef last = nullptr;
    for (int32_t i = 0; i < menu->Howmany(); ++i) {
        auto* window = static_cast<BaseWindow*>(menu->GetPointerToDataAbsolutePos(i));
        if (!window || !window->GetWindowPtr()) continue;
        // Each window goes in front of the one before: a list of A, B, C ends with C on top, then
        // B, then A. SelectWindow afterwards activates C.
        BringToFront(window->GetWindowPtr());
        last = window->GetWindowPtr();
    }
    if (last) SelectWindow(last);
}

namespace {
// The listed windows a type names; for 255 all but the front one. `known` is false when
// there is a front window that belongs to no window object of ours.
std::vector<BaseWindow*> WindowsOfType(SearchableBxNamedObjectList* menu, int type, bool* anyFront, bool* known)
{
    std::vector<BaseWindow*> chosen;
    *anyFront = true;
    *known = true;
    BaseWindow* front = nullptr;
    // For other types the front window is not looked at and both flags stay true.
    if (type == kAllButTheFront) {
        // Floating windows are left out, so an open palette does not pass for the front window.
        WindowRef frontWindow = FrontNonFloatingWindow();
        *anyFront = frontWindow != nullptr;
        if (frontWindow &&
            (!TheGlobalApplicationClass || !TheApplicationMenus()->GetObjectFromWindow(frontWindow, &front) || !front)) {
            *known = false;
            return chosen;
        }
    }
    for (int32_t i = 0; menu && i < menu->Howmany(); ++i) {
        auto* window = static_cast<BaseWindow*>(menu->GetPointerToDataAbsolutePos(i));
        if (!window) continue;
        if (type == kAllButTheFront) {
            // With no front window, front is still null and every listed window is chosen; the
            // callers decide through anyFront whether to use that.
            if (window != front) chosen.push_back(window);
        } else if (window->GetWindowType() == type && window->GetWindowPtr()) {
            chosen.push_back(window);
        }
    }
    return chosen;
}
} // namespace

// With 255 and the list A, B, C where B is in front, A and C collapse. If there is no front
// window, or it is not one of ours, nothing happens.
void BXPrimaryVirtualDataItemList::MinimizeAllWindowsOfType(int type)
{
    bool anyFront = false, known = false;
    std::vector<BaseWindow*> windows = WindowsOfType(menu, type, &anyFront, &known);
    if (!known || !anyFront) return;
    for (BaseWindow* window : windows) window->CollapseTheWindow(1);
}

// Expands the chosen windows out of the Dock; it neither reorders nor selects them itself. Unlike
// minimizing it does not test anyFront, so 255 with no front window expands every listed window.
void BXPrimaryVirtualDataItemList::BringToFrontAllWindowsOfType(int type)
{
    bool anyFront = false, known = false;
    std::vector<BaseWindow*> windows = WindowsOfType(menu, type, &anyFront, &known);
    if (!known) return;
    for (BaseWindow* window : windows) window->CollapseTheWindow(0);
}

// Tells the message hub once no type 1 window among the registrants' users is left open. It walks
// the registrants, not the menu list.
void BXPrimaryVirtualDataItemList::DoRequiredCheckForWindowDockState()
{
    BaseWindow* lastViewer = nullptr;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        for (int32_t u = 0; item && u < item->GetNumUsers(); ++u) {
            BaseWindow* user = item->GetUser(u);
            if (!user || user->GetWindowType() != 1) continue;
            // One open window settles it: with one collapsed and one open, the method ends here
            // and no message goes out.
            if (!user->IsOurWindowCollapsed()) return;
            lastViewer = user;
        }
    }
    // Null when no type 1 user was found, and then there is nothing to report. Otherwise the last
    // one found stands for them all.
    if (lastViewer && TheGlobalApplicationClass) TheApplicationMessageHub()->AViewerHasBeenMovedAwayFromFront(lastViewer);
}
