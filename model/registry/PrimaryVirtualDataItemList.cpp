// Registration of sources and users, the lookups the application makes, files in use,
// unsaved changes and Save All.
#include "model/registry/PrimaryVirtualDataItemList.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <new>
#include <vector>

// Keeps one item per source window and, through the items, the users that read that source's data.
// A source has to be added before its users, since a user is filed under the items whose view
// shares a sheet or a database with its own. Both kinds of window also go into the Windows-menu
// list, and a refusal there undoes the registration. Removing a source first sends away the users
// that still overlap it, while removal by pointer alone serves windows that are already gone.
// Lookups walk the items upwards from index 0, and Save All walks the menu list instead.
BXPrimaryVirtualDataItemList::BXPrimaryVirtualDataItemList() : unsavedMark(kMenuBulletMark) {}

BXPrimaryVirtualDataItemList::~BXPrimaryVirtualDataItemList()
{
    // The items belong to their sources' removals; only the lists go here.
    if (items && items->Howmany()) SendCharMessage("BXPrimaryVirtualDataItemList i");
    if (menu && menu->Howmany()) SendCharMessage("BXPrimaryVirtualDataItemList m");
    // Either list may still be null, as `items` is only created by the first AddAsRegistrant;
    // deleting a null pointer does nothing.
    delete items;
    delete menu;
}

// ---- the registered sources ---------------------------------------------------------------------------

long BXPrimaryVirtualDataItemList::GetNumberOfRegistrants() { return items ? items->Howmany() : 0; }

// Items count from 0: with three registered, index 2 is the last, and both 3 and -1 give null. An
// empty slot within the range gives null too but is logged, so a null result does not by itself
// mean the end of the list.
BXPrimaryVirtualDataItem* BXPrimaryVirtualDataItemList::GetItem(long index)
{
    if (!items || index < 0 || index >= items->Howmany()) return nullptr;
    auto* item = static_cast<BXPrimaryVirtualDataItem*>(items->GetPointerToDataAbsolutePos(static_cast<int32_t>(index)));
    if (!item) SendCharMessage("Item NULL !");
    return item;
}

BaseWindow* BXPrimaryVirtualDataItemList::GetRegistrant(long index)
{
    if (!items || index < 0 || index >= items->Howmany()) return nullptr;
    auto* item = static_cast<BXPrimaryVirtualDataItem*>(items->GetPointerToDataAbsolutePos(static_cast<int32_t>(index)));
    if (!item) {
        SendCharMessage("Item NULL ! get reg");
        return nullptr;
    }
    return item->GetRegistrant();
}

WindowRef BXPrimaryVirtualDataItemList::GetWindowPointerOfFirstAvailableRegistrantAssumeNonAtFront()
{
    // A registrant's window can be gone before the registrant (the toolkit destroyed it): the
    // quit's review would take that window for one still to close, again and again.
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BaseWindow* source = GetRegistrant(i);
        // The toolkit is asked about the pointer as well, because a reference to a destroyed
        // window need not be null.
        if (source && IsValidWindowPtr(source->GetWindowPtr())) return source->GetWindowPtr();
    }
    return nullptr;
}

// ---- registration ----------------------------------------------------------------------------------

namespace {
// Whether the two views share a worksheet or a database object.
bool ShareAMember(BXVirtualDataBase* a, BXVirtualDataBase* b)
{
    // Members are compared by address, sheets with sheets and databases with databases. Views
    // holding sheets {A, B} and {C, B} meet at i = 1, j = 1; two separate sheets with equal
    // contents do not match.
    int aSheets = 0, aBases = 0, bSheets = 0, bBases = 0;
    a->GetNumberOfSheetsAndDatabases(&aSheets, &aBases);
    b->GetNumberOfSheetsAndDatabases(&bSheets, &bBases);
    for (int i = 0; i < aSheets; ++i)
        for (int j = 0; j < bSheets; ++j)
            if (a->GetDataSheet(i) == b->GetDataSheet(j)) return true;
    for (int i = 0; i < aBases; ++i)
        for (int j = 0; j < bBases; ++j)
            if (a->GetDatabase(i) == b->GetDatabase(j)) return true;
    return false;
}
} // namespace

int BXPrimaryVirtualDataItemList::AddAsRegistrant(BaseWindow* source, BXVirtualDataBase* view)
{
    if (!source || !view) {
        SendCharMessage("win || db nil @");
        return 0;
    }
    if (!IsSourceWindowType(source->GetWindowType())) {
        SendCharMessage("Wrong windowtype");
        return 0;
    }
    // The first registration creates the list, which is why RegistrerUser has to expect that there
    // is none yet.
    if (!items) {
        items = new (std::nothrow) SearchableBxNamedObjectList();
        if (!items) {
            SendCharMessage("Could not insert new Registrant");
            return 0;
        }
    }
    // The newcomer is tested against the existing items before anything is inserted. One item that
    // already has this window or this view is enough to refuse it, and the lookups by window or by
    // view rely on this when they stop at their first match.
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (item && !item->IsThisAUniqueObjectICanRegister(view, source)) {
            SendCharMessage("Bug not unique");
            return 0;
        }
    }
    auto* item = new (std::nothrow) BXPrimaryVirtualDataItem(view, source);
    int ok = 0;
    // The insertion must succeed by its result and by `ok`. On failure the item is still this
    // method's to delete; when the allocation itself failed, the test stops at the null item and
    // the delete does nothing.
    if (!item || !items->Insert(source->GetPointerToWindowTitle(), item, &ok) || !ok) {
        delete item;
        SendCharMessage("Could not insert new Registrant");
        return 0;
    }
    // The menu comes last, so a refusal here finds the item already in the list and has to take it
    // out again before deleting it.
    if (AddWindowToWindowMenu(source)) return 1;
    // A source refused here is deleted by its maker without being removed: the registry
    // must not keep its entry, which would point at a deleted window.
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        if (GetItem(i) != item) continue;
        items->DeleteObjectAbsolutePos(static_cast<int32_t>(i));
        break;
    }
    delete item;
    return 0;
}

// The item must match both the window and the view. Without a match no user is touched, but the
// window still leaves the Windows menu, and that removal alone decides the result.
int BXPrimaryVirtualDataItemList::RemoveRegistrant(BaseWindow* source, BXVirtualDataBase* view)
{
    if (!source || !view) {
        SendCharMessage("win || db nil @2");
        return 0;
    }
    if (!IsSourceWindowType(source->GetWindowType())) {
        SendCharMessage("Wrong windowtype");
        return 0;
    }
    long index = -1;
    for (long i = 0; i < GetNumberOfRegistrants() && index < 0; ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (item && item->GetRegistrant() == source && item->GetVirtualDataBase() == view) index = i;
    }
    if (index >= 0) {
        BXPrimaryVirtualDataItem* item = GetItem(index);
        // The null test has to come first, since without an application object there are no
        // commands to ask. During a quit without saving the users are left alone here and only the
        // item goes.
        if (!TheGlobalApplicationClass || !TheApplicationCommands()->IsQuitWithoutSaveInProgress()) {
            // Users still reading the source's worksheets would keep pointers into data the
            // source frees: they go first, through the application, as a close would.
            std::vector<BaseWindow*> overlapping;
            // The users are collected before any is deleted, because ForgetUserWithoutAsking below
            // shortens this same list. Removing entry 0 during an indexed walk would move entry 1
            // into its place and the walk would step over it.
            for (int32_t u = 0; u < item->GetNumUsers(); ++u) {
                BaseWindow* user = item->GetUser(u);
                if (user && user->AreThereAnyOverlapOfDataSources(view)) overlapping.push_back(user);
            }
            for (BaseWindow* user : overlapping) {
                SendCharMessage("Real Users exist for requested registrant to delete");
                Core_Sys_Beep(100);
                // An earlier deletion may have taken this user with it: ask only a listed one.
                if (!IsThisUserStillAlive(user)) continue;
                if (TheGlobalApplicationClass) TheApplicationCommands()->DeleteAUserOfAClosingSource(user);
                // Runs whatever the deletion did: a user that has already left the lists is simply
                // not found, and one still listed is taken out by its address.
                ForgetUserWithoutAsking(user);
            }
        }
        delete item;
        items->DeleteObjectAbsolutePos(static_cast<int32_t>(index));
    }
    return RemoveWindowFromWindowMenu(source);
}

void BXPrimaryVirtualDataItemList::ForgetUserWithoutAsking(BaseWindow* user)
{
    // The window is gone: entries are found and removed by pointer only.
    for (long i = 0; i < GetNumberOfRegistrants(); ++i)
        if (BXPrimaryVirtualDataItem* item = GetItem(i)) item->ForgetUser(user);
    const int32_t position = DoesItExistInTheMenuStuffReturnAbsolutePos(user);
    if (position < 0) return;
    // The Windows menu keeps the order of this list, so the position found before the deletion
    // also names the menu item: an entry at position 2 leaves both places under that number.
    menu->DeleteObjectAbsolutePos(position);
    if (TheGlobalApplicationClass) {
        // Counted after the deletion, so 0 means that the last listed window has just gone and the
        // menu has nothing left to offer.
        if (menu->Howmany() == 0) TheApplicationMenus()->EnableDisableWindowsMenu(0);
        TheApplicationMenus()->RemoveWindowFromWindowsMenu(position);
    }
}

int BXPrimaryVirtualDataItemList::RegistrerUser(BaseWindow* user, BXVirtualDataBase* view)
{
    if (!user || !view) {
        SendCharMessage("@ no us or db to reg");
        return 0;
    }
    if (!IsUserWindowType(user->GetWindowType())) {
        SendCharMessage("Wrong windowtype");
        return 0;
    }
    if (!items) {
        SendCharMessage("@ no items");
        return 0;
    }
    if (items->Howmany() == 0) {
        SendCharMessage("@ no items 2");
        return 0;
    }
    // The walk does not stop at the first match: a user whose view combines sheets of two sources
    // is filed under both, and `matches` ends at 2. Registering a listed user again adds no second
    // entry, as AddUser then only refreshes its name.
    int matches = 0;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item || !item->GetVirtualDataBase() || !ShareAMember(view, item->GetVirtualDataBase())) continue;
        if (!item->AddUser(user)) {
            SendCharMessage("could not add user");
            return 0;
        }
        ++matches;
    }
    if (!matches) {
        SendCharMessage("Bug found no match when trying to register user");
        return 0;
    }
    if (AddWindowToWindowMenu(user)) return 1;
    // As for a source: a refused user keeps no entry under any source.
    ForgetUserWithoutAsking(user);
    return 0;
}

int BXPrimaryVirtualDataItemList::UnRegistrerUser(BaseWindow* user)
{
    if (!user) {
        SendCharMessage("us nil **%");
        return 0;
    }
    if (!IsUserWindowType(user->GetWindowType())) {
        SendCharMessage("Wrong windowtype");
        return 0;
    }
    // The user leaves the Windows menu whatever becomes of its sources' lists: it is going
    // away, and an entry left behind would be read at the next adjustment of the menus. A
    // user whose sources are all gone (a quit without saving removes them first) still
    // reports the failure.
    const char* failure = !items ? "@ ui89kk" : items->Howmany() == 0 ? "@ PS ii67k" : nullptr;
    for (long i = 0; !failure && i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item) continue;
        // RemoveUser takes out one entry per call, so it is repeated until the item no longer
        // lists the user. A failure ends both loops, which also keeps this one from spinning on an
        // entry that cannot be removed.
        while (!failure && item->IsUserPresent(user))
            if (!item->RemoveUser(user)) failure = "Could not remove user";
    }
    if (failure) SendCharMessage(failure);
    const int removed = RemoveWindowFromWindowMenu(user);
    // Success needs both parts: no failure among the sources and a successful removal from the
    // menu. A user that no item lists is not counted as a failure.
    return failure ? 0 : removed;
}

// ---- lookups ----------------------------------------------------------------------------------------

BaseWindow* BXPrimaryVirtualDataItemList::GetFirstUserForRegistrantDataBase(BXVirtualDataBase* view)
{
    // Being listed under the item is not enough: each user is asked whether its data overlaps the
    // view, and the first to agree is the answer. Views are unique among the items, so the search
    // ends with the first item that has this one.
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item || item->GetVirtualDataBase() != view) continue;
        for (int32_t u = 0; u < item->GetNumUsers(); ++u) {
            BaseWindow* user = item->GetUser(u);
            if (!user) return nullptr;
            if (user->AreThereAnyOverlapOfDataSources(view)) return user;
        }
        return nullptr;
    }
    return nullptr;
}

BaseWindow* BXPrimaryVirtualDataItemList::GetPointerToBaseWindowRegistrantForThisUser(BaseWindow* user)
{
    // For a user of several sources the lowest index wins: one listed under items 1 and 3 gets the
    // registrant of item 1.
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (item && item->IsUserPresent(user)) return item->GetRegistrant();
    }
    return nullptr;
}

char* BXPrimaryVirtualDataItemList::GetPointerToWindowTitleOfRegistrantForThisUser(BaseWindow* user)
{
    BaseWindow* source = GetPointerToBaseWindowRegistrantForThisUser(user);
    return source ? source->GetPointerToWindowTitle() : nullptr;
}

// The address is compared with the listed ones and never followed, so a pointer to a deleted
// window may be passed. Only users are searched; a source answers 0 here and has its own test
// below.
int BXPrimaryVirtualDataItemList::IsThisUserStillAlive(BaseWindow* window)
{
    if (!window) return 0;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (item && item->HoldsUser(window)) return 1;
    }
    return 0;
}

int BXPrimaryVirtualDataItemList::IsThisRegistrantStillAlive(BaseWindow* window)
{
    if (!window) return 0;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (item && item->GetRegistrant() == window) return 1;
    }
    return 0;
}

// ---- files --------------------------------------------------------------------------------------------

int BXPrimaryVirtualDataItemList::IsSourceOrDataBaseOrViewerFileAlreadyInUse(char*, FSSpec* file, BaseWindow* except)
{
    // Each source is asked before its users, and the first yes ends the search. With `except` a
    // window can check a file that it holds itself without being reported as the one using it.
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item) continue;
        BaseWindow* source = item->GetRegistrant();
        if (source && source != except && source->IsThisFileInUseByYouSoetSnuppa(file)) return 1;
        for (int32_t u = 0; u < item->GetNumUsers(); ++u) {
            BaseWindow* user = item->GetUser(u);
            if (user && user != except && user->IsThisFileInUseByYouSoetSnuppa(file)) return 1;
        }
    }
    return 0;
}

int BXPrimaryVirtualDataItemList::AreAnyOpenWorksheetsUsingAFileWhichIamUsing(BaseWindow* window)
{
    if (!window) return 0;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item || !item->GetRegistrant() || item->GetRegistrant()->AreYouADataBase()) continue;
        BXVirtualDataBase* view = item->GetVirtualDataBase();
        int sheets = 0, databases = 0;
        if (view) view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
        // With a null view the count stays 0 and the test stops there, so the view is only
        // followed when it exists. Sheet 0 is enough, because a source's view has one member.
        if (sheets < 1 || !view->GetDataSheet(0)) continue;
        FSSpec* spec = view->GetDataSheet(0)->GetSheetsFFSpec();
        if (spec && window->IsThisFileInUseByYouSoetSnuppa(spec)) return 1;
    }
    return 0;
}

int BXPrimaryVirtualDataItemList::AreAnyOpenDatabaseOtherthanMeUsingThisFile(BaseWindow* window, FSSpec* file)
{
    // A null `window` leaves nobody out, since the sources compared with it are non-null.
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BaseWindow* source = GetRegistrant(i);
        if (source && source != window && source->AreYouADataBase() && source->IsThisFileInUseByYouSoetSnuppa(file))
            return 1;
    }
    return 0;
}

int BXPrimaryVirtualDataItemList::AreThereAnyUnsavedChanges()
{
    // The total can exceed the number of windows: two changed sources that share one changed user
    // give 4, because the user is counted under each of them.
    int count = 0;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item) continue;
        BaseWindow* source = item->GetRegistrant();
        if (!source) {
            SendCharMessage("Unsavcha err");
            return 0;
        }
        if (source->AreThereAnyUnsavedChanges()) ++count;
        for (int32_t u = 0; u < item->GetNumUsers(); ++u) {
            BaseWindow* user = item->GetUser(u);
            if (!user) {
                SendCharMessage("Unsavcha err 2");
                return 0;
            }
            if (user->AreThereAnyUnsavedChanges()) ++count;
        }
    }
    return count;
}

void BXPrimaryVirtualDataItemList::DoSaveAllSavableOpenWindows()
{
    if (!menu || menu->Howmany() == 0) return;
    WindowRef front = FrontNonFloatingWindow();
    // Saving can show sheets and alerts that run the event loop: the list is taken first.
    std::vector<BaseWindow*> listed;
    for (int32_t i = 0; i < menu->Howmany(); ++i)
        listed.push_back(static_cast<BaseWindow*>(menu->GetPointerToDataAbsolutePos(i)));
    // Windows without a file wait for a second pass, so those that can be written straight away
    // are done before the first Save As appears.
    std::vector<BaseWindow*> withoutFile;
    for (BaseWindow* window : listed) {
        if (!window || !window->GetWindowPtr()) continue;
        FSSpec file{};
        if (window->FillInYourAssociatedFile(&file))
            window->DoWindowSave();
        else
            withoutFile.push_back(window);
    }
    for (BaseWindow* window : withoutFile) {
        // An earlier dialog may have let this window close, so its address is looked up in the
        // menu list first, and only a window still listed is asked for its pointer.
        if (DoesItExistInTheMenuStuffReturnAbsolutePos(window) < 0 || !window->GetWindowPtr()) continue;
        SelectWindow(window->GetWindowPtr());
        window->DoWindowSaveAs();
    }
    // The window that was in front may itself have been closed meanwhile, hence the check before
    // it is selected.
    if (front && IsValidWindowPtr(front)) SelectWindow(front);
}
