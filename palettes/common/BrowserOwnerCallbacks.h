#pragma once
// The data-browser callbacks of a palette's list whose control reference is the palette (or
// the window) that owns it: each finds the owner and hands the call to one member of it, so a
// palette names which member answers which callback and nothing else. A list with no owner
// (being built or torn down) answers what the browser takes for "nothing here".
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

template <class Owner>
Owner* BrowserOwnerOf(ControlRef browser)
{
    return browser ? reinterpret_cast<Owner*>(GetControlReference(browser)) : nullptr;
}

// Item data; `absent` is the answer without an owner.
template <class Owner, auto Member, OSStatus absent>
OSStatus BrowserOwnerItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                              DataBrowserItemDataRef data, Boolean setValue)
{
    Owner* owner = BrowserOwnerOf<Owner>(browser);
    return owner ? (owner->*Member)(item, property, data, setValue) : absent;
}

template <class Owner, auto Member>
Boolean BrowserOwnerCompare(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                            DataBrowserPropertyID property)
{
    Owner* owner = BrowserOwnerOf<Owner>(browser);
    return owner ? (owner->*Member)(one, two, property) : false;
}

template <class Owner, auto Member>
void BrowserOwnerNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (Owner* owner = BrowserOwnerOf<Owner>(browser)) (owner->*Member)(item, message);
}

template <class Owner, auto Member>
Boolean BrowserOwnerAddDragItem(ControlRef browser, DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    Owner* owner = BrowserOwnerOf<Owner>(browser);
    return owner ? (owner->*Member)(drag, item, itemRef) : false;
}

// A drag over the list (accept) or dropped on it (receive).
template <class Owner, auto Member>
Boolean BrowserOwnerDrag(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    Owner* owner = BrowserOwnerOf<Owner>(browser);
    return owner ? (owner->*Member)(drag, item) : false;
}

// Rows stay in item order, whatever the column.
inline Boolean BrowserRowsInItemOrder(ControlRef, DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID)
{
    return one < two;
}

// The callbacks every owned list starts from: cleared, then item data and notifications
// answered by the owner's members (item data answering `absent` without an owner) and rows
// ordered by `compare`.
template <class Owner, auto ItemData, OSStatus absent, auto Notification>
void InitTheBrowserOwnerCallbacks(DataBrowserCallbacks* callbacks, DataBrowserItemCompareProcPtr compare)
{
    InitDataBrowserCallbacks(callbacks);
    callbacks->u.v1.itemDataCallback = NewDataBrowserItemDataUPP(BrowserOwnerItemData<Owner, ItemData, absent>);
    callbacks->u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(compare);
    callbacks->u.v1.itemNotificationCallback =
        NewDataBrowserItemNotificationUPP(BrowserOwnerNotification<Owner, Notification>);
}

// The three drag callbacks of a list whose rows the user drags: the owner's members that add
// a dragged row, accept a drag and receive a drop.
template <class Owner, auto AddDragItem, auto AcceptDrag, auto ReceiveDrag>
void SetTheBrowserOwnerDragCallbacks(DataBrowserCallbacks* callbacks)
{
    callbacks->u.v1.addDragItemCallback = reinterpret_cast<void*>(BrowserOwnerAddDragItem<Owner, AddDragItem>);
    callbacks->u.v1.acceptDragCallback = reinterpret_cast<void*>(BrowserOwnerDrag<Owner, AcceptDrag>);
    callbacks->u.v1.receiveDragCallback = reinterpret_cast<void*>(BrowserOwnerDrag<Owner, ReceiveDrag>);
}
