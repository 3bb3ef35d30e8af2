/*
 * Ties one source window, the registrant, and its view to the list of user windows that draw on
 * it. The list is created by the first AddUser and deleted with the item, while the windows and
 * the view are not deleted here. Users are recognised by their address through PositionOfUser, on
 * which adding, removing and looking up all rest; the title stored beside it is only a label.
 */
#include "model/registry/PrimaryVirtualDataItem.h"

#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"

#include <new>

BXPrimaryVirtualDataItem::BXPrimaryVirtualDataItem(BXVirtualDataBase* newView, BaseWindow* newRegistrant)
    : view(newView), registrant(newRegistrant)
{
}

BXPrimaryVirtualDataItem::~BXPrimaryVirtualDataItem() { delete users; }

int BXPrimaryVirtualDataItem::IsThisAUniqueObjectICanRegister(BXVirtualDataBase* newView, BaseWindow* window)
{
    if (!window) {
        SendCharMessage("awinow 2 nil");
        return 0;
    }
    if (!newView) {
        SendCharMessage("ADataBase 1 nil");
        return 0;
    }
    if (!IsSourceWindowType(window->GetWindowType())) {
        SendCharMessage("Wrong windowtype");
        return 0;
    }
    // Both must be new: a known window with another view, or a known view under another window, is
    // refused.
    return window != registrant && newView != view;
}

int32_t BXPrimaryVirtualDataItem::PositionOfUser(BaseWindow* user)
{
    if (!users) return -1;
    for (int32_t i = 0; i < users->Howmany(); ++i)
        if (users->GetPointerToDataAbsolutePos(i) == user) return i;
    return -1;
}

int BXPrimaryVirtualDataItem::AddUser(BaseWindow* user)
{
    if (!user) {
        SendCharMessage("TheUser NULL ad");
        return 0;
    }
    if (!IsUserWindowType(user->GetWindowType())) {
        SendCharMessage("Wrong windowtype");
        return 0;
    }
    if (!users) {
        users = new (std::nothrow) SearchableBxNamedObjectList();
        if (!users) {
            SendCharMessage("Failed to insert new user");
            return 0;
        }
    }
    const char* title = user->GetPointerToWindowTitle();
    const int32_t position = PositionOfUser(user);
    // Adding a listed user again refreshes its title, so a renamed window does not get a second
    // entry.
    if (position >= 0) {
        users->ChangeTextAbsolutePosNoResort(position, title);
        return 1;
    }
    int ok = 0;
    if (!users->Insert(title, user, &ok) || !ok) {
        SendCharMessage("Failed to insert new user");
        return 0;
    }
    return 1;
}

int BXPrimaryVirtualDataItem::RemoveUser(BaseWindow* user)
{
    if (!user) {
        SendCharMessage("TheUser NULL re");
        return 0;
    }
    if (!IsUserWindowType(user->GetWindowType())) {
        SendCharMessage("Wrong windowtype");
        return 0;
    }
    const int32_t position = PositionOfUser(user);
    if (position < 0) return 0;
    return users->DeleteObjectAbsolutePos(position);
}

void BXPrimaryVirtualDataItem::ForgetUser(BaseWindow* user)
{
    // Searches again after each deletion, as positions shift, until no entry is left. A failed
    // deletion ends the loop, which would otherwise find the same entry forever. The window itself
    // is never followed, so this also works for one that is already gone.
    for (int32_t position = PositionOfUser(user); position >= 0; position = PositionOfUser(user))
        if (!users->DeleteObjectAbsolutePos(position)) return;
}

int BXPrimaryVirtualDataItem::IsUserPresent(BaseWindow* user)
{
    if (!user) {
        SendCharMessage("TheUser NULL");
        return 0;
    }
    // Found first, asked its type after: a pointer that is not listed is never followed.
    if (PositionOfUser(user) < 0) return 0;
    if (!IsUserWindowType(user->GetWindowType())) {
        SendCharMessage("Wrong windowtype");
        return 0;
    }
    return 1;
}

int32_t BXPrimaryVirtualDataItem::GetNumUsers() { return users ? users->Howmany() : 0; }

BaseWindow* BXPrimaryVirtualDataItem::GetUser(int32_t i)
{
    // Also covers an item that has had no users yet, where the list does not exist.
    if (!users || i < 0 || i >= users->Howmany()) return nullptr;
    return static_cast<BaseWindow*>(users->GetPointerToDataAbsolutePos(i));
}
